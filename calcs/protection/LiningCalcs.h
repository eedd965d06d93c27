// The channel lining design analysis: one channel, four lining types, and the flow
// depth at which the lining's own Manning's n carries the channel's design flow. The
// channel is the analysis's own or a channel analysis of the project. A project channel
// is only ever read: every compute works on a copy of the selected channel, which takes
// the lining's n and the flow at it. An own channel given its flow takes them too.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/protection/LiningGabion.h"
#include "calcs/protection/LiningRECP.h"
#include "calcs/protection/LiningRiprap.h"
#include "calcs/protection/LiningVegetation.h"
#include "core/CopyableCalc.h"
#include "core/LostSource.h"
#include "core/TakenValueMarks.h"

namespace LiningCalcs {

struct ChannelShape;
struct ChannelFlowValues;

enum LiningType : int { RIPRAP = 0, VEGETATION = 1, RECP = 2, GABION = 3, LINING_TYPE_COUNT };

// SELCHANNEL values below the project's channels.
inline constexpr int kOwnChannel = 0;
inline constexpr int kNewChannel = 1;
inline constexpr int kFirstProjectChannel = 2;

class ELiningCalcs : public ZovCalcs::ECopyableCalc<ELiningCalcs> {
 public:
  ELiningCalcs();

  bool Compute() override;
  bool WriteToFile(std::FILE* out) const override;
  bool ReadFromFile(std::FILE* in) override;
  void ResolveProjectReferences() override;
  bool TakesProjectAnalyses() const override { return true; }
  bool TakesFrom(const std::string& guidText) const override;
  // The cards of each source the analysis can take.
  static std::vector<KorvaneProject::SourceLinkCards> SourceLinks();
  // The project channel in use is being deleted: the lining takes it as its own channel, so
  // that it keeps the section, slope and flow it was designed for, marked as no longer given
  // by the channel until a channel is chosen.
  void SourceDeleted(const std::string& guidText) override;
  // The channel's values that the lining keeps as its own, each marked as no longer given, while
  // the project channel it took them from is deleted or its position (read from an older file)
  // names none; none otherwise.
  std::vector<TakenValues::TakenValueMark> SourceGoneMarks() const;
  // A position read from an older file that names no channel becomes the analysis's own data,
  // what the channel fed kept and marked as its source gone, as after a deletion: a save then
  // reads back clean.
  void SettlePositionNamingNothing();
  // Whether the lining takes its own channel: chosen, or in place of a channel that its
  // position (read from an older file) does not name.
  bool TakesOwnChannel() const;
  virtual bool CheckSelectedLining();

  void SetDefaults();
  // Hands the selected channel over, then solves the lining's depth for the channel's
  // design flow. On failure the selected lining's results are 0, the linings hold the
  // channel as handed over (not a trial), the reason is kept and false is returned; unless
  // quiet, a message says why, or names the shallower depths that also carry the flow.
  bool ComputeData(const bool& quiet);
  // Why the last compute gave no results, in words for the user; empty after a success.
  const std::string& GetFailureReason() const { return m_failureReason; }
  // The depths (ft), shallow to deep, below the one used at which the lining's n also
  // carries the design flow; empty after a failure.
  const std::vector<double>& GetShallowerDepths() const { return m_shallowerDepths; }
  // A depth (ft) at which the lining's n relations carry the design flow with an n (-) beyond
  // the range of n, which is not used.
  struct BeyondRangeDepth {
    double depth = 0.0;
    double n = 0.0;
  };
  // Every such depth, shallow to deep, beside the one used; empty after a failure.
  const std::vector<BeyondRangeDepth>& GetBeyondRangeDepths() const { return m_beyondRangeDepths; }
  // Takes a fresh copy of the selected channel, computes it and hands its values to
  // all four linings.
  void TransferChannelGeometry();
  // Why the channel of the last hand-over, its input complete, gave the linings no geometry:
  // its compute failed, in the channel's own words; empty when it gave one, was not complete
  // or no channel was handed over.
  const std::string& GetChannelFailure() const { return m_channelFailure; }

