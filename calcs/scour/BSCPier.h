// Local scour at a bridge pier: the HEC-18 pier equation, the complex pier method
// (pier stem, pile cap or footing, pile group) and the Florida DOT method. U.S.
// customary units; angles in degrees; D50 and D84 in ft.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "calcs/scour/PierShapeFactors.h"

namespace BridgeScour {

class EBSCPier {
 public:
  EBSCPier() = default;
  virtual ~EBSCPier() = default;
  EBSCPier(const EBSCPier&) = default;
  EBSCPier& operator=(const EBSCPier&) = default;

  // The inputs of the selected method, within the ranges of its fits; sets the
  // pile-cap-in-bed field.
  bool CheckInput();
  // The refusal of an input outside the range of the selected method's fits, naming
  // the input and its range; empty when there is none. Valid after CheckInput.
  std::string OutOfRangeMessage() const;
  // Notes each input read outside its physical range, kept as read.
  void NoteOutOfRange() const;
  // Checks, then runs the selected method. "All Methods" runs HEC-18, then Florida DOT,
  // and keeps both methods' results; it succeeds only when both do.
  bool Compute();
  // The three methods; each is false when its result is not positive or not finite.
  bool ComputeHec18();
  bool ComputeComplex();
  bool ComputeFDOT();
  // aproj (ft): the width of the non-overlapping piles of the group, stored.
  double ComputeProjectedPileGroupWidth();
  std::vector<std::string> GetMethodNames() const;
  // The nose shapes and bed conditions that the selected method offers.
  std::vector<std::string> GetNoseShapeNames() const;
  // The name of the nose shape whatever the method (empty outside the list).
  std::string NoseShapeName() const;
  // The warning of a Florida DOT method (alone or among all) given a shape that it has no
  // shape factor for, naming the shape and the shapes the method takes; empty otherwise.
  std::string FloridaDotShapeProblem() const;
  std::vector<std::string> GetBedConditionNames() const;
  // The D50 range of the selected method (ft).
  double GetMinD50() const;
  double GetMaxD50() const;
  // A round nose aligned with the flow (θ < 1°): the HEC-18 depth has a maximum.
  bool IsAlignedRoundNose() const;
  // The HEC-18 depth, limited by the maximum (ft).
  double GetFinalScourDepthForHec18() const;

  bool WriteToFile(std::FILE* out) const;
  bool ReadFromFile(std::FILE* in);

  double GetScourDepthForHec18() const { return m_ysHec18; }
  double GetMaxScourDepth() const { return m_maxScour; }
  double GetFactorForAngleOfAttackOfFlow() const { return m_k2; }
  double GetFroudeNumberUpstream() const { return m_froude; }
  double GetScourDepthForComplex() const { return m_ysComplex; }
  double GetScourComponentForPierStem() const { return m_ysPier; }
  double GetCoefficientForHeightAboveBed() const { return m_khPier; }
  double GetScourComponentForPileCapOrFooting() const { return m_ysPc; }
  double GetAverageVelocityFlowAtExposedFooting() const { return m_vf; }
  double GetDistanceFromBedToTopOfFooting() const { return m_yf; }
  double GetWidePierCorrectionFactor() const { return m_kw; }
  double GetVelocityCriticalForMovement() const { return m_vc; }
  double GetPileCapWidthEffective() const { return m_aStarPc; }
  double GetScourComponentForPileGroup() const { return m_ysPg; }
  double GetPileGroupFactor() const { return m_khpg; }
  double GetPileFullDepthWidthEffective() const { return m_aStarPg; }
  double GetCoefficientForNumberOfAlignedRows() const { return m_km; }
  double GetCoefficientForPileSpacing() const { return m_ksp; }
  double GetScourDepthForFDOT() const { return m_ysFdot; }
  double GetEffectivePierWidth() const { return m_aStar; }
  double GetProjectedWidth() const { return m_ap; }
  double GetVelocityLiveBedPeak() const { return m_vlp; }

