// Saving never destroys the last good file: the content goes to a temporary file in
// the target's folder, which replaces the target only when every write, the flush and
// the sync have succeeded.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

namespace AtomicFile {

// Writes the file at the path (a symbolic link is followed to its real target) with
// the content that writeContent puts into the stream it is given; writeContent
// returns false to abandon the save. The new file keeps the target's permission bits
// (0666 less the umask for a new file), and its owner and group where the system
// permits. On any failure the target is untouched, the temporary file is removed,
// false is returned and error says what went wrong, with the system's cause when a
// write, the flush or the sync failed.
//
// The temporary file ".<name>.korvane-<host>-<pid>.XXXXXX" names the process that
// writes it: before writing, the leftovers of this host's ended processes in the
// target's folder (saves that were killed) are removed.
bool WriteFile(const std::string& path, const std::function<bool(std::FILE*)>& writeContent,
               std::string& error);

}  // namespace AtomicFile
