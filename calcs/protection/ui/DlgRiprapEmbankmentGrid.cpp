#include "calcs/protection/RiprapResults.h"
#include "calcs/protection/RiprapTakenValues.h"
#include "calcs/protection/ui/DeclaredInputRow.h"
#include "calcs/protection/ui/DlgRiprap.h"
#include "calcs/protection/ui/ParameterGridPage.h"
#include "calcs/protection/ui/RiprapGridUnits.h"

using RiprapCalcs::ERiprapEmbankment;

namespace RiprapDlg {

using namespace GridUnits;

namespace {}  // namespace

void CDlgRiprap::FillEmbankmentGrid(ParameterGridPage& page) {
  ERiprapEmbankment& embankment = m_calc.Embankment();
  AddChannelChoiceRows(page, embankment, true);
  if (!embankment.IsGeometryComputed()) {
    page.Section("Insufficient Information for Channel Calculator");
  }
  AddChannelTransferRow(page);

  page.Section("  Weir Parameters");
  AddSourceChoice(page, ZovCalcs::WEIR, "  Select Weir", "Weir Calculator...", m_marks.selectWeir,
                  m_marks.weirButton);
  if (embankment.IsWeirGeometryComputed()) {
    page.Result("  Design Flow", embankment.GetWeirFlow(), kFlow);
    page.Result("  Weir Coefficient", embankment.GetWeirCoeff(), kNone);
    // A V-notch has no crest length.
    if (m_calc.HandedWeirHasCrest()) {
      page.Result("  Length", embankment.GetWeirLength(), kLength);
    }
    page.Result("  Head", embankment.GetWeirHead(), kLength);
  } else {
    page.Section("Insufficient Information for Weir Calculator");
  }
  m_marks.weirTransfer = page.Button(std::string(), RiprapCalcs::kWeirTransferText, std::string());
  page.Grid().EnableCell(m_marks.weirTransfer, 1, m_calc.GetSelWeir() >= 0);

  page.Section("Input Parameters");
  AddDeclaredRow(page, RiprapCalcs::kEmbankmentSlopeInput, embankment);
  AddDeclaredRow(page, RiprapCalcs::kEmbankmentDischargeInput, embankment);
  AddDeclaredRow(page, RiprapCalcs::kOvertopLengthInput, embankment);
  AddDeclaredRow(page, RiprapCalcs::kCrestCoeffInput, embankment);
  page.ResultRow(RiprapCalcs::kSizingCoefficientResult, embankment);
  AddDeclaredRow(page, RiprapCalcs::kUniformityInput, embankment, "D60/D10");
  AddDeclaredRow(page, RiprapCalcs::kPorosityInput, embankment);
  AddDeclaredRow(page, RiprapCalcs::kAngleOfReposeInput, embankment);
  AddDeclaredRow(page, RiprapCalcs::kSpecificGravityInput, embankment);
  if (!AddResultsHead(page, embankment)) {
    return;
  }
  page.Result("  Manning-Strickler coefficient", embankment.GetManningStrickler(), kNone);
  page.Result("  Overtopping Depth", embankment.GetOvertopHead(), kLength,
              "from broad-crested weir equation");
  page.Result("  Unit Discharge", embankment.GetUnitDischarge(), kUnitDischarge);
  page.Result("  Slope", embankment.GetSlope(), kSlope);
  page.Result("  Slope Angle", embankment.GetSlopeAngle(), kDegrees);
  page.Result("  Smallest Possible Median Rock Size", embankment.GetD50() * kInchesPerFoot,
              kSmallLength);
  page.Result("  Smallest Possible Median Rock Size", embankment.GetD50(), kLength);
  AddClassRows(page, embankment);
  page.SubSection("Remaining Results");
  page.Result("  Interstitial Velocity", embankment.GetInterstitialVelocity(), kVelocity);
  page.Result("  Average Velocity", embankment.GetAverageVelocity(), kVelocity);
  page.Result("  Thickness required for all flow to pass thru Riprap",
              embankment.GetFullFlowThickness(), kLength);
  page.Result("  Allowable Flow Depth over the Riprap", embankment.GetAllowableDepth(), kLength);
  page.Result("  Manning's Roughness Coefficient (n)", embankment.GetSurfaceN(), kNone);
  page.Result("  Unit Discharge over Riprap using Manning's Equation",
              embankment.GetSurfaceDischarge(), kUnitDischarge);
  page.Result("  Required Interstitial Flow through the Riprap",
              embankment.GetInterstitialDischarge(), kUnitDischarge);
  const bool twoD50 = embankment.IsThickness2D50Sufficient();
  const bool fourD50 = embankment.IsThickness4D50Sufficient();
  if (twoD50 || fourD50) {
    page.Result("  Flow Provided by a riprap thickness of 2*d50", embankment.GetCapacity2D50(),
                kUnitDischarge);
  }
  if (!twoD50 && fourD50) {
    page.Result("  Flow Provided by a riprap thickness of 4*d50", embankment.GetCapacity4D50(),
                kUnitDischarge);
  }
  if (twoD50 || fourD50) {
    page.TextResult("  Thickness required for Flow", twoD50 ? "2*d50" : "4*d50");
  }
  if (embankment.GetIterationCount() > 0) {
    page.IntResult("  Number of Iterations", embankment.GetIterationCount() + 1);
  }
}

}  // namespace RiprapDlg
