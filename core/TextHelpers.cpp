/*
 * Converts between text and numbers without regard to the process locale, and compares, trims,
 * splits and shortens strings. The lenient readers take a number from the front of a text and
 * ignore what follows; ReadTypedNumber and ReadTypedInteger demand that the whole entry be one
 * number and say why it was refused. FormatCardReal writes a value, reads it back through
 * ParseLeadingDouble and switches to another form if too much was lost, so writer and reader
 * depend on each other. LowerAscii underlies the case-blind comparisons and the hash, which keeps
 * them in agreement.
 */
#include "core/TextHelpers.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <locale>
#include <sstream>

namespace TextHelpers {
namespace {

char LowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Skips leading white space and a single '+' sign, which from_chars does not take.
const char* SkipToNumber(const std::string& text) {
  const char* p = text.c_str();
  while (IsWhiteSpace(*p)) {
    ++p;
  }
  // In "+-5" the plus stays, so from_chars fails on it instead of reading -5.
  if (*p == '+' && p[1] != '-') {
    ++p;
  }
  return p;
}

std::ostringstream ClassicStream() {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  return out;
}

}  // namespace

std::size_t FindWhiteSpace(std::string_view text, std::size_t from) {
  for (std::size_t i = from; i < text.size(); ++i) {
    if (IsWhiteSpace(text[i])) {
      return i;
    }
  }
  return std::string_view::npos;
}

std::size_t FindNotWhiteSpace(std::string_view text, std::size_t from) {
  for (std::size_t i = from; i < text.size(); ++i) {
    if (!IsWhiteSpace(text[i])) {
      return i;
    }
  }
  return std::string_view::npos;
}

std::string ToLower(const std::string& text) {
  std::string lower(text);
  for (char& c : lower) {
    c = LowerAscii(c);
  }
  return lower;
}

std::string Abridged(const std::string& text, std::size_t maxCharacters) {
  std::size_t characters = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // A character starts at every byte that does not continue a UTF-8 sequence.
    if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && characters++ == maxCharacters) {
      // Reached only at the start of character maxCharacters + 1, so a text of exactly that length
      // is returned whole: with 3, "abcd" is cut before the d and "abc" is not.
      return text.substr(0, at) + "\xE2\x80\xA6";
    }
  }
  return text;
}

bool EqualsNoCase(const std::string& a, const std::string& b) {
  // The size test comes first because std::equal with three iterators reads as many bytes of b as
  // a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return LowerAscii(x) == LowerAscii(y);
         });
}

std::size_t NoCaseHash::operator()(const std::string& text) const {
  // FNV-1a over the lower-cased bytes.
  std::size_t hash = 14695981039346656037ULL;
  // Lower-casing as EqualsNoCase does is what gives "Abc" and "ABC" one hash; a table breaks if
  // the two functions fold letters differently.
  for (const char c : text) {
    hash = (hash ^ static_cast<unsigned char>(LowerAscii(c))) * 1099511628211ULL;
  }
  return hash;
}

// Stops at the first difference without measuring b first: most comparisons are with
// keywords of a table that differ early.
bool EqualsNoCase(const std::string& a, const char* b) {
  std::size_t i = 0;
  for (; i < a.size(); ++i) {
    if (b[i] == '\0' || LowerAscii(a[i]) != LowerAscii(b[i])) {
      return false;
    }
  }
  return b[i] == '\0';
}

bool TrimLeft(std::string& text) {
  const auto first = std::find_if_not(text.begin(), text.end(), IsWhiteSpace);
  if (first == text.end()) {
    text.clear();
    return false;
  }
  text.erase(text.begin(), first);
  return true;
}

bool TrimRight(std::string& text) {
  const auto last = std::find_if_not(text.rbegin(), text.rend(), IsWhiteSpace);
  if (last == text.rend()) {
    text.clear();
    return false;
  }
  text.erase(last.base(), text.end());
  return true;
}

bool EraseLast(std::string& text, const std::string& pattern) {
  const std::size_t at = text.rfind(pattern);
  if (at == std::string::npos) {
    return false;
  }
  text.erase(at, 1);
  return true;
}

