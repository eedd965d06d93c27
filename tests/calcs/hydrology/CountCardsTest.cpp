// Every count card of the hydrology blocks, made impossible in a stored block: the card is
// named in the read report and the analysis reads as incomplete with what came before it
// kept, or the count sizes nothing and everything is kept. A table is never replaced by
// zeros.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calcs/hydrology/DetentionCalcs.h"
#include "calcs/hydrology/RationalCalcs.h"
#include "core/CardReadReport.h"
#include "core/KeywordCards.h"
#include "core/KorvaneProject.h"
#include "tests/calcs/hydrology/RegisteredProject.h"
#include "tests/common/TestSupport.h"

namespace {

using DetentionCalcs::EDetentionCalcs;
using KeywordCards::CardReadReport;
using RationalCalcs::ERationalCalcs;
using TestSupport::ReadWholeFile;
using TestSupport::ScratchFile;
using TestSupport::TestDataPath;

// The first block of a fixture project, from its keyword line on.
std::string FirstBlock(const std::string& fixture, const std::string& keyword) {
  const std::string text = ReadWholeFile(TestDataPath(fixture));
  const std::size_t start = text.find("\n" + keyword + "\n");
  EXPECT_NE(start, std::string::npos) << fixture;
  return text.substr(start + 1);
}

// The block with the value of the occurrence-th line of the card (1 for the first)
// replaced.
std::string WithCountValue(std::string block, const std::string& card, int occurrence,
                           const std::string& value) {
  std::size_t at = 0;
  for (int i = 0; i < occurrence; ++i) {
    at = block.find("\n" + card + " ", at + 1);
    EXPECT_NE(at, std::string::npos) << card;
  }
  const std::size_t valueStart = block.find_first_not_of(' ', at + 1 + card.size());
  const std::size_t lineEnd = block.find('\n', valueStart);
  return block.replace(valueStart, lineEnd - valueStart, value);
}

// Reads the block (its keyword line skipped) with a read report open.
template <typename Calc>
bool ReadBlock(const std::string& block, Calc& calc, CardReadReport& report) {
  const CardReadReport::Scope scope(report);
  ScratchFile file(block);
  std::string line;
  KeywordCards::ReadCardLine(line, file.get());
  return calc.ReadFromFile(file.get());
}

std::string OutOfBounds(const std::string& card, const std::string& value) {
  return "The count " + card + " " + value +
         " is outside 0 to 100000; the rest of the analysis was not read.";
}

struct DetentionCountCase {
  const char* name;
  const char* card;
  int occurrence;
  const char* value;
  // What was read before the card: the storage curve's points and the structures.
  std::size_t storagePoints;
  int structures;
};

class DetentionCountTest : public ::testing::TestWithParam<DetentionCountCase> {};

// The fixture's basin: 21-point storage curve, a known discharge and a weir.
TEST_P(DetentionCountTest, ImpossibleCountsLeaveTheBasinIncompleteAndSayWhich) {
  const DetentionCountCase& c = GetParam();
  const std::string block =
      WithCountValue(FirstBlock("fuzz/project_reader/detention.kvn", "DETENTIONCALC"), c.card,
                     c.occurrence, c.value);
  CardReadReport report;
  EDetentionCalcs basin;
  EXPECT_FALSE(ReadBlock(block, basin, report));
  EXPECT_EQ(report.Problems(), std::vector<std::string>{OutOfBounds(c.card, c.value)});
  EXPECT_EQ(basin.GetName(), "Detention Basin Analysis");
  EXPECT_EQ(basin.m_storageCap.m_storageCurve.size(), c.storagePoints);
  EXPECT_EQ(basin.m_discharge.GetNumCalcs(), c.structures);
  if (c.storagePoints == 21) {
    EXPECT_EQ(basin.m_storageCap.m_storageType, StorageCapCalcs::kKnownGeometry);
    EXPECT_EQ(basin.m_storageCap.m_numPoints, 21);
    EXPECT_DOUBLE_EQ(basin.m_storageCap.m_storageCurve[20], 22.405787);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cards, DetentionCountTest,
    ::testing::Values(
        DetentionCountCase{"StoragePointsHuge", "NUMPOINTS", 1, "2147483647", 0, 0},
        DetentionCountCase{"StoragePointsNegative", "NUMPOINTS", 1, "-1", 0, 0},
        DetentionCountCase{"ElevationCurveHuge", "ELEVCURVE", 1, "2147483647", 0, 0},
        DetentionCountCase{"StorageCurveNegative", "STORAGECURVE", 1, "-1", 0, 0},
        DetentionCountCase{"StructuresHuge", "CALCS", 1, "2147483647", 21, 0},
        DetentionCountCase{"StructuresNegative", "CALCS", 1, "-1", 21, 0},
        DetentionCountCase{"KnownDischargePointsHuge", "NUMPOINTS", 2, "2147483647", 21, 1},
        DetentionCountCase{"KnownDischargePointsNegative", "NUMPOINTS", 2, "-1", 21, 1}),
    [](const ::testing::TestParamInfo<DetentionCountCase>& info) { return info.param.name; });

struct RationalCountCase {
  const char* name;
  const char* card;
  const char* value;
  std::vector<std::string> problems{};  // the read report's texts
};

class RationalCountTest : public ::testing::TestWithParam<RationalCountCase> {};

// The hydrograph's counts describe the ordinates written for other programs, which the
// reader computes again: a damaged one sizes nothing, and the analysis reads whole. The count
// of the ordinate vectors, which a save writes as the vectors read, is named when they differ.
TEST_P(RationalCountTest, HydrographCountsSizeNothing) {
  const std::string block = FirstBlock("fuzz/project_reader/rational.kvn", "RATIONALCALC");
  CardReadReport sound;
  ERationalCalcs expected;
  ASSERT_TRUE(ReadBlock(block, expected, sound));
  CardReadReport report;
  ERationalCalcs read;
  EXPECT_TRUE(ReadBlock(WithCountValue(block, GetParam().card, 1, GetParam().value), read, report));
  EXPECT_EQ(report.Problems(), GetParam().problems);
  EXPECT_EQ(read.GetName(), "Rational Method Analysis");
  const XYSeries::EXYSeries& series = read.m_hydrograph.GetSeries();
  ASSERT_EQ(series.GetNumPoints(), expected.m_hydrograph.GetSeries().GetNumPoints());
  ASSERT_GT(series.GetNumPoints(), 20);
  EXPECT_EQ(series.GetYValue(8), expected.m_hydrograph.GetSeries().GetYValue(8));
  EXPECT_EQ(read.m_idfCalc.m_idfInput.m_results.m_year100.m_min5,
            expected.m_idfCalc.m_idfInput.m_results.m_year100.m_min5);
}

INSTANTIATE_TEST_SUITE_P(
    Cards, RationalCountTest,
    ::testing::Values(RationalCountCase{"OrdinatesHuge", "NUMORDS", "2147483647"},
                      RationalCountCase{"RatiosNegative", "NUMRATIO", "-1"},
                      RationalCountCase{"DataHuge",
                                        "HYDRODATA",
                                        "2147483647",
                                        {"The card HYDRODATA announces 2147483647 ordinate "
                                         "vectors and 1 follow; those read were kept, and a "
                                         "save counts them."}},
                      RationalCountCase{"DataNegative",
                                        "HYDRODATA",
                                        "-1",
                                        {"The card HYDRODATA announces -1 ordinate vectors and 1 "
                                         "follow; those read were kept, and a save counts them."}},
                      RationalCountCase{"SetOrdinatesHuge", "NUMORD", "2147483647"}),
    [](const ::testing::TestParamInfo<RationalCountCase>& info) { return info.param.name; });

class BasinPointCountProjectTest : public HydrologyTest::RegisteredProjectTest {};

// A stored basin whose storage NUMPOINTS 21 became 2147483647: the project does not open
// as if the basin had two points and zero storage; the card is named.
TEST_F(BasinPointCountProjectTest, ImpossiblePointCountIsNamedAndNothingIsReplaced) {
  const std::string fixture = "detention/basin_impossible_point_count.kvn";
  const TestSupport::MessageCollector messages;
  EXPECT_FALSE(KorvaneProject::EKorvaneProject::OpenFile(TestDataPath(fixture)));

  CardReadReport report;
  EDetentionCalcs basin;
  EXPECT_FALSE(ReadBlock(FirstBlock(fixture, "DETENTIONCALC"), basin, report));
  EXPECT_EQ(report.Problems(),
            std::vector<std::string>{"The count NUMPOINTS 2147483647 is outside 0 to 100000; "
                                     "the rest of the analysis was not read."});
  // Nothing after the card was taken for the basin's data.
  EXPECT_EQ(basin.m_storageCap.m_numPoints, 20);
  EXPECT_TRUE(basin.m_storageCap.m_storageCurve.empty());
}

}  // namespace
