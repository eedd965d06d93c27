/*
 * Checks the path helpers of qzn_filesystem on plain strings, for which no file has to exist, and
 * its file check against real entries on disk. A table runs one path through five helpers in turn,
 * so that their answers for the same text stand side by side. The separator modes and the disk
 * checks follow in tests of their own.
 */
#include "core/FileSystem.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/common/TestSupport.h"

namespace {

struct PathCase {
  const char* path;
  const char* filename;
  const char* basename;
  const char* extension;
  const char* folder;  // Path with mode 0
  // Cut at the last dot of the whole path, not of the filename: C:\dir.old\file has no extension
  // and gives C:\dir.
  const char* pathAndBase;
};

class PathHelpersTest : public ::testing::TestWithParam<PathCase> {};

}  // namespace

TEST_P(PathHelpersTest, SplitsThePath) {
  const PathCase& c = GetParam();
  EXPECT_EQ(qzn_filesystem::Filename(c.path), c.filename);
  EXPECT_EQ(qzn_filesystem::Basename(c.path), c.basename);
  EXPECT_EQ(qzn_filesystem::Extension(c.path), c.extension);
  EXPECT_EQ(qzn_filesystem::Path(c.path, 0), c.folder);
  EXPECT_EQ(qzn_filesystem::PathAndBase(c.path), c.pathAndBase);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, PathHelpersTest,
    ::testing::Values(PathCase{"C:/data/run.tw", "run.tw", "run", "tw", "C:/data/", "C:/data/run"},
                      PathCase{"C:\\dir.old\\file", "file", "file", "", "C:\\dir.old\\", "C:\\dir"},
                      PathCase{"/jobs/Bridge 3.kvn", "Bridge 3.kvn", "Bridge 3", "kvn", "/jobs/",
                               "/jobs/Bridge 3"},
                      PathCase{"C:\\jobs/mixed\\a.b.kvn", "a.b.kvn", "a.b", "kvn",
                               "C:\\jobs/mixed\\", "C:\\jobs/mixed\\a.b"},
                      PathCase{"plain", "plain", "plain", "", "", "plain"},
                      PathCase{"", "", "", "", "", ""}));

TEST(PathHelpers, PathModesChooseTheSeparator) {
  // Mode 1 gives the folder with backslashes throughout, mode 2 with slashes; mode 3 gives an
  // empty text.
  EXPECT_EQ(qzn_filesystem::Path("C:/a\\b/c.txt", 1), "C:\\a\\b\\");
  EXPECT_EQ(qzn_filesystem::Path("C:/a\\b/c.txt", 2), "C:/a/b/");
  EXPECT_EQ(qzn_filesystem::Path("C:/a/c.txt", 3), "");
  std::string text = "a/b/c";
  EXPECT_EQ(qzn_filesystem::replace(text, '/', '\\'), "a\\b\\c");
}

TEST(PathHelpers, FileExistsWhenItCanBeRead) {
  EXPECT_TRUE(qzn_filesystem::FileExists(TestSupport::TestDataPath("keyword_tables.csv")));
  EXPECT_FALSE(qzn_filesystem::FileExists(TestSupport::TestDataPath("no_such_file")));
}

TEST(PathHelpers, FoldersAndPipesAreNoFiles) {
  TestSupport::TempDir folder;
  EXPECT_FALSE(qzn_filesystem::FileExists(folder.Path()));
  const std::string pipe = folder.File("pipe");
  // Asserted, because the check below would also hold for a path where no pipe was made.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // Opening a pipe without a writer would block; the type is looked at first.
  EXPECT_FALSE(qzn_filesystem::FileExists(pipe));
}
