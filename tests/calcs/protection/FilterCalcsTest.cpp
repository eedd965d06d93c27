#include <gtest/gtest.h>

#include <vector>

#include "RiprapTestSupport.h"
#include "TestSupport.h"
#include "protection/FilterCalcs.h"
#include "protection/RiprapCalcs.h"

using namespace RiprapCalcs::FilterCalcs;
using TestSupport::ScratchFile;

namespace {

void SetCurve(EFilterBaseCalcs& item, const std::vector<std::pair<double, double>>& points) {
  XYSeries::EXYSeries& curve = item.GradationCurve();
  curve.Clear();
  for (const auto& [size, percent] : points) {
    curve.AddPoint(size, percent, "");
  }
}

const std::vector<std::pair<double, double>> kBaseSoil = {
    {0.0004, 10}, {0.002, 30}, {0.004, 60}, {0.008, 90}};
const std::vector<std::pair<double, double>> kFilter = {
    {0.01, 10}, {0.03, 30}, {0.05, 60}, {0.08, 90}};

// A soil of the base gradation under a granular layer under the riprap.
EFilterCalcs SoilUnderGranular(double conductivity) {
  EFilterCalcs set;
  SetCurve(set.Soil(), kBaseSoil);
  set.Soil().m_conductivity = 0.001;
  EFilterBaseCalcs& layer = set.AddLayer(EFilterBaseCalcs::GRANULAR);
  SetCurve(layer, kFilter);
  layer.m_conductivity = conductivity;
  set.RenumberItems();
  layer.m_baseId = set.Soil().m_index;
  set.Riprap().m_baseId = layer.m_index;
  set.LinkLayers();
  return set;
}

}  // namespace

TEST(FilterChartTest, CistinZiemsTable) {
  struct Case {
    double cuFilter, cuBase, a50;
  };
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

  EFilterCalcs slow = SoilUnderGranular(0.00999);
  slow.Compute();
  EXPECT_FALSE(slow.Layers()[0]->m_permeabilitySuitable);
}

TEST(FilterChartTest, FailedCheckClearsTheVerdicts) {
  EFilterCalcs set = SoilUnderGranular(0.01);
  set.Compute();
  ASSERT_TRUE(set.Layers()[0]->m_retentionSuitable);
  set.Soil().m_conductivity = 0.0;
  set.Compute();
  EXPECT_FALSE(set.Layers()[0]->m_retentionSuitable);
  EXPECT_FALSE(set.Layers()[0]->m_permeabilitySuitable);
  EXPECT_EQ(set.Layers()[0]->GetCu(), 0.0);
}

TEST(FilterChartTest, GeotextileOverAProblemSoil) {
  EFilterCalcs set;
  // D30 0.00004 in (0.001 mm): a problem soil.
  SetCurve(set.Soil(), {{0.00001, 10}, {0.00004, 30}, {0.0001, 60}, {0.0004, 90}});
  set.Soil().m_conductivity = 0.001;
  auto& geotextile = static_cast<EGeotextileCalcs&>(set.AddLayer(EFilterBaseCalcs::GEOTEXTILE));
  geotextile.m_openingSize = 0.001;
  geotextile.m_conductivity = 0.1;
  set.RenumberItems();
  geotextile.m_baseId = set.Soil().m_index;
  set.Riprap().m_baseId = geotextile.m_index;
  SetCurve(set.Riprap(), kFilter);
  set.LinkLayers();
  {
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

TEST(FilterChartTest, NumberingLinksAndTheBlock) {
  EFilterCalcs set;
  EFilterBaseCalcs& first = set.AddLayer(EFilterBaseCalcs::GRANULAR);
  EFilterBaseCalcs& second = set.AddLayer(EFilterBaseCalcs::GEOTEXTILE);
  set.RenumberItems();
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
  EXPECT_EQ(text.rfind("\nFILTER\n\nSOIL\n\t\tGRANULAR\n\t\t\tFILTERBASE\n", 0), 0u);
  EXPECT_NE(text.find("FILTERSIZE           2\n"), std::string::npos);
  EXPECT_NE(text.find("\t\t\t\tNAME                 24'' layer "), std::string::npos);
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
  ScratchFile again;
  ASSERT_TRUE(read.WriteToFile(again.get()));
  EXPECT_EQ(again.Contents(), text);

  // A copy links into its own items.
  const EFilterCalcs copy = read;
  EFilterCalcs& copied = const_cast<EFilterCalcs&>(copy);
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
  EXPECT_NE(text.find("FINESOIL             0\n", riprap), std::string::npos);
}
