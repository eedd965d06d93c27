/*
 * Judges whether riprap of a given size holds on the channel bottom, on the sides and in a bend,
 * and finds the size that would. ComputeData clears the results on unusable input; otherwise it
 * goes from the angle of repose through stone flow, permissible shear, straight reach and sides to
 * the bend, later steps reading members that earlier ones set. IsStableByRule then joins the
 * separate verdicts into one. A single card table serves both writing and reading.
 */
#include "calcs/protection/LiningRiprap.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "calcs/protection/LiningInputs.h"
#include "core/BusyCursor.h"
#include "core/UnitConverter.h"

namespace LiningCalcs {

namespace {

// Divides in place of K2, which Eq. 6.16 cannot give on such a side, so the stable side size stays
// finite: with K1 at 0.77 it is 77 times the bottom's.
constexpr double kSteepSideK1Divisor = 0.01;  // stable side D50 on a side steeper than repose

// Must agree with the cases of AngleOfReposeDegrees and with the shape limit in CheckInput, which
// both take 0 to 2.
constexpr int kShapeCount = 3;

// Built on the first call and shared from then on by the choice check, the writer and the reader.
const KeywordCards::CardTable<ELiningRiprap>& RiprapLiningCards() {
  static const KeywordCards::CardTable<ELiningRiprap> table(
      KeywordCards::CardLayout{"\t"},
      StoneCards(kRiprapUnitWeightInput,
                 KeywordCards::KeptChoiceCard<ELiningRiprap>(
                     "SHAPEFACTOR", &ELiningRiprap::m_shapeFactor, kShapeCount)));
  return table;
}

// One step of a chart: the angle holds for sizes up to and including maxD50. Rows must stand in
// rising order of maxD50, since the lookup takes the first that fits.
struct ReposeRow {
  double maxD50;  // ft
  double degrees;
};

// HEC-15 Figure 6.1, read from the top; above the last bound the last angle holds.
constexpr ReposeRow kCrushed[] = {{0.023, 38.25}, {0.026, 38.5}, {0.03, 38.75}, {0.0328, 39.13},
                                  {0.04, 39.4},   {0.05, 39.75}, {0.06, 40.25}, {0.07, 40.5},
                                  {0.085, 40.75}, {0.11, 41.0},  {0.135, 41.3}, {0.26, 41.6},
                                  {0.5, 42.0},    {0.7, 42.3}};
constexpr double kCrushedAbove = 42.5;
constexpr ReposeRow kAngular[] = {{0.042, 35.5},  {0.05, 36.4}, {0.06, 37.0},  {0.07, 37.6},
                                  {0.085, 38.25}, {0.1, 38.75}, {0.131, 39.3}, {0.15, 39.7},
                                  {0.2, 40.15},   {0.23, 40.4}, {0.3, 40.7},   {0.5, 41.15},
                                  {0.7, 41.5},    {1.0, 41.7},  {1.5, 41.9}};
constexpr double kAngularAbove = 42.1;
// The 0.164 ft (50 mm) row is the chart line between the 40 mm and 60 mm rows.
constexpr ReposeRow kRounded[] = {{0.085, 32.0},  {0.1, 32.5},   {0.131, 34.4}, {0.15, 35.25},
                                  {0.164, 35.75}, {0.2, 36.2},   {0.23, 36.75}, {0.26, 37.15},
                                  {0.3, 37.4},    {0.328, 37.7}, {0.5, 38.25},  {0.6, 38.6},
                                  {0.7, 39.0},    {1.0, 39.25},  {1.3, 39.6},   {1.5, 39.9}};
constexpr double kRoundedAbove = 40.1;

template <std::size_t N>
double ReadReposeTable(const ReposeRow (&table)[N], double above, double d50) {
  const auto row = std::find_if(std::begin(table), std::end(table),
                                [d50](const ReposeRow& r) { return d50 <= r.maxD50; });
  return row == std::end(table) ? above : row->degrees;
}

// Input: largest side slope Z (H:1V). Output: K1, ratio of side to bottom shear
// (HEC-15 Eq. 6.15 and the bounds beside it).
double SideShearRatio(double z) {
  if (z < 1.5)
    return 0.77;
  // The line nearly meets both bounds: 0.769 at Z = 1.5 and 1.0 at Z = 5. A 3:1 side gives 0.868.
  if (z <= 5.0)
    return 0.066 * z + 0.67;
  return 1.0;
}

}  // namespace

std::string ELiningRiprap::ChoiceOutOfList() const {
  return RiprapLiningCards().ChoiceOutOfList(*this);
}

// Returns -1 for an unknown shape; ComputeData does not meet it because CheckInput refuses such
// shapes first.
double AngleOfReposeDegrees(int shape, double d50) {
  switch (shape) {
    case 0:
      return ReadReposeTable(kCrushed, kCrushedAbove, d50);
    case 1:
      return ReadReposeTable(kAngular, kAngularAbove, d50);
    case 2:
      return ReadReposeTable(kRounded, kRoundedAbove, d50);
    default:
      return -1.0;
  }
}

// Stone must be heavier than water because ComputeData divides by the submerged weight and by the
// specific gravity less one.
bool ELiningRiprap::CheckInput() {
  return m_flow > 0.0 && m_d50 > 0.0 && m_gammaWater > 0.0 && m_gammaStone > m_gammaWater &&
         m_slope > 0.0 && m_shapeFactor >= 0 && m_shapeFactor <= 2 && HasUsableChannel() &&
         m_geometryComputed;
}

void ELiningRiprap::ClearResults() {
  ELiningStoneCalcs::ClearResults();
  m_angleOfRepose = 0.0;
  m_stableD50 = 0.0;
  m_k1 = 0.0;
  m_sideShear = 0.0;
  m_k2 = 0.0;
  m_permissibleSideShear = 0.0;
  m_stableSideD50 = 0.0;
  m_bendSideShear = 0.0;
  m_sideStable = false;
  m_bendSideStable = false;
}

// Inputs: channel values (ft, cfs), D50 (ft), unit weights (lb/ft^3), shape, SF.
// Outputs: n, angle of repose (rad), V* (ft/s), Re*, F*, shears (lb/ft^2), stable
// sizes (ft), side and bend values, verdicts.
bool ELiningRiprap::ComputeData(const bool& /*quiet*/) {
  BusyCursor::ScopedBusyCursor busy;
  if (!CheckInput()) {
    ClearResults();
    return false;
  }
  m_angleOfRepose = UnitConverter::Radians(AngleOfReposeDegrees(m_shapeFactor, m_d50));
  ComputeStoneFlow();
  const double shields = m_shieldsParameter;
  m_maxShear = m_gammaWater * m_slope * m_depth;  // Eq. 3.2
  // The weight that holds a stone down under water, per unit volume.
  const double submerged = m_gammaStone - m_gammaWater;
  const double flatPermissible = shields * submerged * m_d50;  // Eq. 6.7

  // Steep-slope values of a trapezoidal or triangular channel (HEC-15 Eqs. 6.11-6.14).
  double delta = 1.0;
  double steepPermissible = 0.0;
  double theta = 0.0;
  const double phi = m_angleOfRepose;
  if (m_trapezoidal) {
    const double z = std::max(m_sideSlope1, m_sideSlope2);
    m_k1 = SideShearRatio(z);
    // Side shear as a share of what the stone bears on a flat bed; 1 means the side is loaded to
    // that limit.
    const double eta = m_k1 * m_maxShear / (shields * submerged * m_d50);
    theta = std::atan(1.0 / z);
    const double alpha = std::atan(m_slope);
    const double beta = std::atan(
        std::cos(alpha) / (std::sin(alpha) + 2.0 * std::sin(theta) / (eta * std::tan(phi))));
    const double denominator = 2.0 * (std::cos(theta) * std::tan(phi) -
                                      m_reynoldsSafetyFactor * std::sin(theta) * std::cos(beta));
    // No stone holds on the side at this safety factor when the denominator is not positive.
    delta = denominator > 0.0 ? m_k1 * (1.0 + std::sin(alpha + beta)) * std::tan(phi) / denominator
                              : 0.0;
    steepPermissible = delta > 0.0 ? flatPermissible / delta : 0.0;
    // Mild slopes use the flat value, steep ones the steep value, and those between the smaller of
    // the two. At slope 0.08, a flat value of 4 with delta 1.25 gives a steep value of 3.2, which
    // is taken.
    if (m_slope < 0.05) {
      m_permissibleShear = flatPermissible;
    } else if (m_slope <= 0.1) {
      m_permissibleShear = std::min(flatPermissible, steepPermissible);
    } else {
      m_permissibleShear = steepPermissible;
    }
  } else {
    m_permissibleShear = flatPermissible;
  }
  // Exact equality works because m_permissibleShear was copied from one of the two values, not
  // recalculated.
  const bool steepGoverns = m_trapezoidal && m_permissibleShear == steepPermissible;

  const double designFactor = GetDesignSafetyFactor();
  m_straightStable = designFactor * m_maxShear < m_permissibleShear;
  const double specificGravity = m_gammaStone / m_gammaWater;
  // The flat permissible shear solved for D50 at the factored maximum shear, with the weight of
  // water divided out. Depth 2 ft, slope 0.02, factor 1, Shields 0.047 and specific gravity 2.65
  // give about 0.52 ft.
  m_stableD50 = designFactor * m_depth * m_slope / (shields * (specificGravity - 1.0));  // Eq. 6.8
  if (steepGoverns)
    m_stableD50 *= delta;

  if (m_trapezoidal) {
    m_sideShear = m_maxShear * m_k1;
    const bool steeperThanRepose = theta >= phi;
    // A side flatter than repose keeps the ratio of sines below 1 and the root real. A 3:1 side
    // (18.4 degrees) with repose at 42 degrees gives K2 of about 0.88.
    m_k2 = steeperThanRepose
               ? 0.0
               : std::sqrt(1.0 - std::pow(std::sin(theta) / std::sin(phi), 2.0));  // Eq. 6.16
    // Delta already includes the side angle and K1, so K2 takes nothing more off the permissible
    // shear.
    if (steepGoverns)
      m_k2 = 1.0;
    m_permissibleSideShear = m_k2 * m_permissibleShear;
    m_sideStable = designFactor * m_sideShear < m_permissibleSideShear;
    m_stableSideD50 = m_stableD50 * m_k1 / (steeperThanRepose ? kSteepSideK1Divisor : m_k2);
  }

  // The bend comes after the sides because its side shear scales m_sideShear by the bend factor.
  if (IsBendApplicable()) {
    ComputeBend();
    if (m_trapezoidal) {
      m_bendSideShear = m_sideShear * m_bendFactor;
      m_bendSideStable = designFactor * m_bendSideShear < m_permissibleSideShear;
    }
  }
  m_stable = IsStableByRule();
  return true;
}

// Reads the stored verdicts without recomputing them. Side and bend verdicts count only under the
// same conditions that make ComputeData set them.
bool ELiningRiprap::IsStableByRule() {
  if (!m_straightStable)
    return false;
  if (m_trapezoidal && !m_sideStable)
    return false;
  if (IsBendApplicable() && (!m_bendStable || (m_trapezoidal && !m_bendSideStable)))
    return false;
  return true;
}

bool ELiningRiprap::CheckStability() {
  if (!IsStableByRule())
    return false;
  m_stable = true;
  return true;
}

bool ELiningRiprap::WriteToFile(std::FILE* out) const {
  return RiprapLiningCards().WriteBlock(*this, "\t", "RIPRAPLINING", "ENDRIPRAPLINING", out);
}

// The base class reads first, and its failure leaves the riprap cards unread. The end card must
// match the one WriteToFile closes with.
bool ELiningRiprap::ReadFromFile(std::FILE* in) {
  return ELiningBaseCalcs::ReadFromFile(in) &&
         RiprapLiningCards().Read(*this, in, "ENDRIPRAPLINING");
}

}  // namespace LiningCalcs
