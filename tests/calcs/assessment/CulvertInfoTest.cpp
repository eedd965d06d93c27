// The culvert information group and its block.
#include "calcs/assessment/CulvertInfo.h"

#include <gtest/gtest.h>

#include "core/CardReadReport.h"
#include "tests/common/BlockText.h"
#include "tests/common/RealRoundTrip.h"

using culvert_assessment::ECulvertInfo;

namespace {

// The exact text of an untouched group. Keywords are padded to 20 characters and then followed by
// a space, so NOOFBARRELS, with 11, has ten spaces after it, while DOWNSTREAMAPPURTENANCE, with
// 22, has one. Not every default is zero: the group starts with one barrel and with code 2 for
// water. A change to card order, padding or number format shows up here.
const char* const kNewBlock =
    "\nCULVERTINFO\n"
    "NOOFBARRELS          1\n"
    "BARRELLENGTH         0.000000\n"
    "BARRELSLOPE          0\n"
    "SKEW                 0.000000\n"
    "UPSTREAMCOVER        0.000000\n"
    "DOWNSTREAMCOVER      0.000000\n"
    "BARRELSHAPE          0\n"
    "SPAN                 0.000000\n"
    "RISE                 0.000000\n"
    "MATERIAL             0\n"
    "UPSTREAMAPPURTENANCE 0\n"
    "DOWNSTREAMAPPURTENANCE 0\n"
    "WATERPRESENT         2\n"
    "WATERDEPTH           0.000000\n"
    "FLOWVELOCITY         0.000000\n"
    "POSSIBLEAOPFISHPASSAGE 0\n"
    "UTILITIESPRESENT     0\n"
    "UTILTIESLIST         \"\"\n"
    "POSSIBLEHISTORICFEATURES 0\n"
    "OPENBOTTOM           0\n"
    "ENDCULVERTINFO\n";

// Comparing the whole block pins the defaults, the order and the layout together. The slope code 0
// of a new group must also have a text of its own.
TEST(CulvertInfo, NewGroupWritesItsDefaults) {
  EXPECT_EQ(BlockText::Written(ECulvertInfo()), kNewBlock);
  EXPECT_EQ(ECulvertInfo().GetBarrelSlopeText(), "Unknown");
}

// Keywords match in any mix of case, and a card with an unknown keyword is passed over without
// failing the read. The quoted list runs across a line end, and its CR LF must come back as a
// single newline. The barrel count has no card here, so it stays at its default of 1.
TEST(CulvertInfo, LowerCaseKeywordsAndCrLfLinesRead) {
  ECulvertInfo info;
  ASSERT_TRUE(BlockText::Read(BlockText::WithCrLf("culvertinfo\n"
                                                  "rise 36.5\n"
                                                  "Material 3\n"
                                                  "utiltieslist \"gas,\nwater\"\n"
                                                  "unknowncard 7\n"
                                                  "endculvertinfo\n"),
                              info));
  EXPECT_DOUBLE_EQ(info.m_rise, 36.5);
  EXPECT_EQ(info.m_material, 3);
  EXPECT_EQ(info.m_utilitiesList, "gas,\nwater");
  EXPECT_EQ(info.m_noOfBarrels, 1);
}

// Without ENDCULVERTINFO the read returns false, yet the values already taken stay in the group. A
// caller must therefore not treat a false result as meaning the group is unchanged.
TEST(CulvertInfo, GroupCutOffByTheEndOfTheFileKeepsTheCardsBeforeIt) {
  ECulvertInfo info;
  EXPECT_FALSE(BlockText::Read("CULVERTINFO\nNOOFBARRELS 3\nSPAN 72.0\n", info));
  EXPECT_EQ(info.m_noOfBarrels, 3);
  EXPECT_DOUBLE_EQ(info.m_span, 72.0);
}

TEST(CulvertInfo, WrittenValuesReadBack) {
  ECulvertInfo info;
  info.m_barrelLength = 120.0;
  info.m_barrelShape = 1;
  info.m_span = 72.0;
  info.m_rise = 108.0;
  info.m_upstreamAppurtenance = 4;
  info.m_utilitiesList = "Fibre \"optic\"";
  ECulvertInfo read;
  // The written block opens with a line break, which is cut off here so that the text starts at
  // the CULVERTINFO keyword.
  ASSERT_TRUE(BlockText::Read(BlockText::Written(info).substr(1), read));
  EXPECT_DOUBLE_EQ(read.m_barrelLength, 120.0);
  EXPECT_EQ(read.m_barrelShape, 1);
  EXPECT_DOUBLE_EQ(read.m_span, 72.0);
  EXPECT_DOUBLE_EQ(read.m_rise, 108.0);
  EXPECT_EQ(read.m_upstreamAppurtenance, 4);
  // Double quotes enclose a text on its card, so each one inside the text comes back as two single
  // quotes. Such a text does not survive a save character for character.
  EXPECT_EQ(read.m_utilitiesList, "Fibre ''optic''");
}

// The pairs cover the eight cards that a new group writes with decimals. A real added to the group
// is tested here only once its card and member are listed too.
TEST(CulvertInfo, RealsOfEveryMagnitudeSurviveASave) {
  using RealRoundTrip::Member;
  RealRoundTrip::ExpectRealsSurvive<ECulvertInfo>({
      Member<ECulvertInfo>("BARRELLENGTH", &ECulvertInfo::m_barrelLength),
      Member<ECulvertInfo>("SKEW", &ECulvertInfo::m_skew),
      Member<ECulvertInfo>("UPSTREAMCOVER", &ECulvertInfo::m_upstreamCover),
      Member<ECulvertInfo>("DOWNSTREAMCOVER", &ECulvertInfo::m_downstreamCover),
      Member<ECulvertInfo>("SPAN", &ECulvertInfo::m_span),
      Member<ECulvertInfo>("RISE", &ECulvertInfo::m_rise),
      Member<ECulvertInfo>("WATERDEPTH", &ECulvertInfo::m_waterDepth),
      Member<ECulvertInfo>("FLOWVELOCITY", &ECulvertInfo::m_flowVelocity),
  });
}

// One row of the code test. The member pointer lets a single test body check any of the integer
// codes, and lastCode is the highest code still in the list, with the codes running from 0 without
// gaps.
struct CodeCase {
  const char* card;
  int ECulvertInfo::*member;
  int lastCode;
};

class CulvertInfoCodeTest : public ::testing::TestWithParam<CodeCase> {};

// Each code reads back through its whole list; one past the end of its list is noted and
// kept, so that the texts show it as not recognised.
TEST_P(CulvertInfoCodeTest, CodesOutsideTheirListAreNotedAndKept) {
  const CodeCase& code = GetParam();
  for (int value = 0; value <= code.lastCode; ++value) {
    // A new group for each value keeps an earlier pass from supplying the expected code.
    ECulvertInfo info;
    ASSERT_TRUE(BlockText::Read("CULVERTINFO\n" + std::string(code.card) + " " +
                                    std::to_string(value) + "\nENDCULVERTINFO\n",
                                info));
    EXPECT_EQ(info.*code.member, value);
  }
  KeywordCards::CardReadReport report;
  ECulvertInfo info;
  // Presetting the last listed code makes the outcome clear: if the read ignored the card or held
  // the value to its list, the member would still be lastCode and not lastCode + 1.
  info.*code.member = code.lastCode;
  const std::string outside = std::to_string(code.lastCode + 1);
  {
    KeywordCards::CardReadReport::Scope scope(report);
    ASSERT_TRUE(BlockText::Read(
        "CULVERTINFO\n" + std::string(code.card) + " " + outside + "\nENDCULVERTINFO\n", info));
  }
  EXPECT_EQ(info.*code.member, code.lastCode + 1);
  // One bad card must give exactly one problem, worded with the card's keyword and the value it
  // holds.
  ASSERT_EQ(report.Problems().size(), 1u);
  EXPECT_EQ(report.Problems().front(), "The card " + std::string(code.card) + " holds " + outside +
                                           ", which is not one of its choices; it was kept as it "
                                           "stands.");
}

// Each row names the last code of its list. When a list gains a code at its end, its row must move
// on too, since the code tested as outside would then be a valid one. The card keyword also serves
// as the test name, so it must be unique among the rows and hold only characters that GoogleTest
// accepts in names.
INSTANTIATE_TEST_SUITE_P(
    Codes, CulvertInfoCodeTest,
    ::testing::Values(
        CodeCase{"BARRELSLOPE", &ECulvertInfo::m_barrelSlope, culvert_assessment::kSteep},
        CodeCase{"BARRELSHAPE", &ECulvertInfo::m_barrelShape, culvert_assessment::kArch},
        CodeCase{"MATERIAL", &ECulvertInfo::m_material, culvert_assessment::kMasonry},
        CodeCase{"UPSTREAMAPPURTENANCE", &ECulvertInfo::m_upstreamAppurtenance,
                 culvert_assessment::kFlaredEndSection},
        CodeCase{"DOWNSTREAMAPPURTENANCE", &ECulvertInfo::m_downstreamAppurtenance,
                 culvert_assessment::kFlaredEndSection},
        CodeCase{"WATERPRESENT", &ECulvertInfo::m_waterPresent, culvert_assessment::kNo},
        CodeCase{"POSSIBLEAOPFISHPASSAGE", &ECulvertInfo::m_possibleAopFishPassage,
                 culvert_assessment::kNo},
        CodeCase{"UTILITIESPRESENT", &ECulvertInfo::m_utilitiesPresent, culvert_assessment::kNo},
        CodeCase{"POSSIBLEHISTORICFEATURES", &ECulvertInfo::m_possibleHistoricFeatures,
                 culvert_assessment::kNo},
        CodeCase{"OPENBOTTOM", &ECulvertInfo::m_openBottom, culvert_assessment::kNo}),
    [](const ::testing::TestParamInfo<CodeCase>& info) { return std::string(info.param.card); });

}  // namespace
