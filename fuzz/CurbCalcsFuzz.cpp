// Arbitrary bytes as a curb and gutter block, then the whole computation in both gutter
// modes: nothing may crash, hang or leave NaN or infinity in a result.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "calcs/channel/CurbCalcs.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "fuzz/FuzzStreams.h"

namespace {

void RequireFiniteResults(const CurbCalcs::ECurbCalcs& c) {
  const double results[] = {c.GetSpreadWidth(),
                            c.GetFlow(),
                            c.GetFlowArea(),
                            c.GetVelocity(),
                            c.GetESubO(),
                            c.GetCurbDepth(),
                            c.GetEfficiency(),
                            c.GetInterceptedFlow(),
                            c.GetBypassFlow(),
                            c.GetComputedGrateDepth(),
                            c.GetSagSpreadWidth(),
                            c.GetInletEo(),
                            c.GetGutterDepression(),
                            c.GetSplashOverVelocity(),
                            c.GetCalculatedFlow(),
                            c.GetPerimeter(),
                            c.GetEffPerimeter(),
                            c.GetOpeningArea(),
                            c.GetEffOpeningArea()};
  for (const double value : results) {
    if (!std::isfinite(value)) {
      std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ZovCalcs::SetMessageSink([](const std::string&, unsigned, unsigned) { return 1; });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  KorvaneProject::EKorvaneProject::ResetAll();
  std::FILE* in = fuzz_streams::OpenInput(data, size);
  if (in == nullptr) {
    std::abort();
  }
  CurbCalcs::ECurbCalcs curb;
  curb.ReadFromFile(in);
  std::fclose(in);
  // Results read from the file are not checked: only what the computation stores.
  curb.ClearResults();
  for (const int unknown : {CurbCalcs::kSpreadFromFlow, CurbCalcs::kFlowFromSpread}) {
    curb.SetUnknown(unknown);
    curb.Calculate(false);
    RequireFiniteResults(curb);
  }
  return 0;
}
