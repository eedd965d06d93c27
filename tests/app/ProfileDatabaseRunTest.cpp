// A batch run that starts with a damaged profile database: the problems go to standard
// error, and the file as read is kept aside before the run rewrites it.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>
#include <string>

#include "tests/calcs/profiles/ProfileFileText.h"
#include "tests/common/TestSupport.h"

namespace {

struct ProgramRun {
  int exitCode = 0;
  std::string errors;
};

// "openrunsave" on the path, with the user's data folder given.
ProgramRun RunOpenRunSave(const std::string& path, const std::string& dataFolder) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(dataFolder));
  process.setProcessEnvironment(environment);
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
