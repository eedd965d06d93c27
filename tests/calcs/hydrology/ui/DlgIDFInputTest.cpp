/*
 * Drives the rainfall-input dialog through its own controls and checks what the fields show, which
 * messages appear and what Record() returns. A test fills an EIDFInputCalcs, opens a dialog on it,
 * types or picks values, confirms, then reads the record back. The record holds depths in inches
 * and intensities in inches per hour whatever the project's units, so the parameterised tests run
 * in both systems and the last two in SI alone. Units are static project state, set by the
 * fixtures before a dialog is opened.
 */
#include "calcs/hydrology/ui/DlgIDFInput.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "core/KorvaneProject.h"
#include "tests/calcs/hydrology/ui/IDFDialogTestSupport.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

using IDFInputCalcs::EIDFInputCalcs;
using KorvaneProject::EKorvaneProject;
using RationalDlg::CDlgIDFInput;
using TestSupport::MessageCollector;
using namespace IDFDialogTest;

namespace {

// Compared with the whole message text, so the two spaces between the sentences matter.
const char* const kInvalidData =
    "Zero, negative numbers, and characters are not allowed.  Please enter valid data.";

// Sets the kind of data and leaves everything else at its defaults. Tests rely on those defaults:
// untouched m_var entries read 0.0, and user data open on the first period of the list.
EIDFInputCalcs Kind(int dataType) {
  EIDFInputCalcs input;
  input.m_dataType = dataType;
  return input;
}

std::unique_ptr<CDlgIDFInput> Open(const EIDFInputCalcs& input) {
  return OpenDialog<CDlgIDFInput>(input);
}

// Qt reports a control as enabled only if its ancestors are enabled too, so a disabled parent also
// gives false here.
bool Enabled(const QWidget* dialog, int id) {
  return FindControl(dialog, id)->isEnabled();
}

// Latitude, longitude and elevation fields (with their labels) and the elevation note.
struct SiteInputs {
  bool latitude;
  bool longitude;
  bool elevation;
};

// Relies on kNOAAFieldIds and kLabelIds lining up at indices 4, 5 and 6 (latitude, longitude,
// elevation), so that a label is greyed together with its field. The note has no flag of its own:
// it must follow the elevation.
void ExpectSiteInputs(const QWidget* dialog, SiteInputs expected) {
  EXPECT_EQ(Enabled(dialog, CDlgIDFInput::kNOAAFieldIds[4]), expected.latitude);
  EXPECT_EQ(Enabled(dialog, CDlgIDFInput::kLabelIds[4]), expected.latitude);
  EXPECT_EQ(Enabled(dialog, CDlgIDFInput::kNOAAFieldIds[5]), expected.longitude);
  EXPECT_EQ(Enabled(dialog, CDlgIDFInput::kLabelIds[5]), expected.longitude);
  EXPECT_EQ(Enabled(dialog, CDlgIDFInput::kNOAAFieldIds[6]), expected.elevation);
  EXPECT_EQ(Enabled(dialog, CDlgIDFInput::kLabelIds[6]), expected.elevation);
  EXPECT_EQ(Enabled(dialog, CDlgIDFInput::kNoteId), expected.elevation);
}

}  // namespace

// Runs a test body once per unit system; the parameter is true for SI and false for U.S. units.
class DlgIDFInputTest : public ShellTest, public ::testing::WithParamInterface<bool> {
 protected:
  // The shell is set up first, then the units. They have to be in place before a test opens its
  // dialog, because labels, limits and conversions depend on them.
  void SetUp() override {
    ShellTest::SetUp();
    EKorvaneProject::SetUnits(GetParam());
  }
  bool SI() const { return GetParam(); }
};

// Bool() yields false and true, so each TEST_P below runs twice; the TEST_F tests at the end are
// not affected.
INSTANTIATE_TEST_SUITE_P(UnitSystems, DlgIDFInputTest, ::testing::Bool());

