#include "tavikutil/PlotList.h"

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdlib>

#include "tavikutil/DialogTavik.h"
#include "tavikutil/PlotInterface.h"
#include "tavikutil/PlotWindow.h"

namespace {

const char kAllPlots[] = "Plots All";

QPointer<QWidget>& MainWindowPointer() {
  static QPointer<QWidget> window;
  return window;
}

PlotWindowCallback& Callback() {
  static PlotWindowCallback callback = nullptr;
  return callback;
}

// The popup plot windows, newest first.
std::vector<CPlotWindowTop*>& PopupWindows() {
  static std::vector<CPlotWindowTop*> windows;
  return windows;
}

bool OnInterfaceThread() {
  return QCoreApplication::instance() != nullptr &&
         QThread::currentThread() == QCoreApplication::instance()->thread();
}

CPlotWindowTop* WindowOf(int key, const PlotChart* chart) {
  for (CPlotWindowTop* window : PopupWindows()) {
    if ((chart != nullptr && window->Chart() == chart) ||
        (chart == nullptr && window->Key() == key)) {
      return window;
    }
  }
  return nullptr;
}

void Unlink(CPlotWindowTop* window) {
  auto& windows = PopupWindows();
  windows.erase(std::remove(windows.begin(), windows.end(), window), windows.end());
}

// Space between a dialog and the plot window opened beside it (pixels).
constexpr int kBesideGap = 8;
constexpr QSize kDefaultPopupSize(600, 450);

// Beside the dialog, never over its buttons: to its right when the screen has room there,
// else to its left when it has room there, else as far right as the screen allows. A given
// rectangle keeps its size (within the screen's), and its position counts away from the
// dialog.
QRect BesideDialog(const QWidget& dialog, const QRect* rect) {
  const QSize size = rect != nullptr ? rect->size() : kDefaultPopupSize;
  const QPoint offset = rect != nullptr ? rect->topLeft() : QPoint();
  const QRect frame = dialog.frameGeometry();
  const QRect screen = dialog.screen() != nullptr ? dialog.screen()->availableGeometry() : frame;
  const int right = frame.right() + 1 + kBesideGap + offset.x();
  const int left = frame.left() - kBesideGap - offset.x() - size.width();
  const bool roomRight = right + size.width() <= screen.right() + 1;
  const bool roomLeft = left >= screen.left();
  // The window's own frame is taken to be as wide as the dialog's.
  const QRect client = dialog.geometry();
  const QRect room =
      screen.adjusted(client.left() - frame.left(), client.top() - frame.top(),
                      client.right() - frame.right(), client.bottom() - frame.bottom());
  const QRect beside(QPoint(roomRight || !roomLeft ? right : left, frame.top() + offset.y()),
                     size.boundedTo(room.size()));
  // Where neither side has room the window overlaps the dialog rather than leave the screen.
  return beside.translated(
      std::min(0, room.right() - beside.right()) + std::max(0, room.left() - beside.left()),
      std::min(0, room.bottom() - beside.bottom()) + std::max(0, room.top() - beside.top()));
}

// Beside the modal dialog that opens it; else the given rectangle, or the centred half of
// the main window.
QRect PopupGeometry(const QRect* rect, const QWidget* dialog) {
  if (dialog != nullptr) {
    return BesideDialog(*dialog, rect);
  }
  if (rect != nullptr) {
    return *rect;
  }
  const QWidget* main = PlotMainWindow();
  if (main == nullptr) {
    return QRect(QPoint(100, 100), kDefaultPopupSize);
  }
  const QRect frame = main->geometry();
  const int w = frame.width();
  const int h = frame.height();
  return QRect(frame.left() + w / 4, frame.top() + h / 4, w / 2, h / 2);
}

// The place widened for the window's title beside the title bar's buttons, and moved back
// onto the screen when it grows past its edge; the window's frame is taken to be as wide as
// that of the window it opens from, when there is one.
QRect WideEnoughForTitle(const QWidget& window, QRect place, const QWidget* opener) {
  const int needed = TitleBarWidth(window);
  if (needed <= place.width()) {
    return place;
  }
  const QScreen* screen = window.screen();
  QRect room = screen != nullptr ? screen->availableGeometry() : place;
  if (opener != nullptr) {
    const QRect frame = opener->frameGeometry();
    const QRect client = opener->geometry();
    room.adjust(client.left() - frame.left(), client.top() - frame.top(),
                client.right() - frame.right(), client.bottom() - frame.bottom());
  }
  place.setWidth(std::min(needed, std::max(place.width(), room.width())));
  place.moveLeft(std::max(room.left(), std::min(place.left(), room.right() + 1 - place.width())));
  return place;
}

// A popup opened while a modal dialog runs belongs to the dialog until it ends (the dialog
// would block any other window), then to the main window: it can be used and closed while
// the dialog stays open, and it outlives the dialog.
void BelongToTheDialogWhileItRuns(CPlotWindowTop* window, QWidget* dialog) {
  auto* modal = qobject_cast<QDialog*>(dialog);
  if (modal == nullptr) {
    return;
  }
  QObject::connect(modal, &QDialog::finished, window, [window] {
    const QRect place = window->geometry();
    // Closed by the user, not merely hidden along with the dialog.
    const bool shown = !window->isHidden();
    window->setParent(PlotMainWindow(), Qt::Window);
    window->setGeometry(place);
    window->setVisible(shown);
  });
}

// A popup window, or a tab of the main window's document area when the caller does not
// ask for a top-level window and there is such an area.
CPlotWindowTop* NewPlotWindow(const std::string& title, const QRect* rect, bool topLevel) {
  QMdiArea* const area = topLevel ? nullptr : PlotDocumentArea();
  if (area == nullptr) {
    QWidget* const dialog = QApplication::activeModalWidget();
    auto* window = new CPlotWindowTop(dialog != nullptr ? dialog : PlotMainWindow());
    window->setWindowTitle(QString::fromStdString(title));
    window->setGeometry(WideEnoughForTitle(*window, PopupGeometry(rect, dialog),
                                           dialog != nullptr ? dialog : PlotMainWindow()));
    BelongToTheDialogWhileItRuns(window, dialog);
    return window;
  }
  auto* tab = new CPlotWindow(area);
  tab->setWindowTitle(QString::fromStdString(title));
  tab->setWindowIcon(PlotMainWindow()->windowIcon());
  return tab->Content();
}

// The window that shows it: the popup itself or the tab around the content.
QWidget* ShownWindow(CPlotWindowTop* window) {
  auto* tab = qobject_cast<QMdiSubWindow*>(window->parentWidget());
  return tab != nullptr ? static_cast<QWidget*>(tab) : window;
}

// A new plot window with its chart, the model given put in before the window shows.
PlotChart* CreateWindowHost(int chartType, const std::string& title, int key, const QRect* rect,
                            bool topLevel, const PlotChartModel* model = nullptr) {
  CPlotWindowTop* const window = NewPlotWindow(title, rect, topLevel);
  if (!window->CreateChart(chartType, key)) {
    delete ShownWindow(window);
    return nullptr;
  }
  if (model != nullptr) {
    window->Chart()->SetModel(*model);
    window->Chart()->Rebuild();
  }
  PopupWindows().insert(PopupWindows().begin(), window);
  QWidget* const shown = ShownWindow(window);
  if (shown != window) {
    shown->showMaximized();
  } else {
    shown->show();
  }
  return window->Chart();
}

PlotChart* CreateHostedChart(int chartType, QWidget* host) {
  PlotChart* const old = HostedChart(host);
  host->setProperty("canvasplot", QVariant());
  if (old != nullptr) {
    UnregisterPlotWindow(0, old);
    delete old;
  }
  auto* chart = new PlotChart(chartType, host);
  const auto* canvas = qobject_cast<const PlotCanvas*>(host);
  chart->setGeometry(canvas != nullptr ? canvas->contentsRect() : host->rect());
  chart->show();
  host->setProperty("canvasplot", QVariant::fromValue<QObject*>(chart));
  QObject::connect(chart, &PlotChart::notification, host, [host, chart](int code) {
    const auto* hostCanvas = qobject_cast<const PlotCanvas*>(host);
    pmHandlePlotEvent(code, chart, hostCanvas != nullptr ? hostCanvas->GetPlotType() : 0);
  });
  return chart;
}

}  // namespace

