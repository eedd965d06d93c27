// The file dialogs of the project commands: Open and Save As. Project files are
// "*.kvn" in either letter case.
#pragma once

#include <string>

class QFileDialog;
class QWidget;

// Runs the file dialog; the path of the chosen file, empty when it was cancelled.
std::string ChosenPath(QFileDialog& dialog);

// The project file to open; empty when the dialog was cancelled.
std::string ChooseProjectToOpen(QWidget* parent);
// The path to save the project as, proposed under the given name; empty when the
// dialog was cancelled. A chosen name without the extension gets ".kvn".
std::string ChooseProjectSaveAsPath(QWidget* parent, const std::string& proposedName);
