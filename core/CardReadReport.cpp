/*
 * Collects the problems met while cards are read, each with a line, and words their messages. The
 * report also remembers the cards it was shown, by lower-cased keyword, so that a problem found
 * later can still be placed on the card that caused it. The free reporting functions reach the
 * report through Scope::Current and do nothing when there is none. Problems are filed under
 * m_line; the methods that file elsewhere change it for a single Add and then put it back.
 */
#include "core/CardReadReport.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/TextHelpers.h"

namespace KeywordCards {
namespace {

// The limit given to Abridged for text quoted from a file, where a damaged line may be very long.
constexpr std::size_t kExcerptCharacters = 80;

// Appended, not prepended: GCC 12 warns falsely (-Wrestrict) on a literal put before a
// temporary string.
std::string Quoted(const std::string& value) {
  std::string quoted = "\"";
  quoted += DamagedTextExcerpt(value);
  quoted += '"';
  return quoted;
}

}  // namespace

// A wording is listed once, under the line where it was first added. The changed-data flag is
// raised before the duplicate check, so a repeated text still counts when only its later report
// changed data. m_problems and m_lines grow together, which ProblemsWithLines relies on when it
// pairs them by index.
void CardReadReport::Add(const std::string& problem, bool changedData) {
  m_changedData = m_changedData || changedData;
  if (std::find(m_problems.begin(), m_problems.end(), problem) == m_problems.end()) {
    m_problems.push_back(problem);
    m_lines.push_back(m_line);
  }
}

// The current line is restored afterwards, since later calls to Add and SeeCard file under it.
void CardReadReport::AddOnLine(int line, const std::string& problem, bool changedData) {
  const int current = m_line;
  m_line = line;
  Add(problem, changedData);
  m_line = current;
}

// Gives the highest line among the cards whose first word matches, or 0 when none does. Cards are
// grouped by keyword, so every group has to be searched.
int CardReadReport::LineOfLastCard(
    const std::function<bool(const std::string& firstWord)>& matches) const {
  int line = 0;
  for (const auto& [keyword, cards] : m_cards) {
    for (const CardSeen& card : cards) {
      // The line is compared first, so matches is called only for cards that could raise the
      // result.
      if (card.line > line && matches(card.firstWord)) {
        line = card.line;
      }
    }
  }
  return line;
}

// Files the card under the current m_line, which must therefore be set beforehand. The cast is
// needed because isalpha is undefined for negative char values, which bytes above 127 can be.
void CardReadReport::SeeCard(const std::string& keyword, const std::string& firstWord) {
  // Value lines of a list (numbers) name no card.
  if (!keyword.empty() && std::isalpha(static_cast<unsigned char>(keyword[0])) != 0) {
    m_cards[TextHelpers::ToLower(keyword)].push_back({m_line, firstWord});
  }
}

// Files a problem under the line of the card that holds the value. The search runs from the last
// card seen back to the first, so of two equal values the later one is chosen. When no card reads
// as the value, the last card of the keyword is used; when the keyword was not seen, the current
// line stands.
void CardReadReport::AddOnCard(const std::string& keyword, double value, const std::string& problem,
                               bool changedData) {
  const int current = m_line;
  const auto cards = m_cards.find(TextHelpers::ToLower(keyword));
  if (cards != m_cards.end() && !cards->second.empty()) {
    // A value kept in single precision reads back within a float's precision.
    const auto held =
        std::find_if(cards->second.rbegin(), cards->second.rend(), [value](const CardSeen& card) {
          const double read = TextHelpers::ParseLeadingDouble(card.firstWord);
          // The tolerance is relative: for 0.035 a card may differ by 3.5e-8. For 0 it shrinks to
          // nothing, so only a card that reads as exactly 0 matches.
          return std::fabs(read - value) <= 1e-6 * std::fabs(value);
        });
    m_line = held != cards->second.rend() ? held->line : cards->second.back().line;
  }
  Add(problem, changedData);
  m_line = current;
}

// Strictly after: a card on the given line does not count. With a block's first line passed in,
// equal keywords of earlier blocks are left out.
bool CardReadReport::SawCardAfter(const std::string& keyword, int line) const {
  const auto cards = m_cards.find(TextHelpers::ToLower(keyword));
  return cards != m_cards.end() &&
         std::any_of(cards->second.begin(), cards->second.end(),
                     [line](const CardSeen& card) { return card.line > line; });
}

// The order is that in which the problems were added, not that of the lines, because AddOnLine and
// AddOnCard may file under an earlier line.
std::vector<std::string> CardReadReport::ProblemsWithLines() const {
  std::vector<std::string> problems;
  for (std::size_t i = 0; i < m_problems.size(); ++i) {
    problems.push_back("Line " + TextHelpers::IntToText(m_lines[i]) + ": " + m_problems[i]);
  }
  return problems;
}

// Marks the data as changed by the read; ReportCardNote files its text without that mark.
void ReportCardProblem(const std::string& problem) {
  if (CardReadReport* report = CardReadReport::Scope::Current()) {
    report->Add(problem, true);
  }
}

void ReportCardNote(const std::string& note) {
  if (CardReadReport* report = CardReadReport::Scope::Current()) {
    report->Add(note, false);
  }
}

// For a note made after reading has moved on: it goes to the card holding the value, not to the
// current line.
void ReportCardNote(const std::string& keyword, double value, const std::string& note) {
  if (CardReadReport* report = CardReadReport::Scope::Current()) {
    report->AddOnCard(keyword, value, note, false);
  }
}

void ReportOnLine(int line, const std::string& problem, bool changedData) {
  if (CardReadReport* report = CardReadReport::Scope::Current()) {
    report->AddOnLine(line, problem, changedData);
  }
}

// Stays silent when no such card was seen after beginLine, because the value then did not come
// from a card there and nothing written in the file was replaced.
void ReportReplacedCard(int beginLine, const std::string& keyword, double value,
                        const std::string& problem) {
  CardReadReport* report = CardReadReport::Scope::Current();
  if (report != nullptr && report->SawCardAfter(keyword, beginLine)) {
    report->AddOnCard(keyword, value, problem, true);
  }
}

// Gives 0 when no report is in force.
int CurrentCardLine() {
  const CardReadReport* report = CardReadReport::Scope::Current();
  return report != nullptr ? report->Line() : 0;
}

// Call this only once the block has been read, since a card not yet seen counts as missing. The
// problem goes to the block's first line, as an absent card has no line of its own.
void NoteMissingCard(int beginLine, const std::string& blockKeyword, const std::string& keyword) {
  CardReadReport* report = CardReadReport::Scope::Current();
  if (report != nullptr && !report->SawCardAfter(keyword, beginLine)) {
    report->AddOnLine(beginLine, MissingCardProblem(blockKeyword, keyword));
  }
}

std::string DamagedTextExcerpt(const std::string& text) {
  return TextHelpers::Abridged(text, kExcerptCharacters);
}

// This and the functions after it only build the text; filing it is left to the caller. Since Add
// compares whole wordings, the same keyword with the same bad value on two lines is listed once,
// under the first.
std::string NotANumberProblem(const std::string& keyword, const std::string& value) {
  return "The card " + DamagedTextExcerpt(keyword) + " holds " + Quoted(value) +
         ", which is not a number; 0 was used.";
}

std::string NotAFiniteNumberProblem(const std::string& keyword, const std::string& value) {
  return "The card " + DamagedTextExcerpt(keyword) + " holds " + Quoted(value) +
         ", which is not a finite number within range; 0 was used.";
}

// Unlike NotANumberProblem, this names the number that was used: value 0.03x with used 0.03 ends
// in "0.03 was used."
std::string TextAfterNumberProblem(const std::string& keyword, const std::string& value,
                                   const std::string& used) {
  return "The card " + DamagedTextExcerpt(keyword) + " holds " + Quoted(value) +
         ", which is not a number; " + used + " was used.";
}

std::string UnknownCardProblem(const std::string& keyword) {
  return "The card " + DamagedTextExcerpt(keyword) +
         " is not one of this block's cards; it was not read and will not be saved.";
}

// Differs from UnknownCardProblem in what is lost: here the reading of the analysis stopped at the
// card, there only the card itself was skipped.
std::string CardEndsBlockProblem(const std::string& keyword) {
  return "The card " + DamagedTextExcerpt(keyword) +
         " is not one of this block's cards; the rest of the analysis was not read.";
}

// Continues an UnknownCardProblem, to which "after it" refers, so it makes sense only behind one.
// Noun and verbs follow the count: 1 gives "1 more card", "is" and "it was", while 4 gives "4 more
// cards", "are" and "they were".
std::string MoreUnknownCardsProblem(int count) {
  return TextHelpers::IntToText(count) + (count == 1 ? " more card" : " more cards") +
         " after it, up to this line, " + (count == 1 ? "is" : "are") +
         " not one of this block's cards either; " + (count == 1 ? "it was" : "they were") +
         " not read and will not be saved.";
}

// One of three wordings for a count outside 0 to maxCount, which differ in what the reader did: it
// stopped here, it kept the count (CountKeptProblem), or it read the lines all the same
// (CountOutOfBoundsLinesReadProblem). The caller must pick the one that fits, as the user learns
// from it what was lost.
std::string CountOutOfBoundsProblem(const std::string& keyword, const std::string& value,
                                    int maxCount) {
  return "The count " + keyword + " " + DamagedTextExcerpt(value) + " is outside 0 to " +
         TextHelpers::IntToText(maxCount) + "; the rest of the analysis was not read.";
}

std::string CountKeptProblem(const std::string& keyword, const std::string& value, int maxCount) {
  return "The count " + keyword + " " + DamagedTextExcerpt(value) + " is outside 0 to " +
         TextHelpers::IntToText(maxCount) + "; it was kept as it stands.";
}

std::string CountOutOfBoundsLinesReadProblem(const std::string& keyword, const std::string& value,
                                             int maxCount, const std::string& what) {
  return "The count " + keyword + " " + DamagedTextExcerpt(value) + " is outside 0 to " +
         TextHelpers::IntToText(maxCount) + "; the " + what + " that follow it were read.";
}

// Only for a value that was replaced by the first choice; ChoiceKeptProblem is for one left as it
// stands.
std::string ChoiceOutOfListProblem(const std::string& keyword, const std::string& value) {
  return "The card " + keyword + " holds " + DamagedTextExcerpt(value) +
         ", which is not one of its choices; the first choice was used.";
}

std::string ChoiceKeptProblem(const std::string& keyword, const std::string& value) {
  return "The card " + keyword + " holds " + DamagedTextExcerpt(value) +
         ", which is not one of its choices; it was kept as it stands.";
}

// The set argument is the flag as it was read, so the message tells which way the unclear text was
// taken.
std::string NotAFlagProblem(const std::string& keyword, const std::string& value, bool set) {
  return "The card " + DamagedTextExcerpt(keyword) + " holds " + Quoted(value) +
         ", which is neither 0 nor 1; it was read as " + (set ? "1" : "0") + ".";
}

std::string TextAfterQuoteProblem(const std::string& keyword, const std::string& text) {
  return "The card " + DamagedTextExcerpt(keyword) + " holds " + Quoted(text) +
         " after its closing quote; that text was not read and will not be saved.";
}

std::string TextAfterKeywordProblem(const std::string& keyword, const std::string& text) {
  return "The keyword " + DamagedTextExcerpt(keyword) +
         ", which stands alone on its line, is "
         "followed by " +
         Quoted(text) + "; that text was not read and will not be saved.";
}

std::string TextAfterFieldProblem(const std::string& keyword, const std::string& text) {
  return "The card " + DamagedTextExcerpt(keyword) + " holds " + Quoted(text) +
         " after its padded field; that text was not read and will not be saved.";
}

// Here used is a whole clause, not a value as in TextAfterNumberProblem, and must come without a
// full stop, which is added here.
std::string NotAGuidProblem(const std::string& keyword, const std::string& value,
                            const std::string& used) {
  return "The card " + DamagedTextExcerpt(keyword) + " holds " + Quoted(value) +
         ", which is not a GUID; " + used + ".";
}

std::string TextAfterGuidProblem(const std::string& keyword, const std::string& value) {
  return "The card " + DamagedTextExcerpt(keyword) + " holds " + Quoted(value) +
         ", which is a GUID followed by other text; the GUID was used, and the text after it "
         "was not read and will not be saved.";
}

std::string TextBeforeQuoteProblem(const std::string& keyword, const std::string& text) {
  return "The card " + DamagedTextExcerpt(keyword) + " holds " + Quoted(text) +
         " before its opening quote; that text was not read and will not be saved.";
}

std::string UnclosedQuoteProblem(const std::string& keyword, const std::string& value) {
  return "The card " + DamagedTextExcerpt(keyword) + " holds " + Quoted(value) +
         ", whose quote is not closed on its line; the text was read to the end of the line.";
}

std::string RanOnQuoteProblem(const std::string& keyword, const std::string& value) {
  return "The card " + DamagedTextExcerpt(keyword) + " holds " + Quoted(value) +
         ", whose text runs on into a quoted card of its own or to the end of the file (a "
         "quote or a line end was lost); what it ran over was read as part of the text.";
}

std::string NoOpeningQuoteProblem(const std::string& keyword, const std::string& value) {
  return "The card " + DamagedTextExcerpt(keyword) + " holds " + Quoted(value) +
         ", which has a closing quote but no opening quote; the text was read without it.";
}

std::string RepeatedCardProblem(const std::string& keyword, const std::string& first,
                                int firstLine) {
  return "The card " + DamagedTextExcerpt(keyword) +
         " stands a second time in this block, which holds it once (the first" +
         (keyword == first ? std::string() : ", " + DamagedTextExcerpt(first) + ",") + " on line " +
         TextHelpers::IntToText(firstLine) + "); the value read last was used.";
}

std::string NulByteProblem(const std::string& line) {
  return "The line " + Quoted(line) +
         " held a NUL byte, which no card holds; it was read without it, which joined the text "
         "on either side of it.";
}

std::string QuoteBeforeKeywordProblem(const std::string& line) {
  return "The line " + Quoted(line) +
         " begins with a quote, where no text begins; it was read without the quote.";
}

std::string TextAfterEndProblem(const std::string& endKeyword, const std::string& line) {
  return "The file goes on after its end card " + endKeyword + " with " + Quoted(line) +
         "; what follows the end was not read and will not be saved.";
}

// Here read is the number of value lines found, and the noun follows it, not the count: a count of
// 5 with 1 line read gives "5 stands before 1 value line only".
std::string FewerValueLinesProblem(const std::string& keyword, int count, int read) {
  return "The count " + keyword + " " + TextHelpers::IntToText(count) + " stands before " +
         TextHelpers::IntToText(read) + (read == 1 ? " value line" : " value lines") +
         " only; the values read were kept, and a save counts them.";
}

// Names the block too, because NoteMissingCard files this on the block's first line, where the
// card itself cannot be found.
std::string MissingCardProblem(const std::string& blockKeyword, const std::string& keyword) {
  return "The block " + blockKeyword + " holds no card " + keyword +
         ", which identifies it; it was read with that card's default.";
}

// The where text completes "which is", so it has to be a phrase that tells the place or range of
// the value.
std::string ValueNotUsedProblem(const std::string& keyword, const std::string& value,
                                const std::string& where) {
  return "The card " + DamagedTextExcerpt(keyword) + " holds " + DamagedTextExcerpt(value) +
         ", which is " + where + "; it was not used.";
}

}  // namespace KeywordCards
