// Whole reports of the stored project files: every PDF keeps its headings with the lines
// under them, and a computation that is refused or cannot be done says why in place of
// its results, in both formats and both unit systems.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/CurbCalcs.h"
#include "calcs/channel/WeirCalcs.h"
#include "calcs/gradation/WolmanCountCalcs.h"
#include "calcs/protection/LiningCalcs.h"
#include "calcs/protection/RiprapCalcs.h"
#include "core/CalculatorRegistry.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "report/ReportGenerator.h"
#include "report/RtfReportEngine.h"
#include "tests/common/SectionChannelCase.h"
#include "tests/common/TestSupport.h"
#include "tests/report/ReportTestSupport.h"

using KorvaneProject::EKorvaneProject;
using Report::ReportFormat;

namespace {

// Headings print in 12 points, body text in 11 and tables in 9: a line whose words stand
// taller than this is a heading (or the title).
constexpr double kHeadingHeight = 13.0;

// A change made to a project after it is read, before its report is written.
using Change = void (*)();

// With KORVANE_KEEP_REPORTS naming a folder, a copy of the report there, named after the
// file (its folders joined by "_"), the change and the units: "report_every_kind.us.pdf".
// scripts/check-rtf-pages lays the kept reports out.
void KeepReport(const std::string& path, const std::string& fixture, const std::string& changeName,
                bool si) {
  const char* folder = std::getenv("KORVANE_KEEP_REPORTS");
  if (path.empty() || folder == nullptr) {
    return;
  }
  std::string name = std::filesystem::path(fixture).replace_extension().string();
  std::replace(name.begin(), name.end(), '/', '_');
  name += changeName.empty() ? std::string() : "-" + changeName;
  name += si ? ".si" : ".us";
  std::filesystem::copy_file(
      path,
      std::filesystem::path(folder) / (name + std::filesystem::path(path).extension().string()),
      std::filesystem::copy_options::overwrite_existing);
}

// Reports written once for the whole run: a file's report, keyed by the file, the name of
// the change made to it, the format and the units.
std::string RenderedReport(const std::string& fixture, const std::string& changeName, Change change,
                           ReportFormat format, bool si) {
  static std::unique_ptr<TestSupport::TempDir> folder;
  static std::map<std::tuple<std::string, std::string, ReportFormat, bool>, std::string> written;
  if (!folder) {
    folder = std::make_unique<TestSupport::TempDir>();
  }
  const auto key = std::make_tuple(fixture, changeName, format, si);
  if (const auto found = written.find(key); found != written.end()) {
    return found->second;
  }
  // What a damaged file's reading says is not under test here: what it read is reported.
  const ZovCalcs::MessageSink shown = ZovCalcs::SetMessageSink(
      [](const std::string&, unsigned, unsigned) { return ZovCalcs::MessageBox::kIdOk; });
  EKorvaneProject::ResetAll();
  EKorvaneProject::OpenFile(TestSupport::TestDataPath(fixture));
  if (change != nullptr) {
    change();
  }
  EKorvaneProject::SetUnits(si);
  std::string path;
  if (!ReportTest::ProjectAnalyses().empty()) {
    EXPECT_TRUE(Report::WriteReport(ReportTest::ProjectAnalyses(), format,
                                    folder->File(std::to_string(written.size())), false, path))
        << fixture;
  }
  EKorvaneProject::ResetAll();
  ZovCalcs::SetMessageSink(shown);
  written[key] = path;
  KeepReport(path, fixture, changeName, si);
  return path;
}

// Every project file the tests keep.
std::vector<std::string> Fixtures() {
  const std::filesystem::path root = TestSupport::TestDataPath("");
  std::vector<std::string> fixtures;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.path().extension() == ".kvn") {
      fixtures.push_back(std::filesystem::relative(entry.path(), root).string());
    }
  }
  std::sort(fixtures.begin(), fixtures.end());
  return fixtures;
}

// The last line of each page but the last, when it is a heading.
std::vector<std::string> HeadingsEndingPages(const ReportTest::PdfLayout& layout) {
  int pages = 0;
  for (const ReportTest::PdfWord& word : layout.words) {
    pages = std::max(pages, word.page);
  }
  std::vector<std::string> found;
  for (int page = 1; page < pages; ++page) {
    double lastTop = -1.0;
    for (const ReportTest::PdfWord& word : layout.words) {
      if (word.page == page) {
        lastTop = std::max(lastTop, word.yMin);
      }
    }
    std::string line;
    bool heading = false;
    for (const ReportTest::PdfWord& word : layout.words) {
      if (word.page == page && word.yMin > lastTop - 2.0) {
        line += word.text + " ";
        heading = heading || word.yMax - word.yMin > kHeadingHeight;
      }
    }
    if (heading) {
      found.push_back("page " + std::to_string(page) + ": " + line);
    }
  }
  return found;
}

// The words of each page whose boxes overlap another's by more than a hair: a line printed
// over another.
std::vector<std::string> OverlappingWords(const ReportTest::PdfLayout& layout) {
  constexpr double kHair = 0.5;
  std::map<int, std::vector<const ReportTest::PdfWord*>> pages;
  for (const ReportTest::PdfWord& word : layout.words) {
    pages[word.page].push_back(&word);
  }
  std::vector<std::string> found;
  for (auto& [page, words] : pages) {
    // Top to bottom, so that the words below one that it cannot reach end the search.
    std::sort(words.begin(), words.end(),
              [](const ReportTest::PdfWord* a, const ReportTest::PdfWord* b) {
                return a->yMin < b->yMin;
              });
    for (std::size_t i = 0; i < words.size(); ++i) {
      const ReportTest::PdfWord& a = *words[i];
      for (std::size_t j = i + 1; j < words.size() && words[j]->yMin < a.yMax - kHair; ++j) {
        const ReportTest::PdfWord& b = *words[j];
        const double across = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
        const double down = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
        if (across > kHair && down > kHair) {
          found.push_back("page " + std::to_string(page) + ": " + a.text + " / " + b.text);
        }
      }
    }
  }
  return found;
}

// The lines of each page, top to bottom: words whose tops lie within 2 pt, and whether
// the line is a heading.
struct PageLine {
  double top = 0.0;
  bool heading = false;
  std::string text;
};
std::map<int, std::vector<PageLine>> PageLines(const ReportTest::PdfLayout& layout) {
  std::map<int, std::vector<PageLine>> pages;
  for (const ReportTest::PdfWord& word : layout.words) {
    std::vector<PageLine>& lines = pages[word.page];
    auto line = std::find_if(lines.begin(), lines.end(), [&word](const PageLine& l) {
      return std::abs(l.top - word.yMin) < 2.0;
    });
    if (line == lines.end()) {
      lines.push_back({word.yMin, false, std::string()});
      line = lines.end() - 1;
    }
    line->heading = line->heading || word.yMax - word.yMin > kHeadingHeight;
    line->text += word.text + " ";
  }
  for (auto& [page, lines] : pages) {
    std::sort(lines.begin(), lines.end(),
              [](const PageLine& a, const PageLine& b) { return a.top < b.top; });
  }
  return pages;
}

// The pages that begin with one or two lines of the block before them: lines that are no
// heading, followed by a heading or by nothing else on the page.
std::vector<std::string> ShortBlockTailsOpeningPages(const ReportTest::PdfLayout& layout) {
  const std::map<int, std::vector<PageLine>> pages = PageLines(layout);
  std::vector<std::string> found;
  for (const auto& [page, lines] : pages) {
    const auto heading =
        std::find_if(lines.begin(), lines.end(), [](const PageLine& line) { return line.heading; });
    const long carried = heading - lines.begin();
    if (page > 1 && carried > 0 && carried < 3) {
      found.push_back("page " + std::to_string(page) + ": " + lines.front().text);
    }
  }
  return found;
}

