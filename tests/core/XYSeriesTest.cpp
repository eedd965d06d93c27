/*
 * Checks an EXYSeries through its public methods and through the block of cards it writes to and
 * reads from a file. The tests build a series point by point with SeriesOf, or from bytes with
 * ReadBlock where a state is needed that a damaged or uneven file brings, and then compare its
 * vectors, flags and texts. Written and ReadBlock together make the round trips: what one returns
 * can be fed to the other. Rules with several cases are tables of structs, run by one
 * parameterized test that holds the steps while the table holds the inputs and expected results.
 * Every test makes its own series, so none depends on another having run.
 */
#include "core/XYSeries.h"

#include <gtest/gtest.h>

#include "core/CardReadReport.h"

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/KeywordCards.h"
#include "tests/common/TestSupport.h"

using TestSupport::ScratchFile;
using XYSeries::EXYSeries;

namespace {

// Values compared after a file round trip carry six decimals; computed ones are exact
// up to rounding.
constexpr double kTolerance = 1e-9;

using LengthGetter = int (EXYSeries::*)() const;
using TextGetter = int (EXYSeries::*)(std::string&) const;

// A text through the sized-copy getters, as the series' callers read it.
std::string Text(const EXYSeries& series, LengthGetter length, TextGetter get) {
  // The buffer must have exactly the length the series reports, because these getters copy nothing
  // into a string of another size; they return the number of characters copied, which is checked
  // here against that same length.
  std::string text(static_cast<std::size_t>((series.*length)()), '\0');
  EXPECT_EQ((series.*get)(text), static_cast<int>(text.size()));
  return text;
}

// Sized by GetXSize rather than GetNumPoints: after a read the x and y vectors can differ in
// length, and GetXValues fills only a vector of the exact x length.
std::vector<double> XValues(const EXYSeries& series) {
  std::vector<double> values(static_cast<std::size_t>(series.GetXSize()));
  series.GetXValues(values);
  return values;
}

// Sized by the y length for the same reason as XValues; with x values enabled, GetNumPoints would
// give the x length instead.
std::vector<double> YValues(const EXYSeries& series) {
  std::vector<double> values(static_cast<std::size_t>(series.GetYSize()));
  series.GetYValues(values);
  return values;
}

// The name vector has a length of its own, so the loop runs to GetNameCount. An empty name gets an
// empty buffer and still takes its place in the result, which keeps the indexes in step with the
// points.
std::vector<std::string> Names(const EXYSeries& series) {
  std::vector<std::string> names;
  for (int i = 0; i < series.GetNameCount(); ++i) {
    std::string name(static_cast<std::size_t>(series.GetNameEntryLength(i)), '\0');
    series.GetNameEntry(i, name);
    names.push_back(name);
  }
  return names;
}

void ExpectValuesNear(const std::vector<double>& actual, const std::vector<double>& expected) {
  // A different length stops here, before the loop could index past the shorter vector. The
  // assertion returns from this helper alone; the calling test goes on with its next line.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(actual[i], expected[i], kTolerance) << "entry " << i;
  }
}

// The length of x drives the loop, so y must be at least as long. Every point gets an empty name,
// which leaves x, y and names equally long. A case that is about y alone still has to give x
// values.
EXYSeries SeriesOf(const std::vector<double>& x, const std::vector<double>& y) {
  EXYSeries series;
  for (std::size_t i = 0; i < x.size(); ++i) {
    series.AddPoint(x[i], y[i], "");
  }
  return series;
}

std::string Written(const EXYSeries& series) {
  ScratchFile file;
  // A failed write is recorded without leaving the function, so the bytes that did arrive are
  // still returned for the caller's comparison.
  EXPECT_TRUE(series.WriteToFile(file.get()));
  return file.Contents();
}

// Reads a block from the bytes; the lines after the block are left in `rest`.
bool ReadBlock(EXYSeries& series, const std::string& bytes, std::string* rest = nullptr) {
  ScratchFile file(bytes);
  // The result is kept until the remaining lines are collected, since the caller wants both. It is
  // true when the block reached its end keyword and false when the file ended first.
  const bool complete = series.ReadFromFile(file.get());
  if (rest != nullptr) {
    std::string line;
    // Goes on with the same open file, so `rest` shows exactly where ReadFromFile stopped. Lines
    // are appended to what the string holds, so callers pass an empty one; each comes back with a
    // plain line end.
    while (KeywordCards::ReadCardLine(line, file.get())) {
      *rest += line + "\n";
    }
  }
  return complete;
}

}  // namespace

TEST(XYSeriesDefaults, HoldNoPointsAndTheEditorsDefaults) {
  const EXYSeries series;
  EXPECT_EQ(series.GetNumPoints(), 0);
  EXPECT_EQ(series.GetMin(), 0);
  EXPECT_EQ(series.GetMax(), 900);
  EXPECT_EQ(series.GetXPrecision(), 2);
  EXPECT_EQ(series.GetYPrecision(), 2);
  // The default name has 16 characters, and the buffer must match that length for the copy to take
  // place.
  std::string name(16, ' ');
  EXPECT_EQ(series.GetName(name), 16);
  EXPECT_EQ(name, "XY Series Editor");
  EXPECT_TRUE(series.IsIncrementalEnabled());
  EXPECT_FALSE(series.GetAutoToIncremental());
  EXPECT_TRUE(series.GetAutoFromIncremental());
  EXPECT_TRUE(series.IsSizingEnabled());
  EXPECT_TRUE(series.IsXEnabled());
  EXPECT_TRUE(series.HasPlotButton());
  EXPECT_FALSE(series.IsProjectSeries());
  EXPECT_EQ(series.GetCountLabelLength(), 0);
}

