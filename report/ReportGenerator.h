// The report context and driver: for one report it holds the engine, the unit-label
// table, the SI flag, the saved formatting states and the text width, writes the
// title and the project data block, and hands each selected analysis to the section
// writer of its type. The line writers and line forms shared by the section writers
// are its operations.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/DisplayUnit.h"
#include "core/InputField.h"
#include "core/OleDate.h"
#include "core/ShownQuantity.h"
#include "core/ZovCalcs.h"
#include "report/ReportEngine.h"

namespace Report {

// Entries of the unit-label table.
enum UnitLabel : int {
  kFlowUnit = 0,           // cms / cfs
  kLengthUnit = 1,         // m / ft
  kVelocityUnit = 2,       // m/s / ft/s
  kShearUnit = 3,          // N/m^2 / lb/ft^2
  kSlopeUnit = 4,          // m/m / ft/ft
  kAreaUnit = 5,           // m^2 / ft^2
  kSmallLengthUnit = 6,    // mm / in
  kIntensityUnit = 7,      // mm/hr / in/hr
  kLandAreaUnit = 8,       // hectares / acres
  kVolumeUnit = 9,         // m^3 / ac-ft
  kUnitWeightUnit = 10,    // N/m^3 / lb/ft^3
  kFlowPerWidthUnit = 11,  // cms/m / cfs/ft
  kMassUnit = 12,          // kg / lb
  kTemperatureUnit = 13,   // ºC / ºF
  kFootOrMmUnit = 14,      // mm / ft
  kNoUnit = 15,            // always empty
  kUnitLabelCount = 16,
};

// The label of a unit-label entry in SI or U.S. customary units; empty outside 0 to 14.
std::string UnitLabelText(int entry, bool si);
// The entry whose labels are the unit's texts in both systems; kNoUnit for a unit of none.
int UnitLabelEntry(const DisplayUnit& unit);

// The project date as the report prints it, "Tuesday, March 05, 2013"; "Invalid
// DateTime" for an invalid date.
std::string FormatReportDate(const OleDate::Date& date);

// What a printed value is to its dialog: a result, shown in a read-only field at the
// field's fixed decimals, or a value the user enters, whose field shows at least its
// decimals and more where the value needs them (0.001 at two decimals shows "0.001").
enum class ValueKind { kResult, kEntered };

// The value with the given decimals ("C" conventions), or in exponent form when it is too
// large for that fixed form; an entered value with the decimals its dialog field shows.
std::string NumberText(double value, int decimals, ValueKind kind = ValueKind::kResult);

// "%1.4lf %s": the value with four decimals as NumberText gives it, a blank and the unit.
std::string ValueText(double value, const std::string& unit, ValueKind kind = ValueKind::kResult);

// The entry of a list of names, or the fallback for an index outside the list.
template <std::size_t Count>
std::string NameFromList(const char* const (&names)[Count], int index,
                         const std::string& fallback) {
  return index >= 0 && index < static_cast<int>(Count) ? names[index] : fallback;
}

// One name of an entry of a table of names, or the fallback for an index outside the
// table.
template <typename Entry, std::size_t Count>
std::string NameFromTable(const Entry (&table)[Count], const char* Entry::*name, int index,
                          const std::string& fallback) {
  return index >= 0 && index < static_cast<int>(Count) ? table[index].*name : fallback;
}

// The report's file: the path with the format's extension appended unless it already
// ends in it (in any letter case).
std::string ReportFilePath(const std::string& path, ReportFormat format);

class EReportGenerator;

// The report command's engine side: writes the report of the analyses in the format
// (RTF or PDF) to the path, as EReportGenerator::CreateReport does. resultPath
// receives the path of the file that was written, for the viewer.
bool WriteReport(const std::vector<const ZovCalcs::EZovCalcs*>& analyses, ReportFormat format,
                 const std::string& path, bool includeProfile, std::string& resultPath);

class EReportGenerator {
 public:
  // The saved formatting states that the section writers restore.
  struct States {
    int heading = 0;
    int body = 0;
    int underlinedBody = 0;
    int boldBody = 0;
    int smallCentred = 0;
  };

  explicit EReportGenerator(EReportEngine& engine);

  // Writes the report of the analyses (in the given order) to the path, with the
  // engine's format extension appended when missing. Asks before an existing file is
  // overwritten. False when nothing was selected, the overwrite was refused, or the
  // document could not be started or written (the user is told, with the path).
  // resultPath receives the path of the file.
  bool CreateReport(const std::vector<const ZovCalcs::EZovCalcs*>& analyses,
                    const std::string& path, bool includeProfile, std::string& resultPath);

  EReportEngine& Engine() { return m_engine; }
  bool IsSI() const { return m_si; }
  const std::string& Unit(int entry) const;
  const States& GetStates() const { return m_states; }
  double GetTextWidth() const { return m_textWidth; }
  // Whether the report has just started a page for the section being written: true for
  // every analysis but the first, which follows the title and the project data.
  bool StartsOnNewPage() const { return m_startsOnNewPage; }

