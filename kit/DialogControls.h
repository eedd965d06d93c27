// The controls of an analysis dialog's input groups: labels, command buttons and choice
// lists with their control ids, number fields with the unit they show and its label,
// the enabling of several controls at once, and the layout of an inlet dialog.
#pragma once

#include <initializer_list>
#include <string>

#include "core/NeededInput.h"
#include "kit/DisplayUnits.h"

class CEditTavikFloat;
class CSpreadSheetTavik;
class QComboBox;
class QDialog;
class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;

// A number field with the unit it shows its value in, and the label of that unit.
struct UnitField {
  CEditTavikFloat* box = nullptr;
  QLabel* unitLabel = nullptr;
  DisplayUnit unit = DisplayUnits::kNone;
};

// A label; an id of 0 gives it none.
QLabel* MakeDialogLabel(const char* text, QWidget* parent, int id = 0);
// A button that Enter never presses: Enter belongs to OK.
QPushButton* MakeCommandButton(const char* text, QWidget* parent, int id);
// A drop-down list as wide as its longest choice.
QComboBox* MakeChoiceList(QWidget* parent, int id);
// In the row of the grid: the label (none when null), a number field without bounds (its
// dialog gives it its range, RefuseOutsideRange), and the field's unit label (none when
// unitLabelId is 0).
UnitField AddUnitField(QGridLayout* grid, int row, QWidget* label, int id, int unitLabelId,
                       const DisplayUnit& unit);
// The field's unit label reads "(unit)" in the project's unit system.
void ShowUnitLabel(const UnitField& field);
// Null entries are passed over.
void SetEnabled(std::initializer_list<QWidget*> widgets, bool enabled);
// A stored code outside the list (read so from a file) is shown as "(unknown code 9)", an
// entry after the list that cannot be picked again: the code is kept until a choice is
// picked.
void SelectChoice(QComboBox* list, int index);
// The entry picked, or -1 when none is or the entry shows such an unknown code.
int ChosenIndex(const QComboBox* list);

using NeededInputs::FirstMissingInput;
using NeededInputs::NeededInput;
// The number the field shows as typed, unclamped, in U.S. customary units; 0 for an
// empty field or one whose text is not one number.
double TypedValue(const UnitField& field);
// The note beside a greyed command: which input it waits for; hidden when none.
void ShowWaitingFor(QLabel* note, const std::string& input);

// The parts of an inlet dialog below its input groups.
struct InletDialogParts {
  static constexpr int kWaitingNoteId = 1901;
  QPushButton* compute = nullptr;
  // Beside the compute button: the input that it waits for while it is greyed.
  QLabel* waiting = nullptr;
  CSpreadSheetTavik* grid = nullptr;
};
// The two input groups side by side, under them the compute button (text and id) with
// its waiting note, and a read-only results grid (id) that shows the rows without
// scrolling and takes the room the window gains, and OK and Cancel (ids 1 and 2) under
// all.
InletDialogParts LayOutInletDialog(QDialog* dialog, QWidget* left, QWidget* right,
                                   const char* computeText, int computeId, int gridId,
                                   int shownRows);
