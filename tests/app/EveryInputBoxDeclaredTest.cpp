// Every number box that takes an entry, in every dialog, shows a declared input: each
// analysis's dialog that the editor registry opens (new and filled, in U.S. and SI units)
// and the dialogs that analyses open from their own, in each of their kinds of data. A box
// is every editable widget that takes a number: the kit's number boxes, Qt's spin boxes and a
// plain line edit (the dialogs' text boxes are the kit's, so a plain one stands for a number
// read from its text). A box that shows no declaration (nor types the number of rows of a
// table) fails by its dialog, its class, its id and the label beside it; a grid cell that takes
// a typed number and shows no declaration (nor stands in a grid of a series' points) fails by
// its dialog, its row's caption and its column's heading.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "calcs/channel/IrregularChannelData.h"
#include "calcs/channel/ui/DlgIrregTWChannel.h"
#include "calcs/gradation/DigitalGradationMainCalc.h"
#include "calcs/gradation/PhotoInputs.h"
#include "calcs/gradation/ui/DlgDigitalGradationMain.h"
#include "calcs/gradation/ui/NumberEntryDlg.h"
#include "calcs/hydrology/DischargeData.h"
#include "calcs/hydrology/IDFCalcs.h"
#include "calcs/hydrology/IDFInputCalcs.h"
#include "calcs/hydrology/RationalHydrograph.h"
#include "calcs/hydrology/StorageCapCalcs.h"
#include "calcs/hydrology/ui/DlgDischarge.h"
#include "calcs/hydrology/ui/DlgIDFInput.h"
#include "calcs/hydrology/ui/DlgIDFRational.h"
#include "calcs/hydrology/ui/DlgRunCompHydrographs.h"
#include "calcs/hydrology/ui/DlgStorageCap.h"
#include "calcs/hydrology/ui/DlgTimeOfConcentration.h"
#include "calcs/protection/FilterCalcs.h"
#include "calcs/protection/Wave.h"
#include "calcs/protection/ui/DlgFilter.h"
#include "calcs/protection/ui/DlgWave.h"
#include "core/CalculatorRegistry.h"
#include "core/KorvaneProject.h"
#include "core/XYSeries.h"
#include "core/ZovCalcs.h"
#include "kit/DeclaredFields.h"
#include "kit/DlgXYSeries.h"
#include "kit/EditorRegistry.h"
#include "kit/GridRowHelpers.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/EditTavik.h"
#include "tavikutil/GridCell.h"
#include "tavikutil/SpreadSheetTavik.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

using KorvaneProject::EKorvaneProject;

namespace {

// The text of the label before the box in the layout that holds it: in its row of a grid, or
// before it in a row of widgets; empty when none is found.
std::string LabelBeside(const QWidget& box) {
  const QWidget* parent = box.parentWidget();
  if (parent == nullptr) {
    return std::string();
  }
  const auto labelOf = [](const QLayoutItem* item) {
    const auto* label = item != nullptr ? qobject_cast<const QLabel*>(item->widget()) : nullptr;
    return label != nullptr ? label->text().toStdString() : std::string();
  };
  for (const QLayout* layout : parent->findChildren<QLayout*>()) {
    const int index = layout->indexOf(&box);
    if (index < 0) {
      continue;
    }
    if (const auto* grid = qobject_cast<const QGridLayout*>(layout)) {
      int row = 0;
      int column = 0;
      int rowSpan = 0;
      int columnSpan = 0;
      grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
      for (int before = column - 1; before >= 0; --before) {
        const std::string text = labelOf(grid->itemAtPosition(row, before));
        if (!text.empty()) {
          return text;
        }
      }
      return std::string();
    }
    for (int before = index - 1; before >= 0; --before) {
      const std::string text = labelOf(layout->itemAt(before));
      if (!text.empty()) {
        return text;
      }
    }
  }
  return std::string();
}

// Whether the widget takes a number typed into it: a number box of the kit, a spin box, or a
// plain line edit of its own (not the one inside a spin box or a list), none read-only.
bool TakesTypedNumber(const QWidget& widget) {
  if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&widget)) {
    return !spin->isReadOnly();
  }
  const auto* edit = qobject_cast<const QLineEdit*>(&widget);
  if (edit == nullptr || edit->isReadOnly()) {
    return false;
  }
  if (qobject_cast<const CEditTavikFloat*>(edit) != nullptr) {
    return true;
  }
  const QWidget* parent = edit->parentWidget();
  return edit->metaObject() == &QLineEdit::staticMetaObject &&
         qobject_cast<const QAbstractSpinBox*>(parent) == nullptr &&
         qobject_cast<const QComboBox*>(parent) == nullptr;
}

