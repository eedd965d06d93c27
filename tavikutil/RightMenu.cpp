/*
 * Builds and runs the right-click menus of plots in two separate ways. The program registers entry
 * trees under ids; DoMenu looks one up, shows it over the chart and sends a chosen command out as
 * the menuCommand signal. Beside that, pmSetUpBasicMenus fills a list of item objects from flag
 * bits. CreateMenu numbers that list's actions, and PerformMenuActionFromItem counts through the
 * same list again to find the item to run, so both walks must count alike.
 */
#include "tavikutil/RightMenu.h"

#include <QMenu>
#include <map>

#include "tavikutil/Plot.h"
#include "tavikutil/PlotList.h"
#include "tavikutil/PlotProperties.h"

namespace {

// The map is created on first use, so menus can be registered during start-up whatever the order
// in which static objects are built.
std::map<unsigned, std::vector<EPlotMenuEntry>>& MenuResources() {
  static std::map<unsigned, std::vector<EPlotMenuEntry>> menus;
  return menus;
}

// Walks the entries depth first. An entry counts as a separator before its submenu is looked at,
// and one with an empty submenu becomes an ordinary command.
void AddEntries(QMenu& menu, const std::vector<EPlotMenuEntry>& entries) {
  for (const EPlotMenuEntry& entry : entries) {
    if (entry.separator) {
      menu.addSeparator();
    } else if (!entry.submenu.empty()) {
      AddEntries(*menu.addMenu(QString::fromStdString(entry.text)), entry.submenu);
    } else {
      // The number is copied because the lambda outlives the loop's reference to the entry.
      const int command = entry.command;
      QObject::connect(menu.addAction(QString::fromStdString(entry.text)), &QAction::triggered,
                       &PlotMessages(), [command] { emit PlotMessages().menuCommand(command); });
    }
  }
}

// The state of a legend entry: checked when the legend is shown at that location.
unsigned LegendState(EPlot* plot, int location) {
  const PlotChart* chart = plot != nullptr ? plot->GetHwnd() : nullptr;
  const bool here = chart != nullptr && chart->GetNumber(PlotProperty::kLegendLocation) == location;
  // The location alone is not enough: the chart keeps its location number when the legend is
  // hidden, so the legend must also be shown for the tick.
  return here && plot->m_legend.IsShown() ? ERightMenuItem::kChecked : ERightMenuItem::kNormal;
}

}  // namespace

ERightMenuItem::~ERightMenuItem() = default;
unsigned ERightMenuItem::GetState(EPlot*) const {
  return kNormal;
}
std::string ERightMenuItem::GetTitle() const {
  return "Generic";
}
void ERightMenuItem::PerformAction(EPlot*) {}

unsigned EMenuPlotData::GetState(EPlot*) const {
  return kNormal;
}
std::string EMenuPlotData::GetTitle() const {
  return "Plot Data...";
}
void EMenuPlotData::PerformAction(EPlot* plot) {
  plot->RunDataOptionsDialog();
}

unsigned EMenuDisplayOptions::GetState(EPlot*) const {
  return kNormal;
}
std::string EMenuDisplayOptions::GetTitle() const {
  return "&Display Options...";
}
void EMenuDisplayOptions::PerformAction(EPlot* plot) {
  plot->OpenDisplayOptions();
}

unsigned EMenuAxisTitles::GetState(EPlot*) const {
  return kNormal;
}
std::string EMenuAxisTitles::GetTitle() const {
  return "&Axis Titles...";
}
void EMenuAxisTitles::PerformAction(EPlot* plot) {
  plot->EditAxisTitles();
}

unsigned EMenuSaveDefaults::GetState(EPlot*) const {
  return kNormal;
}
std::string EMenuSaveDefaults::GetTitle() const {
  return "&Set As Display Defaults";
}
void EMenuSaveDefaults::PerformAction(EPlot* plot) {
  plot->SaveDisplayDefaults();
}

unsigned EMenuLegendLocNone::GetState(EPlot* plot) const {
  // The opposite of the location entries: ticked while the legend is hidden. Without a plot
  // nothing is ticked.
  return plot == nullptr || plot->m_legend.IsShown() ? kNormal : kChecked;
}
std::string EMenuLegendLocNone::GetTitle() const {
  return "NONE";
}
void EMenuLegendLocNone::PerformAction(EPlot* plot) {
  plot->m_legend.ShowLegend(false, -1);
}

unsigned EMenuLegendLocTop::GetState(EPlot* plot) const {
  return LegendState(plot, EPlotLegend::kTop);
}
std::string EMenuLegendLocTop::GetTitle() const {
  return "Top";
}
void EMenuLegendLocTop::PerformAction(EPlot* plot) {
  plot->m_legend.ShowLegend(true, EPlotLegend::kTop);
}

