// A riprap structure's input, declared once: its card and member and its range, whose name is
// the caption of its grid row and the label of its report line; shown in the range's unit with
// the riprap dialog's three decimals.
#pragma once

#include <type_traits>

#include "core/InputField.h"
#include "core/ValueRange.h"

namespace RiprapCalcs {

inline constexpr int kInputDecimals = 3;

template <typename Part>
constexpr KeywordCards::InputField<Part> RiprapInput(const char* keyword,
                                                     std::type_identity_t<double Part::*> member,
                                                     const ValueRanges::ValueRange& range) {
  return KeywordCards::RangedInputs<Part, kInputDecimals>::Of(keyword, member, range, range.field);
}

}  // namespace RiprapCalcs
