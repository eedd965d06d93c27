// The drop-inlet calculator: the input checks and result bounds, the grate's side-flow
// cross slope, the block, the file block and the channel taken from the project by GUID.
#include "calcs/channel/DitchInletCalcs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "calcs/channel/ChannelCalcs.h"
#include "core/CalculatorRegistry.h"
#include "core/KorvaneProject.h"
#include "core/ProjectReadReport.h"
#include "tests/common/FixtureLines.h"
#include "tests/common/TestSupport.h"

using ChannelCalcs::EChannelCalcs;
using DitchInletCalcs::EDitchInletCalcs;
using KorvaneProject::EKorvaneProject;
using TestSupport::MessageCollector;
using TestSupport::ScratchFile;

namespace {

constexpr double kFlow = 9.9;

// The first reference case: a 2 ft by 2 ft grate of type 0 on grade in a trapezoidal
// ditch 3.9 ft wide, 6:1 side slopes, S 0.02, n 0.03, Q 9.9 cfs.
void SetReferenceCase(EDitchInletCalcs& inlet) {
  inlet.SetChannelData(ChannelCalcs::TRAPEZOIDAL, 6.0, 6.0, 3.9, 0.02, 0.03, kFlow, 0.0);
  inlet.SetGrateWidth(2.0);
  inlet.SetGrateLength(2.0);
}

void ExpectResultsCleared(const EDitchInletCalcs& inlet) {
  for (const double result :
       {inlet.GetEfficiency(), inlet.GetInterceptedFlow(), inlet.GetBypassFlow(),
        inlet.GetSplashOverVelocity(), inlet.GetPerimeter(), inlet.GetEffPerimeter(),
        inlet.GetFlowAreaOnSag(), inlet.GetEffFlowAreaOnSag(), inlet.GetComputedGrateDepth(),
        inlet.GetComputedTopWidth(), inlet.GetComputedVelocityHead(),
        inlet.GetComputedDepthAtBlock(), inlet.GetComputedSpecificEnergy(),
        inlet.GetComputedBlockHeight()}) {
    EXPECT_EQ(result, 0.0);
  }
  EXPECT_EQ(inlet.GetFrontalFlowRatio(), 1.0);
  EXPECT_EQ(inlet.GetFlowType(), DitchInletCalcs::kWeirFlow);
}

struct RulingCase {
  const char* name;
  std::function<void(EDitchInletCalcs&)> change;
  bool quiet;
  bool computes;
  const char* message;  // the one message shown; null for none
};

class DitchInletRulings : public ::testing::TestWithParam<RulingCase> {};

// Each case would fail on the unguarded computation: a clogged perimeter of 0 or below,
// L^2.3 of a negative length, an efficiency above 1 or below 0, results kept from an
// earlier computation after a failed one.
const RulingCase kRulingCases[] = {
    {"FullyCloggedSag",
     [](EDitchInletCalcs& inlet) {
       inlet.SetLocation(DitchInletCalcs::kInSag);
       inlet.SetPercentClogging(100.0);
     },
     false, false, "Please enter a percent clogging of at least 0 and below 100."},
    {"NegativeCloggingWithTheBlockQuiet",
     [](EDitchInletCalcs& inlet) {
       inlet.SetComputeBlockHeight(true);
       inlet.SetPercentClogging(-1.0);
     },
     true, false, nullptr},
    {"CloggingIsNotUsedOnGrade", [](EDitchInletCalcs& inlet) { inlet.SetPercentClogging(100.0); },
     false, true, nullptr},
    {"NegativeGrateLength", [](EDitchInletCalcs& inlet) { inlet.SetGrateLength(-1.0); }, false,
     false, "Please enter the grate length."},
    {"NegativeGrateWidth", [](EDitchInletCalcs& inlet) { inlet.SetGrateWidth(-1.0); }, false, false,
     "Please enter the grate width."},
    // Eo = y W / A = 0.4555 x 20 / 3.021 = 3.0 without the bound, and E = 2.2.
    {"GrateWiderThanTheFlow", [](EDitchInletCalcs& inlet) { inlet.SetGrateWidth(20.0); }, false,
     true, nullptr},
    // A steep ditch and a splash-over velocity far below its velocity: Rf = 1 - 0.09 (V -
    // Vo) is negative, and so would be E.
    {"ApproachFarAboveSplashOver",
     [](EDitchInletCalcs& inlet) {
       inlet.SetChannelData(ChannelCalcs::TRAPEZOIDAL, 2.0, 2.0, 2.0, 0.3, 0.011, 300.0, 0.0);
       inlet.SetUserSplashOverVelocity(0.5);
     },
     false, true, nullptr},
    {"ChannelFails", [](EDitchInletCalcs& inlet) { inlet.GetChannelCalc().SetManningsN(0.0); },
     true, false, nullptr},
    {"UnknownLocation", [](EDitchInletCalcs& inlet) { inlet.SetLocation(2); }, false, false,
     "The card DITCH_INLET_LOCATION holds 2, which is not one of its choices: please pick one in "
     "the dialog before computing."},
    {"NoGrate",
     [](EDitchInletCalcs& inlet) {
       inlet.SetGrateWidth(0.0);
       inlet.SetGrateLength(0.0);
     },
     false, false, nullptr},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Each, DitchInletRulings, ::testing::ValuesIn(kRulingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(DitchInletRulings, ResultsStayBoundedOrAreCleared) {
  const RulingCase& c = GetParam();
  EDitchInletCalcs inlet;
  SetReferenceCase(inlet);
  // Results of a good computation, in a sag and on grade, that a failure must not keep.
  inlet.SetLocation(DitchInletCalcs::kInSag);
  ASSERT_TRUE(inlet.Calculate(true));
  inlet.SetLocation(DitchInletCalcs::kOnGrade);
  ASSERT_TRUE(inlet.Calculate(true));
  c.change(inlet);
  MessageCollector messages;
  EXPECT_EQ(inlet.Calculate(c.quiet), c.computes);
  if (c.message != nullptr) {
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, c.message);
  } else {
    EXPECT_TRUE(messages.Messages().empty());
  }
  if (!c.computes) {
    ExpectResultsCleared(inlet);
    return;
  }
  const double flow = inlet.GetChannelFlow();
  EXPECT_GE(inlet.GetEfficiency(), 0.0);
  EXPECT_LE(inlet.GetEfficiency(), 1.0);
  EXPECT_GE(inlet.GetFrontalFlowRatio(), 0.0);
  EXPECT_LE(inlet.GetFrontalFlowRatio(), 1.0);
  EXPECT_NEAR(inlet.GetInterceptedFlow(), inlet.GetEfficiency() * flow, 1e-12);
  EXPECT_NEAR(inlet.GetBypassFlow(), flow - inlet.GetInterceptedFlow(), 1e-12);
  EXPECT_LE(inlet.GetInterceptedFlow(), flow);
}

// The cases above at their hand values: a grate wider than the flow takes it all; far
// above the splash-over velocity only the side flow is caught, E = Rs (1 - Eo).
TEST(DitchInletCalcsTest, BoundedRatiosGiveTheHandValues) {
  EDitchInletCalcs wide;
  SetReferenceCase(wide);
  wide.SetGrateWidth(20.0);
  ASSERT_TRUE(wide.Calculate(true));
  EXPECT_EQ(wide.GetFrontalFlowRatio(), 1.0);
  EXPECT_DOUBLE_EQ(wide.GetEfficiency(), 1.0);
  EXPECT_DOUBLE_EQ(wide.GetInterceptedFlow(), kFlow);
  EXPECT_EQ(wide.GetBypassFlow(), 0.0);

  EDitchInletCalcs fast;
  fast.SetChannelData(ChannelCalcs::TRAPEZOIDAL, 2.0, 2.0, 2.0, 0.3, 0.011, 300.0, 0.0);
  fast.SetGrateWidth(2.0);
  fast.SetGrateLength(2.0);
  fast.SetUserSplashOverVelocity(0.5);
  ASSERT_TRUE(fast.Calculate(true));
  const EChannelCalcs& channel = fast.GetChannelCalc();
  const double v = channel.GetVelocity();
  ASSERT_GT(v, 0.5 + 1.0 / 0.09);
  const double eo = channel.GetChannelDepth() * 2.0 / channel.GetFlowArea();
  // The grate spans the bottom: Sx = 2 / (Z1 + Z2) = 0.5.
  const double rs = 1.0 / (1.0 + 0.15 * std::pow(v, 1.8) / (0.5 * std::pow(2.0, 2.3)));
  EXPECT_NEAR(fast.GetEfficiency(), rs * (1.0 - eo), 1e-12);
}

// Sx: 0.01 across a bottom wider than the grate (the first reference case, E 0.328), 2 /
// (Z1 + Z2) for a grate as wide as the bottom, 10000 without side slopes (Rs about 1).
TEST(DitchInletCalcsTest, SideFlowCrossSlopeFollowsTheGrateAndTheDitch) {
  struct Case {
    int channelType;
    double sideSlope;
    double bottomWidth;
    double crossSlope;
  };
  const Case cases[] = {
      {ChannelCalcs::TRAPEZOIDAL, 6.0, 3.9, 0.01},
      {ChannelCalcs::TRAPEZOIDAL, 6.0, 2.0, 1.0 / 6.0},
      {ChannelCalcs::RECTANGULAR, 0.0, 2.0, 10000.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.crossSlope);
    EDitchInletCalcs inlet;
    inlet.SetChannelData(c.channelType, c.sideSlope, c.sideSlope, c.bottomWidth, 0.02, 0.03, kFlow,
                         0.0);
    inlet.SetGrateWidth(2.0);
    inlet.SetGrateLength(2.0);
    ASSERT_TRUE(inlet.Calculate(true));
    const EChannelCalcs& channel = inlet.GetChannelCalc();
    const double v = channel.GetVelocity();
    const double eo = channel.GetChannelDepth() * 2.0 / channel.GetFlowArea();
    const double rf = std::min(1.0, 1.0 - 0.09 * (v - inlet.GetSplashOverVelocity()));
    const double rs = 1.0 / (1.0 + 0.15 * std::pow(v, 1.8) / (c.crossSlope * std::pow(2.0, 2.3)));
    EXPECT_NEAR(inlet.GetEfficiency(), rs * (1.0 - eo) + eo * rf, 1e-12);
  }
}

// The block flag wins over the sag: the block is computed with the sag's results, from
// the grate's centre 0.5 L + 1.5 ft to the block.
TEST(DitchInletCalcsTest, TheBlockFlagComputesTheBlockInASagToo) {
  EDitchInletCalcs inlet;
  SetReferenceCase(inlet);
  inlet.SetLocation(DitchInletCalcs::kInSag);
  inlet.SetComputeBlockHeight(true);
  inlet.SetDistanceToBlock(1.5);
  ASSERT_TRUE(inlet.Calculate(true));
  const EChannelCalcs& channel = inlet.GetChannelCalc();
  const double v = channel.GetVelocity();
  EXPECT_DOUBLE_EQ(inlet.GetComputedVelocityHead(), v * v / 64.4);
  EXPECT_DOUBLE_EQ(inlet.GetComputedDepthAtBlock(),
                   (1.0 + 1.5) * 0.02 + inlet.GetComputedGrateDepth());
  EXPECT_DOUBLE_EQ(inlet.GetComputedBlockHeight(),
                   std::max(inlet.GetComputedDepthAtBlock(),
                            channel.GetChannelDepth() + inlet.GetComputedVelocityHead()));
  // Weir flow over P = 8 ft: (9.9 / 24)^(2/3).
  EXPECT_NEAR(inlet.GetComputedGrateDepth(), std::pow(kFlow / 24.0, 2.0 / 3.0), 1e-12);
  EXPECT_EQ(inlet.GetInterceptedFlow(), kFlow);
  EXPECT_EQ(inlet.GetEfficiency(), 1.0);
}

namespace {

std::string Written(const EDitchInletCalcs& inlet) {
  ScratchFile file;
  EXPECT_TRUE(inlet.WriteToFile(file.get()));
  return file.Contents();
}

// The block after its opening keyword, as the project reader hands it on.
bool ReadBody(const std::string& written, EDitchInletCalcs& inlet) {
  const std::string opening = "\nDITCHINLETCALC\n";
  EXPECT_EQ(written.rfind(opening, 0), 0u);
  ScratchFile file(written.substr(written.rfind(opening, 0) == 0 ? opening.size() : 0));
  return inlet.ReadFromFile(file.get());
}

class DitchInletProjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EKorvaneProject::ResetAll();
    RegisterCalculatorTypes();
  }
  void TearDown() override { EKorvaneProject::ResetAll(); }

  static EChannelCalcs& AddChannel(const std::string& name) {
    const int index = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
    auto* channel = EKorvaneProject::GetCalc<EChannelCalcs>(index, ZovCalcs::CHANNEL);
    channel->SetName(name);
    return *channel;
  }
  static int AddInlet() { return EKorvaneProject::AddCalc(ZovCalcs::DITCHINLET); }
  static EDitchInletCalcs& Inlet(int index) {
    return *EKorvaneProject::GetCalc<EDitchInletCalcs>(index, ZovCalcs::DITCHINLET);
  }
  static int IndexOfName(const std::string& name) {
    for (int i = 0; i < EKorvaneProject::GetNumCalcs(); ++i) {
      if (EKorvaneProject::GetCalcAt(i)->GetName() == name) {
        return i;
      }
    }
    return -1;
  }
  // The project written, cleared and read again from the text.
  static bool ReadBack(const std::string& text) {
    EKorvaneProject::ResetAll();
    ScratchFile file(text);
    return EKorvaneProject::Read(file.get());
  }
  static std::string WrittenProject() {
    ScratchFile file;
    EXPECT_TRUE(EKorvaneProject::Write(file.get()));
    return file.Contents();
  }
};

const char kNotFound[] =
    "Median/Ditch Drop-Inlet \"Median inlet\": the selected channel analysis was not found; its "
    "local channel data are used.";

}  // namespace

