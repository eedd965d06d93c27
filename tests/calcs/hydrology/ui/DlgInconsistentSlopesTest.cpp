/*
 * Tests how the time of concentration dialog handles a channel segment whose slope, (top - bottom)
 * / length, disagrees with the slope of its channel calculator. Segment builds the record,
 * OpenDialog wraps it in a dialog, and CheckSlopes runs the comparison and may open up to two
 * modal dialogs in turn. CheckSlopes blocks while such a dialog is open, so each test queues its
 * answers first and reads the record or the project's calculator afterwards. The last two tests
 * also build the slope dialogs directly, to look at their fields and buttons.
 */
#include "calcs/hydrology/ui/DlgInconsistentSlopes.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <functional>
#include <string>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/hydrology/ui/DlgInconsistentSlopesInit.h"
#include "core/KorvaneProject.h"
#include "tavikutil/ControlId.h"
#include "tests/calcs/hydrology/ui/TimeDialogTestSupport.h"
#include "tests/common/ShellTest.h"

using ChannelCalcs::EChannelCalcs;
using KorvaneProject::EKorvaneProject;
using RationalDlg::TimeDlg::CDlgInconsistentSlopes;
using RationalDlg::TimeDlg::CDlgInconsistentSlopesInit;
using RationalDlg::TimeDlg::SlopeFixValues;
using namespace TimeDialogTest;

namespace {

// The answers a user gives in the slope dialogs.
enum class Answer { kCancel, kSetSlope, kMoreThenBottom, kMoreThenLength, kMoreThenCancel };

// A click on a disabled button does nothing and would leave the modal dialog waiting, hence the
// check before it. A failed ASSERT returns from this function only; the caller goes on.
void Click(QWidget* dialog, int id) {
  auto* button = qobject_cast<QAbstractButton*>(FindControl(dialog, id));
  ASSERT_NE(button, nullptr) << id;
  ASSERT_TRUE(button->isEnabled()) << id;
  button->click();
}

// ASSERT macros need a void function, so a missing field is reported with EXPECT and read as
// empty. A comparison with "" therefore cannot hide it: the test has already failed.
std::string FieldText(const QWidget* dialog, int id) {
  auto* field = qobject_cast<QLineEdit*>(FindControl(dialog, id));
  EXPECT_NE(field, nullptr) << id;
  return field == nullptr ? std::string() : field->text().toStdString();
}

// Runs the call and tells whether a modal dialog appeared (and closed it).
bool ShowsADialog(const std::function<void()>& call) {
  bool shown = false;
  // The timer fires from whichever event loop runs next: the modal dialog's own loop inside the
  // call, or, when none opens, the processEvents after it. That later call must stay, because the
  // lambda holds a reference to a local that is gone once this function returns.
  QTimer::singleShot(0, [&shown] {
    if (QWidget* dialog = QApplication::activeModalWidget()) {
      shown = true;
      dialog->close();
    }
  });
  call();
  QCoreApplication::processEvents();
  return shown;
}

// A channel segment from top 100 ft over the length to the bottom, with a local
// trapezoidal channel of the given slope.
ETimeOfConcentration Segment(double top, double bottom, double length, double channelSlope) {
  ETimeOfConcentration record;
  record.m_enableSheetFlow = false;
  record.m_enableShallowFlow = false;
  record.m_channelFlow.m_topElevation = top;
  record.m_channelFlow.m_bottomElevation = bottom;
  record.m_channelFlow.m_length = length;
  record.m_channelFlow.m_localChannel = Trapezoid();
  // Has to follow the assignment above, which would overwrite the slope.
  record.m_channelFlow.m_localChannel.SetLongSlope(channelSlope);
  return record;
}

}  // namespace

