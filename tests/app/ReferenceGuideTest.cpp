#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QUrl>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/CommandIds.h"
#include "app/KrvCommandLineInfo.h"
#include "app/MainFrame.h"
#include "app/guide/GuideRanges.h"
#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/ui/DlgChannelCalculations.h"
#include "calcs/hydrology/DetentionCalcs.h"
#include "calcs/hydrology/DischargeData.h"
#include "calcs/hydrology/StorageCapCalcs.h"
#include "calcs/hydrology/TimeChannelFlow.h"
#include "calcs/hydrology/ui/DlgDetentionCalculations.h"
#include "calcs/hydrology/ui/DlgDischarge.h"
#include "calcs/hydrology/ui/DlgIDFRational.h"
#include "calcs/hydrology/ui/DlgInconsistentSlopesInit.h"
#include "calcs/hydrology/ui/DlgRunCompHydrographs.h"
#include "calcs/hydrology/ui/DlgStorageCap.h"
#include "calcs/protection/LiningCalcs.h"
#include "calcs/protection/RiprapCalcs.h"
#include "calcs/protection/ui/DlgLining.h"
#include "calcs/protection/ui/DlgRiprap.h"
#include "core/CalculatorRegistry.h"
#include "core/KorvaneProject.h"
#include "core/ValueRange.h"
#include "core/ZovCalcs.h"
#include "kit/DocumentViewer.h"
#include "report/ui/ReportGeneratorDlg.h"
#include "tavikutil/SpreadSheetTavik.h"
#include "tavikutil/TavikProcess.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"
#include "tests/report/ReportTestSupport.h"

namespace {

namespace fs = std::filesystem;

constexpr char kGuideName[] = "Desktop Reference Guide.pdf";

std::string Lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The count of the '#' that open a Markdown heading; 0 for a line of any other kind.
std::size_t HeadingLevel(const std::string& line) {
  const std::size_t marks = line.find_first_not_of('#');
  return marks != std::string::npos && line[marks] == ' ' ? marks : 0;
}

// The guide's lines from the heading given to the next heading of its level or above.
std::string GuideSection(const std::string& heading) {
  std::istringstream lines(TestSupport::ReadWholeFile(KORVANE_REFERENCE_GUIDE));
  std::string section;
  for (std::string line; std::getline(lines, line);) {
    const std::size_t level = HeadingLevel(line);
    if (!section.empty() && level > 0 && level <= HeadingLevel(heading)) {
      break;
    }
    if (!section.empty() || line == heading) {
      section += line + "\n";
    }
  }
  return section;
}

// The lines of the paragraph that opens with the bold lead given, up to the blank line after it.
std::string GuideParagraph(const std::string& lead) {
  const std::string guide = TestSupport::ReadWholeFile(KORVANE_REFERENCE_GUIDE);
  const std::size_t from = guide.find("\n" + lead);
  if (from == std::string::npos) {
    return std::string();
  }
  const std::size_t to = guide.find("\n\n", from + 1);
  return guide.substr(from + 1, to == std::string::npos ? std::string::npos : to - from - 1);
}

// The text as read: its line breaks and the indentation of its list items are single spaces,
// so that a name quoted over two lines reads whole.
std::string Joined(const std::string& text) {
  std::string joined;
  for (const char c : text) {
    const char shown = c == '\n' ? ' ' : c;
    if (shown != ' ' || joined.empty() || joined.back() != ' ') {
      joined += shown;
    }
  }
  return joined;
}

// The names the text quotes, in pairs of double quotes.
std::set<std::string> Quoted(const std::string& text) {
  const std::string joined = Joined(text);
  std::set<std::string> names;
  for (std::size_t open = joined.find('"'); open != std::string::npos;) {
    const std::size_t close = joined.find('"', open + 1);
    if (close == std::string::npos) {
      break;
    }
    names.insert(joined.substr(open + 1, close - open - 1));
    open = joined.find('"', close + 1);
  }
  return names;
}

// A menu or button text as it reads: without the '&' of its shortcut and the spaces around it.
std::string Shown(const QString& text) {
  std::string shown = text.toStdString();
  shown.erase(std::remove(shown.begin(), shown.end(), '&'), shown.end());
  const std::size_t begin = shown.find_first_not_of(' ');
  return begin == std::string::npos ? "" : shown.substr(begin, shown.find_last_not_of(' ') + 1);
}

std::set<std::string> ActionTexts(const QList<QAction*>& actions) {
  std::set<std::string> texts;
  for (const QAction* action : actions) {
    if (!action->isSeparator()) {
      texts.insert(Shown(action->text()));
    }
  }
  return texts;
}

// The texts of the buttons, radio buttons and check boxes that the dialog shows, but OK and
// Cancel, after its first fill.
std::vector<std::string> ControlNames(QWidget& dialog) {
  dialog.show();
  SettleEventLoop();
  std::vector<std::string> names;
  for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
    const std::string name = Shown(button->text());
    if (!button->isHidden() && !name.empty() && name != "OK" && name != "Cancel") {
      names.push_back(name);
    }
  }
  dialog.hide();
  return names;
}

