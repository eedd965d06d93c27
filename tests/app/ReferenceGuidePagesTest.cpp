// The built guide's pages read as its Markdown: every heading, paragraph and table row is
// printed once and in order, no page ends inside a table row or right after a heading or a
// table's title row, and a heading stands clear of a table above it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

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

// The guide's items found in the PDF's lines in order, each filling whole lines: a
// paragraph's characters in their order, a row's in any (its cells stand side by side).
// Names the first item not found next, or lines left over.
std::vector<Placed> Place(const std::vector<Item>& items, const std::vector<Line>& lines,
                          std::string& problem) {
  std::vector<Placed> placed;
  std::size_t next = 0;
  for (const Item& item : items) {
    const std::string wanted = Compact(item.text);
    std::string found;
    std::size_t last = next;
    while (last < lines.size() && found.size() < wanted.size()) {
      found += Compact(lines[last++].text);
    }
    const bool row = item.kind == Kind::kTitleRow || item.kind == Kind::kRow;
    std::string sortedWanted = wanted;
    if (row) {
      std::sort(sortedWanted.begin(), sortedWanted.end());
      std::sort(found.begin(), found.end());
    }
    if (last == next || found != sortedWanted) {
      problem = "\"" + item.text + "\" is not printed next" +
                (next < lines.size() ? ", page " + std::to_string(lines[next].page) + " has \"" +
                                           lines[next].text + "\""
                                     : "");
      return placed;
    }
    placed.push_back({item, next, last - 1});
    next = last;
  }
  if (next < lines.size()) {
    problem = "page " + std::to_string(lines[next].page) + " prints \"" + lines[next].text +
              "\" after the guide's last item";
  }
  return placed;
}

// The built guide read back once for all the tests.
struct Printed {
  std::vector<Line> lines;
  std::vector<Placed> items;
  std::string problem;
};

const Printed& BuiltGuide() {
  static const Printed printed = [] {
    Printed read;
    read.lines = PdfLines(kBuiltGuide);
    read.items = Place(GuideItems(), read.lines, read.problem);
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

}  // namespace
