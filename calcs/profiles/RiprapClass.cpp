/*
 * Builds riprap gradation classes, looks up rock sizes on their limit curves, and checks, writes
 * and reads them. Each class holds an upper and a lower curve with size in inches as x and percent
 * smaller as y, and the size lookups swap these axes to go from percent to size. The averages and
 * the comparison of upper with lower limits rest on that one lookup. The checks run from single
 * points to whole curves to the class, and each stops at its first problem. Reading applies the
 * same checks but only reports what they find, so a faulty class still loads.
 */
#include "calcs/profiles/RiprapClass.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

#include "calcs/profiles/ProfileRanges.h"
#include "core/CardReadReport.h"
#include "core/CardTable.h"
#include "core/TextHelpers.h"
#include "core/UnitConverter.h"
#include "core/XYInterpolate.h"

namespace Profiles {
namespace {

// The percents smaller at which the standard classes give their sizes.
constexpr std::array<double, 4> kStandardPercents = {15.0, 50.0, 85.0, 100.0};

// A standard class: its lower and upper limit sizes (in) at 15, 50, 85 and 100 %.
struct StandardClass {
  // Doubles as the class's name once a class is built from this row.
  const char* name;
  // Paired by index with kStandardPercents, so the four sizes must stay in ascending percent
  // order.
  std::array<double, 4> lower;
  std::array<double, 4> upper;
};

// The ten standard riprap gradation classes, CLASS I to CLASS X.
constexpr std::array<StandardClass, 10> kStandardClasses = {{
    {"CLASS I", {3, 5, 7, 9}, {6, 8, 11, 15}},
    {"CLASS II", {6, 8, 11, 15}, {8, 11, 15, 21}},
    {"CLASS III", {8, 11, 15, 21}, {10, 14, 19, 27}},
    {"CLASS IV", {9, 14, 19, 27}, {12, 17, 23, 33}},
    {"CLASS V", {11, 17, 23, 33}, {15, 20, 28, 39}},
    {"CLASS VI", {13, 20, 28, 39}, {17, 23, 32, 45}},
    {"CLASS VII", {15, 23, 32, 45}, {20, 28, 38, 54}},
    {"CLASS VIII", {19, 28, 38, 54}, {25, 35, 47, 66}},
    {"CLASS IX", {22, 35, 47, 66}, {30, 41, 55, 78}},
    {"CLASS X", {26, 41, 55, 78}, {36, 48, 64, 90}},
}};

// One past the last standard class, so it cannot collide with a row of kStandardClasses.
constexpr int kUserDefinedNumber = 11;
// Also bounds the index into the tens table in GetRomanNumeral: 50 / 10 = 5 is its last entry.
constexpr int kLargestRomanNumeral = 50;
constexpr double kPercentTolerance = 0.001;

void AddStandardPoints(XYSeries::EXYSeries& curve, const std::array<double, 4>& sizes) {
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    curve.AddPoint(sizes[i], kStandardPercents[i], "");
  }
}

const char kUpperCurveName[] = "Upper Range Gradation";
const char kLowerCurveName[] = "Lower Range Gradation";

// A size (in) as a message shows it: in mm when si is set, to four significant digits.
std::string SizeText(double inches, bool si) {
  // A size of 27 in is shown as "685.8 mm" when si is set and as "27 in" otherwise.
  const double shown = si ? UnitConverter::ConvertUnits("in", "mm", inches) : inches;
  char text[32];
  // Four significant digits fit easily in the buffer, so the error code is not looked at. to_chars
  // writes no terminating null, which is why the string is cut at end.ptr.
  const auto end = std::to_chars(text, text + sizeof text, shown, std::chars_format::general, 4);
  return std::string(text, end.ptr) + (si ? " mm" : " in");
}

const KeywordCards::CardTable<ERiprapClass>& RiprapClassCards() {
  using namespace KeywordCards;
  using Class = ERiprapClass;
  using XYSeries::EXYSeries;
  // Built on the first call and shared by writing and reading, so both use the same cards. A field
  // added here is written and read without further changes.
  static const CardTable<Class> table(
      CardLayout{}, {TextCard("RIPRAPCLASSNAME", &Class::m_name),
                     IntCard("RIPRAPCLASSNUMBER", &Class::m_classNumber),
                     ObjectCard("UPPERLIMIT", &Class::m_upperLimit, &EXYSeries::WriteToFile,
                                &EXYSeries::ReadFromFile),
                     ObjectCard("LOWERLIMIT", &Class::m_lowerLimit, &EXYSeries::WriteToFile,
                                &EXYSeries::ReadFromFile)});
  return table;
}

}  // namespace

