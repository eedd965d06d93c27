/*
 * Drives the XY series editor through its real controls and then checks the series it hands back.
 * A test first gives AnswerNextDialog a handler, then calls the edit function; the handler runs
 * while the dialog is open and has to close it with OK or Cancel so that the call can return.
 * Small helpers find controls by id, type into cells and move the focus. Message collectors stand
 * in for the user's answers to questions. The project's unit setting and the list of plots are
 * shared beyond a single dialog, so plots are counted relative to what was there.
 */
#include "kit/DlgXYSeries.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "app/KorvaneApp.h"
#include "core/KorvaneProject.h"
#include "kit/EditorRegistry.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/EditTavik.h"
#include "tavikutil/Plot.h"
#include "tavikutil/PlotChart.h"
#include "tavikutil/PlotInterface.h"
#include "tavikutil/PlotList.h"
#include "tavikutil/PlotProperties.h"
#include "tavikutil/SpreadSheetTavik.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

using KorvaneProject::EKorvaneProject;
using XYSeries::CDlgXYSeries;
using XYSeries::EXYSeries;

namespace {

// Taken from the exact foot of 0.3048 m, 1 / 0.0283168. The rounded 35.3147 is off by about
// 0.00003, far too much for the 1e-9 comparisons below.
constexpr double kCubicFeetPerCubicMetre = 1.0 / (0.3048 * 0.3048 * 0.3048);  // 35.3147

// A wrong id or widget class records a failure with the id but does not stop the test, and the
// caller gets a null pointer.
template <typename Widget>
Widget* Control(QWidget* dialog, int id) {
  auto* widget = qobject_cast<Widget*>(FindControl(dialog, id));
  EXPECT_NE(widget, nullptr) << id;
  return widget;
}

CSpreadSheetTavik* GridOf(QWidget* dialog) {
  return Control<CSpreadSheetTavik>(dialog, CDlgXYSeries::kGridId);
}

// Row 0 of the grid holds the headings, so point n is in row n, while the series itself counts
// from 0. Column 0 holds the point number.
std::string Cell(QWidget* dialog, int row, int column) {
  return GridOf(dialog)->GetItemText(row, column);
}

void TypeCell(QWidget* dialog, int row, int column, const char* text) {
  TypeInGridCell(*GridOf(dialog), row, column, text);
}

// Types the count into the point-count field and moves the focus on, as the user does.
void TypeCount(QWidget* dialog, const char* count) {
  // A field can take the keyboard focus only in an active window, so the activation is waited for
  // before anything is typed.
  QApplication::setActiveWindow(dialog);
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
  auto* field = Control<CEditTavikInt>(dialog, CDlgXYSeries::kPointCountId);
  field->setFocus();
  QCoreApplication::processEvents();
  ASSERT_TRUE(field->hasFocus());
  // Selecting the old count makes the typed digits replace it instead of being added to it.
  field->selectAll();
  QTest::keyClicks(field, QString::fromUtf8(count));
  // Leaving the field is what makes the dialog take the count; the events are processed here so
  // that the grid has its new rows when this returns.
  GridOf(dialog)->setFocus();
  QCoreApplication::processEvents();
}

void Press(QWidget* dialog, int id) {
  // The click is handled before this returns, so a caller can check at once whether OK closed the
  // dialog.
  Control<QPushButton>(dialog, id)->click();
}

// No units are set, so the headings are the plain names unless a test adds units. X and y are
// expected to have the same length.
EXYSeries Series(const std::vector<double>& x, const std::vector<double>& y) {
  EXYSeries series;
  series.SetName("Stage-discharge");
  series.SetXName("Time");
  series.SetYName("Flow");
  series.SetXValues(x);
  series.SetYValues(y);
  return series;
}

}  // namespace

using DlgXYSeriesTest = ShellTest;