  double GetLiningManningsN();
  double GetLiningDepth() const;
  double GetLiningFlow();
  void SetUseBathurst(const bool& use);
  // Computes the selected lining with the channel it holds; its n, or 0 when its input
  // is incomplete or the n is not usable.
  double ComputeSelectedLining(const bool& quiet);
  void SetGeometryComputed(const bool& computed);

  // The compute copy takes the n (with OVERRIDE when it uses a lining, and in every
  // station of a cross section).
  void ApplyManningsNToChannel(const double& n);
  // The project index of the selected channel analysis, found by its GUID; -1 when
  // there is none.
  int GetSelectedChannelIndex();

  // The message that refuses to compute while the lining type, or a code of the selected
  // lining, read from a file lies outside its list; empty when none does.
  std::string ChoiceOutOfList();
  int GetLiningType() const { return m_liningType; }
  void SetLiningType(int type) { m_liningType = type; }
  int GetSelMethod() const { return m_selMethod; }
  void SetSelMethod(int method) { m_selMethod = method; }
  int GetSelChannel() const { return m_selChannel; }
  // A new choice forgets the GUID of the previous one.
  void SetSelChannel(int selection);
  const std::string& GetSelChannelGuid() const { return m_selChannelGuid; }

  ELiningRiprap& Riprap() { return m_riprap; }
  ELiningVegetation& Vegetation() { return m_vegetation; }
  ELiningRECP& Product() { return m_recp; }
  ELiningGabion& Gabion() { return m_gabion; }
  const ELiningGabion& Gabion() const { return m_gabion; }
  ChannelCalcs::EChannelCalcs& OwnChannel() { return m_channel; }
  const ChannelCalcs::EChannelCalcs& OwnChannel() const { return m_channel; }
  // Whether the design flow is the one the channel's given depth carries at its n (else
  // the channel is given its flow).
  bool DesignFlowFromDepth() const { return m_designFlowFromDepth; }
  // The depth (ft) the channel is given, whose flow is the design flow; 0 when the channel
  // is given its flow.
  double GivenDepth() const { return m_givenDepth; }
  // The copy of the selected channel that the last hand-over took, if any.
  const std::optional<ChannelCalcs::EChannelCalcs>& ComputeChannel() const {
    return m_computeChannel;
  }

