// Every input declared of a kind is a card of its block: a value the input holds alone
// survives a save and a read, and a value outside its range is named with its card when read. The
// inputs come from the declarations, so that one declared and left out of its block's card table
// fails here, and the kinds from the registry, so that a kind whose declarations are not listed
// here fails by its name.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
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
#include "core/CardReadReport.h"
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

// What a walk over the declared inputs checks of each.
enum class Check {
  kReadBack,        // marked alone, it reads back as it holds it
  kOutsideIsNamed,  // held outside its range, the read names its card
};

// A value outside the range, beyond its maximum where it has one (a whole number for a
// count), else below its minimum.
double OutsideOf(const ValueRanges::ValueRange& range) {
  if (std::isfinite(range.maximum)) {
    return std::floor(range.maximum + std::fabs(range.maximum) + 2.0);
  }
  return std::floor(range.minimum - std::fabs(range.minimum) - 2.0);
}

// Whether one of the read's problems or notes names the card.
bool NamesCard(const KeywordCards::CardReadReport& report, const std::string& keyword) {
  const std::string card = "The card " + keyword + " ";
  return std::any_of(
      report.Problems().begin(), report.Problems().end(),
      [&card](const std::string& problem) { return problem.find(card) != std::string::npos; });
}

// A setting of a kind's choices (a shape, a structure, what is solved for); null leaves a
// fresh calculator's own.
template <typename Calc>
using Choices = void (*)(Calc&);

// An input held outside its range under the settings of the kind's choices that should use it:
// the read of its block names its card under one of them (a setting whose read says nothing of
// it leaves it unused, and the value is kept as read without a word).
template <typename Calc, typename Get, typename Input>
void ExpectOutsideIsNamed(Get part, const Input& input, std::span<const Choices<Calc>> uses) {
  ASSERT_NE(input.range, nullptr) << input.keyword << " declares no range";
  for (const Choices<Calc> use : uses) {
    Calc calc;
    if (use != nullptr) {
      use(calc);
    }
    // A value kept in another form than its range's (an angle kept in radians, ranged as H:V)
    // is kept as the range's outside value would be.
    const double outside = OutsideOf(*input.range);
    input.Keep(part(calc), input.fromShown != nullptr ? input.fromShown(outside) : outside);
    KeywordCards::CardReadReport report;
    {
      const KeywordCards::CardReadReport::Scope scope(report);
      ReadBack(calc);
    }
    if (NamesCard(report, input.keyword)) {
      return;
    }
  }
  ADD_FAILURE() << input.keyword << " read at " << OutsideOf(*input.range)
                << " without a word under every setting that should use it";
}

