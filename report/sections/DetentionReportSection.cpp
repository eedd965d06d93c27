#include "report/sections/DetentionReportSection.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calcs/hydrology/DetentionInputs.h"
#include "calcs/hydrology/DetentionResults.h"
#include "calcs/hydrology/HydrologyRanges.h"
#include "calcs/hydrology/KnownDischarge.h"
#include "calcs/hydrology/OutflowRows.h"
#include "core/CardTable.h"
#include "core/DisplayUnit.h"
#include "core/ShownQuantity.h"
#include "report/ReportGenerator.h"
#include "report/ReportSections.h"
#include "report/sections/HydrographSummary.h"

namespace Report {

namespace {

using DetentionCalcs::EDetentionCalcs;
using DischargeCalcs::EDischargeCalc;
using XYSeries::EXYSeries;

// A quantity of the section: its unit and its entry of the unit-label table.
struct Quantity {
  DisplayUnit unit;
  int entry;
};

constexpr Quantity kElevation = {DisplayUnits::kLength, kLengthUnit};
constexpr Quantity kVolume = {HydrologyRanges::kStorageUnits, kVolumeUnit};
constexpr Quantity kLandArea = {DisplayUnits::kLandArea, kLandAreaUnit};
constexpr Quantity kDischarge = {DisplayUnits::kFlow, kFlowUnit};
constexpr Quantity kTime = {DisplayUnits::kMinutes, kNoUnit};

constexpr int kCellDecimals = 2;
// Storage volumes as the storage dialogs show them.
constexpr int kStorageCellDecimals = 4;
constexpr int kStorageDecimals = 6;

// Table heights below the top margin: a table after a paragraph at the top of a page,
// one after the discharge heading or the storage heading, the hydrograph tables.
constexpr double kTopTableY = 45;
constexpr double kLowerTableY = 90;
constexpr double kInflowTableY = 150;
constexpr double kRoutedTableY = 145;
constexpr double kOverflowedRoutedTableY = 180;

// Point i of a series, or none past its points (or past its x values).
std::optional<double> XAt(const EXYSeries& series, int i) {
  if (i < series.GetNumPoints() && i < series.GetXSize()) {
    return series.GetXValue(i);
  }
  return std::nullopt;
}

std::optional<double> YAt(const EXYSeries& series, int i) {
  if (i < series.GetNumPoints()) {
    return series.GetYValue(i);
  }
  return std::nullopt;
}

std::optional<double> At(const std::vector<double>& values, int i) {
  if (i < static_cast<int>(values.size())) {
    return values[i];
  }
  return std::nullopt;
}

// A column of a table: its title, the quantity of its values with their decimals, and
// the value of each row (none leaves the cell empty).
struct Column {
  std::string title;
  Quantity quantity;
  int decimals;
  std::function<std::optional<double>(int)> value;
};

// The value in the report's unit system.
double Shown(const EReportGenerator& report, double usValue, const Quantity& quantity) {
  return KeywordCards::ShownIn(usValue, quantity.unit, report.IsSI());
}

std::string Title(const EReportGenerator& report, const char* name, const Quantity& quantity) {
  return std::string(name) + " " + report.Unit(quantity.entry);
}

// A table of entered values prints them as their editor's cells show them.
void WriteTable(EReportGenerator& report, double y, int rows, const std::vector<Column>& columns,
                ValueKind kind) {
  EReportEngine& engine = report.Engine();
  std::vector<std::string> titles;
  for (const Column& column : columns) {
    titles.push_back(column.title);
  }
  report.BeginTable(y, titles);
  for (int row = 0; row < rows; ++row) {
    engine.NewRow();
    for (std::size_t c = 0; c < columns.size(); ++c) {
      const Column& column = columns[c];
      if (const std::optional<double> value = column.value(row)) {
        engine.TextOutC(static_cast<int>(c),
                        NumberText(Shown(report, *value, column.quantity),
                                   ColumnDecimals(column.decimals, column.quantity.unit, report.IsSI()), kind));
      }
    }
  }
  engine.EndTable();
}

// A two-column table of an entered series' points, x then y.
void WriteSeriesTable(EReportGenerator& report, double y, const EXYSeries& series,
                      const std::string& xTitle, const Quantity& xQuantity,
                      const std::string& yTitle, const Quantity& yQuantity) {
  WriteTable(report, y, series.GetNumPoints(),
             {{xTitle, xQuantity, kCellDecimals, [&series](int i) { return XAt(series, i); }},
              {yTitle, yQuantity, kCellDecimals, [&series](int i) { return YAt(series, i); }}},
             ValueKind::kEntered);
}

// The labelled value lines of the section: body lines, or paragraphs (the riser's form).
// Their values are entered, and print as their fields show them.
class BasinLines {
 public:
  BasinLines(EReportGenerator& report, bool paragraphs)
      : m_report(report), m_paragraphs(paragraphs) {}

