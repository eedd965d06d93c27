/*
 * Drives the culvert assessment dialog through its page list, grid and buttons, and compares what
 * it shows and stores with the assessment in the open project. A typical test fills that
 * assessment, opens the modal dialog through Run with a body that acts on it, and then reads the
 * assessment again. Inside the body edits reach the dialog's working copy; the project takes them
 * at OK and keeps its old bytes at Cancel. Helpers find rows by label, because row numbers shift
 * with the answers, and let the event loop settle after a change. Some tests need no dialog, such
 * as those for reading ranges.
 */
#include "calcs/assessment/ui/DlgCulvertAssessment.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDateTimeEdit>
#include <QImage>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include <opencv2/imgcodecs.hpp>

#include "app/KorvaneApp.h"
#include "app/MessageBoxSink.h"
#include "calcs/assessment/AssessmentReferenceCases.h"
#include "calcs/assessment/CulvertPageNotes.h"
#include "calcs/assessment/ui/DlgCulvertReplacementCriteria.h"
#include "calcs/profiles/ProfileDatabase.h"
#include "core/CardReadReport.h"
#include "core/KorvaneProject.h"
#include "core/ZovCalcs.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/GridCell.h"
#include "tavikutil/ImageWnd.h"
#include "tavikutil/LocaleDate.h"
#include "tavikutil/SpreadSheetTavik.h"
#include "tests/calcs/hydrology/ui/TimeDialogTestSupport.h"
#include "tests/calcs/profiles/ui/ProfileGridTestSupport.h"
#include "tests/common/BlockText.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

using culvert_assessment::CDlgCulvertAssessment;
using culvert_assessment::ECulvertAssessmentCalc;
using culvert_assessment::ECulvertAssessmentData;
using KorvaneProject::EKorvaneProject;
using Strings = std::vector<std::string>;
using TimeDialogTest::ChooseInRow;
using TimeDialogTest::PressInRow;

namespace {

using Dlg = CDlgCulvertAssessment;

constexpr int kCulvertInformation = Dlg::kCulvertInformation;

// Finds a control by its number and checks its type. A missing control or one of another type is
// reported with the number, but null is still returned, so a caller that goes on to use it will
// crash after the message.
template <typename Widget>
Widget* Control(const QWidget& dialog, int id) {
  auto* widget = qobject_cast<Widget*>(FindControl(&dialog, id));
  EXPECT_NE(widget, nullptr) << id;
  return widget;
}

QListWidget& Pages(const Dlg& dialog) {
  return *Control<QListWidget>(dialog, Dlg::kPageListId);
}

// Reads the entries as they stand now. The list grows and shrinks with the results, so take it
// again after moving between pages.
Strings PageTexts(const Dlg& dialog) {
  Strings texts;
  for (int i = 0; i < Pages(dialog).count(); ++i) {
    texts.push_back(Pages(dialog).item(i)->text().toStdString());
  }
  return texts;
}

// The position is the entry's row in the list. For the ten fixed pages it equals the page
// constant; matrix entries follow from position 10 and have to be looked up by their text.
void GoTo(Dlg& dialog, int position) {
  Pages(dialog).setCurrentRow(position);
  SettleEventLoop();
}

void Click(const Dlg& dialog, int id) {
  Control<QPushButton>(dialog, id)->click();
  SettleEventLoop();
}

// The row whose label, without its leading blanks, is the text; -1 when none is.
int RowOf(const CSpreadSheetTavik& grid, const std::string& label) {
  // The first match from the top wins, and a row of blanks cannot match. Blanks at the end count,
  // which is why the skew label is passed with one.
  for (int row = 0; row < grid.GetRowCount(); ++row) {
    const std::string text = grid.GetItemText(row, 0);
    const std::size_t first = text.find_first_not_of(' ');
    if (first != std::string::npos && text.substr(first) == label) {
      return row;
    }
  }
  return -1;
}

// Starts at row 1 by default to leave out the heading. A page without a heading row needs firstRow
// 0.
Strings Column(const CSpreadSheetTavik& grid, int column, int firstRow = 1) {
  Strings texts;
  for (int row = firstRow; row < grid.GetRowCount(); ++row) {
    texts.push_back(grid.GetItemText(row, column));
  }
  return texts;
}

// Enters text in the value column. A label that is not on the page is a fatal failure here, but it
// leaves only this helper and the test goes on.
void Type(CSpreadSheetTavik& grid, const std::string& label, const char* text) {
  const int row = RowOf(grid, label);
  ASSERT_GE(row, 0) << label;
  TypeInGridCell(grid, row, 1, text);
}

// The code is one of the record's own values, such as kBox or kYes. The choice can add or remove
// rows, so row numbers taken before it may be out of date.
void Choose(CSpreadSheetTavik& grid, const std::string& label, int code) {
  ChooseInRow(grid, RowOf(grid, label), code);
}

bool Enabled(const CSpreadSheetTavik& grid, int row, int column) {
  return (grid.GetItemState(row, column) & GridState::kDisabled) == 0;
}

// A click on the grid's button cell, as the grid reports it.
void PressCell(CSpreadSheetTavik& grid, int row, int column) {
  // The signal is sent directly and no mouse is involved, so it reaches the dialog even for a
  // disabled cell. The photograph test uses this to press View where a user could not.
  emit grid.cellButtonPressed(row, column);
  SettleEventLoop();
}

// Gives each test one new assessment and a selected profile with two replacement entries.
class DlgCulvertAssessmentTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The database has to be set up before a profile can be added to it.
    ProfileDatabase::InitProfileDatabase();
    Profiles::EProfile profile;
    profile.m_name = "Two entries";
    // The limits of 36 and 30 are what the walk shows as "Pipe Rise <= 36 inches." and "Pipe Rise
    // <= 30 inches.", so a test can see which entry is in use.
    profile.m_replacementProfiles = {
        ProfileGridTest::ReplacementEntry(Profiles::kStandardReplacementName, 36, 4.0, 48, 20.0),
        ProfileGridTest::ReplacementEntry("Small pipes to 30 in", 30, 4.5, 60, 25.5)};
    profile.m_defaultReplacementProfile = 0;
    ProfileDatabase::AddProfile(profile);
    // AddProfile puts the new profile at the end, so its index is the count less one.
    ProfileDatabase::SelectProfile(ProfileDatabase::GetProfileCount() - 1);
    m_index = EKorvaneProject::AddCalc(ZovCalcs::CULVERTASSESSMENT);
  }

  // Looks the assessment up again on each call. After a reset and reopening the index must be set
  // to 0 first, and a reference taken earlier must not be used.
  ECulvertAssessmentCalc& Calc() const {
    return *EKorvaneProject::GetCalc<ECulvertAssessmentCalc>(m_index, ZovCalcs::CULVERTASSESSMENT);
  }

  // Opens the dialog on the assessment, runs the body on it and closes it with OK or
  // Cancel; the entry's result.
  bool Run(const std::function<void(Dlg& dialog)>& body, bool ok = true) {
    // The answer is arranged before the dialog opens, because the edit call below does not return
    // until the dialog is closed.
    AnswerNextDialog([&](QWidget* widget) {
      auto* dialog = qobject_cast<Dlg*>(widget);
      // A failed assertion leaves this lambda, not the test, and the body is then not run.
      ASSERT_NE(dialog, nullptr);
      SettleEventLoop();
      body(*dialog);
      // A body may have closed the dialog itself, as the Escape test does; no button is pressed
      // then.
      if (dialog->isVisible()) {
        PressButton(*dialog, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
      }
    });
    return EditCulvertAssessmentCalc(m_index);
  }

  // The whole assessment as it would be written, so comparing two blocks compares everything that
  // is saved.
  std::string Block() const { return BlockText::Written(Calc()); }

  int m_index = -1;
};

