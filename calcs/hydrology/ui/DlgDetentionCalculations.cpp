/*
 * Lets the user define a detention basin's storage, outflow and inflow, routes the inflow through
 * it, and shows the curves and the routing results side by side. The handlers work on m_calc, the
 * dialog's own copy of the basin. A change to storage or outflow goes through FillGrid, which
 * routes and refills both grids; a change to the inflow or a typed value routes and refreshes the
 * results alone. m_routed carries the outcome of the last displayed routing to ShowRoutingResults,
 * so it has to be set before that call. The edit functions at the end open the dialog for a
 * project calculation or for a basin the caller holds.
 */
#include "calcs/hydrology/ui/DlgDetentionCalculations.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <string>
#include <vector>

#include "calcs/hydrology/DetentionInputs.h"
#include "calcs/hydrology/DetentionResults.h"
#include "calcs/hydrology/HydrologyRanges.h"
#include "calcs/hydrology/ui/DetentionPlots.h"
#include "calcs/hydrology/ui/DlgDischarge.h"
#include "calcs/hydrology/ui/DlgStorageCap.h"
#include "core/DisplayUnit.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "core/NumberFormat.h"
#include "core/ResultRow.h"
#include "kit/CalcEditorEntries.h"
#include "kit/DeclaredFields.h"
#include "kit/DialogControls.h"
#include "kit/DisplayUnits.h"
#include "kit/DlgXYSeries.h"
#include "kit/GridRowHelpers.h"
#include "kit/RangeRefusal.h"
#include "kit/ResultsGrid.h"
#include "kit/SavedRecord.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/EditTavik.h"
#include "tavikutil/SpreadSheetTavik.h"

using DetentionCalcs::EDetentionCalcs;
using KorvaneProject::EKorvaneProject;

