// Bendway weirs or bendway spurs in a channel bend: the layout of the weirs (heights,
// length, spacing, key and top width) or of the spurs; the structure holds both and
// designs the one chosen by SELTYPE.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "calcs/protection/RiprapBaseCalcs.h"
#include "calcs/protection/RiprapInput.h"
#include "calcs/protection/RiprapRanges.h"
#include "core/InputField.h"
#include "core/ValueRange.h"

namespace RiprapCalcs {

class EBendwayWeirs {
 public:
  virtual ~EBendwayWeirs() = default;
  // R·sqrt(1 − (1 − L/R)²) (ft), also stored; 0 when R or L is not above 0.
  virtual double ComputeTangentDistance();
  // The layout at L and Sp as entered; false, with no results, when the input check fails.
  virtual bool Compute();
  virtual bool CheckInput() const;
  // Why the check refuses, empty when it passes: the missing input, else LimitProblem in the
  // project's units.
  std::string InputProblem() const;
  // The range L must lie in (ft), W/10 to W/4; none until W is entered.
  std::optional<ValueRanges::ValueRange> LengthRange() const;
  // The range Sp must lie in at the present L, W and R (ft): from min(Sc, 4 L) to
  // max(Sc, 5 L), the greatest lowered to the tangent distance; none until L lies in its
  // range and within 2 R, or when the tangent distance leaves no spacing.
  std::optional<ValueRanges::ValueRange> SpacingRange() const;
  // Why L or Sp lies outside the limits that the other inputs set, naming the limits and
  // what sets them (in SI units when si is set); empty when both lie within, or while an
  // input is not entered yet.
  std::string LimitProblem(bool si) const;

  bool WriteToFile(std::FILE* out) const;
  // Reads from the line after BENDWAYWEIR; true at ENDBENDWAYWEIR.
  bool ReadFromFile(std::FILE* in);

  double m_depthHigh = 0.0;           // Hh (ft)
  double m_depthNormal = 0.0;         // Hn (ft)
  double m_depthLow = 0.0;            // Hl (ft)
  double m_maxDesignHighWater = 0.0;  // ft
  double m_meanWidth = 0.0;           // W (ft)
  double m_radius = 0.0;              // R (ft)
  double m_bankHeight = 0.0;          // ft
  double m_spacing = 0.0;             // Sp (ft)
  double m_projectionAngle = 60.0;    // degrees
  double m_transverseSlope = 0.2;     // ft/ft
  double m_transitionSlope = 0.5;
  double m_length = 0.0;  // L (ft)
  double m_d100 = 0.0;    // ft
  // Results (ft).
  double m_minHeight = 0.0;
  double m_maxHeight = 0.0;
  double m_bankHeightAtLine = 0.0;
  double m_minKeyDepth = 0.0;
  double m_thirdOfWidth = 0.0;
  double m_maxLength = 0.0;
  double m_minLength = 0.0;
  double m_minSpacing = 0.0;
  double m_maxSpacing = 0.0;
  double m_tangentDistance = 0.0;
  double m_minKeyLength = 0.0;
  double m_minTopWidth = 0.0;
  double m_maxTopWidth = 0.0;

  // Every result to 0.
  void ClearResults();

 private:
  static const KeywordCards::CardTable<EBendwayWeirs>& Cards();
  bool AwaitsInput() const;
  // R·sqrt(1 − (1 − L/R)²) (ft); 0 when R or L is not above 0.
  double TangentDistance() const;
  // Sc = 1.5·L·(R/W)^0.8·(L/W)^0.3 (ft).
  double SpacingCoefficientLength() const;
};

class EBendwaySpurs {
 public:
  virtual ~EBendwaySpurs() = default;
  virtual bool Compute();
  virtual bool CheckInput() const;
  // Why the check refuses, empty when it passes.
  std::string InputProblem() const;

  bool WriteToFile(std::FILE* out) const;
  // Reads from the line after SPURS; true at ENDSPURS.
  bool ReadFromFile(std::FILE* in);

  double m_width = 0.0;            // W (ft)
  double m_expansionAngle = 17.0;  // degrees
  double m_orientation = 90.0;     // degrees
  double m_permeability = 0.0;     // %
  double m_bankHeight = 0.0;       // ft
  double m_topWidth = 3.0;         // ft
  // Results.
  double m_effectiveLength = 0.0;  // ft
  double m_noseSpacing = 0.0;      // ft
  double m_maxHeight = 0.0;        // ft
  double m_maxSideSlope = 0.0;     // ft/ft

  // Every result to 0.
  void ClearResults();

