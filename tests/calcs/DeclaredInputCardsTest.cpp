// Every input declared of a kind is a card of its block: a value the input holds alone
// survives a save and a read. The inputs come from the declarations, so that one declared and
// left out of its block's card table fails here, and the kinds from the registry, so that a
// kind whose declarations are not listed here fails by its name.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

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
#include "calcs/gradation/DigitalGradationMainCalc.h"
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
#include "core/CalculatorRegistry.h"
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

void EveryChannelInputIsACardOfItsBlock() {
  using ChannelCalcs::EChannelCalcs;
  ExpectEachReadBack<EChannelCalcs>(
      [](EChannelCalcs & c) -> auto& { return c; }, ChannelCalcs::kChannelInputs);
}

void EveryWeirInputIsACardOfItsBlock() {
  using WeirCalcs::EWeirCalcs;
  ExpectEachReadBack<EWeirCalcs>(
      [](EWeirCalcs & c) -> auto& { return c; }, WeirCalcs::kWeirInputs);
}

void EveryCurbAndGutterInputIsACardOfItsBlock() {
  using CurbCalcs::ECurbCalcs;
  ExpectEachReadBack<ECurbCalcs>(
      [](ECurbCalcs & c) -> auto& { return c; }, CurbCalcs::kCurbInputs);
}

// The design flow and depth are the cards of the drop inlet's own channel.
void EveryDropInletInputIsACardOfItsBlock() {
  using DitchInletCalcs::EDitchInletCalcs;
  ExpectEachReadBack<EDitchInletCalcs>(
      [](EDitchInletCalcs & c) -> auto& { return c; }, DitchInletCalcs::kDitchInletInputs);
}

void EveryHorizontalGradeInletInputIsACardOfItsBlock() {
  using NoSlopeCalc::ENoSlopeCalc;
  ExpectEachReadBack<ENoSlopeCalc>(
      [](ENoSlopeCalc & c) -> auto& { return c; }, NoSlopeCalc::kNoSlopeInletInputs);
}

