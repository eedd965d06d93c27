// An inlet in a sag intercepts the whole gutter flow: it works as a weir at low depth and
// as an orifice when submerged. The controlling depth sets the width of spread at the
// sag. Clogging shortens the weir length and shrinks the orifice area. Equations of the
// design manual's inlets in sag locations section.
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "calcs/channel/CurbCalcs.h"
#include "calcs/channel/GrateTypes.h"
#include "core/DepthSearch.h"
#include "core/MessageReporter.h"

namespace CurbCalcs {
namespace {

constexpr double kTwoThirds = 2.0 / 3.0;
// Twice the acceleration of gravity (ft/s^2), as the orifice equations of this
// calculator have always used it.
constexpr double kTwoG = 64.32;
// Orifice coefficients of grates and curb openings, and of slotted drains.
constexpr double kOrificeCoefficient = 0.67;
constexpr double kSlotOrificeCoefficient = 0.8;
// Weir coefficient of a grate's perimeter and of an undepressed curb opening, and of a
// depressed curb opening.
constexpr double kWeirCoefficient = 3.0;
constexpr double kDepressedWeirCoefficient = 2.3;
// Weir coefficient of a slotted drain without local depression.
constexpr double kSlotWeirCoefficient = 2.48;
// Curb openings shorter than this (ft) with a local depression weir over the depression too.
constexpr double kDepressedOpeningLength = 12.0;
// The combination inlets' depth searches: stop difference (ft) and cap of damped rounds.
constexpr double kDepthTolerance = 5e-5;
constexpr int kMaxDepthRounds = 100;

// Whether a curb opening of this length (ft) acts as a depressed weir (HEC-22, 4th ed.): a
// local depression and a length under 12 ft, its weir length then L + 1.8 W and its
// coefficient 2.3; otherwise a weir of length L with coefficient 3.0.
bool IsShortDepressedOpening(double length, double localDepression) {
  return localDepression > 0.0 && length > 0.0 && length < kDepressedOpeningLength;
}

double WeirDepth(double flow, double coefficient, double length) {
  // Q = Cw L d^1.5  ->  d = (Q / (Cw L))^(2/3)
  return std::pow(flow / (coefficient * length), kTwoThirds);
}

double OrificeHead(double flow, double coefficient, double area) {
  // Q = Co A sqrt(2 g d)  ->  d = (Q / (Co A))^2 / 2g
  const double ratio = flow / (coefficient * area);
  return ratio * ratio / kTwoG;
}

// Depth (ft) at which an inlet's capacity (cfs, never falling as the depth rises) passes the
// flow (cfs). From the start depth the damped update d' = (d + d Q / C(d)) / 2 runs while it
// stays strictly between the deepest depth known to pass too little and the shallowest known
// to pass enough; there it settles where the capacity equals the flow. Where it would leave
// that bracket, or oscillates without settling, the bracket is bisected instead, so a capacity
// that jumps across the flow ends at the depth of the jump. noHead ends the search at a depth
// where the capacity relation has no head at all. Nothing when no depth passes the flow.
std::optional<double> SolveDepthForFlow(const std::function<double(double)>& capacity, double flow,
                                        double start, const std::function<bool(double)>& noHead) {
  double tooLittle = 0.0;
  double enough = std::numeric_limits<double>::infinity();
  const auto record = [&](double depth, double passed) {
    if (passed >= flow) {
      enough = std::min(enough, depth);
    } else {
      tooLittle = std::max(tooLittle, depth);
    }
  };
  const double startCapacity = capacity(start);
  const double first = start * flow / startCapacity;
  if (std::fabs(first - start) <= kDepthTolerance) {
    return first;
  }
  record(start, startCapacity);
  std::optional<double> settled;
  DepthSearch::DampedUpdate(capacity, first, flow, kMaxDepthRounds,
                            [&](const DepthSearch::DampedTrial& trial) {
                              if (noHead(trial.depth)) {
                                settled = trial.depth;
                                return true;
                              }
                              record(trial.depth, trial.quantity);
                              if (!(trial.next > tooLittle && trial.next < enough)) {
                                return true;
                              }
                              if (std::fabs(trial.next - trial.depth) <= kDepthTolerance) {
                                settled = trial.next;
                                return true;
                              }
                              return false;
                            });
  if (settled) {
    return settled;
  }
  // The damped update left the bracket or did not settle: first find a depth that passes
  // the flow, then halve the bracket down to the tolerance.
  const DepthSearch::DepthFunction passes = [&capacity](double depth) {
    return std::optional<double>(capacity(depth));
  };
  const DepthSearch::Closeness closeness{2.0 * kDepthTolerance, 0.0};
  const double lowest = std::max(tooLittle, start);
  const std::optional<DepthSearch::DepthBracket> bracket =
      std::isfinite(enough) ? DepthSearch::Bisect(passes, {tooLittle, enough}, flow, closeness)
                            : DepthSearch::BracketDepth(passes, lowest, lowest, flow, closeness);
  if (!bracket)
    return std::nullopt;
  return (bracket->below + bracket->above) / 2.0;
}

}  // namespace

void ECurbCalcs::ClearSagResults() {
  m_computedGrateDepth = 0.0;
  m_sagSpreadWidth = 0.0;
  m_efficiency = 0.0;
  m_interceptedFlow = 0.0;
  m_bypassFlow = 0.0;
}

bool ECurbCalcs::ComputeInletInSag(bool quiet) {
  const double flow = m_calculatedFlow;
  m_interceptedFlow = flow;
  m_bypassFlow = 0.0;
  double eo = m_eSubO;
  if (m_defineGutterSlope && m_eSubO > 0.0 && m_gutterWidthFlowArea > 0.0) {
    eo = m_eSubO * m_grateWidthFlowArea / m_gutterWidthFlowArea;
  }
  m_inletEo = std::clamp(eo, 0.0, 1.0);
  const double openingRatio =
      m_definedOpeningRatio > 0.0 ? m_definedOpeningRatio : GrateTypes::OpeningRatio(m_grateType);
  double grateWeirLength = 0.0;
  double curbWeirLength = 0.0;
  double grateArea = 0.0;
  double curbArea = 0.0;
  if (!ComputeSagGeometry(openingRatio, grateWeirLength, curbWeirLength, grateArea, curbArea)) {
    ClearSagResults();
    return false;
  }
  if (flow <= 0.0) {
    // No water stands at the inlet.
    ClearSagResults();
    m_sagFlowType = kWeirFlow;
    return true;
  }
  bool orificeFlow = false;
  const std::optional<double> depth =
      ComputeSagDepth(grateWeirLength, curbWeirLength, grateArea, curbArea, orificeFlow);
  if (!depth) {
    ClearSagResults();
    if (!quiet) {
      ZovCalcs::ShowMessageBox("Maximum number of iterations exceeded",
                               ZovCalcs::MessageBox::kIconWarning, 0);
    }
    return false;
  }
  m_sagFlowType = orificeFlow ? kOrificeFlow : kWeirFlow;
  m_computedGrateDepth = *depth;
  m_sagSpreadWidth = ComputeSagSpread(*depth, orificeFlow);
  double standingDepth = *depth;
  if (m_inletType == kGrate || m_inletType == kEqualLengthCombo) {
    standingDepth += m_gutterSlope * m_grateWidth / 2.0;
  }
  if (standingDepth > 0.0 && m_pavementSlope > 0.0 && std::isfinite(standingDepth) &&
      std::isfinite(m_sagSpreadWidth)) {
    m_efficiency = 1.0;
    return true;
  }
  ClearSagResults();
  if (!quiet) {
    ZovCalcs::ShowMessageBox("The depth at the inlet in the sag cannot be computed.",
                             ZovCalcs::MessageBox::kIconWarning, 0);
  }
  return false;
}

bool ECurbCalcs::ComputeSagGeometry(double openingRatio, double& grateWeirLength,
                                    double& curbWeirLength, double& grateArea, double& curbArea) {
  // Weir length P (ft) and orifice area Ao (ft^2), clogged: Pe = P f, Ae = Ao f.
  const double unclogged = 1.0 - m_percentClogging / 100.0;
  const double openingDepth = (m_opening + m_localDepression) / 12.0;
  double perimeter = 0.0;
  double area = 0.0;
  switch (m_inletType) {
    case kGrate:
      // Three sides; the fourth lies against the curb.
      perimeter = 2.0 * m_grateWidth + m_grateLength;
      area = openingRatio * m_grateWidth * m_grateLength;
      grateWeirLength = perimeter;
      grateArea = area;
      break;
    case kCurbOpening:
    case kSlottedDrain:
      perimeter = m_inletLength;
      if (IsShortDepressedOpening(m_inletLength, m_localDepression)) {
        perimeter = m_inletLength + 1.8 * m_gutterWidth;
      }
      area = m_inletLength * openingDepth;
      curbWeirLength = perimeter;
      curbArea = area;
      break;
    case kSweeperCombo:
    case kEqualLengthCombo:
      grateWeirLength = 2.0 * m_grateWidth + m_grateLength;
      curbWeirLength = m_lengthBeyondGrate;
      if (IsShortDepressedOpening(m_lengthBeyondGrate, m_localDepression)) {
        curbWeirLength = m_lengthBeyondGrate + 1.8 * m_grateWidth;
      }
      perimeter = grateWeirLength + curbWeirLength;
      grateArea = openingRatio * m_grateWidth * m_grateLength;
      curbArea = openingDepth * m_inletLength;
      area = grateArea + curbArea;
      break;
    default:
      return false;
  }
  m_perimeter = perimeter;
  m_effPerimeter = perimeter * unclogged;
  m_openingArea = area;
  m_effOpeningArea = area * unclogged;
  // The parts clog alike: the combinations' depth searches take the clogged parts, whose sums
  // are Pe and Ae.
  grateWeirLength *= unclogged;
  curbWeirLength *= unclogged;
  grateArea *= unclogged;
  curbArea *= unclogged;
  return true;
}

std::optional<double> ECurbCalcs::ComputeSagDepth(double grateWeirLength, double curbWeirLength,
                                                  double grateArea, double curbArea,
                                                  bool& orificeFlow) const {
  // Weir depth dw and orifice depth do (ft) of CALCULATEDFLOW; the larger controls.
  const double flow = m_calculatedFlow;
  const double localDepressionFeet = m_localDepression / 12.0;
  double weirDepth = 0.0;
  double orificeDepth = 0.0;
  switch (m_inletType) {
    case kGrate:
      weirDepth = WeirDepth(flow, kWeirCoefficient, m_effPerimeter);
      orificeDepth = OrificeHead(flow, kOrificeCoefficient, m_effOpeningArea);
      orificeFlow = orificeDepth >= weirDepth;
      break;
    case kCurbOpening: {
      const double coefficient = IsShortDepressedOpening(m_inletLength, m_localDepression)
                                     ? kDepressedWeirCoefficient
                                     : kWeirCoefficient;
      weirDepth = WeirDepth(flow, coefficient, m_effPerimeter);
      // Orifice head measured to the centroid of the opening.
      orificeDepth = OrificeHead(flow, kOrificeCoefficient, m_effOpeningArea) +
                     (m_opening + m_localDepression) / 24.0;
      const double depthOverDepression = localDepressionFeet + weirDepth;
      if (weirDepth < m_opening / 12.0) {
        orificeFlow = depthOverDepression <= 0.0;
      } else {
        orificeFlow = orificeDepth >= depthOverDepression;
      }
      break;
    }
    case kSlottedDrain: {
      const double coefficient =
          localDepressionFeet <= 1e-6 ? kSlotWeirCoefficient : kDepressedWeirCoefficient;
      weirDepth = WeirDepth(flow, coefficient, m_effPerimeter);
      orificeDepth = OrificeHead(flow, kSlotOrificeCoefficient, m_effOpeningArea);
      orificeFlow = orificeDepth >= localDepressionFeet + weirDepth;
      break;
    }
    default: {
      const std::optional<double> comboWeir =
          ComputeComboWeirDepth(grateWeirLength, curbWeirLength);
      const std::optional<double> comboOrifice = ComputeComboOrificeDepth(grateArea, curbArea);
      if (!comboWeir || !comboOrifice) {
        return std::nullopt;
      }
      weirDepth = *comboWeir;
      orificeDepth = *comboOrifice;
      const double controlling =
          m_inletType == kSweeperCombo ? weirDepth : weirDepth + localDepressionFeet;
      orificeFlow = orificeDepth >= controlling;
      break;
    }
  }
  return orificeFlow ? orificeDepth : weirDepth;
}

std::optional<double> ECurbCalcs::ComputeComboWeirDepth(double grateWeirLength,
                                                        double curbWeirLength) const {
  // grate weir length Pg (ft), curb weir length Lc (ft), CALCULATEDFLOW Q (cfs)  ->  depth (ft)
  const double flow = m_calculatedFlow;
  if (curbWeirLength <= 0.0) {
    return WeirDepth(flow, kWeirCoefficient, m_effPerimeter);
  }
  const double gutterDrop = m_gutterWidth * m_gutterSlope;
  // The grate's crest lies below the curb by half the gutter's drop less the depression.
  const double crestOffset = (gutterDrop - m_localDepression / 12.0) / 2.0;
  // The curb opening's part beyond the grate takes the curb opening's rule.
  const double curbCoefficient = IsShortDepressedOpening(m_lengthBeyondGrate, m_localDepression)
                                     ? kDepressedWeirCoefficient
                                     : kWeirCoefficient;
  // Qw(d) = 3.0 Pg (d - B)^1.5 + Cc Lc d^1.5, heads not below 0.
  const auto weirFlow = [&](double depth) {
    return kWeirCoefficient * grateWeirLength * std::pow(std::max(depth - crestOffset, 0.0), 1.5) +
           curbCoefficient * curbWeirLength * std::pow(std::max(depth, 0.0), 1.5);
  };
  return SolveDepthForFlow(weirFlow, flow, std::fabs(gutterDrop),
                           [](double /*depth*/) { return false; });
}

std::optional<double> ECurbCalcs::ComputeComboOrificeDepth(double grateArea,
                                                           double curbArea) const {
  // grate area Agr (ft^2), curb area Ac (ft^2), CALCULATEDFLOW Q (cfs)  ->  depth (ft)
  const double flow = m_calculatedFlow;
  const double openingDepth = (m_opening + m_localDepression) / 12.0;
  const double localDepressionFeet = m_localDepression / 12.0;
  const double gutterDrop = m_gutterWidth * m_gutterSlope;
  // Heads of the grate and of the curb opening are measured from these offsets.
  double grateOffset = 0.0;
  double curbOffset = 0.0;
  if (m_inletType == kSweeperCombo) {
    grateOffset = (gutterDrop - localDepressionFeet) / 2.0;
    curbOffset = openingDepth / 2.0 - localDepressionFeet;
  } else {
    curbOffset = (openingDepth - localDepressionFeet - gutterDrop) / 2.0;
  }
  // Qo(d) = 0.67 Agr sqrt(2g Hg) + 0.67 (Ac - rc) sqrt(2g Hc). Below half its height hh the
  // curb opening is partly submerged and passes through d / 2 of its height only:
  // rc = (hh - d / 2) / hh Ac, which for an unclogged opening is (hh - d / 2) L.
  // The grate's own reduction would act only where the grate has no head, so it never counts.
  const auto orificeFlow = [&](double depth) {
    const double grateHead = std::max(depth - grateOffset, 0.0);
    const double curbHead = std::max(depth - curbOffset, 0.0);
    const double curbReduction =
        depth < openingDepth / 2.0 ? (openingDepth - depth / 2.0) / openingDepth * curbArea : 0.0;
    return kOrificeCoefficient * grateArea * std::sqrt(kTwoG * grateHead) +
           kOrificeCoefficient * (curbArea - curbReduction) * std::sqrt(kTwoG * curbHead);
  };
  // No orifice head on either part: the inlet is not submerged at that depth.
  const auto noHead = [&](double depth) { return depth <= grateOffset && depth <= curbOffset; };
  return SolveDepthForFlow(orificeFlow, flow, std::max(gutterDrop, openingDepth), noHead);
}

double ECurbCalcs::ComputeSagSpread(double depth, bool orificeFlow) const {
  // depth at the inlet (ft), flow type  ->  width of spread at the sag (ft)
  double y = depth;
  if (m_inletType == kGrate || m_inletType == kEqualLengthCombo) {
    y += 0.5 * m_grateWidth * m_gutterSlope;
  }
  const double width = InletWidth();
  const double gutterDepressionFeet = m_gutterDepression / 12.0;
  const double localDepressionFeet = m_localDepression / 12.0;
  if (orificeFlow) {
    const double aboveDepressions = y - gutterDepressionFeet - localDepressionFeet;
    if (aboveDepressions <= 0.0) {
      return y / (m_gutterSlope + m_localDepression / (12.0 * m_gutterWidth));
    }
    const double reach = aboveDepressions / m_pavementSlope;
    return reach >= width ? reach : (y - localDepressionFeet) / m_gutterSlope;
  }
  const double aboveDepression = y - gutterDepressionFeet;
  if (aboveDepression <= 0.0) {
    return y / m_gutterSlope;
  }
  const double reach = aboveDepression / m_pavementSlope;
  return reach >= width ? reach : y / m_gutterSlope;
}

}  // namespace CurbCalcs
