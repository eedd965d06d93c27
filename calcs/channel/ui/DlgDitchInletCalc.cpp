#include "calcs/channel/ui/DlgDitchInletCalc.h"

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
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "calcs/channel/DitchInletResultRows.h"
#include "calcs/channel/GrateTypes.h"
#include "calcs/channel/ui/DlgChannelCalculations.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "kit/DialogButtons.h"
#include "kit/ResultsGrid.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/EditTavik.h"
#include "tavikutil/SpreadSheetTavik.h"

using DitchInletCalcs::EDitchInletCalcs;
using KorvaneProject::EKorvaneProject;
using ZovCalcs::ShowMessageBox;
namespace MessageBox = ZovCalcs::MessageBox;

namespace DitchInletDlg {

namespace {

constexpr DisplayUnit kFeetPerSecond{"ft/s", "m/s", "ft", "m"};
constexpr DisplayUnit kPercent{"%", "%", "", ""};

constexpr int kDecimals = 3;
// The channel's solve-for selector as the radios set it.
constexpr int kDepthFromFlow = 1;
constexpr int kFlowFromDepth = 0;

// Columns of the results grid (pixels) before they fit their texts.
const std::vector<int> kHeadingWidths{110, 50, 42};
const std::vector<int> kResultWidths{160, 30, 12};
// The grid shows the fourteen rows of the block case without scrolling.
constexpr int kGridRows = 15;
constexpr int kGridRowHeight = 22;

constexpr const char* kLocationNames[] = {"Inlet on grade", "Inlet in sag"};
constexpr const char* kMissingInput = "Please enter all necessary fields!";

QLabel* MakeLabel(const char* text, QWidget* parent, int id = 0) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  if (id != 0) {
    SetControlId(label, id);
  }
  return label;
}

QPushButton* MakeButton(const char* text, QWidget* parent, int id) {
  auto* button = new QPushButton(QString::fromUtf8(text), parent);
  SetControlId(button, id);
  // Enter belongs to OK, never to the compute buttons.
  button->setAutoDefault(false);
  return button;
}

QComboBox* MakeList(QWidget* parent, int id) {
  auto* list = new QComboBox(parent);
  SetControlId(list, id);
  list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return list;
}

void SetEnabled(std::initializer_list<QWidget*> widgets, bool enabled) {
  for (QWidget* widget : widgets) {
    widget->setEnabled(enabled);
  }
}

// A stored choice outside the list shows no selection and is kept until one is chosen.
void Select(QComboBox* list, int index) {
  list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
}

}  // namespace

CDlgDitchInletCalc::CDlgDitchInletCalc(const EDitchInletCalcs& inlet, QWidget* parent)
    : CDialogTavik(kTemplateId, parent), m_ditchInlet(inlet) {
  setWindowTitle(QString::fromStdString(m_ditchInlet.GetName()));
  BuildControls();
  ConnectHandlers();
}

CDlgDitchInletCalc::Field CDlgDitchInletCalc::AddField(QGridLayout* grid, int row, QWidget* label,
                                                       int id, int unitLabelId,
                                                       const DisplayUnit& unit) {
  QWidget* parent = grid->parentWidget();
  Field field;
  field.box = new CEditTavikFloat(parent);
  SetControlId(field.box, id);
  field.box->setMinimumWidth(80);
  field.box->setAlignment(Qt::AlignRight);
  // Flows, depths, lengths and percentages are never negative.
  field.box->SetMinAndMax(0.0, std::numeric_limits<double>::max());
  field.unit = unit;
  field.unitLabel = MakeLabel("", parent, unitLabelId);
  grid->addWidget(label, row, 0);
  grid->addWidget(field.box, row, 1);
  grid->addWidget(field.unitLabel, row, 2);
  return field;
}

