// The results of a weir, each declared once: the computed one of its flow and head, the label
// its dialog box and its report line carry, the value it reads, its unit and decimals. The
// paper prints the result with four decimals under "Flow" or "Head", and the dialog shows it
// so, in the box whose radio button would make it the given value ("Enter Flow:" when the
// head is given).
#pragma once

#include "calcs/channel/WeirCalcs.h"
#include "calcs/channel/WeirInputs.h"
#include "core/DisplayUnit.h"
#include "core/ResultField.h"

namespace WeirCalcs {

using WeirResult = KeywordCards::ResultField<EWeirCalcs>;

struct WeirResults {
  // The box and the line of each are those of the input it stands in for.
  static constexpr WeirResult kFlow =
      WeirResult{WeirInputs::kFlow.label, [](const EWeirCalcs& w) { return w.GetFlow(); },
                 DisplayUnits::kFlow}
          .Reported(WeirInputs::kFlow.reportLabel);
  static constexpr WeirResult kHead =
      WeirResult{WeirInputs::kHead.label, [](const EWeirCalcs& w) { return w.GetHead(); },
                 DisplayUnits::kLength}
          .Reported(WeirInputs::kHead.reportLabel);
};

// The weir's result: the flow when the head is given, else the head.
inline const WeirResult& ComputedResult(const EWeirCalcs& weir) {
  return weir.GetSolveFor() == kSolveForFlow ? WeirResults::kFlow : WeirResults::kHead;
}

}  // namespace WeirCalcs
