// The settings of a photograph's analysis that the user types, each declared once: its card,
// member, range, label, unit and decimals, and the setter that reruns the steps using it. The
// photograph's card table, its range notes and checks, the setup dialog's rows, the report's
// lines and the guide's table of ranges read them. The paper prints a setting with the
// decimals it has (12 in, 0.9 px), and the dialog shows it so.
#pragma once

#include "calcs/gradation/DigitalGradationCalc.h"
#include "calcs/gradation/DigitalGradationMainCalc.h"
#include "calcs/gradation/GradationRanges.h"
#include "core/InputField.h"

namespace DigitalGradationCalcs {

using PhotoInput = KeywordCards::InputField<EDigitalGradationCalc>;
using Photo = EDigitalGradationCalc;

struct PhotoInputs {
  static constexpr PhotoInput kScaleLength =
      PhotoInput{"SCALEWORLDDISTANCE", "Scale Line Length", &Photo::m_scaleWorldDistance}
          .In(GradationRanges::kScaleLength)
          .Decimals(0)
          .StoredBy([](Photo& photo, double inches) { photo.SetScaleWorldDistance(inches); });
  static constexpr PhotoInput kResolution =
      PhotoInput::Whole("RESIZEPERCENTAGE", "Resolution", &Photo::m_resizePercentage,
                        GradationRanges::kResolution)
          .StoredBy([](Photo& photo, double percent) { photo.Resize(static_cast<int>(percent)); });
  static constexpr PhotoInput kMedianRadius =
      PhotoInput::Whole("MEDIANRADIUS", "Median Filter Radius", &Photo::m_medianRadius,
                        GradationRanges::kMedianRadius)
          .StoredBy(
              [](Photo& photo, double radius) { photo.SetMedianRadius(static_cast<int>(radius)); });
  static constexpr PhotoInput kBallRadius =
      PhotoInput::Whole("ROLLINGBALLRADIUS", "Background Subtraction Radius",
                        &Photo::m_rollingBallRadius, GradationRanges::kBallRadius)
          .StoredBy([](Photo& photo, double radius) {
            photo.SetRollingBallRadius(static_cast<int>(radius));
          });
  static constexpr PhotoInput kThreshold =
      PhotoInput::Whole("THRESHOLD", "Threshold Value", &Photo::m_threshold,
                        GradationRanges::kThreshold)
          .StoredBy(
              [](Photo& photo, double level) { photo.SetThreshold(static_cast<int>(level)); });
  static constexpr PhotoInput kIterations =
      PhotoInput::Whole("MORPHOLOGICITERATIONS", "Morphologic Iterations",
                        &Photo::m_morphologicIterations, GradationRanges::kIterations)
          .StoredBy([](Photo& photo, double count) {
            photo.SetMorphologicIterations(static_cast<int>(count));
          });
  // Kept in single precision: read as the nearest float, typed as the setter clamps it.
  static constexpr PhotoInput kFloodDepth =
      PhotoInput{.keyword = "FLOODDEPTH",
                 .label = "Flood Depth",
                 .member = nullptr,
                 .twin = [](const Photo& photo) { return static_cast<double>(photo.m_floodDepth); },
                 .storeTwin = [](Photo& photo,
                                 double depth) { photo.m_floodDepth = static_cast<float>(depth); },
                 .range = &GradationRanges::kFloodDepth,
                 .decimals = 0,
                 .store = [](Photo& photo, double depth) { photo.SetFloodDepth(depth); }};
};

// Every setting, in the order of the dialog's rows.
inline constexpr const PhotoInput* kPhotoInputs[] = {
    &PhotoInputs::kScaleLength, &PhotoInputs::kResolution, &PhotoInputs::kMedianRadius,
    &PhotoInputs::kBallRadius,  &PhotoInputs::kThreshold,  &PhotoInputs::kIterations,
    &PhotoInputs::kFloodDepth};

// The photo set's correction factor, which every photograph's count takes.
inline constexpr KeywordCards::InputField<EDigitalGradationMainCalc> kCorrectionFactorInput =
    KeywordCards::InputField<EDigitalGradationMainCalc>{
        "CORRECTIONFACTOR", "Correction Factor", &EDigitalGradationMainCalc::m_correctionFactor}
        .In(GradationRanges::kCorrectionFactor)
        .Decimals(3)
        .StoredBy(
            [](EDigitalGradationMainCalc& set, double factor) { set.SetCorrectionFactor(factor); });

// Every input of the photo set itself, whose photographs hold the rest.
inline constexpr const KeywordCards::InputField<EDigitalGradationMainCalc>* kPhotoSetInputs[] = {
    &kCorrectionFactorInput};

}  // namespace DigitalGradationCalcs
