// The Create Report command from the main window: the report's file, the report
// dialog, the report written in either format and unit system, and what must stay
// untouched (the project, the folder after a cancel or a failure).
#include "report/ui/ReportGeneratorDlg.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QUrl>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/RegisterEditors.h"
#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/NoSlopeInletCalc.h"
#include "core/KorvaneProject.h"
#include "kit/EditorRegistry.h"
#include "tavikutil/ControlId.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"
#include "tests/report/ReportTestSupport.h"

using KorvaneProject::EKorvaneProject;
using Report::CDlgReportGenerator;
using TestSupport::MessageCollector;
namespace MessageBox = ZovCalcs::MessageBox;

namespace {

// Drives the command through two modal dialogs in a row, then judges the result from disk and from
// what was handed to the viewer. CreateReport arms the answer to the save dialog before it
// triggers the action; that answer schedules the one for the report dialog, so control returns to
// the test when both have closed. Tests then compare m_folder's entries, m_openedDocuments and the
// project's text with what they noted beforehand. Expected figures are computed here in U.S. units
// and scaled by these factors for SI.
constexpr double kFootToMetre = 0.3048;
// The cube of the factor above: 0.3048^3 = 0.028316846592, since the seconds do not change.
constexpr double kCfsToCms = 0.028316846592;

// The channel: rectangular, bottom width 4 ft, S = 0.005 ft/ft, n = 0.013, carrying the
// flow that Manning's equation gives at a depth of 1.5 ft, so that the depth the report
// prints is that depth again.
constexpr double kWidth = 4.0;
constexpr double kDepth = 1.5;
constexpr double kSlope = 0.005;
constexpr double kN = 0.013;

// Q = 1.486/n · A · R^(2/3) · S^(1/2) (cfs), with A = b·y and R = A / (b + 2y).
double ChannelFlow() {
  const double area = kWidth * kDepth;
  const double radius = area / (kWidth + 2.0 * kDepth);
  // With these inputs A = 6 sq ft and R = 6/7 = 0.857 ft, so Q = 114.31 · 6 · 0.9023 · 0.07071 =
  // 43.76 cfs.
  return 1.486 / kN * area * std::pow(radius, 2.0 / 3.0) * std::sqrt(kSlope);
}

// The reference weir's flow: Q = C·L·H^1.5 (cfs) with C = 3.1, L = 10 ft, H = 1.2 ft.
const double kWeirFlow = 3.1 * 10.0 * std::pow(1.2, 1.5);

// The order of adding matters: the channel becomes row 0 of the report dialog's list and the weir
// row 1, and tests address the rows by these indexes.
void AddChannelAndWeir() {
  const int channelIndex = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  auto* channel =
      EKorvaneProject::GetCalc<ChannelCalcs::EChannelCalcs>(channelIndex, ZovCalcs::CHANNEL);
  // A failed ASSERT leaves this helper alone; the calling test goes on.
  ASSERT_NE(channel, nullptr);
  channel->SetName("Main Channel");
  channel->SetChannelType(ChannelCalcs::RECTANGULAR);
  // The setters take feet and cfs whatever the project's units: the formats test switches to SI
  // first and still expects 1.5 ft times 0.3048 in print.
  channel->SetChannelWidth(kWidth);
  channel->SetLongSlope(kSlope);
  channel->SetManningsN(kN);
  channel->SetFlow(ChannelFlow());
  // With 1 the flow is the given value and the depth is solved for.
  channel->SetSolveFor(1);
  ReportTest::AddSpillway();
}

template <typename Widget>
Widget* Control(QWidget& dialog, int id) {
  // The cast gives null both for a missing control and for one of another class. It is an EXPECT
  // because gtest's ASSERT cannot be used in a function that returns a value.
  auto* widget = qobject_cast<Widget*>(FindControl(&dialog, id));
  EXPECT_NE(widget, nullptr) << id;
  return widget;
}

QListWidget* AnalysisList(CDlgReportGenerator& dialog) {
  return Control<QListWidget>(dialog, CDlgReportGenerator::kAnalysisListId);
}

void ChooseFormat(CDlgReportGenerator& dialog, Report::ReportFormat format) {
  // The enum's value is used as the row of the box, so ReportFormat must keep the order of the
  // items, RTF at 0 and PDF at 1.
  Control<QComboBox>(dialog, CDlgReportGenerator::kFormatId)
      ->setCurrentIndex(static_cast<int>(format));
}

// Answers the report dialog once it is the modal window (the save dialog may still be
// closing when this is asked).
void AnswerReportDialog(const std::function<void(CDlgReportGenerator& dialog)>& answer,
                        int tries = 50) {
  // A zero timer runs at the next turn of the event loop, by then inside a dialog's own loop. The
  // answer is captured by copy because this function has returned when the timer fires.
  QTimer::singleShot(0, [answer, tries] {
    auto* dialog = qobject_cast<CDlgReportGenerator*>(QApplication::activeModalWidget());
    // Another modal window, or none, means the report dialog is not up yet. Each retry queues a
    // new timer and so lets the loop close the save dialog; with 50 tries the window is looked for
    // at most 51 times.
    if (dialog == nullptr && tries > 0) {
      AnswerReportDialog(answer, tries - 1);
      return;
    }
    ASSERT_NE(dialog, nullptr);
    answer(*dialog);
  });
}

// Builds the URL in the same textual form as the entries of m_openedDocuments, so that the two
// compare as strings.
std::string UrlOf(const std::string& path) {
  return QUrl::fromLocalFile(QString::fromStdString(path)).toString().toStdString();
}

// The project as its file would hold it.
std::string ProjectText() {
  TestSupport::ScratchFile file;
  EXPECT_TRUE(EKorvaneProject::Write(file.get()));
  return file.Contents();
}

class ReportGeneratorDlgTest : public ShellTest {
 protected:
  // Runs Create Report from the main window: notes what the save dialog proposes, picks
  // the path there, then lets the answer work the report dialog.
  void CreateReport(CMainFrame& frame, const std::string& path,
                    const std::function<void(CDlgReportGenerator& dialog)>& answer) {
    // Armed before the trigger below, which blocks while the dialogs are open. Because it blocks,
    // the answers may capture the test's locals by reference.
    AnswerNextDialog([this, path, answer](QWidget* widget) {
      auto* dialog = qobject_cast<QFileDialog*>(widget);
      ASSERT_NE(dialog, nullptr);
      // Title and proposal are read before selectFile replaces the proposed name.
      m_saveTitle = dialog->windowTitle().toStdString();
      m_proposedName = QFileInfo(dialog->selectedFiles().value(0)).fileName().toStdString();
      // Scheduled before the save dialog is accepted: accepting it leads straight into the report
      // dialog, and nothing after that point could arm an answer.
      AnswerReportDialog(answer);
      dialog->selectFile(QString::fromStdString(path));
      // QFileDialog declares accept as protected; through QDialog it is public, and the virtual
      // call still reaches the file dialog's version.
      static_cast<QDialog*>(dialog)->accept();
    });
    frame.Action(CommandId::kCreateReport)->trigger();
  }

