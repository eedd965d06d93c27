/*
 * Builds the grid page for riprap under wave attack in two sections: the design wave, edited in
 * its own dialog, and the riprap designed for it. The chosen method, Hudson or Pilarczyk, selects
 * coefficients and inputs above the results and unit weights within them. This page does its own
 * checks before the results: a value out of range, a missing input or another input problem each
 * end it there with a different message.
 */
#include "calcs/protection/RiprapLayoutResults.h"
#include "calcs/protection/RiprapStructureResults.h"
#include "calcs/protection/RiprapWarnings.h"
#include "calcs/protection/Wave.h"
#include "calcs/protection/ui/DeclaredInputRow.h"
#include "calcs/protection/ui/DlgRiprap.h"
#include "calcs/protection/ui/ParameterGridPage.h"
#include "calcs/protection/ui/RiprapGridUnits.h"
#include "kit/DisplayUnits.h"
#include "report/sections/RiprapReportTexts.h"

using RiprapCalcs::ERiprapWaveAttack;

namespace RiprapDlg {

using namespace GridUnits;

void CDlgRiprap::FillWaveAttackGrid(ParameterGridPage& page) {
  ERiprapWaveAttack& attack = m_calc.WaveAttack();
  const WaveCalcs::EWave& wave = attack.Wave();
  page.Section("Wave Characteristics");
  page.SubSection("Input Parameters");
  m_marks.waveButton = page.Button(std::string(), "Design Wave Calculator...", std::string());
  // An incomplete wave gives one line of text in place of its values. The riprap section below is
  // still built, so its inputs can be entered in either order.
  if (wave.CheckInput()) {
    page.SubSection("Wave Results");
    // Values entered in the wave dialog show as it shows them, read-only here.
    page.DeclaredRow(WaveCalcs::kStillWaterDepthInput, wave, "See USACE Coastal Engineering Manual",
                     true);
    const std::string heightNote =
        "This is the lesser of the calculated value or 0.8 * still water depth";
    // A calculated wave shows its height and period as results. An entered wave shows the same two
    // as declared inputs, with the last argument true to keep them read-only.
    if (wave.IsCalculated()) {
      page.ResultRow(RiprapCalcs::DesignWaveResults::kSignificantHeight, wave, heightNote);
      page.ResultRow(RiprapCalcs::DesignWaveResults::kPeriod, wave);
    } else {
      page.DeclaredRow(WaveCalcs::kSignificantHeightInput, wave, heightNote, true);
      page.DeclaredRow(WaveCalcs::kPeriodInput, wave, std::string(), true);
    }
  } else {
    page.SubSection("Wave Results will be shown when all the input is entered");
  }

  using Results = RiprapCalcs::WaveAttackResults;
  page.Section("Riprap Design");
  page.SubSection("Input Parameters");
  AddDeclaredRow(page, RiprapCalcs::kSlopeInclinationInput, attack);
  AddDeclaredRow(page, RiprapCalcs::kFreeboardInput, attack);
  page.ResultRow(Results::kArmorRoughness, attack);
  AddDeclaredRow(page, RiprapCalcs::kSpecificGravityInput, attack,
                 "A lot of riprap used in coastal areas have specific gravity values less than "
                 "2.65, designers should not assume specific gravity equal to 2.65");
  AddDeclaredRow(page, RiprapCalcs::kWaterSpecificGravityInput, attack,
                 "Fresh water = 1.0, sea water = 1.03");
  // Read once and used on both sides of the input checks, so the coefficients and the results
  // belong to the same method.
  const bool hudson = attack.GetMethod() == ERiprapWaveAttack::HUDSON;
  m_marks.method = page.Code("  Method", kWaveMethods, attack.GetMethod());
  if (hudson) {
    // The design height belongs to the wave, not to the attack, so the wave is passed as the owner
    // of this row. The note is joined from a fixed text and one made for the unit system on
    // display.
    AddDeclaredRow(page, WaveCalcs::kDesignHeightInput, wave,
                   std::string(Report::RiprapTexts::kDesignWaveHeightNote) + ": " +
                       WaveCalcs::TenPercentWaveText(wave, ShowsSI()));
    page.ResultRow(Results::kHudsonCoeff, attack);
  } else {
    page.ResultRow(Results::kPilarczykCoeff, attack);
    page.ResultRow(Results::kStabilityUpgrade, attack);
    AddDeclaredRow(page, RiprapCalcs::kStabilityFactorInput, attack);
  }
  // The range check comes before the input problem. When it reports one, the page ends without
  // asking InputProblem.
  if (AddValueRangeProblem(page)) {
    return;
  }
  const std::string problem = attack.InputProblem();
  // The missing input text is tested first because it is also not empty and would otherwise fall
  // into the branch for warnings. It is shown as a plain heading line.
  if (problem == RiprapCalcs::kMissingInputProblem) {
    page.SubSection(problem);
    return;
  }
  // Here the problem text itself is not shown; it only says that something is wrong. The rows come
  // from InputWarnings, which can give several.
  if (!problem.empty()) {
    for (const std::string& warning : RiprapCalcs::InputWarnings(attack)) {
      page.Warning(warning);
    }
    return;
  }
  // Reached only with values in range and an empty problem text.
  page.SubSection("Results");
  if (hudson) {
    page.ResultRow(Results::kRiprapUnitWeight, attack);
    page.ResultRow(Results::kMedianWeight, attack);
  } else {
    page.ResultRow(Results::kRelativeUnitWeight, attack);
  }
  page.ResultRow(Results::kBreakerParameter, attack, Report::RiprapTexts::kBreakerNote);
  AddD50Rows(page, attack);
  AddClassRows(page, attack);
  page.SubSection("Layout");
  using RiprapCalcs::WaveAttackLayout;
  page.ResultRow(WaveAttackLayout::kRunup, attack, Report::RiprapTexts::kRunupNote, kLayoutIndent);
  page.ResultRow(WaveAttackLayout::kProtectionHeight, attack, std::string(), kLayoutIndent);
  page.ResultRow(WaveAttackLayout::kProtectionThickness, attack, std::string(), kLayoutIndent);
}

}  // namespace RiprapDlg
