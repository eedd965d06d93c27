#include "report/PdfReportEngine.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/common/TestSupport.h"
#include "tests/report/ReportTestSupport.h"

using Report::EPdfReportEngine;

namespace {

// The report's page: A4 in points with 72-pixel (54-point) margins.
constexpr double kMarginPoints = 54.0;
// Glyph boxes may reach a little past the advance that the layout measures.
constexpr double kTolerancePoints = 1.0;

std::string Word(int index) {
  std::string number = std::to_string(index);
  return "w" + std::string(4 - number.size(), '0') + number;
}

void ExpectInsideMargins(const ReportTest::PdfLayout& layout) {
  ASSERT_FALSE(layout.words.empty());
  for (const ReportTest::PdfWord& word : layout.words) {
    EXPECT_GE(word.xMin, kMarginPoints - kTolerancePoints) << word.text << " page " << word.page;
    EXPECT_LE(word.xMax, layout.pageWidth - kMarginPoints + kTolerancePoints) << word.text;
    EXPECT_GE(word.yMin, kMarginPoints - kTolerancePoints) << word.text;
    EXPECT_LE(word.yMax, layout.pageHeight - kMarginPoints + kTolerancePoints) << word.text;
  }
}

void StartBody(EPdfReportEngine& engine, const std::string& path) {
  engine.SetFileName(path);
  engine.BeginDoc();
  ASSERT_EQ(engine.GetEngineStatus(), Report::EngineStatus::kStarted) << engine.GetErrorMessage();
  engine.SetFontName("Arial");
  engine.SetFontSize(11);
  engine.SetLeftIndent(48);
  engine.SetBeforeSpace(8);
}

}  // namespace

TEST(PdfReportEngineTest, TextWrapsAndFlowsOntoNewPagesInsideTheMargins) {
  TestSupport::TempDir folder;
  const std::string path = folder.File("flow.pdf");
  EPdfReportEngine engine;
  StartBody(engine, path);
  // 1500 numbered words in 15 paragraphs: several pages of wrapped text, and one word
  // longer than a line, which is cut at the margin.
  for (int paragraph = 0; paragraph < 15; ++paragraph) {
    engine.BeginPara();
    std::string text;
    for (int i = 0; i < 100; ++i) {
      text += Word(paragraph * 100 + i) + " ";
    }
    engine.TextOut(text);
    engine.EndPara();
  }
  engine.BeginPara();
  engine.TextOut(std::string(400, 'x'));
  engine.EndPara();
  ASSERT_TRUE(engine.EndDoc()) << engine.GetErrorMessage();

  const int pages = ReportTest::PdfPageCount(path);
  EXPECT_GE(pages, 3);
  EXPECT_EQ(pages, engine.GetPageCount());
  const ReportTest::PdfLayout layout = ReportTest::PdfWords(path);
  EXPECT_NEAR(layout.pageWidth, 595.28, 0.5);
  EXPECT_NEAR(layout.pageHeight, 841.89, 0.5);
  ExpectInsideMargins(layout);
  // Every word once, in order, and the text reaches the last page.
  std::vector<std::string> numbered;
  for (const ReportTest::PdfWord& word : layout.words) {
    if (word.text[0] == 'w') {
      numbered.push_back(word.text);
    }
  }
  ASSERT_EQ(numbered.size(), 1500u);
  for (int i = 0; i < 1500; ++i) {
    EXPECT_EQ(numbered[i], Word(i));
  }
  EXPECT_EQ(layout.words.back().page, pages);
  // Body text starts at the 48-pixel indent: 54 + 36 points.
  EXPECT_NEAR(layout.words.front().xMin, 90.0, 1.0);
}

