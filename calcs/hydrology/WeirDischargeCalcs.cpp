#include "calcs/hydrology/WeirDischargeCalcs.h"

#include <cmath>

#include "calcs/hydrology/OutflowInputs.h"
#include "calcs/hydrology/OutflowRows.h"

namespace DischargeCalcs {

EWeirDischargeCalcs::EWeirDischargeCalcs() : EDischargeKind(kWeirDischarge) {
  m_name = "Weir";
}

std::unique_ptr<EDischargeCalc> EWeirDischargeCalcs::Clone() const {
  return std::make_unique<EWeirDischargeCalcs>(*this);
}

int EWeirDischargeCalcs::SetWeirType(int weirType) {
  m_weirType = weirType;
  WeirCalcs::DefaultWeirCoeff(weirType, m_weirCoeff);
  return m_weirType;
}

bool EWeirDischargeCalcs::SyncToWeirCalc() {
  m_weirCalc.SetWeirTypeKeepingCoeff(m_weirType, m_weirCoeff);
  m_weirCalc.SetLength(m_weirLength);
  return true;
}

bool EWeirDischargeCalcs::SyncFromWeirCalc() {
  SetWeirType(m_weirCalc.GetWeirType());
  if (m_weirCalc.GetCoeff() != 0.0) {
    m_weirCoeff = m_weirCalc.GetCoeff();
  }
  m_weirLength = m_weirCalc.GetLength();
  return true;
}

std::vector<const OutflowWeirInput*> EWeirDischargeCalcs::UsedInputs() const {
  return RoutedInputs(*this);
}

// Only a value not given is missing: one given below its range is refused by the range,
// which names it.
std::string EWeirDischargeCalcs::MissingInput() const {
  if (WeirCalcs::WeirTypeUsesLength(m_weirType) && m_weirLength == 0.0) {
    return "Please define a length for weir: ";
  }
  if (m_weirCoeff == 0.0) {
    return "Please define a weir coefficient for weir: ";
  }
  return std::string();
}

// Weir equations of the U.S. customary system, h = E - crest height - base elevation:
//   elevation E (ft), C, L (ft)  ->  Q (cfs); 0 while h is not above 0
double EWeirDischargeCalcs::GetDischarge(double elevation) const {
  const double h = DepthOver(elevation, m_weirInvert);
  if (h <= 0.0) {
    return 0.0;
  }
  if (WeirCalcs::WeirTypeUsesLength(m_weirType)) {
    return m_weirCoeff * m_weirLength * std::pow(h, 1.5);  // Q = C L h^1.5
  }
  return m_weirCoeff * std::pow(h, 2.5);  // Q = C h^2.5
}

const KeywordCards::CardTable<EWeirDischargeCalcs>& EWeirDischargeCalcs::Cards() {
  using namespace KeywordCards;
  using Kind = EWeirDischargeCalcs;
  using In = OutflowWeirInputs;
  static const CardTable<Kind> table = StructureCards<Kind>(
      RangedInputCard(StructureInputs<Kind>::kBaseElevation),
      {ReadWith(InputCard(In::kCoefficient),
                [](Kind& weir, const Card& card) {
                  weir.m_weirCoeff = CardReal(card);
                  weir.m_coeffRead = weir.m_weirCoeff;
                }),
       InputCard(In::kLength), InputCard(In::kInvert),
       // A saved coefficient stays; a block whose coefficient is 0 or missing takes the
       // type's table value.
       ReadWith(IntCard("WEIRTYPE", &Kind::m_weirType), [](Kind& weir, const Card& card) {
         weir.SetWeirType(CardInt(card));
         if (weir.m_coeffRead != 0.0) {
           weir.m_weirCoeff = weir.m_coeffRead;
         }
       })});
  return table;
}

}  // namespace DischargeCalcs
