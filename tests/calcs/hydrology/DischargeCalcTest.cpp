/*
 * Checks the discharge structures one at a time: the flow each law gives at chosen elevations, the
 * message a failed check shows, and how cards are read and written back. Small builders set up a
 * weir, outlet or riser, and the tests then change single fields, so a failure points at one
 * input. Laws are exercised through GetDischarge, checks through Validate and InputProblem with a
 * MessageCollector in place, and cards through ReadFromFile on a ScratchFile holding the text.
 * Expected values are in feet and cfs. The project's unit setting is shared by the tests, so the
 * one that switches it to SI has to switch it back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calcs/hydrology/KnownDischarge.h"
#include "calcs/hydrology/Outlet.h"
#include "calcs/hydrology/Riser.h"
#include "calcs/hydrology/StandPipe.h"
#include "calcs/hydrology/WeirDischargeCalcs.h"
#include "core/CardReadReport.h"
#include "core/KorvaneProject.h"
#include "tests/common/TestSupport.h"

using namespace DischargeCalcs;
using TestSupport::MessageCollector;
using TestSupport::ScratchFile;

namespace {

// One expected point of a rating: the elevation is measured on the structure's own datum, so it
// includes any base elevation and invert, and is not a depth over the crest.
struct DischargeAt {
  double elevation;  // ft
  double discharge;  // cfs
};

// Takes the structure by its base class, so one helper serves weirs, outlets, standpipes and
// risers. The tolerance of 0.01 cfs matches expected values written to two decimals, and EXPECT
// lets the remaining points run after a miss.
void ExpectDischarges(const EDischargeCalc& calc, const std::vector<DischargeAt>& points,
                      const std::string& what) {
  for (const DischargeAt& p : points) {
    EXPECT_NEAR(calc.GetDischarge(p.elevation), p.discharge, 0.01)
        << what << " at " << p.elevation << " ft";
  }
}

// SetWeirType also loads the coefficient that belongs to the type, for example 3.1 for type 0 and
// 3.367 for type 1. Type 6 has no table value and leaves the constructor's 3.1, so a test that
// wants another coefficient must set it after this call.
EWeirDischargeCalcs Weir(int type, double length, double invert) {
  EWeirDischargeCalcs weir;
  weir.SetWeirType(type);
  weir.m_weirLength = length;
  weir.m_weirInvert = invert;
  return weir;
}

// Type 0 is sized by the diameter and type 1 by width and height, so callers pass 0 for the sizes
// their type does not use. The roughness of 0.013 and slope of 0.01 are fixed here, and the
// expected part-full flows depend on them.
EOutlet Outlet(int type, double diameter, double width, double height) {
  EOutlet outlet;
  outlet.m_outletType = type;
  outlet.m_diameter = diameter;
  outlet.m_width = width;
  outlet.m_height = height;
  outlet.m_manningsN = 0.013;
  outlet.m_slope = 0.01;
  return outlet;
}

// The opening shape must be set here because a new riser is rectangular and would ignore the
// diameter. The orifice coefficient stays at its default of 0.6.
ERiser CircularRiser(double diameter, double weirCoeff, double invert) {
  ERiser riser;
  riser.m_holeShape = kCircularHole;
  riser.m_diameter = diameter;
  riser.m_weirCoeff = weirCoeff;
  riser.m_invert = invert;
  return riser;
}

// Other tests lean on these defaults. A new known discharge announces 20 points while its table
// holds 2, and it starts out using the storage elevations, so it has no usable table until
// elevations are supplied.
TEST(DischargeCalcTest, NewStructuresHaveTheirDefaults) {
  const EKnownDischarge known;
  EXPECT_EQ(known.m_dischargeType, kKnownDischarge);
  EXPECT_EQ(known.GetName(), "Known Discharge");
  EXPECT_EQ(known.m_numPoints, 20);
  EXPECT_TRUE(known.m_useStorageElevations);
  EXPECT_EQ(known.m_xyKnownDischarge.GetNumPoints(), 2);
  const EWeirDischargeCalcs weir;
  EXPECT_EQ(weir.m_dischargeType, kWeirDischarge);
  EXPECT_EQ(weir.GetName(), "Weir");
  EXPECT_EQ(weir.m_weirCoeff, 3.1);
  const EOutlet outlet;
  EXPECT_EQ(outlet.GetName(), "Outlet");
  EXPECT_EQ(outlet.m_orificeCoeff, 0.6);
  const EStandPipe standPipe;
  EXPECT_EQ(standPipe.GetName(), "Standpipe");
  EXPECT_EQ(standPipe.m_weirCoeff, 3.33);
  const ERiser riser;
  EXPECT_EQ(riser.m_dischargeType, kRiser);
  EXPECT_EQ(riser.GetName(), "Riser");
  EXPECT_EQ(riser.m_weirCoeff, 3.33);
  EXPECT_EQ(riser.m_orificeCoeff, 0.6);
  EXPECT_EQ(riser.m_baseElevation, 0.0);
}

TEST(DischargeCalcTest, WeirDischarges) {
  // At 4 ft over the crest the flow is 3.1 x 5 x 4^1.5 = 15.5 x 8 = 124 cfs. At the crest and
  // below it the flow is 0, so a negative depth must not reach the fractional power.
  ExpectDischarges(Weir(0, 5.0, 0.0), {{4.0, 124.0}, {0.0, 0.0}, {-1.0, 0.0}}, "rectangular");
  // The type's own coefficient applies: 3.367 x 5 x 8 = 134.68 cfs.
  ExpectDischarges(Weir(1, 5.0, 0.0), {{4.0, 134.68}}, "Cipolletti");
  // A V-notch ignores the length, so three lengths give the same flow. With the invert at 1 ft the
  // depth at 3 ft is 2 ft, and 2.5 x 2^2.5 = 14.14 cfs.
  for (const double length : {0.0, 5.0, 40.0}) {
    ExpectDischarges(Weir(2, length, 1.0), {{3.0, 14.14}, {1.0, 0.0}}, "V-notch 90");
  }
  EWeirDischargeCalcs raised = Weir(2, 0.0, 1.0);
  // The invert is relative to the base, so the crest stands at 100 + 1 = 101 ft and elevation 103
  // ft again means a depth of 2 ft.
  raised.m_baseElevation = 100.0;
  ExpectDischarges(raised, {{103.0, 14.14}, {101.0, 0.0}}, "V-notch above a base");
}

TEST(DischargeCalcTest, OutletDischarges) {
  // Up to the crown the flow follows Manning: running full, 1.486 / 0.013 x 3.1416 x 0.5^(2/3) x
  // 0.1 = 22.62 cfs, and half full gives half of that because the hydraulic radius is the same.
  // Above the crown the orifice law takes over with the head measured from the centre: at 3 ft,
  // 0.6 x 3.1416 x sqrt(64.4 x 2) = 21.39 cfs, which is less than the flow at the crown.
  ExpectDischarges(
      Outlet(0, 2.0, 0.0, 0.0),
      {{0.0, 0.0}, {0.5, 3.10}, {1.0, 11.31}, {1.5, 20.63}, {2.0, 22.62}, {3.0, 21.39}},
      "circular outlet");
  // The wetted perimeter leaves out the top even at full depth: at 1 ft the area is 2 and the
  // perimeter 2 + 1 + 1 = 4, giving 14.40 cfs. At 1.5 ft the orifice law has a head of 1 ft over
  // the centre, 0.6 x 2 x sqrt(64.4) = 9.63 cfs, so the rating drops where the laws change.
  ExpectDischarges(Outlet(1, 0.0, 2.0, 1.0),
                   {{0.0, 0.0}, {0.5, 5.50}, {1.0, 14.40}, {1.5, 9.63}, {3.0, 15.23}},
                   "rectangular outlet");
}

TEST(DischargeCalcTest, StandPipeDischarges) {
  EStandPipe standPipe;
  standPipe.m_diameter = 1.0;
  // The expected flow is the smaller of weir flow round the rim and orifice flow through the
  // opening. At 0.25 ft the weir governs, 3.33 x 3.1416 x 0.125 = 1.31 cfs against 1.89. At 0.5 ft
  // the orifice governs, 0.6 x 0.7854 x sqrt(64.4 x 0.5) = 2.67 cfs against 3.70.
  ExpectDischarges(standPipe, {{0.0, 0.0}, {0.25, 1.31}, {0.5, 2.67}, {1.0, 3.78}, {4.0, 7.56}},
                   "standpipe");
}

TEST(DischargeCalcTest, RiserDischarges) {
  // Between 1.2 and 1.3 ft, still below the 1.5 ft crown, the expected flow passes from the weir
  // law to the orifice law and jumps from 3.22 to 6.32 cfs. At 2 ft the head over the centre is 2
  // - 0.75 = 1.25 ft, giving 0.6 x 1.767 x sqrt(80.5) = 9.51 cfs.
  ExpectDischarges(
      CircularRiser(1.5, 0.5, 0.0),
      {{0.0, 0.0}, {0.5, 0.59}, {1.0, 2.23}, {1.2, 3.22}, {1.3, 6.32}, {1.5, 7.37}, {2.0, 9.51}},
      "circular riser");
  ERiser rectangular;
  rectangular.m_width = 2.0;
  rectangular.m_height = 1.0;
  rectangular.m_invert = 2.0;
  // 3.33 x 2 x 0.5^1.5 (weir) and 0.6 x 2 x sqrt(64.4 x 1.0) (orifice)
  ExpectDischarges(rectangular, {{2.0, 0.0}, {2.5, 2.35}, {3.5, 9.63}}, "rectangular riser");
}

// Inputs that make a law undefined give 0, never NaN or infinity.
TEST(DischargeCalcTest, UndefinedFormulasContributeNothing) {
  std::vector<std::pair<std::string, std::unique_ptr<EDischargeCalc>>> cases;
  // The structure is copied into a heap object of its own concrete type, so GetDischarge still
  // reaches the right law through the base pointer, and a later change to the local variable does
  // not alter a case already added.
  auto add = [&cases](const std::string& what, auto calc) {
    cases.emplace_back(what, std::make_unique<decltype(calc)>(calc));
  };
  EOutlet noN = Outlet(0, 2.0, 0.0, 0.0);
  noN.m_manningsN = 0.0;
  add("Manning's n of 0", noN);
  EOutlet adverse = Outlet(1, 0.0, 2.0, 1.0);
  adverse.m_slope = -0.01;
  add("negative slope", adverse);
  add("negative diameter", Outlet(0, -2.0, 0.0, 0.0));
  add("zero width", Outlet(1, 0.0, 0.0, 1.0));
  add("negative height", Outlet(1, 0.0, 2.0, -1.0));
  EStandPipe standPipe;
  standPipe.m_diameter = -1.0;
  add("standpipe of negative diameter", standPipe);
  add("riser of zero diameter", CircularRiser(0.0, 0.5, 0.0));
  add("riser of negative diameter", CircularRiser(-1.5, 0.5, 0.0));
  ERiser slot;
  slot.m_width = -2.0;
  slot.m_height = 1.0;
  add("riser of negative width", slot);
  // In the part-full range every case is undefined; above the barrel the orifice law of
  // an outlet with a bad n or slope still holds.
  for (const auto& [what, calc] : cases) {
    // Both elevations are within the 2 ft circular and 1 ft rectangular barrels, where roughness
    // and slope enter the formula. At 3 ft only finiteness can be asked of the whole list: the
    // outlet with n of 0 may still pass 21.39 cfs there as an orifice.
    for (const double elevation : {0.5, 1.0}) {
      EXPECT_EQ(calc->GetDischarge(elevation), 0.0) << what << " at " << elevation;
    }
    EXPECT_TRUE(std::isfinite(calc->GetDischarge(3.0))) << what;
  }
  // A depth too small to register in the segment angle.
  EXPECT_EQ(CircularRiser(1.5, 0.5, 0.0).GetDischarge(1e-17), 0.0);
}

TEST(DischargeCalcTest, KnownDischargeOnStorageElevations) {
  EKnownDischarge known;
  std::vector<double> elevations;
  for (int e = 0; e <= 20; ++e) {
    elevations.push_back(e);
  }
  // Storage elevations are held as the Y values of their own series, yet they become the X values
  // of the discharge table. They have to be in place before SetUseStorageElevations(true), which
  // the test expects to bring them across.
  known.m_xyStorageElevation.SetYValues(elevations);
  known.SetUseStorageElevations(true);
  known.m_xyKnownDischarge.SetYValues(std::vector<double>(21, 100.0));
  EXPECT_EQ(known.m_xyKnownDischarge.GetXValue(20), 20.0);
  EXPECT_TRUE(known.m_xyKnownDischarge.IsViewXOnly());
  // Elevations between points, on the end points and beyond both ends are covered. Outside 0 to 20
  // ft the end value is held, so -5 and 25 ft still give 100 cfs.
  for (const double e : {-5.0, 0.0, 7.5, 20.0, 25.0}) {
    EXPECT_EQ(known.GetDischarge(e), 100.0) << e;
  }
}

TEST(DischargeCalcTest, KnownDischargeInterpolatesItsOwnTable) {
  // The same two points are given in rising and falling order, and the order must not matter. At 3
  // ft the flow is 10 + (3 - 2) / (4 - 2) x 20 = 20 cfs, while 1 and 5 ft fall outside the table
  // and take the flow of the nearer end.
  for (const auto& [x, y] : std::vector<std::pair<std::vector<double>, std::vector<double>>>{
           {{2.0, 4.0}, {10.0, 30.0}}, {{4.0, 2.0}, {30.0, 10.0}}}) {
    EKnownDischarge known;
    known.SetUseStorageElevations(false);
    known.m_xyKnownDischarge.SetXValues(x);
    known.m_xyKnownDischarge.SetYValues(y);
    EXPECT_NEAR(known.GetDischarge(3.0), 20.0, 1e-12);
    EXPECT_EQ(known.GetDischarge(1.0), 10.0);
    EXPECT_EQ(known.GetDischarge(5.0), 30.0);
  }
  EKnownDischarge single;
  single.SetUseStorageElevations(false);
  // With a single point there is no interval to interpolate over, so its discharge holds at every
  // elevation instead of a division by a zero width.
  single.m_xyKnownDischarge.SetNumPoints(1);
  single.m_xyKnownDischarge.SetXValue(0, 3.0);
  single.m_xyKnownDischarge.SetYValue(0, 12.5);
  EXPECT_EQ(single.GetDischarge(-1.0), 12.5);
  EXPECT_EQ(single.GetDischarge(9.0), 12.5);
  // Storage elevations that do not match the table in length give nothing.
  EKnownDischarge mismatched;
  mismatched.m_xyStorageElevation.SetYValues({1.0, 2.0, 3.0});
  EXPECT_EQ(mismatched.GetDischarge(2.0), 0.0);
}

// Validate reports one problem at a time, so inputs missing together show the order of the checks:
// a weir of type 6 asks for the coefficient before the length, an outlet for height before width
// and Manning's n before slope, a rectangular riser for width before height.
TEST(DischargeCalcTest, ChecksNameTheFirstMissingInputAndTheStructure) {
  struct Case {
    std::function<std::unique_ptr<EDischargeCalc>()> make;
    const char* message;  // null: the check passes
  };
  // Takes the structure by value, names it and hands back a heap copy of the same concrete type,
  // so Validate runs the checks of that type. The name is what ties a message to its case.
  auto named = [](auto calc, const char* name) {
    calc.SetName(name);
    return std::unique_ptr<EDischargeCalc>(new decltype(calc)(calc));
  };
  const std::vector<Case> cases = {
      {[&] { return named(EKnownDischarge(), "K1"); },
       "Please define a Discharge Series for known discharge: K1"},
      {[&] {
         EKnownDischarge known;
         known.SetUseStorageElevations(false);
         known.m_xyKnownDischarge.SetYValues({5.0, 0.0});
         return named(known, "K2");
       },
       "Please define a Discharge Series for known discharge: K2"},
      {[&] {
         // Compared with K2, which has discharges but no elevations and is refused, this table has
         // elevations and untouched discharges and passes. The check therefore turns on the
         // elevations.
         EKnownDischarge known;
         known.SetUseStorageElevations(false);
         known.m_xyKnownDischarge.SetXValues({0.0, 1.0});
         return named(known, "K3");
       },
       nullptr},
      {[&] { return named(Weir(0, 0.0, 0.0), "W1"); }, "Please define a length for weir: W1"},
      {[&] { return named(Weir(1, 0.0, 0.0), "W2"); }, "Please define a length for weir: W2"},
      {[&] { return named(Weir(3, 0.0, 0.0), "W3"); }, nullptr},
      // A length or a coefficient given below its range is no missing one: its range names it.
      {[&] { return named(Weir(0, -5.0, 0.0), "W5"); },
       "Weir length must be more than 0 and at most 100000 ft. Structure: W5"},
      {[&] {
         EWeirDischargeCalcs weir = Weir(6, 5.0, 0.0);
         weir.m_weirCoeff = -3.1;
         return named(weir, "W6");
       },
       "Weir coefficient must be more than 0 and at most 20. Structure: W6"},
      {[&] {
         EWeirDischargeCalcs weir = Weir(6, 0.0, 0.0);
         weir.m_weirCoeff = 0.0;
         return named(weir, "W4");
       },
       "Please define a weir coefficient for weir: W4"},
      {[&] { return named(Outlet(0, 0.0, 2.0, 1.0), "O1"); },
       "Please define a diameter for outlet: O1"},
      {[&] { return named(Outlet(1, 2.0, 0.0, 0.0), "O2"); },
       "Please define a height for outlet: O2"},
      {[&] { return named(Outlet(1, 2.0, 0.0, 1.0), "O3"); },
       "Please define a width for outlet: O3"},
      {[&] {
         EOutlet outlet = Outlet(0, 2.0, 0.0, 0.0);
         outlet.m_manningsN = 0.0;
         outlet.m_slope = 0.0;
         return named(outlet, "O4");
       },
       "Please define a Manning's n value for outlet: O4"},
      {[&] {
         EOutlet outlet = Outlet(0, 2.0, 0.0, 0.0);
         // For an outlet's slope a negative value counts as missing, unlike a weir's negative
         // length, which is answered with its range.
         outlet.m_slope = -0.01;
         return named(outlet, "O5");
       },
       "Please define a slope for outlet: O5"},
      {[&] {
         EOutlet outlet = Outlet(1, 0.0, 2.0, 1.0);
         outlet.m_orificeCoeff = 0.0;
         return named(outlet, "O6");
       },
       "Please define an orifice coefficient for outlet: O6"},
      {[&] { return named(Outlet(1, 0.0, 2.0, 1.0), "O7"); }, nullptr},
      {[&] { return named(EStandPipe(), "S1"); }, "Please define a diameter for outlet: S1"},
      {[&] {
         EStandPipe standPipe;
         standPipe.m_diameter = 1.0;
         standPipe.m_weirCoeff = 0.0;
         standPipe.m_orificeCoeff = 0.0;
         return named(standPipe, "S2");
       },
       "Please define a weir coefficient for standpipe: S2"},
      {[&] {
         EStandPipe standPipe;
         standPipe.m_diameter = 1.0;
         standPipe.m_orificeCoeff = 0.0;
         return named(standPipe, "S3");
       },
       "Please define an orifice coefficient for standpipe: S3"},
      {[&] { return named(ERiser(), "R1"); }, "Please define a width for outlet: R1"},
      {[&] {
         ERiser riser;
         riser.m_width = 2.0;
         return named(riser, "R2");
       },
       "Please define a height for outlet: R2"},
      {[&] { return named(CircularRiser(0.0, 0.5, 0.0), "R3"); },
       "Please define a diameter for outlet: R3"},
      {[&] { return named(CircularRiser(1.5, 0.0, 0.0), "R4"); },
       "Please define a weir coefficient for standpipe: R4"},
      {[&] {
         ERiser riser = CircularRiser(1.5, 0.5, 0.0);
         riser.m_orificeCoeff = -0.6;
         return named(riser, "R5");
       },
       "Please define an orifice coefficient for standpipe: R5"},
      {[&] { return named(CircularRiser(1.5, 0.5, 0.0), "R6"); }, nullptr},
  };
  for (const Case& c : cases) {
    const std::unique_ptr<EDischargeCalc> calc = c.make();
    // The collector has to exist before Validate is called, so that the message raised inside it
    // is caught. A fresh one per case keeps the count of one message meaningful.
    MessageCollector messages;
    EXPECT_EQ(calc->Validate(), c.message == nullptr) << calc->GetName();
    if (c.message == nullptr) {
      EXPECT_TRUE(messages.Messages().empty()) << calc->GetName();
      continue;
    }
    ASSERT_EQ(messages.Messages().size(), 1u) << calc->GetName();
    EXPECT_EQ(messages.Messages()[0].text, c.message);
    EXPECT_EQ(messages.Messages()[0].type,
              ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
  }
}

// A riser's weir coefficient beyond its range is refused in an SI project with the bound in
// its opening's unit: 20 ft^0.5/s is 20 x sqrt(0.3048) = 11.0417 for a rectangular opening,
// 20 ft is 6.096 m for a circular one, whose law leaves the coefficient a length.
TEST(DischargeCalcTest, ARisersCoefficientIsRefusedInItsOpeningsUnit) {
  struct Case {
    int shape;
    const char* refusal;
  };
  const Case cases[] = {
      {kRectangularHole,
       "Weir coefficient must be more than 0 and at most 11.0417. Structure: Riser"},
      {kCircularHole, "Weir coefficient must be more than 0 and at most 6.096 m. Structure: Riser"},
  };
  // This setting is global to the test program. The loop uses EXPECT, which does not return early,
  // so the reset to feet after it is reached even when a comparison fails; an ASSERT here could
  // leave later tests in SI units.
  KorvaneProject::EKorvaneProject::SetUnits(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    // A coefficient of 25 is beyond the bound of 20 for either shape, and both sets of sizes are
    // filled in below, so the coefficient is the one input left to refuse.
    ERiser riser = CircularRiser(1.5, 25.0, 0.0);
    riser.m_holeShape = c.shape;
    riser.m_width = 2.0;
    riser.m_height = 1.0;
    EXPECT_EQ(riser.InputProblem(), c.refusal);
  }
  KorvaneProject::EKorvaneProject::SetUnits(false);
}

// The weir and the calculator inside it each hold type, coefficient and length, and agree only
// after a sync call in the right direction. SyncToWeirCalc pushes the weir's values in, and
// SyncFromWeirCalc brings edited ones back.
TEST(DischargeCalcTest, WeirKeepsItsEmbeddedCalculatorInStep) {
  EWeirDischargeCalcs weir = Weir(6, 3.0, 1.0);
  weir.m_weirCoeff = 1.2;
  EXPECT_TRUE(weir.SyncToWeirCalc());
  EXPECT_EQ(weir.m_weirCalc.GetWeirType(), 6);
  EXPECT_EQ(weir.m_weirCalc.GetCoeff(), 1.2);
  EXPECT_EQ(weir.m_weirCalc.GetLength(), 3.0);
  weir.m_weirCalc.SetWeirType(1);
  weir.m_weirCalc.SetCoeff(3.0);
  weir.m_weirCalc.SetLength(8.0);
  EXPECT_TRUE(weir.SyncFromWeirCalc());
  EXPECT_EQ(weir.m_weirType, 1);
  EXPECT_EQ(weir.m_weirCoeff, 3.0);
  EXPECT_EQ(weir.m_weirLength, 8.0);
  // A coefficient of 0 gives way to the type's table value on the way in and out.
  weir.m_weirCoeff = 0.0;
  weir.SyncToWeirCalc();
  // The weir is of type 1 since the last sync, so its coefficient of 0 is replaced by 3.367 in the
  // calculator. On the way back type 0 gives 3.1.
  EXPECT_EQ(weir.m_weirCalc.GetCoeff(), 3.367);
  weir.m_weirCalc.SetWeirType(0);
  weir.m_weirCalc.SetCoeff(0.0);
  weir.SyncFromWeirCalc();
  EXPECT_EQ(weir.m_weirCoeff, 3.1);
  EXPECT_EQ(weir.SetWeirType(4), 4);
  EXPECT_EQ(weir.m_weirCoeff, 1.035);
  // Type 6 has no table value, so the coefficient of the type before it, 1.035, stays.
  weir.SetWeirType(6);
  EXPECT_EQ(weir.m_weirCoeff, 1.035);
}

// Reads the lines after a structure's keyword.
template <typename Calc>
bool ReadBlock(const std::string& text, Calc& calc) {
  ScratchFile file(text);
  return calc.ReadFromFile(file.get());
}

TEST(DischargeCalcTest, WeirBlockKeepsASavedCoefficient) {
  struct Case {
    const char* cards;
    double coeff;
  };
  const std::vector<Case> cases = {
      {"WEIRCOEFF 2.9\nWEIRTYPE 0\n", 2.9},
      {"WEIRCOEFF 0\nWEIRTYPE 0\n", 3.1},
      {"WEIRTYPE 3\n", 1.443},
      {"WEIRCOEFF 0.8\nWEIRTYPE 6\n", 0.8},
  };
  for (const Case& c : cases) {
    EWeirDischargeCalcs weir;
    // The starting value of 9 matches no expected result, so it shows up if reading leaves an old
    // coefficient in place. The cards put the coefficient before the type, so applying the type
    // must not overwrite the saved 2.9; only a 0 or an absent card yields the type's table value.
    weir.m_weirCoeff = 9.0;
    EXPECT_TRUE(ReadBlock(std::string(c.cards) + "ENDWEIRDISCHARGE\n", weir));
    EXPECT_EQ(weir.m_weirCoeff, c.coeff) << c.cards;
  }
  // A coefficient remembered from an earlier block does not carry over.
  EWeirDischargeCalcs weir;
  ASSERT_TRUE(ReadBlock("WEIRCOEFF 2.9\nWEIRTYPE 0\nENDWEIRDISCHARGE\n", weir));
  ASSERT_TRUE(ReadBlock("WEIRCOEFF 0\nWEIRTYPE 1\nENDWEIRDISCHARGE\n", weir));
  EXPECT_EQ(weir.m_weirCoeff, 3.367);
}

TEST(DischargeCalcTest, KnownBlockAppliesItsFlagsAndSkipsOtherKeywords) {
  EKnownDischarge known;
  EXPECT_TRUE(
      ReadBlock("NAME \"Pond\"\nUSESTORAGEELEV 2\nXYKNOWNELEV\nWEIRCOEFF 5\n"
                "NUMPOINTS 7\nENDKNOWNDISCHARGE\n",
                known));
  EXPECT_EQ(known.GetName(), "Pond");
  EXPECT_FALSE(known.m_useStorageElevations);
  EXPECT_FALSE(known.m_xyKnownDischarge.IsViewXOnly());
  EXPECT_EQ(known.m_numPoints, 7);
  EKnownDischarge misspelt;
  // An unknown keyword stops the reading with a failure. What was read before it stays, so the
  // count is 3 and the later card with 5 is never applied.
  EXPECT_FALSE(ReadBlock("NUMPOINTS 3\nNUMPIONTS 4\nNUMPOINTS 5\nENDKNOWNDISCHARGE\n", misspelt));
  EXPECT_EQ(misspelt.m_numPoints, 3);
  ERiser cut;
  // The text ends without a closing card or even a line end. The last card is still taken, giving
  // an invert of 3.5, but the result is false because the block was not closed.
  EXPECT_FALSE(ReadBlock("RISERWIDTH 2\nRISERELAVATION 3.5", cut));
  EXPECT_EQ(cut.m_width, 2.0);
  EXPECT_EQ(cut.m_invert, 3.5);
}

// A riser's opening shape outside its list is kept as read and written back unchanged;
// its check refuses it by name until a shape is picked.
TEST(DischargeCalcTest, ARiserShapeOutsideItsListIsKeptAndRefused) {
  ERiser riser = CircularRiser(1.5, 0.5, 0.0);
  riser.SetName("Riser A");
  ScratchFile written;
  ASSERT_TRUE(riser.WriteToFile(written.get()));
  std::string text = written.Contents();
  const std::string card = "RISERHOLESHAPE       1\n";
  // The card must be present with exactly this spacing. Without the check, replace would be given
  // npos and throw instead of reporting the text.
  ASSERT_NE(text.find(card), std::string::npos) << text;
  text.replace(text.find(card), card.size(), "RISERHOLESHAPE       9\n");
  ERiser read;
  // WriteToFile puts the structure's keyword on the first line, while ReadFromFile starts after
  // it, so the first line is cut off.
  ASSERT_TRUE(ReadBlock(text.substr(text.find('\n') + 1), read));
  EXPECT_EQ(read.m_holeShape, 9);
  ScratchFile again;
  ASSERT_TRUE(read.WriteToFile(again.get()));
  EXPECT_EQ(again.Contents(), text);
  const MessageCollector messages;
  EXPECT_FALSE(read.Validate());
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text,
            "The card RISERHOLESHAPE holds 9, which is not one of its choices: please pick one in "
            "the dialog before computing. Structure: Riser A");
}

// A structure's value that its shape uses, read outside its range, is noted on its card's
// line as kept, and the structure then allows no discharge, naming the range; the same
// card in range, or a value that the shape does not use, is neither noted nor refused.
TEST(DischargeCalcTest, AValueReadOutsideItsRangeIsNotedAndRefused) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<EDischargeCalc>()> make;
    const char* block;  // the cards after the keyword line, the line numbers from 1
    const char* note;   // null: nothing noted and the check passes
    const char* refusal;
  };
  const std::vector<Case> cases = {
      {"weir coefficient 1000", [] { return std::make_unique<EWeirDischargeCalcs>(); },
       "NAME \"W\"\nWEIRCOEFF 1000\nWEIRLENGTH 5\nWEIRINVERT 10\nWEIRTYPE 0\nENDWEIRDISCHARGE\n",
       "Line 2: The card WEIRCOEFF holds 1000.000000, which is outside its range; it was kept as "
       "it "
       "stands. Weir coefficient must be more than 0 and at most 20.",
       "Weir coefficient must be more than 0 and at most 20. Structure: W"},
      {"weir length -5", [] { return std::make_unique<EWeirDischargeCalcs>(); },
       "NAME \"W\"\nWEIRCOEFF 3.1\nWEIRLENGTH -5\nWEIRINVERT 10\nWEIRTYPE 0\nENDWEIRDISCHARGE\n",
       "Line 3: The card WEIRLENGTH holds -5.000000, which is outside its range; it was kept as it "
       "stands. Weir length must be more than 0 and at most 100000 ft.",
       "Weir length must be more than 0 and at most 100000 ft. Structure: W"},
      {"V-notch's unused length -5", [] { return std::make_unique<EWeirDischargeCalcs>(); },
       "NAME \"W\"\nWEIRCOEFF 2.5\nWEIRLENGTH -5\nWEIRINVERT 10\nWEIRTYPE 3\nENDWEIRDISCHARGE\n",
       nullptr, nullptr},
      {"outlet n 20", [] { return std::make_unique<EOutlet>(); },
       "NAME \"O\"\nOUTLETTYPE 0\nOUTLETDIA 2\nOUTLETMANNINGS 20\nOUTLETSLOPE 0.01\nENDOUTLET\n",
       "Line 4: The card OUTLETMANNINGS holds 20.000000, which is outside its range; it was kept "
       "as it "
       "stands. Manning's n must be from 0 to 10.",
       "Manning's n must be from 0 to 10. Structure: O"},
      {"standpipe orifice coefficient 1.5", [] { return std::make_unique<EStandPipe>(); },
       "NAME \"S\"\nSTANDPIPEDIA 1\nSTANDPIPEORIFICE 1.5\nENDSTANDPIPE\n",
       "Line 3: The card STANDPIPEORIFICE holds 1.500000, which is outside its range; it was kept "
       "as "
       "it stands. Coefficient must be from 0 to 1.",
       "Coefficient must be from 0 to 1. Structure: S"},
      {"riser below the base", [] { return std::make_unique<ERiser>(); },
       "NAME \"R\"\nRISERWIDTH 2\nRISERHEIGHT 1\nRISERELAVATION -3\nENDRISER\n",
       "Line 4: The card RISERELAVATION holds -3.000000, which is outside its range; it was kept "
       "as it "
       "stands. Size must be from 0 to 1000 ft.",
       "Size must be from 0 to 1000 ft. Structure: R"},
      {"circular riser's unused width -3", [] { return std::make_unique<ERiser>(); },
       "NAME \"R\"\nRISERHOLESHAPE 1\nRISERDIAMETER 1.5\nRISERWIDTH -3\nENDRISER\n", nullptr,
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<EDischargeCalc> calc = c.make();
    KeywordCards::CardReadReport report;
    {
      // The scope ends with the reading, so the report holds only what ReadFromFile noted and
      // nothing from the checks that follow.
      const KeywordCards::CardReadReport::Scope scope(report);
      ScratchFile file(c.block);
      ASSERT_TRUE(calc->ReadFromFile(file.get()));
    }
    const MessageCollector messages;
    // InputProblem returns the text and an empty string when nothing is wrong, while Validate
    // shows that same text. Both run under one collector, so the single message expected below
    // also proves that InputProblem shows none itself.
    EXPECT_EQ(calc->InputProblem(), c.refusal == nullptr ? "" : c.refusal);
    EXPECT_EQ(calc->Validate(), c.refusal == nullptr);
    if (c.note == nullptr) {
      EXPECT_TRUE(report.Empty()) << testing::PrintToString(report.ProblemsWithLines());
      EXPECT_TRUE(messages.Messages().empty());
      continue;
    }
    EXPECT_EQ(report.ProblemsWithLines(), std::vector<std::string>{c.note});
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, c.refusal);
  }
}

}  // namespace
