// A riser of a detention basin: an opening in its wall, rectangular or circular, whose
// bottom lies m_invert above the base elevation.
#pragma once

#include <string>
#include <vector>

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

  // The declared inputs that its type routes with, as its rows list them (RoutedInputs).
  std::vector<const KeywordCards::InputField<ERiser>*> UsedInputs() const;
  double GetDischarge(double elevation) const override;
  std::unique_ptr<EDischargeCalc> Clone() const override;
  // Takes the opening's shape with that shape's weir coefficient (3.33 rectangular, 0.5
  // circular). Returns what changed beside the shape, each coefficient said as its row shows it
  // for its shape (SI when si is set), for the user to be told: empty when the coefficient
  // stayed.
  std::string SetHoleShape(int shape, bool si);

  int m_holeShape = kRectangularHole;
  double m_diameter = 0.0;      // ft, circular opening
  double m_width = 0.0;         // ft, rectangular opening
  double m_height = 0.0;        // ft, rectangular opening
  double m_weirCoeff = 3.33;    // ft^0.5/s rectangular opening, ft circular
  double m_orificeCoeff = 0.6;  // -
  double m_invert = 0.0;        // ft above the base elevation, bottom of the opening

 private:
  friend class EDischargeKind<ERiser>;
  std::string MissingInput() const override;
  static const KeywordCards::CardTable<ERiser>& Cards();
  double RectangularDischarge(double h) const;
  double CircularDischarge(double h) const;
};

}  // namespace DischargeCalcs
