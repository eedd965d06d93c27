#include "tavikutil/DlgPlotViewValues.h"

#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSizeGrip>
#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/NumberFormat.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/GridCell.h"
#include "tavikutil/PlotProperties.h"
#include "tavikutil/SpreadSheetTavik.h"

namespace {
// Row 0 holds the column headings, which the grid shows as its header so that they stay in
// view while the values scroll: the point number, then each curve's name over the x and
// y titles (the axis titles with their units). The values follow from row 1.
constexpr int kFirstValueRow = 1;
// The digit budget of a value text.
constexpr int kValueDigits = 15;
const QColor kReadOnlyGrey(200, 200, 200);
// A series shows its values with the decimals they have, up to the most that keep six
// significant digits of its largest value, and never fewer than three: what was typed shows
// whole, a computed value with no more digits than it can mean. Every value of a column
// shows the same decimals (at least one), so that the points line up.
constexpr int kSignificantDigits = 6;
constexpr int kLeastDecimals = 3;

bool IsPoint(double value) {
  return value != PlotProperty::kNoValue && std::isfinite(value);
}

// The decimals of the shortest text that reads back as the value.
int ShortestDecimals(double value) {
  char text[400];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr;
  const char* point = std::find(text, end, '.');
  return point == end ? 0 : static_cast<int>(end - point - 1);
}

// The decimals every value of one series (an x or a y column) shows.
int SeriesDecimals(const std::vector<double>& values) {
  double largest = 0.0;
  for (const double value : values) {
    if (IsPoint(value)) {
      largest = std::max(largest, std::fabs(value));
    }
  }
  const int wholeDigits =
      largest >= 1.0 ? static_cast<int>(std::floor(std::log10(largest))) + 1 : 0;
  const int most = std::clamp(kSignificantDigits - wholeDigits, kLeastDecimals, kValueDigits);
  int decimals = 1;
  for (const double value : values) {
    if (IsPoint(value)) {
      decimals = std::max(decimals, std::min(most, ShortestDecimals(value)));
    }
  }
  return decimals;
}

std::string ValueText(double value, int decimals) {
  return FormatFloatText(value, decimals, kValueDigits, 0);
}

}  // namespace

CDlgPlotViewValues::CDlgPlotViewValues(const std::vector<std::vector<double>>& x,
                                       const std::vector<std::vector<double>>& y,
                                       const std::vector<std::string>& names, bool negate,
                                       QWidget* parent)
    : CDialogTavik(kTemplateId, parent),
      m_grid(new CSpreadSheetTavik(this)),
      m_ok(new QPushButton("OK", this)),
      m_x(x),
      m_y(y) {
  setWindowTitle("View Values");
  setSizeGripEnabled(true);
  SetControlId(m_grid, kGridId);
  SetControlId(m_ok, 1);
  connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
  m_sets = static_cast<int>(m_x.size());
  m_points = m_x.empty() ? 0 : static_cast<int>(m_x[0].size());
  // Curves without y values (or shorter ones) show empty cells.
  m_y.resize(m_x.size());
  if (names.size() == m_x.size()) {
    m_names = names;
  } else {
    for (int i = 0; i < m_sets; ++i) {
      m_names.push_back("Plot " + std::to_string(i + 1));
    }
  }
  if (negate) {
    for (auto& row : m_y) {
      for (double& value : row) {
        value = -value;
      }
    }
  }
  resize(420, 300);
  m_grid->setGeometry(10, 10, 400, 245);
  m_ok->setGeometry(330, 265, 80, 26);
}

void CDlgPlotViewValues::FillGrid() {
  m_grid->SetFixedRowCount(1);
  m_grid->SetFixedColumnCount(0);
  m_grid->SetRowCount(m_points + kFirstValueRow);
  m_grid->SetColumnCount(2 * m_sets + 1);
  m_grid->SetItemText(0, 0, "Point");
  for (int i = 0; i < m_sets; ++i) {
    m_grid->SetItemText(0, 2 * i + 1, m_names[i] + "\n" + m_xTitle);
    m_grid->SetItemText(0, 2 * i + 2, m_names[i] + "\n" + m_yTitle);
  }
  for (int i = 0; i < m_sets; ++i) {
    // A point whose x is missing, or that has no y, shows an empty pair of cells.
    std::vector<double> xs;
    std::vector<double> ys;
    for (int j = 0; j < m_points; ++j) {
      const double x = j < static_cast<int>(m_x[i].size()) ? m_x[i][j] : PlotProperty::kNoValue;
      const bool shown = x != PlotProperty::kNoValue && j < static_cast<int>(m_y[i].size());
      xs.push_back(shown ? x : PlotProperty::kNoValue);
      ys.push_back(shown ? m_y[i][j] : PlotProperty::kNoValue);
    }
    const int xDecimals = SeriesDecimals(xs);
    const int yDecimals = SeriesDecimals(ys);
    for (int j = 0; j < m_points; ++j) {
      if (xs[j] == PlotProperty::kNoValue) {
        continue;
      }
      m_grid->SetItemText(kFirstValueRow + j, 2 * i + 1, ValueText(xs[j], xDecimals));
      m_grid->SetItemText(kFirstValueRow + j, 2 * i + 2, ValueText(ys[j], yDecimals));
    }
  }
  for (int j = 0; j < m_points; ++j) {
    m_grid->SetItemText(kFirstValueRow + j, 0, std::to_string(j + 1));
  }
  for (int row = 0; row < m_grid->GetRowCount(); ++row) {
    for (int column = 0; column < m_grid->GetColumnCount(); ++column) {
      m_grid->SetItemState(row, column, m_grid->GetItemState(row, column) | GridState::kReadOnly);
      m_grid->SetItemBkColour(row, column, kReadOnlyGrey);
      m_grid->SetItemData(row, column, 0);
    }
  }
  m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  m_grid->resizeColumnsToContents();
  m_grid->ShowFirstRowAsHeadings();
  m_grid->horizontalHeader()->setStretchLastSection(true);
}

void CDlgPlotViewValues::OnInitDialog() {
  CDialogTavik::OnInitDialog();
  FillGrid();
  SetMinTrackSize(200, 150);
  WidenToShowEveryColumn();
}

void CDlgPlotViewValues::WidenToShowEveryColumn() {
  int columns = 0;
  for (int column = 0; column < m_grid->columnCount(); ++column) {
    columns += m_grid->columnWidth(column);
  }
  const int needed =
      columns + m_grid->verticalScrollBar()->sizeHint().width() + 2 * m_grid->frameWidth() + 6;
  const int lacking = needed - m_grid->width();
  if (lacking <= 0) {
    return;
  }
  // The screen bounds the window; beyond it the grid scrolls.
  const QScreen* screen = this->screen();
  const int room = screen != nullptr ? screen->availableGeometry().width() - width() : lacking;
  resize(width() + std::min(lacking, std::max(room, 0)), height());
}

void CDlgPlotViewValues::DialogResized(int dx, int dy) {
  MoveSizeItem(m_grid, 0, 0, dx, dy);
  MoveSizeItem(m_ok, dx, dy, 0, 0);
  update();
}

std::string CDlgPlotViewValues::CellText(int row, int column) const {
  return m_grid->IsValid(row, column) ? m_grid->GetItemText(row, column) : std::string();
}

int CDlgPlotViewValues::RowCount() const {
  return m_grid->GetRowCount();
}
int CDlgPlotViewValues::ColumnCount() const {
  return m_grid->GetColumnCount();
}
