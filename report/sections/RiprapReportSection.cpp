#include "report/sections/RiprapReportSection.h"

#include <string>
#include <vector>

#include "calcs/channel/WeirCalcs.h"
#include "calcs/protection/HandedChannelResults.h"
#include "calcs/protection/RiprapStructureResults.h"
#include "calcs/protection/RiprapTakenValues.h"
#include "calcs/protection/RiprapWarnings.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "report/ReportGenerator.h"
#include "report/ReportSections.h"
#include "report/sections/ChannelReportSection.h"
#include "report/sections/ProfileReportSection.h"
#include "report/sections/RiprapFilterBlock.h"
#include "report/sections/RiprapInputBlocks.h"
#include "report/sections/RiprapReportLines.h"
#include "report/sections/RiprapReportTexts.h"
#include "report/sections/RiprapResultBlocks.h"
#include "report/sections/WeirReportSection.h"

namespace Report {

namespace {

using KorvaneProject::EKorvaneProject;
using RiprapCalcs::ERiprapCalcs;
namespace Texts = RiprapTexts;

// The structures whose riprap must be angular.
bool NeedsAngularRiprap(int type) {
  return type == ERiprapCalcs::PIER || type == ERiprapCalcs::ABUTMENT ||
         type == ERiprapCalcs::CULVERT_APRON || type == ERiprapCalcs::BOTTOMLESS_CULVERT;
}

// Whether the structure's dialog lists a channel to take values from: every structure but the
// wave attack and the bendway structures.
bool ListsChannel(int type) {
  return type >= ERiprapCalcs::REVETMENT && type <= ERiprapCalcs::CHECK_DAMS_DROP &&
         type != ERiprapCalcs::WAVE_ATTACK;
}

// Whether the structure took values from a channel whose geometry was computed.
bool UsesChannel(const ERiprapCalcs& riprap) {
  const RiprapCalcs::ERiprapBaseCalcs* structure = riprap.SelectedStructure();
  return ListsChannel(riprap.GetStructureType()) && structure != nullptr &&
         structure->IsGeometryComputed();
}

// The name of the channel or weir chosen as the dialog's list shows it: the project analysis
// that the choice names, or the list's own entry; empty for a project analysis that the
// project no longer has.
std::string ChosenName(ERiprapCalcs& riprap, int typeId) {
  const bool channel = typeId == ZovCalcs::CHANNEL;
  const int choice = channel ? riprap.GetSelChannel() : riprap.GetSelWeir();
  if (choice >= ERiprapCalcs::kFirstProjectSource) {
    const ZovCalcs::EZovCalcs* analysis = EKorvaneProject::GetCalc<ZovCalcs::EZovCalcs>(
        channel ? riprap.GetSelectedChannelIndex() : riprap.GetSelectedWeirIndex(), typeId);
    return analysis != nullptr ? analysis->GetName() : std::string();
  }
  std::vector<std::string> names;
  EKorvaneProject::FillCalcChoiceList(names, typeId);
  return choice >= 0 && choice < static_cast<int>(names.size())
             ? names[static_cast<std::size_t>(choice)]
             : std::string();
}

// Whether the choice is a channel or weir of the project that the project still has.
bool ChoosesProjectSource(ERiprapCalcs& riprap, int typeId) {
  const int choice = typeId == ZovCalcs::CHANNEL ? riprap.GetSelChannel() : riprap.GetSelWeir();
  return choice >= ERiprapCalcs::kFirstProjectSource && !ChosenName(riprap, typeId).empty();
}

// Whether the dialog shows the channel's side slopes: the culverts' only on a trapezoid.
bool ShowsSideSlopes(ERiprapCalcs& riprap) {
  switch (riprap.GetStructureType()) {
    case ERiprapCalcs::CULVERT_APRON:
      return riprap.CulvertApron().IsTrapezoidal();
    case ERiprapCalcs::BOTTOMLESS_CULVERT:
      return riprap.BottomlessCulvert().IsTrapezoidal();
    default:
      return true;
  }
}

// The channel the structure takes its values from, as its dialog lists it above its inputs:
// the channel chosen, the dimensions its section has and its flow at the design depth; a
// project channel that gives none (its compute fails) by its name alone. Nothing where no
// channel is used.
void WriteChannelParameters(RiprapLines& lines, ERiprapCalcs& riprap) {
  const bool used = UsesChannel(riprap);
  if (!used && !(ListsChannel(riprap.GetStructureType()) &&
                 ChoosesProjectSource(riprap, ZovCalcs::CHANNEL))) {
    return;
  }
  lines.Heading(Texts::kChannelParameters);
  if (const std::string name = ChosenName(riprap, ZovCalcs::CHANNEL); !name.empty()) {
    lines.Paragraph(Texts::kSelectChannel + name);
  }
  if (!used) {
    if (riprap.GetStructureType() == ERiprapCalcs::EMBANKMENT) {
      lines.Paragraph(Texts::kNoChannelGeometry);
    }
    return;
  }
  const ProtectionCalcs::EChannelHandover& channel = riprap.SelectedStructure()->HandedChannel();
  using Handed = RiprapCalcs::HandedChannelResults;
  lines.ResultLine(Handed::kFlow, channel);
  lines.ResultLine(Handed::kDepth, channel);
  lines.ResultLine(Handed::kSlope, channel);
  if (channel.m_bottomWidth > 0.0) {
    lines.ResultLine(Handed::kBottomWidth, channel);
  }
  if (channel.m_trapezoidal && ShowsSideSlopes(riprap)) {
    lines.ResultLine(Handed::kSideSlope1, channel);
    lines.ResultLine(Handed::kSideSlope2, channel);
  }
  for (const Handed::Result* result : RiprapCalcs::kHandedChannelFlowResults) {
    lines.ResultLine(*result, channel);
  }
  lines.Report().WriteWarnings(RiprapCalcs::HandedChannelNotes(*riprap.SelectedStructure()));
}

// The embankment's weir as its dialog lists it below the channel: the weir chosen and what it
// gives (its design flow, coefficient, crest length and head), or that it gives nothing yet.
// Nothing where no weir is used.
void WriteWeirParameters(RiprapLines& lines, ERiprapCalcs& riprap) {
  if (riprap.GetStructureType() != ERiprapCalcs::EMBANKMENT) {
    return;
  }
  const RiprapCalcs::ERiprapEmbankment& embankment = riprap.Embankment();
  const bool computed = embankment.IsWeirGeometryComputed();
  if (!computed && !ChoosesProjectSource(riprap, ZovCalcs::WEIR)) {
    return;
  }
  lines.Heading(Texts::kWeirParameters);
  lines.Paragraph(Texts::kSelectWeir + ChosenName(riprap, ZovCalcs::WEIR));
  if (!computed) {
    lines.Paragraph(Texts::kNoWeirGeometry);
    return;
  }
  using Weir = RiprapCalcs::EmbankmentWeirResults;
  lines.ResultLine(Weir::kFlow, embankment);
  lines.ResultLine(Weir::kCoefficient, embankment);
  // A V-notch has no crest length.
  if (riprap.HandedWeirHasCrest()) {
    lines.ResultLine(Weir::kLength, embankment);
  }
  lines.ResultLine(Weir::kHead, embankment);
}

// The class placed, with the warning when the computed D50 exceeds every class.
void WriteClassPage(RiprapLines& lines, ERiprapCalcs& riprap) {
  lines.Engine().NewPage();
  lines.Heading(Texts::kRiprapClass);
  if (NeedsAngularRiprap(riprap.GetStructureType())) {
    lines.Paragraph(Texts::kAngularNote);
  }
  if (const RiprapCalcs::ERiprapBaseCalcs* structure = riprap.SelectedStructure()) {
    lines.Report().WriteWarnings(RiprapCalcs::ClassWarnings(*structure));
  }
  WriteRiprapClassReport(lines.Report(), riprap.GetSelectedRiprapClassIndex());
}

// The input check's refusal or the missing input, printed where the results would be;
// true when the structure has results.
bool WriteInputProblem(RiprapLines& lines, const ERiprapCalcs& riprap) {
  const RiprapCalcs::ERiprapBaseCalcs* structure = riprap.SelectedStructure();
  if (structure == nullptr) {
    return true;
  }
  // A value outside its range refused the compute: what the structure holds is no result.
  if (const std::string outOfRange = riprap.ValueRangeProblem(); !outOfRange.empty()) {
    lines.Report().WriteWarnings({outOfRange});
    return false;
  }
  const std::string problem = structure->InputProblem();
  if (problem.empty()) {
    return true;
  }
  const std::vector<std::string> warnings = RiprapCalcs::InputWarnings(*structure);
  if (warnings.empty()) {
    lines.Paragraph(problem);
  }
  lines.Report().WriteWarnings(warnings);
  return false;
}

// The label and the name of the project channel or weir chosen; nothing when the project no
// longer has it.
void WriteSelectedName(RiprapLines& lines, const std::string& label, ERiprapCalcs& riprap,
                       int typeId) {
  if (const std::string name = ChosenName(riprap, typeId); !name.empty()) {
    lines.Paragraph(label + name);
  }
}

// The channel the structure used: its own printed whole, a project channel by its name, "no
// channel" only where none is chosen or the own one gives none; a project channel that the
// project no longer has prints nothing.
void WriteChannel(RiprapLines& lines, ERiprapCalcs& riprap) {
  const int choice = riprap.GetSelChannel();
  if (ListsChannel(riprap.GetStructureType()) && choice >= ERiprapCalcs::kFirstProjectSource) {
    WriteSelectedName(lines, Texts::kSelectedChannel, riprap, ZovCalcs::CHANNEL);
    return;
  }
  if (!UsesChannel(riprap)) {
    lines.Paragraph(Texts::kNoChannel);
    return;
  }
  WriteChannelReportUnder(lines.Report(), riprap.Channel(),
                          std::string(Texts::kOwnChannel) + ": " + riprap.Channel().GetName());
}

// The embankment's weir: its own printed at the embankment's discharge, a project weir by its
// name whether or not it gives values now.
void WriteRiprapWeir(RiprapLines& lines, ERiprapCalcs& riprap) {
  if (riprap.GetStructureType() != ERiprapCalcs::EMBANKMENT) {
    return;
  }
  if (riprap.GetSelWeir() >= ERiprapCalcs::kFirstProjectSource) {
    WriteSelectedName(lines, Texts::kSelectedWeir, riprap, ZovCalcs::WEIR);
    return;
  }
  if (riprap.GetSelWeir() != ERiprapCalcs::kOwnSource ||
      !riprap.Embankment().IsWeirGeometryComputed()) {
    return;
  }
  lines.Heading(Texts::kOwnWeir);
  // The embankment is designed for its own total discharge: the weir is shown carrying it, on
  // a copy.
  EReportGenerator& report = lines.Report();
  const double discharge = riprap.Embankment().GetTotalDischarge();
  WeirCalcs::EWeirCalcs used = riprap.Weir();
  used.SetFlow(discharge);
  used.SetSolveFor(WeirCalcs::kSolveForHead);
  lines.Paragraph(Texts::kWeirAtDischarge + ValueText(report.Shown(discharge, "cfs", "cms"),
                                                      report.Unit(kFlowUnit), ValueKind::kEntered));
  WriteWeirReport(report, used);
}

}  // namespace

void WriteRiprapReport(EReportGenerator& report, const ERiprapCalcs& source) {
  // The compute reads the project's channel and weir through copies, taken as the dialog
  // takes them when it opens: a report shows no message and changes nothing.
  ERiprapCalcs riprap = source;
  {
    const ZovCalcs::ScopedThreadMessageSink quiet(
        [](const std::string&, unsigned, unsigned) { return ZovCalcs::MessageBox::kIdOk; });
    RiprapCalcs::TakeSourcesAsOpened(riprap);
  }
  const bool structureComputed = riprap.ComputeData(true);
  // The design wave is the wave calculator's, which the dialog computes whatever becomes of
  // the slope's riprap: what the file holds of it may be stale.
  if (!structureComputed && riprap.GetStructureType() == ERiprapCalcs::WAVE_ATTACK) {
    riprap.WaveAttack().Wave().ComputeData(true);
  }

  RiprapLines lines(report);
  const int type = riprap.GetStructureType();
  lines.Heading(Texts::kHeading + riprap.GetName());
  report.WriteNotes(riprap.GetNotes());
  WriteChannelParameters(lines, riprap);
  WriteWeirParameters(lines, riprap);
  lines.Heading(Texts::kInputParameters);
  // A structure that the list names has a line of its own under the heading; no empty one
  // stands between the heading and its lines.
  if (const std::string typeText = NameFromList(Texts::kTypeTexts, type, std::string());
      !typeText.empty()) {
    lines.Paragraph(typeText);
  }
  WriteRiprapInputs(lines, riprap);

  lines.Heading(Texts::kResultParameters);
  const bool computed = WriteInputProblem(lines, riprap);
  if (computed) {
    WriteRiprapResults(lines, riprap);
  }
  // A structure refused has no class, no layout and, as its dialog's greyed button says, no
  // filter to design; nor have the check dams and bendway structures, whose dialogs show no
  // class.
  if (riprap.DesignsRiprapClass() && computed) {
    WriteClassPage(lines, riprap);
  }
  if (HasRiprapLayout(type) && computed) {
    report.Engine().NewPage();
    lines.Heading(Texts::kLayout);
    WriteRiprapLayout(lines, riprap);
  }
  if (riprap.DesignsRiprapClass() && riprap.CheckSelectedStructure()) {
    WriteRiprapFilter(lines, riprap.Filter());
  }
  WriteChannel(lines, riprap);
  WriteRiprapWeir(lines, riprap);
}

void RegisterRiprapReportSection() {
  RegisterSectionWriter(ZovCalcs::RIPRAP, WriteSectionOf<ERiprapCalcs, WriteRiprapReport>);
}

}  // namespace Report
