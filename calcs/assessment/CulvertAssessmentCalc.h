// The culvert assessment (type 9): the field record of one culvert inspection and the
// decision process that turns it into repair or replacement recommendations against
// the thresholds of a culvert replacement profile of the current criteria profile.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "calcs/assessment/CulvertAssessmentData.h"
#include "core/CardTable.h"
#include "core/CopyableCalc.h"

namespace culvert_assessment {

class ECulvertAssessmentCalc : public ZovCalcs::ECopyableCalc<ECulvertAssessmentCalc> {
 public:
  // "Culvert Assessment Analysis" with the current profile's default replacement profile.
  ECulvertAssessmentCalc();

  // Runs the decision process under the wait cursor; true when the results are complete.
  // The flag is not used (reports pass true, Compute false).
  bool ComputeResults(bool forReport);
  bool Compute() override;

  // Whether any photo has a path; copying the photographs into the images folder; the
  // photo paths resolved against the project's folders.
  bool CheckIfImagesExist() const override;
  bool CopyImages(const std::string& imagesFolderName) override;
  bool RelinkImages() override;

  // The block CULVERTASSESSMENTCALC; false when a write failed.
  bool WriteToFile(std::FILE* out) const override;
  // Reads the block after its opening line: true at ENDCULVERTASSESSMENTCALC unless a
  // group refused its block; false at the end of the file (what was read stays).
  bool ReadFromFile(std::FILE* in) override;

  ECulvertAssessmentData m_data;

 private:
  // What the block being read says beyond the record: the replacement profile as stored
  // (cards REPLACEMENTPROFILEINDEX and REPLACEMENTPROFILENAME, each when present), and
  // whether every group was complete.
  struct BlockRead {
    std::optional<int> replacementIndex;
    int replacementIndexLine = 0;
    std::optional<std::string> replacementName;
    int replacementNameLine = 0;
    bool groupsComplete = true;
  };

  static const KeywordCards::CardTable<ECulvertAssessmentCalc>& Cards();
  template <typename Group>
  static KeywordCards::CardField<ECulvertAssessmentCalc> GroupCard(
      const char* keyword, Group ECulvertAssessmentData::*group);
  // The stored replacement profile found again in the current profile.
  void RestoreReplacementProfile();

  BlockRead m_read;
};

}  // namespace culvert_assessment