TEST_F(DlgCulvertAssessmentTest, OpensOnInvestigatorsWithTenEntries) {
  Calc().SetName("Culvert at Alder Creek");
  EXPECT_TRUE(Run([](Dlg& dialog) {
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Culvert at Alder Creek");
    EXPECT_EQ(PageTexts(dialog),
              (Strings{"Investigators", "Site Information", "Culvert Information",
                       "Culvert Condition", "Culvert Performance", "Photos", "Notes",
                       "Further Information", "Results", "Detailed Results / Matrices"}));
    EXPECT_EQ(Pages(dialog).currentRow(), 0);
    // The dialog opens with the focus in the first value cell, ready for typing.
    EXPECT_EQ(dialog.Grid()->GetFocusRow(), 1);
    EXPECT_EQ(dialog.Grid()->GetFocusColumn(), 1);
    EXPECT_EQ(Column(*dialog.Grid(), 0),
              (Strings{"Analysis by:", "Field Assessment by:", "Date & Time:", "Project:"}));
    auto* view = Control<QPushButton>(dialog, Dlg::kViewId);
    EXPECT_EQ(view->text().toStdString(), "View...");
    EXPECT_TRUE(view->isEnabled());
    EXPECT_FALSE(Control<QPushButton>(dialog, Dlg::kDeleteId)->isEnabled());

    // Previous on the first page and Next on the last leave the page as it is; they do not wrap
    // round.
    Click(dialog, Dlg::kPreviousId);
    EXPECT_EQ(dialog.CurrentPage(), 0);
    Click(dialog, Dlg::kNextId);
    EXPECT_EQ(dialog.CurrentPage(), 1);
    EXPECT_EQ(RowOf(*dialog.Grid(), "GPS Road CL Waypoint No."), 6);
    GoTo(dialog, 9);
    // The last position is read after the detailed results were opened, because that page can add
    // matrix entries to the list.
    const int last = Pages(dialog).count() - 1;
    GoTo(dialog, last);
    Click(dialog, Dlg::kNextId);
    EXPECT_EQ(dialog.CurrentPage(), last);
  }));
}

// The row count follows the answers: 19 for a circular barrel, 20 for a box, where Span and Rise
// replace Diameter, and 23 once water and utilities are both answered Yes.
TEST_F(DlgCulvertAssessmentTest, CulvertInformationRowsFollowShapeWaterAndUtilities) {
  Run([](Dlg& dialog) {
    GoTo(dialog, kCulvertInformation);
    CSpreadSheetTavik& grid = *dialog.Grid();
    EXPECT_EQ(grid.GetRowCount(), 19);
    EXPECT_GE(RowOf(grid, "Diameter:"), 0);
    Choose(grid, "Barrel Shape:", culvert_assessment::kBox);
    EXPECT_EQ(grid.GetRowCount(), 20);
    Type(grid, "Span:", "60");
    Type(grid, "Rise:", "48");
    // Diameter shows the rise, 48, and the span of 60 is kept out of sight. Going back to Box must
    // bring both back, so switching the shape loses no entry.
    Choose(grid, "Barrel Shape:", culvert_assessment::kCircular);
    EXPECT_EQ(grid.GetRowCount(), 19);
    EXPECT_EQ(grid.GetItemText(RowOf(grid, "Diameter:"), 1), "48.00");
    Choose(grid, "Barrel Shape:", culvert_assessment::kBox);
    EXPECT_EQ(grid.GetItemText(RowOf(grid, "Span:"), 1), "60.00");
    EXPECT_EQ(grid.GetItemText(RowOf(grid, "Rise:"), 1), "48.00");
    Choose(grid, "Flowing or standing water?", culvert_assessment::kYes);
    Choose(grid, "Utilities Present?", culvert_assessment::kYes);
    EXPECT_EQ(grid.GetRowCount(), 23);
    EXPECT_GE(RowOf(grid, "Please List Utilities:"), 0);
    EXPECT_EQ(grid.GetItemText(RowOf(grid, "Est. Flow Velocity:"), 2), "ft/s");
    SaveScreenshot(dialog, "CulvertAssessmentInformationUS.png");
  });
}

// The record is built by typing alone and compared with the reference in its written form, so a
// field that goes to the wrong place shows up without being named here.
TEST_F(DlgCulvertAssessmentTest, EnteringCase1RecordStoresExactlyIt) {
  using namespace culvert_assessment;
  EXPECT_TRUE(Run([](Dlg& dialog) {
    GoTo(dialog, kCulvertInformation);
    CSpreadSheetTavik& grid = *dialog.Grid();
    Type(grid, "No. of Barrels:", "1");
    Type(grid, "Barrel Length (approx):", "120");
    Choose(grid, "Barrel Slope:", kMild);
    Type(grid, "Skew (0 degrees = perpendicular to road): ", "15");
    Type(grid, "Approx Cover Upstream:", "30");
    Type(grid, "Approx Cover Downstream:", "30");
    // The shape comes before the sizes: a new assessment is circular and has no Span row to type
    // into.
    Choose(grid, "Barrel Shape:", kBox);
    Type(grid, "Span:", "72");
    Type(grid, "Rise:", "108");
    Choose(grid, "Pipe Material:", kConcrete);
    Choose(grid, "Upstream Appurtenance:", kHeadwallAndWingwalls);
    Choose(grid, "Downstream Appurtenance:", kHeadwallAndWingwalls);
    Choose(grid, "Flowing or standing water?", kYes);
    Choose(grid, "Possible AOP/fish passage?", kYes);
    Choose(grid, "Utilities Present?", kNo);
    Choose(grid, "Possible historic features?", kYes);
    Choose(grid, "Open Bottom?", kNo);
  }));
  ECulvertAssessmentData expected;
  FillReferenceCase1(expected);
  EXPECT_EQ(BlockText::Written(Calc().m_data.m_culvertInfo),
            BlockText::Written(expected.m_culvertInfo));
}

TEST_F(DlgCulvertAssessmentTest, SIEntriesAreStoredInUSUnitsUnrounded) {
  // The units are set before the dialog opens, since its pages are built with them.
  EKorvaneProject::SetUnits(true);
  EXPECT_TRUE(Run([](Dlg& dialog) {
    GoTo(dialog, kCulvertInformation);
    CSpreadSheetTavik& grid = *dialog.Grid();
    Type(grid, "Barrel Length (approx):", "2");
    Choose(grid, "Barrel Shape:", culvert_assessment::kBox);
    Type(grid, "Span:", "30");
    const culvert_assessment::ECulvertInfo& info = dialog.WorkingCopy().m_data.m_culvertInfo;
    // 2 m divided by 0.3048 is 6.56168 ft, and 30 cm divided by 2.54 is 11.8110 in. Had the entry
    // been rounded to the two decimals shown, it would miss the tolerance of 0.0001.
    EXPECT_NEAR(info.m_barrelLength, 6.56168, 1e-4);
    EXPECT_NEAR(info.m_span, 11.8110, 1e-4);
    EXPECT_EQ(grid.GetItemText(RowOf(grid, "Barrel Length (approx):"), 1), "2.00");
    EXPECT_EQ(grid.GetItemText(RowOf(grid, "Span:"), 1), "30.00");
    EXPECT_EQ(grid.GetItemText(RowOf(grid, "Span:"), 2), "cm");
  }));
  // Replaces the record typed above, so the second half tests values that were stored in US units
  // from the start.
  culvert_assessment::FillReferenceCase1(Calc().m_data);
  Run([](Dlg& dialog) {
    GoTo(dialog, kCulvertInformation);
    CSpreadSheetTavik& grid = *dialog.Grid();
    // 120 ft times 0.3048 is 36.576 m, shown with its third decimal, and 108 in times 2.54 is
    // 274.32 cm.
    EXPECT_EQ(grid.GetItemText(RowOf(grid, "Barrel Length (approx):"), 1), "36.576");
    EXPECT_EQ(grid.GetItemText(RowOf(grid, "Rise:"), 1), "274.32");
    Choose(grid, "Flowing or standing water?", culvert_assessment::kYes);
    SaveScreenshot(dialog, "CulvertAssessmentInformationSI.png");
  });
}

// One entry typed into one row, with what must be stored, said and shown afterwards. For a refused
// entry the stored value is the one of reference case 1.
struct StoreCase {
  const char* name;
  int page;
  const char* label;
  const char* typed;
  // Returns a double for numbers of either kind and for a text's length, so one table serves them
  // all.
  std::function<double(const ECulvertAssessmentData&)> field;
  double stored;
  const char* message;  // empty: none
  const char* shown;    // the value cell after the rebuild; null: not checked
};

class StoreRuleTest : public DlgCulvertAssessmentTest,
                      public ::testing::WithParamInterface<StoreCase> {};

// A refused entry brings one message, and the old value comes back in the cell. A skew of 95 is
// outside -90 to 90, so 15 stays; -15 is stored without a word.
TEST_P(StoreRuleTest, StoresOrRefusesAsTheRowAllows) {
  const StoreCase& c = GetParam();
  culvert_assessment::FillReferenceCase1(Calc().m_data);
  // Collects from before the dialog opens until after it closes, so a second message at OK would
  // be counted as well.
  TestSupport::MessageCollector messages;
  Run([&](Dlg& dialog) {
    GoTo(dialog, c.page);
    CSpreadSheetTavik& grid = *dialog.Grid();
    Type(grid, c.label, c.typed);
    EXPECT_DOUBLE_EQ(c.field(dialog.WorkingCopy().m_data), c.stored);
    if (c.shown != nullptr) {
      EXPECT_EQ(grid.GetItemText(RowOf(grid, c.label), 1), c.shown);
    }
  });
  ASSERT_EQ(messages.Messages().size(), c.message[0] == '\0' ? 0u : 1u);
  if (c.message[0] != '\0') {
    EXPECT_EQ(messages.Messages()[0].text, c.message);
  }
  // Looks again after OK, now in the project's record, so a refused number cannot slip through on
  // closing.
  EXPECT_DOUBLE_EQ(c.field(Calc().m_data), c.stored);
}

