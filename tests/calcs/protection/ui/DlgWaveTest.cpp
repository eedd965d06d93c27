#include "calcs/protection/ui/DlgWave.h"

#include <gtest/gtest.h>

#include <string>

#include "calcs/protection/Wave.h"
#include "core/KorvaneProject.h"
#include "tavikutil/SpreadSheetTavik.h"
#include "tests/common/ShellTest.h"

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
  int RowOf(const std::string& caption) {
    for (int row = 1; row < Grid().GetRowCount(); ++row) {
      if (Grid().GetItemText(row, 0) == caption) {
        return row;
      }
    }
    return -1;
  }
  std::string Shown(const std::string& caption) {
    const int row = RowOf(caption);
    EXPECT_GE(row, 0) << caption;
    return row < 0 ? std::string() : Grid().GetItemText(row, 1);
  }
  void Type(const std::string& caption, const char* text) {
    const int row = RowOf(caption);
    ASSERT_GE(row, 0) << caption;
    TypeInGridCell(Grid(), row, 1, text);
  }

 private:
  CDlgWave m_dialog;
};

class DlgWaveTest : public ShellTest {};

TEST_F(DlgWaveTest, TheWindWaveOfTheReferenceCase) {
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
  EXPECT_NEAR(dialog.Dialog().WorkingCopy().GetHeight10(), 1.86877, 1e-5);
}

TEST_F(DlgWaveTest, InSITheWindVelocityCoefficientIsPerMetre) {
  EKorvaneProject::SetUnits(true);
  WaveDialog dialog{EWave()};
  EXPECT_EQ(dialog.Shown("  Wind Velocity Coefficient"), "0.0350");
  dialog.Type("  Wind Speed", "15.24");
  EXPECT_NEAR(dialog.Dialog().WorkingCopy().GetWindSpeed(), 50.0, 1e-9);
}

TEST_F(DlgWaveTest, AnEnteredWaveIsLimitedByTheDepth) {
  EWave wave;
  wave.SetCalculated(false);
  WaveDialog dialog(wave);
  EXPECT_EQ(dialog.Grid().GetItemText(CDlgWave::kModeRow, 1), "Edit Wave Parameters");
  EXPECT_LT(dialog.RowOf("  Wind Speed"), 0);
  dialog.Type("  Still Water Depth", "4");
  dialog.Type("  Significant Wave Height", "5");
  EXPECT_EQ(dialog.Shown("  Significant Wave Height"), "3.200");
  dialog.Type("  Wave Period", "3.7e-1");
  EXPECT_EQ(dialog.Dialog().WorkingCopy().GetPeriod(), 0.37);
  SaveScreenshot(dialog.Dialog(), "wave_entered.png");
}

TEST_F(DlgWaveTest, CancelLeavesTheWaveAndOkCopiesIt) {
  EWave wave;
  wave.SetWindSpeed(12.5);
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
  EXPECT_EQ(wave.GetWindSpeed(), 0.123456789);
}

}  // namespace