EPlotMessages& PlotMessages() {
  static EPlotMessages* messages = new EPlotMessages;
  return *messages;
}

void DeletePlotWhenWindowCloses(EPlot* plot) {
  PlotChart* const chart = plot->GetHwnd();
  QObject::connect(&PlotMessages(), &EPlotMessages::plotWindowClosed, chart,
                   [plot, chart](int, PlotChart* closed) {
                     if (closed != chart) {
                       return;
                     }
                     QTimer::singleShot(0, [plot] {
                       const std::vector<EPlot*>& plots = ThePlotList().Plots();
                       if (std::find(plots.begin(), plots.end(), plot) != plots.end()) {
                         delete plot;
                       }
                     });
                   });
}

void SetPlotMainWindow(QWidget* window) {
  MainWindowPointer() = window;
}
QWidget* PlotMainWindow() {
  return MainWindowPointer().data();
}

EPlotList& ThePlotList() {
  static EPlotList list;
  return list;
}

EPlot* EPlotList::PlotFromHwnd(const PlotChart* chart) const {
  if (chart == nullptr) {
    return nullptr;
  }
  for (EPlot* plot : m_plots) {
    if (plot->GetHwnd() == chart) {
      return plot;
    }
  }
  return nullptr;
}

EPlot* EPlotList::PlotFromId(int id) const {
  if (id == -1) {
    return nullptr;
  }
  for (EPlot* plot : m_plots) {
    if (plot->GetPlotId() == id) {
      return plot;
    }
  }
  return nullptr;
}

