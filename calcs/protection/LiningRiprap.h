// Lining type 0: riprap, cobble or gravel of a given median size and shape on the
// channel bottom and sides (HEC-15, design of riprap, cobble and gravel linings).
#pragma once

#include "calcs/protection/LiningStoneCalcs.h"

namespace LiningCalcs {

class ELiningRiprap : public ELiningStoneCalcs {
 public:
  ELiningRiprap() = default;

  bool CheckInput() override;
  bool CheckStability() override;
  bool ComputeData(const bool& quiet) override;
  void ClearResults() override;
  std::string ChoiceOutOfList() const override;

  bool WriteToFile(std::FILE* out) const;
  bool ReadFromFile(std::FILE* in);

  double m_angleOfRepose = 0.0;
  double m_stableD50 = 0.0;
  double m_k1 = 0.0;
  double m_sideShear = 0.0;
  double m_k2 = 0.0;
  double m_permissibleSideShear = 0.0;
  double m_stableSideD50 = 0.0;
  double m_bendSideShear = 0.0;
  bool m_sideStable = false;
  bool m_bendSideStable = false;
  int m_shapeFactor = 1;

 private:
  bool IsStableByRule();
};

// Angle of repose (degrees) of stone of median size d50 (ft) and shape 0 crushed,
// 1 angular, 2 rounded (HEC-15 Figure 6.1). Shapes outside 0-2 give a negative value.
double AngleOfReposeDegrees(int shape, double d50);

}  // namespace LiningCalcs