TEST_F(DlgXYSeriesTest, ADefaultSeriesInUSUnits) {
  EXYSeries series;
  // The handler is handed over first because EditXYSeries does not return until the dialog is
  // closed.
  AnswerNextDialog([](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("XY Series Editor"));
    CSpreadSheetTavik* grid = GridOf(dialog);
    EXPECT_EQ(grid->GetColumnCount(), 3);
    // An empty series still has its heading row.
    EXPECT_EQ(grid->GetRowCount(), 1);
    EXPECT_EQ(Cell(dialog, 0, 0), "Number");
    EXPECT_EQ(Control<CEditTavikInt>(dialog, CDlgXYSeries::kPointCountId)->text(),
              QStringLiteral("0"));
    EXPECT_EQ(Control<QLabel>(dialog, CDlgXYSeries::kCountLabelId)->text(),
              QStringLiteral("Number of x, y points:"));
    EXPECT_FALSE(Control<QPushButton>(dialog, CDlgXYSeries::kPlotId)->isHidden());
    auto* box = Control<QCheckBox>(dialog, CDlgXYSeries::kIncrementalId);
    EXPECT_FALSE(box->isHidden());
    EXPECT_FALSE(box->isChecked());
    EXPECT_TRUE(Control<QLabel>(dialog, CDlgXYSeries::kNoteId)->isHidden());
    // Three points typed: three empty rows, numbered from 1, until values are typed.
    TypeCount(dialog, "3");
    // Three points and the heading row.
    ASSERT_EQ(grid->GetRowCount(), 4);
    EXPECT_EQ(Cell(dialog, 3, 0), "3");
    EXPECT_EQ(Cell(dialog, 2, 1), "");
    EXPECT_EQ(Cell(dialog, 2, 2), "");
    // Decimals are automatic, at most the precision + 2.
    TypeInGridCell(*grid, 2, 1, "0");
    EXPECT_EQ(Cell(dialog, 2, 1), "0.0");
    Press(dialog, CDlgXYSeries::kCancelId);
  });
  // Cancel answers false, and the three rows added in the dialog do not reach the series.
  EXPECT_FALSE(EditXYSeries(series));
  EXPECT_EQ(series.GetNumPoints(), 0);
}

TEST_F(DlgXYSeriesTest, EnforcedLimitsRefuseACountWithTheLimitNamed) {
  // One count typed into a series with the given limits. An empty message means that the grid must
  // take the typed count; otherwise it keeps the rows it had.
  struct Case {
    int minimum;  // 0: not enforced
    int maximum;
    const char* typed;
    const char* message;  // empty: accepted
  };
  // The wording follows the limits in force: with just a minimum it says "or more", and with just
  // a maximum the range starts at 0.
  const Case cases[] = {
      {0, 900, "900", ""},
      {0, 900, "901", "Number of x, y points must be from 0 to 900."},
      {2, 0, "1", "Number of x, y points must be 2 or more."},
      {2, 0, "2", ""},
      {2, 900, "1", "Number of x, y points must be from 2 to 900."},
  };
  for (const Case& c : cases) {
    // Starts with one point, so a refused count shows as one row. This is below the minimum of 2,
    // yet opening the editor raises no message; the limit is applied when a count is typed.
    EXYSeries series = Series({0.0}, {1.0});
    series.SetEnableMin(c.minimum > 0);
    series.SetMin(c.minimum);
    series.SetEnableMax(c.maximum > 0);
    series.SetMax(c.maximum);
    const int before = series.GetNumPoints();
    TestSupport::MessageCollector messages;
    // The case can be captured by reference because the handler runs during the EditXYSeries call
    // in the same pass of the loop.
    AnswerNextDialog([&c, before](QWidget* dialog) {
      TypeCount(dialog, c.typed);
      // The heading row is not a point.
      const int rows = GridOf(dialog)->GetRowCount() - 1;
      EXPECT_EQ(rows, c.message[0] == '\0' ? std::stoi(c.typed) : before) << c.typed;
      Press(dialog, CDlgXYSeries::kCancelId);
    });
    EditXYSeries(series);
    ASSERT_EQ(messages.Messages().size(), c.message[0] == '\0' ? 0u : 1u) << c.typed;
    if (c.message[0] != '\0') {
      EXPECT_EQ(messages.Messages()[0].text, c.message);
    }
  }
}

