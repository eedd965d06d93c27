/*
 * Checks typed values against a range in stored units and reports refusals in the units on
 * display.
 */
#include "kit/RangeRefusal.h"

#include <QTimer>
#include <limits>
#include <string>

#include "core/MessageReporter.h"
#include "kit/DisplayUnits.h"
#include "tavikutil/EditTavik.h"

bool AcceptTypedValue(const ValueRanges::ValueRange& range, double shown, QObject* deferTo) {
  if (ValueRanges::InRange(range, ToStored(shown, range.unit))) {
    return true;
  }
  ShowRefusal(ValueRanges::RangeMessage(range, ShowsSI()), deferTo);
  return false;
}

void ShowRefusal(const std::string& message, QObject* deferTo) {
  const auto show = [message] {
    ZovCalcs::ShowMessageBox(message,
                             ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
  };
  if (deferTo == nullptr) {
    show();
  } else {
    // Runs from the event loop, and not at all if deferTo is destroyed first; the lambda holds its
    // own copy of the message.
    QTimer::singleShot(0, deferTo, show);
  }
}

void RefuseOutsideRange(CEditTavikFloat& box, const ValueRanges::ValueRange& range) {
  // The box's own limits are opened fully so that the check below decides; min() would be the
  // smallest positive double.
  box.SetMinAndMax(std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
  box.SetTypedValueCheck([range](double typed) { return AcceptTypedValue(range, typed); });
  box.SetFieldName(range.field);
}
