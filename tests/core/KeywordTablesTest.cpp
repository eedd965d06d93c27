#include "core/KeywordTables.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "tests/common/TestSupport.h"

using namespace KeywordTables;

namespace {

using MapFunction = unsigned (*)(const std::string&);

struct TableInfo {
  const char* name;
  MapFunction map;
  std::size_t keywordCount;
  unsigned otherCode;
};

// Every table with its count of distinct keywords and its code for other keywords.
const TableInfo kTables[] = {
    {"MapProjectKeyword", MapProjectKeyword, 26, 26},
    {"MapWeirKeyword", MapWeirKeyword, 9, 9},
    {"MapRationalKeyword", MapRationalKeyword, 14, 13},
    {"MapHydrographKeyword", MapHydrographKeyword, 30, 31},
    {"MapIDFKeyword", MapIDFKeyword, 42, 43},
    {"MapTimeOfConcKeyword", MapTimeOfConcKeyword, 27, 27},
    {"MapDetentionKeyword", MapDetentionKeyword, 14, 14},
    {"MapWolmanCountKeyword", MapWolmanCountKeyword, 16, 14},
    {"MapChannelKeyword", MapChannelKeyword, 41, 40},
    {"MapLiningKeyword", MapLiningKeyword, 50, 50},
    {"MapRiprapKeyword", MapRiprapKeyword, 159, 162},
    {"MapFilterKeyword", MapFilterKeyword, 24, 24},
    {"MapCurbKeyword", MapCurbKeyword, 44, 44},
    {"MapDitchInletKeyword", MapDitchInletKeyword, 28, 27},
    {"MapXYSeriesKeyword", MapXYSeriesKeyword, 34, 34},
    {"MapKnownGeometryKeyword", MapKnownGeometryKeyword, 6, 6},
    {"MapDischargeDataKeyword", MapDischargeDataKeyword, 10, 10},
    {"MapStorageKeyword", MapStorageKeyword, 13, 13},
    {"MapDischargeKeyword", MapDischargeKeyword, 36, 36},
    {"MapCulvertAssessmentKeyword", MapCulvertAssessmentKeyword, 12, 12},
    {"MapAssessorKeyword", MapAssessorKeyword, 5, 5},
    {"MapSiteInfoKeyword", MapSiteInfoKeyword, 9, 9},
    {"MapCulvertInfoKeyword", MapCulvertInfoKeyword, 21, 21},
    {"MapCulvertConditionKeyword", MapCulvertConditionKeyword, 14, 14},
    {"MapCulvertPerformanceKeyword", MapCulvertPerformanceKeyword, 20, 20},
    {"MapPhotosKeyword", MapPhotosKeyword, 5, 5},
    {"MapNotesKeyword", MapNotesKeyword, 2, 2},
    {"MapFurtherInfoKeyword", MapFurtherInfoKeyword, 17, 17},
    {"MapDigitalGradationKeyword", MapDigitalGradationKeyword, 29, 29},
    {"MapBridgeScourKeyword", MapBridgeScourKeyword, 106, 106},
    {"MapNoSlopeKeyword", MapNoSlopeKeyword, 7, 9},
    {"MapDatabaseKeyword", MapDatabaseKeyword, 5, 5},
    {"MapProfileKeyword", MapProfileKeyword, 6, 6},
    {"MapReplacementProfileKeyword", MapReplacementProfileKeyword, 7, 7},
    {"MapRiprapClassKeyword", MapRiprapClassKeyword, 5, 5},
};

struct KeywordCode {
  std::string keyword;
  unsigned code;
};

// tests/data/keyword_tables.csv: every keyword of every table with its code.
std::multimap<std::string, KeywordCode> LoadKeywordCodes() {
  std::ifstream in(TestSupport::TestDataPath("keyword_tables.csv"));
  std::multimap<std::string, KeywordCode> codes;
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string table;
    std::string keyword;
    std::string code;
    std::getline(fields, table, ',');
    std::getline(fields, keyword, ',');
    std::getline(fields, code, ',');
    codes.insert({table, {keyword, static_cast<unsigned>(std::stoul(code))}});
  }
  return codes;
}

std::string MixCase(const std::string& keyword) {
  std::string mixed(keyword);
  for (std::size_t i = 0; i < mixed.size(); i += 2) {
    if (mixed[i] >= 'A' && mixed[i] <= 'Z') {
      mixed[i] = static_cast<char>(mixed[i] - 'A' + 'a');
    }
  }
  return mixed;
}

}  // namespace

class KeywordTableTest : public ::testing::TestWithParam<TableInfo> {
 protected:
  static const std::multimap<std::string, KeywordCode>& Codes() {
    static const std::multimap<std::string, KeywordCode> codes = LoadKeywordCodes();
    return codes;
  }
};

TEST_P(KeywordTableTest, MapsEveryKeywordInAnyCase) {
  const TableInfo& table = GetParam();
  const auto range = Codes().equal_range(table.name);
  EXPECT_EQ(static_cast<std::size_t>(std::distance(range.first, range.second)), table.keywordCount);
  for (auto it = range.first; it != range.second; ++it) {
    EXPECT_EQ(table.map(it->second.keyword), it->second.code) << it->second.keyword;
    EXPECT_EQ(table.map(MixCase(it->second.keyword)), it->second.code) << it->second.keyword;
  }
}

