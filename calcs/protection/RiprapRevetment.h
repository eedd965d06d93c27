// Riprap for a bank revetment in a channel of slope 2 % or less: the D30 stability
// equation with the side slope correction and the velocity distribution of the bend.
#pragma once

#include "calcs/protection/RiprapBaseCalcs.h"
#include "calcs/protection/RiprapBendInputs.h"

namespace RiprapCalcs {

class ERiprapRevetment : public ERiprapBaseCalcs {
 public:
  enum ChannelType : int { NATURAL = 0, TRAPEZOIDAL = 1 };
  enum Location : int {
    STRAIGHT = 0,
    INSIDE_OF_BEND = 1,
    OUTSIDE_OF_BEND = 2,
    BELOW_CONCRETE_CHANNEL = 3,
    END_OF_DIKE = 4,
  };
  // The radius that stands for the infinite radius of a straight channel (ft).
  static constexpr double kStraightRadius = 999999999.0;

  bool CheckInput() const override;
  std::string InputProblem() const override;
  std::string CodesOutOfList() const override;
  bool ComputeData(const bool& quiet) override;

  bool WriteToFile(std::FILE* out) const;
  bool ReadFromFile(std::FILE* in);

  double GetLocalDepth() const { return m_localDepth; }
  void SetLocalDepth(double depth) { m_localDepth = depth; }
  double GetBendRadius() const { return m_bendRadius; }
  void SetBendRadius(double radius) { m_bendRadius = radius; }
  double GetAverageVelocity() const { return m_averageVelocity; }
  void SetAverageVelocity(double velocity) { m_averageVelocity = velocity; }
  double GetBankAngleDegrees() const { return m_bankAngleDegrees; }
  double GetBankAngle() const { return m_bankAngle; }
  void SetBankAngle(double bankAngle) { m_bankAngle = bankAngle; }
  double GetSurfaceWidth() const { return m_surfaceWidth; }
  void SetSurfaceWidth(double width) { m_surfaceWidth = width; }
  int GetChannelType() const { return m_channelType; }
  void SetChannelType(int type) { m_channelType = type; }
  int GetProtectionLocation() const { return m_protectionLocation; }
  void SetProtectionLocation(int location) { m_protectionLocation = location; }
  double GetK1() const { return m_k1; }
  double GetCv() const { return m_cv; }
  double GetD30() const { return m_d30; }

  // The entered values, declared below and in RiprapBendInputs.h.
  double m_localDepth = 0.0;              // ft
  double m_bendRadius = kStraightRadius;  // ft
  double m_averageVelocity = 0.0;         // ft/s
  double m_bankAngle = 0.966;             // H:V
  double m_surfaceWidth = 0.0;            // ft

 private:
  static const KeywordCards::CardTable<ERiprapRevetment>& Cards();
  // Velocity distribution coefficient Cv of the protection location (-).
  double VelocityDistributionCoeff(double radiusToWidth) const;
  void ClearResults() override;

  double m_bankAngleDegrees = 0.0;
  int m_channelType = NATURAL;
  int m_protectionLocation = STRAIGHT;
  double m_k1 = 0.0;
  double m_cv = 0.0;
  double m_d30 = 0.0;
};

using RevetmentInput = KeywordCards::InputField<ERiprapRevetment>;
inline constexpr RevetmentInput kLocalDepthInput = RiprapInput<ERiprapRevetment>(
    "LOCALDEPTH", &ERiprapRevetment::m_localDepth, RiprapRanges::kLocalDepth);
// The revetment's own inputs, in the order of the grid's rows and the report's lines.
inline constexpr const RevetmentInput* kRevetmentInputs[] = {
    &kLocalDepthInput, &kChannelVelocityInput<ERiprapRevetment>,
    &kBendRadiusInput<ERiprapRevetment>, &kSurfaceWidthInput<ERiprapRevetment>,
    &kBankAngleInput<ERiprapRevetment>};

}  // namespace RiprapCalcs
