/*
 * Drives the IDF dialog through its own controls and checks both what it shows and what its record
 * holds afterwards. A typical test builds an EIDFCalcs, opens the dialog on it, registers an
 * answer for the nested dialog or file chooser, clicks, lets the event loop settle and then
 * compares texts, table lines, plot data and Record(). The answer has to be registered before the
 * nested dialog runs, since that dialog is modal to the test. The unit system comes from
 * EKorvaneProject and must be set before the dialog opens. Expected intensities are worked out in
 * in/hr, as the record keeps them, and scaled only for comparison with displayed text.
 */
#include "calcs/hydrology/ui/DlgIDFRational.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <locale>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "calcs/hydrology/ui/DlgIDFInput.h"
#include "core/KorvaneProject.h"
#include "tavikutil/Plot.h"
#include "tests/calcs/hydrology/CurveIntensities.h"
#include "tests/calcs/hydrology/ui/IDFDialogTestSupport.h"
#include "tests/calcs/hydrology/ui/TimeDialogTestSupport.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

using IDFCalcs::EIDFCalcs;
using KorvaneProject::EKorvaneProject;
using RationalDlg::CDlgIDFInput;
using RationalDlg::IDFDlg::CDlgIDFRational;
using TestSupport::MessageCollector;
using namespace IDFDialogTest;

namespace {

// An inch is exactly 25.4 mm, so scaling a U.S. expectation adds no error beyond the rounding
// already in it.
constexpr double kMillimetresPerInch = 25.4;

std::unique_ptr<CDlgIDFRational> Open(const EIDFCalcs& idf) {
  return OpenDialog<CDlgIDFRational>(idf);
}

// The dialog comes in as const, yet the list is returned mutable, because SelectLine has to move
// its current row.
QListWidget& Table(const QWidget* dialog) {
  return *Find<QListWidget>(dialog, CDlgIDFRational::kTableId);
}

// The line must exist: QListWidget::item() gives null for a row outside the list. Rows 0 and 1 are
// the heading and the dashes; the periods start at row 2.
std::string Line(const QWidget* dialog, int line) {
  return Table(dialog).item(line)->text().toStdString();
}

// The five numbers of a period's line.
std::vector<double> Numbers(const std::string& line) {
  // The first word is the label and is dropped, so "2-yr.     6.000     4.770 ..." yields 6.000,
  // 4.770 and so on. A line that says "No data computed yet" yields an empty vector, because "No"
  // is not a number.
  std::istringstream in(line);
  std::string label;
  in >> label;
  std::vector<double> numbers;
  for (double value = 0.0; in >> value;) {
    numbers.push_back(value);
  }
  return numbers;
}

// The event loop runs before returning, so that work queued by the change of row is done when the
// caller reads the texts.
void SelectLine(const QWidget* dialog, int line) {
  Table(dialog).setCurrentRow(line);
  SettleEventLoop();
}

// Turns a record into the text of its file, so that two records can be compared over everything
// that is written without a comparison operator for each type.
std::string Written(const EIDFCalcs& idf) {
  TestSupport::ScratchFile file;
  EXPECT_TRUE(idf.WriteToFile(file.get()));
  return file.Contents();
}

// The format must hold exactly three conversions for doubles, in the order a, b, m. Text beyond
// 199 characters would be cut off by snprintf rather than overrun the buffer.
std::string Printed(const char* format, double a, double b, double m) {
  char text[200];
  std::snprintf(text, sizeof text, format, a, b, m);
  return text;
}

}  // namespace

// The dialog in U.S. customary units (false) and in SI (true).
class DlgIDFRationalTest : public ShellTest, public ::testing::WithParamInterface<bool> {
 protected:
  // The units are set after the base class has prepared its state and before the test body opens a
  // dialog, so the dialog is built in the units of the parameter.
  void SetUp() override {
    ShellTest::SetUp();
    EKorvaneProject::SetUnits(GetParam());
  }
  bool SI() const { return GetParam(); }
  // Takes a U.S. depth or intensity to the displayed unit: 6.000 in/hr becomes 152.4 mm/hr in SI
  // and stays 6.000 otherwise.
  double Factor() const { return SI() ? kMillimetresPerInch : 1.0; }
};

// Bool() supplies false and true, so each test of this suite runs once in U.S. units and once in
// SI.
INSTANTIATE_TEST_SUITE_P(UnitSystems, DlgIDFRationalTest, ::testing::Bool());

