// The fields of a card table by keyword, in any case: a block's reader looks up each card it
// reads here, where a search of its hundreds of fields, card by card, was most of reading.
// Built once with the table; holds field positions, not the fields.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace KeywordCards {

class CardKeywordIndex {
 public:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  CardKeywordIndex();

  // The field at the position, with what it does: it takes its card (reads it or ends the
  // block), reads it, writes it. The first field that takes a keyword is its taker.
  void Add(const std::string& keyword, std::size_t position, bool takes, bool reads, bool writes);

  // The position of the first field that takes the keyword's card; kNone when none does.
  std::size_t Taker(const std::string& keyword) const;
  // Whether a field of the keyword reads its card, or writes it.
  bool Reads(const std::string& keyword) const;
  bool Writes(const std::string& keyword) const;

 private:
  struct Uses;
  // Shared: a table is built once and only read after.
  std::shared_ptr<Uses> m_uses;
};

}  // namespace KeywordCards
