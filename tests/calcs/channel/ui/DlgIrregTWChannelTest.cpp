#include "calcs/channel/ui/DlgIrregTWChannel.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "calcs/channel/ui/DlgChannelCalculations.h"
#include "core/KorvaneProject.h"
#include "tests/calcs/channel/ui/ChannelUiTestSupport.h"
#include "tests/common/TestSupport.h"

using ChannelCalcs::ETailwaterChannel;
using KorvaneProject::EKorvaneProject;
using Tailwater::CDlgIrregTWChannel;
using namespace ChannelUiTest;

namespace {

// second_break.tw: slope 0.01, layout 3 split at point 3, points (station, elevation)
// (-5, 10), (0, 8), (5, 8.5), (12, 11); n 0.06 left of point 3, 0.035 from it.
const std::vector<double> kStations = {-5, 0, 5, 12};
const std::vector<double> kElevations = {10, 8, 8.5, 11};

CSpreadSheetTavik& Grid(const QWidget* dialog) {
  return *Find<CSpreadSheetTavik>(dialog, CDlgIrregTWChannel::kGrid);
}

// Pastes the text into the cell as the user would, through the grid's own edit.
void PasteInto(CSpreadSheetTavik& grid, int row, int column, const char* text) {
  QApplication::clipboard()->setText(QString::fromUtf8(text));
  grid.SetFocusCell(row, column);
  grid.setCurrentCell(row, column);
  grid.PasteTextToGrid();
}

bool SameSection(const ChannelCalcs::EIrregularChannelData& a,
                 const ChannelCalcs::EIrregularChannelData& b) {
  return a.pointCount == b.pointCount && a.slope == b.slope && a.stations == b.stations &&
         a.elevations == b.elevations && a.mannings == b.mannings && a.readOnly == b.readOnly;
}

using CrossSectionEditorTest = ChannelUiTest::ChannelDialogTest;

// Import through the file dialog: the grid shows the file's points, OK writes them, the
// slope and the n values into the caller's section.
TEST_F(CrossSectionEditorTest, ImportedTailwaterFileIsWrittenOnOk) {
  ETailwaterChannel record = ValleySection();
  CDlgIrregTWChannel dialog(record, nullptr);
  dialog.show();
  ChooseInNextFileDialog(TestSupport::TestDataPath("tailwater/second_break.tw"));
  Click(&dialog, CDlgIrregTWChannel::kImport);
  EXPECT_EQ(Find<QLineEdit>(&dialog, CDlgIrregTWChannel::kNumPoints)->text(), QStringLiteral("4"));
  EXPECT_EQ(Find<QLineEdit>(&dialog, CDlgIrregTWChannel::kSlope)->text(), QStringLiteral("0.0100"));
  const CSpreadSheetTavik& grid = Grid(&dialog);
  ASSERT_EQ(grid.GetRowCount(), 5);
  EXPECT_EQ(grid.GetItemText(0, 1), "Station (ft)");
  EXPECT_EQ(grid.GetItemText(1, 1), "-5.000");
  EXPECT_EQ(grid.GetItemText(3, 2), "8.500");
  EXPECT_EQ(grid.GetItemText(2, 3), "0.0600");
  EXPECT_EQ(grid.GetItemText(3, 3), "0.0350");
  // The last point starts no segment.
  EXPECT_EQ(grid.GetItemText(4, 3), "");
  EXPECT_FALSE(grid.IsCellEditable(4, 3));
  // Nothing reaches the caller before OK.
  EXPECT_TRUE(SameSection(record.section, ValleySection().section));

  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(record.section.pointCount, 4);
  EXPECT_EQ(record.section.stations, kStations);
  EXPECT_EQ(record.section.elevations, kElevations);
  EXPECT_EQ(record.section.mannings, (std::vector<double>{0.06, 0.06, 0.035, 0.035}));
  EXPECT_DOUBLE_EQ(record.section.slope, 0.01);

  SaveScreenshot(dialog, "cross_section_editor.png");
  EPlot* plot = dialog.OnPlot();
  ASSERT_NE(plot, nullptr);
  EXPECT_EQ(plot->GetMainTitle(), "Tailwater/Channel Cross Section");
  std::vector<std::vector<double>> x;
  std::vector<std::vector<double>> y;
  plot->GetPlotData(x, y);
  ASSERT_EQ(x.size(), 1u);
  EXPECT_EQ(x[0], kStations);
  EXPECT_EQ(y[0], kElevations);
  SaveScreenshot(*plot->GetHwnd()->window(), "cross_section_editor_plot.png");
}

// A segment without n refuses OK and writes nothing into the caller's section, so a
// Cancel afterwards leaves it exactly as it was.
TEST_F(CrossSectionEditorTest, OkIsRefusedUntilEverySegmentHasAnN) {
  ETailwaterChannel record = ValleySection();
  const ETailwaterChannel before = record;
  CDlgIrregTWChannel dialog(record, nullptr);
  dialog.show();
  auto* count = Find<QLineEdit>(&dialog, CDlgIrregTWChannel::kNumPoints);
  count->setText(QStringLiteral("5"));
  ASSERT_EQ(Grid(&dialog).GetRowCount(), 6);
  // The former last point now starts a segment, with n 0.
  EXPECT_TRUE(Grid(&dialog).IsCellEditable(3, 3));
  EXPECT_EQ(Grid(&dialog).GetItemText(3, 3), "0.0000");
  // The points added are empty until typed.
  EXPECT_EQ(Grid(&dialog).GetItemText(4, 1), "");
  PasteInto(Grid(&dialog), 4, 1, "150\t12\t0.04");
  PasteInto(Grid(&dialog), 5, 1, "200\t14");
  {
    TestSupport::MessageCollector messages;
    dialog.accept();
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "Please enter a manning's n value for every segment!");
  }
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_TRUE(SameSection(record.section, before.section));
  dialog.reject();
  EXPECT_TRUE(SameSection(record.section, before.section));
  EXPECT_EQ(record.channelSlope, before.channelSlope);
}

