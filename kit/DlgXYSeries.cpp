/*
 * Lets the user edit a private copy of an x, y series in a grid and plot it. The constructor
 * copies the series, OnInitDialog settles the unit conversion, and FillGrid builds the grid from
 * m_series, again after each accepted change of the point count. The series keeps its own units;
 * Shown and Stored convert on the way to the grid and back. m_notGiven holds the cells of added
 * points that still await a value, and accept keeps the dialog open while one is left.
 * EditXYSeries hands the copy back to its caller after OK.
 */
#include "kit/DlgXYSeries.h"
#include "kit/CountField.h"
#include "kit/SavedRecord.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "core/DisplayUnit.h"
#include "core/NumberFormat.h"
#include "core/UnitConverter.h"
#include "kit/DeclaredFields.h"
#include "kit/DisplayUnits.h"
#include "kit/GridRowHelpers.h"
#include "kit/RangeRefusal.h"
#include "kit/TableCountCheck.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/EditTavik.h"
#include "tavikutil/GridCell.h"
#include "tavikutil/Plot.h"
#include "tavikutil/PlotData.h"
#include "tavikutil/PlotList.h"
#include "tavikutil/PlotProperties.h"
#include "tavikutil/SpreadSheetTavik.h"

using KorvaneProject::EKorvaneProject;

namespace XYSeries {
namespace {

constexpr int kScatterChart = 304;
constexpr int kPlotSize = 500;
constexpr int kLineType = 9;
constexpr int kNumberColumnWidth = 60;
constexpr int kValueColumnWidth = 100;

// The series' texts come in the sized-copy pattern; these read them whole.
std::string Text(const EXYSeries& series, int (EXYSeries::*length)() const,
                 int (EXYSeries::*get)(std::string&) const) {
  // The getter fills a string that already has its full length. A negative length counts as 0,
  // since the cast would turn it into an enormous size.
  std::string text(static_cast<std::size_t>(std::max(0, (series.*length)())), '\0');
  (series.*get)(text);
  return text;
}

std::string PointName(const EXYSeries& series, int index) {
  std::string name(static_cast<std::size_t>(series.GetNameEntryLength(index)), '\0');
  series.GetNameEntry(index, name);
  return name;
}

}  // namespace

CDlgXYSeries::CDlgXYSeries(const EXYSeries& series, QWidget* parent, XYSeriesRules rules)
    : CDialogTavik(131, parent),
      m_rules(std::move(rules)),
      m_grid(new CSpreadSheetTavik(this)),
      m_note(new QLabel(this)),
      m_incremental(new QCheckBox(QStringLiteral("Incremental Data"), this)),
      m_countLabel(new QLabel(QStringLiteral("Number of x, y Points:"), this)),
      m_pointCount(new CEditTavikInt(this)),
      m_plot(new QPushButton(QStringLiteral("Plot"), this)) {
  WatchRecord([this] { return SavedRecord::WithProject(m_series); });
  // A default series takes the given one: the convert-on-OK flags stay the editor's.
  m_series.SetExtraSize(series.GetExtraSize());
  m_series.SetNumPoints(series.GetNumPoints());
  m_series = series;

  setWindowTitle(QStringLiteral("XY Series Editor"));
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  ok->setDefault(true);
  SetControlId(m_grid, kGridId);
  MarkGridSeries(*m_grid);
  SetControlId(m_pointCount, kPointCountId);
  MarkRowCount(*m_pointCount);
  SetControlId(m_plot, kPlotId);
  SetControlId(m_note, kNoteId);
  SetControlId(m_incremental, kIncrementalId);
  SetControlId(m_countLabel, kCountLabelId);
  SetControlId(ok, kOkId);
  SetControlId(cancel, kCancelId);
  // The box takes any count from 0 up; the series' own minimum and maximum are checked in
  // OnKillFocusPointCount.
  m_pointCount->SetMinAndMax(0, INT_MAX);
  m_grid->horizontalHeader()->setStretchLastSection(true);
  m_grid->horizontalHeader()->setMinimumSectionSize(40);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_grid, 1);
  auto* noteRow = new QHBoxLayout;
  noteRow->addWidget(m_incremental);
  noteRow->addWidget(m_note, 1);
  layout->addLayout(noteRow);
  auto* countRow = new QHBoxLayout;
  countRow->addWidget(m_countLabel);
  countRow->addWidget(m_pointCount);
  countRow->addStretch(1);
  layout->addLayout(countRow);
  auto* buttonRow = new QHBoxLayout;
  buttonRow->addWidget(m_plot);
  buttonRow->addStretch(1);
  buttonRow->addWidget(ok);
  buttonRow->addWidget(cancel);
  layout->addLayout(buttonRow);
  setSizeGripEnabled(true);
  resize(320, 540);

