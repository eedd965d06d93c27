/*
 * Draws each riprap class as one closed outline on a percent-finer plot and picks the outline's
 * colour. ShowRiprapClassPlot opens the window first, then sizes one EPlotData for the largest
 * class, fills a set per class and hands the data over for drawing. AddBand delivers sizes in
 * inches, and they are converted only as each point is stored, to match the project's units.
 */
#include "calcs/profiles/ui/RiprapClassPlot.h"

#include <QRect>
#include <algorithm>
#include <string>

#include "core/KorvaneProject.h"
#include "core/UnitConverter.h"
#include "kit/GradationPlotWindow.h"
#include "kit/GridRowHelpers.h"
#include "tavikutil/PlotData.h"

namespace Profiles {
namespace {

constexpr int kPlotWidth = 600;
constexpr int kPlotHeight = 500;
constexpr int kColoursPerRound = 6;
constexpr int kDarkestRound = 3;
constexpr int kDarkeningStep = 50;

// The band of a class: the upper curve up, the lower curve back, the first upper point
// again to close it. Sizes (in) and percents.
void AddBand(const ERiprapClass& riprapClass, std::vector<double>& sizes,
             std::vector<double>& percents) {
  const XYSeries::EXYSeries& upper = riprapClass.m_upperLimit;
  const XYSeries::EXYSeries& lower = riprapClass.m_lowerLimit;
  for (int i = 0; i < upper.GetNumPoints(); ++i) {
    sizes.push_back(upper.GetXValue(i));
    percents.push_back(upper.GetYValue(i));
  }
  // Running the lower curve backwards continues from the end of the upper one, so the outline goes
  // round the band instead of jumping back to its start.
  for (int i = lower.GetNumPoints() - 1; i >= 0; --i) {
    sizes.push_back(lower.GetXValue(i));
    percents.push_back(lower.GetYValue(i));
  }
  // An empty upper curve has no first point to return to, so the outline is then left without a
  // closing point.
  if (upper.GetNumPoints() > 0) {
    sizes.push_back(upper.GetXValue(0));
    percents.push_back(upper.GetYValue(0));
  }
}

// Points per set: room for the longer curve twice and the closing point.
int PointsPerSet(const std::vector<ERiprapClass>& classes) {
  int points = 0;
  for (const ERiprapClass& riprapClass : classes) {
    const int longer =
        std::max(riprapClass.m_upperLimit.GetNumPoints(), riprapClass.m_lowerLimit.GetNumPoints());
    // All sets share one size, so the largest class decides. Curves of 5 and 4 points need 5 + 4 +
    // 1 = 10 places and get 2 * 5 + 1 = 11.
    points = std::max(points, 2 * longer + 1);
  }
  return points;
}

unsigned char Darkened(unsigned component, int steps) {
  // The subtraction is done in int because unsigned arithmetic would wrap round: 128 less three
  // steps is -22, which the next line raises to 0.
  const int darker = static_cast<int>(component) - steps * kDarkeningStep;
  return static_cast<unsigned char>(std::max(darker, 0));
}

}  // namespace

MUcolor GetPlotSubsetColor(int subset) {
  static const GridColour kBaseColours[kColoursPerRound] = {
      GridWarningColor, GridMagenta, GridBlue, GridStatusColor, GridYellow, GridOrange};
  const int index = std::max(subset, 0);
  const GridColour base = kBaseColours[index % kColoursPerRound];
  // Subset 8 takes base colour 8 % 6 = 2, blue, one step darker as 8 / 6 = 1. From subset 18 on
  // the steps stay at 3, so subsets 18 and 24 look the same.
  const int steps = std::min(index / kColoursPerRound, kDarkestRound);
  // The packed colour is taken apart from its lowest byte upwards.
  return MUcolor(Darkened(base & 0xFF, steps), Darkened((base >> 8) & 0xFF, steps),
                 Darkened((base >> 16) & 0xFF, steps));
}

EPlot* ShowRiprapClassPlot(const std::vector<ERiprapClass>& classes, const QPoint& topLeft) {
  const bool si = KorvaneProject::EKorvaneProject::GetUnits();
  EPlot* plot = OpenGradationPlotWindow(kSemiLogGradationTitle, kPercentFinerBySize,
                                        QRect(topLeft, QSize(kPlotWidth, kPlotHeight)));
  if (plot == nullptr) {
    return nullptr;
  }
  const int sets = static_cast<int>(classes.size());
  EPlotData data;
  data.Initialize(sets, PointsPerSet(classes), EPlotData::kXYPairs);
  // Declared outside the loop over the sets so that the flag carries over from one class to the
  // next.
  bool zeroReported = false;
  for (int set = 0; set < sets; ++set) {
    const ERiprapClass& riprapClass = classes[static_cast<std::size_t>(set)];
    std::vector<double> sizes;
    std::vector<double> percents;
    AddBand(riprapClass, sizes, percents);
    for (std::size_t point = 0; point < sizes.size(); ++point) {
      const double size = si ? UnitConverter::ConvertUnits("in", "mm", sizes[point]) : sizes[point];
      // The log axis leaves the point out; the user is told once per plot.
      ReportZeroSize(size, zeroReported);
      data.SetDataForPoint(set, static_cast<int>(point), size, percents[point]);
    }
    data.SetCurveName(set, riprapClass.GetName());
    // The colour follows the position in the list, so reordering the classes changes their
    // colours.
    data.SetSubsetColor(set, GetPlotSubsetColor(set));
  }
  ShowGradationPlotData(*plot, data);
  return plot;
}

}  // namespace Profiles