TEST(PdfReportEngineTest, TablesBreakBetweenRowsAndRepeatTheirTitleRow) {
  TestSupport::TempDir folder;
  const std::string path = folder.File("table.pdf");
  EPdfReportEngine engine;
  StartBody(engine, path);
  engine.BeginPara();
  engine.TextOut("Cross Section Data");
  engine.EndPara();
  engine.SetFontSize(9);
  engine.SetColumnWidth(200);
  engine.SetRowHeight(12);
  engine.SetTableTitle(true);
  engine.SetTitleHeight(50);
  engine.SetPenWidth(2);
  engine.BeginTable(0, 45, 3);
  engine.SetColumnTitle(0, "Station m");
  engine.SetColumnTitle(1, "Elevation m");
  engine.SetColumnTitle(2, "Manning's n");
  engine.SetColumnAlignment(0, Report::kAlignCenter);
  engine.SetColumnAlignment(1, Report::kAlignCenter);
  constexpr int kRows = 150;
  for (int row = 0; row < kRows; ++row) {
    engine.NewRow();
    engine.TextOutC(0, "S" + std::to_string(row));
    engine.TextOutC(1, "E" + std::to_string(row));
    engine.TextOutC(2, "0.0350");
  }
  engine.EndTable();
  ASSERT_TRUE(engine.EndDoc()) << engine.GetErrorMessage();

  const int pages = ReportTest::PdfPageCount(path);
  ASSERT_GE(pages, 3);
  const ReportTest::PdfLayout layout = ReportTest::PdfWords(path);
  ExpectInsideMargins(layout);
  // The title row heads the table on every page it reaches.
  std::vector<int> titlesOnPage(pages + 1, 0);
  int rows = 0;
  double lastRowTop = 0.0;
  int lastPage = 0;
  for (const ReportTest::PdfWord& word : layout.words) {
    if (word.text == "Station") {
      ++titlesOnPage[word.page];
    }
    if (word.text.size() > 1 && word.text[0] == 'S' &&
        std::isdigit(static_cast<unsigned char>(word.text[1]))) {
      EXPECT_EQ(word.text, "S" + std::to_string(rows));
      // Each row below the one before, or at the top of the next page.
      EXPECT_TRUE(word.page > lastPage || word.yMin > lastRowTop) << word.text;
      lastRowTop = word.yMin;
      lastPage = word.page;
      ++rows;
    }
  }
  EXPECT_EQ(rows, kRows);
  for (int page = 1; page <= pages; ++page) {
    EXPECT_EQ(titlesOnPage[page], 1) << "page " << page;
  }
}

TEST(PdfReportEngineTest, NewPageStartsAPageAndFailuresNameThePath) {
  TestSupport::TempDir folder;
  const std::string path = folder.File("pages.pdf");
  EPdfReportEngine engine;
  StartBody(engine, path);
  engine.BeginPara();
  engine.TextOut("first");
  engine.EndPara();
  engine.NewPage();
  engine.BeginPara();
  engine.TextOut("second");
  engine.EndPara();
  ASSERT_TRUE(engine.EndDoc());
  EXPECT_EQ(ReportTest::PdfPageCount(path), 2);

  const std::string missing = folder.File("gone/report.pdf");
  engine.SetFileName(missing);
  engine.BeginDoc();
  EXPECT_EQ(engine.GetEngineStatus(), Report::EngineStatus::kError);
  EXPECT_NE(engine.GetErrorMessage().find(missing), std::string::npos);
  EXPECT_FALSE(engine.EndDoc());

  // A folder standing where the file should go: the finished document cannot replace
  // it, and no temporary file is left behind.
  const std::string blocked = folder.File("blocked.pdf");
  std::filesystem::create_directory(blocked);
  StartBody(engine, blocked);
  engine.TextOut("text");
  EXPECT_FALSE(engine.EndDoc());
  EXPECT_EQ(engine.GetEngineStatus(), Report::EngineStatus::kError);
  EXPECT_NE(engine.GetErrorMessage().find(blocked), std::string::npos);
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"blocked.pdf", "pages.pdf"}));
}

TEST(PdfReportEngineTest, ImagesLandWhereTheyAreAsked) {
  TestSupport::TempDir folder;
  const std::string path = folder.File("placed.pdf");
  EPdfReportEngine engine;
  StartBody(engine, path);
  Report::ReportImage image;
  image.width = 40;
  image.height = 20;
  image.rgb.assign(40 * 20 * 3, 200);
  engine.DrawImageXY(0, 300, image);
  ASSERT_TRUE(engine.EndDoc());
  const std::string images = ReportTest::RunProgram("pdfimages", {"-list", path});
  EXPECT_NE(images.find("   40    20 "), std::string::npos) << images;
}

