// A riprap structure's inputs taken from its project channel (the embankment's from its
// weir) stay as taken when the source changes, and every one that then differs from what
// the source gives is named, with what the source gives, until the transfer takes it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "calcs/channel/WeirCalcs.h"
#include "calcs/protection/RiprapCalcs.h"
#include "calcs/protection/RiprapTakenValues.h"
#include "core/KorvaneProject.h"
#include "tests/calcs/protection/RiprapTestSupport.h"
#include "tests/common/SectionChannelCase.h"
#include "tests/common/TestSupport.h"

using ChannelCalcs::EChannelCalcs;
using KorvaneProject::EKorvaneProject;
using RiprapCalcs::ERiprapCalcs;
using RiprapCalcs::TakenSource;
using RiprapCalcs::TakenValueDifference;

namespace {

// The channel's quantity that an input takes.
enum class Quantity { kDepth, kVelocity, kTopWidth, kArea };

double Of(const EChannelCalcs& channel, Quantity quantity) {
  switch (quantity) {
    case Quantity::kDepth:
      return channel.GetChannelDepth();
    case Quantity::kVelocity:
      return channel.GetVelocity();
    case Quantity::kTopWidth:
      return channel.GetTopWidth();
    case Quantity::kArea:
      return channel.GetFlowArea();
  }
  return 0.0;
}

struct Differing {
  const char* caption;
  Quantity quantity;
};

// A structure type with its choices, and the inputs that a steeper channel leaves
// behind: the flow stays, so the inputs that take it do not differ; the section has no
// bottom width or pipe, so the check dam's width and the apron's diameter take nothing.
struct TakerCase {
  const char* name;
  int type;
  void (*choose)(ERiprapCalcs&);
  std::vector<Differing> differing;
};

void NoChoice(ERiprapCalcs&) {}

const TakerCase kTakers[] = {
    {"Revetment",
     ERiprapCalcs::REVETMENT,
     NoChoice,
     {{"Local Depth of Flow", Quantity::kDepth},
      {"Channel Cross-sectional Average Velocity", Quantity::kVelocity},
      {"Width of Water Surface at Upstream End of Channel Bend", Quantity::kTopWidth}}},
    {"PierAverageVelocity",
     ERiprapCalcs::PIER,
     NoChoice,
     {{"Channel Average Velocity (at the bridge)", Quantity::kVelocity}}},
    {"PierLocalVelocity",
     ERiprapCalcs::PIER,
     [](ERiprapCalcs& c) { c.Pier().SetVelocityType(RiprapCalcs::ERiprapPier::LOCAL_VELOCITY); },
     {{"Local Velocity near Pier", Quantity::kVelocity}}},
    {"Abutment",
     ERiprapCalcs::ABUTMENT,
     NoChoice,
     {{"Main Channel Average Flow Depth", Quantity::kDepth},
      {"Flow Depth at Toe of Abutment", Quantity::kDepth},
      {"Total Bridge Area", Quantity::kArea},
      {"Maximum Channel Velocity", Quantity::kVelocity}}},
    {"Spur",
     ERiprapCalcs::SPUR,
     NoChoice,
     {{"Flow Depth at End of Spurs", Quantity::kDepth},
      {"Channel Cross-sectional Average Velocity", Quantity::kVelocity},
      {"Width of Water Surface at Upstream End of Channel Bend", Quantity::kTopWidth}}},
    {"CulvertApron",
     ERiprapCalcs::CULVERT_APRON,
     NoChoice,
     {{"Normal Depth in Culvert", Quantity::kDepth}}},
    {"BottomlessCulvert",
     ERiprapCalcs::BOTTOMLESS_CULVERT,
     NoChoice,
     {{"Average Velocity at the culvert entrance", Quantity::kVelocity},
      {"Average Flow Depth at the culvert entrance", Quantity::kDepth}}},
    {"CheckDam",
     ERiprapCalcs::CHECK_DAMS_DROP,
     NoChoice,
     {{"Headwater Depth", Quantity::kDepth}, {"Upstream Velocity", Quantity::kVelocity}}},
    {"StillingBasin",
     ERiprapCalcs::CHECK_DAMS_DROP,
     [](ERiprapCalcs& c) {
       c.CheckDamsDrop().SetSelType(RiprapCalcs::ERiprapCheckDamsDrop::STILLING_BASIN);
     },
     {{"Headwater Depth", Quantity::kDepth}, {"Upstream Velocity", Quantity::kVelocity}}},
};

class RiprapTakenValues : public RiprapTest::RiprapFixture,
                          public ::testing::WithParamInterface<TakerCase> {
 protected:
  // The project channel on the first slope, computed, and an analysis of the case's
  // structure that selects it and took its values as its dialog does on opening.
  void SetUp() override {
    RiprapTest::RiprapFixture::SetUp();
    const int index = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
    m_channel = EKorvaneProject::GetCalc<EChannelCalcs>(index, ZovCalcs::CHANNEL);
    SectionChannelCase::SetSectionChannel(*m_channel, SectionChannelCase::kFirstSlope);
    ASSERT_TRUE(m_channel->Compute());
    m_riprap.SetStructureType(GetParam().type);
    GetParam().choose(m_riprap);
    m_riprap.SetSelChannel(ERiprapCalcs::kFirstProjectSource);
    Transfer(false);
  }

  void Transfer(bool overwrite) {
    m_riprap.TransferChannelValues();
    RiprapCalcs::TakeSourceValues(m_riprap, RiprapCalcs::HandedSourceValues(m_riprap),
                                  TakenSource::kChannel, overwrite);
  }

  EChannelCalcs* m_channel = nullptr;
  ERiprapCalcs m_riprap;
};

TEST_P(RiprapTakenValues, EachInputTheChangedChannelNoLongerGivesIsNamedUntilTransferred) {
  EXPECT_TRUE(RiprapCalcs::TakenValueDifferences(m_riprap).empty());
  const EChannelCalcs before = *m_channel;
  // The channel's dialog's OK.
  m_channel->SetLongSlope(SectionChannelCase::kSecondSlope);
  ASSERT_TRUE(m_channel->Compute());

  const std::vector<TakenValueDifference> differences =
      RiprapCalcs::TakenValueDifferences(m_riprap);
  const std::vector<Differing>& expected = GetParam().differing;
  ASSERT_EQ(differences.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].caption);
    EXPECT_EQ(differences[i].caption, expected[i].caption);
    EXPECT_EQ(differences[i].source, TakenSource::kChannel);
    // The input keeps what it took; the source's value is the channel's as it now stands.
    EXPECT_EQ(differences[i].taken, Of(before, expected[i].quantity));
    EXPECT_NEAR(differences[i].given, Of(*m_channel, expected[i].quantity),
                1e-9 * Of(*m_channel, expected[i].quantity));
    EXPECT_GT(std::fabs(differences[i].given - differences[i].taken), 0.01);
  }
  // The transfer button takes them all.
  Transfer(true);
  EXPECT_TRUE(RiprapCalcs::TakenValueDifferences(m_riprap).empty());
}

