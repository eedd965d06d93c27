/*
 * Converts between stored values and the values shown in the project's unit system, which is asked
 * for anew on each call, so no result outlives a change of system. ToShown and ToStored mirror
 * each other with the unit names swapped.
 */
#include "kit/DisplayUnits.h"

#include <QPalette>
#include <QSignalBlocker>

#include "core/KorvaneProject.h"
#include "core/UnitConverter.h"
#include "tavikutil/EditTavik.h"

bool ShowsSI() {
  return KorvaneProject::EKorvaneProject::GetUnits();
}

std::string ShownUnits(const DisplayUnit& unit) {
  return ShowsSI() ? unit.siText : unit.usText;
}

double ToShown(double stored, const DisplayUnit& unit) {
  // A unit without a conversion name has nothing to convert, so its value passes unchanged in SI
  // too.
  if (!ShowsSI() || *unit.usConvert == '\0') {
    return stored;
  }
  return UnitConverter::ConvertUnits(unit.usConvert, unit.siConvert, stored);
}

double ToStored(double shown, const DisplayUnit& unit) {
  if (!ShowsSI() || *unit.usConvert == '\0') {
    return shown;
  }
  return UnitConverter::ConvertUnits(unit.siConvert, unit.usConvert, shown);
}

void ShowInBox(CEditTavikFloat& box, double stored, const DisplayUnit& unit, int precision) {
  if (precision != box.GetPrec()) {
    // One change of text, not two: the new precision shows with the new value.
    const QSignalBlocker quiet(&box);
    box.SetPrec(precision);
  }
  box.SetValue(ToShown(stored, unit), precision);
  // A long number shows its leading digits.
  box.setCursorPosition(0);
}

void SetBoxReadOnly(CEditTavikFloat& box, bool readOnly) {
  box.setReadOnly(readOnly);
  QPalette palette = box.palette();
  // The colour comes from the parent, because the box's own Base may still be the one an earlier
  // call set.
  palette.setColor(QPalette::Base, box.parentWidget()->palette().color(readOnly ? QPalette::Window
                                                                                : QPalette::Base));
  box.setPalette(palette);
}
