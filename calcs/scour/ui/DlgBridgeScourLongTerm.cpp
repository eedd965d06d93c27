/*
 * Joins the dialog to m_longTerm in its working copy; the engine's long-term functions do the
 * layout and apply edits and clicks.
 */
#include "calcs/scour/ui/DlgBridgeScourLongTerm.h"

#include "calcs/scour/LongTermPage.h"

namespace BridgeScourDlg {

BridgeScour::EScourPage CDlgBridgeScourLongTerm::Layout(BridgeScour::EBridgeScourCalc& calc,
                                                        bool si) const {
  return BridgeScour::LongTermPageRows(calc.m_longTerm, si);
}

// The dialog also calls this for a cell left empty, with number null, so what an empty entry means
// is settled in EditLongTermPage.
bool CDlgBridgeScourLongTerm::Edit(BridgeScour::EBridgeScourCalc& calc,
                                   const BridgeScour::EScourPageRow& row, const double* number,
                                   long option, bool si) const {
  return BridgeScour::EditLongTermPage(calc.m_longTerm, row, number, option, si);
}

bool CDlgBridgeScourLongTerm::Toggle(BridgeScour::EBridgeScourCalc& calc,
                                     const BridgeScour::EScourPageRow& row) const {
  return BridgeScour::ToggleLongTermPage(calc.m_longTerm, row);
}

}  // namespace BridgeScourDlg
