#include "report/RtfReportEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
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

namespace {

// A paragraph of an RTF file as a word processor keeps it: "keep " when it keeps with the
// next, "page " when it starts a page, then its text ("\n" for a line break).
std::vector<std::string> KeptParagraphs(const std::string& rtf) {
  std::vector<std::string> paragraphs;
  for (std::size_t at = rtf.find("{\\pard"); at != std::string::npos;
       at = rtf.find("{\\pard", at + 1)) {
    const std::size_t formatEnd = rtf.find('\n', at);
    const std::string format = rtf.substr(at, formatEnd - at);
    const std::string body = rtf.substr(formatEnd, rtf.find("\\par}", at) - formatEnd);
    std::string text;
    for (std::size_t group = body.find("{\\f"); group != std::string::npos;
         group = body.find("{\\f", group + 1)) {
      const std::size_t content = body.find(' ', group) + 1;
      text += body.substr(content, body.find('}', content) - content);
    }
    for (std::size_t line = text.find("\\line "); line != std::string::npos;
         line = text.find("\\line ", line)) {
      text.replace(line, 6, "\n");
    }
    for (std::size_t tab = text.find("\\tab "); tab != std::string::npos;
         tab = text.find("\\tab ", tab)) {
      text.erase(tab, 5);
    }
    paragraphs.push_back(std::string(format.find("\\keepn") != std::string::npos ? "keep " : "") +
                         (format.find("\\pagebb") != std::string::npos ? "page " : "") + text);
  }
  return paragraphs;
}

void Heading(ERtfReportEngine& engine, const std::string& text) {
  engine.SetHeading(true);
  engine.BeginPara();
  engine.TextOut(text);
  engine.EndPara();
  engine.SetHeading(false);
}

struct KeepCase {
  const char* name;
  std::function<void(ERtfReportEngine&)> write;
  std::vector<std::string> paragraphs;
};

}  // namespace

