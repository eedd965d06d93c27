#include "calcs/gradation/ui/DlgDigitalGradationMain.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "calcs/gradation/WolmanCountCalcs.h"
#include "calcs/gradation/ui/DlgDigitalGradation.h"
#include "calcs/gradation/ui/DlgRecomputeProgress.h"
#include "calcs/gradation/ui/DlgWolmanCount.h"
#include "core/KorvaneProject.h"
#include "tavikutil/EditTavik.h"
#include "tavikutil/GridCell.h"
#include "tavikutil/ImageWnd.h"
#include "tavikutil/Plot.h"
#include "tavikutil/PlotList.h"
#include "tavikutil/PlotProperties.h"
#include "tests/calcs/gradation/ui/GradationUiTestSupport.h"
#include "tests/common/TestSupport.h"
#include "verification/GrainPhotoGenerator.h"
#include "verification/ReferenceGrainPhotos.h"

#include <opencv2/imgcodecs.hpp>

using DigitalGradationCalcs::CDlgRecomputeProgress;
using DigitalGradationCalcs::EDigitalGradationCalc;
using DigitalGradationCalcs::EDigitalGradationMainCalc;
using DigitalGradationMainDlg::CDlgDigitalGradationMain;
using KorvaneProject::EKorvaneProject;
using namespace GradationUiTest;

namespace {

using Dialog = CDlgDigitalGradationMain;

// The set's block as a project would save it.
std::string Written(const EDigitalGradationMainCalc& set) {
  const TestSupport::ScratchFile file;
  EXPECT_TRUE(set.WriteToFile(file.get()));
  return file.Contents();
}

CSpreadSheetTavik& PhotoGrid(const QWidget* dialog) {
  return *Control<CSpreadSheetTavik>(dialog, Dialog::kPhotoGridId);
}
CSpreadSheetTavik& ParticleTable(const QWidget* dialog) {
  return *Control<CSpreadSheetTavik>(dialog, Dialog::kParticleTableId);
}
CSpreadSheetTavik& ResultsGrid(const QWidget* dialog) {
  return *Control<CSpreadSheetTavik>(dialog, Dialog::kResultsGridId);
}

std::vector<std::string> Statuses(const QWidget* dialog) {
  const CSpreadSheetTavik& grid = PhotoGrid(dialog);
  std::vector<std::string> statuses;
  for (int row = 1; row < grid.GetRowCount(); ++row) {
    statuses.push_back(grid.GetItemText(row, Dialog::kStatusColumn));
  }
  return statuses;
}

bool IsDisabled(const CSpreadSheetTavik& grid, int row, int column) {
  return (grid.GetCell(row, column)->GetState() & GridState::kDisabled) != 0;
}

// Types the number into the photo count field, as the user does over the selected text;
// the entry is complete when the focus leaves the field, unless asked to stay.
void TypePhotoCount(QWidget* dialog, const char* count, bool leave = true) {
  ActivateEditor(dialog);
  auto* field = Control<CEditTavikInt>(dialog, Dialog::kPhotoCountId);
  field->setFocus();
  QCoreApplication::processEvents();
  field->selectAll();
  QTest::keyClicks(field, QString::fromUtf8(count));
  SettleEventLoop();
  if (leave) {
    PhotoGrid(dialog).setFocus();
    SettleEventLoop();
  }
}

// Presses the photo grid's button of the photograph (from 0) in the column; `answer`,
// when given, gets the dialog that it opens.
void PressPhotoButton(QWidget* dialog, int photo, int column,
                      const std::function<void(QWidget*)>& answer = {}) {
  emit PhotoGrid(dialog).cellButtonPressed(photo + 1, column);
  bool answered = !answer;
  if (answer) {
    GradationDialogTest::AnswerNext([&answered, answer](QWidget* inner) {
      answered = true;
      answer(inner);
    });
  }
  SettleEventLoop();
  EXPECT_TRUE(answered) << column;
}

// The points of a curve that are drawn: a shorter curve's points are padded with the
// empty value.
std::vector<double> Drawn(const std::vector<double>& values) {
  std::vector<double> drawn;
  for (const double value : values) {
    if (value != PlotProperty::kNoValue) {
      drawn.push_back(value);
    }
  }
  return drawn;
}

Dialog* Main(QWidget* dialog) {
  auto* main = qobject_cast<Dialog*>(dialog);
  EXPECT_NE(main, nullptr);
  return main;
}

// Runs the dialog on the set; `edit` works in it before OK or Cancel.
bool RunOn(EDigitalGradationMainCalc& set, bool ok, const std::function<void(QWidget*)>& edit) {
  return RunAnswering([&set] { return EditEmbeddedDigitalGradationMainCalc(set); }, ok, edit);
}

// Lets "Recompute" end while the event loop runs.
void WaitForRecompute(const Dialog& dialog) {
  QElapsedTimer clock;
  clock.start();
  while (dialog.IsComputing() && clock.elapsed() < 300000) {
    QTest::qWait(5);
  }
  ASSERT_FALSE(dialog.IsComputing());
  SettleEventLoop();
}

// The gradation project of the tests with its photographs generated beside it, each
// set up by the test: its scale line moved over 600 pixels that stand for 12 in.
class DigitalGradationMainTest : public UnitsDialogTest {
 protected:
  WolmanCountCalcs::EWolmanCountCalcs& Analysis() {
    return *EKorvaneProject::GetCalc<WolmanCountCalcs::EWolmanCountCalcs>(0, ZovCalcs::WOLMANCOUNT);
  }
  EDigitalGradationMainCalc& OpenFixture() {
    const std::string project = m_dir.File("gradation_project.kvn");
    std::filesystem::copy_file(TestSupport::TestDataPath("gradation/gradation_project.kvn"),
                               project);
    std::filesystem::create_directories(m_dir.File("photos"));
    for (const char* name : {"photos/bar.jpg", "photos/bar2.jpg"}) {
      EXPECT_TRUE(GrainPhotos::GrainPhotoGenerator(PhotoSettings()).Write(m_dir.File(name)));
    }
    EXPECT_TRUE(EKorvaneProject::OpenFile(project));
    // The file's unit system gives way to the test's.
    EKorvaneProject::SetUnits(SI());
    EDigitalGradationMainCalc& set = Analysis().m_imageGradations[0];
    for (int photo = 0; photo < set.GetNumberOfGradations(); ++photo) {
      EDigitalGradationCalc& analysis = set.GetGradation(photo);
      analysis.m_lineMoved = true;
      analysis.SetScaleWorldDistance(12.0);
      analysis.SetScalePoints({20, 400}, {620, 400});
      analysis.m_scalePixelDistance = 600.0;
    }
    return set;
  }
  // Grains as in the reference case, on a smaller photograph.
  static GrainPhotos::GrainPhotoSettings PhotoSettings() {
    GrainPhotos::GrainPhotoSettings settings;
    settings.width = 640;
    settings.height = 480;
    settings.smallestMinorAxis = 30.0;
    settings.largestMinorAxis = 80.0;
    settings.smallestRowHeight = 80.0;
    settings.largestRowHeight = 128.0;
    return settings;
  }