void EPlotList::RemovePlotFromList(PlotChart* chart) {
  std::vector<int> ids;
  for (auto it = m_plots.begin(); it != m_plots.end();) {
    if ((*it)->GetHwnd() == chart) {
      ids.push_back((*it)->GetPlotId());
      it = m_plots.erase(it);
    } else {
      ++it;
    }
  }
  for (const int id : ids) {
    ClosePlotWindowOfPlot(id, chart);
  }
}

bool EPlotList::RemovePlot(EPlot* plot) {
  const auto found = std::find(m_plots.begin(), m_plots.end(), plot);
  if (found == m_plots.end()) {
    return false;
  }
  m_plots.erase(found);
  if (plot->GetHwnd() != nullptr) {
    ClosePlotWindowOfPlot(plot->GetPlotId(), plot->GetHwnd());
  }
  return true;
}

void EPlotList::DeletePlot(PlotChart* chart) {
  if (PlotFromHwnd(chart) != nullptr) {
    ClosePlotHostOfChart(chart);
  }
}

std::vector<PlotChart*> EPlotList::ChartsOfType(const std::string& type) const {
  std::vector<PlotChart*> charts;
  for (EPlot* plot : m_plots) {
    if (type == kAllPlots || plot->GetType() == type) {
      charts.push_back(plot->GetHwnd());
    }
  }
  return charts;
}

// Closing may delete plots (the plot-window callback), so the charts are collected first.
void EPlotList::DeletePlots(const std::string& type) {
  for (PlotChart* chart : ChartsOfType(type)) {
    ClosePlotHostOfChart(chart);
  }
}

void EPlotList::GetPlotIds(int& count, int*& ids, const std::string& type) const {
  count = 0;
  ids = nullptr;
  std::vector<int> found;
  for (EPlot* plot : m_plots) {
    if (type == kAllPlots || plot->GetType() == type) {
      found.push_back(plot->GetPlotId());
    }
  }
  if (found.empty()) {
    return;
  }
  ids = static_cast<int*>(std::malloc(found.size() * sizeof(int)));
  if (ids == nullptr) {
    return;
  }
  std::copy(found.begin(), found.end(), ids);
  count = static_cast<int>(found.size());
}

void EPlotList::ChangeSelectedPoint(int point) {
  for (EPlot* plot : std::vector<EPlot*>(m_plots)) {
    plot->ChangeSelectedPoint(point);
  }
}

void EPlotList::UpdatePlots(const PlotChangeBits& changes, void* data) {
  for (EPlot* plot : std::vector<EPlot*>(m_plots)) {
    plot->UpdatePlot(changes, data);
  }
}

PlotWindowCallback SetPlotWindowCallback(PlotWindowCallback callback) {
  const PlotWindowCallback previous = Callback();
  Callback() = callback;
  return previous;
}

PlotChart* CreatePlotHost(int chartType, const std::string& title, int key, int id, QWidget* host,
                          const QRect* rect, bool topLevel) {
  if (id == -1) {
    if (CPlotWindowTop* open = WindowOf(key, nullptr)) {
      return open->Chart();
    }
  }
  if (!OnInterfaceThread()) {
    return nullptr;
  }
  if (id == -1) {
    return CreateWindowHost(chartType, title, key, rect, topLevel);
  }
  return host != nullptr ? CreateHostedChart(chartType, host) : nullptr;
}

PlotChart* CreatePlotHostFromFile(const std::string& path, const std::string& title,
                                  const QRect* rect, int key, bool topLevel) {
  if (CPlotWindowTop* open = WindowOf(key, nullptr)) {
    return open->Chart();
  }
  PlotChartModel model;
  if (!OnInterfaceThread() || !PlotChart::ReadFile(path, model)) {
    return nullptr;
  }
  return CreateWindowHost(model.chartType, title, key, rect, topLevel, &model);
}

// The window leaves the registry before the callback runs, so that a plot deleted by the
// callback does not close it a second time.
void UnregisterPlotWindow(int key, PlotChart* chart) {
  CPlotWindowTop* const window = WindowOf(key, chart);
  if (window != nullptr) {
    Unlink(window);
  }
  if (Callback() != nullptr) {
    Callback()(key, chart);
  }
}

int ClosePlotHostOfChart(PlotChart* chart) {
  if (!OnInterfaceThread() || chart == nullptr) {
    return -1;
  }
  CPlotWindowTop* const window = WindowOf(0, chart);
  if (window == nullptr) {
    return -1;
  }
  ShownWindow(window)->close();
  return 1;
}

void ClosePlotWindowOfPlot(int key, PlotChart* chart) {
  CPlotWindowTop* window = WindowOf(key, chart);
  if (window == nullptr) {
    window = WindowOf(key, nullptr);
  }
  if (window != nullptr) {
    Unlink(window);
    window->CloseQuietly();
  }
}
