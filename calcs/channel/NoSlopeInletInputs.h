// The inputs of a horizontal-grade inlet, each declared once: its card, member, range, the
// caption of its dialog row, its report label, unit and decimals. The analysis's card table and
// input check, its dialog's rows, the report's input lines and the guide's table of ranges read
// them.
#pragma once

#include "calcs/channel/ChannelRanges.h"
#include "calcs/channel/NoSlopeInletCalc.h"
#include "core/InputField.h"

namespace NoSlopeCalc {

using NoSlopeInput = KeywordCards::InputField<ENoSlopeCalc>;

// Shown and printed with two decimals, a slope and a roughness with four.
using Declare = KeywordCards::RangedInputs<ENoSlopeCalc, 2>;
using DeclareFine = KeywordCards::RangedInputs<ENoSlopeCalc, 4>;

struct NoSlopeInletInputs {
  static constexpr NoSlopeInput kRunoffC =
      Declare::Of("RUNOFFC", &ENoSlopeCalc::m_runoffC, ChannelRanges::kNoSlopeRunoffC,
                  "Rational Runoff Coefficient, C")
          .Reported("Rational Runoff Coefficient");
  static constexpr NoSlopeInput kIntensity =
      Declare::Of("RAINFALLINTENSITY", &ENoSlopeCalc::m_rainfallIntensity,
                  ChannelRanges::kNoSlopeIntensity, "5-minute Rainfall Intensity");
  static constexpr NoSlopeInput kDeckWidth =
      Declare::Of("DECKWIDTH", &ENoSlopeCalc::m_deckWidth, ChannelRanges::kNoSlopeRoadwayWidth,
                  "Width of Roadway Draining to Curb");
  static constexpr NoSlopeInput kCrossSlope =
      DeclareFine::Of("CROSSSLOPE", &ENoSlopeCalc::m_crossSlope, ChannelRanges::kNoSlopeCrossSlope,
                      "Cross Slope of Roadway Draining to Curb");
  static constexpr NoSlopeInput kManningsN =
      DeclareFine::Of("MANNINGSN", &ENoSlopeCalc::m_manningsN, ChannelRanges::kNoSlopeManningsN,
                      "Manning's Roughness Value for Roadway");
  static constexpr NoSlopeInput kTopWidth =
      Declare::Of("TOPWIDTH", &ENoSlopeCalc::m_topWidth, ChannelRanges::kNoSlopeTopWidth,
                  "Allowable Top Width of Drainage Against Curb");
};

// Every input, in the order the dialog, the paper and the guide give them.
inline constexpr const NoSlopeInput* kNoSlopeInletInputs[] = {
    &NoSlopeInletInputs::kRunoffC,   &NoSlopeInletInputs::kIntensity,
    &NoSlopeInletInputs::kDeckWidth, &NoSlopeInletInputs::kCrossSlope,
    &NoSlopeInletInputs::kManningsN, &NoSlopeInletInputs::kTopWidth};

}  // namespace NoSlopeCalc
