// Abutment scour by Froehlich's equation, the HIRE equation and the NCHRP method
// (an amplified flow depth that includes contraction scour). U.S. customary units;
// angles in degrees.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "calcs/scour/BSCContraction.h"
#include "core/XYInterpolate.h"

namespace BridgeScour {

class EBSCAbutment {
 public:
  EBSCAbutment();
  virtual ~EBSCAbutment() = default;
  EBSCAbutment(const EBSCAbutment&) = default;
  EBSCAbutment& operator=(const EBSCAbutment&) = default;

  // The input of the selected method(s). For NCHRP it also computes L, L/Bf and the
  // condition-a flag.
  bool CheckInput();
  // Checks, then computes K1, K2, L and the selected method(s).
  bool Compute();
  std::vector<std::string> GetMethodNames() const;
  // Method advice from the stored results: Froehlich's method for a length/depth ratio of at
  // most this, the HIRE method above it.
  static constexpr double kLengthDepthBound = 25.0;
  bool SuggestsHIRE() const;
  bool SuggestsFroehlich() const;
  // L = Lc sin θ (ft), stored.
  double ComputeProjectedLength();

  bool WriteToFile(std::FILE* out) const;
  bool ReadFromFile(std::FILE* in);

  double GetLengthOfEmbankmentProjectedNormalToFlow() const { return m_l; }
  double GetVe() const { return m_ve; }
  double GetFroudeNumberOfApproachFlow() const { return m_froude; }
  double GetLengthDepthRatioFroehlich() const { return m_lOverYa; }
  double GetScourDepthFroehlich() const { return m_scourFroehlich; }
  double GetFroudeNumberAtAbutment() const { return m_froudeToe; }
  double GetLengthDepthRatioHIRE() const { return m_lOverY1; }
  double GetScourDepthHIRE() const { return m_scourHire; }
  double GetEmbankmentLengthFloodPlainWidthRatio() const { return m_lOverBf; }
  double GetAmplificationFactor() const { return m_alpha; }
  double GetFlowDepthIncludingScour() const { return m_yc; }
  double GetMaxFlowDepthFromAbutScour() const { return m_ymax; }
  double GetScourDepthNCHRP() const { return m_ysNchrp; }

  // The methods and their steps.
  bool ComputeFroehlich();
  bool ComputeHIRE();
  bool ComputeNCHRP();
  // Condition a (L/Bf ≥ 0.75) or b, from the stored L and Bf.
  void ComputeScourCondition();
  // ycw (ft), stored.
  double ComputeClearWaterDepth();

  EBSCContraction m_contraction;  // the scour-condition test of NCHRP
  int m_methodIndex = 0;          // 0 Froehlich's, 1 HIRE, 2 NCHRP, 3 All Methods
  double m_g = 32.2;              // gravity (ft/s²)
  int m_abutmentType = 0;         // 0 vertical wall, 1 with wing walls, 2 spill-through
  double m_k1 = 0.0;              // shape coefficient
  double m_k2 = 0.0;              // angle coefficient
  double m_lc = 0.0;              // centerline length of embankment (ft)
  double m_l = 0.0;               // projected length normal to flow (ft)
  double m_theta = 0.0;           // angle of embankment to flow (degrees)
  double m_froude = 0.0;          // Froude number of the approach flow (Froehlich)
  double m_lOverYa = 0.0;         // L/ya (Froehlich)
  double m_lPrime = 0.0;          // length of active flow obstructed L' (ft)
  double m_flowArea = 0.0;        // L ya (ft²)
  double m_ve = 0.0;              // average approach velocity (ft/s)
  double m_qe = 0.0;              // flow obstructed by the embankment (cfs)
  double m_ya = 0.0;              // average floodplain depth (ft)
  double m_scourFroehlich = 0.0;  // scour depth by Froehlich's equation (ft)
  double m_ae = 0.0;              // flow area obstructed by the embankment (ft²)
  double m_froudeToe = 0.0;       // Froude number at the abutment toe (HIRE)
  double m_lOverY1 = 0.0;         // L/y1 (HIRE)
  double m_velocityToe = 0.0;     // velocity at the abutment toe (ft/s)
  double m_depthToe = 0.0;        // flow depth at the abutment toe (ft)
  double m_scourHire = 0.0;       // scour depth by the HIRE equation (ft)
  double m_lOverBf = 0.0;         // L/Bf
  double m_bf = 0.0;              // floodplain width (ft)
  double m_ymax = 0.0;            // maximum flow depth including abutment scour (ft)
  double m_cappedYmax = 0.0;      // αb ycw, the live-bed cap (ft)
  double m_yc = 0.0;              // flow depth including contraction scour (ft)
  double m_ycw = 0.0;             // clear-water flow depth including contraction scour (ft)
  double m_alpha = 0.0;           // amplification factor
  double m_alphaB = 0.0;          // condition-b amplification factor of the cap
  double m_y0 = 0.0;              // flow depth prior to scour (ft)
  double m_y1 = 0.0;              // upstream flow depth (ft)
  double m_q1 = 0.0;              // unit discharge upstream (cfs/ft)
  double m_q2 = 0.0;              // unit discharge in the constricted area (cfs/ft)
  double m_d50 = 0.0;             // median bed-material size (ft)
  double m_d50Min;                // lower limit of the method: 0.2 mm (ft)
  double m_n = 0.0;               // Manning's n of the floodplain
  double m_tauC = 0.0;            // critical shear of the floodplain material (lb/ft²)
  double m_gammaW = 62.4;         // unit weight of water (lb/ft³)
  double m_ysNchrp = 0.0;         // scour depth by the NCHRP method (ft)
  double m_q2OverQ1 = 0.0;        // q2/q1
  bool m_defineShear = false;     // cohesive floodplain: τc given
  bool m_clearWater = false;      // the condition of the last NCHRP computation
  bool m_conditionA = false;      // L/Bf ≥ 0.75
  // NCHRP amplification factor against q2/q1.
  XYInterpolate::EXYInterpolate m_spillThroughA;
  XYInterpolate::EXYInterpolate m_verticalWallA;
  XYInterpolate::EXYInterpolate m_spillThroughB;
  XYInterpolate::EXYInterpolate m_verticalWallB;
};

}  // namespace BridgeScour
