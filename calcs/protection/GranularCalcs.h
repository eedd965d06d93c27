// A granular filter layer designed against the item it rests on with the Cistin-Ziems
// chart (largest D50 ratio A50 from the uniformity coefficients of filter and base) and
// the tenfold conductivity rule; the same class serves as the set's soil and riprap.
#pragma once

#include "calcs/protection/FilterBaseCalcs.h"

namespace RiprapCalcs::FilterCalcs {

// Largest allowed A50 = D50 of the filter / D50 of the base of the Cistin-Ziems chart.
//   cuFilter, cuBase (-)  ->  A50 (-); 0 when cuFilter is not above 0
double CistinZiemsMaxA50(double cuFilter, double cuBase);

class EGranularCalcs : public EFilterBaseCalcs {
 public:
  EGranularCalcs();

  bool ComputeData(const bool& quiet) override;
  bool CheckInput() const override;
  bool CheckSoilInput() const override;
  // D-values and Cu of the item itself: the soil's design.
  virtual bool ComputeSoil();
  // The chart look-up with this item's Cu over its base's; stored and returned.
  double ComputeMaxA50();

  void ClearResults() override;

  // The GRANULAR block; the reader starts after its opening line.
  bool WriteGranular(std::FILE* out) const;
  bool ReadGranular(std::FILE* in);

  double m_maxA50 = 0.0;
  double m_maxD50 = 0.0;  // in
};

}  // namespace RiprapCalcs::FilterCalcs
