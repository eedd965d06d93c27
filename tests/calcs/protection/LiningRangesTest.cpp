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
  const char* const message =
      "Specific weight of water must be more than 0 and at most 1000 "
      "lb/ft^3.";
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
