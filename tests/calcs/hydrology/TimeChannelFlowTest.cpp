#include "calcs/hydrology/TimeChannelFlow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "calcs/hydrology/RationalCalcs.h"
#include "core/KorvaneProject.h"
#include "tests/calcs/hydrology/RegisteredProject.h"
#include "tests/calcs/hydrology/TimeWorkedCases.h"
#include "tests/common/CurbReferenceCases.h"
#include "tests/common/TestSupport.h"

namespace {

using ChannelCalcs::EChannelCalcs;
using KorvaneProject::EKorvaneProject;
using RationalCalcs::ERationalCalcs;
using TestSupport::MessageCollector;
using TestSupport::ReadWholeFile;
using TestSupport::TempDir;
using TestSupport::WriteWholeFile;
using TimeOfConcentration::ETimeChannelFlow;
using TimeWorkedCases::Trapezoid;

const char* const kVerticalWalls =
    "The channel's capacity was exceeded.  The Korvane assumed vertical walls at the ends of "
    "your cross section.";

// A 1.5 ft pipe at S 0.01 with n 0.013. Full flow by Manning's equation:
// 1.486 / 0.013 * (pi 1.5^2 / 4) * (1.5 / 4)^(2/3) * 0.01^0.5 = 10.5 cfs.
EChannelCalcs Pipe(double flow, double storedDepth) {
  EChannelCalcs channel;
  channel.SetChannelType(ChannelCalcs::CIRCULAR);
  channel.SetPipeDiameter(1.5);
  channel.SetLongSlope(0.01);
  channel.SetManningsN(0.013);
  channel.SetFlow(flow);
  channel.SetChannelDepth(storedDepth);
  return channel;
}

TEST(TimeChannelFlowTest, CircularSourceCapacity) {
  struct Case {
    double flow;         // cfs
    double storedDepth;  // ft
    bool passes;
  };
  const Case cases[] = {
      {15.0, 1.6, false},  // above the full-pipe flow, depth above the diameter
      {5.0, 0.8, true},    // below the full-pipe flow
      {15.0, 1.4, true},   // above it, but the stored depth is within the pipe
  };
  for (const Case& c : cases) {
    ETimeChannelFlow segment;
    segment.m_localChannel = Pipe(c.flow, c.storedDepth);
    segment.m_length = 300.0;
    segment.m_mannings = 0.013;
    segment.m_velocity = 4.0;
    EXPECT_EQ(segment.CheckSourceCapacity(), c.passes) << c.flow << " " << c.storedDepth;
    EXPECT_EQ(segment.HasData(), c.passes);
    EXPECT_EQ(segment.m_capacityOk, c.passes);
  }
  // A curb and gutter source always passes; a METHOD without a source never does.
  ETimeChannelFlow curb;
  curb.m_method = TimeOfConcentration::kCurbSource;
  EXPECT_TRUE(curb.CheckSourceCapacity());
  curb.m_method = 2;
  EXPECT_FALSE(curb.CheckSourceCapacity());
}

TEST(TimeChannelFlowTest, PullFillsInLengthOrBottomFromTheSlope) {
  struct Case {
    double slope, bottom, length;           // ft/ft, ft, ft
    double expectedBottom, expectedLength;  // ft
  };
  const Case cases[] = {
      {0.01, 95.0, 0.0, 95.0, 500.0},   // L = (100 - 95) / 0.01
      {0.01, 0.0, 200.0, 98.0, 200.0},  // bottom = 100 - 0.01 * 200
      {0.0, 95.0, 0.0, 95.0, 0.0},      // no slope: nothing
      {0.0, 0.0, 200.0, 0.0, 200.0},   {0.01, 95.0, 300.0, 95.0, 300.0},  // both entered: nothing
  };
  for (const Case& c : cases) {
    ETimeChannelFlow segment;
    segment.m_topElevation = 100.0;
    segment.m_bottomElevation = c.bottom;
    segment.m_length = c.length;
    segment.m_solution = true;
    segment.m_localChannel = Trapezoid();
    segment.m_localChannel.SetLongSlope(c.slope);
    segment.PullFromLocalChannel();
    EXPECT_EQ(segment.m_bottomElevation, c.expectedBottom) << c.slope;
    EXPECT_NEAR(segment.m_length, c.expectedLength, 1e-9) << c.slope;
    EXPECT_EQ(segment.m_mannings, 0.03);
    EXPECT_FALSE(segment.m_solution);
  }
}

TEST(TimeChannelFlowTest, PullTakesVelocityOrZeroOnFailure) {
  ETimeChannelFlow segment;
  segment.m_localChannel = Trapezoid();
  segment.PullFromLocalChannel();
  EChannelCalcs byHand = Trapezoid();
  ASSERT_TRUE(byHand.Calculate(true));
  EXPECT_GT(byHand.GetVelocity(), 0.0);
  EXPECT_EQ(segment.m_velocity, byHand.GetVelocity());
  segment.m_localChannel.SetLongSlope(0.0);  // cannot be computed
  segment.PullFromLocalChannel();
  EXPECT_EQ(segment.m_velocity, 0.0);
}

// The segment's slope comes from its elevations, 100 to 96 ft over 500 ft: 0.008. Its velocity
// is its source's at the source's own slope: where that differs by 0.0005 or more, a note says
// so, in the project's units.
TEST(TimeChannelFlowTest, SlopeNoteWhereTheSourcesSlopeDiffers) {
  struct Case {
    int method;
    double sourceSlope;  // ft/ft
    bool si;
    std::string note;
  };
  const Case cases[] = {
      {TimeOfConcentration::kChannelSource, 0.02, false,
       "From the elevations; velocity at the channel's own slope, 0.0200 ft/ft"},
      {TimeOfConcentration::kChannelSource, 0.02, true,
       "From the elevations; velocity at the channel's own slope, 0.0200 m/m"},
      {TimeOfConcentration::kCurbSource, 0.0075, false,
       "From the elevations; velocity at the gutter's own slope, 0.0075 ft/ft"},
      {TimeOfConcentration::kChannelSource, 0.0084, false, ""},  // within 0.0005 of 0.008
      {TimeOfConcentration::kChannelSource, 0.0076, false, ""},
      {TimeOfConcentration::kChannelSource, 0.0, false, ""},  // no slope of its own
  };
  for (const Case& c : cases) {
    ETimeChannelFlow segment;
    segment.m_method = c.method;
    segment.m_topElevation = 100.0;
    segment.m_bottomElevation = 96.0;
    segment.m_length = 500.0;
    segment.m_mannings = 0.03;
    segment.m_velocity = 2.0;
    segment.m_localChannel = Trapezoid();
    segment.m_localChannel.SetLongSlope(c.sourceSlope);
    segment.m_localCurb.SetLongSlope(c.sourceSlope);
    segment.ComputeTravelTime();
    EXPECT_NEAR(segment.m_slope, 0.008, 1e-12);
    EXPECT_EQ(segment.SlopeNote(c.si), c.note) << c.sourceSlope;
  }
  // Without elevations there is no slope to compare.
  ETimeChannelFlow bare;
  bare.m_localChannel = Trapezoid();
  EXPECT_EQ(bare.SlopeNote(false), "");
}

TEST(TimeChannelFlowTest, PushKeepsASlopeTheCalculatorHas) {
  struct Case {
    double calcSlope, expectedSlope;  // ft/ft
  };
  const Case cases[] = {{0.002, 0.002}, {0.0, 0.01}};
  for (const Case& c : cases) {
    ETimeChannelFlow segment;
    segment.m_topElevation = 100.0;
    segment.m_bottomElevation = 95.0;
    segment.m_length = 500.0;
    segment.m_mannings = 0.04;
    segment.m_localChannel.SetLongSlope(c.calcSlope);
    segment.m_localCurb.SetLongSlope(c.calcSlope);
    segment.PushToLocalChannel();
    segment.PushToLocalCurb();
    EXPECT_EQ(segment.m_localChannel.GetManningsN(), 0.04);
    EXPECT_EQ(segment.m_localCurb.GetManningsN(), 0.04);
    EXPECT_NEAR(segment.m_localChannel.GetLongSlope(), c.expectedSlope, 1e-12);
    EXPECT_NEAR(segment.m_localCurb.GetLongSlope(), c.expectedSlope, 1e-12);
  }
}

// A segment takes its n from its source: before it has one, a push must not wipe out
// the n that the user gave the calculator.
TEST(TimeChannelFlowTest, PushWithoutASegmentNKeepsTheCalculatorsN) {
  ETimeChannelFlow segment;
  segment.m_localChannel.SetManningsN(0.035);
  segment.m_localCurb.SetManningsN(0.016);
  segment.PushToLocalChannel();
  segment.PushToLocalCurb();
  EXPECT_EQ(segment.m_localChannel.GetManningsN(), 0.035);
  EXPECT_EQ(segment.m_localCurb.GetManningsN(), 0.016);
}

TEST(TimeChannelFlowTest, VerticalWallWarning) {
  struct Case {
    double depth;  // ft
    std::size_t warnings;
  };
  // Ends at 10 ft and 9 ft, lowest station 8 ft: warns above a depth of 1 ft.
  const Case cases[] = {{1.01, 1}, {1.0, 0}, {0.5, 0}};
  for (const Case& c : cases) {
    ETimeChannelFlow segment;
    EChannelCalcs& channel = segment.m_localChannel;
    channel.SetChannelType(ChannelCalcs::CROSS_SECTION);
    channel.GetCrossSection().ResizeLists(3);
    channel.GetCrossSection().elevations = {10.0, 8.0, 9.0};
    channel.SetChannelDepth(c.depth);
    MessageCollector messages;
    EXPECT_EQ(segment.GetSourceChannelType(), ChannelCalcs::CROSS_SECTION);
    segment.WarnVerticalWalls();
    ASSERT_EQ(messages.Messages().size(), c.warnings) << c.depth;
    if (c.warnings > 0) {
      EXPECT_EQ(messages.Messages()[0].text, kVerticalWalls);
      EXPECT_EQ(messages.Messages()[0].type, ZovCalcs::MessageBox::kIconWarning);
    }
  }
  // No stations, or a curb source: nothing to say.
  ETimeChannelFlow empty;
  empty.m_localChannel.SetChannelType(ChannelCalcs::CROSS_SECTION);
  empty.m_localChannel.GetCrossSection().ResizeLists(0);
  empty.m_localChannel.GetCrossSection().elevations.clear();
  empty.m_localChannel.SetChannelDepth(3.0);
  MessageCollector messages;
  empty.WarnVerticalWalls();
  empty.m_method = TimeOfConcentration::kCurbSource;
  empty.WarnVerticalWalls();
  EXPECT_TRUE(messages.Messages().empty());
}

TEST(TimeChannelFlowTest, LocalSourcesAndOtherChoices) {
  ETimeChannelFlow segment;
  segment.m_localChannel = Trapezoid();
  EXPECT_EQ(segment.GetSourceName(), "Local Channel Data");
  EXPECT_EQ(segment.GetSourceCalcIndex(), -1);
  EXPECT_GT(segment.GetSourceVelocity(), 0.0);
  EXPECT_EQ(segment.GetSourceSlope(), 0.005);
  segment.m_method = TimeOfConcentration::kCurbSource;
  EXPECT_EQ(segment.GetSourceName(), "Local Curb and Gutter Data");
  EXPECT_EQ(segment.GetSourceChannelType(), 1);

  // "<Create New>" and a METHOD without a source: the flow changes nothing.
  for (const auto& [method, choice] : {std::pair{0, 1}, std::pair{2, 0}}) {
    ETimeChannelFlow other;
    other.m_localChannel = Trapezoid();
    other.m_method = method;
    other.m_chanCurb = choice;
    other.m_velocity = 1.25;
    other.ComputeSourceWithFlow(35.0);
    EXPECT_EQ(other.m_velocity, 1.25);
    EXPECT_EQ(other.m_localChannel.GetFlow(), 20.0);
  }
  ETimeChannelFlow none;
  none.m_method = 2;
  EXPECT_EQ(none.GetSourceName(), "");
  EXPECT_EQ(none.GetSourceVelocity(), 0.0);
}

TEST(TimeChannelFlowTest, ComputeSourceWithFlowSolvesTheLocalChannel) {
  ETimeChannelFlow segment;
  segment.m_localChannel = Trapezoid();
  segment.m_solution = true;
  segment.ComputeSourceWithFlow(35.0);
  EChannelCalcs byHand = Trapezoid();
  byHand.SetFlow(35.0);
  ASSERT_TRUE(byHand.Calculate(true));
  EXPECT_EQ(segment.m_localChannel.GetFlow(), 35.0);
  EXPECT_EQ(segment.m_velocity, byHand.GetVelocity());
  EXPECT_FALSE(segment.m_solution);
}

// The V-shaped cross section (0, 10), (10, 0), (20, 10) ft with n 0.035, S 0.01, 40 cfs.
EChannelCalcs VSection() {
  EChannelCalcs channel;
  channel.SetChannelType(ChannelCalcs::CROSS_SECTION);
  channel.SetLongSlope(0.01);
  ChannelCalcs::EIrregularChannelData& section = channel.GetCrossSection();
  section.ResizeLists(3);
  section.stations = {0.0, 10.0, 20.0};
  section.elevations = {10.0, 0.0, 10.0};
  section.mannings = {0.035, 0.035, 0.0};
  channel.SetFlow(40.0);
  return channel;
}

// A project with channels "A" and "B" and a rational analysis whose channel segment
// takes "B" as its source.
class ChannelSourceProjectTest : public HydrologyTest::RegisteredProjectTest {
 protected:
  static int AddChannel(const std::string& name) {
    const int index = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
    auto* channel = EKorvaneProject::GetCalc<EChannelCalcs>(index, ZovCalcs::CHANNEL);
    *channel = Trapezoid();
    channel->SetName(name);
    return index;
  }
  static ERationalCalcs* Rational() {
    for (int i = 0; i < EKorvaneProject::GetNumCalcs(); ++i) {
      if (auto* r = EKorvaneProject::GetCalc<ERationalCalcs>(i, ZovCalcs::RATIONAL)) {
        return r;
      }
    }
    return nullptr;
  }
  static ETimeChannelFlow& Segment() {
    return Rational()->m_idfCalc.m_timeOfConcentration.m_channelFlow;
  }
  void BuildProject() {
    AddChannel("A");
    AddChannel("B");
    const int index = EKorvaneProject::AddCalc(ZovCalcs::RATIONAL);
    EKorvaneProject::GetCalcAt(index)->SetName("Basin 1");
    Segment().ChooseSource(3);
    ASSERT_EQ(Segment().GetSourceName(), "B");
  }
  // Saves the project with CHANCURB at the first channel while the GUID names "B", as a
  // file in which "B" was moved looks; returns the text.
  std::string SaveMovedSource(const std::string& path) {
    BuildProject();
    Segment().m_chanCurb = 2;
    EXPECT_TRUE(EKorvaneProject::SaveFile(path));
    return ReadWholeFile(path);
  }
  static void Reopen(const std::string& path) {
    EKorvaneProject::ResetAll();
    ASSERT_TRUE(EKorvaneProject::OpenFile(path));
    ASSERT_NE(Rational(), nullptr);
  }
  static std::string WithoutLine(const std::string& text, const std::string& start) {
    const std::size_t begin = text.find("\n" + start);
    EXPECT_NE(begin, std::string::npos);
    const std::size_t end = text.find('\n', begin + 1);
    return text.substr(0, begin) + text.substr(end);
  }
  TempDir m_dir;
};

// A project gutter that has no inlet entered gives the segment its velocity all the same:
// the travel time needs the gutter alone. 300 ft at the hand velocity of the gutter, at its
// own flow and at a trial flow, whose spread it carries.
TEST_F(ChannelSourceProjectTest, AGutterWithoutAnInletGivesItsVelocity) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::CURB);
  auto* curb = EKorvaneProject::GetCalc<CurbCalcs::ECurbCalcs>(index, ZovCalcs::CURB);
  ASSERT_NE(curb, nullptr);
  curb->SetName("Main Street");
  CurbReferenceCases::SetGutterWithoutInlet(*curb);
  ASSERT_FALSE(curb->GetGutterOnly());
  const int rational = EKorvaneProject::AddCalc(ZovCalcs::RATIONAL);
  EKorvaneProject::GetCalcAt(rational)->SetName("Basin 1");
  ETimeChannelFlow& segment = Segment();
  segment.m_method = TimeOfConcentration::kCurbSource;
  segment.m_topElevation = 103.0;
  segment.m_bottomElevation = 100.0;
  segment.m_length = 300.0;
  segment.ChooseSource(TimeOfConcentration::kFirstProjectSource);
  ASSERT_EQ(segment.GetSourceName(), "Main Street");
  segment.PullFromProjectCurb(0);
  const double velocity = CurbReferenceCases::GutterWithoutInletVelocity();  // ft/s
  EXPECT_NEAR(segment.m_velocity, velocity, 0.002 * velocity);
  EXPECT_NEAR(segment.GetSourceVelocity(), velocity, 0.002 * velocity);
  EXPECT_EQ(segment.m_mannings, 0.016);
  ASSERT_TRUE(segment.AddsTravelTime());
  EXPECT_NEAR(segment.ComputeTravelTime(), 300.0 / velocity / 60.0,
              0.002 * 300.0 / velocity / 60.0);
  EXPECT_TRUE(segment.CarriesFlow(2.0));
  EXPECT_TRUE(segment.ComputeSourceWithFlow(2.0));
  EXPECT_NEAR(segment.m_velocity, velocity, 0.002 * velocity);
  // The project's gutter is left as it was.
  EXPECT_FALSE(curb->GetGutterOnly());
}

