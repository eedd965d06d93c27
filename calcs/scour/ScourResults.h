// The results of the bridge scour components, each declared once: the label that its page's
// row and its report line both carry, the value it reads from the component, its unit and its
// decimals. The paper's labels and decimals are those of the bridge scour report; the pages
// show the results so. A quantity that the paper names two ways (a depth under "All Methods"
// naming its method) has one declaration for each name.
#pragma once

#include "calcs/scour/BSCAbutment.h"
#include "calcs/scour/BSCContraction.h"
#include "calcs/scour/BSCPier.h"
#include "calcs/scour/BSCUnusualConditions.h"
#include "calcs/scour/BSClongTerm.h"
#include "calcs/scour/ScourPageRows.h"
#include "core/DisplayUnit.h"
#include "core/ResultField.h"

namespace BridgeScour {

// One component type per declaration: the getter takes that component by const reference, so a
// pier result can't be read from a contraction component by mistake.
template <typename Component>
using EScourResult = KeywordCards::ResultField<Component>;

namespace ScourResultUnits {
inline constexpr DisplayUnit kLength = DisplayUnits::kLength;
inline constexpr DisplayUnit kVelocity = DisplayUnits::kVelocity;
inline constexpr DisplayUnit kFlow = DisplayUnits::kFlow;
inline constexpr DisplayUnit kShear = DisplayUnits::kShear;
inline constexpr DisplayUnit kSlope = DisplayUnits::kSlope;
inline constexpr DisplayUnit kUnitDischarge = DisplayUnits::kUnitDischarge;
// A bed-material size: ft, or mm in SI.
inline constexpr DisplayUnit kSize{"ft", "mm", "ft", "mm"};
}  // namespace ScourResultUnits

// The decimals of the ratios, coefficients, lengths and velocities that the paper prints.
inline constexpr int kResultDecimals = 2;

// A ratio or coefficient, a length or velocity, at the results' decimals; a size at the
// decimals of sizes.
template <typename Component>
constexpr EScourResult<Component> Ratio(const char* label, double (*value)(const Component&)) {
  // No unit is passed, so the number has no unit to convert and reads the same in US and SI
  // display. The getter is a plain function pointer, which a lambda converts to only if it
  // captures nothing.
  return EScourResult<Component>{label, value}.Decimals(kResultDecimals);
}
// Callers must name the component, as in Measured<A>, because the compiler can't deduce it from a
// lambda: deduction looks at the lambda's own type, before any conversion to a function pointer.
template <typename Component>
constexpr EScourResult<Component> Measured(const char* label, double (*value)(const Component&),
                                           DisplayUnit unit) {
  return EScourResult<Component>{label, value, unit}.Decimals(kResultDecimals);
}
template <typename Component>
constexpr EScourResult<Component> Size(const char* label, double (*value)(const Component&)) {
  // Two counts of decimals are given because ft and mm differ by a factor of 304.8: a size of
  // 0.001 ft is 0.3048 mm, so the digits that matter sit in different places.
  return EScourResult<Component>{label, value, ScourResultUnits::kSize}.Decimals(kSizeDecimals,
                                                                                 kSizeDecimalsSI);
}

// ---- Abutment ----
struct AbutmentResults {
  using A = EBSCAbutment;
  using Result = EScourResult<A>;
  // These aliases must stay above the results: the initializer of a static member sees only the
  // names declared before it in the class. The same holds in the other result structs.
  static constexpr DisplayUnit kLength = ScourResultUnits::kLength;
  static constexpr DisplayUnit kVelocity = ScourResultUnits::kVelocity;

