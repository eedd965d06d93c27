#include "ReportSections.h"

namespace Report {

SectionWriter FindSectionWriter(int calcType) {
  switch (calcType) {
    default:
      return nullptr;
  }
}

ProfileWriter FindProfileWriter() {
  return nullptr;
}

}  // namespace Report
