/*
 * Gives the dialog access to m_special of its working copy through the engine's special-condition
 * functions.
 */
#include "calcs/scour/ui/DlgBridgeScourUnusual.h"

#include "calcs/scour/UnusualConditionsPage.h"

namespace BridgeScourDlg {

BridgeScour::EScourPage CDlgBridgeScourSpecial::Layout(BridgeScour::EBridgeScourCalc& calc,
                                                       bool si) const {
  return BridgeScour::SpecialPageRows(calc.m_special, si);
}

// Can wait for the user's answer when a D50 lies below the case's limit.
bool CDlgBridgeScourSpecial::Edit(BridgeScour::EBridgeScourCalc& calc,
                                  const BridgeScour::EScourPageRow& row, const double* number,
                                  long option, bool si) const {
  return BridgeScour::EditSpecialPage(calc.m_special, row, number, option, si);
}

}  // namespace BridgeScourDlg
