#include "calcs/protection/ui/DlgRiprap.h"
#include "calcs/protection/ui/ParameterGridPage.h"
#include "calcs/protection/ui/RiprapGridUnits.h"
#include "report/sections/RiprapReportTexts.h"

using RiprapCalcs::ERiprapRevetment;

namespace RiprapDlg {

using namespace GridUnits;

void CDlgRiprap::FillRevetmentGrid(ParameterGridPage& page) {
  ERiprapRevetment& revetment = m_calc.Revetment();
  AddChannelRows(page, revetment, true);
  m_marks.channelType = page.Code("  Channel Type", kChannelTypes, revetment.GetChannelType());
  page.Input("  Local Depth of Flow", revetment.GetLocalDepth(), kLength);
  AddRiprapShapeRow(page, revetment);
  page.Input("  Stability Coefficient", revetment.GetStabilityCoeff(), kNone,
             Report::RiprapTexts::kStabilityCoeffNote);
  page.Input("  Blanket Thickness Coefficient", revetment.GetThicknessCoeff(), kNone);
  page.Input("  Channel Cross-sectional Average Velocity", revetment.GetAverageVelocity(),
             kVelocity);
  const int radiusRow =
      page.Input("  Centerline Radius of Curvature of Channel Bend", revetment.GetBendRadius(),
                 kLength, Report::RiprapTexts::kStraightRadiusNote, 0);
  if (revetment.GetProtectionLocation() == ERiprapRevetment::STRAIGHT) {
    SetGridCellReadOnly(page.Grid(), radiusRow, 1, GridReadOnlyColor);
  }
  page.Input("  Width of Water Surface at Upstream End of Channel Bend",
             revetment.GetSurfaceWidth(), kLength);
  page.Input("  Bank Angle", revetment.GetBankAngle(), kBankAngle,
             Report::RiprapTexts::kBankAngleNote);
  page.Result("  Bank Angle", revetment.GetBankAngleDegrees(), kDegrees, "14 < Bank Angle < 46");
  m_marks.protectionLocation =
      page.Code("  Protection Location", kProtectionLocations, revetment.GetProtectionLocation());
  page.Input("  Specific Gravity of Riprap", revetment.GetSpecificGravity(), kNone);
  page.Input("  Safety Factor", revetment.GetSafetyFactor(), kNone);
  if (!AddResultsHead(page, revetment)) {
    return;
  }
  page.Result("  Side Slope Correction Factor", revetment.GetK1(), kNone);
  page.Result("  Velocity Distribution Coefficient", revetment.GetCv(), kNone);
  page.Result("  Design Velocity", revetment.GetDesignVelocity(), kVelocity,
              "Design velocity never less than average channel velocity");
  AddSizeRows(page, revetment.GetD30(), revetment.GetD50());
  AddClassRows(page, revetment);
  page.SubSection("Layout");
  page.Result("    Minimum Riprap Thickness", revetment.GetMinThickness(), kSmallLength);
}

}  // namespace RiprapDlg
