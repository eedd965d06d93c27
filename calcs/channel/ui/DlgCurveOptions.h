// The choice of rating curves: which results to plot against the swept flow or depth,
// and the number of increments of the sweep. Kept in the channel calculator.
#pragma once

#include <array>

#include "calcs/channel/ChannelCalcs.h"
#include "tavikutil/DialogTavik.h"

class CEditTavikInt;
class QCheckBox;
class QLabel;

namespace ChannelDlg {

class CDlgCurveOptions : public CDialogTavik {
  Q_OBJECT

 public:
  // Control ids.
  enum : int { kXAxisText = 1001, kIncrements = 1005 };
  // The check box of each curve flag, in flag order.
  static constexpr std::array<int, ChannelCalcs::CURVE_FLAG_COUNT> kCurveBoxes = {
      1002, 1003, 1004, 1008, 1006, 1009, 1007, 1010, 1011, 1012};
  // The sweep takes this many increments at most.
  static constexpr int kMaxIncrements = 10000;

  CDlgCurveOptions(ChannelCalcs::EChannelCalcs& channel, QWidget* parent);

  void accept() override;

 protected:
  void OnInitDialog() override;

 private:
  // The boxes into the channel, as OK takes them once the increments are accepted.
  void TakeShown(ChannelCalcs::EChannelCalcs& channel) const;
  ChannelCalcs::EChannelCalcs& m_channel;
  QLabel* m_xAxisText = nullptr;
  CEditTavikInt* m_increments = nullptr;
  std::array<QCheckBox*, ChannelCalcs::CURVE_FLAG_COUNT> m_curveBoxes{};
};

}  // namespace ChannelDlg

// Runs the curve selection on the channel; true after OK, when the channel holds the
// choice.
bool EditCurveOptions(ChannelCalcs::EChannelCalcs& channel, QWidget* parent = nullptr);
