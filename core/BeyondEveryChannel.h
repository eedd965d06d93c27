// The bounds of every real channel, past which no result of a hydraulic relation stands for
// water that flows anywhere: no channel, opening or river is deeper than 1000 ft, and no water
// runs faster than 100 ft/s. A result beyond them is kept as computed, with a note beside it in
// the dialog, on standard error in a batch run and in the report, so that it is never taken
// for a design value without a word.
#pragma once

#include <string>

#include "core/DisplayUnit.h"
#include "core/ShownQuantity.h"
#include "core/ValueRange.h"

namespace BeyondEveryChannel {

// A bound of every real channel, with the words that say a result lies beyond it.
struct Bound {
  ValueRanges::ValueRange range;
  const char* beyond;
};

inline constexpr Bound kDeepest{{"Depth", 0.0, 1000.0, DisplayUnits::kLength}, "is deeper than"};
inline constexpr Bound kFastest{{"Velocity", 0.0, 100.0, DisplayUnits::kVelocity},
                                "runs faster than"};

// The note on a result as its row shows it (shown, in the unit system shown) whose stored
// value lies beyond the bound: "Depth of 2038.4 ft lies beyond every real channel, none of
// which is deeper than 1000 ft: check the inputs". Empty when the value lies within it.
std::string Note(const KeywordCards::ShownQuantity& shown, double stored, const Bound& bound,
                 bool si);

// The same for a declared result of the owner.
template <typename Declared, typename Owner>
std::string Note(const Declared& declared, const Owner& owner, const Bound& bound, bool si) {
  return Note(KeywordCards::DialogRow(declared, owner, si), declared.ShownValue(owner), bound, si);
}

}  // namespace BeyondEveryChannel
