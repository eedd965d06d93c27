#include "calcs/hydrology/IDFCalcs.h"

#include <cmath>
#include <locale>
#include <sstream>

#include "calcs/hydrology/IDFFitCheck.h"
#include "calcs/hydrology/RationalInputs.h"
#include "core/CardReadReport.h"
#include "core/CardTable.h"
#include "core/MessageReporter.h"
#include "core/TextHelpers.h"

namespace IDFCalcs {
namespace {

using KeywordCards::Card;
using KeywordCards::CardField;
using KeywordCards::CardLayout;

// A switch stored by its keyword alone on the line: present when set.
CardField<EIDFCalcs> PresenceCard(const char* keyword, bool EIDFCalcs::*member) {
  const std::string name = keyword;
  return KeywordCards::KeywordAlone<EIDFCalcs>(
      {name,
       [member](EIDFCalcs& idf, Card&, std::FILE*) {
         idf.*member = true;
         return true;
       },
       [member, name](const EIDFCalcs& idf, const CardLayout&, std::FILE* out) {
         return !(idf.*member) || KeywordCards::WriteTextLine(KeywordCards::PadKeyword(name), out);
       }});
}

const KeywordCards::CardTable<EIDFCalcs>& IDFCards() {
  using namespace KeywordCards;
  static const CardTable<EIDFCalcs> table(
      CardLayout{},
      {IntCard("NOAAPRECIP", &EIDFCalcs::m_noaaPrecip),
       // Any count above 0 marks the time as entered (and is noted).
       ReadWith(FlagCard("TOCENTERED", &EIDFCalcs::m_tcEntered),
                [](EIDFCalcs& idf, const Card& card) {
                  idf.m_tcEntered =
                      NotedFlag(card, TextHelpers::ParseLeadingInt(card.firstWord) > 0);
                }),
       // A choice outside the table is no choice.
       ReadWith(IntCard("CINTERVAL", &EIDFCalcs::m_curveIndex),
                [](EIDFCalcs& idf, const Card& card) {
                  const int line = CardInt(card);
                  idf.m_curveIndex = line >= kNoCurve && line <= kLastCurveLine ? line : kNoCurve;
                  if (line != idf.m_curveIndex) {
                    ReportCardProblem("The card CINTERVAL holds " + card.firstWord +
                                      ", which is not one of the IDF curves; none was chosen.");
                  }
                }),
       RealCard("RAINFALLI", &EIDFCalcs::m_rainfallI),
       // A typed time is used as typed; one the flow paths give is theirs.
       RangedInputCard(RationalCalcs::IDFInputs::kTimeOfConcentration,
                       [](const EIDFCalcs& idf) { return idf.m_tcEntered; }),
       // The minimum is used only where it is enabled.
       RangedInputCard(RationalCalcs::IDFInputs::kMinimumTimeOfConcentration,
                       [](const EIDFCalcs& idf) { return idf.m_timeConcMinEnable; }),
       PresenceCard("TIMECONCMINENABLE", &EIDFCalcs::m_timeConcMinEnable),
       PresenceCard("TIMESPECIDF", &EIDFCalcs::m_timeSpecIDF),
       OwnBlockCard("TIME", &EIDFCalcs::m_timeOfConcentration),
       OwnBlockCard("IDFVARS", &EIDFCalcs::m_idfInput)});
  return table;
}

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

const IDFInputCalcs::EIDFInterval* EIDFCalcs::GetChosenPeriod() const {
  return m_idfInput.m_results.GetPeriod(m_curveIndex - kFirstCurveLine);
}

bool EIDFCalcs::ComputeIntensity() {
  return ComputeIntensity(false);
}

std::string EIDFCalcs::CurveProblem() const {
  const IDFInputCalcs::EIDFInterval* period = GetChosenPeriod();
  if (period == nullptr) {
    return kSelectCurveMessage;
  }
  if (!period->m_computed) {
    const int years = IDFInputCalcs::kPeriodYears[m_curveIndex - kFirstCurveLine];
    return "The " + TextHelpers::IntToText(years) + " year IDF curve holds no values. " +
           kSelectCurveMessage;
  }
  return std::string();
}

bool EIDFCalcs::ComputeIntensity(const bool& quiet) {
  m_intensityProblem.clear();
  // No curve, or one without values, gives no intensity: 0 would pass for one.
  if (const std::string problem = CurveProblem(); !problem.empty()) {
    m_intensityProblem = problem;
    if (!quiet) {
      ZovCalcs::ShowMessageBox(problem, ZovCalcs::MessageBox::kIconWarning, 0);
    }
    return false;
  }
  // A time of concentration from flow paths with an input outside its range, or with a
  // channel method outside its list, is none.
  if (!m_tcEntered && !m_timeOfConcentration.CheckInput(quiet)) {
    return false;
  }
  // An enabled minimum outside its range is refused by name.
  if (m_timeConcMinEnable &&
      !ValueRanges::CheckRanges(
          {RationalCalcs::IDFInputs::kMinimumTimeOfConcentration.Ranged(*this)}, quiet)) {
    return false;
  }
  const IDFInputCalcs::EIDFInterval& period = *GetChosenPeriod();
  const double a = period.m_a;
  const double b = period.m_b;
  const double m = period.m_m;
  const double tc = GetTimeOfConcentration();
  // A curve whose base Tc + B is not positive has no intensity there (a zero or
  // fractional power of a negative base), and one whose base is close to 0 may have
  // none that a number can hold.
  const bool hasBase = m == 0.0 || tc + b > 0.0;
  const double intensity = hasBase ? ComputeIDFIntensity(a, b, m, tc) : 0.0;
  if (!hasBase || !std::isfinite(intensity)) {
    m_intensityProblem = kTcTooShortMessage;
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
  m_intensityProblem.clear();
  return m_idfInput.ComputeCurves(quiet) && ComputeIntensity(quiet);
}

int EIDFCalcs::OnlyCurveLine() const {
  int line = kNoCurve;
  for (int position = 0; position <= kLastCurveLine - kFirstCurveLine; ++position) {
    if (!m_idfInput.m_results.GetPeriod(position)->m_computed) {
      continue;
    }
    if (line != kNoCurve) {
      return kNoCurve;
    }
    line = position + kFirstCurveLine;
  }
  return line;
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

std::string EIDFCalcs::GetFitNote(int curveIndex, bool si) const {
  const IDFInputCalcs::EIDFInterval* period =
      m_idfInput.m_results.GetPeriod(curveIndex - kFirstCurveLine);
  if (period == nullptr) {
    return std::string();
  }
  return IDFFitCheck::Note(*period, IDFInputCalcs::kPeriodYears[curveIndex - kFirstCurveLine], si);
}

bool EIDFCalcs::WriteToFile(std::FILE* out) const {
  return IDFCards().WriteBlock(*this, "", "\tIDF", "ENDIDF", out);
}

bool EIDFCalcs::ReadFromFile(std::FILE* in) {
  if (!IDFCards().Read(*this, in, "ENDIDF")) {
    return false;
  }
  IDFCards().NoteValuesOutOfRange(*this);
  if (m_idfInput.m_results.m_singlePeriod >= 0) {
    m_curveIndex = m_idfInput.m_results.m_singlePeriod + kFirstCurveLine;
    m_tcEntered = true;
    m_timeSpecIDF = true;
    ComputeIntensity(false);
  }
  return true;
}

}  // namespace IDFCalcs
