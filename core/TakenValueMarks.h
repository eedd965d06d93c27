// A value that an analysis took from another analysis of the project and keeps: where the
// source no longer gives it (its compute fails, its shape lacks the quantity, it was
// deleted) or gives another, the dialog marks it, a batch run names it and the report prints
// the note beside it, each in the same words.
#pragma once

#include <string>
#include <vector>

#include "core/DisplayUnit.h"

namespace TakenValues {

// One kept value as its analysis's row names it, with the note that says why it is marked.
struct TakenValueMark {
  std::string caption;  // "Channel Flow Velocity"
  DisplayUnit unit;
  double taken;      // what the analysis keeps, U.S. customary units
  std::string note;  // "the channel no longer gives a value: it was deleted"
  // The decimals its row shows it with, and in SI where they differ (-1: the same); and how the
  // row shows it: as entered (more decimals where it needs them to show as itself) or as a
  // result (more where a small value needs them to show two significant digits).
  int decimals;
  int siDecimals = -1;
  bool entered = false;
};

// The reason given for a value whose source was deleted.
inline constexpr const char* kDeletedReason = "it was deleted";

// "the channel no longer gives a value", followed by ": reason" when one is given; source
// names the source as its analysis's words do ("the channel", "the weir").
std::string NoLongerGivenNote(const std::string& source, const std::string& reason = std::string());

// "Channel Flow Velocity is 3.2074 ft/s: the channel no longer gives a value: it was
// deleted." for each mark, the value as its row shows it (in SI units when si is set), joined
// by spaces; empty when there is none.
std::string TakenValuesMessage(const std::vector<TakenValueMark>& marks, bool si);

}  // namespace TakenValues
