// An outflow structure whose discharge is given as a table of elevation and discharge,
// at elevations of its own or at the basin's storage elevations.
#pragma once

#include <vector>

#include "calcs/hydrology/DischargeCalc.h"
#include "core/XYSeries.h"

namespace DischargeCalcs {

class EKnownDischarge : public EDischargeKind<EKnownDischarge> {
 public:
  EKnownDischarge();

  // None: the discharges are a table.
  std::vector<const KeywordCards::InputField<EKnownDischarge>*> UsedInputs() const { return {}; }
  // The table interpolated linearly at the elevation, without extrapolation (the end
  // values hold beyond it); 0 when the columns differ in length or are empty.
  double GetDischarge(double elevation) const override;
  std::unique_ptr<EDischargeCalc> Clone() const override;

  // With use set, the table's elevations become the storage elevations and cannot be
  // edited.
  void SetUseStorageElevations(bool use);

  int m_numPoints = 20;
  bool m_useStorageElevations = true;
  XYSeries::EXYSeries m_xyKnownDischarge;    // x elevation (ft), y discharge (cfs)
  XYSeries::EXYSeries m_xyStorageElevation;  // the basin's elevations (ft) in y

 private:
  friend class EDischargeKind<EKnownDischarge>;
  // Needs a defined discharge table.
  std::string MissingInput() const override;
  static const KeywordCards::CardTable<EKnownDischarge>& Cards();
};

}  // namespace DischargeCalcs