unsigned EMenuLegendLocBtm::GetState(EPlot* plot) const {
  return LegendState(plot, EPlotLegend::kBottom);
}
std::string EMenuLegendLocBtm::GetTitle() const {
  return "Bottom";
}
void EMenuLegendLocBtm::PerformAction(EPlot* plot) {
  plot->m_legend.ShowLegend(true, EPlotLegend::kBottom);
}

unsigned EMenuLegendLocLeft::GetState(EPlot* plot) const {
  return LegendState(plot, EPlotLegend::kLeft);
}
std::string EMenuLegendLocLeft::GetTitle() const {
  return "Left";
}
void EMenuLegendLocLeft::PerformAction(EPlot* plot) {
  plot->m_legend.ShowLegend(true, EPlotLegend::kLeft);
}

unsigned EMenuLegendLocRight::GetState(EPlot* plot) const {
  return LegendState(plot, EPlotLegend::kRight);
}
std::string EMenuLegendLocRight::GetTitle() const {
  return "Right";
}
void EMenuLegendLocRight::PerformAction(EPlot* plot) {
  plot->m_legend.ShowLegend(true, EPlotLegend::kRight);
}

unsigned EMenuFrame::GetState(EPlot* plot) const {
  const PlotChart* chart = plot != nullptr ? plot->GetHwnd() : nullptr;
  // Only a chart whose property reads 0 greys the entry; without a chart it stays normal.
  return chart != nullptr && chart->GetNumber(PlotProperty::kFrameAllowed) == 0 ? kGrey : kNormal;
}
std::string EMenuFrame::GetTitle() const {
  return "&Frame Plot";
}
void EMenuFrame::PerformAction(EPlot* plot) {
  plot->FramePlot();
}

unsigned EMenuMax::GetState(EPlot*) const {
  return kNormal;
}
std::string EMenuMax::GetTitle() const {
  return "&Maximize Plot";
}
void EMenuMax::PerformAction(EPlot* plot) {
  if (PlotChart* chart = plot->GetHwnd()) {
    chart->OpenCopyWindow();
  }
}

unsigned EMenuShowValues::GetState(EPlot*) const {
  return kNormal;
}
std::string EMenuShowValues::GetTitle() const {
  return "&View Values...";
}
void EMenuShowValues::PerformAction(EPlot* plot) {
  plot->ShowViewValues();
}

unsigned EMenuExport::GetState(EPlot*) const {
  return kNormal;
}
std::string EMenuExport::GetTitle() const {
  return "&Export/Print...";
}
void EMenuExport::PerformAction(EPlot* plot) {
  plot->OpenExportPrint();
}

EMenuLegendLocSubMenu::EMenuLegendLocSubMenu() {
  auto separator = std::make_shared<ERightMenuItem>();
  separator->IamSeparator();
  IamSubMenu({std::make_shared<EMenuLegendLocNone>(), separator,
              std::make_shared<EMenuLegendLocTop>(), std::make_shared<EMenuLegendLocBtm>(),
              std::make_shared<EMenuLegendLocLeft>(), std::make_shared<EMenuLegendLocRight>()});
}

void SetPlotMenuResource(unsigned id, const std::vector<EPlotMenuEntry>& entries) {
  MenuResources()[id] = entries;
}

void ERightMenu::AddMenuItem(ERightMenuItem* item, int position) {
  // Ownership is taken before the position is checked, so an item with a position out of range is
  // deleted on return.
  std::shared_ptr<ERightMenuItem> owned(item);
  if (position == -1) {
    m_items.push_back(owned);
  } else if (position >= 0 && position < NumItems()) {
    m_items.insert(m_items.begin() + position, owned);
  }
}

ERightMenuItem* ERightMenu::ItemAtPosition(int index) const {
  if (m_items.empty()) {
    return nullptr;
  }
  if (index < 0 || index >= NumItems()) {
    return m_items.back().get();
  }
  return m_items[index].get();
}

// Searches depth first, testing an item's own title before its submenu. Titles are compared as
// written, mnemonic sign included, so the legend submenu is found as "&Legend" and not as
// "Legend".
bool ERightMenu::RemoveMenuItemWTitle(const std::string& title, ItemList* list) {
  ItemList& items = list != nullptr ? *list : m_items;
  for (auto it = items.begin(); it != items.end(); ++it) {
    if ((*it)->GetTitle() == title) {
      items.erase(it);
      return true;
    }
    if ((*it)->AmISubmenu()) {
      // The submenu list can only be read from outside the item, so a copy is searched and, after
      // a removal, stored back. The copy shares the item objects and duplicates only the pointers.
      ItemList sub = (*it)->SubmenuItems();
      if (RemoveMenuItemWTitle(title, &sub)) {
        (*it)->IamSubMenu(sub);
        return true;
      }
    }
  }
  return false;
}

