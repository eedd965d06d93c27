/*
 * Checks the time of concentration against hand-worked numbers: single segments, the total, the
 * input checks and the text block that stores them. Many tests start from WorkedRecord, whose
 * sheet and shallow flow take 18.005 and 2.3078 min, change a few fields and look at what moves.
 * Computing writes slopes, velocities and times back into the segments, so expectations on those
 * fields follow the compute call. ReadBlock passes block text through a scratch file to the
 * record. The parameterized suite replaces computed times with held ones and checks the sentence
 * that names the difference.
 */
#include "calcs/hydrology/TimeOfConcentration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/CardReadReport.h"
#include "core/KeywordCards.h"
#include "tests/calcs/hydrology/TimeWorkedCases.h"
#include "tests/common/TestSupport.h"

namespace {

using TestSupport::MessageCollector;
using TestSupport::ReadWholeFile;
using TestSupport::ScratchFile;
using TestSupport::TestDataPath;
using TimeOfConcentration::ETimeOfConcentration;
using TimeOfConcentration::ETimeShallowFlow;
using TimeOfConcentration::ETimeSheetFlow;
using TimeWorkedCases::WorkedRecord;
using TimeWorkedCases::WorkedShallow;
using TimeWorkedCases::WorkedSheet;

// In minutes. The expected times are rounded: 18.0046 is checked as 18.005 and 20.31238 as 20.312,
// both less than 0.0005 away.
constexpr double kTolerance = 0.001;

// Reads a block from text that begins with its opening line.
template <typename Record>
bool ReadBlock(Record& record, const std::string& text) {
  ScratchFile file(text);
  std::string line;
  // The opening card is consumed here, because ReadFromFile starts with the first card inside the
  // block. Without this read it would meet the block's own opening line as content.
  KeywordCards::ReadCardLine(line, file.get());
  return record.ReadFromFile(file.get());
}

TEST(TimeOfConcentrationTest, WorkedCase) {
  ETimeOfConcentration record = WorkedRecord();
  // This call has to come first: it returns the total and also stores it, together with the
  // enabled segments' slopes and times, which the lines below read.
  EXPECT_NEAR(record.ComputeTotalTime(), 20.312, kTolerance);
  EXPECT_NEAR(record.GetTotalTime(), 20.312, kTolerance);
  EXPECT_NEAR(record.m_sheetFlow.m_slope, 0.01, 1e-12);
  EXPECT_NEAR(record.m_sheetFlow.m_travelTime, 18.005, kTolerance);
  EXPECT_NEAR(record.m_shallowFlow.m_slope, 0.005, 1e-12);
  EXPECT_NEAR(record.m_shallowFlow.m_velocity, 1.4444, 0.0001);
  EXPECT_NEAR(record.m_shallowFlow.m_travelTime, 2.3078, kTolerance);
}

TEST(TimeOfConcentrationTest, SheetSegmentDataAndTravelTime) {
  // hasData and travelTime are separate because a segment without fall still counts as filled in:
  // level or rising ground has data and takes 0 min.
  struct Case {
    const char* what;
    ETimeSheetFlow sheet;
    bool hasData;
    double travelTime;  // min
  };
  // One input is zeroed at a time. P2 stands under a root in the divisor and the length divides
  // the fall, so a 0 there would have no finite result.
  ETimeSheetFlow noP2 = WorkedSheet();
  noP2.m_p2 = 0.0;
  ETimeSheetFlow noLength = WorkedSheet();
  noLength.m_length = 0.0;
  ETimeSheetFlow noN = WorkedSheet();
  noN.m_mannings = 0.0;
  const Case cases[] = {
      {"worked", WorkedSheet(), true, 18.005},
      {"below datum", WorkedSheet(-2.0, -3.0), true, 18.005},
      {"top at datum", WorkedSheet(0.0, -1.0), true, 18.005},
      {"no fall", WorkedSheet(100.0, 100.0), true, 0.0},
      {"rising", WorkedSheet(100.0, 101.0), true, 0.0},
      {"P2 0", noP2, false, 0.0},
      {"L 0", noLength, false, 0.0},
      {"n 0", noN, false, 0.0},
  };
  for (Case c : cases) {
    EXPECT_EQ(c.sheet.HasData(), c.hasData) << c.what;
    EXPECT_NEAR(c.sheet.ComputeTravelTime(), c.travelTime, kTolerance) << c.what;
  }
}

TEST(TimeOfConcentrationTest, ShallowSegmentDataAndTravelTime) {
  // Only the fall enters the slope, so elevations of -1 and -2 give the same 1 / 200 = 0.005, and
  // the same time, as 100 and 99.
  ETimeShallowFlow belowDatum = WorkedShallow();
  belowDatum.m_topElevation = -1.0;
  belowDatum.m_bottomElevation = -2.0;
  EXPECT_TRUE(belowDatum.HasData());
  EXPECT_NEAR(belowDatum.ComputeTravelTime(), 2.3078, kTolerance);

  ETimeShallowFlow flat = WorkedShallow();
  flat.m_bottomElevation = 100.0;
  // A velocity left from before, so that the 0 expected below can only come from the compute. The
  // time is 0 too, not a length divided by a zero velocity.
  flat.m_velocity = 3.0;
  EXPECT_EQ(flat.ComputeTravelTime(), 0.0);
  EXPECT_EQ(flat.m_velocity, 0.0);

  ETimeShallowFlow noK = WorkedShallow();
  noK.m_k = 0.0;
  // Unlike the flat segment, which has data and gets 0, a segment without data is not recomputed:
  // the 7 min stored before come back unchanged.
  noK.m_travelTime = 7.0;
  EXPECT_FALSE(noK.HasData());
  EXPECT_EQ(noK.ComputeTravelTime(), 7.0);  // kept
}

TEST(TimeOfConcentrationTest, TotalAddsOnlyEnabledSegmentsWithData) {
  ETimeOfConcentration none = WorkedRecord();
  none.m_enableSheetFlow = false;
  none.m_enableShallowFlow = false;
  EXPECT_EQ(none.ComputeTotalTime(), 0.0);

  // A sheet segment without P2 keeps its stored time and adds nothing.
  ETimeOfConcentration noP2 = WorkedRecord();
  noP2.m_sheetFlow.m_p2 = 0.0;
  // A time that would show in the total: if the stored 5 min were added, it would be 7.3078 and
  // not 2.3078.
  noP2.m_sheetFlow.m_travelTime = 5.0;
  EXPECT_NEAR(noP2.ComputeTotalTime(), 2.3078, kTolerance);
  EXPECT_EQ(noP2.m_sheetFlow.m_travelTime, 5.0);

  // A channel segment whose source gives no velocity adds nothing.
  ETimeOfConcentration channel = WorkedRecord();
  channel.m_enableChannelFlow = true;
  channel.m_channelFlow.m_topElevation = 99.0;
  channel.m_channelFlow.m_bottomElevation = 98.0;
  channel.m_channelFlow.m_length = 300.0;
  channel.m_channelFlow.m_mannings = 0.03;
  EXPECT_NEAR(channel.ComputeTotalTime(), 20.312, kTolerance);
  // With a velocity of 2 ft/s it adds 300 / 60 / 2 = 2.5 min.
  channel.m_channelFlow.m_velocity = 2.0;
  EXPECT_NEAR(channel.ComputeTotalTime(), 22.812, kTolerance);
}

TEST(TimeOfConcentrationTest, ChannelSegmentBelowDatumStoresItsSlope) {
  ETimeOfConcentration record;
  auto& channel = record.m_channelFlow;
  channel.m_topElevation = 0.0;
  channel.m_bottomElevation = -1.5;
  channel.m_length = 150.0;
  channel.m_mannings = 0.03;
  channel.m_velocity = 2.5;
  EXPECT_NEAR(channel.ComputeTravelTime(), 1.0, 1e-12);  // 150 / 60 / 2.5
  EXPECT_NEAR(channel.m_slope, 0.01, 1e-12);
  // Without a velocity it has no data, but the slope is still stored.
  channel.m_velocity = 0.0;
  // The fall is doubled to 3 ft so that the slope stored by the first compute, 0.01, cannot pass
  // for the new one, 3 / 150 = 0.02.
  channel.m_bottomElevation = -3.0;
  channel.m_travelTime = 4.0;
  EXPECT_EQ(channel.ComputeTravelTime(), 4.0);
  EXPECT_NEAR(channel.m_slope, 0.02, 1e-12);
}

// A segment's top lies above its bottom: a typed top at or below the bottom, or a bottom at
// or above the top, is named with the other elevation; a segment with neither entered takes
// either.
TEST(TimeOfConcentrationTest, AnElevationAtOrPastTheOtherIsNamed) {
  // typed is the new elevation and typedTop tells which end it is for; top and bottom are the
  // values held before it. An empty problem means that the entry is accepted.
  struct Case {
    bool typedTop;
    double typed, top, bottom;
    const char* problem;
  };
  // Two zeros count as not entered, so a typed bottom of 95 or top of -5 passes although it lies
  // on the wrong side of 0. Otherwise the comparison is strict: over a bottom of 107.77, a top of
  // 107.77 is named and 107.78 is taken.
  const Case cases[] = {
      {true, 2.384, 0.0, 107.77,
       "Sheet Flow Top Elevation must be above its Bottom Elevation, 107.77 ft."},
      {true, 107.77, 110.0, 107.77,
       "Sheet Flow Top Elevation must be above its Bottom Elevation, 107.77 ft."},
      {false, 110.0, 110.0, 107.77,
       "Sheet Flow Bottom Elevation must be below its Top Elevation, 110 ft."},
      {true, 107.78, 110.0, 107.77, ""},
      {false, -3.0, 0.0, 107.77, ""},
      {false, 95.0, 0.0, 0.0, ""},
      {true, -5.0, 0.0, 0.0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(TimeOfConcentration::ElevationOrderProblem("Sheet Flow", c.typedTop, c.typed, c.top,
                                                         c.bottom, false),
              c.problem);
  }
}

TEST(TimeOfConcentrationTest, BlockRoundTripKeepsTheSolutionFlag) {
  ETimeOfConcentration written = WorkedRecord();
  written.ComputeTotalTime();
  // The channel stays disabled, yet its fields are set: the block carries the inputs of a segment
  // that is switched off, so they are not lost.
  written.m_channelFlow.m_topElevation = 99.0;
  written.m_channelFlow.m_mannings = 0.035;
  written.m_channelFlow.m_method = 1;
  // Reading MANNINGS clears this flag, so it survives only if the block holds SOLUTION after
  // MANNINGS. That is the order of cards this test protects.
  written.m_channelFlow.m_solution = true;
  written.m_channelFlow.m_localCurb.SetLongSlope(0.004);
  ScratchFile file;
  ASSERT_TRUE(written.WriteToFile(file.get()));
  ETimeOfConcentration read;
  read.m_channelFlow.m_capacityOk = false;
  ASSERT_TRUE(ReadBlock(read, file.Contents()));
  EXPECT_TRUE(read.m_channelFlow.m_solution);
  EXPECT_EQ(read.m_channelFlow.m_method, 1);
  EXPECT_EQ(read.m_channelFlow.m_mannings, 0.035);
  EXPECT_EQ(read.m_channelFlow.m_localCurb.GetLongSlope(), 0.004);
  EXPECT_TRUE(read.m_channelFlow.m_localCurb.GetGutterOnly());
  EXPECT_FALSE(read.m_channelFlow.m_capacityOk);  // not in the block
  EXPECT_FALSE(read.m_enableChannelFlow);
  EXPECT_NEAR(read.GetTotalTime(), 20.312, kTolerance);
  ScratchFile again;
  ASSERT_TRUE(read.WriteToFile(again.get()));
  // Writing the record again and comparing whole texts also covers written fields that have no
  // expectation of their own above.
  EXPECT_EQ(again.Contents(), file.Contents());
}

// Each flow-path input below, inside and above its range: outside, nothing is computed and
// the check names the field; inside, the worked total changes only by that input.
TEST(TimeOfConcentrationTest, AnInputOutsideItsRangeComputesNothingAndIsNamed) {
  struct Row {
    const char* name;
    double& (*field)(ETimeOfConcentration&);
    double below, inside, above;
    const char* message;
  };
  const Row rows[] = {
      {"sheet top", [](ETimeOfConcentration& r) -> double& { return r.m_sheetFlow.m_topElevation; },
       -2001.0, 102.0, 30001.0, "Elevation must be from -2000 to 30000 ft."},
      {"sheet length", [](ETimeOfConcentration& r) -> double& { return r.m_sheetFlow.m_length; },
       -1.0, 50.0, 1e6 + 1.0, "Length must be from 0 to 1000000 ft."},
      {"sheet n", [](ETimeOfConcentration& r) -> double& { return r.m_sheetFlow.m_mannings; }, -0.1,
       0.15, 101.0, "Manning's n must be from 0 to 10."},
      {"rainfall", [](ETimeOfConcentration& r) -> double& { return r.m_sheetFlow.m_p2; }, -3.0, 4.0,
       201.0, "2-year 24-hour precipitation depth must be from 0 to 200 in."},
      {"shallow bottom",
       [](ETimeOfConcentration& r) -> double& { return r.m_shallowFlow.m_bottomElevation; },
       -2500.0, 98.0, 40000.0, "Elevation must be from -2000 to 30000 ft."},
      {"shallow k", [](ETimeOfConcentration& r) -> double& { return r.m_shallowFlow.m_k; }, -0.5,
       0.5, 11.0, "k must be from 0 to 10."},
  };
  for (const Row& row : rows) {
    for (const double value : {row.below, row.inside, row.above}) {
      ETimeOfConcentration record = WorkedRecord();
      row.field(record) = value;
      const bool inside = value == row.inside;
      MessageCollector messages;
      EXPECT_EQ(record.CheckInput(false), inside) << row.name << " " << value;
      EXPECT_EQ(record.ComputeTotalTime() > 0.0, inside) << row.name << " " << value;
      EXPECT_EQ(row.field(record), value) << row.name;
      if (inside) {
        EXPECT_TRUE(messages.Messages().empty()) << row.name;
      } else {
        // One message after both CheckInput and ComputeTotalTime: the refused compute does not
        // repeat what the check has said.
        ASSERT_EQ(messages.Messages().size(), 1u) << row.name << " " << value;
        EXPECT_EQ(messages.Messages()[0].text, row.message);
        // Both times stay 0, also in the segment whose own inputs are in range: with k at 11 the
        // sheet flow is not computed either.
        EXPECT_EQ(record.m_sheetFlow.m_travelTime, 0.0);
        EXPECT_EQ(record.m_shallowFlow.m_travelTime, 0.0);
      }
    }
  }
  // A disabled segment's inputs are not its analysis's.
  ETimeOfConcentration disabled = WorkedRecord();
  disabled.m_shallowFlow.m_k = -1.0;
  disabled.m_enableShallowFlow = false;
  EXPECT_TRUE(disabled.CheckInput(true));
}

// A value outside its range read from a file is kept as read and noted; the total is
// then refused, naming the field.
TEST(TimeOfConcentrationTest, AValueReadOutsideItsRangeIsKeptNotedAndRefused) {
  ETimeOfConcentration record;
  KeywordCards::CardReadReport report;
  {
    // The inner block ends the scope before anything is computed, so the report covers the reading
    // alone.
    const KeywordCards::CardReadReport::Scope scope(report);
    ASSERT_TRUE(ReadBlock(record,
                          "\tTIME\n\tTIMESHEETFLOW\nTOPELEVATION 101\nBOTTOMELEVATION 100\n"
                          "LENGTH 100\nMANNINGS 0.24\nP2 3.5\nENDTIMESHEETFLOW\n\tTIMESHALLOW\n"
                          "TOPELEVATION 100\nBOTTOMELEVATION 99\nLENGTH 200\nK 12.5\n"
                          "ENDTIMESHALLOW\nENABLE_CHANNEL_FLOW 0\nENDTIME\n"));
  }
  EXPECT_EQ(report.Problems(), std::vector<std::string>{
                                   "The card K holds 12.500000, which is outside its range; it was "
                                   "kept as it stands. k must be from 0 to 10."});
  EXPECT_EQ(record.m_shallowFlow.m_k, 12.5);
  MessageCollector messages;
  // The total is refused although the sheet segment, read with the worked values, would give
  // 18.005 min by itself. This call and CheckInput leave one message between them.
  EXPECT_EQ(record.ComputeTotalTime(), 0.0);
  EXPECT_FALSE(record.CheckInput(false));
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text, "k must be from 0 to 10.");
}

TEST(TimeOfConcentrationTest, ReadingFlagsAndCutOffBlocks) {
  ETimeOfConcentration flags;
  // Of the values tried here, 1 switches a segment on, while 0 and 2 leave it off.
  EXPECT_TRUE(ReadBlock(flags,
                        "\tTIME\nENABLE_SHEET_FLOW    1\nENABLE_SHALLOW_CONCENTRATED_FLOW 0\n"
                        "ENABLE_CHANNEL_FLOW  2\nENDTIME\n"));
  EXPECT_TRUE(flags.m_enableSheetFlow);
  EXPECT_FALSE(flags.m_enableShallowFlow);
  EXPECT_FALSE(flags.m_enableChannelFlow);

  // MANNINGS after SOLUTION clears the flag again; the block ends before ENDTIMECHANNEL.
  ETimeOfConcentration cut;
  EXPECT_FALSE(ReadBlock(cut,
                         "\tTIME\nTOTALTIME            12.5\n\tTIMECHANNEL\nLENGTH 250\n"
                         "SOLUTION 1\nVELOCITY 3.5\nCHANCURB 3\n"));
  EXPECT_EQ(cut.GetTotalTime(), 12.5);
  EXPECT_EQ(cut.m_channelFlow.m_length, 250.0);
  EXPECT_EQ(cut.m_channelFlow.m_velocity, 3.5);
  EXPECT_EQ(cut.m_channelFlow.m_chanCurb, 3);
  // VELOCITY and CHANCURB follow SOLUTION here without clearing it; in the next block MANNINGS
  // does.
  EXPECT_TRUE(cut.m_channelFlow.m_solution);

  TimeOfConcentration::ETimeChannelFlow cleared;
  EXPECT_TRUE(ReadBlock(cleared, "\tTIMECHANNEL\nSOLUTION 1\nMANNINGS 0.03\nENDTIMECHANNEL\n"));
  EXPECT_FALSE(cleared.m_solution);
}

TEST(TimeOfConcentrationTest, StoredBlockIsWrittenBackUnchanged) {
  const std::string path = TestDataPath("hydrology/time_block.txt");
  const std::string text = ReadWholeFile(path);
  ASSERT_FALSE(text.empty());
  ETimeOfConcentration record;
  ASSERT_TRUE(ReadBlock(record, text));
  // No compute runs between reading and writing, so the total and the text compared below depend
  // on the read values only.
  EXPECT_NEAR(record.GetTotalTime(), 20.312, kTolerance);
  EXPECT_EQ(record.m_sheetFlow.m_p2, 3.5);
  EXPECT_EQ(record.m_shallowFlow.m_k, 0.619);
  ScratchFile file;
  ASSERT_TRUE(record.WriteToFile(file.get()));
  EXPECT_EQ(file.Contents(), text);
}

}  // namespace

