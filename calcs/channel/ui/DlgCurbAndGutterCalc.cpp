/*
 * Runs the dialog that edits a curb, gutter and inlet calculation on a working copy, m_curb. Each
 * keystroke is stored in m_curb at once and clears the results that depended on it; the two
 * compute commands read the boxes again, run the calculator and fill the read-only boxes and the
 * grid. Inlet computation goes through the gutter computation first, because the inlet is computed
 * from the gutter's flow. Three flags of state (gutter results current, inlet results shown,
 * failure shown) record what is on screen, so that an edit undone by hand can bring the old
 * results back. After every change of input the control states are derived afresh from m_curb, and
 * the functions at the end open the dialog on a project's or a caller's calculation.
 */
#include "calcs/channel/ui/DlgCurbAndGutterCalc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <string>
#include <utility>
#include <vector>

#include "calcs/channel/CurbComputeOutcome.h"
#include "calcs/channel/CurbResultRows.h"
#include "calcs/channel/CurbResults.h"
#include "calcs/channel/GrateTypes.h"
#include "calcs/channel/InletInputWarnings.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "kit/CalcEditorEntries.h"
#include "kit/DeclaredFields.h"
#include "kit/DialogControls.h"
#include "kit/RangeRefusal.h"
#include "kit/ResultsGrid.h"
#include "kit/SavedRecord.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/EditTavik.h"
#include "tavikutil/SpreadSheetTavik.h"

using CurbCalcs::CurbInput;
using CurbCalcs::CurbInputs;
using CurbCalcs::CurbResult;
using CurbCalcs::CurbResults;
using CurbCalcs::ECurbCalcs;
using KorvaneProject::EKorvaneProject;
using ZovCalcs::ShowMessageBox;
namespace MessageBox = ZovCalcs::MessageBox;

