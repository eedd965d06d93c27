// The channel analysis: one open channel or pipe of a standard shape, or a user-defined
// cross section, solved for normal depth from a flow or for the flow at a depth, with
// critical flow, shear stresses and lining stability. Embedded by value in other
// calculators, which set its fields, call Calculate and read its results.
// Units: ft, cfs, ft/s, ft², ft/ft, side slopes H:1V, shear stresses lb/ft².
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calcs/channel/IrregularChannelData.h"
#include "core/CardTable.h"
#include "core/CopyableCalc.h"

namespace ChannelCalcs {

// Channel types ("CHANNELTYPE").
enum ChannelType : int {
  TRAPEZOIDAL = 0,
  RECTANGULAR = 1,
  TRIANGULAR = 2,
  CIRCULAR = 3,
  CROSS_SECTION = 4,
  ELLIPTICAL = 5,
  BOX = 6,
  CHANNEL_TYPE_COUNT,
};

// Linings ("LINING").
enum ChannelLining : int {
  WOVEN_PAPER_NET = 0,
  JUTE_NET,
  FIBERGLASS_SINGLE,
  FIBERGLASS_DOUBLE,
  STRAW_WITH_NET,
  CURLED_WOOD_MAT,
  SYNTHETIC_MAT,
  VEGETATIVE_CLASS_A,
  VEGETATIVE_CLASS_B,
  VEGETATIVE_CLASS_C,
  VEGETATIVE_CLASS_D,
  VEGETATIVE_CLASS_E,
  RIPRAP_150_MM,
  RIPRAP_300_MM,
  USER_DEFINED_LINING,
  LINING_COUNT,
};

// The vegetative retardance classes A to E, whose n is computed from the flow.
constexpr bool IsVegetativeClass(int lining) {
  return lining >= VEGETATIVE_CLASS_A && lining <= VEGETATIVE_CLASS_E;
}

// The rating-curve options kept with the calculator, in this order.
enum RatingCurveFlag : int {
  CURVE_FLOW = 0,
  CURVE_DEPTH,
  CURVE_AREA,
  CURVE_WETTED_PERIMETER,
  CURVE_VELOCITY,
  CURVE_TOP_WIDTH,
  CURVE_FROUDE,
  CURVE_CRITICAL_DEPTH,
  CURVE_CRITICAL_VELOCITY,
  CURVE_CRITICAL_SLOPE,
  CURVE_FLAG_COUNT,
};

class EChannelCalcs : public ZovCalcs::ECopyableCalc<EChannelCalcs> {
 public:
  EChannelCalcs();

  // Runs Calculate with messages allowed.
  bool Compute() override;
  bool WriteToFile(std::FILE* out) const override;
  bool ReadFromFile(std::FILE* in) override;

  void SetDefaults();

  // The compute operation of dialogs, reports, the exported functions and embedding
  // calculators: one solve, or the Manning's n iteration of a vegetative lining. On
  // failure the results are cleared (the inputs stay) and false is returned. Quiet
  // suppresses every message box.
  bool Calculate(bool quiet);
  // Calculate for a solver that sets the n itself (an iteration's trial value): the n
  // only has to be usable, since a range bounds what is entered, not how it is solved.
  bool CalculateAtTrialN(bool quiet);
  // CalculateAtTrialN at a depth that a depth solver tries (the depth given): the flow and
  // the section's values there. A shape whose critical depth is a search of its own (a
  // trapezoid, a pipe, a cross section, an elliptical pipe) leaves out its critical values,
  // which no trial reads.
  bool CalculateAtTrialDepth(bool quiet);
  // One solve with the current Manning's n.
  bool SolveSection(bool quiet);
  // The input check, with its messages unless quiet.
  bool CheckInputs(bool quiet) const;
  // A silent test of whether the inputs suffice for results to be computed and shown.
  bool IsInputComplete() const;
  // The input that keeps the channel from being computed, in plain words.
  const char* MissingInputText() const;
  // Why Calculate gave no results, in plain words: the missing input, the refused input or
  // the solve that found no depth or flow.
  std::string FailureText(bool inputAccepted) const;

  // Manning's n of a vegetative lining (retardance classes A to E) at the current
  // hydraulic radius and slope (Eq. of the vegetative lining design chart).
  double ComputeVegetativeN() const;

  // Whether the n is a grass lining's, of a retardance class, in use and not overridden: an n
  // that settles with the depth.
  bool IsVegetativeLining() const;

