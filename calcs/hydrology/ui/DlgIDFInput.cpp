/*
 * Shows and edits one kind of storm data at a time in a grid whose cells the three kinds share.
 * SetRecord copies the caller's record into m_input before the dialog is shown; OnInitDialog then
 * fills the lists, and ShowKind makes one kind's widgets visible and loads them. Typed numbers and
 * list choices go straight into m_input, so the widgets hold little that the record lacks. On the
 * NOAA side a state decides the regions and a region decides which site values can be entered; on
 * the user side a period decides which intensities are shown. OK validates and computes that same
 * copy, which Record then returns.
 */
#include "calcs/hydrology/ui/DlgIDFInput.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <string>

#include "calcs/hydrology/NOAAAtlas2.h"
#include "calcs/hydrology/StormDataInputs.h"
#include "kit/DeclaredFields.h"
#include "kit/DisplayUnits.h"
#include "kit/RangeRefusal.h"
#include "kit/SavedRecord.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/EditTavik.h"

namespace RationalDlg {
namespace {

// Must equal the size of m_labels and kLabelIds, which the row loops index without a check.
constexpr int kRows = 7;
// Room for a depth, an intensity or a site value with its decimals.
constexpr int kFieldDigits = 12;

// Row labels by kind of data.
struct KindTexts {
  // Goes into the heading label above the lists when ShowKind picks the kind.
  const char* heading;
  // Null: the row is hidden; empty: the row of a declared value, which its declaration
  // captions.
  const char* labels[kRows];
};

// Indexed by the result of DataKind, so the entries must stand in the order of the values HYDRO35,
// NOAAATLAS2 and USERDATA. The one literal row label is the period list's, which has no declared
// value behind it.
const KindTexts kTexts[] = {
    {"Variables for HYDRO 35 data", {"", "", "", "", "", "", nullptr}},
    {"Variables for NOAA data", {"", "", "", "", "", "", ""}},
    {"Variables for user-specified data", {"Recurrence (yr)", "", "", "", "", "", nullptr}},
};

// A declared value's row label: its caption, and its unit in brackets where it has one.
std::string DeclaredLabel(const IDFInputCalcs::StormInput& input) {
  const std::string unit = ShownUnits(input.Unit());
  return std::string(input.label) + (unit.empty() ? "" : " (" + unit + ")");
}

// Folds each number other than the two named kinds into user data, so that a record with an
// unexpected type still gives a usable index into kTexts.
int DataKind(int dataType) {
  return dataType == IDFInputCalcs::HYDRO35 || dataType == IDFInputCalcs::NOAAATLAS2
             ? dataType
             : IDFInputCalcs::USERDATA;
}

QComboBox* MakeList(QWidget* parent, int id) {
  auto* list = new QComboBox(parent);
  SetControlId(list, id);
  list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return list;
}

}  // namespace

// Builds the widgets of all three kinds once; nothing is created or removed later, ShowKind just
// switches their visibility. The lists stay empty and the fields unfilled until OnInitDialog,
// because the record arrives after construction.
CDlgIDFInput::CDlgIDFInput(QWidget* parent) : CDialogTavik(kTemplateId, parent) {
  WatchRecord([this] { return SavedRecord::WithProject(m_input); });
  setWindowTitle(QStringLiteral("Input variables for IDF curves"));
  auto* layout = new QVBoxLayout(this);
  m_heading = new QLabel(QStringLiteral("Type of data to be entered"), this);
  SetControlId(m_heading, kHeadingId);
  layout->addWidget(m_heading);

  auto* lists = new QHBoxLayout;
  m_stateList = MakeList(this, kStateListId);
  m_regionList = MakeList(this, kRegionListId);
  lists->addWidget(m_stateList);
  lists->addWidget(m_regionList);
  lists->addStretch();
  layout->addLayout(lists);

  auto* grid = new QGridLayout;
  for (int row = 0; row < kRows; ++row) {
    m_labels[row] = new QLabel(this);
    SetControlId(m_labels[row], kLabelIds[row]);
    grid->addWidget(m_labels[row], row, 0);
  }
  m_periodList = MakeList(this, kPeriodListId);
  // The period list shares row 0 with the first Hydro-35 and NOAA field, which is why the user
  // fields start at row 1. Two kinds visible together would lie on top of each other.
  grid->addWidget(m_periodList, 0, 1);
  AddFields(*grid, kHydro35FieldIds.data(), 0, IDFInputCalcs::kHydro35Inputs, m_hydro35Fields);
  AddFields(*grid, kNOAAFieldIds.data(), 0, IDFInputCalcs::kNOAARows, m_noaaFields);
  AddFields(*grid, kUserFieldIds.data(), 1, IDFInputCalcs::kUserInputs, m_userFields);
  grid->setColumnStretch(1, 1);
  layout->addLayout(grid);

  m_note = new QLabel(QStringLiteral("Elevation Notes"), this);
  SetControlId(m_note, kNoteId);
  m_note->setWordWrap(true);
  layout->addWidget(m_note);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  // The activated signal comes from a choice by the user, not from setCurrentIndex or from filling
  // a list, so ShowKind and FillRegions can set the lists without writing back into the record.
  connect(m_stateList, QOverload<int>::of(&QComboBox::activated), this,
          [this](int index) { OnStateChange(index); });
  connect(m_regionList, QOverload<int>::of(&QComboBox::activated), this,
          [this](int index) { OnRegionChange(index); });
  connect(m_periodList, QOverload<int>::of(&QComboBox::activated), this,
          [this](int index) { OnPeriodChange(index); });
}

// With ownValues false, the values and computed results are emptied but the kind, state and region
// stay as given. m_emptyUnset then makes ShowFields blank the zeros left behind.
void CDlgIDFInput::SetRecord(const IDFInputCalcs::EIDFInputCalcs& input, bool ownValues) {
  m_input = input;
  m_emptyUnset = !ownValues;
  if (!ownValues) {
    std::fill(std::begin(m_input.m_var), std::end(m_input.m_var), 0.0);
    m_input.m_results = IDFInputCalcs::EIDFResults();
  }
}

// Field i shows declared[i] in row firstRow + i of the grid.
void CDlgIDFInput::AddFields(QGridLayout& grid, const int* ids, int firstRow,
                             std::span<const IDFInputCalcs::StormInput* const> declared,
                             std::vector<Field>& fields) {
  // The ids must hold at least as many entries as there are declared values, since they are read
  // by the same index with no check.
  for (std::size_t i = 0; i < declared.size(); ++i) {
    Field field;
    field.box = new CEditTavikFloat(this);
    SetControlId(field.box, ids[i]);
    field.box->setMinimumWidth(field.box->fontMetrics().horizontalAdvance(QStringLiteral("0")) *
                               kFieldDigits);
    field.row = firstRow + static_cast<int>(i);
    field.input = declared[i];
    RefuseOutsideRange(*field.box, *field.input->range);
    grid.addWidget(field.box, field.row, 1);
    fields.push_back(field);
  }
  // The vector is complete: the handlers may keep its index.
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // The handler refers to the member vector and an index rather than to an element, whose
    // address would change if the vector grew. Because textEdited ignores text set by code,
    // showing a value never stores it back.
    connect(fields[i].box, &QLineEdit::textEdited, this,
            [this, &fields, i] { OnFieldEdited(fields[i]); });
  }
}

