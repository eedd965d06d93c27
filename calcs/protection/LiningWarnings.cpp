#include "calcs/protection/LiningWarnings.h"

#include "core/MessageReporter.h"

namespace LiningCalcs {

LiningOutcome ComputeCollectingMessages(ELiningCalcs& calc) {
  LiningOutcome outcome;
  ZovCalcs::ScopedMessageSink sink([&outcome](const std::string& text, unsigned, unsigned) {
    outcome.messages.push_back(text);
    return ZovCalcs::MessageBox::kIdOk;
  });
  outcome.computed = calc.Compute();
  return outcome;
}

std::vector<std::string> FailureWarnings(const LiningOutcome& outcome) {
  if (outcome.computed) {
    return {};
  }
  if (outcome.messages.empty()) {
    return {"The lining could not be computed for this channel"};
  }
  return outcome.messages;
}

std::vector<std::string> ReposeWarnings(ELiningCalcs& calc, const LiningOutcome& outcome) {
  ELiningRiprap& riprap = calc.Riprap();
  if (outcome.computed && calc.GetLiningType() == RIPRAP && riprap.m_trapezoidal &&
      riprap.m_k2 <= 0.001 && riprap.CheckInput()) {
    return {"The side slope of the channel is greater than the angle of repose"};
  }
  return {};
}

}  // namespace LiningCalcs
