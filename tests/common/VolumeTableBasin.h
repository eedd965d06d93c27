// A detention basin of known volumes with one rectangular weir, as several tests build it.
#pragma once

#include <memory>
#include <string>

#include "calcs/hydrology/DetentionCalcs.h"
#include "calcs/hydrology/WeirDischargeCalcs.h"

namespace VolumeTableBasin {

// Elevations 100 to 104 ft holding 0, 0.5, 1.2, 2 and 3 ac-ft; a 5-ft rectangular weir whose
// invert stands weirInvert (ft) above the base.
inline void Define(DetentionCalcs::EDetentionCalcs& basin, const std::string& name,
                   double weirInvert) {
  basin.SetName(name);
  XYSeries::EXYSeries& volume = basin.m_storageCap.m_xyVolume;
  const double volumes[] = {0.0, 0.5, 1.2, 2.0, 3.0};
  volume.SetNumPoints(5);
  for (int i = 0; i < 5; ++i) {
    volume.SetXValue(i, 100.0 + i);
    volume.SetYValue(i, volumes[i]);
  }
  basin.m_storageCap.m_storageType = StorageCapCalcs::kKnownVolume;
  auto weir = std::make_unique<DischargeCalcs::EWeirDischargeCalcs>();
  weir->m_weirLength = 5.0;
  weir->m_weirInvert = weirInvert;
  basin.m_discharge.AppendCalc(std::move(weir));
  basin.SyncDischargeElevations();
  basin.m_discharge.ComputeData();
}

}  // namespace VolumeTableBasin
