#include "TimeOfConcentration.h"

#include "KeywordCards.h"
#include "KeywordTables.h"
#include "TextHelpers.h"

namespace TimeOfConcentration {
namespace {

// Codes of the time-of-concentration keyword table.
constexpr unsigned kTotalTimeCode = 15;
constexpr unsigned kEndTimeCode = 22;

}  // namespace

bool ETimeOfConcentration::WriteToFile(std::FILE* out) const {
  if (m_blockRead) {
    return KeywordCards::WriteVerbatimBlock("\tTIME", m_lines, "ENDTIME", out);
  }
  bool ok = KeywordCards::WriteText("\tTIME\n", out);
  ok = KeywordCards::WriteDoubleCard("TOTALTIME", m_totalTime, out) && ok;
  return KeywordCards::WriteText("ENDTIME\n", out) && ok;
}

bool ETimeOfConcentration::ReadFromFile(std::FILE* in) {
  m_blockRead = true;
  m_lines.clear();
  std::string line;
  while (KeywordCards::ReadCardLine(line, in)) {
    std::string rest = line;
    std::string keyword;
    KeywordCards::SplitCard(rest, keyword);
    const unsigned code = KeywordTables::MapTimeOfConcKeyword(keyword);
    if (code == kEndTimeCode) {
      return true;
    }
    if (code == kTotalTimeCode) {
      std::string value;
      KeywordCards::SplitCard(rest, value);
      m_totalTime = TextHelpers::ParseLeadingDouble(value);
    }
    m_lines.push_back(line);
  }
  return false;
}

}  // namespace TimeOfConcentration