// Every stored member, the embedded channel, the selection and its GUID read back the
// same (reals to the block's six decimals); members that are not stored keep their values.
TEST_F(DitchInletProjectTest, TheBlockRoundTripsEveryStoredMember) {
  AddChannel("First");
  EChannelCalcs& second = AddChannel("Second");
  EDitchInletCalcs& inlet = Inlet(AddInlet());
  inlet.SetName("Median \"A\" inlet");
  inlet.SetNotes("Two lines\nof notes");
  SetReferenceCase(inlet);
  inlet.OwnChannel().SetChannelWidth(3.123456);
  inlet.SetComputeBlockHeight(true);
  inlet.SetLocation(DitchInletCalcs::kInSag);
  inlet.SetDistanceToBlock(0.000037);
  inlet.SetGrateType(5);
  inlet.SetGrateWidth(2.123456);
  inlet.SetPercentClogging(12.345678);
  inlet.SetUserSplashOverVelocity(4.567891);
  inlet.SetUserOpeningRatio(0.723456);
  ASSERT_TRUE(inlet.Calculate(true));
  inlet.SetSelChannel(DitchInletCalcs::kFirstProjectChannel + 1);
  ASSERT_EQ(&inlet.GetChannelCalc(), &second);
  const std::string written = Written(inlet);
  EXPECT_NE(written.find("DITCH_INLET_SELCHANNEL 3\nDITCH_INLET_SELCHANNEL_GUID " +
                         second.GetGuidText() + "\nEND_DITCH_INLET_CALC\n"),
            std::string::npos);

  EDitchInletCalcs copy;
  ASSERT_TRUE(ReadBody(written, copy));
  EXPECT_EQ(Written(copy), written);
  EXPECT_EQ(copy.GetName(), "Median ''A'' inlet");
  EXPECT_EQ(copy.GetNotes(), inlet.GetNotes());
  EXPECT_EQ(copy.GetGuid(), inlet.GetGuid());
  EXPECT_EQ(copy.GetSelChannel(), 3);
  EXPECT_EQ(copy.GetSelChannelGuid(), second.GetGuid());
  EXPECT_EQ(copy.GetDistanceToBlock(), 0.000037);
  EXPECT_EQ(copy.GetGrateWidth(), 2.123456);
  EXPECT_EQ(copy.GetPercentClogging(), 12.345678);
  EXPECT_EQ(copy.GetUserSplashOverVelocity(), 4.567891);
  EXPECT_EQ(copy.GetUserOpeningRatio(), 0.723456);
  EXPECT_NEAR(copy.GetEffPerimeter(), inlet.GetEffPerimeter(), 5e-7);
  EXPECT_NEAR(copy.GetComputedGrateDepth(), inlet.GetComputedGrateDepth(), 5e-7);
  EXPECT_EQ(copy.OwnChannel().GetChannelWidth(), 3.123456);
  EXPECT_EQ(copy.OwnChannel().GetSideSlope1(), 6.0);
  EXPECT_TRUE(copy.GetComputeBlockHeight());
  EXPECT_EQ(copy.GetGrateType(), 5);
  // Not stored: they keep the values the object had.
  EXPECT_EQ(copy.GetComputedTopWidth(), 0.0);
  EXPECT_EQ(copy.GetComputedBlockHeight(), 0.0);
}

