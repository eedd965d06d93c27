// One chart with the state kept around it: the plot id, the legend and the right-click
// menu. The chart itself (PlotChart) holds titles, ranges, data, line and symbol types
// as numbered properties; the accessors here set and read them. Derived plots react to
// mouse events, update requests and menu commands through the virtual operations.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <bitset>
#include <cstdio>
#include <string>
#include <vector>

#include "tavikutil/PlotChart.h"
#include "tavikutil/PlotColor.h"
#include "tavikutil/PlotLegend.h"
#include "tavikutil/RightMenu.h"
#include "tavikutil/StdStr.h"

class QPaintDevice;
class QWidget;

// A point in graph values.
struct Pt2 {
  double x = 0.0;
  double y = 0.0;
};

// The change bits passed to UpdatePlot.
using PlotChangeBits = std::bitset<36>;

class EPlot {
 public:
  enum AxisRangeType { kAutomatic = 0, kMinimumGiven = 1, kMaximumGiven = 2, kBothGiven = 3 };

  // A plot without a chart, not in the plot list.
  EPlot();
  // A plot in a new window of its own (a popup window); an empty title becomes
  // "Plot <id>", and the hint flag appends the hint that a right click opens the menu.
  EPlot(int chartType, const char* title, const QRect* rect, bool topLevel, bool hint);
  // A plot inside the parent window (a PlotCanvas); with id -1 the registered plot
  // window with the key is reused.
  EPlot(int chartType, const char* title, int plotId, int windowKey, QWidget* parent);
  // A copy is a second view of the same chart: not in the plot list, no chart of its own.
  EPlot(const EPlot& other);
  EPlot& operator=(const EPlot& other);
  virtual ~EPlot();

  PlotChart* GetHwnd() const { return m_hChart.data(); }
  int GetPlotId() const { return m_plotId; }

  void SetMainTitle(const std::string& text);
  void SetSubTitle(const std::string& text);
  void SetXAxisTitle(const std::string& text);
  void SetYAxisTitle(const std::string& text);
  // "NONE" without a chart.
  std::string GetMainTitle() const;
  std::string GetSubTitle() const;
  std::string GetXAxisTitle() const;
  std::string GetYAxisTitle() const;

  void SetXRange(double minimum, double maximum, AxisRangeType type);
  void SetYRange(double minimum, double maximum, AxisRangeType type);

  void SetLineType(int subset, int type);
  void SetSymbolType(int subset, int type);
  // -1 without a chart or beyond the subset count.
  int GetLineType(int subset) const;
  int GetSymbolType(int subset) const;
  // The vectors hold at least one entry per subset of the chart.
  void SetLineTypes(const std::vector<int>& types);
  void SetSymbolTypes(const std::vector<int>& types);
  void GetLineTypes(std::vector<int>& types) const;
  void GetSymbolTypes(std::vector<int>& types) const;
  void SetCurveNames(const std::vector<std::string>& names);
  void SetCurveName(int subset, const std::string& name);
  std::string GetCurveName(int subset) const;

  // Numbered chart properties (PlotProperties.h); without a chart nothing happens and
  // reads leave the variable as it was.
  void SetProperty(int property, int value);
  void SetProperty(int property, unsigned char value);
  void SetProperty(int property, unsigned long value);
  void SetProperty(int property, double value);
  void SetProperty(int property, const MUcolor& value);
  void SetProperty(int property, const qzn::CStdStr<char>& text);
  void SetProperty(int property, int index, double value);
  void SetProperty(int property, int index, int value);
  void SetProperty(int property, int index, unsigned long value);
  void SetProperty(int property, int index, const MUcolor& value);
  void SetProperty(int property, int index, const std::string& text);
  void SetProperty(int property, const std::vector<double>& values);
  void SetProperty(int property, const std::vector<int>& values);
  void SetProperty(int property, const std::vector<unsigned long>& values);
  void SetProperty(int property, const std::vector<MUcolor>& values);
  void SetProperty(int property, const std::vector<std::string>& texts);
  void GetProperty(int property, int& value) const;
  void GetProperty(int property, unsigned long& value) const;
  void GetProperty(int property, unsigned char& value) const;
  void GetProperty(int property, double& value) const;
  void GetProperty(int property, MUcolor& value) const;
  void GetProperty(int property, int index, double& value) const;
  void GetProperty(int property, int index, int& value) const;
  void GetProperty(int property, int index, MUcolor& value) const;
  void GetProperty(int property, std::string& text) const;
  void GetProperty(int property, int index, std::string& text) const;
  void GetProperty(int property, std::vector<double>& values) const;
  void GetProperty(int property, std::vector<int>& values) const;
  void GetProperty(int property, std::vector<MUcolor>& values) const;
  void GetProperty(int property, std::vector<std::string>& texts) const;
  void ClearProperty(int property);

  // Draws the chart afresh from its properties.
  void RedrawPlot();
  // Pixel position in the chart to graph values; false without a drawn chart.
  bool PixelToGraph(const QPoint& pixel, double& x, double& y) const;
  // There is no active plot window to retitle.
  void SetWindowTitle(const std::string&) {}

