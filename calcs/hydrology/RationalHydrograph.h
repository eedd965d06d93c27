// The runoff hydrograph of a rational-method analysis: flow against time in steps of one
// minute (with a trapezoid's corners between them) from the peak flow Qp and the time of
// concentration Tc, by the Dekalb or the
// Universal dimensionless hydrograph, a trapezoid ("Modified"), a triangle ("Rational")
// or points that the user enters. Flows in cfs, times in minutes.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "core/CardTable.h"
#include "core/XYSeries.h"

namespace RationalHydrograph {

// Why ComputeHydrograph built no hydrograph: one too long, or values that give none.
inline constexpr const char* kTooLongMessage =
    "The hydrograph is too long: more than 100000 one-minute ordinates.";
inline constexpr const char* kNotComputedMessage =
    "The hydrograph cannot be computed from these values.";

// Methods (HYDROTYPE).
enum HydroType : int { DEKALB = 0, MODIFIED = 1, RATIONAL = 2, UNIVERSAL = 3, USERDEFINED = 4 };

// The most ordinates a computed hydrograph may have (more than two months of minutes).
inline constexpr int kMaxOrdinates = 100000;

// One set of ordinates (the HYDROGRAPH block), written and read back with its ordinates.
class EHydrographRecord {
 public:
  bool WriteToFile(std::FILE* out) const;
  // Reads from just after the "HYDROGRAPH" line up to ENDHYDROGRAPH; false at the end
  // of the file.
  bool ReadFromFile(std::FILE* in);

  int m_level = 0;
  int m_numOrds = 0;
  int m_numRatio = 0;
  // cfs, one per point of the series, at its times: each minute from t = 0 and a
  // trapezoid's corners between them.
  std::vector<std::vector<double>> m_hydroData;

  // A count the block announced as it was read (of the vectors, or of one vector's
  // ordinates), with its card's line: checked against what followed once the block is read.
  struct AnnouncedCount {
    int count = 0;
    int line = 0;
  };
  AnnouncedCount m_announcedVectors;
  std::vector<AnnouncedCount> m_announcedOrdinates;  // one per vector read
};

// Hydrograph limits (the HYDROSET block), stored and written only.
class EHydrographSet {
 public:
  bool WriteToFile(std::FILE* out) const;
  // Reads from just after the "HYDROSET" line up to ENDHYDROSET; false at the end of
  // the file.
  bool ReadFromFile(std::FILE* in);

  double m_minFlow = 0.0;
  double m_maxFlow = 0.0;
  double m_minTime = 0.0;
  double m_maxTime = 0.0;
  double m_deltaTime = 0.0;
  int m_numOrd = 0;
};

class ERationalHydrograph {
 public:
  ERationalHydrograph();

  // Builds the ordinates and the series for the current method. Methods 0-3 return
  // false, with no record and an empty series, when Tc, D, R or Qp is not finite, when
  // they build no record (Tc not above 0, a storm shorter than Tc), when the Modified
  // method has R below 0 or when the hydrograph would have more than kMaxOrdinates
  // ordinates; the series' name and view-only flag are set in every case.
  bool ComputeHydrograph();
  // Why the modified method builds no hydrograph from its storm: one shorter than Tc, named
  // with both; empty for a storm at least as long, or another method.
  std::string ShortStormProblem() const;
  // Why ComputeHydrograph built no hydrograph: a modified storm shorter than Tc, one too long,
  // else that the values give none.
  std::string Refusal() const;
  // Whether the modified method's R and storm duration lie in their ranges (true for the
  // other methods); names the first that does not unless quiet.
  bool CheckModifiedRanges(bool quiet) const;
  // Whether the current method's hydrograph would have more than kMaxOrdinates
  // ordinates, for which ComputeHydrograph refuses it.
  bool IsTooLong() const;
  // Takes the analysis's name, peak flow Qp (cfs) and time of concentration Tc (min); a
  // hydrograph whose ordinates were built is built again when one of them changed or when
  // its ordinates are missing, so that what is stored follows them.
  void Follow(const std::string& name, double peakFlow, double timeOfConc);

  std::string GetName() const { return m_name; }
  const std::vector<EHydrographRecord>& GetRecords() const { return m_records; }
  const EHydrographSet& GetSet() const { return m_set; }
  const XYSeries::EXYSeries& GetSeries() const { return m_series; }
  XYSeries::EXYSeries& GetSeries() { return m_series; }

  // The RATIONALHYDROGRAPH block with the first record's HYDROGRAPH block, the HYDROSET
  // block and the series.
  bool WriteToFile(std::FILE* out) const;
  // Reads from just after the "RATIONALHYDROGRAPH" line up to ENDRATIONALHYDROGRAPH;
  // false at the end of the file.
  bool ReadFromFile(std::FILE* in);

  double m_recessionLimb = 1.0;  // R
  double m_stormDuration = 0.0;  // D, min
  double m_timeOfConc = 0.0;     // Tc, min
  double m_peakFlow = 0.0;       // Qp, cfs
  int m_hydroType = RATIONAL;
  std::string m_name;

 private:
  static const KeywordCards::CardTable<ERationalHydrograph>& Cards();

  // Each returns the times of the ordinates (min), none when it builds no record.
  std::vector<double> PrepareTrapezoid();
  std::vector<double> PrepareRatioHydrograph(const double* ratios, int m);
  void AddHydrographRecord(int numOrds);
  std::vector<double>& Ordinates() { return m_records.front().m_hydroData.front(); }
  bool InputsAreFinite() const;

  std::vector<EHydrographRecord> m_records;
  EHydrographSet m_set;
  XYSeries::EXYSeries m_series;
};

}  // namespace RationalHydrograph
