// Where the blocks of a project file end, found from the text before any reader sees it.
#include <gtest/gtest.h>

#include <string>

#include "core/ProjectFileLayout.h"
#include "core/ZovCalcs.h"

namespace {

using ProjectFileLayout::BlockExtent;

struct ExtentCase {
  std::string name;
  std::string keyword;  // the begin keyword of the block, whose line precedes the text
  std::string text;
  std::string inside;  // the part of the text that belongs to the block
  bool closed;
};

const ExtentCase kExtents[] = {
    {"OwnEndCard", "CHANNELCALC", "WIDTH 1\nENDCHANNELCALC\nWEIRCALC\n",
     "WIDTH 1\nENDCHANNELCALC\n", true},
    {"EndCardInAnyCaseAndWithCarriageReturns", "NOSLOPEINLETCALC",
     "\tdeckwidth 3\r\nendnoslopeinletcalc\r\r\nENDOFFILE",
     "\tdeckwidth 3\r\nendnoslopeinletcalc\r\r\n", true},
    {"NestedKindOpensAndCloses", "LININGCALC",
     "LININGTYPE 1\nCHANNELCALC\nWIDTH 4\nENDCHANNELCALC\nENDLININGCALC\nCHANNELCALC\n",
     "LININGTYPE 1\nCHANNELCALC\nWIDTH 4\nENDCHANNELCALC\nENDLININGCALC\n", true},
    {"RiprapHoldsItsChannelAndWeir", "RIPRAPCALC",
     "CHANNELCALC\nENDCHANNELCALC\n\nWEIRCALC\nENDWEIRCALC\nENDRIPRAPCALC\nRIPRAPCALC\n",
     "CHANNELCALC\nENDCHANNELCALC\n\nWEIRCALC\nENDWEIRCALC\nENDRIPRAPCALC\n", true},
    {"RationalHoldsACurb", "RATIONALCALC", "TIME\nCURBCALC\nENDCURBCALC\nENDRATIONALCALC\n",
     "TIME\nCURBCALC\nENDCURBCALC\nENDRATIONALCALC\n", true},
    // A damaged sub-block end stays inside: the block's own end card still closes it.
    {"DamagedSubBlockEnd", "RIPRAPCALC",
     "PIER\n\t\tBASECLASS\nq\tENDBASECLASS\nENDPIER\nENDRIPRAPCALC\nRIPRAPCALC\n",
     "PIER\n\t\tBASECLASS\nq\tENDBASECLASS\nENDPIER\nENDRIPRAPCALC\n", true},
    // The nested channel's end card is damaged: the lining's end closes both.
    {"EnclosingEndClosesADamagedNestedBlock", "LININGCALC",
     "CHANNELCALC\nWIDTH 4\nqENDCHANNELCALC\nENDLININGCALC\nCHANNELCALC\n",
     "CHANNELCALC\nWIDTH 4\nqENDCHANNELCALC\nENDLININGCALC\n", true},
    // The riprap's channel end card is damaged: its weir still opens inside the riprap.
    {"NextHeldBlockClosesADamagedNestedBlock", "RIPRAPCALC",
     "CHANNELCALC\nqENDCHANNELCALC\nWEIRCALC\nENDWEIRCALC\nENDRIPRAPCALC\nWEIRCALC\n",
     "CHANNELCALC\nqENDCHANNELCALC\nWEIRCALC\nENDWEIRCALC\nENDRIPRAPCALC\n", true},
    {"CutBeforeTheNextAnalysis", "RIPRAPCALC", "PIER\nqENDRIPRAPCALC\nRIPRAPCALC\nENDRIPRAPCALC\n",
     "PIER\nqENDRIPRAPCALC\n", false},
    {"CutBeforeAKindItDoesNotHold", "CHANNELCALC", "WIDTH 1\nWEIRCALC\nENDWEIRCALC\n", "WIDTH 1\n",
     false},
    {"CutBeforeTheEndOfFile", "WEIRCALC", "WEIRNAME \"A\"\nENDOFFILE\n", "WEIRNAME \"A\"\n", false},
    {"CutBeforeTheProjectSeries", "CURBCALC", "NOTES \"x\"\nPROJECTXYSERIES\nENDXYSERIES\n",
     "NOTES \"x\"\n", false},
    {"ACardOfTheProjectInsideStays", "BRIDGESCOURCALC", "TITLE \"pier\"\nENDBRIDGESCOURCALC\n",
     "TITLE \"pier\"\nENDBRIDGESCOURCALC\n", true},
    {"RunsToTheEndOfTheText", "DETENTIONCALC", "STORAGE\n", "STORAGE\n", false},
    {"ProjectSeriesRepeatsItsKeyword", "PROJECTXYSERIES",
     "PROJECTXYSERIES\nSERIESNAME \"s\"\nENDXYSERIES\nENDOFFILE\n",
     "PROJECTXYSERIES\nSERIESNAME \"s\"\nENDXYSERIES\n", true},
    {"DatabaseHoldsProfiles", "DATABASE", "PROFILE\nENDPROFILE\nENDDATABASE\nCHANNELCALC\n",
     "PROFILE\nENDPROFILE\nENDDATABASE\n", true},
    {"ProfileCutBeforeAnAnalysis", "PROFILE", "PROFILENAME \"A\"\nqENDPROFILE\nCHANNELCALC\n",
     "PROFILENAME \"A\"\nqENDPROFILE\n", false},
};

class BlockExtentTest : public ::testing::TestWithParam<ExtentCase> {};

TEST_P(BlockExtentTest, EndsWhereItsOwnBytesEnd) {
  const ExtentCase& test = GetParam();
  const BlockExtent extent = ProjectFileLayout::FindBlockEnd(test.text, 0, test.keyword);
  EXPECT_EQ(test.text.substr(0, extent.end), test.inside);
  EXPECT_EQ(extent.closed, test.closed);
}

INSTANTIATE_TEST_SUITE_P(Blocks, BlockExtentTest, ::testing::ValuesIn(kExtents),
                         [](const ::testing::TestParamInfo<ExtentCase>& info) {
                           return info.param.name;
                         });

struct UnknownCase {
  std::string name;
  std::string keyword;
  std::string text;
  std::string inside;
  int typeId;  // the kind whose end keyword closes it
  bool ownEnd;
};

const UnknownCase kUnknownBlocks[] = {
    {"MisspeltBeginEndsAtTheKindsEnd", "CHANELCALC",
     "CHANNELNAME \"A\"\nENDCHANNELCALC\nCHANNELCALC\nENDCHANNELCALC\n",
     "CHANNELNAME \"A\"\nENDCHANNELCALC\n", ZovCalcs::CHANNEL, false},
    {"OwnEndCard", "FUTURECALC", "X 1\nENDFUTURECALC\nCHANNELCALC\n", "X 1\nENDFUTURECALC\n", -1,
     true},
    {"HeldBlocksOpenAndClose", "LININGCAL",
     "CHANNELCALC\nENDCHANNELCALC\nLININGTYPE 1\nENDLININGCALC\nWEIRCALC\n",
     "CHANNELCALC\nENDCHANNELCALC\nLININGTYPE 1\nENDLININGCALC\n", ZovCalcs::LINING, false},
    // A held block whose end is damaged ends with the span.
    {"HeldBlockCutShort", "DITxHINLETCALC",
     "CHANNELCALC\nENDCHANNELCALq\nEND_DITCH_INLET_CALC\nWEIRCALC\n",
     "CHANNELCALC\nENDCHANNELCALq\nEND_DITCH_INLET_CALC\n", ZovCalcs::DITCHINLET, false},
    // Without an end of its own it swallows neither the next analysis nor the project's cards.
    {"NoEndStopsBeforeTheNextAnalysis", "FUTURECALC",
     "X 1\n\nY\n\nCHANNELCALC\nENDCHANNELCALC\nENDOFFILE\n", "X 1\n\nY\n", -1, false},
    {"NoEndStopsBeforeAProjectCard", "STRAY", "X 1\nDATE 2 29 2024\nENDOFFILE\n", "X 1\n", -1,
     false},
};

class UnknownBlockExtentTest : public ::testing::TestWithParam<UnknownCase> {};

TEST_P(UnknownBlockExtentTest, KeepsItsOwnLinesOnly) {
  const UnknownCase& test = GetParam();
  std::size_t budget = 4 * test.text.size();
  const ProjectFileLayout::UnknownExtent extent =
      ProjectFileLayout::FindUnknownBlockEnd(test.text, 0, test.keyword, budget);
  EXPECT_EQ(test.text.substr(0, extent.end), test.inside);
  EXPECT_EQ(extent.typeId, test.typeId);
  EXPECT_EQ(extent.ownEnd, test.ownEnd);
}

// Once the budget of the search for own ends is spent, a block ends as one without an end of
// its own: a file of many such lines reads in linear time.
TEST(ProjectFileLayoutTest, ASpentSearchBudgetEndsTheBlockBeforeTheNextKnownOne) {
  const std::string text = "X 1\nCHANNELCALC\nENDCHANNELCALC\nENDFUTURECALC\n";
  std::size_t budget = 10;
  EXPECT_EQ(ProjectFileLayout::FindUnknownBlockEnd(text, 0, "FUTURECALC", budget).end, 4u);
  EXPECT_EQ(budget, 0u);
  budget = 4 * text.size();
  EXPECT_EQ(ProjectFileLayout::FindUnknownBlockEnd(text, 0, "FUTURECALC", budget).end, text.size());
  EXPECT_EQ(budget, 3 * text.size());
}

INSTANTIATE_TEST_SUITE_P(Blocks, UnknownBlockExtentTest, ::testing::ValuesIn(kUnknownBlocks),
                         [](const ::testing::TestParamInfo<UnknownCase>& info) {
                           return info.param.name;
                         });

// Damage gives lower-case letters, punctuation and bytes of other alphabets as often as
// capitals: any line that is no card of the project and no kind's keyword opens a span.
TEST(ProjectFileLayoutTest, EveryLineThatIsNoKnownCardOpensAnUnknownSpan) {
  for (const char* keyword : {"CHANELCALC", "END_OF_NOTHING2", "CHANxELCALC", "CHAN.ELCALC",
                              "CHAN\xC3\xA9LCALC", "lines\""}) {
    EXPECT_TRUE(ProjectFileLayout::IsUnknownBlockKeyword(keyword)) << keyword;
  }
  for (const char* keyword : {"", "CHANNELCALC", "channelcalc", "ENDCHANNELCALC", "PROJECTXYSERIES",
                              "KORVANEPROJECT", "TITLE", "NAME"}) {
    EXPECT_FALSE(ProjectFileLayout::IsUnknownBlockKeyword(keyword)) << keyword;
  }
}

TEST(ProjectFileLayoutTest, AProjectOpensWithItsFirstCard) {
  struct Case {
    std::string text;
    bool project;
  };
  const Case cases[] = {
      {"KORVANEPROJECT\nUNITS 0\n", true},
      {"\n  \r\nKORVANEPROJECT\r\n", true},
      {"\xEF\xBB\xBFKORVANEPROJECT\n", true},
      {"korvaneproject", true},
      {"", false},
      {"\n\n", false},
      {"TITLE \"A\"\nENDOFFILE", true},
      {"CURBCALC\nCURBCALC\n", true},
      {"Title page\nKORVANEPROJECT\n", false},
      {"Notes on KORVANEPROJECT\n", false},
      {"RIPRAPCALCS\n", false},
      {std::string("\x89PNG\r\n\x1A\n\0\0\0", 11), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ProjectFileLayout::IsProjectText(c.text), c.project) << c.text;
  }
}

}  // namespace
