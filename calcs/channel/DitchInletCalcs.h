// The median or roadside ditch drop inlet: a grate in the bottom of a ditch whose flow a
// channel analysis gives, either the inlet's own embedded channel or a channel analysis
// of the project (found again by its GUID when the project's list changes). It computes
// the inlet on grade (the intercepted and bypass flow), the inlet in a sag (the ponding
// depth over the grate) or the minimum height of a channel block (berm) downstream of
// the grate. Values are U.S. customary: ft, cfs, ft/s, ft^2.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/SectionBanks.h"
#include "core/CardTable.h"
#include "core/CopyableCalc.h"
#include "core/KorvaneGuid.h"
#include "core/LostSource.h"
#include "core/TakenValueMarks.h"

namespace DitchInletCalcs {

// Where the grate sits.
enum Location : int {
  kOnGrade = 0,
  kInSag = 1,
};

// How the water enters the grate in a sag.
enum SagFlowType : int {
  kWeirFlow = 0,
  kOrificeFlow = 1,
};

// Channel selections below the project's channels, in the order of the project's
// channel choice list.
inline constexpr int kOwnChannel = 0;
inline constexpr int kNewChannel = 1;
inline constexpr int kFirstProjectChannel = 2;

// The cross slope (ft/ft) that the side flow of a grate narrower than the ditch's bottom
// takes across the bottom, whatever the ditch's side slopes.
inline constexpr double kBottomCrossSlope = 0.01;

class EDitchInletCalcs : public ZovCalcs::ECopyableCalc<EDitchInletCalcs> {
 public:
  EDitchInletCalcs();

  // Every input and stored result back to its default; the embedded channel, the
  // computed top width, the sag flow type, the notes and the GUID stay.
  void SetDefaults();

  bool Compute() override;
  bool WriteToFile(std::FILE* out) const override;
  // Reads up to END_DITCH_INLET_CALC; false when the file ends before it.
  bool ReadFromFile(std::FILE* in) override;
  // Moves the selection to where the selected channel now stands; when it is gone, falls
  // back to the embedded channel with one warning.
  void ResolveProjectReferences() override;
  bool TakesProjectAnalyses() const override { return true; }
  bool TakesFrom(const std::string& guidText) const override;
  // The cards of each source the analysis can take.
  static std::vector<KorvaneProject::SourceLinkCards> SourceLinks();
  // The project channel in use is being deleted: the inlet takes a copy of it as its own
  // channel, so that its design stands, and its given flow (or depth) is marked as no longer given
  // by the channel it was taken from, until a channel is chosen, the value is typed or the own
  // channel's data are accepted in its dialog.
  void SourceDeleted(const std::string& guidText) override;
  void ClearChannelSourceDeleted() { m_channelSourceDeleted = false; }
  // The channel's given value, as the inlet now takes it from its own channel, marked while
  // the project channel it was taken from is deleted, or while its position, read from an
  // older file, names no channel; none otherwise.
  std::vector<TakenValues::TakenValueMark> SourceDeletedMarks() const;
  // A position read from an older file that names no channel becomes the analysis's own data,
  // what the channel fed kept and marked as its source gone, naming that position as read: a
  // save then reads back clean.
  void SettlePositionNamingNothing();

  // The channel, then the grate. False when the channel or the input check fails, both
  // grate dimensions are missing or the location is unknown; every result is then 0 (Eo
  // 1). Quiet suppresses every message, never the check.
  bool Calculate(bool quiet);
  bool CheckInput(bool quiet) const;
  // False, said unless quiet, while a location or grate type read from a file lies outside
  // its list.
  bool CheckChoices(bool quiet) const;
  // Whether the channel's inputs are complete and both grate dimensions exceed 1e-5 ft;
  // shows nothing.
  bool IsInputComplete() const;

  // The channel choice: 0 the embedded channel, 1 a channel still to be created (the
  // embedded one meanwhile), k >= 2 the (k - 2)-th channel of the project. Setting it
  // takes the GUID of the project channel it names.
  int GetSelChannel() const { return m_selChannel; }
  void SetSelChannel(int selection);
  const std::optional<ZovCalcs::KorvaneGuid>& GetSelChannelGuid() const { return m_selChannelGuid; }
  // The channel in use: the selected project channel (the project's own object) or the
  // embedded one. A project channel that is gone is never replaced by the one now
  // standing at its position. Shows nothing.
  ChannelCalcs::EChannelCalcs& GetChannelCalc();
  const ChannelCalcs::EChannelCalcs& GetChannelCalc() const;
  ChannelCalcs::EChannelCalcs& OwnChannel() { return m_channel; }
  const ChannelCalcs::EChannelCalcs& OwnChannel() const { return m_channel; }