  // Create Report with every analysis selected, written in the format.
  void CreateReportOfAll(CMainFrame& frame, const std::string& path, Report::ReportFormat format) {
    CreateReport(frame, path, [format](CDlgReportGenerator& dialog) {
      // Needed because the dialog opens with just the first row selected.
      AnalysisList(dialog)->selectAll();
      ChooseFormat(dialog, format);
      PressButton(dialog, QDialogButtonBox::Ok);
    });
  }

  // gtest builds a new fixture for each test, so the folder's entries can be compared as a
  // complete list.
  TestSupport::TempDir m_folder;
  std::string m_saveTitle;
  std::string m_proposedName;
};

struct FormatCase {
  Report::ReportFormat format;
  bool si;
};

class ReportGeneratorFormatsTest : public ReportGeneratorDlgTest,
                                   public ::testing::WithParamInterface<FormatCase> {};

}  // namespace

TEST_P(ReportGeneratorFormatsTest, WritesTheChosenFormatWithTheChannelsDepthAndVelocity) {
  const FormatCase c = GetParam();
  const bool pdf = c.format == Report::ReportFormat::kPdf;
  CMainFrame frame;
  // Set before the project's text is taken, so that the unit system is part of what must stay
  // unchanged.
  EKorvaneProject::SetUnits(c.si);
  AddChannelAndWeir();
  const std::string before = ProjectText();

  CreateReport(frame, m_folder.File("HydraulicReport"), [&](CDlgReportGenerator& dialog) {
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Report Generator");
    QListWidget* list = AnalysisList(dialog);
    // An ASSERT here would return from the answer with the dialog still open, and the trigger
    // would go on waiting. The failure is recorded and Cancel ends the dialog instead.
    if (list->count() != 2) {
      ADD_FAILURE() << "rows: " << list->count();
      PressButton(dialog, QDialogButtonBox::Cancel);
      return;
    }
    EXPECT_EQ(list->item(0)->text().toStdString(), "Main Channel");
    EXPECT_EQ(list->item(1)->text().toStdString(), "Spillway");
    EXPECT_TRUE(list->item(0)->isSelected());
    EXPECT_FALSE(list->item(1)->isSelected());
    auto* formats = Control<QComboBox>(dialog, CDlgReportGenerator::kFormatId);
    EXPECT_EQ(formats->count(), 2);
    EXPECT_EQ(formats->itemText(0).toStdString(), "RTF");
    EXPECT_EQ(formats->itemText(1).toStdString(), "PDF");
    EXPECT_EQ(formats->currentIndex(), 0);
    // The box shows the bare name, without folder or extension.
    EXPECT_EQ(Control<QLineEdit>(dialog, CDlgReportGenerator::kFileNameId)->text().toStdString(),
              "HydraulicReport");
    EXPECT_FALSE(Control<QCheckBox>(dialog, CDlgReportGenerator::kIncludeProfileId)->isChecked());
    list->selectAll();
    ChooseFormat(dialog, c.format);
    PressButton(dialog, QDialogButtonBox::Ok);
  });
  EXPECT_EQ(m_saveTitle, "Hydraulic Report Filename and Directory");
  EXPECT_EQ(m_proposedName, "HydraulicReport");

  // The chosen path had no extension; the format supplies it.
  const std::string written = m_folder.File(pdf ? "HydraulicReport.pdf" : "HydraulicReport.rtf");
  // The file alone: no temporary file is left beside it.
  EXPECT_EQ(m_folder.Entries(),
            std::vector<std::string>{pdf ? "HydraulicReport.pdf" : "HydraulicReport.rtf"});
  const std::string text =
      ReportTest::Collapsed(pdf ? ReportTest::PdfText(written) : ReportTest::RtfText(written));
  EXPECT_NE(text.find("Hydraulic Analysis Report"), std::string::npos);

  // One factor serves depth and velocity, as both contain length to the first power.
  const double length = c.si ? kFootToMetre : 1.0;
  double value = 0.0;
  std::string unit;
  ASSERT_TRUE(
      ReportTest::ReadValue(text, "Channel Analysis: Main Channel", "Depth: ", value, unit));
  // The channel's root finder stops within 0.0005 ft of the depth.
  EXPECT_NEAR(value, kDepth * length, 0.001);
  EXPECT_EQ(unit, c.si ? "m" : "ft");
  ASSERT_TRUE(ReportTest::ReadValue(text, "Channel Analysis: Main Channel",
                                    "Average Velocity: ", value, unit));
  const double velocity = ChannelFlow() / (kWidth * kDepth);
  // The velocity is 43.76 / 6 = 7.29 ft/s, or 2.22 m/s. The tolerance, about 0.015, comes from the
  // U.S. figure and is the same number in both systems.
  EXPECT_NEAR(value, velocity * length, 0.002 * velocity);
  EXPECT_EQ(unit, c.si ? "m/s" : "ft/s");
  ASSERT_TRUE(ReportTest::ReadValue(text, "Weir Analysis: Spillway", "Flow: ", value, unit));
  // The flow is 40.7506 cfs or 1.1539 cms. The tolerance demands four printed decimals: 40.751
  // would already be off by 0.0004.
  EXPECT_NEAR(value, c.si ? kWeirFlow * kCfsToCms : kWeirFlow, 1e-4);
  EXPECT_EQ(unit, c.si ? "cms" : "cfs");

  // Comparing the whole list also proves that the report was opened exactly once.
  EXPECT_EQ(m_openedDocuments, std::vector<std::string>{UrlOf(written)});
  EXPECT_EQ(ProjectText(), before);
}

