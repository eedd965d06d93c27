#include "calcs/hydrology/ui/DlgDetentionCalculations.h"

#include <gtest/gtest.h>

#include <QRadioButton>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calcs/hydrology/DetentionCalcs.h"
#include "calcs/hydrology/WeirDischargeCalcs.h"
#include "calcs/hydrology/ui/DlgStorageCap.h"
#include "calcs/hydrology/ui/EditDetentionCalcInBatch.h"
#include "core/KorvaneProject.h"
#include "kit/DlgXYSeries.h"
#include "report/RecordingReportEngine.h"
#include "report/ReportGenerator.h"
#include "tests/calcs/hydrology/ui/DetentionDialogTestSupport.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

using namespace DetentionDialogTest;
using DetentionCalcs::EDetentionCalcs;
using DetentionDlg::CDlgDetentionCalculations;
using KorvaneProject::EKorvaneProject;
using TestSupport::MessageCollector;
using Dlg = CDlgDetentionCalculations;

namespace {

// A triangular inflow peaking at 10 min: peak x 600 s of volume.
void SetTriangularInflow(EDetentionCalcs& basin, double peak) {
  basin.m_xyHydrograph.SetXValues({0.0, 10.0, 20.0});
  basin.m_xyHydrograph.SetYValues({0.0, peak, 0.0});
}

const std::vector<int> kButtons = {Dlg::kDefineStorageId,
                                   Dlg::kDefineOutflowId,
                                   Dlg::kDefineInflowId,
                                   Dlg::kRouteHydrographId,
                                   Dlg::kPlotHydrographsId,
                                   Dlg::kStorageCurveId,
                                   Dlg::kPlotId,
                                   1,
                                   2};

std::vector<int> EnabledButtons(const QWidget* dialog) {
  std::vector<int> enabled;
  for (const int id : kButtons) {
    if (Find<QWidget>(dialog, id)->isEnabled()) {
      enabled.push_back(id);
    }
  }
  return enabled;
}

std::vector<std::string> LastGridRow(const QWidget* dialog) {
  const CSpreadSheetTavik& grid = *qobject_cast<const Dlg*>(dialog)->Grid();
  const int last = grid.GetRowCount() - 1;
  return {grid.GetItemText(last, 1), grid.GetItemText(last, 2), grid.GetItemText(last, 3)};
}

// OK of a dialog that the basin dialog opens (the series editor has no button box).
void AcceptNested(QWidget* nested) {
  qobject_cast<QDialog*>(nested)->accept();
}

}  // namespace

class DlgDetentionCalculationsTest : public ShellTest {
 protected:
  // Opens the project's basin at the index in its dialog, `edit` working in it, and
  // presses OK or Cancel.
  bool EditBasin(int index, bool ok, const std::function<void(QWidget*)>& edit) {
    AnswerNextDialog([&edit, ok](QWidget* dialog) {
      ASSERT_NE(qobject_cast<Dlg*>(dialog), nullptr);
      edit(dialog);
      PressButton(*dialog, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    });
    return EditDetentionCalc(index);
  }

  // Presses the button while the nested dialog it opens is answered.
  static void PressAnswering(QWidget* dialog, int id, const std::function<void(QWidget*)>& answer) {
    AnswerNextDialog(answer);
    Click(dialog, id);
  }

  // The storage dialog's geometry: 200 ft square, 20 ft deep, side slope 1.
  static void DefineGeometry(QWidget* dialog) {
    PressAnswering(dialog, Dlg::kDefineStorageId, [](QWidget* storage) {
      using StorageDlg = StorageCapDlg::CDlgStorageCap;
      Find<QRadioButton>(storage, StorageDlg::kKnownGeometryId)->click();
      Type(storage, StorageDlg::kLengthId, "200");
      Type(storage, StorageDlg::kWidthId, "200");
      Type(storage, StorageDlg::kDepthId, "20");
      Type(storage, StorageDlg::kSideSlopeId, "1");
      AcceptNested(storage);
    });
  }
};

TEST_F(DlgDetentionCalculationsTest, EachButtonWaitsForTheInputBeforeIt) {
  EKorvaneProject::AddCalc(ZovCalcs::DETENTION);
  MessageCollector messages;
  EXPECT_TRUE(EditBasin(0, true, [](QWidget* dialog) {
    EXPECT_EQ(EnabledButtons(dialog), (std::vector<int>{Dlg::kDefineStorageId, 1, 2}));
    EXPECT_EQ(qobject_cast<Dlg*>(dialog)->Grid()->GetRowCount(), 0);
    EXPECT_EQ(dialog->windowTitle(), "Detention Basin Analysis");
    DefineGeometry(dialog);
    EXPECT_EQ(EnabledButtons(dialog),
              (std::vector<int>{Dlg::kDefineStorageId, Dlg::kDefineOutflowId, Dlg::kPlotId, 1, 2}));
    // Without an outflow curve the table waits for the outflow dialog.
    EXPECT_EQ(qobject_cast<Dlg*>(dialog)->Grid()->GetRowCount(), 0);
  }));
  // OK says that the basin has no inflow to route, and nothing else.
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text, DetentionCalcs::kNoInflowMessage);
  const auto* basin = EKorvaneProject::GetCalc<EDetentionCalcs>(0, ZovCalcs::DETENTION);
  ASSERT_FALSE(basin->m_storageCap.GetElevationCurve().empty());
  EXPECT_EQ(basin->m_storageCap.GetElevationCurve().back(), 20.0);
  EXPECT_EQ(basin->m_storageCap.m_knownGeometry.m_length, 200.0);
}

