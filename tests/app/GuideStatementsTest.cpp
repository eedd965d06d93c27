// What the built guide says an analysis does, the analysis does: each test finds the guide's
// statement in the guide's PDF, as a reader has it, and checks it against the program.
#include <gtest/gtest.h>
#include <cctype>

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/guide/GuideRanges.h"
#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/ChannelConstants.h"
#include "calcs/channel/ChannelResults.h"
#include "calcs/channel/ui/DlgChannelCalculations.h"
#include "calcs/gradation/ParticleCountCalcs.h"
#include "calcs/hydrology/OutflowInputs.h"
#include "calcs/hydrology/RationalHydrograph.h"
#include "calcs/hydrology/Riser.h"
#include "calcs/protection/LiningCalcs.h"
#include "calcs/protection/RiprapRanges.h"
#include "calcs/scour/AbutmentPage.h"
#include "calcs/scour/BSCPier.h"
#include "calcs/scour/ContractionPage.h"
#include "calcs/scour/LongTermPage.h"
#include "calcs/scour/PierPage.h"
#include "core/KorvaneProject.h"
#include "core/ShownQuantity.h"
#include "core/TextHelpers.h"
#include "core/ValueRange.h"
#include "core/XYSeries.h"
#include "kit/DlgXYSeries.h"
#include "report/sections/RiprapReportTexts.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/EditTavik.h"
#include "tavikutil/SpreadSheetTavik.h"
#include "tests/calcs/gradation/CountOf.h"
#include "tests/calcs/protection/LiningTestSupport.h"
#include "tests/calcs/scour/ScourPageCases.h"
#include "tests/common/CompoundSectionChannel.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"
#include "tests/report/ReportTestSupport.h"

namespace {

namespace fs = std::filesystem;

using KorvaneProject::EKorvaneProject;

// The built guide's text with every run of white space one blank.
const std::string& BuiltGuide() {
  static const std::string text = ReportTest::Collapsed(ReportTest::PdfText(
      (fs::path(KORVANE_PROGRAM).parent_path() / "Desktop Reference Guide.pdf").string()));
  return text;
}

// Whether the built guide says `words`, a page's number standing between two of them where a
// page ends inside the sentence.
bool GuideSays(const std::string& words) {
  const std::string& text = BuiltGuide();
  const std::size_t firstBlank = words.find(' ');
  const std::string first = words.substr(0, firstBlank);
  for (std::size_t start = text.find(first); start != std::string::npos;
       start = text.find(first, start + 1)) {
    std::size_t at = start + first.size();
    std::size_t next = firstBlank;
    bool held = true;
    while (held && next != std::string::npos) {
      const std::size_t end = words.find(' ', next + 1);
      const std::string word = words.substr(next, end - next);  // with its blank
      if (text.compare(at, word.size(), word) != 0) {
        // A page number between the two words: " 15" before " to".
        std::size_t digits = at + 1;
        while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits]))) {
          ++digits;
        }
        held = at < text.size() && text[at] == ' ' && digits > at + 1 &&
               text.compare(digits, word.size(), word) == 0;
        at = digits;
      }
      at += word.size();
      next = end;
    }
    if (held) {
      return true;
    }
  }
  return false;
}

// The guide's Markdown from the line that begins with the lead to the next line that begins a
// list item or a paragraph of its own, joined into one line.
std::string MarkdownItem(const std::string& lead) {
  std::istringstream lines(TestSupport::ReadWholeFile(KORVANE_REFERENCE_GUIDE));
  std::string item;
  for (std::string line; std::getline(lines, line);) {
    const bool starts = line.rfind("- ", 0) == 0 || line.empty();
    if (!item.empty() && starts) {
      break;
    }
    if (!item.empty() || line.rfind(lead, 0) == 0) {
      item += (item.empty() ? "" : " ") + line.substr(line.find_first_not_of(' '));
    }
  }
  return item;
}

