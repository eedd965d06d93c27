#include "core/CardTable.h"

#include <gtest/gtest.h>

#include <tuple>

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

// The table knows the keywords its cards read, in any case; the end keyword and cards
// only written are none of them.
TEST(CardTableTest, KnowsTheKeywordsItReads) {
  const CardField<Sample> writtenOnly{"LABEL", nullptr, RealCard("LABEL", &Sample::depth).write};
  const CardTable<Sample> table(CardLayout{},
                                {RealCard("DEPTH", &Sample::depth),
                                 Alias(RealCard("DEPTH", &Sample::depth), "DEEP"), writtenOnly});
  for (const char* keyword : {"DEPTH", "depth", "Deep"}) {
    EXPECT_TRUE(table.Reads(keyword)) << keyword;
  }
  for (const char* keyword : {"LABEL", "ENDSAMPLE", "", "DEPTHS"}) {
    EXPECT_FALSE(table.Reads(keyword)) << keyword;
  }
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
  std::string name;
  std::string text;
  std::string problem;
};

class CardTableProblemTest : public ::testing::TestWithParam<ProblemCase> {};

// A damaged value reads as stored files expect (0, or the number it begins with) and is
// noted once, naming the card, as a change to the file's data; a sound block notes nothing.
TEST_P(CardTableProblemTest, NotesTheDamagedCardOnce) {
  CardReadReport report;
  Sample read;
  {
    CardReadReport::Scope scope(report);
    Read(GetParam().text, read);
  }
  if (GetParam().problem.empty()) {
    EXPECT_TRUE(report.Empty()) << report.Problems().front();
  } else {
    ASSERT_EQ(report.Problems().size(), 1u);
    EXPECT_EQ(report.Problems().front(), GetParam().problem);
    EXPECT_TRUE(report.ChangedData());
    EXPECT_EQ(read.depth, 0.0);
    EXPECT_EQ(read.shape, 0);
  }
}

const std::string kTenThousandDigits(10000, '7');

INSTANTIATE_TEST_SUITE_P(
    Cards, CardTableProblemTest,
    ::testing::Values(
        ProblemCase{"Sound", "DEPTH -2.5e-3\nCOUNT +4\nSHAPE 2\nNAME \"a\"\nENDSAMPLE\n", ""},
        ProblemCase{"WordsForANumber", "DEPTH ten feet\nENDSAMPLE\n",
                    "The card DEPTH holds \"ten feet\", which is not a number; 0 was used."},
        ProblemCase{"NoValue", "DEPTH\nENDSAMPLE\n",
                    "The card DEPTH holds \"\", which is not a number; 0 was used."},
        ProblemCase{"NotANumber", "DEPTH nan\nENDSAMPLE\n",
                    "The card DEPTH holds \"nan\", which is not a finite number within range; 0 "
                    "was used."},
        ProblemCase{"Infinite", "DEPTH -inf\nENDSAMPLE\n",
                    "The card DEPTH holds \"-inf\", which is not a finite number within range; 0 "
                    "was used."},
        ProblemCase{"TooLarge", "DEPTH 1e400\nENDSAMPLE\n",
                    "The card DEPTH holds \"1e400\", which is not a finite number within range; 0 "
                    "was used."},
        ProblemCase{"TooSmall", "DEPTH -1e-400\nENDSAMPLE\n",
                    "The card DEPTH holds \"-1e-400\", which is not a finite number within range; "
                    "0 was used."},
        ProblemCase{"TenThousandDigits", "DEPTH " + kTenThousandDigits + "\nENDSAMPLE\n",
                    "The card DEPTH holds \"" + kTenThousandDigits.substr(0, 80) +
                        "…\", which is not a finite number within range; 0 was used."},
        ProblemCase{"IntegerTooLarge", "COUNT 99999999999\nENDSAMPLE\n",
                    "The card COUNT holds \"99999999999\", which is not a finite number within "
                    "range; 0 was used."},
        ProblemCase{"TextAfterANumber", "COUNT 21x\nENDSAMPLE\n",
                    "The card COUNT holds \"21x\", which is not a number; 21 was used."},
        ProblemCase{"TextAfterADepth", "DEPTH 0.0x\nENDSAMPLE\n",
                    "The card DEPTH holds \"0.0x\", which is not a number; 0.0 was used."},
        ProblemCase{"ChoiceOutsideItsList", "SHAPE 99\nENDSAMPLE\n",
                    "The card SHAPE holds 99, which is not one of its choices; the first "
                    "choice was used."},
        ProblemCase{"UnknownCard", "DEPTHX 2\nENDSAMPLE\n",
                    "The card DEPTHX is not one of this block's cards; it was not read and will "
                    "not be saved."},
        ProblemCase{"ImpossibleCount", "POINTS 2147483647\nZ 1\nENDSAMPLE\n",
                    "The count POINTS 2147483647 is outside 0 to 1000; the rest of the analysis "
                    "was not read."}),
    [](const ::testing::TestParamInfo<ProblemCase>& info) { return info.param.name; });

