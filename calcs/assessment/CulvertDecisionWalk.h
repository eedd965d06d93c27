// The walk through the culvert assessment's decision flowchart: from the field record and
// the replacement profile's thresholds to the recorded path of questions, intermediate
// results and recommendations, the matrix flags and the completeness of the results.
#pragma once

#include <string>
#include <vector>

#include "calcs/assessment/CulvertAssessmentData.h"

namespace culvert_assessment {

class ECulvertDecisionWalk {
 public:
  // Walks over the assessment's record, writing its results and the open-trench flag.
  explicit ECulvertDecisionWalk(ECulvertAssessmentData& assessment);

  // From the first node of the triage page to an end node or a stop.
  void Run();

 private:
  using Notes = std::vector<std::string>;
  enum class Answer { kYes, kNo, kStop };
  // The notes of one material chart's results.
  struct MaterialNotes {
    Notes lining;
    Notes manEntry;
    Notes replacement;
  };
  enum class TailEntry { kRiseQuestion, kLiningAccess };

  // Steps.
  void Append(const std::string& text, const std::string& answer, int type, const Notes& notes);
  bool Ask(const std::string& text, bool yes, const Notes& notes = {});
  Answer AskFurtherInfo(int item, const std::string& text, const std::string& message);
  void Intermediate(const std::string& text, const Notes& notes = {});
  void Result(const std::string& text, const Notes& notes = {});
  void End();

  // Page 1.
  void RecommendLevel2ThenScreen();
  void ScreenSmallCulvert();
  void ProceedToReplacement(const Notes& notes);
  void ChooseMaterialChart();
  // Pages 2 to 6 and their common tail.
  void ConcreteChart();
  void ConcreteRatedCritical(const MaterialNotes& notes);
  void MetalChart();
  void PlasticChart();
  void TimberChart();
  void MasonryChart();
  void RepairTail(TailEntry entry, const MaterialNotes& notes);
  void RecommendLevel2AndEnd(const Notes& notes = {});
  // Page 7.
  void Appurtenances();
  void ReplaceScourProtection();
  bool EndStructures();
  void Apron();
  // Page 8.
  void ReplacementMethod();
  void Replace(const std::string& text, bool openTrench);

  const ECulvertAssessmentData& m_record;
  ECulvertAssessmentResults& m_results;
  bool& m_openTrench;
};

}  // namespace culvert_assessment