// The names the text quotes in pairs of double quotes.
std::vector<std::string> QuotedNames(const std::string& text) {
  std::vector<std::string> names;
  for (std::size_t open = text.find('"'); open != std::string::npos;) {
    const std::size_t close = text.find('"', open + 1);
    if (close == std::string::npos) {
      break;
    }
    names.push_back(text.substr(open + 1, close - open - 1));
    open = text.find('"', close + 1);
  }
  return names;
}

// The labels of the page's rows, without their indentation.
void AddLabels(std::set<std::string>& labels, const BridgeScour::EScourPage& page) {
  for (const std::string& label : ScourCases::Labels(page)) {
    const std::size_t begin = label.find_first_not_of(' ');
    if (begin != std::string::npos) {
      labels.insert(label.substr(begin));
    }
  }
}

using GuideStatementsTest = ShellTest;

}  // namespace

// A box whose critical depth lies above its rise has no critical values: its results say so in
// their place, and give none of them (no zero), on the dialog's grid as on paper. A 6-ft box
// 1 ft high on 0.05 with n 0.013 at 100 cfs: yc = ((100/6)^2 / 32.2)^(1/3) = 2.05 ft.
TEST_F(GuideStatementsTest, ABoxFullBeforeCriticalGivesNoCriticalValue) {
  EXPECT_NE(BuiltGuide().find("it has no critical depth, and its results say so in place of the "
                              "critical values"),
            std::string::npos);
  ChannelCalcs::EChannelCalcs box;
  box.SetChannelType(ChannelCalcs::BOX);
  box.SetSpan(6.0);
  box.SetRise(1.0);
  box.SetLongSlope(0.05);
  box.SetManningsN(0.013);
  box.SetFlow(100.0);
  box.SetSolveFor(1);
  ASSERT_TRUE(box.Calculate(true));
  EXPECT_GT(std::cbrt(100.0 / 6.0 * 100.0 / 6.0 / 32.2), 1.0);
  const std::vector<std::string> warnings = box.ResultWarnings();
  EXPECT_EQ(std::count(warnings.begin(), warnings.end(),
                       std::string(ChannelCalcs::kBoxFullBeforeCriticalMessage)),
            1);
  using ChannelCalcs::ChannelResults;
  for (const ChannelCalcs::ChannelResult* result : ChannelCalcs::ChannelResultsGiven(box)) {
    EXPECT_EQ(std::string(result->label).find("Critical"), std::string::npos) << result->label;
  }
  EXPECT_EQ(ChannelCalcs::ChannelResultsGiven(box).size(),
            std::size(ChannelCalcs::kChannelResults) - 4);
}

// A riprap count gives no D-value whose percent falls in its smallest class: nine stones of
// 2 in and one of 5 in put 90 % below 3 in, so D5 to D85 are not given (not 3 in, the class's
// bound), and D100 is the bound of the 4.25-6 in class that holds the 5-in stone.
TEST_F(GuideStatementsTest, ARiprapCountGivesNoSizeInItsSmallestClass) {
  EXPECT_NE(BuiltGuide().find("a D-value whose percent falls in the smallest class (below 3 in) "
                              "has no size and is not given"),
            std::string::npos);
  WolmanCountCalcs::ParticleCountCalcs::EParticleCountCalcs count =
      GradationTest::CountOf(WolmanCountCalcs::ParticleCountCalcs::kRiprapCount,
                             {{2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 5.0}});
  ASSERT_TRUE(count.Compute());
  ASSERT_FALSE(count.m_fractionFiner.empty());
  EXPECT_NEAR(count.m_fractionFiner.front(), 0.9, 1e-12);
  for (const double given : {count.m_d5, count.m_d15, count.m_d50, count.m_d85}) {
    EXPECT_LT(given, 0.0);
  }
  EXPECT_NEAR(count.m_d100, 6.0, 1e-9);
}

