/*
 * Edits a copy of the storage record that m_target points to, taken in OnInitDialog and written
 * back once OK has passed its checks. The checked radio button decides which table the point count
 * sizes, which controls are enabled and which method is stored. A count resizes an existing table
 * of usable size only when the user typed it: m_pointCountTyped records this, and ShowPointCount
 * clears it whenever the code sets the box. Tables edited through Define enter the copy at once,
 * while the other boxes are read by TakeShown, on OK or when the callback given to WatchRecord
 * runs.
 */
#include "calcs/hydrology/ui/DlgStorageCap.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <algorithm>
#include <climits>
#include <iterator>
#include <string>
#include <utility>

#include "calcs/hydrology/HydrologyRanges.h"
#include "kit/CountField.h"
#include "kit/DeclaredFields.h"
#include "kit/DialogButtons.h"
#include "kit/DlgXYSeries.h"
#include "kit/RangeRefusal.h"
#include "kit/SavedRecord.h"
#include "kit/TableCountCheck.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/EditTavik.h"

namespace StorageCapDlg {

using StorageCapCalcs::EStorageCapCalcs;
using XYSeries::EXYSeries;

namespace {

// These limits bound the number shown and a typed count, not the tables: one of 350 points keeps
// them all until a count is typed.
constexpr int kMinPoints = 2;
constexpr int kMaxPoints = 200;

// An id of 0 leaves the label without a control id.
QLabel* MakeLabel(const char* text, QWidget* parent, int id = 0) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  if (id != 0) {
    SetControlId(label, id);
  }
  return label;
}

// The control ids of the geometry's rows, in the order of its declared inputs.
constexpr int kGeometryIds[] = {CDlgStorageCap::kLengthId, CDlgStorageCap::kWidthId,
                                CDlgStorageCap::kDepthId, CDlgStorageCap::kSideSlopeId,
                                CDlgStorageCap::kBaseElevationId};
// Checks the counts only; the ids must also stand in the order of kGeometryInputs, since
// BuildControls pairs the two by index.
static_assert(std::size(kGeometryIds) == std::size(DetentionCalcs::kGeometryInputs));

constexpr const DetentionCalcs::StorageInput& kDemTopElevation =
    DetentionCalcs::StorageInputs::kDemTopElevation;

// The table that the method sizes in the storage: the volume table for the volume and
// terrain-model methods, the area table for the area method; none for the geometry.
EXYSeries* TableSizedBy(EStorageCapCalcs& storage, int method) {
  switch (method) {
    case StorageCapCalcs::kKnownVolume:
    case StorageCapCalcs::kDem:
      return &storage.m_xyVolume;
    case StorageCapCalcs::kKnownArea:
      return &storage.m_xyArea;
    // The -1 that CheckedMethod gives when no button is checked ends here too.
    default:
      return nullptr;
  }
}

}  // namespace

// The target is kept as a pointer and read only when the dialog is initialised, so it must outlive
// the dialog.
CDlgStorageCap::CDlgStorageCap(EStorageCapCalcs* target, QWidget* parent)
    : CDialogTavik(kTemplateId, parent), m_target(target) {
  WatchRecord([this] {
    return SavedRecord::AsTaken(m_storage, [this](EStorageCapCalcs& taken) { TakeShown(taken); });
  });
  setWindowTitle(QStringLiteral("Storage Capacity Input"));
  BuildControls();
}

// The unit label starts empty and gets its text in OnInitDialog. The caller has to place the three
// widgets in a layout.
CDlgStorageCap::Field CDlgStorageCap::MakeField(const char* label, int id) {
  Field field;
  field.box = new CEditTavikFloat(this);
  SetControlId(field.box, id);
  field.box->setAlignment(Qt::AlignRight);
  field.box->setMinimumWidth(80);
  field.label = MakeLabel(label, this);
  field.unitLabel = MakeLabel("", this);
  return field;
}

