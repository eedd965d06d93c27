// Rainfall intensity-duration-frequency (IDF) input data and their fitted curves.
// Three kinds of data give the intensities of the 5-, 10-, 15-, 30- and 60-minute
// durations for the six return periods 2, 5, 10, 25, 50 and 100 years: Hydro-35 depths
// (eastern United States), NOAA Atlas 2 depths with the site's state and region
// (western United States) and intensities that the user supplies. Each period's
// intensities are then fitted by i = A / (t + B)^M (t in min, i in in/hr).
#pragma once

#include <cstdio>
#include <string>

#include "core/ValueRange.h"

namespace IDFInputCalcs {

// The return periods, by position.
inline constexpr int kNumPeriods = 6;
inline constexpr int kPeriodYears[kNumPeriods] = {2, 5, 10, 25, 50, 100};

// Kinds of data (CTYPE).
enum DataType : int { HYDRO35 = 0, NOAAATLAS2 = 1, USERDATA = 2 };

// Below this a depth, an intensity or a site value counts as zero or negative.
inline constexpr double kInputLimit = 1e-6;

// One return period: its five intensities (in/hr) and its fitted curve.
class EIDFInterval {
 public:
  EIDFInterval() { Clear(); }
  void Clear();

  bool WriteToFile(std::FILE* out) const;
  // Reads up to ENDINTERVAL (the "Interval" line itself is skipped); false at the end
  // of the file (what was read stays).
  bool ReadFromFile(std::FILE* in);

  // The five intensities in the order of the durations 5, 10, 15, 30 and 60 min.
  void GetIntensities(double (&intensities)[5]) const;
  // The intensity of duration d (0: 5 min ... 4: 60 min); d outside changes nothing.
  void SetIntensity(int d, double intensity);
  // Whether the five intensities are finite and positive and the curve is finite.
  bool IsUsable() const;

  int m_tc;
  bool m_computed;
  double m_min5;
  double m_min10;
  double m_min15;
  double m_min30;
  double m_min60;
  double m_a;
  double m_b;  // min
  double m_m;
};

// The six return periods.
class EIDFResults {
 public:
  EIDFResults() = default;

  // The period at a position 0 (2-year) ... 5 (100-year); null outside.
  EIDFInterval* GetPeriod(int position);
  const EIDFInterval* GetPeriod(int position) const;

  bool WriteToFile(std::FILE* out) const;
  // Reads from just after the "RESULTS" line up to ENDRESULTS; false at the end of the
  // file. Records in m_singlePeriod the position of a lone YEARn section (an older,
  // single-period file), -2 when more than one was read.
  bool ReadFromFile(std::FILE* in);

  int m_singlePeriod = -1;
  EIDFInterval m_year2;
  EIDFInterval m_year5;
  EIDFInterval m_year10;
  EIDFInterval m_year25;
  EIDFInterval m_year50;
  EIDFInterval m_year100;
};

class EIDFInputCalcs {
 public:
  EIDFInputCalcs() = default;

  // Intensities of the chosen kind of data, then the curve fit of every computed
  // period. Data that the check refuses, or that would give a curve that is not
  // finite, change nothing: the previous intensities and curves stay and the result is
  // false (a warning unless quiet).
  bool ComputeCurves(const bool& quiet);
  bool ComputeCurves();

  // The storm-data check of the input dialog: user data need a recurrence interval of 2
  // to 100 years and one complete period (the shown one, VAR2 ... VAR6, or any stored
  // one); depths, intensities and the site values that the region's equations use must
  // be 1e-6 or more. Warnings as the dialog gives them (the Hydro-35 and user intensity
  // warnings only with report set).
  bool Validate(const bool& report) const;

  // Why the data, their intensities computed as their kind gives them, cannot be rain: a depth
  // that falls as the duration grows, an intensity that rises, or a longer return period with
  // less rain at a duration (named, in the project's units); empty when they can, or when the
  // storm-data check refuses them first. ComputeCurves refuses such data; a read notes them.
  std::string ImpossibleDataProblem() const;

  // The kinds of data.
  void ComputeHydro35();
  void ComputeNOAAAtlas2(const bool& unused);
  void ComputeUserData();

  // The 5- to 50-year periods from the 2- and 100-year periods: method 0 from Hydro-35
  // depths, method 1 from the NOAA Atlas 2 1-hour values.
  void ComputeIntermediateYears(const int& method);
  void ComputeYear5(const int& method);
  void ComputeYear10(const int& method);
  void ComputeYear25(const int& method);
  void ComputeYear50(const int& method);

  // Fits i = A / (t + B)^M to every computed period.
  void FitCurves(const bool& unused);
  void FitCurves();

  // The 2- and 100-year regional equations of the state and region; the flags say which
  // site values they need. An unknown state or region changes nothing.
  void SetRegionEquations(bool& needsLatitude, bool& needsLongitude, bool& needsElevation);

  bool WriteToFile(std::FILE* out) const;
  // Reads from just after the "IDFVARS" line up to ENDIDFVARS; false at the end of the
  // file. A used storm value outside its range, and for user data an intensity of any
  // period outside its range, is kept as read and noted.
  bool ReadFromFile(std::FILE* in);

  double m_fitTolerance = 0.001;
  int m_state = 0;
  int m_region = 0;
  int m_y2Eq = 4;
  int m_y100Eq = 5;
  int m_dataType = USERDATA;
  double m_var[7] = {0, 0, 0, 0, 0, 0, 0};
  EIDFResults m_results;

  // The user-data period whose position VAR1 holds; null when it holds none.
  EIDFInterval* UserPeriod();
  const EIDFInterval* UserPeriod() const;

  // The range of storm value v (VAR1 is 0) for the kind of data; null where the kind has no
  // such value or it is no measured one (the user data's period).
  static const ValueRanges::ValueRange* StormValueRange(int dataType, int v);

 private:
  // Whether the inputs that the kind of data uses are usable (Hydro-35 depths, the
  // NOAA values that the equations use); user data are checked per period.
  // A value outside its range is refused naming it; for user data, the intensities of
  // every period, named by period and duration.
  bool CheckStormData(bool report) const;
  // The first storm value the kind of data uses that lies outside its range (v its index);
  // null when none.
  const ValueRanges::ValueRange* StormValueOutOfRange(int& v) const;
  // The range of storm value v when the kind of data (and its equations) use it.
  const ValueRanges::ValueRange* UsedStormValueRange(int v) const;
  // Whether a stored user period has all five intensities at 1e-6 or more.
  bool HasCompleteUserPeriod() const;
  void ComputeIntermediateYear(EIDFInterval& period, int method, int position);
  // The intensities of the kind of data, as ComputeCurves takes them before the fit.
  void ComputeIntensities();
};

// Fits i = A / (t + B)^M to the five intensities of the durations 5, 10, 15, 30 and 60
// min by a search on B with a log-log regression at each step (the search rule of the
// program's curve fit).
//   intensities (in/hr), tolerance (sum of absolute log deviations)  ->  a, b (min), m
// The results do not depend on the tolerance: it could only end a stalled search early.
void FitIDFCurve(const double (&intensities)[5], double tolerance, double& a, double& b, double& m);

}  // namespace IDFInputCalcs
