// What the reader targets check of an input that is one of their clean seeds with one byte
// changed: the read either says what is wrong, or loses nothing of the seed. The seeds are
// read from the folder that KORVANE_FUZZ_SEEDS names, at the target's start.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace one_byte_damage {

// The bytes of every file in the folder.
inline std::vector<std::string> SeedTexts(const char* folder) {
  std::vector<std::string> texts;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    std::ifstream file(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    texts.push_back(bytes.str());
  }
  return texts;
}

// The offset of the one byte in which the input differs from the text; npos when it differs
// in none or in more.
inline std::size_t OneByteChanged(const std::string& text, const std::uint8_t* data,
                                  std::size_t size) {
  if (text.size() != size) {
    return std::string::npos;
  }
  std::size_t changed = std::string::npos;
  for (std::size_t i = 0; i < size; ++i) {
    if (static_cast<std::uint8_t>(text[i]) != data[i]) {
      if (changed != std::string::npos) {
        return std::string::npos;
      }
      changed = i;
    }
  }
  return changed;
}

// The line of the text that holds the offset, with the line after it when the byte there
// is a line end (the two lines it joins or splits).
inline std::string DamagedLine(const std::string& text, std::size_t offset) {
  const std::size_t lineStart = offset == 0 ? std::string::npos : text.rfind('\n', offset - 1);
  const std::size_t begin = lineStart == std::string::npos ? 0 : lineStart + 1;
  const std::size_t end = text.find('\n', offset + 1);
  return text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

// Whether two saves differ in one place only, of at most a few lines on either side: what a
// save of the seed with one card damaged may change (the damaged card, a line it joins or
// splits), never a block or a run of values.
inline bool DifferInOnePlace(const std::string& seedSave, const std::string& save) {
  constexpr std::size_t kLinesOfOneDamage = 2;
  const std::vector<std::string> a = Lines(seedSave);
  const std::vector<std::string> b = Lines(save);
  std::size_t prefix = 0;
  while (prefix < a.size() && prefix < b.size() && a[prefix] == b[prefix]) {
    ++prefix;
  }
  std::size_t suffix = 0;
  while (suffix < a.size() - prefix && suffix < b.size() - prefix &&
         a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix]) {
    ++suffix;
  }
  return a.size() - prefix - suffix <= kLinesOfOneDamage &&
         b.size() - prefix - suffix <= kLinesOfOneDamage;
}

// Every name of the seed is among those read, but one that the damaged line holds.
inline bool KeepsEveryName(const std::vector<std::string>& seedNames, std::vector<std::string> read,
                           const std::string& damagedLine) {
  for (const std::string& name : seedNames) {
    const auto found = std::find(read.begin(), read.end(), name);
    if (found != read.end()) {
      read.erase(found);
    } else if (damagedLine.find(name) == std::string::npos) {
      return false;
    }
  }
  return true;
}

}  // namespace one_byte_damage
