// What was wrong with the cards of one analysis's block: the readers note each problem as
// they meet it, and the project reader tells the user once per analysis. Stored files
// expect a damaged value to read as 0, so a problem never stops the reading by itself.
#pragma once

#include <string>
#include <vector>

#include "core/ThreadScope.h"

namespace KeywordCards {

class CardReadReport {
 public:
  // While a scope lives, problems noted on this thread go to its report.
  using Scope = ThreadScope<CardReadReport>;

  // A problem met once is kept once. `changedData`: the read replaced or dropped what the
  // file holds, so that a save would not write the file back as it was.
  void Add(const std::string& problem, bool changedData = true);
  const std::vector<std::string>& Problems() const { return m_problems; }
  bool Empty() const { return m_problems.empty(); }
  // Some problem replaced or dropped data (as opposed to notes on values kept as read).
  bool ChangedData() const { return m_changedData; }

 private:
  std::vector<std::string> m_problems;
  bool m_changedData = false;
};

// Notes a problem with a card of the block being read, whose value was replaced or dropped;
// nothing when no report is open (a reader used outside a project read, as the tests and
// the clipboard do).
void ReportCardProblem(const std::string& problem);
// Notes a card whose value was kept exactly as read (a save writes it back unchanged).
void ReportCardNote(const std::string& note);

// The texts of the common problems, so that every reader says them alike.
std::string NotANumberProblem(const std::string& keyword, const std::string& value);
std::string CountOutOfBoundsProblem(const std::string& keyword, const std::string& value,
                                    int maxCount);
// A count outside its bounds whose lines mark their own end, so that they were read all
// the same (what names the lines: "point lines", "value lines").
std::string CountOutOfBoundsLinesReadProblem(const std::string& keyword, const std::string& value,
                                             int maxCount, const std::string& what);
std::string ChoiceOutOfListProblem(const std::string& keyword, const std::string& value);
std::string ChoiceKeptProblem(const std::string& keyword, const std::string& value);

}  // namespace KeywordCards
