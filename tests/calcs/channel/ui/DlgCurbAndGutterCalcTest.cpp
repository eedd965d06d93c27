/*
 * Drives the curb and gutter dialog as a user would, with keys, clicks and list choices, and
 * checks what it shows and what it leaves stored. A typical test adds a calculator to the project,
 * queues a handler with AnswerNextDialog and then calls EditCurbCalc, which opens the dialog the
 * handler works in, so the handler has to be queued first. The handler closes the dialog, and the
 * edit call returns true after OK and false after Cancel. Project and unit system are static state
 * behind EKorvaneProject. Calculators hold U.S. units whichever system is shown, so expected
 * values are converted for the screen, not for the stored results.
 */
#include "calcs/channel/ui/DlgCurbAndGutterCalc.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "calcs/channel/GrateTypes.h"
#include "calcs/channel/ui/DlgDitchInletCalc.h"
#include "core/KorvaneProject.h"
#include "kit/EditorRegistry.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/EditTavik.h"
#include "tavikutil/SpreadSheetTavik.h"
#include "tests/calcs/channel/ui/ChannelUiTestSupport.h"
#include "tests/common/CurbReferenceCases.h"
#include "tests/common/ScaledFontTest.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

using CurbCalcs::ECurbCalcs;
using CurbDlg::CDlgCurbAndGutterCalc;
using KorvaneProject::EKorvaneProject;
using TestSupport::MessageCollector;
namespace MessageBox = ZovCalcs::MessageBox;

namespace {

// Conversions of the design manual's SI tables.
// The verification suite's tolerance, plus half the last of the four decimals shown.
constexpr double kReference = 0.001 + 0.00005;

// The warning is looked up in the grid by its whole text, as a parameter name is, so this has to
// match the dialog's wording to the character, the two spaces after the exclamation mark included.
const char* const kWarning =
    "The approach velocity is greater than the splash over velocity!  Please consider a longer "
    "grate or a different configuration.";

// Text, Shown, Grid and Click use the control found without testing it for null, so the id must
// name a control of the type asked for.
template <typename Widget>
Widget* Control(const QWidget* dialog, int id) {
  return ChannelUiTest::Find<Widget>(dialog, id);
}

CEditTavikFloat* Field(const QWidget* dialog, int id) {
  return Control<CEditTavikFloat>(dialog, id);
}

// Gives the text exactly as displayed, which lets a test tell a cleared field ("") from one that
// shows a zero.
std::string Text(const QWidget* dialog, int id) {
  return Field(dialog, id)->text().toStdString();
}

// std::stod throws on an empty string, so a field that may have been cleared is read with Text
// instead. The value is the rounded one on screen, hence the wider tolerance kReference.
double Shown(const QWidget* dialog, int id) {
  return std::stod(Text(dialog, id));
}

const CSpreadSheetTavik& Grid(const QWidget* dialog) {
  return *Control<CSpreadSheetTavik>(dialog, CDlgCurbAndGutterCalc::kResultsGridId);
}

double Result(const QWidget* dialog, const std::string& parameter) {
  return ChannelUiTest::ResultValue(Grid(dialog), parameter);
}

// The row is -1 when the grid holds no such parameter; the tests use that to check that a result
// is absent.
int ResultRow(const QWidget* dialog, const std::string& parameter) {
  return ChannelUiTest::ResultRow(Grid(dialog), parameter);
}

bool RowIsBold(const QWidget* dialog, int row) {
  return ChannelUiTest::RowIsBold(Grid(dialog), row);
}

using ChannelUiTest::Activate;
using ChannelUiTest::Choose;
using ChannelUiTest::ExpectEachInputBoxRefusesANegative;

// Sends the keys and leaves the focus in the field. Results are cleared while typing, but a range
// is checked on leaving the field, so a test of a refusal has to move the focus afterwards.
void Type(QWidget* dialog, int id, const char* text) {
  ChannelUiTest::TypeKeys(dialog, id, text);
}

// Takes the focus from the field being typed in, as a click elsewhere does.
void LeaveField(QWidget* dialog) {
  // Qt gives no focus to a disabled widget, so the local depression field must be enabled wherever
  // this is used, and it must not be the field being typed in.
  Field(dialog, CDlgCurbAndGutterCalc::kLocalDepressionId)->setFocus(Qt::MouseFocusReason);
}

// A disabled button ignores the mouse, so a test that clicks a compute button first has to give
// the inputs that enable it.
void Click(QWidget* dialog, int id) {
  QTest::mouseClick(Control<QAbstractButton>(dialog, id), Qt::LeftButton);
}

// The reference points at the project's own calculator. Several tests go on reading through it
// after EditCurbCalc, so OK has to update that calculator in place. EXPECT is used because ASSERT
// needs a function that returns void.
ECurbCalcs& ProjectCurb(int index) {
  auto* curb = EKorvaneProject::GetCalc<ECurbCalcs>(index, ZovCalcs::CURB);
  EXPECT_NE(curb, nullptr);
  return *curb;
}

// Keeps the order in which the messages came, so comparing with a list also checks their number.
std::vector<std::string> Texts(const MessageCollector& messages) {
  std::vector<std::string> texts;
  for (const auto& message : messages.Messages()) {
    texts.push_back(message.text);
  }
  return texts;
}

using CurbReferenceCases::SetReferenceGutter;

// The suite's on-grade grate cases: gutter 1 ft wide, grate 1 ft by 1 ft.
int AddGrateOnGrade(int grateType) {
  // Sets inputs only and computes nothing: the results a test finds on opening come from the
  // dialog itself. The reference gutter carries 7.5 cfs, so an intercepted flow of 2.563 cfs is an
  // efficiency of 2.563 / 7.5 = 0.342.
  const int index = EKorvaneProject::AddCalc(ZovCalcs::CURB);
  ECurbCalcs& curb = ProjectCurb(index);
  SetReferenceGutter(curb, 1.0);
  curb.SetGrateType(grateType);
  curb.SetGrateWidth(1.0);
  curb.SetGrateLength(1.0);
  return index;
}

// The suite's sag cases: gutter 2 ft wide, grate 2 ft by 4 ft, 30 % clogging.
int AddGrateInSag() {
  // The opening of 9 has no part in a plain grate, whose opening field is disabled. It is there
  // for the tests that switch this calculator to a combination or a curb opening.
  const int index = EKorvaneProject::AddCalc(ZovCalcs::CURB);
  ECurbCalcs& curb = ProjectCurb(index);
  SetReferenceGutter(curb, 2.0);
  curb.SetLocation(CurbCalcs::kInSag);
  curb.SetGrateType(3);
  curb.SetGrateWidth(2.0);
  curb.SetGrateLength(4.0);
  curb.SetPercentClogging(30.0);
  curb.SetOpening(9.0);
  return index;
}

// A slotted drain 10 ft long in a sag with the slot width (in).
int AddSlottedDrainInSag(double slotWidth) {
  // Starts from the sag grate and clears the grate's size. The 30 % clogging stays, which is where
  // the factor 0.7 in the slot's effective area comes from.
  const int index = AddGrateInSag();
  ECurbCalcs& curb = ProjectCurb(index);
  curb.SetInletType(CurbCalcs::kSlottedDrain);
  curb.SetInletLength(10.0);
  curb.SetGrateWidth(0.0);
  curb.SetGrateLength(0.0);
  curb.SetOpening(slotWidth);
  return index;
}

using CurbDialogTest = ShellTest;

// Runs a test once in each unit system; the parameter is true for SI.
class CurbDialogUnits : public ShellTest, public ::testing::WithParamInterface<bool> {
 protected:
  // The units are set after the base's set-up, so nothing done there can overwrite them.
  void SetUp() override {
    ShellTest::SetUp();
    EKorvaneProject::SetUnits(GetParam());
  }
  bool SI() const { return GetParam(); }
  // Goes into the screenshot names, so that the run in one unit system does not overwrite the
  // picture of the other.
  const char* Name() const { return GetParam() ? "si" : "us"; }
};

}  // namespace

// Names the two runs US and SI in the test's name, where GoogleTest would otherwise number them.
INSTANTIATE_TEST_SUITE_P(Units, CurbDialogUnits, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "SI" : "US"); });

