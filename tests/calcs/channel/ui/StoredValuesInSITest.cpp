// Opening an analysis's dialog in SI and pressing OK leaves the project file as it was:
// a field nobody edited hands back its stored value, never the rounded text it shows.
// A field that is edited converts the typed number once, and only its card (with the
// results computed from it) changes.
#include <QPushButton>
#include <functional>
#include <set>
#include <sstream>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/NoSlopeInletCalc.h"
#include "calcs/channel/WeirCalcs.h"
#include "calcs/channel/ui/DlgChannelCalculations.h"
#include "calcs/channel/ui/DlgIrregTWChannel.h"
#include "calcs/channel/ui/DlgNoSlopeInlet.h"
#include "calcs/channel/ui/DlgWeirCalculator.h"
#include "core/KorvaneProject.h"
#include "kit/DlgXYSeries.h"
#include "tests/calcs/channel/ui/ChannelUiTestSupport.h"
#include "tests/common/TestSupport.h"

using ChannelCalcs::EChannelCalcs;
using KorvaneProject::EKorvaneProject;
using namespace ChannelUiTest;

namespace {

// The project as it would be saved, one line per entry.
std::vector<std::string> SavedLines() {
  TestSupport::ScratchFile file;
  EXPECT_TRUE(EKorvaneProject::Write(file.get()));
  std::vector<std::string> lines;
  std::istringstream in(file.Contents());
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

// The dialog's OK button, in its button box or on its own.
void PressOk(QWidget& dialog) {
  if (dialog.findChild<QDialogButtonBox*>() != nullptr) {
    PressButton(dialog, QDialogButtonBox::Ok);
    return;
  }
  for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
    if (button->text() == QStringLiteral("OK")) {
      button->click();
      return;
    }
  }
  ADD_FAILURE() << "no OK button";
}

// The card's keyword; empty for a line of a number list.
std::string Keyword(const std::string& line) {
  std::istringstream in(line);
  std::string keyword;
  in >> keyword;
  return keyword.find_first_not_of("0123456789.-") == std::string::npos ? std::string() : keyword;
}

// A trapezoid whose flow of 45 cfs shows as 1.274 cms.
void AddTrapezoid() {
  auto* channel = EKorvaneProject::GetCalc<EChannelCalcs>(
      EKorvaneProject::AddCalc(ZovCalcs::CHANNEL), ZovCalcs::CHANNEL);
  channel->SetChannelType(ChannelCalcs::TRAPEZOIDAL);
  channel->SetSideSlope1(3.0);
  channel->SetSideSlope2(3.0);
  channel->SetChannelWidth(4.0);
  channel->SetLongSlope(0.005);
  channel->SetManningsN(0.03);
  channel->SetSolveFor(1);
  channel->SetFlow(45.0);
  channel->Calculate(true);
}

// A compound cross section with a depth of 6 ft given (1.829 m shown).
void AddCrossSection() {
  auto* channel = EKorvaneProject::GetCalc<EChannelCalcs>(
      EKorvaneProject::AddCalc(ZovCalcs::CHANNEL), ZovCalcs::CHANNEL);
  channel->SetChannelType(ChannelCalcs::CROSS_SECTION);
  channel->SetLongSlope(0.0012345);
  ChannelCalcs::EIrregularChannelData& section = channel->GetCrossSection();
  section.slope = 0.0012345;
  section.pointCount = 5;
  section.stations = {0.0, 20.0, 30.0, 40.0, 60.0};
  section.elevations = {10.0, 5.0, 0.0, 5.0, 10.0};
  section.mannings = {0.045, 0.03, 0.03, 0.045, 0.0};
  channel->GetTailwaterChannel().channelSlope = 0.0012345;
  channel->SetSolveFor(0);
  channel->SetChannelDepth(6.0);
  channel->Calculate(true);
}

// A sharp-crested weir with a head of 1.3 ft given (0.396 m shown).
void AddWeir() {
  auto* weir = EKorvaneProject::GetCalc<WeirCalcs::EWeirCalcs>(
      EKorvaneProject::AddCalc(ZovCalcs::WEIR), ZovCalcs::WEIR);
  weir->SetLength(7.3);
  weir->SetCoeff(3.33);
  weir->SetSolveFor(0);
  weir->SetHead(1.3);
  weir->Compute();
}

void AddInlet() {
  auto* inlet = EKorvaneProject::GetCalc<NoSlopeCalc::ENoSlopeCalc>(
      EKorvaneProject::AddCalc(ZovCalcs::NOSLOPE), ZovCalcs::NOSLOPE);
  inlet->m_rainfallIntensity = 6.7;
  inlet->m_deckWidth = 41.3;
  inlet->m_crossSlope = 0.02;
  inlet->m_topWidth = 7.7;
}

// Feet against cfs, with the SI labels that the editor records once it has shown them.
void AddSeries() {
  XYSeries::EXYSeries& series = EKorvaneProject::ProjectSeries();
  series.SetXUnits("ft");
  series.SetYUnits("cfs");
  series.SetXConvert("m");
  series.SetYConvert("cms");
  series.SetConvertUnits(true);
  series.SetXValues({1.1, 2.3, 3.7});
  series.SetYValues({45.0, 47.3, 53.9});
}

struct DialogCase {
  const char* name;
  std::function<void()> add;
  // Opens the dialog on the project's first analysis (or its x/y series).
  std::function<bool()> open;
  // The edit made in the open dialog, the card it changes (empty: a line of a number
  // list) and the number that line holds then, in U.S. customary units.
  std::function<void(QWidget* dialog)> edit;
  const char* editedKeyword;
  const char* editedNumber;
  // Cards computed from the inputs.
  std::set<std::string> results;
};

void PrintTo(const DialogCase& c, std::ostream* out) {
  *out << c.name;
}

const std::set<std::string> kChannelResults = {"FLOW",
                                               "DEPTH",
                                               "HYDRADIUS",
                                               "CALCMAXSHEARSTRESS",
                                               "AREAOFFLOW",
                                               "AVEVELOCITY",
                                               "WETTEDPERIMETER",
                                               "CALCAVGSHEARSTRESS",
                                               "TOPWIDTH",
                                               "FROUDE",
                                               "CRITICALDEPTH",
                                               "CRITICALTOPWIDTH",
                                               "CRITICALVELOCITY",
                                               "CRITICALSLOPE",
                                               "MANNINGS",
                                               "STABILITYFACTOR"};

std::vector<DialogCase> Cases() {
  return {
      {"ChannelWithItsFlowGiven", AddTrapezoid, [] { return EditChannelCalc(0); },
       [](QWidget* dialog) { Type(dialog, ChannelDlg::CDlgChannelCalculations::kWidth, "0.9144"); },
       "WIDTH", "3.000000", kChannelResults},
      {"CrossSectionWithItsDepthGiven", AddCrossSection, [] { return EditChannelCalc(0); },
       [](QWidget* dialog) { Type(dialog, ChannelDlg::CDlgChannelCalculations::kDepth, "1.524"); },
       "DEPTH", "5.000000", kChannelResults},
      {"CrossSectionEditor",
       AddCrossSection,
       [] { return EditChannelInBatch(0, 1); },
       [](QWidget* dialog) {
         TypeInGridCell(*Find<CSpreadSheetTavik>(dialog, Tailwater::CDlgIrregTWChannel::kGrid), 2,
                        1, "6.4008");
       },
       "STATION",
       " 21.000000 ",
       {}},
      {"Weir",
       AddWeir,
       [] { return EditWeirCalc(0); },
       [](QWidget* dialog) { Type(dialog, WeirDlg::CDlgWeirCalculator::kLengthId, "3.048"); },
       "WEIRLENGTH",
       "10.000000",
       {"WEIRFLOW"}},
      {"HorizontalGradeInlet",
       AddInlet,
       [] { return EditNoSlopeCalc(0); },
       [](QWidget* dialog) {
         TypeInGridCell(*Find<CSpreadSheetTavik>(dialog, NoSlopeDlg::CDlgNoSlopeInlet::kGridId), 4,
                        1, "3.048");
       },
       "DECKWIDTH",
       "10.000000",
       {}},
      {"XYSeriesEditor",
       AddSeries,
       [] { return EditXYSeries(EKorvaneProject::ProjectSeries()); },
       [](QWidget* dialog) {
         TypeInGridCell(*Find<CSpreadSheetTavik>(dialog, XYSeries::CDlgXYSeries::kGridId), 1, 1,
                        "0.6096");
       },
       "",
       "2.000000",
       {"CONVERTUNITS"}},
  };
}

class StoredValuesInSI : public ChannelDialogTest,
                         public ::testing::WithParamInterface<DialogCase> {
 protected:
  // Opens the dialog, edits it (when asked) and presses OK; the project as saved then.
  std::vector<std::string> SaveAfterOk(bool edit) {
    const DialogCase& c = GetParam();
    AnswerNextDialog([&c, edit](QWidget* dialog) {
      if (edit) {
        c.edit(dialog);
        SettleEventLoop();
      }
      PressOk(*dialog);
    });
    EXPECT_TRUE(c.open());
    return SavedLines();
  }
};

TEST_P(StoredValuesInSI, OkWithoutEditsLeavesTheFileByteIdentical) {
  GetParam().add();
  EKorvaneProject::SetUnits(true);
  const std::vector<std::string> before = SavedLines();
  EXPECT_EQ(SaveAfterOk(false), before);
  // A second pass keeps it so: nothing drifts from one opening to the next.
  EXPECT_EQ(SaveAfterOk(false), before);
}

TEST_P(StoredValuesInSI, AnEditChangesOnlyTheEditedCardAndWhatIsComputedFromIt) {
  const DialogCase& c = GetParam();
  c.add();
  EKorvaneProject::SetUnits(true);
  const std::vector<std::string> before = SavedLines();
  const std::vector<std::string> after = SaveAfterOk(true);
  ASSERT_EQ(after.size(), before.size());
  bool editedSeen = false;
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (after[i] == before[i]) {
      continue;
    }
    const std::string keyword = Keyword(after[i]);
    if (keyword == c.editedKeyword) {
      // The typed number converted once (0.3048 m to the foot).
      EXPECT_NE((after[i] + " ").find(c.editedNumber), std::string::npos) << after[i];
      editedSeen = true;
      continue;
    }
    EXPECT_TRUE(c.results.count(keyword) == 1) << "changed: " << before[i] << " -> " << after[i];
  }
  EXPECT_TRUE(editedSeen);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, StoredValuesInSI, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<DialogCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
