/*
 * Draws the gradation curves of a filter design in one plot window. PlottedCurves gathers each
 * curve with its name and colour, and PlotFilterGradationCurves sizes the data to the longest of
 * them, converts the sizes to the shown units and hands the result to the window. A riprap or soil
 * curve without points still takes its place in the data with a name and colour, so the number of
 * sets follows the design and not what is defined.
 */
#include "calcs/protection/ui/FilterGradationPlot.h"

#include <QRect>
#include <algorithm>
#include <string>
#include <vector>

#include "kit/DisplayUnits.h"
#include "kit/GradationPlotWindow.h"
#include "tavikutil/Plot.h"
#include "tavikutil/PlotData.h"

using RiprapCalcs::FilterCalcs::EFilterBaseCalcs;

namespace {

// Wide enough for the size axis's decades beside a legend of whole curve names.
constexpr int kPlotWidth = 660;
constexpr int kPlotHeight = 500;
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
    // Only a layer that gives points uses up a colour, so an undefined layer leaves no gap in the
    // sequence. The sixth drawn layer has colour 5, and 5 % 5 = 0 starts again at blue.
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
  // Stays 0 when no curve gives points; the window is still opened then.
  int points = 0;
  for (const PlottedCurve& entry : plotted) {
    if (GivesPoints(entry.curve)) {
      points = std::max(points, entry.curve.GetNumPoints());
    }
  }

  EPlot* plot = Profiles::OpenGradationPlotWindow(kTitle, "Percent Finer by weight - %",
                                                  QRect(topLeft, QSize(kPlotWidth, kPlotHeight)));
  if (plot == nullptr) {
    return nullptr;
  }
  const int sets = static_cast<int>(plotted.size());
  EPlotData data;
  data.Initialize(sets, points, EPlotData::kXYPairs);
  bool zeroReported = false;
  // Inside this loop set is a curve's index and hides the filter design parameter of that name.
  for (int set = 0; set < sets; ++set) {
    const PlottedCurve& entry = plotted[static_cast<std::size_t>(set)];
    if (GivesPoints(entry.curve)) {
      for (int point = 0; point < entry.curve.GetNumPoints(); ++point) {
        const double size = entry.curve.GetXValue(point);
        // A log axis cannot place a size of 0: it stays out of the curve.
        if (!Profiles::ReportZeroSize(size, zeroReported)) {
          // Points keep their own index, so a size left out does not shift those after it.
          data.SetDataForPoint(set, point, ToShown(size, kSize), entry.curve.GetYValue(point));
        }
      }
    }
    data.SetCurveName(set, entry.name);
    data.SetSubsetColor(set, entry.colour);
  }
  plot->SetProperty(3269, 1);
  Profiles::ShowGradationPlotData(*plot, data);
  return plot;
}