TEST_F(ChannelSourceProjectTest, MovedSourceIsFoundByItsGuid) {
  const std::string path = m_dir.File("moved.kvn");
  const std::string text = SaveMovedSource(path);
  EXPECT_NE(text.find("CHANCURB             2\nSOURCEGUID           "), std::string::npos);
  MessageCollector messages;
  Reopen(path);
  EXPECT_EQ(Segment().m_chanCurb, 3);
  EXPECT_EQ(Segment().GetSourceName(), "B");
  EXPECT_EQ(Segment().GetSourceCalcIndex(), 1);
  // The read says which of the two it took, and is a good one: a batch run saves it.
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_NE(messages.Messages()[0].text.find(
                "The card SOURCEGUID names the channel analysis \"B\" and its position "
                "(CHANCURB 2) names the channel analysis \"A\": \"B\" is used, as the GUID "
                "names it."),
            std::string::npos)
      << messages.Messages()[0].text;
  EXPECT_FALSE(EKorvaneProject::WasReadWithProblems());
}

TEST_F(ChannelSourceProjectTest, FileWithoutTheCardUsesThePositionAndGainsTheCard) {
  const std::string path = m_dir.File("old.kvn");
  const std::string text = WithoutLine(SaveMovedSource(path), "SOURCEGUID");
  WriteWholeFile(path, text);
  Reopen(path);
  EXPECT_EQ(Segment().m_chanCurb, 2);
  EXPECT_EQ(Segment().GetSourceName(), "A");
  ASSERT_TRUE(Segment().GetSourceGuid().has_value());
  EXPECT_EQ(*Segment().GetSourceGuid(), EKorvaneProject::GetCalcAt(0)->GetGuid());
  const std::string saved = m_dir.File("saved.kvn");
  ASSERT_TRUE(EKorvaneProject::SaveFile(saved));
  EXPECT_NE(ReadWholeFile(saved).find("SOURCEGUID           " +
                                      EKorvaneProject::GetCalcAt(0)->GetGuidText()),
            std::string::npos);
}

