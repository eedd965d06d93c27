// The filter block of a riprap analysis, which this build reads but does not compute
// yet: it is kept line for line and written back in its place, so that opening and
// saving a project loses nothing.
#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace RiprapCalcs {

class ERiprapHeldBlocks {
 public:
  // Whether the riprap keyword code opens a block held here.
  static bool IsHeld(unsigned code);

  // Keeps the lines after the opening keyword up to the block's end keyword; false when
  // the file ends first (the lines read are kept).
  bool Read(unsigned code, std::FILE* in);
  // The block as it was read; nothing when none was read.
  bool Write(unsigned code, std::FILE* out) const;

 private:
  std::map<unsigned, std::vector<std::string>> m_blocks;
};

}  // namespace RiprapCalcs