// The reference basin's row at 20 ft, in U.S. customary units and in SI
// (0.3048 m/ft, 1233.4818 m^3/ac-ft, 0.0283168 cms/cfs), at the decimals of the report's table
// (elevation 2, storage 4, discharge 2).
TEST_F(DlgDetentionCalculationsTest, TheOutflowDialogsOkFillsTheTableInBothUnitSystems) {
  for (const bool si : {false, true}) {
    DetentionDialogTest::OpenReferenceBasin();
    EKorvaneProject::SetUnits(si);
    MessageCollector messages;
    EXPECT_TRUE(EditBasin(0, true, [si](QWidget* dialog) {
      PressAnswering(dialog, Dlg::kDefineOutflowId, AcceptNested);
      const CSpreadSheetTavik& grid = *qobject_cast<Dlg*>(dialog)->Grid();
      ASSERT_EQ(grid.GetRowCount(), 22);
      EXPECT_EQ(grid.GetItemText(0, 2), si ? "Storage (m^3)" : "Storage (ac-ft)");
      EXPECT_EQ(grid.GetItemText(21, 0), "21");
      EXPECT_EQ(LastGridRow(dialog),
                si ? (std::vector<std::string>{"6.096", "27637.2423", "16.7113"})
                   : (std::vector<std::string>{"20.00", "22.4058", "590.15"}));
      EXPECT_EQ(Text(dialog, Dlg::kInitialStorageId), "0.0000");
      EXPECT_EQ(Find<QLabel>(dialog, Dlg::kStorageUnitsId)->text(), si ? "m^3" : "ac-ft");
      SaveScreenshot(*dialog, si ? "detention_dialog_si.png" : "detention_dialog_us.png");
    }));
    EXPECT_TRUE(messages.Messages().empty());
    EKorvaneProject::ResetAll();
  }
}

// A storage outside its range (never negative, at most 1,000,000 ac-ft, 1.23349e9 m^3) is
// refused as the field loses the focus, naming the field; the field and the basin keep
// the storage from before.
TEST_F(DlgDetentionCalculationsTest, AnInitialStorageTypedInCubicMetresIsStoredInAcreFeet) {
  DetentionDialogTest::OpenReferenceBasin();
  EKorvaneProject::SetUnits(true);
  MessageCollector messages;
  EXPECT_TRUE(EditBasin(0, true, [](QWidget* dialog) {
    Type(dialog, Dlg::kInitialStorageId, "1233.48");
    Find<CEditTavikFloat>(dialog, Dlg::kInitialStorageId)->clearFocus();
    const std::string shown = Text(dialog, Dlg::kInitialStorageId);
    for (const char* refused : {"-5", "2e9"}) {
      Type(dialog, Dlg::kInitialStorageId, refused);
      Find<CEditTavikFloat>(dialog, Dlg::kInitialStorageId)->clearFocus();
      EXPECT_EQ(Text(dialog, Dlg::kInitialStorageId), shown);
      EXPECT_NEAR(qobject_cast<Dlg*>(dialog)->Basin().m_initialStorage, 1.0, 1e-5);
    }
  }));
  ASSERT_EQ(messages.Messages().size(), 2u);
  EXPECT_EQ(messages.Messages()[0].text, "Initial storage must be from 0 to 1.23349e+09 m^3.");
  EXPECT_NEAR(EKorvaneProject::GetCalc<EDetentionCalcs>(0, ZovCalcs::DETENTION)->m_initialStorage,
              1.0, 1e-5);
}

