#include "calcs/hydrology/IDFFitCheck.h"

#include <cmath>

#include "calcs/hydrology/IDFCalcs.h"
#include "core/TextHelpers.h"

namespace IDFFitCheck {

namespace {

constexpr double kTableMinutes[5] = {5.0, 10.0, 15.0, 30.0, 60.0};
// A sound fit keeps within a few per cent of its table; off by more than this factor at a
// duration it was fitted to, it stands for none of the table's storms.
constexpr double kMissFactor = 2.0;
constexpr double kMillimetresPerInch = 25.4;

std::string IntensityText(double inchesPerHour, bool si) {
  return si ? TextHelpers::FixedToText(inchesPerHour * kMillimetresPerInch, 2) + " mm/hr"
            : TextHelpers::FixedToText(inchesPerHour, 2) + " in/hr";
}

std::string CurveName(int years) {
  return "The " + TextHelpers::IntToText(years) + "-yr IDF curve";
}

std::string MinutesText(double minutes) {
  return TextHelpers::IntToText(static_cast<int>(minutes)) + " min";
}

constexpr const char* kCheckTable = ": it stands for no real storm; check the table's intensities.";

}  // namespace

double RecordIntensity(double minutes) {
  // Envelope of the world's greatest recorded point rainfalls, P = 422 mm x D^0.475 (D in
  // hours): 38 mm in 1 min, 198 mm in 15 min and 305 mm in 42 min lie under it.
  const double hours = minutes / 60.0;
  return 422.0 / kMillimetresPerInch * std::pow(hours, 0.475) / hours;
}

std::string Note(const IDFInputCalcs::EIDFInterval& period, int years, bool si) {
  if (!period.m_computed) {
    return std::string();
  }
  double table[5];
  period.GetIntensities(table);
  for (int j = 0; j < 5; ++j) {
    const double fitted =
        IDFCalcs::ComputeIDFIntensity(period.m_a, period.m_b, period.m_m, kTableMinutes[j]);
    if (!(fitted <= table[j] * kMissFactor && fitted * kMissFactor >= table[j])) {
      return CurveName(years) + " gives " + IntensityText(fitted, si) + " at " +
             MinutesText(kTableMinutes[j]) + " where its table holds " +
             IntensityText(table[j], si) +
             ", more than a factor of 2 from the intensities it was fitted to" + kCheckTable;
    }
  }
  for (double minutes = kTableMinutes[0]; minutes <= kTableMinutes[4]; minutes += 1.0) {
    const double fitted =
        IDFCalcs::ComputeIDFIntensity(period.m_a, period.m_b, period.m_m, minutes);
    const double record = RecordIntensity(minutes);
    if (fitted > record) {
      return CurveName(years) + " gives " + IntensityText(fitted, si) + " at " +
             MinutesText(minutes) +
             ", more than the greatest rainfall ever recorded for that "
             "duration (" +
             IntensityText(record, si) + ")" + kCheckTable;
    }
  }
  return std::string();
}

}  // namespace IDFFitCheck
