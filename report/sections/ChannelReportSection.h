// The channel analysis section: the channel's inputs, its cross section when it is a
// user-defined one, and its hydraulic results. Other sections that contain a channel
// print it through this writer too.
#pragma once

#include <optional>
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
// The same section of a channel that the caller computed at a flow of its own computing (the
// rational method's): that flow prints among the inputs as a computed flow, at the decimals
// its own result prints with, never as a typed value.
void WriteChannelReportAtComputedFlow(EReportGenerator& report,
                                      const ChannelCalcs::EChannelCalcs& channel, int flowDecimals);
// The same section as a part of the caller's, titled by the sub-heading given right under the
// caller's heading (a lining's own channel under its channel summary). A channel given its
// flow that the caller has solved at a depth of its own (ft; a lining's, where several depths
// carry the flow) is computed at that depth and printed with its flow as given.
void WriteChannelReportUnder(EReportGenerator& report, const ChannelCalcs::EChannelCalcs& channel,
                             const std::string& subHeading,
                             std::optional<double> solvedDepth = std::nullopt);

// The lines of the channel's section as its shape has it, its values as entered: the side
// slopes of a trapezoid or a triangle, the width of a trapezoid or a rectangle, the diameter
// of a pipe; none for a cross section, whose stations are a table of their own.
void WriteChannelGeometry(EReportGenerator& report, const ChannelCalcs::EChannelCalcs& channel);

// The stations, elevations and Manning's n of a cross section as a table, its values as
// entered; the engine is left in the body state.
void WriteCrossSectionTable(EReportGenerator& report, const ChannelCalcs::EChannelCalcs& channel);

// Files the section under the channel kind in the report's section table.
void RegisterChannelReportSection();

}  // namespace Report
