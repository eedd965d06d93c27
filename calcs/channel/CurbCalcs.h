// The curb and gutter calculator: the flow and spread of a street gutter against a
// vertical curb (uniform or composite cross-slope) and the interception of one inlet in
// it, on grade or in a sag. Values are stored and computed in U.S. customary units: ft,
// ft/ft, cfs, ft/s; depressions, the depth at the curb and the opening height in inches.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "core/CardTable.h"
#include "core/CopyableCalc.h"

namespace CurbCalcs {

// The rounded exponent of the design manual's Eo equations, kept as the system has it.
inline constexpr double kEoExponent = 2.67;

// Where the inlet sits.
enum Location : int {
  kOnGrade = 0,
  kInSag = 1,
};

// Which gutter quantity is computed.
enum Unknown : int {
  kSpreadFromFlow = 0,
  kFlowFromSpread = 1,
};

enum InletType : int {
  kGrate = 0,
  kCurbOpening = 1,
  kSlottedDrain = 2,
  kSweeperCombo = 3,      // a grate with a curb opening reaching upstream of it
  kEqualLengthCombo = 4,  // a grate with a curb opening beside it
};

// How the water enters an inlet in a sag.
enum SagFlowType : int {
  kWeirFlow = 0,
  kOrificeFlow = 1,
};

class ECurbCalcs : public ZovCalcs::ECopyableCalc<ECurbCalcs> {
 public:
  ECurbCalcs();
  ECurbCalcs(const ECurbCalcs&) = default;
  ECurbCalcs& operator=(const ECurbCalcs&) = default;
  ~ECurbCalcs() override = default;

  // Every input and result back to its default; the gutter-only and inlet-only modes,
  // the notes and the GUID stay.
  void SetDefaults();
  // Every result back to 0.
  void ClearResults();
  // The inlet's results back to 0 (efficiency, intercepted and bypass flow, splash-over
  // velocity, weir lengths, orifice areas, depths, the spread at the sag, Eo') and the
  // sag flow type back to weir flow; the gutter's results stay.
  void ClearInletResults();

  // As far as the inputs go (ComputeAsFarAsItGoes): true only when the whole curb computed,
  // and then the notes its results carry are said (ResultNotes), as its dialog shows them.
  bool Compute() override;
  // What a computation as far as the inputs go gave: the gutter and its inlet, the gutter
  // alone (its inlet failed or is not entered yet: the gutter's results stand), or nothing.
  enum class Computed { kAll, kGutterAlone, kNothing };
  // Calculate, and after an inlet that failed the gutter alone, quietly (what stopped the
  // inlet was said); the window, batch and the report compute alike.
  Computed ComputeAsFarAsItGoes(bool quiet);
  // The gutter, then the inlet unless in gutter-only mode. False when an input check
  // fails or a step cannot be computed; every result, the computed flow or spread
  // included, is then 0. With quiet set nothing is shown.
  bool Calculate(bool quiet);
  // The gutter alone: the unknown of the gutter, its flow area, Eo and the curb depth.
  bool ComputeGutterFlow(bool quiet);
  bool ComputeGutter() { return ComputeGutterFlow(false); }

  // The input checks: false when a value cannot be computed with; a message is shown
  // unless quiet.
  bool CheckGutterInput(bool quiet) const;
  bool CheckInletInput(bool quiet) const;
  // Whether the dialog has every value it needs; shows nothing.
  bool IsGutterInputComplete() const;
  bool IsInletInputComplete() const;

  // Spread that a flow takes in this gutter; nothing when the iteration does not settle.
  //   flow (cfs)  ->  spread (ft)
  std::optional<double> ComputeSpreadFromFlow(double flow) const;
  // Flow that this gutter carries at a spread.
  //   spread (ft)  ->  flow (cfs)
  double ComputeFlowFromSpread(double spread) const;
  // Flow area of this gutter at a spread.
  //   spread (ft)  ->  area (ft^2)
  double ComputeFlowAreaAtSpread(double spread) const;
  // Ratio of the flow over the gutter width to the whole gutter flow, at the stored spread.
  double ComputeGutterEo(bool quiet) const;
  // Ratio of the flow over the inlet width to the whole gutter flow, at the stored spread.
  double ComputeInletEo(bool quiet) const;

  bool ComputeInletOnGrade(bool quiet);
  // Sets EFFICIENCY from the length needed for full interception.
  void ComputeCurbOpeningEfficiency(double inletEo, double inletWidth);
  // Sets SPLASHOVERVELOCITY and EFFICIENCY from the frontal and side flow.
  void ComputeGrateEfficiency(double inletEo, double approachVelocity);