  TestSupport::TempDir m_dir;
};

}  // namespace

// A new set: one photograph without a name, nothing to show yet; the photo count adds
// rows, and a lowered count hides photographs that the set keeps.
TEST_P(DigitalGradationMainTest, NewSetAndThePhotoCount) {
  EDigitalGradationMainCalc set;
  set.SetName("Gravel bar");
  EXPECT_FALSE(RunOn(set, false, [](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle().toStdString(), "Gravel bar");
    CSpreadSheetTavik& grid = PhotoGrid(dialog);
    ASSERT_EQ(grid.GetRowCount(), 2);
    EXPECT_EQ(RowTexts(grid, 0, 6), (std::vector<std::string>{"Browse", "Filename", "Setup", "View",
                                                              "Remove", "Status"}));
    EXPECT_EQ(RowTexts(grid, 1, 6), (std::vector<std::string>{"Browse...", "", "Setup...",
                                                              "View...", "Remove...", "No Image"}));
    EXPECT_TRUE(IsDisabled(grid, 1, Dialog::kViewColumn));
    const CSpreadSheetTavik& table = ParticleTable(dialog);
    EXPECT_EQ(table.GetRowCount(), 1);
    EXPECT_EQ(table.GetColumnCount(), 1);
    EXPECT_EQ(table.GetItemText(0, 0), "");
    EXPECT_TRUE(table.GetCell(0, 0)->font().bold());
    const CSpreadSheetTavik& results = ResultsGrid(dialog);
    EXPECT_EQ(results.GetRowCount(), 1);
    EXPECT_EQ(results.GetItemText(0, 0), "Please select and complete at least one photograph");
    EXPECT_TRUE(results.GetCell(0, 0)->font().bold());
    EXPECT_FALSE(Control<QPushButton>(dialog, Dialog::kPlotCombinedId)->isEnabled());
    EXPECT_FALSE(Control<QWidget>(dialog, Dialog::kCorrectionFactorId)->isEnabled());

    TypePhotoCount(dialog, "3");
    EXPECT_EQ(Statuses(dialog), (std::vector<std::string>{"No Image", "No Image", "No Image"}));
    TypePhotoCount(dialog, "1");
    EXPECT_EQ(Statuses(dialog), (std::vector<std::string>{"No Image"}));
    EDigitalGradationMainCalc kept = Main(dialog)->Set();
    EXPECT_EQ(kept.GetNumberOfGradations(), 1);
    EXPECT_NO_THROW(kept.GetGradation(2));
  }));
  EXPECT_EQ(set.GetNumberOfGradations(), 1);
}

// A count above the most photographs a set holds is refused naming the field and its
// range, never moved to 50: the set keeps the count typed before it.
TEST_P(DigitalGradationMainTest, APhotoCountAboveFiftyIsRefused) {
  EDigitalGradationMainCalc set;
  EXPECT_FALSE(RunOn(set, false, [](QWidget* dialog) {
    TestSupport::MessageCollector messages;
    TypePhotoCount(dialog, "75");  // refused whole: the 7 typed on the way is never taken
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "Number of Photos must be from 0 to 50.");
    EXPECT_EQ(Control<CEditTavikInt>(dialog, Dialog::kPhotoCountId)->text(), "1");
    EXPECT_EQ(Main(dialog)->Set().GetNumberOfGradations(), 1);
    EXPECT_EQ(Statuses(dialog).size(), 1u);
    TypePhotoCount(dialog, "50");
    EXPECT_EQ(Main(dialog)->Set().GetNumberOfGradations(), 50);
    EXPECT_EQ(messages.Messages().size(), 1u);
    // A text that is no count is refused by the field's name, not as "The number field".
    TypePhotoCount(dialog, "1e400");
    ASSERT_EQ(messages.Messages().size(), 2u);
    EXPECT_EQ(messages.Messages()[1].text,
              "Number of Photos takes a number that the program can hold: \"1e400\" was not "
              "taken, and the value stays as it was.");
    EXPECT_EQ(Main(dialog)->Set().GetNumberOfGradations(), 50);
  }));
}