  connect(ok, &QPushButton::clicked, this, &CDlgXYSeries::accept);
  connect(cancel, &QPushButton::clicked, this, &CDlgXYSeries::reject);
  connect(m_pointCount, &QLineEdit::editingFinished, this, &CDlgXYSeries::OnKillFocusPointCount);
  // The handler may run twice for one entry. By the second run the box and the series agree,
  // whether the count was taken or refused, so it returns at once.
  TakeCountOnReturn(*m_pointCount, [this] { OnKillFocusPointCount(); });
  connect(m_plot, &QPushButton::clicked, this, &CDlgXYSeries::OnPlot);
  // clicked comes from the user's action, not from setChecked, so filling the box in OnInitDialog
  // does not write back to the series.
  connect(m_incremental, &QCheckBox::clicked, this, &CDlgXYSeries::OnIncrementalData);
  connect(m_grid, &CSpreadSheetTavik::endLabelEdit, this, &CDlgXYSeries::OnGridEndEdit);
}

void CDlgXYSeries::OnInitDialog() {
  CDialogTavik::OnInitDialog();
  // Passing c_str() ends the text at its first null character, so nothing after it in the sized
  // buffer reaches the title.
  setWindowTitle(
      QString::fromUtf8(Text(m_series, &EXYSeries::GetNameLength, &EXYSeries::GetName).c_str()));

  const std::string xUnits = UnitsLabel(Axis::kX);
  const std::string yUnits = UnitsLabel(Axis::kY);
  // A forced conversion applies whatever system the project shows, and wins over the no-convert
  // flag. Otherwise values are converted only in an SI project, when the series does not forbid it
  // and at least one axis has units.
  bool convert = m_series.GetForceConvertUnits();
  if (EKorvaneProject::GetUnits() && !convert && !m_series.GetForceNoConvertUnits()) {
    convert = !xUnits.empty() || !yUnits.empty();
  }
  m_series.SetConvertUnits(convert);
  // A series that names its own target unit keeps it; otherwise the other system's counterpart is
  // filled in. This happens even with conversion off, where Shown, Stored and AxisTitle pass over
  // it.
  if (!xUnits.empty() && m_series.GetXConvertLength() == 0) {
    m_series.SetXConvert(UnitConverter::OtherSystemUnits(xUnits));
  }
  if (!yUnits.empty() && m_series.GetYConvertLength() == 0) {
    m_series.SetYConvert(UnitConverter::OtherSystemUnits(yUnits));
  }

  m_pointCount->SetValue(m_series.GetNumPoints());
  m_incremental->setChecked(m_series.IsIncremental());
  m_incremental->setVisible(m_series.IsIncrementalEnabled());
  SetMinTrackSize(270, 250);
  m_plot->setVisible(m_series.HasPlotButton());

  const std::string note = Text(m_series, &EXYSeries::GetNoteLength, &EXYSeries::GetNote);
  m_note->setText(QString::fromUtf8(note.c_str()));
  m_note->setVisible(!note.empty());
  const std::string countLabel =
      Text(m_series, &EXYSeries::GetCountLabelLength, &EXYSeries::GetCountLabel);
  m_countLabel->setText(countLabel.empty() ? QStringLiteral("Number of x, y points:")
                                           : QString::fromUtf8(countLabel.c_str()));
  // Comes last because headings, values and decimals all depend on the conversion flag and the
  // units settled above.
  FillGrid();
}

