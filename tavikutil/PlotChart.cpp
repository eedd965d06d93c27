#include "tavikutil/PlotChart.h"

#include <QAreaSeries>
#include <QBuffer>
#include <QChart>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QFile>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QSaveFile>
#include <QScatterSeries>
#include <QSvgGenerator>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "tavikutil/PlotColor.h"
#include "tavikutil/PlotProperties.h"
#include "tavikutil/TavikMessage.h"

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

// A range that is not empty: a single value is widened by one unit (or a decade).
void WidenEmptyRange(double& min, double& max, bool log) {
  if (max > min) {
    return;
  }
  if (log) {
    min /= 10.0;
    max *= 10.0;
  } else {
    min -= 1.0;
    max += 1.0;
  }
}

// Chart files are small: anything much larger is not one.
constexpr qint64 kMaxChartFileBytes = 256LL * 1024 * 1024;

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

PlotChart::PlotChart(int chartType, QWidget* parent) : QChartView(parent), m_chartType(chartType) {
  setRenderHint(QPainter::Antialiasing);
  setMouseTracking(true);
  setFrameShape(QFrame::NoFrame);
  setBackgroundBrush(Qt::white);
  chart()->setBackgroundRoundness(0);
  chart()->setMargins(kChartMargins);
}

PlotChart::~PlotChart() = default;

void PlotChart::SetNumber(int property, long long value) {
  m_numbers[property] = value;
}

long long PlotChart::GetNumber(int property) const {
  const auto found = m_numbers.find(property);
  return found == m_numbers.end() ? 0 : found->second;
}

void PlotChart::SetString(int property, const std::string& text) {
  // Texts arrive padded with NULs; the text ends at the first.
  m_strings[property] = std::string(text.c_str());
}

std::string PlotChart::GetString(int property) const {
  const auto found = m_strings.find(property);
  return found == m_strings.end() ? std::string() : found->second;
}

void PlotChart::SetArray(int property, const void* items, int count, int itemSize) {
  if ((property == kAppendX || property == kAppendY) && items != nullptr && itemSize == 8) {
    AppendToSubsets(property == kAppendX ? kXData : kYData, static_cast<const double*>(items),
                    count);
    return;
  }
  if (items == nullptr || count <= 0) {
    m_arrays.erase(property);
    m_textArrays.erase(property);
    return;
  }
  const auto* bytes = static_cast<const unsigned char*>(items);
  m_arrays[property].assign(bytes, bytes + static_cast<std::size_t>(count) * itemSize);
}

void PlotChart::AppendToSubsets(int property, const double* items, int count) {
  const long long subsets = GetNumber(kSubsets);
  const long long points = GetNumber(kPoints);
  if (subsets <= 0 || points <= 0) {
    return;
  }
  std::vector<double> values = GetDoubles(property);
  values.resize(static_cast<std::size_t>(subsets * points), kNoValue);
  for (long long subset = 0; subset < subsets && subset < count; ++subset) {
    const auto first = values.begin() + subset * points;
    std::rotate(first, first + 1, first + points);
    *(first + points - 1) = items[subset];
  }
  SetArray(property, values.data(), static_cast<int>(values.size()), 8);
}

int PlotChart::GetArrayBytes(int property) const {
  const auto found = m_arrays.find(property);
  return found == m_arrays.end() ? 0 : static_cast<int>(found->second.size());
}

void PlotChart::GetArray(int property, void* buffer) const {
  const auto found = m_arrays.find(property);
  if (found != m_arrays.end() && !found->second.empty()) {
    std::memcpy(buffer, found->second.data(), found->second.size());
  }
}

void PlotChart::SetItem(int property, int index, const void* value, int itemSize) {
  if (index < 0) {
    return;
  }
  std::vector<unsigned char>& bytes = m_arrays[property];
  const std::size_t offset = static_cast<std::size_t>(index) * itemSize;
  if (bytes.size() < offset + itemSize) {
    bytes.resize(offset + itemSize, 0);
  }
  std::memcpy(bytes.data() + offset, value, itemSize);
}

bool PlotChart::GetItem(int property, int index, void* value, int itemSize) const {
  const auto found = m_arrays.find(property);
  const std::size_t offset = static_cast<std::size_t>(index) * itemSize;
  if (index < 0 || found == m_arrays.end() || found->second.size() < offset + itemSize) {
    return false;
  }
  std::memcpy(value, found->second.data() + offset, itemSize);
  return true;
}

