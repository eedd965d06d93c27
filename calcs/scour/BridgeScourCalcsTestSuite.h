// Reference cases of the bridge scour analysis. All cases run in order on one
// calculator: a case sets only its own inputs, and the later cases rest on what the
// earlier ones left (A5 keeps A4's D50, L3 keeps L2's slope inputs, P4 keeps P3's bed
// sizes and footing velocity). The complex pier cases use the exposed-footing velocity
// and the wide pier factor of HEC-18 (5th edition).
#pragma once

#include <cxxtest/TestSuite.h>

#include "calcs/scour/BridgeScourCalc.h"

// Checks the bridge scour calculator end to end: each case fills a component's inputs, runs
// Compute on the shared calculator and compares getters with expected figures. Each group of cases
// selects its component by index and works on that component's own object, so the groups do not
// feed each other, while the cases inside a group do. Intermediate values are checked before the
// final depth, which helps show the step at which a result went astray. The figures are in US
// customary units, with water at 62.4 and sediment at 165 as unit weights.
class BridgeScourCalcsTestSuite : public CxxTest::TestSuite {
 public:
  // One test method holds all the groups because they share a local calculator. Splitting a
  // group's cases into separate tests would lose the inputs they inherit.
  void testClass() {
    BridgeScour::EBridgeScourCalc a_bridgeScour;
    RunAbutmentCases(a_bridgeScour);
    RunContractionCases(a_bridgeScour);
    RunLongTermCases(a_bridgeScour);
    RunPierCases(a_bridgeScour);
    RunSpecialCases(a_bridgeScour);
  }

