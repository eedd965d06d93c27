// The built guide's pages read as its Markdown: every heading, paragraph and table row is
// printed once and in order, no page ends inside a table row or right after a heading or a
// table's title row, a table that runs on to the next page is closed at the page's foot and
// opens the next with its title row again, and a heading stands clear of a table above it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <QImage>

#include "app/guide/GuideRanges.h"
#include "tests/common/TestSupport.h"
#include "tests/report/ReportTestSupport.h"

namespace {

namespace fs = std::filesystem;

const std::string kBuiltGuide =
    (fs::path(KORVANE_PROGRAM).parent_path() / "Desktop Reference Guide.pdf").string();

enum class Kind { kHeading, kParagraph, kTitleRow, kRow };

// What the Markdown prints: a heading, a paragraph or list item, or a table's row (its cells
// side by side), without the marks of emphasis and code.
struct Item {
  Kind kind;
  std::string text;
};

// A line of a PDF page, its words left to right; top and bottom in points from the page's top.
struct Line {
  int page = 0;
  double top = 0.0;
  double bottom = 0.0;
  std::string text;
};

// Where an item was printed: the first and the last of its lines.
struct Placed {
  Item item;
  std::size_t first = 0;
  std::size_t last = 0;
};

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::string Trimmed(const std::string& text) {
  const std::size_t begin = text.find_first_not_of(' ');
  return begin == std::string::npos ? ""
                                    : text.substr(begin, text.find_last_not_of(' ') + 1 - begin);
}

// The text without its spaces: what a PDF's words keep of it, however its lines broke.
std::string Compact(std::string text) {
  text.erase(std::remove_if(text.begin(), text.end(),
                            [](unsigned char c) { return std::isspace(c) != 0; }),
             text.end());
  return text;
}

std::vector<Item> GuideItems() {
  std::string problem;
  const std::string markdown =
      GuideRanges::FillGuide(TestSupport::ReadWholeFile(KORVANE_REFERENCE_GUIDE), problem);
  EXPECT_EQ(problem, "");
  std::vector<Item> items;
  bool inParagraph = false;
  bool inTable = false;
  std::istringstream lines(markdown);
  for (std::string line; std::getline(lines, line);) {
    const std::string text = Trimmed(Replaced(Replaced(line, "**", ""), "`", ""));
    const bool continues = inParagraph && line.rfind("- ", 0) != 0;
    inParagraph = false;
    if (text.empty()) {
      inTable = false;
    } else if (text[0] == '#') {
      items.push_back({Kind::kHeading, Trimmed(text.substr(text.find(' ')))});
    } else if (text[0] == '|') {
      if (text.find_first_not_of("|-: ") != std::string::npos) {
        items.push_back({inTable ? Kind::kRow : Kind::kTitleRow, Replaced(text, "|", " ")});
      }
      inTable = true;
    } else {
      if (continues) {
        items.back().text += " " + text;
      } else {
        items.push_back({Kind::kParagraph, text.rfind("- ", 0) == 0 ? text.substr(2) : text});
      }
      inParagraph = true;
    }
  }
  return items;
}

// A word as the Markdown wrote it: pdftotext escapes some characters and the PDF sets
// ligatures as single glyphs.
std::string Plain(std::string word) {
  const std::vector<std::pair<std::string, std::string>> glyphs = {
      {"&apos;", "'"},        {"&quot;", "\""},       {"&lt;", "<"},
      {"&gt;", ">"},          {"&amp;", "&"},         {"\xEF\xAC\x80", "ff"},
      {"\xEF\xAC\x81", "fi"}, {"\xEF\xAC\x82", "fl"}, {"\xEF\xAC\x83", "ffi"},
      {"\xEF\xAC\x84", "ffl"}};
  for (const auto& [from, to] : glyphs) {
    word = Replaced(word, from, to);
  }
  return word;
}

// The PDF's lines, page by page and top to bottom, without the pages' numbers. A word
// belongs to the line above when it starts in that line's upper half.
std::vector<Line> PdfLines(const std::string& pdf) {
  std::vector<ReportTest::PdfWord> words = ReportTest::PdfWords(pdf).words;
  std::sort(words.begin(), words.end(), [](const auto& a, const auto& b) {
    return std::make_pair(a.page, a.yMin) < std::make_pair(b.page, b.yMin);
  });
  std::vector<std::vector<ReportTest::PdfWord>> grouped;
  for (const ReportTest::PdfWord& word : words) {
    const ReportTest::PdfWord* head = grouped.empty() ? nullptr : &grouped.back().front();
    if (head == nullptr || head->page != word.page || word.yMin > (head->yMin + head->yMax) / 2.0) {
      grouped.emplace_back();
    }
    grouped.back().push_back(word);
  }
  std::vector<Line> lines;
  for (std::size_t i = 0; i < grouped.size(); ++i) {
    std::vector<ReportTest::PdfWord>& group = grouped[i];
    std::sort(group.begin(), group.end(),
              [](const auto& a, const auto& b) { return a.xMin < b.xMin; });
    Line line{group.front().page, group.front().yMin, group.front().yMax, ""};
    for (const ReportTest::PdfWord& word : group) {
      line.top = std::min(line.top, word.yMin);
      line.bottom = std::max(line.bottom, word.yMax);
      line.text += (line.text.empty() ? "" : " ") + Plain(word.text);
    }
    const bool pageEnds = i + 1 == grouped.size() || grouped[i + 1].front().page != line.page;
    if (!(pageEnds && line.text == std::to_string(line.page))) {
      lines.push_back(line);
    }
  }
  return lines;
}

// The lines after from that the item fills: a paragraph's characters in their order, a
// row's in any (its cells stand side by side). From itself when they do not.
std::size_t Filled(const Item& item, const std::vector<Line>& lines, std::size_t from) {
  std::string wanted = Compact(item.text);
  std::string found;
  std::size_t last = from;
  while (last < lines.size() && found.size() < wanted.size()) {
    found += Compact(lines[last++].text);
  }
  if (item.kind == Kind::kTitleRow || item.kind == Kind::kRow) {
    std::sort(wanted.begin(), wanted.end());
    std::sort(found.begin(), found.end());
  }
  return found == wanted ? last : from;
}

// The built guide read back: its lines, the guide's items found in them, and the pages atop
// which a table's title row is printed again.
struct Printed {
  std::vector<Line> lines;
  std::vector<Placed> items;
  std::vector<int> repeatedTitles;
  std::string problem;
};

// The guide's items found in the PDF's lines in order, each filling whole lines; a table's
// row that begins a page may stand below its table's title row printed again. Names the
// first item not found next, or lines left over.
void Place(const std::vector<Item>& items, Printed& printed) {
  const std::vector<Line>& lines = printed.lines;
  std::size_t next = 0;
  const Item* title = nullptr;
  for (const Item& item : items) {
    if (item.kind == Kind::kTitleRow) {
      title = &item;
    }
    if (item.kind == Kind::kRow && next > 0 && next < lines.size() &&
        lines[next].page != lines[next - 1].page) {
      if (const std::size_t below = Filled(*title, lines, next); below != next) {
        printed.repeatedTitles.push_back(lines[next].page);
        next = below;
      }
    }
    const std::size_t last = Filled(item, lines, next);
    if (last == next) {
      printed.problem = "\"" + item.text + "\" is not printed next" +
                        (next < lines.size() ? ", page " + std::to_string(lines[next].page) +
                                                   " has \"" + lines[next].text + "\""
                                             : "");
      return;
    }
    printed.items.push_back({item, next, last - 1});
    next = last;
  }
  if (next < lines.size()) {
    printed.problem = "page " + std::to_string(lines[next].page) + " prints \"" + lines[next].text +
                      "\" after the guide's last item";
  }
}

const Printed& BuiltGuide() {
  static const Printed printed = [] {
    Printed read;
    read.lines = PdfLines(kBuiltGuide);
    Place(GuideItems(), read);
    return read;
  }();
  return printed;
}

int PageOf(std::size_t line) {
  return BuiltGuide().lines[line].page;
}

TEST(ReferenceGuidePagesTest, EveryHeadingParagraphAndRowIsPrintedOnceInOrder) {
  const Printed& guide = BuiltGuide();
  EXPECT_EQ(guide.problem, "");
  EXPECT_GT(guide.items.size(), 200u);
  EXPECT_GT(ReportTest::PdfPageCount(kBuiltGuide), 6);
}

// A heading and a table's title row each share their page with the first line after them.
TEST(ReferenceGuidePagesTest, NoHeadingOrTitleRowEndsAPage) {
  const Printed& guide = BuiltGuide();
  ASSERT_EQ(guide.problem, "");
  int kept = 0;
  for (std::size_t i = 0; i + 1 < guide.items.size(); ++i) {
    const Placed& item = guide.items[i];
    if (item.item.kind == Kind::kHeading || item.item.kind == Kind::kTitleRow) {
      EXPECT_EQ(PageOf(item.last), PageOf(guide.items[i + 1].first))
          << "\"" << item.item.text << "\" ends page " << PageOf(item.last);
      ++kept;
    }
  }
  EXPECT_GT(kept, 30);
}

TEST(ReferenceGuidePagesTest, NoTableRowBreaksAcrossPages) {
  const Printed& guide = BuiltGuide();
  ASSERT_EQ(guide.problem, "");
  for (const Placed& item : guide.items) {
    if (item.item.kind == Kind::kRow) {
      EXPECT_EQ(PageOf(item.first), PageOf(item.last))
          << "\"" << item.item.text << "\" breaks after page " << PageOf(item.first);
    }
  }
}

// A heading or a paragraph below a table keeps at least the space that it has below a
// paragraph (the least of those on one page).
TEST(ReferenceGuidePagesTest, WhatFollowsATableStandsClearOfIt) {
  const Printed& guide = BuiltGuide();
  ASSERT_EQ(guide.problem, "");
  std::map<Kind, double> belowParagraph;
  std::vector<std::pair<const Placed*, double>> belowTable;
  for (std::size_t i = 1; i < guide.items.size(); ++i) {
    const Placed& item = guide.items[i];
    const Placed& above = guide.items[i - 1];
    if (item.item.kind == Kind::kTitleRow || item.item.kind == Kind::kRow ||
        PageOf(above.last) != PageOf(item.first)) {
      continue;
    }
    const double gap = guide.lines[item.first].top - guide.lines[above.last].bottom;
    if (above.item.kind == Kind::kParagraph) {
      const auto least = belowParagraph.find(item.item.kind);
      belowParagraph[item.item.kind] =
          least == belowParagraph.end() ? gap : std::min(least->second, gap);
    } else if (above.item.kind == Kind::kRow) {
      belowTable.emplace_back(&item, gap);
    }
  }
  ASSERT_EQ(belowParagraph.size(), 2u);
  ASSERT_GT(belowTable.size(), 5u);
  for (const auto& [item, gap] : belowTable) {
    EXPECT_GE(gap, belowParagraph[item->item.kind]) << item->item.text;
  }
}

// The rows of the built guide's tables that begin a page: each row's index among the items.
std::vector<std::size_t> RowsThatBeginAPage() {
  const Printed& guide = BuiltGuide();
  std::vector<std::size_t> rows;
  for (std::size_t i = 1; i < guide.items.size(); ++i) {
    if (guide.items[i].item.kind == Kind::kRow &&
        PageOf(guide.items[i].first) != PageOf(guide.items[i - 1].last)) {
      rows.push_back(i);
    }
  }
  return rows;
}

// The lining's and the riprap's ranges do not fit on the page where they begin.
TEST(ReferenceGuidePagesTest, ATableThatRunsOnRepeatsItsTitleRow) {
  const Printed& guide = BuiltGuide();
  ASSERT_EQ(guide.problem, "");
  const std::vector<std::size_t> rows = RowsThatBeginAPage();
  EXPECT_GE(rows.size(), 2u);
  std::vector<int> pages;
  for (const std::size_t row : rows) {
    pages.push_back(PageOf(guide.items[row].first));
  }
  EXPECT_EQ(guide.repeatedTitles, pages);
}

// The longest run of marked pixels across one row of the page, within the band of its rows
// (points from the page's top): at 72 dots an inch a pixel is a point, as pdftotext measures.
int LongestLineAcross(int page, double from, double to) {
  const std::string number = std::to_string(page);
  const std::string pixels = ReportTest::RunProgram(
      "pdftoppm", {"-gray", "-r", "72", "-f", number, "-l", number, kBuiltGuide});
  QImage image;
  if (!image.loadFromData(reinterpret_cast<const uchar*>(pixels.data()),
                          static_cast<int>(pixels.size()), "PGM")) {
    return -1;
  }
  constexpr int kPaper = 230;  // a border's thin line is drawn grey
  int longest = 0;
  for (int y = std::max(0, static_cast<int>(from)); y <= to && y < image.height(); ++y) {
    int run = 0;
    for (int x = 0; x < image.width(); ++x) {
      run = qGray(image.pixel(x, y)) < kPaper ? run + 1 : 0;
      longest = std::max(longest, run);
    }
  }
  return longest;
}

// Below the last row on a page whose table runs on, within the space between two rows, the
// table's border runs as wide as it does above the table's title row (a cell's own border is
// narrower).
TEST(ReferenceGuidePagesTest, ATableThatRunsOnIsClosedAtThePagesFoot) {
  const Printed& guide = BuiltGuide();
  ASSERT_EQ(guide.problem, "");
  const std::vector<std::size_t> rows = RowsThatBeginAPage();
  ASSERT_FALSE(rows.empty());
  constexpr double kBorderSpace = 6.0;  // points: a cell's padding, its border, the spacing
  for (const std::size_t row : rows) {
    std::size_t title = row;
    while (guide.items[title].item.kind != Kind::kTitleRow) {
      --title;
    }
    const Line& top = guide.lines[guide.items[title].first];
    const int above = LongestLineAcross(top.page, top.top - kBorderSpace, top.top - 1.0);
    const Line& last = guide.lines[guide.items[row - 1].last];
    const int below = LongestLineAcross(last.page, last.bottom + 1.0, last.bottom + kBorderSpace);
    EXPECT_GT(above, 100) << guide.items[title].item.text;
    EXPECT_GE(below, above - 2) << "no border below \"" << last.text << "\", page " << last.page;
  }
}

}  // namespace
