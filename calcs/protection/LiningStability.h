// The verdict every lining without a side check draws from its straight reach and, where
// the channel bends, from the bend.
#pragma once

#include "calcs/protection/LiningBaseCalcs.h"

namespace LiningCalcs {

// Runs the bend check where it applies and sets m_stable: stable in the straight reach
// and, in a bend, in the bend too.
void SettleStraightAndBendStability(ELiningBaseCalcs& lining);

}  // namespace LiningCalcs