void PlotChart::SetSubsetPointItem(int property, int subset, int point, double value) {
  const long long points = GetNumber(kPoints);
  SetItem(property, static_cast<int>(subset * points + point), &value, sizeof value);
}

std::vector<double> PlotChart::GetDoubles(int property) const {
  std::vector<double> values(GetArrayBytes(property) / sizeof(double));
  if (!values.empty()) {
    GetArray(property, values.data());
  }
  return values;
}

std::vector<std::int32_t> PlotChart::GetInts(int property) const {
  std::vector<std::int32_t> values(GetArrayBytes(property) / sizeof(std::int32_t));
  if (!values.empty()) {
    GetArray(property, values.data());
  }
  return values;
}

void PlotChart::SetTextArray(int property, const std::vector<std::string>& texts) {
  m_textArrays[property] = texts;
}

void PlotChart::SetTextItem(int property, int index, const std::string& text) {
  if (index < 0) {
    return;
  }
  std::vector<std::string>& texts = m_textArrays[property];
  if (texts.size() <= static_cast<std::size_t>(index)) {
    texts.resize(index + 1);
  }
  texts[index] = text;
}

std::vector<std::string> PlotChart::GetTextArray(int property) const {
  const auto found = m_textArrays.find(property);
  return found == m_textArrays.end() ? std::vector<std::string>() : found->second;
}

std::string PlotChart::GetTextItem(int property, int index) const {
  const auto found = m_textArrays.find(property);
  if (index < 0 || found == m_textArrays.end() ||
      found->second.size() <= static_cast<std::size_t>(index)) {
    return std::string();
  }
  return found->second[index];
}

bool PlotChart::PointIsDrawn(double x, double y, bool logX) {
  if (x == kNoValue || y == kNoValue || !std::isfinite(x) || !std::isfinite(y)) {
    return false;
  }
  // A logarithmic axis has no place for zero or negative values.
  return !(logX && x <= 0.0);
}

bool PlotChart::HasTopXAxis() const {
  return GetNumber(kSecondXAxis) == 1 && GetNumber(kSubsets) >= 2;
}

const PlotChart::AxisScale& PlotChart::XScaleOfSubset(long long subset) const {
  return HasTopXAxis() && subset == GetNumber(kSubsets) - 1 ? m_topXScale : m_xScale;
}

// The axis range: the manual limits where the range type gives them, the extent of the
// points drawn against the axis (rounded to whole decades on a logarithmic axis)
// elsewhere. The top x axis takes the last subset alone and has no manual limits.
PlotChart::AxisScale PlotChart::ComputeScale(Axis axis) const {
  AxisScale scale;
  const bool xAxis = axis != Axis::kY;
  scale.log = axis == Axis::kBottomX && GetNumber(kXScale) == kLogScale;
  const std::vector<double> xs = GetDoubles(kXData);
  const std::vector<double> ys = GetDoubles(kYData);
  const long long points = GetNumber(kPoints);
  const long long topSubset = HasTopXAxis() ? GetNumber(kSubsets) - 1 : -1;
  bool any = false;
  double low = 0.0;
  double high = 0.0;
  for (std::size_t k = 0; k < ys.size(); ++k) {
    const long long subset = points > 0 ? static_cast<long long>(k) / points : 0;
    if ((axis == Axis::kBottomX && subset == topSubset) ||
        (axis == Axis::kTopX && subset != topSubset)) {
      continue;
    }
    const double x = k < xs.size() ? xs[k] : static_cast<double>(k + 1);
    if (!PointIsDrawn(x, ys[k], subset != topSubset && GetNumber(kXScale) == kLogScale)) {
      continue;
    }
    const double value = xAxis ? x : ys[k];
    low = any ? std::min(low, value) : value;
    high = any ? std::max(high, value) : value;
    any = true;
  }
  if (!any) {
    low = scale.log ? 1.0 : 0.0;
    high = scale.log ? 10.0 : 1.0;
  }
  if (GetNumber(kFitMethod) == kMethodBars && any) {
    if (xAxis) {
      // Room for the outer bars' halves.
      low -= 0.5;
      high += 0.5;
    } else {
      low = std::min(low, 0.0);
      high = std::max(high, 0.0);
    }
  }
  if (scale.log) {
    // Whole decades, the lower one a hair below so that its label is drawn.
    low = std::pow(10.0, std::floor(std::log10(low))) * (1.0 - 1.0e-9);
    high = std::pow(10.0, std::ceil(std::log10(high)));
  }
  const long long type = axis == Axis::kTopX ? 0 : GetNumber(xAxis ? kXRangeType : kYRangeType);
  double limit = 0.0;
  if ((type == 1 || type == 3) && GetItem(xAxis ? kXRangeMin : kYRangeMin, 0, &limit, 8)) {
    low = limit;
  }
  if ((type == 2 || type == 3) && GetItem(xAxis ? kXRangeMax : kYRangeMax, 0, &limit, 8)) {
    high = limit;
  }
  if (scale.log && low <= 0.0) {
    low = high > 1.0 ? high / 1000.0 : 0.001;
  }
  WidenEmptyRange(low, high, scale.log);
  scale.min = low;
  scale.max = high;
  return scale;
}