namespace DetentionDlg {

namespace {

constexpr DisplayUnit kStorage = HydrologyRanges::kStorageUnits;
constexpr DisplayUnit kElevation = DisplayUnits::kLength;
constexpr DisplayUnit kDischarge = DisplayUnits::kFlow;
// A reference to the declared input, not a copy, so its label, range and unit here are those of
// the one declaration.
constexpr const DetentionCalcs::BasinInput& kInitialStorage =
    DetentionCalcs::DetentionInputs::kInitialStorage;
// Decimals of the table's columns: elevation, storage, discharge.
constexpr int kElevationPrecision = 2;
constexpr int kStoragePrecision = 4;
constexpr int kDischargePrecision = 2;
constexpr int kNumberColumnWidth = 35;
constexpr int kValueColumnWidth = 80;
constexpr int kGridWidth = 380;
constexpr int kGridHeight = 320;
constexpr int kResultsWidth = 360;
// Widths of the results grid's columns: parameter, value, unit.
const std::vector<int> kResultsColumnWidths = {200, 80, 40};

// A column heading: the quantity with the unit of the project's system.
std::string Heading(const char* quantity, const DisplayUnit& unit) {
  return std::string(quantity) + " (" + ShownUnits(unit) + ")";
}

// A computed value of the table at the decimals the report's table prints it with.
void SetShownValue(CSpreadSheetTavik& grid, int row, int column, double stored,
                   const DisplayUnit& unit, int precision) {
  constexpr int kDoubleDigits = 15;
  // The value is converted to the shown unit first and then formatted, with the decimals chosen
  // for that unit system rather than for the stored one.
  grid.SetItemText(row, column,
                   FormatFloatText(ToShown(stored, unit), ColumnDecimals(precision, unit, ShowsSI()),
                                   kDoubleDigits, 0));
}

}  // namespace

CDlgDetentionCalculations::CDlgDetentionCalculations(const EDetentionCalcs& basin, QWidget* parent)
    : CDialogTavik(kTemplateId, parent), m_calc(basin) {
  // The lambda reads m_calc each time it is called, so it gives the record as edited by then, not
  // as it was at construction.
  WatchRecord([this] { return SavedRecord::WithProject(m_calc); });
  setWindowTitle(
      QStringLiteral("Detention Basin Analysis--Elevation - Storage Capacity - Discharge"));
  // Only creates and arranges the controls; OnInitDialog fills them with the basin's values.
  BuildControls();
}

// The button gets the dialog as parent and the handler connected, but no place: BuildControls
// still has to add it to a layout.
QPushButton* CDlgDetentionCalculations::AddButton(const char* text, int id,
                                                  void (CDlgDetentionCalculations::*handler)()) {
  QPushButton* button = MakeCommandButton(text, this, id);
  connect(button, &QPushButton::clicked, this, handler);
  return button;
}

void CDlgDetentionCalculations::BuildControls() {
  auto* frame = new QGroupBox(this);
  SetControlId(frame, 2242);
  QPushButton* defineStorage =
      AddButton("Define Storage...", kDefineStorageId, &CDlgDetentionCalculations::OnDefineStorage);
  m_defineOutflow = AddButton("Define Outflow Discharges...", kDefineOutflowId,
                              &CDlgDetentionCalculations::OnDefineOutflow);
  m_grid = new CSpreadSheetTavik(this);
  SetControlId(m_grid, kGridId);
  m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_grid->setMinimumSize(kGridWidth, kGridHeight);
  m_results = new CSpreadSheetTavik(this);
  SetControlId(m_results, kResultsGridId);
  m_results->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_results->setMinimumSize(kResultsWidth, kGridHeight);
  m_defineInflow = AddButton("Define Inflow Hydrograph...", kDefineInflowId,
                             &CDlgDetentionCalculations::OnDefineInflow);
  m_routeHydrograph = AddButton("Route Hydrograph...", kRouteHydrographId,
                                &CDlgDetentionCalculations::OnRouteHydrograph);
  m_plotHydrographs = AddButton("Plot Hydrographs...", kPlotHydrographsId,
                                &CDlgDetentionCalculations::OnPlotHydrographs);
  m_storageCurve =
      AddButton("Storage Curve...", kStorageCurveId, &CDlgDetentionCalculations::OnStorageCurve);
  m_plot = AddButton("Plot", kPlotId, &CDlgDetentionCalculations::OnPlot);

  // Storage is never negative.
  m_initialStorage = new CEditTavikFloat(this);
  SetControlId(m_initialStorage, kInitialStorageId);
  RefuseOutsideRange(*m_initialStorage, *kInitialStorage.range);
  m_initialStorage->setAlignment(Qt::AlignRight);
  m_initialStorage->setMinimumWidth(90);
  // A refused value gives the field back its value from before the edit.
  const auto followEdits = [this](CEditTavikFloat* box, const DetentionCalcs::BasinInput& input) {
    // The lambda outlives this call, so it keeps a pointer to the declared input by value. The
    // input itself has to last as long as the dialog, which the namespace-level declarations
    // passed here do.
    const DetentionCalcs::BasinInput* typed = &input;
    const auto changed = [this, box, typed] { OnBasinInputChanged(*box, *typed); };
    // textEdited follows typing but is not emitted for a setText, so filling a box from code that
    // way does not start a routing. editingFinished, on Enter or when the focus leaves, stores the
    // value the box ends up with.
    connect(box, &QLineEdit::textEdited, this, changed);
    connect(box, &QLineEdit::editingFinished, this, changed);
  };
  followEdits(m_initialStorage, kInitialStorage);
  m_storageUnits = MakeDialogLabel("", this, kStorageUnitsId);
  m_storageUnits->setMinimumWidth(30);

  auto* definitions = new QHBoxLayout;
  definitions->addWidget(defineStorage);
  definitions->addStretch(1);
  definitions->addWidget(m_defineOutflow);
  // Caption, box and unit, as every declared input's row.
  auto* initial = new QGridLayout;
  initial->addWidget(MakeDialogLabel((std::string(kInitialStorage.label) + ':').c_str(), this), 0,
                     0);
  initial->addWidget(m_initialStorage, 0, 1);
  initial->addWidget(m_storageUnits, 0, 2);
  for (std::size_t i = 0; i < kLimits; ++i) {
    const DetentionCalcs::BasinInput& limit = *DetentionCalcs::kRoutingLimits[i];
    m_limits[i] = new CEditTavikFloat(this);
    SetControlId(m_limits[i], kFirstLimitId + static_cast<int>(i));
    // The range is dereferenced unchecked, so every input listed in kRoutingLimits has to declare
    // one.
    RefuseOutsideRange(*m_limits[i], *limit.range);
    m_limits[i]->setAlignment(Qt::AlignRight);
    m_limits[i]->setMinimumWidth(90);
    followEdits(m_limits[i], limit);
    m_limitCaptions[i] = MakeDialogLabel((std::string(limit.label) + ':').c_str(), this);
    m_limitUnits[i] = MakeDialogLabel("", this);
    // Row 0 belongs to the initial storage, so limit i sits one row lower: limit 0 is in row 1.
    const int row = static_cast<int>(i) + 1;
    initial->addWidget(m_limitCaptions[i], row, 0);
    initial->addWidget(m_limits[i], row, 1);
    initial->addWidget(m_limitUnits[i], row, 2);
  }
  initial->setColumnStretch(3, 1);
  auto* routing = new QGridLayout;
  routing->addWidget(m_defineInflow, 0, 0, Qt::AlignLeft);
  routing->addLayout(initial, 1, 0);
  routing->addWidget(m_routeHydrograph, 0, 2);
  routing->addWidget(m_plotHydrographs, 1, 2);
  routing->addWidget(m_storageCurve, 2, 2);
  routing->setColumnStretch(1, 1);
  // The controls were created as children of the dialog. Adding their layouts to the one installed
  // on frame makes frame their parent, so they are drawn inside the group box.
  auto* framed = new QVBoxLayout(frame);
  framed->addLayout(definitions);
  auto* tables = new QHBoxLayout;
  tables->addWidget(m_grid, 1);
  tables->addWidget(m_results, 1);
  framed->addLayout(tables, 1);
  framed->addLayout(routing);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  SetControlId(buttons->button(QDialogButtonBox::Ok), 1);
  SetControlId(buttons->button(QDialogButtonBox::Cancel), 2);
  // QDialog::accept is virtual, so OK runs this class's accept, with its final routing, although
  // the base class is named here.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(m_plot);
  bottom->addStretch(1);
  bottom->addWidget(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame, 1);
  layout->addLayout(bottom);
  // Ties the window to the layout's size hint: the user cannot resize it, and it shrinks when
  // OnInitDialog hides the rows of limits that are not given.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CDlgDetentionCalculations::OnInitDialog() {
  CDialogTavik::OnInitDialog();
  // An incomplete outflow structure is named at once; the storage is checked quietly.
  if (m_calc.m_storageCap.CheckInput(false)) {
    m_calc.m_discharge.Validate();
  }
  // Cleared before FillGrid routes, so a warning given in an earlier session does not silence this
  // one.
  m_calc.m_overflowWarned = false;
  UpdateButtonStates();
  // FillGrid routes and shows the results itself. Without storage elevations there is nothing to
  // tabulate, so only the results grid is brought up to date.
  if (!m_calc.m_storageCap.m_elevationCurve.empty()) {
    FillGrid();
  } else {
    ShowRoutingResults();
  }
  ShowDeclared(m_typed, *m_initialStorage, kInitialStorage, m_calc);
  m_storageUnits->setText(QString::fromUtf8(kInitialStorage.RowUnit(ShowsSI())));
  // A limit the basin holds is shown as the input it is; none, no row.
  for (std::size_t i = 0; i < kLimits; ++i) {
    const DetentionCalcs::BasinInput& limit = *DetentionCalcs::kRoutingLimits[i];
    ShowDeclared(m_typed, *m_limits[i], limit, m_calc);
    m_limitUnits[i]->setText(QString::fromUtf8(limit.RowUnit(ShowsSI())));
    const bool given = DetentionCalcs::IsLimitGiven(limit, m_calc);
    // A row not shown takes no typing either.
    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_limitCaptions[i], m_limits[i], m_limitUnits[i]}) {
      widget->setVisible(given);
      widget->setEnabled(given);
    }
  }
  setWindowTitle(QString::fromUtf8(m_calc.GetName().c_str()));
  // Lays the dialog out at once, now that the limit rows are shown or hidden and the unit labels
  // have their texts.
  layout()->activate();
}

