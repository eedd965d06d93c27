// Gutter flow and spread of the curb and gutter calculator: a triangular gutter against
// a vertical curb, with an optional gutter strip of steeper cross-slope next to the curb
// (composite gutter). Equations of the design manual's gutter flow section: Manning's
// equation for a triangular channel and the Eo ratio of a composite gutter.
#include <algorithm>
#include <cmath>

#include "calcs/channel/CurbCalcs.h"
#include "core/DepthSearch.h"
#include "core/MessageReporter.h"
#include "core/UnitConverter.h"

namespace CurbCalcs {
namespace {

// Exponents of Manning's equation for a triangular gutter.
constexpr double kFiveThirds = 5.0 / 3.0;
constexpr double kEightThirds = 8.0 / 3.0;
// Relative flow difference at which the spread's update stops, and its cap of trials (a
// first and up to 500 steps).
constexpr double kSpreadFlowTolerance = 1e-10;
constexpr int kMaxSpreadTrials = 501;
// Below this a length difference counts as zero.
constexpr double kLengthTolerance = 1e-13;

// Area of the water within a width next to the curb, where the surface meets the curb at
// a depth and the bottom falls away from it on a cross-slope: a trapezoid.
//   width (ft), depth at the curb (ft), cross-slope (ft/ft)  ->  area (ft^2)
double AreaNextToCurb(double width, double curbDepth, double crossSlope) {
  return width * (curbDepth + (curbDepth - crossSlope * width)) / 2.0;
}

}  // namespace

double ECurbCalcs::Conveyance(double crossSlope) const {
  // Q = (Ku / n) S^(5/3) SL^(1/2) T^(8/3), Ku = 0.56 in U.S. units: the factor before T^(8/3).
  return (0.56 / m_manningsN) * std::pow(crossSlope, kFiveThirds) * std::sqrt(m_longSlope);
}

double ECurbCalcs::CompositeEo(double spread, double width, double exponent) const {
  // Eo = 1 / (1 + (Sw/Sx) / ((1 + (Sw/Sx) / (T/W - 1))^(8/3) - 1)).
  const double r = m_gutterSlope / m_pavementSlope;
  return 1.0 / (1.0 + r / (std::pow(1.0 + r / (spread / width - 1.0), exponent) - 1.0));
}

double ECurbCalcs::ComputeFlowFromSpread(double spread) const {
  // spread T (ft)  ->  flow Q (cfs)
  const double w = m_gutterWidth;
  if (spread <= w) {
    // The water stands on the gutter's own cross-slope only.
    return Conveyance(m_gutterSlope) * std::pow(spread, kEightThirds);
  }
  // Composite gutter: Qs over the pavement beyond the gutter, Q = Qs / (1 - Eo).
  const double eo = CompositeEo(spread, w, kEightThirds);
  const double sideFlow = Conveyance(m_pavementSlope) * std::pow(spread - w, kEightThirds);
  return sideFlow / (1.0 - eo);
}

double ECurbCalcs::ComputeFlowAreaAtSpread(double spread) const {
  // spread T (ft)  ->  area A (ft^2)
  if (spread <= m_gutterWidth) {
    // A triangle on the gutter's cross-slope: A = Sw T^2 / 2.
    return m_gutterSlope * spread * spread / 2.0;
  }
  // The pavement triangle plus the gutter depression: A = Sx T^2 / 2 + (a/12) W / 2.
  return m_pavementSlope * spread * spread / 2.0 +
         (m_gutterDepression / 12.0) * m_gutterWidth / 2.0;
}

std::optional<double> ECurbCalcs::ComputeSpreadFromFlow(double flow) const {
  // flow Q (cfs)  ->  spread T (ft); no spread for a flow of 0 or less.
  if (flow <= 0.0 || std::fabs(flow * 1e-10) >= std::fabs(flow)) {
    return 0.0;
  }
  const double w = m_gutterWidth;
  const double fullGutterFlow = Conveyance(m_gutterSlope) * std::pow(w, kEightThirds);
  double spread = 0.0;
  if (flow <= fullGutterFlow) {
    if (std::fabs(fullGutterFlow - flow) < kSpreadFlowTolerance * flow) {
      return w;
    }
    spread = w;
  } else {
    spread = w + 1.0;
    if (ComputeFlowFromSpread(spread) == 0.0) {
      return 1.0;
    }
  }
  // The damped update T' = (T + Q T / Q(T)) / 2: Q grows with T^(8/3), so it closes in
  // from either side.
  const std::optional<DepthSearch::DampedTrial> settled = DepthSearch::DampedUpdate(
      [this](double trial) { return ComputeFlowFromSpread(trial); }, spread, flow, kMaxSpreadTrials,
      [flow](const DepthSearch::DampedTrial& trial) {
        return std::fabs(trial.quantity - flow) < kSpreadFlowTolerance * flow;
      });
  if (!settled) {
    return std::nullopt;
  }
  return settled->next;
}

double ECurbCalcs::ComputeGutterEo(bool quiet) const {
  return FlowRatioOverWidth(m_gutterWidth, quiet);
}

double ECurbCalcs::ComputeInletEo(bool quiet) const {
  return FlowRatioOverWidth(InletWidth(), quiet);
}

double ECurbCalcs::FlowRatioOverWidth(double width, bool quiet) const {
  // width w (ft), stored spread T (ft)  ->  ratio of the flow over w to the whole flow (-)
  const double spread = m_spreadWidth;
  if (width - spread > kLengthTolerance || std::fabs(width - spread) <= kLengthTolerance) {
    return 1.0;
  }
  if (std::fabs(m_pavementSlope - m_gutterSlope) <= kLengthTolerance || spread <= m_gutterWidth) {
    // One cross-slope under the whole flow (a uniform gutter, or a spread within the
    // gutter width): Eo = 1 - (1 - W/T)^2.67.
    return 1.0 - std::pow(1.0 - width / spread, kEoExponent);
  }
  if (!quiet && std::fabs(m_pavementSlope) <= kLengthTolerance) {
    ZovCalcs::ShowMessageBox("Please enter a non-zero value for pavement slope.",
                             ZovCalcs::MessageBox::kIconWarning, 0);
  }
  return CompositeEo(spread, width, kEoExponent);
}

bool ECurbCalcs::ComputeGutterFlow(bool quiet) {
  if (!CheckGutterInput(quiet)) {
    return false;
  }
  if (!m_defineGutterSlope) {
    m_gutterSlope = m_pavementSlope;
  }
  // Gutter depression a = (Sw - Sx) W, in inches.
  m_gutterDepression = (m_gutterSlope - m_pavementSlope) * m_gutterWidth * 12.0;
  if (m_unknown == kSpreadFromFlow) {
    const std::optional<double> spread = ComputeSpreadFromFlow(m_flow);
    if (!spread) {
      m_spreadWidth = 0.0;
      ClearResults();
      if (!quiet) {
        ZovCalcs::ShowMessageBox("Maximum number of iterations exceeded",
                                 ZovCalcs::MessageBox::kIconWarning, 0);
      }
      return false;
    }
    m_spreadWidth = *spread;
  } else if (m_unknown == kFlowFromSpread) {
    if (std::fabs(m_spreadWidth * 1e-13) >= std::fabs(m_spreadWidth)) {
      // No spread entered: the flow of the last computation stays.
      return RequireFiniteResults(quiet);
    }
    if (m_spreadWidth < 0.0) {
      if (!quiet) {
        ZovCalcs::ShowMessageBox("The Width of Spread must be at least zero",
                                 ZovCalcs::MessageBox::kIconWarning, 0);
      }
      return false;
    }
    m_flow = ComputeFlowFromSpread(m_spreadWidth);
  }
  const double spread = m_spreadWidth;
  const double w = m_gutterWidth;
  const double sx = m_pavementSlope;
  m_flowArea = ComputeFlowAreaAtSpread(spread);
  if (spread <= w) {
    // The whole flow is one triangle on the gutter's cross-slope, all of it over the
    // gutter width; over the grate width lies the part within Wg of the curb.
    const double curbDepth = m_gutterSlope * spread;
    m_gutterWidthFlowArea = m_flowArea;
    m_grateWidthFlowArea = m_grateWidth >= spread
                               ? m_flowArea
                               : AreaNextToCurb(m_grateWidth, curbDepth, m_gutterSlope);
    // Depth at the curb: Sw T.
    m_curbDepth = UnitConverter::ConvertUnits("ft", "in", curbDepth);
  } else {
    // Flow area over the gutter width: the depression wedge, the pavement triangle over W
    // and the rectangle of water standing above it.
    m_gutterWidthFlowArea = (m_gutterDepression / 12.0) * w / 2.0 + sx * w * w / 2.0 +
                            w * std::max(sx * spread - sx * w, 0.0);
    // Flow area over the grate width: down the gutter slope from the curb depth dc.
    const double curbDepth = m_gutterDepression / 12.0 + sx * spread;
    m_grateWidthFlowArea = AreaNextToCurb(m_grateWidth, curbDepth, m_gutterSlope);
    // Depth at the curb: Sx T + a.
    m_curbDepth = UnitConverter::ConvertUnits("ft", "in", sx * spread) + m_gutterDepression;
  }
  m_eSubO = ComputeGutterEo(quiet);
  return RequireFiniteResults(quiet);
}

}  // namespace CurbCalcs
