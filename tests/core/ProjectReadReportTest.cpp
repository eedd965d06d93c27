// Which findings of a read make it one "with problems": those after which a save would not
// write back what the file holds. Notes on values kept as read, more analyses than the file
// states and a block of a kind of another version (kept whole) do not.
#include "core/ProjectReadReport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using KorvaneProject::ProjectReadReport;

namespace {

struct FindingCase {
  std::string name;
  std::function<void(ProjectReadReport&)> find;
  bool withProblems;
};

const FindingCase kFindings[] = {
    {"NoteOnAValueKept",
     [](ProjectReadReport& report) {
       report.AddPart("Ditch", true, {"The card CHANNELTYPE holds 99; it was kept."}, true, false);
     },
     false},
    {"ValueReplaced",
     [](ProjectReadReport& report) {
       report.AddPart("Ditch", true, {"The card WIDTH holds \"ten\"; 0 was used."}, true, true);
     },
     true},
    {"BlockCutShort",
     [](ProjectReadReport& report) { report.AddPart("Ditch", true, {}, false, false); }, true},
    {"MoreAnalysesThanStated",
     [](ProjectReadReport& report) {
       report.SetStatedCount(1);
       report.SetReadCount(2);
     },
     false},
    {"FewerAnalysesThanStated",
     [](ProjectReadReport& report) {
       report.SetStatedCount(3);
       report.SetReadCount(2);
     },
     true},
    {"KindOfAnotherVersion",
     [](ProjectReadReport& report) { report.AddUnknownKeyword("FUTURECALC"); }, false},
    {"DamagedBeginKeyword",
     [](ProjectReadReport& report) {
       report.AddDamagedSpan({12, 40, "CHANxELCALC", 0, "Ditch"});
     },
     true},
    {"Incomplete", [](ProjectReadReport& report) { report.SetIncomplete(); }, true},
};

class ProjectReadReportFinding : public ::testing::TestWithParam<FindingCase> {};

TEST_P(ProjectReadReportFinding, IsAProblemOnlyWhenASaveWouldLoseData) {
  ProjectReadReport report;
  EXPECT_FALSE(report.ReadWithProblems());
  GetParam().find(report);
  EXPECT_FALSE(report.Empty());
  EXPECT_FALSE(report.Message("a.kvn").empty());
  EXPECT_EQ(report.ReadWithProblems(), GetParam().withProblems);
}

INSTANTIATE_TEST_SUITE_P(Findings, ProjectReadReportFinding, ::testing::ValuesIn(kFindings),
                         [](const ::testing::TestParamInfo<FindingCase>& info) {
                           return info.param.name;
                         });

// Fewer analyses than stated: the message names the lines that could not be read as one.
TEST(ProjectReadReportTest, FewerAnalysesNameTheLinesNotRead) {
  ProjectReadReport report;
  report.SetStatedCount(3);
  report.SetReadCount(2);
  report.AddDamagedSpan({12, 40, "CHANxELCALC", 0, "Ditch"});
  report.AddDamagedSpan({51, 51, "xyz", -1, ""});
  EXPECT_NE(report.Message("a.kvn").find("The project file says it holds 3 analyses; 2 were read. "
                                         "What could not be read as an analysis: lines 12 to 40, "
                                         "line 51."),
            std::string::npos)
      << report.Message("a.kvn");
}

}  // namespace
