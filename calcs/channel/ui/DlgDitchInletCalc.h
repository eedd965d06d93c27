// The median or ditch drop-inlet dialog: the channel that carries the flow (the inlet's
// own channel or a channel analysis of the project) with its design flow or depth on
// the left, the grate and its location on the right, and the results of the case
// computed in a grid below that takes the room the window gains. It edits a calculator
// of its own; the channel in use is edited where it lives, so that a project channel is
// changed in the project while the dialog is open, and Cancel puts the project back as
// it was when the dialog opened (a channel added through "<Create New>" included).
// Values are stored in U.S. customary units and shown in SI when the project is.
#pragma once

#include <array>
#include <string>

#include "calcs/channel/DitchInletCalcs.h"
#include "calcs/channel/DitchInletInputs.h"
#include "core/ProjectCalcGuard.h"
#include "kit/DialogControls.h"
#include "kit/TypedFields.h"
#include "tavikutil/DialogTavik.h"

class CSpreadSheetTavik;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace DitchInletDlg {

class CDlgDitchInletCalc : public CDialogTavik {
  Q_OBJECT

 public:
  static constexpr unsigned kTemplateId = 4574;
  // Control ids.
  static constexpr int kComputeInletId = 3;
  static constexpr int kFlowId = 13;
  static constexpr int kGrateWidthId = 19;
  static constexpr int kGrateLengthId = 20;
  static constexpr int kDistanceId = 21;
  static constexpr int kCloggingId = 23;
  static constexpr int kVelocityId = 26;
  static constexpr int kCloggingLabelId = 42;
  static constexpr int kDistanceLabelId = 43;
  static constexpr int kGrateWidthUnitId = 78;
  static constexpr int kGrateLengthUnitId = 79;
  static constexpr int kDistanceUnitId = 80;
  static constexpr int kLocationListId = 156;
  static constexpr int kGrateTypeListId = 157;
  static constexpr int kChannelListId = 158;
  static constexpr int kDesignFlowRadioId = 166;
  static constexpr int kComputeUnknownId = 175;
  static constexpr int kEditChannelId = 176;
  static constexpr int kInletGroupId = 1145;
  static constexpr int kLocationLabelId = 1146;
  static constexpr int kDesignDepthRadioId = 1150;
  static constexpr int kDepthId = 1151;
  static constexpr int kDepthUnitId = 1152;
  static constexpr int kBlockHeightId = 1156;
  static constexpr int kFlowUnitId = 2329;
  static constexpr int kVelocityUnitId = 2343;
  static constexpr int kResultsGridId = 2360;
  static constexpr int kSourceDeletedId = 2361;

  // The dialog's calculator starts as a copy of the given one; the project as it is now
  // is what Cancel puts back.
  explicit CDlgDitchInletCalc(const DitchInletCalcs::EDitchInletCalcs& inlet,
                              QWidget* parent = nullptr);

  const DitchInletCalcs::EDitchInletCalcs& DitchInlet() const { return m_ditchInlet; }

 protected:
  void OnInitDialog() override;
  // OK takes the fields and computes with messages; the dialog closes either way.
  void accept() override;
  void OnCancel() override;

 private:
  void BuildControls();
  QGroupBox* BuildChannelGroup();
  QGroupBox* BuildInletGroup();
  void ConnectHandlers();

  // Edits the channel in use; the fields and the results table then follow it.
  void OnEditChannelData();
  // Computes the channel in use with the fields' values; false when its input is
  // incomplete (with a reminder) or its computation failed.
  bool OnComputeUnknown();
  void OnComputeInletData();
  void OnSelectUnknown();
  void OnComputeBlockHeight();
  void OnSelChangeChannel(int selection);
  void OnSelChangeInletLocation(int location);
  // A declared input's row: its declaration and its field.
  struct InputRow {
    const DitchInletCalcs::DitchInput* input;
    UnitField* field;
  };
  std::array<InputRow, 6> InputRows();
  // A typed value in its range reaches the calculator at once, so that the compute buttons
  // follow what is typed.
  void OnChangeField(const InputRow& row);

  // The fields into the calculator (U.S. customary units); a field nobody typed in
  // keeps the calculator's value exactly.
  void ReadFields();
  // The same into a copy: what OK would store.
  void TakeFields(DitchInletCalcs::EDitchInletCalcs& taken);
  void ShowFields();
  void FillChannelChoiceList();
  void FillResultsGrid(bool headingOnly);
  void UpdateControlStates();
  // An input changed: the computed channel values and the inlet's results are cleared.
  void ClearResults();
  // The first input, as shown, that the channel's (or, with inlet, the inlet's) compute
  // waits for; empty when none.
  std::string WaitingInput(bool inlet) const;

  DitchInletCalcs::EDitchInletCalcs m_ditchInlet;
  // The project's analyses when the dialog opened; Cancel puts them back.
  KorvaneProject::EProjectCalcGuard m_projectGuard;
  CTypedFields m_typedFields;

  UnitField m_flow;
  UnitField m_depth;
  UnitField m_velocity;
  UnitField m_clogging;
  UnitField m_distance;
  UnitField m_grateWidth;
  UnitField m_grateLength;

  QComboBox* m_channelList = nullptr;
  QComboBox* m_locationList = nullptr;
  QComboBox* m_grateTypeList = nullptr;
  QRadioButton* m_designFlowRadio = nullptr;
  QRadioButton* m_designDepthRadio = nullptr;
  QPushButton* m_computeUnknown = nullptr;
  QPushButton* m_computeInlet = nullptr;
  QLabel* m_waiting = nullptr;
  // The given flow or depth, marked while the project channel it came from is deleted.
  QLabel* m_sourceDeleted = nullptr;
  QCheckBox* m_blockHeight = nullptr;
  QLabel* m_cloggingLabel = nullptr;
  QLabel* m_distanceLabel = nullptr;
  CSpreadSheetTavik* m_grid = nullptr;
};

}  // namespace DitchInletDlg

// The editor entries; each runs the dialog modally and is true after OK. Cancel leaves
// the project as it was, project channels that the dialog changed or added included.
// The project's drop inlet at the index, changed in place after OK (its name, notes and
// GUID stay). An index that names no drop inlet opens nothing, writes nothing and is
// false.
bool EditDitchInletCalc(int index, QWidget* parent = nullptr);
// The project's current calculator, as EditDitchInletCalc.
bool EditCurrentDitchInletCalc(QWidget* parent = nullptr);
// A drop inlet held by the caller, copied in whole and back whole after OK.
bool EditEmbeddedDitchInletCalc(DitchInletCalcs::EDitchInletCalcs& inlet,
                                QWidget* parent = nullptr);
// The batch mode's dialog kind 0 of the project's drop inlet at the index: edits a copy
// and writes it back only after OK; false for any other kind or index.
bool EditDitchInletCalcInBatch(int index, int dialogKind);
