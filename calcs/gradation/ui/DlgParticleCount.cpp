/*
 * Runs the window in which one count's transects are added, edited, viewed, deleted and plotted.
 * The handlers for selecting, adding, editing and deleting work on m_count and m_selection and
 * then call ShowList, which rebuilds the list and ends in FillGrid, where the count is computed
 * again and the table redrawn. The handlers share m_selection, an index into m_count.m_transects
 * that is checked against the current number of transects before it is used. BuildControls has to
 * run first, because ShowList and FillGrid use the widgets it creates.
 */
#include "calcs/gradation/ui/DlgParticleCount.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QWidget>
#include <cstddef>
#include <string>

#include "calcs/gradation/GradationPlotData.h"
#include "calcs/gradation/ui/GradationPlot.h"
#include "calcs/gradation/ui/ParticleClassTable.h"
#include "calcs/profiles/ProfileRanges.h"
#include "core/KorvaneProject.h"
#include "kit/CalcEditorEntries.h"
#include "kit/DialogButtons.h"
#include "kit/DialogControls.h"
#include "kit/DisplayUnits.h"
#include "kit/DlgXYSeries.h"
#include "kit/GridRowHelpers.h"
#include "kit/SavedRecord.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/SpreadSheetTavik.h"

using WolmanCountCalcs::ParticleCountCalcs::EParticleCountCalcs;

