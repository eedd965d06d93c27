// One byte of a clean file damaged, at offsets spread over the whole file: a project of each
// kind of analysis and the user's profile database. Each damaged file either reads with a
// named problem (a batch run then saves nothing; a profile database is kept aside before it
// is rewritten) or is saved with every line but the damaged one unchanged. Besides, the
// damages that used to change data without a word, at every place they can stand: a lost
// line end after a GUID card, a keyword's first letter turned into another card's, and text
// before an opening quote; each is named with its line. Last, every damage of each class over
// the project of every kind and the profile database (a sample; scripts/fuzz --damage-classes
// runs them all): refused naming the damaged line or its pair, or saved as the clean file is.
// And texts appended after the profile database's end card, each named on its first line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "calcs/profiles/ProfileDatabase.h"
#include "core/CalculatorRegistry.h"
#include "core/KorvaneProject.h"
#include "core/ProfileStore.h"
#include "core/ProjectReadReport.h"
#include "core/TextHelpers.h"
#include "tests/common/TestSupport.h"

using KorvaneProject::EKorvaneProject;

namespace {

// Offsets sampled in each file, and what each sampled byte becomes: a letter, a digit and a
// line end (a card split in two).
constexpr std::size_t kOffsetsPerFile = 9;
constexpr char kReplacements[] = {'x', '7', '\n'};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// Whether the saved text holds every line of the damaged one but the line(s) the byte at the
// offset lies on (both halves of a line split by a line end), each where it stood: the lines
// before them first, the lines after them last.
bool KeepsEveryOtherLine(const std::string& damaged, std::size_t offset, const std::string& saved,
                         std::string& difference) {
  const std::vector<std::string> before = Lines(damaged);
  const std::vector<std::string> after = Lines(saved);
  const auto firstDamaged =
      static_cast<std::size_t>(std::count(damaged.begin(), damaged.begin() + offset, '\n'));
  const std::size_t lastDamaged = firstDamaged + (damaged[offset] == '\n' ? 1 : 0);
  const std::size_t following = before.size() - lastDamaged - 1;
  if (after.size() < firstDamaged + following) {
    difference = "the save has " + std::to_string(after.size()) + " lines, the damaged file " +
                 std::to_string(before.size());
    return false;
  }
  for (std::size_t i = 0; i < firstDamaged; ++i) {
    if (after[i] != before[i]) {
      difference =
          "line " + std::to_string(i + 1) + " \"" + before[i] + "\" saved as \"" + after[i] + "\"";
      return false;
    }
  }
  for (std::size_t i = 1; i <= following; ++i) {
    if (after[after.size() - i] != before[before.size() - i]) {
      difference = "line " + std::to_string(before.size() - i + 1) + " \"" +
                   before[before.size() - i] + "\" saved as \"" + after[after.size() - i] + "\"";
      return false;
    }
  }
  return true;
}

// The line the offset lies on, for the failure's message.
std::string LineAt(const std::string& text, std::size_t offset) {
  const std::size_t start = offset == 0 ? 0 : text.rfind('\n', offset - 1);
  const std::size_t begin = start == std::string::npos || offset == 0 ? 0 : start + 1;
  const std::size_t end = text.find('\n', offset);
  return text.substr(begin, (end == std::string::npos ? text.size() : end) - begin);
}

// The offsets sampled from the first on: spread evenly, each file from its own phase.
std::vector<std::size_t> SampledOffsets(std::size_t first, std::size_t size) {
  std::vector<std::size_t> offsets;
  const std::size_t stride = std::max<std::size_t>(1, (size - first) / kOffsetsPerFile);
  for (std::size_t offset = first + (size * 7) % stride; offset < size; offset += stride) {
    offsets.push_back(offset);
  }
  return offsets;
}

// One byte of the clean text replaced.
struct Damage {
  std::size_t offset;
  char replacement;
};

// Each damaged copy of the clean text that the check finds at fault, with the damage named.
template <typename Check>
void SweepDamages(const std::string& clean, const std::vector<Damage>& damages, Check check) {
  for (const Damage& damage : damages) {
    std::string damaged = clean;
    damaged[damage.offset] = damage.replacement;
    std::string difference;
    if (!check(damaged, damage.offset, difference)) {
      ADD_FAILURE() << "offset " << damage.offset << ": \"" << LineAt(clean, damage.offset)
                    << "\" -> \"" << LineAt(damaged, damage.offset) << "\": " << difference;
    }
  }
}

// The sampled offsets (from the first on), each with every replacement that changes it.
std::vector<Damage> SampledDamages(const std::string& clean, std::size_t first) {
  std::vector<Damage> damages;
  for (const std::size_t offset : SampledOffsets(first, clean.size())) {
    for (const char replacement : kReplacements) {
      if (clean[offset] != replacement) {
        damages.push_back({offset, replacement});
      }
    }
  }
  return damages;
}

// A card line of the text: where its keyword begins and ends, and where its line ends.
struct CardLine {
  std::size_t keyword;
  std::size_t keywordEnd;
  std::size_t lineEnd;
};

std::vector<CardLine> CardLines(const std::string& text, std::size_t first) {
  std::vector<CardLine> cards;
  for (std::size_t start = first; start < text.size();) {
    std::size_t end = text.find('\n', start);
    end = end == std::string::npos ? text.size() : end;
    const std::size_t keyword = text.find_first_not_of(" \t", start);
    if (keyword < end && std::isalpha(static_cast<unsigned char>(text[keyword])) != 0) {
      const std::size_t keywordEnd = std::min(end, text.find_first_of(" \t", keyword));
      cards.push_back({keyword, keywordEnd, end});
    }
    start = end + 1;
  }
  return cards;
}

bool EqualsNoCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// The damages that used to change data silently, wherever they can stand in the text (from
// the first offset on): the line end after a GUID card lost (a blank in its place); a keyword's
// first letter turned into that of another card of the text whose keyword then reads alike, in
// lower case (YSERIES into xSERIES); the blank before an opening quote turned into a letter. A card
// whose keyword is among those damaged before (the cards of the many series alike, read by the same
// code) is left out, to keep the sweep short; the keywords damaged are added.
std::vector<Damage> TargetedDamages(const std::string& clean, std::size_t first,
                                    std::vector<std::string>& damagedKeywords) {
  const std::vector<CardLine> cards = CardLines(clean, first);
  std::vector<std::string> keywords;
  for (const CardLine& card : cards) {
    keywords.push_back(clean.substr(card.keyword, card.keywordEnd - card.keyword));
  }
  std::vector<Damage> damages;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const CardLine& card = cards[i];
    const std::string& keyword = keywords[i];
    if (std::find_if(damagedKeywords.begin(), damagedKeywords.end(),
                     [&keyword](const std::string& damaged) {
                       return EqualsNoCase(damaged, keyword);
                     }) != damagedKeywords.end()) {
      continue;
    }
    damagedKeywords.push_back(keyword);
    if (keyword.size() > 4 && EqualsNoCase(keyword.substr(keyword.size() - 4), "GUID") &&
        card.lineEnd < clean.size() && card.lineEnd + 1 < clean.size()) {
      damages.push_back({card.lineEnd, ' '});
    }
    std::vector<char> letters;
    for (const std::string& other : keywords) {
      const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(other[0])));
      if (!EqualsNoCase(other, keyword) && EqualsNoCase(other.substr(1), keyword.substr(1)) &&
          std::find(letters.begin(), letters.end(), letter) == letters.end()) {
        letters.push_back(letter);
        damages.push_back({card.keyword, letter});
      }
    }
    const std::size_t quote = clean.find_first_not_of(" \t", card.keywordEnd);
    if (quote < card.lineEnd && clean[quote] == '"' && quote > card.keywordEnd) {
      damages.push_back({quote - 1, 'x'});
    }
  }
  return damages;
}

