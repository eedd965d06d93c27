// Private temporary folders: one per running instance ("Korvane_<pid>/") inside a
// per-user parent that only this user can enter, temporary file names made of GUIDs,
// and the removal of the folders that ended instances left behind.
#pragma once

#include <string>

// The per-user parent: $XDG_RUNTIME_DIR/korvane when that variable is set, else
// <system temp>/korvane-<uid>; created when missing. False (and the path untouched) when
// it is not a real directory of this user with mode 0700: then nothing is put there.
bool GetUserTempParent(std::string& parent);

// This instance's folder, with a closing "/"; made when missing. False when the
// parent cannot be used or the folder's place holds anything but a real directory.
bool GetProcessTempFolder(std::string& folder);

// A new file path: the folder (the given one as it stands, else this instance's),
// a GUID text and, with an extension, "." and the extension (one leading "." dropped).
// False (and the path untouched) when this instance's folder cannot be had. The file
// itself is not created.
bool ouGetTempFilename(const char* extension, std::string& path, const char* folder = nullptr);

// Removes, inside the per-user parent, every real directory named "Korvane_<pid>" whose
// process no longer runs. Links are neither followed nor removed; files and other names
// are left alone.
void xgCleanOldTempDirs();

// True while a process with this id runs (also when it belongs to another user).
bool IsProcessRunning(long pid);
