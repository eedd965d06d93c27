/*
 * Wraps a chart window and drives it through numbered properties: setters and getters move values
 * in and out of the chart, and a rebuild brings a batch of changes to the screen. Chart events
 * enter through HandlePlotEvent, which turns clicks and mouse moves into drag and line gestures
 * and calls hooks that derived plots can fill in. The menu handlers open dialogs or change the
 * chart and then report that no plot is active any more. The rest copies, saves, loads and prints
 * the picture. The chart is fetched anew for each operation and may be absent, in which case
 * setters do nothing and getters fall back.
 */
#include "tavikutil/Plot.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QSaveFile>
#include <algorithm>

#include "tavikutil/ChartLibrary.h"
#include "tavikutil/DlgAxisTitles.h"
#include "tavikutil/DlgPlotDisplayOptions.h"
#include "tavikutil/DlgPlotExport.h"
#include "tavikutil/DlgPlotViewValues.h"
#include "tavikutil/PlotList.h"
#include "tavikutil/PlotProperties.h"

using namespace PlotProperty;

namespace {

// The size of exported pictures, in pixels.
constexpr int kExportWidth = 600;
constexpr int kExportHeight = 430;
// The size of the vector image put on the clipboard.
constexpr int kClipboardVectorWidth = 500;
constexpr int kClipboardVectorHeight = 300;

// The gesture in progress; one for all plots.
struct Interaction {
  // Set by PlotClick through the reference that OnClick passes, and cleared when the button is
  // released.
  bool dragActive = false;
  // Subset and point of the last click that began no line's end; -1 where the click gave no such
  // number.
  int subset = -1;
  int point = -1;
  // Takes the result of DrawXORLine after each move or click, so that function decides when the
  // line ends.
  bool lineActive = false;
  // Both places are in graph coordinates, not pixels: the anchor is where the gesture began, the
  // other follows the mouse.
  Pt2 anchor;
  Pt2 current;
};
Interaction& Gesture() {
  static Interaction gesture;
  return gesture;
}

// A dragged value stays within five range widths of the manual range, when one was set.
void HoldWithinRange(const PlotChart& chart, int minProperty, int maxProperty, double& value) {
  double low = 0.0;
  double high = 0.0;
  // Without both bounds there is no range to measure by, and the value stays as it is. The last
  // argument is the item size in bytes, 8 for a double; 32-bit integers and colours are passed
  // with 4.
  if (!chart.GetItem(minProperty, 0, &low, 8) || !chart.GetItem(maxProperty, 0, &high, 8)) {
    return;
  }
  // With a range from 0 to 10 the width is 10, so the value is held between -50 and 60.
  const double range = high - low;
  value = std::min(value, high + 5.0 * range);
  value = std::max(value, low - 5.0 * range);
}

}  // namespace

EPlot::EPlot() = default;

// Makes a plot with an id of its own. The id is drawn first because an empty or null title is
// replaced by one made from it, such as "Plot 7"; the hint is then appended to either kind of
// title.
EPlot::EPlot(int chartType, const char* title, const QRect* rect, bool topLevel, bool hint) {
  m_plotId = ThePlotList().NewId();
  std::string windowTitle = title != nullptr ? title : "";
  if (windowTitle.empty()) {
    windowTitle = "Plot " + std::to_string(m_plotId);
  }
  if (hint) {
    windowTitle += " - Right click for options";
  }
  m_hChart = CreatePlotHost(chartType, windowTitle, m_plotId, -1, nullptr, rect, topLevel);
  m_legend.SetPlot(this);
  ThePlotList().AddToList(this);
  // The qualified call runs this class's version. An override in a derived class does not run
  // during this constructor, so a derived plot has to apply its own defaults afterwards.
  EPlot::SetPlotDefaults();
}

// Here the caller chooses the plot id and no new one is drawn from the list. The title is used as
// given, with no replacement for an empty one and no hint.
EPlot::EPlot(int chartType, const char* title, int plotId, int windowKey, QWidget* parent)
    : m_plotId(plotId) {
  m_hChart = CreatePlotHost(chartType, title != nullptr ? title : "", windowKey, plotId, parent,
                            nullptr, false);
  m_legend.SetPlot(this);
  ThePlotList().AddToList(this);
  EPlot::SetPlotDefaults();
}

// The copy's legend acts through the copy, so that it never outlives the plot it names.
EPlot::EPlot(const EPlot& other)
    : m_legend(other.m_legend),
      m_menu(other.m_menu),
      m_hChart(other.m_hChart),
      m_plotId(other.m_plotId) {
  m_legend.SetPlot(this);
}

// Afterwards both plots refer to the same chart and carry the same id. The plot list is not
// touched.
EPlot& EPlot::operator=(const EPlot& other) {
  if (this != &other) {
    m_legend = other.m_legend;
    // The legend just copied belongs to the other plot until it is pointed back at this one.
    m_legend.SetPlot(this);
    m_menu = other.m_menu;
    m_hChart = other.m_hChart;
    m_plotId = other.m_plotId;
  }
  return *this;
}

