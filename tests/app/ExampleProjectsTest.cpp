// The example projects are saved as the program saves them: "openrunsave" on a copy of
// each recomputes every analysis and writes the same bytes again.
#include <gtest/gtest.h>

#include <QProcess>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/common/TestSupport.h"

namespace {

// Takes only the regular files directly in the folder, not those in its subfolders, and in no set
// order.
std::vector<std::filesystem::path> ExampleProjects() {
  std::vector<std::filesystem::path> projects;
  for (const auto& entry : std::filesystem::directory_iterator(KORVANE_EXAMPLES_DIR)) {
    if (entry.is_regular_file()) {
      projects.push_back(entry.path());
    }
  }
  return projects;
}

TEST(ExampleProjects, OpenRunSaveGivesEachBackByteForByte) {
  const std::vector<std::filesystem::path> projects = ExampleProjects();
  // Without this, an empty examples folder would pass, since the loop would check nothing.
  ASSERT_FALSE(projects.empty());
  for (const std::filesystem::path& example : projects) {
    SCOPED_TRACE(example.filename().string());
    const TestSupport::TempDir dir;
    const std::string copy = dir.File(example.filename().string());
    const std::string original = TestSupport::ReadWholeFile(example.string());
    TestSupport::WriteWholeFile(copy, original);
    QProcess process;
    process.start(QStringLiteral(KORVANE_PROGRAM),
                  {QStringLiteral("-openrunsave"), QString::fromStdString(copy)});
    // False after two minutes or if the program never started; either ends the whole test, so the
    // examples after this one are not tried.
    ASSERT_TRUE(process.waitForFinished(120000));
    // A run that succeeds is expected to exit with 1, not the customary 0.
    EXPECT_EQ(process.exitCode(), 1) << process.readAllStandardError().toStdString();
    const std::string saved = TestSupport::ReadWholeFile(copy);
    EXPECT_EQ(TestSupport::FirstCardDifference(saved, original, 0.0), "");
    // Compared inside EXPECT_TRUE, so a mismatch does not print both whole files.
    EXPECT_TRUE(saved == original);
  }
}

}  // namespace
