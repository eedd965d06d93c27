// What a save leaves behind beside the file: its owner kept, and no temporary files of
// saves that were killed.
#include "core/AtomicFile.h"

#include <gtest/gtest.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "tests/common/TestSupport.h"

namespace {

// The account that owns nothing, present on every Linux system.
constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;

bool WriteText(const std::string& path, const std::string& text) {
  std::string error;
  const bool written = AtomicFile::WriteFile(
      path, [&text](std::FILE* out) { return std::fputs(text.c_str(), out) >= 0; }, error);
  EXPECT_TRUE(written) << error;
  return written;
}

// A process id that no running process has: a child that has ended and been reaped.
pid_t EndedProcessId() {
  const pid_t child = ::fork();
  if (child == 0) {
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

std::string HostName() {
  char host[HOST_NAME_MAX + 1] = {};
  ::gethostname(host, sizeof(host) - 1);
  return host;
}

// The name a save of "job.kvn" by the process on the host gives its temporary file.
std::string TemporaryName(const std::string& host, pid_t pid) {
  return ".job.kvn.korvane-" + host + "-" + std::to_string(pid) + ".a1B2c3";
}

TEST(AtomicFile, KeepsTheOwnerGroupAndModeOfTheFile) {
  if (::geteuid() != 0) {
    GTEST_SKIP() << "giving a file to another user needs root";
  }
  const TestSupport::TempDir dir;
  const std::string path = dir.File("job.kvn");
  TestSupport::WriteWholeFile(path, "previous");
  ASSERT_EQ(::chown(path.c_str(), kNobody, kNogroup), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ASSERT_TRUE(WriteText(path, "next"));
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, kNobody);
  EXPECT_EQ(info.st_gid, kNogroup);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(TestSupport::ReadWholeFile(path), "next");
}

TEST(AtomicFile, TheTemporaryFileNamesTheProcessThatWritesIt) {
  const TestSupport::TempDir dir;
  std::vector<std::string> whileWriting;
  std::string error;
  ASSERT_TRUE(AtomicFile::WriteFile(
      dir.File("job.kvn"),
      [&dir, &whileWriting](std::FILE*) {
        whileWriting = dir.Entries();
        return true;
      },
      error));
  ASSERT_EQ(whileWriting.size(), 1u);
  const std::string expected = TemporaryName(HostName(), ::getpid());
  EXPECT_EQ(whileWriting[0].substr(0, expected.size() - 6),
            expected.substr(0, expected.size() - 6));
  EXPECT_EQ(whileWriting[0].size(), expected.size());
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"job.kvn"});
}

// Only this user's regular files in our pattern, of this host's ended processes, go.
TEST(AtomicFile, ASaveRemovesTheLeftoversOfEndedSavesOnly) {
  const TestSupport::TempDir dir;
  const TestSupport::TempDir outside;
  const std::string host = HostName();
  const pid_t ended = EndedProcessId();
  const std::string endedLeftover = TemporaryName(host, ended);
  const std::string otherProjectLeftover =
      ".other.kvn.korvane-" + host + "-" + std::to_string(ended) + ".Zz9Yy8";
  const std::string runningLeftover = TemporaryName(host, ::getppid());
  const std::string otherHostLeftover = TemporaryName(host + "x", ended);
  const std::string endedLink =
      ".job.kvn.korvane-" + host + "-" + std::to_string(ended) + ".L1nk00";
  const std::string notOurs = ".job.kvn." + std::to_string(ended) + ".q1w2e3";
  for (const std::string& name :
       {endedLeftover, otherProjectLeftover, runningLeftover, otherHostLeftover, notOurs}) {
    TestSupport::WriteWholeFile(dir.File(name), "part of a save");
  }
  TestSupport::WriteWholeFile(outside.File("precious"), "keep");
  std::filesystem::create_symlink(outside.File("precious"), dir.File(endedLink));

  ASSERT_TRUE(WriteText(dir.File("job.kvn"), "saved"));

  std::vector<std::string> expected = {"job.kvn", runningLeftover, otherHostLeftover, endedLink,
                                       notOurs};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(dir.Entries(), expected);
  EXPECT_EQ(TestSupport::ReadWholeFile(outside.File("precious")), "keep");
}

// The longest file name still gets a temporary file of a legal length.
TEST(AtomicFile, AFileOfTheLongestNameIsSaved) {
  const TestSupport::TempDir dir;
  const std::string path = dir.File(std::string(NAME_MAX - 4, 'p') + ".kvn");
  ASSERT_TRUE(WriteText(path, "saved"));
  EXPECT_EQ(TestSupport::ReadWholeFile(path), "saved");
  EXPECT_EQ(dir.Entries().size(), 1u);
}

}  // namespace