QGroupBox* CDlgDitchInletCalc::BuildChannelGroup() {
  auto* group = new QGroupBox(QStringLiteral("Channel"));
  auto* grid = new QGridLayout(group);
  int row = 0;
  grid->addWidget(MakeLabel("Select Channel:", group), row++, 0, 1, 3);
  m_channelList = MakeList(group, kChannelListId);
  grid->addWidget(m_channelList, row++, 0, 1, 3);
  grid->addWidget(MakeButton("Edit Channel Data...", group, kEditChannelId), row++, 0, 1, 3,
                  Qt::AlignHCenter);
  m_designFlowRadio = new QRadioButton(QStringLiteral("Design Flow:"), group);
  SetControlId(m_designFlowRadio, kDesignFlowRadioId);
  m_flow = AddField(grid, row++, m_designFlowRadio, kFlowId, kFlowUnitId, DisplayUnits::kFlow);
  m_designDepthRadio = new QRadioButton(QStringLiteral("Design Depth:"), group);
  SetControlId(m_designDepthRadio, kDesignDepthRadioId);
  m_depth =
      AddField(grid, row++, m_designDepthRadio, kDepthId, kDepthUnitId, DisplayUnits::kLength);
  m_computeUnknown = MakeButton("Compute unknown", group, kComputeUnknownId);
  grid->addWidget(m_computeUnknown, row++, 0, 1, 3, Qt::AlignHCenter);
  m_velocity = AddField(grid, row++, MakeLabel("Velocity:", group), kVelocityId, kVelocityUnitId,
                        kFeetPerSecond);
  grid->setRowStretch(row, 1);
  return group;
}

QGroupBox* CDlgDitchInletCalc::BuildInletGroup() {
  auto* group = new QGroupBox(QStringLiteral("Inlet"));
  SetControlId(group, kInletGroupId);
  auto* grid = new QGridLayout(group);
  int row = 0;
  grid->addWidget(MakeLabel("Inlet Location", group, kLocationLabelId), row++, 0, 1, 3);
  m_locationList = MakeList(group, kLocationListId);
  grid->addWidget(m_locationList, row++, 0, 1, 3);
  m_cloggingLabel = MakeLabel("Percent Clogging:", group, kCloggingLabelId);
  m_clogging = AddField(grid, row++, m_cloggingLabel, kCloggingId, kCloggingUnitId, kPercent);
  m_blockHeight =
      new QCheckBox(QStringLiteral("Compute Required Channel Block (Berm) Height"), group);
  SetControlId(m_blockHeight, kBlockHeightId);
  grid->addWidget(m_blockHeight, row++, 0, 1, 3);
  m_distanceLabel =
      MakeLabel("Distance from DS End of Grate to Base of Channel Block:", group, kDistanceLabelId);
  m_distanceLabel->setWordWrap(true);
  m_distance =
      AddField(grid, row++, m_distanceLabel, kDistanceId, kDistanceUnitId, DisplayUnits::kLength);
  grid->addWidget(MakeLabel("Grate Types", group), row++, 0, 1, 3);
  m_grateTypeList = MakeList(group, kGrateTypeListId);
  grid->addWidget(m_grateTypeList, row++, 0, 1, 3);
  m_grateWidth = AddField(grid, row++, MakeLabel("Grate Width:", group), kGrateWidthId,
                          kGrateWidthUnitId, DisplayUnits::kLength);
  m_grateLength = AddField(grid, row++, MakeLabel("Grate Length:", group), kGrateLengthId,
                           kGrateLengthUnitId, DisplayUnits::kLength);
  grid->setRowStretch(row, 1);
  return group;
}

void CDlgDitchInletCalc::BuildControls() {
  auto* content = new QWidget(this);
  QGroupBox* channel = BuildChannelGroup();
  QGroupBox* inlet = BuildInletGroup();
  channel->setParent(content);
  inlet->setParent(content);
  m_computeInlet = MakeButton("Compute Inlet Data", content, kComputeInletId);
  m_grid = new CSpreadSheetTavik(content);
  SetControlId(m_grid, kResultsGridId);
  m_grid->setMinimumHeight(kGridRows * kGridRowHeight + 2 * m_grid->frameWidth());
  m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);

  auto* groups = new QHBoxLayout;
  groups->addWidget(channel);
  groups->addWidget(inlet);
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->addLayout(groups);
  column->addWidget(m_computeInlet, 0, Qt::AlignHCenter);
  // The grid takes the room that the window gains.
  column->addWidget(m_grid, 1);
  LayOutWithOkCancel(this, content);
  auto* buttons = findChild<QDialogButtonBox*>();
  SetControlId(buttons->button(QDialogButtonBox::Ok), 1);
  SetControlId(buttons->button(QDialogButtonBox::Cancel), 2);
  setSizeGripEnabled(true);
}

