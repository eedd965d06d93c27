#include "calcs/protection/ui/FilterGradationPlot.h"

#include <QRect>
#include <algorithm>
#include <string>
#include <vector>

#include "core/MessageReporter.h"
#include "kit/DisplayUnits.h"
#include "tavikutil/Plot.h"
#include "tavikutil/PlotData.h"
#include "tavikutil/PlotList.h"
#include "tavikutil/PlotProperties.h"

using RiprapCalcs::FilterCalcs::EFilterBaseCalcs;

namespace {

constexpr int kScatterChart = 304;
constexpr int kPlotMenu = 189;
constexpr int kPlotSize = 500;
constexpr int kLineType = 9;
const char kTitle[] = "Gradation Curves";
constexpr DisplayUnit kSize{"in", "mm", "in", "mm"};

// The colours the granular layers take in turn.
const MUcolor kLayerColours[] = {MUcolor(0, 0, 255), MUcolor(255, 0, 255), MUcolor(255, 255, 0),
                                 MUcolor(0, 255, 255), MUcolor(0, 255, 0)};

struct PlottedCurve {
  std::string name;
  XYSeries::EXYSeries curve;
  MUcolor colour;
};

// Whether the curve gives points to the plot.
bool GivesPoints(const XYSeries::EXYSeries& curve) {
  return curve.IsDefined() && curve.GetNumPoints() > 0;
}

// The riprap, the granular layers in list order, the soil.
std::vector<PlottedCurve> PlottedCurves(RiprapCalcs::FilterCalcs::EFilterCalcs& set) {
  std::vector<PlottedCurve> plotted = {
      {"Riprap Gradation Curve", set.Riprap().GetGradationCurve(), MUcolor(255, 0, 0)}};
  std::size_t colour = 0;
  for (const auto& layer : set.Layers()) {
    if (layer->GetType() != EFilterBaseCalcs::GRANULAR) {
      continue;
    }
    plotted.push_back({layer->GetName() + " Gradation Curve", layer->GetGradationCurve(),
                       kLayerColours[colour % std::size(kLayerColours)]});
    if (GivesPoints(plotted.back().curve)) {
      ++colour;
    }
  }
  plotted.push_back({"Soil Gradation Curve", set.Soil().GetGradationCurve(), MUcolor(153, 102, 0)});
  return plotted;
}

}  // namespace

EPlot* PlotFilterGradationCurves(RiprapCalcs::FilterCalcs::EFilterCalcs& set,
                                 const QPoint& topLeft) {
  const std::vector<PlottedCurve> plotted = PlottedCurves(set);
  int points = 0;
  for (const PlottedCurve& entry : plotted) {
    if (GivesPoints(entry.curve)) {
      points = std::max(points, entry.curve.GetNumPoints());
    }
  }

  const QRect rect(topLeft, QSize(kPlotSize, kPlotSize));
  auto* plot = new EPlot(kScatterChart, kTitle, &rect, true, true);
  if (plot->GetHwnd() == nullptr) {
    delete plot;
    return nullptr;
  }
  DeletePlotWhenWindowCloses(plot);
  plot->SetPlotDefaults();
  plot->SetProperty(2617, 0);
  plot->SetProperty(2435, 0);
  plot->SetXAxisTitle(ShowsSI() ? "Grain Size in millimeters" : "Grain Size in inches");
  plot->SetYAxisTitle("Percent Finer by weight - %");
  plot->SetMainTitle(kTitle);
  plot->m_menu.SetMenuID(kPlotMenu);

  const int sets = static_cast<int>(plotted.size());
  EPlotData data;
  data.Initialize(sets, points, EPlotData::kXYPairs);
  bool zeroReported = false;
  for (int set = 0; set < sets; ++set) {
    const PlottedCurve& entry = plotted[static_cast<std::size_t>(set)];
    if (GivesPoints(entry.curve)) {
      for (int point = 0; point < entry.curve.GetNumPoints(); ++point) {
        const double size = entry.curve.GetXValue(point);
        // A log axis cannot place a size of 0: it stays out of the curve.
        if (size == 0.0) {
          if (!zeroReported) {
            zeroReported = true;
            ZovCalcs::ShowMessageBox(
                "Data contains an x value of zero.  The data can not be plotted on a "
                "log-linear scale.");
          }
          continue;
        }
        data.SetDataForPoint(set, point, ToShown(size, kSize), entry.curve.GetYValue(point));
      }
    }
    data.SetCurveName(set, entry.name);
    data.SetSubsetColor(set, entry.colour);
  }
  data.UpdatePlotFromData(plot->GetHwnd());
  for (int set = 0; set < sets; ++set) {
    plot->SetLineType(set, kLineType);
  }
  plot->SetYRange(0.0, 100.0, EPlot::kBothGiven);
  plot->m_legend.ShowLegend(true, -1);
  plot->SetProperty(PlotProperty::kXScale, PlotProperty::kLogScale);
  plot->SetProperty(3100, 0);
  plot->SetProperty(3034, 1);
  plot->SetProperty(3269, 1);
  plot->SetProperty(1923, 1);
  plot->RedrawPlot();
  return plot;
}
