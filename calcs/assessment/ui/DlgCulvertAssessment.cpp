/*
 * Runs the culvert assessment editor as one dialog, whose grid is rebuilt for the page selected in
 * the list on the left; the notes have a text editor in its place. Edits go into m_calc, the
 * dialog's own copy of the project's record, and accept writes the copy back. FillPageList decides
 * which pages exist and computes results where they are needed, then ShowPage fills the page and
 * input rows are marked with the field they edit. The edit and click handlers find the field by
 * its mark or by the row's position, change m_calc and request a refill.
 */
#include "calcs/assessment/ui/DlgCulvertAssessment.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSizeGrip>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "calcs/assessment/AssessmentInputs.h"
#include "calcs/assessment/CulvertAssessmentResults.h"
#include "calcs/assessment/CulvertCodes.h"
#include "calcs/assessment/CulvertPageNotes.h"
#include "calcs/assessment/CulvertPerformanceMatrices.h"
#include "calcs/assessment/CulvertRepairMatrices.h"
#include "calcs/assessment/ui/DlgCulvertReplacementCriteria.h"
#include "calcs/photos/PhotoReader.h"
#include "calcs/profiles/ProfileDatabase.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "core/ZovCalcs.h"
#include "kit/DisplayUnits.h"
#include "kit/GridRowHelpers.h"
#include "kit/PhotoFileDialog.h"
#include "kit/PhotoImage.h"
#include "kit/SavedRecord.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/GridCell.h"
#include "tavikutil/ImageWnd.h"
#include "tavikutil/SpreadSheetTavik.h"

using KorvaneProject::EKorvaneProject;
using Strings = std::vector<std::string>;

