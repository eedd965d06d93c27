/*
 * Edits one channel calculation on a working copy, m_channel, and computes it on demand. An edit
 * goes through OnEditInput, which drops the old results, to OnChangeInput, which reads the boxes
 * and lists into the copy and then sets the controls from it. OnCalculate solves the copy and
 * raises its results-shown flag, which decides what the grid and the solved box show. On OK the
 * copy is written over the project's calculation, or in embedded mode left for the caller to
 * fetch. The free functions at the end open the dialog for a project index, for a caller's channel
 * or for one step of a batch.
 */
#include "calcs/channel/ui/DlgChannelCalculations.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "calcs/channel/ChannelInputs.h"
#include "calcs/channel/ChannelNames.h"
#include "calcs/channel/ChannelResults.h"
#include "calcs/channel/RatingCurves.h"
#include "calcs/channel/ui/ChannelSectionPlot.h"
#include "calcs/channel/ui/DlgCurveOptions.h"
#include "calcs/channel/ui/DlgIrregTWChannel.h"
#include "calcs/channel/ui/RatingCurveWindows.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "kit/DeclaredFields.h"
#include "kit/DisplayUnits.h"
#include "kit/RangeRefusal.h"
#include "kit/ResultsGrid.h"
#include "kit/SavedRecord.h"
#include "kit/TypedFields.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/EditTavik.h"
#include "tavikutil/SpreadSheetTavik.h"

using ChannelCalcs::EChannelCalcs;
using KorvaneProject::EKorvaneProject;

