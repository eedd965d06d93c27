/*
 * Lets the user edit a plot's titles, axis ranges, x scale, curve styles and legend. The
 * constructor builds three groups of controls from the plot's present state, and accept writes
 * them back; until then the plot is only read. It is held by pointer and used while the controls
 * are built, so it must not be null and must outlive the open dialog. The control lists are filled
 * in the order in which accept and ApplyRange read them.
 */
#include "tavikutil/DlgPlotDisplayOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "tavikutil/EditTavik.h"
#include "tavikutil/Plot.h"
#include "tavikutil/PlotProperties.h"

using namespace PlotProperty;

namespace {

// An entry's index is the type number itself, so the names must come in type order. A type outside
// the list selects the first entry: with five names, -1 and 5 both give entry 0.
QComboBox* TypeCombo(const std::vector<std::string>& names, int type) {
  auto* combo = new QComboBox;
  for (const std::string& name : names) {
    combo->addItem(QString::fromStdString(name));
  }
  combo->setCurrentIndex(type >= 0 && type < static_cast<int>(names.size()) ? type : 0);
  return combo;
}

}  // namespace

CDlgPlotDisplayOptions::CDlgPlotDisplayOptions(EPlot* plot, QWidget* parent)
    : CDialogTavik(0, parent), m_plot(plot) {
  setWindowTitle("Display Options");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MakeTitles());
  layout->addWidget(MakeAxes());
  layout->addWidget(MakeCurves());
  auto* ok = new QPushButton("OK");
  auto* cancel = new QPushButton("Cancel");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &CDlgPlotDisplayOptions::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
}

QWidget* CDlgPlotDisplayOptions::MakeTitles() {
  auto* group = new QGroupBox("Titles");
  auto* form = new QFormLayout(group);
  m_mainTitle = new QLineEdit(QString::fromStdString(m_plot->GetMainTitle()));
  m_subTitle = new QLineEdit(QString::fromStdString(m_plot->GetSubTitle()));
  m_xTitle = new QLineEdit(QString::fromStdString(m_plot->GetXAxisTitle()));
  m_yTitle = new QLineEdit(QString::fromStdString(m_plot->GetYAxisTitle()));
  m_mainTitle->setMinimumWidth(260);
  form->addRow("Main title:", m_mainTitle);
  form->addRow("Subtitle:", m_subTitle);
  form->addRow("X axis:", m_xTitle);
  form->addRow("Y axis:", m_yTitle);
  return group;
}

// The range fields show the manual limits; an unchecked limit is automatic.
QWidget* CDlgPlotDisplayOptions::MakeAxes() {
  auto* group = new QGroupBox("Axes");
  auto* grid = new QGridLayout(group);
  static const char* const kLabels[] = {"X minimum:", "X maximum:", "Y minimum:", "Y maximum:"};
  static const int kValues[] = {kXRangeMin, kXRangeMax, kYRangeMin, kYRangeMax};
  int xType = 0;
  int yType = 0;
  m_plot->GetProperty(kXRangeType, xType);
  m_plot->GetProperty(kYRangeType, yType);
  // Rows 0 and 1 are the x limits, 2 and 3 the y limits, each minimum before its maximum;
  // ApplyRange counts on this order.
  for (int i = 0; i < 4; ++i) {
    const int type = i < 2 ? xType : yType;
    const bool isMinimum = i % 2 == 0;
    double value = 0.0;
    m_plot->GetProperty(kValues[i], value);
    m_range[i] = new CEditTavikFloat;
    m_range[i]->SetMinAndMax(-1.0e300, 1.0e300);
    m_range[i]->SetValue(value, -1);
    m_fixed[i] = new QCheckBox("Fixed");
    // The range type works as two bits: 1 fixes the minimum, 2 the maximum, 3 both. Type 2 thus
    // leaves the minimum's box clear and ticks the maximum's.
    m_fixed[i]->setChecked(isMinimum ? (type == 1 || type == 3) : (type == 2 || type == 3));
    grid->addWidget(new QLabel(kLabels[i]), i, 0);
    grid->addWidget(m_range[i], i, 1);
    grid->addWidget(m_fixed[i], i, 2);
  }
  int scale = 0;
  m_plot->GetProperty(kXScale, scale);
  m_xLog = new QCheckBox("Logarithmic x axis");
  m_xLog->setChecked(scale == kLogScale);
  grid->addWidget(m_xLog, 4, 0, 1, 3);
  return group;
}