// Each problem names the line it was met on, counted from the lines before the block.
TEST(CardTableTest, ProblemsNameTheirLines) {
  CardReadReport report;
  report.SetLinesBefore(40);
  Sample read;
  {
    CardReadReport::Scope scope(report);
    Read("NAME \"a\"\nNOTES \"one\ntwo\"\n\nDEPTH nan\nWIDE 2\nENDSAMPLE\n", read);
  }
  EXPECT_EQ(report.ProblemsWithLines(),
            (std::vector<std::string>{
                "Line 45: The card DEPTH holds \"nan\", which is not a finite number within "
                "range; 0 was used.",
                "Line 46: The card WIDE is not one of this block's cards; it was not read and "
                "will not be saved."}));
}

// A damaged text is quoted in at most 80 characters, never cutting a character in two.
TEST(CardTableTest, QuotesAtMostEightyCharacters) {
  EXPECT_EQ(DamagedTextExcerpt(std::string(80, 'a')), std::string(80, 'a'));
  EXPECT_EQ(DamagedTextExcerpt(std::string(81, 'a')), std::string(80, 'a') + "…");
  std::string accents;
  for (int i = 0; i < 100; ++i) {
    accents += "é";
  }
  EXPECT_EQ(DamagedTextExcerpt(accents), accents.substr(0, 160) + "…");
}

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

// A block that files close with either of two end keywords, and that holds no foreign
// cards: anything else but a blank line leaves it incomplete.
const CardTable<Sample>& StrictCards() {
  static const CardTable<Sample> table(
      CardLayout{},
      {RealCard("DEPTH", &Sample::depth), EndCard<Sample>("ENDOLDSAMPLE"),
       OtherCards<Sample>([](Sample&, Card& card, std::FILE*) { return card.keyword.empty(); })});
  return table;
}

struct StrictCase {
  const char* name;
  const char* text;
  bool complete;
  double depth;
};

class CardTableStrictTest : public ::testing::TestWithParam<StrictCase> {};

TEST_P(CardTableStrictTest, EndsAtEitherEndAndRefusesForeignCards) {
  ScratchFile file(GetParam().text);
  Sample read;
  EXPECT_EQ(StrictCards().Read(read, file.get(), "ENDSAMPLE"), GetParam().complete);
  EXPECT_EQ(read.depth, GetParam().depth);
}

INSTANTIATE_TEST_SUITE_P(
    Cards, CardTableStrictTest,
    ::testing::Values(
        StrictCase{"EndKeyword", "DEPTH 1.5\n\nENDSAMPLE\nDEPTH 9\n", true, 1.5},
        StrictCase{"OlderEndKeyword", "DEPTH 2.5\nendoldsample\nDEPTH 9\n", true, 2.5},
        StrictCase{"ForeignCard", "DEPTH 3.5\nCOLOUR blue\nDEPTH 9\nENDSAMPLE\n", false, 3.5}),
    [](const ::testing::TestParamInfo<StrictCase>& info) { return info.param.name; });

}  // namespace

