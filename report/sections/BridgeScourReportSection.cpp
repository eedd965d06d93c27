/*
 * Prints the bridge scour part of a report: the heading and notes of one analysis, then the inputs
 * and results of the component it has selected. Control runs from the registered writer, which
 * copies the analysis, to one section function per component; that function computes the copy
 * first and then hands it to the input and result writers. All lines go through ScourLines, which
 * remembers whether the values being printed are entered ones or results. When the input check
 * refuses, the inputs still print and a refusal takes the place of the results. Results read what
 * the compute left in the copy, so computing has to come first.
 */
#include "report/sections/BridgeScourReportSection.h"

#include <string>
#include <vector>

#include "calcs/scour/AbutmentPage.h"
#include "calcs/scour/ContractionPage.h"
#include "calcs/scour/LongTermPage.h"
#include "calcs/scour/PierPage.h"
#include "calcs/scour/ScourInputs.h"
#include "calcs/scour/ScourPageRows.h"
#include "calcs/scour/ScourResults.h"
#include "calcs/scour/UnusualConditionsPage.h"
#include "core/MessageReporter.h"
#include "core/ZovCalcs.h"
#include "report/ReportGenerator.h"
#include "report/ReportSections.h"

namespace Report {

namespace {

using BridgeScour::EBridgeScourCalc;
using BridgeScour::EBSCAbutment;
using BridgeScour::EBSCContraction;
using BridgeScour::EBSClongTerm;
using BridgeScour::EBSCPier;
using BridgeScour::EBSCSpecial;
using namespace BridgeScour;

// The name lists are indexed by the number the component stores, so their order is fixed and has
// to agree with the constants below: index 3 prints "All Methods" here and is kAllAbutmentMethods
// there.
constexpr const char* kAbutmentMethods[] = {"Froehlich's", "HIRE", "NCHRP", "All Methods"};
constexpr const char* kAbutmentTypes[] = {
    "Vertical-wall abutment", "Vertical-wall abutment with wing wall", "Spill-through abutment"};
constexpr const char* kContractionMethods[] = {"Clear-Water or Live-Bed Scour", "All Methods"};
constexpr const char* kLongTermMethods[] = {"Controlled by Armoring",
                                            "Controlled by Equilibrium Slope", "All Methods"};
// The apostrophe in the first name is U+2019, beyond ASCII. The RTF engine escapes it as the
// decimal unit 8217, so such characters may stand in these texts.
constexpr const char* kSlopeEquations[] = {
    "No Sediment Supply, Shields’ Criterion", "No Sediment Supply, Meyer-Peter, Muller",
    "Sediment Transport = Sediment Supply", "Reduced Sediment Supply"};
// "All Methods" at index 3 covers HEC-18 and Florida DOT only. The complex pier at index 0 has
// inputs of its own and prints just when it is chosen itself.
constexpr const char* kPierMethods[] = {"Complex Piers", "HEC-18", "Florida DOT", "All Methods"};
// Serves both the pier component and the special conditions, which store the nose shape as the
// same index.
constexpr const char* kPierShapes[] = {"Square Nose", "Round Nose", "Circular Cylinder",
                                       "Group of Cylinders", "Sharp Nose"};
constexpr const char* kBedConditions[] = {"Clear-Water Scour", "Plane Bed and Antidune Flow",
                                          "Small Dunes", "Medium Dunes", "Large Dunes"};
constexpr const char* kBedMaterials[] = {"Sand Size Bed Material",
                                         "Gravel and coarser Bed Material"};
constexpr const char* kSpecialCases[] = {"Pier Scour with a Coarse Bed",
                                         "Pier Scour with Cohesive Materials",
                                         "Contraction Scour in Pressure Flow"};

// Method indexes of the components that the parts test by name.
constexpr int kFroehlich = 0;
constexpr int kHire = 1;
constexpr int kNchrp = 2;
constexpr int kAllAbutmentMethods = 3;
constexpr int kAllContractionMethods = 1;
constexpr int kArmoring = 0;
constexpr int kEquilibriumSlope = 1;
constexpr int kAllLongTermMethods = 2;
constexpr int kComplexPier = 0;
constexpr int kHec18 = 1;
constexpr int kFloridaDot = 2;
constexpr int kAllPierMethods = 3;
// These three are compared with m_caseIndex of the special conditions, not with a method index;
// they follow the order of kSpecialCases.
constexpr int kCoarseBed = 0;
constexpr int kCohesive = 1;
constexpr int kPressureFlow = 2;
// Slope equations.
constexpr int kShields = 0;
constexpr int kMeyerPeterMuller = 1;
constexpr int kTransportEqualsSupply = 2;
constexpr int kReducedSupply = 3;

// The line forms of the section, all paragraphs through the report's line writers. After an
// inputs heading the values print as their dialog fields show them, after a results heading
// at their fixed decimals.
class ScourLines {
 public:
  explicit ScourLines(EReportGenerator& report) : m_report(report) {}

  // The RTF engine reads its state when a paragraph opens, so a switch takes effect from the next
  // line written and has to come before the text it is meant for.
  void HeadingState() { m_report.Engine().RestoreEngineState(m_report.GetStates().heading); }
  void BodyState() { m_report.Engine().RestoreEngineState(m_report.GetStates().body); }