  int m_methodIndex = 1;          // 0 Complex Piers, 1 HEC-18, 2 Florida DOT, 3 All Methods
  double m_g = 32.2;              // gravity (ft/s²)
  double m_pi = 3.14159;          // of the Florida DOT shape factor
  int m_noseShape = kRoundNose;   // NoseShape
  double m_theta = 0.0;           // angle of attack (degrees)
  double m_y1 = 0.0;              // approach depth (ft)
  double m_v1 = 0.0;              // approach velocity (ft/s)
  double m_length = 0.0;          // pier length L (ft)
  double m_width = 0.0;           // pier width a (ft)
  int m_bedCondition = 0;         // 0 clear water, 1 plane bed, 2-4 small, medium, large dunes
  double m_ysHec18 = 0.0;         // HEC-18 scour depth (ft)
  double m_k1 = 0.0;              // nose shape factor
  double m_k2 = 0.0;              // angle of attack factor
  double m_k3 = 0.0;              // bed condition factor
  double m_froude = 0.0;          // approach Froude number (complex: at the pile cap)
  double m_lOverA = 0.0;          // L/a
  double m_sOverA = 0.0;          // spacing over width
  double m_maxScour = 0.0;        // HEC-18 limit of an aligned round nose (ft)
  double m_ysFdot = 0.0;          // Florida DOT scour depth (ft)
  double m_vc = 0.0;              // critical velocity of D50 (ft/s)
  double m_vlp = 0.0;             // velocity of the live-bed peak scour (ft/s)
  double m_d50 = 0.0;             // (ft)
  double m_aStar = 0.0;           // effective pier width (ft)
  double m_ap = 0.0;              // projected pier width (ft)
  double m_f1 = 0.0;              // Florida DOT depth factor
  double m_f2 = 0.0;              // Florida DOT velocity factor
  double m_f3 = 0.0;              // Florida DOT sediment factor
  bool m_fdotOutOfRange = false;  // D50, V1/Vc or the depth outside the Florida DOT fits
  int m_pileCapInBed = 0;         // 1 when h0 ≤ 0 (case 2), set by the check
  int m_bedMaterial = 0;          // 0 sand size, 1 gravel and coarser
  double m_ysComplex = 0.0;       // total of the complex pier method (ft)
  double m_f = 0.0;               // pile cap front edge to pier (ft)
  double m_h0 = 0.0;              // pile cap height above the bed (ft)
  double m_h1 = 0.0;              // h0 + T (ft)
  double m_h2 = 0.0;              // h0 + ys_pier/2 (ft)
  double m_h3u = 0.0;             // h0 + ys_pier/2 + ys_pc/2 (ft)
  double m_y2 = 0.0;              // adjusted depth at the pile cap (ft)
  double m_y3 = 0.0;              // adjusted depth at the pile group (ft)
  double m_v2 = 0.0;              // adjusted velocity at the pile cap (ft/s)
  double m_v3 = 0.0;              // adjusted velocity at the pile group (ft/s)
  double m_ysPier = 0.0;          // pier stem component (ft)
  double m_ysPcAboveBed = 0.0;    // pile cap component, case 1 (ft)
  double m_ysPcInBed = 0.0;       // pile cap component, case 2 (ft)
  double m_ysPc = 0.0;            // pile cap component of the last computation (ft)
  double m_ysPg = 0.0;            // pile group component (ft)
  double m_vf = 0.0;              // velocity on the exposed footing (ft/s)
  double m_d84 = 0.0;             // (ft)
  double m_khPier = 0.0;          // pier stem height coefficient
  double m_yf = 0.0;              // bed to top of footing (ft)
  double m_aStarPg = 0.0;         // equivalent full-depth width of the pile group (ft)
  double m_aStarPc = 0.0;         // effective pile cap width (ft)
  double m_kw = 0.0;              // wide pier factor
  double m_t = 0.0;               // pile cap thickness (ft)
  double m_bpc = 0.0;             // pile cap width (ft)
  double m_khpg = 0.0;            // pile group height factor
  double m_aproj = 0.0;           // width of non-overlapping piles (ft)
  double m_pileWidth = 0.0;       // (ft)
  double m_s = 0.0;               // spacing of columns (ft)
  double m_ksp = 0.0;             // pile spacing coefficient
  double m_km = 0.0;              // aligned rows coefficient
  double m_ks = 0.0;              // Florida DOT shape factor
  int m_rows = 0;                 // m
  int m_columns = 0;              // n
  bool m_staggered = false;       // staggered rows of piles
  EPierShapeFactors m_factors;    // the K2 angle tables

 private:
  // A group of cylinders at an angle of attack: a pier of length n·a (HEC-18 method).
  bool IsSkewedGroupOfCylinders() const;
  void ComputeCorrectionFactors();
  void ComputePierStemScour();
  bool ComputePileCapScour();
  void ComputePileGroupScour();
  void ComputeWidePierFactor(double froudeAtCap);
  // Vc (ft/s) of the Florida DOT fit, stored; false when D50 is outside the fit.
  bool ComputeCriticalVelocity();
  // Ks, ap and a*; false for a shape without a Florida DOT shape factor.
  bool ComputeEffectivePierWidth();
  void ClearFDOTResults();
  // The Florida DOT results to 0 and the out-of-range flag set; false.
  bool FailFDOT();
  void ClearHec18Results();
  void ClearComplexResults();
  void ClearSelectedMethodResults();
};

}  // namespace BridgeScour
