// A riser of a detention basin: an opening in its wall, rectangular or circular, whose
// bottom lies m_invert above the base elevation.
#pragma once

#include "calcs/hydrology/DischargeCalc.h"

namespace DischargeCalcs {

// Opening shapes.
enum RiserHoleShape : int {
  kRectangularHole = 0,
  kCircularHole = 1,
};

class ERiser : public EDischargeKind<ERiser> {
 public:
  ERiser();

  bool Validate() const override;
  double GetDischarge(double elevation) const override;
  std::unique_ptr<EDischargeCalc> Clone() const override;

  int m_holeShape = kRectangularHole;
  double m_diameter = 0.0;      // ft, circular opening
  double m_width = 0.0;         // ft, rectangular opening
  double m_height = 0.0;        // ft, rectangular opening
  double m_weirCoeff = 3.33;    // -
  double m_orificeCoeff = 0.6;  // -
  double m_invert = 0.0;        // ft above the base elevation, bottom of the opening

 private:
  friend class EDischargeKind<ERiser>;
  static const KeywordCards::CardTable<ERiser>& Cards();
  double RectangularDischarge(double h) const;
  double CircularDischarge(double h) const;
};

}  // namespace DischargeCalcs
