#include "calcs/hydrology/ui/EditRationalInBatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <string>

#include <QListWidget>
#include <QTest>

#include "app/KorvaneApp.h"
#include "calcs/hydrology/RationalCalcs.h"
#include "calcs/hydrology/ui/DlgIDFRational.h"
#include "calcs/hydrology/ui/DlgTimeOfConcentration.h"
#include "core/KorvaneProject.h"
#include "kit/EditorRegistry.h"
#include "tavikutil/ControlId.h"
#include "tests/calcs/hydrology/RationalPipeCase.h"
#include "tests/calcs/hydrology/ui/TimeDialogTestSupport.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

using KorvaneProject::EKorvaneProject;
using RationalCalcs::ERationalCalcs;
using TestSupport::MessageCollector;
using TestSupport::ReadWholeFile;
using namespace TimeDialogTest;

namespace {

// A rational analysis on NOAA Atlas 2 data (state 2, region 0; the 2-year 24-hour depth
// VAR2 2.4 in), its intensity from the 2-year curve at the computed time of
// concentration: C 0.5 on 10 acres. The worked case's sheet and shallow flow, P2 given.
ERationalCalcs& AddNOAARational(double p2) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::RATIONAL);
  auto* rational = EKorvaneProject::GetCalc<ERationalCalcs>(index, ZovCalcs::RATIONAL);
  rational->SetName("Basin 4");
  rational->m_runoffCoef = 0.5;
  rational->m_area = 10.0;
  rational->m_useIDFCalc = true;
  IDFCalcs::EIDFCalcs& idf = rational->m_idfCalc;
  idf.m_curveIndex = IDFCalcs::kFirstCurveLine;
  IDFInputCalcs::EIDFInputCalcs& input = idf.m_idfInput;
  input.m_dataType = IDFInputCalcs::NOAAATLAS2;
  input.m_state = 2;
  input.m_region = 0;
  const double vars[7] = {1.1, 2.4, 2.4, 6.0, 0, 0, 35};
  std::copy(std::begin(vars), std::end(vars), input.m_var);
  bool latitude = false, longitude = false, elevation = false;
  input.SetRegionEquations(latitude, longitude, elevation);
  idf.m_timeOfConcentration = WorkedCase();
  idf.m_timeOfConcentration.m_enableChannelFlow = false;
  idf.m_timeOfConcentration.m_sheetFlow.m_p2 = p2;
  EXPECT_TRUE(rational->Compute());
  return *rational;
}

const ERationalCalcs& SavedRational(const std::string& path) {
  EKorvaneProject::ResetAll();
  EXPECT_TRUE(EKorvaneProject::OpenFile(path));
  const auto* rational = EKorvaneProject::GetCalc<ERationalCalcs>(0, ZovCalcs::RATIONAL);
  EXPECT_NE(rational, nullptr);
  return *rational;
}

}  // namespace

class EditRationalInBatchTest : public ShellTest {
 protected:
  // Saves the project to the path and runs "-open_dlg 0 <kind>" on it twice, `answer`
  // closing the dialog (cancelled first, then confirmed): cancelled, the run exits -1 and
  // leaves the file as it was; confirmed, it exits 1. The project is reset after each run.
  static void RunOpenDialogTwice(const std::string& path, const char* kind,
                                 const std::function<void(QWidget* dialog, bool ok)>& answer) {
    ASSERT_TRUE(EKorvaneProject::SaveFile(path));
    const std::string before = ReadWholeFile(path);
    EKorvaneProject::ResetAll();
    for (const bool ok : {false, true}) {
      bool shown = false;
      AnswerNextDialog([&shown, &answer, ok](QWidget* dialog) {
        shown = true;
        answer(dialog, ok);
      });
      CKorvaneApp app({"-open_dlg", "0", kind, path});
      EXPECT_EQ(app.InitInstance(), ok);
      EXPECT_EQ(app.ExitInstance(), ok ? 1 : -1);
      EXPECT_TRUE(shown);
      if (!ok) {
        EXPECT_EQ(ReadWholeFile(path), before);
      }
      EKorvaneProject::ResetAll();
    }
  }
};