CDlgStorageCap::Field CDlgStorageCap::MakeGeometryField(const DetentionCalcs::GeometryInput& input,
                                                        int id) {
  const std::string caption = std::string(input.label) + ':';
  Field field = MakeField(caption.c_str(), id);
  // The address is kept, not a copy: UpdateControlStates recognises the base elevation by
  // comparing it, and the input is used again to show and store the value.
  field.input = &input;
  RefuseOutsideRange(*field.box, *input.range);
  return field;
}

void CDlgStorageCap::BuildControls() {
  auto* content = new QWidget(this);
  auto* grid = new QGridLayout(content);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(MakeLabel("Storage capacity", content, 70), 0, 0, 1, 3);

  // No button group is made. The radio buttons exclude one another because they end up under the
  // same parent widget, so a new method's button has to be placed in the same container.
  auto addRadio = [this](const char* text, int id) {
    auto* radio = new QRadioButton(QString::fromUtf8(text), this);
    SetControlId(radio, id);
    // Qt does not emit clicked for setChecked, so checking the stored method in OnInitDialog does
    // not run OnMethodChosen.
    connect(radio, &QRadioButton::clicked, this, &CDlgStorageCap::OnMethodChosen);
    return radio;
  };
  // The table is passed as a pointer to member and looked up in m_storage at the click, which
  // gives OnDefine a reference to the member itself, as its address comparison needs.
  auto addDefine = [this](int id, EXYSeries EStorageCapCalcs::*series) {
    auto* button = new QPushButton(QStringLiteral("Define"), this);
    SetControlId(button, id);
    // Push buttons in a dialog are auto-default otherwise, and Enter in a box could then open a
    // table.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, series] { OnDefine(m_storage.*series); });
    return button;
  };
  m_knownVolume = addRadio("Known Volume", kKnownVolumeId);
  m_knownArea = addRadio("Known Area", kKnownAreaId);
  m_useDem = addRadio("Use DEM", kUseDemId);
  m_knownGeometry = addRadio("Known Geometry", kKnownGeometryId);
  m_defineVolume = addDefine(kDefineVolumeId, &EStorageCapCalcs::m_xyVolume);
  m_defineArea = addDefine(kDefineAreaId, &EStorageCapCalcs::m_xyArea);

  // The table methods on the left.
  auto* methods = new QGridLayout;
  methods->addWidget(m_knownVolume, 0, 0, 1, 3);
  methods->addWidget(m_defineVolume, 1, 1);
  methods->addWidget(m_knownArea, 2, 0, 1, 3);
  methods->addWidget(m_defineArea, 3, 1);
  methods->addWidget(m_useDem, 4, 0, 1, 3);
  // This field stands outside m_geometry and MakeField gives it no declared input, so showing,
  // enabling and storing it are written out separately from the geometry loops.
  m_demTopElevation = MakeField(DeclaredCaption(kDemTopElevation).c_str(), kDemTopElevationId);
  SetControlId(m_demTopElevation.unitLabel, kDemUnitsId);
  RefuseOutsideRange(*m_demTopElevation.box, *kDemTopElevation.range);
  // Caption, box and unit, as every declared input's row.
  auto* dem = new QGridLayout;
  dem->addWidget(m_demTopElevation.label, 0, 0);
  dem->addWidget(m_demTopElevation.box, 0, 1);
  dem->addWidget(m_demTopElevation.unitLabel, 0, 2);
  methods->addLayout(dem, 5, 1, 1, 2);
  methods->setColumnMinimumWidth(0, 16);
  methods->setRowStretch(6, 1);
  grid->addLayout(methods, 1, 0);

  // The geometry on the right.
  auto* geometry = new QGridLayout;
  geometry->addWidget(m_knownGeometry, 0, 0, 1, 3);
  int row = 1;
  for (std::size_t i = 0; i < m_geometry.size(); ++i) {
    const Field& field = m_geometry[i] =
        MakeGeometryField(*DetentionCalcs::kGeometryInputs[i], kGeometryIds[i]);
    geometry->addWidget(field.label, row, 0);
    geometry->addWidget(field.box, row, 1);
    geometry->addWidget(field.unitLabel, row, 2);
    ++row;
  }
  geometry->setRowStretch(row, 1);
  grid->addLayout(geometry, 1, 1);

  auto* count = new QHBoxLayout;
  count->addWidget(MakeLabel("Number of Data Points:", content, 2095));
  m_pointCount = new CEditTavikInt(this);
  SetControlId(m_pointCount, kPointCountId);
  MarkRowCount(*m_pointCount);
  m_pointCount->setAlignment(Qt::AlignRight);
  m_pointCount->setMaximumWidth(80);
  // QLineEdit emits textEdited for the user's typing but not for text set by code, so a count put
  // there by ShowPointCount does not pass for a typed one.
  connect(m_pointCount, &QLineEdit::textEdited, this, [this] { m_pointCountTyped = true; });
  // This signal comes with Enter and again when the focus leaves, so one typed count can be
  // checked several times; m_acceptedCount keeps the question from being repeated.
  connect(m_pointCount, &QLineEdit::editingFinished, this, [this] { TypedCountAccepted(); });
  TakeCountOnReturn(*m_pointCount, [this] { TypedCountAccepted(); });
  count->addWidget(m_pointCount);
  count->addStretch(1);
  grid->addLayout(count, 2, 0, 1, 2);
  m_pointCountNote = MakeLabel("", content, kPointCountNoteId);
  m_pointCountNote->setWordWrap(true);
  m_pointCountNote->hide();
  grid->addWidget(m_pointCountNote, 3, 0, 1, 2);
  grid->setColumnStretch(1, 1);
  LayOutWithOkCancel(this, content);
}

