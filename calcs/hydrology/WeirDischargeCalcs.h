// A weir as a detention basin outflow structure: its crest lies m_weirInvert above the
// base elevation. It embeds a weir calculator, kept in step only for the weir editor;
// its own members are the ones computed with, written and read.
#pragma once

#include <vector>
#include "calcs/channel/WeirCalcs.h"

#include "calcs/hydrology/DischargeCalc.h"

namespace DischargeCalcs {

class EWeirDischargeCalcs : public EDischargeKind<EWeirDischargeCalcs> {
 public:
  EWeirDischargeCalcs();

  // The declared inputs that its type routes with, as its rows list them (RoutedInputs).
  std::vector<const KeywordCards::InputField<EWeirDischargeCalcs>*> UsedInputs() const;
  // Q = C L h^1.5 (types 0, 1) or Q = C h^2.5 (V-notch), h the depth over the crest.
  double GetDischarge(double elevation) const override;
  std::unique_ptr<EDischargeCalc> Clone() const override;

  // Stores the type; types 0-5 also take their table coefficient. Returns the type.
  int SetWeirType(int weirType);
  // Type, then coefficient and length, into the embedded calculator.
  // In both directions a coefficient of 0 gives way to the type's table value.
  bool SyncToWeirCalc();
  // The embedded calculator's type, coefficient and length back into the structure.
  bool SyncFromWeirCalc();

  double m_weirCoeff = 3.1;
  double m_weirLength = 0.0;  // ft
  double m_weirInvert = 0.0;  // ft above the base elevation
  int m_weirType = WeirCalcs::kRectangular;
  WeirCalcs::EWeirCalcs m_weirCalc;

 private:
  // Needs a coefficient, and a crest length for the types that use one.
  std::string MissingInput() const override;
  void StartBlock() override { m_coeffRead = 0.0; }
  friend class EDischargeKind<EWeirDischargeCalcs>;
  static const KeywordCards::CardTable<EWeirDischargeCalcs>& Cards();

  double m_coeffRead = 0.0;  // the WEIRCOEFF of the block being read
};

}  // namespace DischargeCalcs
