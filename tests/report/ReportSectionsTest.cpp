// The lines the channel and weir sections choose by shape, lining, weir type and
// solve-for selector, read from the recording engine's trace.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/ChannelConstants.h"
#include "calcs/channel/WeirCalcs.h"
#include "core/KorvaneProject.h"
#include "report/RecordingReportEngine.h"
#include "report/ReportGenerator.h"
#include "report/ReportSections.h"
#include "report/sections/WeirReportSection.h"
#include "tests/common/ChannelReferenceCases.h"
#include "tests/common/CompoundSectionChannel.h"
#include "tests/common/TestSupport.h"
#include "tests/report/ReportTestSupport.h"

using ChannelCalcs::EChannelCalcs;
using KorvaneProject::EKorvaneProject;
using Report::ReportFormat;

namespace {

class ReportSectionsTest : public ::testing::Test {
 protected:
  void SetUp() override { EKorvaneProject::ResetAll(); }
  void TearDown() override { EKorvaneProject::ResetAll(); }

  // The trace of a PDF-form report of the project's only analysis.
  std::string Trace() {
    Report::ERecordingReportEngine engine(ReportFormat::kPdf);
    Report::EReportGenerator report(engine);
    std::string path;
    EXPECT_TRUE(report.CreateReport({EKorvaneProject::GetCalcAt(0)},
                                    m_folder.File(std::to_string(++m_count)), false, path));
    return engine.Trace();
  }

  EChannelCalcs& AddChannel() {
    const int index = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
    return *EKorvaneProject::GetCalc<EChannelCalcs>(index, ZovCalcs::CHANNEL);
  }

  WeirCalcs::EWeirCalcs& AddWeir() {
    const int index = EKorvaneProject::AddCalc(ZovCalcs::WEIR);
    return *EKorvaneProject::GetCalc<WeirCalcs::EWeirCalcs>(index, ZovCalcs::WEIR);
  }

  TestSupport::TempDir m_folder;
  int m_count = 0;
};

bool Has(const std::string& trace, const std::string& text) {
  return trace.find("TextOut \"" + text) != std::string::npos;
}

}  // namespace

TEST_F(ReportSectionsTest, ChannelInputLinesFollowTheShape) {
  struct ShapeCase {
    int type;
    bool sideSlopes, width, diameter, opening;
  };
  const std::vector<ShapeCase> cases = {
      {ChannelCalcs::TRAPEZOIDAL, true, true, false, false},
      {ChannelCalcs::RECTANGULAR, false, true, false, false},
      {ChannelCalcs::TRIANGULAR, true, false, false, false},
      {ChannelCalcs::CIRCULAR, false, false, true, false},
      {ChannelCalcs::BOX, false, false, false, true},
      {ChannelCalcs::ELLIPTICAL, false, false, false, true},
  };
  for (const ShapeCase& c : cases) {
    EKorvaneProject::ResetAll();
    EChannelCalcs& channel = AddChannel();
    channel.SetChannelType(c.type);
    channel.SetSpan(6.0);
    channel.SetRise(4.0);
    const std::string trace = Trace();
    SCOPED_TRACE(c.type);
    EXPECT_EQ(Has(trace, "Side Slope 1 (Z1): "), c.sideSlopes);
    EXPECT_EQ(Has(trace, "Side Slope 2 (Z2): "), c.sideSlopes);
    EXPECT_EQ(Has(trace, "Channel Width: "), c.width);
    EXPECT_EQ(Has(trace, "Pipe Diameter: "), c.diameter);
    // A box's or an ellipse's opening: 6 ft wide and 4 ft high.
    EXPECT_EQ(Has(trace, "Span: 6.0000 ft\""), c.opening);
    EXPECT_EQ(Has(trace, "Rise: 4.0000 ft\""), c.opening);
    EXPECT_TRUE(Has(trace, "Manning's n: "));
    EXPECT_FALSE(Has(trace, "Composite Manning's n Equation:"));
  }
}

