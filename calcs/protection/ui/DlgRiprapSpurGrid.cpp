#include "calcs/protection/ui/DlgRiprap.h"
#include "calcs/protection/ui/ParameterGridPage.h"
#include "calcs/protection/ui/RiprapGridUnits.h"
#include "report/sections/RiprapReportTexts.h"

using RiprapCalcs::ERiprapSpur;

namespace RiprapDlg {

using namespace GridUnits;

void CDlgRiprap::FillSpurGrid(ParameterGridPage& page) {
  ERiprapSpur& spur = m_calc.Spur();
  AddChannelRows(page, spur, true);
  m_marks.channelType = page.Code("  Channel Type", kChannelTypes, spur.GetChannelType());
  page.Input("  Flow Depth at End of Spurs", spur.GetSpurDepth(), kLength);
  AddRiprapShapeRow(page, spur);
  page.Input("  Stability Coefficient", spur.GetStabilityCoeff(), kNone,
             Report::RiprapTexts::kStabilityCoeffNote);
  page.Input("  Blanket Thickness Coefficient", spur.GetThicknessCoeff(), kNone);
  page.Input("  Velocity Distribution Coefficient", spur.GetVelocityCoeff(), kNone);
  page.Input("  Channel Cross-sectional Average Velocity", spur.GetAverageVelocity(), kVelocity,
             "Average Velocity with Spurs");
  page.Input("  Centerline Radius of Curvature of Channel Bend", spur.GetBendRadius(), kLength);
  page.Input("  Width of Water Surface at Upstream End of Channel Bend", spur.GetSurfaceWidth(),
             kLength);
  page.Input("  Bank Angle", spur.GetBankAngle(), kBankAngle, "Bank Angle < 4.011");
  page.Result("  Bank Angle", spur.GetBankAngleDegrees(), kDegrees, "14 < Bank Angle");
  page.Input("  Specific Gravity of Riprap", spur.GetSpecificGravity(), kNone);
  page.Input("  Safety Factor", spur.GetSafetyFactor(), kNone);
  if (!AddResultsHead(page, spur)) {
    return;
  }
  page.Result("  Side Slope Correction Factor", spur.GetK1(), kNone);
  page.Result("  Local Velocity on the Side Slope", spur.GetLocalVelocity(), kVelocity,
              "Local velocity never less than average channel velocity");
  AddSizeRows(page, spur.GetD30(), spur.GetD50());
  AddClassRows(page, spur);
  page.SubSection("Layout Recommendations");
  page.Result("  Riprap Thickness", spur.GetMinThickness(), kSmallLength);
}

}  // namespace RiprapDlg
