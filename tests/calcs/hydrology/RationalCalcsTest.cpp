#include "calcs/hydrology/RationalCalcs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "calcs/profiles/ProfileDatabase.h"
#include "core/CalculatorRegistry.h"
#include "core/KeywordCards.h"
#include "core/KorvaneProject.h"
#include "tests/calcs/hydrology/CurveIntensities.h"
#include "tests/calcs/hydrology/RationalPipeCase.h"
#include "tests/calcs/hydrology/RegisteredProject.h"
#include "tests/common/TestSupport.h"

namespace {

using KorvaneProject::EKorvaneProject;
using RationalCalcs::ERationalCalcs;
using TestSupport::MessageCollector;
using TestSupport::ReadWholeFile;
using TestSupport::ScratchFile;
using TestSupport::TempDir;
using TestSupport::TestDataPath;

// 0.7 * 6 * 5 * 43560 / 43200
constexpr double kEnteredFlow = 21.175;

// User intensities of the 10-year period from the curve i = a / (t + b)^m.
void SetTenYearData(ERationalCalcs& rational, double a, double b, double m) {
  HydrologyTest::SetIntensitiesFromCurve(rational.m_idfCalc.m_idfInput.m_results.m_year10, a, b, m);
  rational.m_idfCalc.m_idfInput.m_var[0] = 2;
  rational.m_idfCalc.m_curveIndex = 4;
  rational.m_useIDFCalc = true;
}

ERationalCalcs EnteredCase() {
  ERationalCalcs rational;
  rational.m_runoffCoef = 0.7;
  rational.SetIntensity(6.0);
  rational.m_area = 5.0;
  rational.m_timeOfConc = 2.0;
  rational.m_idfCalc.m_timeConc = 2.0;
  return rational;
}

std::string Written(const ERationalCalcs& rational) {
  ScratchFile file;
  EXPECT_TRUE(rational.WriteToFile(file.get()));
  return file.Contents();
}

// Reads a RATIONALCALC block from text that begins with its keyword line.
bool ReadBlock(ERationalCalcs& rational, const std::string& text) {
  ScratchFile file(text);
  std::string line;
  KeywordCards::ReadCardLine(line, file.get());
  return rational.ReadFromFile(file.get());
}

TEST(RationalCalcsTest, DefaultsAndTheRationalFormula) {
  const ERationalCalcs fresh;
  EXPECT_EQ(fresh.GetName(), "Rational Method Analysis");
  EXPECT_EQ(fresh.GetCalcType(), ZovCalcs::RATIONAL);
  EXPECT_FALSE(fresh.m_useIDFCalc);
  ERationalCalcs rational = EnteredCase();
  MessageCollector messages;
  EXPECT_TRUE(rational.Compute());
  EXPECT_NEAR(rational.GetFlow(), kEnteredFlow, 1e-9);
  EXPECT_TRUE(messages.Messages().empty());
}

TEST(RationalCalcsTest, CloneCopiesEveryMemberAndTheGuid) {
  ERationalCalcs rational = EnteredCase();
  SetTenYearData(rational, 100, 10, 0.8);
  rational.m_hydrograph.m_timeOfConc = 10;
  rational.m_hydrograph.m_peakFlow = 30;
  ASSERT_TRUE(rational.m_hydrograph.ComputeHydrograph());
  const std::unique_ptr<ZovCalcs::EZovCalcs> copy = rational.Clone();
  const auto* clone = dynamic_cast<const ERationalCalcs*>(copy.get());
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->GetGuidText(), rational.GetGuidText());
  EXPECT_EQ(clone->m_runoffCoef, 0.7);
  EXPECT_TRUE(clone->m_useIDFCalc);
  EXPECT_EQ(clone->m_idfCalc.m_curveIndex, 4);
  EXPECT_EQ(clone->m_idfCalc.m_idfInput.m_results.m_year10.m_min5,
            rational.m_idfCalc.m_idfInput.m_results.m_year10.m_min5);
  ASSERT_EQ(clone->m_hydrograph.GetRecords().size(), 1u);
  EXPECT_EQ(clone->m_hydrograph.GetRecords()[0].m_hydroData[0].size(), 21u);
}

TEST(RationalCalcsTest, SetIntensityAlwaysClearsTheIDFFlag) {
  ERationalCalcs rational = EnteredCase();
  rational.m_useIDFCalc = true;
  rational.SetIntensity(rational.m_intensity);
  EXPECT_FALSE(rational.m_useIDFCalc);
  EXPECT_EQ(rational.m_intensity, 6.0);
}

