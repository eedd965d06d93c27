/*
 * Edits a whole analysis: a list of its gradations above a grid with the inputs and results of the
 * selected one. m_selected links the two, and ShowList and OnSelectGradation keep it in step with
 * the list. FillGrid computes the analysis, rebuilds the grid and notes in the row members
 * (m_nameRow, m_defineRow and the others) which row holds what; OnEndEditGrid and OnGridButton
 * compare the row they receive with those members to decide what to change. Changes made in the
 * grid ask for a rebuild through m_refill. The functions at the end open the dialog on a project
 * calculation, a held analysis or a batch copy.
 */
#include "calcs/gradation/ui/DlgWolmanCount.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "calcs/gradation/GradationPlotData.h"
#include "calcs/gradation/GradationResults.h"
#include "calcs/gradation/PhotoInputs.h"
#include "calcs/gradation/ui/DlgDigitalGradationMain.h"
#include "calcs/gradation/ui/DlgParticleCount.h"
#include "calcs/gradation/ui/GradationPlot.h"
#include "calcs/profiles/ProfileDatabase.h"
#include "core/CardTable.h"
#include "core/KorvaneProject.h"
#include "core/ShownQuantity.h"
#include "kit/CalcEditorEntries.h"
#include "kit/DialogControls.h"
#include "kit/DlgXYSeries.h"
#include "kit/GridRowHelpers.h"
#include "kit/SavedRecord.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/SpreadSheetTavik.h"

using KorvaneProject::EKorvaneProject;
using WolmanCountCalcs::EWolmanCountCalcs;
namespace Particle = WolmanCountCalcs::ParticleCountCalcs;