QWidget* CDlgPlotDisplayOptions::MakeCurves() {
  auto* group = new QGroupBox("Curves and legend");
  auto* grid = new QGridLayout(group);
  grid->addWidget(new QLabel("Curve"), 0, 0);
  grid->addWidget(new QLabel("Line"), 0, 1);
  grid->addWidget(new QLabel("Symbol"), 0, 2);
  std::vector<int> lines;
  std::vector<int> symbols;
  m_plot->GetLineTypes(lines);
  m_plot->GetSymbolTypes(symbols);
  // The line types set the count, so the plot must give at least as many symbol types. Both combo
  // lists grow together, and a combo's position is the curve index that accept uses.
  for (std::size_t s = 0; s < lines.size(); ++s) {
    QString name = QString::fromStdString(m_plot->GetCurveName(static_cast<int>(s))).trimmed();
    // The substitute counts from 1, so a blank name on curve 0 shows as Curve 1; it is a label
    // here and is not stored in the plot.
    if (name.isEmpty()) {
      name = QString("Curve %1").arg(s + 1);
    }
    m_lineTypes.push_back(TypeCombo(PlotLineTypeNames(), lines[s]));
    m_symbolTypes.push_back(TypeCombo(PlotSymbolTypeNames(), symbols[s]));
    const int row = static_cast<int>(s) + 1;
    grid->addWidget(new QLabel(name), row, 0);
    grid->addWidget(m_lineTypes.back(), row, 1);
    grid->addWidget(m_symbolTypes.back(), row, 2);
  }
  // Entry 0 stands for a hidden legend, so locations move up by one: location 1 selects entry 2,
  // Bottom, and accept takes the one off again.
  m_legend = TypeCombo({"NONE", "Top", "Bottom", "Left", "Right"},
                       m_plot->m_legend.IsShown() ? m_plot->m_legend.GetLocation() + 1 : 0);
  // The headings fill row 0 and curve s fills row s + 1, so three curves put the legend in row 4.
  const int row = static_cast<int>(lines.size()) + 1;
  grid->addWidget(new QLabel("Legend:"), row, 0);
  grid->addWidget(m_legend, row, 1);
  return group;
}

void CDlgPlotDisplayOptions::ApplyRange(bool xAxis) {
  const int first = xAxis ? 0 : 2;
  const bool fixedMin = m_fixed[first]->isChecked();
  const bool fixedMax = m_fixed[first + 1]->isChecked();
  // Packs the two boxes into the number that MakeAxes unpacks: a fixed maximum alone gives 0 + 2 =
  // 2. Both limits are passed on whatever the type.
  const auto type = static_cast<EPlot::AxisRangeType>((fixedMin ? 1 : 0) + (fixedMax ? 2 : 0));
  const double minimum = m_range[first]->GetValue();
  const double maximum = m_range[first + 1]->GetValue();
  if (xAxis) {
    m_plot->SetXRange(minimum, maximum, type);
  } else {
    m_plot->SetYRange(minimum, maximum, type);
  }
}

void CDlgPlotDisplayOptions::accept() {
  m_plot->SetMainTitle(m_mainTitle->text().toStdString());
  m_plot->SetSubTitle(m_subTitle->text().toStdString());
  m_plot->SetXAxisTitle(m_xTitle->text().toStdString());
  m_plot->SetYAxisTitle(m_yTitle->text().toStdString());
  ApplyRange(true);
  ApplyRange(false);
  m_plot->SetProperty(kXScale, m_xLog->isChecked() ? kLogScale : 0);
  // Goes by the combos built at opening, so the plot's curves must keep their number and order
  // while the dialog is open.
  for (std::size_t s = 0; s < m_lineTypes.size(); ++s) {
    m_plot->SetLineType(static_cast<int>(s), m_lineTypes[s]->currentIndex());
    m_plot->SetSymbolType(static_cast<int>(s), m_symbolTypes[s]->currentIndex());
  }
  const int legend = m_legend->currentIndex();
  // With NONE chosen this passes false and location -1.
  m_plot->m_legend.ShowLegend(legend != 0, legend - 1);
  CDialogTavik::accept();
}
