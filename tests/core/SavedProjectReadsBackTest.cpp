// Whatever the program saves, it reads back with no problem and saves again byte for byte:
// every fixture project that reads to its end and every example project is saved, the save
// read and saved again.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/KorvaneProject.h"
#include "core/ProjectReadReport.h"
#include "core/ZovCalcs.h"
#include "tests/common/EmptyProject.h"
#include "tests/common/TestSupport.h"

using KorvaneProject::EKorvaneProject;
using KorvaneProject::ProjectReadReport;
using TestSupport::ScratchFile;

namespace {

using TestSupport::ResetProject;

// The ".kvn" files under the folder and its subfolders, sorted.
std::vector<std::filesystem::path> Projects(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> projects;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == ".kvn") {
      projects.push_back(entry.path());
    }
  }
  std::sort(projects.begin(), projects.end());
  return projects;
}

struct Read {
  bool complete = false;
  ProjectReadReport report;
};

// Reads the text into a fresh project.
void ReadText(const std::string& text, Read& read) {
  ResetProject();
  const TestSupport::MessageCollector quiet;
  const ProjectReadReport::Scope scope(read.report);
  ScratchFile in(text);
  read.complete = EKorvaneProject::Read(in.get());
}

class SavedProjectReadsBackTest : public ::testing::Test {
 protected:
  void TearDown() override { ResetProject(); }
};

TEST_F(SavedProjectReadsBackTest, EverySaveReadsBackCleanAndSavesTheSameBytes) {
  std::vector<std::filesystem::path> projects = Projects(TestSupport::TestDataPath(""));
  // The examples folder sits at the top of the source tree, beside the tests.
  const std::vector<std::filesystem::path> examples = Projects(std::filesystem::canonical(
      std::filesystem::path(TestSupport::TestDataPath("")) / ".." / ".." / "examples"));
  ASSERT_FALSE(examples.empty());
  projects.insert(projects.end(), examples.begin(), examples.end());
  int saved = 0;
  for (const std::filesystem::path& project : projects) {
    SCOPED_TRACE(project.string());
    Read original;
    ReadText(TestSupport::ReadWholeFile(project.string()), original);
    if (!original.complete) {
      continue;  // a file cut short is never saved by a batch run
    }
    const std::string first = TestSupport::WrittenProject();
    Read again;
    ReadText(first, again);
    EXPECT_TRUE(again.complete);
    // Lines that open no known block are saved as they stood, and named again.
    if (original.report.DamagedSpans().empty()) {
      EXPECT_FALSE(again.report.ReadWithProblems()) << again.report.Message("the save");
    }
    // A sound file's save reads without a word; notes on values kept as read stay notes.
    if (original.report.Empty()) {
      EXPECT_TRUE(again.report.Empty()) << again.report.Message("the save");
    }
    EXPECT_EQ(TestSupport::WrittenProject(), first);
    ++saved;
  }
  EXPECT_GE(saved, 40);
}

// The window takes the text a save wrote as its record of what the file holds: for every
// project, that text is the file's bytes and the text the project gives after the save.
TEST_F(SavedProjectReadsBackTest, EverySaveKeepsTheBytesItsFileHolds) {
  const TestSupport::TempDir dir;
  const std::string path = dir.File("saved.kvn");
  int saved = 0;
  for (const std::filesystem::path& project : Projects(TestSupport::TestDataPath(""))) {
    SCOPED_TRACE(project.string());
    Read read;
    ReadText(TestSupport::ReadWholeFile(project.string()), read);
    if (!read.complete) {
      continue;
    }
    const TestSupport::MessageCollector quiet;
    ASSERT_TRUE(EKorvaneProject::SaveFile(path));
    const std::string bytes = TestSupport::ReadWholeFile(path);
    EXPECT_EQ(EKorvaneProject::SavedText(), bytes);
    EXPECT_EQ(EKorvaneProject::ProjectText(), bytes);
    ++saved;
  }
  EXPECT_GE(saved, 40);
}

// A project that holds every kind of analysis, each computed (curb inlets in a sag among
// them), as the program saved it: read and written again without a compute, it gives the
// same bytes.
TEST_F(SavedProjectReadsBackTest, AComputedProjectOfEveryKindSavesItsOwnBytes) {
  const std::string text =
      TestSupport::ReadWholeFile(TestSupport::TestDataPath("app/every_kind_computed.kvn"));
  Read read;
  ReadText(text, read);
  ASSERT_TRUE(read.complete);
  EXPECT_TRUE(read.report.Empty()) << read.report.Message("the project");
  EXPECT_EQ(TestSupport::WrittenProject(), text);
}

}  // namespace
