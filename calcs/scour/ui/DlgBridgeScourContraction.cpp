/*
 * Passes m_contraction of the working copy to the engine, which lays it out and stores a typed
 * number.
 */
#include "calcs/scour/ui/DlgBridgeScourContraction.h"

#include "calcs/scour/ContractionPage.h"

namespace BridgeScourDlg {

BridgeScour::EScourPage CDlgBridgeScourContraction::Layout(BridgeScour::EBridgeScourCalc& calc,
                                                           bool si) const {
  return BridgeScour::ContractionPageRows(calc.m_contraction, si);
}

// The option index is left unnamed because EditContractionPage takes just the number.
bool CDlgBridgeScourContraction::Edit(BridgeScour::EBridgeScourCalc& calc,
                                      const BridgeScour::EScourPageRow& row, const double* number,
                                      long, bool si) const {
  return BridgeScour::EditContractionPage(calc.m_contraction, row, number, si);
}

}  // namespace BridgeScourDlg
