/*
 * Edits a ditch inlet together with the channel that feeds it, on a calculator of the dialog's own
 * that the editor entries at the end hand in and collect after OK. Typing in a connected field
 * stores the value at once and clears the results that rest on it. The compute handlers first read
 * the fields, then solve the channel for its unknown and go on to the inlet if that succeeds.
 * Handlers change the calculator first, then refresh the fields or the grid, and run
 * UpdateControlStates after that, because it looks at both the calculator and the boxes.
 */
#include "calcs/channel/ui/DlgDitchInletCalc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <string>
#include <vector>

#include "calcs/channel/ChannelResults.h"
#include "calcs/channel/DitchInletResultRows.h"
#include "calcs/channel/GrateTypes.h"
#include "calcs/channel/InletInputWarnings.h"
#include "calcs/channel/ui/DlgChannelCalculations.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "core/TakenValueMarks.h"
#include "kit/CalcEditorEntries.h"
#include "kit/DeclaredFields.h"
#include "kit/DialogControls.h"
#include "kit/RangeRefusal.h"
#include "kit/ResultsGrid.h"
#include "kit/SavedRecord.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/EditTavik.h"
#include "tavikutil/SpreadSheetTavik.h"

using DitchInletCalcs::DitchInletInputs;
using DitchInletCalcs::DitchInput;
using DitchInletCalcs::EDitchInletCalcs;
using KorvaneProject::EKorvaneProject;
using ZovCalcs::ShowMessageBox;
namespace MessageBox = ZovCalcs::MessageBox;

