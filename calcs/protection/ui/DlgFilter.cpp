/*
 * Lists the items of a filter design from the riprap down to the base soil and edits the selected
 * one in a grid, on the dialog's own copy of the set. RefreshList is the hub: it computes the
 * items, numbers them by list row, picks the page and has FillGrid build it. The fill methods
 * record which row holds what, and the edit handlers use those records to change the set and
 * request another refresh. A link between items is held both as a pointer and as a list row
 * number, so a change of the layers must renumber and store the numbers again.
 */
#include "calcs/protection/ui/DlgFilter.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "calcs/profiles/ProfileDatabase.h"
#include "calcs/protection/FilterInputs.h"
#include "calcs/protection/RiprapBaseCalcs.h"
#include "calcs/protection/ui/FilterGradationPlot.h"
#include "core/KorvaneProject.h"
#include "kit/DialogButtons.h"
#include "kit/DisplayUnits.h"
#include "kit/DlgXYSeries.h"
#include "kit/GridRowHelpers.h"
#include "kit/RiprapClassGrid.h"
#include "kit/SavedRecord.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/GridCell.h"

using RiprapCalcs::FilterCalcs::EFilterBaseCalcs;
using RiprapCalcs::FilterCalcs::EFilterCalcs;
using RiprapCalcs::FilterCalcs::EGeotextileCalcs;
using RiprapCalcs::FilterCalcs::EGranularCalcs;
namespace FilterInputs = RiprapCalcs::FilterCalcs::FilterInputs;

