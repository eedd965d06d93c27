#include "calcs/profiles/ProfileDatabase.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "core/AtomicFile.h"
#include "core/CardReadReport.h"
#include "core/KeywordCards.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "core/ProfileStore.h"
#include "core/TextHelpers.h"

namespace ProfileDatabase {

using Profiles::EProfile;

namespace {

namespace MessageBox = ZovCalcs::MessageBox;

const char kDatabaseFileName[] = "KrvDatabase.krvdb";
// The name of the copy kept of a file read with problems says so.
const char kAsideSuffix[] = ".read-with-problems";
// The most problems the message at start lists.
constexpr std::size_t kMaxListedProblems = 20;

struct Database {
  std::vector<EProfile> profiles;
  int selectedProfile = 0;
  int defaultProfile = 0;
  bool defaultUnits = false;  // true: SI
  bool profilesChanged = false;
  bool initialised = false;
  // The file on disk was read with problems: before the first save it is copied here.
  std::string asidePath;
  std::string databasePath;
  FileWriter writer;
};

Database& Db() {
  static Database database;
  return database;
}

bool IsInList(int index) {
  return index >= 0 && index < GetProfileCount();
}

// The first of "<file>.read-with-problems", "<file>.read-with-problems-2", ... that names
// nothing yet: an older copy is never replaced.
std::string FreeAsidePath(const std::string& path) {
  for (int number = 1;; ++number) {
    std::string aside = path + kAsideSuffix;
    if (number > 1) {
      aside.append("-").append(std::to_string(number));
    }
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) {
      return aside;
    }
  }
}

// Copies the database file read with problems aside, so that the save that follows cannot
// destroy what it still holds; a name taken since the start moves the copy to the next.
bool KeepFileReadWithProblems(const std::string& path, std::string& error) {
  Database& db = Db();
  std::error_code ec;
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) {
    db.asidePath.clear();
    return true;
  }
  if (std::filesystem::exists(std::filesystem::symlink_status(db.asidePath, ec))) {
    db.asidePath = FreeAsidePath(path);
  }
  if (!std::filesystem::copy_file(path, db.asidePath, ec)) {
    error = "cannot keep the file read with problems as " + db.asidePath + ": " + ec.message();
    return false;
  }
  db.asidePath.clear();
  return true;
}

// Reads the file under a report of its own: loaded while a project is being read, its
// problems are not the project's. False when the file cannot be opened or ends too soon.
bool ReadFileWithReport(const std::string& path, KeywordCards::CardReadReport& report) {
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (file == nullptr) {
    return false;
  }
  bool complete = false;
  {
    const KeywordCards::CardReadReport::Scope scope(report);
    complete = ReadProfileDatabase(file);
  }
  std::fclose(file);
  return complete;
}

// The message at start about a database file read with problems: each problem with its line,
// and where the file as it was read will be kept.
std::string ReadProblemsMessage(const std::string& path, bool complete,
                                const KeywordCards::CardReadReport& report,
                                const std::string& aside) {
  std::string message = "The profile database " + path + " was read with problems:";
  std::vector<std::string> problems = report.ProblemsWithLines();
  if (!complete) {
    problems.push_back(
        "It could not be read to its end: a block is cut short or its end card "
        "ENDDATABASE is missing.");
  }
  for (std::size_t i = 0; i < problems.size() && i < kMaxListedProblems; ++i) {
    message += "\n- " + problems[i];
  }
  if (problems.size() > kMaxListedProblems) {
    message.append("\n")
        .append(std::to_string(problems.size() - kMaxListedProblems))
        .append(" more not listed.");
  }
  message += "\nThe profiles read from it are kept";
  if (!aside.empty()) {
    message +=
        "; before the profiles are next saved, the file as it was read will be kept as " + aside;
  }
  return message + ".";
}

// The profile's PROFILE block as text, under the given name; nothing when it cannot be
// written.
std::optional<std::string> BlockUnderName(EProfile profile, const std::string& name) {
  profile.m_name = name;
  char* buffer = nullptr;
  std::size_t size = 0;
  std::FILE* out = ::open_memstream(&buffer, &size);
  if (out == nullptr) {
    return std::nullopt;
  }
  const bool written = profile.WriteToFile(out);
  const bool closed = std::fclose(out) == 0;
  std::optional<std::string> text;
  if (written && closed) {
    text = std::string(buffer, size);
  }
  std::free(buffer);
  return text;
}

