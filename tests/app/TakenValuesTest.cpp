// Analyses that take another analysis's values, after that source changed: the window's
// save, a batch recompute of it (-openrunsave, which must leave the same bytes) and the
// report of the saved project. Each taker either holds what its source now gives, or keeps
// what it took and names, on standard error and in the report beside the value, each value
// that differs from its source, with what the source gives. One row per taker.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QProcess>
#include <QTreeWidget>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/TreeBar.h"
#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/DitchInletCalcs.h"
#include "calcs/channel/WeirCalcs.h"
#include "calcs/channel/ui/DlgDitchInletCalc.h"
#include "calcs/hydrology/RationalCalcs.h"
#include "calcs/hydrology/ui/DlgRationalCalculations.h"
#include "calcs/protection/LiningCalcs.h"
#include "calcs/protection/RiprapCalcs.h"
#include "calcs/protection/RiprapTakenValues.h"
#include "calcs/protection/ui/DlgLining.h"
#include "calcs/protection/ui/DlgRiprap.h"
#include "core/KorvaneProject.h"
#include "kit/EditorRegistry.h"
#include "report/RecordingReportEngine.h"
#include "report/ReportGenerator.h"
#include "tavikutil/SpreadSheetTavik.h"
#include "tests/calcs/channel/ui/ChannelUiTestSupport.h"
#include "tests/calcs/hydrology/RationalPipeCase.h"
#include "tests/calcs/hydrology/ui/TimeDialogTestSupport.h"
#include "tests/common/SectionChannelCase.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

using ChannelCalcs::EChannelCalcs;
using KorvaneProject::EKorvaneProject;
using RiprapCalcs::ERiprapCalcs;

namespace {

constexpr const char* kChannelName = "North Ditch";
constexpr const char* kWeirName = "Spillway";

// The project's analysis of the type and name.
template <typename Calc>
Calc& Named(const std::string& name, int type) {
  Calc* found = nullptr;
  for (int i = 0; i < EKorvaneProject::GetNumCalcs() && found == nullptr; ++i) {
    Calc* calc = EKorvaneProject::GetCalc<Calc>(i, type);
    found = calc != nullptr && calc->GetName() == name ? calc : nullptr;
  }
  EXPECT_NE(found, nullptr) << name;
  return *found;
}

EChannelCalcs& Channel() {
  return Named<EChannelCalcs>(kChannelName, ZovCalcs::CHANNEL);
}

WeirCalcs::EWeirCalcs& Weir() {
  return Named<WeirCalcs::EWeirCalcs>(kWeirName, ZovCalcs::WEIR);
}

// The analysis's block as it was read equals its block computed again on its sources as
// they now stand.
template <typename Calc>
void ExpectSavedAsRecomputed(const std::string& name, int type) {
  Calc& calc = Named<Calc>(name, type);
  Calc recomputed = calc;
  recomputed.Compute();
  TestSupport::ScratchFile read;
  TestSupport::ScratchFile again;
  ASSERT_TRUE(calc.WriteToFile(read.get()));
  ASSERT_TRUE(recomputed.WriteToFile(again.get()));
  EXPECT_EQ(read.Contents(), again.Contents());
}

// A value as its riprap row shows it, at three decimals, with its unit.
std::string Quantity(double value, const char* unit) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 3);
  return std::string(text, end.ptr) + " " + unit;
}

// A value that a taker keeps and names: its caption, and what its source now gives.
struct KeptValue {
  const char* caption;
  std::function<std::string()> given;  // "1.846 ft"
  bool weir = false;
};

std::string ChannelDepth() {
  return Quantity(Channel().GetChannelDepth(), "ft");
}
std::string ChannelVelocity() {
  return Quantity(Channel().GetVelocity(), "ft/s");
}
std::string ChannelTopWidth() {
  return Quantity(Channel().GetTopWidth(), "ft");
}
std::string ChannelArea() {
  return Quantity(Channel().GetFlowArea(), "ft^2");
}

// A taker: its analysis's kind and name; how it is added, taking its source as its
// dialog's OK leaves it; and either the values it keeps and names, or the check that it
// holds what its source now gives.
struct Taker {
  const char* kind;
  const char* name;
  std::function<void()> add;
  std::vector<KeptValue> named;
  std::function<void()> holdsPresent;
};

// A riprap analysis of the structure on the project channel and weir, whose dialog took
// their values (the weir's by its button).
std::function<void()> AddRiprap(const char* name, int type,
                                const std::function<void(ERiprapCalcs&)>& choose = {}) {
  return [name, type, choose] {
    const int index = EKorvaneProject::AddCalc(ZovCalcs::RIPRAP);
    ERiprapCalcs& riprap = *EKorvaneProject::GetCalc<ERiprapCalcs>(index, ZovCalcs::RIPRAP);
    riprap.SetName(name);
    riprap.SetStructureType(type);
    if (choose) {
      choose(riprap);
    }
    riprap.SetSelChannel(ERiprapCalcs::kFirstProjectSource);
    riprap.SetSelWeir(ERiprapCalcs::kFirstProjectSource);
    riprap.TransferChannelValues();
    riprap.TransferWeirValues();
    const RiprapCalcs::SourceValues handed = RiprapCalcs::HandedSourceValues(riprap);
    RiprapCalcs::TakeSourceValues(riprap, handed, RiprapCalcs::TakenSource::kChannel, false);
    RiprapCalcs::TakeSourceValues(riprap, handed, RiprapCalcs::TakenSource::kWeir, true);
    riprap.ComputeData(true);
  };
}

