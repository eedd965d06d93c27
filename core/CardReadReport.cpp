#include "core/CardReadReport.h"

#include <algorithm>

#include "core/TextHelpers.h"

namespace KeywordCards {
namespace {

thread_local CardReadReport* t_current = nullptr;

}  // namespace

CardReadReport::Scope::Scope(CardReadReport& report) : m_outer(t_current) {
  t_current = &report;
}

CardReadReport::Scope::~Scope() {
  t_current = m_outer;
}

void CardReadReport::Add(const std::string& problem) {
  if (std::find(m_problems.begin(), m_problems.end(), problem) == m_problems.end()) {
    m_problems.push_back(problem);
  }
}

void ReportCardProblem(const std::string& problem) {
  if (t_current != nullptr) {
    t_current->Add(problem);
  }
}

std::string NotANumberProblem(const std::string& keyword, const std::string& value) {
  return "The card " + keyword + " holds \"" + value + "\", which is not a number; 0 was used.";
}

std::string CountOutOfBoundsProblem(const std::string& keyword, const std::string& value,
                                    int maxCount) {
  return "The count " + keyword + " " + value + " is outside 0 to " +
         TextHelpers::IntToText(maxCount) + "; the rest of the analysis was not read.";
}

std::string CountOutOfBoundsLinesReadProblem(const std::string& keyword, const std::string& value,
                                             int maxCount, const std::string& what) {
  return "The count " + keyword + " " + value + " is outside 0 to " +
         TextHelpers::IntToText(maxCount) + "; the " + what + " that follow it were read.";
}

std::string ChoiceOutOfListProblem(const std::string& keyword, const std::string& value) {
  return "The card " + keyword + " holds " + value +
         ", which is not one of its choices; the first choice was used.";
}

}  // namespace KeywordCards