  // The part's heading and computation type in the heading state, then "Input
  // Parameters" in the body state.
  void Opening(const std::string& heading, const std::string& computationType) {
    HeadingState();
    Text(heading);
    Text("Computation Type:", computationType);
    BodyState();
    // Besides printing the heading this sets the entered kind, which the first values of the part
    // rely on because a new ScourLines starts with results.
    Inputs(BridgeScour::kInputParameters);
  }
  // A method's heading inside a part; its inputs follow.
  void SubHeading(const std::string& heading) {
    HeadingState();
    Text(heading);
    BodyState();
    // No "Input Parameters" line is printed here, so the kind is set directly. Without it the HIRE
    // inputs under "All Methods" would still print as results, since Froehlich's results came just
    // before them.
    m_kind = ValueKind::kEntered;
  }
  // The heading of the entered values, or of the results, that follow.
  void Inputs(const std::string& heading) {
    Text(heading);
    m_kind = ValueKind::kEntered;
  }
  void Results(const std::string& heading) {
    Text(heading);
    m_kind = ValueKind::kResult;
  }
  void Text(const std::string& label, const std::string& text = {}) {
    m_report.WriteTextLine(label, text);
  }
  // A value held in the U.S. unit of the unit-label entry, shown in the report's units.
  void Value(const std::string& label, double value, int entry, int decimals) {
    // The one entry supplies both the unit the value is held in and the unit it is shown in, so it
    // must match the field: a velocity passed with the length entry would get the wrong unit and
    // conversion.
    m_report.WriteValueLine(label, value, UnitLabelText(entry, false), m_report.Unit(entry),
                            decimals, m_kind);
  }
  // A declared input of the component: its label and a colon, its value as its row shows it and
  // its unit's word.
  template <typename Component>
  void Input(const BridgeScour::EScourField<Component>& field, const Component& component) {
    // The flag for SI goes into ReportLine, so the value, its decimals and its unit come back
    // already matched to the report and must not be converted again. The space before the unit is
    // added unconditionally, which suits inputs that have a unit.
    const KeywordCards::ShownQuantity line =
        KeywordCards::ReportLine(field, component, m_report.IsSI());
    m_report.WriteParagraph(line.label + ": " + NumberText(line.value, line.decimals, m_kind) +
                            " " + line.unit);
  }
  // A declared result of the component: its report label and a colon, its number as its row
  // shows it and its unit's word; indented where its row is.
  template <typename Component>
  void Result(const KeywordCards::ResultField<Component>& result, const Component& component,
              bool indented = false) {
    // The kind in force plays no part here, as ResultNumber formats the number. A result can
    // therefore stand among entered values without a switch, as the projected length does among
    // the abutment's inputs.
    const KeywordCards::ShownQuantity line =
        KeywordCards::ReportLine(result, component, m_report.IsSI());
    m_report.WriteParagraph((indented ? "  " : "") + line.label + ": " +
                            KeywordCards::ResultNumber(line) +
                            (line.unit.empty() ? "" : " " + line.unit));
  }
  void Length(const std::string& label, double feet) { Value(label, feet, kLengthUnit, 2); }
  void Velocity(const std::string& label, double feetPerSecond) {
    Value(label, feetPerSecond, kVelocityUnit, 2);
  }
  void Flow(const std::string& label, double cfs) { Value(label, cfs, kFlowUnit, 2); }
  // A particle size: ft with 6 decimals, or mm with 2.
  void Size(const std::string& label, double feet) {
    // Six decimals keep a small size in feet visible: 0.001 ft would round to 0.00 at two
    // decimals, while the same size is 0.30 mm.
    Value(label, feet, kFootOrMmUnit, m_report.IsSI() ? 2 : 6);
  }
  // A value with a unit of its own ("Degrees", "hr"), converted where it has an SI
  // counterpart.
  void Quoted(const std::string& label, double value, const std::string& unit, int decimals) {
    m_report.WriteConvertedValueLine(label, value, unit, decimals, m_kind);
  }
  // A coefficient or ratio, without unit.
  void Plain(const std::string& label, double value, int decimals = 2) {
    m_report.WriteConvertedValueLine(label, value, std::string(), decimals, m_kind);
  }
  // A whole number has no decimals to choose, so this form ignores the kind in force.
  void Integer(const std::string& label, int value) {
    m_report.WriteIntLine(label, value, std::string());
  }
  void Warnings(const std::vector<std::string>& texts) { m_report.WriteWarnings(texts); }
  // In place of the results when the input check refuses: the refusal, or the line that
  // says which input is still missing.
  void Refusal(const std::string& refusal) {
    // Callers pass the text of the range check. It is empty when the ranges are fine but the
    // component's own input check failed, and then the pending line prints.
    if (refusal.empty()) {
      Text(BridgeScour::kResultsPending);
    } else {
      Warnings({refusal});
    }
  }

  bool IsSI() const { return m_report.IsSI(); }
  void NewPage() { m_report.Engine().NewPage(); }

