// Every analysis dialog shows every text in full, keeps its widgets inside its window and
// stays inside the screen, in U.S. and SI units, with the application's font and with a
// font 1.25 times as large.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QPushButton>
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "core/CalculatorRegistry.h"
#include "core/KorvaneProject.h"
#include "core/ZovCalcs.h"
#include "kit/EditorRegistry.h"
#include "tests/common/LayoutCheck.h"
#include "tests/common/ScaledFontTest.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

using KorvaneProject::EKorvaneProject;

namespace {

// One dialog to check: the analysis type, the unit system and the factor applied to the
// application's font.
struct LayoutCase {
  int type;
  bool si;
  double scale;
};

class DialogLayoutTest : public ScaledFontTest<LayoutCase> {
 protected:
  // The project is emptied so that each case adds its analysis to a project with none left from an
  // earlier case.
  void SetUp() override {
    ScaledFontTest::SetUp();
    EKorvaneProject::ResetAll();
  }
};

// Gives four cases per type. GoogleTest calls this while it registers the tests, before any
// fixture is set up, so it must not need an application or a project.
std::vector<LayoutCase> EveryCase() {
  std::vector<LayoutCase> cases;
  for (const int type : ZovCalcs::CalculatorTypeIds()) {
    for (const bool si : {false, true}) {
      for (const double scale : {1.0, 1.25}) {
        cases.push_back({type, si, scale});
      }
    }
  }
  return cases;
}

}  // namespace

TEST_P(DialogLayoutTest, EveryTextShowsInFullInsideTheWindowAndTheScreen) {
  const LayoutCase c = GetParam();
  // A type without an editor has no dialog to measure, so it is reported as skipped rather than
  // passed.
  if (KorvaneEditors::FindEditor(c.type) == nullptr) {
    GTEST_SKIP() << "no editor for type " << c.type;
  }
  // Units and font are set before the editor opens, so the dialog is built with both.
  EKorvaneProject::SetUnits(c.si);
  ScaleFont(c.scale);
  const int index = EKorvaneProject::AddCalc(c.type);
  ASSERT_GE(index, 0);
  // The checks run inside the callback, so an editor that opened no dialog would otherwise pass
  // without being checked.
  bool answered = false;
  AnswerNextDialog([&answered, c](QWidget* dialog) {
    answered = true;
    // Pending layout and paint events are handled first, so that the final geometry is measured.
    SettleEventLoop();
    // Comparing with an empty list, rather than testing for emptiness, prints each problem when
    // the check fails.
    EXPECT_EQ(LayoutCheck::Problems(*dialog), std::vector<std::string>{});
    if (c.scale > 1.0 && c.si) {
      SaveScreenshot(*dialog, "layout_type_" + std::to_string(c.type) + "_si_125.png");
    }
    // Closing the dialog lets EditCalc below return.
    PressButton(*dialog, QDialogButtonBox::Cancel);
  });
  KorvaneEditors::EditCalc(index, nullptr);
  EXPECT_TRUE(answered);
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, DialogLayoutTest, ::testing::ValuesIn(EveryCase()),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) {
                           // For example, type 3 in SI at 1.25 becomes type3_SI_large. Names must
                           // be unique and hold only letters, digits and underscores.
                           return "type" + std::to_string(info.param.type) +
                                  (info.param.si ? "_SI" : "_US") +
                                  (info.param.scale > 1.0 ? "_large" : "_normal");
                         });

// The same for analyses with their input and results: every analysis of the fixture
// projects, its results computed as the user would, in U.S. and SI units at both fonts.
struct FilledCase {
  const char* project;
  bool si;
  double scale;
};

using FilledDialogLayoutTest = ScaledFontTest<FilledCase>;

