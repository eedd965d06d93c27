#include "report/sections/LiningReportSection.h"

#include <optional>
#include <string>
#include <vector>

#include "calcs/channel/ChannelInputs.h"
#include "calcs/channel/ChannelNames.h"
#include "calcs/protection/LiningInputs.h"
#include "calcs/protection/LiningNames.h"
#include "calcs/protection/LiningResults.h"
#include "calcs/protection/LiningWarnings.h"
#include "calcs/protection/RiprapRevetment.h"
#include "calcs/protection/RiprapWarnings.h"
#include "core/CardTable.h"
#include "core/KorvaneProject.h"
#include "core/ShownQuantity.h"
#include "core/TakenValueMarks.h"
#include "report/ReportGenerator.h"
#include "report/ReportSections.h"
#include "report/sections/ChannelReportSection.h"
#include "report/sections/RiprapReportTexts.h"

namespace Report {

namespace {

using LiningCalcs::ELiningBaseCalcs;
using LiningCalcs::ELiningCalcs;

// The decimals of the lining dialog's values that are not declared (the entered n and cover
// factor).
constexpr int kLiningDecimals = 3;

// The line forms of the section, through the report's line writers. Results print from their
// declarations as the lining dialog's rows show them; lines of entered values print them as
// their fields show them.
class LiningLines {
 public:
  explicit LiningLines(EReportGenerator& report, ValueKind kind = ValueKind::kResult)
      : m_report(report), m_engine(report.Engine()), m_states(report.GetStates()), m_kind(kind) {}

  void Tab(const std::string& text) { m_report.WriteLine(text); }
  void Paragraph(const std::string& text) { m_report.WriteParagraph(text); }
  void Heading(const std::string& text) { m_report.WriteHeading(text); }
  void RestoreBody() { m_engine.RestoreEngineState(m_states.body); }

  void TrailingBlank(const std::string& label, double value) {
    Tab(label + NumberText(value, kLiningDecimals, m_kind) + " ");
  }
  // The label of a declared input as its line prints it.
  template <typename Owner>
  std::string LabelOf(const KeywordCards::InputField<Owner>& input) const {
    return KeywordCards::ReportLine(input, m_report.IsSI()).label + ": ";
  }
  // The line of a declared input: its label, its value at its decimals and its unit, when it
  // has one.
  template <typename Owner>
  void Input(const KeywordCards::InputField<Owner>& input, const Owner& owner) {
    const KeywordCards::ShownQuantity line =
        KeywordCards::ReportLine(input, owner, m_report.IsSI());
    Tab(line.label + ": " + NumberText(line.value, line.decimals, m_kind) +
        (line.unit.empty() ? "" : " " + line.unit));
  }
  // The line of a declared result, as its row shows it.
  template <typename Result, typename Owner>
  void Declared(const Result& result, const Owner& owner) {
    m_report.WriteResult(result, owner);
  }
  template <typename Result, typename Owner>
  void DeclaredParagraph(const Result& result, const Owner& owner) {
    Paragraph(
        EReportGenerator::ResultText(KeywordCards::ReportLine(result, owner, m_report.IsSI())));
  }
  void Verdict(const std::string& subject, bool stable) {
    Tab(subject + (stable ? " is stable" : " is NOT stable"));
  }
  void Warnings(const std::vector<std::string>& texts) { m_report.WriteWarnings(texts); }

  EReportGenerator& Report() { return m_report; }

