#include "core/CardTable.h"

#include <charconv>

#include "core/CardReadReport.h"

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

namespace {

// Whether the first word is a number as a file would hold one ("1.5", "-3", "2e-8"); text
// after it ("1.5ft") reads as before and is not a problem, since the number is there.
bool StartsWithNumber(const std::string& word) {
  double value = 0.0;
  const char* begin = word.c_str();
  if (*begin == '+') {
    ++begin;
  }
  const char* end = word.c_str() + word.size();
  const auto result = std::from_chars(begin, end, value);
  return result.ec != std::errc::invalid_argument && result.ptr != begin;
}

// The choice as read, with the problem noted when it lies outside 0 to count - 1.
int ChoiceAsRead(const Card& card, int count,
                 std::string (*problem)(const std::string& keyword, const std::string& value)) {
  const int choice = CardInt(card);
  if (choice < 0 || choice >= count) {
    ReportCardProblem(problem(card.keyword, card.firstWord));
  }
  return choice;
}

void NoteIfNotANumber(const Card& card) {
  if (!StartsWithNumber(card.firstWord)) {
    ReportCardProblem(NotANumberProblem(card.keyword, card.value));
  }
}

}  // namespace

double CardReal(const Card& card) {
  NoteIfNotANumber(card);
  return TextHelpers::ParseLeadingDouble(card.firstWord);
}

int CardInt(const Card& card) {
  NoteIfNotANumber(card);
  return TextHelpers::ParseLeadingInt(card.firstWord);
}

bool CardFlag(const Card& card) {
  NoteIfNotANumber(card);
  return TextHelpers::CardValueToBool(card.firstWord);
}

std::string CardText(Card& card) {
  return ReadQuotedValue(card.value, nullptr);
}

std::string CardLongText(Card& card, std::FILE* in) {
  return ReadQuotedValue(card.value, in);
}

bool CardCount(const Card& card, int maxCount, int& count) {
  count = CardInt(card);
  if (count < 0 || count > maxCount) {
    ReportCardProblem(CountOutOfBoundsProblem(card.keyword, card.firstWord, maxCount));
    count = 0;
    return false;
  }
  return true;
}

int CardChoice(const Card& card, int count) {
  const int choice = ChoiceAsRead(card, count, ChoiceOutOfListProblem);
  return choice < 0 || choice >= count ? 0 : choice;
}

int CardKeptChoice(const Card& card, int count) {
  return ChoiceAsRead(card, count, ChoiceKeptProblem);
}

}  // namespace KeywordCards
