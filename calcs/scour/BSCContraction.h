// Contraction scour in a bridge opening: the scour condition (clear water or live
// bed), the clear-water and live-bed (modified Laursen) depths of HEC-18, the armoring
// test of the live bed, and the governing depth. U.S. customary units throughout.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "core/XYInterpolate.h"

namespace BridgeScour {

class EBSCContraction {
 public:
  EBSCContraction();
  virtual ~EBSCContraction() = default;
  EBSCContraction(const EBSCContraction&) = default;
  EBSCContraction& operator=(const EBSCContraction&) = default;

  // Vc from y1 and D50 (stored); true when the approach flow is clear water.
  bool ComputeCriticalVelocity();
  // V1 < Vc with the stored Vc; equal velocities are live bed.
  bool IsClearWater() const;
  // y1, D50 and V1 above 0.
  bool CheckConditionInput() const;
  // The inputs of the condition's method (both methods under "All Methods"). The
  // critical velocity is refreshed first when the condition input is complete.
  bool CheckInput();
  // Checks, then computes the condition's method or both; false on refused input or
  // a result that is not a finite number.
  bool Compute();
  // The recommended depth (ft): clear water, or the smaller of the two depths of a
  // live bed that is not limited by armoring.
  double GetGoverningScourDepth() const;
  std::vector<std::string> GetMethodNames() const;

  bool WriteToFile(std::FILE* out) const;
  bool ReadFromFile(std::FILE* in);

  double GetVelocityCriticalForSedimentTransport() const { return m_vc; }
  double GetVelocityAverageUpstream() const { return m_v1; }
  double GetScourDepthClear() const { return m_ysClear; }
  double GetScourDepthLive() const { return m_ysLive; }
  double GetDepthAverageContractedClear() const { return m_y2Clear; }
  double GetDepthAverageContractedLive() const { return m_y2Live; }
  double GetDiameterOfSmallestNonmovingParticle() const { return m_dm; }
  double GetShearVelocity() const { return m_shearVelocity; }
  double GetFallVelocity() const { return m_fallVelocity; }
  double GetAppliedShear() const { return m_tau0; }
  double GetCriticalShear() const { return m_tauC; }

  // The steps of Compute.
  bool ComputeClearWater();
  bool ComputeLiveBed();
  void ComputeLiveBedParameters();
  double ComputeFallVelocity();
  double ComputeK1();
  void ComputeBedShear();
  // τc ≤ τ0: the live bed is not limited by armoring.
  bool IsShearAboveCritical() const;

  int m_methodIndex = 0;         // 0 the condition's method, 1 "All Methods"
  double m_vc = 0.0;             // critical velocity for sediment transport (ft/s)
  double m_y1 = 0.0;             // average depth upstream (ft)
  double m_d50 = 0.0;            // median bed-material size (ft)
  double m_d50Min;               // lower limit of the method: 0.2 mm (ft)
  double m_dm = 0.0;             // smallest nontransportable particle (ft)
  double m_v1 = 0.0;             // average velocity upstream (ft/s)
  double m_ysLive = 0.0;         // live-bed scour depth (ft)
  double m_ysClear = 0.0;        // clear-water scour depth (ft)
  double m_y2Live = 0.0;         // contracted depth after live-bed scour (ft)
  double m_y2Clear = 0.0;        // contracted depth after clear-water scour (ft)
  double m_y0 = 0.0;             // contracted depth prior to scour (ft)
  double m_q1 = 0.0;             // upstream flow transporting sediment (cfs)
  double m_q2 = 0.0;             // flow in the contracted section (cfs)
  double m_w1 = 0.0;             // upstream width transporting sediment (ft)
  double m_w2 = 0.0;             // width of the contracted section (ft)
  double m_k1 = 0.0;             // live-bed exponent
  double m_presetK1 = 0.0;       // replaces the computed k1 when above 0
  double m_shearVelocity = 0.0;  // V* (ft/s)
  double m_fallVelocity = 0.0;   // ω of the D50 particle (ft/s)
  double m_g = 32.2;             // gravity (ft/s²)
  double m_s1 = 0.0;             // energy slope at the approach (ft/ft)
  double m_temperature = 60.0;   // water temperature (°F)
  double m_velocityRatio = 0.0;  // V*/ω
  double m_gamma = 62.4;         // unit weight of water (lb/ft³)
  double m_gammaS = 165.0;       // unit weight of sediment (lb/ft³)
  double m_tau0 = 0.0;           // shear applied to the bed (lb/ft²)
  double m_tauC = 0.0;           // shear that moves the D50 particle (lb/ft²)
  // Fall velocity (m/s) against particle diameter (mm) in water at 0, 20 and 40 °C.
  XYInterpolate::EXYInterpolate m_fallVelocity0C;
  XYInterpolate::EXYInterpolate m_fallVelocity20C;
  XYInterpolate::EXYInterpolate m_fallVelocity40C;
};

}  // namespace BridgeScour