namespace {

// The page of the first word with the text; 0 when there is none.
int PageOf(const ReportTest::PdfLayout& layout, const std::string& text) {
  for (const ReportTest::PdfWord& word : layout.words) {
    if (word.text == text) {
      return word.page;
    }
  }
  return 0;
}

// How many one-line paragraphs of the body fill a page.
int ParagraphsPerPage(const std::string& path) {
  EPdfReportEngine engine;
  StartBody(engine, path);
  int count = 0;
  while (engine.GetPageCount() == 1) {
    engine.BeginPara();
    engine.TextOut("filler");
    engine.EndPara();
    ++count;
  }
  engine.EndDoc();
  return count - 1;
}

// One-line paragraphs of filler.
void FillFirstPage(EPdfReportEngine& engine, int lines) {
  for (int i = 0; i < lines; ++i) {
    engine.BeginPara();
    engine.TextOut("filler" + std::to_string(i));
    engine.EndPara();
  }
}

// A heading and a two-column table of the rows, kept together.
void KeptTable(EPdfReportEngine& engine, int rows) {
  engine.BeginKeepTogether();
  engine.BeginPara();
  engine.TextOut("Heading");
  engine.EndPara();
  engine.BeginTable(0, 0, 2);
  engine.SetColumnTitle(0, "A");
  engine.SetColumnTitle(1, "B");
  for (int i = 0; i < rows; ++i) {
    engine.NewRow();
    engine.TextOutC(0, Word(i));
    engine.TextOutC(1, "x");
  }
  engine.EndTable();
  engine.EndKeepTogether();
}

}  // namespace

// Lines kept together that do not fit the rest of the page but fit a page start one; a
// block written without it breaks where the page ends.
TEST(PdfReportEngineTest, LinesKeptTogetherStartAPageRatherThanBreak) {
  TestSupport::TempDir folder;
  const int perPage = ParagraphsPerPage(folder.File("calibration.pdf"));
  ASSERT_GT(perPage, 10);
  for (const bool kept : {true, false}) {
    const std::string path = folder.File(kept ? "kept.pdf" : "loose.pdf");
    EPdfReportEngine engine;
    StartBody(engine, path);
    // Three lines free at the foot of the first page.
    FillFirstPage(engine, perPage - 3);
    if (kept) {
      engine.BeginKeepTogether();
    }
    for (const char* line : {"blockname", "blockclass", "d100", "d85", "d50", "d15"}) {
      engine.BeginPara();
      engine.TextOut(line);
      engine.EndPara();
    }
    if (kept) {
      engine.EndKeepTogether();
    }
    ASSERT_TRUE(engine.EndDoc()) << engine.GetErrorMessage();
    const ReportTest::PdfLayout layout = ReportTest::PdfWords(path);
    EXPECT_EQ(PageOf(layout, "filler" + std::to_string(perPage - 4)), 1);
    if (kept) {
      EXPECT_EQ(PageOf(layout, "blockname"), 2);
      EXPECT_EQ(PageOf(layout, "d15"), 2);
    } else {
      EXPECT_EQ(PageOf(layout, "blockname"), 1);
      EXPECT_EQ(PageOf(layout, "d15"), 2);
    }
  }
}

// Kept lines longer than a page flow on from where they start: no page is given up for
// them.
TEST(PdfReportEngineTest, KeptLinesLongerThanAPageStartWhereTheyStand) {
  TestSupport::TempDir folder;
  const int perPage = ParagraphsPerPage(folder.File("calibration.pdf"));
  const std::string path = folder.File("long.pdf");
  EPdfReportEngine engine;
  StartBody(engine, path);
  FillFirstPage(engine, perPage - 3);
  engine.BeginKeepTogether();
  for (int i = 0; i < perPage + 5; ++i) {
    engine.BeginPara();
    engine.TextOut(Word(i));
    engine.EndPara();
  }
  engine.EndKeepTogether();
  ASSERT_TRUE(engine.EndDoc()) << engine.GetErrorMessage();
  const ReportTest::PdfLayout layout = ReportTest::PdfWords(path);
  EXPECT_EQ(PageOf(layout, Word(0)), 1);
  EXPECT_EQ(PageOf(layout, Word(2)), 1);
  EXPECT_EQ(PageOf(layout, Word(3)), 2);
}

