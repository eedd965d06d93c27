/*
 * Checks the right-click menu of a plot, from the flag bits that choose its items to the commands
 * that act on the plot. The first tests work on a bare menu list and compare titles. The later
 * ones use a filled plot with the full menu, build a Qt menu from it and run commands by number.
 * Those numbers are given out while the menu is built, in list order and straight through the
 * submenu, so a changed list changes the numbers as well.
 */
#include "tavikutil/RightMenu.h"

#include <gtest/gtest.h>

#include <QMenu>

#include "tavikutil/PlotProperties.h"
#include "tests/tavikutil/PlotTestSupport.h"

using PlotTestSupport::CanvasPlot;

namespace {

// Lists the top level only: a submenu counts as one entry under its own title, and a separator
// becomes "-".
std::vector<std::string> Titles(const ERightMenu& menu) {
  std::vector<std::string> titles;
  for (int i = 0; i < menu.NumItems(); ++i) {
    const ERightMenuItem* item = menu.ItemAtPosition(i);
    titles.push_back(item->AmISeparator() ? "-" : item->GetTitle());
  }
  return titles;
}

// The commands of a built menu in order, with their states.
void Collect(const QMenu& menu, std::vector<std::pair<std::string, int>>& entries) {
  // Descends into submenus in place, so their entries stand where the submenu does. The submenu's
  // own title and the separators are not commands and are left out. The number kept in the
  // action's data is the command number.
  for (QAction* action : menu.actions()) {
    if (action->menu() != nullptr) {
      Collect(*action->menu(), entries);
    } else if (!action->isSeparator()) {
      entries.emplace_back(action->text().toStdString(), action->data().toInt());
    }
  }
}

// Every call replaces the former list, so one menu serves for all the flag values.
TEST(RightMenuTest, FlagBitsChooseTheItems) {
  ERightMenu menu;
  pmSetUpBasicMenus(menu, 0);
  EXPECT_EQ(menu.NumItems(), 0);
  EXPECT_EQ(menu.ItemAtPosition(0), nullptr);
  pmSetUpBasicMenus(menu, 0x8);
  EXPECT_EQ(Titles(menu), (std::vector<std::string>{"&Legend", "-"}));
  // -269 has every bit set except 0x4, 0x8 and 0x100. Beside the full list below it lacks the axis
  // titles, the legend and the value view, and 0x8 is the legend as shown above.
  pmSetUpBasicMenus(menu, -269);
  EXPECT_EQ(Titles(menu), (std::vector<std::string>{"Plot Data...", "&Display Options...",
                                                    "&Set As Display Defaults", "-", "&Frame Plot",
                                                    "&Maximize Plot", "-", "&Export/Print..."}));
  pmSetUpBasicMenus(menu, -1);
  EXPECT_EQ(Titles(menu), (std::vector<std::string>{
                              "Plot Data...", "&Display Options...", "&Axis Titles...",
                              "&Set As Display Defaults", "-", "&Legend", "-", "&Frame Plot",
                              "&Maximize Plot", "-", "&View Values...", "&Export/Print..."}));
  EXPECT_FALSE(menu.AllowRightMenu());
}

// The flags give three entries. Inserting at 0 works, but a position equal to the number of items
// is already outside, so "Plot Data..." does not appear.
TEST(RightMenuTest, ItemsAreInsertedOnlyWithinTheList) {
  ERightMenu menu;
  pmSetUpBasicMenus(menu, 0x40 | 0x200);
  menu.AddMenuItem(new EMenuAxisTitles, 0);
  menu.AddMenuItem(new EMenuPlotData, menu.NumItems());
  EXPECT_EQ(Titles(menu), (std::vector<std::string>{"&Axis Titles...", "&Maximize Plot", "-",
                                                    "&Export/Print..."}));
  // Reading is more lenient than inserting: a position past the end gives the last item, while an
  // empty menu gives null as in the test above.
  EXPECT_EQ(menu.ItemAtPosition(99)->GetTitle(), "&Export/Print...");
  EXPECT_TRUE(menu.RemoveMenuItemWTitle("&Maximize Plot"));
  EXPECT_FALSE(menu.RemoveMenuItemWTitle("&Maximize Plot"));
}

// "Left" is an entry of the legend's submenu, so the removal has to search below the top level to
// find it.
TEST(RightMenuTest, RemovingFindsItemsInsideSubmenus) {
  ERightMenu menu;
  pmSetUpBasicMenus(menu, -1);
  EXPECT_TRUE(menu.RemoveMenuItemWTitle("Left"));
  QMenu built;
  int counter = 0;
  menu.CreateMenu(built, counter, nullptr);
  // The full menu has thirteen commands, numbered from 1. With "Left" gone twelve remain, and the
  // counter ends one past the last number.
  EXPECT_EQ(counter, 13);
}

// Gives each test a plot with one curve and the full set of menu items.
struct PlotMenuTest : ::testing::Test, CanvasPlot {
  void SetUp() override {
    PlotTestSupport::Fill(*plot, {{{0, 1}, {1, 2}}}, {"Flow"});
    pmSetUpBasicMenus(plot->m_menu, -1);
  }
};

TEST_F(PlotMenuTest, CommandsAreNumberedInListOrderAndActOnThePlot) {
  QMenu built;
  int counter = 0;
  plot->m_menu.CreateMenu(built, counter, plot.get());
  std::vector<std::pair<std::string, int>> entries;
  Collect(built, entries);
  const std::vector<std::string> titles = {"Plot Data...",
                                           "&Display Options...",
                                           "&Axis Titles...",
                                           "&Set As Display Defaults",
                                           "NONE",
                                           "Top",
                                           "Bottom",
                                           "Left",
                                           "Right",
                                           "&Frame Plot",
                                           "&Maximize Plot",
                                           "&View Values...",
                                           "&Export/Print..."};
  ASSERT_EQ(entries.size(), titles.size());
  for (std::size_t i = 0; i < titles.size(); ++i) {
    // Numbering starts at 1 and runs on through the legend's submenu: "NONE" is 5, "Right" is 9
    // and "&Frame Plot" follows with 10.
    EXPECT_EQ(entries[i], std::make_pair(titles[i], static_cast<int>(i) + 1));
  }
  // Command 7 is "Bottom", so the legend has to appear, and at that side.
  EXPECT_TRUE(plot->m_menu.PerformMenuActionFromItem(7, plot.get(), counter));
  EXPECT_TRUE(plot->m_legend.IsShown());
  EXPECT_EQ(Chart()->GetNumber(PlotProperty::kLegendLocation), EPlotLegend::kBottom);
  // The last command is 13, so 14 belongs to no item and nothing is performed.
  EXPECT_FALSE(plot->m_menu.PerformMenuActionFromItem(14, plot.get(), counter));
}

// The check mark is worked out from the plot at each question, so the same item objects give a new
// answer once the legend is shown.
TEST_F(PlotMenuTest, LegendEntriesShowWhereTheLegendIs) {
  EMenuLegendLocNone none;
  EMenuLegendLocBtm bottom;
  EMenuLegendLocTop top;
  EXPECT_EQ(none.GetState(plot.get()), ERightMenuItem::kChecked);
  EXPECT_EQ(bottom.GetState(plot.get()), ERightMenuItem::kNormal);
  plot->m_legend.ShowLegend(true, EPlotLegend::kBottom);
  EXPECT_EQ(none.GetState(plot.get()), ERightMenuItem::kNormal);
  EXPECT_EQ(bottom.GetState(plot.get()), ERightMenuItem::kChecked);
  EXPECT_EQ(top.GetState(plot.get()), ERightMenuItem::kNormal);
}

// The state follows the chart's property in both directions: 0 greys the item and 1 makes it
// normal again.
TEST_F(PlotMenuTest, FramePlotIsGreyWhenTheChartDoesNotAllowIt) {
  EMenuFrame frame;
  Chart()->SetNumber(PlotProperty::kFrameAllowed, 0);
  EXPECT_EQ(frame.GetState(plot.get()), ERightMenuItem::kGrey);
  Chart()->SetNumber(PlotProperty::kFrameAllowed, 1);
  EXPECT_EQ(frame.GetState(plot.get()), ERightMenuItem::kNormal);
}

}  // namespace
