/*
 * Builds the grid page of a spur in much the same order as the revetment's: channel rows and
 * inputs, then corrections, stone sizes, class and least thickness. It differs in taking a
 * velocity coefficient as an input and in showing a side slope velocity. The bend radius row is
 * put into words for a straight reach.
 */
#include "calcs/protection/RiprapBendResults.h"
#include "calcs/protection/RiprapLayoutResults.h"
#include "calcs/protection/ui/DeclaredInputRow.h"
#include "calcs/protection/ui/DlgRiprap.h"
#include "calcs/protection/ui/ParameterGridPage.h"
#include "calcs/protection/ui/RiprapGridUnits.h"
#include "calcs/protection/ui/StraightReachRow.h"
#include "report/sections/RiprapReportTexts.h"

using RiprapCalcs::ERiprapSpur;

namespace RiprapDlg {

using namespace GridUnits;

void CDlgRiprap::FillSpurGrid(ParameterGridPage& page) {
  ERiprapSpur& spur = m_calc.Spur();
  AddChannelRows(page, spur, true);
  m_marks.channelType = page.Code("  Channel Type", kChannelTypes, spur.GetChannelType());
  AddDeclaredRow(page, RiprapCalcs::kSpurDepthInput, spur);
  AddRiprapShapeRow(page, spur);
  AddDeclaredRow(page, RiprapCalcs::kStabilityCoeffInput, spur,
                 Report::RiprapTexts::kStabilityCoeffNote);
  AddDeclaredRow(page, RiprapCalcs::kThicknessCoeffInput, spur);
  AddDeclaredRow(page, RiprapCalcs::kVelocityCoeffInput, spur);
  AddDeclaredRow(page, RiprapCalcs::kChannelVelocityInput<ERiprapSpur>, spur,
                 "Average Velocity with Spurs");
  const auto& radius = RiprapCalcs::kBendRadiusInput<ERiprapSpur>;
  // The radius row is added while the arguments are evaluated, so it exists before
  // ShowStraightReachInWords looks at it. The row number is not kept, since nothing else on this
  // page needs it; the cell is not locked here as the revetment's is.
  StraightReachRow::ShowStraightReachInWords(
      page.Grid(), AddDeclaredRow(page, radius, spur, Report::RiprapTexts::kStraightRadiusNote),
      radius);
  AddDeclaredRow(page, RiprapCalcs::kSurfaceWidthInput<ERiprapSpur>, spur);
  AddDeclaredRow(page, RiprapCalcs::kBankAngleInput<ERiprapSpur>, spur, "Bank Angle < 4.010");
  page.ResultRow(RiprapCalcs::kBankAngleDegreesResult<ERiprapSpur>, spur,
                 Report::RiprapTexts::kBankAngleDegreesNote);
  AddDeclaredRow(page, RiprapCalcs::kSpecificGravityInput, spur);
  AddDeclaredRow(page, RiprapCalcs::kSafetyFactorInput, spur);
  // The rows above, including the bank angle in degrees, appear whatever this returns. The
  // corrections, sizes and thickness below need it to be true.
  if (!AddResultsHead(page, spur)) {
    return;
  }
  page.ResultRow(RiprapCalcs::kSideSlopeCorrectionResult<ERiprapSpur>, spur);
  page.ResultRow(RiprapCalcs::kSideSlopeVelocityResult, spur,
                 Report::RiprapTexts::kSideSlopeVelocityNote);
  AddSizeRows(page, spur);
  AddClassRows(page, spur);
  page.SubSection("Layout Recommendations");
  page.ResultRow(RiprapCalcs::kMinThicknessResult, spur);
}

}  // namespace RiprapDlg
