/*
 * Hosts charts in popup windows, document tabs and framed canvases, and settles how each host goes
 * away. A window passes its chart's notifications on with its key; when the user closes it, the
 * program is told and the window unregistered, while CloseQuietly skips both. A canvas finds its
 * chart through the "canvasplot" property and keeps it fitted inside the border.
 */
#include "tavikutil/PlotWindow.h"

#include <QCloseEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QVBoxLayout>

#include "tavikutil/PlotInterface.h"
#include "tavikutil/PlotList.h"

namespace {
bool& BorderSwitch() {
  static bool shown = true;
  return shown;
}
// Pixels between the canvas border and its chart.
constexpr int kBorderMargin = 3;
}  // namespace

CPlotWindowTop::CPlotWindowTop(QWidget* owner, bool popup)
    : QWidget(owner, popup ? Qt::Window : Qt::Widget) {
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
}

CPlotWindowTop::~CPlotWindowTop() {
  // The pointer is null once the chart has been deleted elsewhere. Otherwise the chart still
  // exists here, because child widgets are deleted after this body has run.
  if (m_chart != nullptr) {
    UnregisterPlotWindow(0, m_chart);
  }
}

bool CPlotWindowTop::CreateChart(int chartType, int key) {
  m_chart = new PlotChart(chartType, this);
  layout()->addWidget(m_chart);
  m_key = key;
  connect(m_chart, &PlotChart::notification, this,
          [this](int code) { pmHandlePlotEvent(code, m_chart, m_key); });
  return true;
}

void CPlotWindowTop::CloseQuietly() {
  // Set before closing, since closeEvent reads it to decide whether to tell the program.
  m_quiet = true;
  // A tab's content goes with its tab.
  if (auto* tab = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    tab->close();
    return;
  }
  close();
  // Closing a hidden window sends no close event; it goes all the same.
  if (!isVisible()) {
    deleteLater();
  }
}

void CPlotWindowTop::closeEvent(QCloseEvent* event) {
  if (!m_quiet) {
    // The signal goes out while the window is still registered, so listeners run before the entry
    // is removed.
    emit PlotMessages().plotWindowClosed(m_key, m_chart);
    UnregisterPlotWindow(m_key, m_chart);
  }
  event->accept();
}

CPlotWindow::CPlotWindow(QMdiArea* area) : m_content(new CPlotWindowTop(nullptr, false)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWidget(m_content);
  area->addSubWindow(this);
}

QMdiArea* PlotDocumentArea() {
  const auto* main = qobject_cast<const QMainWindow*>(PlotMainWindow());
  return main != nullptr ? qobject_cast<QMdiArea*>(main->centralWidget()) : nullptr;
}

PlotChart* HostedChart(const QWidget* host) {
  if (host == nullptr) {
    return nullptr;
  }
  return qobject_cast<PlotChart*>(host->property("canvasplot").value<QObject*>());
}

PlotCanvas::PlotCanvas(QWidget* parent) : QFrame(parent) {
  ApplyBorder();
}

PlotCanvas::~PlotCanvas() {
  DeletePlotWindow();
}

PlotChart* PlotCanvas::GetPlotHwnd() const {
  return HostedChart(this);
}

unsigned PlotCanvas::SetBorderType(unsigned type) {
  const unsigned previous = m_borderType;
  m_borderType = type;
  ApplyBorder();
  return previous;
}

void PlotCanvas::ApplyBorder() {
  if (m_borderType == kNoBorder) {
    setFrameStyle(QFrame::NoFrame);
  } else {
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  }
  const int margin = BorderSwitch() ? kBorderMargin : 0;
  setContentsMargins(margin, margin, margin, margin);
  if (PlotChart* chart = GetPlotHwnd()) {
    chart->setGeometry(contentsRect());
  }
  update();
}

void PlotCanvas::DeletePlotWindow() {
  PlotChart* const chart = GetPlotHwnd();
  // The property is cleared before the chart is deleted, so GetPlotHwnd gives null to whatever
  // asks during the deletion.
  setProperty("canvasplot", QVariant());
  if (chart != nullptr) {
    ClosePlotHostOfChart(chart);
    delete chart;
  }
  m_plotType = -1;
}

void PlotCanvas::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  if (PlotChart* chart = GetPlotHwnd()) {
    chart->setGeometry(contentsRect());
  }
}

namespace plot_canvas {
// This only stores the switch; a canvas takes it up at its next ApplyBorder.
void ShowPlotCanvasBorder(bool show) {
  BorderSwitch() = show;
}
bool PlotCanvasBorderShown() {
  return BorderSwitch();
}
}  // namespace plot_canvas
