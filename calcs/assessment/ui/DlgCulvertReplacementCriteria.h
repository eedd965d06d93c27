// The culvert replacement criteria that an assessment applies: the name and the four
// thresholds of one replacement profile of the current criteria profile, shown read-only
// in the project's units. OK marks the profile database changed; nothing is written back.
#pragma once

#include "calcs/profiles/ReplacementProfile.h"
#include "tavikutil/DialogTavik.h"

class CSpreadSheetTavik;
class QWidget;

namespace culvert_assessment::replacement_criteria {

class CDlgCulvertReplacementCriteria : public CDialogTavik {
  Q_OBJECT

 public:
  static constexpr unsigned kTemplateId = 262;
  static constexpr int kGridId = 1014;

  // index: the replacement profile within the current profile's list.
  explicit CDlgCulvertReplacementCriteria(int index, QWidget* parent = nullptr);

  CSpreadSheetTavik* Grid() const { return m_grid; }
  const Profiles::EReplacementProfile& ReplacementProfile() const { return m_replacementProfile; }

 protected:
  void OnInitDialog() override;
  void accept() override;

 private:
  int m_index;
  CSpreadSheetTavik* m_grid;
  Profiles::EReplacementProfile m_replacementProfile;
};

}  // namespace culvert_assessment::replacement_criteria

// Shows the replacement profile that the assessment computes with for the index (the
// entry at the index, else the profile's default entry, else the first; the default
// thresholds for a profile without any); true after OK.
bool EditReplacementCriteria(int index, QWidget* parent = nullptr);
