// The file dialog of the profile files: text files in either letter case, or any file.
#pragma once

#include <QFileDialog>
#include <string>

// Runs the dialog with the title, proposing the path (or file name); the chosen path, empty
// when the dialog was cancelled. A save dialog asks before it replaces a file; an open
// dialog takes existing files only.
std::string ChooseProfileFile(QWidget* parent, const char* title, const std::string& proposed,
                              QFileDialog::AcceptMode mode);
