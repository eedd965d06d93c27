// A photo gradation set: the photographs of one rock or sediment surface, each with its
// own photo analysis, and the particle count that pools their sizes (one transect per
// photograph). It lives inside a gradation analysis, linked to one of its gradations
// by the set's GUID.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "calcs/gradation/DigitalGradationCalc.h"
#include "calcs/gradation/ParticleCountCalcs.h"
#include "calcs/gradation/PhotoProgress.h"
#include "core/CardTable.h"
#include "core/CopyableCalc.h"

namespace DigitalGradationCalcs {

// The most photographs a set holds.
inline constexpr int kMostPhotographs = 50;

class EDigitalGradationMainCalc : public ZovCalcs::ECopyableCalc<EDigitalGradationMainCalc> {
 public:
  EDigitalGradationMainCalc();

  // ComputeData.
  bool Compute() override;
  // Pools the sizes that the photographs in use hold now; no image work. A photograph
  // that is not set up (no scale) stays out, whatever sizes it holds.
  bool ComputeData();
  // Re-reads and computes every photograph in use (one photograph's images held at a
  // time), then pools; false when any photograph failed. A photograph that fails keeps
  // the analysis it had, and so contributes its previous results (or none). A progress
  // sink hears which photograph is computed and each one's steps; when it asks to cancel,
  // the run ends at once with false and the photographs after the current one stay as
  // they were. A photograph that is not set up is neither read nor computed: it counts as
  // not computed and stays out of the pool.
  bool ComputeAllGradations(IPhotoProgress* progress = nullptr);
  // Whether photograph i could not be computed by the last ComputeAllGradations.
  bool WasNotComputed(int index) const;
  // The message naming each photograph the last ComputeAllGradations could not compute
  // and what it contributes instead; empty when every one was computed.
  std::string NotComputedMessage() const;

  // Photograph files of the photographs in use.
  bool CheckIfImagesExist() const override;
  // Copies each photograph into the images folder beside the project; a failed copy is
  // noted in the save's report of photographs, keeps its entry and makes the result false.
  bool CopyImages(const std::string& imagesFolderName) override;
  // Entries that cannot be found as stored are repointed to the project's folder or
  // its previous folder where the file is found there; an entry found in neither is
  // noted in the read's report of photographs.
  bool RelinkImages() override;

  bool WriteToFile(std::FILE* out) const override;
  // Reads from the line after IMAGECOUNTS or the previous set: true at
  // ENDDIGITALGRADATIONMAINCALC, false at the end of the file (what was read stays).
  bool ReadFromFile(std::FILE* in) override;

  // Why photograph i's sizes are doubtful (EDigitalGradationCalc::DoubtfulResultWarning),
  // weighed as this set weighs them; empty when nothing is seen wrong or for an index outside
  // the list.
  std::string PhotoDoubt(int index) const;
  // Photograph i; throws std::out_of_range for an index outside the list.
  EDigitalGradationCalc& GetGradation(int index);
  // Entry i of the file-name list; empty outside the list.
  std::string GetPhotoFileName(const int& index) const;
  void SetPhotoFileName(int index, const std::string& path);
  // Another file in place of photograph i: its results were the old file's, so they are
  // dropped (the photograph stands as not computed) and the pooled count follows. The same
  // name changes nothing; an index outside the list is ignored.
  void ReplacePhotograph(int index, const std::string& path);
  WolmanCountCalcs::ParticleCountCalcs::EParticleCountCalcs GetParticleCount() const {
    return m_particleCount;
  }
  int GetNumberOfGradations() const { return m_numGradations; }

  // Setters that recompute the pooled count; indexes outside the lists are ignored.
  void SetCountType(const int& countType);
  void SetCorrectionFactor(const double& factor);
  // What the correction factor does to the pooled count, beside its value.
  std::string SizeWeightingNote() const;
  // The refusal of a correction factor outside its range; empty when it lies inside.
  std::string CorrectionFactorRefusal() const;
  // Why the pooled count has no sizes: the refusal of its correction factor, no photograph
  // set up, or none set up that holds particles; empty when it has stones. After ComputeData.
  std::string NoResultsReason() const;
  void SetWeightContainer(const bool& weight);
  void SetAdvancedControls(const bool& advanced);
  void SetGradation(const int& index, EDigitalGradationCalc gradation);
  void SetAlternativePath(const int& index, const std::string& path);
  // 0 to 50 photographs; hidden photographs are reused before defaults are appended.
  void SetNumberOfGradations(const int& count);
  void RemoveGradation(const int& index);

  WolmanCountCalcs::ParticleCountCalcs::EParticleCountCalcs m_particleCount;
  int m_countType = 1;
  double m_correctionFactor = 2.5;
  bool m_weightContainer = true;
  bool m_advancedControls = false;

 private:
  static const KeywordCards::CardTable<EDigitalGradationMainCalc>& Cards();
  bool IsInUse(int index) const { return index >= 0 && index < m_numGradations; }

  int m_numGradations = 0;
  std::vector<std::string> m_photoFileNames;
  std::vector<EDigitalGradationCalc> m_gradations;
  // Photographs the last recompute could not compute, as the list then stood.
  std::vector<int> m_notComputed;
};

}  // namespace DigitalGradationCalcs
