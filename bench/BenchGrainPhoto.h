// The photograph of the photo benchmarks: 4000 x 3000 pixels of packed grains with dark
// interstices under a lighting gradient, as a photograph of riprap looks, so that every
// step works on real particles. Generated and written once per process, before any timing.
#pragma once

#include <filesystem>
#include <string>

#include "verification/GrainPhotoGenerator.h"

inline const std::string& BenchGrainPhotoPath() {
  static const std::string path = [] {
    const std::string file =
        (std::filesystem::temp_directory_path() / "korvane_photo_bench.jpg").string();
    GrainPhotos::GrainPhotoSettings settings;
    settings.width = 4000;
    settings.height = 3000;
    settings.seed = 17;
    GrainPhotos::GrainPhotoGenerator(settings).Write(file);
    return file;
  }();
  return path;
}