 private:
  EReportGenerator& m_report;
  // Set by SubHeading, Inputs and Results, and it stays until the next of them. A heading written
  // with plain Text, such as "Pier Input Parameters", leaves it as it is.
  ValueKind m_kind = ValueKind::kResult;
};

// The line label of a declared input: its report label and a colon.
template <typename Input>
std::string Label(const Input& input) {
  return std::string(input.ReportLabel()) + ":";
}

// The label of an input that prints indented under its heading, as the contraction's do.
template <typename Input>
std::string Indented(const Input& input) {
  // Leading blanks of the report label are dropped and exactly two put back, so "Slope" and "
  // Slope" both give "  Slope:". The label must hold something besides blanks, or the search finds
  // no position and substr throws.
  const std::string label = input.ReportLabel();
  return "  " + label.substr(label.find_first_not_of(' ')) + ":";
}

// Runs the analysis's compute without a message box; what the copy then holds prints.
bool ComputeQuietly(EBridgeScourCalc& scour) {
  // The sink has to be a named local: it diverts messages for as long as it lives, and a temporary
  // would be gone before Compute runs.
  ZovCalcs::ScopedMessageSink quiet(
      [](const std::string&, unsigned, unsigned) { return ZovCalcs::MessageBox::kIdOk; });
  return scour.Compute();
}

// Repeated under each abutment method, so that every method's block can be read alone when "All
// Methods" prints three of them. The projected length is a computed value shown among the inputs.
void WriteAbutmentCommonLines(ScourLines& lines, const EBSCAbutment& a) {
  lines.Text(Label(kAbutmentType), NameFromList(kAbutmentTypes, a.m_abutmentType, ""));
  lines.Quoted(Label(kAbutmentAngle), a.m_theta, "Degrees", 2);
  lines.Length(Label(kAbutmentEmbankmentLength), a.m_lc);
  lines.Result(AbutmentResults::kProjectedLength, a);
}

// The three method writers share one shape: subheading, common lines, the method's own inputs,
// then either its results or the refusal. Under "All Methods" an incomplete input therefore shows
// the refusal in each block.
void WriteFroehlichLines(ScourLines& lines, const EBSCAbutment& a, bool complete,
                         const std::string& refusal) {
  lines.SubHeading("\n\nFroehlich's Method");
  WriteAbutmentCommonLines(lines, a);
  lines.Length(Label(kAbutmentObstructedLength), a.m_lPrime);
  lines.Flow(Label(kAbutmentObstructedFlow), a.m_qe);
  lines.Value(Label(kAbutmentObstructedArea), a.m_ae, kAreaUnit, 2);
  if (!complete) {
    lines.Refusal(refusal);
    return;
  }
  lines.Results("Result Parameters");
  lines.Result(AbutmentResults::kFloodplainDepth, a);
  lines.Result(AbutmentResults::kAverageVelocity, a);
  lines.Result(AbutmentResults::kFroudeFroehlich, a);
  lines.Result(AbutmentResults::kRatioFroehlich, a);
  // The note explains the ratio printed just above it, so the two lines belong together.
  lines.Text(BridgeScour::kFroehlichRatioNote);
  lines.Result(AbutmentResults::kDepthFroehlich, a);
}

void WriteHireLines(ScourLines& lines, const EBSCAbutment& a, bool complete,
                    const std::string& refusal) {
  lines.SubHeading("\n\nHIRE Method");
  WriteAbutmentCommonLines(lines, a);
  lines.Velocity(Label(kAbutmentToeVelocity), a.m_velocityToe);
  lines.Length(Label(kAbutmentToeDepth), a.m_depthToe);
  if (!complete) {
    lines.Refusal(refusal);
    return;
  }
  lines.Results("Result Parameters");
  lines.Result(AbutmentResults::kFroudeHire, a);
  lines.Result(AbutmentResults::kRatioHire, a);
  lines.Text(BridgeScour::kHireRatioNote);
  lines.Result(AbutmentResults::kDepthHire, a);
}

void WriteNchrpLines(ScourLines& lines, const EBSCAbutment& a, bool complete,
                     const std::string& refusal) {
  lines.SubHeading("\n\nNCHRP Method");
  WriteAbutmentCommonLines(lines, a);
  lines.Length(Label(kAbutmentFloodplainWidth), a.m_bf);
  // The label is chosen from the abutment's data, not fixed like the others, while the value comes
  // from m_q1 in either case.
  lines.Value(Label(BridgeScour::AbutmentUnitDischargeUpstreamInput(a)), a.m_q1, kFlowPerWidthUnit,
              2);
  lines.Value(Label(kAbutmentUnitDischargeConstricted), a.m_q2, kFlowPerWidthUnit, 2);
  lines.Size(Label(kAbutmentD50), a.m_d50);
  lines.Warnings(BridgeScour::AbutmentD50Warnings(a));
  lines.Length(Label(kAbutmentUpstreamDepth), a.m_y1);
  // The critical shear, the unit weight and Manning's n print only when the user defines the shear
  // stress; otherwise the report leaves these stored values out.
  if (a.m_defineShear) {
    lines.Text("User Defined Shear Stress of floodplain");
    lines.Value(Label(kAbutmentCriticalShear), a.m_tauC, kShearUnit, 2);
    lines.Input(kAbutmentWaterUnitWeight, a);
    lines.Plain(Label(kAbutmentManningsN), a.m_n, 4);
  }
  lines.Length(Label(kAbutmentDepthPrior), a.m_y0);
  if (!complete) {
    lines.Refusal(refusal);
    return;
  }
  lines.Results("Result Parameters");
  lines.Result(AbutmentResults::kDischargeRatio, a);
  lines.Result(AbutmentResults::kVelocityUpstream, a);
  lines.Result(AbutmentResults::kCriticalVelocity, a);
  // Two lines carry the label "Scour Condition:". This one gives the state of the contraction held
  // inside the abutment; the one after the length ratio gives condition a or b of the abutment
  // itself.
  lines.Text("Scour Condition:", a.m_contraction.IsClearWater() ? "Clear Water" : "Live Bed");
  lines.Result(AbutmentResults::kLengthWidthRatio, a);
  lines.Text("Scour Condition:", a.m_conditionA ? "a (Main Channel)" : "b (overbank)");
  lines.Result(AbutmentResults::kAmplification, a);
  lines.Result(AbutmentResults::kDepthWithContraction, a);
  lines.Result(AbutmentResults::kMaximumDepth, a);
  lines.Result(AbutmentResults::kDepthNchrp, a);
}

// Prints the values that settle the scour condition, then the condition, then the inputs of the
// methods that apply. The caller works out clearWater once and uses it for the results too, so
// both halves of the section agree.
void WriteContractionInputs(ScourLines& lines, const EBSCContraction& c, bool clearWater,
                            bool all) {
  lines.Length(Indented(kContractionDepthUpstream), c.m_y1);
  lines.Size(Indented(kContractionD50), c.m_d50);
  lines.Warnings(BridgeScour::ContractionD50Warnings(c));
  lines.Velocity(Indented(kContractionVelocityUpstream), c.m_v1);
  lines.Results("Results of Scour Condition");
  lines.Result(ContractionResults::kCriticalVelocity, c, true);
  lines.Text("  Contraction Scour Condition:", clearWater ? "Clear-Water" : "Live-Bed");
  // Returns the kind to entered values after the short results block above. Without this the flows
  // and widths below would print at the fixed decimals of results.
  lines.Inputs("Live Bed and/or Clear Water Input Parameters");
  if (clearWater) {
    lines.Flow(Indented(kContractionClearFlow), c.m_q2);
    lines.Length(Indented(kContractionClearWidth), c.m_w2);
    lines.Length(Indented(kContractionClearDepth), c.m_y0);
  }
  // The two groups are not exclusive. Clear water alone prints the first and live bed only the
  // second; with "All Methods" a clear-water case prints both, so m_q2, m_w2 and m_y0 appear
  // twice, under the labels of each method.
  if (!clearWater || all) {
    lines.Value(Indented(kContractionTemperature), c.m_temperature, kTemperatureUnit, 2);
    lines.Value(Indented(kContractionSlope), c.m_s1, kSlopeUnit, 4);
    lines.Flow(Indented(kContractionFlow), c.m_q2);
    lines.Flow(Indented(kContractionFlowUpstream), c.m_q1);
    lines.Length(Indented(kContractionWidth), c.m_w2);
    lines.Length(Indented(kContractionWidthUpstream), c.m_w1);
    lines.Length(Indented(kContractionDepth), c.m_y0);
    lines.Value(Indented(kContractionWaterUnitWeight), c.m_gamma, kUnitWeightUnit, 2);
    lines.Value(Indented(kContractionSedimentUnitWeight), c.m_gammaS, kUnitWeightUnit, 2);
  }
}

void WriteLiveBedResults(ScourLines& lines, const EBSCContraction& c, bool clearWater, bool all) {
  // With "All Methods" the clear-water results stand before this block, so the live-bed results
  // start a page. Alone, the block follows its inputs directly.
  if (all) {
    lines.NewPage();
  }
  lines.Results("Results of Live Bed Method");
  lines.Result(ContractionResults::kK1, c, true);
  lines.Result(ContractionResults::kShearVelocity, c, true);
  lines.Result(ContractionResults::kFallVelocity, c, true);
  lines.Result(ContractionResults::kLiveDepthAfterScour, c, true);
  lines.Result(ContractionResults::kLiveScourDepth, c, true);
  // The armoring check and the recommendation belong to "All Methods". A live-bed report alone
  // ends here with a hint on how to get them.
  if (!all) {
    lines.Text("  Scour may be limited by armoring. Select ‘All Methods’ option to check.");
    return;
  }
  lines.Result(ContractionResults::kAppliedShear, c, true);
  lines.Result(ContractionResults::kRequiredShear, c, true);
  // The advice is given for a live-bed condition whose shear is not above critical. A clear-water
  // condition gets no such line, whatever the shear comparison says.
  if (!clearWater && !c.IsShearAboveCritical()) {
    lines.Text("  Scour is limited by armoring. Use Clear-Water estimate.");
  }
  lines.Text("Recommendations");
  lines.Result(ContractionResults::kRecommendedDepth, c, true);
}

// Chooses the lines from two settings, the method and the slope equation. For example,
// kEquilibriumSlope with kReducedSupply prints the equation's name, the current and future supply,
// D50 with its warnings, Manning's n if UsesManningsN says so, the slope and the distance.
void WriteLongTermInputs(ScourLines& lines, const EBSClongTerm& t) {
  const int index = t.m_methodIndex;
  const int equation = t.m_slopeEquation;
  const bool slope = index == kEquilibriumSlope || index == kAllLongTermMethods;
  const bool armoring = index == kArmoring || index == kAllLongTermMethods;
  const bool supplyEquation = equation == kTransportEqualsSupply || equation == kReducedSupply;
  if (slope) {
    lines.Text(Label(kLongTermSlopeEquation), NameFromList(kSlopeEquations, equation, ""));
  }
  if (slope && equation == kTransportEqualsSupply) {
    lines.Velocity(Label(kLongTermVelocity), t.m_v);
    lines.Length(Label(kLongTermDepth), t.m_y);
    // A capacity that the user gave is an input and prints here. Otherwise it is computed, and
    // WriteSlopeResults prints it; the two tests must stay opposite so that it appears once.
    if (t.m_userDefinedQs) {
      lines.Input(kLongTermTransportCapacity, t);
    }
  }
  if (slope && equation == kReducedSupply) {
    lines.Flow(Label(kLongTermSupplyCurrent), t.m_supplyCurrent);
    lines.Flow(Label(kLongTermSupplyFuture), t.m_supplyFuture);
  }
  if ((slope && equation == kMeyerPeterMuller) || supplyEquation) {
    lines.Size(Label(kLongTermD50), t.m_d50);
    lines.Warnings(BridgeScour::LongTermD50Warnings(t));
  }
  if (slope && (equation == kShields || equation == kMeyerPeterMuller)) {
    lines.Size(Label(kLongTermD90), t.m_d90);
  }
  // Without armoring this holds for the two equations with no sediment supply, kShields and
  // kMeyerPeterMuller. With armoring the slope equation does not matter.
  if (armoring || !supplyEquation) {
    lines.Plain(Label(kLongTermShields), t.m_shields, 4);
  }
  // Of the four slope equations the second half leaves only kMeyerPeterMuller, so the radius
  // prints for that equation or for armoring.
  if (armoring || (!supplyEquation && equation != kShields)) {
    lines.Length(Label(kLongTermRadius), t.m_r);
  }
  if (armoring) {
    lines.Velocity(Label(kLongTermVelocity), t.m_v);
  }
  // The page shows the unit weights for Shields' criterion too.
  if (armoring || (index == kEquilibriumSlope && equation == kShields)) {
    lines.Input(kLongTermWaterUnitWeight, t);
    lines.Input(kLongTermSedimentUnitWeight, t);
  }
  if (armoring && t.m_coarseBed) {
    lines.Text("Bed Material is Coarse Material");
    lines.Size(Label(kLongTermD84), t.m_d84);
  } else if (armoring) {
    lines.Text("Bed Material is NOT Coarse Material");
  }
  if (t.UsesManningsN()) {
    lines.Plain(Label(kLongTermManningsN), t.m_n, 4);
  }
  if (armoring) {
    lines.Integer(Label(kLongTermArmorFactor), t.m_armorFactor);
  }
  if (slope && (equation == kShields || equation == kMeyerPeterMuller ||
                equation == kTransportEqualsSupply)) {
    lines.Value(Label(kLongTermUnitDischarge), t.m_q, kFlowPerWidthUnit, 2);
  }
  if (slope) {
    lines.Value(Label(kLongTermSlope), t.m_s0, kSlopeUnit, 4);
    lines.Length(Label(kLongTermDistance), t.m_distance);
  }
}

void WriteArmoringResults(ScourLines& lines, const EBSClongTerm& t) {
  lines.Results(t.m_methodIndex == kAllLongTermMethods ? "Result Parameters of Armoring"
                                                       : "Result Parameters");
  lines.Result(LongTermResults::kBoundaryShear, t);
  lines.Result(LongTermResults::kCriticalSize, t);
  // An entered value shown among the results, so it takes their two fixed decimals and not the
  // form of its dialog field.
  lines.Quoted(Label(kLongTermPercentCoarser), t.m_percentCoarser, "%", 2);
  // Degradation and armor thickness print only for a percentage above zero. At zero the block ends
  // with the percentage line.
  if (t.m_percentCoarser > 0.0) {
    lines.Result(LongTermResults::kArmoringDegradation, t);
    lines.Result(LongTermResults::kArmorThickness, t);
  }
}

void WriteSlopeResults(ScourLines& lines, const EBSClongTerm& t) {
  const int equation = t.m_slopeEquation;
  lines.Results(t.m_methodIndex == kAllLongTermMethods ? "Result Parameters of Slope"
                                                       : "Result Parameters");
  // The three coefficients belong to the equations that work with a sediment supply; for kShields
  // and kMeyerPeterMuller the block goes straight to the equilibrium slope.
  if (equation == kTransportEqualsSupply || equation == kReducedSupply) {
    lines.Result(LongTermResults::kCoefficientA, t);
    lines.Result(LongTermResults::kCoefficientB, t);
    lines.Result(LongTermResults::kCoefficientC, t);
  }
  // A capacity the user gave prints among the inputs.
  if (equation == kTransportEqualsSupply && !t.m_userDefinedQs) {
    lines.Result(LongTermResults::kTransportCapacity, t);
  }
  lines.Result(LongTermResults::kEquilibriumSlope, t);
  // The degradation needs both an existing slope and a distance. If either is zero its line is
  // left out and the equilibrium slope is the last result.
  if (t.m_s0 > 0.0 && t.m_distance > 0.0) {
    lines.Result(LongTermResults::kSlopeDegradation, t);
  }
}

// Shared by the complex pier and HEC-18. Florida DOT prints the shape alone, as its lines show no
// bed condition.
void WriteShapeAndBed(ScourLines& lines, const EBSCPier& p) {
  lines.Text(Label(kPierShape), NameFromList(kPierShapes, p.m_noseShape, ""));
  lines.Text(Label(kPierBedCondition), NameFromList(kBedConditions, p.m_bedCondition, ""));
}

void WriteComplexPierInputs(ScourLines& lines, EBSCPier& p) {
  // This test splits the complex pier in two, here and again in its results. A cap in the bed
  // shows the bed material, D84 and the footing velocity; any other cap shows the pile group
  // instead.
  const bool inBed = BridgeScour::IsPileCapInBed(p);
  WriteShapeAndBed(lines, p);
  if (inBed) {
    lines.Text(Label(kPierBedMaterial), NameFromList(kBedMaterials, p.m_bedMaterial, ""));
  }
  lines.Quoted(Label(kPierAngle), p.m_theta, "Degrees", 2);
  lines.Length(Label(kPierDepth), p.m_y1);
  lines.Velocity(Label(kPierVelocity), p.m_v1);
  lines.Text("Pier Input Parameters");
  lines.Length(Label(kPierFrontDistance), p.m_f);
  lines.Length(Label(kPierStemWidth), p.m_width);
  lines.Length(Label(kPierStemLength), p.m_length);
  lines.Text("Pile cap (Footing) Input Parameters");
  lines.Length(Label(kPierCapHeight), p.m_h0);
  lines.Length(Label(kPierCapThickness), p.m_t);
  lines.Length(Label(kPierCapWidth), p.m_bpc);
  if (!inBed) {
    lines.Text("Pile Group Parameters");
    lines.Length(Label(kPierPileWidth), p.m_pileWidth);
    lines.Length(Label(kPierPileSpacing), p.m_s);
    lines.Integer(Label(kPierPileRows), p.m_rows);
    lines.Integer(Label(kPierPileColumns), p.m_columns);
    lines.Text(p.m_staggered ? "  Rows are staggered" : "  Rows are NOT staggered");
    if (p.m_pileWidth > 0.0 && p.m_columns > 0) {
      // Fills the projected width in the component, which is why the pier is passed as non-const.
      // Calling it here makes the width current even if the input check goes on to refuse the
      // results; the guard needs a pile width and at least one column.
      p.ComputeProjectedPileGroupWidth();
      lines.Result(PierResults::kPileGroupWidth, p, true);
    }
  }
  lines.Text("Bed Material Parameters");
  lines.Size(Label(kPierBedD50), p.m_d50);
  lines.Warnings(BridgeScour::PierD50Warnings(p));
  if (inBed) {
    lines.Size(Label(kPierBedD84), p.m_d84);
  }
}

void WriteHec18Inputs(ScourLines& lines, const EBSCPier& p) {
  WriteShapeAndBed(lines, p);
  lines.Length(Label(kPierDepth), p.m_y1);
  lines.Velocity(Label(kPierVelocity), p.m_v1);
  lines.Length(Label(kPierWidthOfPier), p.m_width);
  lines.Length(Label(kPierLengthOfPier), p.m_length);
  lines.Quoted(Label(kPierAngle), p.m_theta, "Degrees", 2);
  // Spacing and column count matter only for a skewed group of cylinders. WriteHec18Results uses
  // the same test to print the spacing ratio in place of the length ratio.
  if (BridgeScour::IsSkewedCylinderGroup(p)) {
    lines.Length(Label(kPierSpacing), p.m_s);
    lines.Integer(Label(kPierColumns), p.m_columns);
  }
}

void WriteFloridaDotInputs(ScourLines& lines, const EBSCPier& p) {
  // Under "All Methods" the HEC-18 inputs have already printed the shape, depth, velocity, sizes
  // and angle, so only D50 is added.
  if (p.m_methodIndex == kFloridaDot) {
    lines.Text(Label(kPierShape), NameFromList(kPierShapes, p.m_noseShape, ""));
    lines.Length(Label(kPierDepth), p.m_y1);
    lines.Velocity(Label(kPierVelocity), p.m_v1);
    lines.Length(Label(kPierWidthOfPier), p.m_width);
    lines.Length(Label(kPierLengthOfPier), p.m_length);
    lines.Quoted(Label(kPierAngle), p.m_theta, "Degrees", 2);
  }
  lines.Size(Label(kPierD50), p.m_d50);
  lines.Warnings(BridgeScour::PierD50Warnings(p));
}

void WriteComplexPierResults(ScourLines& lines, const EBSCPier& p) {
  // Passing the input check does not guarantee a depth. Each pier method is tested for its own
  // success, so under "All Methods" HEC-18 can print results while Florida DOT prints a warning,
  // or the reverse.
  if (!BridgeScour::ComplexSucceeded(p)) {
    lines.Warnings({BridgeScour::kNoScourDepth});
    return;
  }
  const bool inBed = BridgeScour::IsPileCapInBed(p);
  lines.Results("Result Parameters");
  lines.Text("Pier Parameters");
  lines.Result(PierResults::kNoseFactor, p, true);
  lines.Result(PierResults::kAngleFactor, p, true);
  lines.Result(PierResults::kBedFactor, p, true);
  lines.Result(PierResults::kHeightCoefficient, p, true);
  lines.Result(PierResults::kPierStemScour, p, true);
  lines.Text("Pile Cap (footing) Result Parameters");
  lines.Result(PierResults::kFroude, p, true);
  // The critical velocity and the wide pier factor print as a pair, and only when that velocity is
  // above zero.
  if (p.GetVelocityCriticalForMovement() > 0.0) {
    lines.Result(PierResults::kCriticalVelocity, p, true);
    lines.Result(PierResults::kWidePierFactor, p, true);
  }
  if (p.GetPileCapWidthEffective() > 0.0) {
    lines.Result(PierResults::kEffectiveCapWidth, p, true);
  }
  lines.Result(PierResults::kFootingDistance, p, true);
  if (inBed) {
    lines.Result(PierResults::kFootingVelocity, p, true);
  }
  lines.Result(PierResults::kPileCapScour, p, true);
  if (!inBed) {
    lines.Text("Pile Group Result Parameters");
    lines.Result(PierResults::kSpacingCoefficient, p, true);
    // Staggered rows skip the aligned rows coefficient, the equivalent width and the group factor,
    // and go from the spacing coefficient to the pile group scour.
    if (!p.m_staggered) {
      lines.Result(PierResults::kAlignedRowsCoefficient, p, true);
      lines.Result(PierResults::kEquivalentPierWidth, p, true);
      lines.Result(PierResults::kPileGroupFactor, p, true);
    }
    lines.Result(PierResults::kPileGroupScour, p, true);
  }
  lines.Text("Total Scour");
  lines.Result(PierResults::kComplexDepth, p);
}

// Under "All Methods" each block and depth label names its method.
void WriteHec18Results(ScourLines& lines, const EBSCPier& p, bool all) {
  if (!BridgeScour::Hec18Succeeded(p)) {
    lines.Warnings({BridgeScour::kNoScourDepth});
    return;
  }
  const bool aligned = p.IsAlignedRoundNose();
  lines.Results(all ? "Result Parameters of HEC-18 Method" : "Result Parameters");
  lines.Result(PierResults::kFroudeUpstream, p);
  lines.Result(PierResults::kNoseFactor, p);
  lines.Result(PierResults::kAttackFactor, p);
  lines.Result(BridgeScour::IsSkewedCylinderGroup(p) ? PierResults::kSpacingRatio
                                                     : PierResults::kLengthRatio,
               p);
  lines.Result(PierResults::kBedFactor, p);
  // An aligned round nose shows the computed depth and the maximum before the final depth; other
  // piers show the final depth alone.
  if (aligned) {
    lines.Result(all ? PierResults::kHec18ComputedDepthOfAll : PierResults::kHec18ComputedDepth, p);
    lines.Result(PierResults::kMaximumDepth, p);
  }
  lines.Result(all ? PierResults::kHec18DepthOfAll : PierResults::kHec18Depth, p);
}

void WriteFloridaDotResults(ScourLines& lines, const EBSCPier& p, bool all) {
  if (!BridgeScour::FloridaDotSucceeded(p)) {
    // A problem with the nose shape has a text of its own, which is preferred. The general message
    // stands in when the shape is not the cause.
    const std::string shape = p.FloridaDotShapeProblem();
    lines.Warnings({shape.empty() ? BridgeScour::kFloridaDotDoesNotApply : shape});
    return;
  }
  lines.Results(all ? "Result Parameters of Florida DOT Method" : "Result Parameters");
  // The table of pointers gives the order of printing. Only the last entry depends on the method:
  // the depth whose label names Florida DOT under "All Methods", or the plain one.
  for (const PierResults::Result* result :
       {&PierResults::kF1, &PierResults::kF2, &PierResults::kF3, &PierResults::kShapeFactor,
        &PierResults::kCriticalVelocity, &PierResults::kLiveBedPeakVelocity,
        &PierResults::kProjectedWidth, &PierResults::kEffectiveWidth,
        all ? &PierResults::kFloridaDotDepthOfAll : &PierResults::kFloridaDotDepth}) {
    lines.Result(*result, p);
  }
}

// Prints the lines of one of three cases. The cohesive case, for example, gives shape, angle,
// velocity, pier width and length, then the soil velocity, the flow duration and the erosion rate.
void WriteSpecialInputs(ScourLines& lines, EBSCSpecial& s) {
  const int index = s.m_caseIndex;
  const bool pier = index == kCoarseBed || index == kCohesive;
  EBSCContraction& c = s.m_contraction;
  if (pier) {
    lines.Text(Label(kSpecialPierShape), NameFromList(kPierShapes, s.m_noseShape, ""));
    lines.Quoted(Label(kSpecialAngle), s.m_theta, "Degrees", 2);
  }
  if (index == kCoarseBed || index == kPressureFlow) {
    lines.Length(Label(kSpecialDepth), s.m_y1);
  }
  if (pier || index == kPressureFlow) {
    lines.Velocity(Label(kSpecialVelocity), s.m_v1);
  }
  if (index == kCoarseBed || index == kPressureFlow) {
    lines.Size(Label(kSpecialD50), s.m_d50);
  }
  if (index == kPressureFlow && c.CheckConditionInput()) {
    lines.Results("Results of Scour Condition");
    // The critical velocity and the condition below need only the contraction's condition inputs,
    // so the contraction is computed here by itself. They can then print even when the whole case
    // is refused afterwards. This changes the component, hence the non-const parameter.
    c.Compute();
    lines.Result(SpecialResults::kCriticalVelocity, s, true);
    lines.Text("  Contraction Scour Condition:",
               BridgeScour::SpecialIsClearWater(s) ? "Clear Water" : "Live Bed");
  }
  if (index == kPressureFlow) {
    // Also returns the kind to entered values after the scour condition block, which had switched
    // it to results.
    lines.Inputs("Input Parameters for Bridge Scour");
  }
  if (index == kCoarseBed) {
    lines.Size(Label(kSpecialD84), s.m_d84);
  }
  if (pier) {
    lines.Length(Label(kSpecialPierWidth), s.m_width);
    lines.Length(Label(kSpecialPierLength), s.m_length);
  }
  if (index == kCoarseBed) {
    lines.Input(kSpecialSedimentUnitWeight, s);
    lines.Input(kSpecialWaterUnitWeight, s);
  }
  if (index == kCohesive) {
    lines.Velocity(Label(kSpecialSoilVelocity), s.m_vc);
    lines.Inputs("Input Parameters for Time Rate of Scour");
    lines.Quoted(Label(kSpecialDuration), s.m_flowDuration, "hr", 2);
    // A rate in metres is about 0.3 of the one in feet, so SI gets more decimals: 0.05 ft/hr is
    // 0.0152 m/hr, which two decimals would reduce to 0.02.
    lines.Quoted(Label(kSpecialErosionRate), s.m_erosionRate, "ft/hr", lines.IsSI() ? 4 : 2);
  }
  if (index == kPressureFlow) {
    lines.Length(Label(kSpecialContractedWidth), s.m_w2);
    lines.Flow(Label(kSpecialContractedFlow), s.m_q2);
    if (!BridgeScour::SpecialIsClearWater(s)) {
      lines.Length(Label(kSpecialUpstreamWidth), c.m_w1);
      lines.Flow(Label(kSpecialUpstreamFlow), c.m_q1);
      lines.Value(Label(kSpecialSlope), c.m_s1, kSlopeUnit, 4);
    }
    lines.Length(Label(kSpecialOpening), s.m_hb);
    lines.Length(Label(kSpecialDeckThickness), s.m_deckThickness);
  }
}

void WriteSpecialResults(ScourLines& lines, EBSCSpecial& special) {
  // The const name is for reading; the non-const one is needed for ComputeTimeRateOfScour.
  const EBSCSpecial& s = special;
  lines.Results("Result Parameters");
  switch (s.m_caseIndex) {
    case kCoarseBed:
      lines.Result(SpecialResults::kGradation, s);
      lines.Warnings(BridgeScour::SpecialGradationWarnings(s));
      lines.Result(SpecialResults::kSpecificGravity, s);
      lines.Result(SpecialResults::kParticleFroude, s);
      lines.Result(SpecialResults::kScourDepth, s);
      break;
    case kCohesive:
      lines.Result(SpecialResults::kScourDepth, s);
      // The time rate is a second computation, run here on demand. If it returns false its block
      // is left out and the scour depth above still stands.
      if (special.ComputeTimeRateOfScour()) {
        lines.Text("Results for Time Rate of Scour");
        lines.Result(SpecialResults::kDepthAfterEvent, s, true);
      }
      break;
    // Pressure flow, together with any index that is not one of the two pier cases.
    default:
      if (!BridgeScour::SpecialIsClearWater(s)) {
        lines.Result(SpecialResults::kK1, s);
      }
      // The effective depth and discharge print only when m_hw is above zero.
      if (s.m_hw > 0.0) {
        lines.Result(SpecialResults::kEffectiveDepth, s);
        lines.Result(SpecialResults::kEffectiveDischarge, s);
      }
      lines.Result(SpecialResults::kSmallestParticle, s);
      lines.Result(SpecialResults::kContractedDepth, s);
      lines.Result(SpecialResults::kSeparationThickness, s);
      lines.Result(SpecialResults::kScourDepth, s);
      break;
  }
}

}  // namespace

void WriteAbutmentScourSection(EReportGenerator& report, EBridgeScourCalc& scour) {
  ComputeQuietly(scour);
  const EBSCAbutment& a = scour.m_abutment;
  ScourLines lines(report);
  lines.Opening("\n\nAbutment Scour", NameFromList(kAbutmentMethods, a.m_methodIndex, ""));
  lines.Warnings(BridgeScour::AbutmentMethodWarnings(a, report.IsSI()));
  const int method = scour.GetMethodIndex();
  const std::string outOfRange = scour.RangeProblem();
  // Both checks must pass before any method prints results. If only CheckInput fails, outOfRange
  // is empty and the writers show the pending line.
  const bool complete = scour.m_abutment.CheckInput() && outOfRange.empty();
  if (method == kFroehlich || method == kAllAbutmentMethods) {
    WriteFroehlichLines(lines, a, complete, outOfRange);
  }
  if (method == kHire || method == kAllAbutmentMethods) {
    WriteHireLines(lines, a, complete, outOfRange);
  }
  if (method == kNchrp || method == kAllAbutmentMethods) {
    WriteNchrpLines(lines, a, complete, outOfRange);
  }
  // The notes speak of results, so a refused input gets none, while the method warnings above
  // print in either case.
  if (complete) {
    lines.Warnings(BridgeScour::AbutmentResultNotes(a, lines.IsSI()));
  }
}

void WriteContractionScourSection(EReportGenerator& report, EBridgeScourCalc& scour) {
  ComputeQuietly(scour);
  EBSCContraction& c = scour.m_contraction;
  ScourLines lines(report);
  lines.Opening("\n\nContraction Scour", NameFromList(kContractionMethods, c.m_methodIndex, ""));
  const bool all = c.m_methodIndex == kAllContractionMethods;
  // Read after the compute and handed to every writer below. It selects the input groups, the
  // result blocks and the armoring advice.
  const bool clearWater = c.IsClearWater();
  WriteContractionInputs(lines, c, clearWater, all);
  const std::string outOfRange = scour.RangeProblem();
  if (!c.CheckInput() || !outOfRange.empty()) {
    lines.Refusal(outOfRange);
    return;
  }
  // Clear water prints this block, live bed the next one, and "All Methods" both, whatever the
  // condition is.
  if (clearWater || all) {
    lines.Results("Results of Clear Water Method");
    lines.Result(ContractionResults::kSmallestParticle, c, true);
    lines.Result(ContractionResults::kClearDepthAfterScour, c, true);
    lines.Result(ContractionResults::kClearScourDepth, c, true);
  }
  if (!clearWater || all) {
    WriteLiveBedResults(lines, c, clearWater, all);
  }
  lines.Warnings(BridgeScour::ContractionResultNotes(c, lines.IsSI()));
}

void WriteLongTermScourSection(EReportGenerator& report, EBridgeScourCalc& scour) {
  ComputeQuietly(scour);
  const EBSClongTerm& t = scour.m_longTerm;
  ScourLines lines(report);
  lines.Opening("Long-Term Scour", NameFromList(kLongTermMethods, t.m_methodIndex, ""));
  WriteLongTermInputs(lines, t);
  const int index = t.m_methodIndex;
  const bool slope = index == kEquilibriumSlope || index == kAllLongTermMethods;
  const bool armoring = index == kArmoring || index == kAllLongTermMethods;
  const std::string outOfRange = scour.RangeProblem();
  const bool checked = t.CheckInput() && outOfRange.empty();
  if (armoring && checked) {
    WriteArmoringResults(lines, t);
  }
  if (!checked) {
    // The range text comes first, then the long-term component's own reason. If that is empty as
    // well, Refusal prints the pending line.
    lines.Refusal(outOfRange.empty() ? BridgeScour::LongTermInputRefusal(t) : outOfRange);
  } else if (slope) {
    // Under "All Methods" the armoring results are already written, so the slope results follow
    // them as a second block with its own heading.
    WriteSlopeResults(lines, t);
  }
}

void WritePierScourSection(EReportGenerator& report, EBridgeScourCalc& scour) {
  ComputeQuietly(scour);
  EBSCPier& p = scour.m_pier;
  ScourLines lines(report);
  const int index = p.m_methodIndex;
  const bool all = index == kAllPierMethods;
  const bool hec18 = index == kHec18 || all;
  const bool floridaDot = index == kFloridaDot || all;
  const bool checked = p.CheckInput();
  lines.Opening("\n\nPier Scour", NameFromList(kPierMethods, index, ""));
  if (index == kComplexPier) {
    WriteComplexPierInputs(lines, p);
  }
  if (hec18) {
    WriteHec18Inputs(lines, p);
  }
  if (floridaDot) {
    WriteFloridaDotInputs(lines, p);
  }
  // The inputs are already printed at this point, so a refused pier still shows what was entered.
  if (!checked) {
    lines.Refusal(scour.RangeProblem());
    return;
  }
  if (index == kComplexPier) {
    WriteComplexPierResults(lines, p);
  }
  if (hec18) {
    WriteHec18Results(lines, p, all);
  }
  if (floridaDot) {
    WriteFloridaDotResults(lines, p, all);
  }
  lines.Warnings(BridgeScour::PierResultNotes(p, lines.IsSI()));
}

void WriteSpecialScourSection(EReportGenerator& report, EBridgeScourCalc& scour) {
  // The outcome of the compute is kept here, unlike in the other sections, because the last
  // refusal below depends on it.
  const bool computed = ComputeQuietly(scour);
  EBSCSpecial& s = scour.m_special;
  ScourLines lines(report);
  lines.Opening("Special Condition Scour", NameFromList(kSpecialCases, s.m_caseIndex, ""));
  WriteSpecialInputs(lines, s);
  // The order goes from the most specific reason to the least: a value out of range, an input
  // refused by the case, then a compute that failed although its inputs passed.
  if (const std::string outOfRange = scour.RangeProblem(); !outOfRange.empty()) {
    lines.Refusal(outOfRange);
  } else if (!s.CheckInput()) {
    lines.Refusal(BridgeScour::SpecialInputRefusal(s));
  } else if (!computed) {
    lines.Warnings({BridgeScour::kNoScourDepth});
  } else {
    WriteSpecialResults(lines, s);
    lines.Warnings(BridgeScour::SpecialResultNotes(s, lines.IsSI()));
  }
}

void WriteBridgeScourReport(EReportGenerator& report, const EBridgeScourCalc& source) {
  // The section functions change what they are given: they compute it and also refill single
  // values while printing. They therefore take this copy by non-const reference, and the source
  // stays const.
  EBridgeScourCalc scour = source;
  ScourLines lines(report);
  report.WriteHeading("\n\nBridge Scour Analysis: " + scour.GetName());
  report.WriteNotes(scour.GetNotes());
  // Restores the body state after the heading and notes; each section then switches to the heading
  // state for its own title.
  lines.BodyState();
  switch (scour.m_componentIndex) {
    case BridgeScour::kAbutment:
      WriteAbutmentScourSection(report, scour);
      break;
    case BridgeScour::kContraction:
      WriteContractionScourSection(report, scour);
      break;
    case BridgeScour::kLongTerm:
      WriteLongTermScourSection(report, scour);
      break;
    case BridgeScour::kPier:
      WritePierScourSection(report, scour);
      break;
    case BridgeScour::kSpecial:
      WriteSpecialScourSection(report, scour);
      break;
    // An unknown component leaves just the heading and the notes.
    default:
      break;
  }
}

// Has to run before a report looks up its writers. The template arguments tie the writer to its
// class at compile time, so WriteBridgeScourReport receives the calculator already cast.
void RegisterBridgeScourReportSection() {
  RegisterSectionWriter(ZovCalcs::BRIDGESCOUR,
                        WriteSectionOf<EBridgeScourCalc, WriteBridgeScourReport>);
}

}  // namespace Report