INSTANTIATE_TEST_SUITE_P(FormatsAndUnits, ReportGeneratorFormatsTest,
                         ::testing::Values(FormatCase{Report::ReportFormat::kPdf, false},
                                           FormatCase{Report::ReportFormat::kPdf, true},
                                           FormatCase{Report::ReportFormat::kRtf, false},
                                           FormatCase{Report::ReportFormat::kRtf, true}));

TEST_F(ReportGeneratorDlgTest, SelectedRowsGiveTheirAnalysesInProjectOrder) {
  CMainFrame frame;
  AddChannelAndWeir();
  const int second = EKorvaneProject::AddCalc(ZovCalcs::WEIR);
  EKorvaneProject::GetCalcAt(second)->SetName("Outlet Weir");
  CreateReport(frame, m_folder.File("order"), [](CDlgReportGenerator& dialog) {
    QListWidget* list = AnalysisList(dialog);
    // Clears the row selected on opening; otherwise the channel would be in the report without the
    // test choosing it.
    list->clearSelection();
    // Selected last row first, so that a report written in the order of selection would fail the
    // comparison of positions below.
    list->item(2)->setSelected(true);
    list->item(0)->setSelected(true);
    PressButton(dialog, QDialogButtonBox::Ok);
  });
  // No format was chosen, so the box's first item, RTF, decides the extension.
  const std::string text = ReportTest::RtfText(m_folder.File("order.rtf"));
  const std::size_t channel = text.find("Channel Analysis: Main Channel");
  const std::size_t outlet = text.find("Weir Analysis: Outlet Weir");
  ASSERT_NE(channel, std::string::npos);
  ASSERT_NE(outlet, std::string::npos);
  EXPECT_LT(channel, outlet);
  EXPECT_EQ(text.find("Spillway"), std::string::npos);
}

