/*
 * Collects what a project read finds and turns it into one message for the user. The Add methods
 * fill separate lists during the read; Message then puts the paragraphs on the file as a whole
 * first, followed by unknown keywords, damaged spans and parts, which share one budget. Empty and
 * ReadWithProblems judge the same state by different tests. Link problems join only a part that is
 * already recorded, so they are added after AddPart. CheckProjectFile stands apart and touches no
 * report.
 */
#include "core/ProjectReadReport.h"

#include <algorithm>
#include <cstdio>

#include "core/CalculatorRegistry.h"
#include "core/MessageReporter.h"
#include "core/ProjectFileLayout.h"
#include "core/TextHelpers.h"

namespace KorvaneProject {
namespace {

// Only exactly 1 takes the singular, so a count of 0 reads "0 were".
std::string CountOf(int count, const char* one, const char* many) {
  return TextHelpers::IntToText(count) + " " + (count == 1 ? one : many);
}

}  // namespace

void ProjectReadReport::AddUnknownKeyword(const std::string& keyword) {
  // The search keeps the order of first appearance, in which Message lists the keywords; a
  // repeated keyword adds nothing and uses up no budget.
  if (std::find(m_unknownKeywords.begin(), m_unknownKeywords.end(), keyword) ==
      m_unknownKeywords.end()) {
    m_unknownKeywords.push_back(keyword);
  }
}

void ProjectReadReport::AddPart(const std::string& name, bool isAnalysis,
                                std::vector<std::string> problems, bool complete,
                                bool changedData) {
  // This comes before the emptiness test so that a cut-short part has at least one problem and is
  // kept; such a part also counts as changed even when the caller passed false.
  if (!complete) {
    problems.push_back(CutShortProblem());
  }
  if (!problems.empty()) {
    m_parts.push_back({name, isAnalysis, std::move(problems), changedData || !complete});
  }
}

void ProjectReadReport::AddLinkProblems(const std::string& name,
                                        const std::vector<std::string>& problems,
                                        bool changedData) {
  if (problems.empty()) {
    return;
  }
  // Testing isAnalysis keeps a project block of the same name out. If several analyses share the
  // name, the first one recorded takes the problems.
  const auto part = std::find_if(m_parts.begin(), m_parts.end(), [&name](const Part& each) {
    return each.isAnalysis && each.name == name;
  });
  if (part == m_parts.end()) {
    m_parts.push_back({name, true, problems, changedData});
    return;
  }
  part->problems.insert(part->problems.end(), problems.begin(), problems.end());
  // The flag can only turn on: notes added later do not clear a change already recorded.
  part->changedData = part->changedData || changedData;
}

bool ProjectReadReport::Empty() const {
  // A count that differs in either direction is worth telling; a file that states no count is not
  // compared.
  return !m_notAProject && m_complete && (!m_statedCount || *m_statedCount == m_readCount) &&
         m_unknownKeywords.empty() && m_damagedSpans.empty() && m_parts.empty();
}

bool ProjectReadReport::ReadWithProblems() const {
  // Here only a shortfall counts: with 3 stated and 4 read, Empty is false but this test does not
  // report a problem. Unknown keywords are left out because their blocks are saved unchanged.
  return m_notAProject || !m_complete || (m_statedCount && m_readCount < *m_statedCount) ||
         !m_damagedSpans.empty() ||
         std::any_of(m_parts.begin(), m_parts.end(),
                     [](const Part& part) { return part.changedData; });
}

namespace {

std::string LinesText(int first, int last) {
  return first == last
             ? "line " + TextHelpers::IntToText(first)
             : "lines " + TextHelpers::IntToText(first) + " to " + TextHelpers::IntToText(last);
}

std::string DamagedSpanText(const ProjectReadReport::DamagedSpan& span) {
  std::string quoted = "\"";
  quoted += TextHelpers::Abridged(span.keyword);
  quoted += '"';
  const std::string kept = LinesText(span.firstLine, span.lastLine) +
                           (span.firstLine == span.lastLine ? " is kept as it was read"
                                                            : " are kept as they were read") +
                           ", shown greyed, and saved unchanged";
  const ZovCalcs::CalculatorTypeEntry* kind = ZovCalcs::FindCalculatorType(span.typeId);
  if (kind == nullptr) {
    return "The line " + TextHelpers::IntToText(span.firstLine) + " (" + quoted +
           ") opens no analysis and no end keyword closes it: " + kept + ".";
  }
  return "The block at line " + TextHelpers::IntToText(span.firstLine) + " ends as a " +
         kind->defaultName + " (\"" + TextHelpers::Abridged(span.name) +
         "\"), but its begin keyword " + quoted + " is damaged: " + kept +
         "; the analysis cannot be opened until its first line is mended.";
}

// Paragraphs of listed problems, at most a budget of them in all (a part's heading and its
// problems counting as its problems), then a count of the rest.
class ProblemList {
 public:
  explicit ProblemList(int budget) : m_budget(budget) {}
  void Add(const std::string& problem) {
    if (m_budget <= 0) {
      ++m_left;
      return;
    }
    --m_budget;
    m_paragraphs.push_back(problem);
  }
  void AddPart(const ProjectReadReport::Part& part) {
    std::string text = part.isAnalysis ? "The analysis \"" + TextHelpers::Abridged(part.name) +
                                             "\" was read with problems:"
                                       : part.name + " was read with problems:";
    bool any = false;
    for (const std::string& problem : part.problems) {
      // Problems past the budget are still counted: with 2 left and 5 problems, 2 are listed and 3
      // go to m_left. The heading itself costs nothing.
      if (m_budget <= 0) {
        ++m_left;
        continue;
      }
      --m_budget;
      any = true;
      text += "\n- " + problem;
    }
    // With nothing listed the heading would stand alone, so the part then shows only in the count
    // of the rest.
    if (any) {
      m_paragraphs.push_back(text);
    }
  }
  std::vector<std::string> Paragraphs() const {
    std::vector<std::string> paragraphs = m_paragraphs;
    if (m_left > 0) {
      paragraphs.push_back(CountOf(m_left, "more problem is", "more problems are") +
                           " not listed.");
    }
    return paragraphs;
  }