// The count acts once its entry is complete: "1000" typed key by key changes no row on the
// way (1, 10, 100), is refused as a whole when the field is left, and OK refuses it too.
TEST_P(DigitalGradationMainTest, ThePhotoCountActsWhenItsEntryIsComplete) {
  EDigitalGradationMainCalc set;
  TestSupport::MessageCollector messages;
  EXPECT_TRUE(RunOn(set, true, [&messages](QWidget* dialog) {
    TypePhotoCount(dialog, "1000", false);
    EXPECT_EQ(Statuses(dialog).size(), 1u);
    EXPECT_TRUE(messages.Messages().empty());
    PhotoGrid(dialog).setFocus();
    SettleEventLoop();
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "Number of Photos must be from 0 to 50.");
    EXPECT_EQ(Statuses(dialog).size(), 1u);
    TypePhotoCount(dialog, "12", false);
    EXPECT_EQ(Statuses(dialog).size(), 1u);
    PhotoGrid(dialog).setFocus();
    SettleEventLoop();
    EXPECT_EQ(Statuses(dialog).size(), 12u);
    // Typed and not left: OK takes it.
    TypePhotoCount(dialog, "4", false);
    EXPECT_EQ(Statuses(dialog).size(), 12u);
  }));
  EXPECT_EQ(set.GetNumberOfGradations(), 4);
  EXPECT_EQ(messages.Messages().size(), 1u);
}

// The correction factor is applied as typed inside its range; a factor outside it (or on
// the way to one) never reaches the set, and leaving the field names the field and range.
TEST_P(DigitalGradationMainTest, ACorrectionFactorOutsideItsRangeIsRefused) {
  struct Case {
    const char* typed;
    bool refused;
    double stored;
  };
  const Case cases[] = {{"-1", true, 2.123456789},
                        {"3.25", false, 3.25},
                        {"10", false, 10.0},
                        {"25", true, 2.123456789}};
  for (const Case& c : cases) {
    EDigitalGradationMainCalc set;
    set.SetAdvancedControls(true);
    set.SetCorrectionFactor(2.123456789);
    EXPECT_TRUE(RunOn(set, true, [&c](QWidget* dialog) {
      ActivateEditor(dialog);
      TestSupport::MessageCollector messages;
      auto* field = Control<CEditTavikFloat>(dialog, Dialog::kCorrectionFactorId);
      ASSERT_TRUE(field->isEnabled());
      field->setFocus();
      QCoreApplication::processEvents();
      field->selectAll();
      QTest::keyClicks(field, QString::fromUtf8(c.typed));
      SettleEventLoop();
      Control<QWidget>(dialog, Dialog::kPhotoCountId)->setFocus();
      SettleEventLoop();
      if (c.refused) {
        ASSERT_EQ(messages.Messages().size(), 1u) << c.typed;
        EXPECT_EQ(messages.Messages()[0].text, "Correction Factor must be from 0 to 10.");
      } else {
        EXPECT_TRUE(messages.Messages().empty()) << c.typed;
      }
      EXPECT_EQ(Main(dialog)->Set().m_correctionFactor, c.stored) << c.typed;
    }));
    EXPECT_EQ(set.m_correctionFactor, c.stored) << c.typed;
  }
}

// The state of each photograph: a relative name found under the project's folder, the
// set-up limit of 0.001 in, a name that names no file.
TEST_P(DigitalGradationMainTest, PhotographStates) {
  EKorvaneProject::SetPath(m_dir.File("site/creek.kvn"));
  std::filesystem::create_directories(m_dir.File("site/photos"));
  const std::string photo = m_dir.File("site/photos/bar.jpg");
  ASSERT_TRUE(GrainPhotos::GrainPhotoGenerator(PhotoSettings()).Write(photo));
  EDigitalGradationMainCalc set;
  set.SetNumberOfGradations(4);
  for (int i = 0; i < 3; ++i) {
    set.SetPhotoFileName(i, "photos/bar.jpg");
  }
  set.SetPhotoFileName(3, "photos/missing.jpg");
  set.GetGradation(1).m_lineMoved = true;
  set.GetGradation(1).SetScaleWorldDistance(0.001);
  set.GetGradation(2).m_lineMoved = true;
  set.GetGradation(2).SetScaleWorldDistance(0.0011);
  const std::string before = Written(set);
  EXPECT_TRUE(RunOn(set, true, [&](QWidget* dialog) {
    EXPECT_EQ(Statuses(dialog),
              (std::vector<std::string>{"Not Setup; No Scale, Not in the Combined Gradation",
                                        "Not Setup; No Scale, Not in the Combined Gradation",
                                        "Incomplete",
                                        "Not Found; No Scale, Not in the Combined Gradation"}));
    EXPECT_FALSE(IsDisabled(PhotoGrid(dialog), 1, Dialog::kViewColumn));
    EXPECT_TRUE(IsDisabled(PhotoGrid(dialog), 4, Dialog::kViewColumn));
    SaveScreenshot(*dialog, SI() ? "DlgDigitalGradationMain_states_si.png"
                                 : "DlgDigitalGradationMain_states_us.png");
  }));
  EXPECT_EQ(set.GetGradation(0).m_alternativePath, photo);
  EXPECT_EQ(set.GetGradation(3).m_alternativePath, "");
  EXPECT_EQ(Written(set), before);
}

