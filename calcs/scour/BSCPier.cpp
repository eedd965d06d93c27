#include "calcs/scour/BSCPier.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "calcs/scour/ScourChecks.h"
#include "calcs/scour/ScourComponentCards.h"
#include "calcs/scour/ScourInputs.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "core/UnitConverter.h"

namespace BridgeScour {
namespace {

using UnitConverter::ConvertUnits;

// The nose shapes in code order; the Florida DOT method has shape factors for the first
// three.
constexpr const char* kNoseShapeNames[kNoseShapeCount] = {
    "Square Nose", "Round Nose", "Circular Cylinder", "Group of Cylinders", "Sharp Nose"};
constexpr int kFloridaDotShapeCount = 3;

// The double nearest 4/3, of the pile spacing coefficient.
constexpr double kFourThirds = 4.0 / 3.0;

// D50 (mm) within the critical shear velocity fit of the Florida DOT method.
bool WithinCriticalVelocityFit(double d50Mm) {
  return d50Mm > 0.1 && d50Mm < 100.0;
}

// Pile spacing over pile width within which the pile spacing and aligned rows
// coefficients stay positive for any number of piles (the piles do not overlap). The
// upper end is where Km's slope in the number of rows, 0.1 - 0.0714 (2.4 - 1.1 x + 0.1 x^2),
// turns negative, just above 10 (Ksp's own end, 4^(5/3), lies beyond it): a spacing of 10
// pile widths is inside however its ratio rounds.
constexpr double kMinPileSpacingRatio = 1.0;
const double kMaxPileSpacingRatio =
    (1.1 + std::sqrt(1.1 * 1.1 - 4.0 * 0.1 * (2.4 - 0.1 / 0.0714))) / (2.0 * 0.1);

// The largest angle of attack (degrees) of a skewed group of cylinders, taken as a pier
// of length n·a: beyond it cos θ + n sin θ may turn negative under K2's power.
constexpr double kMaxGroupAngle = 90.0;

const KeywordCards::CardTable<EBSCPier>& PierCards() {
  using namespace KeywordCards;
  using C = EBSCPier;
  static const CardTable<C> table(kTabbedComponentLayout,
                                  {IntCard("COMPINDEX", &C::m_methodIndex),
                                   IntCard("PIERNOSESHAPE", &C::m_noseShape),
                                   InputCard(kPierAngle),
                                   IntCard("BEDCONDITION", &C::m_bedCondition),
                                   IntCard("SANDSIZEBEDMATERIAL", &C::m_bedMaterial),
                                   FlagCard("STAGGEREDPILEGROUPS", &C::m_staggered),
                                   InputCard(kPierCapHeight),
                                   InputCard(kPierCapThickness),
                                   InputCard(kPierFrontDistance),
                                   InputCard(kPierWidthOfPier),
                                   InputCard(kPierDepth),
                                   InputCard(kPierVelocity),
                                   InputCard(kPierCapWidth),
                                   InputCard(kPierPileWidth),
                                   KeptCountCard("NUMCOLS", &C::m_columns),
                                   KeptCountCard("NUMROWS", &C::m_rows),
                                   InputCard(kPierSpacing),
                                   InputCard(kPierD50),
                                   InputCard(kPierBedD84),
                                   RealCard("FROUDENUMBER", &C::m_froude),
                                   InputCard(kPierLengthOfPier)});
  return table;
}

}  // namespace

bool EBSCPier::CheckInput() {
  bool valid = IsInList(m_methodIndex, 4) && IsInList(m_noseShape, kNoseShapeCount) &&
               IsInList(m_bedCondition, 5);
  if (m_methodIndex == 0) {
    m_pileCapInBed = m_h0 <= 0.0 ? 1 : 0;
    valid =
        m_t > 0.0 && m_f > 0.0 && m_width > 0.0 && m_y1 > 0.0 && m_v1 > 0.0 && m_bpc > 0.0 && valid;
    if (m_pileCapInBed == 0) {
      valid = m_pileWidth > 0.0 && m_columns > 0 && m_rows > 0 && m_s > 0.0 && valid;
    } else {
      valid = m_d50 > 0.0 && m_d84 > 0.0 && IsInList(m_bedMaterial, 2) && valid;
    }
  }
  if (m_methodIndex == 1 || m_methodIndex == 3) {
    valid = m_y1 > 0.0 && m_width > 0.0 && m_v1 > 0.0 && valid;
    if (IsSkewedGroupOfCylinders()) {
      valid = m_s > 0.0 && m_columns > 0 && valid;
    } else {
      valid = m_length > 0.0 && valid;
    }
  }
  if (m_methodIndex == 2 || m_methodIndex == 3) {
    valid = m_d50 > 0.0 && m_y1 > 0.0 && m_v1 > 0.0 && m_width > 0.0 && m_length > 0.0 && valid;
  }
  return OutOfRangeMessage().empty() && valid;
}

bool EBSCPier::IsSkewedGroupOfCylinders() const {
  return m_noseShape == kGroupOfCylinders && m_theta > 0.01;
}

std::string EBSCPier::OutOfRangeMessage() const {
  // Named by their ranges, whatever the method shows.
  for (const PierInput* input : kPierOwnRangedInputs) {
    if (!ValueRanges::InRange(*input->range, this->*input->member)) {
      return ValueRanges::RangeMessage(*input->range, KorvaneProject::EKorvaneProject::GetUnits());
    }
  }
  if (m_methodIndex == 0 && m_pileCapInBed == 0 && m_pileWidth > 0.0) {
    // Km takes s/a with more than one row, Ksp with more than one column unless staggered.
    const bool spacingEnters = m_rows > 1 || (m_columns > 1 && !m_staggered);
    const double spacingRatio = m_s / m_pileWidth;
    if (spacingEnters &&
        (spacingRatio < kMinPileSpacingRatio || spacingRatio > kMaxPileSpacingRatio)) {
      return "Please enter a spacing between columns of piles of 1 to 10 pile widths, the "
             "range of the pile spacing and aligned rows coefficients.";
    }
  }
  if ((m_methodIndex == 1 || m_methodIndex == 3) && IsSkewedGroupOfCylinders() &&
      m_theta > kMaxGroupAngle) {
    return "Please enter an angle of attack of 0 to 90 degrees for a skewed group of cylinders.";
  }
  return std::string();
}

void EBSCPier::NoteOutOfRange() const {
  for (const PierInput* input : kPierOwnRangedInputs) {
    ValueRanges::NoteOutOfRange(input->keyword, *input->range, this->*input->member);
  }
}

void EBSCPier::ClearSelectedMethodResults() {
  if (m_methodIndex == 0) {
    ClearComplexResults();
  }
  if (m_methodIndex == 1 || m_methodIndex == 3) {
    ClearHec18Results();
  }
  if (m_methodIndex == 2 || m_methodIndex == 3) {
    ClearFDOTResults();
  }
}

bool EBSCPier::Compute() {
  if (!CheckInput()) {
    const std::string refusal = OutOfRangeMessage();
    if (!refusal.empty()) {
      ZovCalcs::ShowMessageBox(refusal,
                               ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
      ClearSelectedMethodResults();
    }
    return false;
  }
  switch (m_methodIndex) {
    case 0:
      return ComputeComplex();
    case 1:
      return ComputeHec18();
    case 2:
      return ComputeFDOT();
    default: {
      const bool hec18 = ComputeHec18();
      const bool fdot = ComputeFDOT();
      return hec18 && fdot;
    }
  }
}

// K1, K2 and K3 of the HEC-18 pier equation.
//   nose shape, θ (degrees), L, a (ft), bed condition  ->  K1, L/a, K2, K3
void EBSCPier::ComputeCorrectionFactors() {
  m_k1 = EPierShapeFactors::NoseShapeFactor(m_noseShape, m_theta);
  m_lOverA = m_length / m_width;
  m_k2 = m_factors.AngleOfAttackFactor(m_theta, m_lOverA);
  // K3 of HEC-18 table 7.3: clear water, plane bed and small dunes 1.1; medium 1.15;
  // large dunes 1.3.
  static const double kBedConditionFactor[] = {1.1, 1.1, 1.1, 1.15, 1.3};
  m_k3 = kBedConditionFactor[m_bedCondition];
}

// The HEC-18 pier equation (HEC-18 eq. 7.1).
//   y1 (ft), V1 (ft/s), a, L, s (ft), shape, θ, bed  ->  Fr, ys (ft), maximum (ft)
bool EBSCPier::ComputeHec18() {
  ComputeCorrectionFactors();
  m_froude = m_v1 / std::sqrt(m_g * m_y1);  // Fr1 = V1 / (g y1)^(1/2)
  m_sOverA = m_s / m_width;
  double groupFactor = 1.0;
  if (IsSkewedGroupOfCylinders()) {
    if (m_sOverA > 5.0) {
      m_k2 = 1.0;
      groupFactor = 1.2;
    } else {
      // A skewed group acts as a pier of length n a: K2 = (cos θ + (L/a) sin θ)^0.65
      const double theta = UnitConverter::Radians(m_theta);
      m_k2 = std::pow(std::cos(theta) + m_columns * std::sin(theta), 0.65);
    }
  }
  // ys / a = 2 K1 K2 K3 (y1/a)^0.35 Fr1^0.43
  m_ysHec18 = 2.0 * m_k1 * m_k2 * m_k3 * std::pow(m_y1 / m_width, 0.35) * std::pow(m_froude, 0.43) *
              m_width * groupFactor;
  double maxScour = m_maxScour;
  if (IsAlignedRoundNose()) {
    maxScour = m_froude <= 0.8 ? 2.4 * m_width : 3.0 * m_width;  // HEC-18 limits of ys
  }
  if (!AllFinite({m_k2, m_lOverA, m_sOverA, m_froude, m_ysHec18, maxScour})) {
    ClearHec18Results();
    return false;
  }
  m_maxScour = maxScour;
  return m_ysHec18 > 0.0;
}

// The complex pier method of HEC-18: pier stem, pile cap or footing, and
// pile group components added.
bool EBSCPier::ComputeComplex() {
  if (!CheckInput()) {
    return false;
  }
  ComputeCorrectionFactors();
  m_h1 = m_t + m_h0;
  ComputePierStemScour();
  m_h2 = m_h0 + m_ysPier / 2.0;
  if (!ComputePileCapScour()) {
    ClearComplexResults();
    return false;
  }
  if (m_pileCapInBed == 0) {
    m_h3u = m_h0 + m_ysPier / 2.0 + m_ysPc / 2.0;
    ComputePileGroupScour();
    m_ysComplex = m_ysPier + m_ysPc + m_ysPg;
  } else {
    m_ysComplex = m_ysPc + m_ysPier;
  }
  if (!AllFinite({m_h1,     m_h2,           m_h3u,       m_y2,   m_y3,   m_v2,     m_v3,
                  m_ysPier, m_ysPcAboveBed, m_ysPcInBed, m_ysPc, m_ysPg, m_vf,     m_khPier,
                  m_yf,     m_aStarPg,      m_aStarPc,   m_kw,   m_khpg, m_aproj,  m_ksp,
                  m_km,     m_sOverA,       m_froude,    m_vc,   m_k2,   m_lOverA, m_ysComplex})) {
    ClearComplexResults();
    return false;
  }
  return m_ysComplex > 0.0;
}

void EBSCPier::ClearHec18Results() {
  m_k1 = m_k2 = m_k3 = m_lOverA = m_sOverA = m_froude = m_ysHec18 = 0.0;
}

void EBSCPier::ClearComplexResults() {
  m_h1 = m_h2 = m_h3u = m_y2 = m_y3 = m_v2 = m_v3 = 0.0;
  m_ysPier = m_ysPcAboveBed = m_ysPcInBed = m_ysPc = m_ysPg = m_vf = 0.0;
  m_khPier = m_yf = m_aStarPg = m_aStarPc = m_kw = m_khpg = 0.0;
  m_aproj = m_ksp = m_km = m_sOverA = m_froude = m_vc = m_ysComplex = 0.0;
  m_k1 = m_k2 = m_k3 = m_lOverA = 0.0;
}

// Scour of the pier stem above the pile cap.
//   f, a, h1, y1 (ft), V1 (ft/s), K1, K2, K3  ->  Khpier, ys_pier (ft)
void EBSCPier::ComputePierStemScour() {
  const double r = m_f / m_width;
  const double h = m_h1 / m_width;
  // Khpier of the complex pier method (HEC-18); a stem high above the bed, where the
  // cubic turns negative, adds none.
  m_khPier = (0.4075 - 0.0669 * r) - (0.4271 - 0.0778 * r) * h + (0.1615 - 0.0455 * r) * h * h -
             (0.0269 - 0.012 * r) * h * h * h;
  m_khPier = std::max(m_khPier, 0.0);
  // HEC-18 eq. 7.1 with Khpier: ys_pier = Khpier 2 K1 K2 K3 (a/y1)^0.65 Fr1^0.43 y1
  m_ysPier = std::pow(m_width / m_y1, 0.65) * 2.0 * m_k1 * m_k2 * m_k3 *
             std::pow(m_v1 / std::sqrt(m_g * m_y1), 0.43) * m_khPier * m_y1;
}

// Wide pier factor of the pile cap, as HEC-18 (5th edition) gives it.
//   y2, bpc, D50 (ft), V2 (ft/s), Fr2  ->  Vc (ft/s), Kw
void EBSCPier::ComputeWidePierFactor(double froudeAtCap) {
  m_kw = 1.0;
  m_vc = 0.0;
  const bool wide = m_y2 < 0.8 * m_bpc && froudeAtCap < 1.0 && m_bpc > 50.0 * m_d50 &&
                    WithinCriticalVelocityFit(ConvertUnits("ft", "mm", m_d50));
  if (!wide) {
    return;
  }
  ComputeCriticalVelocity();
  if (m_v2 / m_vc < 1.0) {
    m_kw = 2.58 * std::pow(m_y2 / m_bpc, 0.34) * std::pow(froudeAtCap, 0.65);
  } else {
    m_kw = std::pow(m_y2 / m_bpc, 0.13) * std::pow(froudeAtCap, 0.25);
  }
}

// Scour of the pile cap or footing, above the bed (case 1) or in it (case 2).
//   h0, h1, h2, T, bpc, y1, D84 (ft), bed material, V1 (ft/s), ys_pier (ft)  ->  yf, y2 (ft), V2,
//   Vf (ft/s), Kw, a*pc, ys_pc (ft); false when the footing lies at or below the bed
bool EBSCPier::ComputePileCapScour() {
  m_yf = m_h1 + m_ysPier / 2.0;
  m_y2 = std::min(m_y1 + m_ysPier / 2.0, 3.5 * m_bpc);  // HEC-18: y2 at most 3.5 bpc
  m_v2 = m_v1 * m_y1 / m_y2;
  const double froudeAtCap = m_v2 / std::sqrt(m_g * m_y2);
  ComputeWidePierFactor(froudeAtCap);
  m_froude = froudeAtCap;
  m_aStarPc = 0.0;
  if (m_pileCapInBed == 0) {
    const double heightRatio = m_h2 / m_y2;
    // Equivalent full-depth width of the cap (HEC-18 complex pier method)
    m_aStarPc = m_bpc * std::exp(1.751 / std::exp(heightRatio) + 0.51 * std::log(m_t / m_y2) -
                                 2.705 - 2.783 * heightRatio * heightRatio * heightRatio);
    // ys_pc = 2.2 K2 K3 Kw (a*pc / y2)^0.65 Fr2^0.43 y2
    m_ysPcAboveBed = std::pow(m_aStarPc / m_y2, 0.65) * 2.2 * m_k2 * m_k3 * m_kw *
                     std::pow(froudeAtCap, 0.43) * m_y2;
    m_ysPc = m_ysPcAboveBed;
    return true;
  }
  if (m_yf <= 0.0) {
    return false;
  }
  // Grain roughness of the log law (HEC-18): ks = D84 for sand, 3.5 D84 for gravel and coarser
  const double ks = m_bedMaterial == 1 ? 3.5 * m_d84 : m_d84;
  // Velocity on the footing from the log law (HEC-18 complex pier method)
  m_vf = m_v2 * std::log(10.93 * m_yf / ks + 1.0) / std::log(10.93 * m_y2 / ks + 1.0);
  // ys_pc = 2.2 K2 K3 Kw (bpc / yf)^0.65 (Vf / (g yf)^(1/2))^0.43 yf
  m_ysPcInBed = std::pow(m_bpc / m_yf, 0.65) * 2.2 * m_k2 * m_k3 * m_kw *
                std::pow(m_vf / std::sqrt(m_g * m_yf), 0.43) * m_yf;
  m_ysPc = m_ysPcInBed;
  return true;
}

// Scour of the pile group under an exposed pile cap.
//   aproj, pile width, s (ft), m, y1, h3u, ys_pier, ys_pc (ft), V1 (ft/s)  ->  Ksp, Km,
//   a*pg, y3 (ft), V3 (ft/s), Khpg, ys_pg (ft)
void EBSCPier::ComputePileGroupScour() {
  ComputeProjectedPileGroupWidth();
  m_sOverA = m_s / m_pileWidth;
  // Ksp = 1 − 4/3 (1 − 1/(s/a)^0.6) (1 − a/aproj)
  m_ksp = 1.0 - kFourThirds * (1.0 - std::pow(m_sOverA, -0.6)) * (1.0 - m_pileWidth / m_aproj);
  // Km = 0.9 + 0.1 m − 0.0714 (m − 1)(2.4 − 1.1 s/a + 0.1 (s/a)²)
  m_km = 0.9 + 0.1 * m_rows -
         0.0714 * (m_rows - 1) * (2.4 - 1.1 * m_sOverA + 0.1 * m_sOverA * m_sOverA);
  if (m_staggered) {
    m_ksp = 1.0;
  }
  m_aStarPg = m_ksp * m_aproj * m_km;
  const double unlimitedY3 = m_y1 + m_ysPier / 2.0 + m_ysPc / 2.0;
  m_v3 = m_v1 * m_y1 / unlimitedY3;
  m_y3 = std::min(unlimitedY3, 3.5 * m_aStarPg);
  const double r = m_h3u / m_y3;
  // Khpg of the pile group; a cap above the water (r > 1) takes the polynomial's value
  // at 1.
  m_khpg = r > 1.0 ? 1.0
                   : std::pow(3.08 * r - 5.23 * r * r + 5.25 * r * r * r - 2.1 * r * r * r * r,
                              1.53846153846);
  // ys_pg = Khpg 2 K2 K3 (a*pg / y3)^0.65 (V3 / (g y3)^(1/2))^0.43 y3
  m_ysPg = std::pow(m_aStarPg / m_y3, 0.65) * 2.0 * m_k2 * m_k3 *
           std::pow(m_v3 / std::sqrt(m_g * m_y3), 0.43) * m_khpg * m_y3;
}

double EBSCPier::ComputeProjectedPileGroupWidth() {
  m_aproj = m_columns * m_pileWidth;
  if (m_theta > 0.01) {
    m_aproj = m_columns * m_pileWidth + (m_columns - 1) * m_pileWidth;
  }
  return m_aproj;
}

// Critical velocity of D50 from the critical shear velocity fit of the Florida DOT
// method.
//   D50 (ft), y1 (ft)  ->  Vc (ft/s); false when D50 is outside 0.1 to 100 mm
bool EBSCPier::ComputeCriticalVelocity() {
  const double d50Mm = ConvertUnits("ft", "mm", m_d50);
  double shearVelocity = 0.0;
  if (d50Mm > 0.1 && d50Mm < 1.0) {
    shearVelocity = 0.0377 + 0.041 * std::pow(d50Mm, 1.4);
  } else if (d50Mm >= 1.0 && d50Mm < 100.0) {
    shearVelocity = 0.1 * std::pow(d50Mm, 0.5) - 0.0213 / d50Mm;
  } else {
    m_vc = 0.0;
    return false;
  }
  m_vc = 5.75 * shearVelocity * std::log10(5.53 * m_y1 / m_d50);  // Vc = 5.75 u*c log(5.53 y1/D50)
  return true;
}

// Effective pier width of the Florida DOT method.
//   shape, θ (degrees), a, L (ft)  ->  Ks, ap (ft), a* (ft)
bool EBSCPier::ComputeEffectivePierWidth() {
  switch (m_noseShape) {
    case kSquareNose: {
      // Ks = 0.86 + 0.97 (θ π/180 − π/4)^4
      const double offset = m_theta * m_pi / 180.0 - m_pi / 4.0;
      m_ks = 0.86 + 0.97 * std::pow(offset, 4.0);
      break;
    }
    case kRoundNose:
    case kCircularCylinder:
      m_ks = 1.0;
      break;
    default:
      return false;
  }
  const double theta = UnitConverter::Radians(m_theta);
  m_ap = m_width * std::cos(theta) + m_length * std::sin(theta);
  m_aStar = m_ks * m_ap;
  return true;
}

void EBSCPier::ClearFDOTResults() {
  m_vc = m_vlp = m_ks = m_ap = m_aStar = m_f1 = m_f2 = m_f3 = m_ysFdot = 0.0;
}

bool EBSCPier::FailFDOT() {
  m_fdotOutOfRange = true;
  ClearFDOTResults();
  return false;
}

// The Florida DOT pier scour method.
//   y1 (ft), V1 (ft/s), a, L, D50 (ft), shape, θ  ->  Vc, Vlp (ft/s), Ks, ap, a* (ft),
//   F1, F2, F3, ys (ft)
bool EBSCPier::ComputeFDOT() {
  m_fdotOutOfRange = false;
  if (!ComputeCriticalVelocity()) {
    return FailFDOT();
  }
  m_vlp = std::max(0.6 * std::sqrt(m_g * m_y1), 5.0 * m_vc);
  if (!ComputeEffectivePierWidth()) {
    return FailFDOT();
  }
  const double sizeRatio = m_aStar / m_d50;
  m_f1 = std::tanh(std::pow(m_y1 / m_aStar, 0.4));
  const double logVelocity = std::log(m_v1 / m_vc);
  m_f2 = 1.0 - 1.2 * logVelocity * logVelocity;
  m_f3 = std::pow(sizeRatio, 1.13) / (10.6 + 0.4 * std::pow(sizeRatio, 1.33));
  const double r = m_v1 / m_vc;
  const double q = m_vlp / m_vc;
  if (!(r >= 0.4)) {
    return FailFDOT();
  }
  double depth = 0.0;
  if (r <= 1.0) {
    depth = 2.5 * m_f1 * m_f2 * m_f3 * m_aStar;  // clear water
  } else if (r <= q) {
    // live bed up to the live-bed peak
    depth = m_aStar * m_f1 * (2.2 * (r - 1.0) / (q - 1.0) + 2.5 * m_f3 * (q - r) / (q - 1.0));
  } else {
    depth = 2.2 * m_f1 * m_aStar;  // above the live-bed peak
  }
  if (!AllFinite({m_vc, m_vlp, m_ks, m_ap, m_aStar, m_f1, m_f2, m_f3, depth})) {
    ClearFDOTResults();
    return false;
  }
  // Just above V1/Vc = 0.4, F2 and with it the clear-water depth are negative: the
  // method is out of its range there as below 0.4.
  if (depth < 0.0) {
    return FailFDOT();
  }
  m_ysFdot = depth;
  return m_ysFdot > 0.0;
}

std::vector<std::string> EBSCPier::GetMethodNames() const {
  return {"Complex Piers", "HEC-18", "Florida DOT", "All Methods"};
}

std::vector<std::string> EBSCPier::GetNoseShapeNames() const {
  switch (m_methodIndex) {
    case 0:
    case 1:
    case 3:
      return {std::begin(kNoseShapeNames), std::end(kNoseShapeNames)};
    case 2:
      return {std::begin(kNoseShapeNames), std::begin(kNoseShapeNames) + kFloridaDotShapeCount};
    default:
      return {};
  }
}

std::string EBSCPier::NoseShapeName() const {
  return IsInList(m_noseShape, kNoseShapeCount) ? kNoseShapeNames[m_noseShape] : std::string();
}

std::string EBSCPier::FloridaDotShapeProblem() const {
  const bool floridaDot = m_methodIndex == 2 || m_methodIndex == 3;
  if (!floridaDot || !IsInList(m_noseShape, kNoseShapeCount) ||
      m_noseShape < kFloridaDotShapeCount) {
    return std::string();
  }
  return "Warning: the Florida DOT method does not apply to the pier shape " + NoseShapeName() +
         ": choose " + kNoseShapeNames[kSquareNose] + ", " + kNoseShapeNames[kRoundNose] + " or " +
         kNoseShapeNames[kCircularCylinder];
}

std::vector<std::string> EBSCPier::GetBedConditionNames() const {
  switch (m_methodIndex) {
    case 0:
    case 1:
    case 3:
      return {"Clear-Water Scour", "Plane Bed and Antidune Flow", "Small Dunes", "Medium Dunes",
              "Large Dunes"};
    default:
      return {};
  }
}

double EBSCPier::GetMinD50() const {
  return m_methodIndex == 0 ? -1e-08 : ConvertUnits("mm", "ft", 0.1);
}

double EBSCPier::GetMaxD50() const {
  return m_methodIndex == 0 ? std::numeric_limits<double>::max() : ConvertUnits("mm", "ft", 100.0);
}

bool EBSCPier::IsAlignedRoundNose() const {
  return m_noseShape == kRoundNose && m_theta < 1.0;
}

double EBSCPier::GetFinalScourDepthForHec18() const {
  return m_ysHec18 <= m_maxScour ? m_ysHec18 : m_maxScour;
}

bool EBSCPier::WriteToFile(std::FILE* out) const {
  return WriteComponent(PierCards(), *this, TabbedOpening("PIER"), "ENDPIER", out);
}

bool EBSCPier::ReadFromFile(std::FILE* in) {
  return PierCards().Read(*this, in, "ENDPIER");
}

}  // namespace BridgeScour
