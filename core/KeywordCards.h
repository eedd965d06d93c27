// The card grammar of every keyword file (project file, x/y series, profile files).
// A card is one line: the keyword left-justified in 20 characters, one blank, the
// value. Blocks open with a keyword alone on a line and close with their end keyword.
// Files are written as UTF-8 with "\n" line ends; readers accept CRLF as well.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace KeywordCards {

// Writers return whether every byte reached the stream; a caller that must know
// checks the stream once at the end (ferror), since the error state is sticky.
bool WriteText(const std::string& text, std::FILE* out);
bool WriteTextLine(const std::string& text, std::FILE* out);
// The keyword padded to 20 characters, one blank, the value text and "\n".
bool WriteCard(const std::string& keyword, const std::string& valueText, std::FILE* out);
// The indent and the keyword left-justified in a field of `field` characters (counted from
// the line's start), one blank, the value text and "\n".
bool WriteFieldCard(const std::string& indent, const std::string& keyword, std::size_t field,
                    const std::string& valueText, std::FILE* out);
bool WriteIntCard(const std::string& keyword, int value, std::FILE* out);
bool WriteUnsignedCard(const std::string& keyword, unsigned value, std::FILE* out);
bool WriteDoubleCard(const std::string& keyword, double value, std::FILE* out);
bool WriteFloatCard(const std::string& keyword, float value, std::FILE* out);
bool WriteBoolCard(const std::string& keyword, bool value, std::FILE* out);
// The value between double quotes. A double quote inside the value is written as two
// apostrophes: the grammar has no escape, and the value must end at its own quote.
bool WriteStringCard(const std::string& keyword, const std::string& value, std::FILE* out);

// A block kept line for line: its opening keyword, the lines, its end keyword.
bool WriteVerbatimBlock(const std::string& blockKeyword, const std::vector<std::string>& lines,
                        const std::string& endKeyword, std::FILE* out);

// The keyword left-justified in a field of 20 characters ("%-20s").
std::string PadKeyword(const std::string& keyword);
// A text made safe for a quoted card: every double quote becomes two apostrophes.
std::string QuoteSafe(const std::string& value);
// The text made safe and between double quotes, as a quoted card holds it.
std::string QuotedText(const std::string& value);
// The message that refuses a text typed with a double quote into the field (a title): a quoted
// card has no place for one, and it would read back as two apostrophes. Empty when the text
// holds none.
std::string DoubleQuoteRefusal(const std::string& field, const std::string& text);

// The next line of the stream without its line end; false at the end of the file.
// NUL bytes are dropped and named as a problem of the line in the open read report (no save
// writes one), all trailing carriage returns are stripped (a carriage
// return inside the line is kept), and a line that is not valid UTF-8 is converted
// from Windows-1252. A last line without a line end is still a line; a last line
// holding only Ctrl-Z is the end of the file.
bool ReadCardLine(std::string& line, std::FILE* in);

// The line's first word (the keyword, a leading double quote dropped), and in `rest` what
// follows its first blank; an empty word for an empty or all-blank line.
std::string_view FirstWord(std::string_view line, std::string_view* rest = nullptr);

// Splits the line into its first word (the keyword, a leading double quote dropped)
// and the trimmed rest, left in the line; false for an empty or all-blank line.
bool SplitKeywordAndValue(std::string& line, std::string& keyword);
bool SplitCard(std::string& line, std::string& keyword);

// The text between the quotes of a quoted card's value, reading further lines from
// the stream when the closing quote is not on the first line; continuation lines are
// joined with "\n". Reading ends at the closing quote or at the end of the file. Without a
// stream (a one-line text such as a name) an unclosed quote ends at the end of its line.
// The result is also left in the value argument.
std::string ReadQuotedValue(std::string& value, std::FILE* in);

// One card as the block readers use it.
struct Card {
  std::string keyword;    // the first word of the line
  std::string value;      // the trimmed rest of the line
  std::string firstWord;  // the first word of the value
};

// Reads and splits the next line; false at the end of the file (card left empty). A quote
// before the keyword is dropped and noted as a problem of the line, since no save writes one.
bool ReadCard(std::FILE* in, Card& card);

// Notes text after a keyword that stands alone on its line (a block's opening or end line):
// a card joined to it by a lost line end, which a save would not write.
void NoteTextAfterKeyword(const Card& card);

// Reads the stream to its end after the file's end card (endKeyword): anything but blank
// lines (a block or a file appended, stray text) is noted on its first line, since a save
// would drop it.
void NoteTextAfterEnd(const std::string& endKeyword, std::FILE* in);

// The card's quoted value as ReadQuotedValue reads it (further lines from the stream when
// one is given). Text before the opening quote and text after the closing quote, which a
// save would not write, are noted as problems of the card; so are a lost opening quote, a
// one-line value's lost closing quote, and a value that ran on into a quoted card.
std::string ReadQuotedCard(Card& card, std::FILE* in);

// A card joined to a quoted value by a lost line end, when that card is itself quoted: the
// value's text from an inner quote on, when after it (and one character that took the
// line end's place, and blanks) stands a keyword that isKeyword knows; empty when there is
// none. Inner quotes of older files ("12" pipe") are text, not such a card.
std::string JoinedQuotedCard(const std::string& value,
                             const std::function<bool(const std::string&)>& isKeyword);
// Notes a card joined to the card's quoted value as text after its closing quote.
void NoteJoinedQuotedCard(const Card& card,
                          const std::function<bool(const std::string&)>& isKeyword);

}  // namespace KeywordCards
