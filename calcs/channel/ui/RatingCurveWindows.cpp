/*
 * Opens a plot window for each rating curve of a channel, with the curve's result on the x axis
 * and the swept flow or depth on the y axis. OpenRatingCurveWindows finds titles and units by the
 * curve's flag through AxisOf, converts the stored values with Shown and passes them to
 * MakeCurvePlot, which builds the window. The caller's counter runs through both functions and
 * staggers the windows.
 */
#include "calcs/channel/ui/RatingCurveWindows.h"

#include <QRect>
#include <algorithm>

#include "kit/DisplayUnits.h"
#include "tavikutil/Plot.h"
#include "tavikutil/PlotData.h"
#include "tavikutil/RightMenu.h"

namespace {

// The axis title of each curve's result, with its unit in both systems.
struct CurveAxis {
  const char* name;   // "Area of Flow"
  const char* title;  // title after "Flow vs. " or "Depth vs. "
  DisplayUnit unit;
  const char* usSuffix;  // " (ft^2)"; empty for ratios
  const char* siSuffix;
};

// The flag is used directly as the index, so the rows must stay in the order of the curve flags
// and the flag must lie between 0 and CURVE_FLAG_COUNT - 1. A row missing at the end would leave
// null texts.
const CurveAxis& AxisOf(int flag) {
  using namespace DisplayUnits;
  static const CurveAxis kAxes[ChannelCalcs::CURVE_FLAG_COUNT] = {
      {"Flow", "Flow", kFlow, " (cfs)", " (cms)"},
      {"Depth", "Depth", kLength, " (ft)", " (m)"},
      {"Area of Flow", "Area of Flow", {"ft^2", "m^2", "ft2", "m2"}, " (ft^2)", " (m^2)"},
      {"Wetted Perimeter", "Wetted Perimeter", kLength, " (ft)", " (m)"},
      {"Average Velocity", "Average Velocity", kVelocity, " (ft/s)", " (m/s)"},
      {"Top Width", "Top Width", kLength, " (ft)", " (m)"},
      {"Froude Number", "Froude Number", kNone, "", ""},
      {"Critical Depth", "Critical Depth", kLength, " (ft)", " (m)"},
      {"Critical Velocity", "Critical Velocity", kVelocity, " (ft/s)", " (m/s)"},
      {"Critical Slope", "Critical Slope", kNone, "", ""},
  };
  return kAxes[flag];
}

std::vector<double> Shown(const std::vector<double>& stored, const DisplayUnit& unit) {
  std::vector<double> shown;
  shown.reserve(stored.size());
  for (const double value : stored) {
    shown.push_back(ToShown(value, unit));
  }
  return shown;
}

}  // namespace

std::vector<EPlot*> OpenRatingCurveWindows(const std::vector<ChannelCalcs::ERatingCurve>& curves,
                                           bool flowGiven, int& plotCounter) {
  const bool si = ShowsSI();
  const DisplayUnit& sweptUnit = flowGiven ? DisplayUnits::kFlow : DisplayUnits::kLength;
  std::string yTitle;
  if (flowGiven) {
    yTitle = si ? "Flow (m^3/s)" : "Flow (cfs)";
  } else {
    yTitle = si ? "Depth (m)" : "Depth (ft)";
  }
  const std::string prefix = flowGiven ? "Flow vs. " : "Depth vs. ";
  std::vector<EPlot*> plots;
  for (const ChannelCalcs::ERatingCurve& curve : curves) {
    const CurveAxis& axis = AxisOf(curve.flag);
    plots.push_back(MakeCurvePlot(
        Shown(curve.values, axis.unit), Shown(curve.swept, sweptUnit), prefix + axis.title, yTitle,
        std::string(axis.name) + (si ? axis.siSuffix : axis.usSuffix), plotCounter));
  }
  return plots;
}

EPlot* MakeCurvePlot(const std::vector<double>& x, const std::vector<double>& y,
                     const std::string& title, const std::string& yTitle, const std::string& xTitle,
                     int& plotCounter) {
  // Counter 0 places a window at (15, 30), counter 2 at (45, 90).
  const int left = 15 * (plotCounter + 1);
  const int top = 30 * (plotCounter + 1);
  const QRect rect(left, top, 500, 400);
  auto* plot = new EPlot(304, title.c_str(), &rect, true, true);
  // Series of unequal length are cut to the shorter one, so every point plotted has both
  // coordinates.
  const int count = static_cast<int>(std::min(x.size(), y.size()));
  EPlotData data;
  data.Initialize(1, count, EPlotData::kXYPairs);
  for (int i = 0; i < count; ++i) {
    data.SetDataForPoint(0, i, x[static_cast<std::size_t>(i)], y[static_cast<std::size_t>(i)]);
  }
  data.SetSubsetColor(0, MUcolor(0, 0, 0));
  data.SetCurveName(0, "");
  data.UpdatePlotFromData(plot->GetHwnd());
  plot->m_legend.ShowLegend(false, EPlotLegend::kBottom);
  plot->SetProperty(3100, 0);
  plot->SetMainTitle(title);
  plot->SetYAxisTitle(yTitle);
  plot->SetXAxisTitle(xTitle);
  pmSetUpBasicMenus(plot->m_menu, -1);
  plot->m_menu.SetMenuID(kProgramPlotMenu);
  plot->RedrawPlot();
  // Raised only after the window is placed; being the caller's variable, it lets later curves and
  // later calls continue the stagger.
  ++plotCounter;
  return plot;
}
