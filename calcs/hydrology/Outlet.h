// An outlet pipe or culvert of a detention basin: circular or rectangular barrel whose
// invert lies m_invert above the base elevation. Below the top of the barrel it flows as
// an open channel (Manning's equation), above it as an orifice.
#pragma once

#include <vector>

#include "calcs/hydrology/DischargeCalc.h"

namespace DischargeCalcs {

class EOutlet : public EDischargeKind<EOutlet> {
 public:
  EOutlet();

  // The declared inputs that its type routes with, as its rows list them (RoutedInputs).
  std::vector<const KeywordCards::InputField<EOutlet>*> UsedInputs() const;
  double GetDischarge(double elevation) const override;
  std::unique_ptr<EDischargeCalc> Clone() const override;

  int m_outletType = 0;         // 0 circular barrel, any other value rectangular
  double m_diameter = 0.0;      // ft, circular barrel
  double m_height = 0.0;        // ft, rectangular barrel
  double m_width = 0.0;         // ft, rectangular barrel
  double m_invert = 0.0;        // ft above the base elevation
  double m_manningsN = 0.0;     // -
  double m_slope = 0.0;         // ft/ft
  double m_orificeCoeff = 0.6;  // -

 private:
  friend class EDischargeKind<EOutlet>;
  std::string MissingInput() const override;
  static const KeywordCards::CardTable<EOutlet>& Cards();
  double CircularDischarge(double h) const;
  double RectangularDischarge(double h) const;
};

}  // namespace DischargeCalcs
