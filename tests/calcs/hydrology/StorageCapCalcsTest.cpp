#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calcs/hydrology/DetentionCalcs.h"
#include "calcs/hydrology/StorageCapCalcs.h"
#include "core/CardReadReport.h"
#include "tests/common/TestSupport.h"

using StorageCapCalcs::EStorageCapCalcs;
using TestSupport::MessageCollector;
using TestSupport::ScratchFile;

namespace {

constexpr double kCubicFeetPerAcreFoot = 43560.1742405;

EStorageCapCalcs GeometryBasin(double length, double width, double depth, double sideSlope,
                               int points) {
  EStorageCapCalcs storage;
  storage.m_storageType = StorageCapCalcs::kKnownGeometry;
  storage.m_numPoints = points;
  storage.m_knownGeometry.m_length = length;
  storage.m_knownGeometry.m_width = width;
  storage.m_knownGeometry.m_depth = depth;
  storage.m_knownGeometry.m_sideSlope = sideSlope;
  return storage;
}

void SetTable(XYSeries::EXYSeries& series, const std::vector<double>& x,
              const std::vector<double>& y) {
  series.SetXValues(x);
  series.SetYValues(y);
}

std::string Written(const EStorageCapCalcs& storage) {
  ScratchFile file;
  EXPECT_TRUE(storage.WriteToFile(file.get()));
  return file.Contents();
}

// Reads the text as the lines after the STORAGECAPACITY keyword.
bool ReadBlock(const std::string& text, EStorageCapCalcs& storage) {
  ScratchFile file(text);
  return storage.ReadFromFile(file.get());
}

std::string BodyOf(const std::string& written) {
  const std::string opening = "STORAGECAPACITY\n";
  EXPECT_EQ(written.rfind(opening, 0), 0u);
  return written.substr(opening.size());
}

// The check with messages shows exactly the message (none when it is null) in a
// warning; without messages it gives the same answer and shows nothing.
void ExpectCheck(const EStorageCapCalcs& storage, const char* message) {
  MessageCollector messages;
  EXPECT_EQ(storage.CheckInput(true), message == nullptr);
  if (message == nullptr) {
    EXPECT_TRUE(messages.Messages().empty());
  } else {
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, message);
    EXPECT_EQ(messages.Messages()[0].type,
              ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
  }
  EXPECT_EQ(storage.CheckInput(false), message == nullptr);
  EXPECT_LE(messages.Messages().size(), 1u) << "no message without showMessages";
}

// The 200 ft x 200 ft basin, 10 ft deep with side slope 1, at 21 points.
TEST(StorageCapCalcsTest, KnownGeometryReferenceBasin) {
  const std::vector<double> expected = {0.0000, 0.4614, 0.9275, 1.3982, 1.8736, 2.3538, 2.8387,
                                        3.3284, 3.8229, 4.3223, 4.8267, 5.3359, 5.8501, 6.3693,
                                        6.8936, 7.4229, 7.9574, 8.4969, 9.0417, 9.5917, 10.1469};
  EStorageCapCalcs storage = GeometryBasin(200.0, 200.0, 10.0, 1.0, 21);
  storage.m_changedCurve = 0;
  EXPECT_TRUE(storage.Compute());
  EXPECT_EQ(storage.m_changedCurve, 1);
  ASSERT_EQ(storage.GetElevationCurve().size(), 21u);
  ASSERT_EQ(storage.GetStorageCurve().size(), 21u);
  for (int i = 0; i < 21; ++i) {
    EXPECT_NEAR(storage.m_elevationCurve[i], 0.5 * i, 0.01) << i;
    EXPECT_NEAR(storage.m_storageCurve[i], expected[i], 0.0001) << i;
  }
}

// Each elevation's storage is one average-end-area prism from the base, h (A(0) + A(h)) / 2,
// not the basin's volume: by hand, a bottom L by W with sides at Z H:V holds
// V(h) = L W h + Z (L + W) h^2 + 4/3 Z^2 h^3 (the prismoidal volume, exact for it), and the
// prism is high by 2/3 Z^2 h^3. The guide's example: 100 ft by 50 ft, Z = 3, 21 points to
// 10 ft: 0.75 ft^3 of 2,614 (+0.03 %) at 0.5 ft, 6,000 ft^3 of 107,000 (+5.6 %) at the top.
TEST(StorageCapCalcsTest, KnownGeometryIsOneEndAreaPrismFromTheBase) {
  const double length = 100.0;
  const double width = 50.0;
  const double z = 3.0;
  EStorageCapCalcs storage = GeometryBasin(length, width, 10.0, z, 21);
  ASSERT_TRUE(storage.Compute());
  ASSERT_EQ(storage.m_storageCurve.size(), 21u);
  const auto volume = [&](double h) {
    return length * width * h + z * (length + width) * h * h + 4.0 / 3.0 * z * z * h * h * h;
  };
  for (int i = 1; i < 21; ++i) {
    const double h = 0.5 * i;
    const double stored = storage.m_storageCurve[i] * kCubicFeetPerAcreFoot;
    EXPECT_NEAR(stored - volume(h), 2.0 / 3.0 * z * z * h * h * h, 1e-6 * volume(h)) << h;
  }
  const double first = storage.m_storageCurve[1] * kCubicFeetPerAcreFoot;
  const double top = storage.m_storageCurve[20] * kCubicFeetPerAcreFoot;
  EXPECT_NEAR(volume(0.5), 2614.0, 1e-9);
  EXPECT_NEAR(volume(10.0), 107000.0, 1e-9);
  EXPECT_NEAR(100.0 * (first / volume(0.5) - 1.0), 0.0287, 0.0001);
  EXPECT_NEAR(100.0 * (top / volume(10.0) - 1.0), 5.607, 0.001);
}

TEST(StorageCapCalcsTest, KnownGeometryWithoutSideSlopeIsABox) {
  EStorageCapCalcs storage = GeometryBasin(150.0, 80.0, 6.0, 0.0, 4);
  storage.m_knownGeometry.m_baseElevation = 100.0;
  storage.Compute();
  const std::vector<double> elevations = {100.0, 102.0, 104.0, 106.0};
  EXPECT_EQ(storage.m_elevationCurve, elevations);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(storage.m_storageCurve[i], 150.0 * 80.0 * 2.0 * i / kCubicFeetPerAcreFoot, 1e-9);
  }
}

