/*
 * Keeps the registered profile store, the change listener and the database folder in one shared
 * state object, and hands them to the rest of the program. While no store is registered, callers
 * get a fallback that reads past profile blocks and writes none. The store is held by bare pointer
 * and not deleted here, so it must outlive its use or be unregistered with null.
 */
#include "core/ProfileStore.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "core/CardTable.h"

namespace ProfileStore {
namespace {

// Without a profile database the blocks are passed over, so that none of their lines
// is taken for a project keyword: a table without cards reads up to the end keyword.
bool SkipBlock(const char* endKeyword, std::FILE* in) {
  struct Skipped {};
  static const KeywordCards::CardTable<Skipped> kNoCards({}, {});
  Skipped skipped;
  return kNoCards.Read(skipped, in, endKeyword);
}

class NoProfileStore : public IProfileStore {
 public:
  void Init() override {}
  bool WriteCurrentProfile(std::FILE*) override { return true; }
  bool ReadProjectProfile(std::FILE* in) override { return SkipBlock("ENDPROFILE", in); }
  bool ReadProjectDatabase(std::FILE* in) override { return SkipBlock("ENDDATABASE", in); }
};

struct StoreState {
  IProfileStore* store = nullptr;
  std::function<void()> listener;
  bool notifying = false;
  std::string folder;
};

// Built on the first call, so registering works even during static initialisation in another
// source file.
StoreState& State() {
  static StoreState state;
  return state;
}

// A relative path counts as unset, as the XDG rules ask; callers see an empty string for both.
std::string EnvironmentFolder(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] == '/' ? std::string(value) : std::string();
}

// The user's data folder of the XDG base directory rules.
std::string UserDataFolder() {
  const std::string dataHome = EnvironmentFolder("XDG_DATA_HOME");
  if (!dataHome.empty()) {
    return dataHome;
  }
  std::string home = EnvironmentFolder("HOME");
  if (home.empty()) {
    const passwd* user = ::getpwuid(::getuid());
    home = user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "";
  }
  return home + "/.local/share";
}

}  // namespace

void SetProfileStore(IProfileStore* store) {
  State().store = store;
}

IProfileStore& GetProfileStore() {
  static NoProfileStore none;
  return State().store != nullptr ? *State().store : none;
}

void SetProfilesChangedListener(std::function<void()> listener) {
  State().listener = std::move(listener);
}

void NotifyProfilesChanged() {
  StoreState& state = State();
  // A listener that triggers another notification lands here and returns, which stops endless
  // recursion.
  if (!state.listener || state.notifying) {
    return;
  }
  state.notifying = true;
  state.listener();
  state.notifying = false;
}

void SetDatabaseFolder(const std::string& folder) {
  State().folder = folder;
  // "/data/db" is stored as "/data/db/"; an empty folder stays empty, because GetDatabaseFolder
  // takes that as its cue for the default.
  if (!folder.empty() && folder.back() != '/') {
    State().folder += '/';
  }
}

std::string GetDatabaseFolder() {
  if (!State().folder.empty()) {
    return State().folder;
  }
  return UserDataFolder() + "/Tindrel/Korvane/";
}

}  // namespace ProfileStore
