#include "core/CardTable.h"

#include <gtest/gtest.h>

#include "core/CardReadReport.h"

#include "tests/common/TestSupport.h"

using namespace KeywordCards;
using TestSupport::ScratchFile;

namespace {

struct Point {
  double z = 0.0;
  bool WriteToFile(std::FILE* out) const { return WriteDoubleCard("Z", z, out); }
  bool ReadFromFile(std::FILE* in) {
    Card card;
    if (!ReadCard(in, card)) {
      return false;
    }
    z = CardReal(card);
    return true;
  }
};

struct Sample {
  std::string name;
  double depth = 0.0;
  int count = 0;
  bool wet = false;
  std::vector<Point> points;
  std::string notes;
  int shape = 0;
};

const CardTable<Sample>& SampleCards() {
  static const CardTable<Sample> table(
      CardLayout{"\t"},
      {WithLayout(TextCard("NAME", &Sample::name), CardLayout{"\t", 20, true}),
       RealCard("DEPTH", &Sample::depth), IntCard("COUNT", &Sample::count),
       WithLayout(FlagCard("WET", &Sample::wet), CardLayout{"", 0}),
       RowsCard("POINTS", &Sample::points, &Point::WriteToFile, &Point::ReadFromFile, 1000),
       NotesCard("NOTES", &Sample::notes), ChoiceCard("SHAPE", &Sample::shape, 3)});
  return table;
}

std::string Written(const Sample& sample) {
  ScratchFile file;
  EXPECT_TRUE(SampleCards().WriteBlock(sample, "", "SAMPLE", "ENDSAMPLE", file.get()));
  return file.Contents();
}

bool Read(const std::string& text, Sample& sample) {
  ScratchFile file(text);
  return SampleCards().Read(sample, file.get(), "ENDSAMPLE");
}

}  // namespace

// The table's layout places every keyword: indented, padded to 20 characters with or
// without the indent counted, or followed by a single blank.
TEST(CardTableTest, WritesEveryCardInItsLayout) {
  Sample sample{"Reach \"B\"", 3.7e-8, -2, true, {{0.123456789}, {2.5}}, "", 0};
  EXPECT_EQ(Written(sample),
            "SAMPLE\n"
            "\tNAME                \"Reach ''B''\"\n"
            "\tDEPTH                3.7e-08 \n"
            "\tCOUNT                -2\n"
            "WET 1\n"
            "\tPOINTS               2\n"
            "Z                    0.123456789\n"
            "Z                    2.500000\n"
            "\tNOTES                \"\"\n"
            "\tSHAPE                0\n"
            "ENDSAMPLE\n");
}

TEST(CardTableTest, ReadsBackWhatItWrote) {
  const Sample original{"Reach 7",         -1234.5678901234567, 7, true,
                        {{1e9}, {-4e-12}}, "two\nlines",        2};
  const std::string text = Written(original);
  Sample read;
  ASSERT_TRUE(Read(text.substr(text.find('\n') + 1), read));
  EXPECT_EQ(read.name, original.name);
  EXPECT_NEAR(read.depth, original.depth, 1e-9 * 1234.6);
  EXPECT_EQ(read.count, 7);
  EXPECT_TRUE(read.wet);
  ASSERT_EQ(read.points.size(), 2u);
  EXPECT_EQ(read.points[0].z, 1e9);
  EXPECT_EQ(read.points[1].z, -4e-12);
  EXPECT_EQ(read.notes, "two\nlines");
  EXPECT_EQ(read.shape, 2);
}

// Keywords match in any case; cards of no field are passed over.
TEST(CardTableTest, SkipsUnknownCardsAndIgnoresKeywordCase) {
  Sample read;
  ASSERT_TRUE(Read("depth 2.5\nCOLOUR blue\n\tCount 4\nendsample\nDEPTH 9\n", read));
  EXPECT_EQ(read.depth, 2.5);
  EXPECT_EQ(read.count, 4);
}

struct IncompleteCase {
  const char* name;
  const char* text;
  std::size_t pointsKept;
};

class CardTableIncompleteTest : public ::testing::TestWithParam<IncompleteCase> {};

// A block without its end keyword, a negative count, or fewer rows than counted is
// incomplete; what was read stays, and a count never sizes the list ahead of its rows.
TEST_P(CardTableIncompleteTest, ReportsTheBlockIncomplete) {
  Sample read;
  EXPECT_FALSE(Read(GetParam().text, read));
  EXPECT_EQ(read.depth, 1.5);
  EXPECT_EQ(read.points.size(), GetParam().pointsKept);
}

INSTANTIATE_TEST_SUITE_P(
    Cards, CardTableIncompleteTest,
    ::testing::Values(IncompleteCase{"NoEndKeyword", "DEPTH 1.5\nCOUNT 2\n", 0},
                      IncompleteCase{"NegativeCount", "DEPTH 1.5\nPOINTS -1\nENDSAMPLE\n", 0},
                      IncompleteCase{"CountAboveItsBound", "DEPTH 1.5\nPOINTS 1001\nZ 1\n", 0},
                      IncompleteCase{"FewerRowsThanCounted", "DEPTH 1.5\nPOINTS 5\nZ 1\nZ 2\n", 3}),
    [](const ::testing::TestParamInfo<IncompleteCase>& info) { return info.param.name; });

struct ProblemCase {
  const char* name;
  const char* text;
  const char* problem;
};

class CardTableProblemTest : public ::testing::TestWithParam<ProblemCase> {};

