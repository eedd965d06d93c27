// The plot windows that one dialog opened from its data. A plot goes stale when the data
// change, so the dialog redraws it (a new plot in the old one's window place) or closes
// it; each plot is kept under a key of the dialog's choosing (one per kind of plot).
#pragma once

#include <QPointer>
#include <map>
#include <vector>

class EPlot;
class PlotChart;

class CDialogPlots {
 public:
  // Keeps the plot under the key beside those kept there already; nothing for null.
  void Add(int key, EPlot* plot);
  // Closes the plots kept under the key and keeps this one instead, in the place of the
  // first that was still open.
  void Replace(int key, EPlot* plot);
  // Whether a plot kept under the key is still open.
  bool IsOpen(int key) const;
  void Close(int key);

 private:
  std::map<int, std::vector<QPointer<PlotChart>>> m_charts;
};
