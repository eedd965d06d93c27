// What a chart keeps (its chart type and numbered properties: numbers, texts, arrays of
// fixed-size items, arrays of texts) and its saved file: a JSON document with a format
// name and version. Arrays keep their bytes (base64), so that every value reads back
// exactly.
#pragma once

#include <QByteArray>
#include <map>
#include <string>
#include <vector>

struct PlotChartModel {
  int chartType = 0;
  std::map<int, long long> numbers;
  std::map<int, std::string> strings;
  std::map<int, std::vector<unsigned char>> arrays;
  std::map<int, std::vector<std::string>> textArrays;

  bool operator==(const PlotChartModel& other) const = default;
};

// The file's text.
QByteArray WritePlotChartModel(const PlotChartModel& model);
// A chart file's model; false, with the reason in `error` and the model untouched, when
// the bytes are not a chart file of a version known here or are damaged (a value of the
// wrong kind, or counts beyond what a chart can draw).
bool ReadPlotChartModel(const QByteArray& bytes, PlotChartModel& model, std::string& error);
