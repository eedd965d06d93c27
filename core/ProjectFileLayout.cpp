#include "core/ProjectFileLayout.h"

#include <sys/stat.h>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "core/CalculatorRegistry.h"
#include "core/KeywordCards.h"
#include "core/KeywordTables.h"
#include "core/TextHelpers.h"

namespace ProjectFileLayout {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// The head read to tell a project file (enough for its first card, however many blank lines
// stand before it), and the size of each read of the rest.
constexpr std::size_t kHeadSize = 65536;

struct BlockKind {
  std::string end;
  std::vector<std::string> nests;  // the begin keywords of the blocks it holds whole
  std::string ownLine;             // a block keyword that stands inside it as a plain line
};

// The calculator kinds whose blocks hold whole blocks of other kinds: a lining, a drop inlet
// and a riprap analysis their own channel (a riprap analysis its weir too), the time of
// concentration of a rational method analysis a channel or a curb and gutter.
const std::vector<std::pair<int, std::vector<int>>>& NestingKinds() {
  static const std::vector<std::pair<int, std::vector<int>>> kinds = {
      {ZovCalcs::RATIONAL, {ZovCalcs::CHANNEL, ZovCalcs::CURB}},
      {ZovCalcs::LINING, {ZovCalcs::CHANNEL}},
      {ZovCalcs::RIPRAP, {ZovCalcs::CHANNEL, ZovCalcs::WEIR}},
      {ZovCalcs::DITCHINLET, {ZovCalcs::CHANNEL}},
  };
  return kinds;
}

// The project's own blocks, and the keywords that open a project-level line of their own.
// The project's series repeats its keyword on its first line.
struct ProjectBlock {
  const char* keyword;
  const char* end;
  const char* nests;    // the block it holds whole; empty when none
  const char* ownLine;  // empty when none
};
constexpr ProjectBlock kProjectBlocks[] = {
    {"PROFILE", "ENDPROFILE", "", ""},
    {"DATABASE", "ENDDATABASE", "PROFILE", ""},
    {"PROJECTXYSERIES", "ENDXYSERIES", "", "PROJECTXYSERIES"},
    {"SERIESNAME", "ENDXYSERIES", "", ""},
};
constexpr const char* kProjectBlockLines[] = {"KORVANEPROJECT", "ENDOFFILE", "DATABASE", "PROFILE",
                                              "PROJECTXYSERIES"};
// The project's cards that a block of no known kind never swallows when it has no end.
constexpr const char* kProjectCards[] = {"KORVANEPROJECT", "UNITS",   "NUMCALCS",       "TITLE",
                                         "DESIGNER",       "NOTES",   "DATE",           "ENDOFFILE",
                                         "DATABASE",       "PROFILE", "PROJECTXYSERIES"};

template <std::size_t N>
bool IsOneOf(const std::string& keyword, const char* const (&keywords)[N]) {
  return std::any_of(std::begin(keywords), std::end(keywords), [&keyword](const char* known) {
    return TextHelpers::EqualsNoCase(keyword, known);
  });
}

bool KindOf(const std::string& keyword, BlockKind& kind) {
  if (const ZovCalcs::CalculatorTypeEntry* entry = ZovCalcs::FindCalculatorTypeByKeyword(keyword)) {
    kind = BlockKind{entry->endKeyword, {}, {}};
    for (const auto& [holder, held] : NestingKinds()) {
      if (holder != entry->typeId) {
        continue;
      }
      for (const int heldId : held) {
        kind.nests.push_back(ZovCalcs::FindCalculatorType(heldId)->blockKeyword);
      }
    }
    return true;
  }
  for (const ProjectBlock& block : kProjectBlocks) {
    if (TextHelpers::EqualsNoCase(keyword, block.keyword)) {
      kind = BlockKind{block.end, {}, block.ownLine};
      if (*block.nests != '\0') {
        kind.nests.emplace_back(block.nests);
      }
      return true;
    }
  }
  return false;
}

// One line of the text, split as the readers split a card.
struct Line {
  std::size_t next = 0;  // the offset of the line after it
  std::string keyword;
  bool hasValue = false;  // whether text follows the keyword
};

bool LineAt(std::string_view text, std::size_t at, Line& line) {
  if (at >= text.size()) {
    return false;
  }
  const std::size_t newline = text.find('\n', at);
  const std::size_t end = newline == std::string_view::npos ? text.size() : newline;
  line.next = newline == std::string_view::npos ? text.size() : newline + 1;
  std::string_view content = text.substr(at, end - at);
  // Only a damaged line holds a NUL: the others are split where they stand.
  std::string withoutNul;
  if (content.find('\0') != std::string_view::npos) {
    withoutNul.assign(content);
    withoutNul.erase(std::remove(withoutNul.begin(), withoutNul.end(), '\0'), withoutNul.end());
    content = withoutNul;
  }
  std::string_view rest;
  line.keyword.assign(KeywordCards::FirstWord(content, &rest));
  line.hasValue = TextHelpers::FindNotWhiteSpace(rest) != std::string_view::npos;
  return true;
}

// A line that opens a top-level block wherever it stands: a calculator kind's begin keyword,
// or a project-level keyword alone on its line.
bool OpensBlock(const Line& line) {
  return ZovCalcs::FindCalculatorTypeByKeyword(line.keyword) != nullptr ||
         (!line.hasValue && IsOneOf(line.keyword, kProjectBlockLines));
}

bool Nests(const BlockKind& kind, const std::string& keyword) {
  return std::any_of(kind.nests.begin(), kind.nests.end(), [&keyword](const std::string& held) {
    return TextHelpers::EqualsNoCase(keyword, held);
  });
}

// Closes the innermost open block whose end keyword the line holds, and every block opened
// inside it; false when the line closes none.
bool CloseBlock(std::vector<BlockKind>& open, const std::string& keyword) {
  const auto closing = std::find_if(open.rbegin(), open.rend(), [&keyword](const BlockKind& kind) {
    return TextHelpers::EqualsNoCase(keyword, kind.end);
  });
  if (closing == open.rend()) {
    return false;
  }
  open.erase(std::prev(closing.base()), open.end());
  return true;
}

// A keyword as the files write them: a capital letter, then capitals, digits and underscores.
bool IsCapitalKeyword(const std::string& keyword) {
  return !keyword.empty() && keyword[0] >= 'A' && keyword[0] <= 'Z' &&
         std::all_of(keyword.begin(), keyword.end(), [](char c) {
           return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
         });
}

}  // namespace