 private:
  EReportGenerator& m_report;
  EReportEngine& m_engine;
  const EReportGenerator::States& m_states;
  ValueKind m_kind;
};

void WriteStoneInputs(LiningLines& lines, ELiningCalcs& lining, int type) {
  if (type == LiningCalcs::RIPRAP) {
    const LiningCalcs::ELiningRiprap& riprap = lining.Riprap();
    lines.Input(LiningCalcs::kStoneD50Input<LiningCalcs::ELiningRiprap>, riprap);
    lines.Input(LiningCalcs::kRiprapUnitWeightInput, riprap);
    lines.Input(LiningCalcs::kWaterInput<LiningCalcs::ELiningRiprap>, riprap);
    lines.Tab("Riprap Shape is " +
              NameFromTable(LiningCalcs::kStoneShapes, &LiningCalcs::StoneShape::reportName,
                            riprap.m_shapeFactor,
                            KeywordCards::UnknownCodeText(riprap.m_shapeFactor)));
  } else {
    const LiningCalcs::ELiningGabion& gabion = lining.Gabion();
    lines.Input(LiningCalcs::kStoneD50Input<LiningCalcs::ELiningGabion>, gabion);
    lines.Input(LiningCalcs::kGabionUnitWeightInput, gabion);
    lines.Input(LiningCalcs::kMattressThicknessInput, gabion);
  }
}

void WriteProductInputs(LiningLines& lines, const LiningCalcs::ELiningRECP& product) {
  lines.Input(LiningCalcs::kProductShearInput, product);
  lines.Paragraph(LiningCalcs::kRecpShearRatingNote);
  if (!product.m_manningsRange) {
    lines.Tab("Manning's n value input as user-supplied n");
    lines.Tab("RECP is " + NameFromTable(LiningCalcs::kRecpProducts,
                                         &LiningCalcs::RecpProduct::reportName, product.m_recpType,
                                         KeywordCards::UnknownCodeText(product.m_recpType)));
    lines.TrailingBlank(lines.LabelOf(LiningCalcs::kManningsNInput<LiningCalcs::ELiningRECP>),
                        product.m_manningsN);
    const std::string range = NameFromTable(
        LiningCalcs::kRecpProducts, &LiningCalcs::RecpProduct::nRange, product.m_recpType, "");
    lines.Paragraph("Manning's n range: " + range);
  } else {
    lines.Tab("Manning's n value input as manufacturer supplied data");
    lines.Input(LiningCalcs::kProductShearMidInput, product);
    lines.Input(LiningCalcs::kManningsLowerInput, product);
    lines.Input(LiningCalcs::kManningsMidInput, product);
    lines.Input(LiningCalcs::kManningsUpperInput, product);
  }
}

// The soil under a vegetation or a product: its class and coefficients when cohesive,
// its D75 otherwise.
template <typename Lining>
void WriteLiningSoil(LiningLines& lines, const Lining& lining) {
  lines.Tab(lining.m_cohesive ? "soil is cohesive" : "soil is noncohesive");
  if (!lining.m_cohesive) {
    lines.Input(LiningCalcs::kSoilD75Input<Lining>, lining);
    return;
  }
  lines.Tab("Soil Class is " + NameFromList(LiningCalcs::kSoilClassNames, lining.m_soilClass,
                                            KeywordCards::UnknownCodeText(lining.m_soilClass)));
  lines.Input(LiningCalcs::kPlasticityIndexInput<Lining>, lining);
  lines.Input(LiningCalcs::kVoidRatioInput<Lining>, lining);
  for (const auto& coefficient : LiningCalcs::kSoilCoefficientResults) {
    lines.Declared(coefficient, lining);
  }
}

void WriteSoilLiningInputs(LiningLines& lines, ELiningCalcs& lining, int type) {
  if (type == LiningCalcs::RECP) {
    LiningCalcs::ELiningRECP& product = lining.Product();
    WriteProductInputs(lines, product);
    lines.Input(LiningCalcs::kProductWaterInput, product);
    WriteLiningSoil(lines, product);
    return;
  }
  LiningCalcs::ELiningVegetation& vegetation = lining.Vegetation();
  lines.Input(LiningCalcs::kVegetationWaterInput, vegetation);
  lines.Input(LiningCalcs::kVegetationHeightInput, vegetation);
  lines.Tab("Vegetation Condition is " +
            NameFromList(LiningCalcs::kVegetationConditionNames, vegetation.m_condition,
                         KeywordCards::UnknownCodeText(vegetation.m_condition)));
  lines.Tab("Growth Form of Vegetation is " +
            NameFromList(LiningCalcs::kGrowthFormNames, vegetation.m_growthForm,
                         KeywordCards::UnknownCodeText(vegetation.m_growthForm)));
  lines.TrailingBlank(lines.LabelOf(LiningCalcs::kCoverFactorInput), vegetation.m_cf);
  lines.Paragraph(
      "See HEC-15, Table 4.5 (default: 0.75 for Good cover factor and Mixed growth "
      "form)");
  WriteLiningSoil(lines, vegetation);
}

void WriteStoneResults(LiningLines& lines, ELiningCalcs& lining, int type,
                       const LiningCalcs::LiningOutcome& outcome) {
  LiningCalcs::ELiningStoneCalcs& stone =
      type == LiningCalcs::RIPRAP ? static_cast<LiningCalcs::ELiningStoneCalcs&>(lining.Riprap())
                                  : lining.Gabion();
  using LiningCalcs::StoneResults;
  if (type == LiningCalcs::RIPRAP) {
    lines.Declared(LiningCalcs::RiprapLiningResults::kAngleOfRepose, lining.Riprap());
    lines.Warnings(LiningCalcs::ReposeWarnings(lining, outcome));
  }
  // Blodgett above a relative depth of 1.5, Bathurst at or below it.
  const bool blodgett = stone.m_relativeDepth > 1.5;
  lines.Declared(StoneResults::kRelativeDepth, stone);
  lines.Tab(blodgett ? "Manning's n method: Blodgett" : "Manning's n method: Bathurst");
  lines.Declared(LiningCalcs::LiningBaseResults::kManningsN, stone);

  lines.Heading("Channel Bottom Shear Results");
  lines.Declared(StoneResults::kShearVelocity, stone);
  lines.Declared(StoneResults::kReynoldsNumber, stone);
  lines.Declared(type == LiningCalcs::RIPRAP ? StoneResults::kShieldsParameter
                                             : StoneResults::kGabionShieldsParameter,
                 stone);
  lines.RestoreBody();
  lines.Declared(LiningCalcs::LiningBaseResults::kMaxShear, stone);
  if (type == LiningCalcs::RIPRAP) {
    lines.Declared(LiningCalcs::RiprapLiningResults::kPermissibleShear, lining.Riprap());
  } else {
    lines.Declared(LiningCalcs::GabionLiningResults::kRockPermissibleShear, lining.Gabion());
    lines.Declared(LiningCalcs::GabionLiningResults::kMattressPermissibleShear, lining.Gabion());
  }
}

// The vegetation's or product's shears; the product's n among them only where the
// manufacturer's data give it, as the dialog shows it.
void WriteSoilLiningResults(LiningLines& lines, ELiningCalcs& lining, int type) {
  using LiningCalcs::LiningBaseResults;
  using LiningCalcs::VegetationLiningResults;
  const bool vegetation = type == LiningCalcs::VEGETATION;
  const LiningCalcs::ELiningVegetation& grass = lining.Vegetation();
  const LiningCalcs::ELiningRECP& product = lining.Product();
  const ELiningBaseCalcs& base = vegetation ? static_cast<const ELiningBaseCalcs&>(grass) : product;
  if (vegetation) {
    lines.Declared(VegetationLiningResults::kCn, grass);
  }
  lines.Declared(LiningBaseResults::kPermissibleSoilShear, base);
  if (vegetation) {
    lines.Declared(LiningCalcs::kMeanBoundaryShearResult<LiningCalcs::ELiningVegetation>, grass);
  } else {
    lines.Declared(LiningCalcs::kMeanBoundaryShearResult<LiningCalcs::ELiningRECP>, product);
  }
  lines.Declared(LiningBaseResults::kMaxShear, base);
  if (vegetation || product.m_manningsRange) {
    lines.Declared(LiningBaseResults::kManningsN, base);
  }
  if (vegetation) {
    lines.RestoreBody();
    lines.Declared(VegetationLiningResults::kSoilRoughness, grass);
  }
  lines.RestoreBody();
  if (vegetation) {
    lines.Declared(LiningCalcs::kEffectiveShearResult<LiningCalcs::ELiningVegetation>, grass);
  } else {
    lines.Declared(LiningCalcs::kEffectiveShearResult<LiningCalcs::ELiningRECP>, product);
  }
  lines.RestoreBody();
  if (vegetation) {
    lines.Declared(VegetationLiningResults::kPermissibleShear, grass);
  } else {
    lines.Declared(LiningCalcs::ProductLiningResults::kPermissibleShear, product);
  }
  lines.Tab(LiningCalcs::kStabilityCompareNote);
  lines.Heading("Channel Bottom Shear Results");
}

// The note the dialog gives beside a stable stone size beyond every riprap class.
void WriteBeyondEveryClass(LiningLines& lines, double d50) {
  if (const std::string note = RiprapCalcs::BeyondEveryClassNote(d50); !note.empty()) {
    lines.Warnings({note});
  }
}

void WriteRiprapSide(LiningLines& lines, const LiningCalcs::ELiningRiprap& riprap) {
  using LiningCalcs::RiprapLiningResults;
  lines.Heading("Channel Side Shear Results");
  for (const auto* result :
       {&RiprapLiningResults::kK1, &RiprapLiningResults::kK2, &RiprapLiningResults::kBendFactor,
        &RiprapLiningResults::kSideShear, &RiprapLiningResults::kPermissibleSideShear}) {
    lines.Declared(*result, riprap);
  }
  lines.DeclaredParagraph(RiprapLiningResults::kStableSideD50, riprap);
  WriteBeyondEveryClass(lines, riprap.m_stableSideD50);
  lines.Verdict("side of channel", riprap.m_sideStable);
}

void WriteLiningBend(LiningLines& lines, ELiningCalcs& lining, const ELiningBaseCalcs& base,
                     int type) {
  lines.Heading("Channel Bend Shear Results");
  // The radius is entered; the one that stands for a straight reach is said, not printed.
  const auto& radius = LiningCalcs::kCurvatureRadiusInput<ELiningBaseCalcs>;
  if (base.m_curvatureRadius >= RiprapCalcs::ERiprapRevetment::kStraightRadius) {
    lines.Paragraph(KeywordCards::ReportLine(radius, lines.Report().IsSI()).label + ": " +
                    RiprapTexts::kStraightReachText);
  } else {
    LiningLines(lines.Report(), ValueKind::kEntered).Input(radius, base);
  }
  lines.Paragraph("No further correction will occur once R/T > 10");
  using LiningCalcs::LiningBaseResults;
  lines.Declared(LiningBaseResults::kBendShear, base);
  lines.Verdict("bottom of bend of the channel", base.m_bendStable);
  lines.Declared(LiningBaseResults::kBendProtectionLength, base);
  lines.Declared(LiningBaseResults::kSuperelevation, base);
  if (type != LiningCalcs::RIPRAP) {
    return;
  }
  const LiningCalcs::ELiningRiprap& riprap = lining.Riprap();
  lines.Heading("Channel Bend Side Shear Results");
  if (riprap.m_trapezoidal) {
    lines.RestoreBody();
    lines.Declared(LiningCalcs::RiprapLiningResults::kBendSideShear, riprap);
  }
  lines.Verdict("The side of the bend of the channel", riprap.m_bendSideStable);
}

void WriteGabionLayout(LiningLines& lines, const LiningCalcs::ELiningGabion& gabion) {
  lines.Heading("Layout Recommendations");
  lines.Paragraph(
      "Riprap should cover the region which experiences hydraulic forces severe enough to "
      "cause dislodging and/or transport of bed or bank material");
  for (const auto& result : LiningCalcs::kGabionExtentResults) {
    lines.Declared(result, gabion);
  }
  for (const auto& result : LiningCalcs::kGabionFreeboardResults) {
    lines.Declared(result, gabion);
  }
  lines.Paragraph(LiningCalcs::kRevetmentExtentNote);
}

// The depth a channel is given, as the channel's own line prints it.
std::string GivenDepthText(const EReportGenerator& report, double depth) {
  const ChannelCalcs::ChannelInput& input = ChannelCalcs::ChannelInputs::kDepth;
  const KeywordCards::ShownQuantity line = KeywordCards::ReportLine(input, report.IsSI());
  return NumberText(KeywordCards::ShownOf(input, depth, report.IsSI()), line.decimals,
                    ValueKind::kEntered) +
         " " + line.unit;
}

// The design the lining is checked for: the channel's name, shape, section (as the dialog
// shows it above the depth, so that the area at the lining's depth can be checked) and
// slope, and the design flow with where it comes from.
void WriteDesign(LiningLines& lines, const ELiningCalcs& lining, const ELiningBaseCalcs& base) {
  const std::optional<ChannelCalcs::EChannelCalcs>& channel = lining.ComputeChannel();
  if (!channel || !base.m_geometryComputed) {
    return;
  }
  lines.Heading("Design Channel and Flow");
  lines.Tab("Channel: " + channel->GetName());
  const int shape = channel->GetChannelType();
  lines.Tab("Channel Shape: " + NameFromTable(ChannelCalcs::kChannelTypeNames,
                                              &ChannelCalcs::ChannelTypeNames::reportName, shape,
                                              KeywordCards::UnknownCodeText(shape)));
  WriteChannelGeometry(lines.Report(), *channel);
  if (shape == ChannelCalcs::CROSS_SECTION) {
    WriteCrossSectionTable(lines.Report(), *channel);
  }
  lines.Declared(LiningCalcs::LiningChannelResults::kSlope, base);
  lines.Declared(LiningCalcs::LiningChannelResults::kDesignFlow, base);
  lines.Tab(lining.DesignFlowFromDepth()
                ? "Design flow: the flow the channel carries at its given depth of " +
                      GivenDepthText(lines.Report(), lining.GivenDepth())
                : std::string("Design flow: the flow the channel is given"));
}

// The channel's flow at the lining's n, as the dialog shows it above the lining: the
// results that follow come from this depth, not from the one the channel's own n gives.
void WriteLiningFlow(LiningLines& lines, const ELiningBaseCalcs& base) {
  lines.Heading("Channel Flow at the Lining's Manning's n");
  lines.Declared(LiningCalcs::LiningChannelResults::kDepth, base);
  for (const auto* result : LiningCalcs::kLiningFlowResults) {
    lines.Declared(*result, base);
  }
}

// What stands in place of the results, as the dialog shows it: the note that the channel's
// geometry or some input is missing, or the failed computation's reason; with results, the
// shallower depths that also carry the flow. False when the lining has results.
bool WriteMissingResults(LiningLines& lines, const ELiningCalcs& lining, ELiningBaseCalcs& base,
                         const LiningCalcs::LiningOutcome& outcome) {
  if (!base.m_geometryComputed) {
    if (lining.GetChannelFailure().empty()) {
      lines.Tab(LiningCalcs::kGeometryNote);
    } else {
      lines.Warnings({lining.GetChannelFailure()});
    }
    return true;
  }
  if (!base.CheckInput()) {
    // Values that cannot be used together are named, as the dialog names them.
    if (const std::string problem = base.InputProblem(); !problem.empty()) {
      lines.Warnings({problem});
    } else {
      lines.Tab(LiningCalcs::kIncompleteNote);
    }
    return true;
  }
  lines.Warnings(LiningCalcs::OutcomeWarnings(lining, outcome));
  return !outcome.computed;
}

void WriteLiningBody(EReportGenerator& report, LiningLines& lines, ELiningCalcs& lining, int type,
                     const LiningCalcs::LiningOutcome& outcome) {
  ELiningBaseCalcs* selected[] = {&lining.Riprap(), &lining.Vegetation(), &lining.Product(),
                                  &lining.Gabion()};
  ELiningBaseCalcs& base = *selected[type];
  const bool stone = type == LiningCalcs::RIPRAP || type == LiningCalcs::GABION;
  LiningLines entered(report, ValueKind::kEntered);
  if (stone) {
    WriteStoneInputs(entered, lining, type);
  } else {
    WriteSoilLiningInputs(entered, lining, type);
  }
  entered.Input(LiningCalcs::kSafetyFactorInput<ELiningBaseCalcs>, base);
  // The calculated factor is a result: a failed computation has none.
  if (stone && outcome.computed) {
    lines.Declared(LiningCalcs::StoneResults::kCalculatedSafetyFactor,
                   static_cast<LiningCalcs::ELiningStoneCalcs&>(base));
  }
  WriteDesign(lines, lining, base);
  if (outcome.computed) {
    WriteLiningFlow(lines, base);
  }
  lines.Heading("Lining Results");
  if (WriteMissingResults(lines, lining, base, outcome)) {
    return;
  }
  if (stone) {
    WriteStoneResults(lines, lining, type, outcome);
  } else {
    WriteSoilLiningResults(lines, lining, type);
  }
  lines.Verdict("channel bottom", base.m_straightStable);
  const bool riprapSides = type == LiningCalcs::RIPRAP && lining.Riprap().m_trapezoidal;
  if (type == LiningCalcs::RIPRAP) {
    lines.Declared(LiningCalcs::RiprapLiningResults::kStableD50, lining.Riprap());
    WriteBeyondEveryClass(lines, lining.Riprap().m_stableD50);
  }
  if (riprapSides) {
    WriteRiprapSide(lines, lining.Riprap());
  }
  if (base.m_curvatureRadius > 0.0) {
    WriteLiningBend(lines, lining, base, type);
  }
  lines.Heading("Channel Lining Stability Results");
  lines.Verdict("the channel", base.CheckStability());
  if (type == LiningCalcs::GABION) {
    WriteGabionLayout(lines, lining.Gabion());
  }
}

// The channel the lining lies in, under its heading; neither when there is none to name. An
// own channel given its flow holds the lining's n after a compute and shows the channel at
// the lining's depth, which a solve of its own at that n need not find where several depths
// carry the flow.
void WriteChannelSummary(EReportGenerator& report, LiningLines& lines, ELiningCalcs& lining,
                         const LiningCalcs::LiningOutcome& outcome) {
  if (lining.TakesOwnChannel()) {
    lines.Heading("Channel Summary");
    const bool atLiningDepth = outcome.computed && lining.GetSelMethod() == 0;
    WriteChannelReportUnder(
        report, lining.OwnChannel(), "Report for channel: " + lining.OwnChannel().GetName(),
        atLiningDepth ? std::optional<double>(lining.GetLiningDepth()) : std::nullopt);
    return;
  }
  const int index = lining.GetSelectedChannelIndex();
  const ZovCalcs::EZovCalcs* channel =
      index < 0
          ? nullptr
          : KorvaneProject::EKorvaneProject::GetCalc<ZovCalcs::EZovCalcs>(index, ZovCalcs::CHANNEL);
  if (channel != nullptr) {
    lines.Heading("Channel Summary");
    lines.Tab("Name of Selected Channel: " + channel->GetName());
  }
}

}  // namespace

void WriteLiningReport(EReportGenerator& report, const ELiningCalcs& source) {
  // Computed as the dialog computes it; its messages print in place of the results.
  ELiningCalcs lining = source;
  const LiningCalcs::LiningOutcome outcome = LiningCalcs::ComputeCollectingMessages(lining);

  LiningLines lines(report);
  lines.Heading("\n\nChannel Lining Analysis: " + lining.GetName());
  report.WriteNotes(lining.GetNotes());
  lines.Heading("Lining Input Parameters");
  const int type = lining.GetLiningType();
  lines.Tab("Channel Lining Type: " +
            NameFromList(LiningCalcs::kLiningTypeNames, type, KeywordCards::UnknownCodeText(type)));
  if (const std::string kept =
          TakenValues::TakenValuesMessage(lining.SourceGoneMarks(), report.IsSI());
      !kept.empty()) {
    lines.Warnings({kept});
  }
  if (type >= 0 && type < LiningCalcs::LINING_TYPE_COUNT) {
    WriteLiningBody(report, lines, lining, type, outcome);
  }
  WriteChannelSummary(report, lines, lining, outcome);
}

void RegisterLiningReportSection() {
  RegisterSectionWriter(ZovCalcs::LINING, WriteSectionOf<ELiningCalcs, WriteLiningReport>);
}

}  // namespace Report
