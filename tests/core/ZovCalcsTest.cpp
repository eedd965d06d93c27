/*
 * Checks what calculators take from their common base, how message boxes reach a replaceable sink,
 * and how the table of calculator types is looked up and extended. The calculator tests use a
 * do-nothing class, so the fields and GUIDs they see come from the base. Message tests put a
 * collecting sink in place for a scope, and such sinks nest. The type table is shared by the whole
 * process, so a test that clears it registers the program's types again before it ends.
 */
#include "core/ZovCalcs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "core/CalculatorRegistry.h"
#include "core/CopyableCalc.h"
#include "core/MessageReporter.h"
#include "tests/common/TestCalculators.h"
#include "tests/common/TestSupport.h"

using namespace ZovCalcs;

namespace {

// The overrides report success and do nothing, so no calculation disturbs the fields under test.
// The class passes itself to its base as the template argument, which is how the base can copy by
// concrete type.
class PlainCalc : public ECopyableCalc<PlainCalc> {
 public:
  PlainCalc() : ECopyableCalc(WEIR) {}
  bool Compute() override { return true; }
  bool WriteToFile(std::FILE*) const override { return true; }
  bool ReadFromFile(std::FILE*) override { return true; }
};

// Lower case without braces, the form GetGuidText returns, so each accepted spelling below can be
// compared with this one string.
const char kGuid[] = "6f9619ff-8b86-d011-b42d-00c04fc964ff";

}  // namespace

TEST(ZovCalcsTest, StartsWithTheBaseDefaults) {
  PlainCalc calc;
  EXPECT_EQ(calc.GetFlow(), 0.0);
  EXPECT_EQ(calc.GetHead(), 0.0);
  EXPECT_EQ(calc.GetSolveFor(), 1);
  EXPECT_EQ(calc.GetName(), "");
  EXPECT_EQ(calc.GetNotes(), "");
  EXPECT_EQ(calc.GetCalcType(), WEIR);
  EXPECT_FALSE(calc.CheckIfImagesExist());
  EXPECT_TRUE(calc.CopyImages("Bridge_Images"));
  EXPECT_TRUE(calc.RelinkImages());
  EXPECT_DOUBLE_EQ(EZovCalcs::GetTolerance(), 0.0001);
}

TEST(ZovCalcsTest, CopyKeepsEveryFieldAndTheGuid) {
  PlainCalc source;
  source.SetFlow(12.5);
  source.SetHead(1.25);
  // The default is 1, so 0 shows whether the field was really copied.
  source.SetSolveFor(0);
  source.SetName("Weir at 3+50");
  source.SetNotes("two\nlines");
  PlainCalc assigned;
  assigned = source;
  const PlainCalc constructed(source);
  PlainCalc throughBase;
  // The cast makes the call go through the base type, as in code that holds just an EZovCalcs
  // reference.
  EXPECT_TRUE(static_cast<EZovCalcs&>(throughBase).AssignFrom(source));
  // The casts give the list one element type: the addresses alone would be a mix of const and
  // non-const PlainCalc pointers, from which no list type can be deduced.
  for (const EZovCalcs* copy :
       {static_cast<const EZovCalcs*>(&assigned), static_cast<const EZovCalcs*>(&constructed),
        static_cast<const EZovCalcs*>(&throughBase)}) {
    EXPECT_EQ(copy->GetFlow(), 12.5);
    EXPECT_EQ(copy->GetHead(), 1.25);
    EXPECT_EQ(copy->GetSolveFor(), 0);
    EXPECT_EQ(copy->GetName(), "Weir at 3+50");
    EXPECT_EQ(copy->GetNotes(), "two\nlines");
    // A copy keeps the identity of its source; no new GUID is made for it.
    EXPECT_EQ(copy->GetGuidText(), source.GetGuidText());
  }
  EXPECT_EQ(source.Clone()->GetGuidText(), source.GetGuidText());
}

TEST(ZovCalcsTest, AssignFromRefusesACalculatorOfAnotherClass) {
  // Built with the same type id as PlainCalc, so the refusal below must come from the class and
  // not from the id.
  TestSupport::ETestCalc other(WEIR);
  other.SetFlow(3.5);
  PlainCalc calc;
  // Kept for comparison, since a refused assignment has to leave the GUID as well as the fields
  // unchanged.
  const std::string guid = calc.GetGuidText();
  EXPECT_FALSE(calc.AssignFrom(other));
  EXPECT_EQ(calc.GetFlow(), 0.0);
  EXPECT_EQ(calc.GetGuidText(), guid);
}

TEST(ZovCalcsTest, NewCalculatorsGetDifferentVersion4Guids) {
  PlainCalc a;
  PlainCalc b;
  EXPECT_NE(a.GetGuidText(), b.GetGuidText());
  const std::string text = a.GetGuidText();
  ASSERT_EQ(text.size(), 36u);
  // Index 14 is the first digit of the third group (8 + 1 + 4 + 1), which holds the version. Index
  // 19 starts the fourth group, whose two top bits are 10, leaving 8, 9, a or b.
  EXPECT_EQ(text[14], '4');
  EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos);
  EXPECT_EQ(text.find_first_of("ABCDEF"), std::string::npos);
}

