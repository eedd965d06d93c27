// Scour under special conditions: pier scour with a coarse bed, pier scour in cohesive
// materials (with the depth reached after a flow event), and contraction scour in
// pressure flow under a submerged bridge deck. U.S. customary units; hours for time.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "calcs/scour/BSCContraction.h"
#include "calcs/scour/PierShapeFactors.h"

namespace BridgeScour {

class EBSCSpecial {
 public:
  EBSCSpecial() = default;
  virtual ~EBSCSpecial() = default;
  EBSCSpecial(const EBSCSpecial&) = default;
  EBSCSpecial& operator=(const EBSCSpecial&) = default;

  // The inputs of the selected case; the pressure-flow check computes the embedded
  // contraction component to learn its condition.
  bool CheckInput();
  // Checks, then computes the selected case and the time rate of scour.
  bool Compute();
  // The three cases; false when a result is not a finite number.
  bool ComputeCoarseBed();
  bool ComputeCohesive();
  bool ComputePressureFlow();
  // The scour after the flow event, when the duration, the erosion rate and the scour
  // depth are positive; false otherwise, nothing changed.
  bool ComputeTimeRateOfScour();
  std::vector<std::string> GetMethodNames() const;
  std::vector<std::string> GetNoseShapeNames() const;
  // The smallest D50 of the selected case (ft).
  double GetMinD50() const;

  bool WriteToFile(std::FILE* out) const;
  bool ReadFromFile(std::FILE* in);

  double GetScourDepth() const { return m_scourDepth; }
  double GetParticleFroudeNumber() const { return m_particleFroude; }
  double GetSgSediment() const { return m_sg; }
  double GetFlowSeparationThickness() const { return m_tSep; }
  double GetDepthAverageContracted() const { return m_y2; }
  double GetDiameterOfSmallestNonmovingParticle() const { return m_dm; }

  EBSCContraction m_contraction;   // the contraction scour of the pressure-flow case
  int m_caseIndex = 0;             // 0 coarse bed, 1 cohesive, 2 pressure flow
  double m_g = 32.2;               // gravity (ft/s²)
  int m_noseShape = kRoundNose;    // NoseShape
  double m_theta = 0.0;            // angle of attack (degrees)
  double m_lOverA = 0.0;           // L/a
  double m_k2 = 0.0;               // angle of attack factor
  double m_k1 = 0.0;               // nose shape factor
  double m_v1 = 0.0;               // approach velocity (ft/s)
  double m_gammaS = 165.0;         // unit weight of sediment (lb/ft³)
  double m_gammaW = 62.4;          // unit weight of water (lb/ft³)
  double m_sg = 0.0;               // specific gravity of the sediment
  double m_d50 = 0.0;              // (ft)
  double m_d84 = 0.0;              // (ft)
  double m_scourDepth = 0.0;       // scour depth of the case (ft)
  double m_width = 0.0;            // pier width a (ft)
  double m_length = 0.0;           // pier length L (ft)
  double m_y1 = 0.0;               // upstream flow depth hu (ft)
  double m_particleFroude = 0.0;   // densimetric particle Froude number
  double m_sigma = 0.0;            // gradation coefficient D84/D50
  double m_vc = 0.0;               // critical velocity of the cohesive soil (ft/s)
  double m_flowDuration = 0.0;     // duration of the flow event (hr)
  double m_erosionRate = 0.0;      // initial erosion rate (ft/hr)
  double m_scourAfterEvent = 0.0;  // scour after the flow event (ft)
  double m_y2 = 0.0;               // average depth in the contracted section (ft)
  double m_dm = 0.0;               // smallest non-moving particle (ft)
  double m_q2 = 0.0;               // flow through the opening (cfs)
  double m_w2 = 0.0;               // width of the contracted section (ft)
  double m_tSep = 0.0;             // flow separation thickness (ft)
  double m_hb = 0.0;               // vertical size of the opening (ft)
  double m_ht = 0.0;               // water surface to the deck's lower face (ft)
  double m_hw = 0.0;               // weir flow height over the deck (ft)
  double m_deckThickness = 0.0;    // T (ft)
  double m_hue = 0.0;              // effective upstream depth (ft)
  double m_que = 0.0;              // effective upstream discharge (cfs)
  EPierShapeFactors m_factors;     // the K2 angle tables

 private:
  void ComputeCorrectionFactors();
};

}  // namespace BridgeScour
