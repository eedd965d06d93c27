// Riprap on an overtopped embankment or a steep channel: D50 from the unit discharge over
// the crest and the slope, then the class stepped up until the layer carries the flow
// that cannot pass over the stones.
#pragma once

#include "calcs/protection/RiprapBaseCalcs.h"
#include "calcs/protection/RiprapInput.h"
#include "calcs/protection/RiprapRanges.h"
#include "calcs/protection/RiprapUnits.h"

namespace RiprapCalcs {

// The broad-crested weir coefficient a new embankment holds until one is typed or taken
// from its weir.
inline constexpr double kDefaultCrestCoeff = 2.84;

class ERiprapEmbankment : public ERiprapBaseCalcs {
 public:
  bool CheckInput() const override;
  std::string InputProblem() const override;
  bool ComputeData(const bool& quiet) override;

  // Whether the layer of the selected class is thick enough for the flow through it (or
  // the slope flat enough); refreshes the capacity of the 2·D50 layer.
  bool IsLayerThickEnough();
  // Splits q into the flow over the stones and the flow through them.
  //   angleOfRepose (rad)  ->  y (ft), n, qs and qr (cfs/ft), the layer capacities
  bool ComputeFlowSplit(double angleOfRepose);
  // The next class of the profile in use; false (insufficient) at the last one.
  bool SelectNextClass();
  // Whether a layer 2·D50 (4·D50) thick carries the flow through the riprap; they read
  // the stored results.
  bool IsThickness2D50Sufficient();
  bool IsThickness4D50Sufficient();

  bool WriteToFile(std::FILE* out) const;
  bool ReadFromFile(std::FILE* in);

  bool IsWeirGeometryComputed() const { return m_weirGeometryComputed; }
  void SetWeirGeometryComputed(bool computed) { m_weirGeometryComputed = computed; }
  double GetEmbankmentSlope() const { return m_embankmentSlope; }
  void SetEmbankmentSlope(double z) { m_embankmentSlope = z; }
  double GetTotalDischarge() const { return m_totalDischarge; }
  void SetTotalDischarge(double q) { m_totalDischarge = q; }
  double GetOvertopLength() const { return m_overtopLength; }
  void SetOvertopLength(double length) { m_overtopLength = length; }
  double GetCrestCoeff() const { return m_crestCoeff; }
  void SetCrestCoeff(double cw) { m_crestCoeff = cw; }
  double GetSizingCoeff() const { return m_sizingCoeff; }
  void SetSizingCoeff(double c) { m_sizingCoeff = c; }
  double GetManningStrickler() const { return m_manningStrickler; }
  void SetManningStrickler(double coeff) { m_manningStrickler = coeff; }
  double GetUniformity() const { return m_uniformity; }
  void SetUniformity(double cu) { m_uniformity = cu; }
  double GetPorosity() const { return m_porosity; }
  void SetPorosity(double np) { m_porosity = np; }
  double GetAngleOfRepose() const { return m_angleOfRepose; }
  void SetAngleOfRepose(double degrees) { m_angleOfRepose = degrees; }
  double GetOvertopHead() const { return m_overtopHead; }
  double GetUnitDischarge() const { return m_unitDischarge; }
  double GetSlope() const { return m_slopeRatio; }
  double GetSlopeAngle() const { return m_slopeAngle; }
  double GetInterstitialVelocity() const { return m_vi; }
  double GetAverageVelocity() const { return m_va; }
  double GetFullFlowThickness() const { return m_fullFlowThickness; }
  double GetAllowableDepth() const { return m_allowableDepth; }
  double GetSurfaceN() const { return m_surfaceN; }
  double GetSurfaceDischarge() const { return m_qs; }
  double GetInterstitialDischarge() const { return m_qr; }
  double GetCapacity2D50() const { return m_capacity2; }
  double GetCapacity4D50() const { return m_capacity4; }
  int GetIterationCount() const { return m_iterations; }

