/*
 * Drives the photograph dialog through canvas clicks, grid entries, view choices and prompts, then
 * checks the analysis it holds, its messages and its status line. The fixture copies a drawn
 * reference photograph into the test's own folder, and Open shows the dialog on it at a fixed
 * canvas size, so that mouse positions fall on known image pixels. ChooseView can start a worker,
 * so results are read after WaitForComputation. A modal prompt blocks the call that opens it,
 * which is why its answer is armed beforehand. The cases run once in U.S. units and once in SI.
 */
#include "calcs/gradation/ui/DlgDigitalGradation.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "calcs/gradation/DigitalGradationCalc.h"
#include "calcs/gradation/ui/DigitalGradationPlotCanvas.h"
#include "calcs/gradation/ui/DlgParticleCount.h"
#include "calcs/gradation/ui/NumberEntryDlg.h"
#include "core/BusyCursor.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "kit/DeclaredFields.h"
#include "tests/calcs/gradation/ui/GradationUiTestSupport.h"
#include "tests/calcs/gradation/ui/PhotoUiTestSupport.h"
#include "tests/common/MessageBoxShot.h"
#include "tests/common/TestSupport.h"
#include "verification/ReferenceGrainPhotos.h"

#include <opencv2/imgcodecs.hpp>

using DigitalGradationCalcs::CDlgDigitalGradation;
using DigitalGradationCalcs::EDigitalGradationCalc;
using GradationUiTest::RowOf;

namespace {

// At 800 x 600 a 1600 x 1200 photograph is shown at half size, so one canvas pixel covers two
// image pixels. The mouse positions and the image points expected from them depend on this.
constexpr int kCanvasWidth = 800;
constexpr int kCanvasHeight = 600;
// Indices as ChooseView takes them and ViewIndex returns them; they are also the rows of the
// dialog's view list.
constexpr int kResultsView = 10;
constexpr int kEllipsesView = 9;
constexpr int kPolygonsView = 8;
constexpr int kMedianView = 4;

// Compared as a whole string, so the wording and the double space after the first sentence must
// match the dialog's message exactly.
const char kMoveLineFirst[] =
    "Please move the line over an object of known length in the image.  Then enter the length "
    "of that object in the prompt for 'Scale Line Length'";

// The block of the analysis as written: what a project would save of it.
std::string BlockText(const EDigitalGradationCalc& calc) {
  // Comparing this text before and after an action checks the written settings together, without
  // naming them one by one. A failed write is reported with EXPECT because ASSERT cannot be used
  // in a function that returns a value.
  const TestSupport::ScratchFile file;
  EXPECT_TRUE(calc.WriteToFile(file.get()));
  return file.Contents();
}

// Answers the first modal dialog of the type that opens while the event loop runs.
template <typename Dialog>
void AnswerWhenShown(const std::function<void(Dialog*)>& answer) {
  // On the heap because it has to outlive this function: the caller arms it first and then makes
  // the call that opens the dialog. Locals that the answer captures by reference must still exist
  // when the dialog appears.
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, answer] {
    // A modal dialog of another type, or none at all, leaves the timer running for the next try 10
    // ms later.
    if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
      // Stopped before the answer runs, since typing and button presses can process events and
      // another tick would answer the same dialog twice. The timer is deleted later because this
      // code is still running inside its own signal.
      poll->stop();
      poll->deleteLater();
      answer(dialog);
    }
  });
  poll->start(10);
}

// A reference photograph drawn into the folder, once for all the tests of the program.
std::string DrawnOnce(const TestSupport::TempDir& folder,
                      const GrainPhotos::ReferencePhoto& photo) {
  const std::string file = folder.File(photo.fileName);
  EXPECT_TRUE(GrainPhotos::GrainPhotoGenerator(photo.settings).Write(file));
  return file;
}

const TestSupport::TempDir& SharedPhotoFolder() {
  // A function-local static is built on first use and lasts until the program ends, so the
  // drawings in the folder outlive the single tests that copy them.
  static const TestSupport::TempDir folder;
  return folder;
}

// Reference photograph A, 1600 x 1200.
const std::string& SharedReferencePhotoA() {
  static const std::string path = DrawnOnce(SharedPhotoFolder(), GrainPhotos::ReferencePhotoA());
  return path;
}

// The verification run's photograph, 640 x 480: enough for a case that follows the
// dialog's views and messages, not the sizes measured.
const std::string& SharedQuickPhoto() {
  // Drawn on the first call and reused afterwards; a run in which no test asks for the small
  // photograph never draws it.
  static const std::string path =
      DrawnOnce(SharedPhotoFolder(), GrainPhotos::QuickReferencePhoto());
  return path;
}