namespace DitchInletDlg {

namespace {

constexpr DisplayUnit kFeetPerSecond{"ft/s", "m/s", "ft", "m"};

// The channel's solve-for selector as the radios set it.
constexpr int kDepthFromFlow = 1;
// The names say what is computed from what: with 1 the flow is entered and the depth computed,
// with 0 the depth is entered and the flow computed.
constexpr int kFlowFromDepth = 0;

// Columns of the results grid (pixels) before they fit their texts.
const std::vector<int> kHeadingWidths{110, 50, 42};
const std::vector<int> kResultWidths{160, 30, 12};
// The grid shows the fourteen rows of the block case without scrolling.
constexpr int kGridRows = 15;

// The position in this list is the value given to SetLocation, so the order must agree with the
// calculator's location values, kInSag among them.
constexpr const char* kLocationNames[] = {"Inlet on grade", "Inlet in sag"};

}  // namespace

CDlgDitchInletCalc::CDlgDitchInletCalc(const EDitchInletCalcs& inlet, QWidget* parent)
    : CDialogTavik(kTemplateId, parent), m_ditchInlet(inlet) {
  // The watched record is the calculator with the shown fields taken into it, so it also covers
  // text that has not been stored yet, such as a typed clogging.
  WatchRecord([this] {
    return SavedRecord::AsTaken(m_ditchInlet,
                                [this](EDitchInletCalcs& taken) { TakeFields(taken); });
  });
  setWindowTitle(QString::fromStdString(m_ditchInlet.GetName()));
  // The controls must exist before the handlers are connected, since ConnectHandlers uses the
  // button, list and field pointers set here.
  BuildControls();
  ConnectHandlers();
}

QGroupBox* CDlgDitchInletCalc::BuildChannelGroup() {
  auto* group = new QGroupBox(QStringLiteral("Channel"));
  auto* grid = new QGridLayout(group);
  int row = 0;
  grid->addWidget(MakeDialogLabel("Select Channel:", group), row++, 0, 1, 3);
  m_channelList = MakeChoiceList(group, kChannelListId);
  grid->addWidget(m_channelList, row++, 0, 1, 3);
  grid->addWidget(MakeCommandButton("Edit Channel Data...", group, kEditChannelId), row++, 0, 1, 3,
                  Qt::AlignHCenter);
  // The two radio buttons stand in the label column of the flow and depth rows, so each both names
  // its field and selects it as the given quantity.
  m_designFlowRadio =
      new QRadioButton(QString::fromStdString(DeclaredCaption(DitchInletInputs::kFlow)), group);
  SetControlId(m_designFlowRadio, kDesignFlowRadioId);
  m_flow = AddUnitField(grid, row++, m_designFlowRadio, kFlowId, kFlowUnitId,
                        DitchInletInputs::kFlow.Unit());
  m_designDepthRadio =
      new QRadioButton(QString::fromStdString(DeclaredCaption(DitchInletInputs::kDepth)), group);
  SetControlId(m_designDepthRadio, kDesignDepthRadioId);
  m_depth = AddUnitField(grid, row++, m_designDepthRadio, kDepthId, kDepthUnitId,
                         DitchInletInputs::kDepth.Unit());
  m_computeUnknown = MakeCommandButton("Compute unknown", group, kComputeUnknownId);
  grid->addWidget(m_computeUnknown, row++, 0, 1, 3, Qt::AlignHCenter);
  // Named as the channel's line names it.
  m_velocity = AddUnitField(grid, row++, MakeDialogLabel("Average Velocity:", group), kVelocityId,
                            kVelocityUnitId, kFeetPerSecond);
  // Created empty; ShowFields supplies the text, and hides the label when there is nothing to
  // tell.
  m_sourceDeleted = MakeDialogLabel("", group, kSourceDeletedId);
  m_sourceDeleted->setWordWrap(true);
  m_sourceDeleted->setStyleSheet(QStringLiteral("color: red;"));
  grid->addWidget(m_sourceDeleted, row++, 0, 1, 3);
  // The row after the last one takes the spare height, which keeps the controls together at the
  // top when the dialog grows.
  grid->setRowStretch(row, 1);
  return group;
}

QGroupBox* CDlgDitchInletCalc::BuildInletGroup() {
  auto* group = new QGroupBox(QStringLiteral("Inlet"));
  SetControlId(group, kInletGroupId);
  auto* grid = new QGridLayout(group);
  int row = 0;
  grid->addWidget(MakeDialogLabel("Inlet Location", group, kLocationLabelId), row++, 0, 1, 3);
  m_locationList = MakeChoiceList(group, kLocationListId);
  grid->addWidget(m_locationList, row++, 0, 1, 3);
  // This label and the distance label are kept in members because UpdateControlStates greys them
  // along with their boxes. The grate labels are not greyed there and need no member.
  m_cloggingLabel = MakeDialogLabel(DeclaredCaption(DitchInletInputs::kPercentClogging).c_str(),
                                    group, kCloggingLabelId);
  // Without a unit, as the paper prints it.
  m_clogging = AddUnitField(grid, row++, m_cloggingLabel, kCloggingId, 0,
                            DitchInletInputs::kPercentClogging.Unit());
  m_blockHeight =
      new QCheckBox(QStringLiteral("Compute Required Channel Block (Berm) Height"), group);
  SetControlId(m_blockHeight, kBlockHeightId);
  grid->addWidget(m_blockHeight, row++, 0, 1, 3);
  m_distanceLabel = MakeDialogLabel(DeclaredCaption(DitchInletInputs::kDistanceToBlock).c_str(),
                                    group, kDistanceLabelId);
  m_distanceLabel->setWordWrap(true);
  m_distance = AddUnitField(grid, row++, m_distanceLabel, kDistanceId, kDistanceUnitId,
                            DitchInletInputs::kDistanceToBlock.Unit());
  grid->addWidget(MakeDialogLabel("Grate Types", group), row++, 0, 1, 3);
  m_grateTypeList = MakeChoiceList(group, kGrateTypeListId);
  grid->addWidget(m_grateTypeList, row++, 0, 1, 3);
  m_grateWidth = AddUnitField(
      grid, row++, MakeDialogLabel(DeclaredCaption(DitchInletInputs::kGrateWidth).c_str(), group),
      kGrateWidthId, kGrateWidthUnitId, DitchInletInputs::kGrateWidth.Unit());
  m_grateLength = AddUnitField(
      grid, row++, MakeDialogLabel(DeclaredCaption(DitchInletInputs::kGrateLength).c_str(), group),
      kGrateLengthId, kGrateLengthUnitId, DitchInletInputs::kGrateLength.Unit());
  grid->setRowStretch(row, 1);
  return group;
}

void CDlgDitchInletCalc::BuildControls() {
  const InletDialogParts parts =
      LayOutInletDialog(this, BuildChannelGroup(), BuildInletGroup(), "Compute Inlet Data",
                        kComputeInletId, kResultsGridId, kGridRows);
  m_computeInlet = parts.compute;
  m_waiting = parts.waiting;
  m_grid = parts.grid;
  setSizeGripEnabled(true);
}

void CDlgDitchInletCalc::ConnectHandlers() {
  // This button has no member of its own, so it is found by its control id, which works once the
  // groups are part of the dialog.
  auto* editChannel = qobject_cast<QPushButton*>(FindControl(this, kEditChannelId));
  connect(editChannel, &QPushButton::clicked, this, [this] { OnEditChannelData(); });
  connect(m_computeUnknown, &QPushButton::clicked, this, [this] { OnComputeUnknown(); });
  connect(m_computeInlet, &QPushButton::clicked, this, [this] { OnComputeInletData(); });
  // The handlers hang on clicked, activated and textEdited, which Qt sends for the user's actions
  // but not for setChecked, setCurrentIndex or setText. ShowFields can therefore fill the controls
  // without setting off the handlers.
  connect(m_designFlowRadio, &QRadioButton::clicked, this, [this] { OnSelectUnknown(); });
  connect(m_designDepthRadio, &QRadioButton::clicked, this, [this] { OnSelectUnknown(); });
  connect(m_blockHeight, &QCheckBox::clicked, this, [this] { OnComputeBlockHeight(); });
  connect(m_channelList, QOverload<int>::of(&QComboBox::activated), this,
          [this](int index) { OnSelChangeChannel(index); });
  connect(m_locationList, QOverload<int>::of(&QComboBox::activated), this,
          [this](int index) { OnSelChangeInletLocation(index); });
  connect(m_grateTypeList, QOverload<int>::of(&QComboBox::activated), this, [this](int index) {
    // The grate type concerns the inlet alone, so the inlet's results go while the channel's
    // computed values stay on show.
    m_ditchInlet.SetGrateType(index);
    FillResultsGrid(true);
  });

  for (const InputRow& row : InputRows()) {
    // The clogging reaches the calculator only when the fields are read.
    if (row.input != &DitchInletInputs::kPercentClogging) {
      // The row is captured by value because InputRows returns a temporary array. The pointers
      // inside the row lead to the declarations and to the dialog's own fields, so the copy stays
      // usable after the loop.
      connect(row.field->box, &QLineEdit::textEdited, this, [this, row] { OnChangeField(row); });
    }
    RefuseOutsideRange(*row.field->box, *row.input->range);
  }
}

// The one table that ties each declared input to its field; connecting, reading and showing all
// loop over it. A new input needs a row here and a larger array size. The velocity has no row
// because it is a result and is never read back.
std::array<CDlgDitchInletCalc::InputRow, 6> CDlgDitchInletCalc::InputRows() {
  return {{{&DitchInletInputs::kFlow, &m_flow},
           {&DitchInletInputs::kDepth, &m_depth},
           {&DitchInletInputs::kPercentClogging, &m_clogging},
           {&DitchInletInputs::kDistanceToBlock, &m_distance},
           {&DitchInletInputs::kGrateWidth, &m_grateWidth},
           {&DitchInletInputs::kGrateLength, &m_grateLength}}};
}

void CDlgDitchInletCalc::OnInitDialog() {
  CDialogTavik::OnInitDialog();
  for (const char* name : kLocationNames) {
    m_locationList->addItem(QString::fromUtf8(name));
  }
  SelectChoice(m_locationList, m_ditchInlet.GetLocation());
  FillChannelChoiceList();
  for (const UnitField* field :
       {&m_flow, &m_depth, &m_velocity, &m_distance, &m_grateWidth, &m_grateLength}) {
    ShowUnitLabel(*field);
  }
  const bool si = ShowsSI();
  for (int grateType = 0; grateType < GrateTypes::kGrateTypeCount; ++grateType) {
    // Added in the order of the grate types, so that the list index can be passed to SetGrateType
    // as it is.
    m_grateTypeList->addItem(QString::fromStdString(GrateTypes::GrateTypeNameIn(grateType, si)));
  }
  SelectChoice(m_grateTypeList, m_ditchInlet.GetGrateType());
  ShowFields();
  FillResultsGrid(true);
  UpdateControlStates();
  // Complete input opens with its results.
  if (m_ditchInlet.IsInputComplete()) {
    // This must follow ShowFields, because the computation starts by reading the inputs back from
    // the boxes.
    OnComputeInletData();
  }
  // The unit labels and the list names have their width before the first paint.
  layout()->activate();
}

void CDlgDitchInletCalc::FillChannelChoiceList() {
  std::vector<std::string> choices;
  const int count = EKorvaneProject::FillCalcChoiceList(choices, ZovCalcs::CHANNEL);
  // Clearing the list and adding its first item both move the current index. The signals are held
  // back until the wanted choice is set below.
  const QSignalBlocker quiet(m_channelList);
  m_channelList->clear();
  for (const std::string& choice : choices) {
    m_channelList->addItem(QString::fromStdString(choice));
  }
  // A position that names no channel (an older file's) stays as read, and the list shows no
  // choice: the inlet takes its own channel's data, marked, until a channel is chosen.
  const int selection = m_ditchInlet.GetSelChannel();
  // With four choices, positions 0 to 3 are selected, while 4 or -1 leaves the list without a
  // choice. The calculator's own position is not changed here.
  m_channelList->setCurrentIndex(selection >= 0 && selection < count ? selection : -1);
}

void CDlgDitchInletCalc::ReadFields() {
  TakeFields(m_ditchInlet);
}

// Fills whichever calculator it is given: the dialog's own through ReadFields, or the one supplied
// by the record watch. All six rows are read, the computed one of flow and depth included.
void CDlgDitchInletCalc::TakeFields(EDitchInletCalcs& taken) {
  for (const InputRow& row : InputRows()) {
    row.input->StoreShown(taken, TypedDeclared(m_typedFields, *row.field->box, *row.input, taken));
  }
  // Taken from the radio buttons rather than from m_ditchInlet, so that the target gets the choice
  // as it is shown.
  taken.SetChannelSolveFor(m_designFlowRadio->isChecked() ? kDepthFromFlow : kFlowFromDepth);
}

// The channel's computed one of flow and depth as a result, the other inputs as entered.
void CDlgDitchInletCalc::ShowFields() {
  const EDitchInletCalcs& d = m_ditchInlet;
  const bool flowGiven = d.GetChannelSolveFor() == kDepthFromFlow;
  // Rows are matched by the address of the declaration, so this must point to the same objects as
  // InputRows. With solve-for 1 the depth row is shown as a result and the flow row as an input.
  const DitchInput* computed = flowGiven ? &DitchInletInputs::kDepth : &DitchInletInputs::kFlow;
  for (const InputRow& row : InputRows()) {
    if (row.input == computed) {
      ShowComputed(
          m_typedFields, *row.field->box, *row.input, d,
          flowGiven ? ChannelCalcs::ChannelResults::kDepth : ChannelCalcs::ChannelResults::kFlow);
    } else {
      ShowDeclared(m_typedFields, *row.field->box, *row.input, d);
    }
  }
  // As the paper prints the channel's velocity, in SI with at least its U.S. digits.
  m_typedFields.Show(m_velocity, d.GetChannelVelocity(),
                     ChannelCalcs::ChannelResults::kVelocity.DecimalsShown(ShowsSI()));
  const std::string kept =
      TakenValues::TakenValuesMessage(d.SourceDeletedMarks(), EKorvaneProject::GetUnits());
  // An empty message means that no value is marked as kept from a deleted channel, and the label
  // then takes no room.
  m_sourceDeleted->setText(QString::fromStdString(kept));
  m_sourceDeleted->setVisible(!kept.empty());
  (flowGiven ? m_designFlowRadio : m_designDepthRadio)->setChecked(true);
  m_blockHeight->setChecked(d.GetComputeBlockHeight());
}

// With headingOnly the grid falls back to its bare heading, which is how the handlers drop results
// that a change has outdated or a computation failed to give. Otherwise the rows are built from
// what m_ditchInlet holds, so Compute must have succeeded on it first.
void CDlgDitchInletCalc::FillResultsGrid(bool headingOnly) {
  if (headingOnly) {
    ShowResultsHeading(*m_grid);
    FitResultsColumns(*m_grid, kHeadingWidths);
    return;
  }
  ShowResultRows(*m_grid, DitchInletCalcs::DitchInletResultRows(m_ditchInlet, ShowsSI()),
                 kResultWidths);
}

void CDlgDitchInletCalc::UpdateControlStates() {
  const EDitchInletCalcs& d = m_ditchInlet;
  SetBoxReadOnly(*m_velocity.box, true);
  const bool flowGiven = d.GetChannelSolveFor() == kDepthFromFlow;
  // The computed quantity cannot be typed in: with the flow given, the depth box is read-only, and
  // the other way round.
  SetBoxReadOnly(*m_flow.box, !flowGiven);
  SetBoxReadOnly(*m_depth.box, flowGiven);

  const bool inSag = d.GetLocation() == DitchInletCalcs::kInSag;
  const bool block = d.GetComputeBlockHeight();
  // On grade without a block both the clogging and the distance are grey; on grade with a block
  // both are open; in a sag only the clogging is open, even if the block box is still ticked.
  SetEnabled({m_cloggingLabel, m_clogging.box, m_clogging.unitLabel}, inSag || block);
  // In a sag the flow ponds over the grate anyway: there is no block to compute.
  m_blockHeight->setEnabled(!inSag);
  SetEnabled({m_distanceLabel, m_distance.box, m_distance.unitLabel}, !inSag && block);

  // The commands follow the inputs as shown: a value typed and not taken greys them too.
  const std::string inletWaits = WaitingInput(true);
  const bool channelComplete = d.IsChannelInputComplete() && WaitingInput(false).empty();
  m_computeUnknown->setEnabled(channelComplete);
  // The inlet command needs the channel's input as well, because OnComputeInletData solves the
  // channel before the inlet. The note below names the first input this command waits for, which
  // can be the channel's.
  m_computeInlet->setEnabled(channelComplete && d.IsInputComplete() && inletWaits.empty());
  ShowWaitingFor(m_waiting, inletWaits);
}

// Looks at the boxes, converted to stored units, and not at the calculator. The given one of flow
// and depth is always tested, the grate's sizes only when inlet is true. The order decides which
// label is returned: with the flow given, and both it and the grate width missing, it is the
// flow's.
std::string CDlgDitchInletCalc::WaitingInput(bool inlet) const {
  const bool flowGiven = m_ditchInlet.GetChannelSolveFor() == kDepthFromFlow;
  const UnitField& given = flowGiven ? m_flow : m_depth;
  const DitchInput& givenInput = flowGiven ? DitchInletInputs::kFlow : DitchInletInputs::kDepth;
  return FirstMissingInput({{givenInput.label, ToStored(given.box->GetValue(), given.unit)},
                            {DitchInletInputs::kGrateWidth.label,
                             ToStored(m_grateWidth.box->GetValue(), m_grateWidth.unit), inlet},
                            {DitchInletInputs::kGrateLength.label,
                             ToStored(m_grateLength.box->GetValue(), m_grateLength.unit), inlet}});
}

// Blanks the velocity and the computed one of flow and depth, then the grid. With the flow given,
// the depth box is emptied and the flow stays. Only the boxes are emptied; the calculator keeps
// its numbers.
void CDlgDitchInletCalc::ClearResults() {
  const bool flowGiven = m_ditchInlet.GetChannelSolveFor() == kDepthFromFlow;
  for (const UnitField* field : {&m_velocity, flowGiven ? &m_depth : &m_flow}) {
    // Emptying the box by program would otherwise send textChanged as if its content had been
    // edited.
    const QSignalBlocker quiet(field->box);
    field->box->setText(QString());
  }
  FillResultsGrid(true);
}

void CDlgDitchInletCalc::OnChangeField(const InputRow& row) {
  const UnitField& field = *row.field;
  // A flow or depth typed is the user's: what the deleted channel gave is gone from it.
  if (&field == &m_flow || &field == &m_depth) {
    m_ditchInlet.ClearChannelSourceDeleted();
    m_sourceDeleted->hide();
  }
  row.input->StoreShown(m_ditchInlet, TypedDeclared(m_typedFields, *field.box, *row.input));
  // The grate's size and the distance to the block do not enter the channel's computation, so only
  // the grid is cleared. A new flow or depth outdates the velocity and the computed quantity too.
  if (&field == &m_grateWidth || &field == &m_grateLength || &field == &m_distance) {
    FillResultsGrid(true);
  } else {
    ClearResults();
  }
  UpdateControlStates();
}

void CDlgDitchInletCalc::OnEditChannelData() {
  // With the "new channel" entry chosen there is no project channel to edit yet, so one is added
  // and selected first. If none can be added, the handler ends with nothing changed.
  if (m_ditchInlet.GetSelChannel() == DitchInletCalcs::kNewChannel) {
    // The new channel, the last of the project's, becomes the one in use at once; the
    // project tree shows it while the dialog is open.
    if (EKorvaneProject::AddCalc(ZovCalcs::CHANNEL) < 0) {
      return;
    }
    // The added channel is the last of its type: if the project now has three, its position is
    // kFirstProjectChannel + 2.
    m_ditchInlet.SetSelChannel(DitchInletCalcs::kFirstProjectChannel +
                               EKorvaneProject::CountCalcsOfType(ZovCalcs::CHANNEL) - 1);
    // The list was filled before this channel existed, so it is built again to contain the new
    // entry and select it.
    FillChannelChoiceList();
  }
  // The channel's data given again are the user's: the deleted channel's mark goes.
  if (EditEmbeddedChannelCalc(m_ditchInlet.GetChannelCalc(), this)) {
    m_ditchInlet.ClearChannelSourceDeleted();
  }
  // Done whether or not the channel's editor ended with OK, since the selected channel may have
  // changed above.
  ShowFields();
  UpdateControlStates();
  // The table follows the channel: computed again from complete input, else cleared to
  // its heading beside the note of what it waits for.
  if (m_computeInlet->isEnabled()) {
    // The button's state serves as the test for complete input, which is why UpdateControlStates
    // has to run just before.
    OnComputeInletData();
  } else {
    FillResultsGrid(true);
  }
}

// Solves the channel for depth or flow and tells the caller whether that worked, so that
// OnComputeInletData can stop early. When several inputs are missing, only the first warning is
// shown.
bool CDlgDitchInletCalc::OnComputeUnknown() {
  ReadFields();
  if (const std::vector<std::string> missing = InletInputWarnings::ChannelWarnings(m_ditchInlet);
      !missing.empty()) {
    ShowMessageBox(missing.front(), MessageBox::kOk);
    return false;
  }
  const bool computed = m_ditchInlet.CalculateChannel(false);
  // The fields and commands are refreshed before the outcome is returned, so they follow the
  // calculator after a failure too.
  ShowFields();
  UpdateControlStates();
  return computed;
}

void CDlgDitchInletCalc::OnComputeInletData() {
  // The channel's own message tells why it failed; the results would not match it.
  if (!OnComputeUnknown()) {
    FillResultsGrid(true);
    return;
  }
  if (const std::vector<std::string> missing = InletInputWarnings::InletWarnings(m_ditchInlet);
      !missing.empty()) {
    // Cleared before the message opens, so that old results do not stand behind it while it waits
    // for an answer.
    FillResultsGrid(true);
    ShowMessageBox(missing.front(), MessageBox::kOk);
    return;
  }
  // A failed computation shows no results.
  FillResultsGrid(!m_ditchInlet.Compute());
  UpdateControlStates();
}

void CDlgDitchInletCalc::OnSelectUnknown() {
  // Stored first, because ClearResults asks the calculator which box holds the computed value. On
  // a switch from given flow to given depth, the flow box is emptied and the depth box keeps its
  // number, now as the input.
  m_ditchInlet.SetChannelSolveFor(m_designFlowRadio->isChecked() ? kDepthFromFlow : kFlowFromDepth);
  ClearResults();
  UpdateControlStates();
}

void CDlgDitchInletCalc::OnComputeBlockHeight() {
  m_ditchInlet.SetComputeBlockHeight(m_blockHeight->isChecked());
  // The block concerns the inlet alone, so the channel's values stay. The update that follows
  // opens or greys the distance and the clogging to match the tick.
  FillResultsGrid(true);
  UpdateControlStates();
}

void CDlgDitchInletCalc::OnSelChangeChannel(int selection) {
  // The list position is passed on as it is, so the choices must stand in the order of the
  // calculator's channel positions. The fields are not read here: the boxes still show the
  // previous channel, and reading them could carry its values over to the new one.
  m_ditchInlet.SetSelChannel(selection);
  ShowFields();
  FillResultsGrid(true);
  UpdateControlStates();
}

void CDlgDitchInletCalc::OnSelChangeInletLocation(int location) {
  m_ditchInlet.SetLocation(location);
  // The clogging is not stored while it is typed, so the fields are read before ShowFields writes
  // them again; otherwise a clogging just entered would be lost.
  ReadFields();
  ShowFields();
  FillResultsGrid(true);
  UpdateControlStates();
}

void CDlgDitchInletCalc::accept() {
  ReadFields();
  // Settled before Compute, so that the results belong to the channel position that is stored.
  // What Compute returns is not looked at, and the dialog closes even when the inlet cannot be
  // computed.
  m_ditchInlet.SettlePositionNamingNothing();
  // The stored results belong to the inputs taken with OK, or there are none.
  m_ditchInlet.Compute();
  CDialogTavik::accept();
}

void CDlgDitchInletCalc::OnCancel() {
  // Dropping the dialog's calculator is not enough on Cancel, because OnEditChannelData may
  // already have added a channel to the project itself.
  m_projectGuard.Restore();
}

}  // namespace DitchInletDlg

