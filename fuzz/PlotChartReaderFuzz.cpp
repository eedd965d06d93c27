// Arbitrary bytes as a saved chart file: reading must never crash, leak or hang, must
// refuse counts that no chart could draw, and what it accepts must write and read back
// unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tavikutil/PlotChartModel.h"
#include "tavikutil/PlotProperties.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  PlotChartModel model;
  std::string error;
  if (!ReadPlotChartModel(bytes, model, error)) {
    if (error.empty() || !(model == PlotChartModel())) {
      std::abort();
    }
    return 0;
  }
  const long long subsets = model.numbers.count(PlotProperty::kSubsets) != 0
                                ? model.numbers.at(PlotProperty::kSubsets)
                                : 0;
  if (subsets < 0 || subsets > 4096) {
    std::abort();
  }
  PlotChartModel again;
  if (!ReadPlotChartModel(WritePlotChartModel(model), again, error) || !(again == model)) {
    std::abort();
  }
  return 0;
}
