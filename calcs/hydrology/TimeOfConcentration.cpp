#include "calcs/hydrology/TimeOfConcentration.h"

#include "core/CardTable.h"
#include "core/MessageReporter.h"

namespace TimeOfConcentration {
namespace {

const KeywordCards::CardTable<ETimeOfConcentration>& TimeCards() {
  using namespace KeywordCards;
  using Time = ETimeOfConcentration;
  static const CardTable<Time> table(
      CardLayout{},
      {RealCard("TOTALTIME", &Time::m_totalTime), OwnBlockCard("TIMESHEETFLOW", &Time::m_sheetFlow),
       OwnBlockCard("TIMESHALLOW", &Time::m_shallowFlow),
       OwnBlockCard("TIMECHANNEL", &Time::m_channelFlow),
       FlagCard("ENABLE_SHEET_FLOW", &Time::m_enableSheetFlow),
       FlagCard("ENABLE_SHALLOW_CONCENTRATED_FLOW", &Time::m_enableShallowFlow),
       FlagCard("ENABLE_CHANNEL_FLOW", &Time::m_enableChannelFlow)});
  return table;
}

}  // namespace

// Tc = sheet + shallow concentrated + channel travel time, each where enabled and
// computable.
double ETimeOfConcentration::ComputeTotalTime() {
  m_totalTime = 0.0;
  if (!CheckInput(true)) {
    return m_totalTime;
  }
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

bool ETimeOfConcentration::CheckInput(bool quiet) const {
  const std::string refusal = m_enableChannelFlow ? m_channelFlow.ChoiceOutOfList() : "";
  if (!refusal.empty() && !quiet) {
    ZovCalcs::ShowMessageBox(refusal,
                             ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
  }
  return refusal.empty();
}

void ETimeOfConcentration::ComputeWithFlow(const double& flow) {
  m_channelFlow.ComputeSourceWithFlow(flow);
  ComputeTotalTime();
}

void ETimeOfConcentration::ResolveProjectSource(const std::string& analysisName) {
  m_channelFlow.ResolveProjectSource(analysisName);
}

bool ETimeOfConcentration::WriteToFile(std::FILE* out) const {
  return TimeCards().WriteBlock(*this, "", "\tTIME", "ENDTIME", out);
}

bool ETimeOfConcentration::ReadFromFile(std::FILE* in) {
  return TimeCards().Read(*this, in, "ENDTIME");
}

}  // namespace TimeOfConcentration
