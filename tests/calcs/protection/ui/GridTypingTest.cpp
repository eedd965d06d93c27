// Values typed down the riprap structure and lining grids land in their own fields: the
// rows that appear as the inputs become complete never move an input row.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/WeirCalcs.h"
#include "calcs/protection/LiningCalcs.h"
#include "calcs/protection/LiningInputs.h"
#include "calcs/protection/RiprapCalcs.h"
#include "calcs/protection/RiprapStructureValues.h"
#include "calcs/protection/ui/DlgLining.h"
#include "calcs/protection/ui/DlgRiprap.h"
#include "core/KorvaneProject.h"
#include "tavikutil/ControlId.h"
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
// A lining type, and whether its page shows its other inputs (a cohesive soil, the
// manufacturer's n values).
class LiningInputRowTest : public GridTypingTest,
                           public ::testing::WithParamInterface<std::pair<int, bool>> {};

// The text typed into the k-th input of a lining: a value inside the input's range at its
// decimals, a different one for each input, falling down the list so that the
// manufacturer's n values keep their order.
template <typename Lining>
std::string TypedText(const KeywordCards::InputField<Lining>& input, int k) {
  const double value =
      input.range->minimum + (input.range->maximum - input.range->minimum) * (0.5 - 0.02 * k);
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", input.decimals, value);
  return text;
}

// Types into the row of each input that the page shows and checks that the input's member,
// and no other shown input's, took the value (an input the page does not show may be a
// result there, the product's n from the manufacturer's data); every row that takes a
// number edits an input.
template <typename Lining, std::size_t Count>
void ExpectEachRowStoresItsInput(const LiningDlg::CDlgLining& dialog,
                                 Lining& (LiningCalcs::ELiningCalcs::*liningOf)(),
                                 const KeywordCards::InputField<Lining>* const (&inputs)[Count]) {
  const auto values = [&dialog, liningOf, &inputs] {
    LiningCalcs::ELiningCalcs copy = dialog.WorkingCopy();
    std::vector<double> held;
    for (const KeywordCards::InputField<Lining>* input : inputs) {
      held.push_back(dialog.InputRows().RowOf(*input) >= 0 ? (copy.*liningOf)().*input->member
                                                           : 0.0);
    }
    return held;
  };
  CSpreadSheetTavik& grid = *dialog.Grid();
  for (int k = 0; k < static_cast<int>(Count); ++k) {
    const int row = dialog.InputRows().RowOf(*inputs[k]);
    if (row < 0) {
      continue;
    }
    std::vector<double> expected = values();
    const std::string text = TypedText(*inputs[k], k);
    expected[k] = std::stod(text);
    TypeInGridCell(grid, row, 1, text.c_str());
    EXPECT_EQ(values(), expected) << inputs[k]->keyword;
  }
  int marked = 0;
  for (const KeywordCards::InputField<Lining>* input : inputs) {
    marked += dialog.InputRows().RowOf(*input) >= 0 ? 1 : 0;
  }
  int takingNumbers = 0;
  for (int row = 1; row < grid.GetRowCount(); ++row) {
    takingNumbers += GridTyping::TakesANumber(grid, row) ? 1 : 0;
  }
  EXPECT_GE(marked, 4);
  EXPECT_EQ(marked, takingNumbers);
}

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

