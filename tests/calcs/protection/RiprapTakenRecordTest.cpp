// Every riprap input that takes a source's value records whether its value was taken or
// typed: after its source is deleted or changed only a taken value is marked, and the record
// survives a save and a read, which saves again byte for byte.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/WeirCalcs.h"
#include "calcs/protection/RiprapCalcs.h"
#include "calcs/protection/RiprapTakenValues.h"
#include "core/KorvaneProject.h"
#include "core/ProjectReadReport.h"
#include "core/TakenValueMarks.h"
#include "tests/calcs/protection/RiprapTestSupport.h"
#include "tests/common/TestSupport.h"

using ChannelCalcs::EChannelCalcs;
using KorvaneProject::EKorvaneProject;
using RiprapCalcs::ERiprapCalcs;
using RiprapCalcs::TakenInputDeclaration;
using RiprapCalcs::TakenSource;
using RiprapCalcs::TakenValueDifference;

namespace {

// How the input came by its value: taken by the transfer button, typed over the taken one,
// or typed and then transferred again.
enum class Origin { kTaken, kTyped, kTypedThenTransferred };
// What then happens to its source.
enum class Event { kDeleted, kChanged };

struct RecordCase {
  std::size_t position;  // among the declarations
  TakenInputDeclaration input;
  Origin origin;
  bool saved;  // saved and read back before the event
  Event event;
};

std::string CaseName(const RecordCase& c) {
  static const char* const kOrigins[] = {"Taken", "Typed", "TypedThenTransferred"};
  return "Input" + std::to_string(c.position) + "_Type" + std::to_string(c.input.type) + "_" +
         c.input.value->keyword + "_" +
         (c.input.source == TakenSource::kChannel ? "Channel" : "Weir") + "_" +
         kOrigins[static_cast<int>(c.origin)] + (c.saved ? "_Saved" : "") +
         (c.event == Event::kDeleted ? "_SourceDeleted" : "_SourceChanged");
}

std::ostream& operator<<(std::ostream& out, const RecordCase& c) {
  return out << CaseName(c);
}

std::vector<RecordCase> Cases() {
  std::vector<RecordCase> cases;
  const std::vector<TakenInputDeclaration> inputs = RiprapCalcs::TakenInputDeclarations();
  for (std::size_t position = 0; position < inputs.size(); ++position) {
    const TakenInputDeclaration& input = inputs[position];
    for (const Origin origin : {Origin::kTaken, Origin::kTyped, Origin::kTypedThenTransferred}) {
      for (const bool saved : {false, true}) {
        for (const Event event : {Event::kDeleted, Event::kChanged}) {
          cases.push_back({position, input, origin, saved, event});
        }
      }
    }
  }
  return cases;
}

// The channel shapes tried in turn until one gives the input a value: a trapezoid gives all
// but a pipe's diameter.
enum class Shape { kTrapezoid, kPipe };

// The channel of the shape at 30 cfs, solved for depth; scale widens it and raises its flow,
// so that every value it gives changes.
void SetChannel(EChannelCalcs& channel, Shape shape, double scale) {
  if (shape == Shape::kTrapezoid) {
    channel.SetChannelType(ChannelCalcs::TRAPEZOIDAL);
    channel.SetChannelWidth(4.0 * scale);
    channel.SetSideSlope1(2.0);
    channel.SetSideSlope2(2.0);
  } else {
    channel.SetChannelType(ChannelCalcs::CIRCULAR);
    channel.SetPipeDiameter(3.0 * scale);
  }
  channel.SetManningsN(0.013);
  channel.SetLongSlope(0.005);
  channel.SetFlow(30.0 * scale);
  channel.SetSolveFor(1);
}

// A rectangular weir solved for its flow; scale changes its coefficient, length and head.
void SetWeir(WeirCalcs::EWeirCalcs& weir, double scale) {
  weir.SetWeirType(WeirCalcs::kRectangular);
  weir.SetCoeff(3.1 / scale);
  weir.SetLength(10.0 * scale);
  weir.SetHead(1.2 * scale);
  weir.SetSolveFor(WeirCalcs::kSolveForFlow);
}

// The structure's choices that show each input: the pier's velocity, the check dam or the
// stilling basin.
const std::vector<void (*)(ERiprapCalcs&)>& Choices() {
  static const std::vector<void (*)(ERiprapCalcs&)> choices = {
      [](ERiprapCalcs&) {},
      [](ERiprapCalcs& c) { c.Pier().SetVelocityType(RiprapCalcs::ERiprapPier::LOCAL_VELOCITY); },
      [](ERiprapCalcs& c) {
        c.CheckDamsDrop().SetSelType(RiprapCalcs::ERiprapCheckDamsDrop::STILLING_BASIN);
      }};
  return choices;
}

using RiprapTakenRecordFile = RiprapTest::RiprapFixture;

class RiprapTakenRecord : public RiprapTest::RiprapFixture,
                          public ::testing::WithParamInterface<RecordCase> {
 protected:
  ERiprapCalcs& Riprap() {
    return *EKorvaneProject::GetCalc<ERiprapCalcs>(
        EKorvaneProject::FindCalcOfType(0, ZovCalcs::RIPRAP), ZovCalcs::RIPRAP);
  }
  int SourceIndex() const {
    return EKorvaneProject::FindCalcOfType(
        0, GetParam().input.source == TakenSource::kChannel ? ZovCalcs::CHANNEL : ZovCalcs::WEIR);
  }
  // What the input holds, none while the structure's choices do not show it.
  std::optional<double> Held() {
    const TakenInputDeclaration& input = GetParam().input;
    const std::optional<RiprapCalcs::StoredValue> held = input.value->find(Riprap(), input.type);
    return held ? std::optional(held->value) : std::nullopt;
  }
  // The transfer button of the input's source.
  void Transfer() {
    ERiprapCalcs& riprap = Riprap();
    riprap.TransferChannelValues();
    riprap.TransferWeirValues();
    RiprapCalcs::TakeSourceValues(riprap, RiprapCalcs::HandedSourceValues(riprap),
                                  GetParam().input.source, true);
  }
  // The project's channel of the shape and its weir, computed, and the analysis of the
  // input's structure on both with the input shown and transferred; false when they give the
  // input no value.
  bool Build(Shape shape, void (*choose)(ERiprapCalcs&)) {
    EKorvaneProject::ResetAll();
    auto& channel = *EKorvaneProject::GetCalc<EChannelCalcs>(
        EKorvaneProject::AddCalc(ZovCalcs::CHANNEL), ZovCalcs::CHANNEL);
    SetChannel(channel, shape, 1.0);
    auto& weir = *EKorvaneProject::GetCalc<WeirCalcs::EWeirCalcs>(
        EKorvaneProject::AddCalc(ZovCalcs::WEIR), ZovCalcs::WEIR);
    SetWeir(weir, 1.0);
    if (!channel.Compute() || !weir.Compute()) {
      return false;
    }
    m_shape = shape;
    ERiprapCalcs& riprap = *EKorvaneProject::GetCalc<ERiprapCalcs>(
        EKorvaneProject::AddCalc(ZovCalcs::RIPRAP), ZovCalcs::RIPRAP);
    riprap.SetStructureType(GetParam().input.type);
    choose(riprap);
    riprap.SetSelChannel(ERiprapCalcs::kFirstProjectSource);
    riprap.SetSelWeir(ERiprapCalcs::kFirstProjectSource);
    Transfer();
    return Held().value_or(0.0) > 0.0;
  }
  // The input's mark, if any, among those of the analysis's taken values.
  std::optional<TakenValueDifference> Mark() {
    for (const TakenValueDifference& difference : RiprapCalcs::TakenValueDifferences(Riprap())) {
      if (difference.value == GetParam().input.value &&
          difference.source == GetParam().input.source) {
        return difference;
      }
    }
    return std::nullopt;
  }

  Shape m_shape = Shape::kTrapezoid;
};

TEST_P(RiprapTakenRecord, OnlyATakenValueIsMarkedWhenItsSourceGoes) {
  const RecordCase& c = GetParam();
  bool built = false;
  for (const Shape shape : {Shape::kTrapezoid, Shape::kPipe}) {
    for (const auto choose : Choices()) {
      built = built || Build(shape, choose);
    }
  }
  ASSERT_TRUE(built) << "no channel or choice gives " << c.input.value->caption;
  const double taken = *Held();
  if (c.origin != Origin::kTaken) {
    // As the grid's row stores a typed value: one that its card does not print exactly.
    const double typed = 0.97 * taken + 3.7e-8;
    c.input.value->store(Riprap(), c.input.type, typed);
    RiprapCalcs::ValueTyped(Riprap(), *c.input.value);
    ASSERT_EQ(*Held(), typed);
  }
  if (c.origin == Origin::kTypedThenTransferred) {
    Transfer();
    ASSERT_EQ(*Held(), taken);
  }
  if (c.saved) {
    const std::string written = TestSupport::WrittenProject();
    EKorvaneProject::ResetAll();
    KorvaneProject::ProjectReadReport report;
    {
      TestSupport::ScratchFile file(written);
      const KorvaneProject::ProjectReadReport::Scope scope(report);
      ASSERT_TRUE(EKorvaneProject::Read(file.get()));
    }
    EXPECT_TRUE(report.Empty()) << report.Message("the saved file");
    EXPECT_EQ(TestSupport::WrittenProject(), written);
  }
  const bool expectMarked = c.origin != Origin::kTyped;
  ASSERT_FALSE(Mark()) << "marked before its source went";

  if (c.event == Event::kDeleted) {
    EKorvaneProject::DeleteCalc(SourceIndex());
  } else if (c.input.source == TakenSource::kChannel) {
    auto& channel = *EKorvaneProject::GetCalc<EChannelCalcs>(SourceIndex(), ZovCalcs::CHANNEL);
    SetChannel(channel, m_shape, 1.1);
    ASSERT_TRUE(channel.Compute());
  } else {
    auto& weir = *EKorvaneProject::GetCalc<WeirCalcs::EWeirCalcs>(SourceIndex(), ZovCalcs::WEIR);
    SetWeir(weir, 1.1);
    ASSERT_TRUE(weir.Compute());
  }
  const std::optional<TakenValueDifference> mark = Mark();
  ASSERT_EQ(mark.has_value(), expectMarked);
  if (!mark) {
    return;
  }
  EXPECT_EQ(mark->taken, taken);
  if (c.event == Event::kDeleted) {
    EXPECT_EQ(RiprapCalcs::TakenValueNote(*mark, false),
              TakenValues::NoLongerGivenNote(
                  c.input.source == TakenSource::kChannel ? "the channel" : "the weir",
                  TakenValues::kDeletedReason));
  } else {
    EXPECT_FALSE(mark->noLongerGiven);
    EXPECT_NE(mark->given, taken);
  }
}

// Inputs of one structure that shared a record would take each other's: typing one would
// leave another's taken value unmarked.
TEST(RiprapTakenRecordCards, EachInputOfAStructureHasItsOwn) {
  std::map<std::pair<int, std::string>, const RiprapCalcs::StructureValue*> owners;
  for (const TakenInputDeclaration& input : RiprapCalcs::TakenInputDeclarations()) {
    const auto [owner, added] = owners.try_emplace({input.type, input.record}, input.value);
    EXPECT_TRUE(added || owner->second == input.value)
        << input.value->caption << " of structure type " << input.type << " shares " << input.record
        << " with " << owner->second->caption;
  }
}

// A file that recorded the crest coefficient's origin among the embankment's own cards,
// after the coefficient, still reads it there.
TEST_F(RiprapTakenRecordFile, TheCrestCoefficientsRecordIsReadWhereOlderFilesWroteIt) {
  auto& weir = *EKorvaneProject::GetCalc<WeirCalcs::EWeirCalcs>(
      EKorvaneProject::AddCalc(ZovCalcs::WEIR), ZovCalcs::WEIR);
  SetWeir(weir, 1.0);
  ASSERT_TRUE(weir.Compute());
  auto& riprap = *EKorvaneProject::GetCalc<ERiprapCalcs>(EKorvaneProject::AddCalc(ZovCalcs::RIPRAP),
                                                         ZovCalcs::RIPRAP);
  riprap.SetStructureType(ERiprapCalcs::EMBANKMENT);
  riprap.SetSelWeir(ERiprapCalcs::kFirstProjectSource);
  riprap.TransferWeirValues();
  RiprapCalcs::TakeSourceValues(riprap, RiprapCalcs::HandedSourceValues(riprap), TakenSource::kWeir,
                                true);
  const RiprapCalcs::StructureValue& coefficient =
      *RiprapCalcs::DeclaredValue(&RiprapCalcs::kCrestCoeffInput);
  coefficient.store(riprap, ERiprapCalcs::EMBANKMENT, 2.9);
  RiprapCalcs::ValueTyped(riprap, coefficient);
  std::string text = TestSupport::WrittenProject();
  const std::size_t record = text.find("\t\tWEIRCTAKEN");
  ASSERT_NE(record, std::string::npos);
  const std::string line = text.substr(record, text.find('\n', record) + 1 - record);
  ASSERT_EQ(line.find("0\n"), line.size() - 2) << line;
  text.erase(record, line.size());
  const std::size_t value = text.find("\n\tWEIRC ");
  ASSERT_NE(value, std::string::npos);
  text.insert(text.find('\n', value) + 1, "\tWEIRCTAKEN           0\n");

  EKorvaneProject::ResetAll();
  KorvaneProject::ProjectReadReport report;
  {
    TestSupport::ScratchFile file(text);
    const KorvaneProject::ProjectReadReport::Scope scope(report);
    ASSERT_TRUE(EKorvaneProject::Read(file.get()));
  }
  EXPECT_TRUE(report.Empty()) << report.Message("the older file");
  auto& read = *EKorvaneProject::GetCalc<WeirCalcs::EWeirCalcs>(
      EKorvaneProject::FindCalcOfType(0, ZovCalcs::WEIR), ZovCalcs::WEIR);
  SetWeir(read, 1.1);
  ASSERT_TRUE(read.Compute());
  for (const TakenValueDifference& difference :
       RiprapCalcs::TakenValueDifferences(*EKorvaneProject::GetCalc<ERiprapCalcs>(
           EKorvaneProject::FindCalcOfType(0, ZovCalcs::RIPRAP), ZovCalcs::RIPRAP))) {
    EXPECT_NE(difference.value, &coefficient) << RiprapCalcs::TakenValueNote(difference, false);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryTakenRiprapInput, RiprapTakenRecord, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return CaseName(info.param); });

}  // namespace
