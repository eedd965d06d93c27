// The analysis of one photograph of rock or sediment: an eleven-step pipeline from the
// photograph as read to one intermediate dimension per particle. Every stage image is
// kept, so that a changed setting reruns only the steps from the first one that uses
// it, and any stage can be shown.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <opencv2/core.hpp>

#include "calcs/gradation/AnalysisBuffers.h"
#include "calcs/gradation/ParticleCountCalcs.h"
#include "calcs/gradation/ParticleOutlines.h"
#include "calcs/gradation/PhotoProgress.h"
#include "core/CardTable.h"
#include "core/ValueRange.h"
#include "core/XYSeries.h"

namespace DigitalGradationCalcs {

// What a photograph that is not set up is, in the messages and reports that name it.
inline constexpr const char* kNotSetUpText =
    "not set up (it has no scale), so it is not in the combined gradation.";

// Stages of the pipeline: ComputeData(k) runs the steps 0 to k - 1.
enum Stage : int {
  PHOTO = 0,
  TILT_CORRECTED = 1,
  CROPPED = 2,
  RESIZED = 3,
  GREY = 4,
  MEDIAN = 5,
  BACKGROUND_SUBTRACTED = 6,
  THRESHOLDED = 7,
  WATERSHED = 8,
  SHAPE_OUTLINES = 9,
  SHAPE_ELLIPSES = 10,
  RESULTS = 11,
};

struct CropRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// The results view that a GUI installs: shown with a particle count whose one transect
// is the photograph's size series.
using ResultsViewHook =
    std::function<void(const WolmanCountCalcs::ParticleCountCalcs::EParticleCountCalcs& count)>;
void SetResultsViewHook(ResultsViewHook hook);

class EDigitalGradationCalc {
 public:
  EDigitalGradationCalc();
  virtual ~EDigitalGradationCalc() = default;
  // A copy shares stage images with its original but never writes into them: every step
  // makes new images. It starts with reporting off.
  EDigitalGradationCalc(const EDigitalGradationCalc& other) = default;
  EDigitalGradationCalc& operator=(const EDigitalGradationCalc& other) = default;

  // ComputeData through the watershed.
  virtual bool Compute();

  // Reads the photograph (a regular file only); false with "No Photo Path Given" or
  // "Error Reading Image". A relative path is taken from the project's folder, then
  // from the previous project path's folder, then the alternative path is tried.
  bool SetPhoto(const std::string& path, bool quiet);
  bool ReloadPhoto();
  // Takes a photograph already in memory (8-bit, 1 or 3 channels) as the one read, for
  // callers that make their own images; false for an empty image.
  bool SetPhotoImage(const cv::Mat& photo);
  // Runs the steps up to stage k; false when a step fails (the stage count stays at the
  // failed step and later stage images are released). A progress sink that asks to
  // cancel stops it before the next step, or inside a long one, in the same way, with
  // "Calculation Cancelled".
  bool ComputeData(int stage);
  bool IsCalculated(int stage) const { return m_stageCount >= stage; }
  int GetStageCount() const { return m_stageCount; }
  // Stores the percentage (1 to 400, and within 50 megapixels) and rescales the crop.
  void Resize(int percent);
  // The image of the stage, the photograph as read when the stage cannot be computed.
  cv::Mat GetViewImage(int stage);
  XYSeries::EXYSeries GetGradationCurve() const { return m_results; }
  // Whether the photograph is set up: its scale line was drawn and given a length. Without
  // that scale its particles have no sizes, so it is neither computed nor pooled
  // (kNotSetUpText says so).
  bool IsSetUp() const;
  // Drops the sizes, outlines and images of the photograph analysed, so that another
  // photograph in its place starts uncomputed; the settings stay.
  void ClearResults();
  // Why the sizes held cannot be right, from the stored sizes, crop and scale, from the
  // particles' share of the area when it was thresholded here, and from the particles that
  // touch the area's edge where they move a reported size of a count of the sizes weighed as
  // given (by default, as this photograph's own count); empty when nothing is seen wrong.
  std::string DoubtfulResultWarning() const;
  std::string DoubtfulResultWarning(int countType, double correctionFactor,
                                    bool weightContainer) const;
  const cv::Mat& GetStageImage(int stage) const;
  // The range message of the first setting in use that a step still to run up to the stage
  // needs and that lies outside its range (a scale length of 0 is none entered yet, which
  // the results step reports itself); empty when there is none. ComputeData shows it as
  // its status and runs no step.
  std::string SettingOutOfRange(int stage) const;

