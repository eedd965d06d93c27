/*
 * Edits a set of outflow structures in a working copy, m_data, and writes it back to the caller's
 * set once OK has validated and computed it. The list picks the current structure, and
 * ShowStructurePage rebuilds the grid for that structure's type, noting in m_rows what an editable
 * row stands for and how its value is stored. An ended edit is looked up there by row number,
 * applied to the copy and followed by a requested rebuild. Grid and m_rows must therefore be
 * filled together, and whatever changes the structures must end in a rebuild.
 */
#include "calcs/hydrology/ui/DlgDischarge.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <optional>

#include "calcs/hydrology/KnownDischarge.h"
#include "calcs/hydrology/OutflowInputs.h"
#include "calcs/hydrology/OutflowRows.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "core/ShownQuantity.h"
#include "kit/DialogButtons.h"
#include "kit/DisplayUnits.h"
#include "kit/DlgXYSeries.h"
#include "kit/EditorRegistry.h"
#include "kit/GridRowHelpers.h"
#include "kit/RangeRefusal.h"
#include "kit/SavedRecord.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/GridCell.h"
#include "tavikutil/SpreadSheetTavik.h"

namespace DischargeDlg {

using DischargeCalcs::EDischargeCalc;
using DischargeCalcs::EKnownDischarge;
using DischargeCalcs::EOutlet;
using DischargeCalcs::ERiser;
using DischargeCalcs::EStandPipe;
using DischargeCalcs::EWeirDischargeCalcs;

namespace {

constexpr int kColumns = 3;
constexpr int kUnitsColumnWidth = 40;
constexpr int kValueColumnWidth = 190;
constexpr int kListHeight = 110;
// The heading and the rows of a rectangular outlet, the longest page.
constexpr int kMaxPageRows = 12;
constexpr int kGridMinimumHeight = 240;

// The pattern must hold exactly one %d. A result longer than 63 characters is cut, not overrun.
std::string WithNumber(const char* pattern, int number) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, number);
  return text;
}

}  // namespace

// Builds the controls only; OnInitDialog reads the target. The pointer is kept until accept()
// writes through it, so the target must outlive the dialog.
CDlgDischarge::CDlgDischarge(DischargeCalcs::EDischargeData* target, QWidget* parent)
    : CDialogTavik(kTemplateId, parent),
      m_target(target),
      m_list(new QListWidget(this)),
      m_grid(new CSpreadSheetTavik(this)),
      m_refill(m_grid, [this] { ShowStructurePage(); }) {
  WatchRecord([this] { return SavedRecord::WithProject(m_data); });
  setWindowTitle(QStringLiteral("Elevation Discharge Input"));
  auto* group = new QGroupBox(QStringLiteral("Discharges"), this);
  SetControlId(group, 1161);
  auto* layout = new QGridLayout(group);
  SetControlId(m_list, kStructureListId);
  SetControlId(m_grid, kGridId);
  m_grid->setMinimumHeight(kGridMinimumHeight);
  m_list->setMaximumHeight(kListHeight);
  m_grid->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(m_list, 0, 0);
  layout->addWidget(m_grid, 1, 0);
  layout->setRowStretch(1, 1);
  layout->setColumnStretch(0, 1);

  auto* buttons = new QVBoxLayout;
  auto addButton = [this, buttons](const char* text, int id, auto handler) {
    auto* button = new QPushButton(QString::fromUtf8(text), this);
    SetControlId(button, id);
    // Keeps Enter, pressed to end an entry, from triggering one of these buttons as the dialog's
    // default.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, handler);
    buttons->addWidget(button);
    return button;
  };
  addButton("Add Known Discharge", kAddKnownDischargeId,
            [this] { AddStructure(std::make_unique<EKnownDischarge>(), "Known Discharge %d"); });
  addButton("Add Weir", kAddWeirId,
            [this] { AddStructure(std::make_unique<EWeirDischargeCalcs>(), "Weir %d"); });
  addButton("Add Standpipe", kAddStandPipeId,
            [this] { AddStructure(std::make_unique<EStandPipe>(), "Standpipe %d"); });
  addButton("Add Riser", kAddRiserId,
            [this] { AddStructure(std::make_unique<ERiser>(), "Riser %d"); });
  m_delete = addButton("Delete", kDeleteId, [this] { OnDelete(); });
  buttons->addSpacing(12);
  m_weirEditor = addButton("Weir Editor...", kWeirEditorId, [this] { OnWeirEditor(); });
  buttons->addStretch(1);
  layout->addLayout(buttons, 0, 1, 2, 1);
  LayOutWithOkCancel(this, group);
  resize(720, 560);

  connect(m_list, &QListWidget::currentRowChanged, this, &CDlgDischarge::OnSelectStructure);
  connect(m_grid, &CSpreadSheetTavik::endLabelEdit, this, &CDlgDischarge::OnGridEndEdit);
  // Deferred: the series editor runs, and the grid is rebuilt, after the click is handled.
  connect(
      m_grid, &CSpreadSheetTavik::cellButtonPressed, this,
      [this](int row, int column) {
        // With this as the context object, the pending call is dropped if the dialog is destroyed
        // before it runs.
        QTimer::singleShot(0, this, [this, row, column] { OnGridButton(row, column); });
      },
      Qt::DirectConnection);
}