// The names that the guide's paragraph on which depth, velocity and length to enter quotes for
// a scour component are those of rows its pages show, under one method or another; the pier's
// width and length are quoted under each name a method's page gives them.
TEST_F(GuideStatementsTest, TheScourNamesTheGuideQuotesAreThoseOfThePages) {
  struct Component {
    const char* lead;
    std::function<void(std::set<std::string>&)> pages;
  };
  const Component components[] = {
      {"- Contraction scour:",
       [](std::set<std::string>& labels) {
         for (auto make : {ScourCases::C1, ScourCases::C2}) {
           for (const int method : {0, 1}) {
             BridgeScour::EBSCContraction c = make();
             c.m_methodIndex = method;
             AddLabels(labels, BridgeScour::ContractionPageRows(c, false));
           }
         }
       }},
      {"- Pier scour:",
       [](std::set<std::string>& labels) {
         for (auto make : {ScourCases::P1, ScourCases::P3}) {
           for (const int method : {0, 1, 2, 3}) {
             BridgeScour::EBSCPier p = make();
             p.m_methodIndex = method;
             AddLabels(labels, BridgeScour::PierPageRows(p, false));
           }
         }
       }},
      {"- Abutment scour:",
       [](std::set<std::string>& labels) {
         for (auto make : {ScourCases::A1, ScourCases::A4, ScourCases::A5}) {
           for (const int method : {0, 1, 2, 3}) {
             BridgeScour::EBSCAbutment a = make();
             a.m_methodIndex = method;
             AddLabels(labels, BridgeScour::AbutmentPageRows(a, false));
           }
         }
       }},
      {"- Long-term degradation:",
       [](std::set<std::string>& labels) {
         for (const int equation : {0, 1, 2, 3}) {
           BridgeScour::EBSClongTerm t = ScourCases::NoSupply(equation);
           AddLabels(labels, BridgeScour::LongTermPageRows(t, false));
         }
       }},
  };
  for (const Component& component : components) {
    SCOPED_TRACE(component.lead);
    const std::string item = MarkdownItem(component.lead);
    const std::vector<std::string> quoted = QuotedNames(item);
    EXPECT_GE(quoted.size(), 2u) << item;
    std::set<std::string> labels;
    component.pages(labels);
    for (const std::string& name : quoted) {
      // A label the paper prints in other capitals ("by" for the page's "By") reads the same.
      const bool shown = std::any_of(labels.begin(), labels.end(), [&name](const std::string& l) {
        return l.size() == name.size() &&
               std::equal(l.begin(), l.end(), name.begin(), [](char a, char b) {
                 return std::tolower(static_cast<unsigned char>(a)) ==
                        std::tolower(static_cast<unsigned char>(b));
               });
      });
      EXPECT_TRUE(shown) << "\"" << name << "\" is on no page";
      EXPECT_NE(BuiltGuide().find(name), std::string::npos) << name;
    }
  }
  // Each pier method's page names the width and the length one way or the other; the guide
  // quotes every way.
  const std::vector<std::string> pier = QuotedNames(MarkdownItem("- Pier scour:"));
  for (const int method : {0, 1, 2, 3}) {
    BridgeScour::EBSCPier p = ScourCases::P3();
    p.m_methodIndex = method;
    std::set<std::string> labels;
    AddLabels(labels, BridgeScour::PierPageRows(p, false));
    for (const auto& names : {std::vector<std::string>{"Width of Pier", "Pier Width"},
                              std::vector<std::string>{"Length of Pier", "Pier Length"}}) {
      const auto shown = std::find_if(names.begin(), names.end(),
                                      [&labels](const std::string& n) { return labels.count(n); });
      ASSERT_NE(shown, names.end()) << method;
      EXPECT_NE(std::find(pier.begin(), pier.end(), *shown), pier.end()) << *shown;
    }
  }
}

