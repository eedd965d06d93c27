// Rating curves of a channel: the flow (or the depth) is swept from zero to its
// present value in equal steps and the channel is solved at each step. U.S. customary
// units throughout (ft, cfs, ft², ft/s); the windows convert for display.
#pragma once

#include <string>
#include <vector>

#include "calcs/channel/ChannelCalcs.h"

namespace ChannelCalcs {

inline constexpr const char* kMissingCurveInputMessage =
    "A required parameter has been omitted, please check the required values.";

// One curve: the swept quantity against one result, point by point.
struct ERatingCurve {
  int flag = CURVE_FLOW;       // which result (RatingCurveFlag)
  std::vector<double> swept;   // the flow (cfs) or the depth (ft) given
  std::vector<double> values;  // the result at each swept value
};

// The inputs a sweep needs for the channel's type are present (each at least 1e-13).
bool HasRequiredCurveInput(const EChannelCalcs& channel);

// Solves a copy of the channel at increments·i/increments of its flow (flow given) or
// of its depth (depth given), i = 1 ... increments, quietly, and returns one curve per
// flag set in the channel, in flag order. Curves start with a point at zero (the
// wetted perimeter at the bottom width of an open channel), except top width, Froude
// number and critical slope, which have no value at zero depth. A step that does not
// solve gives zeros. False, with no curves, for fewer than one increment.
bool ComputeRatingCurves(const EChannelCalcs& channel, bool flowGiven,
                         std::vector<ERatingCurve>& curves);

}  // namespace ChannelCalcs
