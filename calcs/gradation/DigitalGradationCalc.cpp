/*
 * Measures the particles in a photograph through a chain of image steps, from cropping over
 * thresholding and watershed to fitted ellipses and a size series. ComputeData runs the steps in
 * order, each working on what earlier ones left in m_stages and the other members. m_stageCount
 * holds the number of steps done, or -1 when no photograph is loaded; setters lower it, so that
 * the next run repeats only what a change affects. Cards saves and reads the settings, the size
 * series and the edge particles, but no images.
 */
#include "calcs/gradation/DigitalGradationCalc.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <filesystem>
#include <limits>
#include <new>
#include <sstream>

#include <opencv2/imgproc.hpp>

#include "calcs/gradation/DoubtfulResult.h"
#include "calcs/gradation/GradationRanges.h"
#include "calcs/gradation/GradationResults.h"
#include "calcs/gradation/MedianBlur.h"
#include "calcs/gradation/PhotoInputs.h"
#include "calcs/gradation/RollingBall.h"
#include "calcs/gradation/Segmentation.h"
#include "calcs/photos/PhotoReader.h"
#include "core/BusyCursor.h"
#include "core/CardTable.h"
#include "core/ImageFiles.h"
#include "core/KorvaneProject.h"
#include "core/ShownQuantity.h"
#include "core/TextHelpers.h"