// Return in the point-count field takes the count, as moving on does, and keeps the dialog
// open: the inflow hydrograph of five points grows to seven rows, the five kept, and only OK
// closes it.
TEST_F(DlgXYSeriesTest, ReturnInTheCountFieldTakesTheCountAndKeepsTheDialogOpen) {
  EXYSeries series = Series({0.0, 0.5, 1.0, 1.5, 2.0}, {0.0, 12.5, 30.25, 14.0, 2.0});
  series.SetName("Inflow Hydrograph");
  bool open = false;
  AnswerNextDialog([&open](QWidget* dialog) {
    // The same steps as in TypeCount, except that the focus stays in the field and Return is
    // pressed.
    QApplication::setActiveWindow(dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    auto* field = Control<CEditTavikInt>(dialog, CDlgXYSeries::kPointCountId);
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("7"));
    QTest::keyClick(field, Qt::Key_Return);
    // Gives a close started by Return time to happen, so that the visibility read next can be
    // relied on.
    SettleEventLoop();
    open = dialog->isVisible();
    EXPECT_EQ(GridOf(dialog)->GetRowCount() - 1, 7);
    // Row 3 is the third point, whose y value must survive the growth from five rows to seven.
    EXPECT_EQ(Cell(dialog, 3, 2), "30.25");
    EXPECT_EQ(field->text(), QStringLiteral("7"));
    SaveScreenshot(*dialog, "xy_series_count_return.png");
    // The two points added are typed before OK takes the series.
    for (const int row : {6, 7}) {
      TypeInGridCell(*GridOf(dialog), row, 1, row == 6 ? "2.5" : "3");
      TypeInGridCell(*GridOf(dialog), row, 2, "0");
    }
    // Pressing OK makes sense only while the dialog is open; if Return had closed it, the check of
    // open after the call reports that.
    if (open) {
      Press(dialog, CDlgXYSeries::kOkId);
    }
  });
  EXPECT_TRUE(EditXYSeries(series));
  EXPECT_TRUE(open);
  EXPECT_EQ(series.GetNumPoints(), 7);
  EXPECT_EQ(series.GetYValue(2), 30.25);
}

// A count that drops points holding values asks first, No the default; trailing points of
// zeros go without a question.
TEST_F(DlgXYSeriesTest, ACountThatDropsEnteredPointsAsksFirst) {
  // The rows expected after the given answer, and the number of questions that should have been
  // asked.
  struct Case {
    const char* typed;
    int answer;
    int rows;
    std::size_t questions;
  };
  const Case cases[] = {
      {"2", ZovCalcs::MessageBox::kIdNo, 5, 1},
      {"2", ZovCalcs::MessageBox::kIdYes, 2, 1},
      {"4", ZovCalcs::MessageBox::kIdNo, 4, 0},
  };
  for (const Case& c : cases) {
    EXYSeries series = Series({0.0, 1.0, 2.0, 0.0, 0.0}, {1.0, 2.0, 3.0, 0.0, 0.0});
    // Gives the fourth point a value, so the fifth is the only one of zeros. A count of 2 would
    // drop values in rows 3 and 4 and has to ask; a count of 4 drops just the zeros of row 5.
    series.SetYValue(3, 4.0);
    TestSupport::MessageCollector messages(c.answer);
    AnswerNextDialog([&c](QWidget* dialog) {
      TypeCount(dialog, c.typed);
      EXPECT_EQ(GridOf(dialog)->GetRowCount() - 1, c.rows) << c.typed;
      // After No the field returns to 5, so it agrees with the grid again.
      EXPECT_EQ(Control<CEditTavikInt>(dialog, CDlgXYSeries::kPointCountId)->text(),
                QString::number(c.rows));
      Press(dialog, CDlgXYSeries::kOkId);
    });
    EXPECT_TRUE(EditXYSeries(series));
    EXPECT_EQ(series.GetNumPoints(), c.rows);
    ASSERT_EQ(messages.Messages().size(), c.questions) << c.typed;
    if (c.questions > 0) {
      // Both cases that ask type 2, so one text fits them. Row 5 is dropped too but not named, as
      // it holds zeros.
      EXPECT_EQ(messages.Messages()[0].text,
                "Number of x, y points 2 drops rows 3 to 4 of the table, which hold values. "
                "Drop them?");
      // The type combines several flags, so the default button is tested as a bit.
      EXPECT_NE(messages.Messages()[0].type & ZovCalcs::MessageBox::kDefaultButton2, 0u);
    }
  }
}

