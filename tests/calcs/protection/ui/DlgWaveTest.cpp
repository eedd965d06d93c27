/*
 * Tests the design-wave dialog by typing into its grid as a user would, then reading back the rows
 * shown and the working copy the dialog holds. A small wrapper opens the dialog on a given wave
 * and finds rows by caption, because the rows present depend on whether the wave is calculated
 * from wind or entered. The tests cover computed results, unit conversion, the depth limit, and
 * refusal of bad numbers and text. The last one goes through EditWave to check when the caller's
 * wave changes.
 */
#include "calcs/protection/ui/DlgWave.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QTest>
#include <string>

#include "calcs/protection/Wave.h"
#include "core/KorvaneProject.h"
#include "tavikutil/SpreadSheetTavik.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

using KorvaneProject::EKorvaneProject;
using WaveCalcs::EWave;
using WaveDlg::CDlgWave;

namespace {

// Drives an open design-wave dialog.
class WaveDialog {
 public:
  explicit WaveDialog(const EWave& wave) : m_dialog(wave) {
    m_dialog.show();
    SettleEventLoop();
  }
  CDlgWave& Dialog() { return m_dialog; }
  CSpreadSheetTavik& Grid() { return *m_dialog.Grid(); }
  // Starts at row 1, so row 0 is never matched. The caption must match in full, including its two
  // leading spaces, and -1 means the row is not in the grid.
  int RowOf(const std::string& caption) {
    for (int row = 1; row < Grid().GetRowCount(); ++row) {
      if (Grid().GetItemText(row, 0) == caption) {
        return row;
      }
    }
    return -1;
  }
  // A missing row records a failure but does not stop the test; the caller goes on with an empty
  // string.
  std::string Shown(const std::string& caption) {
    const int row = RowOf(caption);
    EXPECT_GE(row, 0) << caption;
    return row < 0 ? std::string() : Grid().GetItemText(row, 1);
  }
  // The row is looked up on each call, so rows that come or go between entries do no harm. The
  // assertion leaves only this method, not the calling test.
  void Type(const std::string& caption, const char* text) {
    const int row = RowOf(caption);
    ASSERT_GE(row, 0) << caption;
    TypeInGridCell(Grid(), row, 1, text);
  }