// The paragraphs of the flow of an RTF file (no table cells, no text placed on the page)
// written in the heading's 12-point bold that do not keep with the paragraph after them.
std::vector<std::string> HeadingsNotKeptWithNext(const std::string& rtf) {
  const std::string text = TestSupport::ReadWholeFile(rtf);
  std::vector<std::string> found;
  for (std::size_t at = text.find("{\\pard"); at != std::string::npos;
       at = text.find("{\\pard", at + 1)) {
    const std::size_t end = text.find("\\par}", at);
    const std::string paragraph = text.substr(at, end - at);
    const std::size_t formatEnd = paragraph.find('\n');
    if (paragraph.find("\\fs24\\b\\") != std::string::npos &&
        paragraph.find("\\intbl") == std::string::npos &&
        paragraph.find("\\posx") == std::string::npos &&
        paragraph.substr(0, formatEnd).find("\\keepn") == std::string::npos) {
      found.push_back(paragraph);
    }
  }
  return found;
}

// The words and numbers of a text in order; a character beyond ASCII reads as "?", as
// unrtf writes it.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isspace(byte) != 0) {
      if (!word.empty()) {
        words.push_back(word);
        word.clear();
      }
    } else if (byte >= 0xC0) {
      // The lead byte of a UTF-8 character stands for it; its continuation bytes go.
      word += '?';
    } else if (byte < 0x80) {
      word += c;
    }
  }
  if (!word.empty()) {
    words.push_back(word);
  }
  return words;
}

std::map<std::string, int> WordCounts(const std::vector<std::string>& words) {
  std::map<std::string, int> counts;
  for (const std::string& word : words) {
    ++counts[word];
  }
  return counts;
}

// The text of an RTF file as unrtf reads it, without the header unrtf writes above it.
std::string RtfBodyText(const std::string& path) {
  const std::string text = ReportTest::RtfText(path);
  const std::string rule = "\n-----------------\n";
  const std::size_t at = text.find(rule);
  return at == std::string::npos ? text : text.substr(at + rule.size());
}

// The words of each title row of the RTF file's tables, a row that repeats on every page
// of its table.
std::vector<std::vector<std::string>> RtfTitleRows(const std::string& path) {
  const std::string rtf = TestSupport::ReadWholeFile(path);
  std::vector<std::vector<std::string>> rows;
  for (std::size_t at = rtf.find("\\trhdr"); at != std::string::npos;
       at = rtf.find("\\trhdr", at + 1)) {
    const std::size_t end = rtf.find("\\row", at);
    std::string titles;
    for (std::size_t cell = rtf.find("\\cf", at); cell < end; cell = rtf.find("\\cf", cell + 1)) {
      const std::size_t start = rtf.find(' ', cell) + 1;
      std::string title = rtf.substr(start, rtf.find('}', start) - start);
      // A character beyond ASCII, "\u186?", reads as "?".
      for (std::size_t u = title.find("\\u"); u != std::string::npos; u = title.find("\\u", u)) {
        title.replace(u, title.find('?', u) + 1 - u, "?");
        ++u;
      }
      titles += title + " ";
    }
    rows.push_back(Words(titles));
  }
  return rows;
}

// The words of a PDF's text without the title rows that its tables repeat at the top of
// each page they go on to.
std::vector<std::string> PdfWordsOnce(const std::string& path,
                                      const std::vector<std::vector<std::string>>& titleRows) {
  const std::string text = ReportTest::PdfText(path);
  std::vector<std::string> words;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find('\f', start), text.size());
    std::vector<std::string> page = Words(text.substr(start, end - start));
    for (const std::vector<std::string>& titles : titleRows) {
      const bool repeated =
          !words.empty() && page.size() >= titles.size() &&
          std::equal(titles.begin(), titles.end(), page.begin()) &&
          std::search(words.begin(), words.end(), titles.begin(), titles.end()) != words.end();
      if (repeated) {
        page.erase(page.begin(), page.begin() + static_cast<std::ptrdiff_t>(titles.size()));
        break;
      }
    }
    words.insert(words.end(), page.begin(), page.end());
    start = end + 1;
  }
  return words;
}

// The words one text holds more often than the other, with the difference of their counts.
std::vector<std::string> WordsBeyond(const std::map<std::string, int>& text,
                                     const std::map<std::string, int>& other) {
  std::vector<std::string> beyond;
  for (const auto& [word, count] : text) {
    const auto found = other.find(word);
    const int extra = count - (found == other.end() ? 0 : found->second);
    if (extra > 0) {
      beyond.push_back(word + " x" + std::to_string(extra));
    }
  }
  return beyond;
}

class FormatAgreementTest : public ::testing::TestWithParam<bool> {};

// The PDF and the RTF of one project of every kind of analysis print the same words and
// numbers (the RTF once printed the user's intensities that the PDF left out, and headed
// the culvert's assessors in words of its own).
TEST_P(FormatAgreementTest, ThePdfAndTheRtfPrintTheSameWordsAndNumbers) {
  const bool si = GetParam();
  const std::string pdf =
      RenderedReport("report/every_kind.kvn", std::string(), nullptr, ReportFormat::kPdf, si);
  const std::string rtf =
      RenderedReport("report/every_kind.kvn", std::string(), nullptr, ReportFormat::kRtf, si);
  ASSERT_FALSE(pdf.empty());
  ASSERT_FALSE(rtf.empty());
  const std::map<std::string, int> pdfWords = WordCounts(PdfWordsOnce(pdf, RtfTitleRows(rtf)));
  const std::map<std::string, int> rtfWords = WordCounts(Words(RtfBodyText(rtf)));
  ASSERT_GT(pdfWords.size(), 500u);
  EXPECT_EQ(WordsBeyond(pdfWords, rtfWords), std::vector<std::string>()) << "only in the PDF";
  EXPECT_EQ(WordsBeyond(rtfWords, pdfWords), std::vector<std::string>()) << "only in the RTF";
}

INSTANTIATE_TEST_SUITE_P(Units, FormatAgreementTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "SI" : "US");
                         });

// The headings over groups of headings below a section's title.
constexpr const char* kGroupHeadings[] = {
    "Hydraulic Analysis Report",      " Scour",          "Gradations and Riprap Classes",
    "Riprap Class Result Parameters", "Channel Summary", "Transects from Gradation"};

// Whether a line of a report's text is a section's title: the analysis's kind and name.
bool IsSectionTitle(const std::string& text) {
  return text.find("Analysis: ") != std::string::npos ||
         text.find("Culvert Assessment: ") != std::string::npos;
}

// The section titles of a PDF that do not stand on the page where their first sub-heading
// and the first line under it stand.
std::vector<std::string> TitlesApartFromTheirFirstLines(const ReportTest::PdfLayout& layout) {
  std::vector<std::string> found;
  for (const auto& [page, lines] : PageLines(layout)) {
    for (auto title = lines.begin(); title != lines.end(); ++title) {
      if (!title->heading || !IsSectionTitle(title->text)) {
        continue;
      }
      const auto subHeading =
          std::find_if(title + 1, lines.end(), [](const PageLine& line) { return line.heading; });
      const bool firstLine = subHeading != lines.end() &&
                             std::any_of(subHeading + 1, lines.end(),
                                         [](const PageLine& line) { return !line.heading; });
      if (!firstLine) {
        found.push_back("page " + std::to_string(page) + ": " + title->text);
      }
    }
  }
  return found;
}

// What the flow of an RTF file holds in order: paragraphs, hard page breaks (the break
// before the paragraph or table row that starts a page) and table rows.
struct RtfItem {
  enum Kind { kParagraph, kPage, kRow } kind = kParagraph;
  bool heading = false;
  bool keptWithNext = false;
  bool hasText = false;
  std::string text;
};