// In SI the initial storage shows rounded: refused entries, and a number typed on the way to
// one ("2" of "2e9"), leave the stored value exactly as it was.
TEST_F(DlgDetentionCalculationsTest, ARefusedInitialStorageInSIKeepsTheStoredValueExactly) {
  DetentionDialogTest::OpenReferenceBasin();
  const double stored = 0.123456789;
  EKorvaneProject::GetCalc<EDetentionCalcs>(0, ZovCalcs::DETENTION)->m_initialStorage = stored;
  EKorvaneProject::SetUnits(true);
  MessageCollector messages;
  EXPECT_TRUE(EditBasin(0, true, [stored](QWidget* dialog) {
    for (const char* refused : {"-5", "2e9"}) {
      Type(dialog, Dlg::kInitialStorageId, refused);
      Find<CEditTavikFloat>(dialog, Dlg::kInitialStorageId)->clearFocus();
      EXPECT_EQ(qobject_cast<Dlg*>(dialog)->Basin().m_initialStorage, stored) << refused;
    }
  }));
  ASSERT_EQ(messages.Messages().size(), 2u);
  EXPECT_EQ(EKorvaneProject::GetCalc<EDetentionCalcs>(0, ZovCalcs::DETENTION)->m_initialStorage,
            stored);
}

TEST_F(DlgDetentionCalculationsTest, TheOverflowWarningComesOnceUntilAnInputChanges) {
  // 5000 cfs for 10 min each way is 3,000,000 ft^3, about 69 ac-ft, in a basin of 22.4.
  SetTriangularInflow(DetentionDialogTest::OpenReferenceBasin(), 5000.0);
  MessageCollector messages;
  EXPECT_FALSE(EditBasin(0, false, [&messages](QWidget* dialog) {
    // Opening routes once and warns.
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "Detention Basin has overflowed!");
    PressAnswering(dialog, Dlg::kRouteHydrographId, AcceptNested);
    PressAnswering(dialog, Dlg::kStorageCurveId, AcceptNested);
    EXPECT_EQ(messages.Messages().size(), 1u);
    // A new inflow may warn again.
    PressAnswering(dialog, Dlg::kDefineInflowId, AcceptNested);
    ASSERT_EQ(messages.Messages().size(), 2u);
    EXPECT_EQ(messages.Messages()[1].text, "Detention Basin has overflowed!");
    PressAnswering(dialog, Dlg::kRouteHydrographId, AcceptNested);
    EXPECT_EQ(messages.Messages().size(), 2u);
  }));
}

TEST_F(DlgDetentionCalculationsTest, CancelLeavesTheProjectAsItWasAfterEveryInputDialog) {
  DetentionDialogTest::OpenReferenceBasin();
  const std::string before = Written(*EKorvaneProject::GetCalc<EDetentionCalcs>(0, 3));
  MessageCollector messages;
  EXPECT_FALSE(EditBasin(0, false, [](QWidget* dialog) {
    PressAnswering(dialog, Dlg::kDefineInflowId, [](QWidget* series) {
      auto* editor = qobject_cast<XYSeries::CDlgXYSeries*>(series);
      ASSERT_NE(editor, nullptr);
      auto* grid = qobject_cast<CSpreadSheetTavik*>(FindControl(series, editor->kGridId));
      const int inflowColumn = grid->GetColumnCount() - 1;
      EXPECT_EQ(grid->GetItemText(0, inflowColumn), "Inflow Discharge (cfs)");
      TypeInGridCell(*grid, 3, inflowColumn, "250");
      AcceptNested(series);
    });
    PressAnswering(dialog, Dlg::kDefineStorageId, [](QWidget* storage) {
      Type(storage, StorageCapDlg::CDlgStorageCap::kDepthId, "25");
      AcceptNested(storage);
    });
    PressAnswering(dialog, Dlg::kDefineOutflowId, AcceptNested);
    Type(dialog, Dlg::kInitialStorageId, "2");
    EXPECT_EQ(qobject_cast<Dlg*>(dialog)->Basin().m_xyHydrograph.GetYValue(2), 250.0);
    EXPECT_EQ(qobject_cast<Dlg*>(dialog)->Basin().m_storageCap.m_knownGeometry.m_depth, 25.0);
  }));
  EXPECT_EQ(Written(*EKorvaneProject::GetCalc<EDetentionCalcs>(0, 3)), before);
}

