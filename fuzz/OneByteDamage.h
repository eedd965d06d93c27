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
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/CalculatorRegistry.h"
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

// Whether the word is a number and nothing else.
inline bool WholeNumber(const std::string& word, double& value) {
  return TextHelpers::ReadTypedNumber(word, value) == TextHelpers::TypedNumber::kRead;
}

// Whether the word is a GUID and nothing else.
inline bool WholeGuid(const std::string& word) {
  constexpr std::size_t kGuidLength = 36;
  return word.size() == kGuidLength && GuidAt(word, 0);
}

// Whether two words of a card read alike: the same word, a number read as the same value
// (within a float's precision, since some cards keep single precision), a GUID in any letter
// case (as a GUID card is read).
inline bool SameWord(const std::string& x, const std::string& y) {
  double u = 0.0;
  double v = 0.0;
  return x == y ||
         (WholeNumber(x, u) && WholeNumber(y, v) &&
          std::fabs(u - v) <= 1e-6 * std::max(std::fabs(u), std::fabs(v))) ||
         (WholeGuid(x) && WholeGuid(y) && LowerCase(x) == LowerCase(y));
}

inline bool SameWords(std::vector<std::string>::const_iterator a,
                      std::vector<std::string>::const_iterator aEnd,
                      std::vector<std::string>::const_iterator b,
                      std::vector<std::string>::const_iterator bEnd) {
  return std::equal(a, aEnd, b, bEnd, SameWord);
}

// Whether two lines hold the same card: its keyword in any letter case (as the readers take
// it), its values alike.
inline bool SameCard(const std::string& a, const std::string& b) {
  const std::vector<std::string> wordsA = CardWords(a);
  const std::vector<std::string> wordsB = CardWords(b);
  return wordsA.size() == wordsB.size() &&
         (wordsA.empty() || TextHelpers::EqualsNoCase(wordsA.front(), wordsB.front()) ||
          SameWord(wordsA.front(), wordsB.front())) &&
         (wordsA.empty() ||
          SameWords(wordsA.begin() + 1, wordsA.end(), wordsB.begin() + 1, wordsB.end()));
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

// The word that a line holds alone; empty when it holds none or more.
inline std::string LoneWordOf(const std::string& line) {
  const std::string word = KeywordOf(line);
  const std::size_t end = line.find(word) + word.size();
  return line.find_first_not_of(" \t\r", end) == std::string::npos ? word : std::string();
}

// Each line's part of a file: 0 before the first analysis, then each analysis (from its block
// keyword to the end keyword that closes it, analyses inside it included) and each stretch
// between two analyses in turn.
inline std::vector<std::size_t> PartOfEachLine(const std::vector<std::string>& lines) {
  std::vector<std::size_t> parts;
  std::size_t part = 0;
  int depth = 0;
  for (const std::string& line : lines) {
    // A block keyword stands alone on its line.
    const std::string keyword = LoneWordOf(line);
    if (!keyword.empty() && ZovCalcs::FindCalculatorTypeByKeyword(keyword) != nullptr) {
      part += depth++ == 0 ? 1 : 0;
      parts.push_back(part);
    } else if (depth > 0 && !keyword.empty() &&
               ZovCalcs::FindCalculatorTypeByEndKeyword(keyword) != nullptr) {
      parts.push_back(part);
      part += --depth == 0 ? 1 : 0;
    } else {
      parts.push_back(part);
    }
  }
  return parts;
}

// The lines of the parts from `first` to `last` (both included), and of the others.
struct Parted {
  std::vector<std::string> edited;
  std::vector<std::vector<std::string>> others;
  std::size_t partCount = 0;
};

inline Parted PartedLines(const std::vector<std::string>& lines, std::size_t first,
                          std::size_t last) {
  const std::vector<std::size_t> parts = PartOfEachLine(lines);
  Parted parted;
  parted.partCount = parts.empty() ? 1 : parts.back() + 1;
  parted.others.resize(parted.partCount);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    (parts[i] >= first && parts[i] <= last ? parted.edited : parted.others[parts[i]])
        .push_back(lines[i]);
  }
  return parted;
}

// Whether the edit changes nothing the reader takes: each line it touches reads as the
// seed's line.
inline bool ReadsAsTheSeed(const std::vector<std::string>& seedLines,
                           const std::vector<std::string>& mutantLines) {
  return std::equal(seedLines.begin(), seedLines.end(), mutantLines.begin(), mutantLines.end(),
                    SameCard);
}

// Whether the edit changes the values of one card alone: it stays within a line (no line end
// edited) whose keyword stays. The read of the mutant is then the read of the seed with that
// card alone changed: what it saves otherwise than the seed's save is what that value brings
// (a soil class's coefficients, a position's GUID card, a cross section's points, a photo
// analysis's name its count's).
inline bool ChangesOneCard(const std::string& seedText, const std::string& mutantText,
                           std::size_t offset) {
  const std::vector<std::string> seedLines = Lines(DamagedLine(seedText, offset));
  const std::vector<std::string> mutantLines = Lines(DamagedLine(mutantText, offset));
  return seedLines.size() == 1 && mutantLines.size() == 1 &&
         !KeywordOf(seedLines.front()).empty() &&
         TextHelpers::EqualsNoCase(KeywordOf(seedLines.front()), KeywordOf(mutantLines.front()));
}

