// Every use of a declaration reads the same fields of it: a declaration with an SI caption, SI
// decimals, a report label and a kept form other than the shown one shows alike in each kind of
// dialog row and prints alike in each kind of report line, in either unit system; one whose
// unit follows its owner shows, prints and takes each owner's value in that owner's unit.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "calcs/protection/ui/DeclaredInputRow.h"
#include "calcs/protection/ui/ParameterGridPage.h"
#include "calcs/scour/ScourPageFields.h"
#include "core/InputField.h"
#include "core/KorvaneProject.h"
#include "core/TextHelpers.h"
#include "core/ValueRange.h"
#include "kit/DeclaredFields.h"
#include "kit/GridInputRows.h"
#include "kit/TypedFields.h"
#include "report/RecordingReportEngine.h"
#include "report/ReportGenerator.h"
#include "report/sections/RiprapReportLines.h"
#include "tavikutil/EditTavik.h"
#include "tavikutil/GridCell.h"
#include "tavikutil/SpreadSheetTavik.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"
#include "tests/report/ReportTestSupport.h"

using KorvaneProject::EKorvaneProject;

namespace {

// A slope kept as its angle (radians) and shown as its run per unit rise, and a depth.
struct Bank {
  double angle = 0.0;
  double depth = 0.0;
};

double RunPerRise(double radians) {
  return 1.0 / std::tan(radians);
}
double AngleOf(double run) {
  return std::atan(1.0 / run);
}

constexpr ValueRanges::ValueRange kRunRange{"Bank run", 0.1, 100.0};
constexpr ValueRanges::ValueRange kDepthRange{"Bank depth", 0.0, 100.0, DisplayUnits::kLength};

constexpr KeywordCards::InputField<Bank> kRun =
    KeywordCards::InputField<Bank>{"RUN", "Bank Run", &Bank::angle}
        .In(kRunRange)
        .ShownAs(RunPerRise, AngleOf)
        .Decimals(2);
constexpr KeywordCards::InputField<Bank> kDepth =
    KeywordCards::InputField<Bank>{"DEPTH", "Bank Depth", &Bank::depth}
        .In(kDepthRange)
        .Decimals(2, 4)
        .InSI("Bank Depth (SI)")
        .Reported("Depth at the Bank");

// A bank of run 2.5 (H:V) and depth 1.25 ft: 0.381 m, which SI shows at its four decimals.
Bank TheBank() {
  return {AngleOf(2.5), 1.25};
}

struct Expected {
  const KeywordCards::InputField<Bank>* input;
  bool si;
  const char* caption;
  const char* value;
  const char* unit;
  const char* line;
};

// A failure names the declaration and the unit system.
void PrintTo(const Expected& expected, std::ostream* out) {
  *out << expected.input->keyword << (expected.si ? " SI" : " U.S.");
}

const Expected kExpected[] = {
    {&kRun, false, "Bank Run", "2.50", "", "Bank Run: 2.50"},
    {&kRun, true, "Bank Run", "2.50", "", "Bank Run: 2.50"},
    {&kDepth, false, "Bank Depth", "1.25", "ft", "Depth at the Bank: 1.25 ft"},
    {&kDepth, true, "Bank Depth (SI)", "0.3810", "m", "Depth at the Bank: 0.3810 m"},
};

// A test that prints single lines into a report of the project's units.
class PrintingTest : public ShellTest {
 protected:
  // The texts of the line that the writer prints into a report of the project's units.
  template <typename Write>
  std::string Printed(const Write& write) {
    EKorvaneProject::AddCalc(ZovCalcs::CURB);
    Report::ERecordingReportEngine engine(Report::ReportFormat::kPdf);
    Report::EReportGenerator report(engine);
    std::string path;
    EXPECT_TRUE(report.CreateReport({EKorvaneProject::GetCalcAt(0)},
                                    m_folder.File(std::to_string(++m_reports)), false, path));
    const std::size_t start = engine.Trace().size();
    write(report);
    const std::vector<std::string> texts = ReportTest::TracedTexts(engine.Trace().substr(start));
    return texts.size() == 1 ? texts.front() : "(" + std::to_string(texts.size()) + " lines)";
  }