namespace DigitalGradationCalcs {
namespace {

// Automatic resizing scales a crop to about this many pixels.
constexpr double kManageablePixels = 4000000.0;
// No resized image exceeds this many pixels.
constexpr double kLargestResizedPixels = 50000000.0;
// The limits come from the declared ranges, so the setters clamp to the same bounds that
// SettingOutOfRange judges by.
constexpr int kSmallestResizePercentage = static_cast<int>(GradationRanges::kResolution.minimum);
constexpr int kLargestResizePercentage = static_cast<int>(GradationRanges::kResolution.maximum);
constexpr int kLargestMedianRadius = static_cast<int>(GradationRanges::kMedianRadius.maximum);
constexpr int kLargestThreshold = static_cast<int>(GradationRanges::kThreshold.maximum);
constexpr int kLargestRollingBallRadius = static_cast<int>(GradationRanges::kBallRadius.maximum);
constexpr int kLargestMorphologicIterations =
    static_cast<int>(GradationRanges::kIterations.maximum);

// Indexed by step number, 0 to 10, so a new step needs its text at the same place. Step 3 has an
// empty text because step 1 already makes the resized image.
const char* const kStepStatus[] = {
    "Correcting For Tilt",    "Cropping",
    "Converting to 8-Bit",    "",
    "Applying Median Filter", "Subtracting Background",
    "Thresholding",           "Watershedding",
    "Generating Polygons",    "Generating Ellipses",
    "Generating Results",
};

// A static inside the function is built on first use, so the hook can be set at any time, even
// during start-up of other static objects.
ResultsViewHook& ResultsView() {
  static ResultsViewHook hook;
  return hook;
}

// The count of the sizes, weighed as given.
WolmanCountCalcs::ParticleCountCalcs::EParticleCountCalcs CountOf(const XYSeries::EXYSeries& sizes,
                                                                  int countType,
                                                                  double correctionFactor,
                                                                  bool weightContainer) {
  WolmanCountCalcs::ParticleCountCalcs::EParticleCountCalcs count;
  // All the sizes go in as one transect.
  count.m_transects.assign(1, sizes);
  count.m_countType = countType;
  count.m_correctionFactor = correctionFactor;
  count.m_weightContainer = weightContainer;
  count.Compute(true);
  return count;
}

// The particles at the positions given (those touching the analysed area's edge): how many,
// their share of the weight (each particle weighing its size to the correction factor's power
// where the count weighs by size), and the reported sizes of the count that they move.
EdgeParticles EdgeParticlesOf(const XYSeries::EXYSeries& sizes, const std::vector<int>& edge,
                              int countType, double correctionFactor, bool weightContainer) {
  EdgeParticles outcome;
  outcome.particles = sizes.GetNumPoints();
  // Copied whole and then emptied, so that the series without edge particles keeps everything but
  // the points.
  XYSeries::EXYSeries inside = sizes;
  inside.SetNumPoints(0);
  double edgeWeight = 0.0;
  double weight = 0.0;
  for (int i = 0; i < sizes.GetNumPoints(); ++i) {
    const double size = sizes.GetYValue(i);
    // With a correction factor of 2, sizes 1 and 3 weigh 1 and 9; if the larger one touches the
    // edge, its share is 9 / 10 = 0.9. Counted by number, both weigh 1 and the share is 0.5.
    const double particleWeight = weightContainer ? std::pow(size, correctionFactor) : 1.0;
    weight += particleWeight;
    // The search needs the positions in ascending order, which GenerateEllipses produces and the
    // card reader insists on.
    if (std::binary_search(edge.begin(), edge.end(), i)) {
      ++outcome.touching;
      edgeWeight += particleWeight;
    } else {
      inside.AddPoint(sizes.GetXValue(i), size, "");
    }
  }
  // No particle at the edge, or no usable weight (zero or NaN): the share stays at its initial
  // value and the division below is not reached.
  if (outcome.touching == 0 || !(weight > 0.0)) {
    return outcome;
  }
  outcome.weightShare = edgeWeight / weight;
  // Below this share the two counts are not made at all, and the list of moved sizes stays empty.
  if (outcome.weightShare < kLeastMovingWeightShare) {
    return outcome;
  }
  using WolmanCountCalcs::ParticleCountCalcs::kCountResults;
  const auto all = CountOf(sizes, countType, correctionFactor, weightContainer);
  const auto without = CountOf(inside, countType, correctionFactor, weightContainer);
  const bool si = KorvaneProject::EKorvaneProject::GetUnits();
  const auto shown = [si](const auto& result, const auto& count) {
    const KeywordCards::ShownQuantity line = KeywordCards::ReportLine(result, count, si);
    return TextHelpers::FixedToText(line.value, line.decimals) + " " + line.unit;
  };
  for (const auto* result : kCountResults) {
    const double with = result->ShownValue(all);
    const double alone = result->ShownValue(without);
    // The shift is measured against the value of the full count. A result that is not positive in
    // either count is left out, since there is nothing to compare.
    if (with > 0.0 && alone > 0.0 && std::fabs(alone - with) > kMovedSizeShare * with) {
      outcome.moved.push_back({result->label, shown(*result, all), shown(*result, without)});
    }
  }
  return outcome;
}

// One switch for the whole process, not for one photograph: it applies to each block read after it
// is set.
bool& LoadPhotosOnRead() {
  static bool load = true;
  return load;
}

// A real number as an int, clamped to the int range first.
int ClampToInt(double value) {
  // std::clamp does not catch a NaN, and converting one to int is undefined, so it is turned into
  // 0 first.
  if (std::isnan(value)) {
    return 0;
  }
  return static_cast<int>(
      std::clamp(value, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// A side never falls below one pixel: 30 x 4 at 10 percent becomes 3 x 1, though 0.4 rounds to 0.
cv::Size ResizedSize(cv::Size size, int percent) {
  const double f = percent / 100.0;
  return {std::max(1, ClampToInt(std::round(size.width * f))),
          std::max(1, ClampToInt(std::round(size.height * f)))};
}

// The largest whole percentage, at most the one asked, whose resized image stays within
// the pixel limit.
int PercentageWithinLimit(cv::Size size, int percent) {
  // Steps down one percent at a time. A 10000 x 10000 image asked at 100 percent ends at 70: 71
  // percent would still be 50,410,000 pixels, 70 percent is 49,000,000. The smallest percentage is
  // returned even if it exceeds the limit.
  while (percent > kSmallestResizePercentage) {
    const cv::Size resized = ResizedSize(size, percent);
    if (static_cast<double>(resized.width) * resized.height <= kLargestResizedPixels) {
      break;
    }
    --percent;
  }
  return percent;
}

bool IsRegularFile(const std::string& path) {
  // The error code keeps the call from throwing; a path that cannot be examined simply counts as
  // no file.
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

float ClampFloodDepth(double depth) {
  return static_cast<float>(std::clamp(depth, GradationRanges::kFloodDepth.minimum,
                                       GradationRanges::kFloodDepth.maximum));
}

// A depth read as the nearest single-precision value; one beyond that precision's reach
// is held at its largest value, still outside its range.
float ReadFloodDepth(double depth) {
  const double largest = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(depth, -largest, largest));
}

// A single-precision setting as its range judges it: the value a bound rounds to counts as
// that bound (0.01 is stored a little below 0.01).
double AsJudged(float value, const ValueRanges::ValueRange& range) {
  if (value == static_cast<float>(range.minimum)) {
    return range.minimum;
  }
  return value == static_cast<float>(range.maximum) ? range.maximum : value;
}

// Outside its range, and not the 0 that stands for a value not entered yet.
bool IsRefused(const ValueRanges::ValueRange& range, double value) {
  return !ValueRanges::InRange(range, value) && !ValueRanges::StandsForNotEntered(range, value);
}

std::string CropText(const CropRect& rect) {
  return TextHelpers::IntToText(rect.left) + ", " + TextHelpers::IntToText(rect.top) + ", " +
         TextHelpers::IntToText(rect.right) + ", " + TextHelpers::IntToText(rect.bottom);
}

// The photograph's path; the photograph is read with it unless reading photographs is off.
KeywordCards::CardField<EDigitalGradationCalc> PhotoPathCard() {
  // Starts from the plain text card and replaces only its reader, so writing stays that of any
  // text card.
  KeywordCards::CardField<EDigitalGradationCalc> field =
      KeywordCards::TextCard("FILENAME", &EDigitalGradationCalc::m_photoPath);
  field.read = [](EDigitalGradationCalc& calc, KeywordCards::Card& card, std::FILE*) {
    const std::string path = KeywordCards::CardText(card);
    if (LoadPhotosOnRead()) {
      // A photograph that cannot be read does not fail the card, and its path is kept. A
      // successful read sets the crop to the whole photograph, so the saved crop must be read
      // after this card.
      calc.SetPhoto(path, true);
    } else {
      calc.m_photoPath = path;
    }
    return true;
  };
  return field;
}

// A whole number within the int range (a corner of the crop in pixels, a particle's position),
// read whole (text inside it is named as every number card's is).
bool WholeCardNumber(const std::string& keyword, const std::string& word, int& number) {
  const double value = KeywordCards::CardRealOf(keyword, word);
  // The floor test refuses fractions, and a NaN as well, since it is unequal even to itself. The
  // limits are tested before the cast, which would be undefined outside the int range.
  if (value != std::floor(value) || value < INT_MIN || value > INT_MAX) {
    return false;
  }
  number = static_cast<int>(value);
  return true;
}

// The crop as left, top, right, bottom. A card that holds other than four whole numbers (a
// card joined to it by a lost line end, a corner lost or given with decimals) or a rectangle
// that is not ordered is named and not used: the crop stays as it was, as it does for the
// crop of a photograph never opened (all four 0).
KeywordCards::CardField<EDigitalGradationCalc> CropRectCard() {
  return {"CROPRECT_LTRB",
          [](EDigitalGradationCalc& calc, KeywordCards::Card& card, std::FILE*) {
            std::vector<std::string> parts;
            TextHelpers::SplitString(card.value, parts, ", ;\t/", false);
            CropRect rect;
            // The corners go into a local rectangle first, so a card that turns out bad at its
            // third number leaves nothing half-read in the calculation.
            if (parts.size() != 4 || !WholeCardNumber(card.keyword, parts[0], rect.left) ||
                !WholeCardNumber(card.keyword, parts[1], rect.top) ||
                !WholeCardNumber(card.keyword, parts[2], rect.right) ||
                !WholeCardNumber(card.keyword, parts[3], rect.bottom)) {
              KeywordCards::ReportCardProblem(KeywordCards::ValueNotUsedProblem(
                  card.keyword, card.value, "not four whole numbers of pixels"));
            } else if (rect.left == 0 && rect.top == 0 && rect.right == 0 && rect.bottom == 0) {
              // No crop was set (a photograph never opened): the photograph's own stays.
            } else if (rect.right <= rect.left || rect.bottom <= rect.top) {
              KeywordCards::ReportCardProblem(KeywordCards::ValueNotUsedProblem(
                  card.keyword, card.value,
                  "no rectangle (its right must lie beyond its left, its bottom below its top)"));
            } else {
              calc.m_cropRect = rect;
            }
            return true;
          },
          [](const EDigitalGradationCalc& calc, const KeywordCards::CardLayout& layout,
             std::FILE* out) {
            return KeywordCards::WriteLaidOutCard(layout, "CROPRECT_LTRB",
                                                  CropText(calc.m_cropRect), out);
          }};
}

// The particles that touch the analysed area's edge, as positions in the size series read
// before the card, ascending; written only where there are any, so that a photograph without
// them (or computed before they were known) saves as it always did. A card that names other
// than ascending positions of the series is named and not used: none are known then.
KeywordCards::CardField<EDigitalGradationCalc> EdgeParticlesCard() {
  static constexpr const char* kKeyword = "EDGEPARTICLES";
  return {kKeyword,
          [](EDigitalGradationCalc& calc, KeywordCards::Card& card, std::FILE*) {
            std::vector<std::string> parts;
            TextHelpers::SplitString(card.value, parts, " \t", false);
            std::vector<int> positions;
            int position = 0;
            for (const std::string& part : parts) {
              // In a series of five particles "0 3 4" is accepted, while "0 5" lies beyond the end
              // and "0 3 3" repeats a position. The length is that of the series read so far, so
              // the series has to come first in the block.
              const bool whole = WholeCardNumber(card.keyword, part, position) && position >= 0 &&
                                 position < calc.GetGradationCurve().GetNumPoints() &&
                                 (positions.empty() || position > positions.back());
              if (!whole) {
                KeywordCards::ReportCardProblem(KeywordCards::ValueNotUsedProblem(
                    card.keyword, card.value,
                    "not ascending positions of the particles in the size series before it"));
                // One bad position discards the whole list, and the assignment below then also
                // replaces what was known before.
                positions.clear();
                break;
              }
              positions.push_back(position);
            }
            calc.m_edgeParticles = positions;
            return true;
          },
          [](const EDigitalGradationCalc& calc, const KeywordCards::CardLayout& layout,
             std::FILE* out) {
            if (calc.m_edgeParticles.empty()) {
              return true;
            }
            std::string text;
            for (const int position : calc.m_edgeParticles) {
              if (!text.empty()) {
                text += ' ';
              }
              text += TextHelpers::IntToText(position);
            }
            return KeywordCards::WriteLaidOutCard(layout, kKeyword, text, out);
          }};
}

// One coordinate of a point of the scale line, in pixels.
KeywordCards::CardField<EDigitalGradationCalc> PointCoordinateCard(
    std::string keyword, cv::Point EDigitalGradationCalc::*point, int cv::Point::*coordinate) {
  // Copied before the keyword is moved into the field, because the writer needs the name as well.
  const std::string name = keyword;
  return {std::move(keyword),
          [point, coordinate](EDigitalGradationCalc& calc, KeywordCards::Card& card, std::FILE*) {
            calc.*point.*coordinate = KeywordCards::CardInt(card);
            return true;
          },
          [point, coordinate, name](const EDigitalGradationCalc& calc,
                                    const KeywordCards::CardLayout& layout, std::FILE* out) {
            return KeywordCards::WriteLaidOutCard(
                layout, name, TextHelpers::IntToText(calc.*point.*coordinate), out);
          }};
}

}  // namespace

void SetResultsViewHook(ResultsViewHook hook) {
  ResultsView() = std::move(hook);
}

void EDigitalGradationCalc::SetLoadPhotosOnRead(bool load) {
  LoadPhotosOnRead() = load;
}

// One slot for each stage image up to the ellipses. The results stage has no image of its own;
// GetViewImage shows the ellipses for it.
EDigitalGradationCalc::EDigitalGradationCalc() : m_stages(SHAPE_ELLIPSES + 1) {}

// Stops once the watershed regions exist; outlines, ellipses and sizes are left to a later
// ComputeData with a higher stage.
bool EDigitalGradationCalc::Compute() {
  return ComputeData(WATERSHED);
}

// Tries the stored path first, against the project's present and previous paths, then the
// alternative path if it names a file. An empty string means that no photograph was found.
std::string EDigitalGradationCalc::ResolvePhotoPath() const {
  using KorvaneProject::EKorvaneProject;
  const std::string file = ImageFiles::ResolveStoredPath(m_photoPath, EKorvaneProject::GetPath(),
                                                         EKorvaneProject::GetPreviousPath());
  if (!file.empty()) {
    return file;
  }
  return IsRegularFile(m_alternativePath) ? m_alternativePath : std::string();
}

// The path is stored before anything can fail, so an unreadable photograph keeps it. ReleaseImages
// sets the stage count to -1 and only success raises it to 0, so ComputeData tries the file again
// after a failure. With quiet set, no status is shown.
bool EDigitalGradationCalc::SetPhoto(const std::string& path, bool quiet) {
  m_photoPath = path;
  ReleaseImages();
  m_foregroundFraction = -1.0;
  const auto status = [&](const char* text) {
    if (!quiet) {
      m_progress.ShowStatus(text);
    }
  };
  if (path.empty()) {
    status("No Photo Path Given");
    return false;
  }
  const std::string file = ResolvePhotoPath();
  const cv::Mat photo = file.empty() ? cv::Mat() : PhotoReader::ReadPhoto(file);
  if (photo.empty()) {
    status("Error Reading Image");
    return false;
  }
  m_stages[PHOTO] = photo;
  m_cropRect = {0, 0, photo.cols, photo.rows};
  m_stageCount = 0;
  status("Image Read");
  return true;
}

// Takes a photograph from memory: 8 bits deep with one or three channels, anything else is
// refused. The stored path is not changed, and a later reload reads from that path.
bool EDigitalGradationCalc::SetPhotoImage(const cv::Mat& photo) {
  ReleaseImages();
  m_foregroundFraction = -1.0;
  if (photo.empty() || photo.depth() != CV_8U || (photo.channels() != 1 && photo.channels() != 3)) {
    return false;
  }
  cv::Mat colour;
  // A grey image is widened to three channels because ConvertToGrey expects colour. The other
  // branch clones, so later changes to the caller's pixels do not reach the analysis.
  if (photo.channels() == 1) {
    cv::cvtColor(photo, colour, cv::COLOR_GRAY2BGR);
  } else {
    colour = photo.clone();
  }
  m_stages[PHOTO] = colour;
  m_cropRect = {0, 0, colour.cols, colour.rows};
  m_stageCount = 0;
  return true;
}

bool EDigitalGradationCalc::ReloadPhoto() {
  return SetPhoto(m_photoPath, false);
}

// Runs the steps from m_stageCount up to stage - 1: with a count of 4 and a stage of 8, steps 4,
// 5, 6 and 7. Returns false when the photograph, a setting or a step fails, or the user cancels.
bool EDigitalGradationCalc::ComputeData(int stage) {
  const BusyCursor::ScopedBusyCursor busy;
  m_progress.ShowStatus("Beginning Calculations...");
  const auto start = std::chrono::steady_clock::now();
  if (m_stageCount < 0) {
    if (!ReloadPhoto()) {
      m_progress.ShowStatus("No Image Selected");
      return false;
    }
    m_progress.ShowStatus("Image Reloaded");
  }
  // The count is at least 0 here, so a negative stage also returns true at this point;
  // GetViewImage tests for it separately.
  if (m_stageCount >= stage) {
    m_progress.ShowStatus("Image Already Calculated");
    return true;
  }
  if (static_cast<unsigned>(stage) > RESULTS) {
    m_progress.ShowStatus("Index beyond acceptable range");
    return false;
  }
  // Settings are judged before the first step runs, so a bad late setting is reported at once and
  // not after minutes of work on the earlier steps.
  if (const std::string refused = SettingOutOfRange(stage); !refused.empty()) {
    m_progress.ShowStatus(refused);
    return false;
  }
  m_progress.SetRange(m_stageCount, stage);
  // Held for the whole run and given back to the pool on whichever return ends it.
  ScopedAnalysisBuffers buffers;
  while (m_stageCount < stage) {
    // Catches a cancel between two steps; the background and watershed steps report one from
    // within as kCancelled.
    if (m_progress.IsCancelRequested()) {
      return Cancel();
    }
    m_progress.SetPosition(m_stageCount);
    m_progress.ShowStatus(kStepStatus[m_stageCount]);
    const StepOutcome outcome = RunStep(m_stageCount, buffers.Get());
    if (outcome == StepOutcome::kCancelled) {
      return Cancel();
    }
    if (outcome == StepOutcome::kFailed) {
      // Nothing after the failed step may be shown or computed from stale images.
      ReleaseImagesAfter(m_stageCount);
      m_progress.SetPosition(0);
      return false;
    }
    // Raised only when the step has succeeded, so the next call repeats a failed or cancelled step
    // and keeps those before it.
    ++m_stageCount;
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  std::ostringstream text;
  // The classic locale writes the seconds with a decimal point whatever the program's locale is.
  text.imbue(std::locale::classic());
  text << "Calculation Finished (" << elapsed.count() << " seconds)";
  m_progress.ShowStatus(text.str());
  m_progress.SetPosition(0);
  return true;
}

// Drops the images of the interrupted step and those after it. The stage count is left alone, so a
// new run resumes at that step.
bool EDigitalGradationCalc::Cancel() {
  ReleaseImagesAfter(m_stageCount);
  m_progress.ShowStatus("Calculation Cancelled");
  m_progress.SetPosition(0);
  return false;
}

EDigitalGradationCalc::StepOutcome EDigitalGradationCalc::RunStep(int step,
                                                                  AnalysisBuffers& buffers) {
  const auto outcome = [](bool done) { return done ? StepOutcome::kDone : StepOutcome::kFailed; };
  // An OpenCV error or a lack of memory falls through the empty handlers to the message at the end
  // and counts as a failed step. Other exceptions pass on to the caller.
  try {
    switch (step) {
      case 0:
        // Assigning a cv::Mat shares the pixels, so this stage costs no memory.
        m_stages[TILT_CORRECTED] = m_stages[PHOTO];  // no tilt correction is applied
        return StepOutcome::kDone;
      case 1:
        return outcome(CropAndResize());
      case 2:
        return outcome(ConvertToGrey());
      case 3:
        return StepOutcome::kDone;  // the resized image is made by step 1
      case 4:
        return outcome(MedianFilter());
      case 5:
        return SubtractBackground();
      case 6:
        return outcome(ThresholdStep());
      case 7:
        return WatershedStep(buffers.watershed);
      case 8:
        return outcome(GeneratePolygons());
      case 9:
        return outcome(GenerateEllipses());
      default:
        return outcome(GenerateResults());
    }
  } catch (const cv::Exception&) {
  } catch (const std::bad_alloc&) {
  }
  m_progress.ShowStatus("Error Processing Image");
  return StepOutcome::kFailed;
}

bool EDigitalGradationCalc::CropAndResize() {
  const cv::Mat& source = m_stages[TILT_CORRECTED];
  // A crop reaching past the photograph is cut to it: a right side of 5000 on an image 4000 pixels
  // wide becomes 4000. Nothing left after that is an error, tested just below.
  m_cropRect.left = std::max(m_cropRect.left, 0);
  m_cropRect.top = std::max(m_cropRect.top, 0);
  m_cropRect.right = std::min(m_cropRect.right, source.cols);
  m_cropRect.bottom = std::min(m_cropRect.bottom, source.rows);
  if (m_cropRect.right <= m_cropRect.left || m_cropRect.bottom <= m_cropRect.top) {
    m_progress.ShowStatus("Error Cropping Image");
    return false;
  }
  const cv::Rect rect(m_cropRect.left, m_cropRect.top, m_cropRect.right - m_cropRect.left,
                      m_cropRect.bottom - m_cropRect.top);
  // A view: no step writes into a stage image, and the photograph is kept anyway.
  m_stages[CROPPED] = source(rect);
  // p = 4,000,000 / crop area, applied to each side.
  const double p = kManageablePixels / (static_cast<double>(rect.width) * rect.height);
  int percent = m_resizePercentage;
  // A crop of 4000 x 3000 gives p = 1/3, cut to 33 percent. At 4,000,000 pixels or fewer the
  // percentage already set is used.
  if (m_autoResize && p < 1.0) {
    m_progress.ShowStatus("Resizing Cropped Image to Manageable Size");
    percent = std::max(kSmallestResizePercentage, static_cast<int>(std::trunc(p * 100.0)));
  }
  return ResizeCropped(percent);
}

bool EDigitalGradationCalc::ResizeCropped(int percent) {
  const cv::Mat& cropped = m_stages[CROPPED];
  // The percentage is stored after both limits are applied, so an automatic or reduced value
  // replaces the one asked for. GenerateResults takes it into the scale.
  m_resizePercentage = PercentageWithinLimit(
      cropped.size(), std::clamp(percent, kSmallestResizePercentage, kLargestResizePercentage));
  const double f = m_resizePercentage / 100.0;
  cv::Mat resized;
  if (f < 0.99) {
    m_progress.ShowStatus("Downsizing Image");
    // Averaging over areas uses all the pixels that a smaller one covers, which keeps fine texture
    // from turning into false patterns.
    cv::resize(cropped, resized, ResizedSize(cropped.size(), m_resizePercentage), 0.0, 0.0,
               cv::INTER_AREA);
  } else if (f > 1.01) {
    m_progress.ShowStatus("Upsizing Image");
    cv::resize(cropped, resized, ResizedSize(cropped.size(), m_resizePercentage), 0.0, 0.0,
               cv::INTER_LINEAR);
  } else {
    resized = cropped;
  }
  m_stages[RESIZED] = resized;
  return true;
}

void EDigitalGradationCalc::Resize(int percent) {
  // The sign is ignored, so -50 means 50. INT_MIN has no positive counterpart and would overflow
  // std::abs, hence its own case.
  const int stored = percent == INT_MIN ? INT_MAX : std::abs(percent);
  m_resizePercentage = std::clamp(stored, kSmallestResizePercentage, kLargestResizePercentage);
  // With a cropped image at hand the resized one is made at once; lowering the count afterwards
  // makes the later steps run again on it.
  if (!m_stages[CROPPED].empty()) {
    ResizeCropped(m_resizePercentage);
  }
  LowerStageCount(CROPPED);
}

bool EDigitalGradationCalc::ConvertToGrey() {
  cv::Mat grey;
  cv::cvtColor(m_stages[RESIZED], grey, cv::COLOR_BGR2GRAY);
  m_stages[GREY] = grey;
  return true;
}

bool EDigitalGradationCalc::MedianFilter() {
  m_progress.ShowStatus("Performing Median Filter");
  cv::Mat median;
  MedianBlur(m_stages[GREY], m_medianRadius, median);
  m_stages[MEDIAN] = median;
  return true;
}

// The background's float images live only for this step: freed, their large pages go to
// the watershed's arrays instead of fresh ones.
EDigitalGradationCalc::StepOutcome EDigitalGradationCalc::SubtractBackground() {
  BackgroundWorkspace workspace;
  RollingBallBackground subtractor(m_stages[MEDIAN], m_rollingBallRadius);
  cv::Mat subtracted = subtractor.GetResult(workspace, m_progress);
  // An empty image is how the background step reports that it was cancelled.
  if (subtracted.empty()) {
    return StepOutcome::kCancelled;
  }
  m_stages[BACKGROUND_SUBTRACTED] = subtracted;
  return StepOutcome::kDone;
}

bool EDigitalGradationCalc::ThresholdStep() {
  cv::Mat framed;
  // The threshold returned is stored back into the setting, so with the automated threshold
  // m_threshold holds the value last found.
  m_threshold =
      ThresholdAndClose(m_stages[BACKGROUND_SUBTRACTED], m_threshold, m_automatedThreshold,
                        m_morphologicIterations, framed, m_progress);
  m_stages[THRESHOLDED] = framed;
  // The frame is one pixel wide on every side and never a particle.
  const double area = static_cast<double>(framed.rows - 2) * (framed.cols - 2);
  // For a framed image of 102 x 202 pixels the inner area is 100 x 200 = 20,000; with 5,000 pixels
  // set the fraction is 0.25. A value of -1 stands for unknown.
  m_foregroundFraction = area > 0.0 ? cv::countNonZero(framed) / area : -1.0;
  return true;
}

EDigitalGradationCalc::StepOutcome EDigitalGradationCalc::WatershedStep(
    WatershedWorkspace& workspace) {
  WatershedResult result = Watershed(m_stages[THRESHOLDED], m_floodDepth, m_progress, workspace);
  if (result.cancelled) {
    return StepOutcome::kCancelled;
  }
  // Only the regions are kept: the distance map of a full-size photograph is 48 MB, held
  // by every photograph of a set.
  m_stages[WATERSHED] = result.regions;
  return StepOutcome::kDone;
}

bool EDigitalGradationCalc::GeneratePolygons() {
  cv::Mat outlineMask;
  // The outlines are kept as data because GenerateEllipses fits to them; the marked image is there
  // for viewing.
  m_outlines = TraceOutlines(m_stages[WATERSHED], outlineMask);
  m_stages[SHAPE_OUTLINES] = MarkContours(m_stages[RESIZED], outlineMask);
  return true;
}

bool EDigitalGradationCalc::GenerateEllipses() {
  cv::Mat ellipseMask;
  std::vector<std::size_t> fitted;
  // An outline may yield no ellipse, so fitted gives for each ellipse the outline it came from.
  // With fitted = {0, 2}, ellipse 1 belongs to outline 2.
  m_ellipses = FitEllipses(m_outlines, m_stages[WATERSHED].size(), ellipseMask, &fitted);
  m_edgeParticles.clear();
  for (std::size_t i = 0; i < fitted.size(); ++i) {
    const int contact = AreaEdgeContact(m_outlines[fitted[i]], m_stages[WATERSHED].size());
    if (IsCutByAreaEdge(contact, m_ellipses[i])) {
      // What is stored is the position among the ellipses, not among the outlines. EdgeParticlesOf
      // looks the same positions up in the size series, so that series must keep the order of the
      // ellipses.
      m_edgeParticles.push_back(static_cast<int>(i));
    }
  }
  m_stages[SHAPE_ELLIPSES] = MarkContours(m_stages[RESIZED], ellipseMask);
  return true;
}

bool EDigitalGradationCalc::GenerateResults() {
  // The ellipses are measured in the resized image, so the resize percentage enters the scale
  // along with the world and pixel lengths of the scale line. The method only reads the ellipses
  // and can be repeated at will.
  const double scale = ImageScale(m_scaleWorldDistance, m_scalePixelDistance, m_resizePercentage);
  m_pixelsPerInchX = m_pixelsPerInchY = scale;
  m_generator.m_scaleX = m_generator.m_scaleY = scale;
  m_generator.m_ellipses = m_ellipses;
  m_generator.m_series.SetName(PhotoFileName(m_photoPath));
  // Without a scale the sizes are unknown: no series is kept from other settings.
  m_resultsValid = m_generator.Generate();
  m_results = m_generator.GetSeries();
  return m_resultsValid;
}

bool EDigitalGradationCalc::IsSetUp() const {
  // A length equal to the range's minimum does not count as entered.
  return m_lineMoved && m_scaleWorldDistance > GradationRanges::kScaleLength.minimum;
}

// Judges with the stored count settings; the overload below lets a caller try others without
// changing the calculation.
std::string EDigitalGradationCalc::DoubtfulResultWarning() const {
  return DoubtfulResultWarning(m_countType, m_correctionFactor, m_weightContainer);
}

// Computes no step: it gathers facts from the stored results and crop and leaves the verdict and
// its wording to the namespace function of the same name.
std::string EDigitalGradationCalc::DoubtfulResultWarning(int countType, double correctionFactor,
                                                         bool weightContainer) const {
  AnalysisOutcome outcome;
  outcome.edge =
      EdgeParticlesOf(m_results, m_edgeParticles, countType, correctionFactor, weightContainer);
  for (int i = 0; i < m_results.GetNumPoints(); ++i) {
    outcome.largestSize = std::max(outcome.largestSize, m_results.GetYValue(i));
  }
  // The crop in pixels of the photograph as read, at the scale set on that photograph.
  const double scale = ImageScale(m_scaleWorldDistance, m_scalePixelDistance, 100);
  // A crop 3000 pixels wide at a scale of 0.01 is 30 wide.
  outcome.areaWidth = (m_cropRect.right - m_cropRect.left) * scale;
  outcome.areaHeight = (m_cropRect.bottom - m_cropRect.top) * scale;
  outcome.foregroundFraction = m_foregroundFraction;
  outcome.backgroundRadius = m_rollingBallRadius;
  // Qualified because the member functions of this name would otherwise hide the namespace's one.
  return DigitalGradationCalcs::DoubtfulResultWarning(outcome);
}

// Computes up to the stage as needed and returns its picture. A failed or cancelled computation,
// or a stage outside the range, gives the photograph instead.
cv::Mat EDigitalGradationCalc::GetViewImage(int stage) {
  if (!ComputeData(stage) || stage > RESULTS || stage < 0) {
    return m_stages[PHOTO];
  }
  switch (stage) {
    case THRESHOLDED:
    case WATERSHED:
      // These stages hold masks or regions rather than pictures, so they are shown as a tint over
      // the resized photograph. The overlay is a member and is replaced by the next such view.
      m_overlay = TintRegions(m_stages[RESIZED], m_stages[stage]);
      return m_overlay;
    case RESULTS:
      // The series is made again from the kept ellipses on each view of the results. The hook runs
      // only if one is set and the sizes are valid.
      if (m_resultsValid && GenerateResults() && ResultsView()) {
        ResultsView()(ResultsCount());
      }
      return m_stages[SHAPE_ELLIPSES];
    default:
      return m_stages[stage];
  }
}

// Returns the count with its settings but not yet computed; that is up to the receiver. It also
// stores the named series in m_results, so the call changes the calculation.
WolmanCountCalcs::ParticleCountCalcs::EParticleCountCalcs EDigitalGradationCalc::ResultsCount() {
  WolmanCountCalcs::ParticleCountCalcs::EParticleCountCalcs count;
  count.m_transects.assign(1, m_generator.GetSeries());
  count.m_transects.front().SetName(m_generator.GetName());
  m_results = count.m_transects.front();
  count.m_countType = m_countType;
  count.m_correctionFactor = m_correctionFactor;
  count.m_weightContainer = m_weightContainer;
  return count;
}

const cv::Mat& EDigitalGradationCalc::GetStageImage(int stage) const {
  // The checked access throws std::out_of_range for a stage without an image; a negative stage
  // becomes a huge index and throws too.
  return m_stages.at(static_cast<std::size_t>(stage));
}

// Drops what was computed but keeps the settings, the path and the crop. The stage count ends at
// -1, so the next computation reads the photograph again.
void EDigitalGradationCalc::ClearResults() {
  m_results.SetNumPoints(0);
  m_resultsValid = false;
  m_outlines.clear();
  m_ellipses.clear();
  m_edgeParticles.clear();
  m_foregroundFraction = -1.0;
  ReleaseImages();
}

void EDigitalGradationCalc::ReleaseImages() {
  for (cv::Mat& image : m_stages) {
    image.release();
  }
  m_overlay.release();
  // Marks the photograph itself as gone, which makes ComputeData reload it before any step.
  m_stageCount = -1;
}

void EDigitalGradationCalc::ReleaseImagesAfter(int step) {
  // The first image that the step makes: step 1 makes the cropped and the resized image,
  // step 2 the grey one, step 3 none.
  static constexpr int kFirstImageOfStep[] = {TILT_CORRECTED, CROPPED, GREY, MEDIAN};
  // From step 4 on, a step makes the image one above its own number: a cancel in step 7 frees the
  // images from 8 up.
  const int first = step < 4 ? kFirstImageOfStep[step] : step + 1;
  for (int i = first; i <= SHAPE_ELLIPSES; ++i) {
    m_stages[static_cast<std::size_t>(i)].release();
  }
  m_overlay.release();
}

void EDigitalGradationCalc::LowerStageCount(int stage) {
  // Can only lower: with a count of 11 a new threshold gives 6, so steps 6 to 10 run again, while
  // a count of 3, or the -1 of no photograph, stays.
  m_stageCount = std::min(m_stageCount, stage);
}

void EDigitalGradationCalc::SetCropRect(const CropRect& rect) {
  if (rect.right <= rect.left || rect.bottom <= rect.top) {
    return;  // not ordered: the previous crop stays
  }
  m_cropRect = rect;
  // Once the crop step has run, the corners are cut to the photograph here, so the stored crop is
  // right at once; before that, CropAndResize does it.
  if (m_stageCount >= 2) {
    const cv::Mat& source = m_stages[TILT_CORRECTED];
    m_cropRect.left = std::max(m_cropRect.left, 0);
    m_cropRect.top = std::max(m_cropRect.top, 0);
    m_cropRect.right = std::min(m_cropRect.right, source.cols);
    m_cropRect.bottom = std::min(m_cropRect.bottom, source.rows);
  }
  // Cropping is step 1, so a count of 1 repeats it and everything after it.
  LowerStageCount(1);
}

void EDigitalGradationCalc::SetMedianRadius(int radius) {
  // The unsigned comparison turns a negative radius into a very large number, so -1 gives the
  // largest radius and not 0.
  m_medianRadius = static_cast<int>(
      std::min(static_cast<unsigned>(radius), static_cast<unsigned>(kLargestMedianRadius)));
  LowerStageCount(4);
}

void EDigitalGradationCalc::SetRollingBallRadius(int radius) {
  // Here a negative radius becomes 0, unlike in SetMedianRadius.
  m_rollingBallRadius = std::clamp(radius, 0, kLargestRollingBallRadius);
  LowerStageCount(5);
}

void EDigitalGradationCalc::SetThreshold(int threshold) {
  // As in SetMedianRadius, a negative value ends at the largest one.
  m_threshold = static_cast<int>(
      std::min(static_cast<unsigned>(threshold), static_cast<unsigned>(kLargestThreshold)));
  LowerStageCount(6);
}

void EDigitalGradationCalc::SetAutomatedThreshold(bool automated) {
  m_automatedThreshold = automated;
  // Switching the automation off needs no new run: m_threshold already holds the value that the
  // automation found, and the image was made with it.
  if (automated) {
    LowerStageCount(6);
  }
}

void EDigitalGradationCalc::SetMorphologicIterations(int iterations) {
  m_morphologicIterations = std::clamp(iterations, 0, kLargestMorphologicIterations);
  LowerStageCount(6);
}

void EDigitalGradationCalc::SetFloodDepth(double depth) {
  // NaN and infinities are ignored, and the previous depth and its results stay.
  if (!std::isfinite(depth)) {
    return;
  }
  m_floodDepth = ClampFloodDepth(depth);
  LowerStageCount(7);
}

void EDigitalGradationCalc::SetScaleWorldDistance(double inches) {
  // Stored without clamping; SettingOutOfRange refuses a bad length before step 10, the only step
  // that uses it. The images stay valid because the count does not fall below 10.
  m_scaleWorldDistance = inches;
  LowerStageCount(10);
}

void EDigitalGradationCalc::SetAutoResize(bool autoResize) {
  m_autoResize = autoResize;
  // Going back to 100 percent lets the next crop step start from full size and reduce it only if
  // the crop is too large. Switching off keeps the percentage last used.
  if (autoResize) {
    m_resizePercentage = 100;
    LowerStageCount(1);
  }
}

void EDigitalGradationCalc::SetScalePoints(const cv::Point& first, const cv::Point& second) {
  // The ends of the scale line do not enter the scale, which uses the stored pixel distance, so no
  // step has to run again.
  m_firstPoint = first;
  m_secondPoint = second;
}

void EDigitalGradationCalc::SetProgressWindows(IPhotoProgress* sink) {
  m_progress.Attach(sink);
}

void EDigitalGradationCalc::DetachProgress() {
  m_progress.Detach();
  // The images go too, so a later computation starts by reading the photograph again.
  ReleaseImages();
}

// The photograph's settings as its block stores them; a setting outside its range is kept
// as read (ReadFromFile notes it) and the analysis refuses to run a step with it.
const KeywordCards::CardTable<EDigitalGradationCalc>& EDigitalGradationCalc::Cards() {
  using namespace KeywordCards;
  using Calc = EDigitalGradationCalc;
  using In = PhotoInputs;
  // The order of the fields is the order in the file, and two places matter: the path comes before
  // the crop, because loading a photograph resets the crop, and the size series comes before the
  // edge particles, whose positions are checked against it.
  static const CardTable<Calc> table(
      CardLayout{},
      {PhotoPathCard(),
       CropRectCard(),
       InputCard(In::kMedianRadius),
       InputCard(In::kBallRadius),
       InputCard(In::kThreshold),
       InputCard(In::kIterations),
       InputCard(In::kResolution),
       IntCard("COUNTTYPE", &Calc::m_countType),
       RealCard("PIXELSPERINCHX", &Calc::m_pixelsPerInchX),
       RealCard("PIXELSPERINCHY", &Calc::m_pixelsPerInchY),
       RealCard("CORRECTIONFACTOR", &Calc::m_correctionFactor),
       RealCard("SCALEPIXELDISTANCE", &Calc::m_scalePixelDistance),
       InputCard(In::kScaleLength),
       PointCoordinateCard("FIRSTPOINTX", &Calc::m_firstPoint, &cv::Point::x),
       PointCoordinateCard("FIRSTPOINTY", &Calc::m_firstPoint, &cv::Point::y),
       PointCoordinateCard("SECONDPOINTX", &Calc::m_secondPoint, &cv::Point::x),
       PointCoordinateCard("SECONDPOINTY", &Calc::m_secondPoint, &cv::Point::y),
       {In::kFloodDepth.keyword,
        [](Calc& calc, Card& card, std::FILE*) {
          // Not clamped to the range on reading, so that ReadFromFile can still note a depth
          // outside it.
          calc.m_floodDepth = ReadFloodDepth(CardReal(card));
          return true;
        },
        [](const Calc& calc, const CardLayout& layout, std::FILE* out) {
          return WriteLaidOutCard(layout, In::kFloodDepth.keyword,
                                  TextHelpers::FormatCardReal(calc.m_floodDepth), out);
        }},
       FlagCard("WEIGHTCONTAINER", &Calc::m_weightContainer),
       FlagCard("ADVANCEDCONTROLS", &Calc::m_advancedControls),
       FlagCard("LINEMOVED", &Calc::m_lineMoved),
       FlagCard("AUTOMATEDTHRESHOLD", &Calc::m_automatedThreshold),
       FlagCard("AUTORESIZE", &Calc::m_autoResize),
       // The size series: its keyword stands alone in its padded field.
       KeywordAlone<Calc>(
           {"TRANSECT",
            [](Calc& calc, Card&, std::FILE* in) { return calc.m_results.ReadFromFile(in); },
            [](const Calc& calc, const CardLayout&, std::FILE* out) {
              const bool ok = WriteTextLine(PadKeyword("TRANSECT"), out);
              // The series is written even if the keyword line failed; the card succeeds only if
              // both did.
              return calc.m_results.WriteToFile(out) && ok;
            }}),
       EdgeParticlesCard()});
  return table;
}

bool EDigitalGradationCalc::WriteToFile(std::FILE* out) const {
  bool ok = KeywordCards::WriteText("\nDIGITALGRADATIONCALC\n", out);
  // Each part is tried even after an earlier failure, and ok remembers any of them; ferror catches
  // write errors that no call reported.
  ok = Cards().Write(*this, out) && ok;
  ok = KeywordCards::WriteText("\nENDDIGITALGRADATIONCALC\n", out) && ok;
  return ok && !std::ferror(out);
}

bool EDigitalGradationCalc::ReadFromFile(std::FILE* in) {
  const bool complete = Cards().Read(*this, in, "ENDDIGITALGRADATIONCALC");
  // Judged only after the whole block is read: the resolution and the threshold count only without
  // their automatic modes, and those flags come later in the block than the values.
  for (const RangedSetting& setting : RangedSettings()) {
    ValueRanges::NoteOutOfRange(setting.keyword, setting.range, setting.value);
  }
  return complete;
}

// Lists the settings with the step that uses each. A resolution or threshold that the program
// chooses itself is left out, so an old value of it cannot block the analysis.
std::vector<EDigitalGradationCalc::RangedSetting> EDigitalGradationCalc::RangedSettings() const {
  using In = PhotoInputs;
  std::vector<RangedSetting> settings;
  const auto add = [&](const PhotoInput& input, int step, double value) {
    settings.push_back({input.keyword, *input.range, value, step});
  };
  const auto held = [this](const PhotoInput& input) { return input.Value(*this); };
  if (!m_autoResize) {
    add(In::kResolution, 1, held(In::kResolution));
  }
  add(In::kMedianRadius, 4, held(In::kMedianRadius));
  add(In::kBallRadius, 5, held(In::kBallRadius));
  if (!m_automatedThreshold) {
    add(In::kThreshold, 6, held(In::kThreshold));
  }
  add(In::kIterations, 6, held(In::kIterations));
  add(In::kFloodDepth, 7, AsJudged(m_floodDepth, *In::kFloodDepth.range));
  add(In::kScaleLength, 10, held(In::kScaleLength));
  return settings;
}

std::string EDigitalGradationCalc::SettingOutOfRange(int stage) const {
  for (const RangedSetting& setting : RangedSettings()) {
    // Judges only the steps about to run. With a count of 4 and a stage of 8 the flood depth (step
    // 7) is checked but the scale length (step 10) is not, so the watershed can be viewed without
    // a valid scale. An empty text means that nothing is refused.
    if (setting.step >= m_stageCount && setting.step < stage &&
        IsRefused(setting.range, setting.value)) {
      return ValueRanges::RangeMessage(setting.range, KorvaneProject::EKorvaneProject::GetUnits());
    }
  }
  return {};
}

}  // namespace DigitalGradationCalcs
