#include "calcs/hydrology/RationalHydrograph.h"

#include <algorithm>
#include <cmath>

#include "calcs/hydrology/HydrologyRanges.h"
#include "calcs/hydrology/RationalInputs.h"
#include "core/CardReadReport.h"
#include "core/CardTable.h"
#include "core/KorvaneProject.h"
#include "core/ShownQuantity.h"
#include "core/TextHelpers.h"

namespace RationalHydrograph {
namespace {

const char* const kSuffixes[] = {" - Dekalb Hydrograph Method", " - Modified Hydrograph Method",
                                 " - Rational Hydrograph Method", " - Universal Hydrograph Method",
                                 " - User Defined Hydrograph"};

// Dimensionless hydrographs q/Qp at t = s Tc, s = 0 ... m.
constexpr int kUniversalLength = 11;
constexpr double kUniversalRatios[kUniversalLength + 1] = {0,    0.21, 0.30, 1.00, 0.54, 0.39,
                                                           0.25, 0.18, 0.15, 0.14, 0.13, 0};
constexpr int kDekalbLength = 10;
constexpr double kDekalbShortRatios[kDekalbLength + 1] = {0,    0.16, 0.19, 0.27, 0.34, 1.00,
                                                          0.45, 0.27, 0.19, 0.12, 0};
constexpr double kDekalbLongRatios[kDekalbLength + 1] = {0,    0.04, 0.08, 0.16, 0.32, 1.00,
                                                         0.30, 0.11, 0.05, 0.03, 0};
// The Dekalb table for the longer times of concentration applies from 20 min.
constexpr double kDekalbLongTc = 20.0;

// The times of a trapezoid's ordinates (min): every whole minute from 0 to its end, and its
// corners Tc, D and D + R Tc where they fall between two minutes, so that the ordinates hold
// the shape's volume whatever the step. No time is listed twice.
//   Tc, D, end (min)  ->  times (min), ascending
std::vector<double> TrapezoidTimes(double tc, double duration, double end) {
  std::vector<double> times;
  const double corners[] = {tc, duration, end};
  std::size_t corner = 0;
  const int lastMinute = static_cast<int>(std::floor(end));
  for (int minute = 0; minute <= lastMinute; ++minute) {
    for (; corner < 3 && corners[corner] < minute; ++corner) {
      if (times.empty() || corners[corner] > times.back()) {
        times.push_back(corners[corner]);
      }
    }
    times.push_back(minute);
  }
  for (; corner < 3; ++corner) {
    if (corners[corner] > times.back()) {
      times.push_back(corners[corner]);
    }
  }
  return times;
}

// The number of TrapezoidTimes, counted without listing them; a double holds counts far
// beyond an int.
//   Tc, D, end (min)  ->  number of ordinates
double TrapezoidOrdinates(double tc, double duration, double end) {
  double count = std::floor(end) + 1.0;
  double previous = -1.0;
  for (const double corner : {tc, duration, end}) {
    if (corner != std::floor(corner) && corner != previous) {
      count += 1.0;
    }
    previous = corner;
  }
  return count;
}

// Where the trapezoid of the Modified method ends: D + R Tc (min).
double TrapezoidEnd(double tc, double duration, double recession) {
  return duration + recession * tc;
}

// The ordinates of a dimensionless hydrograph, t = 0 ... m Tc in whole minutes.
double RatioOrdinates(double tc, int m) {
  return std::ceil(m * tc) + 1.0;
}

// The ratio q/Qp at s = t / Tc, linear between the table points and 0 beyond s = m.
//   ratios[0..m], s (-)  ->  q/Qp (-)
double RatioAt(const double* ratios, int m, double s) {
  if (!(s >= 0.0) || s >= m) {
    return 0.0;
  }
  const int segment = static_cast<int>(s);
  const double fraction = s - segment;
  return ratios[segment] + (ratios[segment + 1] - ratios[segment]) * fraction;
}

// The ordinate vectors: their number (HYDRODATA), then for each vector its index and
// length (HYDROI) followed by one line per ordinate with its index and value (HYDROJ).
bool WriteOrdinates(const EHydrographRecord& record, const KeywordCards::CardLayout& layout,
                    std::FILE* out) {
  using KeywordCards::WriteLaidOutCard;
  using TextHelpers::IntToText;
  bool ok = WriteLaidOutCard(layout, "HYDRODATA",
                             IntToText(static_cast<int>(record.m_hydroData.size())), out);
  for (std::size_t i = 0; i < record.m_hydroData.size(); ++i) {
    const std::vector<double>& ordinates = record.m_hydroData[i];
    ok = WriteLaidOutCard(layout, "HYDROI",
                          std::to_string(i) + " " + std::to_string(ordinates.size()), out) &&
         ok;
    for (std::size_t j = 0; j < ordinates.size(); ++j) {
      ok = WriteLaidOutCard(layout, "HYDROJ",
                            std::to_string(j) + " " + TextHelpers::FormatCardReal(ordinates[j]),
                            out) &&
           ok;
    }
  }
  return ok;
}

// The two numbers of a HYDROI or HYDROJ card: a whole index from 0, then a length or an
// ordinate. Each is read whole, as every number card is: text in or after a number is noted.
bool SplitIndexedValue(const KeywordCards::Card& card, int& index, double& value) {
  const std::size_t gap = card.value.find_first_of(" \t");
  if (gap == std::string::npos) {
    return false;
  }
  const double first = KeywordCards::CardRealOf(card.keyword, card.firstWord);
  if (first < 0.0 || first > kMaxOrdinates || first != std::trunc(first)) {
    return false;
  }
  index = static_cast<int>(first);
  std::string second = card.value.substr(gap);
  TextHelpers::TrimLeft(second);
  value = KeywordCards::CardRealOf(card.keyword, second);
  return true;
}

void ReportOrdinateCard(const KeywordCards::Card& card) {
  KeywordCards::ReportCardProblem("The card " + card.keyword + " " + card.value +
                                  " does not follow the ordinates before it; it was skipped.");
}

// HYDRODATA announces the number of vectors; the HYDROI cards that follow make them, so
// the count sizes nothing: it is checked against them once the block is read.
bool CountOfVectors(EHydrographRecord& record, KeywordCards::Card& card, std::FILE*) {
  record.m_announcedVectors = {KeywordCards::CardInt(card), KeywordCards::CurrentCardLine()};
  return true;
}

// A count announced on the line that the ordinates read do not match: a save counts them.
void NoteCountNotMet(const EHydrographRecord::AnnouncedCount& announced, const std::string& card,
                     const std::string& what, std::size_t read) {
  if (announced.count == static_cast<int>(read)) {
    return;
  }
  KeywordCards::ReportOnLine(
      announced.line, "The card " + card + " announces " + TextHelpers::IntToText(announced.count) +
                          " " + what + " and " + std::to_string(read) +
                          " follow; those read were kept, and a save counts them.");
}

// HYDROI opens the next vector; the vector grows one ordinate at a time, so that no count
// read from the file sizes anything.
bool ReadOrdinateVector(EHydrographRecord& record, KeywordCards::Card& card, std::FILE*) {
  int index = 0;
  double length = 0.0;
  if (!SplitIndexedValue(card, index, length) ||
      index != static_cast<int>(record.m_hydroData.size()) ||
      !(length >= 0.0 && length <= kMaxOrdinates)) {
    ReportOrdinateCard(card);
    return true;
  }
  record.m_hydroData.emplace_back();
  record.m_announcedOrdinates.push_back(
      {static_cast<int>(length), KeywordCards::CurrentCardLine()});
  return true;
}

// HYDROJ gives the next ordinate of the vector opened last.
bool ReadOrdinate(EHydrographRecord& record, KeywordCards::Card& card, std::FILE*) {
  int index = 0;
  double ordinate = 0.0;
  if (record.m_hydroData.empty() || !SplitIndexedValue(card, index, ordinate) ||
      index != static_cast<int>(record.m_hydroData.back().size())) {
    ReportOrdinateCard(card);
    return true;
  }
  record.m_hydroData.back().push_back(ordinate);
  return true;
}

const KeywordCards::CardTable<EHydrographRecord>& RecordCards() {
  using namespace KeywordCards;
  using Record = EHydrographRecord;
  static const CardTable<Record> table(CardLayout{},
                                       {IntCard("LEVEL", &Record::m_level),
                                        IntCard("NUMORDS", &Record::m_numOrds),
                                        IntCard("NUMRATIO", &Record::m_numRatio),
                                        {"HYDRODATA", CountOfVectors, WriteOrdinates},
                                        Repeatable<Record>({"HYDROI", ReadOrdinateVector, nullptr}),
                                        Repeatable<Record>({"HYDROJ", ReadOrdinate, nullptr})});
  return table;
}

const KeywordCards::CardTable<EHydrographSet>& SetCards() {
  using namespace KeywordCards;
  using Set = EHydrographSet;
  static const CardTable<Set> table(
      CardLayout{}, {RealCard("MINFLOW", &Set::m_minFlow), RealCard("MAXFLOW", &Set::m_maxFlow),
                     RealCard("MINTIME", &Set::m_minTime), RealCard("MAXTIME", &Set::m_maxTime),
                     RealCard("DELTATIME", &Set::m_deltaTime), IntCard("NUMORD", &Set::m_numOrd)});
  return table;
}

void SetSeriesLabels(XYSeries::EXYSeries& series) {
  series.SetXName("Time");
  series.SetXUnits("min");
  series.SetYName("Flow");
  series.SetYUnits("cfs");
  series.SetYConvert("cms");
}

}  // namespace

bool EHydrographRecord::WriteToFile(std::FILE* out) const {
  const bool ok = KeywordCards::WriteText("\n", out);
  return RecordCards().WriteBlock(*this, "", "HYDROGRAPH", "ENDHYDROGRAPH", out) && ok;
}

bool EHydrographRecord::ReadFromFile(std::FILE* in) {
  m_announcedVectors = {0, 0};
  m_announcedOrdinates.clear();
  const bool complete = RecordCards().Read(*this, in, "ENDHYDROGRAPH");
  if (m_announcedVectors.line > 0) {
    NoteCountNotMet(m_announcedVectors, "HYDRODATA", "ordinate vectors", m_hydroData.size());
  }
  for (std::size_t i = 0; i < m_hydroData.size() && i < m_announcedOrdinates.size(); ++i) {
    NoteCountNotMet(m_announcedOrdinates[i], "HYDROI " + std::to_string(i), "ordinates",
                    m_hydroData[i].size());
  }
  return complete;
}

bool EHydrographSet::WriteToFile(std::FILE* out) const {
  const bool ok = KeywordCards::WriteText("\n", out);
  return SetCards().WriteBlock(*this, "", "HYDROSET", "ENDHYDROSET", out) && ok;
}

bool EHydrographSet::ReadFromFile(std::FILE* in) {
  return SetCards().Read(*this, in, "ENDHYDROSET");
}

ERationalHydrograph::ERationalHydrograph() {
  m_series.SetName("Hydrograph");
  SetSeriesLabels(m_series);
  m_series.SetXConvert("min");
  m_series.SetIncremental(false);
  m_series.SetEnableIncremental(false);
  m_series.SetMin(2);
  m_series.SetEnableMin(true);
  m_series.SetEnableMax(false);
  m_series.SetEnableX(true);
}

bool ERationalHydrograph::InputsAreFinite() const {
  return std::isfinite(m_timeOfConc) && std::isfinite(m_stormDuration) &&
         std::isfinite(m_recessionLimb) && std::isfinite(m_peakFlow);
}

void ERationalHydrograph::AddHydrographRecord(int numOrds) {
  EHydrographRecord record;
  record.m_numOrds = numOrds;
  record.m_numRatio = 1;
  record.m_hydroData.assign(1, std::vector<double>(numOrds, 0.0));
  m_records.push_back(record);
}

// The trapezoid of the Modified method (the Rational method's triangle is the trapezoid
// with D = Tc and R = 1): a rise over Tc, Qp until D, a recession over R Tc, sampled at
// TrapezoidTimes.
//   Tc, D (min), R (-), Qp (cfs)  ->  y (cfs) at each time (min)
std::vector<double> ERationalHydrograph::PrepareTrapezoid() {
  if (m_hydroType == RATIONAL) {
    m_stormDuration = m_timeOfConc;
    m_recessionLimb = 1.0;
  }
  const double tc = m_timeOfConc;
  const double duration = m_stormDuration;
  const double fall = m_recessionLimb * tc;  // min
  if (!(tc > 0.0) || tc > duration || fall < 0.0) {
    return {};
  }
  const double end = TrapezoidEnd(tc, duration, m_recessionLimb);
  if (TrapezoidOrdinates(tc, duration, end) > kMaxOrdinates) {
    return {};
  }
  std::vector<double> times = TrapezoidTimes(tc, duration, end);
  AddHydrographRecord(static_cast<int>(times.size()));
  std::vector<double>& y = Ordinates();
  const double qp = m_peakFlow;
  for (std::size_t i = 0; i < times.size(); ++i) {
    const double t = times[i];
    if (t < tc) {
      y[i] = qp * (t / tc);  // rising limb
    } else if (t <= duration) {
      y[i] = qp;  // plateau
    } else {
      // Falling limb: 0 exactly at its end and never a rounding below it.
      y[i] = qp * std::max(0.0, (end - t) / fall);
    }
  }
  return times;
}

// A dimensionless hydrograph sampled at whole minutes: y[i] = Qp r(i / Tc) for i = 0 ...
// ceil(m Tc).
//   ratios[0..m], Tc (min), Qp (cfs)  ->  y (cfs) at each time (min)
std::vector<double> ERationalHydrograph::PrepareRatioHydrograph(const double* ratios, int m) {
  const double tc = m_timeOfConc;
  if (!(tc > 0.0)) {
    return {};
  }
  const double count = RatioOrdinates(tc, m);
  if (count > kMaxOrdinates) {
    return {};
  }
  const int numOrds = static_cast<int>(count);
  AddHydrographRecord(numOrds);
  std::vector<double>& y = Ordinates();
  std::vector<double> times(numOrds);
  for (int i = 0; i < numOrds; ++i) {
    times[i] = i;
    y[i] = m_peakFlow * RatioAt(ratios, m, i / tc);
  }
  m_set.m_minFlow = 0.0;
  m_set.m_minTime = 0.0;
  return times;
}

bool ERationalHydrograph::IsTooLong() const {
  if (!InputsAreFinite()) {
    return false;
  }
  const double tc = m_timeOfConc;
  double count = 0.0;
  switch (m_hydroType) {
    case DEKALB:
      count = RatioOrdinates(tc, kDekalbLength);
      break;
    case MODIFIED:
      count = TrapezoidOrdinates(tc, m_stormDuration,
                                 TrapezoidEnd(tc, m_stormDuration, m_recessionLimb));
      break;
    case RATIONAL:
      count = TrapezoidOrdinates(tc, tc, TrapezoidEnd(tc, tc, 1.0));
      break;
    case UNIVERSAL:
      count = RatioOrdinates(tc, kUniversalLength);
      break;
    default:
      break;
  }
  return count > kMaxOrdinates;
}

void ERationalHydrograph::Follow(const std::string& name, double peakFlow, double timeOfConc) {
  const bool changed = name != m_name || peakFlow != m_peakFlow || timeOfConc != m_timeOfConc;
  m_name = name;
  m_peakFlow = peakFlow;
  m_timeOfConc = timeOfConc;
  // Only methods that build ordinates keep a record; a user's points follow no flow.
  bool ordinatesMissing = false;
  for (const EHydrographRecord& record : m_records) {
    ordinatesMissing = ordinatesMissing || record.m_hydroData.empty();
  }
  if (!m_records.empty() && (changed || ordinatesMissing)) {
    ComputeHydrograph();
  }
}

bool ERationalHydrograph::ComputeHydrograph() {
  m_records.clear();
  const bool computed = m_hydroType >= DEKALB && m_hydroType <= UNIVERSAL;
  std::vector<double> times;  // min, one per ordinate
  if (computed && InputsAreFinite() && CheckModifiedRanges(true)) {
    switch (m_hydroType) {
      case DEKALB:
        times = PrepareRatioHydrograph(
            m_timeOfConc < kDekalbLongTc ? kDekalbShortRatios : kDekalbLongRatios, kDekalbLength);
        break;
      case MODIFIED:
      case RATIONAL:
        times = PrepareTrapezoid();
        break;
      case UNIVERSAL:
        times = PrepareRatioHydrograph(kUniversalRatios, kUniversalLength);
        break;
      default:
        break;
    }
  }
  const int suffix =
      m_hydroType >= DEKALB && m_hydroType <= USERDEFINED ? m_hydroType : USERDEFINED;
  m_series.SetName(m_name + kSuffixes[suffix]);
  m_series.SetViewOnly(computed);
  m_series.SetEnableIncremental(false);
  if (computed) {
    m_series.Clear();
    for (std::size_t i = 0; i < times.size(); ++i) {
      m_series.AddPoint(times[i], Ordinates()[i], "");
    }
  }
  SetSeriesLabels(m_series);
  return !computed || !times.empty();
}

const KeywordCards::CardTable<ERationalHydrograph>& ERationalHydrograph::Cards() {
  using namespace KeywordCards;
  using Hydrograph = ERationalHydrograph;
  // The recession limb and the storm's duration shape the modified hydrograph only: another
  // method's are kept as read without a word, as the analysis saves them.
  const auto modified = [](const Hydrograph& hydrograph) {
    return hydrograph.m_hydroType == MODIFIED;
  };
  static const CardTable<Hydrograph> table(
      CardLayout{},
      {TextCard("HYDNAME", &Hydrograph::m_name),
       RangedInputCard(RationalCalcs::HydrographInputs::kRecessionLimb, modified),
       RangedInputCard(RationalCalcs::HydrographInputs::kStormDuration, modified),
       RealCard("TIMEOFCONC", &Hydrograph::m_timeOfConc), RealCard("FLOW", &Hydrograph::m_peakFlow),
       // A method outside the list computes nothing: the stored points stay, as entered ones.
       ReadWith(IntCard("HYDROTYPE", &Hydrograph::m_hydroType),
                [](Hydrograph& hydrograph, const Card& card) {
                  hydrograph.m_hydroType = CardInt(card);
                  if (hydrograph.m_hydroType < DEKALB || hydrograph.m_hydroType > USERDEFINED) {
                    ReportCardProblem("The card HYDROTYPE holds " + card.firstWord +
                                      ", which is not one of its methods; the stored points "
                                      "were kept as a user-defined hydrograph.");
                    hydrograph.m_hydroType = USERDEFINED;
                  }
                }),
       // Only the first record is kept.
       KeywordAlone<Hydrograph>(
           {"HYDROGRAPH",
            [](Hydrograph& hydrograph, Card&, std::FILE* in) {
              hydrograph.m_records.emplace_back();
              return hydrograph.m_records.front().ReadFromFile(in);
            },
            [](const Hydrograph& hydrograph, const CardLayout&, std::FILE* out) {
              return hydrograph.m_records.empty() || hydrograph.m_records.front().WriteToFile(out);
            }}),
       OwnBlockCard("HYDROSET", &Hydrograph::m_set),
       KeywordAlone<Hydrograph>(
           {"XY",
            [](Hydrograph& hydrograph, Card&, std::FILE* in) {
              return hydrograph.m_series.ReadFromFile(in);
            },
            [](const Hydrograph& hydrograph, const CardLayout&, std::FILE* out) {
              const bool ok = WriteTextLine(PadKeyword("XY"), out);
              return hydrograph.m_series.WriteToFile(out) && ok;
            }})});
  return table;
}

bool ERationalHydrograph::WriteToFile(std::FILE* out) const {
  const bool ok = KeywordCards::WriteText("\n", out);
  return Cards().WriteBlock(*this, "", "RATIONALHYDROGRAPH", "ENDRATIONALHYDROGRAPH", out) && ok;
}

bool ERationalHydrograph::ReadFromFile(std::FILE* in) {
  const bool complete = Cards().Read(*this, in, "ENDRATIONALHYDROGRAPH");
  Cards().NoteValuesOutOfRange(*this);
  return complete;
}

std::string ERationalHydrograph::ShortStormProblem() const {
  if (m_hydroType != MODIFIED || !InputsAreFinite() || !(m_stormDuration < m_timeOfConc)) {
    return std::string();
  }
  // Both in minutes, at the storm duration's decimals.
  KeywordCards::ShownQuantity shown =
      KeywordCards::ReportLine(RationalCalcs::HydrographInputs::kStormDuration, *this,
                               KorvaneProject::EKorvaneProject::GetUnits());
  const std::string duration = KeywordCards::EnteredNumber(shown) + " " + shown.unit;
  shown.value = m_timeOfConc;
  return "The modified hydrograph method needs a storm at least as long as the time of "
         "concentration: the storm duration of " +
         duration + " is shorter than Tc of " + KeywordCards::EnteredNumber(shown) + " " +
         shown.unit + ", so no hydrograph is built.";
}

std::string ERationalHydrograph::Refusal() const {
  if (std::string shortStorm = ShortStormProblem(); !shortStorm.empty()) {
    return shortStorm;
  }
  return IsTooLong() ? kTooLongMessage : kNotComputedMessage;
}

bool ERationalHydrograph::CheckModifiedRanges(bool quiet) const {
  return m_hydroType != MODIFIED ||
         ValueRanges::CheckRanges({RationalCalcs::HydrographInputs::kRecessionLimb.Ranged(*this),
                                   RationalCalcs::HydrographInputs::kStormDuration.Ranged(*this)},
                                  quiet);
}

}  // namespace RationalHydrograph