void CDlgDischarge::OnInitDialog() {
  CDialogTavik::OnInitDialog();
  m_data = *m_target;
  // The copy's current structure is the caller's.
  m_data.SetCurrentIndex(m_target->m_currentIndex);
  // Must come before the list is filled, since filling it also draws the current structure's page
  // from m_data.
  m_data.SetupKnownDischarges();
  FillStructureList();
}

// ---------------------------------------------------------------------------------------
// The list and the pages

void CDlgDischarge::FillStructureList() {
  {
    // Unblocked, clear() would report row -1 to OnSelectStructure, which would store it as the
    // current index. With structure 2 current, the setCurrentRow below would then no longer find
    // the 2.
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    for (int i = 0; i < m_data.GetNumCalcs(); ++i) {
      m_list->addItem(QString::fromUtf8(m_data.GetCalc(i)->GetName().c_str()));
    }
    m_list->setCurrentRow(m_data.GetCurrentIndex());
  }
  m_delete->setEnabled(m_data.GetNumCalcs() > 0);
  // Called directly because the blocked list did not announce its new row.
  ShowStructurePage();
}

// Rebuilds the page from nothing. The page functions advance row before writing, so on return it
// is the index of the last row filled, with row 0 left for the headings. Without a current
// structure only the heading row remains.
void CDlgDischarge::ShowStructurePage() {
  CSpreadSheetTavik& grid = *m_grid;
  GridColumnCount = kColumns;
  GridUnitsSI = KorvaneProject::EKorvaneProject::GetUnits();
  grid.SetRowCount(0);
  grid.SetColumnCount(kColumns);
  // Room for the longest page; the rows it does not use are cut afterwards.
  grid.SetRowCount(kMaxPageRows);
  // The callbacks in m_rows hold references to the structure they were made for, so they must go
  // before another structure's page is shown, or after that structure is deleted.
  m_rows.clear();
  m_inputRows.Clear();
  EDischargeCalc* calc = m_data.GetCurrentCalc();
  int row = 0;
  if (calc != nullptr) {
    // The page functions cast the current structure without a check, so each case must name the
    // class that carries that type code.
    switch (calc->m_dischargeType) {
      case DischargeCalcs::kKnownDischarge:
        FillKnownDischargePage(row);
        break;
      case DischargeCalcs::kWeirDischarge:
        FillStructurePage<EWeirDischargeCalcs>(row, Field::kWeirType);
        break;
      case DischargeCalcs::kOutlet:
        FillStructurePage<EOutlet>(row, Field::kOutletType);
        break;
      case DischargeCalcs::kStandPipe:
        FillStructurePage<EStandPipe>(row, Field::kNone);
        break;
      case DischargeCalcs::kRiser:
        FillStructurePage<ERiser>(row, Field::kHoleShape);
        break;
      default:
        break;
    }
  }
  // A known discharge fills rows 1 to 4, so row is 4 and five rows are kept, headings included.
  grid.SetRowCount(row + 1);
  grid.SetFixedRowCount(1);
  const char* const headings[] = {"Parameter", "Value", "Units"};
  for (int column = 0; column < kColumns; ++column) {
    grid.SetItemText(0, column, headings[column]);
  }
  if (calc != nullptr) {
    grid.resizeColumnsToContents();
  }
  // Wide enough for the longest list entry with its drop arrow.
  grid.setColumnWidth(1, std::max(grid.columnWidth(1), kValueColumnWidth));
  grid.setColumnWidth(2, kUnitsColumnWidth);
  WidenColumnsToTexts(grid);
  m_weirEditor->setEnabled(calc != nullptr &&
                           calc->m_dischargeType == DischargeCalcs::kWeirDischarge);
}