void PlotChart::Rebuild() {
  QChart* const drawn = chart();
  drawn->removeAllSeries();
  for (QAbstractAxis* axis : drawn->axes()) {
    drawn->removeAxis(axis);
    delete axis;
  }
  QString title = QString::fromStdString(GetString(kMainTitle));
  const std::string subtitle = GetString(kSubTitle);
  if (!subtitle.empty()) {
    title += "\n" + QString::fromStdString(subtitle);
  }
  drawn->setTitle(title);
  QFont titleFont = font();
  titleFont.setBold(true);
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
  drawn->setTitleFont(titleFont);

  m_xScale = ComputeScale(Axis::kBottomX);
  m_yScale = ComputeScale(Axis::kY);
  QAbstractAxis* xAxis = nullptr;
  if (IsDateTimeX()) {
    auto* axis = new QDateTimeAxis;
    axis->setRange(
        QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(AxisValueOfDate(m_xScale.min))),
        QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(AxisValueOfDate(m_xScale.max))));
    axis->setFormat(m_xScale.max - m_xScale.min > 2.0 ? "yyyy-MM-dd" : "yyyy-MM-dd hh:mm");
    axis->setTickCount(5);
    xAxis = axis;
  } else if (m_xScale.log) {
    auto* axis = new QLogValueAxis;
    axis->setBase(10.0);
    axis->setLabelFormat("%g");
    axis->setMinorTickCount(8);
    axis->setRange(m_xScale.min, m_xScale.max);
    xAxis = axis;
  } else {
    auto* axis = new QValueAxis;
    axis->setRange(m_xScale.min, m_xScale.max);
    if (GetNumber(kXRangeType) == 0) {
      axis->applyNiceNumbers();
    }
    axis->setLabelFormat("%g");
    m_xScale.min = axis->min();
    m_xScale.max = axis->max();
    xAxis = axis;
  }
  auto* yAxis = new QValueAxis;
  yAxis->setRange(m_yScale.min, m_yScale.max);
  if (GetNumber(kYRangeType) == 0) {
    yAxis->applyNiceNumbers();
  }
  yAxis->setLabelFormat("%g");
  m_yScale.min = yAxis->min();
  m_yScale.max = yAxis->max();
  QFont axisFont = font();
  axisFont.setBold(true);
  xAxis->setTitleText(QString::fromStdString(GetString(kXAxisTitle)));
  yAxis->setTitleText(QString::fromStdString(GetString(kYAxisTitle)));
  xAxis->setTitleFont(axisFont);
  yAxis->setTitleFont(axisFont);
  drawn->addAxis(xAxis, Qt::AlignBottom);
  drawn->addAxis(yAxis, Qt::AlignLeft);

  const long long subsets = GetNumber(kSubsets);
  QAbstractAxis* const topAxis = HasTopXAxis() ? AddTopXAxis() : nullptr;
  bool anyMarker = false;
  for (int subset = 0; subset < subsets; ++subset) {
    QAbstractAxis* const subsetAxis = topAxis != nullptr && subset == subsets - 1 ? topAxis : xAxis;
    anyMarker = AddSubsetSeries(subset, subsetAxis, yAxis) || anyMarker;
  }
  anyMarker = AddCustomLegendEntries(xAxis, yAxis) || anyMarker;
  AddXORLine(xAxis, yAxis);

  drawn->legend()->setVisible(anyMarker);
  PlaceLegend();
  m_built = true;
  viewport()->update();
}