// A kept table longer than a page: its heading keeps at least two rows under it, and its
// last page holds at least five rows.
TEST(PdfReportEngineTest, AKeptTableLongerThanAPageLeavesNoShortHeadOrTail) {
  TestSupport::TempDir folder;
  // Rows of 16 pixels (12 points): about 55 fit a page under the title row.
  for (const int rows : {56, 57, 58, 80}) {
    const std::string path = folder.File("table" + std::to_string(rows) + ".pdf");
    EPdfReportEngine engine;
    StartBody(engine, path);
    KeptTable(engine, rows);
    ASSERT_TRUE(engine.EndDoc()) << engine.GetErrorMessage();
    const ReportTest::PdfLayout layout = ReportTest::PdfWords(path);
    std::vector<int> perPage(4, 0);
    for (int i = 0; i < rows; ++i) {
      const int page = PageOf(layout, Word(i));
      ASSERT_GE(page, 1);
      ASSERT_LT(page, 4);
      ++perPage[page];
    }
    EXPECT_EQ(PageOf(layout, "Heading"), 1) << rows;
    EXPECT_GE(perPage[1], 2) << rows;
    const int lastPage = PageOf(layout, Word(rows - 1));
    EXPECT_GE(perPage[lastPage], 5) << rows;
  }
  // Below text that leaves room for the heading alone, the heading goes to the next page
  // with its rows.
  const std::string path = folder.File("low.pdf");
  EPdfReportEngine engine;
  StartBody(engine, path);
  FillFirstPage(engine, ParagraphsPerPage(folder.File("calibration.pdf")) - 1);
  KeptTable(engine, 80);
  ASSERT_TRUE(engine.EndDoc()) << engine.GetErrorMessage();
  const ReportTest::PdfLayout layout = ReportTest::PdfWords(path);
  EXPECT_EQ(PageOf(layout, "Heading"), 2);
  EXPECT_EQ(PageOf(layout, Word(0)), 2);
}

// Text written down past a table's place (a warning above a particle table) pushes the
// table below it with room to spare: the text never touches the table's top rule.
TEST(PdfReportEngineTest, TextThatReachesATablesPlaceStandsClearOfItsRule) {
  TestSupport::TempDir folder;
  const std::string path = folder.File("pushed.pdf");
  EPdfReportEngine engine;
  StartBody(engine, path);
  engine.BeginPara();
  engine.TextOut("Above");
  engine.EndPara();
  engine.BeginPara();
  engine.TextOut("Warning");
  engine.EndPara();
  engine.SetTableTitle(false);
  engine.SetRowHeight(1);
  engine.SetInternalMargin(0, 0, 0, 0);
  engine.SetColumnWidth(200);
  engine.BeginTable(0, 10, 1);
  engine.NewRow();
  engine.TextOutC(0, "Cell");
  engine.EndTable();
  ASSERT_TRUE(engine.EndDoc()) << engine.GetErrorMessage();

  const ReportTest::PdfLayout layout = ReportTest::PdfWords(path);
  double warningBottom = 0.0;
  double cellTop = 0.0;
  for (const ReportTest::PdfWord& word : layout.words) {
    if (word.text == "Warning") {
      warningBottom = word.yMax;
    } else if (word.text == "Cell") {
      cellTop = word.yMin;
    }
  }
  // The rule lies the cell's 4-pixel (3-point) margin above its text, and at least 6 pixels
  // (4.5 points) below the text above.
  EXPECT_GE(cellTop - warningBottom, 3.0 + 4.5 - kTolerancePoints);
}

// A heading's block of ten lines below filler of every height near the page's foot: the
// page it ends on holds none of its lines or at least three, and its heading keeps at least
// two under it.
TEST(PdfReportEngineTest, ABlockLeavesNoOneOrTwoLinesAtTheTopOfAPage) {
  TestSupport::TempDir folder;
  const int perPage = ParagraphsPerPage(folder.File("calibration.pdf"));
  constexpr int kBlockLines = 10;
  for (int filler = perPage - kBlockLines - 4; filler < perPage; ++filler) {
    SCOPED_TRACE(filler);
    const std::string path = folder.File("block" + std::to_string(filler) + ".pdf");
    EPdfReportEngine engine;
    StartBody(engine, path);
    FillFirstPage(engine, filler);
    const int body = engine.SaveEngineState();
    engine.SetFontSize(12);
    engine.SetBold(true);
    engine.SetHeading(true);
    engine.BeginPara();
    engine.TextOut("Heading");
    engine.EndPara();
    engine.RestoreEngineState(body);
    for (int i = 0; i < kBlockLines; ++i) {
      engine.BeginPara();
      engine.TextOut(Word(i));
      engine.EndPara();
    }
    ASSERT_TRUE(engine.EndDoc()) << engine.GetErrorMessage();
    const ReportTest::PdfLayout layout = ReportTest::PdfWords(path);
    const int last = PageOf(layout, Word(kBlockLines - 1));
    int onLast = 0;
    int underHeading = 0;
    for (int i = 0; i < kBlockLines; ++i) {
      onLast += PageOf(layout, Word(i)) == last ? 1 : 0;
      underHeading += PageOf(layout, Word(i)) == PageOf(layout, "Heading") ? 1 : 0;
    }
    EXPECT_TRUE(onLast == kBlockLines || onLast >= 3) << onLast;
    EXPECT_GE(underHeading, 2);
  }
}
