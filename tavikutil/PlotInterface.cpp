/*
 * Serves calls about the live plots by looking a plot up in ThePlotList, by chart or by id, and
 * passing the call on, or by handing the call to the list as a whole. Change codes become
 * PlotChangeBits before the plots see them, and the best-fit text is built from numbers read out
 * of the chart. The value functions near the end write and read fixed-size pieces with no tag, so
 * a file must be read in the order in which it was written.
 */
#include "tavikutil/PlotInterface.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "tavikutil/PlotList.h"
#include "tavikutil/PlotProperties.h"

using namespace PlotProperty;

namespace {
// Fit methods that give a polynomial (number 3090).
constexpr int kPolynomialFits[] = {8, 13};
// Coefficients per fit in array 3058, and how many of them are read.
constexpr int kFitStride = 10;
constexpr int kFitTerms = 5;
constexpr std::size_t kRecordSize = 1024;
}  // namespace

int pmHandlePlotEvent(int code, PlotChart* chart, int) {
  if (chart == nullptr) {
    return 0;
  }
  EPlot* const plot = ThePlotList().PlotFromHwnd(chart);
  return plot != nullptr ? plot->HandlePlotEvent(code) : 0;
}

void pmPlotWindowNotify(int, PlotChart* chart) {
  // Deleting null does nothing, so a chart that no plot owns needs no test.
  delete ThePlotList().PlotFromHwnd(chart);
}

void pmGetPlotDCBitmap(int plotId, QImage& bitmap) {
  if (EPlot* const plot = ThePlotList().PlotFromId(plotId)) {
    bitmap = plot->GetDCBitmap();
  }
}

void pmPlotDefaults(bool keepPlots) {
  // True leaves the callback as it is; it does not remove one set earlier.
  if (!keepPlots) {
    SetPlotWindowCallback(pmPlotWindowNotify);
  }
}

bool pmPlotDataExists() {
  return ThePlotList().NumPlots() > 0;
}

void pmChangeSelectedPoint(int point) {
  ThePlotList().ChangeSelectedPoint(point);
}

bool pmSetExtremeYValues(int plotId) {
  EPlot* const plot = ThePlotList().PlotFromId(plotId);
  return plot != nullptr && plot->SetExtremeYValues();
}

int pmGetLegendLocation(PlotChart* chart) {
  const EPlot* const plot = ThePlotList().PlotFromHwnd(chart);
  // PlotFromHwnd gives null for a null chart, so past this test the chart can be read.
  if (plot == nullptr || !plot->m_legend.IsShown()) {
    return -1;
  }
  return static_cast<int>(chart->GetNumber(kLegendLocation));
}

std::uint32_t pmGetPlotColor(int index) {
  static const MUcolor kPalette[] = {
      MUcolor(0, 128, 0),   MUcolor(0, 0, 128),     MUcolor(128, 0, 0),   MUcolor(128, 0, 128),
      MUcolor(128, 128, 0), MUcolor(128, 128, 128), MUcolor(0, 255, 0),   MUcolor(255, 0, 0),
      MUcolor(255, 0, 255), MUcolor(255, 255, 0),   MUcolor(0, 255, 255), MUcolor(0, 0, 255),
      MUcolor(255, 255, 0), MUcolor(192, 192, 192)};
  // Indexes count from 1: index 1 gives the first entry (0, 128, 0), index 14 the last (192, 192,
  // 192).
  if (index < 1 || index > static_cast<int>(std::size(kPalette))) {
    return 0;
  }
  return kPalette[index - 1].Value();
}

// With no match, or when the array cannot be allocated, count is 0 and ids is null.
void pmGetPlotIds(int& count, int*& ids, const std::string& type) {
  ThePlotList().GetPlotIds(count, ids, type);
}

void pmDeletePlots(const std::string& type) {
  ThePlotList().DeletePlots(type);
  if (type == "Plots All") {
    // The next NewId gives 1 again; deleting a single type leaves the counter running.
    ThePlotList().ResetIds();
  }
}

