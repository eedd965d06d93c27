// The results of the channel linings, each declared once: the label the lining dialog's row
// and the report's line both carry, the value it reads, its unit and decimals. The lining's
// own results show three decimals, as its page always has; the channel's values at the
// lining's depth are said as the channel's own results say them, so that the lining's page
// and the channel summary on its paper print one number for one quantity.
#pragma once

#include "calcs/channel/ChannelResults.h"
#include "calcs/protection/LiningGabion.h"
#include "calcs/protection/LiningRECP.h"
#include "calcs/protection/LiningRiprap.h"
#include "calcs/protection/LiningVegetation.h"
#include "core/DisplayUnit.h"
#include "core/ResultField.h"
#include "core/UnitConverter.h"

namespace LiningCalcs {

template <typename Lining>
using Result = KeywordCards::ResultField<Lining>;

// A lining's result at the lining page's three decimals.
template <typename Lining>
constexpr Result<Lining> LiningResult(const char* label, double (*value)(const Lining&),
                                      DisplayUnit unit = DisplayUnits::kNone) {
  return Result<Lining>{label, value, unit}.Decimals(3);
}

// A value of the channel at the lining's depth, with the label, unit and decimals of the
// channel's own result.
constexpr Result<ELiningBaseCalcs> LikeChannel(const ChannelCalcs::ChannelResult& channel,
                                               double (*value)(const ELiningBaseCalcs&)) {
  Result<ELiningBaseCalcs> result{channel.label, value, channel.unit};
  result.decimals = channel.decimals;
  result.siDecimals = channel.siDecimals;
  result.siLabel = channel.siLabel;
  result.reportLabel = channel.reportLabel;
  return result;
}

struct LiningChannelResults {
  using Channel = ChannelCalcs::ChannelResults;
  // The flow and slope taken from the channel, at the decimals of the channel's results.
  static constexpr Result<ELiningBaseCalcs> kDesignFlow = Result<ELiningBaseCalcs>{
      "Design Flow", [](const ELiningBaseCalcs& l) { return l.m_flow; }, DisplayUnits::kFlow};
  static constexpr Result<ELiningBaseCalcs> kSlope = Result<ELiningBaseCalcs>{
      "Channel Slope", [](const ELiningBaseCalcs& l) { return l.m_slope; }, DisplayUnits::kSlope};
  static constexpr Result<ELiningBaseCalcs> kDepth =
      LikeChannel(Channel::kDepth, [](const ELiningBaseCalcs& l) { return l.m_depth; });
  static constexpr Result<ELiningBaseCalcs> kArea =
      LikeChannel(Channel::kFlowArea, [](const ELiningBaseCalcs& l) { return l.m_area; });
  static constexpr Result<ELiningBaseCalcs> kTopWidth =
      LikeChannel(Channel::kTopWidth, [](const ELiningBaseCalcs& l) { return l.m_topWidth; });
  static constexpr Result<ELiningBaseCalcs> kWettedPerimeter = LikeChannel(
      Channel::kWettedPerimeter, [](const ELiningBaseCalcs& l) { return l.m_wettedPerimeter; });
  static constexpr Result<ELiningBaseCalcs> kHydraulicRadius = LikeChannel(
      Channel::kHydraulicRadius, [](const ELiningBaseCalcs& l) { return l.m_hydraulicRadius; });
  static constexpr Result<ELiningBaseCalcs> kVelocity =
      LikeChannel(Channel::kVelocity, [](const ELiningBaseCalcs& l) { return l.m_velocity; });
};

// The channel's flow at the lining's n, in the order of the page's rows and the paper's lines.
inline constexpr const Result<ELiningBaseCalcs>* kLiningFlowResults[] = {
    &LiningChannelResults::kArea, &LiningChannelResults::kTopWidth,
    &LiningChannelResults::kWettedPerimeter, &LiningChannelResults::kHydraulicRadius,
    &LiningChannelResults::kVelocity};

// What every lining gives: its n, its shears and its bend.
struct LiningBaseResults {
  static constexpr Result<ELiningBaseCalcs> kManningsN = LiningResult<ELiningBaseCalcs>(
      "Manning's n", [](const ELiningBaseCalcs& l) { return l.m_manningsN; });
  static constexpr Result<ELiningBaseCalcs> kMaxShear = LiningResult<ELiningBaseCalcs>(
      "Maximum Shear Stress on the Channel Bottom",
      [](const ELiningBaseCalcs& l) { return l.m_maxShear; }, DisplayUnits::kShear);
  // The soil's under a vegetation or a product.
  static constexpr Result<ELiningBaseCalcs> kPermissibleSoilShear = LiningResult<ELiningBaseCalcs>(
      "Permissible Soil Shear Stress",
      [](const ELiningBaseCalcs& l) { return l.m_permissibleShear; }, DisplayUnits::kShear);
  static constexpr Result<ELiningBaseCalcs> kBendShear = LiningResult<ELiningBaseCalcs>(
      "Shear Stress on the Channel Bottom in the Bend",
      [](const ELiningBaseCalcs& l) { return l.m_bendShear; }, DisplayUnits::kShear);
  static constexpr Result<ELiningBaseCalcs> kBendProtectionLength = LiningResult<ELiningBaseCalcs>(
      "Length of Protection beyond PT",
      [](const ELiningBaseCalcs& l) { return l.m_bendProtectionLength; }, DisplayUnits::kLength);
  static constexpr Result<ELiningBaseCalcs> kSuperelevation = LiningResult<ELiningBaseCalcs>(
      "Additional Freeboard Required because of Superelevation",
      [](const ELiningBaseCalcs& l) { return l.m_superelevation; }, DisplayUnits::kLength);
};

// The coefficients C1 to C6 of a cohesive soil, which follow from its class and plasticity
// index, at five decimals.
inline constexpr Result<ELiningBaseCalcs> kSoilCoefficientResults[] = {
    Result<ELiningBaseCalcs>{"C1", [](const ELiningBaseCalcs& l) { return l.m_c1; }}.Decimals(5),
    Result<ELiningBaseCalcs>{"C2", [](const ELiningBaseCalcs& l) { return l.m_c2; }}.Decimals(5),
    Result<ELiningBaseCalcs>{"C3", [](const ELiningBaseCalcs& l) { return l.m_c3; }}.Decimals(5),
    Result<ELiningBaseCalcs>{"C4", [](const ELiningBaseCalcs& l) { return l.m_c4; }}.Decimals(5),
    Result<ELiningBaseCalcs>{"C5", [](const ELiningBaseCalcs& l) { return l.m_c5; }}.Decimals(5),
    Result<ELiningBaseCalcs>{"C6", [](const ELiningBaseCalcs& l) { return l.m_c6; }}.Decimals(5)};

// The stone linings' (riprap and gabion): the safety factor from the particle Reynolds
// number, the flow over the stone and its Shields parameter, which the gabion calls F*.
struct StoneResults {
  using Stone = ELiningStoneCalcs;
  static constexpr Result<Stone> kCalculatedSafetyFactor = LiningResult<Stone>(
      "Calculated Safety Factor", [](const Stone& s) { return s.m_reynoldsSafetyFactor; });
  static constexpr Result<Stone> kRelativeDepth =
      LiningResult<Stone>("Relative Flow Depth", [](const Stone& s) { return s.m_relativeDepth; });
  // The shear velocity (g d S)^0.5 is a velocity: an SI page shows it in m/s.
  static constexpr Result<Stone> kShearVelocity = LiningResult<Stone>(
      "V*", [](const Stone& s) { return s.m_shearVelocity; }, DisplayUnits::kVelocity);
  static constexpr Result<Stone> kReynoldsNumber =
      LiningResult<Stone>("Reynolds Number", [](const Stone& s) { return s.m_reynoldsNumber; });
  static constexpr Result<Stone> kShieldsParameter =
      LiningResult<Stone>("Shields Parameter", [](const Stone& s) { return s.m_shieldsParameter; });
  static constexpr Result<Stone> kGabionShieldsParameter =
      LiningResult<Stone>("F*", [](const Stone& s) { return s.m_shieldsParameter; });
};

struct RiprapLiningResults {
  using Riprap = ELiningRiprap;
  static constexpr Result<Riprap> kAngleOfRepose = LiningResult<Riprap>(
      "Angle of Repose",
      [](const Riprap& r) {
        return UnitConverter::ConvertUnits("RADIANS", "Degrees", r.m_angleOfRepose);
      },
      DisplayUnits::kDegrees);
  static constexpr Result<Riprap> kPermissibleShear = LiningResult<Riprap>(
      "Permissible Shear Stress on the Channel Bottom",
      [](const Riprap& r) { return r.m_permissibleShear; }, DisplayUnits::kShear);
  static constexpr Result<Riprap> kStableD50 = LiningResult<Riprap>(
      "Stable D50", [](const Riprap& r) { return r.m_stableD50; }, DisplayUnits::kLength);
  static constexpr Result<Riprap> kK1 =
      LiningResult<Riprap>("K1", [](const Riprap& r) { return r.m_k1; });
  static constexpr Result<Riprap> kK2 =
      LiningResult<Riprap>("K2", [](const Riprap& r) { return r.m_k2; });
  static constexpr Result<Riprap> kBendFactor =
      LiningResult<Riprap>("Kb", [](const Riprap& r) { return r.m_bendFactor; });
  static constexpr Result<Riprap> kSideShear = LiningResult<Riprap>(
      "Shear Stress on the Channel Side", [](const Riprap& r) { return r.m_sideShear; },
      DisplayUnits::kShear);
  static constexpr Result<Riprap> kPermissibleSideShear = LiningResult<Riprap>(
      "Permissible Shear Stress on the Channel Side",
      [](const Riprap& r) { return r.m_permissibleSideShear; }, DisplayUnits::kShear);
  static constexpr Result<Riprap> kStableSideD50 = LiningResult<Riprap>(
      "Stable Side D50", [](const Riprap& r) { return r.m_stableSideD50; }, DisplayUnits::kLength);
  static constexpr Result<Riprap> kBendSideShear = LiningResult<Riprap>(
      "Shear Stress on the Channel Side in the Bend",
      [](const Riprap& r) { return r.m_bendSideShear; }, DisplayUnits::kShear);
};

struct GabionLiningResults {
  using Gabion = ELiningGabion;
  static constexpr Result<Gabion> kRockPermissibleShear = LiningResult<Gabion>(
      "Permissible Shear Stress on Riprap",
      [](const Gabion& g) { return g.m_rockPermissibleShear; }, DisplayUnits::kShear);
  static constexpr Result<Gabion> kMattressPermissibleShear = LiningResult<Gabion>(
      "Permissible Shear Stress on Mat Thickness",
      [](const Gabion& g) { return g.m_mattressPermissibleShear; }, DisplayUnits::kShear);
};

// The gabion's layout recommendations, in the order of the page's rows and the paper's lines;
// the first two extend over the region that the note names.
inline constexpr Result<ELiningGabion> kGabionExtentResults[] = {
    LiningResult<ELiningGabion>(
        "Minimum Distance to Extend Upstream of Region",
        [](const ELiningGabion& g) { return g.m_upstreamExtent; }, DisplayUnits::kLength),
    LiningResult<ELiningGabion>(
        "Minimum Distance to Extend Downstream of Region",
        [](const ELiningGabion& g) { return g.m_downstreamExtent; }, DisplayUnits::kLength)};
inline constexpr Result<ELiningGabion> kGabionFreeboardResults[] = {
    LiningResult<ELiningGabion>(
        "Minimum Freeboard for Unconstricted Channel",
        [](const ELiningGabion& g) { return g.m_freeboardUnconstricted; }, DisplayUnits::kLength),
    LiningResult<ELiningGabion>(
        "Minimum Freeboard for Constricted Channel",
        [](const ELiningGabion& g) { return g.m_freeboardConstricted; }, DisplayUnits::kLength),
    LiningResult<ELiningGabion>(
        "Minimum Freeboard for Unconstricted Channel under Supercritical Flow",
        [](const ELiningGabion& g) { return g.m_freeboardUnconstrictedSupercritical; },
        DisplayUnits::kLength),
    LiningResult<ELiningGabion>(
        "Minimum Freeboard for Constricted Channel under Supercritical Flow",
        [](const ELiningGabion& g) { return g.m_freeboardConstrictedSupercritical; },
        DisplayUnits::kLength)};

// The vegetation's and the product's shears on the soil, which each keeps in its own members.
template <typename Lining>
inline constexpr Result<Lining> kMeanBoundaryShearResult = LiningResult<Lining>(
    "Mean Boundary Shear Stress", [](const Lining& l) { return l.m_meanBoundaryShear; },
    DisplayUnits::kShear);
template <typename Lining>
inline constexpr Result<Lining> kEffectiveShearResult = LiningResult<Lining>(
    "Effective Shear Stress", [](const Lining& l) { return l.m_effectiveShear; },
    DisplayUnits::kShear);

struct VegetationLiningResults {
  using Vegetation = ELiningVegetation;
  static constexpr Result<Vegetation> kCn =
      LiningResult<Vegetation>("Cn", [](const Vegetation& v) { return v.m_cn; });
  static constexpr Result<Vegetation> kSoilRoughness = LiningResult<Vegetation>(
      "Soil Grain Roughness", [](const Vegetation& v) { return v.m_soilRoughness; });
  static constexpr Result<Vegetation> kPermissibleShear = LiningResult<Vegetation>(
      "Permissible Shear Stress on Vegetation",
      [](const Vegetation& v) { return v.m_vegetationPermissibleShear; }, DisplayUnits::kShear);
};

struct ProductLiningResults {
  static constexpr Result<ELiningRECP> kPermissibleShear = LiningResult<ELiningRECP>(
      "Permissible Shear Stress on RECP",
      [](const ELiningRECP& p) { return p.m_recpPermissibleShear; }, DisplayUnits::kShear);
};

}  // namespace LiningCalcs
