/*
 * Turns the text of one card into a number, flag, count, choice or GUID, and notes whatever a save
 * would not write back as read. The value readers rest on one number parser, which yields 0 for a
 * damaged number, so a range check after it sees a number in any case. Problems go to the report
 * open on the current thread, which also supplies the line kept for a card whose fault can show
 * only later. For such a card the order is mark, take, then report.
 */
#include "core/CardTable.h"

#include <charconv>
#include <cmath>

#include "core/CardReadReport.h"
#include "core/KorvaneGuid.h"

namespace KeywordCards {

bool WriteLaidOutCard(const CardLayout& layout, const std::string& keyword,
                      const std::string& valueText, std::FILE* out) {
  // WriteFieldCard is handed a width that includes the indent: an indent of 2 in a field of 20
  // gives 22, or 20 when indentInField is set.
  return WriteFieldCard(layout.indent, keyword,
                        layout.width + (layout.indentInField ? 0 : layout.indent.size()), valueText,
                        out);
}

namespace {

// The number that a card's value begins with, with the problem noted when the value is not
// wholly a number: text that is no number, or a number a Number cannot hold (1e400, -1e-400,
// nan, inf), reads as 0; a number followed by other text ("21x", "21 WIDTH 4") reads as that
// number.
template <typename Number>
Number CardNumber(const std::string& keyword, const std::string& word) {
  const char* begin = word.c_str();
  // from_chars accepts no leading plus, so "+21" is parsed from its 2. In "+-21" the plus stays
  // and the text is refused, where skipping it would read -21.
  if (*begin == '+' && begin[1] != '-') {
    ++begin;
  }
  const char* end = word.c_str() + word.size();
  Number number{};
  const auto result = std::from_chars(begin, end, number);
  if (result.ec == std::errc::invalid_argument || result.ptr == begin) {
    ReportCardProblem(NotANumberProblem(keyword, word));
    return 0;
  }
  // An overflow such as 1e400 comes back as an error code, but nan and inf parse without one, so
  // they need the isfinite test.
  if (result.ec == std::errc::result_out_of_range || !std::isfinite(static_cast<double>(number))) {
    ReportCardProblem(NotAFiniteNumberProblem(keyword, word));
    return 0;
  }
  // A real card takes 3.7 whole; an int card stops at the point, returns 3 and notes the rest.
  if (result.ptr != end) {
    ReportCardProblem(TextAfterNumberProblem(keyword, word, std::string(begin, result.ptr)));
  }
  return number;
}

}  // namespace

// The whole value: a number followed by a further word (a card joined to it by a lost line
// end) is not the card's number alone.
double CardReal(const Card& card) {
  return CardNumber<double>(card.keyword, card.value);
}

double CardRealOf(const std::string& keyword, const std::string& word) {
  return CardNumber<double>(keyword, word);
}

int CardInt(const Card& card) {
  return CardNumber<int>(card.keyword, card.value);
}

bool NotedFlag(const Card& card, bool set) {
  // The whole value is compared, while CardFlag decides by the first word: "1 WIDTH 4" reads as
  // set and is still noted.
  if (card.value != "0" && card.value != "1") {
    ReportCardProblem(NotAFlagProblem(card.keyword, card.value, set));
  }
  return set;
}

bool CardFlag(const Card& card) {
  return NotedFlag(card, TextHelpers::ParseLeadingInt(card.firstWord) == 1);
}

// Runs on every way out of CardTable::Read. Of five unknown cards the first was named by Add, so
// this reports four more.
UnknownCards::~UnknownCards() {
  if (m_count > 1) {
    ReportCardProblem(MoreUnknownCardsProblem(m_count - 1));
  }
}

void UnknownCards::Add(const std::string& keyword) {
  if (m_count++ == 0) {
    ReportCardProblem(UnknownCardProblem(keyword));
  }
}

void OnceCards::See(const std::string& keyword) {
  const CardReadReport* report = CardReadReport::Scope::Current();
  // try_emplace leaves an existing entry alone, so a third card is also compared with the first
  // one's spelling and line.
  const auto [first, isFirst] = m_seen.try_emplace(keyword, report != nullptr ? report->Line() : 0);
  if (!isFirst) {
    ReportCardProblem(RepeatedCardProblem(keyword, first->first, first->second));
  }
}

std::string CardText(Card& card) {
  return ReadQuotedCard(card, nullptr);
}

std::string CardLongText(Card& card, std::FILE* in) {
  return ReadQuotedCard(card, in);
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
  // With a count of 3, codes 0 to 2 pass and 3 reads as 0.
  const int choice = CardInt(card);
  if (choice < 0 || choice >= count) {
    ReportCardProblem(ChoiceOutOfListProblem(card.keyword, card.firstWord));
    return 0;
  }
  return choice;
}

int CardKeptChoice(const Card& card, int count) {
  // Only a number is kept outside the list; text has already become 0 here.
  const int choice = CardInt(card);
  if (choice < 0 || choice >= count) {
    ReportCardNote(ChoiceKeptProblem(card.keyword, card.firstWord));
  }
  return choice;
}

std::string CardGuidText(const Card& card) {
  const std::string& value = card.value;
  const bool braced = !value.empty() && value[0] == '{';
  const std::size_t start = braced ? 1 : 0;
  ZovCalcs::KorvaneGuid guid;
  // The length test comes first, so that an empty or short value returns empty without being
  // parsed. Nothing is noted here for it.
  if (value.size() < start + ZovCalcs::kGuidTextLength ||
      !ZovCalcs::StringToGuid(value.substr(start, ZovCalcs::kGuidTextLength), guid)) {
    return std::string();
  }
  std::size_t end = start + ZovCalcs::kGuidTextLength;
  // A closing brace belongs to the GUID only after an opening one; behind a bare GUID it counts as
  // text after it.
  if (braced && end < value.size() && value[end] == '}') {
    ++end;
  }
  if (end < value.size()) {
    ReportCardProblem(TextAfterGuidProblem(card.keyword, value));
  }
  return value.substr(0, end);
}

void GuidCardRead::MarkRead() {
  const CardReadReport* report = CardReadReport::Scope::Current();
  m_read = true;
  m_line = report != nullptr ? report->Line() : 0;
}

void GuidCardRead::MarkReadOfGuid(const std::string& guidText) {
  const CardReadReport* report = CardReadReport::Scope::Current();
  ZovCalcs::KorvaneGuid guid;
  if (report == nullptr || !ZovCalcs::StringToGuid(guidText, guid)) {
    return;
  }
  const int line = report->LineOfLastCard([&guid](const std::string& word) {
    const bool braced = word.size() > 2 && word.front() == '{' && word.back() == '}';
    ZovCalcs::KorvaneGuid read;
    return ZovCalcs::StringToGuid(braced ? word.substr(1, word.size() - 2) : word, read) &&
           read == guid;
  });
  if (line > 0) {
    m_read = true;
    m_line = line;
  }
}

bool GuidCardRead::Take() {
  const bool read = m_read;
  // Cleared even when no report is open, so a card is taken once. m_line is kept, because Report
  // needs it after this call.
  m_read = false;
  return read && CardReadReport::Scope::Current() != nullptr;
}

void GuidCardRead::Report(const std::string& problem, bool changedData) const {
  if (CardReadReport* report = CardReadReport::Scope::Current()) {
    report->AddOnLine(m_line, problem, changedData);
  }
}

// CardTable::ChoiceOutOfList takes any non-empty text as a refusal, so this must never return an
// empty one.
std::string ChoiceOutOfListMessage(const std::string& keyword, int code) {
  return "The card " + keyword + " holds " + TextHelpers::IntToText(code) +
         ", which is not one of its choices: please pick one in the dialog before computing.";
}

std::string UnknownCodeText(int code) {
  return "(unknown code " + TextHelpers::IntToText(code) + ")";
}

}  // namespace KeywordCards