// Only this plot leaves the list: a copy never closes the window of the plot it copies.
EPlot::~EPlot() {
  ThePlotList().RemovePlot(this);
}

void EPlot::SetTitle(int property, const std::string& text) {
  if (PlotChart* chart = GetHwnd()) {
    chart->SetString(property, text);
  }
}

std::string EPlot::GetTitle(int property) const {
  const PlotChart* chart = GetHwnd();
  // Without a chart the text is "NONE", which differs from the empty text of a chart whose title
  // was cleared.
  return chart != nullptr ? chart->GetString(property) : "NONE";
}

void EPlot::SetMainTitle(const std::string& text) {
  SetTitle(kMainTitle, text);
}
void EPlot::SetSubTitle(const std::string& text) {
  SetTitle(kSubTitle, text);
}
void EPlot::SetXAxisTitle(const std::string& text) {
  SetTitle(kXAxisTitle, text);
}
void EPlot::SetYAxisTitle(const std::string& text) {
  SetTitle(kYAxisTitle, text);
}
std::string EPlot::GetMainTitle() const {
  return GetTitle(kMainTitle);
}
std::string EPlot::GetSubTitle() const {
  return GetTitle(kSubTitle);
}
std::string EPlot::GetXAxisTitle() const {
  return GetTitle(kXAxisTitle);
}
std::string EPlot::GetYAxisTitle() const {
  return GetTitle(kYAxisTitle);
}

// Stores the range type and just those bounds that the type names. With kMinimumGiven and the
// values 0 and 100, the 0 is stored and the 100 is ignored, leaving an earlier maximum as it was.
void EPlot::SetRange(int typeProperty, int minProperty, int maxProperty, double minimum,
                     double maximum, AxisRangeType type) {
  PlotChart* const chart = GetHwnd();
  if (chart == nullptr) {
    return;
  }
  chart->SetNumber(typeProperty, type);
  if (type == kMinimumGiven || type == kBothGiven) {
    chart->SetArray(minProperty, &minimum, 1, 8);
  }
  if (type == kMaximumGiven || type == kBothGiven) {
    chart->SetArray(maxProperty, &maximum, 1, 8);
  }
}

void EPlot::SetXRange(double minimum, double maximum, AxisRangeType type) {
  SetRange(kXRangeType, kXRangeMin, kXRangeMax, minimum, maximum, type);
}

void EPlot::SetYRange(double minimum, double maximum, AxisRangeType type) {
  SetRange(kYRangeType, kYRangeMin, kYRangeMax, minimum, maximum, type);
}

void EPlot::SetTypeItem(int property, int subset, int type) {
  if (PlotChart* chart = GetHwnd()) {
    const std::int32_t value = type;
    chart->SetItem(property, subset, &value, 4);
  }
}

int EPlot::GetTypeItem(int property, int subset) const {
  const PlotChart* chart = GetHwnd();
  // The answer -1 means that there is no chart or that the subset lies outside 0 to the number of
  // subsets less one.
  if (chart == nullptr || subset < 0 || subset >= chart->GetNumber(kSubsets)) {
    return -1;
  }
  std::int32_t value = 0;
  chart->GetItem(property, subset, &value, 4);
  return value;
}

void EPlot::SetLineType(int subset, int type) {
  SetTypeItem(kLineTypes, subset, type);
}
void EPlot::SetSymbolType(int subset, int type) {
  SetTypeItem(kSymbolTypes, subset, type);
}
int EPlot::GetLineType(int subset) const {
  return GetTypeItem(kLineTypes, subset);
}
int EPlot::GetSymbolType(int subset) const {
  return GetTypeItem(kSymbolTypes, subset);
}

// Cuts the list to the chart's number of subsets, so that number has to be set first. With three
// subsets, five types are cut to three, while two types are passed on as two.
void EPlot::SetLineTypes(const std::vector<int>& types) {
  const PlotChart* chart = GetHwnd();
  const std::size_t subsets = chart != nullptr ? chart->GetNumber(kSubsets) : 0;
  SetProperty(kLineTypes,
              std::vector<int>(types.begin(), types.begin() + std::min(subsets, types.size())));
}

void EPlot::SetSymbolTypes(const std::vector<int>& types) {
  const PlotChart* chart = GetHwnd();
  const std::size_t subsets = chart != nullptr ? chart->GetNumber(kSubsets) : 0;
  SetProperty(kSymbolTypes,
              std::vector<int>(types.begin(), types.begin() + std::min(subsets, types.size())));
}

// Gives one entry for each subset, replacing what the vector held; without a chart the vector
// stays unchanged.
void EPlot::GetLineTypes(std::vector<int>& types) const {
  const PlotChart* chart = GetHwnd();
  if (chart == nullptr) {
    return;
  }
  types.assign(static_cast<std::size_t>(chart->GetNumber(kSubsets)), 0);
  for (std::size_t s = 0; s < types.size(); ++s) {
    types[s] = GetLineType(static_cast<int>(s));
  }
}

