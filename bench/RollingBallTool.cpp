// Runs the rolling-ball background on a float image, for the side-by-side comparison
// that scripts/bench makes with another implementation.
//   rolling_ball_tool INPUT RADIUS OUTPUT [THREADS] [RUNS]
// INPUT is a one-channel float image (PFM), RADIUS the rolling-ball radius (pixels).
// The background is computed RUNS times (default 3) on THREADS threads (default 2); the
// seconds of each run are printed one per line and the background is written to OUTPUT.
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>

#include <opencv2/core/utility.hpp>
#include <opencv2/imgcodecs.hpp>

#include "calcs/gradation/RollingBall.h"
#include "core/TextHelpers.h"

namespace {

int Usage() {
  std::fputs("usage: rolling_ball_tool INPUT RADIUS OUTPUT [THREADS] [RUNS]\n", stderr);
  return 2;
}

// A whole positive number from the command line, or 0.
int PositiveArgument(const char* text) {
  double value = 0.0;
  if (!TextHelpers::TextToDouble(text, value) || !(value >= 1.0) || value > 1.0e6) {
    return 0;
  }
  return static_cast<int>(value);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4 || argc > 6) {
    return Usage();
  }
  const int radius = PositiveArgument(argv[2]);
  const int threads = argc > 4 ? PositiveArgument(argv[4]) : 2;
  const int runs = argc > 5 ? PositiveArgument(argv[5]) : 3;
  if (radius == 0 || threads == 0 || runs == 0) {
    return Usage();
  }
  try {
    const cv::Mat image = cv::imread(argv[1], cv::IMREAD_UNCHANGED);
    if (image.empty() || image.type() != CV_32FC1) {
      std::fprintf(stderr, "%s: not a one-channel float image\n", argv[1]);
      return 1;
    }
    cv::setNumThreads(threads);
    DigitalGradationCalcs::BackgroundWorkspace workspace;
    for (int run = 0; run < runs; ++run) {
      const auto start = std::chrono::steady_clock::now();
      DigitalGradationCalcs::ComputeBackground(image, radius, workspace);
      const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
      std::puts(TextHelpers::FixedToText(elapsed.count(), 6).c_str());
    }
    if (!cv::imwrite(argv[3], workspace.background)) {
      std::fprintf(stderr, "%s: cannot be written\n", argv[3]);
      return 1;
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
