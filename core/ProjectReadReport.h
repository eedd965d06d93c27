// What the reading of a project file found wrong: the user is told once, after the whole
// file has been read, in one message that names each analysis with its problems.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/ThreadScope.h"

namespace KorvaneProject {

class ProjectReadReport {
 public:
  // While a scope lives, a project read on this thread records what it finds in its report;
  // scopes nest, the innermost one collects.
  using Scope = ThreadScope<ProjectReadReport>;

  // The problems of one part of the file: an analysis named by its name, or a block of the
  // project itself.
  struct Part {
    std::string name;
    bool isAnalysis = true;
    std::vector<std::string> problems;
    // The read replaced or dropped what the file holds (not only notes on values kept).
    bool changedData = false;
  };
  // Top-level lines that open no known block, kept as they stood: a block whose begin
  // keyword is damaged (its end keyword names its kind), or lines that no end closes.
  struct DamagedSpan {
    int firstLine = 0;  // counted from 1
    int lastLine = 0;
    std::string keyword;  // of its first line
    // The kind its end keyword names and the name its cards give; -1 and empty when no end
    // keyword of a kind closes it.
    int typeId = -1;
    std::string name;
  };

  void SetNotAProject() { m_notAProject = true; }
  bool IsNotAProject() const { return m_notAProject; }
  // The file ended before ENDOFFILE, or a block was cut short.
  void SetIncomplete() { m_complete = false; }
  bool IsComplete() const { return m_complete; }
  // The count of analyses that the file's NUMCALCS card states.
  void SetStatedCount(int count) { m_statedCount = count; }
  void SetReadCount(int count) { m_readCount = count; }
  // A begin keyword of no known kind; each is said once.
  void AddUnknownKeyword(const std::string& keyword);
  const std::vector<std::string>& UnknownKeywords() const { return m_unknownKeywords; }
  void AddDamagedSpan(DamagedSpan span) { m_damagedSpans.push_back(std::move(span)); }
  const std::vector<DamagedSpan>& DamagedSpans() const { return m_damagedSpans; }
  // The problems of a part; an incomplete part says that its block was cut short. Nothing is
  // kept for a complete part without problems. changedData: some problem replaced or dropped
  // what the file holds.
  void AddPart(const std::string& name, bool isAnalysis, std::vector<std::string> problems,
               bool complete, bool changedData = true);
  const std::vector<Part>& Parts() const { return m_parts; }
  // Problems of an analysis found once the whole file was read (its links looked up): they
  // join its part when it has one. changedData: as for AddPart.
  void AddLinkProblems(const std::string& name, const std::vector<std::string>& problems,
                       bool changedData);

  // Nothing to tell.
  bool Empty() const;
  // Whether a save would not write back what the file holds: the read is incomplete, fewer
  // analyses were read than the file states, a span was damaged, or a part's problems
  // replaced or dropped data. Notes on values kept as read, more analyses than the file
  // states and blocks of a kind of another version (kept whole) are no such problems.
  bool ReadWithProblems() const;
  // The message for the file at the path; empty when there is nothing to tell. It lists at
  // most kMaxListedProblems problems and counts the rest.
  std::string Message(const std::string& path) const;
  static constexpr int kMaxListedProblems = 20;

 private:
  bool m_notAProject = false;
  bool m_complete = true;
  std::optional<int> m_statedCount;
  int m_readCount = 0;
  std::vector<std::string> m_unknownKeywords;
  std::vector<DamagedSpan> m_damagedSpans;
  std::vector<Part> m_parts;
};

// The text that refuses a file that is not a project file.
std::string NotAProjectMessage(const std::string& path);
// The problem noted for a block that ends before its end card.
std::string CutShortProblem();

// Whether the file at the path can be read and opens as a project file; a readable file that
// does not is refused with NotAProjectMessage, before anything of the project changes.
bool CheckProjectFile(const std::string& path);

}  // namespace KorvaneProject
