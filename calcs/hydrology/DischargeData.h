// The outlet works of a detention basin: the ordered outflow structures it owns, the
// basin's base elevation, the basin's elevations (the y values of m_xyElevation, in the
// order of the storage relation) and the composite elevation-discharge curve, one total
// discharge per elevation. Saved as the DISCHARGE block.
#pragma once

#include <cstdio>
#include <memory>
#include <vector>

#include "calcs/hydrology/DischargeCalc.h"
#include "core/XYSeries.h"

namespace DischargeCalcs {

class EDischargeData {
 public:
  EDischargeData();
  ~EDischargeData() = default;
  // Deep copies: new structures of the same kinds with the same values. The target's
  // current index becomes its last structure; a source without structures leaves the
  // list empty and the current index as it was.
  EDischargeData(const EDischargeData& other);
  EDischargeData& operator=(const EDischargeData& other);

  int GetNumCalcs() const { return static_cast<int>(m_calcs.size()); }
  // The kind of structure i; -1 outside the list.
  int GetDischargeType(int index) const;
  // Structure i, or null outside the list.
  EDischargeCalc* GetCalc(int index) const;
  // The current index, first reset to -1 when it lies beyond the list.
  int GetCurrentIndex();
  // Stores an index from -1 to the last structure; any other leaves it.
  void SetCurrentIndex(int index);
  // The current structure, or null.
  EDischargeCalc* GetCurrentCalc();

  // Puts the structure last and makes it current; returns its index.
  int AppendCalc(std::unique_ptr<EDischargeCalc> calc);
  int AddStandPipe();
  int AddRiser();
  // Removes structure i (later ones move up); the current index stays as it is.
  void RemoveCalc(int index);
  void RemoveCurrentCalc();

  // The base elevation (ft) of the set and of every structure.
  void SetBaseElevation(double baseElevation);
  // For the known discharge at index: the storage elevations, their count, and the
  // table resized to them with the elevations as its x values. False outside the list
  // or for another kind.
  bool CopyStorageElevations(int index);
  // CopyStorageElevations for every known discharge that uses the storage elevations.
  bool UpdateStorageElevations();
  // Known-discharge tables made ready for editing: those on storage elevations show
  // them, locked, as their x values.
  bool SetupKnownDischarges();
  // Every structure's check in list order; false at the first that fails.
  bool Validate() const;
  // The first structure's message that refuses to compute with a code outside its list;
  // empty when none holds one.
  std::string ChoiceOutOfList() const;
  // The first structure's reason to allow no discharge (its InputProblem); empty when every
  // one allows one.
  std::string InputProblem() const;
  // The composite curve: at each elevation, the sum of the structures' discharges.
  bool ComputeDischargeCurve(bool quiet);
  bool ComputeData() { return ComputeDischargeCurve(false); }

  // Reads from the line after DISCHARGE: true at ENDDISCHARGEDATA; false at an unknown
  // keyword, a CALCS count outside 0 to kMaxCardCount, a structure block that is
  // incomplete or the end of the file.
  bool ReadFromFile(std::FILE* in);
  // The whole block, DISCHARGE to ENDDISCHARGEDATA.
  bool WriteToFile(std::FILE* out) const;

  int m_currentIndex = -1;
  double m_baseElevation = 0.0;  // ft
  std::vector<std::unique_ptr<EDischargeCalc>> m_calcs;
  XYSeries::EXYSeries m_xyElevation;  // elevations (ft) in y
  XYSeries::EXYSeries m_xyDischarge;  // total discharge (cfs) in y, one per elevation

 private:
  static const KeywordCards::CardTable<EDischargeData>& Cards();
  // Reads the structure blocks of a CALCS run of the given number of lines; false when
  // the file ends first or a structure's block is incomplete.
  bool ReadStructureRun(int lines, std::FILE* in);

  // The lines of CALCS runs taken so far in the block being read.
  int m_runLinesTaken = 0;
};

}  // namespace DischargeCalcs