TEST_F(CrossSectionEditorTest, ThePointCountKeepsWithinItsLimits) {
  ETailwaterChannel record = ValleySection();
  CDlgIrregTWChannel dialog(record, nullptr);
  dialog.show();
  auto* count = Find<QLineEdit>(&dialog, CDlgIrregTWChannel::kNumPoints);
  count->setText(QStringLiteral("2"));
  EXPECT_EQ(Grid(&dialog).GetRowCount(), 4);
  count->setText(QString());
  EXPECT_EQ(Grid(&dialog).GetRowCount(), 4);
  {
    TestSupport::MessageCollector messages;
    count->setText(QStringLiteral("10000"));
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "Maximum allowable number of points exceeded");
  }
  EXPECT_EQ(count->text(), QStringLiteral("3"));
  EXPECT_EQ(Grid(&dialog).GetRowCount(), 4);
  // Lowering the count drops the last points.
  count->setText(QStringLiteral("5"));
  PasteInto(Grid(&dialog), 3, 3, "0.05");
  PasteInto(Grid(&dialog), 4, 1, "150\t12\t0.05");
  // A lower count takes effect once typed.
  count->setText(QStringLiteral("4"));
  EXPECT_EQ(Grid(&dialog).GetRowCount(), 6);
  emit count->editingFinished();
  dialog.accept();
  EXPECT_EQ(record.section.pointCount, 4);
  EXPECT_EQ(record.section.stations, (std::vector<double>{0, 50, 100, 150}));
  EXPECT_EQ(record.section.elevations, (std::vector<double>{10, 4, 10, 12}));
  EXPECT_EQ(record.section.mannings, (std::vector<double>{0.035, 0.04, 0.05, 0.05}));
}

