#include "kit/TypedFields.h"

#include <QSignalBlocker>
#include <cmath>
#include <string>

#include "core/TextHelpers.h"
#include "tavikutil/EditTavik.h"

namespace {

// Whether the text, a number read whole, is the value shown to the decimals the text has:
// a box keeps the number typed into it while it shows it rounded.
bool ShowsRounded(const std::string& text, double number, double value) {
  const std::size_t point = text.find('.');
  if (text.find_first_of("eE") != std::string::npos || point == std::string::npos) {
    return number == value;
  }
  const std::size_t digitsEnd = text.find_first_not_of("0123456789", point + 1);
  const int decimals =
      static_cast<int>((digitsEnd == std::string::npos ? text.size() : digitsEnd) - point - 1);
  const double halfStep = 0.5 * std::pow(10.0, -decimals) * (1.0 + 1e-9);
  return std::fabs(number - value) <= halfStep;
}

// The number the box holds: the one typed into it, not its rounded text. A text that is not
// one number (a blank included), or a number outside the box's bounds, holds the box's value
// from before the edit, which the box shows again as its focus leaves.
double HeldNumber(const CEditTavikFloat& box) {
  double number = 0.0;
  if (box.ReadEntry(number) != TextHelpers::TypedNumber::kRead) {
    return box.CommittedValue();
  }
  if (ShowsRounded(box.text().toStdString(), number, box.GetValue())) {
    return box.GetValue();
  }
  double minimum = 0.0;
  double maximum = 0.0;
  box.GetMin(minimum);
  box.GetMax(maximum);
  return number >= minimum && number <= maximum ? number : box.CommittedValue();
}

// A shown number of the unit turned into a stored one.
CTypedFields::ToStoredValue InUnit(const DisplayUnit& unit) {
  return [&unit](double shown) { return ToStored(shown, unit); };
}

}  // namespace

void CTypedFields::Show(CEditTavikFloat& box, double stored, const DisplayUnit& unit,
                        int decimals) {
  ShowAs(box, stored, ToShown(stored, unit), decimals);
}

void CTypedFields::ShowAs(CEditTavikFloat& box, double stored, double shown, int decimals) {
  const QSignalBlocker quiet(&box);
  ShowInBox(box, shown, DisplayUnits::kNone, decimals);
  m_shown.insert(&box, Shown{box.text(), stored, box.CommittedValue()});
}

void CTypedFields::Show(const UnitField& field, double stored, int decimals) {
  Show(*field.box, stored, field.unit, decimals);
}

void CTypedFields::Clear(CEditTavikFloat& box) {
  const QSignalBlocker quiet(&box);
  box.clear();
  const Shown before = m_shown.value(&box);
  m_shown.insert(&box, Shown{box.text(), before.stored, before.boxValue});
}

bool CTypedFields::StandsForShown(const CEditTavikFloat& box) const {
  const auto shown = m_shown.constFind(&box);
  // Shown again with other decimals (a result that became an entry) it still stands for
  // the stored value.
  return shown != m_shown.constEnd() &&
         (shown->text == box.text() ||
          (box.ShowsStoredValue() && box.CommittedValue() == shown->boxValue));
}

double CTypedFields::Value(const CEditTavikFloat& box, const DisplayUnit& unit,
                           double stored) const {
  return Value(box, InUnit(unit), stored);
}

double CTypedFields::ValueInRange(const CEditTavikFloat& box, const DisplayUnit& unit,
                                  const ValueRanges::ValueRange& range) const {
  return ValueInRange(box, InUnit(unit), range);
}

double CTypedFields::Value(const CEditTavikFloat& box, const ToStoredValue& toStored,
                           double stored) const {
  return StandsForShown(box) ? stored : toStored(HeldNumber(box));
}

double CTypedFields::ValueInRange(const CEditTavikFloat& box, const ToStoredValue& toStored,
                                  const ValueRanges::ValueRange& range) const {
  const Shown shown = m_shown.value(&box);
  const double before =
      box.CommittedValue() == shown.boxValue ? shown.stored : toStored(box.CommittedValue());
  double typed = 0.0;
  // A text on its way to a number ("-", "1e", "2,", a blank) stands for no number yet.
  if (box.ReadEntry(typed) != TextHelpers::TypedNumber::kRead) {
    return before;
  }
  return ValueRanges::InRangeOr(range, Value(box, toStored, shown.stored), before);
}

double CTypedFields::Value(const UnitField& field, double stored) const {
  return Value(*field.box, field.unit, stored);
}