// A main window whose program folder is the one given; Help's document opener only
// records what it was handed.
class ReferenceGuideTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    m_previousFolder = xgGetApplicationPath();
  }
  void TearDown() override {
    xgSetApplicationPath(m_previousFolder.c_str());
    ShellTest::TearDown();
  }
  // The document that Help opened from the program folder given; empty when none.
  std::string OpenedByHelp(const std::string& programFolder) {
    xgSetApplicationPath((programFolder + "/").c_str());
    std::string opened;
    const DocumentViewer::ScopedOpener opener([&opened](const QUrl& url) {
      opened = url.toLocalFile().toStdString();
      return true;
    });
    CMainFrame frame;
    frame.Action(CommandId::kReferenceGuide)->trigger();
    return opened;
  }

 private:
  std::string m_previousFolder;
};

const std::string kBuiltGuide = (fs::path(KORVANE_PROGRAM).parent_path() / kGuideName).string();

// The PDF holds the guide's text: its title and every kind of analysis.
TEST_F(ReferenceGuideTest, TheBuildSetsTheGuideAsAPdfBesideTheProgram) {
  EXPECT_EQ(TestSupport::ReadWholeFile(kBuiltGuide).substr(0, 5), "%PDF-");
  const std::string text = ReportTest::PdfText(kBuiltGuide);
  EXPECT_NE(text.find("Desktop Reference Guide"), std::string::npos);
  for (int type = 0; const ZovCalcs::CalculatorTypeEntry* kind = ZovCalcs::FindCalculatorType(type);
       ++type) {
    EXPECT_NE(text.find(kind->defaultName), std::string::npos) << kind->defaultName;
  }
}

TEST_F(ReferenceGuideTest, HelpOpensTheBuiltGuideFromTheProgramsFolder) {
  TestSupport::MessageCollector messages;
  const std::string opened = OpenedByHelp(fs::path(KORVANE_PROGRAM).parent_path());
  EXPECT_TRUE(messages.Messages().empty());
  ASSERT_FALSE(opened.empty());
  EXPECT_TRUE(fs::equivalent(opened, kBuiltGuide)) << opened;
}

// An installed program finds the guide in share/korvane beside its own folder.
TEST_F(ReferenceGuideTest, HelpOpensTheGuideInstalledUnderShare) {
  TestSupport::TempDir prefix;
  fs::create_directories(prefix.File("bin"));
  fs::create_directories(prefix.File("share/korvane"));
  fs::copy_file(kBuiltGuide, prefix.File("share/korvane/") + kGuideName);
  TestSupport::MessageCollector messages;
  const std::string opened = OpenedByHelp(prefix.File("bin"));
  EXPECT_TRUE(messages.Messages().empty());
  ASSERT_FALSE(opened.empty());
  EXPECT_TRUE(fs::equivalent(opened, prefix.File("share/korvane/") + kGuideName)) << opened;
}

// Every kind of analysis has a section under its own name.
TEST_F(ReferenceGuideTest, EveryKindOfAnalysisHasItsSection) {
  for (const int type : ZovCalcs::CalculatorTypeIds()) {
    const ZovCalcs::CalculatorTypeEntry* kind = ZovCalcs::FindCalculatorType(type);
    const std::string section = GuideSection("### " + kind->defaultName);
    EXPECT_GT(std::count(section.begin(), section.end(), '\n'), 3)
        << "no section \"### " << kind->defaultName << "\" in the guide";
  }
}