// Call this after the row's value cell is filled, because the text recorded here is what
// OnGridEndEdit compares an edit with. Rows skipped in between get default entries; rows after the
// last noted one lie beyond m_rows, and their edits are ignored.
void CDlgDischarge::NoteRow(int row, Field field) {
  if (static_cast<int>(m_rows.size()) <= row) {
    m_rows.resize(row + 1);
  }
  m_rows[row] = {field, m_grid->GetItemText(row, 1), nullptr};
}

// Adds a numeric row with a callback that checks and stores what is typed in it. The callback
// keeps references to input and to the current structure, so both must last until the next
// rebuild.
template <typename Kind>
void CDlgDischarge::AddInputRow(int& row, const KeywordCards::InputField<Kind>& input) {
  auto& kind = static_cast<Kind&>(*m_data.GetCurrentCalc());
  m_inputRows.Add(*m_grid, row, input, kind, "");
  NoteRow(row, Field::kInput);
  // Set after NoteRow, which would reset the callback to null.
  m_rows[row].take = [this, &input, &kind](double shown) {
    // The message names the row as the grid shows it, and its range in the row's unit.
    const bool si = ShowsSI();
    // A copy of the range, so that the caption is replaced for this check alone.
    ValueRanges::ValueRange named = input.RangeOf(kind);
    const std::string caption = KeywordCards::DialogRow(input, si).label;
    named.field = caption.c_str();
    // A refused value is not stored, and the rebuild that follows the edit shows the stored one
    // again.
    if (!AcceptTypedValue(named, shown, this)) {
      return;
    }
    const double stored = KeywordCards::StoredOf(input, kind, shown, si);
    // The base elevation is recognized by the address of its declaration, so a copy of that
    // declaration would not match.
    if (&input == &DischargeCalcs::StructureInputs<Kind>::kBaseElevation) {
      // The routing gives every structure the set's base elevation, so a row on any page
      // sets the whole set's.
      m_data.SetBaseElevation(stored);
    } else {
      input.Store(kind, stored);
    }
  };
}

void CDlgDischarge::AddChoiceRow(int& row, const char* label,
                                 const std::vector<std::string>& options, int selected,
                                 Field field) {
  AddGridChoiceRow(*m_grid, row, label, options, selected, "");
  SetGridCellCode(*m_grid, row, 1, options, selected);
  SetGridCellReadOnlyText(*m_grid, row, 2, "", GridLabelColor);
  // Noted last, when the value cell has its final text.
  NoteRow(row, field);
}

// The curve and elevation rows are not noted: OnGridButton finds them by their captions, so a
// caption changed here must be changed there too.
void CDlgDischarge::FillKnownDischargePage(int& row) {
  const auto& known = static_cast<const EKnownDischarge&>(*m_data.GetCurrentCalc());
  AddGridTextRow(*m_grid, row, "Name", known.GetName(), "", false);
  NoteRow(row, Field::kName);
  AddGridIntRow(*m_grid, row, "Num Points", &known.m_numPoints, "", false, "");
  // The count cannot be typed while the elevations come from the storage, whose table then sets
  // the number of points.
  m_grid->EnableCell(row, 1, !known.m_useStorageElevations);
  NoteRow(row, Field::kNumPoints);
  AddGridButtonRow(*m_grid, row, "Discharge Curve", "Define...", "");
  AddGridCheckRow(*m_grid, row, "Elevations", known.m_useStorageElevations, "");
  SetGridCellCheck(*m_grid, row, 1, "Use Storage Elevation", known.m_useStorageElevations);
}

// Kind must be the current structure's class. typeField tells OnChoiceEdited which setter a new
// choice goes to. The rows are asked for again at each rebuild, so they can follow a changed type.
template <typename Kind>
void CDlgDischarge::FillStructurePage(int& row, Field typeField) {
  const auto& kind = static_cast<const Kind&>(*m_data.GetCurrentCalc());
  AddGridTextRow(*m_grid, row, "Name", kind.GetName(), "", false);
  NoteRow(row, Field::kName);
  if (const std::optional<DischargeCalcs::TypeChoice> choice = DischargeCalcs::TypeChoiceOf(kind)) {
    AddChoiceRow(row, choice->caption, choice->names, choice->code, typeField);
  }
  for (const DischargeCalcs::OutflowRow<Kind>& shown : DischargeCalcs::RowsOf(kind)) {
    if (shown.input != nullptr) {
      // The row list ends with this loop, but the declaration that input points to must live on,
      // since the row's callback refers to it.
      AddInputRow(row, *shown.input);
    } else {
      AddGridSectionRow(*m_grid, row, shown.caption);
    }
  }
}