TEST_P(DlgIDFRationalTest, ANewAnalysisShowsNoCurves) {
  auto dialog = Open(EIDFCalcs());
  QListWidget& table = Table(dialog.get());
  // Heading, dashes and six return periods make eight lines. This is an ASSERT because the lines
  // read below must exist.
  ASSERT_EQ(table.count(), 8);
  // The label takes 10 characters and each duration starts 10 after the one before: 10 + 4 x 10 +
  // 6 for the last heading gives 56, the length of the dashes checked next.
  EXPECT_EQ(Line(dialog.get(), 0), "          5-min     10-min    15-min    30-min    60-min");
  EXPECT_EQ(Line(dialog.get(), 1), std::string(56, '-'));
  EXPECT_EQ(Line(dialog.get(), 2), "2-yr.     No data computed yet");
  EXPECT_EQ(Line(dialog.get(), 7), "100-yr.   No data computed yet");
  // Qt uses -1 for no current row: without curves the dialog chooses none by itself.
  EXPECT_EQ(table.currentRow(), -1);
  EXPECT_TRUE(Find<QRadioButton>(dialog.get(), CDlgIDFRational::kUserRadioId)->isChecked());
  EXPECT_EQ(TextOf(dialog.get(), CDlgIDFRational::kEquationId), "IDF equation: None");
  // No curve, and a curve with no values, give no intensity (never 0.0000 in/hr).
  EXPECT_EQ(TextOf(dialog.get(), CDlgIDFRational::kIntensityId), "Intensity:  none");
  // Row 2 is the 2-year line, which can be chosen although its period holds no values.
  table.setCurrentRow(2);
  EXPECT_EQ(TextOf(dialog.get(), CDlgIDFRational::kIntensityId), "Intensity:  none");
  std::vector<std::vector<double>> x, y;
  ASSERT_NE(dialog->Plot(), nullptr);
  dialog->Plot()->GetPlotData(x, y);
  EXPECT_TRUE(x.empty());
  EXPECT_EQ(dialog->Plot()->GetYAxisTitle(), SI() ? "Intensity i (mm/hr)" : "Intensity i (in/hr)");
  // The unit system is part of the file name, so that the second run does not overwrite the
  // picture of the first.
  SaveScreenshot(*dialog, SI() ? "idf_rational_new_si.png" : "idf_rational_new_us.png");
}

// The depths typed into the input dialog give the table, the plot, and with the 10-year
// curve and an entered tc of 15 min the intensity of that curve.
TEST_P(DlgIDFRationalTest, Hydro35DepthsGiveTheTableAndTheIntensity) {
  auto dialog = Open(EIDFCalcs());
  Click(dialog.get(), CDlgIDFRational::kHydro35RadioId);
  // The checks on the input dialog sit in a callback. Without this flag, a dialog that never
  // opened would skip them unnoticed.
  bool shown = false;
  AnswerNextDialog([this, &shown](QWidget* widget) {
    auto* input = qobject_cast<CDlgIDFInput*>(widget);
    // Inside the callback an ASSERT leaves only the lambda, not the test, which goes on after the
    // event loop settles.
    ASSERT_NE(input, nullptr);
    shown = true;
    Activate(input);
    for (int v = 0; v < 6; ++v) {
      // The depths are kept in inches and typed in the displayed unit, so the SI run types
      // millimetres and must arrive at the same curves.
      const std::string text = std::to_string(kHydro35Depths[v] * Factor());
      Type(input, CDlgIDFInput::kHydro35FieldIds[v], text.c_str());
    }
    SaveScreenshot(*input, SI() ? "idf_input_typed_si.png" : "idf_input_typed_us.png");
    PressButton(*input, QDialogButtonBox::Ok);
  });
  Click(dialog.get(), CDlgIDFRational::kStormDataId);
  SettleEventLoop();
  ASSERT_TRUE(shown);

  const std::vector<double> us = {6.000, 4.770, 4.000, 2.784, 1.800};
  if (SI()) {
    const std::vector<double> si = Numbers(Line(dialog.get(), 2));
    ASSERT_EQ(si.size(), 5u);
    // The tolerance is 0.0005 x 25.4 + 0.0005 = 0.0132 mm/hr: the rounding of the U.S. figure
    // grows with the conversion, and the SI line has a rounding of its own.
    for (std::size_t d = 0; d < 5; ++d) {
      // The U.S. values are rounded to 0.0005 in/hr.
      EXPECT_NEAR(si[d], us[d] * kMillimetresPerInch, 0.0005 * kMillimetresPerInch + 0.0005);
    }
    EXPECT_NEAR(Numbers(Line(dialog.get(), 3))[4], 2.214 * kMillimetresPerInch, 0.013);
  } else {
    // Comparing the whole line also fixes the label and the column spacing, which Numbers() would
    // pass over.
    EXPECT_EQ(Line(dialog.get(), 2), "2-yr.     6.000     4.770     4.000     2.784     1.800");
    // Exact equality holds here because the number is read back from the text "2.214" and so gives
    // the same double as the literal.
    EXPECT_EQ(Numbers(Line(dialog.get(), 3))[4], 2.214);
  }
  std::vector<std::vector<double>> x, y;
  dialog->Plot()->GetPlotData(x, y);
  ASSERT_EQ(y.size(), 6u);
  const IDFInputCalcs::EIDFInterval& year2 = dialog->Record().m_idfInput.m_results.m_year2;
  // Point 10 is t = 10 min.
  EXPECT_EQ(x[0][10], 10.0);
  // The plot carries unrounded values in the displayed unit, hence the factor on the in/hr result
  // and the very small tolerance.
  EXPECT_NEAR(y[0][10],
              IDFCalcs::ComputeIDFIntensity(year2.m_a, year2.m_b, year2.m_m, 10.0) * Factor(),
              1e-9);

  // Qt gives keyboard focus only within the active window, and the steps below depend on focus
  // moving from one control to another.
  Activate(dialog.get());
  Click(dialog.get(), CDlgIDFRational::kSpecifiedTcId);
  Type(dialog.get(), CDlgIDFRational::kTcId, "15");
  // Leaving the field ends the edit, as tabbing out would, so the 15 min are taken before a curve
  // is chosen.
  MoveFocusTo(dialog.get(), CDlgIDFRational::kComputeIntensityId);
  SelectLine(dialog.get(), 4);
  const IDFInputCalcs::EIDFInterval& year10 = dialog->Record().m_idfInput.m_results.m_year10;
  // The formula is written out here instead of calling ComputeIDFIntensity, so the check does not
  // lean on the program's own function.
  const double intensity = year10.m_a / std::pow(15.0 + year10.m_b, year10.m_m);  // in/hr
  char expected[80];
  std::snprintf(expected, sizeof expected,
                SI() ? "Intensity:  %.4f mm/hr" : "Intensity:  %.4f in/hr", intensity * Factor());
  EXPECT_EQ(TextOf(dialog.get(), CDlgIDFRational::kIntensityId), expected);
  // The record keeps in/hr in both unit systems; only the text is converted, so no factor belongs
  // here.
  EXPECT_NEAR(dialog->Record().m_rainfallI, intensity, 1e-12);
  EXPECT_EQ(TextOf(dialog.get(), CDlgIDFRational::kTimeOfConcentrationId),
            "Time of Concentration:  15.00 min");
  // The coefficients stay in U.S. units; SI marks them with the footnote's "*".
  EXPECT_EQ(
      TextOf(dialog.get(), CDlgIDFRational::kEquationId),
      Printed("IDF equation: i = %.4g / (Tc + %.4g)^%.4g", year10.m_a, year10.m_b, year10.m_m) +
          (SI() ? "*" : ""));
  // The expected 2-year text gives the exponent three significant digits, where the 10-year text
  // above gives four.
  SelectLine(dialog.get(), 2);
  EXPECT_EQ(TextOf(dialog.get(), CDlgIDFRational::kEquationId),
            Printed("IDF equation: i = %.4g / (Tc + %.4g)^%.3g", year2.m_a, year2.m_b, year2.m_m) +
                (SI() ? "*" : ""));
  SaveScreenshot(*dialog, SI() ? "idf_rational_hydro35_si.png" : "idf_rational_hydro35_us.png");
  dialog->accept();
  // The curve index is the row in the table, not the position among the periods: 2 is the 2-year
  // line, the last one selected before accept().
  EXPECT_EQ(dialog->Record().m_curveIndex, 2);
  EXPECT_TRUE(dialog->Record().m_tcEntered);
}

