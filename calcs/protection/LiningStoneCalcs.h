// What the riprap and gabion linings share: a bed of stone of median size D50 whose
// roughness and particle Reynolds number follow from the flow over it.
#pragma once

#include "calcs/protection/LiningBaseCalcs.h"

namespace LiningCalcs {

// The reason given for stone that does not sink in the water it lies in.
inline constexpr const char* kStoneNotHeavierProblem =
    "The stone is not heavier than its water: its specific weight must be greater than the "
    "water's.";

class ELiningStoneCalcs : public ELiningBaseCalcs {
 public:
  double GetDesignSafetyFactor() override;
  void ClearResults() override;
  // Bathurst's relation holds from a mean depth of 0.3 D50.
  double SmallestMeanDepth() const override;
  // Bathurst's relation (0) up to a mean depth of 1.5 D50, once allowed; Blodgett's (1).
  int NRelationAt(double meanDepth) const override;
  // kStoneNotHeavierProblem for stone no heavier than its water.
  std::string InputProblem() const override;

  double m_d50 = 0.0;
  double m_gammaStone = 165.0;
  double m_reynoldsSafetyFactor = 1.0;
  double m_meanDepth = 0.0;
  double m_relativeDepth = 0.0;
  double m_blodgettN = 0.0;
  double m_bathurstN = 0.0;
  double m_shearVelocity = 0.0;
  double m_reynoldsNumber = 0.0;
  double m_shieldsParameter = 0.0;

 protected:
  // Manning's n, shear velocity, Reynolds number, Shields' parameter and the
  // Reynolds safety factor of the stone under the current flow.
  void ComputeStoneFlow();
};

}  // namespace LiningCalcs