INSTANTIATE_TEST_SUITE_P(EveryStructureThatTakesChannelValues, RiprapTakenValues,
                         ::testing::ValuesIn(kTakers),
                         [](const auto& info) { return std::string(info.param.name); });

using RiprapTakenRevetment = RiprapTest::RiprapFixture;

// The revetment on the section channel takes 2.198 ft, 4.299 ft/s and 18.95 ft; on the
// steeper slope the channel gives 1.846 ft and 13.385 ft while the revetment keeps its
// values. The compute with messages (a batch run's) names each, with the channel's value
// and the button that takes it.
TEST_F(RiprapTakenRevetment, TheComputeNamesTheValuesThatAreNoLongerTheChannels) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  EChannelCalcs& channel = *EKorvaneProject::GetCalc<EChannelCalcs>(index, ZovCalcs::CHANNEL);
  SectionChannelCase::SetSectionChannel(channel, SectionChannelCase::kFirstSlope);
  ASSERT_TRUE(channel.Compute());
  ERiprapCalcs riprap;
  riprap.SetSelChannel(ERiprapCalcs::kFirstProjectSource);
  riprap.TransferChannelValues();
  RiprapCalcs::TakeSourceValues(riprap, RiprapCalcs::HandedSourceValues(riprap),
                                TakenSource::kChannel, false);
  const RiprapCalcs::ERiprapRevetment& revetment = riprap.Revetment();
  EXPECT_NEAR(revetment.GetLocalDepth(), SectionChannelCase::kFirstDepth,
              SectionChannelCase::kHandTolerance);
  EXPECT_NEAR(revetment.GetAverageVelocity(), SectionChannelCase::kFirstVelocity,
              SectionChannelCase::kHandTolerance);
  EXPECT_NEAR(revetment.GetSurfaceWidth(), SectionChannelCase::kFirstTopWidth,
              SectionChannelCase::kHandTolerance);
  {
    const TestSupport::MessageCollector messages;
    ASSERT_TRUE(riprap.Compute());
    // Its D50 is beyond every class of the profile: the compute names it as the dialog does.
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "Computed D50 exceeds CLASS X median D50");
  }
  const double d30 = revetment.GetD30();

  channel.SetLongSlope(SectionChannelCase::kSecondSlope);
  ASSERT_TRUE(channel.Compute());
  EXPECT_NEAR(channel.GetChannelDepth(), SectionChannelCase::kSecondDepth,
              SectionChannelCase::kHandTolerance);
  EXPECT_NEAR(channel.GetTopWidth(), SectionChannelCase::kSecondTopWidth,
              SectionChannelCase::kHandTolerance);
  const TestSupport::MessageCollector messages;
  ASSERT_TRUE(riprap.Compute());
  EXPECT_NEAR(revetment.GetLocalDepth(), SectionChannelCase::kFirstDepth,
              SectionChannelCase::kHandTolerance);
  EXPECT_EQ(revetment.GetD30(), d30);
  ASSERT_EQ(messages.Messages().size(), 2u);
  EXPECT_EQ(messages.Messages()[0].text, "Computed D50 exceeds CLASS X median D50");
  const std::string& text = messages.Messages()[1].text;
  // The values as their rows show them, at the rows' three decimals.
  const auto shown = [](double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return std::string(text);
  };
  for (const std::string& part :
       {"Local Depth of Flow is " + shown(revetment.GetLocalDepth()) +
            " ft: the channel now gives " + shown(channel.GetChannelDepth()) +
            " ft; Transfer Values From Channel Calculator takes it.",
        "Channel Cross-sectional Average Velocity is " + shown(revetment.GetAverageVelocity()) +
            " ft/s: the channel now gives " + shown(channel.GetVelocity()) + " ft/s;",
        "Width of Water Surface at Upstream End of Channel Bend is " +
            shown(revetment.GetSurfaceWidth()) + " ft: the channel now gives " +
            shown(channel.GetTopWidth()) + " ft;"}) {
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  }
  EXPECT_EQ(messages.Messages()[1].type,
            ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
}