TEST_F(DitchInletProjectTest, OlderSpellingsSkippedCardsAndCutBlocks) {
  EDitchInletCalcs inlet;
  EXPECT_TRUE(
      ReadBody("\nDITCHINLETCALC\nDITCH_DISTANCE_TO_BLOCK 2.5\n"
               "DITCH_INLET_LOCAL_DEPRESSION 4.0\nDITCH_INLET_CALCULATEDFLOW 7.0\n"
               "DITCH_INLET_SELCHANNEL -4\nEND_DITCH_INLET_CALC\n",
               inlet));
  EXPECT_EQ(inlet.GetDistanceToBlock(), 2.5);
  // Kept as read, for the link step to name.
  EXPECT_EQ(inlet.GetSelChannel(), -4);
  EXPECT_EQ(inlet.GetGrateWidth(), 0.0);
  EXPECT_EQ(Written(inlet).find("DEPRESSION"), std::string::npos);

  EDitchInletCalcs cut;
  EXPECT_FALSE(ReadBody("\nDITCHINLETCALC\nDITCH_INLET_GRATE_WIDTH 2.0\n", cut));
  EXPECT_EQ(cut.GetGrateWidth(), 2.0);
  EXPECT_FALSE(ReadBody("\nDITCHINLETCALC\nCHANNELCALC\nWIDTH 2.0\n", cut));
  EXPECT_FALSE(ReadBack("KORVANEPROJECT\nDITCHINLETCALC\nDITCH_INLET_NAME \"Cut\"\nENDOFFILE"));
}

