// The usual body of the shell's small dialogs: their content above an OK and a Cancel
// button.
#pragma once

class QDialog;
class QWidget;

// Lays the content out above OK (accepts) and Cancel (rejects).
void LayOutWithOkCancel(QDialog* dialog, QWidget* content);
