/*
 * Runs the photo setup dialog on its own copy of the analysis and hands that copy back only when
 * the user accepts. Choosing a view in the list, or with Next and Previous, leads through
 * SelectView, which checks the scale line first, to ShowCurrentView. That either shows a finished
 * stage on the canvas or starts the worker, whose end brings the result back through
 * OnComputationFinished. m_view is the view asked for and m_shownView the one the canvas really
 * shows, so a stopped computation can go back. The parameter grid is rebuilt from the analysis
 * after each of these steps, and the scale line lives in the canvas until TakeScaleLine copies it.
 */
#include "calcs/gradation/ui/DlgDigitalGradation.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "calcs/gradation/GradationRanges.h"
#include "calcs/gradation/PhotoInputs.h"
#include "calcs/gradation/ui/DigitalGradationPlotCanvas.h"
#include "calcs/gradation/ui/NumberEntryDlg.h"
#include "calcs/gradation/ui/PhotoComputation.h"
#include "core/BusyCursor.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "core/ShownQuantity.h"
#include "core/TextHelpers.h"
#include "kit/DialogControls.h"
#include "kit/DisplayUnits.h"
#include "kit/GridRowHelpers.h"
#include "kit/PhotoFileDialog.h"
#include "kit/RangeRefusal.h"
#include "kit/SavedRecord.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/GridCell.h"
#include "tavikutil/SpreadSheetTavik.h"

using KorvaneProject::EKorvaneProject;

