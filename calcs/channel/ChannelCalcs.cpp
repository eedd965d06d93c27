#include "calcs/channel/ChannelCalcs.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

#include "calcs/channel/ChannelConstants.h"
#include "calcs/channel/ChannelNames.h"
#include "calcs/channel/ChannelRanges.h"
#include "core/DepthSearch.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "core/TextHelpers.h"

namespace ChannelCalcs {
namespace {

// Retardance class constants a of the vegetative n, classes A to E.
constexpr double kRetardanceConstant[] = {15.8, 23.0, 30.2, 34.6, 37.7};
static_assert(std::size(kRetardanceConstant) == VEGETATIVE_CLASS_E - VEGETATIVE_CLASS_A + 1);
constexpr double kRetardanceLogCoefficient = 19.97;
constexpr double kVegetativeNCap = 0.5;
constexpr double kVegetativeStartN = 0.035;
// The vegetative depth scan: its shallowest depth (ft), the ratio of its steps, and the share
// of the flow within which a crossing is a depth that carries it rather than a step of the
// flow (how close it tries beside a change and closes are the depth finder's).
constexpr double kScanLowest = 0.001;
constexpr double kScanRatio = 1.05;
constexpr double kRootFlowShare = 1e-6;

}  // namespace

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
  m_otherCriticalMinima.clear();
  m_criticalEnergy = 0.0;
  m_cappedDepths.clear();
}

bool EChannelCalcs::IsVegetativeLining() const {
  return IsVegetativeClass(m_lining) && m_useLining != 0 && m_override == 0;
}

