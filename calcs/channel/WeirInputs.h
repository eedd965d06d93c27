// The inputs of a weir, each declared once: its card, member, range, the caption of its
// dialog row, its report label, unit and decimals. The weir's card table, its dialog's rows,
// the report's input lines and the guide's table of ranges read them; the dialog follows the
// paper's four decimals.
#pragma once

#include "calcs/channel/ChannelRanges.h"
#include "calcs/channel/WeirCalcs.h"
#include "core/InputField.h"

namespace WeirCalcs {

using WeirInput = KeywordCards::InputField<EWeirCalcs>;

// The paper prints an input with four decimals, and the dialog shows it so.
using Declare = KeywordCards::RangedInputs<EWeirCalcs, 4>;

struct WeirInputs {
  // The dialog names the crest's values as the paper does.
  static constexpr WeirInput kCoefficient = Declare::Of(
      "COEFFICIENT", &EWeirCalcs::m_coeff, ChannelRanges::kWeirCoefficient, "Coefficient");
  static constexpr WeirInput kLength =
      Declare::Of("WEIRLENGTH", &EWeirCalcs::m_length, ChannelRanges::kWeirLength, "Length");
  // The given one of head and flow; the other is a result.
  static constexpr WeirInput kHead =
      Declare::Of("WEIRHEAD", &EWeirCalcs::m_head, ChannelRanges::kWeirHead, "Enter Head")
          .Reported("Head");
  static constexpr WeirInput kFlow =
      Declare::Of("WEIRFLOW", &EWeirCalcs::m_flow, ChannelRanges::kWeirFlow, "Enter Flow")
          .Reported("Flow");
};

// Every input, in the order the dialog shows them.
inline constexpr const WeirInput* kWeirInputs[] = {&WeirInputs::kLength, &WeirInputs::kCoefficient,
                                                   &WeirInputs::kHead, &WeirInputs::kFlow};

}  // namespace WeirCalcs