double Skew(const ECulvertAssessmentData& d) {
  return d.m_culvertInfo.m_skew;
}
double Length(const ECulvertAssessmentData& d) {
  return d.m_culvertInfo.m_barrelLength;
}
// The number of barrels is compared as a double, which is exact for values this small.
double Barrels(const ECulvertAssessmentData& d) {
  return d.m_culvertInfo.m_noOfBarrels;
}
double Rise(const ECulvertAssessmentData& d) {
  return d.m_culvertInfo.m_rise;
}
double Span(const ECulvertAssessmentData& d) {
  return d.m_culvertInfo.m_span;
}
double Cover(const ECulvertAssessmentData& d) {
  return d.m_culvertInfo.m_upstreamCover;
}
double Waypoint(const ECulvertAssessmentData& d) {
  return d.m_siteInfo.m_gpsWaypointNo;
}
// The length stands in for the text: 0 means that the project name was emptied, which is allowed
// for a text but refused for a number.
double ProjectLength(const ECulvertAssessmentData& d) {
  return static_cast<double>(d.m_assessor.m_project.size());
}

INSTANTIATE_TEST_SUITE_P(
    CulvertRecord, StoreRuleTest,
    ::testing::Values(
        StoreCase{"SkewZero", kCulvertInformation,
                  "Skew (0 degrees = perpendicular to road): ", "0", Skew, 0.0, "", "0.00"},
        StoreCase{"SkewNegative", kCulvertInformation,
                  "Skew (0 degrees = perpendicular to road): ", "-15", Skew, -15.0, "", "-15.00"},
        StoreCase{"SkewTooLarge", kCulvertInformation, "Skew (0 degrees = perpendicular to road): ",
                  "95", Skew, 15.0, "Skew must be from -90 to 90 deg.", "15.00"},
        StoreCase{"LengthZero", kCulvertInformation, "Barrel Length (approx):", "0", Length, 120.0,
                  "Barrel length must be more than 0 and at most 100000 ft.", "120.00"},
        StoreCase{"LengthBillion", kCulvertInformation, "Barrel Length (approx):", "1e9", Length,
                  120.0, "Barrel length must be more than 0 and at most 100000 ft.", "120.00"},
        StoreCase{"LengthLongest", kCulvertInformation, "Barrel Length (approx):", "100000", Length,
                  100000.0, "", nullptr},
        StoreCase{
            "LengthEmptied", kCulvertInformation, "Barrel Length (approx):", "", Length, 120.0,
            "Barrel Length (approx) takes a number: an empty entry was not taken, and the value "
            "stays as it was.",
            "120.00"},
        StoreCase{"BarrelsZero", kCulvertInformation, "No. of Barrels:", "0", Barrels, 1.0,
                  "No. of barrels must be from 1 to 100.", "1"},
        StoreCase{"BarrelsThousand", kCulvertInformation, "No. of Barrels:", "1000", Barrels, 1.0,
                  "No. of barrels must be from 1 to 100.", "1"},
        StoreCase{"BarrelsTwelve", kCulvertInformation, "No. of Barrels:", "12", Barrels, 12.0, "",
                  "12"},
        StoreCase{"RiseTenMillion", kCulvertInformation, "Rise:", "10000000", Rise, 108.0,
                  "Rise must be more than 0 and at most 1200 in.", "108.00"},
        StoreCase{"SpanNegative", kCulvertInformation, "Span:", "-6", Span, 72.0,
                  "Span must be more than 0 and at most 1200 in.", "72.00"},
        StoreCase{"CoverZero", kCulvertInformation, "Approx Cover Upstream:", "0", Cover, 0.0, "",
                  "0.00"},
        StoreCase{"CoverDeepFill", kCulvertInformation, "Approx Cover Upstream:", "2000", Cover,
                  30.0, "Upstream cover must be from 0 to 1000 ft.", "30.00"},
        StoreCase{"WaypointNegative", Dlg::kSiteInformation, "GPS Road CL Waypoint No.", "-3",
                  Waypoint, 232.0, "GPS road CL waypoint number must be from 0 to 999999999.",
                  "232"},
        StoreCase{"WaypointElevenDigits", Dlg::kSiteInformation, "GPS Road CL Waypoint No.",
                  "99999999999", Waypoint, 232.0,
                  "GPS road CL waypoint number must be from 0 to 999999999.", "232"},
        StoreCase{"ProjectEmptied", Dlg::kInvestigators, "Project:", "", ProjectLength, 0.0, "",
                  ""}),
    [](const ::testing::TestParamInfo<StoreCase>& info) { return info.param.name; });

// The date's own editor sets the date and time, whichever way the edit ends, and the saved
// DATETIME follows: 19 Jul 2024 14:30 is day 45492 and 14.5 h of 24.
struct DateCase {
  // Return and Tab end an edit in different ways, and both must store the date.
  const char* name;
  bool tabOut;  // the edit ends by Tab instead of Return
};

class DateTimeTest : public DlgCulvertAssessmentTest,
                     public ::testing::WithParamInterface<DateCase> {};

TEST_P(DateTimeTest, TheDateIsSetAndSaved) {
  culvert_assessment::FillReferenceCase1(Calc().m_data);
  const double before = Calc().m_data.m_assessor.m_dateTime.value;
  const QDateTime chosen(QDate(2024, 7, 19), QTime(14, 30));
  const double chosenDay = 45492.0 + 14.5 / 24.0;
  // Makes sure that the record's own date is far from the chosen one, since otherwise the test
  // would pass without an edit.
  ASSERT_GT(std::fabs(before - chosenDay), 1.0);
  EXPECT_TRUE(Run([&](Dlg& dialog) {
    CSpreadSheetTavik& grid = *dialog.Grid();
    const int row = RowOf(grid, "Date & Time:");
    ASSERT_GE(row, 0);
    grid.setCurrentCell(row, 1);
    grid.editItem(grid.item(row, 1));
    // The editor exists only while the cell is being edited, so it is fetched after editItem.
    auto* editor = qobject_cast<QDateTimeEdit*>(grid.indexWidget(grid.model()->index(row, 1)));
    ASSERT_NE(editor, nullptr);
    // The editor starts one day early so that the key press below makes the last change.
    editor->setDateTime(chosen.addDays(-1));
    // The day goes up by one, as the Up arrow on the day does.
    editor->setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClick(editor, Qt::Key_Up);
    ASSERT_EQ(editor->dateTime(), chosen);
    QTest::keyClick(editor, GetParam().tabOut ? Qt::Key_Tab : Qt::Key_Return);
    SettleEventLoop();
    EXPECT_NEAR(dialog.WorkingCopy().m_data.m_assessor.m_dateTime.value, chosenDay, 1e-6);
    // The cell shows the date in the user's locale without seconds, so the expected text is built
    // with the same function and not written out.
    EXPECT_EQ(
        grid.GetItemText(row, 1),
        FormatLocaleDate(OleFromDateTime(chosen), kLocaleDate | kLocaleTime | kLocaleNoSeconds));
  }));
  EXPECT_NEAR(Calc().m_data.m_assessor.m_dateTime.value, chosenDay, 1e-6);
  const std::string block = Block();
  const std::size_t card = block.find("DATETIME");
  ASSERT_NE(card, std::string::npos);
  // Takes the rest of the line after the 8 letters of DATETIME. The tolerance of 0.000001 day is
  // less than a tenth of a second.
  EXPECT_NEAR(std::stod(block.substr(card + 8, block.find('\n', card) - card - 8)), chosenDay,
              1e-6);
}

INSTANTIATE_TEST_SUITE_P(CulvertAssessor, DateTimeTest,
                         ::testing::Values(DateCase{"Return", false}, DateCase{"Tab", true}),
                         [](const ::testing::TestParamInfo<DateCase>& info) {
                           return info.param.name;
                         });

// A record read with numbers no culvert can have is not walked: the refusal names the
// field, and no result is shown as complete.
struct ReadRangeCase {
  const char* name;
  // Puts one field outside its range. The rest stays as in reference case 1, so one problem is
  // expected.
  std::function<void(ECulvertAssessmentData&)> damage;
  const char* card;
  const char* message;
};

class ReadRangeTest : public DlgCulvertAssessmentTest,
                      public ::testing::WithParamInterface<ReadRangeCase> {};

