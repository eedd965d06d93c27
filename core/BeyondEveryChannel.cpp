/*
 * Words the note for a result past a bound.
 */
#include "core/BeyondEveryChannel.h"

namespace BeyondEveryChannel {

std::string Note(const KeywordCards::ShownQuantity& shown, double stored, const Bound& bound,
                 bool si) {
  // The negated test also gives a NaN no note, since it compares false; a value equal to the
  // maximum gets none either.
  if (!(stored > bound.range.maximum)) {
    return std::string();
  }
  return shown.label + " of " + KeywordCards::ResultNumber(shown) +
         (shown.unit.empty() ? "" : " " + shown.unit) +
         " lies beyond every real channel, none of which " + bound.beyond + " " +
         ValueRanges::QuantityText(bound.range.maximum, bound.range.unit, si) +
         ": check the inputs";
}

}  // namespace BeyondEveryChannel