// Each stage includes the one before it: storage, then outflow, then inflow. A basin with a
// storage curve but no defined outflow can define its outflow and plot, yet cannot define an
// inflow or route, even if it already holds a hydrograph. Plot asks for storage alone because that
// plot can draw the storage curve without a discharge. To be called after any edit that defines or
// clears one of the three.
void CDlgDetentionCalculations::UpdateButtonStates() {
  const bool storage = !m_calc.m_storageCap.m_elevationCurve.empty();
  const bool outflow = storage && m_calc.m_discharge.m_xyDischarge.IsDefined();
  const bool inflow = outflow && m_calc.m_xyHydrograph.IsDefined();
  SetEnabled({m_defineOutflow, m_plot}, storage);
  m_defineInflow->setEnabled(outflow);
  SetEnabled({m_routeHydrograph, m_plotHydrographs, m_storageCurve}, inflow);
}

void CDlgDetentionCalculations::FillGrid() {
  // The flag says that the discharges no longer match the structures or elevations. It is cleared
  // here and the discharges recomputed before the routing below uses them, so one change costs one
  // recompute.
  if (m_calc.m_storageCap.m_changedCurve != 0) {
    m_calc.m_storageCap.m_changedCurve = 0;
    m_calc.m_discharge.ComputeData();
  }
  // The routing rebuilds the curves the table shows and gives the results beside it; an
  // inflow hydrograph not defined yet goes without a word.
  m_routed = m_calc.RouteHydrograph(!m_calc.m_xyHydrograph.IsDefined());
  ShowRoutingResults();
  // Taken after the routing on purpose: copies made before it would show the curves from before
  // the rebuild.
  const std::vector<double> elevations = m_calc.m_storageCap.GetElevationCurve();  // ft
  const std::vector<double> storages = m_calc.m_storageCap.GetStorageCurve();      // ac-ft
  const XYSeries::EXYSeries& discharges = m_calc.m_discharge.m_xyDischarge;        // cfs
  // The smaller of the two counts keeps GetYValue inside the series, and 0 for an undefined curve
  // leaves the column blank. With 12 elevations and 10 discharges, rows 11 and 12 show no
  // discharge.
  const int dischargePoints =
      discharges.IsDefined() ? std::min(discharges.GetNumPoints(), discharges.GetYSize()) : 0;
  const int rows = static_cast<int>(elevations.size());
  CSpreadSheetTavik& grid = *m_grid;
  // Dropping all rows first clears the texts of the previous fill. The loop below writes only the
  // cells that have a value, so a shorter curve would otherwise leave old numbers standing.
  grid.SetRowCount(0);
  grid.SetColumnCount(4);
  // One row more than the points, for the headings in row 0: three elevations give four rows, and
  // row 1 shows point 0.
  grid.SetRowCount(rows + 1);
  grid.SetFixedRowCount(1);
  grid.SetFixedColumnCount(1);
  grid.SetItemText(0, 1, Heading("Elevation", kElevation));
  grid.SetItemText(0, 2, Heading("Storage", kStorage));
  grid.SetItemText(0, 3, Heading("Discharge", kDischarge));
  for (int row = 1; row <= rows; ++row) {
    const int point = row - 1;
    grid.SetItemText(row, 0, std::to_string(row));
    SetShownValue(grid, row, 1, elevations[point], kElevation, kElevationPrecision);
    if (point < static_cast<int>(storages.size())) {
      SetShownValue(grid, row, 2, storages[point], kStorage, kStoragePrecision);
    }
    if (point < dischargePoints) {
      SetShownValue(grid, row, 3, discharges.GetYValue(point), kDischarge, kDischargePrecision);
    }
  }
  grid.setColumnWidth(0, kNumberColumnWidth);
  QHeaderView* header = grid.horizontalHeader();
  header->setSectionResizeMode(0, QHeaderView::Fixed);
  for (int column = 1; column < 4; ++column) {
    grid.setColumnWidth(column, kValueColumnWidth);
    header->setSectionResizeMode(column, QHeaderView::Stretch);
  }
  grid.viewport()->update();
}

