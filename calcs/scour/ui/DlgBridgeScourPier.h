// The pier scour page of the bridge scour dialog.
#pragma once

#include "calcs/scour/ui/BridgeScourPage.h"

namespace BridgeScourDlg {

class CDlgBridgeScourPier : public CBridgeScourPage {
 protected:
  BridgeScour::EScourPage Layout(BridgeScour::EBridgeScourCalc& calc, bool si) const override;
  bool Edit(BridgeScour::EBridgeScourCalc& calc, const BridgeScour::EScourPageRow& row,
            const double* number, long option, bool si) const override;
  bool Toggle(BridgeScour::EBridgeScourCalc& calc,
              const BridgeScour::EScourPageRow& row) const override;
};

}  // namespace BridgeScourDlg