void EPlot::GetSymbolTypes(std::vector<int>& types) const {
  const PlotChart* chart = GetHwnd();
  if (chart == nullptr) {
    return;
  }
  types.assign(static_cast<std::size_t>(chart->GetNumber(kSubsets)), 0);
  for (std::size_t s = 0; s < types.size(); ++s) {
    types[s] = GetSymbolType(static_cast<int>(s));
  }
}

void EPlot::SetCurveNames(const std::vector<std::string>& names) {
  PlotChart* const chart = GetHwnd();
  if (chart == nullptr) {
    return;
  }
  // Surplus names are dropped, as with the line types, so the number of subsets has to be set
  // before the names.
  const std::size_t subsets = static_cast<std::size_t>(chart->GetNumber(kSubsets));
  chart->SetTextArray(
      kSubsetLabels,
      std::vector<std::string>(names.begin(), names.begin() + std::min(subsets, names.size())));
}

void EPlot::SetCurveName(int subset, const std::string& name) {
  if (PlotChart* chart = GetHwnd()) {
    chart->SetTextItem(kSubsetLabels, subset, name);
  }
}

std::string EPlot::GetCurveName(int subset) const {
  const PlotChart* chart = GetHwnd();
  if (chart == nullptr || subset < 0 || subset >= chart->GetNumber(kSubsets)) {
    return "";
  }
  return chart->GetTextItem(kSubsetLabels, subset);
}

// The argument's type selects how the value is stored: integers go in as a number, a double or a
// colour as an array of one item. Passing 1 instead of 1.0 therefore takes another path into the
// chart, and the type has to suit the property.
void EPlot::SetProperty(int property, int value) {
  if (PlotChart* chart = GetHwnd())
    chart->SetNumber(property, value);
}
void EPlot::SetProperty(int property, unsigned char value) {
  if (PlotChart* chart = GetHwnd())
    chart->SetNumber(property, value);
}
void EPlot::SetProperty(int property, unsigned long value) {
  if (PlotChart* chart = GetHwnd())
    chart->SetNumber(property, static_cast<long long>(value));
}
void EPlot::SetProperty(int property, double value) {
  if (PlotChart* chart = GetHwnd())
    chart->SetArray(property, &value, 1, 8);
}
void EPlot::SetProperty(int property, const MUcolor& value) {
  const std::uint32_t colour = value.Value();
  if (PlotChart* chart = GetHwnd())
    chart->SetArray(property, &colour, 1, 4);
}
void EPlot::SetProperty(int property, const qzn::CStdStr<char>& text) {
  if (PlotChart* chart = GetHwnd())
    chart->SetString(property, text);
}
void EPlot::SetProperty(int property, int index, double value) {
  if (PlotChart* chart = GetHwnd())
    chart->SetItem(property, index, &value, 8);
}
void EPlot::SetProperty(int property, int index, int value) {
  const std::int32_t item = value;
  if (PlotChart* chart = GetHwnd())
    chart->SetItem(property, index, &item, 4);
}
void EPlot::SetProperty(int property, int index, unsigned long value) {
  const std::uint32_t item = static_cast<std::uint32_t>(value);
  PlotChart* const chart = GetHwnd();
  // Writes only inside the array the chart already holds: 12 bytes are three items, so index 3 is
  // ignored. The int overload passes its index on without this check.
  if (chart != nullptr && index >= 0 && index < chart->GetArrayBytes(property) / 4) {
    chart->SetItem(property, index, &item, 4);
  }
}
void EPlot::SetProperty(int property, int index, const MUcolor& value) {
  const std::uint32_t colour = value.Value();
  if (PlotChart* chart = GetHwnd())
    chart->SetItem(property, index, &colour, 4);
}
void EPlot::SetProperty(int property, int index, const std::string& text) {
  if (PlotChart* chart = GetHwnd())
    chart->SetTextItem(property, index, text);
}
void EPlot::SetProperty(int property, const std::vector<double>& values) {
  if (PlotChart* chart = GetHwnd()) {
    chart->SetArray(property, values.data(), static_cast<int>(values.size()), 8);
  }
}
void EPlot::SetProperty(int property, const std::vector<int>& values) {
  // The chart is handed items of exactly 4 bytes, so the values are copied into a type of fixed
  // width first.
  const std::vector<std::int32_t> items(values.begin(), values.end());
  if (PlotChart* chart = GetHwnd()) {
    chart->SetArray(property, items.data(), static_cast<int>(items.size()), 4);
  }
}
void EPlot::SetProperty(int property, const std::vector<unsigned long>& values) {
  // An unsigned long has 8 bytes on many platforms, so its array cannot be passed on directly as
  // 4-byte items. Values above 32 bits lose their upper part.
  const std::vector<std::uint32_t> items(values.begin(), values.end());
  if (PlotChart* chart = GetHwnd()) {
    chart->SetArray(property, items.data(), static_cast<int>(items.size()), 4);
  }
}
void EPlot::SetProperty(int property, const std::vector<MUcolor>& values) {
  // The colours are written one at a time rather than as a whole array, so a short list does not
  // address the items after its end.
  for (std::size_t i = 0; i < values.size(); ++i) {
    SetProperty(property, static_cast<int>(i), values[i]);
  }
}
void EPlot::SetProperty(int property, const std::vector<std::string>& texts) {
  if (PlotChart* chart = GetHwnd())
    chart->SetTextArray(property, texts);
}

