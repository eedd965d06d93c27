#include "calcs/hydrology/ui/DlgRationalCalculations.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>

#include "calcs/hydrology/RationalInputs.h"
#include "calcs/hydrology/RationalResults.h"
#include "calcs/hydrology/ui/DlgRunCompHydrographs.h"
#include "calcs/hydrology/ui/RunRationalIDFDialog.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "core/ShownQuantity.h"
#include "kit/DialogButtons.h"
#include "kit/DialogControls.h"
#include "kit/GridRowHelpers.h"
#include "kit/RangeRefusal.h"
#include "kit/SavedRecord.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/GridCell.h"

using KorvaneProject::EKorvaneProject;
using RationalCalcs::ERationalCalcs;

namespace RationalDlg {

namespace {

using RationalCalcs::RationalInput;
using RationalCalcs::RationalInputs;

constexpr int kColumns = 3;
constexpr int kValueColumn = 1;
constexpr int kCellMargins = 14;
// Pixels: the value column at least, and the room the frame and scroll bar take.
constexpr int kValueWidth = 150;
constexpr int kFrameWidth = 60;
constexpr int kDialogHeight = 380;
constexpr int kMinimumSize = 150;

// The largest area for which the rational method is used.
constexpr double kAreaLimit = 200.0;  // acres

const char* const kNameLabel = "Name";
const char* const kGlobalIDFLabel = "Using Global IDF";
const char* const kIDFLabel = "Compute I - IDF Curves";
const char* const kRecurrenceLabel = "Recurrence Year";
const char* const kOptimizeLabel = "Optimize Flowrate (Q)";
const char* const kHydrographLabel = "Compute Hydrograph";

// The recurrence years of the IDF curve lines 2 to 7.
const char* const kRecurrenceYears[] = {"2 year",  "5 year",  "10 year",
                                        "25 year", "50 year", "100 year"};

int TextWidth(const QFontMetrics& metrics, const std::string& text) {
  return metrics.horizontalAdvance(QString::fromStdString(text)) + kCellMargins;
}

std::string Bracketed(const std::string& unit) {
  return '[' + unit + ']';
}

std::string RecurrenceYear(int curveIndex) {
  const int line = curveIndex - IDFCalcs::kFirstCurveLine;
  return line >= 0 && line <= IDFCalcs::kLastCurveLine - IDFCalcs::kFirstCurveLine
             ? kRecurrenceYears[line]
             : std::string();
}

// The time of concentration in use, in the analysis and its IDF record alike.
void SetTimeOfConcentration(ERationalCalcs& rational, double tc) {
  rational.m_timeOfConc = tc;
  rational.m_idfCalc.m_timeConc = tc;
}

}  // namespace

CDlgRationalCalculations::CDlgRationalCalculations(const ERationalCalcs& rational, QWidget* parent)
    : CDialogTavik(kTemplateId, parent),
      m_calc(rational),
      m_grid(new CSpreadSheetTavik(this)),
      m_refusal(MakeDialogLabel("", this, kRefusalId)),
      m_refill(m_grid, [this] { RebuildGrid(); }) {
  WatchRecord([this] { return SavedRecord::WithProject(m_calc); });
  setWindowTitle(QString::fromStdString(m_calc.GetName()));
  SetControlId(m_grid, kGridId);
  auto* content = new QWidget(this);
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(MakeDialogLabel("Parameters", content));
  column->addWidget(m_grid);
  m_refusal->setWordWrap(true);
  m_refusal->setStyleSheet(QStringLiteral("color: red;"));
  m_refusal->hide();
  column->addWidget(m_refusal);
  LayOutWithOkCancel(this, content);
  setSizeGripEnabled(true);
  m_grid->horizontalHeader()->setStretchLastSection(true);
  // Room for the longest labels and units without scrolling sideways.
  const QFontMetrics metrics(m_grid->font());
  int labelWidth = 0;
  for (const char* label : {RationalInputs::kRunoffCoefficient.label, kIDFLabel,
                            RationalInputs::kTimeOfConcentration.label, kOptimizeLabel}) {
    labelWidth = std::max(labelWidth, TextWidth(metrics, label));
  }
  resize(labelWidth + kValueWidth + TextWidth(metrics, "[Dimensionless]") + kFrameWidth,
         kDialogHeight);
  // Enter belongs to the grid, as its edits end with it: no button is the default.
  for (QPushButton* button : findChildren<QPushButton*>()) {
    button->setAutoDefault(false);
  }
  connect(m_grid, &CSpreadSheetTavik::beginLabelEdit, this,
          [this](int row, int column, bool*) { OnBeginLabelEdit(row, column); });
  connect(m_grid, &CSpreadSheetTavik::endLabelEdit, this,
          &CDlgRationalCalculations::OnEndLabelEdit);
  connect(m_grid, &CSpreadSheetTavik::editEnded, this, &CDlgRationalCalculations::OnEditEnded);
  // Deferred: the grid is rebuilt, and other dialogs may run, after the click is handled.
  connect(m_grid, &CSpreadSheetTavik::cellButtonPressed, this, [this](int row, int column) {
    QTimer::singleShot(0, this, [this, row, column] { OnGridButton(row, column); });
  });
}

void CDlgRationalCalculations::OnInitDialog() {
  CDialogTavik::OnInitDialog();
  SetMinTrackSize(kMinimumSize, kMinimumSize);
  Recompute();
  RebuildGrid();
  GrowWindowToShowGrid(*m_grid, true);
}

void CDlgRationalCalculations::accept() {
  // An analysis refused for a value kept as read keeps its hydrograph as read too.
  if (m_calc.RangeProblem().empty()) {
    m_calc.UpdateHydrograph();
  }
  CDialogTavik::accept();
}

void CDlgRationalCalculations::OnCancel() {
  m_projectGuard.Restore();
}

void CDlgRationalCalculations::Recompute() {
  // Computing would clear the flow that OK writes back: a value kept as read leaves the
  // analysis untouched until it is mended.
  const std::string refusal = m_calc.RangeProblem();
  m_computed = refusal.empty() && m_calc.ComputeFlow();
  // Beside the refusal: segments that no longer give the times held, and a channel
  // segment's velocity that its source no longer gives.
  std::string shown = refusal;
  if (refusal.empty()) {
    const std::string velocity = m_calc.TakenVelocityProblem();
    shown = m_calc.TimeMovedProblem();
    shown += (shown.empty() || velocity.empty() ? "" : " ") + velocity;
    // Why the IDF curves gave no intensity, and so no flow.
    const std::string intensity = m_computed ? std::string() : m_calc.IntensityProblem();
    shown += (shown.empty() || intensity.empty() ? "" : " ") + intensity;
    // Why a modified storm builds no hydrograph.
    const std::string shortStorm = m_calc.m_hydrograph.ShortStormProblem();
    shown += (shown.empty() || shortStorm.empty() ? "" : " ") + shortStorm;
  }
  m_refusal->setText(QString::fromStdString(shown));
  m_refusal->setVisible(!shown.empty());
}

// ---------------------------------------------------------------------------------------
// The grid

int CDlgRationalCalculations::CountRows() const {
  int rows = 9;  // the heading and the eight rows every analysis shows
  for (const bool shown :
       {m_calc.m_useGlobalIDFCalc, m_calc.m_idfCalc.m_timeSpecIDF, m_calc.CanOptimizeFlow()}) {
    rows += shown ? 1 : 0;
  }
  return rows;
}

void CDlgRationalCalculations::RebuildGrid() {
  CSpreadSheetTavik& grid = *m_grid;
  grid.SetRowCount(0);
  grid.EnableCustomTabs(true);
  grid.SetColumnCount(kColumns);
  grid.SetRowCount(CountRows());
  grid.SetFixedRowCount(1);
  grid.SetFixedColumnCount(0);
  FillGrid();
  FitColumns();
}

void CDlgRationalCalculations::AddLabelRow(int& row, const std::string& label,
                                           const std::string& units) {
  ++row;
  SetGridCellReadOnlyText(*m_grid, row, 0, label, GridLabelColor);
  SetGridCellReadOnlyText(*m_grid, row, 2, units, GridLabelColor);
}

void CDlgRationalCalculations::AddInputRow(int& row, const RationalInput& input) {
  // A value the IDF curves give shows as their result does; typing over it replaces it.
  if (const RationalCalcs::RationalResult* computed =
          RationalCalcs::ComputedInPlaceOf(m_calc, input)) {
    const KeywordCards::ShownQuantity shown = KeywordCards::DialogRow(*computed, m_calc, ShowsSI());
    AddLabelRow(row, shown.label, Bracketed(shown.unit));
    // A failed computation shows no intensity.
    if (computed == &RationalCalcs::RationalResults::kIntensity && !m_computed) {
      SetGridCellFloat(*m_grid, row, kValueColumn, nullptr, shown.decimals);
    } else {
      SetGridCellResultEntry(*m_grid, row, kValueColumn, shown);
    }
  } else {
    const KeywordCards::ShownQuantity shown = KeywordCards::DialogRow(input, m_calc, ShowsSI());
    AddLabelRow(row, shown.label, Bracketed(shown.unit));
    // The cell copies the value it is given.
    SetGridCellFloat(*m_grid, row, kValueColumn, &shown.value, shown.decimals);
  }
  m_inputRows.Mark(row, input, m_calc);
  MarkGridCellDeclared(*m_grid, row, kValueColumn, input.label);
}

void CDlgRationalCalculations::AddFlowRow(int& row) {
  const KeywordCards::ShownQuantity shown =
      KeywordCards::DialogRow(RationalCalcs::RationalResults::kFlow, m_calc, ShowsSI());
  AddLabelRow(row, shown.label, Bracketed(shown.unit));
  // A failed computation shows no flow.
  SetGridCellFloat(*m_grid, row, kValueColumn, m_computed ? &shown.value : nullptr, shown.decimals);
  SetGridCellReadOnly(*m_grid, row, kValueColumn, GridSectionColor);
}

void CDlgRationalCalculations::AddTextRow(int& row, const std::string& label,
                                          const std::string& text) {
  AddLabelRow(row, label, "");
  // Grey as every cell that takes no typing.
  SetGridCellReadOnlyText(*m_grid, row, kValueColumn, text, GridReadOnlyColor);
}

void CDlgRationalCalculations::AddButtonRow(int& row, const std::string& label,
                                            const std::string& caption, bool enabled) {
  AddLabelRow(row, label, "");
  SetGridCellButton(*m_grid, row, kValueColumn, caption);
  m_grid->EnableCell(row, kValueColumn, enabled);
}

void CDlgRationalCalculations::FillGrid() {
  const ERationalCalcs& r = m_calc;
  const bool hydrographInputs = m_computed && r.m_runoffCoef != 0.0 && r.m_intensity != 0.0 &&
                                r.m_area != 0.0 && r.m_timeOfConc != 0.0 && r.GetFlow() != 0.0;
  GridColumnCount = kColumns;
  GridUnitsSI = ShowsSI();
  SetGridRowTexts(*m_grid, 0, {"Parameter", "Basin", "Units"}, GridTextColor, true, false);
  m_inputRows.Clear();
  m_optimizeRow = 0;

  int row = 0;
  AddTextRow(row, kNameLabel, r.GetName());
  AddInputRow(row, RationalInputs::kRunoffCoefficient);
  AddInputRow(row, RationalInputs::kArea);
  if (r.m_useGlobalIDFCalc) {
    AddTextRow(row, kGlobalIDFLabel, "Cannot change the local IDF");
  }
  AddInputRow(row, RationalInputs::kIntensity);
  if (r.m_useGlobalIDFCalc) {
    SetGridCellReadOnly(*m_grid, row, kValueColumn, GridLabelColor);
  }
  AddButtonRow(row, kIDFLabel, "Compute...", !r.m_useGlobalIDFCalc);
  m_idfRow = row;
  AddInputRow(row, RationalInputs::kTimeOfConcentration);
  if (r.m_idfCalc.m_timeSpecIDF) {
    AddTextRow(row, kRecurrenceLabel, RecurrenceYear(r.m_idfCalc.m_curveIndex));
  }
  AddFlowRow(row);
  if (r.CanOptimizeFlow()) {
    AddButtonRow(row, kOptimizeLabel, "Optimize", r.GetFlow() > 0.0);
    m_optimizeRow = row;
  }
  AddButtonRow(row, kHydrographLabel, "Compute...", hydrographInputs);
  m_hydrographRow = row;
}

// The label column fits its texts; the value column keeps room for numbers.
void CDlgRationalCalculations::FitColumns() {
  const QFontMetrics metrics(m_grid->font());
  int widths[kColumns - 1] = {0, kValueWidth};
  for (int row = 0; row < m_grid->GetRowCount(); ++row) {
    for (int column = 0; column < kColumns - 1; ++column) {
      widths[column] =
          std::max(widths[column], TextWidth(metrics, m_grid->GetItemText(row, column)));
    }
  }
  m_grid->setColumnWidth(0, widths[0]);
  m_grid->setColumnWidth(1, widths[1]);
  WidenColumnsToTexts(*m_grid);
}

// ---------------------------------------------------------------------------------------
// Edits

void CDlgRationalCalculations::OnBeginLabelEdit(int row, int column) {
  m_textBeforeEdit = m_grid->GetItemText(row, column);
}

void CDlgRationalCalculations::OnEndLabelEdit(int row, int column) {
  const std::optional<std::string> before = m_textBeforeEdit;
  m_textBeforeEdit.reset();
  const auto* cell = dynamic_cast<const CGridCellFltCtrl*>(m_grid->GetCell(row, column));
  if (column != kValueColumn || cell == nullptr ||
      (before && *before == m_grid->GetItemText(row, column))) {
    return;
  }
  // The grid refuses an emptied cell: a cell holds a number or nothing changed.
  double shown = 0.0;
  if (!cell->GetValue(shown)) {
    return;
  }
  ApplyCellEdit(row, shown);
  Recompute();
  // The focus goes where the edit took it: a click or an arrow key has moved it already.
  m_refill.Request(m_grid->currentRow() > 0 ? m_grid->currentRow() : row);
}

void CDlgRationalCalculations::OnEditEnded(int row, int column, CSpreadSheetTavik::EditEnd how) {
  // Enter moves on to the row below.
  if (column == kValueColumn && how == CSpreadSheetTavik::EditEnd::Enter) {
    m_refill.Request(std::min(row + 1, m_grid->GetRowCount() - 1));
  }
}

void CDlgRationalCalculations::ApplyCellEdit(int row, double shown) {
  const RationalInput* input =
      m_inputRows.ValueAt<RationalInput>(row, RationalCalcs::kRationalInputs);
  if (input == nullptr || !AcceptTypedValue(*input->range, shown, this)) {
    return;
  }
  input->Store(m_calc, ToStored(shown, input->Unit()));
  if (input == &RationalInputs::kArea && m_calc.m_area > kAreaLimit) {
    const char* message = ShowsSI() ? "The area limitation of 80.9 hectares has been exceeded."
                                    : "The area limitation of 200 acres has been exceeded.";
    // Shown once the grid's editor has closed.
    QTimer::singleShot(0, this, [message] { ZovCalcs::ShowMessageBox(message); });
  }
}

// ---------------------------------------------------------------------------------------
// Buttons

void CDlgRationalCalculations::OnGridButton(int row, int column) {
  const CGridCell* cell = m_grid->GetCell(row, column);
  if (column != kValueColumn || cell == nullptr || cell->Kind() != kColTypeButton ||
      cell->IsDisabled()) {
    return;
  }
  if (row == m_idfRow) {
    RunIDFDialog();
  } else if (row == m_hydrographRow) {
    RunHydrographDialog();
  } else if (row == m_optimizeRow) {
    OptimizeFlow();
  }
  Recompute();
  RebuildGrid();
  GrowWindowToShowGrid(*m_grid, true);
}

void CDlgRationalCalculations::RunIDFDialog() {
  RunRationalIDFDialog(m_calc, this);
}

void CDlgRationalCalculations::RunHydrographDialog() {
  RationalHydrograph::ERationalHydrograph hydrograph = m_calc.m_hydrograph;
  hydrograph.m_timeOfConc = m_calc.m_timeOfConc;
  hydrograph.m_name = m_calc.GetName();
  hydrograph.m_peakFlow = m_calc.GetFlow();
  HydrographDlg::CDlgRunCompHydrographs dialog(this);
  dialog.SetRecord(hydrograph);
  if (dialog.exec() == QDialog::Accepted) {
    m_calc.m_hydrograph = dialog.Record();
  }
}

void CDlgRationalCalculations::OptimizeFlow() {
  // A source that cannot carry its own flow is refused first (checked afresh, on a copy);
  // the optimisation names one that cannot carry a trial flow.
  const TimeOfConcentration::ETimeOfConcentration& time = m_calc.m_idfCalc.m_timeOfConcentration;
  TimeOfConcentration::ETimeChannelFlow channel = time.m_channelFlow;
  if (time.m_enableChannelFlow && !channel.CheckSourceCapacity()) {
    ZovCalcs::ShowMessageBox(channel.CapacityMessage());
    return;
  }
  m_calc.OptimizeFlow();
}

}  // namespace RationalDlg