TEST_P(DlgIDFInputTest, NOAAStateAndRegionEnableTheSiteInputsTheirEquationsUse) {
  EIDFInputCalcs input = Kind(IDFInputCalcs::NOAAATLAS2);
  // States are numbered from 0 in list order: Arizona is 0, California 1, Wyoming 10.
  input.m_state = 1;  // California
  auto dialog = Open(input);
  EXPECT_EQ(TextOf(dialog.get(), CDlgIDFInput::kHeadingId), "Variables for NOAA data");
  EXPECT_EQ(TextOf(dialog.get(), CDlgIDFInput::kLabelIds[1]),
            SI() ? "2 yr, 24 hr (mm)" : "2 yr, 24 hr (in)");
  EXPECT_EQ(TextOf(dialog.get(), CDlgIDFInput::kNoteId), "Elevation given in hundreds of feet.");
  EXPECT_FALSE(FindControl(dialog.get(), CDlgIDFInput::kHydro35FieldIds[0])->isVisible());
  EXPECT_FALSE(FindControl(dialog.get(), CDlgIDFInput::kPeriodListId)->isVisible());
  auto* states = Find<QComboBox>(dialog.get(), CDlgIDFInput::kStateListId);
  ASSERT_EQ(states->count(), 11);
  EXPECT_EQ(states->itemText(0).toStdString(), "Arizona");
  EXPECT_EQ(states->itemText(10).toStdString(), "Wyoming");
  EXPECT_EQ(states->currentIndex(), 1);
  auto* regions = Find<QComboBox>(dialog.get(), CDlgIDFInput::kRegionListId);
  ASSERT_EQ(regions->count(), 7);
  EXPECT_EQ(regions->itemText(6).toStdString(), "Region 7");

  // Regions count from 0 as well, so index 3 is "Region 4". In California it needs the latitude
  // alone, while index 1, "Region 2", needs the elevation alone.
  Choose(dialog.get(), CDlgIDFInput::kRegionListId, 3);
  ExpectSiteInputs(dialog.get(), {true, false, false});
  Choose(dialog.get(), CDlgIDFInput::kRegionListId, 1);
  ExpectSiteInputs(dialog.get(), {false, false, true});
  // Arizona has a single region, so the index 1 left over from California would point past the end
  // of the list. The list must shrink to one entry and both its selection and the record's
  // m_region must return to 0.
  Choose(dialog.get(), CDlgIDFInput::kStateListId, 0);
  EXPECT_EQ(regions->count(), 1);
  EXPECT_EQ(regions->currentIndex(), 0);
  EXPECT_EQ(dialog->Record().m_region, 0);
  ExpectSiteInputs(dialog.get(), {false, false, false});
  // The file name differs by unit system so that the second run does not overwrite the first run's
  // picture.
  SaveScreenshot(*dialog, SI() ? "idf_input_noaa_si.png" : "idf_input_noaa_us.png");
}

TEST_P(DlgIDFInputTest, DepthsAreStoredInInchesAndSiteValuesUnconverted) {
  EIDFInputCalcs input = Kind(IDFInputCalcs::NOAAATLAS2);
  input.m_state = 3;  // Idaho, region 1
  // The elevation goes straight into the record; only indices 0 to 5 are typed below.
  input.m_var[6] = 70.0;
  auto dialog = Open(input);
  Activate(dialog.get());
  // The verification run's Idaho case; 25.4 mm is 1.0 in.
  const char* const depths[4] = {"22.86", "35.56", "25.4", "71.12"};
  // The same four depths in inches, for example 22.86 / 25.4 = 0.9 and 71.12 / 25.4 = 2.8, so both
  // unit systems must end with the same record.
  const char* const inches[4] = {"0.9", "1.4", "1", "2.8"};
  for (int v = 0; v < 4; ++v) {
    Type(dialog.get(), CDlgIDFInput::kNOAAFieldIds[v], SI() ? depths[v] : inches[v]);
  }
  Type(dialog.get(), CDlgIDFInput::kNOAAFieldIds[4], "47.75");
  Type(dialog.get(), CDlgIDFInput::kNOAAFieldIds[5], "116.75");
  MessageCollector messages;
  // No focus change is made after the longitude is typed, yet 116.75 is expected in the record, so
  // an entry in the last field must not be lost when the dialog is accepted.
  dialog->accept();
  EXPECT_TRUE(messages.Messages().empty());
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  const EIDFInputCalcs& stored = dialog->Record();
  const double expected[4] = {0.9, 1.4, 1.0, 2.8};
  for (int v = 0; v < 4; ++v) {
    // Depths get a small tolerance because dividing millimetres by 25.4 may not give the exact
    // double. The coordinates below are not converted and must match exactly.
    EXPECT_NEAR(stored.m_var[v], expected[v], 1e-12) << v;
  }
  EXPECT_EQ(stored.m_var[4], 47.75);
  EXPECT_EQ(stored.m_var[5], 116.75);
  // The curves are computed (Idaho region 1 reads the 2-year depths only): the
  // verification run's 2-year 60-minute intensity, 0.44 in/hr within 0.01.
  ASSERT_TRUE(stored.m_results.m_year2.m_computed);
  EXPECT_NEAR(stored.m_results.m_year2.m_min60, 0.44, 0.01);
}