namespace RiprapDlg::FilterDlg {

namespace {

constexpr int kColumns = 4;
// Rows enough for the longest page; the grid is cut to the rows filled.
constexpr int kMostRows = 40;
constexpr int kUnitsWidth = 50;

constexpr GridColour kPassColour = GridRGB(50, 150, 50);
constexpr GridColour kFailColour = GridRGB(200, 5, 5);

// The indent of an input's caption under its section.
const std::string kIndent = "  ";
// Sizes are kept in inches and shown in the project's unit, so a stored 0.5 reads as 0.5 in or as
// 12.7 mm. The first pair is the text of the units column, the second the labels the conversion
// works with.
constexpr DisplayUnit kSize{"in", "mm", "in", "mm"};
// A50: the filter's D50 over the base's, the same in both unit systems.
constexpr DisplayUnit kSizeRatio{"D50/D50 base", "D50/D50 base", "", ""};

const char kIncompleteHeading[] = "Results will be shown when all the input is entered";
const char kCurveNote[] =
    "It is recommended to specify a D10 and D60 to ensure best results for computing the "
    "Coefficient of Uniformity";
const char kStrengthNote[] = "Only required to determine a geotextile filter's suitability";
// The position of a text is its code: OnChoiceEdited stores entry 1 as WAVE_ATTACK and anything
// else as OPEN_CHANNEL, and m_flowType picks the entry shown. The order must stay in step with
// that enum.
const std::vector<std::string> kFlowTypes = {"open channel", "wave attack"};

// The same advice serves two rows: beside is true for the note next to the curve button and false
// for the one on the D50 row, which differ in the opening words. The metric limits are round
// figures of their own, not conversions of 4 and 8 inches (101.6 and 203.2 mm).
std::string ThicknessNote(bool beside) {
  const bool si = ShowsSI();
  const std::string start = beside ? "The thickness" : "Thickness";
  return start + (si ? " of granular filters should be no less than 100mm and no greater than 200mm"
                     : " of granular filters should be no less than 4\" and no greater than 8\"");
}

// A parameter row of a value kept in U.S. customary units, shown in the project's.
void AddValueRow(CSpreadSheetTavik& grid, int& row, const std::string& caption, double stored,
                 const DisplayUnit& unit, int decimals, bool readOnly,
                 const std::string& note = std::string()) {
  // A row counter names the last row filled, so the helper steps on before it writes. A page
  // starts at 0, the header row; its first row is therefore 1, and the final value of the counter
  // is what FinishGrid takes.
  ++row;
  SetGridCellReadOnlyText(grid, row, 0, caption, GridLabelColor);
  const double shown = ToShown(stored, unit);
  SetGridCellFloat(grid, row, 1, &shown, decimals);
  if (readOnly) {
    SetGridCellReadOnly(grid, row, 1, GridReadOnlyColor);
  }
  SetGridCellReadOnlyText(grid, row, 2, ShownUnits(unit), GridLabelColor);
  SetGridCellReadOnlyText(grid, row, 3, note, GridLabelColor);
}

void AddResultRow(CSpreadSheetTavik& grid, int& row, const std::string& caption, double stored,
                  const DisplayUnit& unit, int decimals, const std::string& note = std::string()) {
  AddValueRow(grid, row, caption, stored, unit, decimals, true, note);
}

void AddVerdictRow(CSpreadSheetTavik& grid, int& row, bool pass, const std::string& passText,
                   const std::string& failText) {
  if (pass) {
    AddGridStatusRow(grid, row, passText, kPassColour);
  } else {
    AddGridWarningRow(grid, row, failText, kFailColour);
  }
}

// The list's columns of an item: its name, the layer it rests on, its verdict.
std::array<std::string, 3> ListTexts(const EFilterBaseCalcs& item) {
  std::string status;
  // The verdict is read from a flag that the item's compute leaves behind, so RefreshList computes
  // the riprap and each layer before asking for their texts. Missing input is tested first, so
  // that no verdict is given for an item whose data is incomplete.
  if (!item.CheckInput()) {
    status = "Required Data Entry: Incomplete";
  } else if (item.m_retentionSuitable) {
    status = "Filter Suitability: Filter is Suitable";
  } else {
    status = "Filter Suitability: Filter is NOT Suitable";
  }
  return {item.GetName(), item.m_base != nullptr ? "Finer Layer: " + item.m_base->GetName() : "",
          status};
}

}  // namespace

CDlgFilter::CDlgFilter(const EFilterCalcs& set, QWidget* parent)
    : CDialogTavik(4571, parent),
      m_set(set),
      m_list(new QTreeWidget(this)),
      m_grid(new CSpreadSheetTavik(this)),
      m_addGranular(new QPushButton(QStringLiteral("Add Granular Filter"), this)),
      m_addGeotextile(new QPushButton(QStringLiteral("Add Geotextile Filter"), this)),
      m_delete(new QPushButton(QStringLiteral("Delete Filter"), this)),
      m_plot(new QPushButton(QStringLiteral("Plot All Gradation Curves..."), this)),
      m_refill(m_grid, [this] { RefreshList(); }) {
  WatchRecord([this] { return SavedRecord::WithProject(m_set); });
  setWindowTitle(QStringLiteral("Granular/Geotextile Filter Design"));
  SetControlId(m_list, kListId);
  SetControlId(m_grid, kGridId);
  SetControlId(m_addGranular, kAddGranularId);
  SetControlId(m_addGeotextile, kAddGeotextileId);
  SetControlId(m_delete, kDeleteId);
  SetControlId(m_plot, kPlotId);
  // In a QDialog an auto-default button can be pressed by the Enter key. Enter also ends an edit
  // in this grid, so without this line it could add or delete a filter as well.
  for (QPushButton* button : {m_addGranular, m_addGeotextile, m_delete, m_plot}) {
    button->setAutoDefault(false);
  }

  m_list->setColumnCount(3);
  m_list->setHeaderHidden(true);
  m_list->setRootIsDecorated(false);
  m_list->setUniformRowHeights(true);
  m_list->setSelectionMode(QAbstractItemView::SingleSelection);
  m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  m_list->setMinimumHeight(110);
  m_list->setStyleSheet(QStringLiteral("QTreeView::item { padding-right: 16px; }"));
  m_grid->horizontalHeader()->setStretchLastSection(true);

  auto* content = new QWidget(this);
  auto* buttons = new QVBoxLayout;
  for (QPushButton* button : {m_addGranular, m_addGeotextile, m_delete, m_plot}) {
    buttons->addWidget(button);
  }
  buttons->addStretch(1);
  auto* top = new QHBoxLayout;
  top->addWidget(m_list, 1);
  top->addLayout(buttons);
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->addLayout(top, 1);
  column->addWidget(m_grid, 4);
  LayOutWithOkCancel(this, content);
  setSizeGripEnabled(true);
  resize(980, 740);

  // The position in the list is the row number that RefreshList and OnDeleteFilter work with.
  // RefreshList rebuilds the list with its signals blocked, so this handler is not entered a
  // second time from there.
  connect(m_list, &QTreeWidget::currentItemChanged, this, [this] {
    m_selectedRow = m_list->indexOfTopLevelItem(m_list->currentItem());
    RefreshList();
  });
  connect(m_grid, &CSpreadSheetTavik::endLabelEdit, this, &CDlgFilter::OnEndLabelEdit);
  connect(m_grid, &CSpreadSheetTavik::editEnded, this, &CDlgFilter::OnEditEnded);
  connect(m_grid, &CSpreadSheetTavik::cellButtonPressed, this, &CDlgFilter::OnGridButtonClick);
  connect(m_addGranular, &QPushButton::clicked, this, &CDlgFilter::OnAddGranularFilter);
  connect(m_addGeotextile, &QPushButton::clicked, this, &CDlgFilter::OnAddGeotextileFilter);
  connect(m_delete, &QPushButton::clicked, this, &CDlgFilter::OnDeleteFilter);
  connect(m_plot, &QPushButton::clicked, this, &CDlgFilter::PlotGradationCurves);
}

void CDlgFilter::OnInitDialog() {
  CDialogTavik::OnInitDialog();
  SetMinTrackSize(300, 300);
  // The riprap's gradation is that of its class; a class the profile does not hold
  // leaves the curve as it is.
  const int classIndex = m_set.m_selectedRiprapClass;
  const Profiles::EProfile profile = RiprapCalcs::CopySelectedProfile();
  if (classIndex >= 0 && classIndex < static_cast<int>(profile.m_riprapClasses.size())) {
    std::vector<double> sizes;
    std::vector<double> percents;
    profile.m_riprapClasses[static_cast<std::size_t>(classIndex)].GetAverageGradation(sizes,
                                                                                      percents);
    XYSeries::EXYSeries& curve = m_set.Riprap().GradationCurve();
    curve.SetXValues(sizes);
    curve.SetYValues(percents);
  }
  // The pointers between items must stand before the first refresh: the list shows the name of
  // each item's finer layer through m_base, and StoreBaseIds writes the numbers back from the
  // links.
  m_set.LinkLayers();
  RefreshList();
}

// Rows run from the riprap at 0 through the layers to the soil at layers + 1. The selection is
// settled before anything is listed, because the loop over the layers also picks the page. The
// grid is filled last, once the numbers and links it reads are up to date.
void CDlgFilter::RefreshList() {
  m_set.SetWarned(false);
  EGranularCalcs& soil = m_set.Soil();
  EGranularCalcs& riprap = m_set.Riprap();
  const bool soilComplete = soil.CheckInput();
  const int layers = LayerCount();
  const int soilRow = layers + 1;
  // A row beyond the soil, as can remain when the list has become shorter, is pulled back to the
  // soil; with two layers that is row 3. While the soil is incomplete its page is forced whatever
  // was selected, since the other items are designed against it. No selection (-1) otherwise
  // becomes the riprap.
  int selected = std::min(m_selectedRow, soilRow);
  if (!soilComplete) {
    selected = soilRow;
  } else if (selected < 0) {
    selected = 0;
  }

  m_page = Page::kNone;
  // These pointers go into the set's layers, so they are dropped before the page is chosen again.
  // The loop below sets the one that fits the selected layer; for the riprap FillGrid may point
  // m_granular at it.
  m_geotextile = nullptr;
  m_granular = nullptr;
  m_riprapMode = false;
  std::vector<std::array<std::string, 3>> rows;
  // The riprap's verdict is that of the current input, whichever page is shown.
  riprap.Compute();
  rows.push_back(ListTexts(riprap));
  riprap.m_index = 0;
  if (selected == 0) {
    m_page = Page::kRiprap;
  }
  for (int row = 1; row <= layers; ++row) {
    // The layers are stored in the opposite order to the list. With three layers, row 1 is element
    // 2, row 2 element 1 and row 3 element 0. OnDeleteFilter uses the same subtraction to find the
    // element of a row.
    EFilterBaseCalcs& layer = *m_set.Layers()[static_cast<std::size_t>(layers - row)];
    layer.Compute();
    rows.push_back(ListTexts(layer));
    // The item's index is its list row. AddBaseChoiceRow and OnChoiceEdited compare base numbers
    // with it, so it has to be right before the grid is filled.
    layer.m_index = row;
    if (row != selected) {
      continue;
    }
    if (layer.GetType() == EFilterBaseCalcs::GEOTEXTILE) {
      m_page = Page::kGeotextile;
      m_geotextile = static_cast<EGeotextileCalcs*>(&layer);
    } else {
      m_page = Page::kGranular;
      m_granular = static_cast<EGranularCalcs*>(&layer);
    }
  }
  m_set.RenumberItems();
  m_set.StoreBaseIds();
  if (selected == soilRow) {
    m_page = Page::kSoil;
  }
  rows.push_back({soil.GetName(), "", soilComplete ? "" : " Start Here-- incomplete"});

  {
    // Clearing the list and setting the current item would both emit currentItemChanged, whose
    // handler calls this method again. The inner block ends the blocking before the grid is
    // filled, so later clicks of the user are heard.
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    for (const auto& texts : rows) {
      auto* item = new QTreeWidgetItem(m_list);
      for (int column = 0; column < 3; ++column) {
        item->setText(column, QString::fromUtf8(texts[static_cast<std::size_t>(column)].c_str()));
      }
    }
    m_list->setCurrentItem(m_list->topLevelItem(selected));
  }
  m_selectedRow = selected;
  m_delete->setEnabled(selected >= 1 && selected <= layers);
  FillGrid();
}

EFilterBaseCalcs* CDlgFilter::PageItem() {
  switch (m_page) {
    case Page::kSoil:
      return &m_set.Soil();
    case Page::kGeotextile:
      return m_geotextile;
    case Page::kGranular:
      return m_granular;
    case Page::kRiprap:
      return &m_set.Riprap();
    default:
      return nullptr;
  }
}

void CDlgFilter::FillGrid() {
  // The marks of the previous page are wiped to -1, which matches no grid row. Otherwise an edit
  // on the new page could be taken for a choice or button that stood at the same position on the
  // old one.
  m_marks = RowMarks();
  switch (m_page) {
    case Page::kSoil:
      FillSoilGrid();
      break;
    case Page::kGeotextile:
      FillGeotextileGrid();
      break;
    case Page::kGranular:
      FillGranularGrid();
      break;
    case Page::kRiprap: {
      const EFilterBaseCalcs* base = m_set.Riprap().m_base;
      // Riprap resting on a granular layer is judged like a granular filter, so it borrows that
      // page with m_granular pointing at the riprap and the mode flag leaving out the conductivity
      // rows. On any other base, or none, it gets its own page with the class summary.
      if (base != nullptr && base->GetType() == EFilterBaseCalcs::GRANULAR) {
        m_riprapMode = true;
        m_granular = &m_set.Riprap();
        FillGranularGrid();
      } else {
        FillRiprapGrid();
      }
      break;
    }
    default:
      StartGrid();
      FinishGrid(0);
      break;
  }
}

// Opens an empty page: going through zero rows drops the old cells, and the merged cells are
// cleared separately. GridColumnCount and GridUnitsSI are not members of the dialog but values
// shared with other grid code, so they are set anew for each page, before its first row is added.
void CDlgFilter::StartGrid() {
  CSpreadSheetTavik& grid = *m_grid;
  grid.SetRowCount(0);
  grid.clearSpans();
  grid.SetColumnCount(kColumns);
  grid.SetRowCount(kMostRows);
  grid.SetFixedRowCount(1);
  GridColumnCount = kColumns;
  GridUnitsSI = KorvaneProject::EKorvaneProject::GetUnits();
  SetGridRowTexts(grid, 0, {"Parameter", "Value", "Units", "Notes"}, GridTextColor, true, false);
  m_inputRows.Clear();
}

void CDlgFilter::FinishGrid(int lastRow) {
  m_grid->SetRowCount(lastRow + 1);
  SetColumnWidths();
}

// Each column as wide as its widest text in every row (the bold verdicts and the button
// and list captions included), the units column at least 50 pixels; the notes take the
// rest of the grid.
void CDlgFilter::SetColumnWidths() {
  constexpr int kTextMargins = 16;
  // Room for a button's frame or a list's arrow beside the caption.
  constexpr int kControlMargins = 32;
  int widths[3] = {0, 0, kUnitsWidth};
  for (int row = 0; row < m_grid->GetRowCount(); ++row) {
    for (int column = 0; column < 3; ++column) {
      const QTableWidgetItem* item = m_grid->item(row, column);
      if (item == nullptr) {
        continue;
      }
      // A value cell below the header gets the wider margin because it may hold a button or a
      // list: a text 60 pixels wide asks for 92 there, but for 76 in a caption or units cell or in
      // the header.
      const int margins = column == 1 && row > 0 ? kControlMargins : kTextMargins;
      const int width = QFontMetrics(item->font()).horizontalAdvance(item->text()) + margins;
      widths[column] = std::max(widths[column], width);
    }
  }
  for (int column = 0; column < 3; ++column) {
    m_grid->setColumnWidth(column, widths[column]);
  }
  WidenColumnsToTexts(*m_grid);
}

// The item is left out of its own choices, so entries and list rows drift apart below it. With
// three layers and the item at row 2, the entries 0, 1 and 2 stand for rows 1, 3 and 4 (the soil);
// a base number of 3 is thus shown as entry 1. The riprap is not among the layers, so nothing is
// skipped for it and base 3 is entry 2. OnChoiceEdited does the reverse, and both must change
// together.
void CDlgFilter::AddBaseChoiceRow(int& row, const EFilterBaseCalcs& item) {
  std::vector<std::string> names;
  const auto& layers = m_set.Layers();
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
    if (layer->get() != &item) {
      names.push_back((*layer)->GetName());
    }
  }
  names.push_back(m_set.Soil().GetName());
  // Entry c stands for list row c + 1, or c + 2 below the item's own row.
  int entry = item.m_baseId - 1;
  if (!item.m_isRiprap && item.m_baseId > item.m_index) {
    entry = item.m_baseId - 2;
  } else if (!item.m_isRiprap && item.m_baseId == item.m_index) {
    entry = -1;
  }
  AddGridChoiceRow(*m_grid, row, "  Fine Soil Type", names, entry, "");
  m_marks.baseChoice = row;
}

