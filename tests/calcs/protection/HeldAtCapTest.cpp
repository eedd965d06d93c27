// Every relation of the channel and lining engines that holds a coefficient at a cap or a
// floor says so beside its result, or refuses: a grass lining of each retardance class whose
// relation gives an n over 0.5 (or none) is computed at 0.5 and says that it is held there
// and what the relation gives; a gabion mattress thicker than 1.5 ft counts at 1.5 ft in its
// permissible shear and says so; stone under the shallowest mean depth of Bathurst's relation
// (0.3 D50) is refused. The members are taken from the lining codes and the lining types, so
// that one nobody listed here fails by name. Checked against hand solutions of the ground
// line and the relations, in the batch messages and in the warnings that the dialog and the
// report show, in both unit systems.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/ChannelNames.h"
#include "calcs/protection/LiningCalcs.h"
#include "calcs/protection/LiningWarnings.h"
#include "core/KorvaneProject.h"
#include "tests/calcs/protection/LiningTestSupport.h"
#include "tests/common/CompoundSectionChannel.h"
#include "tests/common/CompoundSectionHand.h"
#include "tests/common/TestSupport.h"

namespace {

using ChannelCalcs::EChannelCalcs;
using CompoundSectionHand::GroundLine;
using KorvaneProject::EKorvaneProject;
using LiningCalcs::ELiningCalcs;

constexpr double kCap = 0.5;  // the grass n where the retardance relation gives more
// The relation's constant a of n = R^(1/6) / (a + 19.97 log10(R^1.4 S^0.4)), classes A to E.
constexpr double kClassA[] = {15.8, 23.0, 30.2, 34.6, 37.7};

// A 20-ft bench at the lowest level beside a 4-ft main channel whose bottom lies 0.5 ft
// above it, banks 2H:1V.
const GroundLine kLowBench{"LowBench", {0, 6, 26, 27, 31, 37}, {3.5, 0, 0, 0.5, 0.5, 3.5}};
constexpr double kGrassSlope = 0.05;

double RelationN(int grassClass, double r) {
  return std::pow(r, 1.0 / 6.0) /
         (kClassA[grassClass] + 19.97 * std::log10(std::pow(r, 1.4) * std::pow(kGrassSlope, 0.4)));
}

bool RelationHolds(double n) {
  return std::isfinite(n) && n >= 0.0 && n <= kCap;
}

// The n the grass takes at a depth y (ft): the relation's, or the cap where it gives more.
double GrassN(int grassClass, double y) {
  const CompoundSectionHand::Wet wet = CompoundSectionHand::WetAt(kLowBench, y);
  const double n = RelationN(grassClass, wet.area / wet.perimeter);
  return RelationHolds(n) ? n : kCap;
}

struct Seen {
  bool computed = false;
  std::vector<std::string> messages;  // what a batch compute says
  std::vector<std::string> warnings;  // what the dialog shows and the report prints
  std::string reason;                 // why a lining was refused
  double mattressShear = 0.0;         // lb/ft^2, a gabion's mattress permissible shear
  double submerged = 0.0;             // lb/ft^3, the stone's weight under water
};

bool Has(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// A grass-lined channel of the class on the low bench at the flow (cfs): the taken depth is
// the deepest hand depth that carries the flow at the grass n, every one of them carried
// only at the cap, and the note names the cap and the relation's n there, in the batch
// messages and the warnings.
void GrassHeldAtCap(int grassClass, double flow) {
  SCOPED_TRACE("class " + std::string(1, static_cast<char>('A' + grassClass)) + " at " +
               std::to_string(flow) + " cfs");
  const std::vector<double> roots = CompoundSectionHand::RootsByPieces(
      {1e-9, 0.5, 3.5, 1000.0},
      [&](std::size_t, double y) {
        return std::optional<double>(
            CompoundSectionHand::ManningFlow(kLowBench, y, GrassN(grassClass, y), kGrassSlope));
      },
      flow);
  ASSERT_FALSE(roots.empty());
  for (const double root : roots) {
    const CompoundSectionHand::Wet wet = CompoundSectionHand::WetAt(kLowBench, root);
    EXPECT_FALSE(RelationHolds(RelationN(grassClass, wet.area / wet.perimeter))) << root;
  }
  EChannelCalcs channel;
  CompoundSectionHand::MakeSection(channel, kLowBench, 0.035, kGrassSlope, flow);
  channel.SetUseLining(true);
  channel.SetOverride(false);
  channel.SetLiningType(ChannelCalcs::VEGETATIVE_CLASS_A + grassClass);
  TestSupport::MessageCollector batch;
  ASSERT_TRUE(channel.Calculate(false));
  const double depth = roots.back();
  EXPECT_NEAR(channel.GetChannelDepth(), depth, 1e-6 * depth);
  EXPECT_EQ(channel.GetManningsN(), kCap);
  const CompoundSectionHand::Wet wet = CompoundSectionHand::WetAt(kLowBench, depth);
  const double relation = RelationN(grassClass, wet.area / wet.perimeter);
  std::string gives = "gives no finite n";
  if (std::isfinite(relation) && relation > kCap) {
    char text[32];
    std::snprintf(text, sizeof text, "gives %.3f", relation);
    gives = text;
  }
  const std::string note = channel.CappedNNote();
  EXPECT_EQ(note.find("The grass n is held at its cap of 0.5"), 0u) << note;
  EXPECT_NE(note.find("the retardance relation " + gives), std::string::npos) << note;
  EXPECT_NE(note.find("no depth carries this flow with the relation's own n"), std::string::npos)
      << note;
  std::vector<std::string> said;
  for (const auto& message : batch.Messages())
    said.push_back(message.text);
  EXPECT_TRUE(Has(said, note));
  EXPECT_TRUE(Has(channel.ResultWarnings(), note));
}

// The lining on its own trapezoid (B ft, Z 3, S, Q cfs), computed as the dialog and a batch
// run compute it.
Seen ComputeLining(int type, double bottom, double slope, double flow,
                   const std::function<void(ELiningCalcs&)>& set) {
  ELiningCalcs calc;
  LiningTest::MakeTrapezoid(calc.OwnChannel(), bottom, 3.0, slope, flow);
  calc.SetLiningType(type);
  set(calc);
  Seen seen;
  {
    TestSupport::MessageCollector batch;
    seen.computed = calc.Compute();
    for (const auto& message : batch.Messages())
      seen.messages.push_back(message.text);
  }
  const LiningCalcs::LiningOutcome outcome = LiningCalcs::ComputeCollectingMessages(calc);
  seen.warnings = LiningCalcs::OutcomeWarnings(calc, outcome);
  seen.reason = calc.GetFailureReason();
  seen.mattressShear = calc.Gabion().m_mattressPermissibleShear;
  seen.submerged = calc.Gabion().m_gammaStone - calc.Gabion().m_gammaWater;
  return seen;
}

const std::string kStoneTooLarge =
    "The stone is too large for this flow by the lining's n relations (from a mean depth of "
    "0.3 D50).";

// A steep ditch (B 2 ft, S 0.08) whose 1 cfs stands under 0.3 D50 of 1-ft stone: refused.
void StoneUnderBathurstsFloor(int type) {
  const Seen seen = ComputeLining(type, 2.0, 0.08, 1.0, [](ELiningCalcs& calc) {
    calc.Riprap().m_d50 = 1.0;
    calc.Gabion().m_d50 = 1.0;
    calc.Gabion().m_mattressThickness = 1.0;
  });
  EXPECT_FALSE(seen.computed);
  EXPECT_EQ(seen.reason, kStoneTooLarge);
  EXPECT_TRUE(Has(seen.messages, kStoneTooLarge));
  EXPECT_TRUE(Has(seen.warnings, kStoneTooLarge));
}

// A gabion mattress 2 ft thick (0.6096 m) on a ditch of B 4 ft, S 0.02 at 50 cfs: its
// permissible shear is the hand's 0.0091 (gs - gw)(1.5 + 4.07) and the note says so.
void MattressHeldAtCap() {
  const bool si = EKorvaneProject::GetUnits();
  const Seen seen = ComputeLining(LiningCalcs::GABION, 4.0, 0.02, 50.0, [](ELiningCalcs& c) {
    c.Gabion().m_d50 = 0.5;
    c.Gabion().m_mattressThickness = 2.0;
  });
  ASSERT_TRUE(seen.computed) << seen.reason;
  EXPECT_NEAR(seen.mattressShear, 0.0091 * seen.submerged * (1.5 + 4.07), 1e-12);
  const std::string note =
      std::string(
          "The mattress's permissible shear is computed with its thickness held at the "
          "cap of ") +
      (si ? "0.457 m (the 0.610 m entered)" : "1.500 ft (the 2.000 ft entered)") +
      ": a thicker mattress adds no strength.";
  EXPECT_TRUE(Has(seen.messages, note)) << (seen.messages.empty() ? "" : seen.messages[0]);
  EXPECT_TRUE(Has(seen.warnings, note)) << (seen.warnings.empty() ? "" : seen.warnings[0]);
  // Under the cap nothing is said.
  const Seen thin = ComputeLining(LiningCalcs::GABION, 4.0, 0.02, 50.0, [](ELiningCalcs& c) {
    c.Gabion().m_d50 = 0.5;
    c.Gabion().m_mattressThickness = 1.0;
  });
  ASSERT_TRUE(thin.computed);
  for (const std::string& warning : thin.warnings)
    EXPECT_EQ(warning.find("mattress"), std::string::npos) << warning;
}

// Each member: what drives its relation to the cap or floor and what it must say. A relation
// without one (the lining's grass n by its own relation, a product's n) is said to have none,
// and its range of n refuses the rest.
std::map<std::string, std::function<void()>> Walks() {
  std::map<std::string, std::function<void()>> walks;
  const std::vector<double> flows[] = {{0.5, 2.0, 6.0}, {0.5}, {0.2}, {0.1}, {0.05}};
  for (int grassClass = 0; grassClass < 5; ++grassClass) {
    walks[ChannelCalcs::kChannelLinings[ChannelCalcs::VEGETATIVE_CLASS_A + grassClass].reportName] =
        [grassClass, classFlows = flows[grassClass]] {
          for (const double flow : classFlows)
            GrassHeldAtCap(grassClass, flow);
        };
  }
  walks["lining 0"] = [] { StoneUnderBathurstsFloor(LiningCalcs::RIPRAP); };
  walks["lining 1"] = [] {};
  walks["lining 2"] = [] {};
  walks["lining 3"] = [] {
    StoneUnderBathurstsFloor(LiningCalcs::GABION);
    MattressHeldAtCap();
  };
  return walks;
}

// The members: every grass lining code of a channel, every lining type.
std::vector<std::string> Members() {
  std::vector<std::string> members;
  for (int code = 0; code < ChannelCalcs::LINING_COUNT; ++code) {
    if (ChannelCalcs::IsVegetativeClass(code))
      members.push_back(ChannelCalcs::kChannelLinings[code].reportName);
  }
  for (int type = 0; type < LiningCalcs::LINING_TYPE_COUNT; ++type)
    members.push_back("lining " + std::to_string(type));
  return members;
}

TEST(HeldAtCap, EveryRelationWithACapOrAFloorSaysSoOrRefuses) {
  const std::map<std::string, std::function<void()>> walks = Walks();
  for (const bool si : {false, true}) {
    EKorvaneProject::ResetAll();
    EKorvaneProject::SetUnits(si);
    for (const std::string& member : Members()) {
      SCOPED_TRACE(member + (si ? " SI" : " U.S."));
      const auto walk = walks.find(member);
      ASSERT_NE(walk, walks.end()) << member << " has no walk of its caps";
      walk->second();
    }
  }
  EKorvaneProject::ResetAll();
}

}  // namespace
