/*
 * Turns computed depths and velocities into warning sentences, one for each value beyond its
 * bound. Each value goes to the check in stored units, while a converted copy with its label, unit
 * text and decimals supplies the wording. Depths are tested before velocities, so their notes come
 * first.
 */
#include "calcs/scour/ScourResultNotes.h"

#include "calcs/scour/ScourResults.h"
#include "core/BeyondEveryChannel.h"

namespace BridgeScour {

namespace {

void AddNotes(std::vector<std::string>& notes, std::initializer_list<ScourResult> results,
              const BeyondEveryChannel::Bound& bound, bool si) {
  for (const ScourResult& result : results) {
    // The value as the result's row and line show it.
    const KeywordCards::ShownQuantity shown{
        result.label, KeywordCards::ShownIn(result.value, bound.range.unit, si), kResultDecimals,
        si ? bound.range.unit.siText : bound.range.unit.usText};
    // An empty note means there is nothing to say of this value, so it adds no entry.
    if (std::string note = BeyondEveryChannel::Note(shown, result.value, bound, si);
        !note.empty()) {
      notes.push_back(std::move(note));
    }
  }
}

}  // namespace

std::vector<std::string> BeyondEveryChannelNotes(std::initializer_list<ScourResult> depths,
                                                 std::initializer_list<ScourResult> velocities,
                                                 bool si) {
  std::vector<std::string> notes;
  AddNotes(notes, depths, BeyondEveryChannel::kDeepest, si);
  AddNotes(notes, velocities, BeyondEveryChannel::kFastest, si);
  return notes;
}

}  // namespace BridgeScour
