/*
 * Reads and writes whole project files through the static interface of EKorvaneProject and checks
 * both the text and the state that results. The project and the profile database are global, and
 * reading adds calculators to those already present, so the round-trip tests write, reset, read
 * back and write again, then compare the two texts. The saving tests work in a temporary
 * directory, where they compare the file's contents and the list of entries to show that a failed
 * save changed nothing and left no extra file behind.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "calcs/profiles/ProfileDatabase.h"
#include "core/AtomicFile.h"
#include "core/KeywordCards.h"
#include "core/KorvaneProject.h"
#include "tests/common/ProjectFixture.h"
#include "tests/common/TestCalculators.h"
#include "tests/common/TestSupport.h"

using KorvaneProject::EKorvaneProject;
using TestSupport::ETestCalc;
using TestSupport::ScratchFile;
using namespace ZovCalcs;

namespace {

// GoogleTest builds a new fixture object for each test, so each one starts with its own temporary
// directory. Tests that compare its entries with an exact list rely on that.
class ProjectFileTest : public TestSupport::ProjectFixture {
 protected:
  // A failed write is recorded by EXPECT_TRUE but does not stop the test; the caller then gets
  // whatever text reached the file.
  static std::string Written() {
    ScratchFile file;
    EXPECT_TRUE(EKorvaneProject::Write(file.get()));
    return file.Contents();
  }

  // Reads the text into the project as a project file.
  static bool ReadText(const std::string& text) {
    // The result is that of Read, which is false when the text ends before the closing ENDOFFILE;
    // what was read up to there stays in the project.
    ScratchFile file(text);
    return EKorvaneProject::Read(file.get());
  }

  // The cast gives null for a calculator of another class. Callers use the result unchecked, so
  // the index must be that of a test calculator.
  static ETestCalc* TestCalc(int index) {
    return dynamic_cast<ETestCalc*>(EKorvaneProject::GetCalcAt(index));
  }

  static bool HasMessageStartingWith(const TestSupport::MessageCollector& messages,
                                     const std::string& start) {
    for (const auto& message : messages.Messages()) {
      // rfind with position 0 can match only at the very start, so this is a prefix test that does
      // not search the rest of the message.
      if (message.text.rfind(start, 0) == 0) {
        return true;
      }
    }
    return false;
  }

  TestSupport::TempDir m_dir;
};

// The DATE card holds month, day and year in that order. It has to agree with the date that the
// test below sets.
const char kHeaderOfEmptyProject[] =
    "KORVANEPROJECT\n"
    "UNITS                0\n"
    "NUMCALCS             0\n"
    "TITLE                \"\"\n"
    "DESIGNER             \"\"\n"
    "DATE                 3 14 2025\n"
    "NOTES                \"\"\n";

}  // namespace

TEST_F(ProjectFileTest, EmptyProjectIsHeaderProfileBlockAndEndOfFile) {
  EKorvaneProject::SetDate(OleDate::FromCalendarDay(3, 14, 2025));
  ProfileDatabase::InitProfileDatabase();
  ScratchFile builtIn;
  // The profile's own writer supplies the expected block, so this test fixes only the block's
  // opening lines and its place in the project file.
  ASSERT_TRUE(ProfileDatabase::GetProfile(0).WriteToFile(builtIn.get()));
  const std::string profileBlock = builtIn.Contents();
  ASSERT_EQ(profileBlock.rfind("PROFILE\nPROFILENAME          \"Osgard Profile (read-only)\"\n", 0),
            0u);
  // Six empty lines after the header, the built-in profile's block, four more, and the
  // closing keyword without a line end.
  const std::string expected = std::string(kHeaderOfEmptyProject) + std::string(6, '\n') +
                               profileBlock + std::string(4, '\n') + "ENDOFFILE";
  EXPECT_EQ(Written(), expected);
  EKorvaneProject::ResetAll();
  // The file holds the built-in profile's block, yet after reading there must be one profile only,
  // selected and not flagged as changed. With no calculators the current index is -1.
  EXPECT_TRUE(ReadText(expected));
  EXPECT_EQ(EKorvaneProject::GetNumCalcs(), 0);
  EXPECT_EQ(EKorvaneProject::GetCurrentCalcIndex(), -1);
  EXPECT_EQ(ProfileDatabase::GetProfileCount(), 1);
  EXPECT_EQ(ProfileDatabase::GetSelectedProfileIndex(), 0);
  EXPECT_FALSE(ProfileDatabase::HaveProfilesChanged());
  EXPECT_EQ(Written(), expected);
}

TEST_F(ProjectFileTest, UnregisteredAnalysesRoundTripByteForByte) {
  // With no factory the program knows the kind's keywords but cannot create its calculator. The
  // blocks are then kept as text, listed as unavailable and written back as they were read.
  TestSupport::RegisterKindWithoutFactory(DITCHINLET);
  TestSupport::MessageCollector messages;
  ASSERT_TRUE(EKorvaneProject::OpenFile(TestSupport::TestDataPath("unregistered_blocks.kvn")));
  EXPECT_TRUE(EKorvaneProject::GetUnits());
  EXPECT_EQ(EKorvaneProject::GetTitle(), "Route 9 crossing");
  EXPECT_EQ(EKorvaneProject::GetDesigner(), "J. Br\xc3\xb8nsted");
  // Inches appear as two single quotes because a double quote delimits the text in the file. The
  // last line looks like a UNITS card but belongs to the notes, so the units stay SI.
  EXPECT_EQ(EKorvaneProject::GetNotes(),
            "Check the 24'' culvert first.\nFlow from the 30\xc2\xba bend.\nUNITS 0");
  OleDate::CalendarDay day;
  ASSERT_TRUE(OleDate::ToCalendarDay(EKorvaneProject::GetDate(), day));
  // Packs the date into one number for a single comparison: 2025 * 10000 + 3 * 100 + 14 =
  // 20250314.
  EXPECT_EQ(day.year * 10000 + day.month * 100 + day.day, 20250314);
  // The names inside the blocks, "Outlet apron" and "Inlet 2", stay in the kept text. The project
  // lists the blocks under the kind's general name, the second one with a number.
  EXPECT_EQ(Names(), (std::vector<std::string>{"Median/Ditch Drop-Inlet Analysis",
                                               "Median/Ditch Drop-Inlet Analysis 2"}));
  EXPECT_FALSE(EKorvaneProject::IsCalcAvailable(0));
  EXPECT_FALSE(EKorvaneProject::IsCalcAvailable(1));
  EXPECT_EQ(EKorvaneProject::GetCalcType(1), DITCHINLET);
  // An unavailable analysis still reports its type, but CountCalcsOfType leaves it out. NUMCALCS
  // in the written header does include it.
  EXPECT_EQ(EKorvaneProject::CountCalcsOfType(DITCHINLET), 0);
  EXPECT_EQ(EKorvaneProject::ProjectSeries().GetNumPoints(), 2);
  // The project's profile joined the database and is the one in use.
  EXPECT_EQ(ProfileDatabase::GetSelectedProfileIndex(), 1);
  EXPECT_EQ(ProfileDatabase::GetProfile(1).GetName(), "District 4");

  const std::string first = Written();
  EXPECT_NE(first.find("NUMCALCS             2\n"), std::string::npos);
  // The TITLE card inside the block must come back as part of the block; it did not replace the
  // project's title, as checked above.
  EXPECT_NE(
      first.find("DITCHINLETCALC\nDITCHINLETNAME       \"Inlet 2\"\n"
                 "DITCHINLETGUID       0f0e0d0c-0b0a-4908-8706-050403020100\n"
                 "D50                  0.820000\nTITLE                \"not the project title\"\n"
                 "END_DITCH_INLET_CALC\n"),
      std::string::npos);
  // A block nested in an unregistered one is kept inside it.
  EXPECT_NE(first.find("DITCHINLETCALC\nDITCHINLETNAME       \"Outlet apron\"\nCHANNELCALC\n"
                       "CHANNELNAME          \"embedded\"\nENDCHANNELCALC\n"
                       "D50                  1.250000\nEND_DITCH_INLET_CALC\n"),
            std::string::npos);
  EXPECT_NE(first.find("PROFILE\nPROFILENAME          \"District 4\"\n"
                       "DEFAULTCULVREPLACEMENTPROFILE 0\nDEFAULTRIPRAP        2\nENDPROFILE\n"),
            std::string::npos);
  // A series read from a file opens with its keyword once.
  EXPECT_EQ(TestSupport::CountOccurrences(first, "PROJECTXYSERIES"), 1u);
  EXPECT_NE(first.find("PROJECTXYSERIES\nSERIESNAME"), std::string::npos);

  // Both resets are needed before reading back: calculators and profiles from the first read would
  // otherwise still be there when the second text is compared.
  EKorvaneProject::ResetAll();
  ProfileDatabase::ResetProfileDatabase();
  ASSERT_TRUE(ReadText(first));
  EXPECT_EQ(Written(), first);
  EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(ProjectFileTest, ProjectBuiltInMemoryRoundTrips) {
  EKorvaneProject::SetUnits(true);
  EKorvaneProject::SetTitle("Culvert 24\" at Sta. 3+50");
  EKorvaneProject::SetDesigner("Zo\xc3\xab M\xc3\xbcller");
  // The second and third lines imitate cards. They must come back as notes and must not touch the
  // units or the title, although each stands on a line of its own.
  EKorvaneProject::SetNotes("First line with a \"quote\"\nUNITS 0\nTITLE \"x\"\n");
  EKorvaneProject::SetDate(OleDate::FromCalendarDay(12, 31, 1999));
  EKorvaneProject::ProjectSeries().SetName("Stage-storage");
  EKorvaneProject::ProjectSeries().AddPoint(0.0, 0.0, "");
  EKorvaneProject::ProjectSeries().AddPoint(2.5, 1250.0, "");
  EKorvaneProject::AddCalc(CHANNEL);
  EKorvaneProject::AddCalc(WEIR);
  EKorvaneProject::GetCalcAt(0)->SetFlow(12.5);
  const std::string channelGuid = EKorvaneProject::GetCalcAt(0)->GetGuidText();
  const std::string first = Written();

  EKorvaneProject::ResetAll();
  ASSERT_TRUE(ReadText(first));
  EXPECT_TRUE(EKorvaneProject::GetUnits());
  // Writing turns each double quote into two single quotes, so the title comes back changed once.
  // The second writing finds no double quote left, which is why the two texts can still be equal.
  EXPECT_EQ(EKorvaneProject::GetTitle(), "Culvert 24'' at Sta. 3+50");
  EXPECT_EQ(EKorvaneProject::GetDesigner(), "Zo\xc3\xab M\xc3\xbcller");
  EXPECT_EQ(EKorvaneProject::GetNotes(), "First line with a ''quote''\nUNITS 0\nTITLE ''x''\n");
  EXPECT_EQ(Names(), (std::vector<std::string>{"Channel Analysis", "Weir Analysis"}));
  EXPECT_EQ(EKorvaneProject::GetCalcAt(0)->GetFlow(), 12.5);
  EXPECT_EQ(EKorvaneProject::GetCalcAt(0)->GetGuidText(), channelGuid);
  // The calculator read last becomes the current one, here the weir at index 1.
  EXPECT_EQ(EKorvaneProject::GetCurrentCalcIndex(), 1);
  EXPECT_EQ(EKorvaneProject::ProjectSeries().GetNumPoints(), 2);
  EXPECT_EQ(Written(), first);
}

TEST_F(ProjectFileTest, InvalidDateIsWrittenAsMinusOnesAndReadBackInvalid) {
  EKorvaneProject::SetDate(OleDate::Date{});
  const std::string text = Written();
  EXPECT_NE(text.find("\nDATE                 -1 -1 -1\n"), std::string::npos);
  // A valid date is set first, so that the invalid one checked below must come from the file and
  // cannot be left over from before.
  EKorvaneProject::SetDate(OleDate::Now());
  ASSERT_TRUE(ReadText(text));
  EXPECT_FALSE(EKorvaneProject::GetDate().valid);
  // 2024 is a leap year: February 30 does not exist and makes the date invalid, while February 29
  // is accepted. Neither card makes the reading itself fail.
  ASSERT_TRUE(ReadText("DATE 2 30 2024\nENDOFFILE"));
  EXPECT_FALSE(EKorvaneProject::GetDate().valid);
  ASSERT_TRUE(ReadText("DATE 2 29 2024\nENDOFFILE"));
  EXPECT_TRUE(EKorvaneProject::GetDate().valid);
}

namespace {

struct UnitsCase {
  const char* card;
  bool si;
};

class UnitsCardTest : public TestSupport::ProjectFixture,
                      public ::testing::WithParamInterface<UnitsCase> {};

}  // namespace

TEST_P(UnitsCardTest, AnyNonZeroIntegerSelectsSI) {
  // Starts from the opposite setting, so the test passes only if the card really sets the units. A
  // card with text or nothing in place of the number must select the non-SI units too, not leave
  // the setting alone.
  EKorvaneProject::SetUnits(!GetParam().si);
  ScratchFile file(std::string(GetParam().card) + "\nENDOFFILE");
  ASSERT_TRUE(EKorvaneProject::Read(file.get()));
  EXPECT_EQ(EKorvaneProject::GetUnits(), GetParam().si);
}

INSTANTIATE_TEST_SUITE_P(Units, UnitsCardTest,
                         ::testing::Values(UnitsCase{"UNITS                1", true},
                                           UnitsCase{"UNITS -3", true}, UnitsCase{"units 0", false},
                                           UnitsCase{"UNITS si", false},
                                           UnitsCase{"UNITS", false}));

TEST_F(ProjectFileTest, KeywordsMatchInAnyCaseAndCrLfReads) {
  // Each line ends in CR LF. The CR must not cling to a keyword, which would then be unknown, or
  // to a value: the name has to be "c" exactly.
  ASSERT_TRUE(
      ReadText("korvaneProject\r\nTitle \"Lower\"\r\nChannelCalc\r\nTESTNAME \"c\"\r\n"
               "endchannelcalc\r\nEndOfFile\r\n"));
  EXPECT_EQ(EKorvaneProject::GetTitle(), "Lower");
  EXPECT_EQ(Names(), std::vector<std::string>{"c"});
}

TEST_F(ProjectFileTest, MissingEndOfFileIsReportedAndKeepsWhatWasRead) {
  TestSupport::WriteWholeFile(m_dir.File("cut.kvn"),
                              "KORVANEPROJECT\nTITLE \"Cut\"\nCHANNELCALC\nENDCHANNELCALC\n"
                              "WEIRCALC\nENDWEIRCALC\n");
  TestSupport::MessageCollector messages;
  // OpenFile returns false although both calculators were read and stay in the project, so a false
  // result does not mean that the project is unchanged.
  EXPECT_FALSE(EKorvaneProject::OpenFile(m_dir.File("cut.kvn")));
  EXPECT_EQ(EKorvaneProject::GetNumCalcs(), 2);
  EXPECT_EQ(EKorvaneProject::GetTitle(), "Cut");
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_NE(messages.Messages()[0].text.find("incomplete"), std::string::npos);
  EXPECT_NE(messages.Messages()[0].text.find(m_dir.File("cut.kvn")), std::string::npos);
}

TEST_F(ProjectFileTest, TruncatedBlockIsIncomplete) {
  EXPECT_FALSE(ReadText("KORVANEPROJECT\nWEIRCALC\nTESTNAME \"w\"\n"));
  EXPECT_EQ(Names(), std::vector<std::string>{"w"});
  TestSupport::RegisterKindWithoutFactory(DITCHINLET);
  // The kept block never reaches its END_DITCH_INLET_CALC, so the ENDOFFILE inside it does not
  // count as the end of the project.
  EXPECT_FALSE(ReadText("KORVANEPROJECT\nDITCHINLETCALC\nD50 1\nENDOFFILE"));
}

TEST_F(ProjectFileTest, OpeningClosesOnlyItsOwnStream) {
  TestSupport::WriteWholeFile(m_dir.File("a.kvn"), "TITLE \"A\"\nENDOFFILE");
  ScratchFile other;
  ASSERT_TRUE(EKorvaneProject::OpenFile(m_dir.File("a.kvn")));
  // The other stream was opened before the project file and must still accept text afterwards; the
  // same goes for stdout below.
  EXPECT_TRUE(KeywordCards::WriteTextLine("still open", other.get()));
  EXPECT_EQ(other.Contents(), "still open\n");
  EXPECT_EQ(std::fflush(stdout), 0);
  EXPECT_FALSE(std::ferror(stdout));
}

TEST_F(ProjectFileTest, UnopenablePathChangesNothing) {
  EKorvaneProject::SetPath("/jobs/a.kvn");
  EXPECT_FALSE(EKorvaneProject::OpenFile(m_dir.File("missing.kvn")));
  EXPECT_EQ(EKorvaneProject::GetPath(), "/jobs/a.kvn");
}

TEST_F(ProjectFileTest, OpeningASecondProjectAppendsItsCalculators) {
  TestSupport::WriteWholeFile(
      m_dir.File("a.kvn"),
      "TITLE \"A\"\nDESIGNER \"Ann\"\nUNITS 1\nCHANNELCALC\nENDCHANNELCALC\n"
      "ENDOFFILE");
  TestSupport::WriteWholeFile(m_dir.File("b.txt"), "TITLE \"T\"\nENDOFFILE");
  TestSupport::WriteWholeFile(m_dir.File("C.KVN"),
                              "TITLE \"C\"\nUNITS 0\nWEIRCALC\nENDWEIRCALC\nENDOFFILE");
  TestSupport::MessageCollector messages;
  // Calculators add up over the files, while a header value changes only where a later file has
  // its card: C.KVN brings a title and units but no designer, so "Ann" stays. The text file is
  // refused for its extension, and since the previous path is a.kvn, it never became the project's
  // path.
  EKorvaneProject::OpenFiles({m_dir.File("a.kvn"), m_dir.File("b.txt"), m_dir.File("C.KVN")});
  EXPECT_EQ(Names(), (std::vector<std::string>{"Channel Analysis", "Weir Analysis"}));
  EXPECT_EQ(EKorvaneProject::GetTitle(), "C");
  EXPECT_EQ(EKorvaneProject::GetDesigner(), "Ann");
  EXPECT_FALSE(EKorvaneProject::GetUnits());
  EXPECT_EQ(EKorvaneProject::GetPath(), m_dir.File("C.KVN"));
  EXPECT_EQ(EKorvaneProject::GetPreviousPath(), m_dir.File("a.kvn"));
  EXPECT_EQ(EKorvaneProject::GetName(), "C.KVN");
  EXPECT_EQ(EKorvaneProject::GetMainWindowTitle(), "Korvane - C.KVN");
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text,
            "Error reading file: filetype not recognized " + m_dir.File("b.txt"));
}

TEST_F(ProjectFileTest, ClassifiesOnlyTheProjectExtension) {
  EXPECT_EQ(EKorvaneProject::ClassifyFileExtension("/jobs/Bridge 3.kvn"), 1);
  EXPECT_EQ(EKorvaneProject::ClassifyFileExtension("C:\\Jobs\\BRIDGE.KVN"), 1);
  EXPECT_EQ(EKorvaneProject::ClassifyFileExtension("/jobs/db.krvdb"), 0);
  // The ".kvn" here belongs to the folder; only the last part of the path may decide.
  EXPECT_EQ(EKorvaneProject::ClassifyFileExtension("/jobs.kvn/readme"), 0);
}

TEST_F(ProjectFileTest, DatabaseBlockNeverChangesTheProjectOrTheUsersSettings) {
  // Inside the DATABASE block the cards for title, units and selection are passed over, and only
  // the profile is taken in. The TITLE before the block is the project's own and must survive the
  // one inside.
  ASSERT_TRUE(
      ReadText("TITLE \"Kept\"\nDATABASE\nPROFILE\nPROFILENAME \"Shared\"\nENDPROFILE\n"
               "SELECTEDPROFILE 3\nDEFAULTPROFILE 2\nDEFAULTUNITS 1\nUNITS 1\n"
               "TITLE \"inside\"\nENDDATABASE\nENDOFFILE"));
  EXPECT_EQ(EKorvaneProject::GetTitle(), "Kept");
  EXPECT_FALSE(EKorvaneProject::GetUnits());
  // Its profile joined the user's; the user's selection stayed.
  EXPECT_EQ(ProfileDatabase::GetSelectedProfileIndex(), 0);
  EXPECT_EQ(ProfileDatabase::GetProfileCount(), 2);
  EXPECT_EQ(ProfileDatabase::GetProfile(1).GetName(), "Shared");
}

TEST_F(ProjectFileTest, SaveCreatesThePhotographsFolderBesideTheProject) {
  EKorvaneProject::AddCalc(CHANNEL);
  EKorvaneProject::AddCalc(WEIR);
  // Only the second calculator has a photograph, yet the checks below expect both to be asked to
  // copy into the folder. The folder's name is the project's file name without its extension, plus
  // "_Images".
  TestCalc(1)->m_photo = "/photos/inlet.jpg";
  EKorvaneProject::SetPath(m_dir.File("Bridge 3.kvn"));
  ASSERT_TRUE(EKorvaneProject::SaveFile(m_dir.File("Bridge 3.kvn")));
  EXPECT_TRUE(std::filesystem::is_directory(m_dir.File("Bridge 3_Images")));
  EXPECT_EQ(TestCalc(0)->m_copiedInto, std::vector<std::string>{"Bridge 3_Images"});
  EXPECT_EQ(TestCalc(1)->m_copiedInto, std::vector<std::string>{"Bridge 3_Images"});
  EXPECT_EQ(EKorvaneProject::GetName(), "Bridge 3.kvn");
}

TEST_F(ProjectFileTest, PhotographsAreRelinkedAfterReadingAndOnlyForTheNewCalculators) {
  EKorvaneProject::AddCalc(CHANNEL);
  TestCalc(0)->m_photo = "/old/a.jpg";
  ASSERT_TRUE(
      ReadText("WEIRCALC\nPHOTO \"/new/b.jpg\"\nENDWEIRCALC\nCURBCALC\nENDCURBCALC\nENDOFFILE"));
  // The calculator that was there before the reading keeps its photograph as it is: relinking
  // covers just those that this file added.
  EXPECT_TRUE(TestCalc(0)->m_relinkedPhotos.empty());
  // The weir's photograph was already read when it was relinked.
  EXPECT_EQ(TestCalc(1)->m_relinkedPhotos, std::vector<std::string>{"/new/b.jpg"});
  // The curb has no PHOTO card but is still asked to relink, and records an empty path.
  EXPECT_EQ(TestCalc(2)->m_relinkedPhotos, std::vector<std::string>{""});
}

TEST_F(ProjectFileTest, RefusingCalculatorLeavesThePreviousFileUntouched) {
  const std::string path = m_dir.File("job.kvn");
  EKorvaneProject::AddCalc(CHANNEL);
  EKorvaneProject::AddCalc(WEIR);
  ASSERT_TRUE(EKorvaneProject::SaveFile(path));
  const std::string before = TestSupport::ReadWholeFile(path);
  EKorvaneProject::SetTitle("Changed");
  // The calculator refuses in the middle of a project that saved well a moment ago. The old file
  // must keep its old title, and the directory must hold no temporary file.
  TestCalc(1)->m_refuseToWrite = true;
  TestSupport::MessageCollector messages;
  EXPECT_FALSE(EKorvaneProject::SaveFile(path));
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text, "Problem saving data.");
  EXPECT_EQ(TestSupport::ReadWholeFile(path), before);
  EXPECT_EQ(m_dir.Entries(), std::vector<std::string>{"job.kvn"});
}

TEST_F(ProjectFileTest, WriterFailingPartWayLeavesThePreviousFileUntouched) {
  const std::string path = m_dir.File("job.kvn");
  TestSupport::WriteWholeFile(path, "previous");
  std::string error;
  EXPECT_FALSE(AtomicFile::WriteFile(
      path, [](std::FILE* out) { return std::fputs("half of it", out) >= 0 && false; }, error));
  EXPECT_NE(error.find(path), std::string::npos);
  EXPECT_EQ(TestSupport::ReadWholeFile(path), "previous");
  EXPECT_EQ(m_dir.Entries(), std::vector<std::string>{"job.kvn"});
}

// A full disk, in the header and inside an analysis's block: the save fails with one
// message that names the file and the system's cause, and the old file stays.
TEST_F(ProjectFileTest, FullDiskLeavesThePreviousFileUntouchedAndSaysWhy) {
  const std::string path = m_dir.File("job.kvn");
  // Writing past the file size limit fails with EFBIG, so its system text is the cause that the
  // message must end with.
  const std::string expected =
      "Error writing file\ncannot write " + path + ": " + std::strerror(EFBIG);
  // Each pass puts 64 KiB, well above the 4 KiB limit, in a different place: first in the notes of
  // the header, then in a calculator's name with the notes emptied, so that the header itself is
  // short.
  for (const bool inTheHeader : {true, false}) {
    TestSupport::WriteWholeFile(path, "previous");
    EKorvaneProject::DeleteAllCalcs();
    EKorvaneProject::SetNotes(inTheHeader ? std::string(64 * 1024, 'n') : std::string());
    if (!inTheHeader) {
      EKorvaneProject::AddCalc(CHANNEL);
      EKorvaneProject::GetCalcAt(0)->SetName(std::string(64 * 1024, 'c'));
    }
    std::string shown;
    // The child can write no file larger than 4 KiB.
    EXPECT_TRUE(TestSupport::HoldsUnderFileSizeLimit(4096, [&path, &expected] {
      // A failed EXPECT would be recorded in the child process alone. The outcome therefore goes
      // back as the return value, and the details are printed to stderr.
      TestSupport::MessageCollector messages;
      const bool saved = EKorvaneProject::SaveFile(path);
      const bool oneMessage = messages.Messages().size() == 1;
      if (!oneMessage || messages.Messages()[0].text != expected) {
        std::fprintf(stderr, "%zu messages, the first: %s\n", messages.Messages().size(),
                     messages.Messages().empty() ? "" : messages.Messages()[0].text.c_str());
      }
      return !saved && oneMessage && messages.Messages()[0].text == expected;
    })) << (inTheHeader ? "header" : "analysis block");
    EXPECT_EQ(TestSupport::ReadWholeFile(path), "previous");
    EXPECT_EQ(m_dir.Entries(), std::vector<std::string>{"job.kvn"});
  }
}

TEST_F(ProjectFileTest, SaveThroughALinkUpdatesTheTargetAndKeepsItsPermissions) {
  const std::string target = m_dir.File("real.kvn");
  const std::string link = m_dir.File("link.kvn");
  TestSupport::WriteWholeFile(target, "previous");
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  // The link's target is relative, so it is resolved against the folder of the link and not the
  // working directory.
  std::filesystem::create_symlink("real.kvn", link);
  EKorvaneProject::SetTitle("Through the link");
  ASSERT_TRUE(EKorvaneProject::SaveFile(link));
  // Replacing the file at the link's own path would turn the link into a plain file, so the save
  // has to follow it to the target first.
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_NE(TestSupport::ReadWholeFile(target).find("Through the link"), std::string::npos);
  struct stat info {};
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  // The mask drops the bits for the file type and keeps the permission bits, which must still be
  // the 0640 set above.
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(m_dir.Entries(), (std::vector<std::string>{"link.kvn", "real.kvn"}));
}

TEST_F(ProjectFileTest, SaveAsFollowsTheNewPathOnSuccess) {
  EKorvaneProject::SetPath(m_dir.File("old.kvn"));
  ASSERT_TRUE(EKorvaneProject::SaveAs(m_dir.File("new.kvn")));
  EXPECT_EQ(EKorvaneProject::GetPath(), m_dir.File("new.kvn"));
  // The old path stays the previous path: photographs not copied are still found there.
  EXPECT_EQ(EKorvaneProject::GetPreviousPath(), m_dir.File("old.kvn"));
  EXPECT_EQ(EKorvaneProject::GetName(), "new.kvn");
  EXPECT_TRUE(EKorvaneProject::IsFileKnown());
  // After SaveAs the window title shows the full path, whereas after opening files it shows the
  // file name alone.
  EXPECT_EQ(EKorvaneProject::GetMainWindowTitle(), "Korvane - " + m_dir.File("new.kvn"));
  EXPECT_NE(TestSupport::ReadWholeFile(m_dir.File("new.kvn")).find("ENDOFFILE"), std::string::npos);
}

TEST_F(ProjectFileTest, SaveAsFailureRestoresTheOldPath) {
  // Two calls give the project both a current and a previous path. The failed SaveAs must restore
  // the pair, not just the current one.
  EKorvaneProject::SetPath(m_dir.File("older.kvn"));
  EKorvaneProject::SetPath(m_dir.File("old.kvn"));
  EKorvaneProject::SetName("old.kvn");
  TestSupport::MessageCollector messages;
  // The folder does not exist, so the file cannot be created there and SaveAs fails after it was
  // given the new path.
  const std::string bad = m_dir.File("no such folder/new.kvn");
  EXPECT_FALSE(EKorvaneProject::SaveAs(bad));
  EXPECT_EQ(EKorvaneProject::GetPath(), m_dir.File("old.kvn"));
  EXPECT_EQ(EKorvaneProject::GetPreviousPath(), m_dir.File("older.kvn"));
  EXPECT_EQ(EKorvaneProject::GetName(), "old.kvn");
  // Setting a path and a name does not make the file known, and neither does a save that failed;
  // the successful SaveAs in the test above does.
  EXPECT_FALSE(EKorvaneProject::IsFileKnown());
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_TRUE(HasMessageStartingWith(messages, "Error writing file!"));
}
