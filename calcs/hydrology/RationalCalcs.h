// The rational method calculator: the peak runoff Q = C i A of a drainage basin from a
// runoff coefficient C, a rainfall intensity i (entered, or read from the IDF curves
// at the basin's time of concentration) and an area A. It also holds the basin's runoff
// hydrograph. Intensity in in/hr, area in acres, times in minutes, flow in cfs.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "calcs/hydrology/IDFCalcs.h"
#include "calcs/hydrology/RationalHydrograph.h"
#include "core/CardTable.h"
#include "core/CopyableCalc.h"

namespace RationalCalcs {

class ERationalCalcs : public ZovCalcs::ECopyableCalc<ERationalCalcs> {
 public:
  ERationalCalcs();

  void SetDefaults();
  // Stores the entered intensity (in/hr) and switches the IDF intensity off, always.
  void SetIntensity(const double& intensity);

  // Q = C i A with i from the IDF curves when USEIDFCALC is set, at the time of
  // concentration that the flow path's segments give (unless a time is entered). False, with
  // Q 0, when the IDF intensity cannot be computed (i 0 then too) or the product is not
  // finite. A final solution whose settling no longer holds (SettlingProblem), or whose
  // segments no longer give the times it was settled with, is one no more: its flag is
  // cleared, named in a message unless quiet.
  bool Calculate(const bool& quiet);
  // What the last Calculate found moved: the segments' times and the total that they now
  // give in place of those held; empty when none moved.
  const std::string& TimeMovedProblem() const { return m_timeMoved; }
  // Why the channel segment's velocity is not what its source gives at the flow Q: the
  // source cannot carry Q, or one more pass of the optimisation would move Q by as much as
  // a settled optimisation may (the source, computed at Q, gives another velocity than the
  // segment took). Names the source and both velocities; empty while they agree, or where
  // the optimisation does not apply.
  std::string SettlingProblem() const;
  // SettlingProblem of a segment whose solution is not final, empty also while its velocity
  // is what its source gives at its own flow (as the segment took it when it was picked).
  std::string TakenVelocityProblem() const;
  // Why the last Calculate read no intensity from the IDF curves (no curve chosen, one that
  // holds no values, a time of concentration too short for it); empty when it read one or
  // the intensity is entered.
  std::string IntensityProblem() const {
    return m_useIDFCalc ? m_idfCalc.IntensityProblem() : std::string();
  }
  // The refusal of the first input outside its range, naming it (an intensity from the IDF
  // curves is a result, not an input); empty when there is none.
  std::string RangeProblem() const;
  // Calculate with messages; the hydrograph then follows the flow (UpdateHydrograph).
  bool ComputeFlow();
  // ComputeFlow, then, for a solution that is not final, a message naming the channel
  // segment's velocity that is neither what its source gives at its own flow (as picked)
  // nor at Q (SettlingProblem): where batch runs compute, the difference is said each time.
  bool Compute() override;
  // The hydrograph takes the analysis's name, flow and time of concentration, and is built
  // again from them when it had been built.
  void UpdateHydrograph();

  // Whether the flow optimisation applies: the time of concentration is computed, the
  // channel segment has a source kind, and the intensity comes from the IDF curves.
  bool CanOptimizeFlow() const;
  // One pass of the optimisation: time of concentration and intensity at the trial
  // flow (cfs). False, with nothing recomputed, when the channel segment's source cannot
  // carry the trial flow.
  bool ApplyTrialFlow(const double& flow);
  // Recomputes time of concentration, intensity and flow until the flow settles (at
  // most 100 passes); true when it settled, which marks the channel segment's solution
  // as final. A pass whose trial flow the channel segment's source cannot carry fails
  // the optimisation: a message names the source, and the analysis is put back as it was
  // before, its solution flag cleared. Changes nothing of other analyses.
  bool OptimizeFlow();

  // The channel segment of the time of concentration finds its project source again.
  void ResolveProjectReferences() override;
  bool TakesProjectAnalyses() const override { return true; }
  bool TakesFrom(const std::string& guidText) const override;
  // The channel segment keeps the velocity it took from the deleted source, marked as no
  // longer given.
  // The cards of each source the analysis can take.
  static std::vector<KorvaneProject::SourceLinkCards> SourceLinks();
  void SourceDeleted(const std::string& guidText) override;

  bool WriteToFile(std::FILE* out) const override;
  // Reads from just after the "RATIONALCALC" line up to ENDRATIONALCALC; false at the
  // end of the file (what was read stays).
  bool ReadFromFile(std::FILE* in) override;

  double m_intensity = 0.0;   // in/hr
  double m_runoffCoef = 0.0;  // -
  double m_area = 0.0;        // acres
  double m_timeOfConc = 0.0;  // min
  bool m_useIDFCalc = false;
  bool m_useGlobalIDFCalc = false;
  IDFCalcs::EIDFCalcs m_idfCalc;
  RationalHydrograph::ERationalHydrograph m_hydrograph;

 private:
  static const KeywordCards::CardTable<ERationalCalcs>& Cards();
  // The final-solution check of Calculate.
  void CheckFinalSolution(bool quiet);
  // The time of concentration from its segments, taken as the analysis's; what moved is kept
  // in m_timeMoved and said unless quiet.
  void FollowSegments(bool quiet);

  // Not written: what the last Calculate found moved.
  std::string m_timeMoved;
};

}  // namespace RationalCalcs
