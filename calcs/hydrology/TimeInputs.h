// The typed inputs of a time of concentration's flow paths, each declared once: its card,
// member, range, the caption of its grid row, its report label, unit and decimals. The
// segments' card tables, the dialog's rows, the report's lines and the guide's table of ranges
// read them; each prints with the decimals of its grid row.
#pragma once

#include "calcs/hydrology/HydrologyRanges.h"
#include "calcs/hydrology/TimeChannelFlow.h"
#include "calcs/hydrology/TimeShallowFlow.h"
#include "calcs/hydrology/TimeSheetFlow.h"
#include "core/InputField.h"

namespace TimeOfConcentration {

// The elevations at the ends and the length that every segment has.
template <typename Segment>
struct FlowPathInputs {
  using Input = KeywordCards::InputField<Segment>;
  using Declare = KeywordCards::RangedInputs<Segment, 3>;
  static constexpr Input kTopElevation = Declare::Of("TOPELEVATION", &Segment::m_topElevation,
                                                     HydrologyRanges::kElevation, "Top Elevation")
                                             .InGuide("Flow path elevation");
  static constexpr Input kBottomElevation =
      Declare::Of("BOTTOMELEVATION", &Segment::m_bottomElevation, HydrologyRanges::kElevation,
                  "Bottom Elevation")
          .InGuide("Flow path elevation");
  static constexpr Input kLength =
      Declare::Of("LENGTH", &Segment::m_length, HydrologyRanges::kFlowPathLength, "Length")
          .InGuide("Flow path length");
};

using SheetFlowInput = KeywordCards::InputField<ETimeSheetFlow>;
using ShallowFlowInput = KeywordCards::InputField<ETimeShallowFlow>;
using ChannelFlowInput = KeywordCards::InputField<ETimeChannelFlow>;

// The grid names the rainfall depth in full and the paper in short, and the grid gives k's
// usual values beside it.
struct SheetFlowInputs {
  static constexpr SheetFlowInput kManningsN =
      KeywordCards::RangedInputs<ETimeSheetFlow, 4>::Of("MANNINGS", &ETimeSheetFlow::m_mannings,
                                                        HydrologyRanges::kFlowPathManningsN,
                                                        "Manning's n")
          .InGuide("Sheet flow Manning's n");
  static constexpr SheetFlowInput kTwoYearRainfall =
      KeywordCards::RangedInputs<ETimeSheetFlow, 4>::Of("P2", &ETimeSheetFlow::m_p2,
                                                        HydrologyRanges::kTwoYearRainfall,
                                                        "2-year 24-hour precipitation depth")
          .Reported("2 yr, 24 hr precip");
};

struct ShallowFlowInputs {
  static constexpr ShallowFlowInput kK =
      KeywordCards::RangedInputs<ETimeShallowFlow, 3>::Of(
          "K", &ETimeShallowFlow::m_k, HydrologyRanges::kShallowFlowK, "k (0.076-0.619)")
          .Reported("k")
          .InGuide("Shallow flow k");
};

// Every input of each segment, in the order its rows show them.
inline constexpr const SheetFlowInput* kSheetFlowInputs[] = {
    &FlowPathInputs<ETimeSheetFlow>::kTopElevation,
    &FlowPathInputs<ETimeSheetFlow>::kBottomElevation, &FlowPathInputs<ETimeSheetFlow>::kLength,
    &SheetFlowInputs::kManningsN, &SheetFlowInputs::kTwoYearRainfall};
inline constexpr const ShallowFlowInput* kShallowFlowInputs[] = {
    &FlowPathInputs<ETimeShallowFlow>::kTopElevation,
    &FlowPathInputs<ETimeShallowFlow>::kBottomElevation, &FlowPathInputs<ETimeShallowFlow>::kLength,
    &ShallowFlowInputs::kK};
inline constexpr const ChannelFlowInput* kChannelFlowInputs[] = {
    &FlowPathInputs<ETimeChannelFlow>::kTopElevation,
    &FlowPathInputs<ETimeChannelFlow>::kBottomElevation,
    &FlowPathInputs<ETimeChannelFlow>::kLength};

}  // namespace TimeOfConcentration
