// The drop-inlet section: the pieces of its two paragraphs for an inlet on grade (with and
// without the splash-over warning), in a sag and with the block, one of them on a project
// channel, read from the recording engine's trace; the trace of one U.S. and one SI report
// against the stored ones; whole reports in both formats and unit systems read back as
// text; and the project, its channel included, left as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/DitchInletCalcs.h"
#include "calcs/channel/DitchInletResultRows.h"
#include "calcs/channel/InletInputWarnings.h"
#include "core/KorvaneProject.h"
#include "report/RecordingReportEngine.h"
#include "report/ReportGenerator.h"
#include "tests/common/DitchReferenceCases.h"
#include "tests/common/TestSupport.h"
#include "tests/report/ReportTestSupport.h"

using ChannelCalcs::EChannelCalcs;
using DitchInletCalcs::EDitchInletCalcs;
using KorvaneProject::EKorvaneProject;
using Report::ReportFormat;

namespace {

const char kHeading[] = "\\n\\nMedian/Ditch Drop-Inlet Analysis: ";
// The 2-ft grates on grade are narrower than their 3.9-ft bottom: their side flow takes 0.01.
const std::string kCrossSlopeTaken = DitchInletCalcs::kBottomCrossSlopeTaken;

using DitchReferenceCases::SetReferenceDitch;

EDitchInletCalcs& AddInlet(const std::string& name) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::DITCHINLET);
  auto* inlet = EKorvaneProject::GetCalc<EDitchInletCalcs>(index, ZovCalcs::DITCHINLET);
  inlet->SetName(name);
  inlet->SetGrateWidth(2.0);
  inlet->SetGrateLength(2.0);
  return *inlet;
}

// The reference cases 1, 3 and 5, case 1 on the project channel "Median ditch", and case
// 1's grate under a splash-over velocity of 3 ft/s, below its approach velocity.
void AddReportProject() {
  const int channelIndex = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  EChannelCalcs& channel =
      *EKorvaneProject::GetCalc<EChannelCalcs>(channelIndex, ZovCalcs::CHANNEL);
  channel.SetName("Median ditch");
  SetReferenceDitch(channel, 3.9, 0.02);

  AddInlet("On Grade").SetSelChannel(DitchInletCalcs::kFirstProjectChannel);

  EDitchInletCalcs& fast = AddInlet("Splash Over");
  SetReferenceDitch(fast.OwnChannel(), 3.9, 0.02);
  fast.SetUserSplashOverVelocity(3.0);

  EDitchInletCalcs& sag = AddInlet("In Sag");
  SetReferenceDitch(sag.OwnChannel(), 2.0, 0.03);
  sag.SetLocation(DitchInletCalcs::kInSag);

  EDitchInletCalcs& block = AddInlet("Block");
  SetReferenceDitch(block.OwnChannel(), 2.0, 0.03);
  block.SetComputeBlockHeight(true);
}

// The section's texts from its "Inlet Data:" heading on.
std::vector<std::string> InletTexts(const std::string& trace, const std::string& name) {
  const std::vector<std::string> section = ReportTest::SectionTexts(trace, kHeading, name);
  const auto data = std::find(section.begin(), section.end(), "\\n\\nInlet Data:");
  return std::vector<std::string>(data, section.end());
}

using DitchInletReportTest = ReportTest::ReportSectionTest;

}  // namespace