// Whether one of the messages names one of the lines (1-based).
bool NamesOneOf(const std::vector<std::string>& said, const std::vector<std::size_t>& lines) {
  for (const std::string& message : said) {
    for (const std::size_t number : lines) {
      const std::string line = "ine " + std::to_string(number);
      for (std::size_t at = message.find(line); at != std::string::npos;
           at = message.find(line, at + 1)) {
        const std::size_t after = at + line.size();
        if (after == message.size() ||
            std::isdigit(static_cast<unsigned char>(message[after])) == 0) {
          return true;
        }
      }
    }
  }
  return false;
}

// Whether one of the messages names the line that the offset lies on ("Line 12: ...", "the
// block at line 12").
bool NamesTheLine(const std::vector<std::string>& said, const std::string& damaged,
                  std::size_t offset) {
  return NamesOneOf(
      said,
      {static_cast<std::size_t>(std::count(damaged.begin(), damaged.begin() + offset, '\n')) + 1});
}

// One damage of a clean text: the bytes from `at` (length of them) replaced by `with`, and the
// lines (1-based, in the damaged text) that a refusal must name one of: the damaged line or
// its pair.
struct Mutant {
  std::size_t at;
  std::size_t length;
  std::string with;
  std::vector<std::size_t> lines;
  std::string what;
  // The class has a mutant for each byte of a line or a card, where the others have one a
  // line or a card.
  bool perByte = false;
  // Text that a save as the clean text would drop (text after the end card): refused or lost.
  bool lostUnlessRefused = false;
};

std::string Mutated(const std::string& clean, const Mutant& mutant) {
  std::string text = clean;
  return text.replace(mutant.at, mutant.length, mutant.with);
}

// Whether the two keywords differ in one byte, and not only in letter case (the readers take
// keywords in any case).
bool DifferInOneByte(const std::string& a, const std::string& b) {
  if (a.size() != b.size() || EqualsNoCase(a, b)) {
    return false;
  }
  std::size_t differing = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    differing += a[i] != b[i] ? 1 : 0;
  }
  return differing == 1;
}