namespace DigitalGradationCalcs {
namespace {

constexpr int kColumns = 3;
constexpr int kValueColumnWidth = 70;
constexpr int kUnitColumnWidth = 40;
constexpr int kLeftPanelWidth = 330;
constexpr int kViewListHeight = 196;
// Used for the opening size only; the canvas stretches with the dialog and may shrink to the
// smallest size below.
constexpr int kCanvasWidth = 680;
constexpr int kCanvasHeight = 510;
// The smallest canvas keeps its divisions by the client size safe.
constexpr int kSmallestCanvasWidth = 340;
constexpr int kSmallestCanvasHeight = 255;

// The position in this list is the value of m_view and also the index into kViewStages, so both
// lists need the same order and length.
const char* const kViews[] = {"Set Scale",
                              "Set Cropping Extents",
                              "Cropped Image",
                              "8-Bit Image",
                              "Image After Median Filter",
                              "Image After Background Subtraction",
                              "Display Thresholded Regions",
                              "Threshold Regions After Watershedding",
                              "Polygons",
                              "Ellipses",
                              "Results"};
// The stage each view shows; the resized image has no view of its own.
constexpr int kViewStages[] = {PHOTO,          TILT_CORRECTED,        CROPPED,     GREY,
                               MEDIAN,         BACKGROUND_SUBTRACTED, THRESHOLDED, WATERSHED,
                               SHAPE_OUTLINES, SHAPE_ELLIPSES,        RESULTS};

// The check row labels are named here because LeftPanelWidth measures the same texts that
// FillParameterGrid shows.
const char kAutoResize[] = "Automate Resizing";
const char kAdvancedSettings[] = "Advanced Settings";
const char kAutoThreshold[] = "Automate Threshold Selection";

const char kMoveLineFirst[] =
    "Please move the line over an object of known length in the image.  Then enter the length "
    "of that object in the prompt for 'Scale Line Length'";

// Wide enough for the grid's longest label beside its value and unit columns, at the font
// the dialog has (a larger one than usual included).
int LeftPanelWidth(const QWidget& dialog) {
  const QFontMetrics metrics(dialog.font());
  int label = 0;
  for (const PhotoInput* input : kPhotoInputs) {
    label = std::max(label, metrics.horizontalAdvance(QString::fromUtf8(input->label)));
  }
  for (const char* check : {kAutoResize, kAdvancedSettings, kAutoThreshold}) {
    label = std::max(label, metrics.horizontalAdvance(QString::fromUtf8(check)));
  }
  // The grid's frame and the label cell's margins.
  constexpr int kAround = 16;
  // The columns and margins take 126 pixels, so labels up to 204 pixels keep the panel at 330; a
  // label of 250 pixels widens it to 376.
  return std::max(kLeftPanelWidth, label + kValueColumnWidth + kUnitColumnWidth + kAround);
}

// The number in a value cell; false for an empty cell.
bool CellValue(const CSpreadSheetTavik& grid, int row, int column, double& value) {
  const CGridCell* cell = grid.GetCell(row, column);
  // Whole number cells have a control type of their own and are tried first; their value is
  // widened to double so that callers handle one type.
  if (const auto* integer = dynamic_cast<const CGridCellIntCtrl*>(cell)) {
    int whole = 0;
    if (!integer->GetValue(whole)) {
      return false;
    }
    value = whole;
    return true;
  }
  const auto* real = dynamic_cast<const CGridCellFltCtrl*>(cell);
  // A missing cell, or one that is neither kind of number cell, fails the cast and also gives
  // false.
  return real != nullptr && real->GetValue(value);
}

}  // namespace

// Keeps at least one step between the ends: a range of 0 to 0 would turn a QProgressBar into a
// busy indicator, so it becomes 0 to 1.
void CDlgDigitalGradation::Progress::SetRange(int low, int high) {
  m_dialog.m_progress->setRange(low, std::max(high, low + 1));
}

void CDlgDigitalGradation::Progress::SetPosition(int position) {
  m_dialog.m_progress->setValue(position);
}

// QProgressBar ignores a value outside its range, so steps beyond the maximum leave the bar where
// it is.
void CDlgDigitalGradation::Progress::Step() {
  m_dialog.m_progress->setValue(m_dialog.m_progress->value() + 1);
}

void CDlgDigitalGradation::Progress::ShowStatus(const std::string& text) {
  m_dialog.m_status->setText(QString::fromUtf8(text.c_str()));
}

// The grid is made in the initializer list, ahead of the other controls, because m_refill takes it
// there. The analysis is copied, so edits stay in the dialog until EditDigitalGradationCalc reads
// them back.
CDlgDigitalGradation::CDlgDigitalGradation(const std::string& path,
                                           const EDigitalGradationCalc& calc, QWidget* parent)
    : CDialogTavik(kTemplateId, parent),
      m_path(path),
      m_calc(calc),
      m_progressSink(*this),
      m_grid(new CSpreadSheetTavik(this)),
      m_refill(m_grid, [this] { FillParameterGrid(); }) {
  // The scale line is part of the record but is kept by the canvas while the dialog is open, so it
  // is taken into the record being watched as accept would take it.
  WatchRecord([this] {
    return SavedRecord::AsTaken(m_calc,
                                [this](EDigitalGradationCalc& calc) { TakeScaleLine(calc); });
  });
  setWindowTitle(QStringLiteral("Digital Gradation Tool"));
  BuildControls();
}

// The worker reports to this dialog: the computation (declared last) ends it first.
CDlgDigitalGradation::~CDlgDigitalGradation() = default;

// Creates the controls first and connects them last, so that no handler can run while a control it
// uses is still missing. The view list stays empty here; SelectInList fills it on first use.
void CDlgDigitalGradation::BuildControls() {
  auto* layout = new QVBoxLayout(this);

  auto* fileRow = new QHBoxLayout;
  m_browse = MakeCommandButton("Browse...", this, kBrowseId);
  fileRow->addWidget(m_browse);
  fileRow->addWidget(new QLabel(QStringLiteral("Current File:"), this));
  m_currentFile = new QLineEdit(this);
  SetControlId(m_currentFile, kCurrentFileId);
  m_currentFile->setReadOnly(true);
  m_currentFile->setFrame(false);
  fileRow->addWidget(m_currentFile, 1);
  layout->addLayout(fileRow);

  auto* middle = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addWidget(new QLabel(QStringLiteral("Views:"), this));
  m_views = new QListWidget(this);
  SetControlId(m_views, kViewListId);
  m_views->setFixedHeight(kViewListHeight);
  left->addWidget(m_views);
  left->addWidget(MakeDialogLabel("User Defined Variables:", this, kVariablesLabelId));
  SetControlId(m_grid, kGridId);
  left->addWidget(m_grid, 1);
  auto* leftPanel = new QWidget(this);
  leftPanel->setLayout(left);
  left->setContentsMargins(0, 0, 0, 0);
  leftPanel->setFixedWidth(LeftPanelWidth(*this));
  middle->addWidget(leftPanel);
  // The canvas keeps the address of m_calc. Assigning a new result to m_calc therefore reaches the
  // canvas, whereas replacing the object by another would leave it with a stale pointer.
  m_canvas = new DigitalGradationPlotCanvas(&m_calc, this);
  SetControlId(m_canvas, kCanvasId);
  m_canvas->setMinimumSize(kSmallestCanvasWidth, kSmallestCanvasHeight);
  m_canvas->SetStatusHandler([this](const std::string& text) { m_progressSink.ShowStatus(text); });
  middle->addWidget(m_canvas, 1);
  layout->addLayout(middle, 1);
  m_doubtfulResult = new QLabel(this);
  SetControlId(m_doubtfulResult, kDoubtfulResultId);
  m_doubtfulResult->setWordWrap(true);
  m_doubtfulResult->setStyleSheet(QStringLiteral("color: #b00000"));
  m_doubtfulResult->hide();
  layout->addWidget(m_doubtfulResult);

  auto* bottom = new QHBoxLayout;
  auto* progressColumn = new QVBoxLayout;
  m_status = new QLineEdit(this);
  SetControlId(m_status, kStatusId);
  m_status->setReadOnly(true);
  progressColumn->addWidget(m_status);
  auto* progressRow = new QHBoxLayout;
  m_progress = new QProgressBar(this);
  SetControlId(m_progress, kProgressId);
  m_progress->setTextVisible(false);
  m_progress->setRange(0, 1);
  m_progress->setValue(0);
  progressRow->addWidget(m_progress, 1);
  m_stop = MakeCommandButton("Stop", this, kStopId);
  m_stop->setEnabled(false);
  progressRow->addWidget(m_stop);
  progressColumn->addLayout(progressRow);
  bottom->addLayout(progressColumn, 1);
  m_previous = MakeCommandButton("< Previous", this, kPreviousId);
  m_next = MakeCommandButton("Next >", this, kNextId);
  bottom->addWidget(m_previous, 0, Qt::AlignBottom);
  bottom->addWidget(m_next, 0, Qt::AlignBottom);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  m_ok = buttons->button(QDialogButtonBox::Ok);
  m_cancel = buttons->button(QDialogButtonBox::Cancel);
  SetControlId(m_ok, kOkId);
  SetControlId(m_cancel, kCancelId);
  m_ok->setDefault(true);
  bottom->addWidget(buttons, 0, Qt::AlignBottom);
  layout->addLayout(bottom);
  setSizeGripEnabled(true);
  // With the panel at its usual 330 pixels the dialog opens at 1050 by 640.
  resize(leftPanel->width() + kCanvasWidth + 40, kCanvasHeight + 130);

  m_computation = std::make_unique<PhotoComputation>(&m_progressSink);
  connect(m_computation.get(), &PhotoComputation::Finished, this,
          &CDlgDigitalGradation::OnComputationFinished);
  connect(buttons, &QDialogButtonBox::accepted, this, &CDlgDigitalGradation::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &CDlgDigitalGradation::reject);
  connect(m_browse, &QPushButton::clicked, this, [this] { OnBrowse(); });
  connect(m_next, &QPushButton::clicked, this, [this] { OnNext(); });
  connect(m_previous, &QPushButton::clicked, this, [this] { OnPrevious(); });
  connect(m_stop, &QPushButton::clicked, this, [this] { OnStop(); });
  // The row in the signal is not passed on; SelectView reads it from the list, and may put the
  // list back to another row.
  connect(m_views, &QListWidget::currentRowChanged, this, [this] { SelectView(false); });
  connect(m_grid, &CSpreadSheetTavik::cellButtonPressed, this, &CDlgDigitalGradation::OnGridClick);
  connect(m_grid, &CSpreadSheetTavik::endLabelEdit, this, &CDlgDigitalGradation::OnEndEditGrid);
}

// Loads the photograph, gives the canvas the stored scale line, and only then selects and shows
// the view, since SelectView asks the canvas whether the line was moved.
void CDlgDigitalGradation::OnInitDialog() {
  CDialogTavik::OnInitDialog();
  // Copied before SetPhoto runs, because the stored box could not be read back afterwards. Without
  // a path no photograph is loaded and the same box is simply set again.
  const CropRect kept = m_calc.m_cropRect;
  if (!m_path.empty()) {
    const BusyCursor::ScopedBusyCursor busy;
    m_calc.SetPhoto(m_path, true);
  }
  // The stored crop box stays; SetPhoto made it the whole photograph.
  m_calc.SetCropRect(kept);
  m_calc.SetProgressWindows(&m_progressSink);
  m_canvas->SetLineMoved(m_calc.m_lineMoved);
  m_canvas->SetScalePoints(m_calc.m_firstPoint, m_calc.m_secondPoint);
  m_currentFile->setText(QString::fromUtf8(m_calc.m_photoPath.c_str()));
  // Keeping the index only checks the view and marks it in the list, so showing it takes the
  // separate call that follows.
  SelectView(true);
  ShowCurrentView();
  FillParameterGrid();
}

bool CDlgDigitalGradation::IsComputing() const {
  return m_computation->IsRunning();
}

// Rebuilds the whole grid, because the check boxes decide which rows exist. The row count set at
// the start must match the rows added below, and m_rows records which row holds which input or
// setting for the edit and click handlers.
void CDlgDigitalGradation::FillParameterGrid() {
  CSpreadSheetTavik& grid = *m_grid;
  const bool advanced = m_calc.m_advancedControls;
  int rows = 2;
  if (advanced) {
    // The six are the heading, the scale length, two check rows, the median radius and the ball
    // radius. Manual resizing adds the resolution row and the advanced settings add four more, so
    // with both the grid has 11 rows.
    rows = 6 + (m_calc.m_autoResize ? 0 : 1) + (m_advancedSettings ? 4 : 0);
  }
  grid.SetRowCount(0);
  grid.EnableCustomTabs(true);
  grid.SetColumnCount(kColumns);
  grid.SetRowCount(rows);
  grid.SetFixedRowCount(1);
  GridColumnCount = kColumns;
  GridUnitsSI = EKorvaneProject::GetUnits();
  SetGridRowTexts(grid, 0, {"Parameter", "Value", "Unit"}, GridTextColor, true, false);

  // Row numbers shift when a check box shows or hides rows, so the old assignments must go before
  // new ones are made.
  m_rows.Clear();
  using In = PhotoInputs;
  // Starts at the heading row; each added row moves it on, and afterwards it names the row just
  // added, which Mark and SetGridCellReadOnly rely on.
  int row = 0;
  m_rows.Add(grid, row, In::kScaleLength, m_calc, "");
  if (advanced) {
    AddGridCheckRow(grid, row, kAutoResize, m_calc.m_autoResize, "");
    m_rows.Mark(row, m_calc.m_autoResize);
    if (!m_calc.m_autoResize) {
      m_rows.Add(grid, row, In::kResolution, m_calc, "");
    }
    m_rows.Add(grid, row, In::kMedianRadius, m_calc, "");
    m_rows.Add(grid, row, In::kBallRadius, m_calc, "");
    AddGridCheckRow(grid, row, kAdvancedSettings, m_advancedSettings, "");
    m_rows.Mark(row, m_advancedSettings);
    if (m_advancedSettings) {
      AddGridCheckRow(grid, row, kAutoThreshold, m_calc.m_automatedThreshold, "");
      m_rows.Mark(row, m_calc.m_automatedThreshold);
      m_rows.Add(grid, row, In::kThreshold, m_calc, "");
      // An automatically chosen threshold is still shown, but cannot be typed over.
      if (m_calc.m_automatedThreshold) {
        SetGridCellReadOnly(grid, row, 1, GridReadOnlyColor);
      }
      m_rows.Add(grid, row, In::kIterations, m_calc, "");
      m_rows.Add(grid, row, In::kFloodDepth, m_calc, "");
    }
  }
  grid.setColumnWidth(1, kValueColumnWidth);
  grid.setColumnWidth(2, kUnitColumnWidth);
  // The labels take the rest of the width.
  grid.horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  // The grid may have shrunk since the row was focused: row 10 exists with all settings open but
  // not after the advanced ones are closed.
  if (m_focusRow < rows) {
    grid.SetFocusCell(m_focusRow, 1);
  }
}

// Marks a view without acting on it. The blocked signals keep setCurrentRow, and the filling of
// the list on the first call, from calling SelectView again.
void CDlgDigitalGradation::SelectInList(int view) {
  const QSignalBlocker quiet(m_views);
  if (m_views->count() == 0) {
    for (const char* text : kViews) {
      m_views->addItem(QString::fromUtf8(text));
    }
  }
  m_views->setCurrentRow(view);
}

// Row 1 is the scale length in both grid layouts. Storing it in m_focusRow as well lets the focus
// survive the next refill.
void CDlgDigitalGradation::FocusScaleLength() {
  m_focusRow = 1;
  m_grid->SetFocusCell(1, 1);
  m_grid->setFocus();
}

// Decides which view may be shown. View 0 is open at any time; later ones need a scale line that
// was moved, or the choice falls back to view 0. With keepIndex the list's row is not read and
// nothing is shown.
void CDlgDigitalGradation::SelectView(bool keepIndex) {
  if (!keepIndex && m_views->currentRow() >= 0) {
    m_view = m_views->currentRow();
  }
  if (m_view > 0) {
    if (!m_canvas->LineMoved()) {
      ZovCalcs::ShowMessageBox(kMoveLineFirst);
      m_view = 0;
      FocusScaleLength();
    } else if (!ValueRanges::InRange(GradationRanges::kScaleLength, m_calc.m_scaleWorldDistance)) {
      PromptScaleLength();
    }
  }
  // Puts the list on the view finally decided, which differs from the clicked row after a fallback
  // to view 0.
  SelectInList(m_view);
  if (!keepIndex) {
    ShowViewAndRefill();
  }
}

void CDlgDigitalGradation::PromptScaleLength() {
  const PhotoInput& input = PhotoInputs::kScaleLength;
  std::string text;
  double typed = 0.0;
  const bool entered = PromptNumberEntry("Input Scale Line Length", input, text, this);
  const TextHelpers::TypedNumber reading = TextHelpers::ReadTypedNumber(text, typed);
  // Cancelling counts like an empty entry: both store a length of 0.
  if (!entered || reading == TextHelpers::TypedNumber::kEmpty) {
    input.Store(m_calc, 0.0);
  } else if (reading != TextHelpers::TypedNumber::kRead) {
    // Nothing of it is read: the scale keeps its length.
    ZovCalcs::ShowMessageBox(TextHelpers::TypedNumberMessage(input.range->field, text, reading),
                             ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
  } else if (AcceptTypedValue(*input.range, typed)) {
    // The number was typed in the units on display and is converted to the stored ones first.
    input.Store(m_calc, KeywordCards::StoredOf(input, typed, ShowsSI()));
  }
  FocusScaleLength();
}

// Shows the view at once if its stage is computed, otherwise starts the worker and returns.
// m_shownView changes only when the canvas does, so it still names the old view while the worker
// runs.
void CDlgDigitalGradation::ShowCurrentView() {
  if (m_view < 0 || m_view > kLastView || IsComputing()) {
    return;
  }
  const int stage = kViewStages[m_view];
  if (m_view == kLastView) {
    // The results need the line's present length in pixels, which only the canvas knows; it must
    // be in the analysis before the worker is started with it.
    m_calc.m_scalePixelDistance = m_canvas->ScaleLinePixelLength();
  }
  // With a stage count of 3, stage 5 goes to the worker while stage 3 is shown directly. A
  // negative count starts no computation.
  if (m_calc.GetStageCount() >= 0 && stage > m_calc.GetStageCount()) {
    // The canvas keeps the stage it shows until the worker has the new one.
    SetComputing(true);
    m_computation->Start(m_calc, stage);
  } else {
    m_canvas->ShowStep(stage);
    m_shownView = m_view;
  }
}

void CDlgDigitalGradation::ShowViewAndRefill() {
  ShowCurrentView();
  m_refill.Request(m_focusRow);
}

// Takes over the result whether or not the step succeeded. m_view is still the view that was asked
// for, since the list and the buttons were disabled meanwhile.
void CDlgDigitalGradation::OnComputationFinished(bool /*success*/) {
  SetComputing(false);
  // The analysis keeps its own progress sink through the assignment.
  m_calc = m_computation->Result();
  const std::string doubt = m_calc.DoubtfulResultWarning();
  m_doubtfulResult->setText(QString::fromUtf8(doubt.c_str()));
  m_doubtfulResult->setVisible(!doubt.empty());
  // A failed step leaves its stage uncomputed: the canvas then shows the photograph.
  m_canvas->ShowStep(kViewStages[m_view]);
  m_shownView = m_view;
  // Refilled a second time, so that the grid shows the values of the result and not those from
  // before the computation.
  m_refill.Request(m_focusRow);
}

void CDlgDigitalGradation::OnStop() {
  if (!IsComputing()) {
    return;
  }
  m_computation->Stop();
  SetComputing(false);
  // The canvas never left the earlier stage, so only the selection is put back: stopping a move
  // from view 3 to view 7 selects 3 again.
  m_view = m_shownView;
  SelectInList(m_view);
  m_progress->setValue(m_progress->minimum());
  m_progressSink.ShowStatus("Calculation Cancelled");
}

// Locks everything that could change the analysis or the view during a computation. Cancel is not
// among them and stays usable, and Stop is enabled just for that time.
void CDlgDigitalGradation::SetComputing(bool computing) {
  SetEnabled({m_grid, m_views, m_next, m_previous, m_browse, m_ok, m_canvas}, !computing);
  m_stop->setEnabled(computing);
}

// Unlike SelectInList this lets the list's signal through, so Next and Previous pass the same
// checks as a click on the list.
void CDlgDigitalGradation::ChooseView(int view) {
  m_views->setCurrentRow(view);
}

void CDlgDigitalGradation::OnNext() {
  if (m_view < kLastView) {
    ChooseView(m_view + 1);
  }
}

void CDlgDigitalGradation::OnPrevious() {
  if (m_view > 0) {
    ChooseView(m_view - 1);
  }
}

// An empty path means that no file was chosen and changes nothing. Unlike at the start, no stored
// crop box is put back after the new photograph is set.
void CDlgDigitalGradation::OnBrowse() {
  const std::string path = ChoosePhotoFile(this);
  if (path.empty()) {
    return;
  }
  {
    const BusyCursor::ScopedBusyCursor busy;
    m_calc.SetPhoto(path, false);
  }
  m_currentFile->setText(QString::fromUtf8(path.c_str()));
  ShowViewAndRefill();
}

// Handles the check rows. The advanced settings flag belongs to the dialog and only shows or hides
// rows, while the other two are changed through the analysis. A click on another row just moves
// the remembered focus.
void CDlgDigitalGradation::OnGridClick(int row, int /*column*/) {
  m_focusRow = row;
  if (m_rows.Marks(row, m_advancedSettings)) {
    m_advancedSettings = !m_advancedSettings;
  } else if (m_rows.Marks(row, m_calc.m_automatedThreshold)) {
    m_calc.SetAutomatedThreshold(!m_calc.m_automatedThreshold);
  } else if (m_rows.Marks(row, m_calc.m_autoResize)) {
    m_calc.SetAutoResize(!m_calc.m_autoResize);
  } else {
    return;
  }
  ShowViewAndRefill();
}

// Stores an edited value through the row's input. Edits outside the value column and cells without
// a number are ignored.
void CDlgDigitalGradation::OnEndEditGrid(int row, int column) {
  double value = 0.0;
  if (column != 1 || !CellValue(*m_grid, row, column, value)) {
    return;
  }
  // The message of a refused value waits for the cell's editor to close.
  bool stored = false;
  if (!m_rows.Take(row, value, this, &stored)) {
    return;
  }
  // A stored value shows the view again, which computes its stage if the analysis no longer has
  // it. Otherwise only the grid is refilled, which brings back the value in force.
  if (stored) {
    m_focusRow = row;
    ShowViewAndRefill();
  } else {
    m_refill.Request(m_focusRow);
  }
}

// Completes the record before closing: the scale line is copied from the canvas, and the progress
// sink is detached because it is a member of this dialog and must not be used once the dialog is
// gone.
void CDlgDigitalGradation::accept() {
  if (IsComputing()) {
    return;
  }
  TakeScaleLine(m_calc);
  m_calc.DetachProgress();
  m_path = m_calc.m_photoPath;
  CDialogTavik::accept();
}

// Writes to the record it is given, not to m_calc, so that it serves both the watched record and
// accept. Before the canvas exists the record is left as it is.
void CDlgDigitalGradation::TakeScaleLine(EDigitalGradationCalc& calc) const {
  if (m_canvas == nullptr) {
    return;
  }
  calc.SetScalePoints(m_canvas->FirstPoint(), m_canvas->SecondPoint());
  calc.m_lineMoved = m_canvas->LineMoved();
  calc.m_scalePixelDistance = m_canvas->ScaleLinePixelLength();
}

void CDlgDigitalGradation::OnCancel() {
  // Nothing of a running computation is kept.
  m_computation->Stop();
}

// Escape during a computation stops just that and keeps the dialog open; at other times it goes to
// the base class.
void CDlgDigitalGradation::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && IsComputing()) {
    OnStop();
    return;
  }
  CDialogTavik::keyPressEvent(event);
}

}  // namespace DigitalGradationCalcs

// Runs the dialog modally. Both arguments are overwritten only after acceptance, so a cancelled
// dialog leaves the caller's path and analysis unchanged, and the return value tells which
// happened.
bool EditDigitalGradationCalc(std::string& path, DigitalGradationCalcs::EDigitalGradationCalc& calc,
                              QWidget* parent) {
  DigitalGradationCalcs::CDlgDigitalGradation dialog(path, calc, parent);
  if (dialog.exec() != QDialog::Accepted) {
    return false;
  }
  calc = dialog.GetCalc();
  path = dialog.GetFileName();
  return true;
}
