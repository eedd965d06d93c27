/*
 * Exercises the temp folder functions on the real file system: the per-user parent, the folder
 * each process gets below it, the file names made there and the clean-up of what ended processes
 * left. XDG_RUNTIME_DIR has to be set before these tests run, since its value is used unchecked.
 * The tests share the folder below it, so an entry left by one test is there for the next.
 */
#include "core/TempFolders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "tests/common/TestSupport.h"

namespace fs = std::filesystem;

namespace {

std::string Parent() {
  std::string parent;
  EXPECT_TRUE(GetUserTempParent(parent));
  return parent;
}

// The id of a process that has ended (and been reaped).
pid_t EndedProcessId() {
  // The child leaves by _exit, which neither flushes the output buffers copied from the parent nor
  // runs its exit handlers.
  const pid_t child = fork();
  if (child == 0) {
    _exit(0);
  }
  int status = 0;
  // Until it is waited for, an ended child still holds its id and would look like an existing
  // process.
  waitpid(child, &status, 0);
  return child;
}

std::string FolderOf(pid_t pid) {
  return Parent() + "/Korvane_" + std::to_string(pid);
}

// The file makes the folder non-empty, so a removal that handles only empty folders would fail on
// it.
void MakeFolderWithFile(const std::string& folder) {
  fs::create_directories(folder);
  std::ofstream(folder + "/picture.bmp") << "data";
}

}  // namespace

