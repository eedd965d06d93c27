/*
 * Builds, fills and runs the window that edits a set of photographs, with m_set as the one state
 * behind all its controls. Each edit goes into m_set first, and the display is then rebuilt from
 * it through a chain: FillPhotoGrid calls FillParticleTable, which pools the sizes and calls
 * FillResultsGrid, which calls DrawCombinedGradation. An edit can enter that chain at the photo
 * list or, for the correction factor and the advanced flag, at the pooling step. A recomputation
 * works on a separate copy in m_recomputed, which replaces m_set only when the worker finishes
 * without having been stopped. The plot object is created in OnInitDialog, so the chain must not
 * run before that.
 */
#include "calcs/gradation/ui/DlgDigitalGradationMain.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <iterator>
#include <utility>

#include "calcs/gradation/GradationPlotData.h"
#include "calcs/gradation/GradationRanges.h"
#include "calcs/gradation/GradationResults.h"
#include "calcs/gradation/PhotoInputs.h"
#include "calcs/gradation/ui/DlgDigitalGradation.h"
#include "calcs/gradation/ui/DlgRecomputeProgress.h"
#include "calcs/gradation/ui/GradationPlot.h"
#include "calcs/gradation/ui/ParticleClassTable.h"
#include "calcs/gradation/ui/PhotoComputation.h"
#include "calcs/gradation/ui/PhotoViewWindow.h"
#include "calcs/gradation/ui/PhotographStatusProgress.h"
#include "core/ImageFiles.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "core/ShownQuantity.h"
#include "kit/CalcEditorEntries.h"
#include "kit/CountField.h"
#include "kit/DeclaredFields.h"
#include "kit/DialogControls.h"
#include "kit/DisplayUnits.h"
#include "kit/GradationPlotWindow.h"
#include "kit/GridRowHelpers.h"
#include "kit/PhotoFileDialog.h"
#include "kit/RangeRefusal.h"
#include "kit/SavedRecord.h"
#include "kit/TableCountCheck.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/EditTavik.h"
#include "tavikutil/Plot.h"
#include "tavikutil/PlotData.h"
#include "tavikutil/PlotProperties.h"
#include "tavikutil/PlotWindow.h"
#include "tavikutil/RightMenu.h"
#include "tavikutil/SpreadSheetTavik.h"

using DigitalGradationCalcs::CDlgRecomputeProgress;
using DigitalGradationCalcs::EDigitalGradationCalc;
using DigitalGradationCalcs::EDigitalGradationMainCalc;
using DigitalGradationCalcs::kMostPhotographs;
using DigitalGradationCalcs::PhotoComputation;
using KorvaneProject::EKorvaneProject;
using WolmanCountCalcs::ParticleCountCalcs::EParticleCountCalcs;

