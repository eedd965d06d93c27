// The names of the channel lining analysis's choices, as its dialog lists them: the
// lining types, the rolled erosion control products with their typical Manning's n, and
// the soil classes of the channel soil.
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
  const char* name;
  // The n that choosing the product sets (HEC-15, Table 5.2).
  double typicalN;
};

inline constexpr RecpProduct kRecpProducts[] = {
    {"open weave textile", 0.025},
    {"erosion control blankets", 0.035},
    {"Turf reinforcement mat", 0.03},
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

}  // namespace LiningCalcs