void SplitString(const std::string& text, std::vector<std::string>& tokens,
                 const std::string& delimiters, bool keepQuoted) {
  const std::size_t none = std::string::npos;
  std::size_t searchFrom = 0;
  std::size_t openQuote = text.find('"');
  std::size_t closeQuote = openQuote == none ? none : text.find('"', openQuote + 1);
  std::size_t start = text.find_first_not_of(delimiters);
  std::size_t stop = start == none ? none : text.find_first_of(delimiters, start);
  while (start != none) {
    // Quote positions are compared with the next token's start. With a blank as delimiter, the
    // text a "b c" first yields a; then start and openQuote are both 2, and the run up to
    // closeQuote at 6 becomes one token with its blank kept.
    if (keepQuoted && openQuote != none && openQuote <= start) {
      if (closeQuote == none) {
        tokens.push_back(text.substr(openQuote));
        return;
      }
      tokens.push_back(text.substr(openQuote, closeQuote - openQuote + 1));
      searchFrom = closeQuote + 2;
      start = text.find_first_not_of(delimiters, closeQuote + 1);
    } else {
      tokens.push_back(text.substr(start, stop == none ? none : stop - start));
      start = stop == none ? none : text.find_first_not_of(delimiters, stop);
    }
    openQuote = text.find('"', searchFrom);
    closeQuote = openQuote == none ? none : text.find('"', openQuote + 1);
    stop = start == none ? none : text.find_first_of(delimiters, start);
  }
}

std::string IntToText(int value) {
  // Every card count and flag is written here: no stream (and its locale) per number.
  char digits[16];
  // A 32-bit int needs at most 11 characters, as in -2147483648, so the conversion cannot run out
  // of room and its error code is not looked at.
  const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value);
  return std::string(digits, written.ptr);
}

std::string DoubleToText(double value) {
  std::ostringstream out = ClassicStream();
  out << value;
  std::string text = out ? out.str() : "ERROR";
  DropSignOfZero(text);
  return text;
}

std::string FixedToText(double value, int precision) {
  std::ostringstream out = ClassicStream();
  out.setf(std::ios::fixed, std::ios::floatfield);
  out.precision(precision);
  out << value;
  std::string text = out ? out.str() : "ERROR";
  DropSignOfZero(text);
  return text;
}

void DropSignOfZero(std::string& text) {
  if (text.size() < 2 || text[0] != '-') {
    return;
  }
  // Only the part before the exponent counts, so the digits of "e+000" play no role. Without an
  // exponent find_first_of gives npos, and npos - 1 still reaches the end of the text.
  const std::string mantissa = text.substr(1, text.find_first_of("eE") - 1);
  if (mantissa.find_first_not_of("0.") == std::string::npos &&
      mantissa.find('0') != std::string::npos) {
    text.erase(0, 1);
  }
}

bool TextToDouble(const std::string& text, double& value) {
  const char* begin = SkipToNumber(text);
  const char* end = text.c_str() + text.size();
  double parsed = 0.0;
  const auto result = std::from_chars(begin, end, parsed);
  // from_chars accepts "inf" and "nan" as numbers, hence the separate finite test. result.ptr is
  // not looked at, which is how "12.5 m" reads as 12.5.
  if (result.ec != std::errc() || !std::isfinite(parsed)) {
    value = 0.0;
    return false;
  }
  value = parsed;
  return true;
}

TypedNumber ReadTypedNumber(const std::string& text, double& value) {
  std::string trimmed(text);
  if (!TrimLeft(trimmed) || !TrimRight(trimmed)) {
    return TypedNumber::kEmpty;
  }
  // Tested before the character check, which would report "1,5" as kNotANumber and lose the more
  // helpful reason.
  if (trimmed.find(',') != std::string::npos) {
    return TypedNumber::kComma;
  }
  // Digits, signs, points and exponent marks only: from_chars would also take "inf", "nan"
  // and the infinity of "1e400" read by a looser reader.
  if (trimmed.find_first_not_of("0123456789+-.eE") != std::string::npos) {
    return TypedNumber::kNotANumber;
  }
  const char* begin = trimmed.c_str();
  const char* end = begin + trimmed.size();
  if (*begin == '+' && begin + 1 < end && begin[1] != '-' && begin[1] != '+') {
    ++begin;
  }
  double parsed = 0.0;
  const auto result = std::from_chars(begin, end, parsed);
  // The pointer test separates the two refusals: "1e400" is consumed to its end and is out of
  // range, while "1e400.5" stops at the point and is not a number.
  if (result.ec == std::errc::result_out_of_range && result.ptr == end) {
    return TypedNumber::kOutOfRange;
  }
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(parsed)) {
    return TypedNumber::kNotANumber;
  }
  value = parsed;
  return TypedNumber::kRead;
}

