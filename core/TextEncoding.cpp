/*
 * Checks whether bytes are valid UTF-8 and, when they are not, re-encodes them from Windows-1252.
 * ToUtf8 and MakeUtf8 both let IsValidUtf8 decide for the whole string, so one bad byte makes
 * every byte of it be read as Windows-1252, including sequences that were valid on their own.
 */
#include "core/TextEncoding.h"

#include <algorithm>
#include <cstdint>

namespace TextEncoding {
namespace {

// Code points of the bytes 0x80 to 0x9F in Windows-1252.
const char32_t kHighControls[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Writes at most three bytes, enough for code points up to 0xFFFF; the callers pass single bytes
// or kHighControls entries, the largest being 0x2122. 0x20AC gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

bool IsValidUtf8(const std::string& text) {
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n) {
    const auto b0 = static_cast<std::uint8_t>(text[i]);
    if (b0 < 0x80) {
      ++i;
      continue;
    }
    std::size_t length = 0;
    char32_t cp = 0;
    // The smallest code point that needs this length; a smaller result is an overlong form. C0 80
    // decodes to 0, below 0x80, and is refused.
    char32_t minimum = 0;
    if ((b0 & 0xE0) == 0xC0) {
      length = 2;
      cp = b0 & 0x1F;
      minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
      length = 3;
      cp = b0 & 0x0F;
      minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
      length = 4;
      cp = b0 & 0x07;
      minimum = 0x10000;
    } else {
      return false;
    }
    if (i + length > n) {
      return false;
    }
    for (std::size_t k = 1; k < length; ++k) {
      const auto b = static_cast<std::uint8_t>(text[i + k]);
      if ((b & 0xC0) != 0x80) {
        return false;
      }
      cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      return false;
    }
    i += length;
  }
  return true;
}

std::size_t Utf8SequenceLength(const std::string& text) {
  if (text.empty()) {
    return 0;
  }
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = 1;
  if (lead >= 0xC0 && lead < 0xE0) {
    length = 2;
  } else if (lead >= 0xE0 && lead < 0xF0) {
    length = 3;
  } else if (lead >= 0xF0 && lead < 0xF8) {
    length = 4;
  }
  // A lead byte may announce more than a cut-off text holds: a lone 0xE2 gives 1, not 3.
  return std::min(length, text.size());
}

std::string Windows1252ToUtf8(const std::string& text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (const char c : text) {
    const auto b = static_cast<std::uint8_t>(c);
    if (b >= 0x80 && b <= 0x9F) {
      AppendUtf8(out, kHighControls[b - 0x80]);
    } else {
      // Outside 0x80 to 0x9F the byte equals its code point: 0xE9 becomes C3 A9.
      AppendUtf8(out, b);
    }
  }
  return out;
}

std::string ToUtf8(const std::string& text) {
  return IsValidUtf8(text) ? text : Windows1252ToUtf8(text);
}

void MakeUtf8(std::string& text) {
  if (!IsValidUtf8(text)) {
    text = Windows1252ToUtf8(text);
  }
}

}  // namespace TextEncoding