 private:
  // The reference aliases the calculator's own component, so values set through it are what
  // Compute reads. The method index picks the relation: 0 for A1, 1 for A2 and 2 for A3 to A5.
  static void RunAbutmentCases(BridgeScour::EBridgeScourCalc& a_bridgeScour) {
    BridgeScour::EBSCAbutment& abutment = a_bridgeScour.m_abutment;
    bool status = false;

    // A1: Froehlich's equation, vertical-wall abutment.
    a_bridgeScour.m_componentIndex = 0;
    abutment.m_methodIndex = 0;
    abutment.m_abutmentType = 0;
    abutment.m_lc = 80;
    abutment.m_theta = 70;
    abutment.m_lPrime = 75;
    abutment.m_qe = 960;
    abutment.m_ae = 262.5;
    abutment.m_velocityToe = 6.2;
    abutment.m_depthToe = 6;
    abutment.m_bf = 100;
    abutment.m_y0 = 6;
    abutment.m_y1 = 6;
    abutment.m_q1 = 2.1;
    abutment.m_q2 = 4;
    abutment.m_ya = 3.5;
    status = a_bridgeScour.Compute();
    TS_ASSERT(status == true);
    TS_ASSERT_DELTA(a_bridgeScour.m_abutment.GetScourDepthFroehlich(), 18.472, 0.01);
    // The ratio follows from the projected length and the mean depth: 80 * sin 70° = 75.18, 262.5
    // / 75.18 = 3.49, and 75.18 / 3.49 = 21.53, which is within the tolerance. Dividing by the
    // entered 3.5 would give 21.48 and fail.
    TS_ASSERT_DELTA(a_bridgeScour.m_abutment.GetLengthDepthRatioFroehlich(), 21.52, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_abutment.GetFroudeNumberOfApproachFlow(), 0.343, 0.01);
    // Flow over area: 960 / 262.5 = 3.657, which is 0.009 from the expected figure and so nearly
    // uses up the tolerance.
    TS_ASSERT_DELTA(a_bridgeScour.m_abutment.GetVe(), 3.648, 0.01);

    // A2: HIRE, vertical-wall abutment.
    abutment.m_methodIndex = 1;
    // The type stays 0 from A1. At 110 degrees the projected length is 790 * sin 110° = 742.36,
    // and over the toe depth of 6.2 that gives the ratio 119.74.
    abutment.m_lc = 790;
    abutment.m_theta = 110;
    abutment.m_velocityToe = 9.9;
    abutment.m_depthToe = 6.2;
    status = a_bridgeScour.Compute();
    TS_ASSERT(status == true);
    // The toe values set above drive this: 9.9 / sqrt(32.2 * 6.2) = 0.70.
    TS_ASSERT_DELTA(a_bridgeScour.m_abutment.GetFroudeNumberAtAbutment(), 0.70, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_abutment.GetLengthOfEmbankmentProjectedNormalToFlow(), 742.36,
                    0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_abutment.GetLengthDepthRatioHIRE(), 119.74, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_abutment.GetScourDepthHIRE(), 41.16, 0.01);

    // A3: NCHRP, vertical wall with wing walls.
    abutment.m_methodIndex = 2;
    abutment.m_abutmentType = 1;
    abutment.m_lc = 850;
    // Square to the flow, so the projected length equals the full 850, and 850 / 1000 gives the
    // width ratio of 0.85 checked below. A4 and A5 keep both this angle and the width of 1000.
    abutment.m_theta = 90;
    abutment.m_bf = 1000;
    abutment.m_y0 = 10;
    abutment.m_y1 = 10;
    abutment.m_q1 = 57;
    abutment.m_q2 = 78.6;
    abutment.m_d50 = 0.008;
    status = a_bridgeScour.Compute();
    TS_ASSERT(status == true);
    // The abutment holds a contraction object of its own, separate from the calculator's
    // m_contraction. Its upstream velocity is the unit flow over the depth: 57 / 10 = 5.7.
    TS_ASSERT_DELTA(a_bridgeScour.m_abutment.m_contraction.GetVelocityAverageUpstream(), 5.7, 0.01);
    TS_ASSERT_DELTA(
        a_bridgeScour.m_abutment.m_contraction.GetVelocityCriticalForSedimentTransport(), 3.28,
        0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_abutment.GetLengthOfEmbankmentProjectedNormalToFlow(), 850.0,
                    0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_abutment.GetEmbankmentLengthFloodPlainWidthRatio(), 0.85, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_abutment.GetAmplificationFactor(), 1.75, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_abutment.GetFlowDepthIncludingScour(), 13.17, 0.01);
    // The amplification factor times the contracted depth: 1.75 * 13.17 = 23.05, which agrees with
    // 22.99 once the rounding of the factor is allowed for. Taking off the depth of 10 leaves the
    // scour of 12.99.
    TS_ASSERT_DELTA(a_bridgeScour.m_abutment.GetMaxFlowDepthFromAbutScour(), 22.99, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_abutment.GetScourDepthNCHRP(), 12.99, 0.01);

    // A4: NCHRP, spill-through.
    abutment.m_abutmentType = 2;
    // With the width still 1000 from A3, the ratio becomes 600 / 1000 = 0.60. The upstream
    // velocity is 5.7 / 3.5 = 1.63.
    abutment.m_lc = 600;
    abutment.m_y0 = 3.5;
    abutment.m_y1 = 3.5;
    abutment.m_q1 = 5.7;
    abutment.m_q2 = 10.1;
    abutment.m_d50 = 0.001;
    status = a_bridgeScour.Compute();
    TS_ASSERT(status == true);
    CheckSpillThroughNchrp(a_bridgeScour);
    TS_ASSERT_DELTA(a_bridgeScour.m_abutment.GetMaxFlowDepthFromAbutScour(), 12.3696, 0.01);
    // The maximum depth less the depth before scour: 12.3696 - 3.5 = 8.8696.
    TS_ASSERT_DELTA(a_bridgeScour.m_abutment.GetScourDepthNCHRP(), 8.8696, 0.01);

    // A5: A4 with the critical shear stress of the floodplain material given.
    abutment.m_n = 0.025;
    abutment.m_tauC = 0.04;
    // Switches to the given shear stress, and stays set on this component afterwards. A case added
    // below that wants the shear derived from the material has to clear it.
    abutment.m_defineShear = true;
    status = a_bridgeScour.Compute();
    TS_ASSERT(status == true);
    // The same checks pass as in A4, which shows that the given shear leaves the velocities, the
    // amplification factor and the contracted depth alone. Only the maximum depth moves, from
    // 12.3696 to 11.0668, and the scour with it: 11.0668 - 3.5 = 7.5668.
    CheckSpillThroughNchrp(a_bridgeScour);
    TS_ASSERT_DELTA(a_bridgeScour.m_abutment.GetMaxFlowDepthFromAbutScour(), 11.0668, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_abutment.GetScourDepthNCHRP(), 7.5668, 0.01);
  }

