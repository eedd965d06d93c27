// The criteria profile data that a report can end with: the current profile's name,
// its culvert replacement profiles and its riprap classes. The riprap and culvert
// assessment sections print one replacement profile or riprap class through the block
// writers.
#pragma once

namespace Report {

class EReportGenerator;

// The profile data, read from a copy of the current profile.
void WriteProfileDataReport(EReportGenerator& report);

// One replacement profile of the current profile: its name and four limits. An index
// outside the list stands for the profile's default entry, else the first; an empty
// list prints "Not available in the current profile".
void WriteReplacementProfileReport(EReportGenerator& report, int index);

// One riprap class of the current profile: its name, order and average sizes. An index
// below the list prints the first class, one beyond it the last; an empty list prints
// "Not available in the current profile".
void WriteRiprapClassReport(EReportGenerator& report, int index);

// Files the profile data as what a report appends when asked to.
void RegisterProfileReportSection();

}  // namespace Report
