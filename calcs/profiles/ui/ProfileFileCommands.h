// The main window's commands that move profiles between the database and profile files.
#pragma once

#include <string>

class QWidget;

// Export Profile File: asks for the file, then lets the user choose the profiles to write
// in the export dialog. Refused with a message while the database holds only the
// built-in profile.
void ExportProfileFile(QWidget* parent);

// Import Profile File: asks for an export or database file and imports it.
void ImportProfileFile(QWidget* parent);

// The import of the chosen file: the file is read first; only then is the user asked
// whether to clear the profiles loaded, and its profiles are appended. A path that is no
// regular file, cannot be opened or holds no complete profile is reported and changes
// nothing. True when the database changed.
bool ImportProfileFileAt(const std::string& path);