const std::vector<Taker>& Takers() {
  static const std::vector<Taker> takers = {
      {"Riprap Analysis",
       "Revetment",
       AddRiprap("Revetment", ERiprapCalcs::REVETMENT),
       {{"Local Depth of Flow", ChannelDepth},
        {"Channel Cross-sectional Average Velocity", ChannelVelocity},
        {"Width of Water Surface at Upstream End of Channel Bend", ChannelTopWidth}},
       {}},
      {"Riprap Analysis",
       "Pier",
       AddRiprap("Pier", ERiprapCalcs::PIER),
       {{"Channel Average Velocity (at the bridge)", ChannelVelocity}},
       {}},
      {"Riprap Analysis",
       "Abutment",
       AddRiprap("Abutment", ERiprapCalcs::ABUTMENT),
       {{"Main Channel Average Flow Depth", ChannelDepth},
        {"Flow Depth at Toe of Abutment", ChannelDepth},
        {"Total Bridge Area", ChannelArea},
        {"Maximum Channel Velocity", ChannelVelocity}},
       {}},
      {"Riprap Analysis",
       "Spur",
       AddRiprap("Spur", ERiprapCalcs::SPUR),
       {{"Flow Depth at End of Spurs", ChannelDepth},
        {"Channel Cross-sectional Average Velocity", ChannelVelocity},
        {"Width of Water Surface at Upstream End of Channel Bend", ChannelTopWidth}},
       {}},
      {"Riprap Analysis",
       "Culvert Apron",
       AddRiprap("Culvert Apron", ERiprapCalcs::CULVERT_APRON),
       {{"Normal Depth in Culvert", ChannelDepth}},
       {}},
      {"Riprap Analysis",
       "Open-Bottom Culvert",
       AddRiprap("Open-Bottom Culvert", ERiprapCalcs::BOTTOMLESS_CULVERT),
       {{"Average Velocity at the culvert entrance", ChannelVelocity},
        {"Average Flow Depth at the culvert entrance", ChannelDepth}},
       {}},
      {"Riprap Analysis",
       "Check Dam",
       AddRiprap("Check Dam", ERiprapCalcs::CHECK_DAMS_DROP),
       {{"Headwater Depth", ChannelDepth}, {"Upstream Velocity", ChannelVelocity}},
       {}},
      {"Riprap Analysis",
       "Embankment",
       AddRiprap("Embankment", ERiprapCalcs::EMBANKMENT,
                 [](ERiprapCalcs& riprap) { riprap.Embankment().SetEmbankmentSlope(3.0); }),
       {{"Embankment Overtopping Length", [] { return Quantity(Weir().GetLength(), "ft"); }, true}},
       {}},
      // The drop inlet computes on the channel in use whenever it computes.
      {"Median/Ditch Drop-Inlet Analysis",
       "Median Inlet",
       [] {
         const int index = EKorvaneProject::AddCalc(ZovCalcs::DITCHINLET);
         auto& inlet = *EKorvaneProject::GetCalc<DitchInletCalcs::EDitchInletCalcs>(
             index, ZovCalcs::DITCHINLET);
         inlet.SetName("Median Inlet");
         inlet.SetSelChannel(DitchInletCalcs::kFirstProjectChannel);
         inlet.SetGrateWidth(2.0);
         inlet.SetGrateLength(3.0);
         inlet.SetLocation(DitchInletCalcs::kOnGrade);
         EXPECT_TRUE(inlet.Compute());
       },
       {},
       [] {
         const auto& inlet =
             Named<DitchInletCalcs::EDitchInletCalcs>("Median Inlet", ZovCalcs::DITCHINLET);
         DitchInletCalcs::EDitchInletCalcs present;
         present.SetSelChannel(DitchInletCalcs::kFirstProjectChannel);
         present.SetGrateWidth(2.0);
         present.SetGrateLength(3.0);
         present.SetLocation(DitchInletCalcs::kOnGrade);
         ASSERT_TRUE(present.Calculate(true));
         EXPECT_EQ(inlet.GetChannelVelocity(), present.GetChannelVelocity());
         EXPECT_EQ(inlet.GetInterceptedFlow(), present.GetInterceptedFlow());
         EXPECT_NEAR(inlet.GetChannelDepth(), SectionChannelCase::kSecondDepth,
                     SectionChannelCase::kHandTolerance);
         ExpectSavedAsRecomputed<DitchInletCalcs::EDitchInletCalcs>("Median Inlet",
                                                                    ZovCalcs::DITCHINLET);
       }},
      // The lining takes its project channel afresh whenever it computes.
      {"Channel Lining Analysis",
       "Lined Ditch",
       [] {
         const int index = EKorvaneProject::AddCalc(ZovCalcs::LINING);
         auto& lining =
             *EKorvaneProject::GetCalc<LiningCalcs::ELiningCalcs>(index, ZovCalcs::LINING);
         lining.SetName("Lined Ditch");
         lining.SetSelChannel(LiningCalcs::kFirstProjectChannel);
         lining.Compute();
       },
       {},
       [] { ExpectSavedAsRecomputed<LiningCalcs::ELiningCalcs>("Lined Ditch", ZovCalcs::LINING); }},
  };
  return takers;
}

// The lines of the text that contain the part.
std::vector<std::string> LinesWith(const std::string& text, const std::string& part) {
  std::vector<std::string> lines;
  std::size_t begin = 0;
  while (begin < text.size()) {
    const std::size_t end = std::min(text.find('\n', begin), text.size());
    const std::string line = text.substr(begin, end - begin);
    if (line.find(part) != std::string::npos) {
      lines.push_back(line);
    }
    begin = end + 1;
  }
  return lines;
}

std::string Lower(std::string text) {
  for (char& c : text) {
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return text;
}

// Adds the project weir, rectangular (C 3.1, 10 ft) at 40 cfs; true when it computes.
bool AddSpillway() {
  auto& weir = *EKorvaneProject::GetCalc<WeirCalcs::EWeirCalcs>(
      EKorvaneProject::AddCalc(ZovCalcs::WEIR), ZovCalcs::WEIR);
  weir.SetName(kWeirName);
  weir.SetWeirType(WeirCalcs::kRectangular);
  weir.SetCoeff(3.1);
  weir.SetLength(10.0);
  weir.SetFlow(40.0);
  weir.SetSolveFor(WeirCalcs::kSolveForHead);
  return weir.Compute();
}

// The standard error of -openrunsave on the file the window saved (which must leave its
// bytes), and the trace of the report of the saved project.
std::pair<std::string, std::string> BatchAndReport(const TestSupport::TempDir& dir,
                                                   const std::string& path,
                                                   const std::string& saved) {
  QProcess process;
  process.start(QStringLiteral(KORVANE_PROGRAM),
                {QStringLiteral("-openrunsave"), QString::fromStdString(path)});
  EXPECT_TRUE(process.waitForFinished(120000));
  const std::string errors = process.readAllStandardError().toStdString();
  EXPECT_EQ(process.exitCode(), 1) << errors;
  EXPECT_TRUE(TestSupport::ReadWholeFile(path) == saved);
  EKorvaneProject::ResetAll();
  EXPECT_TRUE(EKorvaneProject::OpenFile(path));
  std::vector<const ZovCalcs::EZovCalcs*> analyses;
  for (int i = 0; i < EKorvaneProject::GetNumCalcs(); ++i) {
    analyses.push_back(EKorvaneProject::GetCalcAt(i));
  }
  Report::ERecordingReportEngine engine(Report::ReportFormat::kRtf);
  Report::EReportGenerator report(engine);
  std::string written;
  EXPECT_TRUE(report.CreateReport(analyses, dir.File("report"), false, written));
  return {errors, engine.Trace()};
}

using TakenValuesTest = ShellTest;

TEST_F(TakenValuesTest, EachTakerHoldsItsSourceOrNamesWhatDiffersInBatchAndReport) {
  const TestSupport::TempDir dir;
  const std::string path = dir.File("takers.kvn");
  {
    const int channelIndex = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
    EChannelCalcs& channel =
        *EKorvaneProject::GetCalc<EChannelCalcs>(channelIndex, ZovCalcs::CHANNEL);
    channel.SetName(kChannelName);
    SectionChannelCase::SetSectionChannel(channel, SectionChannelCase::kFirstSlope);
    ASSERT_TRUE(channel.Compute());
    ASSERT_TRUE(AddSpillway());
    for (const Taker& taker : Takers()) {
      taker.add();
    }
    ASSERT_TRUE(EKorvaneProject::SaveFile(path));
  }

  // The sources change as their dialogs' OK leaves them, and the window saves.
  std::string saved;
  {
    CMainFrame frame;
    ASSERT_TRUE(frame.OpenProject(path));
    Channel().SetLongSlope(SectionChannelCase::kSecondSlope);
    ASSERT_TRUE(Channel().Compute());
    Weir().SetLength(12.0);
    ASSERT_TRUE(Weir().Compute());
    const TestSupport::MessageCollector quiet;
    ASSERT_TRUE(frame.FileSave());
    saved = TestSupport::ReadWholeFile(path);
  }

  const auto [errors, trace] = BatchAndReport(dir, path, saved);

  for (const Taker& taker : Takers()) {
    SCOPED_TRACE(taker.name);
    const std::string prefix = std::string(taker.kind) + " \"" + taker.name + "\": ";
    const std::vector<std::string> said = LinesWith(errors, prefix);
    if (taker.holdsPresent) {
      taker.holdsPresent();
      for (const std::string& line : said) {
        EXPECT_EQ(line.find("now gives"), std::string::npos) << line;
      }
      continue;
    }
    ASSERT_FALSE(said.empty()) << errors;
    const std::string& message = said.back();
    for (const KeptValue& value : taker.named) {
      SCOPED_TRACE(value.caption);
      const std::string note = std::string(value.weir ? "the weir" : "the channel") +
                               " now gives " + value.given() + "; Transfer Values From " +
                               (value.weir ? "Weir" : "Channel") + " Calculator takes it";
      EXPECT_NE(message.find(std::string(value.caption) + " is "), std::string::npos) << message;
      EXPECT_NE(message.find(note), std::string::npos) << message;
      // Beside the value the report prints, in this taker's section.
      bool printed = false;
      const std::size_t section = trace.find("Riprap Analysis: " + std::string(taker.name));
      ASSERT_NE(section, std::string::npos);
      const std::size_t next = trace.find("Riprap Analysis: ", section + 1);
      for (const std::string& line :
           LinesWith(trace.substr(section, next - section), "(" + note + ")")) {
        printed = printed ||
                  Lower(line).find(Lower("TextOut \"" + std::string(value.caption) + ": ")) == 0;
      }
      EXPECT_TRUE(printed) << note;
    }
  }
}

}  // namespace

