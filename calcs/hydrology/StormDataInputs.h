// The storm data of an IDF record, each value declared once: its card, where the record keeps
// it, its range, the caption of its row in the storm-data dialog, its report label, unit and
// decimals. The storm values VAR1 ... VAR7 mean what the kind of data makes them, so each
// kind declares its own; the dialog's rows, the report's lines and the guide's rational table
// read them. The paper prints each with four decimals, and the dialog shows them so. User
// data are intensities of a period, which the dialog shows one period at a time.
#pragma once

#include "calcs/hydrology/HydrologyRanges.h"
#include "calcs/hydrology/IDFInputCalcs.h"
#include "core/InputField.h"

namespace IDFInputCalcs {

using StormInput = KeywordCards::InputField<EIDFInputCalcs>;

inline constexpr const char* kStormKeywords[] = {"VAR1", "VAR2", "VAR3", "VAR4",
                                                 "VAR5", "VAR6", "VAR7"};

// Storm value v of the record (VAR1 is 0), under the caption and in the range.
template <int v>
constexpr StormInput StormValue(const char* caption, const ValueRanges::ValueRange& range) {
  return StormInput{kStormKeywords[v], caption, nullptr}
      .KeptBy([](const EIDFInputCalcs& input) { return input.m_var[v]; },
              [](EIDFInputCalcs& input, double value) { input.m_var[v] = value; })
      .In(range)
      .Decimals(4);
}

// A rainfall depth of a period and duration.
template <int v>
constexpr StormInput StormDepth(const char* caption) {
  return StormValue<v>(caption, HydrologyRanges::kStormDepth).InGuide("IDF rainfall depth");
}

struct Hydro35Inputs {
  static constexpr StormInput k2Year5Minutes = StormDepth<0>("2 yr, 5 min");
  static constexpr StormInput k2Year15Minutes = StormDepth<1>("2 yr, 15 min");
  static constexpr StormInput k2Year60Minutes = StormDepth<2>("2 yr, 60 min");
  static constexpr StormInput k100Year5Minutes = StormDepth<3>("100 yr, 5 min");
  static constexpr StormInput k100Year15Minutes = StormDepth<4>("100 yr, 15 min");
  static constexpr StormInput k100Year60Minutes = StormDepth<5>("100 yr, 60 min");
};

// The site's coordinates, which the row names as decimal degrees; the region's equations
// say whether they are used.
struct NOAAInputs {
  static constexpr StormInput k2Year6Hours = StormDepth<0>("2 yr, 6 hr");
  static constexpr StormInput k2Year24Hours = StormDepth<1>("2 yr, 24 hr");
  static constexpr StormInput k100Year6Hours = StormDepth<2>("100 yr, 6 hr");
  static constexpr StormInput k100Year24Hours = StormDepth<3>("100 yr, 24 hr");
  static constexpr StormInput kLatitude =
      StormValue<4>("Latitude (in decimals)", HydrologyRanges::kLatitude).Reported("Latitude");
  static constexpr StormInput kLongitude =
      StormValue<5>("Longitude (in decimals)", HydrologyRanges::kLongitude).Reported("Longitude");
  // Typed in hundreds of feet in either unit system, and printed so.
  static constexpr StormInput kElevation =
      StormValue<6>("Elevation", HydrologyRanges::kSiteElevation);
};

// A user-supplied intensity of duration d (0: 5 min ... 4: 60 min) of the period whose
// position VAR1 holds, kept by that period; VAR2 ... VAR6 keep a copy of the shown period's,
// which stands for it where VAR1 names no period.
template <int d>
constexpr StormInput UserIntensity(const char* keyword, const char* caption,
                                   const char* reportLabel) {
  return StormInput{keyword, caption, nullptr}
      .KeptBy(
          [](const EIDFInputCalcs& input) {
            const EIDFInterval* period = input.UserPeriod();
            if (period == nullptr) {
              return input.m_var[d + 1];
            }
            double intensities[5];
            period->GetIntensities(intensities);
            return intensities[d];
          },
          [](EIDFInputCalcs& input, double value) {
            input.m_var[d + 1] = value;
            if (EIDFInterval* period = input.UserPeriod()) {
              period->SetIntensity(d, value);
            }
          })
      .In(HydrologyRanges::kRainfallIntensity)
      .Reported(reportLabel)
      .Decimals(4);
}

struct UserInputs {
  static constexpr StormInput k5Minutes = UserIntensity<0>("MIN5", "5 min.", "5 min duration");
  static constexpr StormInput k10Minutes = UserIntensity<1>("MIN10", "10 min.", "10 min duration");
  static constexpr StormInput k15Minutes = UserIntensity<2>("MIN15", "15 min.", "15 min duration");
  static constexpr StormInput k30Minutes = UserIntensity<3>("MIN30", "30 min.", "30 min duration");
  static constexpr StormInput k60Minutes = UserIntensity<4>("MIN60", "60 min.", "60 min duration");
};

// Each kind's declared values, in the order of its rows.
inline constexpr const StormInput* kHydro35Inputs[] = {
    &Hydro35Inputs::k2Year5Minutes,    &Hydro35Inputs::k2Year15Minutes,
    &Hydro35Inputs::k2Year60Minutes,   &Hydro35Inputs::k100Year5Minutes,
    &Hydro35Inputs::k100Year15Minutes, &Hydro35Inputs::k100Year60Minutes};
inline constexpr const StormInput* kNOAAInputs[] = {
    &NOAAInputs::k2Year6Hours,    &NOAAInputs::k2Year24Hours, &NOAAInputs::k100Year6Hours,
    &NOAAInputs::k100Year24Hours, &NOAAInputs::kLatitude,     &NOAAInputs::kLongitude};
// The NOAA Atlas 2 dialog's rows: the values above and the site's elevation.
inline constexpr const StormInput* kNOAARows[] = {
    &NOAAInputs::k2Year6Hours,    &NOAAInputs::k2Year24Hours, &NOAAInputs::k100Year6Hours,
    &NOAAInputs::k100Year24Hours, &NOAAInputs::kLatitude,     &NOAAInputs::kLongitude,
    &NOAAInputs::kElevation};
inline constexpr const StormInput* kUserInputs[] = {
    &UserInputs::k5Minutes, &UserInputs::k10Minutes, &UserInputs::k15Minutes,
    &UserInputs::k30Minutes, &UserInputs::k60Minutes};

}  // namespace IDFInputCalcs
