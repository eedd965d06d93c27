// Text in memory is UTF-8. Old project files were written in Windows-1252; a line
// that is not valid UTF-8 is taken as Windows-1252 and converted, line by line.
#pragma once

#include <string>

namespace TextEncoding {

// True when the bytes form valid UTF-8 (no overlong forms, no surrogates, nothing
// above U+10FFFF).
bool IsValidUtf8(const std::string& text);

// The bytes of the character that the text begins with, as its lead byte announces them (1
// for ASCII, and for a byte that leads nothing), at most the text's size; 0 for an empty text.
std::size_t Utf8SequenceLength(const std::string& text);

// Every byte taken as a Windows-1252 character, converted to UTF-8. The five bytes
// that code page leaves undefined become the C1 control of the same number.
std::string Windows1252ToUtf8(const std::string& text);

// The text itself when it is valid UTF-8, else its Windows-1252 reading.
std::string ToUtf8(const std::string& text);
// The same in place: valid UTF-8 is left as it is, without a copy.
void MakeUtf8(std::string& text);

}  // namespace TextEncoding