  // The checks that A4 and A5 share.
  static void CheckSpillThroughNchrp(const BridgeScour::EBridgeScourCalc& a_bridgeScour) {
    TS_ASSERT_DELTA(a_bridgeScour.m_abutment.m_contraction.GetVelocityAverageUpstream(), 1.63,
                    0.01);
    TS_ASSERT_DELTA(
        a_bridgeScour.m_abutment.m_contraction.GetVelocityCriticalForSedimentTransport(), 1.38,
        0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_abutment.GetLengthOfEmbankmentProjectedNormalToFlow(), 600.0,
                    0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_abutment.GetEmbankmentLengthFloodPlainWidthRatio(), 0.60, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_abutment.GetAmplificationFactor(), 2.16, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_abutment.GetFlowDepthIncludingScour(), 5.715, 0.01);
  }

  // C2 inherits from C1 the temperature, slope, upstream flow, upstream width and unit weights, so
  // a change to those in C1 also reaches the live-bed side of C2.
  static void RunContractionCases(BridgeScour::EBridgeScourCalc& a_bridgeScour) {
    BridgeScour::EBSCContraction& contraction = a_bridgeScour.m_contraction;
    bool status = false;

    // C1: clear-water or live-bed scour; live bed.
    a_bridgeScour.m_componentIndex = 1;
    contraction.m_methodIndex = 0;
    contraction.m_y1 = 8.6;
    contraction.m_d50 = 0.0023;
    contraction.m_v1 = 9.86;
    contraction.m_y0 = 7.1;
    contraction.m_temperature = 60;
    contraction.m_s1 = 0.004;
    contraction.m_q2 = 27300;
    contraction.m_q1 = 27300;
    contraction.m_w2 = 118.25;
    contraction.m_w1 = 322;
    contraction.m_gamma = 62.4;
    contraction.m_gammaS = 165;
    status = a_bridgeScour.Compute();
    TS_ASSERT(status == true);
    // Decides the condition: the approach velocity of 9.86 is far above 2.11, so the bed is live
    // and the live-bed getters are the ones to check.
    TS_ASSERT_DELTA(a_bridgeScour.m_contraction.GetVelocityCriticalForSedimentTransport(), 2.11,
                    0.001);
    TS_ASSERT_DELTA(a_bridgeScour.m_contraction.GetShearVelocity(), 1.05, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_contraction.GetFallVelocity(), 0.3, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_contraction.GetAppliedShear(), 0.30232, 0.0001);
    TS_ASSERT_DELTA(a_bridgeScour.m_contraction.GetCriticalShear(), 0.0092, 0.0001);
    // The two flows are equal and cancel, which leaves the widths: 322 / 118.25 = 2.72, and 8.6 *
    // 2.72^0.69 = 17.17. Less the existing depth of 7.1, the scour is 10.07.
    TS_ASSERT_DELTA(a_bridgeScour.m_contraction.GetDepthAverageContractedLive(), 17.17, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_contraction.GetScourDepthLive(), 10.07, 0.01);

    // C2: all methods; the clear-water results.
    contraction.m_methodIndex = 1;
    contraction.m_y1 = 6.4;
    contraction.m_d50 = 0.000787;
    contraction.m_v1 = 1.71;
    contraction.m_y0 = 6.4;
    contraction.m_q2 = 13012;
    contraction.m_w2 = 300;
    status = a_bridgeScour.Compute();
    TS_ASSERT(status == true);
    TS_ASSERT_DELTA(a_bridgeScour.m_contraction.GetVelocityCriticalForSedimentTransport(), 1.41,
                    0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_contraction.GetDiameterOfSmallestNonmovingParticle(), 0.001,
                    0.001);
    TS_ASSERT_DELTA(a_bridgeScour.m_contraction.GetDepthAverageContractedClear(), 22.74, 0.01);
    // The depth before scour is set to 6.4, the same as upstream, so the scour is 22.74 - 6.4 =
    // 16.34.
    TS_ASSERT_DELTA(a_bridgeScour.m_contraction.GetScourDepthClear(), 16.34, 0.01);
  }