TEST(StorageCapCalcsTest, KnownGeometryOfOnePointIsTheBase) {
  for (const int points : {1, 0}) {
    EStorageCapCalcs storage = GeometryBasin(200.0, 200.0, 10.0, 1.0, points);
    storage.m_knownGeometry.m_baseElevation = 12.0;
    storage.Compute();
    EXPECT_EQ(storage.m_elevationCurve, std::vector<double>{12.0});
    EXPECT_EQ(storage.m_storageCurve, std::vector<double>{0.0});
  }
}

TEST(StorageCapCalcsTest, KnownAreaIntegratesByTrapezoids) {
  EStorageCapCalcs storage;
  storage.m_storageType = StorageCapCalcs::kKnownArea;
  SetTable(storage.m_xyArea, {100.0, 102.0}, {1.0, 3.0});
  storage.Compute();
  EXPECT_EQ(storage.m_elevationCurve, (std::vector<double>{100.0, 102.0}));
  EXPECT_EQ(storage.m_storageCurve, (std::vector<double>{0.0, 4.0}));
  EXPECT_EQ(storage.m_numPoints, 2);
}

TEST(StorageCapCalcsTest, KnownVolumeAndTerrainModelCopyTheTable) {
  for (const int type : {StorageCapCalcs::kKnownVolume, StorageCapCalcs::kDem}) {
    EStorageCapCalcs storage;
    storage.m_storageType = type;
    SetTable(storage.m_xyVolume, {90.0, 91.0, 93.0}, {0.5, 1.5, 4.0});
    storage.Compute();
    EXPECT_EQ(storage.m_elevationCurve, (std::vector<double>{90.0, 91.0, 93.0}));
    EXPECT_EQ(storage.m_storageCurve, (std::vector<double>{0.5, 1.5, 4.0}));
    EXPECT_EQ(storage.m_numPoints, 3);
  }
}