// The suite's case 6 opens with its results; case 7's grate type, computed, splashes over.
TEST_P(CurbDialogUnits, AnOnGradeGrateShowsTheReferenceResultsAndTheSplashOverWarning) {
  const int index = AddGrateOnGrade(0);
  // The reference values are in U.S. units and are scaled to what the dialog shows. The spread of
  // 10.054 ft, for example, is expected as 10.054 x 0.3048 = 3.064 m.
  const double flow = SI() ? TestSupport::kCmsPerCfs : 1.0;
  const double length = SI() ? TestSupport::kMetresPerFoot : 1.0;
  // Taken before the dialog opens, so that the comparison at the end covers the computation on
  // opening as well as the one by the button.
  const std::string before = TestSupport::WrittenProject();
  AnswerNextDialog([&](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Curb and Gutter Analysis"));
    // Row 0 is the heading, so seven rows hold six results. The splash-over warning later adds an
    // eighth row, whose index is 7.
    EXPECT_EQ(Grid(dialog).GetRowCount(), 7);
    EXPECT_NEAR(Result(dialog, "Intercepted Flow"), 2.563 * flow, kReference);
    EXPECT_NEAR(Result(dialog, "Bypass Flow"), 4.937 * flow, kReference);
    EXPECT_NEAR(Result(dialog, "Approach Velocity"), 4.689 * length, kReference);
    EXPECT_NEAR(Result(dialog, "Splash-over Velocity"), 5.656 * length, kReference);
    // A ratio of two flows, so it is the same in both unit systems and takes no factor.
    EXPECT_NEAR(Result(dialog, "Efficiency"), 0.342, kReference);
    EXPECT_EQ(ChannelUiTest::Result(Grid(dialog), "Intercepted Flow").second, SI() ? "cms" : "cfs");
    EXPECT_EQ(ChannelUiTest::Result(Grid(dialog), "Approach Velocity").second,
              SI() ? "m/s" : "ft/s");
    // The approach velocity of 4.689 ft/s is below the splash-over velocity of 5.656 ft/s, so
    // nothing is emphasised yet.
    EXPECT_FALSE(RowIsBold(dialog, ResultRow(dialog, "Approach Velocity")));
    // The spread computed from 7.5 cfs, the reference 10.054 ft.
    EXPECT_NEAR(Shown(dialog, CDlgCurbAndGutterCalc::kSpreadId), 10.054 * length, kReference);
    EXPECT_EQ(Control<QLabel>(dialog, 77)->text().toStdString(), SI() ? "(m)" : "(ft)");
    EXPECT_EQ(Control<QLabel>(dialog, 2329)->text().toStdString(), SI() ? "(cms)" : "(cfs)");
    EXPECT_EQ(Control<QLabel>(dialog, 2340)->text().toStdString(), SI() ? "(mm)" : "(in)");
    EXPECT_EQ(Control<QLabel>(dialog, 2341)->text().toStdString(), SI() ? "(m^2)" : "(ft^2)");

    // The second grate type splashes over at 2.924 ft/s, below the unchanged approach velocity of
    // 4.689 ft/s. That turns the warning on and makes both velocity rows bold.
    Choose(dialog, CDlgCurbAndGutterCalc::kGrateTypeListId, 1);
    Click(dialog, CDlgCurbAndGutterCalc::kComputeInletId);
    EXPECT_EQ(Grid(dialog).GetRowCount(), 8);
    EXPECT_NEAR(Result(dialog, "Intercepted Flow"), 2.165 * flow, kReference);
    EXPECT_NEAR(Result(dialog, "Bypass Flow"), 5.334 * flow, kReference);
    EXPECT_NEAR(Result(dialog, "Splash-over Velocity"), 2.924 * length, kReference);
    EXPECT_NEAR(Result(dialog, "Efficiency"), 0.288, kReference);
    EXPECT_TRUE(RowIsBold(dialog, ResultRow(dialog, "Approach Velocity")));
    EXPECT_TRUE(RowIsBold(dialog, ResultRow(dialog, "Splash-over Velocity")));
    const int warning = ResultRow(dialog, kWarning);
    // A missing warning would give row -1. ASSERT leaves the handler here, before GetCell is asked
    // for that row; it does not end the test itself.
    ASSERT_EQ(warning, 7);
    EXPECT_TRUE(Grid(dialog).GetCell(warning, 0)->font().bold());
    SaveScreenshot(*dialog, std::string("curb_dialog_on_grade_warning_") + Name() + ".png");
    PressButton(*dialog, QDialogButtonBox::Cancel);
  });
  // Cancel has to drop the grate type and the results computed in the dialog, so the written
  // project is compared as a whole.
  EXPECT_FALSE(EditCurbCalc(index));
  EXPECT_EQ(TestSupport::WrittenProject(), before);
}

// OK recomputes: a grate type chosen and OK pressed at once stores that type's results.
TEST_F(CurbDialogTest, OkStoresTheResultsOfTheGrateTypeChosen) {
  const int index = AddGrateOnGrade(0);
  ProjectCurb(index).SetName("Main St");
  ProjectCurb(index).SetNotes("kept");
  const std::string guid = ProjectCurb(index).GetGuidText();
  AnswerNextDialog([](QWidget* dialog) {
    // A calculator with a name shows it as the title; one without shows the general title, as in
    // the test before.
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Main St"));
    Choose(dialog, CDlgCurbAndGutterCalc::kGrateTypeListId, 1);
    PressButton(*dialog, QDialogButtonBox::Ok);
  });
  // Declared before the edit so that it catches message boxes raised while the dialog is open. An
  // empty list shows that OK met no refusal.
  MessageCollector messages;
  EXPECT_TRUE(EditCurbCalc(index));
  EXPECT_TRUE(messages.Messages().empty());
  const ECurbCalcs& curb = ProjectCurb(index);
  EXPECT_EQ(curb.GetGrateType(), 1);
  // Stored results are not rounded for display, so the plain 0.001 of the suite is enough here.
  EXPECT_NEAR(curb.GetInterceptedFlow(), 2.165, 0.001);
  EXPECT_NEAR(curb.GetBypassFlow(), 5.334, 0.001);
  EXPECT_NEAR(curb.GetSplashOverVelocity(), 2.924, 0.001);
  EXPECT_NEAR(curb.GetEfficiency(), 0.288, 0.001);
  EXPECT_NEAR(curb.GetSpreadWidth(), 10.054, 0.001);
  EXPECT_EQ(curb.GetName(), "Main St");
  EXPECT_EQ(curb.GetNotes(), "kept");
  EXPECT_EQ(curb.GetGuidText(), guid);
}

// Fields typed in from a new analysis give the suite's case 6.
TEST_F(CurbDialogTest, TypedInputComputesTheReferenceCase) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::CURB);
  AnswerNextDialog([](QWidget* dialog) {
    Activate(dialog);
    // A new analysis lacks inputs for both steps, so both buttons start disabled and the grid
    // holds its heading alone.
    EXPECT_FALSE(
        Control<QPushButton>(dialog, CDlgCurbAndGutterCalc::kComputeUnknownId)->isEnabled());
    EXPECT_FALSE(Control<QPushButton>(dialog, CDlgCurbAndGutterCalc::kComputeInletId)->isEnabled());
    EXPECT_EQ(Grid(dialog).GetRowCount(), 1);
    Type(dialog, CDlgCurbAndGutterCalc::kLongSlopeId, "0.03");
    Type(dialog, CDlgCurbAndGutterCalc::kPavementSlopeId, "0.03");
    // The pavement's slope has to be typed before this click, because the gutter's slope takes its
    // starting value from it.
    Control<QCheckBox>(dialog, CDlgCurbAndGutterCalc::kDefineGutterSlopeId)->click();
    EXPECT_TRUE(Field(dialog, CDlgCurbAndGutterCalc::kGutterSlopeId)->isEnabled());
    // Checking the box starts the gutter's cross-slope at the pavement's.
    EXPECT_EQ(Text(dialog, CDlgCurbAndGutterCalc::kGutterSlopeId), "0.0300");
    Type(dialog, CDlgCurbAndGutterCalc::kGutterSlopeId, "0.1966666");
    Type(dialog, CDlgCurbAndGutterCalc::kManningsId, "0.02");
    Type(dialog, CDlgCurbAndGutterCalc::kGutterWidthId, "1");
    Type(dialog, CDlgCurbAndGutterCalc::kFlowId, "7.5");
    EXPECT_TRUE(
        Control<QPushButton>(dialog, CDlgCurbAndGutterCalc::kComputeUnknownId)->isEnabled());
    // The gutter is complete at this point, but the inlet still waits for the grate's width and
    // length, which are typed further down.
    EXPECT_FALSE(Control<QPushButton>(dialog, CDlgCurbAndGutterCalc::kComputeInletId)->isEnabled());
    Click(dialog, CDlgCurbAndGutterCalc::kComputeUnknownId);
    EXPECT_NEAR(Shown(dialog, CDlgCurbAndGutterCalc::kSpreadId), 10.054, kReference);
    // The grid keeps its heading until the inlet is computed.
    EXPECT_EQ(Grid(dialog).GetRowCount(), 1);
    Type(dialog, CDlgCurbAndGutterCalc::kGrateWidthId, "1");
    Type(dialog, CDlgCurbAndGutterCalc::kGrateLengthId, "1");
    Click(dialog, CDlgCurbAndGutterCalc::kComputeInletId);
    EXPECT_NEAR(Result(dialog, "Intercepted Flow"), 2.563, kReference);
    EXPECT_NEAR(Result(dialog, "Efficiency"), 0.342, kReference);
    PressButton(*dialog, QDialogButtonBox::Ok);
  });
  EXPECT_TRUE(EditCurbCalc(index));
  const ECurbCalcs& curb = ProjectCurb(index);
  // Compared exactly: the number typed is stored with its seven decimals, not with the four the
  // field showed when it started at 0.0300.
  EXPECT_EQ(curb.GetGutterSlope(), 0.1966666);
  EXPECT_EQ(curb.GetFlow(), 7.5);
  EXPECT_TRUE(curb.GetDefineGutterSlope());
  EXPECT_EQ(curb.GetUnknown(), CurbCalcs::kSpreadFromFlow);
  EXPECT_NEAR(curb.GetInterceptedFlow(), 2.563, 0.001);
  // The area ties in with the approach velocity of the reference case: 7.5 cfs / 1.6 sq ft is
  // about 4.69 ft/s.
  EXPECT_NEAR(curb.GetFlowArea(), 1.6, 0.001);
}