 private:
  static const KeywordCards::CardTable<ELiningCalcs>& Cards();
  ELiningBaseCalcs* SelectedLining();
  const ELiningBaseCalcs* SelectedLining() const;
  void HandOverChannel();
  static void GiveChannelTo(ELiningBaseCalcs& lining, const ChannelShape& shape,
                            const ChannelFlowValues& flowValues);
  void GiveChannelToLinings(const ChannelShape& shape, const ChannelFlowValues& flowValues);
  void TransferChannelGeometry(bool quiet);
  enum DepthOutcome { kSettled, kNoInput, kStoneTooLarge, kFlowInStep, kNoDepth, kNBeyondRange };
  DepthOutcome SolveLiningDepth();
  // The working channel solved for its geometry at a trial depth (ft); false when it
  // cannot hold that depth.
  bool SolveWorkChannelAt(double depth);
  // The mean depth A/T at a trial depth (ft); none when the channel cannot hold it.
  std::optional<double> MeanDepthAt(double depth);
  // What a trial depth gives: the flow (cfs) that Manning's equation carries there with the
  // selected lining's n, and which equation of the lining's n relation gives that n
  // (NRelationAt, or -1 below the shallowest mean depth at which the relation holds).
  struct LiningTrial {
    std::optional<double> flow;      // none where the lining's n cannot be evaluated
    std::optional<double> relation;  // none where the channel cannot hold the depth
  };
  // Hands the channel at a trial depth (ft), carrying the design flow (cfs), to the
  // selected lining and computes it there.
  LiningTrial TrialAt(double depth, double designFlow);
  // The flows (cfs) at the scan's depths (ft), with the depths at which the relation in
  // force changes added, and those changes (ft).
  struct ScannedFlows {
    std::map<double, std::optional<double>> flows;
    std::vector<double> relationChanges;
  };
  ScannedFlows ScanFlows(const std::vector<double>& depths, double designFlow);
  // Adds the depths either side of every turn of the flow from falling to rising inside a
  // stretch between two changes of the geometry (ft) or of the relation in force, with
  // their flows, to the scan.
  void AddTurns(ScannedFlows& scanned, const std::vector<double>& geometryChanges,
                double designFlow);
  // Why the solve ended without results, in words for the user; empty when the selected
  // lining has none to give.
  std::string ReasonFor(DepthOutcome outcome);
  // Ends a compute without results for the reason given; always false.
  bool Refuse(const std::string& reason, bool quiet);
  // An own channel given its flow, while the channel is coupled, takes the lining's n after
  // a compute.
  bool OwnChannelTakesLiningN() const;
  // Whether the own channel holds the n a compute wrote into it, in place of another n it
  // was entered with.
  bool OwnChannelHoldsLiningN() const;
  // The same for the n of each station of the own channel's cross section.
  bool OwnStationsHoldLiningN() const;
  // The n of each point of the own channel's cross section (as many as it has points); empty
  // for another shape.
  std::vector<double> OwnStationN() const;
  // After a refusal, the own channel given its flow goes back to the n it was entered with
  // (each station of a cross section to its own) and is computed for the flow it now has:
  // nothing the lining found for an earlier flow, nor a result of that flow, stays in it.
  void ReturnOwnChannelToItsEnteredN();
  // Once the block is read: the stations' entered n are used when they are one for each
  // station of the own cross section, else named as not used.
  void TakeEnteredStationN();
  int ResolveChannel(bool quiet);
  // Why SELCHANNEL, read with no GUID beside it, names no channel; empty while it names one or
  // a choice before them.
  std::string PositionProblem() const;

  int m_liningType = RIPRAP;
  int m_selMethod = 0;
  int m_selChannel = kOwnChannel;
  std::string m_selChannelGuid;
  // The project channel in use was deleted; the own channel holds what it gave.
  bool m_channelSourceDeleted = false;
  // The position as read that named no channel, while the lining takes its own data in its
  // place; none after a deletion.
  int m_lostChannelPosition = KorvaneProject::kNoPositionAsRead;
  KeywordCards::GuidCardRead m_selChannelGuidRead;
  KeywordCards::GuidCardRead m_selChannelRead;
  KeywordCards::GuidCardRead m_ownChannelGuidRead;
  ELiningRiprap m_riprap;
  ELiningVegetation m_vegetation;
  ELiningRECP m_recp;
  ELiningGabion m_gabion;
  ChannelCalcs::EChannelCalcs m_channel;
  ChannelCalcs::EChannelCalcs m_workChannel;
  std::optional<ChannelCalcs::EChannelCalcs> m_computeChannel;
  std::string m_failureReason;
  std::string m_channelFailure;
  bool m_designFlowFromDepth = false;
  double m_givenDepth = 0.0;
  std::vector<double> m_shallowerDepths;
  std::vector<BeyondRangeDepth> m_beyondRangeDepths;
  // The n the own channel was entered with, and the lining's n a compute last wrote into
  // it (0 when none is known). The entered n is saved while the channel holds the other,
  // so that a refusal after a reopen still gives it back.
  double m_enteredChannelN = 0.0;
  double m_linedChannelN = 0.0;
  // The same for each station of the own channel's cross section (empty when none is known),
  // and the line of the card that held the entered ones.
  std::vector<double> m_enteredStationN;
  std::vector<double> m_linedStationN;
  int m_enteredStationNLine = 0;
};

}  // namespace LiningCalcs
