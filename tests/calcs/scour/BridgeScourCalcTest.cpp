#include "calcs/scour/BridgeScourCalc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calcs/scour/AbutmentPage.h"
#include "calcs/scour/ContractionPage.h"
#include "calcs/scour/LongTermPage.h"
#include "calcs/scour/UnusualConditionsPage.h"
#include "core/CalculatorRegistry.h"
#include "core/CardReadReport.h"
#include "core/KorvaneProject.h"
#include "core/TextHelpers.h"
#include "tests/calcs/scour/ScourPageCases.h"
#include "tests/common/RealRoundTrip.h"
#include "tests/common/TestSupport.h"

using BridgeScour::EBridgeScourCalc;
using KorvaneProject::EKorvaneProject;
using RealRoundTrip::RealField;
using TestSupport::ScratchFile;

namespace {

const char kGuid[] = "0f0e0d0c-0b0a-4908-8706-050403020100";

std::string Written(const EBridgeScourCalc& calc) {
  ScratchFile file;
  EXPECT_TRUE(calc.WriteToFile(file.get()));
  return file.Contents();
}

// Reads a block text, which opens with its BRIDGESCOURCALC line, into the calculator.
bool ReadBlock(const std::string& text, EBridgeScourCalc& calc) {
  const std::string opening = "BRIDGESCOURCALC\n";
  const std::size_t start = text.find(opening);
  EXPECT_NE(start, std::string::npos);
  ScratchFile file(text.substr(start + opening.size()));
  return calc.ReadFromFile(file.get());
}

std::string Fixture(const std::string& name) {
  return TestSupport::ReadWholeFile(TestSupport::TestDataPath("scour/" + name));
}

// A calculator with every input of the five components set to a value that the card
// format keeps exactly (six decimals).
EBridgeScourCalc EveryInputSet() {
  EBridgeScourCalc calc;
  calc.SetName("Bridge 7 \"north\"");
  calc.SetNotes("Scour at the north abutment, 24\" pile.\nChecked by Ren\xc3\xa9");
  calc.m_componentIndex = 2;
  double next = 0.125;
  const auto value = [&next] { return next += 1.015625; };
  BridgeScour::EBSCAbutment& a = calc.m_abutment;
  a.m_methodIndex = 3;
  a.m_abutmentType = 2;
  for (double* field :
       {&a.m_froude,   &a.m_k1,   &a.m_k2,  &a.m_lc,    &a.m_theta,       &a.m_lPrime,
        &a.m_flowArea, &a.m_ve,   &a.m_qe,  &a.m_ae,    &a.m_velocityToe, &a.m_depthToe,
        &a.m_bf,       &a.m_ymax, &a.m_yc,  &a.m_alpha, &a.m_y0,          &a.m_y1,
        &a.m_q1,       &a.m_q2,   &a.m_d50, &a.m_n,     &a.m_tauC,        &a.m_gammaW}) {
    *field = value();
  }
  a.m_defineShear = true;
  BridgeScour::EBSCContraction& c = calc.m_contraction;
  c.m_methodIndex = 1;
  for (double* field : {&c.m_y1, &c.m_d50, &c.m_v1, &c.m_y0, &c.m_temperature, &c.m_s1, &c.m_q2,
                        &c.m_q1, &c.m_w2, &c.m_w1, &c.m_gamma, &c.m_gammaS}) {
    *field = value();
  }
  BridgeScour::EBSClongTerm& t = calc.m_longTerm;
  t.m_methodIndex = 1;
  t.m_coarseBed = true;
  t.m_slopeEquation = 2;
  t.m_armorFactor = 3;
  t.m_userDefinedQs = true;
  for (double* field : {&t.m_dc, &t.m_shields, &t.m_n, &t.m_v, &t.m_r, &t.m_d50, &t.m_d84, &t.m_d90,
                        &t.m_a, &t.m_b, &t.m_c, &t.m_y, &t.m_s0, &t.m_supplyFuture,
                        &t.m_supplyCurrent, &t.m_distance, &t.m_percentCoarser, &t.m_q}) {
    *field = value();
  }
  t.m_gammaW = 62.5;
  t.m_gammaS = 165.25;
  t.m_qs = 0.001;
  BridgeScour::EBSCPier& p = calc.m_pier;
  p.m_methodIndex = 0;
  p.m_noseShape = 3;
  p.m_bedCondition = 4;
  p.m_bedMaterial = 1;
  p.m_staggered = true;
  p.m_columns = 4;
  p.m_rows = 3;
  for (double* field : {&p.m_theta, &p.m_h0, &p.m_t, &p.m_f, &p.m_width, &p.m_y1, &p.m_v1, &p.m_bpc,
                        &p.m_pileWidth, &p.m_s, &p.m_d50, &p.m_d84, &p.m_froude, &p.m_length}) {
    *field = value();
  }
  BridgeScour::EBSCSpecial& s = calc.m_special;
  s.m_caseIndex = 1;
  s.m_noseShape = 4;
  for (double* field :
       {&s.m_theta, &s.m_lOverA, &s.m_particleFroude, &s.m_sigma, &s.m_vc, &s.m_dm, &s.m_y2,
        &s.m_width, &s.m_length, &s.m_d84, &s.m_tSep, &s.m_hb, &s.m_deckThickness,
        &s.m_contraction.m_q1, &s.m_contraction.m_w1, &s.m_contraction.m_s1}) {
    *field = value();
  }
  s.m_y1 = s.m_contraction.m_y1 = value();
  s.m_v1 = s.m_contraction.m_v1 = value();
  s.m_gammaS = s.m_contraction.m_gammaS = 160.5;
  s.m_gammaW = s.m_contraction.m_gamma = 62.25;
  s.m_d50 = s.m_contraction.m_d50 = value();
  s.m_q2 = s.m_contraction.m_q2 = value();
  s.m_w2 = s.m_contraction.m_w2 = value();
  s.m_flowDuration = 24.0;
  s.m_erosionRate = 0.5;
  return calc;
}

// A real input of a component, named by its sub-block and card.
template <typename Component>
RealField<EBridgeScourCalc> Real(const char* card, Component EBridgeScourCalc::*component,
                                 double Component::*member) {
  return {card, [component, member](EBridgeScourCalc& calc) -> double& {
            return calc.*component.*member;
          }};
}

// A real of the special conditions' contraction scour that the block stores on its own.
RealField<EBridgeScourCalc> SpecialContractionReal(const char* card,
                                                   double BridgeScour::EBSCContraction::*member) {
  return {card, [member](EBridgeScourCalc& calc) -> double& {
            return calc.m_special.m_contraction.*member;
          }};
}

// The project of the bridge scour kind, as the program registers it.
class BridgeScourProjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EKorvaneProject::ResetAll();
    RegisterCalculatorTypes();
  }
  void TearDown() override { EKorvaneProject::ResetAll(); }
};

}  // namespace

