// The channel analysis section: the channel's inputs, its cross section when it is a
// user-defined one, and its hydraulic results. Other sections that contain a channel
// print it through this writer too.
#pragma once

#include <string>

#include "calcs/channel/ChannelCalcs.h"

namespace Report {

class EReportGenerator;

// Recomputes a copy of the channel quietly and prints what the copy then holds; the
// channel itself is left as it was. Its heading is "Channel Analysis: " and the channel's
// name, or the heading given (a channel held inside another analysis).
void WriteChannelReport(EReportGenerator& report, const ChannelCalcs::EChannelCalcs& channel);
void WriteChannelReport(EReportGenerator& report, const ChannelCalcs::EChannelCalcs& channel,
                        const std::string& heading);

// Files the section under the channel kind in the report's section table.
void RegisterChannelReportSection();

}  // namespace Report