// Column 0 holds the point numbers; names, x and y follow in that order, and an absent column
// leaves no gap. With names and x they are 1, 2 and 3; with x alone, x is 1 and y is 2; with
// neither, y is 1. An absent names or x column is -1, so callers test for a value above 0 before
// using it on the grid.
int CDlgXYSeries::NamesColumn() const {
  return m_series.HasNamesColumn() ? 1 : -1;
}

int CDlgXYSeries::XColumn() const {
  return m_series.IsXEnabled() ? (m_series.HasNamesColumn() ? 2 : 1) : -1;
}

int CDlgXYSeries::YColumn() const {
  return 1 + (m_series.HasNamesColumn() ? 1 : 0) + (m_series.IsXEnabled() ? 1 : 0);
}

// Extra entries get no row: an x size of 12 with an extra size of 2 gives 10 rows. The result
// never falls below 0, so loops over the rows can rely on it.
int CDlgXYSeries::DataRows() const {
  return std::max(0, m_series.GetXSize() - m_series.GetExtraSize());
}

std::string CDlgXYSeries::UnitsLabel(Axis axis) const {
  return axis == Axis::kX ? Text(m_series, &EXYSeries::GetXUnitsLength, &EXYSeries::GetXUnits)
                          : Text(m_series, &EXYSeries::GetYUnitsLength, &EXYSeries::GetYUnits);
}

std::string CDlgXYSeries::ConvertLabel(Axis axis) const {
  return axis == Axis::kX ? Text(m_series, &EXYSeries::GetXConvertLength, &EXYSeries::GetXConvert)
                          : Text(m_series, &EXYSeries::GetYConvertLength, &EXYSeries::GetYConvert);
}

std::string CDlgXYSeries::AxisTitle(Axis axis) const {
  const std::string name = axis == Axis::kX
                               ? Text(m_series, &EXYSeries::GetXNameLength, &EXYSeries::GetXName)
                               : Text(m_series, &EXYSeries::GetYNameLength, &EXYSeries::GetYName);
  const std::string units = UnitsLabel(axis);
  // An axis called Depth in ft with the target m reads "Depth (m)" while converting and "Depth
  // (ft)" otherwise; without units it is the bare name.
  if (units.empty()) {
    return name;
  }
  return name + " (" + (m_series.GetConvertUnits() ? ConvertLabel(axis) : units) + ")";
}

double CDlgXYSeries::Shown(Axis axis, double value) const {
  return m_series.GetConvertUnits()
             ? UnitConverter::ConvertUnits(UnitsLabel(axis), ConvertLabel(axis), value)
             : value;
}

int CDlgXYSeries::Precision(Axis axis) const {
  const int precision = axis == Axis::kX ? m_series.GetXPrecision() : m_series.GetYPrecision();
  const std::string units = UnitsLabel(axis);
  const std::string convert = ConvertLabel(axis);
  // The unit points into the two local strings, so it must not be kept beyond this call.
  return ColumnDecimals(precision,
                        DisplayUnit{units.c_str(), convert.c_str(), units.c_str(), convert.c_str()},
                        m_series.GetConvertUnits());
}

// Undoes Shown by swapping the two units: with ft stored and m shown, a typed 3.048 is stored as
// about 10.
double CDlgXYSeries::Stored(Axis axis, double value) const {
  return m_series.GetConvertUnits()
             ? UnitConverter::ConvertUnits(ConvertLabel(axis), UnitsLabel(axis), value)
             : value;
}