// Each inlet's pieces, in the trace's order, at the hand values of the reference cases
// (Qi = E Q with E 0.3276, the side flow across the bottom at Sx 0.01; in the sag the weir depth
// (9.9 / 24)^(2/3) = 0.5541 ft and the top width 2 + 12 x 0.5541 ft; hv = 3.9332^2 / 64.4 ft).
TEST_F(DitchInletReportTest, EachInletWritesItsOwnPieces) {
  AddReportProject();
  const std::string trace = Trace();

  const std::vector<std::string> onGrade = ReportTest::SectionTexts(trace, kHeading, "On Grade");
  ASSERT_GE(onGrade.size(), 4u);
  EXPECT_EQ(onGrade[1], "Notes: ");
  EXPECT_EQ(onGrade[2], "Using the following channel: Median ditch");
  // The channel's own section follows.
  EXPECT_NE(std::find(onGrade.begin(), onGrade.end(), "\\n\\nChannel Analysis: Median ditch"),
            onGrade.end());
  EXPECT_EQ(InletTexts(trace, "On Grade"),
            (std::vector<std::string>{
                "\\n\\nInlet Data:", "Not computing the channel block (berm) height",
                "\\nInlet Location: Inlet on grade", "\\nGrate Type: P - 1-7/8",
                "\\nGrate Width: 2.0000 ft", "\\nGrate Length: 2.0000 ft", "\\n\\nComputed Data:",
                "Intercepted flow: 3.2432 cfs", "\\nBypass flow: 6.6568 cfs",
                "\\nApproach Velocity: 3.2772 ft/s", "\\nSplash-over Velocity: 8.1290 ft/s",
                "\\n" + kCrossSlopeTaken + ": 0.0100 ft/ft", "\\nEfficiency: 0.3276 "}));

  const std::vector<std::string> fast = ReportTest::SectionTexts(trace, kHeading, "Splash Over");
  EXPECT_EQ(fast[2], "Using Local Channel");
  // The inlet's own channel under a title of its own, never as a project channel.
  EXPECT_NE(std::find(fast.begin(), fast.end(), "\\n\\nLocal Channel Data"), fast.end());
  EXPECT_EQ(std::find(fast.begin(), fast.end(), "\\n\\nChannel Analysis: Channel Analysis"),
            fast.end());
  const std::vector<std::string> fastInlet = InletTexts(trace, "Splash Over");
  ASSERT_EQ(fastInlet.size(), 14u);
  EXPECT_EQ(std::vector<std::string>(fastInlet.begin() + 7, fastInlet.end()),
            (std::vector<std::string>{
                "Intercepted flow: 3.1687 cfs", "\\nBypass flow: 6.7313 cfs",
                "\\nApproach Velocity: 3.2772 ft/s", "\\nSplash-over Velocity: 3.0000 ft/s",
                "\\nThe approach velocity is greater than the splash over velocity!  Please "
                "consider a longer grate or a different configuration.",
                "\\n" + kCrossSlopeTaken + ": 0.0100 ft/ft", "\\nEfficiency: 0.3201 "}));

  EXPECT_EQ(
      InletTexts(trace, "In Sag"),
      (std::vector<std::string>{
          "\\n\\nInlet Data:", "Not computing the channel block (berm) height",
          "\\nInlet Location: Inlet in sag", "\\nPercent Clogging: 0.0000 ",
          "\\nGrate Type: P - 1-7/8", "\\nGrate Width: 2.0000 ft", "\\nGrate Length: 2.0000 ft",
          "\\n\\nComputed Data:", "Perimeter: 8.0000 ft", "\\nEffective Perimeter: 8.0000 ft",
          "\\nArea: 3.6000 ft^2", "\\nEffective Area: 3.6000 ft^2",
          "\\nDepth at Center of Grate: 0.5541 ft", "\\nComputed Top Width at Sag: 8.6496 ft",
          "\\nFlow Type: Weir Flow", "\\nEfficiency: 1.0000 "}));

  const std::vector<std::string> block = InletTexts(trace, "Block");
  ASSERT_EQ(block.size(), 22u);
  EXPECT_EQ(block[1], "Computing the required channel block (berm) height");
  // The distance to the block, which the block's height depends on, as its row names it.
  EXPECT_EQ(block[2], "\\nDistance from DS End of Grate to Base of Channel Block: 0.0000 ft");
  // The block is computed on grade, which the section says too.
  EXPECT_EQ(block[3], "\\nInlet Location: Inlet on grade");
  EXPECT_EQ(block[4], "\\nPercent Clogging: 0.0000 ");
  EXPECT_EQ(std::vector<std::string>(block.begin() + 14, block.end()),
            (std::vector<std::string>{
                "\\nComputed Top Width at Center of Grate: 8.6496 ft", "\\nFlow Type: Weir Flow",
                "\\nComputed Velocity Head of Approach Flow: 0.2402 ft",
                "\\nComputed Depth at Block: 0.5841 ft", "\\nComputed Specific Energy: 0.7423 ft",
                "\\nMinimum Block Height: 0.7423 ft",
                "\\nRecommend 0.5 ft (0.15 m) Freeboard be added to "
                "Minimum Block Height",
                "\\nEfficiency: 1.0000 "}));
}

