/*
 * Adds the travel times of sheet, shallow concentrated and channel flow into a time of
 * concentration in minutes, and checks, reads and writes the inputs behind it. For a given flow,
 * the channel segment's source is computed first, and the total is then summed from the enabled
 * segments. Each segment holds its own travel time beside the total, which allows a recomputed
 * total to be compared with the kept one and the segments that moved to be named. Ranges are
 * enforced when the total is computed, whereas reading a file only notes values outside them.
 */
#include "calcs/hydrology/TimeOfConcentration.h"

#include <cmath>
#include <tuple>

#include "calcs/hydrology/HydrologyRanges.h"
#include "calcs/hydrology/TimeResults.h"
#include "core/CardTable.h"
#include "core/MessageReporter.h"
#include "core/TextHelpers.h"

namespace TimeOfConcentration {
namespace {

// Built on the first call and shared from then on. Reading and writing both go through this one
// table, so a card added here takes part in both.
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
  // One refused value in any enabled segment gives up the whole time, not just that segment's
  // share. The stored times are zeroed too, so that none is left beside a total of 0.
  if (!CheckInput(true)) {
    m_sheetFlow.m_travelTime = 0.0;
    m_shallowFlow.m_velocity = 0.0;
    m_shallowFlow.m_travelTime = 0.0;
    m_channelFlow.m_travelTime = 0.0;
    return 0.0;
  }
  // A segment that is off or lacks data adds nothing, and its m_travelTime stays as it was.
  if (m_enableSheetFlow && m_sheetFlow.HasData()) {
    m_totalTime += m_sheetFlow.ComputeTravelTime();
  }
  if (m_enableShallowFlow && m_shallowFlow.HasData()) {
    m_totalTime += m_shallowFlow.ComputeTravelTime();
  }
  if (m_enableChannelFlow && m_channelFlow.AddsTravelTime()) {
    m_totalTime += m_channelFlow.ComputeTravelTime();
  }
  // The intensity is read at the total that the project file keeps: computed at every digit,
  // it would differ from what a recompute after a reopen gives.
  m_totalTime = TextHelpers::CardRealReadBack(m_totalTime);
  return m_totalTime;
}

// Recomputes the total and leaves the new values in place; the text only tells what changed. It is
// empty when the total stays within the tolerance, even if single segments moved.
std::string ETimeOfConcentration::ComputeTotalTimeNamingMoves() {
  // A file keeps six decimals: a time read from one is within half of the last of them.
  constexpr double kKeptTime = 1e-6;  // min
  constexpr int kMostDecimals = 6;
  struct Segment {
    const char* name;
    // A reference, so it shows the new time after the recompute, while held keeps the old one. Two
    // copies would always be equal.
    double& time;
    double held;
  };
  const Segment segments[] = {
      {"Sheet Flow", m_sheetFlow.m_travelTime, m_sheetFlow.m_travelTime},
      {"Shallow Concentrated Flow", m_shallowFlow.m_travelTime, m_shallowFlow.m_travelTime},
      {"Channel Flow", m_channelFlow.m_travelTime, m_channelFlow.m_travelTime}};
  // Must be saved before the next line overwrites the total.
  const double heldTotal = m_totalTime;
  ComputeTotalTime();
  if (std::fabs(m_totalTime - heldTotal) <= kKeptTime) {
    return std::string();
  }
  // "a min, not b min": each time at the decimals a time shows, more where the two would
  // read alike.
  const auto apart = [](double time, double held, const char* between) {
    // If times show two decimals, 12.341 and 12.344 would both read 12.34, so a third is added.
    // The loop stops at six, where the two may still read alike.
    int decimals = kTotalTime.decimals;
    while (decimals < kMostDecimals &&
           TextHelpers::FixedToText(time, decimals) == TextHelpers::FixedToText(held, decimals)) {
      ++decimals;
    }
    return TextHelpers::FixedToText(time, decimals) + " min" + between +
           TextHelpers::FixedToText(held, decimals) + " min";
  };
  std::string moved;
  for (const Segment& segment : segments) {
    if (std::fabs(segment.time - segment.held) > kKeptTime) {
      moved += std::string(moved.empty() ? "" : "; ") + "the " + segment.name + " travel time is " +
               apart(segment.time, segment.held, ", not ");
    }
  }
  // Reads for instance "The time of concentration is 12.5 min from its segments, not the 12.0 min
  // kept: the Sheet Flow travel time is 7.5 min, not 7.0 min." If no segment moved, it ends after
  // "kept".
  return "The time of concentration is " +
         apart(m_totalTime, heldTotal, " from its segments, not the ") + " kept" +
         (moved.empty() ? "" : ": " + moved) + ".";
}

bool ETimeOfConcentration::CheckInput(bool quiet) const {
  const std::string refusal = m_enableChannelFlow ? m_channelFlow.ChoiceOutOfList() : "";
  if (!refusal.empty()) {
    if (!quiet) {
      ZovCalcs::ShowMessageBox(refusal,
                               ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
    }
    return false;
  }
  using namespace HydrologyRanges;
  using ValueRanges::CheckRanges;
  const ETimeSheetFlow& sheet = m_sheetFlow;
  const ETimeShallowFlow& shallow = m_shallowFlow;
  const ETimeChannelFlow& channel = m_channelFlow;
  // Switched-off segments pass unchecked. The first segment that fails ends the chain, so the
  // later ones are not checked or reported. The order of top and bottom is not tested here;
  // ElevationOrderProblem does that.
  return (!m_enableSheetFlow || CheckRanges({{kElevation, sheet.m_topElevation},
                                             {kElevation, sheet.m_bottomElevation},
                                             {kFlowPathLength, sheet.m_length},
                                             {kFlowPathManningsN, sheet.m_mannings},
                                             {kTwoYearRainfall, sheet.m_p2}},
                                            quiet)) &&
         (!m_enableShallowFlow || CheckRanges({{kElevation, shallow.m_topElevation},
                                               {kElevation, shallow.m_bottomElevation},
                                               {kFlowPathLength, shallow.m_length},
                                               {kShallowFlowK, shallow.m_k}},
                                              quiet)) &&
         (!m_enableChannelFlow || CheckRanges({{kElevation, channel.m_topElevation},
                                               {kElevation, channel.m_bottomElevation},
                                               {kFlowPathLength, channel.m_length}},
                                              quiet));
}

bool ETimeOfConcentration::ComputeWithFlow(const double& flow) {
  // A switched-off segment's source is handed the flow too, but adds no time.
  if (!m_channelFlow.ComputeSourceWithFlow(flow) && m_enableChannelFlow) {
    // The total is not recomputed here, so the time from before the refused flow still stands.
    return false;
  }
  // Has to follow the source's computation, which gives the channel segment its velocity at this
  // flow.
  ComputeTotalTime();
  return true;
}

void ETimeOfConcentration::ResolveProjectSource(const std::string& analysisName) {
  m_channelFlow.ResolveProjectSource(analysisName);
}

bool ETimeOfConcentration::WriteToFile(std::FILE* out) const {
  return TimeCards().WriteBlock(*this, "", "\tTIME", "ENDTIME", out);
}

bool ETimeOfConcentration::ReadFromFile(std::FILE* in) {
  // The result is held back so that the range notes are made even when the block was incomplete.
  const bool complete = TimeCards().Read(*this, in, "ENDTIME");
  NoteInputsOutOfRange();
  return complete;
}

void ETimeOfConcentration::NoteInputsOutOfRange() const {
  using namespace HydrologyRanges;
  using ValueRanges::NoteOutOfRange;
  // The first element spells out std::tuple because the list's type is deduced from it; the two
  // bare braces after it are then converted to that type.
  for (const auto& [top, bottom, length] :
       {std::tuple{m_sheetFlow.m_topElevation, m_sheetFlow.m_bottomElevation, m_sheetFlow.m_length},
        {m_shallowFlow.m_topElevation, m_shallowFlow.m_bottomElevation, m_shallowFlow.m_length},
        {m_channelFlow.m_topElevation, m_channelFlow.m_bottomElevation, m_channelFlow.m_length}}) {
    NoteOutOfRange("TOPELEVATION", kElevation, top);
    NoteOutOfRange("BOTTOMELEVATION", kElevation, bottom);
    NoteOutOfRange("LENGTH", kFlowPathLength, length);
  }
  NoteOutOfRange("MANNINGS", kFlowPathManningsN, m_sheetFlow.m_mannings);
  NoteOutOfRange("P2", kTwoYearRainfall, m_sheetFlow.m_p2);
  NoteOutOfRange("K", kShallowFlowK, m_shallowFlow.m_k);
}

// Compares the value just typed with the opposite end and returns empty text if it is acceptable.
// Against a bottom of 100, a typed top of 101 passes, while 100 is refused because equal ends do
// not count as above. Two held elevations of 0 count as not yet entered, so the first value typed
// always passes.
std::string ElevationOrderProblem(const std::string& segment, bool typedTop, double typed,
                                  double top, double bottom, bool si) {
  if ((top == 0.0 && bottom == 0.0) || (typedTop ? typed > bottom : typed < top)) {
    return std::string();
  }
  const DisplayUnit& unit = DisplayUnits::kLength;
  return typedTop ? segment + " Top Elevation must be above its Bottom Elevation, " +
                        ValueRanges::QuantityText(bottom, unit, si) + "."
                  : segment + " Bottom Elevation must be below its Top Elevation, " +
                        ValueRanges::QuantityText(top, unit, si) + ".";
}

}  // namespace TimeOfConcentration
