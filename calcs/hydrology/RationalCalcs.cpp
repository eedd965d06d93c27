#include "calcs/hydrology/RationalCalcs.h"

#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "calcs/hydrology/RationalInputs.h"
#include "calcs/hydrology/RationalResults.h"
#include "calcs/hydrology/TimeResults.h"
#include "core/KorvaneGuid.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "core/ShownQuantity.h"
#include "core/TakenValueMarks.h"
#include "core/UnitConverter.h"

namespace RationalCalcs {
namespace {

// The flow optimisation: passes, and the flow changes (cfs) that end it and that count
// as settled.
constexpr int kMaxOptimizePasses = 100;
constexpr double kStopChange = 0.0001;
constexpr double kSettledChange = 0.0005;
// A velocity (ft/s) the segment took that is still its source's: the file keeps six decimals.
constexpr double kTakenVelocityTolerance = 1e-5;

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

// The capacity message, naming the channel segment's source and what follows from it.
std::string NotCarriedMessage(const TimeOfConcentration::ETimeChannelFlow& channel,
                              const std::string& outcome) {
  return std::string(TimeOfConcentration::kCapacityMessage) + " \"" + channel.GetSourceName() +
         "\" of the channel flow segment " + outcome;
}

// A declared result of the owner as its row and its line show it: its number and its unit.
template <typename Result, typename Owner>
std::string ShownResult(const Result& result, const Owner& owner, bool si) {
  const KeywordCards::ShownQuantity shown = KeywordCards::ReportLine(result, owner, si);
  return KeywordCards::ResultNumber(shown) + (shown.unit.empty() ? "" : " " + shown.unit);
}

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
std::string ERationalCalcs::RangeProblem() const {
  using In = RationalInputs;
  // The intensity last, and only where it is entered.
  static constexpr const RationalInput* kEntered[] = {&In::kRunoffCoefficient, &In::kArea,
                                                      &In::kTimeOfConcentration};
  const bool si = KorvaneProject::EKorvaneProject::GetUnits();
  std::string problem = KeywordCards::InputRangeProblem(*this, kEntered, si);
  if (problem.empty() && !m_useIDFCalc) {
    problem = KeywordCards::InputRangeProblem(*this, std::array{&In::kIntensity}, si);
  }
  return problem;
}

bool ERationalCalcs::Calculate(const bool& quiet) {
  m_timeMoved.clear();
  // The IDF curves take the time of concentration: the inputs are checked before.
  if (const std::string problem = RangeProblem(); !problem.empty()) {
    if (!quiet) {
      ZovCalcs::ShowMessageBox(problem,
                               ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
    }
    m_flow = 0.0;
    return false;
  }
  if (m_useIDFCalc) {
    // Segments refused for an input outside its range give no time: the intensity refuses.
    if (!m_idfCalc.m_tcEntered && m_idfCalc.m_timeOfConcentration.CheckInput(true)) {
      FollowSegments(quiet);
    }
    if (!m_idfCalc.RecomputeIntensity(quiet)) {
      // The curves gave no intensity: none is kept or shown, and no flow.
      m_intensity = 0.0;
      m_idfCalc.m_rainfallI = 0.0;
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
  CheckFinalSolution(quiet);
  return true;
}

void ERationalCalcs::FollowSegments(bool quiet) {
  TimeOfConcentration::ETimeOfConcentration& time = m_idfCalc.m_timeOfConcentration;
  const std::string moved = time.ComputeTotalTimeNamingMoves();
  m_timeOfConc = m_idfCalc.GetTimeOfConcentration();
  m_idfCalc.m_timeConc = m_timeOfConc;
  if (moved.empty()) {
    return;
  }
  // The flow was settled with the times held: it is no final solution at the times now.
  TimeOfConcentration::ETimeChannelFlow& channel = time.m_channelFlow;
  const bool wasFinal = channel.m_solution;
  channel.m_solution = false;
  m_timeMoved = moved + " The intensity and the flow follow it" +
                (wasFinal ? "; the time of concentration is not a final solution until the "
                            "flowrate is optimized again."
                          : ".");
  if (!quiet) {
    ZovCalcs::ShowMessageBox(m_timeMoved,
                             ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
  }
}

std::string ERationalCalcs::SettlingProblem() const {
  const TimeOfConcentration::ETimeOfConcentration& time = m_idfCalc.m_timeOfConcentration;
  const TimeOfConcentration::ETimeChannelFlow& channel = time.m_channelFlow;
  if (!time.m_enableChannelFlow || !CanOptimizeFlow() || m_flow <= 0.0 ||
      channel.m_chanCurb == TimeOfConcentration::kCreateNewSource) {
    return std::string();
  }
  // The velocity kept from a deleted source, or one its position does not name, is given by
  // none: no flow settles it.
  if (!channel.KeptVelocityNote().empty()) {
    return std::string("The velocity of the channel flow segment was kept from a source that ") +
           (channel.GoneReason() == TakenValues::kDeletedReason ? "was deleted"
                                                                : "its position does not name") +
           ": the time of concentration is not a final solution. Choose its source, then "
           "optimize the flowrate again.";
  }
  if (!channel.CarriesFlow(m_flow)) {
    return NotCarriedMessage(channel,
                             "cannot carry the rational flow: the time of concentration is not a "
                             "final solution. Give the source the capacity, then optimize the "
                             "flowrate again.");
  }
  // One more pass of the optimisation, on a copy and without messages.
  ERationalCalcs pass = *this;
  pass.m_idfCalc.m_timeOfConcentration.m_channelFlow.m_solution = false;
  {
    const ZovCalcs::ScopedThreadMessageSink silent(
        [](const std::string&, unsigned, unsigned) { return ZovCalcs::MessageBox::kIdOk; });
    if (!pass.ApplyTrialFlow(m_flow) || !pass.Calculate(true)) {
      return std::string();
    }
  }
  if (std::fabs(pass.m_flow - m_flow) < kSettledChange) {
    return std::string();
  }
  const bool si = KorvaneProject::EKorvaneProject::GetUnits();
  // Each value as its row shows it: the segment's velocity, the rational method's flow.
  using Velocity = TimeOfConcentration::SegmentResults<TimeOfConcentration::ETimeChannelFlow>;
  return "\"" + channel.GetSourceName() + "\" of the channel flow segment gives " +
         ShownResult(Velocity::kVelocity, pass.m_idfCalc.m_timeOfConcentration.m_channelFlow, si) +
         " at the rational flow of " + ShownResult(RationalResults::kFlow, *this, si) +
         ", not the " + ShownResult(Velocity::kVelocity, channel, si) +
         " the segment took: the time of concentration is not a final solution until the "
         "flowrate is optimized again.";
}

void ERationalCalcs::CheckFinalSolution(bool quiet) {
  TimeOfConcentration::ETimeChannelFlow& channel = m_idfCalc.m_timeOfConcentration.m_channelFlow;
  if (!channel.m_solution) {
    return;
  }
  const std::string problem = SettlingProblem();
  if (problem.empty()) {
    return;
  }
  channel.m_solution = false;
  if (!quiet) {
    ZovCalcs::ShowMessageBox(problem,
                             ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
  }
}

bool ERationalCalcs::ComputeFlow() {
  const bool computed = Calculate(false);
  UpdateHydrograph();
  return computed;
}

bool ERationalCalcs::Compute() {
  const TimeOfConcentration::ETimeChannelFlow& channel =
      m_idfCalc.m_timeOfConcentration.m_channelFlow;
  const bool wasFinal = channel.m_solution;
  const bool computed = ComputeFlow();
  // A batch run names a curve that stands for no real storm, as the IDF dialog and the report
  // do.
  if (const std::string note =
          m_idfCalc.GetFitNote(m_idfCalc.m_curveIndex, KorvaneProject::EKorvaneProject::GetUnits());
      m_useIDFCalc && !note.empty()) {
    ZovCalcs::ShowMessageBox(note, ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
  }
  // A batch run says why a modified storm builds no hydrograph, as the dialog does.
  if (const std::string shortStorm = m_hydrograph.ShortStormProblem(); !shortStorm.empty()) {
    ZovCalcs::ShowMessageBox(shortStorm,
                             ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
  }
  // A batch run names the velocity kept from a deleted source, as the dialog marks it.
  if (const std::string kept = TakenValues::TakenValuesMessage(
          channel.KeptValueMarks(), KorvaneProject::EKorvaneProject::GetUnits());
      !kept.empty()) {
    ZovCalcs::ShowMessageBox(kept, ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
  }
  // A batch run names a channel velocity beyond every real channel, as the channel analysis
  // does.
  if (const std::string beyond =
          channel.BeyondEveryChannelNote(KorvaneProject::EKorvaneProject::GetUnits());
      m_idfCalc.m_timeOfConcentration.m_enableChannelFlow && !beyond.empty()) {
    ZovCalcs::ShowMessageBox(beyond,
                             ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
  }
  // A solution that was final has said why it is none now.
  if (!wasFinal) {
    if (const std::string problem = TakenVelocityProblem(); !problem.empty()) {
      ZovCalcs::ShowMessageBox(problem,
                               ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
    }
  }
  return computed;
}

std::string ERationalCalcs::TakenVelocityProblem() const {
  const TimeOfConcentration::ETimeChannelFlow& channel =
      m_idfCalc.m_timeOfConcentration.m_channelFlow;
  if (channel.m_solution) {
    return std::string();
  }
  const std::string problem = SettlingProblem();
  if (problem.empty() ||
      std::fabs(channel.GetSourceVelocity() - channel.m_velocity) <= kTakenVelocityTolerance) {
    return std::string();
  }
  return problem;
}

void ERationalCalcs::UpdateHydrograph() {
  m_hydrograph.Follow(m_name, m_flow, m_timeOfConc);
}

bool ERationalCalcs::CanOptimizeFlow() const {
  return !m_idfCalc.m_tcEntered &&
         m_idfCalc.m_timeOfConcentration.m_channelFlow.m_method !=
             TimeOfConcentration::kNoSourceMethod &&
         m_useIDFCalc;
}

bool ERationalCalcs::ApplyTrialFlow(const double& flow) {
  if (!m_idfCalc.m_timeOfConcentration.ComputeWithFlow(flow)) {
    return false;
  }
  m_idfCalc.RecomputeIntensity(false);
  m_intensity = m_idfCalc.m_rainfallI;
  m_timeOfConc = m_idfCalc.GetTimeOfConcentration();
  m_idfCalc.m_timeConc = m_timeOfConc;
  return true;
}

// Fixed-point iteration Q(k+1) = C i(Tc(Q(k))) A: the channel segment's travel time
// depends on the flow, the intensity on the time of concentration.
bool ERationalCalcs::OptimizeFlow() {
  ComputeFlow();
  if (m_flow <= 0.0 || !CanOptimizeFlow()) {
    return false;
  }
  const ERationalCalcs before = *this;
  double previous = m_flow;  // cfs
  double trial = previous;   // cfs
  double change = 0.0;       // cfs
  bool computed = true;
  bool carried = true;
  {
    const OnceMessageSink once;
    for (int pass = 0; pass < kMaxOptimizePasses; ++pass) {
      trial = previous;
      carried = ApplyTrialFlow(trial);
      if (!carried) {
        break;
      }
      computed = ComputeFlow();
      change = std::fabs(m_flow - previous);
      previous = m_flow;
      if (!computed || change <= kStopChange) {
        break;
      }
    }
  }
  TimeOfConcentration::ETimeChannelFlow& channel = m_idfCalc.m_timeOfConcentration.m_channelFlow;
  if (!carried) {
    // A velocity of a flow the channel cannot carry is none: nothing typed is lost.
    *this = before;
    channel.m_solution = false;
    ZovCalcs::ShowMessageBox(NotCarriedMessage(channel,
                                               "cannot carry the optimisation's trial "
                                               "flow: the optimisation failed and the "
                                               "analysis is as it was."),
                             ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
    return false;
  }
  const bool settled = computed && change < kSettledChange;
  channel.m_solution = settled;
  if (channel.GetSourceChannelType() == ChannelCalcs::CROSS_SECTION) {
    channel.WarnVerticalWallsAtFlow(trial);
  }
  m_useIDFCalc = true;
  return settled;
}

bool ERationalCalcs::TakesFrom(const std::string& guidText) const {
  const std::optional<ZovCalcs::KorvaneGuid>& source =
      m_idfCalc.m_timeOfConcentration.m_channelFlow.GetSourceGuid();
  return source && ZovCalcs::GuidHasText(*source, guidText);
}

void ERationalCalcs::SourceDeleted(const std::string& guidText) {
  if (TakesFrom(guidText)) {
    m_idfCalc.m_timeOfConcentration.m_channelFlow.SourceDeleted();
  }
}

std::vector<KorvaneProject::SourceLinkCards> ERationalCalcs::SourceLinks() {
  return {TimeOfConcentration::SourceLinkOf(TimeOfConcentration::kChannelSource),
          TimeOfConcentration::SourceLinkOf(TimeOfConcentration::kCurbSource)};
}

void ERationalCalcs::ResolveProjectReferences() {
  m_idfCalc.m_timeOfConcentration.ResolveProjectSource(m_name);
}

const KeywordCards::CardTable<ERationalCalcs>& ERationalCalcs::Cards() {
  using namespace KeywordCards;
  using Calc = ERationalCalcs;
  using In = RationalInputs;
  static const CardField<Calc> area = RangedInputCard(In::kArea);
  // A read intensity or time of concentration is kept as read, not as typed: the intensity
  // switches the IDF curves off and the time is the IDF record's too.
  static const CardTable<Calc> table(
      CardLayout{},
      {TextCard<Calc>("RATNAME", &Calc::m_name), NotesCard<Calc>("RATNOTES", &Calc::m_notes),
       RangedInputCard(In::kRunoffCoefficient),
       RangedField(
           ReadWith(InputCard(In::kIntensity),
                    [](Calc& calc, const Card& card) { calc.SetIntensity(CardReal(card)); }),
           In::kIntensity.member, *In::kIntensity.range,
           [](const Calc& calc) { return !calc.m_useIDFCalc; }),
       RealCard<Calc>("FLOW", &Calc::m_flow), area, Alias(area, "ST_AREA"),
       RangedField(ReadWith(InputCard(In::kTimeOfConcentration),
                            [](Calc& calc, const Card& card) {
                              calc.m_timeOfConc = CardReal(card);
                              calc.m_idfCalc.m_timeConc = calc.m_timeOfConc;
                            }),
                   In::kTimeOfConcentration.member, *In::kTimeOfConcentration.range),
       // USEIDFCALC after INTENSITY: reading INTENSITY clears the flag.
       FlagCard("USEIDFCALC", &Calc::m_useIDFCalc),
       FlagCard("USEGLOBALIDFCALC", &Calc::m_useGlobalIDFCalc),
       OwnBlockCard("IDF", &Calc::m_idfCalc),
       OwnBlockCard("RATIONALHYDROGRAPH", &Calc::m_hydrograph), GuidCard<Calc>("RATIONALGUID")});
  return table;
}

bool ERationalCalcs::WriteToFile(std::FILE* out) const {
  const bool ok = KeywordCards::WriteText("\n", out);
  return Cards().WriteBlock(*this, "", "RATIONALCALC", "ENDRATIONALCALC", out) && ok;
}

bool ERationalCalcs::ReadFromFile(std::FILE* in) {
  const bool complete = Cards().Read(*this, in, "ENDRATIONALCALC");
  Cards().NoteValuesOutOfRange(*this);
  return complete;
}

}  // namespace RationalCalcs
