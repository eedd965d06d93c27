// What a batch run saves, the next batch run reads back and saves byte for byte: the run
// ends with 1 both times. A file that a read would change is refused and left untouched.
#include <gtest/gtest.h>

#include <QProcess>
#include <string>

#include "tests/common/FixtureLines.h"
#include "tests/common/TestSupport.h"

namespace {

struct ProgramRun {
  int exitCode = 0;
  std::string errors;
};

ProgramRun RunOpenRunSave(const std::string& path) {
  QProcess process;
  process.start(QStringLiteral(KORVANE_PROGRAM),
                {QStringLiteral("-openrunsave"), QString::fromStdString(path)});
  EXPECT_TRUE(process.waitForFinished(120000));
  return {process.exitCode(), process.readAllStandardError().toStdString()};
}

class OpenRunSaveTwice : public ::testing::TestWithParam<const char*> {};

TEST_P(OpenRunSaveTwice, TheSecondRunSavesTheSameBytes) {
  const TestSupport::TempDir dir;
  const std::string project = dir.File("project.kvn");
  TestSupport::WriteWholeFile(project,
                              TestSupport::ReadWholeFile(TestSupport::TestDataPath(GetParam())));
  const ProgramRun first = RunOpenRunSave(project);
  EXPECT_EQ(first.exitCode, 1) << first.errors;
  const std::string saved = TestSupport::ReadWholeFile(project);
  const ProgramRun second = RunOpenRunSave(project);
  EXPECT_EQ(second.exitCode, 1) << second.errors;
  EXPECT_EQ(second.errors.find("was read with problems"), std::string::npos) << second.errors;
  EXPECT_TRUE(TestSupport::ReadWholeFile(project) == saved);
}

// The deck's project holds a project x/y series; the linings' own channels hold their flow.
INSTANTIATE_TEST_SUITE_P(Fixtures, OpenRunSaveTwice,
                         ::testing::Values("app/noslope_deck.kvn", "app/rectangular_channel.kvn",
                                           "lining/two_linings.kvn", "lining/shallow_flows.kvn"));

// A lost line end joined the channel's type to its name: the run names the card and saves
// nothing.
TEST(OpenRunSaveRefuses, TextAfterAClosingQuote) {
  const TestSupport::TempDir dir;
  const std::string project = dir.File("project.kvn");
  std::string text =
      TestSupport::ReadWholeFile(TestSupport::TestDataPath("app/rectangular_channel.kvn"));
  const std::string intact = "\"Rectangular ditch\"\nCHANNELTYPE";
  const std::size_t at = text.find(intact);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, intact.size(), "\"Rectangular ditch\"xCHANNELTYPE");
  TestSupport::WriteWholeFile(project, text);
  const ProgramRun run = RunOpenRunSave(project);
  EXPECT_EQ(run.exitCode, 255) << run.errors;
  const std::string problem = TestSupport::WithLinesOf(
      text,
      "Line {line of xCHANNELTYPE}: The card CHANNELNAME holds \"xCHANNELTYPE          1\" "
      "after its closing quote");
  EXPECT_NE(run.errors.find(problem), std::string::npos) << problem << "\n" << run.errors;
  EXPECT_TRUE(TestSupport::ReadWholeFile(project) == text);
}

}  // namespace