void CDlgFilter::AddCurveButtonRow(int& row, const std::string& note) {
  AddGridButtonRow(*m_grid, row, "", "Define Gradation Curve Data", note);
  m_marks.curveButton = row;
}

bool CDlgFilter::AddResultsHeading(int& row, bool complete) {
  AddGridSectionRow(*m_grid, row, complete ? "Results" : kIncompleteHeading);
  return complete;
}

void CDlgFilter::FillSoilGrid() {
  EGranularCalcs& soil = m_set.Soil();
  soil.Compute();
  StartGrid();
  CSpreadSheetTavik& grid = *m_grid;
  int row = 0;
  AddGridSectionRow(grid, row, "Input Parameters");
  AddGridTextRow(grid, row, "  Name", soil.GetName(), "", true);
  AddCurveButtonRow(row, "");
  m_inputRows.Add<EFilterBaseCalcs>(grid, row, FilterInputs::kConductivity, soil, kIndent);
  AddGridCheckRow(grid, row, "  Define Plasticity Index", soil.m_definePI, "");
  m_marks.definePI = row;
  // The index has a row of its own only while the box above it is ticked. Ticking goes through
  // OnGridButtonClick, which flips the flag and refills the page, so the rows below move by one.
  if (soil.m_definePI) {
    m_inputRows.Add<EFilterBaseCalcs>(grid, row, FilterInputs::kPlasticityIndex, soil, kIndent);
  }
  m_inputRows.Add<EFilterBaseCalcs>(grid, row, FilterInputs::kShearStrength, soil, kIndent,
                                    kStrengthNote);
  if (AddResultsHeading(row, soil.CheckInput())) {
    AddResultRow(grid, row, "  Coefficient of Uniformity", soil.GetCu(), DisplayUnits::kNone, 4);
    AddResultRow(grid, row, "  D50", soil.GetD50(), kSize, 6);
  }
  FinishGrid(row);
}

