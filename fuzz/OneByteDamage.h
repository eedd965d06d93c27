// What the reader targets check of an input that is one of their clean seeds with one byte
// changed: the read either says what is wrong, or loses nothing of the seed. The seeds are
// read from the folder that KORVANE_FUZZ_SEEDS names, at the target's start.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/BroughtCards.h"
#include "core/TextEncoding.h"
#include "core/TextHelpers.h"

namespace one_byte_damage {

// The bytes of every file in the folder.
inline std::vector<std::string> SeedTexts(const char* folder) {
  std::vector<std::string> texts;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    std::ifstream file(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    texts.push_back(bytes.str());
  }
  return texts;
}

// The offset of the one byte in which the input differs from the text; npos when it differs
// in none or in more.
inline std::size_t OneByteChanged(const std::string& text, const std::uint8_t* data,
                                  std::size_t size) {
  if (text.size() != size) {
    return std::string::npos;
  }
  std::size_t changed = std::string::npos;
  for (std::size_t i = 0; i < size; ++i) {
    if (static_cast<std::uint8_t>(text[i]) != data[i]) {
      if (changed != std::string::npos) {
        return std::string::npos;
      }
      changed = i;
    }
  }
  return changed;
}

// The offset of the one edit that turns the text into the input: a byte replaced, inserted
// or deleted there; npos when the input is the text or more than one edit away from it.
inline std::size_t OneEditAt(const std::string& text, const std::uint8_t* data, std::size_t size) {
  if (size + 1 < text.size() || size > text.size() + 1) {
    return std::string::npos;
  }
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::size_t prefix = 0;
  while (prefix < text.size() && prefix < size && text[prefix] == input[prefix]) {
    ++prefix;
  }
  const std::size_t shorter = std::min(text.size(), size);
  std::size_t suffix = 0;
  while (suffix < shorter - prefix && text[text.size() - 1 - suffix] == input[size - 1 - suffix]) {
    ++suffix;
  }
  const std::size_t longer = std::max(text.size(), size);
  return prefix + suffix + 1 == longer && input != text ? prefix : std::string::npos;
}

// The line of the text that holds the offset, with the line after it when the byte there
// is a line end (the two lines it joins or splits).
inline std::string DamagedLine(const std::string& text, std::size_t offset) {
  const std::size_t lineStart = offset == 0 ? std::string::npos : text.rfind('\n', offset - 1);
  const std::size_t begin = lineStart == std::string::npos ? 0 : lineStart + 1;
  const std::size_t end = text.find('\n', offset + 1);
  return text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

// The lines two texts share at their start and, after those, at their end.
struct CommonEnds {
  std::size_t prefix = 0;
  std::size_t suffix = 0;
};

inline CommonEnds CommonEndsOf(const std::vector<std::string>& a,
                               const std::vector<std::string>& b) {
  CommonEnds ends;
  while (ends.prefix < a.size() && ends.prefix < b.size() && a[ends.prefix] == b[ends.prefix]) {
    ++ends.prefix;
  }
  while (ends.suffix < a.size() - ends.prefix && ends.suffix < b.size() - ends.prefix &&
         a[a.size() - 1 - ends.suffix] == b[b.size() - 1 - ends.suffix]) {
    ++ends.suffix;
  }
  return ends;
}

// Whether two saves, as lines, differ in one place only, of at most a few lines on either
// side: what a save of the seed with one card damaged may change (the damaged card, a line it
// joins or splits), never a block or a run of values.
inline bool DifferInOnePlace(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  constexpr std::size_t kLinesOfOneDamage = 2;
  const auto [prefix, suffix] = CommonEndsOf(a, b);
  return a.size() - prefix - suffix <= kLinesOfOneDamage &&
         b.size() - prefix - suffix <= kLinesOfOneDamage;
}

inline bool DifferInOnePlace(const std::string& seedSave, const std::string& save) {
  return DifferInOnePlace(Lines(seedSave), Lines(save));
}

// The words of a line as a card holds them: a line of a file is taken as the reader takes
// it (Windows-1252 when it is not UTF-8), and a quote inside a text as the two apostrophes
// that a save writes for it.
inline std::vector<std::string> CardWords(std::string line) {
  TextEncoding::MakeUtf8(line);
  std::string quoted;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const bool apostrophes = line.compare(i, 2, "''") == 0;
    quoted += apostrophes ? '"' : line[i];
    i += apostrophes ? 1 : 0;
  }
  std::vector<std::string> words;
  std::istringstream in(quoted);
  for (std::string word; in >> word;) {
    words.push_back(word);
  }
  return words;
}

// Whether the word is a number and nothing else.
inline bool WholeNumber(const std::string& word, double& value) {
  return TextHelpers::ReadTypedNumber(word, value) == TextHelpers::TypedNumber::kRead;
}

// Whether two runs of card words are alike: the same words, a number read as the same value
// (within a float's precision, since some cards keep single precision).
inline bool SameWords(std::vector<std::string>::const_iterator a,
                      std::vector<std::string>::const_iterator aEnd,
                      std::vector<std::string>::const_iterator b,
                      std::vector<std::string>::const_iterator bEnd) {
  return std::equal(a, aEnd, b, bEnd, [](const std::string& x, const std::string& y) {
    double u = 0.0;
    double v = 0.0;
    return x == y || (WholeNumber(x, u) && WholeNumber(y, v) &&
                      std::fabs(u - v) <= 1e-6 * std::max(std::fabs(u), std::fabs(v)));
  });
}

// Whether two lines hold the same card.
inline bool SameCard(const std::string& a, const std::string& b) {
  const std::vector<std::string> wordsA = CardWords(a);
  const std::vector<std::string> wordsB = CardWords(b);
  return SameWords(wordsA.begin(), wordsA.end(), wordsB.begin(), wordsB.end());
}

// Whether the saved line holds the held line's values under the keyword its first word is.
inline bool SameValuesUnderItsName(const std::string& saved, const std::string& held) {
  const std::vector<std::string> wordsSaved = CardWords(saved);
  const std::vector<std::string> wordsHeld = CardWords(held);
  return !wordsSaved.empty() && !wordsHeld.empty() &&
         SameWords(wordsSaved.begin() + 1, wordsSaved.end(), wordsHeld.begin() + 1,
                   wordsHeld.end());
}

// The keyword of a card line (its first word); empty for a blank line.
inline std::string KeywordOf(const std::string& line) {
  const std::size_t begin = line.find_first_not_of(" \t\r");
  if (begin == std::string::npos) {
    return std::string();
  }
  return line.substr(begin, line.find_first_of(" \t\r", begin) - begin);
}

// Whether no line of the save holds a card of that keyword.
inline bool NoCardNamed(const std::vector<std::string>& save, const std::string& keyword) {
  return std::none_of(save.begin(), save.end(),
                      [&keyword](const std::string& line) { return KeywordOf(line) == keyword; });
}

// Whether the saved line is a card read under an older name and written under its current
// one: the seed's save holds a card of that name at the same place with the values of a seed
// line of another name, which no card of the save carries any more (a card of the seed still
// saved under its own name was not renamed: its neighbour merely held the same value), and
// the saved line holds a held line's values under it. Any other card of the region taking the
// edited values is a value changed, not a card renamed.
inline bool SameCardRenamed(const std::string& saved, const std::string& seedSaved,
                            const std::vector<std::string>& seedLines,
                            const std::vector<std::string>& held,
                            const std::vector<std::string>& save) {
  const std::vector<std::string> wordsSaved = CardWords(saved);
  const std::vector<std::string> wordsSeedSaved = CardWords(seedSaved);
  if (wordsSaved.empty() || wordsSeedSaved.empty() ||
      wordsSaved.front() != wordsSeedSaved.front()) {
    return false;
  }
  const std::string& name = wordsSaved.front();
  const bool readUnderAnOlderName =
      std::any_of(seedLines.begin(), seedLines.end(), [&](const std::string& line) {
        const std::string older = KeywordOf(line);
        return older != name && SameValuesUnderItsName(seedSaved, line) && NoCardNamed(save, older);
      });
  return readUnderAnOlderName &&
         std::any_of(held.begin(), held.end(), [&saved](const std::string& line) {
           return SameValuesUnderItsName(saved, line);
         });
}

// The lines, but those from `from` to `to` (not included) that hold one of the cards.
inline std::vector<std::string> WithoutCards(const std::vector<std::string>& lines,
                                             std::size_t from, std::size_t to,
                                             const std::vector<std::string>& cards) {
  std::vector<std::string> kept;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string keyword = KeywordOf(lines[i]);
    const bool brought = i >= from && i < to &&
                         std::any_of(cards.begin(), cards.end(), [&keyword](const auto& card) {
                           return TextHelpers::EqualsNoCase(card, keyword);
                         });
    if (!brought) {
      kept.push_back(lines[i]);
    }
  }
  return kept;
}