// Every switch that the command-line parser knows is shown in the guide's command line.
TEST_F(ReferenceGuideTest, EveryCommandLineSwitchIsShown) {
  const std::string commandLine = Lowered(GuideSection("## The command line"));
  ASSERT_FALSE(commandLine.empty());
  for (const std::string& name : CKrvCommandLineInfo::Switches()) {
    // The parser takes the name as a switch: it saves without asking or starts a mode.
    CKrvCommandLineInfo parsed;
    parsed.ParseCommandLine({"-" + name});
    EXPECT_TRUE(parsed.m_saveWithoutAsking || !parsed.StartsInteractive()) << name;
    const std::string typed = "-" + Lowered(name);
    EXPECT_TRUE(commandLine.find("`" + typed) != std::string::npos ||
                commandLine.find(" " + typed) != std::string::npos)
        << "the switch " << name << " is not shown";
  }
}

// Every input range of every area has a row in the guide's tables, which the build makes from
// the same ranges: a range added to an area without a kind's row fails here.
TEST_F(ReferenceGuideTest, EveryInputRangeHasARowInTheGuide) {
  const std::vector<ValueRanges::ValueRange> ranges = GuideRanges::EveryAreaRange();
  ASSERT_GT(ranges.size(), 150u);
  for (const ValueRanges::ValueRange& range : ranges) {
    EXPECT_TRUE(GuideRanges::HasRow(range)) << range.field << " has no row in the guide";
  }
}

// The guide places each table of ranges once, and the rows read as the ranges stand: a weir's
// coefficient above 0 to 20, an orifice's 0 to 1, a sag's clogging and a riprap's porosity
// refused at their maximum.
TEST_F(ReferenceGuideTest, TheGuidesRangeTablesAreMadeFromTheRanges) {
  std::string problem;
  const std::string filled =
      GuideRanges::FillGuide(TestSupport::ReadWholeFile(KORVANE_REFERENCE_GUIDE), problem);
  EXPECT_EQ(problem, "");
  EXPECT_EQ(filled.find("<!-- ranges:"), std::string::npos);
  const std::string detention = GuideRanges::MarkdownTable("detention");
  EXPECT_NE(detention.find("| Structure weir coefficient |  | above 0 to 20 |"), std::string::npos)
      << detention;
  EXPECT_NE(detention.find("| Orifice coefficient |  | 0 to 1 |"), std::string::npos);
  EXPECT_NE(detention.find("Base elevation (basin, structure)"), std::string::npos);
  EXPECT_NE(detention.find("| ft | \xE2\x88\x92"
                           "2,000 to 30,000 |"),
            std::string::npos);
  const std::string riprap = GuideRanges::MarkdownTable("riprap");
  EXPECT_NE(riprap.find(" |  | 0 to below 1 |"), std::string::npos) << riprap;
  EXPECT_NE(riprap.find(" | degrees | 0 to below 90 |"), std::string::npos);
  EXPECT_EQ(GuideRanges::MarkdownTable("none"), "");
  const std::string built = ReportTest::Collapsed(ReportTest::PdfText(kBuiltGuide));
  EXPECT_NE(built.find("Base elevation (basin, structure)"), std::string::npos);

  std::string misplaced;
  GuideRanges::FillGuide("<!-- ranges: channel -->\n<!-- ranges: nothing -->\n", misplaced);
  EXPECT_NE(misplaced.find("\"nothing\""), std::string::npos) << misplaced;
}