// ---------------------------------------------------------------------------------------
// Commands

void CDlgDischarge::OnSelectStructure() {
  // List rows and structure indexes agree because FillStructureList adds the names in index order.
  m_data.SetCurrentIndex(m_list->currentRow());
  ShowStructurePage();
}

void CDlgDischarge::AddStructure(std::unique_ptr<EDischargeCalc> calc, const char* pattern) {
  // Read before the move below, which leaves calc empty.
  const bool known = calc->m_dischargeType == DischargeCalcs::kKnownDischarge;
  const int index = m_data.AppendCalc(std::move(calc));
  EDischargeCalc* added = m_data.GetCalc(index);
  // The number counts all structures, the new one included: a weir added after two standpipes is
  // "Weir 3".
  added->SetName(WithNumber(pattern, m_data.GetNumCalcs()));
  if (known) {
    m_data.CopyStorageElevations(index);
  } else {
    added->m_baseElevation = m_data.m_baseElevation;
  }
  FillStructureList();
}

void CDlgDischarge::OnDelete() {
  m_data.RemoveCurrentCalc();
  // The rebuild also discards the row callbacks that refer to the removed structure.
  FillStructureList();
}

void CDlgDischarge::OnWeirEditor() {
  auto* weir = dynamic_cast<EWeirDischargeCalcs*>(m_data.GetCurrentCalc());
  if (weir == nullptr) {
    ZovCalcs::ShowMessageBox("Please select a weir ", ZovCalcs::MessageBox::kIconWarning);
  } else {
    // The editor works on m_weirCalc, so the weir's values are copied into it first and copied
    // back only after OK; a cancelled edit leaves the weir's own values alone.
    weir->SyncToWeirCalc();
    if (KorvaneEditors::EditOutflowWeir(weir->m_weirCalc, this)) {
      weir->SyncFromWeirCalc();
    }
  }
  ShowStructurePage();
}

// Runs after the click has been handled, so the current structure is looked up and its class
// checked again here.
void CDlgDischarge::OnGridButton(int row, int column) {
  auto* known = dynamic_cast<EKnownDischarge*>(m_data.GetCurrentCalc());
  if (known == nullptr || column != 1) {
    return;
  }
  if (m_grid->GetItemText(row, 0) == "Discharge Curve") {
    OnDefineKnownDischarge();
  } else if (m_grid->GetItemText(row, 0) == "Elevations") {
    // The stored flag is flipped, not the cell; the refill then draws the check from it.
    known->SetUseStorageElevations(!known->m_useStorageElevations);
  }
  m_refill.Request(row);
}

void CDlgDischarge::OnDefineKnownDischarge() {
  auto& known = static_cast<EKnownDischarge&>(*m_data.GetCurrentCalc());
  // The editor works on a copy: its Cancel leaves the table, the count and the
  // read-only elevations as they were.
  XYSeries::EXYSeries table = known.m_xyKnownDischarge;
  // A count typed in the grid changes only m_numPoints. If the table holds 5 points and 8 was
  // typed, the copy is brought to 8 here, as the editor opens.
  if (known.m_numPoints != table.GetNumPoints()) {
    table.SetNumPoints(known.m_numPoints);
  }
  // The elevations taken from the storage are shown, not edited: the editor's view flag,
  // never the stored card, which an OK without an edit leaves as it stands.
  table.SetViewXOnly(known.m_useStorageElevations);
  if (known.m_useStorageElevations) {
    const XYSeries::EXYSeries& storage = known.m_xyStorageElevation;
    table.SetNumPoints(storage.GetNumPoints());
    for (int i = 0; i < storage.GetNumPoints(); ++i) {
      // The storage table has its elevations as Y, the discharge table as X.
      table.SetXValue(i, storage.GetYValue(i));
    }
  }
  if (!EditXYSeries(table, this)) {
    return;
  }
  // Puts back the stored view flag, which was overridden for the editor, before the copy replaces
  // the stored table.
  table.SetViewXOnly(known.m_xyKnownDischarge.IsViewXOnly());
  table.FromIncremental();
  known.m_xyKnownDischarge = table;
  // Keeps the count equal to the table, so the next opening does not resize it.
  known.m_numPoints = table.GetNumPoints();
}

