// The bridge scour reference cases that the page tests enter, and what the page tests
// read from a page's rows.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "calcs/scour/BSCAbutment.h"
#include "calcs/scour/BSCContraction.h"
#include "calcs/scour/BSCPier.h"
#include "calcs/scour/BSCUnusualConditions.h"
#include "calcs/scour/BSClongTerm.h"
#include "calcs/scour/ScourInputs.h"
#include "calcs/scour/ScourPageRows.h"
#include "tests/common/TestSupport.h"

namespace ScourCases {

// Froehlich's method, vertical wall: an 80 ft embankment at 70 degrees obstructing
// 960 cfs over 262.5 ft².
inline BridgeScour::EBSCAbutment A1() {
  BridgeScour::EBSCAbutment a;
  a.m_methodIndex = 0;
  a.m_abutmentType = 0;
  a.m_lc = 80.0;
  a.m_theta = 70.0;
  a.m_lPrime = 75.0;
  a.m_qe = 960.0;
  a.m_ae = 262.5;
  return a;
}

// NCHRP, spill-through: 600 ft on a 1000 ft floodplain, q1 5.7 and q2 10.1 cfs/ft.
inline BridgeScour::EBSCAbutment A4() {
  BridgeScour::EBSCAbutment a;
  a.m_methodIndex = 2;
  a.m_abutmentType = 2;
  a.m_theta = 90.0;
  a.m_lc = 600.0;
  a.m_bf = 1000.0;
  a.m_y0 = 3.5;
  a.m_y1 = 3.5;
  a.m_q1 = 5.7;
  a.m_q2 = 10.1;
  a.m_d50 = 0.001;
  return a;
}

// A4 on a cohesive floodplain: n 0.025, τc 0.04 lb/ft², γw 62.4 lb/ft³.
inline BridgeScour::EBSCAbutment A5() {
  BridgeScour::EBSCAbutment a = A4();
  a.m_defineShear = true;
  a.m_n = 0.025;
  a.m_tauC = 0.04;
  a.m_gammaW = 62.4;
  return a;
}

// A cohesive floodplain so soft (τc 0.001 lb/ft²) under 500 cfs/ft, at n 0.1, that the
// clear-water relation puts the flow 2,312 ft deep: q1 = q2, so condition b's spill-through
// factor is 1.0, and 100 ft of water at 5 ft/s leave a 0.05-ft bed clear water.
inline BridgeScour::EBSCAbutment AbutmentBeyondEveryChannel() {
  BridgeScour::EBSCAbutment a = A5();
  a.m_y0 = 100.0;
  a.m_y1 = 100.0;
  a.m_q1 = 500.0;
  a.m_q2 = 500.0;
  a.m_d50 = 0.05;
  a.m_n = 0.1;
  a.m_tauC = 0.001;
  return a;
}

// The clear-water flow depth of AbutmentBeyondEveryChannel by hand (ft):
// ycw = (n q2 / 1.486)^(6/7) (γw / τc)^(3/7).
inline double AbutmentBeyondEveryChannelDepth() {
  return std::pow(0.1 * 500.0 / 1.486, 6.0 / 7.0) * std::pow(62.4 / 0.001, 3.0 / 7.0);
}

// The depth (in the unit named) that a note on a result beyond every real channel gives for
// the label; NaN, with a failure, when the note does not say so in those words.
inline double BeyondEveryChannelDepth(const std::string& note, const std::string& label,
                                      const std::string& unit, const std::string& bound) {
  const std::string head = label + " of ";
  const std::string tail = " " + unit +
                           " lies beyond every real channel, none of which is deeper than " +
                           bound + " " + unit + ": check the inputs";
  if (note.rfind(head, 0) != 0 || note.size() < head.size() + tail.size() ||
      note.compare(note.size() - tail.size(), tail.size(), tail) != 0) {
    ADD_FAILURE() << "not a note on " << label << ": " << note;
    return std::nan("");
  }
  return std::stod(note.substr(head.size(), note.size() - head.size() - tail.size()));
}

// The warnings of a page, top to bottom.
inline std::vector<std::string> PageWarnings(const BridgeScour::EScourPage& page) {
  std::vector<std::string> warnings;
  for (const BridgeScour::EScourPageRow& row : page.rows) {
    if (row.kind == BridgeScour::PageRowKind::kWarning) {
      warnings.push_back(row.label);
    }
  }
  return warnings;
}

// Live bed: 27300 cfs through a contraction from 322 ft to 118.25 ft.
inline BridgeScour::EBSCContraction C1() {
  BridgeScour::EBSCContraction c;
  c.m_methodIndex = 0;
  c.m_y1 = 8.6;
  c.m_d50 = 0.0023;
  c.m_v1 = 9.86;
  c.m_y0 = 7.1;
  c.m_temperature = 60.0;
  c.m_s1 = 0.004;
  c.m_q2 = 27300.0;
  c.m_q1 = 27300.0;
  c.m_w2 = 118.25;
  c.m_w1 = 322.0;
  return c;
}

// All methods: 13012 cfs in a 300 ft contracted section (a live bed).
inline BridgeScour::EBSCContraction C2() {
  BridgeScour::EBSCContraction c = C1();
  c.m_methodIndex = 1;
  c.m_y1 = 6.4;
  c.m_d50 = 0.000787;
  c.m_v1 = 1.71;
  c.m_y0 = 6.4;
  c.m_q2 = 13012.0;
  c.m_w2 = 300.0;
  return c;
}

// Armoring of a coarse bed, armor thickness factor 3.
inline BridgeScour::EBSClongTerm L1() {
  BridgeScour::EBSClongTerm t;
  t.m_methodIndex = 0;
  t.m_coarseBed = true;
  t.m_armorFactor = 3;
  t.m_gammaW = 62.4;
  t.m_gammaS = 165.0;
  t.m_shields = 0.03;
  t.m_v = 10.7;
  t.m_r = 19.0;
  t.m_d84 = 0.689;
  t.m_percentCoarser = 30.0;
  return t;
}

// The equilibrium slope at which the transport of a 0.5 mm sand equals its supply: qs
// 0.000497 cfs/ft, a slope of 0.000298 and 1.70 ft of degradation over 1000 ft.
inline BridgeScour::EBSClongTerm TransportEqualsSupply() {
  BridgeScour::EBSClongTerm t;
  t.m_methodIndex = 1;
  t.m_slopeEquation = 2;
  t.m_n = 0.025;
  t.m_v = 3.0;
  t.m_y = 5.0;
  t.m_r = 7.0;
  t.m_q = 15.0;
  t.m_d50 = 0.5 / 304.8;
  t.m_s0 = 0.002;
  t.m_distance = 1000.0;
  return t;
}

// The inputs of the equilibrium slope without sediment supply (L2 and L3 of the
// verification run), by Shields' criterion (0) or by Meyer-Peter and Muller (1).
inline void SetNoSupplySlope(BridgeScour::EBSClongTerm& t, int slopeEquation) {
  t.m_slopeEquation = slopeEquation;
  t.m_n = 0.027;
  t.m_d50 = 0.000984;
  t.m_d90 = 0.00315;
  t.m_q = 2.23;
  t.m_s0 = 0.0014;
  t.m_distance = 1800.0;
}

inline BridgeScour::EBSClongTerm NoSupply(int slopeEquation) {
  BridgeScour::EBSClongTerm t;
  t.m_methodIndex = 1;
  t.m_shields = 0.047;
  SetNoSupplySlope(t, slopeEquation);
  return t;
}

// L1's armoring and the equilibrium slope of Meyer-Peter and Muller.
inline BridgeScour::EBSClongTerm L1AndL3() {
  BridgeScour::EBSClongTerm t = L1();
  t.m_methodIndex = 2;
  SetNoSupplySlope(t, 1);
  return t;
}

// A1's obstruction and the abutment toe's velocity of 6.2 ft/s in 6 ft, the inputs of
// Froehlich's and the HIRE method under "All Methods".
inline void SetObstructionAndToe(BridgeScour::EBSCAbutment& a) {
  const BridgeScour::EBSCAbutment a1 = A1();
  a.m_methodIndex = 3;
  a.m_lPrime = a1.m_lPrime;
  a.m_qe = a1.m_qe;
  a.m_ae = a1.m_ae;
  a.m_velocityToe = 6.2;
  a.m_depthToe = 6.0;
}

// A1's, the abutment toe's and A4's inputs under "All Methods".
inline BridgeScour::EBSCAbutment AbutmentAllMethods() {
  BridgeScour::EBSCAbutment a = A4();
  const BridgeScour::EBSCAbutment a1 = A1();
  a.m_abutmentType = 0;
  a.m_theta = a1.m_theta;
  a.m_lc = a1.m_lc;
  SetObstructionAndToe(a);
  return a;
}

// HEC-18, round nose aligned with the flow, clear water, 4 ft wide and 59 ft long.
inline BridgeScour::EBSCPier P1() {
  BridgeScour::EBSCPier p;
  p.m_methodIndex = 1;
  p.m_width = 4.0;
  p.m_length = 59.0;
  p.m_y1 = 10.2;
  p.m_v1 = 11.02;
  return p;
}

// Complex pier whose pile cap lies in the bed.
inline BridgeScour::EBSCPier P3() {
  BridgeScour::EBSCPier p = P1();
  p.m_methodIndex = 0;
  p.m_h0 = -0.33;
  p.m_t = 5.25;
  p.m_f = 2.5;
  p.m_bpc = 8.0;
  p.m_d50 = 0.00105;
  p.m_d84 = 0.02395;
  return p;
}

// Complex pier with an exposed pile cap 16 ft thick on 3 rows of 4 piles 5.5 ft wide,
// D50 0.00105 ft.
inline BridgeScour::EBSCPier P4() {
  BridgeScour::EBSCPier p;
  p.m_methodIndex = 0;
  p.m_width = 32.0;
  p.m_f = 8.62;
  p.m_h0 = 25.5;
  p.m_t = 16.0;
  p.m_bpc = 53.25;
  p.m_y1 = 51.8;
  p.m_v1 = 11.2;
  p.m_pileWidth = 5.5;
  p.m_columns = 4;
  p.m_rows = 3;
  p.m_s = 13.75;
  p.m_d50 = 0.00105;
  return p;
}

// Florida DOT, round nose 4 ft by 48 ft at 20 degrees, D50 0.024 ft.
inline BridgeScour::EBSCPier P5() {
  BridgeScour::EBSCPier p = P1();
  p.m_methodIndex = 2;
  p.m_theta = 20.0;
  p.m_length = 48.0;
  p.m_d50 = 0.024;
  return p;
}

// A circular cylinder 4 ft by 4 ft in 10.2 ft of water at 11.02 ft/s on a coarse bed.
inline BridgeScour::EBSCSpecial S1() {
  BridgeScour::EBSCSpecial s;
  s.m_caseIndex = 0;
  s.m_noseShape = BridgeScour::kCircularCylinder;
  s.m_width = 4.0;
  s.m_length = 4.0;
  s.m_y1 = s.m_contraction.m_y1 = 10.2;
  s.m_v1 = s.m_contraction.m_v1 = 11.02;
  s.m_d50 = s.m_contraction.m_d50 = 0.4921;
  s.m_d84 = 0.8366;
  return s;
}

// The same pier in cohesive soil whose critical velocity is 10.5 ft/s.
inline BridgeScour::EBSCSpecial S2() {
  BridgeScour::EBSCSpecial s = S1();
  s.m_caseIndex = 1;
  s.m_vc = 10.5;
  return s;
}

// 2800 cfs under an 8 ft deck, 3 ft thick, in 10 ft of water; clear water.
inline BridgeScour::EBSCSpecial S3() {
  BridgeScour::EBSCSpecial s;
  s.m_caseIndex = 2;
  s.m_y1 = s.m_contraction.m_y1 = 10.0;
  s.m_v1 = s.m_contraction.m_v1 = 5.0;
  s.m_d50 = s.m_contraction.m_d50 = 0.049213;
  s.m_q2 = s.m_contraction.m_q2 = 2800.0;
  s.m_w2 = s.m_contraction.m_w2 = 40.0;
  s.m_hb = 8.0;
  s.m_deckThickness = 3.0;
  return s;
}

inline std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> joined;
  for (const std::vector<std::string>& part : parts) {
    joined.insert(joined.end(), part.begin(), part.end());
  }
  return joined;
}