void EveryDetentionInputIsACardOfItsBlock() {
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

void EveryOutflowStructureInputIsACardOfItsStructure() {
  using namespace DischargeCalcs;
  const auto itself = [](auto& structure) -> auto& {
    return structure;
  };
  ExpectEachReadBack<EWeirDischargeCalcs>(itself, kOutflowWeirInputs);
  ExpectEachReadBack<EOutlet>(itself, kOutletInputs);
  ExpectEachReadBack<EStandPipe>(itself, kStandPipeInputs);
  ExpectEachReadBack<ERiser>(itself, kRiserInputs);
}

void EveryRationalInputIsACardOfItsBlock() {
  using RationalCalcs::ERationalCalcs;
  ExpectEachReadBack<ERationalCalcs>(
      [](ERationalCalcs & c) -> auto& { return c; }, RationalCalcs::kRationalInputs);
  ExpectEachReadBack<ERationalCalcs>(
      [](ERationalCalcs & c) -> auto& { return c.m_hydrograph; }, RationalCalcs::kHydrographInputs);
  ExpectEachReadBack<ERationalCalcs>(
      [](ERationalCalcs & c) -> auto& { return c.m_idfCalc; }, RationalCalcs::kIDFInputs);
  // The storm data of each kind; a user intensity is kept by the period VAR1 names (the first).
  using StormInputs = std::span<const IDFInputCalcs::StormInput* const>;
  const std::pair<int, StormInputs> kinds[] = {
      {IDFInputCalcs::HYDRO35, IDFInputCalcs::kHydro35Inputs},
      {IDFInputCalcs::NOAAATLAS2, IDFInputCalcs::kNOAARows},
      {IDFInputCalcs::USERDATA, IDFInputCalcs::kUserInputs}};
  for (const auto& kind : kinds) {
    const int dataType = kind.first;
    ExpectEachReadBack<ERationalCalcs>(
        [dataType](ERationalCalcs & c) -> auto& {
          c.m_idfCalc.m_idfInput.m_dataType = dataType;
          return c.m_idfCalc.m_idfInput;
        },
        kind.second);
  }
}

void EveryTimeOfConcentrationInputIsACardOfItsSegment() {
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

void EveryLiningInputIsACardOfItsLining() {
  ExpectEachReadBack<ELiningCalcs>(
      [](ELiningCalcs & c) -> auto& { return c.Riprap(); }, LiningCalcs::kRiprapInputs);
  ExpectEachReadBack<ELiningCalcs>(
      [](ELiningCalcs & c) -> auto& { return c.Gabion(); }, LiningCalcs::kGabionInputs);
  ExpectEachReadBack<ELiningCalcs>(
      [](ELiningCalcs & c) -> auto& { return c.Vegetation(); }, LiningCalcs::kVegetationInputs);
  ExpectEachReadBack<ELiningCalcs>(
      [](ELiningCalcs & c) -> auto& { return c.Product(); }, LiningCalcs::kProductInputs);
}

void EveryCheckDamAndStillingBasinInputIsACardOfItsStructure() {
  using RiprapCalcs::ERiprapCalcs;
  ExpectEachReadBack<ERiprapCalcs>(
      [](ERiprapCalcs & c) -> auto& { return c.CheckDamsDrop().CheckDams(); },
      RiprapCalcs::kCheckDamInputs);
  ExpectEachReadBack<ERiprapCalcs>(
      [](ERiprapCalcs & c) -> auto& { return c.CheckDamsDrop().CheckDrop(); },
      RiprapCalcs::kCheckDropInputs);
}

void EveryBendwayWeirAndSpurInputIsACardOfItsStructure() {
  using RiprapCalcs::ERiprapCalcs;
  ExpectEachReadBack<ERiprapCalcs>(
      [](ERiprapCalcs & c) -> auto& { return c.Bendway().Weirs(); },
      RiprapCalcs::kBendwayWeirInputs);
  ExpectEachReadBack<ERiprapCalcs>(
      [](ERiprapCalcs & c) -> auto& { return c.Bendway().Spurs(); },
      RiprapCalcs::kBendwaySpurInputs);
}

void EveryAbutmentInputIsACardOfItsStructure() {
  using RiprapCalcs::ERiprapCalcs;
  ExpectEachReadBack<ERiprapCalcs>(
      [](ERiprapCalcs & c) -> auto& { return c.Abutment(); }, RiprapCalcs::kAbutmentInputs);
}

void EveryCulvertApronAndOpenBottomCulvertInputIsACardOfItsStructure() {
  using RiprapCalcs::ERiprapCalcs;
  ExpectEachReadBack<ERiprapCalcs>(
      [](ERiprapCalcs & c) -> auto& { return c.CulvertApron(); }, RiprapCalcs::kCulvertApronInputs);
  ExpectEachReadBack<ERiprapCalcs>(
      [](ERiprapCalcs & c) -> auto& { return c.BottomlessCulvert(); },
      RiprapCalcs::kBottomlessCulvertInputs);
}

// The shared inputs are the base's cards, which every structure writes.
void EveryRevetmentSpurPierEmbankmentAndWaveAttackInputIsACardOfItsStructure() {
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

void EveryScourInputIsACardOfItsComponent() {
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

void EveryCulvertAssessmentInputIsACardOfItsRecord() {
  using culvert_assessment::ECulvertAssessmentCalc;
  ExpectEachReadBack<ECulvertAssessmentCalc>(
      [](ECulvertAssessmentCalc & c) -> auto& { return c.m_data.m_culvertInfo; },
      culvert_assessment::kCulvertInputs);
  ExpectEachReadBack<ECulvertAssessmentCalc>(
      [](ECulvertAssessmentCalc & c) -> auto& { return c.m_data.m_siteInfo; },
      culvert_assessment::kSiteInputs);
}

void EveryPhotoSettingIsACardOfItsPhotograph() {
  using DigitalGradationCalcs::EDigitalGradationCalc;
  ExpectEachReadBack<EDigitalGradationCalc>(
      [](EDigitalGradationCalc & c) -> auto& { return c; }, DigitalGradationCalcs::kPhotoInputs);
}

void EveryPhotoSetInputIsACardOfItsSet() {
  using DigitalGradationCalcs::EDigitalGradationMainCalc;
  ExpectEachReadBack<EDigitalGradationMainCalc>(
      [](EDigitalGradationMainCalc & c) -> auto& { return c; },
      DigitalGradationCalcs::kPhotoSetInputs);
}

// The checks of each kind's declared inputs, by type id: one for each part that declares
// its own.
struct Part {
  const char* name;
  void (*check)();
};
const std::map<int, std::vector<Part>>& DeclaredParts() {
  static const std::map<int, std::vector<Part>> parts = {
      {ZovCalcs::CHANNEL, {{"channel", EveryChannelInputIsACardOfItsBlock}}},
      {ZovCalcs::WEIR, {{"weir", EveryWeirInputIsACardOfItsBlock}}},
      {ZovCalcs::CURB, {{"curb and gutter", EveryCurbAndGutterInputIsACardOfItsBlock}}},
      {ZovCalcs::DETENTION,
       {{"basin", EveryDetentionInputIsACardOfItsBlock},
        {"outflow structures", EveryOutflowStructureInputIsACardOfItsStructure}}},
      {ZovCalcs::RATIONAL,
       {{"rational method", EveryRationalInputIsACardOfItsBlock},
        {"time of concentration", EveryTimeOfConcentrationInputIsACardOfItsSegment}}},
      {ZovCalcs::LINING, {{"linings", EveryLiningInputIsACardOfItsLining}}},
      {ZovCalcs::RIPRAP,
       {{"check dams and stilling basin", EveryCheckDamAndStillingBasinInputIsACardOfItsStructure},
        {"bendway weirs and spurs", EveryBendwayWeirAndSpurInputIsACardOfItsStructure},
        {"abutment", EveryAbutmentInputIsACardOfItsStructure},
        {"culvert apron and open-bottom culvert",
         EveryCulvertApronAndOpenBottomCulvertInputIsACardOfItsStructure},
        {"revetment, spur, pier, embankment and wave attack",
         EveryRevetmentSpurPierEmbankmentAndWaveAttackInputIsACardOfItsStructure}}},
      {ZovCalcs::WOLMANCOUNT,
       {{"photo set", EveryPhotoSetInputIsACardOfItsSet},
        {"photographs", EveryPhotoSettingIsACardOfItsPhotograph}}},
      {ZovCalcs::DITCHINLET, {{"drop inlet", EveryDropInletInputIsACardOfItsBlock}}},
      {ZovCalcs::CULVERTASSESSMENT,
       {{"culvert assessment", EveryCulvertAssessmentInputIsACardOfItsRecord}}},
      {ZovCalcs::BRIDGESCOUR, {{"bridge scour", EveryScourInputIsACardOfItsComponent}}},
      {ZovCalcs::NOSLOPE,
       {{"horizontal-grade inlet", EveryHorizontalGradeInletInputIsACardOfItsBlock}}},
  };
  return parts;
}

class DeclaredInputCardsTest : public ::testing::TestWithParam<int> {};

TEST_P(DeclaredInputCardsTest, EveryDeclaredInputIsACardOfItsBlock) {
  const ZovCalcs::CalculatorTypeEntry* kind = ZovCalcs::FindCalculatorType(GetParam());
  ASSERT_NE(kind, nullptr);
  const auto parts = DeclaredParts().find(GetParam());
  ASSERT_TRUE(parts != DeclaredParts().end())
      << kind->defaultName << " (" << kind->blockKeyword
      << "): its declared inputs are not listed in DeclaredParts";
  for (const Part& part : parts->second) {
    SCOPED_TRACE(part.name);
    part.check();
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, DeclaredInputCardsTest,
                         ::testing::ValuesIn(ZovCalcs::CalculatorTypeIds()),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return ZovCalcs::FindCalculatorType(info.param)->blockKeyword;
                         });

}  // namespace
