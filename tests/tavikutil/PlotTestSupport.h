// Plots for the plot-layer tests: a plot in a canvas of its own, filled with curves.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "tavikutil/Plot.h"
#include "tavikutil/PlotData.h"
#include "tavikutil/PlotWindow.h"
#include "tests/common/QtTestApp.h"

namespace PlotTestSupport {

// Deletes the objects whose deletion was posted, as the event loop would.
inline void ProcessDeletes() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// A canvas shown at 640 x 460 with one plot in it.
struct CanvasPlot {
  CanvasPlot() : canvas(std::make_unique<PlotCanvas>()) {
    canvas->resize(640, 460);
    canvas->show();
    plot = std::make_unique<EPlot>(304, "", 7, 0, canvas.get());
  }
  PlotChart* Chart() const { return plot->GetHwnd(); }

  TestSupport::WithApplication application;
  std::unique_ptr<PlotCanvas> canvas;
  std::unique_ptr<EPlot> plot;
};

// One curve per row of (x, y) points, pushed to the chart.
inline void Fill(EPlot& plot, const std::vector<std::vector<std::pair<double, double>>>& curves,
                 const std::vector<std::string>& names) {
  std::size_t points = 0;
  for (const auto& curve : curves) {
    points = std::max(points, curve.size());
  }
  EPlotData data;
  data.Initialize(static_cast<int>(curves.size()), static_cast<int>(points), EPlotData::kXYPairs);
  for (std::size_t s = 0; s < curves.size(); ++s) {
    for (std::size_t j = 0; j < curves[s].size(); ++j) {
      data.SetDataForPoint(static_cast<int>(s), static_cast<int>(j), curves[s][j].first,
                           curves[s][j].second);
    }
    data.SetCurveName(static_cast<int>(s), names[s]);
  }
  data.UpdatePlotFromData(plot.GetHwnd());
}

// Runs the action on the modal dialog that the code under test opens next.
template <typename Dialog>
void OnNextDialog(std::function<void(Dialog*)> action) {
  QTimer::singleShot(0, [action] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (dialog != nullptr) {
      action(dialog);
    } else if (QApplication::activeModalWidget() != nullptr) {
      qobject_cast<QDialog*>(QApplication::activeModalWidget())->reject();
    }
  });
}

}  // namespace PlotTestSupport
