// The criteria profile data at the end of a report: the built-in profile's replacement
// profile and riprap classes in both formats and unit systems, on pages after the
// analyses; classes and lists that print less; the block writers' index rulings; the
// trace of one U.S. and one SI report against the stored ones; and the database left as
// it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calcs/profiles/ProfileDatabase.h"
#include "core/KorvaneProject.h"
#include "core/ProfileStore.h"
#include "report/RecordingReportEngine.h"
#include "report/ReportGenerator.h"
#include "report/sections/ProfileReportSection.h"
#include "tests/common/TestSupport.h"
#include "tests/report/ReportTestSupport.h"

using KorvaneProject::EKorvaneProject;
using Report::ReportFormat;

namespace {

class ProfileReportTest : public ReportTest::ReportSectionTest {
 protected:
  void SetUp() override {
    ReportSectionTest::SetUp();
    ProfileDatabase::ResetProfileDatabase();
    ProfileStore::SetDatabaseFolder(m_databaseFolder.Path());
    ProfileDatabase::InitProfileDatabase();
    ReportTest::AddSpillway();
  }
  void TearDown() override {
    ProfileStore::SetDatabaseFolder("");
    ProfileDatabase::ResetProfileDatabase();
    ReportSectionTest::TearDown();
  }

  // Adds the profile to the database and makes it the one in use.
  static void UseProfile(const Profiles::EProfile& profile) {
    ProfileDatabase::AddProfile(profile);
    ProfileDatabase::SelectProfile(ProfileDatabase::GetProfileCount() - 1);
  }