// Every damage of each class over the clean text: each byte turned into a NUL; each line end
// turned into a blank, a tab, an "x" and a byte above 0x7F (each line end its own, so that the
// sweep meets them all); each quote turned into an "x"; each card's keyword turned into each
// other keyword of the text that differs from it in one byte; each blank of the padding before
// a text turned into a quote; each card given twice, the copy with another value.
std::vector<Mutant> EveryClassOfDamage(const std::string& clean) {
  std::vector<Mutant> mutants;
  unsigned highByte = 0x80;
  std::size_t line = 1;
  // Within a text over several lines (a note), a line end is a byte of the text like any
  // other: no reader can tell it from another character.
  bool inText = false;
  // The first line of the text over several lines that the offset lies in: damage on a later
  // line of it may be named on the card's own line.
  std::size_t textLine = 0;
  const auto named = [&line, &textLine](bool inCard) {
    std::vector<std::size_t> lines{line, line + 1};
    if (inCard) {
      lines.push_back(textLine);
    }
    return lines;
  };
  std::size_t quotes = 0;
  for (std::size_t offset = 0; offset + 1 < clean.size(); ++offset) {
    mutants.push_back({offset, 1, std::string(1, '\0'), named(inText), "NUL", true});
    if (clean[offset] == '\n') {
      const bool wasInText = inText;
      inText = (inText && quotes == 0) || (!inText && quotes == 1);
      quotes = 0;
      if (!wasInText && inText) {
        textLine = line;
      }
      if (!inText) {
        for (const char byte : {' ', '\t', 'x', static_cast<char>(highByte)}) {
          mutants.push_back({offset, 1, std::string(1, byte), named(wasInText), "line end"});
        }
        highByte = highByte == 0xFF ? 0x80 : highByte + 1;
      }
      ++line;
    } else if (clean[offset] == '"') {
      ++quotes;
      mutants.push_back({offset, 1, "x", named(inText), "quote"});
    }
  }
  const std::vector<CardLine> cards = CardLines(clean, 0);
  std::vector<std::string> keywords;
  for (const CardLine& card : cards) {
    std::string keyword = clean.substr(card.keyword, card.keywordEnd - card.keyword);
    if (std::find(keywords.begin(), keywords.end(), keyword) == keywords.end()) {
      keywords.push_back(std::move(keyword));
    }
  }
  line = 1;
  std::size_t counted = 0;
  for (const CardLine& card : cards) {
    line += static_cast<std::size_t>(
        std::count(clean.begin() + static_cast<std::ptrdiff_t>(counted),
                   clean.begin() + static_cast<std::ptrdiff_t>(card.keyword), '\n'));
    counted = card.keyword;
    const std::string keyword = clean.substr(card.keyword, card.keywordEnd - card.keyword);
    for (const std::string& other : keywords) {
      if (DifferInOneByte(keyword, other)) {
        mutants.push_back(
            {card.keyword, keyword.size(), other, {line}, "keyword " + keyword + " -> " + other});
      }
    }
    const std::size_t value = clean.find_first_not_of(" \t", card.keywordEnd);
    if (value >= card.lineEnd || card.lineEnd >= clean.size()) {
      continue;
    }
    for (std::size_t blank = card.keywordEnd; clean[value] == '"' && blank < value; ++blank) {
      mutants.push_back({blank, 1, "\"", {line}, "quote in the padding before a text", true});
    }
    const std::string old = clean.substr(value, card.lineEnd - value);
    const std::string another = old[0] == '"' ? "\"Another text\"" : old == "7" ? "8" : "7";
    const std::size_t lineStart = clean.rfind('\n', card.keyword) + 1;
    // A card of a run of rows alike (the names of a series) is one row too many: the row found
    // beyond the count, or the line after the run, is named.
    std::vector<std::size_t> named = {line, line + 1};
    const std::string row = clean.substr(lineStart, card.keywordEnd - lineStart);
    for (std::size_t next = card.lineEnd + 1;
         clean.compare(next, row.size(), row) == 0 && next < clean.size();
         next = clean.find('\n', next) + 1) {
      named.push_back(named.back() + 1);
    }
    named.push_back(named.back() + 1);
    mutants.push_back({card.lineEnd + 1, 0,
                       clean.substr(lineStart, value - lineStart) + another + "\n",
                       std::move(named), "card given twice"});
  }
  return mutants;
}

// The whole sweep when the environment asks for it (scripts/fuzz --damage-classes), else
// every sampleStride-th mutant, from a phase that the run's seed moves.
bool WholeSweep() {
  const char* whole = std::getenv("KORVANE_DAMAGE_SWEEP");
  return whole != nullptr && std::string(whole) == "whole";
}

constexpr std::size_t kSampleStride = 150;
// A class with a mutant a byte takes one in as many more as a line has bytes and more (every
// NUL is met by the same line reader), so that the sample grows by a few reads only.
constexpr std::size_t kPerByteSampleStride = 40 * kSampleStride;

std::vector<Mutant> SweptMutants(std::vector<Mutant> mutants,
                                 std::size_t sampleStride = kSampleStride) {
  if (WholeSweep()) {
    return mutants;
  }
  std::vector<Mutant> sample;
  const auto phase =
      static_cast<std::size_t>(::testing::UnitTest::GetInstance()->random_seed()) % sampleStride;
  std::size_t perByte = 0;
  std::size_t others = 0;
  for (Mutant& mutant : mutants) {
    const std::size_t index = mutant.perByte ? perByte++ : others++;
    if (index % (mutant.perByte ? kPerByteSampleStride : sampleStride) == phase) {
      sample.push_back(std::move(mutant));
    }
  }
  return sample;
}

