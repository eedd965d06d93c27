// Every project file among the fixtures is read and written again: the bytes must not
// move, and values that do not print exactly must survive a save in every block kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "calcs/hydrology/DetentionCalcs.h"
#include "core/KorvaneProject.h"
#include "core/ProjectReadReport.h"
#include "core/TextHelpers.h"
#include "fuzz/OneByteDamage.h"
#include "tests/common/EmptyProject.h"
#include "tests/common/RandomRealCards.h"
#include "tests/common/TestSupport.h"

using KorvaneProject::EKorvaneProject;
using TestSupport::ScratchFile;

namespace {

struct ProjectFile {
  std::string name;  // relative to tests/data
  std::string text;
};

// Every ".kvn" file under tests/data, the fuzz seed projects included, sorted by name.
std::vector<ProjectFile> FixtureProjects() {
  const std::filesystem::path root = TestSupport::TestDataPath("");
  std::vector<ProjectFile> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.is_regular_file() && entry.path().extension() == ".kvn") {
      files.push_back({std::filesystem::relative(entry.path(), root).string(),
                       TestSupport::ReadWholeFile(entry.path().string())});
    }
  }
  std::sort(files.begin(), files.end(),
            [](const ProjectFile& a, const ProjectFile& b) { return a.name < b.name; });
  return files;
}

using TestSupport::ResetProject;

// Reads the text as a project and writes the project back; false when the read fails.
bool ReadAndWrite(const std::string& text, std::string& written) {
  ResetProject();
  const TestSupport::MessageCollector quiet;
  ScratchFile in(text);
  if (!EKorvaneProject::Read(in.get())) {
    return false;
  }
  ScratchFile out;
  EXPECT_TRUE(EKorvaneProject::Write(out.get()));
  written = out.Contents();
  return true;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) {
    lines.push_back(line);
  }
  return lines;
}

class ProjectFileRoundTripTest : public ::testing::Test {
 protected:
  void TearDown() override { ResetProject(); }
};

// FNV-1a, 64 bits: a compact fingerprint of a whole written file.
std::uint64_t Fingerprint(const std::string& text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const unsigned char c : text) {
    hash = (hash ^ c) * 1099511628211ull;
  }
  return hash;
}

// The text with the project's date replaced by a mark when the original has no date
// card: a project read without one is dated the day it is read.
std::string WithoutNewDate(const std::string& text, const std::string& original) {
  // Where a line "DATE" and a blank or tab begins, npos where none does.
  const auto dateLine = [](const std::string& lines) {
    for (std::size_t at = 0; at < lines.size(); at = lines.find('\n', at) + 1) {
      if (lines.compare(at, 4, "DATE") == 0 && at + 4 < lines.size() &&
          (lines[at + 4] == ' ' || lines[at + 4] == '\t')) {
        return at;
      }
      if (lines.find('\n', at) == std::string::npos) {
        break;
      }
    }
    return std::string::npos;
  };
  const std::size_t date = dateLine(text);
  if (dateLine(original) != std::string::npos || date == std::string::npos) {
    return text;
  }
  const std::size_t value = text.find_first_not_of(" \t", date + 4);
  const std::size_t end = text.find_first_of("\r\n", value);
  return text.substr(0, value) + "(the day it was read)" +
         (end == std::string::npos ? std::string() : text.substr(end));
}

