#include "app/AnalysisMessages.h"

#include <utility>

#include "core/CalculatorRegistry.h"

std::string AnalysisLabel(const ZovCalcs::EZovCalcs& calc) {
  const ZovCalcs::CalculatorTypeEntry* kind = ZovCalcs::FindCalculatorType(calc.GetCalcType());
  const std::string kindName = kind != nullptr ? kind->defaultName : "Analysis";
  return kindName + " \"" + calc.GetName() + "\"";
}

// The words that open each message are the analysis's label.
CScopedAnalysisMessages::CScopedAnalysisMessages(const ZovCalcs::EZovCalcs& calc)
    : m_prefix(AnalysisLabel(calc) + ": "),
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
