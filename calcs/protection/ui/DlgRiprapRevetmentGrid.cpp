/*
 * Builds the grid page of a bank revetment: channel rows and inputs first, then corrections,
 * design velocity, stone sizes, class and the least thickness. The bend radius gets special
 * handling, because a straight reach is shown in words instead of a number. The protection
 * location, a code further down the page, decides whether that radius can be edited.
 */
#include "calcs/protection/RiprapBendResults.h"
#include "calcs/protection/RiprapLayoutResults.h"
#include "calcs/protection/ui/DeclaredInputRow.h"
#include "calcs/protection/ui/DlgRiprap.h"
#include "calcs/protection/ui/ParameterGridPage.h"
#include "calcs/protection/ui/RiprapGridUnits.h"
#include "calcs/protection/ui/StraightReachRow.h"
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
  const auto& radius = RiprapCalcs::kBendRadiusInput<ERiprapRevetment>;
  // The row number is kept because two later steps work on this same row: putting the straight
  // reach into words and locking the cell. Both need the row to exist already.
  const int radiusRow =
      AddDeclaredRow(page, radius, revetment, Report::RiprapTexts::kStraightRadiusNote);
  // OnValueEdited asks the grid whether a row shows these words. If it does, kStraightRadius is
  // stored as it is, without the range check or unit conversion a typed number goes through.
  StraightReachRow::ShowStraightReachInWords(page.Grid(), radiusRow, radius);
  // With the location set to STRAIGHT the radius is not the user's to choose, so its value cell in
  // column 1 is made read-only and coloured to show it.
  if (revetment.GetProtectionLocation() == ERiprapRevetment::STRAIGHT) {
    SetGridCellReadOnly(page.Grid(), radiusRow, 1, GridReadOnlyColor);
  }
  AddDeclaredRow(page, RiprapCalcs::kSurfaceWidthInput<ERiprapRevetment>, revetment);
  AddDeclaredRow(page, RiprapCalcs::kBankAngleInput<ERiprapRevetment>, revetment,
                 Report::RiprapTexts::kBankAngleNote);
  // The same angle in degrees is a result, placed under its input and shown before the results
  // head has been passed.
  page.ResultRow(RiprapCalcs::kBankAngleDegreesResult<ERiprapRevetment>, revetment,
                 Report::RiprapTexts::kBankAngleDegreesNote);
  m_marks.protectionLocation =
      page.Code("  Protection Location", kProtectionLocations, revetment.GetProtectionLocation());
  AddDeclaredRow(page, RiprapCalcs::kSpecificGravityInput, revetment);
  AddDeclaredRow(page, RiprapCalcs::kSafetyFactorInput, revetment);
  if (!AddResultsHead(page, revetment)) {
    return;
  }
  page.ResultRow(RiprapCalcs::kSideSlopeCorrectionResult<ERiprapRevetment>, revetment);
  page.ResultRow(RiprapCalcs::kVelocityDistributionResult, revetment);
  AddDesignVelocityRow(page, revetment);
  AddSizeRows(page, revetment);
  AddClassRows(page, revetment);
  page.SubSection("Layout");
  page.ResultRow(RiprapCalcs::kMinThicknessResult, revetment, std::string(), kLayoutIndent);
}

}  // namespace RiprapDlg