// What a fixture project writes after it is read: a file refused as incomplete writes
// nothing; one that the program wrote writes its own bytes again, so that a block added to
// it needs no new entry here; any other the bytes of its fingerprint.
constexpr std::uint64_t kRefused = 0;
constexpr std::uint64_t kItsOwnBytes = 1;
const std::map<std::string, std::uint64_t> kWrittenFixtures = {
    {"app/noslope_deck.kvn", 8019241939862748918ull},
    {"app/deeper_dialogs.kvn", kItsOwnBytes},
    {"app/every_kind_computed.kvn", kItsOwnBytes},
    {"app/rectangular_channel.kvn", 11890905638746659453ull},
    {"assessment/AlderCreek.kvn", 6144581760761023980ull},
    {"damaged/binary.kvn", kRefused},
    {"damaged/channel_type_out_of_list.kvn", 7376933541275025072ull},
    {"damaged/channel_width_not_a_number.kvn", 9997594664782507440ull},
    {"damaged/cut_short.kvn", kRefused},
    {"damaged/empty.kvn", kRefused},
    {"damaged/gradation_choice_out_of_list.kvn", 15451235184238577044ull},
    {"damaged/gradation_not_a_number.kvn", 4517977260788642747ull},
    {"damaged/missing_analysis.kvn", 11890905638746659453ull},
    {"damaged/misspelt_block.kvn", 14089258338567673894ull},
    {"damaged/plain_text.kvn", kRefused},
    {"damaged/riprap_filter_not_a_number.kvn", 18325925970220672646ull},
    {"damaged/stray_line.kvn", 11890905638746659453ull},
    {"damaged/unclosed_quotes.kvn", 8428547637922641550ull},
    {"detention/basin_impossible_point_count.kvn", kRefused},
    {"detention/falling_volume.kvn", kItsOwnBytes},
    {"fuzz/project_reader/culvert_assessment.kvn", 6144581760761023980ull},
    {"fuzz/project_reader/culvert_assessment_case1.kvn", 12375753021282590900ull},
    {"fuzz/project_reader/culvert_assessment_new.kvn", 8271469707773830732ull},
    {"fuzz/project_reader/culvert_assessment_odd_photos.kvn", kRefused},
    {"fuzz/project_reader/curb_noslope_scour.kvn", 8802332700158899190ull},
    {"fuzz/project_reader/cross_sections.kvn", 15191959885655318078ull},
    {"fuzz/project_reader/damaged_blocks.kvn", kRefused},
    {"fuzz/project_reader/detention.kvn", kItsOwnBytes},
    {"fuzz/project_reader/ditch_inlet_cut_short.kvn", kRefused},
    {"fuzz/project_reader/ditch_inlet_local_block.kvn", 17559300383310135042ull},
    {"fuzz/project_reader/ditch_inlet_project_channel.kvn", 18286245688472423246ull},
    {"fuzz/project_reader/gradation_photos.kvn", 1622479516396909517ull},
    {"fuzz/project_reader/lining_cut_short.kvn", kRefused},
    {"fuzz/project_reader/lining_recp_gabion.kvn", 17917364460285861978ull},
    {"fuzz/project_reader/lining_two_linings.kvn", 5073227804120388018ull},
    {"fuzz/project_reader/noslope.kvn", 593101625254480468ull},
    {"fuzz/project_reader/noslope_cut_short.kvn", kRefused},
    {"fuzz/project_reader/rational.kvn", 3217479508014675272ull},
    {"fuzz/project_reader/rational_time.kvn", kItsOwnBytes},
    {"hydrology/sheet_flow_lengthened.kvn", 3591152500875473966ull},
    {"fuzz/project_reader/riprap_bendway.kvn", 17496860514192201932ull},
    {"fuzz/project_reader/riprap_check_dams.kvn", 13199477790090506275ull},
    {"fuzz/project_reader/riprap_cut_short.kvn", kRefused},
    {"fuzz/project_reader/riprap_every_block.kvn", 2272736719768884200ull},
    {"fuzz/project_reader/riprap_filter_cut_short.kvn", kRefused},
    {"fuzz/project_reader/riprap_filter_layers.kvn", 17223957422220196815ull},
    {"fuzz/project_reader/riprap_guids.kvn", 13569541056835879946ull},
    {"fuzz/project_reader/riprap_wave_cut_short.kvn", kRefused},
    {"fuzz/project_reader/seed1.kvn", 8275825867259703130ull},
    {"fuzz/project_reader/seed2.kvn", kRefused},
    {"fuzz/project_reader/seed3.kvn", kRefused},
    {"fuzz/project_reader/seed4.kvn", 14134952119938079174ull},
    {"fuzz/project_reader/seed5.kvn", 2200676078311800746ull},
    {"gradation/gradation_project.kvn", kItsOwnBytes},
    {"lining/shallow_flows.kvn", 5480739790702289497ull},
    {"lining/two_linings.kvn", 5073227804120388018ull},
    {"report/every_kind.kvn", kItsOwnBytes},
    {"riprap/embankment_from_weir.kvn", 1489362392352631593ull},
    {"riprap/geotextile_problem_soil.kvn", 7167362433999606523ull},
    {"riprap/pier_embankment_wave.kvn", 11422000271805962784ull},
    {"riprap/revetment.kvn", 995417865803640159ull},
    {"scour/abutment_froehlich.kvn", 9523401633574510605ull},
    {"scour/pier_and_unusual.kvn", 6945449833306567825ull},
    {"unregistered_blocks.kvn", 11463371769066387699ull},
};

