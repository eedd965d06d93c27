/*
 * Checks the grid in which a replacement profile's name and four thresholds are shown and edited.
 * FillReplacementProfileGrid writes the profile into the grid, a test then puts a text into a
 * value cell, and ReadReplacementProfileGridCell takes that one cell back into the profile,
 * returning whether the profile accepted it. The profile keeps feet and inches in both unit
 * systems, so values are converted on the way out and again on the way in. Fill must come first,
 * because it sets the unit system and writes the captions and units. Tables of cases cover what is
 * shown, accepted and refused.
 */
#include "kit/ReplacementProfileGrid.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <string>
#include <vector>

#include "core/KorvaneProject.h"
#include "kit/GridRowHelpers.h"
#include "tests/calcs/profiles/ui/ProfileGridTestSupport.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

using KorvaneProject::EKorvaneProject;
using ProfileGridTest::IsReadOnly;
using ProfileGridTest::RowTexts;
using ProfileGridTest::Written;
using Profiles::EReplacementProfile;
using Strings = std::vector<std::string>;

namespace {

// Row numbers in the order the fill writes them, below the heading in row 0. With the heading they
// make the six rows the shown test asserts.
enum Row { kName = 1, kExcavation = 2, kCover = 3, kSmallPipe = 4, kMannedEntry = 5 };

class ReplacementProfileGridTest : public ShellTest {
 protected:
  // The grid as the dialogs fill it: the project's units and the helpers' flag agree.
  void Fill(bool si, bool readOnly) {
    // Both settings outlive a test, so each Fill states them again instead of relying on what an
    // earlier test left.
    EKorvaneProject::SetUnits(si);
    GridUnitsSI = si;
    Profiles::FillReplacementProfileGrid(grid, profile, readOnly);
  }

