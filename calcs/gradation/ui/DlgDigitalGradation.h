// The photo setup dialog: the user picks one photograph of a photo gradation set, lays
// the scale line over an object of known length and enters that length, draws the crop
// box, adjusts the pipeline's settings and steps through the stages of the analysis,
// which are shown on the photo canvas. Steps are computed on a worker thread; the dialog
// edits its own copy of the analysis.
#pragma once

#include <memory>
#include <string>

#include "calcs/gradation/DigitalGradationCalc.h"
#include "calcs/gradation/PhotoProgress.h"
#include "kit/DeferredGridRefill.h"
#include "kit/GridInputRows.h"
#include "tavikutil/DialogTavik.h"

class CSpreadSheetTavik;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace DigitalGradationCalcs {

class DigitalGradationPlotCanvas;
class PhotoComputation;

class CDlgDigitalGradation : public CDialogTavik {
  Q_OBJECT

 public:
  static constexpr unsigned kTemplateId = 4576;
  // Control ids.
  static constexpr int kStatusId = 1000;
  static constexpr int kCurrentFileId = 1001;
  static constexpr int kGridId = 1014;
  static constexpr int kBrowseId = 1099;
  static constexpr int kViewListId = 1141;
  static constexpr int kProgressId = 1161;
  static constexpr int kVariablesLabelId = 1164;
  static constexpr int kCanvasId = 1165;
  static constexpr int kStopId = 1166;
  // The warning of a doubtful result, shown while there is one.
  static constexpr int kDoubtfulResultId = 1167;
  static constexpr int kPreviousId = 3;
  static constexpr int kNextId = 4;
  static constexpr int kOkId = 1;
  static constexpr int kCancelId = 2;
  static constexpr int kLastView = 10;

  CDlgDigitalGradation(const std::string& path, const EDigitalGradationCalc& calc,
                       QWidget* parent = nullptr);
  ~CDlgDigitalGradation() override;

  EDigitalGradationCalc GetCalc() const { return m_calc; }
  std::string GetFileName() const { return m_path; }
  const EDigitalGradationCalc& Calc() const { return m_calc; }
  int ViewIndex() const { return m_view; }
  DigitalGradationPlotCanvas* Canvas() const { return m_canvas; }
  CSpreadSheetTavik* Grid() const { return m_grid; }
  bool IsComputing() const;

  // Shows the view, as a choice in the list does.
  void ChooseView(int view);

 protected:
  void OnInitDialog() override;
  void accept() override;
  void OnCancel() override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The scale line as the canvas holds it (drawn with the mouse), taken into the analysis.
  void TakeScaleLine(EDigitalGradationCalc& calc) const;
  // The dialog's progress sink: the progress bar and the status field.
  class Progress : public IPhotoProgress {
   public:
    explicit Progress(CDlgDigitalGradation& dialog) : m_dialog(dialog) {}
    void SetRange(int low, int high) override;
    void SetPosition(int position) override;
    void Step() override;
    void ShowStatus(const std::string& text) override;

   private:
    CDlgDigitalGradation& m_dialog;
  };

  void BuildControls();
  void FillParameterGrid();
  // Shows the stage of the view, computing it on the worker when it is not computed yet.
  void ShowCurrentView();
  // The same, and the grid refilled once the event that asked for it has ended.
  void ShowViewAndRefill();
  // keepIndex false takes the list's selection as the view first.
  void SelectView(bool keepIndex);
  // Asks for the scale line's length and stores it; a cancelled entry or text that is no
  // number stores 0, a length outside its range is refused and the stored one stays.
  void PromptScaleLength();
  void SelectInList(int view);
  void FocusScaleLength();
  void OnNext();
  void OnPrevious();
  void OnBrowse();
  void OnGridClick(int row, int column);
  void OnEndEditGrid(int row, int column);
  void OnStop();
  void OnComputationFinished(bool success);
  // Disables what must not be used while a worker runs, and shows "Stop".
  void SetComputing(bool computing);

  std::string m_path;
  int m_view = 0;
  // The view the canvas showed before a computation started.
  int m_shownView = 0;
  int m_focusRow = 1;
  bool m_advancedSettings = false;
  // What each row of the grid edits.
  GridInputRows m_rows;
  EDigitalGradationCalc m_calc;
  Progress m_progressSink;
  QLineEdit* m_currentFile = nullptr;
  QPushButton* m_browse = nullptr;
  QListWidget* m_views = nullptr;
  CSpreadSheetTavik* m_grid = nullptr;
  DigitalGradationPlotCanvas* m_canvas = nullptr;
  QLineEdit* m_status = nullptr;
  QLabel* m_doubtfulResult = nullptr;
  QProgressBar* m_progress = nullptr;
  QPushButton* m_stop = nullptr;
  QPushButton* m_previous = nullptr;
  QPushButton* m_next = nullptr;
  QPushButton* m_ok = nullptr;
  QPushButton* m_cancel = nullptr;
  CDeferredGridRefill m_refill;
  std::unique_ptr<PhotoComputation> m_computation;
};

}  // namespace DigitalGradationCalcs

// Runs the photo setup dialog on copies of the photograph's path and analysis; after OK
// both take the edit (true), after Cancel both stay as they were (false).
bool EditDigitalGradationCalc(std::string& path, DigitalGradationCalcs::EDigitalGradationCalc& calc,
                              QWidget* parent = nullptr);