// Whether the two profiles hold the same criteria, whatever their names: what their
// blocks write, which reads back unchanged.
bool HaveSameContent(const EProfile& a, const EProfile& b) {
  const std::optional<std::string> first = BlockUnderName(a, "");
  return first && first == BlockUnderName(b, "");
}

// The index of a profile bearing the name and holding the profile's content, or -1; sets
// `taken` when any profile bears the name.
int FindSameProfile(const EProfile& profile, const std::string& name, bool& taken) {
  taken = false;
  for (int i = 0; i < GetProfileCount(); ++i) {
    if (Db().profiles[i].m_name == name) {
      taken = true;
      if (HaveSameContent(Db().profiles[i], profile)) {
        return i;
      }
    }
  }
  return -1;
}

bool WriteThrough(const std::string& path, std::string& error) {
  const auto content = [](std::FILE* out) { return WriteProfileDatabase(out); };
  if (Db().writer) {
    return Db().writer(path, content, error);
  }
  return AtomicFile::WriteFile(path, content, error);
}

}  // namespace

const std::string& GetBuiltInProfileName() {
  static const std::string name = "Osgard Profile (read-only)";
  return name;
}

void InitProfileDatabase() {
  Database& db = Db();
  if (db.initialised) {
    return;
  }
  // Set first: what follows asks for the list again.
  db.initialised = true;
  AddBuiltInProfile();
  const std::string folder = ProfileStore::GetDatabaseFolder();
  db.databasePath = folder + kDatabaseFileName;
  std::error_code ec;
  if (!std::filesystem::exists(std::filesystem::symlink_status(db.databasePath, ec))) {
    // Failures show up in the save that follows.
    std::filesystem::create_directories(folder, ec);
    SaveProfileDatabase();
  } else {
    KeywordCards::CardReadReport report;
    const bool complete = ReadFileWithReport(db.databasePath, report);
    if (!complete || report.ChangedData()) {
      db.asidePath = FreeAsidePath(db.databasePath);
    }
    if (!complete || !report.Empty()) {
      ZovCalcs::ShowMessageBox(ReadProblemsMessage(db.databasePath, complete, report, db.asidePath),
                               MessageBox::kOk | MessageBox::kIconWarning, 0);
    }
  }
}

std::string GetDatabasePath() {
  return Db().databasePath;
}

int GetProfileCount() {
  return static_cast<int>(Db().profiles.size());
}

namespace {

// The profile at the index; an empty profile for an index outside the list.
const EProfile& ProfileAt(const unsigned& index) {
  if (index >= Db().profiles.size()) {
    static const EProfile empty = [] {
      EProfile profile(nullptr);
      profile.m_standardReplacementName.clear();
      return profile;
    }();
    return empty;
  }
  return Db().profiles[index];
}

}  // namespace

EProfile GetProfile(const unsigned& index) {
  return ProfileAt(index);
}

const EProfile& GetCurrentProfile() {
  InitProfileDatabase();
  Database& db = Db();
  if (static_cast<unsigned>(db.selectedProfile) >= db.profiles.size()) {
    db.selectedProfile = GetProfileCount() - 1;
  }
  SendProfilesChanged();
  return ProfileAt(static_cast<unsigned>(db.selectedProfile));
}

int GetSelectedProfileIndex() {
  return Db().selectedProfile;
}

void SelectProfile(int index) {
  Db().selectedProfile = index;
  MarkProfilesChanged();
  SendProfilesChanged();
}

bool FindProfileByName(const std::string& name, int& index) {
  bool found = false;
  for (int i = 0; i < GetProfileCount(); ++i) {
    if (Db().profiles[i].m_name == name) {
      index = i;
      found = true;
    }
  }
  return found;
}

void ReplaceProfile(const unsigned& index, const EProfile& profile) {
  if (index < Db().profiles.size()) {
    Db().profiles[index] = profile;
    SendProfilesChanged();
  }
}

void ReplaceCurrentProfile(const EProfile& profile) {
  ReplaceProfile(static_cast<unsigned>(Db().selectedProfile), profile);
  if (!IsInList(Db().selectedProfile)) {
    SendProfilesChanged();
  }
}

