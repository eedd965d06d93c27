/*
 * Exercises the riprap analysis end to end: taking channel and weir values from their sources,
 * computing the chosen structure, refusing bad input, and writing and reading blocks without loss.
 * Some tests work on a free-standing analysis, others on the static project list, where a project
 * is built, written to text, reset and read again before the result is checked. Source numbers tie
 * the two together: 0 is the analysis's own channel or weir, 1 is no source, and from 2 on the
 * number names a project channel by its position. A second set of tests edits one text block that
 * holds all ten structures, replacing a card or removing an end line, then reads it and looks at
 * the notes, the refusals and the text written back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "calcs/protection/RiprapCalcs.h"
#include "core/BusyCursor.h"
#include "core/CardReadReport.h"
#include "core/KorvaneProject.h"
#include "core/TextHelpers.h"
#include "tests/calcs/protection/RiprapTestSupport.h"
#include "tests/common/RandomRealCards.h"
#include "tests/common/TestSupport.h"

using ChannelCalcs::EChannelCalcs;
using KorvaneProject::EKorvaneProject;
using RiprapCalcs::ERiprapCalcs;
using RiprapTest::ExpectNear;
using TestSupport::ScratchFile;

namespace {

// The helpers are static and work on the project's static list, so an index from one stays good
// only until the list is changed: deleting an earlier calc moves the later ones down by one, and
// ResetAll ends them all.
class RiprapAnalysisTest : public RiprapTest::RiprapFixture {
 protected:
  // A trapezoidal channel that computes: 100 cfs in a 10 ft bed with 2:1 sides.
  static void MakeComputable(EChannelCalcs& channel) {
    channel.SetChannelType(ChannelCalcs::TRAPEZOIDAL);
    channel.SetChannelWidth(10);
    channel.SetSideSlope1(2);
    channel.SetSideSlope2(2);
    channel.SetLongSlope(0.01);
    channel.SetManningsN(0.03);
    channel.SetFlow(100);
    // The depth is left unset on purpose: the tests read it, with velocity and top width, as a
    // result of the computation, and take a depth above zero as the sign that the channel
    // computed.
    channel.SetSolveFor(1);
  }

  // Returns the place in the project's list, counted from 0. The number that selects the channel
  // in an analysis is two higher when the channels stand first in the list, as they do here: index
  // 0 is selected by 2 and index 1 by 3.
  static int AddProjectChannel() {
    const int index = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
    MakeComputable(*EKorvaneProject::GetCalc<EChannelCalcs>(index, ZovCalcs::CHANNEL));
    return index;
  }

  // The pointer from GetCalc is dereferenced without a check, so the index must name a channel
  // that is in the list at the moment of the call.
  static EChannelCalcs& ProjectChannel(int index) {
    return *EKorvaneProject::GetCalc<EChannelCalcs>(index, ZovCalcs::CHANNEL);
  }

  // Gives the text of the whole project, not of one block. A failed write is recorded with EXPECT,
  // since ASSERT returns without a value and cannot be used in a function that returns a string;
  // the text is then returned as far as it got.
  static std::string Written() {
    ScratchFile file;
    EXPECT_TRUE(EKorvaneProject::Write(file.get()));
    return file.Contents();
  }

  // Does not empty the project first. A test that has built a project calls ResetAll before this,
  // so that what it finds afterwards can come from the text alone.
  static bool ReadText(const std::string& text) {
    ScratchFile file(text);
    return EKorvaneProject::Read(file.get());
  }

  // The index runs over the calcs of all types together: with two channels added first, the
  // analysis is at 2, and after one of the channels is deleted it is at 1.
  static ERiprapCalcs& Riprap(int index) {
    return *EKorvaneProject::GetCalc<ERiprapCalcs>(index, ZovCalcs::RIPRAP);
  }

  // The list is kept by hand, so a structure added to the analysis is tested for the handed-down
  // channel values only once it is added here. The pointers lead into the analysis passed in and
  // must not outlive it.
  static std::vector<RiprapCalcs::ERiprapBaseCalcs*> EveryStructure(ERiprapCalcs& analysis) {
    return {&analysis.Revetment(),         &analysis.Pier(),
            &analysis.Abutment(),          &analysis.Spur(),
            &analysis.Embankment(),        &analysis.CulvertApron(),
            &analysis.BottomlessCulvert(), &analysis.WaveAttack(),
            &analysis.CheckDamsDrop(),     &analysis.Bendway()};
  }
};

}  // namespace

// The analysis comes from AddCalc rather than from a plain constructor, so these are the defaults
// that a project's new analysis has. CheckSelectedStructure is false because the revetment, though
// selected, has no input yet.
TEST_F(RiprapAnalysisTest, NewAnalysisDefaults) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::RIPRAP);
  ASSERT_GE(index, 0);
  ERiprapCalcs& analysis = Riprap(index);
  EXPECT_EQ(analysis.GetName(), "Riprap Analysis");
  EXPECT_EQ(analysis.GetSolveFor(), 1);
  EXPECT_EQ(analysis.GetStructureType(), ERiprapCalcs::REVETMENT);
  EXPECT_FALSE(analysis.IsChannelComputed());
  EXPECT_FALSE(analysis.CheckSelectedStructure());
  // A new analysis writes every structure block and the filter design, but no GUID card
  // of a project channel.
  ScratchFile file;
  ASSERT_TRUE(analysis.WriteToFile(file.get()));
  const std::string text = file.Contents();
  for (const char* keyword : {"REVETMENT", "PIER", "ABUT", "SPUR", "EMBANK", "CULVERTAPRON",
                              "CULVERTBOTTOMLESS", "WAVEATTACK", "BENDWAY", "CHECKDAMSDROP"}) {
    // The keyword is matched as a whole line, with one tab before it and the line's end after it.
    // A search for PIER alone would also be satisfied by a card such as PIERSHAPE.
    EXPECT_NE(text.find(std::string("\n\t") + keyword + "\n"), std::string::npos) << keyword;
  }
  EXPECT_NE(text.find("\nFILTER\n"), std::string::npos);
  EXPECT_EQ(text.find("SELCHANNELGUID"), std::string::npos);
  // Searching backwards from position 0 can match at the very start or nowhere, so this asks
  // whether the text begins with these lines; the result is 0 or npos.
  EXPECT_EQ(text.rfind("\nRIPRAPCALC\nRIPRAPNAME           \"Riprap Analysis\"\n", 0), 0u);
}

// The project holds one channel, which number 2 would select. Number 3 is one past it and names
// nothing, so the selected index is -1 and the transfer has no channel to take values from.
TEST_F(RiprapAnalysisTest, SelectionNamingNoChannelHandsDownZeros) {
  AddProjectChannel();
  ERiprapCalcs analysis;
  for (RiprapCalcs::ERiprapBaseCalcs* structure : EveryStructure(analysis)) {
    // The structures are first filled with values other than zero, and with a trapezoidal section.
    // Without this, the zeros checked below could be untouched defaults and the test would pass
    // even if the transfer did nothing.
    structure->SetChannelInput(10, 2, 2, 0.01, 3, 100, true);
    structure->SetChannelHydraulics(20, 22, 1.5, 4, 40);
  }
  // The flag is set by hand and is still set after the transfer: a selection that names no channel
  // clears the values in the structures but leaves the analysis's computed flag alone.
  analysis.SetChannelComputed(true);
  analysis.SetSelChannel(3);
  EXPECT_EQ(analysis.GetSelectedChannelIndex(), -1);
  analysis.TransferChannelValues();
  for (const RiprapCalcs::ERiprapBaseCalcs* structure : EveryStructure(analysis)) {
    EXPECT_EQ(structure->GetDepth(), 0.0);
    EXPECT_EQ(structure->GetVelocity(), 0.0);
    EXPECT_EQ(structure->GetFlow(), 0.0);
    EXPECT_EQ(structure->GetTopWidth(), 0.0);
    EXPECT_FALSE(structure->IsTrapezoidal());
    EXPECT_TRUE(structure->IsGeometryComputed());
  }
  EXPECT_TRUE(analysis.IsChannelComputed());
}

// The channel is given its input but not computed here. The transfer computes it and then hands
// the results to all ten structures, not just to the selected one, so a later change of structure
// type finds them in place.
TEST_F(RiprapAnalysisTest, EveryStructureReceivesTheOwnChannel) {
  ERiprapCalcs analysis;
  MakeComputable(analysis.Channel());
  analysis.TransferChannelValues();
  ASSERT_TRUE(analysis.IsChannelComputed());
  const EChannelCalcs& channel = analysis.Channel();
  // Stops the test if the channel gave no depth; otherwise the comparisons below could agree on
  // zeros. They are exact because the structures are expected to hold the channel's own figures,
  // not recomputed ones.
  ASSERT_GT(channel.GetChannelDepth(), 0.0);
  for (const RiprapCalcs::ERiprapBaseCalcs* structure : EveryStructure(analysis)) {
    EXPECT_TRUE(structure->IsGeometryComputed());
    EXPECT_TRUE(structure->IsTrapezoidal());
    EXPECT_EQ(structure->GetFlow(), 100.0);
    EXPECT_EQ(structure->GetDepth(), channel.GetChannelDepth());
    EXPECT_EQ(structure->GetVelocity(), channel.GetVelocity());
    EXPECT_EQ(structure->GetTopWidth(), channel.GetTopWidth());
  }
}

// Several analyses can select the same project channel, so computing one must leave no trace in
// it. With a lining in use, the structure's roughness overrides the channel's; for a project
// channel that must happen on a copy.
TEST_F(RiprapAnalysisTest, ComputingNeverChangesAProjectChannel) {
  const int index = AddProjectChannel();
  EChannelCalcs& project = ProjectChannel(index);
  project.SetUseLining(true);
  ASSERT_TRUE(project.Calculate(true));
  // A copy by value, taken after the channel is computed, so it keeps the figures to compare with
  // whatever the analysis does to the project's object later.
  const EChannelCalcs before = project;

  ERiprapCalcs analysis;
  RiprapTest::MakeBendRevetment(analysis.Revetment());
  // Number 2 selects the first project channel, index 0.
  analysis.SetSelChannel(2);
  ASSERT_TRUE(analysis.Compute());
  EXPECT_FALSE(project.GetOverride());
  EXPECT_EQ(project.GetManningsN(), before.GetManningsN());
  EXPECT_EQ(project.GetChannelDepth(), before.GetChannelDepth());
  EXPECT_EQ(project.GetVelocity(), before.GetVelocity());
  // The values came down from a copy computed with the structure's n.
  EXPECT_TRUE(analysis.IsChannelComputed());
  ExpectNear(analysis.Revetment().GetDepth(), before.GetChannelDepth());
  // The revetment's n equals the channel's here, which is why the depth recomputed on the copy
  // comes out near the project's own. With another n the depths would differ although the project
  // channel was untouched.
  EXPECT_EQ(analysis.Revetment().GetManningsN(), before.GetManningsN());

  // The own channel takes the override.
  ERiprapCalcs own;
  RiprapTest::MakeBendRevetment(own.Revetment());
  MakeComputable(own.Channel());
  // The counterpart of the case above: the own channel belongs to this analysis alone, so the
  // override is set in the channel itself and stays visible after the compute.
  own.Channel().SetUseLining(true);
  ASSERT_TRUE(own.Compute());
  EXPECT_TRUE(own.Channel().GetOverride());
  EXPECT_TRUE(own.IsChannelComputed());
  ExpectNear(own.Revetment().GetTopWidth(), own.Channel().GetTopWidth());
}

// A channel that is absent or cannot be computed does not make the analysis fail. The revetment
// has its own input from MakeBendRevetment, so its D50 is 0.745502 in all three cases, and the
// channel's state shows in the computed flag and in the depth handed down.
TEST_F(RiprapAnalysisTest, ResultIsTheStructures) {
  struct Case {
    const char* name;
    int selChannel;
    bool channelComputes;
  };
  const Case cases[] = {
      {"<Create New>", ERiprapCalcs::kNoSource, false},
      {"untouched own channel", ERiprapCalcs::kOwnSource, false},
      {"own channel", ERiprapCalcs::kOwnSource, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ERiprapCalcs analysis;
    RiprapTest::MakeBendRevetment(analysis.Revetment());
    if (c.channelComputes) {
      MakeComputable(analysis.Channel());
    }
    analysis.SetSelChannel(c.selChannel);
    EXPECT_TRUE(analysis.Compute());
    ExpectNear(analysis.Revetment().GetD50(), 0.745502);
    EXPECT_EQ(analysis.IsChannelComputed(), c.channelComputes);
    EXPECT_EQ(analysis.Revetment().GetDepth() > 0.0, c.channelComputes);
  }
}

// A value the structures share below, inside and above its range: outside, the analysis
// refuses to compute naming the field, and the value stays as it was set.
TEST_F(RiprapAnalysisTest, ASharedValueOutsideItsRangeIsRefusedNamingIt) {
  using Revetment = RiprapCalcs::ERiprapRevetment;
  // One row drives three runs, with the value below, inside and above the range. The setter and
  // getter are plain function pointers, which lambdas without captures convert to, so one loop can
  // test different fields.
  struct Row {
    const char* name;
    void (*set)(Revetment&, double);
    double (*get)(const Revetment&);
    double below, inside, above;
    const char* message;
  };
  const Row rows[] = {
      {"safety factor", [](Revetment& r, double v) { r.SetSafetyFactor(v); },
       [](const Revetment& r) { return r.GetSafetyFactor(); }, 0.5, 1.5, 101.0,
       "Safety factor must be from 1 to 100."},
      // A stone no heavier than the water it lies in: as heavy, half as heavy, 1 lb/ft^3.
      {"specific gravity", [](Revetment& r, double v) { r.SetSpecificGravity(v); },
       [](const Revetment& r) { return r.GetSpecificGravity(); }, 1.0, 2.5, 1001.0,
       "Specific Gravity of Riprap must be more than 1 and at most 10."},
      {"specific gravity of a floating stone",
       [](Revetment& r, double v) { r.SetSpecificGravity(v); },
       [](const Revetment& r) { return r.GetSpecificGravity(); }, 0.5, 2.65, 10.5,
       "Specific Gravity of Riprap must be more than 1 and at most 10."},
      {"specific gravity of the lightest stone",
       [](Revetment& r, double v) { r.SetSpecificGravity(v); },
       [](const Revetment& r) { return r.GetSpecificGravity(); }, 0.016, 1.01, 11.0,
       "Specific Gravity of Riprap must be more than 1 and at most 10."},
      {"stability", [](Revetment& r, double v) { r.SetStabilityCoeff(v); },
       [](const Revetment& r) { return r.GetStabilityCoeff(); }, -0.1, 0.375, 1e6,
       "Stability Coefficient must be from 0 to 1000."},
      {"thickness", [](Revetment& r, double v) { r.SetThicknessCoeff(v); },
       [](const Revetment& r) { return r.GetThicknessCoeff(); }, -1.0, 1.5, 1500.0,
       "Blanket Thickness Coefficient must be from 0 to 1000."},
  };
  for (const Row& row : rows) {
    // Each value gets a new analysis and a new message collector, so neither an earlier value nor
    // an earlier message can count towards this run.
    for (const double value : {row.below, row.inside, row.above}) {
      SCOPED_TRACE(std::string(row.name) + " " + std::to_string(value));
      ERiprapCalcs analysis;
      RiprapTest::MakeBendRevetment(analysis.Revetment());
      row.set(analysis.Revetment(), value);
      // Comparing doubles with == is exact here, because the value is a copy of one of the row's
      // three numbers and was not computed. The same holds for the getter's check below: the
      // setter must store the number without clamping it.
      const bool inside = value == row.inside;
      TestSupport::MessageCollector messages;
      EXPECT_EQ(analysis.Compute(), inside);
      EXPECT_EQ(row.get(analysis.Revetment()), value);
      EXPECT_EQ(analysis.ValueRangeProblem().empty(), inside);
      // A refusal shows one message and leaves D50 at 0, as nothing was computed.
      // ComputeData(true) is refused as well but shows nothing, so the message count stays at 1.
      if (!inside) {
        ASSERT_EQ(messages.Messages().size(), 1u);
        EXPECT_EQ(messages.Messages()[0].text, row.message);
        EXPECT_EQ(analysis.Revetment().GetD50(), 0.0);
        EXPECT_FALSE(analysis.ComputeData(true));
        EXPECT_EQ(messages.Messages().size(), 1u) << "quiet shows nothing";
      }
    }
  }
  // A structure that takes no safety factor is not refused for one.
  ERiprapCalcs apron;
  // A safety factor of 0 lies below the range that starts at 1 and would be refused for the
  // revetment. The culvert apron does not use the factor, so the range check passes over it.
  apron.SetStructureType(ERiprapCalcs::CULVERT_APRON);
  apron.CulvertApron().SetSafetyFactor(0.0);
  EXPECT_EQ(apron.ValueRangeProblem(), "");
}

// A shared value read outside its range is kept as read and noted, and the analysis then
// refuses to compute naming the field.
TEST_F(RiprapAnalysisTest, ASharedValueReadOutsideItsRangeIsKeptNotedAndRefused) {
  // Writing does not check the range: 150 is above the limit of 100 and still reaches the file,
  // which gives the reader a real block with one bad card.
  ERiprapCalcs written;
  RiprapTest::MakeBendRevetment(written.Revetment());
  written.Revetment().SetSafetyFactor(150.0);
  ScratchFile file;
  ASSERT_TRUE(written.WriteToFile(file.get()));
  const std::string opening = "\nRIPRAPCALC\n";
  ASSERT_EQ(file.Contents().rfind(opening, 0), 0u);
  // ReadFromFile starts after the block's opening line, which the project reader has already
  // consumed when it calls it. The text is therefore handed over without that line.
  ScratchFile in(file.Contents().substr(opening.size()));
  ERiprapCalcs read;
  KeywordCards::CardReadReport report;
  {
    // Notes go into the report while the scope object lives. The inner braces end it after the
    // read, before the report is examined and before the compute below.
    const KeywordCards::CardReadReport::Scope scope(report);
    ASSERT_TRUE(read.ReadFromFile(in.get()));
  }
  EXPECT_EQ(report.Problems(),
            std::vector<std::string>{"The card RIPRAPSAFETYFACTOR holds 150.000000, which is "
                                     "outside its range; it was kept as it stands. Safety factor "
                                     "must be from 1 to 100."});
  EXPECT_EQ(read.Revetment().GetSafetyFactor(), 150.0);
  TestSupport::MessageCollector messages;
  // Keeping the value at reading does not let it into a computation: the same range check refuses
  // it with the text that ended the reader's note.
  EXPECT_FALSE(read.Compute());
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text, "Safety factor must be from 1 to 100.");
}

// Types outside the list, above and below it. The revetment is computed first, so a result exists;
// after the change of type the analysis must not go on using it, and falls back to class index 0,
// an n of 0 and a refusal to compute.
TEST_F(RiprapAnalysisTest, StructureTypesWithoutAComputation) {
  for (const int type : {12, -1}) {
    SCOPED_TRACE(type);
    ERiprapCalcs analysis;
    RiprapTest::MakeBendRevetment(analysis.Revetment());
    ASSERT_TRUE(analysis.Compute());
    analysis.SetStructureType(type);
    EXPECT_FALSE(analysis.CheckSelectedStructure());
    EXPECT_EQ(analysis.GetSelectedRiprapClassIndex(), 0);
    EXPECT_FALSE(analysis.Compute());
    EXPECT_EQ(analysis.GetStructureManningsN(), 0.0);
  }
}

// The apron gets more from the channel than the other structures are tested for: the pipe
// diameter, and a supercritical flag that is true when the Froude number is above 1. The flow is
// checked loosely, above 99 where 100 was set.
TEST_F(RiprapAnalysisTest, CulvertApronReceivesTheChannelsCulvert) {
  ERiprapCalcs analysis;
  MakeComputable(analysis.Channel());
  analysis.Channel().SetPipeDiameter(3);
  analysis.TransferChannelValues();
  EXPECT_EQ(analysis.CulvertApron().GetChannelPipeDiameter(), 3.0);
  EXPECT_EQ(analysis.CulvertApron().IsChannelSupercritical(), analysis.Channel().GetFroude() > 1.0);
  EXPECT_GT(analysis.CulvertApron().GetFlow(), 99.0);
  // With no channel in the project, position 0 gives an n of 0. Once a channel is added the same
  // call gives its 0.03, so the function looks in the project at each call.
  EXPECT_EQ(RiprapCalcs::GetProjectChannelManningsN(0), 0.0);
  AddProjectChannel();
  EXPECT_EQ(RiprapCalcs::GetProjectChannelManningsN(0), 0.03);
}

namespace {

// The shortest opening used here for a project text written by hand. A block follows it directly,
// since the block's text brings its own leading line break.
const char kProjectHeader[] = "KORVANEPROJECT\nUNITS                0\n";

// The text with the first line that starts with the keyword taken out.
std::string WithoutCard(std::string text, const std::string& keyword) {
  // The line break before the keyword ties the match to a line's start, and the space after it
  // keeps SELCHANNEL from matching SELCHANNELGUID. A card on the text's very first line is not
  // found, as no line break stands before it.
  const std::size_t at = text.find("\n" + keyword + " ");
  if (at != std::string::npos) {
    // Takes out the card and its own line break and keeps the one before it. In "A\nK 1\nB" the
    // match is at 1 and the next break at 5, so 4 characters go from position 2 and "A\nB" is
    // left.
    text.erase(at + 1, text.find('\n', at + 1) - at);
  }
  return text;
}

}  // namespace

// The saved number is a position and would go wrong when channels move; the GUID keeps the link.
// The second channel, number 3, is saved with its GUID, the first is deleted after reopening, and
// the selection must then read 2, index 0.
TEST_F(RiprapAnalysisTest, ProjectChannelIsFollowedByItsGuid) {
  const int first = AddProjectChannel();
  const int second = AddProjectChannel();
  const std::string secondGuid = ProjectChannel(second).GetGuidText();
  const int riprap = EKorvaneProject::AddCalc(ZovCalcs::RIPRAP);
  Riprap(riprap).SetSelChannel(3);
  Riprap(riprap).SetSelWeir(2);
  EXPECT_EQ(Riprap(riprap).GetSelectedChannelIndex(), second);
  // The GUID card directly follows SELWEIR. The weir number 2 names no weir of this project, so no
  // GUID card for a weir comes between the two.
  const std::string text = Written();
  EXPECT_NE(text.find("SELWEIR              2\nSELCHANNELGUID       " + secondGuid + "\n"),
            std::string::npos);

  EKorvaneProject::ResetAll();
  TestSupport::MessageCollector messages;
  ASSERT_TRUE(ReadText(text));
  EKorvaneProject::DeleteCalc(first);
  // The channel moved up by one; the analysis follows it, not the position.
  ERiprapCalcs& analysis = Riprap(1);
  EXPECT_EQ(analysis.GetSelectedChannelIndex(), 0);
  EXPECT_EQ(analysis.GetSelChannel(), 2);
  EXPECT_EQ(analysis.GetSelWeir(), 2);
  EXPECT_TRUE(messages.Messages().empty());
}

// Both ways to find the channel are spoiled in the text: the GUID belongs to no channel, and the
// position is past the end. The analysis must then turn to its own channel for good, with one
// warning and not one per compute.
TEST_F(RiprapAnalysisTest, LostProjectChannelFallsBackToTheOwnChannelOnce) {
  AddProjectChannel();
  const int riprap = EKorvaneProject::AddCalc(ZovCalcs::RIPRAP);
  RiprapTest::MakeBendRevetment(Riprap(riprap).Revetment());
  Riprap(riprap).SetSelChannel(2);
  Riprap(riprap).SetName("Bank at Sta. 12");
  const std::string guid = ProjectChannel(0).GetGuidText();
  ASSERT_EQ(Riprap(riprap).GetSelectedChannelIndex(), 0);
  std::string text = Written();
  const std::string card = "SELCHANNELGUID       " + guid;
  ASSERT_NE(text.find(card), std::string::npos);
  text.replace(text.find(card), card.size(),
               "SELCHANNELGUID       00000000-0000-4000-8000-000000000000");
  // The channel is gone from the file: its position names no channel either.
  text.replace(text.find("SELCHANNEL           2"), 22, "SELCHANNEL           5");

  EKorvaneProject::ResetAll();
  TestSupport::MessageCollector messages;
  ASSERT_TRUE(ReadText(text));
  // The project reader's after-reading step finds the GUID gone and warns at once.
  EXPECT_EQ(messages.Messages().size(), 1u);
  ERiprapCalcs& analysis = Riprap(1);
  // The compute still succeeds, because the revetment has its own input. The message count is
  // checked again after it, to show that the warning given at reading is not repeated.
  EXPECT_TRUE(analysis.Compute());
  EXPECT_EQ(analysis.GetSelChannel(), ERiprapCalcs::kOwnSource);
  EXPECT_EQ(analysis.GetSelectedChannelIndex(), -1);
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text,
            "Riprap Analysis \"Bank at Sta. 12\": the selected channel analysis was not found; "
            "its local channel data are used.");
  // With the own channel selected there is no project channel to name, so the next save writes no
  // GUID card and a reopening has nothing left to look for.
  EXPECT_EQ(Written().find("SELCHANNELGUID"), std::string::npos);
}

// Number 3 without a GUID is taken as a position, index 1. From then on the analysis knows which
// channel it is, and the next save writes that channel's GUID.
TEST_F(RiprapAnalysisTest, BlockWithoutGuidUsesThePositionAndGainsTheCard) {
  AddProjectChannel();
  const int second = AddProjectChannel();
  const std::string secondGuid = ProjectChannel(second).GetGuidText();
  const int riprap = EKorvaneProject::AddCalc(ZovCalcs::RIPRAP);
  Riprap(riprap).SetSelChannel(3);
  const std::string text = WithoutCard(Written(), "SELCHANNELGUID");
  ASSERT_EQ(text.find("SELCHANNELGUID"), std::string::npos);

  EKorvaneProject::ResetAll();
  ASSERT_TRUE(ReadText(text));
  EXPECT_EQ(Riprap(2).GetSelectedChannelIndex(), 1);
  EXPECT_NE(Written().find("SELCHANNELGUID       " + secondGuid + "\n"), std::string::npos);
}

// A new analysis's own weir computes with the coefficient it is saved with, so a save
// and a reopening change nothing that the embankment receives from it.
TEST_F(RiprapAnalysisTest, OwnWeirComputesAlikeBeforeAndAfterASave) {
  // Collects the outcome as one list of numbers, with flags as 1 and 0, so the states before and
  // after the save can be compared in one step. The weir values are transferred before the
  // compute, and the embankment is read after both.
  const auto computed = [](ERiprapCalcs& analysis) {
    analysis.TransferWeirValues();
    const bool result = analysis.Compute();
    const RiprapCalcs::ERiprapEmbankment& embankment = analysis.Embankment();
    return std::vector<double>{result ? 1.0 : 0.0,         analysis.IsWeirComputed() ? 1.0 : 0.0,
                               embankment.GetWeirLength(), embankment.GetWeirCoeff(),
                               embankment.GetWeirHead(),   embankment.GetWeirFlow()};
  };
  const int index = EKorvaneProject::AddCalc(ZovCalcs::RIPRAP);
  ERiprapCalcs& analysis = Riprap(index);
  analysis.SetStructureType(ERiprapCalcs::EMBANKMENT);
  analysis.Weir().SetLength(20);
  analysis.Weir().SetFlow(30);
  const std::vector<double> before = computed(analysis);
  const std::string text = Written();
  EKorvaneProject::ResetAll();
  ASSERT_TRUE(ReadText(text));
  // The comparison is exact, so the length, flow and coefficient must come back from the file
  // unchanged. The analysis is the only calc in the project, so its index is the same after the
  // reopening.
  EXPECT_EQ(computed(Riprap(index)), before);
  // The rectangular weir's coefficient: H = (Q / (C L))^(2/3).
  EXPECT_EQ(before[3], 3.1);
  // Entry 3 of the list is the coefficient and entry 4 the head. With 30 cfs over 20 ft at 3.1 the
  // head is (30 / 62)^(2/3), about 0.6163 ft.
  ExpectNear(before[4], std::pow(30.0 / (3.1 * 20.0), 2.0 / 3.0));
}

TEST_F(RiprapAnalysisTest, ProjectFileComputesAndSavesTheRevetment) {
  TestSupport::MessageCollector messages;
  ASSERT_TRUE(EKorvaneProject::OpenFile(TestSupport::TestDataPath("riprap/revetment.kvn")));
  ASSERT_EQ(EKorvaneProject::CountCalcsOfType(ZovCalcs::RIPRAP), 1);
  // The calcs are computed through their common base in the order of the list, as a batch run
  // would do, and the results are then looked up in the saved text.
  for (int i = 0; i < EKorvaneProject::GetNumCalcs(); ++i) {
    EXPECT_TRUE(EKorvaneProject::GetCalcAt(i)->Compute());
  }
  const std::string text = Written();
  // The four cards of one base class, side by side in the block.
  const std::pair<const char*, double> cards[] = {{"\t\tRIPRAPVELOCITYDES    ", 10.702763},
                                                  {"\t\tRIPRAPD50            ", 0.745502},
                                                  {"\t\tRIPRAPD100           ", 0.0},
                                                  {"\t\tRIPRAPMINTHICK       ", 18.0}};
  std::vector<std::vector<double>> values;
  for (const auto& card : cards) {
    // Each list holds one card's values in the order they occur in the text. Since every base
    // class block writes the four cards, the entries with the same position in the four lists
    // belong to the same structure.
    values.push_back(TestSupport::CardValues(text, card.first));
  }
  bool found = false;
  for (std::size_t i = 0; i < values[0].size() && !found; ++i) {
    found = true;
    // Looks for one position at which all four values agree, so four matches spread over different
    // structures do not count. The length is tested before the entry is read, and 5e-7 is half of
    // the sixth decimal that the cards show.
    for (std::size_t c = 0; c < values.size(); ++c) {
      found = found && i < values[c].size() && std::fabs(values[c][i] - cards[c].second) <= 5e-7;
    }
  }
  EXPECT_TRUE(found) << text;
  EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(RiprapAnalysisTest, BlockOfEveryStructureRoundTripsByteForByte) {
  const std::string fixture =
      TestSupport::ReadWholeFile(TestSupport::TestDataPath("riprap/ten_structures.txt"));
  const std::string opening = "\nRIPRAPCALC\n";
  ASSERT_EQ(fixture.rfind(opening, 0), 0u);
  ScratchFile in(fixture.substr(opening.size()));
  ERiprapCalcs analysis;
  ASSERT_TRUE(analysis.ReadFromFile(in.get()));
  // Numbers 3 and 2 name nothing in this empty project. Reading a block on its own keeps them as
  // they stand, which the byte comparison below depends on; the project reader looks up the
  // sources afterwards.
  EXPECT_EQ(analysis.GetSelChannel(), 3);
  EXPECT_EQ(analysis.GetSelWeir(), 2);
  EXPECT_EQ(analysis.GetStructureType(), ERiprapCalcs::CULVERT_APRON);
  ScratchFile out;
  ASSERT_TRUE(analysis.WriteToFile(out.get()));
  EXPECT_EQ(out.Contents(), fixture);

  // A copy keeps the blocks it does not read as well.
  const std::unique_ptr<ZovCalcs::EZovCalcs> copy = analysis.Clone();
  ScratchFile copyOut;
  ASSERT_TRUE(copy->WriteToFile(copyOut.get()));
  EXPECT_EQ(copyOut.Contents(), fixture);
}

namespace {

// The block of every structure, the own channel, weir and filter, without its opening line.
std::string TenStructures() {
  const std::string fixture =
      TestSupport::ReadWholeFile(TestSupport::TestDataPath("riprap/ten_structures.txt"));
  // Drops the 12 characters of the opening line without checking them. The round trip test above
  // asserts that the file does begin with them.
  return fixture.substr(std::string("\nRIPRAPCALC\n").size());
}

// Changes the first match alone. Keywords such as CHANNELTYPE and SELTYPE occur in several blocks,
// so a caller adds the start of the following line to reach the right one. Text that is not found
// fails the test by name and leaves the input as it was.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The ten structures with the structure type chosen, on the analysis's own channel and weir
// (the fixture's project ones are not in this project), with the cards replaced.
std::string OnOwnSources(int structureType,
                         const std::vector<std::pair<std::string, std::string>>& cards) {
  // The file has structure type 5, the culvert apron. The number is replaced because the range and
  // compute checks look at the selected structure.
  std::string text = Replaced(TenStructures(), "STRUCTURETYPE        5",
                              "STRUCTURETYPE        " + std::to_string(structureType));
  // Number 0 stands for the own source. The GUID cards go out as whole lines with their line
  // breaks, so that nothing in the text still points to a project channel or weir.
  for (const auto& [from, to] :
       {std::pair<std::string, std::string>{"SELCHANNEL           3", "SELCHANNEL           0"},
        {"SELWEIR              2", "SELWEIR              0"},
        {"SELCHANNELGUID       0a0b0c0d-0e0f-4001-8203-040506070809\n", ""},
        {"SELWEIRGUID          1a1b1c1d-1e1f-4101-8203-141516171819\n", ""}}) {
    text = Replaced(text, from, to);
  }
  // Applied last and one after another, so a later pair sees the text as the earlier ones left it.
  for (const auto& [from, to] : cards) {
    text = Replaced(text, from, to);
  }
  return text;
}

}  // namespace

// Every real card of every structure, of the own channel and weir and of the filters gives
// back values that do not print in six decimals.
TEST_F(RiprapAnalysisTest, EveryRealSurvivesASave) {
  // The seed is constant and the engine's sequence is set by the C++ standard, so a failing round
  // shows the same bits again. The generator is made outside the loop, so that the 20 rounds do
  // not repeat one set of numbers.
  std::mt19937_64 random(43);
  for (int round = 0; round < 20; ++round) {
    std::vector<TestSupport::RealCardValue> values;
    const std::string text = TestSupport::WithRandomReals(TenStructures(), {}, random, values);
    // If the helper found no cards to change, the comparison at the end would pass without testing
    // anything; the lower limit on the count rules that out.
    ASSERT_GT(values.size(), 150u);
    ScratchFile in(text);
    ERiprapCalcs analysis;
    ASSERT_TRUE(analysis.ReadFromFile(in.get()));
    ScratchFile out;
    ASSERT_TRUE(analysis.WriteToFile(out.get()));
    TestSupport::ExpectRealsWrittenBack(out.Contents().substr(std::string("\nRIPRAPCALC\n").size()),
                                        values);
  }
}

namespace {

// One choice card and what its damage must lead to. The keyword and the value are given again as
// text, because both appear in the expected note and refusal.
struct RiprapChoiceCase {
  const char* name;
  const char* card;     // as the fixture holds it
  const char* damaged;  // the same card outside its list
  const char* keyword;
  const char* value;
  int structureType;  // the structure whose codes the compute uses
};

class RiprapChoiceTest : public RiprapTest::RiprapFixture,
                         public ::testing::WithParamInterface<RiprapChoiceCase> {};

}  // namespace

// A choice outside its list is noted once, naming the card, kept as read and written back
// unchanged; computing the structure is refused, naming the card, until one is picked.
TEST_P(RiprapChoiceTest, ChoiceOutsideItsListIsKeptAndRefused) {
  const RiprapChoiceCase& c = GetParam();
  // Only one card is damaged, and the file's structure type is left at 5. The note must therefore
  // appear at reading even when the card belongs to a structure that is not selected.
  const std::string damaged = Replaced(TenStructures(), c.card, c.damaged);
  ScratchFile in(damaged);
  KeywordCards::CardReadReport report;
  ERiprapCalcs analysis;
  {
    KeywordCards::CardReadReport::Scope scope(report);
    ASSERT_TRUE(analysis.ReadFromFile(in.get()));
  }
  ASSERT_EQ(report.Problems().size(), 1u);
  EXPECT_EQ(report.Problems()[0], std::string("The card ") + c.keyword + " holds " + c.value +
                                      ", which is not one of its choices; it was kept as it "
                                      "stands.");
  // Keeping an unknown choice does not count as changing the data. The filter layer shows that the
  // reader went on past the bad card to the end of the block instead of giving up there.
  EXPECT_FALSE(report.ChangedData());
  EXPECT_EQ(analysis.Filter().Layers().size(), 1u);
  ScratchFile out;
  ASSERT_TRUE(analysis.WriteToFile(out.get()));
  // The text without the opening line must match the damaged input byte for byte, so the unknown
  // number is not replaced by a default on the way through.
  EXPECT_EQ(out.Contents().substr(std::string("\nRIPRAPCALC\n").size()), damaged);
  // The refusal depends on the selection, unlike the note. The type is set after the read and the
  // write, so the comparison above is not disturbed by it.
  analysis.SetStructureType(c.structureType);
  const std::string refusal = std::string("The card ") + c.keyword + " holds " + c.value +
                              ", which is not one of its choices: please pick one in the "
                              "dialog before computing.";
  EXPECT_EQ(analysis.SelectedStructure()->InputProblem(), refusal);
  const TestSupport::MessageCollector messages;
  EXPECT_FALSE(analysis.Compute());
  ASSERT_FALSE(messages.Messages().empty());
  // The refusal is looked for as the last message, which leaves room for others shown before it.
  EXPECT_EQ(messages.Messages().back().text, refusal);
}

// The cases step outside the lists on both sides, with -1 for the pier shape and 2147483647, the
// largest 32-bit signed integer, for the design curve. The name of a case becomes part of the
// test's name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cards, RiprapChoiceTest,
    ::testing::Values(
        RiprapChoiceCase{"StabilityType", "RIPRAPSTABILITYTYPE  1", "RIPRAPSTABILITYTYPE  2",
                         "RIPRAPSTABILITYTYPE", "2", ERiprapCalcs::SPUR},
        RiprapChoiceCase{"RevetmentChannelType", "\tCHANNELTYPE          1\n\tPROTECTION",
                         "\tCHANNELTYPE          9\n\tPROTECTION", "CHANNELTYPE", "9",
                         ERiprapCalcs::REVETMENT},
        RiprapChoiceCase{"ProtectionLocation", "PROTECTIONLOCATION   2", "PROTECTIONLOCATION   5",
                         "PROTECTIONLOCATION", "5", ERiprapCalcs::REVETMENT},
        RiprapChoiceCase{"VelocityType", "VELOCITYTYPE         0", "VELOCITYTYPE         9",
                         "VELOCITYTYPE", "9", ERiprapCalcs::PIER},
        RiprapChoiceCase{"PierShape", "PIERSHAPE            1", "PIERSHAPE            -1",
                         "PIERSHAPE", "-1", ERiprapCalcs::PIER},
        RiprapChoiceCase{"AbutmentStructure", "ABUTSTRUCTURE        0", "ABUTSTRUCTURE        9",
                         "ABUTSTRUCTURE", "9", ERiprapCalcs::ABUTMENT},
        RiprapChoiceCase{"AbutmentType", "ABUTTYPE             1", "ABUTTYPE             3",
                         "ABUTTYPE", "3", ERiprapCalcs::ABUTMENT},
        RiprapChoiceCase{"SpurChannelType", "\tCHANNELTYPE          1\n\tSPURDEPTH",
                         "\tCHANNELTYPE          9\n\tSPURDEPTH", "CHANNELTYPE", "9",
                         ERiprapCalcs::SPUR},
        RiprapChoiceCase{"DesignCurve", "SIZINGTYPE           1", "SIZINGTYPE           2147483647",
                         "SIZINGTYPE", "2147483647", ERiprapCalcs::BOTTOMLESS_CULVERT},
        RiprapChoiceCase{"WaveMethod", "METHODTYPE           0", "METHODTYPE           2",
                         "METHODTYPE", "2", ERiprapCalcs::WAVE_ATTACK},
        RiprapChoiceCase{"BendwayType", "SELTYPE              1\n\tBENDWAYWEIR",
                         "SELTYPE              7\n\tBENDWAYWEIR", "SELTYPE", "7",
                         ERiprapCalcs::BENDWAY},
        RiprapChoiceCase{"CheckDamsType", "SELTYPE              1\n\tCHECKDAMS",
                         "SELTYPE              9\n\tCHECKDAMS", "SELTYPE", "9",
                         ERiprapCalcs::CHECK_DAMS_DROP}),
    [](const ::testing::TestParamInfo<RiprapChoiceCase>& info) { return info.param.name; });

namespace {

// The fixture's wave attack holds a slope outside its range (2 rad); a case of another wave
// input takes a slope of 2 H:V.
constexpr const char* kWaveSlopeCard = "ANGLEOFSLOPE         2.000000";
// The slope is held as an angle whose cotangent is the H:V value: 1 / tan(0.463648) = 2. A wave
// case needs this, because a slope still out of range would add a second note and could be refused
// in place of the value under test.
constexpr const char* kWaveSlopeInRange = "ANGLEOFSLOPE         0.463648";

// Describes one value put into one card. The trailing members have defaults, so a case that needs
// no second card and no other form of its value can leave them out.
struct RiprapRangeCase {
  const char* name;
  int structureType;
  const char* card;  // as the fixture holds it: the keyword padded to its value's column
  double value;      // the value the damaged card holds
  // Reads the value back from the structure that holds it, so the test can show that reading and
  // computing have left it alone.
  double (*read)(const ERiprapCalcs&);
  const char* message;  // null: the structure's present choices do not use the value
  // A card of the fixture that the case needs in its range, and the value it takes then.
  const char* alsoCard = nullptr;
  const char* alsoTo = nullptr;
  // The value as its field shows it, where the card holds it in another form.
  const char* shownAs = nullptr;
};

class RiprapRangeTest : public RiprapTest::RiprapFixture,
                        public ::testing::WithParamInterface<RiprapRangeCase> {};

}  // namespace

// A value of the chosen structure read outside its range is noted once, naming the card,
// kept as read and written back unchanged; computing is refused naming the field. A value
// the structure's present choices leave unused is neither noted nor refused.
TEST_P(RiprapRangeTest, ValueReadOutsideItsRangeIsKeptNotedAndRefused) {
  const RiprapRangeCase& c = GetParam();
  const std::string card(c.card);
  // The search for the value starts at the first space, so digits in the keyword are skipped: in
  // "D100                 2.500000" it finds the 2 at column 21, where a search from the start
  // would stop at the 1 of D100. The minus sign is included for values such as -2.500000.
  const std::size_t column = card.find_first_of("0123456789-", card.find(' '));
  // The value is formatted as the program writes it. Any other form of the same number would make
  // the byte comparison of the written block fail.
  const std::string held = TextHelpers::FormatCardReal(c.value);
  const std::string fixture =
      c.alsoCard != nullptr ? Replaced(TenStructures(), c.alsoCard, c.alsoTo) : TenStructures();
  // The second card, if any, is brought into its range first, then the structure under test is
  // selected, then the value is put into its card. The selection matters because a value that the
  // chosen structure does not use is not noted.
  const std::string damaged =
      Replaced(Replaced(fixture, "STRUCTURETYPE        5",
                        "STRUCTURETYPE        " + std::to_string(c.structureType)),
               card, card.substr(0, column) + held);
  ScratchFile in(damaged);
  KeywordCards::CardReadReport report;
  ERiprapCalcs analysis;
  {
    const KeywordCards::CardReadReport::Scope scope(report);
    ASSERT_TRUE(analysis.ReadFromFile(in.get()));
  }
  // The tolerance grows with the value, since the card's text may round it: what counts is the
  // number of digits that survive, for -3.7e-8 as much as for 12345678901.5.
  EXPECT_NEAR(c.read(analysis), c.value, TextHelpers::kCardRealTolerance * std::fabs(c.value));
  ScratchFile out;
  ASSERT_TRUE(analysis.WriteToFile(out.get()));
  EXPECT_EQ(out.Contents().substr(std::string("\nRIPRAPCALC\n").size()), damaged);
  // The value is still read and written back as above, but the present choices do not use it. The
  // case ends here, with nothing noted and nothing refused.
  if (c.message == nullptr) {
    EXPECT_TRUE(report.Problems().empty());
    EXPECT_EQ(analysis.ValueRangeProblem(), "");
    return;
  }
  const std::string keyword = card.substr(0, card.find(' '));
  // The keyword is cut at its first space and freed of the tab that some cards carry to reach the
  // right block. If the field shows another form than the card, as for an angle typed as H:V, that
  // form is named between the value and the reason.
  EXPECT_EQ(report.Problems(),
            std::vector<std::string>{
                "The card " + keyword.substr(keyword.find_first_not_of('\t')) + " holds " + held +
                (c.shownAs != nullptr ? std::string(", ") + c.shownAs + " as its field shows it"
                                      : std::string()) +
                ", which is outside its range; it was kept as it stands. " + c.message});
  EXPECT_EQ(analysis.ValueRangeProblem(), c.message);
  TestSupport::MessageCollector messages;
  EXPECT_FALSE(analysis.Compute());
  ASSERT_FALSE(messages.Messages().empty());
  EXPECT_EQ(messages.Messages().back().text, c.message);
  // The messages so far are counted, not assumed to be one, and the quiet compute must be refused
  // without adding to them.
  const std::size_t shown = messages.Messages().size();
  EXPECT_FALSE(analysis.ComputeData(true));
  EXPECT_EQ(messages.Messages().size(), shown) << "quiet shows nothing";
  // Checked again after two refused computes: neither may have clamped the value.
  EXPECT_NEAR(c.read(analysis), c.value, TextHelpers::kCardRealTolerance * std::fabs(c.value));
}

// Most values lie well beyond their limits, but -3.7e-8 tests the lower edge: it is below 0
// although six decimals would show it as a zero. The cases with a null message use the same kind
// of value in a part that the structure's present choice does not show.
INSTANTIATE_TEST_SUITE_P(
    Values, RiprapRangeTest,
    ::testing::Values(
        // A depth has a depth's range, not the overtopping length's.
        RiprapRangeCase{"RevetmentDepth", ERiprapCalcs::REVETMENT, "LOCALDEPTH           10.000000",
                        50000.123456789,
                        [](const ERiprapCalcs& a) { return a.Revetment().GetLocalDepth(); },
                        "Local Depth of Flow must be from 0 to 1000 ft."},
        // A radius reaches the straight reach's stand-in, 999999999 ft, and no further.
        RiprapRangeCase{
            "RevetmentBendRadius", ERiprapCalcs::REVETMENT, "CURVERADIUS          300.000000",
            12345678901.5, [](const ERiprapCalcs& a) { return a.Revetment().GetBendRadius(); },
            "Centerline Radius of Curvature of Channel Bend must be from 0 to 10000000000 ft."},
        RiprapRangeCase{"RevetmentBankAngle", ERiprapCalcs::REVETMENT,
                        "BANKANGLE            2.500000", 0.5,
                        [](const ERiprapCalcs& a) { return a.Revetment().GetBankAngle(); },
                        "Bank Angle must be from 0.966 to 4.010 H:V."},
        RiprapRangeCase{"SpurBankAngle", ERiprapCalcs::SPUR, "BANKANGLE            3.000000", 4.5,
                        [](const ERiprapCalcs& a) { return a.Spur().GetBankAngle(); },
                        "Bank Angle must be from 0.966 to 4.010 H:V."},

        // An elevation has the hydrology's range; the stilling basin uses no bed elevation.
        RiprapRangeCase{
            "OpenBottomInvert", ERiprapCalcs::BOTTOMLESS_CULVERT, "INVERTELEVATION      -2.500000",
            40000.123456789,
            [](const ERiprapCalcs& a) { return a.BottomlessCulvert().GetInvertElevation(); },
            "Invert Elevation must be from -2000 to 30000 ft."},
        RiprapRangeCase{"StillingBasinBedUnused", ERiprapCalcs::CHECK_DAMS_DROP,
                        "ZUP                  100.000000", -3000.5,
                        [](const ERiprapCalcs& a) { return a.CheckDamsDrop().CheckDams().m_bedUp; },
                        nullptr},
        // An angle has an angle's range.
        RiprapRangeCase{"SpurExpansionAngle", ERiprapCalcs::BENDWAY,
                        "EXPANSION            17.000000", 999.5,
                        [](const ERiprapCalcs& a) { return a.Bendway().Spurs().m_expansionAngle; },
                        "Expansion Angle Downstream of Spur Nose must be at least 0 and less than "
                        "90 degrees."},
        RiprapRangeCase{"PierVelocity", ERiprapCalcs::PIER, "RIPRAPAVEVELOCITY    10.000000",
                        100.123456789,
                        [](const ERiprapCalcs& a) { return a.Pier().GetAverageVelocity(); },
                        "Channel Average Velocity (at the bridge) must be from 0 to 100 ft/s."},
        RiprapRangeCase{"AbutmentSetBack", ERiprapCalcs::ABUTMENT, "SETBACKLENGTH        50.000000",
                        -3.7e-8,
                        [](const ERiprapCalcs& a) { return a.Abutment().GetSetBackLength(); },
                        "Set-back Length must be from 0 to 100000 ft."},
        RiprapRangeCase{"SpurDepth", ERiprapCalcs::SPUR, "SPURDEPTH            8.000000",
                        123456.78901234,
                        [](const ERiprapCalcs& a) { return a.Spur().GetSpurDepth(); },
                        "Flow Depth at End of Spurs must be from 0 to 1000 ft."},
        RiprapRangeCase{"EmbankmentLength", ERiprapCalcs::EMBANKMENT,
                        "OVERTOPLENGTH        10.000000", -0.123456789,
                        [](const ERiprapCalcs& a) { return a.Embankment().GetOvertopLength(); },
                        "Embankment Overtopping Length must be from 0 to 100000 ft."},
        RiprapRangeCase{"ApronFlow", ERiprapCalcs::CULVERT_APRON,
                        "\tFLOW                 21.000000", 12345678.9,
                        [](const ERiprapCalcs& a) { return a.CulvertApron().GetCulvertFlow(); },
                        "Flow must be from 0 to 10000000 cfs."},
        RiprapRangeCase{"BottomlessDepth", ERiprapCalcs::BOTTOMLESS_CULVERT,
                        "FLOWDEPTH            4.000000", -3.7e-8,
                        [](const ERiprapCalcs& a) { return a.BottomlessCulvert().GetFlowDepth(); },
                        "Average Flow Depth at the culvert entrance must be from 0 to 1000 ft."},
        // Held as an angle (radians), ranged as the H:V the user types: 1e-5 rad is a slope
        // of 100000:1.
        RiprapRangeCase{"WaveSlope", ERiprapCalcs::WAVE_ATTACK, "ANGLEOFSLOPE         2.000000",
                        1e-5, [](const ERiprapCalcs& a) { return a.WaveAttack().GetSlopeAngle(); },
                        "Angle of Slope Inclination must be from 0 to 1000.", nullptr, nullptr,
                        "100000"},
        // 2 rad is past the vertical: 1 / tan 2 = -0.457658 H:V, the value the range refuses.
        RiprapRangeCase{
            "WaveSlopeOfTwoRadians", ERiprapCalcs::WAVE_ATTACK, "ANGLEOFSLOPE         2.000000",
            2.0, [](const ERiprapCalcs& a) { return a.WaveAttack().GetSlopeAngle(); },
            "Angle of Slope Inclination must be from 0 to 1000.", nullptr, nullptr, "-0.457658"},
        // The design wave's inputs have the ranges its dialog gives them, read as typed.
        RiprapRangeCase{
            "WaveStillWaterDepth", ERiprapCalcs::WAVE_ATTACK, "STILLWATERDEPTH      10.000000",
            50000.0,
            [](const ERiprapCalcs& a) { return a.WaveAttack().Wave().GetStillWaterDepth(); },
            "Still water depth must be from 0 to 1000 ft.", kWaveSlopeCard, kWaveSlopeInRange},
        RiprapRangeCase{
            "WaveWindSpeed", ERiprapCalcs::WAVE_ATTACK, "WINDSPEED            50.000000", 1000.5,
            [](const ERiprapCalcs& a) { return a.WaveAttack().Wave().GetWindSpeed(); },
            "Wind speed must be from 0 to 300 ft/s.", kWaveSlopeCard, kWaveSlopeInRange},
        RiprapRangeCase{
            "DesignWaveHeight", ERiprapCalcs::WAVE_ATTACK, "WAVEHEIGHT           0.000000", 300.5,
            [](const ERiprapCalcs& a) { return a.WaveAttack().Wave().GetDesignHeight(); },
            "Design Wave Height must be from 0 to 200 ft.", kWaveSlopeCard, kWaveSlopeInRange},
        RiprapRangeCase{
            "WaterSpecificGravity", ERiprapCalcs::WAVE_ATTACK, "SGOFWATER            1.000000",
            10.0, [](const ERiprapCalcs& a) { return a.WaveAttack().GetWaterSpecificGravity(); },
            "Specific Gravity of Water must be from 0.9 to 1.5.", kWaveSlopeCard,
            kWaveSlopeInRange},
        // Lighter than any water a channel carries.
        RiprapRangeCase{
            "WaterSpecificGravityOfAHundredth", ERiprapCalcs::WAVE_ATTACK,
            "SGOFWATER            1.000000", 0.01,
            [](const ERiprapCalcs& a) { return a.WaveAttack().GetWaterSpecificGravity(); },
            "Specific Gravity of Water must be from 0.9 to 1.5.", kWaveSlopeCard,
            kWaveSlopeInRange},
        // D60 below D10.
        RiprapRangeCase{"EmbankmentUniformity", ERiprapCalcs::EMBANKMENT,
                        "UNIFORMITYC          2.000000", 0.5,
                        [](const ERiprapCalcs& a) { return a.Embankment().GetUniformity(); },
                        "Coefficient of Uniformity of the Riprap must be from 1 to 1000."},
        RiprapRangeCase{"BendwaySpurPermeability", ERiprapCalcs::BENDWAY,
                        "PERMEABILITY         35.500000", 1000.123456789,
                        [](const ERiprapCalcs& a) { return a.Bendway().Spurs().m_permeability; },
                        "Spur Permeability must be from 0 to 1000."},
        RiprapRangeCase{
            "StillingBasinDrop", ERiprapCalcs::CHECK_DAMS_DROP, "TOTALDROP            5.000000",
            -3.7e-8,
            [](const ERiprapCalcs& a) { return a.CheckDamsDrop().CheckDrop().m_totalDrop; },
            "Total Drop from the Crest of the Drop to the Flow Line of the Outlet "
            "Channel must be from 0 to 1000 ft."},
        // The bendway shows its spurs and the check dams their stilling basin: the weir's
        // D100 and the check dam's discharge are not used.
        RiprapRangeCase{"UnusedWeirSize", ERiprapCalcs::BENDWAY, "D100                 2.500000",
                        123456.789,
                        [](const ERiprapCalcs& a) { return a.Bendway().Weirs().m_d100; }, nullptr},
        RiprapRangeCase{
            "UnusedDamDischarge", ERiprapCalcs::CHECK_DAMS_DROP, "DISCHARGE            50.000000",
            -3.7e-8,
            [](const ERiprapCalcs& a) { return a.CheckDamsDrop().CheckDams().m_discharge; },
            nullptr}),
    [](const ::testing::TestParamInfo<RiprapRangeCase>& info) { return info.param.name; });

namespace {

// A design is a structure type and the cards that differ from the file's ten structures. They go
// through OnOwnSources, so a computed design cannot depend on a project channel or weir.
struct RiprapDesignCase {
  const char* name;
  int structureType;
  std::vector<std::pair<std::string, std::string>> cards;  // each card as the fixture holds
                                                           // it, and as the design has it
};

class RiprapDesignTest : public RiprapTest::RiprapFixture,
                         public ::testing::WithParamInterface<RiprapDesignCase> {};

// H = (Q / (C L))^(2/3) over a broad crest: 50,000 cfs over 12,000 ft at C 2.6 gives
// (1.602564)^(2/3) = 1.369442 ft.
constexpr double kLongRoadHead = 1.369442;

}  // namespace

// A bendway weir (on its own channel) read with a length or spacing outside the limits that
// its width, radius and length set is read without a note (the card lies in its range),
// refuses to compute naming the limits, as a batch run shows it, and is written back as read. W 100
// ft: L from 10 to 25 ft; L 20 ft, R 500 ft: Sp from Sc = 67.082 to 5 L = 100 ft.
TEST_F(RiprapAnalysisTest, ABendwayWeirOutsideItsLimitsIsKeptAndRefusedByName) {
  struct Case {
    const char* length;
    const char* spacing;
    const char* message;
  };
  // In the first case the length of 30 ft is over a quarter of the 100-ft width, and the message
  // names the length alone. In the second the length of 20 ft is allowed and the spacing of 0
  // falls short of 67.082 ft.
  const Case cases[] = {
      {"30.000000", "80.000000",
       "Bendway Weir Length must be from 10 to 25 ft for a mean width of 100 ft."},
      {"20.000000", "0.000000",
       "Weir Spacing must be from 67.082 to 100 ft for a weir length of 20 ft, a mean width of "
       "100 ft and a radius of curvature of 500 ft."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // SELTYPE 0 shows the bendway's weirs in place of the spurs that the file selects. The slopes
    // and the projection angle are given usable values too, so that the length or the spacing is
    // what remains to be refused.
    const std::string text = OnOwnSources(
        ERiprapCalcs::BENDWAY,
        {{"SELTYPE              1\n\tBENDWAYWEIR", "SELTYPE              0\n\tBENDWAYWEIR"},
         {"TRANSVERSESLOPE      0.000000", "TRANSVERSESLOPE      0.200000"},
         {"TRANSITIONSLOPE      0.000000", "TRANSITIONSLOPE      0.500000"},
         {"ANGLEOFPROJECTION    20.000000", "ANGLEOFPROJECTION    70.000000"},
         {"LENGTH               20.000000", std::string("LENGTH               ") + c.length},
         {"SPACING              0.000000", std::string("SPACING              ") + c.spacing}});
    ScratchFile in(text);
    KeywordCards::CardReadReport report;
    ERiprapCalcs analysis;
    {
      const KeywordCards::CardReadReport::Scope scope(report);
      ASSERT_TRUE(analysis.ReadFromFile(in.get()));
    }
    EXPECT_TRUE(report.Problems().empty()) << report.Problems().front();
    // These limits follow from other inputs, so the reader, which looks at one card's range, has
    // nothing to note. The check before the compute sees the values together and refuses them.
    EXPECT_EQ(analysis.ValueRangeProblem(), c.message);
    TestSupport::MessageCollector messages;
    EXPECT_FALSE(analysis.Compute());
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, c.message);
    // The weir block is written back as read (the filter design computes on).
    const auto weirBlock = [](const std::string& project) {
      const std::size_t begin = project.find("\tBENDWAYWEIR\n");
      return project.substr(begin, project.find("\tENDBENDWAYWEIR\n") - begin);
    };
    ScratchFile out;
    ASSERT_TRUE(analysis.WriteToFile(out.get()));
    EXPECT_EQ(weirBlock(out.Contents()), weirBlock(text));
  }
}

// Designs of large rivers and long roads are read without a note and computed: a bend of
// 15,000 ft on a 2,000-ft river, the radius that stands for a straight reach, bendway weirs
// on such a river, a road that overtops over 12,000 ft.
TEST_P(RiprapDesignTest, ALargeRiversDesignIsReadAndComputed) {
  const RiprapDesignCase& c = GetParam();
  ScratchFile in(OnOwnSources(c.structureType, c.cards));
  KeywordCards::CardReadReport report;
  ERiprapCalcs analysis;
  {
    const KeywordCards::CardReadReport::Scope scope(report);
    ASSERT_TRUE(analysis.ReadFromFile(in.get()));
  }
  // The text after << is evaluated only when the check fails, so front() is not called on an empty
  // list. The same holds for the messages below.
  EXPECT_TRUE(report.Problems().empty()) << report.Problems().front();
  EXPECT_EQ(analysis.ValueRangeProblem(), "");
  TestSupport::MessageCollector messages;
  EXPECT_TRUE(analysis.Compute());
  EXPECT_TRUE(messages.Messages().empty()) << messages.Messages().front().text;
  // One result per kind of structure shows that the design was computed and not just accepted. For
  // the spur and the bendway a value above zero is enough.
  switch (c.structureType) {
    case ERiprapCalcs::REVETMENT:
      // Trapezoidal channel, R/W 7.5 within the correction's 8: 8 (1.71 - 0.78 log10 7.5).
      EXPECT_NEAR(analysis.Revetment().GetDesignVelocity(), 8.219618, 1e-6);
      break;
    case ERiprapCalcs::EMBANKMENT:
      EXPECT_NEAR(analysis.Embankment().GetOvertopHead(), kLongRoadHead, 1e-6);
      break;
    case ERiprapCalcs::SPUR:
      EXPECT_GT(analysis.Spur().GetD30(), 0.0);
      break;
    // The bendway is the one type in the list of designs that has no case of its own. A design of
    // a further type needs its own case, or it would be judged by the bendway's spacing.
    default:
      EXPECT_GT(analysis.Bendway().Weirs().m_maxSpacing, 0.0);
      break;
  }
}

// The values are written without padding decimals, such as 15000, which the reader must take as
// well. The spur's SURFACEWIDTH is matched together with ENDSPUR, because the revetment has a card
// with the same text.
INSTANTIATE_TEST_SUITE_P(
    Designs, RiprapDesignTest,
    ::testing::Values(
        RiprapDesignCase{"RevetmentInALargeBend",
                         ERiprapCalcs::REVETMENT,
                         {{"CURVERADIUS          300.000000", "CURVERADIUS          15000"},
                          {"SURFACEWIDTH         100.000000", "SURFACEWIDTH         2000"}}},
        RiprapDesignCase{"SpurInALargeBend",
                         ERiprapCalcs::SPUR,
                         {{"CURVERADIUS          400.000000", "CURVERADIUS          15000"},
                          {"\tSURFACEWIDTH         100.000000\n\tENDSPUR",
                           "\tSURFACEWIDTH         2000\n\tENDSPUR"}}},
        RiprapDesignCase{
            "SpurInAStraightReach",
            ERiprapCalcs::SPUR,
            {{"CURVERADIUS          400.000000", "CURVERADIUS          999999999.000000"}}},
        RiprapDesignCase{
            "BendwayWeirsOnALargeRiver",
            ERiprapCalcs::BENDWAY,
            {{"SELTYPE              1\n\tBENDWAYWEIR", "SELTYPE              0\n\tBENDWAYWEIR"},
             {"WIDTHMEAN            100.000000", "WIDTHMEAN            2000"},
             {"RADIUSCURVATURE      500.000000", "RADIUSCURVATURE      15000"},
             {"TRANSVERSESLOPE      0.000000", "TRANSVERSESLOPE      0.2"},
             {"TRANSITIONSLOPE      0.000000", "TRANSITIONSLOPE      0.5"},
             {"ANGLEOFPROJECTION    20.000000", "ANGLEOFPROJECTION    70"},
             // W/10 to W/4; Sc = 1.5 L (R/W)^0.8 (L/W)^0.3 = 1276.70 ft, so from 4 L = 1200
             // to 5 L = 1500 ft.
             {"LENGTH               20.000000", "LENGTH               300"},
             {"SPACING              0.000000", "SPACING              1300"}}},
        RiprapDesignCase{"EmbankmentOfALongRoad",
                         ERiprapCalcs::EMBANKMENT,
                         {{"RIPRAPTOTALDISCHARGE 10.000000", "RIPRAPTOTALDISCHARGE 50000"},
                          {"WEIRC                3.000000", "WEIRC                2.6"},
                          {"OVERTOPLENGTH        10.000000", "OVERTOPLENGTH        12000"}}}),
    [](const ::testing::TestParamInfo<RiprapDesignCase>& info) { return info.param.name; });

// A structure, wave, channel, weir or filter cut short inside the analysis leaves it
// incomplete: the nested block's reader says so, and the analysis passes it on.
TEST_F(RiprapAnalysisTest, NestedBlockCutShortMakesTheAnalysisIncomplete) {
  // Taking out one end line makes the nested reader run on through the lines that follow, to the
  // end of the text. The list covers the structures' inner blocks as well as the channel, weir and
  // filter.
  for (const char* end : {"\tENDPIER\n", "\tENDWAVE\n", "\tENDBENDWAYWEIR\n", "\tENDCHECKDROP\n",
                          "ENDCHANNELCALC\n", "ENDWEIRCALC\n", "ENDFILTER\n"}) {
    SCOPED_TRACE(end);
    ScratchFile in(Replaced(TenStructures(), end, ""));
    ERiprapCalcs analysis;
    EXPECT_FALSE(analysis.ReadFromFile(in.get()));
    // A failed read does not undo what was read: the selection is still there, so a damaged file
    // gives the user what it holds.
    EXPECT_EQ(analysis.GetSelChannel(), 3);
  }
}

TEST_F(RiprapAnalysisTest, LowerCaseKeywordsAndCrLfReadAlike) {
  // Keywords are in lower case, lines end in CR LF, and one space stands where the writer pads to
  // a column. The block is also short, and the structures it leaves out do not make the read fail.
  // Type 3 is the spur and selection 1 is no source.
  const std::string block =
      "riprapname \"Lower\"\r\nstructuretype 3\r\nselchannel 1\r\n\tspur\r\n"
      "\t\triprapsafetyfactor 1.2\r\n\t\tendbaseclass\r\n\tspurdepth 8\r\n\tvelocityc 1.4\r\n"
      "\tendspur\r\nendriprapcalc\r\n";
  ScratchFile in(block);
  ERiprapCalcs analysis;
  ASSERT_TRUE(analysis.ReadFromFile(in.get()));
  EXPECT_EQ(analysis.GetName(), "Lower");
  EXPECT_EQ(analysis.GetStructureType(), ERiprapCalcs::SPUR);
  EXPECT_EQ(analysis.GetSelChannel(), ERiprapCalcs::kNoSource);
  EXPECT_EQ(analysis.Spur().GetSafetyFactor(), 1.2);
  EXPECT_EQ(analysis.Spur().GetSpurDepth(), 8.0);
  EXPECT_EQ(analysis.Spur().GetVelocityCoeff(), 1.4);
}

TEST_F(RiprapAnalysisTest, BlockCutShortReadsItsCardsAndMakesTheReadIncomplete) {
  // Ends after a card of the abutment, without the end line of the structure or of the analysis.
  // The text keeps its opening line because the project reader below needs it; the direct read
  // gets it cut off.
  const std::string block =
      "\nRIPRAPCALC\nRIPRAPNAME           \"Cut\"\nSTRUCTURETYPE        2\n\tABUT\n"
      "\t\tRIPRAPSGRIPRAP       2.500000\n\t\tENDBASECLASS\n\tSETBACKLENGTH        50.000000\n";
  ScratchFile in(block.substr(std::string("\nRIPRAPCALC\n").size()));
  ERiprapCalcs analysis;
  EXPECT_FALSE(analysis.ReadFromFile(in.get()));
  EXPECT_EQ(analysis.GetName(), "Cut");
  EXPECT_EQ(analysis.GetStructureType(), ERiprapCalcs::ABUTMENT);
  EXPECT_EQ(analysis.Abutment().GetSpecificGravity(), 2.5);
  EXPECT_EQ(analysis.Abutment().GetSetBackLength(), 50.0);

  // The project reader reports the failure and still keeps the analysis in its list, so the cards
  // that were read are not lost with the end of the block.
  EXPECT_FALSE(ReadText(std::string(kProjectHeader) + block));
  EXPECT_EQ(EKorvaneProject::CountCalcsOfType(ZovCalcs::RIPRAP), 1);
}

TEST_F(RiprapAnalysisTest, ComputeShowsTheWaitCursorThroughTheCoreHook) {
  std::vector<bool> calls;
  // The hook holds a reference to the local list and outlives the test unless it is taken back.
  // The checks up to the reset must therefore be EXPECT: an ASSERT that fails would return early
  // and leave a hook that writes to a list that no longer exists.
  BusyCursor::SetBusyHook([&calls](bool busy) { calls.push_back(busy); });
  ERiprapCalcs analysis;
  RiprapTest::MakeBendRevetment(analysis.Revetment());
  EXPECT_TRUE(analysis.Compute());
  BusyCursor::SetBusyHook({});
  // One compute gives one pair, on and then off. A second pair, or a missing off that would leave
  // the wait cursor standing, fails the comparison.
  EXPECT_EQ(calls, (std::vector<bool>{true, false}));
}
