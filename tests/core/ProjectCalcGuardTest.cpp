/*
 * Tests a guard that remembers the project's analyses when it is made and puts them back when
 * Restore is called, as a dialog's Cancel needs. The fixture builds a project; the tests then make
 * a guard, change the list or its analyses through EKorvaneProject, and compare the written file,
 * GUIDs and object addresses after a restore. The project and its listener are shared static
 * state, so the order of guard, changes and clean-up matters. A guard never asked to restore
 * leaves the changes alone.
 */
#include "core/ProjectCalcGuard.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "calcs/assessment/CulvertAssessmentCalc.h"
#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/CurbCalcs.h"
#include "calcs/channel/NoSlopeInletCalc.h"
#include "calcs/channel/WeirCalcs.h"
#include "calcs/gradation/WolmanCountCalcs.h"
#include "calcs/hydrology/DetentionCalcs.h"
#include "calcs/hydrology/RationalCalcs.h"
#include "calcs/protection/LiningCalcs.h"
#include "calcs/protection/RiprapCalcs.h"
#include "calcs/scour/BridgeScourCalc.h"
#include "core/CalculatorRegistry.h"
#include "core/KorvaneProject.h"
#include "core/PlaceholderCalc.h"
#include "tests/common/ProjectFixture.h"
#include "tests/common/TestSupport.h"

using KorvaneProject::EKorvaneProject;
using KorvaneProject::EProjectCalcGuard;
using ZovCalcs::EZovCalcs;

namespace {

// One analysis of every kind the registry knows, in its order, then a placeholder.
constexpr int kCurrentIndex = 3;

// A change that a dialog might make to the project's (first) analysis of a kind.
struct CalcChange {
  int typeId;
  std::function<void(EZovCalcs&)> apply;
};

// Wraps a function on the concrete kind so that changes to different kinds fit one struct. Calc is
// named at each call, which lets a lambda without captures convert to the plain function pointer.
// The reference cast throws std::bad_cast if typeId and Calc disagree.
template <typename Calc>
CalcChange Change(int typeId, void (*apply)(Calc&)) {
  return {typeId, [apply](EZovCalcs& calc) { apply(dynamic_cast<Calc&>(calc)); }};
}

struct GuardCase {
  const char* name;
  CalcChange first;
  CalcChange second;
};

// GoogleTest finds this by argument lookup and prints the name in place of the struct's raw bytes.
void PrintTo(const GuardCase& guardCase, std::ostream* out) {
  *out << guardCase.name;
}

// The parameter interface is added to the fixture so that TEST_P and TEST_F can share it. SetUp
// and the helpers must not call GetParam, which aborts in the TEST_F tests that have no parameter.
class ProjectCalcGuardTest : public TestSupport::ProjectFixture,
                             public ::testing::WithParamInterface<GuardCase> {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    RegisterCalculatorTypes();
    for (const int kind : ZovCalcs::CalculatorTypeIds()) {
      ASSERT_GE(EKorvaneProject::AddCalc(kind), 0) << kind;
    }
    // The lining designs the project's channel, found again by its GUID.
    auto* lining = Lining();
    lining->SetSelChannel(LiningCalcs::kFirstProjectChannel);
    ASSERT_EQ(lining->GetSelectedChannelIndex(), 0);
    auto placeholder = std::make_unique<ZovCalcs::EPlaceholderCalc>(
        ZovCalcs::DITCHINLET, "DITCHINLETCALC", "END_DITCH_INLET_CALC");
    placeholder->SetName("Inlet 2");
    TestSupport::ScratchFile block("D50                  0.820000\nEND_DITCH_INLET_CALC\n");
    ASSERT_TRUE(placeholder->ReadFromFile(block.get()));
    EKorvaneProject::InsertCalc(EKorvaneProject::GetNumCalcs(), std::move(placeholder));
    // Set last, because AddCalc makes the analysis it adds the current one.
    EKorvaneProject::SetCurrentCalcIndex(kCurrentIndex);

    // Set after the list is built, so the counter starts at 0 for the test. No calcInserted
    // handler is given, and a single added analysis is then told through calcListChanged, which
    // the first test counts on.
    KorvaneProject::ProjectListener listener;
    listener.calcListChanged = [this] {
      ++m_notices;
      m_countAtNotice = EKorvaneProject::GetNumCalcs();
      m_currentAtNotice = EKorvaneProject::GetCurrentCalcIndex();
    };
    EKorvaneProject::SetListener(listener);
  }

  void TearDown() override {
    // The handler holds this, so it must go before the fixture is destroyed.
    EKorvaneProject::SetListener({});
    ProjectFixture::TearDown();
  }

