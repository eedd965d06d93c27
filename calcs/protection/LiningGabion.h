// Lining type 3: a gabion mattress on the channel bottom (HEC-15, gabion linings).
#pragma once

#include "LiningBaseCalcs.h"

namespace LiningCalcs {

class ELiningGabion : public ELiningBaseCalcs {
 public:
  ELiningGabion() = default;

  bool CheckInput() override;
  double GetDesignSafetyFactor() override;
  bool ComputeData(const bool& quiet) override;
  void ClearResults() override;

  bool WriteToFile(std::FILE* out) const;
  bool ReadFromFile(std::FILE* in);

  double m_d50 = 0.0;
  double m_gammaStone = 165.0;
  double m_mattressThickness = 0.0;
  double m_meanDepth = 0.0;
  double m_blodgettN = 0.0;
  double m_bathurstN = 0.0;
  double m_shearVelocity = 0.0;
  double m_reynoldsNumber = 0.0;
  double m_shieldsParameter = 0.0;
  double m_rockPermissibleShear = 0.0;
  double m_mattressPermissibleShear = 0.0;
  double m_relativeDepth = 0.0;
  double m_reynoldsSafetyFactor = 1.0;
  double m_upstreamExtent = 0.0;
  double m_downstreamExtent = 0.0;
  double m_freeboardConstricted = 0.0;
  double m_freeboardUnconstricted = 0.0;
  double m_freeboardConstrictedSupercritical = 0.0;
  double m_freeboardUnconstrictedSupercritical = 0.0;
};

}  // namespace LiningCalcs