namespace {

// The name becomes the end of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct GuidCase {
  const char* name;
  std::string text;
  bool parses;
};

}  // namespace

class GuidTextTest : public ::testing::TestWithParam<GuidCase> {};

TEST_P(GuidTextTest, ParsesOnlyTheExactForm) {
  PlainCalc calc;
  const std::string before = calc.GetGuidText();
  EXPECT_EQ(calc.SetGuidText(GetParam().text), GetParam().parses);
  // Success gives the normal form whatever the spelling was; failure leaves the earlier GUID, so a
  // text that goes wrong halfway must not be partly stored.
  EXPECT_EQ(calc.GetGuidText(), GetParam().parses ? std::string(kGuid) : before);
}

// Opening braces are skipped but a blank is not, and text after the 36 GUID characters does not
// matter. DashMoved also has 36 characters, but its first dash is at index 7 instead of 8.
INSTANTIATE_TEST_SUITE_P(
    Guids, GuidTextTest,
    ::testing::Values(GuidCase{"Plain", kGuid, true},
                      GuidCase{"Braces", std::string("{") + kGuid + "}", true},
                      GuidCase{"UpperCase", "6F9619FF-8B86-D011-B42D-00C04FC964FF", true},
                      GuidCase{"DoubleBraces", std::string("{{") + kGuid + "}}", true},
                      GuidCase{"TrailingTextIgnored", std::string(kGuid) + "xyz", true},
                      GuidCase{"BlankBeforeBrace", std::string(" {") + kGuid + "}", false},
                      GuidCase{"ThirtyFive", std::string(kGuid).substr(0, 35), false},
                      GuidCase{"NotHex", "6f9619fg-8b86-d011-b42d-00c04fc964ff", false},
                      GuidCase{"DashMoved", "6f9619f-f8b86-d011-b42d-00c04fc964ff", false},
                      GuidCase{"Empty", "", false}, GuidCase{"OnlyBraces", "{{{", false}),
    [](const ::testing::TestParamInfo<GuidCase>& info) { return std::string(info.param.name); });

TEST(ZovCalcsTest, GuidTextRoundTrips) {
  PlainCalc written;
  PlainCalc read;
  ASSERT_TRUE(read.SetGuidText(written.GetGuidText()));
  EXPECT_EQ(read.GetGuid(), written.GetGuid());
}

TEST(ZovCalcsTest, SolveForIndexTakesOnlyZeroOrOne) {
  PlainCalc calc;
  calc.SetSolveForIndex(0);
  EXPECT_EQ(calc.GetSolveFor(), 0);
  calc.SetSolveForIndex(1);
  EXPECT_EQ(calc.GetSolveFor(), 1);
  calc.SetSolveForIndex(2);
  EXPECT_EQ(calc.GetSolveFor(), 1);
  // The field holds 1 here, so clamping -1 to 0 would show. An index out of range is ignored
  // instead.
  calc.SetSolveForIndex(-1);
  EXPECT_EQ(calc.GetSolveFor(), 1);
  // The range check belongs to the index setter; the plain setter stores 2 as given.
  calc.SetSolveFor(2);
  EXPECT_EQ(calc.GetSolveFor(), 2);
}

TEST(MessageReporterTest, ReportErrorShowsAnOkBoxWithErrorPrefix) {
  TestSupport::MessageCollector messages;
  EXPECT_TRUE(ReportError("Use Cistin- Ziems Method to design a granular transition layer"));
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text,
            "Error: Use Cistin- Ziems Method to design a granular transition layer");
  EXPECT_EQ(messages.Messages()[0].type, MessageBox::kOk);
  EXPECT_EQ(messages.Messages()[0].helpId, 0u);
}

TEST(MessageReporterTest, SinkAnswersAndGuardRestoresThePreviousSink) {
  TestSupport::MessageCollector outer;
  {
    // The argument is the answer this collector gives to the boxes it receives.
    TestSupport::MessageCollector inner(MessageBox::kIdNo);
    EXPECT_EQ(ShowMessageBox("Save changes?", MessageBox::kYesNo, 7), MessageBox::kIdNo);
    ASSERT_EQ(inner.Messages().size(), 1u);
    EXPECT_EQ(inner.Messages()[0].helpId, 7u);
  }
  EXPECT_EQ(ShowMessageBox("Please enter a nonzero slope"), MessageBox::kIdOk);
  // A single message here shows that the outer collector did not also receive the question asked
  // in the inner scope.
  ASSERT_EQ(outer.Messages().size(), 1u);
  EXPECT_EQ(outer.Messages()[0].text, "Please enter a nonzero slope");
}