// The riprap structures' rows name each input once, without the grid's indentation, and a
// bound that the dialog's note gives to three decimals reads so, rounded inward: the bank
// angle's 46 and 14 degrees as H:V, 0.96569 and 4.01078, print as 0.966 and 4.010.
TEST_F(ReferenceGuideTest, RangeRowsNameEachInputOnceAndBoundItAsTheDialogDoes) {
  const std::string riprap = GuideRanges::MarkdownTable("riprap");
  EXPECT_NE(riprap.find("| Safety factor |  | 1 to 100 |"), std::string::npos) << riprap;
  EXPECT_NE(riprap.find("| Bank Angle | H:V | 0.966 to 4.010 |"), std::string::npos) << riprap;
  const double steepest = 1.0 / std::tan(46.0 * M_PI / 180.0);
  const double flattest = 1.0 / std::tan(14.0 * M_PI / 180.0);
  EXPECT_NEAR(steepest, 0.96569, 5e-6);
  EXPECT_NEAR(flattest, 4.01078, 5e-6);
  const std::string built = ReportTest::PdfText(kBuiltGuide);
  EXPECT_NE(built.find("0.966 to 4.010"), std::string::npos);
  EXPECT_EQ(built.find("Safety Factor"), std::string::npos);
  for (const std::string& name : GuideRanges::TableNames()) {
    std::istringstream rows(GuideRanges::MarkdownTable(name));
    for (std::string row; std::getline(rows, row);) {
      EXPECT_EQ(row.find("|  "), row.find("|  |")) << row;
      EXPECT_EQ(row.find(";  "), std::string::npos) << row;
      const std::string labels = Lowered(row.substr(0, row.find(" | ")));
      std::istringstream split(labels.substr(labels.find(' ') + 1));
      std::vector<std::string> seen;
      for (std::string label; std::getline(split, label, ';');) {
        label = label.substr(label.find_first_not_of(' '));
        EXPECT_EQ(std::count(seen.begin(), seen.end(), label), 0) << label << " twice: " << row;
        seen.push_back(label);
      }
    }
  }
}

namespace {

// The value of a bound as the guide prints it ("\xE2\x88\x922,000", "0.966"), and one unit of
// its last digit.
std::pair<double, double> PrintedValue(std::string text) {
  const std::size_t minus = text.find("\xE2\x88\x92");
  if (minus != std::string::npos) {
    text.replace(minus, 3, "-");
  }
  text.erase(std::remove(text.begin(), text.end(), ','), text.end());
  const std::size_t point = text.find('.');
  const std::size_t exponent = text.find('e');
  EXPECT_EQ(exponent, std::string::npos) << text;
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
  return {std::stod(text), std::pow(10.0, -decimals)};
}

}  // namespace

