/*
 * Settles the verdict from m_straightStable, which the caller must set first; the bend is computed
 * before m_bendStable is read.
 */
#include "calcs/protection/LiningStability.h"

namespace LiningCalcs {

void SettleStraightAndBendStability(ELiningBaseCalcs& lining) {
  if (lining.IsBendApplicable()) {
    lining.ComputeBend();
    lining.m_stable = lining.m_straightStable && lining.m_bendStable;
  } else {
    lining.m_stable = lining.m_straightStable;
  }
}

}  // namespace LiningCalcs
