/*
 * Derives a value's SI decimals from the size of one U.S. unit in SI.
 */
#include "core/DisplayUnit.h"

#include <algorithm>
#include <cmath>

#include "core/UnitConverter.h"

double SIFactorOf(const DisplayUnit& unit) {
  if (*unit.usConvert == '\0') {
    return 1.0;
  }
  return UnitConverter::ConvertUnits(unit.usConvert, unit.siConvert, 1.0);
}

int DecimalsInSI(int usDecimals, int siDecimals, double factor) {
  // Negated so that NaN also stops here, before the logarithm.
  if (!(factor > 0.0)) {
    return siDecimals;
  }
  // A factor of 0.3048 floors to -1, so 2 U.S. decimals become at least 3.
  return std::max(siDecimals, usDecimals - static_cast<int>(std::floor(std::log10(factor))));
}

int DecimalsInSI(int usDecimals, int siDecimals, const DisplayUnit& unit) {
  return DecimalsInSI(usDecimals, siDecimals, SIFactorOf(unit));
}

int ColumnDecimals(int decimals, const DisplayUnit& unit, bool si) {
  return si ? DecimalsInSI(decimals, decimals, unit) : decimals;
}
