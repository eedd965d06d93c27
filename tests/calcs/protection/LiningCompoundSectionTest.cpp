// A lining on a compound cross section: where the water rises onto a flat bench the top width
// and the wetted perimeter jump, and the section's flow drops before it rises again as the
// bench fills, so that a flow below the one at the bench's level has a depth in the main
// channel and a deeper one on the bench. Every depth that carries the flow is a root, the
// deepest is used and the shallower ones are named. Checked against a solver written here
// from the ground line and HEC-15's relations (grass: n = 0.213 Cn (gamma R S)^-0.4; riprap:
// Bathurst from a mean depth of 0.3 D50 up to 1.5 D50, Blodgett above), which scans each
// stretch of smooth geometry and of one relation on its own in fine steps and bisects each
// crossing, over flows in fine steps around the flow at each bench's level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/protection/LiningCalcs.h"
#include "calcs/protection/LiningWarnings.h"
#include "tests/common/TestSupport.h"

using LiningCalcs::ELiningCalcs;

namespace {

constexpr double kUnitWeight = 62.4;  // lb/ft^3
constexpr double kSectionTop = 3.0;   // ft, every section's highest point
constexpr double kDeepest = 1000.0;   // ft, the deepest the channel takes

// A ground line whose lowest point lies at elevation 0, with vertical walls above its ends.
struct GroundLine {
  const char* name;
  std::vector<double> stations;    // ft
  std::vector<double> elevations;  // ft
};

struct Wet {
  double area = 0.0;       // ft^2
  double topWidth = 0.0;   // ft
  double perimeter = 0.0;  // ft
};

// The wet section at a depth y (ft): a segment lies dry up to its lower end's elevation, so
// that a bench takes water only above its own level.
Wet WetAt(const GroundLine& ground, double y) {
  Wet wet;
  wet.perimeter += std::max(y - ground.elevations.front(), 0.0);
  wet.perimeter += std::max(y - ground.elevations.back(), 0.0);
  for (std::size_t i = 1; i < ground.stations.size(); ++i) {
    const double width = ground.stations[i] - ground.stations[i - 1];
    const double low = std::min(ground.elevations[i - 1], ground.elevations[i]);
    const double high = std::max(ground.elevations[i - 1], ground.elevations[i]);
    if (!(y > low))
      continue;
    if (y >= high) {
      wet.area += width * (y - (low + high) / 2.0);
      wet.topWidth += width;
      wet.perimeter += std::hypot(width, high - low);
    } else {
      const double wetWidth = width * (y - low) / (high - low);
      wet.area += wetWidth * (y - low) / 2.0;
      wet.topWidth += wetWidth;
      wet.perimeter += std::hypot(wetWidth, y - low);
    }
  }
  return wet;
}

enum Lining { kGrass, kRiprap };

// One design: a ground line lined with grass (0.333 ft, good condition) or riprap (of a D50),
// at a slope, carrying a flow.
struct Design {
  const GroundLine* ground;
  Lining lining;
  double d50;    // ft
  double slope;  // ft/ft
  double flow;   // cfs
};

// Which relation gives the n at y: -1 where none holds (riprap below a mean depth of 0.3
// D50), 0 for grass or Bathurst's, 1 for Blodgett's.
int RelationAt(const Design& design, double y) {
  if (design.lining == kGrass)
    return 0;
  const Wet wet = WetAt(*design.ground, y);
  const double relative = wet.area / wet.topWidth / design.d50;
  if (relative < 0.3)
    return -1;
  return relative > 1.5 ? 1 : 0;
}

// The flow (cfs) that Manning's equation carries at y with the relation's n, the lining
// carrying q (cfs).
double FlowWith(const Design& design, int relation, double y, double q) {
  const Wet wet = WetAt(*design.ground, y);
  const double r = wet.area / wet.perimeter;
  const double s = design.slope;
  double n = 0.0;
  if (design.lining == kGrass) {
    const double cn = 0.237 * std::pow(9.0, 0.1) * std::pow(0.333, 0.528);
    n = 0.213 * cn * std::pow(kUnitWeight * r * s, -0.4);
  } else {
    const double da = wet.area / wet.topWidth;
    const double t = wet.topWidth;
    if (relation == 1) {
      n = 0.262 * std::pow(da, 1.0 / 6.0) / (2.25 + 5.23 * std::log10(da / design.d50));
    } else {
      const double d50 = design.d50;
      const double froude = q / wet.area / std::sqrt(32.2 * da);
      const double b = 1.14 * std::pow(d50 / t, 0.453) * std::pow(da / d50, 0.814);
      const double fFroude = std::pow(0.28 * froude / b, std::log10(0.755 / b));
      const double fReg =
          13.434 * std::pow(t / d50, 0.492) * std::pow(b, 1.025 * std::pow(t / d50, 0.118));
      const double fCg = std::pow(t / da, -b);
      n = 1.49 * std::pow(da, 1.0 / 6.0) / (std::sqrt(32.2) * fFroude * fReg * fCg);
    }
  }
  return 1.486 / n * wet.area * std::pow(r, 2.0 / 3.0) * std::sqrt(s);
}

// Every depth (ft) that carries the design flow, shallow to deep. The depth range is cut at
// each ground point's elevation; each piece is scanned from just above its lower end to its
// upper end (where a bench there is still dry), in steps of 0.5 % (2 % above the banks),
// a change of relation inside a step splits it, and each part is taken with its own relation
// up to its end, so that no step of the flow is taken for a root.
std::vector<double> HandRoots(const Design& design) {
  std::vector<double> cuts = design.ground->elevations;
  cuts.push_back(1e-4);
  cuts.push_back(kDeepest);
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
  const double q = design.flow;
  std::vector<double> roots;
  const auto bisect = [&](int relation, double low, double high) {
    const bool rising = FlowWith(design, relation, low, q) < q;
    for (int i = 0; i < 80; ++i) {
      const double middle = 0.5 * (low + high);
      ((FlowWith(design, relation, middle, q) < q) == rising ? low : high) = middle;
    }
    return high;
  };
  const auto crossingsOf = [&](int relation, double from, double to) {
    if (relation >= 0 &&
        (FlowWith(design, relation, from, q) < q) != (FlowWith(design, relation, to, q) < q)) {
      roots.push_back(bisect(relation, from, to));
    }
  };
  for (std::size_t piece = 1; piece < cuts.size(); ++piece) {
    if (cuts[piece - 1] < 1e-4)
      continue;
    double last = cuts[piece - 1] * (1.0 + 1e-12);
    while (last < cuts[piece]) {
      const double next = std::min(last * (last < kSectionTop ? 1.005 : 1.02), cuts[piece]);
      const int before = RelationAt(design, last);
      const int after = RelationAt(design, next);
      if (before == after) {
        crossingsOf(before, last, next);
      } else {
        double low = last;
        double high = next;
        for (int i = 0; i < 80; ++i) {
          const double middle = 0.5 * (low + high);
          (RelationAt(design, middle) == before ? low : high) = middle;
        }
        crossingsOf(before, last, low);
        crossingsOf(after, high, next);
      }
      last = next;
    }
  }
  return roots;
}

// The flow (cfs) that the lining carries with the water at y: a fixed point, since
// Bathurst's n depends on the flow (its Froude number's exponent is under 1).
double FlowCarriedAt(const Design& design, double y) {
  double q = 1.0;
  for (int i = 0; i < 100; ++i)
    q = FlowWith(design, RelationAt(design, y), y, q);
  return q;
}

void MakeDesign(ELiningCalcs& calc, const Design& design) {
  ChannelCalcs::EChannelCalcs& channel = calc.OwnChannel();
  channel.SetChannelType(ChannelCalcs::CROSS_SECTION);
  channel.SetLongSlope(design.slope);
  channel.SetFlow(design.flow);
  channel.SetManningsN(0.035);
  ChannelCalcs::EIrregularChannelData& section = channel.GetCrossSection();
  section.ResizeLists(static_cast<int>(design.ground->stations.size()));
  section.stations = design.ground->stations;
  section.elevations = design.ground->elevations;
  section.mannings.assign(design.ground->stations.size(), 0.035);
  section.slope = design.slope;
  calc.SetLiningType(design.lining == kGrass ? LiningCalcs::VEGETATION : LiningCalcs::RIPRAP);
  calc.Riprap().m_d50 = design.d50;
}

// A 4-ft bottom with 3H:1V sides 1 ft deep, a 20-ft bench each side at +1 ft, banks 3H:1V
// up to +3 ft; the same with the bench on the left only; and with benches 2 ft wide.
const GroundLine kBothBenches{
    "BothBenches", {0, 6, 26, 29, 33, 36, 56, 62}, {3, 1, 1, 0, 0, 1, 1, 3}};
const GroundLine kOneBench{"OneBench", {0, 6, 26, 29, 33, 42}, {3, 1, 1, 0, 0, 3}};
const GroundLine kNarrowBenches{
    "NarrowBenches", {0, 6, 8, 11, 15, 18, 20, 26}, {3, 1, 1, 0, 0, 1, 1, 3}};

struct SectionCase {
  const GroundLine* ground;
  Lining lining;
  double d50;    // ft
  double slope;  // ft/ft
};

class LiningCompoundSectionTest : public ::testing::TestWithParam<SectionCase> {};

// Flows from 30 % below to 1 % above the flow at the benches' level (coarsely, then in steps
// of 0.25 % from 3 % below) each take the deepest hand depth within 1e-6 of itself and name
// every shallower one, or have none and are refused; some take a depth on the bench and name
// one in the main channel.
TEST_P(LiningCompoundSectionTest, FlowsAroundTheBenchLevelTakeTheHandDepths) {
  const SectionCase& c = GetParam();
  const double benchFlow = FlowCarriedAt({c.ground, c.lining, c.d50, c.slope, 0.0}, 1.0);
  // Half steps off the bench's flow itself, whose depth would lie on the bench to the bit.
  std::vector<double> shares = {0.7, 0.85};
  for (int step = -12; step < 4; ++step)
    shares.push_back(1.0 + 0.0025 * (step + 0.5));
  int onTheBench = 0;
  for (const double share : shares) {
    const Design design{c.ground, c.lining, c.d50, c.slope, benchFlow * share};
    SCOPED_TRACE("Q " + std::to_string(design.flow));
    const std::vector<double> hand = HandRoots(design);
    ELiningCalcs calc;
    MakeDesign(calc, design);
    // A flow that falls in the step of riprap's n between its relations has no depth.
    const bool computed = calc.ComputeData(true);
    EXPECT_EQ(computed, !hand.empty()) << calc.GetFailureReason();
    if (!computed || hand.empty())
      continue;
    EXPECT_NEAR(calc.GetLiningDepth(), hand.back(), 1e-6 * hand.back());
    const std::vector<double>& shallower = calc.GetShallowerDepths();
    EXPECT_EQ(shallower.size() + 1, hand.size());
    for (std::size_t i = 0; i < shallower.size() && i + 1 < hand.size(); ++i)
      EXPECT_NEAR(shallower[i], hand[i], 1e-6 * hand[i]);
    onTheBench += hand.size() > 1 && hand.back() > 1.0 && hand.front() < 1.0 ? 1 : 0;
  }
  EXPECT_GT(onTheBench, 0);
}

INSTANTIATE_TEST_SUITE_P(Sections, LiningCompoundSectionTest,
                         ::testing::Values(SectionCase{&kBothBenches, kGrass, 0.0, 0.02},
                                           SectionCase{&kBothBenches, kRiprap, 0.5, 0.02},
                                           SectionCase{&kOneBench, kGrass, 0.0, 0.05},
                                           SectionCase{&kOneBench, kRiprap, 0.1, 0.02},
                                           SectionCase{&kNarrowBenches, kGrass, 0.0, 0.02},
                                           SectionCase{&kNarrowBenches, kRiprap, 0.25, 0.05}),
                         [](const ::testing::TestParamInfo<SectionCase>& info) {
                           return std::string(info.param.ground->name) +
                                  (info.param.lining == kGrass ? "Grass" : "Riprap");
                         });

// The benches on both sides in grass at S 0.02 and 7.708 cfs: 1.024 ft on the benches (n
// 0.0666: A 8.204 ft^2, P 50.48 ft, R 0.1625 ft), with 0.542 ft in the main channel named,
// in the message that batch prints and in the warning of the dialog and the report.
TEST(LiningCompoundSection, TheBenchDepthIsTakenAndTheMainChannelDepthNamed) {
  ELiningCalcs calc;
  MakeDesign(calc, {&kBothBenches, kGrass, 0.0, 0.02, 7.708});
  TestSupport::MessageCollector messages;
  ASSERT_TRUE(calc.Compute()) << calc.GetFailureReason();
  EXPECT_NEAR(calc.Vegetation().m_depth, 1.024, 0.0006);
  EXPECT_NEAR(calc.Vegetation().m_manningsN, 0.0666, 0.00006);
  EXPECT_NEAR(calc.Vegetation().m_area, 8.204, 0.0006);
  EXPECT_NEAR(calc.Vegetation().m_wettedPerimeter, 50.48, 0.006);
  ASSERT_EQ(calc.GetShallowerDepths().size(), 1u);
  EXPECT_NEAR(calc.GetShallowerDepths()[0], 0.542, 0.0006);
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_NE(messages.Messages()[0].text.find("0.542 ft"), std::string::npos)
      << messages.Messages()[0].text;
  const LiningCalcs::LiningOutcome outcome = LiningCalcs::ComputeCollectingMessages(calc);
  ASSERT_TRUE(outcome.computed);
  EXPECT_EQ(LiningCalcs::OutcomeWarnings(calc, outcome),
            std::vector<std::string>{"A shallower depth also satisfies the lining's relations: "
                                     "0.542 ft; the deepest is used."});
}

}  // namespace