// A number out of range is kept on reading: the report names its card, the data counts as
// unchanged, and the block written back is the same. The walk is what refuses it, with the same
// message as the dialog gives for a typed entry.
TEST_P(ReadRangeTest, IsNotedWhenReadAndRefusedByTheWalk) {
  const ReadRangeCase& c = GetParam();
  ECulvertAssessmentCalc written;
  culvert_assessment::FillReferenceCase1(written.m_data);
  c.damage(written.m_data);
  KeywordCards::CardReadReport report;
  ECulvertAssessmentCalc read;
  {
    // Problems are collected for this read alone, as the scope ends with the block.
    const KeywordCards::CardReadReport::Scope scope(report);
    ASSERT_TRUE(BlockText::Read(BlockText::Written(written), read));
  }
  ASSERT_EQ(report.Problems().size(), 1u);
  EXPECT_NE(report.Problems()[0].find(std::string("The card ") + c.card), std::string::npos)
      << report.Problems()[0];
  EXPECT_FALSE(report.ChangedData());
  EXPECT_EQ(BlockText::Written(read), BlockText::Written(written));
  TestSupport::MessageCollector messages;
  EXPECT_FALSE(read.Compute());
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text, c.message);
  // A refused walk must not leave the results marked as complete.
  EXPECT_FALSE(read.m_data.m_results.areComplete());
}

INSTANTIATE_TEST_SUITE_P(
    CulvertRecord, ReadRangeTest,
    ::testing::Values(
        ReadRangeCase{"ThousandBarrels",
                      [](ECulvertAssessmentData& d) { d.m_culvertInfo.m_noOfBarrels = 1000; },
                      "NOOFBARRELS", "No. of barrels must be from 1 to 100."},
        ReadRangeCase{"BillionFootBarrel",
                      [](ECulvertAssessmentData& d) { d.m_culvertInfo.m_barrelLength = 1e9; },
                      "BARRELLENGTH", "Barrel length must be more than 0 and at most 100000 ft."},
        ReadRangeCase{"TenMillionInchRise",
                      [](ECulvertAssessmentData& d) { d.m_culvertInfo.m_rise = 1e7; }, "RISE",
                      "Rise must be more than 0 and at most 1200 in."},
        ReadRangeCase{"NegativeWaypoint",
                      [](ECulvertAssessmentData& d) { d.m_siteInfo.m_gpsWaypointNo = -3; },
                      "GPSROADCLWAYPOINTNO",
                      "GPS road CL waypoint number must be from 0 to 999999999."}),
    [](const ::testing::TestParamInfo<ReadRangeCase>& info) { return info.param.name; });

TEST_F(DlgCulvertAssessmentTest, NewAssessmentConditionAndPerformance) {
  Run([](Dlg& dialog) {
    GoTo(dialog, Dlg::kCulvertCondition);
    CSpreadSheetTavik& grid = *dialog.Grid();
    EXPECT_EQ(grid.GetRowCount(), 17);
    int choices = 0;
    // The lists are counted by the type of the cell, because the page also has rows without a
    // choice, such as the overall rating.
    for (int row = 1; row < grid.GetRowCount(); ++row) {
      if (dynamic_cast<const CGridCellCombo*>(grid.GetCell(row, 1)) != nullptr) {
        ++choices;
        EXPECT_EQ(grid.GetItemText(row, 1), "Not Applicable") << row;
      }
    }
    EXPECT_EQ(choices, 13);
    EXPECT_EQ(grid.GetItemText(16, 0), "  Overall Rating");
    // With the ratings all Not Applicable there is nothing to judge by, so the overall rating
    // reads Unknown and not Good.
    EXPECT_EQ(grid.GetItemText(16, 1), "Unknown");
    EXPECT_FALSE(grid.IsCellEditable(16, 1));
    Choose(grid, "Joints & Seams", culvert_assessment::kPoor);
    Choose(grid, "Apron", culvert_assessment::kFair);
    // The worse of Poor and Fair decides the overall rating. The row follows a choice at once but
    // cannot be edited itself.
    EXPECT_EQ(grid.GetItemText(16, 1), "Poor");
    SaveScreenshot(dialog, "CulvertAssessmentCondition.png");

    GoTo(dialog, Dlg::kCulvertPerformance);
    // This page has no heading row, so its first title stands in row 0 and the loop below starts
    // there. The grid is the same object as on the page before, with new rows.
    EXPECT_EQ(grid.GetFixedRowCount(), 0);
    EXPECT_EQ(grid.GetItemText(0, 0), "Performance Problems Requiring Level 1 Action");
    int boxes = 0;
    for (int row = 0; row < grid.GetRowCount(); ++row) {
      if (const auto* box = dynamic_cast<const CGridCellCheckbox*>(grid.GetCell(row, 1))) {
        ++boxes;
        EXPECT_FALSE(box->IsChecked()) << row;
      }
    }
    EXPECT_EQ(boxes, 19);
    // A reference into the working copy, so the checks below see each press without fetching it
    // again.
    const culvert_assessment::ECulvertPerformance& flags =
        dialog.WorkingCopy().m_data.m_performance;
    const int corrosion = RowOf(grid, "Aggressive Corrosion");
    ASSERT_EQ(corrosion, 19);
    PressInRow(grid, corrosion);
    SettleEventLoop();
    EXPECT_TRUE(flags.m_lv2AggressiveCorrosion);
    EXPECT_TRUE(dynamic_cast<const CGridCellCheckbox*>(grid.GetCell(corrosion, 1))->IsChecked());
    // A second press takes the flag back.
    PressInRow(grid, corrosion);
    SettleEventLoop();
    EXPECT_FALSE(flags.m_lv2AggressiveCorrosion);
    // Level 2 rows in the page's order: degradation before headcut.
    PressInRow(grid, RowOf(grid, "Channel Degradation"));
    SettleEventLoop();
    EXPECT_TRUE(flags.m_lv2ChannelDegradation);
    EXPECT_FALSE(flags.m_lv2Headcut);
  });
  EXPECT_EQ(Calc().m_data.m_condition.m_jointSeam, culvert_assessment::kPoor);
  EXPECT_TRUE(Calc().m_data.m_performance.m_lv2ChannelDegradation);
}

TEST_F(DlgCulvertAssessmentTest, FurtherInformationAsksUntilComplete) {
  culvert_assessment::FillReferenceCase3(Calc().m_data);
  // Clears the follow-up answers of the reference case, so the walk stops at its first open
  // question.
  Calc().m_data.m_furtherInfo = culvert_assessment::ECulvertFurtherInfo();
  EXPECT_TRUE(Run([](Dlg& dialog) {
    GoTo(dialog, Dlg::kFurtherInformation);
    CSpreadSheetTavik& grid = *dialog.Grid();
    // The page lists the questions the walk has met and then says whether it could finish. Yes to
    // the one question completes it in place.
    EXPECT_EQ(Column(grid, 0), (Strings{"Will simple maintenance allow access?",
                                        "Results Incomplete. Answer Question Above."}));
    EXPECT_EQ(grid.GetItemText(1, 1), "Unknown");
    SaveScreenshot(dialog, "CulvertAssessmentFurtherInformation.png");
    ChooseInRow(grid, 1, culvert_assessment::kYes);
    EXPECT_EQ(Column(grid, 0),
              (Strings{"Will simple maintenance allow access?", "Results Complete."}));

    Click(dialog, Dlg::kNextId);
    EXPECT_EQ(Column(grid, 0),
              (Strings{"Request Maintenance Then Re-assess", "Results Complete."}));
    Click(dialog, Dlg::kNextId);
    const auto& steps = dialog.WorkingCopy().m_data.m_results.m_steps;
    // Row 0 is the heading and the last row the summary, so the page has two rows more than the
    // walk has steps, and step k stands in row k + 1.
    ASSERT_EQ(grid.GetRowCount(), static_cast<int>(steps.size()) + 2);
    for (std::size_t k = 0; k < steps.size(); ++k) {
      const int row = static_cast<int>(k) + 1;
      // A question shows its answer in the second column; any other kind of step leaves that cell
      // empty.
      EXPECT_EQ(grid.GetItemText(row, 0), steps[k].m_text);
      EXPECT_EQ(grid.GetItemText(row, 1),
                steps[k].m_type == culvert_assessment::kQuestion ? steps[k].m_answer : "");
    }
    EXPECT_EQ(grid.GetItemText(1, 1), "Yes");
    EXPECT_EQ(grid.GetItemText(RowOf(grid, "Will simple maintenance allow access?"), 1), "Yes");
    EXPECT_EQ(grid.GetItemText(RowOf(grid, "Request Maintenance Then Re-assess"), 1), "");
    EXPECT_EQ(grid.GetItemText(grid.GetRowCount() - 1, 0), "Results Complete.");
  }));
  EXPECT_EQ(Calc().m_data.m_furtherInfo.m_simpleMaintenanceAllowAccess, culvert_assessment::kYes);
  EXPECT_TRUE(Calc().m_data.m_results.areComplete());
}

