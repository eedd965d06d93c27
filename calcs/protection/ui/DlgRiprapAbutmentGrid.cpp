/*
 * Builds the grid for an abutment analysis: the channel rows, the structure choices, the declared
 * inputs, then the results and the layout extents. The row numbers that the page hands back serve
 * two ends: those of the choices go into m_marks for the edit handlers, and those of four inputs
 * are kept until the set-back ratio tells which of them to bold. Results are added only when
 * AddResultsHead allows them.
 */
#include "calcs/protection/RiprapAbutmentResults.h"
#include "calcs/protection/RiprapLayoutResults.h"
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
  // Only this structure has an abutment type. For the others the mark is not assigned here, so it
  // must already be -1 on entry, or a handler could take an unrelated row for this choice.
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
  // A ratio of 0 or less picks no governing discharge, so no row's weight is set. At 4.9 the total
  // discharge, bridge area and velocity are bold; at exactly 5.0 the overbank discharge is bold
  // instead.
  if (ratio > 0.0) {
    const bool whole = ratio < kOverbankSetBackRatio;
    page.Bold(totalRow, whole);
    page.Bold(overbankRow, !whole);
    page.Bold(bridgeAreaRow, whole);
    page.Bold(velocityRow, whole);
  }
  // The inputs and their bolding are finished before this check, so a refused analysis still shows
  // what has to be corrected.
  if (!AddResultsHead(page, abutment)) {
    return;
  }
  using RiprapCalcs::AbutmentResults;
  page.ResultRow(AbutmentResults::kSetBackRatio, abutment);
  page.ResultRow(AbutmentResults::kCharacteristicVelocity, abutment);
  page.ResultRow(AbutmentResults::kToeFroude, abutment);
  page.ResultRow(AbutmentResults::kAbutmentCoeff, abutment);
  AddD50Rows(page, abutment);
  // The shape note goes in as a callback because it has to stand ahead of the class summary, which
  // AddClassRows writes itself.
  AddClassRows(page, abutment, [&page] { AddAngularShapeRow(page); });
  page.SubSection("Layout");
  using RiprapCalcs::AbutmentLayout;
  page.ResultRow(RiprapCalcs::kMinThicknessResult, abutment, std::string(), kLayoutIndent);
  page.ResultRow(AbutmentLayout::kToeApronExtent, abutment, std::string(), kLayoutIndent);
  page.ResultRow(AbutmentLayout::kWrapAroundExtent, abutment,
                 Report::RiprapTexts::kAbutmentFigureNote, kLayoutIndent);
}

}  // namespace RiprapDlg