void CDlgIDFInput::OnInitDialog() {
  m_stateList->clear();
  for (int state = 0; state < NOAAAtlas2::kNumStates; ++state) {
    m_stateList->addItem(QString::fromStdString(NOAAAtlas2::GetStateName(state)));
  }
  // A period's position in this list is its index in kPeriodYears, and it is this position, not
  // the years, that m_var[0] holds.
  m_periodList->clear();
  for (const int years : IDFInputCalcs::kPeriodYears) {
    m_periodList->addItem(QString::number(years));
  }
  ShowKind();
  // The labels of the kind decide the size, which the base then keeps as the minimum.
  adjustSize();
  CDialogTavik::OnInitDialog();
}

void CDlgIDFInput::ShowKind() {
  const int kind = DataKind(m_input.m_dataType);
  const KindTexts& texts = kTexts[kind];
  m_heading->setText(QString::fromUtf8(texts.heading));
  for (int row = 0; row < kRows; ++row) {
    const bool shown = texts.labels[row] != nullptr;
    m_labels[row]->setVisible(shown);
    m_labels[row]->setEnabled(true);
    if (shown) {
      // A declared value's caption wins over the text in kTexts; the table's own text is used
      // where no field stands in the row, as in row 0 of user data.
      const Field* field = DeclaredFieldAt(kind, row);
      m_labels[row]->setText(QString::fromStdString(field != nullptr ? DeclaredLabel(*field->input)
                                                                     : texts.labels[row]));
    }
  }
  const bool noaa = kind == IDFInputCalcs::NOAAATLAS2;
  const bool user = kind == IDFInputCalcs::USERDATA;
  for (const Field& field : m_hydro35Fields) {
    field.box->setVisible(kind == IDFInputCalcs::HYDRO35);
  }
  for (const Field& field : m_noaaFields) {
    field.box->setVisible(noaa);
  }
  for (const Field& field : m_userFields) {
    field.box->setVisible(user);
  }
  m_stateList->setVisible(noaa);
  m_regionList->setVisible(noaa);
  m_note->setVisible(noaa);
  m_periodList->setVisible(user);
  if (noaa) {
    m_note->setText(QStringLiteral("Elevation given in hundreds of feet."));
    m_stateList->setCurrentIndex(m_input.m_state);
    ShowFields(m_noaaFields);
    FillRegions();
  } else if (user) {
    // The position is stored as a double: 2.0 selects the third entry, while -1, a number past the
    // last period or a NaN gives -1, which leaves the list without a selection.
    const double period = m_input.m_var[0];
    m_period = period >= 0.0 && period < IDFInputCalcs::kNumPeriods ? static_cast<int>(period) : -1;
    m_periodList->setCurrentIndex(m_period);
    ShowPeriod();
  } else {
    ShowFields(m_hydro35Fields);
  }
}