TEST_F(DlgDetentionCalculationsTest, TheEmbeddedEntryHandsBackTheCopyOnlyAfterOk) {
  EDetentionCalcs basin = DetentionDialogTest::OpenReferenceBasin();
  basin.SetName("Pond 4+50");
  const std::string before = Written(basin);
  for (const bool ok : {false, true}) {
    AnswerNextDialog([ok](QWidget* dialog) {
      EXPECT_EQ(dialog->windowTitle(), "Pond 4+50");
      Type(dialog, Dlg::kInitialStorageId, "3.7");
      PressButton(*dialog, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    });
    EXPECT_EQ(EditEmbeddedDetentionCalc(basin), ok);
    if (!ok) {
      EXPECT_EQ(Written(basin), before);
    }
  }
  EXPECT_EQ(basin.m_initialStorage, 3.7);
  EXPECT_EQ(basin.GetName(), "Pond 4+50");
}

TEST_F(DlgDetentionCalculationsTest, AnIndexOfAnotherKindOpensNothing) {
  const int weir = EKorvaneProject::AddCalc(ZovCalcs::WEIR);
  EKorvaneProject::SetCurrentCalcIndex(weir);
  ExpectEachRefusesWithoutADialog(
      {[weir] { return EditDetentionCalc(weir); }, [] { return EditDetentionCalc(5); },
       [] { return EditDetentionCalc(-1); }, [] { return EditCurrentDetentionCalc(); },
       [weir] { return EditDetentionCalcInBatch(weir, 0); }});
  EXPECT_EQ(EKorvaneProject::GetNumCalcs(), 1);
}

// The messages a button shows: the routing's reason in one box, never a second that says
// only that the routing failed.
struct RoutingCase {
  const char* name;
  std::function<void(EDetentionCalcs&)> setUp;
  int button;
  // Whether the button opens the series editor (a failed routing shows none).
  bool editorOpens;
  std::vector<std::string> messages;
};

class DetentionRoutingMessagesTest : public DlgDetentionCalculationsTest,
                                     public ::testing::WithParamInterface<RoutingCase> {};

const char* const kRepeated =
    "The inflow hydrograph's times must rise from point to point: point 3 at 10 min does not come "
    "after 10 min.";
const char* const kFalling =
    "The inflow hydrograph's times must rise from point to point: point 3 at 5 min does not come "
    "after 10 min.";
const char* const kOverCapacity = "Initial storage exceeds basin capacity!";

TEST_P(DetentionRoutingMessagesTest, TheButtonShowsTheRoutingsReasonInOneMessage) {
  const RoutingCase& routing = GetParam();
  EDetentionCalcs& basin = DetentionDialogTest::OpenReferenceBasin();
  routing.setUp(basin);
  MessageCollector messages;
  EXPECT_TRUE(EditBasin(0, true, [&routing, &messages](QWidget* dialog) {
    const std::size_t opened = messages.Messages().size();
    if (routing.editorOpens) {
      PressAnswering(dialog, routing.button, AcceptNested);
    } else {
      Click(dialog, routing.button);
    }
    std::vector<std::string> shown;
    for (std::size_t i = opened; i < messages.Messages().size(); ++i) {
      shown.push_back(messages.Messages()[i].text);
    }
    EXPECT_EQ(shown, routing.messages);
  }));
}

// The reference basin's inputs of the cases.
void AboveCapacity(EDetentionCalcs& basin) {
  basin.m_initialStorage = 22.5;  // ac-ft, the basin holds 22.4058
}
void RepeatedTime(EDetentionCalcs& basin) {
  basin.m_xyHydrograph.SetXValues({0.0, 10.0, 10.0});
  basin.m_xyHydrograph.SetYValues({0.0, 50.0, 0.0});
}
void FallingTime(EDetentionCalcs& basin) {
  basin.m_xyHydrograph.SetXValues({0.0, 10.0, 5.0});
  basin.m_xyHydrograph.SetYValues({0.0, 50.0, 0.0});
}
// 0.5 ac-ft lies below the first storage of 1 ac-ft: routed from that point's outflow.
void BelowTheFirstStorage(EDetentionCalcs& basin) {
  basin.m_storageCap.m_storageType = StorageCapCalcs::kKnownVolume;
  basin.m_storageCap.m_xyVolume.SetXValues({0.0, 10.0, 20.0});
  basin.m_storageCap.m_xyVolume.SetYValues({1.0, 10.1469, 22.4058});
  basin.m_initialStorage = 0.5;
}
// A volume table kept as read whose volume falls at its second point.
void FallingVolume(EDetentionCalcs& basin) {
  basin.m_storageCap.m_storageType = StorageCapCalcs::kKnownVolume;
  basin.m_storageCap.m_xyVolume.SetXValues({0.0, 10.0, 20.0});
  basin.m_storageCap.m_xyVolume.SetYValues({10.0, 5.0, 22.4058});
}

// A volume or an area table kept as read whose elevation falls at its third point.
void FallingElevation(EDetentionCalcs& basin, int storageType) {
  basin.m_storageCap.m_storageType = storageType;
  XYSeries::EXYSeries& table = storageType == StorageCapCalcs::kKnownArea
                                   ? basin.m_storageCap.m_xyArea
                                   : basin.m_storageCap.m_xyVolume;
  table.SetXValues({0.0, 10.0, 5.0});
  table.SetYValues({1.0, 10.1469, 22.4058});
}

const char* const kPoint3DoesNotRise =
    "Elevation must rise from point to point: point 3 lies at or below point 2.";

INSTANTIATE_TEST_SUITE_P(
    Cases, DetentionRoutingMessagesTest,
    ::testing::Values(
        RoutingCase{
            "AboveCapacityRoute", AboveCapacity, Dlg::kRouteHydrographId, false, {kOverCapacity}},
        RoutingCase{"AboveCapacityStorageCurve",
                    AboveCapacity,
                    Dlg::kStorageCurveId,
                    false,
                    {kOverCapacity}},
        RoutingCase{"RepeatedTimeAfterTheInflowEditor",
                    RepeatedTime,
                    Dlg::kDefineInflowId,
                    true,
                    {kRepeated}},
        RoutingCase{"RepeatedTimeRoute", RepeatedTime, Dlg::kRouteHydrographId, false, {kRepeated}},
        RoutingCase{
            "FallingTimeAfterTheInflowEditor", FallingTime, Dlg::kDefineInflowId, true, {kFalling}},
        RoutingCase{"FallingTimeRoute", FallingTime, Dlg::kRouteHydrographId, false, {kFalling}},
        RoutingCase{
            "BelowTheFirstStoragePoint", BelowTheFirstStorage, Dlg::kRouteHydrographId, true, {}},
        RoutingCase{
            "FallingVolumeRoute",
            FallingVolume,
            Dlg::kRouteHydrographId,
            false,
            {"Volume must not fall as the elevation rises: point 2 holds less than point 1."}},
        RoutingCase{
            "FallingVolumeElevationRoute",
            [](EDetentionCalcs& basin) { FallingElevation(basin, StorageCapCalcs::kKnownVolume); },
            Dlg::kRouteHydrographId,
            false,
            {kPoint3DoesNotRise}},
        RoutingCase{
            "FallingAreaElevationRoute",
            [](EDetentionCalcs& basin) { FallingElevation(basin, StorageCapCalcs::kKnownArea); },
            Dlg::kRouteHydrographId,
            false,
            {kPoint3DoesNotRise}}),
    [](const ::testing::TestParamInfo<RoutingCase>& info) { return std::string(info.param.name); });

TEST_F(DlgDetentionCalculationsTest, ABasinAcceptedWithOkIsReported) {
  DetentionDialogTest::OpenReferenceBasin();
  EXPECT_TRUE(EditBasin(0, true, [](QWidget* dialog) {
    PressAnswering(dialog, Dlg::kDefineOutflowId, AcceptNested);
  }));
  Report::ERecordingReportEngine engine(Report::ReportFormat::kPdf);
  Report::EReportGenerator report(engine);
  TestSupport::TempDir folder;
  std::string path;
  ASSERT_TRUE(
      report.CreateReport({EKorvaneProject::GetCalcAt(0)}, folder.File("report"), false, path));
  // The storage at the storage dialog's four decimals.
  EXPECT_NE(engine.Trace().find("NewRow\nTextOutC 0 \"20.00\"\nTextOutC 1 \"22.4058\"\n"
                                "TextOutC 2 \"590.15\"\n"),
            std::string::npos);
}

TEST_F(DlgDetentionCalculationsTest, OkWithoutAnEditLeavesTheSavedProjectAsItWas) {
  DetentionDialogTest::OpenReferenceBasin();
  // The stored curves are rounded in the file; the dialog's first compute replaces them
  // with the computed values, which are what a second OK must leave as they were.
  ASSERT_TRUE(EditBasin(0, true, [](QWidget*) {}));
  TestSupport::TempDir folder;
  const std::string path = folder.File("detention.kvn");
  ASSERT_TRUE(EKorvaneProject::SaveFile(path));
  const std::string before = TestSupport::ReadWholeFile(path);
  EXPECT_TRUE(EditBasin(0, true, [](QWidget*) {}));
  ASSERT_TRUE(EKorvaneProject::SaveFile(path));
  EXPECT_EQ(TestSupport::ReadWholeFile(path), before);
}

namespace {

// A basin of 2 ac-ft a foot above 100 ft, whose weir 1 ft above the base lets nothing out of
// the triangular inflow of 100 cfs: it keeps 60,000 ft^3 = 1.377405 ac-ft (43,560.17 ft^3
// each) at 100 + 1.377405 / 2 = 100.6887 ft.
EDetentionCalcs& AddBasinKeepingItsInflow() {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::DETENTION);
  auto* basin = EKorvaneProject::GetCalc<EDetentionCalcs>(index, ZovCalcs::DETENTION);
  basin->m_storageCap.m_storageType = StorageCapCalcs::kKnownVolume;
  basin->m_storageCap.m_xyVolume.SetXValues({100.0, 101.0, 102.0});
  basin->m_storageCap.m_xyVolume.SetYValues({0.0, 2.0, 4.0});
  SetTriangularInflow(*basin, 100.0);
  auto weir = std::make_unique<DischargeCalcs::EWeirDischargeCalcs>();
  weir->SetName("Spillway");
  weir->m_weirLength = 4.0;
  weir->m_weirInvert = 1.0;
  basin->m_discharge.AppendCalc(std::move(weir));
  basin->RouteHydrograph(true);
  return *basin;
}

// Every row of the results grid below its heading: parameter, value and unit.
std::vector<std::vector<std::string>> ResultRows(const QWidget* dialog) {
  const CSpreadSheetTavik& grid = *qobject_cast<const Dlg*>(dialog)->ResultsGrid();
  std::vector<std::vector<std::string>> rows;
  for (int row = 1; row < grid.GetRowCount(); ++row) {
    rows.push_back({grid.GetItemText(row, 0), grid.GetItemText(row, 1), grid.GetItemText(row, 2)});
  }
  return rows;
}

using Rows = std::vector<std::vector<std::string>>;

}  // namespace