// Reference photograph A in a temporary folder; the dialog in U.S. units (false) or SI.
class PhotoSetupTest : public GradationUiTest::GradationDialogTest,
                       public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    // The units are chosen before any dialog is opened, so that its labels, limits and shown
    // values follow the test's parameter.
    GradationDialogTest::SetUp();
    KorvaneProject::EKorvaneProject::SetUnits(GetParam());
    UsePhoto(GrainPhotos::ReferencePhotoA(), SharedReferencePhotoA());
  }

  static bool SI() { return GetParam(); }

  // The dialog opens the verification run's small photograph instead.
  void UseQuickPhoto() { UsePhoto(GrainPhotos::QuickReferencePhoto(), SharedQuickPhoto()); }

  // The dialog opens a copy of the drawn photograph in the test's own folder.
  void UsePhoto(const GrainPhotos::ReferencePhoto& photo, const std::string& drawn) {
    // The description is kept beside the path because its settings later yield the grain sizes to
    // compare with. A test that switches photographs has both copies in m_dir; their file names
    // must differ, as copy_file without an overwrite option fails on an existing target.
    m_photo = photo;
    m_path = m_dir.File(m_photo.fileName);
    ASSERT_TRUE(std::filesystem::copy_file(drawn, m_path));
  }

  // Opens the dialog on the analysis, its canvas 800 x 600.
  std::unique_ptr<CDlgDigitalGradation> Open(const EDigitalGradationCalc& calc) {
    // The analysis is handed over as a const reference, so what a test does in the dialog is read
    // back from dialog->Calc() and not from the object passed in.
    auto dialog = std::make_unique<CDlgDigitalGradation>(m_path, calc);
    dialog->show();
    SettleEventLoop();
    DigitalGradationCalcs::DigitalGradationPlotCanvas* canvas = dialog->Canvas();
    // The dialog grows or shrinks by what the canvas lacks or has in excess: with a canvas 700
    // wide in a dialog 1000 wide, the dialog becomes 1100 and the canvas 800. This needs the real
    // sizes, hence the show and the settled event loop before it.
    dialog->resize(dialog->width() + kCanvasWidth - canvas->width(),
                   dialog->height() + kCanvasHeight - canvas->height());
    SettleEventLoop();
    EXPECT_EQ(canvas->size(), QSize(kCanvasWidth, kCanvasHeight));
    return dialog;
  }

  // Lets the worker finish while the event loop runs.
  static void WaitForComputation(const CDlgDigitalGradation& dialog) {
    QElapsedTimer clock;
    clock.start();
    // qWait processes events between the checks, where a plain sleep would block the interface
    // thread. The limit of 300000 ms, five minutes, turns a worker that hangs into a failure
    // instead of an endless run.
    while (dialog.IsComputing() && clock.elapsed() < 300000) {
      QTest::qWait(10);
    }
    // A fatal failure here leaves this helper, not the test that called it. The event loop then
    // settles once more so that pending interface work is done before the test looks at the
    // dialog.
    ASSERT_FALSE(dialog.IsComputing());
    SettleEventLoop();
  }

  // Lays the scale line from client (50, 450) to (350, 450): image (100, 900) - (700, 900).
  static void LayScaleLine(CDlgDigitalGradation& dialog) {
    QWidget* canvas = dialog.Canvas();
    // Two clicks with moves between them, not a drag. The line is 300 canvas pixels long, which is
    // 600 image pixels on the 1600 x 1200 photograph; the image points noted above hold for that
    // photograph at half size.
    PhotoUiTest::Click(canvas, {50, 450});
    PhotoUiTest::Move(canvas, {200, 450});
    PhotoUiTest::Move(canvas, {350, 450});
    PhotoUiTest::Click(canvas, {350, 450});
  }

  static void Type(CDlgDigitalGradation& dialog, const char* label, const char* text) {
    // Rows are found by label because ticking a box adds rows and shifts the others. Row 0 is the
    // header, so a setting has a row above 0; column 0 holds the label, column 1 the value and
    // column 2 the unit.
    const int row = RowOf(*dialog.Grid(), label);
    ASSERT_GT(row, 0) << label;
    TypeInGridCell(*dialog.Grid(), row, 1, text);
    SettleEventLoop();
  }

  static void ClickCheck(CDlgDigitalGradation& dialog, const char* label) {
    const int row = RowOf(*dialog.Grid(), label);
    ASSERT_GT(row, 0) << label;
    // Raises the grid's own signal instead of clicking at a position, so the dialog's reaction is
    // tested without depending on where the check box is drawn.
    emit dialog.Grid()->cellButtonPressed(row, 1);
    SettleEventLoop();
  }

  // Call this before the action that opens the prompt, once for each prompt expected. The pointer
  // is captured as it is and read later, so the text must live that long, as a string literal
  // does. An empty text types nothing.
  static void AnswerPrompt(const char* text, bool ok) {
    AnswerWhenShown<DigitalGradationCalcs::CNumberEntryDlg>([=](auto* prompt) {
      auto* entry = qobject_cast<QLineEdit*>(
          FindControl(prompt, DigitalGradationCalcs::CNumberEntryDlg::kEntryId));
      ASSERT_NE(entry, nullptr);
      QTest::keyClicks(entry, QString::fromUtf8(text));
      PressButton(*prompt, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    });
  }

  GrainPhotos::ReferencePhoto m_photo;
  TestSupport::TempDir m_dir;
  // The file Open loads. A test that assigns another path here makes the next Open use that file.
  std::string m_path;
};

