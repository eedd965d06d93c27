#include "core/KeywordCards.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "core/CardReadReport.h"
#include "core/TextEncoding.h"
#include "core/TextHelpers.h"

namespace KeywordCards {
namespace {

constexpr std::size_t kKeywordField = 20;
constexpr int kCtrlZ = 26;

template <typename Integer>
std::string IntegerText(Integer value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// A continuation line that closes a quoted value: it holds a quote after its first
// character, or it is a lone quote (the value ended with a line break). A line that
// begins with a quote followed by text belongs to the value.
bool ClosesQuotedValue(const std::string& line) {
  if (line.find('"', 1) != std::string::npos) {
    return true;
  }
  return !line.empty() && line[0] == '"' &&
         TextHelpers::FindNotWhiteSpace(line, 1) == std::string::npos;
}

// Whether the line that closed a quoted value is a quoted card of its own (a keyword, then a
// value between quotes): the program writes no quote inside a text, so the value's own
// closing quote was lost and the value ran on over the cards after it.
bool IsQuotedCardLine(const std::string& line) {
  const std::size_t first = line.find('"');
  if (first == std::string::npos || first == line.rfind('"')) {
    return false;
  }
  std::string before = line.substr(0, first);
  TextHelpers::TrimLeft(before);
  TextHelpers::TrimRight(before);
  return !before.empty() && TextHelpers::FindWhiteSpace(before) == std::string::npos;
}

// Whether a quoted card stands after the first quote of the line that closed a quoted value
// (after one character that took a lost line end's place, or none): a keyword, blanks, and a
// quote.
bool HoldsJoinedQuotedCard(const std::string& line) {
  const std::size_t quote = line.find('"');
  if (quote == std::string::npos || quote == line.rfind('"')) {
    return false;
  }
  const std::string after = line.substr(quote + 1);
  for (const std::size_t skipped : {TextEncoding::Utf8SequenceLength(after), std::size_t{0}}) {
    const std::size_t word = skipped;
    std::size_t end = word;
    while (end < after.size() &&
           (std::isalnum(static_cast<unsigned char>(after[end])) != 0 || after[end] == '_')) {
      ++end;
    }
    const std::size_t value = TextHelpers::FindNotWhiteSpace(after, end);
    if (end > word + 1 && value > end && value < after.size() && after[value] == '"') {
      return true;
    }
  }
  return false;
}

// Appends the lines up to the one that closes the value; true when the value ran on: that
// line is a quoted card of its own or holds one joined to the value's end, or the file ended
// first.
bool AppendContinuationLines(std::string& working, std::FILE* in) {
  std::string line;
  while (ReadCardLine(line, in)) {
    working += '\n';
    working += line;
    if (ClosesQuotedValue(line)) {
      return IsQuotedCardLine(line) || HoldsJoinedQuotedCard(line);
    }
  }
  return true;
}

}  // namespace

std::string PadKeyword(const std::string& keyword) {
  std::string padded(keyword);
  if (padded.size() < kKeywordField) {
    padded.append(kKeywordField - padded.size(), ' ');
  }
  return padded;
}

std::string QuoteSafe(const std::string& value) {
  std::string safe;
  safe.reserve(value.size());
  for (const char c : value) {
    if (c == '"') {
      safe += "''";
    } else {
      safe += c;
    }
  }
  return safe;
}

bool WriteText(const std::string& text, std::FILE* out) {
  return std::fwrite(text.data(), 1, text.size(), out) == text.size();
}

namespace {

// The line being written, emptied: it keeps its room from one line to the next, since a save
// writes thousands of cards and each allocation was paid again for every one.
std::string& LineBuffer() {
  thread_local std::string line;
  line.clear();
  return line;
}

}  // namespace

bool WriteTextLine(const std::string& text, std::FILE* out) {
  std::string& line = LineBuffer();
  line.append(text).append(1, '\n');
  return WriteText(line, out);
}

bool WriteVerbatimBlock(const std::string& blockKeyword, const std::vector<std::string>& lines,
                        const std::string& endKeyword, std::FILE* out) {
  bool ok = WriteTextLine(blockKeyword, out);
  for (const std::string& line : lines) {
    ok = WriteTextLine(line, out) && ok;
  }
  return WriteTextLine(endKeyword, out) && ok;
}

bool WriteCard(const std::string& keyword, const std::string& valueText, std::FILE* out) {
  return WriteFieldCard({}, keyword, kKeywordField, valueText, out);
}

bool WriteFieldCard(const std::string& indent, const std::string& keyword, std::size_t field,
                    const std::string& valueText, std::FILE* out) {
  std::string& line = LineBuffer();
  line.append(indent).append(keyword);
  if (line.size() < field) {
    line.append(field - line.size(), ' ');
  }
  line.append(1, ' ').append(valueText).append(1, '\n');
  return WriteText(line, out);
}

bool WriteIntCard(const std::string& keyword, int value, std::FILE* out) {
  return WriteCard(keyword, IntegerText(value), out);
}

bool WriteUnsignedCard(const std::string& keyword, unsigned value, std::FILE* out) {
  return WriteCard(keyword, IntegerText(value), out);
}

bool WriteDoubleCard(const std::string& keyword, double value, std::FILE* out) {
  return WriteCard(keyword, TextHelpers::FormatCardReal(value), out);
}

bool WriteFloatCard(const std::string& keyword, float value, std::FILE* out) {
  return WriteCard(keyword, TextHelpers::FormatCardReal(value), out);
}

bool WriteBoolCard(const std::string& keyword, bool value, std::FILE* out) {
  return WriteCard(keyword, value ? "1" : "0", out);
}

// Appended, not "\"" + text + "\"": GCC 12 warns falsely on that form.
std::string QuotedText(const std::string& value) {
  std::string quoted(1, '"');
  quoted += QuoteSafe(value);
  quoted += '"';
  return quoted;
}

std::string DoubleQuoteRefusal(const std::string& field, const std::string& text) {
  if (text.find('"') == std::string::npos) {
    return std::string();
  }
  return "The field " + field +
         " cannot hold a double quote (\"): the project file has no place for one. Please type "
         "two apostrophes ('') instead.";
}

bool WriteStringCard(const std::string& keyword, const std::string& value, std::FILE* out) {
  return WriteCard(keyword, QuotedText(value), out);
}

bool ReadCardLine(std::string& line, std::FILE* in) {
  line.clear();
  if (std::feof(in)) {
    return false;
  }
  bool endOfLine = false;
  bool nul = false;
  int c = 0;
  // Unlocked: one thread reads a card stream, and a lock per byte cost more than the
  // reading itself in a large project.
  while ((c = getc_unlocked(in)) != EOF) {
    if (c == '\n') {
      endOfLine = true;
      break;
    }
    if (c != 0) {
      line += static_cast<char>(c);
    } else {
      nul = true;
    }
  }
  if (!endOfLine && !nul && (line.empty() || (line.size() == 1 && line[0] == kCtrlZ))) {
    line.clear();
    return false;
  }
  const std::size_t kept = line.find_last_not_of('\r');
  line.erase(kept == std::string::npos ? 0 : kept + 1);
  TextEncoding::MakeUtf8(line);
  if (CardReadReport* report = CardReadReport::Scope::Current()) {
    report->CountLine();
    // No save writes a NUL: one in a line is damage, and dropping it joined the text on
    // either side of it (the digits of a number among them).
    if (nul) {
      report->Add(NulByteProblem(line));
    }
  }
  return true;
}

std::string_view FirstWord(std::string_view line, std::string_view* rest) {
  const std::size_t first = TextHelpers::FindNotWhiteSpace(line);
  line.remove_prefix(first == std::string_view::npos ? line.size() : first);
  if (!line.empty() && line[0] == '"') {
    line.remove_prefix(1);
  }
  const std::size_t blank = TextHelpers::FindWhiteSpace(line);
  if (rest != nullptr) {
    *rest = blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
  }
  return line.substr(0, blank);
}

bool SplitKeywordAndValue(std::string& line, std::string& keyword) {
  if (TextHelpers::FindNotWhiteSpace(line) == std::string::npos) {
    keyword.clear();
    line.clear();
    return false;
  }
  std::string_view rest;
  keyword.assign(FirstWord(line, &rest));
  const std::size_t start = rest.empty() ? line.size() : line.size() - rest.size();
  line.erase(0, start);
  TextHelpers::TrimLeft(line);
  TextHelpers::TrimRight(line);
  return true;
}

bool SplitCard(std::string& line, std::string& keyword) {
  return SplitKeywordAndValue(line, keyword);
}

namespace {

// ReadQuotedValue, with what followed the closing quote on its line left in `after`, and
// whether the value ran on to a quoted card in `ranOn`.
std::string ReadQuoted(std::string& value, std::FILE* in, std::string& after, bool& ranOn) {
  const std::size_t none = std::string::npos;
  std::string text = value;
  bool linesRead = false;
  after.clear();
  for (bool firstPass = true;; firstPass = false) {
    const std::size_t first = text.find('"');
    const std::size_t last = text.rfind('"');
    std::string next;
    if (first == 0) {
      std::string working = text;
      if (last == 0 && !linesRead && in != nullptr) {
        linesRead = true;
        ranOn = AppendContinuationLines(working, in);
      }
      const std::size_t closing = working.rfind('"');
      next = closing == 0 ? working.substr(1) : working.substr(1, closing - 1);
      if (firstPass && closing != 0) {
        after = working.substr(closing + 1);
      }
    } else if (first == none || first == last) {
      next = text.substr(0, first);
    } else {
      next = text;
    }
    // A pass that changes nothing ends the reading (a text with inner quotes that
    // ends in a quote would otherwise never settle).
    if (next == text) {
      break;
    }
    text = next;
    const std::size_t newLast = text.rfind('"');
    if (text.empty() || (text[0] != '"' && (newLast == none || newLast + 2 < text.size()))) {
      break;
    }
  }
  value = text;
  return text;
}

}  // namespace

std::string ReadQuotedValue(std::string& value, std::FILE* in) {
  std::string after;
  bool ranOn = false;
  return ReadQuoted(value, in, after, ranOn);
}

namespace {

// Text between the keyword and the opening quote (a blank damaged into a letter or a quote) is
// dropped and noted: a save writes the value from its quote on. A value whose only quote ends it
// has lost its opening quote, and a one-line value that opens a quote has lost its closing one: the
// text is read without it, and noted, since a save writes the quotes the file lacks.
void DropTextBeforeQuote(Card& card, bool multiLine) {
  std::string& value = card.value;
  const std::size_t quote = value.find('"');
  if (quote == std::string::npos) {
    return;
  }
  const bool closes = value.find('"', quote + 1) != std::string::npos;
  // A blank of the padding before the opening quote turned into a quote: the quote, blanks,
  // the opening quote and the text. A value that is a quote and blanks alone (a text of
  // blanks) is no such damage.
  if (const std::size_t opening = value.find_first_not_of(" \t", 1);
      quote == 0 && opening != std::string::npos && value[opening] == '"' &&
      TextHelpers::FindNotWhiteSpace(value, opening + 1) != std::string::npos) {
    ReportCardProblem(TextBeforeQuoteProblem(card.keyword, std::string(1, '"')));
    value.erase(0, opening);
    DropTextBeforeQuote(card, multiLine);
    return;
  }
  if (quote == 0) {
    if (!closes && !multiLine) {
      ReportCardProblem(UnclosedQuoteProblem(card.keyword, value));
    }
    return;
  }
  if (!closes && !(multiLine && quote + 1 < value.size())) {
    ReportCardProblem(NoOpeningQuoteProblem(card.keyword, value));
    return;
  }
  std::string before = value.substr(0, quote);
  TextHelpers::TrimRight(before);
  ReportCardProblem(TextBeforeQuoteProblem(card.keyword, before));
  value.erase(0, quote);
}

}  // namespace

std::string ReadQuotedCard(Card& card, std::FILE* in) {
  DropTextBeforeQuote(card, in != nullptr);
  const std::string firstLine = card.value;
  CardReadReport* report = CardReadReport::Scope::Current();
  const int line = report != nullptr ? report->Line() : 0;
  std::string after;
  bool ranOn = false;
  std::string text = ReadQuoted(card.value, in, after, ranOn);
  if (ranOn && report != nullptr) {
    report->AddOnLine(line, RanOnQuoteProblem(card.keyword, firstLine));
  }
  TextHelpers::TrimLeft(after);
  if (!after.empty()) {
    ReportCardProblem(TextAfterQuoteProblem(card.keyword, after));
  }
  return text;
}

std::string JoinedQuotedCard(const std::string& value,
                             const std::function<bool(const std::string&)>& isKeyword) {
  const std::size_t last = value.rfind('"');
  if (value.empty() || value[0] != '"' || last == 0) {
    return std::string();
  }
  for (std::size_t quote = value.find('"', 1); quote < last; quote = value.find('"', quote + 1)) {
    const std::string after = value.substr(quote + 1);
    // The line end replaced by another character (a byte above 0x7F is one character of
    // several bytes once the line is decoded), or dropped.
    for (const std::size_t skipped : {TextEncoding::Utf8SequenceLength(after), std::size_t{0}}) {
      std::string next = after.substr(std::min(skipped, after.size()));
      std::string keyword;
      if (SplitKeywordAndValue(next, keyword) && isKeyword(keyword)) {
        return after;
      }
    }
  }
  return std::string();
}

void NoteJoinedQuotedCard(const Card& card,
                          const std::function<bool(const std::string&)>& isKeyword) {
  if (const std::string joined = JoinedQuotedCard(card.value, isKeyword); !joined.empty()) {
    ReportCardProblem(TextAfterQuoteProblem(card.keyword, joined));
  }
}

void NoteTextAfterKeyword(const Card& card) {
  if (!card.value.empty()) {
    ReportCardProblem(TextAfterKeywordProblem(card.keyword, card.value));
  }
}

void NoteTextAfterEnd(const std::string& endKeyword, std::FILE* in) {
  std::string line;
  while (ReadCardLine(line, in)) {
    if (TextHelpers::FindNotWhiteSpace(line) != std::string::npos) {
      ReportCardProblem(TextAfterEndProblem(endKeyword, line));
      return;
    }
  }
}

bool ReadCard(std::FILE* in, Card& card) {
  // The card's texts and the line keep their room from one card to the next: a project
  // reads thousands of cards, and each allocation is paid again for every line.
  thread_local std::string raw;
  card.keyword.clear();
  card.value.clear();
  card.firstWord.clear();
  if (!ReadCardLine(raw, in)) {
    return false;
  }
  // The grammar drops a quote before the keyword, but no save writes one there: a value
  // line's first digit or a tab before a keyword turned into a quote is damage.
  if (const std::size_t first = TextHelpers::FindNotWhiteSpace(raw);
      first != std::string::npos && raw[first] == '"') {
    ReportCardProblem(QuoteBeforeKeywordProblem(raw));
  }
  card.value.assign(raw);
  SplitCard(card.value, card.keyword);
  // A quoted value that goes on over further lines keeps the white space at the end of
  // its first line: it belongs to the text.
  if (!card.value.empty() && card.value[0] == '"' && card.value.find('"', 1) == std::string::npos) {
    card.value = raw.substr(raw.rfind(card.value));
  }
  card.firstWord.assign(FirstWord(card.value));
  if (CardReadReport* report = CardReadReport::Scope::Current()) {
    report->SeeCard(card.keyword, card.firstWord);
  }
  return true;
}

}  // namespace KeywordCards
