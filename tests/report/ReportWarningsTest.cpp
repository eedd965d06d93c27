// Every warning, verdict and refusal that a dialog shows for an analysis is printed in its
// report section: a table of the warnings that the lining, riprap, bridge scour, curb,
// ditch inlet and detention dialogs can show, each case built to raise one, the warning found among
// the texts of the recorded section and, for the scour pages, every warning row of the dialog's
// page.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calcs/channel/CurbCalcs.h"
#include "calcs/channel/CurbResultRows.h"
#include "calcs/channel/DitchInletCalcs.h"
#include "calcs/channel/GrateTypes.h"
#include "calcs/channel/InletInputWarnings.h"
#include "calcs/hydrology/DetentionCalcs.h"
#include "calcs/hydrology/KnownDischarge.h"
#include "calcs/protection/LiningCalcs.h"
#include "calcs/protection/LiningWarnings.h"
#include "calcs/protection/RiprapCalcs.h"
#include "calcs/scour/AbutmentPage.h"
#include "calcs/scour/BridgeScourCalc.h"
#include "calcs/scour/ContractionPage.h"
#include "calcs/scour/LongTermPage.h"
#include "calcs/scour/PierPage.h"
#include "calcs/scour/ScourPageRows.h"
#include "calcs/scour/UnusualConditionsPage.h"
#include "core/KorvaneProject.h"
#include "report/RecordingReportEngine.h"
#include "report/ReportGenerator.h"
#include "tests/calcs/protection/LiningTestSupport.h"
#include "tests/calcs/protection/RiprapTestSupport.h"
#include "tests/calcs/scour/ScourPageCases.h"
#include "tests/common/CurbReferenceCases.h"
#include "tests/common/DitchReferenceCases.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/report/RiprapReportFixture.h"

using KorvaneProject::EKorvaneProject;

namespace {

BridgeScour::EBridgeScourCalc& AddScour(int component) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::BRIDGESCOUR);
  auto* scour =
      EKorvaneProject::GetCalc<BridgeScour::EBridgeScourCalc>(index, ZovCalcs::BRIDGESCOUR);
  scour->SetName("Case");
  scour->m_componentIndex = component;
  return *scour;
}

// The warning rows of the dialog page of the scour analysis's component.
std::vector<std::string> PageWarnings(BridgeScour::EBridgeScourCalc scour) {
  BridgeScour::EScourPage page;
  switch (scour.m_componentIndex) {
    case BridgeScour::kAbutment:
      page = BridgeScour::AbutmentPageRows(scour.m_abutment, false);
      break;
    case BridgeScour::kContraction:
      page = BridgeScour::ContractionPageRows(scour.m_contraction, false);
      break;
    case BridgeScour::kLongTerm:
      page = BridgeScour::LongTermPageRows(scour.m_longTerm, false);
      break;
    case BridgeScour::kPier:
      page = BridgeScour::PierPageRows(scour.m_pier, false);
      break;
    default:
      page = BridgeScour::SpecialPageRows(scour.m_special, false);
      break;
  }
  std::vector<std::string> warnings;
  for (const BridgeScour::EScourPageRow& row : page.rows) {
    if (row.kind == BridgeScour::PageRowKind::kWarning) {
      warnings.push_back(row.label);
    }
  }
  return warnings;
}

void SetSeries(XYSeries::EXYSeries& series, const std::vector<double>& x,
               const std::vector<double>& y) {
  series.SetNumPoints(static_cast<int>(x.size()));
  for (std::size_t i = 0; i < x.size(); ++i) {
    series.SetXValue(static_cast<int>(i), x[i]);
    series.SetYValue(static_cast<int>(i), y[i]);
  }
}

// A basin named "Case" in the project, its storage given by the volumes (ac-ft) at the
// elevations (ft), with a triangular inflow peaking at 100 cfs at 10 min.
DetentionCalcs::EDetentionCalcs& AddVolumeBasin(const std::vector<double>& elevations,
                                                const std::vector<double>& volumes) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::DETENTION);
  auto* basin =
      EKorvaneProject::GetCalc<DetentionCalcs::EDetentionCalcs>(index, ZovCalcs::DETENTION);
  basin->SetName("Case");
  basin->m_storageCap.m_storageType = StorageCapCalcs::kKnownVolume;
  SetSeries(basin->m_storageCap.m_xyVolume, elevations, volumes);
  SetSeries(basin->m_xyHydrograph, {0, 10, 20}, {0, 100, 0});
  return *basin;
}