TEST_F(DlgCulvertAssessmentTest, ResultNotesOpenInTheNotesBox) {
  culvert_assessment::FillReferenceCase1(Calc().m_data);
  Run([](Dlg& dialog) {
    GoTo(dialog, Dlg::kResults);
    CSpreadSheetTavik& grid = *dialog.Grid();
    const int manEntry = RowOf(grid, "Localized Man-Entry Repair (see man-entry selection matrix)");
    ASSERT_GE(manEntry, 1);
    // A step with notes has a button in its second column, where a question has its answer.
    ASSERT_NE(dynamic_cast<const CGridCellButton*>(grid.GetCell(manEntry, 1)), nullptr);
    std::string shown;
    std::string title;
    // Arranged before the press, because the message box is modal and would hold the test up.
    AnswerNextDialog([&](QWidget* box) {
      auto* message = qobject_cast<QMessageBox*>(box);
      ASSERT_NE(message, nullptr);
      EXPECT_EQ(message->parent(), &dialog);
      EXPECT_EQ(message->icon(), QMessageBox::Information);
      shown = message->text().toStdString();
      title = message->windowTitle().toStdString();
      message->button(QMessageBox::Ok)->click();
    });
    PressCell(grid, manEntry, 1);
    // Titled by the step, the notes without their keys, as the report prints them.
    EXPECT_EQ(title, "Notes: Localized Man-Entry Repair (see man-entry selection matrix)");
    // Each note ends with a newline, so five newlines are five notes.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 5);
    EXPECT_EQ(shown.find("\n\n"), std::string::npos);
    EXPECT_FALSE(std::regex_search(shown, std::regex("Page[0-9]+Note[0-9]+"))) << shown;
    const auto& steps = dialog.WorkingCopy().m_data.m_results.m_steps;
    for (const auto& step : steps) {
      if (step.m_text == "Localized Man-Entry Repair (see man-entry selection matrix)") {
        // Builds the expected text from the step itself: each stored note without its key, joined
        // as the dialog does it. The checks above cover what this could not show, namely that no
        // key is left.
        std::vector<std::string> notes;
        for (const std::string& note : step.m_notes) {
          notes.push_back(culvert_assessment::PageNoteText(note));
        }
        EXPECT_EQ(shown, culvert_assessment::JoinNoteLines(notes));
      }
    }
    // The loop stops before the last row, which is the summary and belongs to no step.
    for (int row = 1; row + 1 < grid.GetRowCount(); ++row) {
      const bool button = dynamic_cast<const CGridCellButton*>(grid.GetCell(row, 1)) != nullptr;
      bool hasNotes = false;
      for (const auto& step : steps) {
        // Rows and steps are matched by text, and one step with notes is enough when several have
        // the same text.
        hasNotes = hasNotes || (step.m_text == grid.GetItemText(row, 0) && !step.m_notes.empty());
      }
      EXPECT_EQ(button, hasNotes) << grid.GetItemText(row, 0);
    }
    SaveScreenshot(dialog, "CulvertAssessmentResults.png");
  });
}

// A note without a newline gets one and a note that has one gets no second, so the two forms can
// be mixed. An empty note still takes a line, and no notes give an empty text.
TEST(CulvertAssessmentNotes, JoinNoteLinesPutsEachNoteOnALine) {
  using culvert_assessment::JoinNoteLines;
  EXPECT_EQ(JoinNoteLines({}), "");
  EXPECT_EQ(JoinNoteLines({"Note 1", "Note 2"}), "Note 1\nNote 2\n");
  EXPECT_EQ(JoinNoteLines({"Note 1\n", "Note 2\n", "Note 3"}), "Note 1\nNote 2\nNote 3\n");
  EXPECT_EQ(JoinNoteLines({"", "Note 2"}), "\nNote 2\n");
}

TEST_F(DlgCulvertAssessmentTest, UnrecognisedAnswerQuotesTheQuestionAsShown) {
  culvert_assessment::FillReferenceCase1(Calc().m_data);
  // 3 is not among the answers the walk knows, as a damaged file could hold it.
  Calc().m_data.m_furtherInfo.m_imminentCollapse = 3;
  Run([](Dlg& dialog) {
    GoTo(dialog, Dlg::kResults);
    CSpreadSheetTavik& grid = *dialog.Grid();
    // The walk stops at the bad answer, and the last row says so instead of reporting completion.
    EXPECT_EQ(grid.GetItemText(grid.GetRowCount() - 1, 0),
              "The answer to \"Is the culvert in imminent danger of collapse?\" is not "
              "recognized. See Further Info.");
    GoTo(dialog, Dlg::kFurtherInformation);
    // The question must remain on its page, as this is where the user can answer it anew.
    EXPECT_GE(RowOf(grid, "Is the culvert in imminent danger of collapse?"), 1);
  });
}

TEST_F(DlgCulvertAssessmentTest, ReplacementProfileChoiceReachesTheWalkAndTheFile) {
  culvert_assessment::FillReferenceCase1(Calc().m_data);
  // With this flag the walk of case 1 reaches the step that compares the rise with the replacement
  // entry's limit.
  Calc().m_data.m_performance.m_lv2EmbankmentPiping = true;
  EXPECT_TRUE(Run([](Dlg& dialog) {
    auto* list = Control<QComboBox>(dialog, Dlg::kReplacementListId);
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(list->currentIndex(), 0);
    GoTo(dialog, Dlg::kDetailedResults);
    EXPECT_GE(RowOf(*dialog.Grid(), "Pipe Rise <= 36 inches."), 1);
    // A new choice walks the flowchart again while the page is open, so the step's text changes
    // from 36 to 30.
    list->setCurrentIndex(1);
    SettleEventLoop();
    EXPECT_EQ(dialog.WorkingCopy().m_data.m_replacementProfileIndex, 1);
    EXPECT_GE(RowOf(*dialog.Grid(), "Pipe Rise <= 30 inches."), 1);

    // -2 means that the dialog never came, -1 that it showed another entry, and 1 that it showed
    // the chosen one.
    int viewed = -2;
    AnswerNextDialog([&](QWidget* widget) {
      auto* criteria =
          qobject_cast<culvert_assessment::replacement_criteria::CDlgCulvertReplacementCriteria*>(
              widget);
      ASSERT_NE(criteria, nullptr);
      viewed = criteria->Grid()->GetItemText(1, 1) == "Small pipes to 30 in" ? 1 : -1;
      PressButton(*widget, QDialogButtonBox::Cancel);
    });
    Click(dialog, Dlg::kViewId);
    EXPECT_EQ(viewed, 1);
    // Cancelling the view leaves the choice as it was.
    EXPECT_EQ(list->currentIndex(), 1);
  }));
  EXPECT_EQ(Calc().m_data.m_replacementProfileIndex, 1);
  TestSupport::TempDir folder;
  const std::string path = folder.File("profile.kvn");
  ASSERT_TRUE(EKorvaneProject::SaveFile(path));
  EXPECT_NE(TestSupport::ReadWholeFile(path).find("REPLACEMENTPROFILEINDEX 1"), std::string::npos);
}

TEST_F(DlgCulvertAssessmentTest, MatrixEntriesFollowTheFlagsInTheirOrder) {
  culvert_assessment::FillReferenceCase1(Calc().m_data);
  // One problem of each level, so that both performance matrices are called for; the assertion
  // below makes sure of it.
  Calc().m_data.m_performance.m_lv1OutletScour = true;
  Calc().m_data.m_performance.m_lv2EmbankmentPiping = true;
  Run([](Dlg& dialog) {
    GoTo(dialog, Dlg::kDetailedResults);
    const culvert_assessment::ECulvertAssessmentResults& results =
        dialog.WorkingCopy().m_data.m_results;
    Strings expected;
    // The order in which entries must follow the fixed pages. Entries whose flag is off are left
    // out and the others close up, so a matrix has no fixed position.
    const std::pair<const char*, bool> order[] = {
        {"   *Liner Selection Matrix", results.m_linerMatrix},
        {"   *Man Entry Matrix", results.m_manEntryMatrix},
        {"   *Replacement Matrix", results.m_replacementMatrix},
        {"   *Level 1 Perf. Problems Matrix", results.m_level1Matrix},
        {"   *Level 2 Perf. Problems Matrix", results.m_level2Matrix}};
    for (const auto& [text, set] : order) {
      if (set) {
        expected.push_back(text);
      }
    }
    ASSERT_TRUE(results.m_level1Matrix && results.m_level2Matrix);
    Strings shown = PageTexts(dialog);
    // The first ten entries are the fixed pages, and what follows must match the flags.
    EXPECT_EQ(Strings(shown.begin() + 10, shown.end()), expected);
    GoTo(dialog, Dlg::kResults);
    // The matrix entries belong to the detailed results: going back to Results removes them, and
    // Next brings the same ones back.
    EXPECT_EQ(Pages(dialog).count(), 10);
    Click(dialog, Dlg::kNextId);
    EXPECT_EQ(PageTexts(dialog), shown);
  });
}