// A damaged value reads as stored files expect (0, or the first choice) and is noted once,
// naming the card; a sound block notes nothing.
TEST_P(CardTableProblemTest, NotesTheDamagedCardOnce) {
  CardReadReport report;
  Sample read;
  {
    CardReadReport::Scope scope(report);
    Read(GetParam().text, read);
  }
  if (*GetParam().problem == '\0') {
    EXPECT_TRUE(report.Empty()) << report.Problems().front();
  } else {
    ASSERT_EQ(report.Problems().size(), 1u);
    EXPECT_EQ(report.Problems().front(), GetParam().problem);
    EXPECT_EQ(read.depth, 0.0);
    EXPECT_EQ(read.shape, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cards, CardTableProblemTest,
    ::testing::Values(
        ProblemCase{"Sound", "DEPTH -2.5e-3x\nCOUNT +4\nSHAPE 2\nNAME \"a\"\nENDSAMPLE\n", ""},
        ProblemCase{"WordsForANumber", "DEPTH ten feet\nDEPTH ten feet\nENDSAMPLE\n",
                    "The card DEPTH holds \"ten feet\", which is not a number; 0 was used."},
        ProblemCase{"NoValue", "DEPTH\nENDSAMPLE\n",
                    "The card DEPTH holds \"\", which is not a number; 0 was used."},
        ProblemCase{"ChoiceOutsideItsList", "SHAPE 99\nENDSAMPLE\n",
                    "The card SHAPE holds 99, which is not one of its choices; the first "
                    "choice was used."},
        ProblemCase{"ImpossibleCount", "POINTS 2147483647\nZ 1\nENDSAMPLE\n",
                    "The count POINTS 2147483647 is outside 0 to 1000; the rest of the analysis "
                    "was not read."}),
    [](const ::testing::TestParamInfo<ProblemCase>& info) { return info.param.name; });

// An unclosed quote in a name ends at the end of its line; notes read on to their quote.
TEST(CardTableTest, AnUnclosedNameEndsWithItsLine) {
  Sample read;
  ASSERT_TRUE(Read("NAME \"Reach\nDEPTH 2.5\nNOTES \"one\ntwo\"\nENDSAMPLE\n", read));
  EXPECT_EQ(read.name, "Reach");
  EXPECT_EQ(read.depth, 2.5);
  EXPECT_EQ(read.notes, "one\ntwo");
}

struct Reach {
  Sample upstream;
  Sample downstream;
  Point outlet;
};

const CardTable<Reach>& ReachCards() {
  static const CardTable<Reach> table(
      CardLayout{},
      {BlockCard("UPSTREAM", &Reach::upstream, SampleCards, "ENDSAMPLE"),
       BlockCard("DOWNSTREAM", &Reach::downstream, SampleCards, "ENDSAMPLE"),
       ObjectCard("OUTLET", &Reach::outlet, &Point::WriteToFile, &Point::ReadFromFile)});
  return table;
}

// Nested blocks and members with their own readers keep their values through a round trip.
TEST(CardTableTest, NestedBlocksRoundTrip) {
  Reach reach;
  reach.upstream.depth = 0.123456789;
  reach.downstream.points = {{3.7e-8}};
  reach.outlet.z = -2.5;
  ScratchFile file;
  ASSERT_TRUE(ReachCards().WriteBlock(reach, "", "REACH", "ENDREACH", file.get()));
  const std::string text = file.Contents();
  EXPECT_NE(text.find("\nOUTLET\nZ                    -2.500000\nENDREACH\n"), std::string::npos)
      << text;
  ScratchFile in(text.substr(text.find('\n') + 1));
  Reach read;
  ASSERT_TRUE(ReachCards().Read(read, in.get(), "ENDREACH"));
  EXPECT_EQ(read.upstream.depth, 0.123456789);
  ASSERT_EQ(read.downstream.points.size(), 1u);
  EXPECT_EQ(read.downstream.points[0].z, 3.7e-8);
  EXPECT_EQ(read.outlet.z, -2.5);
}

namespace {

struct Coded {
  int code = 0;
};

const CardTable<Coded>& CodedCards() {
  static const CardTable<Coded> table(CardLayout{}, {KeptChoiceCard("CODE", &Coded::code, 3)});
  return table;
}

struct KeptChoiceCase {
  const char* value;
  int code;
  bool noted;
};

class KeptChoiceCardTest : public ::testing::TestWithParam<KeptChoiceCase> {};

}  // namespace

// A code inside its list reads silently; one outside it is kept as it stands and noted once.
TEST_P(KeptChoiceCardTest, KeepsTheCodeAndNotesOneOutsideItsList) {
  CardReadReport report;
  Coded read;
  {
    CardReadReport::Scope scope(report);
    ScratchFile file("CODE " + std::string(GetParam().value) + "\nENDCODED\n");
    ASSERT_TRUE(CodedCards().Read(read, file.get(), "ENDCODED"));
  }
  EXPECT_EQ(read.code, GetParam().code);
  if (GetParam().noted) {
    EXPECT_EQ(report.Problems(),
              std::vector<std::string>{"The card CODE holds " + std::string(GetParam().value) +
                                       ", which is not one of its choices; it was kept as it "
                                       "stands."});
  } else {
    EXPECT_TRUE(report.Empty());
  }
  ScratchFile out;
  ASSERT_TRUE(CodedCards().Write(read, out.get()));
  EXPECT_EQ(out.Contents(), "CODE                 " + std::to_string(GetParam().code) + "\n");
}

INSTANTIATE_TEST_SUITE_P(Codes, KeptChoiceCardTest,
                         ::testing::Values(KeptChoiceCase{"0", 0, false},
                                           KeptChoiceCase{"2", 2, false},
                                           KeptChoiceCase{"3", 3, true},
                                           KeptChoiceCase{"-1", -1, true},
                                           KeptChoiceCase{"2147483647", 2147483647, true}));