// What a word processor keeps on one page: a heading with its lines, a heading's one line with
// the heading that follows it at once (the line introduces what that heading heads), and
// blank lines that open a heading with it, as empty paragraphs before it, so that the page
// breaks before them and never between the heading and its lines. A block of several lines,
// or one that a page break ends, stands on its own.
TEST(RtfReportEngineTest, HeadingsKeepWithWhatTheyHead) {
  const KeepCase cases[] = {
      {"an introducing line",
       [](ERtfReportEngine& engine) {
         Heading(engine, "Report for channel used in Time of Concentration calculations");
         engine.Line({"Channel computed at the rational method's flow: 35.5637 cfs"});
         Heading(engine, "Channel Analysis: Roadside ditch");
         engine.Line({"Channel Type: Trapezoidal"});
         engine.Line({"Side Slope 1 (Z1): 3.0000 ft/ft"});
       },
       {"keep Report for channel used in Time of Concentration calculations",
        "keep Channel computed at the rational method's flow: 35.5637 cfs",
        "keep Channel Analysis: Roadside ditch", "keep Channel Type: Trapezoidal",
        "Side Slope 1 (Z1): 3.0000 ft/ft"}},
      {"a block of two lines",
       [](ERtfReportEngine& engine) {
         Heading(engine, "Result Parameters");
         engine.Line({"Depth: 1.2000 ft"});
         engine.Line({"Velocity: 3.1000 ft/s"});
         Heading(engine, "Channel Summary");
         engine.Line({"Flow: 20.0000 cfs"});
       },
       {"keep Result Parameters", "keep Depth: 1.2000 ft", "Velocity: 3.1000 ft/s",
        "keep Channel Summary", "Flow: 20.0000 cfs"}},
      {"a paragraph of several lines",
       [](ERtfReportEngine& engine) {
         Heading(engine, "Inlet Data:");
         engine.BeginPara();
         engine.TextOut("Grate Width: 2.0000 ft");
         engine.TextOut("\nGrate Length: 2.0000 ft");
         engine.EndPara();
         Heading(engine, "Efficiency");
         engine.Line({"Efficiency: 0.8000"});
       },
       {"keep Inlet Data:", "Grate Width: 2.0000 ft\nGrate Length: 2.0000 ft", "keep Efficiency",
        "Efficiency: 0.8000"}},
      {"a heading that starts a page",
       [](ERtfReportEngine& engine) {
         Heading(engine, "Result Parameters");
         engine.Line({"Enter a flow greater than zero."});
         engine.NewPage();
         Heading(engine, "Weir Analysis: Road overtopping");
         engine.Line({"Notes:"});
       },
       {"keep Result Parameters", "Enter a flow greater than zero.",
        "keep page Weir Analysis: Road overtopping", "Notes:"}},
      // Its last line keeps with nothing after it: a chain of kept lines that runs on past a page
      // is broken anywhere, the block's last line set alone at the next page's top.
      {"lines kept together",
       [](ERtfReportEngine& engine) {
         engine.Line({"Flow: 3.0000 cfs"});
         engine.BeginKeepTogether();
         engine.Line({"Specific Gravity of Riprap: 2.650"});
         engine.BeginKeepTogether();
         engine.Line({"Safety Factor: 1.100"});
         engine.EndKeepTogether();
         engine.Line({"Computed D50: 0.746 ft"});
         engine.EndKeepTogether();
         engine.Line({"Riprap Class: II"});
       },
       {"Flow: 3.0000 cfs", "keep Specific Gravity of Riprap: 2.650", "keep Safety Factor: 1.100",
        "Computed D50: 0.746 ft", "Riprap Class: II"}},
      {"blank lines that open a heading",
       [](ERtfReportEngine& engine) {
         engine.Line({"Grate Length: 2.0000 ft"});
         Heading(engine, "\n\nComputed Data:");
         engine.Line({"Enter a longitudinal slope greater than zero."});
       },
       {"Grate Length: 2.0000 ft", "keep ", "keep ",
        "keep Computed Data:", "Enter a longitudinal slope greater than zero."}},
      {"blank lines that open a heading that starts a page",
       [](ERtfReportEngine& engine) {
         engine.Line({"Flow: 3.0000 cfs"});
         engine.NewPage();
         Heading(engine, "\n\nCurb and Gutter Analysis: Sag inlet");
         engine.Line({"Notes:"});
       },
       {"Flow: 3.0000 cfs", "keep page ", "keep ", "keep Curb and Gutter Analysis: Sag inlet",
        "Notes:"}},
  };
  for (const KeepCase& c : cases) {
    SCOPED_TRACE(c.name);
    TestSupport::TempDir folder;
    const std::string path = folder.File("keep.rtf");
    ERtfReportEngine engine;
    engine.SetFileName(path);
    engine.BeginDoc();
    c.write(engine);
    ASSERT_TRUE(engine.EndDoc());
    const std::string rtf = TestSupport::ReadWholeFile(path);
    EXPECT_EQ(KeptParagraphs(rtf), c.paragraphs);
    EXPECT_TRUE(GroupsBalance(rtf));
  }
}

// A table's title row, and only it, is marked to repeat at the top of each page the table runs
// on to.
TEST(RtfReportEngineTest, OnlyTheTitleRowRepeatsOnEachPage) {
  TestSupport::TempDir folder;
  const std::string path = folder.File("table.rtf");
  ERtfReportEngine engine;
  engine.SetFileName(path);
  engine.BeginDoc();
  engine.SetTableTitle(true);
  engine.BeginTable(0, 0, 2);
  engine.SetColumnTitle(0, "Time (minutes)");
  engine.SetColumnTitle(1, "Flow cfs");
  for (const char* time : {"0.00", "1.00", "2.00"}) {
    engine.NewRow();
    engine.TextOutC(0, time);
    engine.TextOutC(1, "1.63");
  }
  engine.EndTable();
  ASSERT_TRUE(engine.EndDoc());
  const std::string rtf = TestSupport::ReadWholeFile(path);
  std::vector<bool> marked;
  std::vector<std::string> firstCells;
  for (std::size_t row = rtf.find("\\trowd"); row != std::string::npos;
       row = rtf.find("\\trowd", row + 1)) {
    const std::size_t definitionEnd = rtf.find('\n', row);
    marked.push_back(rtf.substr(row, definitionEnd - row).find("\\trhdr") != std::string::npos);
    const std::size_t content = rtf.find(' ', rtf.find("{\\f", definitionEnd)) + 1;
    firstCells.push_back(rtf.substr(content, rtf.find('}', content) - content));
  }
  EXPECT_EQ(marked, (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(firstCells, (std::vector<std::string>{"Time (minutes)", "0.00", "1.00", "2.00"}));
}
