// Lining type 1: a grass cover over the channel soil (HEC-15, vegetative linings).
#pragma once

#include "calcs/protection/LiningBaseCalcs.h"

namespace LiningCalcs {

class ELiningVegetation : public ELiningBaseCalcs {
 public:
  ELiningVegetation() = default;

  bool CheckInput() override;
  bool ComputeData(const bool& quiet) override;
  double GetBendPermissibleShear() const override;
  void ClearResults() override;
  std::string ChoiceOutOfList() const override;
  // The cover factor Cf of the condition and growth form (HEC-15 Table 4.5).
  void SetCoverFactor();

  bool WriteToFile(std::FILE* out) const;
  bool ReadFromFile(std::FILE* in);

  double m_height = 0.333;
  double m_cn = 0.0;
  double m_cf = 0.75;
  double m_d75 = 0.1;
  double m_voidRatio = 0.0;
  double m_meanBoundaryShear = 0.0;
  double m_vegetationPermissibleShear = 0.0;
  double m_soilRoughness = 0.0;
  double m_effectiveShear = 0.0;
  int m_condition = 2;
  int m_growthForm = 2;
  bool m_cohesive = false;
};

}  // namespace LiningCalcs