// Each mutant refused with a message that names its line or its pair, or (unless that would
// lose it) saved exactly as the clean text is saved; the count and time of the sweep are recorded.
template <typename Open>
void SweepMutants(const std::string& clean, const std::vector<Mutant>& mutants, Open open) {
  const auto start = std::chrono::steady_clock::now();
  for (const Mutant& mutant : mutants) {
    std::vector<std::string> said;
    std::string saved;
    if (!open(Mutated(clean, mutant), said, saved)) {
      // A damaged first line makes the file no project at all, which is said of the file.
      const bool noProject = mutant.lines[0] == 1 && !said.empty() &&
                             said.back().find("is not a Korvane project") != std::string::npos;
      if (!noProject && !NamesOneOf(said, mutant.lines)) {
        ADD_FAILURE() << mutant.what << " at line " << mutant.lines[0]
                      << " refused without naming it: " << (said.empty() ? "" : said.back());
      }
    } else if (mutant.lostUnlessRefused) {
      ADD_FAILURE() << mutant.what << " at line " << mutant.lines[0]
                    << " read without a word: a save drops it";
    } else if (saved != clean) {
      std::string difference;
      const std::vector<std::string> want = Lines(clean);
      const std::vector<std::string> got = Lines(saved);
      for (std::size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
        if (i >= want.size() || i >= got.size() || want[i] != got[i]) {
          difference = "line " + std::to_string(i + 1) + " \"" + (i < want.size() ? want[i] : "") +
                       "\" saved as \"" + (i < got.size() ? got[i] : "") + "\"";
          break;
        }
      }
      ADD_FAILURE() << mutant.what << " at line " << mutant.lines[0]
                    << " read without a word and saved otherwise: " << difference;
    }
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::cout << "[ sweep    ] " << mutants.size() << " damaged files in " << took.count() << " s"
            << (WholeSweep() ? " (whole sweep)" : " (sample)") << std::endl;
  ::testing::Test::RecordProperty("mutants", static_cast<int>(mutants.size()));
}

// The cards of a link between analyses: the GUID of the analysis it takes, and that
// analysis's position among those of its kind.
const std::vector<std::string> kLinkGuidKeywords = {"SELCHANNELGUID", "SELWEIRGUID",
                                                    "DITCH_INLET_SELCHANNEL_GUID", "SOURCEGUID"};
const std::vector<std::string> kLinkPositionKeywords = {"SELCHANNEL", "SELWEIR",
                                                        "DITCH_INLET_SELCHANNEL", "CHANCURB"};

bool IsOneOf(const std::string& keyword, const std::vector<std::string>& keywords) {
  return std::any_of(keywords.begin(), keywords.end(),
                     [&keyword](const std::string& each) { return EqualsNoCase(each, keyword); });
}

bool IsGuidKeyword(const std::string& keyword) {
  return keyword.size() > 4 && EqualsNoCase(keyword.substr(keyword.size() - 4), "GUID");
}

// A line of a text: where it begins and ends, its keyword, and its value's first word with
// where that begins.
struct TextLine {
  std::size_t start;
  std::size_t end;
  std::string keyword;
  std::string value;
  std::size_t valueAt;
};

std::vector<TextLine> TextLines(const std::string& text) {
  std::vector<TextLine> lines;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    end = end == std::string::npos ? text.size() : end;
    TextLine line{start, end, "", "", end};
    const std::size_t keyword = std::min(end, text.find_first_not_of(" \t", start));
    const std::size_t keywordEnd = std::min(end, text.find_first_of(" \t", keyword));
    line.keyword = text.substr(keyword, keywordEnd - keyword);
    line.valueAt = std::min(end, text.find_first_not_of(" \t", keywordEnd));
    line.value = text.substr(line.valueAt,
                             std::min(end, text.find_first_of(" \t", line.valueAt)) - line.valueAt);
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

// The text without the GUID cards of its links: a link by position alone, as older files
// give it, is saved with the GUID of the analysis at its position.
std::string WithoutLinkGuidCards(const std::string& text) {
  std::string kept;
  for (const TextLine& line : TextLines(text)) {
    if (!IsOneOf(line.keyword, kLinkGuidKeywords)) {
      kept += text.substr(line.start, line.end - line.start) + "\n";
    }
  }
  return kept;
}

// One damage of a link: the damaged text, the lines (1-based) that a refusal must name one
// of, and whether it must be refused (else it may be saved as the clean text, or as it stands).
// The sample takes one in sampleStride of its class.
struct LinkDamage {
  std::string text;
  std::vector<std::size_t> lines;
  std::string what;
  bool refused;
  std::size_t sampleStride;
};

// The sample, which CI runs: of the hex digits of the GUIDs, which one reader reads alike, a
// digit in two or three cards; of the positions' digits, every other card's one; of the
// analyses given a linked GUID, one in three.
constexpr std::size_t kGuidDigitSampleStride = 64;
constexpr std::size_t kPositionDigitSampleStride = 18;
constexpr std::size_t kLinkedGuidSampleStride = 3;

// Every damage of the links of the clean text, whose analyses carry the GUIDs: each hex digit
// of each GUID card turned into the next one (the line of a link that held the GUID may be
// named instead: the link names nothing then); each digit of each link's position card turned
// into every other digit (the link's GUID card, on one of the two lines after it, may be
// named); each linked analysis's block given twice, with the count of analyses; each other
// analysis given the GUID of a linked one (either GUID card may be named).
std::vector<LinkDamage> EveryLinkDamage(const std::string& clean,
                                        const std::vector<std::string>& analysisGuids) {
  const std::vector<TextLine> lines = TextLines(clean);
  const auto linesHolding = [&lines](const std::string& value) {
    std::vector<std::size_t> holding;
    for (std::size_t j = 0; j < lines.size(); ++j) {
      if (IsGuidKeyword(lines[j].keyword) && EqualsNoCase(lines[j].value, value)) {
        holding.push_back(j);
      }
    }
    return holding;
  };
  const auto isAnalysisGuid = [&analysisGuids](const TextLine& line) {
    return IsGuidKeyword(line.keyword) && !IsOneOf(line.keyword, kLinkGuidKeywords) &&
           std::find(analysisGuids.begin(), analysisGuids.end(), line.value) != analysisGuids.end();
  };
  std::vector<LinkDamage> damages;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const TextLine& line = lines[i];
    if (IsGuidKeyword(line.keyword)) {
      std::vector<std::size_t> named;
      for (const std::size_t j : linesHolding(line.value)) {
        named.push_back(j + 1);
      }
      for (std::size_t k = 0; k < line.value.size(); ++k) {
        const char digit = line.value[k];
        if (std::isxdigit(static_cast<unsigned char>(digit)) != 0) {
          std::string text = clean;
          text[line.valueAt + k] = digit == '9' ? 'a' : digit == 'f' ? '0' : digit + 1;
          damages.push_back({std::move(text), named, "GUID digit", false, kGuidDigitSampleStride});
        }
      }
    } else if (IsOneOf(line.keyword, kLinkPositionKeywords)) {
      for (std::size_t k = 0; k < line.value.size(); ++k) {
        for (char digit = '0'; digit <= '9'; ++digit) {
          if (line.value[k] != digit) {
            std::string text = clean;
            text[line.valueAt + k] = digit;
            damages.push_back({std::move(text),
                               {i + 1, i + 2, i + 3},
                               "link position digit",
                               false,
                               kPositionDigitSampleStride});
          }
        }
      }
    }
  }
  const auto count = std::find_if(lines.begin(), lines.end(),
                                  [](const TextLine& line) { return line.keyword == "NUMCALCS"; });
  for (const TextLine& link : lines) {
    if (!IsOneOf(link.keyword, kLinkGuidKeywords)) {
      continue;
    }
    const std::vector<std::size_t> holding = linesHolding(link.value);
    const auto own = std::find_if(holding.begin(), holding.end(),
                                  [&](std::size_t j) { return isAnalysisGuid(lines[j]); });
    if (own == holding.end() || count == lines.end()) {
      continue;
    }
    std::size_t begin = *own;
    while (begin > 0 && (!lines[begin].value.empty() ||
                         ZovCalcs::FindCalculatorTypeByKeyword(lines[begin].keyword) == nullptr)) {
      --begin;
    }
    const ZovCalcs::CalculatorTypeEntry* kind =
        ZovCalcs::FindCalculatorTypeByKeyword(lines[begin].keyword);
    std::size_t end = *own;
    while (end + 1 < lines.size() && !EqualsNoCase(lines[end].keyword, kind->endKeyword)) {
      ++end;
    }
    std::string twice = clean;
    twice.insert(lines[end].end + 1,
                 clean.substr(lines[begin].start, lines[end].end + 1 - lines[begin].start));
    twice.replace(count->valueAt, count->value.size(), std::to_string(std::stoi(count->value) + 1));
    damages.push_back(
        {std::move(twice), {*own + 1 + (end - begin + 1)}, "linked block given twice", true, 1});
    for (std::size_t j = 0; j < lines.size(); ++j) {
      if (j != *own && isAnalysisGuid(lines[j])) {
        std::string text = clean;
        text.replace(lines[j].valueAt, lines[j].value.size(), link.value);
        damages.push_back({std::move(text),
                           {j + 1, *own + 1},
                           "another analysis carrying a linked GUID",
                           true,
                           kLinkedGuidSampleStride});
      }
    }
  }
  return damages;
}

class DamageSweepTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProfileStore::SetDatabaseFolder(m_folder.Path());
    Reset();
  }
  void TearDown() override {
    Reset();
    ProfileStore::SetDatabaseFolder("");
  }
  static void Reset() {
    EKorvaneProject::ResetAll();
    ProfileDatabase::ResetProfileDatabase();
  }

  // Loads the text as the user's database at a start, then saves it as a run's end does;
  // false when the start said that the file as read is kept aside. What was said is added.
  bool LoadsAndSavesDatabase(const std::string& text, std::vector<std::string>& said,
                             std::string& saved) {
    const std::string database = m_folder.File("KrvDatabase.krvdb");
    TestSupport::WriteWholeFile(database, text);
    Reset();
    TestSupport::MessageCollector messages;
    ProfileDatabase::ApplyStartSettings();
    bool keptAside = false;
    for (const auto& message : messages.Messages()) {
      said.push_back(message.text);
      keptAside = keptAside || message.text.find("will be kept as") != std::string::npos;
    }
    if (keptAside) {
      return false;
    }
    EXPECT_TRUE(ProfileDatabase::SaveProfileDatabase());
    saved = TestSupport::ReadWholeFile(database);
    return true;
  }

  // How a sweep loads and saves a text as the user's database.
  auto DatabaseLoader() {
    return [this](const std::string& text, std::vector<std::string>& said, std::string& saved) {
      return LoadsAndSavesDatabase(text, said, saved);
    };
  }

  // The seed database (two profiles of every class, the second in use) as a start reads it
  // and a run's end saves it; empty when it was kept aside.
  std::string CleanDatabase() {
    const std::string seed = TestSupport::ReadWholeFile(
        TestSupport::TestDataPath("fuzz/profile_file_reader/database.txt"));
    std::vector<std::string> said;
    std::string clean;
    EXPECT_TRUE(LoadsAndSavesDatabase(seed.substr(1), said, clean));
    return clean;
  }

  // Opens the text as the batch runs do: whether they would save it (read complete and
  // without problems), with what was said.
  bool OpensForASave(const std::string& text, std::vector<std::string>& said) {
    const std::string path = m_folder.File("project.kvn");
    TestSupport::WriteWholeFile(path, text);
    Reset();
    TestSupport::MessageCollector messages;
    const bool complete = EKorvaneProject::OpenFile(path);
    for (const auto& message : messages.Messages()) {
      said.push_back(message.text);
    }
    return complete && !EKorvaneProject::WasReadWithProblems();
  }

  // The project file as the program saves it, once that save reads back clean and saves
  // again byte for byte; empty (with the failure added) otherwise.
  std::string CleanProject(const std::string& source, const std::string& fixture) {
    std::vector<std::string> said;
    if (!OpensForASave(source, said)) {
      ADD_FAILURE() << fixture << " does not read clean: " << (said.empty() ? "" : said[0]);
      return std::string();
    }
    const std::string saved = TestSupport::WrittenProject();
    said.clear();
    if (!OpensForASave(saved, said) || TestSupport::WrittenProject() != saved) {
      ADD_FAILURE() << fixture << " saved does not read back clean and save the same: "
                    << (said.empty() ? "" : said[0]);
      return std::string();
    }
    return saved;
  }

  TestSupport::TempDir m_folder;
};