TEST_F(DlgCulvertAssessmentTest, LinerMatrixGreysTheMethodsThatDoNotApply) {
  culvert_assessment::FillReferenceCase1(Calc().m_data);
  // These two answers lead the walk of case 1 to the liner matrix.
  Calc().m_data.m_furtherInfo.m_mostOfBarrelCrit = culvert_assessment::kYes;
  Calc().m_data.m_furtherInfo.m_liningAccessAvailable = culvert_assessment::kYes;
  Run([](Dlg& dialog) {
    GoTo(dialog, Dlg::kDetailedResults);
    const Strings texts = PageTexts(dialog);
    // Looked up by text, since its position depends on the other matrices that are set.
    const auto liner = std::find(texts.begin(), texts.end(), "   *Liner Selection Matrix");
    ASSERT_NE(liner, texts.end());
    const int position = static_cast<int>(liner - texts.begin());
    GoTo(dialog, position);
    CSpreadSheetTavik& grid = *dialog.Grid();
    const QColor grey(200, 200, 200);
    // The first and the last column stand for the whole row, so a row greyed only in part is not
    // counted as grey.
    const auto isGrey = [&](int row) {
      return grid.item(row, 0)->foreground().color() == grey &&
             grid.item(row, grid.GetColumnCount() - 1)->foreground().color() == grey;
    };
    EXPECT_FALSE(isGrey(0));
    EXPECT_EQ(grid.item(0, 0)->foreground().color(), QColor(0, 0, 0));
    int black = 0;
    for (int row = 1; row < grid.GetRowCount(); ++row) {
      // The box of 72 by 108 rules out six of the seven liners, and the cured one in row 5 remains
      // black.
      if (!isGrey(row)) {
        ++black;
        EXPECT_NE(grid.GetItemText(row, 0).find("Cured"), std::string::npos)
            << grid.GetItemText(row, 0);
      }
      EXPECT_GE(grid.GetRowHeight(row), 19);
    }
    EXPECT_EQ(black, 1);
    SaveScreenshot(dialog, "CulvertAssessmentLinerMatrix.png");

    // A rating changed elsewhere shows its marks on return.
    GoTo(dialog, Dlg::kCulvertInformation);
    Choose(grid, "Barrel Shape:", culvert_assessment::kCircular);
    GoTo(dialog, Dlg::kDetailedResults);
    const Strings again = PageTexts(dialog);
    // Searched again, because the matrix entries were removed and added in between.
    const auto linerAgain = std::find(again.begin(), again.end(), "   *Liner Selection Matrix");
    ASSERT_NE(linerAgain, again.end());
    GoTo(dialog, static_cast<int>(linerAgain - again.begin()));
    int blackAgain = 0;
    for (int row = 1; row < grid.GetRowCount(); ++row) {
      blackAgain += isGrey(row) ? 0 : 1;
    }
    // A circular barrel with the same rise allows more than one liner, so the greying must have
    // been worked out again.
    EXPECT_GT(blackAgain, 1);
  });
}

class PhotosTest : public DlgCulvertAssessmentTest {
 protected:
  // Writes a real image file, since the dialog refuses other files. Its size of 37 by 23 is
  // unusual enough to recognise later, and the extension decides the format.
  std::string Picture(const std::string& name) {
    const std::string path = m_folder.File(name);
    QImage image(37, 23, QImage::Format_RGB32);
    image.fill(QColor(30, 120, 200));
    EXPECT_TRUE(image.save(QString::fromStdString(path)));
    return path;
  }
  TestSupport::TempDir m_folder;
};

TEST_F(PhotosTest, BrowseViewAddAndRemove) {
  const std::string picture = Picture("inlet.png");
  EXPECT_TRUE(Run([&](Dlg& dialog) {
    GoTo(dialog, Dlg::kPhotos);
    CSpreadSheetTavik& grid = *dialog.Grid();
    // A heading, the six photographs of a new list and the row that adds another make 8. The
    // columns hold the description, the path, and the buttons to browse, view and remove.
    EXPECT_EQ(grid.GetRowCount(), 8);
    EXPECT_EQ(Column(grid, 0), (Strings{"Inlet", "Outlet", "Roadway(ahead)", "Roadway(back)",
                                        "View Downstream", "View Upstream", "Add Another Photo"}));
    for (int row = 1; row <= 6; ++row) {
      EXPECT_FALSE(Enabled(grid, row, 3)) << row;
    }
    // The added photograph takes row 7 and the add row moves down to 8. It has no path yet, so
    // View is disabled.
    PressCell(grid, 7, 0);
    EXPECT_EQ(grid.GetRowCount(), 9);
    EXPECT_EQ(grid.GetItemText(7, 0), "");
    EXPECT_FALSE(Enabled(grid, 7, 3));

    // The file dialog is answered in advance because the press below opens it and waits.
    ChooseInNextFileDialog(picture);
    PressCell(grid, 1, 2);
    EXPECT_EQ(grid.GetItemText(1, 1), picture);
    EXPECT_TRUE(Enabled(grid, 1, 3));
    PressCell(grid, 1, 3);
    CImageWnd* window = dialog.ImageWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle().toStdString(), picture);
    EXPECT_TRUE(window->HasImage());
    const std::string shownPicture = m_folder.File("shown.png");
    // Saving what the window shows and reading it back checks the picture itself and not only that
    // a window opened.
    ASSERT_TRUE(window->SaveImage(shownPicture.c_str()));
    EXPECT_EQ(QImage(QString::fromStdString(shownPicture)).size(), QSize(37, 23));
    TypeInGridCell(grid, 2, 0, "Outlet apron");
    EXPECT_EQ(dialog.WorkingCopy().m_data.m_photos.GetPhotos()[1].m_description, "Outlet apron");
    SaveScreenshot(dialog, "CulvertAssessmentPhotos.png");
  }));
  const auto photos = Calc().m_data.m_photos.GetPhotos();
  ASSERT_EQ(photos.size(), 7u);
  EXPECT_EQ(photos[0].m_path, picture);
  EXPECT_EQ(photos[1].m_description, "Outlet apron");
}

// A file that is not an image is refused when chosen, with the reason; TIFF and BMP
// photographs are shown.
TEST_F(PhotosTest, BrowseRefusesAFileThatIsNotAnImageAndShowsTiffAndBmp) {
  const std::string text = m_folder.File("not_an_image.jpg");
  TestSupport::WriteWholeFile(text, "not a photograph\n");
  // OpenCV takes rows before columns and blue before red: 23 by 37 is an image 37 wide and 23
  // high, and (200, 120, 30) is the colour Qt calls (30, 120, 200).
  cv::Mat pixels(23, 37, CV_8UC3, cv::Scalar(200, 120, 30));
  // A white square from 5 to 14 in both directions, so the two pixels checked below lie one
  // outside it and one inside.
  pixels(cv::Rect(5, 5, 10, 10)).setTo(cv::Scalar(255, 255, 255));
  const std::string tiff = m_folder.File("inlet.tif");
  const std::string bmp = m_folder.File("outlet.bmp");
  ASSERT_TRUE(cv::imwrite(tiff, pixels, {cv::IMWRITE_TIFF_COMPRESSION, 5}));
  ASSERT_TRUE(cv::imwrite(bmp, pixels));
  EXPECT_TRUE(Run([&](Dlg& dialog) {
    GoTo(dialog, Dlg::kPhotos);
    CSpreadSheetTavik& grid = *dialog.Grid();
    {
      // Limited to this block so that the images loaded afterwards are not part of the count.
      const TestSupport::MessageCollector messages;
      ChooseInNextFileDialog(text);
      PressCell(grid, 1, 2);
      ASSERT_EQ(messages.Messages().size(), 1u);
      EXPECT_EQ(messages.Messages()[0].text,
                "\"" + text + "\" is not a JPEG, PNG, TIFF or BMP image.");
    }
    // A refused file leaves no trace: the cell, the View button and the record are as before.
    EXPECT_EQ(grid.GetItemText(1, 1), "");
    EXPECT_FALSE(Enabled(grid, 1, 3));
    EXPECT_EQ(dialog.WorkingCopy().m_data.m_photos.GetPhotos()[0].m_path, "");
    int row = 1;
    for (const std::string& picture : {tiff, bmp}) {
      ChooseInNextFileDialog(picture);
      PressCell(grid, row, 2);
      EXPECT_EQ(grid.GetItemText(row, 1), picture);
      PressCell(grid, row, 3);
      CImageWnd* window = dialog.ImageWindow();
      ASSERT_NE(window, nullptr);
      EXPECT_TRUE(window->HasImage());
      const std::string shown = m_folder.File("shown.png");
      ASSERT_TRUE(window->SaveImage(shown.c_str()));
      const QImage image(QString::fromStdString(shown));
      EXPECT_EQ(image.size(), QSize(37, 23));
      // Swapped colour channels would show here, as red and blue differ.
      EXPECT_EQ(image.pixelColor(2, 2), QColor(30, 120, 200));
      EXPECT_EQ(image.pixelColor(8, 8), QColor(255, 255, 255));
      SaveScreenshot(*window, row == 1 ? "CulvertPhotoTiff.png" : "CulvertPhotoBmp.png");
      ++row;
    }
  }));
}