// Needs m_geotextile, which RefreshList sets together with the page. The two verdicts are
// separate: the first judges the opening size against the limits listed above it, the second the
// conductivity ratio in the row before it.
void CDlgFilter::FillGeotextileGrid() {
  EGeotextileCalcs& geotextile = *m_geotextile;
  geotextile.Compute();
  StartGrid();
  CSpreadSheetTavik& grid = *m_grid;
  int row = 0;
  AddGridSectionRow(grid, row, "Input Parameters");
  AddGridTextRow(grid, row, "  Name", geotextile.GetName(), "", false);
  AddBaseChoiceRow(row, geotextile);
  m_inputRows.Add<EFilterBaseCalcs>(grid, row, FilterInputs::kConductivity, geotextile, kIndent);
  m_inputRows.Add(grid, row, FilterInputs::kOpeningSize, geotextile, kIndent);
  AddGridChoiceRow(grid, row, "  Flow Type", kFlowTypes, geotextile.m_flowType, "");
  m_marks.flowType = row;
  if (AddResultsHeading(row, geotextile.CheckInput())) {
    AddGridSubsectionRow(grid, row, "  Soil Characteristics");
    AddResultRow(grid, row, "  Coefficient of Uniformity", geotextile.GetCu(), DisplayUnits::kNone,
                 4);
    AddResultRow(grid, row, "  D30", geotextile.m_baseD30, kSize, 6);
    AddResultRow(grid, row, "  D50", geotextile.GetD50(), kSize, 6);
    AddResultRow(grid, row, "  D90", geotextile.m_baseD90, kSize, 6);
    AddGridSubsectionRow(grid, row, "  Geotextile");
    AddResultRow(grid, row, "  Maximum O95", geotextile.m_maxO95, kSize, 6);
    AddResultRow(grid, row, "  Minimum O95", geotextile.m_minO95, kSize, 6);
    AddVerdictRow(grid, row, geotextile.m_retentionSuitable, "Filter opening size is Suitable",
                  "Filter opening size is NOT Suitable");
    AddResultRow(grid, row, "  Conductivity Ratio", geotextile.m_conductivityRatio,
                 DisplayUnits::kNone, 3);
    AddVerdictRow(grid, row, geotextile.m_permeabilitySuitable, "Filter Conductivity is Suitable",
                  "Filter Conductivity is NOT Suitable");
  }
  FinishGrid(row);
}

