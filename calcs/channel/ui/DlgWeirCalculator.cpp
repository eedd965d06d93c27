/*
 * Lets the user edit a weir in a modal dialog that works on its own copy, m_weir; the entry
 * functions at the end make that copy and store it back only after OK. The constructor builds the
 * controls and OnInitDialog fills them from the weir. Calculate reads the boxes into m_weir,
 * computes it and shows the boxes again from it. The weir's solve-for setting decides which of
 * head and flow is an entry and which a result, and so which box is read-only and which one
 * ClearResult empties.
 */
#include "calcs/channel/ui/DlgWeirCalculator.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "calcs/channel/WeirResults.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "kit/DeclaredFields.h"
#include "kit/DialogButtons.h"
#include "kit/DialogControls.h"
#include "kit/DisplayUnits.h"
#include "kit/RangeRefusal.h"
#include "kit/SavedRecord.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/EditTavik.h"

using KorvaneProject::EKorvaneProject;
using WeirCalcs::EWeirCalcs;

namespace WeirDlg {

namespace {

using WeirCalcs::WeirInput;
using WeirCalcs::WeirInputs;

// The solve-for value names the unknown: with 0 the head is entered and the flow computed, with 1
// the other way round.
constexpr int kSolveForFlow = 0;
constexpr int kSolveForHead = 1;
// Serves as a marker too: EditDischargeWeirCalc gives its copy this name, and OnInitDialog
// compares the weir's name with it to choose the title.
constexpr const char* kWeirEditorName = "Weir Editor";

// The caption of an input's row.
QString Caption(const WeirInput& input) {
  return QString::fromStdString(DeclaredCaption(input));
}

CEditTavikFloat* MakeField(QWidget* parent, int id) {
  auto* field = new CEditTavikFloat(parent);
  SetControlId(field, id);
  field->setMinimumWidth(80);
  field->setAlignment(Qt::AlignRight);
  return field;
}

QLabel* MakeLabel(const QString& text, QWidget* parent, int id) {
  auto* label = new QLabel(text, parent);
  SetControlId(label, id);
  return label;
}

QFrame* MakeEtchedFrame(QWidget* parent) {
  auto* frame = new QFrame(parent);
  frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
  return frame;
}

}  // namespace

CDlgWeirCalculator::CDlgWeirCalculator(const EWeirCalcs& weir, QWidget* parent)
    : CDialogTavik(kTemplateId, parent), m_weir(weir) {
  // The fields are taken into a copy, so m_weir stays as it was when the watcher asks what OK
  // would store. The lambda reads the boxes, which BuildControls makes only below, so it must not
  // run before then.
  WatchRecord([this] {
    return SavedRecord::AsTaken(m_weir, [this](EWeirCalcs& taken) { TakeFields(taken); });
  });
  setWindowTitle(QStringLiteral("Weir Analysis"));
  BuildControls();
  // The range is dereferenced unchecked, so an input listed in InputBoxes must declare one.
  for (const auto& [input, box] : InputBoxes()) {
    RefuseOutsideRange(*box, *input->range);
  }
}

// Builds the controls with empty unit labels and an empty type list; OnInitDialog fills these in,
// since they depend on the project's units and on the weir.
void CDlgWeirCalculator::BuildControls() {
  auto* content = new QWidget(this);

  auto* typeBox = new QGroupBox(QStringLiteral("Weir Type"), content);
  m_typeList = new QComboBox(typeBox);
  SetControlId(m_typeList, kTypeListId);
  auto* typeLayout = new QVBoxLayout(typeBox);
  typeLayout->addWidget(m_typeList);

  QFrame* crestFrame = MakeEtchedFrame(content);
  m_lengthLabel = MakeLabel(Caption(WeirInputs::kLength), crestFrame, kLengthLabelId);
  m_length = MakeField(crestFrame, kLengthId);
  m_lengthUnits = MakeLabel(QString(), crestFrame, kLengthUnitsId);
  m_coeff = MakeField(crestFrame, kCoeffId);
  auto* crestLayout = new QGridLayout(crestFrame);
  crestLayout->addWidget(m_lengthLabel, 0, 0);
  crestLayout->addWidget(m_length, 0, 1);
  crestLayout->addWidget(m_lengthUnits, 0, 2);
  crestLayout->addWidget(MakeLabel(Caption(WeirInputs::kCoefficient), crestFrame, kCoeffLabelId), 1,
                         0);
  crestLayout->addWidget(m_coeff, 1, 1);

  QFrame* solveFrame = MakeEtchedFrame(content);
  // Both radio buttons have solveFrame as parent, which makes Qt treat them as exclusive: checking
  // one unchecks the other.
  m_enterHead = new QRadioButton(Caption(WeirInputs::kHead), solveFrame);
  SetControlId(m_enterHead, kEnterHeadId);
  m_enterFlow = new QRadioButton(Caption(WeirInputs::kFlow), solveFrame);
  SetControlId(m_enterFlow, kEnterFlowId);
  m_head = MakeField(solveFrame, kHeadId);
  m_flow = MakeField(solveFrame, kFlowId);
  m_headUnits = MakeLabel(QString(), solveFrame, kHeadUnitsId);
  m_flowUnits = MakeLabel(QString(), solveFrame, kFlowUnitsId);
  auto* calculate = new QPushButton(QStringLiteral("Calculate"), solveFrame);
  SetControlId(calculate, kCalculateId);
  // Enter belongs to OK, never to Calculate.
  calculate->setAutoDefault(false);
  auto* solveLayout = new QGridLayout(solveFrame);
  solveLayout->addWidget(m_enterHead, 0, 0);
  solveLayout->addWidget(m_head, 0, 1);
  solveLayout->addWidget(m_headUnits, 0, 2);
  solveLayout->addWidget(m_enterFlow, 1, 0);
  solveLayout->addWidget(m_flow, 1, 1);
  solveLayout->addWidget(m_flowUnits, 1, 2);
  solveLayout->addWidget(calculate, 2, 0, 1, 3, Qt::AlignHCenter);

  auto* left = new QVBoxLayout;
  left->addWidget(typeBox);
  left->addWidget(crestFrame);
  auto* columns = new QHBoxLayout(content);
  columns->setContentsMargins(0, 0, 0, 0);
  columns->addLayout(left);
  columns->addWidget(solveFrame);
  LayOutWithOkCancel(this, content);
  // The button box is made by LayOutWithOkCancel, so the search for it has to come after that
  // call.
  auto* buttons = findChild<QDialogButtonBox*>();
  SetControlId(buttons->button(QDialogButtonBox::Ok), 1);
  SetControlId(buttons->button(QDialogButtonBox::Cancel), 2);
  // Holds the dialog at its size hint: the user cannot resize it, but it grows when OnInitDialog
  // puts text into the labels.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  connect(calculate, &QPushButton::clicked, this, [this] { OnCalculate(); });
  // The activated signal is sent for a user's choice only, so filling the list and selecting the
  // weir's type in OnInitDialog does not apply the type again and lose an entered coefficient.
  connect(m_typeList, QOverload<int>::of(&QComboBox::activated), this,
          [this](int index) { OnSelectWeirType(index); });
  connect(m_enterHead, &QRadioButton::clicked, this, [this] { OnSolveForClicked(); });
  connect(m_enterFlow, &QRadioButton::clicked, this, [this] { OnSolveForClicked(); });
  // The textEdited signal comes from typing and not from text set by code, so showing a result
  // does not clear it again.
  for (const auto& [input, box] : InputBoxes()) {
    connect(box, &QLineEdit::textEdited, this, [this] { ClearResult(); });
  }
}

// The computed one of head and flow belongs to the inputs it came from: any change
// clears it until the next Calculate.
void CDlgWeirCalculator::ClearResult() {
  // With the flow as the unknown, typing a new head empties the flow box. Only the box is emptied
  // here, not the value in m_weir.
  m_fields.Clear(m_weir.GetSolveFor() == kSolveForFlow ? *m_flow : *m_head);
}

// The weir is computed before anything is shown, so a weir with complete inputs opens with its
// result in place.
void CDlgWeirCalculator::OnInitDialog() {
  CDialogTavik::OnInitDialog();
  if (m_weir.GetName() == kWeirEditorName) {
    setWindowTitle(QString::fromUtf8(kWeirEditorName));
  }
  // Only the result fields change; a refusal shows the engine's message, except for an
  // input that a new weir has not been given yet.
  const bool computed = m_weir.Calculate(m_weir.AwaitsInput());
  m_lengthUnits->setText(DeclaredUnitText(WeirInputs::kLength));
  m_headUnits->setText(DeclaredUnitText(WeirInputs::kHead));
  m_flowUnits->setText(DeclaredUnitText(WeirInputs::kFlow));
  ShowDeclared(m_fields, *m_length, WeirInputs::kLength, m_weir);
  ShowResults();
  // Has to follow ShowResults, which fills the result box whether or not the computation
  // succeeded.
  if (!computed) {
    ClearResult();
  }
  ShowCoeff();
  // An item's place in the list equals its type number; OnSelectWeirType relies on this when it
  // passes the list index on as the type.
  for (int type = 0; type < WeirCalcs::kNumWeirTypes; ++type) {
    m_typeList->addItem(QString::fromStdString(WeirCalcs::WeirTypeName(type)));
  }
  SelectChoice(m_typeList, m_weir.GetWeirType());
  (m_weir.GetSolveFor() == kSolveForFlow ? m_enterHead : m_enterFlow)->setChecked(true);
  UpdateControlStates();
  // The unit labels and the type names have their width before the first paint.
  layout()->activate();
}

// The one table that ties declared inputs to boxes, used for range checks, change signals and
// reading. It returns the pointers as they stand, null before BuildControls has run.
std::array<std::pair<const WeirInput*, CEditTavikFloat*>, 4> CDlgWeirCalculator::InputBoxes()
    const {
  return {{{&WeirInputs::kLength, m_length},
           {&WeirInputs::kCoefficient, m_coeff},
           {&WeirInputs::kHead, m_head},
           {&WeirInputs::kFlow, m_flow}}};
}

// The given one of flow and head as entered, the other as the weir's declared result.
void CDlgWeirCalculator::ShowResults() {
  // Solving for the flow puts the stored head into the head box and the computed result into the
  // flow box; solving for the head swaps the two.
  const bool headGiven = m_weir.GetSolveFor() == kSolveForFlow;
  ShowDeclared(m_fields, headGiven ? *m_head : *m_flow,
               headGiven ? WeirInputs::kHead : WeirInputs::kFlow, m_weir);
  ShowDeclared(m_fields, headGiven ? *m_flow : *m_head, WeirCalcs::ComputedResult(m_weir), m_weir);
}

void CDlgWeirCalculator::ShowCoeff() {
  ShowDeclared(m_fields, *m_coeff, WeirInputs::kCoefficient, m_weir);
}

void CDlgWeirCalculator::ReadFields() {
  TakeFields(m_weir);
}

// Takes all four boxes, the computed and the disabled ones included. It changes only the weir
// passed in, so the same code serves ReadFields and the record watcher.
void CDlgWeirCalculator::TakeFields(EWeirCalcs& weir) const {
  for (const auto& [input, box] : InputBoxes()) {
    input->StoreShown(weir, TypedDeclared(m_fields, *box, *input, weir));
  }
}

void CDlgWeirCalculator::OnCalculate() {
  ReadFields();
  // The type is not applied again: an entered coefficient is computed with as it is. A
  // refused computation shows no result.
  const bool computed = m_weir.Compute();
  ShowResults();
  if (!computed) {
    ClearResult();
  }
  ShowDeclared(m_fields, *m_length, WeirInputs::kLength, m_weir);
  UpdateControlStates();
}

void CDlgWeirCalculator::OnSelectWeirType(int weirType) {
  // What was typed since the last calculation stays; the type then sets its own
  // table coefficient (a user-defined V-notch keeps the one shown).
  ReadFields();
  // Must come after ReadFields: read later, the coefficient box would put the old type's value
  // over the one the new type has just set.
  m_weir.SetWeirType(weirType);
  ShowTypeValues();
  UpdateControlStates();
}

// ClearResult comes last because ShowResults fills both boxes, and the result shown there still
// belongs to the former type.
void CDlgWeirCalculator::ShowTypeValues() {
  ShowCoeff();
  ShowResults();
  ClearResult();
}

void CDlgWeirCalculator::OnSolveForClicked() {
  int checked = 0;
  // The group starts at kEnterHeadId, so position 0 is an entered head and position 1 an entered
  // flow. The two ids must stay consecutive (25 and 26).
  RadioGroup(this, kEnterHeadId, &checked, 1);
  // Entering the head means solving for the flow, so the checked position and the quantity named
  // here are opposites. The boxes are not read into the weir at this point.
  m_weir.SetSolveFor(checked == 0 ? kSolveForFlow : kSolveForHead);
  // The field that now takes an entry shows its stored value, also where it showed no
  // result.
  if (checked == 0) {
    ShowDeclared(m_fields, *m_head, WeirInputs::kHead, m_weir);
  } else {
    ShowDeclared(m_fields, *m_flow, WeirInputs::kFlow, m_weir);
  }
  UpdateControlStates();
}

void CDlgWeirCalculator::UpdateControlStates() {
  const int weirType = m_weir.GetWeirType();
  // A type outside the known ones leaves the length and coefficient controls as they were, just as
  // an unknown solve-for value below leaves head and flow.
  if (weirType >= 0 && weirType < WeirCalcs::kNumWeirTypes) {
    const bool usesLength = WeirCalcs::WeirTypeUsesLength(weirType);
    m_lengthLabel->setEnabled(usesLength);
    m_length->setEnabled(usesLength);
    m_lengthUnits->setEnabled(usesLength);
    // Types with a table coefficient keep it, except the rectangular weir, whose
    // coefficient the user may change.
    SetBoxReadOnly(*m_coeff,
                   weirType != WeirCalcs::kRectangular && weirType != WeirCalcs::kUserVNotch);
  }
  const int solveFor = m_weir.GetSolveFor();
  if (solveFor == kSolveForFlow || solveFor == kSolveForHead) {
    // The unknown is read-only and the given one editable: with solve-for 0 the head takes entries
    // and the flow does not.
    SetBoxReadOnly(*m_head, solveFor != kSolveForFlow);
    SetBoxReadOnly(*m_flow, solveFor != kSolveForHead);
  }
}

void CDlgWeirCalculator::accept() {
  if (!m_outlet) {
    OnCalculate();
    CDialogTavik::accept();
    return;
  }
  // An outlet does not go through OnCalculate, so the boxes must be read here before the crest is
  // checked.
  ReadFields();
  const bool usesLength = WeirCalcs::WeirTypeUsesLength(m_weir.GetWeirType());
  // One message at a time, the length first and only where the type uses it. Written as "not
  // greater than zero", the tests also catch a NaN.
  const char* missing = usesLength && !(m_weir.GetLength() > 0.0) ? "Please enter the weir length."
                        : !(m_weir.GetCoeff() > 0.0) ? "Please enter the weir coefficient."
                                                     : nullptr;
  if (missing != nullptr) {
    ZovCalcs::ShowMessageBox(missing, ZovCalcs::MessageBox::kOk);
    return;
  }
  // A head or flow given is still solved for, without asking for one.
  m_weir.Calculate(true);
  CDialogTavik::accept();
}

}  // namespace WeirDlg

