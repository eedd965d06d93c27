#include "calcs/hydrology/ui/DetentionPlots.h"

#include <QPoint>
#include <QRect>
#include <algorithm>
#include <string>
#include <vector>

#include "core/KorvaneProject.h"
#include "core/UnitConverter.h"
#include "tavikutil/Plot.h"
#include "tavikutil/PlotData.h"
#include "tavikutil/PlotList.h"
#include "tavikutil/PlotProperties.h"

using DetentionCalcs::EDetentionCalcs;
using KorvaneProject::EKorvaneProject;
using XYSeries::EXYSeries;

namespace DetentionPlots {
namespace {

constexpr int kScatterChart = 304;
constexpr int kMediumSolidLine = 9;
constexpr int kAllMenuEntries = -1;
// Chart settings that both plots switch off.
constexpr int kGridLineControl = 3100;
constexpr int kGraphPlusTable = 2621;
constexpr int kAllowZooming = 2617;
constexpr int kFixedFonts = 2435;
const MUcolor kBlue(0, 0, 255);
const MUcolor kRed(255, 0, 0);

// A value in U.S. customary units as the project shows it.
double Shown(const char* usLabel, const char* siLabel, double value) {
  return EKorvaneProject::GetUnits() ? UnitConverter::ConvertUnits(usLabel, siLabel, value) : value;
}

// A text of the series, read through its length and sized-copy getters.
std::string SeriesText(const EXYSeries& series, int (EXYSeries::*length)() const,
                       int (EXYSeries::*get)(std::string&) const) {
  std::string text(static_cast<std::size_t>(std::max(0, (series.*length)())), ' ');
  (series.*get)(text);
  return text;
}

std::string WithUnits(const std::string& name, const std::string& units) {
  return units.empty() ? name : name + " (" + units + ")";
}

// A series is plotted in its conversion units in SI, or when it asks for them.
bool PlotsConverted(const EXYSeries& series) {
  return EKorvaneProject::GetUnits() || series.GetForceConvertUnits();
}

// The unit label shown on an axis: the stored one, or its conversion label when the
// series is plotted converted; empty when the series has no stored label.
std::string ShownUnits(const EXYSeries& series, bool xAxis) {
  const std::string units =
      xAxis ? SeriesText(series, &EXYSeries::GetXUnitsLength, &EXYSeries::GetXUnits)
            : SeriesText(series, &EXYSeries::GetYUnitsLength, &EXYSeries::GetYUnits);
  if (units.empty() || !PlotsConverted(series)) {
    return units;
  }
  return xAxis ? SeriesText(series, &EXYSeries::GetXConvertLength, &EXYSeries::GetXConvert)
               : SeriesText(series, &EXYSeries::GetYConvertLength, &EXYSeries::GetYConvert);
}

// The series' points into the subset: x its x values (the point numbers when it has
// none), converted by its own labels when it is plotted converted; increments are
// plotted as the running sums they stand for.
void AddSeriesPoints(EPlotData& data, int subset, const EXYSeries& series) {
  const bool hasX = series.IsXEnabled();
  const bool convert = PlotsConverted(series);
  const std::string xUnits = SeriesText(series, &EXYSeries::GetXUnitsLength, &EXYSeries::GetXUnits);
  const std::string yUnits = SeriesText(series, &EXYSeries::GetYUnitsLength, &EXYSeries::GetYUnits);
  const std::string xConvert =
      SeriesText(series, &EXYSeries::GetXConvertLength, &EXYSeries::GetXConvert);
  const std::string yConvert =
      SeriesText(series, &EXYSeries::GetYConvertLength, &EXYSeries::GetYConvert);
  const bool incremental = series.IsIncremental();
  const int points = std::min(series.GetXSize(), series.GetYSize());
  double x = 0.0;
  double y = 0.0;
  for (int i = 0; i < points; ++i) {
    double pointX = hasX ? series.GetXValue(i) : static_cast<double>(i);
    double pointY = series.GetYValue(i);
    if (convert) {
      pointX = hasX ? UnitConverter::ConvertUnits(xUnits, xConvert, pointX) : pointX;
      pointY = UnitConverter::ConvertUnits(yUnits, yConvert, pointY);
    }
    x = incremental && hasX && i > 0 ? x + pointX : pointX;
    y = incremental && i > 0 ? y + pointY : pointY;
    data.SetDataForPoint(subset, i, x, y);
  }
}

// A new plot in a window of its own, freed when the window closes; null without window.
EPlot* NewPlotWindow(const char* title, const QRect& rect, bool hint) {
  auto* plot = new EPlot(kScatterChart, title, &rect, true, hint);
  if (plot->GetHwnd() == nullptr) {
    delete plot;
    return nullptr;
  }
  DeletePlotWhenWindowCloses(plot);
  return plot;
}

}  // namespace

EPlot* PlotStorageDischargeCurves(const EDetentionCalcs& basin) {
  const std::vector<double> elevations = basin.m_storageCap.GetElevationCurve();  // ft
  const std::vector<double> storages = basin.m_storageCap.GetStorageCurve();      // ac-ft
  const EXYSeries& discharges = basin.m_discharge.m_xyDischarge;                  // cfs
  const bool withDischarge = discharges.IsDefined();
  const int dischargePoints = std::min(discharges.GetNumPoints(), discharges.GetYSize());
  const int points = std::max(static_cast<int>(elevations.size()), dischargePoints);
  const int storageSubset = withDischarge ? 1 : 0;
  EPlotData data;
  data.Initialize(withDischarge ? 2 : 1, points, EPlotData::kXYPairs);
  // A point is plotted only at an elevation of the storage relation.
  for (std::size_t i = 0; i < elevations.size(); ++i) {
    const int point = static_cast<int>(i);
    const double elevation = Shown("ft", "m", elevations[i]);
    if (i < storages.size()) {
      data.SetDataForPoint(storageSubset, point, Shown("ac-ft", "m^3", storages[i]), elevation);
    }
    if (withDischarge && point < dischargePoints) {
      data.SetDataForPoint(0, point, Shown("cfs", "cms", discharges.GetYValue(point)), elevation);
    }
  }
  if (withDischarge) {
    data.SetSubsetColor(0, kBlue);
  }
  data.SetSubsetColor(storageSubset, kRed);

  EPlot* const plot = NewPlotWindow("Storage Discharge Curves", QRect(15, 30, 500, 400), false);
  if (plot == nullptr) {
    return nullptr;
  }
  data.UpdatePlotFromData(plot->GetHwnd());
  plot->SetMainTitle("Storage Discharge Curves");
  const bool si = EKorvaneProject::GetUnits();
  const std::string storageTitle = si ? "Storage (m^3)" : "Storage (acre-ft)";
  plot->SetYAxisTitle(si ? "Elevations (m)" : "Elevations (ft)");
  if (withDischarge) {
    plot->SetCurveName(0, "Discharge");
    plot->SetCurveName(1, "Storage");
    plot->SetXAxisTitle(si ? "Discharge (m^3/s)" : "Discharge (ft^3/s)");
    plot->SetProperty(PlotProperty::kSecondXAxis, 1);
    plot->SetProperty(PlotProperty::kSecondXAxisTitle, qzn::CStdStr<char>(storageTitle));
  } else {
    plot->SetCurveName(0, "Storage");
    plot->SetXAxisTitle(storageTitle);
  }
  plot->SetProperty(kGridLineControl, 0);
  plot->SetProperty(kGraphPlusTable, 0);
  plot->m_legend.ShowLegend(true, EPlotLegend::kBottom);
  pmSetUpBasicMenus(plot->m_menu, kAllMenuEntries);
  plot->m_menu.SetMenuID(kProgramPlotMenu);
  plot->RedrawPlot();
  return plot;
}

EPlot* PlotRoutedHydrographs(const EDetentionCalcs& basin, const QPoint& topLeft) {
  const EXYSeries& inflow = basin.m_xyHydrograph;
  const EXYSeries& routed = basin.m_xyRoutedHydrograph;
  EPlot* const plot = NewPlotWindow("Routed Hydrographs", QRect(topLeft, QSize(500, 500)), true);
  if (plot == nullptr) {
    return nullptr;
  }
  plot->SetPlotDefaults();
  plot->SetProperty(kAllowZooming, 0);
  plot->SetProperty(kFixedFonts, 0);
  // The axes are titled after the inflow series.
  if (inflow.IsXEnabled()) {
    plot->SetXAxisTitle(
        WithUnits(SeriesText(inflow, &EXYSeries::GetXNameLength, &EXYSeries::GetXName),
                  ShownUnits(inflow, true)));
    plot->SetYAxisTitle(WithUnits("Discharge", ShownUnits(inflow, false)));
  } else {
    plot->SetXAxisTitle("Number");
    plot->SetYAxisTitle(
        WithUnits(SeriesText(inflow, &EXYSeries::GetYNameLength, &EXYSeries::GetYName),
                  ShownUnits(inflow, false)));
  }
  plot->SetMainTitle("Routed Hydrographs");
  plot->m_menu.SetMenuID(kProgramPlotMenu);

  EPlotData data;
  data.Initialize(2, std::max(routed.GetXSize(), inflow.GetXSize()), EPlotData::kXYPairs);
  data.SetSubsetColor(0, kBlue);
  data.SetSubsetColor(1, kRed);
  data.SetCurveName(0, SeriesText(inflow, &EXYSeries::GetNameLength, &EXYSeries::GetName));
  data.SetCurveName(1, SeriesText(routed, &EXYSeries::GetNameLength, &EXYSeries::GetName));
  AddSeriesPoints(data, 0, inflow);
  AddSeriesPoints(data, 1, routed);
  data.UpdatePlotFromData(plot->GetHwnd());
  plot->SetLineType(0, kMediumSolidLine);
  plot->m_legend.ShowLegend(false, -1);
  plot->RedrawPlot();
  return plot;
}

}  // namespace DetentionPlots
