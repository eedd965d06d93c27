/*
 * Drives the bridge scour dialog as a user would, through its two lists, its grid and its buttons,
 * and checks what the grid shows and what reaches the project. Run queues a check for the next
 * dialog, opens the analysis and closes the dialog with OK or Cancel. Type, Pick and Toggle look a
 * row up by its label at the moment of use, because edits add and remove rows. The dialog works on
 * a copy, so the project changes on OK and not before; the tests of declared inputs build the
 * dialog directly to read that copy.
 */
#include "calcs/scour/ui/DlgBridgeScour.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/KorvaneApp.h"
#include "app/MainFrame.h"
#include "app/TreeBar.h"
#include "calcs/scour/AbutmentPage.h"
#include "calcs/scour/ContractionPage.h"
#include "calcs/scour/LongTermPage.h"
#include "calcs/scour/PierPage.h"
#include "calcs/scour/ScourInputs.h"
#include "calcs/scour/UnusualConditionsPage.h"
#include "core/KorvaneProject.h"
#include "core/TextHelpers.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/SpreadSheetTavik.h"
#include "tests/calcs/scour/ScourPageCases.h"
#include "tests/common/GridTyping.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

using BridgeScour::EBridgeScourCalc;
using BridgeScourDlg::CDlgBridgeScour;
using KorvaneProject::EKorvaneProject;

namespace {

// A missing grid is recorded as a failure, but the helper still returns null, because a function
// with a result cannot use ASSERT.
CSpreadSheetTavik* GridOf(const QWidget* dialog) {
  auto* grid = qobject_cast<CSpreadSheetTavik*>(FindControl(dialog, CDlgBridgeScour::kGridId));
  EXPECT_NE(grid, nullptr);
  return grid;
}

QComboBox* ListOf(const QWidget* dialog, int id) {
  auto* list = qobject_cast<QComboBox*>(FindControl(dialog, id));
  EXPECT_NE(list, nullptr) << id;
  return list;
}

// Keeps the order of the list, so a comparison checks the order of the entries as well as their
// texts.
std::vector<std::string> Entries(const QComboBox* list) {
  std::vector<std::string> entries;
  for (int i = 0; i < list->count(); ++i) {
    entries.push_back(list->itemText(i).toStdString());
  }
  return entries;
}

// The user picks the entry of the component or method list.
void Choose(const QWidget* dialog, int listId, int index) {
  QComboBox* list = ListOf(dialog, listId);
  list->setCurrentIndex(index);
  // Qt emits activated for a choice made by the user and not for setCurrentIndex, so the helper
  // emits it to stand for the click.
  emit list->activated(index);
}

// The grid row of the nth row (from 0) with the label; -1 when there is none.
int RowWith(const QWidget* dialog, const std::string& label, int nth = 0) {
  const CSpreadSheetTavik* grid = GridOf(dialog);
  // Row 0 is the header, so the search starts below it and a result of 0 cannot occur.
  for (int row = 1; row < grid->GetRowCount(); ++row) {
    // The counter goes down only on a matching label, since && skips its right side otherwise.
    // With nth = 1 the first match compares 1 with 0 and moves on, and the second compares 0 with
    // 0 and is returned.
    if (grid->GetItemText(row, 0) == label && nth-- == 0) {
      return row;
    }
  }
  return -1;
}

// The value (or another column) of the row with the label, as shown.
std::string Shown(const QWidget* dialog, const std::string& label, int nth = 0, int column = 1) {
  // Columns are 0 for the label, 1 for the value, 2 for the units and 3 for the notes. The text is
  // what the user sees, already rounded and in the page's units.
  const int row = RowWith(dialog, label, nth);
  EXPECT_GE(row, 0) << label;
  // A missing row gives an empty text, so the caller's own comparison fails as well and no cell at
  // row -1 is read.
  return row < 0 ? std::string() : GridOf(dialog)->GetItemText(row, column);
}

// Types the text into the value cell of the row with the label and presses Enter.
void Type(const QWidget* dialog, const std::string& label, const char* text) {
  // An ASSERT in here leaves this helper alone; the calling test goes on with its next step and
  // may report further failures that follow from the first.
  CSpreadSheetTavik* grid = GridOf(dialog);
  const int row = RowWith(dialog, label);
  ASSERT_GE(row, 0) << label;
  grid->setCurrentCell(row, 1);
  // Opens the cell's editor in place, which indexWidget can then find. The text goes through the
  // editor and not straight into the item, so the dialog receives it the way it receives a user's
  // entry.
  grid->editItem(grid->item(row, 1));
  auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->model()->index(row, 1)));
  ASSERT_NE(editor, nullptr) << label;
  editor->setText(QString::fromUtf8(text));
  QTest::keyClick(editor, Qt::Key_Return);
  // Lets the events that the entry set off run to their end before the caller reads the grid,
  // which may have been filled anew.
  SettleEventLoop();
}

// Picks the option of the list cell of the row with the label.
void Pick(const QWidget* dialog, const std::string& label, int option) {
  CSpreadSheetTavik* grid = GridOf(dialog);
  const int row = RowWith(dialog, label);
  ASSERT_GE(row, 0) << label;
  grid->SetFocusCell(row, 1);
  // Starts editing so that the combo box of the cell exists. The option counts from 0 in the order
  // of that list, and Return commits it; ChooseInGridCell covers the pick that is not followed by
  // Return.
  grid->edit(grid->model()->index(row, 1));
  auto* list = qobject_cast<QComboBox*>(grid->indexWidget(grid->model()->index(row, 1)));
  ASSERT_NE(list, nullptr) << label;
  list->setCurrentIndex(option);
  QTest::keyClick(list, Qt::Key_Return);
  SettleEventLoop();
}

// Toggles the check box of the row with the label with the space key.
void Toggle(const QWidget* dialog, const std::string& label) {
  CSpreadSheetTavik* grid = GridOf(dialog);
  const int row = RowWith(dialog, label);
  ASSERT_GE(row, 0) << label;
  grid->SetFocusCell(row, 1);
  // The key goes to the grid itself, which applies it to the cell in focus, so the focus has to be
  // set first. It flips the state, whatever that was before.
  QTest::keyClick(grid, Qt::Key_Space);
  SettleEventLoop();
}

// Carries no more digits than the grid shows, so comparisons need a tolerance to match. std::stod
// throws on an empty text, which is what Shown gives for a missing row.
double ShownNumber(const QWidget* dialog, const std::string& label, int nth = 0) {
  return std::stod(Shown(dialog, label, nth));
}

// Reads the analysis held by the project, not the copy inside an open dialog. Tests call it again
// after OK or after reopening a file, so that they see what is there then.
const EBridgeScourCalc& ProjectScour(int index) {
  const auto* calc = EKorvaneProject::GetCalc<EBridgeScourCalc>(index, ZovCalcs::BRIDGESCOUR);
  EXPECT_NE(calc, nullptr);
  return *calc;
}

// Writes to the project directly, past the dialog's range checks. That is how tests set up values
// that typing would refuse, such as a width of 123456 ft.
EBridgeScourCalc& EditableScour(int index) {
  return *EKorvaneProject::GetCalc<EBridgeScourCalc>(index, ZovCalcs::BRIDGESCOUR);
}

// A new bridge scour analysis showing the component.
int AddScour(int component) {
  // The component counts from 0 in the order of the dialog's first list: abutment, contraction,
  // long-term, pier, special. Nothing checks it here, and one test passes 7 on purpose.
  const int index = EKorvaneProject::AddCalc(ZovCalcs::BRIDGESCOUR);
  EditableScour(index).m_componentIndex = component;
  return index;
}

// Saves the project and reads it back from the file.
void SaveAndReopen(const TestSupport::TempDir& dir) {
  // The project is emptied between saving and opening, so whatever a test reads afterwards came
  // out of the file and not from memory. The analysis keeps its index.
  const std::string path = dir.File("scour.kvn");
  ASSERT_TRUE(EKorvaneProject::SaveFile(path));
  EKorvaneProject::ResetAll();
  ASSERT_TRUE(EKorvaneProject::OpenFile(path));
}

}  // namespace

class DlgBridgeScourTest : public ShellTest {
 protected:
  // Opens the analysis, runs the check inside the dialog and presses OK or Cancel; true
  // after OK.
  static bool Run(int index, const std::function<void(QWidget*)>& check, bool ok = false) {
    // The answer has to be queued before EditBridgeScour, which returns only once the dialog is
    // closed. An ASSERT that fails inside check leaves just that function, so the button is still
    // pressed and the test cannot hang on an open dialog.
    AnswerNextDialog([check, ok](QWidget* dialog) {
      check(dialog);
      PressButton(*dialog, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    });
    return EditBridgeScour(index);
  }
};

// The method is remembered per component: switching the component swaps the entries of the method
// list and restores the method last chosen there.
TEST_F(DlgBridgeScourTest, ANewAnalysisOpensOnTheAbutmentAndEachComponentKeepsItsMethod) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::BRIDGESCOUR);
  EKorvaneProject::GetCalcAt(index)->SetName("Pier 3 crossing");
  EXPECT_FALSE(Run(index, [](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Pier 3 crossing"));
    QComboBox* components = ListOf(dialog, CDlgBridgeScour::kLocationListId);
    QComboBox* methods = ListOf(dialog, CDlgBridgeScour::kMethodListId);
    EXPECT_EQ(Entries(components), (std::vector<std::string>{"Abutment Scour", "Contraction Scour",
                                                             "Long-Term Degradation", "Pier Scour",
                                                             "Special Condition"}));
    EXPECT_EQ(components->currentIndex(), 0);
    EXPECT_EQ(Entries(methods),
              (std::vector<std::string>{"Froehlich's", "HIRE", "NCHRP", "All Methods"}));
    EXPECT_EQ(methods->currentIndex(), 0);
    const CSpreadSheetTavik* grid = GridOf(dialog);
    EXPECT_EQ(grid->GetColumnCount(), 4);
    EXPECT_EQ(grid->GetItemText(0, 0), "Parameter");
    EXPECT_EQ(grid->GetItemText(0, 3), "Notes");
    // Row 2 is the second row of the page, below the header. The abutment type of a new analysis
    // is index 0, the vertical wall.
    EXPECT_EQ(grid->GetItemText(2, 0), "Abutment Type");
    EXPECT_EQ(grid->GetItemText(2, 1), "Vertical-wall abutment");

    // Going to the last component first shows that the method list is replaced, not extended, when
    // the component changes.
    Choose(dialog, CDlgBridgeScour::kLocationListId, 4);
    EXPECT_EQ(Entries(methods), (std::vector<std::string>{"Pier Scour with a Coarse Bed",
                                                          "Pier Scour with Cohesive Materials",
                                                          "Contraction Scour in Pressure Flow"}));
    Choose(dialog, CDlgBridgeScour::kLocationListId, 1);
    EXPECT_EQ(Entries(methods),
              (std::vector<std::string>{"Clear-Water or Live-Bed Scour", "All Methods"}));
    // Method 1 is chosen for contraction. The abutment must still show its own 0, and coming back
    // must show 1 again, which one index shared by the components could not do.
    Choose(dialog, CDlgBridgeScour::kMethodListId, 1);
    Choose(dialog, CDlgBridgeScour::kLocationListId, 0);
    EXPECT_EQ(methods->currentIndex(), 0);
    Choose(dialog, CDlgBridgeScour::kLocationListId, 1);
    EXPECT_EQ(methods->currentIndex(), 1);
    EXPECT_EQ(components->currentIndex(), 1);
  }));
  // Cancel: nothing changed.
  EXPECT_EQ(ProjectScour(index).m_componentIndex, 0);
  // The method chosen for contraction lived in the dialog's copy and went with it on Cancel, as
  // did the change of component.
  EXPECT_EQ(ProjectScour(index).m_contraction.m_methodIndex, 0);
}

