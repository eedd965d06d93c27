// What the riprap section's tests share: a fresh project and profile database with the
// built-in profile in use, riprap analyses of each structure added to the project, and
// the section's texts read from the recording engine's trace.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "calcs/profiles/ProfileDatabase.h"
#include "calcs/protection/RiprapCalcs.h"
#include "core/CalculatorRegistry.h"
#include "core/KorvaneProject.h"
#include "core/ProfileStore.h"
#include "tests/calcs/protection/RiprapTestSupport.h"
#include "tests/common/TestSupport.h"
#include "tests/report/ReportTestSupport.h"

namespace RiprapReportTest {

inline constexpr const char* kHeadingMark = "\\nRiprap Analysis: ";

inline RiprapCalcs::ERiprapCalcs& AddRiprap(const std::string& name, int type) {
  using KorvaneProject::EKorvaneProject;
  const int index = EKorvaneProject::AddCalc(ZovCalcs::RIPRAP);
  auto* riprap = EKorvaneProject::GetCalc<RiprapCalcs::ERiprapCalcs>(index, ZovCalcs::RIPRAP);
  riprap->SetName(name);
  riprap->SetStructureType(type);
  return *riprap;
}

// The engine's bend revetment.
inline RiprapCalcs::ERiprapCalcs& AddBendRevetment(const std::string& name) {
  RiprapCalcs::ERiprapCalcs& riprap = AddRiprap(name, RiprapCalcs::ERiprapCalcs::REVETMENT);
  RiprapTest::MakeBendRevetment(riprap.Revetment());
  return riprap;
}

inline bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Whether the lines hold the expected ones in this order (others may come between); with
// byStart an expected line need only begin the line.
inline bool InOrder(const std::vector<std::string>& lines, const std::vector<std::string>& order,
                    bool byStart = false) {
  auto at = lines.begin();
  for (const std::string& line : order) {
    at = std::find_if(at, lines.end(), [&line, byStart](const std::string& candidate) {
      return byStart ? candidate.rfind(line, 0) == 0 : candidate == line;
    });
    if (at == lines.end()) {
      return false;
    }
    ++at;
  }
  return true;
}

class RiprapSectionTest : public ReportTest::ReportSectionTest {
 protected:
  void SetUp() override {
    ReportSectionTest::SetUp();
    RegisterCalculatorTypes();
    ProfileDatabase::ResetProfileDatabase();
    ProfileStore::SetDatabaseFolder(m_databaseFolder.Path());
    ProfileDatabase::InitProfileDatabase();
  }
  void TearDown() override {
    ProfileStore::SetDatabaseFolder("");
    ProfileDatabase::ResetProfileDatabase();
    ReportSectionTest::TearDown();
  }
  // The texts of the named analysis's section, from its heading to the next riprap
  // analysis.
  std::vector<std::string> Section(Report::ReportFormat format, const std::string& name) {
    return ReportTest::SectionTexts(Trace(format), kHeadingMark, name);
  }

  TestSupport::TempDir m_databaseFolder;
};

}  // namespace RiprapReportTest
