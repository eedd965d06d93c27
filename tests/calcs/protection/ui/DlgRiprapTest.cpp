#include "calcs/protection/ui/DlgRiprap.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/ui/DlgChannelCalculations.h"
#include "calcs/protection/RiprapCalcs.h"
#include "calcs/protection/ui/DlgFilter.h"
#include "calcs/protection/ui/DlgWave.h"
#include "core/KorvaneProject.h"
#include "core/UnitConverter.h"
#include "kit/EditorRegistry.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/GridCell.h"
#include "tavikutil/SpreadSheetTavik.h"
#include "tests/calcs/protection/BendwayWeirsCase.h"
#include "tests/common/LayoutCheck.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

using ChannelCalcs::EChannelCalcs;
using KorvaneProject::EKorvaneProject;
using RiprapCalcs::ERiprapCalcs;
using RiprapDlg::CDlgRiprap;

namespace {

constexpr const char* kBankAngleRange = "Bank Angle must be from 0.966 to 4.010 H:V.";

ERiprapCalcs& RiprapAt(int index) {
  auto* riprap = EKorvaneProject::GetCalc<ERiprapCalcs>(index, ZovCalcs::RIPRAP);
  EXPECT_NE(riprap, nullptr);
  return *riprap;
}

void ReadProject(const std::string& text) {
  TestSupport::ScratchFile in(text);
  ASSERT_TRUE(EKorvaneProject::Read(in.get()));
}

// The project of the revetment case: trapezoidal channel, outside of a bend, 8 ft/s,
// 10 ft deep, radius 300 ft, width 100 ft, bank angle 2.5.
std::string RevetmentProject() {
  return TestSupport::ReadWholeFile(TestSupport::TestDataPath("riprap/revetment.kvn"));
}

// The pier case: 10 ft/s at the bridge, factor 0.9, round-nose.
ERiprapCalcs PierAnalysis() {
  ERiprapCalcs calc;
  calc.SetStructureType(ERiprapCalcs::PIER);
  calc.SetSelChannel(ERiprapCalcs::kNoSource);
  calc.Pier().SetAverageVelocity(10.0);
  calc.Pier().SetVelocityAdjustment(0.9);
  calc.Pier().SetPierWidth(3.0);
  return calc;
}

// An analysis of the type with nothing entered and no channel or weir.
ERiprapCalcs AnalysisOfType(int type) {
  ERiprapCalcs calc;
  calc.SetStructureType(type);
  calc.SetSelChannel(ERiprapCalcs::kNoSource);
  calc.SetSelWeir(ERiprapCalcs::kNoSource);
  return calc;
}

// An embankment of the slope (H:V) overtopped by 30 cfs over 10 ft.
ERiprapCalcs EmbankmentAnalysis(double slope) {
  ERiprapCalcs calc = AnalysisOfType(ERiprapCalcs::EMBANKMENT);
  calc.Embankment().SetEmbankmentSlope(slope);
  calc.Embankment().SetTotalDischarge(30.0);
  calc.Embankment().SetOvertopLength(10.0);
  return calc;
}

// The Hudson case: S 2.65, Sw 1, KD 2.2, slope 2 H:V, wind wave of 50 ft/s over 10 000 ft
// in 20 ft of water, design wave height 3 ft.
ERiprapCalcs HudsonAnalysis() {
  ERiprapCalcs calc = AnalysisOfType(ERiprapCalcs::WAVE_ATTACK);
  RiprapCalcs::ERiprapWaveAttack& attack = calc.WaveAttack();
  attack.Wave().SetWindSpeed(50.0);
  attack.Wave().SetFetchLength(10000.0);
  attack.Wave().SetStillWaterDepth(20.0);
  attack.Wave().SetDesignHeight(3.0);
  attack.SetSlopeAngle(UnitConverter::ConvertUnits("H:V", "rad", 2.0));
  attack.SetWaterSpecificGravity(1.0);
  attack.SetHudsonCoeff(2.2);
  return calc;
}

// Drives an open riprap dialog as the user does.
class RiprapDialog {
 public:
  RiprapDialog(const ERiprapCalcs& calc, int index) : m_dialog(calc, index) {
    m_dialog.show();
    SettleEventLoop();
  }

  CDlgRiprap& Dialog() { return m_dialog; }
  // A copy of the dialog's working copy.
  ERiprapCalcs Copy() { return m_dialog.WorkingCopy(); }
  CSpreadSheetTavik& Grid() { return *m_dialog.Grid(); }
  QComboBox& TypeList() {
    return *qobject_cast<QComboBox*>(FindControl(&m_dialog, CDlgRiprap::kTypeComboId));
  }
  QPushButton& FilterButton() {
    return *qobject_cast<QPushButton*>(FindControl(&m_dialog, CDlgRiprap::kFilterButtonId));
  }

  // The n-th (from 0) grid row whose caption is the text; -1 when there is none.
  int RowOf(const std::string& caption, int nth = 0) {
    for (int row = 1; row < Grid().GetRowCount(); ++row) {
      if (Grid().GetItemText(row, 0) == caption && nth-- == 0) {
        return row;
      }
    }
    return -1;
  }
  // The row of the button with the caption; -1 when there is none.
  int ButtonRow(const std::string& caption) {
    for (int row = 1; row < Grid().GetRowCount(); ++row) {
      if (Grid().GetItemText(row, 1) == caption) {
        return row;
      }
    }
    return -1;
  }
  bool HasRow(const std::string& caption) { return RowOf(caption) >= 0; }
  std::string Shown(const std::string& caption, int nth = 0, int column = 1) {
    const int row = RowOf(caption, nth);
    EXPECT_GE(row, 0) << caption;
    return row < 0 ? std::string() : Grid().GetItemText(row, column);
  }
  std::string LastRowText() { return Grid().GetItemText(Grid().GetRowCount() - 1, 0); }
  bool IsReadOnly(const std::string& caption) { return !Grid().IsCellEditable(RowOf(caption), 1); }

  void ChooseType(int type) {
    TypeList().setCurrentIndex(type);
    emit TypeList().activated(type);
    SettleEventLoop();
  }
  void Type(const std::string& caption, const char* text, int nth = 0) {
    const int row = RowOf(caption, nth);
    ASSERT_GE(row, 0) << caption;
    TypeInGridCell(Grid(), row, 1, text);
  }
  void Choose(const std::string& caption, const char* option) {
    const int row = RowOf(caption);
    ASSERT_GE(row, 0) << caption;
    Grid().setCurrentCell(row, 1);
    Grid().editItem(Grid().item(row, 1));
    auto* editor = qobject_cast<QComboBox*>(Grid().indexWidget(Grid().model()->index(row, 1)));
    ASSERT_NE(editor, nullptr) << caption;
    const int index = editor->findText(QString::fromUtf8(option));
    ASSERT_GE(index, 0) << option;
    editor->setCurrentIndex(index);
    QTest::keyClick(editor, Qt::Key_Return);
    SettleEventLoop();
  }
  // Presses the grid button of the row; answer handles the dialog it opens.
  void PressGridButton(int row, const std::function<void(QDialog*)>& answer) {
    bool answered = false;
    QTimer::singleShot(0, [&answered, answer] {
      auto* inner = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(inner, nullptr);
      answered = true;
      answer(inner);
    });
    emit Grid().cellButtonPressed(row, 1);
    SettleEventLoop();
    EXPECT_TRUE(answered);
  }
  void Press(QDialogButtonBox::StandardButton which) {
    PressButton(m_dialog, which);
    SettleEventLoop();
  }

 private:
  CDlgRiprap m_dialog;
};

class DlgRiprapTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    EKorvaneProject::ResetAll();
  }
  TestSupport::MessageCollector m_messages;
};

