// The numbers of the riprap structures that the user enters, each declared once: its caption
// as the grids show it, the structure types that hold it, its unit, its limits, where it is
// stored and the card it is saved under. The grids' rows name the value each edits, the
// dialog takes typed values through it, and the analysis checks the values of the chosen
// structure against the same ranges. A structure whose inputs are declared as input fields
// (the abutment, the check dam, the stilling basin, the bendway weirs and spurs, the culvert
// apron and the open-bottom culvert) gives each of them its value here, made from the declaration:
// its caption, unit and range are the declaration's.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "core/DisplayUnit.h"
#include "core/ValueRange.h"

namespace RiprapCalcs {

class ERiprapCalcs;

// How a value is limited.
enum class ValueLimit {
  kNone,                  // no range
  kZero,                  // from 0 to its quantity's physical maximum (a length: a depth's)
  kReachLength,           // a width or length along a reach
  kOvertopLength,         // the length of a road that overtops
  kCulvertDiameter,       // a culvert's diameter
  kStoneSize,             // a stone's size
  kSpecificGravity,       // a stone's specific gravity, more than the water's
  kWaterSpecificGravity,  // the water's specific gravity
  kElevation,             // from below sea level to the highest ground
  kUniformity,            // a coefficient of uniformity, at least 1
  kPorosity,              // a fraction of voids
  kAngleOfRepose,         // below 90 degrees
  kAcuteAngle,            // below 90 degrees
  kSafetyFactor,          // the safety factor's range
  kBendRadius,            // from 0 to the radius that stands for a straight reach
  kBankAngle,             // the range of the side slope correction (H:V)
  kWaveHeight,            // up to a wave's largest height; as typed, at least the design
                          // wave's 10 % height, raised to it
  kSpacing,               // in the range of kReachLength; as typed, within the spacings that the
                          // bendway weir's length, width and radius set, once they set them
  kProjection,            // 60 to 80 degrees
  kTransverseSlope,       // more than 0, at most 0.2
  kTransitionSlope,       // more than 0; one outside the 0.5 to 0.67 its note gives is warned of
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
  // The range of a declared input, its declaration's; null for a value limited by its limit.
  const ValueRanges::ValueRange* range = nullptr;
  // The declaration it is made from; null for a value declared here alone.
  const void* declaration = nullptr;
};

constexpr unsigned TypeBit(int type) {
  return 1U << static_cast<unsigned>(type);
}

// Every structure value, declared once: the grids name the value each row edits.
extern const StructureValue kSpecificGravityOfRiprap;
extern const StructureValue kSafetyFactor;
extern const StructureValue kBendRadius;
extern const StructureValue kStabilityCoefficient;
extern const StructureValue kLocalDepthOfFlow;
extern const StructureValue kFlowDepthAtEndOfSpurs;
extern const StructureValue kBlanketThicknessCoefficient;
extern const StructureValue kVelocityDistributionCoefficient;
extern const StructureValue kCrossSectionAverageVelocity;
extern const StructureValue kBendSurfaceWidth;
extern const StructureValue kLocalVelocityNearPier;
extern const StructureValue kBridgeAverageVelocity;
extern const StructureValue kVelocityAdjustmentFactor;
extern const StructureValue kPierWidth;
extern const StructureValue kContractionScourDepth;
extern const StructureValue kBedFormDepth;
extern const StructureValue kMinimumRiprapExtent;
extern const StructureValue kTotalDischarge;
extern const StructureValue kEmbankmentSlope;
extern const StructureValue kEmbankmentOvertoppingLength;
extern const StructureValue kWeirFlowCoefficient;
extern const StructureValue kUniformityCoefficient;
extern const StructureValue kPorosity;
extern const StructureValue kAngleOfRepose;
extern const StructureValue kAngleOfSlopeInclination;
extern const StructureValue kFreeboard;
extern const StructureValue kDesignWaveHeight;
extern const StructureValue kSpecificGravityOfWater;
extern const StructureValue kStabilityFactor;
extern const StructureValue kBankAngleHV;

std::span<const StructureValue* const> StructureValues();
// The value with the caption (its indentation aside), null for a caption that edits no value.
const StructureValue* FindStructureValue(const std::string& caption);
// The value made from the declaration of an input; null for one that is no structure's.
const StructureValue* DeclaredValue(const void* declaration);
// The range the value must lie in; none for a value limited otherwise.
std::optional<ValueRanges::ValueRange> StructureValueRange(const StructureValue& value);
// The range a value typed into the analysis's structure must lie in: its value range,
// narrowed for a weir spacing to the spacings that the present weir inputs set.
std::optional<ValueRanges::ValueRange> TypedValueRange(const StructureValue& value,
                                                       const ERiprapCalcs& calc);
// The warning for a value that its range admits but its note advises against (a weir-to-bank
// transition slope outside 0.5 to 0.67); empty when there is none.
std::string TypedValueWarning(const StructureValue& value, double stored);

}  // namespace RiprapCalcs
