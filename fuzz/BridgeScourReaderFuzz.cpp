// Arbitrary bytes as a bridge scour block: reading must never crash, leak or hang;
// every component computes what was read, and the block written back holds only
// finite numbers.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "calcs/scour/BridgeScourCalc.h"
#include "core/KeywordCards.h"
#include "core/MessageReporter.h"
#include "core/TextHelpers.h"
#include "fuzz/FuzzStreams.h"

namespace {

std::string WrittenBlock(const BridgeScour::EBridgeScourCalc& calc) {
  return fuzz_streams::WrittenText([&calc](std::FILE* out) { calc.WriteToFile(out); });
}

// Aborts when a card's value is not a finite number; quoted texts and the GUID are not
// numbers.
void RequireFiniteCards(const std::string& written) {
  std::size_t start = 0;
  while (start < written.size()) {
    std::size_t end = written.find('\n', start);
    if (end == std::string::npos) {
      end = written.size();
    }
    std::string line = written.substr(start, end - start);
    start = end + 1;
    std::string keyword;
    if (!KeywordCards::SplitCard(line, keyword) || line.empty() || line[0] == '"' ||
        keyword == "BRIDGESCOURGUID") {
      continue;
    }
    double value = 0.0;
    if (!TextHelpers::TextToDouble(line, value)) {
      std::abort();
    }
  }
}

}  // namespace

// Refused inputs are an expected outcome here: their messages go nowhere.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ZovCalcs::SetMessageSink([](const std::string&, unsigned, unsigned) { return 1; });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::FILE* in = fuzz_streams::OpenInput(data, size);
  if (in == nullptr) {
    return 0;
  }
  BridgeScour::EBridgeScourCalc calc;
  calc.ReadFromFile(in);
  std::fclose(in);
  const int readIndex = calc.m_componentIndex;
  for (int index = 0; index < 5; ++index) {
    calc.m_componentIndex = index;
    calc.Compute();
  }
  calc.m_componentIndex = readIndex;
  calc.Compute();
  WrittenBlock(calc);
  // Without the texts every card of the block is a number.
  calc.SetName("");
  calc.SetNotes("");
  RequireFiniteCards(WrittenBlock(calc));
  return 0;
}
