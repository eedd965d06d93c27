#include "calcs/channel/ui/DlgNoSlopeInlet.h"

#include <QFontMetrics>
#include <algorithm>
#include <string>

#include "calcs/channel/ChannelRanges.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "core/TextHelpers.h"
#include "kit/DialogButtons.h"
#include "kit/DisplayUnits.h"
#include "kit/GridRowHelpers.h"
#include "kit/RangeRefusal.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/GridCell.h"
#include "tavikutil/SpreadSheetTavik.h"

using KorvaneProject::EKorvaneProject;

namespace NoSlopeDlg {
namespace {

constexpr int kColumns = 4;
constexpr int kRowsWithResults = 13;
constexpr int kRowsWithoutResults = 9;
constexpr int kColumnWidths[kColumns] = {280, 110, 50, 130};

// One input row: its label, the field it edits, and its range (whose unit converts a value
// typed in SI).
struct InputRow {
  const char* label;
  double NoSlopeCalc::ENoSlopeCalc::*field;
  const ValueRanges::ValueRange& range;
};

const InputRow kInputRows[] = {
    {"Rational Runoff Coefficient, C", &NoSlopeCalc::ENoSlopeCalc::m_runoffC,
     ChannelRanges::kNoSlopeRunoffC},
    {"5-minute Rainfall Intensity", &NoSlopeCalc::ENoSlopeCalc::m_rainfallIntensity,
     ChannelRanges::kNoSlopeIntensity},
    {"Width of Roadway Draining to Curb", &NoSlopeCalc::ENoSlopeCalc::m_deckWidth,
     ChannelRanges::kNoSlopeRoadwayWidth},
    {"Cross Slope of Roadway Draining to Curb", &NoSlopeCalc::ENoSlopeCalc::m_crossSlope,
     ChannelRanges::kNoSlopeCrossSlope},
    {"Manning's Roughness Value for Roadway", &NoSlopeCalc::ENoSlopeCalc::m_manningsN,
     ChannelRanges::kNoSlopeManningsN},
    {"Allowable Top Width of Drainage Against Curb", &NoSlopeCalc::ENoSlopeCalc::m_topWidth,
     ChannelRanges::kNoSlopeTopWidth},
};

// The label column is at least wide enough for the longest label in the dialog's font.
int LabelColumnWidth(const QFontMetrics& metrics) {
  constexpr int kCellMargins = 12;
  int width = kColumnWidths[0];
  for (const InputRow& input : kInputRows) {
    width =
        std::max(width, metrics.horizontalAdvance(QString::fromUtf8(input.label)) + kCellMargins);
  }
  return width;
}

NoSlopeCalc::ENoSlopeCalc* NoSlopeCalcAt(int index) {
  return dynamic_cast<NoSlopeCalc::ENoSlopeCalc*>(EKorvaneProject::GetCalcAt(index));
}

}  // namespace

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
  if (NoSlopeCalcAt(m_index) == nullptr) {
    return;
  }
  setWindowTitle(QString::fromUtf8(m_calc.GetName().c_str()));
  FillGrid();
}

void CDlgNoSlopeInlet::FillGrid() {
  m_calc.Compute();
  const bool complete = m_calc.CheckInput();
  CSpreadSheetTavik& grid = *m_grid;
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
  double value = m_calc.m_runoffC;
  AddGridValueRow(grid, row, kInputRows[0].label, value, "", "", "0 < C <= 1.0", false, 2);
  value = m_calc.m_rainfallIntensity;
  AddGridValueRow(grid, row, kInputRows[1].label, value, "in/hr", "mm/hr", "Typically 10-year",
                  false, 2);
  value = m_calc.m_deckWidth;
  AddGridValueRow(grid, row, kInputRows[2].label, value, "ft", "m", "", false, 2);
  value = m_calc.m_crossSlope;
  AddGridValueRow(grid, row, kInputRows[3].label, value, "ft/ft", "m/m", "", false, 4);
  value = m_calc.m_manningsN;
  AddGridValueRow(grid, row, kInputRows[4].label, value, "", "", "", false, 4);
  value = m_calc.m_topWidth;
  AddGridValueRow(grid, row, kInputRows[5].label, value, "ft", "m", "", false, 2);

  if (complete) {
    AddGridSectionRow(grid, row, "Results");
    value = m_calc.GetMinInletPerimeter();
    AddGridValueRow(grid, row, "Minimum Inlet Perimeter, P", value, "ft", "m", "", true, 2);
    value = m_calc.GetMaxInletSpacing();
    AddGridValueRow(grid, row, "Maximum Inlet Spacing, Lc", value, "ft", "m", "", true, 2);
    value = m_calc.GetDischarge();
    AddGridValueRow(grid, row, "Discharge", value, "cfs", "cms", "", true, 2);
    value = m_calc.GetApproxTravelTime();
    AddGridValueRow(grid, row, "Approx. Travel Time", value, "min", "min", "", true, 2);
  } else {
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
  const std::string label = m_grid->GetItemText(row, 0);
  for (const InputRow& input : kInputRows) {
    if (TextHelpers::EqualsNoCase(label, input.label)) {
      // A refused value leaves the stored one, which the refilled grid shows again.
      if (AcceptTypedValue(input.range, value, this)) {
        m_calc.*input.field = ToStored(value, input.range.unit);
      }
      m_refill.Request(row);
      return;
    }
  }
}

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
