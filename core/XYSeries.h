// A named table of x/y points with an optional name per point: a hydrograph, a
// stage-storage relation, a rating table, a gradation curve. Besides the numbers it
// carries everything its editor needs to show and check it (axis names and units, the
// labels shown when converting, size limits, incremental-entry and view-only options).
// It writes and reads itself as a keyword block that ends with ENDXYSERIES.
#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace KeywordCards {
struct Card;
}

namespace XYSeries {

class EXYSeries {
 public:
  EXYSeries() = default;
  // Copies every field, the project series flag included.
  EXYSeries(const EXYSeries& other) = default;
  // Copies texts, options, limits and points, but keeps this series' project series
  // flag and its two convert-on-OK flags: the editor hands a series back through this
  // assignment, and those flags belong to the series' owner.
  EXYSeries& operator=(const EXYSeries& other);
  ~EXYSeries() = default;

  // Counts and sizes. The point count is the y length (the smaller of the x and y
  // lengths when x values exist) less the extra size, never below 0.
  int GetNumPoints() const;
  // Resizes names, x and y to the count plus the extra size: new names are empty, new
  // values 0, surplus entries dropped. A negative total counts as 0.
  void SetNumPoints(int count);
  int GetXSize() const;
  int GetYSize() const;
  int GetNameCount() const;
  // Grows the series to the minimum when it has fewer points, then stores it.
  void SetMin(const int& minimum);
  int GetMin() const { return m_min; }
  void SetMax(int maximum) { m_max = maximum; }
  int GetMax() const { return m_max; }
  // Entries the vectors hold beyond the point count (0 unless copied from a series
  // that has some); a negative size counts as 0.
  void SetExtraSize(int extraSize);
  int GetExtraSize() const { return m_extraSize; }

  // Values. The getters throw std::out_of_range for an index outside the vector; the
  // setters ignore it.
  double GetXValue(int index) const;
  double GetYValue(int index) const;
  void SetXValue(int index, const double& value);
  void SetYValue(int index, const double& value);
  // Copy every value into the caller's vector when it already has the series vector's
  // length (nothing otherwise); return the series vector's length.
  int GetXValues(std::vector<double>& values) const;
  int GetYValues(std::vector<double>& values) const;
  // Replace the values; a different length first resizes the whole series to it.
  void SetXValues(const std::vector<double>& values);
  void SetYValues(const std::vector<double>& values);
  void AddPoint(const double& x, const double& y, const std::string& name);
  // Empties names, x and y; texts and options stay.
  void Clear();
  // Stores the name of a point that exists; other indexes are ignored.
  void SetNameEntry(int index, const std::string& name);
  // The sized-copy pattern of the texts below: the length of point name i (0 outside
  // the names), then the name copied into a string of that length.
  int GetNameEntryLength(int index) const;
  int GetNameEntry(int index, std::string& name) const;

  // Texts. Each getter copies the text into a string that the caller has sized with
  // the matching length getter, and returns the number of characters copied (nothing
  // is copied, and 0 returned, when the lengths differ).
  static int CopyStringSameLength(std::string& target, const std::string& source);
  int GetNameLength() const;
  int GetName(std::string& name) const;
  void SetName(const std::string& name) { m_name = name; }
  int GetNoteLength() const;
  int GetNote(std::string& note) const;
  void SetNote(const std::string& note) { m_note = note; }
  int GetXNameLength() const;
  int GetXName(std::string& xName) const;
  void SetXName(const std::string& xName) { m_xName = xName; }
  int GetYNameLength() const;
  int GetYName(std::string& yName) const;
  void SetYName(const std::string& yName) { m_yName = yName; }
  // The unit labels of the stored values.
  int GetXUnitsLength() const;
  int GetXUnits(std::string& xUnits) const;
  void SetXUnits(const std::string& xUnits) { m_xUnits = xUnits; }
  int GetYUnitsLength() const;
  int GetYUnits(std::string& yUnits) const;
  void SetYUnits(const std::string& yUnits) { m_yUnits = yUnits; }
  // The unit labels shown when the editor converts the values.
  int GetXConvertLength() const;
  int GetXConvert(std::string& xConvert) const;
  void SetXConvert(const std::string& xConvert) { m_xConvert = xConvert; }
  int GetYConvertLength() const;
  int GetYConvert(std::string& yConvert) const;
  void SetYConvert(const std::string& yConvert) { m_yConvert = yConvert; }
  // The text beside the editor's point-count field; empty means the editor's own.
  int GetCountLabelLength() const;
  int GetCountLabel(std::string& countLabel) const;
  void SetCountLabel(const std::string& countLabel) { m_countLabel = countLabel; }

