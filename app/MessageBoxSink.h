// The engine's messages as modal message boxes, for interactive use.
#pragma once

#include <string>

class QWidget;

// Shows the text in a box with the buttons and icon of the type; returns the answer
// in the engine's numbering (MessageBox::kIdOk, kIdYes, ...).
int ShowMessageBoxWidget(const std::string& text, unsigned type);

// Routes the engine's and the interface library's messages to message boxes.
void InstallMessageBoxSink();