TEST_P(DlgIDFRationalTest, TheEnteredTcKeepsToTheMinimum) {
  EIDFCalcs idf = Hydro35Record();
  idf.m_tcEntered = true;
  idf.m_timeConc = 12.0;
  auto dialog = Open(idf);
  Activate(dialog.get());
  // With the box unchecked the lower limit is 5 min, so the 3 typed next comes back as 5.00 in the
  // field and as 5.0 in the record.
  EXPECT_FALSE(Find<QAbstractButton>(dialog.get(), CDlgIDFRational::kMinTcCheckId)->isChecked());
  Type(dialog.get(), CDlgIDFRational::kTcId, "3");
  MoveFocusTo(dialog.get(), CDlgIDFRational::kComputeIntensityId);
  EXPECT_EQ(TextOf(dialog.get(), CDlgIDFRational::kTcId), "5.00");
  EXPECT_EQ(dialog->Record().m_timeConc, 5.0);

  Type(dialog.get(), CDlgIDFRational::kTcId, "15");
  MoveFocusTo(dialog.get(), CDlgIDFRational::kComputeIntensityId);
  // The tc of 15 min is already taken when the minimum is switched on and set to 20. Leaving the
  // minimum's field must therefore lift the tc to 20, though nobody touches the tc field again.
  Click(dialog.get(), CDlgIDFRational::kMinTcCheckId);
  Type(dialog.get(), CDlgIDFRational::kMinTcId, "20");
  MoveFocusTo(dialog.get(), CDlgIDFRational::kComputeIntensityId);
  EXPECT_EQ(TextOf(dialog.get(), CDlgIDFRational::kTcId), "20.00");
  EXPECT_EQ(dialog->Record().m_timeConc, 20.0);
  EXPECT_EQ(dialog->Record().m_timeConcMin, 20.0);
  EXPECT_TRUE(dialog->Record().m_timeConcMinEnable);
}

// The intensity i = A / (Tc + B)^M (in/hr) of the record's period at the position, as the
// intensity text shows it.
std::string IntensityText(const EIDFCalcs& idf, int position, double tc, bool si) {
  // The position counts periods from 0, so the 10-year curve is 2 here but row 4 in the table. It
  // must name an existing period, because the pointer is dereferenced at once.
  const IDFInputCalcs::EIDFInterval& period = *idf.m_idfInput.m_results.GetPeriod(position);
  const double intensity = period.m_a / std::pow(tc + period.m_b, period.m_m);
  char text[80];
  std::snprintf(text, sizeof text, si ? "Intensity:  %.4f mm/hr" : "Intensity:  %.4f in/hr",
                intensity * (si ? kMillimetresPerInch : 1.0));
  return text;
}