void CDlgStorageCap::OnInitDialog() {
  CDialogTavik::OnInitDialog();
  m_storage = *m_target;
  for (const Field& field : m_geometry) {
    field.unitLabel->setText(DeclaredUnitText(*field.input));
    ShowDeclared(m_typed, *field.box, *field.input, m_storage.m_knownGeometry);
  }
  m_demTopElevation.unitLabel->setText(DeclaredUnitText(kDemTopElevation));
  ShowDeclared(m_typed, *m_demTopElevation.box, kDemTopElevation, m_storage);
  const std::pair<QRadioButton*, int> radios[] = {
      {m_knownVolume, StorageCapCalcs::kKnownVolume},
      {m_knownArea, StorageCapCalcs::kKnownArea},
      {m_knownGeometry, StorageCapCalcs::kKnownGeometry},
      {m_useDem, StorageCapCalcs::kDem}};
  // A stored method that matches none of the four leaves every button unchecked. CheckedMethod
  // then gives -1 and TakeShown keeps the stored method.
  for (const auto& [radio, method] : radios) {
    radio->setChecked(m_storage.m_storageType == method);
  }
  // A count out of range is refused by name rather than silently replaced.
  m_pointCount->SetMinAndMax(0, INT_MAX);
  // Needs the buttons set above, as CheckedMethod reads them. Without a table the record's own
  // m_numPoints is shown.
  const EXYSeries* table = SizedTable(CheckedMethod());
  ShowPointCount(table != nullptr ? table->GetNumPoints() : m_storage.m_numPoints);
  UpdateControlStates();
  layout()->activate();
}

int CDlgStorageCap::CheckedMethod() const {
  if (m_knownVolume->isChecked()) {
    return StorageCapCalcs::kKnownVolume;
  }
  if (m_knownArea->isChecked()) {
    return StorageCapCalcs::kKnownArea;
  }
  if (m_knownGeometry->isChecked()) {
    return StorageCapCalcs::kKnownGeometry;
  }
  return m_useDem->isChecked() ? StorageCapCalcs::kDem : -1;
}

