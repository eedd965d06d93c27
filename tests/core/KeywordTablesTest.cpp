/*
 * Checks the functions that turn a card's keyword into a numeric code. Expected codes come from a
 * CSV file, which one parameterized fixture loads once and filters by table name to run the same
 * checks on the tables in kTables. Hand-picked samples follow that do not need the CSV. The last
 * two tests read it again to look from the side of the codes: one that no keyword may give, and
 * those the calculators' block keywords take.
 */
#include "core/KeywordTables.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "core/CalculatorRegistry.h"
#include "tests/common/TestSupport.h"

using namespace KeywordTables;

namespace {

using MapFunction = unsigned (*)(const std::string&);

// The name selects the table's rows in the CSV and also becomes the suffix of the test's name,
// where GoogleTest takes only letters, digits and underscores.
struct TableInfo {
  const char* name;
  MapFunction map;
  std::size_t keywordCount;
  unsigned otherCode;
};

// Every table with its count of distinct keywords and its code for other keywords.
const TableInfo kTables[] = {
    {"MapProjectKeyword", MapProjectKeyword, 26, kProjectKeywordOtherCode},
    {"MapXYSeriesKeyword", MapXYSeriesKeyword, 34, 34},
    {"MapDischargeDataKeyword", MapDischargeDataKeyword, 10, 10},
    {"MapDischargeKeyword", MapDischargeKeyword, 36, 36},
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
    // A row splits at its commas into table, keyword and code, so a keyword cannot contain a
    // comma. stoul throws if the code does not start with a number.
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

// Lowers the letters at even positions, so ENDOFFILE becomes eNdOfFiLe and one word holds both
// cases.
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
  // Without this count a table with no rows in the CSV would pass, since the loop below would run
  // zero times. A repeated row counts twice, because a multimap keeps duplicates.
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

// PROJECTXYSERIES and SERIESNAME both give 25, so a code does not identify its keyword. The blank
// after ENDOFFILE makes it an unknown keyword.
INSTANTIATE_TEST_SUITE_P(Samples, KeywordSampleTest,
                         ::testing::Values(SampleCase{MapProjectKeyword, "EndOfFile", 8},
                                           SampleCase{MapProjectKeyword, "ENDOFFILE ",
                                                      kProjectKeywordOtherCode},
                                           SampleCase{MapProjectKeyword, "PROJECTXYSERIES", 25},
                                           SampleCase{MapProjectKeyword, "SERIESNAME", 25},
                                           SampleCase{MapProjectKeyword, "BRIDGESCOURCALC", 20},
                                           SampleCase{MapDischargeKeyword, "RISERELAVATION", 33},
                                           SampleCase{MapXYSeriesKeyword, "NameVecEntry", 32}));

TEST(KeywordTables, CodesWithoutKeywordNeverComeBack) {
  const auto never = [](MapFunction map, std::initializer_list<unsigned> codes) {
    std::ifstream in(TestSupport::TestDataPath("keyword_tables.csv"));
    std::string line;
    while (std::getline(in, line)) {
      // Takes the text between the first and the last comma: in a row "A,TITLE,5" they stand at 1
      // and 7, so substr(2, 5) gives TITLE.
      const std::string keyword =
          line.substr(line.find(',') + 1, line.rfind(',') - line.find(',') - 1);
      for (const unsigned code : codes) {
        EXPECT_NE(map(keyword), code) << keyword;
      }
    }
  };
  never(MapProjectKeyword, {19});
}

// Each kind's block keyword stands among the project's keywords with a code of its own,
// which no other keyword of the table gives; the next code free is not the other code.
TEST(KeywordTables, EveryKindsBlockKeywordHasACodeOfItsOwn) {
  std::map<unsigned, std::string> taken;
  std::ifstream in(TestSupport::TestDataPath("keyword_tables.csv"));
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string table;
    std::string keyword;
    std::getline(fields, table, ',');
    std::getline(fields, keyword, ',');
    // The calculators' block keywords are left out here, so that the loop below can add them one
    // by one and notice a clash.
    if (table == "MapProjectKeyword" && ZovCalcs::FindCalculatorTypeByKeyword(keyword) == nullptr) {
      taken.emplace(MapProjectKeyword(keyword), keyword);
    }
  }
  for (const int type : ZovCalcs::CalculatorTypeIds()) {
    const std::string& keyword = ZovCalcs::FindCalculatorType(type)->blockKeyword;
    const unsigned code = MapProjectKeyword(keyword);
    EXPECT_NE(code, kProjectKeywordOtherCode) << keyword;
    // emplace does not overwrite: on a clash added is false and holder points at the keyword that
    // took the code first, which the message names.
    const auto [holder, added] = taken.emplace(code, keyword);
    EXPECT_TRUE(added) << keyword << " gives " << code << " as " << holder->second << " does";
  }
  // The map is sorted, so rbegin holds the highest code in use. If that were 26, the other code
  // would have to be at least 28, which leaves 27 free.
  EXPECT_GT(kProjectKeywordOtherCode, taken.rbegin()->first + 1);
}
