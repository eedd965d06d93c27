// The horizontal-grade inlet calculator: drainage of a roadway or bridge deck whose
// gutter has no longitudinal slope, so that water reaches the inlets by the cross slope
// alone. From the rational-method inputs of the strip that drains to the curb it gives
// the minimum inlet perimeter, the maximum inlet spacing, the discharge to each inlet
// and an approximate travel time. Values are U.S. customary: lengths in ft, intensity
// in in/hr, discharge in cfs, time in minutes.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "core/CardTable.h"
#include "core/CopyableCalc.h"

namespace NoSlopeCalc {

class ENoSlopeCalc : public ZovCalcs::ECopyableCalc<ENoSlopeCalc> {
 public:
  ENoSlopeCalc();

  // Checks the input, then computes the four results; false (results 0) when the input
  // fails the check or a result would not be a finite number. Never shows a message.
  bool Compute() override;
  bool WriteToFile(std::FILE* out) const override;
  // Reads up to ENDNOSLOPEINLETCALC; false when the file ends before it.
  bool ReadFromFile(std::FILE* in) override;

  // Whether every input is a finite number above 0 and inside its range; the dialog shows
  // results only then.
  bool CheckInput() const;
  // The message of the first input outside its range (a value read so from a file), naming
  // the field and the range; empty when there is none.
  std::string RangeRefusal() const;
  // Why there are no results, as the dialog and the report say it: the range refusal, or
  // that input is still missing; empty when the input passes the check.
  std::string ResultsRefusal() const;

  double GetMinInletPerimeter() const { return m_minInletPerimeter; }
  double GetMaxInletSpacing() const { return m_maxInletSpacing; }
  double GetDischarge() const { return m_discharge; }
  double GetApproxTravelTime() const { return m_travelTime; }

  // The inputs, set directly by the dialog and the verification suite.
  double m_runoffC = 0.9;            // rational runoff coefficient C (-)
  double m_rainfallIntensity = 0.0;  // 5-minute rainfall intensity i (in/hr)
  double m_deckWidth = 0.0;          // width W of roadway draining to the curb (ft)
  double m_crossSlope = 0.0;         // cross slope Sx of that roadway (ft/ft)
  double m_manningsN = 0.016;        // Manning's n of the roadway (-)
  double m_topWidth = 0.0;           // allowable top width T against the curb (ft)

 private:
  // The block's cards: one table writes and reads them.
  static const KeywordCards::CardTable<ENoSlopeCalc>& Cards();
  void ClearResults();

  double m_minInletPerimeter = 0.0;  // P (ft)
  double m_maxInletSpacing = 0.0;    // Lc (ft)
  double m_discharge = 0.0;          // Q (cfs)
  double m_travelTime = 0.0;         // t (min)
};

}  // namespace NoSlopeCalc
