#include "calcs/hydrology/Outlet.h"

#include "calcs/hydrology/DischargeFormulas.h"
#include "calcs/hydrology/OutflowInputs.h"
#include "calcs/hydrology/OutflowRows.h"

namespace DischargeCalcs {

EOutlet::EOutlet() : EDischargeKind(kOutlet) {
  m_name = "Outlet";
}

std::unique_ptr<EDischargeCalc> EOutlet::Clone() const {
  return std::make_unique<EOutlet>(*this);
}

std::vector<const OutletInput*> EOutlet::UsedInputs() const {
  return RoutedInputs(*this);
}

std::string EOutlet::MissingInput() const {
  if (m_outletType == 0) {
    if (m_diameter <= 0.0) {
      return "Please define a diameter for outlet: ";
    }
  } else {
    if (m_height <= 0.0) {
      return "Please define a height for outlet: ";
    }
    if (m_width <= 0.0) {
      return "Please define a width for outlet: ";
    }
  }
  if (m_manningsN <= 0.0) {
    return "Please define a Manning's n value for outlet: ";
  }
  if (m_slope <= 0.0) {
    return "Please define a slope for outlet: ";
  }
  if (m_orificeCoeff <= 0.0) {
    return "Please define an orifice coefficient for outlet: ";
  }
  return std::string();
}

//   elevation E (ft)  ->  Q (cfs), h = E - invert - base elevation; 0 while h <= 0
double EOutlet::GetDischarge(double elevation) const {
  const double h = DepthOver(elevation, m_invert);
  if (h <= 0.0) {
    return 0.0;
  }
  return m_outletType == 0 ? CircularDischarge(h) : RectangularDischarge(h);
}

// Circular barrel of diameter D: part full, Manning's equation over the wetted segment
// (A = D^2 (theta - sin theta) / 8, P = theta D / 2); above the crown, an orifice of the
// full area under the head to the centre, h - D / 2.
//   depth h (ft)  ->  Q (cfs); 0 for a diameter not above 0
double EOutlet::CircularDischarge(double h) const {
  const double d = m_diameter;
  if (d <= 0.0) {
    return 0.0;
  }
  if (h <= d) {
    const double theta = SegmentAngle(d, h);
    return ManningFlow(m_manningsN, SegmentArea(d, theta), theta * d / 2.0, m_slope);
  }
  const double r = d / 2.0;
  return OrificeFlow(m_orificeCoeff, kPi * r * r, h - r);
}

// Rectangular barrel W x H: part full, Manning's equation with A = W h and P = W + 2 h;
// above the top, an orifice of area W H under the head to mid-height, h - H / 2.
//   depth h (ft)  ->  Q (cfs); 0 for a width or height not above 0
double EOutlet::RectangularDischarge(double h) const {
  if (m_width <= 0.0 || m_height <= 0.0) {
    return 0.0;
  }
  if (h <= m_height) {
    return ManningFlow(m_manningsN, m_width * h, m_width + 2.0 * h, m_slope);
  }
  return OrificeFlow(m_orificeCoeff, m_width * m_height, h - m_height / 2.0);
}

const KeywordCards::CardTable<EOutlet>& EOutlet::Cards() {
  using namespace KeywordCards;
  using Kind = EOutlet;
  using In = OutletInputs;
  static const CardTable<Kind> table = StructureCards<Kind>(
      RangedInputCard(StructureInputs<Kind>::kBaseElevation),
      {IntCard("OUTLETTYPE", &Kind::m_outletType), InputCard(In::kDiameter), InputCard(In::kHeight),
       InputCard(In::kWidth), InputCard(In::kInvert), InputCard(In::kManningsN),
       InputCard(In::kSlope), InputCard(In::kOrificeCoefficient)});
  return table;
}

}  // namespace DischargeCalcs
