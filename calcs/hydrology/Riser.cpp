#include "calcs/hydrology/Riser.h"

#include <algorithm>
#include <cmath>

#include "calcs/hydrology/DischargeFormulas.h"
#include "calcs/hydrology/OutflowInputs.h"
#include "calcs/hydrology/OutflowRows.h"
#include "core/ShownQuantity.h"

namespace DischargeCalcs {
namespace {

// Depth over diameter above which a circular opening flows as an orifice.
constexpr double kCircularOrificeRatio = 0.85;

// The weir coefficients of an opening of each shape.
constexpr double kRectangularOpeningCoeff = 3.33;
constexpr double kCircularOpeningCoeff = 0.5;

}  // namespace

ERiser::ERiser() : EDischargeKind(kRiser) {
  m_name = "Riser";
}

std::unique_ptr<EDischargeCalc> ERiser::Clone() const {
  return std::make_unique<ERiser>(*this);
}

std::string ERiser::SetHoleShape(int shape, bool si) {
  // The coefficient as its row shows it, in the unit of the shape it belongs to.
  const auto shown = [this, si] {
    const KeywordCards::ShownQuantity row =
        KeywordCards::DialogRow(RiserInputs::kWeirCoefficient, *this, si);
    return KeywordCards::EnteredNumber(row) + (row.unit.empty() ? "" : " " + row.unit);
  };
  const double before = m_weirCoeff;
  const std::string said = shown();
  m_holeShape = shape;
  m_weirCoeff = shape == kCircularHole ? kCircularOpeningCoeff : kRectangularOpeningCoeff;
  if (m_weirCoeff == before) {
    return std::string();
  }
  const char* const shapeName = shape == kCircularHole ? "circular" : "rectangular";
  return m_name + ": the opening is now " + shapeName + ", so its weir coefficient changed from " +
         said + " to " + shown() + ", the " + shapeName + " opening's.";
}

std::vector<const RiserInput*> ERiser::UsedInputs() const {
  return RoutedInputs(*this);
}

std::string ERiser::MissingInput() const {
  if (m_holeShape == kCircularHole) {
    if (m_diameter <= 0.0) {
      return "Please define a diameter for outlet: ";
    }
  } else {
    if (m_width <= 0.0) {
      return "Please define a width for outlet: ";
    }
    if (m_height <= 0.0) {
      return "Please define a height for outlet: ";
    }
  }
  if (m_weirCoeff <= 0.0) {
    return "Please define a weir coefficient for standpipe: ";
  }
  if (m_orificeCoeff <= 0.0) {
    return "Please define an orifice coefficient for standpipe: ";
  }
  return std::string();
}

//   elevation E (ft)  ->  Q (cfs), h = E - bottom of the opening - base elevation; 0
//   while h <= 0
double ERiser::GetDischarge(double elevation) const {
  const double h = DepthOver(elevation, m_invert);
  if (h <= 0.0) {
    return 0.0;
  }
  return m_holeShape == kCircularHole ? CircularDischarge(h) : RectangularDischarge(h);
}

// Rectangular opening W x H, hc = min(h, H): weir Qw = Cw W h^1.5, orifice
// Qo = Co (W hc) sqrt(2g (h - hc / 2)); the smaller governs.
//   depth h (ft)  ->  Q (cfs); 0 for a width or height not above 0
double ERiser::RectangularDischarge(double h) const {
  if (m_width <= 0.0 || m_height <= 0.0) {
    return 0.0;
  }
  const double hc = std::min(h, m_height);
  const double weirFlow = m_weirCoeff * m_width * std::pow(h, 1.5);
  const double orificeFlow = OrificeFlow(m_orificeCoeff, m_width * hc, h - hc / 2.0);
  return std::min(weirFlow, orificeFlow);
}

// Circular opening of diameter D. Up to h / D = 0.85, weir flow through the partly
// filled opening (g written out, D^1.5: Cw is a length, ft):
//   Q = Cw sqrt(g) D^1.5 (theta - sin theta)^1.5 / (8 sqrt(8 sin(theta / 2)))
// above it, an orifice of the wetted area (the full area from h = D on) under the head
// h - hc / 2, hc = min(h, D).
//   depth h (ft)  ->  Q (cfs); 0 for a diameter not above 0
double ERiser::CircularDischarge(double h) const {
  const double d = m_diameter;
  if (d <= 0.0) {
    return 0.0;
  }
  const double theta = SegmentAngle(d, h);
  if (h / d <= kCircularOrificeRatio) {
    if (theta <= 0.0) {
      return 0.0;  // a depth too small to wet the opening in double precision
    }
    return m_weirCoeff * std::sqrt(kG) * std::pow(d, 1.5) * std::pow(theta - std::sin(theta), 1.5) /
           (8.0 * std::sqrt(8.0 * std::sin(theta / 2.0)));
  }
  const double r = d / 2.0;
  const double area = h < d ? SegmentArea(d, theta) : kPi * r * r;
  const double hc = std::min(h, d);
  return OrificeFlow(m_orificeCoeff, area, h - hc / 2.0);
}

const KeywordCards::CardTable<ERiser>& ERiser::Cards() {
  using namespace KeywordCards;
  using Kind = ERiser;
  using In = RiserInputs;
  static const CardTable<Kind> table = StructureCards<Kind>(
      RangedInputCard(StructureInputs<Kind>::kBaseElevation),
      {KeptChoiceCard<Kind>("RISERHOLESHAPE", &Kind::m_holeShape, kCircularHole + 1),
       InputCard(In::kWidth), InputCard(In::kHeight), InputCard(In::kDiameter),
       InputCard(In::kWeirCoefficient), InputCard(In::kOrificeCoefficient),
       InputCard(In::kInvert)});
  return table;
}

}  // namespace DischargeCalcs
