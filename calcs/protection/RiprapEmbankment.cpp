#include "calcs/protection/RiprapEmbankment.h"

#include <cmath>

#include "core/BusyCursor.h"
#include "core/MessageReporter.h"
#include "core/UnitConverter.h"

namespace RiprapCalcs {

bool ERiprapEmbankment::CheckInput() const {
  return InputProblem().empty();
}

std::string ERiprapEmbankment::InputProblem() const {
  if (std::string codes = CodesOutOfList(); !codes.empty()) {
    return codes;
  }
  if (m_embankmentSlope <= 0.0 || m_totalDischarge <= 0.0 || m_overtopLength <= 0.0 ||
      m_crestCoeff <= 0.0 || m_sizingCoeff <= 0.0 || m_manningStrickler <= 0.0 ||
      m_uniformity <= 0.0 || m_porosity <= 0.0 || m_angleOfRepose <= 0.0 ||
      m_specificGravity <= 0.0) {
    return kMissingInputProblem;
  }
  if (std::string outside = ValueRanges::RangeProblem(
          {{RiprapRanges::kSizingEquationCoefficient, m_sizingCoeff},
           {RiprapRanges::kManningStricklerCoefficient, m_manningStrickler}},
          false);
      !outside.empty()) {
    return outside;
  }
  // Both brackets of the D50 equation must be positive: the stone must rest on the
  // slope (angle of repose above the slope angle, below 90°) and sink (SG·cos θ > 1).
  const double theta = std::atan(1.0 / m_embankmentSlope);
  const double slopeDegrees = UnitConverter::ConvertUnits("radians", "degrees", theta);
  if (m_angleOfRepose <= slopeDegrees || m_angleOfRepose >= 90.0) {
    return "The angle of repose must be greater than the slope angle of the embankment and "
           "less than 90 degrees.";
  }
  if (m_specificGravity * std::cos(theta) <= 1.0) {
    return "The specific gravity of the riprap times the cosine of the slope angle must be "
           "greater than 1.";
  }
  return std::string();
}

double ERiprapEmbankment::ClassD50Feet() const {
  return UnitConverter::ConvertUnits("in", "ft", m_classD50);
}

void ERiprapEmbankment::ComputeLayerVelocities() {
  const double d = ClassD50Feet();
  if (d <= 0.0) {
    // A class without sizes carries nothing.
    m_vi = m_va = m_fullFlowThickness = 0.0;
    return;
  }
  // Interstitial velocity Vi = 2.48·sqrt(g·D50)·S^0.58 / Cu^2.22, Va = Vi·np, t = q/Va.
  m_vi =
      2.48 * std::sqrt(kGravity * d) * std::pow(m_slopeRatio, 0.58) / std::pow(m_uniformity, 2.22);
  m_va = m_vi * m_porosity;
  m_fullFlowThickness = m_unitDischarge / m_va;
}

bool ERiprapEmbankment::IsLayerThickEnough() {
  if (!CheckInput()) {
    return false;
  }
  const double d = ClassD50Feet();
  m_capacity2 = 2.0 * d * m_va;
  return 2.0 * d > m_fullFlowThickness || m_slopeRatio <= 0.25;
}

bool ERiprapEmbankment::SelectNextClass() {
  if (m_classIndex < 0) {
    m_classIndex = 0;
  }
  const std::vector<Profiles::ERiprapClass> classes = GetSelectedProfileRiprapClasses();
  if (m_classIndex + 1 >= static_cast<int>(classes.size())) {
    m_classInsufficient = true;
    return false;
  }
  ++m_classIndex;
  const Profiles::ERiprapClass& next = classes[m_classIndex];
  m_classD15 = next.GetAverageD15();
  m_classD50 = next.GetAverageD50();
  m_classD85 = next.GetAverageD85();
  m_classD100 = next.GetAverageD100();
  ComputeLayerVelocities();
  return true;
}

bool ERiprapEmbankment::ComputeFlowSplit(double angleOfRepose) {
  const double d = ClassD50Feet();
  if (d <= 0.0) {
    m_allowableDepth = m_surfaceN = m_qs = 0.0;
    m_capacity2 = m_capacity4 = 0.0;
    m_qr = m_unitDischarge;
    return true;
  }
  // Allowable depth over the stones y = tan φ·0.06·(SG − 1)·D50 / (0.97·S).
  m_allowableDepth =
      std::tan(angleOfRepose) * 0.06 * (m_specificGravity - 1.0) * d / (0.97 * m_slopeRatio);
  // Manning-Strickler n = coefficient·D50^(1/6); qs = (1.486/n)·y^(5/3)·S^0.5.
  m_surfaceN = m_manningStrickler * std::pow(d, 1.0 / 6.0);
  m_qs = 1.486 / m_surfaceN * std::pow(m_allowableDepth, 5.0 / 3.0) * std::sqrt(m_slopeRatio);
  m_qr = std::max(m_unitDischarge - m_qs, 0.0);
  m_capacity2 = 2.0 * d * m_va;
  if (!IsThickness2D50Sufficient()) {
    m_capacity4 = 4.0 * d * m_va;
  }
  return true;
}

bool ERiprapEmbankment::IsThickness2D50Sufficient() {
  return CheckInput() && IsLayerThickEnough() && m_qr <= m_capacity2;
}

bool ERiprapEmbankment::IsThickness4D50Sufficient() {
  return CheckInput() && IsLayerThickEnough() && !IsThickness2D50Sufficient() &&
         m_slopeRatio <= 0.25 && m_qr <= m_capacity4;
}

// Inputs: slope Z (H:1V), discharge Q (cfs), overtopped length L (ft), weir coefficient
// Cw, sizing coefficient C, Manning-Strickler coefficient, Cu, porosity np, angle of
// repose φ (degrees), SG.
// Outputs: head h (ft), q (cfs/ft), S, slope angle (degrees), D50 (ft), the class, Vi
// and Va (ft/s), t and y (ft), n, qs and qr (cfs/ft), the layer capacities (cfs/ft).
bool ERiprapEmbankment::ComputeData(const bool& quiet) {
  const BusyCursor::ScopedBusyCursor busy;
  if (!CheckInput()) {
    ClearResults();
    return false;
  }
  m_iterations = 0;
  // Head over a broad crest h = (Q/(Cw·L))^(2/3); q = Q/L; S = 1/Z.
  m_overtopHead = std::pow(m_totalDischarge / (m_crestCoeff * m_overtopLength), 2.0 / 3.0);
  m_unitDischarge = m_totalDischarge / m_overtopLength;
  m_slopeRatio = 1.0 / m_embankmentSlope;
  const double theta = std::atan(m_slopeRatio);
  m_slopeAngle = UnitConverter::ConvertUnits("radians", "degrees", theta);
  const double phi = UnitConverter::Radians(m_angleOfRepose);
  // D50 = [C·q^0.52 / (S^0.75·Cu^0.25)]·[sin θ / ((tan φ·cos θ − sin θ)·(SG·cos θ − 1))]^1.11.
  const double flowTerm = m_sizingCoeff * std::pow(m_unitDischarge, 0.52) /
                          (std::pow(m_slopeRatio, 0.75) * std::pow(m_uniformity, 0.25));
  const double slopeTerm = std::sin(theta) / ((std::tan(phi) * std::cos(theta) - std::sin(theta)) *
                                              (m_specificGravity * std::cos(theta) - 1.0));
  m_d50 = flowTerm * std::pow(slopeTerm, 1.11);
  if (!std::isfinite(m_d50) || !std::isfinite(m_overtopHead)) {
    ClearResults();
    return false;
  }
  SelectRiprapClass();
  ComputeLayerVelocities();
  const int lastClass = static_cast<int>(GetSelectedProfileRiprapClasses().size()) - 1;
  while (!IsLayerThickEnough() && m_classIndex < lastClass) {
    SelectNextClass();
    ++m_iterations;
  }
  const double d = ClassD50Feet();
  if (2.0 * d > m_fullFlowThickness && m_slopeRatio > 0.25) {
    // The whole flow passes through the riprap.
    m_allowableDepth = m_surfaceN = m_qs = 0.0;
    m_qr = m_unitDischarge;
  } else {
    ComputeFlowSplit(phi);
  }
  bool thick2 = IsThickness2D50Sufficient();
  bool thick4 = IsThickness4D50Sufficient();
  while (!thick2 && !thick4 && m_classIndex < lastClass) {
    SelectNextClass();
    ComputeFlowSplit(phi);
    thick2 = IsThickness2D50Sufficient();
    thick4 = IsThickness4D50Sufficient();
    ++m_iterations;
  }
  if (!AreResultsFinite()) {
    ClearResults();
    return false;
  }
  // The report computes quietly and still tells of the insufficient class.
  m_classInsufficient = m_classInsufficient || (!thick2 && !thick4);
  if (!thick2 && !thick4 && !quiet) {
    ZovCalcs::ShowMessageBox("Largest class of riprap is insufficient!",
                             ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning, 0);
  }
  return true;
}

void ERiprapEmbankment::ClearResults() {
  ClearBaseResults();
  m_overtopHead = m_unitDischarge = m_slopeRatio = m_slopeAngle = 0.0;
  m_vi = m_va = m_fullFlowThickness = m_allowableDepth = m_surfaceN = 0.0;
  m_qs = m_qr = m_capacity2 = m_capacity4 = 0.0;
  m_iterations = 0;
}

bool ERiprapEmbankment::AreResultsFinite() const {
  for (const double value : {m_overtopHead, m_vi, m_va, m_fullFlowThickness, m_allowableDepth,
                             m_surfaceN, m_qs, m_qr, m_capacity2, m_capacity4}) {
    if (!std::isfinite(value)) {
      return false;
    }
  }
  return AreBaseResultsFinite();
}

const KeywordCards::CardTable<ERiprapEmbankment>& ERiprapEmbankment::Cards() {
  using namespace KeywordCards;
  using Self = ERiprapEmbankment;
  static const CardTable<Self> table(
      CardLayout{"\t"},
      {InputCard(kEmbankmentSlopeInput), InputCard(kEmbankmentDischargeInput),
       InputCard(kCrestCoeffInput),
       // Where files recorded the crest coefficient's alone, before the base card group
       // recorded every taken input's: read, never written.
       CardField<Self>{"WEIRCTAKEN",
                       [](Self& self, Card& card, std::FILE*) {
                         self.RecordTaken("WEIRCTAKEN", CardChoice(card, 2) == 1);
                         return true;
                       },
                       {}},
       InputCard(kOvertopLengthInput),
       RangedCard("SIZINGEQC", &Self::m_sizingCoeff, RiprapRanges::kSizingEquationCoefficient),
       RangedCard("MANNINGSTRICKLER", &Self::m_manningStrickler,
                  RiprapRanges::kManningStricklerCoefficient),
       InputCard(kUniformityInput), InputCard(kPorosityInput), InputCard(kAngleOfReposeInput),
       WithLayout(NonZeroFlagCard("WEIRGEOMCALC", &Self::m_weirGeometryComputed),
                  CardLayout{"\t\t"})});
  return table;
}

bool ERiprapEmbankment::WriteToFile(std::FILE* out) const {
  return WriteStructureBlock(Cards(), "EMBANK", out);
}

bool ERiprapEmbankment::ReadFromFile(std::FILE* in) {
  return ReadStructureBlock(Cards(), "ENDEMBANK", in);
}

}  // namespace RiprapCalcs
