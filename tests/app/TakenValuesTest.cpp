// Analyses that take another analysis's values, after that source changed: the window's
// save, a batch recompute of it (-openrunsave, which must leave the same bytes) and the
// report of the saved project. Each taker either holds what its source now gives, or keeps
// what it took and names, on standard error and in the report beside the value, each value
// that differs from its source, with what the source gives. One row per taker.
#include <gtest/gtest.h>

#include <QProcess>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/MainFrame.h"
#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/DitchInletCalcs.h"
#include "calcs/channel/WeirCalcs.h"
#include "calcs/protection/LiningCalcs.h"
#include "calcs/protection/RiprapCalcs.h"
#include "calcs/protection/RiprapTakenValues.h"
#include "core/KorvaneProject.h"
#include "report/RecordingReportEngine.h"
#include "report/ReportGenerator.h"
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

// A value as six significant digits show it, with its unit.
std::string Quantity(double value, const char* unit) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
  return std::string(text, end.ptr) + " " + unit;
}

// A value that a taker keeps and names: its caption, and what its source now gives.
struct KeptValue {
  const char* caption;
  std::function<std::string()> given;  // "1.84604 ft"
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
    const int weirIndex = EKorvaneProject::AddCalc(ZovCalcs::WEIR);
    auto& weir = *EKorvaneProject::GetCalc<WeirCalcs::EWeirCalcs>(weirIndex, ZovCalcs::WEIR);
    weir.SetName(kWeirName);
    weir.SetWeirType(WeirCalcs::kRectangular);
    weir.SetCoeff(3.1);
    weir.SetLength(10.0);
    weir.SetFlow(40.0);
    weir.SetSolveFor(WeirCalcs::kSolveForHead);
    ASSERT_TRUE(weir.Compute());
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

  QProcess process;
  process.start(QStringLiteral(KORVANE_PROGRAM),
                {QStringLiteral("-openrunsave"), QString::fromStdString(path)});
  ASSERT_TRUE(process.waitForFinished(120000));
  const std::string errors = process.readAllStandardError().toStdString();
  EXPECT_EQ(process.exitCode(), 1) << errors;
  EXPECT_TRUE(TestSupport::ReadWholeFile(path) == saved);

  // The saved project as the report prints it.
  EKorvaneProject::ResetAll();
  ASSERT_TRUE(EKorvaneProject::OpenFile(path));
  std::vector<const ZovCalcs::EZovCalcs*> analyses;
  for (int i = 0; i < EKorvaneProject::GetNumCalcs(); ++i) {
    analyses.push_back(EKorvaneProject::GetCalcAt(i));
  }
  Report::ERecordingReportEngine engine(Report::ReportFormat::kRtf);
  Report::EReportGenerator report(engine);
  std::string written;
  ASSERT_TRUE(report.CreateReport(analyses, dir.File("report"), false, written));
  const std::string trace = engine.Trace();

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