  // Among the inputs, once the angle and the length are given.
  static constexpr Result kProjectedLength = Measured<A>(
      "Projected Length of Embankment",
      [](const A& a) { return a.GetLengthOfEmbankmentProjectedNormalToFlow(); }, kLength);
  // Froehlich's method.
  static constexpr Result kFloodplainDepth = Measured<A>(
      "Average Depth of Flow on the Floodplain", [](const A& a) { return a.m_ya; }, kLength);
  static constexpr Result kAverageVelocity = Measured<A>(
      "Average Velocity", [](const A& a) { return a.GetVe(); }, kVelocity);
  // Shares its label with kFroudeHire but reads the Froude number of the approach flow, while that
  // one reads the number at the abutment. The label alone doesn't tell them apart, so choose the
  // declaration by method.
  static constexpr Result kFroudeFroehlich =
      Ratio<A>("Froude Number", [](const A& a) { return a.GetFroudeNumberOfApproachFlow(); });
  // Has a twin label in kRatioHire, and here too each method has its own getter; swapping the two
  // would compile and show the wrong ratio without any sign.
  static constexpr Result kRatioFroehlich = Ratio<A>(
      "Length to Depth Ratio", [](const A& a) { return a.GetLengthDepthRatioFroehlich(); });
  static constexpr Result kDepthFroehlich = Measured<A>(
      "Scour Hole Depth from Froehlich Method",
      [](const A& a) { return a.GetScourDepthFroehlich(); }, kLength);
  // The HIRE method.
  static constexpr Result kFroudeHire =
      Ratio<A>("Froude Number", [](const A& a) { return a.GetFroudeNumberAtAbutment(); });
  static constexpr Result kRatioHire =
      Ratio<A>("Length to Depth Ratio", [](const A& a) { return a.GetLengthDepthRatioHIRE(); });
  static constexpr Result kDepthHire = Measured<A>(
      "Scour Hole Depth from HIRE Method", [](const A& a) { return a.GetScourDepthHIRE(); },
      kLength);
  // The NCHRP method.
  static constexpr Result kDischargeRatio =
      Ratio<A>("q2/q1", [](const A& a) { return a.m_q2OverQ1; });
  // Read from the contraction component that the abutment holds, so it is only as current as what
  // was last stored in that member.
  static constexpr Result kVelocityUpstream = Measured<A>(
      "Average Velocity Upstream",
      [](const A& a) { return a.m_contraction.GetVelocityAverageUpstream(); }, kVelocity);
  static constexpr Result kCriticalVelocity = Measured<A>(
      "Critical Velocity above which Bed Material of Size D and Smaller will be Transported",
      [](const A& a) { return a.m_contraction.GetVelocityCriticalForSedimentTransport(); },
      kVelocity);
  static constexpr Result kLengthWidthRatio =
      Ratio<A>("Embankment Length/Floodplain Width Ratio",
               [](const A& a) { return a.GetEmbankmentLengthFloodPlainWidthRatio(); });
  static constexpr Result kAmplification =
      Ratio<A>("Amplification Factor", [](const A& a) { return a.GetAmplificationFactor(); });
  static constexpr Result kDepthWithContraction = Measured<A>(
      "Flow Depth including Contraction Scour",
      [](const A& a) { return a.GetFlowDepthIncludingScour(); }, kLength);
  // A depth of flow, as kDepthWithContraction is, and not the depth of the hole, which is
  // kDepthNchrp. It takes in the water as well as the scour, so the two can't stand in for each
  // other.
  static constexpr Result kMaximumDepth = Measured<A>(
      "Maximum Flow Depth including Abutment Scour",
      [](const A& a) { return a.GetMaxFlowDepthFromAbutScour(); }, kLength);
  static constexpr Result kDepthNchrp = Measured<A>(
      "Scour Hole Depth from NCHRP Method", [](const A& a) { return a.GetScourDepthNCHRP(); },
      kLength);
};

// ---- Contraction ----
struct ContractionResults {
  using C = EBSCContraction;
  using Result = EScourResult<C>;
  static constexpr DisplayUnit kLength = ScourResultUnits::kLength;
  static constexpr DisplayUnit kVelocity = ScourResultUnits::kVelocity;

