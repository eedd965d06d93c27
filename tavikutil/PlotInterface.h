// The free plot functions: they act on the live plots by chart, by id, by type ("Plots
// All" for every plot) or on all of them, and answer neutral values (0, -1, false, "")
// when no plot matches.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "tavikutil/Plot.h"

class PlotChart;
class QImage;

// Passes a chart's notification to the plot that owns the chart; its answer, or 0.
int pmHandlePlotEvent(int code, PlotChart* chart, int unused);
// Deletes the plot that owns the chart (the plot-window callback).
void pmPlotWindowNotify(int key, PlotChart* chart);
// False: closing a plot window deletes its plot from now on.
void pmPlotDefaults(bool keepPlots);
bool pmPlotDataExists();
void pmChangeSelectedPoint(int point);
bool pmSetExtremeYValues(int plotId);
// The legend location (0 top, 1 bottom, 2 left, 3 right) of the chart's plot; -1 for no
// plot or a hidden legend.
int pmGetLegendLocation(PlotChart* chart);
// The colour value of the fixed palette (indexes 1 to 14); 0 for any other index.
std::uint32_t pmGetPlotColor(int index);
void pmGetPlotIds(int& count, int*& ids, const std::string& type);
// The chart as drawn (EPlot::GetDCBitmap) of the first plot with the id; the image is
// left as it was for id -1 or an id that no plot has.
void pmGetPlotDCBitmap(int plotId, QImage& bitmap);
void pmDeletePlots(const std::string& type);
// Bit 35 sets bits 0 to 25 too; the caller's bits are cleared afterwards.
void pmUpdatePlots(PlotChangeBits& changes, void* data);
// Codes 0 to 34 one bit; 35 bits 0 to 25 and 35; 37 to 41 the pairs 0-1 to 8-9.
void pmUpdatePlots(int code, void* data);
// The best-fit polynomial of fit index as text ("y = 2.0000x + 1.0000"); false when the
// chart's plot has no polynomial fit.
bool pmGetBestFitFormula(PlotChart* chart, int fitIndex, std::string& text);
// Plot-file values: a 4-byte value, or a text in a record of exactly 1024 bytes.
bool pmWriteValue(std::FILE* file, std::int32_t value);
bool pmWriteValue(std::FILE* file, const std::string& text);
bool pmReadValue(std::FILE* file, std::int32_t& value);
bool pmReadValue(std::FILE* file, char (&buffer)[1024]);
bool pmExportPlotFile(const std::string&);
bool pmImportPlotFile(const std::string&);
bool pmImportPlotsZMPF(int);
// There is no active plot window: these do nothing.
void pmActivePlotDisplayOptions();
void pmPlotData();
