/*
 * Stores and times the channel segment: one card table serves both reading and writing, and the
 * velocity is used as stored, never derived here from the elevations. Travel time and its share in
 * the total both go through HasData, which first runs the capacity check on the chosen source and
 * keeps the outcome in m_capacityOk. The note methods put into words where the stored velocity
 * disagrees with the segment's slope, lies beyond real channels or has lost its source.
 */
#include "calcs/hydrology/TimeChannelFlow.h"

#include <cmath>

#include "calcs/channel/ChannelResults.h"
#include "calcs/hydrology/TimeInputs.h"
#include "calcs/hydrology/TimeResults.h"
#include "core/CardTable.h"
#include "core/KorvaneProject.h"
#include "core/TextHelpers.h"

namespace TimeOfConcentration {
namespace {

// What a segment uses when its source's GUID card holds no GUID.
constexpr const char* kByPlace = "the source at its position is used";

}  // namespace

const KeywordCards::CardTable<ETimeChannelFlow>& ETimeChannelFlow::Cards() {
  using namespace KeywordCards;
  using Segment = ETimeChannelFlow;
  using Path = FlowPathInputs<Segment>;
  // Reading an input of the segment's own means the stored solution no longer holds
  // (SOLUTION is written after these cards).
  const auto input = [](const char* keyword, double Segment::*member) {
    // The member pointer is captured by value because the static table keeps this handler after
    // the call that made it has returned.
    return ReadWith(RealCard(keyword, member), [member](Segment& segment, const Card& card) {
      segment.*member = CardReal(card);
      segment.m_solution = false;
    });
  };
  // Built once and shared by all segments, so the handlers work on the segment passed in and must
  // hold no state of a particular one.
  static const CardTable<Segment> table(
      CardLayout{},
      {input(Path::kTopElevation.keyword, Path::kTopElevation.member),
       input(Path::kBottomElevation.keyword, Path::kBottomElevation.member),
       InputCard(Path::kLength),
       input("MANNINGS", &Segment::m_mannings),
       KeptChoiceCard("METHOD", &Segment::m_method, kCurbSource + 1),
       SourcePositionCard(IntCard("CHANCURB", &Segment::m_chanCurb), &Segment::m_chanCurbRead),
       {"SOURCEGUID",
        [](Segment& segment, Card& card, std::FILE*) {
          ZovCalcs::KorvaneGuid guid;
          if (ZovCalcs::StringToGuid(CardGuidText(card), guid)) {
            segment.m_sourceGuid = guid;
            segment.m_sourceGuidRead.MarkRead();
          } else {
            // A text that is no GUID is reported and leaves m_sourceGuid as it was; the handler
            // still returns true, so the rest of the block is read.
            ReportCardProblem(NotAGuidProblem(card.keyword, card.value, kByPlace));
          }
          return true;
        },
        [](const Segment& segment, const CardLayout& layout, std::FILE* out) {
          // No choice (-1), local (0) and create-new (1) name no project calculator, so no GUID is
          // written for them, even if one is held. Leaving the card out counts as success.
          if (segment.m_chanCurb < kFirstProjectSource || !segment.m_sourceGuid) {
            return true;
          }
          std::string text;
          ZovCalcs::GuidToString(*segment.m_sourceGuid, text);
          return WriteLaidOutCard(layout, "SOURCEGUID", text, out);
        }},
       SetFlagCard("SOURCEDELETED", &Segment::m_sourceDeleted),
       KorvaneProject::LostPositionCard("SOURCELOST", &Segment::m_lostPosition,
                                        &Segment::m_sourceDeleted),
       {"SOLUTION",
        [](Segment& segment, Card& card, std::FILE*) {
          // Only a solution found sets the flag; the inputs before it have cleared
          // it.
          if (CardInt(card) > 0) {
            segment.m_solution = true;
          }
          return true;
        },
        [](const Segment& segment, const CardLayout& layout, std::FILE* out) {
          return WriteLaidOutCard(layout, "SOLUTION", segment.m_solution ? "1" : "0", out);
        }},
       RealCard("SLOPE", &Segment::m_slope),
       RealCard("VELOCITY", &Segment::m_velocity),
       RealCard("TIMEOFCONC", &Segment::m_travelTime),
       OwnBlockCard("CHANNELCALC", &Segment::m_localChannel),
       OwnBlockCard("CURBCALC", &Segment::m_localCurb)});
  return table;
}

using ChannelCalcs::EChannelCalcs;

ETimeChannelFlow::ETimeChannelFlow() {
  m_localCurb.SetGutterOnly(true);
}

bool ETimeChannelFlow::HasData() {
  // Checked before the other inputs so that the flag is fresh even when length, n or velocity is
  // missing; AddsTravelTime reads it right after this call.
  m_capacityOk = CheckSourceCapacity();
  if (!m_capacityOk) {
    return false;
  }
  return m_length > 0.0 && m_mannings > 0.0 && m_velocity > 0.0;
}

bool ETimeChannelFlow::CheckSourceCapacity() {
  const SourceRef source = FindSource();
  if (source.local) {
    return CheckLocalCapacity();
  }
  // Must come before the curb test: a curb and gutter passes without being looked up, so a choice
  // past the end of the project would pass with it.
  if (IsChoiceBeyondProject()) {
    return false;
  }
  if (m_method == kCurbSource) {
    return true;
  }
  // A METHOD that is neither channel nor curb leaves the pointer null and so fails, as does a
  // position where no channel is found.
  const EChannelCalcs* channel =
      m_method == kChannelSource ? ProjectChannel(source.index) : nullptr;
  return channel != nullptr && CheckChannelCapacity(*channel);
}

bool ETimeChannelFlow::CheckLocalCapacity() {
  if (m_method == kCurbSource) {
    return true;
  }
  return m_method == kChannelSource && CheckChannelCapacity(m_localChannel);
}

bool ETimeChannelFlow::CheckProjectCapacity(const int& k) {
  // The count covers the project's calculators of all types, so a k below it may still name no
  // channel; the null test further down catches that.
  if (k >= KorvaneProject::EKorvaneProject::GetNumCalcs()) {
    return false;
  }
  if (m_method == kCurbSource) {
    return true;
  }
  const EChannelCalcs* channel =
      m_method == kChannelSource ? ProjectChannel(ProjectIndexAt(k)) : nullptr;
  return channel != nullptr && CheckChannelCapacity(*channel);
}

std::string ETimeChannelFlow::CapacityMessage() const {
  return std::string(kCapacityMessage) + " \"" + GetSourceName() +
         "\" of the channel flow segment cannot carry its flow: the segment keeps the velocity and "
         "travel time it took.";
}

bool ETimeChannelFlow::AddsTravelTime() {
  // HasData has to be the left operand, since it refreshes m_capacityOk. With L 300 ft, n 0.013
  // and V 4 ft/s, a pipe that is too small makes HasData false, yet the segment still counts with
  // its stored time.
  return HasData() || (!m_capacityOk && m_length > 0.0 && m_mannings > 0.0 && m_velocity > 0.0);
}

// Whether a circular pipe carries the source's flow: the full-pipe flow by Manning's
// equation at depth D, and else a flow solution at the source's flow.
//   source: D (ft), S (ft/ft), n, flow (cfs), stored depth (ft)  ->  pass or fail
bool ETimeChannelFlow::CheckChannelCapacity(const EChannelCalcs& source) {
  if (source.GetChannelType() != ChannelCalcs::CIRCULAR) {
    return true;
  }
  const int flowFromDepth = 0;
  const double diameter = source.GetPipeDiameter();
  // The source is const, so its settings are copied into the working channel, with the depth set
  // to the diameter to make the pipe run full. A further setting that affects the flow would have
  // to be copied here too.
  m_checkChannel.SetSolveFor(flowFromDepth);
  m_checkChannel.SetChannelType(ChannelCalcs::CIRCULAR);
  m_checkChannel.SetPipeDiameter(diameter);
  m_checkChannel.SetChannelDepth(diameter);
  m_checkChannel.SetLongSlope(source.GetLongSlope());
  m_checkChannel.SetManningsN(source.GetManningsN());
  m_checkChannel.SetUseLining(source.GetUseLining());
  m_checkChannel.SetOverride(source.GetOverride());
  m_checkChannel.SetShearStress(source.GetShearStress());
  m_checkChannel.SetLiningType(source.GetLiningType());
  m_checkChannel.Calculate(true);
  const double fullFlow = m_checkChannel.GetFlow();  // cfs
  // An unlined pipe of 2 ft at slope 0.01 and n 0.013 runs full at about 22.6 cfs, so a source
  // flow of 20 cfs passes here.
  if (source.GetFlow() <= fullFlow) {
    return true;
  }
  if (diameter < source.GetChannelDepth()) {
    return false;
  }
  m_checkChannel.SetSolveFor(flowFromDepth);
  m_checkChannel.SetFlow(source.GetFlow());
  return m_checkChannel.Calculate(true) || source.GetFlow() <= 0.0;
}

// Travel time in the channel or gutter at the source's velocity.
//   L (ft), V (ft/s)  ->  Tt (min)
double ETimeChannelFlow::ComputeTravelTime() {
  if (!HasData()) {
    // A segment that falls still shows its slope.
    if (m_bottomElevation < m_topElevation && m_length > 0.0) {
      // The length test in the condition prevents a division by zero; a level or rising segment
      // without data keeps its stored slope.
      m_slope = (m_topElevation - m_bottomElevation) / m_length;
    }
    return m_travelTime;
  }
  // HasData has already established a length and velocity above 0, so neither division below can
  // be by zero.
  m_slope = (m_topElevation - m_bottomElevation) / m_length;
  if (m_slope <= 0.0) {
    // Clearing the velocity also makes the next HasData false, so the time stays 0 until a
    // velocity is taken from a source again.
    m_velocity = 0.0;
    m_travelTime = 0.0;
    return 0.0;
  }
  // For example, 600 ft at 4 ft/s gives 600 / 60 / 4 = 2.5 min.
  m_travelTime = m_length / 60.0 / m_velocity;  // Tt = L / (60 V)
  return m_travelTime;
}

std::string ETimeChannelFlow::SlopeNote(bool si) const {
  constexpr int kSlopeDecimals = 4;
  // A METHOD outside its list has no source to ask, so 0 stands in for the slope and the next test
  // drops the note.
  const double sourceSlope = ChoiceOutOfList().empty() ? GetSourceSlope() : 0.0;
  // Slopes of 0.0200 and 0.0204 differ by 0.0004 and count as equal; 0.0200 and 0.0210 produce the
  // note.
  if (m_slope <= 0.0 || sourceSlope <= 0.0 || std::fabs(m_slope - sourceSlope) < kSlopeTolerance) {
    return std::string();
  }
  // Slope is a ratio, so the number is the same in both unit systems and just the label changes.
  return std::string("From the elevations; velocity at the ") +
         (m_method == kCurbSource ? "gutter's" : "channel's") + " own slope, " +
         TextHelpers::FixedToText(sourceSlope, kSlopeDecimals) + (si ? " m/m" : " ft/ft");
}

std::string ETimeChannelFlow::BeyondEveryChannelNote(bool si) const {
  // Written as a negation so that a NaN velocity is turned away along with zero and negative ones.
  if (!(m_velocity > 0.0)) {
    return std::string();
  }
  const std::vector<std::string> notes =
      ChannelCalcs::BeyondEveryChannelNotesOf(std::nullopt, m_velocity, si);
  return notes.empty() ? std::string() : notes.front();
}

std::vector<TakenValues::TakenValueMark> ETimeChannelFlow::KeptValueMarks() const {
  const std::string note = KeptVelocityNote();
  if (note.empty()) {
    return {};
  }
  // As the segment's velocity row shows it.
  const auto& velocity = SegmentResults<ETimeChannelFlow>::kVelocity;
  return {{"Channel Flow Velocity", velocity.Unit(), m_velocity, note,
           velocity.DecimalsShown(false), velocity.DecimalsShown(true)}};
}

std::string ETimeChannelFlow::KeptVelocityNote() const {
  // A velocity of 0 means nothing was taken from a source, so there is no kept value to mark, even
  // if the source is gone.
  if (m_velocity <= 0.0) {
    return std::string();
  }
  const std::string reason = GoneReason();
  if (reason.empty()) {
    return std::string();
  }
  return TakenValues::NoLongerGivenNote(
      m_method == kCurbSource ? "the curb and gutter" : "the channel", reason);
}

std::string ETimeChannelFlow::ChoiceOutOfList() const {
  return Cards().ChoiceOutOfList(*this);
}

bool ETimeChannelFlow::WriteToFile(std::FILE* out) const {
  // The end keyword must stay the same as the one ReadFromFile passes, or reading would run past
  // this block to the end of the file.
  return Cards().WriteBlock(*this, "", "\tTIMECHANNEL", "ENDTIMECHANNEL", out);
}

bool ETimeChannelFlow::ReadFromFile(std::FILE* in) {
  return Cards().Read(*this, in, "ENDTIMECHANNEL");
}

}  // namespace TimeOfConcentration
