// Hydraulics of the standard channel shapes: input checks, the root finder, normal
// depth or flow by Manning's equation, critical flow, Froude number, shear stresses
// and the lining's stability factor.
#include <algorithm>
#include <cmath>
#include <optional>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/ChannelConstants.h"
#include "calcs/channel/ChannelRanges.h"
#include "core/CardTable.h"
#include "core/DepthSearch.h"
#include "core/MessageReporter.h"

namespace ChannelCalcs {
namespace {

using ZovCalcs::MessageBox::kIconWarning;
using ZovCalcs::MessageBox::kOk;

// Root-finder bounds and tolerances: depth in ft, the circle's central angle in rad.
constexpr double kLowestDepth = 0.005;
constexpr double kHighestDepth = 500000.0;
constexpr double kDepthTolerance = 0.0005;
constexpr double kLowestAngle = 0.005;
constexpr double kAngleTolerance = 0.0001;
constexpr int kRootIterations = 100;
// Depth ratio y/D at which a circular pipe carries its largest flow.
constexpr double kMaxFlowDepthRatio = 0.9382;
// The first step (ft) of the critical-depth search up from a dry channel; it doubles.
constexpr double kFirstCriticalStep = 0.001;

const char* const kNoDepthMessage = "No depth of this channel carries the flow entered.";

const char* const kPipeFlowMessage =
    "This channel will not handle that flow.  Either increase the pipe diameter or decrease the "
    "flow";
const char* const kBoxFlowMessage =
    "This channel will not handle that flow.  Either increase the box's rise or decrease the flow";
const char* const kBoxDepthMessage =
    "The specified depth is greater than the box's rise. Either increase the box's rise or "
    "decrease the depth";

double ManningFlow(double n, double area, double hydRadius, double slope) {
  // Q = (k/n)·A·R^(2/3)·√S (Manning's equation, U.S. customary)
  return kManningFactor / n * area * std::pow(hydRadius, 2.0 / 3.0) * std::sqrt(slope);
}

// Conveyance of the side slopes: √(1 + Z1²) + √(1 + Z2²).
double SideLengthFactor(double z1, double z2) {
  return std::sqrt(1.0 + z1 * z1) + std::sqrt(1.0 + z2 * z2);
}

struct CircleSection {
  double depth;      // ft
  double area;       // ft²
  double perimeter;  // ft
  double topWidth;   // ft
};

// A circular pipe flowing partly full.
//   diameter D (ft), central angle θ of the water surface (rad)  ->  section
CircleSection CircleAtAngle(double diameter, double theta) {
  CircleSection section;
  section.depth = diameter / 2.0 * (1.0 - std::cos(theta / 2.0));
  section.area = diameter * diameter / 8.0 * (theta - std::sin(theta));
  section.perimeter = theta * diameter / 2.0;
  section.topWidth = 2.0 * std::sqrt(std::max(section.depth * (diameter - section.depth), 0.0));
  return section;
}

// Trapezoid: flow and dQ/dy at depth y (ft).
void TrapezoidalFlow(double y, double& q, double& dq, const EChannelCalcs& channel) {
  const double b = channel.GetChannelWidth();
  const double z1 = channel.GetSideSlope1();
  const double z2 = channel.GetSideSlope2();
  const double factor = kManningFactor / channel.GetManningsN() * std::sqrt(channel.GetLongSlope());
  const double area = b * y + (z1 + z2) / 2.0 * y * y;
  const double sides = SideLengthFactor(z1, z2);
  const double perimeter = b + y * sides;
  const double topWidth = b + (z1 + z2) * y;
  const double r = area / perimeter;
  // One R^(2/3) for the flow and its slope: the root finders call this in their loops.
  const double r23 = std::pow(r, 2.0 / 3.0);
  q = factor * area * r23;
  // dQ/dy = (k/n)·√S·[T·R^(2/3) + (2/3)·A·R^(−1/3)·(T/P − A·P′/P²)]
  dq = factor *
       (topWidth * r23 + 2.0 / 3.0 * area * std::pow(r, -1.0 / 3.0) *
                             (topWidth / perimeter - area * sides / (perimeter * perimeter)));
}

// Rectangle: flow and dQ/dy at depth y (ft).
void RectangularFlow(double y, double& q, double& dq, const EChannelCalcs& channel) {
  const double b = channel.GetChannelWidth();
  const double factor = kManningFactor / channel.GetManningsN() * std::sqrt(channel.GetLongSlope());
  const double perimeter = b + 2.0 * y;
  const double r = b * y / perimeter;
  const double r23 = std::pow(r, 2.0 / 3.0);
  q = factor * b * y * r23;
  // dQ/dy = (k/n)·√S·[B·R^(2/3) + (2/3)·y·B·R^(−1/3)·(B/P − 2·y·B/P²)]
  dq = factor * (b * r23 + 2.0 / 3.0 * y * b * std::pow(r, -1.0 / 3.0) *
                               (b / perimeter - 2.0 * y * b / (perimeter * perimeter)));
}

// Circle: flow and dQ/dθ at the central angle θ (rad) of the water surface.
void CircularFlow(double theta, double& q, double& dq, const EChannelCalcs& channel) {
  const double d = channel.GetPipeDiameter();
  const double factor = kManningFactor / channel.GetManningsN() * std::sqrt(channel.GetLongSlope());
  const double sinTheta = std::sin(theta);
  const double cosTheta = std::cos(theta);
  const double area = d * d / 8.0 * (theta - sinTheta);
  const double r = d / 4.0 * (1.0 - sinTheta / theta);
  const double r23 = std::pow(r, 2.0 / 3.0);
  q = factor * area * r23;
  // dQ/dθ = (k/n)·√S·[D²/8·(1 − cos θ)·R^(2/3) + (2/3)·A·R^(−1/3)·D/4·(sin θ − θ·cos θ)/θ²]
  dq = factor * (d * d / 8.0 * (1.0 - cosTheta) * r23 +
                 2.0 / 3.0 * area * std::pow(r, -1.0 / 3.0) * d / 4.0 *
                     (sinTheta - theta * cosTheta) / (theta * theta));
}

// The depth (ft) at which the critical flow Qc = √(g·A³/T) reaches the flow: bracketed up
// from a dry channel and bisected to a relative 1e-12, so that neither the normal depth nor
// n moves it. None when no depth the channel holds reaches it.
std::optional<double> CriticalDepth(const DepthSearch::DepthFunction& criticalFlowAt, double flow) {
  const std::optional<DepthSearch::DepthBracket> found =
      DepthSearch::BracketDepth(criticalFlowAt, 0.0, kFirstCriticalStep, flow);
  return found ? std::optional<double>(found->above) : std::nullopt;
}

}  // namespace

bool Warn(const char* text, bool quiet) {
  if (!quiet) {
    ZovCalcs::ShowMessageBox(text, kOk | kIconWarning);
  }
  return false;
}

bool EChannelCalcs::CheckInputs(bool quiet) const {
  if (const std::string outOfList = Cards().ChoiceOutOfList(*this); !outOfList.empty()) {
    return Warn(outOfList.c_str(), quiet);
  }
  if (m_solveFor == 1) {
    if (m_flow < kMissingInput) {
      return Warn("Please enter a flow or change the calculation type.", quiet);
    }
  } else if (m_depth < kMissingInput) {
    return Warn("Please enter a depth or change the calculation type", quiet);
  }
  if (m_longSlope < kMissingInput) {
    return Warn("Please enter a nonzero slope", quiet);
  }
  using namespace ChannelRanges;
  const bool flowGiven = m_solveFor == 1;
  return ValueRanges::CheckRanges(
             {{flowGiven ? kChannelFlow : kChannelDepth, flowGiven ? m_flow : m_depth},
              {kChannelSlope, m_longSlope}},
             quiet) &&
         CheckRoughness(quiet) && CheckShape(quiet);
}

// Manning's equation divides by the channel's n unless an unlined cross section, whose
// segments carry their own n, is solved. A solver's trial n is not an entered value.
bool EChannelCalcs::CheckRoughness(bool quiet) const {
  if (m_mannings >= kSmallestRoughness) {
    return m_trialN ||
           ValueRanges::CheckRanges({{ChannelRanges::kChannelManningsN, m_mannings}}, quiet);
  }
  if (m_channelType == CROSS_SECTION && m_useLining == 0) {
    return true;
  }
  return Warn(kRoughnessMessage, quiet);
}

bool EChannelCalcs::CheckShape(bool quiet) const {
  const char* const widthMessage = "Please Enter a Channel Width.";
  const char* const side1Message = "Please Enter a Channel Side Slope 1.";
  const char* const side2Message = "Please Enter a Channel Side Slope 2.";
  switch (m_channelType) {
    case TRAPEZOIDAL:
      if (m_width < kMissingInput) {
        return Warn(widthMessage, quiet);
      }
      [[fallthrough]];
    case TRIANGULAR:
      if (m_sideSlope1 < kMissingInput) {
        return Warn(side1Message, quiet);
      }
      if (m_sideSlope2 < kMissingInput) {
        return Warn(side2Message, quiet);
      }
      return ValueRanges::CheckRanges({{ChannelRanges::kChannelWidth, m_width},
                                       {ChannelRanges::kSideSlope, m_sideSlope1},
                                       {ChannelRanges::kSideSlope, m_sideSlope2}},
                                      quiet);
    case RECTANGULAR:
      return (m_width >= kMissingInput || Warn(widthMessage, quiet)) &&
             ValueRanges::CheckRanges({{ChannelRanges::kChannelWidth, m_width}}, quiet);
    case CIRCULAR:
      return (m_pipeDiameter >= kMissingInput || Warn("Please Enter a Pipe Diameter.", quiet)) &&
             ValueRanges::CheckRanges({{ChannelRanges::kPipeDiameter, m_pipeDiameter}}, quiet);
    case CROSS_SECTION: {
      const EIrregularChannelData& section = m_tailwater.section;
      if (section.stations.size() < 3 || section.elevations.size() < 3 ||
          section.mannings.size() < 2) {
        return false;
      }
      const auto allEqual = [](const std::vector<double>& values) {
        return std::all_of(values.begin(), values.end(),
                           [&](double value) { return value == values.front(); });
      };
      if (allEqual(section.stations) || allEqual(section.elevations)) {
        return false;
      }
      if (const std::string back = section.StationGoingBack(); !back.empty()) {
        return Warn(back.c_str(), quiet);
      }
      return std::all_of(section.mannings.begin(), section.mannings.end() - 1,
                         [](double n) { return n > 0.0; });
    }
    case ELLIPTICAL:
    case BOX:
      // A negative size is no missing one: its range names it.
      if (m_span >= 0.0 && m_span < kMissingInput) {
        return Warn("Please Enter a Span.", quiet);
      }
      if (m_rise >= 0.0 && m_rise < kMissingInput) {
        return Warn("Please Enter a Rise.", quiet);
      }
      return ValueRanges::CheckRanges(
          {{ChannelRanges::kSpan, m_span}, {ChannelRanges::kRise, m_rise}}, quiet);
    default:
      return true;
  }
}

const char* EChannelCalcs::MissingInputText() const {
  if (m_longSlope <= 0.0) {
    return "Enter a longitudinal slope greater than zero.";
  }
  if (GetSolveFor() == 1 && GetFlow() <= 0.0) {
    return "Enter a flow greater than zero.";
  }
  if (GetSolveFor() == 0 && m_depth <= 0.0) {
    return "Enter a depth greater than zero.";
  }
  if (m_mannings <= 0.0 && m_useLining == 0) {
    return "Enter a Manning's roughness greater than zero.";
  }
  return "Enter the dimensions of the channel.";
}

std::string EChannelCalcs::FailureText(bool inputAccepted) const {
  if (!IsInputComplete()) {
    return MissingInputText();
  }
  if (!inputAccepted) {
    return "The channel's input was refused.";
  }
  return GetSolveFor() == 1 ? kNoDepthMessage : "No flow of this channel fits the depth entered.";
}

bool EChannelCalcs::IsInputComplete() const {
  const bool positiveN = m_mannings > 0.0;
  const bool liningGivesN = m_useLining != 0 && (IsVegetativeClass(m_lining) || m_override == 0);
  bool shapeComplete = true;
  switch (m_channelType) {
    case TRAPEZOIDAL:
      shapeComplete = m_width > 0.0 || m_sideSlope1 > 0.0 || m_sideSlope2 > 0.0;
      break;
    case RECTANGULAR:
      shapeComplete = m_width > 0.0;
      break;
    case TRIANGULAR:
      shapeComplete = m_sideSlope1 > 0.0 || m_sideSlope2 > 0.0;
      break;
    case CIRCULAR:
      shapeComplete = m_pipeDiameter > 0.0;
      break;
    case ELLIPTICAL:
    case BOX:
      shapeComplete = positiveN && m_rise > 0.0 && m_span > 0.0;
      break;
    default:
      break;
  }
  if (m_channelType >= TRAPEZOIDAL && m_channelType <= CIRCULAR && !positiveN && !liningGivesN) {
    shapeComplete = false;
  }
  if (!shapeComplete || m_longSlope <= 0.0) {
    return false;
  }
  if (m_solveFor == 0) {
    return m_depth > 0.0;
  }
  return m_solveFor != 1 || m_flow > 0.0;
}

// A flow thinner than the one at x1 lies between 0 and x1: the flow falls to 0 with the
// depth, so halving x1 brackets it, however thin, and bisection closes on it.
bool EChannelCalcs::NewtonRaphson(RootFunction function, double x1, double x2, double xacc,
                                  double target, double& root, bool quiet) const {
  const auto at = [function, this](double x, double& f, double& df) { function(x, f, df, *this); };
  double atLowest = 0.0;
  double slope = 0.0;
  at(x1, atLowest, slope);
  if (atLowest > target) {
    const DepthSearch::DepthFunction flowAt = [&at](double x) {
      double f = 0.0;
      double df = 0.0;
      at(x, f, df);
      return std::optional<double>(f);
    };
    const std::optional<DepthSearch::DepthBracket> thin =
        DepthSearch::BracketDepthBelow(flowAt, x1, target);
    if (!thin) {
      return Warn(kNoDepthMessage, quiet);
    }
    root = thin->above;
    return true;
  }
  switch (DepthSearch::SafeguardedNewton(at, x1, x2, xacc, target, kRootIterations, root)) {
    case DepthSearch::NewtonOutcome::kRoot:
      return true;
    case DepthSearch::NewtonOutcome::kNotBracketed:
      return Warn(kNoDepthMessage, quiet);
    case DepthSearch::NewtonOutcome::kNoConvergence:
      break;
  }
  return Warn(kMaxIterationsMessage, quiet);
}

bool EChannelCalcs::SolveSection(bool quiet) {
  m_shallowerDepths.clear();
  m_otherCriticalMinima.clear();
  m_criticalEnergy = 0.0;
  m_cappedDepths.clear();
  if (!CheckInputs(quiet)) {
    return false;
  }
  if (m_channelType == BOX) {
    m_width = m_span;
  }
  if (m_channelType == CROSS_SECTION || m_channelType == ELLIPTICAL) {
    return SolveIrregular(quiet);
  }
  switch (m_channelType) {
    case TRAPEZOIDAL:
      return SolveTrapezoid(quiet);
    case RECTANGULAR:
      return SolveRectangle(quiet);
    case TRIANGULAR:
      return SolveTriangle();
    case CIRCULAR:
      return SolveCircle(quiet);
    case BOX:
      return SolveBox(quiet);
    default:
      return true;
  }
}

void EChannelCalcs::StoreFlowResults(double area, double perimeter, double topWidth) {
  m_areaOfFlow = area;
  m_wettedPerimeter = perimeter;
  m_hydRadius = area / perimeter;
  m_topWidth = topWidth;
  m_aveVelocity = m_flow / area;
  // Fr = V/√(g·A/T); a full pipe has no free surface and Fr = 0.
  m_froude = topWidth > 0.0 ? m_aveVelocity / std::sqrt(kGravity * area / topWidth) : 0.0;
}

void EChannelCalcs::StoreShearResults() {
  m_calcMaxShearStress = kUnitWeightOfWater * m_depth * m_longSlope;      // τmax = γ·y·S
  m_calcAvgShearStress = kUnitWeightOfWater * m_hydRadius * m_longSlope;  // τavg = γ·R·S
  m_stabilityFactor = m_permShearStress / m_calcMaxShearStress;
}

void EChannelCalcs::StoreCriticalResults(double depth, double topWidth, double area,
                                         double perimeter) {
  m_criticalDepth = depth;
  m_criticalTopWidth = topWidth;
  m_criticalVelocity = m_flow / area;  // Vc = Q/Ac
  // Sc = (n·Q/(k·Ac·Rc^(2/3)))², Manning's equation at the critical depth
  const double conveyance = kManningFactor * area * std::pow(area / perimeter, 2.0 / 3.0);
  m_criticalSlope = std::pow(m_mannings * m_flow / conveyance, 2.0);
}

//   WIDTH B (ft), SIDESLOPE1/2 Z (H:1V), MANNINGS n, LONGSLOPE S (ft/ft), FLOW Q (cfs) or
//   DEPTH y (ft)  ->  the other of Q and y, geometry, critical flow, shear
bool EChannelCalcs::SolveTrapezoid(bool quiet) {
  if (m_solveFor == 1) {
    if (!NewtonRaphson(TrapezoidalFlow, kLowestDepth, kHighestDepth, kDepthTolerance, m_flow,
                       m_depth, quiet)) {
      return false;
    }
  } else {
    double derivative = 0.0;
    TrapezoidalFlow(m_depth, m_flow, derivative, *this);
  }
  const double y = m_depth;
  StoreFlowResults(m_width * y + (m_sideSlope1 + m_sideSlope2) / 2.0 * y * y,
                   m_width + y * SideLengthFactor(m_sideSlope1, m_sideSlope2),
                   m_width + (m_sideSlope1 + m_sideSlope2) * y);
  if (!ComputeTrapezoidCriticalFlow(quiet)) {
    return false;
  }
  StoreShearResults();
  return true;
}

//   WIDTH B (ft), MANNINGS n, LONGSLOPE S, FLOW Q (cfs) or DEPTH y (ft)  ->  as the trapezoid;
// a box fails when the depth exceeds its RISE (ft).
bool EChannelCalcs::SolveRectangle(bool quiet) {
  if (m_solveFor == 1) {
    if (!NewtonRaphson(RectangularFlow, kLowestDepth, kHighestDepth, kDepthTolerance, m_flow,
                       m_depth, quiet)) {
      return false;
    }
  } else {
    double derivative = 0.0;
    RectangularFlow(m_depth, m_flow, derivative, *this);
  }
  if (m_channelType == BOX && m_depth > m_rise) {
    return Warn(kBoxFlowMessage, quiet);
  }
  StoreFlowResults(m_width * m_depth, m_width + 2.0 * m_depth, m_width);
  ComputeRectangleCriticalFlow();
  if (IsBoxFullBeforeCritical()) {
    // Below its rise the box carries this flow only faster than critical: no depth in it is
    // critical.
    m_criticalDepth = m_criticalTopWidth = m_criticalVelocity = m_criticalSlope = 0.0;
    Warn(kBoxFullBeforeCriticalMessage, quiet);
  }
  StoreShearResults();
  return true;
}

bool EChannelCalcs::IsBoxFullBeforeCritical() const {
  if (m_channelType != BOX || !(m_span > 0.0)) {
    return false;
  }
  const double q = m_flow / m_span;
  return std::cbrt(q * q / kGravity) > m_rise;  // yc = (q²/g)^(1/3) above the rise
}

// A rectangle of width SPAN whose depth may not exceed RISE (ft).
bool EChannelCalcs::SolveBox(bool quiet) {
  if (m_solveFor == 0 && m_depth > m_rise) {
    return Warn(kBoxDepthMessage, quiet);
  }
  return SolveRectangle(quiet);
}

// Closed form with Z = Z1 + Z2 and K = √(1 + Z1²) + √(1 + Z2²).
//   SIDESLOPE1/2 (H:1V), MANNINGS n, LONGSLOPE S, FLOW Q (cfs) or DEPTH y (ft)
bool EChannelCalcs::SolveTriangle() {
  const double z = m_sideSlope1 + m_sideSlope2;
  const double k = SideLengthFactor(m_sideSlope1, m_sideSlope2);
  if (m_solveFor == 1) {
    // y = (2·Q·n/(k·Z·√S))^0.375 · (Z/(2K))^(−0.25), Manning's equation solved for y
    m_depth =
        std::pow(2.0 * m_flow * m_mannings / (kManningFactor * z * std::sqrt(m_longSlope)), 0.375) *
        std::pow(z / (2.0 * k), -0.25);
  }
  const double area = z * m_depth * m_depth / 2.0;
  const double perimeter = k * m_depth;
  if (m_solveFor == 0) {
    m_flow = ManningFlow(m_mannings, area, area / perimeter, m_longSlope);
  }
  StoreFlowResults(area, perimeter, z * m_depth);
  ComputeTriangleCriticalFlow();
  StoreShearResults();
  return true;
}

// Solved in the central angle θ of the water surface.
//   PIPEDIAMETER D (ft), MANNINGS n, LONGSLOPE S, FLOW Q (cfs) or DEPTH y (ft)
bool EChannelCalcs::SolveCircle(bool quiet) {
  const double d = m_pipeDiameter;
  double theta = 0.0;
  if (m_solveFor == 1) {
    const double thetaMax = 2.0 * std::acos(1.0 - 2.0 * kMaxFlowDepthRatio);
    const CircleSection full = CircleAtAngle(d, thetaMax);
    // Qmax = (k/n)·A^(5/3)·P^(−2/3)·√S at y/D = 0.9382
    const double maxFlow =
        ManningFlow(m_mannings, full.area, full.area / full.perimeter, m_longSlope);
    if (m_flow > maxFlow) {
      return Warn(kPipeFlowMessage, quiet);
    }
    if (!NewtonRaphson(CircularFlow, kLowestAngle, thetaMax, kAngleTolerance, m_flow, theta,
                       quiet)) {
      return false;
    }
  } else {
    if (m_depth > d) {
      return Warn(
          "This channel will not handle that depth.  Either increase the pipe diameter or "
          "decrease the flow depth.",
          quiet);
    }
    theta = 2.0 * std::acos(1.0 - 2.0 * m_depth / d);  // y = D/2·(1 − cos(θ/2))
  }
  const CircleSection section = CircleAtAngle(d, theta);
  if (m_solveFor == 1) {
    m_depth = section.depth;
  } else {
    m_flow = ManningFlow(m_mannings, section.area, section.area / section.perimeter, m_longSlope);
  }
  StoreFlowResults(section.area, section.perimeter, section.topWidth);
  if (!ComputeCircleCriticalFlow(quiet)) {
    return false;
  }
  StoreShearResults();
  return true;
}

// Critical flow Q²·T = g·A³.
//   WIDTH B (ft), SIDESLOPE1/2 Z, FLOW Q (cfs)  ->  critical results
bool EChannelCalcs::ComputeTrapezoidCriticalFlow(bool quiet) {
  if (m_trialDepth) {
    return true;  // a depth solver's trial reads no critical value
  }
  const double z = m_sideSlope1 + m_sideSlope2;
  const auto criticalFlow = [&](double y) {
    const double area = m_width * y + z / 2.0 * y * y;
    // Qc = √(g·A³/T)
    return std::optional<double>(std::sqrt(kGravity * area * area * area / (m_width + z * y)));
  };
  const std::optional<double> found = CriticalDepth(criticalFlow, m_flow);
  if (!found) {
    return Warn(kMaxIterationsMessage, quiet);
  }
  const double yc = *found;
  StoreCriticalResults(yc, m_width + z * yc, m_width * yc + z / 2.0 * yc * yc,
                       m_width + yc * SideLengthFactor(m_sideSlope1, m_sideSlope2));
  return true;
}

//   WIDTH B (ft), FLOW Q (cfs)  ->  critical results
void EChannelCalcs::ComputeRectangleCriticalFlow() {
  const double q = m_flow / m_width;
  const double yc = std::cbrt(q * q / kGravity);  // yc = (q²/g)^(1/3)
  StoreCriticalResults(yc, m_width, m_width * yc, m_width + 2.0 * yc);
  m_criticalVelocity = std::sqrt(kGravity * yc);  // Vc = √(g·yc)
}

//   SIDESLOPE1/2 Z, FLOW Q (cfs)  ->  critical results
void EChannelCalcs::ComputeTriangleCriticalFlow() {
  const double z = m_sideSlope1 + m_sideSlope2;
  const double yc =
      std::pow(8.0 * m_flow * m_flow / (kGravity * z * z), 0.2);  // yc = (8Q²/(gZ²))^(1/5)
  const double area = z * yc * yc / 2.0;
  // Tc = g·Ac³/Q², from Q²·T = g·A³
  StoreCriticalResults(yc, kGravity * area * area * area / (m_flow * m_flow), area,
                       SideLengthFactor(m_sideSlope1, m_sideSlope2) * yc);
}

// Qc = D^2.5·√(g·((θ − sin θ)/8)³ / sin(θ/2)), which grows without bound as the pipe fills.
//   PIPEDIAMETER D (ft), FLOW Q (cfs)  ->  critical results
bool EChannelCalcs::ComputeCircleCriticalFlow(bool quiet) {
  if (m_trialDepth) {
    return true;  // a depth solver's trial reads no critical value
  }
  const double d = m_pipeDiameter;
  const double radius = d / 2.0;
  const auto angleAt = [radius](double y) {
    return 2.0 * std::acos(std::clamp((radius - y) / radius, -1.0, 1.0));
  };
  const auto criticalFlow = [d, &angleAt](double y) -> std::optional<double> {
    if (y >= d) {
      return std::nullopt;  // no free surface in a full pipe
    }
    const double theta = angleAt(y);
    const double shape = (theta - std::sin(theta)) / 8.0;
    return std::pow(d, 2.5) * std::sqrt(kGravity * shape * shape * shape / std::sin(theta / 2.0));
  };
  const std::optional<double> found = CriticalDepth(criticalFlow, m_flow);
  if (!found) {
    return Warn(kMaxIterationsMessage, quiet);
  }
  const double yc = *found;
  const CircleSection section = CircleAtAngle(d, angleAt(yc));
  StoreCriticalResults(yc, 2.0 * std::sqrt(yc * (d - yc)), section.area, section.perimeter);
  return true;
}

}  // namespace ChannelCalcs