namespace WolmanCountDlg::ParticleCountDlg {
namespace {

constexpr int kBold = 700;
constexpr GridColour kResultColor = GridRGB(225, 225, 225);
constexpr int kListHeight = 110;
constexpr int kGridColumnWidth = 90;

const char kNoTransects[] = "Please enter at least one transects";

// The string gets its full length before the call, because GetName is handed the string itself to
// fill.
std::string TransectName(const XYSeries::EXYSeries& transect) {
  std::string name(static_cast<std::size_t>(transect.GetNameLength()), ' ');
  transect.GetName(name);
  return name;
}

}  // namespace

CDlgParticleCount::CDlgParticleCount(const EParticleCountCalcs& count, QWidget* parent)
    : CDialogTavik(kTemplateId, parent), m_count(count) {
  // The callback reads m_count each time it is called, so it reports the edited state and not the
  // one the dialog opened with.
  WatchRecord([this] { return SavedRecord::WithProject(m_count); });
  setWindowTitle(QStringLiteral("Define Particle Counts"));
  BuildControls();
}

void CDlgParticleCount::BuildControls() {
  auto* content = new QWidget(this);
  auto* layout = new QGridLayout(content);
  layout->setContentsMargins(0, 0, 0, 0);
  m_list = new QListWidget(content);
  SetControlId(m_list, kTransectListId);
  m_list->setFixedHeight(kListHeight);
  layout->addWidget(m_list, 0, 0);
  auto* buttons = new QVBoxLayout;
  m_add = MakeCommandButton("Add Transect", content, kAddTransectId);
  m_edit = MakeCommandButton("Edit Transect", content, kEditTransectId);
  m_delete = MakeCommandButton("Delete Transect", content, kDeleteTransectId);
  m_plot = MakeCommandButton("Plot Results", content, kPlotResultsId);
  for (QPushButton* button : {m_add, m_edit, m_delete, m_plot}) {
    buttons->addWidget(button);
  }
  buttons->addStretch(1);
  layout->addLayout(buttons, 0, 1);
  m_grid = new CSpreadSheetTavik(content);
  SetControlId(m_grid, kGridId);
  layout->addWidget(m_grid, 1, 0, 1, 2);
  layout->setRowStretch(1, 1);
  layout->setColumnStretch(0, 1);
  LayOutWithOkCancel(this, content);
  setSizeGripEnabled(true);
  // Four grid columns and 60 pixels to spare: 4 * 90 + 60 = 420 wide.
  resize(4 * kGridColumnWidth + 60, 520);

  connect(m_add, &QPushButton::clicked, this, [this] { OnAddTransect(); });
  connect(m_edit, &QPushButton::clicked, this, [this] { OnEditTransect(); });
  connect(m_delete, &QPushButton::clicked, this, [this] { OnDeleteTransect(); });
  connect(m_plot, &QPushButton::clicked, this, [this] { OnPlotResults(); });
  connect(m_list, &QListWidget::currentRowChanged, this, [this] { OnSelectTransect(); });
}

void CDlgParticleCount::OnInitDialog() {
  CDialogTavik::OnInitDialog();
  if (!m_count.m_editable) {
    m_edit->setText(QStringLiteral("View Particle Counts"));
    m_add->hide();
    m_delete->hide();
  }
  m_count.Compute();
  ShowList();
}

void CDlgParticleCount::OnSelectTransect() {
  m_selection = m_list->currentRow();
  ShowList();
}

void CDlgParticleCount::ShowList() {
  if (m_count.m_editable) {
    for (std::size_t i = 0; i < m_count.m_transects.size(); ++i) {
      // Names follow position: after the second of three transects is deleted, the former
      // "Transect 3" becomes "Transect 2". A count that is not editable keeps the names it came
      // with.
      m_count.m_transects[i].SetName("Transect " + std::to_string(i + 1));
    }
  }
  const int transects = static_cast<int>(m_count.m_transects.size());
  {
    // Clearing the list and setting its row would emit currentRowChanged, and OnSelectTransect
    // would then overwrite m_selection and call ShowList again from inside itself. The block ends
    // with this scope, before the grid is filled.
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    for (const XYSeries::EXYSeries& transect : m_count.m_transects) {
      m_list->addItem(QString::fromUtf8(TransectName(transect).c_str()));
    }
    // m_selection starts at 0, so the first transect is selected when the dialog opens. In an
    // empty count 0 < 0 fails, the list gets row -1 and the edit button below is disabled.
    m_list->setCurrentRow(m_selection < transects ? m_selection : -1);
  }
  m_edit->setEnabled(m_selection >= 0 && m_selection < transects);
  FillGrid();
}

void CDlgParticleCount::OnAddTransect() {
  m_count.AddTransect();
  // The new transect is selected, ready to be edited.
  m_selection = static_cast<int>(m_count.m_transects.size()) - 1;
  ShowList();
}

void CDlgParticleCount::OnEditTransect() {
  const int transects = static_cast<int>(m_count.m_transects.size());
  if (m_selection >= 0 && m_selection < transects) {
    // The editor works on the element inside the vector, so no transect may be added or removed
    // while this reference is in use.
    XYSeries::EXYSeries& transect = m_count.m_transects[static_cast<std::size_t>(m_selection)];
    if (m_count.m_editable) {
      // Every point of a transect entered here is a stone: a blank one is refused too.
      XYSeries::XYSeriesRules rules;
      rules.y = &ProfileRanges::kParticleSize;
      rules.check = [](const XYSeries::EXYSeries& edited) {
        return WolmanCountCalcs::ParticleCountCalcs::TransectSizeProblem(edited, ShowsSI(), false);
      };
      EditXYSeries(transect, this, rules);
    } else {
      // A photograph's sizes are its analysis's: they are shown, never changed here.
      XYSeries::EXYSeries shown(transect);
      shown.SetViewOnly(true);
      // The editor gets a view-only copy, and its result is ignored because there is nothing to
      // take back.
      EditXYSeries(shown, this);
    }
    ShowList();
  }
  m_count.Compute();
}

void CDlgParticleCount::OnDeleteTransect() {
  const int selected = m_list->currentRow();
  if (selected < 0) {
    return;
  }
  m_count.RemoveTransect(selected);
  // The transect above the deleted one is selected next: deleting row 2 selects row 1. Deleting
  // row 0 gives -1, so nothing is selected even if transects remain.
  m_selection = m_count.m_transects.empty() ? -1 : selected - 1;
  ShowList();
}

void CDlgParticleCount::OnPlotResults() {
  // The plot is made from m_count, so it includes edits that have not yet been confirmed with OK.
  ShowGradationPlot(
      WolmanCountCalcs::ParticleCountPlotData(m_count, KorvaneProject::EKorvaneProject::GetUnits()),
      mapToGlobal(QPoint(0, 0)));
}

void CDlgParticleCount::FillGrid() {
  // The count is computed before it is asked for stones or data, so the choice below rests on the
  // transects as they now stand.
  m_count.Compute();
  CSpreadSheetTavik& grid = *m_grid;
  grid.SetRowCount(0);
  grid.SetColumnCount(0);
  grid.EnableCustomTabs(true);
  // GridUnitsSI is shared with the other grids, so it is set again at each fill. FillClassRows
  // reads it and must come later.
  GridUnitsSI = KorvaneProject::EKorvaneProject::GetUnits();
  // Without stones there are no classes: the grid says why, once.
  if (!m_count.CountsStones()) {
    GridColumnCount = 1;
    grid.SetColumnCount(1);
    grid.SetRowCount(1);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    SetGridCellReadOnlyText(
        grid, 0, 0,
        m_count.HasData() ? WolmanCountCalcs::ParticleCountCalcs::kNoStonesText : kNoTransects,
        GridSectionColor);
    grid.SetItemFontWeight(0, 0, kBold);
    grid.horizontalHeader()->setStretchLastSection(true);
    return;
  }
  FillClassRows();
}

void CDlgParticleCount::FillClassRows() {
  FillParticleClassTable(*m_grid, m_count, GridUnitsSI, kResultColor);
}

}  // namespace WolmanCountDlg::ParticleCountDlg

bool EditEmbeddedParticleCountCalc(EParticleCountCalcs& count, QWidget* parent) {
  using WolmanCountDlg::ParticleCountDlg::CDlgParticleCount;
  return CalcEditorEntries::EditHeldCalc<EParticleCountCalcs, CDlgParticleCount,
                                         &CDlgParticleCount::Count>(count, parent);
}
