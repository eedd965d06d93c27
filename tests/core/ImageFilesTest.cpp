// Photographs referred to by a project: resolving stored paths and copying them into the
// project's images folder.
#include "core/ImageFiles.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "tests/common/TestSupport.h"

namespace {

class ImageFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(::mkdir(m_project.File("Images").c_str(), 0700), 0);
    ASSERT_EQ(::mkdir(m_elsewhere.File("a").c_str(), 0700), 0);
    ASSERT_EQ(::mkdir(m_elsewhere.File("b").c_str(), 0700), 0);
  }

  TestSupport::TempDir m_project;
  TestSupport::TempDir m_elsewhere;
};

TEST_F(ImageFilesTest, RelativePathsResolveAgainstTheProjectThenThePreviousFolder) {
  TestSupport::WriteWholeFile(m_project.File("inlet.jpg"), "new");
  TestSupport::WriteWholeFile(m_elsewhere.File("a/outlet.jpg"), "old");
  const std::string project = m_project.File("Job.kvn");
  const std::string previous = m_elsewhere.File("a/Job.kvn");
  EXPECT_EQ(ImageFiles::ResolveStoredPath("inlet.jpg", project, previous),
            m_project.File("inlet.jpg"));
  EXPECT_EQ(ImageFiles::ResolveStoredPath("outlet.jpg", project, previous),
            m_elsewhere.File("a/outlet.jpg"));
  // A Windows separator is a separator; an absolute path stands as it is.
  TestSupport::WriteWholeFile(m_project.File("Images/pier.jpg"), "x");
  EXPECT_EQ(ImageFiles::ResolveStoredPath("Images\\pier.jpg", project, ""),
            m_project.File("Images/pier.jpg"));
  EXPECT_EQ(ImageFiles::ResolveStoredPath(m_elsewhere.File("a/outlet.jpg"), "", ""),
            m_elsewhere.File("a/outlet.jpg"));
  // Never against the working folder, and never a folder.
  ASSERT_EQ(::chdir(m_project.Path().c_str()), 0);
  EXPECT_EQ(ImageFiles::ResolveStoredPath("inlet.jpg", "", ""), "");
  EXPECT_EQ(ImageFiles::ResolveStoredPath("Images", project, ""), "");
  ASSERT_EQ(::chdir("/"), 0);
}

TEST_F(ImageFilesTest, SameNameFromAnotherFolderIsNumberedAndACopyIsNotCopiedAgain) {
  TestSupport::WriteWholeFile(m_elsewhere.File("a/inlet.jpg"), "first");
  TestSupport::WriteWholeFile(m_elsewhere.File("b/inlet.jpg"), "second");
  const std::string folder = m_project.File("Images");
  std::string name;
  std::string reason;
  ASSERT_TRUE(ImageFiles::CopyIntoFolder(m_elsewhere.File("a/inlet.jpg"), folder, name, reason));
  EXPECT_EQ(name, "inlet.jpg");
  ASSERT_TRUE(ImageFiles::CopyIntoFolder(m_elsewhere.File("b/inlet.jpg"), folder, name, reason));
  EXPECT_EQ(name, "inlet_2.jpg");
  ASSERT_TRUE(ImageFiles::CopyIntoFolder(folder + "/inlet_2.jpg", folder, name, reason));
  EXPECT_EQ(name, "inlet_2.jpg");
  EXPECT_EQ(TestSupport::ReadWholeFile(folder + "/inlet.jpg"), "first");
  EXPECT_EQ(TestSupport::ReadWholeFile(folder + "/inlet_2.jpg"), "second");
  EXPECT_EQ(m_project.Entries().size(), 1u);
}

TEST_F(ImageFilesTest, OnlyRegularFilesAreCopied) {
  const std::string folder = m_project.File("Images");
  const std::string pipe = m_elsewhere.File("pipe.jpg");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  std::string name;
  std::string reason;
  for (const std::string& source : {m_elsewhere.File("a"), pipe, m_elsewhere.File("a/.."),
                                    m_elsewhere.File("missing.jpg"), std::string()}) {
    reason.clear();
    EXPECT_FALSE(ImageFiles::CopyIntoFolder(source, folder, name, reason)) << source;
    EXPECT_FALSE(reason.empty()) << source;
  }
}

// A copy of an earlier save that was not followed by the project's own save (the
// stored path still names the source): the complete copy is taken, not a second one.
// Another photograph of the same name is numbered, even with the same bytes.
TEST_F(ImageFilesTest, ACompleteEarlierCopyIsReusedNotCopiedAgain) {
  const std::string folder = m_project.File("Images");
  const std::string photograph = std::string(100000, 'p') + "end";
  const std::string source = m_elsewhere.File("a/inlet.jpg");
  TestSupport::WriteWholeFile(source, photograph);
  std::string name;
  std::string reason;
  ASSERT_TRUE(ImageFiles::CopyIntoFolder(source, folder, name, reason));
  ASSERT_EQ(name, "inlet.jpg");
  ASSERT_TRUE(ImageFiles::CopyIntoFolder(source, folder, name, reason));
  EXPECT_EQ(name, "inlet.jpg");
  EXPECT_EQ(TestSupport::ReadWholeFile(folder + "/inlet.jpg"), photograph);

  const std::string sameLengthOtherBytes = m_elsewhere.File("b/inlet.jpg");
  TestSupport::WriteWholeFile(sameLengthOtherBytes, std::string(100000, 'p') + "END");
  ASSERT_TRUE(ImageFiles::CopyIntoFolder(sameLengthOtherBytes, folder, name, reason));
  EXPECT_EQ(name, "inlet_2.jpg");
  // The same bytes taken at another time: another photograph.
  const std::string sameBytes = m_elsewhere.File("inlet.jpg");
  TestSupport::WriteWholeFile(sameBytes, photograph);
  const struct timespec times[2] = {{0, UTIME_OMIT}, {1700000000, 5}};
  ASSERT_EQ(::utimensat(AT_FDCWD, sameBytes.c_str(), times, 0), 0);
  ASSERT_TRUE(ImageFiles::CopyIntoFolder(sameBytes, folder, name, reason));
  EXPECT_EQ(name, "inlet_3.jpg");
}

// On a full disk the copy fails naming the cause, and no partial file is left in the
// images folder, under the photograph's name or any other.
TEST_F(ImageFilesTest, AFailedCopyLeavesNothingAndNamesTheCause) {
  const std::string folder = m_project.File("Images");
  const std::string source = m_elsewhere.File("a/inlet.jpg");
  TestSupport::WriteWholeFile(source, std::string(64 * 1024, 'p'));
  EXPECT_TRUE(TestSupport::HoldsUnderFileSizeLimit(4096, [&] {
    std::string name;
    std::string reason;
    const bool copied = ImageFiles::CopyIntoFolder(source, folder, name, reason);
    const std::string expected = "cannot write " + folder + "/inlet.jpg: " + std::strerror(EFBIG);
    if (reason != expected) {
      std::fprintf(stderr, "reason: %s\n", reason.c_str());
    }
    return !copied && reason == expected;
  }));
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

}  // namespace