namespace {

// A member whose writer opens its own block, as the older nested blocks do.
struct Gauge {
  Point reading;
  bool WriteToFile(std::FILE* out) const {
    const bool ok = WriteTextLine("\tGAUGE", out);
    return reading.WriteToFile(out) && ok;
  }
  bool ReadFromFile(std::FILE* in) { return reading.ReadFromFile(in); }
};

struct Station {
  Gauge gauge;
  double depth = 0.0;
};

// DEPTH is read through its own code: the depth is kept and the gauge cleared.
const CardTable<Station>& StationCards() {
  static const CardTable<Station> table(
      CardLayout{},
      {OwnBlockCard("GAUGE", &Station::gauge),
       ReadWith(RealCard("DEPTH", &Station::depth), [](Station& station, const Card& card) {
         station.depth = CardReal(card);
         station.gauge.reading.z = -1.0;
       })});
  return table;
}

TEST(CardTableTest, ACardReadsThroughItsOwnCode) {
  Station station;
  station.gauge.reading.z = 0.123456789;
  station.depth = 3.7e-8;
  ScratchFile file;
  ASSERT_TRUE(StationCards().WriteBlock(station, "", "STATION", "ENDSTATION", file.get()));
  const std::string text = file.Contents();
  EXPECT_EQ(text.substr(0, 48), "STATION\n\tGAUGE\nZ                    0.123456789\n");
  ScratchFile in(text.substr(text.find('\n') + 1));
  Station read;
  ASSERT_TRUE(StationCards().Read(read, in.get(), "ENDSTATION"));
  EXPECT_EQ(read.gauge.reading.z, -1.0);
  EXPECT_EQ(read.depth, 3.7e-8);
}

}  // namespace

namespace {

struct Basin {
  int points = 20;
  double top = 0.0;
  bool shown = false;
};

// The top is written only when shown; the point count is checked before it is kept.
const CardTable<Basin>& BasinCards() {
  static const CardTable<Basin> table(
      CardLayout{},
      {CountCard("POINTS", &Basin::points, 500), FlagCard("SHOWN", &Basin::shown),
       WrittenWhen(RealCard("TOP", &Basin::top), [](const Basin& basin) { return basin.shown; })});
  return table;
}

std::string Written(const Basin& basin) {
  ScratchFile file;
  EXPECT_TRUE(BasinCards().Write(basin, file.get()));
  return file.Contents();
}

TEST(CardTableTest, ACardIsWrittenOnlyWhenItsOwnerHoldsIt) {
  EXPECT_EQ(Written(Basin{7, 0.123456789, false}),
            "POINTS               7\nSHOWN                0\n");
  EXPECT_EQ(Written(Basin{7, 0.123456789, true}),
            "POINTS               7\nSHOWN                1\nTOP                  0.123456789\n");
}

struct CountCase {
  const char* name;
  const char* text;
  bool complete;
  int points;
  const char* problem;
};

class CardTableCountTest : public ::testing::TestWithParam<CountCase> {};

// A count outside its bounds is noted, keeps the stored count and ends the block.
TEST_P(CardTableCountTest, KeepsTheCountOnlyWithinItsBounds) {
  CardReadReport report;
  const CardReadReport::Scope scope(report);
  ScratchFile file(GetParam().text);
  Basin read;
  EXPECT_EQ(BasinCards().Read(read, file.get(), "ENDBASIN"), GetParam().complete);
  EXPECT_EQ(read.points, GetParam().points);
  const std::vector<std::string> problems = *GetParam().problem == '\0'
                                                ? std::vector<std::string>{}
                                                : std::vector<std::string>{GetParam().problem};
  EXPECT_EQ(report.Problems(), problems);
}

INSTANTIATE_TEST_SUITE_P(
    Cards, CardTableCountTest,
    ::testing::Values(
        CountCase{"WithinBounds", "POINTS 500\nENDBASIN\n", true, 500, ""},
        CountCase{"AboveBound", "POINTS 501\nENDBASIN\n", false, 20,
                  "The count POINTS 501 is outside 0 to 500; the rest of the analysis was not "
                  "read."},
        CountCase{"Negative", "POINTS -1\nENDBASIN\n", false, 20,
                  "The count POINTS -1 is outside 0 to 500; the rest of the analysis was not "
                  "read."}),
    [](const ::testing::TestParamInfo<CountCase>& info) { return info.param.name; });

}  // namespace