// A depth, latitude or intensity below or above its range is refused naming the field: the
// field shows and the record keeps the value from before; a value inside is taken.
TEST_P(DlgIDFInputTest, ValuesOutsideTheirRangesAreRefused) {
  // One row per kind of data. The below and above texts lie outside the range in both unit
  // systems, so the same strings serve both runs: 1e4, for instance, exceeds 100 in/hr and 2540
  // mm/hr alike.
  const struct {
    int dataType;
    int id;
    int other;  // a field of the same kind that takes the focus
    // Index into m_var. For user data it is one more than the field's index, since m_var[0] holds
    // the recurrence: user field 0 goes with m_var[1].
    int var;
    const char* below;
    const char* inside;
    const char* above;
    double stored;
    // The two messages state the same limit in different units: 200 in is 5080 mm and 100 in/hr is
    // 2540 mm/hr. Latitude reads the same in both.
    const char* usMessage;
    const char* siMessage;
  } cases[] = {
      {IDFInputCalcs::HYDRO35, CDlgIDFInput::kHydro35FieldIds[2], CDlgIDFInput::kHydro35FieldIds[0],
       2, "-1", "2", "1e20", 2.0, "Rainfall depth must be from 0 to 200 in.",
       "Rainfall depth must be from 0 to 5080 mm."},
      {IDFInputCalcs::NOAAATLAS2, CDlgIDFInput::kNOAAFieldIds[4], CDlgIDFInput::kNOAAFieldIds[0], 4,
       "-95", "47.75", "95", 47.75, "Latitude must be from -90 to 90.",
       "Latitude must be from -90 to 90."},
      {IDFInputCalcs::USERDATA, CDlgIDFInput::kUserFieldIds[0], CDlgIDFInput::kUserFieldIds[1], 1,
       "-3", "6", "1e4", 6.0, "Rainfall intensity must be from 0 to 100 in/hr.",
       "Rainfall intensity must be from 0 to 2540 mm/hr."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.usMessage);
    EIDFInputCalcs input = Kind(c.dataType);
    input.m_state = 9;  // a NOAA region whose equations use the latitude
    input.m_region = 1;
    auto dialog = Open(input);
    Activate(dialog.get());
    // Kept as text, so the check after a refusal also covers the number format and not just the
    // value.
    const std::string before = TextOf(dialog.get(), c.id);
    MessageCollector messages;
    for (const char* refused : {c.below, c.above}) {
      Type(dialog.get(), c.id, refused);
      // Leaving the field ends the edit, so the refusal has happened before the text and the
      // record are read.
      MoveFocusTo(dialog.get(), c.other);
      EXPECT_EQ(TextOf(dialog.get(), c.id), before) << refused;
      EXPECT_EQ(dialog->Record().m_var[c.var], 0.0) << refused;
    }
    // An assertion that stops the test, because the next lines index the first two messages.
    ASSERT_EQ(messages.Messages().size(), 2u);
    EXPECT_EQ(messages.Messages()[0].text, SI() ? c.siMessage : c.usMessage);
    EXPECT_EQ(messages.Messages()[1].text, SI() ? c.siMessage : c.usMessage);
    if (SI() && c.dataType != IDFInputCalcs::NOAAATLAS2) {
      continue;  // the inside value is typed in U.S. units
    }
    Type(dialog.get(), c.id, c.inside);
    MoveFocusTo(dialog.get(), c.other);
    // The collector still holds the two earlier refusals; a count of two means that the accepted
    // value added none.
    EXPECT_EQ(messages.Messages().size(), 2u);
    EXPECT_NEAR(dialog->Record().m_var[c.var], c.stored, 1e-12);
  }
}