// A hand-edited file can leave x and y of different lengths, or no points at all: the
// build takes only the points that have both.
TEST(StorageCapCalcsTest, TablesBuildOverThePointsThatHaveBothValues) {
  EStorageCapCalcs volume;
  volume.m_storageType = StorageCapCalcs::kKnownVolume;
  ASSERT_TRUE(
      ReadBlock("XYVOL\nXSERIES 3\n1\n2\n3\nYSERIES 2\n5\n6\nENDXYSERIES\nENDSTORAGE\n", volume));
  volume.Compute();
  EXPECT_EQ(volume.m_elevationCurve.size(), 2u);
  EXPECT_EQ(volume.m_storageCurve.size(), 2u);

  EStorageCapCalcs area;
  area.m_storageType = StorageCapCalcs::kKnownArea;
  area.m_xyArea.SetNumPoints(0);
  area.Compute();
  EXPECT_TRUE(area.m_elevationCurve.empty());
  EXPECT_TRUE(area.m_storageCurve.empty());
}

TEST(StorageCapCalcsTest, UnknownMethodKeepsTheCurvesButMarksTheBuild) {
  EStorageCapCalcs storage = GeometryBasin(10.0, 10.0, 1.0, 0.0, 3);
  storage.Compute();
  const std::vector<double> before = storage.m_storageCurve;
  storage.m_storageType = 7;
  storage.m_changedCurve = 0;
  EXPECT_TRUE(storage.Compute());
  EXPECT_EQ(storage.m_storageCurve, before);
  EXPECT_EQ(storage.m_changedCurve, 1);
}

TEST(StorageCapCalcsTest, GeometryCheckNamesWhatIsMissing) {
  struct Case {
    double length, width, depth;
    const char* message;
  };
  const std::vector<Case> cases = {
      {0, 0, 0, "Please define a basin length, width and depth or choose a different method"},
      {0, 0, 5, "Please define a basin length and width or choose a different method"},
      {0, 5, 0, "Please define a basin length and depth or choose a different method"},
      {5, 0, 0, "Please define a basin width and depth or choose a different method"},
      {0, 5, 5, "Please define a basin length or choose a different method"},
      {5, 0, 5, "Please define a basin width or choose a different method"},
      {5, 5, 0, "Please define a basin depth or choose a different method"},
      {5, 5, 5, nullptr},
  };
  for (const Case& c : cases) {
    ExpectCheck(GeometryBasin(c.length, c.width, c.depth, 1.0, 5), c.message);
  }
}

// A complete geometry with a value outside its range is refused naming it: a negative side
// slope narrows the basin to nothing as it fills.
TEST(StorageCapCalcsTest, GeometryCheckRefusesAValueOutsideItsRange) {
  ExpectCheck(GeometryBasin(5, 5, 5, -1.0, 5), "Side slope (H:V) must be from 0 to 1000.");
  ExpectCheck(GeometryBasin(5, 5, 2000, 1.0, 5), "Depth must be from 0 to 1000 ft.");
}

// A geometry value outside its range read from a file is kept as read and noted, and the
// check refuses it naming the field.
TEST(StorageCapCalcsTest, AGeometryValueReadOutsideItsRangeIsKeptNotedAndRefused) {
  EStorageCapCalcs storage;
  KeywordCards::CardReadReport report;
  {
    const KeywordCards::CardReadReport::Scope scope(report);
    ASSERT_TRUE(
        ReadBlock("STORAGETYPE 2\nSTORKNOWNGEOM\nLENGTH 200\nWIDTH 150000\nDEPTH 8\n"
                  "SIDESLOPE 2\nBASEELEV 1021.125\nENDSTORKNOWNGEOM\nENDSTORAGECAPACITY\n",
                  storage));
  }
  EXPECT_EQ(
      report.Problems(),
      std::vector<std::string>{"The card WIDTH holds 150000.000000, which is outside its range; "
                               "it was kept as it stands. Width must be from 0 to 100000 ft."});
  EXPECT_EQ(storage.m_knownGeometry.m_width, 150000.0);
  ExpectCheck(storage, "Width must be from 0 to 100000 ft.");
}