namespace {

// A member that writes its own opening line and reads up to its own end.
struct Gate {
  double z = 0.0;
  bool WriteToFile(std::FILE* out) const {
    return WriteTextLine("GATE", out) && WriteDoubleCard("Z", z, out) &&
           WriteTextLine("ENDGATE", out);
  }
  bool ReadFromFile(std::FILE* in) {
    Card card;
    while (ReadCard(in, card)) {
      if (card.keyword == "ENDGATE") {
        return true;
      }
      z = CardReal(card);
    }
    return false;
  }
};

struct Weir {
  bool open = false;
  Gate gate;
  int source = 0;  // 0 and 1 name no listed source
  std::string sourceGuid;
};

const CardTable<Weir>& WeirCards() {
  static const CardTable<Weir> table(
      CardLayout{}, {NonZeroFlagCard("OPEN", &Weir::open), OwnBlockCard("GATE", &Weir::gate),
                     SourceGuidCard("SOURCEGUID", &Weir::sourceGuid, &Weir::source, 2)});
  return table;
}

}  // namespace

// The member's block is written by the member alone; a gate cut short leaves the block
// incomplete.
TEST(CardTableTest, MemberThatWritesItsOwnBlockRoundTrips) {
  Weir weir;
  weir.open = true;
  weir.gate.z = 0.123456789;
  ScratchFile file;
  ASSERT_TRUE(WeirCards().Write(weir, file.get()));
  EXPECT_EQ(file.Contents(),
            "OPEN                 1\nGATE\nZ                    0.123456789\nENDGATE\n");
  ScratchFile in(file.Contents() + "ENDWEIR\n");
  Weir read;
  ASSERT_TRUE(WeirCards().Read(read, in.get(), "ENDWEIR"));
  EXPECT_TRUE(read.open);
  EXPECT_EQ(read.gate.z, 0.123456789);

  ScratchFile cut("GATE\nZ 2.5\n");
  Weir partial;
  EXPECT_FALSE(WeirCards().Read(partial, cut.get(), "ENDWEIR"));
  EXPECT_EQ(partial.gate.z, 2.5);
}

namespace {

struct NonZeroFlagCase {
  const char* value;
  bool open;
  bool noted;
};

class NonZeroFlagTest : public ::testing::TestWithParam<NonZeroFlagCase> {};

}  // namespace

// Any number but 0 sets the flag; a value that is not a number clears it. Anything but 0
// or 1 is noted: a save writes 0 or 1.
TEST_P(NonZeroFlagTest, ReadsAnyNonZeroNumberAsSet) {
  CardReadReport report;
  Weir read;
  read.open = !GetParam().open;
  {
    CardReadReport::Scope scope(report);
    ScratchFile in(std::string("OPEN ") + GetParam().value + "\nENDWEIR\n");
    ASSERT_TRUE(WeirCards().Read(read, in.get(), "ENDWEIR"));
  }
  EXPECT_EQ(read.open, GetParam().open);
  EXPECT_EQ(report.Empty(), !GetParam().noted);
}

INSTANTIATE_TEST_SUITE_P(Cards, NonZeroFlagTest,
                         ::testing::Values(NonZeroFlagCase{"1", true, false},
                                           NonZeroFlagCase{"2", true, true},
                                           NonZeroFlagCase{"-1", true, true},
                                           NonZeroFlagCase{"0", false, false},
                                           NonZeroFlagCase{"yes", false, true}));

