#include "calcs/hydrology/TimeOfConcentration.h"

#include "calcs/hydrology/TimeBlockReader.h"
#include "core/KeywordCards.h"
#include "core/TextHelpers.h"

namespace TimeOfConcentration {

// Tc = sheet + shallow concentrated + channel travel time, each where enabled and
// computable.
double ETimeOfConcentration::ComputeTotalTime() {
  m_totalTime = 0.0;
  if (m_enableSheetFlow && m_sheetFlow.HasData()) {
    m_totalTime += m_sheetFlow.ComputeTravelTime();
  }
  if (m_enableShallowFlow && m_shallowFlow.HasData()) {
    m_totalTime += m_shallowFlow.ComputeTravelTime();
  }
  if (m_enableChannelFlow && m_channelFlow.HasData()) {
    m_totalTime += m_channelFlow.ComputeTravelTime();
  }
  return m_totalTime;
}

void ETimeOfConcentration::ComputeWithFlow(const double& flow) {
  m_channelFlow.ComputeSourceWithFlow(flow);
  ComputeTotalTime();
}

void ETimeOfConcentration::ResolveProjectSource(const std::string& analysisName) {
  m_channelFlow.ResolveProjectSource(analysisName);
}

bool ETimeOfConcentration::WriteToFile(std::FILE* out) const {
  using KeywordCards::WriteBoolCard;
  bool ok = KeywordCards::WriteText("\tTIME\n", out);
  ok = KeywordCards::WriteDoubleCard("TOTALTIME", m_totalTime, out) && ok;
  ok = m_sheetFlow.WriteToFile(out) && ok;
  ok = m_shallowFlow.WriteToFile(out) && ok;
  ok = m_channelFlow.WriteToFile(out) && ok;
  ok = WriteBoolCard("ENABLE_SHEET_FLOW", m_enableSheetFlow, out) && ok;
  ok = WriteBoolCard("ENABLE_SHALLOW_CONCENTRATED_FLOW", m_enableShallowFlow, out) && ok;
  ok = WriteBoolCard("ENABLE_CHANNEL_FLOW", m_enableChannelFlow, out) && ok;
  return KeywordCards::WriteText("ENDTIME\n", out) && ok;
}

bool ETimeOfConcentration::ReadFromFile(std::FILE* in) {
  return ReadTimeBlock(in, kEndTimeCode, [this, in](unsigned code, const KeywordCards::Card& card) {
    switch (code) {
      case kTotalTimeCode:
        m_totalTime = CardNumber(card);
        break;
      case kTimeSheetFlowCode:
        return m_sheetFlow.ReadFromFile(in);
      case kTimeShallowCode:
        return m_shallowFlow.ReadFromFile(in);
      case kTimeChannelCode:
        return m_channelFlow.ReadFromFile(in);
      case kEnableSheetFlowCode:
        m_enableSheetFlow = TextHelpers::CardValueToBool(card.firstWord);
        break;
      case kEnableShallowFlowCode:
        m_enableShallowFlow = TextHelpers::CardValueToBool(card.firstWord);
        break;
      case kEnableChannelFlowCode:
        m_enableChannelFlow = TextHelpers::CardValueToBool(card.firstWord);
        break;
      default:
        break;
    }
    return true;
  });
}

}  // namespace TimeOfConcentration
