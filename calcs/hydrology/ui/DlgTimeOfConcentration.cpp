/*
 * Edits a time-of-concentration record in one grid whose sheet, shallow and channel flow sections
 * can be switched on and off. FillGrid recomputes the total, rebuilds the rows from m_record and
 * notes the row numbers by which the edit and button handlers later tell what a row stands for. A
 * typed value or list choice goes into m_record first and then requests a deferred refill, while a
 * button or check box is handled after its click and refills directly. The flow segments are in
 * series, so a stored bottom elevation is passed on as the top of the enabled segment below it,
 * and a stored change marks the solution as not final. Source calculators may live in the project
 * itself, so guards put the project back when a source dialog or this dialog is cancelled.
 */
#include "calcs/hydrology/ui/DlgTimeOfConcentration.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "calcs/hydrology/TimeInputs.h"
#include "calcs/hydrology/TimeResults.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "core/ShownQuantity.h"
#include "kit/DisplayUnits.h"
#include "kit/EditorRegistry.h"
#include "kit/GridRowHelpers.h"
#include "kit/RangeRefusal.h"
#include "kit/SavedRecord.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/GridCell.h"

namespace RationalDlg::TimeDlg {

using KorvaneProject::EKorvaneProject;
using TimeOfConcentration::ETimeChannelFlow;
using TimeOfConcentration::ETimeOfConcentration;
using TimeOfConcentration::ETimeShallowFlow;
using TimeOfConcentration::ETimeSheetFlow;
using TimeOfConcentration::FlowPathInputs;
using TimeOfConcentration::kChannelFlowInputs;
using TimeOfConcentration::kShallowFlowInputs;
using TimeOfConcentration::kSheetFlowInputs;
using TimeOfConcentration::SegmentResults;
using TimeOfConcentration::ShallowFlowInputs;
using TimeOfConcentration::SheetFlowInputs;

namespace {

constexpr int kColumns = 4;
// Pixels: the label, value and units columns at least; the notes fill the rest.
constexpr int kColumnWidths[kColumns - 1] = {210, 130, 37};
// Added to a measured text width so that the text does not touch the cell's edges.
constexpr int kCellMargins = 14;
constexpr int kDropArrowWidth = 24;
constexpr int kDialogHeight = 650;
constexpr int kBold = 700;

const GridColour kWarningRowColour = GridRGB(200, 5, 5);

const char* const kSheetFlow = "Sheet Flow";
const char* const kShallowFlow = "Shallow Concentrated Flow";
const char* const kChannelFlow = "Channel Flow";
// Indexed by Section.
const char* const kSectionTitles[] = {kSheetFlow, kShallowFlow, kChannelFlow};
const char* const kManningsN = "Manning's n";
const char* const kFinalSolution = "This solution is a final solution.";
const char* const kNotFinalSolution = "This solution is NOT a final solution!";
const char* const kExplanation =
    "The solution is calculated based on an assumption of the final flow and the depth in the "
    "channel or gutter.  When you return to the Rational Method dialog, a button titled "
    "\"Optimize\" will appear following the calculated flow.  Clicking this button will "
    "recalculate the time of concentration based on the rational method's flow repeatedly "
    "until the two flows match.  The solution obtained after optimizing the flows is a final "
    "solution.";
// OnChoiceEdited stores the position in this list as the segment's method, and SourceType reads it
// back, so the order has to agree with kChannelSource and kCurbSource.
const std::vector<std::string> kMethods = {"Channel Calculation", "Curb and Gutter Calculation"};

// Texts that decide the widths of the label and notes columns.
const char* const kLongLabels[] = {SheetFlowInputs::kTwoYearRainfall.label,
                                   "Total Time of Concentration", kNotFinalSolution};
// Not only for measuring: FillSheetRows shows entry 0 or 1 as the note of the sheet flow length,
// picked by the unit system, so these two must keep their places. The third repeats the velocity
// note of FillChannelRows and has to follow any change to it.
const char* const kLongNotes[] = {"Recommended length not to exceed 100'.  Maximum length is 300'",
                                  "Recommended length not to exceed 30 m.  Maximum length is 90 m",
                                  "Determined by Channel or Curb & Gutter Calculator"};

// Red is in the lowest byte, then green, then blue. For example 0x0505C8 gives red 0xC8 = 200,
// green 5 and blue 5.
QColor ToQColor(GridColour colour) {
  return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// A value row of the grid, given a copy of the stored value (the helper converts it).
void AddValue(CSpreadSheetTavik& grid, int& row, const std::string& label, double stored,
              const std::string& usUnits, const std::string& siUnits, const std::string& note,
              bool readOnly, int precision) {
  AddGridValueRow(grid, row, label, stored, usUnits, siUnits, note, readOnly, precision);
}

// The row of a segment's declared input, which the rows remember.
template <typename Segment>
void AddInput(CSpreadSheetTavik& grid, GridInputRows& rows, int& row,
              const KeywordCards::InputField<Segment>& input, Segment& segment,
              const std::string& note = std::string(), bool readOnly = false) {
  AddGridShownRow(grid, row, KeywordCards::DialogRow(input, segment, GridUnitsSI), note, readOnly);
  // The helper has moved row on to the row it filled, so the mark must come after it.
  // TakeSegmentInput finds the declared input again through this mark; a row added without one
  // cannot be edited into the record.
  rows.Mark(row, input, segment);
}

// The read-only row of a declared result of the owner.
template <typename Owner>
void AddResult(CSpreadSheetTavik& grid, int& row, const KeywordCards::ResultField<Owner>& result,
               const Owner& owner, const std::string& note = std::string()) {
  AddGridResultRow(grid, row, KeywordCards::DialogRow(result, owner, GridUnitsSI), note);
}

// What became of a value typed into a row.
enum class Taken { kNoInput, kRefused, kStored, kBottomStored };

// A value typed into the row of one of the segment's inputs: refused outside its range, named
// with the segment, or for an elevation that would not fall along the segment; otherwise
// stored.
template <typename Segment, typename List>
Taken TakeSegmentInput(const GridInputRows& rows, int row, double shown, Segment& segment,
                       const List& inputs, const std::string& segmentName, const char* title,
                       QWidget* context) {
  using Input = KeywordCards::InputField<Segment>;
  using Path = FlowPathInputs<Segment>;
  // Null for a row that was not marked with an input of this segment, such as a result, a title or
  // a total row.
  const Input* input = rows.ValueAt<Input>(row, inputs);
  if (input == nullptr) {
    return Taken::kNoInput;
  }
  // A refused value leaves the stored one, which the refilled grid shows again.
  const std::string field = std::string(input->range->field) + " of the " + segmentName;
  // A copy of the range, so that the longer name is used for this message alone. It points into
  // the local string field, which therefore has to outlive the call below.
  ValueRanges::ValueRange named = *input->range;
  named.field = field.c_str();
  if (!AcceptTypedValue(named, shown, context)) {
    return Taken::kRefused;
  }
  // The range is checked on the value as typed, in the units shown; only an accepted value is
  // converted to the stored unit, and the elevation check below works on that.
  const double typed = ToStored(shown, input->Unit());
  // Inputs are recognised by address, not by label, so the rows must be marked with these very
  // declarations; a copy of one would pass as an ordinary input and skip the elevation check.
  const bool top = input == &Path::kTopElevation;
  if (top || input == &Path::kBottomElevation) {
    // A refused elevation leaves both as they were.
    if (const std::string problem = TimeOfConcentration::ElevationOrderProblem(
            title, top, typed, segment.m_topElevation, segment.m_bottomElevation,
            EKorvaneProject::GetUnits());
        !problem.empty()) {
      ShowRefusal(problem, context);
      return Taken::kRefused;
    }
  }
  input->Store(segment, typed);
  // The bottom elevation is reported apart because OnValueEdited then has to move the top of the
  // segment downstream.
  return input == &Path::kBottomElevation ? Taken::kBottomStored : Taken::kStored;
}

// The calculator type of a METHOD; -1 for one that selects nothing.
int SourceType(int method) {
  if (method == TimeOfConcentration::kChannelSource) {
    return ZovCalcs::CHANNEL;
  }
  return method == TimeOfConcentration::kCurbSource ? ZovCalcs::CURB : -1;
}

// Manning's n of the segment's chosen source; 0 when there is none.
double SourceMannings(const ETimeChannelFlow& channel) {
  // The cast gives both local calculators a common base type, which the conditional needs. A local
  // source with a method that selects nothing picks the local channel here; the SourceType test
  // below turns that case into 0.
  const ZovCalcs::EZovCalcs* source =
      channel.m_chanCurb == TimeOfConcentration::kLocalSource
          ? (channel.m_method == TimeOfConcentration::kCurbSource
                 ? static_cast<const ZovCalcs::EZovCalcs*>(&channel.m_localCurb)
                 : &channel.m_localChannel)
          : EKorvaneProject::GetCalcAt(channel.GetSourceCalcIndex());
  if (SourceType(channel.m_method) < 0 || source == nullptr) {
    return 0.0;
  }
  // The calculator's real type decides which n is read, so a project calculator that is neither a
  // channel nor a curb also gives 0.
  if (const auto* channelSource = dynamic_cast<const ChannelCalcs::EChannelCalcs*>(source)) {
    return channelSource->GetManningsN();
  }
  const auto* curbSource = dynamic_cast<const CurbCalcs::ECurbCalcs*>(source);
  return curbSource != nullptr ? curbSource->GetManningsN() : 0.0;
}

}  // namespace

CDlgTimeOfConcentration::CDlgTimeOfConcentration(QWidget* parent)
    : CDialogTavik(kTemplateId, parent),
      m_grid(new CSpreadSheetTavik(this)),
      m_refill(m_grid, [this] { FillGrid(); }) {
  WatchRecord([this] { return SavedRecord::WithProject(m_record); });
  setWindowTitle(QStringLiteral("Time of Concentration"));
  SetControlId(m_grid, kGridId);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  // Enter belongs to the grid, as its edits end with it: no button is the default.
  for (QAbstractButton* button : buttons->buttons()) {
    // The standard buttons of a QDialogButtonBox are push buttons, which makes the cast valid.
    // Push buttons inside a dialog have autoDefault on unless it is turned off.
    static_cast<QPushButton*>(button)->setAutoDefault(false);
  }
  connect(buttons, &QDialogButtonBox::accepted, this, &CDlgTimeOfConcentration::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &CDlgTimeOfConcentration::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_grid);
  layout->addWidget(buttons);
  setSizeGripEnabled(true);
  // The notes column takes whatever width is left, which is why FitColumns sets only the first
  // three columns.
  m_grid->horizontalHeader()->setStretchLastSection(true);
  m_grid->EnableCustomTabs(true);
  connect(m_grid, &CSpreadSheetTavik::beginLabelEdit, this,
          [this](int row, int column, bool*) { OnBeginLabelEdit(row, column); });
  connect(m_grid, &CSpreadSheetTavik::endLabelEdit, this, &CDlgTimeOfConcentration::OnEndLabelEdit);
  connect(m_grid, &CSpreadSheetTavik::editEnded, this, &CDlgTimeOfConcentration::OnEditEnded);
  // Deferred: the grid is rebuilt, and other dialogs may run, after the click is handled.
  connect(
      m_grid, &CSpreadSheetTavik::cellButtonPressed, this,
      [this](int row, int column) {
        // With this as the context, the call is dropped if the dialog is destroyed before the
        // timer fires. Row and column are captured by value because the signal's handler has
        // returned by then.
        QTimer::singleShot(0, this, [this, row, column] { OnGridButton(row, column); });
      },
      Qt::DirectConnection);
  FitColumns();
}

// Only copies the record and does not refill the grid, so it has to be called before OnInitDialog
// does the first fill.
void CDlgTimeOfConcentration::SetRecord(const ETimeOfConcentration& record) {
  m_record = record;
}

void CDlgTimeOfConcentration::OnInitDialog() {
  CDialogTavik::OnInitDialog();
  SetMinTrackSize(200, 200);
  FillGrid();
}

void CDlgTimeOfConcentration::accept() {
  // A position that names nothing is written as the local data the segment now stands on.
  m_record.m_channelFlow.SettlePositionNamingNothing();
  if (m_record.m_enableChannelFlow) {
    CheckSlopes();
    m_record.ComputeTotalTime();
  }
  CDialogTavik::accept();
}

// Calculators edited or added through the source button were changed in the project at once, even
// though this dialog was not yet confirmed, so cancelling has to put the project back.
void CDlgTimeOfConcentration::OnCancel() {
  m_projectGuard.Restore();
}

// ---------------------------------------------------------------------------------------
// The grid

int CDlgTimeOfConcentration::CountRows() {
  // The count must agree with what the Fill methods add, since the grid is sized before they
  // write. For example, sheet flow with data, the other two sections off, a total above 0 and a
  // method chosen give 4 + 5 + 2 + 2 + 1 = 14 rows, numbered 0 to 13. A row added to a Fill method
  // needs its place here too.
  int rows = 4;  // the heading and the three section rows
  if (m_record.m_enableSheetFlow) {
    rows += 5 + (m_record.m_sheetFlow.HasData() ? 2 : 0);
  }
  if (m_record.m_enableShallowFlow) {
    rows += 4 + (m_record.m_shallowFlow.HasData() ? 3 : 0);
  }
  if (m_record.m_enableChannelFlow) {
    // The 7 are the top, bottom, length, Manning's n, method, source list and source button.
    // FillSourceRows writes two rows whatever the method, so this number does not depend on it.
    rows += 7 + (m_record.m_channelFlow.AddsTravelTime() ? 3 : 0);
  }
  if (m_record.m_totalTime > 0.0) {
    // The 2 has to be the value that FillTotalRows tests as kNoSourceMethod; with that method the
    // total is shown without a line on whether the solution is final.
    rows += 2 + (m_record.m_channelFlow.m_method != 2 ? 1 : 0);
  }
  return rows;
}

void CDlgTimeOfConcentration::FillGrid() {
  // The shallow segment starts where the sheet flow ends; without channel flow the
  // solution cannot change any more.
  if (m_record.m_enableSheetFlow) {
    m_record.m_shallowFlow.m_topElevation = m_record.m_sheetFlow.m_bottomElevation;
  }
  if (!m_record.m_enableChannelFlow) {
    m_record.m_channelFlow.m_solution = true;
  }
  // Has to run before CountRows, which looks at the total to decide whether the closing rows
  // exist.
  m_record.ComputeTotalTime();
  CSpreadSheetTavik& grid = *m_grid;
  // Going through zero rows drops the cells of the previous layout, whose lists, buttons and check
  // boxes may now belong to other row numbers.
  grid.SetRowCount(0);
  grid.SetColumnCount(kColumns);
  grid.SetRowCount(CountRows());
  grid.SetFixedRowCount(1);
  GridColumnCount = kColumns;
  // This setting lives outside the dialog and is read by AddInput, AddResult and FillSheetRows, so
  // it is set again on each fill, before the first of those rows.
  GridUnitsSI = EKorvaneProject::GetUnits();
  SetGridRowTexts(grid, 0, {"Parameter", "Value", "Units", "Notes"}, GridTextColor, true, false);
  // The marks go by row number and are void once the layout changes.
  m_inputRows.Clear();
  // Row 0 is the heading. The Fill methods advance row to the last one they wrote, and their order
  // is fixed because SectionOfRow tells the segments apart by comparing row numbers.
  int row = 0;
  FillSheetRows(row);
  FillShallowRows(row);
  FillChannelRows(row);
  FillTotalRows(row);
  FitColumns();
}

void CDlgTimeOfConcentration::AddSectionRow(int& row, const std::string& title, bool enabled) {
  AddGridSectionRow(*m_grid, row, title);
  // The check box sits in column 1 because OnGridButton ignores the other columns.
  SetGridCellCheck(*m_grid, row, 1, "Enable", enabled);
  m_grid->SetItemBkColour(row, 1, ToQColor(GridSectionColor));
}

void CDlgTimeOfConcentration::FillSheetRows(int& row) {
  CSpreadSheetTavik& grid = *m_grid;
  AddSectionRow(row, kSheetFlow, m_record.m_enableSheetFlow);
  // Noted before the return below, so that the check box of a section that is switched off can
  // switch it on again.
  m_sheetEnableRow = row;
  if (!m_record.m_enableSheetFlow) {
    return;
  }
  auto& sheet = m_record.m_sheetFlow;
  using Path = FlowPathInputs<ETimeSheetFlow>;
  AddInput(grid, m_inputRows, row, Path::kTopElevation, sheet);
  AddInput(grid, m_inputRows, row, Path::kBottomElevation, sheet);
  AddInput(grid, m_inputRows, row, Path::kLength, sheet,
           GridUnitsSI ? kLongNotes[1] : kLongNotes[0]);
  AddInput(grid, m_inputRows, row, SheetFlowInputs::kManningsN, sheet, "See HDS-2 Table 2.1");
  AddInput(grid, m_inputRows, row, SheetFlowInputs::kTwoYearRainfall, sheet);
  if (sheet.HasData()) {
    using Results = SegmentResults<ETimeSheetFlow>;
    AddResult(grid, row, Results::kSlope, sheet);
    AddResult(grid, row, Results::kTravelTime, sheet, "HDS-2 Equation 2.6");
  }
}

void CDlgTimeOfConcentration::FillShallowRows(int& row) {
  CSpreadSheetTavik& grid = *m_grid;
  AddSectionRow(row, kShallowFlow, m_record.m_enableShallowFlow);
  // One row under two names: the first bounds the sections in SectionOfRow, the second identifies
  // the check box in OnGridButton.
  m_shallowSectionRow = m_shallowEnableRow = row;
  if (!m_record.m_enableShallowFlow) {
    return;
  }
  auto& shallow = m_record.m_shallowFlow;
  using Path = FlowPathInputs<ETimeShallowFlow>;
  // The top follows the sheet flow's bottom where that is enabled.
  AddInput(grid, m_inputRows, row, Path::kTopElevation, shallow, "", m_record.m_enableSheetFlow);
  AddInput(grid, m_inputRows, row, Path::kBottomElevation, shallow);
  AddInput(grid, m_inputRows, row, Path::kLength, shallow);
  AddInput(grid, m_inputRows, row, ShallowFlowInputs::kK, shallow, "See HDS-2 Table 2.2");
  if (shallow.HasData()) {
    using Results = SegmentResults<ETimeShallowFlow>;
    AddResult(grid, row, Results::kSlope, shallow);
    AddResult(grid, row, Results::kVelocity, shallow, "HDS-2 equation 2.7");
    AddResult(grid, row, Results::kTravelTime, shallow);
  }
}

void CDlgTimeOfConcentration::FillChannelRows(int& row) {
  CSpreadSheetTavik& grid = *m_grid;
  AddSectionRow(row, kChannelFlow, m_record.m_enableChannelFlow);
  m_channelSectionRow = m_channelEnableRow = row;
  // Row 0 is the heading, so 0 stands for no such row. Without this reset, numbers from an earlier
  // layout could match unrelated rows while the section is off.
  m_methodRow = m_sourceRow = m_sourceButtonRow = 0;
  if (!m_record.m_enableChannelFlow) {
    return;
  }
  ETimeChannelFlow& channel = m_record.m_channelFlow;
  // The top can be typed only while both upstream segments are off; otherwise its row is read-only
  // and LinkChannelTop supplies the value.
  const bool topFollows = m_record.m_enableSheetFlow || m_record.m_enableShallowFlow;
  using Path = FlowPathInputs<ETimeChannelFlow>;
  AddInput(grid, m_inputRows, row, Path::kTopElevation, channel, "", topFollows);
  AddInput(grid, m_inputRows, row, Path::kBottomElevation, channel);
  AddInput(grid, m_inputRows, row, Path::kLength, channel);
  // The n comes from the chosen source through SourceMannings and is not typed here, so the row is
  // read-only and carries no input mark.
  AddValue(grid, row, kManningsN, channel.m_mannings, "", "", "", true, 4);
  const std::string refusal = channel.ChoiceOutOfList();
  AddGridChoiceRow(grid, row, "Define Channel as:", kMethods, channel.m_method, refusal);
  SetGridCellCode(grid, row, 1, kMethods, channel.m_method);
  if (!refusal.empty()) {
    WrapGridNote(grid, row);
  }
  m_methodRow = row;
  FillSourceRows(row);
  if (channel.AddsTravelTime()) {
    const std::string slopeNote = channel.SlopeNote(EKorvaneProject::GetUnits());
    using Results = SegmentResults<ETimeChannelFlow>;
    AddResult(grid, row, Results::kSlope, channel, slopeNote);
    if (!slopeNote.empty()) {
      WrapGridNote(grid, row);
    }
    // A velocity kept from a deleted source is marked as no longer given; one beyond every real
    // channel is noted as the channel analysis notes it.
    const std::string kept = channel.KeptVelocityNote();
    const std::string beyond = channel.BeyondEveryChannelNote(EKorvaneProject::GetUnits());
    // When both notes apply, the one about a kept velocity wins.
    const std::string marked = kept.empty() ? beyond : kept;
    AddResult(grid, row, Results::kVelocity, channel,
              marked.empty() ? "Determined by Channel or Curb & Gutter Calculator" : marked);
    if (!marked.empty()) {
      for (const int column : {0, 3}) {
        grid.SetItemFgColour(row, column, ToQColor(GridWarningColor));
      }
      WrapGridNote(grid, row);
    }
    AddResult(grid, row, Results::kTravelTime, channel);
  }
}

void CDlgTimeOfConcentration::FillSourceRows(int& row) {
  CSpreadSheetTavik& grid = *m_grid;
  ETimeChannelFlow& channel = m_record.m_channelFlow;
  const int type = SourceType(channel.m_method);
  if (type < 0) {
    // Two blank rows stand in for the source list and its button, keeping the count that CountRows
    // reserved.
    for (int i = 0; i < 2; ++i) {
      SetGridRowTexts(grid, ++row, {"", "", "", ""}, GridTextColor, true, false);
    }
    // The numbers point at the blank rows, where nothing can happen: OnChoiceEdited finds no list
    // in the cell, and EditSource gives up on a method without a calculator type.
    m_sourceRow = row - 1;
    m_sourceButtonRow = row;
    return;
  }
  const bool curb = type == ZovCalcs::CURB;
  std::vector<std::string> sources;
  const int count = EKorvaneProject::FillCalcChoiceList(sources, type);
  // A position read with no GUID that names nothing stays as read, its mark naming it, until
  // OK settles it; the list selects nothing meanwhile.
  const bool namesNothing = !channel.PositionProblem().empty();
  // Positions run from 0, so a list of 4 allows 0 to 3, and a stored 4 falls back to no choice.
  // This can happen when calculators have gone from the project since the choice was made.
  if (channel.m_chanCurb >= count && !namesNothing) {
    channel.ChooseSource(TimeOfConcentration::kNoSourceChoice);
  }
  AddGridChoiceRow(grid, row, curb ? "Select Curb" : "  Select Channel", sources,
                   namesNothing ? TimeOfConcentration::kNoSourceChoice : channel.m_chanCurb, "");
  m_sourceRow = row;
  AddGridButtonRow(grid, row, "", curb ? "Curb Calculator" : "Channel Calculator", "");
  m_sourceButtonRow = row;
  // Without a source there is no calculator to open; EditSource turns down a negative position as
  // well.
  if (channel.m_chanCurb < 0 || namesNothing) {
    grid.EnableCell(row, 1, false);
  }
}

void CDlgTimeOfConcentration::FillTotalRows(int& row) {
  if (m_record.m_totalTime <= 0.0) {
    // 0 means that there is no explanation button; OnGridButton leaves on row 0 before it
    // compares.
    m_explainRow = 0;
    return;
  }
  CSpreadSheetTavik& grid = *m_grid;
  AddGridSubsectionRow(grid, row, "Total Time of Concentration");
  AddResult(grid, row, TimeOfConcentration::kTotalTime, m_record);
  m_explainRow = 0;
  if (m_record.m_channelFlow.m_method == TimeOfConcentration::kNoSourceMethod) {
    return;
  }
  if (m_record.m_channelFlow.m_solution) {
    ++row;
    for (int column = 0; column < kColumns; ++column) {
      SetGridCellReadOnlyText(grid, row, column, column == 0 ? kFinalSolution : "", GridLabelColor);
    }
    return;
  }
  AddExplainRow(row);
}

// The warning that the solution is not final, in bold white on red, with its button.
void CDlgTimeOfConcentration::AddExplainRow(int& row) {
  CSpreadSheetTavik& grid = *m_grid;
  ++row;
  SetGridCellReadOnlyText(grid, row, 0, kNotFinalSolution, kWarningRowColour);
  SetGridCellButton(grid, row, 1, "Explain...");
  grid.SetItemBkColour(row, 1, ToQColor(kWarningRowColour));
  for (int column = 2; column < kColumns; ++column) {
    SetGridCellReadOnlyText(grid, row, column, "", kWarningRowColour);
  }
  for (int column = 0; column < 2; ++column) {
    grid.SetItemFontWeight(row, column, kBold);
    grid.SetItemFgColour(row, column, ToQColor(GridWhite));
  }
  m_explainRow = row;
}

// The label column fits the longest label in bold, the notes column the longest note.
void CDlgTimeOfConcentration::FitColumns() {
  QFont bold = m_grid->font();
  bold.setBold(true);
  const QFontMetrics boldMetrics(bold);
  const QFontMetrics metrics(m_grid->font());
  int labelWidth = kColumnWidths[0];
  for (const char* label : kLongLabels) {
    labelWidth = std::max(labelWidth, boldMetrics.horizontalAdvance(label) + kCellMargins);
  }
  const int unitsWidth =
      std::max({kColumnWidths[2], metrics.horizontalAdvance("ft/ft") + kCellMargins,
                metrics.horizontalAdvance("Units") + kCellMargins});
  // The lists show their longest entry beside the drop arrow.
  std::vector<std::string> listed = kMethods;
  // Lists are looked for below the heading. The method names are measured even when the grid holds
  // no list yet, as when the constructor calls this before the first fill.
  for (int row = 1; row < m_grid->GetRowCount(); ++row) {
    if (const auto* list = dynamic_cast<const CGridCellCombo*>(m_grid->GetCell(row, 1))) {
      listed.insert(listed.end(), list->GetOptions().begin(), list->GetOptions().end());
    }
  }
  int valueWidth = kColumnWidths[1];
  for (const std::string& text : listed) {
    valueWidth = std::max(valueWidth, metrics.horizontalAdvance(QString::fromStdString(text)) +
                                          kCellMargins + kDropArrowWidth);
  }
  m_grid->setColumnWidth(0, labelWidth);
  m_grid->setColumnWidth(1, valueWidth);
  m_grid->setColumnWidth(2, unitsWidth);
  // Refills while the dialog is open fit the columns again but leave the window at the size the
  // user gave it.
  if (isVisible()) {
    return;
  }
  int notesWidth = 0;
  for (const char* note : kLongNotes) {
    notesWidth = std::max(notesWidth, metrics.horizontalAdvance(note) + kCellMargins);
  }
  const int scrollBarAndFrame = 60;
  // The width is the sum of the four columns and the allowance. With the three least widths and
  // notes of 400 pixels it would be 210 + 130 + 37 + 400 + 60 = 837.
  resize(labelWidth + valueWidth + unitsWidth + notesWidth + scrollBarAndFrame, kDialogHeight);
}

CDlgTimeOfConcentration::Section CDlgTimeOfConcentration::SectionOfRow(int row) const {
  // With sheet flow on but without data and shallow flow off, the titles are in rows 1, 7 and 8,
  // so row 5 belongs to the sheet flow. Rows below the channel title, the totals included, count
  // as channel flow; the totals carry no input mark, so an edit there stores nothing.
  if (row < m_shallowSectionRow) {
    return Section::kSheet;
  }
  return row < m_channelSectionRow ? Section::kShallow : Section::kChannel;
}

// ---------------------------------------------------------------------------------------
// Edits

void CDlgTimeOfConcentration::OnBeginLabelEdit(int row, int column) {
  // Lets OnEndLabelEdit recognise a cell that was entered and left unchanged. Otherwise that would
  // store the value as displayed and take away the final mark of the solution.
  m_textBeforeEdit = m_grid->GetItemText(row, column);
}

void CDlgTimeOfConcentration::OnEndLabelEdit(int row, int column) {
  // Taken and cleared first, so that the text cannot be compared with a later edit. If no text was
  // remembered, the edit counts as a change.
  const std::optional<std::string> before = m_textBeforeEdit;
  m_textBeforeEdit.reset();
  if (column != 1 || (before && *before == m_grid->GetItemText(row, column))) {
    return;
  }
  if (row == m_methodRow || row == m_sourceRow) {
    OnChoiceEdited(row);
  } else if (const auto* cell = dynamic_cast<const CGridCellFltCtrl*>(m_grid->GetCell(row, 1))) {
    // An emptied cell changes nothing; the refill shows the stored value again.
    double value = 0.0;
    if (cell->GetValue(value)) {
      OnValueEdited(row, value);
    }
  }
  // The focus goes where the edit took it: a click or an arrow key has moved it already.
  m_refill.Request(m_grid->currentRow() >= 0 ? m_grid->currentRow() : row);
}

void CDlgTimeOfConcentration::OnEditEnded(int row, int column, CSpreadSheetTavik::EditEnd how) {
  // Enter and Tab move on to the next value to type, below the edited one.
  if (column != 1 ||
      (how != CSpreadSheetTavik::EditEnd::Enter && how != CSpreadSheetTavik::EditEnd::Tab)) {
    return;
  }
  // A changed value has already requested a refill in OnEndLabelEdit, and the rows may differ
  // after it, so the search for the next value row is handed to the refill. With none pending, the
  // grid stays as it is and the focus can move now.
  if (m_refill.IsPending()) {
    m_refill.RequestNextValueRow(row);
  } else {
    m_grid->SetFocusCell(CDeferredGridRefill::NextValueRow(*m_grid, row), 1);
  }
}

bool CDlgTimeOfConcentration::OnChoiceEdited(int row) {
  const auto* cell = dynamic_cast<const CGridCellCombo*>(m_grid->GetCell(row, 1));
  if (cell == nullptr) {
    return false;
  }
  const int index = cell->GetIndex();
  ETimeChannelFlow& channel = m_record.m_channelFlow;
  if (row == m_methodRow) {
    if (index < 0) {
      return false;
    }
    channel.m_method = index;
    // The same place in the other kind's list names another calculator, or none.
    std::vector<std::string> sources;
    // If the place still exists in the other list, it is chosen again because it now stands for a
    // calculator of the other kind. Place 4 is dropped, with a velocity of 0, when the new list
    // has 4 entries, but kept when it has 6, with the velocity then read from that source.
    if (channel.m_chanCurb >= EKorvaneProject::FillCalcChoiceList(sources, SourceType(index))) {
      channel.ChooseSource(TimeOfConcentration::kNoSourceChoice);
      channel.m_velocity = 0.0;
    } else {
      channel.ChooseSource(channel.m_chanCurb);
      channel.m_velocity = channel.GetSourceVelocity();
    }
  } else {
    // With nothing selected the source stays as it was, but its velocity and n are still read
    // afresh.
    if (index >= 0) {
      channel.ChooseSource(index);
    }
    channel.m_velocity = channel.GetSourceVelocity();
  }
  // The n shown beside the velocity is the new source's too, and a final solution is
  // final no more.
  channel.m_mannings = SourceMannings(channel);
  channel.m_solution = false;
  return true;
}

std::string CDlgTimeOfConcentration::SegmentName(Section section) {
  switch (section) {
    case Section::kSheet:
      return "sheet flow";
    case Section::kShallow:
      return "shallow concentrated flow";
    case Section::kChannel:
      return "channel flow";
  }
  return std::string();
}

bool CDlgTimeOfConcentration::OnValueEdited(int row, double value) {
  const Section section = SectionOfRow(row);
  const std::string name = SegmentName(section);
  // The titles are indexed by the enum's value, so a new section needs its title at the same
  // place.
  const char* title = kSectionTitles[static_cast<int>(section)];
  auto& sheet = m_record.m_sheetFlow;
  ETimeChannelFlow& channel = m_record.m_channelFlow;
  const Taken taken =
      section == Section::kSheet
          ? TakeSegmentInput(m_inputRows, row, value, sheet, kSheetFlowInputs, name, title, this)
      : section == Section::kShallow
          ? TakeSegmentInput(m_inputRows, row, value, m_record.m_shallowFlow, kShallowFlowInputs,
                             name, title, this)
          : TakeSegmentInput(m_inputRows, row, value, channel, kChannelFlowInputs, name, title,
                             this);
  if (taken == Taken::kNoInput) {
    return false;
  }
  // Still answers true, because the row did hold an input; the record, the downstream tops and the
  // final mark stay untouched.
  if (taken == Taken::kRefused) {
    return true;
  }
  // The segment downstream starts where this one ends.
  if (taken == Taken::kBottomStored && section == Section::kSheet) {
    // Set even while shallow flow is off, so that its top is already right when it is switched on.
    m_record.m_shallowFlow.m_topElevation = sheet.m_bottomElevation;
  }
  if (taken == Taken::kBottomStored && section != Section::kChannel) {
    LinkChannelTop();
  }
  channel.m_solution = false;
  return true;
}

void CDlgTimeOfConcentration::LinkChannelTop() {
  // The nearest enabled segment upstream wins. If the sheet flow ends at 95 and the shallow flow
  // at 90, the channel starts at 90, or at 95 with shallow flow off. With both off, the channel
  // keeps the top it has, which can then be typed.
  if (m_record.m_enableShallowFlow) {
    m_record.m_channelFlow.m_topElevation = m_record.m_shallowFlow.m_bottomElevation;
  } else if (m_record.m_enableSheetFlow) {
    m_record.m_channelFlow.m_topElevation = m_record.m_sheetFlow.m_bottomElevation;
  }
}

// ---------------------------------------------------------------------------------------
// Buttons and check boxes

void CDlgTimeOfConcentration::OnGridButton(int row, int column) {
  // Leaving on row 0 also keeps the row numbers that are 0, for rows not in the grid, from
  // matching.
  if (column != 1 || row <= 0) {
    return;
  }
  // The explanation changes nothing, so it returns before the code below that clears the final
  // mark.
  if (row == m_explainRow) {
    ShowExplanation();
    return;
  }
  const auto* check = dynamic_cast<const CGridCellCheckbox*>(m_grid->GetCell(row, column));
  if (check != nullptr && row == m_sheetEnableRow) {
    m_record.m_enableSheetFlow = check->IsChecked();
  } else if (check != nullptr && row == m_shallowEnableRow) {
    m_record.m_enableShallowFlow = check->IsChecked();
  } else if (check != nullptr && row == m_channelEnableRow) {
    m_record.m_enableChannelFlow = check->IsChecked();
  } else if (row != m_sourceButtonRow || !OpenSource()) {
    // Reached for a row without an action and for a source dialog that was given up. The record is
    // unchanged in both cases, so a final solution stays final.
    return;
  }
  if (check != nullptr) {
    // Segments in series: the channel starts where the enabled flow upstream ends.
    LinkChannelTop();
  }
  ETimeChannelFlow& channel = m_record.m_channelFlow;
  channel.m_solution = false;
  m_record.ComputeTotalTime();
  if (m_record.m_enableChannelFlow && !channel.m_capacityOk) {
    ZovCalcs::ShowMessageBox(channel.CapacityMessage(), ZovCalcs::MessageBox::kOk, 0);
  }
  // The grid can be rebuilt directly here because the timer in the constructor has already let the
  // click finish.
  FillGrid();
}

void CDlgTimeOfConcentration::ShowExplanation() const {
  ZovCalcs::ShowMessageBox(kExplanation, ZovCalcs::MessageBox::kOk, 0);
}

bool CDlgTimeOfConcentration::OpenSource() {
  // A cancelled source dialog leaves the segment and the project as they were.
  const ETimeChannelFlow before = m_record.m_channelFlow;
  // Has to be made before EditSource, which may add a calculator to the project. If its editor is
  // then cancelled, Restore takes the project back to the state before the addition, and the saved
  // segment brings back the earlier choice.
  KorvaneProject::EProjectCalcGuard guard;
  if (EditSource()) {
    return true;
  }
  m_record.m_channelFlow = before;
  guard.Restore();
  return false;
}

// Answers false at whichever step fails and undoes nothing itself: values already pushed or a
// calculator already added are left for OpenSource to take back. It should therefore be called
// only through OpenSource.
bool CDlgTimeOfConcentration::EditSource() {
  ETimeChannelFlow& channel = m_record.m_channelFlow;
  const int type = SourceType(channel.m_method);
  const bool curb = type == ZovCalcs::CURB;
  if (type < 0 || channel.m_chanCurb < 0) {
    return false;
  }
  if (channel.m_chanCurb == TimeOfConcentration::kLocalSource) {
    curb ? channel.PushToLocalCurb() : channel.PushToLocalChannel();
    if (!CheckSlopes()) {
      return false;
    }
    // A reference to the segment's own calculator, not a copy, so the edits made in the editor are
    // there for the pull that follows. The cast gives both branches a common type.
    ZovCalcs::EZovCalcs& local =
        curb ? static_cast<ZovCalcs::EZovCalcs&>(channel.m_localCurb) : channel.m_localChannel;
    if (!KorvaneEditors::EditHeldCalc(local, this)) {
      return false;
    }
    curb ? channel.PullFromLocalCurb() : channel.PullFromLocalChannel();
    CheckSlopes();
    return true;
  }
  int index = -1;
  if (channel.m_chanCurb == TimeOfConcentration::kCreateNewSource) {
    // The new calculator, the last of its type, becomes the source at once.
    index = EKorvaneProject::AddCalc(type);
    if (index < 0) {
      return false;
    }
    // Counted after the addition, so the last calculator of n is at place n + 1 in the source
    // list. With two curbs in the project the new one is the third, at place 3 + 1 = 4; the first
    // calculator of a type is at place 2.
    channel.ChooseSource(EKorvaneProject::CountCalcsOfType(type) + 1);
  } else {
    index = channel.GetSourceCalcIndex();
  }
  // The editor takes the index in the whole project, while the push and pull methods take the
  // place among calculators of the same type, so both numbers are needed.
  const int k = PositionAmongType(index);
  if (k < 0) {
    return false;
  }
  if (curb) {
    channel.PushToProjectCurb(k);
  }
  if (!CheckSlopes()) {
    return false;
  }
  if (!KorvaneEditors::EditCalc(index, this)) {
    return false;
  }
  curb ? channel.PullFromProjectCurb(k) : channel.PullFromProjectChannel(k);
  CheckSlopes();
  return true;
}

int CDlgTimeOfConcentration::PositionAmongType(int index) {
  // A negative type means that the index names no calculator; the loop is then skipped and the
  // answer is -1.
  const int type = EKorvaneProject::GetCalcType(index);
  for (int n = 0; type >= 0; ++n) {
    // Asks for the first, second and further calculators of the type until one has the wanted
    // index or none is left. With a channel at index 0 and curbs at 1 and 2, index 2 gives 1: n =
    // 0 finds 1, and n = 1 finds 2.
    const int found = EKorvaneProject::FindCalcOfType(n, type);
    if (found < 0 || found == index) {
      return found < 0 ? -1 : n;
    }
  }
  return -1;
}

}  // namespace RationalDlg::TimeDlg