const CDlgIDFInput::Field* CDlgIDFInput::DeclaredFieldAt(int kind, int row) const {
  const std::vector<Field>& fields = kind == IDFInputCalcs::HYDRO35      ? m_hydro35Fields
                                     : kind == IDFInputCalcs::NOAAATLAS2 ? m_noaaFields
                                                                         : m_userFields;
  for (const Field& field : fields) {
    if (field.row == row) {
      return &field;
    }
  }
  return nullptr;
}

void CDlgIDFInput::ShowFields(const std::vector<Field>& fields) {
  for (const Field& field : fields) {
    ShowDeclared(m_typed, *field.box, *field.input, m_input);
    // After a change of kind a zero means "not given yet", so the box is emptied through m_typed,
    // which keeps track of what the box was shown with.
    if (m_emptyUnset && field.input->Value(m_input) == 0.0) {
      m_typed.Clear(*field.box);
    }
  }
}

void CDlgIDFInput::OnFieldEdited(const Field& field) {
  // Neither a refused value nor a number typed on the way to it is kept: the stored value
  // stays exactly, never its shown text converted back. A user intensity goes into the
  // shown period too.
  field.input->StoreShown(m_input, TypedDeclared(m_typed, *field.box, *field.input));
}

void CDlgIDFInput::OnStateChange(int index) {
  m_input.m_state = index;
  FillRegions();
}

void CDlgIDFInput::FillRegions() {
  m_regionList->clear();
  const int regions = NOAAAtlas2::GetRegionCount(m_input.m_state);
  // Regions are numbered from 1 on screen but from 0 in the record: "Region 1" is list position 0
  // and m_region 0.
  for (int region = 1; region <= regions; ++region) {
    m_regionList->addItem(QStringLiteral("Region %1").arg(region));
  }
  // A region kept from the previous state may not exist in the new one. With m_region 3 and a
  // state of two regions, the choice falls back to 0; an index that still fits is kept.
  if (m_input.m_region >= regions) {
    m_input.m_region = 0;
  }
  m_regionList->setCurrentIndex(m_input.m_region);
  // Has to follow the correction of the region, because the equations are chosen from state and
  // region together.
  UpdateExtraInputs();
}

void CDlgIDFInput::OnRegionChange(int index) {
  m_input.m_region = index;
  UpdateExtraInputs();
}

void CDlgIDFInput::UpdateExtraInputs() {
  bool latitude = false;
  bool longitude = false;
  bool elevation = false;
  m_input.SetRegionEquations(latitude, longitude, elevation);
  const bool needed[3] = {latitude, longitude, elevation};
  for (int site = 0; site < 3; ++site) {
    // NOAA fields start at grid row 0, so one number serves as label row and as index into
    // m_noaaFields. The order of needed must match the rows that follow LATITUDE.
    const int row = NOAAAtlas2::LATITUDE + site;
    m_labels[row]->setEnabled(needed[site]);
    m_noaaFields[row].box->setEnabled(needed[site]);
  }
  m_note->setEnabled(elevation);
}

// The intensities of the period being left need no saving here, as OnFieldEdited stored them while
// they were typed.
void CDlgIDFInput::OnPeriodChange(int index) {
  m_period = index;
  m_input.m_var[0] = index;
  ShowPeriod();
}

void CDlgIDFInput::ShowPeriod() {
  // With no period selected there is nothing to load, and m_var keeps its values. Otherwise the
  // five intensities go to m_var[1] to m_var[5], since m_var[0] is taken by the period.
  if (const IDFInputCalcs::EIDFInterval* period = m_input.m_results.GetPeriod(m_period)) {
    double intensities[5];
    period->GetIntensities(intensities);
    for (int duration = 0; duration < 5; ++duration) {
      m_input.m_var[duration + 1] = intensities[duration];
    }
  }
  ShowFields(m_userFields);
}

void CDlgIDFInput::accept() {
  // Reads the period from the list once more, so that the record names the period on screen even
  // if the user never touched the list.
  if (DataKind(m_input.m_dataType) == IDFInputCalcs::USERDATA) {
    m_period = m_periodList->currentIndex();
    m_input.m_var[0] = m_period;
  }
  // The curves are computed only from data that passed validation. A failure of either leaves
  // m_input as typed and the dialog open.
  if (!m_input.Validate(true) || !m_input.ComputeCurves(false)) {
    return;
  }
  CDialogTavik::accept();
}

}  // namespace RationalDlg