// The equation text of the record's 10-year curve ("*" marks the U.S. units in SI).
std::string TenYearEquation(const EIDFCalcs& idf, bool si) {
  const IDFInputCalcs::EIDFInterval& year10 = idf.m_idfInput.m_results.m_year10;
  return Printed("IDF equation: i = %.4g / (Tc + %.4g)^%.4g", year10.m_a, year10.m_b, year10.m_m) +
         (si ? "*" : "");
}

// The 10-year curve chosen at an entered tc of 15 min; the storm depths redefined half as
// large again: the intensity beside the new equation is the new curve's, never the old one.
TEST_P(DlgIDFRationalTest, TheIntensityFollowsTheCurveAsItsDataChange) {
  EIDFCalcs idf = Hydro35Record();
  idf.m_tcEntered = true;
  idf.m_timeConc = 15.0;
  idf.m_curveIndex = 4;
  // The record holds an intensity before the dialog opens, so there is an old value that could
  // wrongly survive the change of data.
  ASSERT_TRUE(idf.ComputeIntensity(true));
  auto dialog = Open(idf);
  // Kept as a string, since the curve it was worked out from is replaced below.
  const std::string before = IntensityText(idf, 2, 15.0, SI());
  EXPECT_EQ(TextOf(dialog.get(), CDlgIDFRational::kIntensityId), before);
  AnswerNextDialog([this](QWidget* widget) {
    auto* input = qobject_cast<CDlgIDFInput*>(widget);
    ASSERT_NE(input, nullptr);
    Activate(input);
    for (int v = 0; v < 6; ++v) {
      const std::string text = std::to_string(1.5 * kHydro35Depths[v] * Factor());
      Type(input, CDlgIDFInput::kHydro35FieldIds[v], text.c_str());
    }
    PressButton(*input, QDialogButtonBox::Ok);
  });
  Click(dialog.get(), CDlgIDFRational::kStormDataId);
  SettleEventLoop();
  // Read after the input dialog has closed, so that the expected texts are built from the newly
  // fitted coefficients.
  const EIDFCalcs& record = dialog->Record();
  const IDFInputCalcs::EIDFInterval& year10 = record.m_idfInput.m_results.m_year10;
  EXPECT_EQ(TextOf(dialog.get(), CDlgIDFRational::kEquationId), TenYearEquation(record, SI()));
  const std::string after = IntensityText(record, 2, 15.0, SI());
  // Shows that the change of data really moves the intensity; if both texts were equal, the next
  // check could not tell a stale value from a new one.
  EXPECT_NE(after, before);
  EXPECT_EQ(TextOf(dialog.get(), CDlgIDFRational::kIntensityId), after);
  EXPECT_NEAR(record.m_rainfallI, year10.m_a / std::pow(15.0 + year10.m_b, year10.m_m), 1e-12);
  dialog->resize(dialog->width(), std::min(dialog->height(), 680));
  SaveScreenshot(*dialog, SI() ? "idf_rational_follows_si.png" : "idf_rational_follows_us.png");
}

// Storm data that give one curve only (the 10-year one, fitted to i = 42 / (t + 10)^0.8):
// the dialog takes that curve, shows its equation and intensity at the entered 15 min, and
// Done asks for no curve.
TEST_P(DlgIDFRationalTest, TheOnlyCurveIsTaken) {
  EIDFCalcs idf;
  idf.m_idfInput.m_dataType = IDFInputCalcs::USERDATA;
  // Only this period receives intensities, so the fit below can give no curve for the others.
  HydrologyTest::SetIntensitiesFromCurve(idf.m_idfInput.m_results.m_year10, 42.0, 10.0, 0.8);
  idf.m_idfInput.m_var[0] = 2;
  ASSERT_TRUE(idf.m_idfInput.ComputeCurves(true));
  idf.m_tcEntered = true;
  idf.m_timeConc = 15.0;
  // The record names no curve, so the row found selected below is the dialog's own choice.
  ASSERT_EQ(idf.m_curveIndex, IDFCalcs::kNoCurve);
  auto dialog = Open(idf);
  EXPECT_EQ(Table(dialog.get()).currentRow(), 4);
  const EIDFCalcs& record = dialog->Record();
  EXPECT_EQ(TextOf(dialog.get(), CDlgIDFRational::kEquationId), TenYearEquation(record, SI()));
  // The fit reproduces the curve: 42 / 25^0.8 = 3.200 in/hr.
  EXPECT_NEAR(record.m_rainfallI, 42.0 / std::pow(25.0, 0.8), 1e-3);
  EXPECT_EQ(TextOf(dialog.get(), CDlgIDFRational::kIntensityId),
            IntensityText(record, 2, 15.0, SI()));
  SaveScreenshot(*dialog,
                 SI() ? "idf_rational_only_curve_si.png" : "idf_rational_only_curve_us.png");
  // Collecting starts before accept(), so a message asking for a curve would be caught and fail
  // the test.
  const MessageCollector messages;
  dialog->accept();
  EXPECT_TRUE(messages.Messages().empty());
  EXPECT_EQ(dialog->Record().m_curveIndex, 4);
}