  // The scour condition, among the inputs.
  static constexpr Result kCriticalVelocity = Measured<C>(
      "Critical velocity above which bed material of size D and smaller will be transported",
      [](const C& c) { return c.GetVelocityCriticalForSedimentTransport(); }, kVelocity);
  // Clear water.
  static constexpr Result kSmallestParticle =
      Size<C>("Diameter of the smallest nontransportable particle in the bed material",
              [](const C& c) { return c.GetDiameterOfSmallestNonmovingParticle(); });
  // The whole depth of water in the contracted section once clear-water scour has taken place;
  // kClearScourDepth is the scour alone. The label is the same as that of kLiveDepthAfterScour, so
  // only the getter separates the two conditions.
  static constexpr Result kClearDepthAfterScour = Measured<C>(
      "Average Depth in Contracted Section after Scour",
      [](const C& c) { return c.GetDepthAverageContractedClear(); }, kLength);
  static constexpr Result kClearScourDepth = Measured<C>(
      "Scour Depth", [](const C& c) { return c.GetScourDepthClear(); }, kLength);
  // Live bed. k1 is one of 0.59, 0.64 and 0.69, by the bed material's mode of transport.
  static constexpr Result kK1 = Ratio<C>("k1", [](const C& c) { return c.m_k1; });
  static constexpr Result kShearVelocity = Measured<C>(
      "Shear Velocity", [](const C& c) { return c.GetShearVelocity(); }, kVelocity);
  static constexpr Result kFallVelocity = Measured<C>(
      "Fall Velocity", [](const C& c) { return c.GetFallVelocity(); }, kVelocity);
  static constexpr Result kLiveDepthAfterScour = Measured<C>(
      "Average Depth in Contracted Section after Scour",
      [](const C& c) { return c.GetDepthAverageContractedLive(); }, kLength);
  static constexpr Result kLiveScourDepth = Measured<C>(
      "Scour Depth for Live Bed", [](const C& c) { return c.GetScourDepthLive(); }, kLength);
  // Under "All Methods".
  static constexpr Result kAppliedShear =
      Result{"Shear Applied to Bed by Live-Bed Scour",
             [](const C& c) { return c.GetAppliedShear(); }, ScourResultUnits::kShear}
          .Decimals(4);
  // Four decimals, as for the applied shear, so that the two can be compared: 0.0437 and 0.0391
  // would both show as 0.04 at two.
  static constexpr Result kRequiredShear =
      Result{"Shear Required for Movement of D50 Particle",
             [](const C& c) { return c.GetCriticalShear(); }, ScourResultUnits::kShear}
          .Decimals(4);
  // Which scour condition governs is settled inside the component's getter; this declaration
  // compares nothing, so it can't tell a reader which depth was chosen.
  static constexpr Result kRecommendedDepth = Measured<C>(
      "Recommended Scour Depth", [](const C& c) { return c.GetGoverningScourDepth(); }, kLength);
};

// ---- Long-term degradation ----
struct LongTermResults {
  using T = EBSClongTerm;
  using Result = EScourResult<T>;
  static constexpr DisplayUnit kLength = ScourResultUnits::kLength;

  // Armoring.
  static constexpr Result kBoundaryShear =
      Result{"Boundary Shear Stress", [](const T& t) { return t.m_tau; }, ScourResultUnits::kShear}
          .Decimals(4);
  // A size, yet shown in the unit of lengths and not in the ft or mm of Size, so it sets its own
  // decimals. At two, 0.0164 would show as 0.02; at four it keeps its digits.
  static constexpr Result kCriticalSize =
      Result{"Critical Bed Material Size", [](const T& t) { return t.GetD50CriticalForMovement(); },
             kLength}
          .Decimals(4);
  static constexpr Result kArmoringDegradation = Measured<T>(
      "Depth of Degradation until Armor is Expected to Develop",
      [](const T& t) { return t.GetArmoringDegradation(); }, kLength);
  static constexpr Result kArmorThickness = Measured<T>(
      "Armor Thickness", [](const T& t) { return t.GetArmorThickness(); }, kLength);
  // The equilibrium slope; the coefficients of the transport law qs = A V^B y^C, at the digits
  // that give qs back from V and y. A is in the units of the page's qs, V and y.
  static constexpr Result kCoefficientA =
      Result{"Coefficient A", [](const T& t) { return t.m_a; }}.Decimals(10).ConvertedWith(
          [](const T& t) { return t.TransportCoefficientInSI(); });
  // B is the exponent of V, a pure number that holds in both unit systems, so it needs no
  // converter. A does need one, and a fixed factor wouldn't do, since the conversion of A depends
  // on B and C.
  static constexpr Result kCoefficientB =
      Result{"Coefficient B", [](const T& t) { return t.m_b; }}.Decimals(4);
  // The exponent of y, free of units as B is. Its later decimals count: at y = 10, a change of
  // 0.01 in C moves qs by about 2.3 percent.
  static constexpr Result kCoefficientC =
      Result{"Coefficient C", [](const T& t) { return t.m_c; }}.Decimals(4);
  // Six decimals, since a transport rate per unit width can be very small: 0.000123 would show as
  // 0.00 at two. It reads the stored field, so it is as current as the last value put in m_qs.
  static constexpr Result kTransportCapacity =
      Result{"Sediment Transport Capacity Per Unit Width", [](const T& t) { return t.m_qs; },
             ScourResultUnits::kUnitDischarge}
          .Decimals(6);
  // Slopes are small ratios of height to length, so six decimals keep figures that two would lose:
  // 0.000250 would show as 0.00.
  static constexpr Result kEquilibriumSlope =
      Result{"Equilibrium Slope", [](const T& t) { return t.GetSlopeStable(); },
             ScourResultUnits::kSlope}
          .Decimals(6);
  static constexpr Result kSlopeDegradation = Measured<T>(
      "Ultimate Degradation Amount", [](const T& t) { return t.GetSlopeDegradation(); }, kLength);
};

// ---- Pier ----
struct PierResults {
  using P = EBSCPier;
  using Result = EScourResult<P>;
  static constexpr DisplayUnit kLength = ScourResultUnits::kLength;
  static constexpr DisplayUnit kVelocity = ScourResultUnits::kVelocity;

