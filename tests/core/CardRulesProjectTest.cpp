// Every card of a project keeps the card rules: a flag holding another digit, text after a
// closing quote (a lost line end that joined two cards), a count of analyses that is no
// count, are each named with their card's own line, and the read is one that a batch run
// does not save; a value outside its range is noted on its own line, kept; the drop inlet's
// own old cards are passed over without a word.
#include <gtest/gtest.h>

#include <string>

#include "core/KorvaneProject.h"
#include "tests/common/EmptyProject.h"
#include "tests/common/FixtureLines.h"
#include "tests/common/TestSupport.h"

using KorvaneProject::EKorvaneProject;

namespace {

using TestSupport::CountOccurrences;

using TestSupport::ResetProject;

class CardRulesProjectTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetProject(); }
  void TearDown() override { ResetProject(); }
};

// Opens the text as a project file: what was said, in one string.
std::string Open(const std::string& text) {
  const TestSupport::TempDir folder;
  const std::string path = folder.File("project.kvn");
  TestSupport::WriteWholeFile(path, text);
  const TestSupport::MessageCollector messages;
  EKorvaneProject::OpenFile(path);
  std::string said;
  for (const auto& shown : messages.Messages()) {
    said += shown.text + "\n";
  }
  return said;
}

// One card of a sound fixture damaged, as a single byte's change or a long value does.
struct DamagedCase {
  std::string name;
  std::string fixture;  // in tests/data
  std::string after;    // the intact text is the first after this one (from the start: empty)
  std::string intact;   // the text from the start of that line (it may run over two lines)
  std::string damaged;
  std::string said;          // said exactly once
  bool withProblems = true;  // a batch run does not save it
};

const std::string kSeventySevens(80, '7');

const DamagedCase kCases[] = {
    // Flags holding another digit.
    {"DefineGutterSlope", "fuzz/project_reader/rational_time.kvn",
     "CURBNAME             \"Curb and Gutter Analysis\"", "DEFINEGUTTERSLOPE    0",
     "DEFINEGUTTERSLOPE    7",
     "- Line {line}: The card DEFINEGUTTERSLOPE holds \"7\", which is neither 0 nor 1; it was read "
     "as 1."},
    {"TimeOfConcentrationEntered", "fuzz/project_reader/rational.kvn",
     "RATNAME              \"Rational Method Analysis\"", "TOCENTERED           0",
     "TOCENTERED           7",
     "- Line {line}: The card TOCENTERED holds \"7\", which is neither 0 nor 1; it was read as 1."},
    {"Cohesive", "lining/two_linings.kvn", "LININGNAME           \"Riprap on the ditch\"",
     "\tCOHESIVE             0", "\tCOHESIVE             7",
     "- Line {line}: The card COHESIVE holds \"7\", which is neither 0 nor 1; it was read as 1."},
    {"TrapezoidalOrTriangular", "fuzz/project_reader/riprap_every_block.kvn",
     "RIPRAPNAME           \"Ten structures\"", "\t\tTRAPORTRI            1",
     "\t\tTRAPORTRI            7",
     "- Line {line}: The card TRAPORTRI holds \"7\", which is neither 0 nor 1; it was read as 1."},
    {"AutoResize", "gradation/gradation_project.kvn", "FILENAME             \"photos/bar.jpg\"",
     "AUTORESIZE           1", "AUTORESIZE           7",
     "- Line {line}: The card AUTORESIZE holds \"7\", which is neither 0 nor 1; it was read as 0."},
    {"Units", "app/rectangular_channel.kvn", "", "UNITS                0", "UNITS                7",
     "The project's header was read with problems:\n- Line {line}: The card UNITS holds \"7\", "
     "which "
     "is neither 0 nor 1; it was read as 1."},
    // Text after a closing quote: a lost line end joined the next card to a quoted value.
    {"ChannelNameJoinedToItsType", "app/rectangular_channel.kvn",
     "CHANNELNAME          \"Rectangular ditch\"",
     "CHANNELNAME          \"Rectangular ditch\"\nCHANNELTYPE          1",
     "CHANNELNAME          \"Rectangular ditch\"xCHANNELTYPE          1",
     "The analysis \"Rectangular ditch\" was read with problems:\n- Line {line}: The card "
     "CHANNELNAME "
     "holds \"xCHANNELTYPE          1\" after its closing quote; that text was not read and will "
     "not be saved."},
    {"TitleJoinedToTheDesigner", "app/rectangular_channel.kvn", "",
     "TITLE                \"Route 12 ditch\"\nDESIGNER             \"A. Engineer\"",
     "TITLE                \"Route 12 ditch\"xDESIGNER             \"A. Engineer\"",
     "The project's header was read with problems:\n- Line {line}: The card TITLE holds "
     "\"xDESIGNER  "
     "           \"A. Engineer\"\" after its closing quote; that text was not read and will not "
     "be saved."},
    {"CountJoinedToTheTitle", "app/rectangular_channel.kvn", "", "NUMCALCS             1\nTITLE",
     "NUMCALCS             1xTITLE",
     "The project's header was read with problems:\n- Line {line}: The card NUMCALCS holds "
     "\"1xTITLE  "
     "              \"Route 12 ditch\"\", which is not a count of analyses; the analyses were "
     "counted as read."},
    // ... or to a number, by a blank.
    {"FlowJoinedToTheWidth", "app/rectangular_channel.kvn",
     "CHANNELNAME          \"Rectangular ditch\"", "FLOW                 100.000000\nWIDTH",
     "FLOW                 100.000000 WIDTH",
     "- Line {line}: The card FLOW holds \"100.000000 WIDTH                10.000000\", which is "
     "not a "
     "number; 100.000000 was used."},
    // Counts of analyses that no count can be.
    {"CountBeyondThirtyTwoBits", "app/rectangular_channel.kvn", "", "NUMCALCS             1",
     "NUMCALCS             4294967297",
     "- Line {line}: The card NUMCALCS holds \"4294967297\", which is not a count of analyses; the "
     "analyses were counted as read."},
    {"CountOfTwoToTheThirtyFirst", "app/rectangular_channel.kvn", "", "NUMCALCS             1",
     "NUMCALCS             2147483648",
     "- Line {line}: The card NUMCALCS holds \"2147483648\", which is not a count of analyses; the "
     "analyses were counted as read."},
    {"CountOfTenThousandDigits", "app/rectangular_channel.kvn", "", "NUMCALCS             1",
     "NUMCALCS             " + std::string(10000, '7'),
     "- Line {line}: The card NUMCALCS holds \"" + kSeventySevens +
         "…\", which is not a count of analyses; the analyses were counted as read."},
    {"NegativeCount", "app/rectangular_channel.kvn", "", "NUMCALCS             1",
     "NUMCALCS             -1",
     "- Line {line}: The card NUMCALCS holds \"-1\", which is not a count of analyses; the "
     "analyses "
     "were counted as read."},
    // A value outside its range, checked once its block is read, is named on its own line
    // (the pier's; the block holds the same keyword on other lines) and kept.
    {"OutOfRangeOnItsOwnLine", "scour/pier_and_unusual.kvn",
     "\tBRIDGESCOURNAME     \"Pier 3 footing\"", "\t\tVELOCITYUPSTREAM   11.020000",
     "\t\tVELOCITYUPSTREAM   -5.000000",
     "- Line {line}: The card VELOCITYUPSTREAM holds -5.000000, which is outside its range; it was "
     "kept as it stands.",
     false},
};