// The fixture's two photographs with their stored sizes: the pebble count of the tests.
TEST_P(DigitalGradationMainTest, CombinedCountOfTwoCompletePhotographs) {
  EDigitalGradationMainCalc& set = OpenFixture();
  RunOn(set, false, [](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle().toStdString(), "Bar sample");
    EXPECT_EQ(Statuses(dialog), (std::vector<std::string>{"Complete", "Complete"}));
    EXPECT_EQ(PhotoGrid(dialog).GetItemText(1, Dialog::kFileNameColumn), "photos/bar.jpg");
    const CSpreadSheetTavik& results = ResultsGrid(dialog);
    EXPECT_EQ(RowTexts(results, 0, 3), (std::vector<std::string>{"Parameter", "Value", "Units"}));
    // D5 0.5355, D15 1.1213, D50 2.8284, D85 5.2426 and D100 8.0000 in; 25.4 mm to the inch.
    const std::vector<std::vector<std::string>> expected =
        SI() ? std::vector<std::vector<std::string>>{{"D5", "13.6026", "mm"},
                                                     {"D15", "28.4815", "mm"},
                                                     {"D50", "71.8420", "mm"},
                                                     {"D85", "133.1631", "mm"},
                                                     {"D100", "203.2000", "mm"}}
             : std::vector<std::vector<std::string>>{{"D5", "0.5355", "in"},
                                                     {"D15", "1.1213", "in"},
                                                     {"D50", "2.8284", "in"},
                                                     {"D85", "5.2426", "in"},
                                                     {"D100", "8.0000", "in"}};
    ASSERT_EQ(results.GetRowCount(), 6);
    for (int row = 1; row <= 5; ++row) {
      EXPECT_EQ(RowTexts(results, row, 3), expected[static_cast<std::size_t>(row - 1)]) << row;
    }
    const CSpreadSheetTavik& table = ParticleTable(dialog);
    EXPECT_EQ(table.GetItemText(0, 0), SI() ? "Particle\nSize\n(mm)" : "Particle\nSize\n(in)");
    EXPECT_GT(table.GetRowCount(), 2);
    EXPECT_EQ(table.GetItemText(table.GetRowCount() - 1, 3), "100.0");
    EXPECT_TRUE(Control<QPushButton>(dialog, Dialog::kPlotCombinedId)->isEnabled());
    // The plot holds the combined curve, ending at 100 %.
    std::vector<std::vector<double>> x;
    std::vector<std::vector<double>> y;
    Main(dialog)->Plot()->GetPlotData(x, y);
    ASSERT_EQ(y.size(), 1U);
    ASSERT_FALSE(Drawn(y[0]).empty());
    EXPECT_EQ(Drawn(y[0]).back(), 100.0);
    SaveScreenshot(*dialog,
                   SI() ? "DlgDigitalGradationMain_si.png" : "DlgDigitalGradationMain_us.png");
  });
}

// A riprap count: twelve classes, the last one open ("Larger"). Half of the ten stones
// lie in the smallest class (up to 3 in): D5 and D15 fall inside it and have no size, D50
// is its bound. With the first photograph alone every stone lies there: no D50 either.
TEST_P(DigitalGradationMainTest, RiprapCountShowsTheOpenClassAndSizesBelowIt) {
  EDigitalGradationMainCalc& set = OpenFixture();
  set.SetCountType(0);
  RunOn(set, false, [](QWidget* dialog) {
    const CSpreadSheetTavik& table = ParticleTable(dialog);
    ASSERT_EQ(table.GetRowCount(), 13);
    EXPECT_EQ(table.GetItemText(12, 0), "Larger");
    EXPECT_EQ(table.GetItemText(1, 3), "50.0");
    const CSpreadSheetTavik& results = ResultsGrid(dialog);
    ASSERT_EQ(results.GetRowCount(), 6);
    EXPECT_EQ(RowTexts(results, 1, 2), (std::vector<std::string>{"D5", ""}));
    EXPECT_EQ(RowTexts(results, 2, 2), (std::vector<std::string>{"D15", ""}));
    EXPECT_EQ(RowTexts(results, 3, 2),
              (std::vector<std::string>{"D50", SI() ? "76.2000" : "3.0000"}));
    TypePhotoCount(dialog, "1");
    EXPECT_EQ(RowTexts(results, 3, 2), (std::vector<std::string>{"D50", ""}));
    EXPECT_EQ(results.GetItemText(4, 0), "D85");
    EXPECT_EQ(results.GetItemText(5, 0), "D100");
  });
}

// "Setup..." hands the photo setup dialog a copy with the set's count type and correction
// factor; its OK stores the analysis, its Cancel nothing.
TEST_P(DigitalGradationMainTest, SetupEditsACopyOfThePhotograph) {
  EDigitalGradationMainCalc& set = OpenFixture();
  set.m_correctionFactor = 0.123456789;
  RunOn(set, false, [](QWidget* dialog) {
    const std::string before = Written(Main(dialog)->Set());
    PressPhotoButton(dialog, 0, Dialog::kSetupColumn, [](QWidget* inner) {
      auto* setup = qobject_cast<DigitalGradationCalcs::CDlgDigitalGradation*>(inner);
      ASSERT_NE(setup, nullptr);
      EXPECT_EQ(setup->Calc().m_countType, 1);
      EXPECT_EQ(setup->Calc().m_correctionFactor, 0.123456789);
      PressButton(*inner, QDialogButtonBox::Cancel);
    });
    EXPECT_EQ(Written(Main(dialog)->Set()), before);
    PressPhotoButton(dialog, 0, Dialog::kSetupColumn,
                     [](QWidget* inner) { PressButton(*inner, QDialogButtonBox::Ok); });
    EDigitalGradationMainCalc edited = Main(dialog)->Set();
    EXPECT_EQ(edited.GetGradation(0).m_countType, 1);
    EXPECT_EQ(edited.GetGradation(0).m_correctionFactor, 0.123456789);
    EXPECT_EQ(edited.GetGradation(1).m_correctionFactor, 1.0);
    EXPECT_EQ(edited.GetPhotoFileName(0), "photos/bar.jpg");
  });
}

