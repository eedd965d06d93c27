// The IDF table of a set of fitted curves as the IDF dialog shows it, and the text of
// an exported IDF table: the table, then every curve's intensity minute by minute.
#pragma once

#include <string>
#include <vector>

#include "calcs/hydrology/IDFInputCalcs.h"

namespace IDFTable {

// The eight lines of the table: two heading lines, then one line per return period (2
// to 100 years) with its 5- to 60-minute intensities, or "No data computed yet". The
// intensities are in in/hr, or in mm/hr when si is set. The columns line up in a
// fixed-width font: each value starts under its duration.
std::vector<std::string> MakeTableLines(const IDFInputCalcs::EIDFResults& results, bool si);

// The export text: the table lines as given, then the intensities (in/hr) of the six
// curves for every minute from 1 to 180, from each period's stored A, B and M.
std::string MakeExportText(const std::vector<std::string>& tableLines,
                           const IDFInputCalcs::EIDFResults& results);

// Saves the export text at the path without ever leaving a half-written file; warns
// and returns false when the file cannot be written.
bool WriteExportFile(const std::string& path, const std::string& text);

}  // namespace IDFTable
