/*
 * Draws a channel's section as an x-y plot in the shown units. ShownShape converts the stored
 * lengths, BuildSectionOutline turns the shape into point lists, and PlotChannelSection makes one
 * curve of each list. Data, names, colours and line types are all matched by a curve's position in
 * the sets vector: the channel first, then the walls, then the water.
 */
#include "calcs/channel/ui/ChannelSectionPlot.h"

#include <algorithm>

#include "calcs/channel/ChannelSectionOutline.h"
#include "kit/DisplayUnits.h"
#include "tavikutil/Plot.h"
#include "tavikutil/PlotData.h"
#include "tavikutil/RightMenu.h"

namespace {

// Line types of the plot layer: 1 a thin dash, 9 a medium solid line.
constexpr int kDashedLine = 1;
constexpr int kSolidLine = 9;

ChannelCalcs::SectionShapeInput ShownShape(const ChannelCalcs::EChannelCalcs& channel) {
  using DisplayUnits::kLength;
  ChannelCalcs::SectionShapeInput input;
  input.channelType = channel.GetChannelType();
  input.depth = ToShown(channel.GetChannelDepth(), kLength);
  input.width = ToShown(channel.GetChannelWidth(), kLength);
  input.diameter = ToShown(channel.GetPipeDiameter(), kLength);
  // Side slopes are ratios of two lengths, so they are the same number in either unit system and
  // go over unconverted.
  input.sideSlope1 = channel.GetSideSlope1();
  input.sideSlope2 = channel.GetSideSlope2();
  const ChannelCalcs::EIrregularChannelData& section = channel.GetCrossSection();
  for (const double station : section.stations) {
    input.stations.push_back(ToShown(station, kLength));
  }
  for (const double elevation : section.elevations) {
    input.elevations.push_back(ToShown(elevation, kLength));
  }
  // One unit of the shown system above the water surface.
  input.wallFreeboard = 1.0;
  return input;
}

// One curve to draw. It points at a list inside the outline and owns nothing, so the outline must
// outlive it.
struct DrawnSet {
  const std::vector<ChannelCalcs::SectionPoint>* points;
  const char* name;
  MUcolor colour;
  int lineType;
};

}  // namespace

EPlot* PlotChannelSection(const ChannelCalcs::EChannelCalcs& channel) {
  const ChannelCalcs::ChannelSectionOutline outline =
      ChannelCalcs::BuildSectionOutline(ShownShape(channel));
  // An empty title marks a shape without a drawing. Leaving here means no plot window has been
  // created yet.
  if (outline.title.empty()) {
    return nullptr;
  }
  std::vector<DrawnSet> sets = {{&outline.channel, "Channel", MUcolor(0, 0, 0), kSolidLine}};
  for (const auto& wall : outline.walls) {
    sets.push_back({&wall, "Extended Channel", MUcolor(255, 0, 0), kDashedLine});
  }
  for (const auto& water : outline.waters) {
    sets.push_back({&water, "Water Surface", MUcolor(0, 0, 255), kSolidLine});
  }
  // The plot data is sized as curves times points, so the longest list sets the second size: lists
  // of 4, 2, 2 and 9 points need 9. A shorter list fills just its own first points.
  std::size_t points = 0;
  for (const DrawnSet& set : sets) {
    points = std::max(points, set.points->size());
  }
  auto* plot = new EPlot(304, outline.title.c_str(), nullptr, true, true);
  EPlotData data;
  data.Initialize(static_cast<int>(sets.size()), static_cast<int>(points), EPlotData::kXYPairs);
  for (std::size_t s = 0; s < sets.size(); ++s) {
    const int set = static_cast<int>(s);
    for (std::size_t i = 0; i < sets[s].points->size(); ++i) {
      const ChannelCalcs::SectionPoint& point = (*sets[s].points)[i];
      data.SetDataForPoint(set, static_cast<int>(i), point.x, point.y);
    }
    data.SetCurveName(set, sets[s].name);
    data.SetSubsetColor(set, sets[s].colour);
  }
  data.UpdatePlotFromData(plot->GetHwnd());
  for (std::size_t s = 0; s < sets.size(); ++s) {
    plot->SetLineType(static_cast<int>(s), sets[s].lineType);
  }
  plot->SetProperty(2617, 0);
  plot->SetProperty(2435, 0);
  const bool si = ShowsSI();
  plot->SetMainTitle(outline.title);
  plot->SetXAxisTitle(si ? "Station (m)" : "Station (ft)");
  plot->SetYAxisTitle(si ? "Elevation (m)" : "Elevation (ft)");
  plot->m_legend.ShowLegend(false, EPlotLegend::kBottom);
  plot->m_menu.SetMenuID(kProgramPlotMenu);
  plot->RedrawPlot();
  return plot;
}