  CSpreadSheetTavik grid;
  // Each test gets a fresh profile with the default name and thresholds. Several expectations rest
  // on these defaults: a new small pipe size is judged against the 48 in entry size, and a new
  // entry size against the 36 in small pipe size.
  EReplacementProfile profile;
};

// The default thresholds 20.0 ft, 4.0 ft, 36 in and 48 in; in SI 6.096 m, 1.2192 m,
// 914.4 mm and 1219.2 mm: at least one decimal for depths and none for sizes, and as many
// more as the value needs.
struct ShownCase {
  bool si;
  // Each list is a whole row in column order: caption, value, unit.
  Strings excavation;
  Strings cover;
  Strings smallPipe;
  Strings mannedEntry;
};

// The parameter interface adds only the case, so the grid, the profile and Fill still come from
// the common fixture.
class ReplacementProfileShownTest : public ReplacementProfileGridTest,
                                    public ::testing::WithParamInterface<ShownCase> {};

TEST_P(ReplacementProfileShownTest, ShowsTheNameAndTheThresholdsInTheProjectUnits) {
  const ShownCase& c = GetParam();
  Fill(c.si, false);
  // The size is asserted before any cell is read, so a missing row stops the test here.
  ASSERT_EQ(grid.GetRowCount(), 6);
  ASSERT_EQ(grid.GetColumnCount(), 3);
  EXPECT_EQ(RowTexts(grid, 0, 3), (Strings{"Parameter", "Value", "Units"}));
  EXPECT_EQ(RowTexts(grid, kName, 3), (Strings{"Profile Name:", "New Replacement Profile", ""}));
  EXPECT_EQ(RowTexts(grid, kExcavation, 3), c.excavation);
  EXPECT_EQ(RowTexts(grid, kCover, 3), c.cover);
  EXPECT_EQ(RowTexts(grid, kSmallPipe, 3), c.smallPipe);
  EXPECT_EQ(RowTexts(grid, kMannedEntry, 3), c.mannedEntry);
  for (int row = kName; row <= kMannedEntry; ++row) {
    EXPECT_FALSE(IsReadOnly(grid, row, 1)) << row;
  }
  // Only the SI run saves a picture.
  if (c.si) {
    grid.resize(480, 7 * 26);
    grid.show();
    SaveScreenshot(grid, "ReplacementProfileGridSI.png");
  }
}

INSTANTIATE_TEST_SUITE_P(UnitSystems, ReplacementProfileShownTest,
                         ::testing::Values(ShownCase{false,
                                                     {"Maximum Excavation Depth:", "20.0", "ft"},
                                                     {"Maximum Shallow Cover:", "4.0", "ft"},
                                                     {"Maximum Small Pipe Size:", "36", "in"},
                                                     {"Minimum Manned Entry Size:", "48", "in"}},
                                           ShownCase{
                                               true,
                                               {"Maximum Excavation Depth:", "6.096", "m"},
                                               {"Maximum Shallow Cover:", "1.2192", "m"},
                                               {"Maximum Small Pipe Size:", "914.4", "mm"},
                                               {"Minimum Manned Entry Size:", "1219.2", "mm"}}));

TEST_F(ReplacementProfileGridTest, ReadOnlyMakesEveryValueCellReadOnly) {
  Fill(false, true);
  for (int row = kName; row <= kMannedEntry; ++row) {
    EXPECT_TRUE(IsReadOnly(grid, row, 1)) << row;
  }
}

// A depth shows at least its one decimal and as many more as its value needs: an excavation
// depth of 0.25 ft never shows as 0.2.
TEST_F(ReplacementProfileGridTest, ADepthShowsTheDigitsItsValueNeeds) {
  profile.m_maxExcavationDepth = 0.25;
  // Needs more digits than a depth is given: the text stops at six decimals, rounded to 0.123457.
  profile.m_maxShallowCover = 0.123456789;
  Fill(false, false);
  EXPECT_EQ(RowTexts(grid, kExcavation, 3), (Strings{"Maximum Excavation Depth:", "0.25", "ft"}));
  EXPECT_EQ(RowTexts(grid, kCover, 3), (Strings{"Maximum Shallow Cover:", "0.123457", "ft"}));
  // The text the cell already shows is entered again, and it must give back exactly 0.25, so
  // showing and reading a depth of this kind loses nothing.
  grid.SetItemText(kExcavation, 1, "0.25");
  ASSERT_TRUE(Profiles::ReadReplacementProfileGridCell(kExcavation, 1, grid, profile));
  EXPECT_EQ(profile.m_maxExcavationDepth, 0.25);
}

// A value typed into a cell, and the field it must give in U.S. customary units.
struct TypedCase {
  bool si;
  int row;
  const char* text;
  // A pointer to a member lets one table name the field that each case changes.
  double EReplacementProfile::*depth;  // null for a size
  int EReplacementProfile::*size;      // null for a depth
  double expected;
};

class ReplacementProfileTypedTest : public ReplacementProfileGridTest,
                                    public ::testing::WithParamInterface<TypedCase> {};

TEST_P(ReplacementProfileTypedTest, StoresTheTypedValueInUSUnits) {
  const TypedCase& c = GetParam();
  Fill(c.si, false);
  grid.SetItemText(c.row, 1, c.text);
  EXPECT_TRUE(Profiles::ReadReplacementProfileGridCell(c.row, 1, grid, profile));
  // Each case sets one of the two member pointers, and that one picks the field to compare. Depths
  // are real numbers and the expected ones are rounded to five decimals, hence the tolerance;
  // sizes are whole inches and must match exactly.
  if (c.depth != nullptr) {
    EXPECT_NEAR(profile.*c.depth, c.expected, 1e-5);
  } else {
    EXPECT_EQ(profile.*c.size, static_cast<int>(c.expected));
  }
}

// 1.5 m / 0.3048 = 4.921260 ft; 7.5 m = 24.606299 ft; 1016 mm / 25.4 = 40 in; 914 mm
// = 35.98 in, within the half millimetre shown of the 36 in it was shown for; 1219 mm =
// 47.99 in.
INSTANTIATE_TEST_SUITE_P(
    Cells, ReplacementProfileTypedTest,
    ::testing::Values(
        TypedCase{true, kCover, "1.5", &EReplacementProfile::m_maxShallowCover, nullptr, 4.92126},
        TypedCase{true, kExcavation, "7.5", &EReplacementProfile::m_maxExcavationDepth, nullptr,
                  24.60630},
        TypedCase{true, kSmallPipe, "1016", nullptr, &EReplacementProfile::m_maxSmallPipeSize, 40},
        TypedCase{true, kSmallPipe, "914", nullptr, &EReplacementProfile::m_maxSmallPipeSize, 36},
        TypedCase{true, kMannedEntry, "1219", nullptr, &EReplacementProfile::m_minManEntry, 48},
        TypedCase{false, kSmallPipe, "42", nullptr, &EReplacementProfile::m_maxSmallPipeSize, 42},
        TypedCase{false, kMannedEntry, "60", nullptr, &EReplacementProfile::m_minManEntry, 60},
        TypedCase{false, kCover, "3.5", &EReplacementProfile::m_maxShallowCover, nullptr, 3.5},
        TypedCase{false, kExcavation, "25.5", &EReplacementProfile::m_maxExcavationDepth, nullptr,
                  25.5}));

TEST_F(ReplacementProfileGridTest, TypedNameBecomesTheName) {
  Fill(false, false);
  // Quotation marks are part of the name and must come through unchanged.
  grid.SetItemText(kName, 1, "Urban \"A\"");
  EXPECT_TRUE(Profiles::ReadReplacementProfileGridCell(kName, 1, grid, profile));
  EXPECT_EQ(profile.m_name, "Urban \"A\"");
}

// A value the profile cannot take changes nothing and asks for no refill; a number outside
// its range is refused with a message that names the field and its range.
struct RefusedCase {
  bool si;
  int row;
  const char* text;
  // Null when the entry is refused without a message.
  const char* message;
};

class ReplacementProfileRefusedTest : public ReplacementProfileGridTest,
                                      public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(ReplacementProfileRefusedTest, ChangesNothing) {
  const RefusedCase& c = GetParam();
  Fill(c.si, false);
  // The profile is compared in its written form, not just by the one field the case addresses.
  const std::string before = Written(profile);
  // Has to be in place before the cell is read, since the refusal is reported during or after that
  // call.
  TestSupport::MessageCollector messages;
  grid.SetItemText(c.row, 1, c.text);
  EXPECT_FALSE(Profiles::ReadReplacementProfileGridCell(c.row, 1, grid, profile));
  // Messages still waiting in the event queue must be delivered first; otherwise the check for no
  // messages could pass too early.
  QCoreApplication::processEvents();
  EXPECT_EQ(Written(profile), before);
  if (c.message == nullptr) {
    EXPECT_TRUE(messages.Messages().empty());
  } else {
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, c.message);
  }
}