// Serves granular layers and, in riprap mode, the riprap itself. In that mode the name cannot be
// edited and the conductivity input, ratio and verdict are left out. m_granular must be set before
// the call, by RefreshList for a layer or by FillGrid for the riprap.
void CDlgFilter::FillGranularGrid() {
  EGranularCalcs& item = *m_granular;
  item.Compute();
  StartGrid();
  CSpreadSheetTavik& grid = *m_grid;
  int row = 0;
  AddGridSectionRow(grid, row, "Input Parameters");
  // The riprap keeps its name: the file gives it back as "Riprap" whatever it was.
  AddGridTextRow(grid, row, "  Name", item.GetName(), "", m_riprapMode);
  AddCurveButtonRow(row, m_riprapMode ? std::string() : ThicknessNote(true));
  AddBaseChoiceRow(row, item);
  if (!m_riprapMode) {
    m_inputRows.Add<EFilterBaseCalcs>(grid, row, FilterInputs::kConductivity, item, kIndent);
  }
  if (AddResultsHeading(row, item.CheckInput())) {
    AddResultRow(grid, row, "  Coefficient of Uniformity", item.GetCu(), DisplayUnits::kNone, 4);
    AddResultRow(grid, row, "  D50", item.GetD50(), kSize, 6, ThicknessNote(false));
    AddResultRow(grid, row, "  Maximum D50", item.m_maxD50, kSize, 6);
    AddResultRow(grid, row, "  Maximum A50", item.m_maxA50, kSizeRatio, 4);
    AddVerdictRow(grid, row, item.m_retentionSuitable, "Filter D50 is Suitable",
                  "Filter D50 is NOT Suitable");
    if (!m_riprapMode) {
      AddResultRow(grid, row, "  Conductivity Ratio", item.m_conductivityRatio, DisplayUnits::kNone,
                   3);
      AddVerdictRow(grid, row, item.m_permeabilitySuitable, "Filter Conductivity is Suitable",
                    "Filter Conductivity is NOT Suitable");
    }
  }
  FinishGrid(row);
}

