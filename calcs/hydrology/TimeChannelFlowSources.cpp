// The channel-flow segment's source calculators: finding them in the project, handing
// them a flow, taking their results and handing them the segment's n and slope.
#include <algorithm>

#include "calcs/hydrology/TimeChannelFlow.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"

namespace TimeOfConcentration {
namespace {

using ChannelCalcs::EChannelCalcs;
using CurbCalcs::ECurbCalcs;
using KorvaneProject::EKorvaneProject;

const char* const kVerticalWallsMessage =
    "The channel's capacity was exceeded.  The Korvane assumed vertical walls at the ends of "
    "your cross section.";

// Solve-for selectors: a channel's depth from its flow; a curb's first selector.
constexpr int kDepthFromFlow = 1;
constexpr int kCurbSelector = 0;
// The curb's UNKNOWN: the spread is computed from the flow.
constexpr int kSpreadFromFlow = 0;
// GetSourceChannelType of a curb and gutter.
constexpr int kCurbShape = 1;

// The vertical-wall warning of a cross-section channel: its depth (ft) reaches above
// the lower of its two end stations.
void WarnChannelVerticalWalls(const EChannelCalcs& channel) {
  // Other channel types return here, before the stations are read, so callers need not check the
  // type first.
  if (channel.GetChannelType() != ChannelCalcs::CROSS_SECTION) {
    return;
  }
  const std::vector<double>& elevations = channel.GetCrossSection().elevations;
  // The stations in use are the smaller of the vector's size and pointCount. A negative pointCount
  // is raised to 0 before the cast, since as an unsigned size it would turn into a huge count.
  const std::size_t count =
      std::min(elevations.size(),
               static_cast<std::size_t>(std::max(channel.GetCrossSection().pointCount, 0)));
  if (count == 0) {
    return;  // no stations: nothing to say
  }
  // Vertical walls are assumed once the water stands higher above the lowest station than the
  // lower end does. With ends at 104 and 103 and a lowest station at 100 the limit is 3 ft: a
  // depth of 3.5 warns, a depth of exactly 3 does not.
  const double lowerEnd = std::min(elevations.front(), elevations[count - 1]);
  const double lowest = *std::min_element(elevations.begin(), elevations.begin() + count);
  if (lowerEnd - lowest < channel.GetChannelDepth()) {
    ZovCalcs::ShowMessageBox(kVerticalWallsMessage, ZovCalcs::MessageBox::kIconWarning, 0);
  }
}

// The gutter of a curb and gutter computed alone, quietly: the segment's travel time needs
// the gutter's velocity, never an inlet.
bool ComputeGutterAlone(ECurbCalcs& curb) {
  // The gutter-only setting stays on the object passed in, so callers that must leave a curb as it
  // was pass a copy.
  curb.SetGutterOnly(true);
  return curb.Calculate(true);
}

}  // namespace

// The flow and the selector are set on the channel itself before it is calculated, and they stay
// set even when false is returned. Callers therefore hand in a copy and keep it only on success.
bool ComputeChannelAtFlow(EChannelCalcs& channel, double flow) {
  channel.SetFlow(flow);
  channel.SetSolveFor(kDepthFromFlow);
  return channel.Calculate(true);
}

// Both selectors are set on each call, because the curb may last have been solved for something
// else. As with ComputeChannelAtFlow, the object is changed even where the calculation fails.
bool ComputeCurbAtFlow(ECurbCalcs& curb, double flow) {
  curb.SetFlow(flow);
  curb.SetSolveFor(kCurbSelector);
  curb.SetUnknown(kSpreadFromFlow);
  return ComputeGutterAlone(curb);
}

// A method that is neither channel nor curb gives -1, which the lookups below take to mean that
// the segment has no source.
int ETimeChannelFlow::SourceType() const {
  if (m_method == kChannelSource) {
    return ZovCalcs::CHANNEL;
  }
  return m_method == kCurbSource ? ZovCalcs::CURB : -1;
}

// k counts from 0 among the project's analyses of the source's type, while the result is an index
// among all of them. The bound is the count of all analyses, so it only screens out a k that no
// type could reach.
int ETimeChannelFlow::ProjectIndexAt(int k) const {
  const int type = SourceType();
  if (type < 0 || k < 0 || k >= EKorvaneProject::GetNumCalcs()) {
    return -1;
  }
  return EKorvaneProject::FindCalcOfType(k, type);
}

// Gives -1 without a GUID or a source method. The type goes into the search along with the GUID.
int ETimeChannelFlow::ProjectIndexOfGuid() const {
  const int type = SourceType();
  return type >= 0 && m_sourceGuid ? EKorvaneProject::FindCalcByGuid(*m_sourceGuid, type) : -1;
}

// The first test guards the subtraction, which then cannot go below zero. The count covers
// analyses of every type, so false does not prove that the position names a channel or a curb.
bool ETimeChannelFlow::IsChoiceBeyondProject() const {
  // Compared without subtracting from a choice that may be any number read from a file.
  return m_chanCurb >= kFirstProjectSource &&
         m_chanCurb - kFirstProjectSource >= EKorvaneProject::GetNumCalcs();
}

// The order of the tests decides: the local choice wins over everything, a choice below the
// project's sources names nothing, and a GUID outranks the position. The position counts only
// while no GUID is held. A result of local false with index -1 means no source.
ETimeChannelFlow::SourceRef ETimeChannelFlow::FindSource() const {
  if (m_chanCurb == kLocalSource) {
    return {true, -1};
  }
  if (m_chanCurb < kFirstProjectSource) {
    return {false, -1};
  }
  if (m_sourceGuid) {
    // A source that is gone is never replaced by what now stands at its position.
    const int index = ProjectIndexOfGuid();
    // A GUID that is not found yields local with index -1, so the segment goes on with its own
    // local data.
    return {index < 0, index};
  }
  return {false, ProjectIndexAt(m_chanCurb - kFirstProjectSource)};
}

// The index may be -1 from a failed lookup; callers test the returned pointer instead of the
// index.
const EChannelCalcs* ETimeChannelFlow::ProjectChannel(int index) const {
  return EKorvaneProject::GetCalc<EChannelCalcs>(index, ZovCalcs::CHANNEL);
}

const ECurbCalcs* ETimeChannelFlow::ProjectCurb(int index) const {
  return EKorvaneProject::GetCalc<ECurbCalcs>(index, ZovCalcs::CURB);
}

// Null under any other method, so SourceChannel and SourceCurb never both give a source. The
// pointer leads to the segment's own channel or the project's, which is why callers copy it before
// computing.
const EChannelCalcs* ETimeChannelFlow::SourceChannel(const SourceRef& source) const {
  if (m_method != kChannelSource) {
    return nullptr;
  }
  return source.local ? &m_localChannel : ProjectChannel(source.index);
}

const ECurbCalcs* ETimeChannelFlow::SourceCurb(const SourceRef& source) const {
  if (m_method != kCurbSource) {
    return nullptr;
  }
  return source.local ? &m_localCurb : ProjectCurb(source.index);
}

// Returns false only when a source was found and could not be computed at this flow; the segment
// and its local data are then unchanged. With no source there is nothing to compute and the answer
// is true.
bool ETimeChannelFlow::ComputeSourceWithFlow(const double& flow) {
  if (m_chanCurb == kCreateNewSource) {
    return true;
  }
  // Computed on a copy: a flow the source cannot carry changes nothing.
  const SourceRef source = FindSource();
  if (const ECurbCalcs* curb = SourceCurb(source)) {
    ECurbCalcs copy = *curb;
    if (!ComputeCurbAtFlow(copy, flow)) {
      return false;
    }
    TakeCurbResults(copy);
    // Only the segment's own curb keeps the new flow. A project curb belongs to another analysis,
    // so the segment takes its results and drops the copy.
    if (source.local) {
      m_localCurb = copy;
    }
  } else if (const EChannelCalcs* channel = SourceChannel(source)) {
    EChannelCalcs copy = *channel;
    if (!ComputeChannelAtFlow(copy, flow)) {
      return false;
    }
    // The local channel is stored first because PullFromLocalChannel reads the member, not the
    // copy.
    if (source.local) {
      m_localChannel = copy;
      PullFromLocalChannel();
    } else {
      TakeChannelResults(copy);
    }
  }
  return true;
}

// A trial run of ComputeSourceWithFlow: the same source at the same flow, but the copy is thrown
// away and the segment takes nothing from it.
bool ETimeChannelFlow::CarriesFlow(double flow) const {
  if (m_chanCurb == kCreateNewSource) {
    return true;
  }
  const SourceRef source = FindSource();
  if (const ECurbCalcs* curb = SourceCurb(source)) {
    ECurbCalcs copy = *curb;
    return ComputeCurbAtFlow(copy, flow);
  }
  if (const EChannelCalcs* channel = SourceChannel(source)) {
    EChannelCalcs copy = *channel;
    return ComputeChannelAtFlow(copy, flow);
  }
  return true;
}

// Where the segment lacks a length or a bottom elevation, they follow from the
// source's slope: L = (top - bottom) / s, or bottom = top - s L.
//   slope s (ft/ft)
void ETimeChannelFlow::FillInFromSlope(double slope) {
  // A zero slope would divide by zero below, and a top elevation of 0 or less counts as not given,
  // which leaves nothing to measure from.
  if (slope == 0.0 || m_topElevation <= 0.0) {
    return;
  }
  // With top 105, bottom 100 and slope 0.01, the length becomes 5 / 0.01 = 500 ft. If the length
  // and bottom are both given or both lacking, neither branch runs, so a positive value already
  // there is never overwritten.
  if (m_bottomElevation > 0.0 && m_length <= 0.0) {
    m_length = (m_topElevation - m_bottomElevation) / slope;
  } else if (m_bottomElevation <= 0.0 && m_length > 0.0) {
    // The same figures the other way round: 105 - 0.01 * 500 gives a bottom of 100.
    m_bottomElevation = m_topElevation - slope * m_length;
  }
}

// Calculates the object it is given, so a project's channel must come in as a copy. A failed
// calculation sets the velocity to 0 and leaves n, the flags, the length and the elevations alone.
void ETimeChannelFlow::TakeChannelResults(EChannelCalcs& source) {
  if (!source.Calculate(true)) {
    m_velocity = 0.0;
    return;
  }
  m_solution = false;
  m_sourceDeleted = false;
  m_mannings = source.GetManningsN();
  m_velocity = source.GetVelocity();
  FillInFromSlope(source.GetLongSlope());
}

// Sets the curb to gutter only and computes it again, even if the caller has just done so. On
// failure the segment keeps what it had, its velocity included.
void ETimeChannelFlow::TakeCurbResults(ECurbCalcs& source) {
  if (!ComputeGutterAlone(source)) {
    return;
  }
  m_mannings = source.GetManningsN();
  m_velocity = source.GetVelocity();
  m_solution = false;
  m_sourceDeleted = false;
  FillInFromSlope(source.GetLongSlope());
}

// Works on the member itself, so the local channel keeps the computed results. A failed
// calculation gives a velocity of 0, but n and the slope are still taken, since they are inputs of
// the channel.
void ETimeChannelFlow::PullFromLocalChannel() {
  const bool ok = m_localChannel.Calculate(true);
  m_velocity = ok ? m_localChannel.GetVelocity() : 0.0;
  m_mannings = m_localChannel.GetManningsN();
  m_solution = false;
  m_sourceDeleted = false;
  FillInFromSlope(m_localChannel.GetLongSlope());
}

// k is a position among the project's channels, not a choice number, and the held GUID plays no
// part. Where no channel is found, only m_solution changes.
void ETimeChannelFlow::PullFromProjectChannel(const int& k) {
  const EChannelCalcs* channel = ProjectChannel(ProjectIndexAt(k));
  if (channel == nullptr) {
    m_solution = false;
    return;
  }
  EChannelCalcs copy = *channel;
  TakeChannelResults(copy);
}

// No copy is made here: the local curb itself is set to gutter only and keeps its results.
void ETimeChannelFlow::PullFromLocalCurb() {
  TakeCurbResults(m_localCurb);
}

void ETimeChannelFlow::PullFromProjectCurb(const int& k) {
  const ECurbCalcs* curb = ProjectCurb(ProjectIndexAt(k));
  if (curb == nullptr) {
    m_solution = false;
    return;
  }
  ECurbCalcs copy = *curb;
  TakeCurbResults(copy);
}

// The segment's n wins when it is positive: 0.013 against the source's 0.015 pushes 0.013, while 0
// pushes 0.015 back unchanged.
double ETimeChannelFlow::PushedMannings(double calcMannings) const {
  // A segment that has no n yet (it takes its n from the source) leaves the source's.
  return m_mannings > 0.0 ? m_mannings : calcMannings;
}

// Here the source wins: its slope is replaced only when it is exactly 0 and the segment has both
// elevations and a length. Top 105, bottom 100 and length 500 then give 0.01. The length test also
// keeps the division from a zero divisor.
double ETimeChannelFlow::PushedSlope(double calcSlope) const {
  if (m_bottomElevation > 0.0 && m_topElevation > 0.0 && m_length > 0.0 && calcSlope == 0.0) {
    return (m_topElevation - m_bottomElevation) / m_length;
  }
  return calcSlope;
}

// Sets inputs without calculating, so a pull or a compute has to follow before the segment's
// velocity reflects them.
void ETimeChannelFlow::PushToLocalChannel() {
  m_localChannel.SetManningsN(PushedMannings(m_localChannel.GetManningsN()));
  m_localChannel.SetLongSlope(PushedSlope(m_localChannel.GetLongSlope()));
}

void ETimeChannelFlow::PushToLocalCurb() {
  m_localCurb.SetManningsN(PushedMannings(m_localCurb.GetManningsN()));
  m_localCurb.SetLongSlope(PushedSlope(m_localCurb.GetLongSlope()));
}

void ETimeChannelFlow::PushToProjectCurb(const int& k) {
  // The one push into another analysis: the dialog hands the user's n and slope on.
  auto* curb = EKorvaneProject::GetCalc<ECurbCalcs>(ProjectIndexAt(k), ZovCalcs::CURB);
  if (curb != nullptr) {
    curb->SetManningsN(PushedMannings(curb->GetManningsN()));
    curb->SetLongSlope(PushedSlope(curb->GetLongSlope()));
  }
}

// Computes on a copy, because Calculate changes its object and this is a const query. A failed
// calculation reads as 0.
double ETimeChannelFlow::GetLocalVelocity() const {
  if (m_method == kCurbSource) {
    ECurbCalcs curb = m_localCurb;
    return ComputeGutterAlone(curb) ? curb.GetVelocity() : 0.0;
  }
  if (m_method == kChannelSource) {
    EChannelCalcs channel = m_localChannel;
    return channel.Calculate(true) ? channel.GetVelocity() : 0.0;
  }
  return 0.0;
}

// The project's analysis is copied before it is computed, so asking for a velocity leaves it as
// its user left it. A missing source and a failed calculation both give 0.
double ETimeChannelFlow::ProjectVelocity(int index) const {
  if (m_method == kCurbSource) {
    const ECurbCalcs* projectCurb = ProjectCurb(index);
    if (projectCurb == nullptr) {
      return 0.0;
    }
    ECurbCalcs curb = *projectCurb;
    return ComputeGutterAlone(curb) ? curb.GetVelocity() : 0.0;
  }
  const EChannelCalcs* projectChannel =
      m_method == kChannelSource ? ProjectChannel(index) : nullptr;
  if (projectChannel == nullptr) {
    return 0.0;
  }
  EChannelCalcs channel = *projectChannel;
  return channel.Calculate(true) ? channel.GetVelocity() : 0.0;
}

double ETimeChannelFlow::GetProjectVelocity(const int& k) const {
  return ProjectVelocity(ProjectIndexAt(k));
}

double ETimeChannelFlow::GetSourceVelocity() const {
  const SourceRef source = FindSource();
  return source.local ? GetLocalVelocity() : ProjectVelocity(source.index);
}

// The slope is an input, so it is read directly and nothing is calculated. A 0 may mean a missing
// source as well as a flat one.
double ETimeChannelFlow::ProjectSlope(int index) const {
  if (m_method == kCurbSource) {
    const ECurbCalcs* curb = ProjectCurb(index);
    return curb != nullptr ? curb->GetLongSlope() : 0.0;
  }
  const EChannelCalcs* channel = m_method == kChannelSource ? ProjectChannel(index) : nullptr;
  return channel != nullptr ? channel->GetLongSlope() : 0.0;
}

double ETimeChannelFlow::GetProjectSlope(const int& k) const {
  return ProjectSlope(ProjectIndexAt(k));
}

double ETimeChannelFlow::GetSourceSlope() const {
  const SourceRef source = FindSource();
  if (!source.local) {
    return ProjectSlope(source.index);
  }
  if (m_method == kCurbSource) {
    return m_localCurb.GetLongSlope();
  }
  return m_method == kChannelSource ? m_localChannel.GetLongSlope() : 0.0;
}

int ETimeChannelFlow::GetLocalChannelType() const {
  if (m_method == kCurbSource) {
    return kCurbShape;
  }
  return m_method == kChannelSource ? m_localChannel.GetChannelType() : 0;
}

// For a curb the index is not looked at, so the curb's shape comes back even for an index of -1.
// The two callers below screen out positions past the project first.
int ETimeChannelFlow::ProjectChannelType(int index) const {
  if (m_method == kCurbSource) {
    return kCurbShape;
  }
  const EChannelCalcs* channel = m_method == kChannelSource ? ProjectChannel(index) : nullptr;
  return channel != nullptr ? channel->GetChannelType() : 0;
}

int ETimeChannelFlow::GetProjectChannelType(const int& k) const {
  // Without this test a curb position past the end would still be reported as a curb.
  if (k >= EKorvaneProject::GetNumCalcs()) {
    return 0;
  }
  return ProjectChannelType(ProjectIndexAt(k));
}

int ETimeChannelFlow::GetSourceChannelType() const {
  if (IsChoiceBeyondProject()) {
    return 0;
  }
  const SourceRef source = FindSource();
  return source.local ? GetLocalChannelType() : ProjectChannelType(source.index);
}

// Uses the depth the local channel already holds, so it must have been computed beforehand. Curbs
// are never warned about.
void ETimeChannelFlow::WarnLocalVerticalWalls() const {
  if (m_method == kChannelSource) {
    WarnChannelVerticalWalls(m_localChannel);
  }
}

void ETimeChannelFlow::WarnProjectVerticalWalls(const int& k) const {
  const EChannelCalcs* channel =
      m_method == kChannelSource ? ProjectChannel(ProjectIndexAt(k)) : nullptr;
  if (channel != nullptr) {
    WarnChannelVerticalWalls(*channel);
  }
}

void ETimeChannelFlow::WarnVerticalWalls() const {
  const SourceRef source = FindSource();
  if (source.local) {
    WarnLocalVerticalWalls();
    return;
  }
  const EChannelCalcs* channel =
      m_method == kChannelSource ? ProjectChannel(source.index) : nullptr;
  if (channel != nullptr) {
    WarnChannelVerticalWalls(*channel);
  }
}

void ETimeChannelFlow::WarnVerticalWallsAtFlow(double flow) const {
  const SourceRef source = FindSource();
  if (source.local) {
    WarnLocalVerticalWalls();  // the last pass left the local channel at that flow
    return;
  }
  const EChannelCalcs* channel =
      m_method == kChannelSource ? ProjectChannel(source.index) : nullptr;
  if (channel == nullptr) {
    return;
  }
  // The project channel keeps its own flow: a copy is computed at this one.
  EChannelCalcs copy = *channel;
  // If the copy cannot be computed at this flow, the warning goes by the project channel's own
  // depth instead.
  WarnChannelVerticalWalls(ComputeChannelAtFlow(copy, flow) ? copy : *channel);
}

int ETimeChannelFlow::GetSourceCalcIndex() const {
  if (IsChoiceBeyondProject()) {
    return -1;
  }
  const SourceRef source = FindSource();
  return source.local ? -1 : source.index;
}

// A source whose GUID is no longer found gets the local name, because FindSource then points to
// the local data.
std::string ETimeChannelFlow::GetSourceName() const {
  if (m_chanCurb == kCreateNewSource || SourceType() < 0) {
    return std::string();
  }
  const SourceRef source = FindSource();
  if (source.local) {
    return m_method == kCurbSource ? "Local Curb and Gutter Data" : "Local Channel Data";
  }
  const ZovCalcs::EZovCalcs* calc = EKorvaneProject::GetCalcAt(source.index);
  return calc != nullptr ? calc->GetName() : std::string();
}

// The old GUID is dropped before the lookup. FindSource prefers a GUID to a position, so one left
// behind would keep naming the previous source.
void ETimeChannelFlow::ChooseSource(int choice) {
  m_chanCurb = choice;
  m_sourceGuid.reset();
  m_sourceDeleted = false;
  const int index =
      choice >= kFirstProjectSource ? ProjectIndexAt(choice - kFirstProjectSource) : -1;
  if (index >= 0) {
    m_sourceGuid = EKorvaneProject::GetCalcAt(index)->GetGuid();
  }
}

// A GUID read from the file that names no source: the file is damaged (or the source was taken
// out of it). The source at its position is never taken in its place.
KorvaneProject::SourceLinkCards SourceLinkOf(int method) {
  const bool curb = method == kCurbSource;
  return {"SOURCEGUID",
          "CHANCURB",
          curb ? ZovCalcs::CURB : ZovCalcs::CHANNEL,
          curb ? "curb" : "channel",
          kFirstProjectSource,
          false};
}

// Has to run while the source still stands in the project, because its data are copied from there
// into the local member. The choice and the GUID are left alone: once the GUID is no longer found,
// FindSource turns to that copy.
void ETimeChannelFlow::SourceDeleted() {
  const SourceRef source = FindSource();
  if (const EChannelCalcs* channel = source.local ? nullptr : SourceChannel(source)) {
    KorvaneProject::TakeAsOwn(m_localChannel, *channel);
  } else if (const ECurbCalcs* curb = source.local ? nullptr : SourceCurb(source)) {
    KorvaneProject::TakeAsOwn(m_localCurb, *curb);
  }
  m_sourceDeleted = true;
  m_lostPosition = KorvaneProject::kNoPositionAsRead;
}

void ETimeChannelFlow::SettlePositionNamingNothing() {
  if (PositionProblem().empty()) {
    return;
  }
  // The position is saved before the choice is overwritten, because GoneReason later reports it.
  m_lostPosition = m_chanCurb;
  m_chanCurb = kLocalSource;
  m_sourceDeleted = true;
}

// A loss already recorded comes first; otherwise the present position is checked.
std::string ETimeChannelFlow::GoneReason() const {
  return m_sourceDeleted
             ? KorvaneProject::LostSourceReason(SourceLinkOf(m_method), true, m_lostPosition)
             : PositionProblem();
}

// A positive velocity shows that a source was once used, so the same choice then counts as a
// position to be checked.
bool ETimeChannelFlow::IsUnsetChoice() const {
  return m_chanCurb == kNoSourceChoice && m_velocity <= 0.0;
}

// Returns empty text when there is no problem. A held GUID ends the check early, since the source
// is then named by the GUID and the position does not matter.
std::string ETimeChannelFlow::PositionProblem() const {
  const int type = SourceType();
  if (type < 0 || m_sourceGuid || IsUnsetChoice()) {
    return std::string();
  }
  const KorvaneProject::SourceLinkCards link = SourceLinkOf(m_method);
  return EKorvaneProject::PositionNamesNothing(link, m_chanCurb)
             ? EKorvaneProject::PositionNamesNothingReason(link, m_chanCurb)
             : std::string();
}

// Needs the project's analyses in place, as it looks them up by GUID and position. The cards as
// read are checked first, against the GUID and choice still unchanged; only then are the two
// brought into line.
void ETimeChannelFlow::ResolveProjectSource(const std::string& analysisName) {
  const int type = SourceType();
  if (type < 0) {
    return;
  }
  std::string guidText;
  if (m_sourceGuid) {
    ZovCalcs::GuidToString(*m_sourceGuid, guidText);
  }
  const KorvaneProject::SourceLinkCards link = SourceLinkOf(m_method);
  EKorvaneProject::CheckReadLink(link, m_sourceGuidRead, guidText, m_chanCurb);
  if (IsUnsetChoice()) {
    m_chanCurbRead.Take();
  } else {
    EKorvaneProject::CheckReadPosition(link, m_chanCurbRead, guidText, m_chanCurb);
  }
  // What a position that names nothing gave settles no flow.
  if (!PositionProblem().empty()) {
    m_solution = false;
  }
  // A GUID beside a position below the project's sources was read from a file whose position
  // card was damaged: the GUID still names the source.
  if (m_chanCurb < kFirstProjectSource && !m_sourceGuid) {
    return;
  }
  if (!m_sourceGuid) {
    // An older file: the position names the source.
    const int index = ProjectIndexAt(m_chanCurb - kFirstProjectSource);
    // Taking the GUID now ties the segment to that analysis, so a later change in the project's
    // order does not move it to another one.
    if (index >= 0) {
      m_sourceGuid = EKorvaneProject::GetCalcAt(index)->GetGuid();
    }
    return;
  }
  const int index = ProjectIndexOfGuid();
  if (index >= 0) {
    // The reverse of ProjectIndexAt: a source with ordinal 2 gets the choice kFirstProjectSource +
    // 2, whatever position the file gave.
    m_chanCurb = kFirstProjectSource + EKorvaneProject::OrdinalOfCalc(index);
    return;
  }
  // The GUID goes together with the choice, so that no later lookup searches for a source already
  // known to be gone.
  m_chanCurb = kLocalSource;
  m_sourceGuid.reset();
  m_solution = false;
  ZovCalcs::ShowMessageBox("Rational Method Analysis \"" + analysisName +
                               "\": the channel or curb used for the time of concentration was "
                               "not found; its local data are used.",
                           ZovCalcs::MessageBox::kIconWarning, 0);
}

}  // namespace TimeOfConcentration