std::size_t TextStart(std::string_view text) {
  return text.substr(0, kByteOrderMark.size()) == kByteOrderMark ? kByteOrderMark.size() : 0;
}

bool IsProjectText(std::string_view text) {
  Line line;
  for (std::size_t at = TextStart(text); LineAt(text, at, line); at = line.next) {
    if (!line.keyword.empty()) {
      return TextHelpers::EqualsNoCase(line.keyword, "KORVANEPROJECT") ||
             (IsCapitalKeyword(line.keyword) &&
              (KeywordTables::MapProjectKeyword(line.keyword) !=
                   KeywordTables::kProjectKeywordOtherCode ||
               ZovCalcs::FindCalculatorTypeByKeyword(line.keyword) != nullptr));
    }
  }
  return false;
}

bool ReadProjectHead(std::FILE* in, std::string& text) {
  const std::size_t start = text.size();
  text.resize(start + kHeadSize);
  text.resize(start + std::fread(text.data() + start, 1, kHeadSize, in));
  return IsProjectText(text);
}

void ReadRest(std::FILE* in, std::string& text) {
  // Room for the whole file at once where its size is known: grown 64 KB at a time, a
  // project of megabytes is copied over and over.
  struct stat info {};
  if (fstat(fileno(in), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
    text.reserve(static_cast<std::size_t>(info.st_size) + 1);
  }
  for (;;) {
    const std::size_t start = text.size();
    text.resize(start + kHeadSize);
    const std::size_t read = std::fread(text.data() + start, 1, kHeadSize, in);
    text.resize(start + read);
    if (read < kHeadSize) {
      return;
    }
  }
}

bool IsKnownBlockKeyword(const std::string& keyword) {
  BlockKind kind;
  return KindOf(keyword, kind);
}

BlockExtent FindBlockEnd(std::string_view text, std::size_t start, const std::string& keyword) {
  std::vector<BlockKind> open(1);
  if (!KindOf(keyword, open.back())) {
    return {start, false};
  }
  Line line;
  for (std::size_t at = start; LineAt(text, at, line); at = line.next) {
    if (CloseBlock(open, line.keyword)) {
      if (open.empty()) {
        return {line.next, true};
      }
      continue;
    }
    if (!OpensBlock(line) || TextHelpers::EqualsNoCase(line.keyword, open.back().ownLine)) {
      continue;
    }
    // A block that an open block holds: the blocks opened inside that one are closed first
    // (their end cards are damaged).
    const auto holder = std::find_if(open.rbegin(), open.rend(), [&line](const BlockKind& kind) {
      return Nests(kind, line.keyword);
    });
    BlockKind held;
    if (holder == open.rend() || !KindOf(line.keyword, held)) {
      return {at, false};
    }
    open.erase(holder.base(), open.end());
    open.push_back(held);
  }
  return {text.size(), false};
}

bool IsUnknownBlockKeyword(const std::string& keyword) {
  return !keyword.empty() &&
         KeywordTables::MapProjectKeyword(keyword) == KeywordTables::kProjectKeywordOtherCode &&
         ZovCalcs::FindCalculatorTypeByKeyword(keyword) == nullptr &&
         ZovCalcs::FindCalculatorTypeByEndKeyword(keyword) == nullptr;
}

UnknownExtent FindUnknownBlockEnd(std::string_view text, std::size_t start,
                                  const std::string& keyword, std::size_t& searchBudget) {
  const std::string ownEnd = "END" + keyword;
  std::vector<BlockKind> open;  // known blocks opened inside it
  Line line;
  for (std::size_t at = start; LineAt(text, at, line); at = line.next) {
    if (line.next - at > searchBudget) {
      searchBudget = 0;
      break;
    }
    searchBudget -= line.next - at;
    if (open.empty() && TextHelpers::EqualsNoCase(line.keyword, ownEnd)) {
      return {line.next, -1, true};
    }
    if (CloseBlock(open, line.keyword)) {
      continue;
    }
    // A kind's end keyword that closes nothing opened inside: the span's own end (its begin
    // keyword is damaged), or that of a block it holds whose end is damaged.
    if (const ZovCalcs::CalculatorTypeEntry* entry =
            ZovCalcs::FindCalculatorTypeByEndKeyword(line.keyword)) {
      return {line.next, entry->typeId, false};
    }
    BlockKind held;
    if (ZovCalcs::FindCalculatorTypeByKeyword(line.keyword) != nullptr &&
        KindOf(line.keyword, held)) {
      open.push_back(held);
    } else if (OpensBlock(line)) {
      break;
    }
  }
  // The blank lines after its last line are not its own: written back, they would grow by
  // the line that the next block's writer puts before it at each save.
  std::size_t end = start;
  for (std::size_t at = start; LineAt(text, at, line); at = line.next) {
    if (ZovCalcs::FindCalculatorTypeByKeyword(line.keyword) != nullptr ||
        IsOneOf(line.keyword, kProjectCards)) {
      break;
    }
    if (!line.keyword.empty()) {
      end = line.next;
    }
  }
  return {end, -1, false};
}

}  // namespace ProjectFileLayout
