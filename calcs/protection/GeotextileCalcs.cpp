#include "calcs/protection/GeotextileCalcs.h"

#include <algorithm>

#include "core/BusyCursor.h"
#include "core/CardTable.h"
#include "core/MessageReporter.h"
#include "core/UnitConverter.h"

namespace RiprapCalcs::FilterCalcs {

namespace {

const KeywordCards::CardTable<EGeotextileCalcs>& GeotextileCards() {
  static const KeywordCards::CardTable<EGeotextileCalcs> table(
      KeywordCards::CardLayout{"\t\t\t"},
      {FilterBaseCard<EGeotextileCalcs>(),
       KeywordCards::RealCard("OPENINGSIZE", &EGeotextileCalcs::m_openingSize),
       KeywordCards::IntCard("FLOWTYPE", &EGeotextileCalcs::m_flowType)});
  return table;
}

double BaseSize(const EFilterBaseCalcs& base, double percent) {
  return std::max(SizeAtPercentFiner(base.GetGradationCurve(), percent), 0.0);
}

}  // namespace

EGeotextileCalcs::EGeotextileCalcs() : EFilterBaseCalcs(GEOTEXTILE) {
  m_name = "Geotextile Filter";
}

bool EGeotextileCalcs::CheckInput() const {
  return EFilterBaseCalcs::CheckInput() && m_openingSize > 0.0;
}

void EGeotextileCalcs::ClearResults() {
  EFilterBaseCalcs::ClearResults();
  m_baseD30 = m_baseD90 = m_minO95 = m_maxO95 = 0.0;
}

// Inputs: the base's gradation curve (in, %), conductivity (in/s), plasticity index and
// shear strength (lb/ft²); the opening size O95 (in), conductivity and flow type.
// Outputs: the base's Cu, D30, D50 and D90 (in), the O95 range (in), the conductivity
// ratio and both verdicts.
bool EGeotextileCalcs::ComputeData(const bool& quiet) {
  const BusyCursor::ScopedBusyCursor busy;
  // A loop of base links would compute its geotextiles in turn without end.
  if (!CheckInput() || !HasNoBaseCycle()) {
    ClearResults();
    return false;
  }
  m_base->ComputeData(quiet);
  const double d10 = BaseSize(*m_base, 10.0);
  const double d60 = BaseSize(*m_base, 60.0);
  m_baseD30 = BaseSize(*m_base, 30.0);
  m_d50 = BaseSize(*m_base, 50.0);
  m_baseD90 = BaseSize(*m_base, 90.0);
  m_cu = d10 > 0.0 ? d60 / d10 : 0.0;
  m_plasticityIndex = m_base->m_plasticityIndex;
  m_shearStrength = m_base->m_shearStrength;

  using UnitConverter::ConvertUnits;
  const double fineLimit = ConvertUnits("mm", "in", 0.002);
  const double siltLimit = ConvertUnits("mm", "in", 0.075);
  const double openingLimit = ConvertUnits("mm", "in", 0.2);
  const double conductivityLimit = ConvertUnits("cm", "in", 1e-7);
  const double strengthLimit = ConvertUnits("kpa", "psf", 10.0);
  const bool problemSoil = m_baseD30 < fineLimit ||
                           (fineLimit < m_baseD30 && m_d50 < siltLimit && m_plasticityIndex > 5.0);
  bool fixedLimit = false;
  if (problemSoil) {
    if (m_base->m_conductivity < conductivityLimit && m_shearStrength > strengthLimit &&
        m_plasticityIndex > 15.0) {
      m_minO95 = 0.0;
      m_maxO95 = openingLimit + 1e-8;
      fixedLimit = true;
    } else if (!m_warningShown && !quiet) {
      ZovCalcs::ReportError(kTransitionLayerAdvice);
      m_warningShown = true;
    }
  }
  if (!fixedLimit) {
    if (m_flowType == WAVE_ATTACK) {
      m_minO95 = 0.0;
      m_maxO95 = m_d50 - 1e-12;
    } else if (m_cu > 5.0) {
      m_minO95 = 0.0;
      m_maxO95 = std::min(2.5 * m_d50, m_baseD90) - 1e-12;
    } else {
      m_minO95 = m_d50 + 1e-12;
      m_maxO95 = m_baseD90 - 1e-12;
    }
  }
  m_retentionSuitable = m_minO95 <= m_openingSize && m_openingSize <= m_maxO95;
  m_conductivityRatio = m_conductivity / m_base->m_conductivity;
  m_permeabilitySuitable = m_conductivityRatio + 1e-12 >= 10.0;
  return true;
}

bool EGeotextileCalcs::WriteGeotextile(std::FILE* out) const {
  return GeotextileCards().WriteBlock(*this, "\t\t", "GEOTEXTILE", "ENDGEOTEXTILE", out);
}

// The FILTERBASE part comes first, whether or not its opening line is there.
bool EGeotextileCalcs::ReadGeotextile(std::FILE* in) {
  return ReadFilterBase(in) && GeotextileCards().Read(*this, in, "ENDGEOTEXTILE");
}

}  // namespace RiprapCalcs::FilterCalcs