// The worked segments' times held as a file kept them, then the sheet flow's and the total
// moved: each pair is said at the two decimals a time shows, or at more where those would
// read alike.
struct MovedCase {
  double heldSheet;  // min
  double heldTotal;  // min
  int decimals;
};

class TimeMovedTest : public ::testing::TestWithParam<MovedCase> {};

TEST_P(TimeMovedTest, TheMovedTimesAreSaidAtTheDecimalsThatTellThemApart) {
  const MovedCase c = GetParam();
  // By hand: Tt = 0.007 (n L)^0.8 / (P2^0.5 S^0.4) h with n 0.24, L 100 ft, P2 3.5 in and
  // S 0.01, and the shallow flow's 2.3078 min.
  const double sheet =
      0.007 * std::pow(0.24 * 100.0, 0.8) / (std::sqrt(3.5) * std::pow(0.01, 0.4)) * 60.0;  // min
  // The hand formula gives hours, and 0.007 * 60 = 0.42 is the constant of the worked case's form
  // in minutes, so both must reach 18.005.
  ASSERT_NEAR(sheet, 18.005, kTolerance);
  ETimeOfConcentration record = WorkedRecord();
  // Computed first to obtain the true total; the held values then overwrite it and the sheet time.
  // The shallow flow keeps its computed time, so the sentence names the sheet flow alone.
  record.ComputeTotalTime();
  const double total = record.m_totalTime;
  ASSERT_NEAR(total, sheet + 2.3078, kTolerance);
  record.m_sheetFlow.m_travelTime = c.heldSheet;
  record.m_totalTime = c.heldTotal;
  const auto fixed = [&c](double minutes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f min", c.decimals, minutes);
    return std::string(text);
  };
  EXPECT_EQ(record.ComputeTotalTimeNamingMoves(),
            "The time of concentration is " + fixed(total) + " from its segments, not the " +
                fixed(c.heldTotal) + " kept: the Sheet Flow travel time is " + fixed(sheet) +
                ", not " + fixed(c.heldSheet) + ".");
}

// The held totals are the sheet times plus the shallow flow's 2.3078 min: 10.0 gives 12.3078, and
// 18.001 gives 20.309 after rounding. The first pair already differs at two decimals.
INSTANTIATE_TEST_SUITE_P(HeldTimes, TimeMovedTest,
                         ::testing::Values(MovedCase{10.0, 12.3078, 2},
                                           // 18.005 and 20.312 read as 18.00 and 20.31 too.
                                           MovedCase{18.001, 20.309, 3}));
