#include "report/RtfReportEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/common/TestSupport.h"
#include "tests/report/ReportTestSupport.h"

using Report::ERtfReportEngine;
using Report::EscapeRtfText;

namespace {

struct EscapeCase {
  std::string text;
  std::string rtf;
};

// True when every group that opens also closes, never closing more than is open.
bool GroupsBalance(const std::string& rtf) {
  int depth = 0;
  for (std::size_t i = 0; i < rtf.size(); ++i) {
    if (rtf[i] == '\\') {
      ++i;
    } else if (rtf[i] == '{') {
      ++depth;
    } else if (rtf[i] == '}' && --depth < 0) {
      return false;
    }
  }
  return depth == 0;
}

}  // namespace

TEST(RtfReportEngineTest, EscapesUserText) {
  const std::vector<EscapeCase> cases = {
      {"a\\b", "a\\\\b"},
      {"{x}", "\\{x\\}"},
      {"line\nnext", "line\\line next"},
      {"a\tb", "a\\tab b"},
      {"a\x01z", "az"},
      {"\xC2\xBA"
       "F",
       "\\u186?F"},                                 // º
      {"\xE2\x82\xAC", "\\u8364?"},                 // euro sign
      {"\xEF\xBC\xA1", "\\u-223?"},                 // U+FF21: signed 16-bit
      {"\xF0\x9F\x98\x80", "\\u-10179?\\u-8704?"},  // U+1F600: a surrogate pair
      {"24\xBA", "24\\u186?"},                      // not UTF-8: read as Windows-1252
  };
  for (const EscapeCase& c : cases) {
    EXPECT_EQ(EscapeRtfText(c.text), c.rtf) << c.text;
  }
}

TEST(RtfReportEngineTest, WritesParagraphsTabLinesAndTablesThatReadBack) {
  TestSupport::TempDir folder;
  const std::string path = folder.File("report.rtf");
  ERtfReportEngine engine;
  engine.SetFileName(path);
  engine.BeginDoc();
  ASSERT_EQ(engine.GetEngineStatus(), Report::EngineStatus::kStarted);
  engine.SetFontSize(12);
  engine.SetBold(true);
  engine.BeginPara();
  engine.TextOut("Channel {main} \\ 24\xC2\xBA");
  engine.EndPara();
  engine.SetBold(false);
  engine.BeginTab();
  engine.TextOut("");
  engine.TextOut("Project Title:");
  engine.TextOut("Culvert at Mile 7");
  engine.EndTab();
  engine.SetTableTitle(true);
  engine.BeginTable(0, 45, 2);
  engine.SetColumnTitle(0, "Station ft");
  engine.SetColumnTitle(1, "Elevation ft");
  for (const char* station : {"0.00", "10.00", "20.00"}) {
    engine.NewRow();
    engine.TextOutC(0, station);
    engine.TextOutC(1, "100.50");
  }
  engine.EndTable();
  ASSERT_TRUE(engine.EndDoc()) << engine.GetErrorMessage();

  const std::string rtf = TestSupport::ReadWholeFile(path);
  EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi", 0), 0u);
  EXPECT_TRUE(GroupsBalance(rtf));
  EXPECT_NE(rtf.find("\\margl1080\\margr1080\\margt1080\\margb1080"), std::string::npos);
  EXPECT_EQ(ReportTest::CountOccurrences(rtf, "\\trhdr"), 1);
  EXPECT_NE(rtf.find("Channel \\{main\\} \\\\ 24\\u186?"), std::string::npos);

  const std::string text = ReportTest::RtfText(path);
  EXPECT_NE(text.find("Channel {main} \\ 24"), std::string::npos) << text;
  EXPECT_NE(text.find("Project Title:"), std::string::npos);
  EXPECT_NE(text.find("Culvert at Mile 7"), std::string::npos);
  EXPECT_NE(text.find("Station ft"), std::string::npos);
  EXPECT_NE(text.find("20.00"), std::string::npos);
}