TEST(RationalCalcsTest, ReaderCases) {
  struct Case {
    const char* what;
    const char* block;
    bool useIDF;
    double area;
    double intensity;
  };
  const Case cases[] = {
      {"INTENSITY after USEIDFCALC", "RATIONALCALC\nUSEIDFCALC 1\nINTENSITY 4.5\nENDRATIONALCALC\n",
       false, 0.0, 4.5},
      {"USEIDFCALC after INTENSITY", "RATIONALCALC\nINTENSITY 4.5\nUSEIDFCALC 1\nENDRATIONALCALC\n",
       true, 0.0, 4.5},
      {"ST_AREA", "RATIONALCALC\nST_AREA 12.25\nENDRATIONALCALC\n", false, 12.25, 0.0},
      {"AREA", "RATIONALCALC\narea 12.25\nENDRATIONALCALC\n", false, 12.25, 0.0},
  };
  for (const Case& c : cases) {
    ERationalCalcs rational;
    ASSERT_TRUE(ReadBlock(rational, c.block)) << c.what;
    EXPECT_EQ(rational.m_useIDFCalc, c.useIDF) << c.what;
    EXPECT_EQ(rational.m_area, c.area) << c.what;
    EXPECT_EQ(rational.m_intensity, c.intensity) << c.what;
  }
  ERationalCalcs timed;
  ASSERT_TRUE(ReadBlock(timed, "RATIONALCALC\nTIMEOFCONC 7.5\nENDRATIONALCALC\n"));
  EXPECT_EQ(timed.m_timeOfConc, 7.5);
  EXPECT_EQ(timed.m_idfCalc.m_timeConc, 7.5);
  ERationalCalcs cut;
  EXPECT_FALSE(ReadBlock(cut, "RATIONALCALC\nCONSTANT 0.5\n"));
  EXPECT_EQ(cut.m_runoffCoef, 0.5);
}

TEST(RationalCalcsTest, IDFIntensityOverwritesTheEnteredOne) {
  ERationalCalcs rational = EnteredCase();
  SetTenYearData(rational, 100, 10, 0.8);
  rational.m_idfCalc.m_tcEntered = true;
  rational.m_idfCalc.m_timeConc = 20;
  MessageCollector messages;
  EXPECT_TRUE(rational.Calculate(false));
  EXPECT_TRUE(rational.m_useIDFCalc);
  // 100 / 30^0.8 = 6.581168 in/hr
  EXPECT_NEAR(rational.m_intensity, 6.581168, 1e-3);
  EXPECT_NEAR(rational.GetFlow(), 0.7 * rational.m_intensity * 5.0 * 43560.0 / 43200.0, 1e-9);
  EXPECT_TRUE(messages.Messages().empty());
}

// Data made from A 100, B -2, M 0.5 (rain that can be: the depth grows with the duration)
// fit to a curve whose B is below 0; at Tc 0 the curve has no intensity.
TEST(RationalCalcsTest, CurveWithNegativeBFailsAtTcZero) {
  for (const bool quiet : {false, true}) {
    ERationalCalcs rational = EnteredCase();
    SetTenYearData(rational, 100, -2, 0.5);
    rational.SetFlow(99.0);
    MessageCollector messages;
    EXPECT_FALSE(rational.Calculate(quiet));
    EXPECT_EQ(rational.GetFlow(), 0.0);
    // The curve gave no intensity: none stands beside no flow.
    EXPECT_EQ(rational.m_intensity, 0.0);
    EXPECT_EQ(rational.IntensityProblem(),
              "The time of concentration is too short for the selected IDF curve.");
    const double b = rational.m_idfCalc.m_idfInput.m_results.m_year10.m_b;
    EXPECT_LT(b, 0.0);
    ASSERT_EQ(messages.Messages().size(), quiet ? 0u : 1u);
    if (!quiet) {
      EXPECT_EQ(messages.Messages()[0].text,
                "The time of concentration is too short for the selected IDF curve.");
    }
    rational.m_idfCalc.m_tcEntered = true;
    rational.m_idfCalc.m_timeConc = 1.0;
    EXPECT_TRUE(rational.Calculate(quiet));
    EXPECT_TRUE(std::isfinite(rational.m_intensity));
    EXPECT_GT(rational.m_intensity, 0.0);
    EXPECT_GT(rational.GetFlow(), 0.0);
  }
}

// A rational analysis whose chosen IDF curve holds no values (none chosen, a period never
// computed) is refused with the reason: no intensity and no flow, where the 10-year curve
// gives 0.7 x 6.581 x 5 x 43560 / 43200 = 23.2 cfs.
TEST(RationalCalcsTest, ACurveWithNoValuesRefusesTheFlow) {
  const struct {
    int curve;
    const char* reason;
  } cases[] = {
      {IDFCalcs::kNoCurve, "Please select one of the IDF curves."},
      {3, "The 5 year IDF curve holds no values. Please select one of the IDF curves."},
      {6, "The 50 year IDF curve holds no values. Please select one of the IDF curves."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    ERationalCalcs rational = EnteredCase();
    SetTenYearData(rational, 100, 10, 0.8);
    rational.m_idfCalc.m_tcEntered = true;
    rational.m_idfCalc.m_timeConc = 20;
    ASSERT_TRUE(rational.Calculate(true));
    EXPECT_NEAR(rational.GetFlow(), 0.7 * 6.581168 * 5.0 * 43560.0 / 43200.0, 1e-2);
    rational.m_idfCalc.m_curveIndex = c.curve;
    MessageCollector messages;
    EXPECT_FALSE(rational.Compute());
    EXPECT_EQ(rational.GetFlow(), 0.0);
    EXPECT_EQ(rational.m_intensity, 0.0);
    EXPECT_EQ(rational.m_idfCalc.m_rainfallI, 0.0);
    EXPECT_EQ(rational.IntensityProblem(), c.reason);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, c.reason);
  }
}

