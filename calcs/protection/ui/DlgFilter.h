// The dialog in which the filter design of a riprap analysis is built: a list of the
// items from the riprap at the top down to the soil, each with the layer it rests on and
// its verdict, and a grid of the selected item's inputs and results. It works on its own
// copy of the set, layers included; only OK hands the copy back.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calcs/protection/FilterCalcs.h"
#include "kit/DeferredGridRefill.h"
#include "kit/GridInputRows.h"
#include "tavikutil/DialogTavik.h"
#include "tavikutil/SpreadSheetTavik.h"

class QPushButton;
class QTreeWidget;

namespace RiprapDlg::FilterDlg {

class CDlgFilter : public CDialogTavik {
  Q_OBJECT

 public:
  static constexpr int kListId = 1141;
  static constexpr int kGridId = 1014;
  static constexpr int kAddGranularId = 1087;
  static constexpr int kAddGeotextileId = 1088;
  static constexpr int kDeleteId = 1089;
  static constexpr int kPlotId = 1090;

  // The grid's pages; none before the first selection.
  enum class Page { kNone = -1, kSoil = 0, kGeotextile = 1, kGranular = 2, kRiprap = 3 };

  explicit CDlgFilter(const RiprapCalcs::FilterCalcs::EFilterCalcs& set, QWidget* parent = nullptr);

  const RiprapCalcs::FilterCalcs::EFilterCalcs& WorkingCopy() const { return m_set; }
  Page CurrentPage() const { return m_page; }
  // Whether the granular page shows the riprap (no conductivity rows).
  bool InRiprapMode() const { return m_riprapMode; }

 protected:
  void OnInitDialog() override;

 private:
  // The rows of the current page that are recognised by position; -1 when absent.
  struct RowMarks {
    int baseChoice = -1;
    int flowType = -1;
    int curveButton = -1;
    int definePI = -1;
  };

  // Computes the listed items, rebuilds the list from the riprap down to the soil, picks
  // the page of the selected row and fills its grid.
  void RefreshList();
  void FillGrid();
  void FillSoilGrid();
  void FillGeotextileGrid();
  void FillGranularGrid();
  void FillRiprapGrid();
  void StartGrid();
  void FinishGrid(int lastRow);
  void SetColumnWidths();
  // The base choice of the item: the layers from the last to the first and the soil,
  // without the item itself; the entry of its base, -1 when none.
  void AddBaseChoiceRow(int& row, const RiprapCalcs::FilterCalcs::EFilterBaseCalcs& item);
  void AddCurveButtonRow(int& row, const std::string& note);
  // "Results will be shown ..." when the check fails, else "Results"; true for results.
  bool AddResultsHeading(int& row, bool complete);

  void OnEndLabelEdit(int row, int column);
  void OnEditEnded(int row, int column, CSpreadSheetTavik::EditEnd how);
  bool OnChoiceEdited(int row);
  bool OnValueEdited(int row);
  void OnGridButtonClick(int row, int column);
  void OnAddGranularFilter();
  void OnAddGeotextileFilter();
  void AddFilter(int type);
  void OnDeleteFilter();
  void PlotGradationCurves();

  // The item the page edits.
  RiprapCalcs::FilterCalcs::EFilterBaseCalcs* PageItem();
  int LayerCount() const { return static_cast<int>(m_set.Layers().size()); }

  RiprapCalcs::FilterCalcs::EFilterCalcs m_set;
  RiprapCalcs::FilterCalcs::EGeotextileCalcs* m_geotextile = nullptr;
  RiprapCalcs::FilterCalcs::EGranularCalcs* m_granular = nullptr;
  bool m_riprapMode = false;
  QTreeWidget* m_list;
  CSpreadSheetTavik* m_grid;
  QPushButton* m_addGranular;
  QPushButton* m_addGeotextile;
  QPushButton* m_delete;
  QPushButton* m_plot;
  int m_selectedRow = -1;
  Page m_page = Page::kNone;
  RowMarks m_marks;
  // The rows of the page's declared inputs.
  GridInputRows m_inputRows;
  // The edit that wrote a value and waits for the grid to report how it ended.
  std::optional<std::pair<int, int>> m_writtenCell;
  CDeferredGridRefill m_refill;
};

}  // namespace RiprapDlg::FilterDlg

// Edits the set in the filter dialog: OK copies the dialog's set back (true); Cancel
// leaves the set as it was (false).
bool EditEmbeddedFilterCalc(RiprapCalcs::FilterCalcs::EFilterCalcs& set, QWidget* parent = nullptr);