  // The value in the unit of a unit-label entry: converted from its U.S. customary
  // label only when the report is in SI units.
  double Shown(double usValue, int entry) const;
  // A value from one U.S. unit label to its SI counterpart, only in SI units.
  double Shown(double usValue, const std::string& usLabel, const std::string& siLabel) const;

  // Paragraph lines: label and value; an integer (converted in SI only when it has a
  // unit, so a count stays a whole number), a value with its units, a value converted
  // into the report's unit system.
  void WriteTextLine(const std::string& label, const std::string& value);
  void WriteIntLine(const std::string& label, int value, const std::string& unit);
  void WriteValueLine(const std::string& label, double value, const std::string& storedUnit,
                      const std::string& shownUnit, int precision,
                      ValueKind kind = ValueKind::kResult);
  void WriteConvertedValueLine(const std::string& label, double value, const std::string& unit,
                               int precision, ValueKind kind = ValueKind::kResult);

  // The report's lines, which each engine lays out in its own way. A section title (a text
  // that opens with a line feed, written at once) or a sub-heading (held until something is
  // written under it, and left out when another sub-heading or the section's end comes
  // first) in the heading state, then the body state; a note (a paragraph of one
  // text in the current state); a body line, of one text or of two that read on; a body
  // line of a labelled value held in the U.S. unit of a unit-label entry, in the report's
  // units with the decimals given and the entry's label.
  void WriteHeading(const std::string& text);
  // A sub-heading under the sub-heading above it, which it keeps.
  void WriteSubHeading(const std::string& text);
  void WriteParagraph(const std::string& text);
  void WriteLine(const std::string& text);
  void WriteLine(const std::string& first, const std::string& second);
  void WriteValue(const std::string& label, double usValue, int entry, int decimals,
                  ValueKind kind = ValueKind::kResult);
  // A declared input as entered: its value at its decimals in the report's units, and its
  // unit's word (empty when it has none).
  template <typename Owner>
  std::string InputValue(const KeywordCards::InputField<Owner>& input, const Owner& owner) const {
    const KeywordCards::ShownQuantity line = KeywordCards::ReportLine(input, owner, m_si);
    return NumberText(line.value, line.decimals, ValueKind::kEntered);
  }
  // What a declared input's line prints after its label: its value and its unit's word.
  template <typename Owner>
  std::string InputText(const KeywordCards::InputField<Owner>& input, const Owner& owner) const {
    const std::string word = KeywordCards::ReportLine(input, owner, m_si).unit;
    return InputValue(input, owner) + (word.empty() ? "" : " " + word);
  }
  template <typename Owner>
  std::string InputWord(const KeywordCards::InputField<Owner>& input) const {
    return KeywordCards::ReportLine(input, m_si).unit;
  }
  // The line of a declared input as entered: its report label, its value and its unit's word,
  // when it has one.
  template <typename Owner>
  void WriteInput(const KeywordCards::InputField<Owner>& input, const Owner& owner) {
    WriteLine(KeywordCards::ReportLine(input, m_si).label + ": " + InputText(input, owner));
  }
  // The line of a declared result: its label, its number as its dialog row shows it and its
  // unit's word, when it has one.
  template <typename Result, typename Owner>
  void WriteResult(const Result& result, const Owner& owner) {
    WriteLine(ResultText(KeywordCards::ReportLine(result, owner, m_si)));
  }
  // "label: number unit" of a declared result's line.
  static std::string ResultText(const KeywordCards::ShownQuantity& line);
  // The body line "Notes: " and a section's notes under its title; like a heading, it
  // stays on the page of the lines that follow it.
  void WriteNotes(const std::string& notes);
  // The warnings, verdicts and refusals the engine gives for the result just written, one
  // body line each in red, as the dialogs show them; the state is kept.
  void WriteWarnings(const std::vector<std::string>& texts);

  // A table at the left margin and the given height, in the small centred state with
  // black 2-pixel rules on white and a plain 9-pt font, the text width shared among its
  // columns (5 pixels less each), one column per title; the first centredTitles titles
  // are centred, the others keep the engine's alignment.
  void BeginTable(double y, const std::vector<std::string>& titles,
                  std::size_t centredTitles = std::numeric_limits<std::size_t>::max());

  // A table laid out as above, with rules of the pen width, a title row at least
  // titleHeight high, and each column's alignment given.
  struct TableColumn {
    std::string title;
    int alignment = kAlignLeft;
  };
  void BeginTable(double y, int penWidth, double titleHeight,
                  const std::vector<TableColumn>& columns);

 private:
  // The table's state, rules, font, title height (the state's unless given) and column
  // width, and the table begun.
  void OpenTable(double y, int penWidth, std::optional<double> titleHeight, int columns);
  bool CheckReportFileName(const std::string& path, std::string& resultPath) const;
  void FillUnitLabels();
  void SetUpPage();
  void WriteTitle();
  void SaveStates();
  void WriteProjectData();
  void WriteSection(const ZovCalcs::EZovCalcs& analysis);
  bool Fail() const;

  EReportEngine& m_engine;
  bool m_si = false;
  std::vector<std::string> m_unitLabels;
  States m_states;
  double m_textWidth = 0.0;
  bool m_startsOnNewPage = false;
};

}  // namespace Report
