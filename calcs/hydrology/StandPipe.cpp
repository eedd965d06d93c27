#include "calcs/hydrology/StandPipe.h"

#include <algorithm>
#include <cmath>

#include "calcs/hydrology/DischargeFormulas.h"
#include "calcs/hydrology/OutflowInputs.h"
#include "calcs/hydrology/OutflowRows.h"

namespace DischargeCalcs {

EStandPipe::EStandPipe() : EDischargeKind(kStandPipe) {
  m_name = "Standpipe";
}

std::unique_ptr<EDischargeCalc> EStandPipe::Clone() const {
  return std::make_unique<EStandPipe>(*this);
}

std::vector<const StandPipeInput*> EStandPipe::UsedInputs() const {
  return RoutedInputs(*this);
}

std::string EStandPipe::MissingInput() const {
  if (m_diameter <= 0.0) {
    return "Please define a diameter for outlet: ";
  }
  if (m_weirCoeff <= 0.0) {
    return "Please define a weir coefficient for standpipe: ";
  }
  if (m_orificeCoeff <= 0.0) {
    return "Please define an orifice coefficient for standpipe: ";
  }
  return std::string();
}

// Rim weir Qw = Cw (pi D) h^1.5 and pipe orifice Qo = Co (pi D^2 / 4) sqrt(2g h):
//   elevation E (ft)  ->  Q = min(Qw, Qo) (cfs), h = E - rim - base elevation; 0 while
//   h <= 0 or for a diameter not above 0
double EStandPipe::GetDischarge(double elevation) const {
  const double h = DepthOver(elevation, m_invert);
  if (h <= 0.0 || m_diameter <= 0.0) {
    return 0.0;
  }
  const double weirFlow = m_weirCoeff * (kPi * m_diameter) * std::pow(h, 1.5);
  const double orificeFlow = OrificeFlow(m_orificeCoeff, kPi * m_diameter * m_diameter / 4.0, h);
  return std::min(weirFlow, orificeFlow);
}

const KeywordCards::CardTable<EStandPipe>& EStandPipe::Cards() {
  using namespace KeywordCards;
  using Kind = EStandPipe;
  using In = StandPipeInputs;
  static const CardTable<Kind> table =
      StructureCards<Kind>(RangedInputCard(StructureInputs<Kind>::kBaseElevation),
                           {InputCard(In::kDiameter), InputCard(In::kWeirCoefficient),
                            InputCard(In::kOrificeCoefficient), InputCard(In::kInvert)});
  return table;
}

}  // namespace DischargeCalcs