// A typed count below three is refused by name; one that drops entered points asks first
// and keeps them on No.
TEST_F(CrossSectionEditorTest, ACountNeverDropsEnteredPointsWithoutAsking) {
  struct Case {
    const char* typed;
    int answer;
    const char* message;
    int rows;
  };
  const Case cases[] = {
      {"2", ZovCalcs::MessageBox::kIdOk, "Number of Cross-sec Points must be from 3 to 9999.", 4},
      {"0", ZovCalcs::MessageBox::kIdOk, "Number of Cross-sec Points must be from 3 to 9999.", 4},
      {"3", ZovCalcs::MessageBox::kIdNo,
       "Number of Cross-sec Points 3 drops row 4 of the table, which holds values. Drop it?", 4},
      {"3", ZovCalcs::MessageBox::kIdYes,
       "Number of Cross-sec Points 3 drops row 4 of the table, which holds values. Drop it?", 3},
  };
  for (const Case& c : cases) {
    ETailwaterChannel record = ValleySection();
    record.section.ResizeLists(4);
    record.section.stations = {0, 50, 100, 150};
    record.section.elevations = {10, 4, 10, 12};
    record.section.mannings = {0.035, 0.04, 0.05, 0};
    CDlgIrregTWChannel dialog(record, nullptr);
    dialog.show();
    auto* count = Find<QLineEdit>(&dialog, CDlgIrregTWChannel::kNumPoints);
    TestSupport::MessageCollector messages(c.answer);
    count->setText(QString::fromUtf8(c.typed));
    emit count->editingFinished();
    ASSERT_EQ(messages.Messages().size(), 1u) << c.typed;
    EXPECT_EQ(messages.Messages()[0].text, c.message);
    EXPECT_EQ(Grid(&dialog).GetRowCount() - 1, c.rows) << c.typed;
    EXPECT_EQ(count->text(), QString::number(c.rows));
  }
}

// A count that is not one whole number is refused by name, never read in part ("5,5" is no
// 5); the table keeps its rows.
TEST_F(CrossSectionEditorTest, ACountThatIsNotOneWholeNumberIsRefusedByName) {
  for (const char* typed : {"5,5", "4.5", "abc"}) {
    ETailwaterChannel record = ValleySection();
    CDlgIrregTWChannel dialog(record, nullptr);
    dialog.show();
    auto* count = Find<QLineEdit>(&dialog, CDlgIrregTWChannel::kNumPoints);
    TestSupport::MessageCollector messages;
    count->setText(QString::fromUtf8(typed));
    emit count->editingFinished();
    ASSERT_EQ(messages.Messages().size(), 1u) << typed;
    EXPECT_EQ(messages.Messages()[0].text.rfind("Number of Cross-sec Points takes ", 0), 0u)
        << messages.Messages()[0].text;
    EXPECT_EQ(Grid(&dialog).GetRowCount() - 1, 3) << typed;
    EXPECT_EQ(count->text(), QStringLiteral("3"));
  }
}

// In SI the grid shows metres and takes metres; untouched points are written back
// unrounded; the slope is never converted.
TEST_F(CrossSectionEditorTest, InSIStationsAndElevationsAreInMetres) {
  EKorvaneProject::SetUnits(true);
  ETailwaterChannel record = ValleySection();
  record.section.stations[2] = 100.123456;
  CDlgIrregTWChannel dialog(record, nullptr);
  dialog.show();
  CSpreadSheetTavik& grid = Grid(&dialog);
  EXPECT_EQ(grid.GetItemText(0, 1), "Station (m)");
  EXPECT_EQ(grid.GetItemText(2, 1), "15.240");
  EXPECT_EQ(Find<QLabel>(&dialog, CDlgIrregTWChannel::kSlopeUnit)->text(), QStringLiteral("m/m"));
  EXPECT_EQ(Find<QLineEdit>(&dialog, CDlgIrregTWChannel::kSlope)->text(), QStringLiteral("0.0020"));
  PasteInto(grid, 1, 1, "10");
  dialog.accept();
  EXPECT_NEAR(record.section.stations[0], 32.8084, 0.0001);
  EXPECT_EQ(record.section.stations[2], 100.123456);
  EXPECT_DOUBLE_EQ(record.section.slope, 0.002);
}

