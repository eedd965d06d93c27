/*
 * Runs the design wave dialog on a private copy of the wave. Each accepted edit changes that copy
 * and requests a refill, and FillGrid then computes the wave and writes the page again, so inputs
 * and results stay in step. The mode, calculated or entered, decides which rows exist and which
 * can be edited. EditWave opens the dialog and copies the result back on OK.
 */
#include "calcs/protection/ui/DlgWave.h"

#include <QHeaderView>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "calcs/protection/RiprapStructureResults.h"
#include "calcs/protection/ui/ParameterGridPage.h"
#include "core/KorvaneProject.h"
#include "kit/DialogButtons.h"
#include "kit/GridRowHelpers.h"
#include "kit/RangeRefusal.h"
#include "kit/SavedRecord.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/GridCell.h"

using WaveCalcs::EWave;

namespace WaveDlg {

namespace {

constexpr const char* kManualNote = "See USACE Coastal Engineering Manual";
constexpr int kUnitsWidth = 50;

// The order matters: FillGrid selects entry 0 for a calculated wave and 1 for an entered one, and
// OnChoiceEdited reads the index back the same way.
const std::vector<std::string> kModes = {"Calculate Wave Parameters", "Edit Wave Parameters"};

}  // namespace

// Members are initialised in the order the class declares them, so m_grid must stay declared
// before m_refill and m_edits, which take its pointer.
CDlgWave::CDlgWave(const EWave& wave, QWidget* parent)
    : CDialogTavik(4572, parent),
      m_wave(wave),
      m_grid(new CSpreadSheetTavik(this)),
      m_refill(m_grid, [this] { FillGrid(); }),
      m_edits(m_grid,
              [this](int row, CSpreadSheetTavik::EditEnd how) { OnEditWritten(row, how); }) {
  // The callback reads m_wave when it is called, so it gives the copy as edited by then and not as
  // it was at construction.
  WatchRecord([this] { return SavedRecord::WithProject(m_wave); });
  setWindowTitle(QStringLiteral("Design Wave Analysis"));
  SetControlId(m_grid, kGridId);
  auto* content = new QWidget(this);
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(m_grid, 1);
  LayOutWithOkCancel(this, content);
  setSizeGripEnabled(true);
  resize(900, 520);
}

void CDlgWave::OnInitDialog() {
  CDialogTavik::OnInitDialog();
  SetMinTrackSize(100, 100);
  FillGrid();
}

void CDlgWave::FillGrid() {
  // Computing comes first, so that the rows below are written from the current inputs.
  m_wave.Compute();
  CSpreadSheetTavik& grid = *m_grid;
  // The page is given m_inputRows so that its input rows can be found again by number when
  // OnValueEdited calls Take.
  ParameterGridPage page(grid, &m_inputRows);
  const bool calculated = m_wave.IsCalculated();
  using Results = RiprapCalcs::DesignWaveResults;
  page.Section("Input Parameters");
  // This choice has to land on kModeRow, which is fixed at 2. A row added above it would make
  // OnChoiceEdited watch the wrong row.
  page.Choice(std::string(), kModes, calculated ? 0 : 1);
  if (calculated) {
    for (const KeywordCards::InputField<EWave>* input : WaveCalcs::kWindInputs) {
      page.Input(*input, m_wave, kManualNote);
    }
  }
  // The still water depth is an input in both modes, while the wind inputs above belong to the
  // calculated one.
  page.Input(WaveCalcs::kStillWaterDepthInput, m_wave, kManualNote);
  if (calculated) {
    page.ResultRow(Results::kWindVelocityCoeff, m_wave);
  }
  if (!m_wave.CheckInput()) {
    page.SubSection("Results will be shown when all the input is entered");
  } else {
    const std::string heightNote =
        "This is the lesser of the calculated value or 0.8 * still water depth";
    if (calculated) {
      for (const auto* result : {&Results::kDragCoeff, &Results::kFrictionVelocity,
                                 &Results::kDimensionlessFetch, &Results::kDimensionlessHeight}) {
        page.ResultRow(*result, m_wave);
      }
      page.ResultRow(Results::kHeight10, m_wave, "1.27 * Significant Wave Height");
      page.ResultRow(Results::kHeight5, m_wave, "1.38 * Significant Wave Height");
      page.ResultRow(Results::kHeight1, m_wave, "1.67 * Significant Wave Height");
      page.ResultRow(Results::kDimensionlessPeriod, m_wave);
      page.ResultRow(Results::kSignificantHeight, m_wave, heightNote);
      page.ResultRow(Results::kPeriod, m_wave);
    } else {
      page.SubSection("Results");
      // In the entered mode height and period are editable inputs, yet they sit behind CheckInput
      // like the results of the other mode.
      page.Input(WaveCalcs::kSignificantHeightInput, m_wave, heightNote);
      page.Input(WaveCalcs::kPeriodInput, m_wave);
    }
  }
  // A fill can be shorter than the one before, for example after leaving the calculated mode, so
  // the row count is set from where this page ended.
  grid.SetRowCount(page.Row() + 1);
  SetColumnWidths();
}

// The units column is narrow; what it gives up goes to the parameter and value columns.
// The value column keeps room for the mode list's arrow.
void CDlgWave::SetColumnWidths() {
  constexpr int kArrowWidth = 24;
  // Stretching is off while the columns are measured and set, and goes back on at the end so that
  // the last column fills what is left.
  m_grid->horizontalHeader()->setStretchLastSection(false);
  m_grid->resizeColumnsToContents();
  m_grid->setColumnWidth(1, m_grid->columnWidth(1) + kArrowWidth);
  // If the units column measures 130, it is cut to 50 and the spare 80 gives 40 to each of the
  // first two columns. If it measures less than 50, it is widened and the others keep their width.
  const int spare = m_grid->columnWidth(2) - kUnitsWidth;
  m_grid->setColumnWidth(2, kUnitsWidth);
  if (spare > 0) {
    m_grid->setColumnWidth(0, m_grid->columnWidth(0) + spare / 2);
    m_grid->setColumnWidth(1, m_grid->columnWidth(1) + spare / 2);
  }
  m_grid->horizontalHeader()->setStretchLastSection(true);
}

void CDlgWave::OnEditWritten(int row, CSpreadSheetTavik::EditEnd how) {
  // The choice is tried first; it returns false for rows other than kModeRow, which then go on to
  // the number edit. If both return false, no refill is requested.
  if (OnChoiceEdited(row)) {
    m_refill.Request(row + 1);
  } else if (OnValueEdited(row)) {
    // Enter moves on to the next row and other endings stay: in row 5, Enter passes 6 and leaving
    // the cell another way passes 5.
    m_refill.Request(how == CSpreadSheetTavik::EditEnd::Enter ? row + 1 : row);
  }
}

bool CDlgWave::OnChoiceEdited(int row) {
  if (row != kModeRow) {
    return false;
  }
  const long entry = m_grid->GetItemData(row, 1);
  // A negative entry is taken as no choice made, and the mode stays as it was.
  if (entry < 0) {
    return false;
  }
  m_wave.SetCalculated(entry == 0);
  return true;
}

bool CDlgWave::OnValueEdited(int row) {
  const auto* cell = dynamic_cast<const CGridCellFltCtrl*>(m_grid->GetCell(row, 1));
  if (cell == nullptr) {
    return false;
  }
  // A refused value, or an emptied cell, leaves the stored one, which the refilled grid
  // shows again beside its results.
  double value = 0.0;
  // True means the grid must be refilled, not that a value was stored. When the cell yields no
  // number, Take is not called and the result is still true.
  return !cell->GetValue(value) || m_inputRows.Take(row, value, this);
}

}  // namespace WaveDlg

bool EditWave(EWave& wave, QWidget* parent) {
  WaveDlg::CDlgWave dialog(wave, parent);
  if (dialog.exec() != QDialog::Accepted) {
    return false;
  }
  // WorkingCopy returns a reference into the dialog, so the wave is assigned here while the dialog
  // still exists. Until this line the caller's wave is untouched.
  wave = dialog.WorkingCopy();
  return true;
}
