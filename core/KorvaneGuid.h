// The identity of a calculator across saves: a random (version 4) UUID, written in
// the calculator's block as 36 lower-case hexadecimal digits and dashes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace ZovCalcs {

struct KorvaneGuid {
  std::uint32_t data1 = 0;
  std::uint16_t data2 = 0;
  std::uint16_t data3 = 0;
  std::uint8_t data4[8] = {0, 0, 0, 0, 0, 0, 0, 0};

  bool operator==(const KorvaneGuid& other) const;
  bool operator!=(const KorvaneGuid& other) const { return !(*this == other); }
};

// The length of the 8-4-4-4-12 text form.
inline constexpr std::size_t kGuidTextLength = 36;

// A new random version-4 GUID.
KorvaneGuid CreateGuid();

// The 8-4-4-4-12 text form, lower case, without braces. Never fails here; the bool
// keeps the callers' pattern of checking the conversion.
bool GuidToString(const KorvaneGuid& guid, std::string& text);
// Whether the text is the GUID's text form.
bool GuidHasText(const KorvaneGuid& guid, const std::string& text);

// Parses a GUID text: leading "{" characters are skipped, at most 36 characters are
// taken from there (so a closing brace and anything after it is ignored), and those
// must be exactly the 8-4-4-4-12 hexadecimal form in either case. On failure the GUID
// keeps its value and false is returned.
bool StringToGuid(const std::string& text, KorvaneGuid& guid);
bool StringToGuid(const char* text, KorvaneGuid& guid);

}  // namespace ZovCalcs
