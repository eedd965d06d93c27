/*
 * Passes an IDF record's time of concentration through its dialog and back.
 */
#include "calcs/hydrology/ui/RunTimeOfConcentrationDialog.h"

#include "calcs/hydrology/NOAAAtlas2.h"
#include "calcs/hydrology/ui/DlgTimeOfConcentration.h"

bool RunTimeOfConcentrationDialog(IDFCalcs::EIDFCalcs& idf) {
  TimeOfConcentration::ETimeOfConcentration record = idf.m_timeOfConcentration;
  double& p2 = record.m_sheetFlow.m_p2;                           // in
  const double noaaDepth = idf.m_idfInput.m_var[NOAAAtlas2::X2];  // VAR2, in
  // Must run before SetRecord, since p2 refers into the local record: a p2 of 0 with a depth of
  // 3.2 becomes 3.2, while 2.5 stays.
  if (idf.m_idfInput.m_dataType == IDFInputCalcs::NOAAATLAS2 && noaaDepth > 0.0 && p2 == 0.0) {
    p2 = noaaDepth;
  }
  RationalDlg::TimeDlg::CDlgTimeOfConcentration dialog;
  dialog.SetRecord(record);
  if (dialog.exec() != QDialog::Accepted) {
    return false;
  }
  idf.m_timeOfConcentration = dialog.Record();
  idf.UpdateTimeOfConcentration();
  return true;
}
