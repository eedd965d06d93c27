#include "calcs/channel/NoSlopeInletCalc.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "core/BusyCursor.h"
#include "core/KeywordCards.h"
#include "core/KeywordTables.h"
#include "core/TextHelpers.h"
#include "core/UnitConverter.h"

namespace NoSlopeCalc {
namespace {

// Codes of the horizontal-grade inlet keyword table, in its order.
enum NoSlopeCode : unsigned {
  kRunoffC = 2,
  kRainfallIntensity,
  kDeckWidth,
  kCrossSlope,
  kManningsN,
  kTopWidth,
  kEndNoSlopeInletCalc,
};
static_assert(kEndNoSlopeInletCalc + 1 == KeywordTables::kNoSlopeKeywordOtherCode,
              "the codes follow the horizontal-grade inlet keyword table");

// Cards the keyword table does not list; the reader matches them itself. The notes card
// is ours: without it the calculator's notes would be lost on every save.
constexpr const char* kGuidKeyword = "NOSLOPEGUID";
constexpr const char* kNameKeyword = "NOSLOPENAME";
constexpr const char* kNotesKeyword = "NOSLOPENOTES";

// The block's cards other than the GUID begin with a tab; the tab counts in the
// keyword's field of 20 characters.
std::string Indented(const char* keyword) {
  return std::string("\t") + keyword;
}

// Minimum inlet perimeter on a horizontal gutter.
//   C (-), i (in/hr), W (ft), T (ft), Sx (ft/ft), n (-)  ->  P (ft)
double MinInletPerimeter(double c, double i, double w, double t, double sx, double n) {
  // P = (C i W)^0.33 T^0.61 / (102.5 Sx^0.06 n^0.67)
  return std::pow(c * i * w, 0.33) * std::pow(t, 0.61) /
         (102.5 * std::pow(sx, 0.06) * std::pow(n, 0.67));
}

// Maximum inlet spacing on a horizontal gutter.
//   C (-), i (in/hr), W (ft), T (ft), Sx (ft/ft), n (-)  ->  Lc (ft)
double MaxInletSpacing(double c, double i, double w, double t, double sx, double n) {
  // Lc = 1312 Sx^1.44 T^2.11 / (n C i W)^0.67
  return 1312.0 * std::pow(sx, 1.44) * std::pow(t, 2.11) / std::pow(n * c * i * w, 0.67);
}

// Rational-method discharge from the strip between two inlets.
//   C (-), i (in/hr), Lc (ft), W (ft)  ->  Q (cfs)
double InletDischarge(double c, double i, double lc, double w) {
  const double area = UnitConverter::ConvertUnits("ft^2", "acres", lc * w);  // A (acres)
  return c * i * area;                                                       // Q = C i A
}

// Travel time along half the spacing at the velocity of the ponded triangle.
//   Lc (ft), Sx (ft/ft), T (ft)  ->  t (min)
double ApproxTravelTime(double lc, double sx, double t) {
  // t = 0.5 Lc / (60 (64.4 x 0.65 Sx T / 3)^0.5)
  return 0.5 * lc / (60.0 * std::pow(64.4 * 0.65 * sx * t / 3.0, 0.5));
}

}  // namespace

ENoSlopeCalc::ENoSlopeCalc() : ECopyableCalc(ZovCalcs::NOSLOPE) {
  m_name = "Horizontal Grade Inlet Analysis";
}

bool ENoSlopeCalc::CheckInput() const {
  for (const double value :
       {m_runoffC, m_rainfallIntensity, m_deckWidth, m_crossSlope, m_manningsN, m_topWidth}) {
    if (!std::isfinite(value) || value <= 0.0) {
      return false;
    }
  }
  return true;
}

void ENoSlopeCalc::ClearResults() {
  m_minInletPerimeter = 0.0;
  m_maxInletSpacing = 0.0;
  m_discharge = 0.0;
  m_travelTime = 0.0;
}

bool ENoSlopeCalc::Compute() {
  const BusyCursor::ScopedBusyCursor busy;
  if (!CheckInput()) {
    ClearResults();
    return false;
  }
  const double c = m_runoffC;
  const double i = m_rainfallIntensity;
  const double w = m_deckWidth;
  const double sx = m_crossSlope;
  const double n = m_manningsN;
  const double t = m_topWidth;
  // The discharge and the travel time use the spacing, so it comes first.
  m_minInletPerimeter = MinInletPerimeter(c, i, w, t, sx, n);
  m_maxInletSpacing = MaxInletSpacing(c, i, w, t, sx, n);
  m_discharge = InletDischarge(c, i, m_maxInletSpacing, w);
  m_travelTime = ApproxTravelTime(m_maxInletSpacing, sx, t);
  // Extreme inputs can overflow a power; such results are never kept.
  for (const double result : {m_minInletPerimeter, m_maxInletSpacing, m_discharge, m_travelTime}) {
    if (!std::isfinite(result)) {
      ClearResults();
      return false;
    }
  }
  return true;
}

bool ENoSlopeCalc::WriteToFile(std::FILE* out) const {
  using namespace KeywordCards;
  bool ok = WriteTextLine("NOSLOPEINLETCALC", out);
  ok = WriteCard(kGuidKeyword, GetGuidText(), out) && ok;
  ok = WriteStringCard(Indented(kNameKeyword), m_name, out) && ok;
  ok = WriteDoubleCard("\tRUNOFFC", m_runoffC, out) && ok;
  ok = WriteDoubleCard("\tRAINFALLINTENSITY", m_rainfallIntensity, out) && ok;
  ok = WriteDoubleCard("\tDECKWIDTH", m_deckWidth, out) && ok;
  ok = WriteDoubleCard("\tCROSSSLOPE", m_crossSlope, out) && ok;
  ok = WriteDoubleCard("\tMANNINGSN", m_manningsN, out) && ok;
  ok = WriteDoubleCard("\tTOPWIDTH", m_topWidth, out) && ok;
  ok = WriteStringCard(Indented(kNotesKeyword), m_notes, out) && ok;
  return WriteTextLine("ENDNOSLOPEINLETCALC", out) && ok;
}

bool ENoSlopeCalc::ReadFromFile(std::FILE* in) {
  KeywordCards::Card card;
  while (KeywordCards::ReadCard(in, card)) {
    if (TextHelpers::EqualsNoCase(card.keyword, kGuidKeyword)) {
      SetGuidText(card.firstWord);
      continue;
    }
    if (TextHelpers::EqualsNoCase(card.keyword, kNameKeyword)) {
      m_name = KeywordCards::ReadQuotedValue(card.value, in);
      continue;
    }
    if (TextHelpers::EqualsNoCase(card.keyword, kNotesKeyword)) {
      m_notes = KeywordCards::ReadQuotedValue(card.value, in);
      continue;
    }
    const double value = TextHelpers::ParseLeadingDouble(card.firstWord);
    switch (KeywordTables::MapNoSlopeKeyword(card.keyword)) {
      case kRunoffC:
        m_runoffC = value;
        break;
      case kRainfallIntensity:
        m_rainfallIntensity = value;
        break;
      case kDeckWidth:
        m_deckWidth = value;
        break;
      case kCrossSlope:
        m_crossSlope = value;
        break;
      case kManningsN:
        m_manningsN = value;
        break;
      case kTopWidth:
        m_topWidth = value;
        break;
      case kEndNoSlopeInletCalc:
        return true;
      default:
        break;
    }
  }
  return false;
}

}  // namespace NoSlopeCalc