// The getters leave the output alone when there is no chart, so callers give it a starting value
// first, as FramePlot and ShowViewValues do.
void EPlot::GetProperty(int property, int& value) const {
  if (const PlotChart* chart = GetHwnd())
    value = static_cast<int>(chart->GetNumber(property));
}
void EPlot::GetProperty(int property, unsigned long& value) const {
  if (const PlotChart* chart = GetHwnd()) {
    value = static_cast<unsigned long>(chart->GetNumber(property));
  }
}
// Reads the number as a flag: whatever is not 0 comes back as 1, so a stored 5 is not returned as
// 5.
void EPlot::GetProperty(int property, unsigned char& value) const {
  if (const PlotChart* chart = GetHwnd())
    value = chart->GetNumber(property) != 0 ? 1 : 0;
}
void EPlot::GetProperty(int property, double& value) const {
  if (const PlotChart* chart = GetHwnd())
    chart->GetItem(property, 0, &value, 8);
}
void EPlot::GetProperty(int property, MUcolor& value) const {
  GetProperty(property, 0, value);
}
void EPlot::GetProperty(int property, int index, double& value) const {
  if (const PlotChart* chart = GetHwnd())
    chart->GetItem(property, index, &value, 8);
}
void EPlot::GetProperty(int property, int index, int& value) const {
  std::int32_t item = 0;
  const PlotChart* chart = GetHwnd();
  // Reads into a local item first, so that the caller's value changes only when the chart delivers
  // one.
  if (chart != nullptr && chart->GetItem(property, index, &item, 4))
    value = item;
}
void EPlot::GetProperty(int property, int index, MUcolor& value) const {
  std::uint32_t item = 0;
  const PlotChart* chart = GetHwnd();
  if (chart != nullptr && chart->GetItem(property, index, &item, 4)) {
    value = MUcolor::FromValue(item);
  }
}
void EPlot::GetProperty(int property, std::string& text) const {
  if (const PlotChart* chart = GetHwnd())
    text = chart->GetString(property);
}
void EPlot::GetProperty(int property, int index, std::string& text) const {
  if (const PlotChart* chart = GetHwnd())
    text = chart->GetTextItem(property, index);
}
void EPlot::GetProperty(int property, std::vector<double>& values) const {
  if (const PlotChart* chart = GetHwnd())
    values = chart->GetDoubles(property);
}
void EPlot::GetProperty(int property, std::vector<int>& values) const {
  if (const PlotChart* chart = GetHwnd()) {
    const std::vector<std::int32_t> items = chart->GetInts(property);
    values.assign(items.begin(), items.end());
  }
}
void EPlot::GetProperty(int property, std::vector<MUcolor>& values) const {
  if (const PlotChart* chart = GetHwnd()) {
    values.clear();
    for (const std::int32_t item : chart->GetInts(property)) {
      values.push_back(MUcolor::FromValue(static_cast<std::uint32_t>(item)));
    }
  }
}
void EPlot::GetProperty(int property, std::vector<std::string>& texts) const {
  if (const PlotChart* chart = GetHwnd())
    texts = chart->GetTextArray(property);
}

// Clears by storing an array without items.
void EPlot::ClearProperty(int property) {
  if (PlotChart* chart = GetHwnd())
    chart->SetArray(property, nullptr, 0, 0);
}

void EPlot::RedrawPlot() {
  if (PlotChart* chart = GetHwnd())
    chart->Rebuild();
}

bool EPlot::PixelToGraph(const QPoint& pixel, double& x, double& y) const {
  const PlotChart* chart = GetHwnd();
  return chart != nullptr && chart->PixelToGraph(pixel, x, y);
}

// Brings a new chart to its starting state; false without a chart. The display defaults come
// first, so the table and the empty titles win over any setting made in both places.
bool EPlot::SetPlotDefaults() {
  PlotChart* const chart = GetHwnd();
  if (chart == nullptr) {
    return false;
  }
  LoadDisplayDefaults();
  static const int kDefaults[][2] = {
      {2932, 0}, {2170, 1},  {2155, 1},        {2921, 1},        {2180, 0}, {2431, 7},
      {3057, 0}, {3210, 1},  {2622, 1},        {3282, 3},        {3016, 1}, {3017, 1},
      {2928, 1}, {3066, 1},  {2632, 0},        {2240, 0},        {3652, 1}, {3069, 1},
      {3269, 0}, {3090, 17}, {2185, 1},        {2617, 3},        {3083, 1}, {3200, 0},
      {2621, 0}, {2620, 0},  {kXRangeType, 0}, {kYRangeType, 0}, {2938, 1}};
  for (const auto& setting : kDefaults) {
    chart->SetNumber(setting[0], setting[1]);
  }
  SetMainTitle("");
  SetSubTitle("");
  SetXAxisTitle("");
  SetYAxisTitle("");
  return true;
}

