// The code lists of a culvert field record and their texts. Codes are stored as 32-bit
// integers; the position of a text in its list is its code.
#pragma once

#include <string>
#include <vector>

namespace culvert_assessment {

enum CulvertRating : int {
  kNotApplicable = 0,
  kRatingUnknown = 1,
  kCritical = 2,
  kPoor = 3,
  kFair = 4,
  kGood = 5,
};
inline constexpr int kRatingCodeCount = kGood + 1;

// Whether a condition rating calls for action.
inline bool IsPoorOrCritical(int rating) {
  return rating == kCritical || rating == kPoor;
}

enum YesNoAnswer : int {
  kAnswerUnknown = 0,
  kYes = 1,
  kNo = 2,
};
inline constexpr int kAnswerCodeCount = kNo + 1;

enum BarrelShape : int {
  kCircular = 0,
  kBox = 1,
  kElliptical = 2,
  kPipeArch = 3,
  kArch = 4,
};
inline constexpr int kBarrelShapeCount = kArch + 1;

enum PipeMaterial : int {
  kConcrete = 0,
  kMetal = 1,
  kPlastic = 2,
  kTimber = 3,
  kMasonry = 4,
};
inline constexpr int kPipeMaterialCount = kMasonry + 1;

enum Appurtenance : int {
  kNoAppurtenance = 0,
  kProjecting = 1,
  kMitered = 2,
  kHeadwall = 3,
  kHeadwallAndWingwalls = 4,
  kFlaredEndSection = 5,
};
inline constexpr int kAppurtenanceCount = kFlaredEndSection + 1;

// Whether the appurtenance is a headwall (with or without wingwalls).
inline bool HasHeadwall(int appurtenance) {
  return appurtenance == kHeadwall || appurtenance == kHeadwallAndWingwalls;
}

enum BarrelSlope : int {
  kSlopeUnknown = 0,
  kMild = 1,
  kSteep = 2,
};
inline constexpr int kBarrelSlopeCount = kSteep + 1;

// The texts of the codes; a code outside its list gives the list's "Not Recognized" text.
std::string GetBarrelShapeText(int code);
std::string GetPipeMaterialText(int code);
std::string GetAppurtenanceText(int code);
std::string GetYesNoUnknownText(int code);
std::string GetConditionRatingText(int code);
std::string GetYesNoText(bool flag);
// Empty for a code outside the list.
std::string GetBarrelSlopeText(int code);

// The texts of the codes 0 to count - 1 of a list, in code order: the options of its
// drop-down list in the dialog, so that the dialog and the report say each code alike.
std::vector<std::string> CodeTexts(std::string (*text)(int code), int count);

}  // namespace culvert_assessment