// A clean file of each kind of analysis: a project, or the block of one analysis alone (a
// fuzz seed's leading selector byte aside), which the sweep puts into a project of its own.
struct SweepFixture {
  const char* file;
  const char* blockKeyword;  // the block's begin keyword; null for a project
};

const SweepFixture kFixtures[] = {
    {"app/rectangular_channel.kvn", nullptr},
    {"fuzz/calc_block_reader/weir.txt", "WEIRCALC"},
    {"fuzz/curb_calcs/curb_opening_in_sag.txt", "CURBCALC"},
    {"fuzz/project_reader/ditch_inlet_project_channel.kvn", nullptr},
    {"app/noslope_deck.kvn", nullptr},
    {"gradation/wolman_block.txt", "WOLMANCOUNTCALC"},
    {"fuzz/project_reader/detention.kvn", nullptr},
    {"fuzz/project_reader/rational_time.kvn", nullptr},
    {"lining/two_linings.kvn", nullptr},
    {"riprap/pier_embankment_wave.kvn", nullptr},
    {"scour/abutment_froehlich.kvn", nullptr},
    {"fuzz/project_reader/culvert_assessment_new.kvn", nullptr},
    {"fuzz/project_reader/cross_sections.kvn", nullptr},
};

std::string ProjectText(const SweepFixture& fixture) {
  std::string text = TestSupport::ReadWholeFile(TestSupport::TestDataPath(fixture.file));
  if (fixture.blockKeyword == nullptr) {
    return text;
  }
  if (!text.empty() && !std::isalpha(static_cast<unsigned char>(text[0])) && text[0] != '\t') {
    text.erase(0, 1);
  }
  const std::string keyword = fixture.blockKeyword;
  if (text.rfind(keyword, 0) != 0) {
    text = keyword + "\n" + text;
  }
  return "KORVANEPROJECT\nNUMCALCS 1\n" + text + "\nENDOFFILE";
}

