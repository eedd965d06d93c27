/*
 * Checks the filter set under riprap, a soil, its layers and the riprap on top, against limits
 * worked by hand. Each item above the soil names what it rests on by number in m_baseId, and
 * linking turns that number into the m_base pointer from which the soil's or lower layer's sizes
 * and conductivity are reached. The numbers exist once RenumberItems has run, so the tests add
 * layers, renumber, set the base numbers and then link or compute. Two builders make the usual
 * stacks, and each test changes a few inputs before computing. Other tests cover the saved text,
 * bases that name nothing, and loops of bases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "calcs/protection/FilterCalcs.h"
#include "calcs/protection/RiprapCalcs.h"
#include "core/UnitConverter.h"
#include "tests/calcs/protection/RiprapTestSupport.h"
#include "tests/common/TestSupport.h"

using namespace RiprapCalcs::FilterCalcs;
using TestSupport::ScratchFile;

namespace {

// Replaces the item's gradation with points of size (in) and percent finer, smallest first. The
// old points are cleared first, so a test can call this again on an item that already has a curve.
void SetCurve(EFilterBaseCalcs& item, const std::vector<std::pair<double, double>>& points) {
  XYSeries::EXYSeries& curve = item.GradationCurve();
  curve.Clear();
  for (const auto& [size, percent] : points) {
    curve.AddPoint(size, percent, "");
  }
}

// Gives D30 0.002, D50 = 0.002 + 0.002·20/30 = 0.0033333 and Cu = 0.004/0.0004 = 10, values that
// the tests below expect.
const std::vector<std::pair<double, double>> kBaseSoil = {
    {0.0004, 10}, {0.002, 30}, {0.004, 60}, {0.008, 90}};
// Gives D50 = 0.03 + 0.02·20/30 = 0.0433333 and Cu = 0.05/0.01 = 5.
const std::vector<std::pair<double, double>> kFilter = {
    {0.01, 10}, {0.03, 30}, {0.05, 60}, {0.08, 90}};

// A soil of the base gradation under a granular layer under the riprap.
EFilterCalcs SoilUnderGranular(double conductivity) {
  // The riprap gets no curve here, so a test that reads the riprap's own results must set one
  // first.
  EFilterCalcs set;
  SetCurve(set.Soil(), kBaseSoil);
  set.Soil().m_conductivity = 0.001;
  EFilterBaseCalcs& layer = set.AddLayer(EFilterBaseCalcs::GRANULAR);
  SetCurve(layer, kFilter);
  layer.m_conductivity = conductivity;
  // Must come before the base numbers are set, since they are copied from m_index: with one layer
  // the soil becomes 2 and the layer 1.
  set.RenumberItems();
  layer.m_baseId = set.Soil().m_index;
  set.Riprap().m_baseId = layer.m_index;
  set.LinkLayers();
  return set;
}

// Soil (with the given curve) under a geotextile under the riprap.
EFilterCalcs SoilUnderGeotextile(const std::vector<std::pair<double, double>>& soilCurve) {
  EFilterCalcs set;
  SetCurve(set.Soil(), soilCurve);
  set.Soil().m_conductivity = 0.001;
  // The cast holds because AddLayer was asked for a geotextile. Its opening size is left for the
  // test to set, and a zero one fails the input check.
  auto& geotextile = static_cast<EGeotextileCalcs&>(set.AddLayer(EFilterBaseCalcs::GEOTEXTILE));
  geotextile.m_conductivity = 0.1;
  set.RenumberItems();
  geotextile.m_baseId = set.Soil().m_index;
  set.Riprap().m_baseId = geotextile.m_index;
  SetCurve(set.Riprap(), kFilter);
  set.LinkLayers();
  return set;
}

// 0.002 mm in inches (0.002 / 25.4 = 7.874016e-5), the clay-size limit of the problem-soil
// rule, converted as the engine converts it so that a case sits exactly on it.
const double kFine = UnitConverter::ConvertUnits("mm", "in", 0.002);

}  // namespace

// Takes the largest allowed A50, the ratio of a filter's D50 to its base's, from the two
// uniformity coefficients.
TEST(FilterChartTest, CistinZiemsTable) {
  struct Case {
    double cuFilter, cuBase, a50;
  };
  // A filter Cu of 1.5 lies halfway between the values at 1 and 2, giving 4.291667 + 2.708333·0.5
  // = 5.645833. A Cu of 0.8 runs the same line on below 1, giving 4.291667 − 0.541667 = 3.75, so
  // the lookup extends past that end and does not clamp.
  const Case cases[] = {
      {5, 10, 20.4},
      {2, 3, 12.0 + (16.1 - 12.0) * 0.0},
      {1.5, 1, 4.291667 + (7 - 4.291667) * 0.5},
      {0.8, 1, 4.291667 - (7 - 4.291667) * 0.2},
      {25, 25, 20.25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cuFilter);
    EXPECT_NEAR(CistinZiemsMaxA50(c.cuFilter, c.cuBase), c.a50, 1e-6);
  }
  // A zero Cu, which an item has when its D10 could not be found, must give 0 and not a point on
  // the extended line.
  EXPECT_EQ(CistinZiemsMaxA50(0, 10), 0.0);
}

TEST(FilterChartTest, GranularLayerOverTheSoil) {
  EFilterCalcs set = SoilUnderGranular(0.01);
  set.Compute();
  const EGranularCalcs& soil = set.Soil();
  RiprapTest::ExpectNear(soil.GetD50(), 0.0033333, 1e-4);
  RiprapTest::ExpectNear(soil.GetCu(), 10.0, 1e-9);
  // The soil's compute leaves its D10 and D60 as they were.
  EXPECT_EQ(soil.GetD10(), 0.0);
  auto& layer = static_cast<EGranularCalcs&>(*set.Layers()[0]);
  RiprapTest::ExpectNear(layer.GetD50(), 0.0433333, 1e-5);
  RiprapTest::ExpectNear(layer.GetCu(), 5.0, 1e-9);
  RiprapTest::ExpectNear(layer.m_maxA50, 20.4, 1e-6);
  RiprapTest::ExpectNear(layer.m_maxD50, 0.068, 1e-5);
  EXPECT_TRUE(layer.m_retentionSuitable);
  EXPECT_TRUE(layer.m_permeabilitySuitable);

  // The layer must conduct at least ten times as well as its base. Above, 0.01 over 0.001 is
  // exactly ten and passes; here 9.99 times fails.
  EFilterCalcs slow = SoilUnderGranular(0.00999);
  slow.Compute();
  EXPECT_FALSE(slow.Layers()[0]->m_permeabilitySuitable);
}

// Computes the same set twice, so the second run has real results to wipe. The assertion between
// the runs proves that the later false is a cleared verdict and not a starting value.
TEST(FilterChartTest, FailedCheckClearsTheVerdicts) {
  EFilterCalcs set = SoilUnderGranular(0.01);
  set.Compute();
  ASSERT_TRUE(set.Layers()[0]->m_retentionSuitable);
  // A soil without conductivity fails the input check, and the layer resting on it then loses its
  // results as well, including the Cu of 5 from the first run.
  set.Soil().m_conductivity = 0.0;
  set.Compute();
  EXPECT_FALSE(set.Layers()[0]->m_retentionSuitable);
  EXPECT_FALSE(set.Layers()[0]->m_permeabilitySuitable);
  EXPECT_EQ(set.Layers()[0]->GetCu(), 0.0);
}

TEST(FilterChartTest, GeotextileOverAProblemSoil) {
  // D30 0.00004 in (0.001 mm): a problem soil.
  EFilterCalcs set =
      SoilUnderGeotextile({{0.00001, 10}, {0.00004, 30}, {0.0001, 60}, {0.0004, 90}});
  // Without an opening size the geotextile would fail its input check and never reach the
  // problem-soil rule.
  static_cast<EGeotextileCalcs&>(*set.Layers()[0]).m_openingSize = 0.001;
  {
    // The true argument computes silently. The inner scope ends this collector before the next one
    // starts, so the single message counted below comes from the second run.
    TestSupport::MessageCollector messages;
    set.ComputeData(true);
    EXPECT_TRUE(messages.Messages().empty());
  }
  TestSupport::MessageCollector messages;
  set.ComputeData(false);
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text, std::string("Error: ") + kTransitionLayerAdvice);
  EXPECT_EQ(std::string(kTransitionLayerAdvice),
            "Use Cistin-Ziems Method to design a granular transition layer, then design "
            "geotextile as a filter for the granular layer");
  // Over a geotextile the riprap's retention always holds.
  EXPECT_TRUE(set.Riprap().m_retentionSuitable);
}

// Follows one set through numbering, linking, saving, reading back and copying.
TEST(FilterChartTest, NumberingLinksAndTheBlock) {
  EFilterCalcs set;
  EFilterBaseCalcs& first = set.AddLayer(EFilterBaseCalcs::GRANULAR);
  // The reference to the first layer stays good after this call, because the set holds its layers
  // through pointers and a growing list does not move them.
  EFilterBaseCalcs& second = set.AddLayer(EFilterBaseCalcs::GEOTEXTILE);
  set.RenumberItems();
  // Numbers count down from the soil to the layer added last, so with two layers the soil is 3 and
  // the layers 2 and 1. Adding a layer therefore changes the soil's number.
  EXPECT_EQ(set.Soil().m_index, 3);
  EXPECT_EQ(first.m_index, 2);
  EXPECT_EQ(second.m_index, 1);
  first.m_baseId = 3;
  first.SetName("24\" layer");
  second.m_baseId = 2;
  set.Riprap().m_baseId = 1;
  set.LinkLayers();
  EXPECT_EQ(first.m_base, &set.Soil());
  EXPECT_EQ(second.m_base, &first);
  EXPECT_EQ(set.Riprap().m_base, &second);
  EXPECT_TRUE(second.HasNoBaseCycle());

  ScratchFile file;
  ASSERT_TRUE(set.WriteToFile(file.get()));
  const std::string text = file.Contents();
  // A match at position 0 proves that the text starts with this block, not merely that it contains
  // it.
  EXPECT_EQ(text.rfind("\nFILTER\n\nSOIL\n\t\tGRANULAR\n\t\t\tFILTERBASE\n", 0), 0u);
  // The size counts the layers alone: 2 here, without the soil or the riprap.
  EXPECT_NE(text.find("FILTERSIZE           2\n"), std::string::npos);
  EXPECT_NE(text.find("\t\t\t\tNAME                 24'' layer "), std::string::npos);
  // ReadFromFile starts after the FILTER keyword, so that line is cut off before the text is
  // handed over.
  ScratchFile body(text.substr(std::string("\nFILTER\n").size()));
  EFilterCalcs read;
  ASSERT_TRUE(read.ReadFromFile(body.get()));
  ASSERT_EQ(read.Layers().size(), 2u);
  // A double quote in a name comes back as two apostrophes.
  EXPECT_EQ(read.Layers()[0]->GetName(), "24'' layer");
  EXPECT_EQ(read.Riprap().m_baseId, 1);
  EXPECT_EQ(read.Riprap().m_base, read.Layers()[1].get());
  EXPECT_EQ(read.Layers()[1]->m_base, read.Layers()[0].get());
  EXPECT_EQ(read.Layers()[0]->m_base, &read.Soil());
  // Writing what was read must give the same text again, so the changed quote in the name settles
  // after one save and does not alter further.
  ScratchFile again;
  ASSERT_TRUE(read.WriteToFile(again.get()));
  EXPECT_EQ(again.Contents(), text);

  // A copy links into its own items.
  const EFilterCalcs copy = read;
  EFilterCalcs& copied = const_cast<EFilterCalcs&>(copy);
  // A plain member-by-member copy would leave these pointers aimed at the items of the set it was
  // copied from.
  EXPECT_EQ(copied.Layers()[0]->m_base, &copied.Soil());
  EXPECT_EQ(copied.Riprap().m_base, copied.Layers()[1].get());
}

TEST(FilterChartTest, SelfReferenceAndLoops) {
  EFilterCalcs set;
  EFilterBaseCalcs& first = set.AddLayer(EFilterBaseCalcs::GRANULAR);
  EFilterBaseCalcs& second = set.AddLayer(EFilterBaseCalcs::GRANULAR);
  set.RenumberItems();
  // The first layer names itself: the next number, the soil, is meant.
  first.m_baseId = first.m_index;
  second.m_baseId = first.m_index;
  // The soil is 3 and the first layer 2, so the first layer's base number moves from 2 to 3. The
  // number itself is corrected along with the pointer.
  set.LinkLayers();
  EXPECT_EQ(first.m_base, &set.Soil());
  EXPECT_EQ(first.m_baseId, set.Soil().m_index);
  // A loop between the two layers fails the walk, however often it runs.
  first.m_base = &second;
  EXPECT_FALSE(first.HasNoBaseCycle());
  EXPECT_FALSE(first.HasNoBaseCycle());
}

TEST(FilterChartTest, NewAnalysisWritesSoilAndRiprapOnIt) {
  RiprapCalcs::ERiprapCalcs analysis;
  ScratchFile file;
  ASSERT_TRUE(analysis.WriteToFile(file.get()));
  const std::string text = file.Contents();
  EXPECT_NE(text.find("\nFILTER\n\nSOIL\n"), std::string::npos);
  EXPECT_NE(text.find("FILTERSIZE           0\n\nENDFILTER\n"), std::string::npos);
  const std::size_t riprap = text.find("\nRIPRAP\n");
  ASSERT_NE(riprap, std::string::npos);
  // The search starts at the riprap block, so a match in the filter block before it cannot satisfy
  // the check.
  EXPECT_NE(text.find("FINESOIL             0\n", riprap), std::string::npos);
}

// A value is written with six decimals where those hold it exactly, and otherwise with as many
// digits as it needs, padded to at least eight characters. Each expected card ends in its line
// break, so extra digits would fail the match.
TEST(FilterChartTest, ConductivityOfAClaySurvivesASave) {
  struct Case {
    double conductivity;  // in/s
    const char* card;
  };
  // 1e-7 cm/s, the problem-soil limit, is 3.937008e-8 in/s: six decimals would write 0.
  const Case cases[] = {
      {0.01, "HYDCONDUCT           0.010000\n"},
      {0.0004, "HYDCONDUCT           0.000400\n"},
      {1e-8, "HYDCONDUCT           1e-08   \n"},
      {3.937e-8, "HYDCONDUCT           3.937e-08\n"},
      {0.0123456789, "HYDCONDUCT           0.0123456789\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.conductivity);
    EFilterCalcs set;
    set.Soil().m_conductivity = c.conductivity;
    ScratchFile file;
    ASSERT_TRUE(set.WriteToFile(file.get()));
    const std::string text = file.Contents();
    EXPECT_NE(text.find(c.card), std::string::npos);
    ScratchFile body(text.substr(std::string("\nFILTER\n").size()));
    EFilterCalcs read;
    ASSERT_TRUE(read.ReadFromFile(body.get()));
    // Compared exactly, without a tolerance: the text must hold enough digits to rebuild the same
    // double.
    EXPECT_EQ(read.Soil().m_conductivity, c.conductivity);
  }
}

// Covers the allowed range of O95, the geotextile's opening size, by soil type. The regular limits
// are strict: 0.008 fails against a maximum of 0.008 and 0.0079 passes. A minimum of 0 stands for
// no lower limit.
TEST(FilterGeotextileTest, OpeningSizeLimits) {
  struct Case {
    const char* name;
    std::vector<std::pair<double, double>> soil;
    double soilConductivity;  // in/s
    double pi;
    double shearStrength;  // lb/ft²
    int flowType;
    double openingSize;  // in
    double baseD30, minO95, maxO95;
    bool retention;
    // Messages expected from the whole set. The three problem soils with advice each miss one
    // condition of the tight clay: plasticity index 15, conductivity 1e-6, or strength 200 under
    // 208.855. They fall back to 2.5 · 0.00008 = 0.0002 in.
    std::size_t advice;
  };
  // Problem soil: D30 0.00004 in (0.001 mm), D50 0.00008 in, D90 0.0004 in, Cu 10.
  const std::vector<std::pair<double, double>> problem = {
      {0.00001, 10}, {0.00004, 30}, {0.0001, 60}, {0.0004, 90}};
  // 1e-7 cm/s is 3.937e-8 in/s; 10 kPa is 208.855 lb/ft².
  const Case cases[] = {
      // D30 0.002 in = 0.0508 mm; Cu 10 > 5: O95 below min(2.5·0.0033333, 0.008).
      {"regular, Cu 10", kBaseSoil, 0.001, 0, 0, 0, 0.008, 0.002, 0.0, 0.008, false, 0},
      {"regular, inside", kBaseSoil, 0.001, 0, 0, 0, 0.0079, 0.002, 0.0, 0.008, true, 0},
      // Wave attack: O95 below D50 = 0.002 + 0.002·20/30.
      {"flow type 1", kBaseSoil, 0.001, 0, 0, 1, 0.0034, 0.002, 0.0, 0.00333333333, false, 0},
      // Cu 0.005/0.001 = 5: D50 = 0.002 + 0.003·20/30 = 0.004 < O95 < D90 0.008.
      {"Cu exactly 5, at D50",
       {{0.001, 10}, {0.002, 30}, {0.005, 60}, {0.008, 90}},
       0.001,
       0,
       0,
       0,
       0.004,
       0.002,
       0.004,
       0.008,
       false,
       0},
      {"Cu exactly 5, inside",
       {{0.001, 10}, {0.002, 30}, {0.005, 60}, {0.008, 90}},
       0.001,
       0,
       0,
       0,
       0.0041,
       0.002,
       0.004,
       0.008,
       true,
       0},
      // Tight, strong, plastic clay: O95 up to 0.2 mm (0.00787402 in) + 1e-8.
      {"problem soil, PI 20", problem, 1e-8, 20, 300, 0, 0.0078, 0.00004, 0.0, 0.2 / 25.4 + 1e-8,
       true, 0},
      // PI not above 15: the advice, then the regular limit min(2.5·0.00008, 0.0004).
      {"problem soil, PI 15", problem, 1e-8, 15, 300, 0, 0.0078, 0.00004, 0.0, 0.0002, false, 1},
      {"problem soil, permeable", problem, 1e-6, 20, 300, 0, 0.0001, 0.00004, 0.0, 0.0002, true, 1},
      {"problem soil, weak", problem, 1e-8, 20, 200, 0, 0.0001, 0.00004, 0.0, 0.0002, true, 1},
      // D30 exactly 0.002 mm is no problem soil: D50 = 3·D30, Cu 8, O95 below 7.5·D30.
      {"D30 exactly 0.002 mm",
       {{kFine / 2, 10}, {kFine, 30}, {4 * kFine, 60}, {10 * kFine, 90}},
       1e-8,
       20,
       300,
       0,
       0.007,
       kFine,
       0.0,
       7.5 * kFine,
       false,
       0},
  };
  // The last case meets the other clay conditions, so treating its D30 as a problem soil would
  // allow about 0.00787 in and pass its 0.007 in opening. The expected failure against 7.5 · D30,
  // about 0.00059 in, shows that the size limit is strict.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EFilterCalcs set = SoilUnderGeotextile(c.soil);
    set.Soil().m_conductivity = c.soilConductivity;
    set.Soil().m_plasticityIndex = c.pi;
    set.Soil().m_shearStrength = c.shearStrength;
    auto& geotextile = static_cast<EGeotextileCalcs&>(*set.Layers()[0]);
    geotextile.m_flowType = c.flowType;
    geotextile.m_openingSize = c.openingSize;
    // The geotextile's own values give way to its base's.
    geotextile.m_plasticityIndex = 99;
    geotextile.m_shearStrength = 1;
    TestSupport::MessageCollector messages;
    set.ComputeData(false);
    EXPECT_EQ(messages.Messages().size(), c.advice);
    RiprapTest::ExpectNear(geotextile.m_baseD30, c.baseD30);
    // An expected minimum of 0 would make a relative tolerance 0 too, so a small absolute one
    // takes over.
    EXPECT_NEAR(geotextile.m_minO95, c.minO95, std::max(c.minO95 * 1e-6, 1e-12));
    RiprapTest::ExpectNear(geotextile.m_maxO95, c.maxO95);
    EXPECT_EQ(geotextile.m_retentionSuitable, c.retention);
    // The soil's values must have been used and stored. With its own strength of 1 the geotextile
    // would lose the 0.2 mm limit in the case of plasticity index 20.
    EXPECT_EQ(geotextile.m_plasticityIndex, c.pi);
    EXPECT_EQ(geotextile.m_shearStrength, c.shearStrength);
  }
}

TEST(FilterGeotextileTest, ZeroOpeningSizeFailsTheCheck) {
  EFilterCalcs set = SoilUnderGeotextile(kBaseSoil);
  auto& geotextile = static_cast<EGeotextileCalcs&>(*set.Layers()[0]);
  // A valid size passes first, so the refusal below can come from nothing but the zero.
  geotextile.m_openingSize = 0.004;
  EXPECT_TRUE(geotextile.CheckInput());
  geotextile.m_openingSize = 0.0;
  EXPECT_FALSE(geotextile.CheckInput());
  EXPECT_FALSE(geotextile.ComputeData(true));
  EXPECT_EQ(geotextile.m_maxO95, 0.0);
  EXPECT_FALSE(geotextile.m_retentionSuitable);
}

// When a curve starts above 10 percent, its first segment is extended down to find D10. If that
// gives a negative size, D10 is held at 0 and Cu becomes 0, which avoids a division by zero or a
// negative ratio.
TEST(FilterPercentFinerTest, ExtrapolationAndClamping) {
  struct Case {
    const char* name;
    std::vector<std::pair<double, double>> curve;
    double d10, cu;
  };
  const Case cases[] = {
      // The first segment 0.002 in at 20 % to 0.004 in at 40 % falls to 0.001 in at 10 %;
      // D60 = 0.004 + 0.004·20/40 = 0.006.
      {"starts at 20 %", {{0.002, 20}, {0.004, 40}, {0.008, 80}, {0.01, 90}}, 0.001, 6.0},
      // 0.001 − 0.002·10/10 < 0: D10 0 and Cu 0.
      {"negative D10", {{0.001, 20}, {0.003, 30}, {0.005, 60}, {0.01, 90}}, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EFilterCalcs set = SoilUnderGranular(0.01);
    SetCurve(set.Riprap(), c.curve);
    set.Riprap().m_baseId = set.Layers()[0]->m_index;
    set.Compute();
    EXPECT_NEAR(set.Riprap().GetD10(), c.d10, 1e-12);
    RiprapTest::ExpectNear(set.Riprap().GetCu(), c.cu);
    // The soil's Cu follows the same rule.
    SetCurve(set.Soil(), c.curve);
    set.Compute();
    RiprapTest::ExpectNear(set.Soil().GetCu(), c.cu);
  }
}

// Computing the riprap stores its D10 and D60, while computing an item as the soil takes Cu from
// the curve and leaves the stored sizes alone.
TEST(FilterPercentFinerTest, SoilKeepsItsD10WhileTheRiprapStoresIt) {
  EFilterCalcs set = SoilUnderGranular(0.01);
  SetCurve(set.Riprap(), kFilter);
  set.Compute();
  EXPECT_NEAR(set.Riprap().GetD10(), 0.01, 1e-12);
  EXPECT_NEAR(set.Riprap().GetD60(), 0.05, 1e-12);
  // An item that has stored its D-values keeps them once it is the soil.
  EGranularCalcs item = set.Riprap();
  // Both flags change, so the copy is computed as a soil. It also needs the conductivity set
  // below, since a soil with none is refused.
  item.m_isRiprap = false;
  item.m_isSoil = true;
  item.m_conductivity = 0.001;
  SetCurve(item, kBaseSoil);
  ASSERT_TRUE(item.ComputeData(true));
  // The curve gives 0.004/0.0004 = 10, while the sizes still stored from the riprap would give
  // 0.05/0.01 = 5. Cu must therefore not be worked out from GetD10 and GetD60 on a soil.
  RiprapTest::ExpectNear(item.GetCu(), 10.0);
  EXPECT_NEAR(item.GetD10(), 0.01, 1e-12);
  EXPECT_NEAR(item.GetD60(), 0.05, 1e-12);
}

// A plasticity index is required above zero once m_definePI is set and may be zero otherwise. A
// shear strength of zero passes, and a negative one fails either way.
TEST(FilterCheckTest, PlasticityIndexAndShearStrength) {
  struct Case {
    bool definePI;
    double pi, shearStrength;
    bool ok;
  };
  const Case cases[] = {
      {true, 0, 0, false},   {true, 10, 0, true},   {false, 0, 0, true},
      {false, 0, -1, false}, {true, 10, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.definePI << " " << c.pi << " " << c.shearStrength);
    EFilterCalcs set = SoilUnderGranular(0.01);
    // The cast gives both entries the same pointer type, which the braced list needs for its type
    // to be deduced.
    for (EFilterBaseCalcs* item :
         {static_cast<EFilterBaseCalcs*>(&set.Soil()), set.Layers()[0].get()}) {
      item->m_definePI = c.definePI;
      item->m_plasticityIndex = c.pi;
      item->m_shearStrength = c.shearStrength;
      EXPECT_EQ(item->CheckInput(), c.ok);
      // Returns the item to values that pass, so that the soil's bad ones are gone when the layer
      // above it is checked.
      item->m_definePI = false;
      item->m_plasticityIndex = 0;
      item->m_shearStrength = 0;
    }
  }
}

// The riprap may rest directly on the soil although a layer exists, and computing must not move it
// onto that layer.
TEST(FilterSetTest, RiprapOnTheSoilBesideLayers) {
  EFilterCalcs set = SoilUnderGranular(0.01);
  set.Riprap().m_baseId = set.Soil().m_index;
  SetCurve(set.Riprap(), kFilter);
  // No link call follows the new base number, so Compute must link the items itself for the
  // pointer checked next to be the soil.
  set.Compute();
  EXPECT_EQ(set.Riprap().m_base, &set.Soil());
  EXPECT_EQ(set.Riprap().m_baseId, 2);
  // Riprap of the filter's gradation on the soil: the same verdict as the layer.
  RiprapTest::ExpectNear(set.Riprap().m_maxD50, 0.068, 1e-5);
  EXPECT_TRUE(set.Riprap().m_retentionSuitable);
}

// An item whose base number matches nothing gets a null base and stays uncomputed. It comes first
// among the layers here, which shows that its failure does not stop the items after it.
TEST(FilterSetTest, BaseIdNamingNoItem) {
  EFilterCalcs set;
  SetCurve(set.Soil(), kBaseSoil);
  set.Soil().m_conductivity = 0.001;
  EFilterBaseCalcs& lost = set.AddLayer(EFilterBaseCalcs::GRANULAR);
  EFilterBaseCalcs& kept = set.AddLayer(EFilterBaseCalcs::GRANULAR);
  for (EFilterBaseCalcs* layer : {&lost, &kept}) {
    SetCurve(*layer, kFilter);
    layer->m_conductivity = 0.01;
  }
  set.RenumberItems();  // soil 3, lost 2, kept 1
  lost.m_baseId = 9;
  kept.m_baseId = 3;
  set.Riprap().m_baseId = 1;
  SetCurve(set.Riprap(), kFilter);
  set.Compute();
  EXPECT_EQ(lost.m_base, nullptr);
  EXPECT_FALSE(lost.CheckInput());
  EXPECT_EQ(lost.GetCu(), 0.0);
  EXPECT_FALSE(lost.m_retentionSuitable);
  EXPECT_EQ(kept.m_base, &set.Soil());
  RiprapTest::ExpectNear(kept.GetCu(), 5.0);
  EXPECT_TRUE(kept.m_retentionSuitable);
  EXPECT_EQ(set.Riprap().m_base, &kept);
  RiprapTest::ExpectNear(set.Riprap().GetCu(), 5.0);
  RiprapTest::ExpectNear(set.Soil().GetCu(), 10.0);
}

// The walk along the bases must leave nothing behind, such as a count or a mark that builds up
// between calls. Many runs would expose it, first on a sound chain and then on a loop.
TEST(FilterSetTest, CycleCheckAnswersTheSameEveryTime) {
  EFilterCalcs set;
  EFilterBaseCalcs& first = set.AddLayer(EFilterBaseCalcs::GRANULAR);
  EFilterBaseCalcs& second = set.AddLayer(EFilterBaseCalcs::GRANULAR);
  set.RenumberItems();
  first.m_baseId = 3;
  second.m_baseId = 2;
  set.LinkLayers();
  for (int run = 0; run < 600; ++run) {
    ASSERT_TRUE(second.HasNoBaseCycle()) << run;
  }
  // Set directly, past the linking, so that the two layers now rest on each other.
  first.m_base = &second;
  for (int run = 0; run < 600; ++run) {
    ASSERT_FALSE(second.HasNoBaseCycle()) << run;
    ASSERT_FALSE(first.HasNoBaseCycle()) << run;
  }
}

// Two geotextiles resting on each other (a file can say so, and the dialog's base choice
// can make it): the set's compute ends, and both are left uncomputed.
TEST(FilterSetTest, GeotextilesRestingOnEachOtherAreNotComputed) {
  EFilterCalcs set = SoilUnderGeotextile(kBaseSoil);
  auto& lower = static_cast<EGeotextileCalcs&>(*set.Layers()[0]);
  auto& upper = static_cast<EGeotextileCalcs&>(set.AddLayer(EFilterBaseCalcs::GEOTEXTILE));
  // Both geotextiles get valid inputs, so the loop is what keeps them from being computed.
  lower.m_openingSize = upper.m_openingSize = 0.001;
  upper.m_conductivity = 0.1;
  // The new layer shifts the numbers, taking the soil from 2 to 3 and the lower geotextile from 1
  // to 2. The base numbers set by the builder are out of date, and those of the layers and the
  // riprap are set again.
  set.RenumberItems();
  lower.m_baseId = upper.m_index;
  upper.m_baseId = lower.m_index;
  set.Riprap().m_baseId = upper.m_index;
  set.LinkLayers();
  // Linking keeps a loop between two items as given, unlike an item that names itself. The compute
  // has to detect it, or following the bases would never end.
  ASSERT_EQ(lower.m_base, &upper);
  ASSERT_EQ(upper.m_base, &lower);
  set.Compute();
  EXPECT_FALSE(upper.ComputeData(true));
  EXPECT_FALSE(lower.ComputeData(true));
  EXPECT_EQ(upper.m_maxO95, 0.0);
  EXPECT_FALSE(upper.m_retentionSuitable);
}