// Every row of a structure's grid that takes a number edits a structure value of its own, and the
// value typed into it (one inside its range) is the one the structure then holds for it.
TEST_P(RiprapTypingTest, EachValueRowStoresItsOwnValue) {
  const int type = GetParam();
  ERiprapCalcs calc;
  calc.SetStructureType(type);
  calc.SetSelChannel(ERiprapCalcs::kNoSource);
  calc.SetSelWeir(ERiprapCalcs::kNoSource);
  RiprapDlg::CDlgRiprap dialog(calc, -1);
  dialog.show();
  SettleEventLoop();
  CSpreadSheetTavik& grid = *dialog.Grid();
  std::set<const RiprapCalcs::StructureValue*> edited;
  int typed = 0;
  for (int row = 1; row < grid.GetRowCount(); ++row) {
    if (!GridTyping::TakesANumber(grid, row)) {
      continue;
    }
    const RiprapCalcs::StructureValue* value = dialog.ValueAt(row);
    ASSERT_NE(value, nullptr) << row;
    EXPECT_TRUE(edited.insert(value).second) << "a second row edits " << value->caption;
    const auto range = RiprapCalcs::TypedValueRange(*value, dialog.WorkingCopy());
    // A design wave is raised to its 10 % height as typed; 4.303 ft lies above it.
    const double number = range ? range->minimum + (range->maximum - range->minimum) * 0.3 : 4.303;
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", number);
    TypeInGridCell(grid, row, 1, text);
    ++typed;
    if (const auto held = value->find(dialog.WorkingCopy(), type)) {
      EXPECT_NEAR(held->value, std::stod(text), 1e-9 * (1.0 + std::fabs(held->value)))
          << value->caption;
    }
    EXPECT_EQ(dialog.ValueAt(row), value) << value->caption;
  }
  EXPECT_GE(typed, 2);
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

TEST_P(LiningInputRowTest, EachInputRowStoresItsOwnMember) {
  const auto [type, others] = GetParam();
  LiningCalcs::ELiningCalcs calc;
  calc.SetLiningType(type);
  calc.Vegetation().m_cohesive = others;
  calc.Product().m_cohesive = others;
  calc.Product().m_manningsRange = others;
  LiningTest::MakeTrapezoid(calc.OwnChannel(), 4.0, 3.0, 0.02, 50.0);
  LiningDlg::CDlgLining dialog(calc, -1);
  dialog.show();
  SettleEventLoop();
  using LiningCalcs::ELiningCalcs;
  switch (type) {
    case LiningCalcs::RIPRAP:
      ExpectEachRowStoresItsInput(dialog, &ELiningCalcs::Riprap, LiningCalcs::kRiprapInputs);
      break;
    case LiningCalcs::VEGETATION:
      ExpectEachRowStoresItsInput(dialog, &ELiningCalcs::Vegetation,
                                  LiningCalcs::kVegetationInputs);
      break;
    case LiningCalcs::RECP:
      ExpectEachRowStoresItsInput(dialog, &ELiningCalcs::Product, LiningCalcs::kProductInputs);
      break;
    default:
      ExpectEachRowStoresItsInput(dialog, &ELiningCalcs::Gabion, LiningCalcs::kGabionInputs);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLiningPage, LiningInputRowTest,
                         ::testing::Values(std::pair<int, bool>{LiningCalcs::RIPRAP, false},
                                           std::pair<int, bool>{LiningCalcs::GABION, false},
                                           std::pair<int, bool>{LiningCalcs::VEGETATION, false},
                                           std::pair<int, bool>{LiningCalcs::VEGETATION, true},
                                           std::pair<int, bool>{LiningCalcs::RECP, false},
                                           std::pair<int, bool>{LiningCalcs::RECP, true}));

namespace {

// The text typed into the row of a lining's page: a value inside the range of the input the
// row edits; empty when it edits none of the inputs.
template <typename Lining, std::size_t Count>
std::string LiningTypedText(const LiningDlg::CDlgLining& dialog, int row,
                            const KeywordCards::InputField<Lining>* const (&inputs)[Count]) {
  for (int k = 0; k < static_cast<int>(Count); ++k) {
    if (dialog.InputRows().RowOf(*inputs[k]) == row) {
      return TypedText(*inputs[k], k + 3);
    }
  }
  return std::string();
}

std::string LiningTypedText(const LiningDlg::CDlgLining& dialog, int row) {
  switch (dialog.WorkingCopy().GetLiningType()) {
    case LiningCalcs::RIPRAP:
      return LiningTypedText(dialog, row, LiningCalcs::kRiprapInputs);
    case LiningCalcs::VEGETATION:
      return LiningTypedText(dialog, row, LiningCalcs::kVegetationInputs);
    case LiningCalcs::RECP:
      return LiningTypedText(dialog, row, LiningCalcs::kProductInputs);
    default:
      return LiningTypedText(dialog, row, LiningCalcs::kGabionInputs);
  }
}

std::string RiprapTypedText(const RiprapDlg::CDlgRiprap& dialog, int row) {
  const RiprapCalcs::StructureValue* value = dialog.ValueAt(row);
  if (value == nullptr) {
    return std::string();
  }
  const auto range = RiprapCalcs::TypedValueRange(*value, dialog.WorkingCopy());
  const double number = range ? range->minimum + (range->maximum - range->minimum) * 0.37 : 4.303;
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", number);
  return text;
}

int RowOfCaption(const CSpreadSheetTavik& grid, const std::string& caption) {
  for (int row = 1; row < grid.GetRowCount(); ++row) {
    if (grid.GetItemText(row, 0) == caption) {
      return row;
    }
  }
  return -1;
}

// A grid whose source choice inserts rows above its inputs, the choice's caption, the option
// picked, and what a row takes typed.
struct SourceChoiceGrid {
  std::string name;
  std::function<std::unique_ptr<QDialog>()> open;
  std::string choice;
  int option;
  std::function<std::string(QDialog& dialog, int row)> typedText;
};

std::ostream& operator<<(std::ostream& out, const SourceChoiceGrid& grid) {
  return out << grid.name;
}

class SourceChoiceTypingTest : public GridTypingTest,
                               public ::testing::WithParamInterface<SourceChoiceGrid> {
 protected:
  void SetUp() override {
    GridTypingTest::SetUp();
    using KorvaneProject::EKorvaneProject;
    auto& channel = *EKorvaneProject::GetCalc<ChannelCalcs::EChannelCalcs>(
        EKorvaneProject::AddCalc(ZovCalcs::CHANNEL), ZovCalcs::CHANNEL);
    LiningTest::MakeTrapezoid(channel, 4.0, 3.0, 0.02, 50.0);
    channel.SetSolveFor(1);
    ASSERT_TRUE(channel.Compute());
    auto& weir = *EKorvaneProject::GetCalc<WeirCalcs::EWeirCalcs>(
        EKorvaneProject::AddCalc(ZovCalcs::WEIR), ZovCalcs::WEIR);
    weir.SetWeirType(WeirCalcs::kRectangular);
    weir.SetCoeff(3.1);
    weir.SetLength(10.0);
    weir.SetFlow(40.0);
    weir.SetSolveFor(WeirCalcs::kSolveForHead);
    ASSERT_TRUE(weir.Compute());
  }
};

}  // namespace

// The source is picked from its list with the mouse; before the grid is rebuilt with the rows
// the source brings, the user clicks the first input below the list and types a value. The
// rebuild writes that value into the input it was typed for, and the focus stays on that
// input's row, wherever the rebuilt grid has it; Return then leaves it there too.
TEST_P(SourceChoiceTypingTest, AValueTypedAsRowsAppearLandsInItsInput) {
  const SourceChoiceGrid& c = GetParam();
  std::unique_ptr<QDialog> dialog = c.open();
  dialog->show();
  dialog->activateWindow();
  SettleEventLoop();
  auto* grid = qobject_cast<CSpreadSheetTavik*>(
      FindControl(dialog.get(), CProtectionGridDialog<LiningCalcs::ELiningCalcs>::kGridId));
  ASSERT_NE(grid, nullptr);
  const int choice = RowOfCaption(*grid, c.choice);
  ASSERT_GE(choice, 0) << c.choice;
  int input = choice + 1;
  while (input < grid->GetRowCount() &&
         (!GridTyping::TakesANumber(*grid, input) || c.typedText(*dialog, input).empty())) {
    ++input;
  }
  ASSERT_LT(input, grid->GetRowCount());
  const std::string caption = grid->GetItemText(input, 0);
  const std::string text = c.typedText(*dialog, input);
  const int rowsBefore = grid->GetRowCount();

  const QRect list = grid->visualRect(grid->model()->index(choice, 1));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(list.right() - 3, list.top() + 4));
  auto* options = qobject_cast<QComboBox*>(grid->indexWidget(grid->model()->index(choice, 1)));
  ASSERT_NE(options, nullptr);
  options->hidePopup();
  options->setCurrentIndex(c.option);
  emit options->activated(c.option);
  const QRect cell = grid->visualRect(grid->model()->index(input, 1));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  // Each key goes where the focus is: the first opens the cell's editor.
  for (const char key : text) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : grid->viewport(), key);
  }
  SettleEventLoop();

  EXPECT_GT(grid->GetRowCount(), rowsBefore) << "the source brings no rows";
  const int moved = RowOfCaption(*grid, caption);
  ASSERT_GE(moved, 0) << caption;
  EXPECT_NEAR(std::stod(grid->GetItemText(moved, 1)), std::stod(text), 0.0005) << caption;
  EXPECT_EQ(grid->GetFocusRow(), moved) << caption;
  QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : grid,
                  Qt::Key_Return);
  SettleEventLoop();
  EXPECT_NEAR(std::stod(grid->GetItemText(RowOfCaption(*grid, caption), 1)), std::stod(text),
              0.0005)
      << caption;
}

