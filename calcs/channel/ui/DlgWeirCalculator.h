// The weir dialog: the weir type, crest length and coefficient, and either the head
// (the flow is computed) or the flow (the head is computed). It edits a weir of its
// own; the editor entries below decide where that weir comes from and where it goes
// after OK. Values are stored in U.S. customary units and shown in SI when the project
// is.
#pragma once

#include <array>
#include <utility>

#include "calcs/channel/WeirCalcs.h"
#include "calcs/channel/WeirInputs.h"
#include "kit/TypedFields.h"
#include "tavikutil/DialogTavik.h"

class CEditTavikFloat;
class QComboBox;
class QLabel;
class QRadioButton;

namespace WeirDlg {

class CDlgWeirCalculator : public CDialogTavik {
  Q_OBJECT

 public:
  static constexpr unsigned kTemplateId = 1258;
  // Control ids.
  static constexpr int kCalculateId = 3;
  static constexpr int kTypeListId = 10;
  static constexpr int kLengthLabelId = 14;
  static constexpr int kCoeffLabelId = 15;
  static constexpr int kFlowId = 20;
  static constexpr int kHeadId = 21;
  static constexpr int kLengthId = 22;
  static constexpr int kCoeffId = 23;
  static constexpr int kEnterHeadId = 25;
  static constexpr int kEnterFlowId = 26;
  static constexpr int kLengthUnitsId = 1035;
  static constexpr int kFlowUnitsId = 2329;
  static constexpr int kHeadUnitsId = 2339;

  // The dialog's weir starts as a copy of the given one.
  explicit CDlgWeirCalculator(const WeirCalcs::EWeirCalcs& weir, QWidget* parent = nullptr);

  const WeirCalcs::EWeirCalcs& Weir() const { return m_weir; }
  // The weir is a pond's outlet, whose flows come from the pond's stages: OK asks only
  // for the crest the weir's type uses (its length and coefficient), never for a head or
  // a flow.
  void SetOutlet(bool outlet) { m_outlet = outlet; }

 protected:
  void OnInitDialog() override;
  // OK computes with the values in the fields first; the dialog closes either way, but
  // for an outlet whose crest is not given.
  void accept() override;

 private:
  void BuildControls();
  void OnCalculate();
  void OnSelectWeirType(int weirType);
  void OnSolveForClicked();
  // Moves the four fields into the weir (U.S. customary units), the type untouched.
  void ReadFields();
  // The same into a copy: what OK would store.
  void TakeFields(WeirCalcs::EWeirCalcs& weir) const;
  void ShowTypeValues();
  void ClearResult();
  // The box of each declared input.
  std::array<std::pair<const WeirCalcs::WeirInput*, CEditTavikFloat*>, 4> InputBoxes() const;
  void ShowResults();
  void ShowCoeff();
  void UpdateControlStates();

  WeirCalcs::EWeirCalcs m_weir;
  bool m_outlet = false;
  CTypedFields m_fields;
  QComboBox* m_typeList = nullptr;
  QLabel* m_lengthLabel = nullptr;
  QLabel* m_lengthUnits = nullptr;
  QLabel* m_headUnits = nullptr;
  QLabel* m_flowUnits = nullptr;
  QRadioButton* m_enterHead = nullptr;
  QRadioButton* m_enterFlow = nullptr;
  CEditTavikFloat* m_length = nullptr;
  CEditTavikFloat* m_coeff = nullptr;
  CEditTavikFloat* m_head = nullptr;
  CEditTavikFloat* m_flow = nullptr;
};

}  // namespace WeirDlg

// The editor entries; each runs the dialog modally and is true after OK.
// The project's weir at the index, changed in place after OK (name, notes and GUID
// stay). An index that names no weir opens nothing and is false.
bool EditWeirCalc(int index, QWidget* parent = nullptr);
// The project's current calculator, as EditWeirCalc.
bool EditCurrentWeirCalc(QWidget* parent = nullptr);
// The "Weir Editor" of a detention basin's weir outflow: its solve-for selector, type,
// coefficient, flow, head and length go in and, after OK, come back.
bool EditDischargeWeirCalc(WeirCalcs::EWeirCalcs& weir, QWidget* parent = nullptr);
// A weir held by another analysis, copied in whole and back whole after OK.
bool EditEmbeddedWeirCalc(WeirCalcs::EWeirCalcs& weir, QWidget* parent = nullptr);
// The batch mode's dialog kind 0 of the project's weir at the index: edits a copy and
// writes it back only after OK; false for any other kind or index.
bool EditWeirCalcInBatch(int index, int dialogKind);