void CDlgXYSeries::FillGrid() {
  const int rows = DataRows();
  const int namesColumn = NamesColumn();
  const int xColumn = XColumn();
  const int yColumn = YColumn();
  CSpreadSheetTavik& grid = *m_grid;
  // Dropping the rows discards the cells of the earlier fill. The column types are then set before
  // the data rows come back, at the count the series has now.
  grid.SetRowCount(0);
  grid.SetColumnCount(yColumn + 1);
  grid.SetFixedRowCount(1);
  grid.SetFixedColumnCount(1);
  if (namesColumn > 0) {
    grid.ChangeColumnType(new EColType(namesColumn, kColTypePlain));
  }
  // Computed values are texts at their precision (SetCellValue), as their printed table has them.
  const auto valueColumn = [this](int column, int precision) -> EColType* {
    if (m_series.IsShownAtPrecision()) {
      return new EColType(column, kColTypePlain);
    }
    return new EColTypeFLT(column, precision, false, precision + EXYSeries::kCellExtraDecimals);
  };
  if (xColumn > 0) {
    grid.ChangeColumnType(valueColumn(xColumn, Precision(Axis::kX)));
  }
  grid.ChangeColumnType(valueColumn(yColumn, Precision(Axis::kY)));
  // Row 0 holds the headings, so grid row r shows the point at index r - 1 throughout this class.
  grid.SetRowCount(rows + 1);
  grid.setColumnWidth(0, kNumberColumnWidth);
  // The y column gets no width here: it is the last section, which the constructor set to stretch.
  for (int column = 1; column < yColumn; ++column) {
    grid.setColumnWidth(column, kValueColumnWidth);
  }

  grid.SetItemText(0, 0, "Number");
  if (namesColumn > 0) {
    grid.SetItemText(0, namesColumn, "Names");
  }
  if (xColumn > 0) {
    grid.SetItemText(0, xColumn, AxisTitle(Axis::kX));
  }
  grid.SetItemText(0, yColumn, AxisTitle(Axis::kY));
  for (int row = 1; row <= rows; ++row) {
    grid.SetItemText(row, 0, std::to_string(row));
    // With x disabled, each point's x becomes its number: row 4 writes 4.0 at index 3. This
    // changes m_series itself, and so what the dialog hands back after OK.
    if (!m_series.IsXEnabled()) {
      m_series.SetXValue(row - 1, static_cast<double>(row));
    }
    if (namesColumn > 0) {
      grid.SetItemText(row, namesColumn, PointName(m_series, row - 1));
      if (m_series.IsViewNameOnly()) {
        grid.EnableCell(row, namesColumn, false);
      }
    }
    if (xColumn > 0) {
      SetCellValue(Axis::kX, row, xColumn, Shown(Axis::kX, m_series.GetXValue(row - 1)));
    }
    SetCellValue(Axis::kY, row, yColumn, Shown(Axis::kY, m_series.GetYValue(row - 1)));
  }

  // The first read-only option that is set decides.
  bool countEditable = false;
  // View-only marks the cells of all columns after the number column read-only, while the other
  // two options disable one column; x-only falls back on y when there is no x column. Each of the
  // three also locks the point count. The names-only option handled above is separate and leaves
  // the count open.
  int disabledColumn = -1;
  if (m_series.IsViewOnly()) {
    for (int row = 1; row <= rows; ++row) {
      for (int column = 1; column <= yColumn; ++column) {
        grid.SetItemState(row, column, grid.GetItemState(row, column) | GridState::kReadOnly);
      }
    }
  } else if (m_series.IsViewXOnly()) {
    disabledColumn = xColumn > 0 ? xColumn : yColumn;
  } else if (m_series.IsViewYOnly()) {
    disabledColumn = yColumn;
  } else {
    countEditable = true;
  }
  for (int row = 1; disabledColumn > 0 && row <= rows; ++row) {
    grid.EnableCell(row, disabledColumn, false);
  }
  m_pointCount->setEnabled(countEditable && m_series.IsSizingEnabled());
  // Runs once the headings and cells have their texts, since the widths follow from them.
  WidenColumnsToTexts(grid);
  grid.ShowFirstRowAsHeadings();
  GrowWindowToShowGrid(grid, false);
  grid.viewport()->update();
}