namespace {

constexpr const char* kPipeName = "Culvert Pipe";

EChannelCalcs& PipeChannel() {
  return Named<EChannelCalcs>(kPipeName, ZovCalcs::CHANNEL);
}

// n 0.013 on a slope of 0.005, carrying 30 cfs: a 3-ft pipe carries it, a 2-ft pipe
// (about 17 cfs at most) cannot.
void SetChannel(EChannelCalcs& channel, int type) {
  channel.SetChannelType(type);
  channel.SetChannelWidth(4.0);
  channel.SetSideSlope1(2.0);
  channel.SetSideSlope2(2.0);
  channel.SetPipeDiameter(3.0);
  channel.SetManningsN(0.013);
  channel.SetLongSlope(0.005);
  channel.SetFlow(30.0);
  channel.SetSolveFor(1);
}

// A project of the ditch (a 4-ft trapezoid), the pipe and the weir (C 3.1, 10 ft, 40 cfs),
// and a riprap analysis of every structure that takes values, each as its dialog took
// them: the embankment's discharge from the ditch by its transfer button, or from the weir;
// the culvert apron from the pipe.
void AddSourcesAndTakers() {
  for (const auto& [name, type] :
       {std::pair{kChannelName, ChannelCalcs::TRAPEZOIDAL}, {kPipeName, ChannelCalcs::CIRCULAR}}) {
    auto& channel = *EKorvaneProject::GetCalc<EChannelCalcs>(
        EKorvaneProject::AddCalc(ZovCalcs::CHANNEL), ZovCalcs::CHANNEL);
    channel.SetName(name);
    SetChannel(channel, type);
    ASSERT_TRUE(channel.Compute());
  }
  ASSERT_TRUE(AddSpillway());
  for (const Taker& taker : Takers()) {
    if (std::string(taker.kind) == "Riprap Analysis") {
      taker.add();
    }
  }
  AddRiprap("Channel-Fed Embankment", ERiprapCalcs::EMBANKMENT,
            [](ERiprapCalcs& riprap) { riprap.Embankment().SetEmbankmentSlope(3.0); })();
  auto& fromChannel = Named<ERiprapCalcs>("Channel-Fed Embankment", ZovCalcs::RIPRAP);
  RiprapCalcs::TakeSourceValues(fromChannel, RiprapCalcs::HandedSourceValues(fromChannel),
                                RiprapCalcs::TakenSource::kChannel, true);
  ASSERT_EQ(fromChannel.Embankment().GetTotalDischarge(), 30.0);
  auto& apron = Named<ERiprapCalcs>("Culvert Apron", ZovCalcs::RIPRAP);
  apron.SetSelChannel(ERiprapCalcs::kFirstProjectSource + 1);
  apron.CulvertApron().SetCulvertFlow(0.0);
  apron.CulvertApron().SetDiameter(0.0);
  apron.CulvertApron().SetNormalDepth(0.0);
  apron.TransferChannelValues();
  RiprapCalcs::TakeSourceValues(apron, RiprapCalcs::HandedSourceValues(apron),
                                RiprapCalcs::TakenSource::kChannel, false);
  ASSERT_EQ(apron.CulvertApron().GetDiameter(), 3.0);
  for (int i = 0; i < EKorvaneProject::GetNumCalcs(); ++i) {
    if (auto* riprap = EKorvaneProject::GetCalc<ERiprapCalcs>(i, ZovCalcs::RIPRAP)) {
      riprap->ComputeData(true);
      EXPECT_TRUE(RiprapCalcs::TakenValueDifferences(*riprap).empty()) << riprap->GetName();
    }
  }
  for (const Taker& taker : Takers()) {
    if (std::string(taker.kind) != "Riprap Analysis") {
      taker.add();
    }
  }
  // The time of concentration's channel segment on the ditch, its flow optimised.
  auto& rational = *EKorvaneProject::GetCalc<RationalCalcs::ERationalCalcs>(
      EKorvaneProject::AddCalc(ZovCalcs::RATIONAL), ZovCalcs::RATIONAL);
  rational = HydrologyTest::PipeSegmentCase();
  rational.m_idfCalc.m_timeOfConcentration.m_channelFlow.ChooseSource(
      TimeOfConcentration::kFirstProjectSource);
  ASSERT_TRUE(rational.OptimizeFlow());
}

// A change of the sources, and the note each input of a riprap analysis then carries,
// by the analysis's name; a note that begins "the channel now gives " holds the channel's
// present value, which the engine's tests check by hand.
struct SourceChange {
  const char* name;
  std::function<void()> change;
  std::vector<std::tuple<const char*, const char*, const char*>> notes;  // analysis, input, note
  // The analyses that take their source afresh and what batch and the report say of them
  // (after the source's quoted name).
  std::vector<std::pair<const char*, const char*>> said;
};

constexpr const char* kNoChannelValue = "the channel no longer gives a value";
constexpr const char* kNoWeirValue = "the weir no longer gives a value";
constexpr const char* kChannelGives = "the channel now gives ";

const std::vector<SourceChange>& SourceChanges() {
  static const std::vector<SourceChange> changes = {
      {"SourcesFail",
       [] {
         // The ditch becomes a 1.5-ft pipe and the pipe 2 ft: neither carries 30 cfs; the
         // weir loses its crest.
         Channel().SetChannelType(ChannelCalcs::CIRCULAR);
         Channel().SetPipeDiameter(1.5);
         PipeChannel().SetPipeDiameter(2.0);
         Weir().SetLength(0.0);
       },
       {{"Revetment", "Local Depth of Flow", kNoChannelValue},
        {"Revetment", "Channel Cross-sectional Average Velocity", kNoChannelValue},
        {"Revetment", "Width of Water Surface at Upstream End of Channel Bend", kNoChannelValue},
        {"Pier", "Channel Average Velocity (at the bridge)", kNoChannelValue},
        {"Abutment", "Main Channel Average Flow Depth", kNoChannelValue},
        {"Abutment", "Flow Depth at Toe of Abutment", kNoChannelValue},
        {"Abutment", "Total Discharge", kNoChannelValue},
        {"Abutment", "Total Bridge Area", kNoChannelValue},
        {"Abutment", "Maximum Channel Velocity", kNoChannelValue},
        {"Spur", "Flow Depth at End of Spurs", kNoChannelValue},
        {"Spur", "Channel Cross-sectional Average Velocity", kNoChannelValue},
        {"Spur", "Width of Water Surface at Upstream End of Channel Bend", kNoChannelValue},
        {"Culvert Apron", "Flow", kNoChannelValue},
        {"Culvert Apron", "Culvert Diameter", kNoChannelValue},
        {"Culvert Apron", "Normal Depth in Culvert", kNoChannelValue},
        {"Open-Bottom Culvert", "Average Velocity at the culvert entrance", kNoChannelValue},
        {"Open-Bottom Culvert", "Average Flow Depth at the culvert entrance", kNoChannelValue},
        {"Check Dam", "Design Discharge", kNoChannelValue},
        {"Check Dam", "Channel Width", kNoChannelValue},
        {"Check Dam", "Headwater Depth", kNoChannelValue},
        {"Check Dam", "Upstream Velocity", kNoChannelValue},
        {"Embankment", "Total Discharge", kNoWeirValue},
        {"Embankment", "Embankment Overtopping Length", kNoWeirValue},
        {"Embankment", "Weir Flow Coefficient", kNoWeirValue},
        {"Channel-Fed Embankment", "Total Discharge", kNoChannelValue},
        {"Channel-Fed Embankment", "Embankment Overtopping Length", kNoWeirValue},
        {"Channel-Fed Embankment", "Weir Flow Coefficient", kNoWeirValue}},
       {{"Median/Ditch Drop-Inlet Analysis \"Median Inlet\"",
         "This channel will not handle that flow."},
        {"Channel Lining Design Analysis \"Lined Ditch\"",
         "The channel's computation failed: No depth of this channel carries the flow entered."},
        {"Rational Method Analysis \"North Basin\"",
         "of the channel flow segment cannot carry the rational flow: the time of concentration "
         "is not a final solution."}}},
      {"ShapesSwitched",
       [] {
         // The ditch becomes a cross section with a 10-ft flat bottom; the pipe a trapezoid
         // whose hidden diameter holds 2.5 ft. The flows stay.
         Channel().SetChannelType(ChannelCalcs::CROSS_SECTION);
         ChannelCalcs::EIrregularChannelData& section = Channel().GetCrossSection();
         section.pointCount = 4;
         section.ResizeLists(4);
         section.stations = {0.0, 1.0, 11.0, 12.0};
         section.elevations = {5.0, 0.0, 0.0, 5.0};
         section.mannings.assign(4, 0.013);
         PipeChannel().SetChannelType(ChannelCalcs::TRAPEZOIDAL);
         PipeChannel().SetPipeDiameter(2.5);
       },
       {{"Revetment", "Local Depth of Flow", kChannelGives},
        {"Revetment", "Channel Cross-sectional Average Velocity", kChannelGives},
        {"Revetment", "Width of Water Surface at Upstream End of Channel Bend", kChannelGives},
        {"Pier", "Channel Average Velocity (at the bridge)", kChannelGives},
        {"Abutment", "Main Channel Average Flow Depth", kChannelGives},
        {"Abutment", "Flow Depth at Toe of Abutment", kChannelGives},
        {"Abutment", "Total Bridge Area", kChannelGives},
        {"Abutment", "Maximum Channel Velocity", kChannelGives},
        {"Spur", "Flow Depth at End of Spurs", kChannelGives},
        {"Spur", "Channel Cross-sectional Average Velocity", kChannelGives},
        {"Spur", "Width of Water Surface at Upstream End of Channel Bend", kChannelGives},
        {"Culvert Apron", "Culvert Diameter", kNoChannelValue},
        {"Culvert Apron", "Normal Depth in Culvert", kChannelGives},
        {"Open-Bottom Culvert", "Average Velocity at the culvert entrance", kChannelGives},
        {"Open-Bottom Culvert", "Average Flow Depth at the culvert entrance", kChannelGives},
        {"Check Dam", "Channel Width", kNoChannelValue},
        {"Check Dam", "Headwater Depth", kChannelGives},
        {"Check Dam", "Upstream Velocity", kChannelGives}},
       // Manning's equation by hand at the optimised 36.54 cfs: the 4-ft trapezoid runs
       // 0.9720 ft deep at 6.3246 ft/s, the section (b 10 ft, z 0.2) 0.6442 ft at 5.6001 ft/s.
       // The flow is named as the Flowrate line prints it.
       {{"Rational Method Analysis \"North Basin\"",
         "of the channel flow segment gives 5.6002 ft/s at the rational flow of 36.5 cfs, not "
         "the 6.3247 ft/s the segment took"}}},
  };
  return changes;
}

// The note that marks an input's row as taken from a source, beside each such row, by
// caption; the dialog kept as a picture of the name, when one is given.
std::vector<std::pair<std::string, std::string>> DialogNotes(ERiprapCalcs& riprap, int index,
                                                             const std::string& picture) {
  RiprapDlg::CDlgRiprap dialog(riprap, index);
  dialog.show();
  QCoreApplication::processEvents();
  if (!picture.empty()) {
    SaveScreenshot(dialog, picture);
  }
  const CSpreadSheetTavik& grid = *dialog.Grid();
  std::vector<std::pair<std::string, std::string>> notes;
  for (int row = 1; row < grid.GetRowCount(); ++row) {
    const std::string note = grid.GetItemText(row, 3);
    if (grid.IsCellEditable(row, 1) &&
        (note.rfind("the channel ", 0) == 0 || note.rfind("the weir ", 0) == 0)) {
      notes.emplace_back(grid.GetItemText(row, 0), note);
    }
  }
  return notes;
}

class TakenSourceLostTest : public ShellTest, public ::testing::WithParamInterface<SourceChange> {};

// Each value a riprap analysis took is marked in its dialog, named by batch and noted in
// the report with the same words once its source fails or changes its shape; a value whose
// source still gives it is not. The drop inlet and the lining, which take their channel
// afresh, hold what it now gives; they and the time of concentration's segment say in batch
// and the report why they no longer compute or settle.
TEST_P(TakenSourceLostTest, EachTakenValueTheSourceNoLongerGivesIsSaidEverywhere) {
  const SourceChange& c = GetParam();
  const TestSupport::TempDir dir;
  const std::string path = dir.File("sources.kvn");
  AddSourcesAndTakers();
  ASSERT_TRUE(EKorvaneProject::SaveFile(path));
  EKorvaneProject::ResetAll();

  std::string saved;
  {
    CMainFrame frame;
    ASSERT_TRUE(frame.OpenProject(path));
    c.change();
    const TestSupport::MessageCollector quiet;
    for (EChannelCalcs* channel : {&Channel(), &PipeChannel()}) {
      channel->Compute();
    }
    Weir().Compute();
    for (int i = 0; i < EKorvaneProject::GetNumCalcs(); ++i) {
      auto* riprap = EKorvaneProject::GetCalc<ERiprapCalcs>(i, ZovCalcs::RIPRAP);
      if (riprap == nullptr) {
        continue;
      }
      SCOPED_TRACE(riprap->GetName());
      std::vector<std::pair<std::string, std::string>> expected;
      for (const auto& [analysis, input, note] : c.notes) {
        if (riprap->GetName() == analysis) {
          expected.emplace_back("  " + std::string(input), note);
        }
      }
      const std::vector<std::pair<std::string, std::string>> shown = DialogNotes(
          *riprap, i,
          riprap->GetName() == "Culvert Apron" ? std::string("taken-") + c.name + ".png" : "");
      ASSERT_EQ(shown.size(), expected.size());
      for (std::size_t n = 0; n < shown.size(); ++n) {
        EXPECT_EQ(shown[n].first, expected[n].first);
        EXPECT_EQ(shown[n].second.rfind(expected[n].second, 0), 0u) << shown[n].second;
      }
    }
    ASSERT_TRUE(frame.FileSave());
    saved = TestSupport::ReadWholeFile(path);
  }

  const auto [errors, trace] = BatchAndReport(dir, path, saved);

  for (const auto& [analysis, input, note] : c.notes) {
    SCOPED_TRACE(std::string(analysis) + ": " + input);
    const std::vector<std::string> said =
        LinesWith(errors, "Riprap Analysis \"" + std::string(analysis) + "\": ");
    ASSERT_FALSE(said.empty()) << errors;
    const std::string& message = said.back();
    const std::size_t named = message.find(std::string(input) + " is ");
    ASSERT_NE(named, std::string::npos) << message;
    EXPECT_NE(message.find(": " + std::string(note), named), std::string::npos) << message;
    const std::size_t section = trace.find("Riprap Analysis: " + std::string(analysis));
    ASSERT_NE(section, std::string::npos);
    const std::size_t next = trace.find("Riprap Analysis: ", section + 1);
    bool printed = false;
    for (const std::string& line :
         LinesWith(trace.substr(section, next - section), "(" + std::string(note))) {
      printed = printed || Lower(line).find(Lower("TextOut \"" + std::string(input) + ": ")) == 0;
    }
    EXPECT_TRUE(printed) << note;
  }
  for (const auto& [analysis, words] : c.said) {
    SCOPED_TRACE(analysis);
    bool named = false;
    for (const std::string& line : LinesWith(errors, std::string(analysis) + ": ")) {
      named = named || line.find(words) != std::string::npos;
    }
    EXPECT_TRUE(named) << errors;
    EXPECT_NE(trace.find(words), std::string::npos);
  }
  // The drop inlet and the lining hold what their source now gives.
  ExpectSavedAsRecomputed<DitchInletCalcs::EDitchInletCalcs>("Median Inlet", ZovCalcs::DITCHINLET);
  ExpectSavedAsRecomputed<LiningCalcs::ELiningCalcs>("Lined Ditch", ZovCalcs::LINING);
}

INSTANTIATE_TEST_SUITE_P(Changes, TakenSourceLostTest, ::testing::ValuesIn(SourceChanges()),
                         [](const auto& info) { return std::string(info.param.name); });

using TakenSourceDeleteTest = ShellTest;

// Deleting a source asks nothing and says once, in one box, which analyses took from it;
// each value a riprap analysis kept from it is then no longer given, in memory and in the
// saved file, and its compute (a batch run's) says so.
TEST_F(TakenSourceDeleteTest, DeletingASourceSaysOnceWhichAnalysesTookIt) {
  const TestSupport::TempDir dir;
  const std::string path = dir.File("sources.kvn");
  AddSourcesAndTakers();
  ASSERT_TRUE(EKorvaneProject::SaveFile(path));
  EKorvaneProject::ResetAll();
  CMainFrame frame;
  ASSERT_TRUE(frame.OpenProject(path));
  const std::string said =
      "was deleted. These analyses took values from it; they now use their own local data, "
      "and each value they kept from it is marked as no longer given:";
  const auto remove = [&frame](const std::string& name) {
    for (int i = 0; i < EKorvaneProject::GetNumCalcs(); ++i) {
      if (EKorvaneProject::GetCalcAt(i)->GetName() == name) {
        frame.TreeBar()->Tree()->setCurrentItem(frame.TreeBar()->CalcItem(i));
      }
    }
    const TestSupport::MessageCollector messages(ZovCalcs::MessageBox::kIdYes);
    frame.Action(CommandId::kDeleteCalc)->trigger();
    // First the question that names the analysis, answered Yes.
    EXPECT_GE(messages.Messages().size(), 1u);
    if (messages.Messages().empty()) {
      return std::vector<std::string>{};
    }
    EXPECT_EQ(messages.Messages().front().text.rfind("Delete ", 0), 0u);
    EXPECT_NE(messages.Messages().front().text.find("\"" + name + "\"? This cannot be undone."),
              std::string::npos);
    std::vector<std::string> texts;
    for (std::size_t i = 1; i < messages.Messages().size(); ++i) {
      const TestSupport::MessageCollector::Message& message = messages.Messages()[i];
      EXPECT_EQ(message.type, ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconInformation);
      texts.push_back(message.text);
    }
    return texts;
  };

  EXPECT_EQ(remove(kChannelName),
            std::vector<std::string>{
                "Channel Analysis \"North Ditch\" " + said +
                "\nRiprap Analysis \"Revetment\"\nRiprap Analysis \"Pier\"\nRiprap Analysis "
                "\"Abutment\"\nRiprap Analysis \"Spur\"\nRiprap Analysis \"Open-Bottom "
                "Culvert\"\nRiprap Analysis \"Check Dam\"\nRiprap Analysis "
                "\"Embankment\"\nRiprap Analysis \"Channel-Fed Embankment\"\nMedian/Ditch "
                "Drop-Inlet Analysis \"Median Inlet\"\nChannel Lining Design Analysis \"Lined "
                "Ditch\"\nRational Method Analysis \"North Basin\""});
  EXPECT_EQ(remove(kPipeName),
            std::vector<std::string>{"Channel Analysis \"Culvert Pipe\" " + said +
                                     "\nRiprap Analysis \"Culvert Apron\""});
  // Nothing takes from a riprap analysis.
  EXPECT_TRUE(remove("Pier").empty());

  ASSERT_TRUE(frame.FileSave());
  EKorvaneProject::ResetAll();
  ASSERT_TRUE(EKorvaneProject::OpenFile(path));
  for (const char* name :
       {"Revetment", "Spur", "Check Dam", "Culvert Apron", "Channel-Fed Embankment"}) {
    SCOPED_TRACE(name);
    ERiprapCalcs& riprap = Named<ERiprapCalcs>(name, ZovCalcs::RIPRAP);
    EXPECT_EQ(riprap.GetSelChannel(), ERiprapCalcs::kOwnSource);
    const std::vector<RiprapCalcs::TakenValueDifference> differences =
        RiprapCalcs::TakenValueDifferences(riprap);
    ASSERT_FALSE(differences.empty());
    for (const RiprapCalcs::TakenValueDifference& difference : differences) {
      EXPECT_TRUE(difference.noLongerGiven) << difference.caption;
    }
    const TestSupport::MessageCollector messages;
    riprap.Compute();
    ASSERT_FALSE(messages.Messages().empty());
    EXPECT_NE(messages.Messages().back().text.find(
                  ": the channel no longer gives a value: it was deleted."),
              std::string::npos);
  }
  // The embankment's values came from the weir, which stands.
  EXPECT_TRUE(
      RiprapCalcs::TakenValueDifferences(Named<ERiprapCalcs>("Embankment", ZovCalcs::RIPRAP))
          .empty());
}

}  // namespace

