// Photographs and other files that a project refers to by path. A stored path is data,
// never a command: it is resolved only against the project's own folders, and a copy
// into the project's images folder takes the file name alone.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace ZovCalcs {
class EZovCalcs;
}

namespace ImageFiles {

// The file a stored path names: an absolute path as it stands; a relative one against
// the folder of the project path, then against the folder of the previous path (an
// empty path of either is skipped), never against the working folder. "\" counts as a
// separator. The absolute path of an existing regular file, or empty when none is found.
std::string ResolveStoredPath(const std::string& storedPath, const std::string& projectPath,
                              const std::string& previousPath);

// Copies the regular file at the absolute source path into the folder under its own
// file name; a different file already of that name makes the copy "<base>_2.<ext>",
// "<base>_3.<ext>" and so on. A source that already is the file at a name, or of which
// the file at a name is a complete copy (an earlier save's, with the same bytes and
// modification time), is not copied again.
// The copy is written to a temporary name and renamed when complete: a failed copy
// leaves nothing. True with the name used; false with the reason, the system's cause
// included.
bool CopyIntoFolder(const std::string& sourcePath, const std::string& folder,
                    std::string& copiedName, std::string& reason);

// The project save's copy of one photograph, which photo names within its analysis
// ("photograph 2"): the stored path is resolved against the project's path and previous
// path, and the file copied into "<project folder>/<imagesFolderName>". True with the new
// stored path "<imagesFolderName>/<name>"; a refused or failed copy is noted in the
// current PhotoFileReport with the stored path and the reason and returns false, leaving
// the new path equal to the stored one.
bool CopyProjectImage(const std::string& photo, const std::string& storedPath,
                      const std::string& imagesFolderName, std::string& newStoredPath);

// The save's copies: makes "<project folder>/<imagesFolderName>" when it is missing and
// has every analysis copy its photographs into it. The photographs that could not be
// copied are told in one warning naming the folder. True when every copy was made.
bool CopyProjectImages(const std::vector<std::unique_ptr<ZovCalcs::EZovCalcs>>& calcs,
                       const std::string& imagesFolderName);

// After a read: relinks the photographs of the analyses from the first index on (those
// the read brought), and tells in one warning every photograph whose file is missing.
void RelinkProjectImages(const std::vector<std::unique_ptr<ZovCalcs::EZovCalcs>>& calcs,
                         std::size_t first);

}  // namespace ImageFiles