// For every method of the three pages, the grid holds the header and the page's rows.
TEST_F(DlgBridgeScourTest, TheGridHoldsThePagesRowsForEveryMethod) {
  // The expected number of rows comes from a freshly made component with nothing but its method
  // set. That matches the dialog because the analysis is new too and the test types nothing; the
  // extra 1 is the header row.
  const int index = AddScour(0);
  EXPECT_FALSE(Run(index, [](QWidget* dialog) {
    const CSpreadSheetTavik* grid = GridOf(dialog);
    for (int method = 0; method < 4; ++method) {
      Choose(dialog, CDlgBridgeScour::kMethodListId, method);
      BridgeScour::EBSCAbutment abutment;
      abutment.m_methodIndex = method;
      EXPECT_EQ(grid->GetRowCount(), BridgeScour::AbutmentPageRows(abutment, false).rows.size() + 1)
          << method;
    }
    Choose(dialog, CDlgBridgeScour::kLocationListId, 1);
    for (int method = 0; method < 2; ++method) {
      Choose(dialog, CDlgBridgeScour::kMethodListId, method);
      BridgeScour::EBSCContraction contraction;
      contraction.m_methodIndex = method;
      EXPECT_EQ(grid->GetRowCount(),
                BridgeScour::ContractionPageRows(contraction, false).rows.size() + 1)
          << method;
    }
    Choose(dialog, CDlgBridgeScour::kLocationListId, 2);
    for (int method = 0; method < 3; ++method) {
      Choose(dialog, CDlgBridgeScour::kMethodListId, method);
      BridgeScour::EBSClongTerm longTerm;
      longTerm.m_methodIndex = method;
      EXPECT_EQ(grid->GetRowCount(), BridgeScour::LongTermPageRows(longTerm, false).rows.size() + 1)
          << method;
    }
    Choose(dialog, CDlgBridgeScour::kLocationListId, 3);
    for (int method = 0; method < 4; ++method) {
      Choose(dialog, CDlgBridgeScour::kMethodListId, method);
      BridgeScour::EBSCPier pier;
      pier.m_methodIndex = method;
      EXPECT_EQ(grid->GetRowCount(), BridgeScour::PierPageRows(pier, false).rows.size() + 1)
          << method;
    }
    Choose(dialog, CDlgBridgeScour::kLocationListId, 4);
    for (int method = 0; method < 3; ++method) {
      Choose(dialog, CDlgBridgeScour::kMethodListId, method);
      BridgeScour::EBSCSpecial special;
      // The special component keeps its choice in m_caseIndex, where the other four use
      // m_methodIndex.
      special.m_caseIndex = method;
      EXPECT_EQ(grid->GetRowCount(), BridgeScour::SpecialPageRows(special, false).rows.size() + 1)
          << method;
    }
  }));
}

namespace {

// A plausible value for the input row with the label, as a user would type it.
std::string ValueFor(const std::string& label) {
  // The first part found in the label wins, so the order matters: "Sediment Supply" stands before
  // "Sediment", or a supply row would get 165 in place of 2. Likewise "Unit Weight of Water" takes
  // 62.4 from "Water". The search is case-sensitive.
  const std::pair<const char*, const char*> values[] = {
      {"Angle", "45"},         {"Manning", "0.03"}, {"D50", "0.1"},           {"D84", "0.2"},
      {"D90", "0.25"},         {"Water", "62.4"},   {"Sediment Supply", "2"}, {"Sediment", "165"},
      {"Temperature", "68"},   {"Slope", "0.002"},  {"Shields", "0.047"},     {"Number", "3"},
      {"Shear Stress", "0.3"}, {"Rate", "0.5"}};
  for (const auto& [part, value] : values) {
    if (label.find(part) != std::string::npos) {
      return value;
    }
  }
  // Lengths, depths, velocities and flows fall through to this one value.
  return "4.303";
}

// The q1 row is named after the scour condition once it is known: one field all along.
std::string FieldOf(const std::string& label) {
  // Without this the typing helper would take the renamed row for a second field. Other labels
  // stand for themselves.
  return label.find("(q1)") != std::string::npos ? "(q1)" : label;
}

// Both numbers count from 0 in the order of the dialog's two lists.
struct TypingCase {
  int component;
  int method;
};

}  // namespace

class ScourTypingTest : public DlgBridgeScourTest,
                        public ::testing::WithParamInterface<TypingCase> {};

// A user types into one input row after the other, pressing Return after each: every
// value lands in its own field, the focus goes to the row below, and no row typed in moves
// as warnings, computed rows and results appear.
TEST_P(ScourTypingTest, EachValueLandsInItsOwnFieldAndNoTypedRowMoves) {
  // The analysis starts empty, so the rows change under the typing: warnings, rows that depend on
  // the scour condition and results come up as values arrive. GridTyping::TypeDown does the typing
  // and reports what it typed.
  const TypingCase c = GetParam();
  const int index = AddScour(c.component);
  EXPECT_FALSE(Run(index, [c](QWidget* dialog) {
    Choose(dialog, CDlgBridgeScour::kMethodListId, c.method);
    GridTyping::Options options;
    options.valueFor = ValueFor;
    options.fieldOf = FieldOf;
    options.afterEach = [c, dialog](int step) {
      // Pictures are taken for the abutment's "All Methods" page and no other, after steps 3, 7,
      // 11 and so on, to keep their number down.
      if (c.component == 0 && c.method == 3 && step % 4 == 3) {
        SaveScreenshot(*dialog, "scour_typing_abutment_" + std::to_string(step) + ".png");
      }
    };
    const auto typed = GridTyping::TypeDown(*GridOf(dialog), options);
    // A floor on the number of values, so that a page on which nothing could be typed does not
    // pass unnoticed.
    EXPECT_GE(typed.size(), 3u);
    // Once the inputs are filled, the line that stands in for the results must be gone, whether
    // results or a warning took its place.
    EXPECT_EQ(RowWith(dialog, BridgeScour::kResultsPending), -1)
        << "typed " << typed.size() << " values";
  }));
}

// The pairs are written out by hand: four abutment methods, two for contraction, three long-term,
// four for piers and three special cases. A method added to the dialog needs a pair here to be
// typed through.
INSTANTIATE_TEST_SUITE_P(EveryPage, ScourTypingTest,
                         ::testing::Values(TypingCase{0, 0}, TypingCase{0, 1}, TypingCase{0, 2},
                                           TypingCase{0, 3}, TypingCase{1, 0}, TypingCase{1, 1},
                                           TypingCase{2, 0}, TypingCase{2, 1}, TypingCase{2, 2},
                                           TypingCase{3, 0}, TypingCase{3, 1}, TypingCase{3, 2},
                                           TypingCase{3, 3}, TypingCase{4, 0}, TypingCase{4, 1},
                                           TypingCase{4, 2}));

namespace {

// Whether two declarations keep their value in the same place (one card shown under two
// captions).
template <typename Input>
bool SameValue(const Input& a, const Input& b) {
  // Both pointers have to agree. Two declarations that share a member but differ in the twin count
  // as separate values.
  return a.member == b.member && a.twin == b.twin;
}

// Types a value into the grid row of each declared input that the dialog shows, found by the
// declaration it edits, and checks that the row shows the declaration's caption, that the
// value lands in the member the declaration names and that no other input shown before and
// after changes. How many values it typed.
template <typename Component, typename Inputs>
int TypeIntoEachInputRow(CDlgBridgeScour& dialog, Component EBridgeScourCalc::*component,
                         const Inputs& inputs) {
  int typed = 0;
  for (const auto* input : inputs) {
    // RowOf is asked again for each input, because the value typed before may have added or
    // removed rows. A negative row means that the present method or state does not show this
    // input, and it is passed over.
    const int row = dialog.RowOf(input);
    if (row < 0) {
      continue;
    }
    EXPECT_EQ(dialog.Grid()->GetItemText(row, 0), input->label);
    // A copy, because the working copy changes with the typing below; after is a reference and
    // sees the new state.
    const Component before = dialog.WorkingCopy().*component;
    // An input is compared later only if it had a row both before and after the edit. One that
    // comes up or goes away with the edit is left out of the comparison.
    std::vector<const void*> shownBefore;
    for (const auto* other : inputs) {
      if (dialog.RowOf(other) >= 0) {
        shownBefore.push_back(other);
      }
    }
    // A tenth more than it holds, so that no limit refuses it and no method changes.
    char text[32];
    // 62.4 becomes 68.65, and an empty 0 becomes 0.01, so the text always differs from the value
    // held. The absolute value keeps it from going below 0, which the range checks would refuse.
    std::snprintf(text, sizeof text, "%.6g", std::fabs(input->Value(before)) * 1.1 + 0.01);
    TypeInGridCell(*dialog.Grid(), row, 1, text);
    ++typed;
    const Component& after = dialog.WorkingCopy().*component;
    // The expected number is read back from the text, not taken from the product, because %.6g has
    // already rounded it. It is compared without conversion, so the page has to be in U.S. units.
    // The text is never 0, so the relative tolerance holds.
    EXPECT_NEAR(input->Value(after), std::stod(text), 1e-9 * std::stod(text)) << input->label;
    for (const auto* other : inputs) {
      const bool shown =
          dialog.RowOf(other) >= 0 &&
          std::find(shownBefore.begin(), shownBefore.end(), other) != shownBefore.end();
      // An input that shares its storage with the edited one is meant to change with it and is
      // exempt.
      if (shown && !SameValue(*other, *input)) {
        EXPECT_EQ(other->Value(after), other->Value(before))
            << "typing into " << input->label << " changed " << other->label;
      }
    }
  }
  return typed;
}

// The same for the counts: each takes one more than it holds.
int TypeIntoEachCountRow(CDlgBridgeScour& dialog) {
  // Counts are whole numbers declared in a list of their own, so they get their own loop. Here the
  // other counts are compared whether or not they have a row, unlike the inputs above.
  int typed = 0;
  for (const auto* count : BridgeScour::kPierCounts) {
    const int row = dialog.RowOf(count);
    if (row < 0) {
      continue;
    }
    EXPECT_EQ(dialog.Grid()->GetItemText(row, 0), count->label);
    const BridgeScour::EBSCPier before = dialog.WorkingCopy().m_pier;
    // One more than before is sure to differ and stays a whole number.
    const int number = before.*count->member + 1;
    TypeInGridCell(*dialog.Grid(), row, 1, std::to_string(number).c_str());
    ++typed;
    const BridgeScour::EBSCPier& after = dialog.WorkingCopy().m_pier;
    EXPECT_EQ(after.*count->member, number) << count->label;
    for (const auto* other : BridgeScour::kPierCounts) {
      if (other->member != count->member) {
        EXPECT_EQ(after.*other->member, before.*other->member) << count->label;
      }
    }
  }
  return typed;
}

// How many of the declarations the dialog shows a row for.
template <typename List>
int RowsShown(const CDlgBridgeScour& dialog, const List& declarations) {
  // The declaration's address is what identifies its row. Taking it as const void* lets the same
  // function serve the lists of inputs and the list of counts.
  return static_cast<int>(std::count_if(std::begin(declarations), std::end(declarations),
                                        [&dialog](const void* d) { return dialog.RowOf(d) >= 0; }));
}

// How many of the grid's rows take a number.
int NumberRows(CSpreadSheetTavik& grid) {
  // Asks the grid which cells accept a number, without looking at the declarations, so that the
  // test can hold one count against the other.
  int rows = 0;
  for (int row = 1; row < grid.GetRowCount(); ++row) {
    rows += GridTyping::TakesANumber(grid, row) ? 1 : 0;
  }
  return rows;
}

// fill replaces or alters the component named by component, so that a page with many inputs shows
// from the start.
struct InputRowCase {
  const char* name;
  int component;
  std::function<void(EBridgeScourCalc&)> fill;
};

// Inputs that depend on a switch, a scour condition or a shape have a row only in some states. The
// cases are picked so that such rows come up; an input shown in none of them would go untested
// without any failure.
const InputRowCase kInputRowCases[] = {
    {"AbutmentAllMethods", BridgeScour::kAbutment,
     [](EBridgeScourCalc& calc) {
       calc.m_abutment = ScourCases::AbutmentAllMethods();
       // The switch adds the inputs for the floodplain's shear: Manning's n, the critical shear
       // stress and the unit weight of water.
       calc.m_abutment.m_defineShear = true;
     }},
    {"ContractionClearWaterAndLiveBed", BridgeScour::kContraction,
     [](EBridgeScourCalc& calc) {
       calc.m_contraction = ScourCases::C2();
       // A slow approach gives clear water, and under "All Methods" that brings up the inputs of
       // both the clear-water and the live-bed method.
       calc.m_contraction.m_v1 = 1.0;
     }},
    {"LongTermArmoringAndSlope", BridgeScour::kLongTerm,
     [](EBridgeScourCalc& calc) { calc.m_longTerm = ScourCases::L1AndL3(); }},
    {"LongTermTransportEqualsSupply", BridgeScour::kLongTerm,
     [](EBridgeScourCalc& calc) {
       calc.m_longTerm = ScourCases::NoSupply(2);
       // With this switch on, the sediment transport capacity becomes an input; without it the row
       // takes no number.
       calc.m_longTerm.m_userDefinedQs = true;
       calc.m_longTerm.m_v = 3.0;
       calc.m_longTerm.m_y = 4.0;
     }},
    {"LongTermReducedSupply", BridgeScour::kLongTerm,
     [](EBridgeScourCalc& calc) {
       calc.m_longTerm = ScourCases::NoSupply(3);
       // The future supply is set below the current one, which is the reduction this case is
       // about.
       calc.m_longTerm.m_supplyCurrent = 2.0;
       calc.m_longTerm.m_supplyFuture = 1.0;
     }},
    {"PierGroupOfPiles", BridgeScour::kPier,
     [](EBridgeScourCalc& calc) { calc.m_pier = ScourCases::P4(); }},
    {"PierCapInTheBed", BridgeScour::kPier,
     [](EBridgeScourCalc& calc) { calc.m_pier = ScourCases::P3(); }},
    {"PierAllMethods", BridgeScour::kPier,
     [](EBridgeScourCalc& calc) {
       calc.m_pier = ScourCases::P5();
       // Index 3 is "All Methods" in the pier's list, so the inputs of the separate methods stand
       // on one page.
       calc.m_pier.m_methodIndex = 3;
     }},
    {"PierSkewedCylinders", BridgeScour::kPier,
     [](EBridgeScourCalc& calc) {
       calc.m_pier = ScourCases::P1();
       // A group of cylinders at an angle asks for the spacing and the number of columns, so this
       // case also reaches a count.
       calc.m_pier.m_noseShape = BridgeScour::kGroupOfCylinders;
       calc.m_pier.m_theta = 10.0;
       calc.m_pier.m_s = 12.0;
       calc.m_pier.m_columns = 3;
     }},
    {"SpecialCoarseBed", BridgeScour::kSpecial,
     [](EBridgeScourCalc& calc) { calc.m_special = ScourCases::S1(); }},
    {"SpecialCohesive", BridgeScour::kSpecial,
     [](EBridgeScourCalc& calc) { calc.m_special = ScourCases::S2(); }},
    {"SpecialPressureFlowLiveBed", BridgeScour::kSpecial,
     [](EBridgeScourCalc& calc) {
       calc.m_special = ScourCases::S3();
       // Set in both components, because the special page and its contraction part each hold the
       // velocity. At 8 ft/s the bed is live and the inputs for the upstream section appear.
       calc.m_special.m_v1 = calc.m_special.m_contraction.m_v1 = 8.0;
     }},
};

}  // namespace

