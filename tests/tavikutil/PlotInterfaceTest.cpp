/*
 * Checks the free functions that work on plots from outside: palette colours, update codes, best
 * fit text and binary value records. The update and formula tests create a plot in a canvas and
 * pass data through the function under test, while the record test writes a file and reads it back
 * in the same order. A Qt application object has to exist before a canvas is made, so those tests
 * create it first.
 */
#include "tavikutil/PlotInterface.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tavikutil/PlotProperties.h"
#include "tests/common/TestSupport.h"
#include "tests/tavikutil/PlotTestSupport.h"

using namespace PlotProperty;

namespace {

// Stores the change bits it is given instead of acting on them, so a test can see what one update
// call delivers to a plot, and in which order.
class RecordingPlot : public EPlot {
 public:
  using EPlot::EPlot;
  void UpdatePlot(const PlotChangeBits& changes, void*) override { updates.push_back(changes); }
  std::vector<PlotChangeBits> updates;
};

PlotChangeBits Bits(std::initializer_list<int> bits) {
  PlotChangeBits set;
  for (const int bit : bits) {
    set.set(bit);
  }
  return set;
}

TEST(PlotInterfaceTest, ThePaletteHasFourteenColours) {
  EXPECT_EQ(pmGetPlotColor(0), 0u);
  EXPECT_EQ(pmGetPlotColor(15), 0u);
  // Red is in the lowest byte, green in the next and blue in the third: 65280 is 255 * 256, full
  // green, and 8388608 is 128 * 65536, a half-strength blue. Numbers outside 1 to 14 give 0.
  EXPECT_EQ(pmGetPlotColor(7), 65280u);
  EXPECT_EQ(pmGetPlotColor(2), 8388608u);
  EXPECT_EQ(pmGetPlotColor(10), pmGetPlotColor(13));
  EXPECT_EQ(pmGetPlotColor(14), 12632256u);
}

TEST(PlotInterfaceTest, UpdateCodesSetTheirBits) {
  TestSupport::WithApplication application;
  PlotCanvas canvas;
  RecordingPlot plot(304, "", 4, 0, &canvas);
  // Code 38 stands for bits 2 and 3, code 35 for bits 0 to 25 plus itself, and 12 just for its own
  // bit.
  pmUpdatePlots(38, nullptr);
  pmUpdatePlots(35, nullptr);
  pmUpdatePlots(12, nullptr);
  // A set of bits is widened in the same way as the single code 35, and the caller's set is empty
  // afterwards. It must be a variable that may be changed.
  PlotChangeBits all = Bits({35});
  pmUpdatePlots(all, nullptr);
  PlotChangeBits upTo25;
  for (int bit = 0; bit <= 25; ++bit) {
    upTo25.set(bit);
  }
  ASSERT_EQ(plot.updates.size(), 4u);
  EXPECT_EQ(plot.updates[0], Bits({2, 3}));
  EXPECT_EQ(plot.updates[1], upTo25 | Bits({35}));
  EXPECT_EQ(plot.updates[2], Bits({12}));
  EXPECT_EQ(plot.updates[3], upTo25 | Bits({35}));
  EXPECT_TRUE(all.none());
  EXPECT_FALSE(pmSetExtremeYValues(4));
  EXPECT_FALSE(pmSetExtremeYValues(999));
}

struct BestFitCase {
  std::vector<double> coefficients;
  std::string text;
};

TEST(PlotInterfaceTest, BestFitFormulasPutTheHighestPowerFirst) {
  TestSupport::WithApplication application;
  PlotCanvas canvas;
  EPlot plot(304, "", 4, 0, &canvas);
  plot.SetProperty(kFitMethod, 8);
  const BestFitCase cases[] = {{{1.0, 2.0}, "y = 2.0000x + 1.0000"},
                               {{1.0, -3.0, 0.5}, "y = 0.5000x^2 - 3.0000x + 1.0000"},
                               {{1.0, 0.00001}, "y =  + 1.0000"}};
  for (const BestFitCase& c : cases) {
    // Without this, the third coefficient of the second case would still be there when the third
    // case sets only two.
    plot.ClearProperty(kFitCoefficients);
    for (std::size_t i = 0; i < c.coefficients.size(); ++i) {
      // Coefficients start at index 10, lowest power first. For {1, -3, 0.5} the constant 1 goes
      // to index 10 and the factor of x^2 to 12, and the formula prints them in reverse.
      plot.SetProperty(kFitCoefficients, 10 + static_cast<int>(i), c.coefficients[i]);
    }
    std::string text;
    EXPECT_TRUE(pmGetBestFitFormula(plot.GetHwnd(), 1, text));
    EXPECT_EQ(text, c.text);
  }
  // Old text shows that a refused request empties the string and doesn't leave the previous
  // formula in it.
  std::string text = "old";
  plot.SetProperty(kFitMethod, 2);
  EXPECT_FALSE(pmGetBestFitFormula(plot.GetHwnd(), 1, text));
  EXPECT_EQ(text, "");
  EXPECT_FALSE(pmGetBestFitFormula(nullptr, 1, text));
}

TEST(PlotInterfaceTest, TextValuesTakeRecordsOfExactly1024Bytes) {
  TestSupport::TempDir folder;
  const std::string path = folder.File("values.bin");
  std::FILE* out = std::fopen(path.c_str(), "wb");
  ASSERT_NE(out, nullptr);
  EXPECT_TRUE(pmWriteValue(out, std::int32_t{-7}));
  EXPECT_TRUE(pmWriteValue(out, std::string("Depth (ft)")));
  // Longer than a record: 1023 characters are kept and a zero byte fills the last place. The file
  // holds 4 bytes for the number and 1024 for each text.
  EXPECT_TRUE(pmWriteValue(out, std::string(2000, 'x')));
  std::fclose(out);
  EXPECT_EQ(std::filesystem::file_size(path), 4u + 2048u);
  std::FILE* in = std::fopen(path.c_str(), "rb");
  std::int32_t value = 0;
  char text[1024];
  EXPECT_TRUE(pmReadValue(in, value));
  EXPECT_TRUE(pmReadValue(in, text));
  EXPECT_EQ(value, -7);
  EXPECT_STREQ(text, "Depth (ft)");
  EXPECT_TRUE(pmReadValue(in, text));
  EXPECT_EQ(std::string(text).size(), 1023u);
  // All three values have been read, so the next read meets the end of the file and must report
  // failure.
  EXPECT_FALSE(pmReadValue(in, value));
  std::fclose(in);
}

}  // namespace
