// Path helpers. Both "/" and "\" separate folders, so paths written on Windows and
// stored in old project files split the same way as ours.
#pragma once

#include <string>

namespace qzn_filesystem {

// Every `from` in the text replaced by `to`; the same text again.
std::string& replace(std::string& text, char from, char to);

// The file-name part: everything after the last separator.
std::string Filename(const std::string& path);

// The folder part with its trailing separator. Mode 0 keeps the path's own
// separators, mode 1 turns them all into "\", mode 2 all into "/". Empty without a
// separator or for another mode.
std::string Path(const std::string& path, int mode);

// The path without its extension (from the path's last "."; a dot in a folder counts).
std::string PathAndBase(const std::string& path);

// The file name without its extension.
std::string Basename(const std::string& path);

// The file name's extension without the dot; empty when it has none.
std::string Extension(const std::string& path);

// True when the path names a regular file (a link to one counts) that can be opened
// for reading; folders, pipes and devices never count.
bool FileExists(const std::string& path);

}  // namespace qzn_filesystem