TEST(XYSeriesDefaults, SizedCopyOfTheWrongLengthCopiesNothing) {
  const EXYSeries series;
  std::string name(5, '-');
  // Five characters against a name of 16: the getter returns 0 and leaves the dashes alone, rather
  // than copying a shortened name.
  EXPECT_EQ(series.GetName(name), 0);
  EXPECT_EQ(name, "-----");
  std::string entry("x");
  // An index past the last name is answered with length 0 and no copy, whereas GetXValue and
  // GetYValue throw for an index outside their vectors.
  EXPECT_EQ(series.GetNameEntryLength(0), 0);
  EXPECT_EQ(series.GetNameEntry(0, entry), 0);
  EXPECT_EQ(entry, "x");
}

TEST(XYSeriesSizing, SetNumPointsFillsZerosAndEmptyNames) {
  EXYSeries series;
  series.SetNumPoints(3);
  EXPECT_EQ(series.GetNumPoints(), 3);
  EXPECT_EQ(XValues(series), std::vector<double>(3, 0.0));
  EXPECT_EQ(YValues(series), std::vector<double>(3, 0.0));
  EXPECT_EQ(Names(series), std::vector<std::string>(3));
  // A negative count empties the series as zero would; it must never reach a vector as a huge
  // unsigned size.
  series.SetNumPoints(-4);
  EXPECT_EQ(series.GetXSize(), 0);
  EXPECT_EQ(series.GetNameCount(), 0);
}

// Setting x alone keeps the three vectors in step: going from 3 to 5 values, y keeps 4, 5, 6 and
// gains two zeros, and the names grow to 5 as well.
TEST(XYSeriesSizing, SetXValuesOfAnotherLengthResizesTheWholeSeries) {
  EXYSeries series = SeriesOf({1, 2, 3}, {4, 5, 6});
  series.SetXValues({10, 20, 30, 40, 50});
  EXPECT_EQ(XValues(series), (std::vector<double>{10, 20, 30, 40, 50}));
  EXPECT_EQ(YValues(series), (std::vector<double>{4, 5, 6, 0, 0}));
  EXPECT_EQ(series.GetNameCount(), 5);
  EXPECT_EQ(series.GetNumPoints(), 5);
}

TEST(XYSeriesSizing, GetValuesIntoAWrongLengthCopiesNothing) {
  const EXYSeries series = SeriesOf({1, 2, 3}, {4, 5, 6});
  std::vector<double> values{9, 9};
  // Unlike the text getters, which return 0 on a wrong length, this one returns the length needed
  // (3) while leaving the two given values untouched.
  EXPECT_EQ(series.GetXValues(values), 3);
  EXPECT_EQ(values, (std::vector<double>{9, 9}));
}

// The minimum is a lower bound on the number of points. With 3 points, a minimum of 2 changes no
// length, while 5 pads the series with two zero points; the values already there stay.
TEST(XYSeriesSizing, SetMinGrowsAShortSeriesOnly) {
  EXYSeries series = SeriesOf({1, 2, 3}, {4, 5, 6});
  series.SetMin(2);
  EXPECT_EQ(series.GetNumPoints(), 3);
  series.SetMin(5);
  EXPECT_EQ(series.GetMin(), 5);
  EXPECT_EQ(YValues(series), (std::vector<double>{4, 5, 6, 0, 0}));
}

TEST(XYSeriesSizing, WithoutXValuesTheCountIsTheYLength) {
  EXYSeries series;
  // One x value and three y values. GetNumPoints follows the y length while x is disabled and the
  // x length once it is enabled, so switching the flag alone takes the count from 3 to 1 without
  // touching either vector.
  EXPECT_TRUE(ReadBlock(series, "ENABLEX 0\nXSERIES 1\n7\nYSERIES 3\n1\n2\n3\nENDXYSERIES\n"));
  EXPECT_EQ(series.GetNumPoints(), 3);
  series.SetEnableX(true);
  EXPECT_EQ(series.GetNumPoints(), 1);
}

// Reading and writing out of range differ: the value getters throw, while the setters ignore the
// call and neither throw nor grow the series. Index 2 is the first one past two points, and -1
// covers the negative side.
TEST(XYSeriesSizing, IndexesOutsideTheVectorsAreRefused) {
  EXYSeries series = SeriesOf({1, 2}, {3, 4});
  EXPECT_THROW(series.GetXValue(2), std::out_of_range);
  EXPECT_THROW(series.GetYValue(-1), std::out_of_range);
  series.SetXValue(2, 9.0);
  series.SetYValue(-1, 9.0);
  series.SetNameEntry(5, "far");
  EXPECT_EQ(XValues(series), (std::vector<double>{1, 2}));
  EXPECT_EQ(YValues(series), (std::vector<double>{3, 4}));
  EXPECT_EQ(Names(series), (std::vector<std::string>{"", ""}));
  series.SetNameEntry(1, "second");
  EXPECT_EQ(Names(series), (std::vector<std::string>{"", "second"}));
}

