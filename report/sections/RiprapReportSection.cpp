#include "report/sections/RiprapReportSection.h"

#include <string>
#include <vector>

#include "calcs/channel/WeirCalcs.h"
#include "calcs/protection/RiprapWarnings.h"
#include "core/KorvaneProject.h"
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

// Whether the structure of a type that can take channel values took them from a channel.
bool UsesChannel(ERiprapCalcs& riprap) {
  switch (riprap.GetStructureType()) {
    case ERiprapCalcs::REVETMENT:
      return riprap.Revetment().IsGeometryComputed();
    case ERiprapCalcs::PIER:
      return riprap.Pier().IsGeometryComputed();
    case ERiprapCalcs::ABUTMENT:
      return riprap.Abutment().IsGeometryComputed();
    case ERiprapCalcs::SPUR:
      return riprap.Spur().IsGeometryComputed();
    case ERiprapCalcs::EMBANKMENT:
      return riprap.Embankment().IsGeometryComputed();
    case ERiprapCalcs::CULVERT_APRON:
      return riprap.CulvertApron().IsGeometryComputed();
    case ERiprapCalcs::BOTTOMLESS_CULVERT:
      return riprap.BottomlessCulvert().IsGeometryComputed();
    default:
      return false;
  }
}

// The values the structure took from its channel, as its dialog lists them above its
// inputs: the dimensions the channel's section has, and its flow at the design depth.
void WriteChannelParameters(RiprapLines& lines, ERiprapCalcs& riprap) {
  if (!UsesChannel(riprap)) {
    return;
  }
  const ProtectionCalcs::EChannelHandover& channel = riprap.SelectedStructure()->HandedChannel();
  lines.Heading(Texts::kChannelParameters);
  lines.Value(Texts::kChannelDesignFlow, channel.m_flow, kFlowUnit);
  lines.Value(Texts::kChannelDepth, channel.m_depth, kLengthUnit);
  lines.Value(Texts::kSlope, channel.m_slope, kSlopeUnit);
  if (channel.m_bottomWidth > 0.0) {
    lines.Value(Texts::kBottomWidth, channel.m_bottomWidth, kLengthUnit);
  }
  if (channel.m_trapezoidal) {
    lines.Value(Texts::kSideSlope1, channel.m_sideSlope1, kSlopeUnit);
    lines.Value(Texts::kSideSlope2, channel.m_sideSlope2, kSlopeUnit);
  }
  lines.Value(Texts::kFlowArea, channel.m_area, kAreaUnit);
  lines.Value(Texts::kChannelTopWidth, channel.m_topWidth, kLengthUnit);
  lines.Value(Texts::kWettedPerimeter, channel.m_wettedPerimeter, kLengthUnit);
  lines.Value(Texts::kHydraulicRadius, channel.m_hydraulicRadius, kLengthUnit);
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

// The name of the project analysis at the index; nothing when there is none.
void WriteSelectedName(RiprapLines& lines, const std::string& label, int index, int type) {
  if (const ZovCalcs::EZovCalcs* analysis =
          EKorvaneProject::GetCalc<ZovCalcs::EZovCalcs>(index, type)) {
    lines.Paragraph(label + analysis->GetName());
  }
}

void WriteChannel(RiprapLines& lines, ERiprapCalcs& riprap) {
  if (!UsesChannel(riprap)) {
    lines.Paragraph(Texts::kNoChannel);
    return;
  }
  if (riprap.GetSelChannel() == ERiprapCalcs::kOwnSource) {
    WriteChannelReportUnder(lines.Report(), riprap.Channel(),
                            std::string(Texts::kOwnChannel) + ": " + riprap.Channel().GetName());
    return;
  }
  WriteSelectedName(lines, Texts::kSelectedChannel, riprap.GetSelectedChannelIndex(),
                    ZovCalcs::CHANNEL);
}

void WriteRiprapWeir(RiprapLines& lines, ERiprapCalcs& riprap) {
  if (riprap.GetStructureType() != ERiprapCalcs::EMBANKMENT ||
      !riprap.Embankment().IsWeirGeometryComputed()) {
    return;
  }
  if (riprap.GetSelWeir() == ERiprapCalcs::kOwnSource) {
    lines.Heading(Texts::kOwnWeir);
    // The embankment is designed for its own total discharge: the weir is shown carrying
    // it, on a copy.
    EReportGenerator& report = lines.Report();
    const double discharge = riprap.Embankment().GetTotalDischarge();
    WeirCalcs::EWeirCalcs used = riprap.Weir();
    used.SetFlow(discharge);
    used.SetSolveFor(WeirCalcs::kSolveForHead);
    lines.Paragraph(Texts::kWeirAtDischarge + ValueText(report.Shown(discharge, "cfs", "cms"),
                                                        report.Unit(kFlowUnit),
                                                        ValueKind::kEntered));
    WriteWeirReport(report, used);
    return;
  }
  WriteSelectedName(lines, Texts::kSelectedWeir, riprap.GetSelectedWeirIndex(), ZovCalcs::WEIR);
}

}  // namespace

void WriteRiprapReport(EReportGenerator& report, const ERiprapCalcs& source) {
  // The compute reads the project's channel and weir through copies: a report shows no
  // message and changes nothing.
  ERiprapCalcs riprap = source;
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