class DlgInconsistentSlopesTest : public ShellTest {
 protected:
  // Answers the first slope dialog, and the second where the answer goes on to it.
  static void AnswerSlopeDialogs(Answer answer) {
    // This only queues the handler and returns, so call it before CheckSlopes.
    ShellTest::AnswerNextDialog([answer](QWidget* dialog) {
      ASSERT_NE(qobject_cast<CDlgInconsistentSlopesInit*>(dialog), nullptr);
      if (answer == Answer::kCancel) {
        PressButton(*dialog, QDialogButtonBox::Cancel);
        return;
      }
      if (answer == Answer::kSetSlope) {
        Click(dialog, CDlgInconsistentSlopes::kSetCalculatorSlopeId);
        return;
      }
      // The second handler is queued before the click on the last line, since that click leads to
      // the second dialog and nothing else would answer it.
      ShellTest::AnswerNextDialog([answer](QWidget* options) {
        ASSERT_NE(qobject_cast<CDlgInconsistentSlopes*>(options), nullptr);
        // Rules out that the first dialog has merely come up again.
        ASSERT_EQ(qobject_cast<CDlgInconsistentSlopesInit*>(options), nullptr);
        if (answer == Answer::kMoreThenBottom) {
          Click(options, CDlgInconsistentSlopes::kSetBottomElevationId);
        } else if (answer == Answer::kMoreThenLength) {
          Click(options, CDlgInconsistentSlopes::kSetLengthId);
        } else {
          // Only kMoreThenCancel gets here; the other four answers are dealt with above.
          PressButton(*options, QDialogButtonBox::Cancel);
        }
      });
      Click(dialog, CDlgInconsistentSlopes::kMoreOptionsId);
    });
  }
};

TEST_F(DlgInconsistentSlopesTest, SlopesWithinTheToleranceAreNotQuestioned) {
  struct Case {
    double bottom;  // ft, over 100 ft from 100 ft
    bool asked;
  };
  // Against a calculator slope of 0.010: 0.0104 lies inside (0.0095, 0.0105), 0.0110 not.
  const Case cases[] = {{98.96, false}, {98.9, true}};
  for (const Case& c : cases) {
    // The calculated slopes are (100 - 98.96) / 100 = 0.0104 and (100 - 98.9) / 100 = 0.0110.
    auto dialog = OpenDialog(Segment(100.0, c.bottom, 100.0, 0.010));
    bool result = false;
    EXPECT_EQ(ShowsADialog([&] { result = dialog->CheckSlopes(); }), c.asked) << c.bottom;
    // True in the second case too, where the dialog was closed without a fix: the source is the
    // local channel.
    EXPECT_TRUE(result) << c.bottom;
  }
}

TEST_F(DlgInconsistentSlopesTest, EachFixChangesItsOwnValue) {
  struct Case {
    Answer answer;
    double bottom, length;  // ft, from a top of 100 ft
    double expectedSlope;   // of the local channel, ft/ft
    double expectedBottom, expectedLength;
  };
  // A calculator slope of 0.01: the bottom matching it over 500 ft is 100 - 5 = 95 ft; the
  // length matching it from 100 ft to 96 ft is 4 / 0.01 = 400 ft.
  const Case cases[] = {
      {Answer::kSetSlope, 90.0, 500.0, 0.02, 90.0, 500.0},
      {Answer::kMoreThenBottom, 90.0, 500.0, 0.01, 95.0, 500.0},
      {Answer::kMoreThenLength, 96.0, 200.0, 0.01, 96.0, 400.0},
      {Answer::kCancel, 96.0, 200.0, 0.01, 96.0, 200.0},
  };
  for (const Case& c : cases) {
    // A scoped enum has no stream output, so failures print the answer's number.
    const int answer = static_cast<int>(c.answer);
    ETimeOfConcentration record = Segment(100.0, c.bottom, c.length, 0.01);
    record.m_channelFlow.m_solution = true;
    auto dialog = OpenDialog(record);
    AnswerSlopeDialogs(c.answer);
    // A local source passes the check whatever the answer.
    EXPECT_TRUE(dialog->CheckSlopes()) << answer;
    const auto& segment = dialog->Record().m_channelFlow;
    // For kSetSlope the channel takes the calculated slope, (100 - 90) / 500 = 0.02. For kCancel
    // it keeps 0.01 although the segment still has 4 / 200 = 0.02.
    EXPECT_NEAR(segment.m_localChannel.GetLongSlope(), c.expectedSlope, 1e-12) << answer;
    EXPECT_NEAR(segment.m_bottomElevation, c.expectedBottom, 1e-9) << answer;
    EXPECT_NEAR(segment.m_length, c.expectedLength, 1e-9) << answer;
    // The segment's slope follows the fix.
    EXPECT_NEAR(segment.m_slope, (100.0 - c.expectedBottom) / c.expectedLength, 1e-12) << answer;
  }
}

