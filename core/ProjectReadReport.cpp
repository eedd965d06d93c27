#include "core/ProjectReadReport.h"

#include <algorithm>
#include <cstdio>

#include "core/MessageReporter.h"
#include "core/ProjectFileLayout.h"
#include "core/TextHelpers.h"

namespace KorvaneProject {
namespace {

std::string CountOf(int count, const char* one, const char* many) {
  return TextHelpers::IntToText(count) + " " + (count == 1 ? one : many);
}

}  // namespace

void ProjectReadReport::AddUnknownKeyword(const std::string& keyword) {
  if (std::find(m_unknownKeywords.begin(), m_unknownKeywords.end(), keyword) ==
      m_unknownKeywords.end()) {
    m_unknownKeywords.push_back(keyword);
  }
}

void ProjectReadReport::AddPart(const std::string& name, bool isAnalysis,
                                std::vector<std::string> problems, bool complete) {
  if (!complete) {
    problems.push_back(CutShortProblem());
  }
  if (!problems.empty()) {
    m_parts.push_back({name, isAnalysis, std::move(problems)});
  }
}

bool ProjectReadReport::Empty() const {
  return !m_notAProject && m_complete && (!m_statedCount || *m_statedCount == m_readCount) &&
         m_unknownKeywords.empty() && m_parts.empty();
}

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
    paragraphs.push_back("The project file says it holds " +
                         CountOf(*m_statedCount, "analysis", "analyses") + "; " +
                         CountOf(m_readCount, "was", "were") + " read.");
  }
  for (const std::string& keyword : m_unknownKeywords) {
    paragraphs.push_back("The keyword " + keyword +
                         " opens no kind of analysis that this version knows: its block is kept "
                         "as it was read, shown greyed, and saved unchanged.");
  }
  for (const Part& part : m_parts) {
    std::string text = part.isAnalysis
                           ? "The analysis \"" + part.name + "\" was read with problems:"
                           : part.name + " was read with problems:";
    for (const std::string& problem : part.problems) {
      text += "\n- " + problem;
    }
    paragraphs.push_back(text);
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