namespace {

constexpr const char* kNotchName = "Notch Spillway";

WeirCalcs::EWeirCalcs& NotchWeir() {
  return Named<WeirCalcs::EWeirCalcs>(kNotchName, ZovCalcs::WEIR);
}

// The note beside each marked input of the riprap analysis's dialog, by caption; the dialog
// is left open so that its buttons can be pressed.
std::vector<std::pair<std::string, std::string>> MarkedNotes(const CSpreadSheetTavik& grid) {
  std::vector<std::pair<std::string, std::string>> notes;
  for (int row = 1; row < grid.GetRowCount(); ++row) {
    const std::string note = grid.GetItemText(row, 3);
    if (grid.IsCellEditable(row, 1) && note.rfind("the weir ", 0) == 0) {
      notes.emplace_back(grid.GetItemText(row, 0), note);
    }
  }
  return notes;
}

bool HasRow(const CSpreadSheetTavik& grid, const std::string& caption) {
  for (int row = 1; row < grid.GetRowCount(); ++row) {
    if (grid.GetItemText(row, 0) == caption) {
      return true;
    }
  }
  return false;
}

using EmbankmentNotchTest = ShellTest;

// Two embankments on a rectangular weir (25 ft, C 3.1, 1.5 ft over the crest): one took every
// weir value by its transfer button, the other only what it lacked (its crest coefficient
// keeps the embankment's own 2.84). The weir then becomes a 90° V-notch (C 2.5 of
// Q = C H^2.5): it has no crest length, and its coefficient is none of Q = C L H^1.5. The
// length and coefficient that were taken are marked as no longer given in the dialog, by
// batch and in the report, and the transfer takes only the flow; a coefficient never taken
// is compared with nothing.
TEST_F(EmbankmentNotchTest, AWeirTurnedVNotchGivesNoCrestLengthOrCoefficient) {
  const TestSupport::TempDir dir;
  const std::string path = dir.File("notch.kvn");
  {
    auto& weir = *EKorvaneProject::GetCalc<WeirCalcs::EWeirCalcs>(
        EKorvaneProject::AddCalc(ZovCalcs::WEIR), ZovCalcs::WEIR);
    weir.SetName(kNotchName);
    weir.SetWeirType(WeirCalcs::kRectangular);
    weir.SetCoeff(3.1);
    weir.SetLength(25.0);
    weir.SetHead(1.5);
    weir.SetSolveFor(WeirCalcs::kSolveForFlow);
    ASSERT_TRUE(weir.Compute());
    for (const auto& [name, transfer] : {std::pair{"Embankment", true}, {"Untouched", false}}) {
      auto& riprap = *EKorvaneProject::GetCalc<ERiprapCalcs>(
          EKorvaneProject::AddCalc(ZovCalcs::RIPRAP), ZovCalcs::RIPRAP);
      riprap.SetName(name);
      riprap.SetStructureType(ERiprapCalcs::EMBANKMENT);
      riprap.Embankment().SetEmbankmentSlope(3.0);
      riprap.SetSelChannel(ERiprapCalcs::kNoSource);
      riprap.SetSelWeir(ERiprapCalcs::kFirstProjectSource);
      riprap.TransferWeirValues();
      RiprapCalcs::TakeSourceValues(riprap, RiprapCalcs::HandedSourceValues(riprap),
                                    RiprapCalcs::TakenSource::kWeir, transfer);
      riprap.ComputeData(true);
      // Q = 3.1 × 25 × 1.5^1.5 = 142.3766 cfs.
      EXPECT_NEAR(riprap.Embankment().GetTotalDischarge(), 142.3766, 1e-4);
      EXPECT_EQ(riprap.Embankment().GetOvertopLength(), 25.0);
      EXPECT_EQ(riprap.Embankment().GetCrestCoeff(), transfer ? 3.1 : 2.84);
      // Until the weir changes, only the coefficient differs, and it was never taken.
      EXPECT_TRUE(RiprapCalcs::TakenValueDifferences(riprap).empty()) << name;
    }
    ASSERT_TRUE(EKorvaneProject::SaveFile(path));
    EKorvaneProject::ResetAll();
  }

  // Q = 2.5 × 1.5^2.5 = 6.889190 cfs over the 90° notch.
  constexpr double kNotchFlow = 6.889190;
  constexpr const char* kGone = "the weir no longer gives a value: a V-notch has no crest";
  const std::string flowNote = "the weir now gives " + Quantity(kNotchFlow, "cfs");
  std::string saved;
  {
    CMainFrame frame;
    ASSERT_TRUE(frame.OpenProject(path));
    NotchWeir().SetWeirType(WeirCalcs::kVNotch90);
    ASSERT_EQ(NotchWeir().GetCoeff(), 2.5);
    ASSERT_TRUE(NotchWeir().Compute());
    ASSERT_NEAR(NotchWeir().GetFlow(), kNotchFlow, 1e-6);
    const TestSupport::MessageCollector quiet;
    for (const auto& [name, marked] :
         {std::pair{"Embankment",
                    std::vector<std::pair<std::string, std::string>>{
                        {"  Total Discharge", flowNote},
                        {"  Embankment Overtopping Length", kGone},
                        {"  Weir Flow Coefficient", kGone}}},
          {"Untouched",
           {{"  Total Discharge", flowNote}, {"  Embankment Overtopping Length", kGone}}}}) {
      SCOPED_TRACE(name);
      ERiprapCalcs& riprap = Named<ERiprapCalcs>(name, ZovCalcs::RIPRAP);
      int index = -1;
      for (int i = 0; i < EKorvaneProject::GetNumCalcs(); ++i) {
        index = EKorvaneProject::GetCalcAt(i) == &riprap ? i : index;
      }
      RiprapDlg::CDlgRiprap dialog(riprap, index);
      dialog.show();
      SettleEventLoop();
      CSpreadSheetTavik& grid = *dialog.Grid();
      std::vector<std::pair<std::string, std::string>> notes = MarkedNotes(grid);
      ASSERT_EQ(notes.size(), marked.size());
      for (std::size_t n = 0; n < notes.size(); ++n) {
        EXPECT_EQ(notes[n].first, marked[n].first);
        EXPECT_EQ(notes[n].second.rfind(marked[n].second, 0), 0u) << notes[n].second;
      }
      // The notch's parameters show no crest length.
      EXPECT_FALSE(HasRow(grid, "  Length"));
      EXPECT_TRUE(HasRow(grid, "  Weir Coefficient"));
      SaveScreenshot(dialog, std::string("embankment-notch-") + name + ".png");
      // The transfer takes the notch's flow, and neither the length nor the coefficient.
      int button = -1;
      for (int row = 1; row < grid.GetRowCount() && button < 0; ++row) {
        button = grid.GetItemText(row, 1) == RiprapCalcs::kWeirTransferText ? row : -1;
      }
      ASSERT_GE(button, 0);
      emit grid.cellButtonPressed(button, 1);
      SettleEventLoop();
      const ERiprapCalcs& transferred = dialog.WorkingCopy();
      const RiprapCalcs::ERiprapEmbankment& embankment = transferred.Embankment();
      EXPECT_NEAR(embankment.GetTotalDischarge(), kNotchFlow, 1e-6);
      EXPECT_EQ(embankment.GetOvertopLength(), 25.0);
      EXPECT_EQ(embankment.GetCrestCoeff(), std::string(name) == "Embankment" ? 3.1 : 2.84);
      if (std::string(name) == "Embankment") {
        // y = (Q / (C L))^(2/3) = (6.889190 / (3.1 × 25))^(2/3) = 0.199179 ft, on the
        // embankment's own crest; the notch's C would give 0.2299 ft.
        EXPECT_NEAR(embankment.GetOvertopHead(), 0.199179, 5e-6);
      }
      // The discharge is the notch's now; the crest's values stay marked.
      notes = MarkedNotes(grid);
      ASSERT_EQ(notes.size(), marked.size() - 1);
      for (std::size_t n = 0; n < notes.size(); ++n) {
        EXPECT_EQ(notes[n], marked[n + 1]);
      }
      PressButton(dialog, QDialogButtonBox::Cancel);
    }
    ASSERT_TRUE(frame.FileSave());
    saved = TestSupport::ReadWholeFile(path);
  }

  const auto [errors, trace] = BatchAndReport(dir, path, saved);
  for (const char* name : {"Embankment", "Untouched"}) {
    SCOPED_TRACE(name);
    const std::vector<std::string> said =
        LinesWith(errors, "Riprap Analysis \"" + std::string(name) + "\": ");
    ASSERT_FALSE(said.empty()) << errors;
    const std::string& message = said.back();
    const std::size_t length = message.find("Embankment Overtopping Length is ");
    ASSERT_NE(length, std::string::npos) << message;
    EXPECT_NE(message.find(std::string(": ") + kGone, length), std::string::npos) << message;
    const std::size_t coefficient = message.find("Weir Flow Coefficient is ");
    if (std::string(name) == "Embankment") {
      ASSERT_NE(coefficient, std::string::npos) << message;
      EXPECT_NE(message.find(std::string(": ") + kGone, coefficient), std::string::npos) << message;
    } else {
      EXPECT_EQ(coefficient, std::string::npos) << message;
    }
    const std::size_t section = trace.find("Riprap Analysis: " + std::string(name));
    ASSERT_NE(section, std::string::npos);
    const std::size_t next = trace.find("Riprap Analysis: ", section + 1);
    const std::vector<std::string> printed =
        LinesWith(trace.substr(section, next - section), std::string("(") + kGone + ")");
    EXPECT_EQ(printed.size(), std::string(name) == "Embankment" ? 2u : 1u);
  }
}

}  // namespace