TEST(BridgeScourCalc, NewCalculatorWritesTheGoldenBlock) {
  EBridgeScourCalc calc;
  ASSERT_TRUE(calc.SetGuidText(kGuid));
  EXPECT_EQ(calc.GetCalcType(), ZovCalcs::BRIDGESCOUR);
  EXPECT_EQ(calc.GetName(), "Bridge Scour Analysis");
  EXPECT_EQ(calc.m_componentIndex, 0);
  EXPECT_EQ(Written(calc), Fixture("new_calculator_block.txt"));
  EXPECT_EQ(calc.GetMethodNames(),
            (std::vector<std::string>{"Froehlich's", "HIRE", "NCHRP", "All Methods"}));
}

TEST(BridgeScourCalc, EveryInputRoundTripsByteForByte) {
  const EBridgeScourCalc calc = EveryInputSet();
  const std::string first = Written(calc);
  EBridgeScourCalc read;
  ASSERT_TRUE(ReadBlock(first, read));
  EXPECT_EQ(Written(read), first);
  EXPECT_EQ(read.GetGuidText(), calc.GetGuidText());
  EXPECT_EQ(read.GetName(), "Bridge 7 ''north''");
  EXPECT_EQ(read.GetNotes(), "Scour at the north abutment, 24'' pile.\nChecked by Ren\xc3\xa9");
  EXPECT_TRUE(read.m_longTerm.m_userDefinedQs);
  EXPECT_EQ(read.m_special.m_flowDuration, 24.0);
  EXPECT_EQ(read.m_special.m_erosionRate, 0.5);
  EXPECT_EQ(read.m_contraction.m_gamma, calc.m_contraction.m_gamma);
  EXPECT_EQ(read.m_contraction.m_gammaS, calc.m_contraction.m_gammaS);
  EXPECT_EQ(read.m_special.m_contraction.m_y1, calc.m_special.m_y1);
  EXPECT_EQ(read.m_special.m_contraction.m_s1, calc.m_special.m_contraction.m_s1);

  // The reopened project keeps the entered transport capacity.
  BridgeScour::EBSClongTerm& t = read.m_longTerm;
  t.m_n = 0.025;
  t.m_v = 3.0;
  t.m_y = 5.0;
  t.m_q = 15.0;
  t.m_d50 = 0.5 / 304.8;
  t.m_s0 = 0.002;
  t.m_distance = 1000.0;
  ASSERT_TRUE(read.Compute());
  EXPECT_EQ(t.m_qs, 0.001);
  EXPECT_NEAR(t.GetSlopeStable(), 0.000445, 0.000001);
}