TEST_F(DlgRiprapTest, TheRevetmentShowsItsCaseAndOkStoresTheD50ItShowed) {
  ReadProject(RevetmentProject());
  {
    RiprapDialog dialog(RiprapAt(0), 0);
    EXPECT_EQ(dialog.Dialog().windowTitle(), QStringLiteral("Outside of bend"));
    EXPECT_EQ(dialog.TypeList().currentIndex(), ERiprapCalcs::REVETMENT);
    EXPECT_EQ(dialog.Shown("  Side slope Correction Factor"), "0.942");
    EXPECT_EQ(dialog.Shown("  Velocity Distribution Coefficient"), "1.188");
    EXPECT_EQ(dialog.Shown("  Design Velocity"), "10.703");
    EXPECT_EQ(dialog.Shown("  Computed D30", 0), "7.455");
    EXPECT_EQ(dialog.Shown("  Computed D30", 0, 2), "in");
    EXPECT_EQ(dialog.Shown("  Computed D30", 1), "0.621");
    EXPECT_EQ(dialog.Shown("  Computed D50", 0), "8.946");
    EXPECT_EQ(dialog.Shown("  Computed D50", 1), "0.746");
    EXPECT_EQ(dialog.Shown("    Minimum Riprap Thickness"), "18.000");
    EXPECT_GE(dialog.ButtonRow("Channel Calculator..."), 0);
    EXPECT_TRUE(dialog.FilterButton().isEnabled());
    // The class summary of CLASS II follows the sizes.
    EXPECT_GT(dialog.RowOf("  Riprap Class Name"), dialog.RowOf("  Computed D50", 1));
    EXPECT_EQ(dialog.Shown("  Riprap Class Name"), "CLASS II");
    SaveScreenshot(dialog.Dialog(), "riprap_revetment_us.png");
    dialog.Press(QDialogButtonBox::Ok);
  }
  EXPECT_NEAR(RiprapAt(0).Revetment().GetD50(), 0.745502, 1e-6);
  EXPECT_NE(TestSupport::WrittenProject().find("RIPRAPD50            0.745502"), std::string::npos);
  EXPECT_TRUE(m_messages.Messages().empty()) << m_messages.Messages().front().text;
}

TEST_F(DlgRiprapTest, StraightChannelAndRoundedRockChangeTheRevetment) {
  ReadProject(RevetmentProject());
  RiprapDialog dialog(RiprapAt(0), 0);
  EXPECT_FALSE(dialog.IsReadOnly("  Centerline Radius of Curvature of Channel Bend"));
  dialog.Choose("  Protection Location", "straight channel");
  EXPECT_EQ(dialog.Shown("  Centerline Radius of Curvature of Channel Bend"),
            "none, the reach is straight");
  EXPECT_TRUE(dialog.IsReadOnly("  Centerline Radius of Curvature of Channel Bend"));
  EXPECT_EQ(dialog.Shown("  Design Velocity"), "8.000");
  dialog.Choose("  Riprap Shape", "rounded rock");
  EXPECT_EQ(dialog.Shown("  Stability Coefficient"), "0.375");
  dialog.Press(QDialogButtonBox::Cancel);
  EXPECT_EQ(RiprapAt(0).Revetment().GetStabilityCoeff(), 0.3);
}

// The radius that stands for a straight reach, 999999999 ft (304799999.695 m), shows as the words
// the paper prints in its place, in the revetment's and the spur's rows, in both unit systems:
// left alone it is handed back exactly, as is a radius of no round SI value (1234.56789 ft); a
// radius typed is taken, the words typed (in any case) give the straight reach's radius exactly,
// and an emptied entry is refused, the words kept.
TEST_F(DlgRiprapTest, AStraightReachShowsInWordsAndItsRadiusIsKeptExactly) {
  const std::string caption = "  Centerline Radius of Curvature of Channel Bend";
  const std::string words = "none, the reach is straight";
  constexpr double kStraight = 999999999.0;
  const auto radiusOf = [](const ERiprapCalcs& calc) {
    return calc.GetStructureType() == ERiprapCalcs::SPUR ? calc.Spur().GetBendRadius()
                                                         : calc.Revetment().GetBendRadius();
  };
  for (const int type : {ERiprapCalcs::REVETMENT, ERiprapCalcs::SPUR}) {
    for (const bool si : {false, true}) {
      SCOPED_TRACE(std::to_string(type) + (si ? " SI" : " U.S."));
      EKorvaneProject::ResetAll();
      ReadProject(RevetmentProject());
      EKorvaneProject::SetUnits(si);
      ERiprapCalcs calc = RiprapAt(0);
      calc.SetStructureType(type);
      calc.Revetment().SetBendRadius(kStraight);
      calc.Spur().SetBendRadius(kStraight);
      {
        RiprapDialog dialog(calc, -1);
        EXPECT_EQ(dialog.Shown(caption), words);
        EXPECT_FALSE(dialog.IsReadOnly(caption));
        EXPECT_EQ(dialog.Shown(caption, 0, 3),
                  "For a straight channel, type: none, the reach is straight");
        for (int row = 0; row < dialog.Grid().GetRowCount(); ++row) {
          EXPECT_EQ(dialog.Grid().GetItemText(row, 1).find("99999"), std::string::npos) << row;
          EXPECT_EQ(dialog.Grid().GetItemText(row, 1).find("3047999"), std::string::npos) << row;
        }
        if (type == ERiprapCalcs::REVETMENT) {
          SaveScreenshot(dialog.Dialog(),
                         si ? "riprap_straight_reach_si.png" : "riprap_straight_reach_us.png");
        }
        EXPECT_EQ(radiusOf(dialog.Copy()), kStraight);
        dialog.Type(caption, si ? "121.92" : "400");
        EXPECT_EQ(dialog.Shown(caption), si ? "121.920" : "400.000");
        EXPECT_NEAR(radiusOf(dialog.Copy()), 400.0, 1e-9);
        dialog.Type(caption, "None, The Reach Is Straight");
        EXPECT_EQ(dialog.Shown(caption), words);
        EXPECT_EQ(radiusOf(dialog.Copy()), kStraight);
        TestSupport::MessageCollector messages;
        dialog.Type(caption, "");
        QCoreApplication::processEvents();
        EXPECT_EQ(dialog.Shown(caption), words);
        ASSERT_EQ(messages.Messages().size(), 1u);
        EXPECT_NE(messages.Messages()[0].text.find("Centerline Radius of Curvature"),
                  std::string::npos)
            << messages.Messages()[0].text;
        EXPECT_EQ(radiusOf(dialog.Copy()), kStraight);
      }
      // Another radius shows as its number and is handed back exactly.
      calc.Revetment().SetBendRadius(1234.56789);
      calc.Spur().SetBendRadius(1234.56789);
      RiprapDialog other(calc, -1);
      EXPECT_NE(other.Shown(caption), words);
      EXPECT_EQ(radiusOf(other.Copy()), 1234.56789);
    }
  }
  EKorvaneProject::SetUnits(false);
}

TEST_F(DlgRiprapTest, TheRevetmentEnteredInSIIsStoredInFeet) {
  ReadProject(RevetmentProject());
  ERiprapCalcs& riprap = RiprapAt(0);
  riprap.Revetment().SetLocalDepth(0.0);
  riprap.Revetment().SetAverageVelocity(0.0);
  riprap.Revetment().SetBendRadius(0.0);
  riprap.Revetment().SetSurfaceWidth(0.0);
  EKorvaneProject::SetUnits(true);
  {
    RiprapDialog dialog(riprap, 0);
    EXPECT_EQ(dialog.LastRowText(), RiprapCalcs::kMissingInputProblem);
    dialog.Type("  Channel Cross-sectional Average Velocity", "2.4384");
    dialog.Type("  Local Depth of Flow", "3.048");
    dialog.Type("  Centerline Radius of Curvature of Channel Bend", "91.44");
    dialog.Type("  Width of Water Surface at Upstream End of Channel Bend", "30.48");
    EXPECT_EQ(dialog.Shown("  Design Velocity"), "3.2622");
    EXPECT_EQ(dialog.Shown("  Design Velocity", 0, 2), "m/s");
    EXPECT_EQ(dialog.Shown("  Computed D50", 0), "227.229");
    EXPECT_EQ(dialog.Shown("  Computed D50", 0, 2), "mm");
    EXPECT_EQ(dialog.Shown("    Minimum Riprap Thickness"), "457.200");
    SaveScreenshot(dialog.Dialog(), "riprap_revetment_si.png");
    dialog.Press(QDialogButtonBox::Ok);
  }
  const RiprapCalcs::ERiprapRevetment& stored = RiprapAt(0).Revetment();
  EXPECT_NEAR(stored.GetAverageVelocity(), 8.0, 1e-9);
  EXPECT_NEAR(stored.GetLocalDepth(), 10.0, 1e-9);
  EXPECT_NEAR(stored.GetBendRadius(), 300.0, 1e-9);
  EXPECT_NEAR(stored.GetSurfaceWidth(), 100.0, 1e-9);
}