  // Stores the lining; with a lining in use and not overridden, also its default n.
  void SetLiningType(int lining);

  int GetChannelType() const { return m_channelType; }
  void SetChannelType(int type) { m_channelType = type; }
  int GetZScale() const { return m_zScale; }
  void SetZScale(int zScale) { m_zScale = zScale; }
  int GetLiningType() const { return m_lining; }
  int GetDialogValue() const { return m_dialogValue; }
  void SetDialogValue(int value) { m_dialogValue = value; }
  bool GetResultsShown() const { return m_resultsShown; }
  // The warnings that go with the computed results: a cross section whose water, normal or
  // critical, stands above its highest point, against vertical walls assumed at its ends; a
  // box that is full before its flow turns critical.
  // Those notes come first: the results that the relations put beyond every real channel (a
  // depth deeper than any, a velocity faster than any water runs).
  std::vector<std::string> ResultWarnings() const;
  std::vector<std::string> BeyondEveryChannelNotes() const;
  // Whether a box carries its flow below its rise only faster than critical: the critical
  // depth of an open channel of its span lies above its rise, so the box has none.
  bool IsBoxFullBeforeCritical() const;
  // The depths (ft) above its lowest point at which a cross section's geometry changes, shallow
  // to deep: those of its ground points, the bank tops among them, where a bench or a wall
  // starts to take water and the top width and wetted perimeter may jump. None for the other
  // shapes, whose widths run on without a jump (an elliptical pipe's polygon has no level side).
  std::vector<double> GeometryChangeDepths() const;
  // The depths (ft) shallower than the one solved for a given flow at which a cross section
  // at its n carries that flow too, shallow to deep: the deepest is taken.
  const std::vector<double>& GetShallowerDepths() const { return m_shallowerDepths; }
  // The sentence that names them, in the project's units; empty when there are none.
  std::string ShallowerDepthsNote() const;
  // A depth (ft) at which a cross section's flow is critical where its specific energy (ft)
  // is at a local minimum.
  struct CriticalMinimum {
    double depth = 0.0;
    double energy = 0.0;
  };
  // The other local minima of specific energy at which the flow is critical, shallow to deep,
  // beside the critical depth, the one of least specific energy.
  const std::vector<CriticalMinimum>& GetOtherCriticalMinima() const {
    return m_otherCriticalMinima;
  }
  // The sentence that names them with their energies and the critical depth's, in the
  // project's units; empty when there are none.
  std::string OtherCriticalMinimaNote() const;
  // The depths (ft), shallow to deep, at which a grass lining carries the flow only with its n
  // held at its cap, where the retardance relation does not hold, left for a depth where it
  // holds.
  const std::vector<double>& GetCappedDepths() const { return m_cappedDepths; }
  // The sentence that names them, in the project's units; empty when there are none.
  std::string CappedDepthsNote() const;
  // The sentence that says a grass lining's n at the depth solved is held at its cap, where
  // the retardance relation gives more or no n at all; empty when the relation gives the n.
  std::string CappedNNote() const;
  // The note of an n held at its cap, then those that name the other depths a solve found
  // beside the ones it took, in the order the warnings give them.
  std::vector<std::string> DepthNotes() const;
  void SetResultsShown(bool shown) { m_resultsShown = shown; }
  bool GetInputCompleteFlag() const { return m_inputCompleteFlag; }
  void SetInputCompleteFlag(bool complete) { m_inputCompleteFlag = complete; }

  double GetSideSlope1() const { return m_sideSlope1; }
  void SetSideSlope1(double z) { m_sideSlope1 = z; }
  double GetSideSlope2() const { return m_sideSlope2; }
  void SetSideSlope2(double z) { m_sideSlope2 = z; }
  double GetChannelWidth() const { return m_width; }
  void SetChannelWidth(double width) { m_width = width; }
  double GetChannelDepth() const { return m_depth; }
  void SetChannelDepth(double depth) { m_depth = depth; }
  double GetLongSlope() const { return m_longSlope; }
  void SetLongSlope(double slope) { m_longSlope = slope; }
  double GetManningsN() const { return m_mannings; }
  void SetManningsN(double n) { m_mannings = n; }
  double GetPipeDiameter() const { return m_pipeDiameter; }
  void SetPipeDiameter(double diameter) { m_pipeDiameter = diameter; }
  double GetSpan() const { return m_span; }
  void SetSpan(double span) { m_span = span; }
  double GetRise() const { return m_rise; }
  void SetRise(double rise) { m_rise = rise; }
  bool GetUseLining() const { return m_useLining != 0; }
  void SetUseLining(bool use) { m_useLining = use ? 1 : 0; }
  bool GetOverride() const { return m_override != 0; }
  void SetOverride(bool override) { m_override = override ? 1 : 0; }
  // The permissible shear stress of the lining (lb/ft²).
  double GetShearStress() const { return m_permShearStress; }
  void SetShearStress(double shear) { m_permShearStress = shear; }

