// The card loop shared by the blocks of the time of concentration (TIME and its three
// segment blocks), and the codes of their keyword table.
#pragma once

#include <cstdio>
#include <functional>

#include "core/KeywordCards.h"

namespace TimeOfConcentration {

// Codes of the time-of-concentration keyword table.
enum TimeOfConcCode : unsigned {
  kTopElevationCode = 0,
  kBottomElevationCode = 1,
  kLengthCode = 2,
  kKCode = 3,
  kManningsCode = 4,
  kSlopeCode = 5,
  kP2Code = 6,
  kTimeOfConcCode = 7,
  kVelocityCode = 8,
  kHydRadiusCode = 9,
  kMethodCode = 10,
  kChanCurbCode = 11,
  kSolutionCode = 12,
  kChannelCalcCode = 13,
  kCurbCalcCode = 14,
  kTotalTimeCode = 15,
  kTimeSheetFlowCode = 16,
  kTimeShallowCode = 17,
  kTimeChannelCode = 18,
  kEnableSheetFlowCode = 19,
  kEnableShallowFlowCode = 20,
  kEnableChannelFlowCode = 21,
  kEndTimeCode = 22,
  kEndTimeChannelCode = 23,
  kEndTimeShallowCode = 24,
  kEndTimeSheetFlowCode = 25,
  kSourceGuidCode = 26,
};

// Hands every card up to the one whose code is endCode to onCard, which returns false
// when a nested block ended with the file. True at the end card; false at the end of
// the file or when onCard fails, with what was read kept.
using TimeCardHandler = std::function<bool(unsigned code, const KeywordCards::Card& card)>;
bool ReadTimeBlock(std::FILE* in, unsigned endCode, const TimeCardHandler& onCard);

// The card's first value word as a number (atof), as every segment reads it.
double CardNumber(const KeywordCards::Card& card);

}  // namespace TimeOfConcentration
