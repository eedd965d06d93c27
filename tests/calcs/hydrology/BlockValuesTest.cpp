// A value that does not print in six decimals survives a save in every card table of the
// hydrology blocks: written and read back, it is the same double.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "calcs/hydrology/DetentionCalcs.h"
#include "calcs/hydrology/KnownDischarge.h"
#include "calcs/hydrology/Outlet.h"
#include "calcs/hydrology/RationalCalcs.h"
#include "calcs/hydrology/Riser.h"
#include "calcs/hydrology/StandPipe.h"
#include "calcs/hydrology/WeirDischargeCalcs.h"
#include "core/KeywordCards.h"
#include "tests/common/TestSupport.h"

namespace {

using DetentionCalcs::EDetentionCalcs;
using RationalCalcs::ERationalCalcs;
using TestSupport::ScratchFile;

// Printed with six decimals, 3.7e-8 would come back as 0 and 0.123456789 as 0.123457. The last
// value is whole, so it would lose digits to six significant figures instead: 9.87654e+08.
constexpr double kInexact[] = {3.7e-8, 0.123456789, -12.3456789012, 9.87654321e8};

// Writes the analysis and reads it back into a fresh one.
template <typename Calc>
void WriteAndRead(const Calc& written, Calc& read) {
  // The text goes out through one scratch file and comes back through a second one filled with its
  // contents, so the reading does not depend on where the writing left the first file.
  ScratchFile file;
  ASSERT_TRUE(written.WriteToFile(file.get()));
  ScratchFile in(file.Contents());
  std::string line;
  // The blank line and the block's keyword line.
  KeywordCards::ReadCardLine(line, in.get());
  KeywordCards::ReadCardLine(line, in.get());
  // ReadFromFile expects the stream just past the keyword line, so both reads above must come
  // first. A failure prints the whole written text. It also ends only this helper: the calling
  // test goes on to its next statement.
  ASSERT_TRUE(read.ReadFromFile(in.get())) << file.Contents();
}

// One value under test. The accessor returns a reference, so the same function sets the member in
// the written analysis and fetches it from the one read back. It is a plain function pointer,
// which only lambdas without captures convert to.
template <typename Calc>
struct ValueCase {
  // Becomes the suffix of the test's name, so it must be unique within its suite and hold only
  // letters, digits and underscores.
  const char* name;
  double& (*member)(Calc&);
  // A limit that only a positive value sets is not written otherwise.
  bool positiveOnly = false;
};

using RationalCase = ValueCase<ERationalCalcs>;
using DetentionCase = ValueCase<EDetentionCalcs>;

class RationalValueTest : public ::testing::TestWithParam<RationalCase> {};

TEST_P(RationalValueTest, ValuesSurviveASave) {
  for (const double value : kInexact) {
    // Both analyses are fresh for each value, so a member that was not saved cannot pass on what
    // an earlier round left in it.
    ERationalCalcs written;
    GetParam().member(written) = value;
    ERationalCalcs read;
    WriteAndRead(written, read);
    // The comparison is exact, with no tolerance: a lost last digit fails.
    EXPECT_EQ(GetParam().member(read), value);
  }
}

// The entries reach into objects at different depths, from the analysis itself down to the flow
// segments of the time of concentration, since these are written by different tables. A new member
// is covered by adding an entry here.
INSTANTIATE_TEST_SUITE_P(
    Cards, RationalValueTest,
    ::testing::Values(
        RationalCase{"RunoffCoefficient",
                     [](ERationalCalcs& c) -> double& { return c.m_runoffCoef; }},
        RationalCase{"Area", [](ERationalCalcs& c) -> double& { return c.m_area; }},
        RationalCase{"MinimumTime",
                     [](ERationalCalcs& c) -> double& { return c.m_idfCalc.m_timeConcMin; }},
        RationalCase{"StormValue",
                     [](ERationalCalcs& c) -> double& { return c.m_idfCalc.m_idfInput.m_var[6]; }},
        RationalCase{"CurveOffset",
                     [](ERationalCalcs& c) -> double& {
                       return c.m_idfCalc.m_idfInput.m_results.m_year25.m_b;
                     }},
        RationalCase{"SheetRainfall",
                     [](ERationalCalcs& c) -> double& {
                       return c.m_idfCalc.m_timeOfConcentration.m_sheetFlow.m_p2;
                     }},
        RationalCase{"ShallowCoefficient",
                     [](ERationalCalcs& c) -> double& {
                       return c.m_idfCalc.m_timeOfConcentration.m_shallowFlow.m_k;
                     }},
        RationalCase{"ChannelTopElevation",
                     [](ERationalCalcs& c) -> double& {
                       return c.m_idfCalc.m_timeOfConcentration.m_channelFlow.m_topElevation;
                     }},
        RationalCase{"RecessionLimb",
                     [](ERationalCalcs& c) -> double& { return c.m_hydrograph.m_recessionLimb; }}),
    [](const ::testing::TestParamInfo<RationalCase>& info) { return info.param.name; });

// A basin with one structure of each kind, so that every structure's table is written.
EDetentionCalcs BasinWithEveryStructure() {
  // The order of the appends fixes the indices the cases use: known discharge 0, weir 1, outlet 2,
  // stand pipe 3, riser 4. A new structure belongs at the end, and the count expected in the test
  // grows with it.
  EDetentionCalcs basin;
  basin.m_discharge.AppendCalc(std::make_unique<DischargeCalcs::EKnownDischarge>());
  basin.m_discharge.AppendCalc(std::make_unique<DischargeCalcs::EWeirDischargeCalcs>());
  basin.m_discharge.AppendCalc(std::make_unique<DischargeCalcs::EOutlet>());
  basin.m_discharge.AppendCalc(std::make_unique<DischargeCalcs::EStandPipe>());
  basin.m_discharge.AppendCalc(std::make_unique<DischargeCalcs::ERiser>());
  basin.m_storageCap.m_showDemOption = true;
  return basin;
}

template <typename Structure>
Structure& StructureAt(EDetentionCalcs& basin, int index) {
  // The cast to a reference throws std::bad_cast when another kind of structure sits at the index,
  // so a changed order fails the test instead of reaching a wrong member. On the basin read back,
  // it also checks that the kind survived the save.
  return dynamic_cast<Structure&>(*basin.m_discharge.GetCalc(index));
}

class DetentionValueTest : public ::testing::TestWithParam<DetentionCase> {};

TEST_P(DetentionValueTest, ValuesSurviveASave) {
  for (const double value : kInexact) {
    // For MinimumDrawdownFlow this skips -12.3456789012, which would not be written and so could
    // not come back; the three positive values still run.
    if (value < 0.0 && GetParam().positiveOnly) {
      continue;
    }
    EDetentionCalcs written = BasinWithEveryStructure();
    GetParam().member(written) = value;
    EDetentionCalcs read;
    WriteAndRead(written, read);
    // This has to stop the test before the accessor runs: the accessors dereference structures up
    // to index 4. Nothing is appended to the basin read into, so its structures must come from the
    // file.
    ASSERT_EQ(read.m_discharge.GetNumCalcs(), 5);
    EXPECT_EQ(GetParam().member(read), value);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cards, DetentionValueTest,
    ::testing::Values(
        DetentionCase{"InitialStorage",
                      [](EDetentionCalcs& c) -> double& { return c.m_initialStorage; }},
        DetentionCase{"MinimumDrawdownFlow",
                      [](EDetentionCalcs& c) -> double& { return c.m_minQDrawdown; }, true},
        DetentionCase{"SideSlope",
                      [](EDetentionCalcs& c) -> double& {
                        return c.m_storageCap.m_knownGeometry.m_sideSlope;
                      }},
        DetentionCase{
            "TerrainTop",
            [](EDetentionCalcs& c) -> double& { return c.m_storageCap.m_demTopElevation; }},
        DetentionCase{"DischargeBase",
                      [](EDetentionCalcs& c) -> double& { return c.m_discharge.m_baseElevation; }},
        DetentionCase{"StructureBase",
                      [](EDetentionCalcs& c) -> double& {
                        // The base elevation is reached through the type GetCalc returns, so this
                        // case needs no cast to a particular structure.
                        return c.m_discharge.GetCalc(0)->m_baseElevation;
                      }},
        DetentionCase{"WeirLength",
                      [](EDetentionCalcs& c) -> double& {
                        return StructureAt<DischargeCalcs::EWeirDischargeCalcs>(c, 1).m_weirLength;
                      }},
        DetentionCase{"OutletSlope",
                      [](EDetentionCalcs& c) -> double& {
                        return StructureAt<DischargeCalcs::EOutlet>(c, 2).m_slope;
                      }},
        DetentionCase{"StandPipeRim",
                      [](EDetentionCalcs& c) -> double& {
                        return StructureAt<DischargeCalcs::EStandPipe>(c, 3).m_invert;
                      }},
        DetentionCase{"RiserOrifice",
                      [](EDetentionCalcs& c) -> double& {
                        return StructureAt<DischargeCalcs::ERiser>(c, 4).m_orificeCoeff;
                      }}),
    [](const ::testing::TestParamInfo<DetentionCase>& info) { return info.param.name; });

// The storage curves are bare value lines after their counts.
TEST(DetentionValueTest, StorageCurveValuesSurviveASave) {
  // The two curves share out the same four inexact values. Both get two points, and comparing the
  // vectors checks their lengths as well as each exact value, so a miscounted line shows up too.
  EDetentionCalcs written;
  written.m_storageCap.m_elevationCurve = {3.7e-8, 0.123456789};
  written.m_storageCap.m_storageCurve = {-12.3456789012, 9.87654321e8};
  EDetentionCalcs read;
  WriteAndRead(written, read);
  EXPECT_EQ(read.m_storageCap.m_elevationCurve, written.m_storageCap.m_elevationCurve);
  EXPECT_EQ(read.m_storageCap.m_storageCurve, written.m_storageCap.m_storageCurve);
}

}  // namespace