TEST_F(EditRationalInBatchTest, TheTimeOfConcentrationIsWrittenBackWithItsFlowAfterOk) {
  TestSupport::TempDir folder;
  const std::string path = folder.File("basin.kvn");
  AddNOAARational(3.5);
  RunOpenDialogTwice(path, "2", [](QWidget* dialog, bool ok) {
    auto* time = qobject_cast<CDlgTimeOfConcentration*>(dialog);
    ASSERT_NE(time, nullptr);
    // P2 was set already: the NOAA depth does not replace it.
    EXPECT_EQ(Shown(*time->Grid(), kSheet, "2-year 24-hour precipitation depth"), "3.5000");
    Type(*time->Grid(), kShallow, "Length", "400");
    PressButton(*dialog, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
  });

  const ERationalCalcs& saved = SavedRational(path);
  const IDFCalcs::EIDFCalcs& idf = saved.m_idfCalc;
  // Shallow flow falling 1 ft over 400 ft: V = 33 x 0.619 x 0.0025^0.5 = 1.02135 ft/s,
  // Tt = 400 / 60 / 1.02135 = 6.52731 min; with the sheet flow's 18.00463 min the total
  // is 24.53194 min.
  EXPECT_EQ(idf.m_timeOfConcentration.m_shallowFlow.m_length, 400.0);
  EXPECT_NEAR(idf.m_timeOfConcentration.m_totalTime, 24.53194, 1e-5);
  EXPECT_NEAR(saved.m_timeOfConc, 24.53194, 1e-5);
  EXPECT_NEAR(idf.m_timeConc, 24.53194, 1e-5);
  // Q = C i A with i from the 2-year curve at that time: in/hr to ft/s is 1 / 43200, an
  // acre 43560 ft^2.
  const IDFInputCalcs::EIDFInterval& curve = idf.m_idfInput.m_results.m_year2;
  ASSERT_TRUE(curve.m_computed);
  const double intensity = curve.m_a / std::pow(24.53194 + curve.m_b, curve.m_m);
  EXPECT_NEAR(saved.m_intensity, intensity, 1e-4);
  EXPECT_NEAR(saved.GetFlow(), 0.5 * intensity * 10.0 * 43560.0 / 43200.0, 1e-4);
  EXPECT_EQ(saved.GetName(), "Basin 4");
}

TEST_F(EditRationalInBatchTest, NOAADataGiveTheSheetFlowItsDepthWhenItHasNone) {
  const ERationalCalcs& rational = AddNOAARational(0.0);
  const std::string before = [&] {
    TestSupport::ScratchFile file;
    rational.WriteToFile(file.get());
    return file.Contents();
  }();
  AnswerNextDialog([](QWidget* dialog) {
    auto* time = qobject_cast<CDlgTimeOfConcentration*>(dialog);
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(Shown(*time->Grid(), kSheet, "2-year 24-hour precipitation depth"), "2.4000");
    PressButton(*dialog, QDialogButtonBox::Cancel);
  });
  EXPECT_FALSE(EditRationalInBatch(0, 2));
  TestSupport::ScratchFile after;
  rational.WriteToFile(after.get());
  EXPECT_EQ(after.Contents(), before);
}

// The optimisation settled with a 3-ft trunk pipe that was then made a 15-in one, which
// cannot carry the 36.4 cfs: the time of concentration opens as no final solution, and a
// message names the pipe.
TEST_F(EditRationalInBatchTest, AFinalSolutionThatNoLongerHoldsOpensAsNone) {
  const int pipeIndex = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  auto* pipe = EKorvaneProject::GetCalc<ChannelCalcs::EChannelCalcs>(pipeIndex, ZovCalcs::CHANNEL);
  *pipe = HydrologyTest::PipeAtDepth(3.0, 1.25);
  pipe->SetName("Trunk Pipe");
  const int index = EKorvaneProject::AddCalc(ZovCalcs::RATIONAL);
  auto* rational = EKorvaneProject::GetCalc<ERationalCalcs>(index, ZovCalcs::RATIONAL);
  *rational = HydrologyTest::PipeSegmentCase();
  rational->m_idfCalc.m_timeOfConcentration.m_channelFlow.ChooseSource(2);
  ASSERT_TRUE(rational->OptimizeFlow());
  pipe->SetPipeDiameter(1.25);
  bool notFinal = false;
  AnswerNextDialog([&notFinal](QWidget* dialog) {
    auto* time = qobject_cast<CDlgTimeOfConcentration*>(dialog);
    ASSERT_NE(time, nullptr);
    const CSpreadSheetTavik& grid = *time->Grid();
    for (int row = 0; row < grid.GetRowCount(); ++row) {
      notFinal = notFinal || grid.GetItemText(row, 0) == "This solution is NOT a final solution!";
    }
    PressButton(*dialog, QDialogButtonBox::Cancel);
  });
  MessageCollector messages;
  EXPECT_FALSE(EditRationalInBatch(index, 2));
  EXPECT_TRUE(notFinal);
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_NE(messages.Messages()[0].text.find("\"Trunk Pipe\" of the channel flow segment cannot "
                                             "carry the rational flow"),
            std::string::npos);
}

TEST_F(EditRationalInBatchTest, OtherKindsAreNotOpened) {
  AddNOAARational(3.5);
  MessageCollector messages;
  ExpectEachRefusesWithoutADialog({[] { return EditRationalInBatch(0, 3); },
                                   [] { return EditRationalInBatch(0, -1); },
                                   [] { return EditRationalInBatch(1, 0); }});
  ASSERT_EQ(messages.Messages().size(), 2u);
  EXPECT_EQ(messages.Messages()[0].text,
            "The analysis \"Basin 4\" cannot be opened in a dialog by this version.");
  // The rational dialog is the analysis's editor.
  EXPECT_TRUE(KorvaneEditors::CanEditCalc(0));
}

// As "Compute..." and OK in the rational dialog: the analysis takes the chosen curve's
// intensity at the computed time of concentration and keeps using the IDF curves.
TEST_F(EditRationalInBatchTest, TheIDFComputationIsWrittenBackWithItsFlowAfterOk) {
  TestSupport::TempDir folder;
  const std::string path = folder.File("basin.kvn");
  ERationalCalcs& rational = AddNOAARational(3.5);
  rational.SetIntensity(1.5);  // entered by hand: the IDF curves are not in use
  ASSERT_FALSE(rational.m_useIDFCalc);
  ASSERT_TRUE(rational.Compute());

  using RationalDlg::IDFDlg::CDlgIDFRational;
  RunOpenDialogTwice(path, "1", [](QWidget* dialog, bool ok) {
    ASSERT_NE(qobject_cast<CDlgIDFRational*>(dialog), nullptr);
    if (!ok) {
      QTest::keyClick(dialog, Qt::Key_Escape);
      return;
    }
    auto* table = qobject_cast<QListWidget*>(FindControl(dialog, CDlgIDFRational::kTableId));
    ASSERT_NE(table, nullptr);
    table->setCurrentRow(4);  // 10 years
    PressButton(*dialog, QDialogButtonBox::Ok);
  });

  const ERationalCalcs& saved = SavedRational(path);
  const IDFCalcs::EIDFCalcs& idf = saved.m_idfCalc;
  EXPECT_TRUE(saved.m_useIDFCalc);
  EXPECT_TRUE(idf.m_timeSpecIDF);
  EXPECT_EQ(idf.m_curveIndex, 4);
  // The worked case's sheet and shallow flow (channel flow off).
  EXPECT_NEAR(saved.m_timeOfConc, kWorkedTotalTime, 1e-5);
  EXPECT_NEAR(idf.m_timeConc, kWorkedTotalTime, 1e-5);
  const IDFInputCalcs::EIDFInterval& curve = idf.m_idfInput.m_results.m_year10;
  ASSERT_TRUE(curve.m_computed);
  const double intensity = curve.m_a / std::pow(kWorkedTotalTime + curve.m_b, curve.m_m);
  EXPECT_NEAR(saved.m_intensity, intensity, 1e-4);
  // Q = C i A, in/hr to ft/s 1 / 43200, an acre 43560 ft^2.
  EXPECT_NEAR(saved.GetFlow(), 0.5 * intensity * 10.0 * 43560.0 / 43200.0, 1e-4);
}