// The number boxes of the dialog that take an entry and show no declared input, each named
// by its dialog, its class, its id and its label.
std::vector<std::string> UndeclaredBoxes(const QWidget& dialog) {
  std::vector<std::string> undeclared;
  for (const QWidget* box : dialog.findChildren<QWidget*>()) {
    if (!box->isVisibleTo(&dialog) || !TakesTypedNumber(*box) ||
        box->property(kDeclaredProperty).isValid()) {
      continue;
    }
    undeclared.push_back(std::string(dialog.metaObject()->className()) + " " +
                         box->metaObject()->className() + " " + std::to_string(GetControlId(box)) +
                         " \"" + LabelBeside(*box) + "\"");
  }
  return undeclared;
}

// Whether the cell takes a typed number: an editable cell of a whole or real number.
bool TakesNumber(const CSpreadSheetTavik& grid, int row, int column) {
  const CGridCell* cell = grid.GetCell(row, column);
  if (cell == nullptr || !grid.IsCellEditable(row, column)) {
    return false;
  }
  const int kind = cell->Kind();
  return kind == kColTypeInt || kind == kColTypeReal || kind == kColTypeRealOrChoice;
}

// The text of the grid's cell, or of its column's heading.
std::string CellText(const CSpreadSheetTavik& grid, int row, int column) {
  const CGridCell* cell = grid.GetCell(row, column);
  return cell != nullptr ? cell->GetText() : std::string();
}

std::string ColumnHeading(const CSpreadSheetTavik& grid, int column) {
  const QTableWidgetItem* heading = grid.horizontalHeaderItem(column);
  if (heading != nullptr && !heading->text().isEmpty()) {
    return heading->text().toStdString();
  }
  return CellText(grid, 0, column);
}

// The grid cells of the dialog that take a typed number and show no declaration (nor stand in
// a series), each named by its dialog, its row's caption and its column's heading.
std::vector<std::string> UndeclaredCells(const QWidget& dialog) {
  std::vector<std::string> undeclared;
  for (const CSpreadSheetTavik* grid : dialog.findChildren<CSpreadSheetTavik*>()) {
    if (!grid->isVisibleTo(&dialog) || !grid->IsEditable()) {
      continue;
    }
    for (int row = 0; row < grid->rowCount(); ++row) {
      if (grid->isRowHidden(row)) {
        continue;
      }
      for (int column = 0; column < grid->columnCount(); ++column) {
        if (!TakesNumber(*grid, row, column) || !GridCellDeclared(*grid, row, column).empty()) {
          continue;
        }
        undeclared.push_back(std::string(dialog.metaObject()->className()) + " row \"" +
                             CellText(*grid, row, 0) + "\" column \"" +
                             ColumnHeading(*grid, column) + "\"");
      }
    }
  }
  return undeclared;
}

// Runs the opener and checks the first modal dialog it shows; false when none showed.
bool CheckModal(const std::function<void()>& open, std::vector<std::string>& undeclared) {
  bool shown = false;
  QTimer check;
  QObject::connect(&check, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) {
      return;
    }
    check.stop();
    SettleEventLoop();
    shown = true;
    for (std::string& box : UndeclaredBoxes(*dialog)) {
      undeclared.push_back(std::move(box));
    }
    for (std::string& cell : UndeclaredCells(*dialog)) {
      undeclared.push_back(std::move(cell));
    }
    dialog->reject();
  });
  check.start(20);
  open();
  return shown;
}

// Each analysis of the project in its own dialog and its batch dialogs.
std::vector<std::string> UndeclaredInEveryAnalysisDialog() {
  std::vector<std::string> undeclared;
  for (int index = 0; index < EKorvaneProject::GetNumCalcs(); ++index) {
    if (!KorvaneEditors::CanEditCalc(index)) {
      continue;
    }
    const KorvaneEditors::EditorEntry* entry =
        KorvaneEditors::FindEditor(EKorvaneProject::GetCalcType(index));
    for (int kind = 0; kind <= 2; ++kind) {
      if (kind > 0 && (entry == nullptr || !entry->editInBatch)) {
        break;
      }
      CheckModal(
          [index, kind, entry] {
            if (kind == 0) {
              KorvaneEditors::EditCalc(index, nullptr);
            } else {
              entry->editInBatch(index, kind);
            }
          },
          undeclared);
    }
  }
  return undeclared;
}

IDFInputCalcs::EIDFInputCalcs StormData(int dataType) {
  IDFInputCalcs::EIDFInputCalcs storm;
  storm.m_dataType = dataType;
  storm.m_state = 3;  // Idaho, whose first region's equations use the coordinates
  return storm;
}

struct Opener {
  const char* name;
  std::function<void()> open;
};

