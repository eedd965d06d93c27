// The dialogs that analyses open from their own (series editor, storm data, filter
// design, design wave, plot values) show every text in full inside the window and the
// screen, at the normal and a 1.25 times larger font.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <functional>
#include <string>
#include <vector>

#include "calcs/assessment/ui/DlgCulvertReplacementCriteria.h"
#include "calcs/gradation/DigitalGradationCalc.h"
#include "calcs/gradation/DigitalGradationMainCalc.h"
#include "calcs/gradation/ParticleCountCalcs.h"
#include "calcs/gradation/ui/DlgDigitalGradation.h"
#include "calcs/gradation/ui/DlgDigitalGradationMain.h"
#include "calcs/gradation/ui/DlgParticleCount.h"
#include "calcs/hydrology/DischargeData.h"
#include "calcs/hydrology/IDFInputCalcs.h"
#include "calcs/hydrology/RationalHydrograph.h"
#include "calcs/hydrology/ui/DlgDischarge.h"
#include "calcs/hydrology/ui/DlgIDFInput.h"
#include "calcs/hydrology/ui/DlgRunCompHydrographs.h"
#include "calcs/profiles/ui/DlgKrvProfile.h"
#include "calcs/profiles/ui/DlgProfileExport.h"
#include "calcs/protection/FilterCalcs.h"
#include "calcs/protection/Wave.h"
#include "calcs/protection/ui/DlgFilter.h"
#include "calcs/protection/ui/DlgWave.h"
#include "core/KorvaneProject.h"
#include "core/XYSeries.h"
#include "core/ZovCalcs.h"
#include "kit/DlgXYSeries.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/DlgPlotViewValues.h"
#include "tests/common/LayoutCheck.h"
#include "tests/common/ScaledFontTest.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