namespace culvert_assessment {
namespace {

// The option lists of the drop-down cells; an option's position is its stored code, its text
// the one the report prints.
const Strings kShapeNames = CodeTexts(GetBarrelShapeText, kBarrelShapeCount);
const Strings kSlopeNames = CodeTexts(GetBarrelSlopeText, kBarrelSlopeCount);
const Strings kMaterialNames = CodeTexts(GetPipeMaterialText, kPipeMaterialCount);
const Strings kAppurtenanceNames = CodeTexts(GetAppurtenanceText, kAppurtenanceCount);
const Strings kAnswerNames = CodeTexts(GetYesNoUnknownText, kAnswerCodeCount);
const Strings kRatingNames = CodeTexts(GetConditionRatingText, kRatingCodeCount);

constexpr int kFixedEntries = 10;
constexpr int kPageListWidth = 220;
constexpr int kCellMargins = 12;
constexpr int kLineHeight = 19;
constexpr GridColour kInapplicableColour = GridRGB(200, 200, 200);

// A matrix page that is listed only when its flag is set in the computed results. ShowPage selects
// the matrix class by the kind and not by the list position, because that position depends on
// which other matrices are listed.
struct MatrixEntry {
  const char* text;
  int kind;
  bool ECulvertAssessmentResults::*flag;
};

// In the order the list shows them.
const MatrixEntry kMatrixEntries[] = {
    {"   *Liner Selection Matrix", CDlgCulvertAssessment::kLinerMatrix,
     &ECulvertAssessmentResults::m_linerMatrix},
    {"   *Man Entry Matrix", CDlgCulvertAssessment::kManEntryMatrix,
     &ECulvertAssessmentResults::m_manEntryMatrix},
    {"   *Replacement Matrix", CDlgCulvertAssessment::kReplacementMatrix,
     &ECulvertAssessmentResults::m_replacementMatrix},
    {"   *Level 1 Perf. Problems Matrix", CDlgCulvertAssessment::kLevel1Matrix,
     &ECulvertAssessmentResults::m_level1Matrix},
    {"   *Level 2 Perf. Problems Matrix", CDlgCulvertAssessment::kLevel2Matrix,
     &ECulvertAssessmentResults::m_level2Matrix},
};

// FillPageList uses a fixed entry's position as its page kind, so this order and the page kind
// constants must agree. Photos stands at position 5, for example, and picking it makes ShowPage
// look for kind 5.
const char* const kFixedEntryTexts[kFixedEntries] = {"Investigators",
                                                     "Site Information",
                                                     "Culvert Information",
                                                     "Culvert Condition",
                                                     "Culvert Performance",
                                                     "Photos",
                                                     "Notes",
                                                     "Further Information",
                                                     "Results",
                                                     "Detailed Results / Matrices"};

// Pairs a label with the text member it edits. One table serves both directions: the page fill
// reads the member through the pointer and marks the row with the entry, and ApplyTypedEdit finds
// the entry by that mark and writes to the same member.
template <typename Group>
struct TextField {
  const char* label;
  std::string Group::*field;
};

const TextField<ECulvertAssessor> kInvestigatorTexts[] = {
    {"Analysis by:", &ECulvertAssessor::m_notesBy},
    {"Field Assessment by:", &ECulvertAssessor::m_measurementsBy},
    {"Project:", &ECulvertAssessor::m_project},
};
const char* const kDateLabel = "Date & Time:";

// Site rows in page order; the waypoint number comes after the project station.
const TextField<ECulvertSiteInfo> kSiteTexts[] = {
    {"Facility Location:", &ECulvertSiteInfo::m_facilityLocation},
    {"Latitude:", &ECulvertSiteInfo::m_latitude},
    {"Longitude:", &ECulvertSiteInfo::m_longitude},
    {"Milepost:", &ECulvertSiteInfo::m_milepost},
    {"Project Station:", &ECulvertSiteInfo::m_projectStation},
    {"Named Waterway:", &ECulvertSiteInfo::m_namedWaterway},
    {"Direction of Flow:", &ECulvertSiteInfo::m_directionOfFlow},
};
// Number of site texts placed above the waypoint row. With 5, the texts at indices 0 to 4 fill
// grid rows 1 to 5, the waypoint gets row 6, and Named Waterway at index 5 moves to row 7. A text
// inserted above the waypoint needs this number raised.
constexpr int kSiteTextsBeforeWaypoint = 5;
const char* const kUtilitiesListLabel = "Please List Utilities:";

template <typename Group, typename Value>
struct Field {
  const char* label;
  Value Group::*field;
};

const Field<ECulvertInfo, int> kCulvertChoices[] = {
    {"Barrel Slope:", &ECulvertInfo::m_barrelSlope},
    {"Barrel Shape:", &ECulvertInfo::m_barrelShape},
    {"Pipe Material:", &ECulvertInfo::m_material},
    {"Upstream Appurtenance:", &ECulvertInfo::m_upstreamAppurtenance},
    {"Downstream Appurtenance:", &ECulvertInfo::m_downstreamAppurtenance},
    {"Flowing or standing water?", &ECulvertInfo::m_waterPresent},
    {"Possible AOP/fish passage?", &ECulvertInfo::m_possibleAopFishPassage},
    {"Utilities Present?", &ECulvertInfo::m_utilitiesPresent},
    {"Possible historic features?", &ECulvertInfo::m_possibleHistoricFeatures},
    {"Open Bottom?", &ECulvertInfo::m_openBottom},
};
// Runs parallel to kCulvertChoices: the options at an index belong to the choice at the same
// index. A pair out of step would offer the wrong texts and store a code from another list.
const Strings* const kCulvertChoiceOptions[] = {
    &kSlopeNames,  &kShapeNames,  &kMaterialNames, &kAppurtenanceNames, &kAppurtenanceNames,
    &kAnswerNames, &kAnswerNames, &kAnswerNames,   &kAnswerNames,       &kAnswerNames};

constexpr int kDescriptionColumn = 0;
constexpr int kBrowseColumn = 2;
constexpr int kViewColumn = 3;
constexpr int kRemoveColumn = 4;

// The entry whose row the row is; null when it is none of theirs.
template <typename Entries>
auto MarkedEntry(const GridInputRows& rows, int row, const Entries& entries)
    -> decltype(&*std::begin(entries)) {
  // The lambda takes each entry by reference, so that Marks is handed the same table element that
  // Mark was given when the row was filled.
  const auto found = std::find_if(std::begin(entries), std::end(entries),
                                  [&](const auto& entry) { return rows.Marks(row, entry); });
  return found == std::end(entries) ? nullptr : &*found;
}

// Column widths in pixels; the column `fill` (-1: every column) is stretched by the grid's
// header over the rest of its width, at once, so that row heights can be fitted to it.
void SetColumnWidths(CSpreadSheetTavik& grid, const std::vector<int>& widths, int fill) {
  QHeaderView& header = *grid.horizontalHeader();
  header.setStretchLastSection(false);
  for (int column = 0; column < grid.GetColumnCount(); ++column) {
    const bool stretch = fill < 0 || column == fill;
    header.setSectionResizeMode(column, stretch ? QHeaderView::Stretch : QHeaderView::Interactive);
    // The number given for a stretched column has no effect. With widths {0, 70} and fill 0, only
    // column 1 is set, to 70, and column 0 takes what is left.
    if (!stretch && column < static_cast<int>(widths.size())) {
      grid.setColumnWidth(column, widths[column]);
    }
  }
  // resizeSections is a protected slot of the header, so it is reached by its name. The direct
  // connection runs it before this call returns, and column widths read next are the stretched
  // ones.
  QMetaObject::invokeMethod(&header, "resizeSections", Qt::DirectConnection);
}

// Each row as high as its tallest word-wrapped cell.
void FitWrappedRowHeights(CSpreadSheetTavik& grid) {
  const QFontMetrics metrics(grid.font());
  for (int row = 0; row < grid.GetRowCount(); ++row) {
    int height = kLineHeight;
    for (int column = 0; column < grid.GetColumnCount(); ++column) {
      // The rectangle has the column's width less the margins and no height, because the wrapped
      // text may grow beyond it downwards. In a column of 70 pixels the text wraps at 58, and a
      // text that comes out 30 high makes the row 42.
      const QRect text = metrics.boundingRect(
          QRect(0, 0, std::max(1, grid.columnWidth(column) - kCellMargins), 0), Qt::TextWordWrap,
          QString::fromUtf8(grid.GetItemText(row, column).c_str()));
      height = std::max(height, text.height() + kCellMargins);
    }
    grid.SetRowHeight(row, height, false);
  }
}

// Word-wrapped rows: the heights change the scroll bar and with it the width, so the
// columns and heights are fitted twice.
void FitWrappedRows(CSpreadSheetTavik& grid, const std::vector<int>& widths, int fill) {
  for (int pass = 0; pass < 2; ++pass) {
    SetColumnWidths(grid, widths, fill);
    FitWrappedRowHeights(grid);
  }
}

// A column of labels or unit words: at least the width given, and wide enough for every text.
int TextColumnWidth(const CSpreadSheetTavik& grid, int least, int column = 0) {
  // Measures the texts already in the grid, header row included, so it has to run after the page's
  // rows are filled. With a least width of 170, a longest label of 190 pixels gives 202 and one of
  // 100 leaves 170.
  const QFontMetrics metrics(grid.font());
  int width = least;
  for (int row = 0; row < grid.GetRowCount(); ++row) {
    width = std::max(
        width, metrics.horizontalAdvance(QString::fromUtf8(grid.GetItemText(row, column).c_str())) +
                   kCellMargins);
  }
  return width;
}

ECulvertAssessmentCalc* AssessmentAt(int index) {
  return EKorvaneProject::GetCalc<ECulvertAssessmentCalc>(index, ZovCalcs::CULVERTASSESSMENT);
}

}  // namespace

std::string JoinNoteLines(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) {
    joined += line;
    // The notes end with their own line end; one is enough.
    if (line.empty() || line.back() != '\n') {
      joined += '\n';
    }
  }
  return joined;
}