void EPlot::SetUpDefaults() {
  SetProperty(3100, 3);
}

void EPlot::LoadDisplayDefaults() {
  SetUpDefaults();
}

// Turns several of the settings from SetPlotDefaults to 0, among them 2617, which is 3 there. It
// has to run after that method, which would otherwise set them back. The caller redraws.
void EPlot::SetUpPreviewPlot() {
  for (const auto& setting : {std::pair{2617, 0}, {3210, 0}, {2622, 0}, {3100, 3}, {2185, 0}}) {
    SetProperty(setting.first, setting.second);
  }
  SetProperty(2445, qzn::CStdStr<char>("Arial"));
  SetProperty(2435, 0);
  SetProperty(2621, 0);
}

void EPlot::ChangeSelectedPoint(int point) {
  SetProperty(kSelectedPoint, point);
  RedrawPlot();
}

// Hook that receives the two ends of a finished line, in graph coordinates, from DrawXORLine. The
// first argument is the number of points.
void EPlot::ChangeXORData(int, const Pt2*) {}

// Hook asked on each mouse move of a drag. Returning true accepts the move; the two flags then
// choose which coordinates are written, and the fourth argument can be changed to snap or limit
// the new place. This version refuses every move.
bool EPlot::CheckDragPoint(int, int, const Pt2&, Pt2&, bool& moveX, bool& moveY) {
  moveX = false;
  moveY = false;
  return false;
}

// Hook called once when the button is released after a drag, with the clicked subset and point,
// the anchor and the last place.
void EPlot::EndDrag(int, int, const Pt2&, const Pt2&) {}
// The export and import hooks do nothing here and report success, so a plot without data of its
// own does not count as a failure.
bool EPlot::ExportPlotData(std::FILE*) {
  return true;
}
bool EPlot::ExportPlotDataZMPF(std::vector<int>&, std::vector<std::string>&) {
  return true;
}
bool EPlot::ImportPlotData(std::FILE*) {
  return true;
}
bool EPlot::ImportPlotDataZMPF(std::vector<int>&, std::vector<std::string>&) {
  return true;
}

void EPlot::GetCurveNames(std::vector<std::string>& names) const {
  GetProperty(kSubsetLabels, names);
}

void EPlot::GetPlotData(std::vector<std::vector<double>>& x,
                        std::vector<std::vector<double>>& y) const {
  const PlotChart* chart = GetHwnd();
  if (chart == nullptr) {
    return;
  }
  const long long subsets = chart->GetNumber(kSubsets);
  const long long points = chart->GetNumber(kPoints);
  const std::vector<double> xs = chart->GetDoubles(kXData);
  const std::vector<double> ys = chart->GetDoubles(kYData);
  // Without data the outputs stay as the caller passed them; they are not emptied.
  if (xs.empty() || ys.empty() || subsets <= 0 || points < 0) {
    return;
  }
  x.assign(subsets, std::vector<double>(points, 0.0));
  y.assign(subsets, std::vector<double>(points, 0.0));
  for (long long j = 0; j < subsets; ++j) {
    for (long long i = 0; i < points; ++i) {
      // The chart holds the subsets one after another in a flat array: with three points per
      // subset, point 2 of subset 1 is item 1 * 3 + 2 = 5. Items beyond the end of an array read
      // as 0.0.
      const std::size_t k = static_cast<std::size_t>(j * points + i);
      x[j][i] = k < xs.size() ? xs[k] : 0.0;
      y[j][i] = k < ys.size() ? ys[k] : 0.0;
    }
  }
}

void EPlot::OnDoubleClick(const HOTSPOTDATA&) {
  // The spot is read from the chart here, and the one passed in is not used.
  const HOTSPOTDATA spot = GetHwnd() != nullptr ? GetHwnd()->HotSpot() : HOTSPOTDATA();
  if (spot.nHotSpotType == PlotChart::kHotSpotXAxis ||
      spot.nHotSpotType == PlotChart::kHotSpotYAxis) {
    EditAxisTitles();
  }
}

// Hook that decides whether a click starts a gesture. An override sets one of the flags, which
// OnClick binds directly to the shared gesture state; this version starts none.
void EPlot::PlotClick(int, int, const Pt2&, bool& startDrag, bool& startLine) {
  startDrag = false;
  startLine = false;
}

void EPlot::UpdatePlot(const PlotChangeBits&, void*) {}

bool EPlot::GraphCursor(Pt2& point) const {
  const PlotChart* chart = GetHwnd();
  return chart != nullptr && chart->PixelToGraph(chart->CursorPosition(), point.x, point.y);
}

