// The inputs of a channel, each declared once: its card, member, range, the caption of its
// dialog row, its report label, unit and decimals. The channel's card table, its dialog's
// rows, the report's input lines and the guide's table of ranges read them. Where the dialog
// and the paper name a quantity differently ("Channel Width (B)" against "Channel Width"), the
// declaration holds both; the paper's four decimals hold in both.
#pragma once

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/ChannelRanges.h"
#include "core/InputField.h"

namespace ChannelCalcs {

using ChannelInput = KeywordCards::InputField<EChannelCalcs>;

// The paper prints an input with four decimals, and the dialog shows it so.
using Declare = KeywordCards::RangedInputs<EChannelCalcs, 4>;

struct ChannelInputs {
  // A side slope's row and line name its unit as a ratio.
  static constexpr ChannelInput kSideSlope1 =
      Declare::Of("SIDESLOPE1", &EChannelCalcs::m_sideSlope1, ChannelRanges::kSideSlope,
                  "Side Slope 1 (Z1)")
          .ShownIn(DisplayUnits::kSideSlope);
  static constexpr ChannelInput kSideSlope2 =
      Declare::Of("SIDESLOPE2", &EChannelCalcs::m_sideSlope2, ChannelRanges::kSideSlope,
                  "Side Slope 2 (Z2)")
          .ShownIn(DisplayUnits::kSideSlope);
  static constexpr ChannelInput kWidth =
      Declare::Of("WIDTH", &EChannelCalcs::m_width, ChannelRanges::kChannelWidth,
                  "Channel Width (B)")
          .Reported("Channel Width");
  static constexpr ChannelInput kPipeDiameter =
      Declare::Of("PIPEDIAMETER", &EChannelCalcs::m_pipeDiameter, ChannelRanges::kPipeDiameter,
                  "Pipe Diameter (D)")
          .Reported("Pipe Diameter");
  // A box's or an elliptical pipe's opening: its width and its height.
  static constexpr ChannelInput kSpan =
      Declare::Of("SPAN", &EChannelCalcs::m_span, ChannelRanges::kSpan, "Span");
  static constexpr ChannelInput kRise =
      Declare::Of("RISE", &EChannelCalcs::m_rise, ChannelRanges::kRise, "Rise");
  static constexpr ChannelInput kLongSlope = Declare::Of(
      "LONGSLOPE", &EChannelCalcs::m_longSlope, ChannelRanges::kChannelSlope, "Longitudinal Slope");
  static constexpr ChannelInput kManningsN =
      Declare::Of("MANNINGS", &EChannelCalcs::m_mannings, ChannelRanges::kChannelManningsN,
                  "Manning's Roughness")
          .Reported("Manning's n");
  // The given one of flow and depth; the other is a result.
  static constexpr ChannelInput kFlow =
      Declare::Of("FLOW", &EChannelCalcs::m_flow, ChannelRanges::kChannelFlow, "Enter Flow")
          .Reported("Flow");
  static constexpr ChannelInput kDepth =
      Declare::Of("DEPTH", &EChannelCalcs::m_depth, ChannelRanges::kChannelDepth, "Enter Depth")
          .Reported("Depth");
};

// Every input, in the order the dialog shows them.
inline constexpr const ChannelInput* kChannelInputs[] = {
    &ChannelInputs::kSideSlope1,   &ChannelInputs::kSideSlope2, &ChannelInputs::kWidth,
    &ChannelInputs::kPipeDiameter, &ChannelInputs::kSpan,       &ChannelInputs::kRise,
    &ChannelInputs::kLongSlope,    &ChannelInputs::kManningsN,  &ChannelInputs::kFlow,
    &ChannelInputs::kDepth};

// The slope of an irregular section, typed beside its points: the channel's longitudinal slope,
// which the channel keeps and prints, said as the channel says it.
inline constexpr KeywordCards::InputField<EIrregularChannelData> kSectionSlope =
    KeywordCards::InputField<EIrregularChannelData>{ChannelInputs::kLongSlope.keyword,
                                                    ChannelInputs::kLongSlope.label,
                                                    &EIrregularChannelData::slope}
        .In(*ChannelInputs::kLongSlope.range)
        .Decimals(ChannelInputs::kLongSlope.decimals, ChannelInputs::kLongSlope.siDecimals);

}  // namespace ChannelCalcs