// Takes value edits in noted rows and ignores the headings. Lists are offered to OnChoiceEdited
// first; what it declines is stored as a name, a real number or a whole number, by field and cell
// type.
void CDlgDischarge::OnGridEndEdit(int row, int column) {
  if (column != 1 || row <= 0 || row >= static_cast<int>(m_rows.size()) ||
      m_data.GetCurrentCalc() == nullptr) {
    return;
  }
  // This reference and the cell read below belong to the present page, so the rebuild must be
  // requested, not run, while they are in use.
  const RowInfo& info = m_rows[row];
  // An edit that leaves the text as shown changes nothing: the stored value stays exact
  // and a list keeps its own coefficient.
  if (m_grid->GetItemText(row, column) != info.shown &&
      !OnChoiceEdited(info.field, m_grid->GetItemData(row, column))) {
    const CGridCell* cell = m_grid->GetCell(row, column);
    double value = 0.0;
    if (info.field == Field::kName) {
      const std::string name = m_grid->GetItemText(row, column);
      m_data.GetCurrentCalc()->SetName(name);
      // The list shows the new name now; the grid is rebuilt once the edit has ended.
      if (QListWidgetItem* item = m_list->item(m_data.GetCurrentIndex())) {
        item->setText(QString::fromUtf8(name.c_str()));
      }
    } else if (const auto* real = dynamic_cast<const CGridCellFltCtrl*>(cell)) {
      if (real->GetValue(value) && info.take) {
        info.take(value);
      }
    } else if (const auto* whole = dynamic_cast<const CGridCellIntCtrl*>(cell)) {
      int count = 0;
      if (whole->GetValue(count) && info.field == Field::kNumPoints) {
        // The cast holds because kNumPoints is noted only on the known discharge page.
        static_cast<EKnownDischarge&>(*m_data.GetCurrentCalc()).m_numPoints = count;
      }
    }
  }
  // Rebuilt whatever happened, so that the grid shows what the structure holds.
  m_refill.Request(row);
}

// True means that the field is a list, even when the position was out of range and nothing was
// stored, so the caller does not go on to read the cell as a number. The casts rely on each list
// field being noted only on its own class's page.
bool CDlgDischarge::OnChoiceEdited(Field field, long position) {
  EDischargeCalc* calc = m_data.GetCurrentCalc();
  if (field == Field::kWeirType) {
    if (position >= 0 && position < WeirCalcs::kNumWeirTypes) {
      static_cast<EWeirDischargeCalcs*>(calc)->SetWeirType(static_cast<int>(position));
    }
    return true;
  }
  if (field == Field::kHoleShape) {
    auto* riser = static_cast<ERiser*>(calc);
    if ((position == DischargeCalcs::kRectangularHole ||
         position == DischargeCalcs::kCircularHole) &&
        position != riser->m_holeShape) {
      // Called only for a different shape. A returned text is shown to the user; an empty one
      // means there is nothing to tell.
      const std::string change = riser->SetHoleShape(static_cast<int>(position),
                                                     KorvaneProject::EKorvaneProject::GetUnits());
      if (!change.empty()) {
        ZovCalcs::ShowMessageBox(
            change, ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconInformation);
      }
    }
    return true;
  }
  if (field == Field::kOutletType) {
    if (position == 0 || position == 1) {
      static_cast<EOutlet*>(calc)->m_outletType = static_cast<int>(position);
    }
    return true;
  }
  return false;
}

void CDlgDischarge::accept() {
  // Both steps work on the copy, and the second runs only if the first succeeds. When either
  // fails, the dialog stays open and the caller's set is untouched.
  if (!m_data.Validate() || !m_data.ComputeData()) {
    return;
  }
  *m_target = m_data;
  // The current index is carried over by its own call, as in OnInitDialog, and before the base
  // class closes the dialog.
  m_target->SetCurrentIndex(m_data.GetCurrentIndex());
  CDialogTavik::accept();
}

}  // namespace DischargeDlg
