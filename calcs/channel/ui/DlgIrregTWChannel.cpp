/*
 * Edits a user-defined cross section through working lists of stations, elevations and n values,
 * kept in U.S. units whatever the grid shows. SetData copies them from the caller's record,
 * OnInitDialog shows them, and grid edits, a new point count or an imported file change them and
 * redraw an open plot. The lists and m_count must stay the same length, as the grid rows, the plot
 * and the checks index them by point. The record is written in one place, at the end of accept,
 * once no needed value is missing and the n values and station order have passed.
 */
#include "calcs/channel/ui/DlgIrregTWChannel.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>

#include "calcs/channel/ChannelInputs.h"
#include "calcs/channel/TailwaterFile.h"
#include "core/MessageReporter.h"
#include "core/TextHelpers.h"
#include "kit/CountField.h"
#include "kit/DeclaredFields.h"
#include "kit/DisplayUnits.h"
#include "kit/GridRowHelpers.h"
#include "kit/SavedRecord.h"
#include "kit/TableCountCheck.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/EditTavik.h"
#include "tavikutil/GridCell.h"
#include "tavikutil/Plot.h"
#include "tavikutil/PlotData.h"
#include "tavikutil/SpreadSheetTavik.h"

namespace Tailwater {

namespace {

// The section with its numbers as a save writes them.
std::string SectionRecord(const ChannelCalcs::EIrregularChannelData& section) {
  // The loop runs over the stations and indexes the other two lists with the same number, so all
  // three must have equal length. ShownSection sees to that with ResizeLists before the section
  // comes here.
  std::string text = "slope " + TextHelpers::FormatCardReal(section.slope) + " points " +
                     std::to_string(section.pointCount) + "\n";
  for (std::size_t point = 0; point < section.stations.size(); ++point) {
    text += TextHelpers::FormatCardReal(section.stations[point]) + ' ' +
            TextHelpers::FormatCardReal(section.elevations[point]) + ' ' +
            TextHelpers::FormatCardReal(section.mannings[point]) + '\n';
  }
  return text;
}

// Column 0 holds the point's number and row 0 the headings, so the point at list index 0 sits in
// row 1.
constexpr int kStationColumn = 1;
constexpr int kElevationColumn = 2;
constexpr int kManningsColumn = 3;
constexpr int kLengthDecimals = 3;
constexpr int kManningsDecimals = 4;
constexpr int kSolidLine = 9;
const char* const kPlotTitle = "Tailwater/Channel Cross Section";
// The key of the section plot among the editor's plots.
constexpr int kSectionPlot = 0;
// A working value nobody has given yet: a new point's. It never leaves the editor: OK
// refuses a point that lacks a value.
constexpr double kNotGiven = std::numeric_limits<double>::quiet_NaN();

// NaN compares unequal to everything, itself included, so a test against kNotGiven with == would
// never find an empty value.
bool Given(double value) {
  return !std::isnan(value);
}

QPushButton* NewButton(const char* text, int id) {
  auto* button = new QPushButton(QString::fromUtf8(text));
  SetControlId(button, id);
  // A push button in a Qt dialog is auto-default unless told otherwise, and Return typed in a
  // field could then press it. Return in the count field has to enter the count instead.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

// Builds the controls and connects them but shows no values; that waits for OnInitDialog. The
// record is kept by pointer, so it must outlive the dialog.
CDlgIrregTWChannel::CDlgIrregTWChannel(ChannelCalcs::ETailwaterChannel& record, QWidget* parent)
    : CDialogTavik(191, parent) {
  setWindowTitle(QStringLiteral("User-Defined Cross Section"));
  m_import = NewButton("Import...", kImport);
  auto* file = new QGroupBox(QStringLiteral("Channel File"));
  auto* fileLayout = new QHBoxLayout(file);
  fileLayout->addWidget(m_import);
  fileLayout->addWidget(new QLabel(QStringLiteral("Browse for Existing .TW File")), 1);

  auto* channel = new QGroupBox(QStringLiteral("Channel"));
  auto* channelLayout = new QGridLayout(channel);
  m_slope = new CEditTavikFloat;
  SetControlId(m_slope, kSlope);
  m_slopeUnit = new QLabel;
  SetControlId(m_slopeUnit, kSlopeUnit);
  m_numPoints = new QLineEdit;
  SetControlId(m_numPoints, kNumPoints);
  MarkRowCount(*m_numPoints);
  channelLayout->addWidget(
      new QLabel(QString::fromStdString(DeclaredCaption(ChannelCalcs::kSectionSlope))), 0, 0);
  channelLayout->addWidget(m_slope, 0, 1);
  channelLayout->addWidget(m_slopeUnit, 0, 2);
  channelLayout->addWidget(new QLabel(QStringLiteral("Number of Cross-sec Points:")), 1, 0);
  channelLayout->addWidget(m_numPoints, 1, 1);

  auto* section = new QGroupBox(QStringLiteral("Irregular Channel Cross-Section"));
  auto* sectionLayout = new QVBoxLayout(section);
  m_grid = new CSpreadSheetTavik;
  SetControlId(m_grid, kGrid);
  MarkGridSeries(*m_grid);
  sectionLayout->addWidget(m_grid);

  auto* plot = NewButton("Plot", kPlot);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->addButton(plot, QDialogButtonBox::ActionRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &CDlgIrregTWChannel::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &CDlgIrregTWChannel::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(file);
  layout->addWidget(channel);
  layout->addWidget(section, 1);
  layout->addWidget(buttons);
  resize(420, 520);

  connect(m_numPoints, &QLineEdit::textChanged, this, [this] { OnChangeNumPoints(); });
  connect(m_numPoints, &QLineEdit::editingFinished, this, [this] { OnNumPointsEntered(); });
  // Return is wired to the same handler as the loss of focus. A second call for the same entry
  // does no harm, because OnNumPointsEntered returns as soon as the count equals m_count.
  TakeCountOnReturn(*m_numPoints, [this] { OnNumPointsEntered(); });
  connect(m_grid, &CSpreadSheetTavik::endLabelEdit, this,
          [this](int row, int column) { OnEndEditGrid(row, column); });
  connect(m_import, &QPushButton::clicked, this, [this] { OnImport(); });
  connect(plot, &QPushButton::clicked, this, [this] { OnPlot(); });
  // SetData has to come before the record is watched: the watching function calls ShownSection,
  // which reads through m_record. It is handed over as a function so that each call describes the
  // values held at that moment.
  SetData(record);
  WatchRecord([this] { return SectionRecord(ShownSection()) + SavedRecord::ProjectBlocks(); });
}

// The count field loses the focus as the window's children go, after this class: what it
// then signals must not reach the editor.
CDlgIrregTWChannel::~CDlgIrregTWChannel() {
  // The lambdas were connected with this dialog as their context, so this one call drops the
  // connections of both textChanged and editingFinished.
  m_numPoints->disconnect(this);
}

void CDlgIrregTWChannel::SetData(ChannelCalcs::ETailwaterChannel& record) {
  m_record = &record;
  // The record's own slope is the one shown; nothing is written into the record here.
  m_shownSlope = record.channelSlope;
  const ChannelCalcs::EIrregularChannelData& section = record.section;
  m_count = section.pointCount;
  m_stations = section.stations;
  m_elevations = section.elevations;
  m_mannings = section.mannings;
  // The lists are made exactly as long as the count says: extra entries are dropped and short
  // lists are filled with 0. A count of 5 with 3 stored n values gives two n values of 0. These
  // count as given, unlike the NaN of a point added in the editor. A negative count gives empty
  // lists.
  const std::size_t count = static_cast<std::size_t>(std::max(m_count, 0));
  m_stations.resize(count, 0.0);
  m_elevations.resize(count, 0.0);
  m_mannings.resize(count, 0.0);
}

void CDlgIrregTWChannel::OnInitDialog() {
  CDialogTavik::OnInitDialog();
  ShowSlope(m_shownSlope);
  ShowPointCount();
  m_slopeUnit->setText(QString::fromStdString(ShownUnits(DisplayUnits::kSlope)));
  FillGrid();
  m_grid->SetFocusCell(1, 1);
  // A read-only section locks the import, the slope and the count here; its cells are locked one
  // by one in SetPointCell, so they stay locked after each refill.
  if (m_record->section.readOnly) {
    m_import->setEnabled(false);
    m_slope->setReadOnly(true);
    m_numPoints->setReadOnly(true);
  }
}

// Keeps the slope in stored units beside the field, because ShownSection starts from it.
// ShowDeclared reads its value out of a section, so a temporary one carries the slope and the
// caller's record is not touched.
void CDlgIrregTWChannel::ShowSlope(double slope) {
  m_shownSlope = slope;
  ChannelCalcs::EIrregularChannelData shown;
  shown.slope = slope;
  ShowDeclared(m_fields, *m_slope, ChannelCalcs::kSectionSlope, shown);
}

void CDlgIrregTWChannel::ShowPointCount() {
  // Without the blocker setText would signal textChanged and run OnChangeNumPoints for a count the
  // editor itself has written.
  const QSignalBlocker quiet(m_numPoints);
  m_numPoints->setText(QString::number(m_count));
}

void CDlgIrregTWChannel::FillGrid() {
  // While this flag is set OnEndEditGrid ignores what the grid signals, so half-filled cells are
  // neither stored nor plotted. It must be cleared on every way out of this method.
  m_filling = true;
  m_grid->SetColumnCount(4);
  // One row more than the points, for the headings: 5 points take 6 rows. ShownSection gets the
  // point count back by taking that row off again.
  m_grid->SetRowCount(m_count + 1);
  m_grid->SetFixedRowCount(1);
  m_grid->SetFixedColumnCount(1);
  const bool si = ShowsSI();
  m_grid->SetItemText(0, 0, "No.");
  m_grid->SetItemText(0, kStationColumn, si ? "Station (m)" : "Station (ft)");
  m_grid->SetItemText(0, kElevationColumn, si ? "Elevation (m)" : "Elevation (ft)");
  m_grid->SetItemText(0, kManningsColumn, "Manning n");
  for (int row = 1; row <= m_count; ++row) {
    m_grid->SetItemText(row, 0, std::to_string(row));
  }
  SetCellData();
  m_grid->resizeColumnsToContents();
  m_grid->horizontalHeader()->setStretchLastSection(true);
  m_grid->viewport()->update();
  m_filling = false;
}

// The value comes in the units shown, already converted by the caller. Every number cell of a
// point is written through here, so the read-only lock cannot be missed when one cell is restored
// after a refused edit.
void CDlgIrregTWChannel::SetPointCell(int row, int column, double value, int precision) {
  SetGridCellFloat(*m_grid, row, column, &value, precision);
  if (m_record->section.readOnly) {
    SetGridCellReadOnly(*m_grid, row, column, GridReadOnlyColor);
  }
}

void CDlgIrregTWChannel::SetCellData() {
  for (int row = 1; row <= m_count; ++row) {
    const std::size_t point = static_cast<std::size_t>(row - 1);
    SetPointCell(row, kStationColumn, ToShown(m_stations[point], DisplayUnits::kLength),
                 kLengthDecimals);
    SetPointCell(row, kElevationColumn, ToShown(m_elevations[point], DisplayUnits::kLength),
                 kLengthDecimals);
    // Each n belongs to the segment from its point to the next, so 5 points show 4 values. The
    // last point's n stays in m_mannings though it is not shown, and it appears again if points
    // are added after it.
    if (row < m_count) {
      SetPointCell(row, kManningsColumn, m_mannings[point], kManningsDecimals);
    }
  }
  if (m_count > 0) {
    // The last point starts no segment.
    SetGridCellText(*m_grid, m_count, kManningsColumn, "");
    m_grid->EnableCell(m_count, kManningsColumn, false);
  }
}

// Takes one edited cell into the working lists; false means nothing was stored and the caller
// should restore the cell. The row is checked before it becomes an index, so the heading row
// cannot reach the lists.
bool CDlgIrregTWChannel::StoreCellValue(int row, int column) {
  const auto* cell = dynamic_cast<const CGridCellFltCtrl*>(m_grid->GetCell(row, column));
  double value = 0.0;
  if (cell == nullptr || !cell->GetValue(value) || row < 1 || row > m_count) {
    return false;
  }
  // A negative zero is stored as zero.
  value = value == 0.0 ? 0.0 : value;
  const std::size_t point = static_cast<std::size_t>(row - 1);
  switch (column) {
    case kStationColumn:
      // Lengths are converted back to feet: with SI shown, a typed 30.48 is stored as 100.
      // Manning's n is kept as typed in both unit systems.
      m_stations[point] = ToStored(value, DisplayUnits::kLength);
      return true;
    case kElevationColumn:
      m_elevations[point] = ToStored(value, DisplayUnits::kLength);
      return true;
    case kManningsColumn:
      m_mannings[point] = value;
      return true;
    default:
      return false;
  }
}

void CDlgIrregTWChannel::OnEndEditGrid(int row, int column) {
  if (m_filling) {
    return;
  }
  if (StoreCellValue(row, column)) {
    RedrawOpenPlot();
    return;
  }
  // Refused: the cell shows the working value again.
  const std::size_t point = static_cast<std::size_t>(row - 1);
  if (row < 1 || row > m_count) {
    return;
  }
  if (column == kStationColumn) {
    SetPointCell(row, column, ToShown(m_stations[point], DisplayUnits::kLength), kLengthDecimals);
  } else if (column == kElevationColumn) {
    SetPointCell(row, column, ToShown(m_elevations[point], DisplayUnits::kLength), kLengthDecimals);
  } else if (column == kManningsColumn && row < m_count) {
    // The last point is left out because its n cell is blank and has no number to restore.
    SetPointCell(row, column, m_mannings[point], kManningsDecimals);
  }
}

// Runs on every change of the text and only ever adds points. With 5 points, typing 12 passes
// through 1, which is smaller and waits, and then 12, which adds 7 empty rows at once.
void CDlgIrregTWChannel::OnChangeNumPoints() {
  int count = 0;
  // A text that is not one whole number yet waits for the end of the typing.
  if (TextHelpers::ReadTypedInteger(m_numPoints->text().toStdString(), count) !=
      TextHelpers::TypedNumber::kRead) {
    return;
  }
  if (count > kMaxPoints) {
    ZovCalcs::ShowMessageBox("Maximum allowable number of points exceeded");
    // Puts the count in use back in the field; the points themselves have not changed.
    ShowPointCount();
    return;
  }
  // A smaller count waits for the end of the typing: it may be the start of a larger one,
  // and the points it drops are asked for first.
  if (count > m_count) {
    ResizePoints(count);
  }
}

void CDlgIrregTWChannel::OnNumPointsEntered() {
  const std::string text = m_numPoints->text().toStdString();
  int count = 0;
  // An empty count stands for 0, which the count check refuses.
  const TextHelpers::TypedNumber reading = TextHelpers::ReadTypedInteger(text, count);
  if (reading != TextHelpers::TypedNumber::kRead && reading != TextHelpers::TypedNumber::kEmpty) {
    ZovCalcs::ShowMessageBox(
        TextHelpers::TypedNumberMessage("Number of Cross-sec Points", text, reading),
        ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
    ShowPointCount();
    return;
  }
  // Nothing is left to do when the typing has already added the points, or when the field is left
  // without a change.
  if (count == m_count) {
    return;
  }
  const auto holdsNothing = [](double value) { return !Given(value) || value == 0.0; };
  // Counts the points up to the last one that holds anything, taking NaN and 0 alike as nothing.
  // With 10 points of which the last 3 are blank, entered is 7, and this is what the check gets,
  // so that blank rows at the end do not count as data that would be lost. One nonzero value of a
  // point is enough to stop the search.
  int entered = m_count;
  while (entered > 0 && holdsNothing(m_stations[static_cast<std::size_t>(entered - 1)]) &&
         holdsNothing(m_elevations[static_cast<std::size_t>(entered - 1)]) &&
         holdsNothing(m_mannings[static_cast<std::size_t>(entered - 1)])) {
    --entered;
  }
  if (TableCountCheck::AcceptTableCount("Number of Cross-sec Points", count, kMinPoints, kMaxPoints,
                                        entered)) {
    ResizePoints(count);
  } else {
    ShowPointCount();
  }
}

// Points are added and dropped at the end only. Dropped values are gone: going from 8 points to 5
// and back to 8 gives three empty points. The lists are resized before FillGrid, which reads them
// up to m_count.
void CDlgIrregTWChannel::ResizePoints(int count) {
  m_count = count;
  // New points are empty until typed.
  const std::size_t size = static_cast<std::size_t>(count);
  m_stations.resize(size, kNotGiven);
  m_elevations.resize(size, kNotGiven);
  m_mannings.resize(size, kNotGiven);
  FillGrid();
  RedrawOpenPlot();
}

void CDlgIrregTWChannel::OnImport() {
  QFileDialog dialog(this, QStringLiteral("Open"));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilter(QStringLiteral("Culvex Tailwater File (*.TW *.tw)"));
  // A cancelled file dialog leaves the working values as they are.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return;
  }
  ImportFile(dialog.selectedFiles().first().toUtf8().toStdString());
}

bool CDlgIrregTWChannel::ImportFile(const std::string& path) {
  // The file is read into a record of its own, and both checks come before the first working value
  // changes, so a failed import leaves the editor as it was.
  ChannelCalcs::ETailwaterChannel imported;
  if (ChannelCalcs::ReadTailwaterFile(path, imported) != 1) {
    return false;
  }
  const ChannelCalcs::EIrregularChannelData& section = imported.section;
  if (section.pointCount < kMinPoints || section.pointCount > kMaxPoints) {
    ZovCalcs::ShowMessageBox("The file " + path + " holds " + std::to_string(section.pointCount) +
                             " points; a cross section needs from " + std::to_string(kMinPoints) +
                             " to " + std::to_string(kMaxPoints) + " points.");
    return false;
  }
  // Count and lists are replaced together before anything is shown, since FillGrid and the plot
  // read them. Lists shorter than the count are filled with 0, as in SetData. The caller's record
  // still waits for OK.
  m_count = section.pointCount;
  const std::size_t size = static_cast<std::size_t>(m_count);
  m_stations = section.stations;
  m_elevations = section.elevations;
  m_mannings = section.mannings;
  m_stations.resize(size, 0.0);
  m_elevations.resize(size, 0.0);
  m_mannings.resize(size, 0.0);
  ShowSlope(imported.channelSlope);
  ShowPointCount();
  FillGrid();
  RedrawOpenPlot();
  return true;
}

void CDlgIrregTWChannel::RedrawOpenPlot() {
  // Edits refresh a plot the user has opened but never open one themselves.
  if (m_plots.IsOpen(kSectionPlot)) {
    OnPlot();
  }
}

// Builds a new plot window each time and puts it in the place of the earlier one under the same
// key, so at most one section plot belongs to the editor.
EPlot* CDlgIrregTWChannel::OnPlot() {
  auto* plot = new EPlot(304, kPlotTitle, nullptr, true, true);
  plot->SetProperty(2617, 0);
  plot->SetProperty(2435, 0);
  const bool si = ShowsSI();
  plot->SetXAxisTitle(si ? "Station (m)" : "Station (ft)");
  plot->SetYAxisTitle(si ? "Elevation (m)" : "Elevation (ft)");
  plot->SetMainTitle(kPlotTitle);
  // Points still without a station or an elevation are not drawn.
  std::vector<std::size_t> drawn;
  // Collects the indexes of the points that can be drawn, so the curve's size is known before
  // Initialize. With 5 points of which the fourth lacks an elevation, the curve gets 4 pairs and
  // passes from the third point to the fifth. A missing n does not keep a point out.
  for (std::size_t point = 0; point < static_cast<std::size_t>(m_count); ++point) {
    if (Given(m_stations[point]) && Given(m_elevations[point])) {
      drawn.push_back(point);
    }
  }
  EPlotData data;
  data.Initialize(1, static_cast<int>(drawn.size()), EPlotData::kXYPairs);
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    data.SetDataForPoint(0, static_cast<int>(i),
                         ToShown(m_stations[drawn[i]], DisplayUnits::kLength),
                         ToShown(m_elevations[drawn[i]], DisplayUnits::kLength));
  }
  data.SetSubsetColor(0, MUcolor(0, 0, 0));
  data.SetCurveName(0, "Channel");
  data.UpdatePlotFromData(plot->GetHwnd());
  plot->SetLineType(0, kSolidLine);
  plot->m_legend.ShowLegend(false, EPlotLegend::kBottom);
  plot->m_menu.SetMenuID(kProgramPlotMenu);
  plot->RedrawPlot();
  m_plots.Replace(kSectionPlot, plot);
  return plot;
}

// Searches point by point, and within a point in the order station, elevation, n, and stops at the
// first gap. The message counts points from 1, as the No. column does.
std::string CDlgIrregTWChannel::MissingValue() const {
  const char* const names[] = {"station", "elevation", "Manning n"};
  for (int point = 0; point < m_count; ++point) {
    const std::size_t index = static_cast<std::size_t>(point);
    const double values[] = {m_stations[index], m_elevations[index], m_mannings[index]};
    // The last point starts no segment and has no n.
    const int needed = point + 1 < m_count ? 3 : 2;
    for (int value = 0; value < needed; ++value) {
      if (!Given(values[value])) {
        return "Point " + std::to_string(point + 1) + " has no " + names[value] +
               ": please enter it, or lower the Number of Cross-sec Points.";
      }
    }
  }
  return std::string();
}

ChannelCalcs::EIrregularChannelData CDlgIrregTWChannel::ShownSection() const {
  // Starting from the record's section carries over what this editor does not show, such as the
  // readOnly mark that accept looks at.
  ChannelCalcs::EIrregularChannelData edited = m_record->section;
  // The slope on screen goes in first because TypedDeclared is given this section to work from.
  // The record's section may hold another slope: the one shown came from channelSlope or from an
  // imported file.
  edited.slope = m_shownSlope;
  ChannelCalcs::kSectionSlope.StoreShown(
      edited, TypedDeclared(m_fields, *m_slope, ChannelCalcs::kSectionSlope, edited));
  edited.pointCount = m_grid->GetRowCount() - 1;
  edited.stations = m_stations;
  edited.elevations = m_elevations;
  edited.mannings = m_mannings;
  edited.ResizeLists(edited.pointCount);
  return edited;
}

void CDlgIrregTWChannel::accept() {
  // Missing values are looked for first, so that the n and station checks below work on numbers
  // and not on NaN. Each refusal returns before the base class accepts, which keeps the dialog
  // open with everything typed still in it.
  if (const std::string missing = MissingValue(); !missing.empty()) {
    ZovCalcs::ShowMessageBox(missing,
                             ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
    return;
  }
  ChannelCalcs::EIrregularChannelData edited = ShownSection();
  // Checked before anything reaches the caller's section.
  if (!edited.AllManningsPositive()) {
    ZovCalcs::ShowMessageBox("Please enter a manning's n value for every segment!");
    return;
  }
  // A generated section (an ellipse's outline) goes round; a ground line never goes back.
  if (const std::string back = edited.StationGoingBack(); !edited.readOnly && !back.empty()) {
    ZovCalcs::ShowMessageBox(back, ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
    return;
  }
  // The whole section is replaced in one assignment. The slope typed goes into the section's
  // slope; the record's channelSlope is not written here.
  m_record->section = edited;
  CDialogTavik::accept();
}

bool EditIrregularChannel(ChannelCalcs::ETailwaterChannel& record, QWidget* parent) {
  CDlgIrregTWChannel dialog(record, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace Tailwater
