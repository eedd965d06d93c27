// The modal progress window of a photo gradation set's "Recompute": the photograph and
// step being computed, a progress bar and "Stop". Escape and closing the window stop
// too. It only shows what it is told and asks for the stop; its owner stops the worker.
#pragma once

#include <QDialog>
#include <string>

#include "calcs/gradation/PhotoProgress.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace DigitalGradationCalcs {

class CDlgRecomputeProgress : public QDialog, public IPhotoProgress {
  Q_OBJECT

 public:
  // Control ids.
  static constexpr int kStatusId = 1000;
  static constexpr int kProgressId = 1161;
  static constexpr int kStopId = 1166;

  explicit CDlgRecomputeProgress(QWidget* parent);

  // Shows the window, modal over its parent, with an empty status and bar.
  void Begin();
  // Hides the window.
  void End();
  std::string StatusText() const;

  void SetRange(int low, int high) override;
  void SetPosition(int position) override;
  void Step() override;
  void ShowStatus(const std::string& text) override;

 signals:
  void stopRequested();
  // Every status as it is shown, in order: several may follow in one turn of the loop.
  void statusShown(const QString& text);

 public slots:
  // "Stop", Escape and the window's close box.
  void reject() override;

 private:
  QLabel* m_status = nullptr;
  QProgressBar* m_progress = nullptr;
  QPushButton* m_stop = nullptr;
};

}  // namespace DigitalGradationCalcs
