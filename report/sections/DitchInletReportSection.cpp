/*
 * Prints a drop inlet's section from a private copy that is recomputed first, so the source object
 * is only read. The entry function prepares that copy, writes the title, notes and channel, then
 * hands the same copy to the writers of the entered data and of the results. Those two build their
 * text through a paragraph object that holds the engine's paragraph open for as long as it is in
 * scope. Because both ask the same questions of the same copy, the inputs shown agree with the
 * kind of results shown.
 */
#include "report/sections/DitchInletReportSection.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "calcs/channel/DitchInletInputs.h"
#include "calcs/channel/DitchInletResultRows.h"
#include "calcs/channel/GrateTypes.h"
#include "calcs/channel/InletInputWarnings.h"
#include "core/CardTable.h"
#include "core/ShownQuantity.h"
#include "core/TakenValueMarks.h"
#include "report/ReportGenerator.h"
#include "report/ReportSections.h"
#include "report/sections/ChannelReportSection.h"
#include "report/sections/GrateTypeLines.h"

namespace Report {

namespace {

using DitchInletCalcs::EDitchInletCalcs;
using DitchInletCalcs::HasSplashOverWarning;
using DitchInletCalcs::ShowsBlockResults;
using DitchInletCalcs::ShowsSagResults;

// One multi-line paragraph of the section: each text after the first starts its own
// line ("\n"), values with four decimals and the unit of the report's unit system.
class Paragraph {
 public:
  // The paragraph is open from construction to the end of the scope, early returns included.
  // Copying is deleted because a second object would end the same paragraph twice.
  explicit Paragraph(EReportGenerator& report) : m_report(report) { m_report.Engine().BeginPara(); }
  ~Paragraph() { m_report.Engine().EndPara(); }
  Paragraph(const Paragraph&) = delete;
  Paragraph& operator=(const Paragraph&) = delete;

  void Text(const std::string& text) {
    m_report.Engine().TextOut(text);
    m_started = true;
  }
  // Declared results, each on its own line: its label, its number as its results row shows
  // it and the unit's word after a blank (the blank alone where it has none).
  void Results(const EDitchInletCalcs& inlet,
               std::initializer_list<const DitchInletCalcs::DitchResult*> results) {
    for (const DitchInletCalcs::DitchResult* result : results) {
      const KeywordCards::ShownQuantity line =
          KeywordCards::ReportLine(*result, inlet, m_report.IsSI());
      // The line break depends on whether anything was written yet: the first result of an empty
      // paragraph gets none, each later one starts with "\n". On grade, the intercepted flow
      // therefore opens the paragraph and the bypass flow begins the second line.
      Text((m_started ? "\n" : "") + line.label + ": " + KeywordCards::ResultNumber(line) + " " +
           line.unit);
    }
  }
  // A declared input as entered, in the form of the paragraph's other values.
  void Input(const DitchInletCalcs::DitchInput& input, const EDitchInletCalcs& inlet) {
    // Unlike a result, an input starts with a line break even in an empty paragraph, so some text
    // has to be written before it.
    std::string line = "\n";
    line += KeywordCards::ReportLine(input, m_report.IsSI()).label;
    line += ": ";
    line += m_report.InputValue(input, inlet);
    line += ' ';
    line += m_report.InputWord(input);
    Text(line);
  }