// Reading a fixture and writing it gives the same bytes as it always has; reading and
// writing that again changes nothing.
TEST_F(ProjectFileRoundTripTest, EveryFixtureProjectRoundTripsByteForByte) {
  std::set<std::string> seen;
  for (const ProjectFile& file : FixtureProjects()) {
    SCOPED_TRACE(file.name);
    seen.insert(file.name);
    const auto expected = kWrittenFixtures.find(file.name);
    std::string first;
    const bool read = ReadAndWrite(file.text, first);
    if (expected == kWrittenFixtures.end()) {
      ADD_FAILURE() << "a fixture missing from the table";
      continue;
    }
    if (expected->second == kRefused) {
      EXPECT_FALSE(read) << "an incomplete file opened";
      continue;
    }
    ASSERT_TRUE(read);
    const std::string written =
        WithoutNewDate(one_byte_damage::WithoutNewGuids(first, file.text), file.text);
    if (expected->second == kItsOwnBytes) {
      EXPECT_EQ(written, file.text);
    } else {
      EXPECT_EQ(Fingerprint(written), expected->second) << first;
    }
    std::string second;
    ASSERT_TRUE(ReadAndWrite(first, second));
    EXPECT_EQ(second, first);
  }
  EXPECT_EQ(seen.size(), kWrittenFixtures.size());
}

// The fixtures that hold, on purpose, cards foreign to their blocks or values that are not
// finite numbers: they read, and name what they hold.
const std::set<std::string> kFixturesWithForeignCards = {
    "fuzz/project_reader/noslope.kvn", "fuzz/project_reader/seed1.kvn",
    "fuzz/project_reader/seed5.kvn", "unregistered_blocks.kvn"};

// The fixtures that hold values outside their ranges on purpose, with the analysis that
// holds them: it is read with a note on each such value, kept as it stands.
const std::map<std::string, std::string> kOutOfRangeFixtures = {
    {"fuzz/project_reader/noslope.kvn", "Second"}};

// Every fixture project that is meant to read (the damaged ones and those cut short aside)
// reads without a word: no problem noted in any analysis, no unknown block, the count of
// analyses as the file states it; a value outside its range is noted as kept.
TEST_F(ProjectFileRoundTripTest, EveryFixtureProjectReadsWithoutAProblem) {
  int checked = 0;
  for (const ProjectFile& file : FixtureProjects()) {
    const auto expected = kWrittenFixtures.find(file.name);
    if (file.name.rfind("damaged/", 0) == 0 || expected == kWrittenFixtures.end() ||
        expected->second == kRefused) {
      continue;
    }
    SCOPED_TRACE(file.name);
    ResetProject();
    const TestSupport::MessageCollector quiet;
    KorvaneProject::ProjectReadReport report;
    {
      const KorvaneProject::ProjectReadReport::Scope scope(report);
      ScratchFile in(file.text);
      EXPECT_TRUE(EKorvaneProject::Read(in.get()));
    }
    EXPECT_EQ(report.Empty(), !kFixturesWithForeignCards.contains(file.name))
        << report.Message(file.name);
    const auto noted = kOutOfRangeFixtures.find(file.name);
    if (noted != kOutOfRangeFixtures.end()) {
      ASSERT_EQ(report.Parts().size(), 1u) << report.Message(file.name);
      EXPECT_EQ(report.Parts()[0].name, noted->second);
      const std::vector<std::string>& problems = report.Parts()[0].problems;
      EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [](const std::string& problem) {
        return problem.find("which is outside its range; it was kept as it stands.") !=
               std::string::npos;
      })) << report.Message(file.name);
    }
    ++checked;
  }
  EXPECT_GE(checked, 25);
}

// Replaces every real of the text by a random value of a random magnitude between 1e-12
// and 1e9 (negative when asked), written with all its digits; keeps each value by line.
std::string WithRandomReals(const std::string& text, bool negative, std::mt19937_64& random,
                            std::map<std::size_t, double>& values) {
  std::uniform_real_distribution<double> exponent(-12.0, 9.0);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::string result;
  const std::vector<std::string> lines = Lines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string line = lines[i];
    std::string head;
    std::string keyword;
    std::string number;
    // A card whose value is one real number ("KEY  1.500000") or a bare real line of a series.
    if (TestSupport::SplitValueLine(line, head, keyword, number) &&
        TestSupport::IsDecimalReal(number) && head.find('"') == std::string::npos) {
      // A drawdown time at or above the no-limit value is not written at all: draw one below.
      const bool drawdownTime = head.find("MAXTDRAWDOWN") != std::string::npos;
      double value = 0.0;
      do {
        value = mantissa(random) * std::pow(10.0, std::floor(exponent(random)));
      } while (drawdownTime && value >= DetentionCalcs::kNoMaxDrawdownTime);
      if (negative) {
        value = -value;
      }
      char buffer[32];
      std::snprintf(buffer, sizeof buffer, "%.17g", value);
      values[i] = TextHelpers::ParseLeadingDouble(buffer);
      line = head + buffer;
    }
    result += line + "\n";
  }
  return result;
}