namespace ChannelDlg {

namespace {

using ChannelCalcs::ChannelInput;
using ChannelCalcs::ChannelInputs;
// The dialog's kinds of plot window.
constexpr int kSectionPlot = 0;
// Kept apart from the section plot because the two are handled differently: a calculation redraws
// an open section plot, while curve windows are closed together as a group.
constexpr int kCurvePlots = 1;

// A lining whose n is not a fixed default: computed (vegetative) or the user's own.
bool LiningLeavesNToUser(int lining) {
  return ChannelCalcs::IsVegetativeClass(lining) || lining == ChannelCalcs::USER_DEFINED_LINING;
}

QLabel* AddLabel(QGridLayout* grid, const char* text, int row, int column) {
  auto* label = new QLabel(QString::fromUtf8(text));
  // The layout gives the label to the widget it is installed on, which then owns and deletes it.
  // The same holds for the boxes and radio buttons added below.
  grid->addWidget(label, row, column);
  return label;
}

CEditTavikFloat* AddBox(QGridLayout* grid, int id, int row) {
  auto* box = new CEditTavikFloat;
  SetControlId(box, id);
  box->setMinimumWidth(130);
  grid->addWidget(box, row, 1);
  return box;
}

// The caption of an input's row.
std::string Caption(const ChannelInput& input) {
  return std::string(input.label) + ":";
}

// The box of an input with its caption before it and its unit text after it.
std::tuple<QLabel*, CEditTavikFloat*, QLabel*> AddNumberRow(QGridLayout* grid, int row,
                                                            const ChannelInput& input, int id) {
  // The unit label starts empty; ShowUnitTexts fills it when the dialog opens.
  return {AddLabel(grid, Caption(input).c_str(), row, 0), AddBox(grid, id, row),
          AddLabel(grid, "", row, 2)};
}

// The choice of the given quantity, its box and its unit text.
std::tuple<QRadioButton*, CEditTavikFloat*, QLabel*> AddGivenRow(QGridLayout* grid, int row,
                                                                 const ChannelInput& input,
                                                                 int radioId, int boxId) {
  // Both radio buttons end up under the same group box, and Qt makes sibling radio buttons
  // exclusive, so checking one unchecks the other without a button group.
  auto* radio = new QRadioButton(QString::fromStdString(Caption(input)));
  SetControlId(radio, radioId);
  grid->addWidget(radio, row, 0);
  return {radio, AddBox(grid, boxId, row), AddLabel(grid, "", row, 2)};
}

// A cross section is computed only once its points span a width.
bool HasSectionPoints(const EChannelCalcs& channel) {
  if (channel.GetChannelType() != ChannelCalcs::CROSS_SECTION) {
    return true;
  }
  const ChannelCalcs::EIrregularChannelData& section = channel.GetCrossSection();
  // The declared point count may disagree with the stations held, so the smaller one counts and a
  // negative count becomes 0. A count of 5 with 3 stations gives 3; a count of -1 gives 0.
  const auto count =
      std::min(section.stations.size(), static_cast<std::size_t>(std::max(section.pointCount, 0)));
  // This also protects the lines below: on an empty range minmax_element returns the end, which
  // must not be dereferenced.
  if (count < 2) {
    return false;
  }
  // Stations need not be sorted, so the width is the largest minus the smallest. Stations 0, 10, 5
  // span 10 and pass; 4, 4, 4 span nothing and are refused.
  const auto [lowest, highest] =
      std::minmax_element(section.stations.begin(), section.stations.begin() + count);
  return *highest > *lowest;
}

QPushButton* NewButton(const char* text, int id) {
  auto* button = new QPushButton(QString::fromUtf8(text));
  SetControlId(button, id);
  // Push buttons in a QDialog are auto-default, so Enter in a number box could otherwise press one
  // of these.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

// Edits a calculation of the project. The index is only stored here; OnInitDialog resolves -1 to
// the current calculation and loads the copy.
CDlgChannelCalculations::CDlgChannelCalculations(int index, QWidget* parent)
    : CDialogTavik(4392, parent), m_index(index) {
  WatchRecord([this] { return SavedRecord::WithProject(m_channel); });
  BuildControls();
}

// Edits a copy of a channel the caller holds. The embedded flag makes OnInitDialog skip the
// project lookup and accept skip the write-back.
CDlgChannelCalculations::CDlgChannelCalculations(const EChannelCalcs& channel, QWidget* parent)
    : CDialogTavik(4392, parent), m_channel(channel), m_embedded(true) {
  WatchRecord([this] { return SavedRecord::WithProject(m_channel); });
  BuildControls();
}

// Builds the widgets and then connects them. Values are not filled in here; that is the work of
// OnInitDialog.
void CDlgChannelCalculations::BuildControls() {
  setWindowTitle(QStringLiteral("Channel Analysis"));
  auto* inputs = new QGroupBox(QStringLiteral("Channel"));
  auto* form = new QGridLayout(inputs);
  int row = 0;
  AddLabel(form, "Type:", row, 0);
  m_typeList = new QComboBox;
  for (const ChannelCalcs::ChannelTypeNames& type : ChannelCalcs::kChannelTypeNames) {
    // Types without a list name cannot be chosen here, though a stored channel may still have one;
    // ShowListChoices deals with that.
    if (type.listName != nullptr) {
      m_typeList->addItem(QString::fromUtf8(type.listName));
    }
  }
  m_typeList->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // Never narrower than its longest type name.
  m_typeList->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
  SetControlId(m_typeList, kChannelType);
  form->addWidget(m_typeList, row, 1);
  m_defineButton = NewButton("Define...", kDefine);
  form->addWidget(m_defineButton, row, 2);
  ++row;
  std::tie(m_sideSlope1Label, m_sideSlope1, m_sideSlope1Unit) =
      AddNumberRow(form, row++, ChannelInputs::kSideSlope1, kSideSlope1);
  std::tie(m_sideSlope2Label, m_sideSlope2, m_sideSlope2Unit) =
      AddNumberRow(form, row++, ChannelInputs::kSideSlope2, kSideSlope2);
  std::tie(m_widthLabel, m_width, m_widthUnit) =
      AddNumberRow(form, row++, ChannelInputs::kWidth, kWidth);
  std::tie(m_diameterLabel, m_diameter, m_diameterUnit) =
      AddNumberRow(form, row++, ChannelInputs::kPipeDiameter, kDiameter);
  std::tie(m_spanLabel, m_span, m_spanUnit) =
      AddNumberRow(form, row++, ChannelInputs::kSpan, kSpan);
  std::tie(m_riseLabel, m_rise, m_riseUnit) =
      AddNumberRow(form, row++, ChannelInputs::kRise, kRise);
  // The slope's caption is not kept because no channel type disables the slope row.
  std::tie(std::ignore, m_slope, m_slopeUnit) =
      AddNumberRow(form, row++, ChannelInputs::kLongSlope, kSlope);
  m_manningsLabel = AddLabel(form, Caption(ChannelInputs::kManningsN).c_str(), row, 0);
  m_mannings = AddBox(form, kMannings, row);
  m_override = new QCheckBox(QStringLiteral("Override Default"));
  SetControlId(m_override, kOverride);
  form->addWidget(m_override, row, 2);
  ++row;
  m_useLining = new QCheckBox(QStringLiteral("Use Lining"));
  SetControlId(m_useLining, kUseLining);
  form->addWidget(m_useLining, row, 0);
  ++row;
  m_liningLabel = AddLabel(form, "Lining Type:", row, 0);
  m_liningList = new QComboBox;
  for (const ChannelCalcs::ChannelLiningNames& lining : ChannelCalcs::kChannelLinings) {
    m_liningList->addItem(QString::fromUtf8(lining.listName));
  }
  SetControlId(m_liningList, kLining);
  form->addWidget(m_liningList, row, 1, 1, 2);
  ++row;
  std::tie(m_enterFlow, m_flow, m_flowUnit) =
      AddGivenRow(form, row++, ChannelInputs::kFlow, kEnterFlow, kFlow);
  std::tie(m_enterDepth, m_depth, m_depthUnit) =
      AddGivenRow(form, row++, ChannelInputs::kDepth, kEnterDepth, kDepth);
  auto* commands = new QHBoxLayout;
  m_calculate = NewButton("Calculate", kCalculate);
  m_plot = NewButton("Plot...", kPlot);
  m_computeCurves = NewButton("Compute Curves...", kComputeCurves);
  commands->addWidget(m_calculate);
  commands->addWidget(m_plot);
  commands->addWidget(m_computeCurves);
  form->addLayout(commands, row, 0, 1, 3);
  // The empty row below the buttons takes the spare height, so the input rows stay together at the
  // top when the dialog grows.
  form->setRowStretch(row + 1, 1);

  auto* results = new QGroupBox(QStringLiteral("Results"));
  auto* resultsLayout = new QVBoxLayout(results);
  m_grid = new CSpreadSheetTavik;
  SetControlId(m_grid, kResultsGrid);
  m_grid->setMinimumWidth(380);
  resultsLayout->addWidget(m_grid);

  auto* body = new QHBoxLayout;
  body->addWidget(inputs);
  body->addWidget(results, 1);
  m_status = new QLabel;
  SetControlId(m_status, kStatus);
  m_status->setWordWrap(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &CDlgChannelCalculations::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &CDlgChannelCalculations::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body, 1);
  layout->addWidget(m_status);
  layout->addWidget(buttons);
  resize(800, 500);

  // InputRows hands out the box members, so this loop must come after every box has been created.
  for (const InputRow& row : InputRows()) {
    connect(row.box, &QLineEdit::textChanged, this, [this] { OnEditInput(); });
    RefuseOutsideRange(*row.box, *row.input->range);
  }
  // currentIndexChanged also fires when code changes the selection, so code that sets a list must
  // block its signals or hold m_initialising.
  connect(m_typeList, &QComboBox::currentIndexChanged, this, [this] { OnEditInput(); });
  connect(m_liningList, &QComboBox::currentIndexChanged, this, [this] { OnEditInput(); });
  // clicked, unlike toggled, is emitted for the user's clicks and not for setChecked, so the code
  // can set these buttons and check boxes without running the handlers.
  connect(m_enterFlow, &QRadioButton::clicked, this, [this] { OnEditInput(); });
  connect(m_enterDepth, &QRadioButton::clicked, this, [this] { OnEditInput(); });
  connect(m_useLining, &QCheckBox::clicked, this, [this] { OnUseLining(); });
  connect(m_override, &QCheckBox::clicked, this, [this] { OnOverrideDefault(); });
  connect(m_calculate, &QPushButton::clicked, this, [this] { OnCalculate(); });
  connect(m_plot, &QPushButton::clicked, this, [this] { OnPlotSection(); });
  connect(m_computeCurves, &QPushButton::clicked, this, [this] { OnComputeCurves(); });
  connect(m_defineButton, &QPushButton::clicked, this, [this] { OnDefineSection(); });
}

void CDlgChannelCalculations::OnInitDialog() {
  CDialogTavik::OnInitDialog();
  // Filling the boxes may fire textChanged. While this is set, OnEditInput and OnChangeInput do
  // nothing, so half-filled boxes are not read back over the loaded channel.
  m_initialising = true;
  if (!m_embedded) {
    if (m_index == -1) {
      m_index = EKorvaneProject::GetCurrentCalcIndex();
    }
    const auto* calc = EKorvaneProject::GetCalc<EChannelCalcs>(m_index, ZovCalcs::CHANNEL);
    if (calc == nullptr) {
      // Nothing to edit: the controls stay empty and OK writes nothing.
      return;
    }
    m_channel = *calc;
  }
  setWindowTitle(QString::fromUtf8(m_channel.GetName().c_str()));
  m_channel.Calculate(true);
  ShowListChoices();
  ShowUnitTexts();
  // A calculation type outside the pair checks neither button, and stays until one is clicked.
  const bool flowGiven = m_channel.GetSolveFor() == 1;
  m_enterFlow->setChecked(flowGiven);
  m_enterDepth->setChecked(m_channel.GetSolveFor() == 0);
  SetBoxReadOnly(*m_flow, !flowGiven);
  SetBoxReadOnly(*m_depth, flowGiven);
  // The loaded copy may carry the flag from an earlier session of editing. Results count as shown
  // only after OnCalculate has run in this dialog.
  m_channel.SetResultsShown(false);
  ShowInputs();
  // Cleared before OnCalculate below, whose call to OnChangeInput would otherwise return at once.
  m_initialising = false;
  m_useLining->setChecked(m_channel.GetUseLining());
  m_override->setChecked(m_channel.GetOverride());
  UpdateControls();
  // Complete input is solved at once, so the dialog opens with results. Otherwise the grid gets
  // just its heading.
  if (m_channel.IsInputComplete()) {
    OnCalculate();
  } else {
    FillResultsGrid();
  }
}

void CDlgChannelCalculations::ShowListChoices() {
  // Without the blockers, setting a list would reach OnEditInput. The blockers end with this
  // function.
  const QSignalBlocker quietTypes(m_typeList);
  const QSignalBlocker quietLinings(m_liningList);
  // A type without an entry (elliptical, box) shows none and is kept until one is chosen.
  const int type = m_channel.GetChannelType();
  if (type == ChannelCalcs::ELLIPTICAL || type == ChannelCalcs::BOX) {
    SelectChoice(m_typeList, ChannelCalcs::TRAPEZOIDAL);
    m_typeList->setCurrentIndex(-1);
  } else {
    SelectChoice(m_typeList, type);
  }
  SelectChoice(m_liningList, m_channel.GetLiningType());
}

void CDlgChannelCalculations::ShowUnitTexts() {
  for (const InputRow& row : InputRows()) {
    if (row.unit != nullptr) {
      row.unit->setText(DeclaredUnitText(*row.input));
    }
  }
}

// Ties each declared input to its box and unit label, so that loading, reading, range checks and
// unit texts all run over one table. Manning's n has no unit label, since its third column holds
// the override check box; users of the unit must test for null.
std::array<CDlgChannelCalculations::InputRow, 10> CDlgChannelCalculations::InputRows() const {
  return {{{&ChannelInputs::kSideSlope1, m_sideSlope1, m_sideSlope1Unit},
           {&ChannelInputs::kSideSlope2, m_sideSlope2, m_sideSlope2Unit},
           {&ChannelInputs::kWidth, m_width, m_widthUnit},
           {&ChannelInputs::kPipeDiameter, m_diameter, m_diameterUnit},
           {&ChannelInputs::kSpan, m_span, m_spanUnit},
           {&ChannelInputs::kRise, m_rise, m_riseUnit},
           {&ChannelInputs::kLongSlope, m_slope, m_slopeUnit},
           {&ChannelInputs::kManningsN, m_mannings, nullptr},
           {&ChannelInputs::kFlow, m_flow, m_flowUnit},
           {&ChannelInputs::kDepth, m_depth, m_depthUnit}}};
}

// Shows a value either as an input or, with entered false, as a computed result. The result is
// picked by the address of the input: kFlow itself gives the flow and anything else the depth.
// Pass the ChannelInputs object and not a copy, and pass false for flow or depth alone.
void CDlgChannelCalculations::ShowInput(const ChannelInput& input, CEditTavikFloat& box,
                                        bool entered) {
  if (entered) {
    ShowDeclared(m_fields, box, input, m_channel);
  } else {
    ShowComputed(m_fields, box, input, m_channel,
                 &input == &ChannelInputs::kFlow ? ChannelCalcs::ChannelResults::kFlow
                                                 : ChannelCalcs::ChannelResults::kDepth);
  }
}

void CDlgChannelCalculations::TakeInput(const ChannelInput& input, const CEditTavikFloat& box) {
  input.StoreShown(m_channel, TypedDeclared(m_fields, box, input));
}

void CDlgChannelCalculations::ShowInputs() {
  for (const InputRow& row : InputRows()) {
    ShowInput(*row.input, *row.box);
  }
}

// Asks whether depth is unchecked rather than whether flow is checked, so with neither button
// checked the flow counts as given. FillResultsGrid does the same by testing the solve-for value
// against 0.
bool CDlgChannelCalculations::EnterFlowChecked() const {
  return !m_enterDepth->isChecked();
}

// Results go first, while the copy still holds the inputs they came from; then the new inputs are
// read.
void CDlgChannelCalculations::OnEditInput() {
  if (!m_initialising) {
    DropResults();
  }
  OnChangeInput();
}

// The results belong to the inputs they came from: a change clears them until the next
// Calculate, the computed one of flow and depth and the plots drawn from them included.
void CDlgChannelCalculations::DropResults() {
  m_plots.Close(kCurvePlots);
  m_plots.Close(kSectionPlot);
  if (m_channel.GetResultsShown()) {
    // The flag is lowered before the grid is filled, because FillResultsGrid shows the bare
    // heading only when it is down.
    m_channel.SetResultsShown(false);
    FillResultsGrid();
    // The buttons already show the new choice here. With a flow of 100 given and a depth of 2.5
    // computed, a click on the depth button clears the flow box and leaves 2.5 standing as the
    // depth to start from.
    m_fields.Clear(EnterFlowChecked() ? *m_depth : *m_flow);
  }
}

// Reads the controls into the copy in a fixed order: number boxes, lists, then Manning's n, whose
// source depends on the lining just read. It does not drop results, so OnCalculate can call it
// too.
void CDlgChannelCalculations::OnChangeInput() {
  if (m_initialising) {
    return;
  }
  // A value outside its range never reaches the channel; its field refuses it.
  // Manning's n is read once the lining is known.
  for (const InputRow& row : InputRows()) {
    if (row.input != &ChannelInputs::kManningsN) {
      TakeInput(*row.input, *row.box);
    }
  }
  // Kept before TakeListChoices overwrites it; comparing the two is how ReadManningsN learns that
  // the lining has changed.
  const int formerLining = m_channel.GetLiningType();
  TakeListChoices();
  ReadManningsN(m_channel.GetLiningType() != formerLining);
  // The cross section carries a slope of its own, which has to follow the slope box.
  m_channel.GetCrossSection().slope = m_channel.GetLongSlope();
  // Cleared before UpdateControls, which may write the missing-input text into the same label.
  m_status->clear();
  UpdateControls();
}

// Decides whether the n box is a source or a display. With a fixed-default lining in use and no
// override, the box shows the stored n; in the other cases the box is read into the channel.
void CDlgChannelCalculations::ReadManningsN(bool liningChanged) {
  const int lining = m_channel.GetLiningType();
  if (m_channel.GetUseLining() && !m_channel.GetOverride() && !LiningLeavesNToUser(lining)) {
    // The lining's default n, stored by SetLiningType, is shown and not read.
    ShowInput(ChannelInputs::kManningsN, *m_mannings);
    return;
  }
  // A switch to the user-defined lining keeps the number in the box as the starting value, because
  // the reset below leaves that lining out.
  TakeInput(ChannelInputs::kManningsN, *m_mannings);
  if (liningChanged && lining != ChannelCalcs::USER_DEFINED_LINING && !m_channel.GetOverride()) {
    // A vegetative n is computed by Calculate; until then there is none.
    m_channel.SetManningsN(0.0);
    ShowInput(ChannelInputs::kManningsN, *m_mannings);
  }
}

// A list without a choice (a type or lining the lists do not hold) keeps the stored one, and
// so does the pair of calculation types with neither button checked.
void CDlgChannelCalculations::TakeListChoices() {
  if (m_enterFlow->isChecked() || m_enterDepth->isChecked()) {
    // 1 means the flow is given and the depth is solved for; 0 means the reverse.
    m_channel.SetSolveFor(m_enterFlow->isChecked() ? 1 : 0);
  }
  if (ChosenIndex(m_typeList) >= 0) {
    m_channel.SetChannelType(ChosenIndex(m_typeList));
  }
  if (ChosenIndex(m_liningList) >= 0) {
    m_channel.SetLiningType(ChosenIndex(m_liningList));
  }
}

// Sets every control from the copy. The lists are read first, because the steps after it take the
// type and the lining from the channel. It reads no number boxes, so those must already be stored.
void CDlgChannelCalculations::UpdateControls() {
  TakeListChoices();
  const bool flowGiven = EnterFlowChecked();
  SetBoxReadOnly(*m_depth, flowGiven);
  SetBoxReadOnly(*m_flow, !flowGiven);
  ShowResultBox();
  EnableForType(m_channel.GetChannelType());
  {
    // The check boxes are made to repeat the channel's own flags, with signals held back so that
    // this is not taken for an edit.
    const QSignalBlocker quietLining(m_useLining);
    const QSignalBlocker quietOverride(m_override);
    m_useLining->setChecked(m_channel.GetUseLining());
    m_override->setChecked(m_channel.GetOverride());
  }
  UpdateRoughnessControls();
  UpdateCommandButtons();
}

// Enables the rows that the type's geometry uses: a rectangle gets the width but no side slopes, a
// triangle side slopes but no width, a circle the diameter. A type outside the cases leaves those
// rows as they were; the slope is enabled for all.
void CDlgChannelCalculations::EnableForType(int type) {
  const std::initializer_list<QWidget*> sideSlopes = {m_sideSlope1,      m_sideSlope2,
                                                      m_sideSlope1Label, m_sideSlope2Label,
                                                      m_sideSlope1Unit,  m_sideSlope2Unit};
  const std::initializer_list<QWidget*> width = {m_width, m_widthLabel, m_widthUnit};
  const std::initializer_list<QWidget*> diameter = {m_diameter, m_diameterLabel, m_diameterUnit};
  const std::initializer_list<QWidget*> opening = {m_span, m_spanLabel, m_spanUnit,
                                                   m_rise, m_riseLabel, m_riseUnit};
  const std::initializer_list<QWidget*> mannings = {m_mannings, m_manningsLabel};
  switch (type) {
    case ChannelCalcs::TRAPEZOIDAL:
    case ChannelCalcs::RECTANGULAR:
    case ChannelCalcs::TRIANGULAR:
    case ChannelCalcs::CIRCULAR:
    case ChannelCalcs::ELLIPTICAL:
    case ChannelCalcs::BOX:
      SetEnabled(sideSlopes, type == ChannelCalcs::TRAPEZOIDAL || type == ChannelCalcs::TRIANGULAR);
      SetEnabled(width, type == ChannelCalcs::TRAPEZOIDAL || type == ChannelCalcs::RECTANGULAR);
      SetEnabled(diameter, type == ChannelCalcs::CIRCULAR);
      SetEnabled(opening, type == ChannelCalcs::ELLIPTICAL || type == ChannelCalcs::BOX);
      SetEnabled(mannings, true);
      m_defineButton->setEnabled(false);
      break;
    case ChannelCalcs::CROSS_SECTION:
      SetEnabled(sideSlopes, false);
      SetEnabled(width, false);
      SetEnabled(diameter, false);
      SetEnabled(opening, false);
      // The segments carry their own n; a lining replaces them.
      SetEnabled(mannings, m_channel.GetUseLining());
      m_defineButton->setEnabled(true);
      break;
    default:
      break;
  }
  SetEnabled({m_slope, m_slopeUnit}, true);
}

// Override makes sense only where a fixed default n exists to be overridden. There the n box is
// read-only until override is checked; with no lining, or with a vegetative or user-defined one,
// it can be typed in. Whether the box is enabled at all was settled by EnableForType.
void CDlgChannelCalculations::UpdateRoughnessControls() {
  const bool useLining = m_channel.GetUseLining();
  if (useLining && !LiningLeavesNToUser(m_channel.GetLiningType())) {
    m_override->setEnabled(true);
    SetBoxReadOnly(*m_mannings, !m_channel.GetOverride());
  } else {
    m_override->setEnabled(false);
    SetBoxReadOnly(*m_mannings, false);
  }
  SetEnabled({m_liningList, m_liningLabel}, useLining);
}

// The box of the quantity solved for: empty until the channel is computed.
void CDlgChannelCalculations::ShowResultBox() {
  CEditTavikFloat& box = EnterFlowChecked() ? *m_depth : *m_flow;
  if (!m_channel.GetResultsShown()) {
    m_fields.Clear(box);
  } else if (EnterFlowChecked()) {
    ShowInput(ChannelInputs::kDepth, box, false);
  } else {
    ShowInput(ChannelInputs::kFlow, box, false);
  }
}

// Incomplete input disables all three commands and names what is missing in the status line.
// Complete input writes no text, so a message set earlier stays unless the caller clears it.
void CDlgChannelCalculations::UpdateCommandButtons() {
  if (!m_channel.IsInputComplete()) {
    SetEnabled({m_calculate, m_plot, m_computeCurves}, false);
    m_status->setText(QString::fromUtf8(m_channel.MissingInputText()));
    return;
  }
  SetEnabled({m_calculate, m_plot}, true);
  if (m_channel.GetResultsShown()) {
    m_computeCurves->setEnabled(true);
  }
}

void CDlgChannelCalculations::OnUseLining() {
  DropResults();
  // The flag must be stored before OnChangeInput runs, since ReadManningsN uses it to choose
  // between showing the lining's n and reading the box.
  m_channel.SetUseLining(m_useLining->isChecked());
  SetEnabled({m_liningLabel, m_liningList, m_override}, m_channel.GetUseLining());
  OnChangeInput();
}

void CDlgChannelCalculations::OnOverrideDefault() {
  DropResults();
  // Stored before OnChangeInput for the same reason: with override on, the n box is read as the
  // user's value; with it off, a fixed-default lining's n is shown again.
  m_channel.SetOverride(m_override->isChecked());
  SetBoxReadOnly(*m_mannings, !m_channel.GetOverride());
  OnChangeInput();
}

// Reads the controls, solves the copy and shows the outcome. A failure at either check ends in
// ShowFailure, which leaves no results on display.
void CDlgChannelCalculations::OnCalculate() {
  OnChangeInput();
  if (!HasSectionPoints(m_channel)) {
    ShowFailure("Define the cross section's points first.", {});
    return;
  }
  // Must be alive before the checks and the computation, because its texts supply the engine's own
  // words for the failure message.
  const ZovCalcs::ScopedMessageRecorder engine;
  // A refused input does not stop the computation; the answer is used only to choose the failure
  // text.
  const bool inputAccepted = m_channel.CheckInputs(true);
  if (!m_channel.Compute()) {
    ShowFailure(m_channel.FailureText(inputAccepted), engine.Texts());
    return;
  }
  // A vegetative lining's n is computed.
  ShowInput(ChannelInputs::kManningsN, *m_mannings);
  ShowSolvedValues();
  // Raised before the next two calls: with it down, FillResultsGrid would show only the heading
  // and UpdateControls would clear the solved box again.
  m_channel.SetResultsShown(true);
  FillResultsGrid();
  UpdateControls();
  // The results' warnings stay in sight while the grid scrolls.
  for (const std::string& warning : m_channel.ResultWarnings()) {
    m_status->setText(QString::fromStdString(warning));
  }
  if (m_plots.IsOpen(kSectionPlot)) {
    m_plots.Replace(kSectionPlot, PlotChannelSection(m_channel));
  }
}

// The results are empty; the flow or depth entered stays, and the status line says what
// failed beside the engine's own words.
void CDlgChannelCalculations::ShowFailure(const std::string& what,
                                          const std::vector<std::string>& engineTexts) {
  m_channel.SetResultsShown(false);
  m_plots.Close(kSectionPlot);
  FillResultsGrid();
  // UpdateControls may put the missing-input text in the status line, so the failure text is
  // written after it.
  UpdateControls();
  std::string status = what;
  // Only the first engine message is added, in brackets: a failure text A with messages B and C
  // reads "A (B)".
  if (!engineTexts.empty()) {
    status += " (" + engineTexts.front() + ")";
  }
  m_status->setText(QString::fromStdString(status));
}

// The boxes show the computed depth and flow; the copy keeps them unrounded.
void CDlgChannelCalculations::ShowSolvedValues() {
  // The given quantity is shown as an input and the other as a result; the two flags are
  // opposites, so exactly one box is treated as computed.
  ShowInput(ChannelInputs::kDepth, *m_depth, !EnterFlowChecked());
  ShowInput(ChannelInputs::kFlow, *m_flow, EnterFlowChecked());
}

// Rebuilds the results table from the copy, or shows just the heading while no results are shown.
// Rows run in order: flow, depth, the type's results, the cross section's composite n, the
// vegetative n, warnings.
void CDlgChannelCalculations::FillResultsGrid() {
  if (!m_channel.GetResultsShown()) {
    ShowResultsHeading(*m_grid);
    return;
  }
  const bool crossSection = m_channel.GetChannelType() == ChannelCalcs::CROSS_SECTION;
  const bool vegetative =
      m_channel.GetUseLining() && ChannelCalcs::IsVegetativeClass(m_channel.GetLiningType());
  const bool si = ShowsSI();
  const std::vector<std::string> warnings = m_channel.ResultWarnings();
  const std::vector<const ChannelCalcs::ChannelResult*> results =
      ChannelCalcs::ChannelResultsGiven(m_channel);
  // The size must equal the rows written below. A cross section with a vegetative lining, 6
  // results and 1 warning needs 2 + 6 + 2 + 1 + 1 = 12, and the last ++row then reaches 12.
  StartResultsGrid(*m_grid, 2 + static_cast<int>(results.size()) + (crossSection ? 2 : 0) +
                                (vegetative ? 1 : 0) + static_cast<int>(warnings.size()));
  // The given one of flow and depth as its line prints it among the inputs, the computed one
  // as the paper prints it among the results.
  using ChannelCalcs::ChannelResults;
  const bool flowGiven = m_channel.GetSolveFor() != 0;
  const KeywordCards::ShownQuantity given = KeywordCards::ReportLine(
      flowGiven ? ChannelInputs::kFlow : ChannelInputs::kDepth, m_channel, si);
  const KeywordCards::ShownQuantity computed = KeywordCards::DialogRow(
      flowGiven ? ChannelResults::kDepth : ChannelResults::kFlow, m_channel, si);
  // Flow stays in row 1 and depth in row 2 whichever is given: a given depth takes row 2, and the
  // computed flow then goes to 3 - 2 = 1.
  const int givenRow = flowGiven ? 1 : 2;
  SetResultText(*m_grid, givenRow, given.label, KeywordCards::EnteredNumber(given), given.unit);
  SetResultRow(*m_grid, 3 - givenRow, computed);
  // Rows 1 and 2 are taken, so the first ++row below writes row 3.
  int row = 2;
  for (const ChannelCalcs::ChannelResult* result : results) {
    SetResultRow(*m_grid, ++row, KeywordCards::DialogRow(*result, m_channel, si));
  }
  if (crossSection) {
    SetResultText(*m_grid, ++row, "Composite Manning's n Equation", "Lotter method", "");
    SetResultRow(*m_grid, ++row,
                 KeywordCards::DialogRow(ChannelResults::kCompositeN, m_channel, si));
  }
  if (vegetative) {
    SetResultRow(*m_grid, ++row,
                 KeywordCards::DialogRow(ChannelResults::kVegetativeN, m_channel, si));
  }
  FitResultsColumns(*m_grid, {147, 51, 42});
  for (const std::string& warning : warnings) {
    SetResultNote(*m_grid, ++row, warning, true);
  }
  if (m_channel.GetSolveFor() == 0) {
    ShowInput(ChannelInputs::kFlow, *m_flow, false);
  } else {
    ShowInput(ChannelInputs::kDepth, *m_depth, false);
  }
}

void CDlgChannelCalculations::OnPlotSection() {
  // A computation redraws the plot that is open already.
  const bool open = m_plots.IsOpen(kSectionPlot);
  OnCalculate();
  // A failed calculation leaves the flag down, and then no plot opens. A plot that was open has
  // already been redrawn by OnCalculate, so it is not drawn twice.
  if (m_channel.GetResultsShown() && !open) {
    m_plots.Replace(kSectionPlot, PlotChannelSection(m_channel));
  }
}

// Asks for the curve options, computes the curves and opens their windows. Each early return comes
// before the old windows are closed, so a cancelled or failed run leaves the earlier curves on
// screen.
void CDlgChannelCalculations::OnComputeCurves() {
  if (!ChannelCalcs::HasRequiredCurveInput(m_channel)) {
    ZovCalcs::ShowMessageBox(ChannelCalcs::kMissingCurveInputMessage,
                             ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
    return;
  }
  const bool flowGiven = EnterFlowChecked();
  // The curve wanted is that of the solved quantity: a given flow switches the depth curve on and
  // the flow curve off.
  m_channel.SetCurveFlag(ChannelCalcs::CURVE_FLOW, !flowGiven);
  m_channel.SetCurveFlag(ChannelCalcs::CURVE_DEPTH, flowGiven);
  if (!EditCurveOptions(m_channel, this)) {
    return;
  }
  std::vector<ChannelCalcs::ERatingCurve> curves;
  if (!ChannelCalcs::ComputeRatingCurves(m_channel, flowGiven, curves)) {
    return;
  }
  m_plotCounter = 0;
  m_plots.Close(kCurvePlots);
  for (EPlot* plot : OpenRatingCurveWindows(curves, flowGiven, m_plotCounter)) {
    // Registered under the curve kind so that DropResults can close them when an input changes.
    m_plots.Add(kCurvePlots, plot);
  }
}

void CDlgChannelCalculations::OnDefineSection() {
  // A reference into the working copy, so the editor changes m_channel directly and nothing needs
  // copying back afterwards.
  ChannelCalcs::ETailwaterChannel& tailwater = m_channel.GetTailwaterChannel();
  // The slope is held in three places. Two are set from the channel before the editor opens, and
  // the channel takes the section's value back afterwards, since the editor works on the section.
  tailwater.channelSlope = m_channel.GetLongSlope();
  tailwater.section.slope = m_channel.GetLongSlope();
  if (Tailwater::EditIrregularChannel(tailwater, this)) {
    DropResults();
  }
  m_channel.SetLongSlope(tailwater.section.slope);
  ShowInput(ChannelInputs::kLongSlope, *m_slope);
  UpdateControls();
}

void CDlgChannelCalculations::accept() {
  m_channel.Calculate(true);
  m_channel.SetInputCompleteFlag(m_channel.IsInputComplete());
  if (!m_embedded) {
    // The calculation is looked up again rather than kept from OnInitDialog. If the project no
    // longer has it, the dialog closes as rejected and writes nothing.
    auto* calc = EKorvaneProject::GetCalc<EChannelCalcs>(m_index, ZovCalcs::CHANNEL);
    if (calc == nullptr) {
      done(QDialog::Rejected);
      return;
    }
    // Name, notes and identity are the project's, and span and rise are not edited here.
    const std::string name = calc->GetName();
    const std::string notes = calc->GetNotes();
    const ZovCalcs::KorvaneGuid guid = calc->GetGuid();
    const double span = calc->GetSpan();
    const double rise = calc->GetRise();
    *calc = m_channel;
    // The assignment replaced the whole object, so the values saved above can only be put back
    // after it.
    calc->SetName(name);
    calc->SetNotes(notes);
    calc->SetGuid(guid);
    calc->SetSpan(span);
    calc->SetRise(rise);
  }
  CDialogTavik::accept();
}

}  // namespace ChannelDlg

// Edits the calculation at the index, with -1 for the current one. Returns true only when the user
// accepted; an index that holds no channel returns false without opening a dialog.
bool EditChannelCalc(int index, QWidget* parent) {
  if (index == -1) {
    index = EKorvaneProject::GetCurrentCalcIndex();
  }
  if (EKorvaneProject::GetCalc<EChannelCalcs>(index, ZovCalcs::CHANNEL) == nullptr) {
    return false;
  }
  ChannelDlg::CDlgChannelCalculations dialog(index, parent);
  return dialog.exec() == QDialog::Accepted;
}

bool EditCurrentChannelCalc(QWidget* parent) {
  return EditChannelCalc(EKorvaneProject::GetCurrentCalcIndex(), parent);
}

// The caller's channel is changed only on acceptance; on cancel it keeps its former values.
bool EditEmbeddedChannelCalc(EChannelCalcs& channel, QWidget* parent) {
  ChannelDlg::CDlgChannelCalculations dialog(channel, parent);
  if (dialog.exec() != QDialog::Accepted) {
    return false;
  }
  channel = dialog.WorkingCopy();
  return true;
}

// Edits a copy and writes it back on acceptance. Kind 0 opens the full dialog and kind 1 the
// cross-section editor. With another kind no dialog opens, the unchanged copy is written back and
// the result is true.
bool EditChannelInBatch(int index, int dialogKind) {
  auto* calc = EKorvaneProject::GetCalc<EChannelCalcs>(index, ZovCalcs::CHANNEL);
  if (calc == nullptr) {
    return false;
  }
  EChannelCalcs copy(*calc);
  bool accepted = true;
  if (dialogKind == 0) {
    accepted = EditEmbeddedChannelCalc(copy);
  } else if (dialogKind == 1) {
    accepted = Tailwater::EditIrregularChannel(copy.GetTailwaterChannel(), nullptr);
  }
  if (accepted) {
    *calc = copy;
  }
  return accepted;
}