// Flow in cfs shown in an SI project: cms = cfs x 0.3048^3; hours have no SI counterpart.
TEST_F(DlgXYSeriesTest, InSIValuesAreShownConvertedAndStoredBack) {
  // A static setting that holds for the project, not for this series, whose stored values stay in
  // cfs.
  EKorvaneProject::SetUnits(true);
  EXYSeries series = Series({0.0, 1.5}, {0.0, 100.0});
  series.SetXUnits("hr");
  series.SetYUnits("cfs");
  AnswerNextDialog([](QWidget* dialog) {
    EXPECT_EQ(Cell(dialog, 0, 1), "Time (hr)");
    EXPECT_EQ(Cell(dialog, 0, 2), "Flow (cms)");
    EXPECT_EQ(Cell(dialog, 2, 1), "1.5");
    // 100 cfs = 2.8316847 cms, at most 6 decimals: two more than cfs, as many digits.
    EXPECT_EQ(Cell(dialog, 2, 2), "2.831685");
    // The typed 1 now means 1 cms. OK has to convert it back, so the series must hold 35.3147 cfs
    // and not 1.
    TypeCell(dialog, 2, 2, "1");
    EXPECT_EQ(Cell(dialog, 2, 2), "1.0");
    SaveScreenshot(*dialog, "xyseries_si.png");
    Press(dialog, CDlgXYSeries::kOkId);
  });
  EXPECT_TRUE(EditXYSeries(series));
  EXPECT_NEAR(series.GetYValue(1), kCubicFeetPerCubicMetre, 1e-9);
  EXPECT_EQ(series.GetXValue(1), 1.5);
  // Showing the values in other units must not turn off conversion for the series.
  EXPECT_TRUE(series.GetConvertUnits());

  // Cancel leaves the series as it was.
  AnswerNextDialog([](QWidget* dialog) {
    // If this were stored it would be about 176.57 cfs; the value from the first edit must still
    // be there after Cancel.
    TypeCell(dialog, 2, 2, "5");
    Press(dialog, CDlgXYSeries::kCancelId);
  });
  EXPECT_FALSE(EditXYSeries(series));
  EXPECT_NEAR(series.GetYValue(1), kCubicFeetPerCubicMetre, 1e-9);

  // Forced not to convert: the stored units and values.
  series.SetForceNoConvertUnits(true);
  AnswerNextDialog([](QWidget* dialog) {
    EXPECT_EQ(Cell(dialog, 0, 2), "Flow (cfs)");
    // The project is still in SI, but the stored 35.31467 cfs is now shown as it is, rounded to
    // four decimals.
    EXPECT_EQ(Cell(dialog, 2, 2), "35.3147");
    Press(dialog, CDlgXYSeries::kCancelId);
  });
  EditXYSeries(series);
}

TEST_F(DlgXYSeriesTest, WithoutXValuesTheRowNumbersAreTheXValues) {
  EXYSeries series;
  series.SetName("Gradation");
  series.SetYName("Percent");
  // Without x there is no x column, so the y values move to column 1.
  series.SetEnableX(false);
  series.SetYValues({10.0, 40.0, 90.0});
  AnswerNextDialog([](QWidget* dialog) {
    EXPECT_EQ(GridOf(dialog)->GetColumnCount(), 2);
    EXPECT_EQ(Cell(dialog, 0, 1), "Percent");
    Press(dialog, CDlgXYSeries::kOkId);
  });
  EXPECT_TRUE(EditXYSeries(series));
  // OK stores the row numbers as x, counting from 1: 1, 2, 3. The plot of such a series counts
  // from 0 instead.
  EXPECT_EQ(series.GetXValue(0), 1.0);
  EXPECT_EQ(series.GetXValue(2), 3.0);
}