// "Recompute" computes every photograph again on the worker, behind the progress window.
TEST_P(DigitalGradationMainTest, RecomputeRunsOnTheWorker) {
  EDigitalGradationMainCalc& set = OpenFixture();
  // The engine's own results for the photographs, computed here on a copy.
  EDigitalGradationMainCalc expected = set;
  ASSERT_TRUE(expected.ComputeAllGradations());
  WorkerGate gate;
  RunOn(set, true, [&expected, &gate](QWidget* dialog) {
    const auto release = qScopeGuard([&gate] { gate.Open(); });
    Dialog& main = *Main(dialog);
    CDlgRecomputeProgress& progress = *main.ProgressWindow();
    std::vector<std::string> seen;
    bool disabledMeanwhile = false;
    const QObject listener;
    QObject::connect(
        &progress, &CDlgRecomputeProgress::statusShown, &listener, [&](const QString& text) {
          const std::string status = text.toStdString();
          for (const char* prefix : {"Photograph 1 of 2: ", "Photograph 2 of 2: "}) {
            if (status.rfind(prefix, 0) == 0 && (seen.empty() || seen.back() != prefix)) {
              seen.push_back(prefix);
              if (seen.size() == 1) {
                disabledMeanwhile = !PhotoGrid(dialog).isEnabled() && progress.isVisible() &&
                                    QApplication::activeModalWidget() == &progress;
                // Later, so that no status is delivered inside this one's delivery.
                QTimer::singleShot(0, &progress, [&progress, si = SI()] {
                  SaveScreenshot(progress, si ? "DigitalGradationRecompute_si.png"
                                              : "DigitalGradationRecompute_us.png");
                });
              }
            }
          }
        });
    Press(dialog, Dialog::kRecomputeId);
    // The worker waits at the gate while the interface thread keeps running.
    ASSERT_TRUE(gate.WaitUntilHolding());
    EXPECT_TRUE(main.IsComputing());
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
    tick.start(1);
    EXPECT_TRUE(QTest::qWaitFor([&ticks] { return ticks > 3; }, 60000));
    tick.stop();
    EXPECT_TRUE(main.IsComputing());
    gate.Open();
    WaitForRecompute(main);
    EXPECT_EQ(seen, (std::vector<std::string>{"Photograph 1 of 2: ", "Photograph 2 of 2: "}));
    EXPECT_TRUE(disabledMeanwhile);
    EXPECT_FALSE(progress.isVisible());
    EXPECT_TRUE(PhotoGrid(dialog).isEnabled());
    // The measured sizes replace the stored ones.
    EDigitalGradationMainCalc computed = main.Set();
    for (int photo = 0; photo < 2; ++photo) {
      const XYSeries::EXYSeries sizes = computed.GetGradation(photo).GetGradationCurve();
      const XYSeries::EXYSeries reference = expected.GetGradation(photo).GetGradationCurve();
      ASSERT_EQ(sizes.GetNumPoints(), reference.GetNumPoints()) << photo;
      for (int i = 0; i < sizes.GetNumPoints(); ++i) {
        EXPECT_EQ(sizes.GetYValue(i), reference.GetYValue(i)) << photo << " " << i;
      }
    }
    EXPECT_EQ(computed.GetParticleCount().m_d50, expected.GetParticleCount().m_d50);
    // The fixture's photographs are analysed with a background radius of 3 px, far
    // smaller than their grains: the sizes found are kept, and called doubtful.
    EXPECT_EQ(Statuses(dialog),
              (std::vector<std::string>{"Complete, Doubtful Result", "Complete, Doubtful Result"}));
    auto* doubts = Control<QLabel>(dialog, Dialog::kDoubtfulResultsId);
    ASSERT_NE(doubts, nullptr);
    EXPECT_TRUE(doubts->isVisible());
    EXPECT_EQ(doubts->text().toStdString().rfind(
                  "Photograph 1: The result is doubtful: the Background Subtraction Radius (3 px; "
                  "shown when Advanced Controls is ticked) is smaller than the grains; ",
                  0),
              0u);
    SaveScreenshot(*dialog,
                   SI() ? "DigitalGradationDoubtful_si.png" : "DigitalGradationDoubtful_us.png");
  });
}

