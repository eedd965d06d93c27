/*
 * Turns a shown quantity into a table row with its number as text.
 */
#include "core/ResultRow.h"

namespace ZovCalcs {

EResultRow DeclaredResultRow(const KeywordCards::ShownQuantity& result, bool bold) {
  return {result.label, KeywordCards::ResultNumber(result), result.unit, bold};
}

}  // namespace ZovCalcs