  // The entered values, declared below.
  double m_embankmentSlope = 4.0;  // H:V
  double m_totalDischarge = 0.0;   // cfs
  double m_overtopLength = 0.0;    // ft
  double m_crestCoeff = kDefaultCrestCoeff;
  double m_uniformity = 2.1;
  double m_porosity = 0.45;
  double m_angleOfRepose = 42.0;  // degrees

 private:
  static const KeywordCards::CardTable<ERiprapEmbankment>& Cards();
  // Vi, Va and t of the selected class.
  void ComputeLayerVelocities();
  // The selected class's average D50 (ft).
  double ClassD50Feet() const;
  void ClearResults() override;
  bool AreResultsFinite() const;

  bool m_weirGeometryComputed = false;
  double m_sizingCoeff = 0.525;
  double m_manningStrickler = 0.034;
  double m_overtopHead = 0.0;
  double m_unitDischarge = 0.0;
  double m_slopeRatio = 0.0;
  double m_slopeAngle = 0.0;
  double m_vi = 0.0;
  double m_va = 0.0;
  double m_fullFlowThickness = 0.0;
  double m_allowableDepth = 0.0;
  double m_surfaceN = 0.0;
  double m_qs = 0.0;
  double m_qr = 0.0;
  double m_capacity2 = 0.0;
  double m_capacity4 = 0.0;
  int m_iterations = 0;
};

// The entered values of an overtopped embankment, each declared once by its card, member and
// range: the embankment's card table, the riprap analysis's structure values, the grid's rows
// and the report's lines read them.
using EmbankmentInput = KeywordCards::InputField<ERiprapEmbankment>;
inline constexpr EmbankmentInput kEmbankmentSlopeInput =
    RiprapInput<ERiprapEmbankment>("EMBANKMENTSLOPE", &ERiprapEmbankment::m_embankmentSlope,
                                   RiprapRanges::kEmbankmentSlope)
        .ShownIn(RiprapUnits::kRatio);
inline constexpr EmbankmentInput kEmbankmentDischargeInput = RiprapInput<ERiprapEmbankment>(
    "RIPRAPTOTALDISCHARGE", &ERiprapEmbankment::m_totalDischarge, RiprapRanges::kTotalDischarge);
inline constexpr EmbankmentInput kOvertopLengthInput = RiprapInput<ERiprapEmbankment>(
    "OVERTOPLENGTH", &ERiprapEmbankment::m_overtopLength, RiprapRanges::kOvertopLength);
inline constexpr EmbankmentInput kCrestCoeffInput = RiprapInput<ERiprapEmbankment>(
    "WEIRC", &ERiprapEmbankment::m_crestCoeff, RiprapRanges::kWeirFlowCoefficient);
inline constexpr EmbankmentInput kUniformityInput = RiprapInput<ERiprapEmbankment>(
    "UNIFORMITYC", &ERiprapEmbankment::m_uniformity, RiprapRanges::kUniformity);
inline constexpr EmbankmentInput kPorosityInput = RiprapInput<ERiprapEmbankment>(
    "RIPRAPPOROSITY", &ERiprapEmbankment::m_porosity, RiprapRanges::kPorosity);
inline constexpr EmbankmentInput kAngleOfReposeInput = RiprapInput<ERiprapEmbankment>(
    "RIPRAPANGLEREPOSE", &ERiprapEmbankment::m_angleOfRepose, RiprapRanges::kAngleOfRepose);
// In the order of the grid's rows and the report's lines.
inline constexpr const EmbankmentInput* kEmbankmentInputs[] = {
    &kEmbankmentSlopeInput, &kEmbankmentDischargeInput, &kOvertopLengthInput,
    &kCrestCoeffInput,      &kUniformityInput,          &kPorosityInput,
    &kAngleOfReposeInput};

}  // namespace RiprapCalcs
