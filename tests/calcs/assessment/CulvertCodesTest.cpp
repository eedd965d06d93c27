// The texts of the field record's codes.
#include "calcs/assessment/CulvertCodes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace culvert_assessment;

namespace {

// One lookup with the texts it must give. The position of a text in the list is its code, so the
// order of the entries matters.
struct CodeTextCase {
  const char* list;
  std::function<std::string(int)> text;
  std::vector<std::string> texts;  // codes 0, 1, ...
  std::string other;               // -1 and the first code past the list
};

TEST(CulvertCodes, EveryCodeAndTheCodesOutsideTheLists) {
  const std::vector<CodeTextCase> cases = {
      {"shape",
       GetBarrelShapeText,
       {"Circular", "Box", "Elliptical", "Pipe arch", "Arch"},
       "Barrel Shape Not Recognized"},
      {"material",
       GetPipeMaterialText,
       {"Concrete/RCP", "Metal", "Plastic", "Timber", "Masonry"},
       "Pipe Material Not Recognized"},
      {"appurtenance",
       GetAppurtenanceText,
       {"N/A", "Projecting", "Mitered", "Headwall", "Headwall & Wingwalls", "Flared End Section"},
       "Appurtenance Not Recognized"},
      {"answer", GetYesNoUnknownText, {"Unknown", "Yes", "No"}, "Yes/No Not Recognized"},
      {"rating",
       GetConditionRatingText,
       {"Not Applicable", "Unknown", "Critical", "Poor", "Fair", "Good"},
       "Rating Not Recognized"},
      {"slope", GetBarrelSlopeText, {"Unknown", "Mild", "Steep"}, ""},
  };
  for (const CodeTextCase& c : cases) {
    // The bounds come from the expected list: five shapes mean codes 0 to 4 are compared, then -1
    // and 5 must give the fallback text. A text added to a lookup but not to its list makes the
    // check one past the end fail.
    for (std::size_t code = 0; code < c.texts.size(); ++code) {
      EXPECT_EQ(c.text(static_cast<int>(code)), c.texts[code]) << c.list << " " << code;
    }
    EXPECT_EQ(c.text(-1), c.other) << c.list;
    EXPECT_EQ(c.text(static_cast<int>(c.texts.size())), c.other) << c.list;
  }
  // This lookup is called with a bool, so it has no codes outside its list and stands apart from
  // the table.
  EXPECT_EQ(GetYesNoText(true), "Yes");
  EXPECT_EQ(GetYesNoText(false), "No");
}

}  // namespace
