/*
 * Edits a copy of a bridge scour analysis, m_calc, through the page that fits its component index.
 * A list or grid handler changes the copy, then the grid is rebuilt from it: at once for the two
 * lists, through m_refill for the grid's own events. m_shown keeps the rows of the last fill and
 * leads from a grid row back to the input it edits, so it has to be replaced together with the
 * grid. Accepting the dialog copies m_calc into the project.
 */
#include "calcs/scour/ui/DlgBridgeScour.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <string>

#include "calcs/scour/ui/BridgeScourPage.h"
#include "calcs/scour/ui/DlgBridgeScourAbut.h"
#include "calcs/scour/ui/DlgBridgeScourContraction.h"
#include "calcs/scour/ui/DlgBridgeScourLongTerm.h"
#include "calcs/scour/ui/DlgBridgeScourPier.h"
#include "calcs/scour/ui/DlgBridgeScourUnusual.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "kit/DialogButtons.h"
#include "kit/GridRowHelpers.h"
#include "kit/SavedRecord.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/GridCell.h"
#include "tavikutil/SpreadSheetTavik.h"

using BridgeScour::EBridgeScourCalc;
using KorvaneProject::EKorvaneProject;

namespace BridgeScourDlg {
namespace {

constexpr int kListWidth = 300;

// Null means that the index holds no bridge scour analysis; the callers test for it.
EBridgeScourCalc* BridgeScourAt(int index) {
  return EKorvaneProject::GetCalc<EBridgeScourCalc>(index, ZovCalcs::BRIDGESCOUR);
}

QComboBox* AddList(QGridLayout* layout, int row, const char* label, int id, QWidget* parent) {
  layout->addWidget(new QLabel(QString::fromUtf8(label), parent), row, 0);
  auto* list = new QComboBox(parent);
  SetControlId(list, id);
  list->setFixedWidth(kListWidth);
  layout->addWidget(list, row, 1);
  return list;
}

// The entry to select for a stored index; -1 (none) for an index outside the list.
int ListIndex(int index, const QComboBox& list) {
  return index >= 0 && index < list.count() ? index : -1;
}

}  // namespace

// The current index goes through the same checks as a given one. The range is tested before the
// lookup: with 5 analyses, index 5 gives -1 without a lookup.
int ResolveBridgeScourIndex(int index) {
  if (index == -1) {
    index = EKorvaneProject::GetCurrentCalcIndex();
  }
  return index >= 0 && index < EKorvaneProject::GetNumCalcs() && BridgeScourAt(index) != nullptr
             ? index
             : -1;
}

CDlgBridgeScour::CDlgBridgeScour(int index, QWidget* parent)
    : CDialogTavik(kTemplateId, parent),
      m_grid(new CSpreadSheetTavik(this)),
      m_index(index),
      m_refill(m_grid, [this] { FillGrid(); }) {
  // The lambda reads m_calc when it is called, so it reports the copy as it is then, not the still
  // unfilled one of this moment.
  WatchRecord([this] { return SavedRecord::WithProject(m_calc); });
  auto* content = new QWidget(this);
  auto* layout = new QGridLayout(content);
  layout->setContentsMargins(0, 0, 0, 0);
  m_locationList = AddList(layout, 0, "Scour Location/type:", kLocationListId, content);
  m_methodList = AddList(layout, 1, "Computation Method:", kMethodListId, content);
  SetControlId(m_grid, kGridId);
  layout->addWidget(m_grid, 2, 0, 1, 3);
  // The lists have a fixed width in column 1; the empty third column takes the spare width, while
  // the grid spans all three.
  layout->setColumnStretch(2, 1);
  layout->setRowStretch(2, 1);
  LayOutWithOkCancel(this, content);
  setSizeGripEnabled(true);
  resize(760, 720);
  // Without an analysis at the index m_calc stays as constructed, and OnInitDialog leaves the
  // lists and the grid unfilled.
  if (const EBridgeScourCalc* calc = BridgeScourAt(m_index)) {
    m_calc = *calc;
  }
  // Only the user's choice reaches the handlers, never a refill of the lists.
  connect(m_locationList, QOverload<int>::of(&QComboBox::activated), this,
          &CDlgBridgeScour::OnSelChangeLocation);
  connect(m_methodList, QOverload<int>::of(&QComboBox::activated), this,
          &CDlgBridgeScour::OnSelChangeMethod);
  connect(m_grid, &CSpreadSheetTavik::endLabelEdit, this, &CDlgBridgeScour::OnGridEndEdit);
  connect(m_grid, &CSpreadSheetTavik::cellButtonPressed, this, &CDlgBridgeScour::OnGridButton);
}

CDlgBridgeScour::~CDlgBridgeScour() = default;

void CDlgBridgeScour::OnInitDialog() {
  CDialogTavik::OnInitDialog();
  if (BridgeScourAt(m_index) == nullptr) {
    return;
  }
  setWindowTitle(QString::fromUtf8(m_calc.GetName().c_str()));
  // The order matters: OnSelChangeLocation stores an entry's position as the component index, so
  // the positions must agree with the constants that Page() switches on.
  for (const char* component : {"Abutment Scour", "Contraction Scour", "Long-Term Degradation",
                                "Pier Scour", "Special Condition"}) {
    m_locationList->addItem(QString::fromUtf8(component));
  }
  // An index outside the list selects nothing.
  m_locationList->setCurrentIndex(ListIndex(m_calc.m_componentIndex, *m_locationList));
  FillMethodList();
  FillGrid();
}

// The names depend on the selected component. One without methods leaves the list empty and
// disabled.
void CDlgBridgeScour::FillMethodList() {
  const std::vector<std::string> names = m_calc.GetMethodNames();
  m_methodList->clear();
  m_methodList->setEnabled(!names.empty());
  for (const std::string& name : names) {
    m_methodList->addItem(QString::fromUtf8(name.c_str()));
  }
  if (!names.empty()) {
    m_methodList->setCurrentIndex(ListIndex(m_calc.GetMethodIndex(), *m_methodList));
  }
}

// Makes a new page for each call, which works because pages hold no state; what must outlast the
// call is kept in m_calc and m_shown. An index that matches no component gets the empty page.
std::unique_ptr<CBridgeScourPage> CDlgBridgeScour::Page() const {
  switch (m_calc.m_componentIndex) {
    case BridgeScour::kAbutment:
      return std::make_unique<CDlgBridgeScourAbut>();
    case BridgeScour::kContraction:
      return std::make_unique<CDlgBridgeScourContraction>();
    case BridgeScour::kLongTerm:
      return std::make_unique<CDlgBridgeScourLongTerm>();
    case BridgeScour::kPier:
      return std::make_unique<CDlgBridgeScourPier>();
    case BridgeScour::kSpecial:
      return std::make_unique<CDlgBridgeScourSpecial>();
    default:
      return std::make_unique<CBridgeScourEmptyPage>();
  }
}

// The page computes the component inside m_calc, so a fill can change the working copy. Replacing
// m_shown also invalidates any pointer got from ShownRow before.
void CDlgBridgeScour::FillGrid() {
  m_shown = Page()->FillGrid(*m_grid, m_calc);
  WidenToShowAllColumns();
}

// Grid row 1 shows rows[0]; with 12 rows, grid row 12 gives rows[11] and 13 gives null. For the
// header row the subtraction wraps to a huge value, which the test of row >= 1 keeps out.
const BridgeScour::EScourPageRow* CDlgBridgeScour::ShownRow(int row) const {
  const std::size_t shown = static_cast<std::size_t>(row) - 1;
  return row >= 1 && shown < m_shown.rows.size() ? &m_shown.rows[shown] : nullptr;
}

// Compares addresses and returns the first match. Grid rows are one ahead of m_shown because of
// the header.
int CDlgBridgeScour::RowOf(const void* input) const {
  for (std::size_t shown = 0; shown < m_shown.rows.size(); ++shown) {
    if (m_shown.rows[shown].input == input) {
      return static_cast<int>(shown) + 1;
    }
  }
  return -1;
}

// The dialog grows (never shrinks) to show the page's columns, within the screen.
void CDlgBridgeScour::WidenToShowAllColumns() {
  // Brings the grid's size up to date first, since the width around the grid is worked out from it
  // below.
  if (layout() != nullptr) {
    layout()->activate();
  }
  // Room for the vertical scroll bar is counted whether or not it is showing.
  int gridWidth = 2 * m_grid->frameWidth() + m_grid->verticalScrollBar()->sizeHint().width();
  for (int column = 0; column < m_grid->GetColumnCount(); ++column) {
    gridWidth += m_grid->columnWidth(column);
  }
  // width() less the grid's width is what surrounds the grid. In a dialog of 760 with a grid of
  // 740, columns and frame needing 790 ask for 790 + 20 = 810.
  int wanted = gridWidth + width() - m_grid->width();
  if (const QScreen* shown = screen()) {
    wanted = std::min(wanted, shown->availableGeometry().width());
  }
  if (wanted > width()) {
    resize(wanted, height());
  }
}

void CDlgBridgeScour::OnSelChangeLocation(int index) {
  m_calc.m_componentIndex = index;
  FillMethodList();
  FillGrid();
}

// The method list is refilled too, so that it shows the method index the analysis holds after the
// call.
void CDlgBridgeScour::OnSelChangeMethod(int index) {
  m_calc.SetMethodIndex(index);
  FillMethodList();
  FillGrid();
}

void CDlgBridgeScour::OnGridEndEdit(int row, int column) {
  // The number typed into a real-number or a whole-number cell; none for an empty cell.
  double number = 0.0;
  bool typed = false;
  const CGridCell* cell = m_grid->GetCell(row, column);
  // A missing cell or one of another kind passes both casts as null and leaves typed false, so the
  // page gets a null number and can go by the item data instead.
  if (const auto* real = dynamic_cast<const CGridCellFltCtrl*>(cell)) {
    typed = real->GetValue(number);
  } else if (const auto* whole = dynamic_cast<const CGridCellIntCtrl*>(cell)) {
    int count = 0;
    typed = whole->GetValue(count);
    number = count;
  }
  if (const BridgeScour::EScourPageRow* shown = ShownRow(row)) {
    // A copy: a message the edit shows may let the grid be refilled.
    const BridgeScour::EScourPageRow edited = *shown;
    Page()->OnEndEdit(m_calc, edited, typed ? &number : nullptr, m_grid->GetItemData(row, column));
  }
  // Rebuilt whatever happened, so that the grid shows what the component holds.
  m_refill.Request(row);
}

// Unlike an edit, a click asks for a refill only when the page reports a change. The page gets a
// copy of the row here too.
void CDlgBridgeScour::OnGridButton(int row, int) {
  const BridgeScour::EScourPageRow* shown = ShownRow(row);
  if (shown != nullptr && Page()->OnButtonClick(m_calc, BridgeScour::EScourPageRow(*shown))) {
    m_refill.Request(row);
  }
}

void CDlgBridgeScour::accept() {
  // The analysis is looked up again instead of being held by pointer while the dialog is open. If
  // it is gone, nothing is written and the dialog still closes.
  if (EBridgeScourCalc* calc = BridgeScourAt(m_index)) {
    *calc = m_calc;
  }
  CDialogTavik::accept();
}

}  // namespace BridgeScourDlg

bool EditBridgeScour(const int& index, QWidget* parent) {
  const int resolved = BridgeScourDlg::ResolveBridgeScourIndex(index);
  if (resolved < 0) {
    ZovCalcs::ShowMessageBox("There is no bridge scour analysis at index " + std::to_string(index) +
                             " of the project.");
    return false;
  }
  // The dialog gets the resolved index, so it does not have to deal with -1.
  BridgeScourDlg::CDlgBridgeScour dialog(resolved, parent);
  return dialog.exec() == QDialog::Accepted;
}

bool EditCurrentBridgeScour(QWidget* parent) {
  // The -1 is resolved in EditBridgeScour, so having no current bridge scour analysis ends in the
  // same message and false.
  return EditBridgeScour(-1, parent);
}
