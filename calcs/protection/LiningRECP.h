// Lining type 2: a rolled erosion control product over the channel soil (HEC-15,
// manufactured linings).
#pragma once

#include "calcs/protection/LiningBaseCalcs.h"

namespace LiningCalcs {

// The kinds of rolled erosion control product ("RECPTYPE").
enum RecpType : int {
  OPEN_WEAVE_TEXTILE = 0,
  EROSION_CONTROL_BLANKET,
  TURF_REINFORCEMENT_MAT,
  RECP_TYPE_COUNT,
};

class ELiningRECP : public ELiningBaseCalcs {
 public:
  ELiningRECP();

  bool CheckInput() override;
  bool ComputeData(const bool& quiet) override;
  double GetBendPermissibleShear() const override;
  void ClearResults() override;
  std::string ChoiceOutOfList() const override;
  // Stores the product type; a known type also sets its typical n.
  void SetRECPType(const int& type);
  // Stores one of the manufacturer's n values (lower, mid or upper). They fall as the shear
  // rises: the one entered stays, and the others move to keep lower >= mid >= upper.
  void SetManufacturerN(double ELiningRECP::*which, double value);

  bool WriteToFile(std::FILE* out) const;
  bool ReadFromFile(std::FILE* in);

  double m_shearRECP = 0.0;
  double m_shearMid = 0.0;
  double m_manningsLow = 0.0;
  double m_manningsMid = 0.0;
  double m_manningsUp = 0.0;
  double m_d75 = 0.1;
  double m_voidRatio = 0.0;
  double m_meanBoundaryShear = 0.0;
  double m_recpPermissibleShear = 0.0;
  double m_effectiveShear = 0.0;
  bool m_cohesive = false;
  bool m_manningsRange = false;
  int m_recpType = OPEN_WEAVE_TEXTILE;
};

}  // namespace LiningCalcs
