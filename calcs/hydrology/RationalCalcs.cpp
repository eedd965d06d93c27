#include "calcs/hydrology/RationalCalcs.h"

#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "core/KeywordCards.h"
#include "core/KeywordTables.h"
#include "core/MessageReporter.h"
#include "core/TextHelpers.h"
#include "core/UnitConverter.h"

namespace RationalCalcs {
namespace {

using KeywordCards::WriteBoolCard;
using KeywordCards::WriteDoubleCard;
using KeywordCards::WriteStringCard;
using KeywordCards::WriteText;

// Codes of the rational method keyword table.
enum RationalCode : unsigned {
  kRatNameCode = 0,
  kRatNotesCode = 1,
  kConstantCode = 2,
  kIntensityCode = 3,
  kFlowCode = 4,
  kAreaCode = 5,
  kTimeOfConcCode = 6,
  kIDFCode = 7,
  kRationalHydrographCode = 8,
  kUseIDFCalcCode = 9,
  kUseGlobalIDFCalcCode = 10,
  kRationalGuidCode = 11,
  kEndRationalCalcCode = 12,
};

// The flow optimisation: passes, and the flow changes (cfs) that end it and that count
// as settled.
constexpr int kMaxOptimizePasses = 100;
constexpr double kStopChange = 0.0001;
constexpr double kSettledChange = 0.0005;
// The channel segment's METHOD that selects no source.
constexpr int kNoSourceMethod = 2;

// While it lives, each distinct message is passed on once only: the optimisation's
// passes would otherwise repeat the same warning up to a hundred times.
class OnceMessageSink {
 public:
  OnceMessageSink()
      : m_previous(ZovCalcs::SetMessageSink(
            [this](const std::string& text, unsigned type, unsigned helpId) {
              return m_shown.insert(text).second ? m_previous(text, type, helpId)
                                                 : ZovCalcs::MessageBox::kIdOk;
            })) {}
  ~OnceMessageSink() { ZovCalcs::SetMessageSink(std::move(m_previous)); }
  OnceMessageSink(const OnceMessageSink&) = delete;
  OnceMessageSink& operator=(const OnceMessageSink&) = delete;

