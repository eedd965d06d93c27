// The check of a typed number of rows that sizes a table of entered data: the table is
// never cut short without the user's word.
#pragma once

#include <string>

namespace XYSeries {
class EXYSeries;
}

namespace TableCountCheck {

// The number of leading rows up to the last one holding a value (a non-zero x or y).
int RowsHoldingValues(const XYSeries::EXYSeries& series);

// Whether the count may size the table. A count outside minimum..maximum is refused with
// a message naming the field (a maximum of INT_MAX is no limit: "N or more"); a count that drops
// rows holding values asks first, No being the default. `field` is the field's label without its
// colon.
bool AcceptTableCount(const std::string& field, int count, int minimum, int maximum,
                      int rowsHoldingValues);
// The question alone: true when the count drops no row holding values or the user lets
// it.
bool ConfirmDroppedRows(const std::string& field, int count, int rowsHoldingValues);

}  // namespace TableCountCheck
