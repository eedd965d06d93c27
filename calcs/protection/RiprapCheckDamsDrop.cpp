#include "calcs/protection/RiprapCheckDamsDrop.h"

#include <cmath>

#include "core/BusyCursor.h"

namespace RiprapCalcs {

namespace {

// Twice the gravitational acceleration (ft/s²) of the velocity heads.
constexpr double kTwoG = 64.4;

// Nappe distance of a free overfall: yc·(sqrt(3.195 − 4.368·h/yc) − 0.406).
double NappeDistance(double criticalDepth, double height) {
  return criticalDepth * (std::sqrt(3.195 - 4.368 * height / criticalDepth) - 0.406);
}

}  // namespace

double ECheckDams::HeadDrop() const {
  // dH = (Vu²/2g + yu + zu) − (Vd²/2g + yd + zd).
  return (m_velocityUp * m_velocityUp / kTwoG + m_depthUp + m_bedUp) -
         (m_velocityDown * m_velocityDown / kTwoG + m_depthDown + m_bedDown);
}

bool ECheckDams::CheckInput() const {
  return InputProblem().empty();
}

std::string ECheckDams::InputProblem() const {
  if (m_discharge <= 0.0 || m_width <= 0.0 || m_depthDown <= 0.0 || m_scourConstant <= 0.0 ||
      m_depthUp <= 0.0 || m_velocityUp <= 0.0 || m_velocityDown <= 0.0) {
    return kMissingInputProblem;
  }
  if (m_bedDown >= m_bedUp) {
    return "The upstream bed elevation must be higher than the downstream bed elevation.";
  }
  if (HeadDrop() <= 0.0) {
    return "The upstream energy grade line must lie above the downstream one.";
  }
  return std::string();
}

// Inputs: Q (cfs), B (ft), K, yu and yd (ft), Vu and Vd (ft/s), zu and zd (ft).
// Outputs: q (cfs/ft), dH, ds and the unsupported height (ft).
bool ECheckDams::Compute(const bool& /*quiet*/) {
  const BusyCursor::ScopedBusyCursor busy;
  if (!CheckInput()) {
    ClearResults();
    return false;
  }
  m_unitDischarge = m_discharge / m_width;
  m_headDrop = HeadDrop();
  // Scour below a free overfall ds = K·q^0.54·dH^0.225 − yd.
  m_scourDepth =
      m_scourConstant * std::pow(m_unitDischarge, 0.54) * std::pow(m_headDrop, 0.225) - m_depthDown;
  m_unsupportedHeight = m_scourDepth + (m_bedUp - m_bedDown);
  if (!std::isfinite(m_scourDepth) || !std::isfinite(m_unsupportedHeight)) {
    ClearResults();
    return false;
  }
  return true;
}

void ECheckDams::ClearResults() {
  m_unitDischarge = m_scourDepth = m_headDrop = m_unsupportedHeight = 0.0;
}

const KeywordCards::CardTable<ECheckDams>& ECheckDams::Cards() {
  using namespace KeywordCards;
  using Self = ECheckDams;
  static const CardTable<Self> table(
      CardLayout{"\t"},
      {InputCard(kDamDischargeInput), InputCard(kDamWidthInput),
       RealCard("CONSTANT", &Self::m_scourConstant), InputCard(kDamDepthUpInput),
       InputCard(kDamDepthDownInput), InputCard(kDamVelocityUpInput),
       InputCard(kDamVelocityDownInput), InputCard(kDamBedUpInput), InputCard(kDamBedDownInput)});
  return table;
}

bool ECheckDams::WriteToFile(std::FILE* out) const {
  return Cards().WriteBlock(*this, "\t", "CHECKDAMS", "ENDCHECKDAMS", out);
}

bool ECheckDams::ReadFromFile(std::FILE* in) {
  return Cards().Read(*this, in, "ENDCHECKDAMS");
}

bool ECheckDrop::CheckInput() const {
  return InputProblem().empty();
}

std::string ECheckDrop::InputProblem() const {
  if (m_depthUp <= 0.0 || m_depthDown <= 0.0 || m_velocityUp <= 0.0 || m_totalDrop <= 0.0) {
    return kMissingInputProblem;
  }
  // The nappe equations need a tailwater low enough below the crest: both the root of
  // La and the denominator of Lb must stay positive.
  const double yc = 2.0 / 3.0 * (m_velocityUp * m_velocityUp / kTwoG + m_depthUp);
  const double h0 = m_depthDown - m_totalDrop;
  const double root = 3.195 - 4.368 * h0 / yc;
  if (root <= 0.0 || 0.185 + 0.456 * (std::sqrt(root) - 0.406) <= 0.0) {
    return "The tailwater must lie farther below the crest of the drop.";
  }
  return std::string();
}

// Inputs: yu and yd (ft), Vu (ft/s), total drop Dr (ft).
// Outputs: E, yc, minimum tailwater, h0, h, La, Lb, Lc, Ld, L2, L3, LB and the block, sill
// and sidewall heights (ft).
bool ECheckDrop::Compute(const bool& /*quiet*/) {
  if (!CheckInput()) {
    ClearResults();
    return false;
  }
  m_specificHead = m_velocityUp * m_velocityUp / kTwoG + m_depthUp;
  const double yc = 2.0 / 3.0 * m_specificHead;
  m_criticalDepth = yc;
  m_minTailwater = 2.15 * yc;
  m_tailwaterBelowCrest = m_depthDown - m_totalDrop;
  m_crestToFloor = m_tailwaterBelowCrest - 2.15 * yc;
  m_nappeA = NappeDistance(yc, m_tailwaterBelowCrest);
  const double t = m_nappeA / yc;
  m_nappeB = yc * (0.691 + 0.228 * t * t - m_crestToFloor / yc) / (0.185 + 0.456 * t);
  m_nappeC = NappeDistance(yc, m_crestToFloor);
  m_nappeDistance = (m_nappeB + m_nappeC) / 2.0;
  m_distanceToBlocks = 0.8 * yc;
  m_distanceToEnd = 1.75 * yc;
  m_basinLength = m_nappeDistance + m_distanceToBlocks + m_distanceToEnd;
  m_blockHeight = 0.8 * yc;
  m_blockWidth = 0.4 * yc;
  m_endSillHeight = 0.4 * yc;
  m_sidewallHeight = 0.85 * yc;
  if (!std::isfinite(m_basinLength) || !std::isfinite(m_nappeA)) {
    ClearResults();
    return false;
  }
  return true;
}

void ECheckDrop::ClearResults() {
  m_specificHead = m_criticalDepth = m_minTailwater = m_tailwaterBelowCrest = 0.0;
  m_crestToFloor = m_nappeA = m_nappeB = m_nappeC = m_nappeDistance = 0.0;
  m_distanceToBlocks = m_distanceToEnd = m_basinLength = 0.0;
  m_blockHeight = m_blockWidth = m_endSillHeight = m_sidewallHeight = 0.0;
}

const KeywordCards::CardTable<ECheckDrop>& ECheckDrop::Cards() {
  using namespace KeywordCards;
  using Self = ECheckDrop;
  static const CardTable<Self> table(
      CardLayout{"\t"}, {InputCard(kDropDepthUpInput), InputCard(kDropDepthDownInput),
                         InputCard(kDropVelocityUpInput), InputCard(kDropTotalDropInput)});
  return table;
}

bool ECheckDrop::WriteToFile(std::FILE* out) const {
  return Cards().WriteBlock(*this, "\t", "CHECKDROP", "ENDCHECKDROP", out);
}

bool ECheckDrop::ReadFromFile(std::FILE* in) {
  return Cards().Read(*this, in, "ENDCHECKDROP");
}

bool ERiprapCheckDamsDrop::CheckInput() const {
  return InputProblem().empty();
}

std::string ERiprapCheckDamsDrop::CodesOutOfList() const {
  return CodesOutOfListWith(Cards());
}

std::string ERiprapCheckDamsDrop::InputProblem() const {
  if (std::string codes = CodesOutOfList(); !codes.empty()) {
    return codes;
  }
  return m_selType != CHECK_DAM ? m_checkDrop.InputProblem() : m_checkDams.InputProblem();
}

// The chosen part checks its input and clears its results when the check fails.
bool ERiprapCheckDamsDrop::ComputeData(const bool& quiet) {
  return m_selType != CHECK_DAM ? m_checkDrop.Compute(quiet) : m_checkDams.Compute(quiet);
}

void ERiprapCheckDamsDrop::ClearResults() {
  ClearBaseResults();
  m_checkDams.ClearResults();
  m_checkDrop.ClearResults();
}

const KeywordCards::CardTable<ERiprapCheckDamsDrop>& ERiprapCheckDamsDrop::Cards() {
  using namespace KeywordCards;
  using Self = ERiprapCheckDamsDrop;
  static const CardTable<Self> table(
      CardLayout{"\t"}, {KeptChoiceCard<Self>("SELTYPE", &Self::m_selType, STILLING_BASIN + 1),
                         OwnBlockCard("CHECKDAMS", &Self::m_checkDams),
                         OwnBlockCard("CHECKDROP", &Self::m_checkDrop)});
  return table;
}

bool ERiprapCheckDamsDrop::WriteToFile(std::FILE* out) const {
  return WriteStructureBlock(Cards(), "CHECKDAMSDROP", out);
}

bool ERiprapCheckDamsDrop::ReadFromFile(std::FILE* in) {
  return ReadStructureBlock(Cards(), "ENDCHECKDAMSDROP", in);
}

}  // namespace RiprapCalcs
