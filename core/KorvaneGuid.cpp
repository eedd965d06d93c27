/*
 * Creates random identifiers and converts them to and from hexadecimal text with dashes. Creation
 * and parsing both fill 16 bytes in the order of the text and let GuidFromBytes pack them into the
 * fields, so a parsed text prints back with the same digits, in lower case.
 */
#include "core/KorvaneGuid.h"

#include <cstring>
#include <random>

namespace ZovCalcs {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return -1;
}

bool IsDashPosition(std::size_t i) {
  return i == 8 || i == 13 || i == 18 || i == 23;
}

// Seeded once, on the first call; later calls continue the same sequence.
std::mt19937_64& Generator() {
  static std::mt19937_64 generator = [] {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device(), device(), device()};
    return std::mt19937_64(seed);
  }();
  return generator;
}

// Packs the first byte as the most significant: 12 34 56 78 becomes 0x12345678, whatever the
// machine's byte order. The first four are widened before shifting, since a byte of 0x80 or more
// shifted by 24 wouldn't fit a signed int.
KorvaneGuid GuidFromBytes(const std::uint8_t (&bytes)[16]) {
  KorvaneGuid guid;
  guid.data1 = (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
               (std::uint32_t{bytes[2]} << 8) | bytes[3];
  guid.data2 = static_cast<std::uint16_t>((bytes[4] << 8) | bytes[5]);
  guid.data3 = static_cast<std::uint16_t>((bytes[6] << 8) | bytes[7]);
  std::memcpy(guid.data4, bytes + 8, 8);
  return guid;
}

}  // namespace

bool KorvaneGuid::operator==(const KorvaneGuid& other) const {
  return data1 == other.data1 && data2 == other.data2 && data3 == other.data3 &&
         std::memcmp(data4, other.data4, sizeof data4) == 0;
}

KorvaneGuid CreateGuid() {
  std::uint8_t bytes[16];
  const std::uint64_t high = Generator()();
  const std::uint64_t low = Generator()();
  for (int i = 0; i < 8; ++i) {
    bytes[i] = static_cast<std::uint8_t>(high >> (8 * i));
    bytes[8 + i] = static_cast<std::uint8_t>(low >> (8 * i));
  }
  // Version 4 in the top nibble of data3, the RFC 4122 variant in data4[0].
  bytes[6] = static_cast<std::uint8_t>(0x40 | (bytes[6] & 0x0F));
  // Keeps the low six bits and forces the top two to 10: 0xFF becomes 0xBF, so this byte's first
  // digit is 8, 9, a or b.
  bytes[8] = static_cast<std::uint8_t>(0x80 | (bytes[8] & 0x3F));
  return GuidFromBytes(bytes);
}

bool GuidToString(const KorvaneGuid& guid, std::string& text) {
  char buffer[kGuidTextLength + 1];
  std::snprintf(buffer, sizeof buffer, "%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x",
                static_cast<unsigned>(guid.data1), static_cast<unsigned>(guid.data2),
                static_cast<unsigned>(guid.data3), guid.data4[0], guid.data4[1], guid.data4[2],
                guid.data4[3], guid.data4[4], guid.data4[5], guid.data4[6], guid.data4[7]);
  text.assign(buffer, kGuidTextLength);
  return true;
}

// Compares exact text, so upper-case digits or braces don't match here, although StringToGuid
// accepts both.
bool GuidHasText(const KorvaneGuid& guid, const std::string& text) {
  std::string own;
  GuidToString(guid, own);
  return own == text;
}

// Skips leading braces and ignores whatever follows the fixed length, such as a closing brace. On
// failure guid is left unchanged.
bool StringToGuid(const std::string& text, KorvaneGuid& guid) {
  std::size_t start = text.find_first_not_of('{');
  if (start == std::string::npos) {
    start = 0;
  }
  const std::string digits = text.substr(start, kGuidTextLength);
  if (digits.size() != kGuidTextLength) {
    return false;
  }
  std::uint8_t bytes[16];
  std::size_t byteIndex = 0;
  for (std::size_t i = 0; i < kGuidTextLength;) {
    if (IsDashPosition(i)) {
      if (digits[i] != '-') {
        return false;
      }
      ++i;
      continue;
    }
    // Digit pairs never straddle a dash, because each group between dashes has an even length; the
    // length check above keeps i + 1 in range.
    const int high = HexValue(digits[i]);
    const int low = HexValue(digits[i + 1]);
    if (high < 0 || low < 0) {
      return false;
    }
    bytes[byteIndex++] = static_cast<std::uint8_t>((high << 4) | low);
    i += 2;
  }
  guid = GuidFromBytes(bytes);
  return true;
}

// A null pointer is read as empty text, which fails the length check and returns false.
bool StringToGuid(const char* text, KorvaneGuid& guid) {
  return StringToGuid(std::string(text != nullptr ? text : ""), guid);
}

}  // namespace ZovCalcs