class RationalProjectTest : public HydrologyTest::RegisteredProjectTest {
 protected:
  // A rational analysis with IDF curves from user data, a stored time of concentration
  // (TIME block) and a computed hydrograph.
  static void AddRationalAnalysis() {
    const int index = EKorvaneProject::AddCalc(ZovCalcs::RATIONAL);
    auto* rational = EKorvaneProject::GetCalc<ERationalCalcs>(index, ZovCalcs::RATIONAL);
    ASSERT_NE(rational, nullptr);
    std::FILE* in = std::fopen(TestDataPath("hydrology/idf_with_time.txt").c_str(), "r");
    ASSERT_NE(in, nullptr);
    std::string line;
    KeywordCards::ReadCardLine(line, in);
    ASSERT_TRUE(rational->m_idfCalc.ReadFromFile(in));
    std::fclose(in);
    rational->m_runoffCoef = 0.45;
    rational->m_area = 12.5;
    rational->SetNotes("Culvert 24\" at station 12+00\nsecond line");
    SetTenYearData(*rational, 100, 10, 0.8);
    ASSERT_TRUE(rational->Compute());
    rational->m_timeOfConc = rational->m_idfCalc.GetTimeOfConcentration();
    rational->m_hydrograph.m_timeOfConc = rational->m_timeOfConc;
    rational->m_hydrograph.m_peakFlow = rational->GetFlow();
    rational->m_hydrograph.m_name = rational->GetName();
    ASSERT_TRUE(rational->m_hydrograph.ComputeHydrograph());
  }

  static void Reopen(const std::string& path) {
    EKorvaneProject::ResetAll();
    ASSERT_TRUE(EKorvaneProject::OpenFile(path));
  }
};

TEST_F(RationalProjectTest, ProjectRoundTrip) {
  AddRationalAnalysis();
  TempDir dir;
  const std::string first = dir.File("first.kvn");
  const std::string second = dir.File("second.kvn");
  const std::string third = dir.File("third.kvn");
  ASSERT_TRUE(EKorvaneProject::SaveFile(first));
  Reopen(first);
  ASSERT_EQ(EKorvaneProject::GetNumCalcs(), 1);
  const auto* read = EKorvaneProject::GetCalc<ERationalCalcs>(0, ZovCalcs::RATIONAL);
  ASSERT_NE(read, nullptr);
  EXPECT_TRUE(read->m_useIDFCalc);
  // The segments' times: the sheet flow's 0.007 (0.24 × 100)^0.8 / (3.5^0.5 0.01^0.4) h
  // = 18.004633 min and the shallow flow's 2.307752 min, not the 20.312 min the block kept.
  EXPECT_NEAR(read->m_idfCalc.GetTimeOfConcentration(), 20.312385, 1e-6);
  EXPECT_EQ(read->m_hydrograph.GetRecords().size(), 1u);
  EXPECT_GT(read->GetFlow(), 0.0);
  EXPECT_EQ(read->m_hydrograph.GetRecords()[0].m_hydroData.size(), 1u);
  ASSERT_TRUE(EKorvaneProject::SaveFile(second));
  const std::string secondText = ReadWholeFile(second);
  EXPECT_EQ(secondText, ReadWholeFile(first));
  Reopen(second);
  ASSERT_TRUE(EKorvaneProject::SaveFile(third));
  EXPECT_EQ(ReadWholeFile(third), secondText);
}

TEST_F(RationalProjectTest, RecomputingAnEnteredIntensityGivesTheRationalFlow) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::RATIONAL);
  *EKorvaneProject::GetCalc<ERationalCalcs>(index, ZovCalcs::RATIONAL) = EnteredCase();
  TempDir dir;
  ASSERT_TRUE(EKorvaneProject::SaveFile(dir.File("entered.kvn")));
  Reopen(dir.File("entered.kvn"));
  ZovCalcs::EZovCalcs* calc = EKorvaneProject::GetCalcAt(0);
  ASSERT_NE(calc, nullptr);
  EXPECT_EQ(calc->GetCalcType(), ZovCalcs::RATIONAL);
  EXPECT_TRUE(calc->Compute());
  EXPECT_NEAR(calc->GetFlow(), kEnteredFlow, 1e-9);
}

}  // namespace