using DitchInletDlg::CDlgDitchInletCalc;

bool EditDitchInletCalc(int index, QWidget* parent) {
  // The accessor passed as the last template argument is how the entry gets the edited calculator
  // out of the dialog, which never writes to the one it was opened with.
  return CalcEditorEntries::EditProjectCalc<EDitchInletCalcs, CDlgDitchInletCalc,
                                            &CDlgDitchInletCalc::DitchInlet>(
      index, ZovCalcs::DITCHINLET, parent);
}

bool EditCurrentDitchInletCalc(QWidget* parent) {
  return EditDitchInletCalc(EKorvaneProject::GetCurrentCalcIndex(), parent);
}

bool EditEmbeddedDitchInletCalc(EDitchInletCalcs& inlet, QWidget* parent) {
  return CalcEditorEntries::EditHeldCalc<EDitchInletCalcs, CDlgDitchInletCalc,
                                         &CDlgDitchInletCalc::DitchInlet>(inlet, parent);
}

bool EditDitchInletCalcInBatch(int index, int dialogKind) {
  // The batch edit runs the embedded entry on the copy, so it shows the same dialog and follows
  // the same OK and Cancel handling.
  return CalcEditorEntries::EditCalcCopyInBatch<EDitchInletCalcs>(
      index, dialogKind, ZovCalcs::DITCHINLET, EditEmbeddedDitchInletCalc);
}
