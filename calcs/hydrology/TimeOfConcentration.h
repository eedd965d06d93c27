// The time of concentration of a rational-method analysis: the sum of the travel times
// of up to three segments in series (sheet flow, shallow concentrated flow, channel or
// gutter flow), each of which can be switched off. Times in min, flow in cfs.
#pragma once

#include <cstdio>
#include <string>

#include "calcs/hydrology/TimeChannelFlow.h"
#include "calcs/hydrology/TimeShallowFlow.h"
#include "calcs/hydrology/TimeSheetFlow.h"

namespace TimeOfConcentration {

class ETimeOfConcentration {
 public:
  // The total travel time (min), as last computed and stored.
  double GetTotalTime() const { return m_totalTime; }
  // Recomputes the enabled segments that have data; stores and returns their sum (min), as
  // the project file keeps it.
  // With an input outside its range, or a channel method outside its list, nothing is
  // computed: the times are 0 (a Tc without its channel travel time would be too short).
  double ComputeTotalTime();
  // ComputeTotalTime, naming what moved: where a segment's travel time is not the one it
  // held (a file edited by hand, or written by another version), "The time of concentration
  // is 33.15 min from its segments, not the 21.87 min kept: the Sheet Flow travel time is
  // 29.29 min, not 18.00 min.", each pair at the decimals a time shows or more where those
  // read alike. Empty when every time is the one held, to the six decimals a file keeps.
  std::string ComputeTotalTimeNamingMoves();
  // Whether the enabled channel segment's method is one of its choices and every input of
  // the enabled segments lies in its range; names the first fault unless quiet.
  bool CheckInput(bool quiet) const;
  // Hands the flow (cfs) to the channel segment's source, then recomputes the total.
  // False, with nothing recomputed, when the enabled channel segment's source cannot
  // carry the flow.
  bool ComputeWithFlow(const double& flow);

  // Finds the channel segment's project source again (see ETimeChannelFlow).
  void ResolveProjectSource(const std::string& analysisName);

  bool WriteToFile(std::FILE* out) const;
  // Reads from just after the "TIME" line up to ENDTIME; false at the end of the file,
  // with what was read kept. A value outside its range is kept and noted.
  bool ReadFromFile(std::FILE* in);

  ETimeSheetFlow m_sheetFlow;
  ETimeShallowFlow m_shallowFlow;
  ETimeChannelFlow m_channelFlow;
  double m_totalTime = 0.0;  // min
  bool m_enableSheetFlow = true;
  bool m_enableShallowFlow = true;
  bool m_enableChannelFlow = true;

 private:
  void NoteInputsOutOfRange() const;
};

// Why an elevation typed for a segment cannot stand beside the segment's other elevation
// (ft): its top must lie above its bottom. segment names the segment ("Sheet Flow"), typedTop
// whether the top or the bottom was typed, top and bottom the elevations stored; the message
// gives the other elevation in SI units when si is set. Empty when the typed elevation keeps
// the top above the bottom, or while the segment holds no elevation yet (both 0).
std::string ElevationOrderProblem(const std::string& segment, bool typedTop, double typed,
                                  double top, double bottom, bool si);

}  // namespace TimeOfConcentration
