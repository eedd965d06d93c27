// The notes of the eight pages of the culvert assessment's decision flowchart: guidance
// that the walk attaches to its steps. Entry n of page p is the note "Page<p>Note<n>";
// every entry ends with "\n".
#pragma once

#include <string>
#include <vector>

namespace culvert_assessment {

// The eight lists, page 1 first; the same texts for every assessment.
const std::vector<std::vector<std::string>>& GetPageNotes();

// Entry n (from 1) of page p (from 1).
const std::string& PageNote(int page, int entry);

// The note as a reader sees it: without its "Page<p>Note<n>:" key and its line end.
std::string PageNoteText(const std::string& note);

}  // namespace culvert_assessment