// The cards that start on the lines from `from` to `to` (not included) of a save: a line that
// goes on with a quoted text of several lines (a note's second line) starts none. A quote
// inside a text is saved as two apostrophes, so every quote of a save opens or closes one.
inline std::size_t CardLineCount(const std::vector<std::string>& lines, std::size_t from,
                                 std::size_t to) {
  std::size_t cards = 0;
  bool inText = false;
  for (std::size_t i = 0; i < to; ++i) {
    if (i >= from && !inText && !CardWords(lines[i]).empty()) {
      ++cards;
    }
    inText = (std::count(lines[i].begin(), lines[i].end(), '"') % 2 == 1) != inText;
  }
  return cards;
}

// Whether the save of a seed with one byte edited (at the offset) carries the edit as it
// stands: it differs from the seed's save in one place, each line there is the seed's edited
// line or the mutant's (the same card, a value as it stands in either file, or under the
// current name that the seed's save gives that card at the same place), and it has no fewer
// cards there than the seed's save. A card lost, a value that neither file holds (a NUL that
// joined the digits on either side of it), or another card taking the edited value breaks it.
// The cards that the edited card brings (its declaration's CardField::brings: a soil class's
// coefficients, a position's GUID card) follow a valid value: where the saves differ, they
// are left out of the comparison.
inline bool CarriesTheEdit(const std::string& seedText, const std::string& mutantText,
                           std::size_t offset, const std::string& seedSave, const std::string& save,
                           const std::vector<std::string>& brought = {}) {
  std::vector<std::string> a = Lines(seedSave);
  std::vector<std::string> b = Lines(save);
  if (!brought.empty()) {
    const auto [prefix, suffix] = CommonEndsOf(a, b);
    a = WithoutCards(a, prefix, a.size() - suffix, brought);
    b = WithoutCards(b, prefix, b.size() - suffix, brought);
  }
  if (!DifferInOnePlace(a, b)) {
    return false;
  }
  const auto [prefix, suffix] = CommonEndsOf(a, b);
  const std::vector<std::string> seedLines = Lines(DamagedLine(seedText, offset));
  std::vector<std::string> held = seedLines;
  for (const std::string& line : Lines(DamagedLine(mutantText, offset))) {
    held.push_back(line);
  }
  for (std::size_t i = prefix; i < b.size() - suffix; ++i) {
    const bool renamed = i < a.size() - suffix && SameCardRenamed(b[i], a[i], seedLines, held, b);
    if (!CardWords(b[i]).empty() && !renamed &&
        std::none_of(held.begin(), held.end(),
                     [&b, i](const std::string& line) { return SameCard(b[i], line); })) {
      return false;
    }
  }
  return CardLineCount(b, prefix, b.size() - suffix) >= CardLineCount(a, prefix, a.size() - suffix);
}