// Every range the guide prints is one the program keeps: the bounds read back from the built
// guide are admitted, or refused where it says "above" or "below", and one unit of the last
// digit printed beyond a bound is refused. The bank angle is read back against its dialog: the
// riprap grid refuses 0.965 and 4.011 and takes the printed 0.966 and 4.010.
TEST_F(ReferenceGuideTest, EveryPrintedBoundIsOneTheDialogAdmits) {
  const std::string built = ReportTest::Collapsed(ReportTest::PdfText(kBuiltGuide));
  for (const ValueRanges::ValueRange& range : GuideRanges::EveryAreaRange()) {
    const std::string text = GuideRanges::RangeText(range);
    SCOPED_TRACE(std::string(range.field) + ": " + text);
    EXPECT_NE(built.find(" " + text + " "), std::string::npos);
    const std::regex bounds("(above )?(\\S+) to (below )?(\\S+)");
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(text, parts, bounds));
    const auto [minimum, minimumUnit] = PrintedValue(parts[2]);
    const auto [maximum, maximumUnit] = PrintedValue(parts[4]);
    EXPECT_EQ(ValueRanges::InRange(range, minimum), !parts[1].matched);
    EXPECT_EQ(ValueRanges::InRange(range, maximum), !parts[3].matched);
    EXPECT_FALSE(ValueRanges::InRange(range, minimum - minimumUnit));
    EXPECT_FALSE(ValueRanges::InRange(range, maximum + maximumUnit));
  }

  // The bank angle's row: the words on the line of "Bank Angle", left to right.
  const ReportTest::PdfLayout layout = ReportTest::PdfWords(kBuiltGuide);
  std::vector<ReportTest::PdfWord> rowWords;
  for (std::size_t i = 0; i + 1 < layout.words.size(); ++i) {
    const ReportTest::PdfWord& bank = layout.words[i];
    if (bank.text == "Bank" && layout.words[i + 1].text == "Angle") {
      for (const ReportTest::PdfWord& word : layout.words) {
        if (word.page == bank.page && word.yMax > bank.yMin && word.yMin < bank.yMax) {
          rowWords.push_back(word);
        }
      }
    }
  }
  std::sort(
      rowWords.begin(), rowWords.end(),
      [](const ReportTest::PdfWord& a, const ReportTest::PdfWord& b) { return a.xMin < b.xMin; });
  std::string rowText;
  for (const ReportTest::PdfWord& word : rowWords) {
    rowText += word.text + " ";
  }
  std::smatch printed;
  ASSERT_TRUE(std::regex_search(rowText, printed, std::regex("^Bank Angle H:V (\\S+) to (\\S+) $")))
      << rowText;
  const auto [steepest, steepestUnit] = PrintedValue(printed[1]);
  const auto [flattest, flattestUnit] = PrintedValue(printed[2]);
  // A revetment outside of a bend, its bank angle 2.5.
  using KorvaneProject::EKorvaneProject;
  {
    const TestSupport::ScratchFile in(
        TestSupport::ReadWholeFile(TestSupport::TestDataPath("riprap/revetment.kvn")));
    ASSERT_TRUE(EKorvaneProject::Read(in.get()));
  }
  const int index = 0;
  auto* riprap = EKorvaneProject::GetCalc<RiprapCalcs::ERiprapCalcs>(index, ZovCalcs::RIPRAP);
  ASSERT_NE(riprap, nullptr);
  ASSERT_EQ(riprap->GetStructureType(), RiprapCalcs::ERiprapCalcs::REVETMENT);
  struct Typed {
    double value;
    bool taken;
  };
  const Typed typed[] = {{steepest - steepestUnit, false},
                         {steepest, true},
                         {flattest, true},
                         {flattest + flattestUnit, false}};
  for (const Typed& t : typed) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", t.value);
    SCOPED_TRACE(text);
    RiprapDlg::CDlgRiprap dialog(*riprap, index);
    dialog.show();
    SettleEventLoop();
    CSpreadSheetTavik& grid = *dialog.Grid();
    int bankAngle = -1;
    for (int r = 1; r < grid.GetRowCount(); ++r) {
      if (bankAngle < 0 && grid.GetItemText(r, 0) == "  Bank Angle") {
        bankAngle = r;
      }
    }
    ASSERT_GE(bankAngle, 0);
    TestSupport::MessageCollector messages;
    TypeInGridCell(grid, bankAngle, 1, text);
    EXPECT_EQ(messages.Messages().empty(), t.taken);
    EXPECT_EQ(grid.GetItemText(bankAngle, 1) == text, t.taken) << grid.GetItemText(bankAngle, 1);
    dialog.reject();
  }
}