TEST_P(PhotoSetupTest, GridRowsFollowTheSettings) {
  EDigitalGradationCalc calc;
  auto dialog = Open(calc);
  CSpreadSheetTavik& grid = *dialog->Grid();
  // The header and one setting: without the advanced controls the scale length is the only row.
  EXPECT_EQ(grid.GetRowCount(), 2);
  EXPECT_EQ(grid.GetItemText(1, 0), "Scale Line Length");
  EXPECT_EQ(grid.GetItemText(1, 2), SI() ? "cm" : "in");
  // Closes the first dialog before the second opens. The reference to its grid is dead from here
  // on, which is why the second grid gets a name of its own.
  dialog.reset();

  calc.m_advancedControls = true;
  dialog = Open(calc);
  CSpreadSheetTavik& advanced = *dialog->Grid();
  EXPECT_EQ(advanced.GetRowCount(), 6);
  // Switching the automatic choice off brings in the row for the manual value, so the count goes
  // from 6 to 7.
  ClickCheck(*dialog, "Automate Resizing");
  EXPECT_EQ(advanced.GetRowCount(), 7);
  EXPECT_GT(RowOf(advanced, "Resolution"), 0);
  ClickCheck(*dialog, "Advanced Settings");
  EXPECT_EQ(advanced.GetRowCount(), 11);
  const int threshold = RowOf(advanced, "Threshold Value");
  ASSERT_GT(threshold, 0);
  // The threshold row is present but locked while the threshold is selected automatically;
  // switching that off unlocks it. The row is looked up again after the click in case the grid was
  // rebuilt.
  EXPECT_FALSE(advanced.IsCellEditable(threshold, 1));
  ClickCheck(*dialog, "Automate Threshold Selection");
  EXPECT_TRUE(advanced.IsCellEditable(RowOf(advanced, "Threshold Value"), 1));
  SaveScreenshot(*dialog, SI() ? "photo_setup_grid_si.png" : "photo_setup_grid_us.png");
}

TEST_P(PhotoSetupTest, ViewsNeedAMovedLineAndALength) {
  UseQuickPhoto();
  EDigitalGradationCalc calc;
  auto dialog = Open(calc);
  SaveScreenshot(*dialog, SI() ? "photo_setup_scale_si.png" : "photo_setup_scale_us.png");
  std::vector<std::string> messages;
  std::vector<bool> onInterfaceThread;
  // Takes the messages in place of a message box and answers OK, so nothing blocks. It also notes
  // the thread it is called on, because a message must not come from the worker.
  const ZovCalcs::ScopedMessageSink sink([&](const std::string& text, unsigned, unsigned) {
    messages.push_back(text);
    onInterfaceThread.push_back(QThread::currentThread() == qApp->thread());
    return ZovCalcs::MessageBox::kIdOk;
  });
  // No line has been laid yet, so the choice is refused with the message and the view stays at 0.
  // No prompt answer is armed because none is expected.
  dialog->ChooseView(kPolygonsView);
  EXPECT_EQ(messages, std::vector<std::string>({kMoveLineFirst}));
  EXPECT_EQ(dialog->ViewIndex(), 0);

  LayScaleLine(*dialog);
  // Text that is not a number leaves the length at 0, yet the polygons are still computed: once
  // the line has moved, a missing length does not hold this view back.
  AnswerPrompt("abc", true);
  dialog->ChooseView(kPolygonsView);
  EXPECT_EQ(dialog->Calc().m_scaleWorldDistance, 0.0);
  WaitForComputation(*dialog);
  EXPECT_EQ(dialog->ViewIndex(), kPolygonsView);
  EXPECT_EQ(dialog->Calc().GetStageCount(), DigitalGradationCalcs::SHAPE_OUTLINES);

  // Without a scale the results say so once, after the worker, on this thread.
  messages.clear();
  onInterfaceThread.clear();
  // Cancelling the prompt also leaves the length at 0. Both views are still reached, and the two
  // choices together give a single message, which belongs to the results.
  AnswerPrompt("", false);
  dialog->ChooseView(kEllipsesView);
  WaitForComputation(*dialog);
  AnswerPrompt("", false);
  dialog->ChooseView(kResultsView);
  WaitForComputation(*dialog);
  EXPECT_EQ(messages, std::vector<std::string>({"Please specify a scale for the picture"}));
  EXPECT_EQ(onInterfaceThread, std::vector<bool>({true}));
  EXPECT_EQ(dialog->ViewIndex(), kResultsView);

  // Next on the last view and Previous on the first leave the index where it is, and neither
  // starts a computation.
  GradationUiTest::Press(dialog.get(), CDlgDigitalGradation::kNextId);
  EXPECT_EQ(dialog->ViewIndex(), kResultsView);
  dialog->ChooseView(0);
  GradationUiTest::Press(dialog.get(), CDlgDigitalGradation::kPreviousId);
  EXPECT_EQ(dialog->ViewIndex(), 0);
  EXPECT_FALSE(dialog->IsComputing());
}

// The scale length's prompt names the unit it is typed in and stands for the declared setting;
// a length typed in SI is stored in inches (30.48 cm is 12 in).
TEST_P(PhotoSetupTest, TheScaleLengthPromptNamesItsUnitAndConverts) {
  UseQuickPhoto();
  EDigitalGradationCalc calc;
  auto dialog = Open(calc);
  LayScaleLine(*dialog);
  // Filled while the prompt is open, because its controls cannot be relied on once it has closed;
  // the checks follow after the computation.
  std::string prompt;
  std::string declared;
  AnswerWhenShown<DigitalGradationCalcs::CNumberEntryDlg>([&](auto* shown) {
    prompt =
        qobject_cast<QLabel*>(FindControl(shown, DigitalGradationCalcs::CNumberEntryDlg::kPromptId))
            ->text()
            .toStdString();
    auto* entry = qobject_cast<QLineEdit*>(
        FindControl(shown, DigitalGradationCalcs::CNumberEntryDlg::kEntryId));
    ASSERT_NE(entry, nullptr);
    declared = entry->property(kDeclaredProperty).toString().toStdString();
    SaveScreenshot(*shown, SI() ? "scale_length_prompt_si.png" : "scale_length_prompt_us.png");
    QTest::keyClicks(entry, SI() ? QStringLiteral("30.48") : QStringLiteral("12"));
    PressButton(*shown, QDialogButtonBox::Ok);
  });
  dialog->ChooseView(kPolygonsView);
  WaitForComputation(*dialog);
  EXPECT_EQ(prompt, SI() ? "Please enter the Scale Line Length (cm)"
                         : "Please enter the Scale Line Length (in)");
  EXPECT_EQ(declared, "Scale Line Length");
  // The tolerance allows for rounding when 30.48 is divided by 2.54.
  EXPECT_NEAR(dialog->Calc().m_scaleWorldDistance, 12.0, 1e-12);
}

