// The narrow string class of the library's interface: the standard string with
// printf-style formatting, sub-strings by position, a forgiving assignment from C text
// and loading from the string table.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "tavikutil/TavikResources.h"

namespace qzn {

template <typename CT>
class CStdStr : public std::basic_string<CT> {
 public:
  using Base = std::basic_string<CT>;

  CStdStr() = default;
  CStdStr(const CT* text) { *this = text; }
  CStdStr(const Base& text) : Base(text) {}
  CStdStr(const CStdStr& other) = default;
  CStdStr& operator=(const CStdStr& other) = default;

  // A null text empties the string; a pointer into the string's own text keeps the
  // part from there to the end.
  CStdStr& operator=(const CT* text) {
    if (text == nullptr) {
      Base::clear();
    } else if (text >= Base::data() && text <= Base::data() + Base::size()) {
      Base tail(text);
      Base::swap(tail);
    } else {
      Base::assign(text);
    }
    return *this;
  }
  CStdStr& operator=(const Base& text) {
    Base::assign(text);
    return *this;
  }

  // The string-table entry with that id; false (and unchanged) when there is none.
  bool LoadString(unsigned id) {
    std::string text;
    if (!qzn::FindStringResource(id, text)) {
      return false;
    }
    Base::assign(text.begin(), text.end());
    return true;
  }

  // The text from first, count characters long or up to the end.
  CStdStr Mid(int first, int count) const {
    first = first < 0 ? 0 : first;
    count = count < 0 ? 0 : count;
    if (static_cast<std::size_t>(first) > Base::size()) {
      return CStdStr();
    }
    return CStdStr(Base::substr(first, count));
  }
  CStdStr Mid(int first) const { return Mid(first, static_cast<int>(Base::size()) - first); }

  // printf-style formatting; the output is cut at 43,008 characters.
  CStdStr& Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
};

template <typename CT>
CStdStr<CT>& CStdStr<CT>::Format(const char* format, ...) {
  static_assert(sizeof(CT) == 1, "Format is built for narrow strings");
  // The work buffer grows through these sizes; the last one bounds the result.
  static constexpr std::size_t kSizes[] = {2048, 6144, 12288, 20480, 30720, 43008};
  std::vector<char> buffer;
  for (const std::size_t size : kSizes) {
    buffer.assign(size + 1, '\0');
    std::va_list arguments;
    va_start(arguments, format);
    const int written = std::vsnprintf(buffer.data(), size + 1, format, arguments);
    va_end(arguments);
    if (written < 0) {
      buffer[0] = '\0';
      break;
    }
    if (static_cast<std::size_t>(written) <= size) {
      break;
    }
  }
  Base::assign(buffer.data());
  return *this;
}

}  // namespace qzn
