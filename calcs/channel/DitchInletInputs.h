// The inputs of a drop inlet, each declared once: its card, member, range, the caption of its
// dialog row, its report label, unit and decimals. The inlet's card table, its dialog's rows
// and what they wait for, the report's input lines and the guide's table of ranges read them.
// The dialog names and shows each as the paper prints it, with four decimals; the paper prints
// the percent clogging without a unit, and so does the dialog.
#pragma once

#include "calcs/channel/ChannelInputs.h"
#include "calcs/channel/ChannelRanges.h"
#include "calcs/channel/DitchInletCalcs.h"
#include "core/InputField.h"

namespace DitchInletCalcs {

using DitchInput = KeywordCards::InputField<EDitchInletCalcs>;

// The paper prints an input with four decimals, and the dialog shows it so.
using Declare = KeywordCards::RangedInputs<EDitchInletCalcs, 4>;

struct DitchInletInputs {
  // The given one of the channel's flow and depth, which the channel in use keeps (its card
  // is the channel's, its line the channel's); the other is a result.
  static constexpr DitchInput kFlow =
      Declare::Of("FLOW", nullptr, ChannelRanges::kDitchFlow, "Design Flow")
          .KeptBy([](const EDitchInletCalcs& inlet) { return inlet.GetChannelFlow(); },
                  [](EDitchInletCalcs& inlet, double flow) { inlet.SetChannelFlow(flow); })
          .Reported(ChannelCalcs::ChannelInputs::kFlow.reportLabel);
  static constexpr DitchInput kDepth =
      Declare::Of("DEPTH", nullptr, ChannelRanges::kDitchDepth, "Design Depth")
          .KeptBy([](const EDitchInletCalcs& inlet) { return inlet.GetChannelDepth(); },
                  [](EDitchInletCalcs& inlet, double depth) { inlet.SetChannelDepth(depth); })
          .Reported(ChannelCalcs::ChannelInputs::kDepth.reportLabel);
  static constexpr DitchInput kPercentClogging =
      Declare::Of("DITCH_INLET_PERCENT_CLOGGING", &EDitchInletCalcs::m_percentClogging,
                  ChannelRanges::kPercentClogging, "Percent Clogging")
          .ShownIn(DisplayUnits::kNone)
          .InGuide("Percent clogging (in a sag and for a block below 100)");
  static constexpr DitchInput kDistanceToBlock = Declare::Of(
      "DITCH_INLET_DISTANCE_TO_BLOCK", &EDitchInletCalcs::m_distanceToBlock,
      ChannelRanges::kDistanceToBlock, "Distance from DS End of Grate to Base of Channel Block");
  static constexpr DitchInput kGrateWidth =
      Declare::Of("DITCH_INLET_GRATE_WIDTH", &EDitchInletCalcs::m_grateWidth,
                  ChannelRanges::kGrateWidth, "Grate Width");
  static constexpr DitchInput kGrateLength =
      Declare::Of("DITCH_INLET_GRATE_LENGTH", &EDitchInletCalcs::m_grateLength,
                  ChannelRanges::kGrateLength, "Grate Length");
};

// Every input, in the order the guide lists them.
inline constexpr const DitchInput* kDitchInletInputs[] = {&DitchInletInputs::kFlow,
                                                          &DitchInletInputs::kDepth,
                                                          &DitchInletInputs::kGrateWidth,
                                                          &DitchInletInputs::kGrateLength,
                                                          &DitchInletInputs::kPercentClogging,
                                                          &DitchInletInputs::kDistanceToBlock};

}  // namespace DitchInletCalcs
