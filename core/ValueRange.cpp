#include "core/ValueRange.h"

#include <charconv>
#include <cmath>

#include "core/CardReadReport.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "core/NumberFormat.h"
#include "core/TextHelpers.h"
#include "core/UnitConverter.h"

namespace ValueRanges {

namespace {

// The value a card holds as its note names it: the card's own text, or the exponent form
// where that text would run to hundreds of digits, as the dialogs and the reports show it.
std::string HeldText(double held) {
  constexpr int kDoubleDigits = 15;
  constexpr double kExponentFrom = 1e12;
  if (std::isfinite(held) && std::fabs(held) >= kExponentFrom) {
    return FormatFloatText(held, -1, kDoubleDigits, 0);
  }
  return TextHelpers::FormatCardReal(held);
}

// A bound in the units shown, to six significant digits: a converted bound carries no
// false precision. To fixed decimals, a bound they do not give exactly is rounded inward (a
// minimum up, a maximum down), so that the bound said is one the range admits.
std::string BoundText(double bound, const DisplayUnit& unit, bool si, int decimals, bool minimum) {
  if (si && *unit.usConvert != '\0') {
    bound = UnitConverter::ConvertUnits(unit.usConvert, unit.siConvert, bound);
  }
  if (decimals >= 0) {
    const double scale = std::pow(10.0, decimals);
    const double nearest = std::round(bound * scale);
    const double inward = nearest / scale == bound ? nearest
                          : minimum                ? std::ceil(bound * scale)
                                                   : std::floor(bound * scale);
    return TextHelpers::FixedToText(inward / scale, decimals);
  }
  char text[32];
  // Whole bounds below a trillion in plain digits ("10000000", not "1e+07").
  const double whole = std::round(bound);
  const auto end =
      whole == bound && std::fabs(whole) < 1e12
          ? std::to_chars(text, text + sizeof text, static_cast<long long>(whole))
          : std::to_chars(text, text + sizeof text, bound, std::chars_format::general, 6);
  return std::string(text, end.ptr);
}

}  // namespace

bool InRange(const ValueRange& range, double value) {
  // Six significant digits round a bound by at most 5e-6 of it.
  constexpr double kPrintedRounding = 1e-5;
  const double slack = range.computedBounds ? kPrintedRounding : 0.0;
  const double maximum = range.maximum + slack * std::fabs(range.maximum);
  const double minimum = range.minimum - slack * std::fabs(range.minimum);
  if (std::isnan(value) || value > maximum || (range.belowMaximum && value == maximum)) {
    return false;
  }
  return range.aboveMinimum ? value > minimum : value >= minimum;
}

double InRangeOr(const ValueRange& range, double value, double previous) {
  return InRange(range, value) ? value : previous;
}

std::string RangeMessage(const ValueRange& range, bool si) {
  return RangeMessage(range, si, std::string());
}

std::string RangeMessage(const ValueRange& range, bool si, const std::string& given) {
  const std::string units = si ? range.unit.siText : range.unit.usText;
  const std::string minimum = BoundText(range.minimum, range.unit, si, range.boundDecimals, true);
  const std::string maximum = BoundText(range.maximum, range.unit, si, range.boundDecimals, false);
  const std::string lower = range.aboveMinimum ? "more than " + minimum : "at least " + minimum;
  const std::string bounds = range.belowMaximum   ? lower + " and less than " + maximum
                             : range.aboveMinimum ? lower + " and at most " + maximum
                                                  : "from " + minimum + " to " + maximum;
  return std::string(range.field) + " must be " + bounds + (units.empty() ? "" : " " + units) +
         (given.empty() ? "" : " for " + given) + ".";
}

std::string QuantityText(double stored, const DisplayUnit& unit, bool si) {
  const std::string units = si ? unit.siText : unit.usText;
  return BoundText(stored, unit, si, -1, true) + (units.empty() ? "" : " " + units);
}

bool StandsForNotEntered(const ValueRange& range, double value) {
  return range.aboveMinimum && !range.zeroIsEntry && value == 0.0;
}

std::string RangeProblem(std::initializer_list<RangedValue> values, bool si) {
  for (const RangedValue& checked : values) {
    if (!InRange(checked.range, checked.value)) {
      return RangeMessage(checked.range, si);
    }
  }
  return std::string();
}

bool CheckRanges(std::initializer_list<RangedValue> values, bool quiet) {
  const std::string problem = RangeProblem(values, KorvaneProject::EKorvaneProject::GetUnits());
  if (!problem.empty() && !quiet) {
    ZovCalcs::ShowMessageBox(problem,
                             ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
  }
  return problem.empty();
}

void NoteOutOfRange(const char* keyword, const ValueRange& range, double value) {
  NoteOutOfRange(keyword, range, value, value);
}

void NoteDerivedOutOfRange(const char* keyword, const ValueRange& range, double value,
                           const std::string& replacedBy) {
  if (InRange(range, value) || StandsForNotEntered(range, value)) {
    return;
  }
  KeywordCards::ReportCardNote(keyword, value,
                               std::string("The card ") + keyword + " holds " + HeldText(value) +
                                   ", which is outside its range; " + replacedBy +
                                   " replaces it. " + RangeMessage(range, false));
}

void NoteOutOfRange(const char* keyword, const ValueRange& range, double value, double held) {
  if (InRange(range, value) || StandsForNotEntered(range, value)) {
    return;
  }
  // A card that keeps the value in another form than its field shows it (an angle kept in
  // radians, typed as H:V) names the value the range bounds too.
  const std::string shown =
      value == held ? std::string()
                    : ", " + QuantityText(value, range.unit, false) + " as its field shows it";
  KeywordCards::ReportCardNote(
      keyword, held,
      std::string("The card ") + keyword + " holds " + HeldText(held) + shown +
          ", which is outside its range; it was kept as it stands. " + RangeMessage(range, false));
}

}  // namespace ValueRanges
