// A geotextile filter layer: the allowed range of its apparent opening size O95 from the
// gradation of the item it rests on, a fixed limit or a warning for problem soils, and
// the tenfold conductivity rule.
#pragma once

#include "calcs/protection/FilterBaseCalcs.h"

namespace RiprapCalcs::FilterCalcs {

// The advice for a problem soil that no geotextile alone can hold.
inline constexpr const char* kTransitionLayerAdvice =
    "Use Cistin-Ziems Method to design a granular transition layer, then design geotextile as "
    "a filter for the granular layer";

class EGeotextileCalcs : public EFilterBaseCalcs {
 public:
  enum FlowType : int { OPEN_CHANNEL = 0, WAVE_ATTACK = 1 };

  EGeotextileCalcs();

  bool ComputeData(const bool& quiet) override;
  bool CheckInput() const override;
  void ClearResults() override;

  // The GEOTEXTILE block; the reader starts after its opening line.
  bool WriteGeotextile(std::FILE* out) const;
  bool ReadGeotextile(std::FILE* in);

  double m_openingSize = 0.0;  // O95 (in)
  int m_flowType = OPEN_CHANNEL;
  double m_baseD30 = 0.0;  // in
  double m_baseD90 = 0.0;  // in
  double m_minO95 = 0.0;   // in
  double m_maxO95 = 0.0;   // in
};

}  // namespace RiprapCalcs::FilterCalcs
