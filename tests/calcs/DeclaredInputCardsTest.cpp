// Every input declared of a kind is a card of its block: a value the input holds alone
// survives a save and a read. The inputs come from the declarations, so that one declared and
// left out of its block's card table fails here.
#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>

#include "calcs/assessment/AssessmentInputs.h"
#include "calcs/assessment/CulvertAssessmentCalc.h"
#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/ChannelInputs.h"
#include "calcs/channel/CurbCalcs.h"
#include "calcs/channel/CurbInputs.h"
#include "calcs/channel/DitchInletCalcs.h"
#include "calcs/channel/DitchInletInputs.h"
#include "calcs/channel/NoSlopeInletCalc.h"
#include "calcs/channel/NoSlopeInletInputs.h"
#include "calcs/channel/WeirCalcs.h"
#include "calcs/channel/WeirInputs.h"
#include "calcs/gradation/DigitalGradationCalc.h"
#include "calcs/gradation/PhotoInputs.h"
#include "calcs/hydrology/DetentionCalcs.h"
#include "calcs/hydrology/DetentionInputs.h"
#include "calcs/hydrology/OutflowInputs.h"
#include "calcs/hydrology/RationalCalcs.h"
#include "calcs/hydrology/RationalInputs.h"
#include "calcs/hydrology/StormDataInputs.h"
#include "calcs/hydrology/TimeInputs.h"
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

// A value that no input holds by default and that the card format keeps exactly (a count
// holds its whole part, a single-precision input its nearest float).
constexpr double kMarked = 7.654321;

std::string WrittenBlock(const ZovCalcs::EZovCalcs& calc) {
  return TestSupport::Written(calc);
}
// A photograph's block, which a project writes inside its photo set's.
std::string WrittenBlock(const DigitalGradationCalcs::EDigitalGradationCalc& photo) {
  TestSupport::ScratchFile file;
  EXPECT_TRUE(photo.WriteToFile(file.get()));
  return file.Contents();
}

// An outflow structure's block, which a basin writes inside its set of structures'.
std::string WrittenBlock(const DischargeCalcs::EDischargeCalc& structure) {
  TestSupport::ScratchFile file;
  EXPECT_TRUE(structure.WriteToFile(file.get()));
  return file.Contents();
}

// The calculator read back from its block, which opens with its keyword line.
template <typename Calc>
Calc ReadBack(const Calc& written) {
  const std::string block = WrittenBlock(written);
  const std::size_t body = block.find('\n', block.find_first_not_of('\n'));
  EXPECT_NE(body, std::string::npos);
  TestSupport::ScratchFile file(block.substr(body + 1));
  Calc read;
  EXPECT_TRUE(read.ReadFromFile(file.get()));
  return read;
}

