// The names of the channel analysis's types and linings, as its dialog lists them and
// its report section prints them, and each lining's default Manning's n.
#pragma once

#include <iterator>

#include "calcs/channel/ChannelCalcs.h"

namespace ChannelCalcs {

struct ChannelTypeNames {
  // In the dialog's type list; null for a closed shape that the list does not offer.
  const char* listName;
  const char* reportName;
};

inline constexpr ChannelTypeNames kChannelTypeNames[] = {
    {"Trapezoidal", "Trapezoidal"},
    {"Rectangular", "Rectangular"},
    {"Triangular", "Triangular"},
    {"Circular", "Circular"},
    {"Cross Section", "Custom Cross Section"},
    {nullptr, "Elliptical"},
    {nullptr, "Box"},
};
static_assert(std::size(kChannelTypeNames) == CHANNEL_TYPE_COUNT);

// The dialog's list index is the type, so the types it offers come first.
static_assert([] {
  bool unlisted = false;
  for (const ChannelTypeNames& type : kChannelTypeNames) {
    if (unlisted && type.listName != nullptr) {
      return false;
    }
    unlisted = unlisted || type.listName == nullptr;
  }
  return true;
}());

struct ChannelLiningNames {
  const char* listName;
  const char* reportName;
  // Manning's n that choosing the lining sets: HEC-15's typical n for flow deeper than
  // 2 ft. 0 for none: a vegetative class computes its n, a user-defined lining keeps
  // the n entered.
  double defaultN;
};

inline constexpr ChannelLiningNames kChannelLinings[] = {
    {"Woven Paper Net", "Woven Paper", 0.015},
    {"Jute Net", "Jute Net", 0.019},
    {"Fiberglass: Single", "Fiberglass: Single", 0.019},
    {"Fiberglass: Double", "Fiberglass: Double", 0.019},
    {"Straw with Net", "Straw Net", 0.025},
    {"Curled Wood Mat", "Curled Wood Mat", 0.028},
    {"Synthetic Mat", "Synthetic Mat", 0.021},
    {"Vegetative-Class A", "Vegetative - Class A", 0.0},
    {"Vegetative-Class B", "Vegetative - Class B", 0.0},
    {"Vegetative-Class C", "Vegetative - Class C", 0.0},
    {"Vegetative-Class D", "Vegetative - Class D", 0.0},
    {"Vegetative-Class E", "Vegetative - Class E", 0.0},
    {"Rock Riprap-150 mm (6-inch)", "Rock Riprap - 150 mm (6-inch)", 0.035},
    {"Rock Riprap-300 mm (12-inch)", "Rock Riprap - 300 mm (12-inch)", 0.04},
    {"User Defined Lining/Soils", "User Defined", 0.0},
};
static_assert(std::size(kChannelLinings) == LINING_COUNT);

}  // namespace ChannelCalcs