// A known discharge (cfs) at the elevations (ft) as the basin's outflow.
void AppendKnownDischarge(DetentionCalcs::EDetentionCalcs& basin,
                          const std::vector<double>& elevations,
                          const std::vector<double>& discharges) {
  auto known = std::make_unique<DischargeCalcs::EKnownDischarge>();
  SetSeries(known->m_xyKnownDischarge, elevations, discharges);
  basin.m_discharge.AppendCalc(std::move(known));
}

// The reference gutter 1 ft wide with a 1 ft square grate on grade, its spread to be found.
CurbCalcs::ECurbCalcs& AddReferenceCurb() {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::CURB);
  auto* curb = EKorvaneProject::GetCalc<CurbCalcs::ECurbCalcs>(index, ZovCalcs::CURB);
  curb->SetName("Case");
  CurbReferenceCases::SetReferenceGutter(*curb, 1.0);
  curb->SetUnknown(CurbCalcs::kSpreadFromFlow);
  curb->SetSolveFor(CurbCalcs::kSpreadFromFlow);
  curb->SetGrateWidth(1.0);
  curb->SetGrateLength(1.0);
  return *curb;
}

// The riprap lining "Case" of stone of 0.5 ft on its own trapezoidal channel of 4 ft, the
// side slope given, at a slope of 0.02 and 50 cfs.
LiningCalcs::ELiningCalcs& AddRiprapLining(double sideSlope) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::LINING);
  auto* lining = EKorvaneProject::GetCalc<LiningCalcs::ELiningCalcs>(index, ZovCalcs::LINING);
  lining->SetName("Case");
  lining->SetLiningType(LiningCalcs::RIPRAP);
  lining->Riprap().m_d50 = 0.5;
  LiningTest::MakeTrapezoid(lining->OwnChannel(), 4.0, sideSlope, 0.02, 50.0);
  return *lining;
}

struct WarningCase {
  const char* name;
  std::function<void()> build;  // adds the one analysis "Case"
  std::string warning;
};

BridgeScour::EBSCPier CylinderGroupAllMethods() {
  BridgeScour::EBSCPier p = ScourCases::P1();
  p.m_methodIndex = 3;
  p.m_d50 = 0.024;
  p.m_noseShape = BridgeScour::kGroupOfCylinders;
  p.m_theta = 20.0;
  p.m_s = 12.0;
  p.m_columns = 3;
  return p;
}

