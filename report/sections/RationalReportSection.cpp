#include "report/sections/RationalReportSection.h"

#include <algorithm>
#include <string>

#include "calcs/channel/ChannelInputs.h"
#include "calcs/channel/ChannelResults.h"
#include "calcs/channel/CurbInputs.h"
#include "calcs/channel/CurbResults.h"
#include "calcs/hydrology/NOAAAtlas2.h"
#include "calcs/hydrology/RationalInputs.h"
#include "calcs/hydrology/RationalResults.h"
#include "calcs/hydrology/StormDataInputs.h"
#include "calcs/hydrology/TimeInputs.h"
#include "calcs/hydrology/TimeResults.h"
#include "core/CardTable.h"
#include "core/DisplayUnit.h"
#include "core/KorvaneProject.h"
#include "core/NumberFormat.h"
#include "core/ShownQuantity.h"
#include "core/TextHelpers.h"
#include "report/ReportGenerator.h"
#include "report/ReportSections.h"
#include "report/sections/ChannelReportSection.h"
#include "report/sections/CurbReportSection.h"
#include "report/sections/HydrographSummary.h"

namespace Report {

namespace {

using RationalCalcs::ERationalCalcs;
using TimeOfConcentration::ETimeChannelFlow;

// The return periods of the IDF curves, 2 to 100 years, by their code less 2.
constexpr int kPeriodYears[] = {2, 5, 10, 25, 50, 100};

constexpr const char* kSourceMethods[] = {"Channel Calculation", "Curb and Gutter Calculation"};

// What stands in place of the results of a segment whose input is not complete.
constexpr const char* kMissingInput = "Results will be shown when all the input is entered";
constexpr const char* kNoFall = "The top elevation must be above the bottom elevation.";

class RationalLines {
 public:
  explicit RationalLines(EReportGenerator& report) : m_report(report) {}

  EReportGenerator& Report() { return m_report; }

  void Line(const std::string& text) { m_report.WriteLine(text); }
  void Note(const std::string& text) { m_report.WriteParagraph(text); }
  void Heading(const std::string& text) { m_report.WriteHeading(text); }
  // "label: value unit", the value converted from the U.S. to the SI label in SI.
  void Value(const std::string& label, double value, int decimals, int unit, const char* usLabel,
             const char* siLabel, ValueKind kind = ValueKind::kResult) {
    Line(label + ": " + NumberText(m_report.Shown(value, usLabel, siLabel), decimals, kind) + " " +
         m_report.Unit(unit));
  }
  // A declared input of a segment, as its grid row shows it.
  template <typename Segment>
  void Input(const KeywordCards::InputField<Segment>& input, const Segment& segment) {
    m_report.WriteInput(input, segment);
  }
  // The line of a declared result.
  template <typename Declared, typename Owner>
  void Result(const Declared& result, const Owner& owner) {
    m_report.WriteResult(result, owner);
  }
  // A coefficient printed with an empty unit text, as its line has always been.
  void Coefficient(const std::string& label, double value, int decimals, ValueKind kind) {
    Line(label + ": " + NumberText(value, decimals, kind) + " ");
  }
  template <typename Segment>
  void Coefficient(const KeywordCards::InputField<Segment>& input, const Segment& segment) {
    const KeywordCards::ShownQuantity line =
        KeywordCards::ReportLine(input, segment, m_report.IsSI());
    Coefficient(line.label, line.value, line.decimals, ValueKind::kEntered);
  }
  static std::string Fixed2(double value, ValueKind kind = ValueKind::kResult) {
    return NumberText(value, 2, kind);
  }

  // In place of a segment's results: why it has none; false when it has them.
  bool Refused(bool hasData, double slope) {
    if (hasData && slope > 0.0) {
      return false;
    }
    m_report.WriteWarnings({hasData ? kNoFall : kMissingInput});
    return true;
  }

