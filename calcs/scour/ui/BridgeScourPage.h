// A page of the bridge scour dialog: it shows one component of the dialog's working
// copy in the four-column grid and applies what the user types, picks or clicks back to
// that component. Pages hold no state; their layouts come from the engine's page rows.
#pragma once

#include "calcs/scour/BridgeScourCalc.h"
#include "calcs/scour/ScourPageRows.h"

class CSpreadSheetTavik;

namespace BridgeScourDlg {

class CBridgeScourPage {
 public:
  virtual ~CBridgeScourPage() = default;

  // The header row and the page's rows for the component's current state.
  int GetNumRows(BridgeScour::EBridgeScourCalc& calc) const;
  // Rebuilds the grid: the header row, then the page's rows, and the column widths. Hands
  // back the page's rows, grid row r showing rows[r - 1].
  BridgeScour::EScourPage FillGrid(CSpreadSheetTavik& grid,
                                   BridgeScour::EBridgeScourCalc& calc) const;
  // The value cell of the shown row was edited: number is the number typed into a real or
  // a whole-number cell (null for an empty cell or a cell of another kind), option the
  // cell's item data (a list's option index). True when the component may have changed.
  bool OnEndEdit(BridgeScour::EBridgeScourCalc& calc, const BridgeScour::EScourPageRow& row,
                 const double* number, long option) const;
  // The check box of the shown row was clicked; true when the component changed.
  bool OnButtonClick(BridgeScour::EBridgeScourCalc& calc,
                     const BridgeScour::EScourPageRow& row) const;

 protected:
  // Computes the page's component and lays it out.
  virtual BridgeScour::EScourPage Layout(BridgeScour::EBridgeScourCalc& calc, bool si) const = 0;
  // Stores what was entered in the row into the input it edits.
  virtual bool Edit(BridgeScour::EBridgeScourCalc& calc, const BridgeScour::EScourPageRow& row,
                    const double* number, long option, bool si) const;
  virtual bool Toggle(BridgeScour::EBridgeScourCalc& calc,
                      const BridgeScour::EScourPageRow& row) const;
};

// The page of a component index that names no component: the header row alone.
class CBridgeScourEmptyPage : public CBridgeScourPage {
 protected:
  BridgeScour::EScourPage Layout(BridgeScour::EBridgeScourCalc& calc, bool si) const override;
};

}  // namespace BridgeScourDlg
