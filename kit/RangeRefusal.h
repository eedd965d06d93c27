// The refusal of a typed value outside its field's range, shared by every dialog: a number
// field refuses it as its focus leaves, a grid's edit handler asks before storing. The
// user is told the field and its range; the stored value stays.
#pragma once

#include <string>

#include "core/ValueRange.h"

class CEditTavikFloat;
class QObject;

// Whether a value typed in the project's units lies in the range. Outside it, the user is
// told: at once, or, with a context (a grid's in-place editor closes first), once the
// events queued before it are handled, while the context lives.
bool AcceptTypedValue(const ValueRanges::ValueRange& range, double shown,
                      QObject* deferTo = nullptr);
// Tells the user why a typed value was refused: at once, or, with a context, as
// AcceptTypedValue does.
void ShowRefusal(const std::string& message, QObject* deferTo = nullptr);
// The field refuses a typed value outside the range instead of moving it to a bound: the
// range is its only limit. A refusal of text that is not one number names the field as the
// range does.
void RefuseOutsideRange(CEditTavikFloat& box, const ValueRanges::ValueRange& range);