  double GetHydRadius() const { return m_hydRadius; }
  double GetCalcMaxShearStress() const { return m_calcMaxShearStress; }
  double GetCalcAvgShearStress() const { return m_calcAvgShearStress; }
  double GetFlowArea() const { return m_areaOfFlow; }
  double GetVelocity() const { return m_aveVelocity; }
  double GetWettedPerimeter() const { return m_wettedPerimeter; }
  double GetTopWidth() const { return m_topWidth; }
  double GetFroude() const { return m_froude; }
  double GetCritDepth() const { return m_criticalDepth; }
  double GetCritTopWidth() const { return m_criticalTopWidth; }
  double GetCritVelocity() const { return m_criticalVelocity; }
  double GetCritSlope() const { return m_criticalSlope; }
  double GetStabilityFactor() const { return m_stabilityFactor; }

  bool GetCurveFlag(int flag) const;
  void SetCurveFlag(int flag, bool set);
  int GetCurveIncrements() const { return m_curveIncrements; }
  void SetCurveIncrements(int increments) { m_curveIncrements = increments; }

  const ETailwaterChannel& GetTailwaterChannel() const { return m_tailwater; }
  ETailwaterChannel& GetTailwaterChannel() { return m_tailwater; }
  const EIrregularChannelData& GetCrossSection() const { return m_tailwater.section; }
  EIrregularChannelData& GetCrossSection() { return m_tailwater.section; }

  // The ground line of a cross section: stations and elevations (ft), and the n of
  // each segment (entry i: from point i to point i+1).
  struct GroundLine {
    std::vector<double> stations;
    std::vector<double> elevations;
    std::vector<double> mannings;
  };
  // Flow area (ft²), top width (ft), wetted perimeter (ft) and composite n of a cross
  // section at each water level (ft, on the scale of the elevations). The three lists
  // must be of one length, at least 2; otherwise every level is dry.
  struct SectionProperties {
    std::vector<double> area;
    std::vector<double> topWidth;
    std::vector<double> perimeter;
    std::vector<double> compositeN;
  };
  SectionProperties ComputeSectionProperties(const GroundLine& ground,
                                             const std::vector<double>& levels) const;
  // Builds the closed polygon of an elliptical pipe (SPAN by RISE) into the
  // cross-section record.
  void BuildEllipse();

  // The Newton-Raphson root finder's function: the value f(x) and its derivative at x
  // for the channel.
  using RootFunction = void (*)(double x, double& f, double& df, const EChannelCalcs& channel);
  // The x in [x1, x2] where f(x) equals the target, by Newton-Raphson safeguarded by
  // bisection, to within xacc, into root; false, with a warning unless quiet, when the
  // bounds do not bracket the target or after 100 iterations.
  bool NewtonRaphson(RootFunction function, double x1, double x2, double xacc, double target,
                     double& root, bool quiet) const;

 private:
  // Its inputs' declarations name their members.
  friend struct ChannelInputs;
  // The block's cards: one table writes and reads them.
  static const KeywordCards::CardTable<EChannelCalcs>& Cards();
  // Sets every result of a solve to 0: the flow too when it was being computed.
  void ClearResults();
  // The vegetative lining's solve: its n at the depth solved, found without regard to the
  // n or depth held before. Runs with the n taken as a trial value.
  bool SolveVegetative(bool quiet);
  // SolveSection at the depth held, with the vegetative n of the hydraulic radius there.
  bool SolveAtOwnN(bool quiet);
  // The n of the retardance relation at the hydraulic radius and slope held; none where the
  // relation gives no n up to its cap (a radius too small for it).
  std::optional<double> RetardanceN() const;
  // The retardance relation's own value there, whatever it is.
  double RetardanceRelationN() const;
  // A depth (ft) that carries the flow with the vegetative n of its own hydraulic radius, and
  // whether the retardance relation gives that n there (else it is held at its cap).
  struct VegetativeRoot {
    double depth = 0.0;
    bool relationHolds = false;
  };
  // Every such depth, shallow to deep.
  std::vector<VegetativeRoot> VegetativeDepths() const;
  // The flow (cfs) of the working copy trial at the depth (ft) with the vegetative n there.
  static std::optional<double> FlowAtOwnN(EChannelCalcs& trial, double depth);

