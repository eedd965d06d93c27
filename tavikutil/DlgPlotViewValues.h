// The View Values dialog: a plot's curves as columns of x/y values in a read-only grid,
// under a header of the curves' names and the axis titles that stays in view, each column
// at the precision of its own values, the same decimals down the column; at its first size
// every column shows.
#pragma once

#include <string>
#include <vector>

#include "tavikutil/DialogTavik.h"

class CSpreadSheetTavik;
class QPushButton;

class CDlgPlotViewValues : public CDialogTavik {
  Q_OBJECT

 public:
  static constexpr unsigned kTemplateId = 102;
  static constexpr int kGridId = 21;

  // Names that do not match the curves one to one become "Plot 1", "Plot 2", ...; the
  // negate flag shows every y value with the opposite sign.
  CDlgPlotViewValues(const std::vector<std::vector<double>>& x,
                     const std::vector<std::vector<double>>& y,
                     const std::vector<std::string>& names, bool negate, QWidget* parent = nullptr);

  void SetXTitle(const std::string& title) { m_xTitle = title; }
  void SetYTitle(const std::string& title) { m_yTitle = title; }

  // The text of a grid cell (row 0 holds the headings that the header shows, the values
  // start at row 1); "" outside the grid.
  std::string CellText(int row, int column) const;
  int RowCount() const;
  int ColumnCount() const;

 protected:
  void OnInitDialog() override;
  void DialogResized(int dx, int dy) override;

 private:
  void FillGrid();
  // Widens the window so that every column shows without a scroll bar, within the screen.
  void WidenToShowEveryColumn();

  CSpreadSheetTavik* m_grid;
  QPushButton* m_ok;
  int m_sets = 0;
  int m_points = 0;
  std::vector<std::string> m_names;
  std::vector<std::vector<double>> m_x;
  std::vector<std::vector<double>> m_y;
  std::string m_xTitle = "x";
  std::string m_yTitle = "y";
};