// A refused entry leaves the stored value exactly as it was, never the value its field
// showed converted back (0.123456789 and 1.7 in do not come back from mm exactly); OK then
// hands back every value exactly, edited or not.
TEST_P(DlgIDFInputTest, ARefusedEntryLeavesTheStoredValueExactly) {
  // The same roles as in the table above: the field typed into, the field that takes the focus,
  // and the m_var index that must not change.
  struct Case {
    int dataType;
    int id;
    int other;
    int var;
  };
  const Case cases[] = {
      {IDFInputCalcs::HYDRO35, CDlgIDFInput::kHydro35FieldIds[0], CDlgIDFInput::kHydro35FieldIds[1],
       0},
      {IDFInputCalcs::NOAAATLAS2, CDlgIDFInput::kNOAAFieldIds[0], CDlgIDFInput::kNOAAFieldIds[1],
       0},
      {IDFInputCalcs::USERDATA, CDlgIDFInput::kUserFieldIds[4], CDlgIDFInput::kUserFieldIds[3], 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dataType);
    EIDFInputCalcs input = Kind(c.dataType);
    input.m_state = 9;
    input.m_region = 1;
    bool latitude = false, longitude = false, elevation = false;
    // The flags are not read afterwards. m_var is filled after this call, so the values compared
    // at the end are the ones written here.
    input.SetRegionEquations(latitude, longitude, elevation);
    // In m_var order: four depths in inches, then latitude, longitude and elevation in hundreds of
    // feet.
    const double noaa[7] = {1.7, 2.0, 3.0, 6.0, 47.17, 122.0, 30.0};
    std::copy(std::begin(noaa), std::end(noaa), input.m_var);
    if (c.dataType == IDFInputCalcs::HYDRO35) {
      std::copy(std::begin(kHydro35Depths), std::end(kHydro35Depths), input.m_var);
      // Nine digits, so a value read back from a rounded display would differ and the exact
      // comparison below would fail.
      input.m_var[0] = 0.523456789;
    } else if (c.dataType == IDFInputCalcs::USERDATA) {
      const double intensities[5] = {6.123456789, 4.8, 4.0, 2.7, 1.7};
      // Picks the first period, 2 years. Without it the 1.7 copied from the NOAA values would stay
      // here and be taken as the recurrence.
      input.m_var[0] = 0;
      std::copy(std::begin(intensities), std::end(intensities), input.m_var + 1);
      // The intensities are written to the 2-year period as well as to m_var[1] to m_var[5], so
      // the shown values and the stored period agree when the dialog opens.
      IDFInputCalcs::EIDFInterval& year2 = input.m_results.m_year2;
      year2.m_min5 = intensities[0];
      year2.m_min10 = intensities[1];
      year2.m_min15 = intensities[2];
      year2.m_min30 = intensities[3];
      year2.m_min60 = intensities[4];
    }
    // A separate copy to compare with after OK.
    const EIDFInputCalcs before = input;
    auto dialog = Open(input);
    Activate(dialog.get());
    MessageCollector messages;
    for (const char* refused : {"-3", "1e20"}) {
      Type(dialog.get(), c.id, refused);
      MoveFocusTo(dialog.get(), c.other);
    }
    ASSERT_EQ(messages.Messages().size(), 2u);
    // Compared without a tolerance on purpose: a trip through millimetres and back could change
    // the last digits, which a tolerance would hide.
    EXPECT_EQ(dialog->Record().m_var[c.var], before.m_var[c.var]);
    PressButton(*dialog, QDialogButtonBox::Ok);
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    if (c.dataType == IDFInputCalcs::USERDATA) {
      EXPECT_EQ(dialog->Record().m_results.m_year2.m_min60, before.m_results.m_year2.m_min60);
      EXPECT_EQ(dialog->Record().m_results.m_year2.m_min5, before.m_results.m_year2.m_min5);
    } else {
      for (int v = 0; v < 7; ++v) {
        EXPECT_EQ(dialog->Record().m_var[v], before.m_var[v]) << v;
      }
    }
  }
}

