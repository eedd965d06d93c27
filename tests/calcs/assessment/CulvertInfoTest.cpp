// The culvert information group and its block.
#include "calcs/assessment/CulvertInfo.h"

#include <gtest/gtest.h>

#include "tests/common/BlockText.h"

using culvert_assessment::ECulvertInfo;

namespace {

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

TEST(CulvertInfo, NewGroupWritesItsDefaults) {
  EXPECT_EQ(BlockText::Written(ECulvertInfo()), kNewBlock);
  EXPECT_EQ(ECulvertInfo().GetBarrelSlopeText(), "Unknown");
}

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
  ASSERT_TRUE(BlockText::Read(BlockText::Written(info).substr(1), read));
  EXPECT_DOUBLE_EQ(read.m_barrelLength, 120.0);
  EXPECT_EQ(read.m_barrelShape, 1);
  EXPECT_DOUBLE_EQ(read.m_span, 72.0);
  EXPECT_DOUBLE_EQ(read.m_rise, 108.0);
  EXPECT_EQ(read.m_upstreamAppurtenance, 4);
  EXPECT_EQ(read.m_utilitiesList, "Fibre ''optic''");
}

}  // namespace
