// "openrunsave" on a rational analysis whose stored hydrograph was built for another time
// of concentration: the hydrograph follows the recomputed flow and the analysis's time of
// concentration, and a second run gives the same bytes back.
#include <gtest/gtest.h>

#include <QProcess>
#include <algorithm>
#include <string>
#include <vector>

#include "tests/common/TestSupport.h"

namespace {

int RunOpenRunSave(const std::string& path) {
  QProcess process;
  process.start(QStringLiteral(KORVANE_PROGRAM),
                {QStringLiteral("-openrunsave"), QString::fromStdString(path)});
  EXPECT_TRUE(process.waitForFinished(120000));
  return process.exitCode();
}

// The values of the cards with the keyword in the first block that opens with the line
// `block`, up to the first end keyword after it.
std::vector<double> ValuesIn(const std::string& text, const std::string& keyword,
                             const std::string& block) {
  const std::size_t begin = text.find("\n" + block + "\n");
  const std::size_t end = text.find("\nEND" + block + "\n", begin);
  return TestSupport::CardLastValues(text.substr(begin, end - begin), keyword + " ");
}

// The first analysis: Tc 20.312 min, its Universal hydrograph stored for Tc 2.5 min.
TEST(OpenRunSaveHydrograph, FollowsTheFlowAndSurvivesASecondRun) {
  const TestSupport::TempDir dir;
  const std::string path = dir.File("rational.kvn");
  TestSupport::WriteWholeFile(
      path,
      TestSupport::ReadWholeFile(TestSupport::TestDataPath("fuzz/project_reader/rational.kvn")));
  ASSERT_EQ(RunOpenRunSave(path), 1);
  const std::string first = TestSupport::ReadWholeFile(path);
  const std::string hydrograph = "RATIONALHYDROGRAPH";
  const double flow = ValuesIn(first, "FLOW", "RATIONALCALC").at(0);  // cfs
  // Q = 0.45 x 12.5 acres x 100 / (20.312 + 10)^0.8 in/hr x 43560 / 43200 = 37.01988 cfs,
  // within what the curve fitted to the stored intensities gives.
  EXPECT_NEAR(flow, 37.01988, 1e-5);
  EXPECT_EQ(ValuesIn(first, "TIMEOFCONC", hydrograph).at(0), 20.312);
  EXPECT_EQ(ValuesIn(first, "FLOW", hydrograph).at(0), flow);
  // The Universal hydrograph lasts 11 Tc: ceil(11 x 20.312) + 1 = 225 ordinates, which
  // peak near Q at 3 Tc = 60.936 min: the ordinate at 61 min is Q (1 - 0.46 x 0.064 / 20.312).
  const std::vector<double> ordinates = ValuesIn(first, "HYDROJ", hydrograph);
  ASSERT_EQ(ordinates.size(), 225u);
  EXPECT_EQ(ValuesIn(first, "NUMORDS", hydrograph).at(0), 225.0);
  EXPECT_EQ(*std::max_element(ordinates.begin(), ordinates.end()), ordinates[61]);
  EXPECT_NEAR(ordinates[61], flow * (1.0 - 0.46 * 0.064 / 20.312), 1e-9);
  EXPECT_EQ(ordinates[0], 0.0);

  ASSERT_EQ(RunOpenRunSave(path), 1);
  EXPECT_TRUE(TestSupport::ReadWholeFile(path) == first);
}

}  // namespace