// A value outside its range is refused naming the field and the range, and the row keeps
// its value (shown null); the bank angle's range is its correction's. A bend of a large
// river, the radius that stands for a straight reach and a long overtopped road are taken.
TEST_F(DlgRiprapTest, TypedValuesAreRefusedOrLimitedAsTheirRowsSay) {
  struct Case {
    int type;
    const char* caption;
    const char* typed;
    const char* shown;
    const char* message;
  };
  const Case cases[] = {
      {ERiprapCalcs::REVETMENT, "  Local Depth of Flow", "-2", nullptr,
       "Local Depth of Flow must be from 0 to 1000 ft."},
      // A depth keeps a depth's range, whatever a road's overtopping length reaches.
      {ERiprapCalcs::REVETMENT, "  Local Depth of Flow", "50000", nullptr,
       "Local Depth of Flow must be from 0 to 1000 ft."},
      {ERiprapCalcs::EMBANKMENT, "  Porosity", "45", nullptr,
       "Porosity must be at least 0 and less than 1."},
      {ERiprapCalcs::EMBANKMENT, "  Porosity", "0.45", "0.450", nullptr},
      {ERiprapCalcs::EMBANKMENT, "  Angle of Repose", "90", nullptr,
       "Angle of Repose must be at least 0 and less than 90 degrees."},
      {ERiprapCalcs::CULVERT_APRON, "  Culvert Diameter", "150", nullptr,
       "Culvert Diameter must be from 0 to 100 ft."},
      {ERiprapCalcs::REVETMENT, "  Safety Factor", "0.8", nullptr,
       "Safety factor must be from 1 to 100."},
      {ERiprapCalcs::REVETMENT, "  Bank Angle", "0.5", nullptr, kBankAngleRange},
      {ERiprapCalcs::REVETMENT, "  Bank Angle", "6", nullptr, kBankAngleRange},
      {ERiprapCalcs::SPUR, "  Bank Angle", "6", nullptr, kBankAngleRange},
      {ERiprapCalcs::SPUR, "  Bank Angle", "0.5", nullptr, kBankAngleRange},
      {ERiprapCalcs::REVETMENT, "  Bank Angle", "0.966", "0.966", nullptr},
      // 14 degrees is 4.01078 H:V: what the message says is admitted, and 4.0108 is not.
      {ERiprapCalcs::REVETMENT, "  Bank Angle", "4.0108", nullptr, kBankAngleRange},
      {ERiprapCalcs::SPUR, "  Bank Angle", "4.010", "4.010", nullptr},
      {ERiprapCalcs::REVETMENT, "  Centerline Radius of Curvature of Channel Bend", "15000",
       "15000.000", nullptr},
      {ERiprapCalcs::SPUR, "  Centerline Radius of Curvature of Channel Bend", "999999999",
       "none, the reach is straight", nullptr},
      {ERiprapCalcs::EMBANKMENT, "  Embankment Overtopping Length", "12000", "12000.000", nullptr},
      {ERiprapCalcs::SPUR, "  Stability Coefficient", "0.123456789", "0.123457", nullptr},
      {ERiprapCalcs::BOTTOMLESS_CULVERT, "  Invert Elevation", "-3", "-3.000", nullptr},
      {ERiprapCalcs::BOTTOMLESS_CULVERT, "  Contraction Scour + Long-Term Degradation", "-3",
       nullptr, "Contraction Scour + Long-Term Degradation must be from 0 to 1000 ft."},
      {ERiprapCalcs::CULVERT_APRON, "  Flow", "0.123456789", "0.123457", nullptr},
      {ERiprapCalcs::CULVERT_APRON, "  Flow", "2e7", nullptr,
       "Flow must be from 0 to 10000000 cfs."},
      {ERiprapCalcs::WAVE_ATTACK, "  Angle of Slope Inclination", "2.5", "2.500", nullptr},
      {ERiprapCalcs::ABUTMENT, "  Setback Area", "-1", nullptr,
       "Setback Area must be from 0 to 100000000 ft^2."},
  };
  ReadProject(RevetmentProject());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.caption) + " " + c.typed);
    RiprapAt(0).SetStructureType(c.type);
    RiprapDialog dialog(RiprapAt(0), 0);
    const std::string before = dialog.Shown(c.caption);
    TestSupport::MessageCollector messages;
    dialog.Type(c.caption, c.typed);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.Shown(c.caption), c.shown != nullptr ? c.shown : before);
    if (c.message != nullptr) {
      ASSERT_EQ(messages.Messages().size(), 1u);
      EXPECT_EQ(messages.Messages()[0].text, c.message);
    } else {
      EXPECT_TRUE(messages.Messages().empty());
    }
    dialog.Press(QDialogButtonBox::Cancel);
  }
  // A refused bank angle leaves the stored one as it was.
  RiprapAt(0).SetStructureType(ERiprapCalcs::REVETMENT);
  const double stored = RiprapAt(0).Revetment().GetBankAngle();
  RiprapDialog dialog(RiprapAt(0), 0);
  {
    TestSupport::MessageCollector messages;
    dialog.Type("  Bank Angle", "0.5");
    QCoreApplication::processEvents();
  }
  dialog.Press(QDialogButtonBox::Ok);
  EXPECT_EQ(RiprapAt(0).Revetment().GetBankAngle(), stored);
}

TEST_F(DlgRiprapTest, AnEditOfAnotherTypesCaptionStoresNothing) {
  ReadProject(RevetmentProject());
  RiprapDialog dialog(RiprapAt(0), 0);
  dialog.ChooseType(ERiprapCalcs::SPUR);
  dialog.Type("  Velocity Distribution Coefficient", "1.4");
  EXPECT_EQ(dialog.Copy().Spur().GetVelocityCoeff(), 1.4);
  dialog.ChooseType(ERiprapCalcs::REVETMENT);
  EXPECT_EQ(dialog.Shown("  Velocity Distribution Coefficient"), "1.188");
  EXPECT_TRUE(dialog.IsReadOnly("  Velocity Distribution Coefficient"));
}

// A spur bank angle of 0.5 held by the analysis (as a file may hold it) is shown as it is,
// and the results head says why there are none.
TEST_F(DlgRiprapTest, TheSpurShowsWhyItsBankAngleIsRefused) {
  ReadProject(RevetmentProject());
  RiprapAt(0).SetStructureType(ERiprapCalcs::SPUR);
  RiprapAt(0).Spur().SetBankAngle(0.5);
  RiprapDialog dialog(RiprapAt(0), 0);
  dialog.Type("  Flow Depth at End of Spurs", "10");
  dialog.Type("  Centerline Radius of Curvature of Channel Bend", "300");
  dialog.Type("  Channel Cross-sectional Average Velocity", "8");
  dialog.Type("  Width of Water Surface at Upstream End of Channel Bend", "100");
  EXPECT_EQ(dialog.Shown("  Bank Angle"), "0.500");
  EXPECT_EQ(dialog.LastRowText(), kBankAngleRange);
  EXPECT_FALSE(dialog.HasRow("Results"));
  EXPECT_FALSE(dialog.FilterButton().isEnabled());
  SaveScreenshot(dialog.Dialog(), "riprap_spur_bank_angle.png");
}

// A stone as heavy as the water it lies in, read from a file, is refused by name: typed, the
// field keeps its value.
TEST_F(DlgRiprapTest, EachRefusedValueShowsTheEnginesReason) {
  struct Case {
    int type;
    const char* reason;
  };
  const char* const floats = "Specific Gravity of Riprap must be more than 1 and at most 10.";
  const Case cases[] = {
      {ERiprapCalcs::REVETMENT, floats},
      {ERiprapCalcs::SPUR, floats},
      {ERiprapCalcs::PIER, floats},
  };
  ReadProject(RevetmentProject());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    ERiprapCalcs riprap = RiprapAt(0);
    riprap.SetStructureType(c.type);
    riprap.Spur().SetSpurDepth(10.0);
    riprap.Spur().SetBendRadius(300.0);
    riprap.Spur().SetAverageVelocity(8.0);
    riprap.Spur().SetSurfaceWidth(100.0);
    riprap.Spur().SetBankAngle(2.5);
    riprap.Pier() = PierAnalysis().Pier();
    riprap.SelectedStructure()->SetSpecificGravity(1.0);
    RiprapDialog dialog(riprap, -1);
    EXPECT_EQ(dialog.LastRowText(), c.reason);
    const TestSupport::MessageCollector refused;
    dialog.Type("  Specific Gravity of Riprap", "0.5");
    EXPECT_EQ(dialog.Shown("  Specific Gravity of Riprap"), "1.000");
    ASSERT_EQ(refused.Messages().size(), 1u);
    EXPECT_EQ(refused.Messages()[0].text, c.reason);
  }
  // Nothing entered yet.
  RiprapDialog fresh(ERiprapCalcs(), -1);
  EXPECT_EQ(fresh.LastRowText(), RiprapCalcs::kMissingInputProblem);
}

