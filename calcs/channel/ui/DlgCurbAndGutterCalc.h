// The curb and gutter dialog: the gutter (slopes, roughness, width, and either the design
// flow or the width of spread, the other computed) on the left, one inlet (location,
// type, grate and dimensions) on the right, and the inlet's results in a grid below. It
// edits a calculator of its own; the editor entries below decide where that calculator
// comes from and where it goes after OK. Values are stored in U.S. customary units and
// shown in SI when the project is.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calcs/channel/CurbCalcs.h"
#include "calcs/channel/CurbInputs.h"
#include "kit/DialogControls.h"
#include "kit/TypedFields.h"
#include "tavikutil/DialogTavik.h"

class CEditTavikFloat;
class CSpreadSheetTavik;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace CurbDlg {

class CDlgCurbAndGutterCalc : public CDialogTavik {
  Q_OBJECT

 public:
  static constexpr unsigned kTemplateId = 3399;
  // Control ids.
  static constexpr int kComputeInletId = 3;
  static constexpr int kGutterDepressionId = 10;
  static constexpr int kFlowAreaId = 11;
  static constexpr int kManningsId = 12;
  static constexpr int kFlowId = 13;
  static constexpr int kLongSlopeId = 14;
  static constexpr int kGutterSlopeId = 15;
  static constexpr int kPavementSlopeId = 16;
  static constexpr int kESubOId = 17;
  static constexpr int kInletLengthId = 18;
  static constexpr int kGrateWidthId = 19;
  static constexpr int kGrateLengthId = 20;
  static constexpr int kGutterWidthId = 21;
  static constexpr int kOpeningId = 22;
  static constexpr int kCloggingId = 23;
  static constexpr int kLocalDepressionId = 24;
  static constexpr int kCurbDepthId = 25;
  static constexpr int kInletLengthLabelId = 38;
  static constexpr int kGrateWidthLabelId = 39;
  static constexpr int kGrateLengthLabelId = 40;
  static constexpr int kOpeningLabelId = 41;
  static constexpr int kCloggingLabelId = 42;
  static constexpr int kLocalDepressionLabelId = 44;
  static constexpr int kInletTypeListId = 155;
  static constexpr int kLocationListId = 156;
  static constexpr int kGrateTypeListId = 157;
  static constexpr int kDesignFlowRadioId = 166;
  static constexpr int kSpreadRadioId = 167;
  static constexpr int kComputeUnknownId = 175;
  static constexpr int kSpreadId = 177;
  static constexpr int kDefineGutterSlopeId = 1125;
  static constexpr int kInletGroupId = 1145;
  static constexpr int kResultsGridId = 2360;

  // The dialog's calculator starts as a copy of the given one.
  explicit CDlgCurbAndGutterCalc(const CurbCalcs::ECurbCalcs& curb, QWidget* parent = nullptr);

  const CurbCalcs::ECurbCalcs& Curb() const { return m_curb; }

 protected:
  void OnInitDialog() override;
  // OK takes the fields, computes the gutter and, when its input is complete, the inlet
  // (an incomplete inlet keeps no results); the dialog closes either way.
  void accept() override;

 private:
  void BuildControls();
  QGroupBox* BuildGutterGroup();
  QGroupBox* BuildInletGroup();
  void ConnectHandlers();
  void HideInletSide();

  void OnComputeUnknown();
  void OnComputeInletData();
  void OnSelectUnknown();
  void OnDefineGutterSlope();
  void OnSelChangeInletLocation(int location);
  void OnSelChangeInletType(int inletType);
  void OnSelChangeGrateType(int grateType);
  void OnKillFocusGutterWidth();
  void OnKillFocusGrateWidth();
  void OnKillFocusGrateLength();
  void OnKillFocusOpening();
  // A declared input's row: its declaration and its field.
  struct InputRow {
    const CurbCalcs::CurbInput* input;
    UnitField* field;
  };
  std::array<InputRow, 13> InputRows();
  // The field of the row that edits the input's member.
  const UnitField& FieldOf(const CurbCalcs::CurbInput& input);
  // A typed value reaches the calculator at once when it lies in its range (else the value
  // the field was shown with does), so that the compute buttons follow what is typed.
  void OnChangeField(const InputRow& row);

  // A field's edit ended: refused (the field holds and shows the value it held before), it
  // leaves the dialog as it was when the edit began, its results and commands included.
  void OnEndField(const UnitField& field);

