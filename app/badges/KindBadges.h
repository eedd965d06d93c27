// The badges that stand for the kinds of analysis and the project root: a rounded square
// of the kind's colour with its letters. The build draws them once (BadgeSourceTool) and
// the program shows the stored pixels, so that a start loads no font for them.
#pragma once

#include <QImage>

#include <array>
#include <cstddef>

struct BadgeLook {
  const char* letters;
  int red;
  int green;
  int blue;
};

// By calculator type id: channels and inlets in blues, hydrology in greens, protection in
// browns, assessment and scour in reds; the project root last.
inline constexpr std::array<BadgeLook, 13> kBadgeLooks = {{
    {"Ch", 33, 102, 172},  // channel
    {"W", 67, 147, 195},   // weir
    {"CG", 53, 151, 143},  // curb and gutter
    {"DB", 27, 120, 55},   // detention basin
    {"R", 90, 174, 97},    // rational method
    {"L", 140, 81, 10},    // channel lining
    {"Rp", 166, 97, 26},   // riprap
    {"G", 128, 115, 172},  // gradation
    {"DI", 1, 133, 113},   // drop inlet
    {"CA", 178, 24, 43},   // culvert assessment
    {"BS", 202, 0, 32},    // bridge scour
    {"HI", 44, 123, 182},  // horizontal-grade inlet
    {"P", 80, 80, 80},     // the project root
}};
inline constexpr std::size_t kProjectRootBadge = kBadgeLooks.size() - 1;

// The sizes drawn, ascending: the tree's and tool bars', and twice the small one for
// screens of twice the density.
inline constexpr std::array<int, 3> kBadgeSizes = {16, 24, 32};

// The badge drawn at `size` pixels square, premultiplied ARGB.
QImage PaintBadge(const BadgeLook& look, int size);