// m_refill is given m_grid, and members are initialised in the order of their declaration, so
// m_grid has to be declared before it. A refill that came before the first FillPageList would do
// nothing, since ShowPage returns when the page kind is unknown.
CDlgCulvertAssessment::CDlgCulvertAssessment(int index, QWidget* parent)
    : CDialogTavik(kTemplateId, parent),
      m_calcIndex(index),
      m_replacementList(new QComboBox(this)),
      m_viewButton(new QPushButton(QStringLiteral("Edit..."), this)),
      m_deleteButton(new QPushButton(QStringLiteral("Delete"), this)),
      m_pageList(new QListWidget(this)),
      m_grid(new CSpreadSheetTavik(this)),
      m_notes(new QPlainTextEdit(this)),
      m_previousButton(new QPushButton(QStringLiteral("< Previous"), this)),
      m_nextButton(new QPushButton(QStringLiteral("Next >"), this)),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)),
      m_refill(m_grid, [this] { ShowPage(); }) {
  WatchRecord([this] { return SavedRecord::WithProject(m_calc); });
  setWindowTitle(QStringLiteral("Culvert Assessment"));
  setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
  SetControlId(m_replacementList, kReplacementListId);
  SetControlId(m_viewButton, kViewId);
  SetControlId(m_deleteButton, kDeleteId);
  SetControlId(m_pageList, kPageListId);
  SetControlId(m_grid, kGridId);
  SetControlId(m_notes, kNotesId);
  SetControlId(m_previousButton, kPreviousId);
  SetControlId(m_nextButton, kNextId);
  SetControlId(m_buttons->button(QDialogButtonBox::Ok), kOkId);
  SetControlId(m_buttons->button(QDialogButtonBox::Cancel), kCancelId);
  m_buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  // Push buttons in a dialog are auto-default in Qt, and the one with the focus then takes the
  // Enter key. Switching that off leaves Enter to the default button, OK, even after a page button
  // was clicked.
  m_previousButton->setAutoDefault(false);
  m_nextButton->setAutoDefault(false);
  m_viewButton->setAutoDefault(false);
  m_deleteButton->setAutoDefault(false);

  auto* left = new QVBoxLayout;
  left->addWidget(new QLabel(QStringLiteral("Replacement Profile:"), this));
  left->addWidget(m_replacementList);
  auto* profileButtons = new QHBoxLayout;
  profileButtons->addWidget(m_viewButton);
  profileButtons->addWidget(m_deleteButton);
  left->addLayout(profileButtons);
  left->addWidget(m_pageList, 1);
  auto* leftColumn = new QWidget(this);
  leftColumn->setLayout(left);
  left->setContentsMargins(0, 0, 0, 0);
  leftColumn->setFixedWidth(kPageListWidth);

  // The grid and the notes editor share one place; one of them is shown.
  auto* page = new QVBoxLayout;
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(m_grid, 1);
  page->addWidget(m_notes, 1);
  m_notes->hide();

  auto* top = new QHBoxLayout;
  top->addWidget(leftColumn);
  top->addLayout(page, 1);

  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  bottom->addWidget(m_previousButton);
  bottom->addWidget(m_nextButton);
  bottom->addWidget(m_buttons);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(bottom);
  setSizeGripEnabled(true);
  if (auto* grip = findChild<QSizeGrip*>()) {
    SetControlId(grip, kSizeGripId);
  }
  resize(960, 600);

  if (const ECulvertAssessmentCalc* calc = AssessmentAt(m_calcIndex)) {
    m_calc = *calc;
  }
  connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(m_nextButton, &QPushButton::clicked, this, &CDlgCulvertAssessment::OnNext);
  connect(m_previousButton, &QPushButton::clicked, this, &CDlgCulvertAssessment::OnPrevious);
  connect(m_pageList, &QListWidget::currentRowChanged, this,
          &CDlgCulvertAssessment::OnSelChangePageList);
  connect(m_replacementList, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &CDlgCulvertAssessment::OnSelChangeReplacementProfile);
  connect(m_viewButton, &QPushButton::clicked, this,
          &CDlgCulvertAssessment::OnViewReplacementProfile);
  connect(m_notes, &QPlainTextEdit::textChanged, this, &CDlgCulvertAssessment::OnChangeNotes);
  connect(m_grid, &CSpreadSheetTavik::endLabelEdit, this, &CDlgCulvertAssessment::OnGridEndEdit);
  connect(m_grid, &CSpreadSheetTavik::cellButtonPressed, this, &CDlgCulvertAssessment::OnGridClick);
}

void CDlgCulvertAssessment::OnInitDialog() {
  CDialogTavik::OnInitDialog();
  if (AssessmentAt(m_calcIndex) == nullptr) {
    return;
  }
  setWindowTitle(QString::fromUtf8(m_calc.GetName().c_str()));
  GridUnitsSI = EKorvaneProject::GetUnits();
  m_calc.m_data.SyncReplacementProfile();
  m_grid->EnableCustomTabs(true);
  // The first page is fitted to the grid's final width.
  layout()->activate();
  FillPageList(true);
  FillReplacementProfileList(true);
}

// Rebuilds the list of pages and then the page itself. With keepCurrent the number in
// m_currentPage counts, as OnNext and OnPrevious set it before the call; without it the row
// selected in the list does.
void CDlgCulvertAssessment::FillPageList(bool keepCurrent) {
  if (!keepCurrent) {
    m_currentPage = m_pageList->currentRow();
  }
  // The calculation runs for further information and every later position, so these pages show
  // results for the inputs as they now stand. A position can be compared with a page kind because
  // the two are equal for the fixed entries, and matrix pages come after them.
  if (m_currentPage >= kFurtherInformation) {
    m_calc.Compute();
  }
  m_pageKinds.clear();
  Strings texts;
  for (int position = 0; position < kFixedEntries; ++position) {
    m_pageKinds[position] = position;
    texts.push_back(kFixedEntryTexts[position]);
  }
  // The matrices are listed only from the detailed results onwards. If just the man entry and
  // level 1 flags are set, position 10 maps to kManEntryMatrix and 11 to kLevel1Matrix. From
  // Results, at position 8, Next goes to 9, and the list then grows so that Next can continue into
  // the matrices.
  if (m_currentPage >= kDetailedResults) {
    for (const MatrixEntry& entry : kMatrixEntries) {
      if (m_calc.m_data.m_results.*entry.flag) {
        m_pageKinds[static_cast<int>(texts.size())] = entry.kind;
        texts.push_back(entry.text);
      }
    }
  }
  // Fewer matrices may apply than before: with 12 entries left, a current position of 13 becomes
  // 11, the last one.
  m_currentPage = std::clamp(m_currentPage, 0, static_cast<int>(texts.size()) - 1);
  {
    // Clearing and reselecting would otherwise signal a row change, and OnSelChangePageList would
    // call this function again from within itself.
    const QSignalBlocker blocker(m_pageList);
    m_pageList->clear();
    for (const std::string& text : texts) {
      m_pageList->addItem(QString::fromUtf8(text.c_str()));
    }
    m_pageList->setCurrentRow(m_currentPage);
  }
  ShowPage();
}