TEST_F(CrossSectionEditorTest, AReadOnlySectionCannotBeChanged) {
  ETailwaterChannel record = ValleySection();
  record.section.readOnly = true;
  CDlgIrregTWChannel dialog(record, nullptr);
  dialog.show();
  EXPECT_FALSE(Find<QPushButton>(&dialog, CDlgIrregTWChannel::kImport)->isEnabled());
  EXPECT_TRUE(Find<QLineEdit>(&dialog, CDlgIrregTWChannel::kSlope)->isReadOnly());
  EXPECT_TRUE(Find<QLineEdit>(&dialog, CDlgIrregTWChannel::kNumPoints)->isReadOnly());
  EXPECT_FALSE(Grid(&dialog).IsCellEditable(1, 1));
  EXPECT_FALSE(Grid(&dialog).IsCellEditable(2, 3));
}

// A file that cannot be opened, or holds too few points, changes nothing.
TEST_F(CrossSectionEditorTest, AnUnusableFileChangesNothing) {
  TestSupport::TempDir dir;
  TestSupport::WriteWholeFile(dir.File("two.tw"),
                              "h\nh\nh\nh\nh\n0.01\n4\n0\n0\n2\n5\n6\n0\n1\n0.03\n0.03\n");
  ETailwaterChannel record = ValleySection();
  CDlgIrregTWChannel dialog(record, nullptr);
  dialog.show();
  EXPECT_FALSE(dialog.ImportFile(dir.File("missing.tw")));
  TestSupport::MessageCollector messages;
  EXPECT_FALSE(dialog.ImportFile(dir.File("two.tw")));
  EXPECT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(Grid(&dialog).GetRowCount(), 4);
  EXPECT_EQ(Find<QLineEdit>(&dialog, CDlgIrregTWChannel::kSlope)->text(), QStringLiteral("0.0020"));
}

// "Define..." in the channel dialog edits the working copy's section; the section's
// slope becomes the channel's slope; "open_dlg" kind 1 writes the section back on OK.
TEST_F(CrossSectionEditorTest, TheChannelDialogAndTheBatchModeOpenTheEditor) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  ChannelDlg::CDlgChannelCalculations dialog(index, nullptr);
  dialog.show();
  Find<QComboBox>(&dialog, ChannelDlg::CDlgChannelCalculations::kChannelType)->setCurrentIndex(4);
  AnswerNextDialog([](QWidget* widget) {
    auto* editor = qobject_cast<CDlgIrregTWChannel*>(widget);
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->ImportFile(TestSupport::TestDataPath("tailwater/second_break.tw")));
    editor->accept();
  });
  Click(&dialog, ChannelDlg::CDlgChannelCalculations::kDefine);
  EXPECT_EQ(dialog.WorkingCopy().GetCrossSection().stations, kStations);
  EXPECT_DOUBLE_EQ(dialog.WorkingCopy().GetLongSlope(), 0.01);
  EXPECT_EQ(Find<CEditTavikFloat>(&dialog, ChannelDlg::CDlgChannelCalculations::kSlope)->text(),
            QStringLiteral("0.0100"));
  // The project's channel is untouched until OK.
  EXPECT_EQ(EKorvaneProject::GetCalc<ChannelCalcs::EChannelCalcs>(index, ZovCalcs::CHANNEL)
                ->GetCrossSection()
                .stations,
            (std::vector<double>{0, 0, 0}));
  dialog.reject();

  AnswerNextDialog([](QWidget* widget) {
    auto* editor = qobject_cast<CDlgIrregTWChannel*>(widget);
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->ImportFile(TestSupport::TestDataPath("tailwater/second_break.tw")));
    editor->accept();
  });
  EXPECT_TRUE(EditChannelInBatch(index, 1));
  EXPECT_EQ(EKorvaneProject::GetCalc<ChannelCalcs::EChannelCalcs>(index, ZovCalcs::CHANNEL)
                ->GetCrossSection()
                .elevations,
            kElevations);
}