  // Shared by the methods.
  static constexpr Result kNoseFactor =
      Ratio<P>("Correction Factor for Pier Nose Shape (K1)", [](const P& p) { return p.m_k1; });
  static constexpr Result kBedFactor =
      Ratio<P>("Correction Factor for Bed Condition (K3)", [](const P& p) { return p.m_k3; });
  static constexpr Result kCriticalVelocity = Measured<P>(
      "Critical Velocity for Movement of D50",
      [](const P& p) { return p.GetVelocityCriticalForMovement(); }, kVelocity);
  // The complex pier: among its inputs, the group's width once the piles are given.
  static constexpr Result kPileGroupWidth = Measured<P>(
      "Total width of non-overlapping Piles", [](const P& p) { return p.m_aproj; }, kLength);
  // The same K2 as kAttackFactor, from the same getter; only the wording of the label differs
  // ("for" here, "of" there). A change to the getter therefore shows in both.
  static constexpr Result kAngleFactor =
      Ratio<P>("Correction Factor for Angle of Attack (K2)",
               [](const P& p) { return p.GetFactorForAngleOfAttackOfFlow(); });
  static constexpr Result kHeightCoefficient =
      Ratio<P>("Coefficient for Pier Stem Height Above Bed (Kh)",
               [](const P& p) { return p.GetCoefficientForHeightAboveBed(); });
  // One of three scour components of the complex pier, with kPileCapScour and kPileGroupScour.
  // kComplexDepth has a getter of its own, so no sum is made from the shown, rounded values.
  static constexpr Result kPierStemScour = Measured<P>(
      "Scour Component for Pier Stem", [](const P& p) { return p.GetScourComponentForPierStem(); },
      kLength);
  static constexpr Result kFroude =
      Ratio<P>("Froude Number", [](const P& p) { return p.GetFroudeNumberUpstream(); });
  static constexpr Result kWidePierFactor =
      Ratio<P>("Wide Pier Correction Factor (Kw)", [](const P& p) {
        // Reported gives this result a second label without "(Kw)", so the report's wording
        // departs from the row's; edit both when the name changes.
        return p.GetWidePierCorrectionFactor();
      }).Reported("Wide Pier Correction Factor");
  static constexpr Result kEffectiveCapWidth = Measured<P>(
      "Effective Pile Cap Width", [](const P& p) { return p.GetPileCapWidthEffective(); }, kLength);
  static constexpr Result kFootingDistance = Measured<P>(
      "Distance from Bed to Top of Footing",
      [](const P& p) { return p.GetDistanceFromBedToTopOfFooting(); }, kLength);
  static constexpr Result kFootingVelocity = Measured<P>(
      "Average Velocity on the Exposed Footing",
      [](const P& p) { return p.GetAverageVelocityFlowAtExposedFooting(); }, kVelocity);
  static constexpr Result kPileCapScour = Measured<P>(
      "Scour Component for Pile Cap or Footing",
      [](const P& p) { return p.GetScourComponentForPileCapOrFooting(); }, kLength);
  static constexpr Result kSpacingCoefficient =
      Ratio<P>("Coefficient for Pile Spacing (Ksp)",
               [](const P& p) { return p.GetCoefficientForPileSpacing(); });
  static constexpr Result kAlignedRowsCoefficient =
      Ratio<P>("Coefficient for Aligned Rows (Km)",
               [](const P& p) { return p.GetCoefficientForNumberOfAlignedRows(); });
  static constexpr Result kEquivalentPierWidth = Measured<P>(
      "Effective Width of an Equivalent Full Depth Pier",
      [](const P& p) { return p.GetPileFullDepthWidthEffective(); }, kLength);
  static constexpr Result kPileGroupFactor =
      Ratio<P>("Pile Group Factor", [](const P& p) { return p.GetPileGroupFactor(); });
  static constexpr Result kPileGroupScour = Measured<P>(
      "Scour Component for Pile Group",
      [](const P& p) { return p.GetScourComponentForPileGroup(); }, kLength);
  // Plain "Scour Depth" also labels kHec18Depth and kFloridaDotDepth. That is clear only where a
  // single method is shown; a list of several methods needs the declarations ending in OfAll,
  // which name theirs.
  static constexpr Result kComplexDepth = Measured<P>(
      "Scour Depth", [](const P& p) { return p.GetScourDepthForComplex(); }, kLength);
  // HEC-18.
  static constexpr Result kFroudeUpstream =
      Ratio<P>("Froude Number Upstream", [](const P& p) { return p.GetFroudeNumberUpstream(); });
  static constexpr Result kAttackFactor =
      Ratio<P>("Correction Factor of Angle of Attack (K2)",
               [](const P& p) { return p.GetFactorForAngleOfAttackOfFlow(); });
  // This ratio and L/a are read from fields, not divided here from a spacing, a length and a
  // width, so they hold whatever the component last stored, even if a width has changed since.
  static constexpr Result kSpacingRatio =
      Ratio<P>("Spacing to Pier Width (s/a)", [](const P& p) { return p.m_sOverA; });
  static constexpr Result kLengthRatio =
      Ratio<P>("Pier Length to Pier Width (L/a)", [](const P& p) { return p.m_lOverA; });
  // The depth HEC-18 gives; for an aligned round nose, limited by its maximum.
  static double Hec18Depth(const P& p) {
    // For other piers this is the very value that kHec18ComputedDepth shows, so showing both would
    // repeat it. For an aligned round nose the two come from different getters and can differ.
    return p.IsAlignedRoundNose() ? p.GetFinalScourDepthForHec18() : p.GetScourDepthForHec18();
  }
  // Hec18Depth is a named function, not a lambda, so that this label and the next share one choice
  // between the final and the computed depth. Its declaration has to come before them both.
  static constexpr Result kHec18Depth = Measured<P>("Scour Depth", Hec18Depth, kLength);
  static constexpr Result kHec18DepthOfAll =
      Measured<P>("Scour Depth for HEC18 method", Hec18Depth, kLength);
  // An aligned round nose: the depth computed, and its maximum.
  static constexpr Result kHec18ComputedDepth = Measured<P>(
      "Computed Scour Depth", [](const P& p) { return p.GetScourDepthForHec18(); }, kLength);
  // The computed depth under a label for lists of several methods. It takes the unlimited getter
  // whatever the nose, so it may differ from kHec18DepthOfAll in such a list.
  static constexpr Result kHec18ComputedDepthOfAll = Measured<P>(
      "Computed Scour Depth for HEC18 method", [](const P& p) { return p.GetScourDepthForHec18(); },
      kLength);
  // The limit itself, not a yes or no, despite "Check" in its label: it reads a depth and shows it
  // in the length unit.
  static constexpr Result kMaximumDepth = Measured<P>(
      "Maximum Scour Depth Check", [](const P& p) { return p.GetMaxScourDepth(); }, kLength);
  // Florida DOT.
  static constexpr Result kF1 = Ratio<P>("f1", [](const P& p) { return p.m_f1; });
  static constexpr Result kF2 = Ratio<P>("f2", [](const P& p) { return p.m_f2; });
  static constexpr Result kF3 = Ratio<P>("f3", [](const P& p) { return p.m_f3; });
  static constexpr Result kShapeFactor =
      Ratio<P>("Shape Factor (Ksf)", [](const P& p) { return p.m_ks; });
  static constexpr Result kLiveBedPeakVelocity = Measured<P>(
      "Velocity of the live-bed peak scour", [](const P& p) { return p.GetVelocityLiveBedPeak(); },
      kVelocity);
  static constexpr Result kProjectedWidth = Measured<P>(
      "Projected Pier Width in Direction of Flow", [](const P& p) { return p.GetProjectedWidth(); },
      kLength);
  static constexpr Result kEffectiveWidth = Measured<P>(
      "Effective Pier Width", [](const P& p) { return p.GetEffectivePierWidth(); }, kLength);
  static constexpr Result kFloridaDotDepth = Measured<P>(
      "Scour Depth", [](const P& p) { return p.GetScourDepthForFDOT(); }, kLength);
  // The same getter as kFloridaDotDepth, so the two can't disagree; only the label is longer, for
  // lists that hold other methods too.
  static constexpr Result kFloridaDotDepthOfAll = Measured<P>(
      "Scour Depth for FDOT method", [](const P& p) { return p.GetScourDepthForFDOT(); }, kLength);
};

// ---- Special conditions ----
struct SpecialResults {
  using S = EBSCSpecial;
  using Result = EScourResult<S>;
  static constexpr DisplayUnit kLength = ScourResultUnits::kLength;

