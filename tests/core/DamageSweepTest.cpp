// One byte of a clean file damaged, at offsets spread over the whole file: a project of each
// kind of analysis and the user's profile database. Each damaged file either reads with a
// named problem (a batch run then saves nothing; a profile database is kept aside before it
// is rewritten) or is saved with every line but the damaged one unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "calcs/profiles/ProfileDatabase.h"
#include "core/KorvaneProject.h"
#include "core/ProfileStore.h"
#include "core/ProjectReadReport.h"
#include "tests/common/TestSupport.h"

using KorvaneProject::EKorvaneProject;

namespace {

// Offsets sampled in each file, and what each sampled byte becomes: a letter, a digit and a
// line end (a card split in two).
constexpr std::size_t kOffsetsPerFile = 9;
constexpr char kReplacements[] = {'x', '7', '\n'};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// Whether the saved text holds every line of the damaged one but the line(s) the byte at the
// offset lies on (both halves of a line split by a line end), each where it stood: the lines
// before them first, the lines after them last.
bool KeepsEveryOtherLine(const std::string& damaged, std::size_t offset, const std::string& saved,
                         std::string& difference) {
  const std::vector<std::string> before = Lines(damaged);
  const std::vector<std::string> after = Lines(saved);
  const auto firstDamaged =
      static_cast<std::size_t>(std::count(damaged.begin(), damaged.begin() + offset, '\n'));
  const std::size_t lastDamaged = firstDamaged + (damaged[offset] == '\n' ? 1 : 0);
  const std::size_t following = before.size() - lastDamaged - 1;
  if (after.size() < firstDamaged + following) {
    difference = "the save has " + std::to_string(after.size()) + " lines, the damaged file " +
                 std::to_string(before.size());
    return false;
  }
  for (std::size_t i = 0; i < firstDamaged; ++i) {
    if (after[i] != before[i]) {
      difference =
          "line " + std::to_string(i + 1) + " \"" + before[i] + "\" saved as \"" + after[i] + "\"";
      return false;
    }
  }
  for (std::size_t i = 1; i <= following; ++i) {
    if (after[after.size() - i] != before[before.size() - i]) {
      difference = "line " + std::to_string(before.size() - i + 1) + " \"" +
                   before[before.size() - i] + "\" saved as \"" + after[after.size() - i] + "\"";
      return false;
    }
  }
  return true;
}

// The line the offset lies on, for the failure's message.
std::string LineAt(const std::string& text, std::size_t offset) {
  const std::size_t start = offset == 0 ? 0 : text.rfind('\n', offset - 1);
  const std::size_t begin = start == std::string::npos || offset == 0 ? 0 : start + 1;
  const std::size_t end = text.find('\n', offset);
  return text.substr(begin, (end == std::string::npos ? text.size() : end) - begin);
}

// The offsets sampled from the first on: spread evenly, each file from its own phase.
std::vector<std::size_t> SampledOffsets(std::size_t first, std::size_t size) {
  std::vector<std::size_t> offsets;
  const std::size_t stride = std::max<std::size_t>(1, (size - first) / kOffsetsPerFile);
  for (std::size_t offset = first + (size * 7) % stride; offset < size; offset += stride) {
    offsets.push_back(offset);
  }
  return offsets;
}

// Each damaged copy of the clean text (from the first offset on) that the check finds at
// fault, with the damage named.
template <typename Check>
void SweepText(const std::string& clean, std::size_t first, Check check) {
  for (const std::size_t offset : SampledOffsets(first, clean.size())) {
    for (const char replacement : kReplacements) {
      if (clean[offset] == replacement) {
        continue;
      }
      std::string damaged = clean;
      damaged[offset] = replacement;
      std::string difference;
      if (!check(damaged, offset, difference)) {
        ADD_FAILURE() << "offset " << offset << ": \"" << LineAt(clean, offset) << "\" -> \""
                      << LineAt(damaged, offset) << "\": " << difference;
      }
    }
  }
}

class DamageSweepTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProfileStore::SetDatabaseFolder(m_folder.Path());
    Reset();
  }
  void TearDown() override {
    Reset();
    ProfileStore::SetDatabaseFolder("");
  }
  static void Reset() {
    EKorvaneProject::ResetAll();
    ProfileDatabase::ResetProfileDatabase();
  }

  // Opens the text as the batch runs do: whether they would save it (read complete and
  // without problems), with what was said.
  bool OpensForASave(const std::string& text, std::vector<std::string>& said) {
    const std::string path = m_folder.File("project.kvn");
    TestSupport::WriteWholeFile(path, text);
    Reset();
    TestSupport::MessageCollector messages;
    const bool complete = EKorvaneProject::OpenFile(path);
    for (const auto& message : messages.Messages()) {
      said.push_back(message.text);
    }
    return complete && !EKorvaneProject::WasReadWithProblems();
  }

  // The project file as the program saves it, once that save reads back clean and saves
  // again byte for byte; empty (with the failure added) otherwise.
  std::string CleanProject(const std::string& source, const std::string& fixture) {
    std::vector<std::string> said;
    if (!OpensForASave(source, said)) {
      ADD_FAILURE() << fixture << " does not read clean: " << (said.empty() ? "" : said[0]);
      return std::string();
    }
    const std::string saved = TestSupport::WrittenProject();
    said.clear();
    if (!OpensForASave(saved, said) || TestSupport::WrittenProject() != saved) {
      ADD_FAILURE() << fixture << " saved does not read back clean and save the same: "
                    << (said.empty() ? "" : said[0]);
      return std::string();
    }
    return saved;
  }

  TestSupport::TempDir m_folder;
};