TEST_F(DitchInletProjectTest, TheSelectedChannelIsKeptWhenTheListChanges) {
  AddChannel("First");
  EChannelCalcs& second = AddChannel("Second");
  const ZovCalcs::KorvaneGuid secondGuid = second.GetGuid();
  const int inletIndex = AddInlet();
  Inlet(inletIndex).SetName("Median inlet");
  Inlet(inletIndex).SetSelChannel(DitchInletCalcs::kFirstProjectChannel + 1);
  MessageCollector messages;

  // A channel put before it, and a duplicate of it.
  auto inserted = std::make_unique<EChannelCalcs>();
  inserted->SetName("Inserted");
  EKorvaneProject::InsertCalc(0, std::move(inserted));
  EKorvaneProject::DuplicateCalc(IndexOfName("Second"));
  EDitchInletCalcs& inlet = Inlet(IndexOfName("Median inlet"));
  EXPECT_EQ(inlet.GetSelChannel(), DitchInletCalcs::kFirstProjectChannel + 2);
  EXPECT_EQ(inlet.GetChannelCalc().GetGuid(), secondGuid);

  // An earlier channel deleted.
  EKorvaneProject::DeleteCalc(IndexOfName("First"));
  EXPECT_EQ(inlet.GetSelChannel(), DitchInletCalcs::kFirstProjectChannel + 1);
  EXPECT_EQ(inlet.GetChannelCalc().GetGuid(), secondGuid);
  EXPECT_TRUE(messages.Messages().empty());

  // Its own channel deleted: the embedded channel, one warning, never the duplicate now
  // standing at its position.
  EKorvaneProject::DeleteCalc(IndexOfName("Second"));
  EXPECT_EQ(inlet.GetSelChannel(), DitchInletCalcs::kOwnChannel);
  EXPECT_FALSE(inlet.GetSelChannelGuid());
  EXPECT_EQ(&inlet.GetChannelCalc(), &inlet.OwnChannel());
  EKorvaneProject::DeleteCalc(IndexOfName("Inserted"));
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text, kNotFound);
}