// Whether the save's lines differ from the reference's in one place only, each line there
// held (the same card, a value as it stands, or under the current name that the reference
// gives that card at the same place), with no fewer cards there than the reference.
inline bool OnePlaceHeld(const std::vector<std::string>& reference,
                         const std::vector<std::string>& save,
                         const std::vector<std::string>& seedLines,
                         const std::vector<std::string>& held) {
  if (!DifferInOnePlace(reference, save)) {
    return false;
  }
  const auto [prefix, suffix] = CommonEndsOf(reference, save);
  for (std::size_t i = prefix; i < save.size() - suffix; ++i) {
    const bool renamed = i < reference.size() - suffix &&
                         SameCardRenamed(save[i], reference[i], seedLines, held, save);
    if (!CardWords(save[i]).empty() && !renamed &&
        std::none_of(held.begin(), held.end(),
                     [&save, i](const std::string& line) { return SameCard(save[i], line); })) {
      return false;
    }
  }
  return CardLineCount(save, prefix, save.size() - suffix) >=
         CardLineCount(reference, prefix, reference.size() - suffix);
}

// Whether the edit stands where the read changed the edited part: a line that the save's part
// holds more often than the seed's save's part (a card that the read changed) carries a
// mutant's line, as the same card or with its values under the current name of a card that
// the seed's line holds under an older one (a name that the seed's part never writes and under
// which the seed's save holds the seed line's values). Otherwise no card that the read changed
// may be the edited card or hold the mutant's values under another name: a read that takes the
// edit up (a series forced to convert clears the flag once converted) changes other cards
// alone.
inline bool EditStands(const std::vector<std::string>& seedPart,
                       const std::vector<std::string>& seedLines,
                       const std::vector<std::string>& seedSavePart,
                       const std::vector<std::string>& savePart,
                       const std::vector<std::string>& mutantLines) {
  const auto named = [](const std::string& line, const std::string& name) {
    return TextHelpers::EqualsNoCase(KeywordOf(line), name);
  };
  const auto currentNameOfTheSeedLine = [&](const std::string& name) {
    return std::none_of(seedPart.begin(), seedPart.end(),
                        [&](const std::string& line) { return named(line, name); }) &&
           std::any_of(seedSavePart.begin(), seedSavePart.end(), [&](const std::string& saved) {
             return named(saved, name) &&
                    std::any_of(seedLines.begin(), seedLines.end(), [&saved](const auto& line) {
                      return SameValuesUnderItsName(saved, line);
                    });
           });
  };
  const auto editedCard = [&](const std::string& line) {
    const std::string name = KeywordOf(line);
    return currentNameOfTheSeedLine(name) ||
           std::any_of(seedLines.begin(), seedLines.end(),
                       [&](const std::string& seedLine) { return named(seedLine, name); });
  };
  std::multiset<std::string> seedSaved(seedSavePart.begin(), seedSavePart.end());
  std::vector<std::string> changed;
  for (const std::string& line : savePart) {
    const auto found = seedSaved.find(line);
    if (found != seedSaved.end()) {
      seedSaved.erase(found);
    } else {
      changed.push_back(line);
    }
  }
  const auto carries = [&](const std::string& line) {
    return std::any_of(mutantLines.begin(), mutantLines.end(), [&](const std::string& mutant) {
      return SameCard(line, mutant) ||
             (SameValuesUnderItsName(line, mutant) && currentNameOfTheSeedLine(KeywordOf(line)));
    });
  };
  const auto takesTheEditOrIsTheCard = [&](const std::string& line) {
    return editedCard(line) ||
           std::any_of(mutantLines.begin(), mutantLines.end(), [&line](const std::string& mutant) {
             return SameValuesUnderItsName(line, mutant);
           });
  };
  return std::any_of(changed.begin(), changed.end(), carries) ||
         std::none_of(changed.begin(), changed.end(), takesTheEditOrIsTheCard);
}

