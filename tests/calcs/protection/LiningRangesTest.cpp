#include "calcs/protection/LiningRanges.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calcs/protection/LiningCalcs.h"
#include "core/CardReadReport.h"
#include "tests/calcs/protection/LiningProjectFixture.h"
#include "tests/common/TestSupport.h"

using LiningCalcs::ELiningCalcs;

namespace {

using LiningRangesTest = LiningProjectFixture;

// Reads a written analysis back with each card's value replaced, in every lining type
// that has the card.
ELiningCalcs ReadWith(const std::vector<std::pair<std::string, std::string>>& cards,
                      KeywordCards::CardReadReport& report) {
  const std::string written = TestSupport::Written(ELiningCalcs());
  std::string text;
  std::size_t at = std::string("\nLININGCALC\n").size();
  while (at < written.size()) {
    const std::size_t end = written.find('\n', at) + 1;
    std::string line = written.substr(at, end - at);
    const std::size_t keyword = line.find_first_not_of('\t');
    for (const auto& [card, value] : cards) {
      if (line.compare(keyword, card.size() + 1, card + " ") == 0) {
        line = line.substr(0, line.find_first_not_of(' ', keyword + card.size())) + value + "\n";
      }
    }
    text += line;
    at = end;
  }
  TestSupport::ScratchFile file(text);
  ELiningCalcs calc;
  const KeywordCards::CardReadReport::Scope scope(report);
  EXPECT_TRUE(calc.ReadFromFile(file.get()));
  return calc;
}

}  // namespace

// Water of no weight read from a file is an entry the analysis cannot use, not a value
// not entered yet: the read notes it as kept, and the lining refuses to compute naming the
// field. A plasticity of 300 (a montmorillonitic clay) is read without a note.
TEST_F(LiningRangesTest, WaterOfNoWeightIsNotedAndRefused) {
  const char* const message = "Specific weight of water must be from 56.16 to 93.6 lb/ft^3.";
  KeywordCards::CardReadReport report;
  ELiningCalcs calc = ReadWith({{"GAMMAWATER", "0.000000"}}, report);
  EXPECT_EQ(calc.Riprap().m_gammaWater, 0.0);
  EXPECT_EQ(report.Problems(),
            std::vector<std::string>{"The card GAMMAWATER holds 0.000000, which is outside its "
                                     "range; it was kept as it stands. " +
                                     std::string(message)});
  EXPECT_FALSE(report.ChangedData());
  TestSupport::MessageCollector messages;
  EXPECT_FALSE(LiningRanges::ChosenLiningInRange(calc, false));
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text, message);

  KeywordCards::CardReadReport clay;
  ELiningCalcs plastic = ReadWith({{"LININGTYPE", "1"}, {"PLASTICITY", "300.000000"}}, clay);
  ASSERT_EQ(plastic.GetLiningType(), LiningCalcs::VEGETATION);
  EXPECT_EQ(plastic.Vegetation().m_plasticityIndex, 300.0);
  EXPECT_TRUE(clay.Problems().empty()) << clay.Problems().front();
  EXPECT_TRUE(LiningRanges::ChosenLiningInRange(plastic, true));
}

// What no design holds, read from a file, is noted and refused like what is typed: a stone
// of specific gravity 16, grass 100 ft high, a Manning's n of 100, water of 0.5 lb/ft^3.
TEST_F(LiningRangesTest, WhatNoDesignHoldsIsNotedAndRefused) {
  const struct {
    const char* type;
    const char* card;
    const char* value;
    const char* message;
  } cases[] = {
      {"0", "GAMMASOIL", "1000.000000",
       "Riprap specific weight must be more than 62.4 and at most 624 lb/ft^3."},
      {"3", "GAMMASOIL", "1000.000000",
       "Gabion rock specific weight must be more than 62.4 and at most 624 lb/ft^3."},
      {"1", "HEIGHT", "100.000000", "Height of vegetation must be from 0 to 10 ft."},
      {"2", "MANNINGSN", "100.000000", "Manning's n must be from 0 to 10."},
      // Lighter than any water a channel carries.
      {"0", "GAMMAWATER", "0.500000",
       "Specific weight of water must be from 56.16 to 93.6 lb/ft^3."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    KeywordCards::CardReadReport report;
    ELiningCalcs calc = ReadWith({{"LININGTYPE", c.type}, {c.card, c.value}}, report);
    EXPECT_EQ(report.Problems(),
              std::vector<std::string>{std::string("The card ") + c.card + " holds " + c.value +
                                       ", which is outside its range; it was "
                                       "kept as it stands. " +
                                       c.message});
    EXPECT_EQ(LiningRanges::ChosenLiningRangeProblem(calc), c.message);
  }
}

// Stone no heavier than its water (70 lb/ft^3 in water of 90 lb/ft^3, each in its range, or
// both at 62.4 lb/ft^3) is read without a note but refused by name: the analysis, computed
// as in batch, says why, never that input is missing. Stone heavier than its water passes.
TEST_F(LiningRangesTest, StoneNotHeavierThanItsWaterIsRefusedByName) {
  const struct {
    const char* type;
    const char* stone;
    const char* water;
    const char* refusal;
  } cases[] = {
      {"0", "70.000000", "90.000000", LiningCalcs::kStoneNotHeavierProblem},
      {"3", "70.000000", "90.000000", LiningCalcs::kStoneNotHeavierProblem},
      {"3", "62.400001", "62.400001", LiningCalcs::kStoneNotHeavierProblem},
      {"0", "70.000000", "62.400000", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + ": " + c.stone + " in " + c.water);
    KeywordCards::CardReadReport report;
    ELiningCalcs calc =
        ReadWith({{"LININGTYPE", c.type}, {"GAMMASOIL", c.stone}, {"GAMMAWATER", c.water}}, report);
    EXPECT_TRUE(report.Problems().empty()) << report.Problems().front();
    EXPECT_EQ(LiningRanges::ChosenLiningRangeProblem(calc), c.refusal);
    if (*c.refusal == '\0') {
      continue;
    }
    TestSupport::MessageCollector messages;
    EXPECT_FALSE(calc.ComputeData(false));
    EXPECT_EQ(calc.GetFailureReason(), c.refusal);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, c.refusal);
  }
}