TEST_F(PhotosTest, RemovingTheFirstOfThreeMovesTheOthersUp) {
  culvert_assessment::ECulvertPhotoList& list = Calc().m_data.m_photos;
  // Empties the list of its six starting photographs, taking the first each time because the
  // others move up.
  while (list.GetCount() > 0) {
    list.RemovePhoto(0);
  }
  list.AddPhoto("A", "");
  list.AddPhoto("B", "");
  list.AddPhoto("C", "");
  Run([](Dlg& dialog) {
    GoTo(dialog, Dlg::kPhotos);
    CSpreadSheetTavik& grid = *dialog.Grid();
    // Column 4 holds the remove button. The photographs below move up and the add row stays last.
    PressCell(grid, 1, 4);
    EXPECT_EQ(Column(grid, 0), (Strings{"B", "C", "Add Another Photo"}));
  });
}

TEST_F(PhotosTest, DeletedFilesAndPipesLeaveViewDisabled) {
  const std::string gone = Picture("gone.png");
  const std::string pipe = m_folder.File("pipe.png");
  // A pipe exists but cannot be shown, and opening it would block the dialog, so its View button
  // must stay disabled.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  Calc().m_data.m_photos.SetPhotoPath(0, gone);
  Calc().m_data.m_photos.SetPhotoPath(1, pipe);
  // The file is deleted after its path was stored, as happens when a user tidies a folder.
  std::filesystem::remove(gone);
  const std::string before = Block();
  Run(
      [&](Dlg& dialog) {
        GoTo(dialog, Dlg::kPhotos);
        CSpreadSheetTavik& grid = *dialog.Grid();
        EXPECT_EQ(grid.GetItemText(1, 1), gone);
        EXPECT_EQ(grid.GetItemText(2, 1), pipe);
        EXPECT_FALSE(Enabled(grid, 1, 3));
        EXPECT_FALSE(Enabled(grid, 2, 3));
        // Presses the disabled button through its signal. The dialog must refuse by itself and
        // open no window.
        PressCell(grid, 2, 3);
        EXPECT_EQ(dialog.ImageWindow(), nullptr);
      },
      false);
  EXPECT_EQ(Block(), before);
}

TEST_F(DlgCulvertAssessmentTest, NotesSurviveOkSaveAndReopen) {
  EXPECT_TRUE(Run([](Dlg& dialog) {
    GoTo(dialog, Dlg::kNotes);
    // The notes box takes the grid's place on this page.
    EXPECT_FALSE(dialog.Grid()->isVisible());
    auto* notes = Control<QPlainTextEdit>(dialog, Dlg::kNotesId);
    EXPECT_TRUE(notes->isVisible());
    // Has a line break and a number with nine decimals, so a save that splits lines or rounds
    // numbers in texts would be noticed.
    notes->setPlainText(QStringLiteral("Scour hole at inlet.\nJoints open 0.123456789 in."));
  }));
  TestSupport::TempDir folder;
  const std::string path = folder.File("notes.kvn");
  ASSERT_TRUE(EKorvaneProject::SaveFile(path));
  EKorvaneProject::ResetAll();
  ASSERT_TRUE(EKorvaneProject::OpenFile(path));
  // The reopened project has one assessment, at index 0.
  m_index = 0;
  Run([](Dlg& dialog) {
    GoTo(dialog, Dlg::kNotes);
    EXPECT_EQ(Control<QPlainTextEdit>(dialog, Dlg::kNotesId)->toPlainText().toStdString(),
              "Scour hole at inlet.\nJoints open 0.123456789 in.");
  });
}

TEST_F(DlgCulvertAssessmentTest, CancelLeavesTheAssessmentByteIdentical) {
  culvert_assessment::FillReferenceCase1(Calc().m_data);
  // Computes first so that the block already holds results. Otherwise OK would add them at the end
  // and the last comparison would fail.
  Calc().Compute();
  const std::string before = Block();
  EXPECT_FALSE(Run(
      [](Dlg& dialog) {
        CSpreadSheetTavik& grid = *dialog.Grid();
        // One change on each kind of page, plus the replacement list, so that an edit written
        // straight to the project would alter the block.
        Type(grid, "Project:", "Another project");
        GoTo(dialog, kCulvertInformation);
        Type(grid, "Skew (0 degrees = perpendicular to road): ", "-20");
        GoTo(dialog, Dlg::kCulvertCondition);
        Choose(grid, "Cracking", culvert_assessment::kCritical);
        GoTo(dialog, Dlg::kCulvertPerformance);
        PressInRow(grid, 1);
        GoTo(dialog, Dlg::kPhotos);
        // The last row is the one that adds a photograph.
        PressCell(grid, grid.GetRowCount() - 1, 0);
        GoTo(dialog, Dlg::kNotes);
        Control<QPlainTextEdit>(dialog, Dlg::kNotesId)->setPlainText(QStringLiteral("typed"));
        GoTo(dialog, Dlg::kFurtherInformation);
        ChooseInRow(grid, 1, culvert_assessment::kYes);
        Control<QComboBox>(dialog, Dlg::kReplacementListId)->setCurrentIndex(1);
        SettleEventLoop();
      },
      false));
  EXPECT_EQ(Block(), before);
  // OK without an edit writes back the same computed record.
  EXPECT_TRUE(Run([](Dlg&) {}));
  EXPECT_EQ(Block(), before);
}

TEST_F(DlgCulvertAssessmentTest, RefusesAnIndexWithoutAnAssessment) {
  const int channel = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  // A calculation of another type, an index past the end and a negative one: each must be refused
  // before a dialog is built.
  ExpectEachRefusesWithoutADialog({[channel] { return EditCulvertAssessmentCalc(channel); },
                                   [] { return EditCulvertAssessmentCalc(7); },
                                   [] { return EditCulvertAssessmentCalc(-2); }});
}

TEST_F(DlgCulvertAssessmentTest, ResizingWidensThePageAndKeepsTheList) {
  Run([](Dlg& dialog) {
    // The notes page is visited before the resize, so its box exists and has to follow the new
    // size while it is hidden.
    GoTo(dialog, Dlg::kNotes);
    auto* notes = Control<QPlainTextEdit>(dialog, Dlg::kNotesId);
    GoTo(dialog, Dlg::kInvestigators);
    CSpreadSheetTavik& grid = *dialog.Grid();
    QListWidget& list = Pages(dialog);
    auto* ok = Control<QPushButton>(dialog, Dlg::kOkId);
    const QSize listSize = list.size();
    const int gridWidth = grid.width();
    // Measures how far the OK button is from the lower right corner, which must not change when
    // the dialog grows.
    const auto fromCorner = [&] {
      return QPoint(dialog.width(), dialog.height()) - ok->mapTo(&dialog, QPoint(0, 0));
    };
    const QPoint okFromCorner = fromCorner();
    dialog.resize(dialog.width() + 150, dialog.height() + 80);
    SettleEventLoop();
    EXPECT_EQ(list.width(), listSize.width());
    // The page list takes the extra height but none of the width; the grid gets the full 150.
    EXPECT_EQ(list.height(), listSize.height() + 80);
    EXPECT_EQ(grid.width(), gridWidth + 150);
    EXPECT_EQ(fromCorner(), okFromCorner);
    GoTo(dialog, Dlg::kNotes);
    EXPECT_EQ(notes->width(), gridWidth + 150);
  });
}

// "open_dlg" has no dialog for an assessment: nothing is shown, the run exits 1 and the
// project is written back with the assessment unchanged.
TEST_F(DlgCulvertAssessmentTest, OpenDialogInBatchShowsNothing) {
  culvert_assessment::FillReferenceCase1(Calc().m_data);
  Calc().Compute();
  TestSupport::TempDir folder;
  const std::string path = folder.File("batch.kvn");
  ASSERT_TRUE(EKorvaneProject::SaveFile(path));
  const std::string block = Block();
  EKorvaneProject::ResetAll();
  bool shown = false;
  // If a modal dialog did open, its event loop would run this, note the dialog and close it, so
  // the test cannot hang.
  QTimer::singleShot(0, [&shown] {
    if (QWidget* dialog = QApplication::activeModalWidget()) {
      shown = true;
      dialog->close();
    }
  });
  CKorvaneApp app({"-open_dlg", "0", "0", path});
  app.InitInstance();
  EXPECT_EQ(app.ExitInstance(), 1);
  // Lets the timer fire here if it has not yet. It refers to the local variable shown and must not
  // outlive the test.
  QCoreApplication::processEvents();
  EXPECT_FALSE(shown);
  EKorvaneProject::ResetAll();
  ASSERT_TRUE(EKorvaneProject::OpenFile(path));
  m_index = 0;
  EXPECT_EQ(Block(), block);
}

}  // namespace