  static LiningCalcs::ELiningCalcs* Lining() {
    return EKorvaneProject::GetCalc<LiningCalcs::ELiningCalcs>(
        EKorvaneProject::FindCalcOfType(0, ZovCalcs::LINING), ZovCalcs::LINING);
  }

  static std::string ProjectText() {
    TestSupport::ScratchFile file;
    EXPECT_TRUE(EKorvaneProject::Write(file.get()));
    return file.Contents();
  }

  // The project owns these objects. After a delete, a pointer from an earlier call may only be
  // compared, not followed.
  static std::vector<EZovCalcs*> Objects() {
    std::vector<EZovCalcs*> objects;
    for (int i = 0; i < EKorvaneProject::GetNumCalcs(); ++i) {
      objects.push_back(EKorvaneProject::GetCalcAt(i));
    }
    return objects;
  }

  static std::vector<std::string> Guids() {
    std::vector<std::string> guids;
    for (const EZovCalcs* calc : Objects()) {
      guids.push_back(calc->GetGuidText());
    }
    return guids;
  }

  // A count of -1 and a current index of -2 match nothing the test expects, so a notice that never
  // came cannot pass for a right one.
  int m_notices = 0;
  int m_countAtNotice = -1;
  int m_currentAtNotice = -2;
};

}  // namespace

