// The inputs of a curb and gutter analysis, each declared once: its card, member, range, the
// caption of its dialog row, its report label, unit and decimals. The analysis's card table
// and input checks, its dialog's rows and what they wait for, the report's input lines and
// the guide's table of ranges read them. The dialog names and shows each as the paper prints
// it, with four decimals.
#pragma once

#include "calcs/channel/ChannelRanges.h"
#include "calcs/channel/CurbCalcs.h"
#include "core/InputField.h"

namespace CurbCalcs {

using CurbInput = KeywordCards::InputField<ECurbCalcs>;

// The paper prints an input with four decimals, and the dialog shows it so.
using Declare = KeywordCards::RangedInputs<ECurbCalcs, 4>;

struct CurbInputs {
  static constexpr CurbInput kLongSlope =
      Declare::Of("LONGSLOPE", &ECurbCalcs::m_longSlope, ChannelRanges::kCurbLongSlope,
                  "Longitudinal Slope of Road");
  static constexpr CurbInput kPavementSlope =
      Declare::Of("PAVEMENTSLOPE", &ECurbCalcs::m_pavementSlope, ChannelRanges::kCurbPavementSlope,
                  "Cross-Slope of Pavement");
  // Its row is the switch that defines it.
  static constexpr CurbInput kGutterSlope =
      Declare::Of("GUTTERSLOPE", &ECurbCalcs::m_gutterSlope, ChannelRanges::kCurbGutterSlope,
                  "Define Cross-Slope of Gutter")
          .Reported("Cross-Slope of Gutter");
  static constexpr CurbInput kManningsN =
      Declare::Of("MANNINGS", &ECurbCalcs::m_manningsN, ChannelRanges::kCurbManningsN,
                  "Manning's Roughness")
          .Reported("Manning's n");
  static constexpr CurbInput kGutterWidth = Declare::Of(
      "GUTTERWIDTH", &ECurbCalcs::m_gutterWidth, ChannelRanges::kCurbGutterWidth, "Gutter Width");
  // The given one of flow and spread; the other is a result.
  static constexpr CurbInput kFlow =
      Declare::Of("DESIGNFLOW", &ECurbCalcs::m_flow, ChannelRanges::kCurbFlow, "Design Flow");
  static constexpr CurbInput kSpread = Declare::Of("WIDTHOFSPREAD", &ECurbCalcs::m_spreadWidth,
                                                   ChannelRanges::kCurbSpread, "Width of Spread");
  static constexpr CurbInput kGrateWidth = Declare::Of("GRATEWIDTH", &ECurbCalcs::m_grateWidth,
                                                       ChannelRanges::kGrateWidth, "Grate Width");
  static constexpr CurbInput kGrateLength = Declare::Of(
      "GRATELENGTH", &ECurbCalcs::m_grateLength, ChannelRanges::kGrateLength, "Grate Length");
  static constexpr CurbInput kInletLength =
      Declare::Of("INLETLENGTH", &ECurbCalcs::m_inletLength, ChannelRanges::kCurbInletLength,
                  "Length of Inlet");
  // A slotted drain's slot width is the same card under the slot's name.
  static constexpr CurbInput kOpening = Declare::Of(
      "OPENING", &ECurbCalcs::m_opening, ChannelRanges::kCurbOpeningHeight, "Curb opening height");
  static constexpr CurbInput kSlotWidth = Declare::Of(
      "OPENING", &ECurbCalcs::m_opening, ChannelRanges::kCurbOpeningHeight, "Slot width");
  static constexpr CurbInput kLocalDepression =
      Declare::Of("LOCALDEPRESSION", &ECurbCalcs::m_localDepression,
                  ChannelRanges::kCurbLocalDepression, "Local Depression");
  static constexpr CurbInput kPercentClogging =
      Declare::Of("PERCENTCLOGGING", &ECurbCalcs::m_percentClogging,
                  ChannelRanges::kPercentClogging, "Percent Clogging")
          .InGuide("Percent clogging (in a sag below 100)");
};

// Every input, the gutter's first, in the order the guide lists them.
inline constexpr const CurbInput* kCurbInputs[] = {
    &CurbInputs::kLongSlope,       &CurbInputs::kPavementSlope,  &CurbInputs::kGutterSlope,
    &CurbInputs::kManningsN,       &CurbInputs::kGutterWidth,    &CurbInputs::kFlow,
    &CurbInputs::kSpread,          &CurbInputs::kGrateWidth,     &CurbInputs::kGrateLength,
    &CurbInputs::kInletLength,     &CurbInputs::kOpening,        &CurbInputs::kSlotWidth,
    &CurbInputs::kLocalDepression, &CurbInputs::kPercentClogging};

}  // namespace CurbCalcs