// A headwall rated while neither end declares one: both results pages name the
// contradiction above the walk, which answers "no headwalls" as the flowchart has it.
TEST_F(DlgCulvertAssessmentTest, ContradictingInputsAreNamedOnTheResultsPages) {
  culvert_assessment::FillReferenceCase2(Calc().m_data);
  culvert_assessment::ECulvertInfo& info = Calc().m_data.m_culvertInfo;
  // Reference case 2 has a rated headwall, which these two lines contradict by declaring none at
  // either end.
  info.m_upstreamAppurtenance = culvert_assessment::kNoAppurtenance;
  info.m_downstreamAppurtenance = culvert_assessment::kNoAppurtenance;
  // A cover of 3 ft is within the limit of 4 ft, so together with the missing headwalls the
  // question below is answered Yes.
  info.m_upstreamCover = 3.0;
  info.m_downstreamCover = 3.0;
  Calc().m_data.m_furtherInfo.m_otherLiningInProject = culvert_assessment::kNo;
  Run([](Dlg& dialog) {
    const std::vector<std::string> conflicts = dialog.WorkingCopy().m_data.InputConflicts();
    ASSERT_EQ(conflicts.size(), 1u);
    // The same sentence must be on both pages, so it is taken from the data and not written out
    // here.
    for (const int page : {Dlg::kResults, Dlg::kDetailedResults}) {
      GoTo(dialog, page);
      CSpreadSheetTavik& grid = *dialog.Grid();
      EXPECT_GE(RowOf(grid, conflicts[0]), 1) << page;
    }
    CSpreadSheetTavik& grid = *dialog.Grid();
    const int question = RowOf(grid, "Cover <= 4 feet and no headwalls?");
    ASSERT_GE(question, 1);
    EXPECT_EQ(grid.GetItemText(question, 1), "Yes");
    SaveScreenshot(dialog, "CulvertAssessmentConflict.png");
  });
}

// Return in a grid moves on, as in every other grid: on a cell that is not being edited,
// and in the editor of every cell of the record's pages (a text, a number, a date, a
// list); the dialog stays open.
// Keys the text into the row's value as a user does (the first key opens the cell's editor)
// and ends it with Return.
void KeyIn(CSpreadSheetTavik& grid, const std::string& label, const char* text) {
  const int row = RowOf(grid, label);
  ASSERT_GE(row, 0) << label;
  grid.setFocus();
  grid.SetFocusCell(row, 1);
  for (const char* key = text; *key != '\0'; ++key) {
    // The focus is asked for at each key because the first key opens an editor, which then takes
    // the focus from the grid.
    QTest::keyClick(QApplication::focusWidget(), *key);
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  SettleEventLoop();
}

// Escape on an assessment with typed pages asks once, naming it: No keeps the dialog open with
// every page as typed, Yes throws them away. With nothing typed, Escape closes it unasked.
TEST_F(DlgCulvertAssessmentTest, EscapeAsksBeforeItThrowsTypedPagesAway) {
  Calc().SetName("Culvert at Alder Creek");
  const std::string before = Block();
  // Takes the installed question away and keeps it, then puts it back on leaving, even when an
  // assertion ends the test early. Other tests must not find this one's question.
  const struct Restore {
    CDialogTavik::DiscardQuestion previous = CDialogTavik::SetDiscardQuestion({});
    ~Restore() { CDialogTavik::SetDiscardQuestion(previous); }
  } restore;
  InstallDiscardQuestion();
  const std::string question = "Throw away the changes made in \"Culvert at Alder Creek\"?";
  // Presses Escape, gives the answer to whatever is asked, and returns the texts of the questions,
  // so a test can see both how many there were and what they said.
  const auto escape = [](Dlg& dialog, int answer) {
    // Keys go to the widget with the focus, and there is none unless the window is active.
    dialog.activateWindow();
    SettleEventLoop();
    TestSupport::MessageCollector asked(answer);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    SettleEventLoop();
    Strings texts;
    for (const auto& message : asked.Messages()) {
      texts.push_back(message.text);
    }
    return texts;
  };
  // Run would press OK at the end, but the dialog is closed by then, so the result is that of the
  // Escape and must be false.
  EXPECT_FALSE(Run([&](Dlg& dialog) {
    dialog.activateWindow();
    SettleEventLoop();
    CSpreadSheetTavik& grid = *dialog.Grid();
    KeyIn(grid, "Project:", "Route 9");
    GoTo(dialog, kCulvertInformation);
    KeyIn(grid, "No. of Barrels:", "3");
    // One question although two pages were changed.
    EXPECT_EQ(escape(dialog, ZovCalcs::MessageBox::kIdNo), Strings{question});
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(grid.GetItemText(RowOf(grid, "No. of Barrels:"), 1), "3");
    // The first page must still hold what was typed before the question, not only the page that
    // was open.
    GoTo(dialog, Dlg::kInvestigators);
    EXPECT_EQ(grid.GetItemText(RowOf(grid, "Project:"), 1), "Route 9");
    EXPECT_EQ(escape(dialog, ZovCalcs::MessageBox::kIdYes), Strings{question});
    EXPECT_FALSE(dialog.isVisible());
  }));
  EXPECT_EQ(Block(), before);

  EXPECT_FALSE(Run([&](Dlg& dialog) {
    GoTo(dialog, kCulvertInformation);
    // The answer would be No, so if a question were asked the dialog would stay open and the next
    // check would fail as well.
    EXPECT_EQ(escape(dialog, ZovCalcs::MessageBox::kIdNo), Strings{});
    EXPECT_FALSE(dialog.isVisible());
  }));
  EXPECT_EQ(Block(), before);
}

TEST_F(DlgCulvertAssessmentTest, ReturnInAGridMovesOnAndKeepsTheDialogOpen) {
  Run([](Dlg& dialog) {
    GoTo(dialog, kCulvertInformation);
    CSpreadSheetTavik& grid = *dialog.Grid();
    const int barrels = RowOf(grid, "No. of Barrels:");
    ASSERT_GE(barrels, 1);
    grid.setFocus();
    grid.SetFocusCell(barrels, 1);
    // The cell is not being edited here, so the key goes to the grid. A dialog would by default
    // take Return as a press on OK.
    QTest::keyClick(&grid, Qt::Key_Return);
    SettleEventLoop();
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_GT(grid.GetFocusRow(), barrels);
    // The plus signs turn the page constants into plain int values, so that the list has one type
    // together with kCulvertInformation.
    for (const int page : {+Dlg::kInvestigators, +Dlg::kSiteInformation, kCulvertInformation,
                           +Dlg::kCulvertCondition}) {
      GoTo(dialog, page);
      for (int row = 1; row < grid.GetRowCount(); ++row) {
        if (!grid.IsCellEditable(row, 1)) {
          continue;
        }
        grid.setCurrentCell(row, 1);
        grid.editItem(grid.item(row, 1));
        QWidget* editor = grid.indexWidget(grid.model()->index(row, 1));
        // A cell may be editable without putting an editor in the grid; there is nothing to press
        // Return in then.
        if (editor == nullptr) {
          continue;
        }
        editor->setFocus();
        // The key is sent to the widget that holds the focus, as it would be from a keyboard.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        SettleEventLoop();
        ASSERT_TRUE(dialog.isVisible()) << page << ": " << grid.GetItemText(row, 0);
      }
    }
  });
}

// Every list in every page's grid takes its pick at once and keeps it.
TEST_F(DlgCulvertAssessmentTest, EveryGridListTakesItsPickAtOnce) {
  culvert_assessment::FillReferenceCase1(Calc().m_data);
  int picked = 0;
  Run([&picked](Dlg& dialog) {
    // The count is read on each turn, because the detailed results add the matrix entries while
    // the loop runs and these pages are to be visited too.
    for (int page = 0; page < Pages(dialog).count(); ++page) {
      GoTo(dialog, page);
      // The notes page hides the grid, which has no lists to try there.
      if (dialog.Grid()->isVisible()) {
        SCOPED_TRACE(page);
        picked += SweepGridChoices(*dialog.Grid());
      }
    }
  });
  // Guards against a sweep that finds no lists and so has nothing to fail on.
  EXPECT_GE(picked, 10);
}
