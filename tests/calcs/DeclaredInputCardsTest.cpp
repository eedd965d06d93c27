// Every input declared of a kind is a card of its block: a value the input holds alone
// survives a save and a read. The inputs come from the declarations, so that one declared and
// left out of its block's card table fails here.
#include <gtest/gtest.h>

#include <string>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/ChannelInputs.h"
#include "calcs/channel/WeirCalcs.h"
#include "calcs/channel/WeirInputs.h"
#include "calcs/protection/LiningCalcs.h"
#include "calcs/protection/LiningInputs.h"
#include "calcs/protection/RiprapBendwaySpursWeirs.h"
#include "calcs/protection/RiprapCalcs.h"
#include "calcs/protection/RiprapCheckDamsDrop.h"
#include "calcs/scour/BridgeScourCalc.h"
#include "calcs/scour/ScourInputs.h"
#include "core/InputField.h"
#include "tests/common/TestSupport.h"

namespace {

// A value that no input holds by default and that the card format keeps exactly.
constexpr double kMarked = 7.654321;

// The calculator read back from its block, which opens with its keyword line.
template <typename Calc>
Calc ReadBack(const Calc& written) {
  const std::string block = TestSupport::Written(written);
  const std::size_t body = block.find('\n', block.find_first_not_of('\n'));
  EXPECT_NE(body, std::string::npos);
  TestSupport::ScratchFile file(block.substr(body + 1));
  Calc read;
  EXPECT_TRUE(read.ReadFromFile(file.get()));
  return read;
}

// Each input of the list, marked alone in a fresh calculator, reads back as marked.
template <typename Calc, typename Get, typename List>
void ExpectEachReadBack(Get part, const List& inputs) {
  for (const auto* input : inputs) {
    Calc calc;
    input->Keep(part(calc), kMarked);
    Calc read = ReadBack(calc);
    EXPECT_EQ(input->Value(part(read)), kMarked) << input->keyword;
  }
}

using BridgeScour::EBridgeScourCalc;
using LiningCalcs::ELiningCalcs;

TEST(DeclaredInputCardsTest, EveryChannelInputIsACardOfItsBlock) {
  using ChannelCalcs::EChannelCalcs;
  ExpectEachReadBack<EChannelCalcs>(
      [](EChannelCalcs & c) -> auto& { return c; }, ChannelCalcs::kChannelInputs);
}

TEST(DeclaredInputCardsTest, EveryWeirInputIsACardOfItsBlock) {
  using WeirCalcs::EWeirCalcs;
  ExpectEachReadBack<EWeirCalcs>(
      [](EWeirCalcs & c) -> auto& { return c; }, WeirCalcs::kWeirInputs);
}

TEST(DeclaredInputCardsTest, EveryLiningInputIsACardOfItsLining) {
  ExpectEachReadBack<ELiningCalcs>(
      [](ELiningCalcs & c) -> auto& { return c.Riprap(); }, LiningCalcs::kRiprapInputs);
  ExpectEachReadBack<ELiningCalcs>(
      [](ELiningCalcs & c) -> auto& { return c.Gabion(); }, LiningCalcs::kGabionInputs);
  ExpectEachReadBack<ELiningCalcs>(
      [](ELiningCalcs & c) -> auto& { return c.Vegetation(); }, LiningCalcs::kVegetationInputs);
  ExpectEachReadBack<ELiningCalcs>(
      [](ELiningCalcs & c) -> auto& { return c.Product(); }, LiningCalcs::kProductInputs);
}

TEST(DeclaredInputCardsTest, EveryCheckDamAndStillingBasinInputIsACardOfItsStructure) {
  using RiprapCalcs::ERiprapCalcs;
  ExpectEachReadBack<ERiprapCalcs>(
      [](ERiprapCalcs & c) -> auto& { return c.CheckDamsDrop().CheckDams(); },
      RiprapCalcs::kCheckDamInputs);
  ExpectEachReadBack<ERiprapCalcs>(
      [](ERiprapCalcs & c) -> auto& { return c.CheckDamsDrop().CheckDrop(); },
      RiprapCalcs::kCheckDropInputs);
}

TEST(DeclaredInputCardsTest, EveryBendwayWeirAndSpurInputIsACardOfItsStructure) {
  using RiprapCalcs::ERiprapCalcs;
  ExpectEachReadBack<ERiprapCalcs>(
      [](ERiprapCalcs & c) -> auto& { return c.Bendway().Weirs(); },
      RiprapCalcs::kBendwayWeirInputs);
  ExpectEachReadBack<ERiprapCalcs>(
      [](ERiprapCalcs & c) -> auto& { return c.Bendway().Spurs(); },
      RiprapCalcs::kBendwaySpurInputs);
}

TEST(DeclaredInputCardsTest, EveryAbutmentInputIsACardOfItsStructure) {
  using RiprapCalcs::ERiprapCalcs;
  ExpectEachReadBack<ERiprapCalcs>(
      [](ERiprapCalcs & c) -> auto& { return c.Abutment(); }, RiprapCalcs::kAbutmentInputs);
}

TEST(DeclaredInputCardsTest, EveryCulvertApronAndOpenBottomCulvertInputIsACardOfItsStructure) {
  using RiprapCalcs::ERiprapCalcs;
  ExpectEachReadBack<ERiprapCalcs>(
      [](ERiprapCalcs & c) -> auto& { return c.CulvertApron(); }, RiprapCalcs::kCulvertApronInputs);
  ExpectEachReadBack<ERiprapCalcs>(
      [](ERiprapCalcs & c) -> auto& { return c.BottomlessCulvert(); },
      RiprapCalcs::kBottomlessCulvertInputs);
}

TEST(DeclaredInputCardsTest, EveryScourInputIsACardOfItsComponent) {
  ExpectEachReadBack<EBridgeScourCalc>(
      [](EBridgeScourCalc & c) -> auto& { return c.m_abutment; }, BridgeScour::kAbutmentInputs);
  ExpectEachReadBack<EBridgeScourCalc>(
      [](EBridgeScourCalc & c) -> auto& { return c.m_contraction; },
      BridgeScour::kContractionInputs);
  ExpectEachReadBack<EBridgeScourCalc>(
      [](EBridgeScourCalc & c) -> auto& { return c.m_longTerm; }, BridgeScour::kLongTermInputs);
  ExpectEachReadBack<EBridgeScourCalc>(
      [](EBridgeScourCalc & c) -> auto& { return c.m_pier; }, BridgeScour::kPierInputs);
  ExpectEachReadBack<EBridgeScourCalc>(
      [](EBridgeScourCalc & c) -> auto& { return c.m_special; }, BridgeScour::kSpecialInputs);
}

}  // namespace
