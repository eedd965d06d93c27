// "open_dlg" with OK and no edit gives the file back byte for byte: for every analysis of
// a project of each kind and every dialog kind that shows a dialog, and for a kind that
// shows nothing, in either unit system.
// The project is first rewritten by "openrunsave", so that results are current.
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "app/KorvaneApp.h"
#include "core/KorvaneProject.h"
#include "tests/common/OkToEveryDialog.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

using KorvaneProject::EKorvaneProject;

namespace {

// The type of each analysis of the project file.
std::vector<int> AnalysisTypes(const std::string& path) {
  EXPECT_TRUE(EKorvaneProject::OpenFile(path)) << path;
  std::vector<int> types;
  for (int index = 0; index < EKorvaneProject::GetNumCalcs(); ++index) {
    types.push_back(EKorvaneProject::GetCalcAt(index)->GetCalcType());
  }
  EKorvaneProject::ResetAll();
  return types;
}

// A dialog that fills a value on OK as it is meant to (a value derived from others, which
// the file held out of date): its first OK may change the file, a second one must not.
struct Fill {
  int index;
  int kind;
};

struct DialogCase {
  const char* fixture;  // in tests/data
  std::vector<Fill> fills;
};

// A failure names the fixture.
void PrintTo(const DialogCase& test, std::ostream* out) {
  *out << test.fixture;
}

// "-open_dlg <index> <kind>" on the project with OK in every dialog: the file stays as it
// was.
void ExpectOkKeepsTheFile(const std::string& path, int index, int kind) {
  const std::string before = TestSupport::ReadWholeFile(path);
  const OkToEveryDialog answer;
  const int exitCode =
      RunBatchHere({"-open_dlg", std::to_string(index), std::to_string(kind), path});
  if (answer.Shown() > 0) {
    EXPECT_EQ(exitCode, answer.Cancelled() > 0 ? -1 : 1);
  }
  const std::string after = TestSupport::ReadWholeFile(path);
  EXPECT_EQ(TestSupport::FirstCardDifference(after, before, 0.0), "");
  EXPECT_TRUE(after == before);
}

class OpenDialogWithoutEdits : public ShellTest, public ::testing::WithParamInterface<DialogCase> {
 protected:
  // The batch runs save the profile database with the profile a project selected; the
  // programs that later tests start must find none, as on a first run.
  void TearDown() override {
    ShellTest::TearDown();
    std::filesystem::remove(DatabaseFile());
  }
};

// The fixture with the project's unit system (the UNITS card, added after the first line
// when the file has none) set to U.S. (0) or SI (1).
std::string FixtureInUnits(const char* fixture, char units) {
  std::string text = TestSupport::ReadWholeFile(TestSupport::TestDataPath(fixture));
  const std::string card = "\nUNITS                ";
  const std::size_t at = text.find(card);
  if (at != std::string::npos) {
    text[at + card.size()] = units;
  } else {
    text.insert(text.find('\n'), card + units);
  }
  return text;
}

TEST_P(OpenDialogWithoutEdits, SavesTheProjectByteForByte) {
  const DialogCase& test = GetParam();
  const TestSupport::TempDir dir;
  const std::string path = dir.File("project.kvn");
  for (const char units : {'0', '1'}) {
    SCOPED_TRACE(std::string("UNITS ") + units);
    TestSupport::WriteWholeFile(path, FixtureInUnits(test.fixture, units));
    ASSERT_EQ(RunBatchHere({"-openrunsave", path}), 1);
    const std::string computed = TestSupport::ReadWholeFile(path);
    const std::vector<int> types = AnalysisTypes(path);
    ASSERT_FALSE(types.empty());
    // Every kind that shows no dialog takes the same way, read and saved: tried once.
    bool triedWithoutDialog = false;
    for (int index = 0; index < static_cast<int>(types.size()); ++index) {
      for (int kind = 0; kind <= 2; ++kind) {
        const bool showsDialog = HasBatchDialog(types[index], kind);
        if (!showsDialog && triedWithoutDialog) {
          continue;
        }
        triedWithoutDialog = triedWithoutDialog || !showsDialog;
        SCOPED_TRACE("index " + std::to_string(index) + ", kind " + std::to_string(kind));
        TestSupport::WriteWholeFile(path, computed);
        const bool fills = std::any_of(test.fills.begin(), test.fills.end(), [&](const Fill& fill) {
          return fill.index == index && fill.kind == kind;
        });
        if (fills) {
          const OkToEveryDialog answer;
          RunBatchHere({"-open_dlg", std::to_string(index), std::to_string(kind), path});
        }
        ExpectOkKeepsTheFile(path, index, kind);
      }
    }
  }
}

// A project of each kind of analysis, each of which reads without a problem (a damaged
// file is never saved by a batch run); the dialog kinds that fill a value on OK:
// - the filter design (riprap kind 1) gives the riprap layer the gradation of the selected
//   riprap class;
// - the riprap dialog takes its channel's and weir's state again (GEOMCALC, WEIRGEOMCALC);
// - the IDF and time of concentration dialogs (rational kinds 1 and 2) compute the time of
//   concentration from its segments, the intensity at it and the flow; the IDF dialog's
//   intensity replaces an entered one;
// - the outflow structures (detention kind 2) show a known discharge's elevations
//   read-only when they are the storage elevations (VIEWXONLY).
const DialogCase kCases[] = {
    {"app/rectangular_channel.kvn", {}},
    {"fuzz/project_reader/riprap_every_block.kvn", {{1, 0}, {1, 1}}},
    {"fuzz/project_reader/detention.kvn", {{0, 2}}},
    {"fuzz/project_reader/rational.kvn", {{0, 1}, {0, 2}, {1, 1}, {1, 2}}},
    {"fuzz/project_reader/rational_time.kvn", {}},
    {"hydrology/sheet_flow_lengthened.kvn", {}},
    {"lining/two_linings.kvn", {}},
    {"riprap/revetment.kvn", {{0, 1}}},
    {"fuzz/project_reader/riprap_filter_layers.kvn", {{0, 1}}},
    {"gradation/gradation_project.kvn", {}},
    {"fuzz/project_reader/ditch_inlet_project_channel.kvn", {}},
    {"assessment/AlderCreek.kvn", {}},
    {"scour/pier_and_unusual.kvn", {}},
    {"scour/abutment_froehlich.kvn", {}},
    {"app/noslope_deck.kvn", {}},
    {"../../examples/Route 12 Ditches.kvn", {}},
    {"riprap/pier_embankment_wave.kvn", {{0, 1}, {1, 1}, {2, 1}, {3, 1}}},
    {"riprap/geotextile_problem_soil.kvn", {{0, 1}}},
    {"fuzz/project_reader/lining_recp_gabion.kvn", {}},
    {"fuzz/project_reader/riprap_bendway.kvn", {{1, 0}, {1, 1}}},
    {"fuzz/project_reader/riprap_check_dams.kvn", {{1, 0}, {1, 1}}},
    {"fuzz/project_reader/riprap_guids.kvn", {{1, 0}, {1, 1}}},
    {"fuzz/project_reader/culvert_assessment_new.kvn", {}},
};

INSTANTIATE_TEST_SUITE_P(EveryKind, OpenDialogWithoutEdits, ::testing::ValuesIn(kCases));

}  // namespace