TEST(BridgeScourCalc, RealsOfEveryMagnitudeSurviveASave) {
  using namespace BridgeScour;
  using Calc = EBridgeScourCalc;
  RealRoundTrip::ExpectRealsSurvive<Calc>({
      Real("ABUTMENT FROUDE", &Calc::m_abutment, &EBSCAbutment::m_froude),
      Real("ABUTMENT SHAPECOEF", &Calc::m_abutment, &EBSCAbutment::m_k1),
      Real("ABUTMENT ANGLECOEF", &Calc::m_abutment, &EBSCAbutment::m_k2),
      Real("ABUTMENT EMBANKMENTLENGTH", &Calc::m_abutment, &EBSCAbutment::m_lc),
      Real("ABUTMENT ABUTMENTANGLE", &Calc::m_abutment, &EBSCAbutment::m_theta),
      Real("ABUTMENT LENGTHOBSTRUCTED", &Calc::m_abutment, &EBSCAbutment::m_lPrime),
      Real("ABUTMENT FLOWAREA", &Calc::m_abutment, &EBSCAbutment::m_flowArea),
      Real("ABUTMENT VE", &Calc::m_abutment, &EBSCAbutment::m_ve),
      Real("ABUTMENT FLOWOBSTRUCTED", &Calc::m_abutment, &EBSCAbutment::m_qe),
      Real("ABUTMENT FLOWAREAOBSTRUCTED", &Calc::m_abutment, &EBSCAbutment::m_ae),
      Real("ABUTMENT VTIPABUT", &Calc::m_abutment, &EBSCAbutment::m_velocityToe),
      Real("ABUTMENT FLOWDEPTHATABUT", &Calc::m_abutment, &EBSCAbutment::m_depthToe),
      Real("ABUTMENT FLOODPLAINWIDTH", &Calc::m_abutment, &EBSCAbutment::m_bf),
      Real("ABUTMENT MAXFLOWDEPTH", &Calc::m_abutment, &EBSCAbutment::m_ymax),
      Real("ABUTMENT FLOWDEPTHINCSCOUR", &Calc::m_abutment, &EBSCAbutment::m_yc),
      Real("ABUTMENT AMPLIFICATION", &Calc::m_abutment, &EBSCAbutment::m_alpha),
      Real("ABUTMENT FLOWDEPTHPRIOR", &Calc::m_abutment, &EBSCAbutment::m_y0),
      Real("ABUTMENT UPSTREAMFLOWDEPTH", &Calc::m_abutment, &EBSCAbutment::m_y1),
      Real("ABUTMENT UNITDISCHARGEUP", &Calc::m_abutment, &EBSCAbutment::m_q1),
      Real("ABUTMENT UNITDISCHARGECON", &Calc::m_abutment, &EBSCAbutment::m_q2),
      Real("ABUTMENT D50", &Calc::m_abutment, &EBSCAbutment::m_d50),
      Real("ABUTMENT MANNINGSN", &Calc::m_abutment, &EBSCAbutment::m_n),
      Real("ABUTMENT CRITICALSHEAR", &Calc::m_abutment, &EBSCAbutment::m_tauC),
      Real("ABUTMENT UNITEWEIGHTWATER", &Calc::m_abutment, &EBSCAbutment::m_gammaW),
      Real("CONTRACTION DEPTHUPSTREAM", &Calc::m_contraction, &EBSCContraction::m_y1),
      Real("CONTRACTION D50", &Calc::m_contraction, &EBSCContraction::m_d50),
      Real("CONTRACTION VELOCITYUPSTREAM", &Calc::m_contraction, &EBSCContraction::m_v1),
      Real("CONTRACTION DEPTHPRIORTOSCOUR", &Calc::m_contraction, &EBSCContraction::m_y0),
      Real("CONTRACTION TEMPERATURE", &Calc::m_contraction, &EBSCContraction::m_temperature),
      Real("CONTRACTION SLOPEEGL", &Calc::m_contraction, &EBSCContraction::m_s1),
      Real("CONTRACTION FLOWCONTRACTED", &Calc::m_contraction, &EBSCContraction::m_q2),
      Real("CONTRACTION FLOWUPSTREAM", &Calc::m_contraction, &EBSCContraction::m_q1),
      Real("CONTRACTION WIDTHCONTRACTED", &Calc::m_contraction, &EBSCContraction::m_w2),
      Real("CONTRACTION WIDTHUPSTREAM", &Calc::m_contraction, &EBSCContraction::m_w1),
      Real("CONTRACTION UNITWEIGHTWATER", &Calc::m_contraction, &EBSCContraction::m_gamma),
      Real("CONTRACTION UNITWEIGHTSEDIMENT", &Calc::m_contraction, &EBSCContraction::m_gammaS),
      Real("LONGTERM D50CRITICAL", &Calc::m_longTerm, &EBSClongTerm::m_dc),
      Real("LONGTERM UNITWEIGHTWATER", &Calc::m_longTerm, &EBSClongTerm::m_gammaW),
      Real("LONGTERM UNITWEIGHTSEDIMENT", &Calc::m_longTerm, &EBSClongTerm::m_gammaS),
      Real("LONGTERM SHIELDSPARAMETER", &Calc::m_longTerm, &EBSClongTerm::m_shields),
      Real("LONGTERM MANNINGSN", &Calc::m_longTerm, &EBSClongTerm::m_n),
      Real("LONGTERM AVERAGECHANNELVELOCITY", &Calc::m_longTerm, &EBSClongTerm::m_v),
      Real("LONGTERM HYDRAULICRADIUS", &Calc::m_longTerm, &EBSClongTerm::m_r),
      Real("LONGTERM D50", &Calc::m_longTerm, &EBSClongTerm::m_d50),
      Real("LONGTERM D84", &Calc::m_longTerm, &EBSClongTerm::m_d84),
      Real("LONGTERM D90", &Calc::m_longTerm, &EBSClongTerm::m_d90),
      Real("LONGTERM A", &Calc::m_longTerm, &EBSClongTerm::m_a),
      Real("LONGTERM B", &Calc::m_longTerm, &EBSClongTerm::m_b),
      Real("LONGTERM C", &Calc::m_longTerm, &EBSClongTerm::m_c),
      Real("LONGTERM SEDIMENTPERUNITWIDTH", &Calc::m_longTerm, &EBSClongTerm::m_qs),
      Real("LONGTERM AVERAGECHANNELDEPTH", &Calc::m_longTerm, &EBSClongTerm::m_y),
      Real("LONGTERM SLOPE", &Calc::m_longTerm, &EBSClongTerm::m_s0),
      Real("LONGTERM SEDIMENTSUPPLYFUTURE", &Calc::m_longTerm, &EBSClongTerm::m_supplyFuture),
      Real("LONGTERM SEDIMENTSUPPLYCURRENT", &Calc::m_longTerm, &EBSClongTerm::m_supplyCurrent),
      Real("LONGTERM DISTANCEUPSTREAMOFBASE", &Calc::m_longTerm, &EBSClongTerm::m_distance),
      Real("LONGTERM PERCENTMATERIALCOARSER", &Calc::m_longTerm, &EBSClongTerm::m_percentCoarser),
      Real("LONGTERM DISCHARGEUNITWIDTH", &Calc::m_longTerm, &EBSClongTerm::m_q),
      Real("PIER ANGLEOFATTACK", &Calc::m_pier, &EBSCPier::m_theta),
      Real("PIER HEIGHTOFPILECAPABOVEBED", &Calc::m_pier, &EBSCPier::m_h0),
      Real("PIER PILECAPTHICKNESS", &Calc::m_pier, &EBSCPier::m_t),
      Real("PIER DISTANCEBETWEENEDGEANDPIER", &Calc::m_pier, &EBSCPier::m_f),
      Real("PIER PIERWIDTH", &Calc::m_pier, &EBSCPier::m_width),
      Real("PIER DEPTHUPSTREAM", &Calc::m_pier, &EBSCPier::m_y1),
      Real("PIER VELOCITYUPSTREAM", &Calc::m_pier, &EBSCPier::m_v1),
      Real("PIER PILECAPWIDTH", &Calc::m_pier, &EBSCPier::m_bpc),
      Real("PIER PILEWIDTH", &Calc::m_pier, &EBSCPier::m_pileWidth),
      Real("PIER SPACING", &Calc::m_pier, &EBSCPier::m_s),
      Real("PIER D50", &Calc::m_pier, &EBSCPier::m_d50),
      Real("PIER D84", &Calc::m_pier, &EBSCPier::m_d84),
      Real("PIER FROUDENUMBER", &Calc::m_pier, &EBSCPier::m_froude),
      Real("PIER PIERLENGTH", &Calc::m_pier, &EBSCPier::m_length),
      Real("SPECIAL ANGLEOFATTACK", &Calc::m_special, &EBSCSpecial::m_theta),
      Real("SPECIAL LOVERA", &Calc::m_special, &EBSCSpecial::m_lOverA),
      Real("SPECIAL DEPTHUPSTREAM", &Calc::m_special, &EBSCSpecial::m_y1),
      Real("SPECIAL VELOCITYUPSTREAM", &Calc::m_special, &EBSCSpecial::m_v1),
      Real("SPECIAL UNITWEIGHTSEDIMENT", &Calc::m_special, &EBSCSpecial::m_gammaS),
      Real("SPECIAL UNITWEIGHTWATER", &Calc::m_special, &EBSCSpecial::m_gammaW),
      Real("SPECIAL D50", &Calc::m_special, &EBSCSpecial::m_d50),
      Real("SPECIAL D84", &Calc::m_special, &EBSCSpecial::m_d84),
      Real("SPECIAL PIERWIDTH", &Calc::m_special, &EBSCSpecial::m_width),
      Real("SPECIAL PIERLENGTH", &Calc::m_special, &EBSCSpecial::m_length),
      Real("SPECIAL PARTICLEFROUDENUMBER", &Calc::m_special, &EBSCSpecial::m_particleFroude),
      Real("SPECIAL SEDIMENTGRADATIONCOEF", &Calc::m_special, &EBSCSpecial::m_sigma),
      Real("SPECIAL CRITICALVELOCITY", &Calc::m_special, &EBSCSpecial::m_vc),
      Real("SPECIAL SMALLESTNONMOVING", &Calc::m_special, &EBSCSpecial::m_dm),
      Real("SPECIAL AVERAGEDEPTHCONTRACTED", &Calc::m_special, &EBSCSpecial::m_y2),
      Real("SPECIAL FLOWCONTRACTED", &Calc::m_special, &EBSCSpecial::m_q2),
      Real("SPECIAL WIDTHCONTRACTED", &Calc::m_special, &EBSCSpecial::m_w2),
      SpecialContractionReal("SPECIAL FLOWUPSTREAM", &EBSCContraction::m_q1),
      SpecialContractionReal("SPECIAL WIDTHUPSTREAM", &EBSCContraction::m_w1),
      SpecialContractionReal("SPECIAL CHANNELSLOPE", &EBSCContraction::m_s1),
      Real("SPECIAL FLOWSEPARATIONTHICKNESS", &Calc::m_special, &EBSCSpecial::m_tSep),
      Real("SPECIAL VERTICALOPENING", &Calc::m_special, &EBSCSpecial::m_hb),
      Real("SPECIAL DECKTHICKNESS", &Calc::m_special, &EBSCSpecial::m_deckThickness),
      Real("SPECIAL FLOWDURATION", &Calc::m_special, &EBSCSpecial::m_flowDuration),
      Real("SPECIAL INITIALEROSIONRATE", &Calc::m_special, &EBSCSpecial::m_erosionRate),
  });
}

