// Riprap protecting the footings of an open-bottom culvert: D50 from the velocity and
// depth at the entrance with the coefficient of the chosen design curve, then the class
// and the layout around the footings and wingwalls.
#pragma once

#include "calcs/protection/RiprapBaseCalcs.h"
#include "calcs/protection/RiprapInput.h"
#include "calcs/protection/RiprapRanges.h"

namespace RiprapCalcs {

class ERiprapBottomlessCulvert : public ERiprapBaseCalcs {
 public:
  enum DesignCurve : int { BEST_FIT = 0, ENVELOPE = 1 };

  bool CheckInput() const override;
  std::string InputProblem() const override;
  std::string CodesOutOfList() const override;
  bool ComputeData(const bool& quiet) override;

  bool WriteToFile(std::FILE* out) const;
  bool ReadFromFile(std::FILE* in);

  double GetSizingCoeff() const { return m_sizingCoeff; }
  double GetEntranceVelocity() const { return m_entranceVelocity; }
  void SetEntranceVelocity(double velocity) { m_entranceVelocity = velocity; }
  double GetFlowDepth() const { return m_flowDepth; }
  void SetFlowDepth(double depth) { m_flowDepth = depth; }
  double GetScourPlusDegradation() const { return m_scourPlusDegradation; }
  void SetScourPlusDegradation(double depth) { m_scourPlusDegradation = depth; }
  double GetInvertElevation() const { return m_invertElevation; }
  void SetInvertElevation(double elevation) { m_invertElevation = elevation; }
  int GetDesignCurve() const { return m_designCurve; }
  void SetDesignCurve(int curve) { m_designCurve = curve; }
  double GetUpstreamLength() const { return m_upstreamLength; }
  double GetDownstreamLength() const { return m_downstreamLength; }
  double GetThicknessAboveFooting() const { return m_thicknessAboveFooting; }
  double GetFootingTopElevation() const { return m_footingTopElevation; }
  double GetTotalThickness() const { return m_totalThickness; }
  double GetTopWidth() const { return m_layoutTopWidth; }
  double GetExtentFromWalls() const { return m_extentFromWalls; }

  // The entered values, declared below.
  double m_entranceVelocity = 0.0;      // ft/s
  double m_flowDepth = 0.0;             // ft
  double m_scourPlusDegradation = 0.0;  // ft
  double m_invertElevation = 0.0;       // ft

 private:
  static const KeywordCards::CardTable<ERiprapBottomlessCulvert>& Cards();
  void ClearResults() override;
  bool AreResultsFinite() const;

  double m_sizingCoeff = 0.38;
  int m_designCurve = BEST_FIT;
  double m_upstreamLength = 0.0;
  double m_downstreamLength = 0.0;
  double m_thicknessAboveFooting = 0.0;
  double m_footingTopElevation = 0.0;
  double m_totalThickness = 0.0;
  double m_layoutTopWidth = 0.0;
  double m_extentFromWalls = 0.0;
};

// The entered values of an open-bottom culvert, each declared once by its card, member and range:
// the culvert's card table, the riprap analysis's structure values, the grid's rows and the
// report's lines read them. The report capitalises the entrance as its heading words do.
using BottomlessCulvertInput = KeywordCards::InputField<ERiprapBottomlessCulvert>;
inline constexpr BottomlessCulvertInput kEntranceVelocityInput =
    RiprapInput<ERiprapBottomlessCulvert>("VELOCITY", &ERiprapBottomlessCulvert::m_entranceVelocity,
                                          RiprapRanges::kEntranceVelocity)
        .Reported("Average Velocity at the Culvert Entrance");
inline constexpr BottomlessCulvertInput kEntranceDepthInput =
    RiprapInput<ERiprapBottomlessCulvert>("FLOWDEPTH", &ERiprapBottomlessCulvert::m_flowDepth,
                                          RiprapRanges::kEntranceDepth)
        .Reported("Average Flow Depth at the Culvert Entrance");
inline constexpr BottomlessCulvertInput kInvertElevationInput =
    RiprapInput<ERiprapBottomlessCulvert>("INVERTELEVATION",
                                          &ERiprapBottomlessCulvert::m_invertElevation,
                                          RiprapRanges::kInvertElevation);
inline constexpr BottomlessCulvertInput kScourPlusDegradationInput =
    RiprapInput<ERiprapBottomlessCulvert>("SCOURPLUSDEGRADATION",
                                          &ERiprapBottomlessCulvert::m_scourPlusDegradation,
                                          RiprapRanges::kScourPlusDegradation);
// In the order of the grid's rows and the report's lines.
inline constexpr const BottomlessCulvertInput* kBottomlessCulvertInputs[] = {
    &kEntranceVelocityInput, &kEntranceDepthInput, &kInvertElevationInput,
    &kScourPlusDegradationInput};

}  // namespace RiprapCalcs
