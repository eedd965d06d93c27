/*
 * Reduces a surveyed cross section to a bottom width and two bank slopes. ReadSectionBanks finds
 * the run of lowest points, then WaterEdge walks outward from each end of it to the water level. A
 * refusal returns before the width and slopes are set, so they stay zero.
 */
#include "calcs/channel/SectionBanks.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

namespace ChannelCalcs {

namespace {

// Elevations closer than this are one elevation (ft).
constexpr double kLevelTolerance = 1e-9;

// The station where the bank from point `from` reaches the level, walking by `step`
// (-1 left, +1 right); none when the ground falls again or ends below the level.
std::optional<double> WaterEdge(const std::vector<double>& stations,
                                const std::vector<double>& elevations, std::size_t from, int step,
                                double level) {
  std::size_t at = from;
  while (true) {
    if ((step < 0 && at == 0) || (step > 0 && at + 1 == elevations.size())) {
      return std::nullopt;
    }
    const std::size_t next = step < 0 ? at - 1 : at + 1;
    // Dips within the tolerance pass as flat. Ground beyond the water's edge is not examined,
    // because the walk ends there.
    if (elevations[next] < elevations[at] - kLevelTolerance) {
      return std::nullopt;
    }
    if (elevations[next] >= level) {
      const double rise = elevations[next] - elevations[at];
      // From elevation 2 at station 10 to 6 at station 18, level 3 gives a share of 0.25 and
      // station 12. The rise is not positive only when the depth is within the tolerance; the edge
      // is then the current point.
      const double share = rise > 0.0 ? (level - elevations[at]) / rise : 0.0;
      return stations[at] + share * (stations[next] - stations[at]);
    }
    at = next;
  }
}

}  // namespace

SectionBanks ReadSectionBanks(const EIrregularChannelData& section, double depth) {
  SectionBanks banks;
  const std::size_t count = std::min(section.stations.size(), section.elevations.size());
  // Written as a negation so that a NaN depth is refused too.
  if (count < 2 || !(depth > 0.0)) {
    banks.refusal = "the cross section carries no water depth to read its banks at.";
    return banks;
  }
  const std::vector<double> stations(section.stations.begin(),
                                     section.stations.begin() + static_cast<long>(count));
  const std::vector<double> elevations(section.elevations.begin(),
                                       section.elevations.begin() + static_cast<long>(count));
  const double lowest = *std::min_element(elevations.begin(), elevations.end());
  const auto isLow = [&](std::size_t i) { return elevations[i] <= lowest + kLevelTolerance; };
  std::size_t first = 0;
  // Ends without a bounds check, since the minimum itself counts as low.
  while (!isLow(first)) {
    ++first;
  }
  std::size_t last = first;
  while (last + 1 < count && isLow(last + 1)) {
    ++last;
  }
  for (std::size_t i = last + 1; i < count; ++i) {
    if (isLow(i)) {
      banks.refusal =
          "the cross section has more than one low point, so no single bottom between two banks.";
      return banks;
    }
  }
  const double level = lowest + depth;
  const std::optional<double> left = WaterEdge(stations, elevations, first, -1, level);
  const std::optional<double> right = WaterEdge(stations, elevations, last, +1, level);
  if (!left || !right) {
    banks.refusal =
        "a bank of the cross section falls again or ends below the water's edge, so it has "
        "no slope from the bottom to the water's edge.";
    return banks;
  }
  banks.bottomWidth = std::fabs(stations[last] - stations[first]);
  // A bottom starting at station 10 with its edge at 4 and a depth of 2 gives a slope of 3.
  banks.leftSlope = std::fabs(stations[first] - *left) / depth;
  banks.rightSlope = std::fabs(*right - stations[last]) / depth;
  return banks;
}

}  // namespace ChannelCalcs
