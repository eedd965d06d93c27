#include "calcs/channel/DitchInletCalcs.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "calcs/channel/DitchInletInputs.h"
#include "calcs/channel/GrateTypes.h"
#include "core/BusyCursor.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"

namespace DitchInletCalcs {

namespace {

using ChannelCalcs::EChannelCalcs;
using KorvaneProject::EKorvaneProject;

// The channel's own solve-for selector: the flow from the depth, the depth from the flow.
constexpr int kFlowFromDepth = 0;
constexpr int kDepthFromFlow = 1;

// Grate dimensions (ft) at or below this are missing.
constexpr double kCompleteDimension = 1e-5;
constexpr double kSmall = 1e-6;

// Weir and orifice coefficients of a grate in a sag (the design manual's, U.S. units).
constexpr double kWeirCoefficient = 3.0;
constexpr double kOrificeCoefficient = 0.67;
// 2g in the orifice equation and in the velocity head; both values belong to the method.
constexpr double kTwoGOrifice = 64.32;
constexpr double kTwoGVelocityHead = 64.4;

// The side-flow cross slope of a ditch without side slopes (ft/ft).
constexpr double kVerticalSidesCrossSlope = 10000.0;

bool Warn(const char* text, bool quiet) {
  if (!quiet) {
    ZovCalcs::ShowMessageBox(text, ZovCalcs::MessageBox::kOk, 0);
  }
  return false;
}

// Whether a grate W (ft) is narrower than the ditch's bottom; one as wide spans it.
bool NarrowerThanBottom(double grateWidth, const ChannelCalcs::SectionBanks& shape) {
  return shape.refusal.empty() && shape.bottomWidth - grateWidth > kSmall;
}

// The project index of the channel with the GUID; -1 when none has it.
int ChannelIndexOfGuid(const ZovCalcs::KorvaneGuid& guid) {
  return EKorvaneProject::FindCalcByGuid(guid, ZovCalcs::CHANNEL);
}

// The project index of the channel at a selection of the choice list; -1 when there is
// none. Compared without subtracting from a selection that may be any number.
int ChannelIndexAtSelection(int selection) {
  if (selection < kFirstProjectChannel ||
      selection - kFirstProjectChannel >= EKorvaneProject::GetNumCalcs()) {
    return -1;
  }
  return EKorvaneProject::FindCalcOfType(selection - kFirstProjectChannel, ZovCalcs::CHANNEL);
}

}  // namespace

EDitchInletCalcs::EDitchInletCalcs() : ECopyableCalc(ZovCalcs::DITCHINLET) {
  SetDefaults();
}

void EDitchInletCalcs::SetDefaults() {
  m_selChannel = kOwnChannel;
  m_selChannelGuid.reset();
  m_velocityHead = 0.0;
  m_depthAtBlock = 0.0;
  m_specificEnergy = 0.0;
  m_blockHeight = 0.0;
  m_computeBlockHeight = false;
  m_location = kOnGrade;
  m_distanceToBlock = 0.0;
  m_grateType = 0;
  m_grateWidth = 0.0;
  m_grateLength = 0.0;
  m_efficiency = 0.0;
  m_interceptedFlow = 0.0;
  m_percentClogging = 0.0;
  m_perimeter = 0.0;
  m_effPerimeter = 0.0;
  m_openingArea = 0.0;
  m_effOpeningArea = 0.0;
  m_computedGrateDepth = 0.0;
  m_bypassFlow = 0.0;
  m_splashOverVelocity = 0.0;
  m_userSplashOverVelocity = 0.0;
  m_userOpeningRatio = 0.0;
  m_frontalFlowRatio = 1.0;
  m_name = "Median/Ditch Drop-Inlet Analysis";
}

void EDitchInletCalcs::ClearResults() {
  m_velocityHead = 0.0;
  m_depthAtBlock = 0.0;
  m_specificEnergy = 0.0;
  m_blockHeight = 0.0;
  m_efficiency = 0.0;
  m_interceptedFlow = 0.0;
  m_perimeter = 0.0;
  m_effPerimeter = 0.0;
  m_openingArea = 0.0;
  m_effOpeningArea = 0.0;
  m_computedGrateDepth = 0.0;
  m_computedTopWidth = 0.0;
  m_bypassFlow = 0.0;
  m_splashOverVelocity = 0.0;
  m_flowType = kWeirFlow;
  m_frontalFlowRatio = 1.0;
}

void EDitchInletCalcs::SetSelChannel(int selection) {
  m_selChannel = selection;
  m_channelSourceDeleted = false;
  const int index = ChannelIndexAtSelection(selection);
  if (index >= 0) {
    m_selChannelGuid = EKorvaneProject::GetCalcAt(index)->GetGuid();
  } else {
    m_selChannelGuid.reset();
  }
}

int EDitchInletCalcs::SelectedChannelIndex() const {
  if (m_selChannel < kFirstProjectChannel) {
    return -1;
  }
  return m_selChannelGuid ? ChannelIndexOfGuid(*m_selChannelGuid)
                          : ChannelIndexAtSelection(m_selChannel);
}

EChannelCalcs& EDitchInletCalcs::GetChannelCalc() {
  EChannelCalcs* project =
      EKorvaneProject::GetCalc<EChannelCalcs>(SelectedChannelIndex(), ZovCalcs::CHANNEL);
  return project != nullptr ? *project : m_channel;
}

const EChannelCalcs& EDitchInletCalcs::GetChannelCalc() const {
  const EChannelCalcs* project =
      EKorvaneProject::GetCalc<EChannelCalcs>(SelectedChannelIndex(), ZovCalcs::CHANNEL);
  return project != nullptr ? *project : m_channel;
}

bool EDitchInletCalcs::TakesFrom(const std::string& guidText) const {
  return m_selChannelGuid && ZovCalcs::GuidHasText(*m_selChannelGuid, guidText);
}

namespace {

const KorvaneProject::SourceLinkCards kChannelLink{"DITCH_INLET_SELCHANNEL_GUID",
                                                   "DITCH_INLET_SELCHANNEL", ZovCalcs::CHANNEL,
                                                   "channel", kFirstProjectChannel};

}  // namespace

std::vector<KorvaneProject::SourceLinkCards> EDitchInletCalcs::SourceLinks() {
  return {kChannelLink};
}

void EDitchInletCalcs::SourceDeleted(const std::string& guidText) {
  if (!TakesFrom(guidText)) {
    return;
  }
  if (const EChannelCalcs* channel =
          EKorvaneProject::GetCalc<EChannelCalcs>(SelectedChannelIndex(), ZovCalcs::CHANNEL)) {
    KorvaneProject::TakeAsOwn(m_channel, *channel);
  }
  m_channelSourceDeleted = true;
  m_lostChannelPosition = KorvaneProject::kNoPositionAsRead;
}

std::vector<TakenValues::TakenValueMark> EDitchInletCalcs::SourceDeletedMarks() const {
  // A position read from an older file that names no channel fed the inlet nothing either.
  const bool positionVoid =
      !m_selChannelGuid && EKorvaneProject::PositionNamesNothing(kChannelLink, m_selChannel);
  if (!m_channelSourceDeleted && !positionVoid) {
    return {};
  }
  const std::string reason =
      m_channelSourceDeleted
          ? KorvaneProject::LostSourceReason(kChannelLink, true, m_lostChannelPosition)
          : EKorvaneProject::PositionNamesNothingReason(kChannelLink, m_selChannel);
  const DitchInput& given =
      GetChannelSolveFor() == kDepthFromFlow ? DitchInletInputs::kFlow : DitchInletInputs::kDepth;
  // As its box shows the value, entered.
  return {{given.label, given.Unit(), given.Value(*this),
           TakenValues::NoLongerGivenNote("the channel",
                                          reason + ", and the inlet takes its local channel data"),
           given.decimals, given.siDecimals, true}};
}

void EDitchInletCalcs::SettlePositionNamingNothing() {
  if (m_selChannelGuid || !EKorvaneProject::PositionNamesNothing(kChannelLink, m_selChannel)) {
    return;
  }
  m_lostChannelPosition = m_selChannel;
  m_selChannel = kOwnChannel;
  m_channelSourceDeleted = true;
}

void EDitchInletCalcs::ResolveProjectReferences() {
  std::string guidText;
  if (m_selChannelGuid) {
    ZovCalcs::GuidToString(*m_selChannelGuid, guidText);
  }
  if (EKorvaneProject::CheckReadLink(kChannelLink, m_selChannelGuidRead, guidText, m_selChannel)) {
    m_selChannelGuid.reset();
  }
  EKorvaneProject::CheckReadPosition(kChannelLink, m_selChannelRead,
                                     m_selChannelGuid ? guidText : std::string(), m_selChannel);
  EKorvaneProject::CheckReadOwnGuid(m_channel, m_ownChannelGuidRead, "CHANNELGUID", "own channel");
  // A GUID beside a position below the project's channels was read from a file whose
  // position card was damaged or missing: the GUID still names the channel.
  if (m_selChannel < kFirstProjectChannel && !m_selChannelGuid) {
    return;
  }
  if (!m_selChannelGuid) {
    // An older file: the position names the channel.
    SetSelChannel(m_selChannel);
    return;
  }
  const int index = ChannelIndexOfGuid(*m_selChannelGuid);
  if (index >= 0) {
    m_selChannel = kFirstProjectChannel + EKorvaneProject::OrdinalOfCalc(index);
    return;
  }
  m_selChannel = kOwnChannel;
  m_selChannelGuid.reset();
  ZovCalcs::ShowMessageBox(
      "Median/Ditch Drop-Inlet \"" + m_name +
          "\": the selected channel analysis was not found; its local channel data are used.",
      ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning, 0);
}

void EDitchInletCalcs::SetChannelData(int channelType, double sideSlope1, double sideSlope2,
                                      double bottomWidth, double longSlope, double manningsN,
                                      double flow, double depth) {
  EChannelCalcs& channel = GetChannelCalc();
  channel.SetChannelType(channelType);
  channel.SetSideSlope1(sideSlope1);
  channel.SetSideSlope2(sideSlope2);
  channel.SetChannelWidth(bottomWidth);
  channel.SetLongSlope(longSlope);
  channel.SetManningsN(manningsN);
  if (std::fabs(flow) <= kSmall) {
    channel.SetSolveFor(kFlowFromDepth);
    channel.SetChannelDepth(depth);
  } else {
    channel.SetSolveFor(kDepthFromFlow);
    channel.SetFlow(flow);
  }
}

bool EDitchInletCalcs::IsInputComplete() const {
  return IsChannelInputComplete() && m_grateWidth > kCompleteDimension &&
         m_grateLength > kCompleteDimension;
}

bool EDitchInletCalcs::CheckInput(bool quiet) const {
  return CheckChoices(quiet) && CheckChannelInput(quiet) && CheckGrateInput(quiet);
}

bool EDitchInletCalcs::CheckChoices(bool quiet) const {
  // A code read from a file outside its list is kept until a choice is picked.
  const std::string outOfList = Cards().ChoiceOutOfList(*this);
  return outOfList.empty() || Warn(outOfList.c_str(), quiet);
}

bool EDitchInletCalcs::CheckGrateInput(bool quiet) const {
  // A negative length has no L^2.3; a negative width no frontal flow.
  if (m_grateWidth <= 0.0) {
    return Warn("Please enter the grate width.", quiet);
  }
  if (m_grateLength <= 0.0) {
    return Warn("Please enter the grate length.", quiet);
  }
  // The clogged perimeter and area divide the ponding depth; at 100 % they vanish.
  const bool usesClogging = m_location == kInSag || m_computeBlockHeight;
  if (usesClogging && !(m_percentClogging >= 0.0 && m_percentClogging < 100.0)) {
    return Warn("Please enter a percent clogging of at least 0 and below 100.", quiet);
  }
  using In = DitchInletInputs;
  return ValueRanges::CheckRanges({In::kGrateWidth.Ranged(*this), In::kGrateLength.Ranged(*this)},
                                  quiet) &&
         (!m_computeBlockHeight ||
          ValueRanges::CheckRanges({In::kDistanceToBlock.Ranged(*this)}, quiet));
}

ChannelCalcs::SectionBanks EDitchInletCalcs::DitchShape() const {
  const EChannelCalcs& channel = GetChannelCalc();
  ChannelCalcs::SectionBanks shape;
  switch (channel.GetChannelType()) {
    case ChannelCalcs::TRAPEZOIDAL:
      shape.bottomWidth = channel.GetChannelWidth();
      shape.leftSlope = channel.GetSideSlope1();
      shape.rightSlope = channel.GetSideSlope2();
      return shape;
    case ChannelCalcs::RECTANGULAR:
    case ChannelCalcs::BOX:
      shape.bottomWidth = channel.GetChannelWidth();
      return shape;
    case ChannelCalcs::TRIANGULAR:
      shape.leftSlope = channel.GetSideSlope1();
      shape.rightSlope = channel.GetSideSlope2();
      return shape;
    case ChannelCalcs::CROSS_SECTION:
      shape = ChannelCalcs::ReadSectionBanks(channel.GetCrossSection(), channel.GetChannelDepth());
      break;
    default:
      shape.refusal = "a pipe has no bottom width and side slopes for a ditch grate.";
      break;
  }
  if (!shape.refusal.empty()) {
    shape.refusal = "Channel \"" + channel.GetName() + "\": " + shape.refusal +
                    " The grate on grade takes the ditch's bottom width and side slopes from it.";
  }
  return shape;
}

bool EDitchInletCalcs::TakesBottomCrossSlope() const {
  return UsesDitchShape() && NarrowerThanBottom(m_grateWidth, DitchShape());
}

bool EDitchInletCalcs::CheckDitchShape(bool quiet) const {
  if (!UsesDitchShape()) {
    return true;
  }
  const std::string refusal = DitchShape().refusal;
  return refusal.empty() || Warn(refusal.c_str(), quiet);
}

// A compute with messages (a batch run's) also names the value the deleted channel gave.
bool EDitchInletCalcs::Compute() {
  const bool computed = Calculate(false);
  if (const std::string kept = TakenValues::TakenValuesMessage(
          SourceDeletedMarks(), KorvaneProject::EKorvaneProject::GetUnits());
      !kept.empty()) {
    ZovCalcs::ShowMessageBox(kept, ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
  }
  return computed;
}

bool EDitchInletCalcs::Calculate(bool quiet) {
  const BusyCursor::ScopedBusyCursor busy;
  const bool computed = m_grateLength + m_grateWidth >= kSmall && CheckChoices(quiet) &&
                        CalculateChannel(quiet) && CheckInput(quiet) && CheckDitchShape(quiet) &&
                        ComputeSelectedCase();
  if (!computed) {
    ClearResults();
  }
  return computed;
}

bool EDitchInletCalcs::ComputeSelectedCase() {
  // The block takes the sag results with it, wherever the grate sits.
  if (m_computeBlockHeight) {
    return ComputeBlockHeight();
  }
  if (m_location == kOnGrade) {
    return ComputeInletOnGrade();
  }
  return m_location == kInSag && ComputeInletInSag();
}

bool EDitchInletCalcs::ComputeInletOnGrade() {
  const EChannelCalcs& channel = GetChannelCalc();
  const double flow = channel.GetFlow();
  const double area = channel.GetFlowArea();
  // Frontal flow ratio Eo = y W / A, the share of the flow over the grate's width.
  if (std::fabs(area) > kSmall) {
    m_frontalFlowRatio = std::clamp(channel.GetChannelDepth() * m_grateWidth / area, 0.0, 1.0);
  }
  ComputeSplashOverAndEfficiency(m_frontalFlowRatio, channel.GetVelocity());
  if (flow <= 0.0) {
    m_efficiency = 0.0;
  }
  m_interceptedFlow = m_efficiency * flow;
  m_bypassFlow = flow - m_interceptedFlow;
  return std::isfinite(m_efficiency);
}

void EDitchInletCalcs::ComputeSplashOverAndEfficiency(double frontalFlowRatio,
                                                      double approachVelocity) {
  const double length = m_grateLength;
  m_splashOverVelocity = m_userSplashOverVelocity > 0.0
                             ? m_userSplashOverVelocity
                             : GrateTypes::SplashOverVelocity(m_grateType, length);
  // Frontal flow efficiency Rf = 1 - 0.09 (V - Vo), the design manual's grate equation.
  const double frontal =
      std::clamp(1.0 - 0.09 * (approachVelocity - m_splashOverVelocity), 0.0, 1.0);
  // The side flow runs down the ditch's side slopes to a grate that spans the bottom,
  // across the bottom to a narrower one.
  const ChannelCalcs::SectionBanks shape = DitchShape();
  const double sideSlopes = shape.leftSlope + shape.rightSlope;
  double crossSlope = kBottomCrossSlope;
  if (!NarrowerThanBottom(m_grateWidth, shape)) {
    crossSlope = std::fabs(sideSlopes) <= kSmall ? kVerticalSidesCrossSlope : 2.0 / sideSlopes;
  }
  // Side flow efficiency Rs = 1 / (1 + 0.15 V^1.8 / (Sx L^2.3)).
  const double side = std::clamp(
      1.0 / (1.0 + 0.15 * std::pow(approachVelocity, 1.8) / (crossSlope * std::pow(length, 2.3))),
      0.0, 1.0);
  // Grate efficiency E = Rf Eo + Rs (1 - Eo).
  m_efficiency = std::clamp(side * (1.0 - frontalFlowRatio) + frontalFlowRatio * frontal, 0.0, 1.0);
}

bool EDitchInletCalcs::ComputeInletInSag() {
  const double flow = GetChannelCalc().GetFlow();
  m_interceptedFlow = flow;
  m_bypassFlow = 0.0;
  const double openingRatio =
      m_userOpeningRatio > 0.0 ? m_userOpeningRatio : GrateTypes::OpeningRatio(m_grateType);
  const double unclogged = 1.0 - m_percentClogging / 100.0;
  m_perimeter = 2.0 * (m_grateWidth + m_grateLength);
  m_openingArea = openingRatio * m_grateWidth * m_grateLength;
  m_effPerimeter = m_perimeter * unclogged;
  m_effOpeningArea = m_openingArea * unclogged;
  // Weir depth (Q / (Cw Pe))^(2/3) and orifice depth (Q / (Co Ae))^2 / 2g; the deeper one
  // controls, the orifice on a tie.
  const double weirDepth = std::pow(flow / (kWeirCoefficient * m_effPerimeter), 2.0 / 3.0);
  const double orificeRatio = flow / (kOrificeCoefficient * m_effOpeningArea);
  const double orificeDepth = orificeRatio * orificeRatio / kTwoGOrifice;
  if (weirDepth > orificeDepth) {
    m_flowType = kWeirFlow;
    m_computedGrateDepth = weirDepth;
  } else {
    m_flowType = kOrificeFlow;
    m_computedGrateDepth = orificeDepth;
  }
  ComputeSagTopWidth();
  m_efficiency = 1.0;
  return std::isfinite(m_computedGrateDepth);
}

bool EDitchInletCalcs::ComputeSagTopWidth() {
  EChannelCalcs copy = GetChannelCalc();
  copy.SetSolveFor(kFlowFromDepth);
  copy.SetChannelDepth(m_computedGrateDepth);
  const bool computed = copy.Calculate(true);
  m_computedTopWidth = computed ? copy.GetTopWidth() : 0.0;
  return computed;
}

bool EDitchInletCalcs::ComputeBlockHeight() {
  if (!ComputeInletInSag()) {
    return false;
  }
  const EChannelCalcs& channel = GetChannelCalc();
  const double velocity = channel.GetVelocity();
  m_velocityHead = velocity * velocity / kTwoGVelocityHead;
  // The water surface falls with the ditch from the grate's centre to the block.
  m_depthAtBlock =
      (0.5 * m_grateLength + m_distanceToBlock) * channel.GetLongSlope() + m_computedGrateDepth;
  m_specificEnergy = channel.GetChannelDepth() + m_velocityHead;
  m_blockHeight = std::max(m_specificEnergy, m_depthAtBlock);
  return true;
}

}  // namespace DitchInletCalcs