// The summaries as the report prints them and the highest storage, in U.S. customary units and
// in SI (0.0283168 cms/cfs and m^3/ft^3, 1233.4818 m^3/ac-ft, 0.3048 m/ft): nothing flows out,
// so the outflow's peak and volume are 0 and it peaks at its first time.
TEST_F(DlgDetentionCalculationsTest, TheResultsBesideTheTableAreTheRoutingsInBothUnitSystems) {
  for (const bool si : {false, true}) {
    EKorvaneProject::ResetAll();
    EKorvaneProject::SetUnits(si);
    AddBasinKeepingItsInflow();
    MessageCollector messages;
    EXPECT_TRUE(EditBasin(0, true, [si](QWidget* dialog) {
      const Rows expected = si ? Rows{{"Inflow Hydrograph", "", ""},
                                      {"Peak Inflow Discharge", "2.83168", "cms"},
                                      {"Time to Peak", "10.00", "min"},
                                      {"Total Inflow Volume", "1699.0108", "m^3"},
                                      {"Routed Hydrograph", "", ""},
                                      {"Peak Outflow Discharge", "0.00000", "cms"},
                                      {"Time to Peak", "0.00", "min"},
                                      {"Total Outflow Volume", "0.0000", "m^3"},
                                      {"Maximum Storage", "1699.01", "m^3"},
                                      {"Maximum Water Surface Elevation", "30.690", "m"}}
                               : Rows{{"Inflow Hydrograph", "", ""},
                                      {"Peak Inflow Discharge", "100.000", "cfs"},
                                      {"Time to Peak", "10.00", "min"},
                                      {"Total Inflow Volume", "60000.00", "ft^3"},
                                      {"Routed Hydrograph", "", ""},
                                      {"Peak Outflow Discharge", "0.000", "cfs"},
                                      {"Time to Peak", "0.00", "min"},
                                      {"Total Outflow Volume", "0.00", "ft^3"},
                                      {"Maximum Storage", "1.3774", "ac-ft"},
                                      {"Maximum Water Surface Elevation", "100.69", "ft"}};
      EXPECT_EQ(ResultRows(dialog), expected);
      SaveScreenshot(*dialog,
                     si ? "detention_dialog_results_si.png" : "detention_dialog_results_us.png");
    }));
    EXPECT_TRUE(messages.Messages().empty());
  }
}