TEST_P(PhotoSetupTest, ReferencePhotographGivesTheDrawnSizes) {
  EDigitalGradationCalc calc;
  calc.m_advancedControls = true;
  auto dialog = Open(calc);
  LayScaleLine(*dialog);
  EXPECT_EQ(dialog->Canvas()->FirstPoint(), cv::Point(100, 900));
  EXPECT_EQ(dialog->Canvas()->SecondPoint(), cv::Point(700, 900));
  EXPECT_TRUE(dialog->Canvas()->LineMoved());
  // The typed 200 has to equal kReferenceBallRadius; if that constant changes, this text must
  // change with it.
  Type(*dialog, "Background Subtraction Radius", "200");
  EXPECT_EQ(dialog->Calc().m_rollingBallRadius, GrainPhotos::kReferenceBallRadius);
  Type(*dialog, "Scale Line Length", SI() ? "30.48" : "12");
  EXPECT_NEAR(dialog->Calc().m_scaleWorldDistance, 12.0, 1e-12);
  const int length = RowOf(*dialog->Grid(), "Scale Line Length");
  // The analysis holds 12 inches in both runs, so the SI text shows that the value is converted
  // back for display: 12 x 2.54 = 30.48.
  EXPECT_EQ(dialog->Grid()->GetItemText(length, 1), SI() ? "30.48" : "12");
  EXPECT_EQ(dialog->Grid()->GetItemText(length, 2), SI() ? "cm" : "in");

  dialog->ChooseView(1);
  WaitForComputation(*dialog);
  SaveScreenshot(*dialog, SI() ? "photo_setup_crop_si.png" : "photo_setup_crop_us.png");

  std::vector<std::string> transects;
  std::string viewButton;
  // The results view opens the particle count dialog, so its answer is armed before that view is
  // chosen. What it shows is copied out before OK closes it.
  AnswerWhenShown<WolmanCountDlg::ParticleCountDlg::CDlgParticleCount>([&](auto* count) {
    auto* list = qobject_cast<QListWidget*>(
        FindControl(count, WolmanCountDlg::ParticleCountDlg::CDlgParticleCount::kTransectListId));
    // If the list is not found the loop does not run, and the comparison of transects below fails
    // instead of the test crashing.
    for (int i = 0; list != nullptr && i < list->count(); ++i) {
      transects.push_back(list->item(i)->text().toStdString());
    }
    viewButton =
        qobject_cast<QPushButton*>(
            FindControl(count,
                        WolmanCountDlg::ParticleCountDlg::CDlgParticleCount::kEditTransectId))
            ->text()
            .toStdString();
    PressButton(*count, QDialogButtonBox::Ok);
  });
  dialog->ChooseView(kResultsView);
  WaitForComputation(*dialog);
  EXPECT_EQ(transects, std::vector<std::string>({m_photo.fileName}));
  EXPECT_EQ(viewButton, "View Particle Counts");
  // The length of the line in image pixels, from x = 100 to x = 700 at the same height.
  EXPECT_DOUBLE_EQ(dialog->Calc().m_scalePixelDistance, 600.0);

  // 12 in over 600 pixels: 0.02 in per pixel; each size within two pixels of its grain.
  const XYSeries::EXYSeries sizes = dialog->Calc().GetGradationCurve();
  const std::vector<double> drawn =
      GrainPhotos::GrainPhotoGenerator(m_photo.settings).SortedMinorAxes();
  // Fatal, because the loop below indexes both lists with the same i. It also means that no grain
  // was missed, split or merged in a way that changes the count.
  ASSERT_EQ(static_cast<std::size_t>(sizes.GetYSize()), drawn.size());
  std::vector<double> measured;
  for (int i = 0; i < sizes.GetYSize(); ++i) {
    measured.push_back(sizes.GetYValue(i));
  }
  // The curve's order need not be that of the drawn axes, so both lists are compared in ascending
  // order. A grain with a minor axis of 50 pixels should measure 1.00 in and passes from 0.96 to
  // 1.04.
  std::sort(measured.begin(), measured.end());
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_NEAR(measured[i], 0.02 * drawn[i], 0.04) << i;
  }

  // The results already needed the ellipses, so this view has nothing left to compute and settling
  // the event loop is enough.
  dialog->ChooseView(kEllipsesView);
  SettleEventLoop();
  SaveScreenshot(*dialog, SI() ? "photo_setup_ellipses_si.png" : "photo_setup_ellipses_us.png");

  // OK keeps the line, its flag and length, and releases the images.
  PressButton(*dialog, QDialogButtonBox::Ok);
  // GetCalc is read after OK. The end points are in image pixels, not canvas pixels, and a stage
  // count of -1 means that no stage images are held.
  const EDigitalGradationCalc kept = dialog->GetCalc();
  EXPECT_EQ(kept.m_firstPoint, cv::Point(100, 900));
  EXPECT_EQ(kept.m_secondPoint, cv::Point(700, 900));
  EXPECT_TRUE(kept.m_lineMoved);
  EXPECT_DOUBLE_EQ(kept.m_scalePixelDistance, 600.0);
  EXPECT_EQ(kept.GetStageCount(), -1);
  EXPECT_EQ(dialog->GetFileName(), m_path);
}