// The first value stays and each later one becomes its difference from the one before: x 0, 10,
// 30, 60 gives 0, 10, 20, 30. Going back takes running sums of those, 0, 10, 30, 60. Both vectors
// are converted and the flag changes with them, so that the flag tells how the values are to be
// understood.
TEST(XYSeriesIncremental, CumulativeToIncrementsAndBack) {
  EXYSeries series = SeriesOf({0, 10, 30, 60}, {0, 5, 15, 30});
  ASSERT_TRUE(series.ToIncremental());
  EXPECT_TRUE(series.IsIncremental());
  EXPECT_EQ(XValues(series), (std::vector<double>{0, 10, 20, 30}));
  EXPECT_EQ(YValues(series), (std::vector<double>{0, 5, 10, 15}));
  ASSERT_TRUE(series.FromIncremental());
  EXPECT_FALSE(series.IsIncremental());
  EXPECT_EQ(XValues(series), (std::vector<double>{0, 10, 30, 60}));
  EXPECT_EQ(YValues(series), (std::vector<double>{0, 5, 15, 30}));
}

namespace {

// One refused conversion: the two flags that decide whether it may run, and the method called. The
// expected state is simply the one before the call, so it needs no fields.
struct IncrementalRefusal {
  const char* name;
  bool enableIncremental;
  bool incremental;
  bool (EXYSeries::*convert)();
};

}  // namespace

class XYSeriesIncrementalRefusal : public ::testing::TestWithParam<IncrementalRefusal> {};

TEST_P(XYSeriesIncrementalRefusal, ChangesNothing) {
  EXYSeries series = SeriesOf({0, 10, 30}, {1, 4, 9});
  series.SetEnableIncremental(GetParam().enableIncremental);
  // SetIncremental changes the flag and not the values, which is why the vectors can be compared
  // with the original 0, 10, 30 and 1, 4, 9 afterwards.
  series.SetIncremental(GetParam().incremental);
  EXPECT_FALSE((series.*GetParam().convert)());
  EXPECT_EQ(series.IsIncremental(), GetParam().incremental);
  EXPECT_EQ(XValues(series), (std::vector<double>{0, 10, 30}));
  EXPECT_EQ(YValues(series), (std::vector<double>{1, 4, 9}));
}

// A conversion needs both incremental entry enabled and the series in the opposite form. Each case
// breaks one of these two conditions and meets the other, so a dropped check shows up under its
// own name.
INSTANTIATE_TEST_SUITE_P(
    Refusals, XYSeriesIncrementalRefusal,
    ::testing::Values(
        IncrementalRefusal{"ToWhenAlreadyIncremental", true, true, &EXYSeries::ToIncremental},
        IncrementalRefusal{"ToWhenEntryDisabled", false, false, &EXYSeries::ToIncremental},
        IncrementalRefusal{"FromWhenCumulative", true, false, &EXYSeries::FromIncremental},
        IncrementalRefusal{"FromWhenEntryDisabled", false, true, &EXYSeries::FromIncremental}),
    [](const ::testing::TestParamInfo<IncrementalRefusal>& info) { return info.param.name; });

namespace {

// A series and what GetPeakAndVolume should give for it. `found` is the method's return value:
// false for an empty series, true for a single point even though its volume is 0, as there is no
// step to take a mean over.
struct PeakCase {
  const char* name;
  std::vector<double> x;
  std::vector<double> y;
  bool found;
  double peakX;
  double peakY;
  double volume;
};

}  // namespace

class XYSeriesPeakAndVolume : public ::testing::TestWithParam<PeakCase> {};

TEST_P(XYSeriesPeakAndVolume, MatchesTheHandCalculation) {
  const PeakCase& c = GetParam();
  const EXYSeries series = SeriesOf(c.x, c.y);
  // The results start at -1, which no case expects, so the empty case also proves that the method
  // sets all three to 0 instead of leaving them as they were.
  double peakX = -1.0;
  double peakY = -1.0;
  double volume = -1.0;
  EXPECT_EQ(series.GetPeakAndVolume(peakX, peakY, volume), c.found);
  EXPECT_NEAR(peakX, c.peakX, kTolerance);
  EXPECT_NEAR(peakY, c.peakY, kTolerance);
  EXPECT_NEAR(volume, c.volume, kTolerance);
}

// Volumes by hand: the mean flow of each step (cfs) times the step (min) times 60 s/min.
INSTANTIATE_TEST_SUITE_P(
    Hydrographs, XYSeriesPeakAndVolume,
    ::testing::Values(
        // (0 + 2) / 2 x 10 x 60 + (2 + 2) / 2 x 10 x 60 = 600 + 1200
        PeakCase{"RiseAndPlateau", {0, 10, 20}, {0, 2, 2}, true, 10, 2, 1800},
        PeakCase{"Empty", {}, {}, false, 0, 0, 0}, PeakCase{"OnePoint", {5}, {3}, true, 5, 3, 0},
        // 2 x 5 x 60 + 3 x 5 x 60 + 1.5 x 5 x 60 = 600 + 900 + 450
        PeakCase{"FirstOfEqualPeaksWins", {0, 5, 10, 15}, {1, 3, 3, 0}, true, 5, 3, 1950}),
    [](const ::testing::TestParamInfo<PeakCase>& info) { return info.param.name; });

namespace {

// A series, whether its x values are in use, and whether it should count as given. The x vector is
// filled even where x is disabled, because SeriesOf adds one point per x value.
struct DefinedCase {
  const char* name;
  bool enableX;
  std::vector<double> x;
  std::vector<double> y;
  bool defined;
};

}  // namespace