// A 6-ft box 1 ft high on 0.05 with n 0.013 carries 100 cfs at about 0.85 ft, faster than
// critical: the critical depth of q = 16.67 cfs/ft, (q²/g)^(1/3) = 2.05 ft, lies above its
// rise. The paper says so and prints no critical value, in place of zeros.
TEST_F(ReportSectionsTest, ABoxFullBeforeCriticalPrintsNoCriticalValue) {
  EChannelCalcs& channel = AddChannel();
  channel.SetChannelType(ChannelCalcs::BOX);
  channel.SetSpan(6.0);
  channel.SetRise(1.0);
  channel.SetLongSlope(0.05);
  channel.SetManningsN(0.013);
  channel.SetFlow(100.0);
  channel.SetSolveFor(1);
  const std::string trace = Trace();
  EXPECT_TRUE(Has(trace, ChannelCalcs::kBoxFullBeforeCriticalMessage)) << trace;
  EXPECT_TRUE(Has(trace, "Froude Number: ")) << trace;
  for (const char* critical :
       {"Critical Depth", "Critical Velocity", "Critical Slope", "Critical Top Width"}) {
    EXPECT_FALSE(Has(trace, critical)) << critical;
  }
  EXPECT_EQ(trace.find(": 0.0000"), std::string::npos) << trace;
}

TEST_F(ReportSectionsTest, ChannelLiningLineOnlyWhenALiningIsUsed) {
  EChannelCalcs& channel = AddChannel();
  channel.SetLiningType(12);
  channel.SetUseLining(false);
  EXPECT_FALSE(Has(Trace(), "Lining Type: "));
  channel.SetUseLining(true);
  EXPECT_TRUE(Has(Trace(), "Lining Type: Rock Riprap - 150 mm (6-inch)\""));
}

// A cross section filled above its top (the V-section 10 ft high at 1844.1 cfs stands
// 12 ft deep) prints the warning of its results; within the section it prints none.
TEST_F(ReportSectionsTest, ChannelAboveItsSectionsTopPrintsTheWarning) {
  const std::string warning =
      "The flowrate entered exceeded the channel's capacity.  The Korvane assumed vertical walls "
      "at the ends of your cross section.";
  EChannelCalcs& channel = AddChannel();
  channel = ChannelReferenceCases::TenFootVSection(1844.1);
  EXPECT_TRUE(Has(Trace(), warning));
  channel.SetFlow(15.73);
  EXPECT_FALSE(Has(Trace(), warning));
}

// The compound section with a 20-ft bench each side at +1 ft, n 0.035 and S 0.02, at 29.106
// cfs prints the depth on the benches and names the main channel's that carries the flow too
// (0.9464 ft = 0.28845 m), in both unit systems.
TEST_F(ReportSectionsTest, ChannelOnBenchesNamesTheShallowerDepth) {
  for (const bool si : {false, true}) {
    EKorvaneProject::ResetAll();
    EKorvaneProject::SetUnits(si);
    EChannelCalcs& channel = AddChannel();
    CompoundSectionHand::MakeSection(channel, CompoundSectionHand::kBothBenches, 0.035, 0.02,
                                     29.106);
    const std::string trace = Trace();
    EXPECT_TRUE(Has(trace, si ? "Depth: 0.33767 m\"" : "Depth: 1.1078 ft\"")) << trace;
    EXPECT_TRUE(Has(trace, std::string("A shallower depth also carries this flow at this n: ") +
                               (si ? "0.28845 m" : "0.9464 ft") + "; the deepest is used."))
        << trace;
  }
}