  // Method 0 is the armoring relation and method 1 the equilibrium slope, whose m_slopeEquation
  // picks the equation. GetScourDepth serves both, so its meaning follows the method last
  // computed.
  static void RunLongTermCases(BridgeScour::EBridgeScourCalc& a_bridgeScour) {
    BridgeScour::EBSClongTerm& longTerm = a_bridgeScour.m_longTerm;
    bool status = false;

    // L1: controlled by armoring, coarse bed material, armor thickness factor 3.
    a_bridgeScour.m_componentIndex = 2;
    longTerm.m_methodIndex = 0;
    longTerm.m_coarseBed = true;
    longTerm.m_armorFactor = 3;
    longTerm.m_gammaW = 62.4;
    longTerm.m_gammaS = 165;
    longTerm.m_shields = 0.03;
    longTerm.m_v = 10.7;
    longTerm.m_r = 19;
    longTerm.m_d84 = 0.689;
    longTerm.m_percentCoarser = 30;
    status = a_bridgeScour.Compute();
    TS_ASSERT(status == true);
    TS_ASSERT_DELTA(a_bridgeScour.m_longTerm.GetD50CriticalForMovement(), 0.5531, 0.0001);
    // With the factor of 3 the armor layer is 3 * 0.5531 = 1.66 thick. As 30 percent of the bed is
    // coarser, the scour is 1.66 * (1 / 0.30 - 1) = 3.87.
    TS_ASSERT_DELTA(a_bridgeScour.m_longTerm.GetScourDepth(), 3.87, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_longTerm.GetArmorThickness(), 1.66, 0.01);

    // L2: controlled by the equilibrium slope, no sediment supply (Shields).
    longTerm.m_methodIndex = 1;
    longTerm.m_slopeEquation = 0;
    longTerm.m_shields = 0.047;
    longTerm.m_n = 0.027;
    longTerm.m_d90 = 0.00315;
    longTerm.m_s0 = 0.0014;
    longTerm.m_distance = 1800;
    longTerm.m_q = 2.23;
    status = a_bridgeScour.Compute();
    TS_ASSERT(status == true);
    TS_ASSERT_DELTA(a_bridgeScour.m_longTerm.GetSlopeStable(), 0.000107, 0.0001);
    // The drop between the two slopes over the distance: (0.0014 - 0.000107) * 1800 = 2.33. L3
    // keeps the distance and the existing slope, so its stable slope of 0.000115 gives 2.31.
    TS_ASSERT_DELTA(a_bridgeScour.m_longTerm.GetScourDepth(), 2.33, 0.01);

    // L3: L2 with no sediment supply (Meyer-Peter and Muller).
    longTerm.m_slopeEquation = 1;
    longTerm.m_d50 = 0.000984;
    status = a_bridgeScour.Compute();
    TS_ASSERT(status == true);
    TS_ASSERT_DELTA(a_bridgeScour.m_longTerm.GetSlopeStable(), 0.000115, 0.0001);
    TS_ASSERT_DELTA(a_bridgeScour.m_longTerm.GetScourDepth(), 2.31, 0.01);
  }

