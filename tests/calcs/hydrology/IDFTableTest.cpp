/*
 * Checks the text form of an intensity-duration-frequency table: the fixed-width rows, the export
 * text built around them, and the file that text is written to. Most tests follow the same path,
 * from a results record to table lines and from there to the export text. The expected strings pin
 * exact spacing, so changing a column width or the number of decimals breaks several tests at
 * once.
 */
#include "calcs/hydrology/IDFTable.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/common/TestSupport.h"

namespace {

using TestSupport::MessageCollector;
using TestSupport::ReadWholeFile;
using TestSupport::TempDir;

IDFInputCalcs::EIDFResults Hydro35Results() {
  IDFInputCalcs::EIDFInputCalcs record;
  record.m_dataType = IDFInputCalcs::HYDRO35;
  const double depths[6] = {0.5, 1.0, 1.8, 1.0, 2.0, 3.6};
  for (int v = 0; v < 6; ++v) {
    record.m_var[v] = depths[v];
  }
  record.ComputeCurves(true);
  return record.m_results;
}

TEST(IDFTableTest, TableLinesInBothUnitSystems) {
  IDFInputCalcs::EIDFResults results = Hydro35Results();
  // Clearing the flag alone must blank the row, even though the computed values are still in the
  // record.
  results.m_year25.m_computed = false;
  const std::vector<std::string> lines = IDFTable::MakeTableLines(results, false);
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], "          5-min     10-min    15-min    30-min    60-min");
  EXPECT_EQ(lines[1], std::string(lines[0].size(), '-'));
  EXPECT_EQ(lines[2], "2-yr.     6.000     4.770     4.000     2.784     1.800");
  EXPECT_EQ(lines[5], "25-yr.    No data computed yet");
  EXPECT_EQ(lines[7].substr(0, 16), "100-yr.   12.000");
  // 6.0 in/hr = 152.4 mm/hr
  const std::vector<std::string> si = IDFTable::MakeTableLines(results, true);
  EXPECT_EQ(si[2].substr(0, 20), "2-yr.     152.400   ");
}

// In a fixed-width font every value starts right under its duration and every row's
// label ends before the first column, in both unit systems (mm/hr values are wider).
TEST(IDFTableTest, EveryValueStartsUnderItsDuration) {
  const IDFInputCalcs::EIDFResults results = Hydro35Results();
  for (const bool si : {false, true}) {
    SCOPED_TRACE(si ? "SI" : "U.S.");
    const std::vector<std::string> lines = IDFTable::MakeTableLines(results, si);
    const std::string& heading = lines[0];
    std::vector<std::size_t> starts;
    // After the last duration the inner find returns npos, and searching from npos yields npos
    // again, which ends the loop.
    for (std::size_t at = heading.find_first_not_of(' '); at != std::string::npos;
         at = heading.find_first_not_of(' ', heading.find(' ', at))) {
      starts.push_back(at);
    }
    ASSERT_EQ(starts.size(), 5u);
    // Rows 0 and 1 are the heading and the dashes, so data starts at 2.
    for (std::size_t line = 2; line < lines.size(); ++line) {
      const std::string& row = lines[line];
      SCOPED_TRACE(row);
      for (const std::size_t start : starts) {
        ASSERT_LT(start, row.size());
        EXPECT_EQ(row[start - 1], ' ');
        EXPECT_NE(row[start], ' ');
      }
      // No blank follows the last value, so rows carry no trailing padding.
      EXPECT_EQ(row.find(' ', starts.back()), std::string::npos);
    }
  }
}

TEST(IDFTableTest, ExportTextHoldsTheTableAndEveryMinuteOfTheCurves) {
  IDFInputCalcs::EIDFResults results;
  results.m_year10.m_a = 100.0;  // not computed: the stored curve is still exported
  results.m_year10.m_b = 10.0;
  results.m_year10.m_m = 0.8;
  const std::vector<std::string> lines = IDFTable::MakeTableLines(results, false);
  const std::string text = IDFTable::MakeExportText(lines, results);
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);) {
    out.push_back(line);
  }
  // Two lines precede the 8 table lines and two follow them, then come two title lines, one
  // heading and 180 minutes. Minute t therefore sits at index 14 + t.
  ASSERT_EQ(out.size(), 2u + 8u + 2u + 2u + 1u + 180u);
  EXPECT_EQ(out[0], "IDF Table");
  EXPECT_EQ(out[4], "2-yr.     No data computed yet");
  EXPECT_EQ(out[12], "IDF Curves");
  EXPECT_EQ(out[14], "Time(min) 2-yr      5-yr      10-yr     25-yr     50-yr     100-yr");
  // t = 20 min: 100 / 30^0.8 = 6.58 in/hr
  EXPECT_EQ(out[14 + 20], "20.00     0.00      0.00      6.58      0.00      0.00      0.00      ");
}

TEST(IDFTableTest, ExportNeverWritesNaN) {
  IDFInputCalcs::EIDFResults results;
  results.m_year2.m_a = 100.0;
  // At t = 1 the base is 1 - 3 = -2, and a negative base to the power 0.8 is NaN; the export must
  // show 0.00 there.
  results.m_year2.m_b = -3.0;
  results.m_year2.m_m = 0.8;
  const std::string text =
      IDFTable::MakeExportText(IDFTable::MakeTableLines(results, false), results);
  EXPECT_EQ(text.find("nan"), std::string::npos);
  EXPECT_NE(text.find("\n1.00      0.00      0.00"), std::string::npos);
}

TEST(IDFTableTest, ExportFileIsWrittenOrTheFailureReported) {
  TempDir dir;
  const std::string path = dir.File("idf.txt");
  EXPECT_TRUE(IDFTable::WriteExportFile(path, "IDF Table\n"));
  EXPECT_EQ(ReadWholeFile(path), "IDF Table\n");
  MessageCollector messages;
  // The parent folders do not exist, so the file cannot be opened.
  const std::string missing = dir.File("no/such/folder/idf.txt");
  EXPECT_FALSE(IDFTable::WriteExportFile(missing, "x"));
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text,
            "Error opening the export file " + missing + ". Check directory and file permissions.");
}

}  // namespace
