#include "calcs/channel/ChannelCalcs.h"

#include <cmath>
#include <iterator>

#include "calcs/channel/ChannelConstants.h"
#include "calcs/channel/ChannelNames.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "core/TextHelpers.h"
#include "core/UnitConverter.h"

namespace ChannelCalcs {
namespace {

// Retardance class constants a of the vegetative n, classes A to E.
constexpr double kRetardanceConstant[] = {15.8, 23.0, 30.2, 34.6, 37.7};
static_assert(std::size(kRetardanceConstant) == VEGETATIVE_CLASS_E - VEGETATIVE_CLASS_A + 1);
constexpr double kRetardanceLogCoefficient = 19.97;
constexpr double kVegetativeNCap = 0.5;
constexpr double kVegetativeStartN = 0.035;
constexpr double kVegetativeTolerance = 0.0001;
constexpr int kVegetativeIterations = 50;
constexpr double kRelaxTolerance = 0.0001;
constexpr int kRelaxHalvings = 50;

}  // namespace

std::string DepthsText(const std::vector<double>& depths) {
  const bool si = KorvaneProject::EKorvaneProject::GetUnits();
  std::string listed;
  for (const double depth : depths) {
    if (!listed.empty()) {
      listed += ", ";
    }
    listed +=
        TextHelpers::FixedToText(si ? UnitConverter::ConvertUnits("ft", "m", depth) : depth, 3) +
        (si ? " m" : " ft");
  }
  return listed;
}

EChannelCalcs::EChannelCalcs() : ECopyableCalc(ZovCalcs::CHANNEL) {
  SetDefaults();
}

void EChannelCalcs::SetDefaults() {
  m_name = "Channel Analysis";
  m_solveFor = 1;
  m_resultsShown = false;
  m_inputCompleteFlag = false;
  m_channelType = TRAPEZOIDAL;
  m_zScale = 0;
  m_lining = 0;
  m_dialogValue = 0;
  m_sideSlope1 = m_sideSlope2 = m_width = m_depth = m_longSlope = 0.0;
  m_mannings = 0.015;
  m_pipeDiameter = 0.0;
  m_permShearStress = 1.5;
  m_hydRadius = m_calcMaxShearStress = m_calcAvgShearStress = m_areaOfFlow = 0.0;
  m_aveVelocity = m_wettedPerimeter = m_topWidth = m_froude = 0.0;
  m_criticalDepth = m_criticalTopWidth = m_criticalVelocity = m_criticalSlope = 0.0;
  m_stabilityFactor = 0.0;
  m_curveFlags.fill(false);
  m_curveFlags[CURVE_FLOW] = true;
  m_curveFlags[CURVE_DEPTH] = true;
  m_useLining = 0;
  m_override = 0;
  m_curveIncrements = 10;
  m_span = m_rise = 0.0;
  m_tailwater = ETailwaterChannel();
}

bool EChannelCalcs::Compute() {
  return Calculate(false);
}

void EChannelCalcs::SetLiningType(int lining) {
  m_lining = lining;
  if (m_useLining == 0 || m_override != 0 || lining < 0 || lining >= LINING_COUNT) {
    return;
  }
  const double defaultN = kChannelLinings[lining].defaultN;
  if (defaultN > 0.0) {
    m_mannings = defaultN;
  }
}

bool EChannelCalcs::GetCurveFlag(int flag) const {
  return flag >= 0 && flag < CURVE_FLAG_COUNT && m_curveFlags[static_cast<std::size_t>(flag)];
}

void EChannelCalcs::SetCurveFlag(int flag, bool set) {
  if (flag >= 0 && flag < CURVE_FLAG_COUNT) {
    m_curveFlags[static_cast<std::size_t>(flag)] = set;
  }
}

void EChannelCalcs::ClearResults() {
  if (m_solveFor == 1) {
    m_depth = 0.0;
  } else {
    m_flow = 0.0;
  }
  m_hydRadius = m_calcMaxShearStress = m_calcAvgShearStress = m_areaOfFlow = 0.0;
  m_aveVelocity = m_wettedPerimeter = m_topWidth = m_froude = 0.0;
  m_criticalDepth = m_criticalTopWidth = m_criticalVelocity = m_criticalSlope = 0.0;
  m_stabilityFactor = 0.0;
  m_shallowerDepths.clear();
}

bool EChannelCalcs::IsVegetativeLining() const {
  return IsVegetativeClass(m_lining) && m_useLining != 0 && m_override == 0;
}

bool EChannelCalcs::Calculate(bool quiet) {
  bool solved = false;
  if (IsVegetativeLining()) {
    // The first solve only gives the hydraulic radius the n iteration starts from.
    SolveSection(true);
    solved = IterateVegetativeN(quiet);
  } else {
    solved = SolveSection(quiet);
  }
  if (!solved) {
    ClearResults();
  } else if (!quiet && !m_shallowerDepths.empty()) {
    ZovCalcs::ShowMessageBox(ShallowerDepthsNote());
  }
  return solved;
}

bool EChannelCalcs::CalculateAtTrialN(bool quiet) {
  m_trialN = true;
  const bool solved = Calculate(quiet);
  m_trialN = false;
  return solved;
}

bool EChannelCalcs::CalculateAtTrialDepth(bool quiet) {
  m_trialDepth = true;
  const bool solved = CalculateAtTrialN(quiet);
  m_trialDepth = false;
  return solved;
}

// Manning's n of a grass lining of retardance class A to E.
//   HYDRADIUS R (ft), LONGSLOPE S (ft/ft)  ->  n (-)
double EChannelCalcs::ComputeVegetativeN() const {
  if (!IsVegetativeLining()) {
    return m_mannings;
  }
  const double a = kRetardanceConstant[m_lining - VEGETATIVE_CLASS_A];
  // n = R^(1/6) / (a + 19.97·log10(R^1.4·S^0.4))
  const double n = std::pow(m_hydRadius, 1.0 / 6.0) /
                   (a + kRetardanceLogCoefficient *
                            std::log10(std::pow(m_hydRadius, 1.4) * std::pow(m_longSlope, 0.4)));
  if (!std::isfinite(n) || n < 0.0 || n > kVegetativeNCap) {
    return kVegetativeNCap;
  }
  return n;
}

// Fixed-point iteration of the vegetative n: each pass averages the trial n with the
// n of the depth it gives, until two passes agree.
bool EChannelCalcs::IterateVegetativeN(bool quiet) {
  if (m_mannings <= 0.0) {
    m_mannings = kVegetativeStartN;
  }
  double last = m_mannings;
  double value = ComputeVegetativeN();
  double change = std::fabs(value - last);
  double previousChange = 0.0;
  double trial = (value + last) / 2.0;
  m_mannings = trial;
  bool solved = SolveSection(true);
  if (!solved) {
    if (!RelaxManningsN(trial, last, quiet)) {
      return false;
    }
    solved = true;
    trial = m_mannings;
  }
  for (int iteration = 0; change > kVegetativeTolerance && iteration < kVegetativeIterations &&
                          std::fabs(change - previousChange) > kVegetativeTolerance;
       ++iteration) {
    last = trial;
    value = ComputeVegetativeN();
    previousChange = change;
    change = std::fabs(value - trial);
    trial = (value + trial) / 2.0;
    m_mannings = trial;
    solved = SolveSection(true);
    if (!solved) {
      if (!RelaxManningsN(trial, last, quiet)) {
        return false;
      }
      solved = true;
      trial = m_mannings;
    }
  }
  m_mannings = trial;
  return solved;
}

// Moves a trial n that does not solve back towards the last n that did, halving the
// distance each time; a last solve shows why it failed (unless quiet).
bool EChannelCalcs::RelaxManningsN(double trial, double last, bool quiet) {
  double candidate = (trial + last) / 2.0;
  m_mannings = candidate;
  if (SolveSection(true)) {
    return true;
  }
  for (int halving = 0; halving < kRelaxHalvings && std::fabs(candidate - last) > kRelaxTolerance;
       ++halving) {
    candidate = (last + candidate) / 2.0;
    m_mannings = candidate;
    if (SolveSection(true)) {
      return true;
    }
  }
  SolveSection(quiet);
  return false;
}

}  // namespace ChannelCalcs
