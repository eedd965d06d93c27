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

// A channel input, shown with the paper's four decimals.
constexpr ChannelInput Declared(const char* keyword, double EChannelCalcs::*member,
                                const ValueRanges::ValueRange& range, const char* caption) {
  return ChannelInput{keyword, caption, member}.In(range).Decimals(4);
}

struct ChannelInputs {
  // A side slope's row names its unit as a ratio, its line as a slope.
  static constexpr ChannelInput kSideSlope1 =
      Declared("SIDESLOPE1", &EChannelCalcs::m_sideSlope1, ChannelRanges::kSideSlope,
               "Side Slope 1 (Z1)")
          .ShownIn(DisplayUnits::kSlope, "H : 1V");
  static constexpr ChannelInput kSideSlope2 =
      Declared("SIDESLOPE2", &EChannelCalcs::m_sideSlope2, ChannelRanges::kSideSlope,
               "Side Slope 2 (Z2)")
          .ShownIn(DisplayUnits::kSlope, "H : 1V");
  static constexpr ChannelInput kWidth =
      Declared("WIDTH", &EChannelCalcs::m_width, ChannelRanges::kChannelWidth, "Channel Width (B)")
          .Reported("Channel Width");
  static constexpr ChannelInput kPipeDiameter =
      Declared("PIPEDIAMETER", &EChannelCalcs::m_pipeDiameter, ChannelRanges::kPipeDiameter,
               "Pipe Diameter (D)")
          .Reported("Pipe Diameter");
  static constexpr ChannelInput kLongSlope = Declared(
      "LONGSLOPE", &EChannelCalcs::m_longSlope, ChannelRanges::kChannelSlope, "Longitudinal Slope");
  static constexpr ChannelInput kManningsN =
      Declared("MANNINGS", &EChannelCalcs::m_mannings, ChannelRanges::kChannelManningsN,
               "Manning's Roughness")
          .Reported("Manning's n");
  // The given one of flow and depth; the other is a result.
  static constexpr ChannelInput kFlow =
      Declared("FLOW", &EChannelCalcs::m_flow, ChannelRanges::kChannelFlow, "Enter Flow")
          .Reported("Flow");
  static constexpr ChannelInput kDepth =
      Declared("DEPTH", &EChannelCalcs::m_depth, ChannelRanges::kChannelDepth, "Enter Depth")
          .Reported("Depth");
};

// Every input, in the order the dialog shows them.
inline constexpr const ChannelInput* kChannelInputs[] = {
    &ChannelInputs::kSideSlope1,   &ChannelInputs::kSideSlope2, &ChannelInputs::kWidth,
    &ChannelInputs::kPipeDiameter, &ChannelInputs::kLongSlope,  &ChannelInputs::kManningsN,
    &ChannelInputs::kFlow,         &ChannelInputs::kDepth};

}  // namespace ChannelCalcs
