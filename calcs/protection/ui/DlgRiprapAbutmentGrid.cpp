#include "calcs/protection/ui/DeclaredInputRow.h"
#include "calcs/protection/ui/DlgRiprap.h"
#include "calcs/protection/ui/ParameterGridPage.h"
#include "calcs/protection/ui/RiprapGridUnits.h"
#include "report/sections/RiprapReportTexts.h"

using RiprapCalcs::ERiprapAbutment;

namespace RiprapDlg {

using namespace GridUnits;

namespace {

// Below this set-back ratio the whole bridge opening governs, from it on the overbank.
constexpr double kOverbankSetBackRatio = 5.0;

}  // namespace

void CDlgRiprap::FillAbutmentGrid(ParameterGridPage& page) {
  ERiprapAbutment& abutment = m_calc.Abutment();
  AddChannelRows(page, abutment, true);
  m_marks.abutmentStructure =
      page.Code("  Structure Type", kAbutmentStructures, abutment.GetStructure());
  if (abutment.GetStructure() == ERiprapAbutment::ABUTMENT) {
    m_marks.abutmentType = page.Code("  Abutment Type", kAbutmentTypes, abutment.GetAbutmentType());
  }
  AddDeclaredRow(page, RiprapCalcs::kSetBackLengthInput, abutment,
                 Report::RiprapTexts::kSetBackNote);
  AddDeclaredRow(page, RiprapCalcs::kMainChannelDepthInput, abutment);
  AddDeclaredRow(page, RiprapCalcs::kToeDepthInput, abutment);
  const int totalRow = AddDeclaredRow(
      page, RiprapCalcs::kAbutmentDischargeInput, abutment,
      "Calculations will use either total or overbank discharges.  Bolded values indicates the "
      "governing discharge");
  const int overbankRow = AddDeclaredRow(page, RiprapCalcs::kOverbankDischargeInput, abutment);
  const int bridgeAreaRow = AddDeclaredRow(page, RiprapCalcs::kBridgeAreaInput, abutment);
  AddDeclaredRow(page, RiprapCalcs::kSetBackAreaInput, abutment);
  const int velocityRow = AddDeclaredRow(page, RiprapCalcs::kMaxVelocityInput, abutment);
  AddDeclaredRow(page, RiprapCalcs::kSpecificGravityInput, abutment);
  const double ratio = abutment.GetSetBackRatio();
  if (ratio > 0.0) {
    const bool whole = ratio < kOverbankSetBackRatio;
    page.Bold(totalRow, whole);
    page.Bold(overbankRow, !whole);
    page.Bold(bridgeAreaRow, whole);
    page.Bold(velocityRow, whole);
  }
  if (!AddResultsHead(page, abutment)) {
    return;
  }
  page.Result("  Set-back ratio", ratio, kNone);
  page.Result("  Characteristic Velocity", abutment.GetCharacteristicVelocity(), kVelocity);
  page.Result("  Froude Number at the Abutment Toe", abutment.GetFroude(), kNone);
  page.Result("  Abutment Coefficient", abutment.GetAbutmentCoeff(), kNone);
  AddD50Rows(page, abutment.GetD50());
  AddClassRows(page, abutment, [&page] { AddAngularShapeRow(page); });
  page.SubSection("Layout");
  page.Result("    Riprap Thickness", abutment.GetMinThickness(), kSmallLength);
  page.Result("    Minimum Horizontal Extent of the Toe Apron from the Abutment Toe",
              abutment.GetToeApronExtent(), kLength);
  page.Result(
      "    Minimum Extent of \u201cWrap Around\u201d beyond the Abutment Radius, along the "
      "Approach Embankment",
      abutment.GetWrapAroundExtent(), kLength, "See HEC 23, Figure 14.7");
}

}  // namespace RiprapDlg
