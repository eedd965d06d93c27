// A declared input whose unit follows its owner checks its value in the owner's unit wherever
// the check is made: the range an input check takes (Ranged) is the one the dialog and the
// report give (RangeOf), so that a refusal names the bound in the unit the value is shown in.
#include <gtest/gtest.h>

#include <string>

#include "core/DisplayUnit.h"
#include "core/InputField.h"
#include "core/ValueRange.h"

namespace {

// A coefficient that is a length for one shape and a plain number for the other.
struct Opening {
  double coefficient = 0.0;
  bool round = false;
};

constexpr ValueRanges::ValueRange kCoefficient{"Coefficient", 0.0, 20.0};

constexpr DisplayUnit CoefficientUnit(const Opening& opening) {
  return opening.round ? DisplayUnits::kLength : DisplayUnits::kNone;
}

constexpr KeywordCards::InputField<Opening> kCoefficientInput =
    KeywordCards::InputField<Opening>{"COEFF", "Coefficient", &Opening::coefficient}
        .In(kCoefficient)
        .ShownInUnitOf(CoefficientUnit);

TEST(InputFieldRangeTest, TheInputCheckTakesTheRangeInTheOwnersUnit) {
  struct Case {
    bool round;
    const char* unit;
    const char* siProblem;  // 25 ft or 25 is beyond 20 ft (6.096 m) or 20
  };
  const Case cases[] = {
      {true, "m", "Coefficient must be from 0 to 6.096 m."},
      {false, "", "Coefficient must be from 0 to 20."},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.round);
    const Opening opening{25.0, test.round};
    const ValueRanges::RangedValue ranged = kCoefficientInput.Ranged(opening);
    EXPECT_EQ(ranged.value, 25.0);
    EXPECT_EQ(std::string(ranged.range.unit.siText), test.unit);
    EXPECT_EQ(ValueRanges::RangeProblem({ranged}, true), test.siProblem);
    const KeywordCards::InputField<Opening>* inputs[] = {&kCoefficientInput};
    EXPECT_EQ(KeywordCards::InputRangeProblem(opening, inputs, true), test.siProblem);
  }
}

}  // namespace
