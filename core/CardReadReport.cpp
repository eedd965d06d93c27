#include "core/CardReadReport.h"

#include <algorithm>

#include "core/TextHelpers.h"

namespace KeywordCards {
void CardReadReport::Add(const std::string& problem, bool changedData) {
  m_changedData = m_changedData || changedData;
  if (std::find(m_problems.begin(), m_problems.end(), problem) == m_problems.end()) {
    m_problems.push_back(problem);
  }
}

void ReportCardProblem(const std::string& problem) {
  if (CardReadReport* report = CardReadReport::Scope::Current()) {
    report->Add(problem, true);
  }
}

void ReportCardNote(const std::string& note) {
  if (CardReadReport* report = CardReadReport::Scope::Current()) {
    report->Add(note, false);
  }
}

std::string NotANumberProblem(const std::string& keyword, const std::string& value) {
  return "The card " + TextHelpers::Abridged(keyword) + " holds \"" + TextHelpers::Abridged(value) +
         "\", which is not a number; 0 was used.";
}

std::string CountOutOfBoundsProblem(const std::string& keyword, const std::string& value,
                                    int maxCount) {
  return "The count " + TextHelpers::Abridged(keyword) + " " + TextHelpers::Abridged(value) +
         " is outside 0 to " + TextHelpers::IntToText(maxCount) +
         "; the rest of the analysis was not read.";
}

std::string CountOutOfBoundsLinesReadProblem(const std::string& keyword, const std::string& value,
                                             int maxCount, const std::string& what) {
  return "The count " + TextHelpers::Abridged(keyword) + " " + TextHelpers::Abridged(value) +
         " is outside 0 to " + TextHelpers::IntToText(maxCount) + "; the " + what +
         " that follow it were read.";
}

std::string ChoiceOutOfListProblem(const std::string& keyword, const std::string& value) {
  return "The card " + TextHelpers::Abridged(keyword) + " holds " + TextHelpers::Abridged(value) +
         ", which is not one of its choices; the first choice was used.";
}

std::string ChoiceKeptProblem(const std::string& keyword, const std::string& value) {
  return "The card " + TextHelpers::Abridged(keyword) + " holds " + TextHelpers::Abridged(value) +
         ", which is not one of its choices; it was kept as it stands.";
}

}  // namespace KeywordCards
