// The rainfall-intensity source of a rational-method analysis: the time of
// concentration that the intensity is read at (entered, or the total of the
// time-of-concentration record), its optional lower bound, the IDF input data with their
// six fitted curves, the chosen curve and the resulting intensity. Intensities in
// in/hr, times in minutes.
#pragma once

#include <cstdio>
#include <string>

#include "calcs/hydrology/IDFInputCalcs.h"
#include "calcs/hydrology/TimeOfConcentration.h"

namespace IDFCalcs {

// Curve choice (CINTERVAL): the line of the IDF table; 2 ... 7 are the periods 2 ... 100
// years, 0 and 1 the table's heading lines, -1 none.
inline constexpr int kNoCurve = -1;
inline constexpr int kFirstCurveLine = 2;
inline constexpr int kLastCurveLine = 7;

// Rainfall intensity of an IDF curve, i = A / (Tc + B)^M.
//   a (in/hr min^M), b (min), m (-), tc (min)  ->  i (in/hr)
double ComputeIDFIntensity(double a, double b, double m, double tc);

class EIDFCalcs {
 public:
  EIDFCalcs() = default;

  // The time of concentration in use (min): the entered one or the record's total,
  // raised to the minimum when the minimum applies.
  double GetTimeOfConcentration() const;
  // Recomputes the time-of-concentration record's total.
  void UpdateTimeOfConcentration();

  // Why the chosen curve gives no intensity: none is chosen (a heading line, -1) or it
  // holds no values (its period never computed); empty for a curve with values.
  std::string CurveProblem() const;
  // Sets the intensity from the chosen curve at the time of concentration in use. A
  // curve with a CurveProblem, a curve with M not 0 whose Tc + B is 0 or less, or an
  // intensity too large for a number leaves the intensity unchanged, keeps why
  // (IntensityProblem), warns unless quiet and returns false.
  bool ComputeIntensity(const bool& quiet);
  bool ComputeIntensity();
  // Recomputes the curves from the input data, then the intensity; false when either
  // step fails.
  bool RecomputeIntensity(const bool& quiet);
  bool RecomputeIntensity();

  // Why the last ComputeIntensity gave no intensity, in its message's words; empty after
  // one that gave it, or one refused for the time of concentration's segments (which name
  // their own problem).
  const std::string& IntensityProblem() const { return m_intensityProblem; }

  // The table line (2 ... 7) of the one computed curve; kNoCurve when none or several are
  // computed.
  int OnlyCurveLine() const;

  // "IDF equation: i = A / (Tc + B)^M" for a computed curve; "IDF equation: None"
  // otherwise.
  std::string GetEquationText(const int& curveIndex) const;
  // The note on the curve of the table line (2 ... 7) where it stands for no real storm
  // (IDFFitCheck::Note); empty for a sound curve or a line that is none.
  std::string GetFitNote(int curveIndex, bool si) const;

  // The IDF block with its nested TIME and IDFVARS blocks.
  bool WriteToFile(std::FILE* out) const;
  // Reads from just after the "IDF" line up to ENDIDF; false at the end of the file.
  // An older file whose results hold one return period selects that period's curve,
  // marks the time of concentration as entered and computes the intensity.
  bool ReadFromFile(std::FILE* in);

  int m_noaaPrecip = 0;
  bool m_tcEntered = false;
  double m_rainfallI = 0.0;    // in/hr
  double m_timeConc = 0.0;     // min, entered
  double m_timeConcMin = 5.0;  // min
  int m_curveIndex = kNoCurve;
  bool m_timeSpecIDF = false;
  bool m_timeConcMinEnable = false;
  TimeOfConcentration::ETimeOfConcentration m_timeOfConcentration;
  IDFInputCalcs::EIDFInputCalcs m_idfInput;

 private:
  // The chosen curve's period; null for a heading line or no curve.
  const IDFInputCalcs::EIDFInterval* GetChosenPeriod() const;

  // Not written: why the last ComputeIntensity gave no intensity.
  std::string m_intensityProblem;
};

}  // namespace IDFCalcs