void CDlgXYSeries::SetCellValue(Axis axis, int row, int column, double value) {
  const int precision = Precision(axis);
  if (m_series.IsShownAtPrecision()) {
    constexpr int kDoubleDigits = 15;
    m_grid->SetItemText(row, column, FormatFloatText(value, precision, kDoubleDigits, 0));
    return;
  }
  // One unit of the last shown decimal, compared with the converted value. At precision 2 it is
  // 0.01, so where blanks stand for 0 a value of 0.004 or -0.009 shows as blank, while 0.02 is
  // shown.
  const double smallest = std::pow(10.0, -precision);
  auto* cell = dynamic_cast<CGridCellFltCtrl*>(m_grid->GetCell(row, column));
  if (cell == nullptr) {
    return;
  }
  // Where a blank stands for a point not entered (0), an emptied cell says so; elsewhere
  // it is refused like any text that is not one number. A new point's cells show no value
  // until one is typed.
  cell->TakeBlank(m_series.IsBlankNearZero());
  // The second case blanks a new point's cell whatever number the series holds there, so that an
  // unentered value is not taken for a typed one.
  const bool blank = (m_series.IsBlankNearZero() && -smallest < value && value < smallest) ||
                     m_notGiven.count({row, column}) > 0;
  cell->SetValue(blank ? nullptr : &value);
}

void CDlgXYSeries::OnGridEndEdit(int row, int column) {
  // The heading row and rows past the last point have no entry in the series to write to.
  if (row < 1 || row > DataRows()) {
    return;
  }
  const int index = row - 1;
  if (column == NamesColumn()) {
    m_series.SetNameEntry(index, m_grid->GetItemText(row, column));
    return;
  }
  const auto* cell = dynamic_cast<const CGridCellFltCtrl*>(m_grid->GetCell(row, column));
  if (cell == nullptr || (column != XColumn() && column != YColumn())) {
    return;
  }
  double value = 0.0;
  // Only a cell whose blank stands for a point not entered is ever emptied: it holds 0.
  if (!cell->GetValue(value) && !m_series.IsBlankNearZero()) {
    // The series keeps its old value and a new point's cell stays in m_notGiven, so accept still
    // asks for it.
    return;
  }
  const Axis axis = column == XColumn() ? Axis::kX : Axis::kY;
  const ValueRanges::ValueRange* range = axis == Axis::kX ? m_rules.x : m_rules.y;
  const double stored = Stored(axis, value);
  // The cell follows the series' conversion flag, but the range is checked in the project's unit
  // system through its own unit. Going through the stored value joins the two, and it relies on a
  // series with a range storing U.S. customary units, which ToShown expects.
  if (range != nullptr && !AcceptTypedValue(*range, ToShown(stored, range->unit), m_grid)) {
    // The cell shows the value it had again.
    SetCellValue(
        axis, row, column,
        Shown(axis, axis == Axis::kX ? m_series.GetXValue(index) : m_series.GetYValue(index)));
    m_grid->viewport()->update();
    return;
  }
  // Reached only once the entry is taken. A refused one leaves the mark, so a new point's cell
  // turns blank again and still has to be filled.
  m_notGiven.erase({row, column});
  if (axis == Axis::kX) {
    m_series.SetXValue(index, stored);
  } else {
    m_series.SetYValue(index, stored);
  }
  m_grid->viewport()->update();
}

