#include "tavikutil/charts/ChartView.h"

#include <QAreaSeries>
#include <QChart>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QResizeEvent>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "tavikutil/PlotColor.h"
#include "tavikutil/PlotProperties.h"

using namespace PlotProperty;

namespace {

// Line types: 0 to 4 thin solid, dash, dot, dash-dot, dash-dot-dot; 5 to 8 the broken
// ones of medium width; 9 medium solid; 10 thick solid; 11 to 14 the broken ones thick.
struct LineStyle {
  qreal width;
  Qt::PenStyle style;
};
LineStyle LineStyleOfType(int type) {
  static const LineStyle kStyles[] = {
      {1.0, Qt::SolidLine},   {1.0, Qt::DashLine},       {1.0, Qt::DotLine},
      {1.0, Qt::DashDotLine}, {1.0, Qt::DashDotDotLine}, {2.0, Qt::DashLine},
      {2.0, Qt::DotLine},     {2.0, Qt::DashDotLine},    {2.0, Qt::DashDotDotLine},
      {2.0, Qt::SolidLine},   {3.0, Qt::SolidLine},      {3.0, Qt::DashLine},
      {3.0, Qt::DotLine},     {3.0, Qt::DashDotLine},    {3.0, Qt::DashDotDotLine}};
  if (type < 0 || type >= static_cast<int>(std::size(kStyles))) {
    return kStyles[0];
  }
  return kStyles[type];
}

// Symbol types: 0 none, 1 circle, 2 square, 3 diamond, 4 triangle, 5 star, 6 pentagon;
// any other a circle.
bool SymbolShapeOfType(int type, QScatterSeries::MarkerShape& shape) {
  switch (type) {
    case 0:
      return false;
    case 2:
      shape = QScatterSeries::MarkerShapeRectangle;
      return true;
    case 3:
      shape = QScatterSeries::MarkerShapeRotatedRectangle;
      return true;
    case 4:
      shape = QScatterSeries::MarkerShapeTriangle;
      return true;
    case 5:
      shape = QScatterSeries::MarkerShapeStar;
      return true;
    case 6:
      shape = QScatterSeries::MarkerShapePentagon;
      return true;
    default:
      shape = QScatterSeries::MarkerShapeCircle;
      return true;
  }
}

// Colours of subsets that were given none.
QColor DefaultSubsetColor(int subset) {
  static const QColor kColors[] = {QColor(0, 0, 200),   QColor(200, 0, 0),   QColor(0, 128, 0),
                                   QColor(128, 0, 128), QColor(200, 120, 0), QColor(0, 128, 128)};
  return kColors[subset % std::size(kColors)];
}

QColor ToQColor(std::uint32_t value) {
  const MUcolor colour = MUcolor::FromValue(value);
  return QColor(colour.Red(), colour.Green(), colour.Blue());
}

Qt::Alignment LegendAlignment(long long location) {
  switch (location) {
    case 0:
      return Qt::AlignTop;
    case 2:
      return Qt::AlignLeft;
    case 3:
      return Qt::AlignRight;
    default:
      return Qt::AlignBottom;
  }
}

// Bars fill this share of the room between neighbouring x values.
constexpr double kBarShare = 0.8;

// A date on the chart (days since 30 December 1899, the time of day as the fraction) as
// the local date and time that a date axis places.
double AxisValueOfDate(double days) {
  const double whole = std::floor(days);
  const QDate date = QDate(1899, 12, 30).addDays(static_cast<qint64>(whole));
  const QTime time =
      QTime(0, 0).addMSecs(static_cast<int>(std::lround((days - whole) * 86400000.0)));
  return static_cast<double>(QDateTime(date, time).toMSecsSinceEpoch());
}

// The room around the chart's title, axes and legend.
const QMargins kChartMargins(6, 6, 6, 6);
// The chart's own layout gives a side legend at most this share of its width.
constexpr qreal kSideLegendShare = 0.4;
// The share of the width a side legend placed by hand may take, the rest left to the plot.
constexpr qreal kSideLegendMostShare = 0.6;

}  // namespace

