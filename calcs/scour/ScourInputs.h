// The inputs of the bridge scour components, each declared once for each way a page's row
// shows it: its card, caption, member, units and decimals, what it accepts, its range and
// its report label. The components' card tables, the pages' rows, edits, range checks and
// read notes, the pier's own range check, the report's lines and the guide's table of
// ranges read them. A quantity that a page shows under two captions (one method's and
// another's) has one declaration for each, naming the same card.
#pragma once

#include <algorithm>
#include <vector>

#include "calcs/scour/BSCAbutment.h"
#include "calcs/scour/BSCContraction.h"
#include "calcs/scour/BSCPier.h"
#include "calcs/scour/BSCUnusualConditions.h"
#include "calcs/scour/BSClongTerm.h"
#include "calcs/scour/ScourPageFields.h"
#include "calcs/scour/ScourRanges.h"
#include "core/CardTable.h"

namespace BridgeScour {

// A size given below this (ft) counts as not given.
inline constexpr double kGivenSize = 1e-7;

// ---- Abutment ----
using AbutmentInput = EScourField<EBSCAbutment>;

// The refusal text counts 0 and 180 themselves as refused, so low, high and the wording have to
// change together. The designated initialisers are there because high and refusal lie beyond the
// five values that the plain entries list.
inline constexpr AbutmentInput kAbutmentAngle =
    AbutmentInput{
        .keyword = "ABUTMENTANGLE",
        .label = "Angle of Embankment to Flow",
        .member = &EBSCAbutment::m_theta,
        .usUnits = "degrees",
        .siUnits = "degrees",
        .low = 0.0,
        .high = 180.0,
        .refusal = "Angle of Embankment to Flow must be greater than 0 and less than 180 degrees."}
        .In(ScourRanges::kEmbankmentAngle);
// Takes the same range object as the obstructed length below and as the long-term distance to the
// base level control, so a changed kReachLength changes the limits of all three.
inline constexpr AbutmentInput kAbutmentEmbankmentLength =
    AbutmentInput{"EMBANKMENTLENGTH", "Centerline Length of Embankment", &EBSCAbutment::m_lc, "ft",
                  "m"}
        .In(ScourRanges::kReachLength);
// The report label differs from the page's caption only in the lower-case "by". Code that looks
// for this text must know which of the two it has before it.
inline constexpr AbutmentInput kAbutmentObstructedLength =
    AbutmentInput{"LENGTHOBSTRUCTED", "Length of Active Flow Obstructed By Embankment",
                  &EBSCAbutment::m_lPrime, "ft", "m"}
        .Reported("Length of Active Flow Obstructed by Embankment")
        .In(ScourRanges::kReachLength);
// kFlow serves whole flows in cfs or cms, here and in the contraction and special inputs; the
// discharges per unit width further down take kUnitDischarge instead.
inline constexpr AbutmentInput kAbutmentObstructedFlow =
    AbutmentInput{"FLOWOBSTRUCTED", "Flow Obstructed by Abutment and Approach Embankment",
                  &EBSCAbutment::m_qe, "cfs", "cms"}
        .In(ScourRanges::kFlow);
// The one input that takes kObstructedArea, so its limits can change without touching another row.
inline constexpr AbutmentInput kAbutmentObstructedArea =
    AbutmentInput{"FLOWAREAOBSTRUCTED", "Flow Area Obstructed by Embankment", &EBSCAbutment::m_ae,
                  "ft^2", "m^2"}
        .In(ScourRanges::kObstructedArea);
// Shares kVelocity with the contraction, long-term and special velocities; the pier's approach
// velocity has a range of its own.
inline constexpr AbutmentInput kAbutmentToeVelocity =
    AbutmentInput{"VTIPABUT", "Velocity at Toe of Abutment", &EBSCAbutment::m_velocityToe, "ft/s",
                  "m/s"}
        .In(ScourRanges::kVelocity);
inline constexpr AbutmentInput kAbutmentToeDepth =
    AbutmentInput{"FLOWDEPTHATABUT", "Depth of Flow at Abutment Toe", &EBSCAbutment::m_depthToe,
                  "ft", "m"}
        .In(ScourRanges::kDepth);
// m_bf takes the general kWidth range, which also covers the contraction widths and the pier's cap
// and pile widths, so limits narrowed for a flood plain would narrow those too.
inline constexpr AbutmentInput kAbutmentFloodplainWidth =
    AbutmentInput{"FLOODPLAINWIDTH", "Width of Flood Plain", &EBSCAbutment::m_bf, "ft", "m"}.In(
        ScourRanges::kWidth);
// q1 is named after the scour condition once L and Bf are known.
inline constexpr AbutmentInput kAbutmentUnitDischargeUpstream =
    AbutmentInput{"UNITDISCHARGEUP", "Unit Discharge, Upstream (q1)", &EBSCAbutment::m_q1, "cfs/ft",
                  "cms/m"}
        .In(ScourRanges::kUnitDischarge);
// Names the same card and member as the plain upstream entry above: one stored q1, whichever
// caption the scour condition calls for. A changed keyword, member or unit must be changed in all
// three entries.
inline constexpr AbutmentInput kAbutmentUnitDischargeMainChannel =
    AbutmentInput{"UNITDISCHARGEUP", "Unit Discharge, Upstream in Main Channel (q1)",
                  &EBSCAbutment::m_q1, "cfs/ft", "cms/m"}
        .In(ScourRanges::kUnitDischarge);
// The third caption of m_q1. Since the three entries share one range as well, a q1 that lies
// outside it does so under each caption, and the first of them in kAbutmentInputs is met first.
inline constexpr AbutmentInput kAbutmentUnitDischargeOverbank =
    AbutmentInput{"UNITDISCHARGEUP",
                  "Unit Discharge, Upstream in Active, Approach Overbank Area (q1)",
                  &EBSCAbutment::m_q1, "cfs/ft", "cms/m"}
        .In(ScourRanges::kUnitDischarge);
// m_q2 is a discharge per foot or metre of width; the contraction component's m_q2 is a whole flow
// in cfs or cms, so the two must not be exchanged.
inline constexpr AbutmentInput kAbutmentUnitDischargeConstricted =
    AbutmentInput{"UNITDISCHARGECON", "Unit Discharge in Constricted Area (q2)",
                  &EBSCAbutment::m_q2, "cfs/ft", "cms/m"}
        .In(ScourRanges::kUnitDischarge)
        .Reported("Unit Discharge in the Constricted Area (q2)");
// The lower limit is a function of the component and not a constant: the lambda reads m_d50Min
// from the object it is given, so it follows the value of that moment. Sizes go from feet to
// millimetres, not metres (0.01 ft is 3.048 mm), which is why each unit system gets its own number
// of decimals.
inline constexpr AbutmentInput kAbutmentD50 =
    AbutmentInput{.keyword = "D50",
                  .label = "D50",
                  .member = &EBSCAbutment::m_d50,
                  .usUnits = "ft",
                  .siUnits = "mm",
                  .minimum = [](const EBSCAbutment& a) { return a.m_d50Min; }}
        .In(ScourRanges::kGrainSize)
        .Decimals(kSizeDecimals, kSizeDecimalsSI);
inline constexpr AbutmentInput kAbutmentUpstreamDepth =
    AbutmentInput{"UPSTREAMFLOWDEPTH", "Upstream Flow Depth", &EBSCAbutment::m_y1, "ft", "m"}.In(
        ScourRanges::kDepth);
// The stress goes from lb/ft^2 to Pa, a factor of about 47.88, so 0.1 lb/ft^2 is about 4.8 Pa. The
// switch kAbutmentDefineShear has a member of its own and does not hold this value.
inline constexpr AbutmentInput kAbutmentCriticalShear =
    AbutmentInput{"CRITICALSHEAR", "Critical Shear Stress of Floodplain Material",
                  &EBSCAbutment::m_tauC, "lb/ft^2", "Pa"}
        .In(ScourRanges::kCriticalShear);
// This block's keyword has an E after UNIT, while the contraction, long-term and special entries
// say UNITWEIGHTWATER, and ScourCode has a separate code for each spelling. With another spelling,
// cards already stored under this one would no longer match. 62.4 lb/ft^3 corresponds to about
// 9802 N/m^3.
inline constexpr AbutmentInput kAbutmentWaterUnitWeight =
    AbutmentInput{"UNITEWEIGHTWATER", "Unit Weight of Water", &EBSCAbutment::m_gammaW, "lb/ft^3",
                  "N/m^3"}
        .In(ScourRanges::kWaterUnitWeight);
// Three decimals here against four for the long-term component's n: 0.035 shows in full on both,
// 0.0325 only there.
inline constexpr AbutmentInput kAbutmentManningsN =
    AbutmentInput{"MANNINGSN", "Manning's n", &EBSCAbutment::m_n, "", ""}
        .In(ScourRanges::kManningsN)
        .Decimals(3);
// m_y0 is the depth before scour and m_y1 the upstream depth; both take kDepth, so the range check
// cannot tell when the two have been swapped. The report label differs from the caption in its
// capital P.
inline constexpr AbutmentInput kAbutmentDepthPrior =
    AbutmentInput{"FLOWDEPTHPRIOR", "Flow Depth prior to Scour", &EBSCAbutment::m_y0, "ft", "m"}
        .In(ScourRanges::kDepth)
        .Reported("Flow Depth Prior to Scour");

// In the order in which the range check names the first one outside its range.
inline constexpr const AbutmentInput* kAbutmentInputs[] = {&kAbutmentAngle,
                                                           &kAbutmentEmbankmentLength,
                                                           &kAbutmentObstructedLength,
                                                           &kAbutmentObstructedFlow,
                                                           &kAbutmentObstructedArea,
                                                           &kAbutmentToeVelocity,
                                                           &kAbutmentToeDepth,
                                                           &kAbutmentFloodplainWidth,
                                                           &kAbutmentUnitDischargeUpstream,
                                                           &kAbutmentUnitDischargeMainChannel,
                                                           &kAbutmentUnitDischargeOverbank,
                                                           &kAbutmentUnitDischargeConstricted,
                                                           &kAbutmentD50,
                                                           &kAbutmentUpstreamDepth,
                                                           &kAbutmentCriticalShear,
                                                           &kAbutmentWaterUnitWeight,
                                                           &kAbutmentManningsN,
                                                           &kAbutmentDepthPrior};

// A choice field ties a caption to the member that holds the choice. It names no card keyword, so
// the card of the abutment type has to be declared elsewhere.
inline constexpr EScourChoiceField<EBSCAbutment> kAbutmentType{"Abutment Type",
                                                               &EBSCAbutment::m_abutmentType};
// A list even for a single choice, so that code written for one component's choices can loop over
// another's in the same way.
inline constexpr const EScourChoiceField<EBSCAbutment>* kAbutmentChoices[] = {&kAbutmentType};
inline constexpr EScourSwitch<EBSCAbutment> kAbutmentDefineShear{
    "Define Shear Stress of floodplain", &EBSCAbutment::m_defineShear};
// Holds the address of the switch. As the declarations are inline constexpr, that address is the
// same in every source file that includes this header, so entries can be told apart by pointer.
inline constexpr const EScourSwitch<EBSCAbutment>* kAbutmentSwitches[] = {&kAbutmentDefineShear};

// ---- Contraction ----
using ContractionInput = EScourField<EBSCContraction>;

// m_y1 is also the twin of the special condition's upstream depth, so renaming or retyping it
// affects kSpecialDepth as well.
inline constexpr ContractionInput kContractionDepthUpstream =
    ContractionInput{"DEPTHUPSTREAM", "Average Depth Upstream of Contraction",
                     &EBSCContraction::m_y1, "ft", "m"}
        .In(ScourRanges::kDepth);
// As with the abutment's D50, the lower limit is read from the component at the time of the call;
// here it is the contraction's own m_d50Min, and the two components' limits are independent.
inline constexpr ContractionInput kContractionD50 =
    ContractionInput{.keyword = "D50",
                     .label = "D50",
                     .member = &EBSCContraction::m_d50,
                     .usUnits = "ft",
                     .siUnits = "mm",
                     .minimum = [](const EBSCContraction& c) { return c.m_d50Min; }}
        .In(ScourRanges::kGrainSize)
        .Decimals(kSizeDecimals, kSizeDecimalsSI);
// Also the twin of kSpecialVelocity, which keeps a second copy in the special condition's own
// m_v1.
inline constexpr ContractionInput kContractionVelocityUpstream =
    ContractionInput{"VELOCITYUPSTREAM", "Average Velocity Upstream", &EBSCContraction::m_v1,
                     "ft/s", "m/s"}
        .In(ScourRanges::kVelocity);
// The clear-water inputs, indented under their sub-section.
inline constexpr ContractionInput kContractionClearFlow =
    ContractionInput{"FLOWCONTRACTED", "  Flow in Contracted Section", &EBSCContraction::m_q2,
                     "cfs", "cms"}
        .In(ScourRanges::kFlow);
// The two leading spaces belong to the caption and make the indent. The card and m_w2 are those of
// kContractionWidth below, so both rows show one stored width.
inline constexpr ContractionInput kContractionClearWidth =
    ContractionInput{"WIDTHCONTRACTED", "  Bottom Width in Contracted Section",
                     &EBSCContraction::m_w2, "ft", "m"}
        .In(ScourRanges::kWidth);
// Shares its card and m_y0 with kContractionDepth; only the caption differs. Declaring a member of
// its own here would give the clear-water and live-bed methods different depths for the same card.
inline constexpr ContractionInput kContractionClearDepth =
    ContractionInput{"DEPTHPRIORTOSCOUR", "  Depth Prior to Scour in Contracted Section",
                     &EBSCContraction::m_y0, "ft", "m"}
        .In(ScourRanges::kDepth);
// The live-bed inputs; under "All Methods" they serve both methods.
inline constexpr ContractionInput kContractionTemperature =
    ContractionInput{"TEMPERATURE", "Temperature of Water", &EBSCContraction::m_temperature, "ºF",
                     "ºC"}
        .In(ScourRanges::kWaterTemperature);
// Energy slopes are small: 0.0025 would read as 0.00 at two decimals. This one takes kEnergySlope,
// while the long-term bed slope takes kBedSlope, so the two can have different limits.
inline constexpr ContractionInput kContractionSlope =
    ContractionInput{"SLOPEEGL", "Slope of Energy Grade Line at Approach Section",
                     &EBSCContraction::m_s1, "ft/ft", "m/m"}
        .Decimals(4)
        .In(ScourRanges::kEnergySlope);
// The live-bed row of the flow that kContractionClearFlow shows indented; both stand for m_q2 and
// the FLOWCONTRACTED card.
inline constexpr ContractionInput kContractionFlow =
    ContractionInput{"FLOWCONTRACTED", "Flow in Contracted Section", &EBSCContraction::m_q2, "cfs",
                     "cms"}
        .In(ScourRanges::kFlow);
// m_q1 is a whole flow here, in cfs or cms. The abutment's member of the same name is a discharge
// per unit width, so values cannot pass from one component to the other unconverted.
inline constexpr ContractionInput kContractionFlowUpstream =
    ContractionInput{"FLOWUPSTREAM", "Flow Upstream that is Transporting Sediment",
                     &EBSCContraction::m_q1, "cfs", "cms"}
        .In(ScourRanges::kFlow);
// Same card and member as kContractionClearWidth, but this caption does not say that the width is
// the bottom width.
inline constexpr ContractionInput kContractionWidth =
    ContractionInput{"WIDTHCONTRACTED", "Width in Contracted Section", &EBSCContraction::m_w2, "ft",
                     "m"}
        .In(ScourRanges::kWidth);
// m_w1 pairs with the upstream flow m_q1: both captions limit them to the part that is
// transporting sediment. The special condition has no width of its own for it and reaches this
// member through kSpecialUpstreamWidth.
inline constexpr ContractionInput kContractionWidthUpstream =
    ContractionInput{"WIDTHUPSTREAM", "Width Upstream that is Transporting Sediment",
                     &EBSCContraction::m_w1, "ft", "m"}
        .In(ScourRanges::kWidth);
// The unindented row of m_y0; units and range repeat those of kContractionClearDepth and have to
// stay equal to them, since both describe one number.
inline constexpr ContractionInput kContractionDepth =
    ContractionInput{"DEPTHPRIORTOSCOUR", "Depth Prior to Scour in Contracted Section",
                     &EBSCContraction::m_y0, "ft", "m"}
        .In(ScourRanges::kDepth);
// The member is m_gamma here but m_gammaW in the other components that hold this weight;
// kSpecialWaterUnitWeight pairs the two names.
inline constexpr ContractionInput kContractionWaterUnitWeight =
    ContractionInput{"UNITWEIGHTWATER", "Unit Weight of Water", &EBSCContraction::m_gamma,
                     "lb/ft^3", "N/m^3"}
        .In(ScourRanges::kWaterUnitWeight);
// Sediment has a range apart from water's, as it is much the heavier: 165 lb/ft^3, a common figure
// for quartz sand, is about 25,900 N/m^3, against about 9,800 for water.
inline constexpr ContractionInput kContractionSedimentUnitWeight =
    ContractionInput{"UNITWEIGHTSEDIMENT", "Unit Weight of Sediment", &EBSCContraction::m_gammaS,
                     "lb/ft^3", "N/m^3"}
        .In(ScourRanges::kSedimentUnitWeight);

// FLOWCONTRACTED, WIDTHCONTRACTED and DEPTHPRIORTOSCOUR each occur twice, once for a clear-water
// row and once for a live-bed row. Code that walks this list and wants one entry per card has to
// skip the repeats itself.
inline constexpr const ContractionInput* kContractionInputs[] = {&kContractionDepthUpstream,
                                                                 &kContractionD50,
                                                                 &kContractionVelocityUpstream,
                                                                 &kContractionClearFlow,
                                                                 &kContractionClearWidth,
                                                                 &kContractionClearDepth,
                                                                 &kContractionTemperature,
                                                                 &kContractionSlope,
                                                                 &kContractionFlow,
                                                                 &kContractionFlowUpstream,
                                                                 &kContractionWidth,
                                                                 &kContractionWidthUpstream,
                                                                 &kContractionDepth,
                                                                 &kContractionWaterUnitWeight,
                                                                 &kContractionSedimentUnitWeight};

// ---- Long-term degradation ----
using LongTermInput = EScourField<EBSClongTerm>;

// The card is AVERAGECHANNELVELOCITY, not the VELOCITYUPSTREAM of the contraction, pier and
// special blocks, though it shares the general velocity range.
inline constexpr LongTermInput kLongTermVelocity =
    LongTermInput{"AVERAGECHANNELVELOCITY", "Average Channel Velocity", &EBSClongTerm::m_v, "ft/s",
                  "m/s"}
        .In(ScourRanges::kVelocity);
// The caption allows a depth or a hydraulic radius for m_r, and the range is that of depths. The
// average channel depth is a separate input with its own card and member, so filling one does not
// fill the other.
inline constexpr LongTermInput kLongTermRadius =
    LongTermInput{"HYDRAULICRADIUS", "Depth or Hydraulic Radius", &EBSClongTerm::m_r, "ft", "m"}.In(
        ScourRanges::kDepth);
// Values lie well below one, so two decimals would lose most of the number: 0.047 would read as
// 0.05.
inline constexpr LongTermInput kLongTermShields =
    LongTermInput{"SHIELDSPARAMETER", "Shield's Parameter", &EBSClongTerm::m_shields, "", ""}
        .Decimals(4)
        .In(ScourRanges::kShieldsParameter);
// Spelled UNITWEIGHTWATER, without the abutment keyword's extra E.
inline constexpr LongTermInput kLongTermWaterUnitWeight =
    LongTermInput{"UNITWEIGHTWATER", "Unit Weight of Water", &EBSClongTerm::m_gammaW, "lb/ft^3",
                  "N/m^3"}
        .In(ScourRanges::kWaterUnitWeight);
// Unlike the abutment's and contraction's D50, this entry names no function for a lower limit that
// moves with the component; it gives only the fixed kGrainSize range.
inline constexpr LongTermInput kLongTermD84 =
    LongTermInput{"D84", "D84", &EBSClongTerm::m_d84, "ft", "mm"}
        .In(ScourRanges::kGrainSize)
        .Decimals(kSizeDecimals, kSizeDecimalsSI);
// The fourth decimal keeps values such as 0.0325 whole, which the abutment's row would round to
// three.
inline constexpr LongTermInput kLongTermManningsN =
    LongTermInput{"MANNINGSN", "Manning's n Value", &EBSClongTerm::m_n, "", ""}
        .In(ScourRanges::kManningsN)
        .Decimals(4);
inline constexpr LongTermInput kLongTermSedimentUnitWeight =
    LongTermInput{"UNITWEIGHTSEDIMENT", "Unit Weight of Sediment", &EBSClongTerm::m_gammaS,
                  "lb/ft^3", "N/m^3"}
        .In(ScourRanges::kSedimentUnitWeight);
// The range is shared with the abutment's q1 and q2 and with the transport capacity below. Limits
// chosen with water in mind therefore also bound the far smaller sediment discharge.
inline constexpr LongTermInput kLongTermUnitDischarge =
    LongTermInput{"DISCHARGEUNITWIDTH", "Discharge Per Unit Width", &EBSClongTerm::m_q, "cfs/ft",
                  "cms/m"}
        .In(ScourRanges::kUnitDischarge);
// The unit is % in both systems, so a change of units converts nothing. The critical size itself
// is not an input here; the row asks only for the share of the bed that is coarser than it.
inline constexpr LongTermInput kLongTermPercentCoarser =
    LongTermInput{"PERCENTMATERIALCOARSER",
                  "Percent of Bed Material Coarser than Critical Bed Material Size",
                  &EBSClongTerm::m_percentCoarser, "%", "%"}
        .In(ScourRanges::kPercentCoarser);
// Stands for m_d50 with a fixed range and no minimum function, so a limit added to the D50 of
// another component does not reach this one.
inline constexpr LongTermInput kLongTermD50 =
    LongTermInput{"D50", "D50", &EBSClongTerm::m_d50, "ft", "mm"}
        .In(ScourRanges::kGrainSize)
        .Decimals(kSizeDecimals, kSizeDecimalsSI);
inline constexpr LongTermInput kLongTermD90 =
    LongTermInput{"D90", "D90", &EBSClongTerm::m_d90, "ft", "mm"}
        .Decimals(kSizeDecimals, kSizeDecimalsSI)
        .In(ScourRanges::kGrainSize);
// The card is SLOPE and the member m_s0. The contraction's SLOPEEGL is the slope of the energy
// grade line and has its own range, though both show four decimals.
inline constexpr LongTermInput kLongTermSlope =
    LongTermInput{"SLOPE", "Current Slope", &EBSClongTerm::m_s0, "ft/ft", "m/m"}.Decimals(4).In(
        ScourRanges::kBedSlope);
// The only long-term input measured along the channel, hence kReachLength and not a depth or width
// range.
inline constexpr LongTermInput kLongTermDistance =
    LongTermInput{"DISTANCEUPSTREAMOFBASE", "Distance Upstream of Base Level Control",
                  &EBSClongTerm::m_distance, "ft", "m"}
        .In(ScourRanges::kReachLength);
// A sediment flow held to the same kFlow range as the water flows. Four decimals keep small
// supplies apart: 0.0125 and 0.0131 cfs would both read 0.01 at two.
inline constexpr LongTermInput kLongTermSupplyCurrent =
    LongTermInput{"SEDIMENTSUPPLYCURRENT", "Current Sediment Supply",
                  &EBSClongTerm::m_supplyCurrent, "cfs", "cms"}
        .Decimals(4)
        .In(ScourRanges::kFlow);
// Must keep the units, decimals and range of the current supply, since the two are only comparable
// when shown alike.
inline constexpr LongTermInput kLongTermSupplyFuture =
    LongTermInput{"SEDIMENTSUPPLYFUTURE", "Future Sediment Supply", &EBSClongTerm::m_supplyFuture,
                  "cfs", "cms"}
        .Decimals(4)
        .In(ScourRanges::kFlow);
inline constexpr LongTermInput kLongTermDepth =
    LongTermInput{"AVERAGECHANNELDEPTH", "Average Channel Depth", &EBSClongTerm::m_y, "ft", "m"}.In(
        ScourRanges::kDepth);
// Six decimals, the most in this header, because the capacity is given per foot or metre of width
// and can be tiny: 0.000125 would read as 0.0001 at four. The switch
// kLongTermDefineTransportCapacity is stored apart, in m_userDefinedQs.
inline constexpr LongTermInput kLongTermTransportCapacity =
    LongTermInput{"SEDIMENTPERUNITWIDTH", "Sediment Transport Capacity Per Unit Width (qs)",
                  &EBSClongTerm::m_qs, "cfs/ft", "cms/m"}
        .Decimals(6)
        .In(ScourRanges::kUnitDischarge);

// Each card occurs once here, unlike in the contraction and pier lists. An input declared above
// but left out of this list is missing from ScourInputRanges and from everything else that walks
// the list.
inline constexpr const LongTermInput* kLongTermInputs[] = {&kLongTermVelocity,
                                                           &kLongTermRadius,
                                                           &kLongTermShields,
                                                           &kLongTermWaterUnitWeight,
                                                           &kLongTermD84,
                                                           &kLongTermManningsN,
                                                           &kLongTermSedimentUnitWeight,
                                                           &kLongTermUnitDischarge,
                                                           &kLongTermPercentCoarser,
                                                           &kLongTermD50,
                                                           &kLongTermD90,
                                                           &kLongTermSlope,
                                                           &kLongTermDistance,
                                                           &kLongTermSupplyCurrent,
                                                           &kLongTermSupplyFuture,
                                                           &kLongTermDepth,
                                                           &kLongTermTransportCapacity};

inline constexpr EScourChoiceField<EBSClongTerm> kLongTermSlopeEquation{
    "Slope Equation", &EBSClongTerm::m_slopeEquation, 0};
inline constexpr EScourChoiceField<EBSClongTerm> kLongTermArmorFactor{
    "Armor Thickness Factor", &EBSClongTerm::m_armorFactor, 1};
inline constexpr const EScourChoiceField<EBSClongTerm>* kLongTermChoices[] = {
    &kLongTermSlopeEquation, &kLongTermArmorFactor};
inline constexpr EScourSwitch<EBSClongTerm> kLongTermCoarseBed{"Coarse Bed Material",
                                                               &EBSClongTerm::m_coarseBed};
// The caption repeats that of the value it belongs to with "Define" in front, so rewording one
// calls for rewording the other.
inline constexpr EScourSwitch<EBSClongTerm> kLongTermDefineTransportCapacity{
    "Define Sediment Transport Capacity Per Unit Width (qs)", &EBSClongTerm::m_userDefinedQs};
inline constexpr const EScourSwitch<EBSClongTerm>* kLongTermSwitches[] = {
    &kLongTermCoarseBed, &kLongTermDefineTransportCapacity};

// ---- Pier ----
using PierInput = EScourField<EBSCPier>;

// The complex pier method's own rows.
inline constexpr PierInput kPierFrontDistance =
    PierInput{"DISTANCEBETWEENEDGEANDPIER",
              "  Distance between Front Edge of Pile Cap or Footing and Pier", &EBSCPier::m_f, "ft",
              "m"}
        .Above(0.0)
        .In(ScourRanges::kPierWidth);
// Shares the PIERWIDTH card and m_width with kPierWidthOfPier, the row of the other methods; a
// width entered for one is the width of the other.
inline constexpr PierInput kPierStemWidth =
    PierInput{"PIERWIDTH", "  Pier Width", &EBSCPier::m_width, "ft", "m"}.Above(0.0).In(
        ScourRanges::kPierWidth);
// The indented row of m_length; kPierLengthOfPier is the other one and has the same card, bound
// and range.
inline constexpr PierInput kPierStemLength =
    PierInput{"PIERLENGTH", "  Pier Length", &EBSCPier::m_length, "ft", "m"}.Above(0.0).In(
        ScourRanges::kPierLength);
// The only one of the complex method's inputs declared without Above(0.0). A cap can lie level
// with the bed or below it, so how low the height may go is left to kPileCapHeight.
inline constexpr PierInput kPierCapHeight =
    PierInput{"HEIGHTOFPILECAPABOVEBED", "  Height of the Pile Cap Above the Bed before Scour",
              &EBSCPier::m_h0, "ft", "m"}
        .In(ScourRanges::kPileCapHeight);
// A thickness, but held to the range of pier widths; a change made to kPierWidth for the pier stem
// also moves the limits of the cap.
inline constexpr PierInput kPierCapThickness =
    PierInput{"PILECAPTHICKNESS", "  Thickness of Pile Cap", &EBSCPier::m_t, "ft", "m"}
        .Above(0.0)
        .In(ScourRanges::kPierWidth);
// Takes the general kWidth range rather than kPierWidth, since a cap can be much wider than the
// stem that stands on it.
inline constexpr PierInput kPierCapWidth =
    PierInput{"PILECAPWIDTH", "  Pile Cap Width", &EBSCPier::m_bpc, "ft", "m"}.Above(0.0).In(
        ScourRanges::kWidth);
inline constexpr PierInput kPierPileWidth =
    PierInput{"PILEWIDTH", "  Individual Pile Width", &EBSCPier::m_pileWidth, "ft", "m"}
        .Above(0.0)
        .In(ScourRanges::kWidth);
// m_s and the SPACING card are shared with kPierSpacing: here the columns are of piles, there of
// piers. The number of columns is shared in the same way, through m_columns.
inline constexpr PierInput kPierPileSpacing =
    PierInput{"SPACING", "  Spacing between Columns of Piles", &EBSCPier::m_s, "ft", "m"}
        .Above(0.0)
        .In(ScourRanges::kPierLength);
// The caption carries an indent that the report does not want, hence the separate report label
// "D50". Unlike kPierD50, which names the same card and member, this row has no limits that move
// with the pier.
inline constexpr PierInput kPierBedD50 = PierInput{"D50", "  D50", &EBSCPier::m_d50, "ft", "mm"}
                                             .Above(0.0)
                                             .In(ScourRanges::kGrainSize)
                                             .Reported("D50")
                                             .Decimals(kSizeDecimals, kSizeDecimalsSI);
// The report label drops the caption's indent, as for the D50 above. No unindented row shares this
// member, so this is the pier's only D84 entry.
inline constexpr PierInput kPierBedD84 = PierInput{"D84", "  D84", &EBSCPier::m_d84, "ft", "mm"}
                                             .Above(0.0)
                                             .In(ScourRanges::kGrainSize)
                                             .Reported("D84")
                                             .Decimals(kSizeDecimals, kSizeDecimalsSI);
// The rows of every method.
inline constexpr PierInput kPierDepth =
    PierInput{"DEPTHUPSTREAM", "Depth Upstream of Pier", &EBSCPier::m_y1, "ft", "m"}.Above(0.0).In(
        ScourRanges::kPierApproachDepth);
// Approach velocity and depth have ranges of their own, apart from the general kVelocity and
// kDepth, and both stand in kPierOwnRangedInputs. A limit changed here is therefore also changed
// for the pier's own check.
inline constexpr PierInput kPierVelocity =
    PierInput{"VELOCITYUPSTREAM", "Velocity Upstream of Pier", &EBSCPier::m_v1, "ft/s", "m/s"}
        .Above(0.0)
        .In(ScourRanges::kPierApproachVelocity);
// Of the two rows of m_width this is the one in kPierOwnRangedInputs, so the pier's own check goes
// by this entry whichever row the page shows. Both name kPierWidth today; giving only
// kPierStemWidth another range would make the page and the pier disagree.
inline constexpr PierInput kPierWidthOfPier =
    PierInput{"PIERWIDTH", "Width of Pier", &EBSCPier::m_width, "ft", "m"}.Above(0.0).In(
        ScourRanges::kPierWidth);
// Has the card, member, bound and range of kPierStemLength; only the caption differs.
inline constexpr PierInput kPierLengthOfPier =
    PierInput{"PIERLENGTH", "Length of Pier", &EBSCPier::m_length, "ft", "m"}.Above(0.0).In(
        ScourRanges::kPierLength);
// The row for columns of piers, on the same m_s that kPierPileSpacing uses for piles.
inline constexpr PierInput kPierSpacing =
    PierInput{"SPACING", "Spacing between Columns of Piers", &EBSCPier::m_s, "ft", "m"}
        .Above(0.0)
        .In(ScourRanges::kPierLength);
// The only Above with a second argument, because 0° is an ordinary value here and not a sign of
// missing input: it is a pier in line with the flow, where each table in EPierShapeFactors starts,
// at a K2 of 1.0.
inline constexpr PierInput kPierAngle =
    PierInput{"ANGLEOFATTACK", "Angle of Attack", &EBSCPier::m_theta, "Degrees", "Degrees"}
        .Above(0.0, true)
        .In(ScourRanges::kAngleOfAttack);
// Both limits come from the pier at the time of the call, through GetMinD50 and GetMaxD50, so a
// size accepted now can be out of bounds once other values of the pier have changed. This is the
// only input here with a maximum function. It sets low directly instead of calling Above, as the
// other pier rows do.
inline constexpr PierInput kPierD50 =
    PierInput{.keyword = "D50",
              .label = "D50",
              .member = &EBSCPier::m_d50,
              .usUnits = "ft",
              .siUnits = "mm",
              .low = 0.0,
              .minimum = [](const EBSCPier& p) { return p.GetMinD50(); },
              .maximum = [](const EBSCPier& p) { return p.GetMaxD50(); }}
        .In(ScourRanges::kGrainSize)
        .Decimals(kSizeDecimals, kSizeDecimalsSI);

// PIERWIDTH, PIERLENGTH, SPACING and D50 each occur twice, for the complex method's row and for
// the general one, so an entry cannot be found by its keyword alone; its address is what
// identifies it.
inline constexpr const PierInput* kPierInputs[] = {
    &kPierFrontDistance, &kPierStemWidth, &kPierStemLength,  &kPierCapHeight,    &kPierCapThickness,
    &kPierCapWidth,      &kPierPileWidth, &kPierPileSpacing, &kPierBedD50,       &kPierBedD84,
    &kPierDepth,         &kPierVelocity,  &kPierWidthOfPier, &kPierLengthOfPier, &kPierSpacing,
    &kPierAngle,         &kPierD50};
// The inputs whose ranges the pier checks itself whatever its method shows, naming each by
// its range.
inline constexpr const PierInput* kPierOwnRangedInputs[] = {&kPierVelocity, &kPierDepth,
                                                            &kPierWidthOfPier, &kPierAngle};

inline constexpr EScourCountField<EBSCPier> kPierPileRows{"  Number of Rows of Piles",
                                                          &EBSCPier::m_rows};
// m_columns also stands behind kPierColumns, so the count of pile columns and the count of pier
// columns are one number.
inline constexpr EScourCountField<EBSCPier> kPierPileColumns{"  Number of Columns of Piles",
                                                             &EBSCPier::m_columns};
// The third text says "of Piers", which the short caption leaves out; without it, this count could
// be taken for the pile columns that share its member.
inline constexpr EScourCountField<EBSCPier> kPierColumns{"Number of Columns", &EBSCPier::m_columns,
                                                         "Number of Columns of Piers"};
// Two of the three entries lead to m_columns, so code that sums or resets the counts through this
// list would touch that member twice.
inline constexpr const EScourCountField<EBSCPier>* kPierCounts[] = {
    &kPierPileRows, &kPierPileColumns, &kPierColumns};

// The choice is an index in the order of NoseShape: 0 is the square nose, with a K1 of 1.1, and 4
// the sharp one, with 0.9. Reordering the page's list without the enum would give piers the wrong
// factor.
inline constexpr EScourChoiceField<EBSCPier> kPierShape{"Pier Shape", &EBSCPier::m_noseShape};
inline constexpr EScourChoiceField<EBSCPier> kPierBedCondition{"Bed Condition",
                                                               &EBSCPier::m_bedCondition};
inline constexpr EScourChoiceField<EBSCPier> kPierBedMaterial{"Bed Material",
                                                              &EBSCPier::m_bedMaterial};
inline constexpr const EScourChoiceField<EBSCPier>* kPierChoices[] = {
    &kPierShape, &kPierBedCondition, &kPierBedMaterial};
// The indent in the caption sets the switch under the pile rows it applies to.
inline constexpr EScourSwitch<EBSCPier> kPierStaggered{"  Rows are Staggered",
                                                       &EBSCPier::m_staggered};
inline constexpr const EScourSwitch<EBSCPier>* kPierSwitches[] = {&kPierStaggered};

// ---- Special conditions ----
using SpecialInput = EScourField<EBSCSpecial>;

// Shares kAngleOfAttack with the pier's angle but sets no separate lower bound through Above; the
// range alone limits it.
inline constexpr SpecialInput kSpecialAngle =
    SpecialInput{"ANGLEOFATTACK", "Angle of Attack", &EBSCSpecial::m_theta, "Degrees", "Degrees"}
        .In(ScourRanges::kAngleOfAttack);
// This depth is kept twice: in the special condition's own m_y1 and in the m_y1 of its contraction
// part. Twin names the second place by two member pointers, first the part and then the member
// within it. Code that writes one and not the other leaves the contraction computing with a
// different depth.
inline constexpr SpecialInput kSpecialDepth =
    SpecialInput{"DEPTHUPSTREAM", "Upstream Channel Flow Depth", &EBSCSpecial::m_y1, "ft", "m"}
        .Twin<&EBSCSpecial::m_contraction, &EBSCContraction::m_y1>()
        .In(ScourRanges::kDepth);
// Twinned like the depth, with m_v1 in both places.
inline constexpr SpecialInput kSpecialVelocity =
    SpecialInput{"VELOCITYUPSTREAM", "Average Velocity Upstream", &EBSCSpecial::m_v1, "ft/s", "m/s"}
        .Twin<&EBSCSpecial::m_contraction, &EBSCContraction::m_v1>()
        .In(ScourRanges::kVelocity);
// The lower limit comes from the special condition's GetMinD50 and not from the twin's m_d50Min,
// although the size itself is also held by the contraction part.
inline constexpr SpecialInput kSpecialD50 =
    SpecialInput{.keyword = "D50",
                 .label = "D50",
                 .member = &EBSCSpecial::m_d50,
                 .usUnits = "ft",
                 .siUnits = "mm",
                 .minimum = [](const EBSCSpecial& s) { return s.GetMinD50(); }}
        .Twin<&EBSCSpecial::m_contraction, &EBSCContraction::m_d50>()
        .In(ScourRanges::kGrainSize)
        .Decimals(kSizeDecimals, kSizeDecimalsSI);
// Has no twin, as the contraction component has no D84 input; only the special condition's own
// value exists.
inline constexpr SpecialInput kSpecialD84 =
    SpecialInput{"D84", "D84", &EBSCSpecial::m_d84, "ft", "mm"}
        .In(ScourRanges::kGrainSize)
        .Decimals(kSizeDecimals, kSizeDecimalsSI);
// Pier sizes belong to the special condition alone, so there is no second copy in the contraction
// part to keep in step.
inline constexpr SpecialInput kSpecialPierWidth =
    SpecialInput{"PIERWIDTH", "Pier Width", &EBSCSpecial::m_width, "ft", "m"}.In(
        ScourRanges::kPierWidth);
inline constexpr SpecialInput kSpecialPierLength =
    SpecialInput{"PIERLENGTH", "Pier Length", &EBSCSpecial::m_length, "ft", "m"}.In(
        ScourRanges::kPierLength);
inline constexpr SpecialInput kSpecialSedimentUnitWeight =
    SpecialInput{"UNITWEIGHTSEDIMENT", "Unit Weight of Sediment", &EBSCSpecial::m_gammaS, "lb/ft^3",
                 "N/m^3"}
        .Twin<&EBSCSpecial::m_contraction, &EBSCContraction::m_gammaS>()
        .In(ScourRanges::kSedimentUnitWeight);
// The twin's member is called m_gamma, not m_gammaW; matching twins by name would miss this pair.
inline constexpr SpecialInput kSpecialWaterUnitWeight =
    SpecialInput{"UNITWEIGHTWATER", "Unit Weight of Water", &EBSCSpecial::m_gammaW, "lb/ft^3",
                 "N/m^3"}
        .Twin<&EBSCSpecial::m_contraction, &EBSCContraction::m_gamma>()
        .In(ScourRanges::kWaterUnitWeight);
// The block's card holds the special condition's own value alone.
inline constexpr SpecialInput kSpecialSoilVelocity =
    SpecialInput{"CRITICALVELOCITY", "Critical Velocity for Soil", &EBSCSpecial::m_vc, "ft/s",
                 "m/s"}
        .Twin<&EBSCSpecial::m_contraction, &EBSCContraction::m_vc>()
        .In(ScourRanges::kVelocity);
inline constexpr SpecialInput kSpecialDuration =
    SpecialInput{"FLOWDURATION", "Flow Duration", &EBSCSpecial::m_flowDuration, "hr", "hr"}.In(
        ScourRanges::kFlowDuration);
// One number of decimals per unit system, US first: 0.05 ft/hr is 0.01524 m/hr, which two decimals
// would turn into 0.02 and four show as 0.0152.
inline constexpr SpecialInput kSpecialErosionRate =
    SpecialInput{"INITIALEROSIONRATE", "Initial Erosion Rate", &EBSCSpecial::m_erosionRate, "ft/hr",
                 "m/hr"}
        .Decimals(2, 4)
        .In(ScourRanges::kErosionRate);
// A width of the bridge section, held both here and in the contraction's m_w2, where the
// contraction's own rows read it.
inline constexpr SpecialInput kSpecialContractedWidth =
    SpecialInput{"WIDTHCONTRACTED", "Width of the Contracted Section", &EBSCSpecial::m_w2, "ft",
                 "m"}
        .Twin<&EBSCSpecial::m_contraction, &EBSCContraction::m_w2>()
        .In(ScourRanges::kWidth);
// The caption speaks of the bridge opening, but card and twin are those of the contracted
// section's flow: FLOWCONTRACTED and m_q2.
inline constexpr SpecialInput kSpecialContractedFlow =
    SpecialInput{"FLOWCONTRACTED", "Flow through bridge opening", &EBSCSpecial::m_q2, "cfs", "cms"}
        .Twin<&EBSCSpecial::m_contraction, &EBSCContraction::m_q2>()
        .In(ScourRanges::kFlow);
// Values that only the pressure flow's contraction component holds.
inline constexpr SpecialInput kSpecialUpstreamWidth =
    SpecialInput{"WIDTHUPSTREAM", "Width of the Upstream Section", nullptr, "ft", "m"}
        .Twin<&EBSCSpecial::m_contraction, &EBSCContraction::m_w1>()
        .In(ScourRanges::kWidth);
// The null member means that the special condition has no copy of this flow; the contraction's
// m_q1 is the only one. Code that uses an entry's member must test it for null first and go to the
// twin instead.
inline constexpr SpecialInput kSpecialUpstreamFlow =
    SpecialInput{"FLOWUPSTREAM", "Flow in Upstream Section", nullptr, "cfs", "cms"}
        .Twin<&EBSCSpecial::m_contraction, &EBSCContraction::m_q1>()
        .In(ScourRanges::kFlow);
// Stored under CHANNELSLOPE in the special block, while the contraction's own block calls the same
// m_s1 SLOPEEGL. The two keywords cannot be exchanged, though value, decimals and range agree.
inline constexpr SpecialInput kSpecialSlope =
    SpecialInput{"CHANNELSLOPE", "Slope of Energy Grade Line at Approach Section", nullptr, "ft/ft",
                 "m/m"}
        .Twin<&EBSCSpecial::m_contraction, &EBSCContraction::m_s1>()
        .Decimals(4)
        .In(ScourRanges::kEnergySlope);
// The height of the opening is held to the range of flow depths, as is the deck thickness below;
// there is no separate range for parts of the bridge.
inline constexpr SpecialInput kSpecialOpening =
    SpecialInput{"VERTICALOPENING", "Vertical Size of Bridge Opening Prior to Scour",
                 &EBSCSpecial::m_hb, "ft", "m"}
        .In(ScourRanges::kDepth);
inline constexpr SpecialInput kSpecialDeckThickness =
    SpecialInput{"DECKTHICKNESS", "Deck Thickness", &EBSCSpecial::m_deckThickness, "ft", "m"}.In(
        ScourRanges::kDepth);

// Three of these entries have a null member: the upstream width, the upstream flow and the slope.
// A loop over the list has to allow for that.
inline constexpr const SpecialInput* kSpecialInputs[] = {&kSpecialAngle,
                                                         &kSpecialDepth,
                                                         &kSpecialVelocity,
                                                         &kSpecialD50,
                                                         &kSpecialD84,
                                                         &kSpecialPierWidth,
                                                         &kSpecialPierLength,
                                                         &kSpecialSedimentUnitWeight,
                                                         &kSpecialWaterUnitWeight,
                                                         &kSpecialSoilVelocity,
                                                         &kSpecialDuration,
                                                         &kSpecialErosionRate,
                                                         &kSpecialContractedWidth,
                                                         &kSpecialContractedFlow,
                                                         &kSpecialUpstreamWidth,
                                                         &kSpecialUpstreamFlow,
                                                         &kSpecialSlope,
                                                         &kSpecialOpening,
                                                         &kSpecialDeckThickness};

// Counts the shapes as kPierShape does, in the order of NoseShape, since the pier and the special
// condition share the same K1 lookup.
inline constexpr EScourChoiceField<EBSCSpecial> kSpecialPierShape{"Pier Shape",
                                                                  &EBSCSpecial::m_noseShape};
inline constexpr const EScourChoiceField<EBSCSpecial>* kSpecialChoices[] = {&kSpecialPierShape};

// The physical ranges of every declared input, each once, in the order of their first input
// (the components in the order the dialog lists them).
inline std::vector<const ValueRanges::ValueRange*> ScourInputRanges() {
  // Holds pointers to the ranges of ScourRanges, not copies, so the caller must neither delete
  // them nor expect changes to the vector to affect an input.
  std::vector<const ValueRanges::ValueRange*> ranges;
  // A generic lambda, because the five lists differ in element type and length. The parameter is a
  // reference so that it stays an array; passed by value it would decay to a pointer and the loop
  // below would not compile.
  const auto add = [&ranges](const auto& inputs) {
    for (const auto* input : inputs) {
      // Inputs without a range are skipped, so no pointer in the result is null. Ranges are
      // compared by address, not by limits: two separate ranges with equal numbers would both be
      // listed. kReachLength, for example, enters with the embankment length and is passed over at
      // the obstructed length.
      if (input->range != nullptr &&
          std::find(ranges.begin(), ranges.end(), input->range) == ranges.end()) {
        ranges.push_back(input->range);
      }
    }
  };
  // The order of these calls sets the order of the result. The 18 abutment inputs bring 12 ranges;
  // the contraction then adds only water temperature, energy slope and sediment unit weight,
  // because its others are already there.
  add(kAbutmentInputs);
  add(kContractionInputs);
  add(kLongTermInputs);
  add(kPierInputs);
  // Comes last, so it adds just flow duration and erosion rate; its angle of attack, for one, has
  // already come in with the pier.
  add(kSpecialInputs);
  return ranges;
}

}  // namespace BridgeScour