// "Stop" and the dialog's Cancel while "Recompute" runs keep the set as it was.
TEST_P(DigitalGradationMainTest, StopAndCancelKeepThePreviousResults) {
  EDigitalGradationMainCalc& set = OpenFixture();
  const std::string before = Written(set);
  WorkerGate gate;
  RunOn(set, false, [&before, &gate](QWidget* dialog) {
    const auto release = qScopeGuard([&gate] { gate.Open(); });
    Dialog& main = *Main(dialog);
    // The gate opens only once the stop was asked for: the worker never gets past it.
    const auto stopHeldWorker = [&gate](const std::function<void()>& stop) {
      QTimer::singleShot(0, [&gate] { gate.Open(); });
      stop();
      gate.Close();
    };
    Press(dialog, Dialog::kRecomputeId);
    ASSERT_TRUE(main.IsComputing());
    stopHeldWorker([&main] {
      Control<QPushButton>(main.ProgressWindow(), CDlgRecomputeProgress::kStopId)->click();
    });
    EXPECT_FALSE(main.IsComputing());
    SettleEventLoop();
    EXPECT_FALSE(main.ProgressWindow()->isVisible());
    EXPECT_TRUE(PhotoGrid(dialog).isEnabled());
    EXPECT_EQ(Written(main.Set()), before);
    EXPECT_EQ(Statuses(dialog), (std::vector<std::string>{"Complete", "Complete"}));
    // Escape stops too.
    Press(dialog, Dialog::kRecomputeId);
    ASSERT_TRUE(main.IsComputing());
    stopHeldWorker([&main] { QTest::keyClick(main.ProgressWindow(), Qt::Key_Escape); });
    EXPECT_FALSE(main.IsComputing());
    EXPECT_EQ(Written(main.Set()), before);
    // Cancel while it runs: nothing is written.
    Press(dialog, Dialog::kRecomputeId);
    ASSERT_TRUE(main.IsComputing());
  });
  EXPECT_EQ(Written(set), before);
}

// Each photograph's curve in its own colour; the eighth is blue like the first.
TEST_P(DigitalGradationMainTest, PlotAllGradationsColoursByPosition) {
  EDigitalGradationMainCalc& set = OpenFixture();
  set.SetNumberOfGradations(8);
  RunOn(set, false, [](QWidget* dialog) {
    const int plotsBefore = ThePlotList().NumPlots();
    Press(dialog, Dialog::kPlotAllId);
    ASSERT_EQ(ThePlotList().NumPlots(), plotsBefore + 1);
    EPlot* plot = ThePlotList().Plots().back();
    std::vector<std::string> names;
    plot->GetCurveNames(names);
    ASSERT_EQ(names.size(), 8U);
    EXPECT_EQ(names[0], "photos/bar.jpg");
    EXPECT_EQ(names[1], "photos/bar2.jpg");
    MUcolor first;
    MUcolor eighth;
    plot->GetProperty(PlotProperty::kSubsetColors, 0, first);
    plot->GetProperty(PlotProperty::kSubsetColors, 7, eighth);
    EXPECT_EQ(first, MUcolor(0, 0, 255));
    EXPECT_EQ(eighth, MUcolor(0, 0, 255));
    // The first photograph alone, 1.0 to 2.6 in: classes of 2^0.5 from 1.0 in, the
    // last at 2^1.5 = 2.828 in holding the 100 %.
    std::vector<std::vector<double>> x;
    std::vector<std::vector<double>> y;
    plot->GetPlotData(x, y);
    ASSERT_FALSE(Drawn(y[0]).empty());
    EXPECT_EQ(Drawn(y[0]).back(), 100.0);
    EXPECT_NEAR(Drawn(x[0]).back(), std::pow(2.0, 1.5) * (SI() ? 25.4 : 1.0), 1e-9);
  });
}

// A photograph without a scale keeps the sizes an old file gave it, which are no sizes of
// it: its row says it is not in the combined gradation, and its curve is not drawn.
TEST_P(DigitalGradationMainTest, PlotAllGradationsDrawsNoPhotographWithoutAScale) {
  EDigitalGradationMainCalc& set = OpenFixture();
  ASSERT_GT(set.GetGradation(1).GetGradationCurve().GetNumPoints(), 0);
  set.GetGradation(1).m_lineMoved = false;
  RunOn(set, false, [](QWidget* dialog) {
    ASSERT_EQ(Statuses(dialog)[1], "Not Setup; No Scale, Not in the Combined Gradation");
    Press(dialog, Dialog::kPlotAllId);
    EPlot* plot = ThePlotList().Plots().back();
    std::vector<std::vector<double>> x;
    std::vector<std::vector<double>> y;
    plot->GetPlotData(x, y);
    ASSERT_EQ(y.size(), 2u);
    EXPECT_FALSE(Drawn(y[0]).empty());
    EXPECT_TRUE(Drawn(y[1]).empty());
  });
}

// "View..." shows the photograph in a window of its own titled with its path.
TEST_P(DigitalGradationMainTest, ViewShowsThePhotograph) {
  EDigitalGradationMainCalc& set = OpenFixture();
  const std::string before = Written(set);
  const std::string path = m_dir.File("photos/bar.jpg");
  RunOn(set, false, [&path](QWidget* dialog) {
    PressPhotoButton(dialog, 0, Dialog::kViewColumn, [&path](QWidget* window) {
      EXPECT_EQ(window->windowTitle().toStdString(), path);
      auto* image = window->findChild<CImageWnd*>();
      ASSERT_NE(image, nullptr);
      EXPECT_TRUE(image->HasImage());
      EXPECT_EQ(image->size(), QSize(640, 480));
      window->close();
    });
  });
  EXPECT_EQ(Written(set), before);
}

