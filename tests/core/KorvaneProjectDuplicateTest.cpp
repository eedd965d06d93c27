// Duplicating an analysis of every kind the program registers: the copy keeps every value
// of the original and takes a GUID of its own.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "calcs/channel/CurbCalcs.h"
#include "calcs/channel/WeirCalcs.h"
#include "calcs/profiles/ProfileDatabase.h"
#include "core/CalculatorRegistry.h"
#include "core/KorvaneProject.h"
#include "tests/common/TestSupport.h"

using KorvaneProject::EKorvaneProject;

namespace {

// Projects that hold, between them, an analysis of every registered kind but the weir and
// the curb and gutter (added by the test), with values other than the defaults.
const char* const kProjects[] = {
    "lining/two_linings.kvn",                           // channel and lining
    "riprap/pier_embankment_wave.kvn",                  // riprap
    "fuzz/project_reader/rational_time.kvn",            // rational method
    "fuzz/project_reader/detention.kvn",                // detention basin
    "gradation/gradation_project.kvn",                  // gradation analysis
    "assessment/AlderCreek.kvn",                        // culvert assessment
    "scour/pier_and_unusual.kvn",                       // bridge scour
    "fuzz/project_reader/noslope.kvn",                  // horizontal-grade inlet
    "fuzz/project_reader/ditch_inlet_local_block.kvn",  // drop inlet
};

class KorvaneProjectDuplicateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EKorvaneProject::ResetAll();
    ProfileDatabase::ResetProfileDatabase();
    RegisterCalculatorTypes();
  }
  void TearDown() override {
    EKorvaneProject::ResetAll();
    ProfileDatabase::ResetProfileDatabase();
  }
};

std::string WrittenBlock(int index) {
  TestSupport::ScratchFile file;
  EXPECT_TRUE(EKorvaneProject::GetCalcAt(index)->WriteToFile(file.get()));
  return file.Contents();
}

// The text with every occurrence of `from` replaced by `to`.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// A computed weir and a computed curb inlet in a sag, neither with its defaults.
void AddWeirAndCurb() {
  auto* weir = EKorvaneProject::GetCalc<WeirCalcs::EWeirCalcs>(
      EKorvaneProject::AddCalc(ZovCalcs::WEIR), ZovCalcs::WEIR);
  weir->SetName("Spillway \"A\"");
  weir->SetWeirType(WeirCalcs::kCipolletti);
  weir->SetLength(7.25);
  weir->SetHead(1.123456789);
  weir->SetSolveFor(0);
  ASSERT_TRUE(weir->Compute());
  auto* curb = EKorvaneProject::GetCalc<CurbCalcs::ECurbCalcs>(
      EKorvaneProject::AddCalc(ZovCalcs::CURB), ZovCalcs::CURB);
  curb->SetNotes("low point\nnorth side");
  curb->SetLongSlope(0.03);
  curb->SetPavementSlope(0.03);
  curb->SetDefineGutterSlope(true);
  curb->SetGutterSlope(0.1966666);
  curb->SetManningsN(0.02);
  curb->SetLocation(CurbCalcs::kInSag);
  curb->SetInletType(CurbCalcs::kSweeperCombo);
  curb->SetGrateWidth(2.0);
  curb->SetGrateLength(4.0);
  curb->SetInletLength(8.0);
  curb->SetOpening(6.0);
  curb->SetFlow(7.5);
  ASSERT_TRUE(curb->Compute());
}

std::set<int> RegisteredKinds() {
  std::set<int> kinds;
  for (const int type : ZovCalcs::CalculatorTypeIds()) {
    const ZovCalcs::CalculatorTypeEntry* entry = ZovCalcs::FindCalculatorType(type);
    if (entry != nullptr && entry->factory) {
      kinds.insert(type);
    }
  }
  return kinds;
}

// The default names and block keywords of the kinds of the first set that the second lacks.
std::string KindNames(const std::set<int>& kinds, const std::set<int>& present) {
  std::string names;
  for (const int type : kinds) {
    if (present.count(type) == 0) {
      const ZovCalcs::CalculatorTypeEntry* entry = ZovCalcs::FindCalculatorType(type);
      names += (names.empty() ? "" : ", ") + entry->defaultName + " (" + entry->blockKeyword + ")";
    }
  }
  return names;
}

}  // namespace

TEST_F(KorvaneProjectDuplicateTest, EveryKindKeepsItsDataAndTakesAGuidOfItsOwn) {
  for (const char* project : kProjects) {
    ASSERT_TRUE(EKorvaneProject::OpenFile(TestSupport::TestDataPath(project))) << project;
  }
  AddWeirAndCurb();
  const int originals = EKorvaneProject::GetNumCalcs();
  std::set<int> kinds;
  for (int index = 0; index < originals; ++index) {
    kinds.insert(EKorvaneProject::GetCalcType(index));
  }
  ASSERT_EQ(kinds, RegisteredKinds())
      << "no project of kProjects holds " << KindNames(RegisteredKinds(), kinds);

  for (int index = 0; index < originals; ++index) {
    const ZovCalcs::EZovCalcs* original = EKorvaneProject::GetCalcAt(index);
    SCOPED_TRACE(testing::Message()
                 << original->GetName() << " (kind " << original->GetCalcType() << ")");
    const std::string block = WrittenBlock(index);
    const std::string guid = original->GetGuidText();
    // Every block carries the analysis's GUID but those of the gradation analysis and the
    // culvert assessment, whose blocks have no GUID card (nothing refers to them by GUID).
    const bool carriesGuid = original->GetCalcType() != ZovCalcs::WOLMANCOUNT &&
                             original->GetCalcType() != ZovCalcs::CULVERTASSESSMENT;
    EXPECT_EQ(block.find(guid) != std::string::npos, carriesGuid);

    const int copyIndex = EKorvaneProject::DuplicateCalc(index);
    ASSERT_EQ(copyIndex, EKorvaneProject::GetNumCalcs() - 1);
    const ZovCalcs::EZovCalcs* copy = EKorvaneProject::GetCalcAt(copyIndex);
    EXPECT_EQ(copy->GetCalcType(), original->GetCalcType());
    EXPECT_EQ(copy->GetName(), original->GetName());
    const std::string copyGuid = copy->GetGuidText();
    EXPECT_NE(copyGuid, guid);
    // Every value the copy writes is the original's; only its own GUID differs.
    EXPECT_EQ(WrittenBlock(copyIndex), Replaced(block, guid, copyGuid));
    EXPECT_EQ(WrittenBlock(index), block);
  }

  // The copies share nothing with the originals: with the originals gone (sources that
  // the copies name fall back to their local data) they still compute.
  for (int index = 0; index < originals; ++index) {
    EKorvaneProject::DeleteCalc(0);
  }
  ASSERT_EQ(EKorvaneProject::GetNumCalcs(), originals);
  const TestSupport::MessageCollector messages;
  for (int index = 0; index < originals; ++index) {
    EKorvaneProject::GetCalcAt(index)->Compute();
  }
}