  // The fields into the calculator (U.S. customary units); a field nobody typed in
  // keeps the calculator's value exactly.
  void ReadFields();
  // The same into a copy: what OK would store.
  void TakeFields(CurbCalcs::ECurbCalcs& taken);
  // The inputs as the calculator holds them, and the gutter's results only while they
  // belong to those inputs.
  void ShowFields();
  // An input as the calculator holds it.
  void ShowInput(const CurbCalcs::CurbInput& input);
  // The gutter's results and the computed one of flow and spread left empty (after a
  // failed gutter computation, or a change of the inputs they came from) until the gutter
  // is computed again.
  void ClearGutterResults();
  // An input changed: the results that depend on it are cleared (the gutter's and the
  // inlet's for a gutter input, the inlet's for an inlet input).
  void ClearResultsOf(const UnitField* field);
  // The first input, as shown, that the gutter's (or, with inlet, the inlet's) compute
  // waits for; empty when none.
  std::string WaitingInput(bool inlet);
  void ShowOpeningLabel();
  void FillResultsGrid(bool headingOnly);
  void ShowFailure(const std::vector<std::string>& shown);
  void ShowFailureWarnings(const std::vector<std::string>& warnings);
  void UpdateControlStates();

  CurbCalcs::ECurbCalcs m_curb;
  CTypedFields m_typedFields;
  // Whether the calculator's gutter results belong to the inputs shown; the gutter of an
  // inlet-only analysis is another analysis's, shown as it holds it.
  bool m_gutterResultsCurrent = false;
  // What the results grid shows: the inlet's results, or why its computation failed
  // (neither: the heading alone).
  bool m_inletResultsShown = false;
  std::vector<std::string> m_failureShown;
  // The dialog as it stood when the edit of a field began, with the value the field held.
  struct BeforeEdit {
    const UnitField* field;
    double fieldValue;
    CurbCalcs::ECurbCalcs curb;
    bool gutterResultsCurrent;
    bool inletResultsShown;
    std::vector<std::string> failureShown;
  };
  std::optional<BeforeEdit> m_beforeEdit;

  UnitField m_longSlope;
  UnitField m_pavementSlope;
  UnitField m_gutterSlope;
  UnitField m_mannings;
  UnitField m_gutterWidth;
  UnitField m_flow;
  UnitField m_spread;
  UnitField m_gutterDepression;
  UnitField m_flowArea;
  UnitField m_eSubO;
  UnitField m_curbDepth;
  UnitField m_clogging;
  UnitField m_grateWidth;
  UnitField m_grateLength;
  UnitField m_inletLength;
  UnitField m_opening;
  UnitField m_localDepression;

  QCheckBox* m_defineGutterSlope = nullptr;
  QRadioButton* m_designFlowRadio = nullptr;
  QRadioButton* m_spreadRadio = nullptr;
  QPushButton* m_computeUnknown = nullptr;
  QPushButton* m_computeInlet = nullptr;
  QLabel* m_waiting = nullptr;
  QComboBox* m_locationList = nullptr;
  QComboBox* m_inletTypeList = nullptr;
  QComboBox* m_grateTypeList = nullptr;
  QLabel* m_cloggingLabel = nullptr;
  QLabel* m_grateWidthLabel = nullptr;
  QLabel* m_grateLengthLabel = nullptr;
  QLabel* m_inletLengthLabel = nullptr;
  QLabel* m_openingLabel = nullptr;
  QGroupBox* m_inletGroup = nullptr;
  CSpreadSheetTavik* m_grid = nullptr;
};

}  // namespace CurbDlg

// The editor entries; each runs the dialog modally and is true after OK.
// The project's curb and gutter analysis at the index, changed in place after OK (its
// name, notes and GUID stay). An index that names no such analysis opens nothing,
// writes nothing and is false.
bool EditCurbCalc(int index, QWidget* parent = nullptr);
// The project's current calculator, as EditCurbCalc.
bool EditCurrentCurbCalc(QWidget* parent = nullptr);
// A curb and gutter calculator held by another analysis, copied in whole and back whole
// after OK.
bool EditEmbeddedCurbCalc(CurbCalcs::ECurbCalcs& curb, QWidget* parent = nullptr);
// The batch mode's dialog kind 0 of the project's curb and gutter analysis at the index:
// edits a copy and writes it back only after OK; false for any other kind or index.
bool EditCurbCalcInBatch(int index, int dialogKind);
