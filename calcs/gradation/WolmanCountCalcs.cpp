#include "calcs/gradation/WolmanCountCalcs.h"

#include <string>

#include "core/BusyCursor.h"
#include "core/KeywordCards.h"
#include "core/KeywordTables.h"
#include "core/MessageReporter.h"
#include "core/TextHelpers.h"

namespace WolmanCountCalcs {
namespace {

using ParticleCountCalcs::EParticleCountCalcs;

// Codes of MapWolmanCountKeyword that the analysis reader acts on.
enum Code : unsigned {
  kParticlesCode = 2,
  kNameCode = 3,
  kImageCountsCode = 11,
  kEndCode = 13,
  kNotesCode = 15,
};

// Sizes of an image gradation whose photographs have not given any.
void ClearDValues(EParticleCountCalcs& count) {
  count.m_d5 = count.m_d15 = count.m_d50 = count.m_d85 = count.m_d100 = 0.0;
}

// A gradation without transects shows no classes and no sizes.
void LeaveEmpty(EParticleCountCalcs& count) {
  count.m_categorySizes.clear();
  count.m_categoryCounts.clear();
  count.m_cumulativeCounts.clear();
  count.m_fractionFiner.clear();
  ClearDValues(count);
}

}  // namespace

EWolmanCountCalcs::EWolmanCountCalcs() : ECopyableCalc(ZovCalcs::WOLMANCOUNT) {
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

bool EWolmanCountCalcs::ComputeAll(const bool& fromPhotoSet, const bool& quiet) {
  const BusyCursor::ScopedBusyCursor busy;
  bool computed = true;
  std::string incomplete;
  for (EParticleCountCalcs& count : m_particleCounts) {
    if (!count.HasData()) {
      LeaveEmpty(count);
      incomplete += (incomplete.empty() ? "\"" : ", \"") + count.GetName() + "\"";
      computed = false;
      continue;
    }
    computed = count.Compute(fromPhotoSet) && computed;
    if (count.m_gradationType == ParticleCountCalcs::kImageGradation &&
        FindImageGradationForGuid(count.m_imageGuid) < 0) {
      ClearDValues(count);
    }
  }
  for (DigitalGradationCalcs::EDigitalGradationMainCalc& set : m_imageGradations) {
    const int index = FindCountForImageGuid(set.GetGuid());
    // The set of an incomplete image gradation waits with it.
    if (index >= 0 && !m_particleCounts[static_cast<std::size_t>(index)].HasData()) {
      continue;
    }
    if (!set.ComputeData()) {
      computed = false;
      continue;
    }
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
  if (!incomplete.empty() && !quiet) {
    ZovCalcs::ShowMessageBox("Please enter at least one transect for " + incomplete +
                                 "; the other gradations are computed.",
                             ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
  }
  return computed;
}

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
  count.SetRiprapIndex(0);
  m_particleCounts.push_back(count);
}

void EWolmanCountCalcs::AddImageGradation() {
  EParticleCountCalcs count;
  count.m_name =
      "image gradation " + TextHelpers::IntToText(static_cast<int>(m_particleCounts.size()) + 1);
  count.m_gradationType = ParticleCountCalcs::kImageGradation;
  count.m_countType = ParticleCountCalcs::kRiprapCount;
  const DigitalGradationCalcs::EDigitalGradationMainCalc set;
  count.m_imageGuid = set.GetGuid();
  m_particleCounts.push_back(count);
  m_imageGradations.push_back(set);
}

void EWolmanCountCalcs::DeleteGradation(const int& index) {
  if (index < 0 || static_cast<std::size_t>(index) >= m_particleCounts.size()) {
    return;
  }
  // The set of an image gradation goes with it: an orphan would be saved and copied.
  const int set = FindImageGradationForCount(static_cast<unsigned>(index));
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

bool EWolmanCountCalcs::WriteToFile(std::FILE* out) const {
  using namespace KeywordCards;
  bool ok = WriteText("WOLMANCOUNTCALC\n", out);
  ok = WriteStringCard("\tWOLMANNAME", m_name, out) && ok;
  ok = WriteStringCard("\tWOLMANNOTES", m_notes, out) && ok;
  ok = WriteIntCard("PARTICLES", static_cast<int>(m_particleCounts.size()), out) && ok;
  for (const EParticleCountCalcs& count : m_particleCounts) {
    ok = count.WriteToFile(out) && ok;
  }
  ok = WriteIntCard("IMAGECOUNTS", static_cast<int>(m_imageGradations.size()), out) && ok;
  for (const DigitalGradationCalcs::EDigitalGradationMainCalc& set : m_imageGradations) {
    ok = set.WriteToFile(out) && ok;
  }
  ok = WriteText("ENDWOLMANCOUNTCALC\n", out) && ok;
  return ok && !std::ferror(out);
}

bool EWolmanCountCalcs::ReadFromFile(std::FILE* in) {
  m_particleCounts.clear();
  m_imageGradations.clear();
  // Older blocks carry no notes.
  m_notes.clear();
  return KeywordCards::ReadBlock(
      in, KeywordTables::MapWolmanCountKeyword, kEndCode,
      [&](unsigned code, KeywordCards::Card& card) {
        switch (code) {
          case kParticlesCode: {
            const int count = TextHelpers::ParseLeadingInt(card.firstWord);
            if (count < 0) {
              return false;
            }
            // Grown one block at a time: the count is not trusted to size anything.
            for (int i = 0; i < count; ++i) {
              m_particleCounts.emplace_back();
              if (!m_particleCounts.back().ReadFromFile(in)) {
                return false;
              }
            }
            break;
          }
          case kNameCode:
            m_name = KeywordCards::ReadQuotedValue(card.value, in);
            break;
          case kNotesCode:
            m_notes = KeywordCards::ReadQuotedValue(card.value, in);
            break;
          case kImageCountsCode: {
            const int count = TextHelpers::ParseLeadingInt(card.firstWord);
            if (count < 0) {
              return false;
            }
            for (int i = 0; i < count; ++i) {
              if (!ReadSet(in)) {
                return false;
              }
            }
            break;
          }
          default:
            break;
        }
        return true;
      });
}

bool EWolmanCountCalcs::ReadSet(std::FILE* in) {
  DigitalGradationCalcs::EDigitalGradationMainCalc set;
  const bool complete = set.ReadFromFile(in);
  // A set belongs to the gradation holding its GUID; without one it is dropped.
  const int index = FindCountForImageGuid(set.GetGuid());
  if (index >= 0) {
    EParticleCountCalcs& count = m_particleCounts[static_cast<std::size_t>(index)];
    count.m_name = set.GetName();
    count.m_countType = set.m_countType;
    count.m_gradationType = ParticleCountCalcs::kImageGradation;
    count.m_imageGuid = set.GetGuid();
    m_imageGradations.push_back(set);
  }
  return complete;
}

}  // namespace WolmanCountCalcs