inline std::vector<std::string> Labels(const BridgeScour::EScourPage& page) {
  std::vector<std::string> labels;
  for (const BridgeScour::EScourPageRow& row : page.rows) {
    labels.push_back(row.label);
  }
  return labels;
}

// Whether the page has a row with the label.
inline bool Has(const BridgeScour::EScourPage& page, const std::string& label) {
  const std::vector<std::string> labels = Labels(page);
  return std::find(labels.begin(), labels.end(), label) != labels.end();
}

// The nth row (from 0) with the label; a failure and an empty row when there is none.
inline BridgeScour::EScourPageRow RowOf(const BridgeScour::EScourPage& page,
                                        const std::string& label, int nth = 0) {
  for (const BridgeScour::EScourPageRow& row : page.rows) {
    if (row.label == label && nth-- == 0) {
      return row;
    }
  }
  ADD_FAILURE() << "no row " << label;
  return {};
}

// A row as a page shows it for the declaration (among the lists') with the caption: one
// that edits nothing when none has it.
template <typename... Lists>
BridgeScour::EScourPageRow RowEditing(const std::string& label, const Lists&... lists) {
  BridgeScour::EScourPageRow row;
  row.label = label;
  const auto find = [&row](const auto& list) {
    for (const auto* declaration : list) {
      if (row.input == nullptr && row.label == declaration->label) {
        row.input = declaration;
      }
    }
  };
  (find(lists), ...);
  return row;
}