namespace {

using DeletedSourceTest = ShellTest;

// The drop inlet and the time of concentration's channel segment took their values from the
// ditch (4-ft trapezoid, 30 cfs), which is deleted. The inlet moves to its own channel, a copy
// of the ditch in place of the 1-cfs ditch of its file, so that its design stands, and its flow
// is marked as no longer given by the channel; the
// segment keeps the velocity it took, marked so, and its total is no final solution because
// its source was deleted, not because its local data cannot carry the flow. The dialogs, a
// batch run and the report say the same.
TEST_F(DeletedSourceTest, EachValueKeptFromADeletedChannelIsMarkedWithItsReason) {
  const TestSupport::TempDir dir;
  const std::string path = dir.File("deleted.kvn");
  {
    auto& ditch = *EKorvaneProject::GetCalc<EChannelCalcs>(
        EKorvaneProject::AddCalc(ZovCalcs::CHANNEL), ZovCalcs::CHANNEL);
    ditch.SetName(kChannelName);
    SetChannel(ditch, ChannelCalcs::TRAPEZOIDAL);
    ASSERT_TRUE(ditch.Compute());
    auto& inlet = *EKorvaneProject::GetCalc<DitchInletCalcs::EDitchInletCalcs>(
        EKorvaneProject::AddCalc(ZovCalcs::DITCHINLET), ZovCalcs::DITCHINLET);
    inlet.SetName("Median Inlet");
    SetChannel(inlet.OwnChannel(), ChannelCalcs::TRAPEZOIDAL);
    inlet.OwnChannel().SetFlow(1.0);
    inlet.SetSelChannel(DitchInletCalcs::kFirstProjectChannel);
    inlet.SetGrateWidth(2.0);
    inlet.SetGrateLength(3.0);
    inlet.SetLocation(DitchInletCalcs::kOnGrade);
    ASSERT_TRUE(inlet.Compute());
    ASSERT_EQ(inlet.GetChannelFlow(), 30.0);
    auto& rational = *EKorvaneProject::GetCalc<RationalCalcs::ERationalCalcs>(
        EKorvaneProject::AddCalc(ZovCalcs::RATIONAL), ZovCalcs::RATIONAL);
    rational = HydrologyTest::PipeSegmentCase();
    rational.m_idfCalc.m_timeOfConcentration.m_channelFlow.ChooseSource(
        TimeOfConcentration::kFirstProjectSource);
    ASSERT_TRUE(rational.OptimizeFlow());
    ASSERT_TRUE(EKorvaneProject::SaveFile(path));
    EKorvaneProject::ResetAll();
  }
  const std::string inletSaid =
      "Design Flow is 30.0000 cfs: the channel no longer gives a value: it was deleted, and the "
      "inlet "
      "takes its local channel data.";
  const std::string segmentNote = "the channel no longer gives a value: it was deleted";
  const std::string totalSaid =
      "The velocity of the channel flow segment was kept from a source that was deleted: the "
      "time of concentration is not a final solution.";
  std::string saved;
  std::string velocity;
  {
    CMainFrame frame;
    ASSERT_TRUE(frame.OpenProject(path));
    frame.TreeBar()->Tree()->setCurrentItem(frame.TreeBar()->CalcItem(0));
    DeleteSelectedAnalysis(frame);
    const TestSupport::MessageCollector quiet;
    auto& inlet = Named<DitchInletCalcs::EDitchInletCalcs>("Median Inlet", ZovCalcs::DITCHINLET);
    {
      DitchInletDlg::CDlgDitchInletCalc dialog(inlet);
      dialog.show();
      SettleEventLoop();
      const auto* label =
          ChannelUiTest::Find<QLabel>(&dialog, DitchInletDlg::CDlgDitchInletCalc::kSourceDeletedId);
      EXPECT_TRUE(label->isVisible());
      EXPECT_EQ(label->text().toStdString(), inletSaid);
      SaveScreenshot(dialog, "deleted-source-inlet.png");
      PressButton(dialog, QDialogButtonBox::Cancel);
    }
    auto& rational = Named<RationalCalcs::ERationalCalcs>("North Basin", ZovCalcs::RATIONAL);
    const TimeOfConcentration::ETimeChannelFlow& segment =
        rational.m_idfCalc.m_timeOfConcentration.m_channelFlow;
    EXPECT_EQ(segment.m_chanCurb, TimeOfConcentration::kLocalSource);
    {
      auto dialog = TimeDialogTest::OpenDialog(rational.m_idfCalc.m_timeOfConcentration);
      EXPECT_EQ(TimeDialogTest::Shown(*dialog->Grid(), TimeDialogTest::kChannel, "Velocity", 3),
                segmentNote);
      // The batch run names the velocity as its row shows it, at four decimals.
      velocity =
          TimeDialogTest::Shown(*dialog->Grid(), TimeDialogTest::kChannel, "Velocity") + " ft/s";
      EXPECT_EQ(velocity, TextHelpers::FixedToText(segment.m_velocity, 4) + " ft/s");
      SaveScreenshot(*dialog, "deleted-source-segment.png");
      dialog->reject();
    }
    std::string shown;
    AnswerNextDialog([&shown](QWidget* dialog) {
      const auto* label =
          ChannelUiTest::Find<QLabel>(dialog, RationalDlg::CDlgRationalCalculations::kRefusalId);
      shown = label->isVisible() ? label->text().toStdString() : std::string();
      PressButton(*dialog, QDialogButtonBox::Cancel);
    });
    for (int i = 0; i < EKorvaneProject::GetNumCalcs(); ++i) {
      if (EKorvaneProject::GetCalcAt(i) == &rational) {
        KorvaneEditors::EditCalc(i, &frame);
      }
    }
    EXPECT_EQ(shown.rfind(totalSaid, 0), 0u) << shown;
    ASSERT_TRUE(frame.FileSave());
    saved = TestSupport::ReadWholeFile(path);
  }

  const auto [errors, trace] = BatchAndReport(dir, path, saved);
  EXPECT_NE(errors.find("Median/Ditch Drop-Inlet Analysis \"Median Inlet\": " + inletSaid),
            std::string::npos)
      << errors;
  EXPECT_NE(errors.find("Rational Method Analysis \"North Basin\": Channel Flow Velocity is " +
                        velocity + ": " + segmentNote + "."),
            std::string::npos)
      << errors;
  EXPECT_EQ(errors.find("cannot carry"), std::string::npos) << errors;
  EXPECT_NE(trace.find(inletSaid), std::string::npos);
  EXPECT_NE(trace.find("(" + segmentNote + ")"), std::string::npos);
  EXPECT_NE(trace.find(totalSaid), std::string::npos);
  EXPECT_EQ(trace.find("Determined by Channel or Curb & Gutter Calculator"), std::string::npos);
}

}  // namespace