namespace {

// The heading a user sees above a column: the header's text, or the first row's while that
// row is in view at the top of the grid.
QString ShownHeading(const CSpreadSheetTavik& grid, int column) {
  if (grid.horizontalHeader()->isVisible()) {
    return grid.model()->headerData(column, Qt::Horizontal).toString();
  }
  // Row 0 counts as a visible heading only while it sits at the very top. Once it is scrolled away
  // the result is empty, and the comparison with the expected heading fails.
  const bool inView = !grid.isRowHidden(0) && grid.rowViewportPosition(0) == 0;
  return inView ? grid.item(0, column)->text() : QString();
}

}  // namespace

TEST_F(DlgXYSeriesTest, TheHeadingsStayInViewWhenTheRowsScroll) {
  // Enough points that the rows do not fit the window and the grid can scroll.
  std::vector<double> x(120);
  std::vector<double> y(120);
  for (size_t point = 0; point < x.size(); ++point) {
    x[point] = 0.25 * static_cast<double>(point);
    y[point] = 1.5 * static_cast<double>(point);
  }
  EXYSeries series = Series(x, y);
  series.SetYName("Inflow Discharge");
  series.SetYUnits("cfs");
  AnswerNextDialog([](QWidget* dialog) {
    SettleEventLoop();
    CSpreadSheetTavik& grid = *GridOf(dialog);
    for (const bool bottom : {false, true}) {
      SCOPED_TRACE(bottom ? "scrolled to the last row" : "opened");
      if (bottom) {
        grid.scrollToBottom();
        SettleEventLoop();
        // Makes sure that the rows really moved: if the first value row were still in view,
        // finding the headings there would prove nothing.
        ASSERT_LT(grid.rowViewportPosition(1), 0);
      }
      EXPECT_EQ(ShownHeading(grid, 0), QStringLiteral("Number"));
      EXPECT_EQ(ShownHeading(grid, 1), QStringLiteral("Time"));
      EXPECT_EQ(ShownHeading(grid, 2), QStringLiteral("Inflow Discharge (cfs)"));
    }
    // The first value row sits right below the headings.
    grid.scrollToTop();
    SettleEventLoop();
    // Row 1 at position 0 means that heading row 0 takes no height in the scrolled area, so the
    // headings are not shown twice.
    EXPECT_EQ(grid.rowViewportPosition(1), 0);
    SaveScreenshot(*dialog, "series_editor_headings_scrolled.png");
    Press(dialog, CDlgXYSeries::kCancelId);
  });
  EXPECT_FALSE(EditXYSeries(series));
}

TEST_F(DlgXYSeriesTest, TheNamesColumnShowsAndTakesEveryName) {
  EXYSeries series = Series({1.0, 2.0}, {3.0, 4.0});
  // The names take column 1, next to the point number, and bring the grid to four columns.
  series.SetNamesColumn(true);
  series.SetNameEntry(0, "Inlet");
  series.SetNameEntry(1, "Outlet");
  AnswerNextDialog([](QWidget* dialog) {
    EXPECT_EQ(GridOf(dialog)->GetColumnCount(), 4);
    EXPECT_EQ(Cell(dialog, 0, 1), "Names");
    EXPECT_EQ(Cell(dialog, 2, 1), "Outlet");
    TypeCell(dialog, 2, 1, "Outfall");
    Press(dialog, CDlgXYSeries::kOkId);
  });
  EXPECT_TRUE(EditXYSeries(series));
  // The string starts with seven characters, the length of "Outfall". Index 1 is the entry edited
  // in row 2.
  std::string name(7, '\0');
  series.GetNameEntry(1, name);
  EXPECT_EQ(name, "Outfall");
}

