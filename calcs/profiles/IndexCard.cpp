/*
 * Converts list indexes between an int and the unsigned decimal text of a card. Reader and writer
 * serve as the two callbacks of one card field, and the reader returns an index for every input,
 * reporting trouble on the side.
 */
#include "calcs/profiles/IndexCard.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "core/CardReadReport.h"

namespace Profiles {

std::string IndexText(int index) {
  return std::to_string(static_cast<std::uint32_t>(index));
}

int ReadIndexCard(const KeywordCards::Card& card) {
  const std::string& firstWord = card.firstWord;
  const char* first = firstWord.data();
  const char* const last = first + firstWord.size();
  // std::from_chars takes a minus sign but no plus sign.
  if (first != last && *first == '+') {
    ++first;
  }
  // 64 bits let 4294967296 be told from 0 before the value is narrowed.
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  if (error == std::errc::invalid_argument) {
    KeywordCards::ReportCardProblem(KeywordCards::NotANumberProblem(card.keyword, card.value));
    return 0;
  }
  if (error == std::errc::result_out_of_range || value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::uint32_t>::max()) {
    KeywordCards::ReportCardProblem("The card " + card.keyword + " holds " +
                                    KeywordCards::DamagedTextExcerpt(firstWord) +
                                    ", which is no index a file can hold; no entry was used.");
    return -1;
  }
  // Text after the number, in its word or after it (a card joined by a lost line end).
  if (end != last || card.value.size() != firstWord.size()) {
    KeywordCards::ReportCardProblem(KeywordCards::TextAfterNumberProblem(
        card.keyword, card.value, std::string(firstWord.data(), end)));
  }
  // 4294967294 becomes -2, while -2 written with its sign stays -2.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

}  // namespace Profiles
