// The digital gradation dialog: the photographs of one photo gradation set with their
// file names and state, the set's correction factor and advanced-controls flag, and the
// combined count of the set: its size classes, D-values and a semi-log gradation plot.
// From the photo grid the user picks photographs, sets each one up in the photo setup
// dialog, views and removes them; "Recompute" computes every photograph again on a
// worker thread behind a progress window. The dialog edits its own copy of the set.
#pragma once

#include <memory>
#include <string>

#include "calcs/gradation/DigitalGradationMainCalc.h"
#include "kit/TypedFields.h"
#include "tavikutil/DialogTavik.h"

class CEditTavikFloat;
class CEditTavikInt;
class CSpreadSheetTavik;
class EPlot;
class PlotCanvas;
class QCheckBox;
class QLabel;
class QPushButton;

namespace DigitalGradationCalcs {
class CDlgRecomputeProgress;
class PhotoComputation;
}  // namespace DigitalGradationCalcs

namespace DigitalGradationMainDlg {

class CDlgDigitalGradationMain : public CDialogTavik {
  Q_OBJECT

 public:
  static constexpr unsigned kTemplateId = 4577;
  // Control ids.
  static constexpr int kPlotCombinedId = 3;
  static constexpr int kRecomputeId = 4;
  static constexpr int kPlotAllId = 5;
  static constexpr int kPhotoCountId = 1000;
  static constexpr int kCorrectionFactorId = 1001;
  static constexpr int kPhotoGridId = 1014;
  static constexpr int kParticleTableId = 1166;
  static constexpr int kResultsGridId = 1167;
  static constexpr int kCanvasId = 1168;
  static constexpr int kAdvancedControlsId = 1173;
  static constexpr int kCorrectionFactorLabelId = 1180;
  // The warnings of the photographs whose results are doubtful.
  static constexpr int kDoubtfulResultsId = 1181;
  // Columns of the photo grid.
  static constexpr int kBrowseColumn = 0;
  static constexpr int kFileNameColumn = 1;
  static constexpr int kSetupColumn = 2;
  static constexpr int kViewColumn = 3;
  static constexpr int kRemoveColumn = 4;
  static constexpr int kStatusColumn = 5;

  explicit CDlgDigitalGradationMain(const DigitalGradationCalcs::EDigitalGradationMainCalc& set,
                                    QWidget* parent = nullptr);
  ~CDlgDigitalGradationMain() override;

  const DigitalGradationCalcs::EDigitalGradationMainCalc& Set() const { return m_set; }
  bool IsComputing() const;
  DigitalGradationCalcs::CDlgRecomputeProgress* ProgressWindow() const { return m_progress; }
  EPlot* Plot() const { return m_plot.get(); }

 protected:
  void OnInitDialog() override;
  // Refused while "Recompute" runs.
  void accept() override;
  // Stops a running "Recompute" first; nothing is kept.
  void OnCancel() override;

 private:
  void BuildControls();
  QWidget* BuildTopRow();
  void ConnectHandlers();
  // Lists the photographs with their state, then refills the tables and the plot.
  void FillPhotoGrid();
  // Pools the photographs' sizes, then shows the combined count and its D-values.
  void FillParticleTable();
  void FillResultsGrid();
  void DrawCombinedGradation();
  void OnPhotoGridButton(int row, int column);
  void OnPhotoGridEndEdit(int row, int column);
  void OnChangeNumberOfPhotos();
  void OnChangeCorrectionFactor();
  void OnAdvancedControls();
  void OnPlotCombinedGradation();
  void OnPlotAllGradations();
  void OnRecompute();
  void OnRecomputeFinished(bool success);
  void OnStopRecompute();
  void Browse(int photo);
  void Setup(int photo);
  void View(int photo);
  // After a photograph was picked, set up or removed: the grid, and the photo count.
  void ShowChangedPhotographs();
  // The fields, buttons and grids are disabled while "Recompute" runs.
  void SetComputing(bool computing);

  DigitalGradationCalcs::EDigitalGradationMainCalc m_set;
  std::unique_ptr<EPlot> m_plot;
  PlotCanvas* m_canvas = nullptr;
  CSpreadSheetTavik* m_photoGrid = nullptr;
  CSpreadSheetTavik* m_particleTable = nullptr;
  CSpreadSheetTavik* m_resultsGrid = nullptr;
  CEditTavikInt* m_photoCount = nullptr;
  QCheckBox* m_advanced = nullptr;
  QLabel* m_correctionLabel = nullptr;
  QLabel* m_doubtfulResults = nullptr;
  CEditTavikFloat* m_correctionFactor = nullptr;
  // The factor as shown: left alone, or after a refused entry, it stays the stored one.
  CTypedFields m_typedFactor;
  QPushButton* m_plotCombined = nullptr;
  QPushButton* m_plotAll = nullptr;
  QPushButton* m_recompute = nullptr;
  QPushButton* m_ok = nullptr;
  bool m_zeroWarningShown = false;
  // While set, a change of the photo count does not refill the grid.
  bool m_initialising = true;
  DigitalGradationCalcs::CDlgRecomputeProgress* m_progress = nullptr;
  // The copy that the worker computes.
  std::shared_ptr<DigitalGradationCalcs::EDigitalGradationMainCalc> m_recomputed;
  // Declared last: it ends its worker, which reports to the progress window, first.
  std::unique_ptr<DigitalGradationCalcs::PhotoComputation> m_computation;
};

}  // namespace DigitalGradationMainDlg

// Runs the dialog on a copy of the set; after OK the set takes the edit (true), after
// Cancel it stays as it was (false).
bool EditEmbeddedDigitalGradationMainCalc(DigitalGradationCalcs::EDigitalGradationMainCalc& set,
                                          QWidget* parent = nullptr);
