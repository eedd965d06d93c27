// The editor of one culvert assessment: a list of pages beside one grid (or, for the
// notes, a text editor in its place) holding the field record, the photographs, the
// further-information questions, the results of the decision process and the
// recommendation matrices those results call for. It edits a copy of the project's
// calculator and writes it back, computed, only on OK.
#pragma once

#include <map>
#include <vector>

#include "calcs/assessment/CulvertAssessmentCalc.h"
#include "kit/DeferredGridRefill.h"
#include "kit/GridInputRows.h"
#include "tavikutil/DialogTavik.h"

class CImageWnd;
class CSpreadSheetTavik;
class QComboBox;
class QDialogButtonBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace culvert_assessment {

class CDlgCulvertAssessment : public CDialogTavik {
  Q_OBJECT

 public:
  static constexpr unsigned kTemplateId = 4575;
  static constexpr int kOkId = 1;
  static constexpr int kCancelId = 2;
  static constexpr int kPreviousId = 3;
  static constexpr int kNextId = 4;
  static constexpr int kGridId = 1014;
  static constexpr int kNotesId = 1102;
  static constexpr int kReplacementListId = 1121;
  static constexpr int kPageListId = 1141;
  static constexpr int kDeleteId = 1157;
  static constexpr int kViewId = 1158;
  static constexpr int kSizeGripId = 17300;

  // The pages; the first ten are also the positions of their entries in the page list.
  enum PageKind : int {
    kInvestigators = 0,
    kSiteInformation = 1,
    kCulvertInformation = 2,
    kCulvertCondition = 3,
    kCulvertPerformance = 4,
    kPhotos = 5,
    kNotes = 6,
    kFurtherInformation = 7,
    kResults = 8,
    kDetailedResults = 9,
    kLevel1Matrix = 10,
    kLevel2Matrix = 11,
    kLinerMatrix = 12,
    kReplacementMatrix = 13,
    kManEntryMatrix = 14,
  };

  // index: the project's culvert assessment to edit (already resolved).
  explicit CDlgCulvertAssessment(int index, QWidget* parent = nullptr);

  CSpreadSheetTavik* Grid() const { return m_grid; }
  const ECulvertAssessmentCalc& WorkingCopy() const { return m_calc; }
  int CurrentPage() const { return m_currentPage; }
  // The window of the photograph shown last; null before the first.
  CImageWnd* ImageWindow() const { return m_imageWindow; }

 protected:
  void OnInitDialog() override;
  void DialogResized(int dx, int dy) override;
  void accept() override;

 private:
  // Rebuilds the page table and the list (recomputing first from position 7 on) and
  // shows the current entry; keepCurrent false takes the list's selection as current.
  void FillPageList(bool keepCurrent);
  void ShowPage();
  void OnNext();
  void OnPrevious();
  void OnSelChangePageList(int position);

  // indexStands false takes the list's selection as the assessment's index first.
  void FillReplacementProfileList(bool indexStands);
  void OnSelChangeReplacementProfile(int position);
  void OnViewReplacementProfile();
  void OnChangeNotes();

  // Clears the grid and gives it the page's size; the header texts fill the fixed row.
  void StartPage(int rows, int columns, int fixedRows, const std::vector<std::string>& headers);
  void FillInvestigatorsPage();
  void FillSiteInformationPage();
  void FillCulvertInformationPage();
  void FillCulvertConditionPage();
  void FillCulvertPerformancePage();
  void FillPhotosPage();
  void FillNotesPage();
  void FillFurtherInformationPage();
  void FillResultsPage();
  void FillDetailedResultsPage();
  template <typename Matrix>
  void FillMatrixPage();
  // The last rows of the pages that show results: the inputs that contradict each other,
  // then complete or what is still needed; StatusRowCount counts them.
  int StatusRowCount() const;
  void AddResultsStatusRow(int& row, const std::string& incompleteText);

  void OnGridEndEdit(int row, int column);
  void OnGridClick(int row, int column);
  // Whether the edit changed the working copy; either way, a page that must show the
  // stored value again has been asked to rebuild.
  bool ApplyChoiceEdit(int row, int column);
  bool ApplyTypedEdit(int row, int column);
  // A number typed into a declared input's row.
  bool ApplyNumberEdit(int row);
  void OnPerformanceClick(int row);
  void OnPhotosClick(int row, int column);
  void ShowNotes(const ECulvertDecisionStep& step);
  void ViewPhoto(int photo);
  // Rebuilds the page once the grid's edit or click has ended.
  void RefillAfterEdit(int row);
  int PageKindShown() const;

  int m_calcIndex;
  std::map<int, int> m_pageKinds;
  int m_currentPage = 0;
  int m_focusRow = 1;
  ECulvertAssessmentCalc m_calc;
  std::vector<ECulvertDecisionStep> m_resultSteps;
  // What each row of the page shown edits; the further questions asked, one per row.
  GridInputRows m_rows;
  std::vector<int> m_askedItems;

  QComboBox* m_replacementList;
  QPushButton* m_viewButton;
  QPushButton* m_deleteButton;
  QListWidget* m_pageList;
  CSpreadSheetTavik* m_grid;
  QPlainTextEdit* m_notes;
  QPushButton* m_previousButton;
  QPushButton* m_nextButton;
  QDialogButtonBox* m_buttons;
  CImageWnd* m_imageWindow = nullptr;
  CDeferredGridRefill m_refill;
};

// The texts in order, each on a line of its own (ended by one line end); empty for no
// texts.
std::string JoinNoteLines(const std::vector<std::string>& lines);

}  // namespace culvert_assessment

// Edits the project's culvert assessment at the index (-1: the current analysis); true
// after OK. An index that names no culvert assessment opens nothing and writes nothing.
bool EditCulvertAssessmentCalc(int index, QWidget* parent = nullptr);
bool EditCurrentCulvertAssessmentCalc(QWidget* parent = nullptr);