TEST(BridgeScourCalc, SpecialConditionsCardsAlsoSetTheirContractionScour) {
  EBridgeScourCalc calc;
  ASSERT_TRUE(ReadBlock(
      "BRIDGESCOURCALC\n\tSPECIAL\nDEPTHUPSTREAM 0.123456789\nVELOCITYUPSTREAM 3.7e-8\n"
      "UNITWEIGHTSEDIMENT 165.5\nUNITWEIGHTWATER 62.3\nD50 0.0021\nFLOWCONTRACTED 1234.5\n"
      "WIDTHCONTRACTED 88.25\n\tENDSPECIAL\nENDBRIDGESCOURCALC\n",
      calc));
  const BridgeScour::EBSCSpecial& special = calc.m_special;
  const BridgeScour::EBSCContraction& contraction = special.m_contraction;
  EXPECT_EQ(special.m_y1, 0.123456789);
  EXPECT_EQ(contraction.m_y1, 0.123456789);
  EXPECT_EQ(special.m_v1, 3.7e-8);
  EXPECT_EQ(contraction.m_v1, 3.7e-8);
  EXPECT_EQ(contraction.m_gammaS, 165.5);
  EXPECT_EQ(contraction.m_gamma, 62.3);
  EXPECT_EQ(contraction.m_d50, 0.0021);
  EXPECT_EQ(contraction.m_q2, 1234.5);
  EXPECT_EQ(contraction.m_w2, 88.25);
  EXPECT_EQ(special.m_w2, 88.25);
}

TEST(BridgeScourCalc, OldBlockReadsWithDefaultsForTheNewCards) {
  EBridgeScourCalc calc;
  calc.SetNotes("left over");
  calc.m_contraction.m_gamma = 50.0;
  calc.m_contraction.m_gammaS = 150.0;
  calc.m_longTerm.m_userDefinedQs = true;
  calc.m_special.m_flowDuration = 3.0;
  calc.m_special.m_erosionRate = 1.0;
  ASSERT_TRUE(ReadBlock(Fixture("old_calculator_block.txt"), calc));
  EXPECT_EQ(calc.GetName(), "Pier 2 at Sta. 14+00");
  EXPECT_EQ(calc.m_contraction.m_gamma, 62.4);
  EXPECT_EQ(calc.m_contraction.m_gammaS, 165.0);
  EXPECT_FALSE(calc.m_longTerm.m_userDefinedQs);
  EXPECT_EQ(calc.m_special.m_flowDuration, 0.0);
  EXPECT_EQ(calc.m_special.m_erosionRate, 0.0);
  EXPECT_EQ(calc.GetNotes(), "");
}

TEST(BridgeScourCalc, ReaderCasesOfTheOldBlock) {
  EBridgeScourCalc calc;
  ASSERT_TRUE(ReadBlock(Fixture("old_calculator_block.txt"), calc));
  // A lower-case keyword selects the pier.
  EXPECT_EQ(calc.m_componentIndex, 3);
  EXPECT_EQ(calc.GetMethodNames(),
            (std::vector<std::string>{"Complex Piers", "HEC-18", "Florida DOT", "All Methods"}));
  // The D50 card of the outer block reached no component.
  EXPECT_EQ(calc.m_abutment.m_d50, 0.0);
  EXPECT_EQ(calc.m_contraction.m_d50, 0.0);
  EXPECT_EQ(calc.m_longTerm.m_d50, 0.0);
  EXPECT_EQ(calc.m_pier.m_d50, 0.0);
  EXPECT_EQ(calc.m_special.m_d50, 0.0);
  // SCOREDEPTH is skipped; the results SCOURDEPTH and SHEARSTRESS are kept as stored, so
  // that a save gives them back; AVEDEPTH and the LONGTERM DEPTHUPSTREAM are read.
  EXPECT_EQ(calc.m_special.GetScourDepth(), 7.7);
  EXPECT_EQ(calc.m_longTerm.m_tau, 4.25);
  EXPECT_EQ(calc.m_abutment.m_ya, 3.5);
  EXPECT_EQ(calc.m_longTerm.m_y, 5.5);
  EXPECT_EQ(calc.m_longTerm.m_qs, 0.0005);
}

