// The further-information answers and their block.
#include "calcs/assessment/CulvertFurtherInfo.h"

#include <gtest/gtest.h>

#include "tests/common/BlockText.h"

using culvert_assessment::ECulvertFurtherInfo;

namespace {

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
  EXPECT_EQ(info.GetAnswer(16), 0);
  const std::string block = BlockText::Written(info);
  EXPECT_EQ(block.find("OPENTRENCH"), std::string::npos);
  EXPECT_NE(block.find("\nSIMPLEMAINTANCEALLOWACCESS 1\n"), std::string::npos);
  EXPECT_NE(block.find("\nTEMPLANECLOSEALLOWED 2\nENDFURTHERINFO\n"), std::string::npos);
}

}  // namespace