// An initial storage typed is routed at once: 0.5 + 1.377405 ac-ft stand at 100.9387 ft.
TEST_F(DlgDetentionCalculationsTest, TheResultsFollowTheInitialStorageTyped) {
  AddBasinKeepingItsInflow();
  MessageCollector messages;
  EXPECT_FALSE(EditBasin(0, false, [](QWidget* dialog) {
    Type(dialog, Dlg::kInitialStorageId, "0.5");
    const CSpreadSheetTavik& grid = *qobject_cast<const Dlg*>(dialog)->ResultsGrid();
    EXPECT_EQ(Shown(grid, "Maximum Storage"), "1.8774");
    EXPECT_EQ(Shown(grid, "Maximum Water Surface Elevation"), "100.94");
  }));
  EXPECT_TRUE(messages.Messages().empty());
}

// A drawdown time limit of 5 min read from a file, under the triangular inflow of 100 cfs,
// through a weir at the basin's base: the whole inflow is routed, and the results say that
// the routing ends at 30 min, past the inflow, before the basin has drained. The limit shows
// as the input it is; the flow limit, not given, shows no row.
TEST_F(DlgDetentionCalculationsTest, ADrawdownLimitShowsAndWhereItEndsTheRoutingIsSaid) {
  EDetentionCalcs& basin = AddBasinKeepingItsInflow();
  basin.m_discharge.SetCurrentIndex(0);
  auto* weir =
      dynamic_cast<DischargeCalcs::EWeirDischargeCalcs*>(basin.m_discharge.GetCurrentCalc());
  ASSERT_NE(weir, nullptr);
  weir->m_weirInvert = 0.0;
  basin.m_maxTDrawdown = 5.0;
  MessageCollector messages;
  EXPECT_FALSE(EditBasin(0, false, [](QWidget* dialog) {
    const QWidget* time = Find<QWidget>(dialog, Dlg::kFirstLimitId);
    const QWidget* flow = Find<QWidget>(dialog, Dlg::kFirstLimitId + 1);
    EXPECT_TRUE(time->isVisible());
    EXPECT_FALSE(flow->isVisible());
    EXPECT_EQ(Text(dialog, Dlg::kFirstLimitId), "5.0000");
    const Rows rows = ResultRows(dialog);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back(),
              (std::vector<std::string>{
                  "The routing ends at 30.00 min, past the inflow that ends at 20.00 min, beyond "
                  "its drawdown time limit of 5.0000 min, before the basin has drained: the "
                  "results end there.",
                  "", ""}));
    SaveScreenshot(*dialog, "detention_dialog_drawdown_limit.png");
  }));
  EXPECT_TRUE(messages.Messages().empty());
  // Without a limit: no row, and the routing runs until the basin drains.
  basin.m_maxTDrawdown = DetentionCalcs::kNoMaxDrawdownTime;
  EXPECT_FALSE(EditBasin(0, false, [](QWidget* dialog) {
    EXPECT_FALSE(Find<QWidget>(dialog, Dlg::kFirstLimitId)->isVisible());
    EXPECT_FALSE(Find<QWidget>(dialog, Dlg::kFirstLimitId + 1)->isVisible());
    const Rows rows = ResultRows(dialog);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back()[0], "Maximum Water Surface Elevation");
  }));
}

