/*
 * Lays out fitted IDF curves as fixed-width text, for display and for export. MakeTableLines
 * builds the heading, a rule of dashes and one line per return period; MakeExportText puts such
 * lines ahead of a minute-by-minute listing computed from the stored curve constants, and
 * WriteExportFile saves the finished text. No state is kept between calls, so the choice of units
 * reaches the export only through the table lines handed on.
 */
#include "calcs/hydrology/IDFTable.h"

#include <charconv>
#include <cmath>

#include "calcs/hydrology/IDFCalcs.h"
#include "core/AtomicFile.h"
#include "core/KeywordCards.h"
#include "core/MessageReporter.h"
#include "core/UnitConverter.h"

namespace IDFTable {
namespace {

constexpr int kExportMinutes = 180;

// Indexed by the position given to GetPeriod, so the labels must stay in the order of the periods.
const char* const kPeriodLabels[IDFInputCalcs::kNumPeriods] = {"2-yr.",  "5-yr.",  "10-yr.",
                                                               "25-yr.", "50-yr.", "100-yr."};
// One label for each of the five intensities PeriodLine reads; the two must change together.
const char* const kDurations[] = {"5-min", "10-min", "15-min", "30-min", "60-min"};
// Characters of each column, so that the rows line up in a fixed-width font.
constexpr std::size_t kColumnWidth = 10;

// The value in fixed notation with the given decimals, left-justified in at least
// width characters ("%-<width>.<decimals>lf" under the "C" locale).
std::string FixedLeft(double value, int decimals, std::size_t width) {
  // The largest double has 309 digits before the point, so 512 characters hold it with its sign
  // and the few decimals used here.
  char buffer[512];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  // to_chars writes no terminating null, so the string is built from the range it filled.
  std::string text = result.ec == std::errc() ? std::string(buffer, result.ptr) : "ERROR";
  if (text.size() < width) {
    text.append(width - text.size(), ' ');
  }
  return text;
}

// The text left-justified in its column, with at least one space after it.
std::string InColumn(std::string text) {
  text.append(text.size() < kColumnWidth ? kColumnWidth - text.size() : 1, ' ');
  return text;
}

std::string HeadingLine() {
  std::string line = InColumn("");
  for (const char* duration : kDurations) {
    line += InColumn(duration);
  }
  // Drops the last column's padding. The heading then ends after 56 characters (five columns of
  // 10, then "60-min"), and MakeTableLines draws its dashes to that length.
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

std::string PeriodLine(int position, const IDFInputCalcs::EIDFInterval& period, bool si) {
  std::string line = InColumn(kPeriodLabels[position]);
  // Without a fit there are no intensities to ask for, so the message takes the place of all five
  // columns.
  if (!period.m_computed) {
    return line + "No data computed yet";
  }
  double intensities[5];
  period.GetIntensities(intensities);
  for (const double intensity : intensities) {
    const double shown = si ? UnitConverter::ConvertUnits("in", "mm", intensity) : intensity;
    // Width 0 leaves the padding to InColumn: 3.456 becomes "3.456" and five spaces, while a text
    // of 10 or more characters still gets one space.
    line += InColumn(FixedLeft(shown, 3, 0));
  }
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

}  // namespace

std::vector<std::string> MakeTableLines(const IDFInputCalcs::EIDFResults& results, bool si) {
  std::vector<std::string> lines;
  lines.push_back(HeadingLine());
  lines.push_back(std::string(lines.front().size(), '-'));
  for (int position = 0; position < IDFInputCalcs::kNumPeriods; ++position) {
    lines.push_back(PeriodLine(position, *results.GetPeriod(position), si));
  }
  return lines;
}

std::string MakeExportText(const std::vector<std::string>& tableLines,
                           const IDFInputCalcs::EIDFResults& results) {
  std::string text = "IDF Table\n\n";
  for (const std::string& line : tableLines) {
    text += line + "\n";
  }
  text += "\n\nIDF Curves\n\n";
  text += "Time(min) 2-yr      5-yr      10-yr     25-yr     50-yr     100-yr\n";
  for (int minute = 1; minute <= kExportMinutes; ++minute) {
    const double t = minute;
    // The width of 10 matches the heading's columns: minute 5 gives "5.00" and six spaces, as wide
    // as "Time(min) ".
    text += FixedLeft(t, 2, 10);
    for (int position = 0; position < IDFInputCalcs::kNumPeriods; ++position) {
      const IDFInputCalcs::EIDFInterval& period = *results.GetPeriod(position);
      const double i = IDFCalcs::ComputeIDFIntensity(period.m_a, period.m_b, period.m_m, t);
      // A curve has no intensity where t + B is not positive: shown as 0, never as NaN.
      text += FixedLeft(std::isfinite(i) ? i : 0.0, 2, 10);
    }
    text += "\n";
  }
  return text;
}

bool WriteExportFile(const std::string& path, const std::string& text) {
  std::string error;
  const bool written = AtomicFile::WriteFile(
      path, [&text](std::FILE* out) { return KeywordCards::WriteText(text, out); }, error);
  if (!written) {
    ZovCalcs::ShowMessageBox(
        "Error opening the export file " + path + ". Check directory and file permissions.",
        ZovCalcs::MessageBox::kIconWarning, 0);
  }
  return written;
}

}  // namespace IDFTable
