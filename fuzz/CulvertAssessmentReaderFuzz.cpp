// Arbitrary bytes as a culvert assessment block: reading must never crash, leak or hang;
// the assessment computes, every recommendation matrix evaluates, and the block is
// written back.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "calcs/assessment/CulvertAssessmentCalc.h"
#include "calcs/assessment/CulvertPerformanceMatrices.h"
#include "calcs/assessment/CulvertRepairMatrices.h"
#include "fuzz/FuzzStreams.h"

namespace {

// Builds one matrix on the caller's data, evaluates it, then aborts if a row's cell count differs
// from the matrix's own column count; with no rows, nothing is compared.
template <typename Matrix>
void EvaluateMatrix(const culvert_assessment::ECulvertAssessmentData& data) {
  Matrix matrix(&data);
  matrix.Evaluate();
  for (int row = 0; row < matrix.m_rowCount; ++row) {
    if (matrix.GetRow(row).size() != static_cast<std::size_t>(matrix.m_columnCount)) {
      std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::FILE* in = fuzz_streams::OpenInput(data, size);
  // An input that cannot be opened as a stream is skipped, not reported as a failure.
  if (in == nullptr) {
    return 0;
  }
  culvert_assessment::ECulvertAssessmentCalc calc;
  calc.ReadFromFile(in);
  std::fclose(in);
  // An incomplete assessment is a valid outcome; only a return value that disagrees with the
  // stored results aborts.
  const bool complete = calc.Compute();
  if (complete != calc.m_data.m_results.areComplete()) {
    std::abort();
  }
  using namespace culvert_assessment;
  // The matrices run after Compute, on the same data, even when the assessment is incomplete.
  EvaluateMatrix<ECulvertAssessmentMatrix_LinerSelection>(calc.m_data);
  EvaluateMatrix<ECulvertAssessmentMatrix_ManEntry>(calc.m_data);
  EvaluateMatrix<ECulvertAssessmentMatrix_Replacement>(calc.m_data);
  EvaluateMatrix<ECulvertAssessmentMatrix_Lvl1Perf>(calc.m_data);
  EvaluateMatrix<ECulvertAssessmentMatrix_Lvl2Perf>(calc.m_data);
  // The text is discarded: this only exercises the writer on whatever was read and computed.
  fuzz_streams::WrittenText([&calc](std::FILE* out) { calc.WriteToFile(out); });
  return 0;
}