// A source's GUID is written only while its position names a listed source and the GUID is
// known; read, it is taken whatever the position.
TEST(CardTableTest, SourceGuidIsWrittenOnlyForAListedSource) {
  const std::string guid = "10849dc9-cd9e-4059-8a93-2cf5595540f6";
  for (const auto& [source, stored, written] :
       {std::tuple{1, guid, false}, std::tuple{2, std::string(), false}, std::tuple{2, guid, true},
        std::tuple{7, guid, true}}) {
    Weir weir;
    weir.source = source;
    weir.sourceGuid = stored;
    ScratchFile file;
    ASSERT_TRUE(WeirCards().Write(weir, file.get()));
    EXPECT_EQ(file.Contents().find("SOURCEGUID           " + guid + "\n") != std::string::npos,
              written)
        << source;
  }
  ScratchFile in("SOURCEGUID " + guid + "\nENDWEIR\n");
  Weir read;
  ASSERT_TRUE(WeirCards().Read(read, in.get(), "ENDWEIR"));
  EXPECT_EQ(read.sourceGuid, guid);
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

// A code inside its list reads silently; one outside it is kept as it stands, written back
// unchanged and noted once as a note (the file's data are not changed).
TEST_P(KeptChoiceCardTest, KeepsTheCodeAndNotesOneOutsideItsList) {
  CardReadReport report;
  Coded read;
  {
    CardReadReport::Scope scope(report);
    ScratchFile file("CODE " + std::string(GetParam().value) + "\nENDCODED\n");
    ASSERT_TRUE(CodedCards().Read(read, file.get(), "ENDCODED"));
  }
  EXPECT_EQ(read.code, GetParam().code);
  EXPECT_FALSE(report.ChangedData());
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

namespace {

struct GuidValueCase {
  const char* name;
  std::string value;
  std::string guid;     // what the card gives; empty: no GUID
  std::string problem;  // empty: none
};

class CardGuidTextTest : public ::testing::TestWithParam<GuidValueCase> {};

}  // namespace

// A GUID card reads its whole value: a GUID alone (braces allowed) reads clean, a GUID followed
// by anything (a card joined by a lost line end) gives the GUID and names the text.
TEST_P(CardGuidTextTest, ReadsTheWholeValue) {
  const GuidValueCase& c = GetParam();
  KeywordCards::Card card;
  card.keyword = "WEIRGUID";
  card.value = c.value;
  CardReadReport report;
  {
    const CardReadReport::Scope scope(report);
    EXPECT_EQ(KeywordCards::CardGuidText(card), c.guid);
  }
  EXPECT_EQ(report.Problems(),
            c.problem.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.problem});
}

INSTANTIATE_TEST_SUITE_P(
    Cards, CardGuidTextTest,
    ::testing::Values(
        GuidValueCase{"Alone", "6f9619ff-8b86-d011-b42d-00c04fc964ff",
                      "6f9619ff-8b86-d011-b42d-00c04fc964ff", ""},
        GuidValueCase{"InBraces", "{6F9619FF-8B86-D011-B42D-00C04FC964FF}",
                      "{6F9619FF-8B86-D011-B42D-00C04FC964FF}", ""},
        GuidValueCase{"CardJoined", "6f9619ff-8b86-d011-b42d-00c04fc964ff WEIRNAME \"Crest\"",
                      "6f9619ff-8b86-d011-b42d-00c04fc964ff",
                      "The card WEIRGUID holds \"6f9619ff-8b86-d011-b42d-00c04fc964ff WEIRNAME "
                      "\"Crest\"\", which is a GUID followed by other text; the GUID was used, "
                      "and the text after it was not read and will not be saved."},
        GuidValueCase{"LetterAfter", "{6f9619ff-8b86-d011-b42d-00c04fc964ff}x",
                      "{6f9619ff-8b86-d011-b42d-00c04fc964ff}",
                      "The card WEIRGUID holds \"{6f9619ff-8b86-d011-b42d-00c04fc964ff}x\", which "
                      "is a GUID followed by other text; the GUID was used, and the text after it "
                      "was not read and will not be saved."},
        GuidValueCase{"NoGuid", "6f9619ff-8b86", "", ""}),
    [](const ::testing::TestParamInfo<GuidValueCase>& info) { return info.param.name; });
