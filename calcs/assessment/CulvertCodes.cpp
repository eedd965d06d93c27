/*
 * Turns the integer codes of a field record into display texts. Each list has its own function
 * with a fixed table, and a shared lookup replaces a code outside the table with that list's
 * fallback text. The tables must keep the order of the enums in the header.
 */
#include "calcs/assessment/CulvertCodes.h"

#include <array>

namespace culvert_assessment {
namespace {

template <std::size_t N>
std::string CodeText(const std::array<const char*, N>& texts, int code, const char* other) {
  // N is cast to int so that the comparison stays signed.
  return code >= 0 && code < static_cast<int>(N) ? texts[code] : other;
}

}  // namespace

std::string GetBarrelShapeText(int code) {
  // The size is written out here and in the tables below: raising it without adding a text leaves
  // a null pointer, from which no std::string may be built.
  static const std::array<const char*, 5> kTexts = {"Circular", "Box", "Elliptical", "Pipe arch",
                                                    "Arch"};
  return CodeText(kTexts, code, "Barrel Shape Not Recognized");
}

std::string GetPipeMaterialText(int code) {
  static const std::array<const char*, 5> kTexts = {"Concrete/RCP", "Metal", "Plastic", "Timber",
                                                    "Masonry"};
  return CodeText(kTexts, code, "Pipe Material Not Recognized");
}

std::string GetAppurtenanceText(int code) {
  static const std::array<const char*, 6> kTexts = {
      "N/A", "Projecting", "Mitered", "Headwall", "Headwall & Wingwalls", "Flared End Section"};
  return CodeText(kTexts, code, "Appurtenance Not Recognized");
}

std::string GetYesNoUnknownText(int code) {
  static const std::array<const char*, 3> kTexts = {"Unknown", "Yes", "No"};
  return CodeText(kTexts, code, "Yes/No Not Recognized");
}

std::string GetConditionRatingText(int code) {
  static const std::array<const char*, 6> kTexts = {"Not Applicable", "Unknown", "Critical",
                                                    "Poor",           "Fair",    "Good"};
  return CodeText(kTexts, code, "Rating Not Recognized");
}

std::string GetYesNoText(bool flag) {
  return flag ? "Yes" : "No";
}

std::string GetBarrelSlopeText(int code) {
  static const std::array<const char*, 3> kTexts = {"Unknown", "Mild", "Steep"};
  return CodeText(kTexts, code, "");
}

std::vector<std::string> CodeTexts(std::string (*text)(int code), int count) {
  std::vector<std::string> texts;
  // A count larger than the list adds the fallback text for each extra code.
  for (int code = 0; code < count; ++code) {
    texts.push_back(text(code));
  }
  return texts;
}

}  // namespace culvert_assessment