void CDlgDitchInletCalc::ConnectHandlers() {
  auto* editChannel = qobject_cast<QPushButton*>(FindControl(this, kEditChannelId));
  connect(editChannel, &QPushButton::clicked, this, [this] { OnEditChannelData(); });
  connect(m_computeUnknown, &QPushButton::clicked, this, [this] { OnComputeUnknown(); });
  connect(m_computeInlet, &QPushButton::clicked, this, [this] { OnComputeInletData(); });
  connect(m_designFlowRadio, &QRadioButton::clicked, this, [this] { OnSelectUnknown(); });
  connect(m_designDepthRadio, &QRadioButton::clicked, this, [this] { OnSelectUnknown(); });
  connect(m_blockHeight, &QCheckBox::clicked, this, [this] { OnComputeBlockHeight(); });
  connect(m_channelList, QOverload<int>::of(&QComboBox::activated), this,
          [this](int index) { OnSelChangeChannel(index); });
  connect(m_locationList, QOverload<int>::of(&QComboBox::activated), this,
          [this](int index) { OnSelChangeInletLocation(index); });
  connect(m_grateTypeList, QOverload<int>::of(&QComboBox::activated), this,
          [this](int index) { m_ditchInlet.SetGrateType(index); });

  for (const Field* field :
       {&m_flow, &m_depth, &m_clogging, &m_distance, &m_grateWidth, &m_grateLength}) {
    const CEditTavikFloat* box = field->box;
    connect(field->box, &QLineEdit::textEdited, this, [this, box] { m_typedIn.insert(box); });
  }
  // The clogging reaches the calculator only when the fields are read.
  const struct {
    const Field* field;
    Setter set;
  } changeHandlers[] = {
      {&m_flow, &EDitchInletCalcs::SetChannelFlow},
      {&m_depth, &EDitchInletCalcs::SetChannelDepth},
      {&m_distance, &EDitchInletCalcs::SetDistanceToBlock},
      {&m_grateWidth, &EDitchInletCalcs::SetGrateWidth},
      {&m_grateLength, &EDitchInletCalcs::SetGrateLength},
  };
  for (const auto& handler : changeHandlers) {
    connect(handler.field->box, &QLineEdit::textEdited, this,
            [this, handler] { OnChangeField(*handler.field, handler.set); });
  }
}

void CDlgDitchInletCalc::OnInitDialog() {
  CDialogTavik::OnInitDialog();
  for (const char* name : kLocationNames) {
    m_locationList->addItem(QString::fromUtf8(name));
  }
  Select(m_locationList, m_ditchInlet.GetLocation());
  FillChannelChoiceList();
  for (const Field* field :
       {&m_flow, &m_depth, &m_velocity, &m_clogging, &m_distance, &m_grateWidth, &m_grateLength}) {
    field->unitLabel->setText(
        QStringLiteral("(%1)").arg(QString::fromStdString(ShownUnits(field->unit))));
  }
  const bool si = ShowsSI();
  for (int grateType = 0; grateType < GrateTypes::kGrateTypeCount; ++grateType) {
    m_grateTypeList->addItem(QString::fromStdString(si ? GrateTypes::GrateTypeNameSI(grateType)
                                                       : GrateTypes::GrateTypeName(grateType)));
  }
  Select(m_grateTypeList, m_ditchInlet.GetGrateType());
  ShowFields();
  FillResultsGrid(true);
  UpdateControlStates();
  // Complete input opens with its results.
  if (m_ditchInlet.IsInputComplete()) {
    OnComputeInletData();
  }
  // The unit labels and the list names have their width before the first paint.
  layout()->activate();
}

