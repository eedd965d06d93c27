// The numbers of the riprap structures that the user enters, each made from its input's
// declaration (its caption, unit, range, card and member are the declaration's): the structure
// types that hold it, whether their choices show it, and what typing it does beyond its range.
// The grids' rows name the value each edits, the dialog takes typed values through it, and the
// analysis checks the values of the chosen structure against the same ranges.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "core/DisplayUnit.h"
#include "core/ValueRange.h"

namespace RiprapCalcs {

class ERiprapCalcs;

// What typing a value does beyond checking it against its range.
enum class ValueLimit {
  kNone,
  kWaveHeight,       // at least the design wave's 10 % height, raised to it
  kSpacing,          // within the spacings that the bendway weir's length, width and radius
                     // set, once they set them
  kTransitionSlope,  // one outside the 0.5 to 0.67 its note gives is warned of
};

// A value in the unit's stored units, with its card and what the card holds.
struct StoredValue {
  const char* keyword;
  double value;
  double held;
};

struct StructureValue {
  // As its grid row shows it, under the row's indentation.
  const char* caption;
  unsigned types;  // bits of the structure types, see TypeBit
  DisplayUnit unit;
  ValueLimit limit;
  void (*store)(ERiprapCalcs& calc, int type, double value);
  // The value of the structure of the type, when the structure uses it with its present
  // choices.
  std::optional<StoredValue> (*find)(const ERiprapCalcs& calc, int type);
  // Its declaration's range.
  const ValueRanges::ValueRange* range = nullptr;
  // The declaration it is made from, by which a row or a line finds it.
  const void* declaration = nullptr;
  // The decimals its row shows, in U.S. customary and in SI units.
  int decimals = 3;
  int siDecimals = 3;
  // Its card in the structure's block.
  const char* keyword = nullptr;

  // In SI at least the digits of the U.S. form.
  int DecimalsShown(bool si) const {
    return si ? DecimalsInSI(decimals, siDecimals, unit) : decimals;
  }
};

constexpr unsigned TypeBit(int type) {
  return 1U << static_cast<unsigned>(type);
}

std::span<const StructureValue* const> StructureValues();
// Whether the pier's stone is sized from the bridge's average velocity, or from the local
// velocity near the pier: each uses its own inputs.
bool PierUsesAverageVelocity(const ERiprapCalcs& calc);
bool PierUsesLocalVelocity(const ERiprapCalcs& calc);
// The value with the caption (its indentation aside), null for a caption that edits no value.
const StructureValue* FindStructureValue(const std::string& caption);
// The value made from the declaration of an input; null for one that is no structure's.
const StructureValue* DeclaredValue(const void* declaration);
// The range the value must lie in: its declaration's.
std::optional<ValueRanges::ValueRange> StructureValueRange(const StructureValue& value);
// The range a value typed into the analysis's structure must lie in: its value range,
// narrowed for a weir spacing to the spacings that the present weir inputs set.
std::optional<ValueRanges::ValueRange> TypedValueRange(const StructureValue& value,
                                                       const ERiprapCalcs& calc);
// The warning for a value that its range admits but its note advises against (a weir-to-bank
// transition slope outside 0.5 to 0.67); empty when there is none.
std::string TypedValueWarning(const StructureValue& value, double stored);

}  // namespace RiprapCalcs
