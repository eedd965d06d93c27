/*
 * Exercises the project's calculator list and the data kept beside it: units, title, notes, paths,
 * dates and the project series. Everything is reached through static calls on EKorvaneProject, so
 * the tests work on one shared project and count on the fixture to hand them an empty one; the
 * indexes they expect start at 0. Most add calculators, change the list by index and then look at
 * the count, the current index and the names. -1 stands for no calculator wherever an index or a
 * type is returned.
 */
#include "core/KorvaneProject.h"

#include <gtest/gtest.h>

#include "tests/common/ProjectFixture.h"
#include "tests/common/TestCalculators.h"
#include "tests/common/TestSupport.h"

using KorvaneProject::EKorvaneProject;
using TestSupport::ETestCalc;
using namespace ZovCalcs;

namespace {

// Adds nothing to the fixture; the derived type gives these tests a suite name of their own.
class ProjectTest : public TestSupport::ProjectFixture {};

}  // namespace

TEST_F(ProjectTest, StartsEmptyAtTheProjectRoot) {
  EXPECT_EQ(EKorvaneProject::GetNumCalcs(), 0);
  EXPECT_EQ(EKorvaneProject::GetCurrentCalcIndex(), -1);
  EXPECT_FALSE(EKorvaneProject::GetUnits());
  EXPECT_FALSE(EKorvaneProject::IsFileKnown());
  // Even an empty project carries a usable date, so callers need not treat a fresh one as undated.
  EXPECT_TRUE(EKorvaneProject::GetDate().valid);
  EXPECT_EQ(EKorvaneProject::ProjectSeries().GetNumPoints(), 0);
}

TEST_F(ProjectTest, AddingGivesUniqueNamesAndMakesTheNewCalculatorCurrent) {
  EXPECT_EQ(EKorvaneProject::AddCalc(CHANNEL), 0);
  EXPECT_EQ(EKorvaneProject::AddCalc(CHANNEL), 1);
  EXPECT_EQ(EKorvaneProject::AddCalc(CHANNEL), 2);
  EXPECT_EQ(EKorvaneProject::GetCurrentCalcIndex(), 2);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Channel Analysis", "Channel Analysis 2",
                                               "Channel Analysis 3"}));
}

// The swap leaves both names taken, only in the other order. The next name must therefore still be
// number 3, built from the default name and not from a name found in the list, such as "Channel
// Analysis 2 2".
TEST_F(ProjectTest, SuffixAlwaysFollowsTheDefaultName) {
  EKorvaneProject::AddCalc(CHANNEL);
  EKorvaneProject::AddCalc(CHANNEL);
  EKorvaneProject::GetCalcAt(0)->SetName("Channel Analysis 2");
  EKorvaneProject::GetCalcAt(1)->SetName("Channel Analysis");
  EKorvaneProject::AddCalc(CHANNEL);
  EXPECT_EQ(Names().back(), "Channel Analysis 3");
}

TEST_F(ProjectTest, NamesAreComparedExactlyAcrossTypes) {
  EKorvaneProject::AddCalc(CHANNEL);
  // Differs from the default name only in letter case, so it does not take that name, and the next
  // channel gets it without a suffix.
  EKorvaneProject::GetCalcAt(0)->SetName("channel analysis");
  EKorvaneProject::AddCalc(CHANNEL);
  EXPECT_EQ(Names().back(), "Channel Analysis");
  EKorvaneProject::AddCalc(WEIR);
  EXPECT_EQ(Names().back(), "Weir Analysis");
  // The names now in use are "Weir Analysis", "Weir Analysis 2" and "Weir Analysis 7", two of them
  // on channels. The new weir gets 3: names count whatever the type of their holder, and the
  // lowest free suffix is taken, not the highest plus one (8).
  EKorvaneProject::GetCalcAt(0)->SetName("Weir Analysis 7");
  EKorvaneProject::GetCalcAt(1)->SetName("Weir Analysis");
  EKorvaneProject::GetCalcAt(2)->SetName("Weir Analysis 2");
  EKorvaneProject::AddCalc(WEIR);
  EXPECT_EQ(Names().back(), "Weir Analysis 3");
}

