/*
 * Formats shown quantities and converts between stored and shown units; the two number functions
 * differ only in the rule that may raise the declared decimals.
 */
#include "core/ShownQuantity.h"

#include "core/NumberFormat.h"
#include "core/UnitConverter.h"

namespace KeywordCards {

std::string ResultNumber(const ShownQuantity& result) {
  constexpr int kDoubleDigits = 15;
  return FormatFloatText(result.value, DecimalsShowingResult(result.value, result.decimals),
                         kDoubleDigits, 0);
}

std::string EnteredNumber(const ShownQuantity& entered) {
  constexpr int kDoubleDigits = 15;
  return FormatFloatText(entered.value, DecimalsShowingValue(entered.value, entered.decimals),
                         kDoubleDigits, 0);
}

double ShownIn(double stored, const DisplayUnit& unit, bool si) {
  // An empty usConvert label marks a unit without conversion, so the value passes through even in
  // SI; StoredIn tests the same label to stay the inverse.
  if (!si || *unit.usConvert == '\0') {
    return stored;
  }
  return UnitConverter::ConvertUnits(unit.usConvert, unit.siConvert, stored);
}

double StoredIn(double shown, const DisplayUnit& unit, bool si) {
  if (!si || *unit.usConvert == '\0') {
    return shown;
  }
  return UnitConverter::ConvertUnits(unit.siConvert, unit.usConvert, shown);
}

}  // namespace KeywordCards
