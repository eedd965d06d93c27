#include "calcs/channel/NoSlopeInletCalc.h"

#include <cmath>
#include <initializer_list>

#include "calcs/channel/NoSlopeInletInputs.h"
#include "core/BusyCursor.h"
#include "core/KorvaneProject.h"
#include "core/UnitConverter.h"

namespace NoSlopeCalc {
namespace {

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
  for (const NoSlopeInput* input : kNoSlopeInletInputs) {
    const double value = input->Value(*this);
    if (!std::isfinite(value) || value <= 0.0) {
      return false;
    }
  }
  return RangeRefusal().empty();
}

std::string ENoSlopeCalc::ResultsRefusal() const {
  if (CheckInput()) {
    return std::string();
  }
  const std::string refusal = RangeRefusal();
  return refusal.empty() ? "Results will be shown when all the input is entered" : refusal;
}

std::string ENoSlopeCalc::RangeRefusal() const {
  for (const NoSlopeInput* declared : kNoSlopeInletInputs) {
    const ValueRanges::RangedValue input = declared->Ranged(*this);
    if (!ValueRanges::InRange(input.range, input.value) &&
        !ValueRanges::StandsForNotEntered(input.range, input.value)) {
      return ValueRanges::RangeMessage(input.range, KorvaneProject::EKorvaneProject::GetUnits());
    }
  }
  return std::string();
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

const KeywordCards::CardTable<ENoSlopeCalc>& ENoSlopeCalc::Cards() {
  using namespace KeywordCards;
  using In = NoSlopeInletInputs;
  using Calc = ENoSlopeCalc;
  // Every card but the GUID begins with a tab, which counts in the keyword's field.
  static const CardTable<Calc> table(
      CardLayout{"\t", 20, true},
      {WithLayout(GuidCard<Calc>("NOSLOPEGUID"), CardLayout{}),
       TextCard<Calc>("NOSLOPENAME", &Calc::m_name), RangedInputCard(In::kRunoffC),
       RangedInputCard(In::kIntensity), RangedInputCard(In::kDeckWidth),
       RangedInputCard(In::kCrossSlope), RangedInputCard(In::kManningsN),
       RangedInputCard(In::kTopWidth),
       // Ours: without it the calculator's notes would be lost on every save.
       NotesCard<Calc>("NOSLOPENOTES", &Calc::m_notes)});
  return table;
}

bool ENoSlopeCalc::WriteToFile(std::FILE* out) const {
  return Cards().WriteBlock(*this, "", "NOSLOPEINLETCALC", "ENDNOSLOPEINLETCALC", out);
}

bool ENoSlopeCalc::ReadFromFile(std::FILE* in) {
  const bool complete = Cards().Read(*this, in, "ENDNOSLOPEINLETCALC");
  Cards().NoteValuesOutOfRange(*this);
  return complete;
}

}  // namespace NoSlopeCalc
