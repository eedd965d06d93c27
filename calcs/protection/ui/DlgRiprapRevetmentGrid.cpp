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
  page.InputOf(RiprapCalcs::kLocalDepthOfFlow, revetment.GetLocalDepth());
  AddRiprapShapeRow(page, revetment);
  page.InputOf(RiprapCalcs::kStabilityCoefficient, revetment.GetStabilityCoeff(),
               Report::RiprapTexts::kStabilityCoeffNote);
  page.InputOf(RiprapCalcs::kBlanketThicknessCoefficient, revetment.GetThicknessCoeff());
  page.InputOf(RiprapCalcs::kCrossSectionAverageVelocity, revetment.GetAverageVelocity());
  const int radiusRow = page.InputOf(RiprapCalcs::kBendRadius, revetment.GetBendRadius(),
                                     Report::RiprapTexts::kStraightRadiusNote, 0);
  if (revetment.GetProtectionLocation() == ERiprapRevetment::STRAIGHT) {
    SetGridCellReadOnly(page.Grid(), radiusRow, 1, GridReadOnlyColor);
  }
  page.InputOf(RiprapCalcs::kBendSurfaceWidth, revetment.GetSurfaceWidth());
  page.InputOf(RiprapCalcs::kBankAngleHV, revetment.GetBankAngle(), kBankAngle,
               Report::RiprapTexts::kBankAngleNote);
  page.Result("  Bank Angle", revetment.GetBankAngleDegrees(), kDegrees, "14 < Bank Angle < 46");
  m_marks.protectionLocation =
      page.Code("  Protection Location", kProtectionLocations, revetment.GetProtectionLocation());
  page.InputOf(RiprapCalcs::kSpecificGravityOfRiprap, revetment.GetSpecificGravity());
  page.InputOf(RiprapCalcs::kSafetyFactor, revetment.GetSafetyFactor());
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
