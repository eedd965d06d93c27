#include "core/TakenValueMarks.h"

#include <gtest/gtest.h>

#include <string>

#include "core/DisplayUnit.h"

namespace {

using TakenValues::TakenValueMark;

// A mark and the words that name its value, in U.S. units and in SI (1 ft = 0.3048 m,
// 1 cfs = 0.028316846592 m^3/s).
struct MarkCase {
  const char* name;
  TakenValueMark mark;
  const char* us;
  const char* si;
};

const MarkCase kMarkCases[] = {
    // A velocity row shows its result at four decimals: 3.20743 ft/s reads 3.2074 ft/s; in SI
    // one more, as a metre is a third of a foot: 0.977622 m/s reads 0.97762 m/s.
    {"ResultAtItsDecimals",
     {"Channel Flow Velocity", DisplayUnits::kVelocity, 3.20743, "gone", 4},
     "Channel Flow Velocity is 3.2074 ft/s: gone.",
     "Channel Flow Velocity is 0.97762 m/s: gone."},
    // A small result keeps two significant digits: 0.000404 cfs and 1.144e-5 cms.
    {"SmallResult",
     {"Flow", DisplayUnits::kFlow, 0.000404, "gone", 4},
     "Flow is 0.00040 cfs: gone.",
     "Flow is 0.000011 cms: gone."},
    // An entered flow shows at least its decimals and as itself: 1 cfs as 1.0000, 2.123456 cfs
    // as 2.12346 (six digits), 0.0283168 cms and 0.0601296 cms.
    {"EnteredAtLeastItsDecimals",
     {"Design Flow", DisplayUnits::kFlow, 1.0, "gone", 4, -1, true},
     "Design Flow is 1.0000 cfs: gone.",
     "Design Flow is 0.0283168 cms: gone."},
    {"EnteredAsItself",
     {"Design Flow", DisplayUnits::kFlow, 2.123456, "gone", 4, -1, true},
     "Design Flow is 2.12346 cfs: gone.",
     "Design Flow is 0.0601296 cms: gone."},
    // Decimals of their own in SI: 2.5 ft at 2 decimals, 0.762 m at 3.
    {"SIDecimals",
     {"Depth", DisplayUnits::kLength, 2.5, "gone", 2, 3},
     "Depth is 2.50 ft: gone.",
     "Depth is 0.762 m: gone."},
};

class TakenValueMarksTest : public ::testing::TestWithParam<MarkCase> {};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Marks, TakenValueMarksTest, ::testing::ValuesIn(kMarkCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A mark names its value as the row it marks shows it, in the unit system shown.
TEST_P(TakenValueMarksTest, TheValueIsSaidAsItsRowShowsIt) {
  const MarkCase& c = GetParam();
  EXPECT_EQ(TakenValues::TakenValuesMessage({c.mark}, false), c.us);
  EXPECT_EQ(TakenValues::TakenValuesMessage({c.mark}, true), c.si);
}

TEST(TakenValueMarksJoinTest, MarksAreJoinedBySpacesAndNoneSaysNothing) {
  const TakenValueMark depth{"Depth", DisplayUnits::kLength, 2.5, "gone", 2};
  const TakenValueMark flow{"Flow", DisplayUnits::kFlow, 10.0, "moved", 1};
  EXPECT_EQ(TakenValues::TakenValuesMessage({depth, flow}, false),
            "Depth is 2.50 ft: gone. Flow is 10.0 cfs: moved.");
  EXPECT_EQ(TakenValues::TakenValuesMessage({}, false), "");
}
