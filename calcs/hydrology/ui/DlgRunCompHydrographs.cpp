/*
 * Edits a copy of a hydrograph record through a method list and one box per declared input.
 * SetRecord has to run before the dialog opens, because OnInitDialog fills the list and the boxes
 * from the copy. A chosen method goes into the copy at once, while the typed values are read by
 * TakeFields, on OK or when the callback given to WatchRecord runs. OK then checks, computes and
 * opens the series editor; a failed check or computation returns early and keeps the dialog open.
 */
#include "calcs/hydrology/ui/DlgRunCompHydrographs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "calcs/hydrology/RationalInputs.h"
#include "core/MessageReporter.h"
#include "core/ShownQuantity.h"
#include "kit/DeclaredFields.h"
#include "kit/DialogButtons.h"
#include "kit/DlgXYSeries.h"
#include "kit/RangeRefusal.h"
#include "kit/SavedRecord.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/EditTavik.h"

namespace RationalDlg::HydrographDlg {

using RationalHydrograph::ERationalHydrograph;

namespace {

// In the order of the method codes.
constexpr const char* kMethodNames[] = {"Dekalb hydrograph method", "Modified hydrograph method",
                                        "Rational method hydrograph", "Universal hydrograph method",
                                        "User defined hydrograph"};

using RationalCalcs::HydrographInput;
using RationalCalcs::HydrographInputs;
using RationalCalcs::kHydrographInputs;

// The caption beside a declared input's box: its label, and its unit in brackets where it
// has one.
std::string CaptionOf(const HydrographInput& input) {
  // The unit system is read when the controls are built, so a caption keeps the units of that
  // moment.
  const KeywordCards::ShownQuantity row = KeywordCards::DialogRow(input, ShowsSI());
  return row.label + (row.unit.empty() ? "" : " (" + row.unit + ")");
}

// The control ids of each input's box and caption, in the order of the declarations.
struct InputIds {
  int box;
  int label;
};
constexpr InputIds kInputIds[] = {
    {CDlgRunCompHydrographs::kRecessionId, CDlgRunCompHydrographs::kRecessionLabelId},
    {CDlgRunCompHydrographs::kDurationId, CDlgRunCompHydrographs::kDurationLabelId}};
// This compares the counts only. The order has to be kept by hand, since entry i here gives its
// ids to the box and caption of kHydrographInputs[i].
static_assert(std::size(kInputIds) == std::size(RationalCalcs::kHydrographInputs));

}  // namespace

CDlgRunCompHydrographs::CDlgRunCompHydrographs(QWidget* parent)
    : CDialogTavik(kTemplateId, parent) {
  // The typed fields go into the record that the callback is handed, not straight into
  // m_hydrograph, which is why TakeFields is const and takes its target as a parameter.
  WatchRecord([this] {
    return SavedRecord::AsTaken(
        m_hydrograph,
        [this](RationalHydrograph::ERationalHydrograph& taken) { TakeFields(taken); });
  });
  setWindowTitle(QStringLiteral("Rational Method Hydrographs"));
  BuildControls();
}

void CDlgRunCompHydrographs::SetRecord(const ERationalHydrograph& hydrograph) {
  m_hydrograph = hydrograph;
}

void CDlgRunCompHydrographs::BuildControls() {
  auto* group = new QGroupBox(QStringLiteral("Hydrograph computation method"), this);
  auto* grid = new QGridLayout(group);
  m_methodList = MakeChoiceList(group, kMethodListId);
  // An item's position serves as its method code: OnSelchangeMethod stores the index it receives,
  // so a name inserted in the middle would shift the codes of those after it.
  for (const char* name : kMethodNames) {
    m_methodList->addItem(QString::fromUtf8(name));
  }
  grid->addWidget(m_methodList, 0, 1, 1, 2);
  // The fields stand before their labels.
  for (std::size_t i = 0; i < std::size(kHydrographInputs); ++i) {
    const HydrographInput& input = *kHydrographInputs[i];
    // Row 0 holds the method list, so input 0 goes to row 1 and input 1 to row 2.
    const int row = static_cast<int>(i) + 1;
    Row& shown = m_rows[i];
    shown.field = AddUnitField(grid, row, nullptr, kInputIds[i].box, 0, DisplayUnits::kNone);
    shown.label = MakeDialogLabel(CaptionOf(input).c_str(), group, kInputIds[i].label);
    grid->addWidget(shown.label, row, 2);
    RefuseOutsideRange(*shown.field.box, *input.range);
  }
  LayOutWithOkCancel(this, group);
  // The button box is found only after LayOutWithOkCancel has made it.
  auto* buttons = findChild<QDialogButtonBox*>();
  SetControlId(buttons->button(QDialogButtonBox::Ok), kOkId);
  SetControlId(buttons->button(QDialogButtonBox::Cancel), kCancelId);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  // QComboBox emits activated for a user's choice only, so selecting the stored method in
  // OnInitDialog does not come through here and that method calls UpdateControls itself.
  connect(m_methodList, QOverload<int>::of(&QComboBox::activated), this,
          [this](int method) { OnSelchangeMethod(method); });
}

void CDlgRunCompHydrographs::OnInitDialog() {
  CDialogTavik::OnInitDialog();
  SelectChoice(m_methodList, m_hydrograph.m_hydroType);
  // A storm shorter than the time of concentration makes no trapezoid.
  if (m_hydrograph.m_stormDuration < m_hydrograph.m_timeOfConc) {
    // Raised to exactly Tc, whatever the method: 5 minutes against a Tc of 12.4 becomes 12.4. This
    // comes before the boxes are filled, so that they show the raised value.
    m_hydrograph.m_stormDuration = m_hydrograph.m_timeOfConc;
  }
  for (std::size_t i = 0; i < std::size(kHydrographInputs); ++i) {
    ShowDeclared(m_typedFields, *m_rows[i].field.box, *kHydrographInputs[i], m_hydrograph);
  }
  UpdateControls();
}

// Finds the row by the address of the input, not by its contents. The argument must be one of the
// objects that kHydrographInputs points to; a copy would not be found and would give an index past
// the last row.
const CDlgRunCompHydrographs::Row& CDlgRunCompHydrographs::RowOf(
    const HydrographInput& input) const {
  const auto* at = std::find(std::begin(kHydrographInputs), std::end(kHydrographInputs), &input);
  return m_rows[static_cast<std::size_t>(at - std::begin(kHydrographInputs))];
}

// Reads the method from the record, not from the list, so the record must be changed first, as
// OnSelchangeMethod does. Disabled boxes keep their text and TakeFields still reads them.
void CDlgRunCompHydrographs::UpdateControls() {
  const bool modified = m_hydrograph.m_hydroType == RationalHydrograph::MODIFIED;
  for (const Row& row : m_rows) {
    SetEnabled({row.field.box, row.label}, modified);
  }
}

void CDlgRunCompHydrographs::OnSelchangeMethod(int method) {
  m_hydrograph.m_hydroType = method;
  UpdateControls();
}

bool CDlgRunCompHydrographs::CheckModifiedInputs() {
  if (m_hydrograph.m_hydroType != RationalHydrograph::MODIFIED) {
    return true;
  }
  if (!m_hydrograph.CheckModifiedRanges(false)) {
    return false;
  }
  if (const std::string shortStorm = m_hydrograph.ShortStormProblem(); !shortStorm.empty()) {
    ZovCalcs::ShowMessageBox(shortStorm, ZovCalcs::MessageBox::kIconWarning, 0);
    // The whole minute at or above Tc, which the next OK accepts.
    m_hydrograph.m_stormDuration = std::ceil(m_hydrograph.m_timeOfConc);
    // The box must show the new duration as well, because the next OK reads the boxes first and
    // would put the short one back. A Tc of 12.4 gives 13, and a Tc of 12 stays 12.
    ShowDeclared(m_typedFields, *RowOf(HydrographInputs::kStormDuration).field.box,
                 HydrographInputs::kStormDuration, m_hydrograph);
    // Still a refusal although the duration is now long enough: the user sees the changed value
    // and confirms it with another OK.
    return false;
  }
  return true;
}

void CDlgRunCompHydrographs::TakeFields(RationalHydrograph::ERationalHydrograph& hydrograph) const {
  for (std::size_t i = 0; i < std::size(kHydrographInputs); ++i) {
    const HydrographInput& input = *kHydrographInputs[i];
    input.StoreShown(hydrograph,
                     TypedDeclared(m_typedFields, *m_rows[i].field.box, input, hydrograph));
  }
}

void CDlgRunCompHydrographs::accept() {
  // The checks and the computation work on the record, so the typed values have to be in it first.
  // They stay there after a refusal.
  TakeFields(m_hydrograph);
  if (!CheckModifiedInputs()) {
    return;
  }
  if (!m_hydrograph.ComputeHydrograph()) {
    ZovCalcs::ShowMessageBox(m_hydrograph.Refusal(), ZovCalcs::MessageBox::kIconWarning, 0);
    return;
  }
  // A reference to the record's own series, so the names, the units and what the editor changes
  // are part of what Record() returns.
  XYSeries::EXYSeries& series = m_hydrograph.GetSeries();
  series.SetXName("Time");
  series.SetXUnits("min");
  // Time has the same unit on both sides and reads alike in either system, while flow goes from
  // cfs to cms.
  series.SetXConvert("min");
  series.SetYName("Flow");
  series.SetYUnits("cfs");
  series.SetYConvert("cms");
  series.SetConvertUnits(true);
  series.SetForceConvertUnits(false);
  series.SetForceNoConvertUnits(false);
  EditXYSeries(series, this);
  CDialogTavik::accept();
}

}  // namespace RationalDlg::HydrographDlg
