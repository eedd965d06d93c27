#include "calcs/hydrology/IDFCalcs.h"

#include <cmath>
#include <locale>
#include <sstream>

#include "core/KeywordCards.h"
#include "core/KeywordTables.h"
#include "core/MessageReporter.h"
#include "core/TextHelpers.h"

namespace IDFCalcs {
namespace {

using KeywordCards::PadKeyword;
using KeywordCards::WriteDoubleCard;
using KeywordCards::WriteIntCard;
using KeywordCards::WriteText;

// Codes of the IDF keyword table.
enum IDFCode : unsigned {
  kNoaaPrecipCode = 0,
  kTocEnteredCode = 1,
  kCIntervalCode = 2,
  kRainfallICode = 3,
  kTimeConcCode = 23,
  kTimeConcMinCode = 24,
  kTimeConcMinEnableCode = 25,
  kTimeSpecIDFCode = 26,
  kIDFVarsCode = 37,
  kTimeCode = 38,
  kEndIDFCode = 42,
};

const char* const kSelectCurveMessage = "Please select one of the IDF curves.";
const char* const kTcTooShortMessage =
    "The time of concentration is too short for the selected IDF curve.";

// A number as a standard output stream writes it by default (six significant digits).
std::string StreamText(double value) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << value;
  return out.str();
}

}  // namespace

double ComputeIDFIntensity(double a, double b, double m, double tc) {
  return a / std::pow(tc + b, m);  // i = A / (Tc + B)^M
}

double EIDFCalcs::GetTimeOfConcentration() const {
  const double base = m_tcEntered ? m_timeConc : m_timeOfConcentration.GetTotalTime();
  if (m_timeConcMin < base || !m_timeConcMinEnable) {
    return base;
  }
  return m_timeConcMin;
}

void EIDFCalcs::UpdateTimeOfConcentration() {
  m_timeOfConcentration.ComputeTotalTime();
}

bool EIDFCalcs::ComputeWithFlow(const double& flow) {
  m_timeOfConcentration.ComputeWithFlow(flow);
  return RecomputeIntensity(false);
}

const IDFInputCalcs::EIDFInterval* EIDFCalcs::GetChosenPeriod() const {
  return m_idfInput.m_results.GetPeriod(m_curveIndex - kFirstCurveLine);
}

bool EIDFCalcs::ComputeIntensity() {
  return ComputeIntensity(false);
}

bool EIDFCalcs::ComputeIntensity(const bool& quiet) {
  if (m_curveIndex == 0 || m_curveIndex == 1) {
    if (!quiet) {
      ZovCalcs::ShowMessageBox(kSelectCurveMessage, ZovCalcs::MessageBox::kIconWarning, 0);
    }
    return false;
  }
  const IDFInputCalcs::EIDFInterval* period = GetChosenPeriod();
  const double a = period != nullptr ? period->m_a : 0.0;
  const double b = period != nullptr ? period->m_b : 0.0;
  const double m = period != nullptr ? period->m_m : 0.0;
  const double tc = GetTimeOfConcentration();
  // A curve whose base Tc + B is not positive has no intensity there (a zero or
  // fractional power of a negative base), and one whose base is close to 0 may have
  // none that a number can hold.
  const bool hasBase = m == 0.0 || tc + b > 0.0;
  const double intensity = hasBase ? ComputeIDFIntensity(a, b, m, tc) : 0.0;
  if (!hasBase || !std::isfinite(intensity)) {
    if (!quiet) {
      ZovCalcs::ShowMessageBox(kTcTooShortMessage, ZovCalcs::MessageBox::kIconWarning, 0);
    }
    return false;
  }
  m_rainfallI = intensity;
  return true;
}

bool EIDFCalcs::RecomputeIntensity() {
  return RecomputeIntensity(false);
}

bool EIDFCalcs::RecomputeIntensity(const bool& quiet) {
  return m_idfInput.ComputeCurves(quiet) && ComputeIntensity(quiet);
}

std::string EIDFCalcs::GetEquationText(const int& curveIndex) const {
  const IDFInputCalcs::EIDFInterval* period =
      m_idfInput.m_results.GetPeriod(curveIndex - kFirstCurveLine);
  if (period == nullptr || !period->m_computed) {
    return "IDF equation: None";
  }
  return "IDF equation: i = " + StreamText(period->m_a) + " / (Tc + " + StreamText(period->m_b) +
         ")^" + StreamText(period->m_m);
}

bool EIDFCalcs::WriteToFile(std::FILE* out) const {
  bool ok = WriteText("\tIDF\n", out);
  ok = WriteIntCard("NOAAPRECIP", m_noaaPrecip, out) && ok;
  ok = WriteIntCard("TOCENTERED", m_tcEntered ? 1 : 0, out) && ok;
  ok = WriteIntCard("CINTERVAL", m_curveIndex, out) && ok;
  ok = WriteDoubleCard("RAINFALLI", m_rainfallI, out) && ok;
  ok = WriteDoubleCard("TIMECONC", m_timeConc, out) && ok;
  ok = WriteDoubleCard("TIMECONCMIN", m_timeConcMin, out) && ok;
  if (m_timeConcMinEnable) {
    ok = WriteText(PadKeyword("TIMECONCMINENABLE") + "\n", out) && ok;
  }
  if (m_timeSpecIDF) {
    ok = WriteText(PadKeyword("TIMESPECIDF") + "\n", out) && ok;
  }
  ok = m_timeOfConcentration.WriteToFile(out) && ok;
  ok = m_idfInput.WriteToFile(out) && ok;
  return WriteText("ENDIDF\n", out) && ok;
}

bool EIDFCalcs::ReadFromFile(std::FILE* in) {
  KeywordCards::Card card;
  while (KeywordCards::ReadCard(in, card)) {
    const double value = TextHelpers::ParseLeadingDouble(card.firstWord);
    const int integer = TextHelpers::ParseLeadingInt(card.firstWord);
    switch (KeywordTables::MapIDFKeyword(card.keyword)) {
      case kNoaaPrecipCode:
        m_noaaPrecip = integer;
        break;
      case kTocEnteredCode:
        m_tcEntered = integer > 0;
        break;
      case kCIntervalCode:
        // A choice outside the table is no choice.
        m_curveIndex = integer >= kNoCurve && integer <= kLastCurveLine ? integer : kNoCurve;
        break;
      case kRainfallICode:
        m_rainfallI = value;
        break;
      case kTimeConcCode:
        m_timeConc = value;
        break;
      case kTimeConcMinCode:
        m_timeConcMin = value;
        break;
      case kTimeConcMinEnableCode:
        m_timeConcMinEnable = true;
        break;
      case kTimeSpecIDFCode:
        m_timeSpecIDF = true;
        break;
      case kIDFVarsCode:
        if (!m_idfInput.ReadFromFile(in)) {
          return false;
        }
        break;
      case kTimeCode:
        if (!m_timeOfConcentration.ReadFromFile(in)) {
          return false;
        }
        break;
      case kEndIDFCode:
        if (m_idfInput.m_results.m_singlePeriod >= 0) {
          m_curveIndex = m_idfInput.m_results.m_singlePeriod + kFirstCurveLine;
          m_tcEntered = true;
          m_timeSpecIDF = true;
          ComputeIntensity(false);
        }
        return true;
      default:
        break;
    }
  }
  return false;
}

}  // namespace IDFCalcs
