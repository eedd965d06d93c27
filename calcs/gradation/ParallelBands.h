// Row loops of the photo analysis split over threads in fixed bands, with the progress
// sink's cancel query asked between bands on the calling thread only (a sink need not
// be thread-safe). The bands do not depend on the number of threads, and each band's
// rows are independent, so a run gives the same result on any number of cores.
#pragma once

#include <functional>

#include <opencv2/core.hpp>

#include "calcs/gradation/PhotoProgress.h"

namespace DigitalGradationCalcs {

// Runs body over [0, count) in bands of bandSize rows, each band split over threads;
// false, with the rows from the cancelled band on not run, when the sink asks to cancel.
bool ParallelBands(int count, int bandSize, const EProgressReporter& progress,
                   const std::function<void(const cv::Range&)>& body);

}  // namespace DigitalGradationCalcs
