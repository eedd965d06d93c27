// What the project file needs of the criteria profiles until the profile database
// joins the program: the built-in profile, the selected index, and the PROFILE block
// of the project read last, which a save writes back line for line so that no
// project loses its profile.
#pragma once

#include <cstdio>
#include <string>

namespace ProfileBlockStore {

// The name of the built-in, read-only profile (index 0).
const std::string& BuiltInProfileName();

// The selected profile: 0 (the built-in one) until a project brings its own.
int GetSelectedProfileIndex();

// Reads a PROFILE block from just after its keyword up to ENDPROFILE and keeps it as
// the current profile; false when the file ends first (what was read is kept).
bool ReadProfileBlock(std::FILE* in);

// Writes the current profile's block, when a project brought one; true when nothing
// had to be written or every write succeeded.
bool WriteCurrentProfile(std::FILE* out);

// A DATABASE block inside a project file: read up to ENDDATABASE and set aside. It
// may bring profiles but never changes the user's own settings. False at the end of
// the file.
bool SkipDatabaseBlock(std::FILE* in);

// Back to the built-in profile alone.
void Reset();

}  // namespace ProfileBlockStore