namespace DigitalGradationMainDlg {
namespace {

// Serves both as the label's text and as the field name handed to the count check, so the two
// cannot drift apart.
constexpr const char* kPhotoCountField = "Number of Photos";
// Must cover the column numbers declared in the header, which run from kBrowseColumn at 0 to
// kStatusColumn at 5.
constexpr int kPhotoColumns = 6;
constexpr int kFileNameWidth = 300;
constexpr int kResultColumns = 3;
constexpr int kBold = 700;
constexpr int kButtonMargin = 30;
constexpr int kParticleTableWidth = 400;
constexpr int kCanvasHeight = 400;
// Pixels the plot's title and x axis take above and below the plot area.
constexpr int kCanvasTitlesHeight = 150;
// Pixels beside a cell's text.
constexpr int kNoteMargins = 12;
// Gives both the row count of the results grid and its fixed height, so a different number of
// D-values has to be matched here; the assertion below stops the build otherwise.
constexpr int kResultRows = 6;

// The in-dialog plot: a scatter chart with lines, 3 pixels wide, and square symbols.
constexpr int kScatterChart = 304;
constexpr int kLineType = 10;
constexpr int kSymbolType = 2;
constexpr int kMenuFlags = -10;

// Also names the empty curve that stands in when there is no data to plot.
const char kPlotTitle[] = "Semi-log Gradation Plot";
// BuildControls measures this text in bold to find the least width of the results grid, so a
// longer wording widens the dialog.
const char kNoPhotographs[] = "Please select and complete at least one photograph";

static_assert(std::size(WolmanCountCalcs::ParticleCountCalcs::kCountResults) + 1 == kResultRows,
              "a heading row, then one per D-value");

bool IsRelative(const std::string& name) {
  return !name.empty() && name[0] != '/' && name[0] != '\\';
}

// The file the photograph's name stands for, found as the engine finds it: an absolute
// name as it stands, a relative one under the project's folder, then its previous folder.
// Empty when there is none.
std::string FoundPhotograph(const std::string& name) {
  // Status, Setup and View all look a photograph up through this one function, so they agree on
  // whether its file exists.
  return ImageFiles::ResolveStoredPath(name, EKorvaneProject::GetPath(),
                                       EKorvaneProject::GetPreviousPath());
}

// "No Image", "Not Found", "Not Setup", "Incomplete", "Complete" or "Complete, Doubtful
// Result", as the photograph's file and settings give it. A relative name found under
// the project's folder makes that file the photograph's alternative path.
std::string FileStatus(EDigitalGradationMainCalc& set, int photo, bool& found) {
  const std::string name = set.GetPhotoFileName(photo);
  // Set before the first return, so the caller can rely on it whatever status comes back;
  // FillPhotoGrid uses it to enable the View button.
  found = !FoundPhotograph(name).empty();
  if (name.empty()) {
    return "No Image";
  }
  if (!found) {
    return "Not Found";
  }
  // A second lookup that leaves out the previous folder: a photograph found only there counts as
  // found but gets no alternative path.
  const std::string underProject =
      ImageFiles::ResolveStoredPath(name, EKorvaneProject::GetPath(), "");
  if (IsRelative(name) && !underProject.empty()) {
    set.SetAlternativePath(photo, underProject);
  }
  const EDigitalGradationCalc& analysis = set.GetGradation(photo);
  // Tested before the curve, so a photograph without a scale reads "Not Setup" even if it has no
  // points either; "Incomplete" means that it is set up but has no gradation curve yet.
  if (!analysis.IsSetUp()) {
    return "Not Setup";
  }
  if (analysis.GetGradationCurve().GetNumPoints() == 0) {
    return "Incomplete";
  }
  return set.PhotoDoubt(photo).empty() ? "Complete" : "Complete, Doubtful Result";
}

// The file's status. A named photograph without a scale says that it is not in the
// combined gradation; one the last "Recompute" could not compute says what it contributes
// instead.
std::string PhotoStatus(EDigitalGradationMainCalc& set, int photo, bool& found) {
  // The notes are appended to the file's status. A missing file that was never set up reads "Not
  // Found; No Scale, Not in the Combined Gradation"; one with a curve that the last run could not
  // compute may read "Complete; Not Recomputed, Previous Results Used".
  const std::string status = FileStatus(set, photo, found);
  if (!set.GetPhotoFileName(photo).empty() && !set.GetGradation(photo).IsSetUp()) {
    return status + "; No Scale, Not in the Combined Gradation";
  }
  if (!set.WasNotComputed(photo)) {
    return status;
  }
  return status + (set.GetGradation(photo).GetGradationCurve().GetNumPoints() > 0
                       ? "; Not Recomputed, Previous Results Used"
                       : "; Not Recomputed, No Results");
}

}  // namespace

// Copies the set, so the caller's object is untouched while the dialog is open. Only the controls
// are made here; their contents and the plot follow in OnInitDialog.
CDlgDigitalGradationMain::CDlgDigitalGradationMain(const EDigitalGradationMainCalc& set,
                                                   QWidget* parent)
    : CDialogTavik(kTemplateId, parent), m_set(set) {
  // The lambda captures the dialog and not a snapshot, so each call reads m_set as edited up to
  // that moment.
  WatchRecord([this] { return SavedRecord::WithProject(m_set); });
  setWindowTitle(QString::fromUtf8(m_set.GetName().c_str()));
  BuildControls();
}

// The worker ends first (the computation is declared last), then the progress window.
CDlgDigitalGradationMain::~CDlgDigitalGradationMain() = default;

// Creates the count field, the check box and the factor field without values; ConnectHandlers and
// OnInitDialog use the pointers kept here. The caller places the returned widget, which the dialog
// owns as its parent.
QWidget* CDlgDigitalGradationMain::BuildTopRow() {
  auto* top = new QWidget(this);
  auto* row = new QHBoxLayout(top);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(MakeDialogLabel((std::string(kPhotoCountField) + ":").c_str(), top));
  m_photoCount = new CEditTavikInt(top);
  SetControlId(m_photoCount, kPhotoCountId);
  MarkRowCount(*m_photoCount);
  m_photoCount->setFixedWidth(70);
  row->addWidget(m_photoCount);
  row->addStretch(1);
  m_advanced = new QCheckBox(QStringLiteral("Advanced Controls"), top);
  SetControlId(m_advanced, kAdvancedControlsId);
  row->addWidget(m_advanced);
  row->addStretch(1);
  m_correctionLabel = MakeDialogLabel("Correction Factor", top, kCorrectionFactorLabelId);
  row->addWidget(m_correctionLabel);
  m_correctionFactor = new CEditTavikFloat(top);
  SetControlId(m_correctionFactor, kCorrectionFactorId);
  m_correctionFactor->setFixedWidth(70);
  RefuseOutsideRange(*m_correctionFactor, GradationRanges::kCorrectionFactor);
  row->addWidget(m_correctionFactor);
  return top;
}

// Lays the window out in two columns: the top row, the photo grid, the warnings and the buttons
// span both, while the particle table stands on the left beside the results grid and the plot on
// the right. The progress window and the worker object are made at the end, because
// ConnectHandlers connects to both of them.
void CDlgDigitalGradationMain::BuildControls() {
  auto* layout = new QGridLayout(this);
  layout->addWidget(BuildTopRow(), 0, 0, 1, 2);

  m_photoGrid = new CSpreadSheetTavik(this);
  SetControlId(m_photoGrid, kPhotoGridId);
  layout->addWidget(m_photoGrid, 1, 0, 1, 2);
  m_particleTable = new CSpreadSheetTavik(this);
  SetControlId(m_particleTable, kParticleTableId);
  m_particleTable->setFixedWidth(kParticleTableWidth);
  layout->addWidget(m_particleTable, 2, 0, 2, 1);
  m_resultsGrid = new CSpreadSheetTavik(this);
  SetControlId(m_resultsGrid, kResultsGridId);
  // The D-values' rows without scrolling.
  m_resultsGrid->setFixedHeight(kResultRows * m_resultsGrid->GetDefaultRowHeight() +
                                2 * m_resultsGrid->frameWidth() + 2);
  // Wide enough for its longest text, the bold note that no photograph is complete.
  QFont bold = m_resultsGrid->font();
  bold.setBold(true);
  m_resultsGrid->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(kNoPhotographs) +
                                 kNoteMargins + 2 * m_resultsGrid->frameWidth());
  layout->addWidget(m_resultsGrid, 2, 1);
  m_canvas = new PlotCanvas(this);
  SetControlId(m_canvas, kCanvasId);
  // Tall enough for the y axis's bold title beside the plot's title and x axis.
  m_canvas->setMinimumHeight(std::max(
      kCanvasHeight,
      QFontMetrics(bold).horizontalAdvance(Profiles::kPercentFinerBySize) + kCanvasTitlesHeight));
  layout->addWidget(m_canvas, 3, 1);