// The embankment's discharge, crest length and coefficient taken from a project weir that
// solves for its flow: a longer crest gives a larger flow, and both are named as the
// weir's.
TEST_F(RiprapTakenRevetment, TheEmbankmentNamesTheValuesThatAreNoLongerTheWeirs) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::WEIR);
  auto& weir = *EKorvaneProject::GetCalc<WeirCalcs::EWeirCalcs>(index, ZovCalcs::WEIR);
  weir.SetWeirType(WeirCalcs::kRectangular);
  weir.SetCoeff(3.1);
  weir.SetLength(10.0);
  weir.SetHead(1.2);
  weir.SetSolveFor(WeirCalcs::kSolveForFlow);
  ASSERT_TRUE(weir.Compute());
  ERiprapCalcs riprap;
  riprap.SetStructureType(ERiprapCalcs::EMBANKMENT);
  riprap.SetSelChannel(ERiprapCalcs::kNoSource);
  riprap.SetSelWeir(ERiprapCalcs::kFirstProjectSource);
  // The weir's transfer button: the crest coefficient holds its own default until then.
  riprap.TransferWeirValues();
  RiprapCalcs::TakeSourceValues(riprap, RiprapCalcs::HandedSourceValues(riprap), TakenSource::kWeir,
                                true);
  // Q = C L H^1.5 = 3.1 x 10 x 1.2^1.5 = 40.7506 cfs.
  EXPECT_NEAR(riprap.Embankment().GetTotalDischarge(), 40.7506, 1e-4);
  EXPECT_TRUE(RiprapCalcs::TakenValueDifferences(riprap).empty());

  weir.SetLength(12.0);
  ASSERT_TRUE(weir.Compute());
  const std::vector<TakenValueDifference> differences = RiprapCalcs::TakenValueDifferences(riprap);
  ASSERT_EQ(differences.size(), 2u);
  EXPECT_EQ(differences[0].caption, "Total Discharge");
  EXPECT_EQ(differences[0].source, TakenSource::kWeir);
  EXPECT_NEAR(differences[0].given, 3.1 * 12.0 * std::pow(1.2, 1.5), 1e-9);
  EXPECT_EQ(differences[1].caption, "Embankment Overtopping Length");
  EXPECT_EQ(differences[1].given, 12.0);
  EXPECT_EQ(differences[1].taken, 10.0);
  EXPECT_EQ(RiprapCalcs::TakenValueNote(differences[1], false),
            "the weir now gives 12.000 ft; Transfer Values From Weir Calculator takes it");
  EXPECT_EQ(RiprapCalcs::TakenValueNote(differences[1], true),
            "the weir now gives 3.6576 m; Transfer Values From Weir Calculator takes it");
  // A flow's mark carries at least the digits of its row: 48.9007 cfs is 1.38471 cms, at two
  // decimals more in a unit 0.0283 times as large, never 1.385 cms.
  EXPECT_EQ(RiprapCalcs::TakenValueNote(differences[0], false),
            "the weir now gives 48.901 cfs; Transfer Values From Weir Calculator takes it");
  EXPECT_EQ(RiprapCalcs::TakenValueNote(differences[0], true),
            "the weir now gives 1.38471 cms; Transfer Values From Weir Calculator takes it");
}

}  // namespace