class ScourInputRowTest : public DlgBridgeScourTest,
                          public ::testing::WithParamInterface<InputRowCase> {};

// Every input row that a page shows edits the input it was made from: a value typed into the
// row of a declaration (found by the declaration, not by its caption) is the one the member
// it names then holds, and no other input shown changes.
TEST_P(ScourInputRowTest, EachInputRowStoresItsOwnMember) {
  const InputRowCase& c = GetParam();
  const int index = AddScour(c.component);
  // Done before the dialog is built, because the dialog takes its working copy from the project at
  // that point.
  c.fill(EditableScour(index));
  // Answers Yes to the question a grain size outside a method's limits raises, so that the typed
  // value is stored. It is declared before the dialog and therefore outlives it.
  TestSupport::MessageCollector messages(ZovCalcs::MessageBox::kIdYes);
  // Built and shown directly instead of through Run, which hands out a plain QWidget. The loops
  // need RowOf, Grid and WorkingCopy of the class itself.
  CDlgBridgeScour dialog(index);
  dialog.show();
  SettleEventLoop();
  // Every row that takes a number edits a declaration of its own.
  int declared = 0;
  switch (c.component) {
    case BridgeScour::kAbutment:
      declared = RowsShown(dialog, BridgeScour::kAbutmentInputs);
      break;
    case BridgeScour::kContraction:
      declared = RowsShown(dialog, BridgeScour::kContractionInputs);
      break;
    case BridgeScour::kLongTerm:
      declared = RowsShown(dialog, BridgeScour::kLongTermInputs);
      break;
    case BridgeScour::kPier:
      declared =
          RowsShown(dialog, BridgeScour::kPierInputs) + RowsShown(dialog, BridgeScour::kPierCounts);
      break;
    default:
      declared = RowsShown(dialog, BridgeScour::kSpecialInputs);
      break;
  }
  // Equal counts mean that no row takes a number without a declaration behind it. This is checked
  // before any typing, since typing can change which rows are there.
  EXPECT_EQ(declared, NumberRows(*dialog.Grid()));
  int typed = 0;
  switch (c.component) {
    case BridgeScour::kAbutment:
      typed =
          TypeIntoEachInputRow(dialog, &EBridgeScourCalc::m_abutment, BridgeScour::kAbutmentInputs);
      break;
    case BridgeScour::kContraction:
      typed = TypeIntoEachInputRow(dialog, &EBridgeScourCalc::m_contraction,
                                   BridgeScour::kContractionInputs);
      break;
    case BridgeScour::kLongTerm:
      typed =
          TypeIntoEachInputRow(dialog, &EBridgeScourCalc::m_longTerm, BridgeScour::kLongTermInputs);
      break;
    case BridgeScour::kPier:
      typed = TypeIntoEachInputRow(dialog, &EBridgeScourCalc::m_pier, BridgeScour::kPierInputs) +
              TypeIntoEachCountRow(dialog);
      break;
    default:
      typed =
          TypeIntoEachInputRow(dialog, &EBridgeScourCalc::m_special, BridgeScour::kSpecialInputs);
      break;
  }
  // The loops skip inputs without a row, so without this floor a page that showed none of them
  // would pass.
  EXPECT_GE(typed, 4);
}

INSTANTIATE_TEST_SUITE_P(EveryPage, ScourInputRowTest, ::testing::ValuesIn(kInputRowCases),
                         ScourCases::CaseName());

// A1 of the verification run, typed in: ys = 18.475 ft, shown 18.48 ft (5.63 m).
TEST_F(DlgBridgeScourTest, FroehlichsMethodInBothUnitSystems) {
  const int index = AddScour(0);
  EXPECT_TRUE(Run(
      index,
      [](QWidget* dialog) {
        Type(dialog, "Angle of Embankment to Flow", "70");
        Type(dialog, "Centerline Length of Embankment", "80");
        Type(dialog, "Length of Active Flow Obstructed By Embankment", "75");
        Type(dialog, "Flow Obstructed by Abutment and Approach Embankment", "960");
        Type(dialog, "Flow Area Obstructed by Embankment", "262.5");
        EXPECT_EQ(Shown(dialog, "Scour Hole Depth from Froehlich Method"), "18.48");
        EXPECT_EQ(Shown(dialog, "Scour Hole Depth from Froehlich Method", 0, 2), "ft");
        // The projected length is 80 ft x sin 70° = 80 x 0.9397 = 75.18 ft.
        EXPECT_EQ(Shown(dialog, "Projected Length of Embankment"), "75.18");
        // Angles at the limits are refused with a message; the old angle shows again.
        for (const char* angle : {"0", "180"}) {
          // A new collector for each angle, so that the count of one message refers to this entry
          // alone. Both limits themselves are refused: the range is open at 0 and at 180.
          TestSupport::MessageCollector messages;
          Type(dialog, "Angle of Embankment to Flow", angle);
          ASSERT_EQ(messages.Messages().size(), 1u) << angle;
          EXPECT_EQ(messages.Messages()[0].text,
                    "Angle of Embankment to Flow must be greater than 0 and less than 180 "
                    "degrees.");
          EXPECT_EQ(Shown(dialog, "Angle of Embankment to Flow"), "70.00");
        }
      },
      true));
  EXPECT_DOUBLE_EQ(ProjectScour(index).m_abutment.m_theta, 70.0);
  EXPECT_NEAR(ProjectScour(index).m_abutment.GetScourDepthFroehlich(), 18.472, 0.01);

  // Changes what the pages show and accept; the stored values stay in U.S. units, so the same
  // analysis can be opened again as it is.
  EKorvaneProject::SetUnits(true);
  EXPECT_TRUE(Run(
      index,
      [](QWidget* dialog) {
        EXPECT_EQ(Shown(dialog, "Scour Hole Depth from Froehlich Method"), "5.632");
        EXPECT_EQ(Shown(dialog, "Scour Hole Depth from Froehlich Method", 0, 2), "m");
        EXPECT_EQ(Shown(dialog, "Flow Area Obstructed by Embankment", 0, 2), "m^2");
        Type(dialog, "Flow Area Obstructed by Embankment", "10");
        EXPECT_EQ(Shown(dialog, "Flow Area Obstructed by Embankment"), "10.00");
      },
      true));
  // 10 m^2 / 0.3048^2 = 107.64 ft^2: the area typed in SI is stored in square feet.
  EXPECT_NEAR(ProjectScour(index).m_abutment.m_ae, 107.64, 0.01);
}

// A4 and A5 of the verification run: 8.87 ft, and 7.57 ft on a cohesive floodplain.
TEST_F(DlgBridgeScourTest, NchrpWithAndWithoutTheFloodplainShear) {
  const int index = AddScour(0);
  EXPECT_TRUE(Run(
      index,
      [](QWidget* dialog) {
        Choose(dialog, CDlgBridgeScour::kMethodListId, 2);
        // The option picked is also the number stored, as the check of the saved abutment type at
        // the end shows.
        Pick(dialog, "Abutment Type", 2);
        EXPECT_EQ(Shown(dialog, "Abutment Type"), "Spill-through abutment");
        Type(dialog, "Angle of Embankment to Flow", "90");
        Type(dialog, "Centerline Length of Embankment", "600");
        Type(dialog, "Width of Flood Plain", "1000");
        Type(dialog, "Flow Depth prior to Scour", "3.5");
        Type(dialog, "Upstream Flow Depth", "3.5");
        Type(dialog, "Unit Discharge, Upstream in Active, Approach Overbank Area (q1)", "5.7");
        Type(dialog, "Unit Discharge in Constricted Area (q2)", "10.1");
        Type(dialog, "D50", "0.001");
        EXPECT_EQ(Shown(dialog, "D50"), "0.001000");
        EXPECT_EQ(Shown(dialog, "D50", 0, 3), "0.0007 ft < D50");
        EXPECT_EQ(Shown(dialog, "Scour Hole Depth from NCHRP Method"), "8.87");
        // The row count with complete results, against which the next two counts are measured.
        const int rows = GridOf(dialog)->GetRowCount();
        Toggle(dialog, "Define Shear Stress of floodplain");
        EXPECT_EQ(RowWith(dialog, "Scour Hole Depth from NCHRP Method"), -1);
        // The switch adds 3 inputs, and as they are still empty the 11 rows of results give way to
        // 1 line that stands in for them.
        EXPECT_EQ(GridOf(dialog)->GetRowCount(), rows + 3 - 11 + 1);
        Type(dialog, "Manning's n", "0.025");
        Type(dialog, "Critical Shear Stress of Floodplain Material", "0.04");
        Type(dialog, "Unit Weight of Water", "62.4");
        // With the three inputs filled the results are back in full, so only the 3 added rows
        // remain as the difference.
        EXPECT_EQ(GridOf(dialog)->GetRowCount(), rows + 3);
        EXPECT_EQ(Shown(dialog, "Scour Hole Depth from NCHRP Method"), "7.57");
        SaveScreenshot(*dialog, "scour_abutment_nchrp.png");
      },
      true));
  EXPECT_TRUE(ProjectScour(index).m_abutment.m_defineShear);
  EXPECT_EQ(ProjectScour(index).m_abutment.m_abutmentType, 2);
}