// Each paragraph is one BeginPara ... EndPara with its pieces, the same in both formats.
TEST_F(DitchInletReportTest, TheTwoParagraphsAreOneParagraphEachInBothFormats) {
  AddReportProject();
  for (const ReportFormat format : {ReportFormat::kRtf, ReportFormat::kPdf}) {
    const std::string trace = Trace(format);
    const std::size_t data =
        trace.find("TextOut \"Not computing the channel block (berm) height\"");
    ASSERT_NE(data, std::string::npos);
    const std::size_t begin = trace.rfind("BeginPara", data);
    const std::size_t end = trace.find("EndPara", data);
    const std::string paragraph = trace.substr(begin, end - begin);
    EXPECT_EQ(ReportTest::CountOccurrences(paragraph, "TextOut"), 5);
    EXPECT_EQ(paragraph.find("BeginTab"), std::string::npos);
  }
}

// In SI lengths show in m, areas in m^2, flows in cms, velocities in m/s, and the grate by
// its SI name; the clogging and the efficiency keep their numbers.
TEST_F(DitchInletReportTest, AnSIReportConvertsAndNamesTheGrateInSI) {
  EKorvaneProject::SetUnits(true);
  AddReportProject();
  const std::vector<std::string> texts = ReportTest::TracedTexts(Trace(ReportFormat::kRtf));
  for (const char* text :
       {"\\nGrate Width: 0.6096 m", "\\nGrate Type: P - 50", "Intercepted flow: 0.091838 cms",
        "\\nCross Slope Sx Taken (grate narrower than bottom; side slopes not used): "
        "0.0100 m/m",
        "\\nSplash-over Velocity: 0.91440 m/s", "Perimeter: 2.43840 m", "\\nArea: 0.334451 m^2",
        "\\nPercent Clogging: 0.0000 ", "\\nEfficiency: 0.3276 ", "\\nEfficiency: 1.0000 ",
        "\\nComputed Velocity Head of Approach Flow: 0.07322 m",
        "\\nRecommend 0.5 ft (0.15 m) Freeboard be added to Minimum Block Height"}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
  }
}

