#include "calcs/protection/GranularCalcs.h"

#include <algorithm>
#include <vector>

#include "core/BusyCursor.h"
#include "core/CardTable.h"
#include "core/XYInterpolate.h"

namespace RiprapCalcs::FilterCalcs {

namespace {

const KeywordCards::CardTable<EGranularCalcs>& GranularCards() {
  static const KeywordCards::CardTable<EGranularCalcs> table(
      KeywordCards::CardLayout{"\t\t\t"},
      {FilterBaseCard<EGranularCalcs>(),
       KeywordCards::RealCard("MAXA50", &EGranularCalcs::m_maxA50),
       KeywordCards::RealCard("MAXD50", &EGranularCalcs::m_maxD50)});
  return table;
}

// One curve of the Cistin-Ziems chart: A50 against the base's Cu for a filter's Cu.
struct ChartCurve {
  double cuFilter;
  std::vector<double> cuBase;
  std::vector<double> a50;
};

// The chart's seven curves, by the filter's Cu.
const std::vector<ChartCurve>& ChartCurves() {
  static const std::vector<ChartCurve> curves = {
      {1,
       {0.9, 1.5, 2, 2.5, 3, 4, 6, 8, 10, 12, 14, 16, 18, 20},
       {4, 5.75, 6.75, 7.5, 7.75, 7.5, 6.5, 5.4, 4.6, 4, 3.7, 3.2, 2.9, 2.5}},
      {2,
       {1, 1.5, 2, 2.5, 3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20},
       {7, 8.5, 9.8, 11.1, 12, 12.6, 12.65, 12.4, 11.6, 10.7, 9.9, 9.25, 8.5, 8, 7.6}},
      {4,
       {1, 1.5, 2, 2.5, 3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20},
       {11.2, 12.8, 14.1, 15.2, 16.1, 17.4, 18.1, 18.45, 18.3, 17.7, 16.8, 16, 15.2, 14.3, 13.5}},
      {6,
       {1, 1.5, 2, 2.5, 3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20},
       {14.2, 16.5, 18.1, 19.3, 20.3, 21.8, 22.6, 23.1, 23.4, 23.1, 22.5, 21.7, 20.6, 19.5, 18.2}},
      {10,
       {1, 1.5, 2, 2.5, 3, 4, 5, 6, 8, 10, 12, 14, 16, 18},
       {20, 21.5, 22.7, 23.8, 24.75, 26.4, 27.6, 28.2, 28.8, 28.6, 27.8, 26.5, 24.9, 23}},
      {14,
       {1, 1.5, 2, 2.5, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 16.5},
       {26.2, 27.1, 28.3, 29.4, 30.4, 32, 33, 33.6, 33.8, 33.75, 33.4, 32.8, 31.4, 29.8, 28.1,
        27.5}},
      {18,
       {1, 1.5, 2, 2.5, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13.1},
       {30.4, 32.2, 33.8, 35, 35.9, 37.3, 38, 38.5, 38.7, 38.6, 38.3, 37.8, 37.1, 36.1, 34.6}},
  };
  return curves;
}

double ReadCurve(const ChartCurve& curve, double cuBase) {
  const XYInterpolate::EXYInterpolate table(curve.cuBase, curve.a50, false, false);
  double a50 = 0.0;
  table.Interpolate(cuBase, &a50, true);
  return a50;
}

// The index of the lower curve of the pair around the filter's Cu.
std::size_t LowerCurveFor(double cuFilter) {
  const std::vector<ChartCurve>& curves = ChartCurves();
  std::size_t lower = 0;
  for (std::size_t i = 1; i + 1 < curves.size(); ++i) {
    if (cuFilter >= curves[i].cuFilter) {
      lower = i;
    }
  }
  return lower;
}

}  // namespace

double CistinZiemsMaxA50(double cuFilter, double cuBase) {
  if (cuFilter <= 0.0) {
    return 0.0;
  }
  const std::vector<ChartCurve>& curves = ChartCurves();
  const ChartCurve& lower = curves[LowerCurveFor(cuFilter)];
  const ChartCurve& upper = curves[LowerCurveFor(cuFilter) + 1];
  const double a = ReadCurve(lower, cuBase);
  const double b = ReadCurve(upper, cuBase);
  // Linear between the two curves, extended along the same line outside them.
  return a + (b - a) * (cuFilter - lower.cuFilter) / (upper.cuFilter - lower.cuFilter);
}

EGranularCalcs::EGranularCalcs() : EFilterBaseCalcs(GRANULAR) {
  m_name = "Granular Filter";
}

bool EGranularCalcs::CheckInput() const {
  return EFilterBaseCalcs::CheckInput() && m_curve.IsDefined();
}

bool EGranularCalcs::CheckSoilInput() const {
  return EFilterBaseCalcs::CheckSoilInput() && m_curve.IsDefined();
}

double EGranularCalcs::ComputeMaxA50() {
  m_maxA50 = m_base != nullptr ? CistinZiemsMaxA50(m_cu, m_base->GetCu()) : 0.0;
  return m_maxA50;
}

void EGranularCalcs::ClearResults() {
  EFilterBaseCalcs::ClearResults();
  m_maxA50 = 0.0;
  m_maxD50 = 0.0;
}

bool EGranularCalcs::ComputeSoil() {
  if (!CheckSoilInput()) {
    ClearResults();
    return false;
  }
  const double d10 = std::max(SizeAtPercentFiner(m_curve, 10.0), 0.0);
  const double d60 = std::max(SizeAtPercentFiner(m_curve, 60.0), 0.0);
  m_d50 = std::max(SizeAtPercentFiner(m_curve, 50.0), 0.0);
  m_cu = d10 > 0.0 ? d60 / d10 : 0.0;
  if (m_isRiprap) {
    m_d10 = d10;
    m_d60 = d60;
  }
  if (m_base != nullptr && m_base->GetType() == GEOTEXTILE) {
    // Over a geotextile retention holds, and the conductivity rule has a tolerance.
    m_retentionSuitable = true;
    m_conductivityRatio =
        m_base->m_conductivity > 0.0 ? m_conductivity / m_base->m_conductivity : 0.0;
    m_permeabilitySuitable = m_base->m_conductivity > 0.0 && m_conductivityRatio + 0.0001 >= 10.0;
  }
  return true;
}

// Inputs: own and base gradation curves (in, %), own and base conductivities (in/s).
// Outputs: D10, D50, D60 (in), Cu, maximum A50 and D50 (in), the conductivity ratio and
// the retention and permeability verdicts.
bool EGranularCalcs::ComputeData(const bool& quiet) {
  const BusyCursor::ScopedBusyCursor busy;
  if (m_isSoil) {
    return ComputeSoil();
  }
  if (!CheckInput() || !HasNoBaseCycle()) {
    ClearResults();
    return false;
  }
  m_base->ComputeData(quiet);
  m_d10 = std::max(SizeAtPercentFiner(m_curve, 10.0), 0.0);
  m_d60 = std::max(SizeAtPercentFiner(m_curve, 60.0), 0.0);
  m_d50 = std::max(SizeAtPercentFiner(m_curve, 50.0), 0.0);
  m_cu = m_d10 > 0.0 ? m_d60 / m_d10 : 0.0;
  const double baseD50 = std::max(SizeAtPercentFiner(m_base->GetGradationCurve(), 50.0), 0.0);
  ComputeMaxA50();
  m_maxD50 = m_maxA50 * baseD50;
  m_retentionSuitable = m_d50 <= m_maxD50;
  // The filter passes ten times the water of its base.
  m_conductivityRatio = m_conductivity / m_base->m_conductivity;
  m_permeabilitySuitable = m_conductivityRatio + 1e-12 >= 10.0;
  if (m_base->GetType() == GEOTEXTILE) {
    m_retentionSuitable = true;
    m_permeabilitySuitable = m_conductivityRatio + 0.0001 >= 10.0;
  }
  return true;
}

bool EGranularCalcs::WriteGranular(std::FILE* out) const {
  return GranularCards().WriteBlock(*this, "\t\t", "GRANULAR", "ENDGRANULAR", out);
}

// The FILTERBASE part comes first, whether or not its opening line is there.
bool EGranularCalcs::ReadGranular(std::FILE* in) {
  return ReadFilterBase(in) && GranularCards().Read(*this, in, "ENDGRANULAR");
}

}  // namespace RiprapCalcs::FilterCalcs
