/*
 * Models an outflow structure by looking its discharge up in a table instead of computing it from
 * dimensions. The discharges lie in the y column of one series; the elevations come from that
 * series' x column or from the y column of the storage series, as m_useStorageElevations decides.
 * Change that flag through SetUseStorageElevations, which keeps the known series in step with it,
 * as the card reader does.
 */
#include "calcs/hydrology/KnownDischarge.h"

#include <vector>

#include "calcs/hydrology/HydrologyRanges.h"
#include "core/XYInterpolate.h"

namespace DischargeCalcs {
namespace {

// The vector gets the series' length before it is passed to be filled.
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

// Sets up the table's captions, units and limits; the points themselves come later. Elevation must
// stay on x and discharge on y, because GetDischarge reads the columns by those roles.
EKnownDischarge::EKnownDischarge() : EDischargeKind(kKnownDischarge) {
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

// An empty string means that nothing is missing.
std::string EKnownDischarge::MissingInput() const {
  return m_xyKnownDischarge.IsDefined()
             ? std::string()
             : std::string("Please define a Discharge Series for known discharge: ");
}

void EKnownDischarge::SetUseStorageElevations(bool use) {
  m_useStorageElevations = use;
  m_xyKnownDischarge.SetViewXOnly(use);
  // The elevations are copied at the time of the call, so call again after the storage series
  // changes to refresh the x column. Clearing the flag leaves the copied elevations in place as a
  // starting table.
  if (use) {
    m_xyKnownDischarge.SetXValues(YColumn(m_xyStorageElevation));
  }
}

// Elevation (ft) -> discharge (cfs), linear in both, clamped to the table's ends.
double EKnownDischarge::GetDischarge(double elevation) const {
  // Reads the storage series directly, not the copy in the x column. Values pair by position: with
  // elevations 100 and 102 and discharges 0 and 10, elevation 101 gives 5 and elevation 105 gives
  // 10.
  const std::vector<double> elevations =
      m_useStorageElevations ? YColumn(m_xyStorageElevation) : XColumn(m_xyKnownDischarge);
  const XYInterpolate::EXYInterpolate table(elevations, YColumn(m_xyKnownDischarge), false, false);
  return table.At(elevation);
}

const KeywordCards::CardTable<EKnownDischarge>& EKnownDischarge::Cards() {
  using namespace KeywordCards;
  using Kind = EKnownDischarge;
  // Built once, on the first call, and shared by every object of the class: the cards hold member
  // pointers, not values.
  static const CardTable<Kind> table = StructureCards<Kind>(
      RangedCard<Kind>("BASEELEV", &Kind::m_baseElevation, HydrologyRanges::kBaseElevation),
      {CountCard("NUMPOINTS", &Kind::m_numPoints),
       ReadWith(
           FlagCard("USESTORAGEELEV", &Kind::m_useStorageElevations),
           [](Kind& known, const Card& card) { known.SetUseStorageElevations(CardFlag(card)); }),
       ObjectCard("XYKNOWNDISCHARGE", &Kind::m_xyKnownDischarge, &XYSeries::EXYSeries::WriteToFile,
                  &XYSeries::EXYSeries::ReadFromFile),
       ObjectCard("XYSTORAGEELEV", &Kind::m_xyStorageElevation, &XYSeries::EXYSeries::WriteToFile,
                  &XYSeries::EXYSeries::ReadFromFile)});
  return table;
}

}  // namespace DischargeCalcs
