// The rock and sediment gradation analysis: a list of gradations (particle counts,
// riprap bands, image gradations) and the photo gradation sets that feed the image
// gradations, linked by the set's GUID. It computes every gradation in one call and
// keeps them in the WOLMANCOUNTCALC block of the project file.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "calcs/gradation/DigitalGradationMainCalc.h"
#include "calcs/gradation/ParticleCountCalcs.h"
#include "core/CardTable.h"
#include "core/CopyableCalc.h"

namespace WolmanCountCalcs {

class EWolmanCountCalcs : public ZovCalcs::ECopyableCalc<EWolmanCountCalcs> {
 public:
  EWolmanCountCalcs();

  // ComputeAll(false, false).
  bool Compute() override;
  bool WriteToFile(std::FILE* out) const override;
  // Reads the block after its opening line: true at ENDWOLMANCOUNTCALC; false at the
  // end of the file, or on a negative count (what was read stays). A set is kept only
  // when a gradation read before it holds its GUID.
  bool ReadFromFile(std::FILE* in) override;
  // The photographs of every set.
  bool CheckIfImagesExist() const override;
  bool CopyImages(const std::string& imagesFolderName) override;
  bool RelinkImages() override;

  // Whether every gradation has a transect; true for no gradations.
  virtual bool AllCountsHaveData() const;
  // Every gradation in list order, then every set, whose D-values go to the image
  // gradation holding its GUID. A gradation without a transect (and its set) is left
  // empty, without classes or sizes, while the others are computed; it makes the result
  // false, with one message naming every such gradation unless quiet. A gradation whose kind
  // lies outside its list, or whose entered size lies outside its range, is left empty too,
  // with a message naming the card and the code, or the transect and point, unless quiet. A
  // gradation or a set that fails makes it false too; a set refused for its correction factor
  // leaves its gradation without D-values, with that refusal unless quiet. A gradation with
  // transects that has no sizes all the same (NoSizesReason) makes it false, with a message
  // naming it and why unless quiet.
  virtual bool ComputeAll(const bool& fromPhotoSet, const bool& quiet);

  // Why the gradation at the index has no sizes to show, in the words its dialog and report
  // use: an entered size outside its range, no stones counted, no photo set linked, or what
  // its set lacks (EDigitalGradationMainCalc::NoResultsReason); empty when it has sizes, for
  // a riprap band and for an index outside the list. After ComputeAll.
  std::string NoSizesReason(std::size_t index) const;

  // Append "gradation <n + 1>" (a particle count) and "riprap <n + 1>" (class 0 of the
  // current profile, computed); n is the number of gradations before.
  void AddGradation();
  void AddRiprapGradation();
  // Appends "image gradation <n + 1>" and a new photo gradation set linked to it.
  void AddImageGradation();
  // Gives the gradation at the index the kind picked for a kind read outside its list. What
  // was read is kept; an image gradation without a set of its own gets a new linked set.
  void ChooseGradationKind(std::size_t index, int kind);
  // Removes the gradation at the index, and the set linked to it; other indexes change
  // nothing.
  void DeleteGradation(const int& index);
  // Name and count type of the gradation at the index, which its photo set carries too; an
  // index outside the list is ignored.
  void RenameGradation(std::size_t index, const std::string& name);
  void SetGradationCountType(std::size_t index, int countType);

  // Index of the first set with that GUID; -1 when none.
  int FindImageGradationForGuid(const ZovCalcs::KorvaneGuid& guid) const;
  // Index of the first gradation whose image GUID is that GUID; -1 when none.
  int FindCountForImageGuid(const ZovCalcs::KorvaneGuid& guid) const;
  // The set of the gradation at the index; -1 for none or an index outside the list.
  int FindImageGradationForCount(const unsigned& index) const;

  std::vector<ParticleCountCalcs::EParticleCountCalcs> m_particleCounts;
  std::vector<DigitalGradationCalcs::EDigitalGradationMainCalc> m_imageGradations;

 private:
  // Appends a new photo gradation set, named and counted as the gradation, and links the
  // gradation to it.
  void LinkNewPhotoSet(ParticleCountCalcs::EParticleCountCalcs& count);
  static const KeywordCards::CardTable<EWolmanCountCalcs>& Cards();
  // Reads one set and links it, with its gradation's name and count type; false when the file
  // ends inside it.
  bool ReadSet(std::FILE* in);
};

}  // namespace WolmanCountCalcs