// The points that hold both a size and a percent: a file may switch a curve's sizes off
// and hold fewer sizes than percents.
int PointsWithSizes(const XYSeries::EXYSeries& curve) {
  return std::min(curve.GetNumPoints(), curve.GetXSize());
}

void SetUpGradationCurve(XYSeries::EXYSeries& curve) {
  curve.SetXName("Intermediate Dimension");
  curve.SetXUnits("in");
  curve.SetXConvert("mm");
  curve.SetYName("Cumulative Percent Smaller");
  curve.SetYUnits("%");
  curve.SetYConvert("%");
  curve.SetIncremental(false);
  curve.SetEnableIncremental(false);
  curve.SetEnableMin(false);
  curve.SetEnableMax(false);
  curve.SetEnableX(true);
}

ERiprapClass::ERiprapClass() {
  SetUpCurves();
}

// The explicit m_name() overrides the "No Name" default, so a number matching no branch below
// leaves the name empty.
ERiprapClass::ERiprapClass(int number) : m_name(), m_classNumber(number) {
  SetUpCurves();
  if (number >= 1 && number <= static_cast<int>(kStandardClasses.size())) {
    // Numbers count from 1 and rows from 0: number 3 takes row 2, CLASS III.
    const StandardClass& standard = kStandardClasses[number - 1];
    m_name = standard.name;
    AddStandardPoints(m_upperLimit, standard.upper);
    AddStandardPoints(m_lowerLimit, standard.lower);
  } else if (number == kUserDefinedNumber) {
    m_name = "User Defined";
  }
}

void ERiprapClass::SetUpCurves() {
  SetUpGradationCurve(m_upperLimit);
  SetUpGradationCurve(m_lowerLimit);
}

double ERiprapClass::GetSizeAtPercent(bool upper, double percent) const {
  const XYSeries::EXYSeries& curve = upper ? m_upperLimit : m_lowerLimit;
  const int count = PointsWithSizes(curve);
  std::vector<double> percents;
  std::vector<double> sizes;
  // Stops at the points that have both values, so the two vectors stay equally long.
  for (int i = 0; i < count; ++i) {
    percents.push_back(curve.GetYValue(i));
    sizes.push_back(curve.GetXValue(i));
  }
  // Percent is the table's x: curves entered from 100 % down are reversed by the table.
  const XYInterpolate::EXYInterpolate table(percents, sizes, false, false);
  return table.At(percent);
}

double ERiprapClass::GetAverageSizeAtPercent(double percent) const {
  // CLASS II at 50 % gives (11 + 8) * 0.5 = 9.5 in. The mean describes the class only at a percent
  // that both curves reach.
  return (GetSizeAtPercent(true, percent) + GetSizeAtPercent(false, percent)) * 0.5;
}

void ERiprapClass::GetAverageGradation(std::vector<double>& sizes,
                                       std::vector<double>& percents) const {
  percents.clear();
  for (int i = 0; i < m_lowerLimit.GetNumPoints(); ++i) {
    percents.push_back(m_lowerLimit.GetYValue(i));
  }
  // Upper percents already on the lower curve are skipped, so the shared 15, 50, 85 and 100 of a
  // standard class appear once and give four points.
  for (int i = 0; i < m_upperLimit.GetNumPoints(); ++i) {
    const double percent = m_upperLimit.GetYValue(i);
    if (!HasLowerCurvePercent(percent)) {
      percents.push_back(percent);
    }
  }
  // Sorting comes before the sizes are looked up, because sizes are added in the order of the
  // percents and the two vectors pair up by index.
  std::sort(percents.begin(), percents.end());
  for (const double percent : percents) {
    sizes.push_back(GetAverageSizeAtPercent(percent));
  }
}

bool ERiprapClass::HasLowerCurvePercent(double percent) const {
  for (int i = 0; i < m_lowerLimit.GetNumPoints(); ++i) {
    // The tolerance lets percents that differ only by rounding count as the same point.
    if (std::fabs(m_lowerLimit.GetYValue(i) - percent) < kPercentTolerance) {
      return true;
    }
  }
  return false;
}

