// Where the parts of a project file's text begin and end. Each top-level block is found in
// the text before its reader sees it, and the reader is handed that block's bytes alone: a
// block whose own cards are damaged can then never read into the next analysis.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace ProjectFileLayout {

// Whether the text opens as a project file: its first line that is not blank (after a UTF-8
// byte-order mark, if any) holds the keyword KORVANEPROJECT, or, in capitals as the files
// write them, another card of the project or a calculator's begin keyword.
bool IsProjectText(std::string_view text);
// The offset just after a UTF-8 byte-order mark at the start of the text, else 0.
std::size_t TextStart(std::string_view text);
// Reads the head of the stream (enough for its first card) onto the text; true when it
// opens as a project file. The rest of the stream is left for the caller.
bool ReadProjectHead(std::FILE* in, std::string& text);
// Reads the rest of the stream (all of it, from its start) onto the text.
void ReadRest(std::FILE* in, std::string& text);

// The end of a block: the offset just past its last line, and whether that line was the
// block's own end keyword.
struct BlockExtent {
  std::size_t end = 0;
  bool closed = false;
};

// Whether the keyword opens a top-level block of known extent: a calculator kind's (any
// letter case) or the project's profile, profile database or series.
bool IsKnownBlockKeyword(const std::string& keyword);
// The extent of such a block whose lines start at `start` (just after its begin line). It
// ends at its end keyword; the blocks of the kinds it nests open and close inside it (a
// channel inside a lining, say); an enclosing block's end keyword, or the begin keyword of
// another block it holds, also closes the blocks nested in it (their end cards are damaged).
// It is cut short before any other block's begin keyword and at the end of the text.
BlockExtent FindBlockEnd(std::string_view text, std::size_t start, const std::string& keyword);

// Whether a top-level line opens a span of no kind known here: a damaged begin keyword (a
// letter in lower case, punctuation, a byte of another alphabet), a kind of another version,
// or any other line that is neither a card of the project nor a kind's begin or end keyword
// (an end keyword that closes nothing holds nothing).
bool IsUnknownBlockKeyword(const std::string& keyword);

// The extent of such a span, and what closed it.
struct UnknownExtent {
  std::size_t end = 0;
  // The type id of the kind whose end keyword closes the span (its begin keyword is
  // damaged); -1 when none does.
  int typeId = -1;
  // The span ends at END and its own keyword: a block of a kind of another version.
  bool ownEnd = false;
};
// The extent of such a span whose lines start at `start` (just after its first line). When
// its own end card follows (END and its keyword, or a known kind's end keyword), with every
// known block opened inside it closed (the analyses it holds belong to it), the span ends
// there; otherwise it ends with its last line that is not blank before the next known block
// or card of the project, so that what follows is read as it always was. The search for its end
// reads at most searchBudget bytes and takes what it reads from it: shared by the spans of one
// file, a budget of a few times the file's size keeps a file of many such lines from taking
// quadratic time.
UnknownExtent FindUnknownBlockEnd(std::string_view text, std::size_t start,
                                  const std::string& keyword, std::size_t& searchBudget);

}  // namespace ProjectFileLayout
