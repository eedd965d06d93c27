// The windows that host a chart: a popup plot window of its own, a plot window as a
// document tab of the main window, and the canvas that a dialog holds.
#pragma once

#include <QFrame>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

#include "tavikutil/PlotChart.h"

class CPlotWindowTop : public QWidget {
  Q_OBJECT

 public:
  // A top-level window owned by the owner (deleted with it, or when closed); with popup
  // false, the content of a tab window (CPlotWindow) instead.
  explicit CPlotWindowTop(QWidget* owner, bool popup = true);
  ~CPlotWindowTop() override;

  bool CreateChart(int chartType, int key);
  PlotChart* Chart() const { return m_chart.data(); }
  int Key() const { return m_key; }
  // Closes and destroys the window without telling the program.
  void CloseQuietly();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QPointer<PlotChart> m_chart;
  int m_key = -1;
  bool m_quiet = false;
};

// A plot window as a document tab of the main window's document area: the tab holds a
// plot window's content, which tells the program when the user closes the tab.
class CPlotWindow : public QMdiSubWindow {
  Q_OBJECT

 public:
  // Added to the area; deleted when closed.
  explicit CPlotWindow(class QMdiArea* area);

  CPlotWindowTop* Content() const { return m_content; }

 private:
  CPlotWindowTop* m_content;
};

// The document area of the main window, or null when it has none.
class QMdiArea* PlotDocumentArea();

class PlotCanvas : public QFrame {
  Q_OBJECT

 public:
  // Border types: 9 an etched edge; -1 none.
  static constexpr unsigned kDefaultBorder = 9;
  static constexpr unsigned kNoBorder = static_cast<unsigned>(-1);

  explicit PlotCanvas(QWidget* parent = nullptr);
  ~PlotCanvas() override;

  void SetPlotType(int type) { m_plotType = type; }
  int GetPlotType() const { return m_plotType; }
  // The chart that the canvas holds, or null.
  PlotChart* GetPlotHwnd() const;
  // Returns the previous border type.
  unsigned SetBorderType(unsigned type);
  unsigned GetBorderType() const { return m_borderType; }
  // Destroys the chart (and closes what hosts it); the plot type becomes -1.
  void DeletePlotWindow();
  // Applies the library-wide border switch.
  void ApplyBorder();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  unsigned m_borderType = kDefaultBorder;
  int m_plotType = -1;
};

// The chart stored in a host window (the canvas property), or null.
PlotChart* HostedChart(const QWidget* host);

namespace plot_canvas {
// Switches the border of every canvas on or off.
void ShowPlotCanvasBorder(bool show);
bool PlotCanvasBorderShown();
}  // namespace plot_canvas
