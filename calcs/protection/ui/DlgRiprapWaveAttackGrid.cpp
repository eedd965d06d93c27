#include "calcs/protection/RiprapLayoutResults.h"
#include "calcs/protection/RiprapWarnings.h"
#include "calcs/protection/Wave.h"
#include "calcs/protection/ui/DeclaredInputRow.h"
#include "calcs/protection/ui/DlgRiprap.h"
#include "calcs/protection/ui/ParameterGridPage.h"
#include "calcs/protection/ui/RiprapGridUnits.h"
#include "core/TextHelpers.h"
#include "report/sections/RiprapReportTexts.h"

using RiprapCalcs::ERiprapWaveAttack;

namespace RiprapDlg {

using namespace GridUnits;

namespace {

constexpr DisplayUnit kSeconds{"s", "s", "", ""};
constexpr DisplayUnit kUnitWeight{"lb/ft^3", "N/m^3", "lb/ft^3", "N/m^3"};
constexpr DisplayUnit kWeight{"lb", "kg", "lb", "kg"};

}  // namespace

void CDlgRiprap::FillWaveAttackGrid(ParameterGridPage& page) {
  ERiprapWaveAttack& attack = m_calc.WaveAttack();
  const WaveCalcs::EWave& wave = attack.Wave();
  page.Section("Wave Characteristics");
  page.SubSection("Input Parameters");
  m_marks.waveButton = page.Button(std::string(), "Design Wave Calculator...", std::string());
  if (wave.CheckInput()) {
    page.SubSection("Wave Results");
    // Values entered in the wave dialog show as it shows them, read-only here.
    page.DeclaredRow(WaveCalcs::kStillWaterDepthInput, wave, "See USACE Coastal Engineering Manual",
                     true);
    const std::string heightNote =
        "This is the lesser of the calculated value or 0.8 * still water depth";
    if (wave.IsCalculated()) {
      page.Result("  Significant Wave Height", wave.GetSignificantHeight(), kLength, heightNote);
      page.Result("  Wave Period", wave.GetPeriod(), kSeconds);
    } else {
      page.DeclaredRow(WaveCalcs::kSignificantHeightInput, wave, heightNote, true);
      page.DeclaredRow(WaveCalcs::kPeriodInput, wave, std::string(), true);
    }
  } else {
    page.SubSection("Wave Results will be shown when all the input is entered");
  }

  page.Section("Riprap Design");
  page.SubSection("Input Parameters");
  AddDeclaredRow(page, RiprapCalcs::kSlopeInclinationInput, attack);
  AddDeclaredRow(page, RiprapCalcs::kFreeboardInput, attack);
  page.Result("  Armor Roughness Coefficient", attack.GetArmorRoughness(), kNone);
  AddDeclaredRow(page, RiprapCalcs::kSpecificGravityInput, attack,
                 "A lot of riprap used in coastal areas have specific gravity values less than "
                 "2.65, designers should not assume specific gravity equal to 2.65");
  AddDeclaredRow(page, RiprapCalcs::kWaterSpecificGravityInput, attack,
                 "Fresh water = 1.0, sea water = 1.03");
  const bool hudson = attack.GetMethod() == ERiprapWaveAttack::HUDSON;
  m_marks.method = page.Code("  Method", kWaveMethods, attack.GetMethod());
  if (hudson) {
    AddDeclaredRow(page, WaveCalcs::kDesignHeightInput, wave,
                   "Minimum value is the Ten Percent Wave: " +
                       TextHelpers::DoubleToText(ToShown(wave.GetHeight10(), kLength)));
    page.Result("  Empirical Riprap Coefficient", attack.GetHudsonCoeff(), kNone);
  } else {
    page.Result("  Pilarczyk Coefficient", attack.GetPilarczykCoeff(), kNone);
    page.Result("  Stability Upgrade Factor", attack.GetStabilityUpgrade(), kNone);
    AddDeclaredRow(page, RiprapCalcs::kStabilityFactorInput, attack);
  }
  if (AddValueRangeProblem(page)) {
    return;
  }
  const std::string problem = attack.InputProblem();
  if (problem == RiprapCalcs::kMissingInputProblem) {
    page.SubSection(problem);
    return;
  }
  if (!problem.empty()) {
    for (const std::string& warning : RiprapCalcs::InputWarnings(attack)) {
      page.Warning(warning);
    }
    return;
  }
  page.SubSection("Results");
  if (hudson) {
    page.Result("  Unit Weight of Riprap", attack.GetUnitWeightRiprap(), kUnitWeight);
    page.Result("  Weight of the Median Riprap Particle Size", attack.GetW50(), kWeight);
  } else {
    page.Result("  Relative Unit Weight of Riprap", attack.GetRelativeUnitWeight(), kNone);
  }
  page.Result("  Dimensionless Breaker Parameter", attack.GetBreakerParameter(), kNone,
              "0-0.5: Spilling wave, 0.5-2.5: Plunging wave, 2.5-3.5: Collapsing Wave, >3.5: "
              "Surging wave");
  AddD50Rows(page, attack);
  AddClassRows(page, attack);
  page.SubSection("Layout");
  using RiprapCalcs::WaveAttackLayout;
  page.ResultRow(WaveAttackLayout::kRunup, attack, Report::RiprapTexts::kRunupNote, kLayoutIndent);
  page.ResultRow(WaveAttackLayout::kProtectionHeight, attack, std::string(), kLayoutIndent);
  page.ResultRow(WaveAttackLayout::kProtectionThickness, attack, std::string(), kLayoutIndent);
}

}  // namespace RiprapDlg
