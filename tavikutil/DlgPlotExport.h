// The Export/Print dialog of a plot: the chart as a picture file (PNG, JPEG or a vector
// image in SVG), on the clipboard, or on the printer.
#pragma once

#include "tavikutil/DialogTavik.h"

class EPlot;

class CDlgPlotExport : public CDialogTavik {
  Q_OBJECT

 public:
  explicit CDlgPlotExport(EPlot* plot, QWidget* parent = nullptr);

  // Writes the picture to the path; shows a message when it cannot be written.
  bool SaveTo(const QString& path);

 private:
  void OnSave();
  void OnCopy();
  void OnPrint();

  EPlot* m_plot;
};