// Returns 1 when the event was dealt with and 0 when it is left to the caller. The check for a
// chart also serves OnClick, OnMouseMove and OnMenuRequest, which use the chart without testing it
// again.
int EPlot::HandlePlotEvent(int code) {
  if (GetHwnd() == nullptr) {
    return 0;
  }
  switch (code) {
    case PlotChart::kClick:
      OnClick();
      return 1;
    case PlotChart::kDoubleClick:
      OnDoubleClick(GetHwnd()->HotSpot());
      return 1;
    case PlotChart::kZoomIn:
      OnZoomIn();
      return 1;
    case PlotChart::kMenuRequest:
      // While a line is being drawn the menu request is swallowed, so no menu opens over it and
      // the line goes on.
      if (Gesture().lineActive) {
        return 1;
      }
      if (!m_menu.AllowRightMenu()) {
        return 0;
      }
      OnMenuRequest();
      return 1;
    case PlotChart::kMouseMove:
      OnMouseMove();
      return 1;
    case PlotChart::kButtonUp:
      if (Gesture().dragActive) {
        Interaction& gesture = Gesture();
        // Cleared before the hook runs, so that mouse moves arriving while EndDrag is busy, for
        // example in a dialog, no longer drag the point.
        gesture.dragActive = false;
        EndDrag(gesture.subset, gesture.point, gesture.anchor, gesture.current);
      }
      return 1;
    case PlotChart::kCustomizeClosed:
      OnExitCustomizeDialog();
      return 1;
    default:
      return 0;
  }
}

void EPlot::OnClick() {
  Interaction& gesture = Gesture();
  // A second click ends the line. Mode 1 makes DrawXORLine remove it, hand its ends to
  // ChangeXORData and return false, so lineActive goes down and this click starts nothing new.
  if (gesture.lineActive) {
    GraphCursor(gesture.current);
    gesture.lineActive = DrawXORLine(1, gesture.anchor, gesture.current, false);
    return;
  }
  GraphCursor(gesture.anchor);
  const HOTSPOTDATA spot = GetHwnd()->HotSpot();
  // Reset before the hot spot is examined, so that a click beside the data does not keep the point
  // of an earlier click.
  gesture.subset = -1;
  gesture.point = -1;
  if (spot.nHotSpotType == PlotChart::kHotSpotPoint) {
    gesture.subset = spot.w1;
    gesture.point = spot.w2;
  } else if (spot.nHotSpotType == 6) {
    // This kind of hot spot yields a point number alone, so the subset stays -1.
    gesture.point = spot.w1;
  }
  PlotClick(gesture.subset, gesture.point, gesture.anchor, gesture.dragActive, gesture.lineActive);
}

void EPlot::OnMouseMove() {
  Interaction& gesture = Gesture();
  PlotChart* const chart = GetHwnd();
  if (gesture.dragActive) {
    GraphCursor(gesture.current);
    // The cursor place is limited before CheckDragPoint sees it. What the hook itself changes is
    // not limited again.
    HoldWithinRange(*chart, kXRangeMin, kXRangeMax, gesture.current.x);
    HoldWithinRange(*chart, kYRangeMin, kYRangeMax, gesture.current.y);
    bool moveX = false;
    bool moveY = false;
    if (CheckDragPoint(gesture.subset, gesture.point, gesture.anchor, gesture.current, moveX,
                       moveY)) {
      chart->SetNumber(3040, 0);
      if (moveX) {
        chart->SetSubsetPointItem(kXData, gesture.subset, gesture.point, gesture.current.x);
      }
      if (moveY) {
        chart->SetSubsetPointItem(kYData, gesture.subset, gesture.point, gesture.current.y);
      }
      // The new data is rebuilt and then painted at once, so that the point follows the mouse
      // during the drag.
      chart->Rebuild();
      chart->repaint();
    }
  } else if (gesture.lineActive) {
    GraphCursor(gesture.current);
    const bool buttonDown = (QGuiApplication::mouseButtons() & Qt::LeftButton) != 0;
    // Moving with the left button held cancels the line: DrawXORLine removes it without telling
    // ChangeXORData and returns false. Without the button the line is redrawn to the cursor and
    // stays active.
    gesture.lineActive = DrawXORLine(0, gesture.anchor, gesture.current, buttonDown);
  }
}

void EPlot::OnMenuRequest() {
  const QPoint cursor = GetHwnd()->CursorPosition();
  // The plot is announced before its menu opens, so that listeners know which plot a command is
  // meant for. The menu handlers below withdraw it through FinishHandler.
  SetActiveMenuPlot(this);
  m_menu.DoMenu(this, cursor);
}