std::string ERiprapClass::GetRomanNumeral() const {
  if (m_classNumber < 1 || m_classNumber > kLargestRomanNumeral) {
    return "L+";
  }
  static const char* const kTens[] = {"", "X", "XX", "XXX", "XL", "L"};
  static const char* const kUnits[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
  // Number 44 gives "XL" + "IV", and 50 gives "L" plus the empty unit.
  return std::string(kTens[m_classNumber / 10]) + kUnits[m_classNumber % 10];
}

std::string GradationCurveProblem(const XYSeries::EXYSeries& curve, const std::string& name,
                                  bool si) {
  using ProfileRanges::kParticleSize;
  using ProfileRanges::kPercentSmaller;
  // Must come before the loop, which reads a size for each percent. A curve without points passes
  // this and the remaining checks.
  if (PointsWithSizes(curve) < curve.GetNumPoints()) {
    return name + ": a point holds a percent and no size.";
  }
  std::vector<std::pair<double, double>> points;
  for (int i = 0; i < curve.GetNumPoints(); ++i) {
    const double size = curve.GetXValue(i);
    const double percent = curve.GetYValue(i);
    const std::string point = name + ", point " + TextHelpers::IntToText(i + 1) + ": ";
    if (!ValueRanges::InRange(kParticleSize, size)) {
      return point + ValueRanges::RangeMessage(kParticleSize, si);
    }
    if (!ValueRanges::InRange(kPercentSmaller, percent)) {
      return point + ValueRanges::RangeMessage(kPercentSmaller, si);
    }
    points.emplace_back(size, percent);
  }
  // Sorts by size and then by percent, so points of equal size stand in rising percent and are not
  // taken for a fall. Entry order therefore does not matter.
  std::sort(points.begin(), points.end());
  for (std::size_t i = 1; i < points.size(); ++i) {
    // With (6, 15), (8, 85) and (11, 50), the last point fails because 50 is below 85. Equal
    // percents at different sizes pass.
    if (points[i].second < points[i - 1].second) {
      return name + ": the percent smaller must rise with the size (" +
             SizeText(points[i].first, si) + " is given a smaller percent than " +
             SizeText(points[i - 1].first, si) + ").";
    }
  }
  return std::string();
}

std::string ERiprapClass::LimitProblem(bool si) const {
  // The name is checked first because the curve messages start with it.
  if (m_name.empty()) {
    return "Riprap Class Name must not be blank.";
  }
  if (!ValueRanges::InRange(ProfileRanges::kRiprapClassOrder, m_classNumber)) {
    return ValueRanges::RangeMessage(ProfileRanges::kRiprapClassOrder, si);
  }
  return CurveProblem(si);
}

std::string ERiprapClass::CurveProblem(bool si) const {
  // Both curves must pass on their own before their sizes are compared below. The pairs hold
  // pointers, so no curve is copied.
  for (const auto& [curve, name] :
       {std::pair{&m_upperLimit, kUpperCurveName}, std::pair{&m_lowerLimit, kLowerCurveName}}) {
    if (std::string problem = GradationCurveProblem(*curve, m_name + " " + name, si);
        !problem.empty()) {
      return problem;
    }
  }
  static constexpr std::pair<const char*, double> kChecked[] = {
      {"D15", 15.0}, {"D50", 50.0}, {"D85", 85.0}, {"D100", 100.0}};
  for (const auto& [caption, percent] : kChecked) {
    const double upper = GetSizeAtPercent(true, percent);
    const double lower = GetSizeAtPercent(false, percent);
    // A curve that does not reach the percent gives no size there.
    if (upper > 0.0 && lower > 0.0 && upper < lower) {
      return m_name + ": " + caption + " Upper (" + SizeText(upper, si) + ") must be at or above " +
             caption + " Lower (" + SizeText(lower, si) + ").";
    }
  }
  return std::string();
}

bool ERiprapClass::WriteToFile(std::FILE* out) const {
  return RiprapClassCards().WriteBlock(*this, "", "RIPRAPCLASS", "ENDRIPRAPCLASS", out);
}

bool ERiprapClass::ReadFromFile(std::FILE* in) {
  // The result is held back so that the notes below are made for a block cut short by the end of
  // the file as well. They do not change the returned value.
  const bool complete = RiprapClassCards().Read(*this, in, "ENDRIPRAPCLASS");
  ValueRanges::NoteOutOfRange("RIPRAPCLASSNUMBER", ProfileRanges::kRiprapClassOrder, m_classNumber);
  // The order was noted above; the limits' own problems are noted as read, kept as read.
  if (ValueRanges::InRange(ProfileRanges::kRiprapClassOrder, m_classNumber)) {
    if (const std::string problem = LimitProblem(false); !problem.empty()) {
      KeywordCards::ReportCardNote("The riprap class \"" + m_name +
                                   "\" was kept as it stands, but cannot be used: " + problem);
    }
  }
  return complete;
}

bool CompareRiprapClassNumbers(const ERiprapClass& a, const ERiprapClass& b) {
  // Strictly less, as a sort's ordering needs: classes with equal numbers rank as equivalent.
  return a.m_classNumber < b.m_classNumber;
}

}  // namespace Profiles
