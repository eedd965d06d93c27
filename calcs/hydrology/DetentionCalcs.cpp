#include "calcs/hydrology/DetentionCalcs.h"

#include <algorithm>

#include "core/KeywordCards.h"
#include "core/KeywordTables.h"
#include "core/TextHelpers.h"
#include "core/UnitConverter.h"

namespace DetentionCalcs {
namespace {

using KeywordCards::WriteText;

// Codes of the detention keyword table.
enum DetentionCode : unsigned {
  kDetNameCode = 0,
  kDetNotesCode = 1,
  kCappedReservoirCode = 2,
  kStorageCapacityCode = 3,
  kDischargeCode = 4,
  kXYHydrographCode = 5,
  kXYRoutedHydrographCode = 6,
  kXYDetStorageCurveCode = 7,
  kInitialStorageCode = 8,
  kDetentionGuidCode = 9,
  kMinQDrawdownCode = 10,
  kMaxTDrawdownCode = 11,
  kOutletNameCode = 12,
  kEndDetentionCalcCode = 13,
};

// A time series of the basin: minimum two points, x enabled, not incremental.
void SetUpSeries(XYSeries::EXYSeries& series, const char* name, const char* yName,
                 const char* yUnits, const char* yConvert) {
  series.SetIncremental(false);
  series.SetMin(2);
  series.SetName(name);
  series.SetXName("Time");
  series.SetXUnits("min");
  series.SetXConvert("min");
  series.SetYName(yName);
  series.SetYUnits(yUnits);
  series.SetYConvert(yConvert);
  series.SetEnableMin(true);
  series.SetEnableMax(false);
  series.SetEnableX(true);
  series.SetEnableIncremental(false);
}

// The lowest elevation (ft) of a storage series over the points that have an x value;
// 0 without points.
double LowestElevation(const XYSeries::EXYSeries& series) {
  const int count = std::min(series.GetNumPoints(), series.GetXSize());
  if (count <= 0) {
    return 0.0;
  }
  double lowest = series.GetXValue(0);
  for (int i = 1; i < count; ++i) {
    lowest = std::min(lowest, series.GetXValue(i));
  }
  return lowest;
}

}  // namespace

EDetentionCalcs::EDetentionCalcs() : ECopyableCalc(ZovCalcs::DETENTION) {
  SetDefaults();
}

void EDetentionCalcs::SetDefaults() {
  m_name = "Detention Basin Analysis";
  SetUpSeries(m_xyHydrograph, "Inflow Hydrograph", "Inflow Discharge", "cfs", "cms");
  SetUpSeries(m_xyRoutedHydrograph, "Routed Hydrograph", "Discharge", "cfs", "cms");
  m_xyRoutedHydrograph.SetViewOnly(true);
  SetUpSeries(m_xyDetStorageCurve, "Storage Curve", "Storage", "ac-ft", "m^3");
  m_xyDetStorageCurve.SetViewOnly(true);
  m_xyDetStorageCurve.SetYPrecision(6);
}

EDetentionCalcs& EDetentionCalcs::operator=(const EDetentionCalcs& other) {
  if (this == &other) {
    return *this;
  }
  SetSolveFor(other.GetSolveFor());
  m_flow = other.m_flow;
  m_head = other.m_head;
  m_name = other.m_name;
  m_notes = other.m_notes;
  m_cappedReservoir = other.m_cappedReservoir;
  m_discharge = other.m_discharge;
  m_storageCap = other.m_storageCap;
  m_xyHydrograph = other.m_xyHydrograph;
  m_xyRoutedHydrograph = other.m_xyRoutedHydrograph;
  m_xyDetStorageCurve = other.m_xyDetStorageCurve;
  m_initialStorage = other.m_initialStorage;
  m_minQDrawdown = other.m_minQDrawdown;
  m_maxTDrawdown = other.m_maxTDrawdown;
  m_outletName = other.m_outletName;
  SetGuid(other.GetGuid());
  return *this;
}

bool EDetentionCalcs::Compute() {
  return RouteHydrograph(false);
}

double EDetentionCalcs::UpdateBaseElevation(bool skipStructures) {
  double base = 0.0;  // ft
  switch (m_storageCap.m_storageType) {
    case StorageCapCalcs::kKnownVolume:
      base = LowestElevation(m_storageCap.m_xyVolume);
      break;
    case StorageCapCalcs::kKnownArea:
      base = LowestElevation(m_storageCap.m_xyArea);
      break;
    case StorageCapCalcs::kKnownGeometry:
      base = m_storageCap.m_knownGeometry.m_baseElevation;
      break;
    default:
      break;
  }
  if (!skipStructures) {
    for (const auto& structure : m_discharge.m_calcs) {
      base = std::max(base, structure->m_baseElevation);
    }
  }
  m_storageCap.m_knownGeometry.m_baseElevation = base;
  m_discharge.SetBaseElevation(base);
  return base;
}

bool EDetentionCalcs::SyncDischargeElevations() {
  const std::vector<double> elevations = m_storageCap.GetElevationCurve();  // ft
  const int count = static_cast<int>(elevations.size());
  m_discharge.m_xyElevation.SetNumPoints(count);
  m_discharge.m_xyDischarge.SetNumPoints(count);
  for (int k = 0; k < count; ++k) {
    m_discharge.m_xyElevation.SetYValue(k, elevations[k]);
    m_discharge.m_xyDischarge.SetXValue(k, elevations[k]);
  }
  if (m_storageCap.m_storageType == StorageCapCalcs::kKnownGeometry) {
    m_discharge.SetBaseElevation(m_storageCap.m_knownGeometry.m_baseElevation);
  }
  m_discharge.UpdateStorageElevations();
  return true;
}

bool EDetentionCalcs::WriteToFile(std::FILE* out) const {
  bool ok = WriteText("\nDETENTIONCALC\n", out);
  ok = KeywordCards::WriteStringCard("DETNAME", m_name, out) && ok;
  ok = KeywordCards::WriteStringCard("DETNOTES", m_notes, out) && ok;
  ok = KeywordCards::WriteStringCard("VQMOUTLETNAME", m_outletName, out) && ok;
  ok = KeywordCards::WriteBoolCard("CAPPEDRESERVOIR", m_cappedReservoir, out) && ok;
  ok = m_storageCap.WriteToFile(out) && ok;
  ok = m_discharge.WriteToFile(out) && ok;
  ok = WriteText("XYHYDROGRAPH\n", out) && ok;
  ok = m_xyHydrograph.WriteToFile(out) && ok;
  ok = WriteText("XYROUTEDHYDROGRAPH\n", out) && ok;
  ok = m_xyRoutedHydrograph.WriteToFile(out) && ok;
  ok = WriteText("XYDETSTORAGECURVE\n", out) && ok;
  ok = m_xyDetStorageCurve.WriteToFile(out) && ok;
  ok = WriteText("INITIALSTORAGE " + TextHelpers::FormatCardReal(m_initialStorage) + "\n", out) &&
       ok;
  ok = KeywordCards::WriteCard("DETENTIONGUID", GetGuidText(), out) && ok;
  if (m_minQDrawdown > 0.0) {
    ok = WriteText("MINQDRAWDOWN " + TextHelpers::FormatCardReal(m_minQDrawdown) + "\n", out) && ok;
  }
  if (m_maxTDrawdown < kNoMaxDrawdownTime) {
    ok = WriteText("MAXTDRAWDOWN " + TextHelpers::FormatCardReal(m_maxTDrawdown) + "\n", out) && ok;
  }
  return WriteText("ENDDETENTIONCALC\n", out) && ok;
}

void EDetentionCalcs::ConvertMetricSeries(XYSeries::EXYSeries& series, const char* metricY,
                                          const char* yUnit) {
  using UnitConverter::ConvertUnits;
  const bool off = false;
  series.SetForceConvertUnits(off);
  const int count = series.GetNumPoints();
  for (int i = 0; i < count; ++i) {
    series.SetXValue(i, ConvertUnits("m", "ft", series.GetXValue(i)));
    series.SetYValue(i, ConvertUnits(metricY, yUnit, series.GetYValue(i)));
  }
  SyncDischargeElevations();
  UpdateBaseElevation(true);
}

bool EDetentionCalcs::ReadFromFile(std::FILE* in) {
  KeywordCards::Card card;
  while (KeywordCards::ReadCard(in, card)) {
    const double value = TextHelpers::ParseLeadingDouble(card.firstWord);
    switch (KeywordTables::MapDetentionKeyword(card.keyword)) {
      case kDetNameCode:
        m_name = KeywordCards::ReadQuotedValue(card.value, in);
        break;
      case kDetNotesCode:
        m_notes = KeywordCards::ReadQuotedValue(card.value, in);
        break;
      case kOutletNameCode:
        m_outletName = KeywordCards::ReadQuotedValue(card.value, in);
        break;
      case kCappedReservoirCode:
        m_cappedReservoir = TextHelpers::CardValueToBool(card.firstWord);
        break;
      case kStorageCapacityCode:
        m_storageCap.ReadFromFile(in);
        break;
      case kDischargeCode:
        m_discharge.ReadFromFile(in);
        break;
      case kXYHydrographCode:
        m_xyHydrograph.ReadFromFile(in);
        break;
      case kXYRoutedHydrographCode:
        m_xyRoutedHydrograph.ReadFromFile(in);
        break;
      case kXYDetStorageCurveCode:
        m_xyDetStorageCurve.ReadFromFile(in);
        break;
      case kInitialStorageCode:
        m_initialStorage = value;
        break;
      case kDetentionGuidCode:
        SetGuidText(card.firstWord);
        break;
      case kMinQDrawdownCode:
        m_minQDrawdown = value;
        break;
      case kMaxTDrawdownCode:
        m_maxTDrawdown = value;
        break;
      case kEndDetentionCalcCode:
        if (m_storageCap.m_xyArea.GetForceConvertUnits()) {
          ConvertMetricSeries(m_storageCap.m_xyArea, "m^2", "acre");
        }
        if (m_storageCap.m_xyVolume.GetForceConvertUnits()) {
          ConvertMetricSeries(m_storageCap.m_xyVolume, "m^3", "ac-ft");
        }
        return true;
      default:
        break;
    }
  }
  return false;
}

}  // namespace DetentionCalcs