// A table value outside its range read from a file (a volume below 0, an area beyond the
// largest basin) is kept as read and noted, and the check refuses it naming the field.
TEST(StorageCapCalcsTest, ATableValueReadOutsideItsRangeIsKeptNotedAndRefused) {
  struct Case {
    const char* block;
    int type;
    const char* note;
    const char* message;
  };
  const Case cases[] = {
      {"STORAGETYPE 0\nXYVOL\nXSERIES 3\n100\n101\n102\nYSERIES 3\n0\n-1\n2\n"
       "ENDXYSERIES\nENDSTORAGECAPACITY\n",
       StorageCapCalcs::kKnownVolume,
       "The card XYVOL holds -1.000000, which is outside its range; it was kept as it stands. "
       "Volume "
       "must be from 0 to 1000000 ac-ft.",
       "Volume must be from 0 to 1000000 ac-ft."},
      {"STORAGETYPE 1\nXYAREA\nXSERIES 2\n100\n101\nYSERIES 2\n1\n123456.5\n"
       "ENDXYSERIES\nENDSTORAGECAPACITY\n",
       StorageCapCalcs::kKnownArea,
       "The card XYAREA holds 123456.500000, which is outside its range; it was kept as it "
       "stands. Area must be from 0 to 100000 acres.",
       "Area must be from 0 to 100000 acres."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    EStorageCapCalcs storage;
    KeywordCards::CardReadReport report;
    {
      const KeywordCards::CardReadReport::Scope scope(report);
      ASSERT_TRUE(ReadBlock(c.block, storage));
    }
    EXPECT_EQ(storage.m_storageType, c.type);
    EXPECT_EQ(report.Problems(), std::vector<std::string>{c.note});
    EXPECT_FALSE(report.ChangedData());
    ExpectCheck(storage, c.message);
  }
}

TEST(StorageCapCalcsTest, TableCheckNamesWhatIsMissing) {
  struct Case {
    int type;
    std::vector<double> x, y;
    const char* message;
  };
  const std::vector<Case> cases = {
      {0,
       {0, 0},
       {0, 0},
       "Please define a Volume and Elevation Series or choose a different method"},
      {1, {0, 0}, {0, 0}, "Please define a Area and Elevation Series or choose a different method"},
      {0, {0, 0}, {0, 2}, "Please define an Elevation Series or choose a different method"},
      {1, {0, 0}, {3, 0}, "Please define an Elevation Series or choose a different method"},
      {0, {1, 2}, {0, 0}, "Please define a Volume Series or choose a different method"},
      {1, {1, 2}, {0, 0}, "Please define a Area Series or choose a different method"},
      // An area below 0 is refused naming the field, as one above the range.
      {1, {1, 2}, {0, -1}, "Area must be from 0 to 100000 acres."},
      {0, {-4, 0}, {0, 7}, nullptr},
      // A basin below the datum: elevations under 0 are elevations all the same.
      {1, {-12, -10}, {1, 3}, nullptr},
  };
  for (const Case& c : cases) {
    EStorageCapCalcs storage;
    storage.m_storageType = c.type;
    SetTable(c.type == 0 ? storage.m_xyVolume : storage.m_xyArea, c.x, c.y);
    ExpectCheck(storage, c.message);
  }
  EStorageCapCalcs dem;
  dem.m_storageType = StorageCapCalcs::kDem;
  EXPECT_TRUE(dem.CheckInput(true));
}

TEST(StorageCapCalcsTest, NewRecordHasItsDefaults) {
  const EStorageCapCalcs storage;
  EXPECT_EQ(storage.m_numPoints, 20);
  EXPECT_EQ(storage.m_storageType, StorageCapCalcs::kKnownVolume);
  EXPECT_EQ(storage.m_changedCurve, 1);
  EXPECT_EQ(storage.m_xyVolume.GetNumPoints(), 2);
  EXPECT_EQ(storage.m_xyVolume.GetYPrecision(), 5);
  EXPECT_EQ(storage.m_xyArea.GetXPrecision(), 3);
  std::string name(storage.m_xyArea.GetNameLength(), ' ');
  storage.m_xyArea.GetName(name);
  EXPECT_EQ(name, "Define Elevation-Area");
  std::string units(storage.m_xyVolume.GetYUnitsLength(), ' ');
  storage.m_xyVolume.GetYUnits(units);
  EXPECT_EQ(units, "ac-ft");
}

EStorageCapCalcs FilledRecord(bool showDem) {
  EStorageCapCalcs storage = GeometryBasin(210.5, 99.25, 8.0, 2.5, 5);
  storage.m_knownGeometry.m_baseElevation = 1021.125;
  SetTable(storage.m_xyVolume, {1.0, 2.0, 3.5}, {0.0, 0.25, 1.125});
  SetTable(storage.m_xyArea, {5.0, 6.0}, {2.0, 2.5});
  storage.Compute();
  storage.m_showDemOption = showDem;
  storage.m_demOptionReadOnly = showDem;
  storage.m_demTopElevation = showDem ? 1040.5 : 0.0;
  return storage;
}

TEST(StorageCapCalcsTest, BlockRoundTripsWithAndWithoutTerrainModelLines) {
  for (const bool showDem : {false, true}) {
    const EStorageCapCalcs storage = FilledRecord(showDem);
    const std::string written = Written(storage);
    EXPECT_EQ(written.find("SHOWDEMOPTION") != std::string::npos, showDem);
    EXPECT_NE(written.find("\nSTORKNOWNGEOM\nLENGTH               210.500000\n"),
              std::string::npos);
    EXPECT_NE(written.find("\nELEVCURVE 5\n1021.125000\n"), std::string::npos);
    EStorageCapCalcs read;
    ASSERT_TRUE(ReadBlock(BodyOf(written), read));
    EXPECT_EQ(read.m_numPoints, 5);
    EXPECT_EQ(read.m_storageType, StorageCapCalcs::kKnownGeometry);
    EXPECT_EQ(read.m_knownGeometry.m_length, 210.5);
    EXPECT_EQ(read.m_knownGeometry.m_sideSlope, 2.5);
    EXPECT_EQ(read.m_knownGeometry.m_baseElevation, 1021.125);
    EXPECT_EQ(read.m_elevationCurve, storage.m_elevationCurve);
    ASSERT_EQ(read.m_storageCurve.size(), 5u);
    EXPECT_NEAR(read.m_storageCurve[4], storage.m_storageCurve[4], 5e-7);
    EXPECT_EQ(read.m_showDemOption, showDem);
    EXPECT_EQ(read.m_demOptionReadOnly, showDem);
    EXPECT_EQ(read.m_demTopElevation, showDem ? 1040.5 : 0.0);
    EXPECT_EQ(read.m_xyVolume.GetYValue(2), 1.125);
    EXPECT_EQ(Written(read), written);
  }
}

TEST(StorageCapCalcsTest, ReadsLowerCaseKeywordsBlankLinesAndCrlf) {
  const std::string text =
      "numpoints 3\r\n\r\nstoragetype 2\r\nstorknowngeom\r\nlength 10\r\n\r\nwidth 20\r\n"
      "depth 2\r\nendstorknowngeom\r\nelevcurve 2\r\n4.5\r\n5.5\r\n\r\nshowdemoption 1\r\n"
      "demtopelevation 12.5\r\nendstoragecapacity\r\nNUMPOINTS 99\n";
  EStorageCapCalcs storage;
  EXPECT_TRUE(ReadBlock(text, storage));
  EXPECT_EQ(storage.m_numPoints, 3);
  EXPECT_EQ(storage.m_storageType, 2);
  EXPECT_EQ(storage.m_knownGeometry.m_length, 10.0);
  EXPECT_EQ(storage.m_knownGeometry.m_width, 20.0);
  EXPECT_EQ(storage.m_knownGeometry.m_depth, 2.0);
  EXPECT_EQ(storage.m_elevationCurve, (std::vector<double>{4.5, 5.5}));
  EXPECT_TRUE(storage.m_showDemOption);
  EXPECT_EQ(storage.m_demTopElevation, 12.5);
}

// Both end keywords close the blocks: the written ones and the older ones of the
// keyword tables.
TEST(StorageCapCalcsTest, BlocksEndAtBothTheirEndKeywords) {
  struct Case {
    const char* text;
    bool complete;
    double length;
  };
  const std::vector<Case> cases = {
      {"STORKNOWNGEOM\nLENGTH 3\nENDSTORKNOWNGEOM\nENDSTORAGECAPACITY\n", true, 3.0},
      {"STORKNOWNGEOM\nLENGTH 4\nENDXYSERIES\nENDSTORAGE\n", true, 4.0},
      {"STORKNOWNGEOM\nLENGTH 5\nENDSTORKNOWNGEOM\nENDSTORAGE\n", true, 5.0},
      {"STORKNOWNGEOM\nLENGTH 6\nENDSTORKNOWNGEOM\nBOGUS 1\nNUMPOINTS 9\n", false, 6.0},
      {"STORKNOWNGEOM\nLENGTH 7\nENDSTORKNOWNGEOM\n", false, 7.0},
  };
  for (const Case& c : cases) {
    EStorageCapCalcs storage;
    EXPECT_EQ(ReadBlock(c.text, storage), c.complete) << c.text;
    EXPECT_EQ(storage.m_knownGeometry.m_length, c.length);
    EXPECT_EQ(storage.m_numPoints, 20);
  }
}

TEST(StorageCapCalcsTest, CurveCountsNeverReadPastTheFile) {
  struct Case {
    const char* text;
    std::vector<double> curve;
  };
  const std::vector<Case> cases = {
      {"ELEVCURVE 3\n1.5\n2.5\n", {1.5, 2.5}},
      // A count beyond any curve is refused before a value is read.
      {"ELEVCURVE 2147483647\n7\n", {}},
      {"ELEVCURVE -4\n1\n2\nENDSTORAGECAPACITY\n", {}},
  };
  for (const Case& c : cases) {
    EStorageCapCalcs storage;
    EXPECT_FALSE(ReadBlock(c.text, storage)) << c.text;
    EXPECT_EQ(storage.m_elevationCurve, c.curve) << c.text;
  }
}

TEST(StorageCapCalcsTest, PointCountsOutOfReasonAreRefused) {
  for (const char* text :
       {"NUMPOINTS -3\nENDSTORAGECAPACITY\n", "NUMPOINTS 2000000000\nSTORAGETYPE 2\n"}) {
    EStorageCapCalcs storage;
    EXPECT_FALSE(ReadBlock(text, storage)) << text;
    EXPECT_EQ(storage.m_numPoints, 20);
  }
}

TEST(StorageCapCalcsTest, FixtureRoundTripsByteForByte) {
  const std::string fixture =
      TestSupport::ReadWholeFile(TestSupport::TestDataPath("detention/storage_capacity_block.txt"));
  ASSERT_FALSE(fixture.empty());
  // The computed values of the record keep all their digits; the fixture shows six.
  EXPECT_EQ(TestSupport::FirstCardDifference(Written(FilledRecord(true)), fixture, 5e-7), "");
  EStorageCapCalcs read;
  ASSERT_TRUE(ReadBlock(BodyOf(fixture), read));
  EXPECT_EQ(Written(read), fixture);
}

// A storage type outside its list is kept as read and written back unchanged; the input
// check and the routing refuse it by name until a type is picked.
TEST(StorageCapCalcsTest, AStorageTypeOutsideItsListIsKeptAndRefused) {
  const std::string fixture =
      TestSupport::ReadWholeFile(TestSupport::TestDataPath("detention/storage_capacity_block.txt"));
  const std::string card = "STORAGETYPE          2\n";
  ASSERT_NE(fixture.find(card), std::string::npos);
  std::string damaged = fixture;
  damaged.replace(damaged.find(card), card.size(), "STORAGETYPE          9\n");
  EStorageCapCalcs read;
  ASSERT_TRUE(ReadBlock(BodyOf(damaged), read));
  EXPECT_EQ(Written(read), damaged);
  const std::string refusal =
      "The card STORAGETYPE holds 9, which is not one of its choices: please pick one in the "
      "dialog before computing.";
  const TestSupport::MessageCollector messages;
  EXPECT_FALSE(read.CheckInput(true));
  DetentionCalcs::EDetentionCalcs detention;
  detention.m_storageCap = read;
  EXPECT_FALSE(detention.RouteHydrograph(false));
  ASSERT_EQ(messages.Messages().size(), 2u);
  EXPECT_EQ(messages.Messages()[0].text, refusal);
  EXPECT_EQ(messages.Messages()[1].text, refusal);
}

// Tables read from a file whose volume falls, or whose elevation falls (100, 101, 99 ft), at
// their third point are kept as read; the input check and the routing refuse by name the table
// that the method builds from: the volumes for the volume and terrain-model methods, the
// areas (whose elevation alone must rise) for the area method. The geometry uses neither.
TEST(StorageCapCalcsTest, AStoredTableThatFallsIsKeptAndRefusedByThePoint) {
  const std::string fallingVolumes =
      "XYVOL\nXSERIES 3\n100\n101\n102\nYSERIES 3\n0\n2\n1.5\nENDXYSERIES\n"
      "XYAREA\nXSERIES 2\n100\n102\nYSERIES 2\n1\n1\nENDXYSERIES\nENDSTORAGECAPACITY\n";
  const std::string fallingElevations =
      "XYVOL\nXSERIES 3\n100\n101\n99\nYSERIES 3\n0.5\n1\n2\nENDXYSERIES\n"
      "XYAREA\nXSERIES 3\n100\n101\n99\nYSERIES 3\n1\n1\n1\nENDXYSERIES\n"
      "STORKNOWNGEOM\nLENGTH 100\nWIDTH 100\nDEPTH 5\nSIDESLOPE 2\nBASEELEV 100\n"
      "ENDSTORKNOWNGEOM\nENDSTORAGECAPACITY\n";
  const std::string volumeFalls =
      "Volume must not fall as the elevation rises: point 3 holds less than point 2.";
  const std::string elevationFalls =
      "Elevation must rise from point to point: point 3 lies at or below point 2.";
  struct Case {
    const std::string& tables;
    int type;
    const std::string refusal;  // empty: none
  };
  const Case cases[] = {
      {fallingVolumes, StorageCapCalcs::kKnownVolume, volumeFalls},
      {fallingVolumes, StorageCapCalcs::kDem, volumeFalls},
      {fallingVolumes, StorageCapCalcs::kKnownArea, ""},
      {fallingElevations, StorageCapCalcs::kKnownVolume, elevationFalls},
      {fallingElevations, StorageCapCalcs::kDem, elevationFalls},
      {fallingElevations, StorageCapCalcs::kKnownArea, elevationFalls},
      {fallingElevations, StorageCapCalcs::kKnownGeometry, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + c.refusal);
    EStorageCapCalcs read;
    ASSERT_TRUE(ReadBlock("STORAGETYPE " + std::to_string(c.type) + "\n" + c.tables, read));
    EXPECT_EQ(read.Refusal(), c.refusal);
    ExpectCheck(read, c.refusal.empty() ? nullptr : c.refusal.c_str());

    DetentionCalcs::EDetentionCalcs detention;
    detention.m_storageCap = read;
    const std::string written = Written(detention.m_storageCap);
    detention.m_xyHydrograph.SetXValues({0.0, 10.0, 20.0});
    detention.m_xyHydrograph.SetYValues({0.0, 100.0, 0.0});
    const TestSupport::MessageCollector messages;
    EXPECT_EQ(detention.Refusal(), c.refusal);
    if (!c.refusal.empty()) {
      EXPECT_FALSE(detention.RouteHydrograph(false));
      ASSERT_EQ(messages.Messages().size(), 1u);
      EXPECT_EQ(messages.Messages()[0].text, c.refusal);
      EXPECT_EQ(detention.m_xyRoutedHydrograph.GetNumPoints(), 2);
      EXPECT_EQ(detention.m_xyRoutedHydrograph.GetYValue(1), 0.0);
    }
    // What was read stays as read.
    EXPECT_EQ(Written(detention.m_storageCap), written);
  }
}

TEST(StorageCapCalcsTest, CopiesAreIndependent) {
  const EStorageCapCalcs original = FilledRecord(true);
  EStorageCapCalcs copy;
  copy = original;
  EXPECT_EQ(Written(copy), Written(original));
  copy.m_knownGeometry.m_length = 1.0;
  copy.m_xyVolume.SetYValue(0, 9.0);
  copy.m_storageCurve.clear();
  EXPECT_EQ(original.m_knownGeometry.m_length, 210.5);
  EXPECT_EQ(original.m_xyVolume.GetYValue(0), 0.0);
  EXPECT_EQ(original.GetStorageCurve().size(), 5u);
}

}  // namespace

