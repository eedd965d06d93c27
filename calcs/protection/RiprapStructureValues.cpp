/*
 * Binds declared inputs of the riprap structures to the places in an analysis that hold them, and
 * lists the results in one constant table that callers walk or search by caption or by declaration
 * address. Reach finds the part of the analysis, gives the mask of structure types and says
 * whether the current choices show that part; Declared combines this with an input to make a
 * StructureValue. Storing goes straight to the part, while reading first asks the shown test and
 * gives nullopt for a hidden value. The table holds no analysis data: that lives in the
 * ERiprapCalcs passed to each call. The limit tag given at declaration later steers
 * TypedValueRange and TypedValueWarning.
 */
#include "calcs/protection/RiprapStructureValues.h"

#include "calcs/protection/RiprapCalcs.h"
#include "calcs/protection/RiprapRanges.h"
#include "core/NumberFormat.h"

namespace RiprapCalcs {

// Looks only at the pier's own velocity choice, not at whether the pier is the selected structure.
// As a shown test below it replaces the pier's default, so the bridge average velocity and the
// adjustment factor appear and vanish together.
bool PierUsesAverageVelocity(const ERiprapCalcs& calc) {
  return calc.Pier().GetVelocityType() == ERiprapPier::AVERAGE_VELOCITY;
}

// The counterpart for the local velocity near the pier. The two tests compare one setting with
// different constants, so they are never both true and a reader never gets both velocities.
bool PierUsesLocalVelocity(const ERiprapCalcs& calc) {
  return calc.Pier().GetVelocityType() == ERiprapPier::LOCAL_VELOCITY;
}

namespace {

// Each constant is the mask of a single structure type, so masks combine with |. For example,
// kRevetment | kSpur marks a value that both of those structures hold. They are constexpr because
// Declared takes its mask as a template argument.
constexpr unsigned kRevetment = TypeBit(ERiprapCalcs::REVETMENT);
constexpr unsigned kPier = TypeBit(ERiprapCalcs::PIER);
constexpr unsigned kAbutment = TypeBit(ERiprapCalcs::ABUTMENT);
constexpr unsigned kSpur = TypeBit(ERiprapCalcs::SPUR);
constexpr unsigned kEmbankment = TypeBit(ERiprapCalcs::EMBANKMENT);
constexpr unsigned kCulvertApron = TypeBit(ERiprapCalcs::CULVERT_APRON);
constexpr unsigned kBottomlessCulvert = TypeBit(ERiprapCalcs::BOTTOMLESS_CULVERT);
constexpr unsigned kWaveAttack = TypeBit(ERiprapCalcs::WAVE_ATTACK);
constexpr unsigned kCheckDams = TypeBit(ERiprapCalcs::CHECK_DAMS_DROP);
constexpr unsigned kBendway = TypeBit(ERiprapCalcs::BENDWAY);

using Found = std::optional<StoredValue>;
// What a reader returns when the current choices hide a value. It differs from a stored 0, which
// comes back as a StoredValue.
constexpr Found kUnused = std::nullopt;

// How the analysis reaches the part of a structure that holds declared inputs (as the
// analysis is const or not), and whether the structure's choice shows that part.
template <typename Part>
struct Reach;

// A part that every choice of its structure shows.
struct ShownAlways {
  // Has the exact signature of Declared's shown parameter, so a Reach that inherits it can supply
  // &Reach<Part>::Shown as the default test.
  static bool Shown(const ERiprapCalcs&) { return true; }
};

template <>
struct Reach<ERiprapBaseCalcs> : ShownAlways {
  // Goes to whichever structure is selected at the time of the call, so one shared value reads and
  // writes a different object after the selection changes. SelectedStructure() is dereferenced
  // unchecked and must yield a structure. There is no kTypes here, because no single mask fits the
  // base; Shared has to pass one.
  static auto& Of(auto& c) { return *c.SelectedStructure(); }
};

template <>
struct Reach<ERiprapRevetment> : ShownAlways {
  static constexpr unsigned kTypes = kRevetment;
  // Because c is auto&, it binds to a const or a non-const analysis and the returned reference
  // follows suit. One function thus serves both the storing and the reading lambda in Declared.
  // The accessor must return a reference, or this would not compile.
  static auto& Of(auto& c) { return c.Revetment(); }
};

template <>
struct Reach<ERiprapSpur> : ShownAlways {
  static constexpr unsigned kTypes = kSpur;
  static auto& Of(auto& c) { return c.Spur(); }
};

template <>
struct Reach<ERiprapPier> : ShownAlways {
  static constexpr unsigned kTypes = kPier;
  static auto& Of(auto& c) { return c.Pier(); }
};

template <>
struct Reach<ERiprapEmbankment> : ShownAlways {
  static constexpr unsigned kTypes = kEmbankment;
  static auto& Of(auto& c) { return c.Embankment(); }
};

template <>
struct Reach<ERiprapWaveAttack> : ShownAlways {
  static constexpr unsigned kTypes = kWaveAttack;
  static auto& Of(auto& c) { return c.WaveAttack(); }
};

template <>
struct Reach<WaveCalcs::EWave> : ShownAlways {
  static constexpr unsigned kTypes = kWaveAttack;
  // The wave is a part nested inside wave attack, so it is reached in two steps but keeps the wave
  // attack mask.
  static auto& Of(auto& c) { return c.WaveAttack().Wave(); }
};

template <>
struct Reach<ECheckDams> {
  static constexpr unsigned kTypes = kCheckDams;
  static auto& Of(auto& c) { return c.CheckDamsDrop().CheckDams(); }
  // Check dams and check drops share one structure type, so the mask cannot tell them apart. This
  // test does, and the drop's test is its negation: exactly one of the two parts is shown at any
  // time.
  static bool Shown(const ERiprapCalcs& c) { return IsCheckDam(c); }
};

template <>
struct Reach<ECheckDrop> {
  static constexpr unsigned kTypes = kCheckDams;
  static auto& Of(auto& c) { return c.CheckDamsDrop().CheckDrop(); }
  static bool Shown(const ERiprapCalcs& c) { return !IsCheckDam(c); }
};

template <>
struct Reach<EBendwayWeirs> {
  static constexpr unsigned kTypes = kBendway;
  static auto& Of(auto& c) { return c.Bendway().Weirs(); }
  static bool Shown(const ERiprapCalcs& c) {
    // Weirs are shown only for this exact selection.
    return c.Bendway().GetSelType() == ERiprapBendwaySpursWeirs::WEIRS;
  }
};

template <>
struct Reach<EBendwaySpurs> {
  static constexpr unsigned kTypes = kBendway;
  static auto& Of(auto& c) { return c.Bendway().Spurs(); }
  // Defined as the negation of the weirs' test, so any selection other than WEIRS shows the spurs
  // and the two parts can never be shown or hidden together.
  static bool Shown(const ERiprapCalcs& c) { return !Reach<EBendwayWeirs>::Shown(c); }
};

template <>
struct Reach<ERiprapCulvertApron> : ShownAlways {
  static constexpr unsigned kTypes = kCulvertApron;
  static auto& Of(auto& c) { return c.CulvertApron(); }
};

template <>
struct Reach<ERiprapBottomlessCulvert> : ShownAlways {
  static constexpr unsigned kTypes = kBottomlessCulvert;
  static auto& Of(auto& c) { return c.BottomlessCulvert(); }
};

template <>
struct Reach<ERiprapAbutment> : ShownAlways {
  static constexpr unsigned kTypes = kAbutment;
  static auto& Of(auto& c) { return c.Abutment(); }
};

// The structure value of a declared input: its caption, unit and range are the declaration's,
// and the structures of the types hold it while shown says their choices show it. A value is
// typed, checked and found as its row shows it.
template <typename Part, const KeywordCards::InputField<Part>& input,
          bool (*shown)(const ERiprapCalcs&) = &Reach<Part>::Shown,
          unsigned types = Reach<Part>::kTypes>
StructureValue Declared(ValueLimit limit = ValueLimit::kNone) {
  // The initializers are positional and must follow the member order of StructureValue. Both
  // lambdas capture nothing, since input and shown are template parameters, so each input gets its
  // own pair of functions. Neither lambda looks at types: the mask is only recorded here, and it
  // matters most for shared values, whose part is whatever structure is selected. The storing
  // lambda does not ask shown either, so a value can be stored while it is hidden.
  return {input.label,
          types,
          input.Unit(),
          limit,
          [](ERiprapCalcs& c, int, double v) { input.StoreShown(Reach<Part>::Of(c), v); },
          [](const ERiprapCalcs& c, int) {
            // Tested before the part is read, so a number left over from an earlier choice is not
            // reported. A bend radius stored for a revetment in a bend, for instance, reads as
            // nullopt once the location is changed to one outside the bends.
            if (!shown(c)) {
              return kUnused;
            }
            const Part& part = Reach<Part>::Of(c);
            // Carries the value in two forms, the one ShownValue gives and the one Value gives.
            // Their order must match the members of StoredValue.
            return Found(StoredValue{input.keyword, input.ShownValue(part), input.Value(part)});
          },
          input.range,
          &input,
          input.DecimalsShown(false),
          input.DecimalsShown(true),
          input.keyword};
}

// The values that several structures share, held by the chosen structure's base.
template <const KeywordCards::InputField<ERiprapBaseCalcs>& input, unsigned types>
StructureValue Shared() {
  // Both template arguments after the input have to be spelled out: types has no default for the
  // base, and shown comes before it in the parameter list.
  return Declared<ERiprapBaseCalcs, input, &Reach<ERiprapBaseCalcs>::Shown, types>();
}

// A revetment in a straight reach does not use the radius.
bool RevetmentInBend(const ERiprapCalcs& c) {
  // Only the two bend locations count; every other location hides the radius.
  const int location = c.Revetment().GetProtectionLocation();
  return location == ERiprapRevetment::INSIDE_OF_BEND ||
         location == ERiprapRevetment::OUTSIDE_OF_BEND;
}
// An angle of 0 is not entered yet.
bool SlopeEntered(const ERiprapCalcs& c) {
  // Reading gives nullopt while the angle is exactly 0. Storing does not pass through this test,
  // so a first angle can still be entered, and it becomes readable once it is non-zero.
  return c.WaveAttack().m_slopeAngle != 0.0;
}
// Gates the stability factor, which is read back only while this method is chosen. Switching to
// another method hides the factor without clearing it.
bool Pilarczyk(const ERiprapCalcs& c) {
  return c.WaveAttack().GetMethod() == ERiprapWaveAttack::PILARCZYK;
}

// One value serves six structure types, because the number lives in their common base. A new
// structure that uses it needs its bit added to this mask.
const StructureValue kSpecificGravityOfRiprap =
    Shared<kSpecificGravityInput,
           kRevetment | kPier | kAbutment | kSpur | kEmbankment | kWaveAttack>();
const StructureValue kSafetyFactor =
    Shared<kSafetyFactorInput, kRevetment | kPier | kAbutment | kSpur>();
// Passes its own test in place of the revetment's default, which would show the radius in a
// straight reach too.
const StructureValue kRevetmentBendRadius =
    Declared<ERiprapRevetment, kBendRadiusInput<ERiprapRevetment>, RevetmentInBend>();
// Revetment and spur each hold their own radius, so there are two values, each with a one-type
// mask, instead of one shared value. The spur's radius has no bend condition. The velocity,
// surface width and bank angle pairs are split in the same way.
const StructureValue kSpurBendRadius = Declared<ERiprapSpur, kBendRadiusInput<ERiprapSpur>>();
const StructureValue kStabilityCoefficient = Shared<kStabilityCoeffInput, kRevetment | kSpur>();
const StructureValue kLocalDepthOfFlow = Declared<ERiprapRevetment, kLocalDepthInput>();
const StructureValue kFlowDepthAtEndOfSpurs = Declared<ERiprapSpur, kSpurDepthInput>();
const StructureValue kBlanketThicknessCoefficient =
    Shared<kThicknessCoeffInput, kRevetment | kSpur>();
const StructureValue kVelocityDistributionCoefficient =
    Declared<ERiprapSpur, kVelocityCoeffInput>();
const StructureValue kRevetmentVelocity =
    Declared<ERiprapRevetment, kChannelVelocityInput<ERiprapRevetment>>();
const StructureValue kSpurVelocity = Declared<ERiprapSpur, kChannelVelocityInput<ERiprapSpur>>();
const StructureValue kRevetmentSurfaceWidth =
    Declared<ERiprapRevetment, kSurfaceWidthInput<ERiprapRevetment>>();
const StructureValue kSpurSurfaceWidth = Declared<ERiprapSpur, kSurfaceWidthInput<ERiprapSpur>>();
const StructureValue kLocalVelocityNearPier =
    Declared<ERiprapPier, kPierVelocityInput, PierUsesLocalVelocity>();
const StructureValue kBridgeAverageVelocity =
    Declared<ERiprapPier, kBridgeVelocityInput, PierUsesAverageVelocity>();
const StructureValue kVelocityAdjustmentFactor =
    Declared<ERiprapPier, kVelocityAdjustmentInput, PierUsesAverageVelocity>();
const StructureValue kPierWidth = Declared<ERiprapPier, kPierWidthInput>();
const StructureValue kContractionScourDepth = Declared<ERiprapPier, kScourDepthInput>();
const StructureValue kBedFormDepth = Declared<ERiprapPier, kBedFormDepthInput>();
const StructureValue kEnteredRiprapExtent = Declared<ERiprapPier, kEnteredExtentInput>();
const StructureValue kTotalDischarge = Declared<ERiprapEmbankment, kEmbankmentDischargeInput>();
const StructureValue kEmbankmentSlope = Declared<ERiprapEmbankment, kEmbankmentSlopeInput>();
const StructureValue kEmbankmentOvertoppingLength =
    Declared<ERiprapEmbankment, kOvertopLengthInput>();
const StructureValue kWeirFlowCoefficient = Declared<ERiprapEmbankment, kCrestCoeffInput>();
const StructureValue kUniformityCoefficient = Declared<ERiprapEmbankment, kUniformityInput>();
const StructureValue kPorosity = Declared<ERiprapEmbankment, kPorosityInput>();
const StructureValue kAngleOfRepose = Declared<ERiprapEmbankment, kAngleOfReposeInput>();
const StructureValue kAngleOfSlopeInclination =
    Declared<ERiprapWaveAttack, kSlopeInclinationInput, SlopeEntered>();
const StructureValue kFreeboard = Declared<ERiprapWaveAttack, kFreeboardInput>();
// The limit tag travels with the value. TypedValueRange has no special case for this one and
// answers with the declaration's range.
const StructureValue kDesignWaveHeight =
    Declared<WaveCalcs::EWave, WaveCalcs::kDesignHeightInput>(ValueLimit::kWaveHeight);
const StructureValue kSpecificGravityOfWater =
    Declared<ERiprapWaveAttack, kWaterSpecificGravityInput>();
const StructureValue kStabilityFactor =
    Declared<ERiprapWaveAttack, kStabilityFactorInput, Pilarczyk>();
const StructureValue kRevetmentBankAngle =
    Declared<ERiprapRevetment, kBankAngleInput<ERiprapRevetment>>();
const StructureValue kSpurBankAngle = Declared<ERiprapSpur, kBankAngleInput<ERiprapSpur>>();

const StructureValue kAbutmentSetBackLength = Declared<ERiprapAbutment, kSetBackLengthInput>();
const StructureValue kAbutmentMainChannelDepth =
    Declared<ERiprapAbutment, kMainChannelDepthInput>();
const StructureValue kAbutmentToeDepth = Declared<ERiprapAbutment, kToeDepthInput>();
const StructureValue kAbutmentDischarge = Declared<ERiprapAbutment, kAbutmentDischargeInput>();
const StructureValue kAbutmentOverbankDischarge =
    Declared<ERiprapAbutment, kOverbankDischargeInput>();
const StructureValue kAbutmentBridgeArea = Declared<ERiprapAbutment, kBridgeAreaInput>();
const StructureValue kAbutmentSetBackArea = Declared<ERiprapAbutment, kSetBackAreaInput>();
const StructureValue kAbutmentMaxVelocity = Declared<ERiprapAbutment, kMaxVelocityInput>();
const StructureValue kApronFlow = Declared<ERiprapCulvertApron, kApronFlowInput>();
const StructureValue kApronDiameter = Declared<ERiprapCulvertApron, kApronDiameterInput>();
const StructureValue kApronNormalDepth = Declared<ERiprapCulvertApron, kApronNormalDepthInput>();
const StructureValue kApronTailwater = Declared<ERiprapCulvertApron, kApronTailwaterInput>();
const StructureValue kEntranceVelocity =
    Declared<ERiprapBottomlessCulvert, kEntranceVelocityInput>();
const StructureValue kEntranceDepth = Declared<ERiprapBottomlessCulvert, kEntranceDepthInput>();
const StructureValue kInvertElevation = Declared<ERiprapBottomlessCulvert, kInvertElevationInput>();
const StructureValue kScourPlusDegradation =
    Declared<ERiprapBottomlessCulvert, kScourPlusDegradationInput>();
// The dam values from here and the drop values after them carry the same mask. Which group reads
// as present depends on IsCheckDam alone.
const StructureValue kDamDischarge = Declared<ECheckDams, kDamDischargeInput>();
const StructureValue kDamWidth = Declared<ECheckDams, kDamWidthInput>();
const StructureValue kDamDepthUp = Declared<ECheckDams, kDamDepthUpInput>();
const StructureValue kDamDepthDown = Declared<ECheckDams, kDamDepthDownInput>();
const StructureValue kDamVelocityUp = Declared<ECheckDams, kDamVelocityUpInput>();
const StructureValue kDamVelocityDown = Declared<ECheckDams, kDamVelocityDownInput>();
const StructureValue kDamBedUp = Declared<ECheckDams, kDamBedUpInput>();
const StructureValue kDamBedDown = Declared<ECheckDams, kDamBedDownInput>();
const StructureValue kDropDepthUp = Declared<ECheckDrop, kDropDepthUpInput>();
const StructureValue kDropDepthDown = Declared<ECheckDrop, kDropDepthDownInput>();
const StructureValue kDropVelocityUp = Declared<ECheckDrop, kDropVelocityUpInput>();
const StructureValue kDropTotalDrop = Declared<ECheckDrop, kDropTotalDropInput>();
// Weir and spur values are likewise told apart by the bendway selection and not by their mask.
const StructureValue kSpurWidth = Declared<EBendwaySpurs, kBendwaySpurWidthInput>();
const StructureValue kWeirDepthHigh = Declared<EBendwayWeirs, kBendwayWeirDepthHighInput>();
const StructureValue kWeirDepthNormal = Declared<EBendwayWeirs, kBendwayWeirDepthNormalInput>();
const StructureValue kWeirDepthLow = Declared<EBendwayWeirs, kBendwayWeirDepthLowInput>();
const StructureValue kWeirMaxDesignHighWater =
    Declared<EBendwayWeirs, kBendwayWeirMaxDesignHighWaterInput>();
const StructureValue kWeirMeanWidth = Declared<EBendwayWeirs, kBendwayWeirMeanWidthInput>();
const StructureValue kWeirRadius = Declared<EBendwayWeirs, kBendwayWeirRadiusInput>();
const StructureValue kWeirBankHeight = Declared<EBendwayWeirs, kBendwayWeirBankHeightInput>();
const StructureValue kSpurBankHeight = Declared<EBendwaySpurs, kBendwaySpurBankHeightInput>();
// The kSpacing tag makes TypedValueRange ask the weirs for a range worked out from the current
// analysis before it falls back on the declared one.
const StructureValue kWeirSpacing =
    Declared<EBendwayWeirs, kBendwayWeirSpacingInput>(ValueLimit::kSpacing);
const StructureValue kWeirProjectionAngle =
    Declared<EBendwayWeirs, kBendwayWeirProjectionAngleInput>();
const StructureValue kWeirTransverseSlope =
    Declared<EBendwayWeirs, kBendwayWeirTransverseSlopeInput>();
// The kTransitionSlope tag is what lets TypedValueWarning speak; a value with any other tag gets
// an empty warning.
const StructureValue kWeirTransitionSlope =
    Declared<EBendwayWeirs, kBendwayWeirTransitionSlopeInput>(ValueLimit::kTransitionSlope);
const StructureValue kWeirLength = Declared<EBendwayWeirs, kBendwayWeirLengthInput>();
const StructureValue kWeirD100 = Declared<EBendwayWeirs, kBendwayWeirD100Input>();
const StructureValue kSpurExpansionAngle =
    Declared<EBendwaySpurs, kBendwaySpurExpansionAngleInput>();
const StructureValue kSpurPermeability = Declared<EBendwaySpurs, kBendwaySpurPermeabilityInput>();

// A value has to be listed here to be found by caption or declaration; defining it above is not
// enough. The order counts as well: StructureValues hands it out as it stands, and where two
// captions are equal FindStructureValue returns the earlier entry.
const StructureValue* const kStructureValues[] = {
    &kSpecificGravityOfRiprap,
    &kSafetyFactor,
    &kRevetmentBendRadius,
    &kSpurBendRadius,
    &kStabilityCoefficient,
    &kLocalDepthOfFlow,
    &kFlowDepthAtEndOfSpurs,
    &kBlanketThicknessCoefficient,
    &kVelocityDistributionCoefficient,
    &kRevetmentVelocity,
    &kSpurVelocity,
    &kRevetmentSurfaceWidth,
    &kSpurSurfaceWidth,
    &kLocalVelocityNearPier,
    &kBridgeAverageVelocity,
    &kVelocityAdjustmentFactor,
    &kPierWidth,
    &kContractionScourDepth,
    &kBedFormDepth,
    &kEnteredRiprapExtent,
    &kAbutmentDischarge,
    &kTotalDischarge,
    &kEmbankmentSlope,
    &kEmbankmentOvertoppingLength,
    &kWeirFlowCoefficient,
    &kUniformityCoefficient,
    &kPorosity,
    &kAngleOfRepose,
    &kAbutmentSetBackLength,
    &kAbutmentMainChannelDepth,
    &kAbutmentToeDepth,
    &kAbutmentOverbankDischarge,
    &kAbutmentBridgeArea,
    &kAbutmentSetBackArea,
    &kAbutmentMaxVelocity,
    &kApronFlow,
    &kApronDiameter,
    &kApronNormalDepth,
    &kApronTailwater,
    &kDamDepthDown,
    &kDropDepthDown,
    &kDamDischarge,
    &kDamWidth,
    &kSpurWidth,
    &kWeirDepthHigh,
    &kWeirDepthNormal,
    &kWeirDepthLow,
    &kWeirMaxDesignHighWater,
    &kWeirMeanWidth,
    &kWeirRadius,
    &kWeirBankHeight,
    &kSpurBankHeight,
    &kWeirSpacing,
    &kWeirProjectionAngle,
    &kWeirTransverseSlope,
    &kWeirTransitionSlope,
    &kWeirLength,
    &kWeirD100,
    &kSpurExpansionAngle,
    &kSpurPermeability,
    &kDamDepthUp,
    &kDropDepthUp,
    &kDamVelocityUp,
    &kDropVelocityUp,
    &kDamVelocityDown,
    &kDamBedUp,
    &kDamBedDown,
    &kDropTotalDrop,
    &kEntranceVelocity,
    &kEntranceDepth,
    &kInvertElevation,
    &kScourPlusDegradation,
    &kAngleOfSlopeInclination,
    &kFreeboard,
    &kDesignWaveHeight,
    &kSpecificGravityOfWater,
    &kStabilityFactor,
    &kRevetmentBankAngle,
    &kSpurBankAngle,
};

// The caption without its leading blanks, as a message names the field.
const char* FieldName(const char* caption) {
  // Skips spaces only, not tabs. The loop ends at the terminator, so a caption of blanks gives an
  // empty string. The result points into the caption passed in and is valid only as long as that
  // is; null is not allowed.
  while (*caption == ' ') {
    ++caption;
  }
  return caption;
}

}  // namespace

// A view of the static table, not a copy, so the span and the pointers in it stay valid for the
// whole run.
std::span<const StructureValue* const> StructureValues() {
  return kStructureValues;
}

// Leading blanks are dropped on both sides, so "  Width" and "Width" match, while case and
// trailing blanks still count. The search takes no analysis and therefore cannot tell structures
// apart: for a caption that several values use, it gives the first in the table. An unknown
// caption gives nullptr.
const StructureValue* FindStructureValue(const std::string& caption) {
  for (const StructureValue* value : kStructureValues) {
    if (std::string(FieldName(caption.c_str())) == FieldName(value->caption)) {
      return value;
    }
  }
  return nullptr;
}

// Matches by address, not by content, so the caller must pass the very InputField object the value
// was declared with; a copy of it is not found. This tells apart inputs whose captions are equal,
// such as two instances of one input template. A null address matches no entry and gives nullptr.
const StructureValue* DeclaredValue(const void* declaration) {
  for (const StructureValue* value : kStructureValues) {
    if (value->declaration == declaration) {
      return value;
    }
  }
  return nullptr;
}

// Copies the declared range out, or gives nullopt when the declaration has none, which means there
// is no range to check and not an empty one.
std::optional<ValueRanges::ValueRange> StructureValueRange(const StructureValue& value) {
  return value.range != nullptr ? std::optional(*value.range) : std::nullopt;
}

std::optional<ValueRanges::ValueRange> TypedValueRange(const StructureValue& value,
                                                       const ERiprapCalcs& calc) {
  // Until the length, width and radius set the spacings there is nothing to hold one to.
  if (value.limit == ValueLimit::kSpacing) {
    // A range from SpacingRange replaces the declared one entirely; the two are not intersected.
    // It depends on the current weirs, so callers should ask again after the analysis changes and
    // not keep the answer.
    if (std::optional<ValueRanges::ValueRange> spacings = calc.Bendway().Weirs().SpacingRange()) {
      return spacings;
    }
  }
  return StructureValueRange(value);
}

std::string TypedValueWarning(const StructureValue& value, double stored) {
  // Both bounds are inclusive, so a slope exactly on either one passes. A NaN fails both
  // comparisons and is therefore warned about.
  if (value.limit != ValueLimit::kTransitionSlope ||
      (stored >= RiprapRanges::kFlattestTransitionSlope &&
       stored <= RiprapRanges::kSteepestTransitionSlope)) {
    // An empty string means there is nothing to warn about.
    return std::string();
  }
  // The value as typed, with the digits it has and no more ("0.3", not "0.300000").
  return std::string(FieldName(value.caption)) + " " + FormatFloatText(stored, -1, 15, 0) +
         " lies outside the 0.5 to 0.67 its note gives; it was kept.";
}

}  // namespace RiprapCalcs