// A chosen file that cannot be decoded is refused at once with the file and the reason,
// and nothing is stored: neither in an empty place nor over a photograph already chosen.
TEST_P(DigitalGradationMainTest, BrowseRefusesAFileThatIsNotAnImage) {
  const std::string text = m_dir.File("not_an_image.jpg");
  TestSupport::WriteWholeFile(text, "not a photograph\n");
  const std::string cut = m_dir.File("cut.png");
  ASSERT_TRUE(cv::imwrite(cut, cv::Mat(200, 300, CV_8UC3, cv::Scalar(50, 100, 150))));
  std::filesystem::resize_file(cut, std::filesystem::file_size(cut) / 2);
  const std::string photo = m_dir.File("bar.jpg");
  ASSERT_TRUE(GrainPhotos::GrainPhotoGenerator(PhotoSettings()).Write(photo));
  EDigitalGradationMainCalc set;
  set.SetNumberOfGradations(2);
  set.SetPhotoFileName(1, photo);
  const std::string before = Written(set);
  struct Refused {
    std::string path;
    std::string message;  // its beginning
  };
  const Refused refused[] = {{text, "\"" + text + "\" is not a JPEG, PNG, TIFF or BMP image."},
                             {cut, "\"" + cut + "\" cannot be read: "}};
  EXPECT_TRUE(RunOn(set, true, [&](QWidget* dialog) {
    for (const Refused& file : refused) {
      for (const int place : {0, 1}) {
        const TestSupport::MessageCollector messages;
        PressPhotoButton(dialog, place, Dialog::kBrowseColumn, [&file](QWidget* files) {
          auto* chooser = qobject_cast<QFileDialog*>(files);
          ASSERT_NE(chooser, nullptr);
          chooser->selectFile(QString::fromStdString(file.path));
          static_cast<QDialog*>(chooser)->accept();
        });
        ASSERT_EQ(messages.Messages().size(), 1u) << file.path;
        EXPECT_EQ(messages.Messages()[0].text.rfind(file.message, 0), 0u)
            << messages.Messages()[0].text;
        EXPECT_EQ(Statuses(dialog),
                  (std::vector<std::string>{"No Image",
                                            "Not Setup; No Scale, Not in the Combined Gradation"}));
        EXPECT_EQ(PhotoGrid(dialog).GetItemText(place + 1, Dialog::kFileNameColumn),
                  place == 0 ? "" : photo);
        EXPECT_EQ(Written(Main(dialog)->Set()), before) << file.path << " " << place;
      }
    }
  }));
  EXPECT_EQ(Written(set), before);
}

// Browse of another file on a computed photograph drops that photograph's results: its
// status says it is not computed, the combined gradation holds the other photograph's
// sizes alone, and OK stores the set so.
TEST_P(DigitalGradationMainTest, BrowseOfAnotherFileClearsThePhotographsResults) {
  EDigitalGradationMainCalc& set = OpenFixture();
  const XYSeries::EXYSeries second = set.GetGradation(1).GetGradationCurve();
  ASSERT_GT(set.GetGradation(0).GetGradationCurve().GetNumPoints(), 0);
  ASSERT_GT(second.GetNumPoints(), 0);
  const std::string other = m_dir.File("photos/bar2.jpg");
  EXPECT_TRUE(RunOn(set, true, [&](QWidget* dialog) {
    ASSERT_EQ(Statuses(dialog), (std::vector<std::string>{"Complete", "Complete"}));
    PressPhotoButton(dialog, 0, Dialog::kBrowseColumn, [&other](QWidget* files) {
      auto* chooser = qobject_cast<QFileDialog*>(files);
      ASSERT_NE(chooser, nullptr);
      chooser->selectFile(QString::fromStdString(other));
      static_cast<QDialog*>(chooser)->accept();
    });
    EXPECT_EQ(Statuses(dialog), (std::vector<std::string>{"Incomplete", "Complete"}));
    EXPECT_EQ(PhotoGrid(dialog).GetItemText(1, Dialog::kFileNameColumn), other);
    const EDigitalGradationMainCalc shown = Main(dialog)->Set();
    int pooled = 0;
    for (const XYSeries::EXYSeries& transect : shown.GetParticleCount().m_transects) {
      pooled += transect.GetNumPoints();
    }
    EXPECT_EQ(pooled, second.GetNumPoints());
    SaveScreenshot(*dialog, SI() ? "DlgDigitalGradationMain_browsed_si.png"
                                 : "DlgDigitalGradationMain_browsed_us.png");
  }));
  EXPECT_EQ(set.GetPhotoFileName(0), other);
  EXPECT_EQ(set.GetGradation(0).GetGradationCurve().GetNumPoints(), 0);
  EXPECT_FALSE(set.GetGradation(0).m_resultsValid);
  EXPECT_EQ(set.GetGradation(1).GetGradationCurve().GetNumPoints(), second.GetNumPoints());
}

// The status column is as wide as its longest text, so that each is shown whole.
TEST_P(DigitalGradationMainTest, TheStatusColumnShowsItsTextsWhole) {
  EDigitalGradationMainCalc& set = OpenFixture();
  set.SetNumberOfGradations(3);
  set.SetPhotoFileName(2, "photos/missing.jpg");
  set.GetGradation(2).m_lineMoved = true;
  set.GetGradation(2).SetScaleWorldDistance(12.0);
  set.ComputeAllGradations();
  RunOn(set, false, [](QWidget* dialog) {
    const CSpreadSheetTavik& grid = PhotoGrid(dialog);
    const std::vector<std::string> statuses = Statuses(dialog);
    ASSERT_EQ(statuses.size(), 3u);
    EXPECT_EQ(statuses[2], "Not Found; Not Recomputed, No Results");
    for (const std::string& status : statuses) {
      EXPECT_GT(grid.columnWidth(Dialog::kStatusColumn),
                grid.fontMetrics().horizontalAdvance(QString::fromStdString(status)))
          << status;
    }
    SaveScreenshot(*dialog, SI() ? "DlgDigitalGradationMain_status_si.png"
                                 : "DlgDigitalGradationMain_status_us.png");
  });
}