namespace {

// The worked sheet and shallow segments with a local trapezoidal channel (bottom 4 ft,
// sides 3H:1V, S 0.005, n 0.03) over 300 ft of channel flow, and a 10-year curve fitted
// from intensities of i = 100 / (t + 10)^0.8.
ERationalCalcs OptimizeCase() {
  ERationalCalcs rational;
  rational.m_runoffCoef = 0.45;
  rational.m_area = 12.5;
  SetTenYearData(rational, 100, 10, 0.8);
  TimeOfConcentration::ETimeOfConcentration& time = rational.m_idfCalc.m_timeOfConcentration;
  time.m_sheetFlow.m_topElevation = 101;
  time.m_sheetFlow.m_bottomElevation = 100;
  time.m_sheetFlow.m_length = 100;
  time.m_sheetFlow.m_mannings = 0.24;
  time.m_sheetFlow.m_p2 = 3.5;
  time.m_shallowFlow.m_topElevation = 100;
  time.m_shallowFlow.m_bottomElevation = 99;
  time.m_shallowFlow.m_length = 200;
  time.m_shallowFlow.m_k = 0.619;
  TimeOfConcentration::ETimeChannelFlow& channel = time.m_channelFlow;
  channel.m_topElevation = 99;
  channel.m_bottomElevation = 97.5;
  channel.m_length = 300;
  channel.m_localChannel.SetChannelWidth(4);
  channel.m_localChannel.SetSideSlope1(3);
  channel.m_localChannel.SetSideSlope2(3);
  channel.m_localChannel.SetLongSlope(0.005);
  channel.m_localChannel.SetManningsN(0.03);
  channel.PullFromLocalChannel();
  rational.m_idfCalc.UpdateTimeOfConcentration();
  return rational;
}

TEST(RationalOptimizeTest, TimeRecordRoundTripsInsideTheAnalysis) {
  ERationalCalcs written = OptimizeCase();
  ASSERT_TRUE(written.OptimizeFlow());
  written.m_idfCalc.m_timeOfConcentration.m_enableShallowFlow = false;
  ScratchFile file;
  ASSERT_TRUE(written.WriteToFile(file.get()));
  const std::string text = file.Contents();
  ERationalCalcs read;
  ASSERT_TRUE(ReadBlock(read, text.substr(1)));
  const TimeOfConcentration::ETimeOfConcentration& time = read.m_idfCalc.m_timeOfConcentration;
  EXPECT_TRUE(time.m_channelFlow.m_solution);
  EXPECT_FALSE(time.m_enableShallowFlow);
  EXPECT_EQ(time.m_channelFlow.m_localChannel.GetLongSlope(), 0.005);
  ScratchFile again;
  ASSERT_TRUE(read.WriteToFile(again.get()));
  EXPECT_EQ(again.Contents(), text);
  // Cut off inside TIMECHANNEL: the analysis is incomplete, what was read stays.
  const std::string cut = text.substr(1, text.find("SLOPE", text.find("\tTIMECHANNEL")) - 1);
  ERationalCalcs partial;
  EXPECT_FALSE(ReadBlock(partial, cut));
  EXPECT_EQ(partial.m_idfCalc.m_timeOfConcentration.m_channelFlow.m_length, 300.0);
  EXPECT_TRUE(partial.m_idfCalc.m_timeOfConcentration.m_channelFlow.m_solution);
}

// A channel segment whose source kind lies outside its list is saved as read; the time of
// concentration is not computed without it, and the analysis refuses naming the card.
TEST(RationalOptimizeTest, AChannelMethodOutsideItsListIsKeptAndRefused) {
  ERationalCalcs written = OptimizeCase();
  ScratchFile file;
  ASSERT_TRUE(written.WriteToFile(file.get()));
  std::string text = file.Contents();
  const std::string card = "\nMETHOD               0\n";
  ASSERT_NE(text.find(card), std::string::npos) << text;
  text.replace(text.find(card), card.size(), "\nMETHOD               7\n");
  ERationalCalcs read;
  ASSERT_TRUE(ReadBlock(read, text.substr(1)));
  ScratchFile again;
  ASSERT_TRUE(read.WriteToFile(again.get()));
  EXPECT_EQ(again.Contents(), text);
  TimeOfConcentration::ETimeOfConcentration& time = read.m_idfCalc.m_timeOfConcentration;
  EXPECT_EQ(time.ComputeTotalTime(), 0.0);
  {
    const MessageCollector quiet;
    EXPECT_FALSE(read.Calculate(true));
    EXPECT_TRUE(quiet.Messages().empty());
  }
  const MessageCollector messages;
  EXPECT_FALSE(read.Calculate(false));
  EXPECT_EQ(read.GetFlow(), 0.0);
  ASSERT_EQ(messages.Messages().size(), 1U);
  EXPECT_EQ(messages.Messages()[0].text,
            "The card METHOD holds 7, which is not one of its choices: please pick one in the "
            "dialog before computing.");
  // Picking a kind computes again.
  time.m_channelFlow.m_method = TimeOfConcentration::kChannelSource;
  EXPECT_TRUE(read.OptimizeFlow());
  EXPECT_GT(read.GetFlow(), 0.0);
}

TEST(RationalOptimizeTest, ConvergesWithALocalChannel) {
  ERationalCalcs rational = OptimizeCase();
  ASSERT_TRUE(rational.CanOptimizeFlow());
  MessageCollector messages;
  ASSERT_TRUE(rational.OptimizeFlow());
  const TimeOfConcentration::ETimeOfConcentration& time = rational.m_idfCalc.m_timeOfConcentration;
  EXPECT_TRUE(time.m_channelFlow.m_solution);
  EXPECT_TRUE(rational.m_useIDFCalc);
  EXPECT_TRUE(messages.Messages().empty());
  // The chain by hand at the final state: Tc = 20.312 + 300 / 60 / V, i = 100 / (Tc + 10)^0.8,
  // Q = C i A 43560 / 43200.
  const double velocity = time.m_channelFlow.m_velocity;
  EXPECT_GT(velocity, 0.0);
  const double tc = 20.312385 + 300.0 / 60.0 / velocity;
  EXPECT_NEAR(rational.m_timeOfConc, tc, 1e-4);
  EXPECT_EQ(rational.m_idfCalc.m_timeConc, rational.m_timeOfConc);
  const double intensity = 100.0 / std::pow(tc + 10.0, 0.8);
  EXPECT_NEAR(rational.m_intensity, intensity, 1e-3);
  EXPECT_NEAR(rational.GetFlow(), 0.45 * intensity * 12.5 * 43560.0 / 43200.0, 0.01);
  // One more evaluation of the chain at the final flow moves it by less than 0.0005 cfs.
  ERationalCalcs again = rational;
  const double flow = rational.GetFlow();
  again.ApplyTrialFlow(flow);
  ASSERT_TRUE(again.Compute());
  EXPECT_LT(std::fabs(again.GetFlow() - flow), 0.0005);
}

TEST(RationalOptimizeTest, EnteredTcRunsNoPass) {
  ERationalCalcs rational = OptimizeCase();
  rational.m_idfCalc.m_tcEntered = true;
  rational.m_idfCalc.m_timeConc = 15.0;
  rational.m_useIDFCalc = false;
  rational.SetIntensity(5.0);
  TimeOfConcentration::ETimeChannelFlow& channel =
      rational.m_idfCalc.m_timeOfConcentration.m_channelFlow;
  const double velocity = channel.m_velocity;
  channel.m_solution = true;
  EXPECT_FALSE(rational.CanOptimizeFlow());
  EXPECT_FALSE(rational.OptimizeFlow());
  EXPECT_FALSE(rational.m_useIDFCalc);
  EXPECT_EQ(channel.m_velocity, velocity);
  EXPECT_EQ(channel.m_localChannel.GetFlow(), 0.0);
  EXPECT_TRUE(channel.m_solution);
  EXPECT_NEAR(rational.GetFlow(), 0.45 * 5.0 * 12.5 * 43560.0 / 43200.0, 1e-9);
}

TEST_F(RationalProjectTest, OptimizationLeavesTheProjectChannelAlone) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  ERationalCalcs model = OptimizeCase();
  *EKorvaneProject::GetCalc<ChannelCalcs::EChannelCalcs>(index, ZovCalcs::CHANNEL) =
      model.m_idfCalc.m_timeOfConcentration.m_channelFlow.m_localChannel;
  ScratchFile before;
  EKorvaneProject::GetCalcAt(index)->WriteToFile(before.get());
  model.m_idfCalc.m_timeOfConcentration.m_channelFlow.ChooseSource(2);
  EXPECT_TRUE(model.OptimizeFlow());
  EXPECT_TRUE(model.m_idfCalc.m_timeOfConcentration.m_channelFlow.m_solution);
  ScratchFile after;
  EKorvaneProject::GetCalcAt(index)->WriteToFile(after.get());
  EXPECT_EQ(after.Contents(), before.Contents());
  // The same answer as with the same channel as local data.
  ERationalCalcs local = OptimizeCase();
  ASSERT_TRUE(local.OptimizeFlow());
  EXPECT_NEAR(model.GetFlow(), local.GetFlow(), 1e-9);
}