// The bank angle's bounds that the guide prints are those its refusal says, and what they
// admit is admitted: 46 and 14 degrees as H:V are 0.96569 and 4.01078, said inward as 0.966 and
// 4.010, so that 4.0108, above the true bound, is refused beyond what the message allows.
TEST_F(GuideStatementsTest, TheBankAngleIsBoundedAsTheGuideAndTheRefusalSay) {
  EXPECT_NE(BuiltGuide().find("Bank Angle H:V 0.966 to 4.010"), std::string::npos);
  const ValueRanges::ValueRange& range = RiprapRanges::kBankAngleRatio;
  EXPECT_EQ(ValueRanges::RangeMessage(range, false), "Bank Angle must be from 0.966 to 4.010 H:V.");
  EXPECT_EQ(ValueRanges::RangeMessage(range, true), "Bank Angle must be from 0.966 to 4.010 H:V.");
  EXPECT_TRUE(ValueRanges::InRange(range, 0.966));
  EXPECT_TRUE(ValueRanges::InRange(range, 4.010));
  EXPECT_FALSE(ValueRanges::InRange(range, 4.0108));
  EXPECT_NEAR(range.maximum, 1.0 / std::tan(14.0 * M_PI / 180.0), 1e-12);
}

// The guide names a straight reach's radius in the words that the bend radius's row shows and
// the report prints in its place, and that the row reads back as that radius.
TEST_F(GuideStatementsTest, AStraightReachIsSaidInTheWordsOfItsRowAndReport) {
  const std::vector<std::string> quoted = QuotedNames(MarkdownItem("- Revetment:"));
  EXPECT_NE(std::find(quoted.begin(), quoted.end(), Report::RiprapTexts::kStraightReachText),
            quoted.end());
  EXPECT_TRUE(
      GuideSays("a straight reach has no radius: its row and its report say \"none, the "
                "reach is straight\""));
}

// A rational hydrograph is a triangle: from 0 to the peak at Tc and back to 0 at 2 Tc, its
// volume Qp Tc (10 cfs over 12 min: 7,200 ft^3).
TEST_F(GuideStatementsTest, ARationalHydrographIsATriangle) {
  EXPECT_NE(BuiltGuide().find("rational (triangle)"), std::string::npos);
  RationalHydrograph::ERationalHydrograph hydrograph;
  hydrograph.m_hydroType = RationalHydrograph::RATIONAL;
  hydrograph.m_peakFlow = 10.0;
  hydrograph.m_timeOfConc = 12.0;
  ASSERT_TRUE(hydrograph.ComputeHydrograph());
  ASSERT_FALSE(hydrograph.GetRecords().empty());
  const std::vector<double>& y = hydrograph.GetRecords().front().m_hydroData.front();
  ASSERT_GE(y.size(), 25u);
  double volume = 0.0;
  for (std::size_t i = 0; i < y.size(); ++i) {
    const double t = static_cast<double>(i);
    const double triangle = t <= 12.0 ? 10.0 * t / 12.0 : std::max(0.0, 10.0 * (24.0 - t) / 12.0);
    EXPECT_NEAR(y[i], triangle, 1e-9) << t;
    volume += i + 1 < y.size() ? 60.0 * (y[i] + y[i + 1]) / 2.0 : 0.0;
  }
  EXPECT_NEAR(volume, 10.0 * 12.0 * 60.0, 1e-6);
}

// SI converts at the screen: a width typed as 0.9144 m in an SI dialog is kept as 3 ft.
TEST_F(GuideStatementsTest, SIConvertsAtTheScreen) {
  EXPECT_NE(BuiltGuide().find("the SI system converts at the screen and in the report only"),
            std::string::npos);
  EKorvaneProject::SetUnits(true);
  ChannelCalcs::EChannelCalcs channel;
  channel.SetChannelType(ChannelCalcs::RECTANGULAR);
  channel.SetChannelWidth(4.0);
  channel.SetLongSlope(0.005);
  channel.SetManningsN(0.013);
  channel.SetFlow(40.0);
  channel.SetSolveFor(1);
  ChannelDlg::CDlgChannelCalculations dialog(channel, nullptr);
  dialog.show();
  auto* width = qobject_cast<CEditTavikFloat*>(
      FindControl(&dialog, ChannelDlg::CDlgChannelCalculations::kWidth));
  ASSERT_NE(width, nullptr);
  width->setText(QStringLiteral("0.9144"));
  EXPECT_NEAR(dialog.WorkingCopy().GetChannelWidth(), 3.0, 1e-12);
  EKorvaneProject::SetUnits(false);
}

