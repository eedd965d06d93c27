/*
 * Prints a channel analysis as a report block: notes, inputs with the geometry that fits the
 * channel type, then results or the reason there are none. The public writers differ only in
 * title, heading level and how flow or depth is presented, and all end in one shared routine. That
 * routine recomputes a private copy of the analysis, so the caller's object stays unchanged and
 * the printed results come from a fresh calculation. The cross-section table and the geometry
 * lines can also be called on their own.
 */
#include "report/sections/ChannelReportSection.h"

#include <algorithm>
#include <string>
#include <vector>

#include "calcs/channel/ChannelInputs.h"
#include "calcs/channel/ChannelNames.h"
#include "calcs/channel/ChannelResults.h"
#include "core/CardTable.h"
#include "core/MessageReporter.h"
#include "report/ReportGenerator.h"
#include "report/ReportSections.h"

namespace Report {

namespace {

using ChannelCalcs::EChannelCalcs;

void WriteCrossSection(EReportGenerator& report, const EChannelCalcs& channel) {
  EReportEngine& engine = report.Engine();
  engine.NewPage();
  // Lives until the function returns, so the heading and the whole table fall within its scope. As
  // an unnamed temporary it would end at once.
  const KeptTogether table(engine);
  report.WriteHeading("Cross Section Data");
  WriteCrossSectionTable(report, channel);
}

}  // namespace

void WriteCrossSectionTable(EReportGenerator& report, const EChannelCalcs& channel) {
  EReportEngine& engine = report.Engine();
  // Manning's n keeps the engine's alignment.
  report.BeginTable(45,
                    {"Station " + report.Unit(kLengthUnit), "Elevation " + report.Unit(kLengthUnit),
                     "Manning's n"},
                    2);
  const ChannelCalcs::EIrregularChannelData& section = channel.GetCrossSection();
  // The stored count and the two lists can disagree, so the shortest one sets the row count. With
  // a count of 6, 6 stations and 5 elevations, five rows print; with zero points only the header
  // row remains.
  const int points = std::min({section.pointCount, static_cast<int>(section.stations.size()),
                               static_cast<int>(section.elevations.size())});
  for (int i = 0; i < points; ++i) {
    engine.NewRow();
    engine.TextOutC(
        0, NumberText(report.Shown(section.stations[i], "ft", "m"), 2, ValueKind::kEntered));
    engine.TextOutC(
        1, NumberText(report.Shown(section.elevations[i], "ft", "m"), 2, ValueKind::kEntered));
    // The last point shows dashes even if the list holds an n for it, and so does a point beyond
    // the end of the n list. With 5 points and 3 values, rows 0 to 2 show n and rows 3 and 4 show
    // dashes.
    const bool lastPoint = i == points - 1;
    const bool hasN = i < static_cast<int>(section.mannings.size());
    engine.TextOutC(
        2, !lastPoint && hasN ? NumberText(section.mannings[i], 4, ValueKind::kEntered) : "-----");
  }
  engine.EndTable();
  // Returns to the body style so that the lines written after the table don't keep its settings.
  engine.RestoreEngineState(report.GetStates().body);
}

void WriteChannelGeometry(EReportGenerator& report, const EChannelCalcs& channel) {
  using ChannelCalcs::ChannelInputs;
  const int type = channel.GetChannelType();
  // The tests overlap on purpose: a trapezoid passes this one and the next, so it gets both slopes
  // and the width, while a triangle gets slopes only and a rectangle width only. A cross section
  // matches none, as its shape is printed as a table.
  if (type == ChannelCalcs::TRAPEZOIDAL || type == ChannelCalcs::TRIANGULAR) {
    report.WriteInput(ChannelInputs::kSideSlope1, channel);
    report.WriteInput(ChannelInputs::kSideSlope2, channel);
  }
  if (type == ChannelCalcs::TRAPEZOIDAL || type == ChannelCalcs::RECTANGULAR) {
    report.WriteInput(ChannelInputs::kWidth, channel);
  }
  if (type == ChannelCalcs::CIRCULAR) {
    report.WriteInput(ChannelInputs::kPipeDiameter, channel);
  }
  if (type == ChannelCalcs::BOX || type == ChannelCalcs::ELLIPTICAL) {
    report.WriteInput(ChannelInputs::kSpan, channel);
    report.WriteInput(ChannelInputs::kRise, channel);
  }
}

namespace {

// The section; its title written as a heading of its own block, or as a sub-heading.
// A flow given by the caller's computation prints as a computed one.
void WriteChannelSection(EReportGenerator& report, const EChannelCalcs& source,
                         const std::string& title, bool subHeading,
                         std::optional<double> solvedDepth = std::nullopt,
                         std::optional<int> computedFlowDecimals = std::nullopt) {
  EChannelCalcs channel = source;
  // A supplied depth counts only when the analysis is given a flow. If the depth is itself the
  // input, the argument is ignored.
  const bool atSolvedDepth = solvedDepth && channel.GetSolveFor() != 0;
  if (atSolvedDepth) {
    // Makes the copy calculate from the caller's depth instead of solving for one. For a flow of
    // 100 and a solved depth of 3.2, the results are those at 3.2.
    channel.SetSolveForIndex(0);
    channel.SetChannelDepth(*solvedDepth);
  }
  // A rejected input doesn't stop the routine here; the outcome is kept because the failure text
  // depends on it.
  const bool inputAccepted = channel.CheckInputs(true);
  std::string failure;
  {
    // The engine's own words go with the failure, as the dialog's status line gives them;
    // writing a report shows no message.
    std::vector<std::string> texts;
    // The list is captured by reference, so it must be declared before this object and outlive it.
    // Answering OK lets the calculation continue as if the message had been dismissed.
    const ZovCalcs::ScopedThreadMessageSink collect(
        [&texts](const std::string& text, unsigned, unsigned) {
          texts.push_back(text);
          return ZovCalcs::MessageBox::kIdOk;
        });
    if (!channel.Calculate(false)) {
      failure = channel.FailureText(inputAccepted);
      // Missing input is named alone, as the dialog names it before any computation.
      if (!texts.empty() && channel.IsInputComplete()) {
        // Only the first collected message is added, in brackets after the failure text.
        failure += " (" + texts.front() + ")";
      }
    }
  }
  // Must follow the calculation, or the copy would solve from the flow again. It restores the flow
  // as the given value, so the page shows the caller's flow among the inputs and the depth among
  // the results.
  if (atSolvedDepth) {
    channel.SetSolveForIndex(1);
    channel.SetFlow(source.GetFlow());
  }

  const int type = channel.GetChannelType();
  // Read after the switch back above; read earlier, it would report the depth as given.
  const bool flowGiven = channel.GetSolveFor() != 0;
  if (subHeading) {
    report.WriteSubHeading(title);
  } else {
    report.WriteHeading("\n\n" + title);
  }
  report.WriteNotes(channel.GetNotes());
  report.WriteHeading("Input Parameters");
  report.WriteLine("Channel Type: ", NameFromTable(ChannelCalcs::kChannelTypeNames,
                                                   &ChannelCalcs::ChannelTypeNames::reportName,
                                                   type, KeywordCards::UnknownCodeText(type)));
  WriteChannelGeometry(report, channel);
  if (type == ChannelCalcs::CROSS_SECTION) {
    WriteCrossSection(report, channel);
  }
  report.WriteInput(ChannelCalcs::ChannelInputs::kLongSlope, channel);
  // A cross section has its n values listed by station in the table, so no single value is
  // printed.
  if (type != ChannelCalcs::CROSS_SECTION) {
    report.WriteInput(ChannelCalcs::ChannelInputs::kManningsN, channel);
  }
  if (channel.GetUseLining()) {
    report.WriteLine("Lining Type: " +
                     NameFromTable(ChannelCalcs::kChannelLinings,
                                   &ChannelCalcs::ChannelLiningNames::reportName,
                                   channel.GetLiningType(),
                                   KeywordCards::UnknownCodeText(channel.GetLiningType())));
  }
  // The given value among the inputs, the computed one among the results.
  if (flowGiven && computedFlowDecimals) {
    report.WriteResult(ChannelCalcs::ChannelResults::kFlow.Decimals(*computedFlowDecimals),
                       channel);
  } else {
    report.WriteInput(
        flowGiven ? ChannelCalcs::ChannelInputs::kFlow : ChannelCalcs::ChannelInputs::kDepth,
        channel);
  }

  report.WriteHeading("Result Parameters");
  // The inputs are already on the page, so a failed analysis still shows what it was given.
  // Returning here keeps results of a failed calculation out of the report.
  if (!failure.empty()) {
    report.WriteWarnings({failure});
    return;
  }
  using ChannelCalcs::ChannelResults;
  // The counterpart of the value printed among the inputs: a given flow yields a depth, a given
  // depth yields a flow.
  report.WriteResult(flowGiven ? ChannelResults::kDepth : ChannelResults::kFlow, channel);
  for (const ChannelCalcs::ChannelResult* result : ChannelCalcs::ChannelResultsGiven(channel)) {
    report.WriteResult(*result, channel);
  }
  if (type == ChannelCalcs::CROSS_SECTION) {
    report.WriteLine("Composite Manning's n Equation:\tLotter method");
    report.WriteResult(ChannelResults::kCompositeN, channel);
  }
  if (channel.GetUseLining() && ChannelCalcs::IsVegetativeClass(channel.GetLiningType())) {
    report.WriteResult(ChannelResults::kVegetativeN, channel);
  }
  for (const std::string& warning : channel.ResultWarnings()) {
    report.WriteLine(warning);
  }
}

}  // namespace

void WriteChannelReport(EReportGenerator& report, const EChannelCalcs& channel) {
  WriteChannelReport(report, channel, "Channel Analysis: " + channel.GetName());
}

void WriteChannelReport(EReportGenerator& report, const EChannelCalcs& channel,
                        const std::string& heading) {
  WriteChannelSection(report, channel, heading, false);
}

void WriteChannelReportAtComputedFlow(EReportGenerator& report, const EChannelCalcs& channel,
                                      int flowDecimals) {
  WriteChannelSection(report, channel, "Channel Analysis: " + channel.GetName(), false,
                      std::nullopt, flowDecimals);
}

// Without a solved depth the section is calculated from the analysis's own inputs, as in the other
// writers.
void WriteChannelReportUnder(EReportGenerator& report, const EChannelCalcs& channel,
                             const std::string& subHeading, std::optional<double> solvedDepth) {
  WriteChannelSection(report, channel, subHeading, true, solvedDepth);
}

void RegisterChannelReportSection() {
  RegisterSectionWriter(ZovCalcs::CHANNEL,
                        WriteSectionOf<ChannelCalcs::EChannelCalcs, WriteChannelReport>);
}

}  // namespace Report
