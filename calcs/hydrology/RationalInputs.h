// The inputs of the rational method, each declared once: its card, member, range, the caption
// of its grid row, its report label, unit and decimals. The analysis's card table and input
// check, its dialog's rows, the report's input lines and the guide's table of ranges read
// them. The grid names a quantity with its symbol ("Area (A)") where the paper names it
// plainly ("Basin Area"); both show the two decimals of the grid.
#pragma once

#include "calcs/hydrology/HydrologyRanges.h"
#include "calcs/hydrology/RationalCalcs.h"
#include "core/InputField.h"

namespace RationalCalcs {

using RationalInput = KeywordCards::InputField<ERationalCalcs>;
using Declare = KeywordCards::RangedInputs<ERationalCalcs, 2>;

// A time of concentration as its row and its line name the unit.
inline constexpr DisplayUnit kMinutes{"minutes", "minutes", "", ""};

struct RationalInputs {
  // Its row names it as a ratio of no dimension.
  static constexpr RationalInput kRunoffCoefficient =
      Declare::Of("CONSTANT", &ERationalCalcs::m_runoffCoef, HydrologyRanges::kRunoffCoefficient,
                  "Runoff Coefficient (C)")
          .Reported("Runoff Coefficient")
          .ShownIn(DisplayUnits::kNone, "Dimensionless");
  static constexpr RationalInput kArea =
      Declare::Of("AREA", &ERationalCalcs::m_area, HydrologyRanges::kRationalArea, "Area (A)")
          .Reported("Basin Area");
  // A typed intensity replaces the IDF curves' one.
  static constexpr RationalInput kIntensity =
      Declare::Of("INTENSITY", &ERationalCalcs::m_intensity, HydrologyRanges::kRainfallIntensity,
                  "Rainfall Intensity (I)")
          .Reported("Rainfall Intensity")
          .StoredBy([](ERationalCalcs& rational, double intensity) {
            rational.SetIntensity(intensity);
            rational.m_idfCalc.m_timeSpecIDF = false;
          });
  // A typed time of concentration is the IDF record's too, which then computes none.
  static constexpr RationalInput kTimeOfConcentration =
      Declare::Of("TIMEOFCONC", &ERationalCalcs::m_timeOfConc,
                  HydrologyRanges::kTimeOfConcentration, "Time of concentration (Tc)")
          .Reported("Time of Concentration")
          .ShownIn(kMinutes)
          .StoredBy([](ERationalCalcs& rational, double minutes) {
            rational.m_timeOfConc = minutes;
            rational.m_idfCalc.m_timeConc = minutes;
            rational.m_idfCalc.m_tcEntered = true;
          });
};

using IDFInput = KeywordCards::InputField<IDFCalcs::EIDFCalcs>;

// The IDF computation's inputs. The switch that applies the minimum captions its box, naming
// it with the grid's symbol.
struct IDFInputs {
  static constexpr IDFInput kMinimumTimeOfConcentration =
      KeywordCards::RangedInputs<IDFCalcs::EIDFCalcs, 2>::Of(
          "TIMECONCMIN", &IDFCalcs::EIDFCalcs::m_timeConcMin, HydrologyRanges::kTimeOfConcentration,
          "Minimum tc")
          .Reported("Minimum Time of Concentration");
  // A time of concentration typed in place of the one the flow paths give.
  static constexpr IDFInput kTimeOfConcentration =
      KeywordCards::RangedInputs<IDFCalcs::EIDFCalcs, 2>::Of(
          "TIMECONC", &IDFCalcs::EIDFCalcs::m_timeConc, HydrologyRanges::kTimeOfConcentration, "tc")
          .Reported("Specified Time of Concentration");
};

using HydrographInput = KeywordCards::InputField<RationalHydrograph::ERationalHydrograph>;

// The modified hydrograph's inputs, each captioned beside its box with its unit in brackets
// and printed under the hydrograph's table.
struct HydrographInputs {
  using Hydrograph = RationalHydrograph::ERationalHydrograph;
  using Declare = KeywordCards::RangedInputs<Hydrograph, 2>;
  static constexpr HydrographInput kRecessionLimb =
      Declare::Of("RECESSLIMB", &Hydrograph::m_recessionLimb, HydrologyRanges::kRecessionLimb,
                  "R (Recession limb coefficient)");
  static constexpr HydrographInput kStormDuration =
      Declare::Of("STORMDURAT", &Hydrograph::m_stormDuration, HydrologyRanges::kStormDuration,
                  "Storm Duration");
};

// Every input, in the order the dialog shows them.
inline constexpr const RationalInput* kRationalInputs[] = {
    &RationalInputs::kRunoffCoefficient, &RationalInputs::kArea, &RationalInputs::kIntensity,
    &RationalInputs::kTimeOfConcentration};

inline constexpr const IDFInput* kIDFInputs[] = {&IDFInputs::kMinimumTimeOfConcentration,
                                                 &IDFInputs::kTimeOfConcentration};
inline constexpr const HydrographInput* kHydrographInputs[] = {&HydrographInputs::kRecessionLimb,
                                                               &HydrographInputs::kStormDuration};

}  // namespace RationalCalcs
