/*
 * Shows one replacement profile, found by index, in a modal dialog. The constructor builds the
 * grid and prepares the profile database; OnInitDialog then loads the profile into a member and
 * fills the grid from it. Nothing here reads the grid back, so accept has only the database to
 * mark.
 */
#include "calcs/assessment/ui/DlgCulvertReplacementCriteria.h"

#include "calcs/assessment/CulvertAssessmentData.h"
#include "calcs/profiles/ProfileDatabase.h"
#include "core/KorvaneProject.h"
#include "kit/DialogButtons.h"
#include "kit/GridRowHelpers.h"
#include "kit/ReplacementProfileGrid.h"
#include "kit/SavedRecord.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/SpreadSheetTavik.h"

namespace culvert_assessment::replacement_criteria {
namespace {

constexpr int kWidth = 520;
constexpr int kHeight = 240;

}  // namespace

CDlgCulvertReplacementCriteria::CDlgCulvertReplacementCriteria(int index, QWidget* parent)
    : CDialogTavik(kTemplateId, parent), m_index(index), m_grid(new CSpreadSheetTavik(this)) {
  setWindowTitle(QStringLiteral("Culvert Replacement Criteria"));
  SetControlId(m_grid, kGridId);
  LayOutWithOkCancel(this, m_grid);
  setSizeGripEnabled(true);
  resize(kWidth, kHeight);
  ProfileDatabase::InitProfileDatabase();
  // The lambda reads the member when it is called, so it sees the profile that OnInitDialog loads,
  // not the default one held during construction.
  WatchRecord([this] { return SavedRecord::WithProject(m_replacementProfile); });
}

void CDlgCulvertReplacementCriteria::OnInitDialog() {
  CDialogTavik::OnInitDialog();
  // Set ahead of the fill below, which shows the thresholds in the project's units.
  GridUnitsSI = KorvaneProject::EKorvaneProject::GetUnits();
  m_replacementProfile = GetReplacementProfileFor(m_index, ProfileDatabase::GetCurrentProfile());
  Profiles::FillReplacementProfileGrid(*m_grid, m_replacementProfile, true);
}

void CDlgCulvertReplacementCriteria::accept() {
  ProfileDatabase::MarkProfilesChanged();
  CDialogTavik::accept();
}

}  // namespace culvert_assessment::replacement_criteria

bool EditReplacementCriteria(int index, QWidget* parent) {
  culvert_assessment::replacement_criteria::CDlgCulvertReplacementCriteria dialog(index, parent);
  return dialog.exec() == QDialog::Accepted;
}