int CDlgCulvertAssessment::PageKindShown() const {
  const auto found = m_pageKinds.find(m_currentPage);
  return found == m_pageKinds.end() ? -1 : found->second;
}

// Fills the page from m_calc without touching the page list, so it also serves the refill after an
// edit and the resize. It computes nothing itself: the two results pages show what the last
// FillPageList computed.
void CDlgCulvertAssessment::ShowPage() {
  const int kind = PageKindShown();
  if (kind < 0) {
    return;
  }
  GridUnitsSI = EKorvaneProject::GetUnits();
  m_grid->setVisible(kind != kNotes);
  m_notes->setVisible(kind == kNotes);
  switch (kind) {
    case kInvestigators:
      FillInvestigatorsPage();
      break;
    case kSiteInformation:
      FillSiteInformationPage();
      break;
    case kCulvertInformation:
      FillCulvertInformationPage();
      break;
    case kCulvertCondition:
      FillCulvertConditionPage();
      break;
    case kCulvertPerformance:
      FillCulvertPerformancePage();
      break;
    case kPhotos:
      FillPhotosPage();
      break;
    case kNotes:
      FillNotesPage();
      break;
    case kFurtherInformation:
      FillFurtherInformationPage();
      break;
    case kResults:
      FillResultsPage();
      break;
    case kDetailedResults:
      FillDetailedResultsPage();
      break;
    case kLevel1Matrix:
      FillMatrixPage<ECulvertAssessmentMatrix_Lvl1Perf>();
      break;
    case kLevel2Matrix:
      FillMatrixPage<ECulvertAssessmentMatrix_Lvl2Perf>();
      break;
    case kLinerMatrix:
      FillMatrixPage<ECulvertAssessmentMatrix_LinerSelection>();
      break;
    case kReplacementMatrix:
      FillMatrixPage<ECulvertAssessmentMatrix_Replacement>();
      break;
    case kManEntryMatrix:
      FillMatrixPage<ECulvertAssessmentMatrix_ManEntry>();
      break;
    default:
      break;
  }
  // A row that the edit removed moves the focus to the last row.
  m_focusRow = std::clamp(m_focusRow, 0, std::max(0, m_grid->GetRowCount() - 1));
  m_grid->SetFocusCell(m_focusRow, 1);
}

void CDlgCulvertAssessment::OnNext() {
  if (m_currentPage < m_pageList->count() - 1) {
    ++m_currentPage;
    FillPageList(true);
  }
}

void CDlgCulvertAssessment::OnPrevious() {
  if (m_currentPage > 0) {
    --m_currentPage;
    FillPageList(true);
  }
}

void CDlgCulvertAssessment::OnSelChangePageList(int position) {
  // A position of -1 means that no row is selected. The position is otherwise not passed on,
  // because FillPageList(false) reads the selected row from the list.
  if (position >= 0) {
    FillPageList(false);
  }
}

// With indexStands the record's index decides the selection. Without it the entry selected in the
// box is first copied into the record, unless none is selected; index is a reference into the
// record, so the assignment stores it.
void CDlgCulvertAssessment::FillReplacementProfileList(bool indexStands) {
  int& index = m_calc.m_data.m_replacementProfileIndex;
  if (!indexStands && m_replacementList->currentIndex() >= 0) {
    index = m_replacementList->currentIndex();
  }
  // Adding the first item to an empty combo box makes it current and signals position 0.
  // Unblocked, that signal would reach OnSelChangeReplacementProfile and overwrite the record's
  // index with 0.
  const QSignalBlocker blocker(m_replacementList);
  m_replacementList->clear();
  for (const Profiles::EReplacementProfile& entry :
       ProfileDatabase::GetCurrentProfile().m_replacementProfiles) {
    m_replacementList->addItem(QString::fromUtf8(entry.m_name.c_str()));
  }
  // An index past the end shows no selection but stays in the record: with 2 profiles and an index
  // of 3, the box is set to -1 and the record keeps 3.
  m_replacementList->setCurrentIndex(index < m_replacementList->count() ? index : -1);
  m_viewButton->setText(QStringLiteral("View..."));
  m_viewButton->setEnabled(m_replacementList->count() > 0);
  m_deleteButton->setEnabled(false);
}

void CDlgCulvertAssessment::OnSelChangeReplacementProfile(int position) {
  if (position < 0) {
    return;
  }
  m_calc.m_data.m_replacementProfileIndex = position;
  FillReplacementProfileList(false);
  // Pages that show results show them for the profile now chosen.
  FillPageList(true);
}

void CDlgCulvertAssessment::OnViewReplacementProfile() {
  EditReplacementCriteria(m_replacementList->currentIndex(), this);
  FillReplacementProfileList(false);
}

void CDlgCulvertAssessment::OnChangeNotes() {
  m_calc.m_data.m_assessmentNotes = m_notes->toPlainText().toUtf8().toStdString();
}

void CDlgCulvertAssessment::StartPage(int rows, int columns, int fixedRows,
                                      const Strings& headers) {
  CSpreadSheetTavik& grid = *m_grid;
  grid.SetRowCount(0);
  grid.clearSpans();
  grid.SetColumnCount(columns);
  grid.SetRowCount(rows);
  grid.SetFixedRowCount(fixedRows);
  grid.SetFixedColumnCount(0);
  GridColumnCount = columns;
  // Marks and asked items belong to the rows of one page. Left over, they could send an edit to
  // the old page's field: row 2 is the field assessment text on the first page and the latitude on
  // the next.
  m_rows.Clear();
  m_askedItems.clear();
  if (!headers.empty()) {
    SetGridRowTexts(grid, 0, headers, GridTextColor, true, false);
  }
}