  // Incremental entry: whether the stored values are increments, whether the user may
  // enter them so, and which conversion the editor's OK applies. Setting one
  // convert-on-OK flag clears the other.
  void SetIncremental(bool incremental) { m_incremental = incremental; }
  bool IsIncremental() const { return m_incremental; }
  void SetEnableIncremental(bool enable) { m_enableIncremental = enable; }
  bool IsIncrementalEnabled() const { return m_enableIncremental; }
  void SetAutoToIncremental(const bool& convert);
  bool GetAutoToIncremental() const { return m_autoToIncremental; }
  void SetAutoFromIncremental(const bool& convert);
  bool GetAutoFromIncremental() const { return m_autoFromIncremental; }

  // Editor options.
  void SetEnableSizing(bool enable) { m_enableSizing = enable; }
  bool IsSizingEnabled() const { return m_enableSizing; }
  void SetEnableMin(bool enable) { m_enableMin = enable; }
  bool IsMinEnabled() const { return m_enableMin; }
  void SetEnableMax(bool enable) { m_enableMax = enable; }
  bool IsMaxEnabled() const { return m_enableMax; }
  void SetEnableYMustIncrease(bool enable) { m_enableYMustIncrease = enable; }
  bool IsYMustIncrease() const { return m_enableYMustIncrease; }
  // Whether the series has x values at all (without them only y counts).
  void SetEnableX(bool enable) { m_enableX = enable; }
  bool IsXEnabled() const { return m_enableX; }
  void SetNamesColumn(bool show) { m_namesColumn = show; }
  bool HasNamesColumn() const { return m_namesColumn; }
  void SetViewOnly(bool viewOnly) { m_viewOnly = viewOnly; }
  bool IsViewOnly() const { return m_viewOnly; }
  // A series of computed values that its editor shows at exactly its precisions, as the
  // report's table of it prints them; kept in memory only.
  void SetShownAtPrecision(bool shown) { m_shownAtPrecision = shown; }
  bool IsShownAtPrecision() const { return m_shownAtPrecision; }
  void SetViewXOnly(bool viewOnly) { m_viewXOnly = viewOnly; }
  bool IsViewXOnly() const { return m_viewXOnly; }
  void SetViewYOnly(bool viewOnly) { m_viewYOnly = viewOnly; }
  bool IsViewYOnly() const { return m_viewYOnly; }
  void SetViewNameOnly(bool viewOnly) { m_viewNameOnly = viewOnly; }
  bool IsViewNameOnly() const { return m_viewNameOnly; }
  void SetLogX(bool logX) { m_logX = logX; }
  bool IsLogX() const { return m_logX; }
  void SetConvertUnits(bool convert) { m_convertUnits = convert; }
  bool GetConvertUnits() const { return m_convertUnits; }
  // Setting one forcing flag clears the other.
  void SetForceConvertUnits(const bool& force);
  bool GetForceConvertUnits() const { return m_forceConvertUnits; }
  void SetForceNoConvertUnits(const bool& force);
  bool GetForceNoConvertUnits() const { return m_forceNoConvertUnits; }
  void SetPlotButton(bool show) { m_plotButton = show; }
  bool HasPlotButton() const { return m_plotButton; }
  // Decimals the editor shows.
  // A value's cell in the series' table shows up to this many decimals past its precision
  // (the value's own decimals where fewer), unless the series is shown at its precision.
  static constexpr int kCellExtraDecimals = 2;
  void SetXPrecision(int precision) { m_xPrecision = precision; }
  int GetXPrecision() const { return m_xPrecision; }
  void SetYPrecision(int precision) { m_yPrecision = precision; }
  int GetYPrecision() const { return m_yPrecision; }
  // The editor shows values of magnitude below 10^-precision as empty cells.
  void SetBlankNearZero(bool blank) { m_blankNearZero = blank; }
  bool IsBlankNearZero() const { return m_blankNearZero; }
  // The project's own series: its block then begins with "PROJECTXYSERIES".
  void SetProjectSeries(bool isProjectSeries) { m_projectSeries = isProjectSeries; }
  bool IsProjectSeries() const { return m_projectSeries; }

