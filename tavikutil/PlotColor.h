// The four-byte colour of the plot layer: red, green, blue and a fourth byte that only
// custom legend entries pass on. As a chart colour value it is red + 256 x green +
// 65536 x blue.
#pragma once

#include <cstdint>

class MUcolor {
 public:
  MUcolor() = default;
  MUcolor(unsigned char red, unsigned char green, unsigned char blue, unsigned char fourth = 0)
      : m_red(red), m_green(green), m_blue(blue), m_fourth(fourth) {}

  // The colour value without the fourth byte; FromValue reads one back.
  std::uint32_t Value() const { return m_red + 256u * m_green + 65536u * m_blue; }
  // All four bytes, for custom legend entries.
  std::uint32_t FullValue() const { return Value() + 16777216u * m_fourth; }
  static MUcolor FromValue(std::uint32_t value) {
    return MUcolor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF, (value >> 24) & 0xFF);
  }

  unsigned char Red() const { return m_red; }
  unsigned char Green() const { return m_green; }
  unsigned char Blue() const { return m_blue; }
  unsigned char Fourth() const { return m_fourth; }

  // The fourth byte takes part in neither comparison.
  bool operator==(const MUcolor& other) const {
    return m_red == other.m_red && m_green == other.m_green && m_blue == other.m_blue;
  }
  bool operator!=(const MUcolor& other) const { return !(*this == other); }
  bool operator<(const MUcolor& other) const {
    if (m_red != other.m_red)
      return m_red < other.m_red;
    if (m_green != other.m_green)
      return m_green < other.m_green;
    return m_blue < other.m_blue;
  }

 private:
  unsigned char m_red = 0;
  unsigned char m_green = 0;
  unsigned char m_blue = 0;
  unsigned char m_fourth = 0;
};
