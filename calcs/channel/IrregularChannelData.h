// The ground line of a user-defined cross section: points (station, elevation), one
// Manning's n per segment and the channel's longitudinal slope. Lengths in ft, slopes
// in ft/ft; n has no unit.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace ChannelCalcs {

struct EIrregularChannelData {
  EIrregularChannelData();

  // The three lists take the new length together: new points get station, elevation
  // and n 0, surplus points are dropped from the end. A negative count counts as 0.
  void ResizeLists(int count);

  // True when every segment's n (entries 0 ... count-2) is above 0; the last entry
  // belongs to no segment and is not tested.
  bool AllManningsPositive() const;

  // A message naming the first point whose station lies before the one of the point before
  // it (a ground line that goes back); empty when the stations never go back.
  std::string StationGoingBack() const;
  // The same message for the point (counted from 0) when its station lies before the one of
  // the point before it; empty otherwise.
  std::string StationGoingBackAt(std::size_t point) const;

  int pointCount = 3;
  double slope = 0.0;              // ft/ft
  std::vector<double> stations;    // ft
  std::vector<double> elevations;  // ft
  std::vector<double> mannings;    // entry i: the segment from point i to point i+1
  bool readOnly = false;
};

// A cross section with its channel slope, as an imported tailwater channel carries it.
struct ETailwaterChannel {
  int kindCode = 4;                        // carried, never read
  std::array<double, 2> leadingValues{};   // carried, never read
  double channelSlope = 0.0;               // ft/ft
  std::array<double, 2> trailingValues{};  // carried, never read
  EIrregularChannelData section;
};

}  // namespace ChannelCalcs
