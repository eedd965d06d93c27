// The rock and sediment gradation analysis: a list of gradations (particle counts,
// riprap bands, image gradations) and the photo gradation sets that feed the image
// gradations, linked by the set's GUID. It computes every gradation in one call and
// keeps them in the WOLMANCOUNTCALC block of the project file.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "ParticleCountCalcs.h"
#include "ZovCalcs.h"

namespace WolmanCountCalcs {

// A photo gradation set's block, kept line for line from the line after IMAGECOUNTS
// (or after the previous set) through its end keyword, and written back in its place.
struct EKeptSetBlock {
  std::vector<std::string> lines;
  // The set's GUID (card DIGIGRADGUID); all zero when the block has none.
  ZovCalcs::KorvaneGuid guid;
};

class EWolmanCountCalcs : public ZovCalcs::EZovCalcs {
 public:
  EWolmanCountCalcs();

  // ComputeAll(false).
  bool Compute() override;
  bool WriteToFile(std::FILE* out) const override;
  // Reads the block after its opening line: true at ENDWOLMANCOUNTCALC; false at the
  // end of the file, or on a negative count (what was read stays).
  bool ReadFromFile(std::FILE* in) override;
  std::unique_ptr<ZovCalcs::EZovCalcs> Clone() const override;

  // Whether every gradation has a transect; true for no gradations.
  virtual bool AllCountsHaveData() const;
  // Every gradation in list order; false, with nothing computed, when a gradation has
  // no transect, and false when a gradation fails.
  virtual bool ComputeAll(const bool& fromPhotoSet);

  // Append "gradation <n + 1>" (a particle count) and "riprap <n + 1>" (class 0 of the
  // current profile, computed); n is the number of gradations before.
  void AddGradation();
  void AddRiprapGradation();
  // Removes the gradation at the index; other indexes change nothing.
  void DeleteGradation(const int& index);

  // Index of the first set with that GUID; -1 when none.
  int FindImageGradationForGuid(const ZovCalcs::KorvaneGuid& guid) const;
  // Index of the first gradation whose image GUID is that GUID; -1 when none.
  int FindCountForImageGuid(const ZovCalcs::KorvaneGuid& guid) const;
  // The set of the gradation at the index; -1 for none or an index outside the list.
  int FindImageGradationForCount(const unsigned& index) const;

  std::vector<ParticleCountCalcs::EParticleCountCalcs> m_particleCounts;
  std::vector<EKeptSetBlock> m_keptSetBlocks;
};

}  // namespace WolmanCountCalcs
