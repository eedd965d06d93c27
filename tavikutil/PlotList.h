// The list of live plots with its id counter, the registry of popup plot windows, and
// what the plot layer tells the program: a plot window that the user closed, the plot
// whose menu is about to open, and the command chosen in such a menu.
#pragma once

#include <QObject>
#include <QRect>
#include <string>
#include <vector>

#include "tavikutil/Plot.h"

class PlotChart;
class QWidget;

class EPlotMessages : public QObject {
  Q_OBJECT

 signals:
  // The user closed the plot window with this key and chart (before it is destroyed).
  void plotWindowClosed(int key, PlotChart* chart);
  // The plot whose menu is about to open; null after a plot-menu command was handled.
  void activeMenuPlot(EPlot* plot);
  // The command chosen in a plot's menu.
  void menuCommand(int command);
};
EPlotMessages& PlotMessages();

// The plot, made with new, is deleted once the user has closed its window (unless
// something else deleted it first).
void DeletePlotWhenWindowCloses(EPlot* plot);

// The program's main window: owner and placement reference of popup plot windows.
void SetPlotMainWindow(QWidget* window);
QWidget* PlotMainWindow();

class EPlotList {
 public:
  int NewId() { return ++m_counter; }
  // Sets the id counter back to 0.
  void ResetIds() { m_counter = 0; }
  void AddToList(EPlot* plot) { m_plots.push_back(plot); }
  int NumPlots() const { return static_cast<int>(m_plots.size()); }
  const std::vector<EPlot*>& Plots() const { return m_plots; }
  // The first plot with that chart (null for a null chart) or id (null for -1).
  EPlot* PlotFromHwnd(const PlotChart* chart) const;
  EPlot* PlotFromId(int id) const;
  // There is no active plot window.
  EPlot* GetActivePlot() const { return nullptr; }
  // Every plot with the chart leaves the list and its plot window is closed quietly.
  void RemovePlotFromList(PlotChart* chart);
  // This plot leaves the list; its plot window is closed quietly. False when it was not
  // in the list (a copy, or a plot without chart).
  bool RemovePlot(EPlot* plot);
  void DeletePlot(PlotChart* chart);
  // "Plots All" matches every plot.
  void DeletePlots(const std::string& type);
  // The ids as an array from the C heap (the caller frees it), null when none match.
  void GetPlotIds(int& count, int*& ids, const std::string& type) const;
  void ChangeSelectedPoint(int point);
  void UpdatePlots(const PlotChangeBits& changes, void* data);
  bool ImportFile(const std::string&) { return false; }
  bool ExportFile(const std::string&) { return false; }

 private:
  std::vector<PlotChart*> ChartsOfType(const std::string& type) const;

  int m_counter = 0;
  std::vector<EPlot*> m_plots;
};
EPlotList& ThePlotList();

// Called with the key and the chart of a plot window that is going away.
using PlotWindowCallback = void (*)(int key, PlotChart* chart);
PlotWindowCallback SetPlotWindowCallback(PlotWindowCallback callback);

// A chart in a new plot window (id -1; an open window with the key is reused) or in the
// host window (the chart before it there is destroyed). The plot window is a popup one
// with the top-level flag, else a tab of the main window's document area (a popup when
// the main window has none). Null off the interface thread or when the host is missing.
PlotChart* CreatePlotHost(int chartType, const std::string& title, int key, int id, QWidget* host,
                          const QRect* rect, bool topLevel);
// A chart read from a saved chart file in a new plot window, as CreatePlotHost with id -1
// (an open window with the key is reused; without a rectangle the window takes the
// default place). Null, with a message, when the file cannot be read; null off the
// interface thread.
PlotChart* CreatePlotHostFromFile(const std::string& path, const std::string& title,
                                  const QRect* rect, int key, bool topLevel);
void UnregisterPlotWindow(int key, PlotChart* chart);
// Closes the plot window of the chart as the user would: 1, or -1 when no window hosts it
// or when called off the interface thread.
int ClosePlotHostOfChart(PlotChart* chart);
// Closes the plot window of the chart (or with the key) without telling the program.
void ClosePlotWindowOfPlot(int key, PlotChart* chart);