void AddProfile(EProfile profile) {
  Db().profiles.push_back(std::move(profile));
  SendProfilesChanged();
}

void AddNewProfile() {
  AddProfile(EProfile());
}

void AddBuiltInProfile() {
  EProfile builtIn;
  builtIn.m_name = GetBuiltInProfileName();
  Db().profiles.push_back(std::move(builtIn));
}

bool ImportProfileBlock(std::FILE* file) {
  const int beginLine = KeywordCards::CurrentCardLine();
  EProfile profile(nullptr);
  const bool complete = profile.ReadFromFile(file);
  NoteProfileReplacedByBuiltIn(profile, beginLine);
  if (profile.m_name != GetBuiltInProfileName()) {
    Db().profiles.push_back(std::move(profile));
  }
  SendProfilesChanged();
  return complete;
}

void NoteProfileReplacedByBuiltIn(const EProfile& profile, int beginLine) {
  if (profile.m_name != GetBuiltInProfileName() || HaveSameContent(profile, EProfile())) {
    return;
  }
  KeywordCards::ReportOnLine(beginLine,
                             "The profile \"" + profile.m_name +
                                 "\" bears the built-in profile's name and differs from it: "
                                 "the built-in profile replaces it.");
}

int MergeProfile(EProfile profile) {
  if (profile.m_name == GetBuiltInProfileName()) {
    return 0;
  }
  const std::string name = profile.m_name;
  // Among more names than there are profiles, one is free.
  for (int number = 1; number <= GetProfileCount() + 1; ++number) {
    const std::string candidate = number == 1 ? name : name + " (" + std::to_string(number) + ")";
    bool taken = false;
    const int index = FindSameProfile(profile, candidate, taken);
    if (index >= 0) {
      return index;
    }
    if (!taken) {
      profile.m_name = candidate;
      AddProfile(std::move(profile));
      if (number > 1) {
        ZovCalcs::ShowMessageBox("The profile \"" + name +
                                     "\" of the project differs from the profile of that name "
                                     "in the database; it has been added as \"" +
                                     candidate + "\".",
                                 MessageBox::kOk | MessageBox::kIconInformation, 0);
      }
      return GetProfileCount() - 1;
    }
  }
  return 0;
}

void ResetProfiles() {
  Db().profiles.clear();
  AddBuiltInProfile();
  Db().selectedProfile = 0;
  SendProfilesChanged();
}

bool AppendProfiles(const Profiles::EProfileFile& file, bool clearFirst) {
  InitProfileDatabase();
  Database& db = Db();
  const int selectedBefore = db.selectedProfile;
  if (clearFirst) {
    db.profiles.clear();
    AddBuiltInProfile();
    db.selectedProfile = 0;
  }
  const int first = GetProfileCount();
  db.profiles.insert(db.profiles.end(), file.m_profiles.begin(), file.m_profiles.end());
  // The file's indexes count in its own list: k >= 1 the k-th profile read from it, 0 the
  // built-in profile; any other leaves the index as it was.
  const int read = static_cast<int>(file.m_profiles.size());
  const auto inDatabase = [first, read](const std::optional<int>& index, int current) {
    if (!index || *index < 0 || *index > read) {
      return current;
    }
    return *index == 0 ? 0 : first + *index - 1;
  };
  db.selectedProfile = inDatabase(file.m_selectedProfile, db.selectedProfile);
  db.defaultProfile = inDatabase(file.m_defaultProfile, db.defaultProfile);
  db.defaultUnits = file.m_defaultUnits.value_or(db.defaultUnits);
  const bool changed = clearFirst || read > 0 || db.selectedProfile != selectedBefore;
  if (changed) {
    MarkProfilesChanged();
  }
  SendProfilesChanged();
  return changed;
}

void DeleteProfile(int index) {
  if (index == 0 || !IsInList(index)) {
    return;
  }
  Database& db = Db();
  db.profiles.erase(db.profiles.begin() + index);
  if (static_cast<unsigned>(index) <= static_cast<unsigned>(db.selectedProfile)) {
    --db.selectedProfile;
  }
  SendProfilesChanged();
}

void DeleteCurrentProfile() {
  const int count = GetProfileCount();
  DeleteProfile(Db().selectedProfile);
  if (GetProfileCount() != count) {
    MarkProfilesChanged();
  }
}