ChartView::ChartView(PlotChart& owner) : QChartView(&owner), m_owner(owner) {
  // The chart under it takes the mouse.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setRenderHint(QPainter::Antialiasing);
  setFrameShape(QFrame::NoFrame);
  setBackgroundBrush(Qt::white);
  chart()->setBackgroundRoundness(0);
  chart()->setMargins(kChartMargins);
}

QWidget* ChartView::Widget() {
  return this;
}

PlotChart::Scales ChartView::Rebuild() {
  QChart* const drawn = chart();
  drawn->removeAllSeries();
  for (QAbstractAxis* axis : drawn->axes()) {
    drawn->removeAxis(axis);
    delete axis;
  }
  QString title = QString::fromStdString(m_owner.GetString(kMainTitle));
  const std::string subtitle = m_owner.GetString(kSubTitle);
  if (!subtitle.empty()) {
    title += "\n" + QString::fromStdString(subtitle);
  }
  drawn->setTitle(title);
  QFont titleFont = font();
  titleFont.setBold(true);
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
  drawn->setTitleFont(titleFont);

  m_scales.x = m_owner.ComputeScale(PlotChart::Axis::kBottomX);
  m_scales.y = m_owner.ComputeScale(PlotChart::Axis::kY);
  QAbstractAxis* xAxis = nullptr;
  if (IsDateTimeX()) {
    auto* axis = new QDateTimeAxis;
    axis->setRange(
        QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(AxisValueOfDate(m_scales.x.min))),
        QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(AxisValueOfDate(m_scales.x.max))));
    axis->setFormat(m_scales.x.max - m_scales.x.min > 2.0 ? "yyyy-MM-dd" : "yyyy-MM-dd hh:mm");
    axis->setTickCount(5);
    xAxis = axis;
  } else if (m_scales.x.log) {
    auto* axis = new QLogValueAxis;
    axis->setBase(10.0);
    axis->setLabelFormat("%g");
    axis->setMinorTickCount(8);
    axis->setRange(m_scales.x.min, m_scales.x.max);
    xAxis = axis;
  } else {
    auto* axis = new QValueAxis;
    axis->setRange(m_scales.x.min, m_scales.x.max);
    if (m_owner.GetNumber(kXRangeType) == 0) {
      axis->applyNiceNumbers();
    }
    axis->setLabelFormat("%g");
    m_scales.x.min = axis->min();
    m_scales.x.max = axis->max();
    xAxis = axis;
  }
  auto* yAxis = new QValueAxis;
  yAxis->setRange(m_scales.y.min, m_scales.y.max);
  if (m_owner.GetNumber(kYRangeType) == 0) {
    yAxis->applyNiceNumbers();
  }
  yAxis->setLabelFormat("%g");
  m_scales.y.min = yAxis->min();
  m_scales.y.max = yAxis->max();
  QFont axisFont = font();
  axisFont.setBold(true);
  xAxis->setTitleText(QString::fromStdString(m_owner.GetString(kXAxisTitle)));
  yAxis->setTitleText(QString::fromStdString(m_owner.GetString(kYAxisTitle)));
  xAxis->setTitleFont(axisFont);
  yAxis->setTitleFont(axisFont);
  drawn->addAxis(xAxis, Qt::AlignBottom);
  drawn->addAxis(yAxis, Qt::AlignLeft);

  const long long subsets = m_owner.GetNumber(kSubsets);
  QAbstractAxis* const topAxis = m_owner.HasTopXAxis() ? AddTopXAxis() : nullptr;
  bool anyMarker = false;
  for (int subset = 0; subset < subsets; ++subset) {
    QAbstractAxis* const subsetAxis = topAxis != nullptr && subset == subsets - 1 ? topAxis : xAxis;
    anyMarker = AddSubsetSeries(subset, subsetAxis, yAxis) || anyMarker;
  }
  anyMarker = AddCustomLegendEntries(xAxis, yAxis) || anyMarker;
  AddXORLine(xAxis, yAxis);

  drawn->legend()->setVisible(anyMarker);
  PlaceLegend();
  viewport()->update();
  return m_scales;
}