namespace {

// Each entry of the table pairs a call that blocks in a modal dialog with an optional step done
// inside it. The parameterized test arms its answer first and then calls the opener, because
// control comes back from a modal dialog only once that answer has closed it. The checks therefore
// run inside the dialog's own event loop, between opening and closing.
struct Opener {
  // Goes into the failure trace and the screenshot's file name, so two entries with the same name
  // would overwrite each other's picture.
  const char* name;
  // Opens the dialog modally; the test answers it.
  std::function<void()> open;
  // What a user does in it before the layout is looked at; none when empty.
  std::function<void(QWidget* dialog)> prepare = {};
};

// Adds each kind of outflow structure, as the buttons do.
void AddEveryStructure(QWidget* dialog) {
  for (const int id :
       {DischargeDlg::CDlgDischarge::kAddWeirId, DischargeDlg::CDlgDischarge::kAddStandPipeId,
        DischargeDlg::CDlgDischarge::kAddKnownDischargeId,
        DischargeDlg::CDlgDischarge::kAddRiserId}) {
    // The cast gives null for a missing control or one that is no button, and such an id is passed
    // over.
    if (auto* button = qobject_cast<QAbstractButton*>(FindControl(dialog, id))) {
      button->click();
      // Events a click leaves pending are handled before the next button is looked up.
      SettleEventLoop();
    }
  }
}

// An inflow hydrograph as the detention analysis hands it to the series editor.
XYSeries::EXYSeries Hydrograph() {
  XYSeries::EXYSeries series;
  series.SetName("Inflow Hydrograph");
  series.SetXName("Time");
  series.SetYName("Inflow Discharge");
  series.SetXUnits("hr");
  series.SetYUnits("cfs");
  // Times and discharges pair by position, so both lists need the same length: the peak of 30.25
  // cfs falls at 1.0 hr.
  series.SetXValues({0.0, 0.5, 1.0, 1.5, 2.0});
  series.SetYValues({0.0, 12.5, 30.25, 14.0, 2.0});
  return series;
}

// The test finds an entry by its position here, so a new entry is picked up without touching the
// test.
const Opener kOpeners[] = {
    {"series editor",
     [] {
       XYSeries::EXYSeries series = Hydrograph();
       EditXYSeries(series);
     }},
    {"storm data",
     [] {
       RationalDlg::CDlgIDFInput dialog;
       dialog.SetRecord(IDFInputCalcs::EIDFInputCalcs());
       dialog.exec();
     }},
    {"filter design",
     [] {
       RiprapCalcs::FilterCalcs::EFilterCalcs filter;
       EditEmbeddedFilterCalc(filter);
     }},
    {"design wave",
     [] {
       WaveCalcs::EWave wave;
       EditWave(wave);
     }},
    {"outflow structures",
     [] {
       // Declared before the dialog that gets its address, so it is destroyed after it.
       DischargeCalcs::EDischargeData data;
       DischargeDlg::CDlgDischarge dialog(&data);
       dialog.exec();
     },
     AddEveryStructure},
    {"rational hydrograph",
     [] {
       RationalDlg::HydrographDlg::CDlgRunCompHydrographs dialog;
       dialog.SetRecord(RationalHydrograph::ERationalHydrograph());
       dialog.exec();
     }},
    {"replacement criteria",
     [] {
       // This editor takes a project index, not an object, so the analysis has to be added to the
       // project first.
       const int index = KorvaneProject::EKorvaneProject::AddCalc(ZovCalcs::CULVERTASSESSMENT);
       EditReplacementCriteria(index);
     }},
    {"particle count",
     [] {
       WolmanCountCalcs::ParticleCountCalcs::EParticleCountCalcs count;
       EditEmbeddedParticleCountCalc(count);
     }},
    {"photo set",
     [] {
       DigitalGradationCalcs::EDigitalGradationMainCalc set;
       EditEmbeddedDigitalGradationMainCalc(set);
     }},
    {"photo setup",
     [] {
       std::string path;
       DigitalGradationCalcs::EDigitalGradationCalc calc;
       EditDigitalGradationCalc(path, calc);
     }},
    {"profiles", [] { EditProfiles(); }},
    {"profile export",
     [] {
       database::CDlgProfileExport dialog;
       dialog.exec();
     }},
    {"plot values",
     [] {
       // One curve of three points, ending at (2.0, 20.25), under a long name that needs room.
       CDlgPlotViewValues dialog({{0.0, 1.0, 2.0}}, {{0.0, 10.5, 20.25}},
                                 {"Riprap Gradation Curve of the Class Chosen"}, false);
       dialog.exec();
     }},
};

using SubDialogLayoutTest = ScaledFontTest<std::tuple<int, double>>;

}  // namespace

TEST_P(SubDialogLayoutTest, EveryTextShowsInFullInsideTheWindowAndTheScreen) {
  const Opener& opener = kOpeners[std::get<0>(GetParam())];
  const double scale = std::get<1>(GetParam());
  SCOPED_TRACE(opener.name);
  // Scaled before the dialog exists, so that it is built and laid out with the larger font.
  ScaleFont(scale);
  bool answered = false;
  AnswerNextDialog([&answered, &opener, scale](QWidget* dialog) {
    answered = true;
    SettleEventLoop();
    if (opener.prepare) {
      opener.prepare(dialog);
    }
    // Comparing with an empty list makes a failure print the problems themselves. A fatal
    // assertion would leave this lambda before the close below, and the modal call would keep
    // waiting.
    EXPECT_EQ(LayoutCheck::Problems(*dialog), std::vector<std::string>{});
    SaveScreenshot(*dialog,
                   std::string("layout_") + opener.name + (scale > 1.0 ? "_125" : "") + ".png");
    // Ends the modal loop, which lets the opener return.
    dialog->close();
  });
  opener.open();
  // Without this, an opener that returned without showing a dialog would pass with nothing
  // checked.
  EXPECT_TRUE(answered);
}

// The range leaves out its end, so indexes run from 0 to 12 for the 13 entries. With two scales
// that gives 26 tests, the last being (12, 1.25), plot values in the larger font.
INSTANTIATE_TEST_SUITE_P(EveryDialog, SubDialogLayoutTest,
                         ::testing::Combine(::testing::Range(0,
                                                             static_cast<int>(std::size(kOpeners))),
                                            ::testing::Values(1.0, 1.25)));