TEST_F(DlgRiprapTest, ThePierShowsItsCase) {
  RiprapDialog dialog(PierAnalysis(), -1);
  EXPECT_EQ(dialog.Shown("  Design Velocity"), "13.500");
  EXPECT_EQ(dialog.Shown("  Computed D50", 0), "14.254");
  EXPECT_EQ(dialog.Shown("  Riprap Class Name"), "CLASS IV");
  EXPECT_EQ(dialog.Shown("Riprap Shape"), "Riprap shape should be angular");
  EXPECT_EQ(dialog.Shown("    Depth of Riprap below Streambed"), "46.500");
  EXPECT_FALSE(dialog.HasRow("  Local Velocity near Pier"));
  dialog.Choose("  Velocity Input Type", "local velocity near pier");
  EXPECT_FALSE(dialog.HasRow("  Velocity Adjustment Factor for location in the channel"));
  EXPECT_EQ(dialog.LastRowText(), RiprapCalcs::kMissingInputProblem);
  dialog.Type("  Local Velocity near Pier", "8");
  EXPECT_EQ(dialog.Shown("  Design Velocity"), "12.000");
}

// The bank angle's notes give the bound its refusal gives (4.010, never the 4.011 it refuses).
TEST_F(DlgRiprapTest, TheBankAngleNotesSayTheBoundsTheRefusalSays) {
  const struct {
    int type;
    const char* note;
  } cases[] = {{ERiprapCalcs::REVETMENT, ".966 < Bank Angle < 4.010"},
               {ERiprapCalcs::SPUR, "Bank Angle < 4.010"}};
  ReadProject(RevetmentProject());
  for (const auto& c : cases) {
    RiprapAt(0).SetStructureType(c.type);
    RiprapDialog dialog(RiprapAt(0), 0);
    EXPECT_EQ(dialog.Shown("  Bank Angle", 0, 3), c.note);
  }
}

// A pier whose design velocity no channel reaches (1.5 x 2.5 x 40 ft/s = 150 ft/s) says so
// beneath it; one of 13.5 ft/s says nothing.
TEST_F(DlgRiprapTest, APierFasterThanAnyChannelIsToldBesideItsDesignVelocity) {
  const std::string note =
      "A velocity of 150 ft/s lies beyond every real channel, none of which runs faster than "
      "100 ft/s: check the inputs";
  ERiprapCalcs fast = PierAnalysis();
  fast.Pier().SetAverageVelocity(40.0);
  fast.Pier().SetVelocityAdjustment(2.5);
  RiprapDialog dialog(fast, -1);
  EXPECT_EQ(dialog.Shown("  Design Velocity"), "150.000");
  EXPECT_EQ(dialog.RowOf(note), dialog.RowOf("  Design Velocity") + 1);
  SaveScreenshot(dialog.Dialog(), "riprap_pier_beyond_every_channel.png");
  RiprapDialog usual(PierAnalysis(), -1);
  EXPECT_EQ(usual.Grid().GetItemText(usual.RowOf("  Design Velocity") + 1, 0), "  Computed D50");
}

// A pier shape outside its list (kept as read from a file) shows as an unknown code, and
// the dialog names it in place of results until a shape is picked.
TEST_F(DlgRiprapTest, AnUnknownPierShapeIsShownRefusedAndKeptUntilOneIsPicked) {
  ERiprapCalcs calc = PierAnalysis();
  calc.Pier().SetPierShape(9);
  RiprapDialog dialog(calc, -1);
  EXPECT_EQ(dialog.Shown("  Pier Shape Factor"), "(unknown code 9)");
  EXPECT_EQ(dialog.LastRowText(),
            "The card PIERSHAPE holds 9, which is not one of its choices: please pick one in the "
            "dialog before computing.");
  EXPECT_FALSE(dialog.HasRow("  Design Velocity"));
  EXPECT_EQ(dialog.Copy().Pier().GetPierShape(), 9);
  SaveScreenshot(dialog.Dialog(), "riprap_pier_unknown_shape.png");
  dialog.Choose("  Pier Shape Factor", "round-nose pier");
  EXPECT_EQ(dialog.Shown("  Design Velocity"), "13.500");
}

// An entered extent stands until another pier input changes; then the pier's 2a does. Its row
// shows what was entered, the extent taken stays a result.
TEST_F(DlgRiprapTest, APierInputEditClearsTheEnteredExtent) {
  RiprapDialog dialog(PierAnalysis(), -1);
  EXPECT_EQ(dialog.Shown("  Entered Minimum Riprap Extent"), "0.000");
  EXPECT_EQ(dialog.Shown("    Minimum Riprap Extent"), "6.000");
  EXPECT_TRUE(dialog.IsReadOnly("    Minimum Riprap Extent"));
  dialog.Type("  Entered Minimum Riprap Extent", "9");
  EXPECT_EQ(dialog.Shown("  Entered Minimum Riprap Extent"), "9.000");
  EXPECT_EQ(dialog.Shown("    Minimum Riprap Extent"), "9.000");
  EXPECT_EQ(dialog.Shown("    Filter Placement Extent"), "6.000");
  dialog.Type("  Pier Width (normal to flow)", "4");
  EXPECT_EQ(dialog.Copy().Pier().GetMinRiprapExtent(), 0.0);
  EXPECT_EQ(dialog.Shown("  Entered Minimum Riprap Extent"), "0.000");
  EXPECT_EQ(dialog.Shown("    Minimum Riprap Extent"), "8.000");
  EXPECT_EQ(dialog.Shown("    Filter Placement Extent"), "5.333");
}

// A stone that cannot rest on a 1:2 (H:V) embankment says why in a red row longer than the
// narrowest window: the row wraps it whole within the window.
TEST_F(DlgRiprapTest, AReasonLongerThanTheWindowWrapsWhole) {
  RiprapDialog dialog(EmbankmentAnalysis(0.5), -1);
  dialog.Dialog().resize(dialog.Dialog().minimumSizeHint().width(), dialog.Dialog().height());
  SettleEventLoop();
  const std::string reason =
      "The angle of repose must be greater than the slope angle of the embankment and less than "
      "90 degrees.";
  const int row = dialog.RowOf(reason);
  ASSERT_GE(row, 0);
  EXPECT_EQ(LayoutCheck::CutRowText(dialog.Grid(), row), "");
  // Taller than a row of one line (the captions above wrap too in so narrow a window).
  EXPECT_GT(dialog.Grid().rowHeight(row), dialog.Grid().GetDefaultRowHeight());
  dialog.Grid().scrollTo(dialog.Grid().model()->index(row, 0));
  SaveScreenshot(dialog.Dialog(), "riprap_reason_wrapped.png");
}

TEST_F(DlgRiprapTest, TheEmbankmentShowsItsCase) {
  RiprapDialog dialog(EmbankmentAnalysis(2.0), -1);
  EXPECT_EQ(dialog.Shown("  Smallest Possible Median Rock Size", 0), "14.057");
  EXPECT_EQ(dialog.Shown("  Smallest Possible Median Rock Size", 1), "1.171");
  EXPECT_EQ(dialog.Shown("  Number of Iterations"), "2");
  EXPECT_EQ(dialog.Shown("  Thickness required for Flow"), "2*d50");
  EXPECT_TRUE(dialog.HasRow("Insufficient Information for Channel Calculator"));
  EXPECT_TRUE(dialog.HasRow("Insufficient Information for Weir Calculator"));
  SaveScreenshot(dialog.Dialog(), "riprap_embankment.png");
  dialog.Type("  Angle of Repose", "14");
  dialog.Type("  Embankment Slope", "4");
  EXPECT_EQ(dialog.LastRowText(),
            "The angle of repose must be greater than the slope angle of the embankment and less "
            "than 90 degrees.");
  SaveScreenshot(dialog.Dialog(), "riprap_embankment_warning.png");
}

