/*
 * Supplies the defaults a calculator inherits: a fresh GUID at construction, hooks that report no
 * images and no project references until a derived class overrides them, and conversion of the
 * GUID to and from text.
 */
#include "core/ZovCalcs.h"

namespace ZovCalcs {

EZovCalcs::EZovCalcs(int typeId) : m_calcType(typeId), m_guid(CreateGuid()) {}

int EZovCalcs::GetSolveFor() const {
  return m_solveFor;
}

void EZovCalcs::SetSolveForIndex(const int& index) {
  if (index == 0 || index == 1) {
    m_solveFor = index;
  }
}

// Has no range check, unlike SetSolveForIndex: a 2 is stored here but ignored there.
void EZovCalcs::SetSolveFor(const int& solveFor) {
  m_solveFor = solveFor;
}

bool EZovCalcs::CheckIfImagesExist() const {
  return false;
}

bool EZovCalcs::CopyImages(const std::string& /*imagesFolderName*/) {
  return true;
}

bool EZovCalcs::RelinkImages() {
  return true;
}

void EZovCalcs::ResolveProjectReferences() {}

bool EZovCalcs::TakesProjectAnalyses() const {
  return false;
}

bool EZovCalcs::TakesFrom(const std::string&) const {
  return false;
}

void EZovCalcs::SourceDeleted(const std::string&) {}

std::string EZovCalcs::GetGuidText() const {
  std::string text;
  GuidToString(m_guid, text);
  return text;
}

bool EZovCalcs::SetGuidText(const std::string& text) {
  return StringToGuid(text, m_guid);
}

}  // namespace ZovCalcs
