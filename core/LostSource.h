// What an analysis keeps of a source it took values from once that source is gone: deleted
// from the project, or named by a position card, read with no GUID beside it, that names
// nothing. The analysis then takes its own data in the source's place (a copy of the deleted
// source), and what it took is marked with the reason.
#pragma once

#include <limits>
#include <string>
#include <utility>

#include "core/CardTable.h"
#include "core/KorvaneGuid.h"
#include "core/KorvaneProject.h"

namespace KorvaneProject {

// The position kept of a source that was deleted: none, as it named one.
inline constexpr int kNoPositionAsRead = std::numeric_limits<int>::min();

// Why what a source fed is no longer given once its taker took its own data in its place
// (lost set): the position kept as it was read where that position named nothing
// ("its position (SELCHANNEL 9) names no channel analysis of the project"), else that the
// source was deleted; empty while lost is not set.
std::string LostSourceReason(const SourceLinkCards& link, bool lost, int positionAsRead);

// The analysis that a taker holds as its own becomes a copy of the source being deleted,
// keeping its own GUID.
template <typename Calc>
void TakeAsOwn(Calc& own, const Calc& source) {
  const ZovCalcs::KorvaneGuid guid = own.GetGuid();
  own = source;
  own.SetGuid(guid);
}

// The card of the position as read that named nothing, written only while the source stands
// as lost (the flag) and a position is kept, so that a save names it as the read did.
template <typename Owner>
KeywordCards::CardField<Owner> LostPositionCard(std::string keyword, int Owner::*position,
                                                bool Owner::*lost) {
  return KeywordCards::WrittenWhen(KeywordCards::IntCard(std::move(keyword), position),
                                   [position, lost](const Owner& owner) {
                                     return owner.*lost && owner.*position != kNoPositionAsRead;
                                   });
}

}  // namespace KorvaneProject
