/*
 * Puts a column of buttons in front of a plot and turns each click into one call on it. Saving and
 * printing close the dialog only when the plot returns 1, so the user can try again after a
 * failure, while copying closes it at once. The plot is held as a bare pointer and must stay alive
 * while the dialog can be used.
 */
#include "tavikutil/DlgPlotExport.h"

#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "tavikutil/Plot.h"

CDlgPlotExport::CDlgPlotExport(EPlot* plot, QWidget* parent)
    : CDialogTavik(0, parent), m_plot(plot) {
  setWindowTitle("Export/Print");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("The plot as a 600 x 430 picture:"));
  auto* save = new QPushButton("Save Picture...");
  auto* copy = new QPushButton("Copy to Clipboard");
  auto* print = new QPushButton("Print...");
  auto* close = new QPushButton("Close");
  for (QPushButton* button : {save, copy, print, close}) {
    layout->addWidget(button);
  }
  connect(save, &QPushButton::clicked, this, &CDlgPlotExport::OnSave);
  connect(copy, &QPushButton::clicked, this, &CDlgPlotExport::OnCopy);
  connect(print, &QPushButton::clicked, this, &CDlgPlotExport::OnPrint);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

bool CDlgPlotExport::SaveTo(const QString& path) {
  if (m_plot->CopyBitmapToFile(path.toStdString()) == 1) {
    return true;
  }
  QMessageBox::warning(this, windowTitle(), "The picture could not be written to " + path + ".");
  return false;
}

void CDlgPlotExport::OnSave() {
  const QString path = QFileDialog::getSaveFileName(
      this, "Save Picture", QString(),
      "PNG picture (*.png *.PNG);;JPEG picture (*.jpg *.jpeg *.JPG *.JPEG);;SVG image (*.svg "
      "*.SVG)");
  // An empty path means the file dialog was cancelled: nothing is written and no warning appears.
  if (!path.isEmpty() && SaveTo(path)) {
    accept();
  }
}

void CDlgPlotExport::OnCopy() {
  m_plot->CopyBitmapToClipboard();
  accept();
}

void CDlgPlotExport::OnPrint() {
  if (m_plot->Print() == 1) {
    accept();
  }
}
