/*
 * Runs a plot whose single subset keeps a fixed number of points and scrolls as new ones arrive.
 * The constructors set the defaults, and AppendPoint hands one x and one y to the append
 * properties and redraws. Whether x values are dates is held in m_xIsDateTime, which decides the
 * conversion in AppendPoint and is sent to the chart again after each clearing.
 */
#include "tavikutil/PlotRealtime.h"

#include "core/OleDate.h"
#include "tavikutil/PlotData.h"
#include "tavikutil/PlotProperties.h"

using namespace PlotProperty;

namespace {
// Every basic menu item but Axis Titles and Legend.
constexpr int kRealtimeMenuFlags = -13;
constexpr int kDefaultPoints = 10;
constexpr double kSecondsPerDay = 86400.0;
}  // namespace

EPlotRealtime::EPlotRealtime(int chartType, const char* title, const QRect* rect, bool topLevel)
    : EPlot(chartType, title, rect, topLevel, false) {
  EPlotRealtime::SetPlotDefaults();
}

EPlotRealtime::EPlotRealtime(int chartType, const char* title, int plotId, int windowKey,
                             QWidget* parent)
    : EPlot(chartType, title, plotId, windowKey, parent) {
  EPlotRealtime::SetPlotDefaults();
}

bool EPlotRealtime::SetPlotDefaults() {
  if (GetHwnd() == nullptr) {
    return false;
  }
  SetProperty(kSubsets, 1);
  SetProperty(2617, 0);
  SetProperty(kPoints, kDefaultPoints);
  SetProperty(3656, std::vector<int>());
  SetProperty(3268, std::vector<int>());
  XdataIsDateTime(false);
  // The flag value -13 ends in the bits 11110011, so 0x4 and 0x8 are clear and the other menu bits
  // are set.
  pmSetUpBasicMenus(m_menu, kRealtimeMenuFlags);
  return true;
}

void EPlotRealtime::XdataIsDateTime(bool isDateTime) {
  m_xIsDateTime = isDateTime;
  SetProperty(kDateTimeMode, isDateTime ? 1 : 0);
}

void EPlotRealtime::SetXAxisTicksAsIntegers() {
  SetProperty(3644, 1);
  SetProperty(3645, std::vector<double>{1.0});
  SetProperty(3646, std::vector<double>{1.0});
}

void EPlotRealtime::AppendPoint(double x, double y) {
  // The append properties take one item per subset, hence vectors of a single number.
  SetProperty(kAppendX, std::vector<double>{m_xIsDateTime ? ChartDateFromVariantTime(x) : x});
  SetProperty(kAppendY, std::vector<double>{y});
  RedrawPlot();
}

void EPlotRealtime::SetNumberOfPoints(int count) {
  SetProperty(kPoints, count);
  ClearPlot();
}

void EPlotRealtime::ClearPlot() {
  int points = 0;
  GetProperty(kPoints, points);
  EPlotData data;
  data.Initialize(1, points, EPlotData::kXYPairs);
  data.UpdatePlotFromData(GetHwnd());
  // Pushing the data sets the axis back to numbers.
  SetProperty(kDateTimeMode, m_xIsDateTime ? 1 : 0);
  RedrawPlot();
}

double ChartDateFromVariantTime(double date) {
  OleDate::CalendarTime time;
  if (!OleDate::ToCalendarTime(OleDate::Date{date, true}, time)) {
    return kNoValue;
  }
  const OleDate::Date day = OleDate::FromCalendarDay(time.day.month, time.day.day, time.day.year);
  // Noon and a half is 45000 of 86400 seconds, about 0.5208 of a day. The fraction is added to the
  // day also below zero: -1.25, six o'clock on 29 December 1899, becomes -1 + 0.25 = -0.75.
  return day.value + (time.hour * 3600.0 + time.minute * 60.0 + time.second) / kSecondsPerDay;
}
