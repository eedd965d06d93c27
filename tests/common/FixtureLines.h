// A fixture's lines found by what they hold, never by a fixed number: a card added to a
// fixture for one analysis moves no line that a test of another names.
#pragma once

#include <cstddef>
#include <string>

namespace TestSupport {

// The number (from 1) of the line on which the part first begins in the text after the first
// place that holds `after` (from the start when empty): "the COMPUTED card after YEAR100";
// 0 when there is none.
std::size_t LineHolding(const std::string& text, const std::string& part,
                        const std::string& after = {});

// The message with each "{line of PART}" replaced by the number of the text's first line that
// holds PART, and each "{line after PART}" by the number of the line after it: a message
// expected of a fixture, written with the cards it names.
std::string WithLinesOf(const std::string& text, std::string message);

// WithLinesOf the fixture file (a path in tests/data).
std::string WithFixtureLines(const std::string& fixture, const std::string& message);

}  // namespace TestSupport
