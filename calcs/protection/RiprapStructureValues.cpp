#include "calcs/protection/RiprapStructureValues.h"

#include "calcs/protection/RiprapCalcs.h"
#include "calcs/protection/RiprapRanges.h"
#include "calcs/protection/RiprapUnits.h"
#include "core/NumberFormat.h"
#include "core/TextHelpers.h"
#include "core/UnitConverter.h"

namespace RiprapCalcs {

namespace {

using namespace RiprapUnits;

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
constexpr Found kUnused = std::nullopt;

Found Stored(const char* keyword, double value) {
  return StoredValue{keyword, value, value};
}

bool IsRevetment(int type) {
  return type == ERiprapCalcs::REVETMENT;
}

// A pier velocity of the velocity input type chosen.
Found PierVelocityValue(const ERiprapCalcs& calc, int velocityType, const char* keyword,
                        double value) {
  return calc.Pier().GetVelocityType() == velocityType ? Stored(keyword, value) : kUnused;
}

// How the analysis reaches the part of a structure that holds declared inputs, and whether
// the structure's choice shows that part.
template <typename Part>
struct Reach;

template <>
struct Reach<ECheckDams> {
  static constexpr unsigned kTypes = kCheckDams;
  static ECheckDams& Of(ERiprapCalcs& c) { return c.CheckDamsDrop().CheckDams(); }
  static const ECheckDams& Of(const ERiprapCalcs& c) { return c.CheckDamsDrop().CheckDams(); }
  static bool Shown(const ERiprapCalcs& c) { return IsCheckDam(c); }
};

template <>
struct Reach<ECheckDrop> {
  static constexpr unsigned kTypes = kCheckDams;
  static ECheckDrop& Of(ERiprapCalcs& c) { return c.CheckDamsDrop().CheckDrop(); }
  static const ECheckDrop& Of(const ERiprapCalcs& c) { return c.CheckDamsDrop().CheckDrop(); }
  static bool Shown(const ERiprapCalcs& c) { return !IsCheckDam(c); }
};

template <>
struct Reach<EBendwayWeirs> {
  static constexpr unsigned kTypes = kBendway;
  static EBendwayWeirs& Of(ERiprapCalcs& c) { return c.Bendway().Weirs(); }
  static const EBendwayWeirs& Of(const ERiprapCalcs& c) { return c.Bendway().Weirs(); }
  static bool Shown(const ERiprapCalcs& c) {
    return c.Bendway().GetSelType() == ERiprapBendwaySpursWeirs::WEIRS;
  }
};

template <>
struct Reach<EBendwaySpurs> {
  static constexpr unsigned kTypes = kBendway;
  static EBendwaySpurs& Of(ERiprapCalcs& c) { return c.Bendway().Spurs(); }
  static const EBendwaySpurs& Of(const ERiprapCalcs& c) { return c.Bendway().Spurs(); }
  static bool Shown(const ERiprapCalcs& c) { return !Reach<EBendwayWeirs>::Shown(c); }
};

template <>
struct Reach<ERiprapCulvertApron> {
  static constexpr unsigned kTypes = kCulvertApron;
  static ERiprapCulvertApron& Of(ERiprapCalcs& c) { return c.CulvertApron(); }
  static const ERiprapCulvertApron& Of(const ERiprapCalcs& c) { return c.CulvertApron(); }
  static bool Shown(const ERiprapCalcs&) { return true; }
};

template <>
struct Reach<ERiprapBottomlessCulvert> {
  static constexpr unsigned kTypes = kBottomlessCulvert;
  static ERiprapBottomlessCulvert& Of(ERiprapCalcs& c) { return c.BottomlessCulvert(); }
  static const ERiprapBottomlessCulvert& Of(const ERiprapCalcs& c) { return c.BottomlessCulvert(); }
  static bool Shown(const ERiprapCalcs&) { return true; }
};

template <>
struct Reach<ERiprapAbutment> {
  static constexpr unsigned kTypes = kAbutment;
  static ERiprapAbutment& Of(ERiprapCalcs& c) { return c.Abutment(); }
  static const ERiprapAbutment& Of(const ERiprapCalcs& c) { return c.Abutment(); }
  static bool Shown(const ERiprapCalcs&) { return true; }
};

// The structure value of a declared input: its caption, unit and range are the declaration's,
// and the structure holds it while its choice shows the input's part.
template <typename Part, const KeywordCards::InputField<Part>& input>
StructureValue Declared(ValueLimit limit = ValueLimit::kNone) {
  return {input.label,
          Reach<Part>::kTypes,
          input.Unit(),
          limit,
          [](ERiprapCalcs& c, int, double v) { input.Store(Reach<Part>::Of(c), v); },
          [](const ERiprapCalcs& c, int) {
            return Reach<Part>::Shown(c) ? Stored(input.keyword, input.Value(Reach<Part>::Of(c)))
                                         : kUnused;
          },
          input.range,
          &input};
}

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
const StructureValue kWeirSpacing =
    Declared<EBendwayWeirs, kBendwayWeirSpacingInput>(ValueLimit::kSpacing);
const StructureValue kWeirProjectionAngle =
    Declared<EBendwayWeirs, kBendwayWeirProjectionAngleInput>();
const StructureValue kWeirTransverseSlope =
    Declared<EBendwayWeirs, kBendwayWeirTransverseSlopeInput>();
const StructureValue kWeirTransitionSlope =
    Declared<EBendwayWeirs, kBendwayWeirTransitionSlopeInput>(ValueLimit::kTransitionSlope);
const StructureValue kWeirLength = Declared<EBendwayWeirs, kBendwayWeirLengthInput>();
const StructureValue kWeirD100 = Declared<EBendwayWeirs, kBendwayWeirD100Input>();
const StructureValue kSpurExpansionAngle =
    Declared<EBendwaySpurs, kBendwaySpurExpansionAngleInput>();
const StructureValue kSpurPermeability = Declared<EBendwaySpurs, kBendwaySpurPermeabilityInput>();

}  // namespace

const StructureValue kSpecificGravityOfRiprap{
    "Specific Gravity of Riprap",
    kRevetment | kPier | kAbutment | kSpur | kEmbankment | kWaveAttack,
    kNone,
    ValueLimit::kSpecificGravity,
    [](ERiprapCalcs& c, int, double v) { c.SelectedStructure()->SetSpecificGravity(v); },
    [](const ERiprapCalcs& c, int) {
      return Stored("RIPRAPSGRIPRAP", c.SelectedStructure()->GetSpecificGravity());
    }};

const StructureValue kSafetyFactor{
    "Safety Factor",
    kRevetment | kPier | kAbutment | kSpur,
    kNone,
    ValueLimit::kSafetyFactor,
    [](ERiprapCalcs& c, int, double v) { c.SelectedStructure()->SetSafetyFactor(v); },
    [](const ERiprapCalcs& c, int) {
      return Stored("RIPRAPSAFETYFACTOR", c.SelectedStructure()->GetSafetyFactor());
    }};

const StructureValue kBendRadius{"Centerline Radius of Curvature of Channel Bend",
                                 kRevetment | kSpur, kLength, ValueLimit::kBendRadius,
                                 [](ERiprapCalcs& c, int t, double v) {
                                   IsRevetment(t) ? c.Revetment().SetBendRadius(v)
                                                  : c.Spur().SetBendRadius(v);
                                 },
                                 // A revetment in a straight reach does not use the radius.
                                 [](const ERiprapCalcs& c, int t) {
                                   if (!IsRevetment(t)) {
                                     return Stored("CURVERADIUS", c.Spur().GetBendRadius());
                                   }
                                   const int location = c.Revetment().GetProtectionLocation();
                                   return location == ERiprapRevetment::INSIDE_OF_BEND ||
                                                  location == ERiprapRevetment::OUTSIDE_OF_BEND
                                              ? Stored("CURVERADIUS", c.Revetment().GetBendRadius())
                                              : kUnused;
                                 }};

const StructureValue kStabilityCoefficient{
    "Stability Coefficient",
    kRevetment | kSpur,
    kNone,
    ValueLimit::kZero,
    [](ERiprapCalcs& c, int, double v) { c.SelectedStructure()->SetStabilityCoeff(v); },
    [](const ERiprapCalcs& c, int) {
      return Stored("RIPRAPSTABILITYCOEF", c.SelectedStructure()->GetStabilityCoeff());
    }};

const StructureValue kLocalDepthOfFlow{
    "Local Depth of Flow",
    kRevetment,
    kLength,
    ValueLimit::kZero,
    [](ERiprapCalcs& c, int, double v) { c.Revetment().SetLocalDepth(v); },
    [](const ERiprapCalcs& c, int) { return Stored("LOCALDEPTH", c.Revetment().GetLocalDepth()); }};

const StructureValue kFlowDepthAtEndOfSpurs{
    "Flow Depth at End of Spurs",
    kSpur,
    kLength,
    ValueLimit::kZero,
    [](ERiprapCalcs& c, int, double v) { c.Spur().SetSpurDepth(v); },
    [](const ERiprapCalcs& c, int) { return Stored("SPURDEPTH", c.Spur().GetSpurDepth()); }};

const StructureValue kBlanketThicknessCoefficient{
    "Blanket Thickness Coefficient",
    kRevetment | kSpur,
    kNone,
    ValueLimit::kZero,
    [](ERiprapCalcs& c, int, double v) { c.SelectedStructure()->SetThicknessCoeff(v); },
    [](const ERiprapCalcs& c, int) {
      return Stored("RIPRAPBLANKETTHICK", c.SelectedStructure()->GetThicknessCoeff());
    }};

const StructureValue kVelocityDistributionCoefficient{
    "Velocity Distribution Coefficient",
    kSpur,
    kNone,
    ValueLimit::kZero,
    [](ERiprapCalcs& c, int, double v) { c.Spur().SetVelocityCoeff(v); },
    [](const ERiprapCalcs& c, int) { return Stored("VELOCITYC", c.Spur().GetVelocityCoeff()); }};

const StructureValue kCrossSectionAverageVelocity{
    "Channel Cross-sectional Average Velocity",
    kRevetment | kSpur,
    kVelocity,
    ValueLimit::kZero,
    [](ERiprapCalcs& c, int t, double v) {
      IsRevetment(t) ? c.Revetment().SetAverageVelocity(v) : c.Spur().SetAverageVelocity(v);
    },
    [](const ERiprapCalcs& c, int t) {
      return Stored("CHANVELOCITY", IsRevetment(t) ? c.Revetment().GetAverageVelocity()
                                                   : c.Spur().GetAverageVelocity());
    }};

const StructureValue kBendSurfaceWidth{
    "Width of Water Surface at Upstream End of Channel Bend",
    kRevetment | kSpur,
    kLength,
    ValueLimit::kReachLength,
    [](ERiprapCalcs& c, int t, double v) {
      IsRevetment(t) ? c.Revetment().SetSurfaceWidth(v) : c.Spur().SetSurfaceWidth(v);
    },
    [](const ERiprapCalcs& c, int t) {
      return Stored("SURFACEWIDTH",
                    IsRevetment(t) ? c.Revetment().GetSurfaceWidth() : c.Spur().GetSurfaceWidth());
    }};

const StructureValue kLocalVelocityNearPier{
    "Local Velocity near Pier",
    kPier,
    kVelocity,
    ValueLimit::kZero,
    [](ERiprapCalcs& c, int, double v) { c.Pier().SetLocalVelocity(v); },
    [](const ERiprapCalcs& c, int) {
      return PierVelocityValue(c, ERiprapPier::LOCAL_VELOCITY, "RIPRAPLOCALVELOCITY",
                               c.Pier().GetLocalVelocity());
    }};

const StructureValue kBridgeAverageVelocity{
    "Channel Average Velocity (at the bridge)",
    kPier,
    kVelocity,
    ValueLimit::kZero,
    [](ERiprapCalcs& c, int, double v) { c.Pier().SetAverageVelocity(v); },
    [](const ERiprapCalcs& c, int) {
      return PierVelocityValue(c, ERiprapPier::AVERAGE_VELOCITY, "RIPRAPAVEVELOCITY",
                               c.Pier().GetAverageVelocity());
    }};

const StructureValue kVelocityAdjustmentFactor{
    "Velocity Adjustment Factor for location in the channel",
    kPier,
    kNone,
    ValueLimit::kZero,
    [](ERiprapCalcs& c, int, double v) { c.Pier().SetVelocityAdjustment(v); },
    [](const ERiprapCalcs& c, int) {
      return PierVelocityValue(c, ERiprapPier::AVERAGE_VELOCITY, "VELOCITYADJUST",
                               c.Pier().GetVelocityAdjustment());
    }};

const StructureValue kPierWidth{
    "Pier Width (normal to flow)",
    kPier,
    kLength,
    ValueLimit::kZero,
    [](ERiprapCalcs& c, int, double v) { c.Pier().SetPierWidth(v); },
    [](const ERiprapCalcs& c, int) { return Stored("PIERWIDTH", c.Pier().GetPierWidth()); }};

const StructureValue kContractionScourDepth{
    "Contraction Scour Depth",
    kPier,
    kLength,
    ValueLimit::kZero,
    [](ERiprapCalcs& c, int, double v) { c.Pier().SetScourDepth(v); },
    [](const ERiprapCalcs& c, int) { return Stored("SCOURDEPTH", c.Pier().GetScourDepth()); }};

const StructureValue kBedFormDepth{
    "Bed Form Depth",
    kPier,
    kLength,
    ValueLimit::kZero,
    [](ERiprapCalcs& c, int, double v) { c.Pier().SetBedFormDepth(v); },
    [](const ERiprapCalcs& c, int) { return Stored("BEDFORMDEPTH", c.Pier().GetBedFormDepth()); }};

const StructureValue kMinimumRiprapExtent{
    "  Minimum Riprap Extent",
    kPier,
    kLength,
    ValueLimit::kZero,
    [](ERiprapCalcs& c, int, double v) { c.Pier().SetMinRiprapExtent(v); },
    [](const ERiprapCalcs& c, int) {
      return Stored("MINRIPRAPEXTENT", c.Pier().GetMinRiprapExtent());
    }};

const StructureValue kTotalDischarge{
    "Total Discharge",
    kEmbankment,
    kFlow,
    ValueLimit::kZero,
    [](ERiprapCalcs& c, int, double v) { c.Embankment().SetTotalDischarge(v); },
    [](const ERiprapCalcs& c, int) {
      return Stored("RIPRAPTOTALDISCHARGE", c.Embankment().GetTotalDischarge());
    }};

const StructureValue kEmbankmentSlope{
    "Embankment Slope",
    kEmbankment,
    kNone,
    ValueLimit::kZero,
    [](ERiprapCalcs& c, int, double v) { c.Embankment().SetEmbankmentSlope(v); },
    [](const ERiprapCalcs& c, int) {
      return Stored("EMBANKMENTSLOPE", c.Embankment().GetEmbankmentSlope());
    }};

const StructureValue kEmbankmentOvertoppingLength{
    "Embankment Overtopping Length",
    kEmbankment,
    kLength,
    ValueLimit::kOvertopLength,
    [](ERiprapCalcs& c, int, double v) { c.Embankment().SetOvertopLength(v); },
    [](const ERiprapCalcs& c, int) {
      return Stored("OVERTOPLENGTH", c.Embankment().GetOvertopLength());
    }};

const StructureValue kWeirFlowCoefficient{
    "Weir Flow Coefficient",
    kEmbankment,
    kWeirCoefficient,
    ValueLimit::kZero,
    [](ERiprapCalcs& c, int, double v) { c.Embankment().SetCrestCoeff(v); },
    [](const ERiprapCalcs& c, int) { return Stored("WEIRC", c.Embankment().GetCrestCoeff()); }};

const StructureValue kUniformityCoefficient{
    "Coefficient of Uniformity of the Riprap",
    kEmbankment,
    kNone,
    ValueLimit::kUniformity,
    [](ERiprapCalcs& c, int, double v) { c.Embankment().SetUniformity(v); },
    [](const ERiprapCalcs& c, int) {
      return Stored("UNIFORMITYC", c.Embankment().GetUniformity());
    }};

const StructureValue kPorosity{
    "Porosity",
    kEmbankment,
    kNone,
    ValueLimit::kPorosity,
    [](ERiprapCalcs& c, int, double v) { c.Embankment().SetPorosity(v); },
    [](const ERiprapCalcs& c, int) {
      return Stored("RIPRAPPOROSITY", c.Embankment().GetPorosity());
    }};

const StructureValue kAngleOfRepose{
    "Angle of Repose",
    kEmbankment,
    kDegrees,
    ValueLimit::kAngleOfRepose,
    [](ERiprapCalcs& c, int, double v) { c.Embankment().SetAngleOfRepose(v); },
    [](const ERiprapCalcs& c, int) {
      return Stored("RIPRAPANGLEREPOSE", c.Embankment().GetAngleOfRepose());
    }};

// Stored as an angle, shown and limited as H:V; an angle of 0 is not entered yet.
const StructureValue kAngleOfSlopeInclination{
    "Angle of Slope Inclination",
    kWaveAttack,
    kNone,
    ValueLimit::kZero,
    [](ERiprapCalcs& c, int, double v) {
      c.WaveAttack().SetSlopeAngle(UnitConverter::ConvertUnits("H:V", "rad", v));
    },
    [](const ERiprapCalcs& c, int) {
      const double angle = c.WaveAttack().GetSlopeAngle();
      return angle == 0.0
                 ? kUnused
                 : Found(StoredValue{"ANGLEOFSLOPE",
                                     UnitConverter::ConvertUnits("rad", "H:V", angle), angle});
    }};

const StructureValue kFreeboard{
    "Freeboard",
    kWaveAttack,
    kLength,
    ValueLimit::kZero,
    [](ERiprapCalcs& c, int, double v) { c.WaveAttack().SetFreeboard(v); },
    [](const ERiprapCalcs& c, int) { return Stored("FREEBOARD", c.WaveAttack().GetFreeboard()); }};

const StructureValue kDesignWaveHeight{
    "Design Wave Height",
    kWaveAttack,
    kLength,
    ValueLimit::kWaveHeight,
    [](ERiprapCalcs& c, int, double v) { c.WaveAttack().Wave().SetDesignHeight(v); },
    [](const ERiprapCalcs& c, int) {
      return Stored("WAVEHEIGHT", c.WaveAttack().Wave().GetDesignHeight());
    }};

const StructureValue kSpecificGravityOfWater{
    "Specific Gravity of Water",
    kWaveAttack,
    kNone,
    ValueLimit::kWaterSpecificGravity,
    [](ERiprapCalcs& c, int, double v) { c.WaveAttack().SetWaterSpecificGravity(v); },
    [](const ERiprapCalcs& c, int) {
      return Stored("SGOFWATER", c.WaveAttack().GetWaterSpecificGravity());
    }};

const StructureValue kStabilityFactor{
    "Stability Factor",
    kWaveAttack,
    kNone,
    ValueLimit::kZero,
    [](ERiprapCalcs& c, int, double v) { c.WaveAttack().SetStabilityFactor(v); },
    [](const ERiprapCalcs& c, int) {
      return c.WaveAttack().GetMethod() == ERiprapWaveAttack::PILARCZYK
                 ? Stored("STABILITYFACTOR", c.WaveAttack().GetStabilityFactor())
                 : kUnused;
    }};

const StructureValue kBankAngleHV{
    "Bank Angle",
    kRevetment | kSpur,
    kNone,
    ValueLimit::kBankAngle,
    [](ERiprapCalcs& c, int t, double v) {
      IsRevetment(t) ? c.Revetment().SetBankAngle(v) : c.Spur().SetBankAngle(v);
    },
    [](const ERiprapCalcs& c, int t) {
      return Stored("BANKANGLE",
                    IsRevetment(t) ? c.Revetment().GetBankAngle() : c.Spur().GetBankAngle());
    }};

namespace {

const StructureValue* const kStructureValues[] = {
    &kSpecificGravityOfRiprap,
    &kSafetyFactor,
    &kBendRadius,
    &kStabilityCoefficient,
    &kLocalDepthOfFlow,
    &kFlowDepthAtEndOfSpurs,
    &kBlanketThicknessCoefficient,
    &kVelocityDistributionCoefficient,
    &kCrossSectionAverageVelocity,
    &kBendSurfaceWidth,
    &kLocalVelocityNearPier,
    &kBridgeAverageVelocity,
    &kVelocityAdjustmentFactor,
    &kPierWidth,
    &kContractionScourDepth,
    &kBedFormDepth,
    &kMinimumRiprapExtent,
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
    &kBankAngleHV,
};

// The caption without its leading blanks, as a message names the field.
const char* FieldName(const char* caption) {
  while (*caption == ' ') {
    ++caption;
  }
  return caption;
}

}  // namespace

std::span<const StructureValue* const> StructureValues() {
  return kStructureValues;
}

const StructureValue* FindStructureValue(const std::string& caption) {
  for (const StructureValue* value : kStructureValues) {
    if (std::string(FieldName(caption.c_str())) == FieldName(value->caption)) {
      return value;
    }
  }
  return nullptr;
}

const StructureValue* DeclaredValue(const void* declaration) {
  for (const StructureValue* value : kStructureValues) {
    if (value->declaration == declaration) {
      return value;
    }
  }
  return nullptr;
}

std::optional<ValueRanges::ValueRange> StructureValueRange(const StructureValue& value) {
  if (value.range != nullptr) {
    return *value.range;
  }
  switch (value.limit) {
    case ValueLimit::kZero:
      return RiprapRanges::NonNegativeRange(FieldName(value.caption), value.unit);
    case ValueLimit::kProjection:
      return RiprapRanges::ProjectionAngleRange(FieldName(value.caption));
    case ValueLimit::kTransverseSlope:
      return RiprapRanges::TransverseSlopeRange(FieldName(value.caption));
    case ValueLimit::kTransitionSlope:
      return RiprapRanges::TransitionSlopeRange(FieldName(value.caption));
    case ValueLimit::kReachLength:
    case ValueLimit::kSpacing:
      return RiprapRanges::LengthRange(FieldName(value.caption), RiprapRanges::kMaxReachLength);
    case ValueLimit::kOvertopLength:
      return RiprapRanges::LengthRange(FieldName(value.caption), RiprapRanges::kMaxOvertopLength);
    case ValueLimit::kCulvertDiameter:
      return RiprapRanges::LengthRange(FieldName(value.caption), RiprapRanges::kMaxCulvertDiameter);
    case ValueLimit::kStoneSize:
      return RiprapRanges::LengthRange(FieldName(value.caption), RiprapRanges::kMaxStoneSize);
    case ValueLimit::kWaveHeight:
      return RiprapRanges::LengthRange(FieldName(value.caption), RiprapRanges::kMaxWaveHeight);
    case ValueLimit::kSpecificGravity:
      return RiprapRanges::StoneSpecificGravityRange(FieldName(value.caption));
    case ValueLimit::kWaterSpecificGravity:
      return RiprapRanges::WaterSpecificGravityRange(FieldName(value.caption));
    case ValueLimit::kElevation:
      return RiprapRanges::ElevationRange(FieldName(value.caption));
    case ValueLimit::kUniformity:
      return RiprapRanges::UniformityRange(FieldName(value.caption));
    case ValueLimit::kPorosity:
      return RiprapRanges::PorosityRange(FieldName(value.caption));
    case ValueLimit::kAngleOfRepose:
    case ValueLimit::kAcuteAngle:
      return RiprapRanges::AcuteAngleRange(FieldName(value.caption));
    case ValueLimit::kSafetyFactor:
      return RiprapRanges::kSafetyFactor;
    case ValueLimit::kBendRadius:
      return RiprapRanges::BendRadiusRange(FieldName(value.caption));
    case ValueLimit::kBankAngle:
      return RiprapRanges::BankAngleRange(FieldName(value.caption));
    default:
      return std::nullopt;
  }
}

std::optional<ValueRanges::ValueRange> TypedValueRange(const StructureValue& value,
                                                       const ERiprapCalcs& calc) {
  // Until the length, width and radius set the spacings there is nothing to hold one to.
  if (value.limit == ValueLimit::kSpacing) {
    if (std::optional<ValueRanges::ValueRange> spacings = calc.Bendway().Weirs().SpacingRange()) {
      return spacings;
    }
  }
  return StructureValueRange(value);
}

std::string TypedValueWarning(const StructureValue& value, double stored) {
  if (value.limit != ValueLimit::kTransitionSlope ||
      (stored >= RiprapRanges::kFlattestTransitionSlope &&
       stored <= RiprapRanges::kSteepestTransitionSlope)) {
    return std::string();
  }
  // The value as typed, with the digits it has and no more ("0.3", not "0.300000").
  return std::string(FieldName(value.caption)) + " " + FormatFloatText(stored, -1, 15, 0) +
         " lies outside the 0.5 to 0.67 its note gives; it was kept.";
}

}  // namespace RiprapCalcs