// A V-shaped cross section of uniform n opens with its results at once: 17 rows ending
// with the composite n, which for one n is that n. By hand, the triangle of side slopes
// 50/6 H:1V with n = 0.035, S = 0.002 and Q = 100 cfs flows y = 2.378 ft deep
// (Manning's equation, k = 1.486).
TEST_F(CrossSectionEditorTest, ACrossSectionShowsItsCompositeN) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  auto* channel = EKorvaneProject::GetCalc<ChannelCalcs::EChannelCalcs>(index, ZovCalcs::CHANNEL);
  channel->SetChannelType(ChannelCalcs::CROSS_SECTION);
  channel->GetTailwaterChannel() = ValleySection();
  channel->GetCrossSection().mannings = {0.035, 0.035, 0};
  channel->SetLongSlope(0.002);
  channel->SetFlow(100.0);
  ChannelDlg::CDlgChannelCalculations dialog(index, nullptr);
  dialog.show();
  const CSpreadSheetTavik& grid =
      *Find<CSpreadSheetTavik>(&dialog, ChannelDlg::CDlgChannelCalculations::kResultsGrid);
  ASSERT_EQ(grid.GetRowCount(), 17);
  EXPECT_EQ(grid.GetItemText(15, 0), "Composite Manning's n Equation");
  EXPECT_EQ(grid.GetItemText(15, 1), "Lotter method");
  EXPECT_EQ(grid.GetItemText(16, 0), "Manning's n");
  EXPECT_EQ(grid.GetItemText(16, 1), "0.0350");
  EXPECT_NEAR(ResultValue(grid, "Depth"), 2.378, 0.002);
  SaveScreenshot(dialog, "channel_dialog_cross_section.png");
  Click(&dialog, ChannelDlg::CDlgChannelCalculations::kPlot);
  ASSERT_EQ(OpenPlots().size(), 1u);
  EXPECT_EQ(OpenPlots().back()->GetMainTitle(), "Cross Section");
}

// Points typed as a user types them: each value keyed into its cell, then Tab. Tab from a
// row's n goes on to the next row's station, so the next value typed is that point's, and
// every value typed reaches the section on OK.
TEST_F(CrossSectionEditorTest, TabRunsOnToTheNextRowAndNothingTypedIsLost) {
  ETailwaterChannel record = ValleySection();
  CDlgIrregTWChannel dialog(record, nullptr);
  dialog.show();
  dialog.activateWindow();
  SettleEventLoop();
  CSpreadSheetTavik& grid = Grid(&dialog);
  grid.setFocus();
  grid.setCurrentCell(1, 1);
  struct Step {
    const char* text;
    int row;  // the cell it is typed in
    int column;
  };
  // The last point starts no segment: its elevation is its last cell.
  const Step steps[] = {{"-2", 1, 1},  {"9.5", 1, 2},   {"0.03", 1, 3}, {"48", 2, 1},
                        {"3.5", 2, 2}, {"0.045", 2, 3}, {"101", 3, 1},  {"9", 3, 2}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.text);
    EXPECT_EQ(grid.currentRow(), step.row);
    EXPECT_EQ(grid.currentColumn(), step.column);
    for (const char* key = step.text; *key != '\0'; ++key) {
      QTest::keyClick(QApplication::focusWidget(), *key);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    SettleEventLoop();
  }
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(record.section.stations, (std::vector<double>{-2, 48, 101}));
  EXPECT_EQ(record.section.elevations, (std::vector<double>{9.5, 3.5, 9}));
  EXPECT_EQ(record.section.mannings, (std::vector<double>{0.03, 0.045, 0}));
}

}  // namespace