TEST_F(ChannelSourceProjectTest, SourceMissingFromTheFileFallsBackToLocalData) {
  const std::string path = m_dir.File("missing.kvn");
  std::string text = SaveMovedSource(path);
  // "B" is not in the file.
  const std::string bGuid = EKorvaneProject::GetCalcAt(1)->GetGuidText();
  const std::size_t guidAt = text.find("CHANNELGUID          " + bGuid);
  ASSERT_NE(guidAt, std::string::npos);
  const std::size_t blockStart = text.rfind("\nCHANNELCALC\n", guidAt);
  const std::size_t blockEnd = text.find("ENDCHANNELCALC\n", guidAt) + 15;
  text.erase(blockStart, blockEnd - blockStart);
  // The file counts the analyses it holds.
  const std::size_t count = text.find("NUMCALCS             3\n");
  ASSERT_NE(count, std::string::npos);
  text.replace(count, 22, "NUMCALCS             2");
  WriteWholeFile(path, text);
  MessageCollector messages;
  Reopen(path);
  EXPECT_EQ(Segment().m_chanCurb, 0);
  EXPECT_FALSE(Segment().GetSourceGuid().has_value());
  EXPECT_EQ(Segment().GetSourceName(), "Local Channel Data");
  // The read names the card whose GUID names nothing: a batch run saves nothing.
  ASSERT_EQ(messages.Messages().size(), 2u);
  EXPECT_EQ(messages.Messages()[0].text,
            "Rational Method Analysis \"Basin 1\": the channel or curb used for the time of "
            "concentration was not found; its local data are used.");
  EXPECT_NE(messages.Messages()[1].text.find(
                "The card SOURCEGUID holds " + bGuid +
                ", which names no channel analysis of the project; its local data are used."),
            std::string::npos)
      << messages.Messages()[1].text;
  EXPECT_TRUE(EKorvaneProject::WasReadWithProblems());
  EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  Rational()->OptimizeFlow();
  EXPECT_EQ(messages.Messages().size(), 2u);
}