TEST_F(ReportGeneratorDlgTest, CancelInEitherDialogWritesNothing) {
  CMainFrame frame;
  AddChannelAndWeir();
  const std::string before = ProjectText();
  CreateReport(frame, m_folder.File("HydraulicReport"),
               [](CDlgReportGenerator& dialog) { PressButton(dialog, QDialogButtonBox::Cancel); });
  // A cancelled save dialog never shows the report dialog.
  AnswerNextDialog([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
  // Triggered directly, because CreateReport would accept the save dialog and wait for a report
  // dialog.
  frame.Action(CommandId::kCreateReport)->trigger();
  EXPECT_TRUE(m_folder.Entries().empty());
  EXPECT_TRUE(m_openedDocuments.empty());
  EXPECT_EQ(ProjectText(), before);
}

TEST_F(ReportGeneratorDlgTest, WithoutASelectionOkSaysSoAndTheDialogStaysOpen) {
  CMainFrame frame;
  MessageCollector messages;
  // A project without analyses shows an empty list; OK then has nothing to write.
  CreateReport(frame, m_folder.File("HydraulicReport"), [&messages](CDlgReportGenerator& dialog) {
    EXPECT_EQ(AnalysisList(dialog)->count(), 0);
    PressButton(dialog, QDialogButtonBox::Ok);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(messages.Messages().size(), 1u);
    // A loop instead of an index, so that a missing message fails the count above without reading
    // past the end of an empty list.
    for (const MessageCollector::Message& message : messages.Messages()) {
      EXPECT_EQ(message.text, "You must select at least one analysis to include in the report");
    }
    // OK left the dialog open, so it has to be closed here for the command to return.
    PressButton(dialog, QDialogButtonBox::Cancel);
  });
  EXPECT_TRUE(m_folder.Entries().empty());
  EXPECT_TRUE(m_openedDocuments.empty());
}

TEST_F(ReportGeneratorDlgTest, AFileThatCannotBeWrittenIsNamedAndNothingOpens) {
  CMainFrame frame;
  AddChannelAndWeir();
  // A folder stands where the report would go.
  const std::string blocked = m_folder.File("HydraulicReport.pdf");
  std::filesystem::create_directory(blocked);
  MessageCollector messages;
  CreateReportOfAll(frame, m_folder.File("HydraulicReport"), Report::ReportFormat::kPdf);
  // One message in all: the folder in the way raises no overwrite question before the failure is
  // reported.
  ASSERT_EQ(messages.Messages().size(), 1u);
  const std::string& text = messages.Messages()[0].text;
  EXPECT_NE(text.find(blocked), std::string::npos) << text;
  EXPECT_NE(text.find("could not be written"), std::string::npos) << text;
  EXPECT_TRUE(std::filesystem::is_directory(blocked));
  // The blocking folder is the sole entry, so the failed attempt left no partial or temporary
  // file.
  EXPECT_EQ(m_folder.Entries(), std::vector<std::string>{"HydraulicReport.pdf"});
  EXPECT_TRUE(m_openedDocuments.empty());
}

TEST_F(ReportGeneratorDlgTest, AnExistingReportIsReplacedOnlyAfterYes) {
  CMainFrame frame;
  AddChannelAndWeir();
  const std::string existing = m_folder.File("HydraulicReport.rtf");
  TestSupport::WriteWholeFile(existing, "kept");
  {
    // Scoped so that this collector, which answers No, is gone before the one answering Yes is set
    // up.
    MessageCollector no(MessageBox::kIdNo);
    CreateReportOfAll(frame, m_folder.File("HydraulicReport"), Report::ReportFormat::kRtf);
    ASSERT_EQ(no.Messages().size(), 1u);
    // The question names the full path with the extension added, although the chosen name had
    // none.
    EXPECT_EQ(no.Messages()[0].text,
              "The file " + existing + " already exists.  Do you want to overwrite this file?");
  }
  EXPECT_EQ(TestSupport::ReadWholeFile(existing), "kept");
  EXPECT_TRUE(m_openedDocuments.empty());
  {
    MessageCollector yes(MessageBox::kIdYes);
    CreateReportOfAll(frame, m_folder.File("HydraulicReport"), Report::ReportFormat::kRtf);
  }
  EXPECT_NE(ReportTest::RtfText(existing).find("Hydraulic Analysis Report"), std::string::npos);
  // A single entry for both runs: the refused one opened nothing.
  EXPECT_EQ(m_openedDocuments, std::vector<std::string>{UrlOf(existing)});
}

TEST_F(ReportGeneratorDlgTest, TheFormatsExtensionFollowsTheChosenName) {
  struct Case {
    const char* chosen;
    Report::ReportFormat format;
    const char* written;
  };
  // The extension is added unless the name already ends in it, whatever its case: report.rtf
  // written as PDF becomes report.rtf.pdf, while REPORT.RTF written as RTF keeps its name.
  const Case cases[] = {
      {"report.rtf", Report::ReportFormat::kPdf, "report.rtf.pdf"},
      {"REPORT.RTF", Report::ReportFormat::kRtf, "REPORT.RTF"},
  };
  CMainFrame frame;
  AddChannelAndWeir();
  for (const Case& c : cases) {
    CreateReportOfAll(frame, m_folder.File(c.chosen), c.format);
    EXPECT_TRUE(std::filesystem::is_regular_file(m_folder.File(c.written))) << c.written;
  }
  // Listed with capitals before small letters, not in the order of writing. The names differ in
  // more than case, so both can exist where the file system ignores case.
  EXPECT_EQ(m_folder.Entries(), (std::vector<std::string>{"REPORT.RTF", "report.rtf.pdf"}));
}

TEST_F(ReportGeneratorDlgTest, BrowseOffersTheFormatsFilterAndRenamesTheReport) {
  CMainFrame frame;
  AddChannelAndWeir();
  const std::string renamed = m_folder.File("Culvert 7");
  std::string filter;
  CreateReport(frame, m_folder.File("HydraulicReport"), [&](CDlgReportGenerator& dialog) {
    // Chosen before browsing, since the filter offered depends on the current format.
    ChooseFormat(dialog, Report::ReportFormat::kPdf);
    // Armed before the click, which blocks until the file dialog is closed.
    AnswerNextDialog([&](QWidget* widget) {
      auto* browse = qobject_cast<QFileDialog*>(widget);
      ASSERT_NE(browse, nullptr);
      filter = browse->nameFilters().join(QStringLiteral(";")).toStdString();
      browse->selectFile(QString::fromStdString(renamed));
      static_cast<QDialog*>(browse)->accept();
    });
    Control<QPushButton>(dialog, CDlgReportGenerator::kBrowseId)->click();
    EXPECT_EQ(Control<QLineEdit>(dialog, CDlgReportGenerator::kFileNameId)->text().toStdString(),
              "Culvert 7");
    // The full path still lacks the extension at this point; it appears on the file written after
    // OK.
    EXPECT_EQ(dialog.GetFullPath(), renamed);
    PressButton(dialog, QDialogButtonBox::Ok);
  });
  EXPECT_NE(filter.find("*.pdf"), std::string::npos) << filter;
  // The name picked in the first save dialog leaves no file behind.
  EXPECT_EQ(m_folder.Entries(), std::vector<std::string>{"Culvert 7.pdf"});
}

TEST_F(ReportGeneratorDlgTest, AHorizontalGradeInletGetsItsSectionFromTheChannelArea) {
  CMainFrame frame;
  const int index = EKorvaneProject::AddCalc(ZovCalcs::NOSLOPE);
  auto* inlet = EKorvaneProject::GetCalc<NoSlopeCalc::ENoSlopeCalc>(index, ZovCalcs::NOSLOPE);
  ASSERT_NE(inlet, nullptr);
  // The name is left at its default, which equals the kind's title; that is why the heading
  // searched for below repeats itself.
  inlet->m_rainfallIntensity = 7.3;
  inlet->m_deckWidth = 34.0;
  inlet->m_crossSlope = 0.02;
  inlet->m_topWidth = 10.0;
  CreateReportOfAll(frame, m_folder.File("inlet"), Report::ReportFormat::kRtf);
  const std::string text = ReportTest::Collapsed(ReportTest::RtfText(m_folder.File("inlet.rtf")));
  // Lc = 1312 Sx^1.44 T^2.11 / (n C i W)^0.67 with the default C 0.9 and n 0.016.
  EXPECT_NE(text.find("Horizontal Grade Inlet Analysis: Horizontal Grade Inlet Analysis"),
            std::string::npos);
  // By hand: n C i W = 0.016 · 0.9 · 7.3 · 34 = 3.574, and 1312 · 0.02^1.44 · 10^2.11 / 3.574^0.67
  // = 257.51.
  EXPECT_NE(text.find("Maximum Inlet Spacing, Lc: 257.51 ft"), std::string::npos) << text;
}

// The profile data that the area files with its editors end the report only when asked.
TEST_F(ReportGeneratorDlgTest, IncludeProfileDataAppendsTheCurrentProfile) {
  CMainFrame frame;
  AddChannelAndWeir();
  for (const bool include : {true, false}) {
    const std::string name = include ? "with" : "without";
    CreateReport(frame, m_folder.File(name), [include](CDlgReportGenerator& dialog) {
      ChooseFormat(dialog, Report::ReportFormat::kPdf);
      Control<QCheckBox>(dialog, CDlgReportGenerator::kIncludeProfileId)->setChecked(include);
      PressButton(dialog, QDialogButtonBox::Ok);
    });
    const std::string text = ReportTest::PdfText(m_folder.File(name + ".pdf"));
    EXPECT_NE(text.find("Channel Analysis: Main Channel"), std::string::npos) << name;
    // Compares two truth values, so one line checks presence when the box is ticked and absence
    // when it is not.
    EXPECT_EQ(text.find("Selected Profile:") != std::string::npos, include) << name;
  }
}

TEST_F(ReportGeneratorDlgTest, CreateReportIsEnabledOnceAGeneratorIsRegistered) {
  // Cleared before the window is built, so that it starts without a report generator.
  KorvaneEditors::ClearEditors();
  {
    CMainFrame frame;
    EXPECT_FALSE(frame.Action(CommandId::kCreateReport)->isEnabled());
  }
  // Also restores the registrations for tests that run later in the same process.
  RegisterEditors();
  CMainFrame frame;
  EXPECT_TRUE(frame.Action(CommandId::kCreateReport)->isEnabled());
}

TEST_F(ReportGeneratorDlgTest, ScreenshotOfTheDialogAndASampleReport) {
  CMainFrame frame;
  EKorvaneProject::SetTitle("Route 9 Culvert Replacement");
  EKorvaneProject::SetDesigner("A. Engineer");
  EKorvaneProject::SetNotes("Design storm: 50-year.\nChannel lined with riprap below the outlet.");
  AddChannelAndWeir();
  // The picture and the sample go beside the test program, outside the test's own folder.
  const QString folder = QCoreApplication::applicationDirPath();
  CreateReport(frame, m_folder.File("HydraulicReport"), [&folder](CDlgReportGenerator& dialog) {
    AnalysisList(dialog)->selectAll();
    ChooseFormat(dialog, Report::ReportFormat::kPdf);
    // Grabbed after the selection and the format are set, so that the picture shows both.
    EXPECT_TRUE(dialog.grab().save(folder + "/report_generator.png"));
    PressButton(dialog, QDialogButtonBox::Ok);
  });
  const std::string sample = (folder + "/report_sample.pdf").toStdString();
  // Without overwrite_existing the copy would throw on a second run, when the earlier sample is
  // still there.
  std::filesystem::copy_file(m_folder.File("HydraulicReport.pdf"), sample,
                             std::filesystem::copy_options::overwrite_existing);
  EXPECT_GE(ReportTest::PdfPageCount(sample), 2);
}

TEST_F(ReportGeneratorDlgTest, AMissingViewerIsNamedAndTheReportStays) {
  CMainFrame frame;
  AddChannelAndWeir();
  // Stands in for the system's opener while in scope and reports failure for any URL.
  const DocumentViewer::ScopedOpener noViewer([](const QUrl&) { return false; });
  MessageCollector messages;
  CreateReportOfAll(frame, m_folder.File("HydraulicReport"), Report::ReportFormat::kRtf);
  const std::string written = m_folder.File("HydraulicReport.rtf");
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text, "No program was found to open " + written);
  // Failing to open the report does not remove it.
  EXPECT_TRUE(std::filesystem::is_regular_file(written));
}