// The last subset's own x axis, at the top, titled with 3667.
QAbstractAxis* PlotChart::AddTopXAxis() {
  m_topXScale = ComputeScale(Axis::kTopX);
  auto* axis = new QValueAxis;
  axis->setRange(m_topXScale.min, m_topXScale.max);
  axis->applyNiceNumbers();
  axis->setLabelFormat("%g");
  m_topXScale.min = axis->min();
  m_topXScale.max = axis->max();
  QFont axisFont = font();
  axisFont.setBold(true);
  axis->setTitleText(QString::fromStdString(GetString(kSecondXAxisTitle)));
  axis->setTitleFont(axisFont);
  chart()->addAxis(axis, Qt::AlignTop);
  return axis;
}

bool PlotChart::IsDateTimeX() const {
  return GetNumber(kDateTimeMode) == 1 && GetNumber(kXScale) != kLogScale;
}

double PlotChart::SeriesX(double x) const {
  return IsDateTimeX() ? AxisValueOfDate(x) : x;
}

bool PlotChart::AddSubsetSeries(int subset, QAbstractAxis* xAxis, QAbstractAxis* yAxis) {
  if (GetNumber(kFitMethod) == kMethodBars) {
    return AddBarSeries(subset, xAxis, yAxis);
  }
  const bool linesDrawn = GetNumber(kFitMethod) != kMethodPoints;
  const long long points = GetNumber(kPoints);
  const std::vector<double> xs = GetDoubles(kXData);
  const std::vector<double> ys = GetDoubles(kYData);
  std::uint32_t colourValue = 0;
  const QColor colour = GetItem(kSubsetColors, subset, &colourValue, 4)
                            ? ToQColor(colourValue)
                            : DefaultSubsetColor(subset);
  std::int32_t lineType = 0;
  GetItem(kLineTypes, subset, &lineType, 4);
  std::int32_t symbolType = 0;
  GetItem(kSymbolTypes, subset, &symbolType, 4);
  const LineStyle style = LineStyleOfType(lineType);
  QPen pen(colour, style.width, style.style);
  const QString name = QString::fromStdString(GetTextItem(kSubsetLabels, subset)).trimmed();

  // The legend lists this subset unless its list says otherwise ({-1}: none).
  const std::vector<std::int32_t> legendList = GetInts(kLegendSubsets);
  const bool inLegend =
      m_arrays.count(kLegendSubsets) == 0 ||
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
    if (!PointIsDrawn(x, ys[k], logX)) {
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
bool PlotChart::AddBarSeries(int subset, QAbstractAxis* xAxis, QAbstractAxis* yAxis) {
  const long long subsets = std::max<long long>(1, GetNumber(kSubsets));
  const long long points = GetNumber(kPoints);
  const std::vector<double> xs = GetDoubles(kXData);
  const std::vector<double> ys = GetDoubles(kYData);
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
    if (!PointIsDrawn(x, ys[k], false)) {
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
  const QColor colour = GetItem(kSubsetColors, subset, &colourValue, 4)
                            ? ToQColor(colourValue)
                            : DefaultSubsetColor(subset);
  auto* bars = new QAreaSeries(outline);
  outline->setParent(bars);
  bars->setName(QString::fromStdString(GetTextItem(kSubsetLabels, subset)).trimmed());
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
bool PlotChart::AddCustomLegendEntries(QAbstractAxis* xAxis, QAbstractAxis* yAxis) {
  const std::vector<std::string> texts = GetTextArray(kLegendTexts);
  for (std::size_t d = 0; d < texts.size(); ++d) {
    std::uint32_t colourValue = 0;
    GetItem(kLegendColors, static_cast<int>(d), &colourValue, 4);
    auto* entry = new QLineSeries;
    entry->setName(QString::fromStdString(texts[d]));
    entry->setPen(QPen(ToQColor(colourValue & 0xFFFFFF), 2.0));
    chart()->addSeries(entry);
    entry->attachAxis(xAxis);
    entry->attachAxis(yAxis);
  }
  return !texts.empty();
}

void PlotChart::AddXORLine(QAbstractAxis* xAxis, QAbstractAxis* yAxis) {
  const std::vector<double> xs = GetDoubles(kXORLineX);
  const std::vector<double> ys = GetDoubles(kXORLineY);
  if (GetNumber(kXORLineShown) != 1 || xs.size() < 2 || ys.size() < 2) {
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

void PlotChart::PlaceLegend() {
  QLegend* const legend = chart()->legend();
  Qt::Alignment alignment =
      LegendAlignment(m_numbers.count(kLegendLocation) != 0 ? GetNumber(kLegendLocation) : 1);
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
QSizeF PlotChart::SideLegendSize(const QLegend& legend) {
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

void PlotChart::KeepSideLegendWhole(Qt::Alignment alignment) {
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

void PlotChart::resizeEvent(QResizeEvent* event) {
  QChartView::resizeEvent(event);
  PlaceLegend();
}

QRectF PlotChart::PlotAreaInView() const {
  const QRectF area = chart()->plotArea();
  return mapFromScene(chart()->mapToScene(area)).boundingRect();
}

bool PlotChart::PixelToGraph(const QPoint& pixel, double& x, double& y) const {
  const QRectF area = PlotAreaInView();
  if (!m_built || area.width() <= 0.0 || area.height() <= 0.0) {
    return false;
  }
  const double fx = (pixel.x() - area.left()) / area.width();
  const double fy = (area.bottom() - pixel.y()) / area.height();
  if (m_xScale.log) {
    const double low = std::log10(m_xScale.min);
    x = std::pow(10.0, low + fx * (std::log10(m_xScale.max) - low));
  } else {
    x = m_xScale.min + fx * (m_xScale.max - m_xScale.min);
  }
  y = m_yScale.min + fy * (m_yScale.max - m_yScale.min);
  return true;
}

QPointF PlotChart::GraphToPixel(double x, double y) const {
  return ToPixel(x, y, m_xScale);
}

QPointF PlotChart::ToPixel(double x, double y, const AxisScale& xScale) const {
  const QRectF area = PlotAreaInView();
  double fx = 0.0;
  if (xScale.log) {
    const double low = std::log10(xScale.min);
    fx = x > 0.0 ? (std::log10(x) - low) / (std::log10(xScale.max) - low) : -1.0;
  } else {
    fx = (x - xScale.min) / (xScale.max - xScale.min);
  }
  const double fy = (y - m_yScale.min) / (m_yScale.max - m_yScale.min);
  return QPointF(area.left() + fx * area.width(), area.bottom() - fy * area.height());
}

HOTSPOTDATA PlotChart::HotSpot() const {
  // A point within this many pixels of the cursor is under it.
  constexpr double kReach = 6.0;
  HOTSPOTDATA spot;
  if (!m_built) {
    return spot;
  }
  const long long points = GetNumber(kPoints);
  const std::vector<double> xs = GetDoubles(kXData);
  const std::vector<double> ys = GetDoubles(kYData);
  double best = kReach * kReach;
  for (std::size_t k = 0; k < ys.size() && points > 0; ++k) {
    const double x = k < xs.size() ? xs[k] : static_cast<double>(k % points + 1);
    const AxisScale& xScale = XScaleOfSubset(static_cast<long long>(k) / points);
    if (!PointIsDrawn(x, ys[k], xScale.log)) {
      continue;
    }
    const QPointF at = ToPixel(x, ys[k], xScale);
    const double dx = at.x() - m_cursor.x();
    const double dy = at.y() - m_cursor.y();
    if (dx * dx + dy * dy <= best) {
      best = dx * dx + dy * dy;
      spot.nHotSpotType = kHotSpotPoint;
      spot.w1 = static_cast<std::int32_t>(k / points);
      spot.w2 = static_cast<std::int32_t>(k % points);
      spot.rect[0] = static_cast<int>(at.x() - kReach);
      spot.rect[1] = static_cast<int>(at.y() - kReach);
      spot.rect[2] = static_cast<int>(at.x() + kReach);
      spot.rect[3] = static_cast<int>(at.y() + kReach);
    }
  }
  if (spot.nHotSpotType != 0) {
    return spot;
  }
  const QRectF area = PlotAreaInView();
  if (m_cursor.y() > area.bottom() && m_cursor.x() >= area.left()) {
    spot.nHotSpotType = kHotSpotXAxis;
    spot.rect[0] = static_cast<int>(area.left());
    spot.rect[1] = static_cast<int>(area.bottom());
    spot.rect[2] = width();
    spot.rect[3] = height();
  } else if (m_cursor.x() < area.left() && m_cursor.y() <= area.bottom()) {
    spot.nHotSpotType = kHotSpotYAxis;
    spot.rect[2] = static_cast<int>(area.left());
    spot.rect[3] = static_cast<int>(area.bottom());
  }
  return spot;
}

void PlotChart::CopyModelFrom(const PlotChart& other) {
  m_numbers = other.m_numbers;
  m_strings = other.m_strings;
  m_arrays = other.m_arrays;
  m_textArrays = other.m_textArrays;
}

std::unique_ptr<PlotChart> PlotChart::LaidOutCopy(const QSize& size) const {
  auto copy = std::make_unique<PlotChart>(m_chartType, nullptr);
  copy->setAttribute(Qt::WA_DontShowOnScreen);
  copy->CopyModelFrom(*this);
  copy->resize(size);
  copy->show();
  copy->Rebuild();
  // The chart lays out its title, axes and legend through posted layout requests.
  QCoreApplication::sendPostedEvents();
  return copy;
}

QImage PlotChart::RenderImage(const QSize& size) const {
  const std::unique_ptr<PlotChart> copy = LaidOutCopy(size);
  return copy->grab().toImage();
}

QByteArray PlotChart::RenderSvg(const QSize& size) const {
  const std::unique_ptr<PlotChart> copy = LaidOutCopy(size);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(size);
  generator.setViewBox(QRect(QPoint(0, 0), size));
  // A pixel of the chart is a CSS pixel.
  generator.setResolution(96);
  generator.setTitle(QString::fromStdString(GetString(kMainTitle)));
  QPainter painter(&generator);
  copy->render(&painter);
  painter.end();
  return buffer.data();
}

PlotChartModel PlotChart::Model() const {
  return PlotChartModel{m_chartType, m_numbers, m_strings, m_arrays, m_textArrays};
}

void PlotChart::SetModel(const PlotChartModel& model) {
  m_numbers = model.numbers;
  m_strings = model.strings;
  m_arrays = model.arrays;
  m_textArrays = model.textArrays;
}

bool PlotChart::WriteFile(const std::string& path) const {
  QSaveFile file(QString::fromStdString(path));
  return file.open(QIODevice::WriteOnly) && file.write(WritePlotChartModel(Model())) >= 0 &&
         file.commit();
}

bool PlotChart::ReadFile(const std::string& path, PlotChartModel& model) {
  QFile file(QString::fromStdString(path));
  std::string reason;
  if (!file.open(QIODevice::ReadOnly)) {
    reason = "it cannot be opened";
  } else if (file.size() > kMaxChartFileBytes) {
    reason = "it is too large for a chart file";
  } else if (ReadPlotChartModel(file.readAll(), model, reason)) {
    return true;
  }
  xgShowMessage("The chart file \"" + path + "\" cannot be read: " + reason + ".");
  return false;
}

PlotChart* PlotChart::OpenCopyWindow() const {
  auto* copy = new PlotChart(m_chartType, nullptr);
  copy->setAttribute(Qt::WA_DeleteOnClose);
  copy->setWindowTitle(window()->windowTitle());
  copy->CopyModelFrom(*this);
  copy->Rebuild();
  copy->showMaximized();
  return copy;
}

void PlotChart::mousePressEvent(QMouseEvent* event) {
  m_cursor = event->position().toPoint();
  if (event->button() == Qt::LeftButton) {
    emit notification(kClick);
  }
  event->accept();
}

void PlotChart::mouseDoubleClickEvent(QMouseEvent* event) {
  m_cursor = event->position().toPoint();
  if (event->button() == Qt::LeftButton) {
    emit notification(kDoubleClick);
  }
  event->accept();
}

void PlotChart::mouseMoveEvent(QMouseEvent* event) {
  m_cursor = event->position().toPoint();
  emit notification(kMouseMove);
  event->accept();
}

void PlotChart::mouseReleaseEvent(QMouseEvent* event) {
  m_cursor = event->position().toPoint();
  if (event->button() == Qt::LeftButton) {
    emit notification(kButtonUp);
  }
  event->accept();
}

void PlotChart::contextMenuEvent(QContextMenuEvent* event) {
  m_cursor = event->pos();
  emit notification(kMenuRequest);
  event->accept();
}

const std::vector<std::string>& PlotLineTypeNames() {
  static const std::vector<std::string> kNames = {
      "Thin solid",  "Thin dash",  "Thin dot",        "Thin dash-dot",       "Thin dash-dot-dot",
      "Medium dash", "Medium dot", "Medium dash-dot", "Medium dash-dot-dot", "Medium solid",
      "Thick solid", "Thick dash", "Thick dot",       "Thick dash-dot",      "Thick dash-dot-dot"};
  return kNames;
}

const std::vector<std::string>& PlotSymbolTypeNames() {
  static const std::vector<std::string> kNames = {"None",     "Circle", "Square",  "Diamond",
                                                  "Triangle", "Star",   "Pentagon"};
  return kNames;
}
