#include "calcs/hydrology/IDFInputCalcs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <string>
#include <unordered_map>
#include <utility>

#include "calcs/hydrology/HydrologyRanges.h"
#include "calcs/hydrology/NOAAAtlas2.h"
#include "calcs/hydrology/StormDataInputs.h"
#include "core/CardReadReport.h"
#include "core/CardTable.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "core/TextHelpers.h"
#include "core/UnitConverter.h"

namespace IDFInputCalcs {
namespace {

using ZovCalcs::MessageBox::kIconWarning;

const char* const kInvalidDataMessage =
    "Zero, negative numbers, and characters are not allowed.  Please enter valid data.";
const char* const kInvalidRecurrenceMessage =
    "Please enter a valid recurrence interval.  Please use an interval of 2, 5, 10, 25, 50, or "
    "100 years";
const char* const kNoCurveMessage =
    "The storm data do not give usable IDF curves.  Please check the data.";

constexpr double kDurations[5] = {5.0, 10.0, 15.0, 30.0, 60.0};  // min
constexpr int kMaxFitIterations = 400;
// Offsets whose duration logarithms a thread keeps at most.
constexpr std::size_t kMostKeptOffsets = 4096;

// log10(t + B) for the five durations. B moves from 0 in halved steps of 0.5 min for every
// curve, so the fits of a run keep coming back to the same few hundred offsets: each
// thread keeps their logarithms, computed as before, up to a bound.
std::array<double, 5> DurationLogs(double offset) {
  thread_local std::unordered_map<double, std::array<double, 5>> kept;
  const auto found = kept.find(offset);
  if (found != kept.end()) {
    return found->second;
  }
  if (kept.size() >= kMostKeptOffsets) {
    kept.clear();
  }
  std::array<double, 5> logs;
  for (int j = 0; j < 5; ++j) {
    logs[j] = std::log10(kDurations[j] + offset);
  }
  kept.emplace(offset, logs);
  return logs;
}

// One offset tried by the fit, with its line and error.
struct TriedOffset {
  double offset;
  double slope;
  double coefficient;
  double error;
};
constexpr std::size_t kTriesKept = 8;

// The least-squares line through (log10(t + B), log10 i) for B = offset, y = log10 i and
// sy their sum, with its error: the sum of the absolute deviations in log space.
TriedOffset TryOffset(double offset, const double (&y)[5], double sy) {
  double sx = 0.0, sxx = 0.0, sxy = 0.0;
  const std::array<double, 5> x = DurationLogs(offset);
  for (int j = 0; j < 5; ++j) {
    sx += x[j];
    sxx += x[j] * x[j];
    sxy += x[j] * y[j];
  }
  const double denominator = 5.0 * sxx - sx * sx;
  const double slope = (5.0 * sxy - sx * sy) / denominator;
  const double intercept = (sy * sxx - sxy * sx) / denominator;
  const double coefficient = std::pow(10.0, intercept);
  const double logCoefficient = std::log10(coefficient);
  double error = 0.0;
  for (int j = 0; j < 5; ++j) {
    error += std::fabs(y[j] - slope * x[j] - logCoefficient);
  }
  return {offset, slope, coefficient, error};
}

// The try of `offset` among the last ones made (`made` in all, the latest kTriesKept kept
// round the array); nullptr when it is not among them.
const TriedOffset* FindTry(const std::array<TriedOffset, kTriesKept>& tries, std::size_t made,
                           double offset) {
  for (std::size_t i = 0; i < std::min(made, kTriesKept); ++i) {
    if (tries[i].offset == offset) {
      return &tries[i];
    }
  }
  return nullptr;
}

// Hydro-35 (NOAA Technical Memorandum NWS HYDRO-35, 1977): the 10- and 30-minute depths
// from the 5-, 15- and 60-minute depths.
double Hydro35TenMinuteDepth(double d5, double d15) {
  return 0.41 * d5 + 0.59 * d15;
}
double Hydro35ThirtyMinuteDepth(double d15, double d60) {
  return 0.51 * d15 + 0.49 * d60;
}

// Hydro-35 depths of a duration for the 5- to 50-year periods from the 2- and 100-year
// depths: D_T = a_T D2 + b_T D100, by position 1 (5-year) ... 4 (50-year).
constexpr double kHydro35A[5] = {0, 0.674, 0.496, 0.293, 0.146};
constexpr double kHydro35B[5] = {0, 0.278, 0.449, 0.669, 0.835};

// NOAA Atlas 2 intermediate periods: frequency factors k_T by position 1 ... 4, applied as
// Y_T = Y2 + (Y100 - Y2) / 4.9064 k_T.
constexpr double kNOAAFactor[5] = {0, 1.2188, 2.0313, 3.0313, 4.0001};
constexpr double kNOAAFactorSpan = 4.9064;

// NOAA Atlas 2 short durations as ratios of the 1-hour depth (5, 10, 15, 30 min).
constexpr double kNOAAShortRatio[4] = {0.29, 0.45, 0.57, 0.79};

// Depths of 5, 10, 15, 30 and 60 minutes (in) as intensities (in/hr).
void StoreDepthsAsIntensities(EIDFInterval& period, double d5, double d10, double d15, double d30,
                              double d60) {
  period.m_min5 = d5 * 12.0;
  period.m_min10 = d10 * 6.0;
  period.m_min15 = d15 * 4.0;
  period.m_min30 = d30 * 2.0;
  period.m_min60 = d60;
}

// Intensities (in/hr) of the short durations from the 1-hour depth y (in).
void StoreNOAAIntensities(EIDFInterval& period, double y) {
  period.m_min60 = y;
  period.m_min5 = kNOAAShortRatio[0] * y * 12.0;
  period.m_min10 = kNOAAShortRatio[1] * y * 6.0;
  period.m_min15 = kNOAAShortRatio[2] * y * 4.0;
  period.m_min30 = kNOAAShortRatio[3] * y * 2.0;
}

void Warn(const char* text) {
  ZovCalcs::ShowMessageBox(text, kIconWarning, 0);
}

bool IsAtLeastLimit(double value) {
  return value >= kInputLimit;
}

constexpr int kDurationMinutes[5] = {5, 10, 15, 30, 60};

// Offers visit(range, intensity, keyword) each user intensity of every period, its range
// named by the period and the duration ("Rainfall intensity (25 yr, 15 min)") and its card
// by the period ("MIN15 (YEAR25)"), until visit returns false; false then.
template <typename Visit>
bool VisitUserIntensities(const EIDFResults& results, Visit visit) {
  for (int position = 0; position < kNumPeriods; ++position) {
    double intensities[5];
    results.GetPeriod(position)->GetIntensities(intensities);
    const std::string years = TextHelpers::IntToText(kPeriodYears[position]);
    for (int d = 0; d < 5; ++d) {
      const std::string minutes = TextHelpers::IntToText(kDurationMinutes[d]);
      const std::string field = std::string(HydrologyRanges::kRainfallIntensity.field) + " (" +
                                years + " yr, " + minutes + " min)";
      ValueRanges::ValueRange named = HydrologyRanges::kRainfallIntensity;
      named.field = field.c_str();
      if (!visit(named, intensities[d], "MIN" + minutes + " (YEAR" + years + ")")) {
        return false;
      }
    }
  }
  return true;
}

// A rainfall amount (in/hr or in) as the message shows it, in the project's units.
std::string RainText(double inches, const char* unit, const char* siUnit) {
  const bool si = KorvaneProject::EKorvaneProject::GetUnits();
  return TextHelpers::FixedToText(si ? UnitConverter::ConvertUnits("in", "mm", inches) : inches,
                                  2) +
         " " + (si ? siUnit : unit);
}

// Why the intensities of the computed periods cannot be rain: a depth that falls as the
// duration grows, an intensity that rises, or a longer return period with less rain than a
// shorter one at a duration; empty when none does.
std::string ImpossibleRainProblem(const EIDFResults& results) {
  // Equal amounts are possible; a difference within rounding is no fault.
  const auto below = [](double a, double b) { return a < b * (1.0 - 1e-9); };
  int shorter = -1;  // the last computed period's position
  for (int position = 0; position < kNumPeriods; ++position) {
    const EIDFInterval& period = *results.GetPeriod(position);
    if (!period.m_computed) {
      continue;
    }
    const std::string years = TextHelpers::IntToText(kPeriodYears[position]) + "-year";
    double intensities[5];
    period.GetIntensities(intensities);
    // Intensities that are no rain at all give no curve, which is said as such.
    if (!std::all_of(std::begin(intensities), std::end(intensities),
                     [](double i) { return std::isfinite(i) && i > 0.0; })) {
      continue;
    }
    for (int d = 1; d < 5; ++d) {
      const std::string from = TextHelpers::IntToText(kDurationMinutes[d - 1]);
      const std::string to = TextHelpers::IntToText(kDurationMinutes[d]);
      const double before = intensities[d - 1] * kDurations[d - 1] / 60.0;  // in
      const double depth = intensities[d] * kDurations[d] / 60.0;           // in
      if (below(depth, before)) {
        return "The storm data cannot be: the " + years + " depth falls from " +
               RainText(before, "in", "mm") + " at " + from + " min to " +
               RainText(depth, "in", "mm") + " at " + to + " min.";
      }
      if (below(intensities[d - 1], intensities[d])) {
        return "The storm data cannot be: the " + years + " intensity rises from " +
               RainText(intensities[d - 1], "in/hr", "mm/hr") + " at " + from + " min to " +
               RainText(intensities[d], "in/hr", "mm/hr") + " at " + to + " min.";
      }
    }
    if (shorter >= 0) {
      double fewer[5];
      results.GetPeriod(shorter)->GetIntensities(fewer);
      for (int d = 0; d < 5; ++d) {
        if (below(intensities[d], fewer[d])) {
          return "The storm data cannot be: at " + TextHelpers::IntToText(kDurationMinutes[d]) +
                 " min the " + years + " intensity of " +
                 RainText(intensities[d], "in/hr", "mm/hr") + " is less than the " +
                 TextHelpers::IntToText(kPeriodYears[shorter]) + "-year's " +
                 RainText(fewer[d], "in/hr", "mm/hr") + ".";
        }
      }
    }
    shorter = position;
  }
  return std::string();
}

const KeywordCards::CardTable<EIDFInterval>& IntervalCards() {
  using namespace KeywordCards;
  using Interval = EIDFInterval;
  const CardField<Interval> tc = IntCard("TC", &Interval::m_tc);
  static const CardTable<Interval> table(
      CardLayout{}, {tc, Alias(tc, "TIMECONC"),
                     // Any count above 0 marks the period as computed; one other than 0 or 1 is
                     // noted, since a save writes the flag.
                     ReadWith(FlagCard("COMPUTED", &Interval::m_computed),
                              [](Interval& period, const Card& card) {
                                period.m_computed = NotedFlag(card, CardInt(card) > 0);
                              }),
                     RealCard("MIN5", &Interval::m_min5), RealCard("MIN10", &Interval::m_min10),
                     RealCard("MIN15", &Interval::m_min15), RealCard("MIN30", &Interval::m_min30),
                     RealCard("MIN60", &Interval::m_min60), RealCard("A", &Interval::m_a),
                     RealCard("B", &Interval::m_b), RealCard("M", &Interval::m_m),
                     // The block's own opening line, which the period's YEARn card passes on.
                     KeywordAlone(PassedOverCard<Interval>("Interval"))});
  return table;
}

// The six periods, each opened by its YEARn line before the period's own block. A lone
// period (an older, single-period file) is remembered in m_singlePeriod.
std::vector<KeywordCards::CardField<EIDFResults>> PeriodFields() {
  using namespace KeywordCards;
  std::vector<CardField<EIDFResults>> fields;
  for (int position = 0; position < kNumPeriods; ++position) {
    const std::string keyword = "YEAR" + TextHelpers::IntToText(kPeriodYears[position]);
    fields.push_back(KeywordCards::KeywordAlone<EIDFResults>(
        {keyword,
         [position](EIDFResults& results, Card&, std::FILE* in) {
           results.m_singlePeriod = results.m_singlePeriod == -1 ? position : -2;
           return results.GetPeriod(position)->ReadFromFile(in);
         },
         [position, keyword](const EIDFResults& results, const CardLayout&, std::FILE* out) {
           const bool ok = WriteTextLine("\t" + keyword, out);
           return results.GetPeriod(position)->WriteToFile(out) && ok;
         }}));
  }
  return fields;
}

const KeywordCards::CardTable<EIDFResults>& ResultsCards() {
  static const KeywordCards::CardTable<EIDFResults> table(KeywordCards::CardLayout{},
                                                          PeriodFields());
  return table;
}

// The seven storm values VAR1 ... VAR7, whose meaning depends on the kind of data.
std::vector<KeywordCards::CardField<EIDFInputCalcs>> InputFields() {
  using namespace KeywordCards;
  using Input = EIDFInputCalcs;
  std::vector<CardField<Input>> fields = {
      IntCard("STATE", &Input::m_state), IntCard("REGION", &Input::m_region),
      IntCard("Y2EQ", &Input::m_y2Eq), IntCard("Y100EQ", &Input::m_y100Eq),
      KeptChoiceCard<Input>("CTYPE", &Input::m_dataType, USERDATA + 1)};
  for (std::size_t v = 0; v < std::size(kStormKeywords); ++v) {
    const std::string keyword = kStormKeywords[v];
    fields.push_back({keyword,
                      [v](Input& input, Card& card, std::FILE*) {
                        input.m_var[v] = CardReal(card);
                        return true;
                      },
                      [v, keyword](const Input& input, const CardLayout& layout, std::FILE* out) {
                        return WriteLaidOutCard(layout, keyword,
                                                TextHelpers::FormatCardReal(input.m_var[v]), out);
                      }});
  }
  fields.push_back(OwnBlockCard("RESULTS", &Input::m_results));
  return fields;
}

const KeywordCards::CardTable<EIDFInputCalcs>& InputCards() {
  static const KeywordCards::CardTable<EIDFInputCalcs> table(KeywordCards::CardLayout{},
                                                             InputFields());
  return table;
}

}  // namespace

void EIDFInterval::Clear() {
  m_tc = 0;
  m_computed = false;
  m_min5 = m_min10 = m_min15 = m_min30 = m_min60 = 0.0;
  m_a = m_b = m_m = 0.0;
}

void EIDFInterval::GetIntensities(double (&intensities)[5]) const {
  intensities[0] = m_min5;
  intensities[1] = m_min10;
  intensities[2] = m_min15;
  intensities[3] = m_min30;
  intensities[4] = m_min60;
}

void EIDFInterval::SetIntensity(int d, double intensity) {
  double* const intensities[5] = {&m_min5, &m_min10, &m_min15, &m_min30, &m_min60};
  if (d >= 0 && d < 5) {
    *intensities[d] = intensity;
  }
}

bool EIDFInterval::IsUsable() const {
  double intensities[5];
  GetIntensities(intensities);
  for (const double i : intensities) {
    if (!std::isfinite(i) || i <= 0.0) {
      return false;
    }
  }
  return std::isfinite(m_a) && std::isfinite(m_b) && std::isfinite(m_m);
}

bool EIDFInterval::WriteToFile(std::FILE* out) const {
  return IntervalCards().WriteBlock(*this, "", "\tInterval", "ENDINTERVAL", out);
}

bool EIDFInterval::ReadFromFile(std::FILE* in) {
  return IntervalCards().Read(*this, in, "ENDINTERVAL");
}

EIDFInterval* EIDFResults::GetPeriod(int position) {
  return const_cast<EIDFInterval*>(std::as_const(*this).GetPeriod(position));
}

const EIDFInterval* EIDFResults::GetPeriod(int position) const {
  switch (position) {
    case 0:
      return &m_year2;
    case 1:
      return &m_year5;
    case 2:
      return &m_year10;
    case 3:
      return &m_year25;
    case 4:
      return &m_year50;
    case 5:
      return &m_year100;
    default:
      return nullptr;
  }
}

bool EIDFResults::WriteToFile(std::FILE* out) const {
  return ResultsCards().WriteBlock(*this, "", "\tRESULTS", "ENDRESULTS", out);
}

bool EIDFResults::ReadFromFile(std::FILE* in) {
  return ResultsCards().Read(*this, in, "ENDRESULTS");
}

bool EIDFInputCalcs::ComputeCurves() {
  return ComputeCurves(false);
}

void EIDFInputCalcs::ComputeIntensities() {
  switch (m_dataType) {
    case HYDRO35:
      ComputeHydro35();
      break;
    case NOAAATLAS2:
      ComputeNOAAAtlas2(false);
      break;
    case USERDATA:
      ComputeUserData();
      break;
    default:
      break;
  }
}

std::string EIDFInputCalcs::ImpossibleDataProblem() const {
  if (!CheckStormData(false)) {
    return std::string();
  }
  EIDFInputCalcs computed(*this);
  computed.ComputeIntensities();
  return ImpossibleRainProblem(computed.m_results);
}

bool EIDFInputCalcs::ComputeCurves(const bool& quiet) {
  if (!CheckStormData(!quiet)) {
    return false;
  }
  EIDFInputCalcs computed(*this);
  computed.ComputeIntensities();
  if (const std::string impossible = ImpossibleRainProblem(computed.m_results);
      !impossible.empty()) {
    if (!quiet) {
      Warn(impossible.c_str());
    }
    return false;
  }
  computed.FitCurves();
  for (int position = 0; position < kNumPeriods; ++position) {
    const EIDFInterval& period = *computed.m_results.GetPeriod(position);
    if (period.m_computed && !period.IsUsable()) {
      if (!quiet) {
        Warn(kNoCurveMessage);
      }
      return false;
    }
  }
  *this = computed;
  return true;
}

EIDFInterval* EIDFInputCalcs::UserPeriod() {
  return const_cast<EIDFInterval*>(std::as_const(*this).UserPeriod());
}

const EIDFInterval* EIDFInputCalcs::UserPeriod() const {
  // Read from a file, VAR1 may hold any number: it names a period only as a position.
  const double position = m_var[0];
  return position >= 0.0 && position < kNumPeriods ? m_results.GetPeriod(static_cast<int>(position))
                                                   : nullptr;
}

const ValueRanges::ValueRange* EIDFInputCalcs::StormValueRange(int dataType, int v) {
  using namespace HydrologyRanges;
  switch (dataType) {
    case HYDRO35:
      return v >= 0 && v < 6 ? &kStormDepth : nullptr;
    case NOAAATLAS2: {
      static const ValueRanges::ValueRange* const kNoaa[NOAAAtlas2::kNumVariables] = {
          &kStormDepth, &kStormDepth, &kStormDepth,   &kStormDepth,
          &kLatitude,   &kLongitude,  &kSiteElevation};
      return v >= 0 && v < NOAAAtlas2::kNumVariables ? kNoaa[v] : nullptr;
    }
    default:
      return v >= 1 && v <= 5 ? &kRainfallIntensity : nullptr;
  }
}

const ValueRanges::ValueRange* EIDFInputCalcs::UsedStormValueRange(int v) const {
  const auto variable = static_cast<NOAAAtlas2::Variable>(v);
  const bool used = m_dataType != NOAAATLAS2 || NOAAAtlas2::Y2EquationUses(m_y2Eq, variable) ||
                    NOAAAtlas2::Y100EquationUses(m_y100Eq, variable);
  return used ? StormValueRange(m_dataType, v) : nullptr;
}

const ValueRanges::ValueRange* EIDFInputCalcs::StormValueOutOfRange(int& v) const {
  for (v = 0; v < 7; ++v) {
    const ValueRanges::ValueRange* range = UsedStormValueRange(v);
    if (range != nullptr && !ValueRanges::InRange(*range, m_var[v])) {
      return range;
    }
  }
  return nullptr;
}

bool EIDFInputCalcs::CheckStormData(bool report) const {
  if (const std::string outOfList = InputCards().ChoiceOutOfList(*this); !outOfList.empty()) {
    if (report) {
      Warn(outOfList.c_str());
    }
    return false;
  }
  int outside = 0;
  if (const ValueRanges::ValueRange* range = StormValueOutOfRange(outside)) {
    return ValueRanges::CheckRanges({{*range, m_var[outside]}}, !report);
  }
  // Every period is fitted, not only the one on show.
  if (m_dataType == USERDATA &&
      !VisitUserIntensities(m_results, [report](const ValueRanges::ValueRange& range,
                                                double intensity, const std::string&) {
        return ValueRanges::CheckRanges({{range, intensity}}, !report);
      })) {
    return false;
  }
  bool usable = true;
  if (m_dataType == HYDRO35) {
    for (int v = 0; v < 6; ++v) {
      usable = usable && IsAtLeastLimit(m_var[v]);
    }
  } else if (m_dataType == NOAAATLAS2) {
    for (int v = 0; v < NOAAAtlas2::kNumVariables; ++v) {
      const auto variable = static_cast<NOAAAtlas2::Variable>(v);
      const bool used = NOAAAtlas2::Y2EquationUses(m_y2Eq, variable) ||
                        NOAAAtlas2::Y100EquationUses(m_y100Eq, variable);
      usable = usable && (!used || IsAtLeastLimit(m_var[v]));
    }
  }
  if (!usable && report) {
    Warn(kInvalidDataMessage);
  }
  return usable;
}

bool EIDFInputCalcs::HasCompleteUserPeriod() const {
  for (int position = 0; position < kNumPeriods; ++position) {
    double intensities[5];
    m_results.GetPeriod(position)->GetIntensities(intensities);
    bool complete = true;
    for (const double i : intensities) {
      complete = complete && IsAtLeastLimit(i);
    }
    if (complete) {
      return true;
    }
  }
  return false;
}

bool EIDFInputCalcs::Validate(const bool& report) const {
  if (m_dataType < HYDRO35 || m_dataType > USERDATA) {
    return CheckStormData(report);
  }
  if (m_dataType == USERDATA) {
    const double period = m_var[0];
    if (!(period >= 0.0 && period < kNumPeriods)) {
      Warn(kInvalidRecurrenceMessage);
      return false;
    }
  }
  if (m_dataType == NOAAATLAS2) {
    return CheckStormData(true);
  }
  bool shownComplete = true;
  for (int v = 1; v < 6; ++v) {
    shownComplete = shownComplete && IsAtLeastLimit(m_var[v]);
  }
  // User data are fitted per period: any one complete period gives a curve.
  const bool usable = shownComplete || (m_dataType == USERDATA && HasCompleteUserPeriod());
  if (!usable) {
    if (report) {
      Warn(kInvalidDataMessage);
    }
    return false;
  }
  if (m_dataType == HYDRO35 && !IsAtLeastLimit(m_var[0])) {
    Warn(kInvalidDataMessage);
    return false;
  }
  return true;
}

void EIDFInputCalcs::ComputeHydro35() {
  EIDFInterval& year2 = m_results.m_year2;
  EIDFInterval& year100 = m_results.m_year100;
  year2.m_min5 = m_var[0];
  year2.m_min15 = m_var[1];
  year2.m_min60 = m_var[2];
  year2.m_min10 = Hydro35TenMinuteDepth(m_var[0], m_var[1]);
  year2.m_min30 = Hydro35ThirtyMinuteDepth(m_var[1], m_var[2]);
  year100.m_min5 = m_var[3];
  year100.m_min15 = m_var[4];
  year100.m_min60 = m_var[5];
  year100.m_min10 = Hydro35TenMinuteDepth(m_var[3], m_var[4]);
  year100.m_min30 = Hydro35ThirtyMinuteDepth(m_var[4], m_var[5]);
  ComputeIntermediateYears(HYDRO35);
  for (EIDFInterval* period : {&year2, &year100}) {
    StoreDepthsAsIntensities(*period, period->m_min5, period->m_min10, period->m_min15,
                             period->m_min30, period->m_min60);
  }
  for (int position = 0; position < kNumPeriods; ++position) {
    m_results.GetPeriod(position)->m_computed = true;
  }
}

void EIDFInputCalcs::ComputeNOAAAtlas2(const bool& /*unused*/) {
  double x[NOAAAtlas2::kNumVariables];
  for (int v = 0; v < NOAAAtlas2::kNumVariables; ++v) {
    x[v] = m_var[v];
  }
  EIDFInterval& year2 = m_results.m_year2;
  EIDFInterval& year100 = m_results.m_year100;
  // An unknown equation number keeps the stored 1-hour value.
  double y2 = year2.m_min60;
  NOAAAtlas2::ComputeY2(m_y2Eq, x, y2);
  StoreNOAAIntensities(year2, y2);
  double y100 = year100.m_min60;
  NOAAAtlas2::ComputeY100(m_y100Eq, x, y2, y100);
  StoreNOAAIntensities(year100, y100);
  ComputeIntermediateYears(NOAAATLAS2);
  for (int position = 0; position < kNumPeriods; ++position) {
    m_results.GetPeriod(position)->m_computed = true;
  }
}

void EIDFInputCalcs::ComputeUserData() {
  for (int position = 0; position < kNumPeriods; ++position) {
    EIDFInterval& period = *m_results.GetPeriod(position);
    double intensities[5];
    period.GetIntensities(intensities);
    bool valid = true;
    for (const double i : intensities) {
      valid = valid && i > 0.0;
    }
    if (!valid) {
      period.m_computed = false;
      continue;
    }
    for (int d = 0; d < 5; ++d) {
      m_var[d + 1] = intensities[d];
    }
    period.m_a = period.m_b = period.m_m = 0.0;
    period.m_tc = 0;
    period.m_computed = true;
  }
}

void EIDFInputCalcs::ComputeIntermediateYears(const int& method) {
  ComputeYear5(method);
  ComputeYear10(method);
  ComputeYear25(method);
  ComputeYear50(method);
}

void EIDFInputCalcs::ComputeYear5(const int& method) {
  ComputeIntermediateYear(m_results.m_year5, method, 1);
}

void EIDFInputCalcs::ComputeYear10(const int& method) {
  ComputeIntermediateYear(m_results.m_year10, method, 2);
}

void EIDFInputCalcs::ComputeYear25(const int& method) {
  ComputeIntermediateYear(m_results.m_year25, method, 3);
}

void EIDFInputCalcs::ComputeYear50(const int& method) {
  ComputeIntermediateYear(m_results.m_year50, method, 4);
}

// One intermediate period at position 1 (5-year) ... 4 (50-year).
//   method 0: the 2- and 100-year periods hold depths (in) of 5 ... 60 min
//   method 1: they hold the 1-hour values Y2 and Y100 (in) in m_min60
//   ->  the period's intensities (in/hr)
void EIDFInputCalcs::ComputeIntermediateYear(EIDFInterval& period, int method, int position) {
  const EIDFInterval& year2 = m_results.m_year2;
  const EIDFInterval& year100 = m_results.m_year100;
  if (method == HYDRO35) {
    const double a = kHydro35A[position];
    const double b = kHydro35B[position];
    // Hydro-35 eq. for the intermediate return periods: D_T = a_T D2 + b_T D100.
    const double d5 = a * year2.m_min5 + b * year100.m_min5;
    const double d15 = a * year2.m_min15 + b * year100.m_min15;
    const double d60 = a * year2.m_min60 + b * year100.m_min60;
    StoreDepthsAsIntensities(period, d5, Hydro35TenMinuteDepth(d5, d15), d15,
                             Hydro35ThirtyMinuteDepth(d15, d60), d60);
  } else if (method == NOAAATLAS2) {
    const double y2 = year2.m_min60;
    const double y100 = year100.m_min60;
    // NOAA Atlas 2 frequency interpolation: Y_T = Y2 + (Y100 - Y2) / 4.9064 k_T.
    StoreNOAAIntensities(period, y2 + (y100 - y2) / kNOAAFactorSpan * kNOAAFactor[position]);
  }
}

void EIDFInputCalcs::FitCurves() {
  FitCurves(false);
}

void EIDFInputCalcs::FitCurves(const bool& /*unused*/) {
  for (int position = 0; position < kNumPeriods; ++position) {
    EIDFInterval& period = *m_results.GetPeriod(position);
    if (!period.m_computed) {
      continue;
    }
    double intensities[5];
    period.GetIntensities(intensities);
    FitIDFCurve(intensities, m_fitTolerance, period.m_a, period.m_b, period.m_m);
    period.m_tc = 0;
  }
}

// The tolerance only ever ended a search that had stalled, where no rule changed anything
// any more: such a search ends at once whatever the tolerance, with the same results.
void FitIDFCurve(const double (&intensities)[5], double /*tolerance*/, double& a, double& b,
                 double& m) {
  double offset = 0.0;          // B (min)
  double previousOffset = 0.0;  // B of the last improvement
  double step = 0.5;            // min
  double lastError = 10000.0;   // E1
  double olderError = 10000.0;  // E2
  double coefficient = 0.0;     // A
  double slope = 0.0;
  // Only B changes between iterations: the logarithms of the intensities are taken once.
  double y[5];
  double sy = 0.0;
  for (int j = 0; j < 5; ++j) {
    y[j] = std::log10(intensities[j]);
    sy += y[j];
  }
  // A failed step returns to the last improvement and the next one steps forward again, so
  // about a quarter of the offsets tried have been tried two or three iterations before:
  // their line and error are taken from the last few tries instead of computed again.
  std::array<TriedOffset, kTriesKept> tries{};
  std::size_t triesMade = 0;
  for (int iteration = 0; iteration < kMaxFitIterations; ++iteration) {
    const TriedOffset* tried = FindTry(tries, triesMade, offset);
    if (tried == nullptr) {
      TriedOffset& made = tries[triesMade++ % kTriesKept];
      made = TryOffset(offset, y, sy);
      tried = &made;
    }
    slope = tried->slope;
    coefficient = tried->coefficient;
    const double error = tried->error;
    // The search stops where its iterations would only repeat themselves (the results
    // are those of running them all): when no rule changes anything, or when B rests
    // on the last improvement and the halved step no longer moves it.
    if (error < lastError && error < olderError) {
      previousOffset = offset;
      offset += step;
      olderError = lastError;
      lastError = error;
    } else if (error > olderError || (lastError < error && error < olderError)) {
      const bool resting = offset == previousOffset && error == lastError;
      step /= 2.0;
      offset = previousOffset - step;
      lastError = error;
      if (resting && offset == previousOffset) {
        break;
      }
    } else {
      break;
    }
  }
  a = coefficient;
  b = offset;
  m = std::fabs(slope);
}

void EIDFInputCalcs::SetRegionEquations(bool& needsLatitude, bool& needsLongitude,
                                        bool& needsElevation) {
  needsLatitude = needsLongitude = needsElevation = false;
  NOAAAtlas2::GetRegionEquations(m_state, m_region, m_y2Eq, m_y100Eq, needsLatitude, needsLongitude,
                                 needsElevation);
}

bool EIDFInputCalcs::WriteToFile(std::FILE* out) const {
  return InputCards().WriteBlock(*this, "", "\tIDFVARS", "ENDIDFVARS", out);
}

bool EIDFInputCalcs::ReadFromFile(std::FILE* in) {
  const bool complete = InputCards().Read(*this, in, "ENDIDFVARS");
  for (int v = 0; v < 7; ++v) {
    if (const ValueRanges::ValueRange* range = UsedStormValueRange(v)) {
      ValueRanges::NoteOutOfRange(kStormKeywords[v], *range, m_var[v]);
    }
  }
  if (m_dataType == USERDATA) {
    VisitUserIntensities(m_results, [](const ValueRanges::ValueRange& range, double intensity,
                                       const std::string& keyword) {
      ValueRanges::NoteOutOfRange(keyword.c_str(), range, intensity);
      return true;
    });
  }
  if (const std::string impossible = ImpossibleDataProblem(); !impossible.empty()) {
    KeywordCards::ReportCardNote(kStormKeywords[0], m_var[0],
                                 impossible + " They were kept as they stand.");
  }
  return complete;
}

}  // namespace IDFInputCalcs
