// An x/y series block keeps the card rules of every block: a card whose value a save would
// not write back as the file holds it is named with its line, as a change to the data, and
// an intact block reads without a word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CardReadReport.h"
#include "core/XYSeries.h"
#include "tests/common/TestSupport.h"

using KeywordCards::CardReadReport;
using TestSupport::ScratchFile;
using XYSeries::EXYSeries;

namespace {

// A series as its writer writes it, from the line after its opening keyword; the line
// numbers below count from that opening keyword as line 1.
const char kBlock[] =
    "SERIESNAME           \"Inflow\"\n"  // 2
    "NOTE                 \"\"\n"        // 3
    "INCREMENTAL          0\n"           // 4
    "ENABLEINCREMENTAL    1\n"           // 5
    "AUTOTOINCREMENTAL    0\n"           // 6
    "AUTOFROMINCREMENTAL  1\n"           // 7
    "MIN                  0\n"           // 8
    "MAX                  900\n"         // 9
    "ENABLEMIN            0\n"           // 10
    "ENABLEX              1\n"           // 11
    "VIEWONLY             0\n"           // 12
    "FORCECONVERTUNITS    0\n"           // 13
    "XYSERIESXPRECISION   2\n"           // 14
    "XYSERIESYPRECISION   3\n"           // 15
    "XSERIES              2\n"           // 16
    "0.000000\n"                         // 17
    "10.000000\n"                        // 18
    "YSERIES              2\n"           // 19
    "0.000000\n"                         // 20
    "4.500000\n"                         // 21
    "NameVec              2\n"           // 22
    "NameVecEntry         \"start\"\n"   // 23
    "NameVecEntry         \"peak\"\n"    // 24
    "ENDXYSERIES\n";                     // 25

struct ReadSeries {
  EXYSeries series;
  std::vector<std::string> problems;
  bool changedData = false;
};

ReadSeries Read(const std::string& block, bool projectSeries = false) {
  ReadSeries read;
  read.series.SetProjectSeries(projectSeries);
  CardReadReport report;
  report.SetLinesBefore(1);
  {
    const CardReadReport::Scope scope(report);
    ScratchFile in(block);
    EXPECT_TRUE(read.series.ReadFromFile(in.get()));
  }
  read.problems = report.ProblemsWithLines();
  read.changedData = report.ChangedData();
  return read;
}

// The block with its line holding `intact` replaced by `damaged`.
std::string Damaged(const std::string& intact, const std::string& damaged) {
  std::string block = kBlock;
  const std::size_t at = block.find(intact);
  EXPECT_NE(at, std::string::npos) << intact;
  return block.replace(at, intact.size(), damaged);
}

TEST(XYSeriesCardRules, AnIntactBlockReadsWithoutAWord) {
  const ReadSeries read = Read(kBlock);
  EXPECT_TRUE(read.problems.empty()) << read.problems.front();
  EXPECT_EQ(read.series.GetMax(), 900);
  EXPECT_EQ(read.series.GetYPrecision(), 3);
  EXPECT_EQ(read.series.GetNumPoints(), 2);
  EXPECT_EQ(read.series.GetXValue(1), 10.0);
}

struct DamagedSeriesCard {
  const char* name;
  const char* intact;
  const char* damaged;
  const char* said;  // the problem, with its line
  // A second problem that the damage leads to further on, or null.
  const char* thenSaid = nullptr;
};

const DamagedSeriesCard kDamagedCards[] = {
    {"MaxNotANumber", "MAX                  900", "MAX                  x",
     "Line 9: The card MAX holds \"x\", which is not a number; 0 was used."},
    {"MaxWithTextInside", "MAX                  900", "MAX                  9x0",
     "Line 9: The card MAX holds \"9x0\", which is not a number; 9 was used."},
    {"MaxOutOfRange", "MAX                  900", "MAX                  1e400",
     "Line 9: The card MAX holds \"1e400\", which is not a number; 1 was used."},
    {"MinBeyondAnyCount", "MIN                  0", "MIN                  2000000",
     "Line 8: The card MIN holds 2000000, which is above 1000000; it was not used."},
    {"EnableXAnotherDigit", "ENABLEX              1", "ENABLEX              7",
     "Line 11: The card ENABLEX holds \"7\", which is neither 0 nor 1; it was read as 0."},
    {"EnableMinNotANumber", "ENABLEMIN            0", "ENABLEMIN            x",
     "Line 10: The card ENABLEMIN holds \"x\", which is neither 0 nor 1; it was read as 0."},
    {"EnableIncrementalOutOfRange", "ENABLEINCREMENTAL    1", "ENABLEINCREMENTAL    1e400",
     "Line 5: The card ENABLEINCREMENTAL holds \"1e400\", which is neither 0 nor 1; it was read "
     "as 1."},
    {"AutoToIncrementalAnotherDigit", "AUTOTOINCREMENTAL    0", "AUTOTOINCREMENTAL    7",
     "Line 6: The card AUTOTOINCREMENTAL holds \"7\", which is neither 0 nor 1; it was read as "
     "0."},
    {"AutoFromIncrementalWithTextInside", "AUTOFROMINCREMENTAL  1", "AUTOFROMINCREMENTAL  9x0",
     "Line 7: The card AUTOFROMINCREMENTAL holds \"9x0\", which is neither 0 nor 1; it was read "
     "as 0."},
    {"ForceConvertUnitsAnotherDigit", "FORCECONVERTUNITS    0", "FORCECONVERTUNITS    7",
     "Line 13: The card FORCECONVERTUNITS holds \"7\", which is neither 0 nor 1; it was read as "
     "0."},
    {"ViewOnlyAnotherDigit", "VIEWONLY             0", "VIEWONLY             7",
     "Line 12: The card VIEWONLY holds \"7\", which is neither 0 nor 1; it was read as 0."},
    {"YPrecisionOutOfRange", "XYSERIESYPRECISION   3", "XYSERIESYPRECISION   1e400",
     "Line 15: The card XYSERIESYPRECISION holds \"1e400\", which is not a number; 1 was used."},
    // A lost line end joins the first value to the count: that value is not read.
    {"CountJoinedToItsFirstValue", "XSERIES              2\n0.000000",
     "XSERIES              2x0.000000",
     "Line 16: The card XSERIES holds \"2x0.000000\", which is not a number; 2 was used.",
     "Line 16: The count XSERIES 2 stands before 1 value line only; the values read were kept, "
     "and a save counts them."},
    {"CountJoinedByABlank", "XSERIES              2\n0.000000", "XSERIES              2 0.000000",
     "Line 16: The card XSERIES holds \"2 0.000000\", which is not a number; 2 was used.",
     "Line 16: The count XSERIES 2 stands before 1 value line only; the values read were kept, "
     "and a save counts them."},
    // ... or joins two values on one line.
    {"TwoValuesOnALine", "0.000000\n10.000000", "0.000000 10.000000",
     "Line 17: The card XSERIES holds \"0.000000 10.000000\", which is not a number; 0.000000 "
     "was used.",
     "Line 16: The count XSERIES 2 stands before 1 value line only; the values read were kept, "
     "and a save counts them."},
    {"NameAfterItsCount", "NameVec              2", "NameVec              1",
     "Line 24: The card NameVecEntry holds a name beyond the count of NameVec; it was not read "
     "and will not be saved."},
    // A name that lost its closing quote reads on into the next entry, which is then missing:
    // both are named, the damaged line first.
    {"NameWithoutItsClosingQuote", "NameVecEntry         \"start\"", "NameVecEntry         \"start",
     "Line 23: The card NameVecEntry holds \"\"start\", whose text runs on into a quoted card of "
     "its own or to the end of the file (a quote or a line end was lost); what it ran over was "
     "read as part of the text.",
     "Line 25: The card NameVec counts 2 names, but only 1 NameVecEntry cards stand before the "
     "series' end; the names missing were not read."},
    {"TextAfterAClosingQuote", "SERIESNAME           \"Inflow\"\nNOTE                 \"\"",
     "SERIESNAME           \"Inflow\"xNOTE                 \"\"",
     "Line 2: The card SERIESNAME holds \"xNOTE                 \"\"\" after its closing "
     "quote; that text was not read and will not be saved."},
    {"TextAfterAClosingQuoteUnquoted", "SERIESNAME           \"Inflow\"\nNOTE                 \"\"",
     "SERIESNAME           \"Inflow\"xINCREMENTAL 1",
     "Line 2: The card SERIESNAME holds \"xINCREMENTAL 1\" after its closing quote; that text "
     "was not read and will not be saved."},
};

class DamagedSeriesCardTest : public ::testing::TestWithParam<DamagedSeriesCard> {};

TEST_P(DamagedSeriesCardTest, IsNamedWithItsLineAsAChangeToTheData) {
  const ReadSeries read = Read(Damaged(GetParam().intact, GetParam().damaged));
  std::vector<std::string> said{GetParam().said};
  if (GetParam().thenSaid != nullptr) {
    said.emplace_back(GetParam().thenSaid);
  }
  EXPECT_EQ(read.problems, said);
  EXPECT_TRUE(read.changedData);
}

INSTANTIATE_TEST_SUITE_P(OneCard, DamagedSeriesCardTest, ::testing::ValuesIn(kDamagedCards),
                         [](const ::testing::TestParamInfo<DamagedSeriesCard>& info) {
                           return std::string(info.param.name);
                         });

// The values read all the same are those the damaged file still holds.
TEST(XYSeriesCardRules, ACountJoinedToItsValueKeepsTheValuesAfterIt) {
  const ReadSeries read = Read(Damaged("XSERIES              2\n0.000000", "XSERIES 2x0.000000"));
  ASSERT_EQ(read.series.GetXSize(), 1);
  EXPECT_EQ(read.series.GetXValue(0), 10.0);
  EXPECT_EQ(read.series.GetYValue(1), 4.5);
}

// Earlier saves opened the project's series with its keyword twice: the project's series
// passes over its own keyword; any other series names it as foreign.
TEST(XYSeriesCardRules, OnlyTheProjectSeriesPassesOverItsOwnKeyword) {
  const std::string block = std::string("PROJECTXYSERIES\n") + kBlock;
  const ReadSeries project = Read(block, true);
  EXPECT_TRUE(project.problems.empty()) << project.problems.front();
  EXPECT_EQ(project.series.GetNumPoints(), 2);

  const ReadSeries other = Read(block, false);
  EXPECT_EQ(other.problems,
            std::vector<std::string>{"Line 2: The card PROJECTXYSERIES is not one of this "
                                     "block's cards; it was not read and will not be saved."});
}

}  // namespace