void CDlgDitchInletCalc::FillChannelChoiceList() {
  std::vector<std::string> choices;
  const int count = EKorvaneProject::FillCalcChoiceList(choices, ZovCalcs::CHANNEL);
  // A channel past the list (an older file's, whose channel is gone) becomes the own one.
  if (m_ditchInlet.GetSelChannel() < 0 || m_ditchInlet.GetSelChannel() >= count) {
    m_ditchInlet.SetSelChannel(DitchInletCalcs::kOwnChannel);
  }
  const QSignalBlocker quiet(m_channelList);
  m_channelList->clear();
  for (const std::string& choice : choices) {
    m_channelList->addItem(QString::fromStdString(choice));
  }
  m_channelList->setCurrentIndex(m_ditchInlet.GetSelChannel());
}

double CDlgDitchInletCalc::FieldValue(const Field& field, double stored) const {
  return m_typedIn.contains(field.box) ? ToStored(field.box->GetValue(), field.unit) : stored;
}

void CDlgDitchInletCalc::ReadFields() {
  EDitchInletCalcs& d = m_ditchInlet;
  d.SetChannelFlow(FieldValue(m_flow, d.GetChannelFlow()));
  d.SetChannelDepth(FieldValue(m_depth, d.GetChannelDepth()));
  d.SetDistanceToBlock(FieldValue(m_distance, d.GetDistanceToBlock()));
  d.SetGrateWidth(FieldValue(m_grateWidth, d.GetGrateWidth()));
  d.SetGrateLength(FieldValue(m_grateLength, d.GetGrateLength()));
  d.SetPercentClogging(FieldValue(m_clogging, d.GetPercentClogging()));
  d.SetChannelSolveFor(m_designFlowRadio->isChecked() ? kDepthFromFlow : kFlowFromDepth);
}

void CDlgDitchInletCalc::ShowField(const Field& field, double stored) {
  const QSignalBlocker quiet(field.box);
  ShowInBox(*field.box, stored, field.unit, kDecimals);
  m_typedIn.remove(field.box);
}

void CDlgDitchInletCalc::ShowFields() {
  const EDitchInletCalcs& d = m_ditchInlet;
  ShowField(m_flow, d.GetChannelFlow());
  ShowField(m_depth, d.GetChannelDepth());
  ShowField(m_velocity, d.GetChannelVelocity());
  ShowField(m_distance, d.GetDistanceToBlock());
  ShowField(m_grateWidth, d.GetGrateWidth());
  ShowField(m_grateLength, d.GetGrateLength());
  ShowField(m_clogging, d.GetPercentClogging());
  (d.GetChannelSolveFor() == kDepthFromFlow ? m_designFlowRadio : m_designDepthRadio)
      ->setChecked(true);
  m_blockHeight->setChecked(d.GetComputeBlockHeight());
}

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
  SetBoxReadOnly(*m_flow.box, !flowGiven);
  SetBoxReadOnly(*m_depth.box, flowGiven);

  const bool inSag = d.GetLocation() == DitchInletCalcs::kInSag;
  const bool block = d.GetComputeBlockHeight();
  SetEnabled({m_cloggingLabel, m_clogging.box, m_clogging.unitLabel}, inSag || block);
  // In a sag the flow ponds over the grate anyway: there is no block to compute.
  m_blockHeight->setEnabled(!inSag);
  SetEnabled({m_distanceLabel, m_distance.box, m_distance.unitLabel}, !inSag && block);

  const bool channelComplete = d.IsChannelInputComplete();
  m_computeUnknown->setEnabled(channelComplete);
  m_computeInlet->setEnabled(channelComplete && d.IsInputComplete());
}

void CDlgDitchInletCalc::OnChangeField(const Field& field, Setter set) {
  const double value = ToStored(field.box->GetValue(), field.unit);
  if (value >= 0.0) {
    (m_ditchInlet.*set)(value);
  }
  UpdateControlStates();
}

