/*
 * Builds rating curves by solving a channel repeatedly at evenly spaced flows or depths.
 * ComputeRatingCurves sets up one curve for each chosen flag, then appends a point to every curve
 * after each solve. HasRequiredCurveInput is a separate check that ComputeRatingCurves does not
 * call, so a caller relying on it has to run it first.
 */
#include "calcs/channel/RatingCurves.h"

#include "calcs/channel/ChannelConstants.h"

namespace ChannelCalcs {
namespace {

// A NaN also counts as absent, because the comparison is then false.
bool Present(double value) {
  return value >= kMissingInput;
}

// The result of a flag at the channel's last solve; the swept flow or depth for the
// flag of the swept quantity itself.
double ResultOf(int flag, const EChannelCalcs& channel) {
  switch (flag) {
    case CURVE_FLOW:
      return channel.GetFlow();
    case CURVE_DEPTH:
      return channel.GetChannelDepth();
    case CURVE_AREA:
      return channel.GetFlowArea();
    case CURVE_WETTED_PERIMETER:
      return channel.GetWettedPerimeter();
    case CURVE_VELOCITY:
      return channel.GetVelocity();
    case CURVE_TOP_WIDTH:
      return channel.GetTopWidth();
    case CURVE_FROUDE:
      return channel.GetFroude();
    case CURVE_CRITICAL_DEPTH:
      return channel.GetCritDepth();
    case CURVE_CRITICAL_VELOCITY:
      return channel.GetCritVelocity();
    default:
      return channel.GetCritSlope();
  }
}

// Curves for the flags excluded here begin at the first increment, so they hold one point fewer:
// with 10 increments, 10 points against 11.
bool StartsAtZero(int flag) {
  return flag != CURVE_TOP_WIDTH && flag != CURVE_FROUDE && flag != CURVE_CRITICAL_SLOPE;
}

// The value of a curve at zero flow and depth: an open channel's wetted perimeter is
// its bottom width, everything else is 0.
double ValueAtZero(int flag, const EChannelCalcs& channel) {
  if (flag != CURVE_WETTED_PERIMETER) {
    return 0.0;
  }
  const int type = channel.GetChannelType();
  return type == TRAPEZOIDAL || type == RECTANGULAR ? channel.GetChannelWidth() : 0.0;
}

}  // namespace

bool HasRequiredCurveInput(const EChannelCalcs& channel) {
  const bool slopeAndN = Present(channel.GetLongSlope()) && Present(channel.GetManningsN());
  switch (channel.GetChannelType()) {
    case TRAPEZOIDAL:
      return slopeAndN && Present(channel.GetChannelWidth()) && Present(channel.GetSideSlope1()) &&
             Present(channel.GetSideSlope2());
    case RECTANGULAR:
      return slopeAndN && Present(channel.GetChannelWidth());
    case TRIANGULAR:
      return slopeAndN && Present(channel.GetSideSlope1()) && Present(channel.GetSideSlope2());
    case CIRCULAR:
      return slopeAndN && Present(channel.GetPipeDiameter());
    case CROSS_SECTION:
      // Only the slope is checked for this type, not Manning's n or a width.
      return Present(channel.GetLongSlope());
    default:
      return true;
  }
}

bool ComputeRatingCurves(const EChannelCalcs& channel, bool flowGiven,
                         std::vector<ERatingCurve>& curves) {
  // Cleared before the increments are checked, so a false return leaves the list empty.
  curves.clear();
  const int increments = channel.GetCurveIncrements();
  if (increments < 1) {
    return false;
  }
  for (int flag = 0; flag < CURVE_FLAG_COUNT; ++flag) {
    // The swept quantity gets no curve even when its flag is set; its values would just repeat the
    // swept ones.
    if (channel.GetCurveFlag(flag) && flag != (flowGiven ? CURVE_FLOW : CURVE_DEPTH)) {
      ERatingCurve curve;
      curve.flag = flag;
      if (StartsAtZero(flag)) {
        curve.swept.push_back(0.0);
        curve.values.push_back(ValueAtZero(flag, channel));
      }
      curves.push_back(curve);
    }
  }
  // The sweep overwrites the flow or depth at each step, so it runs on a copy.
  EChannelCalcs working(channel);
  working.SetSolveFor(flowGiven ? 1 : 0);
  const double full = flowGiven ? channel.GetFlow() : channel.GetChannelDepth();
  for (int i = 1; i <= increments; ++i) {
    // Multiplying before dividing keeps this in double, where i / increments would truncate to 0
    // before the last step. A full value of 10 in 4 increments gives 2.5, 5, 7.5 and 10.
    const double given = full * i / increments;
    if (flowGiven) {
      working.SetFlow(given);
    } else {
      working.SetChannelDepth(given);
    }
    working.Calculate(true);
    for (ERatingCurve& curve : curves) {
      curve.swept.push_back(given);
      curve.values.push_back(ResultOf(curve.flag, working));
    }
  }
  return true;
}

}  // namespace ChannelCalcs