// Each method's results under its own heading, ending with its depth, as the paper prints them.
TEST_F(DlgBridgeScourTest, AbutmentAllMethodsShowsEachMethodsResultsAndDepth) {
  const int index = AddScour(0);
  EditableScour(index).m_abutment = ScourCases::AbutmentAllMethods();
  EXPECT_FALSE(Run(index, [](QWidget* dialog) {
    EXPECT_EQ(ListOf(dialog, CDlgBridgeScour::kMethodListId)->currentIndex(), 3);
    // The plain heading belongs to a single method's page; here each method has a heading of its
    // own.
    EXPECT_EQ(RowWith(dialog, "Results"), -1);
    const int froehlich = RowWith(dialog, "Results of Froehlich's Method");
    const int hire = RowWith(dialog, "Results of the HIRE Method");
    const int nchrp = RowWith(dialog, "Results of the NCHRP Method");
    EXPECT_GT(froehlich, 0);
    // The row just above the next heading is the last one of this method's block, so this checks
    // both that the depth belongs to the block and that it closes it.
    EXPECT_EQ(RowWith(dialog, "Scour Hole Depth from Froehlich Method"), hire - 1);
    EXPECT_EQ(RowWith(dialog, "Scour Hole Depth from HIRE Method"), nchrp - 1);
    EXPECT_GT(RowWith(dialog, "Scour Hole Depth from NCHRP Method"), nchrp);
    EXPECT_EQ(Shown(dialog, "Scour Hole Depth from Froehlich Method"), "18.48");
    GridOf(dialog)->scrollToBottom();
    SaveScreenshot(*dialog, "scour_abutment_all_methods.png");
  }));
}

// A clear-water depth that the relations put 2,312 ft deep (by hand) shows its result and,
// under the results, the note that it lies beyond every real channel.
TEST_F(DlgBridgeScourTest, AnAbutmentDepthBeyondEveryChannelIsNamedUnderTheResults) {
  const int index = AddScour(0);
  // Put into the project directly, ready computed by the fixture's figures, so the page opens with
  // the deep result and no typing is needed.
  EditableScour(index).m_abutment = ScourCases::AbutmentBeyondEveryChannel();
  EXPECT_FALSE(Run(index, [](QWidget* dialog) {
    const double yc = ScourCases::AbutmentBeyondEveryChannelDepth();
    // Two decimals as the row shows them: within half a hundredth.
    EXPECT_NEAR(std::stod(Shown(dialog, "Flow Depth including Contraction Scour")), yc, 0.005);
    const CSpreadSheetTavik* grid = GridOf(dialog);
    const int last = grid->GetRowCount() - 1;
    // The notes close the page, so they are read from the end: the flow depth's note two rows
    // above the last, the scour depth's note in the last row.
    EXPECT_NEAR(
        ScourCases::BeyondEveryChannelDepth(grid->GetItemText(last - 2, 0),
                                            "Flow Depth including Contraction Scour", "ft", "1000"),
        yc, 0.006);
    // The scour depth is the flow depth less the 100 ft of water there before scour, so about
    // 2,212 ft against 2,312 ft, and it passes the 1000 ft bound by itself.
    EXPECT_NEAR(
        ScourCases::BeyondEveryChannelDepth(grid->GetItemText(last, 0),
                                            "Scour Hole Depth by the NCHRP method", "ft", "1000"),
        yc - 100.0, 0.006);
    GridOf(dialog)->scrollToBottom();
    SaveScreenshot(*dialog, "scour_abutment_beyond_every_channel.png");
  }));
}