TEST_F(RationalProjectTest, CrossSectionSourceWarnsOnceAfterSettling) {
  // A project cross section whose stored depth of 1.01 ft rises above its lower end
  // (ends at 10 ft and 9 ft, lowest point 8 ft); at S 0.005 and n 0.03 the rational flow
  // of about 28 cfs rises above it too (Q = 16.5 d^(8/3) below the lower end).
  const int index = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  auto* channel = EKorvaneProject::GetCalc<ChannelCalcs::EChannelCalcs>(index, ZovCalcs::CHANNEL);
  channel->SetChannelType(ChannelCalcs::CROSS_SECTION);
  ChannelCalcs::EIrregularChannelData& section = channel->GetCrossSection();
  section.ResizeLists(3);
  section.stations = {0, 10, 20};
  section.elevations = {10, 8, 9};
  section.mannings = {0.03, 0.03, 0.03};
  channel->SetChannelDepth(1.01);
  channel->SetLongSlope(0.005);
  ERationalCalcs rational = OptimizeCase();
  rational.m_idfCalc.m_timeOfConcentration.m_channelFlow.ChooseSource(2);
  MessageCollector messages;
  EXPECT_TRUE(rational.OptimizeFlow());
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_NE(messages.Messages()[0].text.find("assumed vertical walls"), std::string::npos);
  EXPECT_EQ(channel->GetChannelDepth(), 1.01);
}