  // The channel in use: flow (cfs), depth (ft), velocity (ft/s), its solve-for selector
  // (1: the depth from the flow, 0: the flow from the depth), its computation and checks.
  double GetChannelFlow() const { return GetChannelCalc().GetFlow(); }
  double GetChannelDepth() const { return GetChannelCalc().GetChannelDepth(); }
  double GetChannelVelocity() const { return GetChannelCalc().GetVelocity(); }
  void SetChannelFlow(double flow) { GetChannelCalc().SetFlow(flow); }
  void SetChannelDepth(double depth) { GetChannelCalc().SetChannelDepth(depth); }
  int GetChannelSolveFor() const { return GetChannelCalc().GetSolveFor(); }
  void SetChannelSolveFor(int solveFor) { GetChannelCalc().SetSolveFor(solveFor); }
  bool CalculateChannel(bool quiet) { return GetChannelCalc().Calculate(quiet); }
  bool CheckChannelInput(bool quiet) const { return GetChannelCalc().CheckInputs(quiet); }
  bool IsChannelInputComplete() const { return GetChannelCalc().IsInputComplete(); }
  // The channel in use gets the shape, slope and roughness; with a flow of 1e-6 cfs or
  // less it computes the flow from the depth, otherwise the depth from the flow.
  void SetChannelData(int channelType, double sideSlope1, double sideSlope2, double bottomWidth,
                      double longSlope, double manningsN, double flow, double depth);

  // The steps of Calculate, on the channel in use as computed.
  bool ComputeInletOnGrade();
  bool ComputeInletInSag();
  bool ComputeBlockHeight();
  // The top width (ft) of a copy of the channel at the computed grate depth; 0 and false
  // when the copy cannot be computed.
  bool ComputeSagTopWidth();
  // Whether the computation uses the ditch's bottom width and side slopes: the grate on
  // grade without the block.
  bool UsesDitchShape() const { return !m_computeBlockHeight && m_location == kOnGrade; }
  // The bottom width and side slopes (left, right) of the channel in use that the side flow
  // runs down: a cross section's read at the channel's depth, a rectangle's (or box's)
  // width between vertical sides, a triangle's slopes without a bottom, a trapezoid's
  // fields; a pipe has none. A refusal names the channel.
  ChannelCalcs::SectionBanks DitchShape() const;
  // Whether the grate on grade is narrower than the ditch's bottom, so that its side flow
  // takes kBottomCrossSlope instead of the side slopes; false while the ditch's shape is
  // refused. Follows the inputs and the channel's depth; nothing of it is stored.
  bool TakesBottomCrossSlope() const;
  // Splash-over velocity and efficiency of the grate on grade.
  //   frontalFlowRatio Eo (-), approachVelocity V (ft/s)  ->  Vo (ft/s), E (-)
  void ComputeSplashOverAndEfficiency(double frontalFlowRatio, double approachVelocity);

  bool GetComputeBlockHeight() const { return m_computeBlockHeight; }
  void SetComputeBlockHeight(bool compute) { m_computeBlockHeight = compute; }
  int GetLocation() const { return m_location; }
  void SetLocation(int location) { m_location = location; }
  double GetDistanceToBlock() const { return m_distanceToBlock; }
  void SetDistanceToBlock(double distance) { m_distanceToBlock = distance; }
  int GetGrateType() const { return m_grateType; }
  void SetGrateType(int grateType) { m_grateType = grateType; }
  double GetGrateWidth() const { return m_grateWidth; }
  void SetGrateWidth(double width) { m_grateWidth = width; }
  double GetGrateLength() const { return m_grateLength; }
  void SetGrateLength(double length) { m_grateLength = length; }
  double GetPercentClogging() const { return m_percentClogging; }
  void SetPercentClogging(double percent) { m_percentClogging = percent; }
  double GetUserSplashOverVelocity() const { return m_userSplashOverVelocity; }
  void SetUserSplashOverVelocity(double velocity) { m_userSplashOverVelocity = velocity; }
  double GetUserOpeningRatio() const { return m_userOpeningRatio; }
  void SetUserOpeningRatio(double ratio) { m_userOpeningRatio = ratio; }
  int GetFlowType() const { return m_flowType; }
  void SetFlowType(int flowType) { m_flowType = flowType; }