// The riprap is computed and checked here by its soil variants, ComputeSoil and CheckSoilInput,
// not by the pair the granular page uses. It is reached when no granular layer lies directly under
// the stone, so no filter verdict is shown.
void CDlgFilter::FillRiprapGrid() {
  EGranularCalcs& riprap = m_set.Riprap();
  riprap.ComputeSoil();
  StartGrid();
  CSpreadSheetTavik& grid = *m_grid;
  int row = 0;
  AddGridSectionRow(grid, row, "Input Parameters");
  AddGridTextRow(grid, row, "  Name", riprap.GetName(), "", true);
  AddCurveButtonRow(row, "");
  AddBaseChoiceRow(row, riprap);
  if (AddResultsHeading(row, riprap.CheckSoilInput())) {
    const Profiles::EProfile profile = ProfileDatabase::GetCurrentProfile();
    const int classIndex = m_set.m_selectedRiprapClass;
    if (classIndex >= 0 && classIndex < static_cast<int>(profile.m_riprapClasses.size())) {
      const Profiles::ERiprapClass& riprapClass =
          profile.m_riprapClasses[static_cast<std::size_t>(classIndex)];
      // The class summary has no fixed length and could run past the usual 40 rows. A summary of
      // 12 rows makes the grid 52 rows long, which leaves the ordinary rows their full room;
      // FinishGrid cuts off what stays unused.
      grid.SetRowCount(std::max(grid.GetRowCount(),
                                kMostRows + Profiles::GetRiprapClassSummaryRowCount(riprapClass)));
      Profiles::AddRiprapClassSummaryRows(grid, row, riprapClass);
    }
    AddResultRow(grid, row, "  Coefficient of Uniformity", riprap.GetCu(), DisplayUnits::kNone, 4);
    AddResultRow(grid, row, "  D10", riprap.GetD10(), kSize, 6);
    AddResultRow(grid, row, "  D50", riprap.GetD50(), kSize, 6);
    AddResultRow(grid, row, "  D60", riprap.GetD60(), kSize, 6);
  }
  FinishGrid(row);
}

