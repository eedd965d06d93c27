// Plain-text data files read line by line, with the values taken off each line one
// token at a time. Tokens are separated by blanks, commas, tabs, carriage returns and
// line feeds; a token may be quoted. Numbers are read under the "C" conventions.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// The next line of the file without its line end (trailing carriage returns removed);
// NUL bytes are dropped and a line that is not valid UTF-8 is converted from
// Windows-1252, so labels keep their letters. A last line without a line end is still a
// line; a last line holding only Ctrl-Z is the end of the file. False at the end of the
// file. Each line read counts on the file's line count.
bool daGetLine(std::string& line, std::FILE* file);

// Takes the next token off the line (a quoted token without its quotes) and the
// separators after it. False for a line with no token, or whose opening quote has no
// closing quote.
bool daGetText(std::string& line, std::string& token);

// Takes the next token off the line as text (as daGetText), or as a number: false, with
// the line left as it was, when the token does not begin with a finite number. The
// integer forms truncate toward zero; an unsigned value keeps the low 32 bits of its
// 64-bit integer part, an unsigned char the low byte of its int part, and a bool is
// true when the int part is not 0. Values outside the range of those parts are refused.
bool daReadData(std::string& line, std::string& text);
bool daReadData(std::string& line, double& value);
bool daReadData(std::string& line, float& value);
bool daReadData(std::string& line, int& value);
bool daReadData(std::string& line, unsigned int& value);
bool daReadData(std::string& line, unsigned char& value);
bool daReadData(std::string& line, bool& value);

// The same through a pointer; false for a null pointer.
template <typename Value>
bool daReadData(std::string& line, Value* value) {
  return value != nullptr && daReadData(line, *value);
}

// The count of lines read from the file: -1 before the first, 0 after it. Counts are
// kept per file handle, so a later file with the same handle goes on counting unless
// its count is set.
void daSetLineCount(std::FILE* file, std::int32_t count);
std::int32_t daGetLineCount(std::FILE* file);
