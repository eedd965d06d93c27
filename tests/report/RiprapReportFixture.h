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
#include "core/UnitConverter.h"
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

// The bend revetment, or the same revetment on a straight natural channel.
inline void AddRevetment(const std::string& name, int channelType, int location) {
  RiprapCalcs::ERiprapRevetment& revetment = AddBendRevetment(name).Revetment();
  revetment.SetChannelType(channelType);
  revetment.SetProtectionLocation(location);
}

// The engine's round-nose pier at 10 ft/s, 3 ft wide.
inline void AddPier() {
  RiprapCalcs::ERiprapPier& pier = AddRiprap("Pier", RiprapCalcs::ERiprapCalcs::PIER).Pier();
  pier.SetAverageVelocity(10);
  pier.SetLocalVelocity(10);
  pier.SetPierWidth(3);
}

// The engine's vertical-wall abutment: set back 20 ft, 4 ft at the toe, 12 000 cfs.
inline void AddAbutment() {
  RiprapCalcs::ERiprapAbutment& abutment =
      AddRiprap("Abutment", RiprapCalcs::ERiprapCalcs::ABUTMENT).Abutment();
  abutment.SetAbutmentType(RiprapCalcs::ERiprapAbutment::VERTICAL_WALL);
  abutment.SetSetBackLength(20);
  abutment.SetMainChannelDepth(10);
  abutment.SetToeDepth(4);
  abutment.SetTotalDischarge(12000);
  abutment.SetOverbankDischarge(2000);
  abutment.SetBridgeArea(1000);
  abutment.SetSetBackArea(500);
  abutment.SetMaxVelocity(6);
}

inline void AddEmbankment(const std::string& name, double z, double q) {
  RiprapCalcs::ERiprapEmbankment& embankment =
      AddRiprap(name, RiprapCalcs::ERiprapCalcs::EMBANKMENT).Embankment();
  embankment.SetEmbankmentSlope(z);
  embankment.SetTotalDischarge(q);
  embankment.SetOvertopLength(10);
}

// The engine's subcritical apron: 21 cfs from a 2 ft culvert, no tailwater.
inline void AddCulvertApron() {
  RiprapCalcs::ERiprapCulvertApron& apron =
      AddRiprap("Culvert outlet", RiprapCalcs::ERiprapCalcs::CULVERT_APRON).CulvertApron();
  apron.SetCulvertFlow(21);
  apron.SetDiameter(2);
  apron.SetNormalDepth(1);
}

// The engine's open-bottom culvert: 8 ft/s, 4 ft deep, the enveloping curve.
inline void AddOpenBottomCulvert() {
  RiprapCalcs::ERiprapBottomlessCulvert& culvert =
      AddRiprap("Open-bottom culvert", RiprapCalcs::ERiprapCalcs::BOTTOMLESS_CULVERT)
          .BottomlessCulvert();
  culvert.SetEntranceVelocity(8);
  culvert.SetFlowDepth(4);
  culvert.SetDesignCurve(RiprapCalcs::ERiprapBottomlessCulvert::ENVELOPE);
  culvert.SetInvertElevation(100);
  culvert.SetScourPlusDegradation(5);
}

// The engine's Hudson case: the wind wave of 50 ft/s over 10 000 ft in 10 ft of water, a
// design height of 3 ft, a slope of 2:1 in fresh water.
inline void AddWaveAttack(const std::string& name, int method) {
  RiprapCalcs::ERiprapWaveAttack& attack =
      AddRiprap(name, RiprapCalcs::ERiprapCalcs::WAVE_ATTACK).WaveAttack();
  attack.Wave().SetWindSpeed(50);
  attack.Wave().SetFetchLength(10000);
  attack.Wave().SetStillWaterDepth(10);
  attack.Wave().SetDesignHeight(3);
  attack.SetSlopeAngle(UnitConverter::ConvertUnits("H:V", "radians", 2.0));
  attack.SetMethod(method);
}

// A project of every structure of the section's tests: revetments in a bend and on a
// straight channel, a pier, an abutment, a steep and a flat embankment, a culvert apron, an
// open-bottom culvert and the two wave attack methods.
inline void AddReportProject() {
  AddRevetment("Bend revetment", RiprapCalcs::ERiprapRevetment::TRAPEZOIDAL,
               RiprapCalcs::ERiprapRevetment::OUTSIDE_OF_BEND);
  AddRevetment("Straight revetment", RiprapCalcs::ERiprapRevetment::NATURAL,
               RiprapCalcs::ERiprapRevetment::STRAIGHT);
  AddPier();
  AddAbutment();
  AddEmbankment("Steep embankment", 2, 30);
  AddEmbankment("Flat embankment", 4, 10);
  AddCulvertApron();
  AddOpenBottomCulvert();
  AddWaveAttack("Hudson wave", RiprapCalcs::ERiprapWaveAttack::HUDSON);
  AddWaveAttack("Pilarczyk wave", RiprapCalcs::ERiprapWaveAttack::PILARCZYK);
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