// A curve that stands for no real storm is said under its equation, and a sound one is not:
// the 25-year table of 95, 85, 75, 55 and 35 in/hr (rain that can be, but never fell) gives
// more than the greatest rainfall ever recorded at 5 min (61.24 in/hr); the 10-year curve
// follows i = 120 / (t + 10)^0.8. (A table that cannot be, such as one intensity a hundred
// times too small, is refused before it is fitted.)
TEST_P(DlgIDFRationalTest, ACurveNoRealStormHasIsSaidUnderItsEquation) {
  EIDFCalcs idf;
  idf.m_idfInput.m_dataType = IDFInputCalcs::USERDATA;
  // At 5 min this curve gives 120 / 15^0.8, about 13.75 in/hr, far below the 61.24 in/hr limit, so
  // it must stay without a note.
  HydrologyTest::SetIntensitiesFromCurve(idf.m_idfInput.m_results.m_year10, 120.0, 10.0, 0.8);
  IDFInputCalcs::EIDFInterval& year25 = idf.m_idfInput.m_results.m_year25;
  year25.m_min5 = 95.0;
  year25.m_min10 = 85.0;
  year25.m_min15 = 75.0;
  year25.m_min30 = 55.0;
  year25.m_min60 = 35.0;
  idf.m_idfInput.m_var[0] = 3;
  ASSERT_TRUE(idf.m_idfInput.ComputeCurves(true));
  idf.m_tcEntered = true;
  idf.m_timeConc = 15.0;
  idf.m_curveIndex = 5;
  auto dialog = Open(idf);
  SelectLine(dialog.get(), 5);
  const QLabel* note = Find<QLabel>(dialog.get(), CDlgIDFRational::kFitNoteId);
  // isHidden() tells whether the label itself was hidden, whereas isVisible() would also depend on
  // its parents being on screen.
  EXPECT_FALSE(note->isHidden());
  const std::string said = note->text().toStdString();
  // rfind with position 0 can match only at the start, which makes this a test of the prefix. The
  // intensity that follows depends on the fit and is left unchecked.
  EXPECT_EQ(said.rfind("The 25-yr IDF curve gives ", 0), 0u) << said;
  // The SI limit comes from the unrounded record: 61.24 x 25.4 would give 1555.50, not the 1555.55
  // expected here.
  EXPECT_NE(said.find(SI() ? " mm/hr at 5 min, more than the greatest rainfall ever recorded for "
                             "that duration (1555.55 mm/hr)"
                           : " in/hr at 5 min, more than the greatest rainfall ever recorded for "
                             "that duration (61.24 in/hr)"),
            std::string::npos)
      << said;
  SaveScreenshot(*dialog, SI() ? "idf_rational_no_storm_si.png" : "idf_rational_no_storm_us.png");
  // The same label serves every line, so choosing the sound curve must both hide it and empty its
  // text.
  SelectLine(dialog.get(), 4);
  EXPECT_TRUE(note->isHidden());
  EXPECT_EQ(note->text().toStdString(), "");
}

// The field shows 12.3457 for a stored 12.3456789. Reading the text back when the focus leaves, or
// on accept(), would lose the last digits, so a field that was entered but not edited must not be
// stored.
TEST_P(DlgIDFRationalTest, AFieldLeftAloneKeepsItsStoredValue) {
  EIDFCalcs idf = Hydro35Record();
  idf.m_tcEntered = true;
  idf.m_timeConc = 12.3456789;
  idf.m_curveIndex = 3;
  auto dialog = Open(idf);
  Activate(dialog.get());
  EXPECT_EQ(TextOf(dialog.get(), CDlgIDFRational::kTcId), "12.3457");
  Find<QWidget>(dialog.get(), CDlgIDFRational::kTcId)->setFocus(Qt::MouseFocusReason);
  MoveFocusTo(dialog.get(), CDlgIDFRational::kComputeIntensityId);
  dialog->accept();
  EXPECT_EQ(dialog->Record().m_timeConc, 12.3456789);
}

// A time typed outside its range is refused by name and leaves the stored time exactly as
// it was; one inside it is taken.
struct TimeEntry {
  // Control id of the field to type into, kTcId or kMinTcId; the test also uses it to decide which
  // member of the record to check.
  int field;
  const char* typed;
  bool refused;
  // Minutes the record must hold for that field at the end: the starting value after a refusal,
  // otherwise the typed one.
  double stored;
};

// The parameter is a time entry instead of the unit system, since times are in minutes in both.
class DlgIDFRationalTimeRangeTest : public ShellTest,
                                    public ::testing::WithParamInterface<TimeEntry> {};

