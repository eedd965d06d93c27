// Small calculators for the project tests: they write and read a block of their own
// under the keywords of the kind they are registered for.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/CopyableCalc.h"

namespace TestSupport {

class ETestCalc : public ZovCalcs::ECopyableCalc<ETestCalc> {
 public:
  explicit ETestCalc(int typeId);

  bool Compute() override { return true; }
  bool WriteToFile(std::FILE* out) const override;
  bool ReadFromFile(std::FILE* in) override;

  bool CheckIfImagesExist() const override { return !m_photo.empty(); }
  bool CopyImages(const std::string& imagesFolderName) override;
  bool RelinkImages() override;
  void ResolveProjectReferences() override { ++m_resolveCount; }

  std::string m_photo;                        // a photograph path (PHOTO card)
  bool m_refuseToWrite = false;               // WriteToFile fails, as on a broken calculator
  std::vector<std::string> m_copiedInto;      // the folder names CopyImages was given
  std::vector<std::string> m_relinkedPhotos;  // the photo path each RelinkImages saw
  int m_resolveCount = 0;                     // calls of ResolveProjectReferences
};

// Registers ETestCalc for the channel, weir and curb kinds.
void RegisterTestCalculators();

// Registers the kind's entry without its factory, as a build that cannot compute the kind
// has it: its blocks become placeholders.
void RegisterKindWithoutFactory(int typeId);

}  // namespace TestSupport