  TestSupport::TempDir m_folder;
  int m_reports = 0;
};

class DeclaredUsesTest : public PrintingTest, public ::testing::WithParamInterface<Expected> {
 protected:
  void SetUp() override {
    PrintingTest::SetUp();
    EKorvaneProject::ResetAll();
    EKorvaneProject::SetUnits(GetParam().si);
  }
};

void ExpectRow(const CSpreadSheetTavik& grid, int row, const std::string& indent,
               const Expected& expected) {
  EXPECT_EQ(grid.GetItemText(row, 0), indent + expected.caption);
  EXPECT_EQ(grid.GetItemText(row, 1), expected.value);
  EXPECT_EQ(grid.GetItemText(row, 2), expected.unit);
}

TEST_P(DeclaredUsesTest, EveryDialogRowShowsTheDeclarationAlike) {
  const Expected& expected = GetParam();
  Bank bank = TheBank();
  CSpreadSheetTavik grid;
  GridInputRows rows;
  ParameterGridPage page(grid, &rows);
  const int pageRow = page.Input(*expected.input, bank);
  ExpectRow(grid, pageRow, "  ", expected);
  // A riprap row of a declaration that no structure value is made from shows its value, which
  // nothing could take from it, read-only.
  const int riprapRow = RiprapDlg::AddDeclaredRow(page, *expected.input, bank);
  ExpectRow(grid, riprapRow, "  ", expected);
  EXPECT_TRUE(grid.GetCell(riprapRow, 1)->IsReadOnly());
  EXPECT_EQ(rows.RowOf(*expected.input), pageRow);
  int row = page.Row();
  grid.SetRowCount(row + 2);
  rows.Add(grid, row, *expected.input, bank, "");
  ExpectRow(grid, row, "", expected);
}

// A dialog's number box of the declaration shows it as its row does, with its unit beside it.
TEST_P(DeclaredUsesTest, EveryDialogBoxShowsTheDeclarationAlike) {
  const Expected& expected = GetParam();
  const Bank bank = TheBank();
  CTypedFields fields;
  CEditTavikFloat box;
  ShowDeclared(fields, box, *expected.input, bank);
  EXPECT_EQ(box.text().toStdString(), expected.value);
  EXPECT_EQ(DeclaredCaption(*expected.input), std::string(expected.caption) + ":");
  EXPECT_EQ(DeclaredUnitText(*expected.input).toStdString(),
            "(" + std::string(expected.unit) + ")");
}

// A bridge scour page's row of the declaration shows it as its row does.
TEST_P(DeclaredUsesTest, EveryScourPageRowShowsTheDeclarationAlike) {
  const Expected& expected = GetParam();
  const Bank bank = TheBank();
  BridgeScour::EScourPageRows rows(expected.si);
  BridgeScour::AddInputRow(rows, *expected.input, bank);
  const BridgeScour::EScourPage page = std::move(rows).Page({300, 140, 50, 175});
  ASSERT_EQ(page.rows.size(), 1u);
  const BridgeScour::EScourPageRow& row = page.rows.front();
  EXPECT_TRUE(row.editable);
  EXPECT_EQ(row.shown.label, expected.caption);
  EXPECT_EQ(TextHelpers::FixedToText(row.shown.value, row.shown.decimals), expected.value);
  EXPECT_EQ(row.shown.unit, expected.unit);
}

TEST_P(DeclaredUsesTest, EveryReportLinePrintsTheDeclarationAlike) {
  const Expected& expected = GetParam();
  const Bank bank = TheBank();
  EXPECT_EQ(
      Printed([&](Report::EReportGenerator& report) { report.WriteInput(*expected.input, bank); }),
      expected.line);
  EXPECT_EQ(Printed([&](Report::EReportGenerator& report) {
              Report::RiprapLines(report, Report::ValueKind::kEntered).Input(*expected.input, bank);
            }),
            expected.line);
}

// A value typed into a row as the row shows it is kept in the declaration's kept form.
TEST_P(DeclaredUsesTest, ATypedValueIsKeptAsTheRowShowsIt) {
  const Expected& expected = GetParam();
  Bank bank = TheBank();
  CSpreadSheetTavik grid;
  grid.SetColumnCount(3);
  grid.SetRowCount(2);
  GridInputRows rows;
  int row = 0;
  rows.Add(grid, row, *expected.input, bank, "");
  bool stored = false;
  ASSERT_TRUE(rows.Take(row, 4.0, nullptr, &stored));
  ASSERT_TRUE(stored);
  EXPECT_NEAR(expected.input->ShownValue(bank),
              expected.si && expected.input == &kDepth ? 4.0 / 0.3048 : 4.0, 1e-9);
}

// A number typed into a dialog's box or a scour page's row as it shows it is kept in the
// declaration's kept form: 4 (H:V, or m in SI) is 4 H:V, or 4 / 0.3048 ft.
TEST_P(DeclaredUsesTest, ATypedValueIsKeptAsTheBoxAndTheScourRowShowIt) {
  const Expected& expected = GetParam();
  const double hand = expected.si && expected.input == &kDepth ? 4.0 / 0.3048 : 4.0;
  Bank boxed = TheBank();
  CTypedFields fields;
  CEditTavikFloat box;
  ShowDeclared(fields, box, *expected.input, boxed);
  box.setText(QStringLiteral("4"));
  expected.input->StoreShown(boxed, TypedDeclared(fields, box, *expected.input));
  EXPECT_NEAR(expected.input->ShownValue(boxed), hand, 1e-9);

  Bank scoured = TheBank();
  BridgeScour::EScourPageRows rows(expected.si);
  BridgeScour::AddInputRow(rows, *expected.input, scoured);
  const BridgeScour::EScourPage page = std::move(rows).Page({300, 140, 50, 175});
  const double typed = 4.0;
  const std::array inputs{expected.input};
  ASSERT_TRUE(BridgeScour::StoreFieldEdit(inputs, scoured, page.rows.front(), &typed, expected.si));
  EXPECT_NEAR(expected.input->ShownValue(scoured), hand, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Declarations, DeclaredUsesTest, ::testing::ValuesIn(kExpected));

// A reading kept in ft, shown as a length while its gauge is surveyed and as a plain number
// otherwise: a declaration whose unit follows its owner.
struct Gauge {
  bool surveyed = true;
  double reading = 1.25;
};

DisplayUnit GaugeUnit(const Gauge& gauge) {
  return gauge.surveyed ? DisplayUnits::kLength : DisplayUnits::kNone;
}

constexpr ValueRanges::ValueRange kReadingRange{"Gauge reading", 0.0, 100.0, DisplayUnits::kLength};
constexpr KeywordCards::InputField<Gauge> kReading =
    KeywordCards::InputField<Gauge>{"READING", "Gauge Reading", &Gauge::reading}
        .In(kReadingRange)
        .Decimals(2, 4)
        .ShownInUnitOf(GaugeUnit);

struct GaugeCase {
  bool surveyed;
  bool si;
  const char* value;
  const char* unit;
  const char* line;
  double typedFour;  // 4 typed, as kept: by hand
};

void PrintTo(const GaugeCase& shown, std::ostream* out) {
  *out << (shown.surveyed ? "surveyed" : "plain") << (shown.si ? " SI" : " U.S.");
}

// 1.25 ft is 0.3810 m; a plain 1.25 stays 1.25 in SI, at the SI decimals.
const GaugeCase kGaugeCases[] = {
    {true, false, "1.25", "ft", "Gauge Reading: 1.25 ft", 4.0},
    {true, true, "0.3810", "m", "Gauge Reading: 0.3810 m", 4.0 / 0.3048},
    {false, false, "1.25", "", "Gauge Reading: 1.25", 4.0},
    {false, true, "1.2500", "", "Gauge Reading: 1.2500", 4.0},
};

class OwnersUnitTest : public PrintingTest, public ::testing::WithParamInterface<GaugeCase> {
 protected:
  void SetUp() override {
    PrintingTest::SetUp();
    EKorvaneProject::ResetAll();
    EKorvaneProject::SetUnits(GetParam().si);
    m_gauge.surveyed = GetParam().surveyed;
  }

  Gauge m_gauge;
};

// Every use that has the owner shows, prints and takes its value in the owner's unit: a grid's
// row, a report's and a riprap block's line, a scour page's row and a dialog's box.
TEST_P(OwnersUnitTest, EveryUseWithTheOwnerTakesTheOwnersUnit) {
  const GaugeCase& expected = GetParam();
  CSpreadSheetTavik grid;
  grid.SetColumnCount(3);
  grid.SetRowCount(2);
  GridInputRows rows;
  int row = 0;
  Gauge gridded = m_gauge;
  rows.Add(grid, row, kReading, gridded, "");
  EXPECT_EQ(grid.GetItemText(row, 1), expected.value);
  EXPECT_EQ(grid.GetItemText(row, 2), expected.unit);
  bool stored = false;
  ASSERT_TRUE(rows.Take(row, 4.0, nullptr, &stored));
  ASSERT_TRUE(stored);
  EXPECT_NEAR(gridded.reading, expected.typedFour, 1e-12);

  EXPECT_EQ(
      Printed([&](Report::EReportGenerator& report) { report.WriteInput(kReading, m_gauge); }),
      expected.line);
  EXPECT_EQ(Printed([&](Report::EReportGenerator& report) {
              Report::RiprapLines(report, Report::ValueKind::kEntered).Input(kReading, m_gauge);
            }),
            expected.line);

  Gauge scoured = m_gauge;
  BridgeScour::EScourPageRows scourRows(expected.si);
  BridgeScour::AddInputRow(scourRows, kReading, scoured);
  const BridgeScour::EScourPage page = std::move(scourRows).Page({300, 140, 50, 175});
  ASSERT_EQ(page.rows.size(), 1u);
  EXPECT_EQ(
      TextHelpers::FixedToText(page.rows.front().shown.value, page.rows.front().shown.decimals),
      expected.value);
  EXPECT_EQ(page.rows.front().shown.unit, expected.unit);
  const double typed = 4.0;
  const std::array inputs{&kReading};
  ASSERT_TRUE(BridgeScour::StoreFieldEdit(inputs, scoured, page.rows.front(), &typed, expected.si));
  EXPECT_NEAR(scoured.reading, expected.typedFour, 1e-12);

  Gauge boxed = m_gauge;
  CTypedFields fields;
  CEditTavikFloat box;
  ShowDeclared(fields, box, kReading, boxed);
  EXPECT_EQ(box.text().toStdString(), expected.value);
  box.setText(QStringLiteral("4"));
  kReading.StoreShown(boxed, TypedDeclared(fields, box, kReading, boxed));
  EXPECT_NEAR(boxed.reading, expected.typedFour, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Gauges, OwnersUnitTest, ::testing::ValuesIn(kGaugeCases));

}  // namespace
