/*
 * Lets the dialog show and change m_pier of its working copy through the engine's pier functions.
 */
#include "calcs/scour/ui/DlgBridgeScourPier.h"

#include "calcs/scour/PierPage.h"

namespace BridgeScourDlg {

BridgeScour::EScourPage CDlgBridgeScourPier::Layout(BridgeScour::EBridgeScourCalc& calc,
                                                    bool si) const {
  return BridgeScour::PierPageRows(calc.m_pier, si);
}

bool CDlgBridgeScourPier::Edit(BridgeScour::EBridgeScourCalc& calc,
                               const BridgeScour::EScourPageRow& row, const double* number,
                               long option, bool si) const {
  return BridgeScour::EditPierPage(calc.m_pier, row, number, option, si);
}

// The result matters: on true the dialog rebuilds the grid, on false the grid stays as it was.
bool CDlgBridgeScourPier::Toggle(BridgeScour::EBridgeScourCalc& calc,
                                 const BridgeScour::EScourPageRow& row) const {
  return BridgeScour::TogglePierPage(calc.m_pier, row);
}

}  // namespace BridgeScourDlg
