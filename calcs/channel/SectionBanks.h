// The trapezoid a cross section forms under a water depth: its low point (or the flat
// run of points at the lowest elevation) is the bottom, and the chord from each end of
// the bottom to the water's edge on that side is a bank. A grate in the ditch's bottom
// takes its side-flow cross slope from these banks.
#pragma once

#include <string>

#include "calcs/channel/IrregularChannelData.h"

namespace ChannelCalcs {

struct SectionBanks {
  double bottomWidth = 0.0;  // ft
  double leftSlope = 0.0;    // horizontal per vertical, from the bottom to the left edge
  double rightSlope = 0.0;   // the same on the right
  // Why the section has no such reading (empty when it has one), in words that a caller
  // puts after the name of the section's channel.
  std::string refusal;
};

// The banks of the section's points (stations rising from left to right) at the depth
// above its lowest point (ft). A section has no reading at a depth of 0 or less, with
// low points apart from each other, with a bank that falls again below the water's edge
// (the water would spread beyond it) or with an end below the water.
SectionBanks ReadSectionBanks(const EIrregularChannelData& section, double depth);

}  // namespace ChannelCalcs
