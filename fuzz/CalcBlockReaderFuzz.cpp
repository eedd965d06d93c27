// Arbitrary bytes as the block of one kind of analysis, the kind picked by the first byte:
// the block readers that a project file reaches (a channel with its irregular section, a
// weir, a horizontal-grade inlet, a drop inlet, the rational method with its IDF curves and
// time of concentration, a detention basin's own cards, a lining, a riprap analysis). Reading
// must never crash, leak or hang, what the read found must be said in words, and what was
// read must write back.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>

#include "calcs/profiles/ProfileDatabase.h"
#include "core/CalculatorRegistry.h"
#include "core/CardReadReport.h"
#include "core/KorvaneProject.h"
#include "core/ZovCalcs.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/FuzzStreams.h"

namespace {

// The kinds whose block readers have no target of their own.
constexpr int kKinds[] = {ZovCalcs::CHANNEL,    ZovCalcs::WEIR,     ZovCalcs::NOSLOPE,
                          ZovCalcs::DITCHINLET, ZovCalcs::RATIONAL, ZovCalcs::DETENTION,
                          ZovCalcs::LINING,     ZovCalcs::RIPRAP};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_engine::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  KorvaneProject::EKorvaneProject::ResetAll();
  ProfileDatabase::ResetProfileDatabase();
  const ZovCalcs::CalculatorTypeEntry* kind =
      ZovCalcs::FindCalculatorType(kKinds[data[0] % std::size(kKinds)]);
  if (kind == nullptr || !kind->factory) {
    std::abort();
  }
  std::unique_ptr<ZovCalcs::EZovCalcs> calc = kind->factory();
  std::FILE* in = fuzz_streams::OpenInput(data + 1, size - 1);
  if (in == nullptr) {
    std::abort();
  }
  KeywordCards::CardReadReport report;
  {
    const KeywordCards::CardReadReport::Scope scope(report);
    calc->ReadFromFile(in);
  }
  std::fclose(in);
  for (const std::string& problem : report.Problems()) {
    if (problem.empty()) {
      std::abort();
    }
  }
  fuzz_streams::WrittenText([&calc](std::FILE* out) { calc->WriteToFile(out); });
  return 0;
}