TEST_F(ChannelSourceProjectTest, ListChangesNeverRetargetTheSegment) {
  BuildProject();
  MessageCollector messages;
  EKorvaneProject::DuplicateCalc(1);  // a copy of "B" with a GUID of its own
  EXPECT_NE(EKorvaneProject::GetCalcAt(3)->GetGuid(), EKorvaneProject::GetCalcAt(1)->GetGuid());
  EXPECT_EQ(Segment().GetSourceCalcIndex(), 1);
  EKorvaneProject::DeleteCalc(0);  // "A": "B" moves up
  EXPECT_EQ(Segment().m_chanCurb, 2);
  EXPECT_EQ(Segment().GetSourceName(), "B");
  EXPECT_EQ(Segment().GetSourceCalcIndex(), 0);
  EXPECT_TRUE(messages.Messages().empty());
  EKorvaneProject::DeleteCalc(0);  // "B" itself: the copy now stands first
  EXPECT_EQ(Segment().m_chanCurb, 0);
  EXPECT_EQ(Segment().GetSourceName(), "Local Channel Data");
  EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  EKorvaneProject::DeleteCalc(0);
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_NE(messages.Messages()[0].text.find("\"Basin 1\": the channel or curb"),
            std::string::npos);
}

TEST_F(ChannelSourceProjectTest, ChoiceBeyondTheListFindsNoSource) {
  AddChannel("A");
  ETimeChannelFlow segment;
  segment.m_chanCurb = 3;
  EXPECT_EQ(segment.GetSourceCalcIndex(), -1);
  EXPECT_EQ(segment.GetSourceName(), "");
  EXPECT_EQ(segment.GetSourceVelocity(), 0.0);
  segment.m_chanCurb = 2;
  EXPECT_EQ(segment.GetSourceCalcIndex(), 0);
  EXPECT_EQ(segment.GetSourceName(), "A");
  // Choices read from a damaged file.
  for (const int choice : {std::numeric_limits<int>::min(), -7, std::numeric_limits<int>::max()}) {
    segment.m_chanCurb = choice;
    EXPECT_EQ(segment.GetSourceCalcIndex(), -1) << choice;
    EXPECT_EQ(segment.GetSourceChannelType(), 0) << choice;
    EXPECT_FALSE(segment.CheckSourceCapacity()) << choice;
    segment.ResolveProjectSource("Basin");
    EXPECT_EQ(segment.m_chanCurb, choice);
  }
}

