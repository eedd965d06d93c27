/*
 * Picks the wording for a lost source: the deletion text when no position was kept, else the text
 * about that position.
 */
#include "core/LostSource.h"

#include "core/TakenValueMarks.h"

namespace KorvaneProject {

std::string LostSourceReason(const SourceLinkCards& link, bool lost, int positionAsRead) {
  if (!lost) {
    return std::string();
  }
  // Only the sentinel, the lowest int, means deletion, so a position of 0 or below still gets the
  // position wording.
  return positionAsRead == kNoPositionAsRead
             ? std::string(TakenValues::kDeletedReason)
             : EKorvaneProject::PositionNamesNothingReason(link, positionAsRead);
}

}  // namespace KorvaneProject
