// Small text helpers shared by the keyword files and the calculators. Every number
// conversion here uses the "C" conventions whatever the process locale is, so a
// desktop with a comma decimal separator still reads and writes "0.5".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace TextHelpers {

// The white space of trimming and splitting: space, tab, form feed, vertical tab,
// line feed and carriage return.
inline constexpr const char* kWhiteSpace = " \t\f\v\n\r";

// A character of kWhiteSpace, tested without a search: every card line of a project
// passes the tests below several times, where find_first_of would search kWhiteSpace
// once for each character.
inline bool IsWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\f' || c == '\v' || c == '\n' || c == '\r';
}

// As find_first_of(kWhiteSpace, from) and find_first_not_of(kWhiteSpace, from).
std::size_t FindWhiteSpace(std::string_view text, std::size_t from = 0);
std::size_t FindNotWhiteSpace(std::string_view text, std::size_t from = 0);

// Copy with every ASCII letter lower-cased; other bytes (UTF-8 included) unchanged.
std::string ToLower(const std::string& text);

// The text as a message quotes it: at most maxCharacters characters (UTF-8 sequences kept
// whole), then "…" when it was longer, so that a damaged line of megabytes is quoted in a line.
std::string Abridged(const std::string& text, std::size_t maxCharacters = 80);

// True when both texts are equal but for the case of ASCII letters; the whole texts
// must match (no trimming, no prefix).
bool EqualsNoCase(const std::string& a, const std::string& b);
bool EqualsNoCase(const std::string& a, const char* b);

// Hashes a text as its ASCII letters lower-cased: with EqualsNoCase, the key of a table
// found by keyword in any case.
struct NoCaseHash {
  std::size_t operator()(const std::string& text) const;
};
struct NoCaseEqual {
  bool operator()(const std::string& a, const std::string& b) const { return EqualsNoCase(a, b); }
};

// Remove white space from the start / end in place; false (text left empty) when the
// text held nothing but white space.
bool TrimLeft(std::string& text);
bool TrimRight(std::string& text);

// Remove the single character at the last occurrence of the pattern; false when the
// pattern does not occur.
bool EraseLast(std::string& text, const std::string& pattern);

// Append the tokens of the text to the list. Every character of the delimiters
// separates tokens; empty tokens are never produced. With keepQuoted a run between
// double quotes stays one token, quotes included; an unmatched opening quote makes
// one token that runs to the end of the text.
void SplitString(const std::string& text, std::vector<std::string>& tokens,
                 const std::string& delimiters, bool keepQuoted);

// Numbers as text: decimal digits; six significant digits (like "%g"); fixed notation
// with the given number of decimals. "ERROR" when the conversion fails. A number that
// shows as zero shows without a sign.
std::string IntToText(int value);
std::string DoubleToText(double value);
std::string FixedToText(double value, int precision);
// Drops the minus sign of a number text whose digits are all zero ("-0.00", "-0",
// "-0.0e+000"): a negative value rounded to zero, or a negative zero, is shown as zero.
void DropSignOfZero(std::string& text);

// A real number read from the start of the text (leading white space skipped). On
// failure 0 is stored and false returned; trailing characters after a valid number
// are ignored. Infinities and NaN are refused.
bool TextToDouble(const std::string& text, double& value);

// What a number that a person typed reads as. Only one whole number with a point as its
// decimal mark is read, blanks around it aside: nothing is cut off at a comma, a letter or
// a second point, and nothing is left out.
enum class TypedNumber {
  kRead,        // the value holds the number
  kEmpty,       // nothing but white space: refused like any text that is not one number
                // (only an entry that gives a blank a meaning takes it, and shows it so)
  kComma,       // holds a comma, as a decimal mark or a thousands separator
  kNotANumber,  // anything else that is not one number ("abc", "1.2.3", "0x10", "inf")
  kOutOfRange,  // beyond what the program can hold ("1e400")
  kNotWhole,    // a whole number was asked for ("30.5")
};
TypedNumber ReadTypedNumber(const std::string& text, double& value);
// A whole number within the int range; "1e3" is 1000.
TypedNumber ReadTypedInteger(const std::string& text, int& value);
// The message of a refused entry, naming the field and quoting the text (an emptied entry
// is refused too, never read as 0): empty for a number read.
std::string TypedNumberMessage(const std::string& field, const std::string& text,
                               TypedNumber reading);

// The card conversions of atoi and atof: the leading number of the text, 0 when the
// text does not begin with one. Integers out of range are clamped to the int range;
// infinities and NaN give 0.
int ParseLeadingInt(const std::string& text);
double ParseLeadingDouble(const std::string& text);

// True exactly when the leading integer of the text is 1 ("1" and "01" are true; "0",
// "2", "" and "true" are false).
bool CardValueToBool(const std::string& text);

// A real as the card files store it: "%-8lf" under the "C" locale (fixed notation with six
// decimals, left-justified in at least 8 characters) when that text reads back within
// kCardRealTolerance relative (0 exactly for 0); otherwise the shortest text that reads
// back the same double, so that no value is lost in a save. Older readers scan either.
inline constexpr double kCardRealTolerance = 1e-9;
std::string FormatCardReal(double value);
// A member kept in single precision survives when its text reads back the same float.
std::string FormatCardReal(float value);
// The double that the card text of FormatCardReal reads back as: what a value holds after a
// save and a reopen.
double CardRealReadBack(double value);

}  // namespace TextHelpers