// What the dialogs do not offer, the guide says they do not: the channel dialog's "Type:" list
// has no elliptical pipe and no box, the riprap dialog's "Structure type:" list no check dam and
// no bendway weir, and the guide says so where it names them; a bridge scour analysis computes
// the one component its list chooses, and the guide says how to report three; the known
// geometry's storage departs from the basin's volume as the table of departures says.
TEST_F(ReferenceGuideTest, TheGuideSaysWhatTheDialogsDoNotOfferAndHowScourIsReported) {
  const auto listed = [](QWidget& dialog, int id) {
    dialog.show();
    SettleEventLoop();
    std::vector<std::string> items;
    auto* list = qobject_cast<QComboBox*>(FindControl(&dialog, id));
    EXPECT_NE(list, nullptr) << id;
    for (int i = 0; list != nullptr && i < list->count(); ++i) {
      items.push_back(list->itemText(i).toStdString());
    }
    dialog.hide();
    return items;
  };
  ChannelDlg::CDlgChannelCalculations channel(ChannelCalcs::EChannelCalcs(), nullptr);
  EXPECT_EQ(listed(channel, ChannelDlg::CDlgChannelCalculations::kChannelType),
            (std::vector<std::string>{"Trapezoidal", "Rectangular", "Triangular", "Circular",
                                      "Cross Section"}));
  RiprapDlg::CDlgRiprap riprap(RiprapCalcs::ERiprapCalcs(), -1);
  for (const std::string& type : listed(riprap, RiprapDlg::CDlgRiprap::kTypeComboId)) {
    EXPECT_EQ(Lowered(type).find("check dam"), std::string::npos) << type;
    EXPECT_EQ(Lowered(type).find("bendway"), std::string::npos) << type;
  }
  const struct {
    const char* section;
    const char* says;
  } cases[] = {
      {"### Channel Analysis",
       "The dialog offers no elliptical pipe and no box: a project file "
       "that holds one keeps it"},
      {"### Riprap Analysis",
       "The list offers no check dam or stilling basin and no bendway "
       "weir: a project file that holds one keeps it"},
      {"### Bridge Scour Analysis",
       "One analysis computes one component: the one chosen in "
       "\"Scour Location/type:\""},
      {"### Bridge Scour Analysis", "add one Bridge Scour Analysis for each component"},
      {"### Detention Basin Analysis", "high by 2/3 Z² h³"},
      {"## Where an answer departs from the current manuals",
       "+0.03 % at 0.5 ft rising to +5.6 % at the top"},
  };
  for (const auto& c : cases) {
    EXPECT_NE(Joined(GuideSection(c.section)).find(c.says), std::string::npos)
        << c.section << ": " << c.says;
  }
  const std::string built = ReportTest::Collapsed(ReportTest::PdfText(kBuiltGuide));
  EXPECT_NE(built.find("One analysis computes one component"), std::string::npos);
  EXPECT_NE(built.find("Known-geometry basin storage"), std::string::npos);
}

// The detention basin's section lists the outflow structures that the outflow dialog's "Add"
// buttons add, each by its name, and no other (none is an outlet pipe).
TEST_F(ReferenceGuideTest, TheDetentionSectionListsTheStructuresTheDialogAdds) {
  DischargeCalcs::EDischargeData data;
  DischargeDlg::CDlgDischarge dialog(&data);
  std::vector<std::string> added;
  for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
    const std::string text = button->text().toStdString();
    if (text.rfind("Add ", 0) == 0) {
      added.push_back(Lowered(text.substr(4)));
    }
  }
  EXPECT_EQ(added.size(), 4u);
  const std::string section = Lowered(GuideSection("### Detention Basin Analysis"));
  const std::string lead = "adds the outflow structures:";
  const std::size_t from = section.find(lead);
  ASSERT_NE(from, std::string::npos) << section;
  const std::string listed = section.substr(from, section.find(". ", from) - from);
  for (const std::string& structure : added) {
    EXPECT_NE(listed.find(structure), std::string::npos) << structure << " in " << listed;
  }
  EXPECT_EQ(listed.find("outlet"), std::string::npos) << listed;
}

// Each menu item the guide names on a menu ("Create Report..." on the Calculators menu) is on
// that menu, and the paragraphs on files and on adding an analysis name only the items of the
// main window's menus and right-click menus, as they read.
TEST_F(ReferenceGuideTest, TheMenuItemsTheGuideNamesAreOnTheirMenus) {
  CMainFrame frame;
  std::set<std::string> everyItem;
  std::vector<std::pair<std::string, std::set<std::string>>> menus;
  std::vector<const QAction*> entries;
  for (const QAction* entry : frame.menuBar()->actions()) {
    entries.push_back(entry);
  }
  // A menu's submenus (Display's Toolbars) follow the menus of the bar.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (const QMenu* menu = entries[i]->menu()) {
      menus.emplace_back(Shown(entries[i]->text()), ActionTexts(menu->actions()));
      everyItem.insert(menus.back().second.begin(), menus.back().second.end());
      for (const QAction* item : menu->actions()) {
        entries.push_back(item);
      }
    }
  }
  const int channel = KorvaneProject::EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  ASSERT_GE(channel, 0);
  for (const int index : {-1, channel}) {
    const std::set<std::string> items = ActionTexts(frame.ContextMenu(index)->actions());
    everyItem.insert(items.begin(), items.end());
  }

  const std::string guide = Joined(TestSupport::ReadWholeFile(KORVANE_REFERENCE_GUIDE));
  const std::regex onMenu("\"([^\"]+)\" on the ([A-Z][a-z]+) menu");
  int named = 0;
  for (auto match = std::sregex_iterator(guide.begin(), guide.end(), onMenu);
       match != std::sregex_iterator(); ++match, ++named) {
    const std::string item = (*match)[1];
    const std::string menu = (*match)[2];
    const auto found = std::find_if(menus.begin(), menus.end(),
                                    [&menu](const auto& entry) { return entry.first == menu; });
    ASSERT_NE(found, menus.end()) << "no menu " << menu;
    EXPECT_EQ(found->second.count(item), 1u)
        << "\"" << item << "\" is not on the " << menu << " menu";
  }
  EXPECT_GE(named, 5);
  for (const char* lead : {"**Project files.**", "**Adding and opening an analysis.**"}) {
    const std::set<std::string> quoted = Quoted(GuideParagraph(lead));
    EXPECT_GE(quoted.size(), 4u) << lead;
    for (const std::string& item : quoted) {
      EXPECT_EQ(everyItem.count(item), 1u) << "\"" << item << "\" in " << lead;
    }
  }
}

