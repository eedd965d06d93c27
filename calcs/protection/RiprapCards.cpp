/*
 * Turns riprap values into keyword lines and back: the typed writers format a value and share one
 * line builder, while reading runs one loop that maps keywords to codes and hands each card to a
 * callback.
 */
#include "calcs/protection/RiprapCards.h"

#include "core/KeywordTables.h"
#include "core/TextHelpers.h"

namespace RiprapCalcs {

namespace {

bool WriteLine(const std::string& indent, const std::string& keyword, const std::string& value,
               std::FILE* out) {
  return KeywordCards::WriteText(indent + KeywordCards::PadKeyword(keyword) + " " + value + "\n",
                                 out);
}

}  // namespace

bool WriteRealLine(const std::string& indent, const std::string& keyword, double value,
                   std::FILE* out) {
  return WriteLine(indent, keyword, TextHelpers::FormatCardReal(value), out);
}

bool WriteIntLine(const std::string& indent, const std::string& keyword, int value,
                  std::FILE* out) {
  return WriteLine(indent, keyword, TextHelpers::IntToText(value), out);
}

bool WriteFlagLine(const std::string& indent, const std::string& keyword, bool value,
                   std::FILE* out) {
  return WriteLine(indent, keyword, value ? "1" : "0", out);
}

bool ReadRiprapCards(std::FILE* in, unsigned endCode, const CardHandler& handler) {
  KeywordCards::Card card;
  while (KeywordCards::ReadCard(in, card)) {
    const unsigned code = KeywordTables::MapRiprapKeyword(card.keyword);
    // The end card is consumed here without reaching the handler, so reading resumes after it.
    if (code == endCode) {
      return true;
    }
    handler(code, card);
  }
  return false;
}

bool WriteRealBlock(const std::string& name,
                    std::initializer_list<std::pair<const char*, double>> cards, std::FILE* out) {
  bool ok = KeywordCards::WriteText("\t" + name + "\n", out);
  for (const auto& [keyword, value] : cards) {
    // The write stands left of && so that an earlier failure cannot short-circuit it, while ok
    // still carries that failure.
    ok = WriteRealLine("\t", keyword, value, out) && ok;
  }
  return KeywordCards::WriteText("\tEND" + name + "\n", out) && ok;
}

bool ReadRealBlock(std::FILE* in, unsigned endCode,
                   std::initializer_list<std::pair<unsigned, double*>> cards) {
  // The captured list does not own its elements; this holds because the handler runs only during
  // this call.
  return ReadRiprapCards(in, endCode, [cards](unsigned code, const KeywordCards::Card& card) {
    for (const auto& [cardCode, value] : cards) {
      // A value whose card is absent keeps what it held; of repeated cards the last one stands.
      if (cardCode == code) {
        *value = CardReal(card);
        return;
      }
    }
  });
}

}  // namespace RiprapCalcs