namespace WolmanCountDlg {
namespace {

constexpr int kColumns = 4;
constexpr int kBold = 700;
constexpr int kBoldSectionColumns = 3;
// Room for the longest page; the rows a page does not use are cut afterwards.
constexpr int kMaxRows = 24;
constexpr int kUnitsColumnWidth = 50;
constexpr int kValueColumnWidth = 210;
constexpr int kCellMargins = 16;
// Smallest size of the window (pixels).
constexpr int kMinimumWidth = 330;
constexpr int kMinimumHeight = 225;
constexpr int kListHeight = 140;

const char kNameLabel[] = "  Name";
const char kUserDefined[] = "User-Defined";
// The order matters: AddInputRows shows entry 0 for a riprap count and entry 1 otherwise, and
// OnEndEditGrid passes the picked position on as the count type.
const std::vector<std::string> kCountTypes{"Riprap Count", "Streambed Pebble Count"};
// The gradation kinds in code order, named as their add buttons name them.
const std::vector<std::string> kKinds{"Gradation", "Standard Riprap Gradation", "Image Gradation"};

// A section row with its title and the next two cells in bold.
void AddBoldSectionRow(CSpreadSheetTavik& grid, int& row, const std::string& title) {
  AddGridSectionRow(grid, row, title);
  for (int column = 0; column < kBoldSectionColumns; ++column) {
    grid.SetItemFontWeight(row, column, kBold);
  }
}

// A declared size of the gradation, read-only under the results' heading; a size not
// determined (below 0) shows an empty cell.
void AddResultRow(CSpreadSheetTavik& grid, int& row, const Particle::GradationResult& result,
                  const Particle::EParticleCountCalcs& gradation) {
  KeywordCards::ShownQuantity shown = KeywordCards::DialogRow(result, gradation, GridUnitsSI);
  shown.label = "  " + shown.label;
  AddGridResultRow(grid, row, shown, "");
  // The row is first added as for a known size, then its value cell is overwritten with an empty
  // one. The label and the rest of the row stay, so the list of sizes looks the same for every
  // gradation.
  if (!Particle::IsDetermined(result, gradation)) {
    SetGridCellFloat(grid, row, 1, nullptr, shown.decimals);
    SetGridCellReadOnly(grid, row, 1, GridReadOnlyColor);
  }
}

}  // namespace

// m_refill is given m_grid when it is constructed. Members are initialised in the order the class
// declares them, so m_grid must stay declared ahead of m_refill.
CDlgWolmanCount::CDlgWolmanCount(const EWolmanCountCalcs& analysis, QWidget* parent)
    : CDialogTavik(kTemplateId, parent),
      m_analysis(analysis),
      m_list(new QListWidget(this)),
      m_grid(new CSpreadSheetTavik(this)),
      m_refill(m_grid, [this] { FillGrid(); }) {
  WatchRecord([this] { return SavedRecord::WithProject(m_analysis); });
  setWindowTitle(QString::fromUtf8(m_analysis.GetName().c_str()));
  BuildControls();
}

void CDlgWolmanCount::BuildControls() {
  SetControlId(m_list, kGradationListId);
  SetControlId(m_grid, kGridId);
  m_list->setFixedHeight(kListHeight);
  auto* buttons = new QVBoxLayout;
  const struct {
    const char* text;
    int id;
  } commands[] = {{"Add Gradation", kAddGradationId},
                  {"Add Image Gradation", kAddImageGradationId},
                  {"Add Standard Riprap Gradation", kAddRiprapId},
                  {"Delete Gradation", kDeleteGradationId},
                  {"Plot All Gradation Curves...", kPlotAllId}};
  for (const auto& command : commands) {
    // Each button is known only by its control id; no pointer is kept, and ConnectHandlers finds
    // it again through that id.
    buttons->addWidget(MakeCommandButton(command.text, this, command.id));
  }
  buttons->addStretch(1);
  auto* top = new QHBoxLayout;
  top->addWidget(m_list, 1);
  top->addLayout(buttons);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(MakeCommandButton("Plot Gradation...", this, kPlotGradationId));
  bottom->addStretch(1);
  auto* okCancel = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(okCancel, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(okCancel, &QDialogButtonBox::rejected, this, &QDialog::reject);
  bottom->addWidget(okCancel);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(m_grid, 1);
  layout->addLayout(bottom);
  setSizeGripEnabled(true);
  resize(760, 640);
  // This comes last because the handlers are attached to buttons that must already exist under
  // this dialog.
  ConnectHandlers();
}

void CDlgWolmanCount::ConnectHandlers() {
  // The control found is cast without a check, so the id must belong to a push button that
  // BuildControls has created.
  const auto onClick = [this](int id, auto handler) {
    connect(static_cast<QPushButton*>(FindControl(this, id)), &QPushButton::clicked, this, handler);
  };
  onClick(kAddGradationId, [this] {
    m_analysis.AddGradation();
    OnAdded();
  });
  onClick(kAddImageGradationId, [this] {
    m_analysis.AddImageGradation();
    OnAdded();
  });
  onClick(kAddRiprapId, [this] {
    m_analysis.AddRiprapGradation();
    OnAdded();
  });
  onClick(kDeleteGradationId, [this] { OnDeleteGradation(); });
  // Index -1 stands for all gradations rather than one.
  onClick(kPlotAllId, [this] { PlotGradations(-1); });
  // currentRow() is -1 when nothing is selected, so the call is then the same as for "Plot All
  // Gradation Curves...".
  onClick(kPlotGradationId, [this] { PlotGradations(m_list->currentRow()); });
  connect(m_list, &QListWidget::currentRowChanged, this, [this] { OnSelectGradation(); });
  connect(m_grid, &CSpreadSheetTavik::endLabelEdit, this, &CDlgWolmanCount::OnEndEditGrid);
  // A name committed with Enter moves on to the next row.
  connect(m_grid, &CSpreadSheetTavik::editEnded, this,
          [this](int row, int column, CSpreadSheetTavik::EditEnd how) {
            // endLabelEdit does not say how the edit ended, so Enter is recognised here. Row
            // m_nameRow is the one FillGrid noted when it last built the grid.
            if (how == CSpreadSheetTavik::EditEnd::Enter && column == 1 && row == m_nameRow) {
              m_refill.Request(row + 1);
            }
          });
  // Deferred: the editors run, and the grid is rebuilt, after the click is handled.
  connect(
      m_grid, &CSpreadSheetTavik::cellButtonPressed, this,
      [this](int row, int) { QTimer::singleShot(0, this, [this, row] { OnGridButton(row); }); },
      Qt::DirectConnection);
}

void CDlgWolmanCount::OnInitDialog() {
  CDialogTavik::OnInitDialog();
  ComputeAnalysis();
  setWindowTitle(QString::fromUtf8(m_analysis.GetName().c_str()));
  SetMinTrackSize(kMinimumWidth, kMinimumHeight);
  ShowList();
}

void CDlgWolmanCount::ComputeAnalysis() {
  m_analysis.ComputeAll(false, true);
}

void CDlgWolmanCount::ShowList() {
  const int gradations = static_cast<int>(m_analysis.m_particleCounts.size());
  // An index past the end, such as 3 when three gradations are left, becomes no selection. An
  // index of -1 passes through unchanged.
  if (m_selected >= gradations) {
    m_selected = -1;
  }
  {
    // Without the block, clear() and setCurrentRow() would trigger OnSelectGradation, which would
    // overwrite m_selected and fill the grid in the middle of the rebuild.
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    for (const Gradation& gradation : m_analysis.m_particleCounts) {
      m_list->addItem(QString::fromUtf8(gradation.GetName().c_str()));
    }
    m_list->setCurrentRow(m_selected);
  }
  // The list was silent while it was rebuilt, so the grid has to be filled explicitly.
  FillGrid();
}

void CDlgWolmanCount::OnSelectGradation() {
  // Only the grid depends on the selection, so the list itself is not rebuilt here.
  m_selected = m_list->currentRow();
  FillGrid();
}

void CDlgWolmanCount::OnAdded() {
  // This relies on the add methods putting the new gradation at the end: with three gradations the
  // new one has index 2.
  m_selected = static_cast<int>(m_analysis.m_particleCounts.size()) - 1;
  ShowList();
}

void CDlgWolmanCount::OnDeleteGradation() {
  const int selected = m_list->currentRow();
  if (selected < 0) {
    return;
  }
  m_analysis.DeleteGradation(selected);
  // The gradation above the deleted one is selected next. Deleting row 0 gives -1, which leaves
  // nothing selected and the grid empty.
  m_selected = m_analysis.m_particleCounts.empty() ? -1 : selected - 1;
  ShowList();
}

void CDlgWolmanCount::PlotGradations(int index) {
  ShowGradationPlot(
      WolmanCountCalcs::AnalysisPlotData(m_analysis, index, EKorvaneProject::GetUnits()),
      mapToGlobal(QPoint(0, 0)));
}

// Finds the photo set that belongs to the selected gradation. The result is null when nothing is
// selected or no set is linked, so callers must check it. It points into
// m_analysis.m_imageGradations and must not be kept once that vector changes.
DigitalGradationCalcs::EDigitalGradationMainCalc* CDlgWolmanCount::LinkedPhotoSet() {
  if (SelectedGradation() == nullptr) {
    return nullptr;
  }
  const int set = m_analysis.FindImageGradationForCount(static_cast<unsigned>(m_selected));
  return set < 0 ? nullptr : &m_analysis.m_imageGradations[static_cast<std::size_t>(set)];
}

// Turns m_selected into a gradation, or null when the index is outside the vector. The pointer
// refers to an element of m_particleCounts, so adding or deleting a gradation can make it invalid;
// fetch it anew in each handler.
CDlgWolmanCount::Gradation* CDlgWolmanCount::SelectedGradation() {
  if (m_selected < 0 || m_selected >= static_cast<int>(m_analysis.m_particleCounts.size())) {
    return nullptr;
  }
  return &m_analysis.m_particleCounts[static_cast<std::size_t>(m_selected)];
}

void CDlgWolmanCount::FillGrid() {
  // The analysis is computed before any row is written, because the result rows and the reasons
  // for missing results are read from it.
  ComputeAnalysis();
  CSpreadSheetTavik& grid = *m_grid;
  grid.SetRowCount(0);
  grid.SetColumnCount(0);
  // A message row may have been merged across all columns in the last fill; its span would
  // otherwise hide cells of the new layout.
  grid.clearSpans();
  // Which rows exist depends on the kind of gradation. Markers left from the previous layout could
  // match a row that now holds something else, while -1 matches no real row.
  m_nameRow = m_kindRow = m_countTypeRow = m_riprapClassRow = -1;
  m_defineRow = m_upperRangeRow = m_lowerRangeRow = -1;
  const Gradation* gradation = SelectedGradation();
  if (gradation == nullptr) {
    return;
  }
  GridColumnCount = kColumns;
  // AddResultRow and AddResultRows read this shared setting, so it is set before they run.
  GridUnitsSI = EKorvaneProject::GetUnits();
  grid.EnableCustomTabs(true);
  grid.SetColumnCount(kColumns);
  grid.SetRowCount(kMaxRows);
  grid.SetFixedRowCount(1);
  SetGridRowTexts(grid, 0, {"Parameter", "Value", "Units", "Notes"}, GridTextColor, true, false);
  // row is the last row written, starting with the heading in row 0. The helpers take it by
  // reference and move it on to the row they write, so after a helper returns it names that new
  // row.
  int row = 0;
  AddInputRows(row, *gradation);
  if (gradation->ChoiceOutOfList().empty()) {
    AddResultRows(row, *gradation);
  }
  // row is an index, so one is added: if the last row written is 5, six rows remain and the unused
  // ones go.
  grid.SetRowCount(row + 1);
  FitColumns();
}

// Writes the rows the user can change and notes their numbers for the handlers. After the name
// there are three layouts: a refused kind shows its choice alone, a standard riprap gradation
// shows its class and two range buttons, and the other kinds show a count type and one button. A
// marker for a row that is not written stays at -1.
void CDlgWolmanCount::AddInputRows(int& row, const Gradation& gradation) {
  CSpreadSheetTavik& grid = *m_grid;
  AddBoldSectionRow(grid, row, "Input Parameters");
  AddGridTextRow(grid, row, kNameLabel, gradation.GetName(), "", false);
  m_nameRow = row;
  const int kind = gradation.m_gradationType;
  if (const std::string refusal = gradation.ChoiceOutOfList(); !refusal.empty()) {
    // A kind kept outside its list has no rows of its own: its code and the refusal show
    // until a kind is picked.
    AddGridChoiceRow(grid, row, "  Gradation Type", kKinds, kind, refusal);
    SetGridCellCode(grid, row, 1, kKinds, kind);
    WrapGridNote(grid, row);
    m_kindRow = row;
    return;
  }
  if (kind == Particle::kStandardRiprap) {
    const Profiles::EProfile profile = ProfileDatabase::GetCurrentProfile();
    std::vector<std::string> classes;
    for (const Profiles::ERiprapClass& riprapClass : profile.m_riprapClasses) {
      classes.push_back(riprapClass.GetName());
    }
    classes.push_back(kUserDefined);
    // A negative position means that the gradation uses none of the profile's classes, and the
    // last entry is shown instead. With five classes the list has six entries, and -1 selects
    // index 5, "User-Defined". OnEndEditGrid does the reverse.
    const int position = Particle::RiprapClassPosition(profile, gradation.m_riprapIndex);
    AddGridChoiceRow(grid, row, "  Riprap Class", classes,
                     position < 0 ? static_cast<int>(classes.size()) - 1 : position,
                     "Osgard riprap classes approximate those of HEC 23");
    m_riprapClassRow = row;
    AddGridButtonRow(grid, row, "", "View Upper Range Gradation...", "");
    m_upperRangeRow = row;
    AddGridButtonRow(grid, row, "", "View Lower Range Gradation...", "");
    m_lowerRangeRow = row;
    return;
  }
  AddGridChoiceRow(grid, row, "  Gradation Count Type", kCountTypes,
                   gradation.m_countType == Particle::kRiprapCount ? 0 : 1, "");
  m_countTypeRow = row;
  if (kind == Particle::kImageGradation) {
    AddGridButtonRow(grid, row, "", "Define Image Gradations...", "");
    // Only a gradation linked to a photo set has photographs to define.
    grid.EnableCell(row, 1, LinkedPhotoSet() != nullptr);
  } else {
    AddGridButtonRow(grid, row, "", "Define Particle Counts...", "");
  }
  // Both kinds of button share this marker; OnGridButton tells them apart by the gradation's kind.
  m_defineRow = row;
}

// Adds the sizes under a heading, or one line saying why there are none. The gradation passed in
// must be the selected one, because the photo set and the reason for missing sizes are looked up
// through m_selected.
void CDlgWolmanCount::AddResultRows(int& row, const Gradation& gradation) {
  CSpreadSheetTavik& grid = *m_grid;
  if (gradation.m_gradationType == Particle::kStandardRiprap) {
    AddBoldSectionRow(grid, row, "Results");
    // A class of the profile and a band of the gradation's own curves alike: the sizes the
    // gradation took from its curves.
    for (const Particle::GradationResult* result : Particle::kBandResults) {
      AddResultRow(grid, row, *result, gradation);
    }
    return;
  }
  // A photo set refused for its correction factor has no results: its refusal stands there;
  // so does why a gradation entered has no sizes (no stones, no photograph set up).
  const DigitalGradationCalcs::EDigitalGradationMainCalc* set =
      gradation.m_gradationType == Particle::kImageGradation ? LinkedPhotoSet() : nullptr;
  // Stays empty for a gradation without a photo set. When there is a refusal it takes precedence
  // in the choice below, ahead of missing input and of the analysis's own reason.
  const std::string refusal = set != nullptr ? set->CorrectionFactorRefusal() : std::string();
  const std::string noResults =
      !refusal.empty()       ? refusal
      : !gradation.HasData() ? std::string("Results will be shown when all the input is entered")
                             : m_analysis.NoSizesReason(static_cast<std::size_t>(m_selected));
  if (!noResults.empty()) {
    AddBoldSectionRow(grid, row, noResults);
    // The message may be longer than a label, so it gets the full width. FitColumns recognises it
    // by this span and leaves it out of the measurement.
    grid.setSpan(row, 0, 1, kColumns);
    return;
  }
  AddBoldSectionRow(grid, row, "Results");
  for (const Particle::GradationResult* result : Particle::kCountResults) {
    AddResultRow(grid, row, *result, gradation);
  }
  // The sizes of photographs are weighed with the set's correction factor.
  if (set != nullptr) {
    // set is null unless this is an image gradation, so a count entered by hand gets no factor
    // row.
    KeywordCards::ShownQuantity factor =
        KeywordCards::DialogRow(DigitalGradationCalcs::kCorrectionFactorInput, *set, GridUnitsSI);
    factor.label = "  " + factor.label;
    AddGridShownRow(grid, row, factor, set->SizeWeightingNote(), true);
    // The weighting note is wrapped in the row just added, which is why row must not move on
    // before this call.
    WrapGridNote(grid, row);
  }
}

void CDlgWolmanCount::FitColumns() {
  CSpreadSheetTavik& grid = *m_grid;
  // The labels set the width; a section text spanning the row does not.
  QFont bold = grid.font();
  // Section titles are drawn in bold, so all labels are measured with the bold font.
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  int labelWidth = 0;
  for (int row = 0; row < grid.GetRowCount(); ++row) {
    if (grid.columnSpan(row, 0) == 1) {
      labelWidth =
          std::max(labelWidth,
                   metrics.horizontalAdvance(QString::fromUtf8(grid.GetItemText(row, 0).c_str())));
    }
  }
  grid.setColumnWidth(0, labelWidth + kCellMargins);
  grid.setColumnWidth(1, kValueColumnWidth);
  grid.setColumnWidth(2, kUnitsColumnWidth);
  // The notes are in the last column, which takes whatever width the three fixed columns leave.
  grid.horizontalHeader()->setStretchLastSection(true);
}

// Carries a finished cell edit over into the analysis. Only column 1 holds values that can be
// changed, so an edit elsewhere is ignored, as is one that ends when no gradation is selected.
void CDlgWolmanCount::OnEndEditGrid(int row, int column) {
  Gradation* gradation = SelectedGradation();
  if (gradation == nullptr || column != 1) {
    return;
  }
  // The name is free text and has no list position, so it is handled before the cell is read as a
  // choice.
  if (row == m_nameRow) {
    OnNameEdited(row);
    return;
  }
  // For a choice cell the item data is the position picked in its list; a negative value means
  // there is no choice to apply.
  const auto choice = static_cast<int>(m_grid->GetItemData(row, column));
  if (choice < 0) {
    return;
  }
  if (row == m_kindRow) {
    m_analysis.ChooseGradationKind(static_cast<std::size_t>(m_selected), choice);
  } else if (row == m_countTypeRow) {
    m_analysis.SetGradationCountType(static_cast<std::size_t>(m_selected), choice);
  } else if (row == m_riprapClassRow) {
    // The list was built from the current profile's classes, so the same number separates them
    // from the entry that follows: with five classes, 0 to 4 are classes and 5 becomes -1.
    const int classes =
        static_cast<int>(ProfileDatabase::GetCurrentProfile().m_riprapClasses.size());
    // The entry after the profile's classes is the band of the gradation's own curves.
    gradation->SetRiprapIndex(choice >= classes ? -1 : choice);
  } else {
    return;
  }
  // A new choice can change results and even which rows exist, so the whole grid is rebuilt and
  // not just this cell.
  m_refill.Request(row);
}

void CDlgWolmanCount::OnNameEdited(int row) {
  const std::string name = m_grid->GetItemText(row, 1);
  // An empty name is not stored; the rebuild puts the previous name back into the cell.
  if (name.empty()) {
    m_refill.Request(row);
    return;
  }
  m_analysis.RenameGradation(static_cast<std::size_t>(m_selected), name);
  // Changing the one item's text leaves the list and its selection alone, so no selection signal
  // fires. item() returns null for a row that does not exist.
  if (QListWidgetItem* item = m_list->item(m_selected)) {
    item->setText(QString::fromUtf8(name.c_str()));
  }
  m_refill.Request(row);
}

// Opens the editor that belongs to the pressed button. The row is compared with the markers when
// this runs, and a row that matches none of them does nothing.
void CDlgWolmanCount::OnGridButton(int row) {
  Gradation* gradation = SelectedGradation();
  if (gradation == nullptr) {
    return;
  }
  if (row == m_defineRow && gradation->m_gradationType == Particle::kParticleCount) {
    // The result is not needed: after Cancel the gradation is unchanged, and the rebuild below
    // shows the same values again.
    EditEmbeddedParticleCountCalc(*gradation, this);
  } else if (row == m_defineRow && gradation->m_gradationType == Particle::kImageGradation) {
    DigitalGradationCalcs::EDigitalGradationMainCalc* set = LinkedPhotoSet();
    // Without a linked set, or after Cancel, nothing has changed, so the copying below and the
    // rebuild are both skipped.
    if (set == nullptr || !EditEmbeddedDigitalGradationMainCalc(*set, this)) {
      return;
    }
    // The photo set holds the edited data, while the grid shows the gradation. Count type and
    // transects are copied across so that the two agree before the next computation.
    gradation->m_countType = set->m_countType;
    gradation->m_transects = set->GetParticleCount().m_transects;
  } else if (row == m_upperRangeRow || row == m_lowerRangeRow) {
    // The range curves are computed first, so the editor opens on curves that match the
    // gradation's present inputs.
    gradation->Compute();
    EditXYSeries(row == m_upperRangeRow ? gradation->m_upperRange : gradation->m_lowerRange, this);
  } else {
    return;
  }
  m_refill.Request(row);
}

}  // namespace WolmanCountDlg

using WolmanCountDlg::CDlgWolmanCount;

bool EditWolmanCountCalc(int index, QWidget* parent) {
  return CalcEditorEntries::EditProjectCalc<EWolmanCountCalcs, CDlgWolmanCount,
                                            &CDlgWolmanCount::Analysis>(
      index, ZovCalcs::WOLMANCOUNT, parent);
}

bool EditCurrentWolmanCountCalc(QWidget* parent) {
  return EditWolmanCountCalc(EKorvaneProject::GetCurrentCalcIndex(), parent);
}

bool EditEmbeddedWolmanCountCalc(EWolmanCountCalcs& analysis, QWidget* parent) {
  return CalcEditorEntries::EditHeldCalc<EWolmanCountCalcs, CDlgWolmanCount,
                                         &CDlgWolmanCount::Analysis>(analysis, parent);
}

// Edits one calculation during a batch run: kind 0 opens the whole analysis, kind 1 only its first
// particle count. It returns false for an index without such a calculation, for any other kind and
// after Cancel.
bool EditWolmanCountInBatch(int index, int dialogKind) {
  EWolmanCountCalcs* analysis =
      EKorvaneProject::GetCalc<EWolmanCountCalcs>(index, ZovCalcs::WOLMANCOUNT);
  if (analysis == nullptr || dialogKind < 0 || dialogKind > 1) {
    return false;
  }
  // The dialogs work on this copy, and the project's analysis is assigned only after OK, so a
  // cancelled edit leaves it untouched.
  EWolmanCountCalcs copy = *analysis;
  if (dialogKind == 0) {
    if (!EditEmbeddedWolmanCountCalc(copy)) {
      return false;
    }
  } else {
    // Only the first gradation of the plain particle-count kind is taken; later ones and the
    // riprap and image kinds are passed over. The iterator points into copy, so the edit lands
    // there.
    auto count = std::find_if(copy.m_particleCounts.begin(), copy.m_particleCounts.end(),
                              [](const Particle::EParticleCountCalcs& gradation) {
                                return gradation.m_gradationType == Particle::kParticleCount;
                              });
    // Without a particle count there is nothing to edit; the run saves as it stands.
    if (count == copy.m_particleCounts.end()) {
      return true;
    }
    if (!EditEmbeddedParticleCountCalc(*count)) {
      return false;
    }
  }
  *analysis = copy;
  return true;
}