// One edit reports itself twice: this signal says that a cell was written, and editEnded then says
// how the edit ended. The cell is remembered here so that OnEditEnded can tell a written edit from
// one that was given up.
void CDlgFilter::OnEndLabelEdit(int row, int column) {
  m_writtenCell = std::make_pair(row, column);
}

void CDlgFilter::OnEditEnded(int row, int column, CSpreadSheetTavik::EditEnd how) {
  const bool written = m_writtenCell == std::make_pair(row, column);
  // The memory is cleared before any early return, so a written cell counts for one ended edit and
  // cannot match a later edit that wrote nothing. The comparison above is false when no cell is
  // remembered.
  m_writtenCell.reset();
  if (!written || column != 1) {
    return;
  }
  // Choices are tried first, as they are known by their marked rows. The refill is asked for with
  // the next row after a choice or Enter, and with the same row when a value edit ended in another
  // way.
  if (OnChoiceEdited(row)) {
    m_refill.Request(row + 1);
  } else if (OnValueEdited(row)) {
    m_refill.Request(how == CSpreadSheetTavik::EditEnd::Enter ? row + 1 : row);
  }
}

bool CDlgFilter::OnChoiceEdited(int row) {
  if (row == m_marks.baseChoice) {
    EFilterBaseCalcs* item = PageItem();
    const long entry = m_grid->GetItemData(row, 1);
    if (item == nullptr || entry < 0) {
      return false;
    }
    int baseId = static_cast<int>(entry) + 1;
    // Steps over the item's own row, the reverse of AddBaseChoiceRow. For an item at row 2, entry
    // 0 gives base 1, while entry 1 gives 2 and is moved on to 3. LinkLayers then has to turn the
    // new number into a pointer before the set is computed.
    if (!item->m_isRiprap && baseId >= item->m_index) {
      ++baseId;
    }
    item->m_baseId = baseId;
    m_set.LinkLayers();
  } else if (row == m_marks.flowType && m_geotextile != nullptr) {
    m_geotextile->m_flowType = m_grid->GetItemData(row, 1) == 1 ? EGeotextileCalcs::WAVE_ATTACK
                                                                : EGeotextileCalcs::OPEN_CHANNEL;
  } else {
    return false;
  }
  m_set.Compute();
  return true;
}

