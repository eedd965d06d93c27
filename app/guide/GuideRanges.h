// The input ranges of the Desktop Reference Guide, made when the guide is set from the same
// range tables that the dialogs, the readers and the input checks use: one table per kind of
// analysis (and one for the criteria profiles), placed in the guide where a line
// "<!-- ranges: NAME -->" stands.
#pragma once

#include <string>
#include <vector>

#include "core/ValueRange.h"

namespace GuideRanges {

// The range as a row of the guide gives it, U.S. units: "0 to 1", "above 0 to 20",
// "−2,000 to 30,000". A bound that its decimals do not give exactly is rounded inward,
// so that each bound printed is a value the dialog admits.
std::string RangeText(const ValueRanges::ValueRange& range);

// The names of the tables, in the guide's order: "channel", "weir", ...
std::vector<std::string> TableNames();

// The Markdown table of the named table's inputs, U.S. units: one row for the inputs that
// share a unit and a range, "above" and "below" where a bound itself is refused. Empty for a
// name that is none.
std::string MarkdownTable(const std::string& name);

// The guide with each marker line replaced by its table; a marker that names no table, or
// a table placed other than once, is named in problem.
std::string FillGuide(const std::string& markdown, std::string& problem);

// Every range of every area's table, for the check that each has a row.
std::vector<ValueRanges::ValueRange> EveryAreaRange();

// Whether one of the tables shows the range (the same field, unit and bounds).
bool HasRow(const ValueRanges::ValueRange& range);

}  // namespace GuideRanges