TEST_P(DlgIDFInputTest, UserPeriodsKeepTheirValuesWhenTheListSwitches) {
  auto dialog = Open(Kind(IDFInputCalcs::USERDATA));
  Activate(dialog.get());
  EXPECT_EQ(TextOf(dialog.get(), CDlgIDFInput::kHeadingId), "Variables for user-specified data");
  EXPECT_EQ(TextOf(dialog.get(), CDlgIDFInput::kLabelIds[1]),
            SI() ? "5 min. (mm/hr)" : "5 min. (in/hr)");
  EXPECT_FALSE(FindControl(dialog.get(), CDlgIDFInput::kLabelIds[6])->isVisible());
  EXPECT_EQ(Find<QComboBox>(dialog.get(), CDlgIDFInput::kPeriodListId)->currentIndex(), 0);
  // The first value has more digits than the field displays, which lets the test tell the stored
  // number from the shown text.
  const char* const typed[5] = {"6.123456789", "4.8", "4", "2.7", "1.8"};
  for (int d = 0; d < 5; ++d) {
    Type(dialog.get(), CDlgIDFInput::kUserFieldIds[d], typed[d]);
  }
  Choose(dialog.get(), CDlgIDFInput::kPeriodListId, 2);  // 10 years: none stored
  // Parsed as a number so that the check does not depend on how many decimals a zero is shown
  // with.
  EXPECT_EQ(std::stod(TextOf(dialog.get(), CDlgIDFInput::kUserFieldIds[0])), 0.0);
  Choose(dialog.get(), CDlgIDFInput::kPeriodListId, 0);
  // Shown as declared: four decimals at least, six significant digits at most.
  EXPECT_EQ(TextOf(dialog.get(), CDlgIDFInput::kUserFieldIds[0]), "6.12346");
  EXPECT_EQ(TextOf(dialog.get(), CDlgIDFInput::kUserFieldIds[4]), "1.8000");
  dialog->accept();
  ASSERT_EQ(dialog->result(), QDialog::Accepted);
  const IDFInputCalcs::EIDFInterval& year2 = dialog->Record().m_results.m_year2;
  // Converts what was typed to in/hr: in SI the typed 1.8 is 1.8 / 25.4, about 0.0709 in/hr.
  const double factor = SI() ? 1.0 / 25.4 : 1.0;
  EXPECT_NEAR(year2.m_min5, 6.123456789 * factor, 1e-12);
  EXPECT_NEAR(year2.m_min60, 1.8 * factor, 1e-12);
  EXPECT_TRUE(year2.m_computed);
  // The 10-year period was visited but left at zero, so it must not get a curve.
  EXPECT_FALSE(dialog->Record().m_results.m_year10.m_computed);
  SaveScreenshot(*dialog, SI() ? "idf_input_user_si.png" : "idf_input_user_us.png");
}

TEST_P(DlgIDFInputTest, UserDataNeedOneCompletePeriod) {
  auto dialog = Open(Kind(IDFInputCalcs::USERDATA));
  {
    // Lives in its own block so that it is gone before the second collector is created.
    MessageCollector messages;
    dialog->accept();
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, kInvalidData);
    EXPECT_TRUE(dialog->isVisible());
  }
  // The 25-year period complete, the 2-year period shown and empty.
  EIDFInputCalcs input = Kind(IDFInputCalcs::USERDATA);
  // Filled directly in the results while m_var stays at its defaults, so the dialog opens on the
  // empty 2-year period. One complete period is enough, even when it is not the one shown.
  IDFInputCalcs::EIDFInterval& year25 = input.m_results.m_year25;
  year25.m_min5 = 9.0;
  year25.m_min10 = 7.2;
  year25.m_min15 = 6.0;
  year25.m_min30 = 4.2;
  year25.m_min60 = 2.7;
  auto other = Open(input);
  MessageCollector messages;
  other->accept();
  EXPECT_TRUE(messages.Messages().empty());
  EXPECT_EQ(other->result(), QDialog::Accepted);
  EXPECT_TRUE(other->Record().m_results.m_year25.m_computed);
  EXPECT_FALSE(other->Record().m_results.m_year2.m_computed);
}

TEST_P(DlgIDFInputTest, AZeroHydro35DepthIsRefusedWithTheDialogOpen) {
  EIDFInputCalcs input = Kind(IDFInputCalcs::HYDRO35);
  std::copy(std::begin(kHydro35Depths), std::end(kHydro35Depths), input.m_var);
  // The depth range starts at 0, so a zero is not out of range for the field; it is the check on
  // accepting that must refuse it.
  input.m_var[0] = 0.0;
  auto dialog = Open(input);
  EXPECT_EQ(TextOf(dialog.get(), CDlgIDFInput::kHeadingId), "Variables for HYDRO 35 data");
  EXPECT_EQ(TextOf(dialog.get(), CDlgIDFInput::kLabelIds[4]),
            SI() ? "100 yr, 15 min (mm)" : "100 yr, 15 min (in)");
  EXPECT_FALSE(FindControl(dialog.get(), CDlgIDFInput::kStateListId)->isVisible());
  MessageCollector messages;
  dialog->accept();
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text, kInvalidData);
  EXPECT_TRUE(dialog->isVisible());
  // A refused set of depths must leave no curve marked as computed.
  EXPECT_FALSE(dialog->Record().m_results.m_year2.m_computed);
  SaveScreenshot(*dialog, SI() ? "idf_input_hydro35_si.png" : "idf_input_hydro35_us.png");
}