  // Setters: each lowers the stage count so that the steps using the value run again.
  void SetCropRect(const CropRect& rect);
  void SetMedianRadius(int radius);
  void SetRollingBallRadius(int radius);
  void SetThreshold(int threshold);
  void SetAutomatedThreshold(bool automated);
  void SetMorphologicIterations(int iterations);
  void SetFloodDepth(double depth);
  void SetScaleWorldDistance(double inches);
  void SetAutoResize(bool autoResize);
  void SetScalePoints(const cv::Point& first, const cv::Point& second);
  void SetCountType(int countType) { m_countType = countType; }
  void SetAlternativePath(const std::string& path) { m_alternativePath = path; }

  void SetProgressWindows(IPhotoProgress* sink);
  // Reporting off, every image released.
  void DetachProgress();

  bool WriteToFile(std::FILE* out) const;
  // Reads up to ENDDIGITALGRADATIONCALC (true) or the end of the file (false); the
  // photograph is read when its file exists, unless reading photographs is switched off.
  // A setting in use outside its range is kept as read and noted.
  bool ReadFromFile(std::FILE* in);
  // Whether block readers open the photographs they name (off in the fuzz targets).
  static void SetLoadPhotosOnRead(bool load);

  // Settings, as stored in the block.
  std::string m_photoPath;
  std::string m_alternativePath;
  CropRect m_cropRect;
  int m_medianRadius = 2;
  int m_rollingBallRadius = 3;
  int m_threshold = 125;
  int m_morphologicIterations = 1;
  int m_resizePercentage = 100;
  int m_countType = 0;
  double m_pixelsPerInchX = 0.0;  // in per pixel of the resized image, despite the name
  double m_pixelsPerInchY = 0.0;
  double m_correctionFactor = 1.0;
  double m_scalePixelDistance = 0.0;
  double m_scaleWorldDistance = 0.0;
  cv::Point m_firstPoint;
  cv::Point m_secondPoint;
  float m_floodDepth = 0.9f;
  bool m_weightContainer = true;
  bool m_advancedControls = false;
  bool m_lineMoved = false;
  bool m_automatedThreshold = true;
  bool m_autoResize = true;

  bool m_resultsValid = false;
  // Positions in the size series of the particles that the analysed area's edge cuts
  // (IsCutByAreaEdge), ascending.
  std::vector<int> m_edgeParticles;
  std::vector<Outline> m_outlines;
  std::vector<cv::RotatedRect> m_ellipses;

 private:
  static const KeywordCards::CardTable<EDigitalGradationCalc>& Cards();
  // A setting with a range, its card and the first step that uses it.
  struct RangedSetting {
    const char* keyword;
    const ValueRanges::ValueRange& range;
    double value;
    int step;
  };
  // The settings with a range that the analysis uses (the resolution only when it is not
  // automated, the threshold likewise).
  std::vector<RangedSetting> RangedSettings() const;
  enum class StepOutcome { kDone, kFailed, kCancelled };
  StepOutcome RunStep(int step, AnalysisBuffers& buffers);
  // Ends a cancelled computation: the images of the step it stopped in are released.
  bool Cancel();
  bool CropAndResize();
  bool ResizeCropped(int percent);
  bool ConvertToGrey();
  bool MedianFilter();
  StepOutcome SubtractBackground();
  bool ThresholdStep();
  StepOutcome WatershedStep(WatershedWorkspace& workspace);
  bool GeneratePolygons();
  bool GenerateEllipses();
  bool GenerateResults();
  // The count that the results view shows: the size series as its one transect.
  WolmanCountCalcs::ParticleCountCalcs::EParticleCountCalcs ResultsCount();
  void ReleaseImages();
  // Releases every image that the step and the steps after it make.
  void ReleaseImagesAfter(int step);
  void LowerStageCount(int stage);
  std::string ResolvePhotoPath() const;

  int m_stageCount = -1;
  // The particles' share of the thresholded area; below 0 until it is thresholded.
  double m_foregroundFraction = -1.0;
  std::vector<cv::Mat> m_stages;  // 0 to SHAPE_ELLIPSES
  cv::Mat m_overlay;
  XYSeries::EXYSeries m_results;
  PolyEllipseCalcs::EGenerateCalc m_generator;
  EProgressReporter m_progress;
};

}  // namespace DigitalGradationCalcs
