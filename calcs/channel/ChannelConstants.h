// Constants and messages of the channel hydraulics, in U.S. customary units.
#pragma once

namespace ChannelCalcs {

// Manning's equation V = (k/n)·R^(2/3)·√S with k = 1.486 for ft and s.
inline constexpr double kManningFactor = 1.486;
// Gravity (ft/s²).
inline constexpr double kGravity = 32.2;
// Unit weight of water (lb/ft³): shear stress τ = γ·y·S.
inline constexpr double kUnitWeightOfWater = 62.4;
// An input below this counts as missing.
inline constexpr double kMissingInput = 1e-13;
// The smallest Manning's n that the equation may divide by.
inline constexpr double kSmallestRoughness = 1e-6;

// Texts shown by the channel analysis.
inline constexpr const char* kMaxIterationsMessage = "Maximum number of iterations exceeded";
inline constexpr const char* kRoughnessMessage =
    "A required lining or roughness parameter has been omitted, please check the required "
    "values.";
// Beside the results of a box whose flow turns critical only above its rise.
inline constexpr const char* kBoxFullBeforeCriticalMessage =
    "The critical depth of this flow lies above the box's rise: the box is full before the flow "
    "turns critical, so it has no critical depth and no critical results are given.";

// Shows the text in a warning box unless quiet; returns false, so that a failing check
// can return it.
bool Warn(const char* text, bool quiet);

}  // namespace ChannelCalcs