// A routing that fails shows its reason where the results stand, and no value.
TEST_F(DlgDetentionCalculationsTest, AFailedRoutingShowsWhyInPlaceOfItsResults) {
  EDetentionCalcs& basin = AddBasinKeepingItsInflow();
  basin.m_xyHydrograph.SetXValues({0.0, 10.0, 5.0});
  MessageCollector messages;
  EXPECT_FALSE(EditBasin(0, false, [](QWidget* dialog) {
    EXPECT_EQ(ResultRows(dialog), (Rows{{kFalling, "", ""}}));
  }));
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text, kFalling);
}

// An overflowed basin says so below its results, as the paper does above them; its water
// stands at the top of the reference basin, 20 ft.
TEST_F(DlgDetentionCalculationsTest, AnOverflowedBasinSaysSoBesideItsResults) {
  SetTriangularInflow(DetentionDialogTest::OpenReferenceBasin(), 5000.0);
  MessageCollector messages;
  EXPECT_FALSE(EditBasin(0, false, [](QWidget* dialog) {
    const Rows rows = ResultRows(dialog);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back(), (std::vector<std::string>{"Basin Overflowed", "", ""}));
    const CSpreadSheetTavik& grid = *qobject_cast<const Dlg*>(dialog)->ResultsGrid();
    EXPECT_EQ(Shown(grid, "Maximum Water Surface Elevation"), "20.00");
    SaveScreenshot(*dialog, "detention_dialog_overflowed.png");
  }));
}