void CDlgCulvertAssessment::FillInvestigatorsPage() {
  ECulvertAssessor& assessor = m_calc.m_data.m_assessor;
  StartPage(5, 2, 1, {"Parameter", "Value"});
  int row = 0;
  const auto text = [&](const TextField<ECulvertAssessor>& entry) {
    AddGridTextRow(*m_grid, row, entry.label, assessor.*entry.field, "", false);
    m_rows.Mark(row, entry);
  };
  // The date row stands between the second and third text: rows 1 and 2 hold the first two texts,
  // row 3 the date and row 4 the project. The row helpers move row on before they write, so Mark,
  // called afterwards, gets the row just filled.
  text(kInvestigatorTexts[0]);
  text(kInvestigatorTexts[1]);
  AddGridTimeRow(*m_grid, row, kDateLabel, &assessor.m_dateTime, "", false);
  m_rows.Mark(row, assessor.m_dateTime);
  text(kInvestigatorTexts[2]);
  SetColumnWidths(*m_grid, {TextColumnWidth(*m_grid, 125)}, 1);
}

void CDlgCulvertAssessment::FillSiteInformationPage() {
  ECulvertSiteInfo& site = m_calc.m_data.m_siteInfo;
  StartPage(9, 2, 1, {"Parameter", "Value"});
  int row = 0;
  for (int text = 0; text < static_cast<int>(std::size(kSiteTexts)); ++text) {
    if (text == kSiteTextsBeforeWaypoint) {
      const SiteInput& waypoint = SiteInputs::kWaypoint;
      m_rows.Add(*m_grid, row, waypoint, site, "");
      // A number too great for a whole number is refused with the waypoint's own range.
      m_grid->GetCell(row, 1)->SetRangeRefusal(
          ValueRanges::RangeMessage(*waypoint.range, ShowsSI()));
    }
    AddGridTextRow(*m_grid, row, kSiteTexts[text].label, site.*kSiteTexts[text].field, "", false);
    m_rows.Mark(row, kSiteTexts[text]);
  }
  SetColumnWidths(*m_grid, {TextColumnWidth(*m_grid, 170)}, 1);
}

void CDlgCulvertAssessment::FillCulvertInformationPage() {
  ECulvertInfo& info = m_calc.m_data.m_culvertInfo;
  const bool circular = info.m_barrelShape == kCircular;
  const bool water = info.m_waterPresent == kYes;
  const bool utilities = info.m_utilitiesPresent == kYes;
  // 19 rows are for a circular barrel with no water and no utilities: the header, two headings,
  // six numbers including the diameter, and ten choices. Another shape replaces the diameter by
  // span and rise, one row more. With water and utilities as well, the count is 19 + 1 + 2 + 1 =
  // 23. It must match the rows added below.
  StartPage(19 + (circular ? 0 : 1) + (water ? 2 : 0) + (utilities ? 1 : 0), 4, 1,
            {"Parameter", "Value", "Units", "Notes"});
  CSpreadSheetTavik& grid = *m_grid;
  const auto choice = [&](int& row, int which) {
    AddGridChoiceRow(grid, row, std::string("  ") + kCulvertChoices[which].label,
                     *kCulvertChoiceOptions[which], info.*kCulvertChoices[which].field, "");
    m_rows.Mark(row, kCulvertChoices[which]);
  };
  const auto value = [&](int& row, const CulvertInput& input) {
    m_rows.Add(grid, row, input, info, "  ");
  };
  using In = CulvertInputs;
  int row = 0;
  AddGridSectionRow(grid, row, "Culvert Parameters");
  value(row, In::kBarrels);
  value(row, In::kBarrelLength);
  choice(row, 0);
  value(row, In::kSkew);
  value(row, In::kUpstreamCover);
  value(row, In::kDownstreamCover);
  choice(row, 1);
  if (circular) {
    value(row, In::kDiameter);
  } else {
    value(row, In::kSpan);
    value(row, In::kRise);
  }
  choice(row, 2);
  AddGridSectionRow(grid, row, "Appurtenances Parameters");
  choice(row, 3);
  choice(row, 4);
  choice(row, 5);
  if (water) {
    value(row, In::kWaterDepth);
    value(row, In::kFlowVelocity);
  }
  choice(row, 6);
  choice(row, 7);
  if (utilities) {
    AddGridTextRow(grid, row, std::string("    ") + kUtilitiesListLabel, info.m_utilitiesList, "",
                   false);
    m_rows.Mark(row, info.m_utilitiesList);
  }
  choice(row, 8);
  choice(row, 9);
  SetColumnWidths(grid, {TextColumnWidth(grid, 150), 160, TextColumnWidth(grid, 50, 2)}, 3);
}

void CDlgCulvertAssessment::FillCulvertConditionPage() {
  const ECulvertCondition& condition = m_calc.m_data.m_condition;
  m_grid->EnableCustomTabs(true);
  // 17 rows hold the header, two headings, the overall rating and 13 ratings, so a rating added to
  // the list needs a larger count here.
  StartPage(17, 2, 1, {"Parameter", "Value"});
  int row = 0;
  AddGridSectionRow(*m_grid, row, "Barrel Condition");
  const std::vector<ECulvertRatingName>& ratings = GetConditionRatingNames();
  for (int rating = 0; rating < static_cast<int>(ratings.size()); ++rating) {
    // The barrel ratings come first in the list, so the index equal to their count is the first
    // appurtenance rating, and the second heading goes in above it.
    if (rating == kBarrelRatingCount) {
      AddGridSectionRow(*m_grid, row, "Appurtenance Condition");
    }
    AddGridChoiceRow(*m_grid, row, std::string("  ") + ratings[rating].label, kRatingNames,
                     condition.*ratings[rating].rating, "");
    m_rows.Mark(row, ratings[rating]);
  }
  // Computed from the ratings: shown, never edited.
  AddGridTextRow(*m_grid, row, "  Overall Rating",
                 GetConditionRatingText(condition.GetOverallRating()), "", true);
  SetColumnWidths(*m_grid, {TextColumnWidth(*m_grid, 150), 150}, 1);
}