TEST(BridgeScourCalc, ComponentIndexOutsideTheComponentsIsKept) {
  EBridgeScourCalc calc;
  ASSERT_TRUE(ReadBlock("BRIDGESCOURCALC\n\tBRIDGESCOURLOCATION 7\nENDBRIDGESCOURCALC\n", calc));
  EXPECT_EQ(calc.m_componentIndex, 7);
  EXPECT_FALSE(calc.CheckInput());
  EXPECT_FALSE(calc.Compute());
  EXPECT_TRUE(calc.GetMethodNames().empty());
  EXPECT_EQ(calc.GetMethodIndex(), 0);
  calc.SetMethodIndex(2);
  EXPECT_EQ(calc.m_abutment.m_methodIndex, 0);
  EXPECT_EQ(calc.m_contraction.m_methodIndex, 0);
  EXPECT_EQ(calc.m_longTerm.m_methodIndex, 0);
  EXPECT_EQ(calc.m_pier.m_methodIndex, 1);
  EXPECT_EQ(calc.m_special.m_caseIndex, 0);
  EXPECT_NE(Written(calc).find("\tBRIDGESCOURLOCATION 7\n"), std::string::npos);
}

namespace {

struct ScourRangeCase {
  const char* name;
  int component;
  void (*set)(EBridgeScourCalc&, double);
  double (*read)(const EBridgeScourCalc&);
  double value;
  const char* keyword;
  const char* message;  // null: the component's method shows no row of the input
};

class ScourRangeTest : public ::testing::TestWithParam<ScourRangeCase> {};

}  // namespace

// An input of the component in use read outside its range is noted once, naming its card,
// kept as read and written back unchanged; computing is refused naming the field, also for
// a row the component's default method does not show once its method shows it. An input
// that the method chosen does not show is kept but neither noted nor refused.
TEST_P(ScourRangeTest, InputReadOutsideItsRangeIsKeptNotedAndRefused) {
  const ScourRangeCase& c = GetParam();
  EBridgeScourCalc written;
  written.m_componentIndex = c.component;
  c.set(written, c.value);
  const std::string text = Written(written);
  EBridgeScourCalc calc;
  KeywordCards::CardReadReport report;
  {
    const KeywordCards::CardReadReport::Scope scope(report);
    ASSERT_TRUE(ReadBlock(text, calc));
  }
  // A card holds its value to a relative 1e-9.
  EXPECT_NEAR(c.read(calc), c.value, 1e-9 * std::fabs(c.value));
  EXPECT_EQ(Written(calc), text);
  if (c.message == nullptr) {
    EXPECT_TRUE(report.Problems().empty());
    EXPECT_EQ(calc.RangeProblem(), "");
    return;
  }
  EXPECT_EQ(report.Problems(),
            std::vector<std::string>{std::string("The card ") + c.keyword + " holds " +
                                     TextHelpers::FormatCardReal(c.value) +
                                     ", which is outside its range; it was kept as it stands. " +
                                     c.message});
  EXPECT_FALSE(calc.CheckInput());
  TestSupport::MessageCollector messages;
  EXPECT_FALSE(calc.Compute());
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text, c.message);
  EXPECT_EQ(Written(calc), text);
}

