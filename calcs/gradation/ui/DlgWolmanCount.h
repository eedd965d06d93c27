// The rock and sediment gradation analysis dialog: the gradations by name in a list,
// buttons that add particle counts, image gradations and standard riprap gradations,
// delete them and plot them, and the input and results of the selected gradation in a
// parameter / value / units / notes grid. It opens the particle count dialog, the digital
// gradation dialog of an image gradation's photo set and the x/y series editor for a
// band's curves. It edits its own copy of the analysis; the editor
// entries below decide where that copy comes from and where it goes after OK.
#pragma once

#include "calcs/gradation/WolmanCountCalcs.h"
#include "kit/DeferredGridRefill.h"
#include "tavikutil/DialogTavik.h"

class CSpreadSheetTavik;
class QListWidget;

namespace WolmanCountDlg {

class CDlgWolmanCount : public CDialogTavik {
  Q_OBJECT

 public:
  static constexpr unsigned kTemplateId = 261;
  // Control ids.
  static constexpr int kPlotGradationId = 3;
  static constexpr int kGridId = 1014;
  static constexpr int kPlotAllId = 1090;
  static constexpr int kGradationListId = 1141;
  static constexpr int kAddGradationId = 1142;
  static constexpr int kAddRiprapId = 1143;
  static constexpr int kDeleteGradationId = 1144;
  static constexpr int kAddImageGradationId = 1145;

  explicit CDlgWolmanCount(const WolmanCountCalcs::EWolmanCountCalcs& analysis,
                           QWidget* parent = nullptr);

  const WolmanCountCalcs::EWolmanCountCalcs& Analysis() const { return m_analysis; }

 protected:
  void OnInitDialog() override;

 private:
  using Gradation = WolmanCountCalcs::ParticleCountCalcs::EParticleCountCalcs;

  void BuildControls();
  void ConnectHandlers();
  // Computes the analysis quietly: a gradation without transects shows why it has no
  // results in the grid.
  void ComputeAnalysis();
  // Lists the gradations by name with the selected one selected, then refills the grid.
  void ShowList();
  void OnSelectGradation();
  // The gradation just added becomes the selected one.
  void OnAdded();
  void OnDeleteGradation();
  // The gradation at the index, or all of them for -1.
  void PlotGradations(int index);

  Gradation* SelectedGradation();
  // The photo set of the selected image gradation; null when it has none.
  DigitalGradationCalcs::EDigitalGradationMainCalc* LinkedPhotoSet();
  // Computes the analysis and rebuilds the grid for the selected gradation.
  void FillGrid();
  void AddInputRows(int& row, const Gradation& gradation);
  void AddResultRows(int& row, const Gradation& gradation);
  void FitColumns();
  void OnEndEditGrid(int row, int column);
  void OnNameEdited(int row);
  void OnGridButton(int row);

  WolmanCountCalcs::EWolmanCountCalcs m_analysis;
  QListWidget* m_list = nullptr;
  CSpreadSheetTavik* m_grid = nullptr;
  CDeferredGridRefill m_refill;
  int m_selected = -1;
  // Rows of the grid as last filled; -1 for a row not shown.
  int m_nameRow = -1;
  int m_kindRow = -1;
  int m_countTypeRow = -1;
  int m_riprapClassRow = -1;
  int m_defineRow = -1;
  int m_upperRangeRow = -1;
  int m_lowerRangeRow = -1;
};

}  // namespace WolmanCountDlg

// The editor entries; each runs the dialog modally and is true after OK.
// The project's gradation analysis at the index: after OK its gradations and photo sets
// are the dialog's, its name, notes and GUID stay. An index that names no gradation
// analysis opens nothing, writes nothing and is false.
bool EditWolmanCountCalc(int index, QWidget* parent = nullptr);
// The project's current calculator, as EditWolmanCountCalc.
bool EditCurrentWolmanCountCalc(QWidget* parent = nullptr);
// An analysis held by the caller, copied in whole and back whole after OK.
bool EditEmbeddedWolmanCountCalc(WolmanCountCalcs::EWolmanCountCalcs& analysis,
                                 QWidget* parent = nullptr);
// The batch mode's dialogs of the project's gradation analysis at the index, on a copy
// written back only after OK: kind 0 the analysis, kind 1 its first particle count (an
// analysis without one shows nothing and is true). False after Cancel, for any other
// kind, or for an index without a gradation analysis.
bool EditWolmanCountInBatch(int index, int dialogKind);