  // Method 0 is the complex pier, 1 is HEC-18 and 2 is Florida DOT. The simple cases come first
  // and leave the pier's shape, bed condition and length for the complex ones.
  static void RunPierCases(BridgeScour::EBridgeScourCalc& a_bridgeScour) {
    BridgeScour::EBSCPier& pier = a_bridgeScour.m_pier;
    bool status = false;

    // P1: HEC-18, round nose aligned with the flow.
    a_bridgeScour.m_componentIndex = 3;
    pier.m_methodIndex = 1;
    pier.m_noseShape = 1;
    pier.m_theta = 0;
    pier.m_bedCondition = 0;
    pier.m_width = 4;
    pier.m_y1 = 10.2;
    pier.m_v1 = 11.02;
    pier.m_length = 59;
    status = a_bridgeScour.Compute();
    TS_ASSERT(status == true);
    TS_ASSERT_DELTA(a_bridgeScour.m_pier.GetFroudeNumberUpstream(), 0.61, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_pier.GetFactorForAngleOfAttackOfFlow(), 1.0, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_pier.GetScourDepthForHec18(), 9.86, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_pier.GetMaxScourDepth(), 9.60, 0.01);
    // The final depth is the smaller of the two above: the relation gives 9.86, but the limit of
    // 2.4 * 4 = 9.60 governs.
    TS_ASSERT_DELTA(a_bridgeScour.m_pier.GetFinalScourDepthForHec18(), 9.60, 0.01);

    // P2: P1 at 20 degrees, sand-size bed material.
    pier.m_theta = 20;
    pier.m_bedMaterial = 0;
    status = a_bridgeScour.Compute();
    TS_ASSERT(status == true);
    TS_ASSERT_DELTA(a_bridgeScour.m_pier.GetFroudeNumberUpstream(), 0.61, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_pier.GetFactorForAngleOfAttackOfFlow(), 2.83, 0.01);
    // Only the angle factor separates this from P1: 9.86 * 2.83 is about 27.9. The Froude number
    // stays at 0.61 because depth and velocity are unchanged.
    TS_ASSERT_DELTA(a_bridgeScour.m_pier.GetScourDepthForHec18(), 27.94, 0.01);

    // P3: complex pier, pile cap not exposed.
    pier.m_methodIndex = 0;
    // Returned to 0 because P2 left it at 20; P4 relies on this as well.
    pier.m_theta = 0;
    pier.m_h0 = -0.33;
    pier.m_t = 5.25;
    pier.m_f = 2.5;
    pier.m_bpc = 8;
    pier.m_d50 = 0.00105;
    pier.m_d84 = 0.02395;
    status = a_bridgeScour.Compute();
    TS_ASSERT(status == true);
    TS_ASSERT_DELTA(a_bridgeScour.m_pier.GetCoefficientForHeightAboveBed(), 0.07, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_pier.GetScourComponentForPierStem(), 0.64, 0.01);
    // Not the 0.61 of P1, though the depth and velocity are the same. The depth is first raised by
    // half the stem scour, 10.2 + 0.32 = 10.52, and the velocity falls in proportion to 10.68,
    // which gives 0.58.
    TS_ASSERT_DELTA(a_bridgeScour.m_pier.GetFroudeNumberUpstream(), 0.58, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_pier.GetVelocityCriticalForMovement(), 0.0, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_pier.GetWidePierCorrectionFactor(), 1.00, 0.01);
    // Half the stem scour is added to the footing's top: -0.33 + 5.25 + 0.64 / 2 = 5.24. P4
    // follows the same path: 25.5 + 16 + 2.97 / 2 = 42.98.
    TS_ASSERT_DELTA(a_bridgeScour.m_pier.GetDistanceFromBedToTopOfFooting(), 5.24, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_pier.GetAverageVelocityFlowAtExposedFooting(), 9.80, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_pier.GetScourComponentForPileCapOrFooting(), 14.79, 0.01);
    // The sum of the stem and footing parts, 0.64 + 14.79, equal to 15.44 within rounding.
    TS_ASSERT_DELTA(a_bridgeScour.m_pier.GetScourDepthForComplex(), 15.44, 0.01);

    // P4: complex pier, exposed pile cap on a pile group.
    pier.m_h0 = 25.5;
    pier.m_t = 16;
    pier.m_f = 8.62;
    pier.m_width = 32;
    pier.m_y1 = 51.8;
    pier.m_v1 = 11.2;
    pier.m_bpc = 53.25;
    pier.m_pileWidth = 5.5;
    pier.m_columns = 4;
    pier.m_rows = 3;
    pier.m_s = 13.75;
    status = a_bridgeScour.Compute();
    TS_ASSERT(status == true);
    TS_ASSERT_DELTA(a_bridgeScour.m_pier.GetCoefficientForHeightAboveBed(), 0.06, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_pier.GetScourComponentForPierStem(), 2.97, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_pier.GetFroudeNumberUpstream(), 0.26, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_pier.GetVelocityCriticalForMovement(), 0.0, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_pier.GetPileCapWidthEffective(), 3.86, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_pier.GetDistanceFromBedToTopOfFooting(), 42.98, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_pier.GetAverageVelocityFlowAtExposedFooting(), 9.80, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_pier.GetScourComponentForPileCapOrFooting(), 13.18, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_pier.GetCoefficientForPileSpacing(), 0.58, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_pier.GetCoefficientForNumberOfAlignedRows(), 1.16, 0.01);
    // Four piles of 5.5 make a solid width of 22; the spacing coefficient 0.58 and the row
    // coefficient 1.16 bring it to about 14.8, which matches 14.74 before rounding.
    TS_ASSERT_DELTA(a_bridgeScour.m_pier.GetPileFullDepthWidthEffective(), 14.74, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_pier.GetPileGroupFactor(), 0.79, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_pier.GetScourComponentForPileGroup(), 21.48, 0.01);
    // With the cap exposed, the pile group adds a third part: 2.97 + 13.18 + 21.48 = 37.63.
    TS_ASSERT_DELTA(a_bridgeScour.m_pier.GetScourDepthForComplex(), 37.63, 0.01);

    // P5: Florida DOT, 20 degrees.
    pier.m_methodIndex = 2;
    pier.m_theta = 20;
    // Width, depth and velocity go back to the values of P1, since P4 left those of a much larger
    // pier.
    pier.m_width = 4;
    pier.m_y1 = 10.2;
    pier.m_v1 = 11.02;
    pier.m_d50 = 0.024;
    pier.m_length = 48;
    status = a_bridgeScour.Compute();
    TS_ASSERT(status == true);
    TS_ASSERT_DELTA(a_bridgeScour.m_pier.GetVelocityCriticalForMovement(), 5.19, 0.01);
    // Five times the critical velocity: 5 * 5.19 is about 25.93 before rounding.
    TS_ASSERT_DELTA(a_bridgeScour.m_pier.GetVelocityLiveBedPeak(), 25.93, 0.01);
    // The pier as seen by the flow at 20 degrees: 4 * cos 20° + 48 * sin 20° = 20.18. The
    // effective width equals it here.
    TS_ASSERT_DELTA(a_bridgeScour.m_pier.GetProjectedWidth(), 20.18, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_pier.GetEffectivePierWidth(), 20.18, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_pier.GetScourDepthForFDOT(), 23.09, 0.01);
  }