TEST_F(DlgInconsistentSlopesTest, AProjectCalculatorWithoutARealSlopeIsNotQuestioned) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  auto* channel = EKorvaneProject::GetCalc<EChannelCalcs>(index, ZovCalcs::CHANNEL);
  *channel = Trapezoid();
  // The segment falls 10 ft in 500 ft, a slope of 0.02, so the two differ far beyond the
  // tolerance; the calculator's tiny slope is what keeps the question away.
  channel->SetLongSlope(0.0004);
  ETimeOfConcentration record = Segment(100.0, 90.0, 500.0, 0.01);
  // Makes the project's channel the source instead of the local one, so its slope is the one
  // compared.
  record.m_channelFlow.ChooseSource(2);
  auto dialog = OpenDialog(record);
  bool result = false;
  EXPECT_FALSE(ShowsADialog([&] { result = dialog->CheckSlopes(); }));
  EXPECT_TRUE(result);
  EXPECT_EQ(channel->GetLongSlope(), 0.0004);
}

TEST_F(DlgInconsistentSlopesTest, MoreOptionsThenCancelFailsTheCheckOfAProjectSource) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  auto* channel = EKorvaneProject::GetCalc<EChannelCalcs>(index, ZovCalcs::CHANNEL);
  *channel = Trapezoid();
  channel->SetLongSlope(0.01);
  ETimeOfConcentration record = Segment(100.0, 90.0, 500.0, 0.01);
  record.m_channelFlow.ChooseSource(2);
  auto dialog = OpenDialog(record);
  // Taken after the dialog has opened, so that only changes made by CheckSlopes can show up in the
  // comparison below.
  const std::string before = Written(dialog->Record());
  AnswerSlopeDialogs(Answer::kMoreThenCancel);
  // Unlike a local source, a project source left unfixed (0.02 against 0.01) makes the check fail.
  EXPECT_FALSE(dialog->CheckSlopes());
  EXPECT_EQ(channel->GetLongSlope(), 0.01);
  EXPECT_EQ(Written(dialog->Record()), before);
}

TEST_F(DlgInconsistentSlopesTest, AProjectSourceTakesTheFixedSlope) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  auto* channel = EKorvaneProject::GetCalc<EChannelCalcs>(index, ZovCalcs::CHANNEL);
  *channel = Trapezoid();
  // The segment's slope is 2 / 200 = 0.01. The 0.005 goes to the local channel, which is not the
  // source here.
  ETimeOfConcentration record = Segment(100.0, 98.0, 200.0, 0.005);
  record.m_channelFlow.ChooseSource(2);
  auto dialog = OpenDialog(record);
  AnswerSlopeDialogs(Answer::kSetSlope);
  EXPECT_TRUE(dialog->CheckSlopes());
  // The fix reaches the project's own calculator during CheckSlopes, without OK being pressed in
  // the time of concentration dialog.
  EXPECT_NEAR(channel->GetLongSlope(), 0.01, 1e-12);
}

