/*
 * Lets the user tick the curves to plot and set the increments of the sweep, working directly on
 * the caller's channel calculator. OnInitDialog fills the boxes from the calculator, and TakeShown
 * carries them back, for OK as well as for the record watch set up in the constructor. accept
 * checks the increments before it stores anything, so a refused OK leaves the channel as it was
 * and the dialog open.
 */
#include "calcs/channel/ui/DlgCurveOptions.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/MessageReporter.h"
#include "core/TextHelpers.h"
#include "kit/SavedRecord.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/EditTavik.h"

namespace ChannelDlg {

namespace {

// Indexed by curve flag, in step with kCurveBoxes: flag 3 gets the caption "Wetted perimeter" and
// the control id 1008. A name out of order would label another curve's box.
const char* const kCurveNames[] = {
    "Flow",      "Depth",         "Area of flow",   "Wetted perimeter",  "Average velocity",
    "Top width", "Froude number", "Critical depth", "Critical velocity", "Critical slope"};

}  // namespace

CDlgCurveOptions::CDlgCurveOptions(ChannelCalcs::EChannelCalcs& channel, QWidget* parent)
    : CDialogTavik(247, parent), m_channel(channel) {
  WatchRecord([this] {
    // AsTaken hands TakeShown the calculator to fill, which is why TakeShown has a parameter
    // instead of writing to m_channel itself.
    return SavedRecord::AsTaken(m_channel,
                                [this](ChannelCalcs::EChannelCalcs& taken) { TakeShown(taken); });
  });
  setWindowTitle(QStringLiteral("Curve Selection"));
  auto* xAxis = new QGroupBox(QStringLiteral("X Axis"));
  auto* xLayout = new QVBoxLayout(xAxis);
  m_xAxisText = new QLabel;
  SetControlId(m_xAxisText, kXAxisText);
  xLayout->addWidget(m_xAxisText);

  auto* yAxis = new QGroupBox(QStringLiteral("Y Axis"));
  auto* yLayout = new QGridLayout(yAxis);
  yLayout->addWidget(new QLabel(QStringLiteral("Choose which plots should be generated:")), 0, 0, 1,
                     2);
  for (int flag = 0; flag < ChannelCalcs::CURVE_FLAG_COUNT; ++flag) {
    auto* box = new QCheckBox(QString::fromUtf8(kCurveNames[flag]));
    SetControlId(box, kCurveBoxes[static_cast<std::size_t>(flag)]);
    m_curveBoxes[static_cast<std::size_t>(flag)] = box;
    // Row 0 holds the prompt, so the boxes start at row 1, two to a row: flag 5 lands in row 3,
    // column 1.
    yLayout->addWidget(box, 1 + flag / 2, flag % 2);
  }

  auto* incrementRow = new QHBoxLayout;
  incrementRow->addWidget(new QLabel(QStringLiteral("Enter the number of increments")));
  m_increments = new CEditTavikInt;
  SetControlId(m_increments, kIncrements);
  incrementRow->addWidget(m_increments);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &CDlgCurveOptions::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &CDlgCurveOptions::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(xAxis);
  layout->addWidget(yAxis);
  layout->addLayout(incrementRow);
  layout->addWidget(buttons);
}

void CDlgCurveOptions::OnInitDialog() {
  CDialogTavik::OnInitDialog();
  for (int flag = 0; flag < ChannelCalcs::CURVE_FLAG_COUNT; ++flag) {
    m_curveBoxes[static_cast<std::size_t>(flag)]->setChecked(m_channel.GetCurveFlag(flag));
  }
  m_increments->SetValue(m_channel.GetCurveIncrements());
  // The swept quantity is no curve of its own.
  const bool depthGiven = m_channel.GetCurveFlag(ChannelCalcs::CURVE_FLOW);
  // The flow flag also tells which quantity is swept: set, the depth is swept and flow is a curve.
  // The hidden box still holds the flag it was filled with, so OK writes that flag back unchanged.
  m_curveBoxes[ChannelCalcs::CURVE_DEPTH]->setVisible(!depthGiven);
  m_curveBoxes[ChannelCalcs::CURVE_FLOW]->setVisible(depthGiven);
  m_xAxisText->setText(depthGiven ? QStringLiteral("Depth") : QStringLiteral("Flow"));
}

void CDlgCurveOptions::accept() {
  int increments = 0;
  // Text that is no integer is refused like a number out of range: 0 and 10001 fail, 1 and 10000
  // pass.
  if (TextHelpers::ReadTypedInteger(m_increments->text().toStdString(), increments) !=
          TextHelpers::TypedNumber::kRead ||
      increments < 1 || increments > kMaxIncrements) {
    ZovCalcs::ShowMessageBox(
        "Please enter a number of increments from 1 to " + std::to_string(kMaxIncrements) + ".",
        ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
    return;
  }
  TakeShown(m_channel);
  CDialogTavik::accept();
}

void CDlgCurveOptions::TakeShown(ChannelCalcs::EChannelCalcs& channel) const {
  for (int flag = 0; flag < ChannelCalcs::CURVE_FLAG_COUNT; ++flag) {
    channel.SetCurveFlag(flag, m_curveBoxes[static_cast<std::size_t>(flag)]->isChecked());
  }
  int increments = 0;
  // Unreadable text leaves the stored increments alone. The range is not tested here, because
  // accept has done so before it calls this.
  if (TextHelpers::ReadTypedInteger(m_increments->text().toStdString(), increments) ==
      TextHelpers::TypedNumber::kRead) {
    channel.SetCurveIncrements(increments);
  }
}

}  // namespace ChannelDlg

bool EditCurveOptions(ChannelCalcs::EChannelCalcs& channel, QWidget* parent) {
  ChannelDlg::CDlgCurveOptions dialog(channel, parent);
  return dialog.exec() == QDialog::Accepted;
}
