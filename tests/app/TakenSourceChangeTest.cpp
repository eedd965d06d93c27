// The values a rational method's time of concentration takes from another analysis, after
// that source changed through its own dialog: the window's save, a batch recompute of that
// file (byte for byte the same) and the report. The channel segment keeps the velocity it
// took; its solution counts as final only while the source, computed at the rational flow,
// still gives that velocity, and the batch run and the report name the source that changed.
// A cancelled channel dialog opened from the time of concentration changes nothing.
#include <gtest/gtest.h>

#include <QLabel>
#include <QProcess>
#include <functional>
#include <string>

#include "app/MainFrame.h"
#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/ui/DlgChannelCalculations.h"
#include "calcs/hydrology/RationalCalcs.h"
#include "calcs/hydrology/ui/DlgRationalCalculations.h"
#include "calcs/hydrology/ui/DlgTimeOfConcentration.h"
#include "core/KorvaneProject.h"
#include "kit/EditorRegistry.h"
#include "report/ReportGenerator.h"
#include "tests/calcs/channel/ui/ChannelUiTestSupport.h"
#include "tests/calcs/hydrology/RationalPipeCase.h"
#include "tests/calcs/hydrology/ui/TimeDialogTestSupport.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"
#include "tests/report/ReportTestSupport.h"

