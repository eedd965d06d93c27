// A riprap structure's inputs taken from a project channel or weir, when that source no
// longer gives a value for them: its compute fails, its present shape lacks the quantity,
// or it was deleted. Each such input keeps what it took and is named as no longer given;
// the embankment's discharge is compared with the source it was taken from, in memory and
// after a save.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/WeirCalcs.h"
#include "calcs/protection/RiprapCalcs.h"
#include "calcs/protection/RiprapTakenValues.h"
#include "core/KorvaneProject.h"
#include "tests/calcs/protection/RiprapTestSupport.h"
#include "tests/common/TestSupport.h"

using ChannelCalcs::EChannelCalcs;
using KorvaneProject::EKorvaneProject;
using RiprapCalcs::ERiprapCalcs;
using RiprapCalcs::TakenSource;
using RiprapCalcs::TakenValueDifference;

namespace {

constexpr double kSlope = 0.005;  // ft/ft

// Manning's equation by hand: the depth (ft) at which a trapezoid of bottom b (ft) and
// side slopes z:1 carries the flow, n 0.013, by bisection to 1e-10 ft.
//   Q = 1.486 / n A R^(2/3) S^(1/2),  A = (b + z y) y,  P = b + 2 y sqrt(1 + z^2)
double TrapezoidDepth(double flow, double bottom, double z) {
  const auto carried = [bottom, z](double y) {
    const double area = (bottom + z * y) * y;
    const double perimeter = bottom + 2.0 * y * std::sqrt(1.0 + z * z);
    return 1.486 / 0.013 * area * std::pow(area / perimeter, 2.0 / 3.0) * std::sqrt(kSlope);
  };
  double low = 0.0;
  double high = 20.0;
  while (high - low > 1e-10) {
    const double middle = 0.5 * (low + high);
    (carried(middle) < flow ? low : high) = middle;
  }
  return 0.5 * (low + high);
}

// Sources, n 0.013 on a slope of 0.005, given their flow.
void Common(EChannelCalcs& channel, double flow) {
  channel.SetManningsN(0.013);
  channel.SetLongSlope(kSlope);
  channel.SetFlow(flow);
  channel.SetSolveFor(1);
}

// A circular pipe. A 3-ft pipe carries 30 cfs (it carries about 50 cfs at most); a 2-ft
// pipe carries at most about 17 cfs.
void Pipe(EChannelCalcs& channel, double diameter) {
  channel.SetChannelType(ChannelCalcs::CIRCULAR);
  channel.SetPipeDiameter(diameter);
  Common(channel, 30.0);
}

// A trapezoid of a 4-ft bottom and 2:1 sides carrying 30 cfs; its hidden pipe field holds
// 2.5 ft.
void Trapezoid(EChannelCalcs& channel) {
  channel.SetChannelType(ChannelCalcs::TRAPEZOIDAL);
  channel.SetChannelWidth(4.0);
  channel.SetSideSlope1(2.0);
  channel.SetSideSlope2(2.0);
  channel.SetPipeDiameter(2.5);
  Common(channel, 30.0);
}

// A cross section of a 10-ft flat bottom between banks of 0.2:1 up 5 ft, carrying 30 cfs:
// the trapezoid of b 10 ft and z 0.2 by hand. Its hidden trapezoid fields keep 4 ft.
void FlatBottomSection(EChannelCalcs& channel) {
  channel.SetChannelType(ChannelCalcs::CROSS_SECTION);
  ChannelCalcs::EIrregularChannelData& section = channel.GetCrossSection();
  section.pointCount = 4;
  section.ResizeLists(4);
  section.stations = {0.0, 1.0, 11.0, 12.0};
  section.elevations = {5.0, 0.0, 0.0, 5.0};
  section.mannings.assign(4, 0.013);
  Common(channel, 30.0);
}

// An input as the case expects it named: its caption, and what the source now gives (no
// value: none).
struct Named {
  const char* caption;
  std::function<double()> given;
};

std::function<double()> None() {
  return {};
}

// A structure on the project channel made by `before`, whose values it took as its dialog
// takes them on opening; the channel then changed by `after`. Every input named, in the
// order of the structure's grid.
struct SourceCase {
  const char* name;
  int type;
  void (*before)(EChannelCalcs&);
  void (*after)(EChannelCalcs&);
  std::vector<Named> named;
};

const SourceCase kCases[] = {
    {"ApronWhosePipeNoLongerCarriesItsFlow",
     ERiprapCalcs::CULVERT_APRON,
     [](EChannelCalcs& c) { Pipe(c, 3.0); },
     [](EChannelCalcs& c) { Pipe(c, 2.0); },
     {{"Flow", None()}, {"Culvert Diameter", None()}, {"Normal Depth in Culvert", None()}}},
    {"ApronWhosePipeBecameATrapezoid",
     ERiprapCalcs::CULVERT_APRON,
     [](EChannelCalcs& c) { Pipe(c, 3.0); },
     Trapezoid,
     {{"Culvert Diameter", None()},
      {"Normal Depth in Culvert", [] { return TrapezoidDepth(30.0, 4.0, 2.0); }}}},
    {"CheckDamWhoseTrapezoidBecameASection",
     ERiprapCalcs::CHECK_DAMS_DROP,
     Trapezoid,
     FlatBottomSection,
     {{"Channel Width", None()},
      {"Headwater Depth", [] { return TrapezoidDepth(30.0, 10.0, 0.2); }},
      {"Upstream Velocity",
       [] {
         const double y = TrapezoidDepth(30.0, 10.0, 0.2);
         return 30.0 / ((10.0 + 0.2 * y) * y);
       }}}},
    {"RevetmentWhoseChannelNoLongerComputes",
     ERiprapCalcs::REVETMENT,
     Trapezoid,
     [](EChannelCalcs& c) { c.SetManningsN(0.0); },
     {{"Local Depth of Flow", None()},
      {"Channel Cross-sectional Average Velocity", None()},
      {"Width of Water Surface at Upstream End of Channel Bend", None()}}},
};

class RiprapTakenSources : public RiprapTest::RiprapFixture,
                           public ::testing::WithParamInterface<SourceCase> {};

TEST_P(RiprapTakenSources, EachInputItsSourceNoLongerGivesIsNamedSo) {
  const SourceCase& c = GetParam();
  const int index = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  EChannelCalcs& channel = *EKorvaneProject::GetCalc<EChannelCalcs>(index, ZovCalcs::CHANNEL);
  c.before(channel);
  ASSERT_TRUE(channel.Compute());
  ERiprapCalcs riprap;
  riprap.SetStructureType(c.type);
  riprap.SetSelChannel(ERiprapCalcs::kFirstProjectSource);
  riprap.TransferChannelValues();
  ASSERT_TRUE(RiprapCalcs::TakeSourceValues(riprap, RiprapCalcs::HandedSourceValues(riprap),
                                            TakenSource::kChannel, false));
  ASSERT_TRUE(RiprapCalcs::TakenValueDifferences(riprap).empty());
  const ERiprapCalcs taken = riprap;

  c.after(channel);
  channel.Compute();
  const std::vector<TakenValueDifference> differences = RiprapCalcs::TakenValueDifferences(riprap);
  ASSERT_EQ(differences.size(), c.named.size());
  for (std::size_t i = 0; i < differences.size(); ++i) {
    SCOPED_TRACE(c.named[i].caption);
    const TakenValueDifference& difference = differences[i];
    EXPECT_EQ(difference.caption, c.named[i].caption);
    EXPECT_EQ(difference.source, TakenSource::kChannel);
    if (!c.named[i].given) {
      EXPECT_TRUE(difference.noLongerGiven);
      EXPECT_EQ(RiprapCalcs::TakenValueNote(difference, false),
                "the channel no longer gives a value");
    } else {
      EXPECT_FALSE(difference.noLongerGiven);
      EXPECT_NEAR(difference.given, c.named[i].given(), 1e-4);
    }
  }
  // The compute with messages names them, each input keeping what it took.
  const TestSupport::MessageCollector messages;
  riprap.Compute();
  ASSERT_FALSE(messages.Messages().empty());
  const std::string& said = messages.Messages().back().text;
  for (const Named& named : c.named) {
    if (!named.given) {
      EXPECT_NE(said.find(std::string(named.caption) + " is "), std::string::npos) << said;
    }
  }
  EXPECT_NE(said.find(": the channel no longer gives a value."), std::string::npos) << said;
  for (const TakenValueDifference& difference : differences) {
    EXPECT_GT(difference.taken, 0.0);
  }
  // The transfer takes what the source still gives and leaves the rest as taken.
  riprap.TransferChannelValues();
  RiprapCalcs::TakeSourceValues(riprap, RiprapCalcs::HandedSourceValues(riprap),
                                TakenSource::kChannel, true);
  for (const TakenValueDifference& difference : RiprapCalcs::TakenValueDifferences(riprap)) {
    EXPECT_TRUE(difference.noLongerGiven) << difference.caption;
  }
  if (c.type == ERiprapCalcs::CULVERT_APRON) {
    EXPECT_EQ(riprap.CulvertApron().GetDiameter(), taken.CulvertApron().GetDiameter());
  }
}

INSTANTIATE_TEST_SUITE_P(Sources, RiprapTakenSources, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

using RiprapTakenSourceMemory = RiprapTest::RiprapFixture;

// The project channel carries 50 cfs, the project weir (C 3.1, 10 ft, 1.2 ft of head)
// 3.1 x 10 x 1.2^1.5 = 40.7506 cfs.
struct EmbankmentSources {
  EChannelCalcs* channel;
  WeirCalcs::EWeirCalcs* weir;
};

EmbankmentSources AddEmbankmentSources() {
  EChannelCalcs& channel = *EKorvaneProject::GetCalc<EChannelCalcs>(
      EKorvaneProject::AddCalc(ZovCalcs::CHANNEL), ZovCalcs::CHANNEL);
  Trapezoid(channel);
  channel.SetFlow(50.0);
  EXPECT_TRUE(channel.Compute());
  auto& weir = *EKorvaneProject::GetCalc<WeirCalcs::EWeirCalcs>(
      EKorvaneProject::AddCalc(ZovCalcs::WEIR), ZovCalcs::WEIR);
  weir.SetWeirType(WeirCalcs::kRectangular);
  weir.SetCoeff(3.1);
  weir.SetLength(10.0);
  weir.SetHead(1.2);
  weir.SetSolveFor(WeirCalcs::kSolveForFlow);
  EXPECT_TRUE(weir.Compute());
  return {&channel, &weir};
}

// Each transfer button of the embankment takes its source's values as the dialog does.
void TransferFrom(ERiprapCalcs& riprap, TakenSource source) {
  riprap.TransferChannelValues();
  riprap.TransferWeirValues();
  RiprapCalcs::TakeSourceValues(riprap, RiprapCalcs::HandedSourceValues(riprap), source, true);
}

// The analysis written, and read back from its block.
ERiprapCalcs WrittenAndRead(const ERiprapCalcs& riprap, std::string& text) {
  text = TestSupport::Written(riprap);
  const std::string opening = "RIPRAPCALC\n";
  const TestSupport::ScratchFile body(text.substr(text.find(opening) + opening.size()));
  ERiprapCalcs read;
  EXPECT_TRUE(read.ReadFromFile(body.get()));
  return read;
}

TEST_F(RiprapTakenSourceMemory, TheEmbankmentsDischargeIsComparedWithTheSourceItCameFrom) {
  const EmbankmentSources sources = AddEmbankmentSources();
  ERiprapCalcs riprap;
  riprap.SetStructureType(ERiprapCalcs::EMBANKMENT);
  riprap.SetSelChannel(ERiprapCalcs::kFirstProjectSource);
  riprap.SetSelWeir(ERiprapCalcs::kFirstProjectSource);
  TransferFrom(riprap, TakenSource::kWeir);
  TransferFrom(riprap, TakenSource::kChannel);
  EXPECT_EQ(riprap.Embankment().GetTotalDischarge(), 50.0);
  // The weir's 40.75 cfs is not the discharge's source.
  EXPECT_TRUE(RiprapCalcs::TakenValueDifferences(riprap).empty());

  // Saved and read back, the discharge still came from the channel.
  std::string text;
  ERiprapCalcs read = WrittenAndRead(riprap, text);
  EXPECT_NE(text.find("\nEMBANKQFROMCHANNEL   1\n"), std::string::npos) << text;
  EXPECT_TRUE(RiprapCalcs::TakenValueDifferences(read).empty());

  sources.channel->SetFlow(80.0);
  ASSERT_TRUE(sources.channel->Compute());
  for (const ERiprapCalcs* analysis : {&riprap, &read}) {
    const std::vector<TakenValueDifference> differences =
        RiprapCalcs::TakenValueDifferences(*analysis);
    ASSERT_EQ(differences.size(), 1u);
    EXPECT_EQ(differences[0].caption, "Total Discharge");
    EXPECT_EQ(RiprapCalcs::TakenValueNote(differences[0], false),
              "the channel now gives 80.000 cfs; Transfer Values From Channel Calculator takes it");
  }

  // The weir's button takes its flow back: compared with the weir, and written as before.
  TransferFrom(riprap, TakenSource::kWeir);
  EXPECT_NEAR(riprap.Embankment().GetTotalDischarge(), 3.1 * 10.0 * std::pow(1.2, 1.5), 1e-9);
  EXPECT_TRUE(RiprapCalcs::TakenValueDifferences(riprap).empty());
  WrittenAndRead(riprap, text);
  EXPECT_EQ(text.find("EMBANKQFROMCHANNEL"), std::string::npos) << text;
  sources.weir->SetLength(12.0);
  ASSERT_TRUE(sources.weir->Compute());
  const std::vector<TakenValueDifference> differences = RiprapCalcs::TakenValueDifferences(riprap);
  ASSERT_EQ(differences.size(), 2u);
  EXPECT_EQ(differences[0].caption, "Total Discharge");
  EXPECT_EQ(differences[0].source, TakenSource::kWeir);
  EXPECT_NEAR(differences[0].given, 3.1 * 12.0 * std::pow(1.2, 1.5), 1e-9);
}

// A deleted source leaves its values standing, named as no longer given, in memory and
// after a save, until another source is chosen.
TEST_F(RiprapTakenSourceMemory, ValuesOfADeletedChannelAreNoLongerGiven) {
  AddEmbankmentSources();
  const int index = EKorvaneProject::AddCalc(ZovCalcs::RIPRAP);
  ERiprapCalcs* riprap = EKorvaneProject::GetCalc<ERiprapCalcs>(index, ZovCalcs::RIPRAP);
  riprap->SetStructureType(ERiprapCalcs::SPUR);
  riprap->SetSelChannel(ERiprapCalcs::kFirstProjectSource);
  TransferFrom(*riprap, TakenSource::kChannel);
  ASSERT_TRUE(RiprapCalcs::TakenValueDifferences(*riprap).empty());
  const double depth = riprap->Spur().GetSpurDepth();
  EXPECT_NEAR(depth, TrapezoidDepth(50.0, 4.0, 2.0), 1e-4);

  EXPECT_EQ(EKorvaneProject::AnalysesTakingFrom(0), std::vector<int>{index});
  EXPECT_TRUE(EKorvaneProject::AnalysesTakingFrom(1).empty());
  {
    const TestSupport::MessageCollector quiet;
    EKorvaneProject::DeleteCalc(0);
  }
  riprap = EKorvaneProject::GetCalc<ERiprapCalcs>(index - 1, ZovCalcs::RIPRAP);
  ASSERT_NE(riprap, nullptr);
  EXPECT_EQ(riprap->GetSelChannel(), ERiprapCalcs::kOwnSource);
  std::string text;
  const ERiprapCalcs read = WrittenAndRead(*riprap, text);
  EXPECT_NE(text.find("\nSELCHANNELDELETED    1\n"), std::string::npos) << text;
  for (const ERiprapCalcs* analysis : {static_cast<const ERiprapCalcs*>(riprap), &read}) {
    const std::vector<TakenValueDifference> differences =
        RiprapCalcs::TakenValueDifferences(*analysis);
    ASSERT_EQ(differences.size(), 3u);
    EXPECT_EQ(differences[0].caption, "Flow Depth at End of Spurs");
    EXPECT_EQ(differences[0].taken, depth);
    for (const TakenValueDifference& difference : differences) {
      EXPECT_TRUE(difference.noLongerGiven) << difference.caption;
    }
  }
  // Choosing a source again ends it.
  riprap->SetSelChannel(ERiprapCalcs::kOwnSource);
  EXPECT_TRUE(RiprapCalcs::TakenValueDifferences(*riprap).empty());
  WrittenAndRead(*riprap, text);
  EXPECT_EQ(text.find("SELCHANNELDELETED"), std::string::npos);
}

}  // namespace