// A count of piles that no group holds (NUMCOLS 2147483647) is kept as read, so that the save
// writes it back, and noted with its card; a count within bounds is not.
TEST(ScourPileCounts, ACountOutOfBoundsIsKeptAndNoted) {
  EBridgeScourCalc written;
  written.m_componentIndex = BridgeScour::kPier;
  written.m_pier.m_columns = 2147483647;
  written.m_pier.m_rows = 4;
  const std::string text = Written(written);
  EBridgeScourCalc calc;
  KeywordCards::CardReadReport report;
  {
    const KeywordCards::CardReadReport::Scope scope(report);
    ASSERT_TRUE(ReadBlock(text, calc));
  }
  EXPECT_EQ(calc.m_pier.m_columns, 2147483647);
  EXPECT_EQ(calc.m_pier.m_rows, 4);
  EXPECT_EQ(Written(calc), text);
  EXPECT_EQ(report.Problems(),
            std::vector<std::string>{
                "The count NUMCOLS 2147483647 is outside 0 to 100000; it was kept as it stands."});
  EXPECT_FALSE(report.ChangedData());
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ScourRangeTest,
    ::testing::Values(
        ScourRangeCase{"AbutmentObstructedFlow", BridgeScour::kAbutment,
                       [](EBridgeScourCalc& s, double v) { s.m_abutment.m_qe = v; },
                       [](const EBridgeScourCalc& s) { return s.m_abutment.m_qe; }, 12345678.9,
                       "FLOWOBSTRUCTED",
                       "Flow Obstructed by Abutment and Approach Embankment must be from 0 to "
                       "10000000 cfs."},
        ScourRangeCase{"AbutmentFloodPlainWidth", BridgeScour::kAbutment,
                       [](EBridgeScourCalc& s, double v) {
                         s.m_abutment.m_methodIndex = 2;
                         s.m_abutment.m_bf = v;
                       },
                       [](const EBridgeScourCalc& s) { return s.m_abutment.m_bf; }, -3.7e-8,
                       "FLOODPLAINWIDTH", "Width of Flood Plain must be from 0 to 100000 ft."},
        ScourRangeCase{"ContractionDepth", BridgeScour::kContraction,
                       [](EBridgeScourCalc& s, double v) { s.m_contraction.m_y1 = v; },
                       [](const EBridgeScourCalc& s) { return s.m_contraction.m_y1; },
                       1000.123456789, "DEPTHUPSTREAM",
                       "Average Depth Upstream of Contraction must be from 0 to 1000 ft."},
        ScourRangeCase{"ContractionUpstreamWidth", BridgeScour::kContraction,
                       [](EBridgeScourCalc& s, double v) {
                         s.m_contraction = ScourCases::C1();
                         s.m_contraction.m_w1 = v;
                       },
                       [](const EBridgeScourCalc& s) { return s.m_contraction.m_w1; }, -0.123456789,
                       "WIDTHUPSTREAM",
                       "Width Upstream that is Transporting Sediment must be from 0 to 100000 ft."},
        ScourRangeCase{"LongTermD50", BridgeScour::kLongTerm,
                       [](EBridgeScourCalc& s, double v) {
                         s.m_longTerm.m_methodIndex = 1;
                         s.m_longTerm.m_slopeEquation = 1;
                         s.m_longTerm.m_d50 = v;
                       },
                       [](const EBridgeScourCalc& s) { return s.m_longTerm.m_d50; }, 50.123456789,
                       "D50", "D50 must be from 0 to 50 ft."},
        ScourRangeCase{"LongTermUnitWeight", BridgeScour::kLongTerm,
                       [](EBridgeScourCalc& s, double v) { s.m_longTerm.m_gammaW = v; },
                       [](const EBridgeScourCalc& s) { return s.m_longTerm.m_gammaW; }, 1000.5,
                       "UNITWEIGHTWATER",
                       "Unit Weight of Water must be from 56.16 to 93.6 lb/ft^3."},
        ScourRangeCase{"AbutmentManningsN", BridgeScour::kAbutment,
                       [](EBridgeScourCalc& s, double v) {
                         s.m_abutment = ScourCases::A5();
                         s.m_abutment.m_n = v;
                       },
                       [](const EBridgeScourCalc& s) { return s.m_abutment.m_n; }, 1000.0,
                       "MANNINGSN", "Manning's n must be more than 0 and at most 0.5."},
        // The bridge scour's n bounds natural channels and floodplains, not the channel's
        // sheet flows: 10 and 0.51 lie beyond it, a negative n below it.
        ScourRangeCase{"AbutmentManningsNAboveNaturalChannels", BridgeScour::kAbutment,
                       [](EBridgeScourCalc& s, double v) {
                         s.m_abutment = ScourCases::A5();
                         s.m_abutment.m_n = v;
                       },
                       [](const EBridgeScourCalc& s) { return s.m_abutment.m_n; }, 0.51,
                       "MANNINGSN", "Manning's n must be more than 0 and at most 0.5."},
        ScourRangeCase{"AbutmentManningsNNegative", BridgeScour::kAbutment,
                       [](EBridgeScourCalc& s, double v) {
                         s.m_abutment = ScourCases::A5();
                         s.m_abutment.m_n = v;
                       },
                       [](const EBridgeScourCalc& s) { return s.m_abutment.m_n; }, -3.7e-8,
                       "MANNINGSN", "Manning's n must be more than 0 and at most 0.5."},
        ScourRangeCase{"LongTermManningsNAtTheChannelsMaximum", BridgeScour::kLongTerm,
                       [](EBridgeScourCalc& s, double v) {
                         s.m_longTerm = ScourCases::NoSupply(0);
                         s.m_longTerm.m_n = v;
                       },
                       [](const EBridgeScourCalc& s) { return s.m_longTerm.m_n; }, 10.0,
                       "MANNINGSN", "Manning's n Value must be more than 0 and at most 0.5."},
        ScourRangeCase{"LongTermManningsN", BridgeScour::kLongTerm,
                       [](EBridgeScourCalc& s, double v) {
                         s.m_longTerm = ScourCases::NoSupply(0);
                         s.m_longTerm.m_n = v;
                       },
                       [](const EBridgeScourCalc& s) { return s.m_longTerm.m_n; }, 10.000000037,
                       "MANNINGSN", "Manning's n Value must be more than 0 and at most 0.5."},
        ScourRangeCase{"PierVelocity", BridgeScour::kPier,
                       [](EBridgeScourCalc& s, double v) { s.m_pier.m_v1 = v; },
                       [](const EBridgeScourCalc& s) { return s.m_pier.m_v1; }, 1e6,
                       "VELOCITYUPSTREAM", "Velocity upstream of pier must be from 0 to 100 ft/s."},
        ScourRangeCase{"PierLength", BridgeScour::kPier,
                       [](EBridgeScourCalc& s, double v) {
                         s.m_pier = ScourCases::P1();
                         s.m_pier.m_length = v;
                       },
                       [](const EBridgeScourCalc& s) { return s.m_pier.m_length; }, 10000.123456789,
                       "PIERLENGTH", "Length of Pier must be from 0 to 10000 ft."},
        ScourRangeCase{"PierCapWidth", BridgeScour::kPier,
                       [](EBridgeScourCalc& s, double v) {
                         s.m_pier = ScourCases::P4();
                         s.m_pier.m_bpc = v;
                       },
                       [](const EBridgeScourCalc& s) { return s.m_pier.m_bpc; }, -3.7e-8,
                       "PILECAPWIDTH", "Pile Cap Width must be from 0 to 100000 ft."},
        ScourRangeCase{"PierPileWidth", BridgeScour::kPier,
                       [](EBridgeScourCalc& s, double v) {
                         s.m_pier = ScourCases::P4();
                         s.m_pier.m_pileWidth = v;
                       },
                       [](const EBridgeScourCalc& s) { return s.m_pier.m_pileWidth; }, -0.123456789,
                       "PILEWIDTH", "Individual Pile Width must be from 0 to 100000 ft."},
        ScourRangeCase{"PierBedD84", BridgeScour::kPier,
                       [](EBridgeScourCalc& s, double v) {
                         s.m_pier = ScourCases::P3();
                         s.m_pier.m_d84 = v;
                       },
                       [](const EBridgeScourCalc& s) { return s.m_pier.m_d84; }, 50.123456789,
                       "D84", "D84 must be from 0 to 50 ft."},
        ScourRangeCase{"PierFloridaDotD50", BridgeScour::kPier,
                       [](EBridgeScourCalc& s, double v) {
                         s.m_pier = ScourCases::P5();
                         s.m_pier.m_d50 = v;
                       },
                       [](const EBridgeScourCalc& s) { return s.m_pier.m_d50; }, 50.123456789,
                       "D50", "D50 must be from 0 to 50 ft."},
        ScourRangeCase{"SpecialVelocity", BridgeScour::kSpecial,
                       [](EBridgeScourCalc& s, double v) { s.m_special.m_v1 = v; },
                       [](const EBridgeScourCalc& s) { return s.m_special.m_v1; }, 100.123456789,
                       "VELOCITYUPSTREAM", "Average Velocity Upstream must be from 0 to 100 ft/s."},
        ScourRangeCase{"SpecialUpstreamFlow", BridgeScour::kSpecial,
                       [](EBridgeScourCalc& s, double v) {
                         s.m_special.m_caseIndex = 2;
                         s.m_special.m_contraction.m_q1 = v;
                       },
                       [](const EBridgeScourCalc& s) { return s.m_special.m_contraction.m_q1; },
                       -3.7e-8, "FLOWUPSTREAM",
                       "Flow in Upstream Section must be from 0 to 10000000 cfs."},
        // Froehlich's method shows no flood plain width, nor armoring a D50.
        ScourRangeCase{"UnusedAbutmentWidth", BridgeScour::kAbutment,
                       [](EBridgeScourCalc& s, double v) { s.m_abutment.m_bf = v; },
                       [](const EBridgeScourCalc& s) { return s.m_abutment.m_bf; }, -3.7e-8,
                       "FLOODPLAINWIDTH", nullptr},
        // HEC-18 shows no D50; an exposed pile cap no D84.
        ScourRangeCase{"UnusedPierD50", BridgeScour::kPier,
                       [](EBridgeScourCalc& s, double v) {
                         s.m_pier = ScourCases::P1();
                         s.m_pier.m_d50 = v;
                       },
                       [](const EBridgeScourCalc& s) { return s.m_pier.m_d50; }, 50.123456789,
                       "D50", nullptr},
        ScourRangeCase{"UnusedPierD84", BridgeScour::kPier,
                       [](EBridgeScourCalc& s, double v) {
                         s.m_pier = ScourCases::P4();
                         s.m_pier.m_d84 = v;
                       },
                       [](const EBridgeScourCalc& s) { return s.m_pier.m_d84; }, 60.0, "D84",
                       nullptr},
        ScourRangeCase{"UnusedLongTermD50", BridgeScour::kLongTerm,
                       [](EBridgeScourCalc& s, double v) { s.m_longTerm.m_d50 = v; },
                       [](const EBridgeScourCalc& s) { return s.m_longTerm.m_d50; }, 50.123456789,
                       "D50", nullptr}),
    [](const ::testing::TestParamInfo<ScourRangeCase>& info) { return info.param.name; });