TypedNumber ReadTypedInteger(const std::string& text, int& value) {
  double number = 0.0;
  const TypedNumber reading = ReadTypedNumber(text, number);
  if (reading != TypedNumber::kRead) {
    return reading;
  }
  if (number != std::trunc(number)) {
    return TypedNumber::kNotWhole;
  }
  // Compared as doubles before the cast, which is undefined outside the int range. Both limits are
  // exact in a double, so 2147483647 passes and 2147483648 does not.
  if (number < static_cast<double>(INT_MIN) || number > static_cast<double>(INT_MAX)) {
    return TypedNumber::kOutOfRange;
  }
  value = static_cast<int>(number);
  return TypedNumber::kRead;
}

std::string TypedNumberMessage(const std::string& field, const std::string& text,
                               TypedNumber reading) {
  const char* wanted = nullptr;
  switch (reading) {
    case TypedNumber::kRead:
      return std::string();
    case TypedNumber::kEmpty:
      return field +
             " takes a number: an empty entry was not taken, and the value stays as it "
             "was.";
    case TypedNumber::kComma:
      wanted = "a number with a point as its decimal mark and no thousands separators";
      break;
    case TypedNumber::kNotANumber:
      wanted = "a number";
      break;
    case TypedNumber::kOutOfRange:
      wanted = "a number that the program can hold";
      break;
    case TypedNumber::kNotWhole:
      wanted = "a whole number";
      break;
  }
  return field + " takes " + wanted + ": \"" + Abridged(text, 40) +
         "\" was not taken, and the value stays as it was.";
}

int ParseLeadingInt(const std::string& text) {
  const char* begin = SkipToNumber(text);
  const char* end = text.c_str() + text.size();
  long long parsed = 0;
  const auto result = std::from_chars(begin, end, parsed);
  if (result.ec == std::errc::result_out_of_range) {
    // Beyond even long long nothing was stored in parsed, so the sign character picks the limit.
    return *begin == '-' ? INT_MIN : INT_MAX;
  }
  if (result.ec != std::errc()) {
    return 0;
  }
  if (parsed > INT_MAX) {
    return INT_MAX;
  }
  if (parsed < INT_MIN) {
    return INT_MIN;
  }
  return static_cast<int>(parsed);
}

double ParseLeadingDouble(const std::string& text) {
  double value = 0.0;
  TextToDouble(text, value);
  return value;
}

bool CardValueToBool(const std::string& text) {
  // The fraction is not looked at: "1.9" has the leading integer 1 and is true.
  return ParseLeadingInt(text) == 1;
}

namespace {

// The "%-8lf" text of the value, or the shortest text of the stored type when the fixed
// text does not give the value back.
template <typename Real>
std::string FormatSurvivingReal(Real value, bool survives(Real value, double back)) {
  // The largest double takes 309 digits in fixed notation; with sign, point and six decimals that
  // is 317 characters.
  char buffer[512];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                    std::chars_format::fixed, 6);
  std::string text = result.ec == std::errc() ? std::string(buffer, result.ptr) : "ERROR";
  // 0.0000001 shows the need: its fixed text is "0.000000", which reads back as 0, so the shortest
  // form "1e-07" replaces it and is then padded to 8 characters.
  if (std::isfinite(value) && !survives(value, ParseLeadingDouble(text))) {
    // Called with Real, not double, so that a float gets the few digits that identify it as a
    // float.
    const auto shortest = std::to_chars(buffer, buffer + sizeof buffer, value);
    text.assign(buffer, shortest.ptr);
  }
  if (text.size() < 8) {
    text.append(8 - text.size(), ' ');
  }
  return text;
}

}  // namespace

std::string FormatCardReal(double value) {
  return FormatSurvivingReal<double>(value, [](double real, double back) {
    return real == 0.0 ? back == 0.0
                       : std::fabs(back - real) <= kCardRealTolerance * std::fabs(real);
  });
}

double CardRealReadBack(double value) {
  // An infinity or NaN is passed through, since ParseLeadingDouble would turn its text into 0.
  return std::isfinite(value) ? ParseLeadingDouble(FormatCardReal(value)) : value;
}

std::string FormatCardReal(float value) {
  return FormatSurvivingReal<float>(
      value, [](float real, double back) { return static_cast<float>(back) == real; });
}

}  // namespace TextHelpers
