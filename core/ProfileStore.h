// What the project file and the main window need of the criteria profiles. The
// profile database lives with the calculators and registers itself here
// (RegisterCalculatorTypes), so that the core never depends on it.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

namespace ProfileStore {

class IProfileStore {
 public:
  virtual ~IProfileStore() = default;

  // Loads the profiles once per run; later calls return at once.
  virtual void Init() = 0;
  // Writes the PROFILE block of the profile in use; true when every write succeeded.
  virtual bool WriteCurrentProfile(std::FILE* out) = 0;
  // Reads a project's PROFILE block from the line after its keyword and makes that
  // profile the one in use; false when the file ends before ENDPROFILE.
  virtual bool ReadProjectProfile(std::FILE* in) = 0;
  // Reads a DATABASE block inside a project from the line after its keyword: its
  // profiles join the user's, whose own settings stay; false when the file ends
  // before ENDDATABASE.
  virtual bool ReadProjectDatabase(std::FILE* in) = 0;
};

// The registered store; null takes the project's profile blocks out unread.
void SetProfileStore(IProfileStore* store);
IProfileStore& GetProfileStore();

// The profiles-changed notification: the list of profiles or the one in use may have
// changed. The main window refills its profile selector; it must not ask for the
// current profile from inside it (that sends the notification again, which is then
// dropped).
void SetProfilesChangedListener(std::function<void()> listener);
void NotifyProfilesChanged();

// The folder of the user's profile database, with a trailing "/". The program hands
// it over at start; until then it is "Tindrel/Korvane/" in the user's data folder
// ($XDG_DATA_HOME, else ~/.local/share). An empty folder restores that default.
void SetDatabaseFolder(const std::string& folder);
std::string GetDatabaseFolder();

}  // namespace ProfileStore