class XYSeriesIsDefined : public ::testing::TestWithParam<DefinedCase> {};

TEST_P(XYSeriesIsDefined, TellsWhetherTheSeriesWasGiven) {
  EXYSeries series = SeriesOf(GetParam().x, GetParam().y);
  series.SetEnableX(GetParam().enableX);
  EXPECT_EQ(series.IsDefined(), GetParam().defined);
}

// With x enabled the first point does not count: x 5, y 5 alone is undefined, while a later x or y
// above zero defines the series. With x disabled the first y is enough, so y 5 alone is defined.
// Values must be above zero, so 0, -1 with 0, -2 stays undefined.
INSTANTIATE_TEST_SUITE_P(
    Series, XYSeriesIsDefined,
    ::testing::Values(DefinedCase{"EmptyWithX", true, {}, {}, false},
                      DefinedCase{"EmptyWithoutX", false, {}, {}, false},
                      DefinedCase{"OnlyFirstPointWithX", true, {5}, {5}, false},
                      DefinedCase{"OnlyFirstPointWithoutX", false, {0}, {5}, true},
                      DefinedCase{"LaterXAboveZero", true, {0, 1}, {0, 0}, true},
                      DefinedCase{"LaterYAboveZero", true, {0, 0}, {0, 1}, true},
                      DefinedCase{"NegativesOnly", true, {0, -1}, {0, -2}, false}),
    [](const ::testing::TestParamInfo<DefinedCase>& info) { return info.param.name; });

namespace {

// A flag and its partner as pointers to their setters and getters. The setters take `const bool&`,
// and the pointer types must spell that out, since a pointer to member does not convert between
// parameter types.
struct CouplingCase {
  const char* name;
  void (EXYSeries::*set)(const bool&);
  bool (EXYSeries::*get)() const;
  void (EXYSeries::*setPartner)(const bool&);
  bool (EXYSeries::*getPartner)() const;
};

}  // namespace

class XYSeriesCoupledFlags : public ::testing::TestWithParam<CouplingCase> {};

// The partner is set first, so every pair starts from the same state whatever its defaults.
// Clearing the flag must then leave the partner on, and setting it must turn the partner off: the
// two can both be off, but a setter never leaves both on.
TEST_P(XYSeriesCoupledFlags, SettingOneClearsTheOther) {
  const CouplingCase& c = GetParam();
  EXYSeries series;
  (series.*c.setPartner)(true);
  (series.*c.set)(false);
  EXPECT_FALSE((series.*c.get)());
  EXPECT_TRUE((series.*c.getPartner)()) << "clearing a flag leaves its partner";
  (series.*c.set)(true);
  EXPECT_TRUE((series.*c.get)());
  EXPECT_FALSE((series.*c.getPartner)());
}

// Each pair stands here twice with its roles exchanged, as the coupling has to hold from either
// side.
INSTANTIATE_TEST_SUITE_P(
    Flags, XYSeriesCoupledFlags,
    ::testing::Values(
        CouplingCase{"AutoTo", &EXYSeries::SetAutoToIncremental, &EXYSeries::GetAutoToIncremental,
                     &EXYSeries::SetAutoFromIncremental, &EXYSeries::GetAutoFromIncremental},
        CouplingCase{"AutoFrom", &EXYSeries::SetAutoFromIncremental,
                     &EXYSeries::GetAutoFromIncremental, &EXYSeries::SetAutoToIncremental,
                     &EXYSeries::GetAutoToIncremental},
        CouplingCase{"Force", &EXYSeries::SetForceConvertUnits, &EXYSeries::GetForceConvertUnits,
                     &EXYSeries::SetForceNoConvertUnits, &EXYSeries::GetForceNoConvertUnits},
        CouplingCase{"ForceNo", &EXYSeries::SetForceNoConvertUnits,
                     &EXYSeries::GetForceNoConvertUnits, &EXYSeries::SetForceConvertUnits,
                     &EXYSeries::GetForceConvertUnits}),
    [](const ::testing::TestParamInfo<CouplingCase>& info) { return info.param.name; });

namespace {

// A series that differs from the defaults in everything assignment copies.
EXYSeries EditedSeries() {
  EXYSeries series = SeriesOf({0, 10, 20}, {1, 2, 3});
  series.SetNameEntry(0, "start");
  series.SetNameEntry(2, "end");
  series.SetName("Inflow");
  series.SetNote("Design storm");
  series.SetXName("Time");
  series.SetYName("Flow");
  series.SetXUnits("min");
  series.SetYUnits("cfs");
  series.SetXConvert("min");
  series.SetYConvert("cms");
  series.SetCountLabel("Ordinates:");
  // Marks the values as increments without converting them; x stays 0, 10, 20 and y stays 1, 2, 3.
  series.SetIncremental(true);
  series.SetEnableIncremental(false);
  // Also clears the partner flag, which is on by default, so both of these flags differ from those
  // of a default series.
  series.SetAutoToIncremental(true);
  // Below the three points already present, so it adds none; a larger minimum would pad the
  // vectors the tests compare.
  series.SetMin(2);
  series.SetMax(40);
  series.SetEnableSizing(false);
  // Needed for the names to be carried over by assignment: without the names column they are left
  // out.
  series.SetNamesColumn(true);
  series.SetViewXOnly(true);
  series.SetLogX(true);
  series.SetForceConvertUnits(true);
  series.SetPlotButton(false);
  series.SetXPrecision(1);
  series.SetYPrecision(3);
  series.SetBlankNearZero(true);
  series.SetProjectSeries(true);
  return series;
}

}  // namespace