// Each input of the list, in a fresh calculator (made ready by part, which gives the input's
// owner), checked as asked: marked alone, it reads back as it holds it; or held outside its
// range under the settings that use it, it is named when read.
template <typename Calc, typename Get, typename List>
void ExpectEachReadBack(Check check, Get part, const List& inputs,
                        std::initializer_list<Choices<Calc>> uses = {nullptr}) {
  for (const auto* input : inputs) {
    if (check == Check::kOutsideIsNamed) {
      ExpectOutsideIsNamed<Calc>(part, *input,
                                 std::span<const Choices<Calc>>(uses.begin(), uses.size()));
      continue;
    }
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

void EveryChannelInputIsACardOfItsBlock(Check check) {
  using ChannelCalcs::EChannelCalcs;
  ExpectEachReadBack<EChannelCalcs>(
      check, [](EChannelCalcs & c) -> auto& { return c; }, ChannelCalcs::kChannelInputs,
      {nullptr, [](EChannelCalcs& c) { c.SetSolveFor(0); },
       [](EChannelCalcs& c) {
         c.SetSolveFor(0);
         c.SetChannelType(ChannelCalcs::CIRCULAR);
       },
       [](EChannelCalcs& c) { c.SetChannelType(ChannelCalcs::BOX); }});
}

void EveryWeirInputIsACardOfItsBlock(Check check) {
  using WeirCalcs::EWeirCalcs;
  ExpectEachReadBack<EWeirCalcs>(
      check, [](EWeirCalcs & c) -> auto& { return c; }, WeirCalcs::kWeirInputs,
      {nullptr, [](EWeirCalcs& c) { c.SetSolveFor(WeirCalcs::kSolveForFlow); }});
}

void EveryCurbAndGutterInputIsACardOfItsBlock(Check check) {
  using CurbCalcs::ECurbCalcs;
  ExpectEachReadBack<ECurbCalcs>(check, [](ECurbCalcs & c) -> auto& { return c; },
                                 CurbCalcs::kCurbInputs,
                                 {nullptr, [](ECurbCalcs& c) {
                                    c.SetDefineGutterSlope(true);
                                    c.SetUnknown(CurbCalcs::kFlowFromSpread);
                                  }});
}

// The design flow and depth are the cards of the drop inlet's own channel.
void EveryDropInletInputIsACardOfItsBlock(Check check) {
  using DitchInletCalcs::EDitchInletCalcs;
  ExpectEachReadBack<EDitchInletCalcs>(
      check, [](EDitchInletCalcs & c) -> auto& { return c; }, DitchInletCalcs::kDitchInletInputs,
      {nullptr, [](EDitchInletCalcs& c) { c.SetChannelSolveFor(0); }});
}

void EveryHorizontalGradeInletInputIsACardOfItsBlock(Check check) {
  using NoSlopeCalc::ENoSlopeCalc;
  ExpectEachReadBack<ENoSlopeCalc>(
      check, [](ENoSlopeCalc & c) -> auto& { return c; }, NoSlopeCalc::kNoSlopeInletInputs);
}

void EveryDetentionInputIsACardOfItsBlock(Check check) {
  using DetentionCalcs::EDetentionCalcs;
  ExpectEachReadBack<EDetentionCalcs>(
      check, [](EDetentionCalcs & c) -> auto& { return c; }, DetentionCalcs::kBasinInputs);
  ExpectEachReadBack<EDetentionCalcs>(
      check, [](EDetentionCalcs & c) -> auto& { return c.m_storageCap.m_knownGeometry; },
      DetentionCalcs::kGeometryInputs);
  // A terrain model's storage, which alone writes its top elevation; no computation uses it.
  if (check == Check::kReadBack) {
    ExpectEachReadBack<EDetentionCalcs>(
        check, [](EDetentionCalcs & c) -> auto& {
          c.m_storageCap.m_showDemOption = true;
          c.m_storageCap.m_storageType = StorageCapCalcs::kDem;
          return c.m_storageCap;
        },
        DetentionCalcs::kStorageInputs);
  }
}

void EveryOutflowStructureInputIsACardOfItsStructure(Check check) {
  using namespace DischargeCalcs;
  const auto itself = [](auto& structure) -> auto& {
    return structure;
  };
  ExpectEachReadBack<EWeirDischargeCalcs>(check, itself, kOutflowWeirInputs);
  ExpectEachReadBack<EOutlet>(check, itself, kOutletInputs,
                              {nullptr, [](EOutlet& outlet) { outlet.m_outletType = 1; }});
  ExpectEachReadBack<EStandPipe>(check, itself, kStandPipeInputs);
  ExpectEachReadBack<ERiser>(check, itself, kRiserInputs,
                             {nullptr, [](ERiser& riser) { riser.m_holeShape = kCircularHole; }});
}

// The NOAA state and region whose equations the storm data's site values feed.
void NOAARegion(RationalCalcs::ERationalCalcs& c, int state, int region) {
  c.m_idfCalc.m_idfInput.m_state = state;
  c.m_idfCalc.m_idfInput.m_region = region;
  bool latitude = false, longitude = false, elevation = false;
  c.m_idfCalc.m_idfInput.SetRegionEquations(latitude, longitude, elevation);
}

void EveryRationalInputIsACardOfItsBlock(Check check) {
  using RationalCalcs::ERationalCalcs;
  ExpectEachReadBack<ERationalCalcs>(
      check, [](ERationalCalcs & c) -> auto& { return c; }, RationalCalcs::kRationalInputs);
  ExpectEachReadBack<ERationalCalcs>(
      check, [](ERationalCalcs & c) -> auto& { return c.m_hydrograph; },
      RationalCalcs::kHydrographInputs,
      {nullptr,
       [](ERationalCalcs& c) { c.m_hydrograph.m_hydroType = RationalHydrograph::MODIFIED; }});
  ExpectEachReadBack<ERationalCalcs>(
      check, [](ERationalCalcs & c) -> auto& { return c.m_idfCalc; }, RationalCalcs::kIDFInputs,
      {nullptr, [](ERationalCalcs& c) { c.m_idfCalc.m_timeConcMinEnable = true; },
       [](ERationalCalcs& c) { c.m_idfCalc.m_tcEntered = true; }});
  // The storm data of each kind; a user intensity is kept by the period VAR1 names (the first).
  const auto storm = [](int dataType) {
    return [dataType](ERationalCalcs & c) -> auto& {
      c.m_idfCalc.m_idfInput.m_dataType = dataType;
      return c.m_idfCalc.m_idfInput;
    };
  };
  ExpectEachReadBack<ERationalCalcs>(check, storm(IDFInputCalcs::HYDRO35),
                                     IDFInputCalcs::kHydro35Inputs);
  ExpectEachReadBack<ERationalCalcs>(check, storm(IDFInputCalcs::USERDATA),
                                     IDFInputCalcs::kUserInputs);
  // NOAA's site values are used by the regions whose equations take them: Idaho's first takes
  // the latitude and longitude, California's second the elevation.
  ExpectEachReadBack<ERationalCalcs>(check, storm(IDFInputCalcs::NOAAATLAS2),
                                     IDFInputCalcs::kNOAARows,
                                     {nullptr, [](ERationalCalcs& c) { NOAARegion(c, 3, 0); },
                                      [](ERationalCalcs& c) { NOAARegion(c, 1, 1); }});
}

void EveryTimeOfConcentrationInputIsACardOfItsSegment(Check check) {
  using RationalCalcs::ERationalCalcs;
  ExpectEachReadBack<ERationalCalcs>(
      check,
      [](ERationalCalcs & c) -> auto& { return c.m_idfCalc.m_timeOfConcentration.m_sheetFlow; },
      TimeOfConcentration::kSheetFlowInputs);
  ExpectEachReadBack<ERationalCalcs>(
      check,
      [](ERationalCalcs & c) -> auto& { return c.m_idfCalc.m_timeOfConcentration.m_shallowFlow; },
      TimeOfConcentration::kShallowFlowInputs);
  ExpectEachReadBack<ERationalCalcs>(
      check,
      [](ERationalCalcs & c) -> auto& { return c.m_idfCalc.m_timeOfConcentration.m_channelFlow; },
      TimeOfConcentration::kChannelFlowInputs);
}

void EveryLiningInputIsACardOfItsLining(Check check) {
  ExpectEachReadBack<ELiningCalcs>(
      check, [](ELiningCalcs & c) -> auto& {
        c.SetLiningType(LiningCalcs::RIPRAP);
        return c.Riprap();
      },
      LiningCalcs::kRiprapInputs);
  ExpectEachReadBack<ELiningCalcs>(
      check, [](ELiningCalcs & c) -> auto& {
        c.SetLiningType(LiningCalcs::GABION);
        return c.Gabion();
      },
      LiningCalcs::kGabionInputs);
  ExpectEachReadBack<ELiningCalcs>(
      check, [](ELiningCalcs & c) -> auto& {
        c.SetLiningType(LiningCalcs::VEGETATION);
        return c.Vegetation();
      },
      LiningCalcs::kVegetationInputs);
  ExpectEachReadBack<ELiningCalcs>(
      check, [](ELiningCalcs & c) -> auto& {
        c.SetLiningType(LiningCalcs::RECP);
        return c.Product();
      },
      LiningCalcs::kProductInputs);
}

void EveryCheckDamAndStillingBasinInputIsACardOfItsStructure(Check check) {
  using RiprapCalcs::ERiprapCalcs;
  ExpectEachReadBack<ERiprapCalcs>(
      check, [](ERiprapCalcs & c) -> auto& {
        c.SetStructureType(RiprapCalcs::ERiprapCalcs::CHECK_DAMS_DROP);
        return c.CheckDamsDrop().CheckDams();
      },
      RiprapCalcs::kCheckDamInputs);
  ExpectEachReadBack<ERiprapCalcs>(
      check, [](ERiprapCalcs & c) -> auto& {
        c.SetStructureType(RiprapCalcs::ERiprapCalcs::CHECK_DAMS_DROP);
        c.CheckDamsDrop().SetSelType(RiprapCalcs::ERiprapCheckDamsDrop::STILLING_BASIN);
        return c.CheckDamsDrop().CheckDrop();
      },
      RiprapCalcs::kCheckDropInputs);
}

void EveryBendwayWeirAndSpurInputIsACardOfItsStructure(Check check) {
  using RiprapCalcs::ERiprapCalcs;
  ExpectEachReadBack<ERiprapCalcs>(
      check, [](ERiprapCalcs & c) -> auto& {
        c.SetStructureType(RiprapCalcs::ERiprapCalcs::BENDWAY);
        return c.Bendway().Weirs();
      },
      RiprapCalcs::kBendwayWeirInputs);
  ExpectEachReadBack<ERiprapCalcs>(
      check, [](ERiprapCalcs & c) -> auto& {
        c.SetStructureType(RiprapCalcs::ERiprapCalcs::BENDWAY);
        c.Bendway().SetSelType(RiprapCalcs::ERiprapBendwaySpursWeirs::SPURS);
        return c.Bendway().Spurs();
      },
      RiprapCalcs::kBendwaySpurInputs);
}

void EveryAbutmentInputIsACardOfItsStructure(Check check) {
  using RiprapCalcs::ERiprapCalcs;
  ExpectEachReadBack<ERiprapCalcs>(
      check, [](ERiprapCalcs & c) -> auto& {
        c.SetStructureType(RiprapCalcs::ERiprapCalcs::ABUTMENT);
        return c.Abutment();
      },
      RiprapCalcs::kAbutmentInputs);
}

void EveryCulvertApronAndOpenBottomCulvertInputIsACardOfItsStructure(Check check) {
  using RiprapCalcs::ERiprapCalcs;
  ExpectEachReadBack<ERiprapCalcs>(
      check, [](ERiprapCalcs & c) -> auto& {
        c.SetStructureType(RiprapCalcs::ERiprapCalcs::CULVERT_APRON);
        return c.CulvertApron();
      },
      RiprapCalcs::kCulvertApronInputs);
  ExpectEachReadBack<ERiprapCalcs>(
      check, [](ERiprapCalcs & c) -> auto& {
        c.SetStructureType(RiprapCalcs::ERiprapCalcs::BOTTOMLESS_CULVERT);
        return c.BottomlessCulvert();
      },
      RiprapCalcs::kBottomlessCulvertInputs);
}

// The shared inputs are the base's cards, which every structure writes.
void EveryRevetmentSpurPierEmbankmentAndWaveAttackInputIsACardOfItsStructure(Check check) {
  using RiprapCalcs::ERiprapCalcs;
  ExpectEachReadBack<ERiprapCalcs>(
      check,
      [](ERiprapCalcs& c) -> RiprapCalcs::ERiprapBaseCalcs& {
        c.SetStructureType(RiprapCalcs::ERiprapCalcs::REVETMENT);
        return c.Revetment();
      },
      RiprapCalcs::kSharedInputs);
  // A slope under wave attack writes them too, though it uses only the stone's specific gravity.
  if (check == Check::kReadBack) {
    ExpectEachReadBack<ERiprapCalcs>(
        check,
        [](ERiprapCalcs& c) -> RiprapCalcs::ERiprapBaseCalcs& {
          c.SetStructureType(RiprapCalcs::ERiprapCalcs::WAVE_ATTACK);
          return c.WaveAttack();
        },
        RiprapCalcs::kSharedInputs);
  }
  ExpectEachReadBack<ERiprapCalcs>(
      check, [](ERiprapCalcs & c) -> auto& {
        c.SetStructureType(RiprapCalcs::ERiprapCalcs::REVETMENT);
        return c.Revetment();
      },
      RiprapCalcs::kRevetmentInputs,
      {nullptr, [](ERiprapCalcs& c) {
         c.Revetment().SetProtectionLocation(RiprapCalcs::ERiprapRevetment::INSIDE_OF_BEND);
       }});
  ExpectEachReadBack<ERiprapCalcs>(
      check, [](ERiprapCalcs & c) -> auto& {
        c.SetStructureType(RiprapCalcs::ERiprapCalcs::SPUR);
        return c.Spur();
      },
      RiprapCalcs::kSpurInputs);
  ExpectEachReadBack<ERiprapCalcs>(
      check, [](ERiprapCalcs & c) -> auto& {
        c.SetStructureType(RiprapCalcs::ERiprapCalcs::PIER);
        return c.Pier();
      },
      RiprapCalcs::kPierInputs,
      {nullptr, [](ERiprapCalcs& c) {
         c.Pier().SetVelocityType(RiprapCalcs::ERiprapPier::LOCAL_VELOCITY);
       }});
  ExpectEachReadBack<ERiprapCalcs>(
      check, [](ERiprapCalcs & c) -> auto& {
        c.SetStructureType(RiprapCalcs::ERiprapCalcs::EMBANKMENT);
        return c.Embankment();
      },
      RiprapCalcs::kEmbankmentInputs);
  ExpectEachReadBack<ERiprapCalcs>(
      check, [](ERiprapCalcs & c) -> auto& {
        c.SetStructureType(RiprapCalcs::ERiprapCalcs::WAVE_ATTACK);
        return c.WaveAttack();
      },
      RiprapCalcs::kWaveAttackInputs,
      {nullptr, [](ERiprapCalcs& c) {
         c.WaveAttack().SetMethod(RiprapCalcs::ERiprapWaveAttack::PILARCZYK);
       }});
  using WaveInputs = std::span<const KeywordCards::InputField<WaveCalcs::EWave>* const>;
  const std::array stillWater{&WaveCalcs::kStillWaterDepthInput};
  for (const WaveInputs inputs :
       {WaveInputs(WaveCalcs::kDesignWaveInputs), WaveInputs(WaveCalcs::kWindInputs),
        WaveInputs(WaveCalcs::kEnteredWaveInputs), WaveInputs(stillWater)}) {
    ExpectEachReadBack<ERiprapCalcs>(
        check, [](ERiprapCalcs & c) -> auto& {
          c.SetStructureType(RiprapCalcs::ERiprapCalcs::WAVE_ATTACK);
          return c.WaveAttack().Wave();
        },
        inputs, {nullptr, [](ERiprapCalcs& c) { c.WaveAttack().Wave().SetCalculated(false); }});
  }
}

// Each component's inputs are used where it is the analysis's component, by the methods that
// show their rows.
void EveryScourInputIsACardOfItsComponent(Check check) {
  using namespace BridgeScour;
  ExpectEachReadBack<EBridgeScourCalc>(
      check, [](EBridgeScourCalc & c) -> auto& {
        c.m_componentIndex = kAbutment;
        return c.m_abutment;
      },
      kAbutmentInputs,
      {nullptr, [](EBridgeScourCalc& c) { c.m_abutment.m_methodIndex = 3; },
       [](EBridgeScourCalc& c) {
         c.m_abutment.m_methodIndex = 3;
         c.m_abutment.m_defineShear = true;
       }});
  ExpectEachReadBack<EBridgeScourCalc>(
      check, [](EBridgeScourCalc & c) -> auto& {
        c.m_componentIndex = kContraction;
        return c.m_contraction;
      },
      kContractionInputs,
      {nullptr, [](EBridgeScourCalc& c) { c.m_contraction.m_methodIndex = 1; },
       // The inputs that tell the condition given, which shows each method's own.
       [](EBridgeScourCalc& c) {
         c.m_contraction.m_methodIndex = 1;
         c.m_contraction.m_y1 = 5.0;
         c.m_contraction.m_d50 = 0.001;
         c.m_contraction.m_v1 = 5.0;
       }});
  ExpectEachReadBack<EBridgeScourCalc>(
      check, [](EBridgeScourCalc & c) -> auto& {
        c.m_componentIndex = kLongTerm;
        return c.m_longTerm;
      },
      kLongTermInputs,
      {nullptr, [](EBridgeScourCalc& c) { c.m_longTerm.m_methodIndex = 2; },
       [](EBridgeScourCalc& c) {
         c.m_longTerm.m_methodIndex = 2;
         c.m_longTerm.m_coarseBed = true;
       },
       [](EBridgeScourCalc& c) {
         c.m_longTerm.m_methodIndex = 2;
         c.m_longTerm.m_slopeEquation = 1;
       },
       [](EBridgeScourCalc& c) {
         c.m_longTerm.m_methodIndex = 2;
         c.m_longTerm.m_slopeEquation = 2;
         c.m_longTerm.m_userDefinedQs = true;
       },
       [](EBridgeScourCalc& c) {
         c.m_longTerm.m_methodIndex = 2;
         c.m_longTerm.m_slopeEquation = 3;
       }});
  ExpectEachReadBack<EBridgeScourCalc>(
      check, [](EBridgeScourCalc & c) -> auto& {
        c.m_componentIndex = kPier;
        return c.m_pier;
      },
      kPierInputs,
      {nullptr, [](EBridgeScourCalc& c) { c.m_pier.m_methodIndex = 0; },
       [](EBridgeScourCalc& c) {
         // A pile cap above the bed stands on a pile group.
         c.m_pier.m_methodIndex = 0;
         c.m_pier.m_h0 = 2.0;
       },
       [](EBridgeScourCalc& c) { c.m_pier.m_methodIndex = 2; },
       [](EBridgeScourCalc& c) { c.m_pier.m_methodIndex = 3; }});
  ExpectEachReadBack<EBridgeScourCalc>(
      check, [](EBridgeScourCalc & c) -> auto& {
        c.m_componentIndex = kSpecial;
        return c.m_special;
      },
      kSpecialInputs,
      {nullptr, [](EBridgeScourCalc& c) { c.m_special.m_caseIndex = 1; },
       [](EBridgeScourCalc& c) { c.m_special.m_caseIndex = 2; }});
}

void EveryCulvertAssessmentInputIsACardOfItsRecord(Check check) {
  using culvert_assessment::ECulvertAssessmentCalc;
  ExpectEachReadBack<ECulvertAssessmentCalc>(
      check, [](ECulvertAssessmentCalc & c) -> auto& { return c.m_data.m_culvertInfo; },
      culvert_assessment::kCulvertInputs);
  ExpectEachReadBack<ECulvertAssessmentCalc>(
      check, [](ECulvertAssessmentCalc & c) -> auto& { return c.m_data.m_siteInfo; },
      culvert_assessment::kSiteInputs);
}

void EveryPhotoSettingIsACardOfItsPhotograph(Check check) {
  using DigitalGradationCalcs::EDigitalGradationCalc;
  ExpectEachReadBack<EDigitalGradationCalc>(
      check, [](EDigitalGradationCalc & c) -> auto& { return c; },
      DigitalGradationCalcs::kPhotoInputs, {nullptr, [](EDigitalGradationCalc& c) {
                                              c.m_autoResize = false;
                                              c.m_automatedThreshold = false;
                                            }});
}

void EveryPhotoSetInputIsACardOfItsSet(Check check) {
  using DigitalGradationCalcs::EDigitalGradationMainCalc;
  ExpectEachReadBack<EDigitalGradationMainCalc>(
      check, [](EDigitalGradationMainCalc & c) -> auto& { return c; },
      DigitalGradationCalcs::kPhotoSetInputs);
}

// The checks of each kind's declared inputs, by type id: one for each part that declares
// its own.
struct Part {
  const char* name;
  void (*check)(Check check);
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
    part.check(Check::kReadBack);
  }
}

// Every declared input has a range, and a value read outside it is named with its card under
// the kind's choices that use the input (the value is kept as read). A value the present choices
// do not use is kept without a word: the program saves defaults in such inputs.
TEST_P(DeclaredInputCardsTest, EveryDeclaredInputReadOutsideItsRangeIsNamed) {
  const auto parts = DeclaredParts().find(GetParam());
  ASSERT_TRUE(parts != DeclaredParts().end());
  for (const Part& part : parts->second) {
    SCOPED_TRACE(part.name);
    part.check(Check::kOutsideIsNamed);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, DeclaredInputCardsTest,
                         ::testing::ValuesIn(ZovCalcs::CalculatorTypeIds()),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return ZovCalcs::FindCalculatorType(info.param)->blockKeyword;
                         });

}  // namespace
