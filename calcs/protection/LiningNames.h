// The names of the channel lining analysis's choices, as its dialog lists them and its
// report prints them: the lining types, the rolled erosion control products with their
// typical Manning's n, the soil classes of the channel soil, the stone shapes and the
// vegetation's condition and growth form.
#pragma once

#include <iterator>

#include "calcs/protection/LiningCalcs.h"

namespace LiningCalcs {

inline constexpr const char* kLiningTypeNames[] = {
    "Riprap, Cobble, or Gravel",
    "Vegetation",
    "Rolled Erosion Control Product",
    "Gabion",
};
static_assert(std::size(kLiningTypeNames) == LINING_TYPE_COUNT);

struct RecpProduct {
  // As the dialog lists it, and as the report names it after "RECP is ".
  const char* name;
  const char* reportName;
  // The n that choosing the product sets, and the range it lies in (HEC-15, Table 5.2).
  double typicalN;
  const char* nRange;
};

inline constexpr RecpProduct kRecpProducts[] = {
    {"open weave textile", "an open weave textile", 0.025, "0.022-0.028"},
    {"erosion control blankets", "an erosion control blanket", 0.035, "0.028-0.045"},
    {"Turf reinforcement mat", "a turf reinforcement mat", 0.03, "0.024-0.036"},
};
static_assert(std::size(kRecpProducts) == RECP_TYPE_COUNT);

inline constexpr const char* kSoilClassNames[] = {
    "GM: Silty gravels, gravel-sand silt mixtures",
    "GC: Clayey gravels, gravel-sand-clay mixtures",
    "SM: Silty sands, sand-silt mixtures",
    "SC: Clayey sands, sand-clay mixtures",
    "ML: Inorganic silts, very fine sands, rock flour, silty or clayey fine sands",
    ("CL: Inorganic clays of low to medium plasticity, gravelly clays, sandy clays, silty clays, "
     "lean clays"),
    "MH: Inorganic silts, micaceous or diatomaceous fine sands or silts, elastic silts",
    "CH: Inorganic clays of high plasticity, fat clays",
};
static_assert(std::size(kSoilClassNames) == SOIL_CLASS_COUNT);

// Where the shear rating of a product is found; the product's page and the report print it.
inline constexpr const char* kRecpShearRatingNote =
    "See the manufacturer's product data or document FP-03, Table 713-3 or 713-4 to get this "
    "value";

// What the permissible shear on a vegetation or a product is compared with.
inline constexpr const char* kStabilityCompareNote =
    "This value is compared with the maximum shear stress times the safety factor to determine "
    "lining stability";

// How far a gabion revetment reaches; the gabion page's note and the report print it.
inline constexpr const char* kRevetmentExtentNote =
    "The revetment system should either cover the entire channel bottom or, in the case of "
    "unlined channel beds, extend below the bed far enough so that the revetment is not "
    "undermined by the maximum scour which for this application is considered to be toe scour, "
    "contraction scour, and long-term degradation";

struct StoneShape {
  const char* name;
  const char* reportName;
};

// By SHAPEFACTOR.
inline constexpr StoneShape kStoneShapes[] = {
    {"crushed", "Crushed"},
    {"angular", "Angular"},
    {"rounded", "Rounded"},
};

// By CONDITION and GROWTHFORM; the cover factor table follows the same order.
inline constexpr const char* kVegetationConditionNames[] = {"excellent", "very good", "good",
                                                            "fair", "poor"};
inline constexpr const char* kGrowthFormNames[] = {"sod", "bunch", "mixed"};

}  // namespace LiningCalcs
