/*
 * Checks a whole set of discharge structures: the composite curve it computes, its list and
 * current index, its checks, its copies and its block of cards. The set owns its structures and
 * holds one elevation series; ComputeData adds up the structures' flows at those elevations into
 * the discharge curve. Known discharges that follow the storage elevations take theirs from that
 * series, so the tests fill it first. The round-trip and copy tests share one fully filled set and
 * compare sets by their written text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calcs/hydrology/DischargeData.h"
#include "calcs/hydrology/KnownDischarge.h"
#include "calcs/hydrology/Outlet.h"
#include "calcs/hydrology/Riser.h"
#include "calcs/hydrology/StandPipe.h"
#include "calcs/hydrology/WeirDischargeCalcs.h"
#include "core/UnitConverter.h"
#include "tests/common/TestSupport.h"

using namespace DischargeCalcs;
using TestSupport::MessageCollector;
using TestSupport::ScratchFile;

namespace {

// Elevations first, first + step, ... (count of them) as the set's elevation series.
void SetElevations(EDischargeData& set, double first, double step, int count) {
  std::vector<double> elevations;
  for (int i = 0; i < count; ++i) {
    elevations.push_back(first + step * i);
  }
  // The set keeps its elevations as Y values, so a point's index in this series is also its index
  // in the computed curve.
  set.m_xyElevation.SetYValues(elevations);
}

// GetYValues fills the vector it is given, so the vector is sized from the series first.
std::vector<double> Curve(const EDischargeData& set) {
  std::vector<double> values(set.m_xyDischarge.GetYSize());
  set.m_xyDischarge.GetYValues(values);
  return values;
}

void ExpectCurve(const EDischargeData& set, const std::vector<double>& expected) {
  // A wrong length ends this helper before the loop could read past the curve. ASSERT returns only
  // from the helper, so the calling test carries on.
  ASSERT_EQ(set.m_xyDischarge.GetNumPoints(), static_cast<int>(expected.size()));
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(set.m_xyDischarge.GetYValue(static_cast<int>(i)), expected[i], 0.01) << i;
  }
}

template <typename Calc>
Calc& Append(EDischargeData& set) {
  // The set owns the structure, and the reference stays usable while the structure remains in the
  // set, including after further appends. The cast holds because the index is the one just
  // returned for a Calc.
  const int index = set.AppendCalc(std::make_unique<Calc>());
  return *static_cast<Calc*>(set.GetCalc(index));
}

std::string Written(const EDischargeData& set) {
  ScratchFile file;
  EXPECT_TRUE(set.WriteToFile(file.get()));
  return file.Contents();
}

// Reads the text as the lines after the DISCHARGE keyword.
bool ReadBlock(const std::string& text, EDischargeData& set) {
  ScratchFile file(text);
  return set.ReadFromFile(file.get());
}

// ReadFromFile expects the DISCHARGE line to have been consumed already, so written text must lose
// that line before it is read back.
std::string BodyOf(const std::string& written) {
  const std::string opening = "DISCHARGE\n";
  EXPECT_EQ(written.rfind(opening, 0), 0u);
  return written.substr(opening.size());
}

TEST(DischargeDataTest, NewSetIsEmptyWithACurveOfTwoZeros) {
  EDischargeData set;
  EXPECT_EQ(set.GetNumCalcs(), 0);
  EXPECT_EQ(set.GetCurrentIndex(), -1);
  EXPECT_EQ(set.GetCurrentCalc(), nullptr);
  EXPECT_EQ(Curve(set), (std::vector<double>{0.0, 0.0}));
  EXPECT_TRUE(set.Validate());
}

// A known discharge of 100 cfs at every storage elevation 0 ... 20 ft and a rectangular
// weir 5 ft long with its crest 10 ft above the base: 100 + 3.1 x 5 x (E - 10)^1.5.
TEST(DischargeDataTest, KnownDischargeAndWeirComposite) {
  EDischargeData set;
  SetElevations(set, 0.0, 1.0, 21);
  EKnownDischarge& known = Append<EKnownDischarge>(set);
  // Copying the elevations sizes the table to 21 points, which is why it comes before the 21
  // discharges are set.
  ASSERT_TRUE(set.CopyStorageElevations(0));
  EXPECT_EQ(known.m_numPoints, 21);
  known.m_xyKnownDischarge.SetYValues(std::vector<double>(21, 100.0));
  EWeirDischargeCalcs& weir = Append<EWeirDischargeCalcs>(set);
  weir.m_weirLength = 5.0;
  weir.m_weirInvert = 10.0;
  EXPECT_TRUE(set.ComputeData());
  // The weir adds nothing up to its crest at 10 ft. At 11 ft it adds 15.5 x 1 for 115.5 cfs, and
  // at 14 ft 15.5 x 8 = 124 for 224 cfs.
  ExpectCurve(set, {100.0,   100.0,   100.0,   100.0,   100.0,   100.0,   100.0,
                    100.0,   100.0,   100.0,   100.0,   115.500, 143.840, 180.540,
                    224.000, 273.295, 327.802, 387.064, 450.724, 518.500, 590.153});
}

// Two risers over the elevations 0, 0.5, ... 10 ft: a rectangular opening 2 ft x 1 ft
// from 2 ft and a circular one of 1.5 ft from 5 ft.
TEST(DischargeDataTest, TwoRisersComposite) {
  EDischargeData set;
  SetElevations(set, 0.0, 0.5, 21);
  set.AddRiser();
  // AddRiser makes the new riser current, so the current structure is the one just added. The next
  // AddRiser moves the index on, but this pointer still refers to the first riser.
  ERiser* rectangular = static_cast<ERiser*>(set.GetCurrentCalc());
  ASSERT_EQ(rectangular->m_dischargeType, kRiser);
  rectangular->m_width = 2.0;
  rectangular->m_height = 1.0;
  rectangular->m_invert = 2.0;
  set.AddRiser();
  ERiser* circular = static_cast<ERiser*>(set.GetCurrentCalc());
  circular->m_holeShape = kCircularHole;
  circular->m_diameter = 1.5;
  circular->m_invert = 5.0;
  circular->m_weirCoeff = 0.5;
  EXPECT_TRUE(set.ComputeData());
  // The flows simply add. At 5.5 ft the rectangular riser has 3 ft of head over its centre at 2.5
  // ft, 0.6 x 2 x sqrt(64.4 x 3) = 16.68 cfs, and the circular one is 0.5 ft deep and passes 0.59,
  // together 17.27 cfs.
  ExpectCurve(set, {0.0,   0.0,   0.0,   0.0,    0.0,   2.35,  6.66,  9.63,  11.79, 13.62, 15.23,
                    17.27, 20.24, 26.63, 29.941, 32.79, 35.35, 37.70, 39.89, 41.96, 43.91});
}

// The length of the curve comes from the elevations and not from the structures: four elevations
// without a structure give four zeros, and a standpipe without elevations gives an empty curve. In
// the last set the top elevation only reaches the crest at 4 ft, so the flow is exactly 0.
TEST(DischargeDataTest, CurveHasOnePointPerElevation) {
  EDischargeData empty;
  SetElevations(empty, 3.0, 1.0, 4);
  empty.ComputeData();
  EXPECT_EQ(Curve(empty), std::vector<double>(4, 0.0));

  EDischargeData noElevations;
  noElevations.m_xyElevation.SetNumPoints(0);
  noElevations.AddStandPipe();
  noElevations.ComputeData();
  EXPECT_EQ(noElevations.m_xyDischarge.GetNumPoints(), 0);

  EDischargeData high;
  SetElevations(high, 0.0, 1.0, 5);
  EWeirDischargeCalcs& weir = Append<EWeirDischargeCalcs>(high);
  weir.m_weirLength = 5.0;
  weir.m_weirInvert = 4.0;
  high.ComputeData();
  EXPECT_EQ(Curve(high), std::vector<double>(5, 0.0));
}

TEST(DischargeDataTest, KnownDischargeTakesTheElevationsWhenItHasNone) {
  EDischargeData set;
  SetElevations(set, 10.0, 1.0, 3);
  EKnownDischarge& known = Append<EKnownDischarge>(set);
  // The elevations are not copied beforehand, so the table has discharges only. ComputeData must
  // supply 10, 11 and 12 ft before evaluating, as a table whose length differs from its storage
  // elevations would give 0.
  known.m_xyKnownDischarge.SetYValues({1.0, 2.0, 4.0});
  set.ComputeData();
  EXPECT_EQ(Curve(set), (std::vector<double>{1.0, 2.0, 4.0}));
  EXPECT_EQ(known.m_xyKnownDischarge.GetXValue(2), 12.0);
}

TEST(DischargeDataTest, CurrentIndexFollowsTheList) {
  EDischargeData set;
  EXPECT_EQ(set.AddStandPipe(), 0);
  EXPECT_EQ(set.AddRiser(), 1);
  EXPECT_EQ(set.AppendCalc(std::make_unique<EOutlet>()), 2);
  EXPECT_EQ(set.GetCurrentIndex(), 2);
  EXPECT_EQ(set.GetDischargeType(0), kStandPipe);
  EXPECT_EQ(set.GetDischargeType(2), kOutlet);
  EXPECT_EQ(set.GetDischargeType(3), -1);
  EXPECT_EQ(set.GetDischargeType(-1), -1);
  // An index outside the list is ignored, so the current structure stays the one at 2.
  set.SetCurrentIndex(3);
  set.SetCurrentIndex(-2);
  EXPECT_EQ(set.GetCurrentIndex(), 2);
  set.SetCurrentIndex(0);
  set.RemoveCurrentCalc();
  // Removing the first structure moves the riser down to index 0, and the unchanged index now
  // selects it.
  EXPECT_EQ(set.GetCurrentIndex(), 0);
  EXPECT_EQ(set.GetCurrentCalc()->m_dischargeType, kRiser);
  set.SetCurrentIndex(1);
  set.RemoveCurrentCalc();
  EXPECT_EQ(set.GetNumCalcs(), 1);
  // The removed structure was the last, so index 1 no longer points at anything and is reported as
  // -1. Removing at a bad index, or with nothing current, then leaves the list alone.
  EXPECT_EQ(set.GetCurrentIndex(), -1);
  set.RemoveCalc(5);
  set.RemoveCurrentCalc();
  EXPECT_EQ(set.GetNumCalcs(), 1);
  // The remaining structure is a riser, which has no table to copy into, and index 4 is outside
  // the list. Both return false.
  EXPECT_FALSE(set.CopyStorageElevations(0));
  EXPECT_FALSE(set.CopyStorageElevations(4));
}

TEST(DischargeDataTest, BaseElevationAndStorageElevationsReachTheStructures) {
  EDischargeData set;
  SetElevations(set, 100.0, 2.0, 3);
  set.AddRiser();
  EKnownDischarge& onStorage = Append<EKnownDischarge>(set);
  EKnownDischarge& ownTable = Append<EKnownDischarge>(set);
  ownTable.SetUseStorageElevations(false);
  // The base elevation is handed on to the structures already in the set, so it is set after they
  // are added.
  set.SetBaseElevation(99.5);
  EXPECT_EQ(set.m_baseElevation, 99.5);
  for (int i = 0; i < set.GetNumCalcs(); ++i) {
    EXPECT_EQ(set.GetCalc(i)->m_baseElevation, 99.5);
  }
  EXPECT_TRUE(set.UpdateStorageElevations());
  EXPECT_EQ(onStorage.m_numPoints, 3);
  EXPECT_EQ(onStorage.m_xyKnownDischarge.GetXValue(2), 104.0);
  // A known discharge with its own table is passed over by the update: it keeps the default count
  // of 20 and gets no storage elevations.
  EXPECT_EQ(ownTable.m_numPoints, 20);
  EXPECT_EQ(ownTable.m_xyStorageElevation.GetYSize(), 0);
}

// The string is made as long as the label before GetXUnits fills it in place.
std::string XUnitsOf(const XYSeries::EXYSeries& series) {
  std::string units(series.GetXUnitsLength(), ' ');
  series.GetXUnits(units);
  return units;
}

std::string XConvertOf(const XYSeries::EXYSeries& series) {
  std::string units(series.GetXConvertLength(), ' ');
  series.GetXConvert(units);
  return units;
}

// The setup copies the storage elevations into the tables that take them and leaves every
// stored view flag as it was: the curve's editor locks the elevations on its own copy.
TEST(DischargeDataTest, SetupTakesStorageElevationsAndKeepsTheStoredViewFlags) {
  EDischargeData set;
  SetElevations(set, 5.0, 1.0, 3);
  EKnownDischarge& known = Append<EKnownDischarge>(set);
  ASSERT_TRUE(set.CopyStorageElevations(0));
  EKnownDischarge& own = Append<EKnownDischarge>(set);
  own.SetUseStorageElevations(false);
  // The flag is set against what a table of its own would normally show, so a setup that derived
  // the flag from the elevation mode would be caught.
  own.m_xyKnownDischarge.SetViewXOnly(true);
  const bool knownViewXOnly = known.m_xyKnownDischarge.IsViewXOnly();
  EXPECT_TRUE(set.SetupKnownDischarges());
  EXPECT_EQ(known.m_xyKnownDischarge.IsViewXOnly(), knownViewXOnly);
  EXPECT_EQ(known.m_xyKnownDischarge.GetXValue(2), 7.0);
  EXPECT_TRUE(own.m_xyKnownDischarge.IsViewXOnly());
}

// The storage elevations carry no unit label of their own: the known discharge's
// elevations stay in "ft", are saved with it and show in metres in an SI project.
TEST(DischargeDataTest, KnownDischargeElevationsKeepTheirUnitThroughSetupAndSave) {
  EDischargeData set;
  SetElevations(set, 5.0, 1.0, 3);
  EKnownDischarge& known = Append<EKnownDischarge>(set);
  ASSERT_TRUE(set.CopyStorageElevations(0));
  ASSERT_TRUE(set.SetupKnownDischarges());
  EXPECT_EQ(XUnitsOf(known.m_xyKnownDischarge), "ft");
  const std::string text = Written(set);
  EXPECT_NE(text.find("XYKNOWNDISCHARGE\nSERIESNAME           \"Define Known Discharge\"\n"
                      "NOTE                 \"\"\nXNAME                \"Elevation\"\n"
                      "YNAME                \"Discharge\"\nXUNITS               \"ft\"\n"),
            std::string::npos);

  EDischargeData read;
  ASSERT_TRUE(ReadBlock(BodyOf(text), read));
  const auto* reread = static_cast<const EKnownDischarge*>(read.GetCalc(0));
  ASSERT_NE(reread, nullptr);
  const XYSeries::EXYSeries& table = reread->m_xyKnownDischarge;
  ASSERT_EQ(XUnitsOf(table), "ft");
  ASSERT_EQ(XConvertOf(table), "m");
  // The stored value stays 7 ft and only the display converts it: 7 x 0.3048 = 2.1336 m.
  EXPECT_NEAR(UnitConverter::ConvertUnits(XUnitsOf(table), XConvertOf(table), table.GetXValue(2)),
              7.0 * 0.3048, 1e-12);
}

TEST(DischargeDataTest, ValidateStopsAtTheFirstFailure) {
  EDischargeData set;
  EStandPipe& good = Append<EStandPipe>(set);
  good.m_diameter = 1.0;
  Append<EWeirDischargeCalcs>(set).SetName("Crest");
  // This riser has no width and would fail as well. A single message naming the weir shows that
  // the check goes in list order and stops there.
  Append<ERiser>(set);
  MessageCollector messages;
  EXPECT_FALSE(set.Validate());
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text, "Please define a length for weir: Crest");
}

// One structure of each kind with every field away from its default.
EDischargeData FullSet() {
  EDischargeData set;
  SetElevations(set, 0.0, 1.0, 3);
  // Set directly, the field does not reach any structure. The SetBaseElevation call at the end
  // does that, once all five are in the list.
  set.m_baseElevation = 1.5;
  EKnownDischarge& known = Append<EKnownDischarge>(set);
  known.SetName("Known \"24\" \xC3\xA9tang");
  set.CopyStorageElevations(0);
  known.m_xyKnownDischarge.SetYValues({1.25, 2.5, 3.75});
  EWeirDischargeCalcs& weir = Append<EWeirDischargeCalcs>(set);
  // The type comes before the coefficient, and type 6 has no table value that could replace the
  // 1.75.
  weir.SetWeirType(6);
  weir.m_weirCoeff = 1.75;
  weir.m_weirLength = 4.0;
  weir.m_weirInvert = 0.5;
  EOutlet& outlet = Append<EOutlet>(set);
  outlet.m_outletType = 1;
  outlet.m_diameter = 1.5;
  outlet.m_height = 2.0;
  outlet.m_width = 3.0;
  outlet.m_invert = 0.25;
  outlet.m_manningsN = 0.024;
  outlet.m_slope = 0.005;
  outlet.m_orificeCoeff = 0.62;
  EStandPipe& standPipe = Append<EStandPipe>(set);
  standPipe.m_diameter = 2.5;
  standPipe.m_weirCoeff = 3.1;
  standPipe.m_orificeCoeff = 0.59;
  standPipe.m_invert = 1.75;
  ERiser& riser = Append<ERiser>(set);
  riser.m_holeShape = kCircularHole;
  riser.m_diameter = 0.75;
  riser.m_width = 1.0;
  riser.m_height = 0.5;
  riser.m_weirCoeff = 3.2;
  riser.m_orificeCoeff = 0.61;
  riser.m_invert = 2.25;
  set.SetBaseElevation(1.5);
  set.ComputeData();
  return set;
}

TEST(DischargeDataTest, BlockRoundTripsByteForByte) {
  const std::string fixture =
      TestSupport::ReadWholeFile(TestSupport::TestDataPath("detention/discharge_block.txt"));
  ASSERT_FALSE(fixture.empty());
  // The computed values of the set keep all their digits; the fixture shows six.
  EXPECT_EQ(TestSupport::FirstCardDifference(Written(FullSet()), fixture, 5e-7), "");
  EDischargeData read;
  ASSERT_TRUE(ReadBlock(BodyOf(fixture), read));
  ASSERT_EQ(read.GetNumCalcs(), 5);
  for (int kind = kKnownDischarge; kind <= kRiser; ++kind) {
    // The structures were appended in the order of their type numbers, so a structure's index
    // equals its type.
    EXPECT_EQ(read.GetDischargeType(kind), kind);
    EXPECT_EQ(read.GetCalc(kind)->m_baseElevation, 1.5);
  }
  // Double quotes enclose a name on its card, so those inside it are written as two single quotes
  // and come back that way. The UTF-8 bytes pass through unchanged.
  EXPECT_EQ(read.GetCalc(0)->GetName(), "Known ''24'' \xC3\xA9tang");
  EXPECT_EQ(static_cast<EWeirDischargeCalcs*>(read.GetCalc(1))->m_weirCoeff, 1.75);
  EXPECT_EQ(static_cast<ERiser*>(read.GetCalc(4))->m_invert, 2.25);
  EXPECT_EQ(Written(read), fixture);
  // The same file from Windows.
  std::string crlf;
  // Line ends of CR LF must read like plain LF, and writing gives LF again, so the text equals the
  // fixture.
  for (const char c : BodyOf(fixture)) {
    crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  }
  EDischargeData fromWindows;
  ASSERT_TRUE(ReadBlock(crlf, fromWindows));
  EXPECT_EQ(Written(fromWindows), fixture);
}

TEST(DischargeDataTest, CopiesAreDeepAndIndependent) {
  EDischargeData original = FullSet();
  original.SetCurrentIndex(1);
  EDischargeData copy;
  // The copy starts with a structure of its own, which the assignment must replace and not add to.
  copy.AddStandPipe();
  copy = original;
  EXPECT_EQ(Written(copy), Written(original));
  // The copy's current structure is its last one, index 4, although the original stands at 1.
  EXPECT_EQ(copy.GetCurrentIndex(), 4);
  static_cast<ERiser*>(copy.GetCalc(4))->m_diameter = 9.0;
  copy.GetCalc(0)->SetName("Changed");
  copy.RemoveCalc(1);
  copy.m_xyElevation.SetYValue(0, 50.0);
  EXPECT_EQ(static_cast<ERiser*>(original.GetCalc(4))->m_diameter, 0.75);
  EXPECT_EQ(original.GetCalc(0)->GetName(), "Known \"24\" \xC3\xA9tang");
  EXPECT_EQ(original.GetNumCalcs(), 5);
  EXPECT_EQ(original.m_xyElevation.GetYValue(0), 0.0);
  EXPECT_EQ(original.GetCurrentIndex(), 1);

  const EDischargeData constructed(original);
  EXPECT_EQ(Written(constructed), Written(original));

  const std::string before = Written(original);
  EDischargeData& self = original;
  // Self-assignment must not clear the list it is about to copy from. The index staying at 1, and
  // not moving to the last structure as in a real copy, shows that nothing was rebuilt.
  original = self;
  EXPECT_EQ(Written(original), before);
  EXPECT_EQ(original.GetCurrentIndex(), 1);
}

TEST(DischargeDataTest, CopyOfAnEmptySetKeepsTheOldIndexUntilAsked) {
  EDischargeData target;
  target.AddRiser();
  target.AddRiser();
  target = EDischargeData();
  EXPECT_EQ(target.GetNumCalcs(), 0);
  // The stored field still holds 1 from the two risers, while GetCurrentIndex checks it against
  // the empty list and answers -1. Code reading the field directly has to allow for a stale index.
  EXPECT_EQ(target.m_currentIndex, 1);
  EXPECT_EQ(target.GetCurrentIndex(), -1);
}

// The number on a CALCS card is a running total and not the size of its own run: after CALCS 1, a
// CALCS 2 reads one more structure, and a second CALCS 1 reads none. When reading fails,
// structures completed before that point stay in the set.
TEST(DischargeDataTest, StructureRunsOfTheCalcsCards) {
  const std::string riser = "RISER\nNAME \"R\"\nENDRISER\n";
  struct Case {
    const char* what;
    std::string text;
    bool complete;
    int structures;
  };
  const std::vector<Case> cases = {
      {"two runs take the difference",
       "CALCS 1\n" + riser + "CALCS 2\n" + riser + "ENDDISCHARGEDATA\n", true, 2},
      {"a count not above the taken adds none",
       "CALCS 1\n" + riser + "CALCS 1\nCALCS 0\nENDDISCHARGEDATA\n", true, 1},
      {"a blank line uses up a place, then NAME ends the block",
       "CALCS 1\n\n" + riser + "ENDDISCHARGEDATA\n", false, 0},
      {"structure keywords outside a run are skipped",
       "WEIR\nSTANDPIPE\nBASEELEV 2\nENDDISCHARGEDATA\n", true, 0},
      {"the file ends inside the block", "CALCS 1\n" + riser, false, 1},
      {"the file ends inside a run", "CALCS 3\n" + riser, false, 1},
      {"a huge count is refused before a block is read", "CALCS 2147483647\n" + riser, false, 0},
      {"a negative count is an error", "CALCS -1\n" + riser + "ENDDISCHARGEDATA\n", false, 0},
      {"an unknown keyword ends the block", "BOGUS\nCALCS 1\n" + riser, false, 0},
  };
  for (const Case& c : cases) {
    EDischargeData set;
    EXPECT_EQ(ReadBlock(c.text, set), c.complete) << c.what;
    EXPECT_EQ(set.GetNumCalcs(), c.structures) << c.what;
    // Reading structures selects none of them, unlike appending, so the index remains -1 even
    // after a complete block.
    EXPECT_EQ(set.m_currentIndex, -1) << c.what;
  }
}

}  // namespace
