/*
 * Builds the read-only values and fix buttons shown when two slopes disagree, and records which
 * button was pressed. ComputeMatchingValues has to run before the values reach a constructor,
 * which only displays them. The public constructor delegates to the protected one, which a shorter
 * dialog can call with its own template id and title. A fix button hands its number to Choose,
 * which stores it and accepts, while Cancel rejects and leaves the choice at none.
 */
#include "calcs/hydrology/ui/DlgInconsistentSlopes.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>

#include "kit/DisplayUnits.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/EditTavik.h"

namespace RationalDlg::TimeDlg {
namespace {

// Decimals apply to the boxes only; m_values keeps the full doubles.
constexpr int kSlopeDecimals = 4;
constexpr int kLengthDecimals = 3;

const char* const kExplanation =
    "The slope calculated from parameters in the time of concentration dialog do not match the "
    "slope entered into the channel or curb and gutter dialog.";

// Unit label ids beside the six values, in the order of the values.
constexpr int kCalculatedSlopeUnitId = 1133;
constexpr int kCalculatorSlopeUnitId = 1134;
constexpr int kBottomElevationUnitId = 1135;
constexpr int kMatchingBottomUnitId = 1136;
constexpr int kLengthUnitId = 1137;
constexpr int kMatchingLengthUnitId = 1138;

}  // namespace

// Stc = (top - bottom) / L; bottom matching Sc = top - L Sc; length matching Sc =
// (top - bottom) / Sc.
void SlopeFixValues::ComputeMatchingValues() {
  // With top 105, bottom 100, length 250 and calculator slope 0.025, the fall is 5, the calculated
  // slope 0.02, the matching bottom 98.75 and the matching length 200. A bottom above the top
  // makes the fall negative, and the sign carries through.
  const double fall = topElevation - bottomElevation;  // ft
  // The flag, not the 0.0 stored beside it, tells whether a slope exists: a level segment also
  // gives 0.0.
  hasCalculatedSlope = length > 0.0;
  calculatedSlope = hasCalculatedSlope ? fall / length : 0.0;
  // This needs no flag because nothing is divided; a length of 0 simply gives the top elevation.
  matchingBottom = topElevation - length * calculatorSlope;
  hasMatchingLength = calculatorSlope > 0.0;
  matchingLength = hasMatchingLength ? fall / calculatorSlope : 0.0;
}

CDlgInconsistentSlopes::CDlgInconsistentSlopes(const SlopeFixValues& values, QWidget* parent)
    : CDlgInconsistentSlopes(values, kTemplateId, "Adjust Calculator Slope (Recommended)", true,
                             parent) {}

// The values are copied into m_values, so the caller may pass a temporary.
CDlgInconsistentSlopes::CDlgInconsistentSlopes(const SlopeFixValues& values, unsigned templateId,
                                               const char* calculatorGroupTitle, bool full,
                                               QWidget* parent)
    : CDialogTavik(templateId, parent), m_values(values) {
  setWindowTitle(QStringLiteral("Inconsistent Slopes"));
  auto* layout = new QVBoxLayout(this);
  auto* explanation = new QLabel(QString::fromUtf8(kExplanation), this);
  explanation->setWordWrap(true);
  layout->addWidget(explanation);

  auto* slopeGroup = new QGroupBox(QString::fromUtf8(calculatorGroupTitle), this);
  auto* slopeGrid = new QGridLayout(slopeGroup);
  AddValueRow(slopeGrid, 0, "Calculated Slope from Tc:", kCalculatedSlopeId, kCalculatedSlopeUnitId,
              values.hasCalculatedSlope, values.calculatedSlope, kSlopeDecimals, false);
  AddValueRow(slopeGrid, 1, "Calculator Slope:", kCalculatorSlopeId, kCalculatorSlopeUnitId, true,
              values.calculatorSlope, kSlopeDecimals, false);
  // The same flag blanks the value above and disables this button, so a fix can't be chosen
  // without its number.
  AddFixButton(slopeGrid, 2, "Set Calculator Slope to Match Calculated Slope",
               kSetCalculatorSlopeId, kSetCalculatorSlope, values.hasCalculatedSlope);
  layout->addWidget(slopeGroup);

  if (full) {
    auto* bottomGroup =
        new QGroupBox(QStringLiteral("Adjust Time of Concentration Bottom Elevation"), this);
    auto* bottomGrid = new QGridLayout(bottomGroup);
    // The last argument selects length units, which elevations use too.
    AddValueRow(bottomGrid, 0, "Bottom Elevation:", kBottomElevationId, kBottomElevationUnitId,
                true, values.bottomElevation, kLengthDecimals, true);
    AddValueRow(bottomGrid, 1, "Bottom Elevation Matching Slope:", kMatchingBottomId,
                kMatchingBottomUnitId, true, values.matchingBottom, kLengthDecimals, true);
    AddFixButton(bottomGrid, 2, "Set Bottom Elevation to Match Calculator Slope",
                 kSetBottomElevationId, kSetBottomElevation, true);
    layout->addWidget(bottomGroup);

    auto* lengthGroup = new QGroupBox(QStringLiteral("Adjust Time of Concentration Length"), this);
    auto* lengthGrid = new QGridLayout(lengthGroup);
    AddValueRow(lengthGrid, 0, "Length:", kLengthId, kLengthUnitId, true, values.length,
                kLengthDecimals, true);
    AddValueRow(lengthGrid, 1, "Length Matching Slope:", kMatchingLengthId, kMatchingLengthUnitId,
                values.hasMatchingLength, values.matchingLength, kLengthDecimals, true);
    AddFixButton(lengthGrid, 2, "Set Length to Match Calculator Slope", kSetLengthId, kSetLength,
                 values.hasMatchingLength);
    layout->addWidget(lengthGroup);
  }

  // There is no OK button: the dialog is accepted only through Choose.
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* buttonRow = new QHBoxLayout;
  // The stretch is item 0 of the row and the button box item 1; a derived dialog that inserts by
  // index relies on this order.
  buttonRow->addStretch();
  buttonRow->addWidget(buttons);
  layout->addLayout(buttonRow);
  m_buttonRow = buttonRow;
  // What it hands back: the fix chosen, none until a fix button ends it.
  WatchRecord([this] { return std::to_string(m_choice); });
}

void CDlgInconsistentSlopes::AddValueRow(QGridLayout* grid, int row, const char* label, int id,
                                         int unitLabelId, bool shown, double value, int precision,
                                         bool isLength) {
  const DisplayUnit& unit = isLength ? DisplayUnits::kLength : DisplayUnits::kSlope;
  // Widgets made here without a parent are adopted by the group box when its grid takes them.
  grid->addWidget(new QLabel(QString::fromUtf8(label)), row, 0);
  auto* box = new CEditTavikFloat;
  SetControlId(box, id);
  box->SetPrec(precision);
  grid->addWidget(box, row, 1);
  SetBoxReadOnly(*box, true);
  if (shown) {
    ShowInBox(*box, value, unit, precision);
  } else {
    // A missing value leaves the box blank, since a 0 would read as a real slope or length.
    box->SetMulti(true);
    box->clear();
  }
  auto* unitLabel = new QLabel(QString::fromStdString(ShownUnits(unit)));
  SetControlId(unitLabel, unitLabelId);
  grid->addWidget(unitLabel, row, 2);
}

QPushButton* CDlgInconsistentSlopes::AddFixButton(QGridLayout* grid, int row, const char* caption,
                                                  int id, int fix, bool enabled) {
  auto* button = new QPushButton(QString::fromUtf8(caption));
  SetControlId(button, id);
  button->setEnabled(enabled);
  // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then pick a
  // fix by accident.
  button->setAutoDefault(false);
  // The fix is captured by value because the click comes long after this call has returned.
  connect(button, &QPushButton::clicked, this, [this, fix] { Choose(fix); });
  grid->addWidget(button, row, 0, 1, 3);
  return button;
}

void CDlgInconsistentSlopes::Choose(int fix) {
  // Stored before accept() so that the choice is in place once exec() returns to the caller.
  m_choice = fix;
  accept();
}

}  // namespace RationalDlg::TimeDlg