 private:
  ZovCalcs::MessageSink m_previous;
  std::set<std::string> m_shown;
};

}  // namespace

ERationalCalcs::ERationalCalcs() : ECopyableCalc(ZovCalcs::RATIONAL) {
  SetDefaults();
}

void ERationalCalcs::SetDefaults() {
  m_name = "Rational Method Analysis";
  m_runoffCoef = 0.0;
  m_intensity = 0.0;
  m_flow = 0.0;
  m_area = 0.0;
  m_timeOfConc = 0.0;
  m_useIDFCalc = false;
}

void ERationalCalcs::SetIntensity(const double& intensity) {
  m_intensity = intensity;
  m_useIDFCalc = false;
}

// The rational formula in consistent units.
//   C (-), i (in/hr), A (acres)  ->  Q (cfs) = C i A 43560 / 43200
bool ERationalCalcs::Calculate(const bool& quiet) {
  if (m_useIDFCalc) {
    if (!m_idfCalc.RecomputeIntensity(quiet)) {
      m_flow = 0.0;
      return false;
    }
    m_intensity = m_idfCalc.m_rainfallI;
  }
  using UnitConverter::ConvertUnits;
  // in/hr -> ft/hr -> ft/s: the "s" to "hr" step turns a rate per hour into one per second.
  const double intensity = ConvertUnits("s", "hr", ConvertUnits("in", "ft", m_intensity));
  const double area = ConvertUnits("acre", "ft^2", m_area);  // ft^2
  const double flow = m_runoffCoef * intensity * area;       // Q = C i A
  if (!std::isfinite(flow)) {
    m_flow = 0.0;
    return false;
  }
  m_flow = flow;
  return true;
}

bool ERationalCalcs::Compute() {
  return Calculate(false);
}

bool ERationalCalcs::CanOptimizeFlow() const {
  return !m_idfCalc.m_tcEntered &&
         m_idfCalc.m_timeOfConcentration.m_channelFlow.m_method != kNoSourceMethod && m_useIDFCalc;
}

void ERationalCalcs::ApplyTrialFlow(const double& flow) {
  m_idfCalc.ComputeWithFlow(flow);
  m_intensity = m_idfCalc.m_rainfallI;
  m_timeOfConc = m_idfCalc.GetTimeOfConcentration();
  m_idfCalc.m_timeConc = m_timeOfConc;
}

// Fixed-point iteration Q(k+1) = C i(Tc(Q(k))) A: the channel segment's travel time
// depends on the flow, the intensity on the time of concentration.
bool ERationalCalcs::OptimizeFlow() {
  Compute();
  if (m_flow <= 0.0 || !CanOptimizeFlow()) {
    return false;
  }
  double previous = m_flow;  // cfs
  double trial = previous;   // cfs
  double change = 0.0;       // cfs
  bool computed = true;
  {
    const OnceMessageSink once;
    for (int pass = 0; pass < kMaxOptimizePasses; ++pass) {
      trial = previous;
      ApplyTrialFlow(trial);
      computed = Compute();
      change = std::fabs(m_flow - previous);
      previous = m_flow;
      if (!computed || change <= kStopChange) {
        break;
      }
    }
  }
  const bool settled = computed && change < kSettledChange;
  TimeOfConcentration::ETimeChannelFlow& channel = m_idfCalc.m_timeOfConcentration.m_channelFlow;
  channel.m_solution = settled;
  if (channel.GetSourceChannelType() == ChannelCalcs::CROSS_SECTION) {
    channel.WarnVerticalWallsAtFlow(trial);
  }
  m_useIDFCalc = true;
  return settled;
}

void ERationalCalcs::ResolveProjectReferences() {
  m_idfCalc.m_timeOfConcentration.ResolveProjectSource(m_name);
}

bool ERationalCalcs::WriteToFile(std::FILE* out) const {
  bool ok = WriteText("\nRATIONALCALC\n", out);
  ok = WriteStringCard("RATNAME", m_name, out) && ok;
  ok = WriteStringCard("RATNOTES", m_notes, out) && ok;
  ok = WriteDoubleCard("CONSTANT", m_runoffCoef, out) && ok;
  ok = WriteDoubleCard("INTENSITY", m_intensity, out) && ok;
  ok = WriteDoubleCard("FLOW", m_flow, out) && ok;
  ok = WriteDoubleCard("AREA", m_area, out) && ok;
  ok = WriteDoubleCard("TIMEOFCONC", m_timeOfConc, out) && ok;
  // USEIDFCALC after INTENSITY: reading INTENSITY clears the flag.
  ok = WriteBoolCard("USEIDFCALC", m_useIDFCalc, out) && ok;
  ok = WriteBoolCard("USEGLOBALIDFCALC", m_useGlobalIDFCalc, out) && ok;
  ok = m_idfCalc.WriteToFile(out) && ok;
  ok = m_hydrograph.WriteToFile(out) && ok;
  ok = KeywordCards::WriteCard("RATIONALGUID", GetGuidText(), out) && ok;
  return WriteText("ENDRATIONALCALC\n", out) && ok;
}

bool ERationalCalcs::ReadFromFile(std::FILE* in) {
  KeywordCards::Card card;
  while (KeywordCards::ReadCard(in, card)) {
    const double value = TextHelpers::ParseLeadingDouble(card.firstWord);
    bool complete = true;
    switch (KeywordTables::MapRationalKeyword(card.keyword)) {
      case kRatNameCode:
        m_name = KeywordCards::ReadQuotedValue(card.value, in);
        break;
      case kRatNotesCode:
        m_notes = KeywordCards::ReadQuotedValue(card.value, in);
        break;
      case kConstantCode:
        m_runoffCoef = value;
        break;
      case kIntensityCode:
        SetIntensity(value);
        break;
      case kFlowCode:
        SetFlow(value);
        break;
      case kAreaCode:
        m_area = value;
        break;
      case kTimeOfConcCode:
        m_timeOfConc = value;
        m_idfCalc.m_timeConc = value;
        break;
      case kIDFCode:
        complete = m_idfCalc.ReadFromFile(in);
        break;
      case kRationalHydrographCode:
        complete = m_hydrograph.ReadFromFile(in);
        break;
      case kUseIDFCalcCode:
        m_useIDFCalc = TextHelpers::CardValueToBool(card.firstWord);
        break;
      case kUseGlobalIDFCalcCode:
        m_useGlobalIDFCalc = TextHelpers::CardValueToBool(card.firstWord);
        break;
      case kRationalGuidCode:
        SetGuidText(card.firstWord);
        break;
      case kEndRationalCalcCode:
        return true;
      default:
        break;
    }
    if (!complete) {
      return false;
    }
  }
  return false;
}

}  // namespace RationalCalcs