// The last subset's own x axis, at the top, titled with 3667.
QAbstractAxis* ChartView::AddTopXAxis() {
  m_scales.topX = m_owner.ComputeScale(PlotChart::Axis::kTopX);
  auto* axis = new QValueAxis;
  axis->setRange(m_scales.topX.min, m_scales.topX.max);
  axis->applyNiceNumbers();
  axis->setLabelFormat("%g");
  m_scales.topX.min = axis->min();
  m_scales.topX.max = axis->max();
  QFont axisFont = font();
  axisFont.setBold(true);
  axis->setTitleText(QString::fromStdString(m_owner.GetString(kSecondXAxisTitle)));
  axis->setTitleFont(axisFont);
  chart()->addAxis(axis, Qt::AlignTop);
  return axis;
}

bool ChartView::IsDateTimeX() const {
  return m_owner.GetNumber(kDateTimeMode) == 1 && m_owner.GetNumber(kXScale) != kLogScale;
}

double ChartView::SeriesX(double x) const {
  return IsDateTimeX() ? AxisValueOfDate(x) : x;
}

bool ChartView::AddSubsetSeries(int subset, QAbstractAxis* xAxis, QAbstractAxis* yAxis) {
  if (m_owner.GetNumber(kFitMethod) == kMethodBars) {
    return AddBarSeries(subset, xAxis, yAxis);
  }
  const bool linesDrawn = m_owner.GetNumber(kFitMethod) != kMethodPoints;
  const long long points = m_owner.GetNumber(kPoints);
  const std::vector<double> xs = m_owner.GetDoubles(kXData);
  const std::vector<double> ys = m_owner.GetDoubles(kYData);
  std::uint32_t colourValue = 0;
  const QColor colour = m_owner.GetItem(kSubsetColors, subset, &colourValue, 4)
                            ? ToQColor(colourValue)
                            : DefaultSubsetColor(subset);
  std::int32_t lineType = 0;
  m_owner.GetItem(kLineTypes, subset, &lineType, 4);
  std::int32_t symbolType = 0;
  m_owner.GetItem(kSymbolTypes, subset, &symbolType, 4);
  const LineStyle style = LineStyleOfType(lineType);
  QPen pen(colour, style.width, style.style);
  const QString name = QString::fromStdString(m_owner.GetTextItem(kSubsetLabels, subset)).trimmed();

  // The legend lists this subset unless its list says otherwise ({-1}: none).
  const std::vector<std::int32_t> legendList = m_owner.GetInts(kLegendSubsets);
  const bool inLegend =
      !m_owner.HasArray(kLegendSubsets) ||
      (!legendList.empty() && legendList[0] != -1 &&
       std::find(legendList.begin(), legendList.end(), subset) != legendList.end());

  // Every run of drawn points is one line; a gap starts the next.
  const bool logX = xAxis->type() == QAbstractAxis::AxisTypeLogValue;
  std::vector<QLineSeries*> lines;
  auto* scatter = new QScatterSeries;
  QLineSeries* current = nullptr;
  for (long long j = 0; j < points; ++j) {
    const std::size_t k = static_cast<std::size_t>(subset * points + j);
    if (k >= ys.size()) {
      break;
    }
    const double x = k < xs.size() ? xs[k] : static_cast<double>(j + 1);
    if (!PlotChart::PointIsDrawn(x, ys[k], logX)) {
      current = nullptr;
      continue;
    }
    if (current == nullptr && linesDrawn) {
      current = new QLineSeries;
      lines.push_back(current);
    }
    if (current != nullptr) {
      current->append(SeriesX(x), ys[k]);
    }
    scatter->append(SeriesX(x), ys[k]);
  }
  if (lines.empty() && linesDrawn) {
    lines.push_back(new QLineSeries);
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    QLineSeries* const line = lines[i];
    line->setName(name);
    line->setPen(pen);
    chart()->addSeries(line);
    line->attachAxis(xAxis);
    line->attachAxis(yAxis);
    const bool markerShown = i == 0 && inLegend && !name.isEmpty();
    for (QLegendMarker* marker : chart()->legend()->markers(line)) {
      marker->setVisible(markerShown);
    }
  }
  const bool listed = inLegend && !name.isEmpty();
  QScatterSeries::MarkerShape shape = QScatterSeries::MarkerShapeCircle;
  // Points without lines show at least a circle.
  if (!SymbolShapeOfType(symbolType, shape) && linesDrawn) {
    delete scatter;
    return listed;
  }
  scatter->setName(name);
  scatter->setMarkerShape(shape);
  scatter->setMarkerSize(8.0);
  scatter->setColor(colour);
  scatter->setBorderColor(colour);
  chart()->addSeries(scatter);
  scatter->attachAxis(xAxis);
  scatter->attachAxis(yAxis);
  for (QLegendMarker* marker : chart()->legend()->markers(scatter)) {
    marker->setVisible(!linesDrawn && listed);
  }
  return listed;
}

