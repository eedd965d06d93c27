// Lining type 3: a gabion mattress on the channel bottom (HEC-15, gabion linings).
#pragma once

#include <string>

#include "calcs/protection/LiningStoneCalcs.h"

namespace LiningCalcs {

class ELiningGabion : public ELiningStoneCalcs {
 public:
  ELiningGabion() = default;

  bool CheckInput() override;
  bool ComputeData(const bool& quiet) override;
  void ClearResults() override;

  // The sentence that says the mattress's permissible shear was computed with its thickness
  // held at the cap of its relation, in the project's units; empty while the thickness lies
  // under the cap or the lining holds no results.
  std::string ThicknessHeldAtCapNote(bool si) const;

  bool WriteToFile(std::FILE* out) const;
  bool ReadFromFile(std::FILE* in);

  double m_mattressThickness = 0.0;
  double m_rockPermissibleShear = 0.0;
  double m_mattressPermissibleShear = 0.0;
  double m_upstreamExtent = 0.0;
  double m_downstreamExtent = 0.0;
  double m_freeboardConstricted = 0.0;
  double m_freeboardUnconstricted = 0.0;
  double m_freeboardConstrictedSupercritical = 0.0;
  double m_freeboardUnconstrictedSupercritical = 0.0;
};

}  // namespace LiningCalcs
