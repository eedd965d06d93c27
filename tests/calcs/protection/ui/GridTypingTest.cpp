// Values typed down the riprap structure and lining grids land in their own fields: the
// rows that appear as the inputs become complete never move an input row.
#include <gtest/gtest.h>

#include <string>

#include "calcs/protection/LiningCalcs.h"
#include "calcs/protection/RiprapCalcs.h"
#include "calcs/protection/ui/DlgLining.h"
#include "calcs/protection/ui/DlgRiprap.h"
#include "core/KorvaneProject.h"
#include "tests/calcs/protection/LiningTestSupport.h"
#include "tests/common/GridTyping.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

using RiprapCalcs::ERiprapCalcs;

namespace {

// A plausible value for the input with the label.
std::string ValueFor(const std::string& label) {
  const std::pair<const char*, const char*> values[] = {{"Specific Gravity", "2.65"},
                                                        {"Specific Weight", "62.4"},
                                                        {"Angle", "30"},
                                                        {"Manning", "0.03"},
                                                        {"Safety", "1.2"},
                                                        {"Slope", "0.01"},
                                                        {"Factor", "1.5"},
                                                        {"Coefficient", "0.5"},
                                                        {"D50", "0.5"},
                                                        {"Number", "3"},
                                                        {"Percent", "10"}};
  for (const auto& [part, value] : values) {
    if (label.find(part) != std::string::npos) {
      return value;
    }
  }
  return "4.303";
}

GridTyping::Options RaisedToLimitsAllowed() {
  GridTyping::Options options;
  options.valueFor = ValueFor;
  // Rows raise values below their limits; what matters here is where each value went.
  options.shownAsTyped = false;
  return options;
}

class GridTypingTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    KorvaneProject::EKorvaneProject::ResetAll();
  }
  TestSupport::MessageCollector m_messages;
};

class RiprapTypingTest : public GridTypingTest, public ::testing::WithParamInterface<int> {};
class LiningTypingTest : public GridTypingTest, public ::testing::WithParamInterface<int> {};

}  // namespace

TEST_P(RiprapTypingTest, EachValueLandsInItsOwnField) {
  ERiprapCalcs calc;
  calc.SetStructureType(GetParam());
  calc.SetSelChannel(ERiprapCalcs::kNoSource);
  calc.SetSelWeir(ERiprapCalcs::kNoSource);
  RiprapDlg::CDlgRiprap dialog(calc, -1);
  dialog.show();
  SettleEventLoop();
  const auto typed = GridTyping::TypeDown(*dialog.Grid(), RaisedToLimitsAllowed());
  EXPECT_GE(typed.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(EveryStructure, RiprapTypingTest,
                         ::testing::Range(0, static_cast<int>(ERiprapCalcs::BENDWAY) + 1));

TEST_P(LiningTypingTest, EachValueLandsInItsOwnField) {
  LiningCalcs::ELiningCalcs calc;
  calc.SetLiningType(GetParam());
  LiningTest::MakeTrapezoid(calc.OwnChannel(), 4.0, 3.0, 0.02, 50.0);
  LiningDlg::CDlgLining dialog(calc, -1);
  dialog.show();
  SettleEventLoop();
  const auto typed = GridTyping::TypeDown(*dialog.Grid(), RaisedToLimitsAllowed());
  EXPECT_GE(typed.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(EveryLining, LiningTypingTest, ::testing::Range(0, 4));
