/*
 * Keeps the registry that maps a calculation type to its section writer, plus a single profile
 * writer; a lookup yields null when nothing is registered.
 */
#include "report/ReportSections.h"

#include <map>

namespace Report {

namespace {

// Built on first use, so registration works even during static initialisation.
std::map<int, SectionWriter>& SectionWriters() {
  static std::map<int, SectionWriter> writers;
  return writers;
}

ProfileWriter& TheProfileWriter() {
  static ProfileWriter writer = nullptr;
  return writer;
}

}  // namespace

void RegisterSectionWriter(int calcType, SectionWriter writer) {
  // Registering a type again replaces its writer.
  SectionWriters()[calcType] = writer;
}

void RegisterProfileWriter(ProfileWriter writer) {
  TheProfileWriter() = writer;
}

void ClearSectionWriters() {
  SectionWriters().clear();
  TheProfileWriter() = nullptr;
}

SectionWriter FindSectionWriter(int calcType) {
  const auto found = SectionWriters().find(calcType);
  return found == SectionWriters().end() ? nullptr : found->second;
}

ProfileWriter FindProfileWriter() {
  return TheProfileWriter();
}

}  // namespace Report
