/*
 * Captures what a writer function puts into a stream as a string, using a stream in memory, so
 * that records can be compared without a file on disk.
 */
#include "kit/SavedRecord.h"

#include <cstdlib>

#include "core/KorvaneProject.h"
#include "core/ZovCalcs.h"

namespace SavedRecord {

std::string Written(const std::function<bool(std::FILE* out)>& write) {
  char* buffer = nullptr;
  std::size_t size = 0;
  std::FILE* out = ::open_memstream(&buffer, &size);
  if (out == nullptr) {
    return std::string();
  }
  write(out);
  // Closing comes before reading: open_memstream guarantees the buffer and size only after a flush
  // or close. The buffer is then the caller's to free.
  std::fclose(out);
  std::string text(buffer, size);
  std::free(buffer);
  return text;
}

bool WriteProjectBlocks(std::FILE* out) {
  using KorvaneProject::EKorvaneProject;
  bool written = true;
  for (int index = 0; index < EKorvaneProject::GetNumCalcs(); ++index) {
    if (const ZovCalcs::EZovCalcs* calc = EKorvaneProject::GetCalcAt(index)) {
      // The call stands before the && so that one failed block doesn't keep the later ones from
      // being written.
      written = calc->WriteToFile(out) && written;
    }
  }
  return written;
}

std::string ProjectBlocks() {
  return Written(WriteProjectBlocks);
}

}  // namespace SavedRecord