class DamagedProjectCard : public CardRulesProjectTest,
                           public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedProjectCard, IsNamedOnItsOwnLine) {
  const DamagedCase& test = GetParam();
  std::string text = TestSupport::ReadWholeFile(TestSupport::TestDataPath(test.fixture));
  const std::size_t line = TestSupport::LineHolding(text, test.intact, test.after);
  ASSERT_NE(line, 0u) << test.intact;
  text.replace(text.find(test.intact, text.find(test.after)), test.intact.size(), test.damaged);
  const std::string said = Open(text);
  std::string expected = test.said;
  expected.replace(expected.find("{line}"), 6, std::to_string(line));
  EXPECT_EQ(CountOccurrences(said, expected), 1u) << expected << "\n" << said;
  EXPECT_EQ(EKorvaneProject::WasReadWithProblems(), test.withProblems) << said;
}

INSTANTIATE_TEST_SUITE_P(OneCard, DamagedProjectCard, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<DamagedCase>& info) {
                           return info.param.name;
                         });

// The drop inlet's own cards of older files are known and computed again: no word is said,
// and the file can be saved by a batch run.
TEST_F(CardRulesProjectTest, TheDropInletsOldCardsArePassedOverWithoutAWord) {
  const std::string said = Open(TestSupport::ReadWholeFile(
      TestSupport::TestDataPath("fuzz/project_reader/ditch_inlet_local_block.kvn")));
  EXPECT_EQ(said, "");
  EXPECT_FALSE(EKorvaneProject::WasReadWithProblems());
  EXPECT_EQ(EKorvaneProject::GetNumCalcs(), 3);
}

// The same texts intact read without a word.
TEST_F(CardRulesProjectTest, TheIntactFixturesReadWithoutAWord) {
  for (const char* fixture : {"app/rectangular_channel.kvn", "scour/pier_and_unusual.kvn"}) {
    SCOPED_TRACE(fixture);
    ResetProject();
    EXPECT_EQ(Open(TestSupport::ReadWholeFile(TestSupport::TestDataPath(fixture))), "");
  }
}

}  // namespace
