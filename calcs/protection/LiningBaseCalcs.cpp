#include "calcs/protection/LiningBaseCalcs.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "calcs/protection/LiningInputs.h"
#include "core/CardReadReport.h"
#include "core/TextHelpers.h"

namespace LiningCalcs {

namespace {

constexpr double kGravityBathurst = 32.2;  // ft/s^2 as the Bathurst equation uses it
constexpr double kGravityBend = 32.174;    // ft/s^2 of the superelevation
constexpr double kLowerRangeMaxPI = 20.0;  // plasticity index bound of the coefficient ranges

// The rows of HEC-15 Table 6.1: Re* up to 4e4 and from 2e5, their F* and safety factors.
constexpr double kLowReynolds = 40000.0;
constexpr double kHighReynolds = 200000.0;
constexpr double kLowShields = 0.047;
constexpr double kHighShields = 0.15;
constexpr double kLowSafetyFactor = 1.0;
constexpr double kHighSafetyFactor = 1.5;

// Coefficients C1..C6 of the permissible shear of a cohesive soil by soil class
// (HEC-15, Table 4.6): C4, C5, then C1, C2, C3, C6 for PI <= 20 and for PI > 20.
struct SoilCoefficients {
  double c4, c5;
  double lower[4];
  double upper[4];
};

constexpr SoilCoefficients kSoilTable[] = {
    {1.42, -0.61, {1.07, 14.3, 47.7, 0.0001}, {0, 0, 0.076, 1.0}},    // GM
    {1.42, -0.61, {0.0477, 2.86, 42.9, 0.001}, {0, 0, 0.119, 1.0}},   // GC
    {1.42, -0.61, {1.07, 7.15, 11.9, 0.0001}, {0, 0, 0.058, 1.0}},    // SM
    {1.42, -0.61, {1.07, 14.3, 47.7, 0.0001}, {0, 0, 0.076, 1.0}},    // SC
    {1.48, -0.57, {1.07, 7.15, 11.9, 0.0001}, {0, 0, 0.058, 1.0}},    // ML
    {1.48, -0.57, {1.07, 14.3, 47.7, 0.0001}, {0, 0, 0.076, 1.0}},    // CL
    {1.38, -0.373, {0.0477, 1.43, 10.7, 0.001}, {0, 0, 0.058, 1.0}},  // MH
    {1.38, -0.373, {0, 0, 0.097, 1.0}, {0, 0, 0.097, 1.0}},           // CH
};
static_assert(std::size(kSoilTable) == SOIL_CLASS_COUNT);

// A coefficient as its card is written.
std::string CardValueText(double value) {
  std::string text = TextHelpers::FormatCardReal(value);
  TextHelpers::TrimRight(text);
  return text;
}

// C1..C6 of every class at either range of the plasticity index, as their cards are written.
const std::vector<std::vector<std::string>>& TableRows() {
  static const std::vector<std::vector<std::string>> rows = [] {
    std::vector<std::vector<std::string>> all;
    for (const SoilCoefficients& row : kSoilTable) {
      for (const double* range : {row.lower, row.upper}) {
        all.push_back({CardValueText(range[0]), CardValueText(range[1]), CardValueText(range[2]),
                       CardValueText(row.c4), CardValueText(row.c5), CardValueText(range[3])});
      }
    }
    return all;
  }();
  return rows;
}

}  // namespace

ELiningBaseCalcs::ELiningBaseCalcs() {
  SetSoilClass(SOIL_SC);
}

// Inputs: depth = mean depth A/T (ft), relativeDepth = (A/T)/D50. Output: Manning's n.
double ELiningBaseCalcs::ComputeManningsN(const double& depth, const double& relativeDepth,
                                          double& blodgettN, double& bathurstN) {
  if (!m_useBathurst) {
    blodgettN = ComputeBlodgettN(depth, relativeDepth);
    return blodgettN;
  }
  if (!TakesBathurst(relativeDepth)) {
    blodgettN = ComputeBlodgettN(depth, relativeDepth);
    bathurstN = 0.0;
    return blodgettN;
  }
  bathurstN = ComputeBathurstN(depth, relativeDepth);
  blodgettN = 0.0;
  return bathurstN;
}

// Inputs: depth (ft), relativeDepth. Output: n. HEC-15 Eq. 6.1 (Blodgett).
double ELiningBaseCalcs::ComputeBlodgettN(const double& depth, const double& relativeDepth) {
  return 0.262 * std::pow(depth, 1.0 / 6.0) / (2.25 + 5.23 * std::log10(relativeDepth));
}

// Inputs: depth da (ft), relativeDepth da/D50; uses T (ft), Q (cfs), A (ft^2). Output: n.
// HEC-15 Eqs. 6.2-6.6 (Bathurst).
double ELiningBaseCalcs::ComputeBathurstN(const double& depth, const double& relativeDepth) {
  const double da = depth;
  const double d50 = depth / relativeDepth;
  const double topWidth = m_topWidth;
  const double froude = (m_flow / m_area) / std::sqrt(kGravityBathurst * da);
  const double b = 1.14 * std::pow(d50 / topWidth, 0.453) * std::pow(da / d50, 0.814);  // Eq. 6.6
  const double fFroude = std::pow(0.28 * froude / b, std::log10(0.755 / b));            // Eq. 6.3
  const double fReg = 13.434 * std::pow(topWidth / d50, 0.492) *
                      std::pow(b, 1.025 * std::pow(topWidth / d50, 0.118));  // Eq. 6.4
  const double fCg = std::pow(topWidth / da, -b);                            // Eq. 6.5
  return 1.49 * std::pow(da, 1.0 / 6.0) /
         (std::sqrt(kGravityBathurst) * fFroude * fReg * fCg);  // Eq. 6.2
}

bool ELiningBaseCalcs::Compute() {
  return ComputeData(false);
}

bool ELiningBaseCalcs::CheckInput() {
  return true;
}

bool ELiningBaseCalcs::ComputeData(const bool& /*quiet*/) {
  return true;
}

double ELiningBaseCalcs::GetBendPermissibleShear() const {
  return m_permissibleShear;
}

// Inputs: Rc, T, R (ft), V (ft/s), n, tau_d (lb/ft^2). Outputs: Kb, bend shear (lb/ft^2),
// protection length and superelevation (ft), bend verdict.
bool ELiningBaseCalcs::ComputeBend() {
  if (!IsBendApplicable())
    return false;
  const double ratio = m_curvatureRadius / m_topWidth;
  double kb = 1.05;
  if (ratio < 2.0) {
    kb = 2.0;
  } else if (ratio <= 10.0) {
    kb = 2.38 - 0.206 * ratio + 0.0073 * ratio * ratio;  // HEC-15 Eq. 3.8
  }
  m_bendFactor = kb;
  m_bendShear = m_maxShear * kb;                                                        // Eq. 3.7
  m_bendProtectionLength = 0.6 * std::pow(m_hydraulicRadius, 7.0 / 6.0) / m_manningsN;  // Eq. 3.9
  m_superelevation =
      m_velocity * m_velocity * m_topWidth / (kGravityBend * m_curvatureRadius);  // Eq. 3.10
  m_bendStable = GetDesignSafetyFactor() * m_bendShear < GetBendPermissibleShear();
  return true;
}

bool ELiningBaseCalcs::IsBendApplicable() {
  return m_geometryComputed && CheckInput() && m_curvatureRadius > 0.0 && m_maxShear > 0.0;
}

double ELiningBaseCalcs::GetSafetyFactor() {
  return m_safetyFactor;
}

bool ELiningBaseCalcs::CheckStability() {
  if (m_straightStable && (m_bendStable || !IsBendApplicable())) {
    m_stable = true;
    return true;
  }
  return false;
}

double ELiningBaseCalcs::GetDesignSafetyFactor() {
  return m_safetyFactor;
}

void ELiningBaseCalcs::ClearResults() {
  m_permissibleShear = 0.0;
  m_maxShear = 0.0;
  m_bendFactor = 0.0;
  m_bendShear = 0.0;
  m_bendProtectionLength = 0.0;
  m_superelevation = 0.0;
  m_stable = false;
  m_straightStable = false;
  m_bendStable = false;
}

void ELiningBaseCalcs::SetSoilClass(const int& soilClass) {
  m_soilClass = soilClass;
  if (soilClass < 0 || soilClass >= SOIL_CLASS_COUNT)
    return;
  const SoilCoefficients& row = kSoilTable[soilClass];
  const double* range = m_plasticityIndex <= kLowerRangeMaxPI ? row.lower : row.upper;
  m_c1 = range[0];
  m_c2 = range[1];
  m_c3 = range[2];
  m_c4 = row.c4;
  m_c5 = row.c5;
  m_c6 = range[3];
}

void ELiningBaseCalcs::TakeSoilClassCoefficients(int beginLine) {
  double ELiningBaseCalcs::*const coefficients[] = {
      &ELiningBaseCalcs::m_c1, &ELiningBaseCalcs::m_c2, &ELiningBaseCalcs::m_c3,
      &ELiningBaseCalcs::m_c4, &ELiningBaseCalcs::m_c5, &ELiningBaseCalcs::m_c6};
  std::vector<std::string> read;
  for (double ELiningBaseCalcs::*const coefficient : coefficients) {
    read.push_back(CardValueText(this->*coefficient));
  }
  SetSoilClass(m_soilClass);
  // A row of the table is a class's own: the class or the plasticity index was changed since
  // it was written, and the row follows them.
  if (std::find(TableRows().begin(), TableRows().end(), read) != TableRows().end()) {
    return;
  }
  for (std::size_t i = 0; i < read.size(); ++i) {
    const std::string given = CardValueText(this->*coefficients[i]);
    if (read[i] != given) {
      const std::string& keyword = SoilCoefficientCards()[i];
      KeywordCards::ReportReplacedCard(beginLine, keyword, TextHelpers::ParseLeadingDouble(read[i]),
                                       "The card " + keyword + " holds " + read[i] +
                                           ", which no soil class gives: its class's " + given +
                                           " (SOILCLASS " + std::to_string(m_soilClass) +
                                           ") replaces it.");
    }
  }
}

void ELiningBaseCalcs::SetPlasticityIndex(const double& plasticityIndex) {
  m_plasticityIndex = plasticityIndex;
  SetSoilClass(m_soilClass);
}

bool ELiningBaseCalcs::HasUsableChannel() const {
  return m_safetyFactor >= 1.0 && m_topWidth > 0.0 && m_area > 0.0 && m_hydraulicRadius > 0.0 &&
         m_depth > 0.0;
}

// Inputs: soil type, D75 (in), void ratio e, PI and C1..C6. Output: permissible shear of
// the soil (lb/ft^2). HEC-15 Eq. 4.6 (cohesive) and Eq. 4.5 (non-cohesive, D75 > 0.05 in).
double ELiningBaseCalcs::SoilPermissibleShear(bool cohesive, double d75, double voidRatio) const {
  if (cohesive) {
    const double pi = m_plasticityIndex;
    const double voidTerm = m_c4 + m_c5 * voidRatio;
    return (m_c1 * pi * pi + m_c2 * pi + m_c3) * voidTerm * voidTerm * m_c6;
  }
  return d75 > 0.05 ? 0.4 * d75 : 0.02;
}

namespace {

const KeywordCards::CardTable<ELiningBaseCalcs>& BaseCards() {
  using namespace KeywordCards;
  using Base = ELiningBaseCalcs;
  static const CardTable<Base> table(
      CardLayout{"\t\t"},
      {InputCard(kSafetyFactorInput<Base>), InputCard(kWaterInput<Base>),
       InputCard(kManningsNInput<Base>), NonZeroFlagCard("GEOMCALC", &Base::m_geometryComputed),
       InputCard(kCurvatureRadiusInput<Base>)});
  return table;
}

}  // namespace

bool ELiningBaseCalcs::WriteToFile(std::FILE* out) const {
  const bool ok = BaseCards().Write(*this, out);
  return KeywordCards::WriteTextLine("\t\tENDBASECLASS", out) && ok;
}

bool ELiningBaseCalcs::ReadFromFile(std::FILE* in) {
  return BaseCards().Read(*this, in, "ENDBASECLASS");
}

bool ELiningBaseCalcs::HasUsableSoilAndChannel(bool cohesive, double voidRatio) const {
  if (cohesive && !(m_plasticityIndex > 0.0 && voidRatio > 0.0))
    return false;
  return HasUsableChannel() && m_geometryComputed;
}

// Input: particle Reynolds number Re* = V* D50 / nu. Output: Shields' parameter F*
// (HEC-15 Table 6.1, linear between Re* 4e4 and 2e5).
double ShieldsParameter(double reynoldsNumber) {
  if (reynoldsNumber <= kLowReynolds)
    return kLowShields;
  if (reynoldsNumber >= kHighReynolds)
    return kHighShields;
  return 0.00000064375 * reynoldsNumber + 0.02125;
}

// Input: F*. Output: safety factor on the line through the table's two rows, 1.0 at F*
// 0.047 and 1.5 at 0.15 (HEC-15 Table 6.1), meeting both exactly.
double ReynoldsSafetyFactor(double shieldsParameter) {
  return kLowSafetyFactor + (shieldsParameter - kLowShields) *
                                (kHighSafetyFactor - kLowSafetyFactor) /
                                (kHighShields - kLowShields);
}

}  // namespace LiningCalcs
