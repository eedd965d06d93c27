// The right-click menu of a plot: the id of the program's menu that a right click opens,
// whether it may open, and a list of menu items with titles, states and actions that
// pmSetUpBasicMenus fills and CreateMenu turns into a popup menu.
#pragma once

#include <memory>
#include <string>
#include <vector>

class EPlot;
class QMenu;
class QPoint;

class ERightMenuItem {
 public:
  // Menu entry states.
  static constexpr unsigned kNormal = 0;
  static constexpr unsigned kGrey = 1;
  static constexpr unsigned kChecked = 8;

  virtual ~ERightMenuItem();
  virtual unsigned GetState(EPlot* plot) const;
  virtual std::string GetTitle() const;
  virtual void PerformAction(EPlot* plot);

  bool AmISeparator() const { return m_separator; }
  bool AmISubmenu() const { return m_submenu; }
  void IamSeparator() { m_separator = true; }
  void IamSubMenu(const std::vector<std::shared_ptr<ERightMenuItem>>& items) {
    m_submenu = true;
    m_items = items;
  }
  const std::vector<std::shared_ptr<ERightMenuItem>>& SubmenuItems() const { return m_items; }

 private:
  bool m_separator = false;
  bool m_submenu = false;
  std::vector<std::shared_ptr<ERightMenuItem>> m_items;
};

// The item classes; each names its entry and acts on the plot.
#define TAVIK_MENU_ITEM(Name)                      \
  class Name : public ERightMenuItem {             \
   public:                                         \
    unsigned GetState(EPlot* plot) const override; \
    std::string GetTitle() const override;         \
    void PerformAction(EPlot* plot) override;      \
  };
TAVIK_MENU_ITEM(EMenuPlotData)
TAVIK_MENU_ITEM(EMenuDisplayOptions)
TAVIK_MENU_ITEM(EMenuAxisTitles)
TAVIK_MENU_ITEM(EMenuSaveDefaults)
TAVIK_MENU_ITEM(EMenuLegendLocNone)
TAVIK_MENU_ITEM(EMenuLegendLocTop)
TAVIK_MENU_ITEM(EMenuLegendLocBtm)
TAVIK_MENU_ITEM(EMenuLegendLocLeft)
TAVIK_MENU_ITEM(EMenuLegendLocRight)
TAVIK_MENU_ITEM(EMenuFrame)
TAVIK_MENU_ITEM(EMenuMax)
TAVIK_MENU_ITEM(EMenuShowValues)
TAVIK_MENU_ITEM(EMenuExport)
#undef TAVIK_MENU_ITEM

// The legend submenu: NONE, a separator, Top, Bottom, Left, Right.
class EMenuLegendLocSubMenu : public ERightMenuItem {
 public:
  EMenuLegendLocSubMenu();
  std::string GetTitle() const override { return "&Legend"; }
};

// The id of the program's plot menu (Export/Print, View Values, Display Options, Legend,
// Maximize, ...), which the program registers and every plot window opens.
inline constexpr unsigned kProgramPlotMenu = 189;

// One entry of a menu that the program registers under an id: a command, a separator
// or a submenu.
struct EPlotMenuEntry {
  int command = 0;
  std::string text;
  bool separator = false;
  std::vector<EPlotMenuEntry> submenu;
};
// Registers (or replaces) the menu that plots with this menu id open; its commands go to
// the program through PlotMessages().menuCommand.
void SetPlotMenuResource(unsigned id, const std::vector<EPlotMenuEntry>& entries);

class ERightMenu {
 public:
  using ItemList = std::vector<std::shared_ptr<ERightMenuItem>>;

  // Stores the id of the menu that a right click opens and allows it.
  void SetMenuID(unsigned id) {
    m_menuId = id;
    m_allowed = true;
  }
  unsigned GetMenuID() const { return m_menuId; }
  bool AllowRightMenu() const { return m_allowed; }

  // Position -1 appends, a position below the count inserts; any other position leaves
  // the list as it is (and the item is deleted).
  void AddMenuItem(ERightMenuItem* item, int position);
  // The item at the index; the last one beyond the end; null for an empty list.
  ERightMenuItem* ItemAtPosition(int index) const;
  int NumItems() const { return static_cast<int>(m_items.size()); }
  // Removes the first item (submenus searched too) with exactly this title.
  bool RemoveMenuItemWTitle(const std::string& title, ItemList* list = nullptr);
  void ClearMenu() { m_items.clear(); }

  // Fills the menu with the items, numbering the commands from the counter (1 when no
  // list is given).
  void CreateMenu(QMenu& menu, int& counter, EPlot* plot, const ItemList* list = nullptr) const;
  // Performs the action of the item with that command number; false when none has it.
  bool PerformMenuActionFromItem(int command, EPlot* plot, int& counter,
                                 const ItemList* list = nullptr) const;
  // Opens the registered menu of this id at the point of the plot's chart; nothing
  // without a chart or a registered menu.
  void DoMenu(EPlot* plot, const QPoint& point) const;

 private:
  unsigned m_menuId = 0;
  bool m_allowed = false;
  ItemList m_items;
};

// Rebuilds the menu's item list from flag bits: 0x1 Plot Data, 0x2 Display Options,
// 0x4 Axis Titles, 0x10 Set As Display Defaults, 0x8 the legend submenu, 0x20 Frame Plot,
// 0x40 Maximize Plot, 0x100 View Values, 0x200 Export/Print.
void pmSetUpBasicMenus(ERightMenu& menu, int flags);
