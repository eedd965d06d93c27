// Verification of the detention basin: two known-geometry basins whose elevation and
// storage curves and composite discharge curves are checked point by point. Storages
// use 43,560.1742405 ft3 per acre-foot, the unit converter's factor.
#pragma once

#include <cxxtest/TestSuite.h>

#include <memory>
#include <vector>

#include "calcs/hydrology/DetentionCalcs.h"
#include "calcs/hydrology/KnownDischarge.h"
#include "calcs/hydrology/Riser.h"
#include "calcs/hydrology/WeirDischargeCalcs.h"

// Builds two basins of known geometry and compares their computed curves with stored figures,
// without routing a hydrograph. Each case sets the geometry, computes the storage curve, passes
// its elevations to the discharge side, adds two outflow structures and then computes the
// composite discharge curve. That order matters, because each stage reads what the one before left
// in the same basin object. One shared check at the end compares elevation, storage and discharge
// index by index.
class DetentionCalcsTestSuite : public CxxTest::TestSuite {
 public:
  // CxxTest runs this method because its name starts with "test"; the two cases take a basin
  // argument and run only when called from here.
  void testClass() {
    DetentionCalcs::EDetentionCalcs first;
    RunReferenceCase1(first);
    // A fresh basin keeps the first case's structures out of the second case's composite curve.
    DetentionCalcs::EDetentionCalcs second;
    RunReferenceCase2(second);
  }

  // A 200 ft by 200 ft basin, 20 ft deep, side slope 1, 21 points; a known discharge
  // of 100 cfs and a weir 5 ft long with its crest 10 ft above the base.
  void RunReferenceCase1(DetentionCalcs::EDetentionCalcs& a_detention) {
    SetGeometry(a_detention, 20.0);
    a_detention.m_storageCap.Compute();
    a_detention.SyncDischargeElevations();
    const int known =
        a_detention.m_discharge.AppendCalc(std::make_unique<DischargeCalcs::EKnownDischarge>());
    a_detention.m_discharge.SetCurrentIndex(known);
    // The known discharge is appended after the sync above, so it is given the storage elevations
    // here; their number sets how many discharges are filled in below.
    a_detention.m_discharge.CopyStorageElevations(known);
    auto* discharge =
        dynamic_cast<DischargeCalcs::EKnownDischarge*>(a_detention.m_discharge.GetCurrentCalc());
    if (discharge == nullptr) {
      TS_FAIL("0");
      return;
    }
    const int count = discharge->m_xyKnownDischarge.GetXSize();
    // Copying elevations may leave fewer y values than x values, so the series is sized before
    // SetYValue writes to each index.
    if (discharge->m_xyKnownDischarge.GetYSize() < count) {
      discharge->m_xyKnownDischarge.SetNumPoints(count);
    }
    for (int i = 0; i < count; ++i) {
      discharge->m_xyKnownDischarge.SetYValue(i, 100.0);
    }
    const int weirIndex =
        a_detention.m_discharge.AppendCalc(std::make_unique<DischargeCalcs::EWeirDischargeCalcs>());
    a_detention.m_discharge.SetCurrentIndex(weirIndex);
    auto* weir = dynamic_cast<DischargeCalcs::EWeirDischargeCalcs*>(
        a_detention.m_discharge.GetCurrentCalc());
    if (weir == nullptr) {
      TS_FAIL("0");
      return;
    }
    weir->m_weirLength = 5.0;
    weir->m_weirInvert = 10.0;
    // Runs once both structures have their inputs, since CheckCurves reads the composite curve it
    // produces.
    TS_ASSERT(a_detention.m_discharge.ComputeData());
    // Each volume is the depth times the mean of the base and surface areas. At 10 ft the surface
    // is 220 ft square, so 10 x (40,000 + 48,400) / 2 = 442,000 ft3, or 10.1469 ac-ft.
    const std::vector<double> storages = {0.0000,  0.9275,  1.8736,  2.8387,  3.8229,  4.8267,
                                          5.8501,  6.8936,  7.9574,  9.0417,  10.1469, 11.2732,
                                          12.4209, 13.5903, 14.7816, 15.9951, 17.2312, 18.4900,
                                          19.7718, 21.0770, 22.4058};
    // The weir adds nothing up to its crest at index 10. At 11 ft it adds 3.1 x 5 x 1^1.5 = 15.5
    // cfs to the constant 100, giving 115.5.
    const std::vector<double> discharges = {100.00,  100.00,  100.00,  100.00,  100.00,  100.00,
                                            100.00,  100.00,  100.00,  100.00,  100.00,  115.500,
                                            143.840, 180.540, 224.000, 273.295, 327.802, 387.064,
                                            450.724, 518.500, 590.153};
    CheckCurves(a_detention, 1.0, storages, discharges);
  }

