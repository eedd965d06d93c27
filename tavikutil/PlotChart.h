// The chart window of a plot: it keeps the chart's numbered properties (titles, data,
// ranges, line and symbol types, legend entries) as its own model and has them drawn,
// when asked to rebuild, by a drawing that the chart library makes (ChartLibrary).
// Mouse activity is reported as notification codes to whoever hosts the chart.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tavikutil/PlotChartModel.h"

class ChartDrawing;

// The hot spot under the cursor: its rectangle, its kind and two words whose meaning
// depends on the kind (5: subset and point of a data point; 15 and 16: the x and the
// y axis; 0: nothing).
struct HOTSPOTDATA {
  std::int32_t rect[4] = {0, 0, 0, 0};
  std::int32_t nHotSpotType = 0;
  std::int32_t w1 = 0;
  std::int32_t w2 = 0;
};

class PlotChart : public QWidget {
  Q_OBJECT

 public:
  // Notification codes sent to the host.
  static constexpr int kClick = 3954;
  static constexpr int kDoubleClick = 3955;
  static constexpr int kZoomIn = 3966;
  static constexpr int kMenuRequest = 3968;
  static constexpr int kMouseMove = 3969;
  static constexpr int kButtonUp = 3971;
  static constexpr int kCustomizeClosed = 3974;
  // Hot-spot kinds.
  static constexpr int kHotSpotPoint = 5;
  static constexpr int kHotSpotXAxis = 15;
  static constexpr int kHotSpotYAxis = 16;

  PlotChart(int chartType, QWidget* parent);
  ~PlotChart() override;

  int ChartType() const { return m_chartType; }

  // An axis's range, and whether it is logarithmic.
  struct AxisScale {
    double min = 0.0;
    double max = 1.0;
    bool log = false;
  };
  enum class Axis { kBottomX, kTopX, kY };
  // The scales of the last drawing's axes (its ranges rounded to nice numbers).
  struct Scales {
    AxisScale x;
    AxisScale topX;
    AxisScale y;
  };

  // Number and string properties; an unset one reads as 0 or "".
  void SetNumber(int property, long long value);
  long long GetNumber(int property) const;
  void SetString(int property, const std::string& text);
  std::string GetString(int property) const;

  // Array properties of fixed-size items (8-byte doubles, 4-byte integers and colours);
  // a null buffer or a count of 0 clears the array. Sizes are in bytes.
  void SetArray(int property, const void* items, int count, int itemSize);
  int GetArrayBytes(int property) const;
  void GetArray(int property, void* buffer) const;
  // One item; setting beyond the end grows the array with zeros.
  void SetItem(int property, int index, const void* value, int itemSize);
  bool GetItem(int property, int index, void* value, int itemSize) const;
  // Item (subset, point) of a subset-by-point array of doubles.
  void SetSubsetPointItem(int property, int subset, int point, double value);
  std::vector<double> GetDoubles(int property) const;
  std::vector<std::int32_t> GetInts(int property) const;

  // Arrays of texts.
  void SetTextArray(int property, const std::vector<std::string>& texts);
  void SetTextItem(int property, int index, const std::string& text);
  std::vector<std::string> GetTextArray(int property) const;
  std::string GetTextItem(int property, int index) const;
  // Whether a number or an array was set at all.
  bool HasNumber(int property) const { return m_numbers.count(property) != 0; }
  bool HasArray(int property) const { return m_arrays.count(property) != 0; }

  // What the drawing asks of the model: an axis's range before rounding; whether a point
  // has a place on the axes; whether the last subset has an x axis of its own at the top
  // (3661).
  AxisScale ComputeScale(Axis axis) const;
  static bool PointIsDrawn(double x, double y, bool logX);
  bool HasTopXAxis() const;

  // Draws the model afresh.
  void Rebuild();

  // The drawing's widget, a child filling the chart; null when the chart library could not
  // be loaded.
  QWidget* DrawingWidget() const;

  // The latest cursor position in the chart's pixels, and the hot spot there.
  QPoint CursorPosition() const { return m_cursor; }
  void SetCursorPosition(const QPoint& position) { m_cursor = position; }
  HOTSPOTDATA HotSpot() const;
  // Pixel to graph values and back, on the axes of the last rebuild; false before one.
  bool PixelToGraph(const QPoint& pixel, double& x, double& y) const;
  QPointF GraphToPixel(double x, double y) const;

  // A copy of this chart drawn at the given size, for exports: a picture, or a vector
  // image (SVG bytes).
  QImage RenderImage(const QSize& size) const;
  QByteArray RenderSvg(const QSize& size) const;

  // The chart type and every property, and the same put back (the chart type stays; the
  // caller redraws).
  PlotChartModel Model() const;
  void SetModel(const PlotChartModel& model);
  // The model as a chart file; false when the file cannot be written.
  bool WriteFile(const std::string& path) const;
  // A chart file's model; false, with a message to the user naming the file and the
  // reason, when it is missing, not a chart file or damaged (the model is untouched).
  static bool ReadFile(const std::string& path, PlotChartModel& model);
  // A new window of its own (deleted when closed) showing a copy of this chart.
  PlotChart* OpenCopyWindow() const;

 signals:
  void notification(int code);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void CopyModelFrom(const PlotChart& other);
  // A shown copy of this chart at the size, laid out and drawn, for exports.
  std::unique_ptr<PlotChart> LaidOutCopy(const QSize& size) const;
  // Moves every subset's values of the array one point back and puts the subset's item
  // last (a subset without an item keeps its values).
  void AppendToSubsets(int property, const double* items, int count);
  // The x axis that the subset's points are drawn against.
  const AxisScale& XScaleOfSubset(long long subset) const;
  QPointF ToPixel(double x, double y, const AxisScale& xScale) const;
  QRectF PlotAreaInView() const;

  int m_chartType;
  std::map<int, long long> m_numbers;
  std::map<int, std::string> m_strings;
  std::map<int, std::vector<unsigned char>> m_arrays;
  std::map<int, std::vector<std::string>> m_textArrays;
  Scales m_scales;
  bool m_built = false;
  QPoint m_cursor;
  // A child widget, deleted with the chart.
  ChartDrawing* m_drawing = nullptr;
};

// The names of the line and symbol types, indexed by type number.
const std::vector<std::string>& PlotLineTypeNames();
const std::vector<std::string>& PlotSymbolTypeNames();