// A storage curve's elevation rises from point to point and its volume never falls;
// increments of incremental data (x and y alike after the first point) rise above 0 and never
// fall below 0. The first point that does not is named; an area may fall.
TEST(StorageCapCalcsTest, AStorageTableWhoseElevationDoesNotRiseOrWhoseVolumeFallsIsNamed) {
  struct Case {
    std::vector<double> elevations;
    std::vector<double> values;
    bool incremental;
    const char* volumeProblem;
    const char* areaProblem;
  };
  const char* const kPoint3Lies =
      "Elevation must rise from point to point: point 3 lies at or "
      "below point 2.";
  const Case cases[] = {
      {{100, 101, 99, 103, 104}, {0.5, 1.0, 2.0, 3.0, 4.0}, false, kPoint3Lies, kPoint3Lies},
      {{100, 101, 101}, {0.0, 1.0, 2.0}, false, kPoint3Lies, kPoint3Lies},
      {{100, 1, 0}, {0.0, 1.0, 1.0}, true, kPoint3Lies, kPoint3Lies},
      {{100, 1, -2}, {0.0, 1.0, 1.0}, true, kPoint3Lies, kPoint3Lies},
      // A falling volume after a falling elevation: the elevation is named first.
      {{100, 99},
       {2.0, 1.0},
       false,
       "Elevation must rise from point to point: point 2 lies at or below point 1.",
       "Elevation must rise from point to point: point 2 lies at or below point 1."},
      {{1, 2, 3, 4},
       {1.0, 0.0, 0.0, 4.0},
       false,
       "Volume must not fall as the elevation rises: point 2 holds less than point 1.",
       ""},
      {{1, 2, 3, 4}, {0.0, 1.0, 1.0, 4.0}, false, "", ""},
      {{1, 2, 3},
       {0.0, 2.0, 1.0},
       false,
       "Volume must not fall as the elevation rises: point 3 holds less than point 2.",
       ""},
      {{1, 2, 3},
       {0.0, 2.0, -1.0},
       true,
       "Volume must not fall as the elevation rises: point 3 holds less than point 2.",
       ""},
      {{1, 2, 3}, {5.0, 2.0, 1.0}, true, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.volumeProblem);
    XYSeries::EXYSeries table;
    table.SetNumPoints(static_cast<int>(c.elevations.size()));
    table.SetIncremental(c.incremental);
    for (std::size_t i = 0; i < c.elevations.size(); ++i) {
      table.SetXValue(static_cast<int>(i), c.elevations[i]);
      table.SetYValue(static_cast<int>(i), c.values[i]);
    }
    EXPECT_EQ(StorageCapCalcs::VolumeTableProblem(table), c.volumeProblem);
    EXPECT_EQ(StorageCapCalcs::AreaTableProblem(table), c.areaProblem);
  }
}

// A table read with more volumes than elevations (its x turned off by a damaged flag) is
// checked over the points it pairs.
TEST(StorageCapCalcsTest, AFallingVolumeCheckReadsOnlyThePairedPoints) {
  TestSupport::ScratchFile in(
      "ENABLEX              0\nXSERIES              2\n1.0\n2.0\nYSERIES              "
      "3\n0.0\n1.0\n0.5\nENDXYSERIES\n");
  XYSeries::EXYSeries table;
  ASSERT_TRUE(table.ReadFromFile(in.get()));
  ASSERT_GT(table.GetNumPoints(), table.GetXSize());
  EXPECT_EQ(StorageCapCalcs::VolumeTableProblem(table), "");
}
