// The Display Options dialog of a plot: titles, axis ranges, the logarithmic x axis,
// each curve's line and symbol type, and the legend's place. OK writes them to the chart.
#pragma once

#include <vector>

#include "tavikutil/DialogTavik.h"

class EPlot;
class QCheckBox;
class QComboBox;
class QLineEdit;
class CEditTavikFloat;

class CDlgPlotDisplayOptions : public CDialogTavik {
  Q_OBJECT

 public:
  explicit CDlgPlotDisplayOptions(EPlot* plot, QWidget* parent = nullptr);

  void accept() override;

  // The fields, for those who fill them in code.
  QLineEdit* MainTitleEdit() const { return m_mainTitle; }
  QCheckBox* XLogCheck() const { return m_xLog; }
  QComboBox* LegendCombo() const { return m_legend; }
  QComboBox* LineTypeCombo(int subset) const { return m_lineTypes.at(subset); }
  QComboBox* SymbolTypeCombo(int subset) const { return m_symbolTypes.at(subset); }
  CEditTavikFloat* YMaxEdit() const { return m_range[3]; }
  QCheckBox* YMaxFixedCheck() const { return m_fixed[3]; }

 private:
  QWidget* MakeTitles();
  QWidget* MakeAxes();
  QWidget* MakeCurves();
  void ApplyRange(bool xAxis);

  EPlot* m_plot;
  QLineEdit* m_mainTitle = nullptr;
  QLineEdit* m_subTitle = nullptr;
  QLineEdit* m_xTitle = nullptr;
  QLineEdit* m_yTitle = nullptr;
  QCheckBox* m_xLog = nullptr;
  // x minimum, x maximum, y minimum, y maximum, and whether each is fixed.
  CEditTavikFloat* m_range[4] = {};
  QCheckBox* m_fixed[4] = {};
  std::vector<QComboBox*> m_lineTypes;
  std::vector<QComboBox*> m_symbolTypes;
  QComboBox* m_legend = nullptr;
};