namespace CurbDlg {

namespace {

// Columns of the results grid (pixels) before they fit their texts.
const std::vector<int> kHeadingWidths{110, 50, 42};
// Used only when computed rows are shown; the bare heading and the failure notes start from
// kHeadingWidths.
const std::vector<int> kResultWidths{160, 30, 12};
// The results grid shows the rows of a grate in a sag and the two lines of its warning
// without scrolling, and the dialog still fits a screen 800 pixels high at a large font.
constexpr int kGridRows = 11;

// The list position is the stored value: the index of the chosen entry goes straight to
// SetLocation, and GetLocation selects the entry. The order here must therefore stay that of the
// location constants in CurbCalcs.
constexpr const char* kLocationNames[] = {"Inlet on grade", "Inlet in sag"};
// As with the locations, an entry's position is the inlet type's number. The code also tests types
// by range (kCurbOpening to kEqualLengthCombo), so a new type cannot simply be put in between.
constexpr const char* kInletTypeNames[] = {"Grate", "Curb opening", "Slotted drain",
                                           "Sweeper combo", "Equal-length combo"};

// The row of a declared input: its caption (a label, or the switch given), field and unit.
UnitField AddInputField(QGridLayout* grid, int row, QWidget* caption, int id, int unitLabelId,
                        const CurbInput& input) {
  // The caption may be a check box or radio button, which puts the switch of a value on the same
  // row as its box.
  return AddUnitField(grid, row, caption, id, unitLabelId, input.Unit());
}

// The row of a declared result: its caption, read-only field and unit.
UnitField AddResultField(QGridLayout* grid, int row, QWidget* parent, int id, int unitLabelId,
                         const CurbResult& result) {
  return AddUnitField(grid, row, MakeDialogLabel(DeclaredCaption(result).c_str(), parent), id,
                      unitLabelId, result.Unit());
}

}  // namespace

// The results count as current from the start only for an inlet alone, whose gutter values are not
// recomputed here. In the other modes they stay blank until OnComputeUnknown has succeeded.
CDlgCurbAndGutterCalc::CDlgCurbAndGutterCalc(const ECurbCalcs& curb, QWidget* parent)
    : CDialogTavik(kTemplateId, parent), m_curb(curb), m_gutterResultsCurrent(curb.GetInletOnly()) {
  // The fields are read into the record that AsTaken hands over, not into m_curb, which is why
  // TakeFields has its target as a parameter.
  WatchRecord([this] {
    return SavedRecord::AsTaken(m_curb, [this](ECurbCalcs& taken) { TakeFields(taken); });
  });
  setWindowTitle(QString::fromUtf8(m_curb.GetName().c_str()));
  BuildControls();
  // The controls must exist before they are connected. Filling them later in OnInitDialog starts
  // no handler for clicks or choices, since Qt emits clicked, activated and textEdited for the
  // user's actions and not for setChecked, setCurrentIndex or setText.
  ConnectHandlers();
  // The mode is the calculator's for the dialog's whole life.
  if (m_curb.GetGutterOnly()) {
    HideInletSide();
  }
}

QGroupBox* CDlgCurbAndGutterCalc::BuildGutterGroup() {
  auto* group = new QGroupBox(QStringLiteral("Gutter"));
  auto* grid = new QGridLayout(group);
  int row = 0;
  m_longSlope = AddInputField(
      grid, row++, MakeDialogLabel(DeclaredCaption(CurbInputs::kLongSlope).c_str(), group),
      kLongSlopeId, 1416, CurbInputs::kLongSlope);
  m_pavementSlope = AddInputField(
      grid, row++, MakeDialogLabel(DeclaredCaption(CurbInputs::kPavementSlope).c_str(), group),
      kPavementSlopeId, 2338, CurbInputs::kPavementSlope);
  // This check box is the caption of the gutter slope's row; its state decides whether the box
  // beside it can be edited.
  m_defineGutterSlope =
      new QCheckBox(QString::fromStdString(DeclaredCaption(CurbInputs::kGutterSlope)), group);
  SetControlId(m_defineGutterSlope, kDefineGutterSlopeId);
  m_gutterSlope = AddInputField(grid, row++, m_defineGutterSlope, kGutterSlopeId, 1418,
                                CurbInputs::kGutterSlope);
  m_mannings = AddInputField(
      grid, row++, MakeDialogLabel(DeclaredCaption(CurbInputs::kManningsN).c_str(), group),
      kManningsId, 0, CurbInputs::kManningsN);
  m_gutterWidth = AddInputField(
      grid, row++, MakeDialogLabel(DeclaredCaption(CurbInputs::kGutterWidth).c_str(), group),
      kGutterWidthId, 72, CurbInputs::kGutterWidth);
  grid->addWidget(MakeDialogLabel("Enter one of the following:", group, 174), row++, 0, 1, 3);
  // The two radio buttons share the group as parent, so Qt keeps them exclusive: the chosen one
  // names the value the user gives, and the other row shows the computed value.
  m_designFlowRadio =
      new QRadioButton(QString::fromStdString(DeclaredCaption(CurbInputs::kFlow)), group);
  SetControlId(m_designFlowRadio, kDesignFlowRadioId);
  m_flow = AddInputField(grid, row++, m_designFlowRadio, kFlowId, 2329, CurbInputs::kFlow);
  m_spreadRadio =
      new QRadioButton(QString::fromStdString(DeclaredCaption(CurbInputs::kSpread)), group);
  SetControlId(m_spreadRadio, kSpreadRadioId);
  m_spread = AddInputField(grid, row++, m_spreadRadio, kSpreadId, 77, CurbInputs::kSpread);
  m_computeUnknown = MakeCommandButton("Compute unknown", group, kComputeUnknownId);
  grid->addWidget(m_computeUnknown, row++, 0, 1, 3, Qt::AlignHCenter);
  m_gutterDepression =
      AddResultField(grid, row++, group, kGutterDepressionId, 2340, CurbResults::kGutterDepression);
  m_flowArea = AddResultField(grid, row++, group, kFlowAreaId, 2341, CurbResults::kFlowArea);
  m_eSubO = AddResultField(grid, row++, group, kESubOId, 0, CurbResults::kESubO);
  m_curbDepth = AddResultField(grid, row++, group, kCurbDepthId, 2342, CurbResults::kCurbDepth);
  // The empty row after the last one takes the spare height, so the rows above stay together at
  // the top when the other group is taller.
  grid->setRowStretch(row, 1);
  return group;
}

QGroupBox* CDlgCurbAndGutterCalc::BuildInletGroup() {
  m_inletGroup = new QGroupBox(QStringLiteral("Inlet"));
  SetControlId(m_inletGroup, kInletGroupId);
  auto* grid = new QGridLayout(m_inletGroup);
  int row = 0;
  grid->addWidget(MakeDialogLabel("Inlet Location", m_inletGroup, 1146), row++, 0, 1, 3);
  m_locationList = MakeChoiceList(m_inletGroup, kLocationListId);
  grid->addWidget(m_locationList, row++, 0, 1, 3);
  // The captions in this group are kept as members where UpdateControlStates greys them together
  // with their box and unit.
  m_cloggingLabel = MakeDialogLabel(DeclaredCaption(CurbInputs::kPercentClogging).c_str(),
                                    m_inletGroup, kCloggingLabelId);
  m_clogging =
      AddInputField(grid, row++, m_cloggingLabel, kCloggingId, 82, CurbInputs::kPercentClogging);
  grid->addWidget(MakeDialogLabel("Inlet Types", m_inletGroup, 1147), row++, 0, 1, 3);
  m_inletTypeList = MakeChoiceList(m_inletGroup, kInletTypeListId);
  grid->addWidget(m_inletTypeList, row++, 0, 1, 3);
  grid->addWidget(MakeDialogLabel("Grate Types", m_inletGroup, 1149), row++, 0, 1, 3);
  m_grateTypeList = MakeChoiceList(m_inletGroup, kGrateTypeListId);
  grid->addWidget(m_grateTypeList, row++, 0, 1, 3);
  m_grateWidthLabel = MakeDialogLabel(DeclaredCaption(CurbInputs::kGrateWidth).c_str(),
                                      m_inletGroup, kGrateWidthLabelId);
  m_grateWidth =
      AddInputField(grid, row++, m_grateWidthLabel, kGrateWidthId, 78, CurbInputs::kGrateWidth);
  m_grateLengthLabel = MakeDialogLabel(DeclaredCaption(CurbInputs::kGrateLength).c_str(),
                                       m_inletGroup, kGrateLengthLabelId);
  m_grateLength =
      AddInputField(grid, row++, m_grateLengthLabel, kGrateLengthId, 79, CurbInputs::kGrateLength);
  m_inletLengthLabel = MakeDialogLabel(DeclaredCaption(CurbInputs::kInletLength).c_str(),
                                       m_inletGroup, kInletLengthLabelId);
  m_inletLength =
      AddInputField(grid, row++, m_inletLengthLabel, kInletLengthId, 80, CurbInputs::kInletLength);
  // One row serves two inputs: the opening height of a curb opening and the slot width of a
  // slotted drain. ShowOpeningLabel changes the caption to suit the inlet type.
  m_openingLabel =
      MakeDialogLabel(DeclaredCaption(CurbInputs::kOpening).c_str(), m_inletGroup, kOpeningLabelId);
  m_opening = AddInputField(grid, row++, m_openingLabel, kOpeningId, 81, CurbInputs::kOpening);
  m_localDepression =
      AddInputField(grid, row++,
                    MakeDialogLabel(DeclaredCaption(CurbInputs::kLocalDepression).c_str(),
                                    m_inletGroup, kLocalDepressionLabelId),
                    kLocalDepressionId, 83, CurbInputs::kLocalDepression);
  grid->setRowStretch(row, 1);
  return m_inletGroup;
}

// C++ does not fix which of the two group builders runs first as arguments of one call, so neither
// may use controls that the other creates.
void CDlgCurbAndGutterCalc::BuildControls() {
  const InletDialogParts parts =
      LayOutInletDialog(this, BuildGutterGroup(), BuildInletGroup(), "Compute Inlet Data",
                        kComputeInletId, kResultsGridId, kGridRows);
  m_computeInlet = parts.compute;
  m_waiting = parts.waiting;
  m_grid = parts.grid;
  // The window is held at its layout's size hint. The user cannot resize it, and it shrinks by
  // itself when HideInletSide hides controls.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void CDlgCurbAndGutterCalc::ConnectHandlers() {
  connect(m_computeUnknown, &QPushButton::clicked, this, [this] { OnComputeUnknown(); });
  connect(m_computeInlet, &QPushButton::clicked, this, [this] { OnComputeInletData(); });
  connect(m_designFlowRadio, &QRadioButton::clicked, this, [this] { OnSelectUnknown(); });
  connect(m_spreadRadio, &QRadioButton::clicked, this, [this] { OnSelectUnknown(); });
  connect(m_defineGutterSlope, &QCheckBox::clicked, this, [this] { OnDefineGutterSlope(); });
  connect(m_locationList, QOverload<int>::of(&QComboBox::activated), this,
          [this](int index) { OnSelChangeInletLocation(index); });
  connect(m_inletTypeList, QOverload<int>::of(&QComboBox::activated), this,
          [this](int index) { OnSelChangeInletType(index); });
  connect(m_grateTypeList, QOverload<int>::of(&QComboBox::activated), this,
          [this](int index) { OnSelChangeGrateType(index); });
  // Qt calls slots in the order they were connected, so these checks on leaving a box run before
  // OnEndField, connected below, decides whether the edit came to nothing.
  connect(m_gutterWidth.box, &QLineEdit::editingFinished, this,
          [this] { OnKillFocusGutterWidth(); });
  connect(m_grateWidth.box, &QLineEdit::editingFinished, this, [this] { OnKillFocusGrateWidth(); });
  connect(m_grateLength.box, &QLineEdit::editingFinished, this,
          [this] { OnKillFocusGrateLength(); });
  connect(m_opening.box, &QLineEdit::editingFinished, this, [this] { OnKillFocusOpening(); });

  // The rows come from a temporary array that is gone after the loop, so the handlers capture the
  // row, or its field pointer, by value. A reference to the row would dangle at the first
  // keystroke.
  for (const InputRow& row : InputRows()) {
    connect(row.field->box, &QLineEdit::textEdited, this, [this, row] { OnChangeField(row); });
    connect(row.field->box, &QLineEdit::editingFinished, this,
            [this, field = row.field] { OnEndField(*field); });
    RefuseOutsideRange(*row.field->box, *row.input->range);
  }
}

// The one table that pairs each input with its box; connecting, reading, showing and finding
// fields all walk it. The size must match the entries: a larger size would compile and leave null
// pointers at the end, which those loops would follow.
std::array<CDlgCurbAndGutterCalc::InputRow, 13> CDlgCurbAndGutterCalc::InputRows() {
  return {{{&CurbInputs::kLongSlope, &m_longSlope},
           {&CurbInputs::kPavementSlope, &m_pavementSlope},
           {&CurbInputs::kGutterSlope, &m_gutterSlope},
           {&CurbInputs::kManningsN, &m_mannings},
           {&CurbInputs::kGutterWidth, &m_gutterWidth},
           {&CurbInputs::kFlow, &m_flow},
           {&CurbInputs::kSpread, &m_spread},
           {&CurbInputs::kPercentClogging, &m_clogging},
           {&CurbInputs::kGrateWidth, &m_grateWidth},
           {&CurbInputs::kGrateLength, &m_grateLength},
           {&CurbInputs::kInletLength, &m_inletLength},
           {&CurbInputs::kOpening, &m_opening},
           {&CurbInputs::kLocalDepression, &m_localDepression}}};
}

// A slotted drain's slot width is the opening's row; every other input has a row of its own.
const UnitField& CDlgCurbAndGutterCalc::FieldOf(const CurbInput& input) {
  // Inputs are compared by the calculator member they name and not by address, so two declarations
  // of the same member find the same row.
  for (const InputRow& row : InputRows()) {
    if (row.input->member == input.member) {
      return *row.field;
    }
  }
  return m_opening;
}

// Only the gutter group and OK and Cancel stay; the window shrinks to them.
void CDlgCurbAndGutterCalc::HideInletSide() {
  m_inletGroup->hide();
  m_computeInlet->hide();
  m_grid->hide();
  // Works the layout out at once, so that the new, smaller size holds before the dialog is shown.
  layout()->activate();
}

// Fills the controls from m_curb in a fixed order: lists before their selection, fields before the
// states, and the first computation last, since it reads the boxes back.
void CDlgCurbAndGutterCalc::OnInitDialog() {
  CDialogTavik::OnInitDialog();
  const bool inletOnly = m_curb.GetInletOnly();
  // The results match the inputs before anything is shown.
  if (!inletOnly) {
    // An inlet alone is left as it came, because its gutter values are taken from another analysis
    // and not computed here.
    m_curb.Calculate(true);
  }
  m_defineGutterSlope->setChecked(m_curb.GetDefineGutterSlope());
  for (const char* name : kLocationNames) {
    m_locationList->addItem(QString::fromUtf8(name));
  }
  for (const char* name : kInletTypeNames) {
    m_inletTypeList->addItem(QString::fromUtf8(name));
  }
  // The names follow the unit system shown, while the position in the list remains the grate
  // type's number.
  for (int grateType = 0; grateType < GrateTypes::kGrateTypeCount; ++grateType) {
    m_grateTypeList->addItem(
        QString::fromStdString(GrateTypes::GrateTypeNameIn(grateType, ShowsSI())));
  }
  SelectChoice(m_locationList, m_curb.GetLocation());
  SelectChoice(m_inletTypeList, m_curb.GetInletType());
  SelectChoice(m_grateTypeList, m_curb.GetGrateType());
  // Manning's n and the E sub o result are left out: their rows were made with no unit label id.
  for (const UnitField* field :
       {&m_longSlope, &m_pavementSlope, &m_gutterSlope, &m_gutterWidth, &m_flow, &m_spread,
        &m_gutterDepression, &m_flowArea, &m_curbDepth, &m_clogging, &m_grateWidth, &m_grateLength,
        &m_inletLength, &m_opening, &m_localDepression}) {
    ShowUnitLabel(*field);
  }
  (m_curb.GetUnknown() == CurbCalcs::kFlowFromSpread ? m_spreadRadio : m_designFlowRadio)
      ->setChecked(true);
  ShowOpeningLabel();
  // Outside the inlet-only mode the gutter results are not yet marked current, so this shows the
  // inputs and leaves the result boxes blank for the computation below to fill.
  ShowFields();
  FillResultsGrid(true);
  UpdateControlStates();
  // Only one command is run, since OnComputeInletData begins with OnComputeUnknown. Testing for
  // complete input first keeps a dialog opened on an unfinished calculation from starting with the
  // missing-input message.
  if (!inletOnly && m_curb.IsGutterInputComplete()) {
    if (m_curb.IsInletInputComplete()) {
      OnComputeInletData();
    } else {
      OnComputeUnknown();
    }
  }
  // The unit labels and the list names have their width before the first paint.
  layout()->activate();
}

void CDlgCurbAndGutterCalc::ReadFields() {
  TakeFields(m_curb);
}

// Reads the numeric boxes and the flow or spread choice. The lists and the gutter slope check box
// are not read here, because their own handlers store them in m_curb when they change.
void CDlgCurbAndGutterCalc::TakeFields(ECurbCalcs& taken) {
  for (const InputRow& row : InputRows()) {
    row.input->StoreShown(taken, TypedDeclared(m_typedFields, *row.field->box, *row.input, taken));
  }
  // The stored value names what is to be computed, the opposite of what the button names: with the
  // design flow chosen, the unknown is the spread.
  const int unknown =
      m_designFlowRadio->isChecked() ? CurbCalcs::kSpreadFromFlow : CurbCalcs::kFlowFromSpread;
  taken.SetUnknown(unknown);
}

void CDlgCurbAndGutterCalc::ShowInput(const CurbInput& input) {
  ShowDeclared(m_typedFields, *FieldOf(input).box, input, m_curb);
}

// The computed one of flow and spread as a result, the other inputs as entered.
void CDlgCurbAndGutterCalc::ShowFields() {
  const ECurbCalcs& c = m_curb;
  const bool flowComputed = c.GetUnknown() == CurbCalcs::kFlowFromSpread;
  const CurbInput* computed = flowComputed ? &CurbInputs::kFlow : &CurbInputs::kSpread;
  for (const InputRow& row : InputRows()) {
    if (row.input == computed) {
      ShowDeclared(m_typedFields, *row.field->box,
                   flowComputed ? CurbResults::kFlow : CurbResults::kSpread, c);
    } else {
      ShowDeclared(m_typedFields, *row.field->box, *row.input, c);
    }
  }
  for (const auto& [field, result] :
       {std::pair{&m_gutterDepression, &CurbResults::kGutterDepression},
        std::pair{&m_flowArea, &CurbResults::kFlowArea}, std::pair{&m_eSubO, &CurbResults::kESubO},
        std::pair{&m_curbDepth, &CurbResults::kCurbDepth}}) {
    ShowDeclared(m_typedFields, *field->box, *result, c);
  }
  // Must come after the loops above, which have just written the stored values into the result
  // boxes whether or not they still match the inputs.
  if (!m_gutterResultsCurrent) {
    ClearGutterResults();
  }
}

// Blanks the four result boxes and the computed one of flow and spread. Only the display and the
// flag change; the values in m_curb stay.
void CDlgCurbAndGutterCalc::ClearGutterResults() {
  m_gutterResultsCurrent = false;
  UnitField* computed = m_curb.GetUnknown() == CurbCalcs::kFlowFromSpread ? &m_flow : &m_spread;
  for (const UnitField* field :
       {&m_gutterDepression, &m_flowArea, &m_eSubO, &m_curbDepth, computed}) {
    // setText emits textChanged; with signals blocked, nothing connected to the box reacts to the
    // blanking as if it were a change of value.
    const QSignalBlocker quiet(field->box);
    field->box->setText(QString());
  }
}

void CDlgCurbAndGutterCalc::ShowOpeningLabel() {
  // A plain grate has no opening, so the caption keeps its last text and UpdateControlStates greys
  // the row.
  const int inletType = m_curb.GetInletType();
  if (inletType >= CurbCalcs::kCurbOpening && inletType <= CurbCalcs::kEqualLengthCombo) {
    m_openingLabel->setText(
        QString::fromStdString(DeclaredCaption(InletInputWarnings::OpeningInput(inletType))));
  }
}

// The grid is in one of three states: heading only, computed rows, or failure warnings
// (ShowFailureWarnings). The two members set here record which one, and OnEndField relies on them
// to restore it, so the grid should not be filled without them.
void CDlgCurbAndGutterCalc::FillResultsGrid(bool headingOnly) {
  m_inletResultsShown = !headingOnly;
  m_failureShown.clear();
  if (headingOnly) {
    ShowResultsHeading(*m_grid);
    FitResultsColumns(*m_grid, kHeadingWidths);
    return;
  }
  ShowResultRows(*m_grid, CurbCalcs::CurbResultRows(m_curb, ShowsSI()), kResultWidths);
}

// Runs at each keystroke: stores the new value and clears the results that no longer match it.
void CDlgCurbAndGutterCalc::OnChangeField(const InputRow& row) {
  const UnitField& field = *row.field;
  // The snapshot is taken at the first keystroke in a box, before anything is stored or cleared,
  // and later keystrokes in the same box keep it. Going from 2 to 2.5 by way of "2." thus still
  // remembers the state that belonged to 2.
  if (!m_beforeEdit || m_beforeEdit->field != &field) {
    m_beforeEdit = BeforeEdit{&field,
                              field.box->CommittedValue(),
                              m_curb,
                              m_gutterResultsCurrent,
                              m_inletResultsShown,
                              m_failureShown};
  }
  row.input->StoreShown(m_curb, TypedDeclared(m_typedFields, *field.box, *row.input));
  ClearResultsOf(&field);
  UpdateControlStates();
}

// Brings the former results back when an edit ends where it began. If a width of 2 is overtyped
// with 3 and then with 2 again before the box is left, the saved calculator, result flags and grid
// return without a computation; a different value leaves the results cleared.
void CDlgCurbAndGutterCalc::OnEndField(const UnitField& field) {
  if (!m_beforeEdit || m_beforeEdit->field != &field) {
    return;
  }
  // The snapshot is taken out before the comparison, so whichever way this ends, the next
  // keystroke starts a new one.
  const BeforeEdit before = std::move(*m_beforeEdit);
  m_beforeEdit.reset();
  if (field.box->CommittedValue() != before.fieldValue ||
      !m_typedFields.StandsForShown(*field.box)) {
    return;
  }
  m_curb = before.curb;
  m_gutterResultsCurrent = before.gutterResultsCurrent;
  ShowFields();
  // Warnings are shown again from the saved texts, since the computation that gave them is not
  // repeated.
  if (before.inletResultsShown) {
    FillResultsGrid(false);
  } else if (!before.failureShown.empty()) {
    ShowFailureWarnings(before.failureShown);
  } else {
    FillResultsGrid(true);
  }
  UpdateControlStates();
}

// An inlet input leaves the gutter's results standing and clears only the grid; any other field
// clears both. Callers without a box of their own use this too: &m_opening stands for a change to
// the inlet alone, and nullptr for a change to the gutter.
void CDlgCurbAndGutterCalc::ClearResultsOf(const UnitField* field) {
  const bool inletInput = field == &m_grateWidth || field == &m_grateLength ||
                          field == &m_inletLength || field == &m_opening || field == &m_clogging ||
                          field == &m_localDepression;
  if (!inletInput) {
    ClearGutterResults();
  }
  FillResultsGrid(true);
}

// Judges the values as they stand in the boxes, looked up through FieldOf, so a typed value counts
// even where m_curb has not taken it. An empty text means that nothing is waited for.
std::string CDlgCurbAndGutterCalc::WaitingInput(bool inlet) {
  return InletInputWarnings::CurbWaitingInput(
      m_curb, [this](const CurbInput& input) { return TypedValue(FieldOf(input)); }, inlet);
}

void CDlgCurbAndGutterCalc::OnComputeUnknown() {
  ReadFields();
  if (!m_curb.IsGutterInputComplete()) {
    // A Pavrel project goes without this reminder.
    if (!EKorvaneProject::GetPavrelProject()) {
      ShowMessageBox(InletInputWarnings::kMissingInput, MessageBox::kOk);
    }
    return;
  }
  // The recorder must exist before the engine runs, so that the engine's messages are at hand for
  // ShowFailure.
  const ZovCalcs::ScopedMessageRecorder engine;
  // The outcome is stored before ShowFields runs, because ShowFields blanks the result boxes when
  // the computation has failed.
  m_gutterResultsCurrent = m_curb.ComputeGutter();
  ShowFields();
  if (!m_gutterResultsCurrent) {
    ShowFailure(engine.Texts());
  }
}

// The gutter comes first: OnComputeUnknown reads the boxes into m_curb and computes flow or
// spread, on which the inlet's results rest.
void CDlgCurbAndGutterCalc::OnComputeInletData() {
  OnComputeUnknown();
  if (!m_curb.IsInletInputComplete()) {
    ShowMessageBox(InletInputWarnings::kMissingInput, MessageBox::kOk);
    return;
  }
  const ZovCalcs::ScopedMessageRecorder engine;
  // The results table shows the notes the results carry.
  if (m_curb.ComputeAsFarAsItGoes(false) == ECurbCalcs::Computed::kAll) {
    FillResultsGrid(false);
  } else {
    ShowFailure(engine.Texts());
    // The failed inlet cleared the gutter's results that stay shown: the calculator holds
    // them again, so that whatever shows its fields next shows them and not zeros.
    m_gutterResultsCurrent = m_curb.ComputeGutterFlow(true);
    ShowFields();
  }
  UpdateControlStates();
}

// A failed computation shows no results, and says why where they would be.
void CDlgCurbAndGutterCalc::ShowFailure(const std::vector<std::string>& shown) {
  ShowFailureWarnings(CurbCalcs::FailureWarnings(shown));
}

void CDlgCurbAndGutterCalc::ShowFailureWarnings(const std::vector<std::string>& warnings) {
  m_inletResultsShown = false;
  // The texts are kept so that OnEndField can show them again after an edit is undone.
  m_failureShown = warnings;
  StartResultsGrid(*m_grid, static_cast<int>(warnings.size()));
  FitResultsColumns(*m_grid, kHeadingWidths);
  int row = 0;
  for (const std::string& warning : warnings) {
    // Row 0 is the heading, so the count is raised before use: two warnings go to rows 1 and 2.
    SetResultNote(*m_grid, ++row, warning, true);
  }
}

void CDlgCurbAndGutterCalc::OnSelectUnknown() {
  const int unknown =
      m_designFlowRadio->isChecked() ? CurbCalcs::kSpreadFromFlow : CurbCalcs::kFlowFromSpread;
  // The choice is stored before the results are cleared, because ClearGutterResults asks m_curb
  // which box is the computed one. After a switch to spread, the flow's box is blanked and the
  // spread's keeps its number as the input.
  m_curb.SetUnknown(unknown);
  ClearResultsOf(nullptr);
  UpdateControlStates();
}

void CDlgCurbAndGutterCalc::OnDefineGutterSlope() {
  // Reading the boxes first makes the comparison of widths below use what is on screen.
  ReadFields();
  if (m_defineGutterSlope->isChecked()) {
    bool define = true;
    // With a separate gutter slope the grate may not be wider than the gutter. For a grate of 3
    // and a gutter of 2, Yes narrows the grate to 2 and keeps the slope defined; No clears the
    // check box again and leaves the 3.
    if (InletInputWarnings::GrateExceedsGutter(true, m_curb.GetInletType(), m_curb.GetGrateWidth(),
                                               m_curb.GetGutterWidth())) {
      define = ShowMessageBox(
                   std::string(InletInputWarnings::kGrateWiderThanGutter) +
                       "\nDo you want to continue to define the cross gutter slope, and adjust the "
                       "grate width?",
                   MessageBox::kYesNo) == MessageBox::kIdYes;
    }
    // Tested apart from the question: where GrateExceedsGutter does not object for the inlet type,
    // a wider stored grate is narrowed without asking.
    if (define && m_curb.GetGrateWidth() > m_curb.GetGutterWidth()) {
      m_curb.SetGrateWidth(m_curb.GetGutterWidth());
      ShowInput(CurbInputs::kGrateWidth);
    }
    // setChecked does not emit clicked, so putting the check box back does not run this handler a
    // second time.
    m_defineGutterSlope->setChecked(define);
    m_curb.SetDefineGutterSlope(define);
  } else {
    m_curb.SetDefineGutterSlope(false);
  }
  // Each change of the box starts the gutter's cross-slope at the pavement's.
  m_curb.SetGutterSlope(m_curb.GetPavementSlope());
  ShowInput(CurbInputs::kGutterSlope);
  ClearResultsOf(nullptr);
  UpdateControlStates();
}

void CDlgCurbAndGutterCalc::OnSelChangeInletLocation(int location) {
  m_curb.SetLocation(location);
  ReadFields();
  ShowFields();
  // Naming an inlet field keeps the gutter's results, which do not depend on where the inlet lies;
  // the same holds for the two handlers below.
  ClearResultsOf(&m_opening);
  UpdateControlStates();
}

// ReadFields has to come before the length is set, since it would write the old number in the
// length box over the new one; ShowFields afterwards brings the box into line. A plain grate and a
// slotted drain keep the length they had.
void CDlgCurbAndGutterCalc::OnSelChangeInletType(int inletType) {
  m_curb.SetInletType(inletType);
  ReadFields();
  // Every type with a curb opening starts its length at the grate's.
  if (inletType == CurbCalcs::kCurbOpening || inletType == CurbCalcs::kSweeperCombo ||
      inletType == CurbCalcs::kEqualLengthCombo) {
    m_curb.SetInletLength(m_curb.GetGrateLength());
  }
  ShowOpeningLabel();
  ShowFields();
  ClearResultsOf(&m_opening);
  UpdateControlStates();
}

// The list's index is the grate type itself, stored as it comes; the gutter's results stay and
// only the grid is cleared.
void CDlgCurbAndGutterCalc::OnSelChangeGrateType(int grateType) {
  m_curb.SetGrateType(grateType);
  ReadFields();
  ShowFields();
  ClearResultsOf(&m_opening);
  UpdateControlStates();
}

// Keeps the gutter at least as wide as the grate while the gutter has its own slope; without one,
// the widths are free. With a gutter of 1.5 and a grate of 2, a grate inlet gives a message and
// sets the gutter to 2, while a curb opening sets the grate to 1.5 without a message.
void CDlgCurbAndGutterCalc::OnKillFocusGutterWidth() {
  if (!m_curb.GetDefineGutterSlope()) {
    return;
  }
  const double gutterWidth = m_typedFields.Value(m_gutterWidth, m_curb.GetGutterWidth());
  const double grateWidth = m_typedFields.Value(m_grateWidth, m_curb.GetGrateWidth());
  // Equal widths pass. Written as a negated "less than", the test also leaves the widths alone if
  // either value is not a number.
  if (!(gutterWidth < grateWidth)) {
    return;
  }
  // A curb opening or slotted drain has no grate to keep: its width follows the gutter.
  if (InletInputWarnings::OpensBesideGutter(m_curb.GetInletType())) {
    m_curb.SetGrateWidth(gutterWidth);
    ShowInput(CurbInputs::kGrateWidth);
    return;
  }
  ShowMessageBox(InletInputWarnings::kGutterNarrowerThanGrate, MessageBox::kOk);
  m_curb.SetGutterWidth(grateWidth);
  ShowInput(CurbInputs::kGutterWidth);
}

// The counterpart of OnKillFocusGutterWidth: here the grate was edited, so the grate is brought
// back to the gutter's width and the gutter stays.
void CDlgCurbAndGutterCalc::OnKillFocusGrateWidth() {
  if (!InletInputWarnings::GrateExceedsGutter(
          m_curb.GetDefineGutterSlope(), m_curb.GetInletType(),
          m_typedFields.Value(m_grateWidth, m_curb.GetGrateWidth()),
          m_typedFields.Value(m_gutterWidth, m_curb.GetGutterWidth()))) {
    return;
  }
  ShowMessageBox(InletInputWarnings::kGrateWiderThanGutter, MessageBox::kOk);
  m_curb.SetGrateWidth(m_curb.GetGutterWidth());
  ShowInput(CurbInputs::kGrateWidth);
}

void CDlgCurbAndGutterCalc::OnKillFocusGrateLength() {
  // The curb opening of an equal-length combination is as long as the grate.
  if (m_curb.GetInletType() == CurbCalcs::kEqualLengthCombo) {
    // The length box is read-only for this inlet type, so the value has to be passed on here;
    // otherwise it would keep the length of the earlier grate.
    m_curb.SetInletLength(m_typedFields.Value(m_grateLength, m_curb.GetGrateLength()));
    ShowInput(CurbInputs::kInletLength);
  }
}

// A slot narrower than the minimum is raised to it after a message; the check takes the inlet
// type, as the same box holds the opening height for other types.
void CDlgCurbAndGutterCalc::OnKillFocusOpening() {
  if (!InletInputWarnings::SlotTooNarrow(m_curb.GetInletType(),
                                         m_typedFields.Value(m_opening, m_curb.GetOpening()))) {
    return;
  }
  ShowMessageBox(InletInputWarnings::kSlotTooNarrow, MessageBox::kOk);
  m_curb.SetOpening(InletInputWarnings::kMinimumSlotWidth);
  ShowInput(CurbInputs::kOpening);
}

// Sets every state from m_curb and the boxes, not from the change just made, so it can be called
// after any handler. The order matters at the end, where the inlet-only case overrides what was
// enabled above.
void CDlgCurbAndGutterCalc::UpdateControlStates() {
  const ECurbCalcs& c = m_curb;
  m_gutterSlope.box->setEnabled(c.GetDefineGutterSlope());
  // Just one of flow and spread can be typed; the other is a result and is read-only.
  const bool spreadGiven = c.GetUnknown() == CurbCalcs::kFlowFromSpread;
  SetBoxReadOnly(*m_flow.box, spreadGiven);
  SetBoxReadOnly(*m_spread.box, !spreadGiven);
  for (const UnitField* result : {&m_gutterDepression, &m_flowArea, &m_eSubO, &m_curbDepth}) {
    SetBoxReadOnly(*result->box, true);
  }

  const bool inSag = c.GetLocation() == CurbCalcs::kInSag;
  const int inletType = c.GetInletType();
  // The opening counts only in a sag and only for types that have one. For a curb opening on
  // grade, the opening and the clogging are greyed while the inlet length stays open.
  SetEnabled({m_openingLabel, m_opening.box, m_opening.unitLabel},
             inSag && inletType != CurbCalcs::kGrate);
  SetEnabled({m_cloggingLabel, m_clogging.box, m_clogging.unitLabel}, inSag);
  // A type outside the known range leaves the grate and length controls as they were.
  if (inletType >= CurbCalcs::kGrate && inletType <= CurbCalcs::kEqualLengthCombo) {
    const bool opensBeside = InletInputWarnings::OpensBesideGutter(inletType);
    SetEnabled({m_grateWidthLabel, m_grateWidth.box, m_grateWidth.unitLabel, m_grateLengthLabel,
                m_grateLength.box, m_grateLength.unitLabel, m_grateTypeList},
               !opensBeside);
    SetEnabled({m_inletLengthLabel, m_inletLength.box, m_inletLength.unitLabel},
               inletType != CurbCalcs::kGrate);
  }
  // The curb opening of an equal-length combination follows the grate length.
  SetBoxReadOnly(*m_inletLength.box, inletType == CurbCalcs::kEqualLengthCombo);

  // The commands follow the inputs as shown: a value typed and not taken greys them too.
  const std::string gutterWaits = WaitingInput(false);
  const std::string inletWaits = WaitingInput(true);
  const bool gutterComplete = c.IsGutterInputComplete() && gutterWaits.empty();
  m_computeUnknown->setEnabled(gutterComplete);
  // The inlet command also needs the gutter's inputs, since it computes the gutter first.
  m_computeInlet->setEnabled(gutterComplete && c.IsInletInputComplete() && inletWaits.empty());
  // Without the inlet side (a gutter alone) the note has no command to stand beside.
  ShowWaitingFor(m_waiting, m_computeInlet->isHidden() ? std::string() : inletWaits);
  // Has to stay last: the lines above have already enabled some of these controls according to the
  // inputs. The inlet's own controls are not touched and can still be edited.
  if (c.GetInletOnly() && !c.GetGutterOnly()) {
    // The gutter is another analysis's business.
    SetEnabled({m_defineGutterSlope, m_designFlowRadio, m_spreadRadio, m_computeUnknown,
                m_gutterDepression.box, m_flowArea.box, m_eSubO.box, m_curbDepth.box,
                m_mannings.box, m_longSlope.box, m_gutterSlope.box, m_pavementSlope.box,
                m_gutterWidth.box, m_flow.box, m_spread.box},
               false);
  }
}

// Brings m_curb to its final state before the base class closes the dialog. A failed computation
// does not hold OK back, and for an inlet alone the inputs are taken without any computation.
void CDlgCurbAndGutterCalc::accept() {
  ReadFields();
  if (!m_curb.GetInletOnly()) {
    m_curb.ComputeGutter();
    // What OK stores is what a recompute of the inputs stores: a gutter alone keeps its
    // flow and velocity too, and the inlet's results belong to the inputs taken with OK, or
    // there are none.
    if (m_curb.GetGutterOnly() ||
        (m_curb.IsGutterInputComplete() && m_curb.IsInletInputComplete())) {
      m_curb.Calculate(true);
    } else {
      m_curb.ClearInletResults();
    }
  }
  CDialogTavik::accept();
}

}  // namespace CurbDlg

