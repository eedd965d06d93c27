// The outcome of one walk of the culvert assessment's decision process: the path of
// steps, the missing-information message, the further-information items reached and
// the flags of the recommendation matrices.
#pragma once

#include <string>
#include <vector>

namespace culvert_assessment {

// What the results pages and the report say once the walk is complete.
inline constexpr const char* kResultsCompleteText = "Results Complete.";

enum DecisionStepType : int {
  kQuestion = 0,
  kIntermediateResult = 1,
  kResult = 2,
};

struct ECulvertDecisionStep {
  std::string m_text;
  std::string m_answer;  // "Yes", "No" or "Unknown" for a question; empty otherwise
  std::vector<std::string> m_notes;
  int m_type = kQuestion;

  bool operator==(const ECulvertDecisionStep& other) const = default;
};

class ECulvertAssessmentResults {
 public:
  bool areComplete() const { return m_complete; }
  // Back to the state of new results: no message, steps or items, every flag false.
  void Reset();
  // Whether the further-information item is already recorded.
  bool HasFurtherInfoAsked(int item) const;
  std::vector<int> GetFurtherInfoAsked() const { return m_furtherInfoAsked; }
  // What the results pages show in red while the walk is incomplete: why it stopped.
  std::vector<std::string> IncompleteWarnings() const {
    return m_complete || m_message.empty() ? std::vector<std::string>{}
                                           : std::vector<std::string>{m_message};
  }

  bool operator==(const ECulvertAssessmentResults& other) const = default;

  std::string m_message;
  std::vector<ECulvertDecisionStep> m_steps;
  std::vector<int> m_furtherInfoAsked;
  bool m_level1Matrix = false;
  bool m_level2Matrix = false;
  bool m_linerMatrix = false;
  bool m_replacementMatrix = false;
  bool m_manEntryMatrix = false;
  bool m_complete = false;
};

}  // namespace culvert_assessment