// A compound section whose flow is critical at more than one minimum of specific energy names
// the others beside the critical depth (the benches at 24.672 cfs: 1.0565 ft taken, 0.8492 ft
// named, 0.2589 m), and a grass lining past the dip of a rising bench names the shallower depths
// (class E at 6.18 cfs: 1.120 ft taken, 0.429 ft and 1.080 ft named), in both unit systems.
TEST_F(ReportSectionsTest, ChannelNamesTheOtherCriticalMinimaAndGrassDepths) {
  const CompoundSectionHand::GroundLine rising{
      "Rising", {0, 6, 106, 109, 113, 116, 216, 222}, {3.3, 1.3, 1.0, 0, 0, 1.0, 1.3, 3.3}};
  for (const bool si : {false, true}) {
    EKorvaneProject::ResetAll();
    EKorvaneProject::SetUnits(si);
    EChannelCalcs& benches = AddChannel();
    CompoundSectionHand::MakeSection(benches, CompoundSectionHand::kBothBenches, 0.035, 0.01,
                                     24.672);
    EChannelCalcs benchesComputed = benches;
    ASSERT_TRUE(benchesComputed.Calculate(true));
    const std::string critical = benchesComputed.OtherCriticalMinimaNote();
    EXPECT_NE(critical.find(si ? "0.25885 m" : "0.8492 ft"), std::string::npos) << critical;
    std::string trace = Trace();
    EXPECT_TRUE(Has(trace, critical)) << trace;

    EKorvaneProject::ResetAll();
    EKorvaneProject::SetUnits(si);
    EChannelCalcs& grass = AddChannel();
    CompoundSectionHand::MakeSection(grass, rising, 0.035, 0.05, 6.18);
    grass.SetUseLining(true);
    grass.SetLiningType(ChannelCalcs::VEGETATIVE_CLASS_E);
    EChannelCalcs grassComputed = grass;
    ASSERT_TRUE(grassComputed.Calculate(true));
    const std::string shallower = grassComputed.ShallowerDepthsNote();
    EXPECT_EQ(shallower.find("Shallower depths"), 0u) << shallower;
    trace = Trace();
    // 1.120 ft = 0.341 m.
    EXPECT_TRUE(Has(trace, si ? "Depth: 0.341" : "Depth: 1.120")) << trace;
    EXPECT_TRUE(Has(trace, shallower)) << trace;
  }
}

TEST_F(ReportSectionsTest, ChannelInSIConvertsShearButNotSlopesOrFroude) {
  EKorvaneProject::SetUnits(true);
  EChannelCalcs& channel = AddChannel();
  channel.SetChannelType(ChannelCalcs::RECTANGULAR);
  channel.SetChannelWidth(4.0);
  channel.SetChannelDepth(1.5);
  channel.SetLongSlope(0.005);
  channel.SetManningsN(0.013);
  channel.SetSolveFor(0);
  const std::string trace = Trace();
  // Max shear γ·y·S = 62.4 × 1.5 × 0.005 = 0.468 lb/ft², × 47.88 = 22.4078 N/m².
  EXPECT_TRUE(Has(trace, "Calculated Max Shear Stress: 22.4078 N/m^2\""));
  EXPECT_TRUE(Has(trace, "Longitudinal Slope: 0.0050 m/m\""));
  // Froude V / √(g·y) with V = 1.486/n·R^(2/3)·√S = 7.2934 ft/s: 1.0494 in both systems.
  EXPECT_TRUE(Has(trace, "Froude Number: 1.0494\""));
  EXPECT_TRUE(Has(trace, "Depth: 0.4572 m\""));
}

TEST_F(ReportSectionsTest, WeirLengthLineOnlyForRectangularAndCipolletti) {
  for (int type = 0; type < WeirCalcs::kNumWeirTypes; ++type) {
    EKorvaneProject::ResetAll();
    WeirCalcs::EWeirCalcs& weir = AddWeir();
    weir.SetWeirType(type);
    weir.SetLength(5.0);
    SCOPED_TRACE(type);
    const std::string trace = Trace();
    EXPECT_EQ(Has(trace, "Length: 5.0000 ft\""), type <= WeirCalcs::kCipolletti);
  }
}