 private:
  static const KeywordCards::CardTable<EBendwaySpurs>& Cards();
};

// The entered values of bendway weirs and of bendway spurs, each declared once by its card,
// member and range: the structures' card tables, the riprap analysis's structure values, the
// grid's rows and the report's lines read them.
using BendwayWeirInput = KeywordCards::InputField<EBendwayWeirs>;
inline constexpr BendwayWeirInput kBendwayWeirDepthHighInput = RiprapInput<EBendwayWeirs>(
    "WATERDEPTHHIGH", &EBendwayWeirs::m_depthHigh, RiprapRanges::kHighWaterDepth);
inline constexpr BendwayWeirInput kBendwayWeirDepthNormalInput = RiprapInput<EBendwayWeirs>(
    "WATERDEPTHNORMAL", &EBendwayWeirs::m_depthNormal, RiprapRanges::kNormalWaterLevel);
inline constexpr BendwayWeirInput kBendwayWeirDepthLowInput = RiprapInput<EBendwayWeirs>(
    "WATERDEPTHLOW", &EBendwayWeirs::m_depthLow, RiprapRanges::kLowWaterLevel);
inline constexpr BendwayWeirInput kBendwayWeirMaxDesignHighWaterInput = RiprapInput<EBendwayWeirs>(
    "HIGHWATERMAXDESIGN", &EBendwayWeirs::m_maxDesignHighWater, RiprapRanges::kMaxDesignHighWater);
inline constexpr BendwayWeirInput kBendwayWeirMeanWidthInput = RiprapInput<EBendwayWeirs>(
    "WIDTHMEAN", &EBendwayWeirs::m_meanWidth, RiprapRanges::kMeanChannelWidth);
inline constexpr BendwayWeirInput kBendwayWeirRadiusInput = RiprapInput<EBendwayWeirs>(
    "RADIUSCURVATURE", &EBendwayWeirs::m_radius, RiprapRanges::kChannelRadius);
inline constexpr BendwayWeirInput kBendwayWeirBankHeightInput = RiprapInput<EBendwayWeirs>(
    "BANKHEIGHT", &EBendwayWeirs::m_bankHeight, RiprapRanges::kBankHeight);
inline constexpr BendwayWeirInput kBendwayWeirProjectionAngleInput = RiprapInput<EBendwayWeirs>(
    "ANGLEOFPROJECTION", &EBendwayWeirs::m_projectionAngle, RiprapRanges::kProjectionAngle);
inline constexpr BendwayWeirInput kBendwayWeirTransverseSlopeInput =
    RiprapInput<EBendwayWeirs>("TRANSVERSESLOPE", &EBendwayWeirs::m_transverseSlope,
                               RiprapRanges::kTransverseSlope)
        .ShownIn(DisplayUnits::kSlope);
inline constexpr BendwayWeirInput kBendwayWeirTransitionSlopeInput = RiprapInput<EBendwayWeirs>(
    "TRANSITIONSLOPE", &EBendwayWeirs::m_transitionSlope, RiprapRanges::kTransitionSlope);
inline constexpr BendwayWeirInput kBendwayWeirLengthInput = RiprapInput<EBendwayWeirs>(
    "LENGTH", &EBendwayWeirs::m_length, RiprapRanges::kBendwayWeirLength);
inline constexpr BendwayWeirInput kBendwayWeirD100Input =
    RiprapInput<EBendwayWeirs>("D100", &EBendwayWeirs::m_d100, RiprapRanges::kWeirD100);
inline constexpr BendwayWeirInput kBendwayWeirSpacingInput =
    RiprapInput<EBendwayWeirs>("SPACING", &EBendwayWeirs::m_spacing, RiprapRanges::kWeirSpacing);
// In the order of the grid's rows and the report's lines.
inline constexpr const BendwayWeirInput* kBendwayWeirInputs[] = {
    &kBendwayWeirDepthHighInput,       &kBendwayWeirDepthNormalInput,
    &kBendwayWeirDepthLowInput,        &kBendwayWeirMaxDesignHighWaterInput,
    &kBendwayWeirMeanWidthInput,       &kBendwayWeirRadiusInput,
    &kBendwayWeirBankHeightInput,      &kBendwayWeirProjectionAngleInput,
    &kBendwayWeirTransverseSlopeInput, &kBendwayWeirTransitionSlopeInput,
    &kBendwayWeirLengthInput,          &kBendwayWeirD100Input,
    &kBendwayWeirSpacingInput};

using BendwaySpurInput = KeywordCards::InputField<EBendwaySpurs>;
inline constexpr BendwaySpurInput kBendwaySpurWidthInput =
    RiprapInput<EBendwaySpurs>("WIDTH", &EBendwaySpurs::m_width, RiprapRanges::kChannelWidth);
inline constexpr BendwaySpurInput kBendwaySpurExpansionAngleInput = RiprapInput<EBendwaySpurs>(
    "EXPANSION", &EBendwaySpurs::m_expansionAngle, RiprapRanges::kExpansionAngle);
inline constexpr BendwaySpurInput kBendwaySpurPermeabilityInput =
    RiprapInput<EBendwaySpurs>("PERMEABILITY", &EBendwaySpurs::m_permeability,
                               RiprapRanges::kSpurPermeability)
        .ShownIn(DisplayUnits::kPercent);
inline constexpr BendwaySpurInput kBendwaySpurBankHeightInput = RiprapInput<EBendwaySpurs>(
    "SBANKHEIGHT", &EBendwaySpurs::m_bankHeight, RiprapRanges::kBankHeight);
inline constexpr const BendwaySpurInput* kBendwaySpurInputs[] = {
    &kBendwaySpurWidthInput, &kBendwaySpurExpansionAngleInput, &kBendwaySpurPermeabilityInput,
    &kBendwaySpurBankHeightInput};

class ERiprapBendwaySpursWeirs : public ERiprapBaseCalcs {
 public:
  enum Type : int { WEIRS = 0, SPURS = 1 };

  bool CheckInput() const override;
  std::string InputProblem() const override;
  std::string LimitProblem(bool si) const override;
  std::string CodesOutOfList() const override;
  bool ComputeData(const bool& quiet) override;
  void ClearResults() override;

  bool WriteToFile(std::FILE* out) const;
  bool ReadFromFile(std::FILE* in);

  EBendwayWeirs& Weirs() { return m_weirs; }
  EBendwaySpurs& Spurs() { return m_spurs; }
  const EBendwayWeirs& Weirs() const { return m_weirs; }
  const EBendwaySpurs& Spurs() const { return m_spurs; }
  int GetSelType() const { return m_selType; }
  void SetSelType(int type) { m_selType = type; }

 private:
  static const KeywordCards::CardTable<ERiprapBendwaySpursWeirs>& Cards();
  EBendwayWeirs m_weirs;
  EBendwaySpurs m_spurs;
  int m_selType = WEIRS;
};

}  // namespace RiprapCalcs