// Presses each command that computes in place ("Compute Inlet Data", "Calculate"); those
// that open another dialog end in "...".
void ComputeAll(QWidget& dialog) {
  for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
    // The mnemonic mark is removed, since a caption such as "&Compute" would not match the prefix.
    const QString text = button->text().remove(QLatin1Char('&'));
    if (button->isVisible() && button->isEnabled() && !text.endsWith(QLatin1String("...")) &&
        (text.startsWith(QLatin1String("Compute")) ||
         text.startsWith(QLatin1String("Calculate")))) {
      // A click may change the layout or enable a later button, so events settle before the next
      // button is tested.
      button->click();
      SettleEventLoop();
    }
  }
}

TEST_P(FilledDialogLayoutTest, EveryTextShowsInFullInsideTheWindowAndTheScreen) {
  const FilledCase c = GetParam();
  EKorvaneProject::ResetAll();
  // The project is read from a scratch file filled with the fixture's bytes.
  TestSupport::ScratchFile in(TestSupport::ReadWholeFile(TestSupport::TestDataPath(c.project)));
  ASSERT_TRUE(EKorvaneProject::Read(in.get()));
  // Set after the read, so the case's units hold whatever units the read leaves.
  EKorvaneProject::SetUnits(c.si);
  ScaleFont(c.scale);
  for (int index = 0; index < EKorvaneProject::GetNumCalcs(); ++index) {
    // Analyses that cannot be edited are passed over, and the rest of the project is still
    // checked.
    if (!KorvaneEditors::CanEditCalc(index)) {
      continue;
    }
    SCOPED_TRACE(std::string(c.project) + " analysis " + std::to_string(index));
    AnswerNextDialog([&c, index](QWidget* dialog) {
      SettleEventLoop();
      // Computing comes before the check, so that the result texts are measured too.
      ComputeAll(*dialog);
      EXPECT_EQ(LayoutCheck::Problems(*dialog), std::vector<std::string>{});
      if (c.si && c.scale > 1.0) {
        std::string name = std::string("layout_filled_") + c.project + "_" + std::to_string(index);
        // The project's path holds a slash, which would name a directory: lining/two_linings.kvn
        // at index 0 is saved as layout_filled_lining_two_linings.kvn_0.png.
        std::replace(name.begin(), name.end(), '/', '_');
        SaveScreenshot(*dialog, name + ".png");
      }
      PressButton(*dialog, QDialogButtonBox::Cancel);
    });
    KorvaneEditors::EditCalc(index, nullptr);
  }
}

// Twelve projects in two unit systems at two font scales give 48 cases; each case walks through
// all analyses of its project.
std::vector<FilledCase> EveryFilledCase() {
  std::vector<FilledCase> cases;
  for (const char* project :
       {"lining/two_linings.kvn", "riprap/revetment.kvn", "riprap/pier_embankment_wave.kvn",
        "scour/abutment_froehlich.kvn", "scour/pier_and_unusual.kvn",
        "gradation/gradation_project.kvn", "app/rectangular_channel.kvn", "app/noslope_deck.kvn",
        "assessment/AlderCreek.kvn", "fuzz/project_reader/ditch_inlet_project_channel.kvn",
        "fuzz/project_reader/rational.kvn", "fuzz/project_reader/rational_time.kvn"}) {
    for (const bool si : {false, true}) {
      for (const double scale : {1.0, 1.25}) {
        cases.push_back({project, si, scale});
      }
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FilledDialogLayoutTest, ::testing::ValuesIn(EveryFilledCase()),
                         [](const ::testing::TestParamInfo<FilledCase>& info) {
                           std::string name = info.param.project;
                           // The extension is cut at the first dot and other characters become
                           // underscores, so lining/two_linings.kvn in SI at 1.25 is named
                           // lining_two_linings_SI_large. Keeping the directory helps to keep
                           // names distinct.
                           name = name.substr(0, name.find('.'));
                           for (char& letter : name) {
                             // The cast is needed because isalnum is undefined for negative char
                             // values.
                             if (!std::isalnum(static_cast<unsigned char>(letter))) {
                               letter = '_';
                             }
                           }
                           return name + (info.param.si ? "_SI" : "_US") +
                                  (info.param.scale > 1.0 ? "_large" : "_normal");
                         });