void CDlgCulvertAssessment::FillCulvertPerformancePage() {
  const ECulvertPerformance& performance = m_calc.m_data.m_performance;
  m_grid->EnableCustomTabs(true);
  const std::vector<ECulvertPerformanceRow>& rows = GetPerformanceRows();
  StartPage(static_cast<int>(rows.size()), 2, 0, {});
  // This page has no header, so row starts at -1 and the first entry lands in row 0. Headings get
  // no mark, so a click on one finds no entry.
  int row = -1;
  for (const ECulvertPerformanceRow& entry : rows) {
    if (entry.flag == nullptr) {
      AddGridSectionRow(*m_grid, row, entry.label);
    } else {
      AddGridCheckRow(*m_grid, row, std::string("  ") + entry.label, performance.*entry.flag, "");
      m_rows.Mark(row, entry);
    }
  }
  SetColumnWidths(*m_grid, {385, 45}, 0);
}

void CDlgCulvertAssessment::FillPhotosPage() {
  const ECulvertPhotoList& list = m_calc.m_data.m_photos;
  const std::vector<ECulvertPhoto> photos = list.GetPhotos();
  const int count = static_cast<int>(photos.size());
  // The header, a row for each photo and the row that adds another. Photo 0 is in row 1, and with
  // 3 photos the grid has 5 rows with the add button in row 4.
  StartPage(count + 2, 5, 1, {"Description", "File Path", "", "", ""});
  CSpreadSheetTavik& grid = *m_grid;
  for (int photo = 0; photo < count; ++photo) {
    const int row = photo + 1;
    SetGridCellText(grid, row, kDescriptionColumn, photos[photo].m_description);
    SetGridCellReadOnlyText(grid, row, 1, photos[photo].m_path, GridReadOnlyColor);
    SetGridCellButton(grid, row, kBrowseColumn, "Browse...");
    SetGridCellButton(grid, row, kViewColumn, "View...");
    grid.EnableCell(row, kViewColumn, !list.GetResolvedPath(photo).empty());
    SetGridCellButton(grid, row, kRemoveColumn, "X");
  }
  const int last = count + 1;
  SetGridCellButton(grid, last, kDescriptionColumn, "Add Another Photo");
  for (int column = 1; column < 5; ++column) {
    SetGridCellReadOnlyText(grid, last, column, "", GridReadOnlyColor);
  }
  SetColumnWidths(grid, {0, 175, 80, 70, 30}, 0);
}

void CDlgCulvertAssessment::FillNotesPage() {
  const QString notes = QString::fromUtf8(m_calc.m_data.m_assessmentNotes.c_str());
  // Setting the text resets the cursor and the undo history and signals a change, so the editor is
  // left alone when it already holds the notes.
  if (m_notes->toPlainText() != notes) {
    m_notes->setPlainText(notes);
  }
}

int CDlgCulvertAssessment::StatusRowCount() const {
  // One row for the status of the walk and one for each conflict. The pages size the grid with
  // this number before AddResultsStatusRow fills those rows, so the two must count alike.
  return 1 + static_cast<int>(m_calc.m_data.InputConflicts().size());
}

void CDlgCulvertAssessment::AddResultsStatusRow(int& row, const std::string& incompleteText) {
  // Inputs that contradict each other stand above the walk's status.
  for (const std::string& conflict : m_calc.m_data.InputConflicts()) {
    AddGridWarningRow(*m_grid, row, conflict);
    m_grid->SetItemFormat(row, 0, GridFormat::kWordBreak);
  }
  if (m_calc.m_data.m_results.areComplete()) {
    AddGridStatusRow(*m_grid, row, kResultsCompleteText);
  } else {
    AddGridWarningRow(*m_grid, row, incompleteText);
  }
}

void CDlgCulvertAssessment::FillFurtherInformationPage() {
  // The refill after an answer calls only ShowPage, so the calculation has to run again here for
  // the answer to change which questions are asked.
  m_calc.Compute();
  std::vector<int> asked = m_calc.m_data.m_results.GetFurtherInfoAsked();
  // Items without a question text get no row. They must go before the grid is filled, because an
  // answer is matched to its item by position alone: row 3 belongs to element 2 of m_askedItems.
  asked.erase(std::remove_if(asked.begin(), asked.end(),
                             [](int item) { return GetFurtherInfoQuestion(item).empty(); }),
              asked.end());
  StartPage(static_cast<int>(asked.size()) + 1 + StatusRowCount(), 2, 1, {"Question", "Answer"});
  int row = 0;
  for (const int item : asked) {
    AddGridChoiceRow(*m_grid, row, GetFurtherInfoQuestion(item), kAnswerNames,
                     m_calc.m_data.m_furtherInfo.GetAnswer(item), "");
  }
  // Set after StartPage, which clears the list.
  m_askedItems = asked;
  AddResultsStatusRow(row, "Results Incomplete. Answer Question Above.");
  SetColumnWidths(*m_grid, {0, 100}, 0);
}

void CDlgCulvertAssessment::FillResultsPage() {
  // Kept as a member so that a click finds the step again: the button in row 2 belongs to element
  // 1. The full list of steps would not match the rows, since only those of type kResult are
  // shown.
  m_resultSteps.clear();
  for (const ECulvertDecisionStep& step : m_calc.m_data.m_results.m_steps) {
    if (step.m_type == kResult) {
      m_resultSteps.push_back(step);
    }
  }
  StartPage(static_cast<int>(m_resultSteps.size()) + 1 + StatusRowCount(), 2, 1,
            {"Result", "Notes"});
  CSpreadSheetTavik& grid = *m_grid;
  int row = 0;
  for (const ECulvertDecisionStep& step : m_resultSteps) {
    ++row;
    SetGridCellReadOnlyText(grid, row, 0, step.m_text, GridReadOnlyColor);
    grid.SetItemFormat(row, 0, GridFormat::kWordBreak);
    if (step.m_notes.empty()) {
      SetGridCellReadOnlyText(grid, row, 1, "", GridReadOnlyColor);
    } else {
      SetGridCellButton(grid, row, 1, "view");
    }
  }
  AddResultsStatusRow(row, m_calc.m_data.m_results.m_message);
  // row is now that of the status, the last one added, whose message may need wrapping. Fitting
  // comes after it because the heights are measured from the texts in the grid.
  grid.SetItemFormat(row, 0, GridFormat::kWordBreak);
  FitWrappedRows(grid, {0, 70}, 0);
}