  bool ComputeInletInSag(bool quiet);
  // Depths (ft) of a combination inlet in a sag from its parts' clogged weir lengths (ft) and
  // open areas (ft^2); nothing when no depth passes the flow.
  std::optional<double> ComputeComboWeirDepth(double grateWeirLength, double curbWeirLength) const;
  std::optional<double> ComputeComboOrificeDepth(double grateArea, double curbArea) const;
  // Width of spread (ft) at a sag inlet for the depth (ft) there.
  double ComputeSagSpread(double depth, bool orificeFlow) const;

  bool WriteToFile(std::FILE* out) const override;
  bool ReadFromFile(std::FILE* in) override;

  int GetLocation() const { return m_location; }
  void SetLocation(int value) { m_location = value; }
  double GetInletLength() const { return m_inletLength; }
  void SetInletLength(double value) { m_inletLength = value; }
  int GetUnknown() const { return m_unknown; }
  void SetUnknown(int value) { m_unknown = value; }
  // What is solved for is the unknown that the UNKNOWN card holds, so that a project read
  // again solves, shows and reports what it was saved with.
  int GetSolveFor() const override { return m_unknown; }
  void SetSolveFor(const int& solveFor) override { m_unknown = solveFor; }
  double GetGrateWidth() const { return m_grateWidth; }
  void SetGrateWidth(double value) { m_grateWidth = value; }
  double GetGrateLength() const { return m_grateLength; }
  void SetGrateLength(double value) { m_grateLength = value; }
  double GetGutterDepression() const { return m_gutterDepression; }
  double GetLocalDepression() const { return m_localDepression; }
  void SetLocalDepression(double value) { m_localDepression = value; }
  double GetEfficiency() const { return m_efficiency; }
  double GetLongSlope() const { return m_longSlope; }
  void SetLongSlope(double value) { m_longSlope = value; }
  bool GetDefineGutterSlope() const { return m_defineGutterSlope; }
  void SetDefineGutterSlope(bool value) { m_defineGutterSlope = value; }
  double GetGutterSlope() const { return m_gutterSlope; }
  void SetGutterSlope(double value) { m_gutterSlope = value; }
  double GetGutterWidth() const { return m_gutterWidth; }
  void SetGutterWidth(double value) { m_gutterWidth = value; }
  double GetPavementSlope() const { return m_pavementSlope; }
  void SetPavementSlope(double value) { m_pavementSlope = value; }
  double GetSpreadWidth() const { return m_spreadWidth; }
  void SetSpreadWidth(double value) { m_spreadWidth = value; }
  double GetFlowArea() const { return m_flowArea; }
  double GetVelocity() const { return m_velocity; }
  double GetInterceptedFlow() const { return m_interceptedFlow; }
  double GetOpening() const { return m_opening; }
  void SetOpening(double value) { m_opening = value; }
  double GetPercentClogging() const { return m_percentClogging; }
  void SetPercentClogging(double value) { m_percentClogging = value; }
  double GetPerimeter() const { return m_perimeter; }
  double GetEffPerimeter() const { return m_effPerimeter; }
  double GetOpeningArea() const { return m_openingArea; }
  double GetEffOpeningArea() const { return m_effOpeningArea; }
  double GetGrateDepth() const { return m_grateDepth; }
  double GetComputedGrateDepth() const { return m_computedGrateDepth; }
  double GetSagSpreadWidth() const { return m_sagSpreadWidth; }
  double GetBypassFlow() const { return m_bypassFlow; }
  double GetManningsN() const { return m_manningsN; }
  void SetManningsN(double value) { m_manningsN = value; }
  double GetSplashOverVelocity() const { return m_splashOverVelocity; }
  double GetDefinedSplashVelocity() const { return m_definedSplashVelocity; }
  void SetDefinedSplashVelocity(double value) { m_definedSplashVelocity = value; }
  double GetDefinedOpeningRatio() const { return m_definedOpeningRatio; }
  void SetDefinedOpeningRatio(double value) { m_definedOpeningRatio = value; }
  int GetInletType() const { return m_inletType; }
  void SetInletType(int value) { m_inletType = value; }
  int GetGrateType() const { return m_grateType; }
  void SetGrateType(int value) { m_grateType = value; }
  double GetCalculatedFlow() const { return m_calculatedFlow; }
  double GetESubO() const { return m_eSubO; }
  double GetCurbDepth() const { return m_curbDepth; }
  bool GetGutterOnly() const { return m_gutterOnly; }
  void SetGutterOnly(bool value) { m_gutterOnly = value; }
  bool GetInletOnly() const { return m_inletOnly; }
  void SetInletOnly(bool value) { m_inletOnly = value; }