// The guide's sections name every button of the dialogs a newcomer works through, as the
// dialogs show them: the IDF computation, the detention basin, its storage and its outflow
// structures, the slope offer and the report.
TEST_F(ReferenceGuideTest, TheGuideNamesEveryButtonOfTheDialogsItWalksThrough) {
  DetentionCalcs::EDetentionCalcs basin;
  StorageCapCalcs::EStorageCapCalcs storage;
  DischargeCalcs::EDischargeData outlets;
  struct Walked {
    std::unique_ptr<QWidget> dialog;
    std::string section;
  };
  std::vector<Walked> dialogs;
  dialogs.push_back(
      {std::make_unique<RationalDlg::IDFDlg::CDlgIDFRational>(), "### Rational Method Analysis"});
  dialogs.push_back({std::make_unique<RationalDlg::TimeDlg::CDlgInconsistentSlopesInit>(
                         0.02, 100.0, 99.2, 100.0, nullptr),
                     "### Rational Method Analysis"});
  dialogs.push_back({std::make_unique<DetentionDlg::CDlgDetentionCalculations>(basin, nullptr),
                     "### Detention Basin Analysis"});
  dialogs.push_back({std::make_unique<StorageCapDlg::CDlgStorageCap>(&storage, nullptr),
                     "### Detention Basin Analysis"});
  dialogs.push_back(
      {std::make_unique<DischargeDlg::CDlgDischarge>(&outlets), "### Detention Basin Analysis"});
  dialogs.push_back({std::make_unique<Report::CDlgReportGenerator>("HydraulicReport", nullptr),
                     "## Working with a project"});
  for (Walked& walked : dialogs) {
    const std::set<std::string> quoted = Quoted(GuideSection(walked.section));
    const std::vector<std::string> names = ControlNames(*walked.dialog);
    EXPECT_GE(names.size(), 2u) << walked.dialog->windowTitle().toStdString();
    for (const std::string& name : names) {
      EXPECT_EQ(quoted.count(name), 1u)
          << "\"" << name << "\" of " << walked.dialog->windowTitle().toStdString()
          << " is not named under " << walked.section;
    }
  }
}

// The captions the dialog's input rows show, without their indentation: the rows whose value
// can be typed or chosen.
std::vector<std::string> InputCaptions(QWidget& dialog) {
  dialog.show();
  SettleEventLoop();
  const auto* grid = dialog.findChild<CSpreadSheetTavik*>();
  std::vector<std::string> captions;
  for (int row = 1; grid != nullptr && row < grid->GetRowCount(); ++row) {
    const std::string caption = grid->GetItemText(row, 0);
    const std::size_t begin = caption.find_first_not_of(' ');
    if (begin != std::string::npos && grid->IsCellEditable(row, 1)) {
      captions.push_back(caption.substr(begin));
    }
  }
  dialog.hide();
  return captions;
}