TEST_P(DlgIDFInputTest, ARecurrenceOutsideTheListIsRefused) {
  EIDFInputCalcs input = Kind(IDFInputCalcs::USERDATA);
  input.m_var[0] = 7;  // from a damaged file
  auto dialog = Open(input);
  // In a QComboBox, -1 means that nothing is selected: the unknown recurrence is not silently
  // replaced by a listed period.
  EXPECT_EQ(Find<QComboBox>(dialog.get(), CDlgIDFInput::kPeriodListId)->currentIndex(), -1);
  MessageCollector messages;
  dialog->accept();
  ASSERT_EQ(messages.Messages().size(), 1u);
  // Compares the first 42 characters only, which is the opening sentence with its trailing space;
  // the rest of the message is left unchecked.
  EXPECT_EQ(messages.Messages()[0].text.substr(0, 42),
            "Please enter a valid recurrence interval. ");
  EXPECT_TRUE(dialog->isVisible());
}

namespace {

// A field of a kind of data typed in SI, and where the record keeps what it takes.
struct TypedField {
  int id;
  const char* typed;
  // Millimetres (of depth, or per hour) to inches; 1 for a site value, which either unit
  // system types alike.
  double perInch;
  // A function rather than an index, because depths and site values are kept in m_var while user
  // intensities are read from a period of the results.
  double (*stored)(const EIDFInputCalcs& record);
};

// The index is a template argument so that Var<0>, Var<1> and so on are plain functions that fit
// TypedField::stored.
template <int v>
double Var(const EIDFInputCalcs& record) {
  return record.m_var[v];
}

// The 10-year period's intensity of duration d (0: 5 min ... 4: 60 min).
template <int d>
double Year10(const EIDFInputCalcs& record) {
  // GetIntensities fills all five durations, so the array needs five elements even though one is
  // returned.
  double intensities[5];
  record.m_results.m_year10.GetIntensities(intensities);
  return intensities[d];
}

struct TypedSource {
  const char* name;
  int dataType;
  int state;
  int region;
  int period;  // the user data's period picked before typing
  std::vector<TypedField> fields;
};

constexpr double kMillimetresPerInch = 25.4;

// Fixes the units to SI, for tests whose typed values are millimetres only.
class DlgIDFInputSITest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    EKorvaneProject::SetUnits(true);
  }
};

}  // namespace