namespace {

std::vector<SourceChoiceGrid> SourceChoiceGrids() {
  std::vector<SourceChoiceGrid> grids;
  // Options: own data, none or a new one, then the project's analyses.
  for (int type = 0; type < LiningCalcs::LINING_TYPE_COUNT; ++type) {
    grids.push_back({"Lining" + std::to_string(type),
                     [type] {
                       LiningCalcs::ELiningCalcs calc;
                       calc.SetLiningType(type);
                       return std::unique_ptr<QDialog>(new LiningDlg::CDlgLining(calc, -1));
                     },
                     "  Select Channel", LiningCalcs::kFirstProjectChannel,
                     [](QDialog& dialog, int row) {
                       return LiningTypedText(static_cast<LiningDlg::CDlgLining&>(dialog), row);
                     }});
  }
  for (int type = 0; type <= static_cast<int>(ERiprapCalcs::BENDWAY); ++type) {
    const auto open = [type] {
      ERiprapCalcs calc;
      calc.SetStructureType(type);
      calc.SetSelChannel(ERiprapCalcs::kOwnSource);
      calc.SetSelWeir(ERiprapCalcs::kOwnSource);
      return std::unique_ptr<QDialog>(new RiprapDlg::CDlgRiprap(calc, -1));
    };
    const auto typed = [](QDialog& dialog, int row) {
      return RiprapTypedText(static_cast<RiprapDlg::CDlgRiprap&>(dialog), row);
    };
    // The wave attack and the bendway weirs take no channel of the project.
    if (type != ERiprapCalcs::WAVE_ATTACK && type != ERiprapCalcs::BENDWAY) {
      grids.push_back({"RiprapChannel" + std::to_string(type), open, "  Select Channel",
                       ERiprapCalcs::kFirstProjectSource, typed});
    }
    if (type == ERiprapCalcs::EMBANKMENT) {
      grids.push_back({"RiprapWeir" + std::to_string(type), open, "  Select Weir",
                       ERiprapCalcs::kFirstProjectSource, typed});
    }
  }
  return grids;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(EverySourceChoice, SourceChoiceTypingTest,
                         ::testing::ValuesIn(SourceChoiceGrids()),
                         [](const ::testing::TestParamInfo<SourceChoiceGrid>& info) {
                           return info.param.name;
                         });
