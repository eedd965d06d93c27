// Channel or gutter flow, the third segment of a time of concentration. Its velocity
// and Manning's n come from a source calculator: a channel (METHOD 0) or a gutter-only
// curb and gutter (METHOD 1), either the segment's own local one (CHANCURB 0) or the
// k-th project calculator of that type (CHANCURB k + 2), which the segment also keeps
// by GUID so that changes to the project's list never re-target it.
// Elevations and length in ft, slope in ft/ft, velocity in ft/s, flow in cfs, time in min.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/CurbCalcs.h"
#include "core/CardTable.h"
#include "core/LostSource.h"
#include "core/TakenValueMarks.h"

namespace TimeOfConcentration {

// METHOD: the kind of source calculator.
enum SourceMethod : int {
  kChannelSource = 0,
  kCurbSource = 1,
};
// The METHOD that the total-time rows and the flow optimisation treat as "no channel flow
// source": no final-solution row, nothing to optimise.
inline constexpr int kNoSourceMethod = 2;

// CHANCURB: the entries of the source choice list before the project's calculators.
inline constexpr int kNoSourceChoice = -1;
inline constexpr int kLocalSource = 0;
inline constexpr int kCreateNewSource = 1;
inline constexpr int kFirstProjectSource = 2;

// The segment's slope and its source's longitudinal slope (ft/ft) agree when they differ by
// less than this.
inline constexpr double kSlopeTolerance = 0.0005;

// What a source that cannot carry the segment's flow gives instead of a travel time.
inline constexpr const char* kCapacityMessage =
    "The channel capacity is less than the specified flow!";

// A source calculator computed quietly at the flow (cfs), as the segment computes it: a
// channel's depth from the flow, a gutter's spread from the flow (the gutter alone, without
// its inlet). False when it cannot.
bool ComputeChannelAtFlow(ChannelCalcs::EChannelCalcs& channel, double flow);
bool ComputeCurbAtFlow(CurbCalcs::ECurbCalcs& curb, double flow);

// The cards by which a segment of the METHOD takes a project channel or curb and gutter.
KorvaneProject::SourceLinkCards SourceLinkOf(int method);

class ETimeChannelFlow {
 public:
  ETimeChannelFlow();

  // Runs the source's capacity check (stored in the capacity flag), then whether the
  // travel time can be computed: L, n and the velocity above 0.
  bool HasData();
  // Whether the segment adds a travel time to the total: it has data, or its source cannot
  // carry its flow and the segment keeps the length, n and velocity it took (its travel
  // time stays as taken, and the capacity message says why).
  bool AddsTravelTime();
  // The check of a circular pipe source running full; a curb and gutter and other
  // channel shapes pass.
  bool CheckSourceCapacity();
  bool CheckLocalCapacity();
  bool CheckProjectCapacity(const int& k);
  // What a failed capacity check says: the capacity message, naming the source and that the
  // segment keeps the travel time it took.
  std::string CapacityMessage() const;
  // Stores the slope and returns the travel time (min); without data the stored time
  // is kept.
  double ComputeTravelTime();
  // The segment's slope comes from its elevations and length, while the velocity it takes is
  // its source's at the source's own longitudinal slope: where the two slopes disagree, a
  // note that says so ("From the elevations; velocity at the channel's own slope, 0.0200
  // ft/ft", "m/m" when si); empty where they agree or there is no slope to compare.
  std::string SlopeNote(bool si) const;
  // What a channel analysis says beside the velocity the segment took from its channel or gutter
  // where it runs beyond every real channel, in its words; empty otherwise.
  std::string BeyondEveryChannelNote(bool si) const;

  // Hands the flow (cfs) to the chosen source, computes it quietly and takes its
  // velocity and n. A project source is computed as a copy: the project is not changed.
  // False when the source cannot carry the flow: the segment and its local source then
  // keep what they held. A segment without a source to compute has nothing to refuse.
  bool ComputeSourceWithFlow(const double& flow);
  // Whether the chosen source carries the flow (cfs), computed on a copy; true without a
  // source to compute.
  bool CarriesFlow(double flow) const;

  // Computing a source quietly and taking its velocity, n and (where the segment lacks
  // them) its length or bottom elevation from its slope.
  void PullFromLocalChannel();
  void PullFromProjectChannel(const int& k);
  void PullFromLocalCurb();
  void PullFromProjectCurb(const int& k);
  // Handing the segment's n, where it has one, and its slope, where the calculator has
  // none, to a source.
  void PushToLocalChannel();
  void PushToLocalCurb();
  void PushToProjectCurb(const int& k);

  // The velocity (ft/s) of a source after computing it quietly; 0 when it fails.
  double GetLocalVelocity() const;
  double GetProjectVelocity(const int& k) const;
  double GetSourceVelocity() const;
  // The stored longitudinal slope (ft/ft) of a source.
  double GetProjectSlope(const int& k) const;
  double GetSourceSlope() const;
  // The shape code: 1 for a curb and gutter, the CHANNELTYPE of a channel.
  int GetLocalChannelType() const;
  int GetProjectChannelType(const int& k) const;
  int GetSourceChannelType() const;
  // Warns when a cross-section channel's depth rises above its lower end: the channel
  // was computed with vertical walls there.
  void WarnLocalVerticalWalls() const;
  void WarnProjectVerticalWalls(const int& k) const;
  void WarnVerticalWalls() const;
  // The same after the rational optimisation settled at the flow (cfs): a project
  // channel is computed at that flow on a copy.
  void WarnVerticalWallsAtFlow(double flow) const;

