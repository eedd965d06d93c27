// What one page of the bridge scour dialog shows for a component's state: its rows, top
// to bottom, in the four columns parameter, value, units and notes, and the widths of
// those columns. Values are held in U.S. customary units; a declared input or result shows
// as its declaration gives it in the page's unit system, and the dialog converts any other
// value for an SI project by the row's unit pair. No widget is involved, so the pages' layouts can
// be tested headless.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/ShownQuantity.h"

namespace BridgeScour {

enum class PageRowKind {
  kSection,
  kSectionWithNote,
  kSubsection,
  kWarning,
  kValue,    // a real number with its unit pair
  kInput,    // a declared input as its row shows it, `shown`, with its unit pair
  kResult,   // a declared result as its row shows it, `shown`
  kText,     // a read-only text value
  kChoice,   // a list of options; `selected` is the option shown
  kInteger,  // a whole number, `integer`
  kCheck,    // a check box; `checked` is its state
};

struct EScourPageRow {
  PageRowKind kind = PageRowKind::kSection;
  std::string label;
  double value = 0.0;  // U.S. customary units
  std::string usUnits;
  std::string siUnits;
  std::string note;
  bool editable = false;
  int decimals = 2;
  std::string text;
  std::vector<std::string> options;
  int selected = -1;
  std::string unlisted;  // what a choice shows for a selection outside its options
  int integer = 0;
  bool checked = false;
  // A declared input's or result's label, number, decimals and unit in the unit system shown.
  KeywordCards::ShownQuantity shown;
  // The declaration of the input that the row edits (ScourInputs.h); null for a row that
  // edits nothing.
  const void* input = nullptr;
};

struct EScourPage {
  std::vector<EScourPageRow> rows;
  std::array<int, 4> columnWidths = {300, 140, 50, 175};
};

// The decimals of bed-material sizes: in U.S. customary units (ft), and in SI (mm).
inline constexpr int kSizeDecimals = 6;
inline constexpr int kSizeDecimalsSI = 2;

// Appends rows to a page; the decimals of bed-material sizes follow the unit system. The
// rows that take an entry are handed back, so that they can be told what they edit.
class EScourPageRows {
 public:
  explicit EScourPageRows(bool si) : m_si(si) {}

  bool IsSI() const { return m_si; }
  int SizeDecimals() const { return m_si ? kSizeDecimalsSI : kSizeDecimals; }

  void Section(const std::string& label);
  void SectionWithNote(const std::string& label, const std::string& note);
  void Subsection(const std::string& label);
  void Warning(const std::string& text);
  EScourPageRow& Value(const std::string& label, double value, const std::string& usUnits,
                       const std::string& siUnits, const std::string& note, bool editable,
                       int decimals);
  // A declared input as its dialog row shows it, with its stored (U.S. customary) value and
  // its unit in both systems; it takes an entry.
  EScourPageRow& Input(const KeywordCards::ShownQuantity& shown, double stored,
                       const DisplayUnit& unit, const std::string& note);
  // A declared result as its dialog row shows it, with its stored (U.S. customary) value and
  // its unit in both systems.
  void Result(const KeywordCards::ShownQuantity& shown, double stored, const DisplayUnit& unit,
              const std::string& note);
  void Text(const std::string& label, const std::string& text);
  // A selection outside the options shows `unlisted`.
  EScourPageRow& Choice(const std::string& label, const std::vector<std::string>& options,
                        int selected, const std::string& note, const std::string& unlisted = {});
  EScourPageRow& Integer(const std::string& label, int value, const std::string& note);
  EScourPageRow& Check(const std::string& label, bool checked);

  EScourPage Page(const std::array<int, 4>& columnWidths) &&;

 private:
  EScourPageRow& Add(PageRowKind kind, const std::string& label);

  bool m_si;
  std::vector<EScourPageRow> m_rows;
};

// The note of a D50 row: the method's lower limit (ft) in fixed notation with the
// decimals, in feet or, in SI, in metres: "0.0007 ft < D50", "0.0002 m < D50".
std::string D50RangeText(double minimum, bool si, int decimals);

// Row labels and texts that several pages share.
inline constexpr const char* kInputParameters = "Input Parameters";
inline constexpr const char* kResultsPending =
    "Results will be shown when all the input is entered";
inline constexpr const char* kD50BelowLimits =
    "Warning: the D50 is below the limits of this method";
inline constexpr const char* kZeroScourNote = "Negative values imply ‘zero’ scour depth";
// A method whose input check passed but whose computation gave no depth.
inline constexpr const char* kNoScourDepth =
    "Warning: no scour depth can be computed for these inputs";

}  // namespace BridgeScour