// A pipe given its depth at the end of the time of concentration (the worked sheet and
// shallow flow, 20.312385 min, then 479 ft of pipe at S 0.008). By hand at the pipe's
// velocity V: Tc = 20.312385 + 479 / 60 / V, i = 42 / (Tc + 10)^0.8, Q = C i A 43560 / 43200.
double PipeCaseFlow(double velocity) {
  const double tc = 20.312385 + HydrologyTest::kPipeLength / 60.0 / velocity;
  return 0.315 * 42.0 / std::pow(tc + 10.0, 0.8) * 43.36 * 43560.0 / 43200.0;
}

std::string CapacityMessage(const std::string& source, const std::string& outcome) {
  return "The channel capacity is less than the specified flow! \"" + source +
         "\" of the channel flow segment " + outcome;
}

constexpr const char* kTrialFailed =
    "cannot carry the optimisation's trial flow: the optimisation failed and the analysis is "
    "as it was.";
constexpr const char* kNoLongerFinal =
    "cannot carry the rational flow: the time of concentration is not a final solution. Give "
    "the source the capacity, then optimize the flowrate again.";

// The 15-in pipe flowing full (V 5.564 ft/s, Tt 1.435 min) cannot carry the 36.4 cfs of the
// first trial: the optimisation fails, names the pipe and puts the analysis back as it was,
// the typed depth and the velocity and travel time from it included; the flag stays clear.
TEST(RationalOptimizeTest, APipeThatCannotCarryTheTrialFlowFailsTheOptimisation) {
  ERationalCalcs rational = HydrologyTest::PipeSegmentCase();
  ASSERT_TRUE(rational.Compute());
  const TimeOfConcentration::ETimeChannelFlow& channel =
      rational.m_idfCalc.m_timeOfConcentration.m_channelFlow;
  const double velocity = HydrologyTest::FullPipeVelocity(1.25);  // ft/s
  EXPECT_NEAR(velocity, 5.564, 5e-4);
  EXPECT_NEAR(channel.m_velocity, velocity, 1e-3);
  EXPECT_NEAR(channel.m_travelTime, 479.0 / 60.0 / velocity, 1e-4);
  EXPECT_NEAR(rational.GetFlow(), PipeCaseFlow(velocity), 0.01);
  EXPECT_NEAR(rational.GetFlow(), 36.4, 0.05);
  const std::string before = Written(rational);
  MessageCollector messages;
  EXPECT_FALSE(rational.OptimizeFlow());
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text, CapacityMessage("Local Channel Data", kTrialFailed));
  EXPECT_FALSE(channel.m_solution);
  EXPECT_EQ(Written(rational), before);
  EXPECT_EQ(channel.m_localChannel.GetSolveFor(), 0);
  EXPECT_EQ(channel.m_localChannel.GetChannelDepth(), 1.25);
  EXPECT_NEAR(channel.m_travelTime, 479.0 / 60.0 / velocity, 1e-4);
}

// A 3-ft pipe carries the flow: the optimisation settles with the pipe at the rational flow.
TEST(RationalOptimizeTest, APipeThatCarriesTheFlowSettlesAsAFinalSolution) {
  ERationalCalcs rational = HydrologyTest::PipeSegmentCase(3.0);
  MessageCollector messages;
  ASSERT_TRUE(rational.OptimizeFlow());
  EXPECT_TRUE(messages.Messages().empty());
  const TimeOfConcentration::ETimeChannelFlow& channel =
      rational.m_idfCalc.m_timeOfConcentration.m_channelFlow;
  EXPECT_TRUE(channel.m_solution);
  EXPECT_NEAR(rational.GetFlow(), PipeCaseFlow(channel.m_velocity), 0.01);
  EXPECT_NEAR(channel.m_localChannel.GetFlow(), rational.GetFlow(), 0.0005);
  EXPECT_LT(channel.m_localChannel.GetChannelDepth(), 3.0);
  EXPECT_NEAR(channel.m_travelTime, 479.0 / 60.0 / channel.m_velocity, 1e-9);
}

