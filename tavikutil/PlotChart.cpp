/*
 * Keeps a chart as maps from property number to numbers, strings, raw bytes and texts, and shows
 * them through a drawing obtained from ChartLibrary. Setters change only the maps; Rebuild makes
 * the drawing catch up and takes over the axis scales that PixelToGraph, GraphToPixel and HotSpot
 * work with. The mouse handlers store the cursor before they emit a notification, so a directly
 * connected slot can ask HotSpot what lies under it. Pictures and copy windows come from a second
 * PlotChart given the same maps, while chart files pass through a PlotChartModel.
 */
#include "tavikutil/PlotChart.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFile>
#include <QMouseEvent>
#include <QSaveFile>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "tavikutil/ChartDrawing.h"
#include "tavikutil/ChartLibrary.h"
#include "tavikutil/PlotProperties.h"
#include "tavikutil/TavikMessage.h"

using namespace PlotProperty;

namespace {

// A range that is not empty: a single value is widened by one unit (or a decade).
void WidenEmptyRange(double& min, double& max, bool log) {
  if (max > min) {
    return;
  }
  // Equal limits of 5 become 0.5 and 50 on a logarithmic axis, 4 and 6 on a linear one. ToPixel
  // divides by the span, so it must not be zero.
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

}  // namespace

PlotChart::PlotChart(int chartType, QWidget* parent) : QWidget(parent), m_chartType(chartType) {
  // Qt sends a widget move events with no button held only while tracking is on.
  setMouseTracking(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // Without a library m_drawing stays null. Properties can still be set and read, but Rebuild then
  // does nothing and the plot area is empty.
  if (ChartLibrary* library = ChartLibrary::Get()) {
    m_drawing = library->CreateDrawing(*this);
    layout->addWidget(m_drawing->Widget());
  }
}

PlotChart::~PlotChart() = default;

void PlotChart::SetNumber(int property, long long value) {
  m_numbers[property] = value;
}

long long PlotChart::GetNumber(int property) const {
  const auto found = m_numbers.find(property);
  // A property that was not set reads as 0, which ComputeScale takes as an automatic range and
  // HasTopXAxis as no second axis.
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
  // The two append properties act as commands: their doubles, one per subset, go into kXData or
  // kYData, and nothing is stored under the append number itself.
  if ((property == kAppendX || property == kAppendY) && items != nullptr && itemSize == 8) {
    AppendToSubsets(property == kAppendX ? kXData : kYData, static_cast<const double*>(items),
                    count);
    return;
  }
  // A null pointer or a count of zero clears the property, its texts as well as its bytes.
  if (items == nullptr || count <= 0) {
    m_arrays.erase(property);
    m_textArrays.erase(property);
    return;
  }
  const auto* bytes = static_cast<const unsigned char*>(items);
  // The bytes are copied, so the caller keeps its buffer. The item size is not recorded; whoever
  // reads the property must know the element type.
  m_arrays[property].assign(bytes, bytes + static_cast<std::size_t>(count) * itemSize);
}

// Data lie subset after subset, kPoints values each. Each subset that gets a value drops its
// oldest point and takes the new one at its end: with 2 subsets of 3 points, 1 2 3 4 5 6 and the
// items 7 8 give 2 3 7 5 6 8.
void PlotChart::AppendToSubsets(int property, const double* items, int count) {
  const long long subsets = GetNumber(kSubsets);
  const long long points = GetNumber(kPoints);
  if (subsets <= 0 || points <= 0) {
    return;
  }
  std::vector<double> values = GetDoubles(property);
  // Places not filled yet hold kNoValue, which PointIsDrawn rejects, so they do not appear as
  // points at zero.
  values.resize(static_cast<std::size_t>(subsets * points), kNoValue);
  // Subsets beyond count are not shifted and keep their points.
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

// The buffer must have room for GetArrayBytes(property) bytes, as no size is passed in. Without
// data it is left untouched.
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
  // Writing past the end grows the array with zero bytes: a double at index 2 of an empty property
  // makes 24 bytes, the first 16 of them zero.
  if (bytes.size() < offset + itemSize) {
    bytes.resize(offset + itemSize, 0);
  }
  std::memcpy(bytes.data() + offset, value, itemSize);
}

bool PlotChart::GetItem(int property, int index, void* value, int itemSize) const {
  const auto found = m_arrays.find(property);
  const std::size_t offset = static_cast<std::size_t>(index) * itemSize;
  // The index test stands first because a negative index gives a meaningless offset. On false the
  // caller's value is unchanged.
  if (index < 0 || found == m_arrays.end() || found->second.size() < offset + itemSize) {
    return false;
  }
  std::memcpy(value, found->second.data() + offset, itemSize);
  return true;
}

void PlotChart::SetSubsetPointItem(int property, int subset, int point, double value) {
  const long long points = GetNumber(kPoints);
  // With 100 points per subset, point 5 of subset 2 is item 205. kPoints must therefore be set
  // before the items; changing it later makes the same bytes mean other points.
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
  // Growing leaves empty texts in the places between.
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
  // kNoValue is compared exactly, so a gap in the data must be stored as that very value.
  if (x == kNoValue || y == kNoValue || !std::isfinite(x) || !std::isfinite(y)) {
    return false;
  }
  // A logarithmic axis has no place for zero or negative values.
  return !(logX && x <= 0.0);
}

bool PlotChart::HasTopXAxis() const {
  // The last subset moves to the top axis, so at least one more is needed for the bottom one.
  return GetNumber(kSecondXAxis) == 1 && GetNumber(kSubsets) >= 2;
}

const PlotChart::AxisScale& PlotChart::XScaleOfSubset(long long subset) const {
  return HasTopXAxis() && subset == GetNumber(kSubsets) - 1 ? m_scales.topX : m_scales.x;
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
  // -1 matches no subset: without a top axis all subsets count for the bottom axis.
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
    // The same test serves the y axis, so a point that a logarithmic x axis cannot show does not
    // stretch the y range either.
    if (!PointIsDrawn(x, ys[k], subset != topSubset && GetNumber(kXScale) == kLogScale)) {
      continue;
    }
    const double value = xAxis ? x : ys[k];
    low = any ? std::min(low, value) : value;
    high = any ? std::max(high, value) : value;
    any = true;
  }
  if (!any) {
    // The logarithmic default starts at 1 because the rounding below takes log10 of it.
    low = scale.log ? 1.0 : 0.0;
    high = scale.log ? 10.0 : 1.0;
  }
  if (GetNumber(kFitMethod) == kMethodBars && any) {
    if (xAxis) {
      // Room for the outer bars' halves.
      low -= 0.5;
      high += 0.5;
    } else {
      // Bars stand on zero, so zero must be in the range: values from 3 to 8 give 0 to 8.
      low = std::min(low, 0.0);
      high = std::max(high, 0.0);
    }
  }
  // Values from 3 to 250 give a range from just under 1 to 1000.
  if (scale.log) {
    // Whole decades, the lower one a hair below so that its label is drawn.
    low = std::pow(10.0, std::floor(std::log10(low))) * (1.0 - 1.0e-9);
    high = std::pow(10.0, std::ceil(std::log10(high)));
  }
  // Manual limits are applied after the rounding and so stay as given. If the type asks for a
  // limit that was not stored, GetItem fails and the computed one remains.
  const long long type = axis == Axis::kTopX ? 0 : GetNumber(xAxis ? kXRangeType : kYRangeType);
  double limit = 0.0;
  if ((type == 1 || type == 3) && GetItem(xAxis ? kXRangeMin : kYRangeMin, 0, &limit, 8)) {
    low = limit;
  }
  if ((type == 2 || type == 3) && GetItem(xAxis ? kXRangeMax : kYRangeMax, 0, &limit, 8)) {
    high = limit;
  }
  // A manual minimum may be zero or negative, which has no logarithm. A maximum of 500 then gives
  // a minimum of 0.5; a maximum of 1 or less gives 0.001.
  if (scale.log && low <= 0.0) {
    low = high > 1.0 ? high / 1000.0 : 0.001;
  }
  // This comes last because manual limits can coincide too.
  WidenEmptyRange(low, high, scale.log);
  scale.min = low;
  scale.max = high;
  return scale;
}

void PlotChart::Rebuild() {
  if (m_drawing != nullptr) {
    // The scales come from the drawing itself, and until m_built is set PixelToGraph and HotSpot
    // give no result.
    m_scales = m_drawing->Rebuild();
    m_built = true;
  }
}

QWidget* PlotChart::DrawingWidget() const {
  return m_drawing != nullptr ? m_drawing->Widget() : nullptr;
}

QRectF PlotChart::PlotAreaInView() const {
  return m_drawing != nullptr ? m_drawing->PlotArea() : QRectF();
}

bool PlotChart::PixelToGraph(const QPoint& pixel, double& x, double& y) const {
  const QRectF area = PlotAreaInView();
  // A pixel outside the plot area is not refused; its values are extrapolated beyond the axis
  // limits.
  if (!m_built || area.width() <= 0.0 || area.height() <= 0.0) {
    return false;
  }
  const double fx = (pixel.x() - area.left()) / area.width();
  // Pixel rows count downwards and graph values upwards, so y is measured from the bottom edge.
  const double fy = (area.bottom() - pixel.y()) / area.height();
  // The fraction runs over the exponents: a quarter of the way along an axis from 1 to 10000 is
  // 10, where a linear axis from 0 to 10 gives 2.5.
  if (m_scales.x.log) {
    const double low = std::log10(m_scales.x.min);
    x = std::pow(10.0, low + fx * (std::log10(m_scales.x.max) - low));
  } else {
    x = m_scales.x.min + fx * (m_scales.x.max - m_scales.x.min);
  }
  y = m_scales.y.min + fy * (m_scales.y.max - m_scales.y.min);
  return true;
}

QPointF PlotChart::GraphToPixel(double x, double y) const {
  // This measures against the bottom x axis. A point of a subset on the top axis needs ToPixel
  // with the scale from XScaleOfSubset.
  return ToPixel(x, y, m_scales.x);
}

QPointF PlotChart::ToPixel(double x, double y, const AxisScale& xScale) const {
  const QRectF area = PlotAreaInView();
  double fx = 0.0;
  if (xScale.log) {
    const double low = std::log10(xScale.min);
    // An x without a logarithm is put one full area width left of the plot area.
    fx = x > 0.0 ? (std::log10(x) - low) / (std::log10(xScale.max) - low) : -1.0;
  } else {
    fx = (x - xScale.min) / (xScale.max - xScale.min);
  }
  const double fy = (y - m_scales.y.min) / (m_scales.y.max - m_scales.y.min);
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
  // Squared distances are compared, starting at 36. The limit shrinks with each hit, so the
  // nearest point wins, and at equal distance the later one.
  double best = kReach * kReach;
  for (std::size_t k = 0; k < ys.size() && points > 0; ++k) {
    // Without stored x values the points count from 1 in each subset: with 10 points per subset, k
    // = 12 is point 2 of subset 1, at x = 3.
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
  // A point near the edge takes precedence over the axis beside it.
  if (spot.nHotSpotType != 0) {
    return spot;
  }
  const QRectF area = PlotAreaInView();
  // The corner below and to the left of the plot area belongs to neither axis.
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

// The scales and m_built are not copied, so the receiving chart needs a Rebuild before it can
// convert pixels.
void PlotChart::CopyModelFrom(const PlotChart& other) {
  m_numbers = other.m_numbers;
  m_strings = other.m_strings;
  m_arrays = other.m_arrays;
  m_textArrays = other.m_textArrays;
}

// Makes a separate chart of the wanted size, so the one in the window is neither resized nor
// redrawn. Sending the posted events delivers those of other objects in the thread as well, so
// unrelated handlers may run during this call.
std::unique_ptr<PlotChart> PlotChart::LaidOutCopy(const QSize& size) const {
  auto copy = std::make_unique<PlotChart>(m_chartType, nullptr);
  // show() is needed for Qt to lay the widget out; this attribute, set beforehand, keeps it off
  // the screen.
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
  ChartLibrary* const library = ChartLibrary::Get();
  if (library == nullptr) {
    return QByteArray();
  }
  const std::unique_ptr<PlotChart> copy = LaidOutCopy(size);
  return library->RenderSvg(*copy, size, QString::fromStdString(GetString(kMainTitle)));
}

PlotChartModel PlotChart::Model() const {
  return PlotChartModel{m_chartType, m_numbers, m_strings, m_arrays, m_textArrays};
}

// Replaces all properties but leaves m_chartType as the constructor set it. The picture follows at
// the next Rebuild.
void PlotChart::SetModel(const PlotChartModel& model) {
  m_numbers = model.numbers;
  m_strings = model.strings;
  m_arrays = model.arrays;
  m_textArrays = model.textArrays;
}

bool PlotChart::WriteFile(const std::string& path) const {
  // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
  // write leaves an existing chart file as it was.
  QSaveFile file(QString::fromStdString(path));
  return file.open(QIODevice::WriteOnly) && file.write(WritePlotChartModel(Model())) >= 0 &&
         file.commit();
}

// Fills the caller's model and touches no chart, so a refused file cannot leave a chart half
// changed; the caller passes the model to SetModel after true.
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
  // The window deletes itself when closed, so the returned pointer must not be kept as if it
  // stayed valid. Later changes to this chart do not reach the copy.
  copy->setAttribute(Qt::WA_DeleteOnClose);
  copy->setWindowTitle(window()->windowTitle());
  copy->CopyModelFrom(*this);
  copy->Rebuild();
  copy->showMaximized();
  return copy;
}

void PlotChart::mousePressEvent(QMouseEvent* event) {
  m_cursor = event->position().toPoint();
  // Other buttons only update the cursor; the menu is asked for through contextMenuEvent.
  if (event->button() == Qt::LeftButton) {
    emit notification(kClick);
  }
  event->accept();
}

// Qt sends a press before the double click, so receivers get kClick first and then kDoubleClick.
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

// The keyboard's menu key can raise this event too, so a right-button press need not have come
// before.
void PlotChart::contextMenuEvent(QContextMenuEvent* event) {
  m_cursor = event->pos();
  emit notification(kMenuRequest);
  event->accept();
}

const std::vector<std::string>& PlotLineTypeNames() {
  // Built at the first call and kept until the program ends, so callers may hold on to the
  // reference.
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
