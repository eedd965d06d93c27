// Looking analyses up by kind, position and GUID, and telling the tree of list changes:
// the project's index must answer as a walk over the list would, after every change.
#include "core/ProjectCalcIndex.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "core/KorvaneProject.h"
#include "core/PlaceholderCalc.h"
#include "tests/common/ProjectFixture.h"
#include "tests/common/TestCalculators.h"
#include "tests/common/TestSupport.h"

using KorvaneProject::EKorvaneProject;
using namespace ZovCalcs;

namespace {

class ProjectCalcIndexTest : public TestSupport::ProjectFixture {};

// The list index of the n-th available analysis of the type, found by walking the list.
int WalkToCalcOfType(int n, int typeId) {
  for (int i = 0, seen = 0; i < EKorvaneProject::GetNumCalcs(); ++i) {
    if (EKorvaneProject::IsCalcAvailable(i) && EKorvaneProject::GetCalcType(i) == typeId &&
        seen++ == n) {
      return i;
    }
  }
  return -1;
}

// Every look-up of the index against the walk, for every analysis of the list.
void ExpectIndexMatchesTheList() {
  for (const int type : {CHANNEL, WEIR, CURB}) {
    for (int n = -1; n <= EKorvaneProject::GetNumCalcs(); ++n) {
      EXPECT_EQ(EKorvaneProject::FindCalcOfType(n, type), WalkToCalcOfType(n, type))
          << "type " << type << ", n " << n;
    }
  }
  for (int i = 0; i < EKorvaneProject::GetNumCalcs(); ++i) {
    const EZovCalcs* calc = EKorvaneProject::GetCalcAt(i);
    if (!EKorvaneProject::IsCalcAvailable(i)) {
      EXPECT_EQ(EKorvaneProject::OrdinalOfCalc(i), -1) << "placeholder " << i;
      continue;
    }
    const int n = EKorvaneProject::OrdinalOfCalc(i);
    EXPECT_EQ(WalkToCalcOfType(n, calc->GetCalcType()), i) << "analysis " << i;
    EXPECT_EQ(EKorvaneProject::FindCalcByGuid(calc->GetGuid(), calc->GetCalcType()), i);
    EXPECT_EQ(EKorvaneProject::FindCalcByGuidText(calc->GetGuidText(), calc->GetCalcType()), i);
  }
}

}  // namespace

TEST_F(ProjectCalcIndexTest, LookUpsFollowEveryChangeOfTheList) {
  for (const int type : {CHANNEL, WEIR, CHANNEL, CURB, CHANNEL}) {
    EKorvaneProject::AddCalc(type);
  }
  ExpectIndexMatchesTheList();
  EKorvaneProject::DeleteCalc(1);
  ExpectIndexMatchesTheList();
  EKorvaneProject::DuplicateCalc(0);
  ExpectIndexMatchesTheList();
  EKorvaneProject::InsertCalc(0, std::make_unique<TestSupport::ETestCalc>(WEIR));
  ExpectIndexMatchesTheList();
  EKorvaneProject::InsertCalc(
      2, std::make_unique<EPlaceholderCalc>(CHANNEL, "CHANNELCALC", "ENDCHANNELCALC"));
  ExpectIndexMatchesTheList();
  EXPECT_EQ(EKorvaneProject::CountCalcsOfType(CHANNEL), 4);
  EKorvaneProject::DeleteAllCalcs();
  EXPECT_EQ(EKorvaneProject::FindCalcOfType(0, CHANNEL), -1);
  EXPECT_EQ(EKorvaneProject::OrdinalOfCalc(0), -1);
}

