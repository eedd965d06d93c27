// The first of the slope dialogs: it offers only the recommended fix, setting the
// calculator's slope to the segment's slope, and "More Options..." for the full choice.
// It changes nothing itself; the caller reads the choice, whichever dialog it came from.
#pragma once

#include "calcs/hydrology/ui/DlgInconsistentSlopes.h"

namespace RationalDlg::TimeDlg {

class CDlgInconsistentSlopesInit : public CDlgInconsistentSlopes {
  Q_OBJECT

 public:
  static constexpr unsigned kTemplateId = 4566;

  // The calculator's slope Sc (ft/ft) and the segment's top and bottom elevations and
  // length (ft); the matching values follow from them.
  CDlgInconsistentSlopesInit(double calculatorSlope, double topElevation, double bottomElevation,
                             double length, QWidget* parent = nullptr);

 private:
  // Hides this dialog while the full one runs, takes its choice (none after its Cancel)
  // and ends with OK.
  void OnMoreOptions();
};

}  // namespace RationalDlg::TimeDlg
