// Card helpers shared by the bridge scour block and its five component sub-blocks.
#pragma once

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>

#include "core/KeywordCards.h"

namespace BridgeScour {

// Codes of MapBridgeScourKeyword that the readers act on.
enum ScourCode : unsigned {
  kNameCode = 0,
  kGuidCode = 1,
  kLocationCode = 2,
  kCompIndexCode = 3,
  kAbutmentCode = 4,
  kContractionCode = 5,
  kLongTermCode = 6,
  kPierCode = 7,
  kSpecialCode = 8,
  kEndAbutmentCode = 9,
  kEndContractionCode = 10,
  kEndLongTermCode = 11,
  kEndPierCode = 12,
  kEndSpecialCode = 13,
  kD50Code = 14,
  kD84Code = 15,
  kDepthUpstreamCode = 16,
  kVelocityUpstreamCode = 17,
  kHydraulicRadiusCode = 18,
  kUnitWeightSedimentCode = 19,
  kUnitWeightWaterCode = 20,
  kAngleOfAttackCode = 21,
  kPierWidthCode = 22,
  kPierLengthCode = 23,
  kFlowContractedCode = 24,
  kWidthContractedCode = 25,
  kFlowUpstreamCode = 26,
  kWidthUpstreamCode = 27,
  kChannelSlopeCode = 28,
  kManningsNCode = 29,
  kAbutTypeCode = 30,
  kFroudeCode = 32,
  kShapeCoefCode = 33,
  kAngleCoefCode = 34,
  kEmbankmentLengthCode = 35,
  kAbutmentAngleCode = 36,
  kLengthObstructedCode = 37,
  kFlowAreaCode = 38,
  kVeCode = 39,
  kFlowObstructedCode = 40,
  kVTipAbutCode = 41,
  kAveDepthCode = 42,
  kFlowDepthAtAbutCode = 43,
  kFloodplainWidthCode = 44,
  kMaxFlowDepthCode = 45,
  kFlowDepthIncScourCode = 46,
  kAmplificationCode = 47,
  kFlowDepthPriorCode = 48,
  kUpstreamFlowDepthCode = 49,
  kUnitDischargeUpCode = 50,
  kUnitDischargeConCode = 51,
  kFlowAreaObstructedCode = 52,
  kCriticalShearCode = 53,
  kUniteWeightWaterCode = 54,
  kDefineShearCode = 55,
  kDepthPriorToScourCode = 56,
  kTemperatureCode = 57,
  kSlopeEglCode = 58,
  kPierNoseShapeCode = 59,
  kBedConditionCode = 60,
  kSandSizeBedMaterialCode = 61,
  kStaggeredPileGroupsCode = 62,
  kHeightOfPileCapAboveBedCode = 63,
  kPileCapThicknessCode = 64,
  kDistanceBetweenEdgeAndPierCode = 65,
  kPileCapWidthCode = 68,
  kPileWidthCode = 69,
  kNumColsCode = 70,
  kNumRowsCode = 71,
  kSpacingCode = 72,
  kFroudeNumberCode = 73,
  kCoarseGrainedMaterialCode = 74,
  kSlopeMethodCode = 75,
  kD50CriticalCode = 76,
  kShieldsParameterCode = 78,
  kAverageChannelVelocityCode = 79,
  kD90Code = 80,
  kACode = 81,
  kBCode = 82,
  kCCode = 83,
  kSedimentPerUnitWidthCode = 84,
  kAverageChannelDepthCode = 85,
  kSlopeCode = 86,
  kSedimentSupplyFutureCode = 87,
  kSedimentSupplyCurrentCode = 88,
  kDistanceUpstreamOfBaseCode = 89,
  kPercentMaterialCoarserCode = 90,
  kDischargeUnitWidthCode = 91,
  kArmorThickFactorCode = 92,
  kLOverACode = 94,
  kParticleFroudeNumberCode = 95,
  kSedimentGradationCoefCode = 96,
  kCriticalVelocityCode = 97,
  kSmallestNonmovingCode = 98,
  kAverageDepthContractedCode = 99,
  kFlowSeparationThicknessCode = 100,
  kVerticalOpeningCode = 101,
  kDeckThicknessCode = 104,
  kEndBridgeScourCalcCode = 105,
  kNotesCode = 107,
  kDefineSedimentPerUnitWidthCode = 108,
  kFlowDurationCode = 109,
  kInitialErosionRateCode = 110,
};

// Reads cards up to the one whose keyword maps to endCode (true) or the end of the
// file (false), handing every other card with its code to onCard.
bool ReadScourCards(
    std::FILE* in, unsigned endCode,
    const std::function<void(unsigned code, const KeywordCards::Card& card)>& onCard);

// The card's first word as a real number or an integer, as atof and atoi read it.
double CardReal(const KeywordCards::Card& card);
int CardInt(const KeywordCards::Card& card);
bool CardBool(const KeywordCards::Card& card);

// A framing line: the text padded to 20 characters, then "\n".
bool WritePaddedLine(const std::string& text, std::FILE* out);

// One real card per keyword and value, in order; false when a write failed.
struct RealCard {
  const char* keyword;
  double value;
};
bool WriteRealCards(std::initializer_list<RealCard> cards, std::FILE* out);

// True when every value is a finite number.
bool AllFinite(std::initializer_list<double> values);

// True when the index names an entry of a list of the given size.
inline bool IsInList(int index, int size) {
  return index >= 0 && index < size;
}

}  // namespace BridgeScour