// Builds the rows from m_calc and m_routed without routing, so a caller that changed the basin has
// to route first. After a success the order is inflow summary, routed summary, basin results, then
// the overflow note and the warnings.
void CDlgDetentionCalculations::ShowRoutingResults() {
  // A title, a failure or a warning is a row of words alone, across the grid.
  const auto words = [](const std::string& text) {
    return ZovCalcs::EResultRow{text, std::string(), std::string(), true};
  };
  std::vector<ZovCalcs::EResultRow> rows;
  if (!m_routed) {
    // After a failure the values of an earlier routing are not shown: the grid gets the reason
    // alone, or no rows when none was given.
    if (!m_calc.RouteFailure().empty()) {
      rows.push_back(words(m_calc.RouteFailure()));
    }
    ShowResultRows(*m_results, rows, kResultsColumnWidths);
    return;
  }
  // Each summary under the title of the paragraph that it follows on paper.
  struct Titled {
    const char* title;
    // References are enough, as the summaries and the hydrographs in m_calc outlast this
    // function's use of them.
    const HydrographResults::Summary& summary;
    const XYSeries::EXYSeries& hydrograph;
  };
  const Titled summaries[] = {
      {"Inflow Hydrograph", HydrographResults::kInflow, m_calc.m_xyHydrograph},
      {"Routed Hydrograph", HydrographResults::kOutflow, m_calc.m_xyRoutedHydrograph}};
  const bool si = ShowsSI();
  for (const Titled& titled : summaries) {
    rows.push_back(words(titled.title));
    for (const HydrographResults::HydrographResult* result : titled.summary.Results()) {
      rows.push_back(
          ZovCalcs::DeclaredResultRow(KeywordCards::DialogRow(*result, titled.hydrograph, si)));
    }
  }
  for (const DetentionCalcs::BasinResult* result : DetentionCalcs::kBasinResults) {
    rows.push_back(ZovCalcs::DeclaredResultRow(KeywordCards::DialogRow(*result, m_calc, si)));
  }
  // What the paper says of the routing beside its values.
  if (m_calc.m_overflowed) {
    rows.push_back(words("Basin Overflowed"));
  }
  for (const std::string& warning : m_calc.RoutingWarnings()) {
    rows.push_back(words(warning));
  }
  ShowResultRows(*m_results, rows, kResultsColumnWidths);
}

