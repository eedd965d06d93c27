// The riprap apron at a culvert outlet: D50 from the discharge, the (effective) culvert
// diameter and the tailwater; the apron's length, depth and end width from the table of
// apron dimensions, by the standard class placed or else by that D50.
#pragma once

#include "calcs/protection/RiprapBaseCalcs.h"
#include "calcs/protection/RiprapInput.h"
#include "calcs/protection/RiprapRanges.h"

namespace RiprapCalcs {

// The apron's length per culvert diameter and its depth per D50 of the placed class.
struct ApronFactors {
  double lengthFactor;
  double depthFactor;
};
// The row of the apron dimensions table for a computed D50 (in): the last row whose
// size the D50 exceeds.
ApronFactors ApronFactorsForD50(double d50Inches);
// The row of the class placed, by its rank in a profile holding the standard classes
// (0 for CLASS I); ranks past the table take its last row.
ApronFactors ApronFactorsForClassRank(int rank);

class ERiprapCulvertApron : public ERiprapBaseCalcs {
 public:
  bool CheckInput() const override;
  std::string InputProblem() const override;
  bool ComputeData(const bool& quiet) override;

  bool WriteToFile(std::FILE* out) const;
  bool ReadFromFile(std::FILE* in);

  // What the selected channel says of the culvert: its pipe diameter (ft) and whether
  // its flow is supercritical. They seed the inputs; the compute does not read them.
  void SetChannelCulvert(double pipeDiameter, bool supercritical);
  double GetChannelPipeDiameter() const { return m_channelPipeDiameter; }
  bool IsChannelSupercritical() const { return m_channelSupercritical; }

  double GetCulvertFlow() const { return m_culvertFlow; }
  void SetCulvertFlow(double flow) { m_culvertFlow = flow; }
  double GetDiameter() const { return m_diameter; }
  void SetDiameter(double diameter) { m_diameter = diameter; }
  double GetTailwater() const { return m_tailwater; }
  void SetTailwater(double tailwater) { m_tailwater = tailwater; }
  double GetNormalDepth() const { return m_normalDepth; }
  void SetNormalDepth(double depth) { m_normalDepth = depth; }
  bool IsSupercritical() const { return m_supercritical; }
  void SetSupercritical(bool supercritical) { m_supercritical = supercritical; }
  double GetDepthD50() const { return m_depthD50; }
  double GetDiameterUsed() const { return m_diameterUsed; }
  double GetMeanDiameterDepth() const { return m_meanDiameterDepth; }
  double GetApronLength() const { return m_apronLength; }
  double GetApronDepth() const { return m_apronDepth; }
  double GetApronWidth() const { return m_apronWidth; }
  double GetTailwaterUsed() const { return m_tailwaterUsed; }

  // The entered values, declared below.
  double m_culvertFlow = 0.0;  // cfs
  double m_diameter = 0.0;     // ft
  double m_tailwater = 0.0;    // ft
  double m_normalDepth = 0.0;  // ft

 private:
  static const KeywordCards::CardTable<ERiprapCulvertApron>& Cards();
  void ClearResults() override;
  bool AreResultsFinite() const;

  double m_channelPipeDiameter = 0.0;
  double m_depthD50 = 0.0;
  double m_diameterUsed = 0.0;
  bool m_supercritical = false;
  bool m_channelSupercritical = false;
  double m_meanDiameterDepth = 0.0;
  double m_apronLength = 0.0;
  double m_apronDepth = 0.0;
  double m_apronWidth = 0.0;
  double m_tailwaterUsed = 0.0;
};

// The entered values of a culvert's outlet apron, each declared once by its card, member and
// range: the apron's card table, the riprap analysis's structure values, the grid's rows and the
// report's lines read them.
using CulvertApronInput = KeywordCards::InputField<ERiprapCulvertApron>;
inline constexpr CulvertApronInput kApronFlowInput = RiprapInput<ERiprapCulvertApron>(
    "FLOW", &ERiprapCulvertApron::m_culvertFlow, RiprapRanges::kCulvertFlow);
inline constexpr CulvertApronInput kApronDiameterInput = RiprapInput<ERiprapCulvertApron>(
    "DIAMETER", &ERiprapCulvertApron::m_diameter, RiprapRanges::kCulvertDiameter);
inline constexpr CulvertApronInput kApronNormalDepthInput = RiprapInput<ERiprapCulvertApron>(
    "CULVERTDEPTH", &ERiprapCulvertApron::m_normalDepth, RiprapRanges::kNormalDepthInCulvert);
inline constexpr CulvertApronInput kApronTailwaterInput = RiprapInput<ERiprapCulvertApron>(
    "TW", &ERiprapCulvertApron::m_tailwater, RiprapRanges::kTailwaterDepth);
// In the order of the grid's rows and the report's lines.
inline constexpr const CulvertApronInput* kCulvertApronInputs[] = {
    &kApronFlowInput, &kApronDiameterInput, &kApronNormalDepthInput, &kApronTailwaterInput};

}  // namespace RiprapCalcs