// Delete empties a cell only where an empty cell stands for a value not entered, a
// user-defined riprap class's range curves; a count's transect keeps its stones, as a point of
// a cross section or a hydrograph keeps its numbers, naming the cell.
TEST_F(GuideStatementsTest, DeleteEmptiesOnlyARiprapClasssRangeCurves) {
  // (The PDF sets "fi" as one letter: the phrases leave it out.)
  EXPECT_NE(BuiltGuide().find("in the one kind of table where an empty cell stands for a value "
                              "not entered: a user-"),
            std::string::npos);
  EXPECT_NE(BuiltGuide().find("riprap class's upper and lower range curves (\"View Upper Range "
                              "Gradation...\" and \"View Lower Range Gradation...\" of a "
                              "gradation by riprap class). Every other table keeps its values"),
            std::string::npos);
  EXPECT_NE(BuiltGuide().find("and a stone of a count's transect, needs each of its numbers, so "
                              "there Delete and Ctrl+X name the cell, say that an empty entry "
                              "was not taken and keep its value"),
            std::string::npos);
  WolmanCountCalcs::ParticleCountCalcs::EParticleCountCalcs count;
  count.AddTransect();
  ASSERT_FALSE(count.m_transects.empty());
  struct Table {
    const char* name;
    XYSeries::EXYSeries series;
    bool empties;
  };
  Table tables[] = {{"upper range curve", count.m_upperRange, true},
                    {"lower range curve", count.m_lowerRange, true},
                    {"transect", count.m_transects.front(), false}};
  for (Table& table : tables) {
    SCOPED_TRACE(table.name);
    table.series.SetNumPoints(3);
    table.series.SetXValues({1.0, 2.0, 3.0});
    table.series.SetYValues({10.0, 50.0, 90.0});
    XYSeries::CDlgXYSeries dialog(table.series);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    SettleEventLoop();
    auto* grid =
        qobject_cast<CSpreadSheetTavik*>(FindControl(&dialog, XYSeries::CDlgXYSeries::kGridId));
    ASSERT_NE(grid, nullptr);
    const int column = grid->GetColumnCount() - 1;
    const std::string before = grid->GetItemText(2, column);
    ASSERT_FALSE(before.empty());
    const TestSupport::MessageCollector messages;
    grid->setFocus();
    grid->setCurrentCell(2, column);
    QTest::keyClick(grid, Qt::Key_Delete);
    SettleEventLoop();
    if (table.empties) {
      EXPECT_EQ(grid->GetItemText(2, column), "");
      EXPECT_TRUE(messages.Messages().empty());
    } else {
      EXPECT_EQ(grid->GetItemText(2, column), before);
      ASSERT_EQ(messages.Messages().size(), 1U);
      EXPECT_NE(messages.Messages().front().text.find("an empty entry was not taken"),
                std::string::npos)
          << messages.Messages().front().text;
    }
    dialog.reject();
  }
}

