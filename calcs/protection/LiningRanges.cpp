#include "calcs/protection/LiningRanges.h"

#include "calcs/protection/LiningCalcs.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"

namespace LiningRanges {

namespace {

void AddBaseInputs(const LiningCalcs::ELiningBaseCalcs& lining, std::vector<LiningInput>& inputs) {
  inputs.push_back({"SAFETYFACTOR", kSafetyFactor, lining.m_safetyFactor});
  inputs.push_back({"GAMMAWATER", kWaterUnitWeight, lining.m_gammaWater});
  inputs.push_back({"CURVATURERAD", kCurvatureRadius, lining.m_curvatureRadius});
}

template <typename Soil>
void AddSoilInputs(const Soil& lining, std::vector<LiningInput>& inputs) {
  inputs.push_back({"D75", kSoilD75, lining.m_d75});
  inputs.push_back({"PLASTICITY", kPlasticityIndex, lining.m_plasticityIndex});
  inputs.push_back({"POROSITY", kVoidRatio, lining.m_voidRatio});
}

}  // namespace

std::vector<LiningInput> ChosenLiningInputs(LiningCalcs::ELiningCalcs& calc) {
  std::vector<LiningInput> inputs;
  switch (calc.GetLiningType()) {
    case LiningCalcs::RIPRAP:
      AddBaseInputs(calc.Riprap(), inputs);
      inputs.push_back({"GAMMASOIL", kRiprapUnitWeight, calc.Riprap().m_gammaStone});
      inputs.push_back({"D50", kStoneD50, calc.Riprap().m_d50});
      break;
    case LiningCalcs::GABION:
      AddBaseInputs(calc.Gabion(), inputs);
      inputs.push_back({"GAMMASOIL", kGabionUnitWeight, calc.Gabion().m_gammaStone});
      inputs.push_back({"D50", kStoneD50, calc.Gabion().m_d50});
      inputs.push_back({"MATTRESST", kMattressThickness, calc.Gabion().m_mattressThickness});
      break;
    case LiningCalcs::VEGETATION:
      AddBaseInputs(calc.Vegetation(), inputs);
      AddSoilInputs(calc.Vegetation(), inputs);
      inputs.push_back({"HEIGHT", kVegetationHeight, calc.Vegetation().m_height});
      inputs.push_back({"CF", kCoverFactor, calc.Vegetation().m_cf});
      break;
    case LiningCalcs::RECP: {
      const LiningCalcs::ELiningRECP& product = calc.Product();
      AddBaseInputs(product, inputs);
      AddSoilInputs(product, inputs);
      inputs.push_back({"MANNINGSN", kManningsN, product.m_manningsN});
      inputs.push_back({"SHEARRECP", kProductShear, product.m_shearRECP});
      inputs.push_back({"SHEARMID", kProductShearMid, product.m_shearMid});
      inputs.push_back({"MANNINGLOW", kManningsLower, product.m_manningsLow});
      inputs.push_back({"MANNINGMID", kManningsMid, product.m_manningsMid});
      inputs.push_back({"MANNINGUP", kManningsUpper, product.m_manningsUp});
      break;
    }
    default:
      break;
  }
  return inputs;
}

std::string ChosenLiningRangeProblem(LiningCalcs::ELiningCalcs& calc) {
  for (const LiningInput& input : ChosenLiningInputs(calc)) {
    std::string problem = ValueRanges::RangeProblem({{input.range, input.value}},
                                                    KorvaneProject::EKorvaneProject::GetUnits());
    if (!problem.empty())
      return problem;
  }
  return std::string();
}

bool ChosenLiningInRange(LiningCalcs::ELiningCalcs& calc, bool quiet) {
  const std::string problem = ChosenLiningRangeProblem(calc);
  if (!problem.empty() && !quiet) {
    ZovCalcs::ShowMessageBox(problem,
                             ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
  }
  return problem.empty();
}

void NoteChosenLiningOutOfRange(LiningCalcs::ELiningCalcs& calc) {
  for (const LiningInput& input : ChosenLiningInputs(calc)) {
    ValueRanges::NoteOutOfRange(input.keyword, input.range, input.value);
  }
}

}  // namespace LiningRanges