// "Setup..." on a photograph whose file is missing says so and opens nothing.
TEST_P(DigitalGradationMainTest, SetupOfAMissingPhotographSaysItsFileIsMissing) {
  EKorvaneProject::SetPath(m_dir.File("creek.kvn"));
  EDigitalGradationMainCalc set;
  set.SetPhotoFileName(0, "photos/gone.jpg");
  const std::string before = Written(set);
  RunOn(set, false, [](QWidget* dialog) {
    const TestSupport::MessageCollector messages;
    emit PhotoGrid(dialog).cellButtonPressed(1, Dialog::kSetupColumn);
    GradationDialogTest::AnswerNext([dialog](QWidget* shown) {
      if (shown != dialog) {
        ADD_FAILURE() << "a dialog opened";
        qobject_cast<QDialog*>(shown)->reject();
      }
    });
    SettleEventLoop();
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text,
              "The file of photograph 1, photos/gone.jpg, is missing.");
    EXPECT_EQ(Statuses(dialog),
              std::vector<std::string>{"Not Found; No Scale, Not in the Combined Gradation"});
  });
  EXPECT_EQ(Written(set), before);
}

// Cancel after Browse, Setup and Remove leaves the set as it was.
TEST_P(DigitalGradationMainTest, CancelKeepsTheSet) {
  EDigitalGradationMainCalc& set = OpenFixture();
  const std::string other = m_dir.File("photos/other.jpg");
  ASSERT_TRUE(GrainPhotos::GrainPhotoGenerator(PhotoSettings()).Write(other));
  const std::string before = Written(set);
  EXPECT_FALSE(RunOn(set, false, [&other](QWidget* dialog) {
    emit PhotoGrid(dialog).cellButtonPressed(2, Dialog::kBrowseColumn);
    GradationDialogTest::AnswerNext([&other](QWidget* files) {
      auto* chooser = qobject_cast<QFileDialog*>(files);
      ASSERT_NE(chooser, nullptr);
      const QStringList filters = chooser->nameFilters();
      ASSERT_EQ(filters.size(), 2);
      EXPECT_TRUE(filters[0].startsWith("Image Files (*.jpg *.jpeg *.png *.tif *.tiff *.bmp"));
      EXPECT_TRUE(filters[0].contains("*.JPG"));
      EXPECT_EQ(filters[1], "All Files (*)");
      chooser->selectFile(QString::fromStdString(other));
      static_cast<QDialog*>(chooser)->accept();
    });
    SettleEventLoop();
    EXPECT_EQ(Main(dialog)->Set().GetPhotoFileName(1), other);
    // The results were the old file's: the browsed photograph is not computed.
    EXPECT_EQ(Statuses(dialog), (std::vector<std::string>{"Complete", "Incomplete"}));
    PressPhotoButton(dialog, 0, Dialog::kSetupColumn,
                     [](QWidget* inner) { PressButton(*inner, QDialogButtonBox::Ok); });
    PressPhotoButton(dialog, 0, Dialog::kRemoveColumn);
    EXPECT_EQ(Statuses(dialog), (std::vector<std::string>{"Incomplete"}));
    EXPECT_EQ(Control<CEditTavikInt>(dialog, Dialog::kPhotoCountId)->text(), "1");
  }));
  EXPECT_EQ(Written(set), before);
}

// From the gradation analysis dialog: OK gives the image gradation the set's count type
// and combined transects; Cancel changes nothing.
TEST_P(DigitalGradationMainTest, DefinedFromTheGradationAnalysis) {
  EDigitalGradationMainCalc& set = OpenFixture();
  set.SetCountType(0);
  Analysis().m_particleCounts[0].m_transects.clear();
  for (const bool ok : {false, true}) {
    RunAnswering([] { return EditWolmanCountCalc(0); }, true,
                 [ok](QWidget* analysis) {
                   auto* list = Control<QListWidget>(
                       analysis, WolmanCountDlg::CDlgWolmanCount::kGradationListId);
                   list->setCurrentRow(0);
                   SettleEventLoop();
                   CSpreadSheetTavik& grid = *Control<CSpreadSheetTavik>(
                       analysis, WolmanCountDlg::CDlgWolmanCount::kGridId);
                   int define = -1;
                   for (int row = 0; row < grid.GetRowCount(); ++row) {
                     if (grid.GetItemText(row, 1) == "Define Image Gradations...") {
                       define = row;
                     }
                   }
                   ASSERT_GE(define, 0);
                   EXPECT_FALSE(IsDisabled(grid, define, 1));
                   emit grid.cellButtonPressed(define, 1);
                   bool answered = false;
                   GradationDialogTest::AnswerNext([&answered, ok](QWidget* digital) {
                     answered = qobject_cast<Dialog*>(digital) != nullptr;
                     PressButton(*digital, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
                   });
                   SettleEventLoop();
                   EXPECT_TRUE(answered);
                 });
    const auto& gradation = Analysis().m_particleCounts[0];
    if (!ok) {
      EXPECT_EQ(gradation.m_countType, 1);
      EXPECT_TRUE(gradation.m_transects.empty());
      continue;
    }
    EXPECT_EQ(gradation.m_countType, 0);
    ASSERT_EQ(gradation.m_transects.size(), 2U);
    EXPECT_EQ(gradation.m_transects[0].GetYValue(0), 1.0);
    EXPECT_EQ(gradation.m_transects[1].GetYValue(4), 6.5);
  }
}

INSTANTIATE_TEST_SUITE_P(Units, DigitalGradationMainTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? std::string("SI") : std::string("US");
                         });
