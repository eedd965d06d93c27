/*
 * Holds the table of calculator kinds, which starts as a built-in list without factories and is
 * then replaced or extended entry by entry through registration. Lookups walk the table by type id
 * or keyword and return pointers into it. Such a pointer is good only until the table changes, as
 * adding a kind may move the entries and clearing replaces them all. Nothing here locks, so
 * registration has to be finished before other threads look kinds up.
 */
#include "core/CalculatorRegistry.h"

#include <algorithm>
#include <vector>

#include "core/TextHelpers.h"

namespace ZovCalcs {
namespace {

// The program's kinds of analysis, in type-id order.
std::vector<CalculatorTypeEntry> KnownKinds() {
  return {
      {CHANNEL, "CHANNELCALC", "ENDCHANNELCALC", "Channel Analysis", {}, {}},
      {WEIR, "WEIRCALC", "ENDWEIRCALC", "Weir Analysis", {}, {}},
      {CURB, "CURBCALC", "ENDCURBCALC", "Curb and Gutter Analysis", {}, {}},
      {DETENTION, "DETENTIONCALC", "ENDDETENTIONCALC", "Detention Basin Analysis", {}, {}},
      {RATIONAL, "RATIONALCALC", "ENDRATIONALCALC", "Rational Method Analysis", {}, {}},
      {LINING, "LININGCALC", "ENDLININGCALC", "Channel Lining Design Analysis", {}, {}},
      {RIPRAP, "RIPRAPCALC", "ENDRIPRAPCALC", "Riprap Analysis", {}, {}},
      {WOLMANCOUNT,
       "WOLMANCOUNTCALC",
       "ENDWOLMANCOUNTCALC",
       "Rock/Sediment Gradation Analysis",
       {},
       {}},
      {DITCHINLET,
       "DITCHINLETCALC",
       "END_DITCH_INLET_CALC",
       "Median/Ditch Drop-Inlet Analysis",
       {},
       {}},
      {CULVERTASSESSMENT,
       "CULVERTASSESSMENTCALC",
       "ENDCULVERTASSESSMENTCALC",
       "Culvert Assessment Analysis",
       {},
       {}},
      {BRIDGESCOUR, "BRIDGESCOURCALC", "ENDBRIDGESCOURCALC", "Bridge Scour Analysis", {}, {}},
      {NOSLOPE,
       "NOSLOPEINLETCALC",
       "ENDNOSLOPEINLETCALC",
       "Horizontal Grade Inlet Analysis",
       {},
       {}},
  };
}

std::vector<CalculatorTypeEntry>& Entries() {
  // Built at the first call, so the first registration already finds the known kinds to attach to.
  static std::vector<CalculatorTypeEntry> entries = KnownKinds();
  return entries;
}

}  // namespace

void RegisterCalculatorType(const CalculatorTypeEntry& entry) {
  std::vector<CalculatorTypeEntry>& entries = Entries();
  const auto same = std::find_if(entries.begin(), entries.end(), [&](const CalculatorTypeEntry& e) {
    return e.typeId == entry.typeId;
  });
  // The whole entry is replaced at its old position, which keeps the order of the ids.
  // RegisterFactory therefore starts from a copy of the existing entry; otherwise the keywords and
  // the name would be lost.
  if (same != entries.end()) {
    *same = entry;
  } else {
    entries.push_back(entry);
  }
}

void ClearCalculatorTypes() {
  Entries() = KnownKinds();
}

std::vector<int> CalculatorTypeIds() {
  std::vector<int> ids;
  for (const CalculatorTypeEntry& entry : Entries()) {
    ids.push_back(entry.typeId);
  }
  return ids;
}

const CalculatorTypeEntry* FindCalculatorType(int typeId) {
  for (const CalculatorTypeEntry& entry : Entries()) {
    if (entry.typeId == typeId) {
      return &entry;
    }
  }
  return nullptr;
}

namespace {

// The pointer to member chooses which string of the entry is compared, so both keyword lookups
// share one loop.
const CalculatorTypeEntry* FindEntry(const std::string& keyword,
                                     std::string CalculatorTypeEntry::*which) {
  for (const CalculatorTypeEntry& entry : Entries()) {
    if (TextHelpers::EqualsNoCase(keyword, entry.*which)) {
      return &entry;
    }
  }
  return nullptr;
}

}  // namespace

const CalculatorTypeEntry* FindCalculatorTypeByKeyword(const std::string& blockKeyword) {
  return FindEntry(blockKeyword, &CalculatorTypeEntry::blockKeyword);
}

// An end keyword has to be looked up, not derived from the block keyword: DITCHINLETCALC is closed
// by END_DITCH_INLET_CALC, without the plain END prefix of the others.
const CalculatorTypeEntry* FindCalculatorTypeByEndKeyword(const std::string& endKeyword) {
  return FindEntry(endKeyword, &CalculatorTypeEntry::endKeyword);
}

}  // namespace ZovCalcs