  // Pressure flow's scour condition, among its inputs.
  static constexpr Result kCriticalVelocity = Measured<S>(
      "Critical velocity above which bed material of size D and smaller will be transported",
      [](const S& s) { return s.m_contraction.GetVelocityCriticalForSedimentTransport(); },
      ScourResultUnits::kVelocity);
  // Every case.
  static constexpr Result kScourDepth = Measured<S>(
      "Scour Depth", [](const S& s) { return s.GetScourDepth(); }, kLength);
  // A coarse bed.
  static constexpr Result kGradation =
      Ratio<S>("Sediment Gradation Coefficient (Sigma)", [](const S& s) { return s.m_sigma; });
  // Shown as a ratio because a specific gravity is one weight over another: 165 over 62.4 lb/ft³
  // gives 2.64, and the same in either unit system.
  static constexpr Result kSpecificGravity =
      Ratio<S>("Specific Gravity of Sediment", [](const S& s) { return s.GetSgSediment(); });
  static constexpr Result kParticleFroude = Ratio<S>(
      "Densimetric Particle Froude Number", [](const S& s) { return s.GetParticleFroudeNumber(); });
  // Cohesive materials, with the time rate of scour.
  static constexpr Result kDepthAfterEvent = Measured<S>(
      "Depth of Scour After Flow Event", [](const S& s) { return s.m_scourAfterEvent; }, kLength);
  // Pressure flow.
  static constexpr Result kK1 = Ratio<S>("K1", [](const S& s) { return s.m_contraction.m_k1; });
  // Worth showing only when m_hw is above 0: otherwise the page leaves out this row and the
  // discharge's, and the notes pass 0 in place of m_hue. Any other use needs the same test.
  static constexpr Result kEffectiveDepth = Measured<S>(
      "Effective Upstream Channel Flow Depth (hue)", [](const S& s) { return s.m_hue; }, kLength);
  static constexpr Result kEffectiveDischarge = Measured<S>(
      "Effective Upstream Channel Discharge (Que)", [](const S& s) { return s.m_que; },
      ScourResultUnits::kFlow);
  // Comes from the special component's own getter, not from its nested contraction component,
  // though ContractionResults reads a getter of the same name. Size shows it in mm for SI.
  static constexpr Result kSmallestParticle =
      Size<S>("Diameter of Smallest Non-moving Particle",
              [](const S& s) { return s.GetDiameterOfSmallestNonmovingParticle(); });
  static constexpr Result kContractedDepth = Measured<S>(
      "Average Depth In Contracted Section",
      [](const S& s) { return s.GetDepthAverageContracted(); }, kLength);
  static constexpr Result kSeparationThickness = Measured<S>(
      "Flow Separation Thickness", [](const S& s) { return s.GetFlowSeparationThickness(); },
      kLength);
};

}  // namespace BridgeScour
