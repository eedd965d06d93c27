#include "core/CardTable.h"

namespace KeywordCards {

bool WriteLaidOutCard(const CardLayout& layout, const std::string& keyword,
                      const std::string& valueText, std::FILE* out) {
  std::string text = layout.indent + keyword;
  const std::size_t field = layout.width + (layout.indentInField ? 0 : layout.indent.size());
  if (text.size() < field) {
    text.append(field - text.size(), ' ');
  }
  return WriteText(text + " " + valueText + "\n", out);
}

double CardReal(const Card& card) {
  return TextHelpers::ParseLeadingDouble(card.firstWord);
}

int CardInt(const Card& card) {
  return TextHelpers::ParseLeadingInt(card.firstWord);
}

bool CardFlag(const Card& card) {
  return TextHelpers::CardValueToBool(card.firstWord);
}

std::string CardText(Card& card, std::FILE* in) {
  return ReadQuotedValue(card.value, in);
}

}  // namespace KeywordCards