// The limit is fixed in the stored unit and converted for the text: 1000 ft x 0.3048 = 304.8 m. An
// entry of 400 in SI is therefore refused, being about 1312 ft, although 400 ft would be in range.
constexpr const char* kExcavationUS = "Maximum excavation depth must be from 0 to 1000 ft.";
constexpr const char* kExcavationSI = "Maximum excavation depth must be from 0 to 304.8 m.";
constexpr const char* kCoverUS = "Maximum shallow cover must be from 0 to 1000 ft.";
constexpr const char* kCoverSI = "Maximum shallow cover must be from 0 to 304.8 m.";
constexpr const char* kSmallPipeUS = "Maximum small pipe size must be from 0 to 1000 in.";
// 1000 in x 25.4 = 25400 mm.
constexpr const char* kSmallPipeSI = "Maximum small pipe size must be from 0 to 25400 mm.";
constexpr const char* kEntryUS = "Minimum manned entry size must be from 0 to 1000 in.";
constexpr const char* kEntrySI = "Minimum manned entry size must be from 0 to 25400 mm.";
// A pipe size is whole inches (the field shows whole millimetres in SI: 1200 mm is 47.24 in),
// and no pipe is both small and large enough to enter.
constexpr const char* kSmallPipeWhole = "Maximum small pipe size must be a whole number of inches.";
// 914 mm is accepted as 36 in because it is only 0.4 mm short of 914.4, but 1200 mm lies 6.2 mm
// above 47 in (1193.8 mm) and is refused.
constexpr const char* kSmallPipeWholeSI =
    "Maximum small pipe size must be a whole number of inches (25.4 mm each).";