  static void RunSpecialCases(BridgeScour::EBridgeScourCalc& a_bridgeScour) {
    BridgeScour::EBSCSpecial& special = a_bridgeScour.m_special;
    // This contraction belongs to the special component and is not the one the C cases used, so
    // nothing carries over from them.
    BridgeScour::EBSCContraction& contraction = a_bridgeScour.m_special.m_contraction;
    bool status = false;

    // S1: pier scour with a coarse bed.
    a_bridgeScour.m_componentIndex = 4;
    special.m_caseIndex = 0;
    special.m_noseShape = 2;
    special.m_theta = 0;
    // Special and its inner contraction each hold these inputs, so the paired assignments keep the
    // two in step. Setting only one side would let the condition and the scour depth rest on
    // different flows.
    special.m_y1 = contraction.m_y1 = 10.2;
    special.m_v1 = contraction.m_v1 = 11.02;
    special.m_gammaS = contraction.m_gammaS = 165;
    special.m_gammaW = contraction.m_gamma = 62.4;
    special.m_d50 = contraction.m_d50 = 0.4921;
    special.m_d84 = 0.8366;
    special.m_width = 4;
    special.m_length = 4;
    status = a_bridgeScour.Compute();
    TS_ASSERT(status == true);
    // The ratio of the unit weights, 165 / 62.4 = 2.64.
    TS_ASSERT_DELTA(a_bridgeScour.m_special.GetSgSediment(), 2.64, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_special.GetParticleFroudeNumber(), 2.16, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_special.GetScourDepth(), 4.95, 0.01);

    // S2: pier scour with cohesive materials.
    special.m_caseIndex = 1;
    // Everything else, including the nose shape, width, depth and velocity, stays as S1 left it.
    special.m_vc = contraction.m_vc = 10.5;
    status = a_bridgeScour.Compute();
    TS_ASSERT(status == true);
    TS_ASSERT_DELTA(a_bridgeScour.m_special.GetScourDepth(), 12.23, 0.01);

    // S3: contraction scour in pressure flow, clear water.
    special.m_caseIndex = 2;
    special.m_y1 = contraction.m_y1 = 10;
    special.m_v1 = contraction.m_v1 = 5;
    special.m_d50 = contraction.m_d50 = 0.049213;
    special.m_q2 = contraction.m_q2 = 2800;
    special.m_w2 = contraction.m_w2 = 40;
    special.m_hb = 8;
    special.m_deckThickness = 3;
    // The upstream depth less the opening height: 10 - 8 = 2. The deck's top is at 8 + 3 = 11,
    // above the water, so the weir head below is 0.
    special.m_ht = 2;
    special.m_hw = 0;
    status = a_bridgeScour.Compute();
    TS_ASSERT(status == true);
    TS_ASSERT_DELTA(a_bridgeScour.m_special.GetDiameterOfSmallestNonmovingParticle(), 0.0615,
                    0.001);
    TS_ASSERT_DELTA(a_bridgeScour.m_special.GetDepthAverageContracted(), 10.51, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_special.GetFlowSeparationThickness(), 2.77, 0.01);
    // The contracted depth plus the separation thickness, less the opening height: 10.51 + 2.77 -
    // 8, or 5.29 within rounding. S4 to S6 add up the same way.
    TS_ASSERT_DELTA(a_bridgeScour.m_special.GetScourDepth(), 5.29, 0.01);

    // S4: S3 on a live bed with a preset live-bed exponent.
    special.m_d50 = contraction.m_d50 = 0.00328;
    contraction.m_q1 = 2000;
    contraction.m_w1 = 40;
    // Both widths are 40, so the width ratio is 1 and the exponent has no effect on the depth
    // here: 10 * (2800 / 2000)^(6/7) = 13.34.
    contraction.m_presetK1 = 0.4;
    status = a_bridgeScour.Compute();
    TS_ASSERT(status == true);
    TS_ASSERT_DELTA(a_bridgeScour.m_special.GetDiameterOfSmallestNonmovingParticle(), 0.004101,
                    0.001);
    TS_ASSERT_DELTA(a_bridgeScour.m_special.GetDepthAverageContracted(), 13.34, 0.01);
    // The same as in S3, because the thickness follows from the water and deck heights and not
    // from the bed material.
    TS_ASSERT_DELTA(a_bridgeScour.m_special.GetFlowSeparationThickness(), 2.77, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_special.GetScourDepth(), 8.12, 0.01);

    // S5: S4 with weir flow over the deck.
    special.m_y1 = contraction.m_y1 = 12;
    special.m_q2 = contraction.m_q2 = 2200;
    // Follows from the new depth of 12: 12 - 8 = 4 above the opening, of which 12 - 11 = 1 passes
    // over the deck. A change of depth has to bring these two along.
    special.m_ht = 4;
    special.m_hw = 1;
    status = a_bridgeScour.Compute();
    TS_ASSERT(status == true);
    TS_ASSERT_DELTA(a_bridgeScour.m_special.GetDiameterOfSmallestNonmovingParticle(), 0.004101,
                    0.001);
    TS_ASSERT_DELTA(a_bridgeScour.m_special.GetDepthAverageContracted(), 13.02, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_special.GetFlowSeparationThickness(), 3.05, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_special.GetScourDepth(), 8.07, 0.01);

    // S6: S5 with a faster flow, a coarser bed and a narrower opening.
    special.m_v1 = contraction.m_v1 = 5.2;
    // The coarser bed raises the critical velocity above 5.2, so the condition is clear water
    // again and the upstream flow, upstream width and preset exponent left by S4 no longer enter.
    special.m_d50 = contraction.m_d50 = 0.04921;
    special.m_w2 = contraction.m_w2 = 32;
    status = a_bridgeScour.Compute();
    TS_ASSERT(status == true);
    TS_ASSERT_DELTA(a_bridgeScour.m_special.GetDiameterOfSmallestNonmovingParticle(), 0.0615,
                    0.001);
    TS_ASSERT_DELTA(a_bridgeScour.m_special.GetDepthAverageContracted(), 10.35, 0.01);
    // Unchanged from S5, as none of the heights moved; 10.35 + 3.05 - 8 = 5.40.
    TS_ASSERT_DELTA(a_bridgeScour.m_special.GetFlowSeparationThickness(), 3.05, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_special.GetScourDepth(), 5.4, 0.01);
  }
};