TEST_F(DlgXYSeriesTest, YMustIncreaseAcceptsEqualNeighboursAndRefusesADrop) {
  // In the first list 2 is followed by 2, which is allowed; in the second 3 is followed by 2,
  // which is a drop.
  for (const auto& [values, accepted] : std::vector<std::pair<std::vector<double>, bool>>{
           {{1, 2, 2, 3}, true}, {{1, 3, 2}, false}}) {
    // The x values are all zero, so the outcome depends on the y rule alone.
    EXYSeries series = Series(std::vector<double>(values.size(), 0.0), values);
    series.SetYName("Stage");
    series.SetEnableYMustIncrease(true);
    TestSupport::MessageCollector messages;
    bool stayedOpen = false;
    AnswerNextDialog([&stayedOpen](QWidget* dialog) {
      Press(dialog, CDlgXYSeries::kOkId);
      stayedOpen = dialog->isVisible();
      // A refused OK leaves the dialog open, and without this Cancel the edit call would not
      // return. That is also why the refused case answers false.
      if (stayedOpen) {
        Press(dialog, CDlgXYSeries::kCancelId);
      }
    });
    EXPECT_EQ(EditXYSeries(series), accepted);
    EXPECT_EQ(stayedOpen, !accepted);
    ASSERT_EQ(messages.Messages().size(), accepted ? 0u : 1u);
    if (!accepted) {
      EXPECT_EQ(messages.Messages()[0].text, "Stage must increase in value");
    }
  }
}

// Increments 1, 1, 1 (y) and 1, 2, 3 (x) are running sums 1, 2, 3 and 1, 3, 6.
TEST_F(DlgXYSeriesTest, IncrementalEntryIsReturnedAsCumulativeValues) {
  EXYSeries series = Series({1.0, 2.0, 3.0}, {1.0, 1.0, 1.0});
  AnswerNextDialog([](QWidget* dialog) {
    // Ticking the box marks the values already in the table as increments; they are summed when OK
    // is pressed.
    Control<QCheckBox>(dialog, CDlgXYSeries::kIncrementalId)->click();
    Press(dialog, CDlgXYSeries::kOkId);
  });
  EXPECT_TRUE(EditXYSeries(series));
  // The series now holds the sums, so the mark must be gone, or they would be taken for increments
  // again.
  EXPECT_FALSE(series.IsIncremental());
  EXPECT_EQ(series.GetYValue(2), 3.0);
  EXPECT_EQ(series.GetXValue(1), 3.0);
  EXPECT_EQ(series.GetXValue(2), 6.0);
}

TEST_F(DlgXYSeriesTest, NearZeroValuesAreBlankWhenAsked) {
  EXYSeries series = Series({0.0, 1.0}, {0.004, 0.01});
  series.SetBlankNearZero(true);
  AnswerNextDialog([](QWidget* dialog) {
    // 0.004 is left blank while 0.01 is still shown, so the limit lies between the two.
    EXPECT_EQ(Cell(dialog, 1, 2), "");
    EXPECT_EQ(Cell(dialog, 2, 2), "0.01");
    Press(dialog, CDlgXYSeries::kCancelId);
  });
  EditXYSeries(series);
}

TEST_F(DlgXYSeriesTest, TheCopyEditorAlwaysAnswersFalseAndKeepsTheEdit) {
  EXYSeries series = Series({0.0, 1.0}, {2.0, 3.0});
  AnswerNextDialog([](QWidget* dialog) {
    TypeCell(dialog, 1, 2, "2.5");
    Press(dialog, CDlgXYSeries::kOkId);
  });
  // The answer is false even after OK, so a caller cannot tell from it whether the series was
  // changed.
  EXPECT_FALSE(EditXYSeriesCopy(series));
  EXPECT_EQ(series.GetYValue(0), 2.5);
}