// Every input field refuses a value below and above its range, naming the field and the
// range; the field shows its value again and the stored value stays; a value inside is
// stored. An equal-length combination in a sag enables every field.
TEST_F(CurbDialogTest, ValuesOutsideTheirRangesAreRefused) {
  using Dlg = CDlgCurbAndGutterCalc;
  // One input field with a value below, inside and above its range. The pointer to the getter lets
  // one loop read back a different stored value for each field.
  struct Case {
    int id;
    const char* below;
    const char* inside;
    const char* above;
    const char* message;
    double (ECurbCalcs::*stored)() const;
    double insideValue;
  };
  // Where the range excludes 0, the low value is 0 or a negative. Where the range starts at 0, it
  // has to be a negative, since 0 itself would be accepted.
  const Case cases[] = {
      {Dlg::kLongSlopeId, "0", "0.02", "20",
       "Longitudinal slope of road must be more than 0 and at most 10 ft/ft.",
       &ECurbCalcs::GetLongSlope, 0.02},
      {Dlg::kPavementSlopeId, "-0.02", "0.025", "15",
       "Cross-slope of pavement must be more than 0 and at most 10 ft/ft.",
       &ECurbCalcs::GetPavementSlope, 0.025},
      {Dlg::kManningsId, "0", "0.015", "300",
       "Manning's roughness must be more than 0 and at most 10.", &ECurbCalcs::GetManningsN, 0.015},
      {Dlg::kGutterWidthId, "-1", "2.5", "200",
       "Gutter width must be more than 0 and at most 100 ft.", &ECurbCalcs::GetGutterWidth, 2.5},
      {Dlg::kFlowId, "-5", "6", "2e7", "Design flow must be from 0 to 10000000 cfs.",
       &ECurbCalcs::GetFlow, 6.0},
      {Dlg::kCloggingId, "-5", "20", "150", "Percent clogging must be from 0 to 100 %.",
       &ECurbCalcs::GetPercentClogging, 20.0},
      {Dlg::kGrateWidthId, "-2", "1.5", "150", "Grate width must be from 0 to 100 ft.",
       &ECurbCalcs::GetGrateWidth, 1.5},
      {Dlg::kGrateLengthId, "-2", "3.5", "150", "Grate length must be from 0 to 100 ft.",
       &ECurbCalcs::GetGrateLength, 3.5},
      {Dlg::kOpeningId, "-6", "8", "200", "Curb opening height must be from 0 to 120 in.",
       &ECurbCalcs::GetOpening, 8.0},
      {Dlg::kLocalDepressionId, "-1", "2", "200", "Local depression must be from 0 to 120 in.",
       &ECurbCalcs::GetLocalDepression, 2.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const int index = AddGrateInSag();
    ProjectCurb(index).SetInletType(CurbCalcs::kEqualLengthCombo);
    // Kept to show that the refusals followed by Cancel leave the stored number exactly as it was.
    const double storedBefore = (ProjectCurb(index).*c.stored)();
    MessageCollector messages;
    AnswerNextDialog([&c, &messages](QWidget* dialog) {
      Activate(dialog);
      const std::string before = Text(dialog, c.id);
      for (const char* refused : {c.below, c.above}) {
        // Remembers how many messages came before this value, so that the index below picks the
        // first message this refusal raised, even if leaving the field raises more than one.
        const std::size_t seen = messages.Messages().size();
        Type(dialog, c.id, refused);
        // The range is checked when the focus goes, so it has to go to a different field:
        // Manning's n when the slope itself is being tested, the slope otherwise.
        Field(dialog, c.id == Dlg::kLongSlopeId ? Dlg::kManningsId : Dlg::kLongSlopeId)
            ->setFocus(Qt::MouseFocusReason);
        ASSERT_GE(messages.Messages().size(), seen + 1) << refused;
        EXPECT_EQ(messages.Messages()[seen].text, c.message);
        EXPECT_EQ(Text(dialog, c.id), before);
      }
      PressButton(*dialog, QDialogButtonBox::Cancel);
    });
    EXPECT_FALSE(EditCurbCalc(index));
    EXPECT_EQ((ProjectCurb(index).*c.stored)(), storedBefore);
    // A second opening of the same calculator checks the accepted value, this time closed with OK
    // so that it is stored.
    AnswerNextDialog([&c](QWidget* dialog) {
      Activate(dialog);
      Type(dialog, c.id, c.inside);
      Field(dialog, c.id == Dlg::kLongSlopeId ? Dlg::kManningsId : Dlg::kLongSlopeId)
          ->setFocus(Qt::MouseFocusReason);
      PressButton(*dialog, QDialogButtonBox::Ok);
    });
    EXPECT_TRUE(EditCurbCalc(index));
    EXPECT_NEAR((ProjectCurb(index).*c.stored)(), c.insideValue, 1e-12);
  }
}

// Every number box that takes input has its range: a negative typed into any of them is
// refused with a message, never stored as 0 (flow from the spread and a defined gutter
// slope open the spread and gutter slope boxes).
TEST_F(CurbDialogTest, EveryInputBoxRefusesANegative) {
  // Slopes, n, gutter width, flow or spread, clogging, grate width and length, opening and
  // local depression; with a defined gutter slope, that too.
  for (const auto& [spreadGiven, boxes] : {std::pair{false, 10}, {true, 11}}) {
    SCOPED_TRACE(spreadGiven ? "flow from spread" : "spread from flow");
    const int index = AddGrateInSag();
    ECurbCalcs& curb = ProjectCurb(index);
    curb.SetInletType(CurbCalcs::kEqualLengthCombo);
    // One flag sets both options. Giving the spread swaps the flow box for the spread box and
    // leaves the count at ten; the defined gutter slope opens one more box, which makes eleven.
    curb.SetDefineGutterSlope(spreadGiven);
    curb.SetUnknown(spreadGiven ? CurbCalcs::kFlowFromSpread : CurbCalcs::kSpreadFromFlow);
    MessageCollector messages;
    // The copy in the capture list is needed because C++17 does not let a lambda capture a
    // structured binding by its bare name.
    AnswerNextDialog([&messages, boxes = boxes](QWidget* dialog) {
      Activate(dialog);
      EXPECT_EQ(ExpectEachInputBoxRefusesANegative(dialog, messages), boxes);
      PressButton(*dialog, QDialogButtonBox::Cancel);
    });
    EXPECT_FALSE(EditCurbCalc(index));
  }
}

// An inlet in a sag at 1000 cfs ponds some 42,000 ft wide and does not drain the flow: the
// warning, in bold across the grid, stands in place of the depth and the spread, and no
// efficiency of 1 that the warning contradicts is shown.
TEST_F(CurbDialogTest, ASagSpreadBeyondTheAnalysisIsShownWithItsWarningAndNoEfficiency) {
  for (const int inletType : {CurbCalcs::kGrate, CurbCalcs::kCurbOpening}) {
    SCOPED_TRACE(inletType);
    const int index = AddGrateInSag();
    ProjectCurb(index).SetInletType(inletType);
    // AddGrateInSag sets no inlet length itself, and the curb opening case needs one.
    ProjectCurb(index).SetInletLength(10.0);
    ProjectCurb(index).SetFlow(1000.0);
    AnswerNextDialog([inletType](QWidget* dialog) {
      const CSpreadSheetTavik& grid = Grid(dialog);
      // Asserted before the row arithmetic below, which counts back from the end: the warning is
      // the last row but one and the flow type is the last.
      ASSERT_EQ(grid.GetRowCount(), 7);
      EXPECT_EQ(grid.GetItemText(grid.GetRowCount() - 2, 0),
                "Warning: the water ponded at the sag spreads wider than the widest width of "
                "spread this analysis takes; the inlet does not drain this flow.");
      EXPECT_TRUE(RowIsBold(dialog, grid.GetRowCount() - 2));
      // A row that is left out is reported as -1. The efficiency and the depths must be missing
      // altogether, not merely blank or zero.
      EXPECT_EQ(ResultRow(dialog, "Efficiency"), -1);
      EXPECT_EQ(ResultRow(dialog, "Computed Width of Spread at Sag"), -1);
      EXPECT_EQ(ResultRow(dialog, "Depth at curb face"), -1);
      EXPECT_EQ(ResultRow(dialog, "Depth at center of grate"), -1);
      EXPECT_EQ(grid.GetItemText(grid.GetRowCount() - 1, 0), "Flow type");
      if (inletType == CurbCalcs::kCurbOpening) {
        SaveScreenshot(*dialog, "curb_dialog_sag_spread_warning.png");
      }
      PressButton(*dialog, QDialogButtonBox::Cancel);
    });
    EXPECT_FALSE(EditCurbCalc(index));
  }
}

// A gutter of n 0.00035 runs the flow to a grate on grade at over 100 ft/s: the note that the
// velocity lies beyond every real channel stands, bold, under the results.
TEST_F(CurbDialogTest, AVelocityBeyondEveryChannelIsNamedUnderTheResults) {
  const int index = AddGrateOnGrade(0);
  ProjectCurb(index).SetManningsN(0.00035);
  AnswerNextDialog([](QWidget* dialog) {
    const CSpreadSheetTavik& grid = Grid(dialog);
    const int last = grid.GetRowCount() - 1;
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    // The number after it is not fixed here; the rest of the sentence is searched for separately.
    EXPECT_EQ(grid.GetItemText(last, 0).rfind("Approach Velocity of ", 0), 0u)
        << grid.GetItemText(last, 0);
    EXPECT_NE(grid.GetItemText(last, 0).find("lies beyond every real channel, none of which "
                                             "runs faster than 100 ft/s: check the inputs"),
              std::string::npos);
    EXPECT_TRUE(RowIsBold(dialog, last));
    EXPECT_GT(Result(dialog, "Approach Velocity"), 100.0);
    SaveScreenshot(*dialog, "curb_dialog_velocity_beyond_every_channel.png");
    PressButton(*dialog, QDialogButtonBox::Cancel);
  });
  EXPECT_FALSE(EditCurbCalc(index));
}

// The suite's sag case and case 19's curb opening on grade.
TEST_P(CurbDialogUnits, SagAndCurbOpeningRowsShowTheReferenceValues) {
  const int sag = AddGrateInSag();
  const double length = SI() ? TestSupport::kMetresPerFoot : 1.0;
  AnswerNextDialog([&](QWidget* dialog) {
    EXPECT_EQ(Grid(dialog).GetRowCount(), 9);
    // The 2 ft by 4 ft grate takes in water on three sides, 2 + 2 + 4 = 8 ft. With 30 % clogged, 8
    // x 0.7 = 5.6 ft remain effective.
    EXPECT_NEAR(Result(dialog, "Perimeter"), 8.0 * length, kReference);
    EXPECT_NEAR(Result(dialog, "Effective Perimeter"), 5.6 * length, kReference);
    EXPECT_NEAR(Result(dialog, "Depth at center of grate"), 0.584 * length, kReference);
    EXPECT_EQ(ChannelUiTest::Result(Grid(dialog), "Flow type").first, "Weir Flow");
    EXPECT_EQ(ChannelUiTest::Result(Grid(dialog), "Area").second, SI() ? "m^2" : "ft^2");
    EXPECT_EQ(ResultRow(dialog, "Eo'"), -1);
    // In a sag the clogging counts; a grate has no curb opening.
    EXPECT_TRUE(Field(dialog, CDlgCurbAndGutterCalc::kCloggingId)->isEnabled());
    EXPECT_FALSE(Field(dialog, CDlgCurbAndGutterCalc::kOpeningId)->isEnabled());
    SaveScreenshot(*dialog, std::string("curb_dialog_sag_") + Name() + ".png");
    PressButton(*dialog, QDialogButtonBox::Cancel);
  });
  EXPECT_FALSE(EditCurbCalc(sag));

  // Case 19: SL = 0.01, Sx = 0.02, Sw = 0.083, n = 0.016, W = 2 ft, T = 8 ft, L = 10 ft.
  const int opening = EKorvaneProject::AddCalc(ZovCalcs::CURB);
  CurbReferenceCases::SetOpeningOnGrade(ProjectCurb(opening), CurbCalcs::kCurbOpening);
  AnswerNextDialog([&](QWidget* dialog) {
    // This case gives the spread and computes the flow, so the flow box shows a result, 1.963 cfs,
    // and must not take typing.
    EXPECT_TRUE(Control<QRadioButton>(dialog, CDlgCurbAndGutterCalc::kSpreadRadioId)->isChecked());
    EXPECT_TRUE(Field(dialog, CDlgCurbAndGutterCalc::kFlowId)->isReadOnly());
    EXPECT_NEAR(Shown(dialog, CDlgCurbAndGutterCalc::kFlowId),
                1.963 * (SI() ? TestSupport::kCmsPerCfs : 1.0), kReference);
    EXPECT_EQ(Grid(dialog).GetRowCount(), 5);
    EXPECT_NEAR(Result(dialog, "Efficiency"), 0.944, kReference);
    // Splash-over belongs to grates, so a curb opening has no such row. For the same reason the
    // grate's width and type are disabled while the inlet's length is open.
    EXPECT_EQ(ResultRow(dialog, "Splash-over Velocity"), -1);
    EXPECT_FALSE(Field(dialog, CDlgCurbAndGutterCalc::kGrateWidthId)->isEnabled());
    EXPECT_FALSE(Control<QComboBox>(dialog, CDlgCurbAndGutterCalc::kGrateTypeListId)->isEnabled());
    EXPECT_TRUE(Field(dialog, CDlgCurbAndGutterCalc::kInletLengthId)->isEnabled());
    PressButton(*dialog, QDialogButtonBox::Cancel);
  });
  EXPECT_FALSE(EditCurbCalc(opening));
}

// What is shown with three decimals goes back as it was stored: 2 ft shows as 0.610 m.
TEST_F(CurbDialogTest, UntypedFieldsKeepTheStoredValuesInSI) {
  EKorvaneProject::SetUnits(true);
  const int index = AddGrateOnGrade(0);
  ECurbCalcs& curb = ProjectCurb(index);
  curb.SetGutterWidth(2.0);
  // Has more digits than the field shows. If the dialog read the shown 0.0376296 m back, it would
  // store about 0.1234567 ft in place of 0.123456789.
  curb.SetGrateWidth(0.123456789);
  // So small that rounding it to the usual four decimals would turn it into zero, which makes any
  // reading back of the text visible.
  curb.SetLocalDepression(3.7e-8);
  AnswerNextDialog([](QWidget* dialog) {
    Activate(dialog);
    EXPECT_EQ(Text(dialog, CDlgCurbAndGutterCalc::kGutterWidthId), "0.6096");
    EXPECT_EQ(Text(dialog, CDlgCurbAndGutterCalc::kGrateWidthId), "0.0376296");
    // Computing reads the inputs as well, so this checks that it does not replace an untouched
    // value with its rounded text either.
    Click(dialog, CDlgCurbAndGutterCalc::kComputeUnknownId);
    EXPECT_EQ(Text(dialog, CDlgCurbAndGutterCalc::kGutterWidthId), "0.6096");
    PressButton(*dialog, QDialogButtonBox::Ok);
  });
  EXPECT_TRUE(EditCurbCalc(index));
  EXPECT_NEAR(curb.GetGutterWidth(), 2.0, 1e-12);
  EXPECT_EQ(curb.GetGrateWidth(), 0.123456789);
  EXPECT_EQ(curb.GetLocalDepression(), 3.7e-8);
  EXPECT_EQ(curb.GetFlow(), 7.5);
  EXPECT_EQ(curb.GetGutterSlope(), 0.1966666);
  // A slope below the field's lower bound is shown at the bound but stored as it was.
  curb.SetLongSlope(0.0);
  AnswerNextDialog([](QWidget* dialog) { PressButton(*dialog, QDialogButtonBox::Ok); });
  // Takes up message boxes the second edit may raise; their content is not checked. With a slope
  // of 0 there is no flow to compute, and the result stored by OK is 0.
  MessageCollector messages;
  EXPECT_TRUE(EditCurbCalc(index));
  EXPECT_EQ(curb.GetLongSlope(), 0.0);
  EXPECT_EQ(curb.GetInterceptedFlow(), 0.0);
}

// A slotted drain's slot is at least 1.75 in (44.45 mm) wide; 1.75 in itself passes.
TEST_P(CurbDialogUnits, ASlotNarrowerThanTheMinimumBecomesTheMinimum) {
  const int index = AddSlottedDrainInSag(2.0);
  MessageCollector messages;
  AnswerNextDialog([this](QWidget* dialog) {
    Activate(dialog);
    EXPECT_EQ(Control<QLabel>(dialog, CDlgCurbAndGutterCalc::kOpeningLabelId)->text(),
              QStringLiteral("Slot width:"));
    // 25.4 mm is 1 inch, so the same too narrow slot is typed in both unit systems.
    Type(dialog, CDlgCurbAndGutterCalc::kOpeningId, SI() ? "25.4" : "1.0");
    LeaveField(dialog);
    // The field corrects itself on leaving: 1.75 in x 25.4 = 44.45 mm.
    EXPECT_EQ(Text(dialog, CDlgCurbAndGutterCalc::kOpeningId), SI() ? "44.4500" : "1.7500");
    Type(dialog, CDlgCurbAndGutterCalc::kOpeningId, SI() ? "44.45" : "1.75");
    LeaveField(dialog);
    PressButton(*dialog, QDialogButtonBox::Ok);
  });
  EXPECT_TRUE(EditCurbCalc(index));
  // The list holds one message although two widths were typed, which shows that the minimum itself
  // is accepted in silence.
  EXPECT_EQ(Texts(messages),
            std::vector<std::string>{"Slot Inlet Widths must be 1.75\" or greater."});
  // In U.S. units the tolerance is zero and the match has to be exact. In SI the width goes from
  // millimetres to inches, which can leave a rounding error.
  EXPECT_NEAR(ProjectCurb(index).GetOpening(), 1.75, SI() ? 1e-12 : 0.0);
  // Computed with the slot: weir flow over the 10 ft slot, all of the flow intercepted.
  EXPECT_EQ(ProjectCurb(index).GetEfficiency(), 1.0);
  // Slot length times width in feet, less the 30 % clogging taken over from the sag case: 10 x
  // 1.75 / 12 x 0.7 = 1.02 sq ft.
  EXPECT_NEAR(ProjectCurb(index).GetEffOpeningArea(), 10.0 * 1.75 / 12.0 * 0.7, 1e-9);
}

// Checking the box with a grate wider than the gutter asks; Yes narrows the grate to the
// gutter, No leaves the gutter's slope undefined. A curb opening is not asked.
TEST_F(CurbDialogTest, DefiningTheGutterSlopeWithAWideGrateAsksFirst) {
  // The answer is what the collector gives to a question box; the other values say whether the
  // question comes, whether the slope ends up defined, and the grate width stored after OK.
  struct Case {
    const char* name;
    int inletType;
    int answer;
    bool asked;
    bool defined;
    double grateWidth;
  };
  // The gutter is 1 ft wide and the grate starts at 3 ft, so Yes stores 1 ft and No keeps 3 ft.
  // The curb opening is set to answer No, so a question asked by mistake would show up as an
  // undefined slope; its grate width becomes 1 ft without a question.
  const Case cases[] = {
      {"grate, yes", CurbCalcs::kGrate, MessageBox::kIdYes, true, true, 1.0},
      {"grate, no", CurbCalcs::kGrate, MessageBox::kIdNo, true, false, 3.0},
      {"curb opening", CurbCalcs::kCurbOpening, MessageBox::kIdNo, false, true, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int index = AddGrateOnGrade(0);
    ECurbCalcs& curb = ProjectCurb(index);
    // The reference gutter comes with its slope defined, so that is undone first; otherwise the
    // click would clear the box and not check it.
    curb.SetDefineGutterSlope(false);
    curb.SetInletType(c.inletType);
    curb.SetInletLength(4.0);
    curb.SetGrateWidth(3.0);
    MessageCollector messages(c.answer);
    AnswerNextDialog([&c](QWidget* dialog) {
      auto* box = Control<QCheckBox>(dialog, CDlgCurbAndGutterCalc::kDefineGutterSlopeId);
      EXPECT_FALSE(box->isChecked());
      box->click();
      EXPECT_EQ(box->isChecked(), c.defined);
      EXPECT_EQ(Field(dialog, CDlgCurbAndGutterCalc::kGutterSlopeId)->isEnabled(), c.defined);
      // The slope reads 0.0300, the pavement's, whether or not the box stays checked.
      EXPECT_EQ(Text(dialog, CDlgCurbAndGutterCalc::kGutterSlopeId), "0.0300");
      PressButton(*dialog, QDialogButtonBox::Ok);
    });
    EXPECT_TRUE(EditCurbCalc(index));
    EXPECT_EQ(messages.Messages().size(), c.asked ? 1u : 0u);
    if (c.asked) {
      EXPECT_EQ(messages.Messages()[0].type, MessageBox::kYesNo);
    }
    EXPECT_EQ(curb.GetDefineGutterSlope(), c.defined);
    EXPECT_EQ(curb.GetGrateWidth(), c.grateWidth);
    EXPECT_EQ(curb.GetGutterSlope(), 0.03);
  }
}

// The gutter-only layout keeps the gutter group and OK and Cancel, and shrinks once.
TEST_P(CurbDialogUnits, TheGutterOnlyLayoutShowsTheGutterAlone) {
  const int full = AddGrateOnGrade(0);
  const int gutterOnly = AddGrateOnGrade(0);
  ProjectCurb(gutterOnly).SetGutterOnly(true);
  QSize fullSize;
  AnswerNextDialog([&fullSize](QWidget* dialog) {
    // The full dialog's size is the yardstick for the gutter-only one, so this dialog has to be
    // opened first.
    fullSize = dialog->size();
    PressButton(*dialog, QDialogButtonBox::Cancel);
  });
  EXPECT_FALSE(EditCurbCalc(full));
  AnswerNextDialog([&](QWidget* dialog) {
    Activate(dialog);
    const QSize size = dialog->size();
    EXPECT_LT(size.width(), fullSize.width() * 3 / 4);
    EXPECT_LT(size.height(), fullSize.height() * 3 / 4);
    EXPECT_FALSE(Control<QGroupBox>(dialog, CDlgCurbAndGutterCalc::kInletGroupId)->isVisible());
    EXPECT_FALSE(Control<QPushButton>(dialog, CDlgCurbAndGutterCalc::kComputeInletId)->isVisible());
    EXPECT_FALSE(
        Control<CSpreadSheetTavik>(dialog, CDlgCurbAndGutterCalc::kResultsGridId)->isVisible());
    EXPECT_TRUE(Control<QPushButton>(dialog, 1)->isVisible());
    EXPECT_TRUE(Control<QPushButton>(dialog, 2)->isVisible());
    SaveScreenshot(*dialog, std::string("curb_dialog_gutter_only_") + Name() + ".png");
    Type(dialog, CDlgCurbAndGutterCalc::kFlowId, SI() ? "0.3" : "10");
    Click(dialog, CDlgCurbAndGutterCalc::kComputeUnknownId);
    // Lets a pending layout change take effect before the size is compared; without it, a second
    // shrinking could come after the check.
    QApplication::processEvents();
    EXPECT_EQ(dialog->size(), size);
    PressButton(*dialog, QDialogButtonBox::Ok);
  });
  EXPECT_TRUE(EditCurbCalc(gutterOnly));
  const ECurbCalcs& curb = ProjectCurb(gutterOnly);
  EXPECT_TRUE(curb.GetGutterOnly());
  // The flow typed in SI is stored in cfs: 0.3 cms is about 10.6 cfs. Both flows typed exceed the
  // reference 7.5 cfs, which is why the spread must exceed 10.054 ft.
  EXPECT_NEAR(curb.GetFlow(), SI() ? 0.3 / TestSupport::kCmsPerCfs : 10.0, 1e-9);
  // The gutter computed, no inlet result.
  EXPECT_GT(curb.GetSpreadWidth(), 10.054);
  EXPECT_EQ(curb.GetInterceptedFlow(), 0.0);
  // The gutter's flow and its mean velocity Q / A, as a batch recompute stores them.
  EXPECT_NEAR(curb.GetCalculatedFlow(), curb.GetFlow(), 1e-12);
  EXPECT_NEAR(curb.GetVelocity(), curb.GetFlow() / curb.GetFlowArea(), 1e-12);
  // A copy is recomputed outside the dialog and the written forms are compared, so a value that OK
  // stored differently is found without naming each field.
  ECurbCalcs recomputed = curb;
  ASSERT_TRUE(recomputed.Compute());
  EXPECT_EQ(TestSupport::Written(curb), TestSupport::Written(recomputed));
}

// An inlet-only analysis leaves the gutter to another analysis: its side and both compute
// buttons are disabled, and neither opening nor OK computes.
TEST_F(CurbDialogTest, AnInletOnlyAnalysisEditsTheInletWithoutComputing) {
  const int index = AddGrateOnGrade(0);
  ECurbCalcs& curb = ProjectCurb(index);
  // Computes while the gutter is still part of the analysis, so that there is a result to
  // preserve. Setting the inlet-only flag first would defeat that.
  ASSERT_TRUE(curb.Calculate(true));
  curb.SetInletOnly(true);
  const double intercepted = curb.GetInterceptedFlow();
  AnswerNextDialog([](QWidget* dialog) {
    Activate(dialog);
    // Push buttons, check box and radio buttons share QAbstractButton, so one loop covers them.
    for (const int id :
         {CDlgCurbAndGutterCalc::kComputeUnknownId, CDlgCurbAndGutterCalc::kComputeInletId,
          CDlgCurbAndGutterCalc::kDefineGutterSlopeId, CDlgCurbAndGutterCalc::kDesignFlowRadioId,
          CDlgCurbAndGutterCalc::kSpreadRadioId}) {
      EXPECT_FALSE(Control<QAbstractButton>(dialog, id)->isEnabled()) << id;
    }
    for (const int id :
         {CDlgCurbAndGutterCalc::kLongSlopeId, CDlgCurbAndGutterCalc::kFlowId,
          CDlgCurbAndGutterCalc::kGutterWidthId, CDlgCurbAndGutterCalc::kManningsId}) {
      EXPECT_FALSE(Field(dialog, id)->isEnabled()) << id;
    }
    EXPECT_EQ(Grid(dialog).GetRowCount(), 1);
    Type(dialog, CDlgCurbAndGutterCalc::kGrateLengthId, "2");
    PressButton(*dialog, QDialogButtonBox::Ok);
  });
  EXPECT_TRUE(EditCurbCalc(index));
  EXPECT_EQ(curb.GetGrateLength(), 2.0);
  // The grate was lengthened from 1 ft to 2 ft, which a recomputation would answer with another
  // flow. The old flow being still there shows that OK did not compute.
  EXPECT_EQ(curb.GetInterceptedFlow(), intercepted);
  EXPECT_TRUE(curb.GetInletOnly());
}

// Cancel is tried on three routes: by index, through the current calculator, and on a calculator
// held outside the project. Each time an input is changed and the gutter computed first, so there
// is something to discard.
TEST_F(CurbDialogTest, CancelLeavesTheProjectAndTheEmbeddedCalculatorAsTheyWere) {
  const int index = AddGrateInSag();
  ECurbCalcs embedded;
  embedded.SetName("Segment gutter");
  SetReferenceGutter(embedded, 2.0);
  embedded.SetGutterOnly(true);
  // The embedded calculator is not part of the project, so its state is written to a separate file
  // and compared on its own.
  const std::string projectBefore = TestSupport::WrittenProject();
  TestSupport::ScratchFile embeddedBefore;
  ASSERT_TRUE(embedded.WriteToFile(embeddedBefore.get()));
  const auto changeAndCancel = [](QWidget* dialog) {
    Activate(dialog);
    Type(dialog, CDlgCurbAndGutterCalc::kFlowId, "12");
    Click(dialog, CDlgCurbAndGutterCalc::kComputeUnknownId);
    PressButton(*dialog, QDialogButtonBox::Cancel);
  };
  AnswerNextDialog(changeAndCancel);
  EXPECT_FALSE(EditCurbCalc(index));
  // EditCurrentCurbCalc takes no index, so the current one has to point at the curb before the
  // call.
  EKorvaneProject::SetCurrentCalcIndex(index);
  AnswerNextDialog(changeAndCancel);
  EXPECT_FALSE(EditCurrentCurbCalc());
  AnswerNextDialog(changeAndCancel);
  EXPECT_FALSE(EditEmbeddedCurbCalc(embedded));
  EXPECT_EQ(TestSupport::WrittenProject(), projectBefore);
  TestSupport::ScratchFile embeddedAfter;
  ASSERT_TRUE(embedded.WriteToFile(embeddedAfter.get()));
  EXPECT_EQ(embeddedAfter.Contents(), embeddedBefore.Contents());

  // OK hands the embedded calculator back whole, its name included.
  AnswerNextDialog([](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Segment gutter"));
    Activate(dialog);
    Type(dialog, CDlgCurbAndGutterCalc::kFlowId, "12");
    PressButton(*dialog, QDialogButtonBox::Ok);
  });
  EXPECT_TRUE(EditEmbeddedCurbCalc(embedded));
  EXPECT_EQ(embedded.GetName(), "Segment gutter");
  EXPECT_EQ(embedded.GetFlow(), 12.0);
  // No compute button was clicked in this dialog, so a spread can only come from OK computing the
  // gutter.
  EXPECT_GT(embedded.GetSpreadWidth(), 0.0);
}

// The project holds a single weir at index 0. Index 0 therefore names a calculator of the wrong
// kind, while -1, 1 and 7 lie outside the list, and no calculator is current.
TEST_F(CurbDialogTest, AnIndexThatNamesNoCurbOpensNothingAndWritesNothing) {
  EKorvaneProject::AddCalc(ZovCalcs::WEIR);
  EKorvaneProject::SetCurrentCalcIndex(-1);
  const std::string before = TestSupport::WrittenProject();
  std::vector<std::function<bool()>> calls;
  for (const int index : {-1, 0, 1, 7}) {
    // The index is captured by value because the calls run after the loop, when its variable is
    // gone.
    calls.push_back([index] { return EditCurbCalc(index); });
    calls.push_back([index] { return EditCurbCalcInBatch(index, 0); });
  }
  calls.push_back([] { return EditCurrentCurbCalc(); });
  ExpectEachRefusesWithoutADialog(calls);
  EXPECT_EQ(TestSupport::WrittenProject(), before);
}

// Checks the route from opening to the saved file with a changed grate type, so that the saved
// results can be told from those of the starting type.
TEST_F(CurbDialogTest, OpenDialogKindZeroOnACurbEditsItAndSavesOnlyAfterOk) {
  TestSupport::TempDir dir;
  const std::string path = dir.File("curb.kvn");
  AddGrateOnGrade(0);
  ExpectOpenDialogKindZeroSavesOnlyAfterOk(path, [](QWidget* dialog) {
    Choose(dialog, CDlgCurbAndGutterCalc::kGrateTypeListId, 1);
    return qobject_cast<CDlgCurbAndGutterCalc*>(dialog) != nullptr;
  });
  // Loading the file makes the checks below read what was written to disk and not what the edit
  // left in memory.
  ASSERT_TRUE(EKorvaneProject::OpenFile(path));
  const ECurbCalcs& saved = ProjectCurb(0);
  EXPECT_EQ(saved.GetGrateType(), 1);
  EXPECT_NEAR(saved.GetInterceptedFlow(), 2.165, 0.001);
}

// Goes through the editor registry instead of calling EditCurbCalc, so it fails if curbs are not
// registered there or are tied to another dialog. The cast gives null for any other dialog class.
TEST_F(CurbDialogTest, TheShellEditsACurbInTheCurbDialog) {
  const int index = AddGrateOnGrade(0);
  ASSERT_TRUE(KorvaneEditors::CanEditCalc(index));
  bool shown = false;
  // The flag is set inside the handler and read after the edit, so it also stays false if no
  // dialog opens.
  AnswerNextDialog([&shown](QWidget* dialog) {
    shown = qobject_cast<CDlgCurbAndGutterCalc*>(dialog) != nullptr;
    PressButton(*dialog, QDialogButtonBox::Ok);
  });
  EXPECT_TRUE(KorvaneEditors::EditCalc(index, nullptr));
  EXPECT_TRUE(shown);
  EXPECT_NEAR(ProjectCurb(index).GetEfficiency(), 0.342, 0.001);
}

// A computation that fails with all its input given shows no results and says why where
// they would be: a stored negative gutter cross-slope leaves the gutter's results empty, a
// fully clogged sag inlet keeps the gutter's and shows no inlet results.
TEST_F(CurbDialogTest, AFailedComputationShowsNoResults) {
  // The function spoils one stored input before the dialog opens. Going around the fields matters,
  // since a field refuses a negative slope by its range.
  struct Case {
    const char* name;
    std::function<void(ECurbCalcs&)> spoil;
    std::string message;
    bool gutterShown;
  };
  const Case cases[] = {
      {"negative gutter slope", [](ECurbCalcs& c) { c.SetGutterSlope(-0.1); },
       "The Cross-slope of gutter must be greater than zero", false},
      {"fully clogged", [](ECurbCalcs& c) { c.SetPercentClogging(100.0); },
       "The percent clogging must be at least 0 and less than 100.", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int index = AddGrateInSag();
    c.spoil(ProjectCurb(index));
    MessageCollector messages;
    AnswerNextDialog([&c](QWidget* dialog) {
      // The heading and one row with the reason: the message takes the first column and leaves the
      // value column empty.
      ASSERT_EQ(Grid(dialog).GetRowCount(), 2);
      EXPECT_EQ(Grid(dialog).GetItemText(1, 0), c.message);
      EXPECT_EQ(Grid(dialog).GetItemText(1, 1), "");
      for (const int id :
           {CDlgCurbAndGutterCalc::kSpreadId, CDlgCurbAndGutterCalc::kGutterDepressionId,
            CDlgCurbAndGutterCalc::kFlowAreaId, CDlgCurbAndGutterCalc::kESubOId,
            CDlgCurbAndGutterCalc::kCurbDepthId}) {
        // The fields are compared with the expectation both ways: they must be empty when the
        // gutter failed and filled when only the inlet did.
        EXPECT_EQ(Text(dialog, id).empty(), !c.gutterShown) << id;
      }
      // The given flow stays.
      EXPECT_EQ(Text(dialog, CDlgCurbAndGutterCalc::kFlowId), "7.5000");
      if (c.gutterShown) {
        SaveScreenshot(*dialog, "curb_failed_inlet.png");
      }
      PressButton(*dialog, QDialogButtonBox::Cancel);
    });
    EXPECT_FALSE(EditCurbCalc(index));
    ASSERT_FALSE(messages.Messages().empty());
    // The reason is given twice, in a message box and in the grid, with the same wording.
    EXPECT_EQ(messages.Messages()[0].text, c.message);
  }
}

// A grate type read from a file outside its list shows as such and cannot be picked again;
// OK without edits keeps it, and picking a grate type computes.
TEST_F(CurbDialogTest, AnUnknownGrateCodeIsShownAndKeptUntilOneIsPicked) {
  const int index = AddGrateOnGrade(9);
  AnswerNextDialog([](QWidget* dialog) {
    auto* list = Control<QComboBox>(dialog, CDlgCurbAndGutterCalc::kGrateTypeListId);
    EXPECT_EQ(list->currentText(), QStringLiteral("(unknown code 9)"));
    // The unknown code gets an entry of its own after or among the known types, which makes the
    // list one longer.
    EXPECT_EQ(list->count(), GrateTypes::kGrateTypeCount + 1);
    PressButton(*dialog, QDialogButtonBox::Ok);
  });
  MessageCollector messages;
  EXPECT_TRUE(EditCurbCalc(index));
  EXPECT_EQ(ProjectCurb(index).GetGrateType(), 9);
  // The line end is part of the text searched for, so a longer number that begins with 9 would not
  // match.
  EXPECT_NE(TestSupport::WrittenProject().find("GRATETYPE            9\n"), std::string::npos);
  AnswerNextDialog([](QWidget* dialog) {
    Choose(dialog, CDlgCurbAndGutterCalc::kGrateTypeListId, 1);
    PressButton(*dialog, QDialogButtonBox::Ok);
  });
  EXPECT_TRUE(EditCurbCalc(index));
  EXPECT_EQ(ProjectCurb(index).GetGrateType(), 1);
  EXPECT_NEAR(ProjectCurb(index).GetInterceptedFlow(), 2.165, 0.001);
}

// A changed input clears the results it made; a command waits, greyed, for the input it
// needs, and says which beside it.
TEST_F(CurbDialogTest, AChangedInputClearsItsResultsAndAGreyedCommandSaysWhatItWaitsFor) {
  // Says what a typed value must do: whether the gutter's results go too, whether the first
  // compute button stays enabled, and what the note says. An empty note stands for an inlet button
  // that is enabled.
  struct Case {
    int field;
    const char* typed;
    bool gutterCleared;
    bool computeUnknown;
    const char* waiting;
  };
  const Case cases[] = {
      {CDlgCurbAndGutterCalc::kLongSlopeId, "0", true, false,
       "Waiting for: Longitudinal Slope of Road"},
      {CDlgCurbAndGutterCalc::kFlowId, "0", true, false, "Waiting for: Design Flow"},
      {CDlgCurbAndGutterCalc::kGrateWidthId, "0", false, true, "Waiting for: Grate Width"},
      {CDlgCurbAndGutterCalc::kLongSlopeId, "0.02", true, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " in field " + std::to_string(c.field));
    const int index = AddGrateOnGrade(0);
    AnswerNextDialog([&c](QWidget* dialog) {
      Activate(dialog);
      ASSERT_GT(Grid(dialog).GetRowCount(), 1);
      ASSERT_FALSE(Text(dialog, CDlgCurbAndGutterCalc::kCurbDepthId).empty());
      // The focus stays in the field, so the checks see the dialog in the middle of typing. A
      // slope of 0 would be refused on leaving and would not stay to be waited for.
      Type(dialog, c.field, c.typed);
      // The inlet's results depend on the gutter's as well as on the inlet's inputs, so they go in
      // each of the cases. The gutter's depth goes for a slope or a flow but stays for a grate
      // width.
      EXPECT_EQ(Grid(dialog).GetRowCount(), 1);
      EXPECT_EQ(Text(dialog, CDlgCurbAndGutterCalc::kCurbDepthId).empty(), c.gutterCleared);
      EXPECT_EQ(Control<QPushButton>(dialog, CDlgCurbAndGutterCalc::kComputeUnknownId)->isEnabled(),
                c.computeUnknown);
      EXPECT_EQ(Control<QPushButton>(dialog, CDlgCurbAndGutterCalc::kComputeInletId)->isEnabled(),
                c.waiting[0] == '\0');
      auto* note = Control<QLabel>(dialog, InletDialogParts::kWaitingNoteId);
      EXPECT_EQ(note->isVisible(), c.waiting[0] != '\0');
      EXPECT_EQ(note->text().toStdString(), c.waiting);
      if (c.field == CDlgCurbAndGutterCalc::kGrateWidthId) {
        SaveScreenshot(*dialog, "curb_dialog_waiting.png");
      }
      PressButton(*dialog, QDialogButtonBox::Cancel);
    });
    EditCurbCalc(index);
  }
}

// The gutter's results shown belong to the inputs shown on every path: a changed flow clears
// them, and a choice of the inlet that follows (location, type, grate type) brings none of
// the old flow's back; after a failed inlet, such a choice shows the gutter's results that
// stood beside the failure, never the zeros the failure left in the calculator.
TEST_F(CurbDialogTest, AnInletChoiceAfterAChangeShowsNoResultsOfTheOldInputs) {
  const int gutterIds[] = {CDlgCurbAndGutterCalc::kSpreadId,
                           CDlgCurbAndGutterCalc::kGutterDepressionId,
                           CDlgCurbAndGutterCalc::kFlowAreaId, CDlgCurbAndGutterCalc::kESubOId,
                           CDlgCurbAndGutterCalc::kCurbDepthId};
  // A list and the entry to choose in it, one pair for each choice that could bring old results
  // back.
  const std::pair<int, int> choices[] = {{CDlgCurbAndGutterCalc::kLocationListId, 1},
                                         {CDlgCurbAndGutterCalc::kInletTypeListId, 1},
                                         {CDlgCurbAndGutterCalc::kGrateTypeListId, 2}};
  for (const auto& [list, entry] : choices) {
    SCOPED_TRACE(list);
    const int index = AddGrateOnGrade(0);
    AnswerNextDialog([&, list = list, entry = entry](QWidget* dialog) {
      Activate(dialog);
      for (const int id : gutterIds) {
        ASSERT_FALSE(Text(dialog, id).empty()) << id;
      }
      // Clears the gutter's results without computing new ones, so anything a field shows after
      // the choice below would belong to the old 7.5 cfs.
      Type(dialog, CDlgCurbAndGutterCalc::kFlowId, "9");
      Choose(dialog, list, entry);
      for (const int id : gutterIds) {
        EXPECT_EQ(Text(dialog, id), "") << id;
      }
      EXPECT_EQ(Text(dialog, CDlgCurbAndGutterCalc::kFlowId), "9.0000");
      // Computed again, they are the new flow's.
      Click(dialog, CDlgCurbAndGutterCalc::kComputeUnknownId);
      // More flow spreads wider: 9 cfs has to exceed the 10.054 ft of 7.5 cfs by more than the
      // display tolerance.
      EXPECT_GT(Shown(dialog, CDlgCurbAndGutterCalc::kSpreadId), 10.054 + kReference);
      PressButton(*dialog, QDialogButtonBox::Cancel);
    });
    EditCurbCalc(index);
  }

  const int clogged = AddGrateInSag();
  // A fully clogged inlet fails while its gutter succeeds, so gutter results stand beside a
  // failure message.
  ProjectCurb(clogged).SetPercentClogging(100.0);
  MessageCollector messages;
  AnswerNextDialog([&gutterIds](QWidget* dialog) {
    ASSERT_EQ(Grid(dialog).GetRowCount(), 2);
    std::vector<std::string> shown;
    for (const int id : gutterIds) {
      shown.push_back(Text(dialog, id));
      ASSERT_FALSE(shown.back().empty()) << id;
      // Checked to be above zero first; otherwise fields that already showed zeros would pass the
      // comparison after the choice.
      ASSERT_GT(Shown(dialog, id), 0.0) << id;
    }
    Choose(dialog, CDlgCurbAndGutterCalc::kGrateTypeListId, 1);
    for (std::size_t i = 0; i < shown.size(); ++i) {
      EXPECT_EQ(Text(dialog, gutterIds[i]), shown[i]) << gutterIds[i];
    }
    PressButton(*dialog, QDialogButtonBox::Cancel);
  });
  EditCurbCalc(clogged);
}

// The compute button stays where it is while its waiting note comes, changes and goes, at
// the application's font and at one 1.25 times as large.
TEST_F(CurbDialogTest, TheComputeButtonStaysStillWhileItsWaitingNoteChanges) {
  const QFont font = QApplication::font();
  for (const double scale : {1.0, 1.25}) {
    SCOPED_TRACE(scale);
    // Scales from the font saved at the start, not from the one now set, so the factors do not
    // multiply up from one round to the next.
    ScaleApplicationFont(font, scale);
    const int index = AddGrateOnGrade(0);
    AnswerNextDialog([](QWidget* dialog) {
      Activate(dialog);
      const auto* button = Control<QPushButton>(dialog, CDlgCurbAndGutterCalc::kComputeInletId);
      const auto* note = Control<QLabel>(dialog, InletDialogParts::kWaitingNoteId);
      // The layout has to come to rest before the positions are taken, or a late change would look
      // like a movement caused by the note.
      SettleEventLoop();
      ASSERT_FALSE(note->isVisible());
      const QRect still = button->geometry();
      const QSize size = dialog->size();
      // The longest note first, then a short one, then none again.
      const std::pair<int, const char*> steps[] = {{CDlgCurbAndGutterCalc::kLongSlopeId, "0"},
                                                   {CDlgCurbAndGutterCalc::kLongSlopeId, "0.03"},
                                                   {CDlgCurbAndGutterCalc::kGrateWidthId, "0"},
                                                   {CDlgCurbAndGutterCalc::kGrateWidthId, "1"},
                                                   {CDlgCurbAndGutterCalc::kGrateLengthId, "0"},
                                                   {CDlgCurbAndGutterCalc::kGrateLengthId, "1"}};
      // Each 0 is followed by a valid value for the same field, so the note appears and goes three
      // times and the next step starts from complete inputs.
      for (const auto& [id, typed] : steps) {
        Type(dialog, id, typed);
        SettleEventLoop();
        EXPECT_EQ(note->isVisible(), std::string(typed) == "0") << id;
        EXPECT_EQ(button->geometry(), still) << id << " " << typed;
        EXPECT_EQ(dialog->size(), size) << id << " " << typed;
        if (note->isVisible()) {
          // The note has to lie to the right of the button and end inside its parent, so a longer
          // text or larger font neither covers the button nor is cut off.
          EXPECT_GE(note->geometry().left(), still.right()) << id;
          EXPECT_LE(note->geometry().right(), note->parentWidget()->width()) << id;
        }
      }
      PressButton(*dialog, QDialogButtonBox::Cancel);
    });
    EditCurbCalc(index);
  }
  // The font belongs to the application, so it is put back for the tests that follow.
  QApplication::setFont(font);
}

// Every input typed clears the results it made, the clogging, the local depression and the
// gutter's own cross-slope as well: the inlet's for an inlet input, the gutter's too for a
// gutter input.
TEST_F(CurbDialogTest, EveryTypedInputClearsTheResultsItMade) {
  const struct {
    int field;
    const char* typed;
    bool gutterCleared;
  } cases[] = {
      {CDlgCurbAndGutterCalc::kCloggingId, "20", false},
      {CDlgCurbAndGutterCalc::kLocalDepressionId, "1", false},
      {CDlgCurbAndGutterCalc::kGutterSlopeId, "0.1", true},
      {CDlgCurbAndGutterCalc::kOpeningId, "6", false},
      {CDlgCurbAndGutterCalc::kManningsId, "0.016", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    const int index = AddGrateInSag();
    // The combination opens the curb opening field along with the grate's; a plain grate would
    // leave it disabled and the typing without effect.
    ProjectCurb(index).SetInletType(CurbCalcs::kEqualLengthCombo);
    ProjectCurb(index).SetInletLength(4.0);
    AnswerNextDialog([&c](QWidget* dialog) {
      Activate(dialog);
      // Asserts a full grid first, so that the single row left after typing is a real clearing and
      // not a grid that was empty from the start.
      ASSERT_EQ(Grid(dialog).GetRowCount(), 9);
      ASSERT_FALSE(Text(dialog, CDlgCurbAndGutterCalc::kCurbDepthId).empty());
      Type(dialog, c.field, c.typed);
      EXPECT_EQ(Grid(dialog).GetRowCount(), 1);
      EXPECT_EQ(Text(dialog, CDlgCurbAndGutterCalc::kCurbDepthId).empty(), c.gutterCleared);
      EXPECT_EQ(Text(dialog, CDlgCurbAndGutterCalc::kSpreadId).empty(), c.gutterCleared);
      PressButton(*dialog, QDialogButtonBox::Cancel);
    });
    EditCurbCalc(index);
  }
}

// An emptied slope is refused and shows its value again: the dialog is as it was before
// the edit, its gutter and inlet results and its commands included, and so it is after OK
// and a reopen; the analysis keeps its inputs and results.
TEST_F(CurbDialogTest, ARefusedEmptyingLeavesTheDialogAndTheAnalysisAsTheyWere) {
  const int gutterIds[] = {CDlgCurbAndGutterCalc::kSpreadId,
                           CDlgCurbAndGutterCalc::kGutterDepressionId,
                           CDlgCurbAndGutterCalc::kFlowAreaId, CDlgCurbAndGutterCalc::kESubOId,
                           CDlgCurbAndGutterCalc::kCurbDepthId};
  // A snapshot of what the dialog shows, taken before, after the refusals and on reopening. Inside
  // this test the name hides the Shown function, so fields are read with Text.
  struct Shown {
    std::vector<std::string> gutter;
    std::vector<std::string> inlet;
    bool computeUnknown = false;
    bool computeInlet = false;
    std::string waiting;
  };
  const auto shownIn = [&gutterIds](const QWidget* dialog) {
    Shown shown;
    for (const int id : gutterIds) {
      shown.gutter.push_back(Text(dialog, id));
    }
    const CSpreadSheetTavik& grid = Grid(dialog);
    for (int row = 0; row < grid.GetRowCount(); ++row) {
      // Joins parameter and value of a row into one string, the heading row included, so a
      // difference in either column or in the row order shows.
      shown.inlet.push_back(grid.GetItemText(row, 0) + "=" + grid.GetItemText(row, 1));
    }
    shown.computeUnknown =
        Control<QPushButton>(dialog, CDlgCurbAndGutterCalc::kComputeUnknownId)->isEnabled();
    shown.computeInlet =
        Control<QPushButton>(dialog, CDlgCurbAndGutterCalc::kComputeInletId)->isEnabled();
    const auto* note = Control<QLabel>(dialog, InletDialogParts::kWaitingNoteId);
    // A hidden note counts as empty, whatever text it may still hold.
    shown.waiting = note->isVisible() ? note->text().toStdString() : std::string();
    return shown;
  };
  const auto expectAsBefore = [](const Shown& now, const Shown& before, const char* when) {
    EXPECT_EQ(now.gutter, before.gutter) << when;
    EXPECT_EQ(now.inlet, before.inlet) << when;
    EXPECT_EQ(now.computeUnknown, before.computeUnknown) << when;
    EXPECT_EQ(now.computeInlet, before.computeInlet) << when;
    EXPECT_EQ(now.waiting, before.waiting) << when;
  };
  const int index = AddGrateOnGrade(0);
  // A copy, because OK updates the project's calculator and a reference would compare it with
  // itself.
  const ECurbCalcs stored = ProjectCurb(index);
  Shown before;
  MessageCollector messages;
  AnswerNextDialog([&](QWidget* dialog) {
    Activate(dialog);
    before = shownIn(dialog);
    // More than two rows means real results: a failed computation would leave just the heading and
    // its message.
    ASSERT_GT(before.inlet.size(), 2u);
    ASSERT_TRUE(before.computeInlet);
    ASSERT_EQ(before.waiting, "");
    for (const int id :
         {CDlgCurbAndGutterCalc::kLongSlopeId, CDlgCurbAndGutterCalc::kPavementSlopeId}) {
      const std::string text = Text(dialog, id);
      // Empties the field with the keyboard, with Manning's n as the field that takes the focus
      // afterwards, since the refusal comes on leaving.
      EmptyField(*Field(dialog, id), Emptying::kBackspace,
                 *Field(dialog, CDlgCurbAndGutterCalc::kManningsId));
      EXPECT_EQ(Text(dialog, id), text);
    }
    expectAsBefore(shownIn(dialog), before, "after the refusals");
    PressButton(*dialog, QDialogButtonBox::Ok);
  });
  ASSERT_TRUE(EditCurbCalc(index));
  // One message for each of the two slopes. OK must add none, as both fields hold valid values
  // again.
  EXPECT_EQ(messages.Messages().size(), 2u);
  const ECurbCalcs& kept = ProjectCurb(index);
  EXPECT_EQ(kept.GetLongSlope(), stored.GetLongSlope());
  EXPECT_EQ(kept.GetPavementSlope(), stored.GetPavementSlope());
  EXPECT_GT(kept.GetInterceptedFlow(), 0.0);
  AnswerNextDialog([&](QWidget* dialog) {
    Activate(dialog);
    expectAsBefore(shownIn(dialog), before, "after OK and a reopen");
    PressButton(*dialog, QDialogButtonBox::Cancel);
  });
  EditCurbCalc(index);
}

// Every grate list, the curb and gutter dialog's and the drop inlet's, names each grate in the
// form of the unit system shown: its bars' spacing in inches, or in millimetres in SI.
TEST_F(CurbDialogTest, EveryGrateListNamesTheGratesInTheUnitSystemsForm) {
  // The position in the list is the grate type stored in the calculator, so both lists keep the
  // same order. The texts are compared exactly, including the capital in "Curved Vane".
  const std::vector<std::string> us = {"P - 1-7/8",
                                       "P - 1-7/8 - 4",
                                       "P - 1-1/8",
                                       "Curved vane",
                                       "45 degree tilt-bar w/2-1/4 in.",
                                       "45 degree tilt-bar w/3-1/4 in.",
                                       "30 degree tilt-bar",
                                       "Reticuline"};
  // These names cannot be computed from the U.S. ones: 1-7/8 in is 47.6 mm but is listed as 50,
  // and 3-1/4 in is 82.6 mm but is listed as 85.
  const std::vector<std::string> si = {"P - 50",
                                       "P - 50x100",
                                       "P - 30",
                                       "Curved Vane",
                                       "45 degree - 60 tilt bar",
                                       "45 degree - 85 tilt bar",
                                       "30 degree - 85 tilt bar",
                                       "Reticuline"};
  // Shows the dialog without a modal loop, so no handler is queued. A list that is not found gives
  // no names, and the comparison then fails instead of using a null pointer.
  const auto listed = [](QDialog& dialog, int id) {
    dialog.show();
    QApplication::processEvents();
    std::vector<std::string> names;
    const auto* list = ChannelUiTest::Find<QComboBox>(&dialog, id);
    for (int item = 0; list != nullptr && item < list->count(); ++item) {
      names.push_back(list->itemText(item).toStdString());
    }
    dialog.hide();
    return names;
  };
  for (const bool inSI : {false, true}) {
    SCOPED_TRACE(inSI ? "SI" : "U.S.");
    EKorvaneProject::SetUnits(inSI);
    // Built after the units are set, from an empty calculator that belongs to no project. The
    // braces matter: with parentheses the line would declare a function.
    CDlgCurbAndGutterCalc curb{CurbCalcs::ECurbCalcs()};
    EXPECT_EQ(listed(curb, CDlgCurbAndGutterCalc::kGrateTypeListId), inSI ? si : us);
    DitchInletDlg::CDlgDitchInletCalc inlet{DitchInletCalcs::EDitchInletCalcs()};
    EXPECT_EQ(listed(inlet, DitchInletDlg::CDlgDitchInletCalc::kGrateTypeListId), inSI ? si : us);
  }
  EKorvaneProject::SetUnits(false);
}
