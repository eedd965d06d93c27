// The whole curb and gutter computation and the interception of an inlet on grade:
// grates from their frontal and side flow, curb openings and slotted drains from the
// length needed for full interception, and the sweeper combination, whose curb opening
// upstream of the grate takes its share first. Equations of the design manual's inlets on
// grade section.
#include <algorithm>
#include <cmath>

#include "calcs/channel/CurbCalcs.h"
#include "calcs/channel/GrateTypes.h"
#include "core/MessageReporter.h"

namespace CurbCalcs {
namespace {

// Below this a width difference counts as zero for the grate behind a sweeper's opening.
constexpr double kWidthTolerance = 1e-10;

double Fraction(double value) {
  return std::clamp(value, 0.0, 1.0);
}

}  // namespace

bool ECurbCalcs::Calculate(bool quiet) {
  // A failed computation leaves nothing of an earlier one behind.
  if (ComputeGutterAndInlet(quiet)) {
    return true;
  }
  ClearResultsAndUnknown();
  return false;
}

bool ECurbCalcs::ComputeGutterAndInlet(bool quiet) {
  // A code read from a file outside its list is kept until a choice is picked.
  if (const std::string outOfList = Cards().ChoiceOutOfList(*this); !outOfList.empty()) {
    if (!quiet) {
      ZovCalcs::ShowMessageBox(outOfList,
                               ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning, 0);
    }
    return false;
  }
  if (m_manningsN + m_longSlope + m_pavementSlope + m_grateWidth + m_grateLength < 1e-10) {
    return false;
  }
  m_lengthBeyondGrate = std::max(m_inletLength - m_grateLength, 0.0);
  if (!ComputeGutterFlow(quiet)) {
    return false;
  }
  // The flow of the gutter just computed: with the spread given, the flow found from it.
  m_calculatedFlow = m_flow;
  m_velocity = m_flowArea > 0.0 ? m_calculatedFlow / m_flowArea : 0.0;
  if (m_gutterOnly) {
    return RequireFiniteResults(quiet);
  }
  if (!CheckInletDimensions(quiet)) {
    return false;
  }
  bool computed = true;
  if (m_location == kOnGrade) {
    computed = ComputeInletOnGrade(quiet);
  } else if (m_location == kInSag) {
    computed = ComputeInletInSag(quiet);
  }
  // A step that failed has said so already; its leftovers are still cleared.
  return RequireFiniteResults(quiet || !computed) && computed;
}

void ECurbCalcs::SetNoInletFlow() {
  m_efficiency = 0.0;
  m_interceptedFlow = 0.0;
  m_bypassFlow = 0.0;
}

bool ECurbCalcs::ComputeInletOnGrade(bool quiet) {
  const double flow = m_calculatedFlow;
  if (!(m_grateWidthFlowArea > 0.0)) {
    m_grateWidthFlowArea = m_gutterWidthFlowArea;
  }
  m_inletEo = ComputeInletEo(quiet);
  if (flow <= 0.0) {
    SetNoInletFlow();
    return true;
  }
  const bool hasCurbOpening =
      m_inletType == kCurbOpening || m_inletType == kSlottedDrain || m_inletType == kSweeperCombo;
  if (hasCurbOpening) {
    ComputeCurbOpeningEfficiency(m_inletEo, InletWidth());
  }
  double openingFlow = 0.0;
  double approachVelocity = m_velocity;
  if (m_inletType == kSweeperCombo) {
    // The curb opening upstream of the grate intercepts Qc = E Q first.
    openingFlow = m_efficiency * flow;
    if (openingFlow >= flow) {
      approachVelocity = 0.0;
      m_inletEo = 1.0;
    } else {
      const double flowToGrate = flow - openingFlow;
      const std::optional<double> spread = ComputeSpreadFromFlow(flowToGrate);
      if (!spread) {
        SetNoInletFlow();
        if (!quiet) {
          ZovCalcs::ShowMessageBox("Maximum number of iterations exceeded",
                                   ZovCalcs::MessageBox::kIconWarning, 0);
        }
        return false;
      }
      const double area = ComputeFlowAreaAtSpread(*spread);
      approachVelocity = area > 0.0 ? flowToGrate / area : 0.0;
      m_inletEo = SweeperGrateEo(*spread);
    }
    m_velocity = approachVelocity;
  }
  if (UsesGrate()) {
    ComputeGrateEfficiency(m_inletEo, approachVelocity);
  }
  double intercepted = 0.0;
  if (m_inletType == kSweeperCombo) {
    intercepted = std::clamp(m_efficiency * (flow - openingFlow) + openingFlow, 0.0, flow);
    // The combination's overall efficiency.
    m_efficiency = intercepted / flow;
  } else {
    intercepted = std::clamp(m_efficiency * flow, 0.0, flow);
  }
  m_interceptedFlow = intercepted;
  m_bypassFlow = flow - intercepted;
  return true;
}

double ECurbCalcs::SweeperGrateEo(double spread) const {
  // spread T' (ft) of the flow reaching the grate  ->  Eo' (-)
  // Within the gutter or the grate the grate spans the whole flow (beyond the grate
  // width alone the composite Eo would take a power of a negative number).
  const double w = m_gutterWidth;
  if (w - spread > kWidthTolerance || std::fabs(w - spread) <= kWidthTolerance ||
      spread <= m_grateWidth) {
    return 1.0;
  }
  double eo = CompositeEo(spread, m_grateWidth, kEoExponent);
  if (m_defineGutterSlope && eo > 0.0) {
    eo *= m_grateWidthFlowArea / m_gutterWidthFlowArea;
  }
  return Fraction(eo);
}

void ECurbCalcs::ComputeCurbOpeningEfficiency(double inletEo, double inletWidth) {
  // Eo' (-), inlet width w (ft), CALCULATEDFLOW Q (cfs)  ->  EFFICIENCY E (-)
  double gutterSlopeExcess = m_gutterSlope - m_pavementSlope;
  if (m_localDepression > 0.0) {
    gutterSlopeExcess += (m_localDepression / 12.0) / inletWidth;
  }
  // Equivalent cross-slope Se = Sx + S'w Eo.
  const double equivalentSlope = m_pavementSlope + gutterSlopeExcess * inletEo;
  // Length for full interception LT = 0.6 Q^0.42 SL^0.3 (1 / (n Se))^0.6.
  const double fullLength = 0.6 * std::pow(m_calculatedFlow, 0.42) * std::pow(m_longSlope, 0.3) *
                            std::pow(1.0 / (m_manningsN * equivalentSlope), 0.6);
  if (fullLength < m_inletLength) {
    m_efficiency = 1.0;
    return;
  }
  const double length = m_inletType == kSweeperCombo ? m_lengthBeyondGrate : m_inletLength;
  // E = 1 - (1 - L / LT)^1.8.
  m_efficiency = Fraction(1.0 - std::pow(1.0 - length / fullLength, 1.8));
}

void ECurbCalcs::ComputeGrateEfficiency(double inletEo, double approachVelocity) {
  // Eo' (-), approach velocity V (ft/s)  ->  SPLASHOVERVELOCITY Vo (ft/s), EFFICIENCY E (-)
  const double splashOver = m_definedSplashVelocity > 0.0
                                ? m_definedSplashVelocity
                                : GrateTypes::SplashOverVelocity(m_grateType, m_grateLength);
  m_splashOverVelocity = splashOver;
  // Frontal flow efficiency Rf = 1 - Ku (V - Vo), Ku = 0.09 in U.S. units.
  const double frontal = Fraction(1.0 - 0.09 * (approachVelocity - splashOver));
  // Side flow efficiency Rs = 1 / (1 + Ku V^1.8 / (Sx L^2.3)), Ku = 0.15 in U.S. units.
  double side = 0.0;
  if (m_pavementSlope != 0.0 && m_grateLength != 0.0) {
    side = Fraction(1.0 / (1.0 + 0.15 * std::pow(approachVelocity, 1.8) /
                                     (m_pavementSlope * std::pow(m_grateLength, 2.3))));
  }
  // E = Rf Eo + Rs (1 - Eo).
  m_efficiency = frontal * inletEo + side * (1.0 - inletEo);
}

}  // namespace CurbCalcs