// Between a resolution and the next, a channel that is gone is never replaced by the one
// at its position, and nothing is shown.
TEST_F(DitchInletProjectTest, AGoneChannelIsNeverTheOneAtItsPosition) {
  AddChannel("First");
  EChannelCalcs& second = AddChannel("Second");
  EDitchInletCalcs inlet;
  inlet.SetSelChannel(DitchInletCalcs::kFirstProjectChannel);
  EXPECT_EQ(inlet.GetChannelCalc().GetName(), "First");
  inlet.SetSelChannel(DitchInletCalcs::kFirstProjectChannel + 1);
  EXPECT_EQ(&inlet.GetChannelCalc(), &second);
  MessageCollector messages;
  second.SetGuid(ZovCalcs::CreateGuid());
  EXPECT_EQ(&inlet.GetChannelCalc(), &inlet.OwnChannel());
  EXPECT_EQ(inlet.GetSelChannel(), DitchInletCalcs::kFirstProjectChannel + 1);
  EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(DitchInletProjectTest, ReadingFindsTheChannelByGuidOrPosition) {
  const std::string fixture = TestSupport::ReadWholeFile(
      TestSupport::TestDataPath("fuzz/project_reader/ditch_inlet_project_channel.kvn"));
  ASSERT_FALSE(fixture.empty());
  const std::string guidCard = "DITCH_INLET_SELCHANNEL_GUID 5a0f3c9e-8b21-4e77-a6d4-c2e91b07f35d\n";
  const auto replaced = [&fixture](const std::string& from, const std::string& to) {
    std::string text = fixture;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  const std::string noChannel =
      "DITCH_INLET_SELCHANNEL_GUID 00000000-0000-4000-8000-000000000000\n";
  struct Case {
    const char* name;
    std::string text;
    const char* channel;  // the channel in use after the read
    int selection;
    // The problem that the read names, on the GUID card's line; empty for none.
    std::string problem;
    bool warned = false;
  };
  const Case cases[] = {
      // The channel stands after the drop inlet in the file.
      {"GuidAfterTheInlet", fixture, "Median ditch", 3, ""},
      // A stored GUID wins over the position.
      {"GuidWinsOverPosition", replaced("DITCH_INLET_SELCHANNEL 3\n", "DITCH_INLET_SELCHANNEL 2\n"),
       "Median ditch", 3, ""},
      // A GUID of no channel beside a position of one: the card is damaged, the position used.
      {"GuidOfNoChannel", replaced(guidCard, noChannel), "Median ditch", 3,
       "Line {line of DITCH_INLET_SELCHANNEL_GUID}: The card DITCH_INLET_SELCHANNEL_GUID holds "
       "00000000-0000-4000-8000-000000000000, "
       "which names no channel analysis of the project; the channel analysis at its position "
       "(DITCH_INLET_SELCHANNEL 3) is used."},
      // The channel is gone from the file: the local data, with a warning; the GUID card
      // that names nothing is named all the same.
      {"GuidAndPositionOfNoChannel",
       replaced("DITCH_INLET_SELCHANNEL 3\n" + guidCard, "DITCH_INLET_SELCHANNEL 9\n" + noChannel),
       "Local ditch", 0,
       "Line {line of DITCH_INLET_SELCHANNEL_GUID}: The card DITCH_INLET_SELCHANNEL_GUID holds "
       "00000000-0000-4000-8000-000000000000, "
       "which names no channel analysis of the project; its local data are used.",
       true},
      {"NotAGuid", replaced(guidCard, "DITCH_INLET_SELCHANNEL_GUID 5a0f3c9e-8b21\n"),
       "Median ditch", 3,
       "Line {line of DITCH_INLET_SELCHANNEL_GUID}: The card DITCH_INLET_SELCHANNEL_GUID holds "
       "\"5a0f3c9e-8b21\", which is not a "
       "GUID; "
       "the channel at its position is used."},
      // An older file: the position names the channel.
      {"NoGuidCard",
       replaced("DITCH_INLET_SELCHANNEL 3\n" + guidCard, "DITCH_INLET_SELCHANNEL 2\n"),
       "Shoulder ditch", 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MessageCollector messages;
    KorvaneProject::ProjectReadReport report;
    {
      const KorvaneProject::ProjectReadReport::Scope scope(report);
      ASSERT_TRUE(ReadBack(c.text));
    }
    EDitchInletCalcs& inlet = Inlet(IndexOfName("Median inlet"));
    EXPECT_EQ(inlet.GetChannelCalc().GetName(), c.channel);
    EXPECT_EQ(inlet.GetSelChannel(), c.selection);
    ASSERT_EQ(messages.Messages().size(), c.warned ? 1u : 0u);
    if (c.warned) {
      EXPECT_EQ(messages.Messages()[0].text, kNotFound);
    }
    // A named problem makes the read one with problems: a batch run saves nothing.
    EXPECT_EQ(report.ReadWithProblems(), !c.problem.empty());
    if (!c.problem.empty()) {
      const std::string message = report.Message("p.kvn");
      const std::string problem = TestSupport::WithLinesOf(c.text, c.problem);
      EXPECT_NE(message.find(problem), std::string::npos) << problem << "\n" << message;
    }
    if (c.selection == 0) {
      EXPECT_EQ(WrittenProject().find("DITCH_INLET_SELCHANNEL_GUID"), std::string::npos);
    } else {
      // The GUID of the channel in use is kept, or taken from the position.
      EXPECT_EQ(inlet.GetSelChannelGuid(), inlet.GetChannelCalc().GetGuid());
    }
  }
}
