// The damages that used to change a project's or the profile database's data without a word,
// or were refused without a line: a lost line end after a GUID card, a card met twice in its
// block, a keyword damaged inside the detention basin's sub-blocks, text or a quote before a
// text card's opening quote, a NUL byte, a series shorter than its count, text after the end
// card, a photograph opened twice and a profile without its name. Each read now names the damaged
// card with its line, and is one with problems (a batch run saves nothing; the database is kept
// aside before a rewrite).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calcs/profiles/ProfileDatabase.h"
#include "core/KorvaneProject.h"
#include "core/ProfileStore.h"
#include "tests/common/FixtureLines.h"
#include "tests/common/TestSupport.h"

using KorvaneProject::EKorvaneProject;

namespace {

struct NamedDamage {
  const char* name;
  const char* fixture;  // in tests/data
  std::string intact;   // its first occurrence in the fixture is damaged
  std::string damaged;
  // The problem as the read names it, with its line: a line of a fixture of several analyses
  // found by what the damaged file holds there ("{line of xEIR}").
  std::string problem;
};

std::ostream& operator<<(std::ostream& out, const NamedDamage& damage) {
  return out << damage.name;
}

std::string Damaged(const std::string& text, const NamedDamage& damage) {
  std::string damaged = text;
  const std::size_t at = damaged.find(damage.intact);
  EXPECT_NE(at, std::string::npos) << damage.intact;
  return at == std::string::npos ? damaged
                                 : damaged.replace(at, damage.intact.size(), damage.damaged);
}

std::string AllSaid(const TestSupport::MessageCollector& messages) {
  std::string said;
  for (const auto& message : messages.Messages()) {
    said += message.text + "\n";
  }
  return said;
}

class ProjectCardDamageTest : public ::testing::TestWithParam<NamedDamage> {
 protected:
  void TearDown() override {
    EKorvaneProject::ResetAll();
    ProfileDatabase::ResetProfileDatabase();
  }
};

TEST_P(ProjectCardDamageTest, IsNamedWithItsLine) {
  const NamedDamage& damage = GetParam();
  const std::string text = TestSupport::ReadWholeFile(TestSupport::TestDataPath(damage.fixture));
  const TestSupport::TempDir dir;
  const std::string path = dir.File("damaged.kvn");
  const std::string damaged = Damaged(text, damage);
  TestSupport::WriteWholeFile(path, damaged);
  EKorvaneProject::ResetAll();
  ProfileDatabase::ResetProfileDatabase();
  const TestSupport::MessageCollector messages;
  EKorvaneProject::OpenFile(path);
  EXPECT_TRUE(EKorvaneProject::WasReadWithProblems());
  const std::string said = AllSaid(messages);
  const std::string problem = TestSupport::WithLinesOf(damaged, damage.problem);
  EXPECT_NE(said.find(problem), std::string::npos) << problem << "\n" << said;
}

INSTANTIATE_TEST_SUITE_P(
    Cards, ProjectCardDamageTest,
    ::testing::Values(
        // The line end after a GUID card lost: the card after it was dropped.
        NamedDamage{"NoSlopeGuid", "app/noslope_deck.kvn", "aabbccddeeff\n\tNOSLOPENAME",
                    "aabbccddeeff \tNOSLOPENAME",
                    "Line 6: The card NOSLOPEGUID holds \"00112233-4455-6677-8899-aabbccddeeff "
                    "\tNOSLOPENAME         \"Bridge deck\"\", which is a GUID followed by other "
                    "text; the GUID was used, and the text after it was not read and will not be "
                    "saved."},
        NamedDamage{"BridgeScourGuid", "scour/abutment_froehlich.kvn",
                    "0d2b4a6c8e10\n\tBRIDGESCOURNAME", "0d2b4a6c8e10x\tBRIDGESCOURNAME",
                    "Line {line of 0d2b4a6c8e10x}: The card BRIDGESCOURGUID holds "
                    "\"5a3c1e2f-9b7d-4c6a-8e1f-"
                    "0d2b4a6c8e10x\tBRIDGESCOURNAME"},
        NamedDamage{"DigitalGradationGuid", "gradation/gradation_project.kvn",
                    "2a6b8f0e1d35\n\tDIGIGRADNAME", "2a6b8f0e1d35 \tDIGIGRADNAME",
                    "Line {line of 2a6b8f0e1d35 \tDIGIGRADNAME}: The card DIGIGRADGUID holds"},
        NamedDamage{"DetentionGuid", "fuzz/project_reader/detention.kvn",
                    "dcc16897af75\nMINQDRAWDOWN", "dcc16897af75 MINQDRAWDOWN",
                    "Line {line of dcc16897af75 MINQDRAWDOWN}: The card DETENTIONGUID holds "
                    "\"cb4d673b-7efa-4100-b514-"
                    "dcc16897af75 MINQDRAWDOWN 1.500000\", which is a GUID followed by other "
                    "text"},
        NamedDamage{"SourceGuid", "fuzz/project_reader/rational_time.kvn", "dd358d340a93\nSOLUTION",
                    "dd358d340a93 SOLUTION",
                    "Line {line of dd358d340a93 SOLUTION}: The card SOURCEGUID holds "
                    "\"4f1f4447-0bd9-4f45-a7c1-dd358d340a93 "
                    "SOLUTION             1\", which is a GUID followed by other text"},
        // A keyword read in any case: xSERIES is a second XSERIES.
        NamedDamage{"SecondXSeries", "app/noslope_deck.kvn", "YSERIES              2\n0.0",
                    "xSERIES              2\n0.0",
                    "Line 22: The card xSERIES stands a second time in this block, which holds "
                    "it once (the first, XSERIES, on line 19); the value read last was used."},
        NamedDamage{"SecondTitle", "app/noslope_deck.kvn", "\"Deck drainage\"\n",
                    "\"Deck drainage\"\ntitle \"Deck\"\n",
                    "Line 5: The card title stands a second time in this block, which holds it "
                    "once (the first, TITLE, on line 4); the value read last was used."},
        // A keyword damaged inside the detention basin's sub-blocks, which hold no foreign
        // cards.
        NamedDamage{"StorageCard", "fuzz/project_reader/detention.kvn", "\nSTORAGETYPE ",
                    "\nxTORAGETYPE ",
                    "Line {line of xTORAGETYPE}: The card xTORAGETYPE is not one of this block's "
                    "cards; the rest of "
                    "the analysis was not read."},
        NamedDamage{"GeometryCard", "fuzz/project_reader/detention.kvn", "STORKNOWNGEOM\nLENGTH",
                    "STORKNOWNGEOM\nxENGTH",
                    "Line {line of xENGTH}: The card xENGTH is not one of this block's cards; the "
                    "rest of the "
                    "analysis was not read."},
        NamedDamage{
            "StructureOpening", "fuzz/project_reader/detention.kvn", "\nWEIR\nNAME", "\nxEIR\nNAME",
            "Line {line of xEIR}: The card xEIR is not one of this block's cards; it was not read "
            "and will not be saved."},
        NamedDamage{"OutflowEnd", "fuzz/project_reader/detention.kvn", "\nENDDISCHARGEDATA",
                    "\nxNDDISCHARGEDATA",
                    "Line {line of xNDDISCHARGEDATA}: The card xNDDISCHARGEDATA is not one of this "
                    "block's cards; the "
                    "rest of the analysis was not read."},
        // Text between the keyword and the opening quote.
        NamedDamage{"TextBeforeTheTitle", "app/noslope_deck.kvn", "TITLE                \"",
                    "TITLE               x\"",
                    "Line 4: The card TITLE holds \"x\" before its opening quote; that text was "
                    "not read and will not be saved."},
        NamedDamage{"TextBeforeANote", "app/noslope_deck.kvn", "NOSLOPENOTES        \"",
                    "NOSLOPENOTES x      \"",
                    "The card NOSLOPENOTES holds \"x\" before its opening quote"},
        // A line end turned into a blank after a keyword that stands alone on its line: the
        // card joined to it was dropped.
        NamedDamage{"TimeJoinedToItsFirstCard", "fuzz/project_reader/rational.kvn",
                    "\tTIME\nTOTALTIME", "\tTIME TOTALTIME",
                    "Line {line of \tTIME TOTALTIME}: The keyword TIME, which stands alone on its "
                    "line, is followed by "
                    "\"TOTALTIME            20.312000\"; that text was not read and will not be "
                    "saved."},
        NamedDamage{"AnalysisJoinedToItsName", "app/noslope_deck.kvn", "NOSLOPEINLETCALC\n",
                    "NOSLOPEINLETCALC\t",
                    "Line 5: The keyword NOSLOPEINLETCALC, which stands alone on its line, is "
                    "followed by \"NOSLOPEGUID"},
        NamedDamage{"SeriesEndJoinedToAFilterLayer", "fuzz/project_reader/riprap_filter_layers.kvn",
                    "ENDXYSERIES\n\t\t\t\tNAME", "ENDXYSERIES \t\t\t\tNAME",
                    "Line {line of ENDXYSERIES \t\t\t\tNAME}: The keyword ENDXYSERIES, which "
                    "stands alone on its line, is "
                    "followed by \"NAME"},
        // A line end between two quoted cards turned into a byte above 0x7F, which makes the
        // line Windows-1252.
        NamedDamage{"TitleJoinedToTheDesignerByAByteAbove7F", "damaged/stray_line.kvn",
                    "ditch\"\nDESIGNER",
                    "ditch\"\xe9"
                    "DESIGNER",
                    "Line 4: The card TITLE holds \"\xc3\xa9"
                    "DESIGNER"},
        NamedDamage{"PhotographNameJoinedToItsPath",
                    "fuzz/project_reader/culvert_assessment_new.kvn", "\"Inlet\"\nPATH",
                    "\"Inlet\"\x81PATH",
                    "Line {line of \"Inlet\"\x81PATH}: The card NAME holds \"\xc2\x81PATH"},
        // The program never writes a text without its opening quote.
        NamedDamage{"TitleWithoutItsOpeningQuote", "damaged/stray_line.kvn",
                    "TITLE                \"Route", "TITLE                xRoute",
                    "Line 4: The card TITLE holds \"xRoute 12 ditch\"\", which has a closing "
                    "quote but no opening quote; the text was read without it."},
        // Cards that their blocks hold once, written as fields of their own.
        NamedDamage{"StormValueTurnedIntoTheNext", "fuzz/project_reader/rational.kvn",
                    "VAR1                 2.0", "VAR2                 2.0",
                    "Line {line after VAR2                 2.0}: The card VAR2 stands a second "
                    "time in this "
                    "block, which holds it once (the first on line {line of VAR2                 "
                    "2.0})"},
        NamedDamage{
            "ScalePointTurnedIntoItsY", "gradation/gradation_project.kvn", "FIRSTPOINTX          0",
            "FIRSTPOINTy          0",
            "Line {line of FIRSTPOINTY}: The card FIRSTPOINTY stands a second time in this block, "
            "which holds it once (the first, FIRSTPOINTy, on line {line of FIRSTPOINTy})"},
        NamedDamage{"InletChannelGivenTwice", "fuzz/project_reader/ditch_inlet_project_channel.kvn",
                    "DITCH_INLET_SELCHANNEL 3\n",
                    "DITCH_INLET_SELCHANNEL 3\nDITCH_INLET_SELCHANNEL 0\n",
                    "Line {line of DITCH_INLET_SELCHANNEL 0}: The card DITCH_INLET_SELCHANNEL "
                    "stands a second time in this block"},
        // A time of concentration's source whose GUID names no analysis is refused like every
        // damaged link.
        NamedDamage{"SourceGuidOfNoAnalysis", "fuzz/project_reader/rational_time.kvn",
                    "SOURCEGUID           4f1f4447-0bd9-4f45-a7c1-dd358d340a93",
                    "SOURCEGUID           4f1f4447-0bd9-4f45-a7c1-dd358d340a94",
                    "Line {line of dd358d340a94}: The card SOURCEGUID holds "
                    "4f1f4447-0bd9-4f45-a7c1-dd358d340a94, "
                    "which names no channel analysis of the project; its local data are used."},
        // A NUL byte, which no save writes, dropped in silence joined the digits on either
        // side of it.
        NamedDamage{"NulInAFlow", "app/rectangular_channel.kvn", "FLOW                 100",
                    std::string("FLOW                 1") + '\0' + "0",
                    "Line {line of FLOW                 1}: The line \"FLOW                 "
                    "10.000000\" held a NUL byte, which "
                    "no card holds; it was read without it, which joined the text on either side "
                    "of it."},
        NamedDamage{"NulInASeriesValue", "app/noslope_deck.kvn", "\n10.000000\n",
                    std::string("\n10") + '\0' + "000000\n",
                    "Line 21: The line \"10000000\" held a NUL byte"},
        NamedDamage{"NulInATime", "fuzz/project_reader/rational.kvn", "TOTALTIME            20.312",
                    std::string("TOTALTIME            ") + '\0' + "0.312",
                    "Line {line of TOTALTIME }: The line \"TOTALTIME            0.312000\" held a "
                    "NUL byte"},
        NamedDamage{"NulInAProfileName", "fuzz/project_reader/seed1.kvn", "\"District 4\"",
                    std::string("\"District ") + '\0' + "\"",
                    "Line 17: The line \"PROFILENAME          \"District \"\" held a NUL byte"},
        NamedDamage{"NulInTheHeader", "app/noslope_deck.kvn", "NUMCALCS             1",
                    std::string("NUMCALCS             1") + '\0',
                    "Line 3: The line \"NUMCALCS             1\" held a NUL byte"},
        // A quote where no text begins: in the padding before a text, in place of a series
        // value's first digit.
        NamedDamage{"QuoteBeforeTheTitlesQuote", "app/noslope_deck.kvn", "TITLE                \"",
                    "TITLE               \"\"",
                    "Line 4: The card TITLE holds \"\"\" before its opening quote; that text was "
                    "not read and will not be saved."},
        NamedDamage{"QuoteInTheNotesPadding", "app/noslope_deck.kvn", "NOSLOPENOTES        \"",
                    "NOSLOPENOTES  \"     \"",
                    "The card NOSLOPENOTES holds \"\"\" before its opening quote"},
        NamedDamage{"QuoteForASeriesValuesFirstDigit", "app/noslope_deck.kvn", "\n10.000000\n",
                    "\n\"0.000000\n",
                    "Line 21: The line \"\"0.000000\" begins with a quote, where no text begins; "
                    "it was read without the quote."},
        // A series shorter than its count.
        NamedDamage{"SeriesShorterThanItsCount", "app/noslope_deck.kvn",
                    "XSERIES              2\n0.000000\n10.000000\n",
                    "XSERIES              2\n0.000000\n",
                    "Line 19: The count XSERIES 2 stands before 1 value line only; the values read "
                    "were kept, and a save counts them."},
        // Anything but blank lines after the end card.
        NamedDamage{"ProjectAppendedAfterTheEnd", "app/noslope_deck.kvn", "ENDOFFILE\n",
                    "ENDOFFILE\nKORVANEPROJECT\nNUMCALCS             0\nENDOFFILE",
                    "Line 27: The file goes on after its end card ENDOFFILE with "
                    "\"KORVANEPROJECT\"; what follows the end was not read and will not be saved."},
        NamedDamage{"StrayTextAfterBlankLinesAfterTheEnd", "app/noslope_deck.kvn", "ENDOFFILE\n",
                    "ENDOFFILE\n\n \t\nstray",
                    "Line 29: The file goes on after its end card ENDOFFILE with \"stray\""},
        // A photograph's opening card given twice, or its end card lost.
        NamedDamage{
            "PhotoGivenTwice", "fuzz/project_reader/culvert_assessment_new.kvn", "\nPHOTO\n",
            "\nPHOTO\nPHOTO\n",
            "Line {line after PHOTO\nPHOTO}: The card PHOTO stands a second time in this block, "
            "which holds it once (the first on line {line of PHOTO\nPHOTO}); the value read last "
            "was used."},
        NamedDamage{
            "PhotoWithoutItsEnd", "fuzz/project_reader/culvert_assessment_new.kvn",
            "ENDPHOTO\n\nPHOTO\n", "\n\nPHOTO\n",
            "Line {line of PHOTO\nNAME                 \"Outlet\"}: The card PHOTO stands a second "
            "time "
            "in this block, which holds it once (the first on line {line of PHOTO\nNAME      "
            "           \"Inlet\"})"},
        // A keyword with a value is a damaged card, never a block of another version.
        NamedDamage{"DamagedHeaderCard", "app/noslope_deck.kvn", "TITLE                \"",
                    "TITLEx               \"",
                    "The project's header was read with problems:\n- Line 4: The card TITLEx is "
                    "not one of this block's cards; it was not read and will not be saved."}),
    [](const ::testing::TestParamInfo<NamedDamage>& info) { return info.param.name; });

// A damaged header card is no analysis: the project's count of analyses holds.
TEST_F(ProjectCardDamageTest, DamagedHeaderCardIsNoAnalysis) {
  const TestSupport::TempDir dir;
  const std::string path = dir.File("damaged.kvn");
  std::string text = TestSupport::ReadWholeFile(TestSupport::TestDataPath("app/noslope_deck.kvn"));
  text.replace(text.find("TITLE "), 6, "TITLEx");
  TestSupport::WriteWholeFile(path, text);
  const TestSupport::MessageCollector messages;
  EKorvaneProject::OpenFile(path);
  EXPECT_EQ(EKorvaneProject::GetNumCalcs(), 1);
  EXPECT_EQ(AllSaid(messages).find("were read"), std::string::npos) << AllSaid(messages);
}

// A code outside its list is kept as the read's note says: the save writes it back.
TEST_F(ProjectCardDamageTest, CodeOutOfItsListIsSavedAsRead) {
  const std::string path = TestSupport::TestDataPath("damaged/gradation_choice_out_of_list.kvn");
  const TestSupport::MessageCollector messages;
  EKorvaneProject::OpenFile(path);
  EXPECT_NE(AllSaid(messages).find("GRADATIONTYPE holds 7, which is not one of its choices; it "
                                   "was kept as it stands."),
            std::string::npos);
  EXPECT_NE(TestSupport::WrittenProject().find("GRADATIONTYPE        7\n"), std::string::npos);
}

class DatabaseCardDamageTest : public ::testing::TestWithParam<NamedDamage> {
 protected:
  void SetUp() override { ProfileStore::SetDatabaseFolder(m_folder.Path()); }
  void TearDown() override {
    ProfileDatabase::ResetProfileDatabase();
    ProfileStore::SetDatabaseFolder("");
  }
  TestSupport::TempDir m_folder;
};

// The user's database as a run starts with it: the damage is named with its line, and the
// file as read is kept aside.
TEST_P(DatabaseCardDamageTest, IsNamedWithItsLine) {
  const NamedDamage& damage = GetParam();
  const std::string text =
      TestSupport::ReadWholeFile(TestSupport::TestDataPath(damage.fixture)).substr(1);
  TestSupport::WriteWholeFile(m_folder.File("KrvDatabase.krvdb"), Damaged(text, damage));
  ProfileDatabase::ResetProfileDatabase();
  const TestSupport::MessageCollector messages;
  ProfileDatabase::ApplyStartSettings();
  const std::string said = AllSaid(messages);
  EXPECT_NE(said.find("will be kept as"), std::string::npos) << said;
  EXPECT_NE(said.find(damage.problem), std::string::npos) << said;
}

INSTANTIATE_TEST_SUITE_P(
    Cards, DatabaseCardDamageTest,
    ::testing::Values(
        NamedDamage{"SecondXConvert", "fuzz/profile_file_reader/database.txt", "YCONVERT",
                    "xCONVERT",
                    "The card xCONVERT stands a second time in this block, which holds it once "
                    "(the first, XCONVERT, on line "},
        NamedDamage{"TextBeforeAProfileName", "fuzz/profile_file_reader/database.txt",
                    "PROFILENAME          \"", "PROFILENAME         x\"",
                    "The card PROFILENAME holds \"x\" before its opening quote; that text was "
                    "not read and will not be saved."},
        NamedDamage{"ProfileJoinedToItsName", "fuzz/profile_file_reader/database.txt",
                    "PROFILE\nPROFILENAME", "PROFILE PROFILENAME",
                    "The keyword PROFILE, which stands alone on its line, is followed by "
                    "\"PROFILENAME          \"Yard profile\"\""},
        NamedDamage{"SeriesLabelsJoinedByAByteAbove7F", "fuzz/profile_file_reader/database.txt",
                    "Dimension\"\nYNAME", "Dimension\"\xf0YNAME",
                    "The card XNAME holds \"\xc3\xb0YNAME"},
        // A profile without its name, a replacement profile without its own.
        NamedDamage{"ProfileWithoutItsName", "fuzz/profile_file_reader/database.txt",
                    "PROFILENAME          \"Yard profile\"\n", "",
                    "Line 2: The block PROFILE holds no card PROFILENAME, which identifies it; it "
                    "was read with that card's default."},
        NamedDamage{"ReplacementProfileWithoutItsName", "fuzz/profile_file_reader/database.txt",
                    "REPLACEMENTPROFILENAME \"Standard (read-only)\"\n", "",
                    "Line 6: The block REPLACEMENTPROFILE holds no card REPLACEMENTPROFILENAME"},
        NamedDamage{"NulInAProfileDatabaseName", "fuzz/profile_file_reader/database.txt",
                    "\"Yard profile\"", std::string("\"Yard profil") + '\0' + "\"",
                    "Line 3: The line \"PROFILENAME          \"Yard profil\"\" held a NUL byte"},
        NamedDamage{"SeriesShorterThanItsCountInAProfile", "fuzz/profile_file_reader/database.txt",
                    "XSERIES              4\n6.000000\n", "XSERIES              4\n",
                    "Line 46: The count XSERIES 4 stands before 3 value lines only"},
        NamedDamage{"ProfileNameWithoutItsOpeningQuote", "fuzz/profile_file_reader/database.txt",
                    "PROFILENAME          \"Yard", "PROFILENAME          xYard",
                    "The card PROFILENAME holds \"xYard profile\"\", which has a closing quote "
                    "but no opening quote; the text was read without it."}),
    [](const ::testing::TestParamInfo<NamedDamage>& info) { return info.param.name; });

}  // namespace
