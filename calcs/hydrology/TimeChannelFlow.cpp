#include "calcs/hydrology/TimeChannelFlow.h"

#include "calcs/hydrology/TimeBlockReader.h"
#include "core/KeywordCards.h"
#include "core/KorvaneProject.h"
#include "core/TextHelpers.h"

namespace TimeOfConcentration {

using ChannelCalcs::EChannelCalcs;

ETimeChannelFlow::ETimeChannelFlow() {
  m_localCurb.SetGutterOnly(true);
}

bool ETimeChannelFlow::HasData() {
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
  if (IsChoiceBeyondProject()) {
    return false;
  }
  if (m_method == kCurbSource) {
    return true;
  }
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

// Whether a circular pipe carries the source's flow: the full-pipe flow by Manning's
// equation at depth D, and else a flow solution at the source's flow.
//   source: D (ft), S (ft/ft), n, flow (cfs), stored depth (ft)  ->  pass or fail
bool ETimeChannelFlow::CheckChannelCapacity(const EChannelCalcs& source) {
  if (source.GetChannelType() != ChannelCalcs::CIRCULAR) {
    return true;
  }
  const int flowFromDepth = 0;
  const double diameter = source.GetPipeDiameter();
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
      m_slope = (m_topElevation - m_bottomElevation) / m_length;
    }
    return m_travelTime;
  }
  m_slope = (m_topElevation - m_bottomElevation) / m_length;
  if (m_slope <= 0.0) {
    m_velocity = 0.0;
    m_travelTime = 0.0;
    return 0.0;
  }
  m_travelTime = m_length / 60.0 / m_velocity;  // Tt = L / (60 V)
  return m_travelTime;
}

bool ETimeChannelFlow::WriteToFile(std::FILE* out) const {
  using KeywordCards::WriteDoubleCard;
  using KeywordCards::WriteIntCard;
  bool ok = KeywordCards::WriteText("\tTIMECHANNEL\n", out);
  ok = WriteDoubleCard("TOPELEVATION", m_topElevation, out) && ok;
  ok = WriteDoubleCard("BOTTOMELEVATION", m_bottomElevation, out) && ok;
  ok = WriteDoubleCard("LENGTH", m_length, out) && ok;
  ok = WriteDoubleCard("MANNINGS", m_mannings, out) && ok;
  ok = WriteIntCard("METHOD", m_method, out) && ok;
  ok = WriteIntCard("CHANCURB", m_chanCurb, out) && ok;
  if (m_chanCurb >= kFirstProjectSource && m_sourceGuid) {
    std::string text;
    ZovCalcs::GuidToString(*m_sourceGuid, text);
    ok = KeywordCards::WriteCard("SOURCEGUID", text, out) && ok;
  }
  // After TOPELEVATION, BOTTOMELEVATION and MANNINGS: reading those clears the flag.
  ok = WriteIntCard("SOLUTION", m_solution ? 1 : 0, out) && ok;
  ok = WriteDoubleCard("SLOPE", m_slope, out) && ok;
  ok = WriteDoubleCard("VELOCITY", m_velocity, out) && ok;
  ok = WriteDoubleCard("TIMEOFCONC", m_travelTime, out) && ok;
  ok = m_localChannel.WriteToFile(out) && ok;
  ok = m_localCurb.WriteToFile(out) && ok;
  return KeywordCards::WriteText("ENDTIMECHANNEL\n", out) && ok;
}

bool ETimeChannelFlow::ReadFromFile(std::FILE* in) {
  return ReadTimeBlock(in, kEndTimeChannelCode,
                       [this, in](unsigned code, const KeywordCards::Card& card) {
                         const double value = CardNumber(card);
                         switch (code) {
                           case kTopElevationCode:
                             m_topElevation = value;
                             m_solution = false;
                             break;
                           case kBottomElevationCode:
                             m_bottomElevation = value;
                             m_solution = false;
                             break;
                           case kManningsCode:
                             m_mannings = value;
                             m_solution = false;
                             break;
                           case kLengthCode:
                             m_length = value;
                             break;
                           case kSlopeCode:
                             m_slope = value;
                             break;
                           case kVelocityCode:
                             m_velocity = value;
                             break;
                           case kTimeOfConcCode:
                             m_travelTime = value;
                             break;
                           case kMethodCode:
                             m_method = TextHelpers::ParseLeadingInt(card.firstWord);
                             break;
                           case kChanCurbCode:
                             m_chanCurb = TextHelpers::ParseLeadingInt(card.firstWord);
                             break;
                           case kSourceGuidCode: {
                             ZovCalcs::KorvaneGuid guid;
                             if (ZovCalcs::StringToGuid(card.firstWord, guid)) {
                               m_sourceGuid = guid;
                             }
                             break;
                           }
                           case kSolutionCode:
                             if (TextHelpers::ParseLeadingInt(card.firstWord) > 0) {
                               m_solution = true;
                             }
                             break;
                           case kChannelCalcCode:
                             return m_localChannel.ReadFromFile(in);
                           case kCurbCalcCode:
                             return m_localCurb.ReadFromFile(in);
                           default:
                             break;
                         }
                         return true;
                       });
}

}  // namespace TimeOfConcentration