TEST_P(ProjectCalcGuardTest, CancelPutsBackEveryAnalysisInTheSameObject) {
  const std::string before = ProjectText();
  const std::vector<EZovCalcs*> objects = Objects();
  const std::vector<std::string> guids = Guids();
  TestSupport::MessageCollector dialogMessages;

  // Made before the first change, since Restore goes back to the project as it stood here.
  EProjectCalcGuard guard;
  // The dialog makes a new channel: the tree hears of it at once.
  const int added = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  ASSERT_EQ(added, static_cast<int>(objects.size()));
  EXPECT_EQ(m_notices, 1);
  EXPECT_EQ(m_countAtNotice, added + 1);
  std::string text = ProjectText();
  for (const CalcChange& change : {GetParam().first, GetParam().second}) {
    // The added channel stands at the end of the list, so for CHANNEL this still finds the
    // fixture's own channel.
    const int index = EKorvaneProject::FindCalcOfType(0, change.typeId);
    ASSERT_GE(index, 0);
    change.apply(*EKorvaneProject::GetCalcAt(index));
    // Each change shows in the file, so the comparison below can see it undone.
    const std::string changed = ProjectText();
    EXPECT_TRUE(changed != text) << "kind " << change.typeId;
    text = changed;
  }

  const int noticesBefore = m_notices;
  TestSupport::MessageCollector restoreMessages;
  guard.Restore();
  EXPECT_EQ(ProjectText(), before);
  // Equal addresses mean the old values went back into the same objects, so pointers held
  // elsewhere stay good.
  EXPECT_EQ(Objects(), objects);
  EXPECT_EQ(Guids(), guids);
  EXPECT_EQ(EKorvaneProject::GetNumCalcs(), static_cast<int>(objects.size()));
  EXPECT_EQ(EKorvaneProject::GetCurrentCalcIndex(), kCurrentIndex);
  // The last notice comes with the project whole again.
  EXPECT_GT(m_notices, noticesBefore);
  EXPECT_EQ(m_countAtNotice, static_cast<int>(objects.size()));
  EXPECT_EQ(m_currentAtNotice, kCurrentIndex);
  // No restored reference lost its source on the way.
  EXPECT_TRUE(restoreMessages.Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    TwoKinds, ProjectCalcGuardTest,
    ::testing::Values(
        GuardCase{"ChannelFlowAndWeirLength",
                  Change<ChannelCalcs::EChannelCalcs>(ZovCalcs::CHANNEL,
                                                      [](auto& c) { c.SetFlow(123.456789012); }),
                  Change<WeirCalcs::EWeirCalcs>(ZovCalcs::WEIR,
                                                [](auto& w) { w.SetLength(0.123456789); })},
        GuardCase{
            "CurbInletAndDetentionStorage",
            Change<CurbCalcs::ECurbCalcs>(ZovCalcs::CURB,
                                          [](auto& c) { c.SetInletLength(7.123456789); }),
            Change<DetentionCalcs::EDetentionCalcs>(ZovCalcs::DETENTION,
                                                    [](auto& d) { d.m_initialStorage = 0.75; })},
        GuardCase{"RationalAreaAndLiningOnTheNewChannel",
                  Change<RationalCalcs::ERationalCalcs>(ZovCalcs::RATIONAL,
                                                        [](auto& r) { r.m_area = 12.3456789; }),
                  Change<LiningCalcs::ELiningCalcs>(ZovCalcs::LINING,
                                                    [](auto& l) {
                                                      // One past the first choice is the project's second
                                                      // channel, the one the test added at the end.
                                                      // Restore removes it, so the lining must be back on
                                                      // the channel at index 0 without a warning about a
                                                      // lost source.
                                                      l.SetSelChannel(
                                                          LiningCalcs::kFirstProjectChannel + 1);
                                                      l.GetSelectedChannelIndex();
                                                    })},
        GuardCase{
            "RiprapOnTheWeirAndScourAbutment",
            Change<RiprapCalcs::ERiprapCalcs>(ZovCalcs::RIPRAP,
                                              [](auto& r) {
                                                r.SetSelWeir(
                                                    RiprapCalcs::ERiprapCalcs::kFirstProjectSource);
                                                r.GetSelectedWeirIndex();
                                              }),
            Change<BridgeScour::EBridgeScourCalc>(
                ZovCalcs::BRIDGESCOUR, [](auto& s) { s.m_abutment.m_abutmentType = 2; })},
        GuardCase{"AssessmentNotesAndAGradation",
                  Change<culvert_assessment::ECulvertAssessmentCalc>(
                      ZovCalcs::CULVERTASSESSMENT,
                      [](auto& a) { a.m_data.m_assessmentNotes = "Outlet scoured 24\" deep"; }),
                  Change<WolmanCountCalcs::EWolmanCountCalcs>(ZovCalcs::WOLMANCOUNT,
                                                              [](auto& w) { w.AddGradation(); })},
        GuardCase{"InletDeckAndRenamedChannel",
                  Change<NoSlopeCalc::ENoSlopeCalc>(ZovCalcs::NOSLOPE,
                                                    [](auto& n) { n.m_deckWidth = 31.123456789; }),
                  Change<ChannelCalcs::EChannelCalcs>(ZovCalcs::CHANNEL,
                                                      [](auto& c) {
                                                        // The lining designs this channel, so the rename is
                                                        // undone on an analysis that another one refers to.
                                                        c.SetName("Ditch at 12+50");
                                                        c.SetNotes("two\nlines");
                                                      })}),
    [](const ::testing::TestParamInfo<GuardCase>& info) { return std::string(info.param.name); });

TEST_F(ProjectCalcGuardTest, AnAnalysisDeletedMeanwhileComesBackWithItsGuid) {
  const std::string before = ProjectText();
  const std::vector<EZovCalcs*> objects = Objects();
  const std::vector<std::string> guids = Guids();
  EProjectCalcGuard guard;
  // A second pass shows that Restore does not use up what the guard holds: it deletes the copy the
  // first pass put in and asks for the channel again.
  for (int pass = 0; pass < 2; ++pass) {
    {
      // The lining's channel goes: the lining falls back to its own data, with a warning.
      TestSupport::MessageCollector warned;
      // One added and one deleted leaves the count as it was, so a restore that looked at the
      // count alone would see no change.
      EKorvaneProject::AddCalc(ZovCalcs::WEIR);
      EKorvaneProject::DeleteCalc(0);
      EXPECT_EQ(warned.Messages().size(), 1u);
    }
    TestSupport::MessageCollector restoreMessages;
    guard.Restore();
    EXPECT_EQ(ProjectText(), before) << "pass " << pass;
    // The copy must carry the old GUID, or the lining could not find its channel again.
    EXPECT_EQ(Guids(), guids);
    EXPECT_EQ(EKorvaneProject::GetCurrentCalcIndex(), kCurrentIndex);
    EXPECT_TRUE(restoreMessages.Messages().empty());
    // Every other analysis is the same object; the channel is a copy in its place (which
    // the allocator may well put at the freed object's address, so only the others are
    // compared by address).
    const std::vector<EZovCalcs*> after = Objects();
    EXPECT_EQ(std::vector<EZovCalcs*>(after.begin() + 1, after.end()),
              std::vector<EZovCalcs*>(objects.begin() + 1, objects.end()));
    EXPECT_EQ(Lining()->GetSelectedChannelIndex(), 0);
  }
}

TEST_F(ProjectCalcGuardTest, WithoutRestoreTheDialogsChangesStay) {
  {
    // The guard leaves scope without Restore, and its destructor must not undo anything.
    EProjectCalcGuard guard;
    EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
    EKorvaneProject::GetCalcAt(1)->SetName("Spillway");
  }
  // Every kind, the placeholder and the new channel.
  const int count = static_cast<int>(ZovCalcs::CalculatorTypeIds().size()) + 2;
  EXPECT_EQ(EKorvaneProject::GetNumCalcs(), count);
  // The added channel is the last and became current: with 12 kinds, say, count is 14 and the
  // index 13, not the 3 set before.
  EXPECT_EQ(EKorvaneProject::GetCurrentCalcIndex(), count - 1);
  EXPECT_EQ(EKorvaneProject::GetCalcAt(1)->GetName(), "Spillway");
}