// Every numeric setting: a value below or above its range is refused naming the field and
// the range, the analysis and the shown value stay; a value inside is stored.
TEST_P(PhotoSetupTest, EntriesOutsideTheirRangeAreRefused) {
  UseQuickPhoto();
  EDigitalGradationCalc calc;
  calc.m_advancedControls = true;
  // With automatic resizing off the Resolution row is there from the start. The two clicks below
  // bring in the remaining rows and unlock the threshold, so that each entry in the table can be
  // typed.
  calc.m_autoResize = false;
  auto dialog = Open(calc);
  ClickCheck(*dialog, "Advanced Settings");
  ClickCheck(*dialog, "Automate Threshold Selection");
  // One setting with a text on either side of its range, the exact refusal, and an accepted text
  // with the value it is stored as. The last member reads that value from an analysis; it is a
  // plain function pointer, so the lambdas given for it cannot capture anything.
  struct Entry {
    const char* label;
    const char* below;
    const char* above;
    const char* message;
    const char* inside;
    double storedInside;
    double (*stored)(const EDigitalGradationCalc&);
  };
  const auto scaleLength = [](const EDigitalGradationCalc& c) { return c.m_scaleWorldDistance; };
  // The limits are kept in inches and shown in the current unit: 0.001 x 2.54 = 0.00254 and 100000
  // x 2.54 = 254000. Both runs store 12 for the accepted text.
  const Entry scale =
      SI() ? Entry{"Scale Line Length",
                   "0",
                   "254001",
                   "Scale Line Length must be more than 0.00254 and at most 254000 cm.",
                   "30.48",
                   12.0,
                   scaleLength}
           : Entry{"Scale Line Length",
                   "0",
                   "100001",
                   "Scale Line Length must be more than 0.001 and at most 100000 in.",
                   "12",
                   12.0,
                   scaleLength};
  // The range ends belong to the accepted values, so the whole-number settings are tried one step
  // outside: 401 for a limit of 400, -1 for a limit of 0. Flood Depth has a longer name in its
  // message than the label used to find its row.
  const Entry entries[] = {
      scale,
      {"Resolution", "0", "401", "Resolution must be from 1 to 400 %.", "50", 50.0,
       [](const EDigitalGradationCalc& c) { return double(c.m_resizePercentage); }},
      {"Median Filter Radius", "-1", "201", "Median Filter Radius must be from 0 to 200 px.", "5",
       5.0, [](const EDigitalGradationCalc& c) { return double(c.m_medianRadius); }},
      {"Background Subtraction Radius", "-1", "1001",
       "Background Subtraction Radius must be from 0 to 1000 px.", "300", 300.0,
       [](const EDigitalGradationCalc& c) { return double(c.m_rollingBallRadius); }},
      {"Threshold Value", "-1", "257", "Threshold Value must be from 0 to 256.", "100", 100.0,
       [](const EDigitalGradationCalc& c) { return double(c.m_threshold); }},
      {"Morphologic Iterations", "-1", "101", "Morphologic Iterations must be from 0 to 100.", "3",
       3.0, [](const EDigitalGradationCalc& c) { return double(c.m_morphologicIterations); }},
      {"Flood Depth", "0", "3", "Flood Depth (for Watershedding) must be from 0.01 to 2 px.", "1.5",
       1.5, [](const EDigitalGradationCalc& c) { return double(c.m_floodDepth); }},
  };
  for (const Entry& entry : entries) {
    for (const char* refused : {entry.below, entry.above}) {
      const std::string before = BlockText(dialog->Calc());
      const int row = RowOf(*dialog->Grid(), entry.label);
      const std::string shown = dialog->Grid()->GetItemText(row, 1);
      // A new collector for each refused text, made before typing, so that exactly one message can
      // be expected. The count is checked with ASSERT because the next line reads the first
      // message.
      TestSupport::MessageCollector messages;
      Type(*dialog, entry.label, refused);
      ASSERT_EQ(messages.Messages().size(), 1u) << entry.label << " " << refused;
      EXPECT_EQ(messages.Messages()[0].text, entry.message);
      // Compares the whole written block, so a refusal that altered some other setting would be
      // caught too.
      EXPECT_EQ(BlockText(dialog->Calc()), before) << entry.label << " " << refused;
      EXPECT_EQ(dialog->Grid()->GetItemText(RowOf(*dialog->Grid(), entry.label), 1), shown);
    }
    TestSupport::MessageCollector messages;
    Type(*dialog, entry.label, entry.inside);
    EXPECT_TRUE(messages.Messages().empty()) << entry.label;
    EXPECT_NEAR(entry.stored(dialog->Calc()), entry.storedInside, 1e-12) << entry.label;
  }
}

