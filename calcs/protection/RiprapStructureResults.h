// Results particular to one riprap structure, each declared once where its dialog row and its
// report line must say it alike: the label both carry (the paper's words where the two said
// it differently), the value it reads, its unit and the decimals of every riprap result. The
// results that several structures share are declared in calcs/protection/RiprapResults.h.
#pragma once

#include <array>

#include "calcs/protection/RiprapBendwaySpursWeirs.h"
#include "calcs/protection/RiprapCheckDamsDrop.h"
#include "calcs/protection/RiprapCulvertApron.h"
#include "calcs/protection/RiprapEmbankment.h"
#include "calcs/protection/RiprapResults.h"
#include "calcs/protection/RiprapUnits.h"
#include "calcs/protection/RiprapWaveAttack.h"
#include "calcs/protection/Wave.h"
#include "core/ResultField.h"

namespace RiprapCalcs {

// Embankment overtopping.
using EmbankmentResult = KeywordCards::ResultField<ERiprapEmbankment>;
// Groups descriptors and holds no data of an embankment. Its static constexpr members are
// implicitly inline, so each has one address across the program and the pointer list below can
// refer to them. The lambdas capture nothing, which lets them convert to the plain function
// pointer that RiprapResult takes; a lambda with a capture would not compile here.
struct EmbankmentResults {
  static constexpr EmbankmentResult kManningStrickler = RiprapResult<ERiprapEmbankment>(
      "Manning-Strickler Coefficient",
      [](const ERiprapEmbankment& e) { return e.GetManningStrickler(); }, RiprapUnits::kNone);
  // Read from the embankment's own overtopping head. The weir's head has a separate getter and its
  // own row in EmbankmentWeirResults, so the two must not be exchanged.
  static constexpr EmbankmentResult kOvertopDepth = RiprapResult<ERiprapEmbankment>(
      "Overtopping Depth", [](const ERiprapEmbankment& e) { return e.GetOvertopHead(); },
      RiprapUnits::kLength);
  // The discharges over and through the riprap and the layer capacities further down use this same
  // unit, so the rows can be compared figure by figure in either unit system.
  static constexpr EmbankmentResult kUnitDischarge = RiprapResult<ERiprapEmbankment>(
      "Unit Discharge", [](const ERiprapEmbankment& e) { return e.GetUnitDischarge(); },
      RiprapUnits::kUnitDischarge);
  // A ratio of lengths, the same in both unit systems.
  static constexpr EmbankmentResult kSlope = RiprapResult<ERiprapEmbankment>(
      "Slope", [](const ERiprapEmbankment& e) { return e.GetSlope(); }, RiprapUnits::kSlope);
  // Nothing is converted from radians here, so the getter has to deliver degrees. The slope ratio
  // above is read separately and is not derived from this angle.
  static constexpr EmbankmentResult kSlopeAngle = RiprapResult<ERiprapEmbankment>(
      "Slope Angle", [](const ERiprapEmbankment& e) { return e.GetSlopeAngle(); },
      RiprapUnits::kDegrees);
  // The median size in inches (mm), and in ft (m) as its row below shows it too.
  static constexpr EmbankmentResult kSmallestMedianSize = RiprapResult<ERiprapEmbankment>(
      "Smallest Possible Median Rock Size",
      [](const ERiprapEmbankment& e) { return e.GetD50() * kInchesPerFoot; },
      RiprapUnits::kSmallLength);
  // Carries the same label as the row in inches, and only the unit tells them apart. The value is
  // read without the factor 12: a D50 of 0.5 ft shows as 6.000 in above and as 0.500 ft here.
  static constexpr EmbankmentResult kSmallestMedianSizeInFeet = RiprapResult<ERiprapEmbankment>(
      "Smallest Possible Median Rock Size", [](const ERiprapEmbankment& e) { return e.GetD50(); },
      RiprapUnits::kLength);
  // This and the average velocity below have the same type and unit, so exchanging their getters
  // would compile and print without any sign of it. The label is the only thing to check them
  // against.
  static constexpr EmbankmentResult kInterstitialVelocity = RiprapResult<ERiprapEmbankment>(
      "Interstitial Velocity",
      [](const ERiprapEmbankment& e) { return e.GetInterstitialVelocity(); },
      RiprapUnits::kVelocity);
  static constexpr EmbankmentResult kAverageVelocity = RiprapResult<ERiprapEmbankment>(
      "Average Velocity", [](const ERiprapEmbankment& e) { return e.GetAverageVelocity(); },
      RiprapUnits::kVelocity);
  // Passed on unscaled as a length, so the getter must hold ft. A thickness held in inches would
  // show twelve times too large, as only the median size is multiplied by kInchesPerFoot.
  static constexpr EmbankmentResult kFullFlowThickness = RiprapResult<ERiprapEmbankment>(
      "Thickness required for all flow to pass thru Riprap",
      [](const ERiprapEmbankment& e) { return e.GetFullFlowThickness(); }, RiprapUnits::kLength);
  static constexpr EmbankmentResult kAllowableDepth = RiprapResult<ERiprapEmbankment>(
      "Allowable Flow Depth over the Riprap",
      [](const ERiprapEmbankment& e) { return e.GetAllowableDepth(); }, RiprapUnits::kLength);
  // Three decimals resolve n to a thousandth: 0.0354 shows as 0.035. The discharge computed from
  // it uses the full value, so a hand check with the printed n can differ slightly.
  static constexpr EmbankmentResult kSurfaceN = RiprapResult<ERiprapEmbankment>(
      "Manning's Roughness Coefficient (n)",
      [](const ERiprapEmbankment& e) { return e.GetSurfaceN(); }, RiprapUnits::kNone);
  static constexpr EmbankmentResult kSurfaceDischarge = RiprapResult<ERiprapEmbankment>(
      "Unit Discharge over Riprap using Manning's Equation",
      [](const ERiprapEmbankment& e) { return e.GetSurfaceDischarge(); },
      RiprapUnits::kUnitDischarge);
  // This is the demand that the two capacities below are measured against. The comparison is not
  // made here; the descriptors only read the figures.
  static constexpr EmbankmentResult kInterstitialDischarge = RiprapResult<ERiprapEmbankment>(
      "Required Interstitial Flow through the Riprap",
      [](const ERiprapEmbankment& e) { return e.GetInterstitialDischarge(); },
      RiprapUnits::kUnitDischarge);
  static constexpr EmbankmentResult kCapacity2D50 = RiprapResult<ERiprapEmbankment>(
      "Flow Provided by a riprap thickness of 2*d50",
      [](const ERiprapEmbankment& e) { return e.GetCapacity2D50(); }, RiprapUnits::kUnitDischarge);
  // Not in kEmbankmentResults, whose rows appear whatever the thickness verdict. Code that wants
  // to show this capacity has to name it directly, and adding it to that list would make it appear
  // in every case.
  static constexpr EmbankmentResult kCapacity4D50 = RiprapResult<ERiprapEmbankment>(
      "Flow Provided by a riprap thickness of 4*d50",
      [](const ERiprapEmbankment& e) { return e.GetCapacity4D50(); }, RiprapUnits::kUnitDischarge);
};

// The weir the embankment takes its overtopping from, as its grid lists it above the inputs:
// the weir's coefficient in its SI form in SI, as the embankment's own coefficient shows.
struct EmbankmentWeirResults {
  // The weir's figures are read through the embankment, so these descriptors have the same type as
  // the embankment's results and work on the same object. No list collects them; their order is up
  // to the code that shows them.
  static constexpr EmbankmentResult kFlow = RiprapResult<ERiprapEmbankment>(
      "Design Flow", [](const ERiprapEmbankment& e) { return e.GetWeirFlow(); },
      RiprapUnits::kFlow);
  // There is no ConvertedBy here, so the SI form has to come from the unit itself, whereas
  // kSizingCoefficientResult names a conversion function because its unit has no pair.
  static constexpr EmbankmentResult kCoefficient = RiprapResult<ERiprapEmbankment>(
      "Weir Coefficient", [](const ERiprapEmbankment& e) { return e.GetWeirCoeff(); },
      RiprapUnits::kWeirCoefficient);
  // A V-notch has no crest length.
  static constexpr EmbankmentResult kLength = RiprapResult<ERiprapEmbankment>(
      "Length", [](const ERiprapEmbankment& e) { return e.GetWeirLength(); }, RiprapUnits::kLength);
  static constexpr EmbankmentResult kHead = RiprapResult<ERiprapEmbankment>(
      "Head", [](const ERiprapEmbankment& e) { return e.GetWeirHead(); }, RiprapUnits::kLength);
};

// The embankment's results shown and printed whatever its thickness verdict, in their order.
inline constexpr std::array kEmbankmentResults{&EmbankmentResults::kManningStrickler,
                                               &EmbankmentResults::kOvertopDepth,
                                               &EmbankmentResults::kUnitDischarge,
                                               &EmbankmentResults::kSlope,
                                               &EmbankmentResults::kSlopeAngle,
                                               &EmbankmentResults::kSmallestMedianSize,
                                               &EmbankmentResults::kSmallestMedianSizeInFeet,
                                               &EmbankmentResults::kInterstitialVelocity,
                                               &EmbankmentResults::kAverageVelocity,
                                               &EmbankmentResults::kFullFlowThickness,
                                               &EmbankmentResults::kAllowableDepth,
                                               &EmbankmentResults::kSurfaceN,
                                               &EmbankmentResults::kSurfaceDischarge,
                                               &EmbankmentResults::kInterstitialDischarge,
                                               &EmbankmentResults::kCapacity2D50};

// Culvert outlet apron: the tailwater and the diameter its equations took.
using CulvertApronResult = KeywordCards::ResultField<ERiprapCulvertApron>;
// Reads the depth the equations took, not the entry, so that the printed figures let a reader
// repeat the computation even where the two differ.
inline constexpr CulvertApronResult kTailwaterUsedResult = RiprapResult<ERiprapCulvertApron>(
    "Tailwater Depth Used in Computations",
    [](const ERiprapCulvertApron& a) { return a.GetTailwaterUsed(); }, RiprapUnits::kLength);
// A length in ft (m), with no factor for inches: a 36 in culvert shows as 3.000 ft.
inline constexpr CulvertApronResult kDiameterUsedResult = RiprapResult<ERiprapCulvertApron>(
    "Culvert Diameter Used in Computations",
    [](const ERiprapCulvertApron& a) { return a.GetDiameterUsed(); }, RiprapUnits::kLength);
// The array's element type and size are deduced from its entries, so adding a result needs no
// count to be changed. A descriptor of another structure has a different type and fails to compile
// here.
inline constexpr std::array kCulvertApronResults{&kTailwaterUsedResult, &kDiameterUsedResult};

// Wave attack: the coefficients the method holds, shown among the inputs, and its results.
using WaveAttackResult = KeywordCards::ResultField<ERiprapWaveAttack>;
// No list fixes an order for these, because the coefficients stand among the inputs and the
// results elsewhere. The code that shows them picks each by name.
struct WaveAttackResults {
  static constexpr WaveAttackResult kArmorRoughness = RiprapResult<ERiprapWaveAttack>(
      "Armor Roughness Coefficient",
      [](const ERiprapWaveAttack& a) { return a.GetArmorRoughness(); }, RiprapUnits::kNone);
  // The label and the getter name this coefficient differently, so a search for the printed words
  // finds only this row and not the calculation behind it.
  static constexpr WaveAttackResult kHudsonCoeff = RiprapResult<ERiprapWaveAttack>(
      "Empirical Riprap Coefficient", [](const ERiprapWaveAttack& a) { return a.GetHudsonCoeff(); },
      RiprapUnits::kNone);
  static constexpr WaveAttackResult kPilarczykCoeff = RiprapResult<ERiprapWaveAttack>(
      "Pilarczyk Coefficient", [](const ERiprapWaveAttack& a) { return a.GetPilarczykCoeff(); },
      RiprapUnits::kNone);
  // Without a unit the number is the same in both systems, as with the three coefficients above
  // it.
  static constexpr WaveAttackResult kStabilityUpgrade = RiprapResult<ERiprapWaveAttack>(
      "Stability Upgrade Factor",
      [](const ERiprapWaveAttack& a) { return a.GetStabilityUpgrade(); }, RiprapUnits::kNone);
  // The stone's whole weight per volume, which changes with the unit system. The relative weight
  // below does not: stone of 165 lb/ft^3 in water of 62.4 lb/ft^3 gives (165 − 62.4) / 62.4 =
  // 1.644 in either.
  static constexpr WaveAttackResult kRiprapUnitWeight = RiprapResult<ERiprapWaveAttack>(
      "Unit Weight of Riprap", [](const ERiprapWaveAttack& a) { return a.GetUnitWeightRiprap(); },
      RiprapUnits::kUnitWeight);
  // The weight of a single stone, hence a unit of its own: kUnitWeight would convert it as a
  // weight per volume. Weight grows with the cube of the size, so a stone twice as large weighs
  // eight times as much.
  static constexpr WaveAttackResult kMedianWeight = RiprapResult<ERiprapWaveAttack>(
      "Weight of Median Riprap Particle Size",
      [](const ERiprapWaveAttack& a) { return a.GetW50(); }, RiprapUnits::kStoneWeight);
  // The submerged unit weight relative to the water's: a ratio, the same in SI.
  static constexpr WaveAttackResult kRelativeUnitWeight = RiprapResult<ERiprapWaveAttack>(
      "Relative Unit Weight of Riprap",
      [](const ERiprapWaveAttack& a) { return a.GetRelativeUnitWeight(); }, RiprapUnits::kNone);
  static constexpr WaveAttackResult kBreakerParameter = RiprapResult<ERiprapWaveAttack>(
      "Dimensionless Breaker Parameter",
      [](const ERiprapWaveAttack& a) { return a.GetBreakerParameter(); }, RiprapUnits::kNone);
};

// The design wave the wave attack takes, as its own dialog and the riprap grid show it.
using WaveResult = KeywordCards::ResultField<WaveCalcs::EWave>;
// The wind velocity coefficient is held per ft/s; per m/s it is this much larger.
inline double WindCoefficientPerMetre(double perFoot) {
  // A coefficient per unit of velocity grows when that unit grows, the opposite of a velocity:
  // 0.0100 per ft/s shows as 0.0327 per m/s. This serves the display only; the value in the wave
  // stays per ft/s.
  return perFoot * 3.27102803739;
}
// The readers take the wave itself and not the wave attack that uses it, so a grid that shows both
// has to hand each group of rows its own object.
struct DesignWaveResults {
  // Built without RiprapResult, which would set three decimals and show a value such as 0.0123 as
  // 0.012. It names no unit, so the SI form comes entirely from the conversion function.
  static constexpr WaveResult kWindVelocityCoeff =
      WaveResult{"Wind Velocity Coefficient",
                 [](const WaveCalcs::EWave& w) { return w.GetWindVelocityCoeff(); }}
          .Decimals(4)
          .ConvertedBy(WindCoefficientPerMetre);
  static constexpr WaveResult kDragCoeff = RiprapResult<WaveCalcs::EWave>(
      "Coefficient of Drag", [](const WaveCalcs::EWave& w) { return w.GetDragCoeff(); },
      RiprapUnits::kNone);
  // A true velocity, so the unit's own conversion applies and no function is named, unlike the
  // coefficient above.
  static constexpr WaveResult kFrictionVelocity = RiprapResult<WaveCalcs::EWave>(
      "Friction Velocity", [](const WaveCalcs::EWave& w) { return w.GetFrictionVelocity(); },
      RiprapUnits::kVelocity);
  // The fetch, height and period without dimension are pure numbers. Giving one of them a length
  // or time unit because of its label would rescale it in SI and make it wrong.
  static constexpr WaveResult kDimensionlessFetch = RiprapResult<WaveCalcs::EWave>(
      "Dimensionless Fetch Length",
      [](const WaveCalcs::EWave& w) { return w.GetDimensionlessFetch(); }, RiprapUnits::kNone);
  static constexpr WaveResult kDimensionlessHeight = RiprapResult<WaveCalcs::EWave>(
      "Dimensionless Wave Height",
      [](const WaveCalcs::EWave& w) { return w.GetDimensionlessHeight(); }, RiprapUnits::kNone);
  // The percentage names the share of the highest waves, so a smaller one stands for a rarer and
  // higher wave. Of the three heights here the 10% one is therefore expected to be the lowest and
  // the 1% one the highest.
  static constexpr WaveResult kHeight10 = RiprapResult<WaveCalcs::EWave>(
      "10% Wave Height", [](const WaveCalcs::EWave& w) { return w.GetHeight10(); },
      RiprapUnits::kLength);
  static constexpr WaveResult kHeight5 = RiprapResult<WaveCalcs::EWave>(
      "5% Wave Height", [](const WaveCalcs::EWave& w) { return w.GetHeight5(); },
      RiprapUnits::kLength);
  static constexpr WaveResult kHeight1 = RiprapResult<WaveCalcs::EWave>(
      "1% Wave Height", [](const WaveCalcs::EWave& w) { return w.GetHeight1(); },
      RiprapUnits::kLength);
  static constexpr WaveResult kDimensionlessPeriod = RiprapResult<WaveCalcs::EWave>(
      "Dimensionless Wave Period",
      [](const WaveCalcs::EWave& w) { return w.GetDimensionlessPeriod(); }, RiprapUnits::kNone);
  // A calculated wave's; an entered one's are its inputs.
  static constexpr WaveResult kSignificantHeight = RiprapResult<WaveCalcs::EWave>(
      "Significant Wave Height", [](const WaveCalcs::EWave& w) { return w.GetSignificantHeight(); },
      RiprapUnits::kLength);
  // Seconds are the same in both unit systems, so the unit adds a label and the number does not
  // change.
  static constexpr WaveResult kPeriod = RiprapResult<WaveCalcs::EWave>(
      "Wave Period", [](const WaveCalcs::EWave& w) { return w.GetPeriod(); },
      RiprapUnits::kSeconds);
};

// A check dam.
using CheckDamResult = KeywordCards::ResultField<ECheckDams>;
// These readers take the dam's public fields directly instead of getters. Renaming a field stops
// the build here, but a field that has not been computed yet is shown as it stands, since no
// reader checks for that.
struct CheckDamResults {
  static constexpr CheckDamResult kUnitDischarge = RiprapResult<ECheckDams>(
      "Discharge Per Unit Width", [](const ECheckDams& d) { return d.m_unitDischarge; },
      RiprapUnits::kUnitDischarge);
  // The label limits the figure to a free overfall, so the words belong to the result and should
  // not be shortened to a plain scour depth.
  static constexpr CheckDamResult kScourDepth = RiprapResult<ECheckDams>(
      "Local Scour Depth for a free overfall", [](const ECheckDams& d) { return d.m_scourDepth; },
      RiprapUnits::kLength);
  static constexpr CheckDamResult kHeadDrop = RiprapResult<ECheckDams>(
      "Total Head Drop", [](const ECheckDams& d) { return d.m_headDrop; }, RiprapUnits::kLength);
  static constexpr CheckDamResult kUnsupportedHeight = RiprapResult<ECheckDams>(
      "Unsupported Height of Structure", [](const ECheckDams& d) { return d.m_unsupportedHeight; },
      RiprapUnits::kLength);
};
// The list decides which rows appear and in what order. A result added to the struct stays
// invisible to code that walks this list until its address is entered here.
inline constexpr std::array kCheckDamResults{
    &CheckDamResults::kUnitDischarge, &CheckDamResults::kScourDepth, &CheckDamResults::kHeadDrop,
    &CheckDamResults::kUnsupportedHeight};

// A drop into a stilling basin: every result a length, in its order.
using CheckDropResult = KeywordCards::ResultField<ECheckDrop>;
// All thirteen results have one type and one unit, so neither the compiler nor the printed unit
// would reveal a reader that takes the wrong field. Label and field have to be matched by eye when
// a row is changed.
struct CheckDropResults {
  // A head is a length: by the usual definition, depth plus velocity head, water 4 ft deep at 8
  // ft/s has 4 + 8² / (2 · 32.2), about 4.99 ft.
  static constexpr CheckDropResult kSpecificHead = RiprapResult<ECheckDrop>(
      "Specific head in the approach channel", [](const ECheckDrop& d) { return d.m_specificHead; },
      RiprapUnits::kLength);
  static constexpr CheckDropResult kCriticalDepth = RiprapResult<ECheckDrop>(
      "Critical Depth", [](const ECheckDrop& d) { return d.m_criticalDepth; },
      RiprapUnits::kLength);
  // Measured from the basin floor, while the next row is measured from the crest. The two figures
  // have different reference levels and cannot be compared directly.
  static constexpr CheckDropResult kMinTailwater = RiprapResult<ECheckDrop>(
      "Minimum Height for Tailwater Surface above the Floor of the Basin",
      [](const ECheckDrop& d) { return d.m_minTailwater; }, RiprapUnits::kLength);
  static constexpr CheckDropResult kTailwaterBelowCrest = RiprapResult<ECheckDrop>(
      "Vertical Distance of Tailwater Below the Crest",
      [](const ECheckDrop& d) { return d.m_tailwaterBelowCrest; }, RiprapUnits::kLength);
  static constexpr CheckDropResult kCrestToFloor = RiprapResult<ECheckDrop>(
      "Height from Crest to Stilling Basin Floor",
      [](const ECheckDrop& d) { return d.m_crestToFloor; }, RiprapUnits::kLength);
  // The two literals join into one label, and the space before the first closing quote keeps the
  // words apart. This distance is the first of three legs through the basin and starts at the
  // headwall.
  static constexpr CheckDropResult kNappeDistance = RiprapResult<ECheckDrop>(
      "Distance from the Headwall to the Point where the Surface of the Upper Nappe Strikes the "
      "Stilling Basin Floor",
      [](const ECheckDrop& d) { return d.m_nappeDistance; }, RiprapUnits::kLength);
  // The second leg starts where the first ends, at the point where the nappe strikes the floor,
  // and not at the headwall.
  static constexpr CheckDropResult kDistanceToBlocks = RiprapResult<ECheckDrop>(
      "Distance from the Point at which the Surface of the Upper Nappe Strikes the Stilling "
      "Basin Floor to the Upstream Face of the Floor Blocks",
      [](const ECheckDrop& d) { return d.m_distanceToBlocks; }, RiprapUnits::kLength);
  // The last leg, from the upstream face of the blocks to the end of the basin; the blocks' own
  // depth along the flow lies within it.
  static constexpr CheckDropResult kDistanceToEnd = RiprapResult<ECheckDrop>(
      "Distance between the Upstream Face of the Floor Blocks and the End of the Stilling Basin",
      [](const ECheckDrop& d) { return d.m_distanceToEnd; }, RiprapUnits::kLength);
  // By their labels the three legs laid end to end span the basin: 10, 8 and 12 ft would make 30
  // ft. The length is read from its own field and not added up here, so the printed legs, each
  // rounded, can differ from it in the last decimal.
  static constexpr CheckDropResult kBasinLength = RiprapResult<ECheckDrop>(
      "Minimum Length of the Stilling Basin", [](const ECheckDrop& d) { return d.m_basinLength; },
      RiprapUnits::kLength);
  static constexpr CheckDropResult kBlockHeight = RiprapResult<ECheckDrop>(
      "Height of Floor Blocks", [](const ECheckDrop& d) { return d.m_blockHeight; },
      RiprapUnits::kLength);
  // One figure serves two dimensions, the width of a block and the gap to the next. With 1.5 ft,
  // the blocks repeat every 3 ft.
  static constexpr CheckDropResult kBlockWidth = RiprapResult<ECheckDrop>(
      "Recommended Width and Spacing of Floor Blocks",
      [](const ECheckDrop& d) { return d.m_blockWidth; }, RiprapUnits::kLength);
  static constexpr CheckDropResult kEndSillHeight = RiprapResult<ECheckDrop>(
      "End Sill Height", [](const ECheckDrop& d) { return d.m_endSillHeight; },
      RiprapUnits::kLength);
  // Counted from the tailwater and not from the floor: with 5 ft of tailwater in the basin and 1.5
  // ft shown here, the wall stands 6.5 ft above the floor.
  static constexpr CheckDropResult kSidewallHeight = RiprapResult<ECheckDrop>(
      "Sidewall Height above the Tailwater Level",
      [](const ECheckDrop& d) { return d.m_sidewallHeight; }, RiprapUnits::kLength);
};
// The rows follow the water: the approach flow first, then the levels and the distances along the
// basin, and last the blocks, the sill and the side walls.
inline constexpr std::array kCheckDropResults{
    &CheckDropResults::kSpecificHead,     &CheckDropResults::kCriticalDepth,
    &CheckDropResults::kMinTailwater,     &CheckDropResults::kTailwaterBelowCrest,
    &CheckDropResults::kCrestToFloor,     &CheckDropResults::kNappeDistance,
    &CheckDropResults::kDistanceToBlocks, &CheckDropResults::kDistanceToEnd,
    &CheckDropResults::kBasinLength,      &CheckDropResults::kBlockHeight,
    &CheckDropResults::kBlockWidth,       &CheckDropResults::kEndSillHeight,
    &CheckDropResults::kSidewallHeight};

// Bendway weirs: every result a length, in its order.
using BendwayWeirResult = KeywordCards::ResultField<EBendwayWeirs>;
// Heights, lengths, spacings and top widths come as bounds, the maximum before the minimum, while
// the two key dimensions have a minimum only. Both bounds of a pair have the same type and unit,
// so an exchanged pair would compile and print under the wrong labels.
struct BendwayWeirResults {
  static constexpr BendwayWeirResult kMaxHeight = RiprapResult<EBendwayWeirs>(
      "Maximum Bendway Weir Height", [](const EBendwayWeirs& w) { return w.m_maxHeight; },
      RiprapUnits::kLength);
  static constexpr BendwayWeirResult kMinHeight = RiprapResult<EBendwayWeirs>(
      "Minimum Bendway Weir Height", [](const EBendwayWeirs& w) { return w.m_minHeight; },
      RiprapUnits::kLength);
  // The field behind this row is m_bankHeightAtLine: the weir's height where it meets the bank, a
  // single value beside the two bounds above.
  static constexpr BendwayWeirResult kHeightAtBankline = RiprapResult<EBendwayWeirs>(
      "Height of Bendway Weir Structure at Bankline",
      [](const EBendwayWeirs& w) { return w.m_bankHeightAtLine; }, RiprapUnits::kLength);
  // A depth down into the stream bed. The key length further down runs into the bank instead, so
  // the two rows describe different directions and neither replaces the other.
  static constexpr BendwayWeirResult kMinKeyDepth = RiprapResult<EBendwayWeirs>(
      "Minimum Key Depth in Stream Bed", [](const EBendwayWeirs& w) { return w.m_minKeyDepth; },
      RiprapUnits::kLength);
  static constexpr BendwayWeirResult kMaxLength = RiprapResult<EBendwayWeirs>(
      "Maximum Bendway Weir Length", [](const EBendwayWeirs& w) { return w.m_maxLength; },
      RiprapUnits::kLength);
  static constexpr BendwayWeirResult kMinLength = RiprapResult<EBendwayWeirs>(
      "Minimum Bendway Weir Length", [](const EBendwayWeirs& w) { return w.m_minLength; },
      RiprapUnits::kLength);
  // The spacings are limits for a layout, not a chosen one. The rows show both bounds as computed,
  // without comparing them.
  static constexpr BendwayWeirResult kMaxSpacing = RiprapResult<EBendwayWeirs>(
      "Maximum Bendway Weir Spacing", [](const EBendwayWeirs& w) { return w.m_maxSpacing; },
      RiprapUnits::kLength);
  static constexpr BendwayWeirResult kMinSpacing = RiprapResult<EBendwayWeirs>(
      "Minimum Bendway Weir Spacing", [](const EBendwayWeirs& w) { return w.m_minSpacing; },
      RiprapUnits::kLength);
  static constexpr BendwayWeirResult kMinKeyLength = RiprapResult<EBendwayWeirs>(
      "Minimum Key Length into Bank", [](const EBendwayWeirs& w) { return w.m_minKeyLength; },
      RiprapUnits::kLength);
  static constexpr BendwayWeirResult kMaxTopWidth = RiprapResult<EBendwayWeirs>(
      "Maximum Weir Top Width", [](const EBendwayWeirs& w) { return w.m_maxTopWidth; },
      RiprapUnits::kLength);
  static constexpr BendwayWeirResult kMinTopWidth = RiprapResult<EBendwayWeirs>(
      "Minimum Weir Top Width", [](const EBendwayWeirs& w) { return w.m_minTopWidth; },
      RiprapUnits::kLength);
};
// Each entry is a pointer to a static member, whose address is a constant; that is what allows the
// list itself to be constexpr.
inline constexpr std::array kBendwayWeirResults{
    &BendwayWeirResults::kMaxHeight,        &BendwayWeirResults::kMinHeight,
    &BendwayWeirResults::kHeightAtBankline, &BendwayWeirResults::kMinKeyDepth,
    &BendwayWeirResults::kMaxLength,        &BendwayWeirResults::kMinLength,
    &BendwayWeirResults::kMaxSpacing,       &BendwayWeirResults::kMinSpacing,
    &BendwayWeirResults::kMinKeyLength,     &BendwayWeirResults::kMaxTopWidth,
    &BendwayWeirResults::kMinTopWidth};

// Bendway spurs: the orientation and top width the design sets, shown among the inputs, and
// the layout results.
using BendwaySpurResult = KeywordCards::ResultField<EBendwaySpurs>;
// Six results are declared but the list below takes four: the orientation and the top width stand
// among the inputs, and listing them as well would show them twice.
struct BendwaySpurResults {
  // The angle is measured from the tangent to the bank and is held in degrees, so it reads the
  // same in both unit systems.
  static constexpr BendwaySpurResult kOrientation = RiprapResult<EBendwaySpurs>(
      "Spur Orientation Relative to Bank Tangent",
      [](const EBendwaySpurs& s) { return s.m_orientation; }, RiprapUnits::kDegrees);
  static constexpr BendwaySpurResult kTopWidth = RiprapResult<EBendwaySpurs>(
      "Minimum Top Width of Embankment Spurs", [](const EBendwaySpurs& s) { return s.m_topWidth; },
      RiprapUnits::kLength);
  static constexpr BendwaySpurResult kEffectiveLength = RiprapResult<EBendwaySpurs>(
      "Effective Length of Spur, or the Distance between Arcs Describing the Toe of Spurs and "
      "the Desired Bank Line",
      [](const EBendwaySpurs& s) { return s.m_effectiveLength; }, RiprapUnits::kLength);
  // The label says where the spacing is measured because in a bend it matters: the noses and the
  // bank ends lie on arcs of different radius, so spurs are not equally far apart at both.
  static constexpr BendwaySpurResult kNoseSpacing = RiprapResult<EBendwaySpurs>(
      "Spacing between Spurs at the Nose", [](const EBendwaySpurs& s) { return s.m_noseSpacing; },
      RiprapUnits::kLength);
  static constexpr BendwaySpurResult kMaxHeight = RiprapResult<EBendwaySpurs>(
      "Maximum Spur Height", [](const EBendwaySpurs& s) { return s.m_maxHeight; },
      RiprapUnits::kLength);
  // Kept as rise over run (0.5, a 1V:2H face), said as run per unit rise as every side slope is.
  static constexpr BendwaySpurResult kMaxSideSlope = RiprapResult<EBendwaySpurs>(
      "Maximum Side Slopes of the Spur",
      [](const EBendwaySpurs& s) { return s.m_maxSideSlope > 0.0 ? 1.0 / s.m_maxSideSlope : 0.0; },
      DisplayUnits::kSideSlope);
};
// The side slope is the one entry whose reader computes: a stored 0.5 shows as 1 / 0.5 = 2.000. A
// stored 0, as before a computation, shows as 0 and is never divided by.
inline constexpr std::array kBendwaySpurResults{
    &BendwaySpurResults::kEffectiveLength, &BendwaySpurResults::kNoseSpacing,
    &BendwaySpurResults::kMaxHeight, &BendwaySpurResults::kMaxSideSlope};

}  // namespace RiprapCalcs
