#include "calcs/protection/LiningCalcs.h"

#include <cmath>

#include "calcs/protection/LiningRanges.h"
#include "calcs/protection/LiningWarnings.h"
#include "core/BusyCursor.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "core/TextHelpers.h"

namespace LiningCalcs {

using ChannelCalcs::EChannelCalcs;
using KorvaneProject::EKorvaneProject;

namespace {

constexpr double kStartManningsN = 0.035;    // a channel without n starts from this
constexpr double kSmallestN = 0.001;         // stands in for an n that is not usable
constexpr double kSettledDepthMove = 0.001;  // ft
constexpr int kBlodgettPasses = 50;
constexpr int kBathurstPasses = 200;

}  // namespace

ELiningCalcs::ELiningCalcs() : ECopyableCalc(ZovCalcs::LINING) {
  SetDefaults();
}

void ELiningCalcs::SetDefaults() {
  m_solveFor = 1;
  m_name = "Channel Lining Design Analysis";
  SetGeometryComputed(false);
}

bool ELiningCalcs::Compute() {
  return ComputeData(false);
}

ELiningBaseCalcs* ELiningCalcs::SelectedLining() {
  switch (m_liningType) {
    case RIPRAP:
      return &m_riprap;
    case VEGETATION:
      return &m_vegetation;
    case RECP:
      return &m_recp;
    case GABION:
      return &m_gabion;
    default:
      return nullptr;
  }
}

bool ELiningCalcs::CheckSelectedLining() {
  ELiningBaseCalcs* lining = SelectedLining();
  return lining != nullptr && lining->CheckInput();
}

double ELiningCalcs::GetLiningManningsN() {
  const ELiningBaseCalcs* lining = SelectedLining();
  return lining != nullptr ? lining->m_manningsN : 0.0;
}

double ELiningCalcs::GetLiningDepth() {
  const ELiningBaseCalcs* lining = SelectedLining();
  return lining != nullptr ? lining->m_depth : 0.0;
}

double ELiningCalcs::GetLiningFlow() {
  const ELiningBaseCalcs* lining = SelectedLining();
  return lining != nullptr ? lining->m_flow : 0.0;
}

void ELiningCalcs::SetUseBathurst(const bool& use) {
  if (ELiningBaseCalcs* lining = SelectedLining())
    lining->m_useBathurst = use;
}

void ELiningCalcs::SetGeometryComputed(const bool& computed) {
  m_riprap.m_geometryComputed = computed;
  m_vegetation.m_geometryComputed = computed;
  m_recp.m_geometryComputed = computed;
  m_gabion.m_geometryComputed = computed;
}

double ELiningCalcs::ComputeSelectedLining(const bool& quiet) {
  if (!CheckSelectedLining())
    return 0.0;
  ELiningBaseCalcs* lining = SelectedLining();
  lining->ComputeData(quiet);
  const double n = lining->m_manningsN;
  // Blodgett's denominator vanishes near a relative depth of 0.372.
  if (!(n > 0.0) || !std::isfinite(n)) {
    lining->m_manningsN = kSmallestN;
    return kSmallestN;
  }
  return n;
}

double ELiningCalcs::ComputeSelectedLining() {
  return ComputeSelectedLining(false);
}

void ELiningCalcs::SetSelChannel(int selection) {
  if (selection != m_selChannel)
    m_selChannelGuid.clear();
  m_selChannel = selection;
}

int ELiningCalcs::ResolveChannel(bool quiet) {
  // A GUID beside a position below the project's channels was read from a file whose
  // position card was damaged or missing: the GUID still names the channel.
  if (m_selChannel < kFirstProjectChannel && m_selChannelGuid.empty()) {
    return -1;
  }
  if (m_selChannelGuid.empty()) {
    const int index =
        EKorvaneProject::FindCalcOfType(m_selChannel - kFirstProjectChannel, ZovCalcs::CHANNEL);
    if (index >= 0)
      m_selChannelGuid = EKorvaneProject::GetCalcAt(index)->GetGuidText();
    return index;
  }
  const int index = EKorvaneProject::FindCalcByGuidText(m_selChannelGuid, ZovCalcs::CHANNEL);
  if (index >= 0) {
    m_selChannel = kFirstProjectChannel + EKorvaneProject::OrdinalOfCalc(index);
    return index;
  }
  // The channel in use is gone: never whatever now stands at its position.
  m_selChannel = kOwnChannel;
  m_selChannelGuid.clear();
  if (!quiet) {
    ZovCalcs::ShowMessageBox(
        "Channel Lining Design Analysis \"" + m_name +
            "\": the selected channel analysis was not found; its local channel data are used.",
        ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning, 0);
  }
  return -1;
}

void ELiningCalcs::ResolveProjectReferences() {
  static const KorvaneProject::SourceLinkCards kLink{
      "SELCHANNELGUID", "SELCHANNEL", ZovCalcs::CHANNEL, "channel", kFirstProjectChannel};
  if (EKorvaneProject::DropReadGuidOfNoAnalysis(kLink, m_selChannelGuidRead, m_selChannelGuid,
                                                m_selChannel)) {
    m_selChannelGuid.clear();
  }
  ResolveChannel(false);
}

int ELiningCalcs::GetSelectedChannelIndex() {
  if (m_selMethod != 0)
    return -1;
  return ResolveChannel(true);
}

void ELiningCalcs::TransferChannelGeometry() {
  TransferChannelGeometry(false);
}

void ELiningCalcs::TransferChannelGeometry(bool quiet) {
  m_computeChannel.reset();
  if (m_selMethod != 0 || m_selChannel == kNewChannel)
    return;
  if (m_selChannel >= kFirstProjectChannel) {
    const int index = ResolveChannel(quiet);
    if (const EChannelCalcs* channel =
            EKorvaneProject::GetCalc<EChannelCalcs>(index, ZovCalcs::CHANNEL)) {
      m_computeChannel = *channel;
    }
  }
  if (m_selChannel == kOwnChannel)
    m_computeChannel = m_channel;
  HandOverChannel();
}

// What the linings take of a solved channel: its geometry and flow, then its hydraulics.
struct ChannelShape {
  double width = 0.0, sideSlope1 = 0.0, sideSlope2 = 0.0, slope = 0.0, depth = 0.0, flow = 0.0;
  bool trapezoidal = false;
};
struct ChannelFlowValues {
  double topWidth = 0.0, wettedPerimeter = 0.0, hydRadius = 0.0, velocity = 0.0, area = 0.0;
};

namespace {

ChannelShape ShapeOf(const EChannelCalcs& channel) {
  return {channel.GetChannelWidth(),
          channel.GetSideSlope1(),
          channel.GetSideSlope2(),
          channel.GetLongSlope(),
          channel.GetChannelDepth(),
          channel.GetFlow(),
          channel.GetChannelType() == ChannelCalcs::TRAPEZOIDAL ||
              channel.GetChannelType() == ChannelCalcs::TRIANGULAR};
}

ChannelFlowValues FlowValuesOf(const EChannelCalcs& channel) {
  return {channel.GetTopWidth(), channel.GetWettedPerimeter(), channel.GetHydRadius(),
          channel.GetVelocity(), channel.GetFlowArea()};
}

}  // namespace

// Computes the fresh copy twice, as the dialog's hand-over does (a grass-lined channel's n
// settles further in the second solve, so the two need not agree), and gives its values
// (zeros when there is no copy or a compute fails) to all four linings.
void ELiningCalcs::HandOverChannel() {
  ChannelShape shape;
  ChannelFlowValues flowValues;
  if (m_computeChannel) {
    EChannelCalcs& channel = *m_computeChannel;
    const bool shapeComputed = channel.Calculate(true);
    SetGeometryComputed(shapeComputed);
    if (shapeComputed)
      shape = ShapeOf(channel);
    const bool flowComputed = channel.Calculate(true);
    SetGeometryComputed(flowComputed);
    if (flowComputed)
      flowValues = FlowValuesOf(channel);
  }
  GiveChannelToLinings(shape, flowValues);
}

void ELiningCalcs::GiveChannelToLinings(const ChannelShape& shape,
                                        const ChannelFlowValues& flowValues) {
  ELiningBaseCalcs* const linings[] = {&m_riprap, &m_vegetation, &m_recp, &m_gabion};
  for (ELiningBaseCalcs* lining : linings) {
    lining->SetChannelInput(shape.width, shape.sideSlope1, shape.sideSlope2, shape.slope,
                            shape.depth, shape.flow, shape.trapezoidal);
    lining->SetChannelHydraulics(flowValues.topWidth, flowValues.wettedPerimeter,
                                 flowValues.hydRadius, flowValues.velocity, flowValues.area);
  }
}

double ELiningCalcs::GetChannelManningsN() {
  if (m_selMethod != 0)
    return 0.0;
  if (m_computeChannel)
    return m_computeChannel->GetManningsN();
  if (m_selChannel == kOwnChannel)
    return m_channel.GetManningsN();
  const EChannelCalcs* channel =
      EKorvaneProject::GetCalc<EChannelCalcs>(GetSelectedChannelIndex(), ZovCalcs::CHANNEL);
  return channel != nullptr ? channel->GetManningsN() : 0.0;
}

void ELiningCalcs::ApplyManningsNToChannel(const double& n) {
  if (m_selMethod != 0 || !m_computeChannel)
    return;
  EChannelCalcs& channel = *m_computeChannel;
  channel.SetManningsN(n);
  // The channel then keeps this n instead of its own lining's default.
  if (channel.GetUseLining())
    channel.SetOverride(true);
  if (channel.GetChannelType() == ChannelCalcs::CROSS_SECTION) {
    for (double& stationN : channel.GetCrossSection().mannings)
      stationN = n;
  }
}

void ELiningCalcs::SetChannelManningsN() {
  if (m_selMethod == 0 && m_computeChannel)
    m_computeChannel->SetManningsN(GetLiningManningsN());
}

bool ELiningCalcs::RecomputeChannel() {
  if (m_selMethod != 0 || !m_computeChannel)
    return false;
  if (m_selChannel != kOwnChannel && m_selChannel < kFirstProjectChannel)
    return false;
  SetChannelManningsN();
  // Every pass applies the lining's n first (OVERRIDE when the copy uses a lining), so the
  // copy never iterates a grass lining's n here and one solve gives every value that a
  // second would.
  if (!m_computeChannel->CalculateAtTrialN(true))
    return false;
  SetGeometryComputed(true);
  GiveChannelToLinings(ShapeOf(*m_computeChannel), FlowValuesOf(*m_computeChannel));
  return true;
}

void ELiningCalcs::CopySelectedChannel() {
  m_workChannel = m_computeChannel ? *m_computeChannel : m_channel;
  m_workChannel.SetSolveForIndex(0);
}

// One pass of the n-depth iteration. Inputs: the pass's cap, the flow penalty added
// while the depth stands more than 0.001 ft from the start depth (cfs), the exit
// tolerance on the flow change (cfs), the start depth (ft). Outputs: the last flow
// (cfs) and the depth move of the last iteration (ft); false when a compute fails.
bool ELiningCalcs::RunPass(int maxIterations, double depthPenalty, double exitTolerance,
                           double startDepth, double& lastFlow, double& depthMove) {
  for (int iteration = 0; iteration < maxIterations; ++iteration) {
    const double n = ComputeSelectedLining(false);
    if (!(n > 0.0))
      return false;
    const double previousDepth = GetLiningDepth();
    ApplyManningsNToChannel(n);
    if (!RecomputeChannel())
      return false;
    const double depth = GetLiningDepth();
    depthMove = std::abs(depth - previousDepth);
    const double fromStart = std::abs(depth - startDepth);
    m_workChannel.SetChannelDepth(depth);
    m_workChannel.SetManningsN(n);
    if (!m_workChannel.CalculateAtTrialN(true))
      return false;
    const double flow = m_workChannel.GetFlow();
    double change = std::abs(flow - lastFlow);
    if (fromStart > kSettledDepthMove)
      change += depthPenalty;
    lastFlow = flow;
    if (change <= exitTolerance)
      break;
  }
  return true;
}

ELiningCalcs::IterationOutcome ELiningCalcs::IterateNAndDepth() {
  SetUseBathurst(false);
  if (GetChannelManningsN() <= 0.0)
    ApplyManningsNToChannel(kStartManningsN);
  const double startN = ComputeSelectedLining(false);
  const double startDepth = GetLiningDepth();
  double lastFlow = GetLiningFlow();
  if (!(startN > 0.0))
    return kNoInput;
  ApplyManningsNToChannel(startN);
  if (!RecomputeChannel())
    return kNoTrialFlow;
  CopySelectedChannel();
  double depthMove = 0.0;
  if (!RunPass(kBlodgettPasses, 0.001, 0.001, startDepth, lastFlow, depthMove))
    return kNoTrialFlow;
  // Shallow flow over coarse linings may now use the Bathurst equation.
  SetUseBathurst(true);
  if (!RunPass(kBathurstPasses, 0.01, 0.0005, startDepth, lastFlow, depthMove))
    return kNoTrialFlow;
  if (depthMove > kSettledDepthMove)
    return kNotSettled;
  const double finalN = ComputeSelectedLining(false);
  if (!(finalN > 0.0))
    return kNoInput;
  ApplyManningsNToChannel(finalN);
  return kSettled;
}

std::string ELiningCalcs::FailureReason(IterationOutcome outcome) {
  ELiningBaseCalcs* lining = SelectedLining();
  switch (outcome) {
    case kNoInput:
      if (lining == nullptr)
        return std::string();
      return lining->m_geometryComputed ? kIncompleteNote : kGeometryNote;
    case kNotSettled:
      return "Maximum number of iterations exceeded";
    case kNoTrialFlow:
      break;
    case kSettled:
      return std::string();
  }
  // A stone lining's n falls with the depth below about one stone: the trials then run
  // towards no flow depth at all.
  const ELiningStoneCalcs* stone = nullptr;
  if (m_liningType == RIPRAP)
    stone = &m_riprap;
  else if (m_liningType == GABION)
    stone = &m_gabion;
  if (stone != nullptr && stone->m_relativeDepth < 1.0) {
    return "The flow is too shallow for the stone: Manning's n was not found (mean depth fell "
           "to " +
           TextHelpers::FixedToText(stone->m_relativeDepth, 3) + " D50).";
  }
  return "Manning's n of the lining was not found: the channel cannot be solved at the trial n "
         "of " +
         TextHelpers::FixedToText(GetLiningManningsN(), 4) + ".";
}

bool ELiningCalcs::ComputeData(const bool& quiet) {
  if (const std::string outOfList = ChoiceOutOfList(); !outOfList.empty()) {
    if (ELiningBaseCalcs* lining = SelectedLining())
      lining->ClearResults();
    if (!quiet)
      ZovCalcs::ShowMessageBox(outOfList);
    return false;
  }
  if (!LiningRanges::ChosenLiningInRange(*this, quiet)) {
    if (ELiningBaseCalcs* lining = SelectedLining())
      lining->ClearResults();
    return false;
  }
  BusyCursor::ScopedBusyCursor busy;
  TransferChannelGeometry(quiet);
  const IterationOutcome outcome = IterateNAndDepth();
  if (outcome != kSettled) {
    const std::string reason = FailureReason(outcome);
    // The channel values of the last trial belong to no result.
    TransferChannelGeometry(true);
    if (ELiningBaseCalcs* lining = SelectedLining())
      lining->ClearResults();
    if (!quiet && !reason.empty())
      ZovCalcs::ShowMessageBox(reason);
    return false;
  }
  return true;
}

}  // namespace LiningCalcs