void CDlgCulvertAssessment::FillDetailedResultsPage() {
  const std::vector<ECulvertDecisionStep> steps = m_calc.m_data.m_results.m_steps;
  StartPage(static_cast<int>(steps.size()) + 1 + StatusRowCount(), 3, 1,
            {"Question", "Response", "Notes"});
  CSpreadSheetTavik& grid = *m_grid;
  int row = 0;
  for (const ECulvertDecisionStep& step : steps) {
    ++row;
    SetGridCellReadOnlyText(grid, row, 0, step.m_text, GridReadOnlyColor);
    grid.SetItemFormat(row, 0, GridFormat::kWordBreak);
    SetGridCellReadOnlyText(grid, row, 1, step.m_answer, GridReadOnlyColor);
    if (step.m_notes.empty()) {
      SetGridCellReadOnlyText(grid, row, 2, "", GridReadOnlyColor);
    } else {
      SetGridCellButton(grid, row, 2, "view");
    }
  }
  AddResultsStatusRow(row, m_calc.m_data.m_results.m_message);
  grid.SetItemFormat(row, 0, GridFormat::kWordBreak);
  FitWrappedRows(grid, {0, 70, 40}, 0);
}

// Evaluates the chosen matrix afresh on each fill, from the record being edited. The matrix
// supplies its own header in row 0, which is why StartPage gets no header texts and why row 0 is
// kept from being greyed.
template <typename Matrix>
void CDlgCulvertAssessment::FillMatrixPage() {
  Matrix matrix(&m_calc.m_data);
  matrix.Evaluate();
  // The method names are not a fixed column: its shading would hide grey text.
  StartPage(matrix.m_rowCount, matrix.m_columnCount, 1, {});
  CSpreadSheetTavik& grid = *m_grid;
  for (int row = 0; row < matrix.m_rowCount; ++row) {
    const GridColour colour =
        row > 0 && matrix.IsRowInapplicable(row) ? kInapplicableColour : GridTextColor;
    SetGridRowTexts(grid, row, matrix.GetRow(row), colour, true, true);
  }
  FitWrappedRows(grid, {}, -1);
}

// The focus row is stored first, because ShowPage, the action of m_refill, puts the focus back
// from it. The whole page is rebuilt, since an edit such as another barrel shape can add or remove
// rows.
void CDlgCulvertAssessment::RefillAfterEdit(int row) {
  m_focusRow = row;
  m_refill.Request(row);
}

void CDlgCulvertAssessment::OnGridEndEdit(int row, int column) {
  m_focusRow = row;
  // A row is tried as a date or choice first and as a text or number second. An emptied text field
  // takes the second way, because ApplyChoiceEdit turns down an empty cell, and its empty text is
  // stored.
  if (!ApplyChoiceEdit(row, column)) {
    ApplyTypedEdit(row, column);
  }
}

bool CDlgCulvertAssessment::ApplyChoiceEdit(int row, int column) {
  if (column != 1 || m_grid->GetItemText(row, column).empty()) {
    return false;
  }
  ECulvertAssessmentData& data = m_calc.m_data;
  if (m_rows.Marks(row, data.m_assessor.m_dateTime)) {
    const auto* cell = dynamic_cast<const CGridCellTimeCtrl*>(m_grid->GetCell(row, column));
    if (cell == nullptr || cell->GetValue() == nullptr) {
      return false;
    }
    data.m_assessor.m_dateTime = *cell->GetValue();
    RefillAfterEdit(row);
    return true;
  }
  const auto* combo = dynamic_cast<const CGridCellCombo*>(m_grid->GetCell(row, column));
  if (combo == nullptr || combo->GetIndex() < 0) {
    return false;
  }
  const int code = combo->GetIndex();
  // The further questions' rows follow the header, one per question asked.
  const int asked = row - 1;
  // The marks tell which table the row belongs to. Further questions have no marks and are found
  // by position, so page and range are checked first: row 3 gives asked 2, while the header and
  // the status rows fall outside the asked items. SetAnswer stands last in the condition and runs
  // only when those checks pass.
  if (const auto* field = MarkedEntry(m_rows, row, kCulvertChoices)) {
    data.m_culvertInfo.*field->field = code;
  } else if (const ECulvertRatingName* rating =
                 MarkedEntry(m_rows, row, GetConditionRatingNames())) {
    data.m_condition.*rating->rating = code;
  } else if (PageKindShown() != kFurtherInformation || asked < 0 ||
             asked >= static_cast<int>(m_askedItems.size()) ||
             !data.m_furtherInfo.SetAnswer(m_askedItems[asked], code)) {
    return false;
  }
  RefillAfterEdit(row);
  return true;
}

bool CDlgCulvertAssessment::ApplyTypedEdit(int row, int column) {
  const int kind = PageKindShown();
  const std::string text = m_grid->GetItemText(row, column);
  // On the photos page the editable text is in column 0, whereas the other pages take typed values
  // from column 1, so photos are handled before the column test below.
  if (column == kDescriptionColumn && kind == kPhotos) {
    if (!m_calc.m_data.m_photos.SetDescription(row - 1, text)) {
      return false;
    }
    RefillAfterEdit(row);
    return true;
  }
  if (column != 1) {
    return false;
  }
  ECulvertAssessmentData& data = m_calc.m_data;
  std::string* field = nullptr;
  if (const auto* entry = MarkedEntry(m_rows, row, kInvestigatorTexts)) {
    field = &(data.m_assessor.*entry->field);
  } else if (const auto* site = MarkedEntry(m_rows, row, kSiteTexts)) {
    field = &(data.m_siteInfo.*site->field);
  } else if (m_rows.Marks(row, data.m_culvertInfo.m_utilitiesList)) {
    field = &data.m_culvertInfo.m_utilitiesList;
  }
  if (field != nullptr) {
    *field = text;
    RefillAfterEdit(row);
    return true;
  }
  return ApplyNumberEdit(row);
}

bool CDlgCulvertAssessment::ApplyNumberEdit(int row) {
  const CGridCell* cell = m_grid->GetCell(row, 1);
  double entered = 0.0;
  bool given = false;
  // A whole number is read as int and carried on as double, so 12 goes to Take as 12.0 and both
  // cell types share one path. A null cell or one of another type fails both casts and is left
  // alone.
  if (const auto* whole = dynamic_cast<const CGridCellIntCtrl*>(cell)) {
    int number = 0;
    given = whole->GetValue(number);
    entered = number;
  } else if (const auto* real = dynamic_cast<const CGridCellFltCtrl*>(cell)) {
    given = real->GetValue(entered);
  } else {
    return false;
  }
  // A value outside the input's range is refused, the user told.
  bool taken = false;
  if (given) {
    m_rows.Take(row, entered, m_grid, &taken);
  }
  // An emptied or refused number shows the stored value again.
  RefillAfterEdit(row);
  return taken;
}