  // The project index of the chosen source; -1 for none or a local source.
  int GetSourceCalcIndex() const;
  // "Local Channel Data", "Local Curb and Gutter Data", the project source's name, or
  // an empty text.
  std::string GetSourceName() const;

  // Chooses an entry of the source choice list (CHANCURB) and keeps the GUID of the
  // project calculator it names, or none.
  void ChooseSource(int choice);
  // The project source in use is being deleted: the segment takes a copy of it as its local
  // source, so that its slope and n stand with the velocity it keeps, marked.
  void SourceDeleted();
  // A position read from an older file that names no source becomes the local data, the
  // velocity it fed kept and marked as its source gone, naming that position as read: a save
  // then reads back clean.
  void SettlePositionNamingNothing();
  // Why the velocity is no longer given: its source was deleted, or its position as read names
  // none; empty while neither stands.
  std::string GoneReason() const;
  // The velocity, while the project source it was taken from is deleted or its position (read
  // from an older file) names none, marked as no longer given; none otherwise.
  std::vector<TakenValues::TakenValueMark> KeptValueMarks() const;
  // The mark's words for the velocity ("the channel no longer gives a value: it was
  // deleted"); empty while no mark stands.
  std::string KeptVelocityNote() const;
  // Why CHANCURB, read with no GUID beside it, names no source of the segment's kind ("its
  // position (CHANCURB 9) names no channel analysis of the project"); empty while it names one
  // or a choice before them, or the segment takes no source.
  std::string PositionProblem() const;
  // Whether no source is chosen yet (the dialog's list left without a choice after the kind
  // changed) and the segment took no velocity: nothing is named, and nothing was fed.
  bool IsUnsetChoice() const;
  // Finds the project source again by its GUID and moves CHANCURB to where it now
  // stands; a source without a GUID (an older file) takes the GUID of the calculator
  // at its position. A source that is gone falls back to the local data with a warning
  // naming the analysis.
  void ResolveProjectSource(const std::string& analysisName);
  const std::optional<ZovCalcs::KorvaneGuid>& GetSourceGuid() const { return m_sourceGuid; }

  // The message refusing a METHOD kept as read outside its list; empty otherwise.
  std::string ChoiceOutOfList() const;

  bool WriteToFile(std::FILE* out) const;
  // Reads from just after "TIMECHANNEL" up to ENDTIMECHANNEL; false at the end of the
  // file, with what was read kept.
  bool ReadFromFile(std::FILE* in);

  int m_method = kChannelSource;
  int m_chanCurb = kLocalSource;
  double m_topElevation = 0.0;     // ft
  double m_bottomElevation = 0.0;  // ft
  double m_length = 0.0;           // ft
  double m_mannings = 0.0;         // -
  double m_slope = 0.0;            // ft/ft
  double m_velocity = 0.0;         // ft/s
  double m_travelTime = 0.0;       // min
  // The velocity was computed with the flow on which the rational optimisation settled.
  bool m_solution = false;
  // The project source that the velocity was taken from was deleted: the velocity stays,
  // given by no source, until a source is chosen or gives one afresh.
  bool m_sourceDeleted = false;
  // The position as read that named no source, while the segment takes its local data in its
  // place; none after a deletion.
  int m_lostPosition = KorvaneProject::kNoPositionAsRead;
  // Result of the last capacity check; not written.
  bool m_capacityOk = true;
  ChannelCalcs::EChannelCalcs m_localChannel;
  CurbCalcs::ECurbCalcs m_localCurb;

 private:
  static const KeywordCards::CardTable<ETimeChannelFlow>& Cards();

  // Where the chosen source is: the local calculator, or a project index (-1: none).
  struct SourceRef {
    bool local;
    int index;
  };
  SourceRef FindSource() const;
  // A project choice whose k is not below the number of calculators in the project.
  bool IsChoiceBeyondProject() const;
  // The calculator type of METHOD; -1 for another METHOD.
  int SourceType() const;
  // The project index of the k-th calculator of the source type; -1 for none.
  int ProjectIndexAt(int k) const;
  int ProjectIndexOfGuid() const;
  const ChannelCalcs::EChannelCalcs* ProjectChannel(int index) const;
  const CurbCalcs::ECurbCalcs* ProjectCurb(int index) const;
  // The source calculator of the segment's METHOD at the place found; null for none.
  const ChannelCalcs::EChannelCalcs* SourceChannel(const SourceRef& source) const;
  const CurbCalcs::ECurbCalcs* SourceCurb(const SourceRef& source) const;

  bool CheckChannelCapacity(const ChannelCalcs::EChannelCalcs& source);
  void TakeChannelResults(ChannelCalcs::EChannelCalcs& source);
  void TakeCurbResults(CurbCalcs::ECurbCalcs& source);
  void FillInFromSlope(double slope);
  // The n a push gives a calculator whose n is calcMannings.
  double PushedMannings(double calcMannings) const;
  // The slope (ft/ft) a push gives a calculator whose slope is calcSlope.
  double PushedSlope(double calcSlope) const;
  double ProjectVelocity(int index) const;
  double ProjectSlope(int index) const;
  int ProjectChannelType(int index) const;
  void ComputeProjectSourceWithFlow(int index, double flow);

  std::optional<ZovCalcs::KorvaneGuid> m_sourceGuid;
  KeywordCards::GuidCardRead m_sourceGuidRead;
  KeywordCards::GuidCardRead m_chanCurbRead;
  // Working copy of the capacity check; not written.
  ChannelCalcs::EChannelCalcs m_checkChannel;
};

}  // namespace TimeOfConcentration