namespace {

using LiningSourceDeletedTest = ShellTest;

// The rows of the grid whose caption column holds the text.
bool GridHasRow(const CSpreadSheetTavik& grid, const std::string& text) {
  for (int row = 0; row < grid.GetRowCount(); ++row) {
    if (grid.GetItemText(row, 0) == text) {
      return true;
    }
  }
  return false;
}

// Two linings of the ditch (a 4-ft trapezoid, Z 2, n 0.013, S 0.005) at 50 cfs: one whose own
// channel was never entered, and one whose own channel held 20 cfs of local data entered
// before the ditch was chosen. The ditch is deleted: each keeps the section, slope and 50 cfs it
// was designed for as its own channel, each value marked as no longer given by the channel, in
// the dialog, a batch run and the report.
TEST_F(LiningSourceDeletedTest, ALiningKeepsTheDeletedChannelsDesignMarked) {
  const TestSupport::TempDir dir;
  const std::string path = dir.File("lining.kvn");
  const std::vector<std::string> names = {"Lined Ditch", "Lined Ditch With Local Data"};
  double designed = 0.0;
  {
    auto& ditch = *EKorvaneProject::GetCalc<EChannelCalcs>(
        EKorvaneProject::AddCalc(ZovCalcs::CHANNEL), ZovCalcs::CHANNEL);
    ditch.SetName(kChannelName);
    SetChannel(ditch, ChannelCalcs::TRAPEZOIDAL);
    ditch.SetFlow(50.0);
    ASSERT_TRUE(ditch.Compute());
    for (const std::string& name : names) {
      auto& lining = *EKorvaneProject::GetCalc<LiningCalcs::ELiningCalcs>(
          EKorvaneProject::AddCalc(ZovCalcs::LINING), ZovCalcs::LINING);
      lining.SetName(name);
      if (name != names.front()) {
        SetChannel(lining.OwnChannel(), ChannelCalcs::TRAPEZOIDAL);
        lining.OwnChannel().SetFlow(20.0);
      }
      // Angular stone of 0.5 ft.
      lining.Riprap().m_d50 = 0.5;
      lining.SetSelChannel(LiningCalcs::kFirstProjectChannel);
      ASSERT_TRUE(lining.Compute());
      EXPECT_EQ(lining.GetLiningFlow(), 50.0);
      designed = lining.GetLiningDepth();
    }
    ASSERT_TRUE(EKorvaneProject::SaveFile(path));
    EKorvaneProject::ResetAll();
  }
  // Each value as its row shows it: the flow at four decimals, the rest at three.
  const std::string gone =
      ": the channel no longer gives a value: it was deleted, and the lining takes its local "
      "channel data.";
  const std::string said = "Design Flow is 50.0000 cfs" + gone + " Channel Slope is 0.0050 ft/ft" +
                           gone + " Bottom Width is 4.000 ft" + gone +
                           " Side Slope 1 is 2.000 H : 1V" + gone +
                           " Side Slope 2 is 2.000 H : 1V" + gone;
  std::string saved;
  {
    CMainFrame frame;
    ASSERT_TRUE(frame.OpenProject(path));
    frame.TreeBar()->Tree()->setCurrentItem(frame.TreeBar()->CalcItem(0));
    DeleteSelectedAnalysis(frame);
    const TestSupport::MessageCollector quiet;
    for (int i = 0; i < EKorvaneProject::GetNumCalcs(); ++i) {
      auto& lining = *EKorvaneProject::GetCalc<LiningCalcs::ELiningCalcs>(i, ZovCalcs::LINING);
      SCOPED_TRACE(lining.GetName());
      EXPECT_EQ(lining.GetSelChannel(), LiningCalcs::kOwnChannel);
      EXPECT_EQ(lining.OwnChannel().GetFlow(), 50.0);
      LiningDlg::CDlgLining dialog(lining, i);
      dialog.show();
      SettleEventLoop();
      EXPECT_TRUE(GridHasRow(*dialog.Grid(), said));
      LiningCalcs::ELiningCalcs shown = dialog.WorkingCopy();
      EXPECT_EQ(shown.GetLiningFlow(), 50.0);
      // The same depth as before the deletion: the design stands.
      EXPECT_NEAR(shown.GetLiningDepth(), designed, 1e-9);
      SaveScreenshot(dialog, "deleted-source-lining-" + std::to_string(i) + ".png");
      PressButton(dialog, QDialogButtonBox::Cancel);
    }
    ASSERT_TRUE(frame.FileSave());
    saved = TestSupport::ReadWholeFile(path);
  }

  const auto [errors, trace] = BatchAndReport(dir, path, saved);
  for (const std::string& name : names) {
    EXPECT_NE(errors.find("Channel Lining Design Analysis \"" + name + "\": " + said),
              std::string::npos)
        << errors;
  }
  EXPECT_EQ(TestSupport::CountOccurrences(trace, said), 2u);
  EXPECT_EQ(trace.find("Channel Calculator will need to compute geometry"), std::string::npos);
}

}  // namespace
