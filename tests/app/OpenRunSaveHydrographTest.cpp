// "openrunsave" on a rational analysis whose stored hydrograph was built for another time
// of concentration: the hydrograph follows the recomputed flow and the time of concentration
// that the analysis's segments give, and a second run gives the same bytes back.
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

// The first analysis keeps a time of concentration of 20.312 min that its one segment, the
// sheet flow, does not give; its Universal hydrograph is stored for Tc 2.5 min.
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
  // The sheet flow gives Tc = 0.007 (0.24 x 100)^0.8 / (3.5^0.5 x 0.01^0.4) h = 18.004633 min;
  // Q = 0.45 x 12.5 acres x 100 / (18.004633 + 10)^0.8 in/hr x 43560 / 43200 = 39.44053 cfs,
  // within what the curve fitted to the stored intensities gives.
  constexpr double kTc = 18.004633;  // min
  EXPECT_NEAR(flow, 39.44053, 1e-5);
  EXPECT_NEAR(ValuesIn(first, "TIMEOFCONC", hydrograph).at(0), kTc, 1e-6);
  EXPECT_EQ(ValuesIn(first, "FLOW", hydrograph).at(0), flow);
  // The Universal hydrograph lasts 11 Tc: ceil(11 x 18.004633) + 1 = 200 ordinates, which
  // peak near Q at 3 Tc = 54.0139 min: the ordinate at 54 min, on the rise from 0.30 Q at
  // 2 Tc, is Q (1 - 0.70 x 0.0139 / 18.004633).
  const std::vector<double> ordinates = ValuesIn(first, "HYDROJ", hydrograph);
  ASSERT_EQ(ordinates.size(), 200u);
  EXPECT_EQ(ValuesIn(first, "NUMORDS", hydrograph).at(0), 200.0);
  EXPECT_EQ(*std::max_element(ordinates.begin(), ordinates.end()), ordinates[54]);
  EXPECT_NEAR(ordinates[54], flow * (1.0 - 0.70 * (3.0 * kTc - 54.0) / kTc), 1e-5);
  EXPECT_EQ(ordinates[0], 0.0);

  ASSERT_EQ(RunOpenRunSave(path), 1);
  EXPECT_TRUE(TestSupport::ReadWholeFile(path) == first);
}

}  // namespace
