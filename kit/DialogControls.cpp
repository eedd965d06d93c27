/*
 * Creates, arranges and reads the controls of input dialogs. The Make functions build a control
 * under its parent and give it its control id; AddUnitField ties a number box, its unit label and
 * its unit into a UnitField, which ShowUnitLabel and TypedValue read later. SelectChoice and
 * ChosenIndex share an item role that tells a placeholder entry from the real choices.
 * LayOutInletDialog assembles a dialog body from these pieces and leaves the button row to
 * LayOutWithOkCancel.
 */
#include "kit/DialogControls.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "core/CardTable.h"
#include "core/TextHelpers.h"
#include "kit/DialogButtons.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/EditTavik.h"
#include "tavikutil/SpreadSheetTavik.h"

namespace {

constexpr int kFieldWidth = 80;
constexpr int kGridRowHeight = 22;
// Marks the entry that shows a stored code outside the list.
constexpr int kUnknownCodeRole = Qt::UserRole + 1;

}  // namespace

QLabel* MakeDialogLabel(const char* text, QWidget* parent, int id) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  if (id != 0) {
    SetControlId(label, id);
  }
  return label;
}

QPushButton* MakeCommandButton(const char* text, QWidget* parent, int id) {
  auto* button = new QPushButton(QString::fromUtf8(text), parent);
  SetControlId(button, id);
  // Qt makes a push button inside a QDialog auto-default, so without this it would take Enter
  // while it has the focus.
  button->setAutoDefault(false);
  return button;
}

QComboBox* MakeChoiceList(QWidget* parent, int id) {
  auto* list = new QComboBox(parent);
  SetControlId(list, id);
  list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return list;
}

UnitField AddUnitField(QGridLayout* grid, int row, QWidget* label, int id, int unitLabelId,
                       const DisplayUnit& unit) {
  // The layout must already belong to a widget: before that parentWidget() is null and the box
  // would get no parent.
  QWidget* parent = grid->parentWidget();
  UnitField field;
  field.box = new CEditTavikFloat(parent);
  SetControlId(field.box, id);
  field.box->setMinimumWidth(kFieldWidth);
  field.box->setAlignment(Qt::AlignRight);
  field.unit = unit;
  if (label != nullptr) {
    grid->addWidget(label, row, 0);
  }
  grid->addWidget(field.box, row, 1);
  if (unitLabelId != 0) {
    field.unitLabel = MakeDialogLabel("", parent, unitLabelId);
    grid->addWidget(field.unitLabel, row, 2);
  }
  return field;
}

// Needs a field made with a nonzero unitLabelId, since unitLabel is null otherwise.
void ShowUnitLabel(const UnitField& field) {
  field.unitLabel->setText(
      QStringLiteral("(%1)").arg(QString::fromStdString(ShownUnits(field.unit))));
}

void SetEnabled(std::initializer_list<QWidget*> widgets, bool enabled) {
  for (QWidget* widget : widgets) {
    if (widget != nullptr) {
      widget->setEnabled(enabled);
    }
  }
}

void SelectChoice(QComboBox* list, int index) {
  // An entry shown for an earlier unknown code is dropped first.
  const int last = list->count() - 1;
  if (last >= 0 && list->itemData(last, kUnknownCodeRole).toBool()) {
    list->removeItem(last);
  }
  // With the marked entry gone, count() covers the real choices alone. Given three choices, 0 to 2
  // are selected, and 3 counts as unknown even if an unknown entry stood at that position before.
  if (index >= 0 && index < list->count()) {
    list->setCurrentIndex(index);
    return;
  }
  list->addItem(QString::fromStdString(KeywordCards::UnknownCodeText(index)));
  list->setItemData(list->count() - 1, true, kUnknownCodeRole);
  // Disabling the item stops the user from picking it, while setCurrentIndex below can still show
  // it.
  if (auto* model = qobject_cast<QStandardItemModel*>(list->model())) {
    model->item(list->count() - 1)->setEnabled(false);
  }
  list->setCurrentIndex(list->count() - 1);
}

int ChosenIndex(const QComboBox* list) {
  // With three choices and a marked entry at position 3, the result is -1, not 3, which could pass
  // for a code.
  const int index = list->currentIndex();
  return index >= 0 && list->itemData(index, kUnknownCodeRole).toBool() ? -1 : index;
}

// The 0 returned for unreadable text looks the same as a typed 0, so a caller that must tell them
// apart has to ask the box itself.
double TypedValue(const UnitField& field) {
  double value = 0.0;
  if (field.box->ReadEntry(value) != TextHelpers::TypedNumber::kRead) {
    return 0.0;
  }
  return ToStored(value, field.unit);
}

void ShowWaitingFor(QLabel* note, const std::string& input) {
  note->setVisible(!input.empty());
  note->setText(QString::fromStdString(NeededInputs::WaitingForText(input)));
}

InletDialogParts LayOutInletDialog(QDialog* dialog, QWidget* left, QWidget* right,
                                   const char* computeText, int computeId, int gridId,
                                   int shownRows) {
  auto* content = new QWidget(dialog);
  left->setParent(content);
  right->setParent(content);
  InletDialogParts parts;
  parts.compute = MakeCommandButton(computeText, content, computeId);
  parts.waiting = MakeDialogLabel("", content, InletDialogParts::kWaitingNoteId);
  parts.waiting->hide();
  parts.grid = new CSpreadSheetTavik(content);
  SetControlId(parts.grid, gridId);
  // Ten shown rows need 10 * 22 = 220 pixels, plus the frame at the top and at the bottom.
  parts.grid->setMinimumHeight(shownRows * kGridRowHeight + 2 * parts.grid->frameWidth());
  parts.grid->setEditTriggers(QAbstractItemView::NoEditTriggers);

  auto* groups = new QHBoxLayout;
  groups->addWidget(left);
  groups->addWidget(right);
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->addLayout(groups);
  // The button stands in the middle column between two that share the room equally, its
  // note at the start of the right one: the note's coming, going and length never move it.
  auto* command = new QGridLayout;
  command->setHorizontalSpacing(0);
  command->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
  command->addWidget(parts.compute, 0, 1);
  command->addWidget(parts.waiting, 0, 2, Qt::AlignLeft | Qt::AlignVCenter);
  command->setColumnStretch(0, 1);
  command->setColumnStretch(2, 1);
  // The grid layout has no horizontal spacing, so this indent is the gap between button and note.
  parts.waiting->setIndent(parts.waiting->fontMetrics().averageCharWidth());
  column->addLayout(command);
  column->addWidget(parts.grid, 1);
  LayOutWithOkCancel(dialog, content);
  // LayOutWithOkCancel returns nothing, so its button box is looked up among the dialog's
  // children, which works only after that call.
  auto* buttons = dialog->findChild<QDialogButtonBox*>();
  SetControlId(buttons->button(QDialogButtonBox::Ok), 1);
  SetControlId(buttons->button(QDialogButtonBox::Cancel), 2);
  return parts;
}
