#include "calcs/protection/LiningCalcs.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

#include "calcs/channel/ChannelRanges.h"
#include "calcs/protection/ChannelHandover.h"
#include "calcs/protection/LiningRanges.h"
#include "calcs/protection/LiningResults.h"
#include "calcs/protection/LiningWarnings.h"
#include "core/BusyCursor.h"
#include "core/DepthSearch.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "core/TextHelpers.h"
#include "core/ValueRange.h"

namespace LiningCalcs {

using ChannelCalcs::EChannelCalcs;
using KorvaneProject::EKorvaneProject;

namespace {

// The n at which a trial depth's geometry is solved: any n gives the same area and widths.
constexpr double kGeometryManningsN = 0.035;
// The shallowest depth tried for a lining whose n relation holds at every depth (ft).
constexpr double kShallowestDepth = 0.001;
// The ratios between neighbouring trial depths in the band where Bathurst's n runs its
// own course (up to kFineBandTop times its lowest mean depth, past its step at 1.5 D50)
// and above it.
constexpr double kFineRatio = 1.02;
constexpr double kCoarseRatio = 1.1;
constexpr double kFineBandTop = 6.0;
// The band's top needs no more than a thousandth of its depth.
constexpr double kBandCloseness = 1e-3;
// How close a root's bracket closes, relative to its depth: far below what the flow
// tolerance needs.
constexpr double kRootCloseness = 1e-10;
// How close the bracket of a change of the n relation in force closes, relative to its
// depth: within the closeness of a root, so that a crossing between its ends is the step.
constexpr double kChangeCloseness = 1e-12;
// How far either side of a change of the section's geometry (a bench or a wall that starts
// to take water) the scan's depths lie, relative to its depth: wide enough that the levels
// of the two stand either side of the change after rounding on elevations of thousands of
// feet, so that the interval between them holds the flow's step and no other holds one.
constexpr double kGeometryChangeCloseness = 1e-9;
// How close the search for the turn of the flow inside a stretch closes, relative to its
// depth: the flow there then lies as far below every other of the stretch as it can. Coarser
// than the depth finder's DepthSearch::kTurnCloseness, which the channel's scans take: the
// lining's scan needs the flow at its turns, not their place to the channel's closeness, and
// keeping this one keeps every lining's depth as its designs were solved.
constexpr double kTurnCloseness = 1e-7;
// How far the flow at the solved depth may lie from the design flow, relative to it.
constexpr double kFlowTolerance = 1e-6;

const KorvaneProject::SourceLinkCards kChannelLink{
    "SELCHANNELGUID", "SELCHANNEL", ZovCalcs::CHANNEL, "channel", kFirstProjectChannel};

// The decimals of the rows that show the section's dimensions.
constexpr int kSectionDecimals = 3;

}  // namespace

ELiningCalcs::ELiningCalcs() : ECopyableCalc(ZovCalcs::LINING) {
  SetDefaults();
}

void ELiningCalcs::SetDefaults() {
  m_solveFor = 1;
  m_name = "Channel Lining Design Analysis";
  SetGeometryComputed(false);
}

// A compute with messages (a batch run's) also names the values kept from a channel that is
// gone and the stone sizes that the dialog marks as beyond every riprap class.
bool ELiningCalcs::Compute() {
  const bool computed = ComputeData(false);
  if (const std::string kept = TakenValues::TakenValuesMessage(
          SourceGoneMarks(), KorvaneProject::EKorvaneProject::GetUnits());
      !kept.empty()) {
    ZovCalcs::ShowMessageBox(kept, ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
  }
  if (computed) {
    for (const std::string& note : StoneBeyondEveryClassNotes(*this)) {
      ZovCalcs::ShowMessageBox(note,
                               ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
    }
  }
  return computed;
}

ELiningBaseCalcs* ELiningCalcs::SelectedLining() {
  return const_cast<ELiningBaseCalcs*>(std::as_const(*this).SelectedLining());
}

const ELiningBaseCalcs* ELiningCalcs::SelectedLining() const {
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

double ELiningCalcs::GetLiningDepth() const {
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
  return n > 0.0 && std::isfinite(n) ? n : 0.0;
}

void ELiningCalcs::SetSelChannel(int selection) {
  if (selection != m_selChannel)
    m_selChannelGuid.clear();
  m_selChannel = selection;
  m_channelSourceDeleted = false;
}

void ELiningCalcs::SourceDeleted(const std::string& guidText) {
  if (!TakesFrom(guidText))
    return;
  const int index = EKorvaneProject::FindCalcByGuidText(guidText, ZovCalcs::CHANNEL);
  if (const EChannelCalcs* channel =
          EKorvaneProject::GetCalc<EChannelCalcs>(index, ZovCalcs::CHANNEL)) {
    // The n the own channel holds is the one it was entered with.
    KorvaneProject::TakeAsOwn(m_channel, *channel);
    m_enteredChannelN = 0.0;
    m_linedChannelN = 0.0;
    m_enteredStationN.clear();
    m_linedStationN.clear();
  }
  m_channelSourceDeleted = true;
  m_lostChannelPosition = KorvaneProject::kNoPositionAsRead;
}

std::string ELiningCalcs::PositionProblem() const {
  return m_selMethod == 0 && m_selChannelGuid.empty() &&
                 EKorvaneProject::PositionNamesNothing(kChannelLink, m_selChannel)
             ? EKorvaneProject::PositionNamesNothingReason(kChannelLink, m_selChannel)
             : std::string();
}

void ELiningCalcs::SettlePositionNamingNothing() {
  if (PositionProblem().empty())
    return;
  m_lostChannelPosition = m_selChannel;
  m_selChannel = kOwnChannel;
  m_selChannelGuid.clear();
  m_channelSourceDeleted = true;
}

bool ELiningCalcs::TakesOwnChannel() const {
  return m_selChannel == kOwnChannel || !PositionProblem().empty();
}

std::vector<TakenValues::TakenValueMark> ELiningCalcs::SourceGoneMarks() const {
  const std::string reason = m_channelSourceDeleted ? KorvaneProject::LostSourceReason(
                                                          kChannelLink, true, m_lostChannelPosition)
                                                    : PositionProblem();
  if (reason.empty())
    return {};
  const std::string note = TakenValues::NoLongerGivenNote(
      "the channel", reason + ", and the lining takes its local channel data");
  // As the rows above the lining show them: the flow and slope always, so that an own channel
  // that holds none still says that the channel is gone; the section's dimensions it has.
  const auto& flow = LiningChannelResults::kDesignFlow;
  const auto& slope = LiningChannelResults::kSlope;
  std::vector<TakenValues::TakenValueMark> marks = {
      {flow.label, flow.unit, m_channel.GetFlow(), note, flow.decimals, flow.siDecimals},
      {slope.label, slope.unit, m_channel.GetLongSlope(), note, slope.decimals, slope.siDecimals}};
  const ProtectionCalcs::SectionDimensions section =
      ProtectionCalcs::SectionDimensionsOf(m_channel);
  const auto dimension = [&marks, &note](const char* caption, const DisplayUnit& unit,
                                         double value) {
    if (value > 0.0)
      marks.push_back({caption, unit, value, note, kSectionDecimals});
  };
  dimension("Bottom Width", DisplayUnits::kLength, section.bottomWidth);
  if (section.sloped) {
    dimension("Side Slope 1", DisplayUnits::kSideSlope, section.sideSlope1);
    dimension("Side Slope 2", DisplayUnits::kSideSlope, section.sideSlope2);
  }
  return marks;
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

bool ELiningCalcs::TakesFrom(const std::string& guidText) const {
  return !guidText.empty() && guidText == m_selChannelGuid;
}

std::vector<KorvaneProject::SourceLinkCards> ELiningCalcs::SourceLinks() {
  return {kChannelLink};
}

void ELiningCalcs::ResolveProjectReferences() {
  if (EKorvaneProject::CheckReadLink(kChannelLink, m_selChannelGuidRead, m_selChannelGuid,
                                     m_selChannel)) {
    m_selChannelGuid.clear();
  }
  EKorvaneProject::CheckReadPosition(kChannelLink, m_selChannelRead, m_selChannelGuid,
                                     m_selChannel);
  EKorvaneProject::CheckReadOwnGuid(m_channel, m_ownChannelGuidRead, "CHANNELGUID", "own channel");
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
  m_channelFailure.clear();
  if (m_selMethod != 0 || m_selChannel == kNewChannel)
    return;
  if (m_selChannel >= kFirstProjectChannel) {
    const int index = ResolveChannel(quiet);
    if (const EChannelCalcs* channel =
            EKorvaneProject::GetCalc<EChannelCalcs>(index, ZovCalcs::CHANNEL)) {
      m_computeChannel = *channel;
    }
  }
  if (TakesOwnChannel())
    m_computeChannel = m_channel;
  m_designFlowFromDepth = m_computeChannel && m_computeChannel->GetSolveFor() == 0;
  m_givenDepth = m_designFlowFromDepth ? m_computeChannel->GetChannelDepth() : 0.0;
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
  const ProtectionCalcs::SectionDimensions section = ProtectionCalcs::SectionDimensionsOf(channel);
  return {section.bottomWidth,       section.sideSlope1, section.sideSlope2, channel.GetLongSlope(),
          channel.GetChannelDepth(), channel.GetFlow(),  section.sloped};
}

ChannelFlowValues FlowValuesOf(const EChannelCalcs& channel) {
  return {channel.GetTopWidth(), channel.GetWettedPerimeter(), channel.GetHydRadius(),
          channel.GetVelocity(), channel.GetFlowArea()};
}

}  // namespace

// Computes the fresh copy twice, as the dialog's hand-over does (a grass-lined channel's n
// settles further in the second solve, so the two need not agree), and gives its values
// (zeros when there is no copy or a compute fails) to all four linings. Any other channel's
// solve starts from nothing it held, so that a second one would give the first's values to the
// last bit: it is computed once.
void ELiningCalcs::HandOverChannel() {
  ChannelShape shape;
  ChannelFlowValues flowValues;
  if (m_computeChannel) {
    EChannelCalcs& channel = *m_computeChannel;
    const bool shapeComputed = channel.Calculate(true);
    SetGeometryComputed(shapeComputed);
    if (shapeComputed)
      shape = ShapeOf(channel);
    const bool flowComputed =
        channel.IsVegetativeLining() ? channel.Calculate(true) : shapeComputed;
    SetGeometryComputed(flowComputed);
    if (flowComputed)
      flowValues = FlowValuesOf(channel);
    else if (channel.IsInputComplete())
      m_channelFailure = ChannelFailureText(channel);
  }
  GiveChannelToLinings(shape, flowValues);
}

void ELiningCalcs::GiveChannelTo(ELiningBaseCalcs& lining, const ChannelShape& shape,
                                 const ChannelFlowValues& flowValues) {
  lining.SetChannelInput(shape.width, shape.sideSlope1, shape.sideSlope2, shape.slope, shape.depth,
                         shape.flow, shape.trapezoidal);
  lining.SetChannelHydraulics(flowValues.topWidth, flowValues.wettedPerimeter, flowValues.hydRadius,
                              flowValues.velocity, flowValues.area);
}

void ELiningCalcs::GiveChannelToLinings(const ChannelShape& shape,
                                        const ChannelFlowValues& flowValues) {
  for (ELiningBaseCalcs* lining :
       std::initializer_list<ELiningBaseCalcs*>{&m_riprap, &m_vegetation, &m_recp, &m_gabion})
    GiveChannelTo(*lining, shape, flowValues);
}

namespace {

// A channel lined with the lining takes its n in every station of a cross section, and
// keeps it over the default n of the channel's own lining.
void LineChannelWithN(EChannelCalcs& channel, double n) {
  channel.SetManningsN(n);
  if (channel.GetUseLining())
    channel.SetOverride(true);
  if (channel.GetChannelType() == ChannelCalcs::CROSS_SECTION) {
    for (double& stationN : channel.GetCrossSection().mannings)
      stationN = n;
  }
}

}  // namespace

void ELiningCalcs::ApplyManningsNToChannel(const double& n) {
  if (m_selMethod != 0 || !m_computeChannel)
    return;
  LineChannelWithN(*m_computeChannel, n);
}

bool ELiningCalcs::SolveWorkChannelAt(double depth) {
  m_workChannel.SetChannelDepth(depth);
  LineChannelWithN(m_workChannel, kGeometryManningsN);
  return m_workChannel.CalculateAtTrialDepth(true);
}

std::optional<double> ELiningCalcs::MeanDepthAt(double depth) {
  if (!SolveWorkChannelAt(depth) || !(m_workChannel.GetTopWidth() > 0.0))
    return std::nullopt;
  return m_workChannel.GetFlowArea() / m_workChannel.GetTopWidth();
}

ELiningCalcs::LiningTrial ELiningCalcs::TrialAt(double depth, double designFlow) {
  ELiningBaseCalcs* lining = SelectedLining();
  const std::optional<double> meanDepth = MeanDepthAt(depth);
  if (lining == nullptr || !meanDepth)
    return {};
  if (*meanDepth < lining->SmallestMeanDepth())
    return {std::nullopt, -1.0};
  const double relation = lining->NRelationAt(*meanDepth);
  ChannelShape shape = ShapeOf(m_workChannel);
  shape.flow = designFlow;
  ChannelFlowValues flowValues = FlowValuesOf(m_workChannel);
  flowValues.velocity = designFlow / flowValues.area;
  GiveChannelTo(*lining, shape, flowValues);
  const double n = ComputeSelectedLining(true);
  if (!(n > 0.0))
    return {std::nullopt, relation};
  // Manning's flow at one n throughout the section goes as 1/n.
  return {m_workChannel.GetFlow() * kGeometryManningsN / n, relation};
}

namespace {

// Trial depths from the shallowest the lining's n relation holds (ft) up to where the
// channel's depth range ends: steps of kFineRatio up to fineUntil, where the n relations
// run their own course (Bathurst's, up to its step), of kCoarseRatio above it; and both
// sides of every depth at which the section's geometry changes (ft), where its flow steps
// or turns, so that no interval of the scan holds one.
std::vector<double> ScanDepths(double lowest, double fineUntil,
                               const std::vector<double>& geometryChanges) {
  std::vector<double> depths;
  for (double depth = lowest; depth < ChannelRanges::kChannelDepth.maximum;) {
    depths.push_back(depth);
    depth *= depth < fineUntil ? kFineRatio : kCoarseRatio;
  }
  depths.push_back(ChannelRanges::kChannelDepth.maximum);
  for (const double change : geometryChanges) {
    for (const double side :
         {change * (1.0 - kGeometryChangeCloseness), change * (1.0 + kGeometryChangeCloseness)}) {
      if (side > lowest && side < ChannelRanges::kChannelDepth.maximum)
        depths.push_back(side);
    }
  }
  std::sort(depths.begin(), depths.end());
  return depths;
}

}  // namespace

// Every depth of the scan goes in with its flow, and so do both ends of every change of
// the relation in force between two of them, each closed to kChangeCloseness: a step of
// the lining's n then lies only between the two ends of its own change, and no other
// interval of the scan holds one, so that the flows at its ends show every crossing a
// flow without a step makes there.
ELiningCalcs::ScannedFlows ELiningCalcs::ScanFlows(const std::vector<double>& depths,
                                                   double designFlow) {
  const DepthSearch::DepthFunction relationAt = [this, designFlow](double depth) {
    return TrialAt(depth, designFlow).relation;
  };
  ScannedFlows scanned;
  std::map<double, std::optional<double>>& flows = scanned.flows;
  std::optional<double> lastRelation;
  double lastDepth = 0.0;
  for (const double depth : depths) {
    const LiningTrial trial = TrialAt(depth, designFlow);
    flows[depth] = trial.flow;
    const std::optional<double> relation = trial.relation;
    if (relation && lastRelation && *relation != *lastRelation) {
      // A change by more than one relation is a change at each level between them.
      for (double level = std::min(*relation, *lastRelation) + 0.5;
           level < std::max(*relation, *lastRelation); level += 1.0) {
        const DepthSearch::DepthBracket ends = *relation < level
                                                   ? DepthSearch::DepthBracket{depth, lastDepth}
                                                   : DepthSearch::DepthBracket{lastDepth, depth};
        if (const std::optional<DepthSearch::DepthBracket> change =
                DepthSearch::Bisect(relationAt, ends, level, {0.0, kChangeCloseness})) {
          flows[change->below] = TrialAt(change->below, designFlow).flow;
          flows[change->above] = TrialAt(change->above, designFlow).flow;
          scanned.relationChanges.push_back(0.5 * (change->below + change->above));
        }
      }
    }
    lastRelation = relation;
    lastDepth = depth;
  }
  return scanned;
}

// Where a bench that rises away from the main channel takes water, its wetted perimeter grows
// by the bench's width over its rise, and the flow falls and turns up again between two
// levels of the ground: a scan step may hold the whole dip, and with it two depths that
// carry the flow. Bathurst's n, which goes with the flow's Froude number, can make the flow
// rise and fall again inside a step as well. Between two changes of the geometry, and of
// the relation in force, the flow runs smoothly, so that each stretch's turns, its lowest and
// its highest inside, are found and the scan takes depths either side of them, as it does of
// every change.
void ELiningCalcs::AddTurns(ScannedFlows& scanned, const std::vector<double>& geometryChanges,
                            double designFlow) {
  std::vector<double> changes = geometryChanges;
  changes.insert(changes.end(), scanned.relationChanges.begin(), scanned.relationChanges.end());
  changes.push_back(ChannelRanges::kChannelDepth.maximum);
  std::sort(changes.begin(), changes.end());
  const DepthSearch::DepthFunction flowAt = [this, designFlow](double depth) {
    return TrialAt(depth, designFlow).flow;
  };
  std::vector<DepthSearch::ScanPoint> points;
  points.reserve(scanned.flows.size());
  for (const auto& [depth, flow] : scanned.flows)
    points.push_back({depth, flow});
  const std::vector<double> turns =
      DepthSearch::TurnsInside(flowAt, points, changes, true, {0.0, kTurnCloseness});
  for (const double turn : turns) {
    for (const double side :
         {turn * (1.0 - kGeometryChangeCloseness), turn * (1.0 + kGeometryChangeCloseness)}) {
      scanned.flows[side] = TrialAt(side, designFlow).flow;
    }
  }
}

// Every depth at which Manning's equation with the lining's own n carries the channel's
// design flow, over the whole range of the lining's n relation and the channel's depths,
// nothing assumed of how the flow runs with the depth; the deepest is used (the larger
// shear) and the others are kept to be named. Neither the channel's n nor an earlier
// result moves the answer.
ELiningCalcs::DepthOutcome ELiningCalcs::SolveLiningDepth() {
  m_shallowerDepths.clear();
  m_beyondRangeDepths.clear();
  ELiningBaseCalcs* lining = SelectedLining();
  if (lining == nullptr || !lining->CheckInput() || !m_computeChannel)
    return kNoInput;
  // The design flow is the channel's own, whether it was given it or computed it from its
  // depth; the copy is then given that flow, and the lining finds its own depth.
  const double designFlow = lining->m_flow;
  EChannelCalcs& channel = *m_computeChannel;
  channel.SetSolveForIndex(1);
  channel.SetFlow(designFlow);
  m_workChannel = channel;
  m_workChannel.SetSolveForIndex(0);
  // Shallow flow over coarse linings takes Bathurst's relation.
  SetUseBathurst(true);
  const DepthSearch::DepthFunction meanDepthAt = [this](double depth) {
    return MeanDepthAt(depth);
  };
  const DepthSearch::DepthFunction trialFlowAt = [this, designFlow](double depth) {
    return TrialAt(depth, designFlow).flow;
  };
  double lowest = kShallowestDepth;
  double fineUntil = kShallowestDepth;
  if (const double smallest = lining->SmallestMeanDepth(); smallest > 0.0) {
    const std::optional<DepthSearch::DepthBracket> bound =
        DepthSearch::BracketDepth(meanDepthAt, 0.0, smallest, smallest);
    if (!bound)
      return kNoDepth;
    lowest = bound->above;
    const std::optional<DepthSearch::DepthBracket> band = DepthSearch::BracketDepth(
        meanDepthAt, lowest, lowest, smallest * kFineBandTop, {0.0, kBandCloseness});
    fineUntil = band ? band->above : ChannelRanges::kChannelDepth.maximum;
  } else if (const std::optional<double> shallowFlow = trialFlowAt(lowest);
             shallowFlow && *shallowFlow >= designFlow) {
    // A trickle that a depth under the shallowest tried carries: the lining's flow falls to
    // 0 with the depth, so halving that depth finds where the scan starts, under the flow.
    if (const std::optional<DepthSearch::DepthBracket> thin = DepthSearch::BracketDepthBelow(
            trialFlowAt, lowest, designFlow, {0.0, kBandCloseness})) {
      lowest = thin->below;
      fineUntil = lowest;
    }
  }
  const std::vector<double> geometryChanges = channel.GeometryChangeDepths();
  ScannedFlows scan = ScanFlows(ScanDepths(lowest, fineUntil, geometryChanges), designFlow);
  AddTurns(scan, geometryChanges, designFlow);
  const std::map<double, std::optional<double>>& scanned = scan.flows;
  std::vector<double> depths;
  for (const auto& [depth, flow] : scanned)
    depths.push_back(depth);
  // The scan's flows are not computed again; a bisection computes its own trials.
  const DepthSearch::DepthFunction flowAt = [&scanned, &trialFlowAt](double depth) {
    const auto known = scanned.find(depth);
    return known != scanned.end() ? known->second : trialFlowAt(depth);
  };
  std::vector<double> roots;
  bool step = false;
  for (const DepthSearch::DepthBracket& crossing :
       DepthSearch::FindCrossings(flowAt, depths, designFlow, {0.0, kRootCloseness})) {
    // A step in the lining's n can hold the flow between two depths as close as one likes.
    const std::optional<double> flow = flowAt(crossing.above);
    if (flow && std::abs(*flow - designFlow) <= kFlowTolerance * designFlow) {
      roots.push_back(crossing.above);
    } else {
      step = true;
    }
  }
  if (roots.empty()) {
    if (step)
      return kFlowInStep;
    const std::optional<double> shallowest = flowAt(lowest);
    return lining->SmallestMeanDepth() > 0.0 && shallowest && *shallowest > designFlow
               ? kStoneTooLarge
               : kNoDepth;
  }
  // The deepest depth whose n lies in its range is used: stone at a trickle can give an n that
  // no surface has and no entry may hold at one depth while another carries the flow at an
  // ordinary n.
  std::optional<double> taken;
  for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
    if (!TrialAt(*root, designFlow).flow)
      return kNoDepth;
    const double n = GetLiningManningsN();
    if (taken && ValueRanges::InRange(LiningRanges::kManningsN, n)) {
      m_shallowerDepths.insert(m_shallowerDepths.begin(), *root);
    } else if (!taken && ValueRanges::InRange(LiningRanges::kManningsN, n)) {
      taken = *root;
    } else {
      m_beyondRangeDepths.insert(m_beyondRangeDepths.begin(), {*root, n});
    }
  }
  if (!taken)
    return kNBeyondRange;
  if (!TrialAt(*taken, designFlow).flow)
    return kNoDepth;
  LineChannelWithN(m_workChannel, GetLiningManningsN());
  if (!m_workChannel.CalculateAtTrialN(true))
    return kNoDepth;
  channel = m_workChannel;
  channel.SetSolveForIndex(1);
  channel.SetFlow(designFlow);
  SetGeometryComputed(true);
  GiveChannelToLinings(ShapeOf(channel), FlowValuesOf(channel));
  if (!(ComputeSelectedLining(false) > 0.0))
    return kNoInput;
  return kSettled;
}

std::string ELiningCalcs::ReasonFor(DepthOutcome outcome) {
  ELiningBaseCalcs* lining = SelectedLining();
  const bool stone = m_liningType == RIPRAP || m_liningType == GABION;
  switch (outcome) {
    case kNoInput:
      if (lining == nullptr)
        return std::string();
      return lining->m_geometryComputed ? kIncompleteNote : GeometryNote(*this);
    case kStoneTooLarge:
      return "The stone is too large for this flow by the lining's n relations (from a mean "
             "depth of 0.3 D50).";
    case kFlowInStep:
      if (stone) {
        return "No depth carries this flow: it falls in the step of the lining's n at a mean "
               "depth of 1.5 D50 (Bathurst to Blodgett).";
      }
      return "No depth carries this flow: it falls in a step of the lining's n.";
    case kNoDepth:
      return "No depth of the channel carries the design flow at the lining's n.";
    case kNBeyondRange:
      return "The lining's n at the depth that carries this flow, " +
             TextHelpers::FixedToText(m_beyondRangeDepths.back().n, 3) +
             ", lies beyond its range: " +
             ValueRanges::RangeMessage(LiningRanges::kManningsN,
                                       KorvaneProject::EKorvaneProject::GetUnits());
    case kSettled:
      break;
  }
  return std::string();
}

bool ELiningCalcs::Refuse(const std::string& reason, bool quiet) {
  m_failureReason = reason;
  m_shallowerDepths.clear();
  m_beyondRangeDepths.clear();
  ReturnOwnChannelToItsEnteredN();
  // The linings hold the channel as it is handed over now, not a trial's values nor those
  // of an earlier compute.
  TransferChannelGeometry(true);
  if (ELiningBaseCalcs* lining = SelectedLining())
    lining->ClearResults();
  if (!quiet && !reason.empty())
    ZovCalcs::ShowMessageBox(reason);
  return false;
}

bool ELiningCalcs::OwnChannelTakesLiningN() const {
  return m_selMethod == 0 && m_selChannel == kOwnChannel && m_channel.GetSolveFor() == 1;
}

bool ELiningCalcs::OwnChannelHoldsLiningN() const {
  return m_enteredChannelN > 0.0 && m_channel.GetManningsN() == m_linedChannelN &&
         m_enteredChannelN != m_linedChannelN;
}

bool ELiningCalcs::OwnStationsHoldLiningN() const {
  return !m_enteredStationN.empty() && OwnStationN() == m_linedStationN &&
         m_enteredStationN.size() == m_linedStationN.size() && m_enteredStationN != m_linedStationN;
}

std::vector<double> ELiningCalcs::OwnStationN() const {
  if (m_channel.GetChannelType() != ChannelCalcs::CROSS_SECTION)
    return {};
  const ChannelCalcs::EIrregularChannelData& section = m_channel.GetCrossSection();
  const std::size_t points =
      std::min(section.mannings.size(), static_cast<std::size_t>(std::max(section.pointCount, 0)));
  return {section.mannings.begin(), section.mannings.begin() + static_cast<long>(points)};
}

void ELiningCalcs::ReturnOwnChannelToItsEnteredN() {
  if (!OwnChannelTakesLiningN())
    return;
  if (OwnChannelHoldsLiningN())
    m_channel.SetManningsN(m_enteredChannelN);
  if (OwnStationsHoldLiningN()) {
    std::copy(m_enteredStationN.begin(), m_enteredStationN.end(),
              m_channel.GetCrossSection().mannings.begin());
  }
  m_channel.Calculate(true);
}

bool ELiningCalcs::ComputeData(const bool& quiet) {
  m_failureReason.clear();
  m_shallowerDepths.clear();
  m_beyondRangeDepths.clear();
  // An n of the own channel, or of its stations, that no compute wrote into it was entered.
  if (OwnChannelTakesLiningN() && m_channel.GetManningsN() != m_linedChannelN)
    m_enteredChannelN = m_channel.GetManningsN();
  if (OwnChannelTakesLiningN() && OwnStationN() != m_linedStationN)
    m_enteredStationN = OwnStationN();
  if (const std::string outOfList = ChoiceOutOfList(); !outOfList.empty())
    return Refuse(outOfList, quiet);
  if (const std::string outOfRange = LiningRanges::ChosenLiningRangeProblem(*this);
      !outOfRange.empty()) {
    return Refuse(outOfRange, quiet);
  }
  BusyCursor::ScopedBusyCursor busy;
  TransferChannelGeometry(quiet);
  const DepthOutcome outcome = SolveLiningDepth();
  if (outcome != kSettled)
    return Refuse(ReasonFor(outcome), quiet);
  // The own channel given its flow holds the lining's n and the flow at it. One given its
  // depth keeps the depth and n that define its design flow.
  if (OwnChannelTakesLiningN()) {
    m_channel = *m_computeChannel;
    m_linedChannelN = m_channel.GetManningsN();
    m_linedStationN = OwnStationN();
  }
  if (!quiet) {
    for (const std::string& note : ResultNotes(*this))
      ZovCalcs::ShowMessageBox(note);
  }
  return true;
}

}  // namespace LiningCalcs