// A refused add reports -1 and leaves the list as it was, both for a kind registered without a
// factory and for the type number 42.
TEST_F(ProjectTest, AddingAKindThisBuildCannotMakeAddsNothing) {
  TestSupport::RegisterKindWithoutFactory(DITCHINLET);
  EXPECT_EQ(EKorvaneProject::AddCalc(DITCHINLET), -1);
  EXPECT_EQ(EKorvaneProject::AddCalc(42), -1);
  EXPECT_EQ(EKorvaneProject::GetNumCalcs(), 0);
}

TEST_F(ProjectTest, GetCalcChecksIndexAndType) {
  EKorvaneProject::AddCalc(CHANNEL);
  EKorvaneProject::AddCalc(CURB);
  EKorvaneProject::AddCalc(WEIR);
  EXPECT_NE(EKorvaneProject::GetCalc<ETestCalc>(0, CHANNEL), nullptr);
  EXPECT_NE(EKorvaneProject::GetCalc<ETestCalc>(1, CURB), nullptr);
  EXPECT_NE(EKorvaneProject::GetCalc<ETestCalc>(2, WEIR), nullptr);
  // The index is good but holds a curb: a type that does not match gives null just as an index
  // outside the list does.
  EXPECT_EQ(EKorvaneProject::GetCalc<ETestCalc>(1, CHANNEL), nullptr);
  EXPECT_EQ(EKorvaneProject::GetCalc<ETestCalc>(3, WEIR), nullptr);
  EXPECT_EQ(EKorvaneProject::GetCalc<ETestCalc>(-1, WEIR), nullptr);
  EXPECT_EQ(EKorvaneProject::GetCalcType(1), CURB);
  EXPECT_EQ(EKorvaneProject::GetCalcType(3), -1);
  for (const int type : {CHANNEL, CURB, WEIR}) {
    EXPECT_EQ(EKorvaneProject::CountCalcsOfType(type), 1);
  }
}

TEST_F(ProjectTest, TypeQueriesFollowListOrder) {
  EKorvaneProject::AddCalc(CHANNEL);
  EKorvaneProject::AddCalc(WEIR);
  EKorvaneProject::AddCalc(CHANNEL);
  EXPECT_EQ(EKorvaneProject::FindCalcOfType(0, CHANNEL), 0);
  // The first argument counts within the type, while the result is a position in the whole list:
  // the second channel stands at 2 because the weir lies between.
  EXPECT_EQ(EKorvaneProject::FindCalcOfType(1, CHANNEL), 2);
  EXPECT_EQ(EKorvaneProject::FindCalcOfType(2, CHANNEL), -1);
  std::vector<EZovCalcs*> channels;
  EXPECT_TRUE(EKorvaneProject::GetCalcsOfType(channels, CHANNEL));
  ASSERT_EQ(channels.size(), 2u);
  EXPECT_EQ(channels[1], EKorvaneProject::GetCalcAt(2));
  // The vector still holds the two channels from the call above; a search without a match must
  // empty it as well as return false.
  EXPECT_FALSE(EKorvaneProject::GetCalcsOfType(channels, CURB));
  EXPECT_TRUE(channels.empty());

  // Starts with an entry of its own to show that the list is replaced, not appended to. The result
  // counts the two fixed entries too: 2 + 2 channels = 4, and 2 alone for curbs, of which there
  // are none.
  std::vector<std::string> choices{"stale"};
  EXPECT_EQ(EKorvaneProject::FillCalcChoiceList(choices, CHANNEL), 4);
  EXPECT_EQ(choices, (std::vector<std::string>{"<Define Local Data>", "<Create New>",
                                               "Channel Analysis", "Channel Analysis 2"}));
  EXPECT_EQ(EKorvaneProject::FillCalcChoiceList(choices, CURB), 2);
}

