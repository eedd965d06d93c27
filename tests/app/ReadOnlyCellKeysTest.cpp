// Keys typed on a grid cell that cannot be edited (a result, a label, a unit, a note, a
// heading) change nothing, in every grid of every analysis dialog: the focus stays on the
// cell, no cell of the dialog shows another text, and OK stores what OK without the keys
// stores.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QToolTip>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "calcs/hydrology/RationalCalcs.h"
#include "calcs/hydrology/ui/RunTimeOfConcentrationDialog.h"
#include "calcs/protection/RiprapCalcs.h"
#include "core/CalculatorRegistry.h"
#include "core/KorvaneProject.h"
#include "core/ZovCalcs.h"
#include "kit/EditorRegistry.h"
#include "tavikutil/SpreadSheetTavik.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

using KorvaneProject::EKorvaneProject;

namespace {

// The texts of every cell of every grid of the dialog.
std::vector<std::string> GridTexts(const QWidget& dialog) {
  std::vector<std::string> texts;
  for (const CSpreadSheetTavik* grid : dialog.findChildren<CSpreadSheetTavik*>()) {
    for (int row = 0; row < grid->GetRowCount(); ++row) {
      for (int column = 0; column < grid->GetColumnCount(); ++column) {
        texts.push_back(grid->GetItemText(row, column));
      }
    }
  }
  return texts;
}

// Sends the keys to the widget that has the focus, as the keyboard does.
void TypeKeys(const QString& keys, QWidget& fallback) {
  for (const QChar key : keys) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target != nullptr ? target : &fallback, key.toLatin1());
  }
}

// On every visible cell of every visible grid that cannot be edited: each digit, as the
// first key a user types there after a pause, then Tab. Each digit is refused with a tip that
// says the cell cannot be edited; none moves the focus off the cell and no text of the grid
// changes. The count of cells tried.
int TypeOnEveryReadOnlyCell(QWidget& dialog, const std::string& name) {
  QApplication::setActiveWindow(&dialog);
  SettleEventLoop();
  const std::vector<std::string> before = GridTexts(dialog);
  int tried = 0;
  for (CSpreadSheetTavik* grid : dialog.findChildren<CSpreadSheetTavik*>()) {
    if (!grid->isVisible()) {
      continue;
    }
    for (int row = 0; row < grid->GetRowCount(); ++row) {
      for (int column = 0; column < grid->GetColumnCount(); ++column) {
        if (grid->isRowHidden(row) || grid->isColumnHidden(column) ||
            grid->GetCell(row, column) == nullptr || grid->IsCellEditable(row, column)) {
          continue;
        }
        ++tried;
        // The grid takes the focus first: taking it moves the focus cell off a heading. The
        // dialog's window is active, so the focus moves at once, and the keys go to the grid
        // without a turn of the event loop, which repainted the dialog for every cell.
        grid->setFocus();
        grid->setCurrentCell(row, column);
        for (int digit = 0; digit < 10; ++digit) {
          // A pause before each key, as a user's: keys typed before it count no more.
          grid->keyboardSearch(QString());
          TypeKeys(QString::number(digit), *grid);
          // The key is refused with a word, never dropped unseen.
          if (QToolTip::text() != QString::fromUtf8(CSpreadSheetTavik::kReadOnlyCellText)) {
            ADD_FAILURE() << name << ": row " << row << " (" << grid->GetItemText(row, 0)
                          << "), column " << column << ": " << digit << " was dropped unseen";
            return tried;
          }
          QToolTip::hideText();
          if (grid->currentRow() != row || grid->currentColumn() != column) {
            ADD_FAILURE() << name << ": row " << row << " (" << grid->GetItemText(row, 0)
                          << "), column " << column << ": " << digit << " moved the focus to row "
                          << grid->currentRow() << ", column " << grid->currentColumn();
            return tried;
          }
        }
        TypeKeys(QStringLiteral("\t"), *grid);
      }
    }
    QCoreApplication::processEvents();
    if (GridTexts(dialog) != before) {
      ADD_FAILURE() << name << ": the digits typed on a grid's read-only cells changed the "
                    << "dialog's cells";
      return tried;
    }
  }
  return tried;
}

// What the project holds: every analysis's block, but for the identifiers that a read
// gives the analyses held in others.
std::string ProjectBlocks() {
  std::string blocks;
  for (int index = 0; index < EKorvaneProject::GetNumCalcs(); ++index) {
    TestSupport::ScratchFile file;
    EXPECT_TRUE(EKorvaneProject::GetCalcAt(index)->WriteToFile(file.get()));
    std::istringstream lines(file.Contents());
    for (std::string line; std::getline(lines, line);) {
      const std::string keyword = line.substr(0, line.find(' '));
      if (keyword.size() < 4 || keyword.compare(keyword.size() - 4, 4, "GUID") != 0) {
        blocks += line + "\n";
      }
    }
  }
  return blocks;
}

