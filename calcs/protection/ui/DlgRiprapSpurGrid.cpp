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
  page.InputOf(RiprapCalcs::kFlowDepthAtEndOfSpurs, spur.GetSpurDepth());
  AddRiprapShapeRow(page, spur);
  page.InputOf(RiprapCalcs::kStabilityCoefficient, spur.GetStabilityCoeff(),
               Report::RiprapTexts::kStabilityCoeffNote);
  page.InputOf(RiprapCalcs::kBlanketThicknessCoefficient, spur.GetThicknessCoeff());
  page.InputOf(RiprapCalcs::kVelocityDistributionCoefficient, spur.GetVelocityCoeff());
  page.InputOf(RiprapCalcs::kCrossSectionAverageVelocity, spur.GetAverageVelocity(),
               "Average Velocity with Spurs");
  page.InputOf(RiprapCalcs::kBendRadius, spur.GetBendRadius());
  page.InputOf(RiprapCalcs::kBendSurfaceWidth, spur.GetSurfaceWidth());
  page.InputOf(RiprapCalcs::kBankAngleHV, spur.GetBankAngle(), kBankAngle, "Bank Angle < 4.011");
  page.Result("  Bank Angle", spur.GetBankAngleDegrees(), kDegrees, "14 < Bank Angle");
  page.InputOf(RiprapCalcs::kSpecificGravityOfRiprap, spur.GetSpecificGravity());
  page.InputOf(RiprapCalcs::kSafetyFactor, spur.GetSafetyFactor());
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