// Lotter's composite n groups neighbouring pieces of equal n: a section of one n is one piece.
// Its main channel 4 ft wide at the bottom with 3H:1V sides 1 ft deep and a 20-ft bench either
// side, at 1.2 ft on 0.02 with n 0.035: A = 17.12 sq ft, P = 51.589 ft, so that one piece carries
// (1.486 / 0.035) A (A/P)^(2/3) 0.02^0.5 = 49.27 cfs; with the main channel's n raised by 1e-9,
// three groups (banks and benches, main channel, benches and banks) carry 65.81 cfs.
TEST_F(GuideStatementsTest, TheCompositeNGroupsNeighbouringPiecesOfEqualN) {
  EXPECT_NE(BuiltGuide().find("where neighbouring pieces of equal n form one group: a section of "
                              "one n is computed as one piece"),
            std::string::npos);
  EXPECT_NE(BuiltGuide().find("carries 49.27 cfs; with the main channel's n raised by 1e-9, its "
                              "three groups carry 65.81 cfs"),
            std::string::npos);
  const CompoundSectionHand::Wet wet =
      CompoundSectionHand::WetAt(CompoundSectionHand::kBothBenches, 1.2);
  const double onePiece =
      CompoundSectionHand::ManningFlow(CompoundSectionHand::kBothBenches, 1.2, 0.035, 0.02);
  EXPECT_NEAR(wet.area, 17.12, 1e-9);
  EXPECT_NEAR(onePiece, 49.27, 0.005);
  for (const bool apart : {false, true}) {
    SCOPED_TRACE(apart ? "main channel's n apart" : "one n");
    ChannelCalcs::EChannelCalcs channel;
    CompoundSectionHand::MakeSection(channel, CompoundSectionHand::kBothBenches, 0.035, 0.02, 0.0);
    channel.SetSolveForIndex(0);
    channel.SetChannelDepth(1.2);
    if (apart) {
      // The pieces from station 26 to 36: the main channel's sides and bottom.
      for (const std::size_t piece : {2u, 3u, 4u}) {
        channel.GetCrossSection().mannings[piece] += 1e-9;
      }
    }
    ASSERT_TRUE(channel.Calculate(true));
    EXPECT_NEAR(channel.GetFlow(), apart ? 65.81 : onePiece, apart ? 0.005 : 1e-9 * onePiece);
  }
}

// A complex pier's pile group is n piles wide, plus n - 1 more when skewed: 8 columns of
// 1.5-ft piles at 10 degrees are 8 x 1.5 + 7 x 1.5 = 22.50 ft, whatever their spacing; the
// piles' projection across the flow, 2 rows 5 ft apart along it, is 8 x (1.5 + 5 sin 10) =
// 18.95 ft, each column's two piles overlapping and the columns 5 cos 10 = 4.92 ft apart.
TEST_F(GuideStatementsTest, APileGroupIsAsWideAsItsColumnsOfPiles) {
  EXPECT_NE(BuiltGuide().find("2 rows × 8 columns of 1.5-ft piles 5 ft apart at 10° print 22.50 "
                              "ft; their projection is 18.95 ft wide"),
            std::string::npos);
  for (const double spacing : {5.0, 12.0}) {
    BridgeScour::EBSCPier pier;
    pier.m_rows = 2;
    pier.m_columns = 8;
    pier.m_pileWidth = 1.5;
    pier.m_s = spacing;
    pier.m_theta = 10.0;
    EXPECT_NEAR(pier.ComputeProjectedPileGroupWidth(), 22.5, 1e-12) << spacing;
    pier.m_theta = 0.0;
    EXPECT_NEAR(pier.ComputeProjectedPileGroupWidth(), 12.0, 1e-12) << spacing;
  }
  // The projection by hand: the union of every pile's width across the flow.
  const double angle = 10.0 * M_PI / 180.0;
  std::vector<std::pair<double, double>> spans;
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 8; ++column) {
      const double centre = column * 5.0 * std::cos(angle) - row * 5.0 * std::sin(angle);
      spans.emplace_back(centre - 0.75, centre + 0.75);
    }
  }
  std::sort(spans.begin(), spans.end());
  double projection = 0.0;
  double reached = spans.front().first;
  for (const auto& [from, to] : spans) {
    projection += std::max(0.0, to - std::max(from, reached));
    reached = std::max(reached, to);
  }
  EXPECT_NEAR(projection, 18.95, 0.005);
}