 private:
  EReportGenerator& m_report;
};

// The headings of the section of the channel-flow segment's source.
constexpr const char* kChannelSourceHeading =
    "Report for channel used in Time of Concentration calculations";
constexpr const char* kCurbSourceHeading =
    "Report for Curb and Gutter used in Time of Concentration calculations";

// "25 year" for the selected return period; empty when none is selected.
std::string PeriodText(const IDFCalcs::EIDFCalcs& idf) {
  const int position = idf.m_curveIndex - IDFCalcs::kFirstCurveLine;
  if (!idf.m_timeSpecIDF || position < 0 || position >= static_cast<int>(std::size(kPeriodYears))) {
    return std::string();
  }
  return TextHelpers::IntToText(kPeriodYears[position]) + " year";
}

void WriteUserData(EReportGenerator& report, RationalLines& lines,
                   const IDFInputCalcs::EIDFInputCalcs& input) {
  lines.Line("User Supplied Data");
  IDFInputCalcs::EIDFInputCalcs shown = input;
  for (int position = 0; position < static_cast<int>(std::size(kPeriodYears)); ++position) {
    double intensities[std::size(IDFInputCalcs::kUserInputs)] = {};
    input.m_results.GetPeriod(position)->GetIntensities(intensities);
    double sum = 0.0;
    for (const double intensity : intensities) {
      sum += intensity;
    }
    if (sum <= 0.0) {
      continue;
    }
    // Each period's intensities print as the dialog shows them when it shows that period.
    shown.m_var[0] = position;
    for (const IDFInputCalcs::StormInput* intensity : IDFInputCalcs::kUserInputs) {
      lines.Line(TextHelpers::IntToText(kPeriodYears[position]) + " year Recurrence, " +
                 intensity->ReportLabel(report.IsSI()) + ": " +
                 report.InputText(*intensity, shown));
    }
  }
}

void WriteIdf(EReportGenerator& report, RationalLines& lines, const ERationalCalcs& rational,
              const std::string& period, const std::string& intensityProblem) {
  IDFInputCalcs::EIDFInputCalcs input = rational.m_idfCalc.m_idfInput;
  report.WriteHeading("IDF Input Parameters");
  if (input.m_dataType == IDFInputCalcs::HYDRO35) {
    lines.Line("Hydro 35 Data");
    for (const IDFInputCalcs::StormInput* value : IDFInputCalcs::kHydro35Inputs) {
      report.WriteInput(*value, input);
    }
  } else if (input.m_dataType == IDFInputCalcs::NOAAATLAS2) {
    lines.Line("NOAA Atlas Data");
    lines.Line("State: " + NOAAAtlas2::GetStateName(input.m_state));
    lines.Line("Region: Region " + TextHelpers::IntToText(input.m_region + 1));
    bool needsLatitude = false;
    bool needsLongitude = false;
    bool needsElevation = false;
    input.SetRegionEquations(needsLatitude, needsLongitude, needsElevation);
    // The site's values print where the region's equations use them, as the dialog shows them.
    for (const IDFInputCalcs::StormInput* value : IDFInputCalcs::kNOAARows) {
      if ((value != &IDFInputCalcs::NOAAInputs::kLatitude || needsLatitude) &&
          (value != &IDFInputCalcs::NOAAInputs::kLongitude || needsLongitude) &&
          (value != &IDFInputCalcs::NOAAInputs::kElevation || needsElevation)) {
        report.WriteInput(*value, input);
      }
    }
  } else {
    WriteUserData(report, lines, input);
  }
  lines.Heading("IDF Results");
  const std::string periodPrefix = rational.m_idfCalc.m_timeSpecIDF ? period + " " : std::string();
  lines.Line(periodPrefix + rational.m_idfCalc.GetEquationText(rational.m_idfCalc.m_curveIndex));
  if (const std::string note =
          rational.m_idfCalc.GetFitNote(rational.m_idfCalc.m_curveIndex, report.IsSI());
      !note.empty()) {
    report.WriteWarnings({note});
  }
  if (!intensityProblem.empty()) {
    report.WriteWarnings({intensityProblem});
  } else {
    lines.Result(IDFCalcs::kIntensity, rational.m_idfCalc);
  }
}

void WriteSheetFlow(EReportGenerator& report, RationalLines& lines,
                    const TimeOfConcentration::ETimeSheetFlow& sheet) {
  lines.Line(std::string());
  lines.Heading("Sheet Flow Input Parameters");
  using Path = TimeOfConcentration::FlowPathInputs<TimeOfConcentration::ETimeSheetFlow>;
  lines.Input(Path::kTopElevation, sheet);
  lines.Input(Path::kBottomElevation, sheet);
  lines.Input(Path::kLength, sheet);
  lines.Note(report.IsSI() ? "Recommended length not to exceed 30 m.  Maximum length is 90 m"
                           : "Recommended length not to exceed 100'.  Maximum length is 300'");
  lines.Coefficient(TimeOfConcentration::SheetFlowInputs::kManningsN, sheet);
  lines.Note("See HDS-2 Table 2.1");
  lines.Input(TimeOfConcentration::SheetFlowInputs::kTwoYearRainfall, sheet);
  lines.Heading("Sheet Flow Results");
  if (lines.Refused(sheet.HasData(), sheet.m_slope)) {
    return;
  }
  using Results = TimeOfConcentration::SegmentResults<TimeOfConcentration::ETimeSheetFlow>;
  lines.Result(Results::kSlope, sheet);
  lines.Result(Results::kTravelTime, sheet);
}

void WriteShallowFlow(RationalLines& lines, const TimeOfConcentration::ETimeShallowFlow& shallow) {
  lines.Line(std::string());
  lines.Heading("Shallow Concentrated Flow Input Parameters");
  using Path = TimeOfConcentration::FlowPathInputs<TimeOfConcentration::ETimeShallowFlow>;
  lines.Input(Path::kTopElevation, shallow);
  lines.Input(Path::kBottomElevation, shallow);
  lines.Input(Path::kLength, shallow);
  lines.Coefficient(TimeOfConcentration::ShallowFlowInputs::kK, shallow);
  lines.Note("See HDS-2 Table 2.2");
  lines.Heading("Shallow Concentrated Flow Results");
  if (lines.Refused(shallow.HasData(), shallow.m_slope)) {
    return;
  }
  using Results = TimeOfConcentration::SegmentResults<TimeOfConcentration::ETimeShallowFlow>;
  lines.Result(Results::kSlope, shallow);
  lines.Result(Results::kVelocity, shallow);
  lines.Note("HDS-2 equation 2.7");
  lines.Result(Results::kTravelTime, shallow);
}

void WriteChannelFlow(RationalLines& lines, const ETimeChannelFlow& channel) {
  lines.Line(std::string());
  lines.Heading("Channel Flow Input Parameters");
  lines.Line("Define as: " + NameFromList(kSourceMethods, channel.m_method,
                                          KeywordCards::UnknownCodeText(channel.m_method)));
  if (channel.m_method == TimeOfConcentration::kChannelSource) {
    lines.Line("Channel Name: " + channel.GetSourceName());
  } else if (channel.m_method == TimeOfConcentration::kCurbSource) {
    lines.Line("Curb and Gutter Name: " + channel.GetSourceName());
  }
  using Path = TimeOfConcentration::FlowPathInputs<ETimeChannelFlow>;
  lines.Input(Path::kTopElevation, channel);
  lines.Input(Path::kBottomElevation, channel);
  lines.Input(Path::kLength, channel);
  // The source's n, which the segment's grid shows read-only.
  lines.Coefficient("Manning's n", channel.m_mannings, 4, ValueKind::kResult);
  lines.Heading("Channel Flow Results");
  // The data check looks the source up; the report's copy may do so.
  ETimeChannelFlow checked = channel;
  const bool hasData = checked.AddsTravelTime();
  // A source that cannot carry its flow: the velocity and travel time as the segment took them.
  if (!checked.m_capacityOk) {
    lines.Report().WriteWarnings({channel.CapacityMessage()});
  }
  if (lines.Refused(hasData, channel.m_slope)) {
    return;
  }
  using Results = TimeOfConcentration::SegmentResults<ETimeChannelFlow>;
  lines.Result(Results::kSlope, channel);
  if (const std::string note = channel.SlopeNote(lines.Report().IsSI()); !note.empty()) {
    lines.Note(note);
  }
  lines.Result(Results::kVelocity, channel);
  const std::string kept = channel.KeptVelocityNote();
  lines.Note(kept.empty() ? "Determined by Channel or Curb & Gutter Calculator" : "(" + kept + ")");
  if (const std::string beyond = channel.BeyondEveryChannelNote(lines.Report().IsSI());
      !beyond.empty()) {
    lines.Report().WriteWarnings({beyond});
  }
  lines.Result(Results::kTravelTime, channel);
}

// The section of the channel or the gutter that the channel-flow segment takes its
// velocity from: its own calculator, or the project's that it names; nothing when the
// project's is not there. A final iterated solution took its velocity at the rational
// flow (cfs): the source is shown computed at that flow, on a copy; otherwise (or without a
// rational flow) at its own, and the line above it says which. A source that was deleted
// is gone: the values the segment kept from it print as the segment's rows show them.
void WriteSource(EReportGenerator& report, RationalLines& lines, const ETimeChannelFlow& channel,
                 double rationalFlow) {
  using KorvaneProject::EKorvaneProject;
  if (const std::string kept = channel.KeptVelocityNote(); !kept.empty()) {
    report.Engine().NewPage();
    report.WriteHeading(channel.m_method == TimeOfConcentration::kCurbSource
                            ? kCurbSourceHeading
                            : kChannelSourceHeading);
    lines.Coefficient("Manning's n", channel.m_mannings, 4, ValueKind::kResult);
    lines.Result(TimeOfConcentration::SegmentResults<ETimeChannelFlow>::kVelocity, channel);
    lines.Note("(" + kept + ")");
    return;
  }
  const bool local = channel.m_chanCurb == TimeOfConcentration::kLocalSource;
  const bool atRationalFlow = channel.m_solution && rationalFlow > 0.0;
  // The rational method's flow, wherever this page prints it, at its Flowrate line's decimals:
  // its declared U.S. ones, which another flow's declaration turns into the same in SI.
  const int flowDecimals = RationalCalcs::RationalResults::kFlow.decimals;
  // The rational method's flow as its Flowrate line prints it; the source's own as its own
  // flow line prints it: as typed where it was given, else at its computed flow's decimals.
  const auto flowLine = [&report, atRationalFlow](const std::string& source,
                                                  const KeywordCards::ShownQuantity& own,
                                                  bool given) {
    if (atRationalFlow) {
      KeywordCards::ShownQuantity rational =
          KeywordCards::ReportLine(RationalCalcs::RationalResults::kFlow, report.IsSI());
      rational.value = own.value;
      report.WriteLine(source + " computed at the rational method's flow: " +
                       KeywordCards::ResultNumber(rational) + " " + report.Unit(kFlowUnit));
      return;
    }
    report.WriteLine(source + " shown at its own flow: " +
                     (given ? KeywordCards::EnteredNumber(own) : KeywordCards::ResultNumber(own)) +
                     " " + own.unit);
  };
  // The source's report starts a page of its own, as an analysis's does, in every layout.
  if (channel.m_method == TimeOfConcentration::kChannelSource) {
    const ChannelCalcs::EChannelCalcs* source =
        local ? &channel.m_localChannel
              : EKorvaneProject::GetCalc<ChannelCalcs::EChannelCalcs>(channel.GetSourceCalcIndex(),
                                                                      ZovCalcs::CHANNEL);
    if (source != nullptr) {
      report.Engine().NewPage();
      report.WriteHeading(kChannelSourceHeading);
      ChannelCalcs::EChannelCalcs used = *source;
      if (atRationalFlow) {
        TimeOfConcentration::ComputeChannelAtFlow(used, rationalFlow);
      } else {
        used.Calculate(true);
      }
      const bool given = used.GetSolveFor() != 0;
      flowLine(
          "Channel",
          given
              ? KeywordCards::ReportLine(ChannelCalcs::ChannelInputs::kFlow, used, report.IsSI())
              : KeywordCards::ReportLine(ChannelCalcs::ChannelResults::kFlow, used, report.IsSI()),
          given);
      // At the rational method's flow the channel is given a flow it did not have: that
      // flow prints as the channel's computed one does.
      if (atRationalFlow) {
        WriteChannelReportAtComputedFlow(report, used, flowDecimals);
      } else {
        WriteChannelReport(report, used);
      }
    }
  } else if (channel.m_method == TimeOfConcentration::kCurbSource) {
    const CurbCalcs::ECurbCalcs* source = local ? &channel.m_localCurb
                                                : EKorvaneProject::GetCalc<CurbCalcs::ECurbCalcs>(
                                                      channel.GetSourceCalcIndex(), ZovCalcs::CURB);
    if (source != nullptr) {
      report.Engine().NewPage();
      report.WriteHeading(kCurbSourceHeading);
      // Only the gutter carries the flow of the segment.
      CurbCalcs::ECurbCalcs gutter = *source;
      gutter.SetGutterOnly(true);
      if (atRationalFlow) {
        TimeOfConcentration::ComputeCurbAtFlow(gutter, rationalFlow);
      } else {
        gutter.ComputeGutterFlow(true);
      }
      const bool given = gutter.GetUnknown() == CurbCalcs::kSpreadFromFlow;
      flowLine("Gutter",
               given
                   ? KeywordCards::ReportLine(CurbCalcs::CurbInputs::kFlow, gutter, report.IsSI())
                   : KeywordCards::ReportLine(CurbCalcs::CurbResults::kFlow, gutter, report.IsSI()),
               given);
      if (atRationalFlow) {
        WriteCurbReportAtComputedFlow(report, gutter, flowDecimals);
      } else {
        WriteCurbReport(report, gutter);
      }
    }
  }
}

void WriteTimeOfConcentration(EReportGenerator& report, RationalLines& lines,
                              const ERationalCalcs& rational) {
  const IDFCalcs::EIDFCalcs& idf = rational.m_idfCalc;
  const double rationalFlow = rational.GetFlow();
  const TimeOfConcentration::ETimeOfConcentration& time = idf.m_timeOfConcentration;
  lines.Heading("Time of Concentration Input Parameters");
  if (idf.m_timeConcMinEnable) {
    const RationalCalcs::IDFInput& minimum = RationalCalcs::IDFInputs::kMinimumTimeOfConcentration;
    lines.Note(KeywordCards::ReportLine(minimum, report.IsSI()).label + ": " +
               report.InputText(minimum, idf));
  }
  if (idf.m_tcEntered) {
    report.WriteInput(RationalCalcs::IDFInputs::kTimeOfConcentration, idf);
    return;
  }
  lines.Line("Computed Time of Concentration");
  lines.Result(IDFCalcs::kTimeInUse, idf);
  // Segments that no longer give the times the analysis held: the report's are theirs.
  if (!rational.TimeMovedProblem().empty()) {
    report.WriteWarnings({rational.TimeMovedProblem()});
  }
  if (time.m_enableSheetFlow) {
    WriteSheetFlow(report, lines, time.m_sheetFlow);
  }
  if (time.m_enableShallowFlow) {
    WriteShallowFlow(lines, time.m_shallowFlow);
  }
  if (time.m_enableChannelFlow) {
    WriteChannelFlow(lines, time.m_channelFlow);
  }
  lines.Line(std::string());
  report.WriteHeading("Total Time of Concentration");
  lines.Result(TimeOfConcentration::kTotalTime, time);
  if (time.m_enableChannelFlow) {
    const ETimeChannelFlow& channel = time.m_channelFlow;
    lines.Line(channel.m_solution ? "Final Iterated Solution" : "Not a final iterated solution");
    // Why it is none: the source cannot carry the rational flow, or gives another velocity
    // there than the segment took.
    const std::string problem = channel.m_solution ? std::string() : rational.SettlingProblem();
    if (!problem.empty()) {
      report.WriteWarnings({problem});
    }
    WriteSource(report, lines, channel, rationalFlow);
  }
}

void WriteHydrograph(EReportGenerator& report,
                     const RationalHydrograph::ERationalHydrograph& hydrograph,
                     const std::string& period, bool periodShown, const std::string& refusal) {
  const XYSeries::EXYSeries& series = hydrograph.GetSeries();
  EReportEngine& engine = report.Engine();
  engine.NewPage();
  const KeptTogether table(engine);
  std::string name(static_cast<std::size_t>(series.GetNameLength()), ' ');
  series.GetName(name);
  report.WriteHeading("Hydrograph - " + name);
  if (!refusal.empty()) {
    report.WriteWarnings({refusal});
    return;
  }
  const std::string summary = HydrographSummary(report, series, HydrographResults::kRunoff);
  report.WriteParagraph(periodShown ? period + " recurrence Interval, " + summary : summary);
  report.BeginTable(90, {"Time (minutes)", "Flow " + report.Unit(kFlowUnit)});
  // The flows with every decimal the hydrograph's own table may show, in SI at least the
  // digits of the U.S. form.
  constexpr DisplayUnit kFlow = DisplayUnits::kFlow;
  constexpr int kDoubleDigits = 15;
  const bool si = report.IsSI();
  const int flowDecimals =
      ColumnDecimals(series.GetYPrecision(), kFlow, si) + XYSeries::EXYSeries::kCellExtraDecimals;
  const int rows = std::min(series.GetXSize(), series.GetYSize());
  for (int i = 0; i < rows; ++i) {
    engine.NewRow();
    engine.TextOutC(0, RationalLines::Fixed2(series.GetXValue(i)));
    engine.TextOutC(1, FormatFloatText(KeywordCards::ShownIn(series.GetYValue(i), kFlow, si),
                                       flowDecimals, kDoubleDigits, 0));
  }
  engine.EndTable();
  // The inputs that shape a modified hydrograph follow its table.
  if (hydrograph.m_hydroType == RationalHydrograph::MODIFIED) {
    engine.RestoreEngineState(report.GetStates().body);
    for (const RationalCalcs::HydrographInput* input : RationalCalcs::kHydrographInputs) {
      report.WriteParagraph(KeywordCards::ReportLine(*input, report.IsSI()).label + ": " +
                            report.InputText(*input, hydrograph));
    }
  }
}

}  // namespace

void WriteRationalReport(EReportGenerator& report, const ERationalCalcs& source) {
  ERationalCalcs rational = source;
  // The IDF curves that give no intensity give no flow and no hydrograph: why stands in
  // place of each.
  const std::string intensityProblem =
      rational.Calculate(true) ? std::string() : rational.IntensityProblem();
  // The hydrograph is built again from the flow and the time of concentration just
  // computed, as the dialog's Compute Hydrograph builds it; a user's points stay as they are.
  RationalHydrograph::ERationalHydrograph& built = rational.m_hydrograph;
  const bool hadHydrograph = built.GetSeries().GetXSize() > 0;
  built.m_name = rational.GetName();
  built.m_peakFlow = rational.GetFlow();
  built.m_timeOfConc = rational.m_timeOfConc;
  if (built.m_stormDuration <= ZovCalcs::EZovCalcs::GetTolerance()) {
    built.m_stormDuration = rational.m_timeOfConc;
  }
  std::string hydrographRefusal = intensityProblem;
  if (!built.ComputeHydrograph() && hydrographRefusal.empty()) {
    const std::string rangeProblem = rational.RangeProblem();
    hydrographRefusal = !rangeProblem.empty() ? rangeProblem : built.Refusal();
  }
  const XYSeries::EXYSeries& hydrograph = built.GetSeries();

  RationalLines lines(report);
  const IDFCalcs::EIDFCalcs& idf = rational.m_idfCalc;
  const std::string period = PeriodText(idf);
  report.WriteHeading("\n\nRational Analysis: " + rational.GetName());
  report.WriteNotes(rational.GetNotes());
  // The inputs print as the dialog's grid shows them, those the IDF curves give as their
  // results; the flowrate is its read-only result.
  report.WriteHeading("Rational Method Input Parameters");
  for (const RationalCalcs::RationalInput* input : RationalCalcs::kRationalInputs) {
    if (const RationalCalcs::RationalResult* computed =
            RationalCalcs::ComputedInPlaceOf(rational, *input)) {
      if (computed != &RationalCalcs::RationalResults::kIntensity || intensityProblem.empty()) {
        report.WriteResult(*computed, rational);
      }
    } else {
      report.WriteInput(*input, rational);
    }
  }
  if (idf.m_timeSpecIDF) {
    lines.Line("Recurrence Year: " + period);
  }
  report.WriteHeading("Rational Method Results");
  // A value kept as read outside its range gives no flow: the refusal stands in its place.
  if (const std::string refusal = rational.RangeProblem(); !refusal.empty()) {
    report.WriteWarnings({refusal});
  } else if (!intensityProblem.empty()) {
    report.WriteWarnings({intensityProblem});
  } else {
    report.WriteResult(RationalCalcs::RationalResults::kFlow, rational);
  }
  if (rational.m_useIDFCalc) {
    WriteIdf(report, lines, rational, period, intensityProblem);
    WriteTimeOfConcentration(report, lines, rational);
  }
  if (hydrograph.GetXSize() > 0 || (hadHydrograph && !hydrographRefusal.empty())) {
    WriteHydrograph(report, built, period, idf.m_timeSpecIDF, hydrographRefusal);
  }
}

void RegisterRationalReportSection() {
  RegisterSectionWriter(ZovCalcs::RATIONAL, WriteSectionOf<ERationalCalcs, WriteRationalReport>);
}

}  // namespace Report
