// Riprap for spurs in a channel bend: the revetment's D30 stability equation with the
// depth at the spur ends, an entered velocity distribution coefficient and the local
// velocity on the side slope.
#pragma once

#include "calcs/protection/RiprapBaseCalcs.h"
#include "calcs/protection/RiprapBendInputs.h"

namespace RiprapCalcs {

class ERiprapSpur : public ERiprapBaseCalcs {
 public:
  enum ChannelType : int { NATURAL = 0, TRAPEZOIDAL = 1 };

  bool CheckInput() const override;
  std::string InputProblem() const override;
  std::string CodesOutOfList() const override;
  bool ComputeData(const bool& quiet) override;

  bool WriteToFile(std::FILE* out) const;
  bool ReadFromFile(std::FILE* in);

  int GetChannelType() const { return m_channelType; }
  void SetChannelType(int type) { m_channelType = type; }
  double GetSpurDepth() const { return m_spurDepth; }
  void SetSpurDepth(double depth) { m_spurDepth = depth; }
  double GetBendRadius() const { return m_bendRadius; }
  void SetBendRadius(double radius) { m_bendRadius = radius; }
  double GetAverageVelocity() const { return m_averageVelocity; }
  void SetAverageVelocity(double velocity) { m_averageVelocity = velocity; }
  double GetBankAngle() const { return m_bankAngle; }
  void SetBankAngle(double bankAngle) { m_bankAngle = bankAngle; }
  double GetBankAngleDegrees() const { return m_bankAngleDegrees; }
  double GetVelocityCoeff() const { return m_velocityCoeff; }
  void SetVelocityCoeff(double coeff) { m_velocityCoeff = coeff; }
  double GetSurfaceWidth() const { return m_surfaceWidth; }
  void SetSurfaceWidth(double width) { m_surfaceWidth = width; }
  double GetK1() const { return m_k1; }
  double GetLocalVelocity() const { return m_localVelocity; }
  double GetD30() const { return m_d30; }

  // The entered values, declared below and in RiprapBendInputs.h.
  double m_spurDepth = 0.0;        // ft
  double m_bendRadius = 0.0;       // ft
  double m_averageVelocity = 0.0;  // ft/s
  double m_bankAngle = 0.966;      // H:V
  double m_velocityCoeff = 1.25;
  double m_surfaceWidth = 0.0;  // ft

 private:
  static const KeywordCards::CardTable<ERiprapSpur>& Cards();
  void ClearResults() override;

  int m_channelType = NATURAL;
  double m_bankAngleDegrees = 0.0;
  double m_k1 = 0.0;
  double m_localVelocity = 0.0;
  double m_d30 = 0.0;
};

using SpurInput = KeywordCards::InputField<ERiprapSpur>;
inline constexpr SpurInput kSpurDepthInput =
    RiprapInput<ERiprapSpur>("SPURDEPTH", &ERiprapSpur::m_spurDepth, RiprapRanges::kSpurDepth);
inline constexpr SpurInput kVelocityCoeffInput = RiprapInput<ERiprapSpur>(
    "VELOCITYC", &ERiprapSpur::m_velocityCoeff, RiprapRanges::kVelocityDistributionCoefficient);
// The spurs' own inputs, in the order of the grid's rows and the report's lines.
inline constexpr const SpurInput* kSpurInputs[] = {&kSpurDepthInput,
                                                   &kVelocityCoeffInput,
                                                   &kChannelVelocityInput<ERiprapSpur>,
                                                   &kBendRadiusInput<ERiprapSpur>,
                                                   &kSurfaceWidthInput<ERiprapSpur>,
                                                   &kBankAngleInput<ERiprapSpur>};

}  // namespace RiprapCalcs