// The plot draws the series as shown: increments as running sums, in the shown units.
TEST_F(DlgXYSeriesTest, ThePlotShowsTheSeriesAndOutlivesTheDialog) {
  EXYSeries series = Series({0.0, 10.0, 20.0, 30.0}, {0.0, 2.0, 3.0, 1.0});
  series.SetYUnits("cfs");
  // Kept outside the handler because the chart is checked again after the dialog has closed.
  PlotChart* chart = nullptr;
  AnswerNextDialog([&chart](QWidget* dialog) {
    // The plot list is shared and may already hold plots, so the test looks for one more and takes
    // the last.
    const int before = ThePlotList().NumPlots();
    Press(dialog, CDlgXYSeries::kPlotId);
    ASSERT_EQ(ThePlotList().NumPlots(), before + 1);
    EPlot* plot = ThePlotList().Plots().back();
    chart = plot->GetHwnd();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(plot->GetMainTitle(), "Stage-discharge");
    EXPECT_EQ(plot->GetXAxisTitle(), "Time");
    EXPECT_EQ(plot->GetYAxisTitle(), "Flow (cfs)");
    std::vector<double> y;
    plot->GetProperty(PlotProperty::kYData, y);
    // The series is not marked incremental, so the plot has the y values unchanged instead of
    // running sums.
    EXPECT_EQ(y, (std::vector<double>{0.0, 2.0, 3.0, 1.0}));
    QTest::qWait(50);
    SaveScreenshot(*chart->window(), "xyseries_plot.png");
    Press(dialog, CDlgXYSeries::kCancelId);
  });
  EditXYSeries(series);
  ASSERT_NE(chart, nullptr);
  EXPECT_TRUE(chart->window()->isVisible());
  chart->window()->close();
  QTest::qWait(10);
  // Carries out the pending deletion of the closed window now, so it does not linger into the next
  // test.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// "open_dlg" past the last analysis edits the project's own series and saves it.
TEST_F(DlgXYSeriesTest, OpenDialogEditsTheProjectSeriesAndSaves) {
  // Stops here if no series editor is registered, as the rest depends on its dialog opening.
  ASSERT_TRUE(static_cast<bool>(KorvaneEditors::SeriesEditor()));
  TestSupport::TempDir dir;
  const std::string path = dir.File("series.kvn");
  // A small project with two points, (0, 0) and (10, 4.5), and no analysis. The 4.5 is in row 2,
  // column 2 of the grid, where the handler types the new value.
  TestSupport::WriteWholeFile(
      path,
      "KORVANEPROJECT\nPROJECTXYSERIES\nSERIESNAME \"Inflow\"\n"
      "XSERIES 2\n0.0\n10.0\nYSERIES 2\n0.0\n4.5\nENDXYSERIES\nENDOFFILE\n");
  AnswerNextDialog([](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Inflow"));
    TypeCell(dialog, 2, 2, "6.25");
    Press(dialog, CDlgXYSeries::kOkId);
  });
  // With no analysis in the file, 0 is already past the last one, so the project's own series is
  // opened.
  CKorvaneApp app({"-open_dlg", "0", "0", path});
  EXPECT_TRUE(app.InitInstance());
  EXPECT_EQ(app.ExitInstance(), 1);
  // The line break in front ties the match to the start of a line, so the end of a longer number
  // such as 16.25 would not pass. Values are written with six decimals.
  EXPECT_NE(TestSupport::ReadWholeFile(path).find("\n6.250000"), std::string::npos);
}

// The first read-only option that is set decides what can be edited.
TEST_F(DlgXYSeriesTest, ViewOnlyOptionsLockTheirColumnsAndTheCount) {
  // Holds the setter itself as a member pointer, so one loop can try the different options.
  struct Case {
    void (EXYSeries::*option)(bool);
    bool xEditable, yEditable, countEnabled;
  };
  const Case cases[] = {
      {&EXYSeries::SetViewOnly, false, false, false},
      {&EXYSeries::SetViewXOnly, false, true, false},
      {&EXYSeries::SetViewYOnly, true, false, false},
      {&EXYSeries::SetEnableSizing, true, true, false},  // sizing off: only the count
  };
  for (const Case& c : cases) {
    // A fresh series in each pass keeps the options from adding up. Sizing is switched off to lock
    // the count, while the other three options lock when switched on.
    EXYSeries series = Series({1.0, 2.0}, {3.0, 4.0});
    (series.*c.option)(c.option == &EXYSeries::SetEnableSizing ? false : true);
    AnswerNextDialog([&c](QWidget* dialog) {
      EXPECT_EQ(GridOf(dialog)->IsCellEditable(1, 1), c.xEditable);
      EXPECT_EQ(GridOf(dialog)->IsCellEditable(2, 2), c.yEditable);
      EXPECT_EQ(Control<CEditTavikInt>(dialog, CDlgXYSeries::kPointCountId)->isEnabled(),
                c.countEnabled);
      Press(dialog, CDlgXYSeries::kCancelId);
    });
    EditXYSeries(series);
  }
}

// Without x values the plot runs along the point numbers 0 to n-1; on a logarithmic x
// axis every x value of zero is named once.
TEST_F(DlgXYSeriesTest, PlotWithoutXValuesAndOnALogarithmicAxis) {
  EXYSeries numbered;
  numbered.SetName("Counts");
  numbered.SetEnableX(false);
  numbered.SetYValues({5.0, 7.0, 9.0});
  AnswerNextDialog([](QWidget* dialog) {
    Press(dialog, CDlgXYSeries::kPlotId);
    EPlot* plot = ThePlotList().Plots().back();
    // Without x values the axis takes the heading of the number column as its title.
    EXPECT_EQ(plot->GetXAxisTitle(), "Number");
    std::vector<double> x;
    plot->GetProperty(PlotProperty::kXData, x);
    // Counted from 0, although pressing OK would store 1, 2, 3 as the x values.
    EXPECT_EQ(x, (std::vector<double>{0.0, 1.0, 2.0}));
    Press(dialog, CDlgXYSeries::kCancelId);
  });
  EditXYSeries(numbered);

  // Two of the three x values are zero, and a logarithmic axis has no place for them, so two
  // messages are expected.
  EXYSeries logX = Series({0.0, 10.0, 0.0}, {1.0, 2.0, 3.0});
  logX.SetLogX(true);
  TestSupport::MessageCollector messages;
  AnswerNextDialog([](QWidget* dialog) {
    Press(dialog, CDlgXYSeries::kPlotId);
    Press(dialog, CDlgXYSeries::kCancelId);
  });
  EditXYSeries(logX);
  ASSERT_EQ(messages.Messages().size(), 2u);
  EXPECT_EQ(messages.Messages()[0].text,
            "Data contains an x value of zero.  The data can not be plotted on a log-linear "
            "scale.");
  // Plots stay open after their dialogs close, so they are removed here, and the pending deletions
  // are carried out at once.
  pmDeletePlots("Plots All");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A file may hold more x than y values; the editor shows the points that have both.
TEST_F(DlgXYSeriesTest, UnequalVectorsShowTheCommonPoints) {
  EXYSeries series;
  TestSupport::ScratchFile file("XSERIES 3\n1\n2\n3\nYSERIES 2\n4\n5\nENDXYSERIES\n");
  ASSERT_TRUE(series.ReadFromFile(file.get()));
  // Reading keeps the third x value although it has no y; the cut to common points comes with the
  // editor.
  ASSERT_EQ(series.GetXSize(), 3);
  AnswerNextDialog([](QWidget* dialog) {
    // Two common points and the heading row.
    EXPECT_EQ(GridOf(dialog)->GetRowCount(), 3);
    EXPECT_EQ(Cell(dialog, 2, 2), "5.0");
    Press(dialog, CDlgXYSeries::kOkId);
  });
  EXPECT_TRUE(EditXYSeries(series));
  // OK writes back the points that were shown, so the x value 3, which had no y, is dropped from
  // the series.
  EXPECT_EQ(series.GetXSize(), 2);
  EXPECT_EQ(series.GetYValue(1), 5.0);
}