// Returns false only when the count was refused, after putting the old one back in the box; accept
// uses this to keep the dialog open.
bool CDlgXYSeries::OnKillFocusPointCount() {
  const int count = m_pointCount->GetValue();
  if (count == m_series.GetNumPoints()) {
    return true;
  }
  QString field = m_countLabel->text();
  // The label doubles as the field's name in messages, where its closing colon would be out of
  // place.
  if (field.endsWith(QLatin1Char(':'))) {
    field.chop(1);
  }
  const int minimum = m_series.IsMinEnabled() ? m_series.GetMin() : 0;
  const int maximum = m_series.IsMaxEnabled() ? m_series.GetMax() : INT_MAX;
  if (!TableCountCheck::AcceptTableCount(field.toStdString(), count, minimum, maximum,
                                         TableCountCheck::RowsHoldingValues(m_series))) {
    m_pointCount->SetValue(m_series.GetNumPoints());
    return false;
  }
  // Taken before the series is resized, because the rows above this number are the new ones to
  // mark. Going from 3 points to 5 with x and y shown marks four cells, two each in rows 4 and 5.
  // A series whose blanks stand for 0 marks none, since an empty cell is a valid entry there.
  const int before = DataRows();
  m_series.SetNumPoints(count);
  // New points are empty until typed; dropped ones take their blanks with them.
  std::erase_if(m_notGiven, [this](const auto& cell) { return cell.first > DataRows(); });
  for (int row = before + 1; row <= DataRows() && !m_series.IsBlankNearZero(); ++row) {
    for (const int column : {XColumn(), YColumn()}) {
      if (column > 0) {
        m_notGiven.insert({row, column});
      }
    }
  }
  // Must follow the update of m_notGiven, which SetCellValue reads to decide which cells stay
  // blank.
  FillGrid();
  return true;
}

std::string CDlgXYSeries::MissingValue() const {
  if (m_notGiven.empty()) {
    return std::string();
  }
  // One cell is reported at a time; each further OK reports another until none is left.
  const auto [row, column] = *m_notGiven.begin();
  const Axis axis = column == XColumn() ? Axis::kX : Axis::kY;
  const std::string name = axis == Axis::kX
                               ? Text(m_series, &EXYSeries::GetXNameLength, &EXYSeries::GetXName)
                               : Text(m_series, &EXYSeries::GetYNameLength, &EXYSeries::GetYName);
  QString field = m_countLabel->text();
  if (field.endsWith(QLatin1Char(':'))) {
    field.chop(1);
  }
  // For row 4 and an axis called Depth this reads "Point 4 has no Depth: please enter it, or lower
  // the Number of x, y points."
  return "Point " + std::to_string(row) + " has no " + (name.empty() ? "value" : name) +
         ": please enter it, or lower the " + field.toStdString() + ".";
}

bool CDlgXYSeries::YIncreases() const {
  for (int i = 1; i < m_series.GetYSize(); ++i) {
    // Only a drop is refused, so equal neighbours pass: 1, 2, 2, 3 is accepted, while 1, 3, 2
    // stops at index 2. A series with fewer than two y values passes.
    if (m_series.GetYValue(i) < m_series.GetYValue(i - 1)) {
      ZovCalcs::ShowMessageBox(Text(m_series, &EXYSeries::GetYNameLength, &EXYSeries::GetYName) +
                               " must increase in value");
      return false;
    }
  }
  return true;
}