 private:
  int m_budget;
  int m_left = 0;
  std::vector<std::string> m_paragraphs;
};

}  // namespace

std::string ProjectReadReport::Message(const std::string& path) const {
  if (m_notAProject) {
    return NotAProjectMessage(path);
  }
  std::vector<std::string> paragraphs;
  if (!m_complete) {
    paragraphs.push_back("The project file " + path +
                         " is incomplete: its end is missing or a block is cut short. What could "
                         "be read has been added to the project.");
  }
  if (m_statedCount && *m_statedCount != m_readCount) {
    std::string text = "The project file says it holds " +
                       CountOf(*m_statedCount, "analysis", "analyses") + "; " +
                       CountOf(m_readCount, "was", "were") + " read.";
    if (m_readCount > *m_statedCount) {
      text += " Its count is wrong: nothing was lost.";
    } else if (m_damagedSpans.empty()) {
      text += " No damaged block was found: the file lacks the blocks of the others.";
    } else {
      text += " What could not be read as an analysis:";
      for (std::size_t i = 0; i < m_damagedSpans.size(); ++i) {
        // This list has its own limit, apart from the ProblemList budget below: with 23 spans, 20
        // are named and the text ends in "and 3 more".
        if (i == static_cast<std::size_t>(kMaxListedProblems)) {
          text += " and " + TextHelpers::IntToText(static_cast<int>(m_damagedSpans.size() - i)) +
                  " more";
          break;
        }
        text += std::string(i == 0 ? " " : ", ") +
                LinesText(m_damagedSpans[i].firstLine, m_damagedSpans[i].lastLine);
      }
      text += ".";
    }
    paragraphs.push_back(text);
  }
  // The three loops share this list, so earlier kinds use the budget first: 18 unknown keywords
  // leave room for 2 spans or part problems.
  ProblemList problems(kMaxListedProblems);
  for (const std::string& keyword : m_unknownKeywords) {
    problems.Add("The keyword " + TextHelpers::Abridged(keyword) +
                 " opens no kind of analysis that this version knows: its block is kept "
                 "as it was read, shown greyed, and saved unchanged.");
  }
  for (const DamagedSpan& span : m_damagedSpans) {
    problems.Add(DamagedSpanText(span));
  }
  for (const Part& part : m_parts) {
    problems.AddPart(part);
  }
  for (const std::string& paragraph : problems.Paragraphs()) {
    paragraphs.push_back(paragraph);
  }
  std::string message;
  for (const std::string& paragraph : paragraphs) {
    message += (message.empty() ? "" : "\n\n") + paragraph;
  }
  return message;
}

std::string NotAProjectMessage(const std::string& path) {
  return path + " is not a Korvane project.";
}

std::string CutShortProblem() {
  return "Its block is damaged or cut short: some of its cards may not have been read.";
}

bool CheckProjectFile(const std::string& path) {
  std::FILE* in = std::fopen(path.c_str(), "rb");
  // A file that cannot be opened gives false without a message box, so the result alone does not
  // tell a caller which of the two failures occurred.
  if (in == nullptr) {
    return false;
  }
  std::string head;
  const bool isProject = ProjectFileLayout::ReadProjectHead(in, head);
  std::fclose(in);
  if (!isProject) {
    ZovCalcs::ShowMessageBox(NotAProjectMessage(path),
                             ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning, 0);
  }
  return isProject;
}

}  // namespace KorvaneProject
