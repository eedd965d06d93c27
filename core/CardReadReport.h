// What was wrong with the cards of one analysis's block: the readers note each problem as
// they meet it, and the project reader tells the user once per analysis. Stored files
// expect a damaged value to read as 0, so a problem never stops the reading by itself.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/ThreadScope.h"

namespace KeywordCards {

class CardReadReport {
 public:
  // While a scope lives, problems noted on this thread go to its report, and the lines read
  // on this thread are counted, so that each problem names the line it was met on.
  using Scope = ThreadScope<CardReadReport>;

  // The lines of the file before the first line that the readers are handed.
  void SetLinesBefore(int lines) { m_line = lines; }
  // A line was handed to a reader: the line of the problems noted next.
  void CountLine() { ++m_line; }
  // A reader gave the line back to its stream, to be read again.
  void UncountLine() { --m_line; }
  // The line just counted is a card of the keyword with the value's first word: a problem
  // found once the block is read (a value outside its range) is named with its card's line.
  void SeeCard(const std::string& keyword, const std::string& firstWord);

  // A problem met once is kept once, with the line it was first met on. `changedData`: the
  // read replaced or dropped what the file holds, so that a save would not write the file
  // back as it was.
  void Add(const std::string& problem, bool changedData = true);
  // A problem found after its card was read (a link looked up once the whole file is read),
  // named with the card's line.
  void AddOnLine(int line, const std::string& problem, bool changedData = true);
  // The line of the last card read whose value's first word matches; 0 when none does.
  int LineOfLastCard(const std::function<bool(const std::string& firstWord)>& matches) const;
  // The line of the card being read.
  int Line() const { return m_line; }
  // The same, on the line of the card of the keyword that held the value: the last such card
  // read whose value reads as it, else the last card of the keyword, else the line counted
  // last.
  void AddOnCard(const std::string& keyword, double value, const std::string& problem,
                 bool changedData);
  // Whether a card of the keyword was seen on a line after the line.
  bool SawCardAfter(const std::string& keyword, int line) const;
  const std::vector<std::string>& Problems() const { return m_problems; }
  // Each problem led by its line: "Line 52: ...".
  std::vector<std::string> ProblemsWithLines() const;
  bool Empty() const { return m_problems.empty(); }
  // Some problem replaced or dropped data (as opposed to notes on values kept as read).
  bool ChangedData() const { return m_changedData; }