// Each input of the list, marked alone in a fresh calculator, reads back as it holds it.
template <typename Calc, typename Get, typename List>
void ExpectEachReadBack(Get part, const List& inputs) {
  for (const auto* input : inputs) {
    Calc calc;
    const double before = input->Value(part(calc));
    input->Keep(part(calc), kMarked);
    const double held = input->Value(part(calc));
    EXPECT_NE(held, before) << input->keyword;
    Calc read = ReadBack(calc);
    EXPECT_EQ(input->Value(part(read)), held) << input->keyword;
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

TEST(DeclaredInputCardsTest, EveryCurbAndGutterInputIsACardOfItsBlock) {
  using CurbCalcs::ECurbCalcs;
  ExpectEachReadBack<ECurbCalcs>(
      [](ECurbCalcs & c) -> auto& { return c; }, CurbCalcs::kCurbInputs);
}

// The design flow and depth are the cards of the drop inlet's own channel.
TEST(DeclaredInputCardsTest, EveryDropInletInputIsACardOfItsBlock) {
  using DitchInletCalcs::EDitchInletCalcs;
  ExpectEachReadBack<EDitchInletCalcs>(
      [](EDitchInletCalcs & c) -> auto& { return c; }, DitchInletCalcs::kDitchInletInputs);
}

TEST(DeclaredInputCardsTest, EveryHorizontalGradeInletInputIsACardOfItsBlock) {
  using NoSlopeCalc::ENoSlopeCalc;
  ExpectEachReadBack<ENoSlopeCalc>(
      [](ENoSlopeCalc & c) -> auto& { return c; }, NoSlopeCalc::kNoSlopeInletInputs);
}

TEST(DeclaredInputCardsTest, EveryDetentionInputIsACardOfItsBlock) {
  using DetentionCalcs::EDetentionCalcs;
  ExpectEachReadBack<EDetentionCalcs>(
      [](EDetentionCalcs & c) -> auto& { return c; }, DetentionCalcs::kBasinInputs);
  ExpectEachReadBack<EDetentionCalcs>(
      [](EDetentionCalcs & c) -> auto& { return c.m_storageCap.m_knownGeometry; },
      DetentionCalcs::kGeometryInputs);
  // A terrain model's storage, which alone writes its top elevation.
  ExpectEachReadBack<EDetentionCalcs>(
      [](EDetentionCalcs & c) -> auto& {
        c.m_storageCap.m_showDemOption = true;
        return c.m_storageCap;
      },
      DetentionCalcs::kStorageInputs);
}

TEST(DeclaredInputCardsTest, EveryOutflowStructureInputIsACardOfItsStructure) {
  using namespace DischargeCalcs;
  const auto itself = [](auto& structure) -> auto& {
    return structure;
  };
  ExpectEachReadBack<EWeirDischargeCalcs>(itself, kOutflowWeirInputs);
  ExpectEachReadBack<EOutlet>(itself, kOutletInputs);
  ExpectEachReadBack<EStandPipe>(itself, kStandPipeInputs);
  ExpectEachReadBack<ERiser>(itself, kRiserInputs);
}

TEST(DeclaredInputCardsTest, EveryRationalInputIsACardOfItsBlock) {
  using RationalCalcs::ERationalCalcs;
  ExpectEachReadBack<ERationalCalcs>(
      [](ERationalCalcs & c) -> auto& { return c; }, RationalCalcs::kRationalInputs);
  ExpectEachReadBack<ERationalCalcs>(
      [](ERationalCalcs & c) -> auto& { return c.m_hydrograph; }, RationalCalcs::kHydrographInputs);
  ExpectEachReadBack<ERationalCalcs>(
      [](ERationalCalcs & c) -> auto& { return c.m_idfCalc; }, RationalCalcs::kIDFInputs);
  for (const int dataType : {IDFInputCalcs::HYDRO35, IDFInputCalcs::NOAAATLAS2}) {
    ExpectEachReadBack<ERationalCalcs>(
        [dataType](ERationalCalcs & c) -> auto& {
          c.m_idfCalc.m_idfInput.m_dataType = dataType;
          return c.m_idfCalc.m_idfInput;
        },
        dataType == IDFInputCalcs::HYDRO35 ? std::span(IDFInputCalcs::kHydro35Inputs)
                                           : std::span(IDFInputCalcs::kNOAAInputs));
  }
}

TEST(DeclaredInputCardsTest, EveryTimeOfConcentrationInputIsACardOfItsSegment) {
  using RationalCalcs::ERationalCalcs;
  ExpectEachReadBack<ERationalCalcs>(
      [](ERationalCalcs & c) -> auto& { return c.m_idfCalc.m_timeOfConcentration.m_sheetFlow; },
      TimeOfConcentration::kSheetFlowInputs);
  ExpectEachReadBack<ERationalCalcs>(
      [](ERationalCalcs & c) -> auto& { return c.m_idfCalc.m_timeOfConcentration.m_shallowFlow; },
      TimeOfConcentration::kShallowFlowInputs);
  ExpectEachReadBack<ERationalCalcs>(
      [](ERationalCalcs & c) -> auto& { return c.m_idfCalc.m_timeOfConcentration.m_channelFlow; },
      TimeOfConcentration::kChannelFlowInputs);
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

// The shared inputs are the base's cards, which every structure writes.
TEST(DeclaredInputCardsTest,
     EveryRevetmentSpurPierEmbankmentAndWaveAttackInputIsACardOfItsStructure) {
  using RiprapCalcs::ERiprapCalcs;
  ExpectEachReadBack<ERiprapCalcs>(
      [](ERiprapCalcs& c) -> RiprapCalcs::ERiprapBaseCalcs& { return c.Revetment(); },
      RiprapCalcs::kSharedInputs);
  ExpectEachReadBack<ERiprapCalcs>(
      [](ERiprapCalcs& c) -> RiprapCalcs::ERiprapBaseCalcs& { return c.WaveAttack(); },
      RiprapCalcs::kSharedInputs);
  ExpectEachReadBack<ERiprapCalcs>(
      [](ERiprapCalcs & c) -> auto& { return c.Revetment(); }, RiprapCalcs::kRevetmentInputs);
  ExpectEachReadBack<ERiprapCalcs>(
      [](ERiprapCalcs & c) -> auto& { return c.Spur(); }, RiprapCalcs::kSpurInputs);
  ExpectEachReadBack<ERiprapCalcs>(
      [](ERiprapCalcs & c) -> auto& { return c.Pier(); }, RiprapCalcs::kPierInputs);
  ExpectEachReadBack<ERiprapCalcs>(
      [](ERiprapCalcs & c) -> auto& { return c.Embankment(); }, RiprapCalcs::kEmbankmentInputs);
  ExpectEachReadBack<ERiprapCalcs>(
      [](ERiprapCalcs & c) -> auto& { return c.WaveAttack(); }, RiprapCalcs::kWaveAttackInputs);
  using WaveInputs = std::span<const KeywordCards::InputField<WaveCalcs::EWave>* const>;
  const std::array stillWater{&WaveCalcs::kStillWaterDepthInput};
  for (const WaveInputs inputs :
       {WaveInputs(WaveCalcs::kDesignWaveInputs), WaveInputs(WaveCalcs::kWindInputs),
        WaveInputs(WaveCalcs::kEnteredWaveInputs), WaveInputs(stillWater)}) {
    ExpectEachReadBack<ERiprapCalcs>(
        [](ERiprapCalcs & c) -> auto& { return c.WaveAttack().Wave(); }, inputs);
  }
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

TEST(DeclaredInputCardsTest, EveryCulvertAssessmentInputIsACardOfItsRecord) {
  using culvert_assessment::ECulvertAssessmentCalc;
  ExpectEachReadBack<ECulvertAssessmentCalc>(
      [](ECulvertAssessmentCalc & c) -> auto& { return c.m_data.m_culvertInfo; },
      culvert_assessment::kCulvertInputs);
  ExpectEachReadBack<ECulvertAssessmentCalc>(
      [](ECulvertAssessmentCalc & c) -> auto& { return c.m_data.m_siteInfo; },
      culvert_assessment::kSiteInputs);
}

TEST(DeclaredInputCardsTest, EveryPhotoSettingIsACardOfItsPhotograph) {
  using DigitalGradationCalcs::EDigitalGradationCalc;
  ExpectEachReadBack<EDigitalGradationCalc>(
      [](EDigitalGradationCalc & c) -> auto& { return c; }, DigitalGradationCalcs::kPhotoInputs);
}

}  // namespace
