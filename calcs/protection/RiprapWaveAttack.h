// Riprap on a slope under wave attack: D50 by the Hudson or the Pilarczyk method from the
// design wave, the wave runup and the height and thickness of the protection.
#pragma once

#include "calcs/protection/RiprapBaseCalcs.h"
#include "calcs/protection/RiprapInput.h"
#include "calcs/protection/RiprapRanges.h"
#include "calcs/protection/RiprapUnits.h"
#include "calcs/protection/Wave.h"

namespace RiprapCalcs {

class ERiprapWaveAttack : public ERiprapBaseCalcs {
 public:
  enum Method : int { HUDSON = 0, PILARCZYK = 1 };

  bool CheckInput() const override;
  std::string InputProblem() const override;
  std::string CodesOutOfList() const override;
  bool ComputeData(const bool& quiet) override;

  bool WriteToFile(std::FILE* out) const;
  bool ReadFromFile(std::FILE* in);

  WaveCalcs::EWave& Wave() { return m_wave; }
  const WaveCalcs::EWave& Wave() const { return m_wave; }
  double GetArmorRoughness() const { return m_armorRoughness; }
  void SetArmorRoughness(double r) { m_armorRoughness = r; }
  // Slope inclination (radians).
  double GetSlopeAngle() const { return m_slopeAngle; }
  void SetSlopeAngle(double radians) { m_slopeAngle = radians; }
  double GetFreeboard() const { return m_freeboard; }
  void SetFreeboard(double freeboard) { m_freeboard = freeboard; }
  int GetMethod() const { return m_method; }
  void SetMethod(int method) { m_method = method; }
  double GetHudsonCoeff() const { return m_hudsonCoeff; }
  void SetHudsonCoeff(double kd) { m_hudsonCoeff = kd; }
  double GetWaterSpecificGravity() const { return m_waterSpecificGravity; }
  void SetWaterSpecificGravity(double sw) { m_waterSpecificGravity = sw; }
  double GetPilarczykCoeff() const { return m_pilarczykCoeff; }
  double GetStabilityUpgrade() const { return m_stabilityUpgrade; }
  void SetStabilityUpgrade(double factor) { m_stabilityUpgrade = factor; }
  double GetStabilityFactor() const { return m_stabilityFactor; }
  void SetStabilityFactor(double factor) { m_stabilityFactor = factor; }
  double GetExponent() const { return m_exponent; }
  void SetExponent(double b) { m_exponent = b; }
  double GetUnitWeightWater() const { return m_unitWeightWater; }
  double GetUnitWeightRiprap() const { return m_unitWeightRiprap; }
  double GetProtectionHeight() const { return m_protectionHeight; }
  double GetRunup() const { return m_runup; }
  // Hudson median stone weight (lb).
  double GetW50() const { return m_w50; }
  double GetBreakerParameter() const { return m_breakerParameter; }
  double GetRelativeUnitWeight() const { return m_relativeUnitWeight; }

  // The entered values, declared below.
  double m_slopeAngle = 0.0;  // radians
  double m_freeboard = 0.0;   // ft
  double m_waterSpecificGravity = 1.0;
  double m_stabilityFactor = 1.5;

 private:
  static const KeywordCards::CardTable<ERiprapWaveAttack>& Cards();
  void DeriveUnitWeights();
  void ClearResults() override;
  bool AreResultsFinite() const;

  WaveCalcs::EWave m_wave;
  double m_armorRoughness = 0.55;
  int m_method = HUDSON;
  double m_hudsonCoeff = 2.2;
  double m_waveLength = 0.0;
  double m_pilarczykCoeff = 2.25;
  double m_unitWeightWater = 62.4;
  double m_armorSizeOrThickness = 0.0;
  double m_stabilityUpgrade = 1.0;
  double m_exponent = 0.5;
  double m_protectionHeight = 0.0;
  double m_unitWeightRiprap = 62.4 * 2.65;
  double m_runup = 0.0;
  double m_w50 = 0.0;
  double m_breakerParameter = 0.0;
  double m_relativeUnitWeight = 0.0;
};

// A slope's inclination kept as an angle (radians) and shown as its ratio H:V.
double SlopeRatio(double radians);
double SlopeAngle(double ratio);

// The entered values of a slope under wave attack, each declared once by its card, member and
// range: the structure's card table, the riprap analysis's structure values, the grid's rows
// and the report's lines read them. The design wave's height is the wave's (Wave.h).
using WaveAttackInput = KeywordCards::InputField<ERiprapWaveAttack>;
inline constexpr WaveAttackInput kSlopeInclinationInput =
    RiprapInput<ERiprapWaveAttack>("ANGLEOFSLOPE", &ERiprapWaveAttack::m_slopeAngle,
                                   RiprapRanges::kSlopeInclination)
        .ShownIn(RiprapUnits::kRatio)
        .ShownAs(SlopeRatio, SlopeAngle);
inline constexpr WaveAttackInput kFreeboardInput = RiprapInput<ERiprapWaveAttack>(
    "FREEBOARD", &ERiprapWaveAttack::m_freeboard, RiprapRanges::kFreeboard);
inline constexpr WaveAttackInput kWaterSpecificGravityInput = RiprapInput<ERiprapWaveAttack>(
    "SGOFWATER", &ERiprapWaveAttack::m_waterSpecificGravity, RiprapRanges::kSpecificGravityOfWater);
inline constexpr WaveAttackInput kStabilityFactorInput = RiprapInput<ERiprapWaveAttack>(
    "STABILITYFACTOR", &ERiprapWaveAttack::m_stabilityFactor, RiprapRanges::kStabilityFactor);
// In the order of the grid's rows and the report's lines.
inline constexpr const WaveAttackInput* kWaveAttackInputs[] = {
    &kSlopeInclinationInput, &kFreeboardInput, &kWaterSpecificGravityInput, &kStabilityFactorInput};

}  // namespace RiprapCalcs