// A button row of an earlier grid is no button of the grid on show.
TEST_F(DlgRiprapTest, AMarkOfAnEarlierGridOpensNothing) {
  ERiprapCalcs calc = AnalysisOfType(ERiprapCalcs::EMBANKMENT);
  calc.SetSelWeir(ERiprapCalcs::kOwnSource);
  RiprapDialog dialog(calc, -1);
  const int weirRow = dialog.ButtonRow("Weir Calculator...");
  ASSERT_GE(weirRow, 0);
  dialog.ChooseType(ERiprapCalcs::WAVE_ATTACK);
  ASSERT_LT(weirRow, dialog.Grid().GetRowCount());
  EXPECT_NE(dialog.Grid().GetItemText(weirRow, 1), "Design Wave Calculator...");
  ExpectEachRefusesWithoutADialog({[&dialog, weirRow] {
    emit dialog.Grid().cellButtonPressed(weirRow, 1);
    SettleEventLoop();
    return false;
  }});
}

// A value outside its range (as read from a file), shared by structures or a structure's
// own, is shown as it stands, with the refusal naming it in place of results; once a value
// inside is typed, the results come.
TEST_F(DlgRiprapTest, AValueReadOutsideItsRangeShowsNoResults) {
  struct Case {
    const char* name;
    ERiprapCalcs (*make)();
    const char* caption;
    const char* shown;
    const char* message;
    const char* inside;
    const char* result;  // a result row the analysis shows once it computes
    const char* screenshot = nullptr;
  };
  const Case cases[] = {
      {"shared specific gravity",
       [] {
         ERiprapCalcs analysis = HudsonAnalysis();
         analysis.WaveAttack().SetSpecificGravity(1500.0);
         return analysis;
       },
       "  Specific Gravity of Riprap", "1500.000",
       "Specific Gravity of Riprap must be more than 1 and at most 10.", "2.65",
       "  Weight of Median Riprap Particle Size"},
      {"wave attack freeboard",
       [] {
         ERiprapCalcs analysis = HudsonAnalysis();
         analysis.WaveAttack().SetFreeboard(123456.5);
         return analysis;
       },
       "  Freeboard", "123456.500", "Freeboard must be from 0 to 1000 ft.", "1.5",
       "  Weight of Median Riprap Particle Size"},
      {"pier velocity",
       [] {
         ERiprapCalcs analysis = PierAnalysis();
         analysis.Pier().SetAverageVelocity(-3.0);
         return analysis;
       },
       "  Channel Average Velocity (at the bridge)", "-3.000",
       "Channel Average Velocity (at the bridge) must be from 0 to 100 ft/s.", "10",
       "  Design Velocity", "riprap_value_outside_its_range.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RiprapDialog dialog(c.make(), -1);
    EXPECT_EQ(dialog.Shown(c.caption), c.shown);
    EXPECT_EQ(dialog.LastRowText(), c.message);
    EXPECT_FALSE(dialog.HasRow("Results"));
    EXPECT_FALSE(dialog.HasRow(c.result));
    if (c.screenshot != nullptr) {
      SaveScreenshot(dialog.Dialog(), c.screenshot);
    }
    dialog.Type(c.caption, c.inside);
    EXPECT_TRUE(dialog.HasRow(c.result));
  }
}

// The design wave's note names the least design wave, the 10 % wave 1.27 x 1.47147 = 1.86877 ft
// (0.569601 m), as the 10 % wave's own row and line show it: 1.869 ft, 0.5696 m.
TEST_F(DlgRiprapTest, TheHudsonCaseShowsTheMedianWeightInBothSystems) {
  RiprapDialog us(HudsonAnalysis(), -1);
  EXPECT_EQ(us.Shown("  Weight of Median Riprap Particle Size"), "225.886");
  EXPECT_EQ(us.Shown("  Weight of Median Riprap Particle Size", 0, 2), "lb");
  EXPECT_EQ(us.Shown("  Design Wave Height", 0, 3),
            "Minimum value is the Ten Percent Wave: 1.869 ft");
  // A design wave height below the 10 % wave is raised to it.
  us.Type("  Design Wave Height", "1");
  EXPECT_EQ(us.Shown("  Design Wave Height"), "1.86877");
  SaveScreenshot(us.Dialog(), "riprap_wave_attack.png");
  EKorvaneProject::SetUnits(true);
  RiprapDialog si(HudsonAnalysis(), -1);
  EXPECT_EQ(si.Shown("  Weight of Median Riprap Particle Size"), "102.4603");
  EXPECT_EQ(si.Shown("  Weight of Median Riprap Particle Size", 0, 2), "kg");
  EXPECT_EQ(si.Shown("  Design Wave Height", 0, 3),
            "Minimum value is the Ten Percent Wave: 0.5696 m");
}

TEST_F(DlgRiprapTest, TheDesignWaveCalculatorEditsTheWaveOnlyAfterOk) {
  ERiprapCalcs calc = AnalysisOfType(ERiprapCalcs::WAVE_ATTACK);
  RiprapDialog dialog(calc, -1);
  EXPECT_TRUE(dialog.HasRow("Wave Results will be shown when all the input is entered"));
  const int button = dialog.ButtonRow("Design Wave Calculator...");
  dialog.PressGridButton(button, [](QDialog* wave) {
    auto& grid = *qobject_cast<WaveDlg::CDlgWave*>(wave)->Grid();
    TypeInGridCell(grid, 3, 1, "50");
    PressButton(*wave, QDialogButtonBox::Cancel);
  });
  EXPECT_EQ(dialog.Copy().WaveAttack().Wave().GetWindSpeed(), 0.0);
  dialog.PressGridButton(button, [](QDialog* wave) {
    auto& grid = *qobject_cast<WaveDlg::CDlgWave*>(wave)->Grid();
    TypeInGridCell(grid, 3, 1, "50");
    TypeInGridCell(grid, 4, 1, "10000");
    TypeInGridCell(grid, 5, 1, "20");
    PressButton(*wave, QDialogButtonBox::Ok);
  });
  EXPECT_EQ(dialog.Shown("  Significant Wave Height"), "1.471");
  EXPECT_EQ(dialog.Shown("  Wave Period"), "1.947");
}

// In SI a culvert apron flow of 10 cms is stored in cfs.
TEST_F(DlgRiprapTest, InSIAnApronFlowIsStoredInCfs) {
  EKorvaneProject::SetUnits(true);
  RiprapDialog apron(AnalysisOfType(ERiprapCalcs::CULVERT_APRON), -1);
  apron.Type("  Flow", "10");
  EXPECT_NEAR(apron.Copy().CulvertApron().GetCulvertFlow(), 353.147, 1e-3);
}

// The check dams, the stilling basin and the bendway structures come from files only: the
// structure type box names the structure the grid holds, greyed in the list so that nothing
// chooses it, and a type chosen from the list replaces it.
TEST_F(DlgRiprapTest, TheStructureTypeBoxNamesTheFileOnlyStructureTheGridHolds) {
  struct Case {
    const char* name;
    std::function<void()> load;
    const char* listed;
    const char* selected;
  };
  const auto fixture = [](const char* file) {
    return [file] {
      ASSERT_TRUE(EKorvaneProject::OpenFile(
          TestSupport::TestDataPath(std::string("fuzz/project_reader/") + file)));
    };
  };
  const auto revetmentAs = [](int type) {
    return [type] {
      ReadProject(RevetmentProject());
      RiprapAt(0).SetStructureType(type);
    };
  };
  const Case cases[] = {
      {"stilling basin fixture", fixture("riprap_check_dams.kvn"), "Check Dam/Stilling Basin",
       "Stilling Basin"},
      {"bendway spur fixture", fixture("riprap_bendway.kvn"), "Bendway Weir/Spur", "Bendway Spur"},
      {"check dam", revetmentAs(ERiprapCalcs::CHECK_DAMS_DROP), "Check Dam/Stilling Basin",
       "Check Dam (Unsubmerged)"},
      {"bendway weir", revetmentAs(ERiprapCalcs::BENDWAY), "Bendway Weir/Spur", "Bendway Weir"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EKorvaneProject::ResetAll();
    c.load();
    int index = 0;
    while (EKorvaneProject::GetCalc<ERiprapCalcs>(index, ZovCalcs::RIPRAP) == nullptr) {
      ASSERT_LT(++index, EKorvaneProject::GetNumCalcs());
    }
    RiprapDialog dialog(RiprapAt(index), index);
    QComboBox& list = dialog.TypeList();
    EXPECT_EQ(list.currentText().toStdString(), c.listed);
    ASSERT_EQ(list.count(), ERiprapCalcs::WAVE_ATTACK + 2);
    const auto* model = qobject_cast<const QStandardItemModel*>(list.model());
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->item(list.currentIndex())->isEnabled());
    EXPECT_EQ(dialog.Shown("  Select Structure Type"), c.selected);
    EXPECT_FALSE(dialog.FilterButton().isEnabled());
    if (std::string(c.name) == "stilling basin fixture") {
      SaveScreenshot(dialog.Dialog(), "riprap_stilling_basin_type.png");
    }
  }
  // A listed type chosen shows its own grid and its name.
  RiprapDialog dialog(RiprapAt(0), 0);
  EXPECT_EQ(dialog.LastRowText(), RiprapCalcs::kMissingInputProblem);
  dialog.ChooseType(ERiprapCalcs::REVETMENT);
  EXPECT_EQ(dialog.TypeList().currentText(),
            QStringLiteral("Revetment (channel slopes 2% or less)"));
  EXPECT_EQ(dialog.Shown("  Computed D50", 1), "0.746");
}

// Bendway weirs with every input entered: W 100 ft, R 500 ft, L 20 ft, Sp 80 ft.
ERiprapCalcs EnteredBendwayWeirs() {
  ERiprapCalcs calc = AnalysisOfType(ERiprapCalcs::BENDWAY);
  RiprapTest::MakeBendwayWeirs(calc.Bendway().Weirs());
  return calc;
}

// The bendway weir's limited values refuse what lies outside their limits by name and keep
// their value; a computed spacing range holds the spacing typed. The transition slope is
// taken outside the slopes its note gives, with a warning that names it.
TEST_F(DlgRiprapTest, TheBendwayWeirRefusesByNameAndKeepsItsValues) {
  struct Case {
    const char* caption;
    const char* typed;
    const char* message;  // empty: none
    double stored;
  };
  const char* const kAngle =
      "  Angle of Projection between the Bendway Weir and the Upstream Bankline Tangent";
  const char* const kAngleRange =
      "Angle of Projection between the Bendway Weir and the Upstream Bankline Tangent must be "
      "from 60 to 80 degrees.";
  const char* const kTransverseRange =
      "Transverse Slope along Centerline of Weir must be more than 0 and at most 0.2.";
  const Case cases[] = {
      {kAngle, "55", kAngleRange, 60.0},
      {kAngle, "100", kAngleRange, 60.0},
      {kAngle, "75", "", 75.0},
      {"  Transverse Slope along Centerline of Weir", "0.5", kTransverseRange, 0.2},
      {"  Transverse Slope along Centerline of Weir", "0", kTransverseRange, 0.2},
      {"  Transverse Slope along Centerline of Weir", "0.15", "", 0.15},
      {"  Weir-to-Bank Transition Slope", "0",
       "Weir-to-Bank Transition Slope must be more than 0 and at most 10.", 0.5},
      {"  Weir-to-Bank Transition Slope", "0.3",
       "Weir-to-Bank Transition Slope 0.3 lies outside the 0.5 to 0.67 its note gives; it "
       "was kept.",
       0.3},
      // W 100 ft, R 500 ft, L 20 ft: Sc = 1.5 L (R/W)^0.8 (L/W)^0.3 = 67.082 ft below
      // 4 L = 80 ft, and 5 L = 100 ft below the tangent distance sqrt(500^2 - 480^2) = 140 ft:
      // the spacings run from 67.082 to 100 ft.
      {"  Weir Spacing", "50", "Weir Spacing must be from 67.082 to 100 ft.", 0.0},
      {"  Weir Spacing", "90", "", 90.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.caption) + " " + c.typed);
    RiprapDialog dialog(EnteredBendwayWeirs(), -1);
    TestSupport::MessageCollector messages;
    dialog.Type(c.caption, c.typed);
    ERiprapCalcs copy = dialog.Copy();
    const RiprapCalcs::EBendwayWeirs& typed = copy.Bendway().Weirs();
    const std::string caption = c.caption;
    const double stored = caption == "  Weir Spacing"                    ? typed.m_spacing
                          : caption == kAngle                            ? typed.m_projectionAngle
                          : caption == "  Weir-to-Bank Transition Slope" ? typed.m_transitionSlope
                                                                         : typed.m_transverseSlope;
    if (caption != "  Weir Spacing" || *c.message == '\0') {
      EXPECT_EQ(stored, c.stored);
    }
    if (*c.message == '\0') {
      EXPECT_TRUE(messages.Messages().empty()) << messages.Messages().front().text;
    } else {
      ASSERT_EQ(messages.Messages().size(), 1u);
      EXPECT_EQ(messages.Messages()[0].text, c.message);
    }
  }
}