  double GetComputedVelocityHead() const { return m_velocityHead; }
  double GetComputedDepthAtBlock() const { return m_depthAtBlock; }
  double GetComputedSpecificEnergy() const { return m_specificEnergy; }
  double GetComputedBlockHeight() const { return m_blockHeight; }
  double GetEfficiency() const { return m_efficiency; }
  double GetInterceptedFlow() const { return m_interceptedFlow; }
  double GetPerimeter() const { return m_perimeter; }
  double GetEffPerimeter() const { return m_effPerimeter; }
  double GetFlowAreaOnSag() const { return m_openingArea; }
  double GetEffFlowAreaOnSag() const { return m_effOpeningArea; }
  double GetComputedGrateDepth() const { return m_computedGrateDepth; }
  double GetComputedTopWidth() const { return m_computedTopWidth; }
  double GetBypassFlow() const { return m_bypassFlow; }
  double GetSplashOverVelocity() const { return m_splashOverVelocity; }
  double GetFrontalFlowRatio() const { return m_frontalFlowRatio; }

 private:
  // Its inputs' declarations name their members.
  friend struct DitchInletInputs;
  // The block's cards: one table writes and reads them.
  static const KeywordCards::CardTable<EDitchInletCalcs>& Cards();
  // The project index of the selected channel: by GUID when there is one, else by
  // position; -1 for the embedded channel or a channel that is gone.
  int SelectedChannelIndex() const;
  bool CheckGrateInput(bool quiet) const;
  // False, said unless quiet, while the computation uses a ditch shape the channel lacks.
  bool CheckDitchShape(bool quiet) const;
  bool ComputeSelectedCase();
  // Every result back to 0, Eo to 1.
  void ClearResults();

  int m_selChannel = kOwnChannel;
  bool m_channelSourceDeleted = false;
  // The position as read that named no channel, while the inlet takes its own data in its
  // place; none after a deletion.
  int m_lostChannelPosition = KorvaneProject::kNoPositionAsRead;
  std::optional<ZovCalcs::KorvaneGuid> m_selChannelGuid;
  KeywordCards::GuidCardRead m_selChannelGuidRead;
  KeywordCards::GuidCardRead m_selChannelRead;
  KeywordCards::GuidCardRead m_ownChannelGuidRead;
  ChannelCalcs::EChannelCalcs m_channel;
  bool m_computeBlockHeight = false;
  double m_velocityHead = 0.0;    // ft
  double m_depthAtBlock = 0.0;    // ft
  double m_specificEnergy = 0.0;  // ft
  double m_blockHeight = 0.0;     // ft
  int m_location = kOnGrade;
  double m_distanceToBlock = 0.0;  // from the grate's downstream end to the block, ft
  int m_grateType = 0;
  double m_grateWidth = 0.0;   // W, ft
  double m_grateLength = 0.0;  // L, ft
  double m_efficiency = 0.0;
  double m_interceptedFlow = 0.0;  // cfs
  double m_percentClogging = 0.0;
  double m_perimeter = 0.0;           // P, ft
  double m_effPerimeter = 0.0;        // Pe, ft
  double m_openingArea = 0.0;         // A, ft^2
  double m_effOpeningArea = 0.0;      // Ae, ft^2
  double m_computedGrateDepth = 0.0;  // ponding depth at the grate's centre, ft
  double m_computedTopWidth = 0.0;    // channel top width at that depth, ft
  double m_bypassFlow = 0.0;          // cfs
  double m_splashOverVelocity = 0.0;  // Vo, ft/s
  double m_userSplashOverVelocity = 0.0;
  double m_userOpeningRatio = 0.0;
  int m_flowType = kWeirFlow;
  double m_frontalFlowRatio = 1.0;  // Eo
};

}  // namespace DitchInletCalcs
