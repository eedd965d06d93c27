/*
 * Holds a list of photographs with their analyses and pools the particle sizes into one count,
 * leaving out photographs without a scale. ComputeAllGradations does the image work and then
 * pools; ComputeData only pools the size curves already held. File names and analyses sit in two
 * lists kept at the same length, and the number in use never exceeds that length, so photographs
 * beyond it are hidden but kept. Setters for the count type, factor and weighting pool again at
 * once, whereas reading, resizing the list, replacing an analysis or removing one leaves the
 * pooled count as it was until ComputeData runs.
 */
#include "calcs/gradation/DigitalGradationMainCalc.h"

#include <algorithm>

#include "calcs/gradation/GradationRanges.h"
#include "core/BusyCursor.h"
#include "core/CardTable.h"
#include "core/ImageFiles.h"
#include "core/KorvaneProject.h"
#include "core/PhotoFileReport.h"
#include "core/TextHelpers.h"

namespace DigitalGradationCalcs {
namespace {

// Re-reads the photograph from the path, keeping the crop the user chose.
void ReloadKeepingCrop(EDigitalGradationCalc& gradation, const std::string& path, bool quiet) {
  // The crop is taken before the read and put back after it, so it holds whatever SetPhoto does to
  // it. SetPhoto's result is not looked at here; ComputeAllGradations judges the photograph by the
  // ComputeData call that follows.
  const CropRect crop = gradation.m_cropRect;
  gradation.SetPhoto(path, quiet);
  gradation.SetCropRect(crop);
}

// Photograph i as a message names it within its gradation analysis.
std::string PhotoInSet(const std::string& setName, int index) {
  return "photo set \"" + setName + "\", photograph " + TextHelpers::IntToText(index + 1);
}

// What a photograph that the last "Recompute" could not compute contributes instead.
std::string NotComputedReason(const EDigitalGradationCalc& gradation) {
  // The scale is tested first because a photograph without one can still hold sizes, which
  // ComputeData does not pool; saying that its previous results were used would then be untrue.
  if (!gradation.IsSetUp()) {
    return std::string("it is ") + kNotSetUpText;
  }
  return gradation.GetGradationCurve().GetNumPoints() > 0
             ? "its previous results were used."
             : "it has no previous results, so none were used.";
}

}  // namespace

EDigitalGradationMainCalc::EDigitalGradationMainCalc() : ECopyableCalc(ZovCalcs::WOLMANCOUNT) {
  m_name = "Digital Gradation Analysis";
  // A new set starts with one blank photograph; ReadFromFile has to clear it before it appends
  // what it reads.
  SetNumberOfGradations(1);
}

bool EDigitalGradationMainCalc::Compute() {
  return ComputeData();
}

bool EDigitalGradationMainCalc::ComputeData() {
  const BusyCursor::ScopedBusyCursor busy;
  // Transects are rebuilt from nothing on every call, so repeated calls do not pool a photograph
  // twice. Clearing them ahead of the factor test is also what leaves the count empty when the
  // factor is refused.
  m_particleCount.m_transects.clear();
  // A factor outside its range weighs nothing: the combined count stays empty.
  if (!CorrectionFactorRefusal().empty()) {
    m_particleCount.Compute(true);
    return false;
  }
  m_particleCount.m_correctionFactor = m_correctionFactor;
  m_particleCount.m_countType = m_countType;
  m_particleCount.m_weightContainer = m_weightContainer;
  for (int i = 0; i < m_numGradations; ++i) {
    // Sizes held by a photograph without a scale (an old file's, or another scale's) are
    // no sizes of this photograph.
    if (!m_gradations[i].IsSetUp()) {
      continue;
    }
    const XYSeries::EXYSeries curve = m_gradations[i].GetGradationCurve();
    // Photographs without sizes add no transect, so a transect's position is not its photograph's
    // index: if photograph 1 of 3 is uncomputed, transect 0 belongs to photograph 2.
    if (curve.GetNumPoints() > 0) {
      m_particleCount.m_transects.push_back(curve);
    }
  }
  return m_particleCount.Compute(true);
}

bool EDigitalGradationMainCalc::ComputeAllGradations(IPhotoProgress* progress) {
  const BusyCursor::ScopedBusyCursor busy;
  // Asked afresh at each point where the run can stop; without a progress sink the run cannot be
  // cancelled.
  const auto cancelled = [progress] {
    return progress != nullptr && progress->IsCancelRequested();
  };
  m_notComputed.clear();
  for (int i = 0; i < m_numGradations; ++i) {
    if (cancelled()) {
      return false;
    }
    if (progress != nullptr) {
      progress->ShowPhotograph(i + 1, m_numGradations);
    }
    EDigitalGradationCalc& gradation = m_gradations[i];
    if (!gradation.IsSetUp()) {
      m_notComputed.push_back(i);
      continue;
    }
    // The copy must be taken before the reload, which changes the analysis in place. It shares the
    // stage images but stays intact, since steps make new images rather than write into old ones.
    const EDigitalGradationCalc previous = gradation;
    gradation.SetProgressWindows(progress);
    ReloadKeepingCrop(gradation, m_photoFileNames[i], false);
    const bool computed = gradation.ComputeData(RESULTS);
    // Reporting off and the images released before the next photograph is read.
    gradation.DetachProgress();
    // A failure puts the earlier analysis back, so its sizes still reach the pool. A cancelled
    // photograph is neither restored nor listed as not computed.
    if (!computed && !cancelled()) {
      gradation = previous;
      // The restored copy may still hold its own stage images and progress sink, so it is detached
      // as well.
      gradation.DetachProgress();
      m_notComputed.push_back(i);
    }
  }
  // Catches a cancel during the last photograph, which the test at the top of the loop no longer
  // sees. The pooled count is then left as it was.
  if (cancelled()) {
    return false;
  }
  // Pooling comes first in the condition so that it happens even when some photographs failed; the
  // other order would skip it and leave an outdated count.
  return ComputeData() && m_notComputed.empty();
}

bool EDigitalGradationMainCalc::WasNotComputed(int index) const {
  return std::find(m_notComputed.begin(), m_notComputed.end(), index) != m_notComputed.end();
}

std::string EDigitalGradationMainCalc::NotComputedMessage() const {
  std::string message;
  for (const int i : m_notComputed) {
    // The list can name photographs hidden since the recompute by a smaller number in use; those
    // are not reported.
    if (!IsInUse(i)) {
      continue;
    }
    const std::string name = m_photoFileNames[i].empty() ? "(no file)" : m_photoFileNames[i];
    message += "\nPhotograph " + TextHelpers::IntToText(i + 1) + ", " + name + ": " +
               NotComputedReason(m_gradations[i]);
  }
  return message.empty() ? message : "These photographs could not be computed:" + message;
}

bool EDigitalGradationMainCalc::CheckIfImagesExist() const {
  for (int i = 0; i < m_numGradations; ++i) {
    // One entered name among the photographs in use is enough; the disk is not consulted.
    if (!m_photoFileNames[i].empty()) {
      return true;
    }
  }
  return false;
}

bool EDigitalGradationMainCalc::CopyImages(const std::string& imagesFolderName) {
  bool allCopied = true;
  for (int i = 0; i < m_numGradations; ++i) {
    const std::string& entry = m_photoFileNames[i];
    if (entry.empty()) {
      continue;
    }
    std::string newEntry;
    if (!ImageFiles::CopyProjectImage(PhotoInSet(m_name, i), entry, imagesFolderName, newEntry)) {
      // One failed copy does not stop the rest; the result only records that not all succeeded.
      allCopied = false;
      continue;
    }
    // An unchanged entry needs no reload. A changed one is read again from its new path, because
    // the analysis keeps its own path and ReadFromFile later fills the name list from that.
    if (newEntry != entry) {
      m_photoFileNames[i] = newEntry;
      ReloadKeepingCrop(m_gradations[i], newEntry, true);
    }
  }
  return allCopied;
}

bool EDigitalGradationMainCalc::RelinkImages() {
  using KorvaneProject::EKorvaneProject;
  for (int i = 0; i < m_numGradations; ++i) {
    std::string& entry = m_photoFileNames[i];
    // The first lookup gets only the current project path, and a hit leaves the entry as stored.
    // Only a miss leads to the second lookup, with the previous path alone, whose result replaces
    // the entry.
    if (entry.empty() ||
        !ImageFiles::ResolveStoredPath(entry, EKorvaneProject::GetPath(), "").empty()) {
      continue;
    }
    const std::string found =
        ImageFiles::ResolveStoredPath(entry, "", EKorvaneProject::GetPreviousPath());
    if (found.empty()) {
      ImageFiles::PhotoFileReport::Note(PhotoInSet(m_name, i), entry);
    } else {
      entry = found;
    }
  }
  // Photographs found nowhere do not make this false; they are told through the report alone.
  return true;
}

const KeywordCards::CardTable<EDigitalGradationMainCalc>& EDigitalGradationMainCalc::Cards() {
  using namespace KeywordCards;
  using Set = EDigitalGradationMainCalc;
  // Built on the first call and shared by all sets, so the entries hold member pointers and
  // functions that are handed the set, not data of one set.
  static const CardTable<Set> table(
      CardLayout{},
      {GuidCard<Set>("DIGIGRADGUID"),
       WithLayout(TextCard<Set>("DIGIGRADNAME", &Set::m_name), CardLayout{"\t", 20, true}),
       IntCard("COUNTTYPE", &Set::m_countType),
       RangedCard("CORRECTIONFACTOR", &Set::m_correctionFactor, GradationRanges::kCorrectionFactor),
       FlagCard("WEIGHTCONTAINER", &Set::m_weightContainer),
       FlagCard("ADVANCEDCONTROLS", &Set::m_advancedControls),
       // Only the photographs in use: hidden ones are neither saved nor copied. Readers
       // take the photographs one block at a time instead of trusting the count.
       {"Number of Gradations", nullptr,
        [](const Set& set, const CardLayout& layout, std::FILE* out) {
          bool ok = WriteLaidOutCard(layout, "Number of Gradations",
                                     TextHelpers::IntToText(set.m_numGradations), out);
          for (int i = 0; i < set.m_numGradations; ++i) {
            // The write stands before "&& ok" so that later photographs are still written after
            // one has failed.
            ok = set.m_gradations[i].WriteToFile(out) && ok;
          }
          return ok;
        }},
       KeywordAlone(Repeatable<Set>({"DIGITALGRADATIONCALC",
                                     [](Set& set, Card&, std::FILE* in) {
                                       EDigitalGradationCalc gradation;
                                       const bool complete = gradation.ReadFromFile(in);
                                       // Name, analysis and number grow together, one per block,
                                       // which keeps the lists in step. A block cut off by the end
                                       // of the file is still added with what was read of it.
                                       set.m_photoFileNames.push_back(gradation.m_photoPath);
                                       set.m_gradations.push_back(gradation);
                                       ++set.m_numGradations;
                                       return complete;
                                     },
                                     nullptr})),
       // The block's own opening line, which its owner passes on, and the first word of
       // "Number of Gradations".
       KeywordAlone(PassedOverCard<Set>("DIGITALGRADATIONMAINCALC")),
       PassedOverCard<Set>("Number")});
  return table;
}

bool EDigitalGradationMainCalc::WriteToFile(std::FILE* out) const {
  bool ok = KeywordCards::WriteText("\nDIGITALGRADATIONMAINCALC\n", out);
  ok = Cards().Write(*this, out) && ok;
  ok = KeywordCards::WriteText("\nENDDIGITALGRADATIONMAINCALC\n", out) && ok;
  // The stream's error flag also catches a failed write that an earlier call did not return.
  return ok && !std::ferror(out);
}

bool EDigitalGradationMainCalc::ReadFromFile(std::FILE* in) {
  m_photoFileNames.clear();
  m_gradations.clear();
  m_numGradations = 0;
  const bool complete = Cards().Read(*this, in, "ENDDIGITALGRADATIONMAINCALC");
  Cards().NoteValuesOutOfRange(*this);
  return complete;
}

std::string EDigitalGradationMainCalc::PhotoDoubt(int index) const {
  return IsInUse(index) ? m_gradations[static_cast<std::size_t>(index)].DoubtfulResultWarning(
                              m_countType, m_correctionFactor, m_weightContainer)
                        : std::string();
}

EDigitalGradationCalc& EDigitalGradationMainCalc::GetGradation(int index) {
  // The reference stays valid only until the list grows, shrinks or is read again.
  return m_gradations.at(static_cast<std::size_t>(index));
}

std::string EDigitalGradationMainCalc::GetPhotoFileName(const int& index) const {
  return index >= 0 && static_cast<std::size_t>(index) < m_photoFileNames.size()
             ? m_photoFileNames[index]
             : std::string();
}

void EDigitalGradationMainCalc::SetPhotoFileName(int index, const std::string& path) {
  if (index >= 0 && static_cast<std::size_t>(index) < m_photoFileNames.size()) {
    m_photoFileNames[index] = path;
    // The last recompute's verdict concerned the old file, so it is dropped. Sizes already held
    // stay; ReplacePhotograph is the call that also clears them.
    std::erase(m_notComputed, index);
  }
}

void EDigitalGradationMainCalc::ReplacePhotograph(int index, const std::string& path) {
  if (!IsInUse(index) || static_cast<std::size_t>(index) >= m_gradations.size() ||
      GetPhotoFileName(index) == path) {
    return;
  }
  SetPhotoFileName(index, path);
  // The old sizes must go before pooling, or the replaced file's particles would still be counted.
  m_gradations[static_cast<std::size_t>(index)].ClearResults();
  ComputeData();
}

void EDigitalGradationMainCalc::SetCountType(const int& countType) {
  m_countType = countType;
  // Hidden photographs get the type too, so they agree with the set when they are brought back
  // into use.
  for (EDigitalGradationCalc& gradation : m_gradations) {
    gradation.SetCountType(countType);
  }
  ComputeData();
}

void EDigitalGradationMainCalc::SetCorrectionFactor(const double& factor) {
  // A factor outside its range is stored all the same; ComputeData then empties the count, and
  // CorrectionFactorRefusal gives the reason.
  m_correctionFactor = factor;
  ComputeData();
}

std::string EDigitalGradationMainCalc::SizeWeightingNote() const {
  return m_weightContainer ? "the exponent of the size weighting: each size class counts as its "
                             "count times its size to this power"
                           : "not applied: the sizes are counted without weighting";
}

std::string EDigitalGradationMainCalc::CorrectionFactorRefusal() const {
  return ValueRanges::RangeProblem({{GradationRanges::kCorrectionFactor, m_correctionFactor}},
                                   KorvaneProject::EKorvaneProject::GetUnits());
}

std::string EDigitalGradationMainCalc::NoResultsReason() const {
  // The factor is tested first because a refused one empties the count whatever the photographs
  // hold, so any reason about photographs would mislead.
  if (std::string refusal = CorrectionFactorRefusal(); !refusal.empty()) {
    return refusal;
  }
  if (m_particleCount.CountsStones()) {
    return std::string();
  }
  const bool anySetUp =
      std::any_of(m_gradations.begin(), m_gradations.begin() + m_numGradations,
                  [](const EDigitalGradationCalc& photo) { return photo.IsSetUp(); });
  return anySetUp ? "No photograph of this image gradation that is set up holds particles (none is "
                    "computed yet), so the gradation has no results."
                  : "No photograph of this image gradation is set up (none has a scale), so the "
                    "gradation has no results.";
}

void EDigitalGradationMainCalc::SetWeightContainer(const bool& weight) {
  m_weightContainer = weight;
  ComputeData();
}

void EDigitalGradationMainCalc::SetAdvancedControls(const bool& advanced) {
  // No pooling follows, since ComputeData does not use this flag.
  m_advancedControls = advanced;
  for (EDigitalGradationCalc& gradation : m_gradations) {
    gradation.m_advancedControls = advanced;
  }
}

void EDigitalGradationMainCalc::SetGradation(const int& index, EDigitalGradationCalc gradation) {
  if (index >= 0 && static_cast<std::size_t>(index) < m_gradations.size()) {
    m_gradations[index] = std::move(gradation);
    std::erase(m_notComputed, index);
  }
}

void EDigitalGradationMainCalc::SetAlternativePath(const int& index, const std::string& path) {
  if (index >= 0 && static_cast<std::size_t>(index) < m_gradations.size()) {
    m_gradations[index].SetAlternativePath(path);
  }
}

void EDigitalGradationMainCalc::SetNumberOfGradations(const int& count) {
  if (count < 0 || count > kMostPhotographs) {
    return;
  }
  EDigitalGradationCalc blank;
  blank.SetCountType(m_countType);
  // The lists only grow here. Going from 5 photographs to 3 hides the last two, and going on to 4
  // brings the fourth back with its analysis.
  while (static_cast<int>(m_gradations.size()) < count) {
    m_gradations.push_back(blank);
    m_photoFileNames.emplace_back();
  }
  m_numGradations = count;
}

void EDigitalGradationMainCalc::RemoveGradation(const int& index) {
  if (index < 0 || static_cast<std::size_t>(index) >= m_gradations.size()) {
    return;
  }
  m_gradations.erase(m_gradations.begin() + index);
  m_photoFileNames.erase(m_photoFileNames.begin() + index);
  // The removed index goes first, then the higher ones move down with their photographs: removing
  // 1 from {1, 4} leaves {3}. Otherwise the entry 1 would mark the photograph that moved into its
  // place.
  std::erase(m_notComputed, index);
  for (int& later : m_notComputed) {
    later -= later > index ? 1 : 0;
  }
  m_numGradations = static_cast<int>(m_gradations.size());
}

}  // namespace DigitalGradationCalcs
