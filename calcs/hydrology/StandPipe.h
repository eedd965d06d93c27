// A standpipe of a detention basin: its rim, m_invert above the base elevation, acts as
// a weir of length pi D and the pipe as an orifice; the smaller discharge governs.
#pragma once

#include <vector>

#include "calcs/hydrology/DischargeCalc.h"

namespace DischargeCalcs {

class EStandPipe : public EDischargeKind<EStandPipe> {
 public:
  EStandPipe();

  // The declared inputs that its type routes with, as its rows list them (RoutedInputs).
  std::vector<const KeywordCards::InputField<EStandPipe>*> UsedInputs() const;
  double GetDischarge(double elevation) const override;
  std::unique_ptr<EDischargeCalc> Clone() const override;

  double m_diameter = 0.0;      // ft
  double m_weirCoeff = 3.33;    // -
  double m_orificeCoeff = 0.6;  // -
  double m_invert = 0.0;        // ft above the base elevation, the rim

 private:
  friend class EDischargeKind<EStandPipe>;
  std::string MissingInput() const override;
  static const KeywordCards::CardTable<EStandPipe>& Cards();
};

}  // namespace DischargeCalcs