std::vector<RtfItem> RtfItems(const std::string& rtf) {
  const std::string text = TestSupport::ReadWholeFile(rtf);
  std::vector<RtfItem> items;
  std::size_t at = 0;
  while (true) {
    const std::size_t paragraph = text.find("{\\pard", at);
    const std::size_t row = text.find("\\trowd", at);
    const std::size_t next = std::min(paragraph, row);
    if (next == std::string::npos) {
      return items;
    }
    const std::size_t lineEnd = text.find('\n', text.find("\\pard", next));
    if (text.substr(next, lineEnd - next).find("\\pagebb") != std::string::npos) {
      RtfItem page;
      page.kind = RtfItem::kPage;
      items.push_back(page);
    }
    RtfItem item;
    if (next == row) {
      item.kind = RtfItem::kRow;
      at = text.find("\\row", row + 6);
      item.text = text.substr(row, at - row);
      item.keptWithNext = item.text.find("\\keepn") != std::string::npos;
    } else {
      const std::size_t end = text.find("\\par}", paragraph);
      item.text = text.substr(paragraph, end - paragraph);
      const std::string format = item.text.substr(0, item.text.find('\n'));
      item.heading = item.text.find("\\fs24\\b\\") != std::string::npos;
      item.keptWithNext = format.find("\\keepn") != std::string::npos;
      // A text group that holds more than its character format.
      for (std::size_t group = item.text.find("{\\f"); group != std::string::npos;
           group = item.text.find("{\\f", group + 1)) {
        const std::size_t content = item.text.find(' ', group) + 1;
        const std::string groupText =
            item.text.substr(content, item.text.find('}', content) - content);
        item.hasText = item.hasText || (!groupText.empty() && groupText != "\\tab ");
      }
      at = end;
    }
    items.push_back(item);
  }
}

// The section titles of an RTF file that do not keep with their notes, their sub-headings
// and the first line or table row under them, or that a hard page break parts from them.
std::vector<std::string> RtfTitlesNotKeptWithTheirFirstLines(const std::string& rtf) {
  const std::vector<RtfItem> items = RtfItems(rtf);
  std::vector<std::string> found;
  for (auto title = items.begin(); title != items.end(); ++title) {
    if (title->kind != RtfItem::kParagraph || !title->heading || !IsSectionTitle(title->text)) {
      continue;
    }
    bool kept = true;
    auto item = title;
    for (; item != items.end() && kept; ++item) {
      const bool notes = item->text.find("Notes: ") != std::string::npos;
      if (item->kind == RtfItem::kRow || (!item->heading && item->hasText && !notes)) {
        break;
      }
      kept = item->kind == RtfItem::kParagraph && item->keptWithNext;
    }
    if (!kept || item == items.end()) {
      found.push_back(title->text);
    }
  }
  return found;
}

// The headings of an RTF file whose first block a word processor may part from them: each
// line of the block (the lines with text up to a heading, a blank line or a table) but the
// last, up to the engine's limit, and the first row of a table right under the heading, keep
// with the next.
std::vector<std::string> RtfHeadingBlocksNotKept(const std::string& rtf) {
  const std::vector<RtfItem> items = RtfItems(rtf);
  std::vector<std::string> found;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].kind != RtfItem::kParagraph || !items[i].heading || !items[i].hasText) {
      continue;
    }
    std::size_t next = i + 1;
    if (next < items.size() && items[next].kind == RtfItem::kRow) {
      if (!items[next].keptWithNext) {
        found.push_back(items[i].text + " (its table's first row)");
      }
      continue;
    }
    int line = 0;
    for (; next + 1 < items.size() && items[next].kind == RtfItem::kParagraph &&
           !items[next].heading && items[next].hasText;
         ++next, ++line) {
      const RtfItem& following = items[next + 1];
      const bool lastOfBlock =
          following.kind != RtfItem::kParagraph || following.heading || !following.hasText;
      if (!lastOfBlock && line + 1 < Report::ERtfReportEngine::kLinesKeptUnderHeading &&
          !items[next].keptWithNext) {
        found.push_back(items[i].text + " (line " + std::to_string(line + 1) + ")");
      }
    }
  }
  return found;
}

// The headings of an RTF file that a hard page break follows at once.
std::vector<std::string> RtfHeadingsBeforeAPageBreak(const std::string& rtf) {
  const std::vector<RtfItem> items = RtfItems(rtf);
  std::vector<std::string> found;
  for (std::size_t i = 0; i + 1 < items.size(); ++i) {
    if (items[i].kind == RtfItem::kParagraph && items[i].heading &&
        items[i + 1].kind == RtfItem::kPage) {
      found.push_back(items[i].text);
    }
  }
  return found;
}

// Whether a heading heads a group of headings: the report's title, a section's, a scour
// component's (its computation type follows in the heading's type), a gradation's classes and
// each class's results (its gradations' captions follow), a lining's channel summary (its
// channel's report follows), a particle count's transects (each transect's heading follows).
bool HeadsGroup(const std::string& heading) {
  return IsSectionTitle(heading) ||
         std::any_of(
             std::begin(kGroupHeadings), std::end(kGroupHeadings),
             [&heading](const char* group) { return heading.find(group) != std::string::npos; });
}

// Whether a heading heads nothing: the next heading follows it at once, or nothing follows
// it. Only the heading that names the channel a time of concentration used heads another
// section's title.
bool HeadsNothing(const std::string& heading, const std::string* next, bool nextIsHeading) {
  const bool headsSection =
      heading.find("Report for channel used in Time of Concentration calculations") !=
      std::string::npos;
  return !HeadsGroup(heading) &&
         (next == nullptr || (nextIsHeading && !(headsSection && IsSectionTitle(*next))));
}

// The sub-headings of an RTF file that head nothing.
std::vector<std::string> RtfHeadingsHeadingNothing(const std::string& rtf) {
  std::vector<const RtfItem*> written;
  const std::vector<RtfItem> items = RtfItems(rtf);
  for (const RtfItem& item : items) {
    if (item.kind == RtfItem::kRow || (item.kind == RtfItem::kParagraph && item.hasText)) {
      written.push_back(&item);
    }
  }
  std::vector<std::string> found;
  for (std::size_t i = 0; i < written.size(); ++i) {
    const RtfItem* next = i + 1 < written.size() ? written[i + 1] : nullptr;
    if (written[i]->heading &&
        HeadsNothing(written[i]->text, next != nullptr ? &next->text : nullptr,
                     next != nullptr && next->kind == RtfItem::kParagraph && next->heading)) {
      found.push_back(written[i]->text);
    }
  }
  return found;
}

// The sub-headings of a PDF that head nothing; the lines of one heading (no space above
// the next) are taken together.
std::vector<std::string> PdfHeadingsHeadingNothing(const ReportTest::PdfLayout& layout) {
  constexpr double kLinesOfOneParagraph = 20.0;
  std::vector<PageLine> lines;
  for (const auto& [page, pageLines] : PageLines(layout)) {
    for (const PageLine& line : pageLines) {
      const bool sameHeading = !lines.empty() && lines.back().heading && line.heading &&
                               line.top > lines.back().top &&
                               line.top - lines.back().top < kLinesOfOneParagraph;
      if (sameHeading) {
        lines.back().text += line.text;
        lines.back().top = line.top;
      } else {
        lines.push_back(line);
      }
    }
    // A heading's lines never continue across a page.
    if (!lines.empty()) {
      lines.back().top = 1e9;
    }
  }
  std::vector<std::string> found;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const PageLine* next = i + 1 < lines.size() ? &lines[i + 1] : nullptr;
    if (lines[i].heading && HeadsNothing(lines[i].text, next != nullptr ? &next->text : nullptr,
                                         next != nullptr && next->heading)) {
      found.push_back(lines[i].text);
    }
  }
  return found;
}

// Headings that head nothing: a channel summary that names no channel, assessment notes
// without notes.
std::vector<std::string> EmptyHeadings(const std::string& collapsedText) {
  std::vector<std::string> found;
  for (std::size_t at = collapsedText.find("Channel Summary "); at != std::string::npos;
       at = collapsedText.find("Channel Summary ", at + 1)) {
    const std::string next = collapsedText.substr(at + 16, 24);
    if (next.rfind("Report for channel", 0) != 0 && next.rfind("Name of Selected", 0) != 0) {
      found.push_back("Channel Summary " + next);
    }
  }
  if (collapsedText.find("Notes Intermediate Results") != std::string::npos) {
    found.emplace_back("Notes Intermediate Results");
  }
  return found;
}

