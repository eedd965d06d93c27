/*
 * Builds a project's text in two stages. First each source project is read into the process-wide
 * EKorvaneProject, and its analyses write themselves out as separate blocks of text. Then those
 * blocks are repeated in order until the requested count is reached, with the GUIDs swapped in the
 * text itself, so that no analysis object takes part in the renaming. Reading the sources deletes
 * whatever analyses the open project held.
 */
#include "bench/LargeProject.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "core/KorvaneGuid.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"

namespace LargeProject {

using KorvaneProject::EKorvaneProject;

namespace {

// Between them every kind of analysis, and channels, weirs and curbs that linings,
// riprap, drop inlets and flow times use.
const char* const kSourceProjects[] = {
    "fuzz/project_reader/seed1.kvn",
    "fuzz/project_reader/seed3.kvn",
    "fuzz/project_reader/rational_time.kvn",
    "fuzz/project_reader/lining_two_linings.kvn",
    "fuzz/project_reader/riprap_guids.kvn",
    "fuzz/project_reader/ditch_inlet_project_channel.kvn",
    "fuzz/project_reader/detention.kvn",
    "fuzz/project_reader/noslope.kvn",
    "fuzz/project_reader/culvert_assessment_new.kvn",
    "scour/pier_and_unusual.kvn",
    "gradation/gradation_project.kvn",
};

// Counts the 32 hex digits and the 4 dashes.
constexpr std::size_t kGuidLength = 36;

// One analysis's block, and the first analysis of its source project (a round starts
// its GUIDs afresh there).
struct Block {
  std::string text;
  bool firstOfProject = false;
};

std::string WrittenBlock(const ZovCalcs::EZovCalcs& calc) {
  char* buffer = nullptr;
  std::size_t size = 0;
  std::FILE* out = open_memstream(&buffer, &size);
  calc.WriteToFile(out);
  // A memory stream settles buffer and size only when flushed or closed, so the text is copied
  // after this; the buffer is then the caller's to free.
  std::fclose(out);
  std::string text(buffer, size);
  std::free(buffer);
  return text;
}

std::vector<Block> ReadSourceBlocks() {
  // The test projects' own warnings (a missing photograph) are not the timing's business.
  ZovCalcs::ScopedMessageSink quiet(
      [](const std::string&, unsigned, unsigned) { return ZovCalcs::MessageBox::kIdOk; });
  std::vector<Block> blocks;
  for (const char* name : kSourceProjects) {
    // Emptied before each read, so that the loop below collects no analysis of the project before.
    EKorvaneProject::DeleteAllCalcs();
    std::FILE* in = std::fopen((std::string(KORVANE_TEST_DATA_DIR) + "/" + name).c_str(), "r");
    if (in == nullptr) {
      continue;
    }
    EKorvaneProject::Read(in);
    std::fclose(in);
    for (int i = 0; i < EKorvaneProject::GetNumCalcs(); ++i) {
      blocks.push_back({WrittenBlock(*EKorvaneProject::GetCalcAt(i)), i == 0});
    }
  }
  EKorvaneProject::DeleteAllCalcs();
  return blocks;
}

// Tests for groups of 8-4-4-4-12 hex digits in either letter case. The length check comes first,
// so that the loop stays inside the text.
bool IsGuidAt(const std::string& text, std::size_t at) {
  if (at + kGuidLength > text.size()) {
    return false;
  }
  for (std::size_t i = 0; i < kGuidLength; ++i) {
    const char c = text[at + i];
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? c != '-' : !std::isxdigit(static_cast<unsigned char>(c))) {
      return false;
    }
  }
  return true;
}

// The block with every GUID replaced by the round's own for it.
std::string WithRoundGuids(const std::string& block,
                           std::unordered_map<std::string, std::string>& roundGuids) {
  std::string text;
  text.reserve(block.size());
  for (std::size_t at = 0; at < block.size();) {
    if (!IsGuidAt(block, at)) {
      text.push_back(block[at++]);
      continue;
    }
    // A GUID met for the first time gets an empty entry here, which is filled just below; later
    // blocks that name the same GUID then find the same replacement until the map is cleared.
    std::string& fresh = roundGuids[block.substr(at, kGuidLength)];
    if (fresh.empty()) {
      ZovCalcs::GuidToString(ZovCalcs::CreateGuid(), fresh);
    }
    text += fresh;
    at += kGuidLength;
  }
  return text;
}

}  // namespace

std::string MakeProjectText(int count) {
  const std::vector<Block> blocks = ReadSourceBlocks();
  std::string text = "KORVANEPROJECT\nUNITS                0\nNUMCALCS             " +
                     std::to_string(count) + "\nTITLE                \"" + std::to_string(count) +
                     " analyses\"\n\n\n";
  std::unordered_map<std::string, std::string> roundGuids;
  // The remainder wraps round the list: with 30 blocks and a count of 70, the blocks run through
  // twice and the first 10 appear a third time.
  for (int n = 0; n < count && !blocks.empty(); ++n) {
    const Block& block = blocks[static_cast<std::size_t>(n) % blocks.size()];
    if (block.firstOfProject) {
      roundGuids.clear();
    }
    text += WithRoundGuids(block.text, roundGuids);
  }
  return text + "ENDOFFILE\n";
}

bool WriteProject(const std::string& path, int count) {
  const std::string text = MakeProjectText(count);
  std::FILE* out = std::fopen(path.c_str(), "w");
  if (out == nullptr) {
    return false;
  }
  const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  // The file is closed even after a short write, and a failed close counts as failure because
  // buffered text may reach the disk only then.
  return std::fclose(out) == 0 && written;
}

}  // namespace LargeProject
