// The engine's messages as modal message boxes, for interactive use.
#pragma once

#include <string>

class QWidget;

// Shows the text in a box with the buttons and icon of the type; returns the answer
// in the engine's numbering (MessageBox::kIdOk, kIdYes, ...).
int ShowMessageBoxWidget(const std::string& text, unsigned type);

// Routes the engine's and the interface library's messages to message boxes, and has every
// dialog ask before a cancel throws its changes away (InstallDiscardQuestion).
void InstallMessageBoxSink();

// Has every dialog with typed changes ask through the engine's message sink, Yes/No with No
// the default, before Escape, Cancel or its close button throws them away; only a No keeps it
// open.
void InstallDiscardQuestion();
