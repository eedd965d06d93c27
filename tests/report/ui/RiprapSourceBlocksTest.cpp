// The channel and weir a riprap structure takes its values from, on paper as its dialog lists
// them above its inputs: the choice, what the source gives (or that it gives nothing yet), and
// at the end the channel and weir used, "no channel" only where none is. The projects' copies
// were never transferred: what the dialog takes when it opens, a batch run and the paper take
// too, and compute the same.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/WeirCalcs.h"
#include "calcs/profiles/ProfileDatabase.h"
#include "calcs/protection/RiprapCalcs.h"
#include "calcs/protection/RiprapTakenValues.h"
#include "calcs/protection/ui/DlgRiprap.h"
#include "core/KorvaneProject.h"
#include "report/RecordingReportEngine.h"
#include "report/ReportGenerator.h"
#include "tavikutil/SpreadSheetTavik.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"
#include "tests/report/ReportTestSupport.h"

using ChannelCalcs::EChannelCalcs;
using KorvaneProject::EKorvaneProject;
using RiprapCalcs::ERiprapCalcs;

namespace {

// The weir's flow: Q = C L H^1.5 = 3.1 x 20 ft x (1.5 ft)^1.5.
const double kWeirFlow = 3.1 * 20.0 * std::pow(1.5, 1.5);  // 113.901 cfs

// A 10-ft trapezoid (Z 2, S 0.005, n 0.035) carrying 250 cfs.
void MakeOwnChannel(EChannelCalcs& channel) {
  channel.SetChannelType(ChannelCalcs::TRAPEZOIDAL);
  channel.SetChannelWidth(10.0);
  channel.SetSideSlope1(2.0);
  channel.SetSideSlope2(2.0);
  channel.SetManningsN(0.035);
  channel.SetLongSlope(0.005);
  channel.SetFlow(250.0);
}

EChannelCalcs& Pipe() {
  return *EKorvaneProject::GetCalc<EChannelCalcs>(0, ZovCalcs::CHANNEL);
}

// The project's 3-ft culvert pipe (n 0.013, S 0.01) at 21 cfs and its 20-ft weir (C 3.1) at a
// head of 1.5 ft.
void AddSources() {
  EChannelCalcs& pipe = *EKorvaneProject::GetCalc<EChannelCalcs>(
      EKorvaneProject::AddCalc(ZovCalcs::CHANNEL), ZovCalcs::CHANNEL);
  pipe.SetName("Culvert Pipe");
  pipe.SetChannelType(ChannelCalcs::CIRCULAR);
  pipe.SetPipeDiameter(3.0);
  pipe.SetManningsN(0.013);
  pipe.SetLongSlope(0.01);
  pipe.SetFlow(21.0);
  ASSERT_TRUE(pipe.Compute());
  WeirCalcs::EWeirCalcs& weir = *EKorvaneProject::GetCalc<WeirCalcs::EWeirCalcs>(
      EKorvaneProject::AddCalc(ZovCalcs::WEIR), ZovCalcs::WEIR);
  weir.SetName("Project weir");
  weir.SetWeirType(WeirCalcs::kRectangular);
  weir.SetCoeff(3.1);
  weir.SetLength(20.0);
  weir.SetHead(1.5);
  weir.SetSolveFor(WeirCalcs::kSolveForFlow);
  ASSERT_TRUE(weir.Compute());
}

// The project's trapezoidal ditch, second in its channel list: the own channel's section at
// 250 cfs.
void AddDitch() {
  EChannelCalcs& ditch = *EKorvaneProject::GetCalc<EChannelCalcs>(
      EKorvaneProject::AddCalc(ZovCalcs::CHANNEL), ZovCalcs::CHANNEL);
  ditch.SetName("North Ditch");
  MakeOwnChannel(ditch);
  ASSERT_TRUE(ditch.Compute());
}

// A structure on the ditch, its copies never transferred.
void OnTheDitch(ERiprapCalcs& riprap) {
  AddDitch();
  riprap.SetSelChannel(ERiprapCalcs::kFirstProjectSource + 1);
}

// The values the dialog takes on its transfer buttons.
void TakeSources(ERiprapCalcs& riprap) {
  riprap.TransferChannelValues();
  riprap.TransferWeirValues();
  for (const RiprapCalcs::TakenSource source :
       {RiprapCalcs::TakenSource::kChannel, RiprapCalcs::TakenSource::kWeir}) {
    RiprapCalcs::TakeSourceValues(riprap, RiprapCalcs::HandedSourceValues(riprap), source, true);
  }
}

// A riprap structure, the lines its paper prints at its end, and those it must not print.
struct SourceCase {
  const char* name;
  int type;
  std::function<void(ERiprapCalcs&)> setUp;
  std::vector<std::string> endLines;
  std::vector<std::string> absent;
  double weirFlow = kWeirFlow;  // an embankment's, as its weir block prints it (cfs)
};

const std::vector<SourceCase>& SourceCases() {
  static const std::vector<SourceCase> cases = {
      {"EmbankmentOnItsOwnChannelAndAProjectWeir",
       ERiprapCalcs::EMBANKMENT,
       [](ERiprapCalcs& riprap) {
         MakeOwnChannel(riprap.Channel());
         riprap.SetSelWeir(ERiprapCalcs::kFirstProjectSource);
         riprap.Embankment().SetEmbankmentSlope(3.0);
       },
       {"Report for channel: Channel Analysis", "Name of Selected Weir: Project weir"},
       {"No channel used in calculations", "Insufficient Information for Weir Calculator"}},
      // A 90-degree V-notch (C 2.5) has no crest: Q = C H^2.5 = 2.5 x (1.5 ft)^2.5 = 6.889 cfs,
      // and neither the grid nor the paper gives a length.
      {"EmbankmentOnAProjectVNotchWeir",
       ERiprapCalcs::EMBANKMENT,
       [](ERiprapCalcs& riprap) {
         WeirCalcs::EWeirCalcs& weir = *EKorvaneProject::GetCalc<WeirCalcs::EWeirCalcs>(
             EKorvaneProject::FindCalcOfType(0, ZovCalcs::WEIR), ZovCalcs::WEIR);
         weir.SetWeirType(WeirCalcs::kVNotch90);
         weir.SetCoeff(2.5);
         ASSERT_TRUE(weir.Compute());
         MakeOwnChannel(riprap.Channel());
         riprap.SetSelWeir(ERiprapCalcs::kFirstProjectSource);
         riprap.Embankment().SetEmbankmentSlope(3.0);
       },
       {"Report for channel: Channel Analysis", "Name of Selected Weir: Project weir"},
       {"Length: 20.000 ft", "Length: 6.096 m"},
       2.5 * std::pow(1.5, 2.5)},
      {"EmbankmentOnAFailingPipeAndAProjectWeir",
       ERiprapCalcs::EMBANKMENT,
       [](ERiprapCalcs& riprap) {
         riprap.SetSelChannel(ERiprapCalcs::kFirstProjectSource);
         riprap.SetSelWeir(ERiprapCalcs::kFirstProjectSource);
         riprap.Embankment().SetEmbankmentSlope(3.0);
         TakeSources(riprap);
         Pipe().SetFlow(2100.0);
         EXPECT_FALSE(Pipe().Compute());
       },
       {"Name of Selected Channel: Culvert Pipe", "Name of Selected Weir: Project weir"},
       {"No channel used in calculations"}},
      // The apron's own 21 cfs under a channel of 250 cfs that it took nothing from.
      {"ApronUnderItsOwnChannel",
       ERiprapCalcs::CULVERT_APRON,
       [](ERiprapCalcs& riprap) {
         MakeOwnChannel(riprap.Channel());
         riprap.CulvertApron().SetCulvertFlow(21.0);
         riprap.CulvertApron().SetDiameter(2.0);
         riprap.CulvertApron().SetNormalDepth(1.0);
       },
       {"Report for channel: Channel Analysis"},
       {"No channel used in calculations"}},
      {"CheckDamsOnTheirOwnChannel",
       ERiprapCalcs::CHECK_DAMS_DROP,
       [](ERiprapCalcs& riprap) { MakeOwnChannel(riprap.Channel()); },
       {"Report for channel: Channel Analysis"},
       {"No channel used in calculations"}},
      // The pipe then given more than it carries: the apron's taken rows are marked.
      {"ApronOnAFailingPipe",
       ERiprapCalcs::CULVERT_APRON,
       [](ERiprapCalcs& riprap) {
         riprap.SetSelChannel(ERiprapCalcs::kFirstProjectSource);
         TakeSources(riprap);
         Pipe().SetFlow(2100.0);
         EXPECT_FALSE(Pipe().Compute());
       },
       {"Name of Selected Channel: Culvert Pipe"},
       {"No channel used in calculations"}},
      // Every other structure that takes a channel, on the project's ditch.
      {"RevetmentOnTheDitch",
       ERiprapCalcs::REVETMENT,
       OnTheDitch,
       {"Name of Selected Channel: North Ditch"},
       {"No channel used in calculations", "Insufficient Information for Channel Calculator"}},
      {"PierOnTheDitch",
       ERiprapCalcs::PIER,
       OnTheDitch,
       {"Name of Selected Channel: North Ditch"},
       {"No channel used in calculations", "Insufficient Information for Channel Calculator"}},
      {"AbutmentOnTheDitch",
       ERiprapCalcs::ABUTMENT,
       OnTheDitch,
       {"Name of Selected Channel: North Ditch"},
       {"No channel used in calculations", "Insufficient Information for Channel Calculator"}},
      {"SpurOnTheDitch",
       ERiprapCalcs::SPUR,
       OnTheDitch,
       {"Name of Selected Channel: North Ditch"},
       {"No channel used in calculations", "Insufficient Information for Channel Calculator"}},
      {"OpenBottomCulvertOnTheDitch",
       ERiprapCalcs::BOTTOMLESS_CULVERT,
       OnTheDitch,
       {"Name of Selected Channel: North Ditch"},
       {"No channel used in calculations", "Insufficient Information for Channel Calculator"}},
      {"CheckDamsOnTheDitch",
       ERiprapCalcs::CHECK_DAMS_DROP,
       OnTheDitch,
       {"Name of Selected Channel: North Ditch"},
       {"No channel used in calculations", "Insufficient Information for Channel Calculator"}},
      {"ApronOnThePipe",
       ERiprapCalcs::CULVERT_APRON,
       [](ERiprapCalcs& riprap) { riprap.SetSelChannel(ERiprapCalcs::kFirstProjectSource); },
       {"Name of Selected Channel: Culvert Pipe"},
       {"No channel used in calculations"}},
      {"EmbankmentOnTheDitchAndAProjectWeir",
       ERiprapCalcs::EMBANKMENT,
       [](ERiprapCalcs& riprap) {
         OnTheDitch(riprap);
         riprap.SetSelWeir(ERiprapCalcs::kFirstProjectSource);
         riprap.Embankment().SetEmbankmentSlope(3.0);
       },
       {"Name of Selected Channel: North Ditch", "Name of Selected Weir: Project weir"},
       {"No channel used in calculations", "Insufficient Information for Weir Calculator",
        "Insufficient Information for Channel Calculator"}},
  };
  return cases;
}

// A line of the dialog's rows or the paper: the caption, and the value with its unit.
struct Listed {
  std::string caption;
  std::string value;
  std::string unit;
};

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

// The dialog's rows above the structure's inputs, buttons left out.
std::vector<Listed> DialogSourceRows(const CSpreadSheetTavik& grid) {
  std::vector<Listed> rows;
  for (int row = 1; row < grid.GetRowCount() && grid.GetItemText(row, 0) != "Input Parameters";
       ++row) {
    if (!Trimmed(grid.GetItemText(row, 0)).empty()) {
      rows.push_back(
          {Trimmed(grid.GetItemText(row, 0)), grid.GetItemText(row, 1), grid.GetItemText(row, 2)});
    }
  }
  return rows;
}

// The paper's lines above the structure's inputs, each split into its caption and what follows
// it; a line without ": " is its caption alone.
std::vector<Listed> PrintedSourceLines(const std::vector<std::string>& section) {
  std::vector<Listed> lines;
  for (std::size_t i = 2; i < section.size() && section[i] != "Input Parameters"; ++i) {
    const std::size_t colon = section[i].find(": ");
    lines.push_back(colon == std::string::npos
                        ? Listed{section[i], "", ""}
                        : Listed{section[i].substr(0, colon), section[i].substr(colon + 2), ""});
  }
  return lines;
}

class RiprapSourceProjectTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    EKorvaneProject::ResetAll();
    ProfileDatabase::InitProfileDatabase();
  }
};

