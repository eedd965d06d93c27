#include "calcs/hydrology/ui/RunRationalIDFDialog.h"

#include "calcs/hydrology/RationalCalcs.h"
#include "calcs/hydrology/ui/DlgIDFRational.h"

bool RunRationalIDFDialog(RationalCalcs::ERationalCalcs& rational, QWidget* parent) {
  RationalDlg::IDFDlg::CDlgIDFRational dialog(parent);
  IDFCalcs::EIDFCalcs idf = rational.m_idfCalc;
  idf.m_rainfallI = rational.m_intensity;
  idf.m_timeConc = rational.m_timeOfConc;
  dialog.SetRecord(idf);
  if (dialog.exec() != QDialog::Accepted) {
    return false;
  }
  // The recurrence interval shows once a curve is taken here; OK on the curve in use
  // changes nothing.
  const bool sameCurve =
      rational.m_useIDFCalc && dialog.Record().m_curveIndex == rational.m_idfCalc.m_curveIndex;
  rational.m_idfCalc = dialog.Record();
  // Stored as it is: the intensity belongs to the IDF curves, not to an entry.
  rational.m_intensity = rational.m_idfCalc.m_rainfallI;
  rational.m_timeOfConc = rational.m_idfCalc.GetTimeOfConcentration();
  rational.m_idfCalc.m_timeConc = rational.m_timeOfConc;
  rational.m_idfCalc.m_timeSpecIDF = rational.m_idfCalc.m_timeSpecIDF || !sameCurve;
  rational.m_useIDFCalc = true;
  return true;
}
