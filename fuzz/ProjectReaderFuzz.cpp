// Arbitrary bytes as a project file: reading must never crash, leak or hang, and what
// was read must write back.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "CalculatorRegistry.h"
#include "KorvaneProject.h"
#include "MessageReporter.h"
#include "ProfileBlockStore.h"

using KorvaneProject::EKorvaneProject;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  RegisterCalculatorTypes();
  ZovCalcs::SetMessageSink([](const std::string&, unsigned, unsigned) { return 1; });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  EKorvaneProject::ResetAll();
  ProfileBlockStore::Reset();
  // The reader only reads the buffer, so giving up const here is safe.
  std::FILE* in = ::fmemopen(const_cast<std::uint8_t*>(data), size, "r");
  char* written = nullptr;
  std::size_t writtenSize = 0;
  std::FILE* out = ::open_memstream(&written, &writtenSize);
  if (in == nullptr || out == nullptr) {
    std::abort();
  }
  EKorvaneProject::Read(in);
  EKorvaneProject::Write(out);
  std::fclose(in);
  std::fclose(out);
  std::free(written);
  return 0;
}
