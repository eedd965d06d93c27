// The bendway weirs that the riprap tests, the dialog's and the report's share.
#pragma once

#include "calcs/protection/RiprapBendwaySpursWeirs.h"

namespace RiprapTest {

// Bendway weirs with every input entered: depths 10, 6 and 2 ft, high water 12 ft, W 100 ft,
// R 500 ft, bank 8 ft, L 20 ft, D100 2 ft and Sp 80 ft, within the spacings of 67.082 to
// 100 ft that L, W and R set.
inline void MakeBendwayWeirs(RiprapCalcs::EBendwayWeirs& weirs) {
  weirs.m_depthHigh = 10;
  weirs.m_depthNormal = 6;
  weirs.m_depthLow = 2;
  weirs.m_maxDesignHighWater = 12;
  weirs.m_meanWidth = 100;
  weirs.m_radius = 500;
  weirs.m_bankHeight = 8;
  weirs.m_length = 20;
  weirs.m_d100 = 2;
  weirs.m_spacing = 80;
}

}  // namespace RiprapTest