  void Text(const std::string& text) {
    if (m_paragraphs) {
      m_report.WriteParagraph(text);
    } else {
      m_report.WriteLine(text);
    }
  }
  // A declared input's line: its label, its value as entered and its unit's word.
  template <typename Kind>
  void Input(const KeywordCards::InputField<Kind>& input, const Kind& kind) {
    Text(KeywordCards::ReportLine(input, m_report.IsSI()).label + ": " +
         m_report.InputText(input, kind));
  }

 private:
  EReportGenerator& m_report;
  bool m_paragraphs;
};

void WriteStorage(EReportGenerator& report, const StorageCapCalcs::EStorageCapCalcs& storage) {
  EReportEngine& engine = report.Engine();
  const int method = storage.m_storageType;
  const bool known = method >= StorageCapCalcs::kKnownVolume && method <= StorageCapCalcs::kDem;
  if (method == StorageCapCalcs::kKnownGeometry) {
    report.WriteLine("Storage Capacity: Known geometry");
    for (const DetentionCalcs::GeometryInput* input : DetentionCalcs::kGeometryInputs) {
      report.WriteInput(*input, storage.m_knownGeometry);
    }
  } else if (method == StorageCapCalcs::kKnownArea) {
    // The table stays with the section's title, notes and heading above it.
    const KeptTogether table(engine);
    report.WriteParagraph("Storage Capacity: Known area");
    WriteSeriesTable(report, kTopTableY, storage.m_xyArea, Title(report, "Elevation", kElevation),
                     kElevation, Title(report, "Area", kLandArea), kLandArea);
  } else if (known) {
    // A terrain model's volume table reads as a known volume, followed by the top elevation
    // typed for it where the file offers the terrain model.
    const KeptTogether table(engine);
    report.WriteParagraph("Storage Capacity: Known volume");
    WriteSeriesTable(report, kTopTableY, storage.m_xyVolume, Title(report, "Elevation", kElevation),
                     kElevation, Title(report, "Volume", kVolume), kVolume);
    if (method == StorageCapCalcs::kDem && storage.m_showDemOption) {
      engine.RestoreEngineState(report.GetStates().body);
      BasinLines(report, true).Input(DetentionCalcs::StorageInputs::kDemTopElevation, storage);
    }
  } else if (method < StorageCapCalcs::kKnownVolume || method > StorageCapCalcs::kDem) {
    report.WriteParagraph("Storage Capacity: " + KeywordCards::UnknownCodeText(method));
  }
  if (known) {
    engine.NewPage();
  }
}

// Two empty paragraphs between structures.
void WriteSpacer(EReportGenerator& report) {
  report.WriteParagraph(std::string());
  report.WriteParagraph(std::string());
}

void WriteKnownDischarge(EReportGenerator& report, const DischargeCalcs::EKnownDischarge& known,
                         double tableY) {
  {
    const KeptTogether table(report.Engine());
    report.WriteParagraph("Known Discharge: " + known.GetName());
    const std::string elevationTitle = Title(report, "Elevation", kElevation);
    const std::string dischargeTitle = Title(report, "Discharge", kDischarge);
    const EXYSeries& discharges = known.m_xyKnownDischarge;
    if (known.m_useStorageElevations) {
      const EXYSeries& elevations = known.m_xyStorageElevation;
      WriteTable(report, tableY, elevations.GetNumPoints(),
                 {{elevationTitle, kElevation, kCellDecimals,
                   [&elevations](int i) { return YAt(elevations, i); }},
                  {dischargeTitle, kDischarge, kCellDecimals,
                   [&discharges](int i) { return YAt(discharges, i); }}},
                 ValueKind::kEntered);
    } else {
      WriteSeriesTable(report, tableY, discharges, elevationTitle, kElevation, dischargeTitle,
                       kDischarge);
    }
  }
  report.Engine().NewPage();
}

// The name paragraph of a structure in the body state, whatever the structure before it
// left (a known discharge's table leaves the table's).
void WriteStructureName(EReportGenerator& report, const std::string& text) {
  report.Engine().RestoreEngineState(report.GetStates().body);
  report.WriteParagraph(text);
}

// A weir's, outlet's, standpipe's or riser's block: its name, then its type and the inputs
// that the type routes with, as its page in the outflow dialog lists them.
template <typename Kind>
void WriteStructure(EReportGenerator& report, const char* kindName, const Kind& structure,
                    bool paragraphs) {
  WriteStructureName(report, std::string(kindName) + ": " + structure.GetName());
  BasinLines lines(report, paragraphs);
  if (const std::optional<DischargeCalcs::TypeChoice> choice =
          DischargeCalcs::TypeChoiceOf(structure)) {
    lines.Text(std::string(choice->caption) + ": " + choice->Shown());
  }
  for (const DischargeCalcs::OutflowRow<Kind>& row : DischargeCalcs::RowsOf(structure)) {
    if (row.input != nullptr) {
      lines.Input(*row.input, structure);
    } else {
      lines.Text(row.caption);
    }
  }
}

// The blocks of the outflow structures. A known discharge takes a page of its own: the
// first structure's table follows the discharge heading, any other starts a page unless
// a known discharge's page break came just before it.
void WriteStructures(EReportGenerator& report, const DischargeCalcs::EDischargeData& outlets) {
  const int count = outlets.GetNumCalcs();
  for (int i = 0; i < count; ++i) {
    const EDischargeCalc* structure = outlets.GetCalc(i);
    WriteSpacer(report);
    switch (structure->m_dischargeType) {
      case DischargeCalcs::kKnownDischarge:
        if (const auto* known = dynamic_cast<const DischargeCalcs::EKnownDischarge*>(structure)) {
          const bool afterOther =
              i > 0 && outlets.GetDischargeType(i - 1) != DischargeCalcs::kKnownDischarge;
          if (afterOther) {
            report.Engine().NewPage();
          }
          WriteKnownDischarge(report, *known, i == 0 ? kLowerTableY : kTopTableY);
        }
        break;
      case DischargeCalcs::kWeirDischarge:
        if (const auto* weir =
                dynamic_cast<const DischargeCalcs::EWeirDischargeCalcs*>(structure)) {
          WriteStructure(report, "Weir", *weir, false);
        }
        break;
      case DischargeCalcs::kOutlet:
        if (const auto* outlet = dynamic_cast<const DischargeCalcs::EOutlet*>(structure)) {
          WriteStructure(report, "Outlet", *outlet, false);
        }
        break;
      case DischargeCalcs::kStandPipe:
        if (const auto* pipe = dynamic_cast<const DischargeCalcs::EStandPipe*>(structure)) {
          WriteStructure(report, "Standpipe", *pipe, false);
        }
        break;
      case DischargeCalcs::kRiser:
        if (const auto* riser = dynamic_cast<const DischargeCalcs::ERiser*>(structure)) {
          WriteStructure(report, "Riser", *riser, true);
        }
        break;
      default:
        break;
    }
  }
  if (count > 0 && outlets.GetDischargeType(count - 1) != DischargeCalcs::kKnownDischarge) {
    report.Engine().NewPage();
  }
}

void WriteElevationStorageDischarge(EReportGenerator& report, const EDetentionCalcs& basin) {
  {
    const KeptTogether table(report.Engine());
    report.WriteHeading("Storage & Discharge Input Parameters");
    report.WriteParagraph("Elevation - Storage - Discharge");
    const std::vector<double>& elevations = basin.m_storageCap.m_elevationCurve;
    const std::vector<double>& storages = basin.m_storageCap.m_storageCurve;
    const EXYSeries& discharges = basin.m_discharge.m_xyDischarge;
    WriteTable(report, kLowerTableY, static_cast<int>(elevations.size()),
               {{Title(report, "Elevation", kElevation), kElevation, kCellDecimals,
                 [&elevations](int i) { return At(elevations, i); }},
                {Title(report, "Storage", kVolume), kVolume, kStorageCellDecimals,
                 [&storages](int i) { return At(storages, i); }},
                {Title(report, "Discharge", kDischarge), kDischarge, kCellDecimals,
                 [&discharges](int i) { return YAt(discharges, i); }}},
               ValueKind::kResult);
  }
  report.Engine().NewPage();
}

void WriteInflow(EReportGenerator& report, const EDetentionCalcs& basin) {
  EReportEngine& engine = report.Engine();
  {
    const KeptTogether table(engine);
    report.WriteHeading("Detention Basin Input Parameters");
    report.WriteParagraph("Inflow Hydrograph");
    engine.BeginPara();
    engine.RestoreEngineState(report.GetStates().body);
    engine.TextOut(HydrographSummary(report, basin.m_xyHydrograph, HydrographResults::kInflow));
    engine.EndPara();
    WriteSeriesTable(report, kInflowTableY, basin.m_xyHydrograph, "Time (min)", kTime,
                     Title(report, "Discharge", kDischarge), kDischarge);
    // The last line of the inputs stays with them rather than open a page alone.
    engine.RestoreEngineState(report.GetStates().body);
    const DetentionCalcs::BasinInput& initial = DetentionCalcs::DetentionInputs::kInitialStorage;
    report.WriteParagraph(KeywordCards::ReportLine(initial, report.IsSI()).label + " = " +
                          report.InputText(initial, basin));
    // A drawdown limit the basin holds is an input as the dialog shows it.
    for (const DetentionCalcs::BasinInput* limit : DetentionCalcs::kRoutingLimits) {
      if (DetentionCalcs::IsLimitGiven(*limit, basin)) {
        report.WriteParagraph(KeywordCards::ReportLine(*limit, report.IsSI()).label + " = " +
                              report.InputText(*limit, basin));
      }
    }
  }
  engine.NewPage();
}

// A routing that failed prints why, as the dialog says it (the basin's refusal, the missing
// inflow, uneven time steps ...), in place of the routed hydrograph.
void WriteRouting(EReportGenerator& report, const EDetentionCalcs& basin, bool hasRouted) {
  EReportEngine& engine = report.Engine();
  const KeptTogether table(engine);
  // The results heading stands in a paragraph of its own that the next one closes.
  engine.BeginPara();
  report.WriteHeading("Detention Basin Result Parameters");
  if (basin.m_overflowed) {
    engine.SetBold(true);
    report.WriteParagraph("Basin Overflowed");
    engine.SetBold(false);
  }
  report.WriteParagraph("Routed Hydrograph");
  if (!hasRouted) {
    const std::string& why = basin.RouteFailure();
    report.WriteWarnings({why.empty() ? DetentionCalcs::kRouteFailureMessage : why});
    return;
  }
  report.WriteParagraph(
      HydrographSummary(report, basin.m_xyRoutedHydrograph, HydrographResults::kOutflow));
  for (const DetentionCalcs::BasinResult* result : DetentionCalcs::kBasinResults) {
    report.WriteResult(*result, basin);
  }
  report.WriteWarnings(basin.RoutingWarnings());
  const double tableY = basin.m_overflowed ? kOverflowedRoutedTableY : kRoutedTableY;
  const EXYSeries& routed = basin.m_xyRoutedHydrograph;
  const EXYSeries& storage = basin.m_xyDetStorageCurve;
  WriteTable(report, tableY, routed.GetNumPoints(),
             {{"Time min", kTime, kCellDecimals, [&routed](int i) { return XAt(routed, i); }},
              {Title(report, "Discharge", kDischarge), kDischarge, kCellDecimals,
               [&routed](int i) { return YAt(routed, i); }},
              {Title(report, "Storage", kVolume), kVolume, kStorageDecimals,
               [&storage](int i) { return YAt(storage, i); }}},
             ValueKind::kResult);
}

}  // namespace

void WriteDetentionReport(EReportGenerator& report, const EDetentionCalcs& source) {
  EDetentionCalcs basin = source;
  const bool routed = basin.RouteHydrograph(true);
  report.WriteHeading("\n\nDetention Basin Analysis: " + basin.GetName());
  report.WriteNotes(basin.GetNotes());
  report.WriteHeading("Storage Input Parameters");
  WriteStorage(report, basin.m_storageCap);
  report.WriteHeading("Discharge Input Parameters");
  WriteStructures(report, basin.m_discharge);
  WriteElevationStorageDischarge(report, basin);
  WriteInflow(report, basin);
  WriteRouting(report, basin, routed);
}

void RegisterDetentionReportSection() {
  RegisterSectionWriter(ZovCalcs::DETENTION, WriteSectionOf<EDetentionCalcs, WriteDetentionReport>);
}

}  // namespace Report