// A subset's bars stand on zero, side by side with the other subsets' bars at each x.
bool ChartView::AddBarSeries(int subset, QAbstractAxis* xAxis, QAbstractAxis* yAxis) {
  const long long subsets = std::max<long long>(1, m_owner.GetNumber(kSubsets));
  const long long points = m_owner.GetNumber(kPoints);
  const std::vector<double> xs = m_owner.GetDoubles(kXData);
  const std::vector<double> ys = m_owner.GetDoubles(kYData);
  const auto xOf = [&xs](long long k, long long j) {
    return static_cast<std::size_t>(k) < xs.size() ? xs[static_cast<std::size_t>(k)]
                                                   : static_cast<double>(j + 1);
  };
  // The narrowest room between neighbouring x values of the subset.
  double room = 1.0;
  bool roomFound = false;
  for (long long j = 1; j < points; ++j) {
    const long long k = subset * points + j;
    const double step = std::fabs(xOf(k, j) - xOf(k - 1, j - 1));
    if (step > 0.0 && (!roomFound || step < room)) {
      room = step;
      roomFound = true;
    }
  }
  const double width = room * kBarShare / static_cast<double>(subsets);
  const double offset = (static_cast<double>(subset) - 0.5 * static_cast<double>(subsets)) * width;
  auto* outline = new QLineSeries;
  for (long long j = 0; j < points; ++j) {
    const std::size_t k = static_cast<std::size_t>(subset * points + j);
    if (k >= ys.size()) {
      break;
    }
    const double x = xOf(static_cast<long long>(k), j);
    if (!PlotChart::PointIsDrawn(x, ys[k], false)) {
      continue;
    }
    const double left = SeriesX(x + offset);
    const double right = SeriesX(x + offset + width);
    outline->append(left, 0.0);
    outline->append(left, ys[k]);
    outline->append(right, ys[k]);
    outline->append(right, 0.0);
  }
  std::uint32_t colourValue = 0;
  const QColor colour = m_owner.GetItem(kSubsetColors, subset, &colourValue, 4)
                            ? ToQColor(colourValue)
                            : DefaultSubsetColor(subset);
  auto* bars = new QAreaSeries(outline);
  outline->setParent(bars);
  bars->setName(QString::fromStdString(m_owner.GetTextItem(kSubsetLabels, subset)).trimmed());
  bars->setColor(colour);
  bars->setBorderColor(colour.darker());
  chart()->addSeries(bars);
  bars->attachAxis(xAxis);
  bars->attachAxis(yAxis);
  const bool listed = !bars->name().isEmpty();
  for (QLegendMarker* marker : chart()->legend()->markers(bars)) {
    marker->setVisible(listed);
  }
  return listed;
}

// Custom legend entries are series without points that only show a marker.
bool ChartView::AddCustomLegendEntries(QAbstractAxis* xAxis, QAbstractAxis* yAxis) {
  const std::vector<std::string> texts = m_owner.GetTextArray(kLegendTexts);
  for (std::size_t d = 0; d < texts.size(); ++d) {
    std::uint32_t colourValue = 0;
    m_owner.GetItem(kLegendColors, static_cast<int>(d), &colourValue, 4);
    auto* entry = new QLineSeries;
    entry->setName(QString::fromStdString(texts[d]));
    entry->setPen(QPen(ToQColor(colourValue & 0xFFFFFF), 2.0));
    chart()->addSeries(entry);
    entry->attachAxis(xAxis);
    entry->attachAxis(yAxis);
  }
  return !texts.empty();
}