void ERightMenu::CreateMenu(QMenu& menu, int& counter, EPlot* plot, const ItemList* list) const {
  // A null list marks the outermost call, which starts the count at 1. Recursive calls pass the
  // submenu's list and carry the same counter on.
  if (list == nullptr) {
    list = &m_items;
    counter = 1;
  }
  for (const auto& item : *list) {
    if (item->AmISubmenu()) {
      QMenu* const sub = menu.addMenu(QString::fromStdString(item->GetTitle()));
      CreateMenu(*sub, counter, plot, &item->SubmenuItems());
    } else if (item->AmISeparator()) {
      menu.addSeparator();
    } else {
      QAction* const action = menu.addAction(QString::fromStdString(item->GetTitle()));
      const unsigned state = item->GetState(plot);
      // Only real actions use up a number. A list of Plot Data, a separator and the legend submenu
      // gives Plot Data 1, NONE 2, Top 3, Bottom 4, Left 5 and Right 6.
      action->setData(counter++);
      action->setEnabled((state & ERightMenuItem::kGrey) == 0);
      // An unticked entry is not made checkable at all. States are read as the menu is built, so a
      // menu has to be built again to show a later change.
      action->setCheckable((state & ERightMenuItem::kChecked) != 0);
      action->setChecked((state & ERightMenuItem::kChecked) != 0);
    }
  }
}

// Repeats the numbering of CreateMenu, so the item list must not change between showing the menu
// and performing the command. With the list above, command 3 passes Plot Data and NONE and runs
// Top.
bool ERightMenu::PerformMenuActionFromItem(int command, EPlot* plot, int& counter,
                                           const ItemList* list) const {
  if (list == nullptr) {
    list = &m_items;
    counter = 1;
  }
  for (const auto& item : *list) {
    if (item->AmISubmenu()) {
      // The counter is shared by reference, so after a submenu without a match the count goes on
      // behind its last item.
      if (PerformMenuActionFromItem(command, plot, counter, &item->SubmenuItems())) {
        return true;
      }
    } else if (!item->AmISeparator()) {
      if (counter == command) {
        item->PerformAction(plot);
        return true;
      }
      ++counter;
    }
  }
  return false;
}

void ERightMenu::DoMenu(EPlot* plot, const QPoint& point) const {
  PlotChart* const chart = plot != nullptr ? plot->GetHwnd() : nullptr;
  const auto found = MenuResources().find(m_menuId);
  if (chart == nullptr || found == MenuResources().end()) {
    return;
  }
  // The menu lives on the stack and exec returns only when it has closed, by which time a chosen
  // entry has already sent its signal.
  QMenu menu(chart);
  AddEntries(menu, found->second);
  menu.exec(chart->mapToGlobal(point));
}

void pmSetUpBasicMenus(ERightMenu& menu, int flags) {
  // The old items go first, so calling this again replaces the menu instead of adding to it.
  menu.ClearMenu();
  bool first = false;
  if (flags & 0x1) {
    menu.AddMenuItem(new EMenuPlotData, -1);
    first = true;
  }
  if (flags & 0x2) {
    menu.AddMenuItem(new EMenuDisplayOptions, -1);
    first = true;
  }
  if (flags & 0x4) {
    menu.AddMenuItem(new EMenuAxisTitles, -1);
    first = true;
  }
  // Each separator is a new item, because the list takes ownership of every pointer it is given.
  auto separator = [&menu] {
    auto* item = new ERightMenuItem;
    item->IamSeparator();
    menu.AddMenuItem(item, -1);
  };
  if (flags & 0x10) {
    menu.AddMenuItem(new EMenuSaveDefaults, -1);
  }
  // The separator closes the first group and is left out when that group is empty. Flags 0x21 give
  // Plot Data, separator, Frame Plot, separator.
  if ((flags & 0x10) || first) {
    separator();
  }
  if (flags & 0x8) {
    menu.AddMenuItem(new EMenuLegendLocSubMenu, -1);
    separator();
  }
  if (flags & 0x20) {
    menu.AddMenuItem(new EMenuFrame, -1);
  }
  if (flags & 0x40) {
    menu.AddMenuItem(new EMenuMax, -1);
  }
  // 0x60 is 0x20 and 0x40 together: one separator follows Frame Plot, Maximize Plot or both.
  if (flags & 0x60) {
    separator();
  }
  if (flags & 0x100) {
    menu.AddMenuItem(new EMenuShowValues, -1);
  }
  if (flags & 0x200) {
    menu.AddMenuItem(new EMenuExport, -1);
  }
}