// The dialogs that analyses open from their own, each kind of data of the storm data's.
const Opener kSubDialogs[] = {
    {"storm data, Hydro-35",
     [] {
       RationalDlg::CDlgIDFInput dialog;
       dialog.SetRecord(StormData(IDFInputCalcs::HYDRO35));
       dialog.exec();
     }},
    {"storm data, NOAA Atlas 2",
     [] {
       RationalDlg::CDlgIDFInput dialog;
       dialog.SetRecord(StormData(IDFInputCalcs::NOAAATLAS2));
       dialog.exec();
     }},
    {"storm data, user data",
     [] {
       RationalDlg::CDlgIDFInput dialog;
       dialog.SetRecord(StormData(IDFInputCalcs::USERDATA));
       dialog.exec();
     }},
    {"IDF curves",
     [] {
       RationalDlg::IDFDlg::CDlgIDFRational dialog;
       dialog.SetRecord(IDFCalcs::EIDFCalcs());
       dialog.exec();
     }},
    {"outflow structures",
     [] {
       DischargeCalcs::EDischargeData data;
       DischargeDlg::CDlgDischarge dialog(&data);
       dialog.exec();
     }},
    {"storage",
     [] {
       StorageCapCalcs::EStorageCapCalcs storage;
       StorageCapDlg::CDlgStorageCap dialog(&storage);
       dialog.exec();
     }},
    {"rational hydrograph",
     [] {
       RationalDlg::HydrographDlg::CDlgRunCompHydrographs dialog;
       dialog.SetRecord(RationalHydrograph::ERationalHydrograph());
       dialog.exec();
     }},
    {"time of concentration, every segment",
     [] {
       RationalDlg::TimeDlg::CDlgTimeOfConcentration dialog;
       dialog.SetRecord(TimeOfConcentration::ETimeOfConcentration());
       dialog.exec();
     }},
    {"x/y series",
     [] {
       XYSeries::EXYSeries series;
       series.SetNumPoints(3);
       XYSeries::CDlgXYSeries dialog(series);
       dialog.exec();
     }},
    {"tailwater channel",
     [] {
       ChannelCalcs::ETailwaterChannel channel;
       Tailwater::CDlgIrregTWChannel dialog(channel, nullptr);
       dialog.exec();
     }},
    {"filter design",
     [] {
       RiprapCalcs::FilterCalcs::EFilterCalcs filter;
       EditEmbeddedFilterCalc(filter);
     }},
    {"design wave",
     [] {
       WaveCalcs::EWave wave;
       EditWave(wave);
     }},
    {"photo set",
     [] {
       DigitalGradationCalcs::EDigitalGradationMainCalc set;
       set.m_advancedControls = true;
       EditEmbeddedDigitalGradationMainCalc(set);
     }},
    {"photo scale length, as the photo setup asks it",
     [] {
       std::string length;
       DigitalGradationCalcs::PromptNumberEntry(
           "Input Scale Line Length", DigitalGradationCalcs::PhotoInputs::kScaleLength, length);
     }},
};

class EveryInputBoxDeclaredTest : public ShellTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    EKorvaneProject::ResetAll();
    EKorvaneProject::SetUnits(GetParam());
  }
};

}  // namespace

TEST_P(EveryInputBoxDeclaredTest, EveryAnalysisDialogsBoxShowsADeclaredInput) {
  const TestSupport::MessageCollector quiet;
  for (const int type : ZovCalcs::CalculatorTypeIds()) {
    EKorvaneProject::AddCalc(type);
  }
  EXPECT_EQ(UndeclaredInEveryAnalysisDialog(), std::vector<std::string>{}) << "new analyses";
  EKorvaneProject::ResetAll();
  EKorvaneProject::SetUnits(GetParam());
  ASSERT_TRUE(EKorvaneProject::OpenFile(TestSupport::TestDataPath("app/every_kind_computed.kvn")));
  EKorvaneProject::SetUnits(GetParam());
  EXPECT_EQ(UndeclaredInEveryAnalysisDialog(), std::vector<std::string>{}) << "filled analyses";
}

TEST_P(EveryInputBoxDeclaredTest, EveryDialogAnAnalysisOpensShowsDeclaredInputs) {
  const TestSupport::MessageCollector quiet;
  for (const Opener& opener : kSubDialogs) {
    SCOPED_TRACE(opener.name);
    std::vector<std::string> undeclared;
    EXPECT_TRUE(CheckModal(opener.open, undeclared));
    EXPECT_EQ(undeclared, std::vector<std::string>{});
  }
}

INSTANTIATE_TEST_SUITE_P(UnitSystems, EveryInputBoxDeclaredTest, ::testing::Bool());
