// A field whose count sizes a table: Return takes the count, as leaving the field does,
// and the focus stays in the field with its text selected. The key never reaches the
// dialog's default button, so a count typed never closes the dialog as OK.
#pragma once

#include <functional>

class QLineEdit;

// take is what the dialog does with a count typed when the field is left.
void TakeCountOnReturn(QLineEdit& field, std::function<void()> take);
