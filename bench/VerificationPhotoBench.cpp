// The photograph of the verification run, analysed with its reference settings on one
// thread, up to each stage in turn: the differences between stages are the steps' costs.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <opencv2/core/utility.hpp>

#include "calcs/gradation/DigitalGradationCalc.h"
#include "core/MessageReporter.h"
#include "verification/StoredReferencePhotos.h"

namespace {

void BM_VerificationPhotoToStage(benchmark::State& state) {
  cv::setNumThreads(1);
  const ZovCalcs::ScopedMessageSink quiet(
      [](const std::string&, unsigned, unsigned) { return ZovCalcs::MessageBox::kIdOk; });
  const GrainPhotos::ReferencePhoto photo = GrainPhotos::StoredQuickReferencePhoto();
  const std::string path =
      (std::filesystem::temp_directory_path() / "korvane_verification_photo_bench.jpg").string();
  if (!GrainPhotos::WriteReferencePhoto(photo, path)) {
    state.SkipWithError("the photograph could not be written");
    return;
  }
  for (auto _ : state) {
    DigitalGradationCalcs::EDigitalGradationCalc calc;
    calc.SetPhoto(path, true);
    calc.SetMedianRadius(2);
    calc.SetRollingBallRadius(GrainPhotos::kReferenceBallRadius);
    calc.SetScaleWorldDistance(photo.scaleWorldDistance);
    calc.m_scalePixelDistance = photo.scalePixelDistance;
    benchmark::DoNotOptimize(calc.ComputeData(static_cast<int>(state.range(0))));
  }
  std::filesystem::remove(path);
}

}  // namespace

BENCHMARK(BM_VerificationPhotoToStage)
    ->DenseRange(DigitalGradationCalcs::TILT_CORRECTED, DigitalGradationCalcs::RESULTS)
    ->Unit(benchmark::kMillisecond);
