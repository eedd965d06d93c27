// Arbitrary bytes as a small photograph (up to 64 x 64, grey or colour) and the settings
// of its analysis: every step runs in memory, and none may crash, leak or hang.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include <opencv2/core.hpp>

#include "calcs/gradation/DigitalGradationCalc.h"
#include "core/MessageReporter.h"

namespace {

// Takes bytes from the front of the input; zeros once it is used up.
class ByteReader {
 public:
  ByteReader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
  std::uint8_t Next() { return m_offset < m_size ? m_data[m_offset++] : 0; }
  int NextSigned() { return static_cast<std::int8_t>(Next()); }

 private:
  const std::uint8_t* m_data;
  std::size_t m_size;
  std::size_t m_offset = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Messages go nowhere: a missing scale is an expected outcome here.
  const ZovCalcs::ScopedMessageSink quiet(
      [](const std::string&, unsigned, unsigned) { return ZovCalcs::MessageBox::kIdOk; });
  ByteReader input(data, size);
  const int rows = 1 + input.Next() % 64;
  const int cols = 1 + input.Next() % 64;
  const bool colour = (input.Next() & 1) != 0;
  DigitalGradationCalcs::EDigitalGradationCalc calc;
  calc.SetMedianRadius(input.Next() % 4);
  // Radii and enlargements up to the dialog's limits only cost time (the background pass
  // grows with the ball's area); these keep a unit fast while still passing the image's
  // size and going negative.
  calc.SetRollingBallRadius(input.NextSigned() / 2);
  calc.SetThreshold(input.Next());
  calc.SetAutomatedThreshold((input.Next() & 1) != 0);
  calc.SetMorphologicIterations(input.Next() % 4);
  calc.SetFloodDepth(input.Next() / 100.0);
  calc.SetAutoResize((input.Next() & 1) != 0);
  const int percent = input.NextSigned();
  calc.m_scalePixelDistance = input.Next();
  calc.SetScaleWorldDistance(input.NextSigned());
  cv::Mat photo(rows, cols, colour ? CV_8UC3 : CV_8UC1);
  for (int r = 0; r < rows; ++r) {
    unsigned char* row = photo.ptr<unsigned char>(r);
    for (std::size_t c = 0; c < static_cast<std::size_t>(cols) * photo.channels(); ++c) {
      row[c] = input.Next();
    }
  }
  if (!calc.SetPhotoImage(photo)) {
    return 0;
  }
  calc.SetCropRect({input.NextSigned(), input.NextSigned(), cols - input.NextSigned(),
                    rows - input.NextSigned()});
  if (!calc.m_autoResize) {
    calc.ComputeData(DigitalGradationCalcs::CROPPED + 1);
    calc.Resize(percent);
  }
  calc.ComputeData(DigitalGradationCalcs::RESULTS);
  return 0;
}
