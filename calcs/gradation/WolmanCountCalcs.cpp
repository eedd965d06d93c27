/*
 * Computes, edits, writes and reads a list of gradations together with the photo sets that supply
 * the sizes of the image gradations. The two lists are tied by GUID alone: a gradation's
 * m_imageGuid equals its set's GetGuid, and their positions need not match, so the Find methods
 * translate between them. ComputeAll runs the gradations, then the sets, whose D-values replace
 * those of their gradation, and last asks NoSizesReason about gradations left without sizes. Name
 * and count type are held on both sides and must stay equal. Reading needs the gradations before
 * the sets, since ReadSet looks up each set's owner.
 */
#include "calcs/gradation/WolmanCountCalcs.h"

#include <string>

#include "core/BusyCursor.h"
#include "core/CardReadReport.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "core/TextHelpers.h"

namespace WolmanCountCalcs {
namespace {

using ParticleCountCalcs::EParticleCountCalcs;

// In place of the sizes of an image gradation without a photo set.
constexpr const char* kNoPhotoSetLinked = "No photographs are linked to this image gradation.";

// Sizes of an image gradation whose photographs have not given any.
void ClearDValues(EParticleCountCalcs& count) {
  count.m_d5 = count.m_d15 = count.m_d50 = count.m_d85 = count.m_d100 = 0.0;
}

// A gradation without transects shows no classes and no sizes.
void LeaveEmpty(EParticleCountCalcs& count) {
  // Only results are cleared. Name, kind, count type and image GUID stay, so the link to a photo
  // set survives and a later run can fill the gradation again.
  count.m_categorySizes.clear();
  count.m_categoryCounts.clear();
  count.m_cumulativeCounts.clear();
  count.m_fractionFiner.clear();
  ClearDValues(count);
}

// The name a photo set was saved with before it took its gradation's at its creation.
constexpr const char* kOldDefaultSetName = "Digital Gradation Analysis";

// A set read carries the name and the count type of its gradation, which the analysis lists
// and its dialog shows; where it was saved with others, that is said, except the name that
// every set was given at its creation before it took its gradation's.
void TakeGradationNameAndCountType(const EParticleCountCalcs& count,
                                   DigitalGradationCalcs::EDigitalGradationMainCalc& set) {
  // The messages quote an excerpt of the name, while the comparison and the assignment below use
  // the full one.
  const std::string gradation = "\"" + KeywordCards::DamagedTextExcerpt(count.m_name) + "\"";
  if (set.GetName() != count.m_name) {
    if (set.GetName() != kOldDefaultSetName) {
      KeywordCards::ReportCardProblem(
          "The photo set of the image gradation " + gradation + " was named \"" +
          KeywordCards::DamagedTextExcerpt(set.GetName()) + "\"; it carries its gradation's name.");
    }
    set.SetName(count.m_name);
  }
  if (set.m_countType != count.m_countType) {
    KeywordCards::ReportCardProblem("The photo set of the image gradation " + gradation +
                                    " held COUNTTYPE " + TextHelpers::IntToText(set.m_countType) +
                                    "; it takes its gradation's, " +
                                    TextHelpers::IntToText(count.m_countType) + ".");
    set.SetCountType(count.m_countType);
  }
}

}  // namespace

EWolmanCountCalcs::EWolmanCountCalcs() : ECopyableCalc(ZovCalcs::WOLMANCOUNT) {
  // Also stays in force after reading a block without a name card, because ReadFromFile clears the
  // lists and the notes but not the name.
  m_name = "Rock/Sediment Gradation Analysis";
}

bool EWolmanCountCalcs::Compute() {
  return ComputeAll(false, false);
}

bool EWolmanCountCalcs::AllCountsHaveData() const {
  for (const EParticleCountCalcs& count : m_particleCounts) {
    if (!count.HasData()) {
      return false;
    }
  }
  return true;
}

// Works in three passes whose order matters: gradations, sets, then the search for gradations
// without sizes. A failure makes the result false but the loops go on, so one failing gradation
// does not hold up the rest. The texts are collected on the way and shown at the end, at most one
// box each for refusals, gradations without data and missing sizes.
bool EWolmanCountCalcs::ComputeAll(const bool& fromPhotoSet, const bool& quiet) {
  const BusyCursor::ScopedBusyCursor busy;
  bool computed = true;
  std::string incomplete;
  std::string refusal;
  for (EParticleCountCalcs& count : m_particleCounts) {
    // Checked before the data, so a gradation with an unlisted code and no transects is refused
    // for its code and not listed as incomplete as well.
    if (const std::string outOfList = count.ChoiceOutOfList(); !outOfList.empty()) {
      LeaveEmpty(count);
      // Only the first refusal text is kept for the message; later ones still empty their
      // gradation and make the result false.
      refusal = refusal.empty() ? outOfList : refusal;
      computed = false;
      continue;
    }
    if (!count.HasData()) {
      LeaveEmpty(count);
      // Builds a quoted list: the first name gives "A", and a second one extends it to "A", "B".
      incomplete += (incomplete.empty() ? "\"" : ", \"") + count.GetName() + "\"";
      computed = false;
      continue;
    }
    // A size problem stops the gradation only when fromPhotoSet is false; otherwise Compute runs
    // in spite of it.
    if (const std::string problem = count.SizeProblem(KorvaneProject::EKorvaneProject::GetUnits());
        !fromPhotoSet && !problem.empty()) {
      LeaveEmpty(count);
      refusal = refusal.empty() ? problem : refusal;
      computed = false;
      continue;
    }
    // Compute stands left of && so that it runs even when an earlier gradation has already made
    // the result false.
    computed = count.Compute(fromPhotoSet) && computed;
    // No set will overwrite the D-values of this gradation in the next pass, so any still on it
    // would pass for sizes taken from photographs.
    if (count.m_gradationType == ParticleCountCalcs::kImageGradation &&
        FindImageGradationForGuid(count.m_imageGuid) < 0) {
      ClearDValues(count);
    }
  }
  for (DigitalGradationCalcs::EDigitalGradationMainCalc& set : m_imageGradations) {
    // A set that no gradation points to gives -1. It is still computed and can still make the
    // result false, but its sizes go nowhere.
    const int index = FindCountForImageGuid(set.GetGuid());
    // The set of an incomplete or refused image gradation waits with it.
    if (index >= 0) {
      const EParticleCountCalcs& count = m_particleCounts[static_cast<std::size_t>(index)];
      if (!count.HasData() || !count.ChoiceOutOfList().empty()) {
        continue;
      }
    }
    if (!set.ComputeData()) {
      // No numbers of the refused set stay behind on its gradation.
      if (index >= 0) {
        ClearDValues(m_particleCounts[static_cast<std::size_t>(index)]);
      }
      // The text can be empty when the set failed for another cause. The result is false all the
      // same, and the last pass asks the set for its reason.
      refusal = refusal.empty() ? set.CorrectionFactorRefusal() : refusal;
      computed = false;
      continue;
    }
    // The pooled sizes replace whatever the first pass put on the gradation, which is why the sets
    // run second.
    if (index >= 0) {
      EParticleCountCalcs& count = m_particleCounts[static_cast<std::size_t>(index)];
      const EParticleCountCalcs pooled = set.GetParticleCount();
      count.m_d5 = pooled.m_d5;
      count.m_d15 = pooled.m_d15;
      count.m_d50 = pooled.m_d50;
      count.m_d85 = pooled.m_d85;
      count.m_d100 = pooled.m_d100;
      count.m_countType = pooled.m_countType;
    }
  }
  // Gradations entered and not refused that have no sizes all the same, each with why.
  std::string noSizes;
  // Has to follow the set pass, because for an image gradation NoSizesReason asks the set about
  // its results.
  for (std::size_t i = 0; i < m_particleCounts.size(); ++i) {
    const EParticleCountCalcs& count = m_particleCounts[i];
    const int set = FindImageGradationForCount(static_cast<unsigned>(i));
    // Refused gradations are left out below, so that a refusal is not repeated as a missing size.
    const bool refused =
        !count.SizeProblem(false).empty() ||
        (set >= 0 &&
         !m_imageGradations[static_cast<std::size_t>(set)].CorrectionFactorRefusal().empty());
    const std::string reason = NoSizesReason(i);
    if (!count.HasData() || refused || reason.empty()) {
      continue;
    }
    noSizes += (noSizes.empty() ? "\"" : "\n\"") + count.GetName() + "\": " + reason;
    computed = false;
  }
  // quiet holds back the boxes only; the return value is the same with or without them.
  if (!refusal.empty() && !quiet) {
    ZovCalcs::ShowMessageBox(refusal,
                             ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
  }
  if (!incomplete.empty() && !quiet) {
    ZovCalcs::ShowMessageBox("Please enter at least one transect for " + incomplete +
                                 "; the other gradations are computed.",
                             ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
  }
  if (!noSizes.empty() && !quiet) {
    ZovCalcs::ShowMessageBox(noSizes,
                             ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
  }
  return computed;
}

std::string EWolmanCountCalcs::NoSizesReason(std::size_t index) const {
  if (index >= m_particleCounts.size()) {
    return std::string();
  }
  const EParticleCountCalcs& count = m_particleCounts[index];
  if (count.m_gradationType == ParticleCountCalcs::kImageGradation) {
    const int set = FindImageGradationForCount(static_cast<unsigned>(index));
    return set < 0 ? std::string(kNoPhotoSetLinked)
                   : m_imageGradations[static_cast<std::size_t>(set)].NoResultsReason();
  }
  // Riprap bands and kinds outside the list end here without a reason; ComputeAll reports an
  // unlisted kind through its refusal text.
  if (count.m_gradationType != ParticleCountCalcs::kParticleCount) {
    return std::string();
  }
  // Comes before the stone count, so an entry outside its range is given as the reason even when
  // no stones are counted either.
  if (std::string problem = count.SizeProblem(KorvaneProject::EKorvaneProject::GetUnits());
      !problem.empty()) {
    return problem;
  }
  return count.CountsStones() ? std::string() : std::string(ParticleCountCalcs::kNoStonesText);
}

// One set with images is enough; an analysis without sets gives false.
bool EWolmanCountCalcs::CheckIfImagesExist() const {
  for (const DigitalGradationCalcs::EDigitalGradationMainCalc& set : m_imageGradations) {
    if (set.CheckIfImagesExist()) {
      return true;
    }
  }
  return false;
}

bool EWolmanCountCalcs::CopyImages(const std::string& imagesFolderName) {
  bool allCopied = true;
  for (DigitalGradationCalcs::EDigitalGradationMainCalc& set : m_imageGradations) {
    // The call stands left of && so that a failed set does not keep the later ones from being
    // copied. Without sets the result is true.
    allCopied = set.CopyImages(imagesFolderName) && allCopied;
  }
  return allCopied;
}

bool EWolmanCountCalcs::RelinkImages() {
  for (DigitalGradationCalcs::EDigitalGradationMainCalc& set : m_imageGradations) {
    set.RelinkImages();
  }
  return true;
}

void EWolmanCountCalcs::AddGradation() {
  EParticleCountCalcs count;
  // The number counts gradations of every kind: added after two riprap bands, the first particle
  // count is called "gradation 3".
  count.m_name =
      "gradation " + TextHelpers::IntToText(static_cast<int>(m_particleCounts.size()) + 1);
  count.m_gradationType = ParticleCountCalcs::kParticleCount;
  count.m_countType = ParticleCountCalcs::kRiprapCount;
  m_particleCounts.push_back(count);
}

void EWolmanCountCalcs::AddRiprapGradation() {
  EParticleCountCalcs count;
  count.m_name = "riprap " + TextHelpers::IntToText(static_cast<int>(m_particleCounts.size()) + 1);
  count.m_gradationType = ParticleCountCalcs::kStandardRiprap;
  count.m_countType = ParticleCountCalcs::kRiprapCount;
  // Set on the local object before it is copied into the list, so the stored entry already holds
  // the class.
  count.SetRiprapIndex(0);
  m_particleCounts.push_back(count);
}

void EWolmanCountCalcs::AddImageGradation() {
  EParticleCountCalcs count;
  count.m_name =
      "image gradation " + TextHelpers::IntToText(static_cast<int>(m_particleCounts.size()) + 1);
  count.m_gradationType = ParticleCountCalcs::kImageGradation;
  count.m_countType = ParticleCountCalcs::kRiprapCount;
  m_particleCounts.push_back(count);
  // Links the list's own copy. Linking the local count after push_back would leave the stored
  // gradation without the GUID. The reference stays valid because LinkNewPhotoSet appends to the
  // other list.
  LinkNewPhotoSet(m_particleCounts.back());
}

void EWolmanCountCalcs::ChooseGradationKind(std::size_t index, int kind) {
  // at() throws std::out_of_range for an index outside the list, where renaming and deleting
  // return quietly.
  ParticleCountCalcs::EParticleCountCalcs& count = m_particleCounts.at(index);
  count.m_gradationType = kind;
  // A gradation that still holds the GUID of an existing set keeps that set, so switching the kind
  // away and back adds no second one.
  if (kind == ParticleCountCalcs::kImageGradation &&
      FindImageGradationForCount(static_cast<unsigned>(index)) < 0) {
    LinkNewPhotoSet(count);
  }
}

// Takes name and count type from the gradation, so both must be assigned before the call. The link
// works only while the copy stored in the list reports the GUID put into m_imageGuid.
void EWolmanCountCalcs::LinkNewPhotoSet(ParticleCountCalcs::EParticleCountCalcs& count) {
  DigitalGradationCalcs::EDigitalGradationMainCalc set;
  set.SetName(count.GetName());
  set.SetCountType(count.m_countType);
  count.m_imageGuid = set.GetGuid();
  m_imageGradations.push_back(set);
}

void EWolmanCountCalcs::RenameGradation(std::size_t index, const std::string& name) {
  if (index >= m_particleCounts.size()) {
    return;
  }
  // Changed on both sides, since ReadSet reports and overrides a set whose name differs from its
  // gradation's when the block is read again.
  m_particleCounts[index].m_name = name;
  if (const int set = FindImageGradationForCount(static_cast<unsigned>(index)); set >= 0) {
    m_imageGradations[static_cast<std::size_t>(set)].SetName(name);
  }
}

void EWolmanCountCalcs::SetGradationCountType(std::size_t index, int countType) {
  if (index >= m_particleCounts.size()) {
    return;
  }
  // The set has to follow, because ComputeAll copies the pooled count type back to the gradation,
  // and an old value there could undo the choice.
  m_particleCounts[index].m_countType = countType;
  if (const int set = FindImageGradationForCount(static_cast<unsigned>(index)); set >= 0) {
    m_imageGradations[static_cast<std::size_t>(set)].SetCountType(countType);
  }
}

void EWolmanCountCalcs::DeleteGradation(const int& index) {
  if (index < 0 || static_cast<std::size_t>(index) >= m_particleCounts.size()) {
    return;
  }
  // The set of an image gradation goes with it: an orphan would be saved and copied.
  const int set = FindImageGradationForCount(static_cast<unsigned>(index));
  // The set is looked up while the gradation is still in the list. Of gradations 0, 1 and 2,
  // erasing 1 first would make index 1 mean the former 2, and the wrong set would go. The lookup
  // uses the GUID and not the kind, so a set kept after a change of kind is removed too.
  if (set >= 0) {
    m_imageGradations.erase(m_imageGradations.begin() + set);
  }
  m_particleCounts.erase(m_particleCounts.begin() + index);
}

int EWolmanCountCalcs::FindImageGradationForGuid(const ZovCalcs::KorvaneGuid& guid) const {
  for (std::size_t i = 0; i < m_imageGradations.size(); ++i) {
    if (m_imageGradations[i].GetGuid() == guid) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

int EWolmanCountCalcs::FindCountForImageGuid(const ZovCalcs::KorvaneGuid& guid) const {
  for (std::size_t i = 0; i < m_particleCounts.size(); ++i) {
    if (m_particleCounts[i].m_imageGuid == guid) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

int EWolmanCountCalcs::FindImageGradationForCount(const unsigned& index) const {
  if (index >= m_particleCounts.size()) {
    return -1;
  }
  // Gradations of kind 0 and 1 hold the all-zero GUID, which no set has.
  const ZovCalcs::KorvaneGuid& guid = m_particleCounts[index].m_imageGuid;
  return guid == ZovCalcs::KorvaneGuid() ? -1 : FindImageGradationForGuid(guid);
}

// One table serves WriteToFile and ReadFromFile, which keeps the two in step. It is built on the
// first call and shared by all objects, so its functions receive the object as a parameter and
// must not capture one.
const KeywordCards::CardTable<EWolmanCountCalcs>& EWolmanCountCalcs::Cards() {
  using namespace KeywordCards;
  using Calc = EWolmanCountCalcs;
  // The tabs of the name and notes belong to their keyword's 20 characters.
  static const CardLayout tabbed{"\t", 20, true};
  static const CardField<Calc> name = TextCard<Calc>("WOLMANNAME", &Calc::m_name);
  static const CardTable<Calc> table(
      CardLayout{},
      {WithLayout(name, tabbed),
       Alias(name, "NAME"),
       WithLayout(NotesCard<Calc>("WOLMANNOTES", &Calc::m_notes), tabbed),
       RowsCard("PARTICLES", &Calc::m_particleCounts, &EParticleCountCalcs::WriteToFile,
                &EParticleCountCalcs::ReadFromFile),
       {"IMAGECOUNTS",
        [](Calc& calc, Card& card, std::FILE* in) {
          // The number on the card tells how many sets follow it. A count of 0 reads nothing and
          // succeeds; -1 skips the loop as well but returns false.
          const int count = CardInt(card);
          for (int i = 0; i < count; ++i) {
            if (!calc.ReadSet(in)) {
              return false;
            }
          }
          return count >= 0;
        },
        [](const Calc& calc, const CardLayout& layout, std::FILE* out) {
          // The count goes out first, then that many sets. Each set is written even after an
          // earlier failure, because its call stands left of &&.
          bool ok = WriteLaidOutCard(
              layout, "IMAGECOUNTS",
              TextHelpers::IntToText(static_cast<int>(calc.m_imageGradations.size())), out);
          for (const DigitalGradationCalcs::EDigitalGradationMainCalc& set :
               calc.m_imageGradations) {
            ok = set.WriteToFile(out) && ok;
          }
          return ok;
        }}});
  return table;
}

bool EWolmanCountCalcs::WriteToFile(std::FILE* out) const {
  bool ok = Cards().WriteBlock(*this, "", "WOLMANCOUNTCALC", "ENDWOLMANCOUNTCALC", out);
  // A stream's error flag stays set once a write has failed, so this also catches a failure that
  // no card returned.
  return ok && !std::ferror(out);
}

bool EWolmanCountCalcs::ReadFromFile(std::FILE* in) {
  // ReadSet appends and looks for owners among the gradations present, so entries of an earlier
  // read would remain and could even claim a new set.
  m_particleCounts.clear();
  m_imageGradations.clear();
  // Older blocks carry no notes.
  m_notes.clear();
  return Cards().Read(*this, in, "ENDWOLMANCOUNTCALC");
}

bool EWolmanCountCalcs::ReadSet(std::FILE* in) {
  DigitalGradationCalcs::EDigitalGradationMainCalc set;
  // The set is read before its owner is sought, so the stream has moved past it even when the set
  // is then dropped.
  const bool complete = set.ReadFromFile(in);
  // A set belongs to the gradation holding its GUID; without one it is dropped, and said so
  // (a damaged GUID on either side would lose the set in silence).
  const int index = FindCountForImageGuid(set.GetGuid());
  if (index < 0) {
    std::string guid;
    ZovCalcs::GuidToString(set.GetGuid(), guid);
    KeywordCards::ReportCardProblem(
        "The image gradation \"" + KeywordCards::DamagedTextExcerpt(set.GetName()) + "\" (GUID " +
        guid + ") belongs to no gradation of the analysis; it was not read and will not be saved.");
  }
  // Also reached when the file ended inside the set: what was read is linked, and the return value
  // tells of the break.
  if (index >= 0) {
    EParticleCountCalcs& count = m_particleCounts[static_cast<std::size_t>(index)];
    TakeGradationNameAndCountType(count, set);
    // A code outside its list is kept as read, as its card's note says.
    if (count.ChoiceOutOfList().empty()) {
      count.m_gradationType = ParticleCountCalcs::kImageGradation;
    }
    count.m_imageGuid = set.GetGuid();
    m_imageGradations.push_back(set);
  }
  // A dropped set is no failure, so reading goes on with the next one.
  return complete;
}

}  // namespace WolmanCountCalcs