TEST_F(ProjectTest, DuplicateCopiesDataAndNameWithAGuidOfItsOwn) {
  EKorvaneProject::AddCalc(CHANNEL);
  EKorvaneProject::AddCalc(CURB);
  EKorvaneProject::AddCalc(WEIR);
  EKorvaneProject::GetCalcAt(0)->SetFlow(125.0);
  EXPECT_EQ(EKorvaneProject::DuplicateCalc(0), 3);
  EXPECT_EQ(EKorvaneProject::GetCurrentCalcIndex(), 3);
  const EZovCalcs* copy = EKorvaneProject::GetCalcAt(3);
  // Unlike an added calculator, a copy keeps its name even though the original bears it, so names
  // are not unique and only the GUID tells the two apart.
  EXPECT_EQ(copy->GetName(), "Channel Analysis");
  EXPECT_EQ(copy->GetFlow(), 125.0);
  EXPECT_EQ(copy->GetCalcType(), CHANNEL);
  EXPECT_NE(copy->GetGuidText(), EKorvaneProject::GetCalcAt(0)->GetGuidText());
  // Moves the current index off the copy, so that the 1 returned for the bad index 9 can only be
  // the unchanged current index, not -1 and not a new position.
  EKorvaneProject::SetCurrentCalcIndex(1);
  EXPECT_EQ(EKorvaneProject::DuplicateCalc(9), 1);
  EXPECT_EQ(EKorvaneProject::GetNumCalcs(), 4);
}

TEST_F(ProjectTest, EveryListChangeLetsTheCalculatorsResolveTheirReferences) {
  const auto resolved = [](int index) {
    return dynamic_cast<const ETestCalc*>(EKorvaneProject::GetCalcAt(index))->m_resolveCount;
  };
  EKorvaneProject::AddCalc(CHANNEL);
  EXPECT_EQ(resolved(0), 1);
  EKorvaneProject::AddCalc(CURB);
  EXPECT_EQ(resolved(0), 2);
  // The curb has been resolved once by now, so its copy starts at 1 and reaches 2 with this
  // change. Deleting the original then moves the copy from index 2 to 1 and brings it to 3.
  EKorvaneProject::DuplicateCalc(1);
  EXPECT_EQ(resolved(0), 3);
  EKorvaneProject::DeleteCalc(1);
  EXPECT_EQ(resolved(0), 4);
  EXPECT_EQ(resolved(1), 3);       // the copy: the count it was copied with, then two changes
  EKorvaneProject::DeleteCalc(5);  // outside the list: no change
  EXPECT_EQ(resolved(0), 4);
}

TEST_F(ProjectTest, ReadingResolvesOnceTheWholeFileIsRead) {
  EKorvaneProject::AddCalc(CHANNEL);
  EKorvaneProject::AddCalc(WEIR);
  TestSupport::ScratchFile file;
  ASSERT_TRUE(EKorvaneProject::Write(file.get()));
  // With the list emptied, the two calculators found after the read can only come from the file.
  EKorvaneProject::DeleteAllCalcs();
  // The write left the position at the end, and a C stream must be repositioned between writing
  // and reading.
  std::rewind(file.get());
  ASSERT_TRUE(EKorvaneProject::Read(file.get()));
  ASSERT_EQ(EKorvaneProject::GetNumCalcs(), 2);
  for (int i = 0; i < 2; ++i) {
    // Resolving after each calculator read would leave the first at 2, and it would look for
    // references to calculators not yet in the list.
    EXPECT_EQ(dynamic_cast<const ETestCalc*>(EKorvaneProject::GetCalcAt(i))->m_resolveCount, 1);
  }
}

TEST_F(ProjectTest, DeletingMovesLaterCalculatorsUpAndKeepsTheIndex) {
  EKorvaneProject::AddCalc(CHANNEL);
  EKorvaneProject::AddCalc(CURB);
  EKorvaneProject::AddCalc(WEIR);
  EKorvaneProject::SetCurrentCalcIndex(1);
  EKorvaneProject::DeleteCurrentCalc();
  EXPECT_EQ(EKorvaneProject::GetNumCalcs(), 2);
  // The index stays at 1 while the weir moves from 2 to 1, so the current calculator is now the
  // one after the deleted one.
  EXPECT_EQ(EKorvaneProject::GetCurrentCalcIndex(), 1);
  EXPECT_EQ(EKorvaneProject::GetCalcType(1), WEIR);
  EKorvaneProject::DeleteCalc(5);
  EXPECT_EQ(EKorvaneProject::GetNumCalcs(), 2);
  EKorvaneProject::SetCurrentCalcIndex(1);
  EKorvaneProject::DeleteCurrentCalc();
  // The last in the list was deleted, so no calculator follows to take its place. Looking up the
  // current index then gives null, which callers must expect.
  EXPECT_EQ(EKorvaneProject::GetCalcAt(EKorvaneProject::GetCurrentCalcIndex()), nullptr);
  EKorvaneProject::DeleteAllCalcs();
  EXPECT_EQ(EKorvaneProject::GetNumCalcs(), 0);
}

