// What the project looks its analyses up by: for each kind the list indexes of the
// analyses this build can compute, each analysis's position among its kind, the list
// indexes by GUID, and the names in use. Built from the list at the first look-up after
// a change of the list, and extended in place as analyses are appended, so that reading
// and resolving a project take time in proportion to its size.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/KorvaneGuid.h"
#include "core/ZovCalcs.h"

namespace KorvaneProject {

// Spreads GUIDs over hash buckets.
struct GuidHash {
  std::size_t operator()(const ZovCalcs::KorvaneGuid& guid) const;
};

class EProjectCalcIndex {
 public:
  using CalcList = std::vector<std::unique_ptr<ZovCalcs::EZovCalcs>>;

  // The list changed in a way that appending does not describe.
  void Invalidate() { m_valid = false; }
  // The analysis at the index was given a new GUID in place of the old one.
  void GuidChanged(const CalcList& calcs, int index, const ZovCalcs::KorvaneGuid& old);
  // The last analysis of the list joined it (its name and GUID are final).
  void Appended(const CalcList& calcs);

  // The list index of the n-th (from 0) available analysis of the type; -1 when none.
  int FindOfType(const CalcList& calcs, int n, int typeId);
  // n for which FindOfType(n, the analysis's type) gives the index; -1 when the index
  // holds no available analysis.
  int OrdinalOf(const CalcList& calcs, int index);
  int CountOfType(const CalcList& calcs, int typeId);
  // The first available analysis of the type with the GUID; -1 when none has it.
  int FindByGuid(const CalcList& calcs, const ZovCalcs::KorvaneGuid& guid, int typeId);
  // The first available analysis before the index, of any kind, that carries the GUID of the
  // analysis at the index; -1 when none does.
  int FindEarlierWithSameGuid(const CalcList& calcs, int index);
  // Whether an analysis of the list has the name (exactly, letter case counts).
  bool IsNameTaken(const CalcList& calcs, const std::string& name);
  // The first free name of base, "base 2", "base 3", ... The number tried first is the one
  // after the last found for the base, as names only join the index until it is rebuilt: a
  // project of many analyses of one default name is named in linear time.
  std::string UniqueName(const CalcList& calcs, const std::string& base);

 private:
  void Ensure(const CalcList& calcs);
  void Add(const ZovCalcs::EZovCalcs& calc, int index);

  bool m_valid = false;
  std::unordered_map<int, std::vector<int>> m_byType;
  std::vector<int> m_ordinals;
  std::unordered_map<ZovCalcs::KorvaneGuid, std::vector<int>, GuidHash> m_byGuid;
  std::unordered_set<std::string> m_names;
  std::unordered_map<std::string, int> m_nextNumbers;  // by base
};

}  // namespace KorvaneProject
