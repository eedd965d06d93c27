/*
 * Lets a user edit a working copy of one riprap analysis in a grid whose rows depend on the
 * structure type. An accepted edit goes from the cell through OnEditWritten into the copy, is
 * computed there, and a refill is requested; FillGrid then rebuilds the page. The row marks tie
 * the two halves together: the fill methods record where a choice or button landed, and the edit
 * and button handlers compare the row they get with those marks. Channels and weirs are edited
 * from grid buttons and their values transferred into the copy. The project's analysis is
 * overwritten in accept, while edits confirmed in a project channel's or weir's own dialog are
 * written at once.
 */
#include "calcs/protection/ui/DlgRiprap.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/protection/HandedChannelResults.h"
#include "calcs/protection/RiprapTakenValues.h"
#include "calcs/protection/RiprapWarnings.h"
#include "calcs/protection/ui/DlgFilter.h"
#include "calcs/protection/ui/DlgWave.h"
#include "calcs/protection/ui/ParameterGridPage.h"
#include "calcs/protection/ui/RiprapGridUnits.h"
#include "core/KorvaneProject.h"
#include "kit/CalcEditorEntries.h"
#include "kit/DialogButtons.h"
#include "kit/EditorRegistry.h"
#include "kit/GridRowHelpers.h"
#include "kit/RiprapClassGrid.h"
#include "report/sections/RiprapReportTexts.h"
#include "tavikutil/ControlId.h"

using KorvaneProject::EKorvaneProject;
using RiprapCalcs::ERiprapBaseCalcs;
using RiprapCalcs::ERiprapCalcs;

