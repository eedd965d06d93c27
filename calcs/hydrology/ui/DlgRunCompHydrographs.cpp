#include "calcs/hydrology/ui/DlgRunCompHydrographs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "calcs/hydrology/HydrologyRanges.h"
#include "core/MessageReporter.h"
#include "kit/DialogButtons.h"
#include "kit/DlgXYSeries.h"
#include "kit/RangeRefusal.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/EditTavik.h"

namespace RationalDlg::HydrographDlg {

using RationalHydrograph::ERationalHydrograph;

namespace {

// In the order of the method codes.
constexpr const char* kMethodNames[] = {"Dekalb hydrograph method", "Modified hydrograph method",
                                        "Rational method hydrograph", "Universal hydrograph method",
                                        "User defined hydrograph"};

constexpr const char* kRecessionMessage = "The falling limb factor (R) must be greater than zero";
constexpr const char* kDurationMessage =
    "The storm duration must be greater than or equal to the time of concentration";

// The fields show the decimals their values have.
constexpr int kAutomaticDecimals = -1;

}  // namespace

CDlgRunCompHydrographs::CDlgRunCompHydrographs(QWidget* parent)
    : CDialogTavik(kTemplateId, parent) {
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
  for (const char* name : kMethodNames) {
    m_methodList->addItem(QString::fromUtf8(name));
  }
  grid->addWidget(m_methodList, 0, 1, 1, 2);
  // The fields stand before their labels.
  m_recession = AddUnitField(grid, 1, nullptr, kRecessionId, 0, DisplayUnits::kNone);
  m_recessionLabel = MakeDialogLabel("R (Recession limb coefficient)", group, kRecessionLabelId);
  grid->addWidget(m_recessionLabel, 1, 2);
  m_duration = AddUnitField(grid, 2, nullptr, kDurationId, 0, DisplayUnits::kNone);
  m_durationLabel = MakeDialogLabel("Storm Duration (min)", group, kDurationLabelId);
  grid->addWidget(m_durationLabel, 2, 2);
  RefuseOutsideRange(*m_recession.box, HydrologyRanges::kRecessionLimb);
  RefuseOutsideRange(*m_duration.box, HydrologyRanges::kStormDuration);

  LayOutWithOkCancel(this, group);
  auto* buttons = findChild<QDialogButtonBox*>();
  SetControlId(buttons->button(QDialogButtonBox::Ok), kOkId);
  SetControlId(buttons->button(QDialogButtonBox::Cancel), kCancelId);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  connect(m_methodList, QOverload<int>::of(&QComboBox::activated), this,
          [this](int method) { OnSelchangeMethod(method); });
}

void CDlgRunCompHydrographs::OnInitDialog() {
  CDialogTavik::OnInitDialog();
  SelectChoice(m_methodList, m_hydrograph.m_hydroType);
  // A storm shorter than the time of concentration makes no trapezoid.
  if (m_hydrograph.m_stormDuration < m_hydrograph.m_timeOfConc) {
    m_hydrograph.m_stormDuration = m_hydrograph.m_timeOfConc;
  }
  m_typedFields.Show(m_recession, m_hydrograph.m_recessionLimb, kAutomaticDecimals);
  m_typedFields.Show(m_duration, m_hydrograph.m_stormDuration, kAutomaticDecimals);
  UpdateControls();
}

void CDlgRunCompHydrographs::UpdateControls() {
  const bool modified = m_hydrograph.m_hydroType == RationalHydrograph::MODIFIED;
  SetEnabled({m_recession.box, m_duration.box, m_recessionLabel, m_durationLabel}, modified);
}

void CDlgRunCompHydrographs::OnSelchangeMethod(int method) {
  m_hydrograph.m_hydroType = method;
  UpdateControls();
}

bool CDlgRunCompHydrographs::CheckModifiedInputs() {
  if (m_hydrograph.m_hydroType != RationalHydrograph::MODIFIED) {
    return true;
  }
  if (!(m_hydrograph.m_recessionLimb > 0.0)) {
    ZovCalcs::ShowMessageBox(kRecessionMessage, ZovCalcs::MessageBox::kIconWarning, 0);
    return false;
  }
  if (!m_hydrograph.CheckModifiedRanges(false)) {
    return false;
  }
  if (m_hydrograph.m_stormDuration < m_hydrograph.m_timeOfConc) {
    ZovCalcs::ShowMessageBox(kDurationMessage, ZovCalcs::MessageBox::kIconWarning, 0);
    // The whole minute at or above Tc, which the next OK accepts.
    m_hydrograph.m_stormDuration = std::ceil(m_hydrograph.m_timeOfConc);
    m_typedFields.Show(m_duration, m_hydrograph.m_stormDuration, kAutomaticDecimals);
    return false;
  }
  return true;
}

void CDlgRunCompHydrographs::accept() {
  m_hydrograph.m_recessionLimb = m_typedFields.Value(m_recession, m_hydrograph.m_recessionLimb);
  m_hydrograph.m_stormDuration = m_typedFields.Value(m_duration, m_hydrograph.m_stormDuration);
  if (!CheckModifiedInputs()) {
    return;
  }
  if (!m_hydrograph.ComputeHydrograph()) {
    ZovCalcs::ShowMessageBox(m_hydrograph.IsTooLong() ? RationalHydrograph::kTooLongMessage
                                                      : RationalHydrograph::kNotComputedMessage,
                             ZovCalcs::MessageBox::kIconWarning, 0);
    return;
  }
  XYSeries::EXYSeries& series = m_hydrograph.GetSeries();
  series.SetXName("Time");
  series.SetXUnits("min");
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
