// The line forms of the riprap section: every line is a paragraph, in both document
// formats. A value prints with the decimals of its field in the riprap or filter dialog
// (the riprap dialog's three unless given), converted from the U.S. to the SI label of its
// unit entry in an SI report. Lines of entered values print them as their fields show them.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "core/CardTable.h"
#include "core/InputField.h"
#include "report/ReportGenerator.h"

namespace Report {

class RiprapLines {
 public:
  static constexpr int kDecimals = 3;

  explicit RiprapLines(EReportGenerator& report, ValueKind kind = ValueKind::kResult)
      : m_report(report), m_kind(kind) {}

  EReportGenerator& Report() { return m_report; }
  EReportEngine& Engine() { return m_report.Engine(); }
  bool IsSI() const { return m_report.IsSI(); }

  void HeadingState();
  void BodyState();
  // A heading: the heading state, the paragraph, the body state.
  void Heading(const std::string& text) { m_report.WriteHeading(text); }
  void Paragraph(const std::string& text) { m_report.WriteParagraph(text); }
  // The text of a selector's value; "(unknown code 9)" for a code outside the list.
  template <std::size_t Count>
  void Selector(const char* const (&texts)[Count], int index) {
    Paragraph(NameFromList(texts, index, KeywordCards::UnknownCodeText(index)));
  }

  // label, value, a blank and the unit label of the entry; the value is held in the
  // entry's U.S. unit.
  void Value(const std::string& label, double usValue, int entry, int decimals = kDecimals);
  // A declared input of the owner: its report label, its value in its unit at its decimals
  // (converted in an SI report) and its unit word.
  template <typename Owner>
  void Input(const KeywordCards::InputField<Owner>& input, const Owner& owner) {
    const DisplayUnit unit = input.Unit();
    const bool si = IsSI();
    const double stored = input.Value(owner);
    const double shown =
        *unit.usConvert != '\0' ? m_report.Shown(stored, unit.usConvert, unit.siConvert) : stored;
    const std::string word = si ? unit.siText : unit.usText;
    const std::string label = std::string(input.ReportLabel(si)) + ": ";
    Paragraph(label + NumberText(shown, input.DecimalsShown(si), m_kind) +
              (word.empty() ? std::string() : " " + word) + NoteOf(label));
  }
  // The lines of the declared inputs of the list, in its order.
  template <typename Owner, typename List>
  void Inputs(const List& inputs, const Owner& owner) {
    for (const KeywordCards::InputField<Owner>* input : inputs) {
      Input(*input, owner);
    }
  }
  // A particle size held in ft printed in inches (mm in SI).
  void SizeFromFeet(const std::string& label, double feet);
  // label and value, without a unit.
  void Number(const std::string& label, double value, int decimals = kDecimals);
  // label, value, a blank and a unit that is the same in both unit systems.
  void Quoted(const std::string& label, double value, const std::string& unit);
  // A horizontal-to-vertical ratio.
  void Ratio(const std::string& label, double ratio);

  // Notes, each printed beside the value or number of the line whose label is its caption
  // and ": " (in any case), until others replace them.
  void NoteBeside(std::vector<std::pair<std::string, std::string>> captionNotes) {
    m_notes = std::move(captionNotes);
  }

 private:
  // " (note)" when a note names the label, else nothing.
  std::string NoteOf(const std::string& label) const;

  EReportGenerator& m_report;
  ValueKind m_kind;
  std::vector<std::pair<std::string, std::string>> m_notes;
};

}  // namespace Report
