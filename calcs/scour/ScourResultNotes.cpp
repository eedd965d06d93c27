#include "calcs/scour/ScourResultNotes.h"

#include "calcs/scour/ScourRanges.h"
#include "calcs/scour/ScourResults.h"
#include "core/ShownQuantity.h"

namespace BridgeScour {

namespace {

void AddNotes(std::vector<std::string>& notes, std::initializer_list<ScourResult> results,
              const ValueRanges::ValueRange& bound, const char* beyond, bool si) {
  for (const ScourResult& result : results) {
    if (result.value > bound.maximum) {
      // The value as the result's row and line show it.
      const KeywordCards::ShownQuantity shown{
          result.label, KeywordCards::ShownIn(result.value, bound.unit, si), kResultDecimals,
          si ? bound.unit.siText : bound.unit.usText};
      notes.push_back(std::string(result.label) + " of " + KeywordCards::ResultNumber(shown) + " " +
                      shown.unit + " lies beyond every real channel, none of which " + beyond +
                      " " + ValueRanges::QuantityText(bound.maximum, bound.unit, si) +
                      ": check the inputs");
    }
  }
}

}  // namespace

std::vector<std::string> BeyondEveryChannelNotes(std::initializer_list<ScourResult> depths,
                                                 std::initializer_list<ScourResult> velocities,
                                                 bool si) {
  std::vector<std::string> notes;
  AddNotes(notes, depths, ScourRanges::kDepth, "is deeper than", si);
  AddNotes(notes, velocities, ScourRanges::kVelocity, "runs faster than", si);
  return notes;
}

}  // namespace BridgeScour