TEST_P(DlgIDFRationalTimeRangeTest, ATimeOutsideItsRangeIsRefusedByName) {
  const TimeEntry& entry = GetParam();
  EIDFCalcs idf = Hydro35Record();
  idf.m_tcEntered = true;
  // Both starting times have more digits than a field shows, so a value re-read from its text
  // would not compare equal to the stored one.
  idf.m_timeConc = 12.3456789;
  idf.m_timeConcMin = 4.3210987;
  idf.m_timeConcMinEnable = true;
  idf.m_curveIndex = 3;
  auto dialog = Open(idf);
  Activate(dialog.get());
  // Collecting starts before the typing and goes on through accept(), so exactly one message means
  // the refusal is not repeated when the dialog is closed.
  MessageCollector messages;
  Type(dialog.get(), entry.field, entry.typed);
  MoveFocusTo(dialog.get(), CDlgIDFRational::kComputeIntensityId);
  SettleEventLoop();
  dialog->accept();
  const EIDFCalcs& record = dialog->Record();
  if (entry.refused) {
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "Time of concentration must be from 0 to 100000 min.");
  } else {
    EXPECT_TRUE(messages.Messages().empty());
  }
  const bool minimum = entry.field == CDlgIDFRational::kMinTcId;
  EXPECT_EQ(minimum ? record.m_timeConcMin : record.m_timeConc, entry.stored);
  // The time that was not typed must be unchanged as well, whether the entry was refused or taken.
  EXPECT_EQ(minimum ? record.m_timeConc : record.m_timeConcMin, minimum ? 12.3456789 : 4.3210987);
}

INSTANTIATE_TEST_SUITE_P(
    BelowInsideAbove, DlgIDFRationalTimeRangeTest,
    ::testing::Values(TimeEntry{CDlgIDFRational::kTcId, "-1", true, 12.3456789},
                      TimeEntry{CDlgIDFRational::kTcId, "30.5", false, 30.5},
                      TimeEntry{CDlgIDFRational::kTcId, "200000", true, 12.3456789},
                      TimeEntry{CDlgIDFRational::kMinTcId, "-1", true, 4.3210987},
                      TimeEntry{CDlgIDFRational::kMinTcId, "7.25", false, 7.25},
                      TimeEntry{CDlgIDFRational::kMinTcId, "200000", true, 4.3210987}));

TEST_P(DlgIDFRationalTest, CancelInTheInputDialogChangesNothing) {
  const EIDFCalcs idf = Hydro35Record();
  auto dialog = Open(idf);
  // Lines and plot are copied before anything is clicked, to compare with once the input dialog
  // has been cancelled.
  const std::vector<std::string> lines = dialog->TableLines();
  std::vector<std::vector<double>> x, y;
  dialog->Plot()->GetPlotData(x, y);
  // Choosing the other kind of data is part of what Cancel must undo: the Hydro-35 button has to
  // be checked again afterwards.
  Click(dialog.get(), CDlgIDFRational::kUserRadioId);
  AnswerNextDialog([](QWidget* input) {
    ASSERT_NE(qobject_cast<CDlgIDFInput*>(input), nullptr);
    Type(input, CDlgIDFInput::kUserFieldIds[0], "9");
    PressButton(*input, QDialogButtonBox::Cancel);
  });
  Click(dialog.get(), CDlgIDFRational::kStormDataId);
  SettleEventLoop();
  EXPECT_TRUE(Find<QRadioButton>(dialog.get(), CDlgIDFRational::kHydro35RadioId)->isChecked());
  EXPECT_EQ(Written(dialog->Record()), Written(idf));
  EXPECT_EQ(dialog->TableLines(), lines);
  std::vector<std::vector<double>> xAfter, yAfter;
  dialog->Plot()->GetPlotData(xAfter, yAfter);
  EXPECT_EQ(yAfter, y);
}

TEST_P(DlgIDFRationalTest, ExportAddsTxtToANameWithoutADot) {
  EIDFCalcs idf = Hydro35Record();
  TestSupport::TempDir folder;
  auto dialog = Open(idf);
  // The chosen name has no extension; the export is then read back from "curves.txt".
  ChooseInNextFileDialog(folder.File("curves"));
  Click(dialog.get(), CDlgIDFRational::kExportId);
  SettleEventLoop();
  const std::string text = TestSupport::ReadWholeFile(folder.File("curves.txt"));
  // "IDF Table" and two line ends are 11 characters.
  EXPECT_EQ(text.substr(0, 11), "IDF Table\n\n");
  EXPECT_NE(text.find(dialog->TableLines()[2] + "\n"), std::string::npos);
}

using DlgIDFRationalProjectTest = ShellTest;