void pmUpdatePlots(PlotChangeBits& changes, void* data) {
  if (changes.test(35)) {
    for (int bit = 0; bit <= 25; ++bit) {
      changes.set(bit);
    }
  }
  ThePlotList().UpdatePlots(changes, data);
  changes.reset();
}

void pmUpdatePlots(int code, void* data) {
  PlotChangeBits changes;
  if (code == 35) {
    for (int bit = 0; bit <= 25; ++bit) {
      changes.set(bit);
    }
    changes.set(35);
  } else if (code >= 37 && code <= 41) {
    // Code 38 gives 2 * (38 - 37) = 2, hence bits 2 and 3.
    changes.set(2 * (code - 37));
    changes.set(2 * (code - 37) + 1);
  } else if (code >= 0 && code <= 34) {
    changes.set(code);
  }
  // Code 36, a negative code or one above 41 sets no bit, yet the plots are still called, with an
  // empty set.
  ThePlotList().UpdatePlots(changes, data);
}

bool pmGetBestFitFormula(PlotChart* chart, int fitIndex, std::string& text) {
  // Cleared first, so that an early false leaves no old formula behind.
  text.clear();
  if (chart == nullptr || ThePlotList().PlotFromHwnd(chart) == nullptr) {
    return false;
  }
  const long long method = chart->GetNumber(kFitMethod);
  if (method != kPolynomialFits[0] && method != kPolynomialFits[1]) {
    return false;
  }
  double ordered[kFitTerms] = {};
  int n = 0;
  for (int c = 0; c < kFitTerms; ++c) {
    // The fits lie 10 items apart and the first 5 of each are read: fit 2 uses items 20 to 24.
    chart->GetItem(kFitCoefficients, kFitStride * fitIndex + c, &ordered[c], 8);
    n += ordered[c] != 0.0 ? 1 : 0;
  }
  // Highest power first.
  std::reverse(ordered, ordered + n);
  text = "y = ";
  char buffer[64];
  for (int i = 0; i < n; ++i) {
    const double c = ordered[i];
    // The cast cuts toward zero, so a tiny coefficient of either sign is left out: 0.00005 becomes
    // 0.5, then 0.
    if (static_cast<long long>(c * 10000.0) == 0) {
      continue;
    }
    if (i == 0) {
      std::snprintf(buffer, sizeof buffer, "%.4f", c);
      text += buffer;
    } else {
      // The sign is part of the separator, so the number is printed without it: -1.5 gives " -
      // 1.5000".
      std::snprintf(buffer, sizeof buffer, "%s%.4f", c < 0.0 ? " - " : " + ", std::fabs(c));
      text += buffer;
    }
    // With n = 3 the terms get the powers 2, 1 and 0, written as x^2, x and nothing.
    const int power = n - i - 1;
    if (power >= 1) {
      text += "x";
    }
    if (power >= 2) {
      // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on a literal put before
      // a temporary string.
      text += '^';
      text += std::to_string(power);
    }
  }
  return n > 0;
}

// The bytes go out as they lie in memory, so the reader needs the same byte order.
bool pmWriteValue(std::FILE* file, std::int32_t value) {
  return std::fwrite(&value, sizeof value, 1, file) == 1;
}

// Longer texts are cut so that the record keeps its size and its terminating NUL.
bool pmWriteValue(std::FILE* file, const std::string& text) {
  char record[kRecordSize] = {};
  std::memcpy(record, text.data(), std::min(text.size(), kRecordSize - 1));
  return std::fwrite(record, kRecordSize, 1, file) == 1;
}

bool pmReadValue(std::FILE* file, std::int32_t& value) {
  return std::fread(&value, sizeof value, 1, file) == 1;
}

bool pmReadValue(std::FILE* file, char (&buffer)[1024]) {
  const bool read = std::fread(buffer, kRecordSize, 1, file) == 1;
  // Set even after a failed read, so that the buffer always holds a terminated string.
  buffer[kRecordSize - 1] = '\0';
  return read;
}

bool pmExportPlotFile(const std::string&) {
  return false;
}
bool pmImportPlotFile(const std::string&) {
  return false;
}
bool pmImportPlotsZMPF(int) {
  return false;
}
void pmActivePlotDisplayOptions() {}
void pmPlotData() {}