// The refusal as the program shows it, once the cell's editor has closed: a warning box over
// the dialog that names the field and its range in the units shown.
TEST_P(PhotoSetupTest, TheRefusalIsAWarningBoxOverTheDialog) {
  EDigitalGradationCalc calc;
  // A value with more digits than the grid shows. In inches it appears as 0.123457, in centimetres
  // as 0.31358 (0.123456789 x 2.54 = 0.313580...). The exact comparison below fails if a refusal
  // writes the rounded text back into the analysis.
  calc.m_scaleWorldDistance = 0.123456789;
  auto dialog = Open(calc);
  // Must exist before the entry is typed, since the warning box opens while Type is still running.
  const ScopedMessageBoxShot box(dialog.get(), SI() ? "photo_setup_refusal_message_si.png"
                                                    : "photo_setup_refusal_message_us.png");
  Type(*dialog, "Scale Line Length", "-1");
  EXPECT_EQ(box.Shown(), SI() ? "Scale Line Length must be more than 0.00254 and at most 254000 cm."
                              : "Scale Line Length must be more than 0.001 and at most 100000 in.");
  EXPECT_EQ(dialog->Calc().m_scaleWorldDistance, 0.123456789);
  EXPECT_EQ(dialog->Grid()->GetItemText(RowOf(*dialog->Grid(), "Scale Line Length"), 1),
            SI() ? "0.31358" : "0.123457");
}

// A setting read outside its range stays as read: the step that needs it does not run and
// the status line names the field and its range; a value typed inside then lets it run.
TEST_P(PhotoSetupTest, ASettingReadOutsideItsRangeStopsTheStepThatNeedsIt) {
  EDigitalGradationCalc calc;
  calc.m_advancedControls = true;
  // A moved line and a length are given in advance, so choosing the view brings up neither the
  // message nor the prompt and the median radius is what stops the computation.
  calc.m_lineMoved = true;
  calc.m_scaleWorldDistance = 12.0;
  calc.m_medianRadius = 500;
  auto dialog = Open(calc);
  dialog->ChooseView(kMedianView);
  WaitForComputation(*dialog);
  auto* status =
      qobject_cast<QLineEdit*>(FindControl(dialog.get(), CDlgDigitalGradation::kStatusId));
  EXPECT_EQ(status->text().toStdString(), "Median Filter Radius must be from 0 to 200 px.");
  // The stages before the median may have been computed, but not the median itself. The refused
  // 500 is left in the analysis, not replaced by a limit.
  EXPECT_LT(dialog->Calc().GetStageCount(), DigitalGradationCalcs::MEDIAN);
  EXPECT_EQ(dialog->Calc().m_medianRadius, 500);
  SaveScreenshot(*dialog,
                 SI() ? "photo_setup_read_outside_si.png" : "photo_setup_read_outside_us.png");

  // The view is not chosen again: entering a valid radius is enough to start the computation that
  // was held back.
  Type(*dialog, "Median Filter Radius", "3");
  WaitForComputation(*dialog);
  EXPECT_GE(dialog->Calc().GetStageCount(), DigitalGradationCalcs::MEDIAN);
}

TEST_P(PhotoSetupTest, BrowseTakesTheWholeNewPhotograph) {
  EDigitalGradationCalc calc;
  // A crop that would not fit the new photograph, whose height is 200. It shows that the crop is
  // reset to the new image and not carried over.
  calc.m_cropRect = {100, 100, 500, 400};
  auto dialog = Open(calc);
  EXPECT_EQ(dialog->Calc().m_cropRect.right, 500);
  const std::string other = m_dir.File("other.png");
  // cv::Mat takes rows before columns, so this image is 300 wide and 200 high, matching the right
  // and bottom edges expected below.
  ASSERT_TRUE(cv::imwrite(other, cv::Mat(200, 300, CV_8UC3, cv::Scalar(50, 100, 150))));
  // Armed before the button is pressed, because the press opens the file dialog.
  ChooseInNextFileDialog(other);
  GradationUiTest::Press(dialog.get(), CDlgDigitalGradation::kBrowseId);
  const DigitalGradationCalcs::CropRect crop = dialog->Calc().m_cropRect;
  EXPECT_EQ(crop.left, 0);
  EXPECT_EQ(crop.top, 0);
  EXPECT_EQ(crop.right, 300);
  EXPECT_EQ(crop.bottom, 200);
  // 0 stands for the photograph just loaded with nothing computed from it; an analysis without
  // images reports -1.
  EXPECT_EQ(dialog->Calc().GetStageCount(), 0);
  EXPECT_EQ(
      qobject_cast<QLineEdit*>(FindControl(dialog.get(), CDlgDigitalGradation::kCurrentFileId))
          ->text()
          .toStdString(),
      other);
}

