#include "calcs/gradation/WolmanCountCalcs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "calcs/profiles/ProfileDatabase.h"
#include "core/BusyCursor.h"
#include "core/CalculatorRegistry.h"
#include "core/CardReadReport.h"
#include "core/KeywordCards.h"
#include "core/KorvaneProject.h"
#include "tests/common/TestSupport.h"

using KorvaneProject::EKorvaneProject;
using TestSupport::ScratchFile;
using WolmanCountCalcs::EWolmanCountCalcs;
using WolmanCountCalcs::ParticleCountCalcs::EParticleCountCalcs;

namespace {

class WolmanCountTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProfileDatabase::ResetProfileDatabase();
    EKorvaneProject::ResetAll();
    RegisterCalculatorTypes();
  }
  void TearDown() override {
    EKorvaneProject::ResetAll();
    ProfileDatabase::ResetProfileDatabase();
  }
};

std::string Written(const EWolmanCountCalcs& calc) {
  ScratchFile file;
  EXPECT_TRUE(calc.WriteToFile(file.get()));
  return file.Contents();
}

std::string Fixture(const std::string& name) {
  return TestSupport::ReadWholeFile(TestSupport::TestDataPath("gradation/" + name));
}

// Reads a block from the line after WOLMANCOUNTCALC.
bool ReadBlock(const std::string& text, EWolmanCountCalcs& calc) {
  const std::string body = text.substr(text.find('\n') + 1);
  ScratchFile file(body);
  return calc.ReadFromFile(file.get());
}

std::string WithCrlf(const std::string& text) {
  std::string crlf;
  for (const char c : text) {
    if (c == '\n') {
      crlf += '\r';
    }
    crlf += c;
  }
  return crlf;
}

}  // namespace

TEST_F(WolmanCountTest, EmptyAnalysis) {
  EWolmanCountCalcs calc;
  EXPECT_EQ(calc.GetName(), "Rock/Sediment Gradation Analysis");
  EXPECT_EQ(calc.GetCalcType(), 7);
  EXPECT_TRUE(calc.AllCountsHaveData());
  EXPECT_TRUE(calc.ComputeAll(false, false));
  EXPECT_EQ(Written(calc),
            "WOLMANCOUNTCALC\n"
            "\tWOLMANNAME          \"Rock/Sediment Gradation Analysis\"\n"
            "\tWOLMANNOTES         \"\"\n"
            "PARTICLES            0\n"
            "IMAGECOUNTS          0\n"
            "ENDWOLMANCOUNTCALC\n");
}

TEST_F(WolmanCountTest, AddedGradationsAreNamedByPosition) {
  EWolmanCountCalcs calc;
  calc.AddGradation();
  calc.AddRiprapGradation();
  ASSERT_EQ(calc.m_particleCounts.size(), 2U);
  EXPECT_EQ(calc.m_particleCounts[0].GetName(), "gradation 1");
  EXPECT_EQ(calc.m_particleCounts[0].m_gradationType, 0);
  EXPECT_EQ(calc.m_particleCounts[1].GetName(), "riprap 2");
  EXPECT_EQ(calc.m_particleCounts[1].m_gradationType, 1);
  EXPECT_EQ(calc.m_particleCounts[1].m_riprapIndex, 0);
  EXPECT_GT(calc.m_particleCounts[1].m_d50, 0.0);  // computed from class I

  // A gradation without transects fails the computation.
  EXPECT_FALSE(calc.AllCountsHaveData());
  EXPECT_FALSE(calc.ComputeAll(false, true));
  for (const int index : {-1, 2, 5}) {
    calc.DeleteGradation(index);
    EXPECT_EQ(calc.m_particleCounts.size(), 2U);
  }
  calc.DeleteGradation(0);
  calc.AddGradation();
  // Names are not made unique.
  EXPECT_EQ(calc.m_particleCounts[0].GetName(), "riprap 2");
  EXPECT_EQ(calc.m_particleCounts[1].GetName(), "gradation 2");
  EXPECT_EQ(calc.FindImageGradationForCount(0), -1);
  EXPECT_EQ(calc.FindImageGradationForCount(7), -1);
}