const std::vector<WarningCase>& WarningCases() {
  static const std::vector<WarningCase> cases = {
      // The abutment dialog's method advice: at L/y1 = 75.2 / 6 the HIRE method suggests
      // Froehlich's; at L/ya = 75.2 / (100 / 75) Froehlich's suggests the HIRE method.
      {"ScourSuggestsFroehlich",
       [] {
         BridgeScour::EBSCAbutment a = ScourCases::AbutmentAllMethods();
         a.m_methodIndex = 1;
         AddScour(BridgeScour::kAbutment).m_abutment = a;
       },
       "Warning: the length/depth ratio L/y1 = 12.53, with y1 the Depth of Flow at Abutment Toe "
       "(6.00 ft), is at most 25, which suggests Froehlich's method will give more accurate "
       "results"},
      {"ScourSuggestsHire",
       [] {
         BridgeScour::EBSCAbutment a = ScourCases::A1();
         a.m_ae = 100.0;
         AddScour(BridgeScour::kAbutment).m_abutment = a;
       },
       "Warning: the length/depth ratio L/ya = 56.51, with ya the Average Depth of Flow on the "
       "Floodplain (1.33022 ft), is above 25, which suggests the HIRE method will give more "
       "accurate results"},
      {"ScourFroehlichRatioNote",
       [] { AddScour(BridgeScour::kAbutment).m_abutment = ScourCases::A1(); },
       BridgeScour::kFroehlichRatioNote},
      {"ScourHireRatioNote",
       [] { AddScour(BridgeScour::kAbutment).m_abutment = ScourCases::AbutmentAllMethods(); },
       BridgeScour::kHireRatioNote},
      {"ScourAbutmentD50BelowLimits",
       [] {
         BridgeScour::EBSCAbutment a = ScourCases::A4();
         a.m_d50 = 1e-6;
         AddScour(BridgeScour::kAbutment).m_abutment = a;
       },
       BridgeScour::kD50BelowLimits},
      {"ScourContractionD50BelowLimits",
       [] {
         BridgeScour::EBSCContraction c = ScourCases::C1();
         c.m_d50 = 1e-6;
         AddScour(BridgeScour::kContraction).m_contraction = c;
       },
       BridgeScour::kD50BelowLimits},
      {"ScourArmoringOfOneMethod",
       [] { AddScour(BridgeScour::kContraction).m_contraction = ScourCases::C1(); },
       "Scour may be limited by armoring. Select ‘All Methods’ option to check."},
      {"ScourPierD50AboveLimits",
       [] {
         BridgeScour::EBSCPier p = ScourCases::P1();
         p.m_methodIndex = 2;
         p.m_d50 = 50.0;
         AddScour(BridgeScour::kPier).m_pier = p;
       },
       "Warning: the D50 is above the limits of this method"},
      {"ScourNoComplexPierDepth",
       [] {
         BridgeScour::EBSCPier p = ScourCases::P3();
         p.m_h0 = -8.0;
         p.m_f = 8.0;
         AddScour(BridgeScour::kPier).m_pier = p;
       },
       BridgeScour::kNoScourDepth},
      {"ScourFloridaDotLacksTheShape",
       [] { AddScour(BridgeScour::kPier).m_pier = CylinderGroupAllMethods(); },
       "Warning: the Florida DOT method does not apply to the pier shape Group of Cylinders: "
       "choose Square Nose, Round Nose or Circular Cylinder"},
      {"ScourFloridaDotDoesNotApply",
       [] {
         BridgeScour::EBSCPier p = ScourCases::P5();
         p.m_v1 = 0.5;  // below 0.4 Vc
         AddScour(BridgeScour::kPier).m_pier = p;
       },
       BridgeScour::kFloridaDotDoesNotApply},
      {"ScourSandBedOnly",
       [] {
         BridgeScour::EBSClongTerm t = ScourCases::NoSupply(2);
         t.m_d50 = 0.01;
         AddScour(BridgeScour::kLongTerm).m_longTerm = t;
       },
       "This method is for sand-bed channels only; The D50 specified is too large"},
      {"ScourLongTermRefusal",
       [] {
         BridgeScour::EBSClongTerm t = ScourCases::L1();
         t.m_gammaS = 50.0;
         AddScour(BridgeScour::kLongTerm).m_longTerm = t;
       },
       "Warning: the unit weight of sediment must be greater than the unit weight of water"},
      {"ScourSpecialRefusal",
       [] {
         BridgeScour::EBSCSpecial s = ScourCases::S3();
         s.m_y1 = s.m_contraction.m_y1 = 8.0;
         AddScour(BridgeScour::kSpecial).m_special = s;
       },
       "Warning: the upstream channel flow depth must be greater than the vertical size of "
       "the bridge opening"},
      // The riprap dialog's class warnings and input refusals.
      {"RiprapClassExceeded",
       [] {
         RiprapTest::UseProfileOfClasses({{2.0, 3.0}});
         RiprapReportTest::AddBendRevetment("Case");
       },
       "Computed D50 exceeds Test class 1 median D50"},
      {"RiprapEmbankmentLargestClassInsufficient",
       [] {
         RiprapTest::UseProfileOfClasses({{40.0, 60.0}, {50.0, 70.0}});
         RiprapCalcs::ERiprapEmbankment& embankment =
             RiprapReportTest::AddRiprap("Case", RiprapCalcs::ERiprapCalcs::EMBANKMENT)
                 .Embankment();
         embankment.SetEmbankmentSlope(4);
         embankment.SetTotalDischarge(100);
         embankment.SetOvertopLength(1);
       },
       "Computed D50 exceeds Test class 2 median D50"},
      {"RiprapNoClass",
       [] {
         RiprapTest::UseProfileOfClasses({});
         RiprapReportTest::AddBendRevetment("Case");
       },
       "No riprap class in the current profile"},
      {"RiprapPierNegativeScour",
       [] {
         RiprapCalcs::ERiprapPier& pier =
             RiprapReportTest::AddRiprap("Case", RiprapCalcs::ERiprapCalcs::PIER).Pier();
         pier.SetAverageVelocity(10);
         pier.SetLocalVelocity(10);
         pier.SetPierWidth(3);
         pier.SetScourDepth(-1);
       },
       "Contraction Scour Depth must be from 0 to 1000 ft."},
      {"RiprapFloatingStone",
       [] {
         RiprapCalcs::ERiprapRevetment& revetment =
             RiprapReportTest::AddBendRevetment("Case").Revetment();
         revetment.SetSpecificGravity(0.9);
       },
       "Specific Gravity of Riprap must be more than 1 and at most 10."},
      // The curb dialog's red row when the approach velocity reaches the grate's
      // splash-over velocity, here one of 1 ft/s given by the user.
      {"CurbSplashOver",
       [] {
         CurbCalcs::ECurbCalcs& curb = AddReferenceCurb();
         curb.SetDefinedSplashVelocity(1.0);
         CurbCalcs::ECurbCalcs computed = curb;
         computed.Calculate(true);
         EXPECT_TRUE(CurbCalcs::HasSplashOverWarning(computed));
       },
       GrateTypes::kSplashOverWarning},
      // The curb dialog's refusals and requests: a gutter without Manning's n, a grate wider
      // than its depressed gutter, a slot narrower than 1.75 in, a grate without a length.
      // The words of the dialog's note beside its greyed command.
      {"CurbGutterInputMissing", [] { AddReferenceCurb().SetManningsN(0.0); },
       "Waiting for: Manning's Roughness"},
      {"CurbGrateWiderThanGutter",
       [] {
         // The reference gutter's cross-slope is defined.
         AddReferenceCurb().SetGrateWidth(1.5);
       },
       InletInputWarnings::kGrateWiderThanGutter},
      {"CurbSlotTooNarrow",
       [] {
         CurbCalcs::ECurbCalcs& curb = AddReferenceCurb();
         curb.SetInletType(CurbCalcs::kSlottedDrain);
         curb.SetLocation(CurbCalcs::kInSag);
         curb.SetInletLength(10.0);
         curb.SetOpening(1.5);
       },
       InletInputWarnings::kSlotTooNarrow},
      {"CurbInletInputMissing", [] { AddReferenceCurb().SetGrateLength(0.0); },
       "Waiting for: Grate Length"},
      // The ditch inlet dialog's note for a grate without a width.
      {"DitchInletInputMissing",
       [] {
         const int index = EKorvaneProject::AddCalc(ZovCalcs::DITCHINLET);
         auto* inlet = EKorvaneProject::GetCalc<DitchInletCalcs::EDitchInletCalcs>(
             index, ZovCalcs::DITCHINLET);
         inlet->SetName("Case");
         inlet->SetGrateLength(2.0);
         DitchReferenceCases::SetReferenceDitch(inlet->OwnChannel(), 3.9, 0.02);
       },
       "Waiting for: Grate Width"},
      // The detention dialog's message for a routing that fails: no outflow structure.
      {"DetentionRoutingFails",
       [] {
         AddVolumeBasin({100, 101, 102}, {0, 2, 4});
       },
       DetentionCalcs::kRouteFailureMessage},
      // The detention dialog's message for an outflow that swings above the falling inflow:
      // a small basin (0.05 ac-ft, 20 cfs at the top) under 10-minute steps.
      {"DetentionInstability",
       [] {
         DetentionCalcs::EDetentionCalcs& basin =
             AddVolumeBasin({0, 1, 2, 3}, {0, 0.05 / 3, 0.1 / 3, 0.05});
         AppendKnownDischarge(basin, {0, 1, 2, 3}, {0, 20.0 / 3 * 0.2, 20.0 / 3 * 2, 20});
         SetSeries(basin.m_xyHydrograph, {0, 10, 20, 30, 40, 50}, {0, 10, 6, 3, 1, 0});
       },
       DetentionCalcs::kInstabilityMessage},
      // The refusal of a stored volume table that falls at its third point, with an outflow
      // and an inflow that route otherwise.
      {"DetentionFallingVolume",
       [] {
         AppendKnownDischarge(AddVolumeBasin({100, 101, 102, 103}, {0, 2, 1, 4}),
                              {100, 101, 102, 103}, {0, 50, 100, 150});
       },
       "Volume must not fall as the elevation rises: point 3 holds less than point 2."},
      // The refusal of a stored volume table whose elevation falls at its third point.
      {"DetentionFallingElevation",
       [] {
         AppendKnownDischarge(AddVolumeBasin({100, 101, 99, 103, 104}, {0.5, 1, 2, 3, 4}),
                              {100, 101, 102, 103, 104}, {0, 50, 100, 150, 200});
       },
       "Elevation must rise from point to point: point 3 lies at or below point 2."},
      // The lining dialog's message for sides steeper than the riprap's angle of repose.
      {"LiningSidesSteeperThanRepose", [] { AddRiprapLining(1.0); },
       "The side slope of the channel is greater than the angle of repose"},
      // The lining's refusal of stone no heavier than its water, each weight in its range.
      {"LiningStoneNotHeavierThanItsWater",
       [] {
         LiningCalcs::ELiningRiprap& riprap = AddRiprapLining(3.0).Riprap();
         riprap.m_gammaStone = 70.0;
         riprap.m_gammaWater = 90.0;
       },
       LiningCalcs::kStoneNotHeavierProblem},
      // Stone of specific gravity 1.01 needs a stable size beyond the profile's one class.
      {"LiningStableSizeBeyondEveryClass",
       [] {
         RiprapTest::UseProfileOfClasses({{2.0, 3.0}});
         AddRiprapLining(3.0).Riprap().m_gammaStone = 63.024;
       },
       "Computed D50 exceeds Test class 1 median D50"},
  };
  return cases;
}