inline BridgeScour::EScourPageRow AbutmentRow(const std::string& label) {
  using namespace BridgeScour;
  return RowEditing(label, kAbutmentInputs, kAbutmentChoices, kAbutmentSwitches);
}
inline BridgeScour::EScourPageRow ContractionRow(const std::string& label) {
  return RowEditing(label, BridgeScour::kContractionInputs);
}
inline BridgeScour::EScourPageRow LongTermRow(const std::string& label) {
  using namespace BridgeScour;
  return RowEditing(label, kLongTermInputs, kLongTermChoices, kLongTermSwitches);
}
inline BridgeScour::EScourPageRow PierRow(const std::string& label) {
  using namespace BridgeScour;
  return RowEditing(label, kPierInputs, kPierCounts, kPierChoices, kPierSwitches);
}
inline BridgeScour::EScourPageRow SpecialRow(const std::string& label) {
  return RowEditing(label, BridgeScour::kSpecialInputs, BridgeScour::kSpecialChoices);
}

// The last row of a page until all of its input is entered.
inline const std::string kPending = "Results will be shown when all the input is entered";

// The rows (their labels) that a page shows for a state of its component.
template <typename Component>
struct LayoutCase {
  const char* name;
  std::function<Component()> make;
  std::vector<std::string> labels;
};

// A number typed into a page's row, and what the component's member then holds.
template <typename Component>
struct EditCase {
  const char* name;
  const char* label;
  double number;
  bool si;
  double Component::*member;
  double stored;
};

// Types the case's number into a copy of the component through the page's edit
// (component, label, number, si) and checks the member, with no message shown.
template <typename Component, typename Edit>
void ExpectStored(const EditCase<Component>& e, Component component, Edit edit) {
  TestSupport::MessageCollector messages;
  EXPECT_TRUE(edit(component, e.label, &e.number, e.si));
  EXPECT_NEAR(component.*e.member, e.stored, 1e-6 * std::max(1.0, std::abs(e.stored)));
  EXPECT_TRUE(messages.Messages().empty());
}

// Names a parameterised case after its name field.
struct CaseName {
  template <typename Info>
  std::string operator()(const Info& info) const {
    return info.param.name;
  }
};

}  // namespace ScourCases
