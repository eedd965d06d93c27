#include "tavikutil/DlgPlotViewValues.h"

#include <QHeaderView>
#include <QPushButton>
#include <QSizeGrip>

#include "core/NumberFormat.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/GridCell.h"
#include "tavikutil/PlotProperties.h"
#include "tavikutil/SpreadSheetTavik.h"

namespace {
// Grid rows below the fixed row 0: the curve names, the column titles (the axis titles
// with their units), then the values.
constexpr int kNameRow = 1;
constexpr int kTitleRow = 2;
constexpr int kFirstValueRow = 3;
// The digit budget of a value text.
constexpr int kValueDigits = 15;
const QColor kReadOnlyGrey(200, 200, 200);
// Room around a curve's name in its cell (pixels).
constexpr int kNameMargins = 12;

std::string ValueText(double value) {
  return FormatFloatText(value, -1, kValueDigits, 0);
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
  for (int i = 0; i < m_sets; ++i) {
    m_grid->SetItemText(kTitleRow, 2 * i + 1, m_xTitle);
    m_grid->SetItemText(kTitleRow, 2 * i + 2, m_yTitle);
  }
  for (int j = 0; j < m_points; ++j) {
    const int row = kFirstValueRow + j;
    m_grid->SetItemText(row, 0, std::to_string(j + 1));
    for (int i = 0; i < m_sets; ++i) {
      const double x = j < static_cast<int>(m_x[i].size()) ? m_x[i][j] : PlotProperty::kNoValue;
      if (x == PlotProperty::kNoValue || j >= static_cast<int>(m_y[i].size())) {
        continue;
      }
      m_grid->SetItemText(row, 2 * i + 1, ValueText(x));
      m_grid->SetItemText(row, 2 * i + 2, ValueText(m_y[i][j]));
    }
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
  // A curve's name heads its two columns: set after the columns took their values' widths,
  // so that a long name widens neither alone.
  for (int i = 0; i < m_sets; ++i) {
    m_grid->setSpan(kNameRow, 2 * i + 1, 1, 2);
    m_grid->SetItemText(kNameRow, 2 * i + 1, m_names[i]);
    const int nameWidth =
        m_grid->fontMetrics().horizontalAdvance(QString::fromStdString(m_names[i])) + kNameMargins;
    const int shown = m_grid->columnWidth(2 * i + 1) + m_grid->columnWidth(2 * i + 2);
    if (nameWidth > shown) {
      m_grid->setColumnWidth(2 * i + 2, m_grid->columnWidth(2 * i + 2) + nameWidth - shown);
    }
  }
  m_grid->horizontalHeader()->setStretchLastSection(true);
}

void CDlgPlotViewValues::OnInitDialog() {
  CDialogTavik::OnInitDialog();
  FillGrid();
  SetMinTrackSize(200, 150);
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