  // A 200 ft by 200 ft basin, 10 ft deep, side slope 1, 21 points; a rectangular riser
  // opening 2 ft by 1 ft at 2 ft and a circular one of 1.5 ft at 5 ft.
  void RunReferenceCase2(DetentionCalcs::EDetentionCalcs& a_detention) {
    SetGeometry(a_detention, 10.0);
    a_detention.m_storageCap.Compute();
    a_detention.SyncDischargeElevations();
    DischargeCalcs::ERiser* first = AddRiser(a_detention);
    if (first == nullptr) {
      TS_FAIL("0");
      return;
    }
    first->m_width = 2.0;
    first->m_height = 1.0;
    first->m_invert = 2.0;
    DischargeCalcs::ERiser* second = AddRiser(a_detention);
    if (second == nullptr) {
      TS_FAIL("0");
      return;
    }
    // Shape 1 makes this opening circular, so it is sized by its diameter; the first riser keeps
    // its default shape and is sized by width and height.
    second->m_holeShape = 1;
    second->m_diameter = 1.5;
    second->m_invert = 5.0;
    second->m_weirCoeff = 0.5;
    if (!a_detention.m_discharge.ComputeData()) {
      TS_FAIL("a_detention.m_discharge.ComputeData()");
    }
    const std::vector<double> storages = {0.0000, 0.4614, 0.9275, 1.3982, 1.8736, 2.3538, 2.8387,
                                          3.3284, 3.8229, 4.3223, 4.8267, 5.3359, 5.8501, 6.3693,
                                          6.8936, 7.4229, 7.9574, 8.4969, 9.0417, 9.5917, 10.1469};
    // Flow starts above 2 ft, which is index 4. At 3.5 ft the first opening is submerged with 1 ft
    // of head over its centre: 0.6 x 2 x sqrt(64.4 x 1) = 9.63 cfs. The circular opening
    // contributes from index 11, at 5.5 ft.
    const std::vector<double> discharges = {0.00,   0.00,  0.00,  0.00,  0.00,  2.35,  6.66,
                                            9.63,   11.79, 13.62, 15.23, 17.27, 20.24, 26.63,
                                            29.941, 32.79, 35.35, 37.70, 39.89, 41.96, 43.91};
    CheckCurves(a_detention, 0.5, storages, discharges);
  }

 private:
  static void SetGeometry(DetentionCalcs::EDetentionCalcs& a_detention, double depth) {
    StorageCapCalcs::EStorageCapCalcs& storage = a_detention.m_storageCap;
    storage.m_storageType = StorageCapCalcs::kKnownGeometry;
    // 21 points make 20 equal intervals, so a depth of 20 ft gives 1 ft steps and 10 ft gives 0.5
    // ft, the step each case passes to CheckCurves.
    storage.m_numPoints = 21;
    storage.m_knownGeometry.m_length = 200.0;
    storage.m_knownGeometry.m_width = 200.0;
    storage.m_knownGeometry.m_depth = depth;
    storage.m_knownGeometry.m_sideSlope = 1.0;
  }

  static DischargeCalcs::ERiser* AddRiser(DetentionCalcs::EDetentionCalcs& a_detention) {
    a_detention.m_discharge.AddRiser();
    // Gives a non-owning pointer to the current structure, or null if that is not a riser, which
    // the callers test before setting dimensions.
    return dynamic_cast<DischargeCalcs::ERiser*>(a_detention.m_discharge.GetCurrentCalc());
  }

  // The 21 elevations (0 upwards in steps of step ft, within 0.01), storages (within
  // 0.0001) and discharges (within 0.01); a curve shorter than 21 points fails.
  static void CheckCurves(DetentionCalcs::EDetentionCalcs& a_detention, double step,
                          const std::vector<double>& storages,
                          const std::vector<double>& discharges) {
    const std::vector<double>& elevationCurve = a_detention.m_storageCap.m_elevationCurve;
    const std::vector<double>& storageCurve = a_detention.m_storageCap.m_storageCurve;
    TS_ASSERT(elevationCurve.size() >= storages.size());
    TS_ASSERT(storageCurve.size() >= storages.size());
    // The second bound prevents reading past a short curve, whose length the assertion above has
    // already reported.
    for (std::size_t i = 0; i < storages.size() && i < elevationCurve.size(); ++i) {
      TS_ASSERT_DELTA(elevationCurve[i], step * static_cast<double>(i), 0.01);
    }
    for (std::size_t i = 0; i < storages.size() && i < storageCurve.size(); ++i) {
      TS_ASSERT_DELTA(storageCurve[i], storages[i], 0.0001);
    }
    for (std::size_t i = 0; i < discharges.size(); ++i) {
      TS_ASSERT_DELTA(a_detention.m_discharge.m_xyDischarge.GetYValue(static_cast<int>(i)),
                      discharges[i], 0.01);
    }
  }
};
