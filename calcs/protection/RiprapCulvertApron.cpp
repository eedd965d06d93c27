#include "calcs/protection/RiprapCulvertApron.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "calcs/profiles/RiprapClass.h"
#include "core/BusyCursor.h"
#include "core/TextHelpers.h"
#include "core/UnitConverter.h"
#include "core/XYSeries.h"

namespace RiprapCalcs {

namespace {

// One row of the apron dimensions: it applies when the computed D50 exceeds the size.
struct ApronRow {
  double d50Above;  // in
  ApronFactors factors;
};

// Apron dimensions of riprap culvert outlet protection by D50; the first row applies to
// any D50. Row k is also the apron of the k-th standard class placed (CLASS I first).
constexpr ApronRow kApronRows[] = {
    {-1.0, {4.0, 3.5}}, {6.9, {4.0, 3.3}},  {10.5, {5.0, 2.4}}, {14.0, {6.0, 2.2}},
    {17.5, {7.0, 2.0}}, {20.5, {8.0, 2.0}}, {24.0, {8.0, 2.0}}, {27.5, {8.0, 2.0}},
    {34.5, {8.0, 2.0}}, {41.5, {8.0, 2.0}},
};
constexpr int kLastApronRow = static_cast<int>(std::size(kApronRows)) - 1;

// The standard classes whose own rows the apron table gives: CLASS I to CLASS VI.
constexpr int kStandardApronClasses = 6;

bool SameCurve(const XYSeries::EXYSeries& a, const XYSeries::EXYSeries& b) {
  if (a.GetNumPoints() != b.GetNumPoints()) {
    return false;
  }
  for (int i = 0; i < a.GetNumPoints(); ++i) {
    if (a.GetXValue(i) != b.GetXValue(i) || a.GetYValue(i) != b.GetYValue(i)) {
      return false;
    }
  }
  return true;
}

// Whether the classes begin with the standard CLASS I to CLASS VI, numbers and
// gradation limits unchanged, so that a class's rank names its row of the table.
bool BeginsWithTheStandardClasses(const std::vector<Profiles::ERiprapClass>& classes) {
  if (classes.size() < static_cast<std::size_t>(kStandardApronClasses)) {
    return false;
  }
  for (int number = 1; number <= kStandardApronClasses; ++number) {
    const Profiles::ERiprapClass standard(number);
    const Profiles::ERiprapClass& held = classes[static_cast<std::size_t>(number - 1)];
    if (held.m_classNumber != number || !SameCurve(held.m_upperLimit, standard.m_upperLimit) ||
        !SameCurve(held.m_lowerLimit, standard.m_lowerLimit)) {
      return false;
    }
  }
  return true;
}

}  // namespace

ApronFactors ApronFactorsForD50(double d50Inches) {
  ApronFactors factors = kApronRows[0].factors;
  for (const ApronRow& row : kApronRows) {
    if (d50Inches > row.d50Above) {
      factors = row.factors;
    }
  }
  return factors;
}

ApronFactors ApronFactorsForClassRank(int rank) {
  return kApronRows[std::clamp(rank, 0, kLastApronRow)].factors;
}

void ERiprapCulvertApron::SetChannelCulvert(double pipeDiameter, bool supercritical) {
  m_channelPipeDiameter = pipeDiameter;
  m_channelSupercritical = supercritical;
}

bool ERiprapCulvertApron::CheckInput() const {
  return InputProblem().empty();
}

// The tailwater is needed only at a supercritical outlet.
std::string ERiprapCulvertApron::InputProblem() const {
  if (std::string codes = CodesOutOfList(); !codes.empty()) {
    return codes;
  }
  if (m_culvertFlow <= 0.0 || m_diameter <= 0.0 || (m_supercritical && m_tailwater <= 0.0) ||
      m_normalDepth <= 0.0) {
    return kMissingInputProblem;
  }
  return std::string();
}

// Inputs: discharge Q (cfs), culvert diameter D, tailwater TW and normal depth yn (ft),
// the flow type.
// Outputs: De and TW used (ft), D50 (ft), the class, apron length, depth and width (ft).
bool ERiprapCulvertApron::ComputeData(const bool& /*quiet*/) {
  const BusyCursor::ScopedBusyCursor busy;
  if (!CheckInput()) {
    ClearResults();
    return false;
  }
  m_diameterUsed = m_diameter;
  if (m_supercritical) {
    // Effective diameter of a culvert in supercritical flow: De = (D + yn)/2.
    m_meanDiameterDepth = (m_diameter + m_normalDepth) * 0.5;
    m_diameterUsed = m_meanDiameterDepth;
  }
  const double de = m_diameterUsed;
  // An unknown tailwater is taken as 0.4·De.
  m_tailwaterUsed = std::max(m_tailwater, 0.4 * de);
  // D50 = 0.2·De·(Q / (sqrt(g)·De^2.5))^(4/3)·(De/TW).
  m_d50 = 0.2 * de *
          std::pow(m_culvertFlow / (std::sqrt(kGravity) * std::pow(de, 2.5)), 4.0 / 3.0) *
          (de / m_tailwaterUsed);
  if (!std::isfinite(m_d50)) {
    ClearResults();
    return false;
  }
  SelectRiprapClass();
  // The table gives the apron of the class placed; other classes than the standard ones
  // take the row of the computed D50.
  const ApronFactors row = BeginsWithTheStandardClasses(GetSelectedProfileRiprapClasses())
                               ? ApronFactorsForClassRank(m_classIndex)
                               : ApronFactorsForD50(UnitConverter::ConvertUnits("ft", "in", m_d50));
  m_apronLength = row.lengthFactor * m_diameter;
  // The depth factor applies to the class placed on the apron.
  m_depthD50 = m_classD50;
  m_apronDepth = UnitConverter::ConvertUnits("in", "ft", row.depthFactor * m_depthD50);
  m_apronWidth = 2.0 / 3.0 * m_apronLength + 3.0 * de;
  if (!AreResultsFinite()) {
    ClearResults();
    return false;
  }
  return true;
}

void ERiprapCulvertApron::ClearResults() {
  ClearBaseResults();
  m_depthD50 = 0.0;
  m_diameterUsed = 0.0;
  m_meanDiameterDepth = 0.0;
  m_apronLength = 0.0;
  m_apronDepth = 0.0;
  m_apronWidth = 0.0;
  m_tailwaterUsed = 0.0;
}

bool ERiprapCulvertApron::AreResultsFinite() const {
  return std::isfinite(m_apronLength) && std::isfinite(m_apronWidth) &&
         std::isfinite(m_apronDepth) && AreBaseResultsFinite();
}

const KeywordCards::CardTable<ERiprapCulvertApron>& ERiprapCulvertApron::Cards() {
  using namespace KeywordCards;
  using Self = ERiprapCulvertApron;
  static const CardTable<Self> table(
      CardLayout{"\t"},
      {InputCard(kApronFlowInput), InputCard(kApronDiameterInput), InputCard(kApronTailwaterInput),
       InputCard(kApronNormalDepthInput),
       // The tab of this flag belongs to its keyword's 20 characters.
       WithLayout(FlagCard("SUPERCRITICAL", &Self::m_supercritical), CardLayout{"\t", 20, true})});
  return table;
}

bool ERiprapCulvertApron::WriteToFile(std::FILE* out) const {
  return WriteStructureBlock(Cards(), "CULVERTAPRON", out);
}

bool ERiprapCulvertApron::ReadFromFile(std::FILE* in) {
  return ReadStructureBlock(Cards(), "ENDCULVERTAPRON", in);
}

}  // namespace RiprapCalcs