// No page of the PDF ends with a heading or begins with one or two lines of a block, no
// line is printed over another and no heading heads nothing.
void ExpectPagesKeepTheirLines(const ReportTest::PdfLayout& layout) {
  EXPECT_EQ(HeadingsEndingPages(layout), std::vector<std::string>());
  EXPECT_EQ(ShortBlockTailsOpeningPages(layout), std::vector<std::string>());
  EXPECT_EQ(OverlappingWords(layout), std::vector<std::string>());
  EXPECT_EQ(PdfHeadingsHeadingNothing(layout), std::vector<std::string>());
}

class FixtureHeadingTest : public ::testing::TestWithParam<ReportTest::FormatCase> {};

// Every file's report, in each format and unit system, each written once for all its checks:
// no heading heads nothing (a lining's own channel once printed "Channel Summary" and "Report
// for channel" over blank lines and the channel's own title); no PDF page ends with a heading
// or begins with one or two lines of a block (the lining report's pages in U.S. units and the
// rational and drop-inlet reports' in SI once ended in headings), and no line is printed over
// another; no RTF heading stands before a hard page break (a new page once followed headings
// that kept with the next paragraph) or is not kept with its block.
TEST_P(FixtureHeadingTest, EveryFixturesHeadingsHeadSomething) {
  const ReportTest::FormatCase f = GetParam();
  for (const std::string& fixture : Fixtures()) {
    SCOPED_TRACE(fixture);
    const std::string path = RenderedReport(fixture, std::string(), nullptr, f.format, f.si);
    if (path.empty()) {
      continue;
    }
    if (f.format == ReportFormat::kPdf) {
      const ReportTest::PdfLayout layout = ReportTest::PdfWords(path);
      ExpectPagesKeepTheirLines(layout);
      // The words in their order are the text, collapsed, without a second run of pdftotext.
      std::string words;
      for (const ReportTest::PdfWord& word : layout.words) {
        words += word.text + " ";
      }
      EXPECT_EQ(EmptyHeadings(ReportTest::Collapsed(words)), std::vector<std::string>());
    } else {
      EXPECT_EQ(RtfHeadingsBeforeAPageBreak(path), std::vector<std::string>());
      EXPECT_EQ(RtfHeadingBlocksNotKept(path), std::vector<std::string>());
      EXPECT_EQ(RtfHeadingsHeadingNothing(path), std::vector<std::string>());
      EXPECT_EQ(EmptyHeadings(ReportTest::Collapsed(ReportTest::RtfText(path))),
                std::vector<std::string>());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(FormatsAndUnits, FixtureHeadingTest,
                         ::testing::ValuesIn(ReportTest::kFormatCases), ReportTest::FormatCaseName);

// Each side slope a text prints with a number ("Side Slope 1: 3.000 H : 1V", "Side Slope 2 (Z2):
// 6.0000 H : 1V", "Maximum Side Slopes of the Spur: 2.000 H : 1V", a mark's "Side Slope 1 is
// 2.000 H : 1V"), with the word after the number.
std::vector<std::string> SideSlopesPrinted(const std::string& text) {
  static const std::regex kSideSlope(R"(Side Slope[^:\n]{0,16}(: | is )[-0-9.]+ +[^ \n]+)");
  std::vector<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kSideSlope);
       it != std::sregex_iterator(); ++it) {
    found.push_back(it->str());
  }
  return found;
}

class FixtureSideSlopeTest : public ::testing::TestWithParam<ReportTest::FormatCase> {};

// A side slope is a run per unit rise wherever it prints: every file's report, in each format
// and unit system, says each side slope as the rows that take it do ("H : 1V"), never as a
// grade in ft/ft or m/m (a riprap structure's channel once printed its side slopes so).
TEST_P(FixtureSideSlopeTest, EverySideSlopePrintsAsRunPerRise) {
  const ReportTest::FormatCase f = GetParam();
  int printed = 0;
  for (const std::string& fixture : Fixtures()) {
    SCOPED_TRACE(fixture);
    const std::string path = RenderedReport(fixture, std::string(), nullptr, f.format, f.si);
    if (path.empty()) {
      continue;
    }
    const std::string text =
        f.format == ReportFormat::kPdf ? ReportTest::PdfText(path) : ReportTest::RtfText(path);
    for (const std::string& slope : SideSlopesPrinted(text)) {
      ++printed;
      EXPECT_EQ(slope.substr(slope.rfind(' ') + 1), "H") << slope;
    }
  }
  EXPECT_GT(printed, 0);
}

INSTANTIATE_TEST_SUITE_P(FormatsAndUnits, FixtureSideSlopeTest,
                         ::testing::ValuesIn(ReportTest::kFormatCases), ReportTest::FormatCaseName);

class KeepRuleTest : public ::testing::TestWithParam<ReportTest::FormatCase> {};

// One project of every kind of analysis in one report: no page ends with a heading, no
// page begins with fewer than three lines of a block that the page before could not hold,
// and no line is printed over another (the culvert's performance caption once stood at a
// fixed height, over the rows of the condition table above it);
// in the RTF every heading keeps with the paragraph after it.
TEST_P(KeepRuleTest, HeadingsKeepTheirLinesAndNoPageBeginsWithAShortTail) {
  const ReportTest::FormatCase f = GetParam();
  const std::string path =
      RenderedReport("report/every_kind.kvn", std::string(), nullptr, f.format, f.si);
  ASSERT_FALSE(path.empty());
  if (f.format == ReportFormat::kPdf) {
    ExpectPagesKeepTheirLines(ReportTest::PdfWords(path));
  } else {
    EXPECT_EQ(HeadingsNotKeptWithNext(path), std::vector<std::string>());
    EXPECT_EQ(RtfHeadingBlocksNotKept(path), std::vector<std::string>());
    EXPECT_EQ(RtfHeadingsHeadingNothing(path), std::vector<std::string>());
  }
}

INSTANTIATE_TEST_SUITE_P(FormatsAndUnits, KeepRuleTest,
                         ::testing::ValuesIn(ReportTest::kFormatCases), ReportTest::FormatCaseName);

struct TitleCase {
  const char* fixture;
  ReportTest::FormatCase format;
};

class TitleKeepTest : public ::testing::TestWithParam<TitleCase> {};

// A section's title, its notes and its first sub-heading stand on the page of the first
// lines under that sub-heading, in a report of every kind of analysis and in one of a basin
// whose two lines of notes once stood alone at the foot of the first page; no RTF heading
// ends its page before a hard break, and no heading heads nothing.
TEST_P(TitleKeepTest, TitleNotesAndFirstHeadingStayWithTheFirstLines) {
  const TitleCase c = GetParam();
  const std::string path =
      RenderedReport(c.fixture, std::string(), nullptr, c.format.format, c.format.si);
  ASSERT_FALSE(path.empty());
  if (c.format.format == ReportFormat::kPdf) {
    const ReportTest::PdfLayout layout = ReportTest::PdfWords(path);
    EXPECT_EQ(TitlesApartFromTheirFirstLines(layout), std::vector<std::string>());
    EXPECT_EQ(HeadingsEndingPages(layout), std::vector<std::string>());
    EXPECT_EQ(EmptyHeadings(ReportTest::Collapsed(ReportTest::PdfText(path))),
              std::vector<std::string>());
  } else {
    EXPECT_EQ(RtfTitlesNotKeptWithTheirFirstLines(path), std::vector<std::string>());
    EXPECT_EQ(RtfHeadingsBeforeAPageBreak(path), std::vector<std::string>());
    EXPECT_EQ(EmptyHeadings(ReportTest::Collapsed(ReportTest::RtfText(path))),
              std::vector<std::string>());
  }
}

std::vector<TitleCase> TitleCases() {
  std::vector<TitleCase> cases;
  for (const char* fixture : {"report/every_kind.kvn", "detention/falling_volume.kvn"}) {
    for (const ReportTest::FormatCase& format : ReportTest::kFormatCases) {
      cases.push_back({fixture, format});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(FixturesAndFormats, TitleKeepTest, ::testing::ValuesIn(TitleCases()),
                         [](const ::testing::TestParamInfo<TitleCase>& info) {
                           return std::string(std::string(info.param.fixture).find("every") !=
                                                      std::string::npos
                                                  ? "EveryKind"
                                                  : "Detention") +
                                  ReportTest::FormatCaseName({info.param.format, info.index});
                         });

// The riprap of the file set to its wave attack, whose slope the input check refuses.
void WaveAttackSelected() {
  for (int i = 0; i < EKorvaneProject::GetNumCalcs(); ++i) {
    if (auto* riprap = dynamic_cast<RiprapCalcs::ERiprapCalcs*>(EKorvaneProject::GetCalcAt(i))) {
      riprap->SetStructureType(RiprapCalcs::ERiprapCalcs::WAVE_ATTACK);
    }
  }
}

// A channel whose longitudinal slope was never entered.
void ChannelWithoutSlope() {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  auto* channel = EKorvaneProject::GetCalc<ChannelCalcs::EChannelCalcs>(index, ZovCalcs::CHANNEL);
  ASSERT_NE(channel, nullptr);
  channel->SetName("Flat ditch");
  channel->SetChannelType(ChannelCalcs::RECTANGULAR);
  channel->SetChannelWidth(4.0);
  channel->SetManningsN(0.03);
  channel->SetFlow(20.0);
  channel->SetSolveFor(1);
}

// A weir whose crest was left without a length: its head cannot be solved for.
void WeirWithoutLength() {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::WEIR);
  auto* weir = EKorvaneProject::GetCalc<WeirCalcs::EWeirCalcs>(index, ZovCalcs::WEIR);
  ASSERT_NE(weir, nullptr);
  weir->SetName("Crest of no length");
  weir->SetLength(0.0);
  weir->SetCoeff(3.1);
  weir->SetFlow(10.0);
  weir->SetSolveFor(1);
}

// The photographs of the gradation project cropped to 10 px at 0.12 in a pixel: the grains
// of 1 to 6.5 in found in them are larger than the 1.2 in analysed, and the photo set's dialog
// calls each result doubtful.
void PhotographsCroppedSmall() {
  auto* analysis =
      EKorvaneProject::GetCalc<WolmanCountCalcs::EWolmanCountCalcs>(0, ZovCalcs::WOLMANCOUNT);
  ASSERT_NE(analysis, nullptr);
  for (auto& photos : analysis->m_imageGradations) {
    for (int k = 0; k < photos.GetNumberOfGradations(); ++k) {
      DigitalGradationCalcs::EDigitalGradationCalc& photo = photos.GetGradation(k);
      // 12 in over 100 px: the 10 px crop is 1.2 in wide.
      photo.m_scaleWorldDistance = 12.0;
      photo.m_scalePixelDistance = 100.0;
      photo.m_cropRect = {0, 0, 10, 10};
    }
  }
}

// The riprap of the file set to its embankment with its own weir (the file's riprap takes the
// project's weir).
void EmbankmentSelected() {
  for (int i = 0; i < EKorvaneProject::GetNumCalcs(); ++i) {
    if (auto* riprap = dynamic_cast<RiprapCalcs::ERiprapCalcs*>(EKorvaneProject::GetCalcAt(i))) {
      riprap->SetStructureType(RiprapCalcs::ERiprapCalcs::EMBANKMENT);
      riprap->SetSelWeir(RiprapCalcs::ERiprapCalcs::kOwnSource);
    }
  }
}

// The second photograph of the gradation project replaced by a file browsed but never
// computed.
void PhotographReplaced() {
  auto* analysis =
      EKorvaneProject::GetCalc<WolmanCountCalcs::EWolmanCountCalcs>(0, ZovCalcs::WOLMANCOUNT);
  ASSERT_NE(analysis, nullptr);
  ASSERT_FALSE(analysis->m_imageGradations.empty());
  analysis->m_imageGradations.front().ReplacePhotograph(1, "photos/browsed.jpg");
}

// Every channel of the lining file made the shared cross section: the project channel the
// first lining is linked to, and the second lining's own.
void LiningChannelsAsCrossSections() {
  for (int i = 0; i < EKorvaneProject::GetNumCalcs(); ++i) {
    ZovCalcs::EZovCalcs* analysis = EKorvaneProject::GetCalcAt(i);
    if (auto* channel = dynamic_cast<ChannelCalcs::EChannelCalcs*>(analysis)) {
      SectionChannelCase::SetSectionChannel(*channel, SectionChannelCase::kFirstSlope);
    } else if (auto* lining = dynamic_cast<LiningCalcs::ELiningCalcs*>(analysis);
               lining != nullptr && lining->GetSelChannel() == LiningCalcs::kOwnChannel) {
      SectionChannelCase::SetSectionChannel(lining->OwnChannel(), SectionChannelCase::kFirstSlope);
    }
  }
}

// A sweeper combination in a sag added to the file: a 2 ft by 4 ft grate in a curb opening
// 14 ft long, 10 ft of it beyond the grate, 6 in high and depressed 1.5 in, in a 2 ft
// composite gutter (Sx 0.03, Sg 0.1966666, n 0.02), carrying 12 cfs.
void SagCombinationAdded() {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::CURB);
  auto* curb = EKorvaneProject::GetCalc<CurbCalcs::ECurbCalcs>(index, ZovCalcs::CURB);
  ASSERT_NE(curb, nullptr);
  curb->SetName("Sag combination");
  curb->SetLongSlope(0.03);
  curb->SetPavementSlope(0.03);
  curb->SetDefineGutterSlope(true);
  curb->SetGutterSlope(0.1966666);
  curb->SetManningsN(0.02);
  curb->SetGutterWidth(2.0);
  curb->SetLocation(CurbCalcs::kInSag);
  curb->SetInletType(CurbCalcs::kSweeperCombo);
  curb->SetGrateType(1);
  curb->SetGrateWidth(2.0);
  curb->SetGrateLength(4.0);
  curb->SetInletLength(14.0);
  curb->SetOpening(6.0);
  curb->SetLocalDepression(1.5);
  curb->SetFlow(12.0);
  curb->SetSolveFor(CurbCalcs::kSpreadFromFlow);
}

class PhotographDoubtTest : public ::testing::TestWithParam<ReportTest::FormatCase> {};

// The doubt stands with each photograph's particles and with the gradation they make.
TEST_P(PhotographDoubtTest, TheDoubtStandsWithThePhotographsResultsAndTheCombinedGradation) {
  const ReportTest::FormatCase f = GetParam();
  const std::string path = RenderedReport("gradation/gradation_project.kvn", "cropped",
                                          PhotographsCroppedSmall, f.format, f.si);
  const std::string text = ReportTest::Collapsed(
      f.format == ReportFormat::kPdf ? ReportTest::PdfText(path) : ReportTest::RtfText(path));
  const std::string doubt =
      "The result is doubtful: the Background Subtraction Radius (3 px; shown when Advanced "
      "Controls is ticked) is smaller than the grains; particles larger than the photographed "
      "area were found.";
  const std::size_t combined = text.find("Gradation Result Parameters Photograph 1: " + doubt);
  EXPECT_NE(combined, std::string::npos) << text;
  const std::size_t image = text.find("Results from Image: ");
  ASSERT_NE(image, std::string::npos);
  EXPECT_NE(text.find(doubt, image), std::string::npos);
  EXPECT_LT(text.find(doubt, image), text.find("Number", image));
}

INSTANTIATE_TEST_SUITE_P(FormatsAndUnits, PhotographDoubtTest,
                         ::testing::ValuesIn(ReportTest::kFormatCases), ReportTest::FormatCaseName);

struct RefusalCase {
  const char* name;
  const char* fixture;
  Change change;
  // The section: from its heading up to the next text that begins like a section heading.
  const char* heading;
  std::vector<std::string> present;
  // Result lines of zeros or stale values that must not be printed.
  std::vector<std::string> absent;
};

const RefusalCase kRefusalCases[] = {
    {"HorizontalGradeInlet",
     "fuzz/project_reader/noslope.kvn",
     nullptr,
     "Horizontal Grade Inlet Analysis: Second",
     {"Runoff coefficient must be more than 0 and at most 1.",
      "Rational Runoff Coefficient: 1.00e+308"},
     {"Minimum Inlet Perimeter", "Maximum Inlet Spacing", "Discharge:", "Approx. Travel Time",
      "000000000000"}},
    {"RiprapWaveAttack",
     "fuzz/project_reader/riprap_every_block.kvn",
     WaveAttackSelected,
     "Riprap Analysis: Ten structures",
     {"Significant Wave Height: ",
      "Result Parameters Angle of Slope Inclination must be from 0 to 1000."},
     {"Wave Height: 0.000", "Coefficient of Drag: 0.000", "Friction Velocity: 0.000",
      "Riprap Class", "Riprap Filter", "1.471", "1.947"}},
    {"RationalTimeOfConcentration",
     "fuzz/project_reader/rational.kvn",
     nullptr,
     "Rational Analysis: Rational Method Analysis\n",
     {"Shallow Concentrated Flow Results Results will be shown when all the input is entered",
      "Channel Flow Results Results will be shown when all the input is entered",
      "Result Parameters Enter a longitudinal slope greater than zero."},
     {"Velocity: 0.0000", "Time of Concentration: 0.00 min", "Depth: 0.0000",
      "Average Velocity: 0.0000"}},
    {"RationalHydrographOfTheFile",
     "fuzz/project_reader/rational_time.kvn",
     nullptr,
     "Rational Analysis: ",
     {"Hydrograph - "},
     {"Peak Discharge: 0.000", "Total Volume: 0.00 "}},
    {"RationalHydrographNeverBuilt",
     "fuzz/project_reader/rational.kvn",
     nullptr,
     "Rational Analysis: Rational Method Analysis 2",
     {"Hydrograph - Rational Method Analysis 2"},
     {"Peak Discharge: 0.000", "Total Volume: 0.00 "}},
    {"ChannelWithoutSlope",
     "fuzz/project_reader/noslope.kvn",
     ChannelWithoutSlope,
     "Channel Analysis: Flat ditch",
     {"Result Parameters Enter a longitudinal slope greater than zero."},
     {"Depth: 0.0000", "Average Velocity: 0.0000", "Froude Number: 0.0000"}},
    {"WeirWithoutLength",
     "fuzz/project_reader/noslope.kvn",
     WeirWithoutLength,
     "Weir Analysis: Crest of no length",
     {"Result Parameters Weir length must be more than 0"},
     {"Head: 0.000"}},
    {"ChannelOfADamagedFile",
     "fuzz/project_reader/damaged_blocks.kvn",
     nullptr,
     "Report for channel: Own channel",
     {"Result Parameters Enter"},
     {"Critical Velocity: 0.0000", "Calculated Avg Shear Stress: 0.0000"}},
};

// The collapsed text of the section that starts at the heading, up to the next
// analysis's heading. A heading that ends in a line feed must end where its line ends.
std::string SectionText(const std::string& document, const std::string& heading) {
  std::string marker = heading;
  std::size_t start = std::string::npos;
  if (!marker.empty() && marker.back() == '\n') {
    marker.pop_back();
    for (std::size_t at = document.find(marker); at != std::string::npos;
         at = document.find(marker, at + 1)) {
      const char next = at + marker.size() < document.size() ? document[at + marker.size()] : '\n';
      if (next == '\n' || next == '\r') {
        start = at;
        break;
      }
    }
  } else {
    start = document.find(marker);
  }
  if (start == std::string::npos) {
    return std::string();
  }
  std::size_t end = document.size();
  for (const char* next : {"Horizontal Grade Inlet Analysis: ", "Riprap Analysis: ",
                           "Rational Analysis: ", "Channel Lining Analysis: ", "Weir Analysis: "}) {
    end = std::min(end, document.find(next, start + marker.size()));
  }
  return ReportTest::Collapsed(document.substr(start, end - start));
}

void PrintTo(const RefusalCase& c, std::ostream* out) {
  *out << c.name;
}

class RefusalTest
    : public ::testing::TestWithParam<std::tuple<RefusalCase, ReportTest::FormatCase>> {};

// The section of the file's report (changed as named) that starts at the heading holds each
// present text and none of the absent ones.
void ExpectSectionTexts(const char* fixture, const char* changeName, Change change,
                        const char* heading, const ReportTest::FormatCase& f,
                        const std::vector<std::string>& present,
                        const std::vector<std::string>& absent) {
  const std::string path =
      RenderedReport(fixture, change != nullptr ? changeName : "", change, f.format, f.si);
  const std::string document =
      f.format == ReportFormat::kPdf ? ReportTest::PdfText(path) : ReportTest::RtfText(path);
  const std::string section = SectionText(document, heading);
  ASSERT_FALSE(section.empty()) << heading;
  for (const std::string& text : present) {
    EXPECT_NE(section.find(text), std::string::npos) << text << "\n" << section;
  }
  for (const std::string& text : absent) {
    EXPECT_EQ(section.find(text), std::string::npos) << text << "\n" << section;
  }
}

TEST_P(RefusalTest, TheSectionSaysWhyInPlaceOfResults) {
  const auto& [c, f] = GetParam();
  ExpectSectionTexts(c.fixture, c.name, c.change, c.heading, f, c.present, c.absent);
}

std::string RefusalCaseName(
    const ::testing::TestParamInfo<std::tuple<RefusalCase, ReportTest::FormatCase>>& info) {
  return std::string(std::get<0>(info.param).name) +
         ReportTest::FormatCaseName({std::get<1>(info.param), info.index});
}

INSTANTIATE_TEST_SUITE_P(KindsAndFormats, RefusalTest,
                         ::testing::Combine(::testing::ValuesIn(kRefusalCases),
                                            ::testing::ValuesIn(ReportTest::kFormatCases)),
                         RefusalCaseName);

}  // namespace

namespace {

// A section that prints what its analysis used and what its dialog shows, in both formats
// and both unit systems.
struct UsedCase {
  const char* name;
  const char* fixture;
  Change change;
  const char* heading;
  std::vector<std::string> present;
  std::vector<std::string> us;
  std::vector<std::string> si;
  std::vector<std::string> absent;
};

const UsedCase kUsedCases[] = {
    // The time of concentration's channel segment took its velocity (3.2074 ft/s) at the
    // rational flow of 35.5637 cfs, not at the channel's own 20 cfs (2.7447 ft/s); the line
    // above the channel and the channel's Flow line name that flow as its Flowrate line prints
    // it, so that the page says it one way (never 35.5637 cfs, nor 1.00705 cms as if typed).
    {"RationalTimeChannel",
     "fuzz/project_reader/rational_time.kvn",
     nullptr,
     "Rational Analysis: ",
     {"Report for channel used in Time of Concentration calculations Channel computed at the "
      "rational method's flow: "},
     {"flow: 35.6 cfs Channel Analysis: Roadside ditch", "Flowrate: 35.6 cfs", "Flow: 35.6 cfs",
      "Average Velocity: 3.2074 ft/s"},
     {"flow: 1.007 cms Channel Analysis: Roadside ditch", "Flowrate: 1.007 cms", "Flow: 1.007 cms",
      "Average Velocity: 0.97762 m/s"},
     {"Average Velocity: 2.7447", "Average Velocity: 0.8366", "Flow: 20.0000", "Flow: 1.00705",
      "flow: 35.5637", "Flow: 35.5637", "Flowrate: 35.5637", "Flow: 1.0071"}},
    // The embankment is designed for 10 cfs; its own weir held none. The line above the
    // weir says so, and the weir carries the 10 cfs.
    {"EmbankmentWeirLine",
     "fuzz/project_reader/riprap_every_block.kvn",
     EmbankmentSelected,
     "Report for weir",
     {"Report for weir Weir computed at the embankment's total discharge: "},
     {"discharge: 10.0000 cfs"},
     {"discharge: 0.283168 cms"},
     {}},
    {"EmbankmentWeir",
     "fuzz/project_reader/riprap_every_block.kvn",
     EmbankmentSelected,
     "Weir Analysis: Own weir",
     {},
     {"Flow: 10.0000 cfs"},
     {"Flow: 0.283168 cms"},
     {"Flow: 0.0000", "Enter a flow greater than zero."}},
    // The check dam's and stilling basin's dialog shows no class and no filter design.
    {"CheckDam",
     "fuzz/project_reader/riprap_check_dams.kvn",
     nullptr,
     "Riprap Analysis: Ten structures",
     {"Structure Type: Stilling Basin"},
     {},
     {},
     {"Riprap Class Name", "Riprap Filter", "Granular Filter", "Geotextile"}},
    // A grate on grade lists its approach and splash-over velocities, as its dialog does,
    // whether or not water splashes over it.
    {"DropInletVelocities",
     "fuzz/project_reader/ditch_inlet_project_channel.kvn",
     nullptr,
     "Median/Ditch Drop-Inlet Analysis: ",
     {},
     {"Approach Velocity: 3.2772 ft/s Splash-over Velocity: 8.1290 ft/s"},
     {"Approach Velocity: 0.99888 m/s Splash-over Velocity: 2.47772 m/s"},
     {"splash over velocity!"}},
    // The inspection's date and its time: 40970.636111 days is 2 March 2012, 15:16.
    {"AssessmentDateAndTime",
     "assessment/AlderCreek.kvn",
     nullptr,
     "Culvert Assessment: ",
     {"Date: Friday, March 02, 2012 Time: 3:16 PM"},
     {},
     {},
     {}},
    // A lining on a cross section, linked or its own, lists the stations (as entered) of the
    // channel it is checked in, where it names the channel's shape; each segment takes the
    // lining's n.
    {"LinkedCrossSection",
     "lining/two_linings.kvn",
     LiningChannelsAsCrossSections,
     "Channel Lining Analysis: Riprap on the ditch",
     {"Design Channel and Flow Channel: Roadside ditch Channel Shape: Custom Cross Section "},
     {"Station ft Elevation ft",
      "0.00 3.00 0.061281 11.525 1.542 0.061281 13.067 0.00 0.061281 18.564 0.00 0.061281 "
      "20.106 1.542 0.061281 31.631 3.00 ----- Channel Slope: 0.0050 ft/ft"},
     {"Station m Elevation m",
      "0.00 0.9144 0.061281 3.51282 0.470002 0.061281 3.98282 0.00 0.061281 5.65831 0.00 "
      "0.061281 6.12831 0.470002 0.061281 9.64113 0.9144 ----- Channel Slope: 0.0050 m/m"},
     {}},
    {"OwnCrossSection",
     "lining/two_linings.kvn",
     LiningChannelsAsCrossSections,
     "Channel Lining Analysis: Grass swale",
     {"Design Channel and Flow Channel: Channel Analysis Channel Shape: Custom Cross Section "},
     {"Station ft Elevation ft",
      "0.00 3.00 0.0523417 11.525 1.542 0.0523417 13.067 0.00 0.0523417 18.564 0.00 0.0523417 "
      "20.106 1.542 0.0523417 31.631 3.00 ----- Channel Slope: 0.0050 ft/ft"},
     {"Station m Elevation m",
      "0.00 0.9144 0.0523417 3.51282 0.470002 0.0523417 3.98282 0.00 0.0523417 5.65831 0.00 "
      "0.0523417 6.12831 0.470002 0.0523417 9.64113 0.9144 ----- Channel Slope: 0.0050 m/m"},
     {}},
    // The culvert outlet's channel block, naming the channel chosen, and its D50 in ft, as its
    // dialog lists them: 250 cfs in a 12 ft trapezoid of 3:1 sides, 1.7388 ft deep, has
    // A = (12 + 3 y) y = 29.935 ft^2, T = 12 + 6 y = 22.433 ft, P = 12 + 2 y sqrt(10) =
    // 22.997 ft, R = A / P = 1.302 ft.
    {"CulvertApron",
     "fuzz/project_reader/riprap_every_block.kvn",
     nullptr,
     "Riprap Analysis: Ten structures",
     {},
     {"Channel Parameters Select Channel: Own channel Design Flow: 250.000 cfs Channel Depth: "
      "1.739 ft Slope: 0.0050 ft/ft "
      "Bottom Width: 12.000 ft Side Slope 1: 3.000 H : 1V Side Slope 2: 3.000 H : 1V Area: 29.935 "
      "ft^2 Top Width: 22.433 ft Wetted Perimeter: 22.997 ft Hydraulic Radius: 1.302 ft Input "
      "Parameters",
      "Computed D50: 6.819 in Computed D50: 0.568 ft"},
     {"Channel Parameters Select Channel: Own channel Design Flow: 7.07921 cms Channel Depth: "
      "0.5300 m Slope: 0.0050 m/m",
      "Computed D50: 173.196 mm Computed D50: 0.1732 m"},
     {}},
    // A weir given its head and saved before its compute ran reopens with its head given:
    // Q = 3.1 x 20 ft x (1.5 ft)^1.5 = 113.9013 cfs (3.2253 cms).
    {"WeirGivenItsHead",
     "report/every_kind.kvn",
     nullptr,
     "Weir Analysis: Spillway crest",
     {"Input Parameters Weir Type: Rectangular"},
     {"Head: 1.5000 ft Result Parameters Flow: 113.9013 cfs"},
     {"Head: 0.4572 m Result Parameters Flow: 3.225325 cms"},
     {"Enter a flow greater than zero."}},
    // The curb opening 10 ft beyond the grate weirs as a depressed one: over 10 + 1.8 x 2 ft
    // with Cw 2.3. By hand, 3.0 x 8 (d - 0.13417)^1.5 + 2.3 x 13.6 d^1.5 = 12 cfs at
    // d = 0.4163 ft (with Cw 3.0 it was 0.3716 ft).
    {"SagCombination",
     "fuzz/project_reader/noslope.kvn",
     SagCombinationAdded,
     "Curb and Gutter Analysis: Sag combination",
     {"Flow type: Weir Flow"},
     {"Perimeter: 21.6000 ft", "Depth at curb face (upstream of local depression): 0.4163 ft"},
     {"Perimeter: 6.58368 m", "Depth at curb face (upstream of local depression): 0.12690 m"},
     {}},
    // A photograph browsed and never computed says so in place of a table of titles.
    {"PhotographNotComputed",
     "gradation/gradation_project.kvn",
     PhotographReplaced,
     "Wolman Count Analysis: ",
     {"Results from Image: photos/browsed.jpg This photograph is not computed: it has no "
      "particles yet."},
     {},
     {},
     {"Results from Image: photos/browsed.jpg Number"}},
};

void PrintTo(const UsedCase& c, std::ostream* out) {
  *out << c.name;
}

class UsedAndShownTest
    : public ::testing::TestWithParam<std::tuple<UsedCase, ReportTest::FormatCase>> {};

TEST_P(UsedAndShownTest, TheSectionPrintsWhatWasUsedAndWhatTheDialogShows) {
  const auto& [c, f] = GetParam();
  std::vector<std::string> present = c.present;
  present.insert(present.end(), (f.si ? c.si : c.us).begin(), (f.si ? c.si : c.us).end());
  ExpectSectionTexts(c.fixture, c.name, c.change, c.heading, f, present, c.absent);
}

INSTANTIATE_TEST_SUITE_P(
    KindsAndFormats, UsedAndShownTest,
    ::testing::Combine(::testing::ValuesIn(kUsedCases),
                       ::testing::ValuesIn(ReportTest::kFormatCases)),
    [](const ::testing::TestParamInfo<std::tuple<UsedCase, ReportTest::FormatCase>>& info) {
      return std::string(std::get<0>(info.param).name) +
             ReportTest::FormatCaseName({std::get<1>(info.param), info.index});
    });

// The cells of the RTF file's table rows, in their order: the text of each cell, a character
// beyond ASCII read as "?".
std::vector<std::vector<std::string>> RtfTableRows(const std::string& path) {
  const std::string rtf = TestSupport::ReadWholeFile(path);
  std::vector<std::vector<std::string>> rows;
  for (std::size_t at = rtf.find("\\trowd"); at != std::string::npos;
       at = rtf.find("\\trowd", at + 1)) {
    const std::size_t end = rtf.find("\\row\n", at);
    std::vector<std::string> cells;
    std::string cell;
    for (std::size_t i = rtf.find('\n', at) + 1; i < end;) {
      if (rtf.compare(i, 5, "\\cell") == 0) {
        cells.push_back(cell);
        cell.clear();
        i += 5;
      } else if (rtf.compare(i, 3, "{\\f") == 0) {
        i = rtf.find(' ', i) + 1;
      } else if (rtf.compare(i, 2, "\\u") == 0 &&
                 std::isdigit(static_cast<unsigned char>(rtf[i + 2]))) {
        cell += '?';
        i = rtf.find('?', i) + 1;
      } else if (rtf[i] == '\\') {
        i = rtf.find_first_of(" \\{}\n", i + 1);
      } else {
        if (rtf[i] != '{' && rtf[i] != '}' && rtf[i] != '\n') {
          cell += rtf[i];
        }
        ++i;
      }
    }
    rows.push_back(cells);
  }
  return rows;
}

// A cell's number and its significant digits (from its first digit not zero to its last
// decimal), where the cell is one number in fixed form.
bool CellNumber(const std::string& cell, double& value, int& digits) {
  const std::size_t first = cell.find_first_not_of(' ');
  if (first == std::string::npos) {
    return false;
  }
  const std::string text = cell.substr(first, cell.find_last_not_of(' ') + 1 - first);
  const std::size_t start = text[0] == '-' ? 1 : 0;
  const std::size_t point = text.find('.');
  if (text.size() == start || point + 1 == text.size()) {
    return false;
  }
  digits = 0;
  for (std::size_t k = start; k < text.size(); ++k) {
    if (k == point) {
      continue;
    }
    if (std::isdigit(static_cast<unsigned char>(text[k])) == 0) {
      return false;
    }
    if (digits > 0 || text[k] != '0') {
      ++digits;
    }
  }
  value = std::stod(text);
  return true;
}

// Every cell of an SI table that shows fewer significant digits than the same cell in U.S.
// units, or zero for a U.S. value that is not. Numbers in U.S. units and in SI stand in the
// same cells.
std::vector<std::string> CoarserSICells(const std::vector<std::vector<std::string>>& us,
                                        const std::vector<std::vector<std::string>>& si) {
  std::vector<std::string> coarser;
  if (us.size() != si.size()) {
    return {"the U.S. report has " + std::to_string(us.size()) + " table rows, the SI one " +
            std::to_string(si.size())};
  }
  for (std::size_t row = 0; row < us.size(); ++row) {
    for (std::size_t c = 0; c < std::min(us[row].size(), si[row].size()); ++c) {
      double usValue = 0.0;
      double siValue = 0.0;
      int usDigits = 0;
      int siDigits = 0;
      if (!CellNumber(us[row][c], usValue, usDigits) ||
          !CellNumber(si[row][c], siValue, siDigits) || usValue == 0.0) {
        continue;
      }
      if (siValue == 0.0 || siDigits < usDigits) {
        coarser.push_back("row " + std::to_string(row) + " (" + us[row][0] + "), column " +
                          std::to_string(c) + ": " + us[row][c] + " prints " + si[row][c]);
      }
    }
  }
  return coarser;
}

// Every table of every fixture's report prints in SI at least the significant digits it
// prints in U.S. units, and never zero for a flow that is not (the routed discharges once
// printed 0.00 cms for 0.11 cfs, and 0.09 cms alike for 3.29 and 3.07 cfs); the fixtures hold
// an analysis of every kind, and a kind that none holds fails by name.
TEST(TableDigitsTest, EveryTableOfEveryKindPrintsInSIAtLeastItsUSDigits) {
  std::set<int> kinds;
  for (const std::string& fixture : Fixtures()) {
    {
      const ZovCalcs::MessageSink shown = ZovCalcs::SetMessageSink(
          [](const std::string&, unsigned, unsigned) { return ZovCalcs::MessageBox::kIdOk; });
      EKorvaneProject::ResetAll();
      EKorvaneProject::OpenFile(TestSupport::TestDataPath(fixture));
      for (const ZovCalcs::EZovCalcs* analysis : ReportTest::ProjectAnalyses()) {
        kinds.insert(analysis->GetCalcType());
      }
      EKorvaneProject::ResetAll();
      ZovCalcs::SetMessageSink(shown);
    }
    const std::string us =
        RenderedReport(fixture, std::string(), nullptr, ReportFormat::kRtf, false);
    const std::string si =
        RenderedReport(fixture, std::string(), nullptr, ReportFormat::kRtf, true);
    if (us.empty() || si.empty()) {
      continue;
    }
    for (const std::string& cell : CoarserSICells(RtfTableRows(us), RtfTableRows(si))) {
      ADD_FAILURE() << fixture << ": " << cell;
    }
  }
  for (const int kind : ZovCalcs::CalculatorTypeIds()) {
    const ZovCalcs::CalculatorTypeEntry* entry = ZovCalcs::FindCalculatorType(kind);
    EXPECT_TRUE(kinds.count(kind) > 0)
        << "no fixture holds an analysis of the kind " << (entry ? entry->blockKeyword : "?");
  }
}

struct DialogTextCase {
  const char* name;
  const char* fixture;
  std::vector<std::string> present;
  std::vector<std::string> absent;
};

// Where no format is laid down, the report prints what the dialog shows, worded as it is.
const DialogTextCase kDialogTextCases[] = {
    {"EmbankmentAndWave",
     "riprap/pier_embankment_wave.kvn",
     {"Manning-Strickler Coefficient: 0.034", "Depth determined from broad-crested weir equation",
      "Minimum value is the Ten Percent Wave: ",
      "Riprap Class Name: CLASS IV Riprap Class Order: 4"},
     {"rectangular weir equation", "Riprap Name: ", "Riprap Class: IV"}},
    {"CulvertApron",
     "fuzz/project_reader/riprap_every_block.kvn",
     {"The sizing equation assumes a rock s.g.=2.65. If s.g. is not 2.65, rock size (D50) should "
      "be adjusted inversely using the actual s.g"},
     {}},
    // The storage dialog shows 0.9275 ac-ft where the report printed 0.93.
    {"DetentionStorage", "fuzz/project_reader/detention.kvn", {"20.00 22.4058 590.15"}, {"22.41 "}},
    // The gradation dialog shows D-values at the paper's four decimals, under one label.
    {"GradationSizes",
     "gradation/gradation_project.kvn",
     {"D50: 2.8284 in", "D15 Lower: 6.0000 in", "D50 Lower: 8.0000 in"},
     {"D50: 2.83 in", "D15 Lower: 6.00 in", "D50  Lower"}},
};

void PrintTo(const DialogTextCase& c, std::ostream* out) {
  *out << c.name;
}

class DialogTextTest : public ::testing::TestWithParam<std::tuple<DialogTextCase, ReportFormat>> {};

TEST_P(DialogTextTest, TheReportPrintsWhatTheDialogShows) {
  const auto& [c, format] = GetParam();
  const std::string path = RenderedReport(c.fixture, std::string(), nullptr, format, false);
  const std::string text = ReportTest::Collapsed(
      format == ReportFormat::kPdf ? ReportTest::PdfText(path) : ReportTest::RtfText(path));
  for (const std::string& part : c.present) {
    const std::size_t at = text.find(part);
    EXPECT_NE(at, std::string::npos) << part;
    // A note that ends in a colon is followed by its number.
    if (at != std::string::npos && part.back() == ' ' && part[part.size() - 2] == ':') {
      EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(text[at + part.size()]))) << part;
    }
  }
  for (const std::string& part : c.absent) {
    EXPECT_EQ(text.find(part), std::string::npos) << part;
  }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DialogTextTest,
                         ::testing::Combine(::testing::ValuesIn(kDialogTextCases),
                                            ::testing::Values(ReportFormat::kPdf,
                                                              ReportFormat::kRtf)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == ReportFormat::kPdf ? "Pdf" : "Rtf");
                         });

}  // namespace