 private:
  std::vector<std::string> m_problems;
  std::vector<int> m_lines;
  struct CardSeen {
    int line;
    std::string firstWord;
  };
  std::unordered_map<std::string, std::vector<CardSeen>> m_cards;  // by lower-case keyword
  int m_line = 0;
  bool m_changedData = false;
};

// Notes a problem with a card of the block being read, whose value was replaced or dropped;
// nothing when no report is open (a reader used outside a project read, as the tests and
// the clipboard do).
void ReportCardProblem(const std::string& problem);
// Notes a card whose value was kept exactly as read (a save writes it back unchanged).
void ReportCardNote(const std::string& note);
// The same for a value checked once its block is read: on the line of the card of the keyword
// that held the value.
void ReportCardNote(const std::string& keyword, double value, const std::string& note);

// Notes, on the line of the card of the keyword read after beginLine, that the value it held
// was replaced by one the read derives from other cards; nothing when no such card was read.
void ReportReplacedCard(int beginLine, const std::string& keyword, double value,
                        const std::string& problem);
// Notes on the line given (a card's, taken with CurrentCardLine as it was read) what was found
// once the block or the file was read; nothing when no report is open. changedData: as for
// CardReadReport::Add.
void ReportOnLine(int line, const std::string& problem, bool changedData = true);
// The line of the card read last in the open report; 0 when no report is open.
int CurrentCardLine();
// Notes, on the line of a block's begin keyword (beginLine, taken with CurrentCardLine when
// that line was read), that no card of the keyword, which identifies the block, was read
// after it.
void NoteMissingCard(int beginLine, const std::string& blockKeyword, const std::string& keyword);

// The part of a damaged text that a message quotes: at most its first 80 characters, then
// "…", so that a damaged line of any length is quoted in a line's worth.
std::string DamagedTextExcerpt(const std::string& text);

// The texts of the common problems, so that every reader says them alike. The value is
// quoted through DamagedTextExcerpt.
std::string NotANumberProblem(const std::string& keyword, const std::string& value);
// A number that a double cannot hold (1e400, -1e-400, a run of thousands of digits), or one
// that is not finite (nan, inf).
std::string NotAFiniteNumberProblem(const std::string& keyword, const std::string& value);
// A number followed by other text ("21x"): the number was used.
std::string TextAfterNumberProblem(const std::string& keyword, const std::string& value,
                                   const std::string& used);
// A keyword that no card of the block reads.
std::string UnknownCardProblem(const std::string& keyword);
// A keyword that no card of a block holding no foreign cards reads: the block ends there.
std::string CardEndsBlockProblem(const std::string& keyword);
// The count of such cards after the first one named.
std::string MoreUnknownCardsProblem(int count);
std::string CountOutOfBoundsProblem(const std::string& keyword, const std::string& value,
                                    int maxCount);
// A count outside its bounds that sizes nothing, kept as read.
std::string CountKeptProblem(const std::string& keyword, const std::string& value, int maxCount);
// A count outside its bounds whose lines mark their own end, so that they were read all
// the same (what names the lines: "point lines", "value lines").
std::string CountOutOfBoundsLinesReadProblem(const std::string& keyword, const std::string& value,
                                             int maxCount, const std::string& what);
std::string ChoiceOutOfListProblem(const std::string& keyword, const std::string& value);
std::string ChoiceKeptProblem(const std::string& keyword, const std::string& value);
// A flag holding anything but 0 or 1: it was read as set or clear, as its block reads it.
std::string NotAFlagProblem(const std::string& keyword, const std::string& value, bool set);
// Text after the closing quote of a quoted value (a lost line end that joined the next card
// to it): the value was read up to its quote, the text after it dropped.
std::string TextAfterQuoteProblem(const std::string& keyword, const std::string& text);
// Text after a keyword that stands alone on its line (a card joined to it by a lost line end).
std::string TextAfterKeywordProblem(const std::string& keyword, const std::string& text);
// Text after a value padded to its field (a card joined to it by a lost line end).
std::string TextAfterFieldProblem(const std::string& keyword, const std::string& text);
// A value that does not begin with a GUID; `used` says what is used instead.
std::string NotAGuidProblem(const std::string& keyword, const std::string& value,
                            const std::string& used);
// A GUID followed by other text (a card joined to it by a lost line end): the GUID was used.
std::string TextAfterGuidProblem(const std::string& keyword, const std::string& value);
// Text between the keyword of a quoted card and its opening quote: the value was read from
// its quote on, that text dropped.
std::string TextBeforeQuoteProblem(const std::string& keyword, const std::string& text);
// A quoted value on one line that has lost its closing quote: read to the end of its line.
std::string UnclosedQuoteProblem(const std::string& keyword, const std::string& value);
// A quoted value over several lines that ran on into a quoted card or to the end of the file
// (its closing quote lost, or the line end after it).
std::string RanOnQuoteProblem(const std::string& keyword, const std::string& value);
// A value that ends in a quote but has lost its opening quote: read without the quote.
std::string NoOpeningQuoteProblem(const std::string& keyword, const std::string& value);
// A card that its block holds once, met again in the block (keywords are read in any
// case, so "xSERIES" is a second XSERIES; `first` is the keyword as the first one wrote it,
// on firstLine): the value read last was used.
std::string RepeatedCardProblem(const std::string& keyword, const std::string& first,
                                int firstLine);
// A line that held a NUL byte, which no save writes: the line as read, without it.
std::string NulByteProblem(const std::string& line);
// A line that begins with a quote where no text begins (before a keyword or a value line's
// number): the line as read, which was read without the quote.
std::string QuoteBeforeKeywordProblem(const std::string& line);
// Text on a line after the end card of the file (endKeyword).
std::string TextAfterEndProblem(const std::string& endKeyword, const std::string& line);
// A count card whose value lines stop before its count (at a card, or at the block's end):
// the lines read were kept.
std::string FewerValueLinesProblem(const std::string& keyword, int count, int read);
// A block (its begin keyword) without the card that identifies it: it was read with that
// card's default.
std::string MissingCardProblem(const std::string& blockKeyword, const std::string& keyword);
// A value that lies outside what its card may hold, so that it was not used; `where` says
// where it lies ("outside 0 to 10", "above 10").
std::string ValueNotUsedProblem(const std::string& keyword, const std::string& value,
                                const std::string& where);

}  // namespace KeywordCards
