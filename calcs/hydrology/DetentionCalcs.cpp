/*
 * Holds a detention basin's inputs and results and keeps its storage and its outlet structures on
 * the same elevations. Compute routes the hydrograph and warns when a drawdown limit cut the
 * routing. UpdateBaseElevation derives one base from the storage input and gives it to both sides,
 * while SyncDischargeElevations copies the storage curve's elevations into the discharge series.
 * One card table drives writing and reading; after a read, a storage series flagged as metric is
 * converted and both elevation steps run again.
 */
#include "calcs/hydrology/DetentionCalcs.h"

#include <algorithm>
#include <string>

#include "calcs/hydrology/DetentionInputs.h"
#include "core/CardReadReport.h"
#include "core/MessageReporter.h"
#include "core/TextHelpers.h"
#include "core/UnitConverter.h"

namespace DetentionCalcs {
namespace {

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
  // The smaller of the two sizes keeps the loop within the x values that exist.
  const int count = std::min(series.GetNumPoints(), series.GetXSize());
  if (count <= 0) {
    return 0.0;
  }
  // Starting from the first point and not from 0 matters for a table that lies wholly above 0:
  // elevations 102, 100 and 105 give 100.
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
  SetUpSeries(m_xyDetStorageCurve, "Storage Curve", "Storage", "ac-ft", "m^3");
  m_xyDetStorageCurve.SetYPrecision(6);
  // The routing's output, shown as the report's routed table prints it.
  for (XYSeries::EXYSeries* routed : {&m_xyRoutedHydrograph, &m_xyDetStorageCurve}) {
    routed->SetViewOnly(true);
    routed->SetShownAtPrecision(true);
  }
}

EDetentionCalcs& EDetentionCalcs::operator=(const EDetentionCalcs& other) {
  if (this == &other) {
    return *this;
  }
  // The members are copied by name, so one added to the class must be added here too, or copies
  // lose it. The GUID goes along, so the copy keeps the identity of its source.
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
  const bool routed = RouteHydrograph(false);
  // A compute with messages (a batch run's) says where a drawdown limit cut the routing, as
  // the dialog's results and the paper do.
  if (routed && !m_routingCut.empty()) {
    ZovCalcs::ShowMessageBox(m_routingCut,
                             ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning, 0);
  }
  return routed;
}

double EDetentionCalcs::UpdateBaseElevation(bool skipStructures) {
  double base = 0.0;  // ft
  // Take a table whose lowest elevation is 100 ft and structures at 98 and 103. The base becomes
  // 103, or 100 when skipStructures is set. With known geometry the given base stands in both
  // cases. For any other storage type the base starts at 0.
  bool raised = !skipStructures;
  switch (m_storageCap.m_storageType) {
    case StorageCapCalcs::kKnownVolume:
      base = LowestElevation(m_storageCap.m_xyVolume);
      break;
    case StorageCapCalcs::kKnownArea:
      base = LowestElevation(m_storageCap.m_xyArea);
      break;
    case StorageCapCalcs::kKnownGeometry:
      // The geometry's base is the one the user gave, wherever he gave it: the structures
      // follow it down as up.
      base = m_storageCap.m_knownGeometry.m_baseElevation;
      raised = false;
      break;
    default:
      break;
  }
  // A table's lowest elevation is raised to the highest structure's base.
  if (raised) {
    for (const auto& structure : m_discharge.m_calcs) {
      base = std::max(base, structure->m_baseElevation);
    }
  }
  // Stored on both sides, so storage and outlets start from the same elevation. For a table this
  // overwrites the geometry's base with the derived one.
  m_storageCap.m_knownGeometry.m_baseElevation = base;
  m_discharge.SetBaseElevation(base);
  return base;
}

bool EDetentionCalcs::SyncDischargeElevations() {
  const std::vector<double> elevations = m_storageCap.GetElevationCurve();  // ft
  const int count = static_cast<int>(elevations.size());
  // Both series take the length of the storage curve before values are set; an empty curve empties
  // them.
  m_discharge.m_xyElevation.SetNumPoints(count);
  m_discharge.m_xyDischarge.SetNumPoints(count);
  for (int k = 0; k < count; ++k) {
    // The same elevation is the y of the elevation series and the x of the discharge series. The
    // discharges themselves are not computed here.
    m_discharge.m_xyElevation.SetYValue(k, elevations[k]);
    m_discharge.m_xyDischarge.SetXValue(k, elevations[k]);
  }
  if (m_storageCap.m_storageType == StorageCapCalcs::kKnownGeometry) {
    m_discharge.SetBaseElevation(m_storageCap.m_knownGeometry.m_baseElevation);
  }
  m_discharge.UpdateStorageElevations();
  return true;
}

// The table is built once, on the first call, and serves WriteToFile, ReadFromFile and the range
// check, so a card added here reaches all three. The two drawdown limits are written only when
// IsLimitGiven says so; a limit that was not given leaves no card in the file.
const KeywordCards::CardTable<EDetentionCalcs>& EDetentionCalcs::Cards() {
  using namespace KeywordCards;
  using Calc = EDetentionCalcs;
  using XYSeries::EXYSeries;
  // These cards stand without the keyword field of the others.
  const CardLayout unpadded{"", 0};
  static const CardTable<Calc> table(
      CardLayout{},
      {TextCard<Calc>("DETNAME", &Calc::m_name), NotesCard<Calc>("DETNOTES", &Calc::m_notes),
       TextCard("VQMOUTLETNAME", &Calc::m_outletName),
       FlagCard("CAPPEDRESERVOIR", &Calc::m_cappedReservoir),
       OwnBlockCard("STORAGECAPACITY", &Calc::m_storageCap),
       OwnBlockCard("DISCHARGE", &Calc::m_discharge),
       ObjectCard("XYHYDROGRAPH", &Calc::m_xyHydrograph, &EXYSeries::WriteToFile,
                  &EXYSeries::ReadFromFile),
       ObjectCard("XYROUTEDHYDROGRAPH", &Calc::m_xyRoutedHydrograph, &EXYSeries::WriteToFile,
                  &EXYSeries::ReadFromFile),
       ObjectCard("XYDETSTORAGECURVE", &Calc::m_xyDetStorageCurve, &EXYSeries::WriteToFile,
                  &EXYSeries::ReadFromFile),
       WithLayout(RangedInputCard(DetentionInputs::kInitialStorage), unpadded),
       GuidCard<Calc>("DETENTIONGUID"),
       WrittenWhen(
           WithLayout(RangedInputCard(DetentionInputs::kMinDrawdownFlow), unpadded),
           [](const Calc& calc) { return IsLimitGiven(DetentionInputs::kMinDrawdownFlow, calc); }),
       WrittenWhen(WithLayout(RangedInputCard(DetentionInputs::kMaxDrawdownTime), unpadded),
                   [](const Calc& calc) {
                     return IsLimitGiven(DetentionInputs::kMaxDrawdownTime, calc);
                   })});
  return table;
}

bool EDetentionCalcs::WriteToFile(std::FILE* out) const {
  const bool ok = KeywordCards::WriteText("\n", out);
  // WriteBlock stands before ok so that the block is still written when the blank line failed; the
  // result is false in that case.
  return Cards().WriteBlock(*this, "", "DETENTIONCALC", "ENDDETENTIONCALC", out) && ok;
}

void EDetentionCalcs::ConvertMetricSeries(XYSeries::EXYSeries& series, const char* metricY,
                                          const char* yUnit) {
  using UnitConverter::ConvertUnits;
  const bool off = false;
  // Were the flag kept, a saved and reread file would be converted twice: 10 m becomes 32.8 ft,
  // which would then be taken as 32.8 m and become 107.6 ft.
  series.SetForceConvertUnits(off);
  const int count = series.GetNumPoints();
  for (int i = 0; i < count; ++i) {
    series.SetXValue(i, ConvertUnits("m", "ft", series.GetXValue(i)));
    // For a volume table 1000 m^3 becomes about 0.81 ac-ft; for an area table 4047 m^2 becomes
    // about 1 acre.
    series.SetYValue(i, ConvertUnits(metricY, yUnit, series.GetYValue(i)));
  }
  // Both steps come after the loop because they read the storage tables, which must be in ft by
  // then. The base follows m_storageType and not the series passed in, and the structures are left
  // out of it.
  SyncDischargeElevations();
  UpdateBaseElevation(true);
  // The card is taken up by the conversion, which a save no longer asks for: said, so that the
  // card the save drops is not lost without a word.
  KeywordCards::ReportCardNote("FORCECONVERTUNITS", 1.0,
                               std::string("The card FORCECONVERTUNITS asks for the series in m "
                                           "and ") +
                                   metricY + " to be converted: it was converted to ft and " +
                                   yUnit + ", and the card cleared.");
}

bool EDetentionCalcs::ReadFromFile(std::FILE* in) {
  // A failed read returns here, before the range check and any conversion.
  if (!Cards().Read(*this, in, "ENDDETENTIONCALC")) {
    return false;
  }
  // Values out of range do not make the read fail.
  Cards().NoteValuesOutOfRange(*this);
  if (m_storageCap.m_xyArea.GetForceConvertUnits()) {
    ConvertMetricSeries(m_storageCap.m_xyArea, "m^2", "acre");
  }
  // Both tables can carry the flag. With known volume the area's conversion first derives the base
  // from a volume table still in m; this second conversion derives it again in ft.
  if (m_storageCap.m_xyVolume.GetForceConvertUnits()) {
    ConvertMetricSeries(m_storageCap.m_xyVolume, "m^3", "ac-ft");
  }
  return true;
}

}  // namespace DetentionCalcs