bool EChannelCalcs::Calculate(bool quiet) {
  bool solved = false;
  if (IsVegetativeLining()) {
    const bool entered = m_trialN;
    m_trialN = true;
    solved = SolveVegetative(quiet);
    m_trialN = entered;
  } else {
    solved = SolveSection(quiet);
  }
  if (!solved) {
    ClearResults();
  } else if (!quiet) {
    for (const std::string& note : DepthNotes()) {
      ZovCalcs::ShowMessageBox(note);
    }
    for (const std::string& note : BeyondEveryChannelNotes()) {
      ZovCalcs::ShowMessageBox(note,
                               ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
    }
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

// Manning's n of a grass lining of retardance class A to E: held at its cap where the
// relation gives none.
double EChannelCalcs::ComputeVegetativeN() const {
  if (!IsVegetativeLining()) {
    return m_mannings;
  }
  return RetardanceN().value_or(kVegetativeNCap);
}

//   HYDRADIUS R (ft), LONGSLOPE S (ft/ft)  ->  n (-)
double EChannelCalcs::RetardanceRelationN() const {
  const double a = kRetardanceConstant[m_lining - VEGETATIVE_CLASS_A];
  // n = R^(1/6) / (a + 19.97·log10(R^1.4·S^0.4))
  return std::pow(m_hydRadius, 1.0 / 6.0) /
         (a + kRetardanceLogCoefficient *
                  std::log10(std::pow(m_hydRadius, 1.4) * std::pow(m_longSlope, 0.4)));
}

std::optional<double> EChannelCalcs::RetardanceN() const {
  const double n = RetardanceRelationN();
  if (!std::isfinite(n) || n < 0.0 || n > kVegetativeNCap) {
    return std::nullopt;
  }
  return n;
}

// A denominator of the relation at or below 0 is an n past every bound: the relation gives
// no n there, more than the cap as much as one above it.
std::string EChannelCalcs::CappedNNote() const {
  if (!IsVegetativeLining() || !(m_hydRadius > 0.0) || RetardanceN()) {
    return std::string();
  }
  const double n = RetardanceRelationN();
  const std::string gives =
      std::isfinite(n) && n > kVegetativeNCap
          ? "the retardance relation gives " + TextHelpers::FixedToText(n, 3)
          : "the retardance relation gives no finite n (its n grows past every bound)";
  return "The grass n is held at its cap of " + TextHelpers::FixedToText(kVegetativeNCap, 1) +
         " at this depth, where " + gives +
         (m_solveFor == 1 ? "; no depth carries this flow with the relation's own n." : ".");
}

// The flow at a depth (ft) with the vegetative n of the hydraulic radius there: the section
// is solved at the depth once for its radius, at any n, and once at the n that radius gives.
// None where the section holds no such depth (above a pipe's top).
std::optional<double> EChannelCalcs::FlowAtOwnN(EChannelCalcs& trial, double depth) {
  trial.m_solveFor = 0;
  trial.m_depth = depth;
  trial.m_mannings = kVegetativeStartN;
  if (!trial.SolveSection(true)) {
    return std::nullopt;
  }
  trial.m_mannings = trial.ComputeVegetativeN();
  if (!trial.SolveSection(true)) {
    return std::nullopt;
  }
  return trial.m_flow;
}

// Trial depths from kScanLowest (or lower, for a trickle) to the deepest a channel may be,
// in steps of kScanRatio, with both sides of every depth at which the section's geometry
// changes and the top of a closed one, and of the turns of the flow inside each stretch
// between them: where a bench that rises away from the main channel takes water, its wetted
// perimeter grows by the bench's width over its rise, the hydraulic radius falls and the grass
// n with it rises, so that the flow falls and turns up again, a dip that a scan step can
// hold whole. Every crossing of the flow between two of these depths is bisected, and a
// crossing at a step of the flow (a bench taking water) is left out.
std::vector<EChannelCalcs::VegetativeRoot> EChannelCalcs::VegetativeDepths() const {
  EChannelCalcs trial = *this;
  trial.m_trialDepth = true;
  const double flow = m_flow;
  const DepthSearch::DepthFunction flowAt = [&trial](double depth) {
    return FlowAtOwnN(trial, depth);
  };
  double lowest = kScanLowest;
  if (const std::optional<double> thinnest = flowAt(lowest); thinnest && *thinnest >= flow) {
    // The flow falls to 0 with the depth: halving the depth brackets a trickle.
    if (const std::optional<DepthSearch::DepthBracket> thin =
            DepthSearch::BracketDepthBelow(flowAt, lowest, flow)) {
      lowest = thin->below;
    }
  }
  std::vector<double> depths;
  for (double depth = lowest; depth < ChannelRanges::kChannelDepth.maximum; depth *= kScanRatio) {
    depths.push_back(depth);
  }
  depths.push_back(ChannelRanges::kChannelDepth.maximum);
  std::vector<double> changes = GeometryChangeDepths();
  if (m_channelType == CIRCULAR) {
    changes.push_back(m_pipeDiameter);
  } else if (m_channelType == BOX || m_channelType == ELLIPTICAL) {
    changes.push_back(m_rise);
  }
  for (const double change : changes) {
    if (change > lowest && change < ChannelRanges::kChannelDepth.maximum) {
      depths.push_back(change);
    }
  }
  std::sort(changes.begin(), changes.end());
  changes.push_back(ChannelRanges::kChannelDepth.maximum);
  std::vector<VegetativeRoot> roots;
  for (const DepthSearch::DepthBracket& crossing :
       DepthSearch::FindCrossingsWithTurns(flowAt, depths, changes, flow, {.highestToo = true})) {
    const std::optional<double> carried = flowAt(crossing.above);
    if (carried && std::fabs(*carried - flow) <= kRootFlowShare * flow) {
      roots.push_back({crossing.above, trial.RetardanceN().has_value()});
    }
  }
  return roots;
}

// The depth held gives the hydraulic radius at any n; the section is then solved at the n of
// that radius. A depth that does not solve is solved once more to say why (unless quiet).
bool EChannelCalcs::SolveAtOwnN(bool quiet) {
  m_mannings = kVegetativeStartN;
  if (!SolveSection(true)) {
    return SolveSection(quiet);
  }
  m_mannings = ComputeVegetativeN();
  return SolveSection(quiet);
}

// The n of a grass lining goes with the hydraulic radius: a given depth settles it at once;
// a given flow is carried at every depth where Manning's equation with the n of that depth
// gives it, the deepest taken and the others named, whatever n or depth the channel held.
bool EChannelCalcs::SolveVegetative(bool quiet) {
  m_shallowerDepths.clear();
  m_cappedDepths.clear();
  m_mannings = kVegetativeStartN;
  if (!CheckInputs(quiet)) {
    return false;
  }
  if (m_solveFor != 1) {
    return SolveAtOwnN(quiet);
  }
  const double flow = m_flow;
  const std::vector<VegetativeRoot> roots = VegetativeDepths();
  if (roots.empty()) {
    return Warn(FailureText(true).c_str(), quiet);
  }
  // The deepest depth where the relation gives the n; a trickle that only the cap carries
  // takes the deepest of those.
  const bool relationCarries = std::any_of(
      roots.begin(), roots.end(), [](const VegetativeRoot& root) { return root.relationHolds; });
  const auto taken =
      std::find_if(roots.rbegin(), roots.rend(), [relationCarries](const VegetativeRoot& root) {
        return root.relationHolds || !relationCarries;
      });
  // Solved at its depth, the channel carries the flow to the bisection's closeness; it keeps
  // the flow as given.
  m_solveFor = 0;
  m_depth = taken->depth;
  const bool solved = SolveAtOwnN(true);
  m_solveFor = 1;
  m_flow = flow;
  if (!solved) {
    return Warn(FailureText(true).c_str(), quiet);
  }
  StoreFlowResults(m_areaOfFlow, m_wettedPerimeter, m_topWidth);
  for (const VegetativeRoot& root : roots) {
    if (root.depth != taken->depth) {
      (root.relationHolds || !relationCarries ? m_shallowerDepths : m_cappedDepths)
          .push_back(root.depth);
    }
  }
  // Calculate names the other depths and the results beyond every real channel.
  const std::vector<std::string> notes = DepthNotes();
  const std::vector<std::string> beyond = BeyondEveryChannelNotes();
  for (const std::string& warning : ResultWarnings()) {
    if (std::find(notes.begin(), notes.end(), warning) == notes.end() &&
        std::find(beyond.begin(), beyond.end(), warning) == beyond.end()) {
      Warn(warning.c_str(), quiet);
    }
  }
  return true;
}

}  // namespace ChannelCalcs