TEST_F(ProjectCalcIndexTest, AGuidIsFoundOnlyForItsKindAndAfterAnEditorGaveItBack) {
  EKorvaneProject::AddCalc(CHANNEL);
  EKorvaneProject::AddCalc(WEIR);
  const KorvaneGuid weirGuid = EKorvaneProject::GetCalcAt(1)->GetGuid();
  EXPECT_EQ(EKorvaneProject::FindCalcByGuid(weirGuid, CHANNEL), -1);
  EXPECT_EQ(EKorvaneProject::FindCalcByGuid(CreateGuid(), WEIR), -1);
  EXPECT_EQ(EKorvaneProject::FindCalcByGuidText("not a guid", WEIR), -1);
  // Upper case and braces name the same GUID: compared as values, not as text.
  std::string text = EKorvaneProject::GetCalcAt(1)->GetGuidText();
  for (char& c : text) {
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  EXPECT_EQ(EKorvaneProject::FindCalcByGuidText("{" + text + "}", WEIR), 1);

  // A dialog's OK writes the copy's GUID back onto the analysis in the list.
  EKorvaneProject::GetCalcAt(0)->SetGuid(weirGuid);
  EKorvaneProject::GetCalcAt(1)->SetGuid(CreateGuid());
  EXPECT_EQ(EKorvaneProject::FindCalcByGuid(weirGuid, WEIR), -1);
  EXPECT_EQ(EKorvaneProject::FindCalcByGuid(weirGuid, CHANNEL), 0);
}

TEST_F(ProjectCalcIndexTest, ReadingNamesEachAnalysisAgainstEveryNameBeforeIt) {
  // Blocks without a name card take the kind's default name, made unique among the
  // names already read and the project's own, renamed in the tree since it was added.
  EKorvaneProject::AddCalc(CHANNEL);
  EKorvaneProject::GetCalcAt(0)->SetName("Channel Analysis 3");
  TestSupport::ScratchFile file(
      "KORVANEPROJECT\nNUMCALCS 4\nCHANNELCALC\nTESTNAME \"Channel Analysis\"\nENDCHANNELCALC\n"
      "CHANNELCALC\nENDCHANNELCALC\nCHANNELCALC\nENDCHANNELCALC\nWEIRCALC\nENDWEIRCALC\n"
      "ENDOFFILE\n");
  ASSERT_TRUE(EKorvaneProject::Read(file.get()));
  std::vector<std::string> names;
  for (int i = 0; i < EKorvaneProject::GetNumCalcs(); ++i) {
    names.push_back(EKorvaneProject::GetCalcAt(i)->GetName());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Channel Analysis 3", "Channel Analysis",
                                             "Channel Analysis 2", "Channel Analysis 4",
                                             "Weir Analysis"}));
  ExpectIndexMatchesTheList();
}

TEST_F(ProjectCalcIndexTest, TheListenerHearsOnceForAReadAndForABatch) {
  int listChanges = 0;
  std::vector<int> inserted;
  std::vector<int> removed;
  KorvaneProject::ProjectListener listener;
  listener.calcListChanged = [&] { ++listChanges; };
  listener.calcInserted = [&](int index) { inserted.push_back(index); };
  listener.calcRemoved = [&](int index) { removed.push_back(index); };
  EKorvaneProject::SetListener(listener);

  std::string text = "KORVANEPROJECT\nNUMCALCS 200\n";
  for (int i = 0; i < 200; ++i) {
    text += i % 2 == 0 ? "CHANNELCALC\nENDCHANNELCALC\n" : "WEIRCALC\nENDWEIRCALC\n";
  }
  TestSupport::ScratchFile file(text + "ENDOFFILE\n");
  ASSERT_TRUE(EKorvaneProject::Read(file.get()));
  EXPECT_EQ(EKorvaneProject::GetNumCalcs(), 200);
  EXPECT_EQ(listChanges, 1);
  EXPECT_TRUE(inserted.empty());

  // One item changes: the listener is told which.
  EKorvaneProject::AddCalc(CURB);
  EKorvaneProject::DuplicateCalc(3);
  EKorvaneProject::DeleteCalc(0);
  EXPECT_EQ(inserted, (std::vector<int>{200, 201}));
  EXPECT_EQ(removed, std::vector<int>{0});
  EXPECT_EQ(listChanges, 1);

  {
    EKorvaneProject::ListChangeBatch outer;
    EKorvaneProject::ListChangeBatch inner;
    EKorvaneProject::DeleteCalc(0);
    EKorvaneProject::AddCalc(CHANNEL);
    EKorvaneProject::RefreshProjectTree();
  }
  EXPECT_EQ(listChanges, 2);
  EXPECT_EQ(inserted.size(), 2u);
  EXPECT_EQ(removed.size(), 1u);
  EKorvaneProject::SetListener({});
}
