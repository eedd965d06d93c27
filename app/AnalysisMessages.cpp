#include "app/AnalysisMessages.h"

#include <utility>

#include "core/CalculatorRegistry.h"

namespace {

// The words that open each message: the analysis's kind, then its name in quotes.
std::string Prefix(const ZovCalcs::EZovCalcs& calc) {
  const ZovCalcs::CalculatorTypeEntry* kind = ZovCalcs::FindCalculatorType(calc.GetCalcType());
  const std::string kindName = kind != nullptr ? kind->defaultName : "Analysis";
  return kindName + " \"" + calc.GetName() + "\": ";
}

}  // namespace

CScopedAnalysisMessages::CScopedAnalysisMessages(const ZovCalcs::EZovCalcs& calc)
    : m_prefix(Prefix(calc)),
      m_previous(
          ZovCalcs::SetMessageSink([this](const std::string& text, unsigned type, unsigned helpId) {
            // A message that already names its analysis is passed on as it is.
            if (text.rfind(m_prefix, 0) == 0)
              return m_previous(text, type, helpId);
            return m_previous(m_prefix + text, type, helpId);
          })) {}

CScopedAnalysisMessages::~CScopedAnalysisMessages() {
  ZovCalcs::SetMessageSink(std::move(m_previous));
}