TEST(XYSeriesAssignment, CopiesAllButTheOwnersFlags) {
  const EXYSeries source = EditedSeries();
  EXYSeries target;
  // Assigned to a series that already exists. Written as an initializer in the declaration, this
  // would be copy construction, which does not use the assignment operator under test.
  target = source;
  EXPECT_EQ(Text(target, &EXYSeries::GetNameLength, &EXYSeries::GetName), "Inflow");
  EXPECT_EQ(Text(target, &EXYSeries::GetNoteLength, &EXYSeries::GetNote), "Design storm");
  EXPECT_EQ(Text(target, &EXYSeries::GetYConvertLength, &EXYSeries::GetYConvert), "cms");
  EXPECT_EQ(Text(target, &EXYSeries::GetCountLabelLength, &EXYSeries::GetCountLabel), "Ordinates:");
  EXPECT_TRUE(target.IsIncremental());
  EXPECT_FALSE(target.IsIncrementalEnabled());
  EXPECT_EQ(target.GetMin(), 2);
  EXPECT_EQ(target.GetMax(), 40);
  EXPECT_FALSE(target.IsSizingEnabled());
  EXPECT_TRUE(target.HasNamesColumn());
  EXPECT_TRUE(target.IsViewXOnly());
  EXPECT_TRUE(target.IsLogX());
  EXPECT_TRUE(target.GetForceConvertUnits());
  EXPECT_FALSE(target.HasPlotButton());
  EXPECT_EQ(target.GetXPrecision(), 1);
  EXPECT_EQ(target.GetYPrecision(), 3);
  EXPECT_TRUE(target.IsBlankNearZero());
  EXPECT_EQ(XValues(target), (std::vector<double>{0, 10, 20}));
  EXPECT_EQ(YValues(target), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(Names(target), (std::vector<std::string>{"start", "", "end"}));
  // The owner's flags stay as the default target had them.
  EXPECT_FALSE(target.IsProjectSeries());
  // The source has these two flags the other way round, so a copied flag would show here.
  EXPECT_FALSE(target.GetAutoToIncremental());
  EXPECT_TRUE(target.GetAutoFromIncremental());
}

TEST(XYSeriesAssignment, CopyConstructionCopiesEverything) {
  const EXYSeries copy(EditedSeries());
  EXPECT_TRUE(copy.IsProjectSeries());
  EXPECT_TRUE(copy.GetAutoToIncremental());
  EXPECT_FALSE(copy.GetAutoFromIncremental());
  EXPECT_EQ(Names(copy), (std::vector<std::string>{"start", "", "end"}));
}

// The target goes from one point to two with the source's values, but its own names stay: "kept"
// keeps its place, the new point gets an empty name, and "hidden" does not appear.
TEST(XYSeriesAssignment, NamesWithoutTheNamesColumnAreNotCopied) {
  EXYSeries source = SeriesOf({1, 2}, {3, 4});
  source.SetNameEntry(0, "hidden");
  EXYSeries target = SeriesOf({7}, {8});
  target.SetNameEntry(0, "kept");
  target = source;
  EXPECT_EQ(Names(target), (std::vector<std::string>{"kept", ""}));
  EXPECT_EQ(XValues(target), (std::vector<double>{1, 2}));
}

TEST(XYSeriesAssignment, SelfAssignmentChangesNothing) {
  EXYSeries series = EditedSeries();
  const EXYSeries& same = series;
  // `same` refers to the series itself, so both sides are one object. An assignment that cleared
  // or resized its vectors before copying from them would lose the values here.
  series = same;
  EXPECT_TRUE(series.IsProjectSeries());
  EXPECT_EQ(YValues(series), (std::vector<double>{1, 2, 3}));
}

// Vectors of different lengths come only from files; every operation must stay
// inside them (the sanitizer build catches any access outside).
TEST(XYSeriesAssignment, VectorsOfDifferentLengthsStayInBounds) {
  EXYSeries source;
  // Leaves one x value, three y values and one name. INCREMENTAL 1 is there for the conversion at
  // the end, which would refuse a cumulative series.
  ASSERT_TRUE(ReadBlock(source,
                        "ENABLEX 0\nINCREMENTAL 1\nXSERIES 1\n5\nYSERIES 3\n1\n2\n3\n"
                        "NameVec 1\nNameVecEntry \"a\"\nENDXYSERIES\n"));
  source.SetNamesColumn(true);
  // The series has a single name, so index 2 is outside the names although there are three y
  // values; the call is ignored and no name is added.
  source.SetNameEntry(2, "beyond the names");
  EXYSeries target = SeriesOf({9, 9, 9, 9}, {9, 9, 9, 9});
  target = source;
  // With x disabled the source counts 3 points, so the target shrinks from 4 to 3. The one x
  // value, 5, is copied over the first and the other two keep the target's 9. The names fill in
  // the same way: "a", then the target's own empty ones.
  EXPECT_EQ(XValues(target), (std::vector<double>{5, 9, 9}));
  EXPECT_EQ(YValues(target), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(Names(target), (std::vector<std::string>{"a", "", ""}));
  double peakX = 0.0;
  double peakY = 0.0;
  double volume = 0.0;
  EXPECT_TRUE(source.GetPeakAndVolume(peakX, peakY, volume));
  EXPECT_NEAR(peakY, 1.0, kTolerance) << "only the point with an x value counts";
  ASSERT_TRUE(source.FromIncremental());
  // The running sums cover all of y, 1, 1 + 2, 3 + 3, though x has one value: each vector is
  // converted over its own length.
  EXPECT_EQ(YValues(source), (std::vector<double>{1, 3, 6}));
}

namespace {

// The exact bytes expected for SmallHydrograph, so the order of the cards and the blanks between
// keyword and value count too. The value of EXTRASIZEINARRAYS stands one column further left than
// the others, and lining it up would break the comparison.
const char* const kSmallBlock =
    "SERIESNAME           \"Hydrograph\"\n"
    "NOTE                 \"\"\n"
    "XNAME                \"Time\"\n"
    "YNAME                \"Flow\"\n"
    "XUNITS               \"min\"\n"
    "YUNITS               \"cfs\"\n"
    "XCONVERT             \"min\"\n"
    "YCONVERT             \"cms\"\n"
    "INCREMENTAL          0\n"
    "ENABLEINCREMENTAL    1\n"
    "AUTOTOINCREMENTAL    0\n"
    "AUTOFROMINCREMENTAL  1\n"
    "MIN                  0\n"
    "MAX                  900\n"
    "ENABLESIZING         1\n"
    "ENABLEMIN            0\n"
    "ENABLEMAX            0\n"
    "ENABLEYMUSTINCREASE  0\n"
    "ENABLEX              1\n"
    "VIEWNAMEONLY         0\n"
    "VIEWONLY             0\n"
    "VIEWXONLY            0\n"
    "VIEWYONLY            0\n"
    "CONVERTUNITS         0\n"
    "FORCECONVERTUNITS    0\n"
    "FORCENOCONVERTUNITS  0\n"
    "XYSERIESXPRECISION   2\n"
    "XYSERIESYPRECISION   2\n"
    "EXTRASIZEINARRAYS   0\n"
    "XSERIES              2\n"
    "0.000000\n"
    "10.500000\n"
    "YSERIES              2\n"
    "0.000000\n"
    "2.250000\n"
    "NameVec              2\n"
    "NameVecEntry         \"a\"\n"
    "NameVecEntry         \"\"\n"
    "ENDXYSERIES\n";

// Sets the texts and two points and leaves the rest at the defaults, so kSmallBlock also fixes how
// the defaults are written: a changed default, such as the maximum of 900, fails the block tests
// as well.
EXYSeries SmallHydrograph() {
  EXYSeries series;
  series.SetName("Hydrograph");
  series.SetXName("Time");
  series.SetYName("Flow");
  series.SetXUnits("min");
  series.SetYUnits("cfs");
  series.SetXConvert("min");
  series.SetYConvert("cms");
  series.AddPoint(0.0, 0.0, "a");
  series.AddPoint(10.5, 2.25, "");
  return series;
}

}  // namespace

TEST(XYSeriesBlock, IsWrittenCardByCard) {
  EXPECT_EQ(Written(SmallHydrograph()), kSmallBlock);
}

TEST(XYSeriesBlock, TheProjectSeriesBeginsWithItsKeyword) {
  EXYSeries series = SmallHydrograph();
  series.SetProjectSeries(true);
  EXPECT_EQ(Written(series), std::string("PROJECTXYSERIES\n") + kSmallBlock);
}

TEST(XYSeriesBlock, ReadsBackAndWritesTheSameBytes) {
  EXYSeries original = EditedSeries();
  // A quote ends a text in the file, so a text with quotes and line ends is the hard case: it has
  // to run over several lines and still end at its own closing quote.
  original.SetNote("First line\nsecond line with a 24\" pipe\n");
  original.SetName("Stage \"A\"");
  original.SetNameEntry(1, "two\nlines");
  original.SetXValue(1, 10.1234567);
  const std::string first = Written(original);

  // As the project file reads it: from the line after its own "PROJECTXYSERIES".
  EXYSeries read;
  std::string rest;
  ASSERT_TRUE(ReadBlock(read, first + "NEXTBLOCK\n", &rest));
  // The read must stop right after its own end keyword and leave the next block for whoever reads
  // on from the same file.
  EXPECT_EQ(rest, "NEXTBLOCK\n");
  // The writer opens with PROJECTXYSERIES for a project series, and `first` begins with that line,
  // so the flag must be on before the bytes are compared.
  read.SetProjectSeries(true);
  EXPECT_EQ(Written(read), first);

  // Every double quote comes back as two apostrophes, so a text with quotes does not return as it
  // was set. Writing it again changes nothing further, which is why the bytes can be equal above.
  EXPECT_EQ(Text(read, &EXYSeries::GetNameLength, &EXYSeries::GetName), "Stage ''A''");
  EXPECT_EQ(Text(read, &EXYSeries::GetNoteLength, &EXYSeries::GetNote),
            "First line\nsecond line with a 24'' pipe\n");
  EXPECT_EQ(Text(read, &EXYSeries::GetXUnitsLength, &EXYSeries::GetXUnits), "min");
  EXPECT_TRUE(read.IsIncremental());
  EXPECT_FALSE(read.IsIncrementalEnabled());
  EXPECT_TRUE(read.GetAutoToIncremental());
  EXPECT_FALSE(read.GetAutoFromIncremental());
  EXPECT_EQ(read.GetMin(), 2);
  EXPECT_EQ(read.GetMax(), 40);
  EXPECT_FALSE(read.IsSizingEnabled());
  EXPECT_TRUE(read.IsViewXOnly());
  EXPECT_TRUE(read.GetForceConvertUnits());
  EXPECT_EQ(read.GetXPrecision(), 1);
  EXPECT_EQ(read.GetYPrecision(), 3);
  // The second x has seven decimals. Cut to six it would read as 10.123457, off by 3e-7 and far
  // above kTolerance, so this value has to be written with more digits than the plain ones.
  ExpectValuesNear(XValues(read), {0, 10.1234567, 20});
  ExpectValuesNear(YValues(read), {1, 2, 3});
  EXPECT_EQ(Names(read), (std::vector<std::string>{"start", "two\nlines", "end"}));
  // Not in the block: the reading series keeps its own.
  EXPECT_FALSE(read.HasNamesColumn());
  EXPECT_FALSE(read.IsLogX());
  EXPECT_TRUE(read.HasPlotButton());
  EXPECT_FALSE(read.IsBlankNearZero());
  EXPECT_EQ(read.GetCountLabelLength(), 0);
}

// Increments are written as they stand and the INCREMENTAL card tells the reader so. Neither side
// converts, even though the automatic change from incremental is on by default; summing on the way
// would make FromIncremental add up the values twice.
TEST(XYSeriesBlock, AnIncrementalSeriesKeepsItsIncrements) {
  EXYSeries original = SeriesOf({0, 10, 30, 60}, {0, 5, 15, 30});
  ASSERT_TRUE(original.ToIncremental());
  EXYSeries read;
  ASSERT_TRUE(ReadBlock(read, Written(original)));
  EXPECT_TRUE(read.IsIncremental());
  ExpectValuesNear(XValues(read), {0, 10, 20, 30});
  ASSERT_TRUE(read.FromIncremental());
  ExpectValuesNear(YValues(read), {0, 5, 15, 30});
}

TEST(XYSeriesBlock, ValueLinesReadTheirLeadingNumber) {
  EXYSeries series;
  // A value line counts even when it holds no number: "word" is stored as 0 and keeps its place,
  // so the values after such a line would not move up.
  ASSERT_TRUE(ReadBlock(series, "XSERIES 3\n1.5\n2.5 and a word\nword\nENDXYSERIES\n"));
  ExpectValuesNear(XValues(series), {1.5, 2.5, 0.0});
}

TEST(XYSeriesBlock, KeywordsInAnyCaseAndUnknownCardsAreSkipped) {
  EXYSeries series;
  // The cards come with carriage returns, leading blanks, small letters, an unknown keyword and an
  // empty line, none of which may end the block early. The 7 of EXTRASIZEINARRAYS is passed over
  // and leaves the size at 0, while "max abc" does take effect: it replaces the default 900 with
  // 0.
  ASSERT_TRUE(ReadBlock(series,
                        "PROJECTXYSERIES\r\n  seriesname \"Rating\"\r\nFUTURECARD 12\r\n\r\n"
                        "EXTRASIZEINARRAYS   7\r\nmax abc\r\nendxyseries\r\n"));
  EXPECT_EQ(Text(series, &EXYSeries::GetNameLength, &EXYSeries::GetName), "Rating");
  EXPECT_EQ(series.GetExtraSize(), 0);
  EXPECT_EQ(series.GetMax(), 0);
}

TEST(XYSeriesBlock, AFailedWriteIsReported) {
  const std::string block = Written(SmallHydrograph());
  // Room for every byte but the end line's last one, then exactly enough.
  for (const std::size_t room : {block.size() - 1, block.size()}) {
    std::vector<char> buffer(room);
    std::FILE* out = fmemopen(buffer.data(), room, "w");
    ASSERT_NE(out, nullptr);
    // Without a buffer the missing byte fails inside WriteToFile, where its result can report it;
    // a buffered stream could hold the bytes back until fclose. The mode has to be set before
    // anything is written to the stream.
    std::setvbuf(out, nullptr, _IONBF, 0);
    EXPECT_EQ(SmallHydrograph().WriteToFile(out), room == block.size());
    std::fclose(out);
  }
}

namespace {

// A damaged block and the whole state expected after it. Cards that are refused or absent leave
// the starting values, so a vector still at its start means that its card was not applied.
struct HostileCase {
  const char* name;
  std::string input;
  // False where the file ends before ENDXYSERIES. What was read up to there is still kept, so
  // these cases expect values too.
  bool complete;
  std::vector<double> x;
  std::vector<double> y;
  // A name count resizes the names first, and entries then overwrite from the front. With NameVec
  // 3 the names p, q become p, q and a single blank, and the one entry "a" replaces p, giving "a",
  // "q", " ".
  std::vector<std::string> names;
  // MIN acts when its card is read, before later cards. MIN 3 pads y to 3, 4, 0 and adds an empty
  // name, and XSERIES 1 after it then leaves x with 7 alone. A minimum of 2000000000 is refused,
  // so it stays 0 and nothing grows.
  int min;
};

}  // namespace

// Each case is read into a series that already holds x 1, 2, y 3, 4 and names p, q.
class XYSeriesHostileBlock : public ::testing::TestWithParam<HostileCase> {};

TEST_P(XYSeriesHostileBlock, NeverSizesByADamagedCount) {
  const HostileCase& c = GetParam();
  EXYSeries series = SeriesOf({1, 2}, {3, 4});
  series.SetNameEntry(0, "p");
  series.SetNameEntry(1, "q");
  std::string rest;
  EXPECT_EQ(ReadBlock(series, c.input, &rest), c.complete);
  ExpectValuesNear(XValues(series), c.x);
  ExpectValuesNear(YValues(series), c.y);
  EXPECT_EQ(Names(series), c.names);
  EXPECT_EQ(series.GetMin(), c.min);
  // A block cut short has used up the file, so there is nothing to compare; for a complete one,
  // any other remainder would mean the read stopped early or took lines of the next block.
  if (c.complete) {
    EXPECT_EQ(rest, "AFTER\n") << "the block ends at its own end keyword";
  }
}

// A damaged value count is noted, and the value lines after it are still read.
TEST(XYSeriesTest, ADamagedValueCountIsNotedAndItsLinesRead) {
  // One count below the range, the largest 32-bit int, and the first value above the limit of
  // 1000000. The loop variable is a std::string so that the counts can be joined into the block
  // and the expected message.
  for (const std::string count : {"-3", "2147483647", "1000001"}) {
    KeywordCards::CardReadReport report;
    EXYSeries series;
    {
      // Problems reach the report while this scope lives, so the read has to happen inside the
      // braces; the report itself is declared outside and is read afterwards.
      KeywordCards::CardReadReport::Scope scope(report);
      ASSERT_TRUE(ReadBlock(series, "XSERIES " + count + "\n9\n8.5\nENDXYSERIES\n"));
    }
    ExpectValuesNear(XValues(series), {9, 8.5});
    EXPECT_EQ(report.Problems(),
              std::vector<std::string>{"The count XSERIES " + count +
                                       " is outside 0 to 1000000; the value lines that follow "
                                       "it were read."});
  }
}

// The value lines decide the length, not the count before them. XSERIES 5 followed by 7, 8 and the
// YSERIES card gives two x values, and the YSERIES card is still read as a card; a count of -3
// before one line gives one value. For names the count is the limit: with NameVec 1 the second and
// third entries are dropped, and the second must be passed over across both its lines so that the
// block still ends at its own keyword.
INSTANTIATE_TEST_SUITE_P(
    Counts, XYSeriesHostileBlock,
    ::testing::Values(HostileCase{"NegativeXCount",
                                  "XSERIES -3\n9\nENDXYSERIES\nAFTER\n",
                                  true,
                                  {9},
                                  {3, 4},
                                  {"p", "q"},
                                  0},
                      HostileCase{"HugeYCount",
                                  "YSERIES 2147483647\n9\nENDXYSERIES\nAFTER\n",
                                  true,
                                  {1, 2},
                                  {9},
                                  {"p", "q"},
                                  0},
                      HostileCase{"CountAboveTheLimit",
                                  "XSERIES 1000001\n9\nENDXYSERIES\nAFTER\n",
                                  true,
                                  {9},
                                  {3, 4},
                                  {"p", "q"},
                                  0},
                      HostileCase{"NegativeNameCount",
                                  "NameVec -1\nNameVecEntry \"x\"\nENDXYSERIES\nAFTER\n",
                                  true,
                                  {1, 2},
                                  {3, 4},
                                  {"p", "q"},
                                  0},
                      HostileCase{"HugeMinimum",
                                  "MIN 2000000000\nENDXYSERIES\nAFTER\n",
                                  true,
                                  {1, 2},
                                  {3, 4},
                                  {"p", "q"},
                                  0},
                      HostileCase{"MoreEntriesThanTheNameCount",
                                  "NameVec 1\nNameVecEntry \"a\"\nNameVecEntry \"b\nstill b\"\n"
                                  "NameVecEntry \"c\"\nENDXYSERIES\nAFTER\n",
                                  true,
                                  {1, 2},
                                  {3, 4},
                                  {"a"},
                                  0},
                      HostileCase{"EntriesWithoutANameCount",
                                  "NameVecEntry \"a\"\nENDXYSERIES\nAFTER\n",
                                  true,
                                  {1, 2},
                                  {3, 4},
                                  {"p", "q"},
                                  0},
                      HostileCase{"NameCountPadsWithBlanks",
                                  "NameVec 3\nNameVecEntry \"a\"\nENDXYSERIES\nAFTER\n",
                                  true,
                                  {1, 2},
                                  {3, 4},
                                  {"a", "q", " "},
                                  0},
                      HostileCase{"CountLargerThanTheLinesBeforeTheNextCard",
                                  "XSERIES 5\n7\n8\nYSERIES 1\n6\nMIN 1\nENDXYSERIES\nAFTER\n",
                                  true,
                                  {7, 8},
                                  {6},
                                  {"p", "q"},
                                  1},
                      HostileCase{"CountLargerThanTheLinesBeforeTheEnd",
                                  "YSERIES 4\n5\nENDXYSERIES\nAFTER\n",
                                  true,
                                  {1, 2},
                                  {5},
                                  {"p", "q"},
                                  0},
                      HostileCase{"FileEndsBeforeTheValues",
                                  "SERIESNAME \"Cut\"\nXSERIES 4\n7\n8\n",
                                  false,
                                  {7, 8},
                                  {3, 4},
                                  {"p", "q"},
                                  0},
                      HostileCase{"FileEndsBeforeTheEndKeyword",
                                  "MIN 3\nXSERIES 1\n7\n",
                                  false,
                                  {7},
                                  {3, 4, 0},
                                  {"p", "q", ""},
                                  3}),
    [](const ::testing::TestParamInfo<HostileCase>& info) { return info.param.name; });