// The hydrograph dialog's methods and fields, and the inputs that a vegetation lining adds to
// a riprap lining's, are quoted in their analyses' sections as the dialogs show them.
TEST_F(ReferenceGuideTest, TheGuideQuotesTheHydrographAndVegetationInputsAsShown) {
  RationalDlg::HydrographDlg::CDlgRunCompHydrographs hydrograph;
  std::vector<std::string> shown;
  for (const QComboBox* list : hydrograph.findChildren<QComboBox*>()) {
    for (int item = 0; item < list->count(); ++item) {
      shown.push_back(list->itemText(item).toStdString());
    }
  }
  for (const QLabel* label : hydrograph.findChildren<QLabel*>()) {
    if (!label->text().isEmpty()) {
      shown.push_back(label->text().toStdString());
    }
  }
  EXPECT_EQ(shown.size(), 7u);
  const std::set<std::string> rational = Quoted(GuideSection("### Rational Method Analysis"));
  for (const std::string& caption : shown) {
    EXPECT_EQ(rational.count(caption), 1u) << "\"" << caption << "\"";
  }

  // The inputs a vegetation lining takes beyond those of a riprap lining, over either soil.
  const std::set<std::string> lining = Quoted(GuideSection("### Channel Lining Design Analysis"));
  const int index = KorvaneProject::EKorvaneProject::AddCalc(ZovCalcs::LINING);
  auto* calc =
      KorvaneProject::EKorvaneProject::GetCalc<LiningCalcs::ELiningCalcs>(index, ZovCalcs::LINING);
  ASSERT_NE(calc, nullptr);
  calc->SetLiningType(LiningCalcs::RIPRAP);
  std::set<std::string> riprap;
  {
    LiningDlg::CDlgLining dialog(*calc, index);
    const std::vector<std::string> captions = InputCaptions(dialog);
    riprap.insert(captions.begin(), captions.end());
  }
  EXPECT_EQ(riprap.count("Safety Factor"), 1u);
  calc->SetLiningType(LiningCalcs::VEGETATION);
  for (const bool cohesive : {false, true}) {
    calc->Vegetation().m_cohesive = cohesive;
    LiningDlg::CDlgLining dialog(*calc, index);
    int own = 0;
    for (const std::string& caption : InputCaptions(dialog)) {
      if (riprap.count(caption) == 0) {
        ++own;
        EXPECT_EQ(lining.count(caption), 1u) << "\"" << caption << "\" of a vegetation lining";
      }
    }
    EXPECT_GE(own, 7) << cohesive;
  }
}

// The message a report or the guide gives when the desktop has no program for the file is the
// one the guide explains, and the guide's example of the slope note is the note the dialog and
// the report print for a ditch segment of 0.008 beside its channel's 0.02.
TEST_F(ReferenceGuideTest, TheGuideQuotesTheMessagesAsTheProgramGivesThem) {
  const std::string guide = Joined(TestSupport::ReadWholeFile(KORVANE_REFERENCE_GUIDE));
  {
    const DocumentViewer::ScopedOpener opener([](const QUrl&) { return false; });
    TestSupport::MessageCollector messages;
    EXPECT_FALSE(DocumentViewer::OpenDocument("/tmp/HydraulicReport.rtf"));
    ASSERT_EQ(messages.Messages().size(), 1u);
    const std::string said = messages.Messages()[0].text;
    const std::string explained = said.substr(0, said.find(" /tmp/"));
    EXPECT_EQ(explained, "No program was found to open");
    EXPECT_NE(guide.find("**\"" + explained + "\".**"), std::string::npos);
  }
  TimeOfConcentration::ETimeChannelFlow segment;
  segment.m_method = TimeOfConcentration::kChannelSource;
  segment.m_chanCurb = TimeOfConcentration::kLocalSource;
  segment.m_localChannel.SetLongSlope(0.02);
  segment.m_topElevation = 100.0;
  segment.m_bottomElevation = 99.2;
  segment.m_length = 100.0;
  segment.m_slope = (segment.m_topElevation - segment.m_bottomElevation) / segment.m_length;
  EXPECT_NEAR(segment.m_slope, 0.008, 1e-12);
  const std::string note = segment.SlopeNote(false);
  EXPECT_EQ(note, "From the elevations; velocity at the channel's own slope, 0.0200 ft/ft");
  EXPECT_NE(guide.find("(\"" + note + "\")"), std::string::npos);
}

}  // namespace
