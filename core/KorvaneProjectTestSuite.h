// Verification of the project object with real calculators: one channel, one curb and
// gutter and one weir analysis in an empty project, found again by index and type,
// duplicated, and offered in the choice lists.
#pragma once

#include <cxxtest/TestSuite.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/KorvaneProject.h"
#include "core/ZovCalcs.h"

// Adds analyses to the project and checks the indexes, names, GUIDs and choice lists it then
// reports. EKorvaneProject is reached through static calls, so the tests share one list of
// analyses and one current index. setUp and tearDown both empty that list and reset the index,
// which lets a test count on its first AddCalc returning 0. The duplicate test compares two
// analyses through the text they write, after BlockWithoutGuid has removed what must differ.
class KorvaneProjectTestSuite : public CxxTest::TestSuite {
  using EKorvaneProject = KorvaneProject::EKorvaneProject;
  using EZovCalcs = ZovCalcs::EZovCalcs;

  // The calculator's block with its GUID line left out, so that a copy compares equal.
  static std::string BlockWithoutGuid(const EZovCalcs& calc) {
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* out = ::open_memstream(&text, &size);
    calc.WriteToFile(out);
    // Closing the stream flushes it and gives text and size their final values, so the string is
    // built only afterwards. The buffer is then the caller's to free.
    std::fclose(out);
    std::string block;
    const std::string written(text, size);
    std::free(text);
    const std::string guid = calc.GetGuidText();
    std::size_t start = 0;
    while (start < written.size()) {
      std::size_t end = written.find('\n', start);
      // Steps past the newline so that each line keeps its own; a last line without one ends at
      // the text's end. For "AB\nC" the lines are "AB\n" (end 3) and "C" (end 4).
      end = end == std::string::npos ? written.size() : end + 1;
      const std::string line = written.substr(start, end - start);
      if (line.find(guid) == std::string::npos) {
        block += line;
      }
      start = end;
    }
    return block;
  }

 public:
  void setUp() override {
    EKorvaneProject::DeleteAllCalcs();
    EKorvaneProject::SetCurrentCalcIndex(-1);
  }

  void tearDown() override {
    EKorvaneProject::DeleteAllCalcs();
    EKorvaneProject::SetCurrentCalcIndex(-1);
  }

  void testOneOfEachKindIsFoundByIndexAndType() {
    TS_ASSERT_EQUALS(EKorvaneProject::AddCalc(ZovCalcs::CHANNEL), 0);
    TS_ASSERT_EQUALS(EKorvaneProject::AddCalc(ZovCalcs::CURB), 1);
    TS_ASSERT_EQUALS(EKorvaneProject::AddCalc(ZovCalcs::WEIR), 2);
    TS_ASSERT_EQUALS(EKorvaneProject::GetNumCalcs(), 3);
    TS_ASSERT_EQUALS(EKorvaneProject::CountCalcsOfType(ZovCalcs::CHANNEL), 1);
    TS_ASSERT_EQUALS(EKorvaneProject::CountCalcsOfType(ZovCalcs::CURB), 1);
    TS_ASSERT_EQUALS(EKorvaneProject::CountCalcsOfType(ZovCalcs::WEIR), 1);
    TS_ASSERT(EKorvaneProject::GetCalc<EZovCalcs>(0, ZovCalcs::CHANNEL) != nullptr);
    TS_ASSERT(EKorvaneProject::GetCalc<EZovCalcs>(1, ZovCalcs::CURB) != nullptr);
    TS_ASSERT(EKorvaneProject::GetCalc<EZovCalcs>(2, ZovCalcs::WEIR) != nullptr);
    // Index 1 holds the curb analysis, so asking for it as a channel must give null.
    TS_ASSERT(EKorvaneProject::GetCalc<EZovCalcs>(1, ZovCalcs::CHANNEL) == nullptr);
    TS_ASSERT_EQUALS(EKorvaneProject::GetCalcAt(0)->GetName(), "Channel Analysis");
    TS_ASSERT_EQUALS(EKorvaneProject::GetCalcAt(1)->GetName(), "Curb and Gutter Analysis");
    TS_ASSERT_EQUALS(EKorvaneProject::GetCalcAt(2)->GetName(), "Weir Analysis");
  }

  void testDuplicateCopiesNameAndDataWithAGuidOfItsOwn() {
    EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
    EKorvaneProject::AddCalc(ZovCalcs::CURB);
    EKorvaneProject::AddCalc(ZovCalcs::WEIR);
    // The originals hold indexes 0 to 2, so the copy lands at 3 and becomes the current analysis.
    TS_ASSERT_EQUALS(EKorvaneProject::DuplicateCalc(0), 3);
    TS_ASSERT_EQUALS(EKorvaneProject::GetCurrentCalcIndex(), 3);
    const EZovCalcs* first = EKorvaneProject::GetCalc<EZovCalcs>(0, ZovCalcs::CHANNEL);
    const EZovCalcs* copy = EKorvaneProject::GetCalc<EZovCalcs>(3, ZovCalcs::CHANNEL);
    TS_ASSERT(first != nullptr && copy != nullptr);
    // A failed TS_ASSERT need not end the test, so this return keeps the lines below from
    // dereferencing null.
    if (first == nullptr || copy == nullptr) {
      return;
    }
    TS_ASSERT_EQUALS(copy->GetName(), first->GetName());
    TS_ASSERT_DIFFERS(copy->GetGuidText(), first->GetGuidText());
    TS_ASSERT_EQUALS(BlockWithoutGuid(*copy), BlockWithoutGuid(*first));
  }

  void testChoiceListOfAKindTheProjectLacks() {
    EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
    std::vector<std::string> choices;
    TS_ASSERT_EQUALS(EKorvaneProject::FillCalcChoiceList(choices, ZovCalcs::WEIR), 2);
    TS_ASSERT_EQUALS(choices, (std::vector<std::string>{"<Define Local Data>", "<Create New>"}));
    // Two fixed entries plus the one channel analysis, which comes last.
    TS_ASSERT_EQUALS(EKorvaneProject::FillCalcChoiceList(choices, ZovCalcs::CHANNEL), 3);
    TS_ASSERT_EQUALS(choices.back(), "Channel Analysis");
  }

  void testCurrentIndexStaysInsideTheList() {
    EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
    // With one analysis the only valid index is 0, so 1 is brought back to 0.
    EKorvaneProject::SetCurrentCalcIndex(1);
    TS_ASSERT_EQUALS(EKorvaneProject::GetCurrentCalcIndex(), 0);
    // -1 means no current analysis and is kept, not raised to 0.
    EKorvaneProject::SetCurrentCalcIndex(-1);
    TS_ASSERT_EQUALS(EKorvaneProject::GetCurrentCalcIndex(), -1);
  }
};
