/*
 * Turns computed particle counts into named, coloured lists of points for a semi-log plot. Three
 * entry points serve a single count, a gradation analysis and a photo set; each starts with an
 * empty result and appends its curves in order. Points pass through one function that also raises
 * the result's flag for sizes of 0 or less, and sizes are converted from inches just before that.
 * Whatever needs computing is computed on copies, so the caller's objects keep their state.
 */
#include "calcs/gradation/GradationPlotData.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "calcs/profiles/ProfileDatabase.h"
#include "core/UnitConverter.h"

namespace WolmanCountCalcs {
namespace {

using ParticleCountCalcs::EParticleCountCalcs;

// A class at or above this percent finer ends a curve: nothing coarser is drawn.
constexpr double kLastPercent = 99.99999;

const char kCountCurveName[] = "Semi-log Gradation Plot";

double ShownSize(double inches, bool si) {
  return si ? UnitConverter::ConvertUnits("in", "mm", inches) : inches;
}

// Appends a point; a size of 0 or less is kept and noted.
void AddPoint(GradationPlotData& data, GradationCurve& curve, double size, double percent) {
  if (size <= 0.0) {
    data.hasZeroSize = true;
  }
  curve.sizes.push_back(size);
  curve.percents.push_back(percent);
}

// Pairs class bounds with fractions by index, as far as the shorter list goes, and stops after the
// first point that reaches the last percent. For positive sizes with fractions 0, 0.4, 1 and 1,
// the points are 0, 40 and 100 %; when empty classes are skipped, 40 and 100 %. The count must
// have been computed beforehand.
void AddCountPoints(GradationPlotData& data, GradationCurve& curve,
                    const EParticleCountCalcs& count, bool si, bool skipEmptyClasses) {
  const std::size_t classes = std::min(count.m_categorySizes.size(), count.m_fractionFiner.size());
  for (std::size_t i = 0; i < classes; ++i) {
    const double size = ShownSize(count.m_categorySizes[i], si);
    const double percent = count.m_fractionFiner[i] * 100.0;
    if (skipEmptyClasses && (size <= 0.0 || percent <= 0.0)) {
      // A skipped size still raises the flag, so the caller learns of it although the curve holds
      // no such point.
      if (size <= 0.0) {
        data.hasZeroSize = true;
      }
      continue;
    }
    AddPoint(data, curve, size, percent);
    // Tested after the point is added, so the curve includes its 100 % end. A skipped class never
    // gets here and cannot end the curve.
    if (percent >= kLastPercent) {
      return;
    }
  }
}

void AddSeriesPoint(GradationPlotData& data, GradationCurve& curve,
                    const XYSeries::EXYSeries& series, int point, bool si) {
  AddPoint(data, curve, ShownSize(series.GetXValue(point), si), series.GetYValue(point));
}

// The band's outline: the upper curve up, the lower curve back down, closed on the first
// upper point.
void AddBandPoints(GradationPlotData& data, GradationCurve& curve, const EParticleCountCalcs& band,
                   bool si) {
  const XYSeries::EXYSeries& upper = band.m_upperRange;
  const XYSeries::EXYSeries& lower = band.m_lowerRange;
  for (int i = 0; i < upper.GetNumPoints(); ++i) {
    AddSeriesPoint(data, curve, upper, i, si);
  }
  // Running the lower curve backwards keeps the outline from crossing over to its far end: three
  // upper and three lower points give seven in all, the last equal to the first.
  for (int i = lower.GetNumPoints() - 1; i >= 0; --i) {
    AddSeriesPoint(data, curve, lower, i, si);
  }
  if (upper.GetNumPoints() > 0) {
    AddSeriesPoint(data, curve, upper, 0, si);
  }
}

// The class name of a computed band; "User-Defined" for a band of its own.
std::string BandClassName(const EParticleCountCalcs& band) {
  // The class is looked up in the profile current at the time of the call, so the name can change
  // with the profile; a negative position means that it has no such class.
  const Profiles::EProfile& profile = ProfileDatabase::GetCurrentProfile();
  const int position = ParticleCountCalcs::RiprapClassPosition(profile, band.m_riprapIndex);
  return position < 0 ? "User-Defined"
                      : profile.m_riprapClasses[static_cast<std::size_t>(position)].GetName();
}

void AddGradationCurve(GradationPlotData& data, const EWolmanCountCalcs& analysis, int index,
                       bool si) {
  EParticleCountCalcs gradation = analysis.m_particleCounts[static_cast<std::size_t>(index)];
  gradation.Compute();
  GradationCurve curve;
  curve.name = gradation.GetName();
  // The colour follows the number of curves already in the result, not the index: a gradation
  // plotted alone is blue wherever it stands in the list.
  curve.colour = GradationCurveColourAt(static_cast<int>(data.curves.size()));
  const int set = analysis.FindImageGradationForCount(static_cast<unsigned>(index));
  // The order of the cases matters: a riprap band is drawn as a band before any photo set is
  // considered, and an image gradation without a set falls through all of them.
  if (gradation.m_gradationType == ParticleCountCalcs::kStandardRiprap) {
    curve.name += ": " + BandClassName(gradation);
    AddBandPoints(data, curve, gradation, si);
  } else if (set >= 0) {
    DigitalGradationCalcs::EDigitalGradationMainCalc photoSet =
        analysis.m_imageGradations[static_cast<std::size_t>(set)];
    // Must come before the set's count is read below, since the points are taken from what it
    // computes.
    photoSet.ComputeData();
    curve.name = photoSet.GetName();
    AddCountPoints(data, curve, photoSet.m_particleCount, si, true);
  } else if (gradation.m_gradationType != ParticleCountCalcs::kImageGradation) {
    AddCountPoints(data, curve, gradation, si, true);
  }
  // Appended even without points, so that curve positions and colours keep in step with the
  // gradations when all are plotted.
  data.curves.push_back(curve);
}

}  // namespace

// Gives 0 when there are no curves or none has points.
int GradationPlotData::PointsPerCurve() const {
  std::size_t points = 0;
  for (const GradationCurve& curve : curves) {
    points = std::max(points, curve.sizes.size());
  }
  return static_cast<int>(points);
}

GradationCurveColour GradationCurveColourAt(int curve) {
  static const GradationCurveColour kColours[] = {{0, 0, 255},   {255, 0, 255}, {255, 0, 0},
                                                  {255, 255, 0}, {0, 255, 255}, {0, 255, 0},
                                                  {153, 102, 0}};
  constexpr int kCount = static_cast<int>(std::size(kColours));
  // The second remainder brings negative numbers into range, as % keeps the sign in C++: -1 gives
  // -1, then 6, the last colour. Curve 8 gives 1, the second.
  return kColours[((curve % kCount) + kCount) % kCount];
}

GradationPlotData ParticleCountPlotData(const EParticleCountCalcs& count, bool si) {
  GradationPlotData data;
  GradationCurve curve;
  curve.name = kCountCurveName;
  curve.colour = GradationCurveColourAt(0);
  // Nothing is computed here: the classes are read as they stand, and those with a size or percent
  // of 0 are kept.
  AddCountPoints(data, curve, count, si, false);
  data.curves.push_back(curve);
  return data;
}

GradationPlotData AnalysisPlotData(const EWolmanCountCalcs& analysis, int index, bool si) {
  GradationPlotData data;
  const int gradations = static_cast<int>(analysis.m_particleCounts.size());
  // Any negative index selects all gradations, not just -1.
  if (index < 0) {
    for (int i = 0; i < gradations; ++i) {
      AddGradationCurve(data, analysis, i, si);
    }
  } else if (index < gradations) {
    AddGradationCurve(data, analysis, index, si);
  }
  return data;
}

GradationPlotData PhotoSetPlotData(const DigitalGradationCalcs::EDigitalGradationMainCalc& set,
                                   bool si) {
  GradationPlotData data;
  // The photographs are read through a copy: the set's own are reached for writing only.
  DigitalGradationCalcs::EDigitalGradationMainCalc photos = set;
  for (int i = 0; i < photos.GetNumberOfGradations(); ++i) {
    GradationCurve curve;
    curve.name = photos.GetPhotoFileName(i);
    curve.colour = GradationCurveColourAt(i);
    const XYSeries::EXYSeries sizes = photos.GetGradation(i).GetGradationCurve();
    // Sizes held without a scale are no sizes of the photograph: it is not drawn.
    if (photos.GetGradation(i).IsSetUp() && sizes.GetNumPoints() > 0) {
      // A fresh copy of the combined count for each photograph keeps the set's other settings,
      // while the next line replaces all its transects with this photograph's sizes. The classes
      // still hold the combined result until Compute has run.
      EParticleCountCalcs count = photos.GetParticleCount();
      count.m_transects.assign(1, sizes);
      count.Compute(true);
      AddCountPoints(data, curve, count, si, false);
    }
    // A photograph without points still gets its curve, so curve i stays photograph i.
    data.curves.push_back(curve);
  }
  return data;
}

}  // namespace WolmanCountCalcs
