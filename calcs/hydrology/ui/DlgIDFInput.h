// The storm data of an IDF record: Hydro-35 depths, NOAA Atlas 2 depths with the site's
// state, region and the site values that the region's equations use, or intensities
// that the user supplies for each return period. Only the fields of the record's kind of
// data are shown, each field that of a declared value. The record stays in U.S. customary
// units; depths and intensities are shown in mm and mm/hr when the project is in SI.
//
// The dialog edits its own copy of the record. OK checks the data and computes the
// curves; data that are refused keep the dialog open, so nothing typed is lost, and the
// caller receives only a record whose curves are computed.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "calcs/hydrology/IDFInputCalcs.h"
#include "calcs/hydrology/StormDataInputs.h"
#include "kit/DisplayUnits.h"
#include "kit/TypedFields.h"
#include "tavikutil/DialogTavik.h"

class CEditTavikFloat;
class QComboBox;
class QGridLayout;
class QLabel;

namespace RationalDlg {

class CDlgIDFInput : public CDialogTavik {
  Q_OBJECT

 public:
  static constexpr unsigned kTemplateId = 252;
  static constexpr int kHeadingId = 15;
  static constexpr int kNoteId = 17;
  static constexpr int kStateListId = 1067;
  static constexpr int kRegionListId = 1122;
  static constexpr int kPeriodListId = 1752;
  // The row labels, rows 1 to 7.
  static constexpr std::array<int, 7> kLabelIds = {3, 4, 5, 6, 7, 16, 22};
  // The fields of each kind, VAR1 ... VAR6 (Hydro-35), VAR1 ... VAR7 (NOAA Atlas 2),
  // VAR2 ... VAR6 (user data).
  static constexpr std::array<int, 6> kHydro35FieldIds = {8, 10, 11, 12, 13, 14};
  static constexpr std::array<int, 7> kNOAAFieldIds = {18, 19, 20, 21, 30, 23, 24};
  static constexpr std::array<int, 5> kUserFieldIds = {25, 26, 27, 28, 29};

  explicit CDlgIDFInput(QWidget* parent = nullptr);

  // The record to edit, before the dialog is shown. ownValues false: the record's values
  // belong to another kind of data than the one it is now set to, so the fields start
  // empty and nothing of the other kind is kept.
  void SetRecord(const IDFInputCalcs::EIDFInputCalcs& input, bool ownValues = true);
  const IDFInputCalcs::EIDFInputCalcs& Record() const { return m_input; }

  // Checks the data (with its warning) and computes the curves; either refusal keeps
  // the dialog open.
  void accept() override;

 protected:
  void OnInitDialog() override;

 private:
  // A number field, the row of the grid it stands in and the declared value it shows.
  struct Field {
    CEditTavikFloat* box = nullptr;
    int row = 0;
    const IDFInputCalcs::StormInput* input = nullptr;
  };

  // Makes the fields of a kind of data with the ids, one for each declared value from the
  // row on; a value typed outside its range is refused.
  void AddFields(QGridLayout& grid, const int* ids, int firstRow,
                 std::span<const IDFInputCalcs::StormInput* const> declared,
                 std::vector<Field>& fields);
  // The field of the kind's row that shows a declared value; null for none.
  const Field* DeclaredFieldAt(int kind, int row) const;
  void ShowKind();
  void ShowFields(const std::vector<Field>& fields);
  // The typed value goes where its declaration keeps it.
  void OnFieldEdited(const Field& field);

  void OnStateChange(int index);
  void FillRegions();
  void OnRegionChange(int index);
  // Enables the latitude, longitude and elevation as the region's equations need them.
  void UpdateExtraInputs();

  // VAR1 takes the period picked, whose intensities the user fields show and take.
  void OnPeriodChange(int index);
  // VAR2 ... VAR6 take the shown period's intensities and the fields show them.
  void ShowPeriod();

  IDFInputCalcs::EIDFInputCalcs m_input;
  int m_period = 0;
  // The fields of values not given show empty rather than 0.
  bool m_emptyUnset = false;
  QLabel* m_heading;
  QLabel* m_note;
  std::array<QLabel*, 7> m_labels{};
  QComboBox* m_stateList;
  QComboBox* m_regionList;
  QComboBox* m_periodList;
  std::vector<Field> m_hydro35Fields;
  std::vector<Field> m_noaaFields;
  std::vector<Field> m_userFields;
  // What each field was shown with, so that a refused entry keeps the stored value.
  CTypedFields m_typed;
};

}  // namespace RationalDlg