  double GetGutterWidthFlowArea() const { return m_gutterWidthFlowArea; }
  double GetGrateWidthFlowArea() const { return m_grateWidthFlowArea; }
  double GetInletEo() const { return m_inletEo; }
  double GetOpeningLengthBeyondGrate() const { return m_lengthBeyondGrate; }
  int GetSagFlowType() const { return m_sagFlowType; }

 private:
  // Its inputs' declarations name their members.
  friend struct CurbInputs;
  // The block's cards: one table writes and reads them.
  static const KeywordCards::CardTable<ECurbCalcs>& Cards();
  bool UsesGrate() const;
  // GUTTERWIDTH for a curb opening or slotted drain, GRATEWIDTH for the grate-bearing types.
  double InletWidth() const;
  // Conveyance factor K(S) of a triangular gutter of cross-slope S (cfs/ft^(8/3)).
  double Conveyance(double crossSlope) const;
  // Composite-gutter Eo for the spread over a width, with the given exponent.
  double CompositeEo(double spread, double width, double exponent) const;
  // Ratio of the flow over a width next to the curb to the whole flow, at the stored spread.
  double FlowRatioOverWidth(double width, bool quiet) const;
  bool CheckInletDimensions(bool quiet) const;
  // The steps of Calculate; false at the first that fails.
  bool ComputeGutterAndInlet(bool quiet);
  // Every result and the computed one of flow and spread back to 0.
  void ClearResultsAndUnknown();
  // Extreme inputs can overflow a result; then every result is cleared with a message
  // unless quiet, and false returned.
  bool RequireFiniteResults(bool quiet);
  // The inlet computation for a flow of 0 or less: nothing to intercept.
  void SetNoInletFlow();
  // Eo' of the grate behind a sweeper's curb opening, for the spread of the flow reaching it.
  double SweeperGrateEo(double spread) const;
  void ClearSagResults();
  // Weir length, orifice area and their clogged values of the inlet in a sag; the parts'
  // lengths and areas as clogged.
  bool ComputeSagGeometry(double openingRatio, double& grateWeirLength, double& curbWeirLength,
                          double& grateArea, double& curbArea);
  // The controlling depth (ft) of the inlet in a sag and whether it is orifice flow.
  std::optional<double> ComputeSagDepth(double grateWeirLength, double curbWeirLength,
                                        double grateArea, double curbArea, bool& orificeFlow) const;

  int m_location = kOnGrade;
  double m_inletLength = 0.0;
  int m_unknown = kSpreadFromFlow;
  double m_grateWidth = 0.0;
  double m_grateLength = 0.0;
  double m_gutterDepression = 0.0;
  double m_localDepression = 0.0;
  double m_efficiency = 0.0;
  double m_longSlope = 0.0;
  bool m_defineGutterSlope = false;
  double m_gutterSlope = 0.0;
  double m_gutterWidth = 2.0;
  double m_pavementSlope = 0.0;
  double m_spreadWidth = 0.0;
  double m_flowArea = 0.0;
  double m_velocity = 0.0;
  double m_interceptedFlow = 0.0;
  double m_opening = 0.0;
  double m_percentClogging = 0.0;
  double m_perimeter = 0.0;
  double m_effPerimeter = 0.0;
  double m_openingArea = 0.0;
  double m_effOpeningArea = 0.0;
  double m_grateDepth = 0.0;
  double m_computedGrateDepth = 0.0;
  double m_sagSpreadWidth = 0.0;
  double m_bypassFlow = 0.0;
  double m_manningsN = 0.015;
  double m_splashOverVelocity = 0.0;
  double m_definedSplashVelocity = 0.0;
  double m_definedOpeningRatio = 0.0;
  int m_inletType = kGrate;
  int m_grateType = 0;
  double m_calculatedFlow = 0.0;
  double m_eSubO = 0.0;
  double m_curbDepth = 0.0;
  bool m_gutterOnly = false;
  bool m_inletOnly = false;

  double m_gutterWidthFlowArea = 0.0;
  double m_grateWidthFlowArea = 0.0;
  double m_inletEo = 0.0;
  double m_lengthBeyondGrate = 0.0;
  int m_sagFlowType = kWeirFlow;
};

}  // namespace CurbCalcs
