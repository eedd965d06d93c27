#include "core/ResultRow.h"

#include "core/TextHelpers.h"
#include "core/UnitConverter.h"

namespace ZovCalcs {

namespace {

constexpr int kDecimals = 3;

}  // namespace

EResultRow ValueResultRow(const std::string& parameter, double value, const EResultUnit& unit,
                          bool si, bool bold) {
  const double shown =
      si ? UnitConverter::ConvertUnits(unit.usConvert, unit.siConvert, value) : value;
  return {parameter, TextHelpers::FixedToText(shown, kDecimals), si ? unit.siText : unit.usText,
          bold};
}

EResultRow DeclaredResultRow(const KeywordCards::ShownQuantity& result, bool bold) {
  return {result.label, KeywordCards::ResultNumber(result), result.unit, bold};
}

EResultRow RatioResultRow(const std::string& parameter, double value) {
  return {parameter, TextHelpers::FixedToText(value, kDecimals), "", false};
}

}  // namespace ZovCalcs