TEST(TempFolders, TheParentIsPrivateAndBelowTheRuntimeFolder) {
  const std::string parent = Parent();
  EXPECT_EQ(parent, std::string(std::getenv("XDG_RUNTIME_DIR")) + "/korvane");
  struct stat info {};
  // lstat looks at the entry itself, so a link to a folder would fail the folder check below.
  ASSERT_EQ(lstat(parent.c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST(TempFolders, AParentOpenToOthersIsRefused) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const TestSupport::TempDir other;
  const std::string open = other.Path() + "/korvane";
  ASSERT_EQ(mkdir(open.c_str(), 0777), 0);
  // mkdir's mode is cut by the umask (0777 becomes 0755 under 022); chmod sets the full mode
  // whatever the umask is.
  chmod(open.c_str(), 0777);
  setenv("XDG_RUNTIME_DIR", other.Path().c_str(), 1);
  std::string parent = "unchanged";
  EXPECT_FALSE(GetUserTempParent(parent));
  EXPECT_EQ(parent, "unchanged");
  std::string path("unchanged");
  EXPECT_FALSE(ouGetTempFilename("bmp", path));
  EXPECT_EQ(path, "unchanged");
  setenv("XDG_RUNTIME_DIR", runtime, 1);
}

TEST(TempFolders, TheProcessFolderIsNamedAfterTheProcess) {
  std::string folder;
  ASSERT_TRUE(GetProcessTempFolder(folder));
  // The function's result ends in a slash, ready for a file name; FolderOf gives none.
  EXPECT_EQ(folder, FolderOf(getpid()) + "/");
  EXPECT_TRUE(fs::is_directory(std::string(folder)));
}

TEST(TempFolders, TemporaryNamesAreGuidsWithTheExtension) {
  std::string folder;
  ASSERT_TRUE(GetProcessTempFolder(folder));
  struct Case {
    const char* extension;
    const char* ending;
  };
  // A GUID is 36 characters, 32 digits and four hyphens, the first at index 8. An empty extension
  // still adds the dot, while a null one below adds nothing.
  for (const Case& c : {Case{".bmp", ".bmp"}, Case{"bmp", ".bmp"}, Case{"", "."}}) {
    std::string path;
    ASSERT_TRUE(ouGetTempFilename(c.extension, path));
    EXPECT_EQ(path.substr(0, folder.size()), folder);
    EXPECT_EQ(path.size(), folder.size() + 36 + std::string(c.ending).size()) << path;
    EXPECT_EQ(path.substr(folder.size() + 36), c.ending);
    EXPECT_EQ(path[folder.size() + 8], '-');
  }
  std::string bare;
  ASSERT_TRUE(ouGetTempFilename(nullptr, bare));
  EXPECT_EQ(bare.size(), folder.size() + 36);
  // Only a name is made; creating the file is left to the caller.
  EXPECT_FALSE(fs::exists(std::string(bare)));
}

TEST(TempFolders, AGivenFolderIsUsedAsItStands) {
  std::set<std::string> names;
  for (int i = 0; i < 2; ++i) {
    std::string path;
    ASSERT_TRUE(ouGetTempFilename("kvn", path, "/work/given/"));
    EXPECT_EQ(path.substr(0, 12), "/work/given/");
    names.insert(path);
  }
  // The set drops duplicates, so a size of 2 means the two calls gave different names.
  EXPECT_EQ(names.size(), 2u);
}

TEST(TempFolders, CleanUpRemovesOnlyFoldersOfEndedProcesses) {
  const pid_t ended = EndedProcessId();
  const pid_t endedToo = EndedProcessId();
  const std::string endedFolder = FolderOf(ended);
  // The parent process is still running while the test does, which makes its id a live one other
  // than our own.
  const std::string runningFolder = FolderOf(getppid());
  const std::string ownFolder = FolderOf(getpid());
  MakeFolderWithFile(endedFolder);
  MakeFolderWithFile(runningFolder);
  MakeFolderWithFile(ownFolder);
  // Not folders of an instance: a file with such a name, other names.
  std::ofstream(FolderOf(endedToo)) << "a file";
  MakeFolderWithFile(Parent() + "/Korvane_");
  // Reading the digits and stopping at the x would take this for the folder of process 12.
  MakeFolderWithFile(Parent() + "/Korvane_12x");

  xgCleanOldTempDirs();

  EXPECT_FALSE(fs::exists(endedFolder));
  EXPECT_TRUE(fs::exists(runningFolder + "/picture.bmp"));
  EXPECT_TRUE(fs::exists(ownFolder + "/picture.bmp"));
  EXPECT_TRUE(fs::exists(FolderOf(endedToo)));
  EXPECT_TRUE(fs::exists(Parent() + "/Korvane_/picture.bmp"));
  EXPECT_TRUE(fs::exists(Parent() + "/Korvane_12x/picture.bmp"));
  fs::remove_all(runningFolder);
  fs::remove(FolderOf(endedToo));
}

TEST(TempFolders, ALinkUnderAFolderNameIsNeitherFollowedNorRemoved) {
  const TestSupport::TempDir outside;
  const std::string precious = outside.File("precious.kvn");
  TestSupport::WriteWholeFile(precious, "keep me");
  // The id belongs to an ended process, so being a link is all that keeps this entry from removal.
  const std::string link = FolderOf(EndedProcessId());
  fs::create_directory_symlink(outside.Path(), link);

  xgCleanOldTempDirs();

  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
  EXPECT_EQ(TestSupport::ReadWholeFile(precious), "keep me");
  fs::remove(link);
}

TEST(TempFolders, ALinkInPlaceOfTheProcessFolderIsRefused) {
  std::string folder;
  ASSERT_TRUE(GetProcessTempFolder(folder));
  const std::string own = FolderOf(getpid());
  // The first call made the folder; it has to go before a link can take its name.
  fs::remove_all(own);
  const TestSupport::TempDir outside;
  fs::create_directory_symlink(outside.Path(), own);
  // The earlier success does not carry over: the folder is checked again on this call, and once
  // more after the link is gone.
  EXPECT_FALSE(GetProcessTempFolder(folder));
  std::string path;
  EXPECT_FALSE(ouGetTempFilename("bmp", path));
  fs::remove(own);
  EXPECT_TRUE(GetProcessTempFolder(folder));
}