// On every component's page a velocity, depth, flow, width, grain size, unit weight or
// roughness below 0 or beyond what a river carries is refused naming the row and the range; the row
// keeps its value, and a value inside is taken. Rows that another method or a given approach brings
// up are reached so first.
TEST_F(DlgBridgeScourTest, EachPageRefusesValuesOutsideTheirRanges) {
  // The members with defaults tell how to reach the row: a method to choose, values to type first,
  // a list to set, a switch to turn. An entry whose row shows from the start leaves them out.
  struct Case {
    int component;
    const char* label;
    const char* below;
    const char* inside;
    const char* above;
    const char* message;
    int method = 0;
    std::vector<std::pair<const char*, const char*>> given = {};
    const char* choice = nullptr;  // a list row, set to its option 1
    const char* toggle = nullptr;  // a switch row, turned over
  };
  // A clear-water approach (Vc 2.11 ft/s), which under "All Methods" brings up the rows of
  // both methods.
  const std::vector<std::pair<const char*, const char*>> approach = {
      {"Average Depth Upstream of Contraction", "8.6"},
      {"D50", "0.0023"},
      {"Average Velocity Upstream", "1.5"}};
  // Labels are spelled as in the grid, with leading spaces where a row is indented; the messages
  // name the row without them. Several values lie just past a limit, such as 100001 against 100000
  // and 0.51 against 0.5.
  const Case cases[] = {
      {0, "Flow Obstructed by Abutment and Approach Embankment", "-1", "500", "2e7",
       "Flow Obstructed by Abutment and Approach Embankment must be from 0 to 10000000 cfs."},
      {1, "Average Velocity Upstream", "-2", "3", "1e6",
       "Average Velocity Upstream must be from 0 to 100 ft/s."},
      {1, "Average Depth Upstream of Contraction", "-2", "5", "1e6",
       "Average Depth Upstream of Contraction must be from 0 to 1000 ft."},
      {2, "Average Channel Velocity", "-3", "4", "101",
       "Average Channel Velocity must be from 0 to 100 ft/s."},
      {1, "D50", "-0.01", "0.1", "51", "D50 must be from 0 to 50 ft."},
      {2, "Unit Weight of Water", "0.5", "62.4", "1001",
       "Unit Weight of Water must be from 56.16 to 93.6 lb/ft^3."},
      {1, "  Bottom Width in Contracted Section", "-1", "118.25", "2e5",
       "Bottom Width in Contracted Section must be from 0 to 100000 ft.", 1, approach},
      {1, "Width in Contracted Section", "-0.5", "118.25", "1e6",
       "Width in Contracted Section must be from 0 to 100000 ft.", 1, approach},
      {1, "Width Upstream that is Transporting Sediment", "-322", "322", "100001",
       "Width Upstream that is Transporting Sediment must be from 0 to 100000 ft.", 1, approach},
      {2,
       "D50",
       "-0.002",
       "0.002",
       "50.5",
       "D50 must be from 0 to 50 ft.",
       1,
       {},
       "Slope Equation"},
      // A roughness of 1000 gave a flow depth of thousands of feet without a word; one of 10
      // (the channel's sheet flows') a 289-ft depth at a 6-ft toe. A natural channel's or
      // floodplain's n tops out near 0.2.
      {0,
       "Manning's n",
       "-0.01",
       "0.025",
       "1000",
       "Manning's n must be more than 0 and at most 0.5.",
       2,
       {},
       nullptr,
       "Define Shear Stress of floodplain"},
      {0,
       "Manning's n",
       "-0.01",
       "0.5",
       "10",
       "Manning's n must be more than 0 and at most 0.5.",
       2,
       {},
       nullptr,
       "Define Shear Stress of floodplain"},
      {2, "Manning's n Value", "-0.01", "0.027", "1000",
       "Manning's n Value must be more than 0 and at most 0.5.", 1},
      {2, "Manning's n Value", "-0.01", "0.2", "0.51",
       "Manning's n Value must be more than 0 and at most 0.5.", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Each case gets an analysis of its own, so values typed for one do not decide which rows the
    // next one shows.
    const int index = AddScour(c.component);
    EXPECT_FALSE(Run(index, [&c](QWidget* dialog) {
      // The method comes first because it decides which rows exist. The given values follow, since
      // the width rows of the contraction page come up only once the approach is known.
      Choose(dialog, CDlgBridgeScour::kMethodListId, c.method);
      for (const auto& [label, text] : c.given) {
        Type(dialog, label, text);
      }
      if (c.choice != nullptr) {
        Pick(dialog, c.choice, 1);
      }
      if (c.toggle != nullptr) {
        Toggle(dialog, c.toggle);
      }
      // Read after the preparation, as the row may not exist before it.
      const std::string before = Shown(dialog, c.label);
      // Created after the preparation too, so that the count below covers the entries under test
      // and nothing else.
      TestSupport::MessageCollector messages;
      for (const char* refused : {c.below, c.above}) {
        Type(dialog, c.label, refused);
        EXPECT_EQ(Shown(dialog, c.label), before) << refused;
      }
      // One message per refusal, with the same text for a value too low and one too high. The
      // ASSERT guards the two reads that follow.
      ASSERT_EQ(messages.Messages().size(), 2u);
      EXPECT_EQ(messages.Messages()[0].text, c.message);
      EXPECT_EQ(messages.Messages()[1].text, c.message);
      Type(dialog, c.label, c.inside);
      EXPECT_EQ(messages.Messages().size(), 2u) << c.inside << " is taken without a word";
    }));
  }
}

// A width read outside its range is shown as it stands, with its range in place of the
// results; a width inside typed over it brings the results.
TEST_F(DlgBridgeScourTest, AnInputReadOutsideItsRangeShowsItsRangeInPlaceOfResults) {
  const int index = AddScour(1);
  EditableScour(index).m_contraction = ScourCases::C1();
  // Written straight into the project, as a file might bring it; the dialog would refuse this
  // number if it were typed.
  EditableScour(index).m_contraction.m_w1 = 123456.0;
  EXPECT_FALSE(Run(index, [](QWidget* dialog) {
    const CSpreadSheetTavik* grid = GridOf(dialog);
    EXPECT_EQ(Shown(dialog, "Width Upstream that is Transporting Sediment"), "123456.00");
    // The range stands in the last row, where the results would otherwise end the page, and the
    // live-bed depth has no row at all.
    EXPECT_EQ(grid->GetItemText(grid->GetRowCount() - 1, 0),
              "Width Upstream that is Transporting Sediment must be from 0 to 100000 ft.");
    EXPECT_EQ(RowWith(dialog, "Scour Depth for Live Bed"), -1);
    SaveScreenshot(*dialog, "scour_input_outside_its_range.png");
    Type(dialog, "Width Upstream that is Transporting Sediment", "322");
    EXPECT_EQ(Shown(dialog, "Scour Depth for Live Bed"), "10.07");
  }));
}

// A pier length read out of range stands in place of the results: no message at opening
// nor at each refill; typing a length inside brings the results.
TEST_F(DlgBridgeScourTest, APierInputReadOutsideItsRangeShowsItsRangeWithoutAMessage) {
  const int index = AddScour(BridgeScour::kPier);
  EditableScour(index).m_pier = ScourCases::P1();
  EditableScour(index).m_pier.m_length = 20000.0;
  // Set up before the dialog opens, so that a message raised while opening would be caught as
  // well.
  TestSupport::MessageCollector messages;
  EXPECT_FALSE(Run(index, [&messages](QWidget* dialog) {
    const CSpreadSheetTavik* grid = GridOf(dialog);
    EXPECT_EQ(Shown(dialog, "Length of Pier"), "20000.00");
    EXPECT_EQ(grid->GetItemText(grid->GetRowCount() - 1, 0),
              "Length of Pier must be from 0 to 10000 ft.");
    EXPECT_EQ(RowWith(dialog, "Scour Depth"), -1);
    // Typing into another row makes the grid fill again with the length still out of range. That
    // must not raise a message either, or the user would get one at every edit.
    Type(dialog, "Angle of Attack", "0");
    EXPECT_TRUE(messages.Messages().empty());
    SaveScreenshot(*dialog, "scour_pier_input_outside_its_range.png");
    Type(dialog, "Length of Pier", "59");
    EXPECT_EQ(Shown(dialog, "Scour Depth"), "9.60");
  }));
}

// C1 of the verification run (a live bed) in U.S. units, then in SI.
TEST_F(DlgBridgeScourTest, ContractionLiveBedInBothUnitSystems) {
  const int index = AddScour(1);
  EXPECT_TRUE(Run(
      index,
      [](QWidget* dialog) {
        // The header and five rows: the rest of the inputs wait until the scour condition is
        // known. That is why the depth, D50 and velocity are typed first; the 9.86 ft/s lies above
        // the critical 2.11 ft/s, so the bed is live.
        EXPECT_EQ(GridOf(dialog)->GetRowCount(), 6);
        Type(dialog, "Average Depth Upstream of Contraction", "8.6");
        Type(dialog, "D50", "0.0023");
        Type(dialog, "Average Velocity Upstream", "9.86");
        EXPECT_EQ(Shown(dialog, "  Contraction Scour Condition"), "Live Bed");
        Type(dialog, "Slope of Energy Grade Line at Approach Section", "0.004");
        Type(dialog, "Flow in Contracted Section", "27300");
        Type(dialog, "Flow Upstream that is Transporting Sediment", "27300");
        Type(dialog, "Width in Contracted Section", "118.25");
        Type(dialog, "Width Upstream that is Transporting Sediment", "322");
        Type(dialog, "Depth Prior to Scour in Contracted Section", "7.1");
        EXPECT_EQ(Shown(dialog,
                        "  Critical velocity above which bed material of size D and smaller will "
                        "be transported"),
                  "2.11");
        EXPECT_EQ(Shown(dialog, "Scour Depth for Live Bed"), "10.07");
        const CSpreadSheetTavik* grid = GridOf(dialog);
        // The last row is advice and not a result. It names "All Methods" because this method
        // alone does not check for armoring.
        EXPECT_EQ(grid->GetItemText(grid->GetRowCount() - 1, 0),
                  "Scour may be limited by armoring. Select ‘All Methods’ option to check.");
      },
      true));

  EKorvaneProject::SetUnits(true);
  EXPECT_TRUE(Run(
      index,
      [](QWidget* dialog) {
        // Converted from the unrounded depth: 10.07 ft taken as shown would give 3.069 m.
        EXPECT_EQ(Shown(dialog, "Scour Depth for Live Bed"), "3.068");
        // Grain sizes are shown in millimetres: 0.0023 ft x 304.8 = 0.70104 mm.
        EXPECT_EQ(Shown(dialog, "D50"), "0.70104");
        EXPECT_EQ(Shown(dialog, "D50", 0, 2), "mm");
        EXPECT_EQ(Shown(dialog, "D50", 0, 3), "0.0002 m < D50");
        EXPECT_EQ(Shown(dialog, "Temperature of Water", 0, 2), "ºC");
        // 0.1 mm lies under the method's limit of 0.0002 m, which is 0.2 mm. The dialog asks, the
        // collector answers No, and the old size shows again.
        TestSupport::MessageCollector messages(ZovCalcs::MessageBox::kIdNo);
        Type(dialog, "D50", "0.1");
        ASSERT_EQ(messages.Messages().size(), 1u);
        EXPECT_EQ(messages.Messages()[0].text,
                  "The value is below of the limits of this method.  Do you wish to continue?");
        EXPECT_EQ(Shown(dialog, "D50"), "0.70104");
        // Unit weights typed in SI come back as typed.
        Type(dialog, "Unit Weight of Water", "9810");
        Type(dialog, "Unit Weight of Sediment", "26000");
      },
      true));
  // The declined size left no trace: the stored D50 is still the number typed in feet, not one
  // that went to millimetres and back.
  EXPECT_DOUBLE_EQ(ProjectScour(index).m_contraction.m_d50, 0.0023);
  TestSupport::TempDir dir;
  // The unit weights were converted to lb/ft^3 for storage, written to the file and converted back
  // for the page, and still have to show as typed.
  SaveAndReopen(dir);
  EXPECT_FALSE(Run(index, [](QWidget* dialog) {
    EXPECT_EQ(Shown(dialog, "Unit Weight of Water"), "9810.00");
    EXPECT_EQ(Shown(dialog, "Unit Weight of Sediment"), "26000.00");
    EXPECT_EQ(Shown(dialog, "Unit Weight of Sediment", 0, 2), "N/m^3");
  }));
}

// C2 of the verification run under "All Methods".
TEST_F(DlgBridgeScourTest, ContractionAllMethods) {
  const int index = AddScour(1);
  EditableScour(index).m_contraction = ScourCases::C2();
  EXPECT_FALSE(Run(index, [](QWidget* dialog) {
    const int heading = RowWith(dialog, "Results of Clear Water Method");
    ASSERT_GT(heading, 0);
    // Positions are counted from the heading because "Scour Depth" is a short label; being three
    // rows below it ties the row to the clear-water method. Its 16.34 ft is the 22.74 ft after
    // scour less 6.40 ft before.
    EXPECT_EQ(RowWith(dialog, "Average Depth in Contracted Section after Scour"), heading + 2);
    EXPECT_EQ(Shown(dialog, "Average Depth in Contracted Section after Scour"), "22.74");
    EXPECT_EQ(RowWith(dialog, "Scour Depth"), heading + 3);
    EXPECT_EQ(Shown(dialog, "Scour Depth"), "16.34");
    // A negative depth is shown as it comes out and is not raised to 0.
    EXPECT_EQ(Shown(dialog, "Recommended Scour Depth"), "-2.84");
  }));
  EKorvaneProject::SetUnits(true);
  EXPECT_FALSE(Run(index, [](QWidget* dialog) {
    EXPECT_EQ(Shown(dialog, "Shear Applied to Bed by Live-Bed Scour", 0, 2), "N/m^2");
    GridOf(dialog)->scrollToBottom();
    SaveScreenshot(*dialog, "scour_contraction_all_methods_si.png");
  }));
}

// L1 of the verification run, typed in: Dc 0.5531 ft, 3.87 ft of degradation, an armor
// 1.66 ft thick; in SI 0.1686 m, 1.18 m and 0.51 m.
TEST_F(DlgBridgeScourTest, LongTermArmoringInBothUnitSystems) {
  const int index = AddScour(2);
  // Kept outside the dialog's function, so that the SI pass can hold its own figure against the
  // one shown in U.S. units.
  std::string shearUS;
  EXPECT_TRUE(Run(
      index,
      [&shearUS](QWidget* dialog) {
        EXPECT_EQ(Shown(dialog, "Armor Thickness Factor"), "2.0");
        Toggle(dialog, "Coarse Bed Material");
        // A coarse bed takes no Manning's n, so the row goes away when the switch is turned on.
        EXPECT_EQ(RowWith(dialog, "Manning's n Value"), -1);
        // Option 2 is the factor 3.0, stored as 3: the options count from 0 and the factors from
        // 1.
        Pick(dialog, "Armor Thickness Factor", 2);
        Type(dialog, "Shield's Parameter", "0.03");
        Type(dialog, "Depth or Hydraulic Radius", "19");
        Type(dialog, "Average Channel Velocity", "10.7");
        Type(dialog, "D84", "0.689");
        Type(dialog, "Percent of Bed Material Coarser than Critical Bed Material Size", "30");
        EXPECT_EQ(Shown(dialog, "Critical Bed Material Size"), "0.5531");
        // The armor is 3 x 0.5531 = 1.66 ft thick, and with 30 percent of the bed coarser than
        // that size the bed drops 1.66 x (1 / 0.30 - 1) = 3.87 ft before it forms.
        EXPECT_EQ(Shown(dialog, "Depth of Degradation until Armor is Expected to Develop"), "3.87");
        EXPECT_EQ(Shown(dialog, "Armor Thickness"), "1.66");
        EXPECT_EQ(Shown(dialog, "Boundary Shear Stress", 0, 2), "lb/ft^2");
        shearUS = Shown(dialog, "Boundary Shear Stress");
      },
      true));
  EXPECT_EQ(ProjectScour(index).m_longTerm.m_armorFactor, 3);
  EXPECT_TRUE(ProjectScour(index).m_longTerm.m_coarseBed);

  EKorvaneProject::SetUnits(true);
  EXPECT_FALSE(Run(index, [&shearUS](QWidget* dialog) {
    EXPECT_EQ(Shown(dialog, "Critical Bed Material Size"), "0.16860");
    EXPECT_EQ(Shown(dialog, "Depth of Degradation until Armor is Expected to Develop"), "1.180");
    EXPECT_EQ(Shown(dialog, "Armor Thickness"), "0.506");
    EXPECT_EQ(Shown(dialog, "Boundary Shear Stress", 0, 2), "N/m^2");
    // 1 lb/ft^2 is 47.88 N/m^2. The first check compares the two pages with each other, the second
    // with the reference value, so an error common to both pages is found too.
    EXPECT_NEAR(ShownNumber(dialog, "Boundary Shear Stress"), std::stod(shearUS) * 47.88, 0.01);
    EXPECT_NEAR(ShownNumber(dialog, "Boundary Shear Stress"), 81.52, 0.01);
    EXPECT_EQ(Shown(dialog, "D84", 0, 2), "mm");
  }));
}

// L1's armoring and L3's slope under "All Methods": each heading shows its own result.
TEST_F(DlgBridgeScourTest, LongTermAllMethodsShowsBothDegradations) {
  const int index = AddScour(2);
  EXPECT_FALSE(Run(index, [](QWidget* dialog) {
    // Choosing the method first brings up the inputs of armoring and slope together. Inputs the
    // two share, such as the depth and the velocity, are typed once.
    Choose(dialog, CDlgBridgeScour::kMethodListId, 2);
    Toggle(dialog, "Coarse Bed Material");
    Pick(dialog, "Armor Thickness Factor", 2);
    Pick(dialog, "Slope Equation", 1);
    Type(dialog, "Shield's Parameter", "0.03");
    Type(dialog, "Depth or Hydraulic Radius", "19");
    Type(dialog, "Average Channel Velocity", "10.7");
    Type(dialog, "D84", "0.689");
    Type(dialog, "Manning's n Value", "0.027");
    Type(dialog, "D50", "0.000984");
    Type(dialog, "D90", "0.00315");
    Type(dialog, "Discharge Per Unit Width", "2.23");
    Type(dialog, "Current Slope", "0.0014");
    Type(dialog, "Distance Upstream of Base Level Control", "1800");
    Type(dialog, "Percent of Bed Material Coarser than Critical Bed Material Size", "30");
    // Taken after the typing, because row numbers are good only until the next edit. A result
    // lying below its own heading is what tells the two methods apart.
    const int armoring = RowWith(dialog, "Results of Armoring");
    const int slope = RowWith(dialog, "Results of Slope");
    ASSERT_GT(armoring, 0);
    ASSERT_GT(slope, armoring);
    EXPECT_GT(RowWith(dialog, "Depth of Degradation until Armor is Expected to Develop"), armoring);
    EXPECT_EQ(Shown(dialog, "Depth of Degradation until Armor is Expected to Develop"), "3.87");
    EXPECT_GT(RowWith(dialog, "Ultimate Degradation Amount"), slope);
    EXPECT_EQ(Shown(dialog, "Ultimate Degradation Amount"), "2.31");
    GridOf(dialog)->scrollToBottom();
    SaveScreenshot(*dialog, "scour_longterm_all_methods.png");
    // Shields' slope equation asks for both unit weights under the slope method too.
    Choose(dialog, CDlgBridgeScour::kMethodListId, 1);
    Pick(dialog, "Slope Equation", 0);
    EXPECT_GT(RowWith(dialog, "Unit Weight of Water"), 0);
    EXPECT_GT(RowWith(dialog, "Unit Weight of Sediment"), 0);
  }));
}

TEST_F(DlgBridgeScourTest, AUserDefinedQsSurvivesSavingAndReopening) {
  const int index = AddScour(2);
  // Refers to the analysis inside the project and is used for the set-up alone. After reopening,
  // the test asks the project for it again.
  BridgeScour::EBSClongTerm& longTerm = EditableScour(index).m_longTerm;
  longTerm.m_methodIndex = 1;
  longTerm.m_slopeEquation = 2;
  EXPECT_TRUE(Run(
      index,
      [](QWidget* dialog) {
        // The switch comes first: until it is on, the capacity is not a value to be typed.
        Toggle(dialog, "Define Sediment Transport Capacity Per Unit Width (qs)");
        Type(dialog, "Sediment Transport Capacity Per Unit Width (qs)", "0.123457");
      },
      true));
  TestSupport::TempDir dir;
  SaveAndReopen(dir);
  EXPECT_TRUE(ProjectScour(index).m_longTerm.m_userDefinedQs);
  // The six digits typed must come back from the file exactly, with the switch that gives them
  // their meaning.
  EXPECT_DOUBLE_EQ(ProjectScour(index).m_longTerm.m_qs, 0.123457);
  EXPECT_FALSE(Run(index, [](QWidget* dialog) {
    EXPECT_EQ(Shown(dialog, "Sediment Transport Capacity Per Unit Width (qs)"), "0.123457");
  }));
}

// The edits touch a value, both lists and a switch on a second component, so the test covers the
// ways in which the dialog can change its copy. The project is compared as the text it would
// write, which takes in members no check names.
TEST_F(DlgBridgeScourTest, CancelAfterEditsLeavesTheProjectAsItWas) {
  const int index = AddScour(0);
  EditableScour(index).m_abutment = ScourCases::A1();
  const std::string before = TestSupport::WrittenProject();
  EXPECT_FALSE(Run(index, [](QWidget* dialog) {
    Type(dialog, "Centerline Length of Embankment", "95");
    Choose(dialog, CDlgBridgeScour::kMethodListId, 3);
    Choose(dialog, CDlgBridgeScour::kLocationListId, 2);
    Toggle(dialog, "Coarse Bed Material");
  }));
  EXPECT_EQ(TestSupport::WrittenProject(), before);
}

// OK without edits keeps every stored value, even those the grid rounds.
TEST_F(DlgBridgeScourTest, OkWithoutEditsKeepsTheBlock) {
  const int index = AddScour(2);
  EditableScour(index).m_longTerm = ScourCases::L1AndL3();
  // More digits than the grid shows in either system. If OK read the values back from the cells,
  // these digits would be lost.
  EditableScour(index).m_longTerm.m_d50 = 0.000123456789;
  // Brings the results in line with the new D50 before the text is taken, so that they cannot
  // account for a difference later.
  EditableScour(index).m_longTerm.Compute();
  const std::string before = TestSupport::WrittenProject();
  // In SI a value read back from the page would also go through a conversion, which makes an
  // unwanted rewrite easier to notice. The setting goes back to U.S. units before the comparison,
  // so both texts are written under the same one.
  EKorvaneProject::SetUnits(true);
  EXPECT_TRUE(Run(
      index, [](QWidget*) {}, true));
  EKorvaneProject::SetUnits(false);
  EXPECT_EQ(TestSupport::WrittenProject(), before);
}

// A double-click in the tree opens the dialog; OK writes the analysis back, and the tree
// still shows it, selected.
TEST_F(DlgBridgeScourTest, OkFromTheTreeWritesBack) {
  CMainFrame frame;
  frame.AddCalc(ZovCalcs::BRIDGESCOUR);
  const ZovCalcs::KorvaneGuid guid = EKorvaneProject::GetCalcAt(0)->GetGuid();
  const std::string name = EKorvaneProject::GetCalcAt(0)->GetName();
  // Queued before the double-click, because the dialog opens and closes within the handling of
  // that signal.
  AnswerNextDialog([](QWidget* dialog) {
    Type(dialog, "Centerline Length of Embankment", "80");
    PressButton(*dialog, QDialogButtonBox::Ok);
  });
  emit frame.TreeBar()->Tree()->itemDoubleClicked(frame.TreeBar()->CalcItem(0), 0);
  EXPECT_DOUBLE_EQ(ProjectScour(0).m_abutment.m_lc, 80.0);
  // OK replaces the contents of the analysis but must leave its identity and name alone.
  EXPECT_EQ(ProjectScour(0).GetGuid(), guid);
  EXPECT_EQ(ProjectScour(0).GetName(), name);
  ASSERT_NE(frame.TreeBar()->CalcItem(0), nullptr);
  EXPECT_EQ(frame.TreeBar()->CalcItem(0)->text(0), QString::fromStdString(name));
  EXPECT_EQ(frame.TreeBar()->Tree()->currentItem(), frame.TreeBar()->CalcItem(0));
}

// The channel analysis takes index 0 and the scour analysis index 1. The loop then tries a
// negative index, the index of another kind of analysis, the first one past the end and one far
// beyond it.
TEST_F(DlgBridgeScourTest, AnIndexWithoutABridgeScourAnalysisRefusesToOpen) {
  EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  const int scour = AddScour(0);
  const std::string before = TestSupport::WrittenProject();
  for (const int index : {-2, 0, scour + 1, 40}) {
    TestSupport::MessageCollector messages;
    // Refusal means two things here: no dialog appears, and the call returns false.
    ExpectEachRefusesWithoutADialog({[index] { return EditBridgeScour(index); }});
    ASSERT_EQ(messages.Messages().size(), 1u) << index;
    EXPECT_EQ(messages.Messages()[0].text, "There is no bridge scour analysis at index " +
                                               std::to_string(index) + " of the project.");
  }
  EXPECT_EQ(TestSupport::WrittenProject(), before);
}

// Opens whichever analysis is current, without being given an index. The current one is the
// second, so a mix-up of the two would show in the component list and in the first one's depth,
// which has to stay 0.
TEST_F(DlgBridgeScourTest, TheCurrentAnalysisOpensThroughItsEditorEntry) {
  AddScour(0);
  const int second = AddScour(1);
  EKorvaneProject::SetCurrentCalcIndex(second);
  AnswerNextDialog([](QWidget* dialog) {
    EXPECT_EQ(ListOf(dialog, CDlgBridgeScour::kLocationListId)->currentIndex(), 1);
    Type(dialog, "Average Depth Upstream of Contraction", "8.6");
    PressButton(*dialog, QDialogButtonBox::Ok);
  });
  EXPECT_TRUE(EditCurrentBridgeScour());
  EXPECT_DOUBLE_EQ(ProjectScour(second).m_contraction.m_y1, 8.6);
  EXPECT_DOUBLE_EQ(ProjectScour(0).m_contraction.m_y1, 0.0);
}

// A component index from a file that names no component: the header alone, an empty
// and disabled method list, and the index written back unchanged.
TEST_F(DlgBridgeScourTest, AComponentIndexOutsideTheListShowsOnlyTheHeader) {
  // The list has no entry for 7 and shows -1. OK has to keep the 7 and not store the -1 of the
  // list in its place.
  const int index = AddScour(7);
  EXPECT_TRUE(Run(
      index,
      [](QWidget* dialog) {
        EXPECT_EQ(GridOf(dialog)->GetRowCount(), 1);
        EXPECT_EQ(ListOf(dialog, CDlgBridgeScour::kLocationListId)->currentIndex(), -1);
        EXPECT_EQ(ListOf(dialog, CDlgBridgeScour::kMethodListId)->count(), 0);
        EXPECT_FALSE(ListOf(dialog, CDlgBridgeScour::kMethodListId)->isEnabled());
      },
      true));
  EXPECT_EQ(ProjectScour(index).m_componentIndex, 7);
}

TEST_F(DlgBridgeScourTest, EnlargingTheDialogEnlargesOnlyTheGrid) {
  const int index = AddScour(0);
  EXPECT_FALSE(Run(index, [](QWidget* dialog) {
    const QSize grid = GridOf(dialog)->size();
    const QSize list = ListOf(dialog, CDlgBridgeScour::kLocationListId)->size();
    QPushButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    // Measures from the button's upper left corner to the dialog's lower right one, in the
    // dialog's coordinates. Called before and after the enlargement, it gives the same distance if
    // the button moved along with the corner.
    const auto fromCorner = [dialog, ok] {
      return QPoint(dialog->width(), dialog->height()) - ok->mapTo(dialog, QPoint(0, 0));
    };
    const QPoint before = fromCorner();
    dialog->resize(dialog->size() + QSize(200, 100));
    // The layout is applied through events, so the sizes are read only after these have run.
    SettleEventLoop();
    EXPECT_EQ(GridOf(dialog)->size(), grid + QSize(200, 100));
    EXPECT_EQ(ListOf(dialog, CDlgBridgeScour::kLocationListId)->size(), list);
    EXPECT_EQ(fromCorner(), before);
  }));
}

// "open_dlg" knows no dialog of a bridge scour analysis: it shows nothing, saves the
// analysis unchanged and ends with 1.
TEST_F(DlgBridgeScourTest, OpenDialogShowsNoDialogForABridgeScourAnalysis) {
  AddScour(2);
  EditableScour(0).m_longTerm = ScourCases::L1();
  TestSupport::TempDir dir;
  const std::string path = dir.File("scour.kvn");
  ASSERT_TRUE(EKorvaneProject::SaveFile(path));
  const std::string before = TestSupport::ReadWholeFile(path);
  // Only the text from the analysis's own block to the end of the file is compared; what stands
  // before it may be written differently by the run.
  const std::string block = before.substr(before.find("BRIDGESCOURCALC"));
  EKorvaneProject::ResetAll();
  // Three dialog numbers are tried, with the project emptied after each so that the next run loads
  // the file into an empty one.
  for (const char* kind : {"0", "1", "2"}) {
    ExpectEachRefusesWithoutADialog({[&path, kind] {
      CKorvaneApp app({"-open_dlg", "0", kind, path});
      EXPECT_TRUE(app.InitInstance()) << kind;
      EXPECT_EQ(app.ExitInstance(), 1) << kind;
      // The helper expects a refusal, and false is what counts as one; the real checks are the two
      // lines above.
      return false;
    }});
    const std::string after = TestSupport::ReadWholeFile(path);
    EXPECT_EQ(after.substr(after.find("BRIDGESCOURCALC")), block) << kind;
    EKorvaneProject::ResetAll();
  }
}

// P1 of the verification run, typed in: 9.86 ft limited to 9.60 ft (3.01 m and 2.93 m).
TEST_F(DlgBridgeScourTest, PierHec18InBothUnitSystems) {
  const int index = AddScour(3);
  EXPECT_TRUE(Run(
      index,
      [](QWidget* dialog) {
        // A new pier starts on method 1, HEC-18, where the abutment and the contraction start on
        // 0.
        EXPECT_EQ(ListOf(dialog, CDlgBridgeScour::kMethodListId)->currentIndex(), 1);
        EXPECT_EQ(Shown(dialog, "Pier Shape"), "Round Nose");
        Type(dialog, "Depth Upstream of Pier", "10.2");
        Type(dialog, "Velocity Upstream of Pier", "11.02");
        Type(dialog, "Width of Pier", "4");
        Type(dialog, "Length of Pier", "59");
        // The Froude number is 11.02 / (32.2 x 10.2)^½ = 0.61. Below 0.8, HEC-18 caps the scour at
        // 2.4 times the pier width, here 2.4 x 4 = 9.60 ft, and the smaller of that and 9.86 ft is
        // the result.
        EXPECT_EQ(Shown(dialog, "Froude Number Upstream"), "0.61");
        EXPECT_EQ(Shown(dialog, "Computed Scour Depth"), "9.86");
        EXPECT_EQ(Shown(dialog, "Maximum Scour Depth Check"), "9.60");
        EXPECT_EQ(Shown(dialog, "Scour Depth"), "9.60");
        // Refused entries say why; the old values show again.
        TestSupport::MessageCollector messages;
        // The width may not be 0, while the angle may be 0 but not negative, so the two messages
        // are worded differently.
        Type(dialog, "Width of Pier", "0");
        Type(dialog, "Angle of Attack", "-5");
        ASSERT_EQ(messages.Messages().size(), 2u);
        EXPECT_EQ(messages.Messages()[0].text, "Width of Pier must be greater than 0.");
        EXPECT_EQ(messages.Messages()[1].text, "Angle of Attack must be 0 or greater.");
        EXPECT_EQ(Shown(dialog, "Width of Pier"), "4.00");
        EXPECT_EQ(Shown(dialog, "Angle of Attack"), "0.00");
        // Values beyond their physical ranges are refused naming the range; the results
        // stay those of the values kept.
        const struct {
          const char* label;
          const char* typed;
          const char* message;
          const char* kept;
        } aboveRange[] = {
            {"Velocity Upstream of Pier", "1000000",
             "Velocity Upstream of Pier must be from 0 to 100 ft/s.", "11.02"},
            {"Depth Upstream of Pier", "2000", "Depth Upstream of Pier must be from 0 to 1000 ft.",
             "10.20"},
            {"Width of Pier", "5000", "Width of Pier must be from 0 to 1000 ft.", "4.00"},
            {"Length of Pier", "20000", "Length of Pier must be from 0 to 10000 ft.", "59.00"},
            {"Angle of Attack", "200", "Angle of Attack must be from 0 to 180 degrees.", "0.00"},
        };
        // The collector already holds the two messages from above and keeps growing, so the latest
        // one is read. The depth is checked after each entry, because a refused value that slipped
        // into the calculation would change it even with the old number back in its row.
        for (const auto& c : aboveRange) {
          Type(dialog, c.label, c.typed);
          ASSERT_FALSE(messages.Messages().empty());
          EXPECT_EQ(messages.Messages().back().text, c.message);
          EXPECT_EQ(Shown(dialog, c.label), c.kept);
          EXPECT_EQ(Shown(dialog, "Scour Depth"), "9.60");
        }
      },
      true));
  EKorvaneProject::SetUnits(true);
  EXPECT_FALSE(Run(index, [](QWidget* dialog) {
    // The shown depths are converted from the same stored results: 9.86 ft is 3.005 m and the
    // limit of 9.60 ft is 2.926 m.
    EXPECT_EQ(Shown(dialog, "Computed Scour Depth"), "3.005");
    EXPECT_EQ(Shown(dialog, "Scour Depth"), "2.926");
    EXPECT_EQ(Shown(dialog, "Scour Depth", 0, 2), "m");
  }));
}

// P3 of the verification run (the pile cap in the bed); a positive pile cap height
// brings the pile group's rows.
TEST_F(DlgBridgeScourTest, ComplexPierFromTheBedToAPileGroup) {
  const int index = AddScour(3);
  EditableScour(index).m_pier = ScourCases::P3();
  EXPECT_FALSE(Run(index, [](QWidget* dialog) {
    EXPECT_GT(RowWith(dialog, "Bed Material"), 0);
    EXPECT_GT(RowWith(dialog, "  D84"), 0);
    // With the cap in the bed there is no pile group to describe, and the page leaves its rows
    // out.
    EXPECT_EQ(RowWith(dialog, "Pile Group Parameters"), -1);
    EXPECT_EQ(RowWith(dialog, "  Critical Velocity For Movement of D50"), -1);
    EXPECT_EQ(RowWith(dialog, "  Wide Pier Correction Factor (Kw)"), -1);
    EXPECT_EQ(Shown(dialog, "  Average Velocity on the Exposed Footing"), "9.80");
    EXPECT_EQ(Shown(dialog, "  Scour Component for Pile Cap or Footing"), "14.79");
    EXPECT_EQ(Shown(dialog, "  Scour Depth"), "15.44");
    // A positive height lifts the cap off the bed. The pile group's inputs appear, and the bed
    // material with its D84, needed for a footing in the bed, goes away; the labels here start
    // with two spaces.
    Type(dialog, "  Height of the Pile Cap Above the Bed before Scour", "25.5");
    EXPECT_GT(RowWith(dialog, "Pile Group Parameters"), 0);
    EXPECT_EQ(RowWith(dialog, "Bed Material"), -1);
    EXPECT_EQ(RowWith(dialog, "  D84"), -1);
  }));
}

// P4's pile group (rows, columns, staggered) survives OK, saving and reopening.
TEST_F(DlgBridgeScourTest, APileGroupSurvivesSavingAndReopening) {
  const int index = AddScour(3);
  EditableScour(index).m_pier = ScourCases::P4();
  // Set to a number other than the one typed below, so that the 3 read from the file can only have
  // come through the dialog.
  EditableScour(index).m_pier.m_rows = 1;
  EXPECT_TRUE(Run(
      index,
      [](QWidget* dialog) {
        Type(dialog, "  Number of Rows of Piles", "3");
        Toggle(dialog, "  Rows are Staggered");
        // The coefficient applies to aligned rows, so staggering the piles removes its row while
        // the pile group's result stays.
        EXPECT_EQ(RowWith(dialog, "  Coefficient for Aligned Rows (Km)"), -1);
        EXPECT_GT(RowWith(dialog, "  Scour Component for Pile Group"), 0);
        GridOf(dialog)->scrollToBottom();
        SaveScreenshot(*dialog, "scour_pier_complex_pile_group.png");
      },
      true));
  TestSupport::TempDir dir;
  SaveAndReopen(dir);
  const BridgeScour::EBSCPier& pier = ProjectScour(index).m_pier;
  EXPECT_EQ(pier.m_rows, 3);
  // Not touched in the dialog: the fixture's own value has to come through next to the edited
  // ones.
  EXPECT_EQ(pier.m_columns, 4);
  EXPECT_TRUE(pier.m_staggered);
  EXPECT_FALSE(Run(index, [](QWidget* dialog) {
    EXPECT_EQ(Shown(dialog, "  Number of Rows of Piles"), "3");
    EXPECT_EQ(Shown(dialog, "  Number of Columns of Piles"), "4");
  }));
}

// P5 of the verification run, and its D50 limits.
TEST_F(DlgBridgeScourTest, PierFloridaDot) {
  const int index = AddScour(3);
  EditableScour(index).m_pier = ScourCases::P5();
  EKorvaneProject::SetUnits(true);
  EXPECT_FALSE(Run(index, [](QWidget* dialog) {
    // One size under the lower limit and one over the upper, in millimetres. Each is answered with
    // No, so the page goes back to 7.3152 mm, the stored 0.024 ft.
    for (const char* size : {"0.05", "150"}) {
      TestSupport::MessageCollector messages(ZovCalcs::MessageBox::kIdNo);
      Type(dialog, "D50", size);
      ASSERT_EQ(messages.Messages().size(), 1u) << size;
      // Picks the word to look for by the first character of the entry: "0.05" has to be called
      // below the limits and "150" above them.
      EXPECT_NE(messages.Messages()[0].text.find(size[0] == '0' ? "below" : "above"),
                std::string::npos);
      EXPECT_EQ(Shown(dialog, "D50"), "7.3152");
    }
  }));
  EKorvaneProject::SetUnits(false);
  EXPECT_FALSE(Run(index, [](QWidget* dialog) {
    EXPECT_EQ(Shown(dialog, "Critical Velocity for Movement of D50"), "5.19");
    EXPECT_EQ(Shown(dialog, "Velocity of the live-bed peak scour"), "25.93");
    EXPECT_EQ(Shown(dialog, "Projected Pier Width in Direction of Flow"), "20.18");
    EXPECT_EQ(Shown(dialog, "Effective Pier Width"), "20.18");
    EXPECT_EQ(Shown(dialog, "Scour Depth"), "23.09");
  }));
}

// P1 with a D50 of 0.024 ft under "All Methods"; then a skewed group of cylinders, which
// the Florida DOT method does not take.
TEST_F(DlgBridgeScourTest, PierAllMethods) {
  const int index = AddScour(3);
  EditableScour(index).m_pier = ScourCases::P1();
  EditableScour(index).m_pier.m_d50 = 0.024;
  EXPECT_FALSE(Run(index, [](QWidget* dialog) {
    Choose(dialog, CDlgBridgeScour::kMethodListId, 3);
    EXPECT_GT(RowWith(dialog, "Angle of Attack"), 0);
    const int hec18 = RowWith(dialog, "Results of HEC-18 Method");
    const int fdot = RowWith(dialog, "Results of Florida DOT Method");
    ASSERT_GT(hec18, 0);
    ASSERT_GT(fdot, hec18);
    EXPECT_GT(RowWith(dialog, "Scour Depth for HEC18 method"), hec18);
    // Both depths are computed from the same inputs. The HEC-18 figure is still the 9.60 ft of the
    // case without a D50, while the Florida DOT method needs the grain size.
    EXPECT_EQ(Shown(dialog, "Scour Depth for HEC18 method"), "9.60");
    EXPECT_GT(RowWith(dialog, "Scour Depth for FDOT method"), fdot);
    EXPECT_EQ(Shown(dialog, "Scour Depth for FDOT method"), "7.84");
    // Option 3 is the group of cylinders. The spacing and the number of columns are typed after
    // the angle, as the skewed group is what asks for them.
    Pick(dialog, "Pier Shape", 3);
    Type(dialog, "Angle of Attack", "20");
    Type(dialog, "Spacing between Columns of Piers", "12");
    Type(dialog, "Number of Columns", "3");
    EXPECT_GT(RowWith(dialog, "Length of Pier"), 0);
    EXPECT_EQ(Shown(dialog, "Scour Depth for HEC18 method"), "15.30");
    EXPECT_GT(RowWith(dialog,
                      "Warning: the Florida DOT method does not apply to the pier shape Group of "
                      "Cylinders: choose Square Nose, Round Nose or Circular Cylinder"),
              0);
    // One method ruled out does not take the other with it: the warning replaces the Florida DOT
    // block, and the HEC-18 depth above it stays.
    EXPECT_EQ(RowWith(dialog, "Results of Florida DOT Method"), -1);
    // Florida DOT alone names the shape it lacks in the shape's row.
    Choose(dialog, CDlgBridgeScour::kMethodListId, 2);
    EXPECT_EQ(Shown(dialog, "Pier Shape"), "Group of Cylinders");
    GridOf(dialog)->scrollToTop();
    SaveScreenshot(*dialog, "scour_pier_florida_dot_shape.png");
    Choose(dialog, CDlgBridgeScour::kMethodListId, 3);
    GridOf(dialog)->scrollToBottom();
    SaveScreenshot(*dialog, "scour_pier_all_methods.png");
  }));
}

// S1 of the verification run: Sg 2.64, Fpd 2.16, 4.95 ft (1.51 m).
TEST_F(DlgBridgeScourTest, SpecialCoarseBedInBothUnitSystems) {
  const int index = AddScour(4);
  EXPECT_TRUE(Run(
      index,
      [](QWidget* dialog) {
        // The two unit weights are not typed, so the results rest on the values a new analysis
        // starts with.
        Pick(dialog, "Pier Shape", 2);
        Type(dialog, "Upstream Channel Flow Depth", "10.2");
        Type(dialog, "Average Velocity Upstream", "11.02");
        Type(dialog, "D50", "0.4921");
        Type(dialog, "D84", "0.8366");
        Type(dialog, "Pier Width", "4");
        Type(dialog, "Pier Length", "4");
        EXPECT_EQ(Shown(dialog, "Specific Gravity of Sediment"), "2.64");
        // By the formula 11.02 / (32.2 x (2.64 - 1) x 0.4921)^½ = 11.02 / 5.10 = 2.16.
        EXPECT_EQ(Shown(dialog, "Densimetric Particle Froude Number"), "2.16");
        EXPECT_EQ(Shown(dialog, "Scour Depth"), "4.95");
      },
      true));
  EKorvaneProject::SetUnits(true);
  EXPECT_FALSE(
      Run(index, [](QWidget* dialog) { EXPECT_EQ(Shown(dialog, "Scour Depth"), "1.509"); }));
}

// S2 of the verification run with a flow event of 24 hr eroding at first 0.5 ft/hr.
TEST_F(DlgBridgeScourTest, SpecialCohesiveWithTheTimeRateOfScour) {
  const int index = AddScour(4);
  EditableScour(index).m_special = ScourCases::S2();
  EXPECT_TRUE(Run(
      index,
      [](QWidget* dialog) {
        EXPECT_EQ(Shown(dialog, "Scour Depth"), "12.23");
        const int depth = RowWith(dialog, "Scour Depth");
        // The request for more input stands right below the depth, which does not wait for it: the
        // final depth is known without a duration or an erosion rate.
        EXPECT_EQ(GridOf(dialog)->GetItemText(depth + 1, 0), "Time Rate of Scour Needs more Input");
        Type(dialog, "Flow Duration", "24");
        Type(dialog, "Initial Erosion Rate", "0.5");
        // The depth nears the final 12.23 ft with time: 24 / (24 / 12.23 + 1 / 0.5) = 24 / 3.96 =
        // 6.06 ft.
        EXPECT_EQ(Shown(dialog, "  Depth of Scour After Flow Event"), "6.06");
      },
      true));
  TestSupport::TempDir dir;
  SaveAndReopen(dir);
  EXPECT_DOUBLE_EQ(ProjectScour(index).m_special.m_flowDuration, 24.0);
  EXPECT_DOUBLE_EQ(ProjectScour(index).m_special.m_erosionRate, 0.5);
  EKorvaneProject::SetUnits(true);
  EXPECT_FALSE(Run(index, [](QWidget* dialog) {
    // 0.5 ft/hr x 0.3048 = 0.1524 m/hr, shown with four decimals.
    EXPECT_EQ(Shown(dialog, "Initial Erosion Rate"), "0.1524");
    EXPECT_EQ(Shown(dialog, "Initial Erosion Rate", 0, 2), "m/hr");
  }));
}

// S3 of the verification run: clear water under the deck, 2.77 ft of flow separation
// and 5.29 ft of scour; a deck at the water surface gives no pressure flow.
TEST_F(DlgBridgeScourTest, SpecialPressureFlow) {
  const int index = AddScour(4);
  EditableScour(index).m_special = ScourCases::S3();
  EXPECT_FALSE(Run(index, [](QWidget* dialog) {
    EXPECT_EQ(Shown(dialog, "  Contraction Scour Condition"), "Clear Water");
    // The upstream section and K1 belong to a live bed, so clear water leaves both out.
    EXPECT_EQ(RowWith(dialog, "Width of the Upstream Section"), -1);
    EXPECT_EQ(RowWith(dialog, "K1"), -1);
    EXPECT_EQ(Shown(dialog, "Flow Separation Thickness"), "2.77");
    EXPECT_EQ(Shown(dialog, "Scour Depth"), "5.29");
    // Lowers the water to the deck. The depth has to be greater than the opening, so being equal
    // to it is enough to bring the warning.
    Type(dialog, "Upstream Channel Flow Depth", "8");
    EXPECT_GT(RowWith(dialog,
                      "Warning: the upstream channel flow depth must be greater than "
                      "the vertical size of the bridge opening"),
              0);
  }));
  EKorvaneProject::SetUnits(true);
  EXPECT_FALSE(Run(index, [](QWidget* dialog) {
    EXPECT_EQ(Shown(dialog, "Vertical Size of Bridge Opening Prior to Scour", 0, 2), "m");
    SaveScreenshot(*dialog, "scour_special_pressure_flow_si.png");
  }));
}

TEST_F(DlgBridgeScourTest, CancelAfterPierAndSpecialEditsLeavesTheProjectAsItWas) {
  const int index = AddScour(3);
  EditableScour(index).m_pier = ScourCases::P4();
  // Filled although the pier is the component on show: an analysis holds its five components side
  // by side, and the test edits two of them in one session.
  EditableScour(index).m_special = ScourCases::S2();
  const std::string before = TestSupport::WrittenProject();
  EXPECT_FALSE(Run(index, [](QWidget* dialog) {
    Type(dialog, "  Pile Cap Width", "60");
    Toggle(dialog, "  Rows are Staggered");
    Choose(dialog, CDlgBridgeScour::kLocationListId, 4);
    Type(dialog, "Flow Duration", "12");
    Choose(dialog, CDlgBridgeScour::kMethodListId, 2);
  }));
  EXPECT_EQ(TestSupport::WrittenProject(), before);
}

// A pick from a grid list followed by a click elsewhere is taken at once: the results that
// belong to it show, another edit keeps it, and OK saves it with those results.
TEST_F(DlgBridgeScourTest, AChoiceInTheGridRecomputesAtOnceAndStaysChosen) {
  const int abutment = AddScour(0);
  EditableScour(abutment).m_abutment = ScourCases::AbutmentAllMethods();
  EditableScour(abutment).m_abutment.m_abutmentType = 2;
  // Computes the expected depths apart from the dialog, for the abutment type that is about to be
  // picked.
  BridgeScour::EBSCAbutment vertical = ScourCases::AbutmentAllMethods();
  ASSERT_TRUE(vertical.Compute());
  const auto depths = [](const QWidget* dialog) {
    return std::vector<std::string>{Shown(dialog, "Scour Hole Depth from Froehlich Method"),
                                    Shown(dialog, "Scour Hole Depth from HIRE Method"),
                                    Shown(dialog, "Scour Hole Depth from NCHRP Method")};
  };
  const std::vector<std::string> verticalDepths = {
      TextHelpers::FixedToText(vertical.GetScourDepthFroehlich(), 2),
      TextHelpers::FixedToText(vertical.GetScourDepthHIRE(), 2),
      TextHelpers::FixedToText(vertical.GetScourDepthNCHRP(), 2)};
  EXPECT_TRUE(Run(
      abutment,
      [&](QWidget* dialog) {
        // Shows that the two types give different depths; without it, equal depths after the pick
        // would prove nothing.
        EXPECT_NE(depths(dialog), verticalDepths);
        CSpreadSheetTavik* grid = GridOf(dialog);
        // Unlike Pick, this makes the choice without a Return, which is the case under test. The
        // row is looked up at the call, and option 0 is the vertical wall.
        ChooseInGridCell(*grid, RowWith(dialog, "Abutment Type"), 1, 0);
        EXPECT_EQ(Shown(dialog, "Abutment Type"), "Vertical-wall abutment");
        EXPECT_EQ(depths(dialog), verticalDepths);
        const char* other = "Length of Active Flow Obstructed By Embankment";
        // Types the number the row already shows. The inputs stay the same, but the entry passes
        // through the dialog, which could bring back the old choice if the pick had not been
        // stored.
        Type(dialog, other, Shown(dialog, other).c_str());
        EXPECT_EQ(Shown(dialog, "Abutment Type"), "Vertical-wall abutment");
        EXPECT_EQ(depths(dialog), verticalDepths);
      },
      true));
  const BridgeScour::EBSCAbutment& saved = ProjectScour(abutment).m_abutment;
  EXPECT_EQ(saved.m_abutmentType, 0);
  // The saved results must be those of the saved type. Comparing the factor and the depth shows
  // that the analysis was computed again and not merely given the new index.
  EXPECT_DOUBLE_EQ(saved.GetAmplificationFactor(), vertical.GetAmplificationFactor());
  EXPECT_DOUBLE_EQ(saved.GetScourDepthFroehlich(), vertical.GetScourDepthFroehlich());

  const int longTerm = AddScour(2);
  BridgeScour::EBSClongTerm armoring = ScourCases::L1();
  // Starts from a factor other than the one picked below, so that the pick makes a difference.
  armoring.m_armorFactor = 2;
  EditableScour(longTerm).m_longTerm = armoring;
  EXPECT_TRUE(Run(
      longTerm,
      [](QWidget* dialog) {
        const double dc = ShownNumber(dialog, "Critical Bed Material Size");
        ChooseInGridCell(*GridOf(dialog), RowWith(dialog, "Armor Thickness Factor"), 1, 2);
        EXPECT_EQ(Shown(dialog, "Armor Thickness Factor"), "3.0");
        // The shown size is off by at most 0.00005 ft, which tripled is 0.00015, and the thickness
        // by at most 0.005 ft, so 0.006 covers both.
        EXPECT_NEAR(ShownNumber(dialog, "Armor Thickness"), 3.0 * dc, 0.006);
        // Repeats the velocity the case already has, so the critical size stays as it was and the
        // same thickness is expected.
        Type(dialog, "Average Channel Velocity", "10.7");
        EXPECT_EQ(Shown(dialog, "Armor Thickness Factor"), "3.0");
        EXPECT_NEAR(ShownNumber(dialog, "Armor Thickness"), 3.0 * dc, 0.006);
      },
      true));
  const BridgeScour::EBSClongTerm& kept = ProjectScour(longTerm).m_longTerm;
  EXPECT_EQ(kept.m_armorFactor, 3);
  // Holds for the stored values without the rounding of the grid, so it is compared as closely as
  // doubles allow.
  EXPECT_DOUBLE_EQ(kept.GetArmorThickness(), 3.0 * kept.GetD50CriticalForMovement());
}

// Every list in the grid of every component and method takes its pick at once.
TEST_F(DlgBridgeScourTest, EveryGridListTakesItsPickAtOnce) {
  const int index = AddScour(0);
  // The abutment and long-term components are filled so that their lists are picked with results
  // on the page; the other three keep the values of a new analysis.
  EditableScour(index).m_abutment = ScourCases::AbutmentAllMethods();
  EditableScour(index).m_longTerm = ScourCases::L1AndL3();
  int picked = 0;
  EXPECT_TRUE(Run(
      index,
      [&picked](QWidget* dialog) {
        for (int component = 0; component < 5; ++component) {
          Choose(dialog, CDlgBridgeScour::kLocationListId, component);
          QComboBox* methods = ListOf(dialog, CDlgBridgeScour::kMethodListId);
          // The number of methods is read from the list itself after the component is chosen, so a
          // method added to the dialog is swept without a change here.
          for (int method = 0; method < methods->count(); ++method) {
            SCOPED_TRACE(std::to_string(component) + "/" + std::to_string(method));
            Choose(dialog, CDlgBridgeScour::kMethodListId, method);
            picked += SweepGridChoices(*GridOf(dialog));
          }
        }
      },
      true));
  // Pages without a list add nothing to the count, so this floor makes sure that the sweep found
  // lists at all.
  EXPECT_GE(picked, 10);
}