namespace {

using ChannelDlg::CDlgChannelCalculations;
using KorvaneProject::EKorvaneProject;
using RationalCalcs::ERationalCalcs;

// The value of the first card with the keyword inside the time of concentration's channel
// segment.
std::string SegmentCard(const std::string& text, const std::string& keyword) {
  const std::size_t begin = text.find("\tTIMECHANNEL\n");
  const std::size_t card = text.find("\n" + keyword + " ", begin);
  if (begin == std::string::npos || card == std::string::npos) {
    return std::string();
  }
  const std::size_t value = text.find_first_not_of(' ', card + keyword.size() + 1);
  return text.substr(value, text.find('\n', value) - value);
}

// Runs -openrunsave on the file; its standard error, the exit code in `code`.
std::string OpenRunSave(const std::string& path, int& code) {
  QProcess process;
  process.start(QStringLiteral(KORVANE_PROGRAM),
                {QStringLiteral("-openrunsave"), QString::fromStdString(path)});
  EXPECT_TRUE(process.waitForFinished(120000));
  code = process.exitCode();
  return process.readAllStandardError().toStdString();
}

// The collapsed text of the project's PDF report.
std::string ReportText(const TestSupport::TempDir& dir) {
  std::string written;
  EXPECT_TRUE(Report::WriteReport(ReportTest::ProjectAnalyses(), Report::ReportFormat::kPdf,
                                  dir.File("report"), false, written));
  return ReportTest::Collapsed(ReportTest::PdfText(written));
}

class TakenSourceTest : public ShellTest {
 protected:
  // The channel of the project at the index changed through its dialog: the field typed
  // over, then OK.
  static void EditChannelInItsDialog(CMainFrame& frame, int index, int field, const char* text) {
    bool shown = false;
    AnswerNextDialog([&shown, field, text](QWidget* dialog) {
      shown = qobject_cast<CDlgChannelCalculations*>(dialog) != nullptr;
      ChannelUiTest::Type(dialog, field, text);
      PressButton(*dialog, QDialogButtonBox::Ok);
    });
    EXPECT_TRUE(KorvaneEditors::EditCalc(index, &frame));
    EXPECT_TRUE(shown);
  }
};

struct TakerCase {
  const char* name;
  // Writes the project to the path; the index of the source channel in `source`.
  std::function<void(const std::string& path, int& source)> make;
  int field;
  const char* typed;
  // What the batch run and the report say of the segment.
  const char* said;
};

// rational_time.kvn: the optimisation settled at 35.563722 cfs with the 4-ft roadside ditch
// (n 0.030, S 0.005) giving 3.207430 ft/s over 300 ft (1.56 min).
void WriteSettledDitch(const std::string& path, int& source) {
  TestSupport::WriteWholeFile(path, TestSupport::ReadWholeFile(TestSupport::TestDataPath(
                                        "fuzz/project_reader/rational_time.kvn")));
  source = 0;
}

// A 3-ft trunk pipe (n 0.011, S 0.008) on which the optimisation of "North Basin" settled.
void WriteSettledPipe(const std::string& path, int& source) {
  source = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  auto* pipe = EKorvaneProject::GetCalc<ChannelCalcs::EChannelCalcs>(source, ZovCalcs::CHANNEL);
  *pipe = HydrologyTest::PipeAtDepth(3.0, 1.25);
  pipe->SetName("Trunk Pipe");
  auto* rational = EKorvaneProject::GetCalc<ERationalCalcs>(
      EKorvaneProject::AddCalc(ZovCalcs::RATIONAL), ZovCalcs::RATIONAL);
  *rational = HydrologyTest::PipeSegmentCase();
  rational->m_idfCalc.m_timeOfConcentration.m_channelFlow.ChooseSource(2);
  ASSERT_TRUE(rational->OptimizeFlow());
  ASSERT_TRUE(EKorvaneProject::SaveFile(path));
  EKorvaneProject::ResetAll();
}

class TakenSourceChangeTest : public TakenSourceTest,
                              public ::testing::WithParamInterface<TakerCase> {};

TEST_P(TakenSourceChangeTest, TheSegmentKeepsItsVelocityAndSaysItsSourceChanged) {
  const TakerCase& c = GetParam();
  const TestSupport::TempDir dir;
  const std::string path = dir.File("basin.kvn");
  int source = -1;
  c.make(path, source);
  CMainFrame frame;
  ASSERT_TRUE(frame.OpenProject(path));
  // Settled and unchanged, a save keeps the solution final.
  ASSERT_TRUE(frame.FileSave());
  ASSERT_EQ(SegmentCard(TestSupport::ReadWholeFile(path), "SOLUTION"), "1");
  const std::string taken = SegmentCard(TestSupport::ReadWholeFile(path), "VELOCITY");
  const std::string travelTime = SegmentCard(TestSupport::ReadWholeFile(path), "TIMEOFCONC");

  EditChannelInItsDialog(frame, source, c.field, c.typed);
  {
    const TestSupport::MessageCollector quiet;
    ASSERT_TRUE(frame.FileSave());
  }
  const std::string saved = TestSupport::ReadWholeFile(path);
  EXPECT_EQ(SegmentCard(saved, "SOLUTION"), "0");
  EXPECT_EQ(SegmentCard(saved, "VELOCITY"), taken);
  EXPECT_EQ(SegmentCard(saved, "TIMEOFCONC"), travelTime);

  // The rational analysis's time of concentration is the one its dialog for it totals (the
  // file keeps six decimals).
  const int index = EKorvaneProject::FindCalcOfType(0, ZovCalcs::RATIONAL);
  const auto* rational = EKorvaneProject::GetCalc<ERationalCalcs>(index, ZovCalcs::RATIONAL);
  ASSERT_NE(rational, nullptr);
  TimeOfConcentration::ETimeOfConcentration totalled = rational->m_idfCalc.m_timeOfConcentration;
  EXPECT_NEAR(totalled.ComputeTotalTime(), rational->m_timeOfConc, 1e-5);

  // The rational dialog says it beside its grid; Cancel leaves the analysis.
  std::string said;
  AnswerNextDialog([&said, &c](QWidget* dialog) {
    const auto* label =
        ChannelUiTest::Find<QLabel>(dialog, RationalDlg::CDlgRationalCalculations::kRefusalId);
    said = label->isVisible() ? label->text().toStdString() : std::string();
    SaveScreenshot(*dialog, std::string("taken-source-") + c.name + ".png");
    PressButton(*dialog, QDialogButtonBox::Cancel);
  });
  KorvaneEditors::EditCalc(index, &frame);
  EXPECT_NE(said.find(c.said), std::string::npos) << said;

  const std::string report = ReportText(dir);
  EXPECT_NE(report.find("Not a final iterated solution " + std::string(c.said)), std::string::npos)
      << report;
  EXPECT_EQ(report.find("Final Iterated Solution"), std::string::npos);

  int code = 0;
  const std::string errors = OpenRunSave(path, code);
  EXPECT_EQ(code, 1);
  EXPECT_NE(errors.find(c.said), std::string::npos) << errors;
  EXPECT_TRUE(TestSupport::ReadWholeFile(path) == saved);
}

// The ditch widened to 8 ft gives 3.0236 ft/s at 35.56 cfs; with n halved to 0.015, 5.3142
// ft/s: the 3.2074 ft/s the segment took is neither. The 15-in pipe cannot carry the flow.
INSTANTIATE_TEST_SUITE_P(
    Sources, TakenSourceChangeTest,
    ::testing::Values(
        TakerCase{"DitchWidened", WriteSettledDitch, CDlgChannelCalculations::kWidth, "8",
                  "\"Roadside ditch\" of the channel flow segment gives 3.0236 ft/s at the "
                  "rational flow of 35.6 cfs, not the 3.2074 ft/s the segment took: the time of "
                  "concentration is not a final solution until the flowrate is optimized again."},
        TakerCase{"DitchSmoother", WriteSettledDitch, CDlgChannelCalculations::kMannings, "0.015",
                  "\"Roadside ditch\" of the channel flow segment gives 5.3142 ft/s at the "
                  "rational flow of 35.6 cfs, not the 3.2074 ft/s the segment took"},
        TakerCase{"PipeNarrowed", WriteSettledPipe, CDlgChannelCalculations::kDiameter, "1.25",
                  "The channel capacity is less than the specified flow! \"Trunk Pipe\" of the "
                  "channel flow segment cannot carry the rational flow: the time of concentration "
                  "is not a final solution."}),
    [](const ::testing::TestParamInfo<TakerCase>& info) { return std::string(info.param.name); });

using TakenSourceReadTest = TakenSourceTest;

// A file whose ditch was widened to 8 ft outside the program, its segment still holding the
// 4-ft ditch's velocity and final flag: the batch run names the ditch and saves no final
// solution.
TEST_F(TakenSourceReadTest, ABatchRunOfASegmentComputedWithAnotherChannelIsNoFinalSolution) {
  std::string text = TestSupport::ReadWholeFile(
      TestSupport::TestDataPath("fuzz/project_reader/rational_time.kvn"));
  const std::string width = "WIDTH                4.000000";
  ASSERT_EQ(text.find(width), text.rfind(width));
  text.replace(text.find(width), width.size(), "WIDTH                8.000000");
  const TestSupport::TempDir dir;
  const std::string path = dir.File("widened.kvn");
  TestSupport::WriteWholeFile(path, text);
  int code = 0;
  const std::string errors = OpenRunSave(path, code);
  EXPECT_EQ(code, 1);
  EXPECT_NE(errors.find("Rational Method Analysis \"Rational Method Analysis\": \"Roadside ditch\" "
                        "of the channel flow segment gives 3.0236 ft/s at the rational flow of "
                        "35.6 cfs, not the 3.2074 ft/s the segment took"),
            std::string::npos)
      << errors;
  const std::string saved = TestSupport::ReadWholeFile(path);
  EXPECT_EQ(SegmentCard(saved, "SOLUTION"), "0");
  EXPECT_EQ(SegmentCard(saved, "VELOCITY"), "3.207430");
}

// On the settled ditch, the time of concentration dialog's Channel Calculator cancelled: the
// solution stays final, and the save keeps it so.
TEST_F(TakenSourceReadTest, ACancelledChannelCalculatorLeavesTheSolutionFinal) {
  const TestSupport::TempDir dir;
  const std::string path = dir.File("basin.kvn");
  int source = -1;
  WriteSettledDitch(path, source);
  CMainFrame frame;
  ASSERT_TRUE(frame.OpenProject(path));
  auto* rational = EKorvaneProject::GetCalc<ERationalCalcs>(1, ZovCalcs::RATIONAL);
  ASSERT_NE(rational, nullptr);
  const std::string before = TestSupport::WrittenProject();
  auto dialog = TimeDialogTest::OpenDialog(rational->m_idfCalc.m_timeOfConcentration);
  CSpreadSheetTavik& grid = *dialog->Grid();
  const std::string opened = TimeDialogTest::Written(dialog->Record());
  // The button row follows the source's list.
  int button = -1;
  for (int row = 0; row < grid.GetRowCount() && button < 0; ++row) {
    button = grid.GetItemText(row, 0) == "  Select Channel" ? row + 1 : -1;
  }
  ASSERT_GT(button, 0);
  bool shown = false;
  TimeDialogTest::PressInRow(grid, button);
  AnswerNextDialog([&shown](QWidget* channel) {
    shown = qobject_cast<CDlgChannelCalculations*>(channel) != nullptr;
    PressButton(*channel, QDialogButtonBox::Cancel);
  });
  SettleEventLoop();
  EXPECT_TRUE(shown);
  bool final = false;
  for (int row = 0; row < grid.GetRowCount(); ++row) {
    final = final || grid.GetItemText(row, 0) == "This solution is a final solution.";
  }
  EXPECT_TRUE(final);
  EXPECT_EQ(TimeDialogTest::Written(dialog->Record()), opened);
  EXPECT_EQ(TestSupport::WrittenProject(), before);
  dialog->accept();
  rational->m_idfCalc.m_timeOfConcentration = dialog->Record();
  ASSERT_TRUE(frame.FileSave());
  const std::string saved = TestSupport::ReadWholeFile(path);
  EXPECT_EQ(SegmentCard(saved, "SOLUTION"), "1");
  EXPECT_EQ(SegmentCard(saved, "VELOCITY"), "3.207430");
}

using SegmentsMovedTest = TakenSourceTest;

// rational_time.kvn with its sheet flow lengthened from 100 to 150 ft outside the program, its
// times, intensity and flow still those of 100 ft. By hand, the sheet flow's
// Tt = 0.007 (n L)^0.8 / (P2^0.5 s^0.4) h = 0.007 (0.24 × 150)^0.8 / (3.5^0.5 (1/150)^0.4) h
// = 29.2883 min; with the shallow flow's 2.3078 and the channel's 1.5589 min the total is
// 33.1549 min, i = 100 / (33.1549 + 10)^0.8 = 4.92012 in/h and
// Q = 0.45 × 4.92012 × 12.5 × 43560 / 43200 = 27.9063 cfs (the file keeps 21.8713 min,
// 6.27019 in/h and 35.5637 cfs). The rational dialog and a batch run take the segments' time
// and say which segment moved it; the solution is no final one at the flow that follows.
TEST_F(SegmentsMovedTest, TheTimeOfConcentrationIsWhatItsSegmentsGive) {
  const std::string said =
      "The time of concentration is 33.15 min from its segments, not the 21.87 min kept: the "
      "Sheet Flow travel time is 29.29 min, not 18.00 min. The intensity and the flow follow "
      "it; the time of concentration is not a final solution until the flowrate is optimized "
      "again.";
  const TestSupport::TempDir dir;
  const std::string path = dir.File("lengthened.kvn");
  TestSupport::WriteWholeFile(
      path,
      TestSupport::ReadWholeFile(TestSupport::TestDataPath("hydrology/sheet_flow_lengthened.kvn")));
  {
    CMainFrame frame;
    ASSERT_TRUE(frame.OpenProject(path));
    const int index = EKorvaneProject::FindCalcOfType(0, ZovCalcs::RATIONAL);
    std::string shown;
    const TestSupport::MessageCollector messages;
    AnswerNextDialog([&shown](QWidget* dialog) {
      const auto* label =
          ChannelUiTest::Find<QLabel>(dialog, RationalDlg::CDlgRationalCalculations::kRefusalId);
      shown = label->isVisible() ? label->text().toStdString() : std::string();
      SaveScreenshot(*dialog, "segments-moved.png");
      PressButton(*dialog, QDialogButtonBox::Cancel);
    });
    KorvaneEditors::EditCalc(index, &frame);
    EXPECT_EQ(shown.rfind(said, 0), 0u) << shown;
    // The report computes its copy at the segments' time, says why, and prints Q.
    const std::string report = ReportText(dir);
    EXPECT_NE(report.find(said), std::string::npos) << report;
    EXPECT_NE(report.find("Time of Concentration: 33.15 min"), std::string::npos) << report;
    EXPECT_NE(report.find("Flowrate: 27.9 cfs"), std::string::npos) << report;
  }
  EKorvaneProject::ResetAll();

  int code = 0;
  const std::string errors = OpenRunSave(path, code);
  EXPECT_EQ(code, 1);
  EXPECT_NE(errors.find("Rational Method Analysis \"Rational Method Analysis\": " + said),
            std::string::npos)
      << errors;
  // Nothing blames the ditch, whose velocity is the one the segment took.
  EXPECT_EQ(errors.find("Roadside ditch"), std::string::npos) << errors;
  const std::string saved = TestSupport::ReadWholeFile(path);
  EXPECT_EQ(SegmentCard(saved, "SOLUTION"), "0");
  EXPECT_EQ(SegmentCard(saved, "VELOCITY"), "3.207430");
  ASSERT_TRUE(EKorvaneProject::OpenFile(path));
  const auto* rational = EKorvaneProject::GetCalc<ERationalCalcs>(
      EKorvaneProject::FindCalcOfType(0, ZovCalcs::RATIONAL), ZovCalcs::RATIONAL);
  ASSERT_NE(rational, nullptr);
  EXPECT_NEAR(rational->m_idfCalc.m_timeOfConcentration.m_sheetFlow.m_travelTime, 29.288274, 1e-6);
  EXPECT_NEAR(rational->m_timeOfConc, 33.154906, 1e-6);
  EXPECT_NEAR(rational->m_intensity, 4.920122, 1e-6);
  EXPECT_NEAR(rational->GetFlow(), 27.906316, 1e-5);
  EKorvaneProject::ResetAll();

  // The times are now the segments': a second run says nothing of them and keeps every byte.
  const std::string again = OpenRunSave(path, code);
  EXPECT_EQ(code, 1);
  EXPECT_EQ(again.find("The time of concentration is"), std::string::npos) << again;
  EXPECT_TRUE(TestSupport::ReadWholeFile(path) == saved);
}

}  // namespace