EXYSeries* CDlgStorageCap::SizedTable(int method) {
  return TableSizedBy(m_storage, method);
}

void CDlgStorageCap::ShowPointCount(int count) {
  // Keeps the box's signals from reaching the count handlers while the code changes it.
  const QSignalBlocker quiet(m_pointCount);
  // The number shown can differ from the table's size: 0 shows as 2 and 350 as 200. With the typed
  // flag cleared below, OK does not apply that number to the table.
  m_pointCount->SetValue(std::clamp(count, kMinPoints, kMaxPoints));
  m_pointCountTyped = false;
  // The box takes no value below 0, so -1 matches no typed count and the next one is checked
  // afresh.
  m_acceptedCount = -1;
  m_pointCountNote->setVisible(count > kMaxPoints);
  if (count > kMaxPoints) {
    m_pointCountNote->setText(
        QString::fromUtf8(("The table holds " + std::to_string(count) +
                           " points; OK keeps them all unless you type a number of points.")
                              .c_str()));
  }
}

// True when the count may be used, which includes one that nobody typed. A refusal puts the former
// size back in the box and clears the typed flag, so a caller may carry on with the table as it
// is.
bool CDlgStorageCap::TypedCountAccepted() {
  if (!m_pointCountTyped) {
    return true;
  }
  const int count = m_pointCount->GetValue();
  if (count == m_acceptedCount) {
    return true;
  }
  // The question's box takes the focus, which ends the edit again.
  if (m_askingCount) {
    // This nested call only lets the focus change pass; the outer call, still waiting for the
    // answer, decides about the count.
    return true;
  }
  // Resets the flag on both ways out, accepted or refused.
  const QScopedValueRollback asking(m_askingCount, true);
  const EXYSeries* table = SizedTable(CheckedMethod());
  if (TableCountCheck::AcceptTableCount("Number of Data Points", count, kMinPoints, kMaxPoints,
                                        table ? TableCountCheck::RowsHoldingValues(*table) : 0)) {
    m_acceptedCount = count;
    return true;
  }
  ShowPointCount(table ? table->GetNumPoints() : m_storage.m_numPoints);
  return false;
}

void CDlgStorageCap::OnMethodChosen() {
  // Each table method shows its own table's size, so that choosing a method never
  // resizes a table; the geometry keeps the count shown.
  if (const EXYSeries* table = SizedTable(CheckedMethod())) {
    // This also drops a count typed for the previous table. With 50 typed under Known Volume, a
    // change to Known Area with 12 points shows 12, and neither table is resized.
    ShowPointCount(table->GetNumPoints());
  }
  UpdateControlStates();
}

void CDlgStorageCap::OnDefine(EXYSeries& series) {
  // The result is not needed: after a refusal the typed flag is clear, and the editor opens with
  // the table's own size.
  TypedCountAccepted();
  // The resizing and the editing happen on a copy, so leaving the editor without OK undoes both.
  EXYSeries edited = series;
  // A typed count sizes the table; an empty table starts with the count shown.
  if (m_pointCountTyped || edited.GetNumPoints() < kMinPoints) {
    // With 30 typed the editor opens on 30 rows. Untyped, a table of 12 keeps its 12 and an empty
    // one gets the 2 shown.
    edited.SetNumPoints(m_pointCount->GetValue());
  }
  // Told apart by address, so the argument must be a member of m_storage and not a copy of one.
  const bool area = &series == &m_storage.m_xyArea;
  XYSeries::XYSeriesRules rules{
      &HydrologyRanges::kElevation,
      area ? &HydrologyRanges::kStorageArea : &HydrologyRanges::kStorageVolume,
      area ? StorageCapCalcs::AreaTableProblem : StorageCapCalcs::VolumeTableProblem};
  if (!EditXYSeries(edited, this, rules)) {
    return;
  }
  edited.FromIncremental();
  series = edited;
  // Rows may have been added or removed in the editor. Showing the new size also clears the typed
  // flag; otherwise OK would resize the table to the count typed before.
  ShowPointCount(series.GetNumPoints());
}