bool ReadProfileDatabase(std::FILE* file, DatabaseSource source) {
  Profiles::EProfileFile read;
  const bool complete = read.Read(file);
  // The database file ends at its end card: what a save would drop after it is named. In a
  // project the project's cards follow.
  if (complete && source == DatabaseSource::kDatabaseFile) {
    KeywordCards::NoteTextAfterEnd("ENDDATABASE", file);
  }
  // A profile cut off by the end of the file keeps what was read of it.
  if (read.m_cutOffProfile) {
    read.m_profiles.push_back(std::move(*read.m_cutOffProfile));
  }
  Database& db = Db();
  if (source == DatabaseSource::kDatabaseFile) {
    db.profiles.insert(db.profiles.end(), read.m_profiles.begin(), read.m_profiles.end());
    db.selectedProfile = read.m_selectedProfile.value_or(db.selectedProfile);
    db.defaultProfile = read.m_defaultProfile.value_or(db.defaultProfile);
    db.defaultUnits = read.m_defaultUnits.value_or(db.defaultUnits);
  } else {
    for (EProfile& profile : read.m_profiles) {
      MergeProfile(std::move(profile));
    }
  }
  SendProfilesChanged();
  return complete;
}

bool WriteProfileDatabase(std::FILE* file) {
  Database& db = Db();
  // The profile in use now is the one the next run starts with.
  db.defaultProfile = db.selectedProfile;
  Profiles::EProfileFile written;
  written.m_profiles.assign(db.profiles.begin() + std::min<std::size_t>(1, db.profiles.size()),
                            db.profiles.end());
  written.m_selectedProfile = db.selectedProfile;
  written.m_defaultProfile = db.defaultProfile;
  written.m_defaultUnits = KorvaneProject::EKorvaneProject::GetUnits();
  return written.Write(file);
}

bool SaveProfileDatabaseFile(const std::string& path) {
  std::string error;
  bool saved =
      Db().asidePath.empty() || path != Db().databasePath || KeepFileReadWithProblems(path, error);
  saved = saved && WriteThrough(path, error);
  if (!saved) {
    ZovCalcs::ShowMessageBox("Error writing file " + path + "\n" + error,
                             MessageBox::kOk | MessageBox::kIconWarning, 0);
  }
  return saved;
}

bool SaveProfileDatabase() {
  return SaveProfileDatabaseFile(Db().databasePath);
}

bool SaveProfileDatabaseIfChanged() {
  return !Db().profilesChanged || SaveProfileDatabase();
}

bool SaveProfileDatabaseAtClose() {
  InitProfileDatabase();
  if (SaveProfileDatabaseIfChanged()) {
    return true;
  }
  return ZovCalcs::ShowMessageBox("Close without saving the profiles?",
                                  MessageBox::kYesNo | MessageBox::kIconQuestion,
                                  0) != MessageBox::kIdNo;
}

ScopedProfileSelection::ScopedProfileSelection(int index) : m_previous(Db().selectedProfile) {
  Db().selectedProfile = index;
}

ScopedProfileSelection::~ScopedProfileSelection() {
  Db().selectedProfile = m_previous;
}

void SendProfilesChanged() {
  ProfileStore::NotifyProfilesChanged();
}

void MarkProfilesChanged() {
  Db().profilesChanged = true;
}

bool HaveProfilesChanged() {
  return Db().profilesChanged;
}

int GetDefaultProfileIndex() {
  return Db().defaultProfile;
}

bool GetDefaultUnits() {
  return Db().defaultUnits;
}

void ApplyStartSettings() {
  InitProfileDatabase();
  KorvaneProject::EKorvaneProject::SetUnits(Db().defaultUnits);
  Db().selectedProfile = IsInList(Db().defaultProfile) ? Db().defaultProfile : 0;
  SendProfilesChanged();
}

std::vector<std::string> GetProfileSelectorEntries() {
  std::vector<std::string> entries;
  for (const EProfile& profile : Db().profiles) {
    entries.push_back(profile.m_name);
  }
  entries.push_back("<new>");
  return entries;
}

void ResetProfileDatabase() {
  Db() = Database();
}

void SetFileWriter(FileWriter writer) {
  Db().writer = std::move(writer);
}

}  // namespace ProfileDatabase
