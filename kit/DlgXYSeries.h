// The editor of an x/y series: numbered rows with an optional column of point names, an
// x column and a y column, the number of points, an "Incremental Data" box and a Plot
// button. It edits its own copy of the series, shows the values converted to SI where
// the project asks for it, and hands the copy back only on OK.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <utility>

#include "core/ValueRange.h"
#include "core/XYSeries.h"
#include "tavikutil/DialogTavik.h"

class CEditTavikInt;
class CSpreadSheetTavik;
class QCheckBox;
class QLabel;
class QPushButton;

namespace XYSeries {

// What an editor's owner asks of the values: the range of a typed x or y (a cell outside
// it is refused, naming the field, and shows its value again) and a check of the whole
// series when OK is pressed (a message refuses it; empty lets it pass).
struct XYSeriesRules {
  const ValueRanges::ValueRange* x = nullptr;
  const ValueRanges::ValueRange* y = nullptr;
  std::function<std::string(const EXYSeries&)> check;
};

class CDlgXYSeries : public CDialogTavik {
  Q_OBJECT

 public:
  static constexpr int kGridId = 1000;
  static constexpr int kPointCountId = 1001;
  static constexpr int kPlotId = 1015;
  static constexpr int kNoteId = 1174;
  static constexpr int kIncrementalId = 1699;
  static constexpr int kCountLabelId = 2095;
  static constexpr int kOkId = 1;
  static constexpr int kCancelId = 2;

  explicit CDlgXYSeries(const EXYSeries& series, QWidget* parent = nullptr,
                        XYSeriesRules rules = {});

  EXYSeries GetSeries() const { return m_series; }

 protected:
  void OnInitDialog() override;
  void accept() override;

 private:
  enum class Axis { kX, kY };

  void FillGrid();
  // The point count typed in the field: applied within the enforced limits (a box
  // names the limit otherwise).
  // Takes the typed count; false when it was refused or the user kept the rows it drops
  // (the field shows the table's count again).
  bool OnKillFocusPointCount();
  // Opens a plot window of the series; it stays open after the dialog closes.
  void OnPlot();
  void SetCellValue(Axis axis, int row, int column, double value);
  void OnGridEndEdit(int row, int column);
  void OnIncrementalData();
  // The unit label of the stored values, and the one shown when converting.
  std::string UnitsLabel(Axis axis) const;
  std::string ConvertLabel(Axis axis) const;
  // The axis title as the grid and the plot show it: the name, with the shown unit label.
  std::string AxisTitle(Axis axis) const;
  // The decimals of the axis's column: the series' own, and in SI at least the digits of its
  // U.S. form.
  int Precision(Axis axis) const;
  // The value as shown (converted when the dialog converts) and back.
  double Shown(Axis axis, double value) const;
  double Stored(Axis axis, double value) const;
  // The grid's columns of point names, x and y; -1 for one that is not there.
  int NamesColumn() const;
  int XColumn() const;
  int YColumn() const;
  int DataRows() const;
  // False, after the box, when y decreases somewhere and must not.
  bool YIncreases() const;
  // The first value not given (a new point's), named with its point; empty when every
  // value is given.
  std::string MissingValue() const;

  EXYSeries m_series;
  XYSeriesRules m_rules;
  // The cells (row, column) of points added and not typed since: their values are not
  // given, and OK refuses until they are.
  std::set<std::pair<int, int>> m_notGiven;
  CSpreadSheetTavik* m_grid;
  QLabel* m_note;
  QCheckBox* m_incremental;
  QLabel* m_countLabel;
  CEditTavikInt* m_pointCount;
  QPushButton* m_plot;
};

}  // namespace XYSeries

// Edits the series in the editor; after OK the series takes the edit (true), after
// Cancel it stays as it was (false).
bool EditXYSeries(XYSeries::EXYSeries& series, QWidget* parent = nullptr,
                  XYSeries::XYSeriesRules rules = {});
// Edits a copy of the series and assigns the copy back whether or not OK was pressed;
// always false (its callers ignore the result).
bool EditXYSeriesCopy(XYSeries::EXYSeries& series, QWidget* parent = nullptr);