  bool CheckRoughness(bool quiet) const;
  bool CheckShape(bool quiet) const;

  // The standard shapes.
  bool SolveTrapezoid(bool quiet);
  bool SolveRectangle(bool quiet);
  bool SolveBox(bool quiet);
  bool SolveTriangle();
  bool SolveCircle(bool quiet);
  // Stores area, perimeter, top width, velocity, Froude number and shear stresses of
  // the solved depth and flow.
  void StoreFlowResults(double area, double perimeter, double topWidth);
  void StoreShearResults();
  // Critical flow of each shape: depth, top width, velocity and slope.
  bool ComputeTrapezoidCriticalFlow(bool quiet);
  void ComputeRectangleCriticalFlow();
  void ComputeTriangleCriticalFlow();
  bool ComputeCircleCriticalFlow(bool quiet);
  void StoreCriticalResults(double depth, double topWidth, double area, double perimeter);

  // Cross sections (type 4) and elliptical pipes (type 5), on working copies of the
  // ground line; bottom and top are its lowest and highest elevation (ft).
  bool SolveIrregular(bool quiet);
  // The ground line that the solve takes from the cross-section record.
  GroundLine SolvedGroundLine() const;
  // The same into lists that keep their room from one solve to the next.
  void FillSolvedGroundLine(GroundLine& ground) const;
  bool ComputeIrregularFlow(const GroundLine& ground, double bottom);
  // True on failure; the solved water level in level.
  bool ComputeIrregularNormalDepth(const GroundLine& ground, double bottom, double top,
                                   double& level, bool quiet);
  bool ComputeIrregularCriticalDepth(const GroundLine& ground, double bottom, double top,
                                     bool quiet);
  // Every depth (ft) up to the section's top at which the flow at the section's n is the
  // flow given, shallow to deep.
  std::vector<double> NormalDepthsWithin(const GroundLine& ground, double bottom, double top) const;
  // The depths (ft) above the lowest of the elevations at which another one lies, shallow to
  // deep.
  static std::vector<double> ChangeDepthsOf(std::vector<double> elevations);
  double ExtendForFlow(const std::vector<double>& flows, const std::vector<double>& levels) const;
  void StoreIrregularResults(double area, double perimeter, double topWidth, double compositeN);

  bool m_resultsShown = false;
  bool m_inputCompleteFlag = false;
  // Set only while CalculateAtTrialN runs, and CalculateAtTrialDepth.
  bool m_trialN = false;
  bool m_trialDepth = false;
  int m_channelType = TRAPEZOIDAL;
  int m_zScale = 0;
  int m_lining = 0;
  int m_dialogValue = 0;
  double m_sideSlope1 = 0.0;
  double m_sideSlope2 = 0.0;
  double m_width = 0.0;
  double m_depth = 0.0;
  double m_longSlope = 0.0;
  double m_mannings = 0.015;
  double m_pipeDiameter = 0.0;
  double m_hydRadius = 0.0;
  double m_permShearStress = 1.5;
  double m_calcMaxShearStress = 0.0;
  double m_calcAvgShearStress = 0.0;
  double m_areaOfFlow = 0.0;
  double m_aveVelocity = 0.0;
  double m_wettedPerimeter = 0.0;
  double m_topWidth = 0.0;
  double m_froude = 0.0;
  double m_criticalDepth = 0.0;
  double m_criticalTopWidth = 0.0;
  double m_criticalVelocity = 0.0;
  double m_criticalSlope = 0.0;
  double m_stabilityFactor = 0.0;
  std::array<bool, CURVE_FLAG_COUNT> m_curveFlags{};
  int m_useLining = 0;
  int m_override = 0;
  int m_curveIncrements = 10;
  double m_span = 0.0;
  double m_rise = 0.0;
  ETailwaterChannel m_tailwater;
  std::vector<double> m_shallowerDepths;
  std::vector<CriticalMinimum> m_otherCriticalMinima;
  // The depths (ft) of a grass lining that carry the flow only with its n held at its cap.
  std::vector<double> m_cappedDepths;
  double m_criticalEnergy = 0.0;  // ft, at the critical depth of a cross section
};

}  // namespace ChannelCalcs