TEST(MessageReporterTest, ThreadSinkTakesOnlyItsOwnThreadsMessages) {
  TestSupport::MessageCollector process;
  std::vector<std::string> collected;
  std::thread worker([&] {
    // Created inside the worker because the sink belongs to the thread that makes it. Its return
    // value becomes the answer of ShowMessageBox.
    const ScopedThreadMessageSink own([&](const std::string& text, unsigned, unsigned) {
      collected.push_back(text);
      return MessageBox::kIdCancel;
    });
    EXPECT_EQ(ShowMessageBox("Please specify a scale for the picture"), MessageBox::kIdCancel);
    ShowMessageBox("second");
  });
  // The join must come before collected is read, as the worker fills it without a lock.
  worker.join();
  ShowMessageBox("on the main thread");
  EXPECT_EQ(collected,
            std::vector<std::string>({"Please specify a scale for the picture", "second"}));
  ASSERT_EQ(process.Messages().size(), 1u);
  EXPECT_EQ(process.Messages()[0].text, "on the main thread");
  // After the guard the worker's thread would use the process-wide sink again.
  std::thread after([] { ShowMessageBox("after"); });
  // This thread has no sink of its own, so its message goes to the process-wide collector and
  // raises the count from one to two.
  after.join();
  ASSERT_EQ(process.Messages().size(), 2u);
}

TEST(CalculatorRegistryTest, KnowsEveryKindAndItsBlockKeywords) {
  const CalculatorTypeEntry* ditch = FindCalculatorTypeByKeyword("DitchInletCalc");
  ASSERT_NE(ditch, nullptr);
  EXPECT_EQ(ditch->typeId, DITCHINLET);
  EXPECT_EQ(ditch->endKeyword, "END_DITCH_INLET_CALC");
  EXPECT_EQ(ditch->defaultName, "Median/Ditch Drop-Inlet Analysis");
  ASSERT_NE(FindCalculatorType(NOSLOPE), nullptr);
  EXPECT_EQ(FindCalculatorType(NOSLOPE)->blockKeyword, "NOSLOPEINLETCALC");
  // The trailing blank is not trimmed, so the keyword does not match.
  EXPECT_EQ(FindCalculatorTypeByKeyword("WEIRCALC "), nullptr);
  const std::vector<int> ids = CalculatorTypeIds();
  ASSERT_FALSE(ids.empty());
  // One above the highest id cannot be in the table, however many types are registered.
  EXPECT_EQ(FindCalculatorType(*std::max_element(ids.begin(), ids.end()) + 1), nullptr);
}

// The registry lists each kind once, the program's in type-id order and an added one after
// them; clearing it forgets the added one.
TEST(CalculatorRegistryTest, ListsEveryKindOnceAndAnAddedOneLast) {
  ClearCalculatorTypes();
  RegisterCalculatorTypes();
  const std::vector<int> ids = CalculatorTypeIds();
  ASSERT_FALSE(ids.empty());
  EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
  // Comparing neighbours is enough to find duplicates because the ids were just shown to be
  // sorted.
  EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
  for (const int id : ids) {
    ASSERT_NE(FindCalculatorType(id), nullptr) << id;
    EXPECT_EQ(FindCalculatorType(id)->typeId, id);
  }
  // The last id is the highest, so adding 7 gives one that is still free.
  const int added = ids.back() + 7;
  RegisterCalculatorType({added, "ADDEDCALC", "ENDADDEDCALC", "Added Analysis", {}, {}});
  std::vector<int> withAdded = ids;
  withAdded.push_back(added);
  EXPECT_EQ(CalculatorTypeIds(), withAdded);
  ClearCalculatorTypes();
  // Clearing goes back to the program's own list of types, not to an empty one.
  EXPECT_EQ(CalculatorTypeIds(), ids);
  RegisterCalculatorTypes();
}

TEST(CalculatorRegistryTest, RegisteringAttachesTheFactory) {
  RegisterCalculatorType({WEIR,
                          "WEIRCALC",
                          "ENDWEIRCALC",
                          "Weir Analysis",
                          [] { return std::make_unique<PlainCalc>(); },
                          {}});
  // WEIR is in the table already; registering it again gives its entry a factory. The keyword
  // lookup below, in lower case, must reach the same entry.
  const CalculatorTypeEntry* weir = FindCalculatorType(WEIR);
  ASSERT_NE(weir, nullptr);
  ASSERT_TRUE(weir->factory);
  EXPECT_EQ(weir->factory()->GetCalcType(), WEIR);
  EXPECT_EQ(FindCalculatorTypeByKeyword("weircalc"), weir);
  ClearCalculatorTypes();
  // The entry outlasts the clearing but its factory does not, so the types have to be registered
  // again afterwards.
  EXPECT_FALSE(FindCalculatorType(WEIR)->factory);
  RegisterCalculatorTypes();
}