class RiprapSourceBlocksTest : public RiprapSourceProjectTest,
                               public ::testing::WithParamInterface<SourceCase> {};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Cases, RiprapSourceBlocksTest, ::testing::ValuesIn(SourceCases()),
                         [](const ::testing::TestParamInfo<SourceCase>& info) {
                           return std::string(info.param.name);
                         });

// The paper prints the channel and weir rows the dialog lists above the inputs, each with its
// caption, value and unit, and ends naming the channel and weir used.
TEST_P(RiprapSourceBlocksTest, ThePaperPrintsTheSourcesTheDialogLists) {
  const SourceCase& c = GetParam();
  AddSources();
  const int index = EKorvaneProject::AddCalc(ZovCalcs::RIPRAP);
  ERiprapCalcs& riprap = *EKorvaneProject::GetCalc<ERiprapCalcs>(index, ZovCalcs::RIPRAP);
  riprap.SetName("Structure");
  riprap.SetStructureType(c.type);
  c.setUp(riprap);
  for (const bool si : {false, true}) {
    SCOPED_TRACE(si ? "SI" : "U.S.");
    EKorvaneProject::SetUnits(si);
    Report::ERecordingReportEngine engine(Report::ReportFormat::kPdf);
    Report::EReportGenerator report(engine);
    TestSupport::TempDir folder;
    std::string path;
    ASSERT_TRUE(report.CreateReport({&riprap}, folder.File("report"), false, path));
    const std::vector<std::string> section =
        ReportTest::SectionTexts(engine.Trace(), "\\nRiprap Analysis: ", "Structure");
    const std::vector<Listed> printed = PrintedSourceLines(section);

    RiprapDlg::CDlgRiprap dialog(riprap, index);
    dialog.show();
    SettleEventLoop();
    const std::vector<Listed> listed = DialogSourceRows(*dialog.Grid());
    // A batch run computes the analysis the dialog opened: the same inputs, copies and results.
    {
      ERiprapCalcs batch = riprap;
      const TestSupport::MessageCollector quiet;
      batch.Compute();
      EXPECT_EQ(TestSupport::FirstCardDifference(TestSupport::Written(batch),
                                                 TestSupport::Written(dialog.WorkingCopy()), 0.0),
                "");
    }
    if (!si) {
      SaveScreenshot(dialog, std::string("riprap_sources_") + c.name + ".png");
    }
    ASSERT_EQ(printed.size(), listed.size());
    for (std::size_t i = 0; i < listed.size(); ++i) {
      SCOPED_TRACE(listed[i].caption);
      EXPECT_EQ(printed[i].caption, listed[i].caption);
      char* end = nullptr;
      const double shown = std::strtod(listed[i].value.c_str(), &end);
      const std::string unit = listed[i].unit.empty() ? "" : " " + listed[i].unit;
      if (listed[i].value.empty() || *end != '\0') {
        EXPECT_EQ(printed[i].value, listed[i].value + unit);
        continue;
      }
      // The number shown, to the decimals of either, and its unit.
      const std::size_t blank = printed[i].value.find(' ');
      EXPECT_NEAR(std::stod(printed[i].value), shown, 0.0005);
      EXPECT_EQ(blank == std::string::npos ? std::string() : printed[i].value.substr(blank), unit);
    }
    for (const std::string& line : c.endLines) {
      EXPECT_TRUE(ReportTest::Has(section, line)) << line;
    }
    for (const std::string& line : c.absent) {
      EXPECT_FALSE(ReportTest::Has(section, line)) << line;
    }
    if (c.type == ERiprapCalcs::EMBANKMENT) {
      // 0.0283168 cms per cfs.
      EXPECT_NEAR(std::stod(ReportTest::LinesFrom(section, "Select Weir: Project weir", 2)
                                .back()
                                .substr(std::string("Design Flow: ").size())),
                  c.weirFlow * (si ? 0.0283168466 : 1.0), 0.0005);
      // The coefficient in the form its unit system uses, as the embankment's own shows it:
      // Q = C L H^1.5 (or C H^2.5) in m^3/s from metres needs C 0.3048^3 / 0.3048^2.5, about
      // 0.552 C.
      const double coefficient =
          EKorvaneProject::GetCalc<WeirCalcs::EWeirCalcs>(
              EKorvaneProject::FindCalcOfType(0, ZovCalcs::WEIR), ZovCalcs::WEIR)
              ->GetCoeff() *
          (si ? std::sqrt(0.3048) : 1.0);
      EXPECT_NEAR(std::stod(ReportTest::LinesFrom(section, "Select Weir: Project weir", 3)
                                .back()
                                .substr(std::string("Weir Coefficient: ").size())),
                  coefficient, 0.001);
    }
  }
}