// A project to start from: a fixture file, or none; then what the case changes in it.
struct Case {
  std::string name;
  const char* project;
  std::function<void()> prepare = [] {};
  // Opens the dialog that the next answer gets; by default each analysis's editor.
  std::function<void(int index)> open = [](int index) { KorvaneEditors::EditCalc(index, nullptr); };
  // The analysis of the project a new case adds (-1: the project's own analyses).
  int addedType = -1;
  // Whether its dialogs hold a cell that cannot be edited (a new analysis's dialog may
  // hold no grid).
  bool readOnlyCells = true;
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

class ReadOnlyCellKeysTest : public ShellTest, public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    EKorvaneProject::ResetAll();
  }

  void Load() {
    EKorvaneProject::ResetAll();
    const Case& c = GetParam();
    if (c.project != nullptr) {
      TestSupport::ScratchFile in(TestSupport::ReadWholeFile(TestSupport::TestDataPath(c.project)));
      ASSERT_TRUE(EKorvaneProject::Read(in.get()));
    }
    if (c.addedType >= 0) {
      ASSERT_GE(EKorvaneProject::AddCalc(c.addedType), 0);
    }
    c.prepare();
  }

  // The project's blocks after the analysis's dialog, answered by OK with or without the
  // keys typed first.
  std::string AfterOk(int index, bool typeKeys, int& tried) {
    AnswerNextDialog([index, typeKeys, &tried](QWidget* dialog) {
      if (typeKeys) {
        tried += TypeOnEveryReadOnlyCell(*dialog,
                                         GetParam().name + " analysis " + std::to_string(index));
      }
      if (dialog->isVisible()) {
        PressButton(*dialog, QDialogButtonBox::Ok);
      }
      if (dialog->isVisible()) {
        dialog->close();
      }
    });
    GetParam().open(index);
    return ProjectBlocks();
  }

  TestSupport::MessageCollector m_messages;
};

}  // namespace

TEST_P(ReadOnlyCellKeysTest, DigitsOnACellThatCannotBeEditedChangeNothing) {
  Load();
  const int count = EKorvaneProject::GetNumCalcs();
  int tried = 0;
  for (int index = 0; index < count; ++index) {
    if (!KorvaneEditors::CanEditCalc(index)) {
      continue;
    }
    SCOPED_TRACE("analysis " + std::to_string(index));
    // OK without edits is a fixed point, so the second OK, with the keys, stores the same.
    int untyped = 0;
    const std::string expected = AfterOk(index, false, untyped);
    EXPECT_EQ(AfterOk(index, true, tried), expected);
  }
  EXPECT_TRUE(tried > 0 || !GetParam().readOnlyCells);
}

namespace {

std::vector<Case> EveryCase() {
  std::vector<Case> cases;
  for (const int type : ZovCalcs::CalculatorTypeIds()) {
    Case c{"new_type" + std::to_string(type), nullptr};
    c.addedType = type;
    c.readOnlyCells = false;
    cases.push_back(c);
  }
  for (const char* project :
       {"app/every_kind_computed.kvn", "lining/two_linings.kvn", "riprap/revetment.kvn",
        "riprap/pier_embankment_wave.kvn", "scour/abutment_froehlich.kvn",
        "scour/pier_and_unusual.kvn", "gradation/gradation_project.kvn", "app/noslope_deck.kvn",
        "assessment/AlderCreek.kvn", "fuzz/project_reader/ditch_inlet_project_channel.kvn",
        "fuzz/project_reader/rational.kvn", "fuzz/project_reader/rational_time.kvn",
        "fuzz/project_reader/detention.kvn", "fuzz/project_reader/lining_recp_gabion.kvn"}) {
    std::string name = project;
    name = name.substr(name.rfind('/') + 1);
    cases.push_back({name.substr(0, name.find('.')), project});
  }
  // Each structure of the riprap dialog, and the bendway's spurs beside its weirs.
  for (int structure = RiprapCalcs::ERiprapCalcs::REVETMENT;
       structure <= RiprapCalcs::ERiprapCalcs::BENDWAY; ++structure) {
    cases.push_back(
        {"riprap_structure" + std::to_string(structure),
         "fuzz/project_reader/riprap_every_block.kvn", [structure] {
           for (int n = 0; n < EKorvaneProject::CountCalcsOfType(ZovCalcs::RIPRAP); ++n) {
             const int index = EKorvaneProject::FindCalcOfType(n, ZovCalcs::RIPRAP);
             EKorvaneProject::GetCalc<RiprapCalcs::ERiprapCalcs>(index, ZovCalcs::RIPRAP)
                 ->SetStructureType(structure);
           }
         }});
  }
  // The time of concentration of each rational analysis, its rows below the sheet's
  // complete.
  Case time{"time_of_concentration", "fuzz/project_reader/rational_time.kvn"};
  time.open = [](int index) {
    if (auto* rational =
            EKorvaneProject::GetCalc<RationalCalcs::ERationalCalcs>(index, ZovCalcs::RATIONAL)) {
      RunTimeOfConcentrationDialog(rational->m_idfCalc);
    } else {
      KorvaneEditors::EditCalc(index, nullptr);
    }
  };
  cases.push_back(time);
  return cases;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(EveryGrid, ReadOnlyCellKeysTest, ::testing::ValuesIn(EveryCase()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return info.param.name;
                         });