using WeirDlg::CDlgWeirCalculator;

bool EditWeirCalc(int index, QWidget* parent) {
  auto* projectWeir = EKorvaneProject::GetCalc<EWeirCalcs>(index, ZovCalcs::WEIR);
  if (projectWeir == nullptr) {
    return false;
  }
  // The dialog gets a fresh weir holding just the name and the weir values; whatever
  // CopyWeirValues does not carry stays untouched in the project's weir.
  EWeirCalcs weir;
  weir.SetName(projectWeir->GetName());
  weir.CopyWeirValues(*projectWeir);
  CDlgWeirCalculator dialog(weir, parent);
  // Replaces the general title that the constructor has set.
  dialog.setWindowTitle(QString::fromStdString(weir.GetName()));
  if (dialog.exec() != QDialog::Accepted) {
    return false;
  }
  projectWeir->CopyWeirValues(dialog.Weir());
  return true;
}

bool EditCurrentWeirCalc(QWidget* parent) {
  return EditWeirCalc(EKorvaneProject::GetCurrentCalcIndex(), parent);
}

bool EditDischargeWeirCalc(EWeirCalcs& weir, QWidget* parent) {
  EWeirCalcs edited;
  edited.CopyWeirValues(weir);
  edited.SetName(WeirDlg::kWeirEditorName);
  CDlgWeirCalculator dialog(edited, parent);
  // Must be set before exec, because accept chooses its path by this flag.
  dialog.SetOutlet(true);
  if (dialog.exec() != QDialog::Accepted) {
    return false;
  }
  weir.CopyWeirValues(dialog.Weir());
  return true;
}

bool EditEmbeddedWeirCalc(EWeirCalcs& weir, QWidget* parent) {
  EWeirCalcs edited = weir;
  // The type is set again with the weir's own coefficient handed along, whereas SetWeirType would
  // put in the type's table value.
  edited.SetWeirTypeKeepingCoeff(weir.GetWeirType(), weir.GetCoeff());
  CDlgWeirCalculator dialog(edited, parent);
  if (dialog.exec() != QDialog::Accepted) {
    return false;
  }
  // Assigned whole, name included, unlike the entries that bring back the weir values only.
  weir = dialog.Weir();
  return true;
}

bool EditWeirCalcInBatch(int index, int dialogKind) {
  auto* projectWeir = EKorvaneProject::GetCalc<EWeirCalcs>(index, ZovCalcs::WEIR);
  if (dialogKind != 0 || projectWeir == nullptr) {
    return false;
  }
  // EditEmbeddedWeirCalc writes into this copy only after OK, so a cancelled dialog leaves the
  // project's weir alone.
  EWeirCalcs copy = *projectWeir;
  if (!EditEmbeddedWeirCalc(copy)) {
    return false;
  }
  *projectWeir = copy;
  return true;
}