// Equal sizes are allowed. The typed value is compared with the other size as the profile holds it
// at that moment, here the default 36 in.
constexpr const char* kEntryBelowSmall =
    "Minimum manned entry size (12 in) must be at or above the maximum small pipe size (36 in).";
// The same rule from the other side. To raise both sizes past 48 in, the entry size has to be
// entered first: 60 as the small pipe size is refused while the entry size is still 48.
constexpr const char* kSmallAboveEntry =
    "Minimum manned entry size (48 in) must be at or above the maximum small pipe size (60 in).";

// The expected messages also fix the order of the checks. An entry size of -5 breaks both the
// range and the rule against the small pipe size, and only the range is reported. 1e12 is a whole
// number too large for a 32-bit int, so it has to be refused by its range before it is turned into
// one.
INSTANTIATE_TEST_SUITE_P(Cells, ReplacementProfileRefusedTest,
                         ::testing::Values(RefusedCase{false, kExcavation, "-5", kExcavationUS},
                                           RefusedCase{false, kExcavation, "2000", kExcavationUS},
                                           RefusedCase{false, kCover, "-5", kCoverUS},
                                           RefusedCase{false, kSmallPipe, "-5", kSmallPipeUS},
                                           RefusedCase{false, kMannedEntry, "-5", kEntryUS},
                                           RefusedCase{true, kExcavation, "-5", kExcavationSI},
                                           RefusedCase{true, kExcavation, "400", kExcavationSI},
                                           RefusedCase{true, kCover, "-5", kCoverSI},
                                           RefusedCase{true, kSmallPipe, "-5", kSmallPipeSI},
                                           RefusedCase{true, kMannedEntry, "-5", kEntrySI},
                                           RefusedCase{false, kSmallPipe, "1e12", kSmallPipeUS},
                                           RefusedCase{true, kSmallPipe, "1e12", kSmallPipeSI},
                                           RefusedCase{false, kMannedEntry, "1e12", kEntryUS},
                                           RefusedCase{true, kMannedEntry, "1e12", kEntrySI},
                                           RefusedCase{false, kSmallPipe, "30.5", kSmallPipeWhole},
                                           RefusedCase{true, kSmallPipe, "1200", kSmallPipeWholeSI},
                                           RefusedCase{false, kMannedEntry, "12", kEntryBelowSmall},
                                           RefusedCase{false, kSmallPipe, "60", kSmallAboveEntry},
                                           RefusedCase{false, kName, "", nullptr},
                                           RefusedCase{false, kCover, "", nullptr},
                                           RefusedCase{true, kSmallPipe, "", nullptr}));

TEST_F(ReplacementProfileGridTest, OnlyTheValueColumnIsRead) {
  Fill(false, false);
  grid.SetItemText(kCover, 1, "2.5");
  // The new text stands in column 1, but the call names column 0, so nothing is read and the depth
  // keeps its default of 4 ft.
  EXPECT_FALSE(Profiles::ReadReplacementProfileGridCell(kCover, 0, grid, profile));
  EXPECT_EQ(profile.m_maxShallowCover, 4.0);
}

TEST_F(ReplacementProfileGridTest, ACaptionWithLeadingBlanksStillMatches) {
  Fill(false, false);
  // The caption decides which field a row belongs to, and blanks before it are ignored.
  grid.SetItemText(kName, 0, " Profile Name:");
  grid.SetItemText(kName, 1, "Rural");
  EXPECT_TRUE(Profiles::ReadReplacementProfileGridCell(kName, 1, grid, profile));
  EXPECT_EQ(profile.m_name, "Rural");
  grid.SetItemText(kSmallPipe, 0, "   Maximum Small Pipe Size:");
  // 30 in stays below the default entry size of 48 in, so the rule between the two sizes lets it
  // through.
  grid.SetItemText(kSmallPipe, 1, "30");
  EXPECT_TRUE(Profiles::ReadReplacementProfileGridCell(kSmallPipe, 1, grid, profile));
  EXPECT_EQ(profile.m_maxSmallPipeSize, 30);
}

}  // namespace