void CDlgDetentionCalculations::accept() {
  // The basin is kept as a compute leaves it, so that a batch recompute of a save changes
  // nothing; what the routing says the buttons have shown.
  m_calc.RouteHydrograph(true);
  // A missing inflow is only pointed out; the dialog still closes with OK, so a basin can be kept
  // half defined.
  if (!m_calc.m_xyHydrograph.IsDefined()) {
    ZovCalcs::ShowMessageBox(DetentionCalcs::kNoInflowMessage, ZovCalcs::MessageBox::kIconWarning,
                             0);
  }
  CDialogTavik::accept();
}

void CDlgDetentionCalculations::OnBasinInputChanged(CEditTavikFloat& box,
                                                    const DetentionCalcs::BasinInput& input) {
  // Stored even when no hydrograph is defined; the value then waits for the first routing and the
  // results stay as they are.
  input.StoreShown(m_calc, TypedDeclared(m_typed, box, input));
  // The results follow the value typed, without a word while it is typed: the next routing
  // asked for still warns of an overflow.
  if (m_calc.m_xyHydrograph.IsDefined()) {
    // Saved and put back around the quiet routing, so that whatever it does to the flag does not
    // count as a warning the user has seen.
    const bool warned = m_calc.m_overflowWarned;
    m_routed = m_calc.RouteHydrograph(true);
    m_calc.m_overflowWarned = warned;
    ShowRoutingResults();
  }
}

// Routes aloud, records the outcome in m_routed and returns it, so that a button opens its series
// only after a success. failureMessage is the calling button's own text.
bool CDlgDetentionCalculations::Route(const char* failureMessage) {
  const bool routed = m_routed = m_calc.RouteHydrograph(false);
  // Refreshed before the message box, so the grid already shows the new state while the box waits
  // for an answer.
  ShowRoutingResults();
  // A routing that said why it failed has said it: the button's own words stand only for
  // one that gave no reason.
  if (!routed && m_calc.RouteFailure().empty()) {
    ZovCalcs::ShowMessageBox(failureMessage, ZovCalcs::MessageBox::kIconWarning, 0);
  }
  return routed;
}

void CDlgDetentionCalculations::OnDefineStorage() {
  StorageCapDlg::CDlgStorageCap dialog(&m_calc.m_storageCap, this);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  UpdateButtonStates();
  // The outflow structures follow the storage's new elevations; a cancel changes nothing.
  if (accepted && m_calc.m_discharge.m_xyDischarge.IsDefined()) {
    // The order matters: the structures take the new elevations, then the known discharges are set
    // up on them, and FillGrid routes last. The warning flag is cleared in between because the
    // changed basin may overflow anew.
    m_calc.SyncDischargeElevations();
    m_calc.m_discharge.SetupKnownDischarges();
    m_calc.m_overflowWarned = false;
    FillGrid();
  }
}

