// Arbitrary bytes as the lines of a detention basin's STORAGECAPACITY block and, read
// again, of its DISCHARGE block: reading must never crash, leak or hang, and what was
// read must build its storage curves and write back.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "calcs/hydrology/DischargeData.h"
#include "calcs/hydrology/StorageCapCalcs.h"
#include "core/MessageReporter.h"

namespace {

// The reader only reads the buffer, so giving up const here is safe.
std::FILE* OpenInput(const std::uint8_t* data, std::size_t size) {
  std::FILE* in = ::fmemopen(const_cast<std::uint8_t*>(data), size, "r");
  if (in == nullptr) {
    std::abort();
  }
  return in;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ZovCalcs::SetMessageSink([](const std::string&, unsigned, unsigned) { return 1; });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  char* written = nullptr;
  std::size_t writtenSize = 0;
  std::FILE* out = ::open_memstream(&written, &writtenSize);
  if (out == nullptr) {
    std::abort();
  }

  std::FILE* in = OpenInput(data, size);
  StorageCapCalcs::EStorageCapCalcs storage;
  storage.ReadFromFile(in);
  std::fclose(in);
  storage.CheckInput(true);
  storage.ComputeCurves(true);
  storage.WriteToFile(out);

  in = OpenInput(data, size);
  DischargeCalcs::EDischargeData discharge;
  discharge.ReadFromFile(in);
  std::fclose(in);
  discharge.Validate();
  const DischargeCalcs::EDischargeData copy(discharge);
  copy.WriteToFile(out);

  std::fclose(out);
  std::free(written);
  return 0;
}
