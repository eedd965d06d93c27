// The curb and gutter reference cases that the engine, dialog and report tests share.
#pragma once

#include <cmath>

#include "calcs/channel/CurbCalcs.h"

namespace CurbReferenceCases {

// The composite gutter of the verification suite: SL = Sx = 0.03, Sw = 0.1966666
// (defined), n = 0.02, 7.5 cfs given, the gutter of the given width (ft).
inline void SetReferenceGutter(CurbCalcs::ECurbCalcs& curb, double gutterWidth) {
  curb.SetLongSlope(0.03);
  curb.SetPavementSlope(0.03);
  curb.SetDefineGutterSlope(true);
  curb.SetGutterSlope(0.1966666);
  curb.SetManningsN(0.02);
  curb.SetGutterWidth(gutterWidth);
  curb.SetFlow(7.5);
}

// The curb opening of the design manual's example (the suite's case 19): SL = 0.01,
// Sx = 0.02, Sw = 0.083 (defined), n = 0.016, W = 2 ft, the spread of 8 ft given, an inlet
// of the given type 10 ft long.
inline void SetOpeningOnGrade(CurbCalcs::ECurbCalcs& curb, int inletType) {
  curb.SetLongSlope(0.01);
  curb.SetPavementSlope(0.02);
  curb.SetDefineGutterSlope(true);
  curb.SetGutterSlope(0.083);
  curb.SetManningsN(0.016);
  curb.SetGutterWidth(2.0);
  curb.SetSpreadWidth(8.0);
  curb.SetUnknown(CurbCalcs::kFlowFromSpread);
  curb.SetInletType(inletType);
  curb.SetInletLength(10.0);
}

// A gutter of one cross slope, Sx = Sw = 0.02 (no gutter slope of its own), SL = 0.01,
// n = 0.016, W = 2 ft, 2 cfs given, and no inlet entered: a street's gutter alone.
inline void SetGutterWithoutInlet(CurbCalcs::ECurbCalcs& curb) {
  curb.SetLongSlope(0.01);
  curb.SetPavementSlope(0.02);
  curb.SetDefineGutterSlope(false);
  curb.SetManningsN(0.016);
  curb.SetGutterWidth(2.0);
  curb.SetFlow(2.0);
  curb.SetUnknown(CurbCalcs::kSpreadFromFlow);
}

// That gutter's velocity (ft/s) by hand: T = (Q n / (0.56 Sx^(5/3) SL^(1/2)))^(3/8),
// A = Sx T^2 / 2, V = Q / A; T = 9.35 ft, V = 2.29 ft/s.
inline double GutterWithoutInletVelocity() {
  const double spread =
      std::pow(2.0 * 0.016 / (0.56 * std::pow(0.02, 5.0 / 3.0) * std::sqrt(0.01)), 3.0 / 8.0);
  return 2.0 / (0.02 * spread * spread / 2.0);
}

}  // namespace CurbReferenceCases