// The cards of one block kind that gave back a value other than the one read.
struct Losses {
  int values = 0;
  std::map<std::string, int> lost;  // "block keyword: card" -> count
};

void CompareReals(const std::string& written, const std::map<std::size_t, double>& values,
                  Losses& losses) {
  const std::vector<std::string> lines = Lines(written);
  std::string block;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find_first_of(" \t") == std::string::npos && !lines[i].empty() &&
        lines[i].rfind("END", 0) != 0 && std::isupper(static_cast<unsigned char>(lines[i][0]))) {
      block = lines[i];
    }
    const auto value = values.find(i);
    if (value == values.end()) {
      continue;
    }
    ++losses.values;
    // The same card as written back, its value in any number form.
    std::string head;
    std::string keyword;
    std::string number;
    const bool isNumber = TestSupport::SplitValueLine(lines[i], head, keyword, number) &&
                          TestSupport::IsNumberText(number);
    const double read = isNumber ? TextHelpers::ParseLeadingDouble(number) : NAN;
    const double expected = value->second;
    if (!(std::fabs(read - expected) <= 1e-9 * std::fabs(expected))) {
      std::string card = isNumber ? head : lines[i];
      TextHelpers::TrimLeft(card);
      TextHelpers::TrimRight(card);
      ++losses.lost[block + ": " + (card.empty() ? "(series value)" : card)];
    }
  }
}

// Cards whose value is not the one read, by design: results the reader computes again,
// coefficients that the soil class read after them sets, a member kept in single
// precision, and the built-in profile's tables, which are the program's, not the file's.
const std::set<std::string> kNotStoredAsRead = {"BRIDGESCOURCALC: SCOURDEPTH",
                                                "BRIDGESCOURCALC: SHEARSTRESS",
                                                "CURBCALC: COMPUTEDSPREADWIDTH",
                                                "DIGITALGRADATIONCALC: FLOODDEPTH",
                                                "LININGCALC: C1",
                                                "LININGCALC: C2",
                                                "LININGCALC: C3",
                                                "LININGCALC: C4",
                                                "LININGCALC: C5",
                                                "LININGCALC: C6",
                                                "LOWERLIMIT: (series value)",
                                                "UPPERLIMIT: (series value)",
                                                "REPLACEMENTPROFILE: MAXEXCAVATIONDEPTH",
                                                "REPLACEMENTPROFILE: MAXSHALLOWCOVER"};

// Each block kind of the fixtures, with its reals replaced by values that do not print in
// six decimals, writes them so that they read back within 1e-9 relative.
TEST_F(ProjectFileRoundTripTest, RealsOfEveryBlockSurviveASave) {
  std::mt19937_64 random(43);
  Losses losses;
  for (const ProjectFile& file : FixtureProjects()) {
    std::string canonical;
    if (!ReadAndWrite(file.text, canonical)) {
      continue;
    }
    for (const bool negative : {false, true}) {
      std::map<std::size_t, double> values;
      const std::string text = WithRandomReals(canonical, negative, random, values);
      std::string written;
      ASSERT_TRUE(ReadAndWrite(text, written)) << file.name;
      // A card written only for a positive value (a drawdown limit) may drop out.
      if (Lines(written).size() != Lines(text).size()) {
        EXPECT_TRUE(negative) << file.name << ": the cards moved when the values changed";
        continue;
      }
      CompareReals(written, values, losses);
    }
  }
  int lost = 0;
  std::string list;
  for (const auto& [card, count] : losses.lost) {
    if (kNotStoredAsRead.count(card) != 0) {
      continue;
    }
    lost += count;
    list += "  " + card + " x" + std::to_string(count) + "\n";
  }
  EXPECT_EQ(lost, 0) << lost << " of " << losses.values << " values lost:\n" << list;
}

}  // namespace