void CDlgStorageCap::UpdateControlStates() {
  const int method = CheckedMethod();
  const bool show = m_storage.m_showDemOption;
  const bool readOnly = m_storage.m_demOptionReadOnly;
  const bool geometry = method == StorageCapCalcs::kKnownGeometry;
  const bool dem = method == StorageCapCalcs::kDem;
  // With no method checked, or with the terrain model chosen while its option is hidden, neither
  // branch applies and the count box stays as it was.
  if (dem && show) {
    m_pointCount->setEnabled(!readOnly);
  } else if (method >= 0 && !dem) {
    m_pointCount->setEnabled(true);
  }
  // The base elevation is typed for a terrain model that may be edited, too.
  for (const Field& field : m_geometry) {
    // The terrain model need not be the checked method: with its option shown and editable, the
    // base elevation is enabled under the table methods as well.
    const bool enabled =
        geometry ||
        (field.input == &DetentionCalcs::GeometryInputs::kBaseElevation && show && !readOnly);
    field.box->setEnabled(enabled);
    field.label->setEnabled(enabled);
    field.unitLabel->setEnabled(enabled);
  }
  m_defineVolume->setEnabled(method == StorageCapCalcs::kKnownVolume);
  m_defineArea->setEnabled(method == StorageCapCalcs::kKnownArea);
  m_useDem->setVisible(show);
  for (QWidget* part : {static_cast<QWidget*>(m_demTopElevation.label),
                        static_cast<QWidget*>(m_demTopElevation.unitLabel)}) {
    part->setVisible(show);
    part->setEnabled(dem);
  }
  m_demTopElevation.box->setVisible(show);
  // A read-only terrain model disables the box alone; its caption and unit stay enabled while the
  // method is chosen.
  m_demTopElevation.box->setEnabled(dem && !readOnly);
}

// Writes into the record it is given, so that the same code serves OK and the WatchRecord
// callback. The geometry and the top elevation are stored whichever method is checked.
void CDlgStorageCap::TakeShown(EStorageCapCalcs& storage) const {
  const int method = CheckedMethod();
  if (method >= 0) {
    storage.m_storageType = method;
  }
  const int count = m_pointCount->GetValue();
  // Goes by the stored method instead of the checked one, so that with no button checked the kept
  // method still finds its table.
  EXYSeries* table = TableSizedBy(storage, storage.m_storageType);
  // Without the typed test, a table of 350 points whose box shows 200 would be cut to 200 by a
  // plain OK.
  if (table != nullptr && m_pointCountTyped) {
    table->SetNumPoints(count);
  }
  StorageCapCalcs::EKnownGeometryCalcs& g = storage.m_knownGeometry;
  for (const Field& field : m_geometry) {
    field.input->StoreShown(g, TypedDeclared(m_typed, *field.box, *field.input, g));
  }
  kDemTopElevation.StoreShown(
      storage, TypedDeclared(m_typed, *m_demTopElevation.box, kDemTopElevation, storage));
  // A table reports its real size, 350 in that case; the box's count is used only where the method
  // has no table.
  storage.m_numPoints = table != nullptr ? table->GetNumPoints() : count;
}

void CDlgStorageCap::accept() {
  // The count has to be accepted before TakeShown resizes the table with it.
  if (!TypedCountAccepted()) {
    return;
  }
  TakeShown(m_storage);
  // A refusal here leaves the values in m_storage for another try, and the target has not been
  // touched yet.
  if (!m_storage.CheckInput(true)) {
    return;
  }
  *m_target = m_storage;
  // Runs on the target after the checked inputs are in it, so the results are made there and not
  // in m_storage.
  m_target->Compute();
  CDialogTavik::accept();
}

}  // namespace StorageCapDlg