using CurbDlg::CDlgCurbAndGutterCalc;

// The template is given the calculator's type, the dialog and the accessor of its working copy,
// which is how the edited calculation gets out of the dialog.
bool EditCurbCalc(int index, QWidget* parent) {
  return CalcEditorEntries::EditProjectCalc<ECurbCalcs, CDlgCurbAndGutterCalc,
                                            &CDlgCurbAndGutterCalc::Curb>(index, ZovCalcs::CURB,
                                                                          parent);
}

bool EditCurrentCurbCalc(QWidget* parent) {
  return EditCurbCalc(EKorvaneProject::GetCurrentCalcIndex(), parent);
}

// For a calculation that the caller holds itself, so no project index or kind is needed.
bool EditEmbeddedCurbCalc(ECurbCalcs& curb, QWidget* parent) {
  return CalcEditorEntries::EditHeldCalc<ECurbCalcs, CDlgCurbAndGutterCalc,
                                         &CDlgCurbAndGutterCalc::Curb>(curb, parent);
}

// Passes EditEmbeddedCurbCalc as the function that opens the dialog, so a batch run edits through
// the same dialog and the same OK handling as a caller's own calculation.
bool EditCurbCalcInBatch(int index, int dialogKind) {
  return CalcEditorEntries::EditCalcCopyInBatch<ECurbCalcs>(index, dialogKind, ZovCalcs::CURB,
                                                            EditEmbeddedCurbCalc);
}
