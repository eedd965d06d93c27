// The full choice of fixes when the slope of a time of concentration's channel-flow
// segment differs from the longitudinal slope of its channel or gutter calculator: set
// the calculator's slope, the segment's bottom elevation, or its length. It changes
// nothing itself; the caller reads the choice and applies it. Values in U.S. customary
// units (ft, ft/ft), shown in SI when the project is.
#pragma once

#include "tavikutil/DialogTavik.h"

class CEditTavikFloat;
class QBoxLayout;
class QGridLayout;
class QPushButton;

namespace RationalDlg::TimeDlg {

// The fix chosen in either slope dialog.
enum SlopeFix : int {
  kNoSlopeFix = 0,
  kSetCalculatorSlope = 1,
  kSetBottomElevation = 2,
  kSetLength = 3,
};

// The segment's values and the values that would match the calculator's slope.
struct SlopeFixValues {
  // The matching values from the other four. Without a segment length there is no
  // calculated slope, and without a calculator slope above 0 no matching length: the
  // dialogs show these empty and refuse the fix that needs them.
  void ComputeMatchingValues();

  double calculatorSlope = 0.0;  // Sc, ft/ft
  double calculatedSlope = 0.0;  // Stc = (top - bottom) / L, ft/ft
  double topElevation = 0.0;     // ft
  double bottomElevation = 0.0;  // ft
  double matchingBottom = 0.0;   // top - L Sc, ft
  double length = 0.0;           // L, ft
  double matchingLength = 0.0;   // (top - bottom) / Sc, ft
  bool hasCalculatedSlope = false;
  bool hasMatchingLength = false;
};

class CDlgInconsistentSlopes : public CDialogTavik {
  Q_OBJECT

 public:
  static constexpr unsigned kTemplateId = 4565;
  // Control ids.
  static constexpr int kCalculatedSlopeId = 1000;
  static constexpr int kCalculatorSlopeId = 1001;
  static constexpr int kBottomElevationId = 1002;
  static constexpr int kMatchingBottomId = 1003;
  static constexpr int kLengthId = 14;
  static constexpr int kMatchingLengthId = 1005;
  static constexpr int kSetCalculatorSlopeId = 1087;
  static constexpr int kSetBottomElevationId = 1088;
  static constexpr int kSetLengthId = 1089;
  static constexpr int kMoreOptionsId = 3;

  // Shows the values as they are given; they are not recomputed.
  explicit CDlgInconsistentSlopes(const SlopeFixValues& values, QWidget* parent = nullptr);

  int Choice() const { return m_choice; }
  const SlopeFixValues& Values() const { return m_values; }

 protected:
  // Both slope dialogs: the explanation, then the calculator-slope group with its
  // title. `full` adds the bottom-elevation and length groups.
  CDlgInconsistentSlopes(const SlopeFixValues& values, unsigned templateId,
                         const char* calculatorGroupTitle, bool full, QWidget* parent);

  // Ends the dialog with OK and the fix.
  void Choose(int fix);
  // The layout that holds the Cancel button, for a dialog that adds a button beside it.
  QBoxLayout* ButtonRow() const { return m_buttonRow; }

 private:
  // A read-only value with its label and unit label, on the row of the group's grid.
  void AddValueRow(QGridLayout* grid, int row, const char* label, int id, int unitLabelId,
                   bool shown, double value, int precision, bool isLength);
  QPushButton* AddFixButton(QGridLayout* grid, int row, const char* caption, int id, int fix,
                            bool enabled);

  SlopeFixValues m_values;
  int m_choice = kNoSlopeFix;
  QBoxLayout* m_buttonRow = nullptr;
};

}  // namespace RationalDlg::TimeDlg