// Removing the line also switches it off, so that no stale line is drawn afterwards.
bool EPlot::DrawXORLine(int mode, const Pt2& anchor, const Pt2& current, bool buttonDown) {
  PlotChart* const chart = GetHwnd();
  if (chart == nullptr) {
    return false;
  }
  const double zero = 0.0;
  // Three cases meet here. Mode 0 without the button skips this block and draws the line. A held
  // button removes it silently. A mode other than 0 without the button removes it and reports its
  // ends.
  if (buttonDown || mode != 0) {
    chart->SetItem(kXORLineX, 0, &zero, 8);
    chart->SetItem(kXORLineY, 0, &zero, 8);
    chart->SetNumber(kXORLineShown, 0);
    if (!buttonDown) {
      const Pt2 ends[2] = {anchor, current};
      ChangeXORData(2, ends);
    }
    chart->Rebuild();
    // The result tells whether the gesture goes on: false for a held button or for mode 1, true
    // for another non-zero mode.
    return !buttonDown && mode != 1;
  }
  chart->SetNumber(kXORLineShown, 1);
  chart->SetNumber(3208, 1);
  // The line is passed as two parallel arrays, the x values of both ends and then their y values.
  const double xs[2] = {anchor.x, current.x};
  const double ys[2] = {anchor.y, current.y};
  chart->SetArray(kXORLineX, xs, 2, 8);
  chart->SetArray(kXORLineY, ys, 2, 8);
  const std::int32_t styles[2] = {38, 45};
  const std::uint32_t colours[2] = {0, 0};
  chart->SetArray(3246, styles, 2, 4);
  chart->SetArray(3236, colours, 2, 4);
  chart->Rebuild();
  return true;
}

void EPlot::SetActiveMenuPlot(EPlot* plot) {
  // A null plot in this signal means that no plot's menu is active.
  emit PlotMessages().activeMenuPlot(plot);
}

void EPlot::FinishHandler() {
  SetActiveMenuPlot(nullptr);
}

void EPlot::HandlePlotRefresh() {
  RedrawPlot();
  FinishHandler();
}

void EPlot::HandlePlotDisplayOpts() {
  OpenDisplayOptions();
  FinishHandler();
}

void EPlot::HandlePlotAxisTitles() {
  EditAxisTitles();
  // The annotations are brought up to date before the redraw, so that the rebuilt chart already
  // includes them. Both steps also run when the dialog was cancelled.
  UpdateAnnotations();
  RedrawPlot();
  FinishHandler();
}

void EPlot::HandlePlotSetAsDisplayDefault() {
  SaveDisplayDefaults();
  FinishHandler();
}

void EPlot::FramePlot() {
  int frame = 0;
  GetProperty(kFrameStyle, frame);
  SetProperty(kFrameStyle, 3);
  SetProperty(kFrameStyle, frame);
  UpdateAnnotations();
  RedrawPlot();
}

void EPlot::HandlePlotFrame() {
  FramePlot();
  FinishHandler();
}

void EPlot::HandlePlotMaximize() {
  if (PlotChart* chart = GetHwnd()) {
    chart->OpenCopyWindow();
  }
  FinishHandler();
}

void EPlot::HandlePlotExportPrint() {
  OpenExportPrint();
  FinishHandler();
}

void EPlot::HandlePlotViewValues() {
  ShowViewValues();
  FinishHandler();
}

// Common path of the five legend commands. Hiding passes -1 because no side applies. The legend is
// changed first, then the annotations, then the chart is rebuilt, so that the picture shows the
// new state.
void EPlot::ShowLegendAndRedraw(bool show, int location) {
  m_legend.ShowLegend(show, location);
  UpdateAnnotations();
  RedrawPlot();
  FinishHandler();
}

void EPlot::HandlePlotLegendNone() {
  ShowLegendAndRedraw(false, -1);
}
void EPlot::HandlePlotLegendTop() {
  ShowLegendAndRedraw(true, EPlotLegend::kTop);
}
void EPlot::HandlePlotLegendBottom() {
  ShowLegendAndRedraw(true, EPlotLegend::kBottom);
}
void EPlot::HandlePlotLegendLeft() {
  ShowLegendAndRedraw(true, EPlotLegend::kLeft);
}
void EPlot::HandlePlotLegendRight() {
  ShowLegendAndRedraw(true, EPlotLegend::kRight);
}

void EPlot::EditAxisTitles() {
  CDlgAxisTitles dialog(nullptr);
  dialog.SetTitles(GetTitle(kXAxisTitle), GetTitle(kYAxisTitle));
  // The dialog runs its own event loop, in which the chart window can be closed, so the chart is
  // looked up again before the titles are written.
  if (dialog.exec() == QDialog::Accepted && GetHwnd() != nullptr) {
    SetXAxisTitle(dialog.GetXTitle());
    SetYAxisTitle(dialog.GetYTitle());
  }
}

void EPlot::ShowViewValues() {
  std::vector<std::vector<double>> x;
  std::vector<std::vector<double>> y;
  std::vector<std::string> names;
  // The dialog is given the values gathered here rather than the chart itself. The axis titles are
  // fetched the same way.
  GetPlotData(x, y);
  GetCurveNames(names);
  // Starts at 0 so that the values are not negated when the chart gives no answer.
  int negate = 0;
  GetProperty(kNegateY, negate);
  CDlgPlotViewValues dialog(x, y, names, negate != 0);
  dialog.SetXTitle(GetXAxisTitle());
  dialog.SetYTitle(GetYAxisTitle());
  dialog.exec();
}

