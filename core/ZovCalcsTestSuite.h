// Verification of the calculator base: the GUID that identifies a calculator in
// project files, and the solve-for selector.
#pragma once

#include <cxxtest/TestSuite.h>

#include <memory>

#include "core/CopyableCalc.h"

class ZovCalcsTestSuite : public CxxTest::TestSuite {
  // The smallest calculator: the base alone.
  class PlainCalc : public ZovCalcs::ECopyableCalc<PlainCalc> {
   public:
    // ECopyableCalc supplies Clone and AssignFrom, which leaves three pure virtuals to stub below.
    PlainCalc() : ECopyableCalc(ZovCalcs::CHANNEL) {}
    bool Compute() override { return true; }
    bool WriteToFile(std::FILE*) const override { return true; }
    bool ReadFromFile(std::FILE*) override { return true; }
  };

 public:
  void testGuidTextRoundTrip() {
    PlainCalc written;
    PlainCalc read;
    // The two calculators start with different GUIDs, so the equality below can come only from the
    // parsed text.
    TS_ASSERT(read.SetGuidText(written.GetGuidText()));
    TS_ASSERT(read.GetGuid() == written.GetGuid());
    // 32 hex digits and 4 hyphens make 36 characters, without braces.
    TS_ASSERT_EQUALS(written.GetGuidText().size(), 36u);
  }

  void testGuidInBracesAndUpperCase() {
    PlainCalc calc;
    TS_ASSERT(calc.SetGuidText("{6F9619FF-8B86-D011-B42D-00C04FC964FF}"));
    TS_ASSERT_EQUALS(calc.GetGuidText(), "6f9619ff-8b86-d011-b42d-00c04fc964ff");
  }

  void testMalformedGuidKeepsTheOldOne() {
    PlainCalc calc;
    const std::string before = calc.GetGuidText();
    // The GUID is well formed apart from the space before its brace, so that space alone must
    // cause the refusal.
    TS_ASSERT(!calc.SetGuidText(" {6f9619ff-8b86-d011-b42d-00c04fc964ff}"));
    TS_ASSERT_EQUALS(calc.GetGuidText(), before);
  }

  void testCopiesKeepTheGuidAndNewCalculatorsDiffer() {
    PlainCalc first;
    PlainCalc second;
    // Copying goes through the defaulted copy constructor, which takes the member as it is and
    // creates no new GUID.
    PlainCalc copy(first);
    TS_ASSERT_EQUALS(copy.GetGuidText(), first.GetGuidText());
    TS_ASSERT_DIFFERS(second.GetGuidText(), first.GetGuidText());
  }

  void testSolveForIndexTakesOnlyZeroOrOne() {
    PlainCalc calc;
    TS_ASSERT_EQUALS(calc.GetSolveFor(), 1);
    calc.SetSolveForIndex(0);
    TS_ASSERT_EQUALS(calc.GetSolveFor(), 0);
    // The selector is 0 by now, not its initial 1, so a reset to the default would show up as
    // well.
    calc.SetSolveForIndex(2);
    TS_ASSERT_EQUALS(calc.GetSolveFor(), 0);
    calc.SetSolveFor(2);
    TS_ASSERT_EQUALS(calc.GetSolveFor(), 2);
  }
};