// A final solution whose project pipe was made smaller afterwards is no final solution
// when the analysis is computed again: quietly for a report, named otherwise, and named again
// at each compute with messages (as each batch run computes) while the pipe stays too small.
TEST_F(RationalProjectTest, AFinalSolutionWhosePipeNoLongerCarriesTheFlowIsNoneAnyMore) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  auto* pipe = EKorvaneProject::GetCalc<ChannelCalcs::EChannelCalcs>(index, ZovCalcs::CHANNEL);
  *pipe = HydrologyTest::PipeAtDepth(3.0, 1.25);
  pipe->SetName("Trunk Pipe");
  ERationalCalcs rational = HydrologyTest::PipeSegmentCase();
  TimeOfConcentration::ETimeChannelFlow& channel =
      rational.m_idfCalc.m_timeOfConcentration.m_channelFlow;
  channel.ChooseSource(2);
  ASSERT_TRUE(rational.OptimizeFlow());
  ASSERT_TRUE(channel.m_solution);
  pipe->SetPipeDiameter(1.25);
  {
    ERationalCalcs reported = rational;
    const MessageCollector quiet;
    EXPECT_TRUE(reported.Calculate(true));
    EXPECT_FALSE(reported.m_idfCalc.m_timeOfConcentration.m_channelFlow.m_solution);
    EXPECT_TRUE(quiet.Messages().empty());
  }
  const MessageCollector messages;
  EXPECT_TRUE(rational.Compute());
  EXPECT_FALSE(channel.m_solution);
  EXPECT_TRUE(rational.Compute());
  ASSERT_EQ(messages.Messages().size(), 2u);
  EXPECT_EQ(messages.Messages()[0].text, CapacityMessage("Trunk Pipe", kNoLongerFinal));
  EXPECT_EQ(messages.Messages()[1].text, messages.Messages()[0].text);
}

}  // namespace

// An input read outside its range is kept as read, noted naming its card, and written back
// unchanged; the analysis refuses to compute naming the field. An intensity that the IDF
// curves give is a result: neither noted nor refused.
TEST(RationalCalcsTest, AnInputReadOutsideItsRangeIsKeptNotedAndRefused) {
  struct Case {
    const char* card;
    void (*set)(ERationalCalcs&);
    const char* note;  // null: nothing noted
    const char* message;
  };
  const Case cases[] = {
      {"AREA", [](ERationalCalcs& r) { r.m_area = -0.123456789; },
       "The card AREA holds -0.123456789, which is outside its range; it was kept as it stands. "
       "Area must be from 0 to 100000 acres.",
       "Area must be from 0 to 100000 acres."},
      // A value of 309 digits is named in exponent form, as the dialogs and the report
      // show it, not cut off at the message box's edge.
      {"AREA of 1e308", [](ERationalCalcs& r) { r.m_area = 1e308; },
       "The card AREA holds 1.0e+308, which is outside its range; it was kept as it stands. "
       "Area must be from 0 to 100000 acres.",
       "Area must be from 0 to 100000 acres."},
      {"INTENSITY", [](ERationalCalcs& r) { r.SetIntensity(-2.5); },
       "The card INTENSITY holds -2.500000, which is outside its range; it was kept as it stands. "
       "Rainfall intensity must be from 0 to 100 in/hr.",
       "Rainfall intensity must be from 0 to 100 in/hr."},
      {"TIMEOFCONC",
       [](ERationalCalcs& r) {
         r.m_timeOfConc = -5.0;
         r.m_idfCalc.m_timeConc = -5.0;
       },
       "The card TIMEOFCONC holds -5.000000, which is outside its range; it was kept as it "
       "stands. Time of concentration must be from 0 to 100000 min.",
       "Time of concentration must be from 0 to 100000 min."},
      {"TIMEOFCONC with IDF curves",
       [](ERationalCalcs& r) {
         SetTenYearData(r, 100, 10, 0.8);
         r.m_timeOfConc = 200000.0;
         r.m_idfCalc.m_timeConc = 200000.0;
       },
       "The card TIMEOFCONC holds 200000.000000, which is outside its range; it was kept as it "
       "stands. Time of concentration must be from 0 to 100000 min.",
       "Time of concentration must be from 0 to 100000 min."},
      {"INTENSITY of the IDF curves",
       [](ERationalCalcs& r) {
         SetTenYearData(r, 100, 10, 0.8);
         r.m_intensity = -1.0;
       },
       nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.card);
    ERationalCalcs written = EnteredCase();
    c.set(written);
    const std::string text = Written(written);
    ERationalCalcs read;
    KeywordCards::CardReadReport report;
    {
      const KeywordCards::CardReadReport::Scope scope(report);
      // The block begins with a blank line.
      ASSERT_TRUE(ReadBlock(read, text.substr(1)));
    }
    EXPECT_EQ(Written(read), text);
    if (c.note == nullptr) {
      EXPECT_TRUE(report.Problems().empty());
      EXPECT_EQ(read.RangeProblem(), "");
      continue;
    }
    EXPECT_EQ(report.Problems(), std::vector<std::string>{c.note});
    EXPECT_EQ(read.m_area, written.m_area);
    EXPECT_EQ(read.m_intensity, written.m_intensity);
    EXPECT_EQ(read.m_timeOfConc, written.m_timeOfConc);
    MessageCollector messages;
    EXPECT_FALSE(read.Compute());
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, c.message);
    EXPECT_EQ(read.GetFlow(), 0.0);
    EXPECT_EQ(read.RangeProblem(), c.message);
  }
}

