// One item of the filter design under riprap: the base soil, the riprap, or a filter
// layer between them. Every item has a gradation curve (size in inches against percent
// finer), a hydraulic conductivity (in/s), an optional plasticity index, an undrained
// shear strength (lb/ft²), its number in the set and the item it rests on (its base).
#pragma once

#include <cstdio>
#include <string>

#include "core/CardTable.h"
#include "core/XYSeries.h"

namespace RiprapCalcs::FilterCalcs {

// The size (in) at which the gradation curve reaches the percent finer, extrapolated
// along the end segments; the only size of a one-point curve, 0 for an empty curve.
double SizeAtPercentFiner(const XYSeries::EXYSeries& curve, double percent);

class EFilterBaseCalcs {
 public:
  enum Type : int { GEOTEXTILE = 1, GRANULAR = 2 };

  explicit EFilterBaseCalcs(int type);
  virtual ~EFilterBaseCalcs() = default;
  EFilterBaseCalcs(const EFilterBaseCalcs&) = default;
  EFilterBaseCalcs& operator=(const EFilterBaseCalcs&) = default;

  // The design; quiet suppresses message boxes.
  virtual bool ComputeData(const bool& quiet);
  bool Compute();
  virtual bool CheckInput() const;
  virtual bool CheckSoilInput() const;
  double GetCu() const { return m_cu; }
  double GetD50() const { return m_d50; }
  double GetD10() const { return m_d10; }
  double GetD60() const { return m_d60; }

  std::string GetName() const { return m_name; }
  void SetName(const std::string& name) { m_name = name; }
  XYSeries::EXYSeries GetGradationCurve() const { return m_curve; }
  XYSeries::EXYSeries& GradationCurve() { return m_curve; }
  int GetType() const { return m_type; }

  // The FILTERBASE part of the item's block.
  bool WriteFilterBase(std::FILE* out) const;
  // Reads from the line after FILTERBASE; true at ENDFILTERBASE.
  bool ReadFilterBase(std::FILE* in);

  // Whether the chain of base links from this item ends without coming back to it
  // (at most 500 links a walk).
  bool HasNoBaseCycle() const;

  // The results of a failed check: 0 and both verdicts false.
  virtual void ClearResults();

  bool m_warningShown = false;
  double m_conductivity = 0.0;  // in/s
  double m_plasticityIndex = 0.0;
  double m_shearStrength = 0.0;  // lb/ft²
  int m_baseId = -1;
  int m_index = 0;
  bool m_plotAll = false;
  bool m_definePI = false;
  bool m_isSoil = false;
  bool m_isRiprap = false;
  // The line its NAME card was read from in an open read report; 0 for none.
  int m_nameLine = 0;
  double m_conductivityRatio = 0.0;
  bool m_retentionSuitable = false;
  bool m_permeabilitySuitable = false;
  // The item this one rests on, in the same set; not owned.
  EFilterBaseCalcs* m_base = nullptr;

 protected:
  XYSeries::EXYSeries m_curve;
  std::string m_name = "Soil";
  int m_type;
  double m_cu = 0.0;
  double m_d50 = 0.0;  // in
  double m_d10 = 0.0;  // in
  double m_d60 = 0.0;  // in

 private:
  static const KeywordCards::CardTable<EFilterBaseCalcs>& BaseCards();
};

// The FILTERBASE part as a card of a layer's table: the whole part is written, and read up
// to its end keyword.
template <typename Layer>
KeywordCards::CardField<Layer> FilterBaseCard() {
  return KeywordCards::KeywordAlone<Layer>(
      {"FILTERBASE",
       [](Layer& layer, KeywordCards::Card&, std::FILE* in) {
         layer.ReadFilterBase(in);
         return true;
       },
       [](const Layer& layer, const KeywordCards::CardLayout&, std::FILE* out) {
         return layer.WriteFilterBase(out);
       }});
}

}  // namespace RiprapCalcs::FilterCalcs