void CDlgXYSeries::accept() {
  // A count still waiting in its box is taken first, so that the checks below see the final set of
  // points. Each check that fails returns before the base class closes the dialog.
  if (!OnKillFocusPointCount()) {
    return;
  }
  if (const std::string missing = MissingValue(); !missing.empty()) {
    ZovCalcs::ShowMessageBox(missing,
                             ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
    return;
  }
  if (m_series.IsYMustIncrease() && !YIncreases()) {
    return;
  }
  if (m_rules.check) {
    // The caller's rule is optional; an empty text from it means that the series is accepted.
    if (const std::string refusal = m_rules.check(m_series); !refusal.empty()) {
      ZovCalcs::ShowMessageBox(refusal,
                               ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
      return;
    }
  }
  // Both conversions wait until the last check has passed. Run earlier, they would leave converted
  // values in a dialog that stays open after a refusal, and the next OK would convert them again.
  if (m_series.GetAutoFromIncremental()) {
    m_series.FromIncremental();
  }
  if (m_series.GetAutoToIncremental()) {
    m_series.ToIncremental();
  }
  CDialogTavik::accept();
}

void CDlgXYSeries::OnIncrementalData() {
  // OnPlot reads this flag to decide whether to sum the points; the grid is not refilled here.
  m_series.SetIncremental(m_incremental->isChecked());
}

void CDlgXYSeries::OnPlot() {
  const std::string name = Text(m_series, &EXYSeries::GetNameLength, &EXYSeries::GetName);
  const QRect rect(mapToGlobal(QPoint(0, 0)), QSize(kPlotSize, kPlotSize));
  auto* plot = new EPlot(kScatterChart, name.c_str(), &rect, true, true);
  // A plot without a window is deleted here. From DeletePlotWhenWindowCloses on, the closing of
  // the window frees it, so nothing below may delete it.
  if (plot->GetHwnd() == nullptr) {
    delete plot;
    return;
  }
  DeletePlotWhenWindowCloses(plot);
  plot->SetPlotDefaults();
  plot->SetProperty(2617, 0);
  plot->SetProperty(2435, 0);
  const bool hasX = m_series.IsXEnabled();
  plot->SetXAxisTitle(hasX ? AxisTitle(Axis::kX) : std::string("Number"));
  plot->SetYAxisTitle(AxisTitle(Axis::kY));
  plot->SetMainTitle(name);
  plot->m_menu.SetMenuID(kProgramPlotMenu);

  const int points = m_series.GetXSize();
  EPlotData data;
  data.Initialize(1, points, EPlotData::kXYPairs);
  data.SetSubsetColor(0, MUcolor(0, 0, 255));
  data.SetCurveName(0, name);
  // Increments are plotted as the running sums they stand for.
  const bool incremental = m_series.IsIncremental();
  double x = 0.0;
  double y = 0.0;
  for (int i = 0; i < points; ++i) {
    // Without an x column the points are placed at their index, counted from 0.
    const double pointX = hasX ? Shown(Axis::kX, m_series.GetXValue(i)) : static_cast<double>(i);
    // The loop runs over the x entries; where there are fewer y entries, the rest are drawn at 0.
    const double pointY = i < m_series.GetYSize() ? Shown(Axis::kY, m_series.GetYValue(i)) : 0.0;
    // The first point starts the sum and each later one adds to it: increments 2, 3, 4 are drawn
    // at 2, 5, 9. An index used in place of x is never summed.
    x = incremental && hasX && i > 0 ? x + pointX : pointX;
    y = incremental && i > 0 ? y + pointY : pointY;
    data.SetDataForPoint(0, i, x, y);
  }
  if (m_series.IsLogX()) {
    plot->SetProperty(PlotProperty::kXScale, PlotProperty::kLogScale);
    plot->SetProperty(3100, 0);
    for (int i = 0; hasX && i < points; ++i) {
      if (m_series.GetXValue(i) == 0.0) {
        ZovCalcs::ShowMessageBox(
            "Data contains an x value of zero.  The data can not be plotted on a log-linear "
            "scale.");
      }
    }
  }
  data.UpdatePlotFromData(plot->GetHwnd());
  plot->SetLineType(0, kLineType);
  plot->m_legend.ShowLegend(false, -1);
  plot->RedrawPlot();
}

}  // namespace XYSeries

bool EditXYSeries(XYSeries::EXYSeries& series, QWidget* parent, XYSeries::XYSeriesRules rules) {
  XYSeries::CDlgXYSeries dialog(series, parent, std::move(rules));
  // Cancel returns before the assignment, so the caller's series stays as it was.
  if (dialog.exec() != QDialog::Accepted) {
    return false;
  }
  series = dialog.GetSeries();
  return true;
}

bool EditXYSeriesCopy(XYSeries::EXYSeries& series, QWidget* parent) {
  XYSeries::EXYSeries copy;
  copy = series;
  EditXYSeries(copy, parent);
  // After Cancel the copy still holds what it took from the series, so assigning it back brings in
  // no edits.
  series = copy;
  return false;
}