void CDlgCulvertAssessment::OnGridClick(int row, int column) {
  m_focusRow = row;
  switch (PageKindShown()) {
    case kCulvertPerformance:
      OnPerformanceClick(row);
      break;
    case kPhotos:
      OnPhotosClick(row, column);
      break;
    case kResults:
      // With 4 results, rows 1 to 4 carry steps; the header and the status rows after them are
      // excluded before the index is used.
      if (column == 1 && row >= 1 && row <= static_cast<int>(m_resultSteps.size())) {
        ShowNotes(m_resultSteps[row - 1]);
      }
      break;
    case kDetailedResults: {
      const std::vector<ECulvertDecisionStep> steps = m_calc.m_data.m_results.m_steps;
      if (column == 2 && row >= 1 && row <= static_cast<int>(steps.size())) {
        ShowNotes(steps[row - 1]);
      }
      break;
    }
    default:
      break;
  }
}

void CDlgCulvertAssessment::OnPerformanceClick(int row) {
  const ECulvertPerformanceRow* entry = MarkedEntry(m_rows, row, GetPerformanceRows());
  if (entry == nullptr || entry->flag == nullptr) {
    return;
  }
  // The stored flag is turned over without reading the cell, and the refill draws the box from the
  // flag.
  bool& flag = m_calc.m_data.m_performance.*entry->flag;
  flag = !flag;
  RefillAfterEdit(row);
}

void CDlgCulvertAssessment::OnPhotosClick(int row, int column) {
  ECulvertPhotoList& photos = m_calc.m_data.m_photos;
  const int photo = row - 1;
  // With 2 photos the add button is in row 3, where photo equals the count. The new photo then
  // takes that same row, and the button moves down one.
  if (column == kDescriptionColumn && photo == photos.GetCount()) {
    photos.AddPhoto("", "");
    RefillAfterEdit(row);
    return;
  }
  if (photo < 0 || photo >= photos.GetCount()) {
    return;
  }
  if (column == kBrowseColumn) {
    const std::string path = ChoosePhotoFile(this);
    if (!path.empty()) {
      photos.SetPhotoPath(
          photo,
          QFileInfo(QString::fromUtf8(path.c_str())).absoluteFilePath().toUtf8().toStdString());
      RefillAfterEdit(row);
    }
  } else if (column == kViewColumn) {
    ViewPhoto(photo);
  } else if (column == kRemoveColumn) {
    photos.RemovePhoto(photo);
    RefillAfterEdit(row);
  }
}

void CDlgCulvertAssessment::ViewPhoto(int photo) {
  const std::string path = m_calc.m_data.m_photos.GetResolvedPath(photo);
  if (path.empty()) {
    return;
  }
  const QImage image = MatToDIBSection(PhotoReader::ReadPhoto(path));
  if (image.isNull()) {
    // The file changed since it was chosen, or was stored by a file read from disk.
    ZovCalcs::ShowMessageBox(PhotoReader::UnreadablePhotoMessage(path),
                             ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
    return;
  }
  // The window is made at the first view and reused for later photos. As a child of the dialog it
  // is deleted with it, and the window flag makes it a separate window instead of a part of the
  // dialog.
  if (m_imageWindow == nullptr) {
    m_imageWindow = new CImageWnd(this);
    m_imageWindow->setWindowFlag(Qt::Window);
  }
  m_imageWindow->SetImage(image);
  m_imageWindow->setWindowTitle(QString::fromUtf8(path.c_str()));
  QSize size = image.size();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // Width and height are limited separately: a 4000 by 3000 photo on a screen with 1920 by 1040
    // available gives a window of 1920 by 1040.
    size = size.boundedTo(screen->availableGeometry().size());
  }
  m_imageWindow->resize(size);
  m_imageWindow->show();
  m_imageWindow->raise();
}

void CDlgCulvertAssessment::ShowNotes(const ECulvertDecisionStep& step) {
  // The notes as the report prints them, under the step they belong to.
  std::vector<std::string> notes;
  for (const std::string& note : step.m_notes) {
    notes.push_back(PageNoteText(note));
  }
  QMessageBox box(QMessageBox::Information, QString::fromUtf8(("Notes: " + step.m_text).c_str()),
                  QString::fromUtf8(JoinNoteLines(notes).c_str()), QMessageBox::Ok, this);
  box.exec();
}

void CDlgCulvertAssessment::DialogResized(int /*dx*/, int /*dy*/) {
  // The layouts move and size the controls; the page is rebuilt for its new width.
  if (m_grid->isVisible()) {
    ShowPage();
  }
}

void CDlgCulvertAssessment::accept() {
  // The stored results belong to the stored record.
  m_calc.Compute();
  // The assessment is looked up again, as the dialog holds its index and not a pointer. If there
  // is none, nothing is stored and the dialog still closes. Cancel is connected to reject, so it
  // does not come here and the copy is dropped with the dialog.
  if (ECulvertAssessmentCalc* calc = AssessmentAt(m_calcIndex)) {
    *calc = m_calc;
  }
  CDialogTavik::accept();
}

}  // namespace culvert_assessment

// An index of -1 stands for the project's current calculation. Returns false without opening a
// dialog when there is no culvert assessment there, and otherwise true only when the dialog ended
// as accepted.
bool EditCulvertAssessmentCalc(int index, QWidget* parent) {
  if (index == -1) {
    index = EKorvaneProject::GetCurrentCalcIndex();
  }
  if (culvert_assessment::AssessmentAt(index) == nullptr) {
    return false;
  }
  culvert_assessment::CDlgCulvertAssessment dialog(index, parent);
  return dialog.exec() == QDialog::Accepted;
}

bool EditCurrentCulvertAssessmentCalc(QWidget* parent) {
  return EditCulvertAssessmentCalc(-1, parent);
}