namespace {

// The texts of the column of the series editor's grid, below its title row.
std::vector<std::string> EditorColumn(const QWidget* editor, int column) {
  std::vector<std::string> texts;
  for (const CSpreadSheetTavik* grid : editor->findChildren<CSpreadSheetTavik*>()) {
    for (int row = 1; row < grid->GetRowCount(); ++row) {
      texts.push_back(grid->GetItemText(row, column));
    }
  }
  return texts;
}

// The cells of the column of the trace's table that follows the text.
std::vector<std::string> PrintedColumn(const std::string& trace, const std::string& after,
                                       int column) {
  std::vector<std::string> texts;
  const std::size_t start = trace.find("BeginTable ", trace.find(after));
  const std::string table = trace.substr(start, trace.find("EndTable", start) - start);
  const std::string mark = "TextOutC " + std::to_string(column) + " \"";
  for (std::size_t at = table.find(mark); at != std::string::npos; at = table.find(mark, at + 1)) {
    const std::size_t text = at + mark.size();
    texts.push_back(table.substr(text, table.find('"', text) - text));
  }
  return texts;
}

}  // namespace

// "Route Hydrograph..." and "Storage Curve..." show the routing's times, discharges and
// storages as the report's routed table prints them (2, 2 and 6 decimals), in both systems.
TEST_F(DlgDetentionCalculationsTest, TheRoutedSeriesShowAsTheirPrintedTable) {
  for (const bool si : {false, true}) {
    SCOPED_TRACE(si ? "SI" : "U.S.");
    EKorvaneProject::ResetAll();
    DetentionDialogTest::OpenReferenceBasin();
    EKorvaneProject::SetUnits(si);
    Report::ERecordingReportEngine engine(Report::ReportFormat::kPdf);
    Report::EReportGenerator report(engine);
    TestSupport::TempDir folder;
    std::string path;
    ASSERT_TRUE(
        report.CreateReport({EKorvaneProject::GetCalcAt(0)}, folder.File("report"), false, path));
    const std::string routedTable = "TextOut \"Routed Hydrograph\"";
    const std::vector<std::string> times = PrintedColumn(engine.Trace(), routedTable, 0);
    ASSERT_GT(times.size(), 2u);
    EXPECT_EQ(times[1], "5.00");
    std::vector<std::string> discharges;
    std::vector<std::string> storages;
    std::vector<std::string> storageTimes;
    MessageCollector messages;
    EditBasin(0, false, [&](QWidget* dialog) {
      PressAnswering(dialog, Dlg::kRouteHydrographId, [&](QWidget* editor) {
        EXPECT_EQ(EditorColumn(editor, 1), times);
        discharges = EditorColumn(editor, 2);
        AcceptNested(editor);
      });
      PressAnswering(dialog, Dlg::kStorageCurveId, [&](QWidget* editor) {
        storageTimes = EditorColumn(editor, 1);
        storages = EditorColumn(editor, 2);
        AcceptNested(editor);
      });
    });
    EXPECT_EQ(discharges, PrintedColumn(engine.Trace(), routedTable, 1));
    EXPECT_EQ(storageTimes, times);
    EXPECT_EQ(storages, PrintedColumn(engine.Trace(), routedTable, 2));
    ASSERT_GT(storages.size(), 2u);
    EXPECT_EQ(storages[1].size() - storages[1].find('.') - 1, 6u) << storages[1];
  }
}