bool CDlgFilter::OnValueEdited(int row) {
  EFilterBaseCalcs* item = PageItem();
  const std::string caption = m_grid->GetItemText(row, 0);
  const std::string text = m_grid->GetItemText(row, 1);
  if (item == nullptr || text.empty()) {
    return false;
  }
  // The name row is recognised by its caption, indent included, so the text must match the one the
  // fill methods write. An empty text was refused above, which keeps the old name.
  if (caption == "  Name") {
    item->SetName(text);
    return true;
  }
  const auto* cell = dynamic_cast<const CGridCellFltCtrl*>(m_grid->GetCell(row, 1));
  double value = 0.0;
  if (cell == nullptr || !cell->GetValue(value)) {
    return false;
  }
  // A refused value leaves the stored one, which the refilled grid shows again.
  return m_inputRows.Take(row, value, this);
}

void CDlgFilter::OnGridButtonClick(int row, int column) {
  if (column != 1) {
    return;
  }
  EFilterBaseCalcs* item = PageItem();
  if (row == m_marks.curveButton && item != nullptr) {
    // The editor shows the note; the curve takes it with the edit, and Cancel leaves it be.
    XYSeries::EXYSeries curve = item->GradationCurve();
    if (m_page != Page::kRiprap || m_riprapMode) {
      curve.SetNote(kCurveNote);
    }
    if (!EditXYSeries(curve, this)) {
      return;
    }
    item->GradationCurve() = curve;
  } else if (row == m_marks.definePI && m_page == Page::kSoil) {
    m_set.Soil().m_definePI = !m_set.Soil().m_definePI;
  } else {
    return;
  }
  if (m_geotextile != nullptr) {
    m_geotextile->Compute();
  }
  if (m_granular != nullptr) {
    m_granular->Compute();
  }
  m_refill.Request(row);
}

void CDlgFilter::OnAddGranularFilter() {
  AddFilter(EFilterBaseCalcs::GRANULAR);
}

void CDlgFilter::OnAddGeotextileFilter() {
  AddFilter(EFilterBaseCalcs::GEOTEXTILE);
}

// The new layer is listed at the top (row 1), rests on the soil and is selected, so that
// its data can be entered at once.
void CDlgFilter::AddFilter(int type) {
  // AddLayer has already put the layer in when the name is made, so the count includes it: the
  // first filter gets the suffix 1, the third the suffix 3.
  EFilterBaseCalcs& layer = m_set.AddLayer(type);
  layer.SetName(layer.GetName() + " " + std::to_string(LayerCount()));
  // The new layer takes row 1 and pushes the other layers and the soil one row down, which makes
  // the stored base numbers stale. The pointers still hold, so the items are renumbered first and
  // the numbers written again from the links.
  m_set.RenumberItems();
  layer.m_base = &m_set.Soil();
  m_set.StoreBaseIds();
  m_selectedRow = 1;
  RefreshList();
}

void CDlgFilter::OnDeleteFilter() {
  const int layers = LayerCount();
  if (m_selectedRow < 1 || m_selectedRow > layers) {
    return;
  }
  auto& list = m_set.Layers();
  const auto position = list.begin() + (layers - m_selectedRow);
  const EFilterBaseCalcs* gone = position->get();
  EGranularCalcs& soil = m_set.Soil();
  // Whatever rested on the deleted layer is moved to the soil. This must happen before the erase,
  // after which gone no longer points at a living item and the links to it would dangle.
  if (m_set.Riprap().m_base == gone) {
    m_set.Riprap().m_base = &soil;
  }
  for (const auto& layer : list) {
    if (layer->m_base == gone) {
      layer->m_base = &soil;
    }
  }
  // One of these may point at the layer about to be destroyed. RefreshList sets them again for the
  // page that is shown next.
  m_geotextile = nullptr;
  m_granular = nullptr;
  list.erase(position);
  // The links are stored as numbers before the set's compute relinks from them.
  m_set.RenumberItems();
  m_set.StoreBaseIds();
  m_set.Compute();
  RefreshList();
}

void CDlgFilter::PlotGradationCurves() {
  PlotFilterGradationCurves(m_set, mapToGlobal(QPoint(0, 0)));
}

}  // namespace RiprapDlg::FilterDlg

// The dialog is built from a copy, so the caller's set is assigned in one step after OK and is
// untouched on any other ending.
bool EditEmbeddedFilterCalc(EFilterCalcs& set, QWidget* parent) {
  RiprapDlg::FilterDlg::CDlgFilter dialog(set, parent);
  if (dialog.exec() != QDialog::Accepted) {
    return false;
  }
  set = dialog.WorkingCopy();
  return true;
}
