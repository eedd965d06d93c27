#include "core/TakenValueMarks.h"

#include "core/ShownQuantity.h"
#include "core/TextHelpers.h"
#include "core/ValueRange.h"

namespace TakenValues {

std::string NoLongerGivenNote(const std::string& source, const std::string& reason) {
  return source + " no longer gives a value" + (reason.empty() ? "" : ": " + reason);
}

std::string TakenValuesMessage(const std::vector<TakenValueMark>& marks, bool si) {
  std::string message;
  for (const TakenValueMark& mark : marks) {
    const std::string unit = si ? mark.unit.siText : mark.unit.usText;
    const std::string taken =
        mark.decimals < 0 ? ValueRanges::QuantityText(mark.taken, mark.unit, si)
                          : TextHelpers::FixedToText(
                                KeywordCards::ShownIn(mark.taken, mark.unit, si), mark.decimals) +
                                (unit.empty() ? "" : " " + unit);
    message +=
        (message.empty() ? "" : " ") + mark.caption + " is " + taken + ": " + mark.note + ".";
  }
  return message;
}

}  // namespace TakenValues
