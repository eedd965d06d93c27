/*
 * Lists the inputs of the lining type in use and judges them against their declared ranges.
 * ChosenLiningInputs turns that type's input table into keyword, range and value records, which
 * the range check and the noting both walk. The check ends at the first problem and can show it in
 * a message box, while the noting goes through the whole list.
 */
#include "calcs/protection/LiningRanges.h"

#include "calcs/protection/LiningCalcs.h"
#include "calcs/protection/LiningInputs.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"

namespace LiningRanges {

namespace {

// Values are copied as they stand at the call, but ranges are held by reference, so the range
// objects the table points to must outlive the returned list.
template <typename Lining, std::size_t Count>
std::vector<LiningInput> InputsOf(const Lining& lining,
                                  const KeywordCards::InputField<Lining>* const (&inputs)[Count]) {
  std::vector<LiningInput> values;
  for (const KeywordCards::InputField<Lining>* input : inputs) {
    values.push_back({input->keyword, *input->range, lining.*input->member});
  }
  return values;
}

}  // namespace

std::vector<LiningInput> ChosenLiningInputs(LiningCalcs::ELiningCalcs& calc) {
  switch (calc.GetLiningType()) {
    case LiningCalcs::RIPRAP:
      return InputsOf(calc.Riprap(), LiningCalcs::kRiprapInputs);
    case LiningCalcs::GABION:
      return InputsOf(calc.Gabion(), LiningCalcs::kGabionInputs);
    case LiningCalcs::VEGETATION:
      return InputsOf(calc.Vegetation(), LiningCalcs::kVegetationInputs);
    case LiningCalcs::RECP:
      return InputsOf(calc.Product(), LiningCalcs::kProductInputs);
    default:
      return {};
  }
}

std::string ChosenLiningRangeProblem(LiningCalcs::ELiningCalcs& calc) {
  for (const LiningInput& input : ChosenLiningInputs(calc)) {
    std::string problem = ValueRanges::RangeProblem({{input.range, input.value}},
                                                    KorvaneProject::EKorvaneProject::GetUnits());
    if (!problem.empty())
      return problem;
  }
  // Joint checks of several inputs come last, reached only when each value has passed its own
  // range.
  switch (calc.GetLiningType()) {
    case LiningCalcs::RIPRAP:
      return calc.Riprap().InputProblem();
    case LiningCalcs::GABION:
      return calc.Gabion().InputProblem();
    default:
      return std::string();
  }
}

bool ChosenLiningInRange(LiningCalcs::ELiningCalcs& calc, bool quiet) {
  const std::string problem = ChosenLiningRangeProblem(calc);
  // Quiet suppresses the box alone; the result is the same either way.
  if (!problem.empty() && !quiet) {
    ZovCalcs::ShowMessageBox(problem,
                             ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
  }
  return problem.empty();
}

void NoteChosenLiningOutOfRange(LiningCalcs::ELiningCalcs& calc) {
  for (const LiningInput& input : ChosenLiningInputs(calc)) {
    ValueRanges::NoteOutOfRange(input.keyword, input.range, input.value);
  }
}

}  // namespace LiningRanges
