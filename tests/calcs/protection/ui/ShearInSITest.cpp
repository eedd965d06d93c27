// A shear stress shown in SI is the stored value (lb/ft^2) times the unit converter's one
// factor, 47.88 N/m^2 per lb/ft^2, in the dialog and in the report alike.
#include <gtest/gtest.h>

#include <QDialog>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "calcs/channel/ui/DlgChannelCalculations.h"
#include "calcs/protection/LiningCalcs.h"
#include "calcs/protection/ui/DlgLining.h"
#include "core/KorvaneProject.h"
#include "report/ReportEngine.h"
#include "report/ReportGenerator.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/SpreadSheetTavik.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

using KorvaneProject::EKorvaneProject;

namespace {

using ShearInSITest = ShellTest;

struct ShearCase {
  const char* name;
  std::string project;
  int index;  // of the analysis in the project
  std::function<std::unique_ptr<QDialog>(int index)> open;
  int gridId;
  const char* caption;     // of the dialog's row
  const char* reportText;  // before the value in the report
  // N/m^2: by hand, or the engine's lb/ft^2 times the factor.
  std::function<double(int index)> expected;
};

// The value shown in the row of the grid with the caption; NaN when there is none.
double ShownValue(const QWidget& dialog, int gridId, const std::string& caption) {
  const auto* grid = qobject_cast<const CSpreadSheetTavik*>(FindControl(&dialog, gridId));
  EXPECT_NE(grid, nullptr);
  for (int row = 1; grid != nullptr && row < grid->GetRowCount(); ++row) {
    if (grid->GetItemText(row, 0) == caption) {
      return std::atof(grid->GetItemText(row, 1).c_str());
    }
  }
  ADD_FAILURE() << "no row " << caption;
  return std::nan("");
}

// The number after the text in the report file; NaN when the text is missing.
double ReportedValue(const std::string& report, const std::string& text) {
  const std::size_t at = report.find(text);
  EXPECT_NE(at, std::string::npos) << text;
  return at == std::string::npos ? std::nan("") : std::atof(report.c_str() + at + text.size());
}

TEST_F(ShearInSITest, TheDialogAndTheReportShowTheStoredShearTimesTheConvertersFactor) {
  const ShearCase cases[] = {
      // The example's trapezoid: 62.4 lb/ft^3 x 1.649796 ft x 0.005 = 0.514736 lb/ft^2 on
      // the bottom, 24.6456 N/m^2 by hand.
      {"channel", TestSupport::TestDataPath("../../examples/Route 12 Ditches.kvn"), -1,
       [](int index) {
         return std::make_unique<ChannelDlg::CDlgChannelCalculations>(index, nullptr);
       },
       ChannelDlg::CDlgChannelCalculations::kResultsGrid, "Calculated Max Shear Stress",
       "Calculated Max Shear Stress: ", [](int) { return 62.4 * 1.649796 * 0.005 * 47.88; }},
      // The riprap lining as the engine computes it in U.S. customary units.
      {"lining", TestSupport::TestDataPath("lining/two_linings.kvn"), 1,
       [](int index) {
         return std::make_unique<LiningDlg::CDlgLining>(
             *EKorvaneProject::GetCalc<LiningCalcs::ELiningCalcs>(index, ZovCalcs::LINING), index,
             nullptr);
       },
       LiningDlg::CDlgLining::kGridId, "  Maximum Shear Stress on the Channel Bottom",
       "Maximum Shear Stress on the Channel Bottom: ",
       [](int index) {
         LiningCalcs::ELiningCalcs lining =
             *EKorvaneProject::GetCalc<LiningCalcs::ELiningCalcs>(index, ZovCalcs::LINING);
         EXPECT_TRUE(lining.ComputeData(true));
         return lining.Riprap().m_maxShear * 47.88;
       }},
  };
  TestSupport::TempDir folder;
  for (const ShearCase& c : cases) {
    SCOPED_TRACE(c.name);
    EKorvaneProject::ResetAll();
    ASSERT_TRUE(EKorvaneProject::OpenFile(c.project));
    EKorvaneProject::SetUnits(true);
    int index = c.index;
    for (int i = 0; index < 0 && i < EKorvaneProject::GetNumCalcs(); ++i) {
      if (EKorvaneProject::GetCalcAt(i)->GetName() == "Trapezoidal roadside ditch") {
        index = i;
      }
    }
    ASSERT_GE(index, 0);
    const double expected = c.expected(index);
    const std::unique_ptr<QDialog> dialog = c.open(index);
    dialog->show();
    EXPECT_NEAR(ShownValue(*dialog, c.gridId, c.caption), expected, 0.0006);

    std::string path;
    ASSERT_TRUE(Report::WriteReport({EKorvaneProject::GetCalcAt(index)}, Report::ReportFormat::kRtf,
                                    folder.File(c.name), false, path));
    EXPECT_NEAR(ReportedValue(TestSupport::ReadWholeFile(path), c.reportText), expected,
                0.00006 * expected);
  }
}

}  // namespace
