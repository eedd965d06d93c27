// A riprap gradation class: a named band of rock gradations between an upper (coarse)
// and a lower (fine) curve of intermediate particle size (in) against cumulative
// percent smaller. A criteria profile holds its classes by value, sorted by number.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "core/XYSeries.h"

namespace Profiles {

// The decimals that a class's sizes are shown with, in inches or millimetres.
inline constexpr int kClassSizeDecimals = 2;

// The size fractions of a class that the grids and the report give, finest first, each with
// its percent smaller.
struct ClassSizeFraction {
  const char* caption;
  double percent;
};
inline constexpr ClassSizeFraction kClassSizeFractions[] = {
    {"D15", 15.0}, {"D50", 50.0}, {"D85", 85.0}, {"D100", 100.0}};

class ERiprapClass {
 public:
  // Both curves set up, no points, named "No Name", class number 0.
  ERiprapClass();
  // The standard class of that number: 1 to 10 are CLASS I to CLASS X, 11 is "User
  // Defined" without points, any other number gives an empty name and no points.
  explicit ERiprapClass(int number);

  std::string GetName() const { return m_name; }

  // Size on one curve at a percent smaller, without extrapolation.
  //   upper (the coarse curve when true), percent (%)  ->  size (in); 0 without points
  double GetSizeAtPercent(bool upper, double percent) const;
  double GetD15(bool upper) const { return GetSizeAtPercent(upper, 15.0); }
  double GetD50(bool upper) const { return GetSizeAtPercent(upper, 50.0); }
  double GetD85(bool upper) const { return GetSizeAtPercent(upper, 85.0); }
  double GetD100(bool upper) const { return GetSizeAtPercent(upper, 100.0); }

  // Mean of the upper and lower curve sizes at a percent.
  //   percent (%)  ->  size (in)
  double GetAverageSizeAtPercent(double percent) const;
  double GetAverageD15() const { return GetAverageSizeAtPercent(15.0); }
  double GetAverageD50() const { return GetAverageSizeAtPercent(50.0); }
  double GetAverageD85() const { return GetAverageSizeAtPercent(85.0); }
  double GetAverageD100() const { return GetAverageSizeAtPercent(100.0); }

  // The average gradation curve: the lower curve's percents and those of the upper
  // curve that the lower one lacks, ascending, with the mean size at each.
  //   -> sizes (in, appended), percents (%, replaced)
  void GetAverageGradation(std::vector<double>& sizes, std::vector<double>& percents) const;
  // Whether a lower-curve percent lies strictly within 0.001 of the percent.
  bool HasLowerCurvePercent(double percent) const;

  // The first reason the class cannot be used as entered: a blank name, an order outside
  // its range, a limit curve breaking the rules of a gradation curve, or an upper limit
  // size below the lower one at 15, 50, 85 or 100 %; empty when there is none. Sizes in
  // the message in mm when si is set.
  std::string LimitProblem(bool si) const;
  // The same for the limit curves alone.
  std::string CurveProblem(bool si) const;

  // The class number as a Roman numeral ("I" to "L"); "L+" outside 1 to 50.
  std::string GetRomanNumeral() const;

  // The RIPRAPCLASS block; true when every write succeeded.
  bool WriteToFile(std::FILE* out) const;
  // Reads from the line after RIPRAPCLASS: true at ENDRIPRAPCLASS, false at the end
  // of the file (what was read stays).
  bool ReadFromFile(std::FILE* in);

  XYSeries::EXYSeries m_upperLimit;
  XYSeries::EXYSeries m_lowerLimit;
  std::string m_name = "No Name";
  int m_classNumber = 0;

 private:
  void SetUpCurves();
};

// A gradation curve's axes: intermediate dimension (in, shown in mm) against cumulative
// percent smaller, x values on, incremental entry and point limits off.
void SetUpGradationCurve(XYSeries::EXYSeries& curve);

// The first reason a gradation curve cannot be used as entered, its message starting with
// the curve's name: a size or percent outside its range, or a percent that falls as the
// size rises (in any order of entry); empty when there is none.
std::string GradationCurveProblem(const XYSeries::EXYSeries& curve, const std::string& name,
                                  bool si);

// The order of a profile's classes: a's number is below b's.
bool CompareRiprapClassNumbers(const ERiprapClass& a, const ERiprapClass& b);

}  // namespace Profiles
