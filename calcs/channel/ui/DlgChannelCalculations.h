// The channel analysis dialog: the channel's type and dimensions, slope, roughness or
// lining, and the flow or the depth given, with the results of the engine in one grid,
// the cross-section plot, the rating curves and the cross-section editor. It edits a
// working copy; only OK writes the copy back.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/ChannelInputs.h"
#include "kit/DialogPlots.h"
#include "kit/TypedFields.h"
#include "tavikutil/DialogTavik.h"

class CEditTavikFloat;
class CSpreadSheetTavik;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace ChannelDlg {

class CDlgChannelCalculations : public CDialogTavik {
  Q_OBJECT

 public:
  // Control ids.
  enum : int {
    kCalculate = 3,
    kResultsGrid = 4,
    kSideSlope1 = 10,
    kSideSlope2 = 11,
    kWidth = 12,
    kSlope = 13,
    kMannings = 14,
    kDiameter = 15,
    kFlow = 16,
    kDepth = 17,
    kSpan = 18,
    kRise = 19,
    kLining = 29,
    kChannelType = 70,
    kEnterFlow = 74,
    kEnterDepth = 75,
    kPlot = 1015,
    kDefine = 1020,
    kUseLining = 1125,
    kOverride = 1126,
    kComputeCurves = 2151,
    kStatus = 2152,
  };

  // Edits the project's channel at the index (-1: the current analysis); the caller
  // checks that it is one.
  CDlgChannelCalculations(int index, QWidget* parent);
  // Edits a copy of a channel that belongs to the caller.
  CDlgChannelCalculations(const ChannelCalcs::EChannelCalcs& channel, QWidget* parent);

  const ChannelCalcs::EChannelCalcs& WorkingCopy() const { return m_channel; }

  void accept() override;

 protected:
  void OnInitDialog() override;

 private:
  void BuildControls();
  void ShowListChoices();
  void ShowUnitTexts();
  void ShowInputs();
  // The row of each declared input: its box and its unit text (none beside Manning's n).
  struct InputRow {
    const ChannelCalcs::ChannelInput* input;
    CEditTavikFloat* box;
    QLabel* unit;
  };
  std::array<InputRow, 10> InputRows() const;
  // Shows the channel's value of the input in its box, as entered (with the decimals that show
  // it as itself) or computed, as its result (flow or depth) shows.
  void ShowInput(const ChannelCalcs::ChannelInput& input, CEditTavikFloat& box,
                 bool entered = true);
  // Stores the value typed into the input's box; one outside its range keeps the value before.
  void TakeInput(const ChannelCalcs::ChannelInput& input, const CEditTavikFloat& box);

  void OnEditInput();
  void DropResults();
  void OnChangeInput();
  void TakeListChoices();
  void ReadManningsN(bool liningChanged);
  void UpdateControls();
  void EnableForType(int type);
  void UpdateRoughnessControls();
  void UpdateCommandButtons();
  void OnUseLining();
  void OnOverrideDefault();
  void OnCalculate();
  void ShowFailure(const std::string& what, const std::vector<std::string>& engineTexts);
  void ShowResultBox();
  void ShowSolvedValues();
  void FillResultsGrid();
  void OnPlotSection();
  void OnComputeCurves();
  void OnDefineSection();
  bool EnterFlowChecked() const;

  ChannelCalcs::EChannelCalcs m_channel;
  CTypedFields m_fields;
  // The section plot is redrawn at each computation (closed after a failed one); every
  // plot closes at an edit, as the results do.
  CDialogPlots m_plots;
  int m_index = -1;
  int m_plotCounter = 0;
  bool m_embedded = false;
  bool m_initialising = true;

  QComboBox* m_typeList = nullptr;
  QPushButton* m_defineButton = nullptr;
  CEditTavikFloat* m_sideSlope1 = nullptr;
  CEditTavikFloat* m_sideSlope2 = nullptr;
  CEditTavikFloat* m_width = nullptr;
  CEditTavikFloat* m_diameter = nullptr;
  CEditTavikFloat* m_span = nullptr;
  CEditTavikFloat* m_rise = nullptr;
  CEditTavikFloat* m_slope = nullptr;
  CEditTavikFloat* m_mannings = nullptr;
  CEditTavikFloat* m_flow = nullptr;
  CEditTavikFloat* m_depth = nullptr;
  QCheckBox* m_override = nullptr;
  QCheckBox* m_useLining = nullptr;
  QComboBox* m_liningList = nullptr;
  QRadioButton* m_enterFlow = nullptr;
  QRadioButton* m_enterDepth = nullptr;
  QPushButton* m_calculate = nullptr;
  QPushButton* m_plot = nullptr;
  QPushButton* m_computeCurves = nullptr;
  CSpreadSheetTavik* m_grid = nullptr;
  QLabel* m_status = nullptr;

  QLabel* m_sideSlope1Label = nullptr;
  QLabel* m_sideSlope2Label = nullptr;
  QLabel* m_sideSlope1Unit = nullptr;
  QLabel* m_sideSlope2Unit = nullptr;
  QLabel* m_widthLabel = nullptr;
  QLabel* m_widthUnit = nullptr;
  QLabel* m_diameterLabel = nullptr;
  QLabel* m_diameterUnit = nullptr;
  QLabel* m_spanLabel = nullptr;
  QLabel* m_spanUnit = nullptr;
  QLabel* m_riseLabel = nullptr;
  QLabel* m_riseUnit = nullptr;
  QLabel* m_slopeUnit = nullptr;
  QLabel* m_manningsLabel = nullptr;
  QLabel* m_liningLabel = nullptr;
  QLabel* m_flowUnit = nullptr;
  QLabel* m_depthUnit = nullptr;
};

}  // namespace ChannelDlg

// The dialog on the project's channel at the index (-1: the current analysis); true
// after OK, when the project's channel holds the edit. An index that names no channel
// opens nothing and gives false.
bool EditChannelCalc(int index, QWidget* parent = nullptr);
bool EditCurrentChannelCalc(QWidget* parent = nullptr);
// The dialog on a copy of the caller's channel, copied back only after OK.
bool EditEmbeddedChannelCalc(ChannelCalcs::EChannelCalcs& channel, QWidget* parent = nullptr);
// The "open_dlg" dialogs of a channel on a copy of the project's channel at the index:
// kind 0 the channel dialog, kind 1 the cross-section editor, other kinds none. The copy
// is written back after OK (or when no dialog is shown); false after Cancel or when the
// index names no channel.
bool EditChannelInBatch(int index, int dialogKind);