// A TIFF and a BMP photograph open as the same pixels in a PNG do.
TEST_P(PhotoSetupTest, OpensTiffAndBmpPhotographs) {
  // Read from the reference photograph before m_path is pointed elsewhere. The clone gives the
  // cut-out its own pixels, independent of the large image.
  const cv::Mat pixels = cv::imread(m_path)(cv::Rect(0, 0, 640, 480)).clone();
  m_path = m_dir.File("grains.png");
  ASSERT_TRUE(cv::imwrite(m_path, pixels));
  // The dialog exists for this statement alone; its image is kept as the standard for both
  // formats.
  const QImage asPng = Open(EDigitalGradationCalc())->Canvas()->Image();
  ASSERT_EQ(asPng.size(), QSize(640, 480));
  struct Format {
    const char* fileName;
    std::vector<int> settings;
    const char* screenshot;
  };
  // The settings are imwrite's list of flags each followed by its value; an empty list takes the
  // defaults. The images are compared pixel for pixel, so a format that loses detail would fail
  // here.
  const Format formats[] = {
      {"grains.tif", {cv::IMWRITE_TIFF_COMPRESSION, 5}, "photo_setup_tiff.png"},
      {"grains.bmp", {}, "photo_setup_bmp.png"},
  };
  for (const Format& format : formats) {
    m_path = m_dir.File(format.fileName);
    ASSERT_TRUE(cv::imwrite(m_path, pixels, format.settings));
    auto dialog = Open(EDigitalGradationCalc());
    EXPECT_EQ(dialog->Canvas()->Image(), asPng) << format.fileName;
    EXPECT_EQ(dialog->Calc().m_cropRect.right, 640) << format.fileName;
    EXPECT_EQ(dialog->Calc().m_cropRect.bottom, 480) << format.fileName;
    EXPECT_EQ(
        qobject_cast<QLineEdit*>(FindControl(dialog.get(), CDlgDigitalGradation::kCurrentFileId))
            ->text()
            .toStdString(),
        m_path);
    // The picture does not depend on the units and the file name does not tell them apart, so one
    // of the two runs saves it.
    if (!SI()) {
      SaveScreenshot(*dialog, format.screenshot);
    }
  }
}

// A scale line drawn with the mouse is what OK stores, so Escape asks before it throws the line
// away; with nothing drawn there is nothing to ask about.
TEST_P(PhotoSetupTest, AScaleLineDrawnIsAChangeToAskAbout) {
  const std::unique_ptr<CDlgDigitalGradation> dialog = Open(EDigitalGradationCalc());
  // Taken before the line is laid, as the record to compare with. The change comes from the mouse
  // alone; no grid cell is edited.
  const std::string atOpen = dialog->RecordOkWouldStore();
  EXPECT_FALSE(dialog->HasChanges());
  LayScaleLine(*dialog);
  EXPECT_TRUE(dialog->HasChanges());
  EXPECT_NE(dialog->RecordOkWouldStore(), atOpen);
}

TEST_P(PhotoSetupTest, CancelLeavesTheCallersAnalysis) {
  EDigitalGradationCalc calc;
  calc.m_advancedControls = true;
  std::string path = m_path;
  const std::string before = BlockText(calc);
  // The edit call below runs the dialog modally and returns once it is closed, so this whole
  // session is armed first and runs inside that call.
  AnswerNextDialog([&](QWidget* widget) {
    auto* dialog = qobject_cast<CDlgDigitalGradation*>(widget);
    ASSERT_NE(dialog, nullptr);
    LayScaleLine(*dialog);
    Type(*dialog, "Median Filter Radius", "7");
    // Typed before a view is chosen, so that the length is known and no prompt comes up that
    // nobody answers.
    Type(*dialog, "Scale Line Length", "5");
    dialog->ChooseView(kMedianView);
    WaitForComputation(*dialog);
    PressButton(*dialog, QDialogButtonBox::Cancel);
  });
  // False reports the cancel. The caller's settings and path are unchanged although the dialog had
  // new settings and computed stages, and the stage count of -1 shows that no images reached the
  // caller.
  EXPECT_FALSE(EditDigitalGradationCalc(path, calc));
  EXPECT_EQ(BlockText(calc), before);
  EXPECT_EQ(path, m_path);
  EXPECT_EQ(calc.GetStageCount(), -1);
}

// The worker: the interface thread keeps running while a stage is computed elsewhere,
// and "Stop" keeps what the dialog had.
TEST_P(PhotoSetupTest, StagesAreComputedOnAWorker) {
  EDigitalGradationCalc calc;
  // With the line marked as moved and a length given, ChooseView goes straight to the computation
  // without a prompt.
  calc.m_lineMoved = true;
  calc.m_scaleWorldDistance = 12.0;
  calc.m_rollingBallRadius = GrainPhotos::kReferenceBallRadius;
  auto dialog = Open(calc);
  std::vector<std::string> status;
  auto* field =
      qobject_cast<QLineEdit*>(FindControl(dialog.get(), CDlgDigitalGradation::kStatusId));
  QObject::connect(field, &QLineEdit::textChanged,
                   [&](const QString& text) { status.push_back(text.toStdString()); });
  std::vector<bool> busyOnInterfaceThread;
  // The hook notes which thread reports being busy. The vector is written during the computation,
  // so it is read only after WaitForComputation.
  BusyCursor::SetBusyHook([&](bool busy) {
    if (busy) {
      busyOnInterfaceThread.push_back(QThread::currentThread() == qApp->thread());
    }
  });
  // Counts on the interface thread every 5 ms. If the stages were computed there, the timer could
  // not fire during them and the count would stay low.
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
  timer.start(5);
  bool sawStop = false;
  // Looks at the dialog in the middle of the run: Stop must be enabled and the grid locked, so
  // settings cannot change under the worker. If this step is never announced, sawStop stays false
  // and the test fails.
  QObject::connect(field, &QLineEdit::textChanged, [&](const QString& text) {
    if (dialog->IsComputing() && text == QStringLiteral("Thresholding")) {
      sawStop = FindControl(dialog.get(), CDlgDigitalGradation::kStopId)->isEnabled() &&
                !dialog->Grid()->isEnabled();
      SaveScreenshot(*dialog,
                     SI() ? "photo_setup_computing_si.png" : "photo_setup_computing_us.png");
    }
  });
  dialog->ChooseView(kEllipsesView);
  // Still computing when ChooseView returns, which shows that the call does not wait for the
  // result.
  EXPECT_TRUE(dialog->IsComputing());
  WaitForComputation(*dialog);
  timer.stop();
  // The hook refers to locals of this test and would outlive them if it were left in place.
  BusyCursor::SetBusyHook({});
  EXPECT_TRUE(sawStop);
  EXPECT_GT(ticks, 3);
  ASSERT_FALSE(busyOnInterfaceThread.empty());
  EXPECT_EQ(busyOnInterfaceThread.front(), false);
  const std::vector<std::string> steps = {
      "Correcting For Tilt",    "Cropping",     "Converting to 8-Bit", "Applying Median Filter",
      "Subtracting Background", "Thresholding", "Watershedding",       "Generating Polygons",
      "Generating Ellipses"};
  // Looks for the steps in order, going on from the previous match, so other status texts may come
  // between them. A missing or misplaced step moves next to the end, and the later steps are then
  // reported as well.
  auto next = status.begin();
  for (const std::string& step : steps) {
    next = std::find(next, status.end(), step);
    EXPECT_NE(next, status.end()) << step;
  }
  EXPECT_EQ(dialog->Calc().GetStageCount(), DigitalGradationCalcs::RESULTS - 1);
}