TEST_F(WolmanCountTest, ComputeAllComputesEveryGradationUnderTheWaitCursor) {
  EWolmanCountCalcs calc;
  calc.AddGradation();
  calc.m_particleCounts[0].AddTransect();
  for (const double size : {2.0, 5.0, 20.0}) {
    calc.m_particleCounts[0].m_transects[0].AddPoint(0.0, size, "");
  }
  calc.AddRiprapGradation();
  int depth = 0;
  int deepest = 0;
  BusyCursor::SetBusyHook([&](bool busy) {
    depth += busy ? 1 : -1;
    deepest = std::max(deepest, depth);
  });
  const bool computed = calc.Compute();
  BusyCursor::SetBusyHook(nullptr);
  ASSERT_TRUE(computed);
  EXPECT_EQ(depth, 0);
  EXPECT_GE(deepest, 1);
  EXPECT_NEAR(calc.m_particleCounts[0].m_d50, 5.125, 1e-9);
  EXPECT_EQ(calc.m_particleCounts[0].m_categoryCounts.size(), 12U);
}

// A gradation without transects no longer holds back the others: the complete one is
// computed (also after a save and a reopening, which keep no D-values), the incomplete
// one stays empty, and the analysis fails with one message naming it.
TEST_F(WolmanCountTest, IncompleteGradationLeavesTheOthersComputed) {
  const auto expectComputedAndEmpty = [](EWolmanCountCalcs& calc) {
    TestSupport::MessageCollector messages;
    EXPECT_FALSE(calc.Compute());
    const EParticleCountCalcs& complete = calc.m_particleCounts[0];
    EXPECT_NEAR(complete.m_d50, 5.125, 1e-9);
    EXPECT_EQ(complete.m_categoryCounts.size(), 12U);
    const EParticleCountCalcs& empty = calc.m_particleCounts[1];
    EXPECT_FALSE(empty.HasData());
    EXPECT_EQ(empty.m_d50, 0.0);
    EXPECT_EQ(empty.m_d100, 0.0);
    EXPECT_TRUE(empty.m_categorySizes.empty());
    EXPECT_TRUE(empty.m_fractionFiner.empty());
    ASSERT_EQ(messages.Messages().size(), 1U);
    EXPECT_NE(messages.Messages()[0].text.find("\"gradation 2\""), std::string::npos)
        << messages.Messages()[0].text;
    EXPECT_EQ(messages.Messages()[0].text.find("gradation 1"), std::string::npos);
  };
  EWolmanCountCalcs calc;
  calc.AddGradation();
  calc.m_particleCounts[0].AddTransect();
  for (const double size : {2.0, 5.0, 20.0}) {
    calc.m_particleCounts[0].m_transects[0].AddPoint(0.0, size, "");
  }
  calc.AddGradation();
  calc.m_particleCounts[1].m_d50 = 3.0;
  expectComputedAndEmpty(calc);

  EWolmanCountCalcs reopened;
  ASSERT_TRUE(ReadBlock(Written(calc), reopened));
  EXPECT_EQ(reopened.m_particleCounts[0].m_d50, 0.0);
  expectComputedAndEmpty(reopened);

  // Quiet: the same failure and results, without the message.
  TestSupport::MessageCollector messages;
  EXPECT_FALSE(reopened.ComputeAll(false, true));
  EXPECT_NEAR(reopened.m_particleCounts[0].m_d50, 5.125, 1e-9);
  EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(WolmanCountTest, ImageGradationWithoutASetHasNoSizes) {
  EWolmanCountCalcs calc;
  calc.AddGradation();
  EParticleCountCalcs& image = calc.m_particleCounts[0];
  image.m_gradationType = 2;
  image.AddTransect();
  image.m_transects[0].AddPoint(0.0, 4.0, "");
  image.m_d50 = 3.0;
  TestSupport::MessageCollector messages;
  EXPECT_FALSE(calc.ComputeAll(false, false));
  EXPECT_EQ(image.m_d50, 0.0);
  EXPECT_TRUE(image.m_categorySizes.empty());
  EXPECT_EQ(calc.NoSizesReason(0), "No photographs are linked to this image gradation.");
  ASSERT_EQ(messages.Messages().size(), 1U);
  EXPECT_EQ(messages.Messages()[0].text,
            "\"gradation 1\": No photographs are linked to this image gradation.");
}

// Gradations entered whose transects or photographs give no stone have no sizes: each says
// why, once, in one message, and the analysis is not computed; the others are.
TEST_F(WolmanCountTest, GradationsWithoutStonesSayWhyOnce) {
  EWolmanCountCalcs calc;
  for (const int countType : {1, 0, 0}) {
    calc.AddGradation();
    calc.m_particleCounts.back().m_countType = countType;
    calc.m_particleCounts.back().AddTransect();
  }
  calc.m_particleCounts[2].m_transects[0].AddPoint(0.0, 2.0, "");
  calc.AddImageGradation();  // its one photograph has no scale
  calc.m_particleCounts[3].AddTransect();
  calc.m_particleCounts[3].m_transects[0].AddPoint(0.0, 4.0, "");
  TestSupport::MessageCollector messages;
  EXPECT_FALSE(calc.Compute());
  const std::string noStones = "No stones counted: no size classes and no sizes.";
  const std::string noScale =
      "No photograph of this image gradation is set up (none has a scale), so the gradation "
      "has no results.";
  EXPECT_EQ(calc.NoSizesReason(0), noStones);
  EXPECT_EQ(calc.NoSizesReason(1), noStones);
  EXPECT_EQ(calc.NoSizesReason(2), "");
  EXPECT_EQ(calc.NoSizesReason(3), noScale);
  EXPECT_EQ(calc.NoSizesReason(4), "");
  EXPECT_TRUE(calc.m_particleCounts[1].m_categorySizes.empty());
  EXPECT_EQ(calc.m_particleCounts[2].m_categorySizes.size(), 12U);
  ASSERT_EQ(messages.Messages().size(), 1U);
  EXPECT_EQ(messages.Messages()[0].text, "\"gradation 1\": " + noStones + "\n\"gradation 2\": " +
                                             noStones + "\n\"image gradation 4\": " + noScale);
}

// A gradation kind outside its list is saved as read; computing leaves that gradation empty
// and names the card and its code, once, unless quiet.
TEST_F(WolmanCountTest, AKindOutsideItsListIsKeptAndRefused) {
  const std::string fixture = Fixture("wolman_block.txt");
  const std::string card = "\tGRADATIONTYPE        1\n";
  std::string damaged = fixture;
  damaged.replace(damaged.find(card), card.size(), "\tGRADATIONTYPE        7\n");
  EWolmanCountCalcs calc;
  ASSERT_TRUE(ReadBlock(damaged, calc));
  EXPECT_EQ(Written(calc), damaged);
  auto refused =
      std::find_if(calc.m_particleCounts.begin(), calc.m_particleCounts.end(),
                   [](const EParticleCountCalcs& count) { return count.m_gradationType == 7; });
  ASSERT_NE(refused, calc.m_particleCounts.end());
  refused->m_d50 = 3.0;
  {
    const TestSupport::MessageCollector messages;
    EXPECT_FALSE(calc.Compute());
    ASSERT_EQ(messages.Messages().size(), 1U);
    EXPECT_EQ(messages.Messages()[0].text,
              "The card GRADATIONTYPE holds 7, which is not one of its choices: please pick one "
              "in the dialog before computing.");
  }
  EXPECT_EQ(refused->m_d50, 0.0);
  EXPECT_TRUE(refused->m_fractionFiner.empty());
  EXPECT_FALSE(refused->Compute());
  const TestSupport::MessageCollector quiet;
  EXPECT_FALSE(calc.ComputeAll(false, true));
  EXPECT_TRUE(quiet.Messages().empty());
  EXPECT_EQ(Written(calc), damaged);
}

// A set whose GUID no gradation holds (one hex digit of either GUID damaged) cannot be kept:
// the read says so, so that it is never lost in silence.
TEST_F(WolmanCountTest, ASetOfNoGradationIsNamed) {
  const std::string fixture = Fixture("wolman_block.txt");
  const std::string guid = "7d9f2c44-5b1a-4e8e-9c3d-2a6b8f0e1d35";
  ASSERT_EQ(TestSupport::CountOccurrences(fixture, guid), 2u);
  for (const std::size_t which : {0, 1}) {
    SCOPED_TRACE(which);
    std::string damaged = fixture;
    const std::size_t at = which == 0 ? damaged.find(guid) : damaged.rfind(guid);
    damaged[at + 33] = 'f';
    EWolmanCountCalcs calc;
    KeywordCards::CardReadReport report;
    {
      const KeywordCards::CardReadReport::Scope scope(report);
      ASSERT_TRUE(ReadBlock(damaged, calc));
    }
    EXPECT_TRUE(report.ChangedData());
    ASSERT_EQ(report.Problems().size(), 1u);
    EXPECT_EQ(report.Problems()[0],
              "The image gradation \"Bar sample\" (GUID " +
                  (which == 0 ? guid : guid.substr(0, 33) + "f" + guid.substr(34)) +
                  ") belongs to no gradation of the analysis; it was not read and will not be "
                  "saved.");
  }
}

// The fixture holds a two-transect count, a class II band, a user-defined band, a name
// and notes with a quote, "º" and two lines, and one hand-written set block.
TEST_F(WolmanCountTest, BlockRoundTripsByteForByte) {
  const std::string fixture = Fixture("wolman_block.txt");
  for (const std::string& text : {fixture, WithCrlf(fixture)}) {
    EWolmanCountCalcs calc;
    ASSERT_TRUE(ReadBlock(text, calc));
    EXPECT_EQ(Written(calc), fixture);
  }
}

TEST_F(WolmanCountTest, BlockReadsEveryPart) {
  EWolmanCountCalcs calc;
  ASSERT_TRUE(ReadBlock(Fixture("wolman_block.txt"), calc));
  EXPECT_EQ(calc.GetName(), "Creek ''A'' at 24º");
  EXPECT_EQ(calc.GetNotes(), "Sampled twice,\nafter the ''big'' flood");
  ASSERT_EQ(calc.m_particleCounts.size(), 3U);
  const EParticleCountCalcs& image = calc.m_particleCounts[0];
  EXPECT_EQ(image.GetName(), "Bar sample");  // the set's name
  EXPECT_EQ(image.m_gradationType, 2);
  ASSERT_EQ(image.m_transects.size(), 2U);
  EXPECT_EQ(calc.m_particleCounts[1].m_riprapIndex, 1);
  EXPECT_EQ(calc.m_particleCounts[2].m_riprapIndex, -1);
  EXPECT_EQ(calc.m_particleCounts[2].m_upperRange.GetXValue(3), 15.0);
  ASSERT_EQ(calc.m_imageGradations.size(), 1U);
  EXPECT_EQ(calc.m_imageGradations[0].GetNumberOfGradations(), 2);
  EXPECT_EQ(calc.m_imageGradations[0].GetPhotoFileName(1), "photos/bar2.jpg");
  EXPECT_EQ(calc.FindImageGradationForCount(0), 0);
  EXPECT_EQ(calc.FindImageGradationForCount(1), -1);

  // The photographs are absent; their stored sizes are those of the ten-size pebble
  // count (1.0 ... 2.6 and 3.1 ... 6.5 in), unweighted: D50 = 2^1.5 by hand.
  ASSERT_TRUE(calc.ComputeAll(false, false));
  EXPECT_NEAR(image.m_d50, 2.828427, 1e-6);
  EXPECT_NEAR(image.m_d85, 5.242641, 1e-6);
  EXPECT_EQ(image.m_countType, 1);
  EXPECT_NEAR(calc.m_particleCounts[2].m_d5, 5.428571, 1e-6);
}

// A photo set's correction factor read outside its range is kept as read and noted; the
// analysis then refuses the set by name and leaves its gradation without D-values.
TEST_F(WolmanCountTest, ACorrectionFactorOutsideItsRangeIsKeptNotedAndRefused) {
  struct Case {
    const char* factor;
    bool refused;
  };
  const Case cases[] = {{"-1.000000", true},
                        {"0.000000", false},
                        {"10.000000", false},
                        {"10.500000", true},
                        {"1e300", true}};
  const std::string fixture = Fixture("wolman_block.txt");
  const std::string stored = "CORRECTIONFACTOR     2.500000";
  ASSERT_NE(fixture.find(stored), std::string::npos);
  for (const Case& c : cases) {
    std::string text = fixture;
    text.replace(text.find(stored), stored.size(), std::string("CORRECTIONFACTOR     ") + c.factor);
    EWolmanCountCalcs calc;
    KeywordCards::CardReadReport report;
    {
      const KeywordCards::CardReadReport::Scope scope(report);
      ASSERT_TRUE(ReadBlock(text, calc)) << c.factor;
    }
    ASSERT_EQ(report.Problems().size(), c.refused ? 1u : 0u) << c.factor;
    TestSupport::MessageCollector messages;
    EXPECT_EQ(calc.ComputeAll(false, false), !c.refused) << c.factor;
    const EParticleCountCalcs& image = calc.m_particleCounts[0];
    if (c.refused) {
      EXPECT_NE(report.Problems()[0].find("The card CORRECTIONFACTOR holds"), std::string::npos);
      ASSERT_EQ(messages.Messages().size(), 1u) << c.factor;
      EXPECT_EQ(messages.Messages()[0].text, "Correction Factor must be from 0 to 10.");
      EXPECT_EQ(image.m_d50, 0.0) << c.factor;
    } else {
      EXPECT_TRUE(messages.Messages().empty()) << c.factor;
      EXPECT_NEAR(image.m_d50, 2.828427, 1e-6) << c.factor;  // unweighted, as read
    }
    // The large factor prints in full, so only the others give their text back.
    if (std::string(c.factor) != "1e300") {
      EXPECT_EQ(Written(calc), text) << c.factor;
    }
  }
}

// A transect's stone of -3 in or of 1,000,000 in is kept as read and noted, and the
// analysis refuses to compute the gradation, naming it, the transect and the point; a 0 is
// a point not entered, left out of the count, and a 100-ft boulder is a stone.
struct TransectSizeCase {
  const char* name;
  double size;
  bool refused;
  double d100;  // when computed (in): the riprap count's class bound above the largest stone
};

class TransectSizeTest : public WolmanCountTest,
                         public ::testing::WithParamInterface<TransectSizeCase> {};

TEST_P(TransectSizeTest, IsKeptNotedAndRefusedOrCounted) {
  const TransectSizeCase& c = GetParam();
  EWolmanCountCalcs written;
  written.AddGradation();
  EParticleCountCalcs& count = written.m_particleCounts[0];
  count.AddTransect();
  for (const double size : {2.0, 5.0, c.size, 20.0}) {
    count.m_transects[0].AddPoint(0.0, size, "");
  }
  const std::string text = Written(written);
  EWolmanCountCalcs read;
  KeywordCards::CardReadReport report;
  {
    const KeywordCards::CardReadReport::Scope scope(report);
    ASSERT_TRUE(ReadBlock(text, read));
  }
  EXPECT_EQ(Written(read), text);
  EXPECT_FALSE(report.ChangedData());
  TestSupport::MessageCollector messages;
  EXPECT_EQ(read.ComputeAll(false, false), !c.refused);
  const EParticleCountCalcs& gradation = read.m_particleCounts[0];
  if (c.refused) {
    ASSERT_EQ(report.Problems().size(), 1u);
    EXPECT_NE(report.Problems()[0].find("The card TRANSECTS holds"), std::string::npos);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text,
              "\"gradation 1\", Transect 1, Point 3: Intermediate Dimension must be more than 0 "
              "and at most 600 in.");
    EXPECT_EQ(gradation.m_d100, 0.0);
    EXPECT_TRUE(gradation.m_categorySizes.empty());
  } else {
    EXPECT_TRUE(report.Problems().empty());
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_NEAR(gradation.m_d100, c.d100, 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, TransectSizeTest,
    ::testing::Values(TransectSizeCase{"Negative", -3.0, true, 0.0},
                      TransectSizeCase{"Million", 1e6, true, 0.0},
                      TransectSizeCase{"NotEntered", 0.0, false, 24.0},
                      TransectSizeCase{"FiftyFootBoulder", 600.0, false, 10000000.0},
                      TransectSizeCase{"HundredFootBoulder", 1200.0, true, 0.0}),
    [](const ::testing::TestParamInfo<TransectSizeCase>& info) { return info.param.name; });

TEST_F(WolmanCountTest, SetsBeforeTheirGradationsAreDropped) {
  const std::string fixture = Fixture("wolman_block.txt");
  const std::size_t particles = fixture.find("PARTICLES");
  const std::size_t sets = fixture.find("IMAGECOUNTS");
  const std::size_t end = fixture.find("ENDWOLMANCOUNTCALC");
  const std::string reordered = fixture.substr(0, particles) + fixture.substr(sets, end - sets) +
                                fixture.substr(particles, sets - particles) + fixture.substr(end);
  EWolmanCountCalcs calc;
  ASSERT_TRUE(ReadBlock(reordered, calc));
  EXPECT_TRUE(calc.m_imageGradations.empty());
  EXPECT_EQ(calc.m_particleCounts.size(), 3U);
}

TEST_F(WolmanCountTest, ImageGradationsComeWithTheirSets) {
  EWolmanCountCalcs calc;
  calc.AddGradation();
  calc.AddRiprapGradation();
  calc.AddImageGradation();
  ASSERT_EQ(calc.m_particleCounts.size(), 3U);
  EXPECT_EQ(calc.m_particleCounts[2].GetName(), "image gradation 3");
  EXPECT_EQ(calc.m_particleCounts[2].m_gradationType, 2);
  ASSERT_EQ(calc.m_imageGradations.size(), 1U);
  EXPECT_EQ(calc.FindImageGradationForCount(2), 0);
  EXPECT_EQ(calc.m_imageGradations[0].GetName(), "image gradation 3");
  EXPECT_FALSE(calc.CheckIfImagesExist());
  // A new image gradation has no transect yet.
  EXPECT_FALSE(calc.ComputeAll(false, true));
  calc.DeleteGradation(2);
  EXPECT_TRUE(calc.m_imageGradations.empty());
}

TEST_F(WolmanCountTest, HostileCountsAreIncomplete) {
  const std::string head =
      "WOLMANCOUNTCALC\n\tWOLMANNAME        \"x\"\nPARTICLES            1\n"
      "\tGRADATIONNAME     \"g\"\n";
  for (const std::string& text :
       {head + "\tTRANSECTS            2147483647\nSERIESNAME \"t\"\nENDXYSERIES\n",
        head + "\tTRANSECTS            -1\n\tENDPARTICLECOUNT\nIMAGECOUNTS 0\nENDWOLMANCOUNTCALC\n",
        std::string(
            "WOLMANCOUNTCALC\nPARTICLES            -3\nIMAGECOUNTS 0\nENDWOLMANCOUNTCALC\n"),
        std::string("WOLMANCOUNTCALC\nPARTICLES 0\nIMAGECOUNTS -1\nENDWOLMANCOUNTCALC\n"),
        std::string("WOLMANCOUNTCALC\nPARTICLES 0\nIMAGECOUNTS 2\n\nDIGITALGRADATIONMAINCALC\n"
                    "\nENDDIGITALGRADATIONMAINCALC\n")}) {
    EWolmanCountCalcs calc;
    EXPECT_FALSE(ReadBlock(text, calc)) << text;
  }
}

TEST_F(WolmanCountTest, WriteToARefusingStreamFails) {
  TestSupport::TempDir dir;
  TestSupport::WriteWholeFile(dir.File("read-only.kvn"), "");
  std::FILE* readOnly = std::fopen(dir.File("read-only.kvn").c_str(), "r");
  ASSERT_NE(readOnly, nullptr);
  EWolmanCountCalcs calc;
  calc.AddRiprapGradation();
  EXPECT_FALSE(calc.WriteToFile(readOnly));
  std::fclose(readOnly);
}

TEST_F(WolmanCountTest, CopiesKeepEverything) {
  EWolmanCountCalcs calc;
  ASSERT_TRUE(ReadBlock(Fixture("wolman_block.txt"), calc));
  const std::unique_ptr<ZovCalcs::EZovCalcs> clone = calc.Clone();
  EXPECT_EQ(clone->GetGuid(), calc.GetGuid());
  EXPECT_EQ(Written(dynamic_cast<const EWolmanCountCalcs&>(*clone)), Written(calc));
}

// What a batch run does: read the project, compute every analysis, write it back. The
// photographs are absent: the open says so in one message naming both, and the save in
// one message naming the copies it could not make.
TEST_F(WolmanCountTest, ProjectComputesAndRewritesIdentically) {
  TestSupport::TempDir dir;
  const std::string fixture = Fixture("gradation_project.kvn");
  const std::string path = dir.File("gradation_project.kvn");
  TestSupport::WriteWholeFile(path, fixture);
  TestSupport::MessageCollector messages;
  ASSERT_TRUE(EKorvaneProject::OpenFile(path));
  ASSERT_EQ(EKorvaneProject::GetNumCalcs(), 1);
  EXPECT_TRUE(EKorvaneProject::IsCalcAvailable(0));
  const std::string set = EKorvaneProject::GetCalcAt(0)->GetName() + ", photo set \"Bar sample\"";
  ASSERT_EQ(messages.Messages().size(), 1U);
  EXPECT_EQ(messages.Messages()[0].text, "The files of these photographs are missing:\n" + set +
                                             ", photograph 1: photos/bar.jpg\n" + set +
                                             ", photograph 2: photos/bar2.jpg");
  EXPECT_TRUE(EKorvaneProject::GetCalcAt(0)->Compute());
  ScratchFile file;
  ASSERT_TRUE(EKorvaneProject::Write(file.get()));
  EXPECT_EQ(file.Contents(), fixture);
  ASSERT_EQ(messages.Messages().size(), 2U);
  EXPECT_EQ(messages.Messages()[1].text,
            "These photographs were not copied into " + dir.File("gradation_project_Images") +
                ":\n" + set + ", photograph 1: photos/bar.jpg (the file is not found)\n" + set +
                ", photograph 2: photos/bar2.jpg (the file is not found)");
}

TEST_F(WolmanCountTest, CutProjectIsReportedIncomplete) {
  TestSupport::TempDir dir;
  const std::string whole = Fixture("gradation_project.kvn");
  TestSupport::WriteWholeFile(dir.File("cut.kvn"), whole.substr(0, whole.find("\tTRANSECTS")));
  TestSupport::MessageCollector messages;
  EXPECT_FALSE(EKorvaneProject::OpenFile(dir.File("cut.kvn")));
  EXPECT_EQ(messages.Messages().size(), 1U);
}

// An image gradation and its photo set carry one name and one count type, the ones the
// gradation's user gave: at its creation, after a rename or a new count type, through a save
// and a read, and once computed. A file saved with the set's former defaults ("Digital
// Gradation Analysis", a pebble count) under a gradation named and counted otherwise reads
// with the gradation's.
TEST_F(WolmanCountTest, AnImageGradationKeepsTheNameAndCountTypeItsUserGave) {
  using WolmanCountCalcs::ParticleCountCalcs::kPebbleCount;
  using WolmanCountCalcs::ParticleCountCalcs::kRiprapCount;
  EWolmanCountCalcs added;
  added.AddGradation();
  added.AddImageGradation();
  ASSERT_EQ(added.m_imageGradations.size(), 1U);
  EXPECT_EQ(added.m_imageGradations[0].GetName(), "image gradation 2");
  EXPECT_EQ(added.m_imageGradations[0].m_countType, kRiprapCount);
  EXPECT_EQ(added.m_imageGradations[0].GetGradation(0).m_countType, kRiprapCount);
  EWolmanCountCalcs read;
  {
    KeywordCards::CardReadReport report;
    const KeywordCards::CardReadReport::Scope scope(report);
    ASSERT_TRUE(ReadBlock(Written(added), read));
    EXPECT_EQ(report.Problems(), std::vector<std::string>{});
  }
  EXPECT_EQ(read.m_particleCounts[1].GetName(), "image gradation 2");
  EXPECT_EQ(read.m_particleCounts[1].m_countType, kRiprapCount);
  EXPECT_EQ(Written(read), Written(added));
  read.RenameGradation(1, "Gravel bar \"B\"");
  read.SetGradationCountType(1, kPebbleCount);
  EXPECT_EQ(read.m_imageGradations[0].GetName(), "Gravel bar \"B\"");
  EXPECT_EQ(read.m_imageGradations[0].m_countType, kPebbleCount);

  // The fixture's set, saved as a set was before it took its gradation's name and count type.
  std::string old = Fixture("wolman_block.txt");
  const auto replace = [&old](const std::string& from, const std::string& to) {
    const std::size_t at = old.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    old.replace(at, from.size(), to);
  };
  replace(
      "\tGRADATIONNAME       \"Bar sample\"\n\tGRADATIONTYPE        2\n\tCOUNTTYPE            1",
      "\tGRADATIONNAME       \"image gradation 2\"\n\tGRADATIONTYPE        2\n\tCOUNTTYPE  "
      "          0");
  replace("DIGIGRADNAME        \"Bar sample\"",
          "DIGIGRADNAME        \"Digital Gradation Analysis\"");
  KeywordCards::CardReadReport report;
  EWolmanCountCalcs calc;
  {
    const KeywordCards::CardReadReport::Scope scope(report);
    ASSERT_TRUE(ReadBlock(old, calc));
  }
  EXPECT_EQ(report.Problems(),
            std::vector<std::string>{"The photo set of the image gradation \"image gradation 2\" "
                                     "held COUNTTYPE 1; it takes its gradation's, 0."});
  EXPECT_EQ(calc.m_imageGradations[0].GetName(), "image gradation 2");
  ASSERT_TRUE(calc.ComputeAll(false, true));
  const EParticleCountCalcs& image = calc.m_particleCounts[0];
  EXPECT_EQ(image.GetName(), "image gradation 2");
  EXPECT_EQ(image.m_countType, kRiprapCount);
  // The pooled sizes are classed as a riprap count of the same stones, not in 2^0.5 steps.
  const EParticleCountCalcs pooled = calc.m_imageGradations[0].GetParticleCount();
  EParticleCountCalcs riprap = pooled;
  riprap.m_countType = kRiprapCount;
  ASSERT_TRUE(riprap.Compute(true));
  EParticleCountCalcs pebble = pooled;
  pebble.m_countType = kPebbleCount;
  ASSERT_TRUE(pebble.Compute(true));
  EXPECT_EQ(pooled.m_categorySizes, riprap.m_categorySizes);
  EXPECT_NE(pooled.m_categorySizes, pebble.m_categorySizes);
  EXPECT_EQ(image.m_d50, riprap.m_d50);
  // Saved, it reads back with no problem and saves again to the same text.
  const std::string saved = Written(calc);
  EWolmanCountCalcs again;
  {
    KeywordCards::CardReadReport clean;
    const KeywordCards::CardReadReport::Scope scope(clean);
    ASSERT_TRUE(ReadBlock(saved, again));
    EXPECT_EQ(clean.Problems(), std::vector<std::string>{});
  }
  EXPECT_EQ(Written(again), saved);
}