TEST_F(ProjectTest, CurrentIndexTakesOnlyIndexesBelowTheCount) {
  EKorvaneProject::AddCalc(CHANNEL);
  EKorvaneProject::AddCalc(CHANNEL);
  // With two calculators the highest index is 1: a 2 is ignored, not clamped, while -1 below is
  // accepted and clears the selection.
  EKorvaneProject::SetCurrentCalcIndex(2);
  EXPECT_EQ(EKorvaneProject::GetCurrentCalcIndex(), 1);
  EKorvaneProject::SetCurrentCalcIndex(-1);
  EXPECT_EQ(EKorvaneProject::GetCurrentCalcIndex(), -1);
}

TEST_F(ProjectTest, WindowTitleAndListenerHearTheProject) {
  std::vector<std::string> titles;
  std::vector<bool> units;
  KorvaneProject::ProjectListener listener;
  listener.titleChanged = [&](const std::string& title) { titles.push_back(title); };
  listener.unitsChanged = [&](bool si) { units.push_back(si); };
  EKorvaneProject::SetListener(listener);
  EKorvaneProject::SetMainWindowTitle("");
  EKorvaneProject::SetMainWindowTitle("Bridge.kvn");
  EKorvaneProject::SetUnits(true);
  // The callbacks hold references to this test's local vectors, so they must be taken off the
  // shared project before the vectors go out of scope.
  EKorvaneProject::SetListener({});
  EXPECT_EQ(titles, (std::vector<std::string>{"Korvane", "Korvane - Bridge.kvn"}));
  EXPECT_EQ(units, std::vector<bool>{true});
  EXPECT_EQ(EKorvaneProject::GetMainWindowTitle(), "Korvane - Bridge.kvn");
}

TEST_F(ProjectTest, SetPathRemembersThePreviousPath) {
  EKorvaneProject::SetPath("/jobs/a.kvn");
  EKorvaneProject::SetPath("/jobs/b.kvn");
  EXPECT_EQ(EKorvaneProject::GetPath(), "/jobs/b.kvn");
  EXPECT_EQ(EKorvaneProject::GetPreviousPath(), "/jobs/a.kvn");
  // The same path again is no change of path.
  EKorvaneProject::SetPath("/jobs/b.kvn");
  EXPECT_EQ(EKorvaneProject::GetPreviousPath(), "/jobs/a.kvn");
}

TEST_F(ProjectTest, FileNewKeepsTheUnitsAndForgetsTheRest) {
  EKorvaneProject::SetUnits(true);
  EKorvaneProject::SetTitle("Old");
  EKorvaneProject::SetNotes("n");
  EKorvaneProject::SetPath("/jobs/a.kvn");
  EKorvaneProject::SetFileKnown(true);
  EKorvaneProject::AddCalc(CHANNEL);
  EKorvaneProject::ProjectSeries().AddPoint(1.0, 2.0, "");
  EKorvaneProject::ProjectSeries().SetName("Old series");
  // Starting a new project takes both calls: this one empties the list, and ResetProjectInfo
  // clears the rest but leaves the units.
  EKorvaneProject::DeleteAllCalcs();
  EKorvaneProject::ResetProjectInfo();
  EXPECT_TRUE(EKorvaneProject::GetUnits());
  EXPECT_EQ(EKorvaneProject::GetCurrentCalcIndex(), -1);
  EXPECT_EQ(EKorvaneProject::GetTitle(), "");
  EXPECT_EQ(EKorvaneProject::GetNotes(), "");
  EXPECT_EQ(EKorvaneProject::GetPath(), "");
  EXPECT_EQ(EKorvaneProject::GetPreviousPath(), "");
  EXPECT_FALSE(EKorvaneProject::IsFileKnown());
  // The old project's series does not leak into the new one.
  EXPECT_EQ(EKorvaneProject::ProjectSeries().GetNumPoints(), 0);
  // "Old series" has 10 characters, so a length of 16 shows that the default name is back.
  EXPECT_EQ(EKorvaneProject::ProjectSeries().GetNameLength(), 16);  // "XY Series Editor"
  EXPECT_TRUE(EKorvaneProject::ProjectSeries().IsProjectSeries());
  EXPECT_FALSE(EKorvaneProject::IsSeriesBlockRead());
}
