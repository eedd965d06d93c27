#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calcs/channel/WeirCalcs.h"
#include "core/CalculatorRegistry.h"
#include "core/CardReadReport.h"
#include "core/KorvaneProject.h"
#include "core/TextHelpers.h"
#include "tests/calcs/channel/BlockTestSupport.h"
#include "tests/common/TestSupport.h"

using TestSupport::MessageCollector;
using TestSupport::ScratchFile;
using WeirCalcs::EWeirCalcs;

namespace {

EWeirCalcs MakeWeir(int weirType, double coeff, double length, double flow, double head,
                    int solveFor) {
  EWeirCalcs weir;
  weir.SetWeirType(weirType);
  weir.SetCoeff(coeff);
  weir.SetLength(length);
  weir.SetFlow(flow);
  weir.SetHead(head);
  weir.SetSolveFor(solveFor);
  return weir;
}

std::string Written(const EWeirCalcs& weir) {
  ScratchFile file;
  EXPECT_TRUE(weir.WriteToFile(file.get()));
  return file.Contents();
}

// Reads the lines after the WEIRCALC keyword into a fresh weir.
bool ReadBlock(const std::string& block, EWeirCalcs& weir) {
  ScratchFile file(block);
  return weir.ReadFromFile(file.get());
}

TEST(WeirCalcsTest, NewWeirHasTheDefaultsAndFailsToCompute) {
  EWeirCalcs weir;
  EXPECT_EQ(weir.GetCalcType(), ZovCalcs::WEIR);
  EXPECT_EQ(weir.GetName(), "Weir Analysis");
  EXPECT_EQ(weir.GetWeirType(), WeirCalcs::kRectangular);
  // The rectangular weir's table coefficient, which its dialog shows.
  EXPECT_EQ(weir.GetCoeff(), 3.1);
  EXPECT_EQ(weir.GetLength(), 0.0);
  EXPECT_EQ(weir.GetSolveFor(), 1);
  weir.SetHead(2.0);
  EXPECT_FALSE(weir.Compute());
  EXPECT_EQ(weir.GetHead(), 0.0);
}

TEST(WeirCalcsTest, SettingATypeGivesItsTableCoefficient) {
  const double expected[] = {3.1, 3.367, 2.5, 1.443, 1.035, 0.497};
  for (int type = 0; type < 6; ++type) {
    EWeirCalcs weir;
    weir.SetCoeff(9.0);
    weir.SetWeirType(type);
    EXPECT_EQ(weir.GetCoeff(), expected[type]) << "type " << type;
  }
  EWeirCalcs weir;
  weir.SetWeirType(3);
  weir.SetWeirType(6);
  EXPECT_EQ(weir.GetCoeff(), 1.443);
  weir.SetWeirType(7);
  EXPECT_EQ(weir.GetWeirType(), 7);
  EXPECT_EQ(weir.GetCoeff(), 1.443);
  EXPECT_EQ(WeirCalcs::WeirTypeName(4), "V-notch - 45 degrees");
  EXPECT_EQ(WeirCalcs::WeirTypeName(7), "");
}

// Heads by hand: H = (Q / (C L))^(2/3) for types 0-1, H = (Q / C)^0.4 for V-notches.
TEST(WeirCalcsTest, HeadFromFlow) {
  struct Case {
    int type;
    double coeff, length, flow, head;
  };
  const std::vector<Case> cases = {
      {0, 3.1, 5.0, 100.0, 3.466},    // (100 / 15.5)^(2/3) = 3.4660
      {1, 3.367, 5.0, 100.0, 3.280},  // (100 / 16.835)^(2/3) = 3.2798
      {2, 2.5, 5.0, 100.0, 4.373},    // 40^0.4 = 4.3734
      {6, 1.0, 5.0, 100.0, 6.310},    // 100^0.4 = 6.3096
      {6, 1.0, 0.0, 100.0, 6.310},    // the length is not used by a V-notch
      {2, 2.5, 0.0, 0.0001, 0.0174},  // (0.0001 / 2.5)^0.4: a flow of exactly the tolerance counts
  };
  for (const Case& c : cases) {
    EWeirCalcs weir = MakeWeir(c.type, c.coeff, c.length, c.flow, 0.0, 1);
    EXPECT_TRUE(weir.Compute()) << "type " << c.type;
    EXPECT_NEAR(weir.GetHead(), c.head, 0.001) << "type " << c.type;
    EXPECT_EQ(weir.GetFlow(), c.flow);
  }
}

TEST(WeirCalcsTest, FlowFromHead) {
  struct Case {
    int type;
    double coeff, length, head, flow;
  };
  const std::vector<Case> cases = {
      {0, 3.1, 5.0, 2.0, 43.841},   // 3.1 x 5 x 2^1.5
      {4, 1.035, 5.0, 2.0, 5.855},  // 1.035 x 2^2.5
  };
  for (const Case& c : cases) {
    EWeirCalcs weir = MakeWeir(c.type, c.coeff, c.length, 0.0, c.head, 0);
    EXPECT_TRUE(weir.Compute()) << "type " << c.type;
    EXPECT_NEAR(weir.GetFlow(), c.flow, 0.001) << "type " << c.type;
    EXPECT_EQ(weir.GetHead(), c.head);
  }
}

TEST(WeirCalcsTest, ZeroInputsFailAndClearTheDocumentedValue) {
  struct Case {
    const char* what;
    int type, solveFor;
    double coeff, length, flow, head;
    double flowAfter, headAfter;
  };
  const std::vector<Case> cases = {
      {"rectangular flow, no coefficient", 0, 0, 0.0, 5.0, 7.0, 2.0, 0.0, 2.0},
      {"rectangular flow, no length", 0, 0, 3.1, 0.0, 7.0, 1.0, 0.0, 1.0},
      {"rectangular flow, no head", 0, 0, 3.1, 5.0, 7.0, 0.00009, 7.0, 0.0},
      {"rectangular head, no length", 0, 1, 3.1, 0.0, 100.0, 2.0, 100.0, 0.0},
      {"rectangular head, flow below tolerance", 1, 1, 3.367, 5.0, 0.00009, 2.0, 0.00009, 0.0},
      {"V-notch flow, no coefficient", 2, 0, 0.0, 5.0, 7.0, 2.0, 0.0, 2.0},
      {"V-notch head, no flow", 5, 1, 0.497, 5.0, 0.0, 2.0, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    EWeirCalcs weir = MakeWeir(c.type, c.coeff, c.length, c.flow, c.head, c.solveFor);
    EXPECT_FALSE(weir.Compute()) << c.what;
    EXPECT_EQ(weir.GetFlow(), c.flowAfter) << c.what;
    EXPECT_EQ(weir.GetHead(), c.headAfter) << c.what;
  }
}

TEST(WeirCalcsTest, TypeOrSelectorOutOfRangeChangesNothing) {
  for (const auto& [type, solveFor] : std::vector<std::pair<int, int>>{{7, 1}, {-1, 0}, {0, 2}}) {
    EWeirCalcs weir = MakeWeir(0, 3.1, 5.0, 100.0, 2.0, solveFor);
    weir.SetWeirType(type);
    EXPECT_FALSE(weir.Calculate(true));
    EXPECT_EQ(weir.GetFlow(), 100.0);
    EXPECT_EQ(weir.GetHead(), 2.0);
  }
}

// A negative input would give NaN under the fractional powers: it is refused with a
// message, the result is cleared and the inputs stay.
TEST(WeirCalcsTest, NegativeInputsAreRefusedWithAMessage) {
  struct Case {
    int type, solveFor;
    double coeff, length, flow, head;
    const char* message;
  };
  const std::vector<Case> cases = {
      {0, 0, 3.1, 5.0, 9.0, -1.0, "Please enter a non-negative head"},
      {2, 0, 2.5, 5.0, 9.0, -1.0, "Please enter a non-negative head"},
      {0, 1, 3.1, 5.0, -100.0, 9.0, "Please enter a non-negative flow"},
      {3, 1, 1.443, 5.0, -100.0, 9.0, "Please enter a non-negative flow"},
      {6, 1, -1.0, 5.0, 100.0, 9.0, "Please enter a non-negative weir coefficient"},
      {0, 0, -3.1, 5.0, 9.0, 1.0, "Please enter a non-negative weir coefficient"},
      {1, 1, 3.367, -5.0, 100.0, 9.0, "Please enter a non-negative weir length"},
      {0, 0, 3.1, -5.0, 9.0, 1.0, "Please enter a non-negative weir length"},
  };
  for (const Case& c : cases) {
    EWeirCalcs weir = MakeWeir(c.type, c.coeff, c.length, c.flow, c.head, c.solveFor);
    MessageCollector messages;
    EXPECT_FALSE(weir.Compute()) << c.message;
    ASSERT_EQ(messages.Messages().size(), 1u) << c.message;
    EXPECT_EQ(messages.Messages()[0].text, c.message);
    EXPECT_EQ(c.solveFor == 0 ? weir.GetFlow() : weir.GetHead(), 0.0) << c.message;
    EXPECT_EQ(c.solveFor == 0 ? weir.GetHead() : weir.GetFlow(), c.solveFor == 0 ? c.head : c.flow);
    EXPECT_EQ(weir.GetCoeff(), c.coeff);
    EXPECT_EQ(weir.GetLength(), c.length);
  }
}

TEST(WeirCalcsTest, QuietRefusalShowsNothingAndStillFails) {
  EWeirCalcs weir = MakeWeir(0, 3.1, 5.0, -100.0, 9.0, 1);
  MessageCollector messages;
  EXPECT_FALSE(weir.Calculate(true));
  EXPECT_TRUE(messages.Messages().empty());
  EXPECT_EQ(weir.GetHead(), 0.0);
}

TEST(WeirCalcsTest, NegativeLengthOfAVNotchIsNotUsed) {
  EWeirCalcs weir = MakeWeir(2, 2.5, -5.0, 100.0, 0.0, 1);
  MessageCollector messages;
  EXPECT_TRUE(weir.Compute());
  EXPECT_NEAR(weir.GetHead(), 4.373, 0.001);
  EXPECT_TRUE(messages.Messages().empty());
}

TEST(WeirCalcsTest, WritesTheBlockCardByCard) {
  EWeirCalcs weir = MakeWeir(1, 3.367, 5.0, 100.0, 3.28, 0);
  weir.SetName("Spillway");
  weir.SetNotes("crest \"A\"");
  const std::string expected =
      "\nWEIRCALC\n"
      "WEIRNAME             \"Spillway\"\n"
      "WEIRNOTES            \"crest ''A''\"\n"
      "COEFFICIENT          3.367000\n"
      "WEIRLENGTH           5.000000\n"
      "WEIRTYPE             1\n"
      "WEIRFLOW             100.000000\n"
      "WEIRHEAD             3.280000\n"
      "WEIRHEADGIVEN        1\n"
      "WEIRGUID             " +
      weir.GetGuidText() + "\nENDWEIRCALC\n";
  EXPECT_EQ(Written(weir), expected);
}

TEST(WeirCalcsTest, EveryTypeRoundTrips) {
  for (int type = 0; type < WeirCalcs::kNumWeirTypes; ++type) {
    EWeirCalcs weir = MakeWeir(type, type == 6 ? 1.2 : 2.75, 4.5, 12.25, 1.5, 0);
    weir.SetName("Weir \xC3\xA9 " + std::to_string(type));
    weir.SetNotes("first line\nsecond line");
    const std::string written = Written(weir);
    EWeirCalcs read;
    ASSERT_TRUE(ReadBlock(ChannelBlockTest::BodyAfter(written, "\nWEIRCALC\n"), read))
        << "type " << type;
    EXPECT_EQ(read.GetName(), weir.GetName());
    EXPECT_EQ(read.GetNotes(), weir.GetNotes());
    EXPECT_EQ(read.GetWeirType(), type);
    EXPECT_EQ(read.GetCoeff(), weir.GetCoeff());
    EXPECT_EQ(read.GetLength(), 4.5);
    EXPECT_EQ(read.GetFlow(), 12.25);
    EXPECT_EQ(read.GetHead(), 1.5);
    EXPECT_EQ(read.GetGuidText(), weir.GetGuidText());
    EXPECT_EQ(read.GetSolveFor(), weir.GetSolveFor());
    EXPECT_EQ(Written(read), written) << "type " << type;
  }
}

TEST(WeirCalcsTest, ReadingKeepsAStoredCoefficientAndFillsAZeroOne) {
  struct Case {
    const char* cards;
    double coeff;
  };
  const std::vector<Case> cases = {
      {"COEFFICIENT 2.9\nWEIRTYPE 0\n", 2.9},
      {"COEFFICIENT 0\nWEIRTYPE 0\n", 3.1},
      {"COEFFICIENT 0.000000\nWEIRTYPE 1\n", 3.367},
      {"WEIRTYPE 4\n", 1.035},
      {"WEIRTYPE 5\nCOEFFICIENT 0.6\n", 0.6},
      {"COEFFICIENT 1.2\nWEIRTYPE 6\n", 1.2},
      // A user-defined V-notch without a coefficient takes the 90-degree notch's.
      {"COEFFICIENT 0\nWEIRTYPE 6\n", 2.5},
      {"WEIRTYPE 6\n", 2.5},
  };
  for (const Case& c : cases) {
    EWeirCalcs weir;
    EXPECT_TRUE(ReadBlock(std::string(c.cards) + "ENDWEIRCALC\n", weir)) << c.cards;
    EXPECT_EQ(weir.GetCoeff(), c.coeff) << c.cards;
  }
}

// A user-defined V-notch saved with coefficient 0 computes after reading, with the
// default V-notch coefficient: Q = 2.5 H^2.5 = 2.5 x 2^2.5 = 14.142 cfs for H = 2 ft.
TEST(WeirCalcsTest, UserDefinedVNotchWithoutACoefficientComputesWithTheDefault) {
  EWeirCalcs weir;
  ASSERT_TRUE(ReadBlock("COEFFICIENT 0\nWEIRTYPE 6\nWEIRHEAD 2\nENDWEIRCALC\n", weir));
  weir.SetSolveFor(0);
  ASSERT_TRUE(weir.Calculate(true));
  EXPECT_NEAR(weir.GetFlow(), 2.5 * std::pow(2.0, 2.5), 1e-12);
  // Setting the type keeps whatever coefficient the weir has, as the dialog shows it.
  weir.SetCoeff(1.7);
  weir.SetWeirType(WeirCalcs::kUserVNotch);
  EXPECT_EQ(weir.GetCoeff(), 1.7);
}

TEST(WeirCalcsTest, ReadsLowerCaseCrlfAndSkipsUnknownCards) {
  EWeirCalcs weir;
  EXPECT_TRUE(
      ReadBlock("weirname \"North\"\r\nEXTRACARD 5\r\nweirlength 7.5\r\n"
                "weirflow 3\r\nendweircalc\r\nWEIRFLOW 99\n",
                weir));
  EXPECT_EQ(weir.GetName(), "North");
  EXPECT_EQ(weir.GetLength(), 7.5);
  EXPECT_EQ(weir.GetFlow(), 3.0);
}

TEST(WeirCalcsTest, BlockWithoutItsEndReadsWhatItFindsAndFails) {
  EWeirCalcs weir;
  EXPECT_FALSE(ReadBlock("WEIRNAME \"Cut\"\nWEIRLENGTH 2.5\nCOEFFICIENT 3.0", weir));
  EXPECT_EQ(weir.GetName(), "Cut");
  EXPECT_EQ(weir.GetLength(), 2.5);
  EXPECT_EQ(weir.GetCoeff(), 3.0);
  EWeirCalcs unclosed;
  EXPECT_FALSE(ReadBlock("WEIRNAME \"Open quote\nWEIRLENGTH 2.5\n", unclosed));
}

TEST(WeirCalcsTest, CopiesKeepEveryMemberAndTheGuid) {
  EWeirCalcs weir = MakeWeir(6, 1.7, 2.0, 3.0, 4.0, 0);
  weir.SetName("Copy me");
  const auto clone = weir.Clone();
  const auto* copy = dynamic_cast<const EWeirCalcs*>(clone.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(Written(*copy), Written(weir));
  EXPECT_EQ(copy->GetSolveFor(), 0);
}

TEST(WeirCalcsTest, CopyingValuesKeepsAStoredCoefficientAndLeavesTheIdentity) {
  struct Case {
    int weirType;
    double coeff;
    double copiedCoeff;
  };
  // A stored coefficient survives the copy; 0 gives way to the type's table value, for
  // the user-defined V-notch the 90-degree notch's.
  const std::vector<Case> cases = {
      {0, 2.9, 2.9}, {0, 0.0, 3.1}, {1, 3.0, 3.0}, {4, 0.0, 1.035}, {6, 1.2, 1.2}, {6, 0.0, 2.5},
  };
  for (const Case& c : cases) {
    EWeirCalcs source = MakeWeir(c.weirType, c.coeff, 4.0, 12.0, 1.5, 0);
    source.SetName("Source");
    EWeirCalcs target = MakeWeir(6, 9.9, 1.0, 1.0, 1.0, 1);
    target.SetName("Target");
    target.SetNotes("kept");
    const std::string guid = target.GetGuidText();
    target.CopyWeirValues(source);
    EXPECT_EQ(target.GetWeirType(), c.weirType);
    EXPECT_EQ(target.GetCoeff(), c.copiedCoeff) << c.weirType << " " << c.coeff;
    EXPECT_EQ(target.GetSolveFor(), 0);
    EXPECT_EQ(target.GetLength(), 4.0);
    EXPECT_EQ(target.GetFlow(), 12.0);
    EXPECT_EQ(target.GetHead(), 1.5);
    EXPECT_EQ(target.GetName(), "Target");
    EXPECT_EQ(target.GetNotes(), "kept");
    EXPECT_EQ(target.GetGuidText(), guid);
  }
}

TEST(WeirCalcsTest, TheProjectMakesAndReadsWeirs) {
  using KorvaneProject::EKorvaneProject;
  EKorvaneProject::ResetAll();
  RegisterCalculatorTypes();
  const int index = EKorvaneProject::AddCalc(ZovCalcs::WEIR);
  ASSERT_GE(index, 0);
  EXPECT_NE(EKorvaneProject::GetCalc<EWeirCalcs>(index, ZovCalcs::WEIR), nullptr);
  EXPECT_EQ(EKorvaneProject::GetCalcAt(index)->GetName(), "Weir Analysis");
  ScratchFile file(
      "KORVANEPROJECT\nWEIRCALC\nWEIRNAME \"Read\"\nWEIRTYPE 2\nENDWEIRCALC\nENDOFFILE");
  EXPECT_TRUE(EKorvaneProject::Read(file.get()));
  const auto* read = EKorvaneProject::GetCalc<EWeirCalcs>(1, ZovCalcs::WEIR);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetName(), "Read");
  EXPECT_EQ(read->GetCoeff(), 2.5);
  EKorvaneProject::ResetAll();
}

// A road 12,000 ft long overtopped by 50,000 cfs at C 2.6 is a rectangular weir:
// H = (Q / (C L))^(2/3) = (50000 / 31200)^(2/3) = 1.369442 ft, and back Q = C L H^1.5.
TEST(WeirCalcsTest, AMileLongRoadOvertopsAsAWeir) {
  EWeirCalcs weir = MakeWeir(WeirCalcs::kRectangular, 2.6, 12000.0, 50000.0, 0.0, 1);
  TestSupport::MessageCollector messages;
  ASSERT_TRUE(weir.Compute());
  EXPECT_TRUE(messages.Messages().empty());
  EXPECT_NEAR(weir.GetHead(), 1.369442, 1e-6);
  EXPECT_NEAR(2.6 * 12000.0 * std::pow(weir.GetHead(), 1.5), 50000.0, 1e-6);
}

// A weir without a crest length or a coefficient, typed or read, is refused naming the
// field: no head of 0 is given as a result. A new weir's 0 length is not entered yet and
// not noted when read.
TEST(WeirCalcsTest, AWeirWithoutLengthOrCoefficientIsRefusedByName) {
  struct Case {
    const char* block;
    const char* message;
  };
  const Case cases[] = {
      {"COEFFICIENT 3.1\nWEIRTYPE 0\nWEIRLENGTH 0\nWEIRFLOW 10\nENDWEIRCALC\n",
       "Weir length must be more than 0 and at most 100000 ft."},
      {"COEFFICIENT 3.367\nWEIRTYPE 1\nWEIRFLOW 10\nENDWEIRCALC\n",
       "Weir length must be more than 0 and at most 100000 ft."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.block);
    EWeirCalcs weir;
    KeywordCards::CardReadReport report;
    {
      const KeywordCards::CardReadReport::Scope scope(report);
      ASSERT_TRUE(ReadBlock(c.block, weir));
    }
    EXPECT_TRUE(report.Problems().empty());
    weir.SetHead(7.0);
    TestSupport::MessageCollector messages;
    EXPECT_FALSE(weir.Compute());
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, c.message);
    EXPECT_EQ(weir.GetHead(), 0.0);
    EXPECT_EQ(weir.GetFlow(), 10.0);
  }
  EWeirCalcs noCoefficient = MakeWeir(WeirCalcs::kRectangular, 0.0, 5.0, 10.0, 0.0, 1);
  TestSupport::MessageCollector messages;
  EXPECT_FALSE(noCoefficient.Compute());
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text, "Weir coefficient must be more than 0 and at most 20.");
}

