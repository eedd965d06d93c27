// A batch run that starts with a damaged profile database: the problems go to standard
// error, and the file as read is kept aside before the run rewrites it.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <csignal>
#include <filesystem>
#include <string>

#include <sys/resource.h>

#include "tests/calcs/profiles/ProfileFileText.h"
#include "tests/common/TestSupport.h"

namespace {

struct ProgramRun {
  int exitCode = 0;
  std::string errors;
};

// "openrunsave" on the path, with the user's data folder given; with a file size limit (bytes)
// every write past it fails, as on a full disk.
ProgramRun RunOpenRunSave(const std::string& path, const std::string& dataFolder,
                          rlim_t fileSizeLimit = RLIM_INFINITY) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(dataFolder));
  process.setProcessEnvironment(environment);
  process.setChildProcessModifier([fileSizeLimit] {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{fileSizeLimit, fileSizeLimit};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  });
  process.start(QStringLiteral(KORVANE_PROGRAM),
                {QStringLiteral("-openrunsave"), QString::fromStdString(path)});
  EXPECT_TRUE(process.waitForFinished(120000));
  return {process.exitCode(), process.readAllStandardError().toStdString()};
}

// A project whose profile is not in the database: the run adds it and saves the database.
std::string ProjectBringingAProfile() {
  std::string project =
      TestSupport::ReadWholeFile(TestSupport::TestDataPath("app/rectangular_channel.kvn"));
  const std::size_t at = project.find("\nCHANNELCALC");
  EXPECT_NE(at, std::string::npos);
  project.insert(at + 1, ProfileFileText::ProfileBlock("District 9"));
  return project;
}

}  // namespace

TEST(ProfileDatabaseRun, DamageIsNamedOnStandardErrorAndTheFileIsKeptAside) {
  TestSupport::TempDir data;
  const std::string folder = data.File("Tindrel/Korvane");
  std::filesystem::create_directories(folder);
  const std::string database = folder + "/KrvDatabase.krvdb";
  std::string damaged = ProfileFileText::DatabaseWith(
      {"District 3", "District 4"},
      "SELECTEDPROFILE      2\nDEFAULTPROFILE       2\nDEFAULTUNITS         0\n");
  // A lost line end: the first profile reads as cards of the database.
  damaged.replace(0, 17, "DATABASExPROFILE\n");
  TestSupport::WriteWholeFile(database, damaged);
  TestSupport::TempDir dir;
  const std::string project = dir.File("ditch.kvn");
  TestSupport::WriteWholeFile(project, ProjectBringingAProfile());

  const ProgramRun run = RunOpenRunSave(project, data.Path());
  EXPECT_EQ(run.exitCode, 1) << run.errors;
  EXPECT_NE(run.errors.find("The profile database " + database + " was read with problems"),
            std::string::npos)
      << run.errors;
  EXPECT_NE(run.errors.find("Line 1: The card DATABASExPROFILE is not one of this block's cards"),
            std::string::npos)
      << run.errors;
  const std::string aside = database + ".read-with-problems";
  EXPECT_NE(run.errors.find(aside), std::string::npos) << run.errors;
  EXPECT_EQ(TestSupport::ReadWholeFile(aside), damaged);
  EXPECT_NE(TestSupport::ReadWholeFile(database).find("\"District 9\""), std::string::npos);
}

// A full disk in a batch run: nobody could answer whether to close without the profiles, so
// the run names the file it could not write, saves nothing and fails as a failed save does.
TEST(ProfileDatabaseRun, AFullDiskIsNamedAndNothingIsSaved) {
  TestSupport::TempDir data;
  const std::string folder = data.File("Tindrel/Korvane");
  std::filesystem::create_directories(folder);
  const std::string database = folder + "/KrvDatabase.krvdb";
  const std::string stored = ProfileFileText::DatabaseWith(
      {"District 3"}, "SELECTEDPROFILE      1\nDEFAULTPROFILE       1\nDEFAULTUNITS         0\n");
  TestSupport::WriteWholeFile(database, stored);
  TestSupport::TempDir dir;
  const std::string project = dir.File("ditch.kvn");
  const std::string text = ProjectBringingAProfile();
  TestSupport::WriteWholeFile(project, text);
  // Below the size of the database with the project's profile added.
  const rlim_t limit = stored.size() + 64;
  ASSERT_GT(text.size(), limit);

  const ProgramRun run = RunOpenRunSave(project, data.Path(), limit);
  EXPECT_EQ(run.exitCode, 255) << run.errors;
  EXPECT_NE(run.errors.find("Error writing file " + database), std::string::npos) << run.errors;
  EXPECT_EQ(run.errors.find("Close without saving the profiles?"), std::string::npos) << run.errors;
  EXPECT_EQ(TestSupport::ReadWholeFile(database), stored);
  EXPECT_EQ(TestSupport::ReadWholeFile(project), text);
}