namespace RiprapDlg {

namespace {

using namespace GridUnits;

// Base widths that SetColumnWidths hands over for fitting. The abutment page takes 495 instead of
// 315 for its first column, and the embankment page 90 instead of 60 for its units.
constexpr int kParameterWidth = 315;
constexpr int kAbutmentParameterWidth = 495;
constexpr int kValueWidth = 215;
constexpr int kUnitsWidth = 60;
constexpr int kEmbankmentUnitsWidth = 90;

// The structure types the list offers, in type order; the check dams and the bendway
// weirs are edited only when a project file sets them.
const char* const kStructureTypeNames[] = {"Revetment (channel slopes 2% or less)",
                                           "Pier",
                                           "Abutment/Guide Bank",
                                           "Spur",
                                           "Embankment Overtopping/Channel Slopes > 2%",
                                           "Culvert Outlet Protection",
                                           "Open-Bottom Culvert Protection",
                                           "Wave Attack"};
// Eight names give 8, which is both the limit for a listed type and the index of the greyed entry
// that OnInitDialog appends after them.
constexpr int kListedTypes = static_cast<int>(std::size(kStructureTypeNames));

// The name the list shows, greyed, for the check dams and the bendway structures while the
// grid holds one of them: nothing chooses them, but the box names what the grid shows.
const char* FileOnlyTypeName(int type) {
  // A null result means that the type needs no extra entry, and OnInitDialog relies on it to
  // choose between appending one and selecting a listed one.
  switch (type) {
    case ERiprapCalcs::CHECK_DAMS_DROP:
      return "Check Dam/Stilling Basin";
    case ERiprapCalcs::BENDWAY:
      return "Bendway Weir/Spur";
    default:
      return nullptr;
  }
}

ERiprapCalcs* RiprapCalcAt(int index) {
  return EKorvaneProject::GetCalc<ERiprapCalcs>(index, ZovCalcs::RIPRAP);
}

// The entry of a two-entry list that the text names; -1 for neither.
int EntryOf(const std::vector<std::string>& list, const std::string& text) {
  // The match is exact, and the position found is the code that the callers store: the text of the
  // second entry gives 1. A caller must refuse -1 before it stores anything.
  const auto at = std::find(list.begin(), list.end(), text);
  return at == list.end() ? -1 : static_cast<int>(at - list.begin());
}

}  // namespace

// The edit callback is handed to the base class, while the cell buttons, the type list and the
// filter button are connected at the end of the body, after the widgets are laid out.
CDlgRiprap::CDlgRiprap(const ERiprapCalcs& calc, int index, QWidget* parent)
    : CProtectionGridDialog(
          4567, calc, index, parent,
          [this](int row, CSpreadSheetTavik::EditEnd how) { OnEditWritten(row, how); }),
      m_structureType(new QComboBox(this)),
      m_filterButton(
          new QPushButton(QStringLiteral("Geotextile/Granular Filter Design..."), this)) {
  setWindowTitle(QStringLiteral("Riprap Analysis"));
  auto* label = new QLabel(QStringLiteral("Structure type:"), this);
  SetControlId(label, kTypeLabelId);
  SetControlId(m_structureType, kTypeComboId);
  SetControlId(m_filterButton, kFilterButtonId);
  for (const char* name : kStructureTypeNames) {
    m_structureType->addItem(QString::fromUtf8(name));
  }
  m_structureType->setMinimumContentsLength(36);
  // Without this, Enter pressed in the dialog could trigger the filter button, since push buttons
  // in a Qt dialog are auto-default.
  m_filterButton->setAutoDefault(false);
  m_grid->horizontalHeader()->setStretchLastSection(true);

  auto* content = new QWidget(this);
  auto* typeRow = new QHBoxLayout;
  typeRow->addWidget(label);
  typeRow->addWidget(m_structureType, 1);
  typeRow->addWidget(m_filterButton);
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->addLayout(typeRow);
  column->addWidget(m_grid, 1);
  LayOutWithOkCancel(this, content);
  setSizeGripEnabled(true);
  resize(1100, 720);

  connect(m_grid, &CSpreadSheetTavik::cellButtonPressed, this, &CDlgRiprap::OnGridButton);
  // The activated signal comes from a user's choice only, so the setCurrentIndex calls in
  // OnInitDialog do not run the type change handler.
  connect(m_structureType, &QComboBox::activated, this, &CDlgRiprap::OnStructureTypeChange);
  connect(m_filterButton, &QPushButton::clicked, this, &CDlgRiprap::OnFilterDesign);
}

void CDlgRiprap::OnInitDialog() {
  CDialogTavik::OnInitDialog();
  setWindowTitle(QString::fromUtf8(m_calc.GetName().c_str()));
  const int type = m_calc.GetStructureType();
  // A type outside the listed eight gets its own entry at index 8, disabled so that it can be seen
  // but not picked again once the user has moved to another type.
  if (const char* name = FileOnlyTypeName(type)) {
    m_structureType->addItem(QString::fromUtf8(name));
    if (auto* model = qobject_cast<QStandardItemModel*>(m_structureType->model())) {
      model->item(kListedTypes)->setEnabled(false);
    }
    m_structureType->setCurrentIndex(kListedTypes);
  } else {
    // A type that has no name at all leaves the box without a choice, while FillGrid falls back to
    // the revetment page for it.
    m_structureType->setCurrentIndex(type >= 0 && type < kListedTypes ? type : -1);
  }
  // The sources are taken before the first compute, so that the compute already works on what they
  // gave.
  RiprapCalcs::TakeSourcesAsOpened(m_calc);
  if (m_calc.CheckSelectedStructure()) {
    m_calc.ComputeData(true);
  }
  SetMinTrackSize(350, 250);
  FillGrid();
  // With a structure selected the user can start typing in the grid; otherwise the type list is
  // the first thing to settle and gets the focus.
  if (m_calc.CheckSelectedStructure()) {
    m_grid->setFocus();
  } else {
    m_structureType->setFocus();
  }
}

// Rebuilds the whole page from the working copy. The order matters: channel values are taken
// first, the structure is computed from them, and only then are rows written, because the fill
// methods read results from the structure.
void CDlgRiprap::FillGrid() {
  // Row numbers differ from page to page, so marks left from the former page could make an edit or
  // a button press act on the wrong row.
  m_marks = RowMarks();
  // False is the gentle form used on each fill; the transfer button passes true to overwrite.
  TakeChannelValues(false);
  if (ERiprapBaseCalcs* structure = m_calc.SelectedStructure()) {
    structure->Compute();
  }
  // The scroll position is kept across the rebuild, so that an edit far down the page does not
  // throw the user back to the top.
  const int firstVisible = m_grid->verticalScrollBar()->value();
  CSpreadSheetTavik& grid = *m_grid;
  ParameterGridPage page(grid, &m_valueRows);
  switch (m_calc.GetStructureType()) {
    case ERiprapCalcs::REVETMENT:
      FillRevetmentGrid(page);
      break;
    case ERiprapCalcs::SPUR:
      FillSpurGrid(page);
      break;
    case ERiprapCalcs::PIER:
      FillPierGrid(page);
      break;
    case ERiprapCalcs::ABUTMENT:
      FillAbutmentGrid(page);
      break;
    case ERiprapCalcs::CULVERT_APRON:
      FillCulvertApronGrid(page);
      break;
    case ERiprapCalcs::BOTTOMLESS_CULVERT:
      FillBottomlessCulvertGrid(page);
      break;
    case ERiprapCalcs::EMBANKMENT:
      FillEmbankmentGrid(page);
      break;
    case ERiprapCalcs::WAVE_ATTACK:
      FillWaveAttackGrid(page);
      break;
    case ERiprapCalcs::CHECK_DAMS_DROP:
      FillCheckDamsGrid(page);
      break;
    case ERiprapCalcs::BENDWAY:
      FillBendwayGrid(page);
      break;
    default:
      FillRevetmentGrid(page);
      break;
  }
  // Must follow the fill methods, since it looks up rows in m_valueRows, which the page was given
  // to record them in.
  MarkTakenValues(page);
  // Row() is a zero-based row, so the count is one more: a last row of 40 needs 41 rows.
  grid.SetRowCount(page.Row() + 1);
  SetColumnWidths();
  // Set after the row count, because a scroll bar clamps its value to its current range. If the
  // new page is shorter, the view ends at its last position.
  grid.verticalScrollBar()->setValue(firstVisible);
  // Comes last because both the type and the values just computed can change whether a filter can
  // be designed.
  UpdateFilterButton();
}

void CDlgRiprap::DialogResized(int, int) {
  SetColumnWidths();
}

// The structure's widths, widened to the widest text of each column, fitted to the grid's
// width.
void CDlgRiprap::SetColumnWidths() {
  const int type = m_calc.GetStructureType();
  ParameterGridPage::FitColumnsToTexts(
      *m_grid, type == ERiprapCalcs::ABUTMENT ? kAbutmentParameterWidth : kParameterWidth,
      kValueWidth, type == ERiprapCalcs::EMBANKMENT ? kEmbankmentUnitsWidth : kUnitsWidth);
}

void CDlgRiprap::UpdateFilterButton() {
  // Both conditions are needed: the structure type must be one that designs a riprap class, and a
  // structure must be selected.
  m_filterButton->setEnabled(m_calc.DesignsRiprapClass() && m_calc.CheckSelectedStructure());
}

void CDlgRiprap::AddChannelRows(ParameterGridPage& page, const ERiprapBaseCalcs& structure,
                                bool sideSlopesShown) {
  AddChannelChoiceRows(page, structure, sideSlopesShown);
  page.Section("Input Parameters");
  AddChannelTransferRow(page);
}

void CDlgRiprap::AddChannelChoiceRows(ParameterGridPage& page, const ERiprapBaseCalcs& structure,
                                      bool sideSlopesShown) {
  page.Section("Channel Parameters");
  AddSourceChoice(page, ZovCalcs::CHANNEL, "  Select Channel", "Channel Calculator...",
                  m_marks.selectChannel, m_marks.channelButton);
  // Until the geometry is computed the page shows just the choice and its button, so no handed
  // value is read before it exists.
  if (!structure.IsGeometryComputed()) {
    return;
  }
  const ProtectionCalcs::EChannelHandover& channel = structure.HandedChannel();
  using Handed = RiprapCalcs::HandedChannelResults;
  page.ResultRow(Handed::kFlow, channel);
  page.ResultRow(Handed::kDepth, channel);
  page.ResultRow(Handed::kSlope, channel);
  // Only the dimensions that the channel's section has.
  if (channel.m_bottomWidth > 0.0) {
    page.ResultRow(Handed::kBottomWidth, channel);
  }
  // The side slopes need both the page's consent and a trapezoidal section; with either missing,
  // neither slope is shown.
  if (sideSlopesShown && channel.m_trapezoidal) {
    page.ResultRow(Handed::kSideSlope1, channel);
    page.ResultRow(Handed::kSideSlope2, channel);
  }
  for (const Handed::Result* result : RiprapCalcs::kHandedChannelFlowResults) {
    page.ResultRow(*result, channel);
  }
  for (const std::string& note : RiprapCalcs::HandedChannelNotes(structure)) {
    page.Warning(note);
  }
}

void CDlgRiprap::AddChannelTransferRow(ParameterGridPage& page) {
  // The row is marked even when the button is disabled, so the mark and the cell's state are
  // independent of each other.
  m_marks.channelTransfer =
      page.Button(std::string(), RiprapCalcs::kChannelTransferText, std::string());
  // A position that names nothing gives nothing to take.
  page.Grid().EnableCell(m_marks.channelTransfer, 1,
                         m_calc.GetSelChannel() >= 0 && m_calc.ChannelPositionProblem().empty());
}

void CDlgRiprap::AddSourceChoice(ParameterGridPage& page, int typeId, const std::string& caption,
                                 const std::string& button, int& choiceRow, int& buttonRow) {
  std::vector<std::string> names;
  EKorvaneProject::FillCalcChoiceList(names, typeId);
  // The type decides which held position is read. Any type other than the channel is treated as
  // the weir.
  const bool channel = typeId == ZovCalcs::CHANNEL;
  // A position that names no listed analysis (an older file after a deletion) stays as read
  // until OK, and the list shows no choice.
  const int listed = static_cast<int>(names.size());
  const int held = channel ? m_calc.GetSelChannel() : m_calc.GetSelWeir();
  // Only the shown selection is limited, not the stored position. With five names, a held 7 shows
  // as -1 and disables the button, while the analysis still holds 7.
  const int selection = held >= 0 && held < listed ? held : -1;
  choiceRow = page.Choice(caption, names, selection);
  buttonRow = page.Button(std::string(), button, std::string());
  page.Grid().EnableCell(buttonRow, 1, selection >= 0);
}

// Returns true when there is a problem, so a true result tells the caller to stop before the
// results.
bool CDlgRiprap::AddValueRangeProblem(ParameterGridPage& page) const {
  const std::string problem = m_calc.ValueRangeProblem();
  if (!problem.empty()) {
    page.Warning(problem);
  }
  return !problem.empty();
}

// True tells the caller that result rows may follow. A value out of range is reported alone and
// ends the method; after that, an input problem yields warnings instead of the Results heading.
bool CDlgRiprap::AddResultsHead(ParameterGridPage& page, const ERiprapBaseCalcs& structure) {
  if (AddValueRangeProblem(page)) {
    return false;
  }
  const std::string problem = structure.InputProblem();
  if (problem.empty()) {
    page.Section("Results");
    return true;
  }
  // Only the missing input text serves as a section heading. Other problems show through the
  // warnings below.
  if (problem == RiprapCalcs::kMissingInputProblem) {
    page.Section(problem);
  }
  for (const std::string& warning : RiprapCalcs::InputWarnings(structure)) {
    page.Warning(warning);
  }
  return false;
}

// The callback lets a page put its own rows between the class warnings and the class summary. It
// runs even when no class was found, so those rows do not depend on a valid class.
void CDlgRiprap::AddClassRows(ParameterGridPage& page, const ERiprapBaseCalcs& structure,
                              const std::function<void()>& beforeSummary) {
  const std::vector<Profiles::ERiprapClass> classes =
      RiprapCalcs::GetSelectedProfileRiprapClasses();
  for (const std::string& warning : RiprapCalcs::ClassWarnings(structure)) {
    page.Warning(warning);
  }
  if (beforeSummary) {
    beforeSummary();
  }
  const int index = structure.GetClassIndex();
  // The index comes from the structure and the list from the selected profile, so it is checked
  // against this list. With ten classes, -1 and 10 both end here without a summary.
  if (index < 0 || index >= static_cast<int>(classes.size())) {
    return;
  }
  const Profiles::ERiprapClass& riprapClass = classes[static_cast<std::size_t>(index)];
  // The number of rows is given ahead of the callback and has to match what it writes. The
  // callback holds a reference into the local class list, so it must not be kept beyond this call.
  page.Add(Profiles::GetRiprapClassSummaryRowCount(riprapClass),
           [&riprapClass](CSpreadSheetTavik& grid, int& row) {
             Profiles::AddRiprapClassSummaryRows(grid, row, riprapClass);
           });
}

void CDlgRiprap::AddDesignVelocityRow(ParameterGridPage& page, const ERiprapBaseCalcs& structure) {
  page.ResultRow(RiprapCalcs::kDesignVelocityResult, structure,
                 Report::RiprapTexts::kDesignVelocityNote);
  for (const std::string& warning : RiprapCalcs::ResultNotes(structure)) {
    page.Warning(warning);
  }
}

// Keeps the row for OnChoiceEdited and also returns it, so a caller can go on working with the
// same row.
int CDlgRiprap::AddRiprapShapeRow(ParameterGridPage& page, const ERiprapBaseCalcs& structure) {
  m_marks.riprapShape = page.Code("  Riprap Shape", kRiprapShapes, structure.GetStabilityType());
  return m_marks.riprapShape;
}

void CDlgRiprap::AddD50Rows(ParameterGridPage& page, const ERiprapBaseCalcs& structure,
                            const std::string& feetNote) {
  page.ResultRow(RiprapCalcs::kComputedD50Result, structure);
  page.ResultRow(RiprapCalcs::kComputedD50FeetResult, structure, feetNote);
}

void CDlgRiprap::AddAngularShapeRow(ParameterGridPage& page) {
  page.TextResult("Riprap Shape", "Riprap shape should be angular");
}

void CDlgRiprap::TakeChannelValues(bool overwrite) {
  RiprapCalcs::TakeChannelValues(m_calc, overwrite);
}

void CDlgRiprap::TakeEmbankmentWeirValues(bool overwrite) {
  // Limited to the weir as source, so pressing the weir's transfer button does not ask for the
  // channel's values to be overwritten.
  RiprapCalcs::TakeSourceValues(m_calc, RiprapCalcs::HandedSourceValues(m_calc),
                                RiprapCalcs::TakenSource::kWeir, overwrite);
}

void CDlgRiprap::MarkTakenValues(ParameterGridPage& page) const {
  const bool si = EKorvaneProject::GetUnits();
  for (const RiprapCalcs::TakenValueDifference& difference :
       RiprapCalcs::TakenValueDifferences(m_calc)) {
    // A value may have no row on the current page, which gives a negative row, and a cell that
    // cannot be edited gets no note either.
    if (const int row = m_valueRows.RowOf(*difference.value);
        row >= 0 && m_grid->IsCellEditable(row, 1)) {
      page.Mark(row, RiprapCalcs::TakenValueNote(difference, si));
    }
  }
}

void CDlgRiprap::OnEditWritten(int row, CSpreadSheetTavik::EditEnd how) {
  // A row that is not a valid choice is tried as a value; if neither accepts it, nothing is
  // rebuilt. After Enter the refill is asked for the next row, so an edit in row 12 leads to row
  // 13, while other ways of ending stay in row 12.
  if (OnChoiceEdited(row) || OnValueEdited(row)) {
    m_refill.Request(how == CSpreadSheetTavik::EditEnd::Enter ? row + 1 : row);
  }
}

// Finds the choice by its marked row and, for most choices, also by caption or structure type,
// then stores the list position as code. A text that matches no entry returns false before
// anything is stored or computed; a stored choice reaches the common compute at the end.
bool CDlgRiprap::OnChoiceEdited(int row) {
  const std::string caption = m_grid->GetItemText(row, 0);
  const std::string text = m_grid->GetItemText(row, 1);
  const int type = m_calc.GetStructureType();
  const bool bankRiprap = type == ERiprapCalcs::REVETMENT || type == ERiprapCalcs::SPUR;
  if (row == m_marks.selectChannel && caption == "  Select Channel") {
    // The position is read from the cell's item data rather than its text, so two analyses with
    // the same name stay apart.
    const long entry = m_grid->GetItemData(row, 1);
    if (entry < 0) {
      return false;
    }
    m_calc.SetSelChannel(static_cast<int>(entry));
    m_calc.TransferChannelValues();
  } else if (row == m_marks.selectWeir && type == ERiprapCalcs::EMBANKMENT) {
    const long entry = m_grid->GetItemData(row, 1);
    if (entry < 0) {
      return false;
    }
    m_calc.SetSelWeir(static_cast<int>(entry));
    m_calc.TransferWeirValues();
  } else if (row == m_marks.riprapShape && caption == "  Riprap Shape" && bankRiprap) {
    const int shape = EntryOf(kRiprapShapes, text);
    if (shape < 0) {
      return false;
    }
    // The pointer is used unchecked, relying on bankRiprap having limited the type to revetment or
    // spur.
    ERiprapBaseCalcs& structure = *m_calc.SelectedStructure();
    structure.SetStabilityType(shape);
  } else if (row == m_marks.channelType && caption == "  Channel Type" && bankRiprap) {
    const int channelType = EntryOf(kChannelTypes, text);
    if (channelType < 0) {
      return false;
    }
    if (type == ERiprapCalcs::REVETMENT) {
      m_calc.Revetment().SetChannelType(channelType);
    } else {
      m_calc.Spur().SetChannelType(channelType);
    }
  } else if (row == m_marks.velocityInputType && caption == "  Velocity Input Type") {
    const int velocityType = EntryOf(kPierVelocityTypes, text);
    if (velocityType < 0) {
      return false;
    }
    m_calc.Pier().SetVelocityType(velocityType);
  } else if (row == m_marks.pierShape && caption == "  Pier Shape Factor") {
    const int shape = EntryOf(kPierShapes, text);
    if (shape < 0) {
      return false;
    }
    m_calc.Pier().SetPierShape(shape);
  } else if (row == m_marks.abutmentStructure && caption == "  Structure Type") {
    const int structure = EntryOf(kAbutmentStructures, text);
    if (structure < 0) {
      return false;
    }
    m_calc.Abutment().SetStructure(structure);
  } else if (row == m_marks.abutmentType && caption == "  Abutment Type") {
    const int abutmentType = EntryOf(kAbutmentTypes, text);
    if (abutmentType < 0) {
      return false;
    }
    m_calc.Abutment().SetAbutmentType(abutmentType);
  } else if (row == m_marks.flowType && caption == "  Flow Type") {
    const int flowType = EntryOf(kFlowTypes, text);
    if (flowType < 0) {
      return false;
    }
    // The structure stores a flag instead of a code: entry 1 of the flow types sets it and entry 0
    // clears it.
    m_calc.CulvertApron().SetSupercritical(flowType == 1);
  } else if (row == m_marks.designCurve && caption == "  Design Curve") {
    const int curve = EntryOf(kDesignCurves, text);
    if (curve < 0) {
      return false;
    }
    m_calc.BottomlessCulvert().SetDesignCurve(curve);
  } else if (row == m_marks.method && caption == "  Method") {
    const int method = EntryOf(kWaveMethods, text);
    if (method < 0) {
      return false;
    }
    // Stored as the list position, so the order of kWaveMethods must agree with the codes the wave
    // analysis uses.
    m_calc.WaveAttack().SetMethod(method);
  } else if (row == m_marks.checkDamsType && caption == "  Select Structure Type" &&
             type == ERiprapCalcs::CHECK_DAMS_DROP) {
    // Check dams and bendway pages share the same caption, so the structure type in the condition
    // is what keeps their lists and targets apart.
    const int structureType = EntryOf(kCheckDamsTypes, text);
    if (structureType < 0) {
      return false;
    }
    m_calc.CheckDamsDrop().SetSelType(structureType);
  } else if (row == m_marks.bendwayType && caption == "  Select Structure Type" &&
             type == ERiprapCalcs::BENDWAY) {
    const int structureType = EntryOf(kBendwayTypes, text);
    if (structureType < 0) {
      return false;
    }
    m_calc.Bendway().SetSelType(structureType);
  } else if (row == m_marks.protectionLocation && caption == "  Protection Location") {
    const int location = EntryOf(kProtectionLocations, text);
    if (location < 0) {
      return false;
    }
    m_calc.Revetment().SetProtectionLocation(location);
  } else {
    return false;
  }
  // One compute serves all the branches above, so a new choice needs only to store its code and
  // must not return early on success.
  m_calc.ComputeData(false);
  return true;
}

// Buttons count only in column 1 and below row 0. Every recognised button ends in a compute and a
// refill on its own row, even if the dialog it opened was cancelled; an unknown row changes
// nothing.
void CDlgRiprap::OnGridButton(int row, int column) {
  if (column != 1 || row <= 0) {
    return;
  }
  if (row == m_marks.waveButton) {
    // OK and Cancel alike: the grid shows the wave the analysis holds.
    EditWave(m_calc.WaveAttack().Wave(), this);
  } else if (row == m_marks.channelButton) {
    OnChannelButton();
  } else if (row == m_marks.weirButton) {
    OnWeirButton();
  } else if (row == m_marks.channelTransfer) {
    // An explicit request, so values are taken with overwriting, unlike the take on each fill.
    TakeChannelValues(true);
  } else if (row == m_marks.weirTransfer) {
    TakeEmbankmentWeirValues(true);
  } else {
    return;
  }
  m_calc.ComputeData(false);
  m_refill.Request(row);
}

// Follows the chosen source: the analysis's own channel is edited in place, no source adds a new
// channel to the project, and a project channel is edited through a copy.
void CDlgRiprap::OnChannelButton() {
  const int selection = m_calc.GetSelChannel();
  if (selection == ERiprapCalcs::kOwnSource) {
    KorvaneEditors::EditHeldCalc(m_calc.Channel(), this);
    // Runs whatever the editor returned, in contrast to the two project cases, which transfer only
    // after OK.
    m_calc.TransferChannelValues();
  } else if (selection == ERiprapCalcs::kNoSource) {
    const int index = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
    // The add failed, so the selection stays on no source.
    if (index < 0) {
      return;
    }
    // The selection is a position in the choice list, not the project index returned above. The
    // count includes the new channel: with three channels after the add the position is 4, which
    // leaves two places ahead of them.
    m_calc.SetSelChannel(EKorvaneProject::CountCalcsOfType(ZovCalcs::CHANNEL) + 1);
    EKorvaneProject::RefreshProjectTree();
    // The new channel is selected before its editor opens and stays selected after a cancel; only
    // the transfer of its values depends on OK.
    if (KorvaneEditors::EditCalc(index, this)) {
      m_calc.TransferChannelValues();
    }
  } else if (auto* channel = EKorvaneProject::GetCalc<ChannelCalcs::EChannelCalcs>(
                 m_calc.GetSelectedChannelIndex(), ZovCalcs::CHANNEL)) {
    // The project channel takes the structure's n only when its own dialog's OK is
    // pressed.
    ChannelCalcs::EChannelCalcs copy = *channel;
    copy.SetManningsN(m_calc.GetStructureManningsN());
    if (KorvaneEditors::EditHeldCalc(copy, this)) {
      *channel = copy;
      m_calc.TransferChannelValues();
    }
  }
}

// The weir's counterpart of OnChannelButton, with the same three cases. The difference lies in the
// project weir, whose copy receives the embankment's values rather than a Manning's n.
void CDlgRiprap::OnWeirButton() {
  const int selection = m_calc.GetSelWeir();
  if (selection == ERiprapCalcs::kOwnSource) {
    KorvaneEditors::EditHeldCalc(m_calc.Weir(), this);
    m_calc.TransferWeirValues();
  } else if (selection == ERiprapCalcs::kNoSource) {
    const int index = EKorvaneProject::AddCalc(ZovCalcs::WEIR);
    if (index < 0) {
      return;
    }
    // Counted after the add, as for the channel: a first weir gives position 2.
    m_calc.SetSelWeir(EKorvaneProject::CountCalcsOfType(ZovCalcs::WEIR) + 1);
    EKorvaneProject::RefreshProjectTree();
    if (KorvaneEditors::EditCalc(index, this)) {
      m_calc.TransferWeirValues();
    }
  } else if (auto* weir = EKorvaneProject::GetCalc<WeirCalcs::EWeirCalcs>(
                 m_calc.GetSelectedWeirIndex(), ZovCalcs::WEIR)) {
    // The project weir takes the embankment's values only when its own dialog's OK is
    // pressed.
    WeirCalcs::EWeirCalcs copy = *weir;
    // Filled in before the editor opens, so the user sees the embankment's values there and can
    // still drop them with Cancel.
    m_calc.TransferEmbankmentToWeir(copy);
    if (KorvaneEditors::EditHeldCalc(copy, this)) {
      *weir = copy;
      m_calc.TransferWeirValues();
    }
  }
}

void CDlgRiprap::OnStructureTypeChange(int index) {
  if (index < 0) {
    return;
  }
  // The list index is stored directly as the type, so the entries must keep the order of the type
  // numbers. The refill is called at once and computes the newly selected structure itself.
  m_calc.SetStructureType(index);
  FillGrid();
}

// Works on a copy of the filter, so a cancelled filter dialog leaves the working copy as it was.
void CDlgRiprap::OnFilterDesign() {
  // The riprap layer's curve is the selected class's; it reaches the analysis with OK only.
  RiprapCalcs::FilterCalcs::EFilterCalcs filter = m_calc.Filter();
  XYSeries::EXYSeries& curve = filter.Riprap().GradationCurve();
  // The curve is rebuilt on each call; without clearing, the points of a class chosen earlier
  // would remain beside the new ones.
  curve.Clear();
  const int type = m_calc.GetStructureType();
  // Types outside the listed eight give no structure, and the four points below then get size 0
  // instead of a class size.
  const ERiprapBaseCalcs* structure =
      type >= 0 && type < kListedTypes ? m_calc.SelectedStructure() : nullptr;
  // Takes a member function pointer so that the null check is written once for all four sizes. A
  // class D50 of 12 becomes the point 12 at 50 percent.
  const auto size = [structure](double (ERiprapBaseCalcs::*getter)() const) {
    return structure != nullptr ? (structure->*getter)() : 0.0;
  };
  curve.AddPoint(size(&ERiprapBaseCalcs::GetClassD15), 15.0, "");
  curve.AddPoint(size(&ERiprapBaseCalcs::GetClassD50), 50.0, "");
  curve.AddPoint(size(&ERiprapBaseCalcs::GetClassD85), 85.0, "");
  curve.AddPoint(size(&ERiprapBaseCalcs::GetClassD100), 100.0, "");
  filter.m_selectedRiprapClass = m_calc.GetSelectedRiprapClassIndex();
  if (EditEmbeddedFilterCalc(filter, this)) {
    m_calc.Filter() = filter;
  }
}

// Positions that name nothing are settled first, so that the copy written to the project already
// holds the settled ones. With index -1 nothing is written here.
void CDlgRiprap::accept() {
  m_calc.SettlePositionsNamingNothing();
  if (m_index >= 0) {
    // Looked up again at OK rather than kept from the opening, because the project can change
    // while the dialog is open, for instance when its buttons add a channel or weir.
    ERiprapCalcs* calc = RiprapCalcAt(m_index);
    if (calc == nullptr) {
      // The analysis is gone: nothing to write, and OK must not report a save.
      reject();
      return;
    }
    *calc = m_calc;
  }
  CDialogTavik::accept();
}

}  // namespace RiprapDlg

bool EditRiprapCalc(int index, QWidget* parent) {
  // The project type is passed along with the index, so the shared entry can tell a riprap
  // analysis from another kind at that index.
  return CalcEditorEntries::EditIndexedProjectCalc<ERiprapCalcs, RiprapDlg::CDlgRiprap>(
      index, ZovCalcs::RIPRAP, parent);
}

bool EditCurrentRiprapCalc(QWidget* parent) {
  return EditRiprapCalc(EKorvaneProject::GetCurrentCalcIndex(), parent);
}

bool EditEmbeddedRiprapCalc(ERiprapCalcs& calc, QWidget* parent) {
  // Opens the same dialog for an analysis that has no project index, which is why accept leaves
  // the project alone in this case.
  return CalcEditorEntries::EditHeldCalcWithoutIndex<ERiprapCalcs, RiprapDlg::CDlgRiprap>(calc,
                                                                                          parent);
}
