/*
 * Words the notes about kept values, using the shared unit conversion and number formatting so
 * that a value reads as it does in its row.
 */
#include "core/TakenValueMarks.h"

#include "core/ShownQuantity.h"

namespace TakenValues {

std::string NoLongerGivenNote(const std::string& source, const std::string& reason) {
  return source + " no longer gives a value" + (reason.empty() ? "" : ": " + reason);
}

std::string TakenValuesMessage(const std::vector<TakenValueMark>& marks, bool si) {
  std::string message;
  for (const TakenValueMark& mark : marks) {
    // A negative siDecimals falls back to decimals before DecimalsInSI takes the unit into
    // account. The value is converted first, so rounding applies to the figure shown.
    const KeywordCards::ShownQuantity shown{
        mark.caption, KeywordCards::ShownIn(mark.taken, mark.unit, si),
        si ? DecimalsInSI(mark.decimals, mark.siDecimals >= 0 ? mark.siDecimals : mark.decimals,
                          mark.unit)
           : mark.decimals,
        si ? mark.unit.siText : mark.unit.usText};
    const std::string taken =
        (mark.entered ? KeywordCards::EnteredNumber(shown) : KeywordCards::ResultNumber(shown)) +
        (shown.unit.empty() ? "" : " " + shown.unit);
    message +=
        (message.empty() ? "" : " ") + mark.caption + " is " + taken + ": " + mark.note + ".";
  }
  return message;
}

}  // namespace TakenValues
