/*
 * Answers look-ups by type, GUID and name from tables that hold list indexes, not pointers. Each
 * look-up first calls Ensure, which rebuilds all tables if the index was invalidated and otherwise
 * costs nothing. Appended and GuidChanged patch valid tables in place; any other change of list
 * order or length must go through Invalidate, or the stored indexes point at the wrong analyses.
 */
#include "core/ProjectCalcIndex.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "core/PlaceholderCalc.h"
#include "core/TextHelpers.h"

namespace KorvaneProject {

using ZovCalcs::EZovCalcs;

std::size_t GuidHash::operator()(const ZovCalcs::KorvaneGuid& guid) const {
  // The GUIDs are random: folding their 128 bits is as good as any hash.
  std::uint64_t tail = 0;
  std::memcpy(&tail, guid.data4, sizeof tail);
  const std::uint64_t head =
      (std::uint64_t{guid.data1} << 32) | (std::uint64_t{guid.data2} << 16) | guid.data3;
  // Without the multiplication, every GUID whose two halves are equal would hash to 0.
  return static_cast<std::size_t>(head ^ (tail * 0x9E3779B97F4A7C15ULL));
}

void EProjectCalcIndex::Appended(const CalcList& calcs) {
  // An invalid index needs no patch: the next Ensure reads the whole list, the new analysis
  // included.
  if (m_valid && !calcs.empty()) {
    Add(*calcs.back(), static_cast<int>(calcs.size()) - 1);
  }
}

void EProjectCalcIndex::GuidChanged(const CalcList& calcs, int index,
                                    const ZovCalcs::KorvaneGuid& old) {
  if (!m_valid) {
    return;
  }
  std::vector<int>& before = m_byGuid[old];
  before.erase(std::remove(before.begin(), before.end(), index), before.end());
  m_byGuid[calcs[static_cast<std::size_t>(index)]->GetGuid()].push_back(index);
}

void EProjectCalcIndex::Ensure(const CalcList& calcs) {
  if (m_valid) {
    return;
  }
  m_byType.clear();
  m_ordinals.clear();
  m_byGuid.clear();
  m_names.clear();
  m_nextNumbers.clear();
  m_valid = true;
  for (std::size_t i = 0; i < calcs.size(); ++i) {
    Add(*calcs[i], static_cast<int>(i));
  }
}

void EProjectCalcIndex::Add(const EZovCalcs& calc, int index) {
  m_names.insert(calc.GetName());
  // A placeholder keeps its name reserved but cannot be found by type or GUID; its -1 keeps
  // m_ordinals in step with the list.
  if (ZovCalcs::IsPlaceholderCalc(calc)) {
    m_ordinals.push_back(-1);
    return;
  }
  std::vector<int>& ofType = m_byType[calc.GetCalcType()];
  // The size before the push is the position within the type: the third analysis of a type gets 2.
  m_ordinals.push_back(static_cast<int>(ofType.size()));
  ofType.push_back(index);
  m_byGuid[calc.GetGuid()].push_back(index);
}

int EProjectCalcIndex::FindOfType(const CalcList& calcs, int n, int typeId) {
  Ensure(calcs);
  const auto found = m_byType.find(typeId);
  if (found == m_byType.end() || n < 0 || n >= static_cast<int>(found->second.size())) {
    return -1;
  }
  return found->second[static_cast<std::size_t>(n)];
}

int EProjectCalcIndex::OrdinalOf(const CalcList& calcs, int index) {
  Ensure(calcs);
  return index >= 0 && index < static_cast<int>(m_ordinals.size())
             ? m_ordinals[static_cast<std::size_t>(index)]
             : -1;
}

int EProjectCalcIndex::CountOfType(const CalcList& calcs, int typeId) {
  Ensure(calcs);
  const auto found = m_byType.find(typeId);
  return found == m_byType.end() ? 0 : static_cast<int>(found->second.size());
}

int EProjectCalcIndex::FindByGuid(const CalcList& calcs, const ZovCalcs::KorvaneGuid& guid,
                                  int typeId) {
  Ensure(calcs);
  const auto found = m_byGuid.find(guid);
  if (found == m_byGuid.end()) {
    return -1;
  }
  for (const int index : found->second) {
    const EZovCalcs& calc = *calcs[static_cast<std::size_t>(index)];
    if (calc.GetGuid() != guid) {
      // An editor gave an analysis back its GUID since the index was built.
      Invalidate();
      // Returns at once because the rebuild clears the map that the loop is walking. The second
      // pass compares against freshly read GUIDs, so it does not recurse again.
      return FindByGuid(calcs, guid, typeId);
    }
    if (calc.GetCalcType() == typeId) {
      return index;
    }
  }
  return -1;
}

// The index must lie within the list, as it is not checked here. GUIDs are compared on the
// analyses themselves, since a stored entry may be out of date.
int EProjectCalcIndex::FindEarlierWithSameGuid(const CalcList& calcs, int index) {
  Ensure(calcs);
  const auto found = m_byGuid.find(calcs[static_cast<std::size_t>(index)]->GetGuid());
  if (found == m_byGuid.end()) {
    return -1;
  }
  for (const int earlier : found->second) {
    if (earlier < index && calcs[static_cast<std::size_t>(earlier)]->GetGuid() ==
                               calcs[static_cast<std::size_t>(index)]->GetGuid()) {
      return earlier;
    }
  }
  return -1;
}

bool EProjectCalcIndex::IsNameTaken(const CalcList& calcs, const std::string& name) {
  Ensure(calcs);
  return m_names.count(name) != 0;
}

std::string EProjectCalcIndex::UniqueName(const CalcList& calcs, const std::string& base) {
  Ensure(calcs);
  if (m_names.count(base) == 0) {
    return base;
  }
  // A reference, so the loop's progress is kept for the next call. With "Channel" and "Channel 2"
  // taken, it stops at 3 and returns "Channel 3"; once that name has joined, the next call starts
  // at 3 and returns "Channel 4".
  int& next = m_nextNumbers.try_emplace(base, 2).first->second;
  std::string name;
  for (;; ++next) {
    name = base + " " + TextHelpers::IntToText(next);
    if (m_names.count(name) == 0) {
      return name;
    }
  }
}

}  // namespace KorvaneProject
