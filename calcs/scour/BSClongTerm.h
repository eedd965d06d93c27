// Long-term bed degradation at a bridge, controlled by armoring or by the equilibrium
// slope (four slope equations). U.S. customary units; bed sizes in ft.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace BridgeScour {

class EBSClongTerm {
 public:
  EBSClongTerm() = default;
  virtual ~EBSClongTerm() = default;
  EBSClongTerm(const EBSClongTerm&) = default;
  EBSClongTerm& operator=(const EBSClongTerm&) = default;

  // The inputs of the selected method(s) and slope equation.
  bool CheckInput() const;
  // Checks, then runs the armoring (method 0 or 2) and the equilibrium slope (1 or 2).
  // An armor thickness factor other than its choices is refused with a message and
  // clears the armoring results.
  bool Compute();
  std::vector<std::string> GetMethodNames() const;

  bool WriteToFile(std::FILE* out) const;
  bool ReadFromFile(std::FILE* in);

  // The armoring: boundary shear, Dc, armor thickness and degradation; true when the
  // degradation is positive.
  bool ComputeArmoring();
  // The equilibrium slope and the ultimate degradation; true when it is positive.
  bool ComputeEquilibriumSlope();

  double GetD50CriticalForMovement() const { return m_dc; }
  double GetArmorThickness() const { return m_armorThickness; }
  // The degradation of the method run last.
  double GetScourDepth() const { return m_degradation; }
  double GetArmoringDegradation() const { return m_armoringDegradation; }
  double GetSlopeDegradation() const { return m_slopeDegradation; }
  double GetSlopeStable() const { return m_seq; }
  // The transport law's A for qs (m^2/s) from V (m/s) and y (m): A 0.3048^(2 - B - C).
  double TransportCoefficientInSI() const;
  // Whether the methods chosen compute with Manning's n: every slope equation (the supply
  // equations through A), and the armoring of a bed that is not coarse.
  bool UsesManningsN() const;

  int m_methodIndex = 0;         // 0 armoring, 1 equilibrium slope, 2 All Methods
  bool m_coarseBed = false;      // shear from the logarithmic velocity law
  int m_slopeEquation = 0;       // 0 Shields, 1 Meyer-Peter and Muller, 2 transport = supply,
                                 // 3 reduced supply
  int m_armorFactor = 2;         // armor thickness in multiples of Dc: 1, 2 or 3
  bool m_userDefinedQs = false;  // qs entered by the user
  double m_dc = 0.0;             // critical bed material size (ft)
  double m_tau = 0.0;            // boundary shear stress (lb/ft²)
  double m_gammaW = 62.4;        // unit weight of water (lb/ft³)
  double m_gammaS = 165.0;       // unit weight of sediment (lb/ft³)
  double m_rho = 0.0;            // density of water (slug/ft³)
  double m_ks = 0.0;             // roughness height 3.5 D84 (ft)
  double m_g = 32.2;             // gravity (ft/s²)
  double m_shields = 0.0;        // Shields' parameter τ*c
  double m_n = 0.0;              // Manning's n
  double m_v = 0.0;              // average channel velocity (ft/s)
  double m_r = 0.0;              // depth or hydraulic radius (ft)
  double m_manning = 1.486;      // Manning's constant (U.S. customary)
  double m_d50 = 0.0;            // (ft)
  double m_d84 = 0.0;            // (ft)
  double m_d90 = 0.0;            // (ft)
  double m_a = 0.0;              // transport law qs = A V^B y^C
  double m_b = 0.0;
  double m_c = 0.0;
  double m_qs = 0.0;                   // sediment transport capacity per unit width (cfs/ft)
  double m_y = 0.0;                    // average channel depth (ft)
  double m_s0 = 0.0;                   // current slope (ft/ft)
  double m_supplyFuture = 0.0;         // future sediment supply (cfs)
  double m_supplyCurrent = 0.0;        // current sediment supply (cfs)
  double m_distance = 0.0;             // distance upstream of the base level control (ft)
  double m_degradation = 0.0;          // degradation of the method run last (ft)
  double m_armorThickness = 0.0;       // (ft)
  double m_percentCoarser = 0.0;       // percent of bed material coarser than Dc
  double m_seq = 0.0;                  // equilibrium slope (ft/ft)
  double m_q = 0.0;                    // discharge per unit width (cfs/ft)
  double m_armoringDegradation = 0.0;  // degradation until the armor develops (ft)
  double m_slopeDegradation = 0.0;     // ultimate degradation at the equilibrium slope (ft)

 private:
  // The armor thickness factor is one of the choices the page offers.
  bool IsArmorFactorAChoice() const;
  bool CheckArmoringInput() const;
  void ClearArmoringResults();
  bool CheckSlopeInput() const;
  // D50 in mm above 0.07, the origin of the sand-bed transport law.
  bool D50AboveTransportOrigin() const;
  void ComputeTransportCoefficients();
};

}  // namespace BridgeScour