  TestSupport::TempDir m_databaseFolder;
};

class ProfileReportFormats : public ProfileReportTest,
                             public ::testing::WithParamInterface<ReportTest::FormatCase> {};

// A text of the report in U.S. customary and in SI units.
struct Expected {
  const char* us;
  const char* si;
};

// The built-in profile's standard replacement profile, and CLASS I, whose curves give
// average sizes of 12, 9, 6.5 and 4.5 in at 100, 85, 50 and 15 %.
const Expected kProfileTexts[] = {
    {"Selected Profile: Osgard Profile (read-only)",
     "Selected Profile: Osgard Profile (read-only)"},
    {"Culvert Assessment Profiles Culvert Assessment Profile Name: Standard (read-only) "
     "Maximum Excavation Depth: 20 ft Maximum Shallow Cover: 4 ft Maximum Small Pipe Size: 36 in "
     "Minimum Manned Entry Size: 48 in",
     "Culvert Assessment Profiles Culvert Assessment Profile Name: Standard (read-only) "
     "Maximum Excavation Depth: 6.096 m Maximum Shallow Cover: 1.2192 m Maximum Small Pipe Size: "
     "914.4 mm Minimum Manned Entry Size: 1219.2 mm"},
    {"Riprap Classes", "Riprap Classes"},
    // A class's sizes at the class grid's two decimals, in the grid's order and names.
    {"The following values are an 'average' of the size fraction range for the selected riprap "
     "class. D15: 4.50 in D50: 6.50 in D85: 9.00 in D100: 12.00 in",
     "The following values are an 'average' of the size fraction range for the selected riprap "
     "class. D15: 114.30 mm D50: 165.10 mm D85: 228.60 mm D100: 304.80 mm"},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(FormatsAndUnits, ProfileReportFormats,
                         ::testing::ValuesIn(ReportTest::kFormatCases), ReportTest::FormatCaseName);

TEST_P(ProfileReportFormats, TheDocumentEndsWithTheProfilesLimitsAndClasses) {
  const ReportTest::FormatCase c = GetParam();
  const bool pdf = c.format == ReportFormat::kPdf;
  EKorvaneProject::SetUnits(c.si);
  for (const bool include : {true, false}) {
    SCOPED_TRACE(include ? "with profile data" : "without profile data");
    std::string path;
    ASSERT_TRUE(Report::WriteReport(ReportTest::ProjectAnalyses(), c.format,
                                    m_folder.File(include ? "with" : "without"), include, path));
    const std::string text =
        ReportTest::Collapsed(pdf ? ReportTest::PdfText(path) : ReportTest::RtfText(path));
    const std::size_t weir = text.find("Weir Analysis: Spillway");
    ASSERT_NE(weir, std::string::npos);
    for (const Expected& e : kProfileTexts) {
      const std::size_t at = text.find(c.si ? e.si : e.us);
      EXPECT_EQ(at != std::string::npos && at > weir, include) << (c.si ? e.si : e.us);
    }
    // Both formats name the class as the profile dialog does.
    const std::string classThree = "Riprap Class Name: CLASS III Riprap Class Order: 3";
    EXPECT_EQ(text.find(classThree) != std::string::npos, include);
    if (!pdf) {
      continue;
    }
    // The profile data start on a page after the weir's, and the classes on the next.
    const ReportTest::PdfLayout layout = ReportTest::PdfWords(path);
    int weirPage = 0;
    int profilePage = 0;
    int classesPage = 0;
    for (const ReportTest::PdfWord& word : layout.words) {
      if (word.text == "Spillway" && weirPage == 0) {
        weirPage = word.page;
      } else if (word.text == "Selected") {
        profilePage = word.page;
      } else if (word.text == "Classes" && classesPage == 0) {
        classesPage = word.page;
      }
    }
    const int pages = ReportTest::PdfPageCount(path);
    if (include) {
      EXPECT_EQ(profilePage, weirPage + 1);
      EXPECT_EQ(classesPage, profilePage + 1);
      EXPECT_GE(pages, classesPage);
    } else {
      EXPECT_EQ(profilePage, 0);
      EXPECT_EQ(pages, weirPage);
    }
  }
}

TEST_F(ProfileReportTest, TheReportChangesNeitherTheDatabaseNorItsChangedFlag) {
  Profiles::EProfile profile;
  profile.m_name = "District 2";
  UseProfile(profile);
  const int count = ProfileDatabase::GetProfileCount();
  const int selected = ProfileDatabase::GetSelectedProfileIndex();
  const bool changed = ProfileDatabase::HaveProfilesChanged();
  const std::string before = ReportTest::WrittenProject();
  const std::string trace = Trace(ReportFormat::kRtf, true);
  EXPECT_NE(trace.find("Selected Profile: District 2"), std::string::npos);
  EXPECT_EQ(ProfileDatabase::GetProfileCount(), count);
  EXPECT_EQ(ProfileDatabase::GetSelectedProfileIndex(), selected);
  EXPECT_EQ(ProfileDatabase::HaveProfilesChanged(), changed);
  EXPECT_EQ(ReportTest::WrittenProject(), before);
}

// A class whose curves end at 0 in at 100 % prints its other sizes; a class without
// points its name, order and the "average" line; lists that are empty their headings.
TEST_F(ProfileReportTest, SizesOfZeroAndEmptyListsPrintLess) {
  Profiles::EProfile profile;
  profile.m_name = "Sparse";
  profile.m_replacementProfiles.clear();
  Profiles::ERiprapClass fines(12);
  fines.m_name = "Fines";
  // Upper sizes 1, 2 and 0 in, lower 0.5, 1 and 0 in at 15, 50 and 100 %: at 85 % the
  // curves read 2 - 2 x 35 / 50 = 0.6 and 0.3 in.
  fines.m_upperLimit.SetXValues({1.0, 2.0, 0.0});
  fines.m_upperLimit.SetYValues({15.0, 50.0, 100.0});
  fines.m_lowerLimit.SetXValues({0.5, 1.0, 0.0});
  fines.m_lowerLimit.SetYValues({15.0, 50.0, 100.0});
  profile.m_riprapClasses = {fines, Profiles::ERiprapClass(11)};
  UseProfile(profile);
  const std::vector<std::string> lines = ReportTest::TracedTexts(Trace(ReportFormat::kRtf, true));
  const std::string average =
      "The following values are an 'average' of the size fraction range for the selected riprap "
      "class.";
  EXPECT_EQ(
      ReportTest::LinesFrom(lines, "\\nSelected Profile: Sparse", 20),
      (std::vector<std::string>{
          "\\nSelected Profile: Sparse", "Culvert Assessment Profiles",
          "Not available in the current profile", "Riprap Classes", "Riprap Class Name: Fines",
          "Riprap Class Order: 12", average, "D15: 0.75 in", "D50: 1.50 in", "D85: 0.45 in",
          "Riprap Class Name: User Defined", "Riprap Class Order: 11", average}));
  // The empty list says so; an empty paragraph and the page break follow.
  const std::string trace = Trace(ReportFormat::kPdf, true);
  EXPECT_NE(trace.find("TextOut \"Not available in the current profile\"\nEndPara\n"
                       "BeginPara\nTextOut \"\"\nEndPara\nNewPage\nRestoreEngineState 1\n"
                       "RestoreEngineState 2\nBeginKeepTogether\nRestoreEngineState 4\n"
                       "BeginPara\nTextOut \"Riprap Classes\""),
            std::string::npos);
  profile.m_riprapClasses.clear();
  ProfileDatabase::ReplaceCurrentProfile(profile);
  const std::string noClasses = Trace(ReportFormat::kPdf, true);
  const std::string end =
      "RestoreEngineState 2\nRestoreEngineState 2\nBeginPara\nTextOut \"Riprap Classes\"\nEndPara\n"
      "BeginPara\nTextOut \"Not available in the current profile\"\nEndPara\nEndDoc\n";
  EXPECT_EQ(noClasses.substr(noClasses.size() - end.size()), end);
}

namespace {

// A block writer's index and what it prints first.
struct IndexCase {
  const char* name;
  bool riprapClass;
  int index;
  int defaultReplacement;  // of a profile with the replacement profiles "A" and "B"
  bool emptyList;
  const char* first;
};

const IndexCase kIndexCases[] = {
    {"ClassBelowTheList", true, -1, 0, false, "Riprap Class Name: CLASS I"},
    {"ClassBeyondTheList", true, 99, 0, false, "Riprap Class Name: CLASS X"},
    {"ClassInTheList", true, 2, 0, false, "Riprap Class Name: CLASS III"},
    {"NoClasses", true, 0, 0, true, "Not available in the current profile"},
    {"ReplacementInTheList", false, 0, 1, false, "Culvert Assessment Profile Name: A"},
    {"ReplacementOutsideTakesTheDefault", false, 5, 1, false, "Culvert Assessment Profile Name: B"},
    {"ReplacementAndDefaultOutsideTakeTheFirst", false, -3, 7, false,
     "Culvert Assessment Profile Name: A"},
    {"NoReplacementProfiles", false, 0, 0, true, "Not available in the current profile"},
};

class ProfileBlockIndexes : public ProfileReportTest,
                            public ::testing::WithParamInterface<IndexCase> {};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Rulings, ProfileBlockIndexes, ::testing::ValuesIn(kIndexCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(ProfileBlockIndexes, AnIndexOutsideTheListPrintsTheEntryThatStandsForIt) {
  const IndexCase& c = GetParam();
  Profiles::EProfile profile;
  profile.m_name = "Indexes";
  profile.m_replacementProfiles.resize(2);
  profile.m_replacementProfiles[0].m_name = "A";
  profile.m_replacementProfiles[1].m_name = "B";
  profile.m_defaultReplacementProfile = c.defaultReplacement;
  for (int number = 1; number <= 10; ++number) {
    profile.m_riprapClasses.emplace_back(number);
  }
  if (c.emptyList) {
    (c.riprapClass ? profile.m_riprapClasses.clear() : profile.m_replacementProfiles.clear());
  }
  UseProfile(profile);
  Report::ERecordingReportEngine engine(ReportFormat::kRtf);
  Report::EReportGenerator report(engine);
  if (c.riprapClass) {
    Report::WriteRiprapClassReport(report, c.index);
  } else {
    Report::WriteReplacementProfileReport(report, c.index);
  }
  const std::vector<std::string> lines = ReportTest::TracedTexts(engine.Trace());
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), c.first);
  EXPECT_EQ(lines.size(), c.emptyList ? 1u : c.riprapClass ? 7u : 5u);
}

TEST_F(ProfileReportTest, TraceOfTheProfilePagesMatchesTheReferenceInBothUnitSystems) {
  EKorvaneProject::SetTitle("Profile Check");
  EKorvaneProject::SetDesigner("J. Ortiz");
  EKorvaneProject::SetDate(OleDate::FromCalendarDay(3, 5, 2013));
  ExpectTracesMatchReferences("profile", true);
}