// A structure whose own channel is not entered uses none: the paper prints no channel block
// and says so at its end.
TEST_F(RiprapSourceProjectTest, AStructureWithoutAChannelSaysNoneIsUsed) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::RIPRAP);
  ERiprapCalcs& riprap = *EKorvaneProject::GetCalc<ERiprapCalcs>(index, ZovCalcs::RIPRAP);
  riprap.SetName("Structure");
  riprap.SetStructureType(ERiprapCalcs::CULVERT_APRON);
  riprap.CulvertApron().SetCulvertFlow(21.0);
  riprap.CulvertApron().SetDiameter(2.0);
  riprap.CulvertApron().SetNormalDepth(1.0);
  Report::ERecordingReportEngine engine(Report::ReportFormat::kPdf);
  Report::EReportGenerator report(engine);
  TestSupport::TempDir folder;
  std::string path;
  ASSERT_TRUE(report.CreateReport({&riprap}, folder.File("report"), false, path));
  const std::vector<std::string> section =
      ReportTest::SectionTexts(engine.Trace(), "\\nRiprap Analysis: ", "Structure");
  ASSERT_FALSE(section.empty());
  EXPECT_FALSE(ReportTest::Has(section, "Channel Parameters"));
  EXPECT_EQ(section.back(), "No channel used in calculations");
}

