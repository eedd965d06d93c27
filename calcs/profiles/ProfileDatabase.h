// The program-wide list of criteria profiles, the profile in use, the profile and
// unit system to start with, and the user's file "KrvDatabase.krvdb" that keeps them
// between runs. Entry 0 is always the built-in read-only profile. One instance for
// the run, reached through these functions, on the user-interface thread only.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "calcs/profiles/Profile.h"
#include "calcs/profiles/ProfileFile.h"

namespace ProfileDatabase {

// The name of the built-in profile at index 0.
const std::string& GetBuiltInProfileName();

// Once per run: the built-in profile, then the user's database file, which is created
// when it is missing. What a file that exists was read with (each problem with its line, a
// block cut short) is told at once; when the read replaced or dropped what the file holds,
// the file as read is kept as "KrvDatabase.krvdb.read-with-problems" (numbered when that
// name is taken) before the first save, and the message names that copy. Later calls
// return at once.
void InitProfileDatabase();
// The folder and path of the database file (set by InitProfileDatabase).
std::string GetDatabasePath();

int GetProfileCount();
// A copy of the profile; an empty profile for an index outside the list.
Profiles::EProfile GetProfile(const unsigned& index);
// The profile in use (the database is loaded first when needed); a selection beyond
// the list first becomes the last profile. Sends the profiles-changed notification. The
// reference holds until the list next changes: copy the profile to keep it past that.
const Profiles::EProfile& GetCurrentProfile();
// The selected index as it stands (no clamping, no notification).
int GetSelectedProfileIndex();
// The main window's profile selector chose the index: it becomes the profile in use.
void SelectProfile(int index);

// The index where the name matches exactly (the last match); false, index untouched,
// when none does.
bool FindProfileByName(const std::string& name, int& index);

// List changes; each sends the profiles-changed notification unless said otherwise.
// Outside the list: nothing.
void ReplaceProfile(const unsigned& index, const Profiles::EProfile& profile);
// The notification is sent even when the selection lies outside the list.
void ReplaceCurrentProfile(const Profiles::EProfile& profile);
void AddProfile(Profiles::EProfile profile);
// A profile with the standard contents and an empty name.
void AddNewProfile();
// The standard contents under the built-in name; no notification.
void AddBuiltInProfile();
// Reads one PROFILE block from the line after its keyword and appends the profile
// unless it bears the built-in name; false when the block is cut short.
bool ImportProfileBlock(std::FILE* file);
// A profile read from a block that began on beginLine stands for the built-in profile when it
// bears the built-in name: one whose content differs from the built-in profile's is named on
// that line, since its content is not kept.
void NoteProfileReplacedByBuiltIn(const Profiles::EProfile& profile, int beginLine);
// A profile that a project brings, kept once: a profile bearing the built-in name stands
// for the built-in profile, and one the database holds with the same name and content for
// that one. Otherwise it is added under its own name when no profile bears it, else under
// the first of "<name> (2)", "<name> (3)", ... that none bears, with one message naming
// both (a numbered profile with the same content stands for it instead). Returns the
// index of the profile that stands for it.
int MergeProfile(Profiles::EProfile profile);
// Back to the built-in profile alone, selected.
void ResetProfiles();
// An import: appends the profiles read from a file, after going back to the built-in
// profile alone (selected) when asked. The file's database cards take effect, their
// indexes counted in the file's own list (an index outside it changes nothing). One
// notification; a change of the list or the selection marks the database changed.
// Returns whether it changed.
bool AppendProfiles(const Profiles::EProfileFile& file, bool clearFirst);
// Removes the profile; the built-in profile and indexes outside the list are never
// removed (no notification). A selection at or after it moves down by one.
void DeleteProfile(int index);
// The main window's Delete command: removes the profile in use and marks the
// database changed.
void DeleteCurrentProfile();

// Where a DATABASE block comes from: the user's database file or a file imported, whose
// profiles are appended and whose selected profile, default profile and units take
// effect; or a project, whose profiles are merged (MergeProfile) and whose settings are
// ignored.
enum class DatabaseSource { kDatabaseFile, kProject };
// Reads the cards of a DATABASE block from the current position (profiles named like
// the built-in profile are dropped). True at ENDDATABASE, false at the end of the file.
// The database file's read goes on to the end of the file: anything but blank lines after
// ENDDATABASE is a problem named on its line.
bool ReadProfileDatabase(std::FILE* file, DatabaseSource source = DatabaseSource::kDatabaseFile);
// Writes the DATABASE block: every profile but the built-in one, the selection (which
// also becomes the default profile) and the project's unit system as the default.
bool WriteProfileDatabase(std::FILE* file);
// Writes the file without ever destroying the last good one; "Error writing file"
// with the path when the save fails.
bool SaveProfileDatabaseFile(const std::string& path);
bool SaveProfileDatabase();
// Saves when the database changed during this run; true when nothing was due.
bool SaveProfileDatabaseIfChanged();
// The main window closes: a changed database is saved. When that fails (and has been
// reported), asks "Close without saving the profiles?"; false when the answer is No,
// and the window stays open.
bool SaveProfileDatabaseAtClose();
void SendProfilesChanged();

// The profile at the index is in use while the guard lives, and the previous selection
// afterwards; neither marks the database changed (a verification run's own thresholds).
class ScopedProfileSelection {
 public:
  explicit ScopedProfileSelection(int index);
  ~ScopedProfileSelection();
  ScopedProfileSelection(const ScopedProfileSelection&) = delete;
  ScopedProfileSelection& operator=(const ScopedProfileSelection&) = delete;

 private:
  int m_previous;
};

// The changed flag: set by whatever changes the list or the selection for good.
void MarkProfilesChanged();
bool HaveProfilesChanged();
// What the database says the program starts with.
int GetDefaultProfileIndex();
bool GetDefaultUnits();
// The main window at start: the project's unit system from the default units, the
// default profile in use (the built-in one when the default lies outside the list).
void ApplyStartSettings();
// The profile selector's entries: every profile's name, then "<new>". Sends nothing.
std::vector<std::string> GetProfileSelectorEntries();

// Tests: everything back to the state before InitProfileDatabase (the atomic file
// writer included), and a writer of their own for the database file.
void ResetProfileDatabase();
using FileWriter = std::function<bool(
    const std::string& path, const std::function<bool(std::FILE*)>& content, std::string& error)>;
void SetFileWriter(FileWriter writer);

}  // namespace ProfileDatabase
