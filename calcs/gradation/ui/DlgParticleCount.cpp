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
#include "core/KorvaneProject.h"
#include "core/UnitConverter.h"
#include "kit/CalcEditorEntries.h"
#include "kit/DialogButtons.h"
#include "kit/DialogControls.h"
#include "kit/DlgXYSeries.h"
#include "kit/GridRowHelpers.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/GridCell.h"
#include "tavikutil/SpreadSheetTavik.h"

using WolmanCountCalcs::ParticleCountCalcs::EParticleCountCalcs;

namespace WolmanCountDlg::ParticleCountDlg {
namespace {

constexpr int kColumns = 4;
constexpr int kBold = 700;
constexpr int kHeaderHeight = 60;
constexpr int kSizePrecision = 2;
constexpr int kPercentPrecision = 1;
// Centred, broken into lines.
constexpr unsigned kHeaderFormat = 1 | GridFormat::kWordBreak;
constexpr GridColour kResultColor = GridRGB(225, 225, 225);
// A class bound of this size (in) or more is the catch-all class of larger stones.
constexpr double kLargerBound = 100000.0;
constexpr int kListHeight = 110;
constexpr int kGridColumnWidth = 90;

const char kNoTransects[] = "Please enter at least one transects";

std::string TransectName(const XYSeries::EXYSeries& transect) {
  std::string name(static_cast<std::size_t>(transect.GetNameLength()), ' ');
  transect.GetName(name);
  return name;
}

}  // namespace

CDlgParticleCount::CDlgParticleCount(const EParticleCountCalcs& count, QWidget* parent)
    : CDialogTavik(kTemplateId, parent), m_count(count) {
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
      m_count.m_transects[i].SetName("Transect " + std::to_string(i + 1));
    }
  }
  const int transects = static_cast<int>(m_count.m_transects.size());
  {
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    for (const XYSeries::EXYSeries& transect : m_count.m_transects) {
      m_list->addItem(QString::fromUtf8(TransectName(transect).c_str()));
    }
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
    XYSeries::EXYSeries& transect = m_count.m_transects[static_cast<std::size_t>(m_selection)];
    if (m_count.m_editable) {
      EditXYSeries(transect, this);
    } else {
      // A photograph's sizes are its analysis's: they are shown, never changed here.
      XYSeries::EXYSeries shown(transect);
      shown.SetViewOnly(true);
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
  m_selection = m_count.m_transects.empty() ? -1 : selected - 1;
  ShowList();
}

void CDlgParticleCount::OnPlotResults() {
  ShowGradationPlot(
      WolmanCountCalcs::ParticleCountPlotData(m_count, KorvaneProject::EKorvaneProject::GetUnits()),
      mapToGlobal(QPoint(0, 0)));
}

void CDlgParticleCount::FillGrid() {
  m_count.Compute();
  CSpreadSheetTavik& grid = *m_grid;
  grid.SetRowCount(0);
  grid.SetColumnCount(0);
  grid.EnableCustomTabs(true);
  GridUnitsSI = KorvaneProject::EKorvaneProject::GetUnits();
  if (!m_count.HasData()) {
    GridColumnCount = 1;
    grid.SetColumnCount(1);
    grid.SetRowCount(1);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    SetGridCellReadOnlyText(grid, 0, 0, kNoTransects, GridSectionColor);
    grid.SetItemFontWeight(0, 0, kBold);
    grid.horizontalHeader()->setStretchLastSection(true);
    return;
  }
  FillClassRows();
}

void CDlgParticleCount::FillClassRows() {
  CSpreadSheetTavik& grid = *m_grid;
  const std::size_t classes = m_count.m_categorySizes.size();
  GridColumnCount = kColumns;
  grid.SetColumnCount(kColumns);
  grid.SetRowCount(static_cast<int>(classes) + 1);
  grid.SetFixedRowCount(1);
  grid.SetFixedColumnCount(0);
  const bool si = GridUnitsSI;
  SetGridRowTexts(grid, 0,
                  {si ? "Particle\nSize\n(mm)" : "Particle\nSize\n(in)", "Particle\nCount",
                   "Cumulative\nParticle\nCount", "Cumulative\nPercent Finer\n(%)"},
                  GridTextColor, true, true);
  for (int column = 0; column < kColumns; ++column) {
    SetGridCellReadOnly(grid, 0, column, GridSectionColor);
    grid.SetItemFontWeight(0, column, kBold);
    grid.SetItemFormat(0, column, kHeaderFormat);
  }
  grid.SetRowHeight(0, kHeaderHeight);
  for (std::size_t i = 0; i < classes; ++i) {
    const int row = static_cast<int>(i) + 1;
    const double bound = m_count.m_categorySizes[i];
    if (bound >= kLargerBound) {
      SetGridCellText(grid, row, 0, "Larger");
    } else {
      const double shown = si ? UnitConverter::ConvertUnits("in", "mm", bound) : bound;
      SetGridCellFloat(grid, row, 0, &shown, kSizePrecision);
    }
    const int count = i < m_count.m_categoryCounts.size() ? m_count.m_categoryCounts[i] : 0;
    const int cumulative =
        i < m_count.m_cumulativeCounts.size() ? m_count.m_cumulativeCounts[i] : 0;
    const double percent =
        i < m_count.m_fractionFiner.size() ? m_count.m_fractionFiner[i] * 100.0 : 0.0;
    SetGridCellInt(grid, row, 1, &count);
    SetGridCellInt(grid, row, 2, &cumulative);
    SetGridCellFloat(grid, row, 3, &percent, kPercentPrecision);
    for (int column = 0; column < kColumns; ++column) {
      SetGridCellReadOnly(grid, row, column, kResultColor);
    }
  }
  grid.horizontalHeader()->setStretchLastSection(false);
  for (int column = 0; column < kColumns; ++column) {
    grid.horizontalHeader()->setSectionResizeMode(column, QHeaderView::Stretch);
  }
}

}  // namespace WolmanCountDlg::ParticleCountDlg

bool EditEmbeddedParticleCountCalc(EParticleCountCalcs& count, QWidget* parent) {
  using WolmanCountDlg::ParticleCountDlg::CDlgParticleCount;
  return CalcEditorEntries::EditHeldCalc<EParticleCountCalcs, CDlgParticleCount,
                                         &CDlgParticleCount::Count>(count, parent);
}
