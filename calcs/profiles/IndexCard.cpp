#include "calcs/profiles/IndexCard.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace Profiles {

std::string IndexText(int index) {
  return std::to_string(static_cast<std::uint32_t>(index));
}

int ReadIndexCard(const KeywordCards::Card& card) {
  const std::string& firstWord = card.firstWord;
  const char* first = firstWord.data();
  const char* const last = first + firstWord.size();
  if (first != last && *first == '+') {
    ++first;
  }
  std::int64_t value = 0;
  const std::errc error = std::from_chars(first, last, value).ec;
  if (error == std::errc::invalid_argument) {
    return 0;
  }
  if (error == std::errc::result_out_of_range || value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::uint32_t>::max()) {
    return -1;
  }
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

}  // namespace Profiles
