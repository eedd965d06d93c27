// The hydrograph of a rational-method analysis: the method and, for the Modified method,
// the falling-limb factor R and the storm duration. OK computes the hydrograph and shows
// it in the x/y series editor, view-only when computed; a user-defined hydrograph is
// typed in there. The dialog edits its own copy of the hydrograph record; the caller
// takes it back after OK.
#pragma once

#include <array>
#include <iterator>

#include "calcs/hydrology/RationalHydrograph.h"
#include "calcs/hydrology/RationalInputs.h"
#include "kit/DialogControls.h"
#include "kit/TypedFields.h"
#include "tavikutil/DialogTavik.h"

class QComboBox;
class QLabel;

namespace RationalDlg::HydrographDlg {

class CDlgRunCompHydrographs : public CDialogTavik {
  Q_OBJECT

 public:
  static constexpr unsigned kTemplateId = 253;
  // Control ids.
  static constexpr int kOkId = 1;
  static constexpr int kCancelId = 2;
  static constexpr int kRecessionId = 1000;
  static constexpr int kDurationId = 1001;
  static constexpr int kMethodListId = 1121;
  static constexpr int kRecessionLabelId = 1128;
  static constexpr int kDurationLabelId = 1129;

  explicit CDlgRunCompHydrographs(QWidget* parent = nullptr);

  // The record to edit, before the dialog is shown.
  void SetRecord(const RationalHydrograph::ERationalHydrograph& hydrograph);
  const RationalHydrograph::ERationalHydrograph& Record() const { return m_hydrograph; }

  // Checks the Modified method's R and storm duration (a message keeps the dialog open),
  // computes the hydrograph (a refusal is reported and keeps the dialog open) and shows
  // it in the series editor; the dialog then closes, whatever the editor's outcome.
  void accept() override;

 protected:
  void OnInitDialog() override;

 private:
  void BuildControls();
  void OnSelchangeMethod(int method);
  // R, the storm duration and their labels are enabled for the Modified method only.
  void UpdateControls();
  // False, after its message, when the Modified method's inputs cannot make one.
  bool CheckModifiedInputs();
  // The typed fields into the hydrograph, as OK takes them.
  void TakeFields(RationalHydrograph::ERationalHydrograph& hydrograph) const;

  // The box of a declared input and its caption.
  struct Row {
    UnitField field;
    QLabel* label = nullptr;
  };
  const Row& RowOf(const RationalCalcs::HydrographInput& input) const;

  RationalHydrograph::ERationalHydrograph m_hydrograph;
  CTypedFields m_typedFields;
  // The rows of the declared inputs, in their order.
  std::array<Row, std::size(RationalCalcs::kHydrographInputs)> m_rows;
  QComboBox* m_methodList = nullptr;
};

}  // namespace RationalDlg::HydrographDlg