// Input that the dialog would ask for prints what is missing in place of the computed data,
// never zeros; a grate type outside the list (kept as read from a file) prints as such.
TEST_F(DitchInletReportTest,
       MissingInputPrintsTheRequestInsteadOfResultsAndUnknownGratesTheirCode) {
  EDitchInletCalcs& inlet = AddInlet("Broken");
  SetReferenceDitch(inlet.OwnChannel(), 3.9, 0.02);
  ASSERT_TRUE(inlet.Calculate(true));
  inlet.OwnChannel().SetLongSlope(0.0);
  inlet.SetGrateType(9);
  const std::vector<std::string> texts = InletTexts(Trace(), "Broken");
  EXPECT_NE(std::find(texts.begin(), texts.end(), "\\nGrate Type: (unknown code 9)"), texts.end());
  EXPECT_EQ(texts.back(), "Enter a longitudinal slope greater than zero.");
  for (const char* text :
       {"Intercepted flow: 0.0000 cfs", "\\nBypass flow: 0.0000 cfs", "\\nEfficiency: 0.0000 "}) {
    EXPECT_EQ(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
  }
}

// The report computes copies: neither the drop inlets nor the project channel change.
TEST_F(DitchInletReportTest, TheReportLeavesTheProjectAndItsChannelUnchanged) {
  AddReportProject();
  const EChannelCalcs& channel = *EKorvaneProject::GetCalc<EChannelCalcs>(0, ZovCalcs::CHANNEL);
  const std::string before = ReportTest::WrittenProject();
  const std::string trace = Trace();
  EXPECT_NE(trace.find("Intercepted flow: 3.2432 cfs"), std::string::npos);
  EXPECT_EQ(channel.GetChannelDepth(), 0.0);
  EXPECT_EQ(channel.GetVelocity(), 0.0);
  EXPECT_EQ(ReportTest::WrittenProject(), before);
}

TEST_F(DitchInletReportTest, TraceMatchesTheReferenceInBothUnitSystems) {
  EKorvaneProject::SetTitle("Median Drainage");
  EKorvaneProject::SetDesigner("J. Ortiz");
  EKorvaneProject::SetDate(OleDate::FromCalendarDay(3, 5, 2013));
  AddReportProject();
  ExpectTracesMatchReferences("ditch_inlet");
}

namespace {

class DitchInletReportFormats : public DitchInletReportTest,
                                public ::testing::WithParamInterface<ReportTest::FormatCase> {};

}  // namespace

INSTANTIATE_TEST_SUITE_P(FormatsAndUnits, DitchInletReportFormats,
                         ::testing::ValuesIn(ReportTest::kFormatCases), ReportTest::FormatCaseName);

// The document's text, as pdftotext or unrtf read it, holds the channel section and the
// inlet's values and units, the cross slope taken by the two grates on grade only.
TEST_P(DitchInletReportFormats, TheDocumentShowsTheChannelValuesAndUnits) {
  const ReportTest::FormatCase c = GetParam();
  EKorvaneProject::SetUnits(c.si);
  AddReportProject();
  const std::string text = DocumentText(c.format);
  EXPECT_NE(text.find("Using the following channel: Median ditch"), std::string::npos);
  EXPECT_NE(text.find("Channel Analysis: Median ditch"), std::string::npos);
  EXPECT_NE(text.find("Recommend 0.5 ft (0.15 m) Freeboard be added to Minimum Block Height"),
            std::string::npos);
  EXPECT_EQ(ReportTest::CountOccurrences(text, kCrossSlopeTaken), 2);
  const double m2 = TestSupport::kMetresPerFoot * TestSupport::kMetresPerFoot;
  const std::string crossSlopeLabel = kCrossSlopeTaken + ": ";
  const std::vector<ReportTest::ReadBack> values = {
      {"On Grade", "Intercepted flow: ", 3.2432, 1e-4, "cfs", "cms", TestSupport::kCmsPerCfs},
      {"On Grade", "Grate Width: ", 2.0, 1e-4, "ft", "m", TestSupport::kMetresPerFoot},
      {"Splash Over", "Approach Velocity: ", 3.2772, 1e-4, "ft/s", "m/s",
       TestSupport::kMetresPerFoot},
      {"In Sag", "Effective Area: ", 3.6, 1e-4, "ft^2", "m^2", m2},
      {"In Sag", "Computed Top Width at Sag: ", 8.6496, 1e-4, "ft", "m",
       TestSupport::kMetresPerFoot},
      {"Block", "Minimum Block Height: ", 0.7423, 1e-4, "ft", "m", TestSupport::kMetresPerFoot},
      {"Splash Over", crossSlopeLabel.c_str(), 0.01, 1e-12, "ft/ft", "m/m", 1.0},
  };
  ReportTest::ExpectValues(text, "Median/Ditch Drop-Inlet Analysis: ", values, c.si);
}
