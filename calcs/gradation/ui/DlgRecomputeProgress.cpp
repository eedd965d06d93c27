/*
 * Shows how far a recomputation has come and passes on the user's wish to stop it. The owner calls
 * Begin, reports through SetRange, SetPosition, Step and ShowStatus, and finally calls End. A stop
 * request leaves the window open, so End has to be called after a stop as well.
 */
#include "calcs/gradation/ui/DlgRecomputeProgress.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "kit/DialogControls.h"
#include "tavikutil/ControlId.h"

namespace DigitalGradationCalcs {
namespace {

// The longest status line: room for it keeps every status on one line, uncut.
const char kLongestStatus[] = "Photograph 50 of 50: Calculation Finished (9999.99999 seconds)";
constexpr int kLabelMargin = 16;

}  // namespace

CDlgRecomputeProgress::CDlgRecomputeProgress(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Recompute"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  m_status = new QLabel(this);
  SetControlId(m_status, kStatusId);
  m_status->setMinimumWidth(QFontMetrics(m_status->font()).horizontalAdvance(kLongestStatus) +
                            kLabelMargin);
  layout->addWidget(m_status);
  auto* row = new QHBoxLayout;
  m_progress = new QProgressBar(this);
  SetControlId(m_progress, kProgressId);
  m_progress->setTextVisible(false);
  row->addWidget(m_progress, 1);
  m_stop = MakeCommandButton("Stop", this, kStopId);
  row->addWidget(m_stop);
  layout->addLayout(row);
  // The window follows its layout's size hint and the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(m_stop, &QPushButton::clicked, this, &CDlgRecomputeProgress::reject);
}

void CDlgRecomputeProgress::Begin() {
  m_status->clear();
  // Minimum and maximum both 0 would make the bar a moving busy indicator; 0 to 1 shows it empty.
  m_progress->setRange(0, 1);
  m_progress->setValue(0);
  show();
}

void CDlgRecomputeProgress::End() {
  // done() closes the window directly; reject() is overridden here and would only emit the signal.
  done(QDialog::Rejected);
}

std::string CDlgRecomputeProgress::StatusText() const {
  return m_status->text().toStdString();
}

void CDlgRecomputeProgress::SetRange(int low, int high) {
  // The range spans at least one step: 0 to 0 becomes 0 to 1.
  m_progress->setRange(low, std::max(high, low + 1));
}

void CDlgRecomputeProgress::SetPosition(int position) {
  m_progress->setValue(position);
}

void CDlgRecomputeProgress::Step() {
  m_progress->setValue(m_progress->value() + 1);
}

void CDlgRecomputeProgress::ShowStatus(const std::string& text) {
  m_status->setText(QString::fromUtf8(text.c_str()));
  emit statusShown(m_status->text());
}

void CDlgRecomputeProgress::reject() {
  // QDialog::reject is not called, so the window stays visible.
  emit stopRequested();
}

}  // namespace DigitalGradationCalcs
