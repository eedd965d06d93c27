#include "calcs/protection/ui/DeclaredInputRow.h"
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
  AddDeclaredRow(page, RiprapCalcs::kLocalDepthInput, revetment);
  AddRiprapShapeRow(page, revetment);
  AddDeclaredRow(page, RiprapCalcs::kStabilityCoeffInput, revetment,
                 Report::RiprapTexts::kStabilityCoeffNote);
  AddDeclaredRow(page, RiprapCalcs::kThicknessCoeffInput, revetment);
  AddDeclaredRow(page, RiprapCalcs::kChannelVelocityInput<ERiprapRevetment>, revetment);
  const int radiusRow = AddDeclaredRow(page, RiprapCalcs::kBendRadiusInput<ERiprapRevetment>,
                                       revetment, Report::RiprapTexts::kStraightRadiusNote);
  if (revetment.GetProtectionLocation() == ERiprapRevetment::STRAIGHT) {
    SetGridCellReadOnly(page.Grid(), radiusRow, 1, GridReadOnlyColor);
  }
  AddDeclaredRow(page, RiprapCalcs::kSurfaceWidthInput<ERiprapRevetment>, revetment);
  AddDeclaredRow(page, RiprapCalcs::kBankAngleInput<ERiprapRevetment>, revetment,
                 Report::RiprapTexts::kBankAngleNote);
  page.Result("  Bank Angle", revetment.GetBankAngleDegrees(), kDegrees, "14 < Bank Angle < 46");
  m_marks.protectionLocation =
      page.Code("  Protection Location", kProtectionLocations, revetment.GetProtectionLocation());
  AddDeclaredRow(page, RiprapCalcs::kSpecificGravityInput, revetment);
  AddDeclaredRow(page, RiprapCalcs::kSafetyFactorInput, revetment);
  if (!AddResultsHead(page, revetment)) {
    return;
  }
  page.Result("  Side Slope Correction Factor", revetment.GetK1(), kNone);
  page.Result("  Velocity Distribution Coefficient", revetment.GetCv(), kNone);
  AddDesignVelocityRow(page, revetment, "Design velocity never less than average channel velocity");
  AddSizeRows(page, revetment.GetD30(), revetment.GetD50());
  AddClassRows(page, revetment);
  page.SubSection("Layout");
  page.Result("    Minimum Riprap Thickness", revetment.GetMinThickness(), kSmallLength);
}

}  // namespace RiprapDlg