// Where the sweep of a saved project starts: after its own profile block, which every saved
// project holds alike and the first project and the profile database sweep.
std::size_t AfterTheProfileBlock(const std::string& saved) {
  const std::size_t end = saved.find("\nENDPROFILE\n");
  return end == std::string::npos ? 0 : end + 1;
}

TEST_F(DamageSweepTest, EveryProjectKind) {
  bool first = true;
  std::vector<std::string> damagedKeywords;
  for (const SweepFixture& fixture : kFixtures) {
    SCOPED_TRACE(fixture.file);
    const std::string clean = CleanProject(ProjectText(fixture), fixture.file);
    if (clean.empty()) {
      continue;
    }
    const std::size_t from = first ? 0 : AfterTheProfileBlock(clean);
    SweepDamages(clean, SampledDamages(clean, from),
                 [this](const std::string& damaged, std::size_t offset, std::string& difference) {
                   std::vector<std::string> said;
                   if (!OpensForASave(damaged, said)) {
                     difference = "refused without a word";
                     return !said.empty();
                   }
                   return KeepsEveryOtherLine(damaged, offset, TestSupport::WrittenProject(),
                                              difference);
                 });
    // The profile block's cards are those of the profile database, swept below.
    SweepDamages(
        clean, TargetedDamages(clean, AfterTheProfileBlock(clean), damagedKeywords),
        [this](const std::string& damaged, std::size_t offset, std::string& difference) {
          std::vector<std::string> said;
          if (!OpensForASave(damaged, said)) {
            difference =
                "refused without naming the line: " + (said.empty() ? std::string() : said.back());
            return NamesTheLine(said, damaged, offset);
          }
          return KeepsEveryOtherLine(damaged, offset, TestSupport::WrittenProject(), difference);
        });
    first = false;
  }
}

TEST_F(DamageSweepTest, ProfileDatabase) {
  std::vector<std::string> said;
  const auto loadAndSave = [this, &said](const std::string& text, std::string& saved) {
    said.clear();
    return LoadsAndSavesDatabase(text, said, saved);
  };
  // Two profiles of every class; the second in use.
  const std::string seed = TestSupport::ReadWholeFile(
      TestSupport::TestDataPath("fuzz/profile_file_reader/database.txt"));
  std::string clean;
  ASSERT_TRUE(loadAndSave(seed.substr(1), clean));
  std::string again;
  ASSERT_TRUE(loadAndSave(clean, again));
  ASSERT_EQ(again, clean);
  SweepDamages(clean, SampledDamages(clean, 0),
               [&](const std::string& damaged, std::size_t offset, std::string& difference) {
                 std::string saved;
                 return !loadAndSave(damaged, saved) ||
                        KeepsEveryOtherLine(damaged, offset, saved, difference);
               });
  std::vector<std::string> damagedKeywords;
  SweepDamages(clean, TargetedDamages(clean, 0, damagedKeywords),
               [&](const std::string& damaged, std::size_t offset, std::string& difference) {
                 std::string saved;
                 if (!loadAndSave(damaged, saved)) {
                   difference = "kept aside without naming the line";
                   return NamesTheLine(said, damaged, offset);
                 }
                 return KeepsEveryOtherLine(damaged, offset, saved, difference);
               });
}

// Texts appended after the database's end card: each profile block of the clean file, its
// profiles again without their database lines, the whole file again (a second database), a NUL,
// stray text, and the first line of each keyword of the file alone (in turn with its line end,
// and without it after a blank line). Each with the line that a refusal names: its first line
// that is not blank.
std::vector<Mutant> TextsAfterTheDatabaseEnd(const std::string& clean) {
  const auto endLine = static_cast<std::size_t>(std::count(clean.begin(), clean.end(), '\n'));
  std::vector<Mutant> mutants;
  const auto append = [&](const std::string& blankLines, const std::string& text,
                          const std::string& what) {
    const auto blanks =
        static_cast<std::size_t>(std::count(blankLines.begin(), blankLines.end(), '\n'));
    mutants.push_back({clean.size(),
                       0,
                       blankLines + text,
                       {endLine + blanks + 1},
                       "appended " + what,
                       false,
                       true});
  };
  const std::string profileEnd = "\nENDPROFILE\n";
  const std::size_t firstProfile = clean.find("PROFILE\n");
  const std::size_t afterProfiles = clean.rfind(profileEnd) + profileEnd.size();
  const std::string profiles = clean.substr(firstProfile, afterProfiles - firstProfile);
  for (std::size_t start = 0; start < profiles.size();) {
    const std::size_t end = profiles.find(profileEnd, start) + profileEnd.size();
    append("", profiles.substr(start, end - start), "profile block");
    start = end;
  }
  append("", profiles, "profiles of another database");
  append("\n", clean, "second database");
  append("", std::string(1, '\0') + "\n", "NUL");
  append(" \n\t\n", "x", "stray text after blank lines");
  std::vector<std::string> keywords;
  for (const CardLine& card : CardLines(clean, 0)) {
    const std::string keyword = clean.substr(card.keyword, card.keywordEnd - card.keyword);
    if (std::find(keywords.begin(), keywords.end(), keyword) != keywords.end()) {
      continue;
    }
    keywords.push_back(keyword);
    const std::size_t lineStart = clean.rfind('\n', card.keyword) + 1;
    const std::string line = clean.substr(lineStart, card.lineEnd - lineStart);
    if (keywords.size() % 2 == 0) {
      append("", line + "\n", "line \"" + line + "\"");
    } else {
      append("\n", line, "line \"" + line + "\" without its line end after a blank line");
    }
  }
  return mutants;
}

