// The critical depth of a compound cross section is a minimum of specific energy: Q^2 T = g A^3
// holds where E = y + Q^2 / (2 g A^2) turns, at its minima (where the critical flow rises
// through the flow) and its maxima (where it falls through it) alike. The crossing of least
// specific energy is taken and the other minima are named. Checked against a solver written
// here from the ground line, which finds every crossing of each piece of depth between two
// ground levels (the critical flow falls and rises at most once there), over compound
// sections at flows around each ground level's critical flow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "calcs/channel/ChannelCalcs.h"
#include "core/KorvaneProject.h"
#include "tests/common/CompoundSectionChannel.h"
#include "tests/common/CompoundSectionHand.h"
#include "tests/common/TestSupport.h"

namespace {

using ChannelCalcs::EChannelCalcs;
using CompoundSectionHand::GroundLine;
using CompoundSectionHand::Wet;
using CompoundSectionHand::WetAt;

constexpr double kG = 32.2;          // ft/s^2, as the channel's equations take it
constexpr double kDeepest = 1000.0;  // ft

// Benches 50 ft wide each side that rise to a hump 0.2 ft high halfway across and fall
// beyond it, beside a 4-ft bottom 1 ft deep; benches each side rising 0.3 ft over 100 ft.
const GroundLine kHump{"Hump",
                       {0, 6.6, 56.6, 106.6, 109.6, 113.6, 116.6, 166.6, 216.6, 223.2},
                       {3.3, 1.1, 1.3, 1.0, 0, 0, 1.0, 1.3, 1.1, 3.3}};
const GroundLine kRising{
    "Rising", {0, 6, 106, 109, 113, 116, 216, 222}, {3.3, 1.3, 1.0, 0, 0, 1.0, 1.3, 3.3}};

double CriticalFlowAt(const GroundLine& ground, double y) {
  const Wet wet = WetAt(ground, y);
  return std::sqrt(kG * wet.area * wet.area * wet.area / wet.topWidth);
}

double EnergyAt(const GroundLine& ground, double y, double flow) {
  const double area = WetAt(ground, y).area;
  return y + flow * flow / (2.0 * kG * area * area);
}

std::vector<double> Cuts(const GroundLine& ground) {
  std::vector<double> cuts = ground.elevations;
  cuts.push_back(kDeepest);
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
  cuts.front() = 1e-9;
  return cuts;
}

// The depths (ft) at which the specific energy has a local minimum and the flow is critical,
// shallow to deep: the crossings of the critical flow rising through the flow.
std::vector<double> HandMinima(const GroundLine& ground, double flow) {
  std::vector<double> minima;
  for (const double root : CompoundSectionHand::RootsByPieces(
           Cuts(ground),
           [&](std::size_t, double y) { return std::optional<double>(CriticalFlowAt(ground, y)); },
           flow)) {
    if (CriticalFlowAt(ground, root * (1.0 - 1e-7)) < flow &&
        CriticalFlowAt(ground, root * (1.0 + 1e-7)) >= flow)
      minima.push_back(root);
  }
  return minima;
}

// The flows (cfs) around which the crossings change: the critical flow just under and just
// over each ground level, and at its lowest inside each piece.
std::vector<double> FlowsAroundTheLevels(const GroundLine& ground) {
  std::vector<double> flows;
  const std::vector<double> cuts = Cuts(ground);
  const auto critical = [&](double y) { return CriticalFlowAt(ground, y); };
  for (std::size_t i = 1; i + 1 < cuts.size(); ++i) {
    for (const double level :
         {cuts[i] * (1.0 - 1e-6), cuts[i] * (1.0 + 1e-6),
          CompoundSectionHand::TurnBetween(critical, cuts[i] * (1.0 + 1e-9), cuts[i + 1], false)}) {
      for (const double share : {0.9, 0.99, 1.01, 1.1})
        flows.push_back(critical(level) * share);
    }
  }
  return flows;
}

class ChannelCriticalEnergyTest : public ::testing::TestWithParam<const GroundLine*> {};

// Every flow takes the hand's minimum of least specific energy within 1e-6 of itself, with its
// velocity and top width, and names every other minimum with its energy; some flows have more
// than one minimum.
TEST_P(ChannelCriticalEnergyTest, TheCriticalDepthHasTheLeastSpecificEnergyOfTheMinima) {
  const GroundLine& ground = *GetParam();
  int several = 0;
  for (const double flow : FlowsAroundTheLevels(ground)) {
    SCOPED_TRACE("Q " + std::to_string(flow));
    const std::vector<double> minima = HandMinima(ground, flow);
    ASSERT_FALSE(minima.empty());
    const double taken = *std::min_element(minima.begin(), minima.end(), [&](double a, double b) {
      return EnergyAt(ground, a, flow) < EnergyAt(ground, b, flow);
    });
    EChannelCalcs channel;
    CompoundSectionHand::MakeSection(channel, ground, 0.035, 0.01, flow);
    ASSERT_TRUE(channel.Calculate(true));
    EXPECT_NEAR(channel.GetCritDepth(), taken, 1e-6 * taken);
    const Wet wet = WetAt(ground, taken);
    EXPECT_NEAR(channel.GetCritVelocity(), flow / wet.area, 1e-6 * flow / wet.area);
    EXPECT_NEAR(channel.GetCritTopWidth(), wet.topWidth, 1e-6 * wet.topWidth);
    const std::vector<EChannelCalcs::CriticalMinimum>& others = channel.GetOtherCriticalMinima();
    ASSERT_EQ(others.size() + 1, minima.size());
    std::size_t other = 0;
    for (const double minimum : minima) {
      if (minimum == taken)
        continue;
      EXPECT_NEAR(others[other].depth, minimum, 1e-6 * minimum);
      EXPECT_NEAR(others[other].energy, EnergyAt(ground, minimum, flow), 1e-6 * minimum);
      ++other;
    }
    several += minima.size() > 1 ? 1 : 0;
  }
  EXPECT_GT(several, 0);
}

INSTANTIATE_TEST_SUITE_P(Sections, ChannelCriticalEnergyTest,
                         ::testing::Values(&CompoundSectionHand::kBothBenches,
                                           &CompoundSectionHand::kOneBench,
                                           &CompoundSectionHand::kNarrowBenches, &kHump, &kRising),
                         [](const ::testing::TestParamInfo<const GroundLine*>& info) {
                           return std::string(info.param->name);
                         });

struct NamedCase {
  const GroundLine* ground;
  double flow;         // cfs
  double taken;        // ft
  double takenEnergy;  // ft
  double named;        // ft, the other minimum of highest energy
  double namedEnergy;  // ft
};

// A depth as the channel's results show it: 4 decimals in ft, 5 in m.
std::string Shown(double feet, bool si) {
  char text[32];
  std::snprintf(text, sizeof text, si ? "%.5f m" : "%.4f ft", si ? feet * 0.3048 : feet);
  return text;
}

// The hump at 25.795 cfs: crossings at 0.870, 1.030, 1.099, 1.102 and 1.124 ft, of which 0.8704
// ft has the least energy (1.1824 ft; A 5.76 ft^2) and 1.1239 ft (1.2102 ft) is named; the two
// benches at 24.672 cfs: 1.0565 ft (1.1542 ft) and 0.8492 ft (1.1549 ft) named; in the message
// that batch prints and in the warnings of the dialog and the report, in both unit systems. The
// note names the critical depth as a depth and its energy as an energy (0.26531 m, specific
// energy 0.36040 m on the hump), never the energy alone where the depth belongs.
TEST(ChannelCriticalEnergy, TheOtherMinimaAreNamedWithTheirEnergies) {
  const NamedCase cases[] = {
      {&kHump, 25.795, 0.8704, 1.1824, 1.1239, 1.2102},
      {&CompoundSectionHand::kBothBenches, 24.672, 1.0565, 1.1542, 0.8492, 1.1549}};
  for (const bool si : {false, true}) {
    for (const NamedCase& c : cases) {
      SCOPED_TRACE(std::string(c.ground->name) + (si ? " SI" : " U.S."));
      KorvaneProject::EKorvaneProject::SetUnits(si);
      EXPECT_NEAR(EnergyAt(*c.ground, c.taken, c.flow), c.takenEnergy, 0.0002);
      EChannelCalcs channel;
      CompoundSectionHand::MakeSection(channel, *c.ground, 0.035, 0.01, c.flow);
      TestSupport::MessageCollector messages;
      ASSERT_TRUE(channel.Calculate(false));
      EXPECT_NEAR(channel.GetCritDepth(), c.taken, 0.00006);
      const std::vector<EChannelCalcs::CriticalMinimum>& others = channel.GetOtherCriticalMinima();
      ASSERT_FALSE(others.empty());
      const auto named = std::find_if(others.begin(), others.end(), [&](const auto& other) {
        return std::fabs(other.depth - c.named) < 0.00006;
      });
      ASSERT_NE(named, others.end());
      EXPECT_NEAR(named->energy, c.namedEnergy, 0.00006);
      const std::string note = channel.OtherCriticalMinimaNote();
      EXPECT_NE(note.find(Shown(named->depth, si) + " (specific energy " +
                          Shown(EnergyAt(*c.ground, named->depth, c.flow), si) + ")"),
                std::string::npos)
          << note;
      const double critical = channel.GetCritDepth();
      const std::string ending =
          "; the critical depth is the one of least specific energy: " + Shown(critical, si) +
          " (specific energy " + Shown(EnergyAt(*c.ground, critical, c.flow), si) + ").";
      ASSERT_GE(note.size(), ending.size());
      EXPECT_EQ(note.substr(note.size() - ending.size()), ending) << note;
      bool printed = false;
      for (const auto& message : messages.Messages())
        printed = printed || message.text == note;
      EXPECT_TRUE(printed);
      const std::vector<std::string> warnings = channel.ResultWarnings();
      EXPECT_NE(std::find(warnings.begin(), warnings.end(), note), warnings.end());
    }
  }
  KorvaneProject::EKorvaneProject::SetUnits(false);
}

}  // namespace