// The lining's bend factor reads the radius over the top width: riprap of D50 0.5 ft on a 4-ft
// bottom with 3H:1V sides at 50 cfs on 0.02 stands 14.14 ft wide at the top; in a 30-ft bend
// Rc/T = 2.12 gives Kb = 2.38 - 0.206 (2.12) + 0.0073 (2.12)^2 = 1.976, where Rc/B = 7.5 would
// give 1.246, 59 % less.
TEST_F(GuideStatementsTest, TheBendFactorReadsTheRadiusOverTheTopWidth) {
  EXPECT_NE(BuiltGuide().find("taken from the radius over the top width T, where some manuals' "
                              "charts read Rc over the bottom width B"),
            std::string::npos);
  EXPECT_NE(BuiltGuide().find("takes Kb 1.976 (Rc/T = 2.12), 59 % more shear than the 1.246 of "
                              "Rc/B = 7.5"),
            std::string::npos);
  LiningCalcs::ELiningCalcs lining;
  lining.SetLiningType(LiningCalcs::RIPRAP);
  LiningTest::MakeTrapezoid(lining.OwnChannel(), 4.0, 3.0, 0.02, 50.0);
  lining.Riprap().m_d50 = 0.5;
  lining.Riprap().m_curvatureRadius = 30.0;
  ASSERT_TRUE(lining.ComputeData(true));
  const auto kb = [](double ratio) {
    return ratio < 2.0 ? 2.0 : ratio > 10.0 ? 1.05 : 2.38 - 0.206 * ratio + 0.0073 * ratio * ratio;
  };
  const double topWidth = lining.Riprap().m_topWidth;
  EXPECT_NEAR(topWidth, 14.14, 0.005);
  EXPECT_NEAR(30.0 / topWidth, 2.12, 0.005);
  EXPECT_NEAR(lining.Riprap().m_bendFactor, kb(30.0 / topWidth), 1e-12);
  EXPECT_NEAR(lining.Riprap().m_bendFactor, 1.976, 0.0005);
  EXPECT_NEAR(kb(30.0 / 4.0), 1.246, 0.0005);
  EXPECT_NEAR(lining.Riprap().m_bendShear, lining.Riprap().m_maxShear * kb(30.0 / topWidth), 1e-12);
  EXPECT_NEAR(lining.Riprap().m_bendFactor / kb(30.0 / 4.0), 1.59, 0.005);
}

// A circular riser opening's weir law writes g out, so its coefficient is a length: the flow
// through a 2-ft opening 1 ft deep (theta = pi) with Cw 0.5 is
// 0.5 sqrt(32.2) 2^1.5 pi^1.5 / (8 sqrt(8)) = 1.9748 cfs. Its row and its report line name ft
// (m in SI), and the guide's table of ranges lists it in ft beside the other structures'.
TEST_F(GuideStatementsTest, ACircularRiserOpeningsCoefficientIsALength) {
  EXPECT_NE(BuiltGuide().find("That law writes g out, so its Cw is a length (ft, m in SI)"),
            std::string::npos);
  DischargeCalcs::ERiser riser;
  riser.m_holeShape = DischargeCalcs::kCircularHole;
  riser.m_diameter = 2.0;
  riser.m_weirCoeff = 0.5;
  riser.m_orificeCoeff = 0.6;
  const double byHand =
      0.5 * std::sqrt(32.2) * std::pow(2.0, 1.5) * std::pow(M_PI, 1.5) / (8.0 * std::sqrt(8.0));
  EXPECT_NEAR(riser.GetDischarge(1.0), byHand, 1e-9 * byHand);
  EXPECT_NEAR(byHand, 1.9748, 0.00005);
  using DischargeCalcs::RiserInputs;
  for (const bool si : {false, true}) {
    EXPECT_EQ(KeywordCards::DialogRow(RiserInputs::kWeirCoefficient, riser, si).unit,
              si ? "m" : "ft");
    EXPECT_EQ(KeywordCards::ReportLine(RiserInputs::kWeirCoefficient, riser, si).unit,
              si ? "m" : "ft");
  }
  riser.m_holeShape = DischargeCalcs::kRectangularHole;
  EXPECT_EQ(KeywordCards::DialogRow(RiserInputs::kWeirCoefficient, riser, false).unit, "");
  const std::string table = GuideRanges::MarkdownTable("detention");
  EXPECT_NE(
      table.find("| Structure weir coefficient, circular riser opening | ft | above 0 to 20 |"),
      std::string::npos)
      << table;
  // The PDF sets the table's cells apart: the row's name is there.
  EXPECT_NE(BuiltGuide().find("circular riser opening"), std::string::npos);
}

