/*
 * Writes lining analyses to text, alters that text where a case needs it, and reads it back to
 * check what survives. Most tests work on a single block through ReadBlock and compare the written
 * text again, which covers all its cards at once. The project tests add channels and a lining to
 * the shared static project and follow the lining's channel selection through deletions, saving
 * and reading. The last groups damage choice cards or remove end cards and check what is kept,
 * reported and refused.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/protection/LiningCalcs.h"
#include "core/CardReadReport.h"
#include "core/KorvaneProject.h"
#include "tests/calcs/protection/LiningProjectFixture.h"
#include "tests/common/RandomRealCards.h"
#include "tests/common/TestSupport.h"

using ChannelCalcs::EChannelCalcs;
using KorvaneProject::EKorvaneProject;
using LiningCalcs::ELiningCalcs;

namespace {

// Reads a block from just after its opening keyword, as the project reader does.
bool ReadBlock(const std::string& text, ELiningCalcs& calc) {
  // Written() starts with a line break and the keyword, which the project reader has consumed by
  // the time it calls ReadFromFile, so they are cut off here. rfind with position 0 is a plain
  // "starts with" test; text that starts in another way is passed on whole.
  const std::string opening = "\nLININGCALC\n";
  const std::string body = text.rfind(opening, 0) == 0 ? text.substr(opening.size()) : text;
  TestSupport::ScratchFile file(body);
  return calc.ReadFromFile(file.get());
}

// Replaces each occurrence, and returns the text unchanged when there is none, so a caller that
// depends on a hit has to check for it. The from text must not be empty, or the loop would not
// end.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  std::string::size_type at = 0;
  while ((at = text.find(from, at)) != std::string::npos) {
    text.replace(at, from.size(), to);
    // Continues after the inserted text. Otherwise replacing "\n" by "\r\n" would find its own
    // line break again and never finish.
    at += to.size();
  }
  return text;
}

// Fills all four linings and the own channel with values that mostly differ from the defaults, so
// that a card lost in writing or reading shows up. Later tests search for the exact cards these
// values produce, such as SHAPEFACTOR 2 and SOILCLASS 6, so a change here has to be carried over
// to them.
ELiningCalcs MakeAnalysis() {
  ELiningCalcs calc;
  calc.SetName("Ditch \"A\"");
  calc.SetNotes("first line\nsecond line");
  calc.Riprap().m_d50 = 0.75;
  calc.Riprap().m_shapeFactor = 2;
  calc.Riprap().m_curvatureRadius = 40.0;
  calc.Vegetation().m_height = 0.5;
  calc.Vegetation().m_cohesive = true;
  calc.Vegetation().SetSoilClass(6);
  calc.Vegetation().SetPlasticityIndex(12.0);
  calc.Vegetation().m_voidRatio = 0.4;
  calc.Product().m_shearRECP = 2.5;
  calc.Product().m_manningsRange = true;
  calc.Product().m_shearMid = 2.0;
  calc.Product().m_manningsLow = 0.04;
  calc.Product().m_manningsMid = 0.03;
  calc.Product().m_manningsUp = 0.02;
  calc.Product().SetRECPType(1);
  calc.Gabion().m_d50 = 0.4;
  calc.Gabion().m_mattressThickness = 0.75;
  calc.Gabion().m_safetyFactor = 1.2;
  calc.OwnChannel().SetChannelWidth(6.0);
  return calc;
}

using LiningBlockTest = LiningProjectFixture;

}  // namespace

TEST_F(LiningBlockTest, DefaultAnalysisWritesTheKnownHead) {
  // Keywords are padded to 20 characters and followed by one blank, so values start in column 22
  // after any tabs. A change in this layout changes the saved files.
  const std::string head =
      "\nLININGCALC\n"
      "LININGNAME           \"Channel Lining Design Analysis\"\n"
      "LININGNOTES          \"\"\n"
      "LININGTYPE           0\n"
      "SELMETHOD            0\n"
      "SELCHANNEL           0\n"
      "\tRIPRAPLINING\n"
      "\t\tSAFETYFACTOR         1.000000\n"
      "\t\tGAMMAWATER           62.400000\n";
  const std::string block = TestSupport::Written(ELiningCalcs());
  EXPECT_EQ(block.substr(0, head.size()), head);
  // The linings follow one another with nothing between them.
  EXPECT_NE(block.find("\tENDRIPRAPLINING\n\tVEGLINING\n"), std::string::npos);
  EXPECT_NE(block.find("\tSOILCLASS            3\n\tRECPTYPE             0\n\tENDRECPLINING\n"),
            std::string::npos);
  EXPECT_NE(block.find("\nCHANNELCALC\n"), std::string::npos);
  // 14 is the length of "ENDLININGCALC" plus its line break, so nothing may follow the end card.
  EXPECT_EQ(block.substr(block.size() - 14), "ENDLININGCALC\n");
}

TEST_F(LiningBlockTest, EveryLiningTypeReadsBackUnchanged) {
  // The type only selects a lining; the values of all four are written and must return whichever
  // is selected.
  for (int type = 0; type < 4; ++type) {
    ELiningCalcs calc = MakeAnalysis();
    calc.SetLiningType(type);
    const std::string first = TestSupport::Written(calc);
    ELiningCalcs back;
    ASSERT_TRUE(ReadBlock(first, back)) << type;
    EXPECT_EQ(TestSupport::Written(back), first) << type;
    // The double quotes come back as pairs of single quotes, since a double quote delimits the
    // text on its card.
    EXPECT_EQ(back.GetName(), "Ditch ''A''");
    EXPECT_EQ(back.GetNotes(), "first line\nsecond line");
    EXPECT_EQ(back.Product().m_recpType, 1);
    EXPECT_EQ(back.Product().m_manningsN, 0.035);
    EXPECT_EQ(back.GetGuidText(), calc.GetGuidText());
  }
}

TEST_F(LiningBlockTest, ReordersCaseAndLineEndsDoNotMatter) {
  ELiningCalcs calc = MakeAnalysis();
  const std::string block = TestSupport::Written(calc);
  // Returns the text from the first occurrence of from up to and including the next to. Both must
  // be present. The leading tab in the arguments keeps "\tGABIONLINING" from matching inside
  // "\tENDGABIONLINING".
  const auto cut = [&block](const std::string& from, const std::string& to) {
    const auto start = block.find(from);
    return block.substr(start, block.find(to, start) + to.size() - start);
  };
  const std::string riprap = cut("\tRIPRAPLINING\n", "\tENDRIPRAPLINING\n");
  const std::string gabion = cut("\tGABIONLINING\n", "\tENDGABIONLINING\n");
  // The gabion block before the riprap block, the other two left out.
  std::string reordered = Replace(block, riprap, gabion + riprap);
  reordered = Replace(reordered, cut("\tVEGLINING\n", "\tENDVEGLINING\n"), "");
  reordered = Replace(reordered, cut("\tRECPLINING\n", "\tENDRECPLINING\n"), "");
  const std::size_t lastGabion = reordered.rfind("\tGABIONLINING\n");
  reordered.erase(lastGabion, gabion.size());
  ELiningCalcs back;
  ASSERT_TRUE(ReadBlock(reordered, back));
  EXPECT_EQ(back.Riprap().m_d50, 0.75);
  EXPECT_EQ(back.Gabion().m_mattressThickness, 0.75);
  // 0.333 and 0.0 are the defaults of a new analysis, not the 0.5 and 2.5 of MakeAnalysis, because
  // these two blocks were left out.
  EXPECT_EQ(back.Vegetation().m_height, 0.333);
  EXPECT_EQ(back.Product().m_shearRECP, 0.0);

  // The blanks after D50 restrict the match to the keyword on its card.
  std::string lower = Replace(Replace(block, "D50  ", "d50  "), "SHAPEFACTOR", "shapefactor");
  lower = Replace(lower, "\n", "\r\n");
  ELiningCalcs fromLower;
  // With "\r\n" line ends ReadBlock no longer recognises the opening, so just the first line break
  // is dropped here. The keyword line itself stays in the text, and the reader has to get past it.
  ASSERT_TRUE(ReadBlock(lower.substr(2), fromLower));
  EXPECT_EQ(TestSupport::Written(fromLower), block);
}

TEST_F(LiningBlockTest, SoilClassGeometryFlagSelectionAndCutShortBlocks) {
  ELiningCalcs calc;
  calc.Product().SetSoilClass(5);
  calc.Product().m_plasticityIndex = 25.0;  // the class's coefficients are not re-derived here
  std::string block = TestSupport::Written(calc);
  // The pattern runs on to the D50 card so that only a base block followed by one is changed. The
  // 2 checks that a flag other than 0 or 1 reads as true.
  block = Replace(
      block,
      "\t\tGEOMCALC             0\n\t\tCURVATURERAD         0.000000\n\t\tENDBASECLASS\n\tD50",
      "\t\tGEOMCALC             2\n\t\tCURVATURERAD         0.000000\n\t\tENDBASECLASS\n\tD50");
  block = Replace(block, "SELCHANNEL           0", "SELCHANNEL           -4");
  ELiningCalcs back;
  ASSERT_TRUE(ReadBlock(block, back));
  const LiningCalcs::ELiningRECP& p = back.Product();
  EXPECT_EQ(p.m_soilClass, 5);
  // These are the class 5 coefficients for an index above 20. They are derived when SOILCLASS is
  // read, after the index of 25, and replace whatever the C1 to C6 cards held.
  const double expected[] = {0.0, 0.0, 0.076, 1.48, -0.57, 1.0};
  const double got[] = {p.m_c1, p.m_c2, p.m_c3, p.m_c4, p.m_c5, p.m_c6};
  for (int i = 0; i < 6; ++i) {
    EXPECT_DOUBLE_EQ(got[i], expected[i]) << i;
  }
  EXPECT_TRUE(back.Riprap().m_geometryComputed);
  // Kept as read, for the link step to name.
  EXPECT_EQ(back.GetSelChannel(), -4);

  ELiningCalcs noClass;
  noClass.Vegetation().SetSoilClass(6);
  // The end card in the pattern limits the removal to the vegetation block. Without its card the
  // class keeps the value the object had before reading: 6 here, and the default 3 for the new
  // object below.
  ASSERT_TRUE(ReadBlock(Replace(TestSupport::Written(ELiningCalcs()),
                                "\tSOILCLASS            3\n\tENDVEGLINING", "\tENDVEGLINING"),
                        noClass));
  EXPECT_EQ(noClass.Vegetation().m_soilClass, 6);
  ELiningCalcs fresh;
  ASSERT_TRUE(ReadBlock(Replace(TestSupport::Written(ELiningCalcs()),
                                "\tSOILCLASS            3\n\tENDVEGLINING", "\tENDVEGLINING"),
                        fresh));
  EXPECT_EQ(fresh.Vegetation().m_soilClass, 3);

  const std::string full = TestSupport::Written(MakeAnalysis());
  ELiningCalcs cut;
  // The text ends before the gabion block and the end card, so the read must report failure.
  EXPECT_FALSE(ReadBlock(full.substr(0, full.find("\tGABIONLINING")), cut));
}

TEST_F(LiningBlockTest, ProjectChannelIsFollowedByItsGuid) {
  const int first = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  const int second = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  const std::string secondGuid = EKorvaneProject::GetCalcAt(second)->GetGuidText();
  const int liningIndex = EKorvaneProject::AddCalc(ZovCalcs::LINING);
  auto* lining = EKorvaneProject::GetCalc<ELiningCalcs>(liningIndex, ZovCalcs::LINING);
  // The selection is the channel's index plus 2 in this project: 3 stands for index 1, and after
  // the first channel is deleted, 2 stands for index 0. A selection of 0 means the lining's own
  // channel data.
  lining->SetSelChannel(3);
  ASSERT_EQ(lining->GetSelectedChannelIndex(), second);
  EXPECT_EQ(lining->GetSelChannelGuid(), secondGuid);
  EXPECT_NE(TestSupport::Written(*lining).find("SELCHANNEL           3\nSELCHANNELGUID       " +
                                               secondGuid + "\n"),
            std::string::npos);

  // The first channel goes: the lining follows its channel to position 2.
  EKorvaneProject::DeleteCalc(first);
  // Deleting an earlier analysis moves the lining down by one, so it is fetched again at its new
  // index.
  lining = EKorvaneProject::GetCalc<ELiningCalcs>(liningIndex - 1, ZovCalcs::LINING);
  EXPECT_EQ(lining->GetSelChannel(), 2);

  // Its own channel goes: local data with one warning.
  TestSupport::MessageCollector messages;
  // The collector has to exist before this call, because the warning is raised during the
  // deletion.
  EKorvaneProject::DeleteCalc(0);
  lining = EKorvaneProject::GetCalc<ELiningCalcs>(0, ZovCalcs::LINING);
  EXPECT_EQ(lining->GetSelChannel(), 0);
  EXPECT_TRUE(lining->GetSelChannelGuid().empty());
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text,
            "Channel Lining Design Analysis \"Channel Lining Design Analysis\": the selected "
            "channel analysis was "
            "not found; its local channel data are used.");
  // The selection is already back at 0, so transferring the geometry has nothing left to look up
  // and must not warn a second time.
  lining->TransferChannelGeometry();
  EXPECT_EQ(messages.Messages().size(), 1u);
}

TEST_F(LiningBlockTest, BlockWithoutTheGuidCardResolvesByPositionAndGainsIt) {
  EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  const int channel = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  const std::string guid = EKorvaneProject::GetCalcAt(channel)->GetGuidText();
  const int liningIndex = EKorvaneProject::AddCalc(ZovCalcs::LINING);
  EKorvaneProject::GetCalc<ELiningCalcs>(liningIndex, ZovCalcs::LINING)->SetSelChannel(3);
  TestSupport::ScratchFile file;
  ASSERT_TRUE(EKorvaneProject::Write(file.get()));
  const std::string withoutCard =
      Replace(file.Contents(), "SELCHANNELGUID       " + guid + "\n", "");
  // Replace is silent when it finds nothing; this makes sure that the card is really gone before
  // the reread.
  EXPECT_EQ(withoutCard.find("SELCHANNELGUID"), std::string::npos);

  // Empties the project, so that the GUID found below can only come from the file just written.
  EKorvaneProject::ResetAll();
  TestSupport::ScratchFile reread(withoutCard);
  ASSERT_TRUE(EKorvaneProject::Read(reread.get()));
  auto* lining = EKorvaneProject::GetCalc<ELiningCalcs>(2, ZovCalcs::LINING);
  ASSERT_NE(lining, nullptr);
  // No card supplied this GUID: it was looked up from position 3 once the channels had been read.
  EXPECT_EQ(lining->GetSelChannelGuid(), guid);
  TestSupport::ScratchFile saved;
  ASSERT_TRUE(EKorvaneProject::Write(saved.get()));
  EXPECT_NE(saved.Contents().find("SELCHANNELGUID       " + guid), std::string::npos);
}

// Every real card of every lining and of the own channel gives back values that do not print
// in six decimals; C1-C6 follow the soil class read after them.
TEST_F(LiningBlockTest, EveryRealSurvivesASave) {
  // The fixed seed gives the same values on each run, so a failure can be repeated.
  std::mt19937_64 random(43);
  for (int round = 0; round < 20; ++round) {
    std::vector<TestSupport::RealCardValue> values;
    const std::string text = TestSupport::WithRandomReals(
        TestSupport::Written(MakeAnalysis()), {"C1", "C2", "C3", "C4", "C5", "C6"}, random, values);
    // Guards against a helper that finds few or no real cards, which would leave the comparison
    // with nothing to check.
    ASSERT_GT(values.size(), 50u);
    ELiningCalcs back;
    ASSERT_TRUE(ReadBlock(text, back));
    TestSupport::ExpectRealsWrittenBack(TestSupport::Written(back), values);
  }
  ELiningCalcs exact = MakeAnalysis();
  // Six decimals would turn 3.7e-8 into 0.000000 and 0.123456789 into 0.123457. The negative unit
  // weight also shows that reading applies no input range.
  exact.Gabion().m_mattressThickness = 3.7e-8;
  exact.Vegetation().m_cf = 0.123456789;
  exact.Riprap().m_gammaWater = -2.5e-11;
  ELiningCalcs back;
  ASSERT_TRUE(ReadBlock(TestSupport::Written(exact), back));
  EXPECT_EQ(back.Gabion().m_mattressThickness, 3.7e-8);
  EXPECT_EQ(back.Vegetation().m_cf, 0.123456789);
  EXPECT_EQ(back.Riprap().m_gammaWater, -2.5e-11);
}

namespace {

struct LiningChoiceCase {
  // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  const char* card;     // as written for MakeAnalysis()
  const char* keyword;  // the same card outside its list: keyword and code
  const char* code;
  int liningType;  // the lining whose codes the compute uses
};

class LiningChoiceTest : public LiningBlockTest,
                         public ::testing::WithParamInterface<LiningChoiceCase> {};

}  // namespace

// A choice outside its list is noted once, naming the card, kept as read and written back
// unchanged; the compute is refused, naming the card, until a choice is picked.
TEST_P(LiningChoiceTest, ChoiceOutsideItsListIsKeptAndRefused) {
  const LiningChoiceCase& c = GetParam();
  const std::string block = TestSupport::Written(MakeAnalysis());
  // If MakeAnalysis no longer wrote this card, the replacement below would change nothing and the
  // test would read an undamaged block.
  ASSERT_NE(block.find(c.card), std::string::npos);
  const std::string damaged = KeywordCards::PadKeyword(c.keyword) + " " + c.code;
  KeywordCards::CardReadReport report;
  ELiningCalcs back;
  {
    // Problems are collected while this scope is alive. It ends before the checks, so the later
    // writing and computing cannot add to the report.
    KeywordCards::CardReadReport::Scope scope(report);
    ASSERT_TRUE(ReadBlock(Replace(block, c.card, damaged), back));
  }
  // A single entry also shows that the replacement hit one card only; SOILCLASS 6, for example, is
  // set for vegetation alone.
  ASSERT_EQ(report.Problems().size(), 1u);
  EXPECT_EQ(report.Problems()[0], "The card " + std::string(c.keyword) + " holds " + c.code +
                                      ", which is not one of its choices; it was kept as it "
                                      "stands.");
  EXPECT_FALSE(report.ChangedData());
  // A value from another block shows that reading went on past the bad card.
  EXPECT_EQ(back.Gabion().m_mattressThickness, 0.75);
  EXPECT_EQ(TestSupport::Written(back), Replace(block, c.card, damaged));
  // Selects the lining that uses the damaged code, so that the compute comes across it. For the
  // LININGTYPE case the count is 4, the same invalid code again, which the setter has to accept.
  back.SetLiningType(c.liningType);
  const TestSupport::MessageCollector messages;
  EXPECT_FALSE(back.Compute());
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text,
            "The card " + std::string(c.keyword) + " holds " + c.code +
                ", which is not one of its choices: please pick one in the dialog before "
                "computing.");
}

// The codes lie outside their lists on both sides: -1 below the first choice, 4 just past the four
// lining types, and 2147483647 as the largest 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    Cards, LiningChoiceTest,
    ::testing::Values(LiningChoiceCase{"LiningType", "LININGTYPE           0", "LININGTYPE", "4",
                                       LiningCalcs::LINING_TYPE_COUNT},
                      LiningChoiceCase{"Shape", "SHAPEFACTOR          2", "SHAPEFACTOR", "-1",
                                       LiningCalcs::RIPRAP},
                      LiningChoiceCase{"Condition", "CONDITION            2", "CONDITION", "5",
                                       LiningCalcs::VEGETATION},
                      LiningChoiceCase{"GrowthForm", "GROWTHFORM           2", "GROWTHFORM", "3",
                                       LiningCalcs::VEGETATION},
                      LiningChoiceCase{"SoilClass", "SOILCLASS            6", "SOILCLASS", "8",
                                       LiningCalcs::VEGETATION},
                      LiningChoiceCase{"ProductType", "RECPTYPE             1", "RECPTYPE",
                                       "2147483647", LiningCalcs::RECP}),
    [](const ::testing::TestParamInfo<LiningChoiceCase>& info) { return info.param.name; });

// A lining or the own channel cut short inside the block leaves the analysis incomplete
// with what was read kept: the nested block's reader says so, and the analysis passes it on.
TEST_F(LiningBlockTest, NestedBlockCutShortMakesTheAnalysisIncomplete) {
  const std::string block = TestSupport::Written(MakeAnalysis());
  // One end card is removed per pass, while ENDLININGCALC stays in the text. The result must still
  // be false, so the outer end card cannot make up for a nested one. ENDBASECLASS is removed
  // wherever it occurs, since several linings contain it.
  for (const char* end : {"\tENDRIPRAPLINING\n", "\tENDVEGLINING\n", "\tENDRECPLINING\n",
                          "\tENDGABIONLINING\n", "ENDCHANNELCALC\n", "\t\tENDBASECLASS\n"}) {
    SCOPED_TRACE(end);
    ELiningCalcs back;
    EXPECT_FALSE(ReadBlock(Replace(block, end, ""), back));
    // The name stands ahead of the nested blocks, so it has been read before the failure and must
    // be kept.
    EXPECT_EQ(back.GetName(), "Ditch ''A''");
  }
}