// Without a calculator slope no length matches it, and without a length there is no
// calculated slope: the fixes that need them are refused, and nothing is divided by 0.
TEST_F(DlgInconsistentSlopesTest, FixesWithoutAFiniteValueAreRefused) {
  SlopeFixValues values;
  values.calculatorSlope = 0.0;
  values.topElevation = 100.0;
  values.bottomElevation = 96.0;
  values.length = 0.0;
  values.ComputeMatchingValues();
  EXPECT_FALSE(values.hasCalculatedSlope);
  EXPECT_FALSE(values.hasMatchingLength);
  // The matching bottom needs no division, so it exists even here: 100 - 0 x 0 = 100 ft.
  EXPECT_EQ(values.matchingBottom, 100.0);

  CDlgInconsistentSlopesInit first(0.0, 100.0, 96.0, 0.0);
  first.show();
  EXPECT_EQ(FieldText(&first, CDlgInconsistentSlopes::kCalculatedSlopeId), "");
  EXPECT_EQ(FieldText(&first, CDlgInconsistentSlopes::kCalculatorSlopeId), "0.0000");
  // With a length of 0 there is no calculated slope to hand to the calculator.
  EXPECT_FALSE(FindControl(&first, CDlgInconsistentSlopes::kSetCalculatorSlopeId)->isEnabled());

  // A local channel without a slope: choice 3 stays disabled in the full dialog.
  auto dialog = OpenDialog(Segment(100.0, 96.0, 200.0, 0.0));
  ShellTest::AnswerNextDialog([](QWidget* init) {
    ShellTest::AnswerNextDialog([](QWidget* options) {
      EXPECT_EQ(FieldText(options, CDlgInconsistentSlopes::kMatchingLengthId), "");
      EXPECT_EQ(FieldText(options, CDlgInconsistentSlopes::kLengthId), "200.000");
      EXPECT_FALSE(FindControl(options, CDlgInconsistentSlopes::kSetLengthId)->isEnabled());
      // A slope of 0 still gives a finite bottom, 100 - 0 x 200 = 100 ft, so this choice stays
      // open.
      EXPECT_TRUE(FindControl(options, CDlgInconsistentSlopes::kSetBottomElevationId)->isEnabled());
      PressButton(*options, QDialogButtonBox::Cancel);
    });
    Click(init, CDlgInconsistentSlopes::kMoreOptionsId);
  });
  EXPECT_TRUE(dialog->CheckSlopes());
  EXPECT_EQ(dialog->Record().m_channelFlow.m_length, 200.0);
}

// What the user sees, in both unit systems: the values shown, converted, with their units.
TEST_F(DlgInconsistentSlopesTest, BothDialogsShowTheirValuesInTheProjectsUnits) {
  for (const bool si : {false, true}) {
    EKorvaneProject::SetUnits(si);
    // The arguments are the calculator slope, top, bottom and length, in feet under both unit
    // systems; only the display converts them. Slopes are ratios and read the same in both.
    CDlgInconsistentSlopesInit first(0.01, 100.0, 90.0, 500.0);
    first.show();
    EXPECT_EQ(FieldText(&first, CDlgInconsistentSlopes::kCalculatedSlopeId), "0.0200");
    EXPECT_EQ(FieldText(&first, CDlgInconsistentSlopes::kCalculatorSlopeId), "0.0100");
    EXPECT_EQ(qobject_cast<QLabel*>(FindControl(&first, 1134))->text(),
              si ? QStringLiteral("m/m") : QStringLiteral("ft/ft"));
    // The two dialogs share their control ids but not all their controls: the first has no length
    // fix, and the second, checked below, has no button for more options.
    EXPECT_EQ(FindControl(&first, CDlgInconsistentSlopes::kSetLengthId), nullptr);
    SaveScreenshot(first,
                   si ? "inconsistent_slopes_first_si.png" : "inconsistent_slopes_first_us.png");

    CDlgInconsistentSlopes options(first.Values());
    options.show();
    // The bottom is 100 - 0.01 x 500 = 95 ft, or 28.956 m; the length is 10 / 0.01 = 1000 ft, or
    // 304.8 m.
    EXPECT_EQ(FieldText(&options, CDlgInconsistentSlopes::kMatchingBottomId),
              si ? "28.956" : "95.000");
    EXPECT_EQ(FieldText(&options, CDlgInconsistentSlopes::kMatchingLengthId),
              si ? "304.800" : "1000.000");
    EXPECT_EQ(qobject_cast<QLabel*>(FindControl(&options, 1138))->text(),
              si ? QStringLiteral("m") : QStringLiteral("ft"));
    EXPECT_EQ(FindControl(&options, CDlgInconsistentSlopes::kMoreOptionsId), nullptr);
    SaveScreenshot(options,
                   si ? "inconsistent_slopes_all_si.png" : "inconsistent_slopes_all_us.png");
  }
}