// A photo set's correction factor is the exponent of its size weighting, not a scale of sizes:
// each size class of the pooled count counts as its count times its size (the geometric mean
// of its bounds, in mm) to that power, the total kept, so that the classes keep their bounds
// and the larger grains weigh more; the guide gives D50 of ten pebbles at 2.5 and at 1.0.
TEST_F(GuideStatementsTest, APhotoSetsCorrectionFactorIsTheExponentOfItsSizeWeighting) {
  using WolmanCountCalcs::ParticleCountCalcs::EParticleCountCalcs;
  const std::vector<double> pebbles{1.0, 1.3, 1.7, 2.2, 2.6, 3.1, 3.9, 4.4, 5.2, 6.5};
  const auto weighed = [&pebbles](bool weight, double factor) {
    EParticleCountCalcs count =
        GradationTest::CountOf(WolmanCountCalcs::ParticleCountCalcs::kPebbleCount, {pebbles});
    count.m_weightContainer = weight;
    count.m_correctionFactor = factor;
    EXPECT_TRUE(count.Compute(true));
    return count;
  };
  const EParticleCountCalcs unweighted = weighed(false, 0.0);
  const EParticleCountCalcs byDefault = weighed(true, 2.5);
  const EParticleCountCalcs linear = weighed(true, 1.0);
  EXPECT_TRUE(GuideSays(
      "The correction factor is the exponent of the size weighting, not a scale of sizes: each "
      "size class counts as its count times its size (the geometric mean of its bounds, in mm) "
      "to that power, so that the classes keep their bounds and the larger grains weigh more."));
  EXPECT_TRUE(GuideSays("At the default 2.5 ten pebbles of 1.0 to 6.5 in have a D50 of " +
                        TextHelpers::FixedToText(byDefault.m_d50, 2) + " in, against " +
                        TextHelpers::FixedToText(linear.m_d50, 2) + " in at 1.0."))
      << byDefault.m_d50 << " " << linear.m_d50;
  for (const EParticleCountCalcs* count : {&byDefault, &linear}) {
    SCOPED_TRACE(count->m_correctionFactor);
    // The classes keep their bounds: no size is scaled.
    EXPECT_EQ(count->m_categorySizes, unweighted.m_categorySizes);
    // Each class's share of the total is its count times its size to the factor's power, by
    // hand; the counts are whole, so each lies within one of its share.
    const std::size_t classes = unweighted.m_categorySizes.size();
    std::vector<double> weights(classes);
    for (std::size_t k = 0; k < classes; ++k) {
      const double lower = unweighted.m_categorySizes[k] * 25.4;
      const double upper = unweighted.m_categorySizes[std::min(k + 1, classes - 1)] * 25.4;
      weights[k] = unweighted.m_categoryCounts[k] *
                   std::pow(std::sqrt(lower * upper), count->m_correctionFactor);
    }
    double total = 0.0;
    for (const double weight : weights) {
      total += weight;
    }
    for (std::size_t k = 0; k < classes; ++k) {
      EXPECT_NEAR(count->m_categoryCounts[k], pebbles.size() * weights[k] / total, 1.0) << k;
    }
  }
  EXPECT_GT(byDefault.m_d50, linear.m_d50);
}