TEST(RtfReportEngineTest, ClosesWhatTheWritersLeftOpen) {
  TestSupport::TempDir folder;
  const std::string path = folder.File("open.rtf");
  ERtfReportEngine engine;
  engine.SetFileName(path);
  engine.BeginDoc();
  engine.BeginTab();
  engine.TextOut("");
  engine.TextOut("open tab line");
  engine.BeginPara();
  engine.TextOut("open paragraph");
  engine.BeginTable(0, 0, 1);
  engine.NewRow();
  engine.TextOutC(0, "open row");
  ASSERT_TRUE(engine.EndDoc());
  const std::string rtf = TestSupport::ReadWholeFile(path);
  EXPECT_TRUE(GroupsBalance(rtf)) << rtf;
  const std::string text = ReportTest::RtfText(path);
  for (const char* part : {"open tab line", "open paragraph", "open row"}) {
    EXPECT_NE(text.find(part), std::string::npos) << part;
  }
}

TEST(RtfReportEngineTest, FailuresNameThePath) {
  TestSupport::TempDir folder;
  ERtfReportEngine engine;

  const std::string missing = folder.File("no such folder/report.rtf");
  engine.SetFileName(missing);
  engine.BeginDoc();
  EXPECT_EQ(engine.GetEngineStatus(), Report::EngineStatus::kError);
  EXPECT_NE(engine.GetErrorMessage().find(missing), std::string::npos);
  EXPECT_FALSE(engine.EndDoc());

  // A folder standing where the file should go cannot be replaced by the file.
  const std::string blocked = folder.File("blocked.rtf");
  std::filesystem::create_directory(blocked);
  engine.SetFileName(blocked);
  engine.BeginDoc();
  ASSERT_EQ(engine.GetEngineStatus(), Report::EngineStatus::kStarted);
  engine.TextOut("text");
  EXPECT_FALSE(engine.EndDoc());
  EXPECT_EQ(engine.GetEngineStatus(), Report::EngineStatus::kError);
  EXPECT_NE(engine.GetErrorMessage().find(blocked), std::string::npos);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"blocked.rtf"});
}

struct PageStartCase {
  const char* name;
  // Writes what follows the new page; the page starts with the words "page start".
  void (*follow)(ERtfReportEngine& engine);
};

// A new page after a table's last row is a break before the paragraph or table row that
// starts the page, or before the headings that nothing had followed yet; never a bare \page,
// which a word processor drops after a table.
TEST(RtfReportEngineTest, ANewPageBreaksBeforeWhatStartsIt) {
  const PageStartCase cases[] = {
      {"paragraph",
       [](ERtfReportEngine& engine) {
         engine.BeginPara();
         engine.TextOut("page start");
         engine.EndPara();
       }},
      {"table",
       [](ERtfReportEngine& engine) {
         engine.BeginTable(0, 0, 1);
         engine.NewRow();
         engine.TextOutC(0, "page start");
         engine.EndTable();
       }},
      {"held heading",
       [](ERtfReportEngine& engine) {
         engine.SetHeading(true);
         engine.HoldHeading("page start", 0);
         engine.SetHeading(false);
         engine.Line({"under the heading"});
       }},
  };
  for (const PageStartCase& c : cases) {
    SCOPED_TRACE(c.name);
    TestSupport::TempDir folder;
    const std::string path = folder.File("pages.rtf");
    ERtfReportEngine engine;
    engine.SetFileName(path);
    engine.BeginDoc();
    engine.BeginTable(0, 0, 1);
    engine.NewRow();
    engine.TextOutC(0, "last row");
    engine.NewPage();
    c.follow(engine);
    ASSERT_TRUE(engine.EndDoc());
    const std::string rtf = TestSupport::ReadWholeFile(path);
    EXPECT_EQ(ReportTest::CountOccurrences(rtf, "\\page"), 1) << rtf;
    const std::size_t mark = rtf.find("\\pagebb");
    ASSERT_NE(mark, std::string::npos) << rtf;
    const std::size_t start = rtf.find("page start");
    EXPECT_GT(start, mark);
    // Nothing of another paragraph or row stands between the mark and the words.
    EXPECT_EQ(rtf.substr(mark, start - mark).find("\\par"), std::string::npos) << rtf;
    EXPECT_EQ(rtf.substr(mark, start - mark).find("\\row"), std::string::npos) << rtf;
    EXPECT_LT(rtf.find("last row"), rtf.rfind("\\pard", mark));
  }
}