  auto* buttons = new QHBoxLayout;
  m_plotCombined = MakeCommandButton("Plot Combined Gradation...", this, kPlotCombinedId);
  m_plotAll = MakeCommandButton("Plot All Gradations...", this, kPlotAllId);
  m_recompute = MakeCommandButton("Recompute", this, kRecomputeId);
  for (QPushButton* button : {m_plotCombined, m_plotAll, m_recompute}) {
    buttons->addWidget(button);
  }
  buttons->addStretch(1);
  auto* okCancel = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  // Kept as a member so that SetComputing can disable it. The Cancel button is not kept and stays
  // usable during a recomputation.
  m_ok = okCancel->button(QDialogButtonBox::Ok);
  SetControlId(m_ok, 1);
  SetControlId(okCancel->button(QDialogButtonBox::Cancel), 2);
  connect(okCancel, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(okCancel, &QDialogButtonBox::rejected, this, &QDialog::reject);
  buttons->addWidget(okCancel);
  m_doubtfulResults = new QLabel(this);
  SetControlId(m_doubtfulResults, kDoubtfulResultsId);
  m_doubtfulResults->setWordWrap(true);
  m_doubtfulResults->setStyleSheet(QStringLiteral("color: #b00000"));
  m_doubtfulResults->hide();
  layout->addWidget(m_doubtfulResults, 4, 0, 1, 2);
  layout->addLayout(buttons, 5, 0, 1, 2);
  // The photo grid takes the height the window gains, the results and the plot its width.
  layout->setRowStretch(1, 1);
  layout->setColumnStretch(1, 1);
  setSizeGripEnabled(true);
  resize(820, 940);
  // The layout's minimum holds, not this first size: on a smaller screen the window
  // shrinks to fit it.
  SetMinTrackSize(0, 0);

  // The progress window must exist first, because the computation is constructed with it as the
  // place to report to.
  m_progress = new CDlgRecomputeProgress(this);
  m_computation = std::make_unique<PhotoComputation>(m_progress);
  ConnectHandlers();
}

// Connects the controls once, before OnInitDialog gives them their first values. A handler that
// reacts to programmatic changes can therefore be triggered by that filling, which is why the
// factor is shown with its signals blocked.
void CDlgDigitalGradationMain::ConnectHandlers() {
  connect(m_computation.get(), &PhotoComputation::Finished, this,
          &CDlgDigitalGradationMain::OnRecomputeFinished);
  connect(m_progress, &CDlgRecomputeProgress::stopRequested, this,
          &CDlgDigitalGradationMain::OnStopRecompute);
  // Deferred: the dialogs that a button opens run, and the grid is rebuilt, after the
  // click is handled.
  connect(
      m_photoGrid, &CSpreadSheetTavik::cellButtonPressed, this,
      [this](int row, int column) {
        // Row and column are captured by value, since the call comes later. Passing the dialog as
        // the timer's context drops the pending call if the dialog is destroyed before it runs.
        QTimer::singleShot(0, this, [this, row, column] { OnPhotoGridButton(row, column); });
      },
      Qt::DirectConnection);
  connect(m_photoGrid, &CSpreadSheetTavik::endLabelEdit, this, [this](int row, int column) {
    QTimer::singleShot(0, this, [this, row, column] { OnPhotoGridEndEdit(row, column); });
  });
  // The count acts once its entry is complete, never on the numbers typed on the way.
  connect(m_photoCount, &QLineEdit::editingFinished, this,
          &CDlgDigitalGradationMain::OnChangeNumberOfPhotos);
  TakeCountOnReturn(*m_photoCount, [this] { OnChangeNumberOfPhotos(); });
  // This signal also fires when code changes the text, unlike the check box's clicked signal
  // below, which setChecked does not emit.
  connect(m_correctionFactor, &QLineEdit::textChanged, this,
          &CDlgDigitalGradationMain::OnChangeCorrectionFactor);
  connect(m_advanced, &QCheckBox::clicked, this, &CDlgDigitalGradationMain::OnAdvancedControls);
  connect(m_plotCombined, &QPushButton::clicked, this,
          &CDlgDigitalGradationMain::OnPlotCombinedGradation);
  connect(m_plotAll, &QPushButton::clicked, this, &CDlgDigitalGradationMain::OnPlotAllGradations);
  connect(m_recompute, &QPushButton::clicked, this, &CDlgDigitalGradationMain::OnRecompute);
}

// Puts the set into the controls. The order matters: the units and the plot must be ready before
// FillPhotoGrid, whose chain ends by drawing into m_plot, and m_initialising is cleared only when
// the first filling is complete.
void CDlgDigitalGradationMain::OnInitDialog() {
  CDialogTavik::OnInitDialog();
  setWindowTitle(QString::fromUtf8(m_set.GetName().c_str()));
  // Lets the message about sizes of zero appear again each time the dialog is initialised.
  m_zeroWarningShown = false;
  GridUnitsSI = EKorvaneProject::GetUnits();
  m_photoCount->SetValue(m_set.GetNumberOfGradations());
  m_plot = std::make_unique<EPlot>(kScatterChart, kPlotTitle, static_cast<int>(kTemplateId),
                                   kCanvasId, m_canvas);
  m_plot->SetProperty(2617, 0);
  pmSetUpBasicMenus(m_plot->m_menu, kMenuFlags);
  m_advanced->setChecked(m_set.m_advancedControls);
  SetEnabled({m_correctionLabel, m_correctionFactor}, m_set.m_advancedControls);
  {
    // The stored factor stays exact until the user types another.
    const QSignalBlocker quiet(m_correctionFactor);
    ShowDeclared(m_typedFactor, *m_correctionFactor, DigitalGradationCalcs::kCorrectionFactorInput,
                 m_set, false);
  }
  FillPhotoGrid();
  m_initialising = false;
}

bool CDlgDigitalGradationMain::IsComputing() const {
  return m_computation->IsRunning();
}

// Rebuilds the photo grid from m_set and then the tables and the plot, so one call refreshes the
// whole display. Row 0 holds the headings, so photograph index 0 is in row 1 and is called
// "Photograph 1" in the warnings.
void CDlgDigitalGradationMain::FillPhotoGrid() {
  CSpreadSheetTavik& grid = *m_photoGrid;
  const int photos = m_set.GetNumberOfGradations();
  std::string doubts;
  for (int photo = 0; photo < photos; ++photo) {
    const std::string warning = m_set.PhotoDoubt(photo);
    if (!warning.empty()) {
      // The line break goes in front of each warning but the first: doubts about indexes 0 and 2
      // give one line starting "Photograph 1: " and a second starting "Photograph 3: ", with no
      // empty line at the end.
      doubts += (doubts.empty() ? "" : "\n") + std::string("Photograph ") +
                std::to_string(photo + 1) + ": " + warning;
    }
  }
  m_doubtfulResults->setText(QString::fromUtf8(doubts.c_str()));
  m_doubtfulResults->setVisible(!doubts.empty());
  grid.DeleteAllItems();
  grid.EnableCustomTabs(true);
  // FillResultsGrid sets this same variable to 3 or 1 for its own grid, so it has to be set again
  // before this grid is filled.
  GridColumnCount = kPhotoColumns;
  grid.SetColumnCount(kPhotoColumns);
  grid.SetRowCount(photos + 1);
  grid.SetFixedRowCount(1);
  SetGridRowTexts(grid, 0, {"Browse", "Filename", "Setup", "View", "Remove", "Status"},
                  GridTextColor, true, false);
  for (int photo = 0; photo < photos; ++photo) {
    const int row = photo + 1;
    bool found = false;
    // Also sets found, which enables the View button below, so the status must be worked out
    // before that cell is.
    const std::string status = PhotoStatus(m_set, photo, found);
    SetGridCellButton(grid, row, kBrowseColumn, "Browse...");
    SetGridCellText(grid, row, kFileNameColumn, m_set.GetPhotoFileName(photo));
    SetGridCellButton(grid, row, kSetupColumn, "Setup...");
    SetGridCellButton(grid, row, kViewColumn, "View...");
    SetGridCellButton(grid, row, kRemoveColumn, "Remove...");
    SetGridCellReadOnlyText(grid, row, kStatusColumn, status, GridReadOnlyColor);
    grid.EnableCell(row, kViewColumn, found);
  }
  // The buttons show their whole captions; the status takes the rest of the width.
  grid.horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  for (const auto& [column, caption] : {std::pair{kBrowseColumn, "Browse..."},
                                        {kSetupColumn, "Setup..."},
                                        {kViewColumn, "View..."},
                                        {kRemoveColumn, "Remove..."}}) {
    // A caption 60 pixels wide, for example, gets a column of 90.
    grid.SetColumnWidth(column, grid.fontMetrics().horizontalAdvance(caption) + kButtonMargin);
  }
  // The status shows its whole text; the file name takes the rest of the width.
  int statusWidth = grid.fontMetrics().horizontalAdvance(QStringLiteral("Status"));
  // The width starts from that of the heading, so a set without photographs still shows "Status"
  // in full; each longer status text then raises it.
  for (int row = 1; row <= photos; ++row) {
    statusWidth = std::max(statusWidth, grid.fontMetrics().horizontalAdvance(QString::fromUtf8(
                                            grid.GetItemText(row, kStatusColumn).c_str())));
  }
  grid.horizontalHeader()->setStretchLastSection(false);
  grid.SetColumnWidth(kStatusColumn, statusWidth + kButtonMargin);
  grid.SetColumnWidth(kFileNameColumn, kFileNameWidth);
  // The header itself sizes a section in stretch mode and ignores widths set by code, so this
  // comes after the widths. It is also why a refill first puts the sections back to interactive
  // mode.
  grid.horizontalHeader()->setSectionResizeMode(kFileNameColumn, QHeaderView::Stretch);
  FillParticleTable();
}

// Entry point for changes that affect the pooled sizes but not the list of photographs.
// ComputeData must come first, because this table, the results grid and the plot all read the
// count it leaves in the set.
void CDlgDigitalGradationMain::FillParticleTable() {
  m_set.ComputeData();
  const EParticleCountCalcs count = m_set.GetParticleCount();
  CSpreadSheetTavik& table = *m_particleTable;
  table.DeleteAllItems();
  table.EnableCustomTabs(true);
  table.SetRowResize(false);
  // Without pooled sizes there is no combined curve to open in a window, so the button follows the
  // data at each refill.
  m_plotCombined->setEnabled(count.HasData());
  if (count.HasData()) {
    WolmanCountDlg::FillParticleClassTable(table, count, GridUnitsSI, GridLabelColor);
  } else {
    table.SetColumnCount(1);
    table.SetRowCount(1);
    table.SetFixedRowCount(1);
    table.SetFixedColumnCount(1);
    table.SetItemFontWeight(0, 0, kBold);
    table.horizontalHeader()->setStretchLastSection(true);
  }
  FillResultsGrid();
}

// Shows the D-values of the count that FillParticleTable has just pooled, or one bold note when
// there is none, and then redraws the plot from the same count.
void CDlgDigitalGradationMain::FillResultsGrid() {
  const EParticleCountCalcs count = m_set.GetParticleCount();
  CSpreadSheetTavik& grid = *m_resultsGrid;
  grid.DeleteAllItems();
  grid.EnableCustomTabs(true);
  // Row 0 is the heading. The loop below does not advance this counter itself; the helpers that
  // add rows take it and move it on.
  int row = 0;
  if (count.HasData()) {
    GridColumnCount = kResultColumns;
    grid.SetColumnCount(kResultColumns);
    grid.SetRowCount(kResultRows);
    grid.SetFixedRowCount(1);
    SetGridRowTexts(grid, 0, {"Parameter", "Value", "Units"}, GridTextColor, true, false);
    // As the gradation's dialog and the report show them; a size not above 0 shows none.
    for (const WolmanCountCalcs::ParticleCountCalcs::GradationResult* result :
         WolmanCountCalcs::ParticleCountCalcs::kCountResults) {
      const KeywordCards::ShownQuantity shown =
          KeywordCards::DialogRow(*result, count, GridUnitsSI);
      // A size of 0 or less keeps its label with empty value and unit cells, so the grid has the
      // same rows whatever the data.
      if (result->ShownValue(count) > 0.0) {
        AddGridResultRow(grid, row, shown, "");
      } else {
        AddGridTextRow(grid, row, shown.label, "", "", true);
      }
    }
  } else {
    GridColumnCount = 1;
    grid.SetColumnCount(1);
    grid.SetRowCount(1);
    grid.SetFixedRowCount(1);
    // The helper moves to the next row before it writes, so starting from -1 puts the note in row
    // 0, the only row, which is then made bold.
    row = -1;
    AddGridSectionRow(grid, row, kNoPhotographs);
    grid.SetItemFontWeight(0, 0, kBold);
  }
  grid.horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  grid.horizontalHeader()->setStretchLastSection(true);
  DrawCombinedGradation();
}

// Draws the pooled count into the plot inside the dialog. Data and axis title take their units
// from the same flag, so the numbers and the label cannot disagree.
void CDlgDigitalGradationMain::DrawCombinedGradation() {
  const EParticleCountCalcs count = m_set.GetParticleCount();
  const bool si = EKorvaneProject::GetUnits();
  WolmanCountCalcs::GradationPlotData data;
  if (count.HasData()) {
    data = WolmanCountCalcs::ParticleCountPlotData(count, si);
  } else {
    // An empty curve is still supplied, so that the name, line and symbol settings for curve 0
    // below have a curve to apply to.
    data.curves.emplace_back();
    data.curves.back().name = kPlotTitle;
  }
  if (data.hasZeroSize && !m_zeroWarningShown) {
    // Set before the message is shown, so that a redraw while it is open, or a later one caused by
    // another edit, does not show it again.
    m_zeroWarningShown = true;
    Profiles::ShowZeroSizeMessage();
  }
  EPlotData plotData;
  WolmanCountDlg::FillGradationPlotData(data, plotData);
  EPlot& plot = *m_plot;
  plotData.UpdatePlotFromData(plot.GetHwnd());
  plot.SetCurveName(0, kPlotTitle);
  plot.SetLineType(0, kLineType);
  plot.SetSymbolType(0, kSymbolType);
  plot.SetMainTitle(kPlotTitle);
  plot.SetYAxisTitle(Profiles::kPercentFinerBySize);
  plot.SetXAxisTitle(si ? "Grain Size in millimeters" : "Grain Size in inches");
  plot.SetProperty(2666, 0);
  // The one curve needs no legend.
  plot.m_legend.ShowLegend(false, -1);
  plot.SetProperty(2, 1);
  // Percent finer runs from 0 to 100, so the axis is fixed and does not shift as the factor or the
  // photographs change.
  plot.SetYRange(0.0, 100.0, EPlot::kBothGiven);
  plot.SetProperty(PlotProperty::kXScale, PlotProperty::kLogScale);
  plot.SetProperty(3100, 0);
  plot.SetProperty(3034, 1);
  plot.RedrawPlot();
}

// Runs after the click has been handled, so the set may have changed in between: the row is
// checked against the present count and a running recomputation is respected. A click in heading
// row 0 gives photo -1 and is dropped.
void CDlgDigitalGradationMain::OnPhotoGridButton(int row, int column) {
  const int photo = row - 1;
  if (photo < 0 || photo >= m_set.GetNumberOfGradations() || IsComputing()) {
    return;
  }
  switch (column) {
    case kBrowseColumn:
      Browse(photo);
      return;
    case kSetupColumn:
      Setup(photo);
      return;
    case kViewColumn:
      View(photo);
      return;
    case kRemoveColumn:
      m_set.RemoveGradation(photo);
      ShowChangedPhotographs();
      return;
    default:
      return;
  }
}

void CDlgDigitalGradationMain::Browse(int photo) {
  const std::string path = ChoosePhotoFile(this);
  // An empty path means that no file was chosen; the photograph and its analysis stay as they are.
  if (path.empty()) {
    return;
  }
  m_set.ReplacePhotograph(photo, path);
  ShowChangedPhotographs();
}

// Opens the photo setup dialog on copies of the analysis and the name, and writes both back only
// after OK. The count type, correction factor, weight container and advanced flag belong to the
// whole set, so they overwrite the photograph's own values before the dialog opens.
void CDlgDigitalGradationMain::Setup(int photo) {
  const std::string stored = m_set.GetPhotoFileName(photo);
  // Only a name whose file cannot be found is turned away. A photograph without a name goes on,
  // since the setup dialog has its own Browse button.
  if (!stored.empty() && FoundPhotograph(stored).empty()) {
    ZovCalcs::ShowMessageBox(
        "The file of photograph " + std::to_string(photo + 1) + ", " + stored + ", is missing.",
        ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
    return;
  }
  EDigitalGradationCalc analysis = m_set.GetGradation(photo);
  analysis.SetCountType(m_set.m_countType);
  analysis.m_correctionFactor = m_set.m_correctionFactor;
  analysis.m_weightContainer = m_set.m_weightContainer;
  analysis.m_advancedControls = m_set.m_advancedControls;
  std::string name = m_set.GetPhotoFileName(photo);
  if (EditDigitalGradationCalc(name, analysis, this)) {
    m_set.SetPhotoFileName(photo, name);
    // The analysis is moved, so it must not be used after this line.
    m_set.SetGradation(photo, std::move(analysis));
  }
  // Runs after Cancel too, which looks the files up again and brings their status up to date.
  ShowChangedPhotographs();
}

void CDlgDigitalGradationMain::View(int photo) {
  const std::string path = FoundPhotograph(m_set.GetPhotoFileName(photo));
  // The file is looked up again at this point, because it may have gone since the grid enabled the
  // button.
  if (!path.empty()) {
    ShowPhotoWindow(path, this);
  }
}

void CDlgDigitalGradationMain::ShowChangedPhotographs() {
  FillPhotoGrid();
  // RemoveGradation can change the number of photographs, so the field is brought into line. A
  // handler run by the field then finds equal counts and does nothing.
  m_photoCount->SetValue(m_set.GetNumberOfGradations());
}

void CDlgDigitalGradationMain::OnPhotoGridEndEdit(int row, int column) {
  // Only the file name is taken from an edit, and row 0 is the heading. Row 3 therefore renames
  // the photograph at index 2.
  if (column != kFileNameColumn || row < 1) {
    return;
  }
  const std::string name = m_photoGrid->GetItemText(row, column);
  if (name.empty()) {
    return;
  }
  m_set.ReplacePhotograph(row - 1, name);
  FillPhotoGrid();
}

// Takes the typed count into the set. With 3 photographs stored and 5 typed, the set grows to 5
// and the grid is rebuilt with 6 rows, heading included.
void CDlgDigitalGradationMain::OnChangeNumberOfPhotos() {
  const int count = m_photoCount->GetValue();
  // Several paths lead here for one entry: leaving the field, the Return key and accept. The first
  // stores the count, and the others stop at this test without a second check or refill.
  if (count == m_set.GetNumberOfGradations()) {
    return;
  }
  // Lowering the count keeps the photographs beyond it in the set: no row is lost.
  if (!TableCountCheck::AcceptTableCount(kPhotoCountField, count, 0, kMostPhotographs, 0)) {
    // Puts the stored number back after a refusal, with signals blocked so that the correction
    // does not set off the field's handlers.
    const QSignalBlocker quiet(m_photoCount);
    m_photoCount->SetValue(m_set.GetNumberOfGradations());
    return;
  }
  m_set.SetNumberOfGradations(count);
  if (!m_initialising) {
    FillPhotoGrid();
  }
}

void CDlgDigitalGradationMain::OnChangeCorrectionFactor() {
  // Applied as typed, but never a number outside the range, not even on the way to one.
  DigitalGradationCalcs::kCorrectionFactorInput.StoreShown(
      m_set, TypedDeclared(m_typedFactor, *m_correctionFactor,
                           DigitalGradationCalcs::kCorrectionFactorInput));
  // Pools again at each change of the text, so the table, D-values and plot follow the typing. The
  // photo grid and its warnings are not rebuilt here.
  FillParticleTable();
}

void CDlgDigitalGradationMain::OnAdvancedControls() {
  const bool advanced = m_advanced->isChecked();
  m_set.SetAdvancedControls(advanced);
  // The factor can be edited only while advanced controls are on; SetComputing applies the same
  // condition when it enables the field again.
  SetEnabled({m_correctionLabel, m_correctionFactor}, advanced);
  FillParticleTable();
}

void CDlgDigitalGradationMain::OnPlotCombinedGradation() {
  // Uses the count as last pooled by FillParticleTable and does not pool again, so a change to the
  // set must have gone through the refill chain first.
  WolmanCountDlg::ShowGradationPlot(WolmanCountCalcs::ParticleCountPlotData(
                                        m_set.GetParticleCount(), EKorvaneProject::GetUnits()),
                                    mapToGlobal(QPoint(0, 0)));
}

void CDlgDigitalGradationMain::OnPlotAllGradations() {
  WolmanCountDlg::ShowGradationPlot(
      WolmanCountCalcs::PhotoSetPlotData(m_set, EKorvaneProject::GetUnits()),
      mapToGlobal(QPoint(0, 0)));
}

// Starts the worker on a copy of the set, so m_set stays readable for the dialog meanwhile. The
// controls are locked before the job starts, so no edit can be made that the finished copy would
// overwrite.
void CDlgDigitalGradationMain::OnRecompute() {
  if (IsComputing()) {
    return;
  }
  m_recomputed = std::make_shared<EDigitalGradationMainCalc>(m_set);
  SetComputing(true);
  m_progress->Begin();
  // The job holds its own shared pointer, so the copy stays alive for the worker even after
  // OnStopRecompute has released the member.
  m_computation->StartJob([copy = m_recomputed](DigitalGradationCalcs::IPhotoProgress& progress) {
    DigitalGradationCalcs::PhotographStatusProgress labelled(progress);
    return copy->ComputeAllGradations(&labelled);
  });
}

// Closes the progress window, unlocks the controls and takes the computed copy. The success flag
// is ignored because a partial result is still wanted: if one of five photographs fails, the other
// four are taken and the fifth is reported.
void CDlgDigitalGradationMain::OnRecomputeFinished(bool /*success*/) {
  m_progress->End();
  SetComputing(false);
  // OnStopRecompute releases the copy, so a finish that arrives after a stop finds nothing here
  // and leaves m_set alone.
  if (!m_recomputed) {
    return;
  }
  // Every photograph that could be computed was; the others kept their analyses.
  m_set = *m_recomputed;
  m_recomputed.reset();
  // Refilled before the message is shown, so the statuses behind it already tell which photographs
  // were not recomputed.
  FillPhotoGrid();
  const std::string notComputed = m_set.NotComputedMessage();
  if (!notComputed.empty()) {
    ZovCalcs::ShowMessageBox(notComputed,
                             ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
  }
}

// Abandons the run. Nothing has to be undone, since the worker wrote only to its own copy;
// releasing that copy here is what keeps a late finish from being taken.
void CDlgDigitalGradationMain::OnStopRecompute() {
  m_computation->Stop();
  m_recomputed.reset();
  m_progress->End();
  SetComputing(false);
}

void CDlgDigitalGradationMain::SetComputing(bool computing) {
  SetEnabled({m_photoGrid, m_photoCount, m_advanced, m_plotCombined, m_plotAll, m_recompute, m_ok},
             !computing);
  // The factor depends on two conditions, so it cannot join the list above: it stays disabled
  // after a run when advanced controls are off.
  SetEnabled({m_correctionLabel, m_correctionFactor}, !computing && m_set.m_advancedControls);
  if (!computing) {
    // The list above has just enabled this button regardless of data, so its own condition is
    // applied again.
    m_plotCombined->setEnabled(m_set.GetParticleCount().HasData());
  }
}

void CDlgDigitalGradationMain::accept() {
  // Leaving now would hand over the set without the results still being computed.
  if (IsComputing()) {
    return;
  }
  // A count typed and not yet left is taken, or refused, before the set is.
  OnChangeNumberOfPhotos();
  if (m_photoCount->GetValue() != m_set.GetNumberOfGradations()) {
    return;
  }
  CDialogTavik::accept();
}

void CDlgDigitalGradationMain::OnCancel() {
  if (IsComputing()) {
    OnStopRecompute();
  }
}

}  // namespace DigitalGradationMainDlg

bool EditEmbeddedDigitalGradationMainCalc(EDigitalGradationMainCalc& set, QWidget* parent) {
  using DigitalGradationMainDlg::CDlgDigitalGradationMain;
  // The helper is given the dialog's type and its Set accessor, through which the edited copy is
  // read.
  return CalcEditorEntries::EditHeldCalc<EDigitalGradationMainCalc, CDlgDigitalGradationMain,
                                         &CDlgDigitalGradationMain::Set>(set, parent);
}
