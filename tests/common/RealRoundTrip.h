// Property checks that the reals of a block survive a save: values that do not print
// exactly, across magnitudes from 1e-12 to 1e9 and of both signs, written and read back
// come back within 1e-9 relative (the stored six decimals where they hold the value that
// closely, all digits otherwise).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "tests/common/BlockText.h"

namespace RealRoundTrip {

// m * 10^e with m in [1, 10) and e in [-12, 9], drawn with a fixed seed; every other value
// negative.
inline std::vector<double> ValuesAcrossMagnitudes(std::size_t count) {
  std::mt19937_64 random(20261214);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::uniform_int_distribution<int> exponent(-12, 9);
  std::vector<double> values;
  for (std::size_t i = 0; i < count; ++i) {
    const double value = mantissa(random) * std::pow(10.0, exponent(random));
    values.push_back(i % 2 == 0 ? value : -value);
  }
  return values;
}

// A real of the record, named by its card.
template <typename Record>
struct RealField {
  const char* card;
  std::function<double&(Record&)> value;
};

template <typename Record, typename Owner>
RealField<Record> Member(const char* card, double Owner::*member) {
  return {card, [member](Record& record) -> double& { return record.*member; }};
}

// Rounds of values, each field its own: the record written (its WriteToFile) and read back
// (its ReadFromFile after the opening line) holds every value within 1e-9 relative.
template <typename Record>
void ExpectRealsSurvive(const std::vector<RealField<Record>>& fields, int rounds = 25) {
  const std::vector<double> values = ValuesAcrossMagnitudes(fields.size() * rounds);
  std::size_t next = 0;
  for (int round = 0; round < rounds; ++round) {
    Record written;
    for (const RealField<Record>& field : fields) {
      field.value(written) = values[next++];
    }
    Record read;
    ASSERT_TRUE(BlockText::Read(BlockText::Written(written), read));
    for (const RealField<Record>& field : fields) {
      const double expected = field.value(written);
      EXPECT_NEAR(field.value(read), expected, 1e-9 * std::fabs(expected)) << field.card;
    }
  }
}

}  // namespace RealRoundTrip