void CDlgDitchInletCalc::OnEditChannelData() {
  if (m_ditchInlet.GetSelChannel() == DitchInletCalcs::kNewChannel) {
    // The new channel, the last of the project's, becomes the one in use at once; the
    // project tree shows it while the dialog is open.
    if (EKorvaneProject::AddCalc(ZovCalcs::CHANNEL) < 0) {
      return;
    }
    m_ditchInlet.SetSelChannel(DitchInletCalcs::kFirstProjectChannel +
                               EKorvaneProject::CountCalcsOfType(ZovCalcs::CHANNEL) - 1);
    FillChannelChoiceList();
  }
  EditEmbeddedChannelCalc(m_ditchInlet.GetChannelCalc(), this);
  ShowFields();
  UpdateControlStates();
}

bool CDlgDitchInletCalc::OnComputeUnknown() {
  ReadFields();
  if (!m_ditchInlet.IsChannelInputComplete()) {
    ShowMessageBox(kMissingInput, MessageBox::kOk);
    return false;
  }
  const bool computed = m_ditchInlet.CalculateChannel(false);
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
  if (!m_ditchInlet.IsInputComplete()) {
    ShowMessageBox(kMissingInput, MessageBox::kOk);
    return;
  }
  // A failed computation shows no results.
  FillResultsGrid(!m_ditchInlet.Compute());
  UpdateControlStates();
}

void CDlgDitchInletCalc::OnSelectUnknown() {
  m_ditchInlet.SetChannelSolveFor(m_designFlowRadio->isChecked() ? kDepthFromFlow : kFlowFromDepth);
  UpdateControlStates();
}

void CDlgDitchInletCalc::OnComputeBlockHeight() {
  m_ditchInlet.SetComputeBlockHeight(m_blockHeight->isChecked());
  UpdateControlStates();
}

void CDlgDitchInletCalc::OnSelChangeChannel(int selection) {
  m_ditchInlet.SetSelChannel(selection);
  ShowFields();
  UpdateControlStates();
}

void CDlgDitchInletCalc::OnSelChangeInletLocation(int location) {
  m_ditchInlet.SetLocation(location);
  ReadFields();
  ShowFields();
  UpdateControlStates();
}

void CDlgDitchInletCalc::accept() {
  ReadFields();
  // The stored results belong to the inputs taken with OK, or there are none.
  m_ditchInlet.Compute();
  CDialogTavik::accept();
}

void CDlgDitchInletCalc::reject() {
  m_projectGuard.Restore();
  CDialogTavik::reject();
}

}  // namespace DitchInletDlg

using DitchInletDlg::CDlgDitchInletCalc;

bool EditDitchInletCalc(int index, QWidget* parent) {
  auto* projectInlet = EKorvaneProject::GetCalc<EDitchInletCalcs>(index, ZovCalcs::DITCHINLET);
  if (projectInlet == nullptr) {
    return false;
  }
  CDlgDitchInletCalc dialog(*projectInlet, parent);
  if (dialog.exec() != QDialog::Accepted) {
    return false;
  }
  // The analysis keeps its own name, notes and identity.
  const std::string name = projectInlet->GetName();
  const std::string notes = projectInlet->GetNotes();
  const ZovCalcs::KorvaneGuid guid = projectInlet->GetGuid();
  *projectInlet = dialog.DitchInlet();
  projectInlet->SetName(name);
  projectInlet->SetNotes(notes);
  projectInlet->SetGuid(guid);
  return true;
}

bool EditCurrentDitchInletCalc(QWidget* parent) {
  return EditDitchInletCalc(EKorvaneProject::GetCurrentCalcIndex(), parent);
}

bool EditEmbeddedDitchInletCalc(EDitchInletCalcs& inlet, QWidget* parent) {
  CDlgDitchInletCalc dialog(inlet, parent);
  if (dialog.exec() != QDialog::Accepted) {
    return false;
  }
  inlet = dialog.DitchInlet();
  return true;
}

bool EditDitchInletCalcInBatch(int index, int dialogKind) {
  auto* projectInlet = EKorvaneProject::GetCalc<EDitchInletCalcs>(index, ZovCalcs::DITCHINLET);
  if (dialogKind != 0 || projectInlet == nullptr) {
    return false;
  }
  EDitchInletCalcs copy = *projectInlet;
  if (!EditEmbeddedDitchInletCalc(copy)) {
    return false;
  }
  *projectInlet = copy;
  return true;
}