// Whether a printed text is the warning; lines that the section's layout indents or ends
// with a blank hold it all the same.
bool Printed(const std::vector<std::string>& texts, const std::string& warning) {
  // The trace writes a quote in a text as an escape.
  std::string traced;
  for (const char c : warning) {
    traced += c == '"' ? std::string("\\\"") : std::string(1, c);
  }
  return std::any_of(texts.begin(), texts.end(), [&traced](const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    return first != std::string::npos && text.substr(first, last + 1 - first) == traced;
  });
}

class ReportWarningsTest : public RiprapReportTest::RiprapSectionTest,
                           public ::testing::WithParamInterface<WarningCase> {};

}  // namespace

TEST_P(ReportWarningsTest, TheSectionPrintsTheWarningTheDialogShows) {
  const WarningCase& c = GetParam();
  c.build();
  ASSERT_EQ(EKorvaneProject::GetNumCalcs(), 1);
  // The dialog's page of a scour analysis shows the warning, and the section prints every
  // warning row of the page.
  if (const auto* scour =
          EKorvaneProject::GetCalc<BridgeScour::EBridgeScourCalc>(0, ZovCalcs::BRIDGESCOUR)) {
    std::vector<std::string> warnings = PageWarnings(*scour);
    const bool note =
        c.warning == BridgeScour::kFroehlichRatioNote || c.warning == BridgeScour::kHireRatioNote;
    EXPECT_TRUE(note || std::find(warnings.begin(), warnings.end(), c.warning) != warnings.end())
        << "not shown by the dialog: " << c.warning;
    warnings.push_back(c.warning);
    for (const Report::ReportFormat format :
         {Report::ReportFormat::kPdf, Report::ReportFormat::kRtf}) {
      const std::vector<std::string> texts = ReportTest::TracedTexts(Trace(format));
      for (const std::string& warning : warnings) {
        EXPECT_TRUE(Printed(texts, warning)) << warning;
      }
    }
    return;
  }
  for (const Report::ReportFormat format :
       {Report::ReportFormat::kPdf, Report::ReportFormat::kRtf}) {
    const std::vector<std::string> texts = ReportTest::TracedTexts(Trace(format));
    EXPECT_TRUE(Printed(texts, c.warning)) << c.warning;
  }
}

INSTANTIATE_TEST_SUITE_P(DialogWarnings, ReportWarningsTest, ::testing::ValuesIn(WarningCases()),
                         [](const ::testing::TestParamInfo<WarningCase>& info) {
                           return std::string(info.param.name);
                         });

// Warnings print in red and leave the body's colour as it was.
TEST(ReportWarningLines, PrintInRedAndRestoreTheState) {
  Report::ERecordingReportEngine engine(Report::ReportFormat::kPdf);
  Report::EReportGenerator report(engine);
  report.WriteWarnings({"First", "Second"});
  const std::string& trace = engine.Trace();
  EXPECT_NE(trace.find("TextColor 0x0000FF"), std::string::npos);
  EXPECT_LT(trace.find("TextOut \"First\""), trace.find("TextOut \"Second\""));
  EXPECT_GT(trace.rfind("RestoreEngineState"), trace.find("TextOut \"Second\""));
}