// Every field of every kind of data typed in an SI project is stored in U.S. units: depths and
// intensities by 25.4 mm to the inch, the site's coordinates and elevation (in hundreds of
// feet either way) as typed. The NOAA regions are those whose equations use the site values
// typed (Idaho's first: the coordinates; California's second: the elevation).
TEST_F(DlgIDFInputSITest, EveryStormFieldTypedInSIIsStoredConverted) {
  using IDFInputCalcs::HYDRO35;
  using IDFInputCalcs::NOAAATLAS2;
  using IDFInputCalcs::USERDATA;
  const auto& h = CDlgIDFInput::kHydro35FieldIds;
  const auto& n = CDlgIDFInput::kNOAAFieldIds;
  const auto& u = CDlgIDFInput::kUserFieldIds;
  const double mm = kMillimetresPerInch;
  // A row lists only fields that its state and region enable, which is why the coordinates row has
  // no n[6] and the elevation row has neither n[4] nor n[5]. State and region are 0 where the kind
  // of data does not use them.
  const TypedSource sources[] = {
      {"Hydro-35",
       HYDRO35,
       0,
       0,
       0,
       {{h[0], "13.3", mm, Var<0>},
        {h[1], "24.1", mm, Var<1>},
        {h[2], "45.72", mm, Var<2>},
        {h[3], "26.7", mm, Var<3>},
        {h[4], "50.9", mm, Var<4>},
        {h[5], "91.3", mm, Var<5>}}},
      {"NOAA Atlas 2, coordinates",
       NOAAATLAS2,
       3,
       0,
       0,
       {{n[0], "22.86", mm, Var<0>},
        {n[1], "35.56", mm, Var<1>},
        {n[2], "25.4", mm, Var<2>},
        {n[3], "71.12", mm, Var<3>},
        {n[4], "47.75", 1.0, Var<4>},
        {n[5], "116.75", 1.0, Var<5>}}},
      {"NOAA Atlas 2, elevation",
       NOAAATLAS2,
       1,
       1,
       0,
       {{n[0], "30.1", mm, Var<0>},
        {n[1], "52.3", mm, Var<1>},
        {n[2], "61.7", mm, Var<2>},
        {n[3], "110.2", mm, Var<3>},
        {n[6], "37.5", 1.0, Var<6>}}},
      {"user data",
       USERDATA,
       0,
       0,
       2,
       {{u[0], "180", mm, Year10<0>},
        {u[1], "140", mm, Year10<1>},
        {u[2], "118", mm, Year10<2>},
        {u[3], "84", mm, Year10<3>},
        {u[4], "56", mm, Year10<4>}}},
  };
  for (const TypedSource& source : sources) {
    SCOPED_TRACE(source.name);
    EIDFInputCalcs input = Kind(source.dataType);
    input.m_state = source.state;
    input.m_region = source.region;
    auto dialog = Open(input);
    Activate(dialog.get());
    if (source.dataType == USERDATA) {
      // Must come before the typing, because the fields edit the period picked at that moment;
      // here index 2, the 10-year period that Year10 reads.
      Choose(dialog.get(), CDlgIDFInput::kPeriodListId, source.period);
    }
    for (const TypedField& field : source.fields) {
      // Stops at a field that is disabled, so a wrong state or region shows up here and not as a
      // puzzling value later.
      ASSERT_TRUE(FindControl(dialog.get(), field.id)->isEnabled()) << field.typed;
      Type(dialog.get(), field.id, field.typed);
    }
    // Takes the focus off the last field typed, so its entry is finished before OK is pressed.
    MoveFocusTo(dialog.get(), source.fields.front().id);
    MessageCollector messages;
    PressButton(*dialog, QDialogButtonBox::Ok);
    EXPECT_TRUE(messages.Messages().empty());
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    const EIDFInputCalcs& record = dialog->Record();
    for (const TypedField& field : source.fields) {
      // Worked out from the typed text, independently of the dialog's own conversion: "45.72"
      // gives 45.72 / 25.4 = 1.8.
      const double hand = std::stod(field.typed) / field.perInch;
      // The tolerance is relative, so it is equally strict for a depth near 0.5 and a longitude
      // near 117. It needs a value above zero, which holds for the whole table.
      EXPECT_NEAR(field.stored(record), hand, 1e-12 * hand) << field.typed;
    }
  }
}

// The 10-year user period typed in SI (the 60-minute intensity 56 mm/hr, 2.2047 in/hr) gives a
// curve through its own intensities: at 60 min within 3 % of 2.2047 in/hr.
TEST_F(DlgIDFInputSITest, AUserPeriodTypedInSIIsFittedInInchesPerHour) {
  auto dialog = Open(Kind(IDFInputCalcs::USERDATA));
  Activate(dialog.get());
  Choose(dialog.get(), CDlgIDFInput::kPeriodListId, 2);
  const char* const typed[5] = {"180", "140", "118", "84", "56"};
  for (int d = 0; d < 5; ++d) {
    Type(dialog.get(), CDlgIDFInput::kUserFieldIds[d], typed[d]);
  }
  MoveFocusTo(dialog.get(), CDlgIDFInput::kUserFieldIds[0]);
  PressButton(*dialog, QDialogButtonBox::Ok);
  ASSERT_EQ(dialog->result(), QDialog::Accepted);
  const IDFInputCalcs::EIDFInterval& year10 = dialog->Record().m_results.m_year10;
  // Checked first, since the coefficients used below mean something only once the curve has been
  // computed.
  ASSERT_TRUE(year10.m_computed);
  const double hand = 56.0 / kMillimetresPerInch;
  // Evaluates the fitted curve a / (t + b)^m at t = 60 minutes. With 56 / 25.4 = 2.2047 the result
  // may lie between about 2.139 and 2.271 in/hr; the margin is there because a fit through five
  // points need not meet each one exactly.
  EXPECT_NEAR(year10.m_a / std::pow(60.0 + year10.m_b, year10.m_m), hand, 0.03 * hand);
}