// A stored angle outside 60 to 80 degrees or a slope of 0 says what cannot be computed in
// place of the results, never that input is missing.
TEST_F(DlgRiprapTest, AStoredBendwayValueOutsideItsLimitsIsNamedInPlaceOfResults) {
  struct Case {
    double angle, transverse;
    const char* reason;
  };
  const Case cases[] = {
      {20.0, 0.2,
       "Angle of Projection between the Bendway Weir and the Upstream Bankline Tangent must be "
       "from 60 to 80 degrees."},
      {60.0, 0.0, "Transverse Slope along Centerline of Weir must be more than 0 and at most 0.2."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    ERiprapCalcs calc = EnteredBendwayWeirs();
    RiprapCalcs::EBendwayWeirs& weirs = calc.Bendway().Weirs();
    weirs.m_projectionAngle = c.angle;
    weirs.m_transverseSlope = c.transverse;
    RiprapDialog dialog(calc, -1);
    EXPECT_EQ(dialog.LastRowText(), c.reason);
    EXPECT_FALSE(dialog.HasRow("Results will be shown when all the input is entered"));
    if (c.angle == 20.0) {
      SaveScreenshot(dialog.Dialog(), "riprap_bendway_stored_angle.png");
    }
  }
}

// A weir length or spacing outside the limits that the other inputs set stays as typed or
// stored: no box, the limits are named in place of the results, and OK saves the value.
// W 100 ft, R 500 ft: L from 10 to 25 ft; L 10 ft: Sc = 1.5 L (R/W)^0.8 (L/W)^0.3 =
// 27.2438 ft to 5 L = 50 ft; L 20 ft: 67.082 to 100 ft.
TEST_F(DlgRiprapTest, ABendwayWeirLengthOrSpacingOutsideItsLimitsIsKeptAndNamed) {
  struct Case {
    double spacing;
    const char* typedLength;  // nothing typed when empty
    const char* reason;
    const char* savedLength;
    const char* savedSpacing;
  };
  const Case cases[] = {
      {80.0, "30", "Bendway Weir Length must be from 10 to 25 ft for a mean width of 100 ft.",
       "30.000000", "80.000000"},
      {100.0, "5", "Bendway Weir Length must be from 10 to 25 ft for a mean width of 100 ft.",
       "5.000000", "100.000000"},
      {100.0, "10",
       "Weir Spacing must be from 27.2438 to 50 ft for a weir length of 10 ft, a mean width of "
       "100 ft and a radius of curvature of 500 ft.",
       "10.000000", "100.000000"},
      {0.0, "",
       "Weir Spacing must be from 67.082 to 100 ft for a weir length of 20 ft, a mean width of "
       "100 ft and a radius of curvature of 500 ft.",
       "20.000000", "0.000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    EKorvaneProject::ResetAll();
    const int index = EKorvaneProject::AddCalc(ZovCalcs::RIPRAP);
    ERiprapCalcs entered = EnteredBendwayWeirs();
    entered.Bendway().Weirs().m_spacing = c.spacing;
    RiprapAt(index).SetStructureType(ERiprapCalcs::BENDWAY);
    RiprapAt(index).Bendway() = entered.Bendway();
    TestSupport::MessageCollector messages;
    {
      RiprapDialog dialog(RiprapAt(index), index);
      if (*c.typedLength != '\0') {
        dialog.Type("  Bendway Weir Length", c.typedLength);
      }
      EXPECT_EQ(dialog.LastRowText(), c.reason);
      EXPECT_FALSE(dialog.HasRow("  Maximum Bendway Weir Spacing"));
      EXPECT_EQ(dialog.Copy().Bendway().Weirs().m_spacing, c.spacing);
      if (c.spacing == 80.0) {
        SaveScreenshot(dialog.Dialog(), "riprap_bendway_length_outside_limits.png");
      }
      dialog.Press(QDialogButtonBox::Ok);
    }
    EXPECT_TRUE(messages.Messages().empty()) << messages.Messages().front().text;
    const std::string saved = TestSupport::WrittenProject();
    const std::size_t begin = saved.find("\tBENDWAYWEIR\n");
    const std::size_t end = saved.find("\tENDBENDWAYWEIR\n");
    ASSERT_LT(begin, end);
    const std::string weirs = saved.substr(begin, end - begin);
    EXPECT_NE(weirs.find(std::string("\tLENGTH               ") + c.savedLength + "\n"),
              std::string::npos)
        << weirs;
    EXPECT_NE(weirs.find(std::string("\tSPACING              ") + c.savedSpacing + "\n"),
              std::string::npos)
        << weirs;
  }
}

TEST_F(DlgRiprapTest, ACheckDamWithEqualBedElevationsSaysWhy) {
  ERiprapCalcs calc = AnalysisOfType(ERiprapCalcs::CHECK_DAMS_DROP);
  RiprapCalcs::ECheckDams& dam = calc.CheckDamsDrop().CheckDams();
  dam.m_discharge = 100.0;
  dam.m_width = 10.0;
  dam.m_depthUp = 3.0;
  dam.m_depthDown = 2.0;
  dam.m_velocityUp = 3.0;
  dam.m_velocityDown = 4.0;
  RiprapDialog dialog(calc, -1);
  dialog.Type("  Upstream Bed Elevation", "-5");
  dialog.Type("  Downstream Bed Elevation", "-5");
  EXPECT_EQ(dialog.Shown("  Upstream Bed Elevation"), "-5.000");
  EXPECT_EQ(dialog.LastRowText(),
            "The upstream bed elevation must be higher than the downstream bed elevation.");
  dialog.Type("  Downstream Bed Elevation", "-8");
  EXPECT_TRUE(dialog.HasRow("  Unsupported Height of Structure"));
}

// The stilling basin counts its levels upward from the crest, so h0 and h show negative
// below it; each says where it lies beside its value. Worked example: yu = 2 ft, Vu =
// 4 ft/s, Dr = 6 ft: yc = 2/3 (16/64.348 + 2) = 1.4990 ft; yd = 2 ft gives h0 = 2 - 6 =
// -4 ft and h = -4 - 2.15 yc = -7.2228 ft; yd = 6.5 ft gives h0 = 0.5 ft (above the crest)
// and h = -2.7228 ft.
TEST_F(DlgRiprapTest, TheStillingBasinSaysWhereItsLevelsLieBesideThem) {
  struct Case {
    double tailwater;
    const char* h0;
    const char* h0Note;
    const char* h;
  };
  const Case cases[] = {
      {2.0, "-4.000",
       "Negative: the tailwater lies below the crest (measured upward from the crest)", "-7.223"},
      {6.5, "0.500", "The tailwater lies at or above the crest (measured upward from the crest)",
       "-2.723"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tailwater);
    ERiprapCalcs calc = AnalysisOfType(ERiprapCalcs::CHECK_DAMS_DROP);
    calc.CheckDamsDrop().SetSelType(RiprapCalcs::ERiprapCheckDamsDrop::STILLING_BASIN);
    RiprapCalcs::ECheckDrop& drop = calc.CheckDamsDrop().CheckDrop();
    drop.m_depthUp = 2.0;
    drop.m_velocityUp = 4.0;
    drop.m_totalDrop = 6.0;
    drop.m_depthDown = c.tailwater;
    RiprapDialog dialog(calc, -1);
    const char* h0Row = "  Vertical Distance of Tailwater Below the Crest";
    const char* hRow = "  Height from Crest to Stilling Basin Floor";
    EXPECT_EQ(dialog.Shown(h0Row), c.h0);
    EXPECT_EQ(dialog.Shown(h0Row, 0, 3), c.h0Note);
    EXPECT_EQ(dialog.Shown(hRow), c.h);
    EXPECT_EQ(dialog.Shown(hRow, 0, 3),
              "Negative: the basin floor lies below the crest (measured upward from the crest)");
    if (c.tailwater == 2.0) {
      SaveScreenshot(dialog.Dialog(), "riprap_stilling_basin.png");
    }
  }
}

// The weir-to-bank transition slope is a ratio: no unit, and in SI stored as typed.
TEST_F(DlgRiprapTest, TheTransitionSlopeIsARatioInBothSystems) {
  for (const bool si : {false, true}) {
    SCOPED_TRACE(si ? "SI" : "U.S.");
    EKorvaneProject::SetUnits(si);
    RiprapDialog dialog(AnalysisOfType(ERiprapCalcs::BENDWAY), -1);
    const char* row = "  Weir-to-Bank Transition Slope";
    EXPECT_EQ(dialog.Shown(row), "0.500");
    EXPECT_EQ(dialog.Shown(row, 0, 2), "");
    dialog.Type(row, "0.6");
    EXPECT_EQ(dialog.Copy().Bendway().Weirs().m_transitionSlope, 0.6);
  }
}

TEST_F(DlgRiprapTest, TheFilterButtonFillsTheRiprapCurveWithTheClassSizes) {
  ReadProject(RevetmentProject());
  RiprapDialog dialog(RiprapAt(0), 0);
  const RiprapCalcs::ERiprapRevetment revetment = dialog.Copy().Revetment();
  // The filter design shows the curve; Cancel there changes nothing, OK takes it.
  const auto filterAnswered = [&dialog](QDialogButtonBox::StandardButton answer) {
    bool opened = false;
    QTimer::singleShot(0, [&opened, answer] {
      auto* filter =
          qobject_cast<RiprapDlg::FilterDlg::CDlgFilter*>(QApplication::activeModalWidget());
      ASSERT_NE(filter, nullptr);
      opened = true;
      PressButton(*filter, answer);
    });
    dialog.FilterButton().click();
    SettleEventLoop();
    EXPECT_TRUE(opened);
  };
  const std::string before = TestSupport::Written(dialog.Copy());
  filterAnswered(QDialogButtonBox::Cancel);
  EXPECT_EQ(TestSupport::Written(dialog.Copy()), before);
  filterAnswered(QDialogButtonBox::Ok);
  ERiprapCalcs copy = dialog.Copy();
  const XYSeries::EXYSeries& curve = copy.Filter().Riprap().GradationCurve();
  ASSERT_EQ(curve.GetNumPoints(), 4);
  EXPECT_EQ(curve.GetXValue(0), revetment.GetClassD15());
  EXPECT_EQ(curve.GetXValue(1), revetment.GetClassD50());
  EXPECT_EQ(curve.GetXValue(3), revetment.GetClassD100());
  EXPECT_EQ(curve.GetYValue(2), 85.0);
  EXPECT_EQ(copy.Filter().m_selectedRiprapClass, 1);
}

TEST_F(DlgRiprapTest, TheOwnChannelOpensInTheChannelDialog) {
  ReadProject(RevetmentProject());
  RiprapDialog dialog(RiprapAt(0), 0);
  const int row = dialog.ButtonRow("Channel Calculator...");
  ASSERT_GE(row, 0);
  dialog.PressGridButton(row, [](QDialog* channel) {
    EXPECT_NE(qobject_cast<ChannelDlg::CDlgChannelCalculations*>(channel), nullptr);
    PressButton(*channel, QDialogButtonBox::Cancel);
  });
}

TEST_F(DlgRiprapTest, CreateNewAddsAChannelThatCancelRemoves) {
  ReadProject(RevetmentProject());
  const std::string before = TestSupport::WrittenProject();
  RiprapDialog dialog(RiprapAt(0), 0);
  dialog.Choose("  Select Channel", "<Create New>");
  dialog.PressGridButton(dialog.ButtonRow("Channel Calculator..."), [](QDialog* channel) {
    EXPECT_EQ(EKorvaneProject::CountCalcsOfType(ZovCalcs::CHANNEL), 1);
    PressButton(*channel, QDialogButtonBox::Ok);
  });
  EXPECT_EQ(EKorvaneProject::CountCalcsOfType(ZovCalcs::CHANNEL), 1);
  EXPECT_EQ(dialog.Copy().GetSelChannel(), ERiprapCalcs::kFirstProjectSource);
  dialog.Press(QDialogButtonBox::Cancel);
  EXPECT_EQ(EKorvaneProject::CountCalcsOfType(ZovCalcs::CHANNEL), 0);
  EXPECT_EQ(TestSupport::WrittenProject(), before);
}

TEST_F(DlgRiprapTest, AProjectChannelWhoseDialogIsCancelledKeepsItsN) {
  ReadProject(RevetmentProject());
  const int channelIndex = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  auto* channel = EKorvaneProject::GetCalc<EChannelCalcs>(channelIndex, ZovCalcs::CHANNEL);
  ASSERT_NE(channel, nullptr);
  channel->SetManningsN(0.0137);
  ERiprapCalcs& riprap = RiprapAt(0);
  riprap.SetSelChannel(ERiprapCalcs::kFirstProjectSource);
  RiprapDialog dialog(riprap, 0);
  dialog.PressGridButton(dialog.ButtonRow("Channel Calculator..."),
                         [](QDialog* inner) { PressButton(*inner, QDialogButtonBox::Cancel); });
  EXPECT_EQ(channel->GetManningsN(), 0.0137);
}

// The embankment's values reach a project weir only through its own dialog's OK.
TEST_F(DlgRiprapTest, AProjectWeirWhoseDialogIsCancelledIsUnchanged) {
  ReadProject(RevetmentProject());
  EKorvaneProject::AddCalc(ZovCalcs::WEIR);
  ERiprapCalcs& riprap = RiprapAt(0);
  riprap.SetStructureType(ERiprapCalcs::EMBANKMENT);
  riprap.SetSelWeir(ERiprapCalcs::kFirstProjectSource);
  riprap.Embankment().SetTotalDischarge(30.0);
  riprap.Embankment().SetOvertopLength(10.0);
  const std::string before = TestSupport::WrittenProject();
  RiprapDialog dialog(riprap, 0);
  dialog.PressGridButton(dialog.ButtonRow("Weir Calculator..."),
                         [](QDialog* inner) { PressButton(*inner, QDialogButtonBox::Cancel); });
  EXPECT_EQ(TestSupport::WrittenProject(), before);
}

// The road crest of 120 ft at a head of 0.85 ft gives Q = 3.1 x 120 x 0.85^1.5 = 291.52199
// cfs, which the file keeps to six decimals. The embankment that took 250 cfs over 100 ft
// takes the weir's values by the transfer button: what OK stores is what the project computes
// after a save and a reopen, D50 to the last digit.
TEST_F(DlgRiprapTest, WhatTheWeirsTransferStoresIsWhatAReopenComputes) {
  std::string text =
      TestSupport::ReadWholeFile(TestSupport::TestDataPath("riprap/embankment_from_weir.kvn"));
  for (const auto& [card, taken] : {std::pair{"\tRIPRAPTOTALDISCHARGE ", "250.000000"},
                                    {"\tWEIRC ", "3.000000"},
                                    {"\tOVERTOPLENGTH ", "100.000000"}}) {
    const std::size_t at = text.find("0.000000", text.find(card));
    ASSERT_NE(text.find(card), std::string::npos) << card;
    text.replace(at, 8, taken);
  }
  ReadProject(text);
  {
    RiprapDialog dialog(RiprapAt(1), 1);
    const int transfer = dialog.ButtonRow("Transfer Values From Weir Calculator");
    ASSERT_GE(transfer, 0);
    emit dialog.Grid().cellButtonPressed(transfer, 1);
    SettleEventLoop();
    dialog.Press(QDialogButtonBox::Ok);
  }
  const RiprapCalcs::ERiprapEmbankment& taken = RiprapAt(1).Embankment();
  EXPECT_NEAR(taken.GetTotalDischarge(), 3.1 * 120.0 * std::pow(0.85, 1.5), 1e-6);
  EXPECT_EQ(taken.GetOvertopLength(), 120.0);
  const double stored = taken.GetD50();
  ASSERT_GT(stored, 0.0);
  const std::string saved = TestSupport::WrittenProject();
  EKorvaneProject::ResetAll();
  ReadProject(saved);
  ASSERT_TRUE(RiprapAt(1).ComputeData(true));
  EXPECT_EQ(RiprapAt(1).Embankment().GetD50(), stored);
  EXPECT_EQ(TestSupport::FirstCardDifference(TestSupport::WrittenProject(), saved, 0.0), "");
}

// OK leaves the analysis on its own data, what the lost channel fed marked as gone: a position
// of nothing (-1 included) would be a read problem of the next read.
TEST_F(DlgRiprapTest, AChannelPastTheListShowsNoChoiceAndOkLeavesItsOwnDataMarked) {
  std::string text = RevetmentProject();
  text.replace(text.find("SELCHANNEL           0"), 22, "SELCHANNEL           5");
  ReadProject(text);
  {
    RiprapDialog dialog(RiprapAt(0), 0);
    const int choice = dialog.RowOf("  Select Channel");
    EXPECT_EQ(dialog.Grid().GetItemText(choice, 1), "");
    EXPECT_FALSE(dialog.Grid().IsCellEditable(dialog.ButtonRow("Channel Calculator..."), 1));
    EXPECT_FALSE(dialog.Grid().IsCellEditable(
        dialog.ButtonRow("Transfer Values From Channel Calculator"), 1));
    dialog.Press(QDialogButtonBox::Ok);
  }
  EXPECT_EQ(RiprapAt(0).GetSelChannel(), ERiprapCalcs::kOwnSource);
  EXPECT_TRUE(RiprapAt(0).IsChannelSourceDeleted());
}

TEST_F(DlgRiprapTest, AnIndexWithoutARiprapAnalysisOpensNothing) {
  ReadProject(RevetmentProject());
  EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  const std::string before = TestSupport::WrittenProject();
  ExpectEachRefusesWithoutADialog({[] { return EditRiprapCalc(1); },
                                   [] { return EditRiprapCalc(7); },
                                   [] { return EditRiprapCalc(-3); }});
  EXPECT_EQ(TestSupport::WrittenProject(), before);
  EXPECT_TRUE(KorvaneEditors::CanEditCalc(0));
}

TEST_F(DlgRiprapTest, AnEmbeddedAnalysisIsCopiedBackWholeOnlyAfterOk) {
  ReadProject(RevetmentProject());
  ERiprapCalcs calc = RiprapAt(0);
  AnswerNextDialog([](QWidget* dialog) {
    auto* riprap = qobject_cast<CDlgRiprap*>(dialog);
    ASSERT_NE(riprap, nullptr);
    PressButton(*dialog, QDialogButtonBox::Cancel);
  });
  EXPECT_FALSE(EditEmbeddedRiprapCalc(calc));
  EXPECT_EQ(calc.Revetment().GetD50(), 0.0);
  AnswerNextDialog([](QWidget* dialog) { PressButton(*dialog, QDialogButtonBox::Ok); });
  EXPECT_TRUE(EditEmbeddedRiprapCalc(calc));
  EXPECT_NEAR(calc.Revetment().GetD50(), 0.745502, 1e-6);
}

TEST_F(DlgRiprapTest, OpenDialogKindZeroSavesOnlyAfterOk) {
  TestSupport::TempDir folder;
  const std::string path = folder.File("revetment.kvn");
  ReadProject(RevetmentProject());
  ExpectOpenDialogKindZeroSavesOnlyAfterOk(path, [](QWidget* dialog) {
    auto* riprap = qobject_cast<CDlgRiprap*>(dialog);
    return riprap != nullptr && riprap->windowTitle() == QStringLiteral("Outside of bend");
  });
}

}  // namespace