TEST_F(ReportSectionsTest, WeirShowsTheGivenValueAsInputAndTheComputedOneAsResult) {
  WeirCalcs::EWeirCalcs& weir = AddWeir();
  weir.SetWeirType(WeirCalcs::kVNotch90);
  weir.SetCoeff(2.5);
  weir.SetFlow(10.0);
  weir.SetHead(2.0);
  for (const int solveFor : {0, 1}) {
    weir.SetSolveFor(solveFor);
    const std::string trace = Trace();
    const std::size_t results = trace.find("\"Result Parameters\"");
    ASSERT_NE(results, std::string::npos);
    // Solve-for 0: Q = C·H^2.5 = 2.5 × 2^2.5 = 14.1421 cfs from the head 2 ft.
    // Solve-for 1: H = (Q / C)^0.4 = 4^0.4 = 1.7411 ft from the flow 10 cfs.
    const std::string input = solveFor == 0 ? "Head: 2.0000 ft\"" : "Flow: 10.0000 cfs\"";
    const std::string result = solveFor == 0 ? "Flow: 14.1421 cfs\"" : "Head: 1.7411 ft\"";
    EXPECT_LT(trace.find("TextOut \"" + input), results) << solveFor;
    EXPECT_GT(trace.find("TextOut \"" + result), results) << solveFor;
    EXPECT_TRUE(Has(trace, "Weir Type: V-notch - 90 degrees\""));
  }
}

// A weir saved with its head of 0.5 m given (0.5 / 0.3048 ft, which six decimals do not keep)
// prints, reopened in SI, the head among its inputs and the flow among its results:
// Q = 3.1 x 8 ft x (0.5 / 0.3048 ft)^1.5 = 52.1056 cfs = 1.4755 cms.
TEST_F(ReportSectionsTest, AWeirsHeadGivenInMetresPrintsAsGivenAfterAReopen) {
  EKorvaneProject::SetUnits(true);
  WeirCalcs::EWeirCalcs& weir = AddWeir();
  weir.SetLength(8.0);
  weir.SetHead(0.5 / 0.3048);
  weir.SetSolveFor(WeirCalcs::kSolveForFlow);
  ASSERT_TRUE(weir.Compute());
  const TestSupport::TempDir dir;
  const std::string path = dir.File("weir.kvn");
  TestSupport::WriteWholeFile(path, EKorvaneProject::ProjectText());
  EKorvaneProject::ResetAll();
  ASSERT_TRUE(EKorvaneProject::OpenFile(path));
  const std::string trace = Trace();
  const std::size_t results = trace.find("\"Result Parameters\"");
  ASSERT_NE(results, std::string::npos);
  EXPECT_LT(trace.find("TextOut \"Head: 0.5000 m\""), results);
  const double flowCms = 3.1 * 8.0 * std::pow(0.5 / 0.3048, 1.5) * TestSupport::kCmsPerCfs;
  ASSERT_NEAR(flowCms, 1.475466, 5e-7);
  EXPECT_GT(trace.find("TextOut \"Flow: 1.475466 cms\""), results);
  EXPECT_NE(trace.find("TextOut \"Flow: 1.475466 cms\""), std::string::npos);
}

// A type kept as read from a file outside its list prints as such.
TEST_F(ReportSectionsTest, WeirOfAnUnknownTypePrintsItsCode) {
  AddWeir().SetWeirType(9);
  EXPECT_TRUE(Has(Trace(), "Weir Type: (unknown code 9)\""));
}

TEST_F(ReportSectionsTest, OnlyKindsFiledInTheSectionTableGetASection) {
  AddChannel();
  ASSERT_TRUE(Has(Trace(), "Manning's n: "));

  Report::ClearSectionWriters();
  EXPECT_EQ(Report::FindSectionWriter(ZovCalcs::CHANNEL), nullptr);
  EXPECT_EQ(Report::FindProfileWriter(), nullptr);
  EXPECT_FALSE(Has(Trace(), "Manning's n: "));

  // A weir's writer filed under the channel kind writes nothing for a channel.
  Report::RegisterSectionWriter(
      ZovCalcs::CHANNEL, Report::WriteSectionOf<WeirCalcs::EWeirCalcs, Report::WriteWeirReport>);
  EXPECT_FALSE(Has(Trace(), "Manning's n: "));

  // The table as the test environment filed it, for the tests after this one too.
  ReportTest::RegisterSectionsUnderTest();
  EXPECT_TRUE(Has(Trace(), "Manning's n: "));
}
