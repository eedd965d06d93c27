#include "calcs/profiles/RiprapClass.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "calcs/profiles/ProfileRanges.h"
#include "core/CardTable.h"
#include "core/TextHelpers.h"
#include "core/XYInterpolate.h"

namespace Profiles {
namespace {

// The percents smaller at which the standard classes give their sizes.
constexpr std::array<double, 4> kStandardPercents = {15.0, 50.0, 85.0, 100.0};

// A standard class: its lower and upper limit sizes (in) at 15, 50, 85 and 100 %.
struct StandardClass {
  const char* name;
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

constexpr int kUserDefinedNumber = 11;
constexpr int kLargestRomanNumeral = 50;
constexpr double kPercentTolerance = 0.001;

void AddStandardPoints(XYSeries::EXYSeries& curve, const std::array<double, 4>& sizes) {
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    curve.AddPoint(sizes[i], kStandardPercents[i], "");
  }
}

const KeywordCards::CardTable<ERiprapClass>& Cards() {
  using namespace KeywordCards;
  using Class = ERiprapClass;
  using XYSeries::EXYSeries;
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

ERiprapClass::ERiprapClass(int number) : m_name(), m_classNumber(number) {
  SetUpCurves();
  if (number >= 1 && number <= static_cast<int>(kStandardClasses.size())) {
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
  const int count = curve.GetNumPoints();
  std::vector<double> percents;
  std::vector<double> sizes;
  for (int i = 0; i < count; ++i) {
    percents.push_back(curve.GetYValue(i));
    sizes.push_back(curve.GetXValue(i));
  }
  // Percent is the table's x: curves entered from 100 % down are reversed by the table.
  const XYInterpolate::EXYInterpolate table(percents, sizes, false, false);
  double size = 0.0;
  table.Interpolate(percent, &size, false);
  return size;
}

double ERiprapClass::GetAverageSizeAtPercent(double percent) const {
  return (GetSizeAtPercent(true, percent) + GetSizeAtPercent(false, percent)) * 0.5;
}

void ERiprapClass::GetAverageGradation(std::vector<double>& sizes,
                                       std::vector<double>& percents) const {
  percents.clear();
  for (int i = 0; i < m_lowerLimit.GetNumPoints(); ++i) {
    percents.push_back(m_lowerLimit.GetYValue(i));
  }
  for (int i = 0; i < m_upperLimit.GetNumPoints(); ++i) {
    const double percent = m_upperLimit.GetYValue(i);
    if (!HasLowerCurvePercent(percent)) {
      percents.push_back(percent);
    }
  }
  std::sort(percents.begin(), percents.end());
  for (const double percent : percents) {
    sizes.push_back(GetAverageSizeAtPercent(percent));
  }
}

bool ERiprapClass::HasLowerCurvePercent(double percent) const {
  for (int i = 0; i < m_lowerLimit.GetNumPoints(); ++i) {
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
  return std::string(kTens[m_classNumber / 10]) + kUnits[m_classNumber % 10];
}

bool ERiprapClass::WriteToFile(std::FILE* out) const {
  return Cards().WriteBlock(*this, "", "RIPRAPCLASS", "ENDRIPRAPCLASS", out);
}

bool ERiprapClass::ReadFromFile(std::FILE* in) {
  const bool complete = Cards().Read(*this, in, "ENDRIPRAPCLASS");
  ValueRanges::NoteOutOfRange("RIPRAPCLASSNUMBER", ProfileRanges::kRiprapClassOrder, m_classNumber);
  return complete;
}

bool CompareRiprapClassNumbers(const ERiprapClass& a, const ERiprapClass& b) {
  return a.m_classNumber < b.m_classNumber;
}

}  // namespace Profiles
