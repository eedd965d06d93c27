#include "calcs/hydrology/KnownDischarge.h"

#include <vector>

#include "core/KeywordCards.h"
#include "core/TextHelpers.h"
#include "core/XYInterpolate.h"

namespace DischargeCalcs {
namespace {

std::vector<double> XColumn(const XYSeries::EXYSeries& series) {
  std::vector<double> values(series.GetXSize());
  series.GetXValues(values);
  return values;
}

std::vector<double> YColumn(const XYSeries::EXYSeries& series) {
  std::vector<double> values(series.GetYSize());
  series.GetYValues(values);
  return values;
}

}  // namespace

EKnownDischarge::EKnownDischarge() : EDischargeCalc(kKnownDischarge) {
  m_name = "Known Discharge";
  m_xyKnownDischarge.SetName("Define Known Discharge");
  m_xyKnownDischarge.SetXName("Elevation");
  m_xyKnownDischarge.SetXUnits("ft");
  m_xyKnownDischarge.SetXConvert("m");
  m_xyKnownDischarge.SetYName("Discharge");
  m_xyKnownDischarge.SetYUnits("cfs");
  m_xyKnownDischarge.SetYConvert("cms");
  m_xyKnownDischarge.SetIncremental(false);
  m_xyKnownDischarge.SetMin(2);
  m_xyKnownDischarge.SetEnableMin(true);
  m_xyKnownDischarge.SetEnableMax(false);
  m_xyKnownDischarge.SetEnableX(true);
}

std::unique_ptr<EDischargeCalc> EKnownDischarge::Clone() const {
  return std::make_unique<EKnownDischarge>(*this);
}

bool EKnownDischarge::Validate() const {
  if (!m_xyKnownDischarge.IsDefined()) {
    return RefuseInput("Please define a Discharge Series for known discharge: ");
  }
  return true;
}

void EKnownDischarge::SetUseStorageElevations(bool use) {
  m_useStorageElevations = use;
  m_xyKnownDischarge.SetViewXOnly(use);
  if (use) {
    m_xyKnownDischarge.SetXValues(YColumn(m_xyStorageElevation));
  }
}

// Elevation (ft) -> discharge (cfs), linear in both, clamped to the table's ends.
double EKnownDischarge::GetDischarge(double elevation) const {
  const std::vector<double> elevations =
      m_useStorageElevations ? YColumn(m_xyStorageElevation) : XColumn(m_xyKnownDischarge);
  const XYInterpolate::EXYInterpolate table(elevations, YColumn(m_xyKnownDischarge), false, false);
  double discharge = 0.0;
  table.Interpolate(elevation, &discharge, false);
  return discharge;
}

void EKnownDischarge::ReadOwnCard(unsigned code, KeywordCards::Card& card, std::FILE* in) {
  switch (code) {
    case kNumPoints:
      m_numPoints = TextHelpers::ParseLeadingInt(card.firstWord);
      break;
    case kUseStorageElev:
      SetUseStorageElevations(TextHelpers::CardValueToBool(card.firstWord));
      break;
    case kXYKnownDischarge:
      m_xyKnownDischarge.ReadFromFile(in);
      break;
    case kXYStorageElev:
      m_xyStorageElevation.ReadFromFile(in);
      break;
    default:
      break;
  }
}

bool EKnownDischarge::WriteOwnCards(std::FILE* out) const {
  using namespace KeywordCards;
  bool ok = WriteIntCard("NUMPOINTS", m_numPoints, out);
  ok = WriteBoolCard("USESTORAGEELEV", m_useStorageElevations, out) && ok;
  ok = WriteTextLine("XYKNOWNDISCHARGE", out) && ok;
  ok = m_xyKnownDischarge.WriteToFile(out) && ok;
  ok = WriteTextLine("XYSTORAGEELEV", out) && ok;
  return m_xyStorageElevation.WriteToFile(out) && ok;
}

}  // namespace DischargeCalcs