using RationalDlg::CDlgRationalCalculations;

bool EditRationalCalc(int index, QWidget* parent) {
  if (index == -1) {
    index = EKorvaneProject::GetCurrentCalcIndex();
  }
  auto* projectCalc = EKorvaneProject::GetCalc<ERationalCalcs>(index, ZovCalcs::RATIONAL);
  if (projectCalc == nullptr) {
    return false;
  }
  CDlgRationalCalculations dialog(*projectCalc, parent);
  if (dialog.exec() != QDialog::Accepted) {
    return false;
  }
  const ERationalCalcs& edited = dialog.Rational();
  projectCalc->m_hydrograph = edited.m_hydrograph;
  projectCalc->m_idfCalc = edited.m_idfCalc;
  projectCalc->SetName(edited.GetName());
  projectCalc->m_runoffCoef = edited.m_runoffCoef;
  projectCalc->SetIntensity(edited.m_intensity);
  projectCalc->SetFlow(edited.GetFlow());
  projectCalc->m_area = edited.m_area;
  RationalDlg::SetTimeOfConcentration(*projectCalc, edited.m_timeOfConc);
  projectCalc->m_useIDFCalc = edited.m_useIDFCalc;
  return true;
}

bool EditCurrentRationalCalc(QWidget* parent) {
  return EditRationalCalc(EKorvaneProject::GetCurrentCalcIndex(), parent);
}

bool EditEmbeddedRationalCalc(ERationalCalcs& rational, QWidget* parent) {
  CDlgRationalCalculations dialog(rational, parent);
  if (dialog.exec() != QDialog::Accepted) {
    return false;
  }
  rational = dialog.Rational();
  return true;
}