namespace {

// rational_time.kvn settled at 35.563722 cfs with the 4-ft roadside ditch (n 0.030) giving
// 3.207430 ft/s over 300 ft. With n halved the ditch gives 5.3142 ft/s at that flow: the
// segment keeps what it took and the solution is final no more. Optimised again, the travel
// time is 300 / 60 / V shorter by about 0.6 min, and with i = 100 / (Tc + 10)^0.8 the flow
// rises by about (31.871 / 31.253)^0.8 - 1 = 1.6 %: the first solution's flow was that low.
TEST_F(RationalProjectTest, AFinalSolutionWhoseDitchWasMadeSmootherIsNoneAnyMore) {
  ASSERT_TRUE(EKorvaneProject::OpenFile(TestDataPath("fuzz/project_reader/rational_time.kvn")));
  auto* ditch = EKorvaneProject::GetCalc<ChannelCalcs::EChannelCalcs>(0, ZovCalcs::CHANNEL);
  auto* rational = EKorvaneProject::GetCalc<ERationalCalcs>(1, ZovCalcs::RATIONAL);
  ASSERT_NE(ditch, nullptr);
  ASSERT_NE(rational, nullptr);
  const TimeOfConcentration::ETimeChannelFlow& channel =
      rational->m_idfCalc.m_timeOfConcentration.m_channelFlow;
  {
    const MessageCollector none;
    ASSERT_TRUE(rational->Compute());
    EXPECT_TRUE(none.Messages().empty());
  }
  ASSERT_TRUE(channel.m_solution);
  const double flow = rational->GetFlow();            // cfs
  const double travelTime = 300.0 / 60.0 / 3.207430;  // min
  EXPECT_NEAR(channel.m_travelTime, travelTime, 1e-6);

  ditch->SetManningsN(0.015);
  ASSERT_TRUE(ditch->Compute());
  const MessageCollector messages;
  EXPECT_TRUE(rational->Compute());
  EXPECT_FALSE(channel.m_solution);
  EXPECT_EQ(channel.m_velocity, 3.207430);
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text,
            "\"Roadside ditch\" of the channel flow segment gives 5.3142 ft/s at the rational flow "
            "of 35.6 cfs, not the 3.2074 ft/s the segment took: the time of concentration is not "
            "a final solution until the flowrate is optimized again.");

  ASSERT_TRUE(rational->OptimizeFlow());
  EXPECT_TRUE(channel.m_solution);
  EXPECT_NEAR(travelTime - channel.m_travelTime, 0.6, 0.05);
  EXPECT_NEAR(rational->GetFlow() / flow - 1.0, 0.016, 0.002);
  EXPECT_TRUE(rational->SettlingProblem().empty());
}

}  // namespace

namespace {

// What a modified storm of 10 min says beside a longer time of concentration.
std::string ShortStormMessage(const char* tc) {
  return std::string(
             "The modified hydrograph method needs a storm at least as long as the time of "
             "concentration: the storm duration of 10.00 min is shorter than Tc of ") +
         tc + " min, so no hydrograph is built.";
}

// A modified storm of 10 min shorter than Tc builds no hydrograph and says why, the engine and
// a batch compute alike; one as long as Tc builds it without a word.
TEST(RationalCalcsTest, AModifiedStormShorterThanTcSaysWhy) {
  const struct {
    double tc;  // min
    const char* shown;
  } cases[] = {{10.5, "10.50"}, {20.0, "20.00"}, {10.0, nullptr}};
  for (const auto& c : cases) {
    ERationalCalcs rational = EnteredCase();
    rational.m_timeOfConc = c.tc;
    rational.m_idfCalc.m_timeConc = c.tc;
    rational.m_hydrograph.m_hydroType = RationalHydrograph::MODIFIED;
    rational.m_hydrograph.m_stormDuration = 10.0;
    rational.m_hydrograph.m_recessionLimb = 1.5;
    rational.m_hydrograph.m_timeOfConc = c.tc;
    rational.m_hydrograph.m_peakFlow = kEnteredFlow;
    const std::string why = c.shown == nullptr ? std::string() : ShortStormMessage(c.shown);
    EXPECT_EQ(rational.m_hydrograph.ComputeHydrograph(), why.empty()) << c.tc;
    EXPECT_EQ(rational.m_hydrograph.ShortStormProblem(), why);
    if (!why.empty()) {
      EXPECT_EQ(rational.m_hydrograph.Refusal(), why);
    }
    MessageCollector messages;
    EXPECT_TRUE(rational.Compute());
    if (why.empty()) {
      EXPECT_TRUE(messages.Messages().empty());
    } else {
      ASSERT_EQ(messages.Messages().size(), 1u) << c.tc;
      EXPECT_EQ(messages.Messages()[0].text, why);
    }
  }
}

}  // namespace
