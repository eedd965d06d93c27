// Riprap protecting the footings of an open-bottom culvert: D50 from the velocity and
// depth at the entrance with the coefficient of the chosen design curve, then the class
// and the layout around the footings and wingwalls.
#pragma once

#include "calcs/protection/RiprapBaseCalcs.h"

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

 private:
  static const KeywordCards::CardTable<ERiprapBottomlessCulvert>& Cards();
  void ClearResults();
  bool AreResultsFinite() const;

  double m_sizingCoeff = 0.38;
  double m_entranceVelocity = 0.0;
  double m_flowDepth = 0.0;
  double m_scourPlusDegradation = 0.0;
  double m_invertElevation = 0.0;
  int m_designCurve = BEST_FIT;
  double m_upstreamLength = 0.0;
  double m_downstreamLength = 0.0;
  double m_thicknessAboveFooting = 0.0;
  double m_footingTopElevation = 0.0;
  double m_totalThickness = 0.0;
  double m_layoutTopWidth = 0.0;
  double m_extentFromWalls = 0.0;
};

}  // namespace RiprapCalcs
