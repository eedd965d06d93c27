// The further-information answers and their block.
#include "calcs/assessment/CulvertFurtherInfo.h"

#include <gtest/gtest.h>

#include <iterator>
#include <regex>
#include <string>

#include "core/CardReadReport.h"
#include "tests/common/BlockText.h"

using culvert_assessment::ECulvertFurtherInfo;
using culvert_assessment::GetFurtherInfoQuestion;

namespace {

// The flag is set before the read and the block has no card for it, so the read must leave it
// alone and the written block must not mention it. The two cards given are items 0 and 15, the two
// ends of the answer range.
TEST(FurtherInfo, BlockLeavesTheOpenTrenchFlagAlone) {
  ECulvertFurtherInfo info;
  info.m_openTrench = false;
  ASSERT_TRUE(
      BlockText::Read("FURTHERINFO\nSIMPLEMAINTANCEALLOWACCESS 1\nTEMPLANECLOSEALLOWED 2\n"
                      "ENDFURTHERINFO\n",
                      info));
  EXPECT_FALSE(info.m_openTrench);
  EXPECT_EQ(info.GetAnswer(0), 1);
  EXPECT_EQ(info.GetAnswer(15), 2);
  // Item 16 is one past the last answer, and asking for it gives 0 instead of reaching beyond the
  // answers.
  EXPECT_EQ(info.GetAnswer(16), 0);
  const std::string block = BlockText::Written(info);
  EXPECT_EQ(block.find("OPENTRENCH"), std::string::npos);
  EXPECT_NE(block.find("\nSIMPLEMAINTANCEALLOWACCESS 1\n"), std::string::npos);
  // Including the end line in the search also pins this card as the last one of the group.
  EXPECT_NE(block.find("\nTEMPLANECLOSEALLOWED 2\nENDFURTHERINFO\n"), std::string::npos);
}

// An answer outside yes, no and unknown is noted and kept as it stands.
TEST(FurtherInfo, AnswerOutsideItsListIsNotedAndKept) {
  KeywordCards::CardReadReport report;
  ECulvertFurtherInfo info;
  // Starting from yes shows that the 3 found later came from the card, and that the read neither
  // kept the earlier answer nor fell back to a default.
  info.SetAnswer(1, culvert_assessment::kYes);
  {
    // The scope surrounds just the read, so the report holds what that read noted.
    KeywordCards::CardReadReport::Scope scope(report);
    ASSERT_TRUE(BlockText::Read("FURTHERINFO\nIMMINENTCOLLAPSE 3\nENDFURTHERINFO\n", info));
  }
  EXPECT_EQ(info.GetAnswer(1), 3);
  ASSERT_EQ(report.Problems().size(), 1u);
  EXPECT_EQ(report.Problems().front(),
            "The card IMMINENTCOLLAPSE holds 3, which is not one of its choices; it was kept as it "
            "stands.");
}

// Each answer set through its item number reaches its own card, and only that one.
TEST(FurtherInfo, SetAnswerWritesTheItemsCard) {
  const struct {
    int item;
    const char* card;
  } cases[] = {{0, "SIMPLEMAINTANCEALLOWACCESS"},
               {5, "MOSTOFBARRELCRIT"},
               {9, "CRACKINGSPALLING"},
               {15, "TEMPLANECLOSEALLOWED"}};
  for (const auto& c : cases) {
    ECulvertFurtherInfo info;
    ASSERT_TRUE(info.SetAnswer(c.item, 2)) << c.item;
    EXPECT_EQ(info.GetAnswer(c.item), 2);
    const std::string block = BlockText::Written(info);
    // Keywords shorter than 20 characters are padded, so the pattern allows several spaces:
    // MOSTOFBARRELCRIT has 16 characters and is followed by five.
    EXPECT_TRUE(std::regex_search(block, std::regex("\n" + std::string(c.card) + " +2\n")))
        << c.card;
    // Counts the cards that end in 1 or 2, whatever their padding. Exactly one match means that no
    // neighbouring item was answered as well.
    const std::regex answered(" [12]\n");
    EXPECT_EQ(std::distance(std::sregex_iterator(block.begin(), block.end(), answered),
                            std::sregex_iterator()),
              1)
        << c.card;
  }
  ECulvertFurtherInfo info;
  // Items -1 and 16 lie just outside 0 to 15. Both are refused, and the comparison with a new
  // group shows that a refused call changes no card.
  EXPECT_FALSE(info.SetAnswer(-1, 1));
  EXPECT_FALSE(info.SetAnswer(16, 1));
  EXPECT_EQ(BlockText::Written(info), BlockText::Written(ECulvertFurtherInfo()));
}

TEST(FurtherInfo, QuestionsAreNumberedLikeTheAnswers) {
  EXPECT_EQ(GetFurtherInfoQuestion(0), "Will simple maintenance allow access?");
  EXPECT_EQ(GetFurtherInfoQuestion(1), "Is the culvert in imminent danger of collapse?");
  EXPECT_EQ(GetFurtherInfoQuestion(5),
            "Most of culvert barrel surface affected by Poor/Critical conditions?");
  EXPECT_EQ(GetFurtherInfoQuestion(15), "Will client allow temporary road or lane closures?");
  // Numbers outside 0 to 15 give an empty text, so a caller need not check the range first.
  EXPECT_EQ(GetFurtherInfoQuestion(-1), "");
  EXPECT_EQ(GetFurtherInfoQuestion(16), "");
}

}  // namespace
