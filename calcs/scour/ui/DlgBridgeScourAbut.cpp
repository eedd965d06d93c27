/*
 * Picks m_abutment out of the dialog's working copy and leaves laying it out, storing an entry and
 * switching a check box to the engine's abutment functions.
 */
#include "calcs/scour/ui/DlgBridgeScourAbut.h"

#include "calcs/scour/AbutmentPage.h"

namespace BridgeScourDlg {

BridgeScour::EScourPage CDlgBridgeScourAbut::Layout(BridgeScour::EBridgeScourCalc& calc,
                                                    bool si) const {
  return BridgeScour::AbutmentPageRows(calc.m_abutment, si);
}

bool CDlgBridgeScourAbut::Edit(BridgeScour::EBridgeScourCalc& calc,
                               const BridgeScour::EScourPageRow& row, const double* number,
                               long option, bool si) const {
  return BridgeScour::EditAbutmentPage(calc.m_abutment, row, number, option, si);
}

// Takes no unit flag, since a click brings no number to convert.
bool CDlgBridgeScourAbut::Toggle(BridgeScour::EBridgeScourCalc& calc,
                                 const BridgeScour::EScourPageRow& row) const {
  return BridgeScour::ToggleAbutmentPage(calc.m_abutment, row);
}

}  // namespace BridgeScourDlg