TEST_F(ChannelSourceProjectTest, ProjectSourceIsComputedOnACopy) {
  const int index = AddChannel("A");
  const std::string before = [] {
    TestSupport::ScratchFile file;
    EKorvaneProject::GetCalcAt(0)->WriteToFile(file.get());
    return file.Contents();
  }();
  ETimeChannelFlow segment;
  segment.ChooseSource(2);
  segment.ComputeSourceWithFlow(45.0);
  EChannelCalcs byHand = Trapezoid();
  byHand.SetFlow(45.0);
  ASSERT_TRUE(byHand.Calculate(true));
  EXPECT_EQ(segment.m_velocity, byHand.GetVelocity());
  TestSupport::ScratchFile after;
  EKorvaneProject::GetCalcAt(index)->WriteToFile(after.get());
  EXPECT_EQ(after.Contents(), before);
}

// A local cross section is solved by the irregular-section engine as a project cross
// section is: the same velocity from both, and the one Manning's equation gives at the
// solved depth. In the V of side slope 1:1, A = y^2 and P = 2 sqrt(2) y, so
// V = 1.486 / n (A / P)^(2/3) S^(1/2) and Q = V A.
TEST_F(ChannelSourceProjectTest, LocalCrossSectionGivesTheProjectSectionsVelocity) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  *EKorvaneProject::GetCalc<EChannelCalcs>(index, ZovCalcs::CHANNEL) = VSection();
  ETimeChannelFlow project;
  project.ChooseSource(TimeOfConcentration::kFirstProjectSource);
  project.ComputeSourceWithFlow(40.0);
  ETimeChannelFlow local;
  local.m_localChannel = VSection();
  local.ComputeSourceWithFlow(40.0);

  const double depth = local.m_localChannel.GetChannelDepth();  // ft
  const double manning = 1.486 / 0.035 * std::pow(depth / (2.0 * std::sqrt(2.0)), 2.0 / 3.0) *
                         std::sqrt(0.01);  // ft/s
  EXPECT_NEAR(manning * depth * depth, 40.0, 0.01);
  EXPECT_NEAR(local.m_velocity, manning, 1e-3);
  EXPECT_NEAR(local.m_velocity, project.m_velocity, 1e-12);
  EXPECT_NEAR(local.GetSourceVelocity(), project.GetSourceVelocity(), 1e-12);
  // The segment's travel time follows from that velocity: Tt = L / (60 V).
  local.m_length = 300.0;
  local.m_topElevation = 99.0;
  local.m_bottomElevation = 96.0;
  EXPECT_NEAR(local.ComputeTravelTime(), 300.0 / 60.0 / manning, 1e-3);
}

}  // namespace