TEST_P(PhotoSetupTest, StopKeepsThePreviousStages) {
  EDigitalGradationCalc calc;
  calc.m_lineMoved = true;
  calc.m_scaleWorldDistance = 12.0;
  auto dialog = Open(calc);
  dialog->ChooseView(kMedianView);
  WaitForComputation(*dialog);
  ASSERT_EQ(dialog->Calc().GetStageCount(), DigitalGradationCalcs::BACKGROUND_SUBTRACTED - 1);
  std::vector<cv::Mat> before;
  for (int stage = 0; stage <= DigitalGradationCalcs::SHAPE_ELLIPSES; ++stage) {
    // Copying a cv::Mat shares its pixels, so without the clone a stage overwritten later would
    // change this record too. Stages not computed yet are recorded as empty and must still be
    // empty after the stop.
    before.push_back(dialog->Calc().GetStageImage(stage).clone());
  }
  auto* field =
      qobject_cast<QLineEdit*>(FindControl(dialog.get(), CDlgDigitalGradation::kStatusId));
  bool pressed = false;
  QObject::connect(field, &QLineEdit::textChanged, [&](const QString& text) {
    // The first stage beyond those already held, so Stop is pressed while new work is under way.
    // The flag limits this to one press, and the ASSERT below makes sure that it happened.
    if (!pressed && text == QStringLiteral("Subtracting Background")) {
      pressed = true;
      qobject_cast<QPushButton*>(FindControl(dialog.get(), CDlgDigitalGradation::kStopId))->click();
    }
  });
  dialog->ChooseView(kEllipsesView);
  WaitForComputation(*dialog);
  ASSERT_TRUE(pressed);
  EXPECT_EQ(dialog->Calc().GetStageCount(), DigitalGradationCalcs::BACKGROUND_SUBTRACTED - 1);
  for (int stage = 0; stage <= DigitalGradationCalcs::SHAPE_ELLIPSES; ++stage) {
    const cv::Mat& now = dialog->Calc().GetStageImage(stage);
    // Fatal, so that the norm is taken only when both images exist. A largest difference of 0
    // means that no pixel changed.
    ASSERT_EQ(now.empty(), before[stage].empty()) << stage;
    if (!now.empty()) {
      EXPECT_EQ(cv::norm(now, before[stage], cv::NORM_INF), 0.0) << stage;
    }
  }
  EXPECT_EQ(field->text().toStdString(), "Calculation Cancelled");
  // The ellipses view was not reached, so both the index and the selected row must be back at the
  // view the stages belong to.
  EXPECT_EQ(dialog->ViewIndex(), kMedianView);
  auto* views =
      qobject_cast<QListWidget*>(FindControl(dialog.get(), CDlgDigitalGradation::kViewListId));
  EXPECT_EQ(views->currentRow(), kMedianView);
  EXPECT_TRUE(dialog->Grid()->isEnabled());
}

TEST_P(PhotoSetupTest, CancelDuringAComputationWritesNothing) {
  EDigitalGradationCalc calc;
  calc.m_lineMoved = true;
  calc.m_scaleWorldDistance = 12.0;
  std::string path = m_path;
  const std::string before = BlockText(calc);
  bool wasComputing = false;
  AnswerNextDialog([&](QWidget* widget) {
    auto* dialog = qobject_cast<CDlgDigitalGradation*>(widget);
    ASSERT_NE(dialog, nullptr);
    dialog->ChooseView(kResultsView);
    // Noted just before Cancel and checked afterwards; otherwise a computation that had already
    // ended, or never begun, would let the test pass without covering its case. There is
    // deliberately no wait here.
    wasComputing = dialog->IsComputing();
    PressButton(*dialog, QDialogButtonBox::Cancel);
  });
  EXPECT_FALSE(EditDigitalGradationCalc(path, calc));
  EXPECT_TRUE(wasComputing);
  EXPECT_EQ(BlockText(calc), before);
}

// The generated names end in US for false and SI for true, as in
// Units/PhotoSetupTest.StopKeepsThePreviousStages/SI, so one unit system can be picked with a
// filter.
INSTANTIATE_TEST_SUITE_P(Units, PhotoSetupTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? std::string("SI") : std::string("US");
                         });

}  // namespace