  // The Axis Titles dialog; OK writes both titles (the chart is not redrawn here).
  void EditAxisTitles();
  // The chart as a 600 x 430 picture on the clipboard or in a PNG, JPEG or SVG file (by
  // the file's extension); 1 on success, 0 on failure.
  int CopyBitmapToClipboard();
  int CopyBitmapToFile(const std::string& path);
  // The chart as a 600 x 430 vector image (SVG bytes); empty without a chart.
  QByteArray GetMetafile() const;
  // A 500 x 300 vector image on the clipboard, with a picture of it beside for programs
  // that take no SVG; 1 on success, 0 without a chart.
  int CopyMetaToClipboard();
  // The chart as drawn in its window; a null image without a chart.
  QImage GetDCBitmap();

  // Saves the chart (all its properties) to a chart file; false when it cannot be
  // written or there is no chart.
  bool WritePEPlot(const std::string& path) const;
  // Reads a chart file into this plot's chart and redraws it. A file that is missing, not
  // a chart file or damaged is refused with a message and changes nothing (false).
  bool LoadPEPlot(const std::string& path);
  // Opens a chart file in a new plot window (a tab of the main window) keyed by this
  // plot's id, whose chart becomes this plot's; false, with a message, when no chart
  // could be made from the file.
  bool ReadPEPlot(const std::string& path, const std::string& title, const QRect* rect);
  // Prints the chart after the print dialog; 1 when printed.
  int Print();
  // Draws the chart onto a printer's page (or any paint device); false when nothing could
  // be painted.
  bool PrintTo(QPaintDevice& device) const;

  // A notification code from the chart; 1 when handled.
  int HandlePlotEvent(int code);
  // Tells the program which plot's menu is about to open (null: a command is done).
  static void SetActiveMenuPlot(EPlot* plot);

  // The handlers that the program calls for its plot-menu commands.
  void HandlePlotRefresh();
  void HandlePlotDisplayOpts();
  void HandlePlotAxisTitles();
  void HandlePlotSetAsDisplayDefault();
  void HandlePlotFrame();
  void HandlePlotMaximize();
  void HandlePlotExportPrint();
  void HandlePlotViewValues();
  void HandlePlotLegendNone();
  void HandlePlotLegendTop();
  void HandlePlotLegendBottom();
  void HandlePlotLegendLeft();
  void HandlePlotLegendRight();

  // The parts of the handlers that the library's own menu items reuse.
  void FramePlot();
  void ShowViewValues();
  void OpenDisplayOptions();
  void OpenExportPrint();

  virtual void ChangeSelectedPoint(int point);
  virtual void ChangeXORData(int count, const Pt2* points);
  virtual bool CheckDragPoint(int subset, int point, const Pt2& anchor, Pt2& current, bool& moveX,
                              bool& moveY);
  virtual bool DrawXORLine(int mode, const Pt2& anchor, const Pt2& current, bool buttonDown);
  virtual void EndDrag(int subset, int point, const Pt2& anchor, const Pt2& current);
  virtual bool ExportPlotData(std::FILE* file);
  virtual bool ExportPlotDataZMPF(std::vector<int>& values, std::vector<std::string>& texts);
  virtual void GetCurveNames(std::vector<std::string>& names) const;
  virtual void GetPlotData(std::vector<std::vector<double>>& x,
                           std::vector<std::vector<double>>& y) const;
  virtual std::string GetType() const { return "Generic"; }
  virtual bool ImportPlotData(std::FILE* file);
  virtual bool ImportPlotDataZMPF(std::vector<int>& values, std::vector<std::string>& texts);
  virtual void LoadDisplayDefaults();
  virtual void OnDoubleClick(const HOTSPOTDATA& spot);
  virtual int OnExitCustomizeDialog() { return -9999999; }
  virtual void OnZoomIn() {}
  virtual void PlotClick(int subset, int point, const Pt2& clicked, bool& startDrag,
                         bool& startLine);
  virtual void RestoreDefaults() {}
  virtual void RunDataOptionsDialog() {}
  virtual void SaveDisplayDefaults() {}
  virtual bool SetExtremeYValues() { return false; }
  virtual bool SetPlotDefaults();
  virtual void SetTitlesByPlotType() {}
  virtual void SetUpDefaults();
  virtual void SetUpPreviewPlot();
  virtual void UpdateAnnotations() {}
  virtual void UpdatePlot(const PlotChangeBits& changes, void* data);

  EPlotLegend m_legend;
  ERightMenu m_menu;

 private:
  void FinishHandler();
  void ShowLegendAndRedraw(bool show, int location);
  void SetRange(int typeProperty, int minProperty, int maxProperty, double minimum, double maximum,
                AxisRangeType type);
  void SetTitle(int property, const std::string& text);
  std::string GetTitle(int property) const;
  void SetTypeItem(int property, int subset, int type);
  int GetTypeItem(int property, int subset) const;
  bool GraphCursor(Pt2& point) const;
  void OnClick();
  void OnMouseMove();
  void OnMenuRequest();

  QPointer<PlotChart> m_hChart;
  int m_plotId = 0;
};