// A new weir holds the table coefficient that its dialog shows, and a save writes it.
TEST(WeirCalcsTest, ANewWeirIsSavedWithTheCoefficientItShows) {
  const EWeirCalcs weir;
  EXPECT_EQ(weir.GetCoeff(), 3.1);
  EXPECT_NE(Written(weir).find("COEFFICIENT          3.100000\n"), std::string::npos)
      << Written(weir);
}

}  // namespace

// Which value was given reads back as given and saves to the same bytes: a head given with no
// flow yet, a flow given with no head yet, and the pairs a compute leaves. Where the values
// tell it (one of them 0, or a pair whose head reads back from six decimals as an entered one
// does and gives the flow), the block holds no more than before; where they would tell it the
// other way (a pair no compute made, a head of more digits than six decimals keep, as a head
// typed in metres is, or a flow whose computed head happens to print in six decimals), the
// WEIRHEADGIVEN card says which was given.
TEST(WeirCalcsTest, ReadingRestoresWhichValueWasGiven) {
  struct Case {
    const char* name;
    EWeirCalcs weir;
    bool compute;
    int solveFor;
    const char* givenCard;  // the card's line, or null where the values tell
  };
  using WeirCalcs::kSolveForFlow;
  using WeirCalcs::kSolveForHead;
  const Case cases[] = {
      {"head, not computed", MakeWeir(WeirCalcs::kRectangular, 3.1, 20.0, 0.0, 1.5, kSolveForFlow),
       false, kSolveForFlow, nullptr},
      {"flow, not computed", MakeWeir(WeirCalcs::kRectangular, 3.1, 20.0, 10.0, 0.0, kSolveForHead),
       false, kSolveForHead, nullptr},
      {"head, computed", MakeWeir(WeirCalcs::kRectangular, 3.1, 20.0, 0.0, 1.5, kSolveForFlow),
       true, kSolveForFlow, nullptr},
      {"flow, computed", MakeWeir(WeirCalcs::kRectangular, 3.1, 20.0, 100.0, 0.0, kSolveForHead),
       true, kSolveForHead, nullptr},
      {"V-notch head, computed", MakeWeir(WeirCalcs::kVNotch90, 2.5, 0.0, 0.0, 0.37, kSolveForFlow),
       true, kSolveForFlow, nullptr},
      {"V-notch flow, computed",
       MakeWeir(WeirCalcs::kVNotch60, 1.443, 0.0, 7.123456789, 0.0, kSolveForHead), true,
       kSolveForHead, nullptr},
      {"flow of hundreds of cfs, computed",
       MakeWeir(WeirCalcs::kRectangular, 3.3, 120.0, 0.0, 2.25, kSolveForFlow), true, kSolveForFlow,
       nullptr},
      {"pair no compute made",
       MakeWeir(WeirCalcs::kRectangular, 2.75, 4.5, 12.25, 1.5, kSolveForFlow), false,
       kSolveForFlow, "WEIRHEADGIVEN        1\n"},
      {"head of many digits, computed",
       MakeWeir(WeirCalcs::kRectangular, 3.1, 20.0, 0.0, 1.23456789, kSolveForFlow), true,
       kSolveForFlow, "WEIRHEADGIVEN        1\n"},
      // 0.5 m typed in SI is 0.5 / 0.3048 ft.
      {"head of 0.5 m, computed",
       MakeWeir(WeirCalcs::kRectangular, 3.1, 8.0, 0.0, 1.6404199475065615, kSolveForFlow), true,
       kSolveForFlow, "WEIRHEADGIVEN        1\n"},
      // H = (Q / (C L))^(2/3) = (31 / 31)^(2/3) = 1 ft exactly.
      {"flow whose head prints in six decimals, computed",
       MakeWeir(WeirCalcs::kRectangular, 3.1, 10.0, 31.0, 0.0, kSolveForHead), true, kSolveForHead,
       "WEIRHEADGIVEN        0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EWeirCalcs weir = c.weir;
    if (c.compute) {
      ASSERT_TRUE(weir.Compute());
    }
    const std::string written = Written(weir);
    EWeirCalcs read;
    read.SetSolveFor(c.solveFor == kSolveForFlow ? kSolveForHead : kSolveForFlow);
    ASSERT_TRUE(ReadBlock(ChannelBlockTest::BodyAfter(written, "\nWEIRCALC\n"), read));
    EXPECT_EQ(read.GetSolveFor(), c.solveFor);
    if (c.givenCard != nullptr) {
      EXPECT_NE(written.find(std::string("\n") + c.givenCard), std::string::npos) << written;
    } else {
      EXPECT_EQ(written.find("WEIRHEADGIVEN"), std::string::npos) << written;
    }
    // A computed value is kept to the card's tolerance.
    EXPECT_NEAR(read.GetFlow(), weir.GetFlow(), TextHelpers::kCardRealTolerance * weir.GetFlow());
    EXPECT_NEAR(read.GetHead(), weir.GetHead(), TextHelpers::kCardRealTolerance * weir.GetHead());
    EXPECT_EQ(Written(read), written);
  }
}

// A head of 0.5 m typed in SI (0.5 / 0.3048 ft, which six decimals do not keep) stays the
// given value through a save, a reopen and a recompute after the coefficient changes: the
// head is kept to the bit and the flow follows, Q = C L H^1.5.
TEST(WeirCalcsTest, AHeadTypedInMetresStaysGivenThroughAReopenAndARecompute) {
  const double head = 0.5 / 0.3048;
  EWeirCalcs weir =
      MakeWeir(WeirCalcs::kRectangular, 3.1, 8.0, 0.0, head, WeirCalcs::kSolveForFlow);
  ASSERT_TRUE(weir.Compute());
  EXPECT_NEAR(weir.GetFlow(), 3.1 * 8.0 * std::pow(head, 1.5), 1e-12);
  EWeirCalcs reopened;
  ASSERT_TRUE(ReadBlock(ChannelBlockTest::BodyAfter(Written(weir), "\nWEIRCALC\n"), reopened));
  EXPECT_EQ(reopened.GetSolveFor(), WeirCalcs::kSolveForFlow);
  EXPECT_EQ(reopened.GetHead(), head);
  reopened.SetCoeff(3.6);
  ASSERT_TRUE(reopened.Compute());
  EXPECT_EQ(reopened.GetHead(), head);
  EXPECT_NEAR(reopened.GetFlow(), 3.6 * 8.0 * std::pow(head, 1.5), 1e-12);
  EWeirCalcs again;
  ASSERT_TRUE(ReadBlock(ChannelBlockTest::BodyAfter(Written(reopened), "\nWEIRCALC\n"), again));
  EXPECT_EQ(again.GetSolveFor(), WeirCalcs::kSolveForFlow);
  EXPECT_EQ(again.GetHead(), head);
}

// A WEIRHEADGIVEN card read is written again, also where the values alone would tell the same
// (a card turned from 1 to 0 stays in the save with its new value), and its choice stands
// over what the values would tell.
TEST(WeirCalcsTest, AGivenValueCardReadIsSavedAgain) {
  struct Case {
    const char* card;
    int solveFor;
  };
  const Case cases[] = {{"WEIRHEADGIVEN 0", WeirCalcs::kSolveForHead},
                        {"WEIRHEADGIVEN 1", WeirCalcs::kSolveForFlow}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.card);
    EWeirCalcs weir;
    ASSERT_TRUE(ReadBlock(std::string("COEFFICIENT 3.1\nWEIRLENGTH 10\nWEIRTYPE 0\n"
                                      "WEIRFLOW 31\nWEIRHEAD 1\n") +
                              c.card + "\nENDWEIRCALC\n",
                          weir));
    EXPECT_EQ(weir.GetSolveFor(), c.solveFor);
    const std::string card = std::string(c.card).replace(13, 1, std::string(8, ' '));
    EXPECT_NE(Written(weir).find("\n" + card + "\n"), std::string::npos) << Written(weir);
  }
}