// A complete case computes; with one input outside its range the analysis refuses and the
// page shows the range, naming the row, in place of its results.
TEST(BridgeScourCalc, APageShowsAnInputOutsideItsRangeInPlaceOfResults) {
  struct Case {
    const char* name;
    void (*make)(EBridgeScourCalc&);
    void (*damage)(EBridgeScourCalc&);
    BridgeScour::EScourPage (*page)(EBridgeScourCalc&);
    const char* message;
  };
  const Case cases[] = {
      {"abutment",
       [](EBridgeScourCalc& s) {
         s.m_componentIndex = BridgeScour::kAbutment;
         s.m_abutment = ScourCases::A1();
       },
       [](EBridgeScourCalc& s) { s.m_abutment.m_qe = 2e7; },
       [](EBridgeScourCalc& s) { return BridgeScour::AbutmentPageRows(s.m_abutment, false); },
       "Flow Obstructed by Abutment and Approach Embankment must be from 0 to 10000000 cfs."},
      {"contraction",
       [](EBridgeScourCalc& s) {
         s.m_componentIndex = BridgeScour::kContraction;
         s.m_contraction = ScourCases::C1();
       },
       [](EBridgeScourCalc& s) { s.m_contraction.m_w1 = 1e6; },
       [](EBridgeScourCalc& s) { return BridgeScour::ContractionPageRows(s.m_contraction, false); },
       "Width Upstream that is Transporting Sediment must be from 0 to 100000 ft."},
      {"long-term",
       [](EBridgeScourCalc& s) {
         s.m_componentIndex = BridgeScour::kLongTerm;
         s.m_longTerm = ScourCases::L1();
       },
       [](EBridgeScourCalc& s) { s.m_longTerm.m_gammaW = 1500.0; },
       [](EBridgeScourCalc& s) { return BridgeScour::LongTermPageRows(s.m_longTerm, false); },
       "Unit Weight of Water must be from 56.16 to 93.6 lb/ft^3."},
      {"special",
       [](EBridgeScourCalc& s) {
         s.m_componentIndex = BridgeScour::kSpecial;
         s.m_special = ScourCases::S1();
       },
       [](EBridgeScourCalc& s) { s.m_special.m_d84 = 60.0; },
       [](EBridgeScourCalc& s) { return BridgeScour::SpecialPageRows(s.m_special, false); },
       "D84 must be from 0 to 50 ft."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EBridgeScourCalc calc;
    c.make(calc);
    TestSupport::MessageCollector messages;
    EXPECT_TRUE(calc.Compute());
    EXPECT_NE(ScourCases::Labels(c.page(calc)).back(), c.message);
    c.damage(calc);
    EXPECT_FALSE(calc.Compute());
    EXPECT_EQ(ScourCases::Labels(c.page(calc)).back(), c.message);
    ASSERT_FALSE(messages.Messages().empty());
    EXPECT_EQ(messages.Messages().back().text, c.message);
  }
}

TEST(BridgeScourCalc, MethodIndexBelongsToTheSelectedComponent) {
  EBridgeScourCalc calc;
  calc.SetMethodIndex(2);
  calc.m_componentIndex = 1;
  EXPECT_EQ(calc.GetMethodIndex(), 0);
  calc.SetMethodIndex(1);
  EXPECT_EQ(calc.m_contraction.m_methodIndex, 1);
  EXPECT_EQ(calc.m_abutment.m_methodIndex, 2);
  calc.m_componentIndex = 0;
  EXPECT_EQ(calc.GetMethodIndex(), 2);
  calc.m_componentIndex = 4;
  calc.SetMethodIndex(2);
  EXPECT_EQ(calc.m_special.m_caseIndex, 2);
  EXPECT_EQ(calc.m_longTerm.m_methodIndex, 0);
}

TEST(BridgeScourCalc, CopiesAndClonesKeepEverything) {
  const EBridgeScourCalc calc = EveryInputSet();
  EBridgeScourCalc copy;
  copy = calc;
  EXPECT_EQ(Written(copy), Written(calc));
  const std::unique_ptr<ZovCalcs::EZovCalcs> clone = calc.Clone();
  const auto* cloned = dynamic_cast<const EBridgeScourCalc*>(clone.get());
  ASSERT_NE(cloned, nullptr);
  EXPECT_EQ(Written(*cloned), Written(calc));
}

TEST(BridgeScourCalc, BlockCutInsideASubBlockReadsFalseKeepingWhatWasRead) {
  const std::string whole = Written(EveryInputSet());
  const std::string cut = whole.substr(0, whole.find("\tENDLONGTERM"));
  EBridgeScourCalc calc;
  EXPECT_FALSE(ReadBlock(cut, calc));
  EXPECT_EQ(calc.m_componentIndex, 2);
  EXPECT_EQ(calc.m_contraction.m_methodIndex, 1);
  EXPECT_EQ(calc.m_longTerm.m_slopeEquation, 2);
  EXPECT_EQ(calc.GetName(), "Bridge 7 ''north''");
}

TEST(BridgeScourCalc, WriteToARefusingStreamFails) {
  TestSupport::TempDir dir;
  TestSupport::WriteWholeFile(dir.File("read-only.kvn"), "");
  std::FILE* readOnly = std::fopen(dir.File("read-only.kvn").c_str(), "r");
  ASSERT_NE(readOnly, nullptr);
  const EBridgeScourCalc calc;
  EXPECT_FALSE(calc.WriteToFile(readOnly));
  EXPECT_FALSE(calc.m_special.WriteToFile(readOnly));
  std::fclose(readOnly);
}

TEST_F(BridgeScourProjectTest, CutFileIsReportedIncomplete) {
  TestSupport::TempDir dir;
  const std::string whole = Fixture("abutment_froehlich.kvn");
  TestSupport::WriteWholeFile(dir.File("cut.kvn"), whole.substr(0, whole.find("\tPIER")));
  TestSupport::MessageCollector messages;
  EXPECT_FALSE(EKorvaneProject::OpenFile(dir.File("cut.kvn")));
  ASSERT_EQ(EKorvaneProject::GetNumCalcs(), 1);
  EXPECT_EQ(EKorvaneProject::GetCalcAt(0)->GetName(), "Abutment at Sta. 3+20");
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_NE(messages.Messages()[0].text.find("incomplete"), std::string::npos);
}

TEST_F(BridgeScourProjectTest, ComputedProjectWritesTheFroehlichResults) {
  // What a batch run does: read the project, compute every analysis, write it.
  ASSERT_TRUE(EKorvaneProject::OpenFile(TestSupport::TestDataPath("scour/abutment_froehlich.kvn")));
  ASSERT_EQ(EKorvaneProject::GetNumCalcs(), 1);
  ASSERT_TRUE(EKorvaneProject::IsCalcAvailable(0));
  EXPECT_TRUE(EKorvaneProject::GetCalcAt(0)->Compute());
  ScratchFile file;
  ASSERT_TRUE(EKorvaneProject::Write(file.get()));
  const std::string written = file.Contents();
  const std::pair<const char*, double> cards[] = {{"\t\tFROUDE             ", 0.344895},
                                                  {"\t\tVE                 ", 3.657143},
                                                  {"\t\tFLOWAREA           ", 262.5},
                                                  {"\t\tSHAPECOEF          ", 1.0},
                                                  {"\t\tANGLECOEF          ", 0.967857}};
  for (const auto& [card, value] : cards) {
    EXPECT_TRUE(TestSupport::HasCardNear(written, card, value, 5e-7)) << card << value;
  }
}

TEST_F(BridgeScourProjectTest, ComputedProjectWritesThePierAndUnusualConditionResults) {
  ASSERT_TRUE(EKorvaneProject::OpenFile(TestSupport::TestDataPath("scour/pier_and_unusual.kvn")));
  ASSERT_EQ(EKorvaneProject::GetNumCalcs(), 2);
  EXPECT_TRUE(EKorvaneProject::GetCalcAt(0)->Compute());
  EXPECT_TRUE(EKorvaneProject::GetCalcAt(1)->Compute());
  ScratchFile file;
  ASSERT_TRUE(EKorvaneProject::Write(file.get()));
  const std::string written = file.Contents();
  const std::pair<const char*, double> cards[] = {{"\t\tFROUDENUMBER       ", 0.580348},
                                                  {"LOVERA               ", 1.0},
                                                  {"PARTICLEFROUDENUMBER ", 2.158965},
                                                  {"SEDIMENTGRADATIONCOEF ", 1.700061},
                                                  {"SCOURDEPTH           ", 4.951411}};
  for (const auto& [card, value] : cards) {
    EXPECT_TRUE(TestSupport::HasCardNear(written, card, value, 5e-7)) << card << value;
  }
}

// A compute with messages (a batch run's) names each result that the relations put beyond
// every real channel, as the page does: the abutment's clear-water depth of 2,312 ft (by
// hand) and what follows from it; an ordinary floodplain computes without a word.
TEST(BridgeScourCalc, AComputeNamesTheResultsBeyondEveryChannel) {
  EBridgeScourCalc calc;
  calc.m_componentIndex = BridgeScour::kAbutment;
  calc.m_abutment = ScourCases::A5();
  {
    TestSupport::MessageCollector messages;
    EXPECT_TRUE(calc.Compute());
    EXPECT_TRUE(messages.Messages().empty());
  }
  calc.m_abutment = ScourCases::AbutmentBeyondEveryChannel();
  TestSupport::MessageCollector messages;
  EXPECT_TRUE(calc.Compute());
  ASSERT_EQ(messages.Messages().size(), 3u);
  const double yc = ScourCases::AbutmentBeyondEveryChannelDepth();
  // Six significant digits: within half a unit of the last one shown.
  EXPECT_NEAR(
      ScourCases::BeyondEveryChannelDepth(messages.Messages()[0].text,
                                          "Flow Depth including Contraction Scour", "ft", "1000"),
      yc, 0.006);
  EXPECT_NEAR(
      ScourCases::BeyondEveryChannelDepth(messages.Messages()[2].text,
                                          "Scour Hole Depth by the NCHRP method", "ft", "1000"),
      yc - 100.0, 0.006);
  EXPECT_EQ(calc.ResultNotes().size(), 3u);
}
