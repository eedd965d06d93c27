// The results grid of an analysis dialog: the columns "Parameter", "Value" and "Unit"
// under one heading row, every cell read-only, values shown in the project's units.
#pragma once

#include <string>
#include <vector>

#include "core/ResultRow.h"
#include "core/ShownQuantity.h"
#include "kit/DisplayUnits.h"

class CSpreadSheetTavik;

// The heading row alone (no results to show).
void ShowResultsHeading(CSpreadSheetTavik& grid);
// The heading row and room for the result rows 1 ... resultRows.
void StartResultsGrid(CSpreadSheetTavik& grid, int resultRows);
// One row with its value already as text.
void SetResultText(CSpreadSheetTavik& grid, int row, const std::string& parameter,
                   const std::string& value, const std::string& units);
// One row with a stored value, converted and shown with the decimals given.
void SetResultValue(CSpreadSheetTavik& grid, int row, const std::string& parameter, double stored,
                    const DisplayUnit& unit, int decimals);
// One row of a declared result: its dialog row's label, number and unit.
void SetResultRow(CSpreadSheetTavik& grid, int row, const KeywordCards::ShownQuantity& result);
// The columns take the widths (pixels) or, where the texts need more, fit them.
void FitResultsColumns(CSpreadSheetTavik& grid, const std::vector<int>& widths);
// The rows that a calculator made, under the heading row: a bold row in bold, a row with
// neither value nor unit (a warning) across the three columns, wrapped. The columns take
// the widths or, where the texts need more, fit them.
void ShowResultRows(CSpreadSheetTavik& grid, const std::vector<ZovCalcs::EResultRow>& rows,
                    const std::vector<int>& widths);
// A note across the three columns of the row, wrapped (bold for a warning). It goes in once
// the columns are fitted to the values, so that it wraps instead of widening a column.
void SetResultNote(CSpreadSheetTavik& grid, int row, const std::string& note, bool bold);