 private:
  // Held by value, so the references from Dialog() and Grid() are valid only while this wrapper
  // lives.
  CDlgWave m_dialog;
};

class DlgWaveTest : public ShellTest {};

TEST_F(DlgWaveTest, TheWindWaveOfTheReferenceCase) {
  // The braces matter: with parentheses around EWave() this line would declare a function.
  WaveDialog dialog{EWave()};
  EXPECT_TRUE(dialog.RowOf("Results will be shown when all the input is entered") > 0);
  dialog.Type("  Wind Speed", "50");
  dialog.Type("  Fetch Length", "10000");
  dialog.Type("  Still Water Depth", "20");
  EXPECT_EQ(dialog.Shown("  Significant Wave Height"), "1.471");
  EXPECT_EQ(dialog.Shown("  Wave Period"), "1.947");
  EXPECT_EQ(dialog.Shown("  10% Wave Height"), "1.869");
  EXPECT_EQ(dialog.Shown("  Wind Velocity Coefficient"), "0.0107");
  SaveScreenshot(dialog.Dialog(), "wave_calculated.png");
  // The unrounded height is checked as well, since the row shows 1.86877 only as 1.869.
  EXPECT_NEAR(dialog.Dialog().WorkingCopy().GetHeight10(), 1.86877, 1e-5);
}

TEST_F(DlgWaveTest, InSITheWindVelocityCoefficientIsPerMetre) {
  EKorvaneProject::SetUnits(true);
  WaveDialog dialog{EWave()};
  // 0.0107 per foot divided by 0.3048 gives about 0.035 per metre.
  EXPECT_EQ(dialog.Shown("  Wind Velocity Coefficient"), "0.0350");
  dialog.Type("  Wind Speed", "15.24");
  // The working copy stays in feet per second: 15.24 m/s / 0.3048 = 50 ft/s.
  EXPECT_NEAR(dialog.Dialog().WorkingCopy().GetWindSpeed(), 50.0, 1e-9);
}

TEST_F(DlgWaveTest, AnEnteredWaveIsLimitedByTheDepth) {
  EWave wave;
  wave.SetCalculated(false);
  WaveDialog dialog(wave);
  EXPECT_EQ(dialog.Grid().GetItemText(CDlgWave::kModeRow, 1), "Edit Wave Parameters");
  EXPECT_LT(dialog.RowOf("  Wind Speed"), 0);
  // The depth goes in first because it sets the limit: at 4 ft the typed height of 5 is cut to
  // 3.2, which is 0.8 of the depth.
  dialog.Type("  Still Water Depth", "4");
  dialog.Type("  Significant Wave Height", "5");
  EXPECT_EQ(dialog.Shown("  Significant Wave Height"), "3.200");
  dialog.Type("  Wave Period", "3.7e-1");
  EXPECT_EQ(dialog.Dialog().WorkingCopy().GetPeriod(), 0.37);
  SaveScreenshot(dialog.Dialog(), "wave_entered.png");
}

// Each value refuses a number below and above its range, naming the field and the range;
// the row shows its value again.
TEST_F(DlgWaveTest, ValuesOutsideTheirRangesAreRefused) {
  struct Case {
    // Picks the mode in which the captioned row exists.
    bool calculated;
    const char* caption;
    const char* below;
    const char* above;
    const char* message;
  };
  const Case cases[] = {
      {true, "  Wind Speed", "-5", "500", "Wind speed must be from 0 to 300 ft/s."},
      {true, "  Fetch Length", "-1", "6e6", "Fetch length must be from 0 to 5000000 ft."},
      {true, "  Still Water Depth", "-1", "2000", "Still water depth must be from 0 to 1000 ft."},
      {false, "  Significant Wave Height", "-1", "300",
       "Significant wave height must be from 0 to 200 ft."},
      {false, "  Wave Period", "-1", "101", "Wave period must be from 0 to 100 s."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    EWave wave;
    wave.SetCalculated(c.calculated);
    WaveDialog dialog(wave);
    const std::string before = dialog.Shown(c.caption);
    // Collecting starts once the dialog is open, so the two messages expected below come from the
    // two refused entries, in typing order.
    TestSupport::MessageCollector messages;
    for (const char* refused : {c.below, c.above}) {
      dialog.Type(c.caption, refused);
      QCoreApplication::processEvents();
      EXPECT_EQ(dialog.Shown(c.caption), before) << refused;
    }
    ASSERT_EQ(messages.Messages().size(), 2u);
    EXPECT_EQ(messages.Messages()[0].text, c.message);
    EXPECT_EQ(messages.Messages()[1].text, c.message);
  }
}

// Text that is not one number, typed key by key or pasted, is refused by the field's name:
// the stored speed and the results computed with it stay, and an emptied cell shows them
// again.
TEST_F(DlgWaveTest, TextThatIsNotOneNumberIsRefusedAndTheResultsStay) {
  EWave wave;
  wave.SetWindSpeed(50.0);
  wave.SetFetchLength(10000.0);
  wave.SetStillWaterDepth(20.0);
  WaveDialog dialog(wave);
  CSpreadSheetTavik& grid = dialog.Grid();
  const std::string speed = dialog.Shown("  Wind Speed");
  ASSERT_EQ(dialog.Shown("  Significant Wave Height"), "1.471");
  TestSupport::MessageCollector messages;
  // These cover plain text, a decimal comma, a thousands comma, and a number too large for a
  // double.
  for (const char* typed : {"abc", "2,5", "1,000", "1e400"}) {
    SCOPED_TRACE(typed);
    grid.setFocus();
    grid.SetFocusCell(dialog.RowOf("  Wind Speed"), 1);
    // The first key goes to the grid and opens the cell's editor, which takes the focus; the
    // remaining keys must go to that editor.
    QTest::keyClicks(&grid, QString::fromUtf8(typed).left(1));
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, &grid);
    QTest::keyClicks(editor, QString::fromUtf8(typed).mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    SettleEventLoop();
    EXPECT_EQ(dialog.Shown("  Wind Speed"), speed);
    EXPECT_EQ(dialog.Shown("  Significant Wave Height"), "1.471");
  }
  QApplication::clipboard()->setText(QStringLiteral("1e400"));
  grid.SetFocusCell(dialog.RowOf("  Wind Speed"), 1);
  QTest::keySequence(&grid, QKeySequence::Paste);
  SettleEventLoop();
  EXPECT_EQ(dialog.Shown("  Wind Speed"), speed);
  // Four typed texts and one paste, each giving one message.
  ASSERT_EQ(messages.Messages().size(), 5u);
  for (const auto& message : messages.Messages()) {
    EXPECT_EQ(message.text.rfind("Wind Speed takes a number", 0), 0u) << message.text;
  }
  // Index 1 is the message for "2,5".
  EXPECT_NE(messages.Messages()[1].text.find("a point as its decimal mark"), std::string::npos);
  dialog.Type("  Wind Speed", "");
  EXPECT_EQ(dialog.Shown("  Wind Speed"), speed);
  EXPECT_EQ(dialog.Shown("  Significant Wave Height"), "1.471");
  EXPECT_EQ(dialog.Dialog().WorkingCopy().GetWindSpeed(), 50.0);
}

TEST_F(DlgWaveTest, CancelLeavesTheWaveAndOkCopiesIt) {
  EWave wave;
  wave.SetWindSpeed(12.5);
  // The answer is set up before EditWave is called, as EditWave returns its result only after the
  // dialog has been answered.
  AnswerNextDialog([](QWidget* dialog) {
    auto* wave = qobject_cast<CDlgWave*>(dialog);
    ASSERT_NE(wave, nullptr);
    TypeInGridCell(*wave->Grid(), 3, 1, "50");
    PressButton(*dialog, QDialogButtonBox::Cancel);
  });
  EXPECT_FALSE(EditWave(wave));
  EXPECT_EQ(wave.GetWindSpeed(), 12.5);
  AnswerNextDialog([](QWidget* dialog) {
    auto* wave = qobject_cast<CDlgWave*>(dialog);
    ASSERT_NE(wave, nullptr);
    TypeInGridCell(*wave->Grid(), 3, 1, "0.123456789");
    PressButton(*dialog, QDialogButtonBox::Ok);
  });
  EXPECT_TRUE(EditWave(wave));
  // Compared exactly, so a value rounded on its way through the grid would fail.
  EXPECT_EQ(wave.GetWindSpeed(), 0.123456789);
}

}  // namespace