namespace {

// How the embankment's crest coefficient came to hold its value, beside a project weir whose
// coefficient then becomes 3.0: the transfer took it (2.84 or 3.1) or the user typed it (2.9
// or 2.84), the analysis saved and read back or not, or read from a file that does not say
// (an older file, whose 2.84 counts as the default and any other value as taken).
struct CrestCoefficientCase {
  const char* name;
  double weirCoefficient;  // the weir's when the embankment takes or is typed
  bool typed;              // else taken by the weir's transfer button
  double typedValue;
  bool saved;          // read back from the file a save writes
  bool recordRemoved;  // the record card taken out of that file
  bool marked;         // named as differing from the weir's 3.0
};

std::ostream& operator<<(std::ostream& out, const CrestCoefficientCase& c) {
  return out << c.name;
}

const CrestCoefficientCase kCrestCases[] = {
    {"DefaultTakenFromTheWeir", 2.84, false, 0.0, false, false, true},
    {"DefaultTakenFromTheWeirSavedAndRead", 2.84, false, 0.0, true, false, true},
    {"TakenFromTheWeir", 3.1, false, 0.0, false, false, true},
    {"Typed", 2.84, true, 2.9, false, false, false},
    {"TypedSavedAndRead", 2.84, true, 2.9, true, false, false},
    {"DefaultTyped", 3.1, true, 2.84, true, false, false},
    {"OlderFileDefault", 2.84, false, 0.0, true, true, false},
    {"OlderFileOtherValue", 3.1, false, 0.0, true, true, true},
};

class RiprapCrestCoefficientOrigin : public RiprapTest::RiprapFixture,
                                     public ::testing::WithParamInterface<CrestCoefficientCase> {};

TEST_P(RiprapCrestCoefficientOrigin, IsMarkedByWhetherItWasTaken) {
  const CrestCoefficientCase& c = GetParam();
  auto& weir = *EKorvaneProject::GetCalc<WeirCalcs::EWeirCalcs>(
      EKorvaneProject::AddCalc(ZovCalcs::WEIR), ZovCalcs::WEIR);
  weir.SetWeirType(WeirCalcs::kRectangular);
  weir.SetCoeff(c.weirCoefficient);
  weir.SetLength(10.0);
  weir.SetHead(1.2);
  weir.SetSolveFor(WeirCalcs::kSolveForFlow);
  ASSERT_TRUE(weir.Compute());
  const int index = EKorvaneProject::AddCalc(ZovCalcs::RIPRAP);
  auto* riprap = EKorvaneProject::GetCalc<ERiprapCalcs>(index, ZovCalcs::RIPRAP);
  riprap->SetStructureType(ERiprapCalcs::EMBANKMENT);
  riprap->SetSelChannel(ERiprapCalcs::kNoSource);
  riprap->SetSelWeir(ERiprapCalcs::kFirstProjectSource);
  riprap->TransferWeirValues();
  RiprapCalcs::TakeSourceValues(*riprap, RiprapCalcs::HandedSourceValues(*riprap),
                                TakenSource::kWeir, true);
  ASSERT_EQ(riprap->Embankment().GetCrestCoeff(), c.weirCoefficient);
  if (c.typed) {
    // As the grid's row stores a typed value.
    const RiprapCalcs::StructureValue& value =
        *RiprapCalcs::DeclaredValue(&RiprapCalcs::kCrestCoeffInput);
    value.store(*riprap, ERiprapCalcs::EMBANKMENT, c.typedValue);
    RiprapCalcs::ValueTyped(*riprap, value);
  }
  weir.SetCoeff(3.0);
  ASSERT_TRUE(weir.Compute());
  if (c.saved) {
    std::string text = TestSupport::WrittenProject();
    const std::size_t card = text.find("WEIRCTAKEN");
    ASSERT_NE(card, std::string::npos);
    if (c.recordRemoved) {
      text.erase(text.rfind('\n', card) + 1, text.find('\n', card) - text.rfind('\n', card));
    }
    EKorvaneProject::ResetAll();
    TestSupport::ScratchFile file(text);
    ASSERT_TRUE(EKorvaneProject::Read(file.get()));
    riprap = EKorvaneProject::GetCalc<ERiprapCalcs>(
        EKorvaneProject::FindCalcOfType(0, ZovCalcs::RIPRAP), ZovCalcs::RIPRAP);
    ASSERT_NE(riprap, nullptr);
  }
  bool marked = false;
  for (const TakenValueDifference& difference : RiprapCalcs::TakenValueDifferences(*riprap)) {
    if (difference.caption == "Weir Flow Coefficient") {
      marked = true;
      // The weir's 3.0, at the row's three decimals.
      EXPECT_EQ(RiprapCalcs::TakenValueNote(difference, false),
                "the weir now gives 3.000; Transfer Values From Weir Calculator takes it");
    }
  }
  EXPECT_EQ(marked, c.marked);
}

INSTANTIATE_TEST_SUITE_P(TakenOrTyped, RiprapCrestCoefficientOrigin,
                         ::testing::ValuesIn(kCrestCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
