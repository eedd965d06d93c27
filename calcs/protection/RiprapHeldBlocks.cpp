/*
 * Carries whole blocks through a load and a save as plain text, filed by keyword code. The
 * kHeldBlocks table decides which codes qualify and supplies the lines around each block. Read
 * expects the opening line to be consumed already and stores what follows; Write puts those lines
 * back between the table's opening and closing lines.
 */
#include "RiprapHeldBlocks.h"

#include "KeywordCards.h"
#include "RiprapKeywords.h"
#include "TextHelpers.h"

namespace RiprapCalcs {

namespace {

struct HeldBlock {
  unsigned code;
  const char* openLine;  // as the block's writer writes it
  const char* endKeyword;
  const char* endLine;
};

const HeldBlock kHeldBlocks[] = {
    // The filter block stands apart from the cards before it by an empty line.
    {Keyword::FILTER, "\nFILTER", "ENDFILTER", "ENDFILTER"},
};

const HeldBlock* FindHeldBlock(unsigned code) {
  for (const HeldBlock& block : kHeldBlocks) {
    if (block.code == code) {
      return &block;
    }
  }
  return nullptr;
}

}  // namespace

bool ERiprapHeldBlocks::IsHeld(unsigned code) {
  return FindHeldBlock(code) != nullptr;
}

bool ERiprapHeldBlocks::Read(unsigned code, std::FILE* in) {
  const HeldBlock* block = FindHeldBlock(code);
  if (block == nullptr) {
    return false;
  }
  // The entry exists from here on, so even an empty block is written back; a second block of the
  // same code replaces the first.
  std::vector<std::string>& lines = m_blocks[code];
  lines.clear();
  std::string line;
  while (KeywordCards::ReadCardLine(line, in)) {
    // The split works on a copy, so the stored line keeps its exact text.
    std::string rest = line;
    std::string keyword;
    if (KeywordCards::SplitCard(rest, keyword) &&
        TextHelpers::EqualsNoCase(keyword, block->endKeyword)) {
      return true;
    }
    lines.push_back(line);
  }
  return false;
}

bool ERiprapHeldBlocks::Write(unsigned code, std::FILE* out) const {
  const HeldBlock* block = FindHeldBlock(code);
  const auto found = m_blocks.find(code);
  if (block == nullptr || found == m_blocks.end()) {
    return true;
  }
  return KeywordCards::WriteVerbatimBlock(block->openLine, found->second, block->endLine, out);
}

}  // namespace RiprapCalcs