void EPlot::OpenDisplayOptions() {
  if (GetHwnd() == nullptr) {
    return;
  }
  CDlgPlotDisplayOptions dialog(this);
  if (dialog.exec() == QDialog::Accepted) {
    // Only an accepted dialog leads to a redraw.
    RedrawPlot();
  }
}

void EPlot::OpenExportPrint() {
  if (GetHwnd() == nullptr) {
    return;
  }
  CDlgPlotExport dialog(this);
  dialog.exec();
}

int EPlot::CopyBitmapToClipboard() {
  const PlotChart* chart = GetHwnd();
  if (chart == nullptr) {
    return 0;
  }
  // The picture is rendered at the fixed export size, whatever the size of the window on the
  // screen.
  QApplication::clipboard()->setImage(chart->RenderImage(QSize(kExportWidth, kExportHeight)));
  return 1;
}

int EPlot::CopyBitmapToFile(const std::string& path) {
  const PlotChart* chart = GetHwnd();
  if (chart == nullptr) {
    return 0;
  }
  const QString name = QString::fromStdString(path);
  if (name.endsWith(".svg", Qt::CaseInsensitive)) {
    QSaveFile file(name);
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // write leaves an existing file as it was.
    return file.open(QIODevice::WriteOnly) && file.write(GetMetafile()) >= 0 && file.commit() ? 1
                                                                                              : 0;
  }
  const bool jpeg =
      name.endsWith(".jpg", Qt::CaseInsensitive) || name.endsWith(".jpeg", Qt::CaseInsensitive);
  const QImage image = chart->RenderImage(QSize(kExportWidth, kExportHeight));
  return image.save(name, jpeg ? "JPEG" : "PNG") ? 1 : 0;
}

QByteArray EPlot::GetMetafile() const {
  const PlotChart* chart = GetHwnd();
  return chart != nullptr ? chart->RenderSvg(QSize(kExportWidth, kExportHeight)) : QByteArray();
}

int EPlot::CopyMetaToClipboard() {
  const PlotChart* chart = GetHwnd();
  if (chart == nullptr) {
    return 0;
  }
  const QSize size(kClipboardVectorWidth, kClipboardVectorHeight);
  // Offers the same picture in two forms, so that a program that cannot take SVG can still paste
  // the image. The clipboard takes ownership of the object, which must not be deleted here.
  auto* data = new QMimeData;
  data->setData("image/svg+xml", chart->RenderSvg(size));
  data->setImageData(chart->RenderImage(size));
  QApplication::clipboard()->setMimeData(data);
  return 1;
}

QImage EPlot::GetDCBitmap() {
  PlotChart* const chart = GetHwnd();
  if (chart == nullptr) {
    return QImage();
  }
  SetProperty(2155, 1);
  SetProperty(2574, 1);
  // Grabs the widget as it stands in its window, so the picture has the window's size and not the
  // export size. The two settings made above stay in force afterwards.
  return chart->grab().toImage();
}

bool EPlot::WritePEPlot(const std::string& path) const {
  const PlotChart* chart = GetHwnd();
  return chart != nullptr && chart->WriteFile(path);
}

bool EPlot::LoadPEPlot(const std::string& path) {
  PlotChart* const chart = GetHwnd();
  PlotChartModel model;
  // The file is read into a separate model, so a failed read leaves the current chart unchanged.
  if (chart == nullptr || !PlotChart::ReadFile(path, model)) {
    return false;
  }
  chart->SetModel(model);
  RedrawPlot();
  return true;
}

// Unlike LoadPEPlot, this makes a new chart window from the file and keeps the plot's id. The
// handle is replaced in either case and is null after a failure.
bool EPlot::ReadPEPlot(const std::string& path, const std::string& title, const QRect* rect) {
  m_hChart = CreatePlotHostFromFile(path, title, rect, m_plotId, false);
  return m_hChart != nullptr;
}

int EPlot::Print() {
  if (GetHwnd() == nullptr) {
    return 0;
  }
  ChartLibrary* const library = ChartLibrary::Get();
  // The library does the printing; without one the result is 0, the same as without a chart.
  return library != nullptr ? library->Print(*this) : 0;
}

// The chart is drawn at twice the export size and scaled to fit the page.
bool EPlot::PrintTo(QPaintDevice& device) const {
  const PlotChart* chart = GetHwnd();
  if (chart == nullptr) {
    return false;
  }
  const QImage image = chart->RenderImage(QSize(2 * kExportWidth, 2 * kExportHeight));
  QPainter painter(&device);
  // The painter is inactive when painting on the device could not begin, for example when a
  // printer cannot be opened.
  if (!painter.isActive()) {
    return false;
  }
  const QRect page = painter.viewport();
  // The image has 1200 by 860 pixels. On a page of 2400 by 3000 the width is the limit, so it is
  // drawn at 2400 by 1720 from the top left corner, and the rest of the page stays empty.
  const QSize fitted = image.size().scaled(page.size(), Qt::KeepAspectRatio);
  painter.drawImage(QRect(page.topLeft(), fitted), image);
  // Ending the painter explicitly lets a failure at the end of the output reach the caller, which
  // the destructor could not report.
  return painter.end();
}