// The parts (see PartOfEachLine) of the seed's text from the one that holds the edited byte
// to the one that holds the byte after it; false when the text has no line.
inline bool EditedParts(const std::string& seedText, std::size_t offset, std::size_t& first,
                        std::size_t& last) {
  const std::vector<std::size_t> seedParts = PartOfEachLine(Lines(seedText));
  if (seedParts.empty()) {
    return false;
  }
  const auto partAt = [&seedText, &seedParts](std::size_t at) {
    const auto line = static_cast<std::size_t>(
        std::count(seedText.begin(), seedText.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
    return seedParts[std::min(line, seedParts.size() - 1)];
  };
  first = partAt(offset);
  last = partAt(std::min(offset + 1, seedText.size()));
  return true;
}

// Whether the save of a seed with one byte edited (at the offset) carries the edit as it
// stands. The reference is the save of the seed with the edited card alone changed (see
// ChangesOneCard), else the seed's save: what it saves otherwise than the seed's save, card
// by card, is what the edit brings, within the analysis it edits. So every other analysis and
// every stretch between them is saved as the seed's save has it; the edited one differs from
// the reference in one place at most, each line there the mutant's edited line or, only where
// that reads as the same value, the seed's, with no fewer cards there; and where the read
// changed the edited analysis, the edit is among what it changed (a card that follows
// another, such as a soil class's coefficient, leaves the save as the seed's). A card lost, a
// value that neither file holds (a NUL that joined the digits on either side of it), another
// card taking the edited value, cards of another analysis changed, or the edit lost where the
// reference carries it breaks it.
inline bool CarriesTheEdit(const std::string& seedText, const std::string& mutantText,
                           std::size_t offset, const std::string& seedSave, const std::string& save,
                           const std::string& reference) {
  std::size_t first = 0;
  std::size_t last = 0;
  if (!EditedParts(seedText, offset, first, last)) {
    return false;
  }
  const std::vector<std::string> seedTextLines = Lines(seedText);
  const Parted seedTextParted = PartedLines(seedTextLines, first, last);
  const Parted seedSaveParted = PartedLines(Lines(seedSave), first, last);
  const Parted saveParted = PartedLines(Lines(save), first, last);
  const Parted referenceParted = PartedLines(Lines(reference), first, last);
  if (saveParted.partCount != seedSaveParted.partCount ||
      referenceParted.partCount != seedSaveParted.partCount ||
      seedTextParted.partCount != seedSaveParted.partCount ||
      saveParted.others != seedSaveParted.others) {
    return false;
  }
  const std::vector<std::string> seedLines = Lines(DamagedLine(seedText, offset));
  const std::vector<std::string> mutantLines = Lines(DamagedLine(mutantText, offset));
  std::vector<std::string> held = mutantLines;
  for (const std::string& line : seedLines) {
    if (std::any_of(mutantLines.begin(), mutantLines.end(),
                    [&line](const std::string& mutant) { return SameCard(line, mutant); })) {
      held.push_back(line);
    }
  }
  return OnePlaceHeld(referenceParted.edited, saveParted.edited, seedLines, held) &&
         (ReadsAsTheSeed(seedLines, mutantLines) ||
          EditStands(seedTextParted.edited, seedLines, seedSaveParted.edited, saveParted.edited,
                     mutantLines));
}

// The same, where the reference is the save of the mutant itself when it is the seed with the
// edited card alone changed (see ChangesOneCard), else the seed's save.
inline bool CarriesTheEdit(const std::string& seedText, const std::string& mutantText,
                           std::size_t offset, const std::string& seedSave,
                           const std::string& save) {
  return CarriesTheEdit(seedText, mutantText, offset, seedSave, save,
                        ChangesOneCard(seedText, mutantText, offset) ? save : seedSave);
}

// Whether the save lost an edit of one card's values (see ChangesOneCard) to values that the
// seed's line does not read as: the seed's save holds that line's card as it stands, and the
// edited part of the save holds it as often and the edited line no more often, whatever else
// changed there. A read that lets a card follow others (a soil class's coefficients, a position
// its GUID card, a profile under the built-in name its standard contents) or takes it up (a
// series converted as asked) says so; a read that says nothing keeps the edit.
inline bool LosesTheEdit(const std::string& seedText, const std::string& mutantText,
                         std::size_t offset, const std::string& seedSave, const std::string& save) {
  std::size_t first = 0;
  std::size_t last = 0;
  if (!ChangesOneCard(seedText, mutantText, offset) ||
      !EditedParts(seedText, offset, first, last)) {
    return false;
  }
  const std::string seedLine = DamagedLine(seedText, offset);
  const std::string mutantLine = DamagedLine(mutantText, offset);
  const std::vector<std::string> seedSavePart = PartedLines(Lines(seedSave), first, last).edited;
  const std::vector<std::string> savePart = PartedLines(Lines(save), first, last).edited;
  const auto count = [](const std::vector<std::string>& part, const std::string& card) {
    return std::count_if(part.begin(), part.end(),
                         [&card](const std::string& line) { return SameCard(line, card); });
  };
  const auto seedCards = count(seedSavePart, seedLine);
  return !SameCard(seedLine, mutantLine) && seedCards > 0 &&
         count(savePart, seedLine) >= seedCards &&
         count(savePart, mutantLine) <= count(seedSavePart, mutantLine);
}

// The project reader's check of a read with no problem: its save carries the edit (with the
// save itself as the reference, see CarriesTheEdit), and a read that said nothing, not even a
// note, lost no edit.
inline bool HoldsTheEdit(const std::string& seedText, const std::string& mutantText,
                         std::size_t offset, const std::string& seedSave, const std::string& save,
                         bool readSaidNothing) {
  return CarriesTheEdit(seedText, mutantText, offset, seedSave, save) &&
         !(readSaidNothing && LosesTheEdit(seedText, mutantText, offset, seedSave, save));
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
