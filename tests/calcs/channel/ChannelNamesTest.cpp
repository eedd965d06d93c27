/*
 * Walks the lining table by index, checking each row's display name and the Manning's n a fresh
 * channel holds once that lining is chosen.
 */
#include <gtest/gtest.h>

#include <iterator>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/ChannelNames.h"

using ChannelCalcs::EChannelCalcs;

// Each lining the dialog lists sets HEC-15's typical n for deep flow when chosen; the
// vegetative classes and the user-defined lining keep the n entered.
TEST(ChannelLiningNames, EachListedLiningSetsItsReferenceN) {
  // Differs from every reference n below, so a kept value can't pass for one that was set.
  constexpr double kEntered = 0.0123;
  struct Case {
    const char* listName;
    double n;
  };
  // Row order matters: the index is also the lining type passed to the channel.
  const Case cases[] = {
      {"Woven Paper Net", 0.015},
      {"Jute Net", 0.019},
      {"Fiberglass: Single", 0.019},
      {"Fiberglass: Double", 0.019},
      {"Straw with Net", 0.025},
      {"Curled Wood Mat", 0.028},
      {"Synthetic Mat", 0.021},
      {"Vegetative-Class A", kEntered},
      {"Vegetative-Class B", kEntered},
      {"Vegetative-Class C", kEntered},
      {"Vegetative-Class D", kEntered},
      {"Vegetative-Class E", kEntered},
      {"Rock Riprap-150 mm (6-inch)", 0.035},
      {"Rock Riprap-300 mm (12-inch)", 0.04},
      {"User Defined Lining/Soils", kEntered},
  };
  ASSERT_EQ(std::size(cases), std::size(ChannelCalcs::kChannelLinings));
  for (int lining = 0; lining < ChannelCalcs::LINING_COUNT; ++lining) {
    const Case& c = cases[lining];
    EXPECT_STREQ(ChannelCalcs::kChannelLinings[lining].listName, c.listName);
    EChannelCalcs channel;
    channel.SetUseLining(true);
    // Entered before the lining is chosen, so the choice has a value to replace or keep: Jute Net
    // turns 0.0123 into 0.019, Vegetative-Class A leaves it.
    channel.SetManningsN(kEntered);
    channel.SetLiningType(lining);
    EXPECT_EQ(channel.GetManningsN(), c.n) << c.listName;
  }
}
