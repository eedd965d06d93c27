#include "calcs/channel/TailwaterFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>

#include "core/TextDataReader.h"

namespace ChannelCalcs {
namespace {

// Lines before the slope that the file's writer fills with its own texts.
constexpr int kHeaderLines = 5;
// The most points taken from a file: far beyond any surveyed cross section, so that a
// damaged count can never size the lists to exhaust memory.
constexpr int kMaxPoints = 100000;

// Roughness layouts: where the break points split the n values.
enum RoughnessLayout : int {
  kTwoZonesAtFirstBreak = 1,
  kThreeZones = 2,
  kTwoZonesAtSecondBreak = 3,
  kOneZone = 4,
};

using FileCloser = int (*)(std::FILE*);

// Every value of the file passes through one running value: a line that holds no
// number leaves the value read last (0 before the first).
class RunningValueReader {
 public:
  explicit RunningValueReader(std::FILE* file) : m_file(file) {}

  double Next() {
    std::string line;
    daGetLine(line, m_file);
    daReadData(line, m_value);
    return m_value;
  }

  // The integer part, truncated toward zero and held within the int range.
  int NextInteger() {
    const double whole = std::trunc(Next());
    const double limit = static_cast<double>(std::numeric_limits<int>::max());
    return static_cast<int>(std::clamp(whole, -limit, limit));
  }

  void SkipLine() {
    std::string line;
    daGetLine(line, m_file);
  }

 private:
  std::FILE* m_file;
  double m_value = 0.0;
};

// Sets the n of points first ... last (numbered from 1), clamped to the points there are.
void SetRoughness(EIrregularChannelData& section, int first, int last, double n) {
  const int from = std::max(first, 1);
  const int to = std::min(last, section.pointCount);
  for (int point = from; point <= to; ++point) {
    section.mannings[static_cast<std::size_t>(point - 1)] = n;
  }
}

void ReadRoughness(RunningValueReader& reader, int layout, int firstBreak, int secondBreak,
                   EIrregularChannelData& section) {
  const int n = section.pointCount;
  switch (layout) {
    case kTwoZonesAtFirstBreak: {
      const double a = reader.Next();
      const double b = reader.Next();
      SetRoughness(section, 1, firstBreak - 1, a);
      SetRoughness(section, firstBreak, n, b);
      break;
    }
    case kThreeZones: {
      const double a = reader.Next();
      const double b = reader.Next();
      const double c = reader.Next();
      SetRoughness(section, 1, firstBreak - 1, a);
      SetRoughness(section, firstBreak, secondBreak - 1, b);
      SetRoughness(section, secondBreak, n, c);
      break;
    }
    case kTwoZonesAtSecondBreak: {
      reader.SkipLine();
      const double a = reader.Next();
      const double b = reader.Next();
      SetRoughness(section, 1, secondBreak - 1, a);
      SetRoughness(section, secondBreak, n, b);
      break;
    }
    case kOneZone:
      reader.SkipLine();
      SetRoughness(section, 1, n, reader.Next());
      break;
    default:
      break;
  }
}

}  // namespace

int ReadTailwaterFile(const std::string& path, ETailwaterChannel& tailwater) {
  const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "r"), &std::fclose);
  if (!file) {
    return 0;
  }
  RunningValueReader reader(file.get());
  for (int i = 0; i < kHeaderLines; ++i) {
    reader.SkipLine();
  }
  ETailwaterChannel read = tailwater;
  EIrregularChannelData& section = read.section;
  read.channelSlope = reader.Next();
  section.slope = read.channelSlope;
  const int layout = reader.NextInteger();
  const int firstBreak = reader.NextInteger();
  const int secondBreak = reader.NextInteger();
  const int count = reader.NextInteger();
  if (count < 0 || count > kMaxPoints) {
    return 0;
  }
  section.ResizeLists(count);
  for (double& elevation : section.elevations) {
    elevation = reader.Next();
  }
  for (double& station : section.stations) {
    station = reader.Next();
  }
  ReadRoughness(reader, layout, firstBreak, secondBreak, section);
  tailwater = read;
  return 1;
}

}  // namespace ChannelCalcs