void CDlgDetentionCalculations::OnDefineOutflow() {
  // The structures are shown at the storage's elevations; that, like every change made in
  // the structures' dialog, reaches the basin with OK only.
  EDetentionCalcs synced = m_calc;
  synced.SyncDischargeElevations();
  DischargeDlg::CDlgDischarge dialog(&synced.m_discharge, this);
  if (dialog.exec() == QDialog::Accepted) {
    // Only the outflow is taken back from the working copy.
    m_calc.m_discharge = synced.m_discharge;
    // A base typed for the structures is the geometry's too, which they follow.
    if (m_calc.m_storageCap.m_storageType == StorageCapCalcs::kKnownGeometry) {
      m_calc.m_storageCap.m_knownGeometry.m_baseElevation = m_calc.m_discharge.m_baseElevation;
    }
    // Makes FillGrid recompute the discharges for the edited structures; without it the routing
    // would run on the curve as the dialog left it.
    m_calc.m_storageCap.m_changedCurve = 1;
    m_calc.m_overflowWarned = false;
    FillGrid();
  }
  UpdateButtonStates();
}

void CDlgDetentionCalculations::OnDefineInflow() {
  // The hydrograph is edited in place and the outcome of the editor is not asked for, so the basin
  // is routed again after a cancel too.
  EditXYSeries(m_calc.m_xyHydrograph, this);
  m_calc.m_overflowWarned = false;
  m_routed = m_calc.RouteHydrograph(false);
  ShowRoutingResults();
  // Comes last because the routing and plot buttons depend on whether the edited hydrograph is now
  // defined.
  UpdateButtonStates();
}

void CDlgDetentionCalculations::OnRouteHydrograph() {
  // Route has already reported a failure, so nothing more is said here and no series opens.
  if (Route(DetentionCalcs::kRouteFailureMessage)) {
    EditXYSeriesCopy(m_calc.m_xyRoutedHydrograph, this);
  }
  UpdateButtonStates();
}

void CDlgDetentionCalculations::OnStorageCurve() {
  // Routes first so that the curve shown belongs to the basin as it stands now, including a value
  // just typed.
  if (Route(DetentionCalcs::kStorageCurveFailureMessage)) {
    EditXYSeriesCopy(m_calc.m_xyDetStorageCurve, this);
  }
  UpdateButtonStates();
}

void CDlgDetentionCalculations::OnPlot() {
  // Does not route: the plot takes the curves as m_calc holds them.
  DetentionPlots::PlotStorageDischargeCurves(m_calc);
}

// A failed routing is plotted as the series stand after it.
void CDlgDetentionCalculations::OnPlotHydrographs() {
  Route(DetentionCalcs::kRouteFailureMessage);
  UpdateButtonStates();
  // The plot window opens at the dialog's own top left corner, frame included, in screen
  // coordinates.
  DetentionPlots::PlotRoutedHydrographs(m_calc, frameGeometry().topLeft());
}

}  // namespace DetentionDlg

using DetentionDlg::CDlgDetentionCalculations;

// Opens the dialog for the project's detention calculation at index; the Basin member is passed
// along as the helper's access to the edited basin.
bool EditDetentionCalc(int index, QWidget* parent) {
  return CalcEditorEntries::EditProjectCalc<EDetentionCalcs, CDlgDetentionCalculations,
                                            &CDlgDetentionCalculations::Basin>(
      index, ZovCalcs::DETENTION, parent);
}

bool EditCurrentDetentionCalc(QWidget* parent) {
  return EditDetentionCalc(EKorvaneProject::GetCurrentCalcIndex(), parent);
}

// The same dialog for a basin the caller holds, which needs no index into the project's
// calculations.
bool EditEmbeddedDetentionCalc(EDetentionCalcs& basin, QWidget* parent) {
  return CalcEditorEntries::EditHeldCalc<EDetentionCalcs, CDlgDetentionCalculations,
                                         &CDlgDetentionCalculations::Basin>(basin, parent);
}