// The cards that the edited card brings with it, by the declarations of the tables built so
// far: those of the keyword of the seed's edited line and of the mutant's.
inline std::vector<std::string> CardsTheEditBrings(const std::string& seedText,
                                                   const std::string& mutantText,
                                                   std::size_t offset) {
  std::vector<std::string> brought;
  for (const std::string* text : {&seedText, &mutantText}) {
    for (const std::string& line : Lines(DamagedLine(*text, offset))) {
      for (const std::string& card : KeywordCards::CardsBroughtBy(KeywordOf(line))) {
        brought.push_back(card);
      }
    }
  }
  return brought;
}

// Whether a GUID (8-4-4-4-12 hex digits) begins at the offset.
inline bool GuidAt(const std::string& text, std::size_t at) {
  constexpr std::size_t kGuidLength = 36;
  if (text.size() - std::min(at, text.size()) < kGuidLength) {
    return false;
  }
  for (std::size_t i = 0; i < kGuidLength; ++i) {
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    const char c = text[at + i];
    const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    if (dash ? c != '-' : !hex) {
      return false;
    }
  }
  return true;
}

inline std::string LowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return text;
}

// The text with every GUID that the original does not hold (in any letter case, as a GUID
// card is read) replaced by a mark: a block read without a GUID card is given a new one at
// each read, which no two saves share.
inline std::string WithoutNewGuids(const std::string& text, const std::string& original) {
  constexpr std::size_t kGuidLength = 36;
  const std::string originalLowerCase = LowerCase(original);
  std::string result;
  std::size_t last = 0;
  for (std::size_t at = 0; at < text.size();) {
    if (!GuidAt(text, at)) {
      ++at;
      continue;
    }
    const std::string guid = text.substr(at, kGuidLength);
    result.append(text, last, at - last);
    result += originalLowerCase.find(LowerCase(guid)) == std::string::npos ? "(new guid)" : guid;
    at += kGuidLength;
    last = at;
  }
  return result.append(text, last, std::string::npos);
}

// Every name of the seed is among those read, but one that the damaged line holds.
inline bool KeepsEveryName(const std::vector<std::string>& seedNames, std::vector<std::string> read,
                           const std::string& damagedLine) {
  for (const std::string& name : seedNames) {
    const auto found = std::find(read.begin(), read.end(), name);
    if (found != read.end()) {
      read.erase(found);
    } else if (damagedLine.find(name) == std::string::npos) {
      return false;
    }
  }
  return true;
}

}  // namespace one_byte_damage