// The embankment of the road crest (120 ft, C 3.1, a head of 0.85 ft: Q = 3.1 x 120 x
// 0.85^1.5 = 291.522 cfs) whose file holds empty copies: a batch run and the paper take the
// weir's values as the dialog does when it opens, and the paper prints the results.
TEST_F(RiprapSourceProjectTest, AnEmbankmentPrintsTheWeirItWasComputedFrom) {
  TestSupport::ScratchFile file(
      TestSupport::ReadWholeFile(TestSupport::TestDataPath("riprap/embankment_from_weir.kvn")));
  ASSERT_TRUE(EKorvaneProject::Read(file.get()));
  const int index = EKorvaneProject::FindCalcOfType(0, ZovCalcs::RIPRAP);
  ERiprapCalcs& riprap = *EKorvaneProject::GetCalc<ERiprapCalcs>(index, ZovCalcs::RIPRAP);
  const double flow = 3.1 * 120.0 * std::pow(0.85, 1.5);

  RiprapDlg::CDlgRiprap dialog(riprap, index);
  dialog.show();
  SettleEventLoop();
  EXPECT_NEAR(dialog.WorkingCopy().Embankment().GetTotalDischarge(), flow, 1e-5);
  ASSERT_GT(dialog.WorkingCopy().Embankment().GetD50(), 0.0);
  ERiprapCalcs batch = riprap;
  {
    const TestSupport::MessageCollector quiet;
    EXPECT_TRUE(batch.Compute());
  }
  EXPECT_EQ(TestSupport::FirstCardDifference(TestSupport::Written(batch),
                                             TestSupport::Written(dialog.WorkingCopy()), 0.0),
            "");

  Report::ERecordingReportEngine engine(Report::ReportFormat::kPdf);
  Report::EReportGenerator report(engine);
  TestSupport::TempDir folder;
  std::string path;
  ASSERT_TRUE(report.CreateReport({&riprap}, folder.File("report"), false, path));
  const std::vector<std::string> section =
      ReportTest::SectionTexts(engine.Trace(), "\\nRiprap Analysis: ", riprap.GetName());
  ASSERT_FALSE(section.empty());
  EXPECT_FALSE(ReportTest::Has(section, "Insufficient Information for Weir Calculator"));
  EXPECT_FALSE(ReportTest::Has(section, "Results will be shown when all the input is entered"));
  const std::vector<std::string> discharge =
      ReportTest::LinesFrom(section, "Select Weir: Road Crest", 2);
  ASSERT_EQ(discharge.size(), 2u);
  EXPECT_NEAR(std::stod(discharge.back().substr(std::string("Design Flow: ").size())), flow,
              0.0005);
}
