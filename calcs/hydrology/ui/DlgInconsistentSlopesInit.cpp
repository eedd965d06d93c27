/*
 * Builds the short dialog from four plain numbers, deriving the matching values before the base
 * class lays out its single group. Its extra button replaces it with the full dialog on the same
 * values, whose choice then ends this one.
 */
#include "calcs/hydrology/ui/DlgInconsistentSlopesInit.h"

#include <QBoxLayout>
#include <QPushButton>

#include "tavikutil/ControlId.h"

namespace RationalDlg::TimeDlg {
namespace {

// A free function, because the base constructor needs finished values before this object's own
// body runs.
SlopeFixValues MatchingValues(double calculatorSlope, double topElevation, double bottomElevation,
                              double length) {
  SlopeFixValues values;
  values.calculatorSlope = calculatorSlope;
  values.topElevation = topElevation;
  values.bottomElevation = bottomElevation;
  values.length = length;
  values.ComputeMatchingValues();
  return values;
}

}  // namespace

CDlgInconsistentSlopesInit::CDlgInconsistentSlopesInit(double calculatorSlope, double topElevation,
                                                       double bottomElevation, double length,
                                                       QWidget* parent)
    : CDlgInconsistentSlopes(MatchingValues(calculatorSlope, topElevation, bottomElevation, length),
                             kTemplateId, "Adjust Calculator Slope", false, parent) {
  auto* moreOptions = new QPushButton(QStringLiteral("More Options..."), this);
  SetControlId(moreOptions, kMoreOptionsId);
  moreOptions->setAutoDefault(false);
  connect(moreOptions, &QPushButton::clicked, this, &CDlgInconsistentSlopesInit::OnMoreOptions);
  // Index 1 puts the button after the stretch and before Cancel.
  ButtonRow()->insertWidget(1, moreOptions);
}

void CDlgInconsistentSlopesInit::OnMoreOptions() {
  hide();
  CDlgInconsistentSlopes options(Values(), parentWidget());
  // Cancel in the full dialog still accepts this one, with a choice of 0, so callers must check
  // Choice() as well as the result.
  Choose(options.exec() == QDialog::Accepted ? options.Choice() : kNoSlopeFix);
}

}  // namespace RationalDlg::TimeDlg