void ChartView::AddXORLine(QAbstractAxis* xAxis, QAbstractAxis* yAxis) {
  const std::vector<double> xs = m_owner.GetDoubles(kXORLineX);
  const std::vector<double> ys = m_owner.GetDoubles(kXORLineY);
  if (m_owner.GetNumber(kXORLineShown) != 1 || xs.size() < 2 || ys.size() < 2) {
    return;
  }
  auto* line = new QLineSeries;
  line->append(xs[0], ys[0]);
  line->append(xs[1], ys[1]);
  line->setPen(QPen(Qt::black, 1.0, Qt::DashLine));
  chart()->addSeries(line);
  line->attachAxis(xAxis);
  line->attachAxis(yAxis);
  for (QLegendMarker* marker : chart()->legend()->markers(line)) {
    marker->setVisible(false);
  }
}

void ChartView::PlaceLegend() {
  QLegend* const legend = chart()->legend();
  Qt::Alignment alignment =
      LegendAlignment(m_owner.HasNumber(kLegendLocation) ? m_owner.GetNumber(kLegendLocation) : 1);
  if ((alignment & (Qt::AlignTop | Qt::AlignBottom)) != 0) {
    // Each named entry takes its text, its marker and the spaces around both (the markers'
    // own visibility is only known once the legend is laid out).
    const QFontMetrics metrics(legend->font());
    int row = 0;
    for (const QLegendMarker* marker : legend->markers()) {
      if (!marker->label().isEmpty()) {
        row += metrics.horizontalAdvance(marker->label()) + 2 * metrics.height() + 16;
      }
    }
    if (row > chart()->size().width()) {
      alignment = Qt::AlignRight;
    }
  }
  if (legend->alignment() != alignment) {
    legend->setAlignment(alignment);
  }
  KeepSideLegendWhole(alignment);
}

// A column of the named entries: the longest text beside its marker and the spaces around
// both, one row of text and padding each (the legend's own size hint follows its last
// layout, not the alignment just set).
QSizeF ChartView::SideLegendSize(const QLegend& legend) {
  const QFontMetrics metrics(legend.font());
  int widest = 0;
  int rows = 0;
  for (const QLegendMarker* marker : legend.markers()) {
    if (!marker->label().isEmpty()) {
      widest = std::max(widest, metrics.horizontalAdvance(marker->label()));
      ++rows;
    }
  }
  // A text item keeps a margin of 4 pixels all round inside an entry's own margin.
  const int row = metrics.height() + 18;
  return QSizeF(widest + 2 * metrics.height() + 24, rows * row + 10);
}

void ChartView::KeepSideLegendWhole(Qt::Alignment alignment) {
  QLegend* const legend = chart()->legend();
  // The plot area follows the chart's layout again, and the legend's size its alignment.
  chart()->setPlotArea(QRectF());
  const QSizeF room = chart()->size();
  const QSizeF needed = SideLegendSize(*legend);
  const bool side = (alignment & (Qt::AlignLeft | Qt::AlignRight)) != 0;
  if (!side || !legend->isVisible() || needed.width() <= kSideLegendShare * room.width()) {
    legend->attachToChart();
    return;
  }
  // The legend leaves the chart's layout and stands beside a plot area narrowed for it; the
  // title keeps the chart's whole width.
  legend->detachFromChart();
  chart()->layout()->activate();
  const qreal width = std::min(needed.width(), kSideLegendMostShare * room.width());
  const qreal height =
      std::min(needed.height(), room.height() - kChartMargins.top() - kChartMargins.bottom());
  const bool right = (alignment & Qt::AlignRight) != 0;
  const qreal x = right ? room.width() - kChartMargins.right() - width : kChartMargins.left();
  QRectF area = chart()->plotArea();
  if (right) {
    area.setRight(x - kChartMargins.right());
  } else {
    area.setLeft(area.left() + width + kChartMargins.left());
  }
  chart()->setPlotArea(area);
  // The fixed area reaches the axes and series only through a new layout pass.
  chart()->layout()->invalidate();
  chart()->layout()->activate();
  legend->setGeometry(QRectF(x, (room.height() - height) / 2.0, width, height));
  legend->update();
}

void ChartView::resizeEvent(QResizeEvent* event) {
  QChartView::resizeEvent(event);
  PlaceLegend();
}

QRectF ChartView::PlotArea() const {
  const QRectF area = chart()->plotArea();
  // The view fills the chart from its top left corner.
  return mapFromScene(chart()->mapToScene(area)).boundingRect().translated(pos());
}