// A clean file of each kind of analysis: a project, or the block of one analysis alone (a
// fuzz seed's leading selector byte aside), which the sweep puts into a project of its own.
struct SweepFixture {
  const char* file;
  const char* blockKeyword;  // the block's begin keyword; null for a project
};

const SweepFixture kFixtures[] = {
    {"app/rectangular_channel.kvn", nullptr},
    {"fuzz/calc_block_reader/weir.txt", "WEIRCALC"},
    {"fuzz/curb_calcs/curb_opening_in_sag.txt", "CURBCALC"},
    {"fuzz/project_reader/ditch_inlet_project_channel.kvn", nullptr},
    {"app/noslope_deck.kvn", nullptr},
    {"gradation/wolman_block.txt", "WOLMANCOUNTCALC"},
    {"fuzz/project_reader/detention.kvn", nullptr},
    {"fuzz/project_reader/rational_time.kvn", nullptr},
    {"lining/two_linings.kvn", nullptr},
    {"riprap/pier_embankment_wave.kvn", nullptr},
    {"scour/abutment_froehlich.kvn", nullptr},
    {"fuzz/project_reader/culvert_assessment_new.kvn", nullptr},
};

std::string ProjectText(const SweepFixture& fixture) {
  std::string text = TestSupport::ReadWholeFile(TestSupport::TestDataPath(fixture.file));
  if (fixture.blockKeyword == nullptr) {
    return text;
  }
  if (!text.empty() && !std::isalpha(static_cast<unsigned char>(text[0])) && text[0] != '\t') {
    text.erase(0, 1);
  }
  const std::string keyword = fixture.blockKeyword;
  if (text.rfind(keyword, 0) != 0) {
    text = keyword + "\n" + text;
  }
  return "KORVANEPROJECT\nNUMCALCS 1\n" + text + "\nENDOFFILE";
}

// Where the sweep of a saved project starts: after its own profile block, which every saved
// project holds alike and the first project and the profile database sweep.
std::size_t AfterTheProfileBlock(const std::string& saved) {
  const std::size_t end = saved.find("\nENDPROFILE\n");
  return end == std::string::npos ? 0 : end + 1;
}

TEST_F(DamageSweepTest, EveryProjectKind) {
  bool first = true;
  for (const SweepFixture& fixture : kFixtures) {
    SCOPED_TRACE(fixture.file);
    const std::string clean = CleanProject(ProjectText(fixture), fixture.file);
    if (clean.empty()) {
      continue;
    }
    SweepText(clean, first ? 0 : AfterTheProfileBlock(clean),
              [this](const std::string& damaged, std::size_t offset, std::string& difference) {
                std::vector<std::string> said;
                if (!OpensForASave(damaged, said)) {
                  difference = "refused without a word";
                  return !said.empty();
                }
                return KeepsEveryOtherLine(damaged, offset, TestSupport::WrittenProject(),
                                           difference);
              });
    first = false;
  }
}

TEST_F(DamageSweepTest, ProfileDatabase) {
  const std::string database = m_folder.File("KrvDatabase.krvdb");
  // Loads the text as the user's database at a start, then saves it as a run's end does;
  // false when the start said that the file as read is kept aside.
  const auto loadAndSave = [&database](const std::string& text, std::string& saved) {
    TestSupport::WriteWholeFile(database, text);
    Reset();
    TestSupport::MessageCollector messages;
    ProfileDatabase::ApplyStartSettings();
    for (const auto& message : messages.Messages()) {
      if (message.text.find("will be kept as") != std::string::npos) {
        return false;
      }
    }
    EXPECT_TRUE(ProfileDatabase::SaveProfileDatabase());
    saved = TestSupport::ReadWholeFile(database);
    return true;
  };
  // Two profiles of every class; the second in use.
  const std::string seed = TestSupport::ReadWholeFile(
      TestSupport::TestDataPath("fuzz/profile_file_reader/database.txt"));
  std::string clean;
  ASSERT_TRUE(loadAndSave(seed.substr(1), clean));
  std::string again;
  ASSERT_TRUE(loadAndSave(clean, again));
  ASSERT_EQ(again, clean);
  SweepText(clean, 0, [&](const std::string& damaged, std::size_t offset, std::string& difference) {
    std::string saved;
    return !loadAndSave(damaged, saved) || KeepsEveryOtherLine(damaged, offset, saved, difference);
  });
}

}  // namespace
