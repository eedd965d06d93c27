/*
 * Edits a horizontal-slope inlet calculation of the project in a single grid, with the inputs
 * above and the results, or the reason there are none, below. The dialog works on m_calc, a copy
 * of the project's calculator. Each accepted edit is stored in the copy, and a refill then
 * computes it again and rebuilds all rows. Only OK copies it back, so Cancel leaves the project's
 * calculator alone. The entry functions turn the index into a valid one before the dialog is
 * built.
 */
#include "calcs/channel/ui/DlgNoSlopeInlet.h"

#include <QFontMetrics>
#include <algorithm>
#include <string>

#include "calcs/channel/NoSlopeInletResults.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "core/ShownQuantity.h"
#include "kit/DialogButtons.h"
#include "kit/DisplayUnits.h"
#include "kit/GridRowHelpers.h"
#include "kit/RangeRefusal.h"
#include "kit/SavedRecord.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/GridCell.h"
#include "tavikutil/SpreadSheetTavik.h"

using KorvaneProject::EKorvaneProject;

namespace NoSlopeDlg {
namespace {

constexpr int kColumns = 4;
// FillGrid sizes the grid from these fixed counts, so they must follow the lists it shows: one
// more input needs a row in both counts, one more result a row in the first only.
constexpr int kRowsWithResults = 13;
constexpr int kRowsWithoutResults = 9;
constexpr int kColumnWidths[kColumns] = {280, 110, 50, 130};

using NoSlopeCalc::NoSlopeInletInputs;
using NoSlopeCalc::NoSlopeInput;

// The note beside an input's row, where it has one.
std::string RowNote(const NoSlopeInput& input) {
  // Inputs are told apart by address, so this works only with the declared objects themselves; a
  // copy of one would get no note.
  if (&input == &NoSlopeInletInputs::kRunoffC) {
    return "0 < C <= 1.0";
  }
  return &input == &NoSlopeInletInputs::kIntensity ? "Typically 10-year" : "";
}

// The label column is at least wide enough for the longest caption in the dialog's font.
int LabelColumnWidth(const QFontMetrics& metrics) {
  constexpr int kCellMargins = 12;
  int width = kColumnWidths[0];
  for (const NoSlopeInput* input : NoSlopeCalc::kNoSlopeInletInputs) {
    // The first width is the lower limit: a longest caption of 250 pixels needs 262 and leaves the
    // column at 280, while one of 300 widens it to 312.
    width =
        std::max(width, metrics.horizontalAdvance(QString::fromUtf8(input->label)) + kCellMargins);
  }
  return width;
}

NoSlopeCalc::ENoSlopeCalc* NoSlopeCalcAt(int index) {
  // The cast gives null for a calculator of another kind, which the callers take as no inlet here.
  return dynamic_cast<NoSlopeCalc::ENoSlopeCalc*>(EKorvaneProject::GetCalcAt(index));
}

}  // namespace

// Takes -1 as the current calculator and returns -1 for an index that cannot be edited. The range
// is tested before the lookup: in a project of 3 calculators, index 3 is refused without asking
// for its calculator.
int ResolveNoSlopeIndex(int index) {
  if (index == -1) {
    index = EKorvaneProject::GetCurrentCalcIndex();
  }
  return index >= 0 && index < EKorvaneProject::GetNumCalcs() && NoSlopeCalcAt(index) != nullptr
             ? index
             : -1;
}

CDlgNoSlopeInlet::CDlgNoSlopeInlet(int index, QWidget* parent)
    : CDialogTavik(281, parent),
      m_grid(new CSpreadSheetTavik(this)),
      m_index(index),
      m_refill(m_grid, [this] { FillGrid(); }) {
  WatchRecord([this] { return SavedRecord::WithProject(m_calc); });
  setWindowTitle(QStringLiteral("Horizontal Slope Inlet Calculator"));
  SetControlId(m_grid, kGridId);
  LayOutWithOkCancel(this, m_grid);
  setSizeGripEnabled(true);
  const int gridWidth = LabelColumnWidth(m_grid->fontMetrics()) + kColumnWidths[1] +
                        kColumnWidths[2] + kColumnWidths[3];
  resize(gridWidth + 40, 470);
  if (const NoSlopeCalc::ENoSlopeCalc* calc = NoSlopeCalcAt(m_index)) {
    m_calc = *calc;
  }
  connect(m_grid, &CSpreadSheetTavik::endLabelEdit, this, &CDlgNoSlopeInlet::OnEndEditGrid);
}

void CDlgNoSlopeInlet::OnInitDialog() {
  CDialogTavik::OnInitDialog();
  // With no such calculator at the index, the grid stays empty and the general title set in the
  // constructor remains.
  if (NoSlopeCalcAt(m_index) == nullptr) {
    return;
  }
  setWindowTitle(QString::fromUtf8(m_calc.GetName().c_str()));
  FillGrid();
}

void CDlgNoSlopeInlet::FillGrid() {
  // Runs on the copy at every fill, so the results shown belong to the inputs shown.
  m_calc.Compute();
  const bool complete = m_calc.CheckInput();
  CSpreadSheetTavik& grid = *m_grid;
  // The rows and spans of the last fill go first: the refusal row spans all columns, and the
  // result rows that may take its place do not.
  grid.SetRowCount(0);
  grid.clearSpans();
  grid.EnableCustomTabs(true);
  grid.SetColumnCount(kColumns);
  grid.SetRowCount(complete ? kRowsWithResults : kRowsWithoutResults);
  grid.SetFixedRowCount(1);
  GridColumnCount = kColumns;
  GridUnitsSI = EKorvaneProject::GetUnits();
  SetGridRowTexts(grid, 0, {"Parameter", "Value", "Units", "Notes"}, GridTextColor, true, false);

  // The helpers show each value converted, so they get copies.
  int row = 0;
  AddGridSectionRow(grid, row, "Input Parameters");
  // Rebuilt along with the rows, this map tells OnEndEditGrid which input a row edits. Heading and
  // result rows are not in it, so an edit there stores nothing.
  m_rowInputs.clear();
  for (const NoSlopeInput* input : NoSlopeCalc::kNoSlopeInletInputs) {
    AddGridShownRow(grid, row, KeywordCards::DialogRow(*input, m_calc, GridUnitsSI),
                    RowNote(*input), false);
    m_rowInputs[row] = input;
  }

  if (complete) {
    AddGridSectionRow(grid, row, "Results");
    for (const NoSlopeCalc::NoSlopeResult* result : NoSlopeCalc::kNoSlopeInletResults) {
      AddGridResultRow(grid, row, KeywordCards::DialogRow(*result, m_calc, GridUnitsSI), "");
    }
  } else {
    // After the call, row is the row just written, so the span covers the refusal text and gives
    // it the full width.
    AddGridSectionRow(grid, row, m_calc.ResultsRefusal());
    grid.setSpan(row, 0, 1, kColumns);
  }
  grid.setColumnWidth(0, LabelColumnWidth(grid.fontMetrics()));
  for (int column = 1; column < kColumns; ++column) {
    grid.setColumnWidth(column, kColumnWidths[column]);
  }
  WidenColumnsToTexts(grid);
}

void CDlgNoSlopeInlet::OnEndEditGrid(int row, int column) {
  const auto* cell = dynamic_cast<const CGridCellFltCtrl*>(m_grid->GetCell(row, column));
  double value = 0.0;
  if (cell == nullptr || !cell->GetValue(value)) {
    return;
  }
  const auto input = m_rowInputs.find(row);
  if (input == m_rowInputs.end()) {
    return;
  }
  // A refused value leaves the stored one, which the refilled grid shows again.
  if (AcceptTypedValue(*input->second->range, value, this)) {
    input->second->Store(m_calc, ToStored(value, input->second->Unit()));
  }
  // Asked for after a refused value too, or the cell would keep the refused number. FillGrid
  // removes every row, the edited one included, so it is requested through m_refill and not called
  // directly from the cell's own signal.
  m_refill.Request(row);
}

// The calculator is looked up again by its index, not through a pointer kept since the start. If
// it is no longer found, nothing is written and the dialog still closes.
void CDlgNoSlopeInlet::accept() {
  // Incomplete input is stored as it stands; the dialog shows what is missing.
  if (NoSlopeCalc::ENoSlopeCalc* calc = NoSlopeCalcAt(m_index)) {
    *calc = m_calc;
  }
  CDialogTavik::accept();
}

}  // namespace NoSlopeDlg

bool EditNoSlopeCalc(const int& index, QWidget* parent) {
  const int resolved = NoSlopeDlg::ResolveNoSlopeIndex(index);
  // The message names the index as the caller gave it, because the resolved one is -1 for every
  // refusal.
  if (resolved < 0) {
    ZovCalcs::ShowMessageBox("There is no horizontal-grade inlet analysis at index " +
                             std::to_string(index) + " of the project.");
    return false;
  }
  NoSlopeDlg::CDlgNoSlopeInlet dialog(resolved, parent);
  return dialog.exec() == QDialog::Accepted;
}

bool EditCurrentNoSlopeCalc(QWidget* parent) {
  return EditNoSlopeCalc(-1, parent);
}
