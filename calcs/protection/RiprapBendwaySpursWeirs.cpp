/*
 * Lays out bendway weirs or spurs in a channel bend: heights, lengths, spacing and, for weirs, the
 * key into the bank. The outer structure holds both parts and hands checks and computation to the
 * one that m_selType chooses, while its card table covers both. For weirs the entered length and
 * spacing must lie in ranges derived from the other inputs; LimitProblem and Compute take those
 * ranges from the same methods, so what is checked is also what is reported. Compute reads the
 * optional ranges without testing them, which holds only after CheckInput has passed.
 */
#include "calcs/protection/RiprapBendwaySpursWeirs.h"

#include <algorithm>
#include <cmath>

#include "core/BusyCursor.h"
#include "core/KorvaneProject.h"
#include "core/UnitConverter.h"

namespace RiprapCalcs {

bool EBendwayWeirs::CheckInput() const {
  return InputProblem().empty();
}

// Length and spacing are not tested here: both have a lower bound above 0 computed from the other
// inputs, so a 0 in either is refused by LimitProblem with the range it must meet.
bool EBendwayWeirs::AwaitsInput() const {
  return m_depthHigh <= 0.0 || m_depthNormal <= 0.0 || m_depthLow <= 0.0 ||
         m_maxDesignHighWater <= 0.0 || m_meanWidth <= 0.0 || m_radius <= 0.0 ||
         m_bankHeight <= 0.0 || m_projectionAngle <= 0.0 || m_transverseSlope <= 0.0 ||
         m_transitionSlope <= 0.0 || m_d100 <= 0.0;
}

// The missing-input test must come first, since LimitProblem returns an empty string while input
// is missing, which would read here as a pass.
std::string EBendwayWeirs::InputProblem() const {
  if (AwaitsInput()) {
    return kMissingInputProblem;
  }
  return LimitProblem(KorvaneProject::EKorvaneProject::GetUnits());
}

// A tenth to a quarter of the mean width: 200 ft allows 20 to 50 ft. There is no range until the
// width is entered.
std::optional<ValueRanges::ValueRange> EBendwayWeirs::LengthRange() const {
  if (m_meanWidth <= 0.0) {
    return std::nullopt;
  }
  ValueRanges::ValueRange range{"Bendway Weir Length", m_meanWidth / 10.0, m_meanWidth / 4.0,
                                DisplayUnits::kLength};
  range.computedBounds = true;
  return range;
}

// Spacing Sc = 1.5·L·(R/W)^0.8·(L/W)^0.3 (ft), from the weir length L, the bend radius R and
// the mean width W (ft).
double EBendwayWeirs::SpacingCoefficientLength() const {
  const double l = m_length;
  const double w = m_meanWidth;
  return 1.5 * l * std::pow(m_radius / w, 0.8) * std::pow(l / w, 0.3);
}

// Runs from the smaller of Sc and 4L to the larger of Sc and 5L, cut at the tangent distance. For
// L = 50, R = 1000, W = 200 ft: Sc is about 179, so the least is 179 and the greatest is 250,
// below the tangent distance of 312. With R = 200 ft the tangent distance, about 132, becomes the
// greatest.
std::optional<ValueRanges::ValueRange> EBendwayWeirs::SpacingRange() const {
  const std::optional<ValueRanges::ValueRange> length = LengthRange();
  // The tests run in this order so that the optional is not read while empty, and a length above
  // 2R is turned away before TangentDistance would take the root of a negative number.
  if (!length || !ValueRanges::InRange(*length, m_length) || m_length > 2.0 * m_radius) {
    return std::nullopt;
  }
  const double sc = SpacingCoefficientLength();
  const double least = std::min(sc, 4.0 * m_length);
  // The tangent distance bounds the greatest spacing.
  const double greatest = std::min(std::max(sc, 5.0 * m_length), TangentDistance());
  if (greatest < least) {
    return std::nullopt;
  }
  ValueRanges::ValueRange range{"Weir Spacing", least, greatest, DisplayUnits::kLength};
  range.computedBounds = true;
  return range;
}

std::string EBendwayWeirs::LimitProblem(bool si) const {
  if (AwaitsInput()) {
    return std::string();
  }
  using ValueRanges::QuantityText;
  const DisplayUnit& unit = DisplayUnits::kLength;
  const std::optional<ValueRanges::ValueRange> length = LengthRange();
  // AwaitsInput has already required a positive mean width, so the length range holds a value
  // here.
  if (!ValueRanges::InRange(*length, m_length)) {
    return ValueRanges::RangeMessage(*length, si,
                                     "a mean width of " + QuantityText(m_meanWidth, unit, si));
  }
  // A weir longer than the bend's diameter has no tangent distance.
  if (m_length > 2.0 * m_radius) {
    return "The bendway weir length must not exceed twice the channel radius of curvature.";
  }
  const std::string given = "a weir length of " + QuantityText(m_length, unit, si) +
                            ", a mean width of " + QuantityText(m_meanWidth, unit, si) +
                            " and a radius of curvature of " + QuantityText(m_radius, unit, si);
  const std::optional<ValueRanges::ValueRange> spacing = SpacingRange();
  // The length tests above have ruled out the other causes of an empty range, so a tangent
  // distance below the least spacing is the one left, and the message can say so.
  if (!spacing) {
    return "No Weir Spacing fits " + given + ": the tangent distance, " +
           QuantityText(TangentDistance(), unit, si) + ", lies below the least spacing, " +
           QuantityText(std::min(SpacingCoefficientLength(), 4.0 * m_length), unit, si) + ".";
  }
  if (!ValueRanges::InRange(*spacing, m_spacing)) {
    return ValueRanges::RangeMessage(*spacing, si, given);
  }
  return std::string();
}

// Half the chord that a line at distance L inside the bend's circle cuts from it, sqrt(R² - (R -
// L)²): R = 1000 and L = 50 ft give about 312 ft. It needs L of at most 2R, since beyond that the
// root is NaN.
double EBendwayWeirs::TangentDistance() const {
  if (m_radius <= 0.0 || m_length <= 0.0) {
    return 0.0;
  }
  const double ratio = 1.0 - m_length / m_radius;
  return m_radius * std::sqrt(1.0 - ratio * ratio);
}

double EBendwayWeirs::ComputeTangentDistance() {
  m_tangentDistance = TangentDistance();
  return m_tangentDistance;
}

// Inputs: water depths Hh, Hn, Hl and the maximum design high water (ft), W, R, bank
// height, D100 (ft), L and Sp (ft, each within the limits the others set).
// Outputs: weir heights, key depth, length and spacing ranges, tangent distance, key
// length and top widths (ft).
bool EBendwayWeirs::Compute() {
  const BusyCursor::ScopedBusyCursor busy;
  if (!CheckInput()) {
    ClearResults();
    return false;
  }
  // Depths Hh = 10, Hn = 6 and Hl = 2 ft give a height from max(3, 2) = 3 to min(5, 6) = 5 ft.
  m_minHeight = std::max(0.3 * m_depthHigh, m_depthLow);
  m_maxHeight = std::min(0.5 * m_depthHigh, m_depthNormal);
  m_bankHeightAtLine = m_maxDesignHighWater;
  m_minKeyDepth = m_d100;
  const double w = m_meanWidth;
  m_thirdOfWidth = w / 3.0;
  const ValueRanges::ValueRange length = *LengthRange();
  m_minLength = length.minimum;
  m_maxLength = length.maximum;
  const ValueRanges::ValueRange spacing = *SpacingRange();
  m_minSpacing = spacing.minimum;
  m_maxSpacing = spacing.maximum;
  ComputeTangentDistance();
  const double l = m_length;
  const double r = m_radius;
  const double sp = m_spacing;
  // Starts from 1.5 times the bank height, which stands when neither case below applies, as in a
  // wide bend with close weirs.
  double key = 1.5 * m_bankHeight;
  const double m = std::tan(UnitConverter::Radians(20.0));
  // Gentle bend and wide spacing: L = 50, W = 200, R = 1000, Sp = 200 ft has 5W = R and L / tan
  // 20° of about 137, below Sp, so the key is 0.364 · 200 - 50, about 22.8 ft.
  if (5.0 * w <= r && l / m <= sp) {
    key = m * sp - l;
  }
  // Sharp bend and close spacing: L = 50, W = 200, R = 600, Sp = 120 ft gives 25 · 4^0.3 ·
  // 0.2^0.5, about 16.9 ft. If both cases hold by equality, this one replaces the first, whose key
  // is then 0.
  if (5.0 * w >= r && l / m >= sp) {
    key = 0.5 * l * std::pow(w / l, 0.3) * std::pow(sp / r, 0.5);
  }
  // The bank height sets a floor under either formula: a 10 ft bank keeps the 22.8 ft key, while a
  // 20 ft bank raises it to 30 ft.
  m_minKeyLength = std::max(key, 1.5 * m_bankHeight);
  // Twice D100 but at most 3 ft: a D100 of 1 ft gives 2 ft, and 2 ft gives 3 ft.
  m_minTopWidth = std::min(2.0 * m_d100, 3.0);
  m_maxTopWidth = 12.0;
  return true;
}

void EBendwayWeirs::ClearResults() {
  m_minHeight = m_maxHeight = m_bankHeightAtLine = m_minKeyDepth = m_thirdOfWidth = 0.0;
  m_maxLength = m_minLength = m_minSpacing = m_maxSpacing = m_tangentDistance = 0.0;
  m_minKeyLength = m_minTopWidth = m_maxTopWidth = 0.0;
}

const KeywordCards::CardTable<EBendwayWeirs>& EBendwayWeirs::Cards() {
  using namespace KeywordCards;
  using Self = EBendwayWeirs;
  static const CardTable<Self> table(
      CardLayout{"\t"},
      {InputCard(kBendwayWeirDepthHighInput), InputCard(kBendwayWeirDepthNormalInput),
       InputCard(kBendwayWeirDepthLowInput), InputCard(kBendwayWeirMaxDesignHighWaterInput),
       InputCard(kBendwayWeirMeanWidthInput), InputCard(kBendwayWeirRadiusInput),
       InputCard(kBendwayWeirBankHeightInput), InputCard(kBendwayWeirProjectionAngleInput),
       InputCard(kBendwayWeirTransverseSlopeInput), InputCard(kBendwayWeirTransitionSlopeInput),
       InputCard(kBendwayWeirLengthInput), InputCard(kBendwayWeirD100Input),
       InputCard(kBendwayWeirSpacingInput)});
  return table;
}

bool EBendwayWeirs::WriteToFile(std::FILE* out) const {
  return Cards().WriteBlock(*this, "\t", "BENDWAYWEIR", "ENDBENDWAYWEIR", out);
}

// The end keyword must match the one in WriteToFile, or a saved block would not be recognised as
// complete.
bool EBendwayWeirs::ReadFromFile(std::FILE* in) {
  return Cards().Read(*this, in, "ENDBENDWAYWEIR");
}

bool EBendwaySpurs::CheckInput() const {
  return InputProblem().empty();
}

// Orientation and top width are required although Compute does not use them. Bank height is not,
// and a 0 there gives a maximum height of 0.
std::string EBendwaySpurs::InputProblem() const {
  if (m_width <= 0.0 || m_expansionAngle <= 0.0 || m_orientation <= 0.0 || m_topWidth <= 0.0) {
    return kMissingInputProblem;
  }
  // Flow that expands at 90° or more meets no spur downstream.
  if (m_expansionAngle >= 90.0) {
    return "The expansion angle downstream of the spur nose must be less than 90 degrees.";
  }
  return std::string();
}

// Inputs: W (ft), expansion angle (degrees), bank height (ft).
// Outputs: effective length, spacing at the nose and maximum height (ft), side slope.
bool EBendwaySpurs::Compute() {
  if (!CheckInput()) {
    ClearResults();
    return false;
  }
  // W = 200 ft and an angle of 20° give an effective length of 40 ft and a nose spacing of 40 /
  // 0.364, about 110 ft. The check keeps the angle between 0 and 90°, so the tangent is positive
  // and finite.
  m_effectiveLength = 0.2 * m_width;
  m_noseSpacing = m_effectiveLength / std::tan(UnitConverter::Radians(m_expansionAngle));
  m_maxHeight = m_bankHeight;
  m_maxSideSlope = 0.5;
  return true;
}

void EBendwaySpurs::ClearResults() {
  m_effectiveLength = m_noseSpacing = m_maxHeight = m_maxSideSlope = 0.0;
}

const KeywordCards::CardTable<EBendwaySpurs>& EBendwaySpurs::Cards() {
  using namespace KeywordCards;
  using Self = EBendwaySpurs;
  static const CardTable<Self> table(
      CardLayout{"\t"},
      {InputCard(kBendwaySpurWidthInput), InputCard(kBendwaySpurExpansionAngleInput),
       RealCard("ORIENTATION", &Self::m_orientation), InputCard(kBendwaySpurPermeabilityInput),
       InputCard(kBendwaySpurBankHeightInput), RealCard("TOPWIDTH", &Self::m_topWidth)});
  return table;
}

bool EBendwaySpurs::WriteToFile(std::FILE* out) const {
  return Cards().WriteBlock(*this, "\t", "SPURS", "ENDSPURS", out);
}

bool EBendwaySpurs::ReadFromFile(std::FILE* in) {
  return Cards().Read(*this, in, "ENDSPURS");
}

bool ERiprapBendwaySpursWeirs::CheckInput() const {
  return InputProblem().empty();
}

std::string ERiprapBendwaySpursWeirs::CodesOutOfList() const {
  return CodesOutOfListWith(Cards());
}

// Only weirs have limits that depend on other inputs, so spurs give an empty string.
std::string ERiprapBendwaySpursWeirs::LimitProblem(bool si) const {
  return m_selType != WEIRS ? std::string() : m_weirs.LimitProblem(si);
}

std::string ERiprapBendwaySpursWeirs::InputProblem() const {
  // Codes are checked before the choice below, because that choice treats every code other than
  // WEIRS as spurs and would take an unknown one for them.
  if (std::string codes = CodesOutOfList(); !codes.empty()) {
    return codes;
  }
  return m_selType != WEIRS ? m_spurs.InputProblem() : m_weirs.InputProblem();
}

// The chosen part checks its input and clears its results when the check fails.
bool ERiprapBendwaySpursWeirs::ComputeData(const bool& /*quiet*/) {
  return m_selType != WEIRS ? m_spurs.Compute() : m_weirs.Compute();
}

// Clears both parts, not just the chosen one, since the other may still hold results from before
// the choice was changed.
void ERiprapBendwaySpursWeirs::ClearResults() {
  ClearBaseResults();
  m_weirs.ClearResults();
  m_spurs.ClearResults();
}

const KeywordCards::CardTable<ERiprapBendwaySpursWeirs>& ERiprapBendwaySpursWeirs::Cards() {
  using namespace KeywordCards;
  using Self = ERiprapBendwaySpursWeirs;
  // SPURS + 1 is the number of choices, which relies on SPURS being the last code. Both blocks are
  // listed whatever the choice.
  static const CardTable<Self> table(
      CardLayout{"\t"},
      {KeptChoiceCard<Self>("SELTYPE", &Self::m_selType, SPURS + 1),
       OwnBlockCard("BENDWAYWEIR", &Self::m_weirs), OwnBlockCard("SPURS", &Self::m_spurs)});
  return table;
}

bool ERiprapBendwaySpursWeirs::WriteToFile(std::FILE* out) const {
  return WriteStructureBlock(Cards(), "BENDWAY", out);
}

bool ERiprapBendwaySpursWeirs::ReadFromFile(std::FILE* in) {
  return ReadStructureBlock(Cards(), "ENDBENDWAY", in);
}

}  // namespace RiprapCalcs
