// Reference cases of the bridge scour analysis. All cases run in order on one
// calculator: a case sets only its own inputs, and the later cases rest on what the
// earlier ones left (A5 keeps A4's D50, L3 keeps L2's slope inputs).
#pragma once

#include <cxxtest/TestSuite.h>

#include "BridgeScourCalc.h"

class BridgeScourCalcsTestSuite : public CxxTest::TestSuite {
 public:
  void testClass() {
    BridgeScour::EBridgeScourCalc a_bridgeScour;
    RunAbutmentCases(a_bridgeScour);
    RunContractionCases(a_bridgeScour);
    RunLongTermCases(a_bridgeScour);
  }

 private:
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
    TS_ASSERT_DELTA(a_bridgeScour.m_abutment.GetLengthDepthRatioFroehlich(), 21.52, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_abutment.GetFroudeNumberOfApproachFlow(), 0.343, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_abutment.GetVe(), 3.648, 0.01);

    // A2: HIRE, vertical-wall abutment.
    abutment.m_methodIndex = 1;
    abutment.m_lc = 790;
    abutment.m_theta = 110;
    abutment.m_velocityToe = 9.9;
    abutment.m_depthToe = 6.2;
    status = a_bridgeScour.Compute();
    TS_ASSERT(status == true);
    TS_ASSERT_DELTA(a_bridgeScour.m_abutment.GetFroudeNumberAtAbutment(), 0.70, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_abutment.GetLengthOfEmbankmentProjectedNormalToFlow(), 742.36,
                    0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_abutment.GetLengthDepthRatioHIRE(), 119.74, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_abutment.GetScourDepthHIRE(), 41.16, 0.01);

    // A3: NCHRP, vertical wall with wing walls.
    abutment.m_methodIndex = 2;
    abutment.m_abutmentType = 1;
    abutment.m_lc = 850;
    abutment.m_theta = 90;
    abutment.m_bf = 1000;
    abutment.m_y0 = 10;
    abutment.m_y1 = 10;
    abutment.m_q1 = 57;
    abutment.m_q2 = 78.6;
    abutment.m_d50 = 0.008;
    status = a_bridgeScour.Compute();
    TS_ASSERT(status == true);
    TS_ASSERT_DELTA(a_bridgeScour.m_abutment.m_contraction.GetVelocityAverageUpstream(), 5.7, 0.01);
    TS_ASSERT_DELTA(
        a_bridgeScour.m_abutment.m_contraction.GetVelocityCriticalForSedimentTransport(), 3.28,
        0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_abutment.GetLengthOfEmbankmentProjectedNormalToFlow(), 850.0,
                    0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_abutment.GetEmbankmentLengthFloodPlainWidthRatio(), 0.85, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_abutment.GetAmplificationFactor(), 1.75, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_abutment.GetFlowDepthIncludingScour(), 13.17, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_abutment.GetMaxFlowDepthFromAbutScour(), 22.99, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_abutment.GetScourDepthNCHRP(), 12.99, 0.01);

    // A4: NCHRP, spill-through.
    abutment.m_abutmentType = 2;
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
    TS_ASSERT_DELTA(a_bridgeScour.m_abutment.GetScourDepthNCHRP(), 8.8696, 0.01);

    // A5: A4 with the critical shear stress of the floodplain material given.
    abutment.m_n = 0.025;
    abutment.m_tauC = 0.04;
    abutment.m_defineShear = true;
    status = a_bridgeScour.Compute();
    TS_ASSERT(status == true);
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
    TS_ASSERT_DELTA(a_bridgeScour.m_contraction.GetVelocityCriticalForSedimentTransport(), 2.11,
                    0.001);
    TS_ASSERT_DELTA(a_bridgeScour.m_contraction.GetShearVelocity(), 1.05, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_contraction.GetFallVelocity(), 0.3, 0.01);
    TS_ASSERT_DELTA(a_bridgeScour.m_contraction.GetAppliedShear(), 0.30232, 0.0001);
    TS_ASSERT_DELTA(a_bridgeScour.m_contraction.GetCriticalShear(), 0.0092, 0.0001);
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
    TS_ASSERT_DELTA(a_bridgeScour.m_contraction.GetScourDepthClear(), 16.34, 0.01);
  }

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
    TS_ASSERT_DELTA(a_bridgeScour.m_longTerm.GetScourDepth(), 2.33, 0.01);

    // L3: L2 with no sediment supply (Meyer-Peter and Muller).
    longTerm.m_slopeEquation = 1;
    longTerm.m_d50 = 0.000984;
    status = a_bridgeScour.Compute();
    TS_ASSERT(status == true);
    TS_ASSERT_DELTA(a_bridgeScour.m_longTerm.GetSlopeStable(), 0.000115, 0.0001);
    TS_ASSERT_DELTA(a_bridgeScour.m_longTerm.GetScourDepth(), 2.31, 0.01);
  }
};
