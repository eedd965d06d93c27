// Riprap around a bridge pier: D50 from the velocity at the pier and its shape factor,
// then the class, the depth of the blanket below the streambed and the extents of the
// riprap and of the filter around the pier.
#pragma once

#include "calcs/protection/RiprapBaseCalcs.h"
#include "calcs/protection/RiprapInput.h"
#include "calcs/protection/RiprapRanges.h"

namespace RiprapCalcs {

class ERiprapPier : public ERiprapBaseCalcs {
 public:
  enum VelocityType : int { AVERAGE_VELOCITY = 0, LOCAL_VELOCITY = 1 };
  enum PierShape : int { ROUND_NOSE = 0, SQUARE_FACED = 1 };

  bool CheckInput() const override;
  std::string InputProblem() const override;
  std::string CodesOutOfList() const override;
  bool ComputeData(const bool& quiet) override;

  bool WriteToFile(std::FILE* out) const;
  bool ReadFromFile(std::FILE* in);

  int GetVelocityType() const { return m_velocityType; }
  void SetVelocityType(int type) { m_velocityType = type; }
  int GetPierShape() const { return m_pierShape; }
  void SetPierShape(int shape) { m_pierShape = shape; }
  double GetAverageVelocity() const { return m_averageVelocity; }
  void SetAverageVelocity(double velocity) { m_averageVelocity = velocity; }
  double GetLocalVelocity() const { return m_localVelocity; }
  void SetLocalVelocity(double velocity) { m_localVelocity = velocity; }
  double GetVelocityAdjustment() const { return m_velocityAdjustment; }
  void SetVelocityAdjustment(double factor) { m_velocityAdjustment = factor; }
  double GetScourDepth() const { return m_scourDepth; }
  void SetScourDepth(double depth) { m_scourDepth = depth; }
  double GetPierWidth() const { return m_pierWidth; }
  void SetPierWidth(double width) { m_pierWidth = width; }
  double GetBedFormDepth() const { return m_bedFormDepth; }
  void SetBedFormDepth(double depth) { m_bedFormDepth = depth; }
  // The entered minimum extent of the riprap (ft); the computation never changes it.
  double GetMinRiprapExtent() const { return m_minRiprapExtent; }
  void SetMinRiprapExtent(double extent) { m_minRiprapExtent = extent; }
  // Depth of the riprap below the streambed (in).
  double GetLayerThickness() const { return m_layerThickness; }
  // The extent of the riprap from the pier face (ft): 2a, or the entered extent when larger.
  double GetRiprapExtent() const { return m_riprapExtent; }
  double GetFilterExtent() const { return m_filterExtent; }

  // The entered values, declared below.
  double m_averageVelocity = 0.0;  // ft/s
  double m_localVelocity = 0.0;    // ft/s
  double m_velocityAdjustment = 0.9;
  double m_scourDepth = 0.0;       // ft
  double m_pierWidth = 0.0;        // ft
  double m_bedFormDepth = 0.0;     // ft
  double m_minRiprapExtent = 0.0;  // ft

 private:
  static const KeywordCards::CardTable<ERiprapPier>& Cards();
  void ClearResults() override;

  int m_velocityType = AVERAGE_VELOCITY;
  int m_pierShape = ROUND_NOSE;
  double m_layerThickness = 0.0;
  double m_riprapExtent = 0.0;
  double m_filterExtent = 0.0;
};

// The entered values of a pier, each declared once by its card, member and range: the pier's
// card table, the riprap analysis's structure values, the grid's rows and the report's lines
// read them.
using PierInput = KeywordCards::InputField<ERiprapPier>;
inline constexpr PierInput kBridgeVelocityInput = RiprapInput<ERiprapPier>(
    "RIPRAPAVEVELOCITY", &ERiprapPier::m_averageVelocity, RiprapRanges::kBridgeAverageVelocity);
inline constexpr PierInput kVelocityAdjustmentInput = RiprapInput<ERiprapPier>(
    "VELOCITYADJUST", &ERiprapPier::m_velocityAdjustment, RiprapRanges::kVelocityAdjustment);
inline constexpr PierInput kPierVelocityInput = RiprapInput<ERiprapPier>(
    "RIPRAPLOCALVELOCITY", &ERiprapPier::m_localVelocity, RiprapRanges::kLocalPierVelocity);
inline constexpr PierInput kPierWidthInput =
    RiprapInput<ERiprapPier>("PIERWIDTH", &ERiprapPier::m_pierWidth, RiprapRanges::kPierWidth);
inline constexpr PierInput kScourDepthInput = RiprapInput<ERiprapPier>(
    "SCOURDEPTH", &ERiprapPier::m_scourDepth, RiprapRanges::kContractionScourDepth);
inline constexpr PierInput kBedFormDepthInput = RiprapInput<ERiprapPier>(
    "BEDFORMDEPTH", &ERiprapPier::m_bedFormDepth, RiprapRanges::kBedFormDepth);
// The extent typed in place of twice the pier's width, where it is larger; the riprap extent
// that the compute takes is a result of its own.
inline constexpr PierInput kEnteredExtentInput = RiprapInput<ERiprapPier>(
    "MINRIPRAPEXTENT", &ERiprapPier::m_minRiprapExtent, RiprapRanges::kEnteredRiprapExtent);
// In the order of the grid's rows and the report's lines.
inline constexpr const PierInput* kPierInputs[] = {
    &kBridgeVelocityInput, &kVelocityAdjustmentInput, &kPierVelocityInput, &kPierWidthInput,
    &kScourDepthInput,     &kBedFormDepthInput,       &kEnteredExtentInput};

}  // namespace RiprapCalcs