 private:
  EReportGenerator& m_report;
  bool m_started = false;
};

void WriteInletData(EReportGenerator& report, const EDitchInletCalcs& inlet) {
  using DitchInletCalcs::DitchInletInputs;
  report.WriteHeading("\n\nInlet Data:");
  Paragraph paragraph(report);
  // Both branches write a text without a leading break, which makes this the paragraph's first
  // line; all that follows relies on it and brings its own "\n".
  if (ShowsBlockResults(inlet)) {
    paragraph.Text("Computing the required channel block (berm) height");
    paragraph.Input(DitchInletInputs::kDistanceToBlock, inlet);
  } else {
    paragraph.Text("Not computing the channel block (berm) height");
  }
  // A location code that is neither on grade nor in sag is printed as an unknown code instead of
  // passing for one of the two.
  const int location = inlet.GetLocation();
  paragraph.Text(location == DitchInletCalcs::kOnGrade ? "\nInlet Location: Inlet on grade"
                 : location == DitchInletCalcs::kInSag
                     ? "\nInlet Location: Inlet in sag"
                     : "\nInlet Location: " + KeywordCards::UnknownCodeText(location));
  if (ShowsSagResults(inlet)) {
    paragraph.Input(DitchInletInputs::kPercentClogging, inlet);
  }
  std::string grate(1, '\n');
  grate += GrateTypeLine(inlet.GetGrateType(), report.IsSI());
  paragraph.Text(grate);
  paragraph.Input(DitchInletInputs::kGrateWidth, inlet);
  paragraph.Input(DitchInletInputs::kGrateLength, inlet);
}

void WriteSagResults(Paragraph& paragraph, const EDitchInletCalcs& inlet) {
  using Results = DitchInletCalcs::DitchInletResults;
  // Only the top width's declaration depends on the location; the other five lines are the same in
  // a sag and elsewhere.
  paragraph.Results(inlet,
                    {&Results::kPerimeter, &Results::kEffectivePerimeter, &Results::kArea,
                     &Results::kEffectiveArea, &Results::kGrateDepth,
                     inlet.GetLocation() == DitchInletCalcs::kInSag ? &Results::kTopWidthAtSag
                                                                    : &Results::kTopWidthAtGrate});
  paragraph.Text(inlet.GetFlowType() == DitchInletCalcs::kOrificeFlow ? "\nFlow Type: Orifice Flow"
                                                                      : "\nFlow Type: Weir Flow");
  if (ShowsBlockResults(inlet)) {
    paragraph.Results(inlet, {&Results::kVelocityHead, &Results::kDepthAtBlock,
                              &Results::kSpecificEnergy, &Results::kBlockHeight});
    // The text carries both units itself, so it reads the same in either unit system.
    paragraph.Text("\nRecommend 0.5 ft (0.15 m) Freeboard be added to Minimum Block Height");
  }
}

void WriteOnGradeResults(Paragraph& paragraph, const EDitchInletCalcs& inlet) {
  using Results = DitchInletCalcs::DitchInletResults;
  paragraph.Results(inlet, {&Results::kInterceptedFlow, &Results::kBypassFlow,
                            &Results::kApproachVelocity, &Results::kSplashOverVelocity});
  if (HasSplashOverWarning(inlet)) {
    paragraph.Text("\n" + std::string(GrateTypes::kSplashOverWarning));
  }
  if (DitchInletCalcs::ShowsDitchShapeRead(inlet)) {
    paragraph.Results(inlet, {&Results::kBottomWidth, &Results::kLeftSlope, &Results::kRightSlope});
  }
  if (inlet.TakesBottomCrossSlope()) {
    paragraph.Results(inlet, {&Results::kCrossSlopeTaken});
  }
}

void WriteComputedData(EReportGenerator& report, const EDitchInletCalcs& inlet) {
  report.WriteHeading("\n\nComputed Data:");
  // What the dialog asks for stands in place of results.
  std::vector<std::string> missing = InletInputWarnings::ChannelWarnings(inlet);
  // The inlet's warnings are asked for only when the channel has none, so a reader sees the
  // channel's gaps first and the inlet's once those are filled.
  if (missing.empty()) {
    missing = InletInputWarnings::InletWarnings(inlet);
  }
  if (!missing.empty()) {
    report.WriteWarnings(missing);
    // Leaving before the paragraph is opened keeps an empty paragraph, and numbers from incomplete
    // input, out of the report.
    return;
  }
  Paragraph paragraph(report);
  if (ShowsSagResults(inlet)) {
    WriteSagResults(paragraph, inlet);
  } else {
    WriteOnGradeResults(paragraph, inlet);
  }
  // Efficiency closes both kinds of results; it shares their paragraph, so it starts on a new
  // line.
  paragraph.Results(inlet, {&DitchInletCalcs::DitchInletResults::kEfficiency});
}

}  // namespace

void WriteDitchInletReport(EReportGenerator& report, const EDitchInletCalcs& source) {
  // The copy computes on its own copy of the channel in use, so that a project channel
  // is never recomputed by a report.
  const ChannelCalcs::EChannelCalcs& channelInUse = source.GetChannelCalc();
  // Read from the source, because the copy's selection is switched to its own channel below and
  // could no longer tell.
  const bool projectChannel = source.GetSelChannel() >= DitchInletCalcs::kFirstProjectChannel;
  EDitchInletCalcs inlet = source;
  // The order matters: the channel's data goes into the copy first, then the copy is pointed at
  // it, and only then does it compute. Computing before the switch would still work with the
  // selected project channel.
  inlet.OwnChannel() = channelInUse;
  inlet.SetSelChannel(DitchInletCalcs::kOwnChannel);
  inlet.Calculate(true);

  report.WriteHeading("\n\nMedian/Ditch Drop-Inlet Analysis: " + inlet.GetName());
  report.WriteNotes(inlet.GetNotes());
  report.WriteLine(projectChannel ? "Using the following channel: " + channelInUse.GetName()
                                  : std::string("Using Local Channel"));
  if (const std::string kept =
          TakenValues::TakenValuesMessage(source.SourceDeletedMarks(), report.IsSI());
      !kept.empty()) {
    report.WriteWarnings({kept});
  }
  if (projectChannel) {
    // The channel printed is the copy's, as the computation left it, while the name above comes
    // from the channel in use.
    WriteChannelReport(report, inlet.OwnChannel());
  } else {
    WriteChannelReport(report, inlet.OwnChannel(), "Local Channel Data");
  }
  WriteInletData(report, inlet);
  WriteComputedData(report, inlet);
}

void RegisterDitchInletReportSection() {
  RegisterSectionWriter(ZovCalcs::DITCHINLET,
                        WriteSectionOf<EDitchInletCalcs, WriteDitchInletReport>);
}

}  // namespace Report