namespace {

// User data: the intensities that the Hydro-35 depths give, without the 50-year
// period, which is never fitted.
EIDFCalcs WithoutFiftyYears() {
  // Starts from the Hydro-35 record, so the other periods keep its results; only the data type,
  // m_var[0] and the 50-year period change.
  EIDFCalcs idf = Hydro35Record();
  IDFInputCalcs::EIDFInputCalcs& input = idf.m_idfInput;
  input.m_dataType = IDFInputCalcs::USERDATA;
  input.m_var[0] = 0;
  input.m_results.m_year50.Clear();
  return idf;
}

// Numbers under a locale with a decimal comma, while the object lives.
class CommaLocale {
 public:
  // setlocale with a null pointer only asks for the current name. The name is copied into a string
  // because later setlocale calls may overwrite the returned buffer.
  CommaLocale() : m_previousC(std::setlocale(LC_ALL, nullptr)), m_previousCpp(std::locale()) {
    // Null means the system lacks this locale. The C++ locale is then left alone, since
    // constructing std::locale with an unknown name throws.
    m_active = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    if (m_active) {
      std::locale::global(std::locale("de_DE.UTF-8"));
    }
  }
  ~CommaLocale() {
    // The C++ locale goes back first, because setting a named global locale also sets the C one;
    // the C locale's own earlier name is then restored last.
    std::locale::global(m_previousCpp);
    std::setlocale(LC_ALL, m_previousC.c_str());
  }
  // The test asserts this, as otherwise it would pass without having tried a decimal comma.
  bool Active() const { return m_active; }

 private:
  std::string m_previousC;
  std::locale m_previousCpp;
  bool m_active = false;
};

// The project's analyses as NOAA Atlas 2 data see them: the 2-year 24-hour depth 2.1 in,
// the worked case's sheet flow without its depth and channel flow without data.
EIDFCalcs NOAAWithoutSheetDepth() {
  EIDFCalcs idf;
  idf.m_idfInput.m_dataType = IDFInputCalcs::NOAAATLAS2;
  idf.m_idfInput.m_var[1] = 2.1;
  idf.m_timeOfConcentration = TimeDialogTest::WorkedCase();
  // Has to follow the assignment of the worked case, which would otherwise bring its own depth
  // back.
  idf.m_timeOfConcentration.m_sheetFlow.m_p2 = 0.0;
  return idf;
}

// The match is exact, leading spaces included, and the first one counts; -1 means no row has this
// text in its first column.
int RowWithText(const CSpreadSheetTavik& grid, const std::string& text) {
  for (int row = 0; row < grid.GetRowCount(); ++row) {
    if (grid.GetItemText(row, 0) == text) {
      return row;
    }
  }
  return -1;
}

}  // namespace

TEST_F(DlgIDFRationalProjectTest, TheExportMatchesItsFixtureUnderAnyLocale) {
  const std::string expected =
      TestSupport::ReadWholeFile(TestSupport::TestDataPath("idf_export_hydro35_without_50yr.txt"));
  // Both passes compare with the same fixture, so a decimal comma in the second export would show
  // as a difference.
  for (const bool comma : {false, true}) {
    // Declared ahead of the dialog, so it is destroyed after it: the dialog spends its whole life
    // under the comma locale, and the old locale is back before the next pass.
    std::unique_ptr<CommaLocale> locale;
    if (comma) {
      locale = std::make_unique<CommaLocale>();
      ASSERT_TRUE(locale->Active()) << "the de_DE.UTF-8 locale is missing";
    }
    TestSupport::TempDir folder;
    auto dialog = Open(WithoutFiftyYears());
    ChooseInNextFileDialog(folder.File("idf.txt"));
    Click(dialog.get(), CDlgIDFRational::kExportId);
    SettleEventLoop();
    EXPECT_EQ(TestSupport::ReadWholeFile(folder.File("idf.txt")), expected) << comma;
  }
}

// The time dialog must show the 2.1 in depth of the storm data although the record's sheet flow
// has 0.0, and after Cancel the record must still have 0.0.
TEST_F(DlgIDFRationalProjectTest, DefineParametersHandsTheNOAADepthToTheCopyOnly) {
  auto dialog = Open(NOAAWithoutSheetDepth());
  EXPECT_TRUE(FindControl(dialog.get(), CDlgIDFRational::kDefineParametersId)->isEnabled());
  bool shown = false;
  AnswerNextDialog([&shown](QWidget* widget) {
    auto* time = qobject_cast<TimeDialogTest::CDlgTimeOfConcentration*>(widget);
    ASSERT_NE(time, nullptr);
    shown = true;
    EXPECT_EQ(TimeDialogTest::Shown(*time->Grid(), TimeDialogTest::kSheet,
                                    "2-year 24-hour precipitation depth"),
              "2.1000");
    PressButton(*widget, QDialogButtonBox::Cancel);
  });
  MessageCollector messages;
  Click(dialog.get(), CDlgIDFRational::kDefineParametersId);
  SettleEventLoop();
  EXPECT_TRUE(shown);
  EXPECT_TRUE(messages.Messages().empty());
  EXPECT_EQ(dialog->Record().m_timeOfConcentration.m_sheetFlow.m_p2, 0.0);
}

