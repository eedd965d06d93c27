#include "core/TakenValueMarks.h"

#include "core/ValueRange.h"

namespace TakenValues {

std::string NoLongerGivenNote(const std::string& source, const std::string& reason) {
  return source + " no longer gives a value" + (reason.empty() ? "" : ": " + reason);
}

std::string TakenValuesMessage(const std::vector<TakenValueMark>& marks, bool si) {
  std::string message;
  for (const TakenValueMark& mark : marks) {
    message += (message.empty() ? "" : " ") + mark.caption + " is " +
               ValueRanges::QuantityText(mark.taken, mark.unit, si) + ": " + mark.note + ".";
  }
  return message;
}

}  // namespace TakenValues
