/*
 * Covers a drainage calculator for a deck on a flat grade: its defaults, input checks, four
 * results and the text block it is saved as. Tests fill a calculator from a row of numbers, then
 * compute it or write it to a scratch file and compare. Reading starts after the opening keyword,
 * so that line is cut off before a written block is read back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "calcs/channel/NoSlopeInletCalc.h"
#include "core/CalculatorRegistry.h"
#include "core/KeywordCards.h"
#include "core/KorvaneProject.h"
#include "tests/calcs/channel/BlockTestSupport.h"
#include "tests/common/TestSupport.h"

using KorvaneProject::EKorvaneProject;
using NoSlopeCalc::ENoSlopeCalc;
using TestSupport::ScratchFile;

namespace {

// Rows below fill these by position, in the order of the assignments in MakeCalc, so reordering
// the fields changes what each row means.
struct Inputs {
  double c, i, w, sx, n, t;
};

ENoSlopeCalc MakeCalc(const Inputs& in) {
  ENoSlopeCalc calc;
  calc.m_runoffC = in.c;
  calc.m_rainfallIntensity = in.i;
  calc.m_deckWidth = in.w;
  calc.m_crossSlope = in.sx;
  calc.m_manningsN = in.n;
  calc.m_topWidth = in.t;
  return calc;
}

std::string Written(const ENoSlopeCalc& calc) {
  ScratchFile file;
  // A fatal ASSERT needs a function returning void, so a failed write is only recorded and the
  // caller still compares the text.
  EXPECT_TRUE(calc.WriteToFile(file.get()));
  return file.Contents();
}

// Reads the lines after the opening keyword into the calculator.
bool ReadBlock(const std::string& block, ENoSlopeCalc& calc) {
  ScratchFile file(block);
  return calc.ReadFromFile(file.get());
}

constexpr Inputs kReference{0.9, 7.3, 34.0, 0.02, 0.016, 10.0};

TEST(NoSlopeInletCalcTest, NewCalculatorHasTheDefaultsAndFailsTheCheck) {
  ENoSlopeCalc calc;
  EXPECT_EQ(calc.GetCalcType(), ZovCalcs::NOSLOPE);
  EXPECT_EQ(calc.GetName(), "Horizontal Grade Inlet Analysis");
  EXPECT_EQ(calc.m_runoffC, 0.9);
  EXPECT_EQ(calc.m_manningsN, 0.016);
  EXPECT_EQ(calc.m_deckWidth, 0.0);
  // The deck width of 0 is enough to fail, whatever the other defaults are.
  EXPECT_FALSE(calc.CheckInput());
  EXPECT_FALSE(calc.Compute());
}

// Results from the four relations evaluated independently (double precision, the same
// constants; the area by 43,560.1742405 ft2 per acre). Tolerance 1e-4 of each value.
TEST(NoSlopeInletCalcTest, ResultsMatchHandCalculations) {
  struct Case {
    Inputs in;
    double p, lc, q, t;
  };
  // The first row can be retraced: the drained area is 34 x 257.5117 = 8755.4 ft2, and 0.9 x 7.3 x
  // 8755.4 / 43560.17 = 1.3205, the expected discharge.
  const std::vector<Case> cases = {
      {kReference, 4.782319210597862, 257.5117014657701, 1.3205402612908248, 1.2845817267918265},
      {{0.5, 4.0, 20.0, 0.03, 0.013, 8.0},
       2.653820242843344,
       1049.0255697641335,
       0.9632886810528904,
       4.7770547921483875},
      {{1.0, 10.0, 50.0, 0.015, 0.02, 6.0},
       4.002698939403815,
       29.067279482035335,
       0.33364512411672226,
       0.2161538129973672},
  };
  for (const Case& c : cases) {
    ENoSlopeCalc calc = MakeCalc(c.in);
    ASSERT_TRUE(calc.Compute()) << c.in.w;
    // The tolerance scales with the value: about 0.026 on a spacing of 257.5. The deck width
    // differs in each row, so it tells which one failed.
    EXPECT_NEAR(calc.GetMinInletPerimeter(), c.p, 1e-4 * c.p) << c.in.w;
    EXPECT_NEAR(calc.GetMaxInletSpacing(), c.lc, 1e-4 * c.lc) << c.in.w;
    EXPECT_NEAR(calc.GetDischarge(), c.q, 1e-4 * c.q) << c.in.w;
    EXPECT_NEAR(calc.GetApproxTravelTime(), c.t, 1e-4 * c.t) << c.in.w;
  }
}

// A failed computation leaves no stale results behind: they are all 0.
TEST(NoSlopeInletCalcTest, AnyInputZeroNegativeOrNotFiniteFailsAndClearsTheResults) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Pointers to members let one loop spoil each input in turn, 6 fields by 4 bad values; a new
  // input must be added here by hand.
  double Inputs::*fields[] = {&Inputs::c,  &Inputs::i, &Inputs::w,
                              &Inputs::sx, &Inputs::n, &Inputs::t};
  for (double Inputs::*field : fields) {
    // Infinity is more than 0, and comparing NaN with 0 by < or > is false both ways, so a plain
    // sign test could let them through.
    for (const double bad : {0.0, -1.0, inf, nan}) {
      Inputs in = kReference;
      in.*field = bad;
      ENoSlopeCalc calc = MakeCalc(kReference);
      ASSERT_TRUE(calc.Compute());
      calc = MakeCalc(in);
      EXPECT_FALSE(calc.CheckInput()) << bad;
      EXPECT_FALSE(calc.Compute()) << bad;
      EXPECT_EQ(calc.GetMinInletPerimeter(), 0.0);
      EXPECT_EQ(calc.GetMaxInletSpacing(), 0.0);
      EXPECT_EQ(calc.GetDischarge(), 0.0);
      EXPECT_EQ(calc.GetApproxTravelTime(), 0.0);
    }
  }
}

// Inputs beyond their ranges (as a file may hold them) are refused naming the first, and no
// result is kept.
TEST(NoSlopeInletCalcTest, InputsBeyondTheirRangesAreRefusedAndNoResultIsKept) {
  // Cross slope and top width are both positive and finite, so only an upper limit can refuse
  // them; the message names the first of the two.
  ENoSlopeCalc calc = MakeCalc({0.9, 7.3, 34.0, 1e300, 0.016, 1e300});
  EXPECT_FALSE(calc.CheckInput());
  EXPECT_EQ(calc.RangeRefusal(),
            "Cross slope of roadway must be more than 0 and at most 10 ft/ft.");
  EXPECT_FALSE(calc.Compute());
  EXPECT_EQ(calc.GetMaxInletSpacing(), 0.0);
  EXPECT_EQ(calc.GetDischarge(), 0.0);
}

TEST(NoSlopeInletCalcTest, WritesTheBlockCardByCard) {
  ENoSlopeCalc calc = MakeCalc(kReference);
  // Quotes delimit text in the block, so one inside it is written as two apostrophes; a line break
  // goes out as it stands.
  calc.SetName("Deck \"A\"");
  calc.SetNotes("Check the 24\" grate\nsecond line");
  const std::string guid = calc.GetGuidText();
  EXPECT_EQ(Written(calc),
            "NOSLOPEINLETCALC\n"
            "NOSLOPEGUID          " +
                guid +
                "\n"
                "\tNOSLOPENAME         \"Deck ''A''\"\n"
                "\tRUNOFFC             0.900000\n"
                "\tRAINFALLINTENSITY   7.300000\n"
                "\tDECKWIDTH           34.000000\n"
                "\tCROSSSLOPE          0.020000\n"
                "\tMANNINGSN           0.016000\n"
                "\tTOPWIDTH            10.000000\n"
                "\tNOSLOPENOTES        \"Check the 24'' grate\nsecond line\"\n"
                "ENDNOSLOPEINLETCALC\n");
}

TEST(NoSlopeInletCalcTest, BlockRoundTripsByteForByteWithItsNotes) {
  // One text holds a line that looks like a card and must stay inside its quotes. None holds a
  // double quote, which would come back as two apostrophes.
  for (const std::string& notes :
       {std::string(), std::string("one line"), std::string("a 24'' pipe\nUNITS 0\n\nlast"),
        std::string("ends with a break\n")}) {
    ENoSlopeCalc calc = MakeCalc({0.85, 6.25, 40.5, 0.025, 0.015, 8.75});
    calc.SetName("Bridge deck");
    calc.SetNotes(notes);
    const std::string written = Written(calc);
    ENoSlopeCalc read;
    EXPECT_TRUE(ReadBlock(ChannelBlockTest::BodyAfter(written, "NOSLOPEINLETCALC\n"), read));
    EXPECT_EQ(read.GetNotes(), notes);
    EXPECT_EQ(read.GetName(), "Bridge deck");
    EXPECT_EQ(read.GetGuidText(), calc.GetGuidText());
    EXPECT_EQ(read.m_topWidth, 8.75);
    EXPECT_EQ(Written(read), written);
  }
}

TEST(NoSlopeInletCalcTest, ReadsLowerCaseCrlfSkipsUnknownCardsAndStopsAtItsEnd) {
  ENoSlopeCalc calc;
  ScratchFile file(
      "noslopeguid 00112233-4455-6677-8899-aabbccddeeff\r\n"
      "\tnoslopename \"Lower\"\r\n"
      "\trunoffc 0.7\r\n"
      "\tSOMETHINGNEW 5\r\n"
      "\trainfallintensity 5.5\r\n"
      "\tdeckwidth 30\r\n"
      "\tcrossslope 0.02\r\n"
      "\tmanningsn 0.013\r\n"
      "\ttopwidth not-a-number\r\n"
      "endnoslopeinletcalc\r\n"
      "WEIRCALC\n");
  EXPECT_TRUE(calc.ReadFromFile(file.get()));
  EXPECT_EQ(calc.GetGuidText(), "00112233-4455-6677-8899-aabbccddeeff");
  EXPECT_EQ(calc.GetName(), "Lower");
  EXPECT_EQ(calc.m_runoffC, 0.7);
  EXPECT_EQ(calc.m_rainfallIntensity, 5.5);
  EXPECT_EQ(calc.m_deckWidth, 30.0);
  EXPECT_EQ(calc.m_manningsN, 0.013);
  EXPECT_EQ(calc.m_topWidth, 0.0);  // not a number reads as 0, which fails the check
  EXPECT_FALSE(calc.CheckInput());
  KeywordCards::Card next;
  // The same file is read on: the next block's keyword must still be there, so the reader may take
  // nothing past its own end line.
  ASSERT_TRUE(KeywordCards::ReadCard(file.get(), next));
  EXPECT_EQ(next.keyword, "WEIRCALC");
}

TEST(NoSlopeInletCalcTest, BlockWithoutItsEndReadsWhatItFindsAndFails) {
  ENoSlopeCalc calc;
  // The text stops inside an open quote. The read fails, yet what was found stays in the
  // calculator.
  EXPECT_FALSE(ReadBlock("\tRUNOFFC 0.5\n\tNOSLOPENOTES \"cut", calc));
  EXPECT_EQ(calc.m_runoffC, 0.5);
  EXPECT_EQ(calc.GetNotes(), "cut");
}

TEST(NoSlopeInletCalcTest, CopiesKeepEveryInputNotesAndTheGuid) {
  ENoSlopeCalc calc = MakeCalc(kReference);
  calc.SetNotes("kept");
  const auto copy = calc.Clone();
  EXPECT_EQ(Written(static_cast<const ENoSlopeCalc&>(*copy)), Written(calc));
}

// The project makes the kind, and a saved project reads back to the same bytes.
TEST(NoSlopeInletCalcTest, TheProjectSavesAndReadsItBackUnchanged) {
  EKorvaneProject::ResetAll();
  RegisterCalculatorTypes();
  const int index = EKorvaneProject::AddCalc(ZovCalcs::NOSLOPE);
  ASSERT_GE(index, 0);
  auto* calc = EKorvaneProject::GetCalc<ENoSlopeCalc>(index, ZovCalcs::NOSLOPE);
  ASSERT_NE(calc, nullptr);
  *calc = MakeCalc(kReference);
  calc->SetNotes("Deck drains \"both\" ways\nsecond line");
  ScratchFile first;
  ASSERT_TRUE(EKorvaneProject::Write(first.get()));
  const std::string saved = first.Contents();

  // Reading adds to the calculators already held, so without this reset the count below would be
  // 2.
  EKorvaneProject::ResetAll();
  RegisterCalculatorTypes();
  ScratchFile in(saved);
  ASSERT_TRUE(EKorvaneProject::Read(in.get()));
  ASSERT_EQ(EKorvaneProject::GetNumCalcs(), 1);
  const auto* read = EKorvaneProject::GetCalc<ENoSlopeCalc>(0, ZovCalcs::NOSLOPE);
  ASSERT_NE(read, nullptr);
  // Saving replaced the double quotes, so these notes differ from those set. A second save has
  // none left to replace and gives the same bytes.
  EXPECT_EQ(read->GetNotes(), "Deck drains ''both'' ways\nsecond line");
  ScratchFile second;
  ASSERT_TRUE(EKorvaneProject::Write(second.get()));
  EXPECT_EQ(second.Contents(), saved);
  // The project's state is static and would otherwise reach the next test in the process.
  EKorvaneProject::ResetAll();
}

}  // namespace
