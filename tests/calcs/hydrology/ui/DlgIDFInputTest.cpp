#include "calcs/hydrology/ui/DlgIDFInput.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <algorithm>
#include <iterator>
#include <string>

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

const char* const kInvalidData =
    "Zero, negative numbers, and characters are not allowed.  Please enter valid data.";

EIDFInputCalcs Kind(int dataType) {
  EIDFInputCalcs input;
  input.m_dataType = dataType;
  return input;
}

std::unique_ptr<CDlgIDFInput> Open(const EIDFInputCalcs& input) {
  return OpenDialog<CDlgIDFInput>(input);
}

bool Enabled(const QWidget* dialog, int id) {
  return FindControl(dialog, id)->isEnabled();
}

// Latitude, longitude and elevation fields (with their labels) and the elevation note.
struct SiteInputs {
  bool latitude;
  bool longitude;
  bool elevation;
};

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

class DlgIDFInputTest : public ShellTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    EKorvaneProject::SetUnits(GetParam());
  }
  bool SI() const { return GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(UnitSystems, DlgIDFInputTest, ::testing::Bool());

TEST_P(DlgIDFInputTest, NOAAStateAndRegionEnableTheSiteInputsTheirEquationsUse) {
  EIDFInputCalcs input = Kind(IDFInputCalcs::NOAAATLAS2);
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

  Choose(dialog.get(), CDlgIDFInput::kRegionListId, 3);
  ExpectSiteInputs(dialog.get(), {true, false, false});
  Choose(dialog.get(), CDlgIDFInput::kRegionListId, 1);
  ExpectSiteInputs(dialog.get(), {false, false, true});
  Choose(dialog.get(), CDlgIDFInput::kStateListId, 0);
  EXPECT_EQ(regions->count(), 1);
  EXPECT_EQ(regions->currentIndex(), 0);
  EXPECT_EQ(dialog->Record().m_region, 0);
  ExpectSiteInputs(dialog.get(), {false, false, false});
  SaveScreenshot(*dialog, SI() ? "idf_input_noaa_si.png" : "idf_input_noaa_us.png");
}

TEST_P(DlgIDFInputTest, DepthsAreStoredInInchesAndSiteValuesUnconverted) {
  EIDFInputCalcs input = Kind(IDFInputCalcs::NOAAATLAS2);
  input.m_state = 3;  // Idaho, region 1
  input.m_var[6] = 70.0;
  auto dialog = Open(input);
  Activate(dialog.get());
  // The verification run's Idaho case; 25.4 mm is 1.0 in.
  const char* const depths[4] = {"22.86", "35.56", "25.4", "71.12"};
  const char* const inches[4] = {"0.9", "1.4", "1", "2.8"};
  for (int v = 0; v < 4; ++v) {
    Type(dialog.get(), CDlgIDFInput::kNOAAFieldIds[v], SI() ? depths[v] : inches[v]);
  }
  Type(dialog.get(), CDlgIDFInput::kNOAAFieldIds[4], "47.75");
  Type(dialog.get(), CDlgIDFInput::kNOAAFieldIds[5], "116.75");
  MessageCollector messages;
  dialog->accept();
  EXPECT_TRUE(messages.Messages().empty());
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  const EIDFInputCalcs& stored = dialog->Record();
  const double expected[4] = {0.9, 1.4, 1.0, 2.8};
  for (int v = 0; v < 4; ++v) {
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
  const struct {
    int dataType;
    int id;
    int other;  // a field of the same kind that takes the focus
    int var;
    const char* below;
    const char* inside;
    const char* above;
    double stored;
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
    const std::string before = TextOf(dialog.get(), c.id);
    MessageCollector messages;
    for (const char* refused : {c.below, c.above}) {
      Type(dialog.get(), c.id, refused);
      MoveFocusTo(dialog.get(), c.other);
      EXPECT_EQ(TextOf(dialog.get(), c.id), before) << refused;
      EXPECT_EQ(dialog->Record().m_var[c.var], 0.0) << refused;
    }
    ASSERT_EQ(messages.Messages().size(), 2u);
    EXPECT_EQ(messages.Messages()[0].text, SI() ? c.siMessage : c.usMessage);
    EXPECT_EQ(messages.Messages()[1].text, SI() ? c.siMessage : c.usMessage);
    if (SI() && c.dataType != IDFInputCalcs::NOAAATLAS2) {
      continue;  // the inside value is typed in U.S. units
    }
    Type(dialog.get(), c.id, c.inside);
    MoveFocusTo(dialog.get(), c.other);
    EXPECT_EQ(messages.Messages().size(), 2u);
    EXPECT_NEAR(dialog->Record().m_var[c.var], c.stored, 1e-12);
  }
}

// A refused entry leaves the stored value exactly as it was, never the value its field
// showed converted back (0.123456789 and 1.7 in do not come back from mm exactly); OK then
// hands back every value exactly, edited or not.
TEST_P(DlgIDFInputTest, ARefusedEntryLeavesTheStoredValueExactly) {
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
    input.SetRegionEquations(latitude, longitude, elevation);
    const double noaa[7] = {1.7, 2.0, 2.0, 4.0, 47.17, 122.0, 30.0};
    std::copy(std::begin(noaa), std::end(noaa), input.m_var);
    if (c.dataType == IDFInputCalcs::HYDRO35) {
      std::copy(std::begin(kHydro35Depths), std::end(kHydro35Depths), input.m_var);
      input.m_var[0] = 0.123456789;
    } else if (c.dataType == IDFInputCalcs::USERDATA) {
      const double intensities[5] = {6.123456789, 4.8, 4.0, 2.7, 1.7};
      input.m_var[0] = 0;
      std::copy(std::begin(intensities), std::end(intensities), input.m_var + 1);
      IDFInputCalcs::EIDFInterval& year2 = input.m_results.m_year2;
      year2.m_min5 = intensities[0];
      year2.m_min10 = intensities[1];
      year2.m_min15 = intensities[2];
      year2.m_min30 = intensities[3];
      year2.m_min60 = intensities[4];
    }
    const EIDFInputCalcs before = input;
    auto dialog = Open(input);
    Activate(dialog.get());
    MessageCollector messages;
    for (const char* refused : {"-3", "1e20"}) {
      Type(dialog.get(), c.id, refused);
      MoveFocusTo(dialog.get(), c.other);
    }
    ASSERT_EQ(messages.Messages().size(), 2u);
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
            SI() ? " 5 min. (mm/hr)" : " 5 min. (in/hr)");
  EXPECT_FALSE(FindControl(dialog.get(), CDlgIDFInput::kLabelIds[6])->isVisible());
  EXPECT_EQ(Find<QComboBox>(dialog.get(), CDlgIDFInput::kPeriodListId)->currentIndex(), 0);
  const char* const typed[5] = {"6.123456789", "4.8", "4", "2.7", "1.8"};
  for (int d = 0; d < 5; ++d) {
    Type(dialog.get(), CDlgIDFInput::kUserFieldIds[d], typed[d]);
  }
  Choose(dialog.get(), CDlgIDFInput::kPeriodListId, 2);  // 10 years: none stored
  EXPECT_EQ(std::stod(TextOf(dialog.get(), CDlgIDFInput::kUserFieldIds[0])), 0.0);
  Choose(dialog.get(), CDlgIDFInput::kPeriodListId, 0);
  EXPECT_EQ(TextOf(dialog.get(), CDlgIDFInput::kUserFieldIds[0]), "6.123456789");
  EXPECT_EQ(TextOf(dialog.get(), CDlgIDFInput::kUserFieldIds[4]), "1.8");
  dialog->accept();
  ASSERT_EQ(dialog->result(), QDialog::Accepted);
  const IDFInputCalcs::EIDFInterval& year2 = dialog->Record().m_results.m_year2;
  const double factor = SI() ? 1.0 / 25.4 : 1.0;
  EXPECT_NEAR(year2.m_min5, 6.123456789 * factor, 1e-12);
  EXPECT_TRUE(year2.m_computed);
  EXPECT_FALSE(dialog->Record().m_results.m_year10.m_computed);
  SaveScreenshot(*dialog, SI() ? "idf_input_user_si.png" : "idf_input_user_us.png");
}

TEST_P(DlgIDFInputTest, UserDataNeedOneCompletePeriod) {
  auto dialog = Open(Kind(IDFInputCalcs::USERDATA));
  {
    MessageCollector messages;
    dialog->accept();
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, kInvalidData);
    EXPECT_TRUE(dialog->isVisible());
  }
  // The 25-year period complete, the 2-year period shown and empty.
  EIDFInputCalcs input = Kind(IDFInputCalcs::USERDATA);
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
  EXPECT_FALSE(dialog->Record().m_results.m_year2.m_computed);
  SaveScreenshot(*dialog, SI() ? "idf_input_hydro35_si.png" : "idf_input_hydro35_us.png");
}

TEST_P(DlgIDFInputTest, ARecurrenceOutsideTheListIsRefused) {
  EIDFInputCalcs input = Kind(IDFInputCalcs::USERDATA);
  input.m_var[0] = 7;  // from a damaged file
  auto dialog = Open(input);
  EXPECT_EQ(Find<QComboBox>(dialog.get(), CDlgIDFInput::kPeriodListId)->currentIndex(), -1);
  MessageCollector messages;
  dialog->accept();
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text.substr(0, 42),
            "Please enter a valid recurrence interval. ");
  EXPECT_TRUE(dialog->isVisible());
}
