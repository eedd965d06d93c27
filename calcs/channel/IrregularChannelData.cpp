/*
 * Sizes the lists of a ground line and checks their values. Construction and later changes of
 * length both go through ResizeLists, which keeps pointCount and the three lists in step.
 */
#include "calcs/channel/IrregularChannelData.h"

#include <algorithm>

namespace ChannelCalcs {

EIrregularChannelData::EIrregularChannelData() {
  // pointCount already holds its default of 3 here, so a new section starts with three points at
  // zero.
  ResizeLists(pointCount);
}

void EIrregularChannelData::ResizeLists(int count) {
  pointCount = std::max(count, 0);
  const auto size = static_cast<std::size_t>(pointCount);
  stations.resize(size, 0.0);
  elevations.resize(size, 0.0);
  mannings.resize(size, 0.0);
}

bool EIrregularChannelData::AllManningsPositive() const {
  // With no point or one point there are no segments, and the test below is then true.
  const std::size_t segments =
      std::min(mannings.size(), static_cast<std::size_t>(std::max(pointCount - 1, 0)));
  return std::all_of(mannings.begin(), mannings.begin() + static_cast<long>(segments),
                     [](double n) { return n > 0.0; });
}

// Every trial of a depth search checks the stations: the first that goes back is found
// before any words are made.
std::string EIrregularChannelData::StationGoingBack() const {
  const std::size_t count = std::min(stations.size(), static_cast<std::size_t>(pointCount));
  const auto end = stations.begin() + static_cast<long>(count);
  // Equal stations pass, which allows a vertical wall; the negated comparison also stops at a NaN.
  const auto before = std::adjacent_find(
      stations.begin(), end, [](double first, double next) { return !(next >= first); });
  // The search returns the earlier point of the pair, hence the + 1: stations 0, 5, 3 stop at
  // index 1, and the message names point 3 as lying before point 2.
  return before == end
             ? std::string()
             : StationGoingBackAt(static_cast<std::size_t>(before - stations.begin()) + 1);
}

std::string EIrregularChannelData::StationGoingBackAt(std::size_t point) const {
  if (point == 0 || point >= stations.size() || stations[point] >= stations[point - 1]) {
    return std::string();
  }
  return "The station of point " + std::to_string(point + 1) +
         " lies before the station of point " + std::to_string(point) +
         ": the stations of a cross section must not go back.";
}

}  // namespace ChannelCalcs