TEST_P(KeywordTableTest, UnknownOrEmptyKeywordGivesTheOtherCode) {
  const TableInfo& table = GetParam();
  EXPECT_EQ(table.map(""), table.otherCode);
  EXPECT_EQ(table.map("NOSUCHKEYWORD"), table.otherCode);
  const auto first = Codes().find(table.name);
  ASSERT_NE(first, Codes().end());
  // No prefix matching and no trimming.
  EXPECT_EQ(table.map(first->second.keyword + "X"), table.otherCode);
  EXPECT_EQ(table.map(" " + first->second.keyword), table.otherCode);
}

INSTANTIATE_TEST_SUITE_P(AllTables, KeywordTableTest, ::testing::ValuesIn(kTables),
                         [](const ::testing::TestParamInfo<TableInfo>& info) {
                           return std::string(info.param.name);
                         });

namespace {

struct SampleCase {
  MapFunction map;
  const char* keyword;
  unsigned code;
};

}  // namespace

class KeywordSampleTest : public ::testing::TestWithParam<SampleCase> {};

TEST_P(KeywordSampleTest, GivesTheCode) {
  EXPECT_EQ(GetParam().map(GetParam().keyword), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(
    Samples, KeywordSampleTest,
    ::testing::Values(
        SampleCase{MapProjectKeyword, "EndOfFile", 8},
        SampleCase{MapProjectKeyword, "ENDOFFILE ", 26},
        SampleCase{MapProjectKeyword, "PROJECTXYSERIES", 25},
        SampleCase{MapProjectKeyword, "SERIESNAME", 25},
        SampleCase{MapProjectKeyword, "BRIDGESCOURCALC", 20},
        SampleCase{MapRationalKeyword, "AREA", 5}, SampleCase{MapRationalKeyword, "ST_AREA", 5},
        SampleCase{MapChannelKeyword, "CALCSHEARSTRESS", 17},
        SampleCase{MapChannelKeyword, "CALCMAXSHEARSTRESS", 17},
        SampleCase{MapWolmanCountKeyword, "WOLMANNAME", 3},
        SampleCase{MapWolmanCountKeyword, "NAME", 3}, SampleCase{MapRiprapKeyword, "SELTYPE", 112},
        SampleCase{MapRiprapKeyword, "WIDTH", 128}, SampleCase{MapRiprapKeyword, "VUP", 146},
        SampleCase{MapRiprapKeyword, "RIPRAPLCASS", 22},
        SampleCase{MapRiprapKeyword, "ENDRIPRAPCALC", 159},
        SampleCase{MapBridgeScourKeyword, "PIERNOSESHAPE", 59},
        SampleCase{MapBridgeScourKeyword, "UNITEWEIGHTWATER", 54},
        SampleCase{MapBridgeScourKeyword, "ENDBRIDGESCOURCALC", 105},
        SampleCase{MapBridgeScourKeyword, "SCOURDEPTH", 106},
        SampleCase{MapBridgeScourKeyword, "SHEARSTRESS", 106},
        SampleCase{MapBridgeScourKeyword, "BridgeScourNotes", 107},
        SampleCase{MapBridgeScourKeyword, "INITIALEROSIONRATE", 110},
        SampleCase{MapHydrographKeyword, "HYDRO", 31}, SampleCase{MapNoSlopeKeyword, "RUNOFFC", 2},
        SampleCase{MapNoSlopeKeyword, "NOSLOPENAME", 9},
        SampleCase{MapKnownGeometryKeyword, "ENDXYSERIES", 5},
        SampleCase{MapDischargeKeyword, "RISERELAVATION", 33},
        SampleCase{MapCulvertInfoKeyword, "UTILTIESLIST", 17},
        SampleCase{MapCulvertPerformanceKeyword, "LV1VEGITATIONBLOCK", 0},
        SampleCase{MapFurtherInfoKeyword, "SIMPLEMAINTANCEALLOWACCESS", 0},
        SampleCase{MapXYSeriesKeyword, "NameVecEntry", 32},
        SampleCase{MapCurbKeyword, "ENDCURBCALC", 43},
        SampleCase{MapDigitalGradationKeyword, "ENDDIGITALGRADATIONCALC", 28}));

TEST(KeywordTables, CodesWithoutKeywordNeverComeBack) {
  const auto never = [](MapFunction map, std::initializer_list<unsigned> codes) {
    std::ifstream in(TestSupport::TestDataPath("keyword_tables.csv"));
    std::string line;
    while (std::getline(in, line)) {
      const std::string keyword =
          line.substr(line.find(',') + 1, line.rfind(',') - line.find(',') - 1);
      for (const unsigned code : codes) {
        EXPECT_NE(map(keyword), code) << keyword;
      }
    }
  };
  never(MapRiprapKeyword, {138, 142, 154});
  never(MapBridgeScourKeyword, {66, 67, 77, 93});
  never(MapProjectKeyword, {19});
  never(MapHydrographKeyword, {30});
  never(MapNoSlopeKeyword, {0, 1});
  never(MapIDFKeyword, {4});
}
