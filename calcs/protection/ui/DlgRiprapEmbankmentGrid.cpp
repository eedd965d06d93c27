/*
 * Builds the grid page of an embankment that can be overtopped. It shows the channel and weir the
 * structure draws on, then its own inputs, then the results. Missing channel or weir geometry only
 * puts a notice in place of values and the page goes on; a false return from AddResultsHead is
 * what ends it early. Rows that are edited or pressed later are remembered in m_marks.
 */
#include "calcs/protection/RiprapResults.h"
#include "calcs/protection/RiprapStructureResults.h"
#include "calcs/protection/RiprapTakenValues.h"
#include "calcs/protection/ui/DeclaredInputRow.h"
#include "calcs/protection/ui/DlgRiprap.h"
#include "calcs/protection/ui/ParameterGridPage.h"
#include "calcs/protection/ui/RiprapGridUnits.h"

using RiprapCalcs::ERiprapEmbankment;

namespace RiprapDlg {

using namespace GridUnits;

void CDlgRiprap::FillEmbankmentGrid(ParameterGridPage& page) {
  ERiprapEmbankment& embankment = m_calc.Embankment();
  AddChannelChoiceRows(page, embankment, true);
  if (!embankment.IsGeometryComputed()) {
    page.Section("Insufficient Information for Channel Calculator");
  }
  AddChannelTransferRow(page);

  page.Section("  Weir Parameters");
  // The last two arguments are the marks of the weir choice and its calculator button, handed over
  // for the call to set.
  AddSourceChoice(page, ZovCalcs::WEIR, "  Select Weir", "Weir Calculator...", m_marks.selectWeir,
                  m_marks.weirButton);
  if (embankment.IsWeirGeometryComputed()) {
    using Weir = RiprapCalcs::EmbankmentWeirResults;
    page.ResultRow(Weir::kFlow, embankment);
    page.ResultRow(Weir::kCoefficient, embankment);
    // The length row depends on the weir handed over having a crest; the flow, coefficient and
    // head rows do not.
    if (m_calc.HandedWeirHasCrest()) {
      page.ResultRow(Weir::kLength, embankment);
    }
    page.ResultRow(Weir::kHead, embankment);
  } else {
    page.Section("Insufficient Information for Weir Calculator");
  }
  m_marks.weirTransfer = page.Button(std::string(), RiprapCalcs::kWeirTransferText, std::string());
  // The transfer button's row is added whatever the state, and only its cell in column 1 is
  // switched. It is enabled when a weir is selected (index 0 or higher) and WeirPositionProblem
  // returns no text.
  page.Grid().EnableCell(m_marks.weirTransfer, 1,
                         m_calc.GetSelWeir() >= 0 && m_calc.WeirPositionProblem().empty());

  page.Section("Input Parameters");
  AddDeclaredRow(page, RiprapCalcs::kEmbankmentSlopeInput, embankment);
  AddDeclaredRow(page, RiprapCalcs::kEmbankmentDischargeInput, embankment);
  AddDeclaredRow(page, RiprapCalcs::kOvertopLengthInput, embankment);
  AddDeclaredRow(page, RiprapCalcs::kCrestCoeffInput, embankment);
  // This is a computed value, but it stands among the inputs and before the results head, so it is
  // shown even when the results are not.
  page.ResultRow(RiprapCalcs::kSizingCoefficientResult, embankment);
  AddDeclaredRow(page, RiprapCalcs::kUniformityInput, embankment, "D60/D10");
  AddDeclaredRow(page, RiprapCalcs::kPorosityInput, embankment);
  AddDeclaredRow(page, RiprapCalcs::kAngleOfReposeInput, embankment);
  AddDeclaredRow(page, RiprapCalcs::kSpecificGravityInput, embankment);
  if (!AddResultsHead(page, embankment)) {
    return;
  }
  using Results = RiprapCalcs::EmbankmentResults;
  page.ResultRow(Results::kManningStrickler, embankment);
  page.ResultRow(Results::kOvertopDepth, embankment, "from broad-crested weir equation");
  // The lists hold pointers to the declared results, and their order is the order of the rows.
  for (const auto* result : {&Results::kUnitDischarge, &Results::kSlope, &Results::kSlopeAngle,
                             &Results::kSmallestMedianSize, &Results::kSmallestMedianSizeInFeet}) {
    page.ResultRow(*result, embankment);
  }
  AddClassRows(page, embankment);
  page.SubSection("Remaining Results");
  for (const auto* result :
       {&Results::kInterstitialVelocity, &Results::kAverageVelocity, &Results::kFullFlowThickness,
        &Results::kAllowableDepth, &Results::kSurfaceN, &Results::kSurfaceDischarge,
        &Results::kInterstitialDischarge, &Results::kCapacity2D50}) {
    page.ResultRow(*result, embankment);
  }
  // The 2*d50 layer's capacity shows whatever the verdict, as the report prints it; the 4*d50
  // one where that layer decides.
  const bool twoD50 = embankment.IsThickness2D50Sufficient();
  // The thinner layer has precedence. With both sufficient the text below reads "2*d50" and the
  // 4*d50 capacity is left out; with only the second sufficient that capacity is shown and the
  // text reads "4*d50"; with neither there is no thickness row.
  const bool fourD50 = embankment.IsThickness4D50Sufficient();
  if (!twoD50 && fourD50) {
    page.ResultRow(Results::kCapacity4D50, embankment);
  }
  if (twoD50 || fourD50) {
    page.TextResult("  Thickness required for Flow", twoD50 ? "2*d50" : "4*d50");
  }
  if (embankment.GetIterationCount() > 0) {
    // The number shown is one more than the stored count: a stored 3 reads 4. A stored 0 gives no
    // row, so the page never shows 1.
    page.IntResult("  Number of Iterations", embankment.GetIterationCount() + 1);
  }
}

}  // namespace RiprapDlg
