#include "core/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/TextHelpers.h"

namespace {

// Tolerance of the "reaches" comparisons: the double machine epsilon.
constexpr double kEpsilon = 2.220446049250313e-16;

// Precisions from this one upwards mean "automatic", like -1.
constexpr int kAutomaticFrom = 800;

// Enough room for the fixed form of the largest double with the largest precision.
constexpr int kBufferSize = 2048;

// True when a reaches b: b lies above a by no more than the rounding of their sum.
bool Reaches(double a, double b) {
  return b - a <= std::fabs((a + b) * kEpsilon);
}

std::string FixedText(double value, int decimals) {
  char buffer[kBufferSize];
  const auto result =
      std::to_chars(buffer, buffer + kBufferSize, value, std::chars_format::fixed, decimals);
  return std::string(buffer, result.ptr);
}

// "%.Ne": mantissa, then the exponent with its sign and at least three digits.
std::string ExponentText(double value, int decimals) {
  char buffer[kBufferSize];
  const auto result =
      std::to_chars(buffer, buffer + kBufferSize, value, std::chars_format::scientific, decimals);
  std::string text(buffer, result.ptr);
  const std::size_t letter = text.find('e');
  if (letter == std::string::npos) {
    return text;  // inf or nan
  }
  const std::size_t digitsAt = letter + 2;
  const std::size_t digitCount = text.size() - digitsAt;
  if (digitCount < 3) {
    text.insert(digitsAt, 3 - digitCount, '0');
  }
  return text;
}

// Whether a double's magnitude reaches the largest that its fixed form shows within the
// digit budget.
bool TooLargeForFixed(double magnitude, int digits) {
  const double largest = std::pow(10.0, digits - 3);
  return digits >= 8 &&
         (magnitude - largest > std::fabs((magnitude + largest) * kEpsilon) ||
          std::fabs(magnitude - largest) <= std::fabs((magnitude + largest) * kEpsilon));
}

// The decimals that show the value within the digit budget; sets kFormatExponent when
// the value is too large or too small for the fixed form.
int AutomaticDecimals(double value, int digits, int& flags) {
  if (!std::isfinite(value)) {
    return 0;
  }
  const double magnitude = std::fabs(value);
  if (digits >= 8) {
    const double smallest = 1e-5;
    if (TooLargeForFixed(magnitude, digits) ||
        (magnitude > 0.0 && smallest - magnitude > std::fabs((magnitude + smallest) * kEpsilon))) {
      flags |= kFormatExponent;
    }
  }
  const bool single = (flags & kFormatSinglePrecision) != 0;
  const bool exponent = (flags & kFormatExponent) != 0;

  std::string integerDigits;
  std::string fraction;
  bool integerIsZero = true;
  if (exponent) {
    const std::string text = ExponentText(value, 15);
    const std::size_t point = text.find('.');
    integerDigits = text.substr(value < 0.0 ? 1 : 0, 1);
    fraction = text.substr(point + 1, 15);
  } else {
    const std::string integerText = FixedText(std::trunc(value), 0);
    const int totalDigits = single ? 7 : 14;
    const int decimals = std::max(0, totalDigits - static_cast<int>(integerText.size()));
    const std::string text = FixedText(value, decimals);
    const std::size_t point = text.find('.');
    fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
    integerDigits = integerText.substr(integerText[0] == '-' ? 1 : 0);
    integerIsZero = std::trunc(value) == 0.0;
  }

  const int integerCount = static_cast<int>(integerDigits.size());
  int limit = (single ? 6 : 13) - integerCount;
  if (integerCount == 1 && integerIsZero) {
    ++limit;
  }
  limit = std::min(limit, static_cast<int>(fraction.size()) - 1);

  int significant = 0;
  for (int position = limit; position >= 0; --position) {
    if (fraction[position] != '0') {
      significant = position + 1;
      break;
    }
  }

  int budget = digits - 3;
  if (exponent) {
    budget = digits - 8;
  } else {
    for (double power = 10.0; std::isfinite(power) && Reaches(magnitude, power); power *= 10.0) {
      --budget;
    }
  }
  if (value >= 0.0) {
    ++budget;
  }

  if (significant > budget) {
    int decimals = std::max(budget, 0);
    while (decimals > 0 && decimals <= static_cast<int>(fraction.size()) &&
           fraction[decimals - 1] == '0') {
      --decimals;
    }
    return decimals;
  }
  return std::max(significant, 1);
}

// Trailing zeros of an automatic text go; one decimal stays.
void TrimTrailingZeros(std::string& text) {
  if (text.find('.') == std::string::npos) {
    return;
  }
  const std::size_t letter = text.find('e');
  if (letter == std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
      text.push_back('0');
    }
    return;
  }
  std::size_t end = letter;
  while (end > 0 && text[end - 1] == '0' && text[end - 2] != '.') {
    --end;
  }
  text.erase(end, letter - end);
}

bool IsNumberText(const std::string& text) {
  return text.find_first_not_of("0123456789.e-") == std::string::npos;
}

}  // namespace

std::string FormatFloatText(double value, int precision, int digits, int flags) {
  if (precision >= kAutomaticFrom) {
    precision = -1;
  }
  const bool automatic = precision == -1;
  const bool maximum = (flags & kFormatMaxPrecision) != 0;
  int decimals = precision;
  if (automatic || maximum) {
    const int found = AutomaticDecimals(value, digits, flags);
    decimals = automatic ? found : std::min(precision, found);
  }
  decimals = std::abs(decimals);
  // A double too large for its fixed form is shown in exponent form, never as hundreds of
  // digits.
  if (!automatic && !maximum && (flags & kFormatSinglePrecision) == 0 && std::isfinite(value) &&
      TooLargeForFixed(std::fabs(value), digits)) {
    flags |= kFormatExponent;
  }

  std::string text =
      (flags & kFormatExponent) ? ExponentText(value, decimals) : FixedText(value, decimals);
  if (automatic || maximum) {
    TrimTrailingZeros(text);
  }
  TextHelpers::DropSignOfZero(text);
  if ((flags & kFormatPadLeft) && static_cast<int>(text.size()) < digits) {
    text.insert(0, digits - text.size(), ' ');
  }
  return text;
}

int DecimalsShowingValue(double value, int precision) {
  if (precision < 0 || !std::isfinite(value) || value == 0.0) {
    return precision;
  }
  // Six significant digits without trailing zeros, like "%g": "0.001", "1.23457e-07".
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
  const std::string text(buffer, result.ptr);
  const std::size_t exponentAt = text.find('e');
  const std::string mantissa = text.substr(0, exponentAt);
  const std::size_t point = mantissa.find('.');
  int decimals = point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
  if (exponentAt != std::string::npos) {
    decimals -= std::atoi(text.c_str() + exponentAt + 1);
  }
  return std::max(precision, decimals);
}

int DecimalsShowingResult(double value, int precision) {
  if (precision < 0 || !std::isfinite(value) || value == 0.0) {
    return precision;
  }
  // The second significant digit stands one place after the leading one.
  const int leadingPlace = static_cast<int>(std::floor(std::log10(std::fabs(value))));
  return std::max(precision, 1 - leadingPlace);
}

std::string NextAutoFillText(const std::string& last, const std::string& previous) {
  if (!IsNumberText(previous) || last.empty()) {
    return previous;
  }
  if (previous.empty()) {
    return std::string();
  }
  const double lastValue = TextHelpers::ParseLeadingDouble(last);
  const double previousValue = TextHelpers::ParseLeadingDouble(previous);
  return FormatFloatText(lastValue + (lastValue - previousValue), -1, 15, 0);
}
