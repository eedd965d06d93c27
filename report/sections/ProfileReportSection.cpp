/*
 * Prints the current criteria profile through the report's engine: a heading with the profile's
 * name, then the culvert assessment profiles, then the riprap classes on a new page. The full
 * writer walks each list by index and hands the index to a block writer, which can also be called
 * alone to print one entry. The writers share no data: each takes its own copy of the current
 * profile and checks for an empty list itself. What they do share is the engine's text state,
 * which the helpers set before they print.
 */
#include "report/sections/ProfileReportSection.h"

#include <algorithm>
#include <string>

#include "calcs/profiles/ProfileDatabase.h"
#include "calcs/profiles/RiprapClass.h"
#include "core/TextHelpers.h"
#include "report/ReportGenerator.h"
#include "report/ReportSections.h"

namespace Report {

namespace {

constexpr const char* kNotAvailable = "Not available in the current profile";

// "label value unit": the value in the stream's default notation, converted from the
// entry's U.S. unit in SI.
std::string SizeText(const EReportGenerator& report, const std::string& label, double value,
                     int entry) {
  return label + TextHelpers::DoubleToText(report.Shown(value, entry)) + " " + report.Unit(entry);
}

void RestoreState(EReportGenerator& report, int state) {
  report.Engine().RestoreEngineState(state);
}

// Says so when a block's list is empty; true then.
bool SayWhenEmpty(EReportGenerator& report, bool empty) {
  if (empty) {
    RestoreState(report, report.GetStates().body);
    report.WriteParagraph(kNotAvailable);
  }
  // Passes the flag through, so a block writer can print the message and leave in one test.
  return empty;
}

// A block's name in the bold body state; its other lines follow in the body state.
void WriteBlockName(EReportGenerator& report, const std::string& text) {
  RestoreState(report, report.GetStates().boldBody);
  report.WriteParagraph(text);
  // Goes back to body here so that the caller's value lines do not come out bold.
  RestoreState(report, report.GetStates().body);
}

}  // namespace

void WriteProfileDataReport(EReportGenerator& report) {
  const Profiles::EProfile profile = ProfileDatabase::GetCurrentProfile();
  const EReportGenerator::States& states = report.GetStates();
  RestoreState(report, states.heading);
  report.WriteParagraph("\nSelected Profile: " + profile.GetName());
  report.WriteParagraph(std::string());
  report.WriteHeading("Culvert Assessment Profiles");
  // The result can be ignored here: for an empty list the loop below runs zero times.
  SayWhenEmpty(report, profile.m_replacementProfiles.empty());
  for (std::size_t i = 0; i < profile.m_replacementProfiles.size(); ++i) {
    WriteReplacementProfileReport(report, static_cast<int>(i));
    report.WriteParagraph(std::string());
  }
  report.WriteParagraph(std::string());
  report.Engine().NewPage();
  report.WriteHeading("Riprap Classes");
  SayWhenEmpty(report, profile.m_riprapClasses.empty());
  for (std::size_t i = 0; i < profile.m_riprapClasses.size(); ++i) {
    WriteRiprapClassReport(report, static_cast<int>(i));
    report.WriteParagraph(std::string());
  }
}

void WriteReplacementProfileReport(EReportGenerator& report, int index) {
  const Profiles::EProfile profile = ProfileDatabase::GetCurrentProfile();
  if (SayWhenEmpty(report, profile.m_replacementProfiles.empty())) {
    return;
  }
  // A reference into the local copy, so the copy must live as long as the limits are read. The
  // empty check above comes first because an empty list has no element to refer to.
  const Profiles::EReplacementProfile& limits =
      profile.m_replacementProfiles[profile.ValidReplacementIndex(index)];
  WriteBlockName(report, "Culvert Assessment Profile Name: " + limits.GetName());
  report.WriteParagraph(
      SizeText(report, "Maximum Excavation Depth: ", limits.m_maxExcavationDepth, kLengthUnit));
  report.WriteParagraph(
      SizeText(report, "Maximum Shallow Cover: ", limits.m_maxShallowCover, kLengthUnit));
  // The pipe and entry sizes use the small length unit, unlike the depth and cover above; the
  // entry picks both the conversion and the printed unit.
  report.WriteParagraph(
      SizeText(report, "Maximum Small Pipe Size: ", limits.m_maxSmallPipeSize, kSmallLengthUnit));
  report.WriteParagraph(
      SizeText(report, "Minimum Manned Entry Size: ", limits.m_minManEntry, kSmallLengthUnit));
}

void WriteRiprapClassReport(EReportGenerator& report, int index) {
  const Profiles::EProfile profile = ProfileDatabase::GetCurrentProfile();
  if (SayWhenEmpty(report, profile.m_riprapClasses.empty())) {
    return;
  }
  // The return above keeps this at 0 or more, which std::clamp needs for its upper bound. With
  // three classes it is 2, so index 7 prints class 2 and index -1 prints class 0.
  const int last = static_cast<int>(profile.m_riprapClasses.size()) - 1;
  const Profiles::ERiprapClass& riprapClass = profile.m_riprapClasses[std::clamp(index, 0, last)];
  // A class's name, order and sizes stand on one page, named as the profile dialog names them.
  const KeptTogether block(report.Engine());
  WriteBlockName(report, "Riprap Class Name: " + riprapClass.GetName());
  report.WriteParagraph("Riprap Class Order: " + TextHelpers::IntToText(riprapClass.m_classNumber));
  report.WriteParagraph(
      "The following values are an 'average' of the size fraction range for the selected riprap "
      "class.");
  // In the order and under the names of the class grid's sizes, at their decimals.
  for (const Profiles::ClassSizeFraction& fraction : Profiles::kClassSizeFractions) {
    const double size = riprapClass.GetAverageSizeAtPercent(fraction.percent);
    // A size of zero or less gets no line, so a class can print fewer lines than there are
    // fractions. The test is on the stored value, before conversion.
    if (size > 0.0) {
      report.WriteParagraph(
          std::string(fraction.caption) + ": " +
          NumberText(report.Shown(size, kSmallLengthUnit), Profiles::kClassSizeDecimals) + " " +
          report.Unit(kSmallLengthUnit));
    }
  }
}

void RegisterProfileReportSection() {
  RegisterProfileWriter(WriteProfileDataReport);
}

}  // namespace Report