  // Whether the user gave the series: with x values, an x or a y value after the first
  // point above 0; without, any y value above 0.
  bool IsDefined() const;
  // Cumulative values to increments (entry 0 stays); only when incremental entry is
  // enabled and the values are not increments already. True when converted.
  bool ToIncremental();
  // Increments to cumulative values (running sums); only when incremental entry is
  // enabled and the values are increments. True when converted.
  bool FromIncremental();
  // Peak and volume of a hydrograph by the trapezoidal rule.
  //   x (min), y (a rate per second, e.g. cfs)
  //   -> peakX (min), peakY (y units), volume (y units x s, e.g. ft3)
  // The first of equal maxima wins. All three are 0, and false returned, without points.
  bool GetPeakAndVolume(double& peakX, double& peakY, double& volume) const;

  // Writes the block; true only when every write succeeded.
  bool WriteToFile(std::FILE* out) const;
  // Reads from the line after the keyword that opened the block: true at ENDXYSERIES,
  // false at the end of the file (what was read stays).
  bool ReadFromFile(std::FILE* in);

 private:
  // A card that carries one field as it is.
  template <typename Value>
  struct FieldCard {
    unsigned code;
    const char* keyword;
    Value EXYSeries::*field;
  };
  static const FieldCard<std::string> kTextCards[];
  static const FieldCard<bool> kIncrementalFlagCards[];
  static const FieldCard<bool> kOptionFlagCards[];
  static constexpr std::size_t kExclusiveFlagCount = 4;
  static const FieldCard<bool> kExclusiveFlags[kExclusiveFlagCount];
  using ExclusiveFlagSet = std::array<bool, kExclusiveFlagCount>;

  // Stores the value of a card that carries one text, flag or number.
  void ReadCardValue(unsigned code, KeywordCards::Card& card, std::FILE* in);
  ExclusiveFlagSet ExclusiveFlagValues() const;
  // After the card of the code was read: a flag read set before it (readSet) that it cleared
  // (its partner) is named, since the save no longer holds it. Keeps readSet.
  void NoteClearedFlags(const ExclusiveFlagSet& before, unsigned code, const std::string& keyword,
                        ExclusiveFlagSet& readSet) const;

  std::string m_name = "XY Series Editor";
  std::string m_note;
  std::string m_xName;
  std::string m_yName;
  std::string m_xUnits;
  std::string m_yUnits;
  std::string m_xConvert;
  std::string m_yConvert;
  bool m_incremental = false;
  bool m_enableIncremental = true;
  bool m_autoToIncremental = false;
  bool m_autoFromIncremental = true;
  int m_min = 0;
  int m_max = 900;
  bool m_enableSizing = true;
  bool m_enableMin = false;
  bool m_enableMax = false;
  bool m_enableYMustIncrease = false;
  bool m_enableX = true;
  bool m_namesColumn = false;
  bool m_viewOnly = false;
  bool m_shownAtPrecision = false;
  bool m_viewXOnly = false;
  bool m_viewYOnly = false;
  bool m_viewNameOnly = false;
  bool m_logX = false;
  bool m_convertUnits = false;
  bool m_forceConvertUnits = false;
  bool m_forceNoConvertUnits = false;
  bool m_plotButton = true;
  int m_xPrecision = 2;
  int m_yPrecision = 2;
  bool m_projectSeries = false;
  int m_extraSize = 0;
  bool m_blankNearZero = false;
  std::vector<std::string> m_names;
  std::vector<double> m_x;
  std::vector<double> m_y;
  std::string m_countLabel;
};

}  // namespace XYSeries