TEST_F(DlgIDFRationalProjectTest, EscapePutsBackWhatTheTimeOfConcentrationDialogMade) {
  EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  EKorvaneProject::SetCurrentCalcIndex(-1);
  // Taken once the channel calculation exists and no calculation is current, so the final
  // comparison covers only what the dialogs did.
  const std::string before = TestSupport::WrittenProject();
  auto dialog = Open(NOAAWithoutSheetDepth());
  Activate(dialog.get());
  AnswerNextDialog([](QWidget* widget) {
    auto* time = qobject_cast<TimeDialogTest::CDlgTimeOfConcentration*>(widget);
    ASSERT_NE(time, nullptr);
    CSpreadSheetTavik& grid = *time->Grid();
    const int row = RowWithText(grid, "  Select Channel");
    TimeDialogTest::ChooseInRow(grid, row, 1);  // "<Create New>"
    TimeDialogTest::PressInRow(grid, row + 1);
    // Registered before the event loop runs, so that the channel dialog finds its answer waiting.
    AnswerNextDialog([](QWidget* channel) { PressButton(*channel, QDialogButtonBox::Ok); });
    SettleEventLoop();
    // The channel calculation added at the start and the one just created.
    EXPECT_EQ(EKorvaneProject::GetNumCalcs(), 2);
    PressButton(*widget, QDialogButtonBox::Ok);
  });
  MessageCollector messages;
  Click(dialog.get(), CDlgIDFRational::kDefineParametersId);
  SettleEventLoop();
  ASSERT_EQ(EKorvaneProject::GetNumCalcs(), 2);
  // Computed tc: the worked case's sheet flow at the 2.1 in depth, and shallow flow.
  EXPECT_GT(dialog->Record().m_timeOfConcentration.m_totalTime, 0.0);
  // The time dialog was accepted, so its new calculation is still in the project here. Escape on
  // the outer dialog must take it out again and leave the project's written form as it was.
  QTest::keyClick(dialog.get(), Qt::Key_Escape);
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  EXPECT_EQ(EKorvaneProject::GetNumCalcs(), 1);
  EXPECT_EQ(TestSupport::WrittenProject(), before);
}

struct SourceCase {
  // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
  // underscores, and must differ from case to case.
  const char* name;
  // A function instead of a finished record, so that the record is built within the test, after
  // the fixture's set-up, and not while the tests are being registered.
  EIDFCalcs (*make)();
  int radio;
  std::vector<int> fields;
  // True when the chosen kind of data differs from the record's, so that each listed field must be
  // blank; false when the record's own numbers must appear.
  bool empty;
};

class DlgIDFSourceTest : public ShellTest, public ::testing::WithParamInterface<SourceCase> {};

// Each kind of data shows its own stored values, or empty fields when the record holds
// another kind's: never the other kind's numbers.
TEST_P(DlgIDFSourceTest, EachKindOfDataShowsItsOwnNumbers) {
  const SourceCase& c = GetParam();
  const EIDFCalcs idf = c.make();
  auto dialog = Open(idf);
  // Taken from the open dialog, so the final check covers only switching the kind of data and
  // cancelling.
  const std::string before = Written(dialog->Record());
  Click(dialog.get(), c.radio);
  bool shown = false;
  AnswerNextDialog([&c, &shown](QWidget* input) {
    ASSERT_NE(qobject_cast<CDlgIDFInput*>(input), nullptr);
    shown = true;
    for (const int id : c.fields) {
      EXPECT_EQ(TextOf(input, id).empty(), c.empty)
          << c.name << " field " << id << " shows \"" << TextOf(input, id) << "\"";
    }
    PressButton(*input, QDialogButtonBox::Cancel);
  });
  Click(dialog.get(), CDlgIDFRational::kStormDataId);
  SettleEventLoop();
  EXPECT_TRUE(shown);
  EXPECT_EQ(Written(dialog->Record()), before);
}

// Copies the first count ids; count must not exceed the length of the array behind the pointer.
std::vector<int> Ids(const int* ids, std::size_t count) {
  return std::vector<int>(ids, ids + count);
}

// Two records, user data and Hydro-35, are each opened with their own kind, which fills the
// fields, and with another kind, which leaves them empty. NOAA data appear only as the other kind.
INSTANTIATE_TEST_SUITE_P(
    Sources, DlgIDFSourceTest,
    ::testing::Values(SourceCase{"UserThenHydro35", WithoutFiftyYears,
                                 CDlgIDFRational::kHydro35RadioId,
                                 Ids(CDlgIDFInput::kHydro35FieldIds.data(), 6), true},
                      SourceCase{"UserThenNOAA", WithoutFiftyYears, CDlgIDFRational::kNOAARadioId,
                                 Ids(CDlgIDFInput::kNOAAFieldIds.data(), 7), true},
                      SourceCase{"UserAgain", WithoutFiftyYears, CDlgIDFRational::kUserRadioId,
                                 Ids(CDlgIDFInput::kUserFieldIds.data(), 5), false},
                      SourceCase{"Hydro35ThenUser", Hydro35Record, CDlgIDFRational::kUserRadioId,
                                 Ids(CDlgIDFInput::kUserFieldIds.data(), 5), true},
                      SourceCase{"Hydro35Again", Hydro35Record, CDlgIDFRational::kHydro35RadioId,
                                 Ids(CDlgIDFInput::kHydro35FieldIds.data(), 6), false}),
    [](const ::testing::TestParamInfo<SourceCase>& info) { return std::string(info.param.name); });