TEST_F(DamageSweepTest, TextAfterTheDatabaseEnd) {
  const auto loadAndSave = DatabaseLoader();
  const std::string clean = CleanDatabase();
  ASSERT_FALSE(clean.empty());
  std::vector<std::string> said;
  SweepMutants(clean, TextsAfterTheDatabaseEnd(clean), loadAndSave);
  // Blank lines are no loss: the file is read without a word and saved as the clean one.
  for (const std::string blank : {"\n", "\n\n\n", "  \n\t\n", "\r\n \r\n", " \t"}) {
    said.clear();
    std::string saved;
    EXPECT_TRUE(loadAndSave(clean + blank, said, saved)) << (said.empty() ? "" : said.back());
    EXPECT_TRUE(said.empty());
    EXPECT_EQ(saved, clean);
  }
}

}  // namespace

namespace {

TEST_F(DamageSweepTest, EveryClassOfDamageOverEveryKind) {
  const std::string clean =
      CleanProject(TestSupport::ReadWholeFile(TestSupport::TestDataPath("report/every_kind.kvn")),
                   "report/every_kind.kvn");
  ASSERT_FALSE(clean.empty());
  SweepMutants(clean, SweptMutants(EveryClassOfDamage(clean)),
               [this](const std::string& text, std::vector<std::string>& said, std::string& saved) {
                 if (!OpensForASave(text, said)) {
                   return false;
                 }
                 saved = TestSupport::WrittenProject();
                 return true;
               });
}

// Each card line joined to the next one by a lost line end (a blank in its place), for every
// keyword of the project of every kind, at its first line that a card follows: a keyword that
// stands alone (a block's opening line, the file's first) or a card of any value. The joined
// card is lost unless the read names the line; the line is the one named, and a read saved as
// the clean file is no loss.
std::vector<Mutant> EveryCardJoinedToTheNext(const std::string& clean) {
  std::vector<Mutant> joined;
  std::vector<std::string> keywords;
  const std::vector<TextLine> lines = TextLines(clean);
  for (Mutant& mutant : EveryClassOfDamage(clean)) {
    if (mutant.what != "line end" || mutant.with != " ") {
      continue;
    }
    const std::size_t line = mutant.lines[0];
    if (line >= lines.size() || lines[line].keyword.empty()) {
      continue;
    }
    const std::string& keyword = lines[line - 1].keyword;
    if (keyword.empty() || std::find(keywords.begin(), keywords.end(), keyword) != keywords.end()) {
      continue;
    }
    keywords.push_back(keyword);
    // A text over several lines may be named on its card's first line.
    mutant.lines = mutant.lines.size() > 2 ? std::vector<std::size_t>{line, mutant.lines[2]}
                                           : std::vector<std::size_t>{line};
    mutant.what = "line end after " + keyword;
    joined.push_back(std::move(mutant));
  }
  return joined;
}

TEST_F(DamageSweepTest, EveryCardJoinedToTheNextIsNamedOnItsLine) {
  const std::string clean =
      CleanProject(TestSupport::ReadWholeFile(TestSupport::TestDataPath("report/every_kind.kvn")),
                   "report/every_kind.kvn");
  ASSERT_FALSE(clean.empty());
  // Each read takes the whole project: a run reads one card in eight, from a phase its seed
  // moves, and the whole sweep (scripts/fuzz --damage-classes) reads them all.
  SweepMutants(clean, SweptMutants(EveryCardJoinedToTheNext(clean), 8),
               [this](const std::string& text, std::vector<std::string>& said, std::string& saved) {
                 if (!OpensForASave(text, said)) {
                   return false;
                 }
                 saved = TestSupport::WrittenProject();
                 return true;
               });
}

// The fixtures whose analyses link to others: a drop inlet to its channel, a lining to its
// channel, a riprap analysis to its channel and its weir, time of concentration segments to
// their channels and curbs.
const char* const kLinkingFixtures[] = {
    "fuzz/project_reader/ditch_inlet_project_channel.kvn",
    "lining/two_linings.kvn",
    "fuzz/project_reader/riprap_every_block.kvn",
    "fuzz/project_reader/rational_time.kvn",
};

// Every damage of the links of every fixture that links: none is read without a word into
// other data. The figures of each class are recorded.
TEST_F(DamageSweepTest, EveryLinkDamage) {
  struct Figures {
    std::size_t met = 0;
    int cases = 0;
    int refusedNamingTheLine = 0;
    int savedAsClean = 0;
    int savedAsItStands = 0;
    int silent = 0;
  };
  std::map<std::string, Figures> figures;
  const auto phase = static_cast<std::size_t>(::testing::UnitTest::GetInstance()->random_seed());
  const auto start = std::chrono::steady_clock::now();
  for (const char* fixture : kLinkingFixtures) {
    SCOPED_TRACE(fixture);
    const std::string clean =
        CleanProject(TestSupport::ReadWholeFile(TestSupport::TestDataPath(fixture)), fixture);
    ASSERT_FALSE(clean.empty());
    std::vector<std::string> guids;
    for (int i = 0; i < EKorvaneProject::GetNumCalcs(); ++i) {
      guids.push_back(EKorvaneProject::GetCalcAt(i)->GetGuidText());
    }
    for (const LinkDamage& damage : EveryLinkDamage(clean, guids)) {
      Figures& counted = figures[damage.what];
      if (!WholeSweep() && counted.met++ % damage.sampleStride != phase % damage.sampleStride) {
        continue;
      }
      ++counted.cases;
      std::vector<std::string> said;
      if (!OpensForASave(damage.text, said)) {
        if (NamesOneOf(said, damage.lines)) {
          ++counted.refusedNamingTheLine;
        } else {
          ++counted.silent;
          ADD_FAILURE() << damage.what << " at line " << damage.lines[0]
                        << " refused without naming it: " << (said.empty() ? "" : said.back());
        }
        continue;
      }
      const std::string saved = TestSupport::WrittenProject();
      if (!damage.refused && saved == clean) {
        ++counted.savedAsClean;
      } else if (!damage.refused &&
                 WithoutLinkGuidCards(saved) == WithoutLinkGuidCards(damage.text)) {
        ++counted.savedAsItStands;
      } else {
        ++counted.silent;
        ADD_FAILURE() << damage.what << " at line " << damage.lines[0] << " read without a word: "
                      << TestSupport::FirstCardDifference(saved, clean, 0.0);
      }
    }
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  for (const auto& [what, counted] : figures) {
    std::cout << "[ sweep    ] " << what << ": " << counted.cases << " cases, "
              << counted.refusedNamingTheLine << " refused naming the line, "
              << counted.savedAsClean << " saved as the clean file, " << counted.savedAsItStands
              << " saved as they stand, " << counted.silent << " silent" << std::endl;
    EXPECT_GT(counted.cases, 0) << what;
  }
  std::cout << "[ sweep    ] link damages in " << took.count() << " s"
            << (WholeSweep() ? " (whole sweep)" : " (sample)") << std::endl;
}

TEST_F(DamageSweepTest, EveryClassOfDamageOverTheProfileDatabase) {
  const std::string clean = CleanDatabase();
  ASSERT_FALSE(clean.empty());
  SweepMutants(clean, SweptMutants(EveryClassOfDamage(clean)), DatabaseLoader());
}

}  // namespace

namespace {

// Damages that a number card and a counted list meet, from the offset on: each number of each
// card with a byte inside it (its middle one) turned into a "$", which no number holds; each
// row of a run of rows alike (the point lines of a cross section) deleted, the count before
// the run then telling more rows than follow. A refusal names the damaged line, or for a
// deleted row the count's line or a line beside the gap.
std::vector<Mutant> NumbersAndCountedRows(const std::string& clean, std::size_t from) {
  std::vector<Mutant> mutants;
  const std::vector<TextLine> lines = TextLines(clean);
  std::size_t runStart = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const TextLine& line = lines[i];
    if (i == 0 || line.keyword != lines[i - 1].keyword) {
      runStart = i;
    }
    if (line.start < from || line.keyword.empty() ||
        std::isalpha(static_cast<unsigned char>(line.keyword[0])) == 0) {
      continue;
    }
    for (std::size_t at = line.valueAt; at < line.end;) {
      const std::size_t end = std::min(line.end, clean.find_first_of(" \t", at));
      double number = 0.0;
      if (TextHelpers::ReadTypedNumber(clean.substr(at, end - at), number) ==
          TextHelpers::TypedNumber::kRead) {
        mutants.push_back({at + (end - at) / 2, 1, "$", {i + 1}, "$ inside a number"});
      }
      at = std::min(line.end, clean.find_first_not_of(" \t", end));
    }
    const bool inRun =
        i > runStart || (i + 1 < lines.size() && lines[i + 1].keyword == line.keyword);
    if (inRun && runStart > 0 && line.end < clean.size()) {
      mutants.push_back({line.start,
                         line.end + 1 - line.start,
                         "",
                         {runStart, i, i + 1},
                         "row of a run deleted"});
    }
  }
  return mutants;
}

// A cross-section channel and a lining of a cross section (its own channel holding the
// lining's n, the stations' own n kept beside it) and a weir given its head in metres: every
// class of damage, and a number or a counted row damaged, each refused naming its line or saved
// as the clean file is. The project's profile block, which the sweeps above meet, is left out.
TEST_F(DamageSweepTest, EveryClassOfDamageOverCrossSections) {
  const std::string clean = CleanProject(TestSupport::ReadWholeFile(TestSupport::TestDataPath(
                                             "fuzz/project_reader/cross_sections.kvn")),
                                         "fuzz/project_reader/cross_sections.kvn");
  ASSERT_FALSE(clean.empty());
  const std::size_t from = AfterTheProfileBlock(clean);
  std::vector<Mutant> mutants;
  for (Mutant& mutant : EveryClassOfDamage(clean)) {
    if (mutant.at >= from) {
      mutants.push_back(std::move(mutant));
    }
  }
  mutants = SweptMutants(std::move(mutants));
  for (Mutant& mutant : NumbersAndCountedRows(clean, from)) {
    mutants.push_back(std::move(mutant));
  }
  SweepMutants(clean, mutants,
               [this](const std::string& text, std::vector<std::string>& said, std::string& saved) {
                 if (!OpensForASave(text, said)) {
                   return false;
                 }
                 saved = TestSupport::WrittenProject();
                 return true;
               });
}

}  // namespace
