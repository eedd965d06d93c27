// The line forms of the riprap section: every line is a paragraph, in both document
// formats. A value prints with the decimals of its field in the riprap or filter dialog
// (the riprap dialog's three unless given), converted from the U.S. to the SI label of its
// unit entry in an SI report. Lines of entered values print them as their fields show them,
// from their declarations.
#pragma once

#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/CardTable.h"
#include "core/InputField.h"
#include "core/ShownQuantity.h"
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
  // A declared input of the owner (or of a structure derived from it): its report label, its
  // value as shown in its unit at its decimals (converted in an SI report) and its unit word,
  // which follows the number directly where it goes on from it (a ratio's ":1 (H:V)").
  template <typename Owner>
  void Input(const KeywordCards::InputField<Owner>& input,
             const std::type_identity_t<Owner>& owner) {
    const KeywordCards::ShownQuantity line = KeywordCards::ReportLine(input, owner, IsSI());
    Paragraph(line.label + ": " + NumberText(line.value, line.decimals, m_kind) +
              UnitAfter(line.unit) + NoteOf(&input));
  }
  // A declared result of the owner: its label, its number as its grid row shows it and its
  // unit's word.
  template <typename Result, typename Owner>
  void ResultLine(const Result& result, const Owner& owner) {
    const KeywordCards::ShownQuantity line = KeywordCards::ReportLine(result, owner, IsSI());
    Paragraph(line.label + ": " + KeywordCards::ResultNumber(line) + UnitAfter(line.unit));
  }
  // The lines of the declared inputs of the list, in its order.
  template <typename Owner, typename List>
  void Inputs(const List& inputs, const Owner& owner) {
    for (const KeywordCards::InputField<Owner>* input : inputs) {
      Input(*input, owner);
    }
  }
  // label and value, without a unit.
  void Number(const std::string& label, double value, int decimals = kDecimals);

  // Notes, each printed beside the line of the declared input it is given for, until others
  // replace them.
  void NoteBeside(std::vector<std::pair<const void*, std::string>> inputNotes) {
    m_notes = std::move(inputNotes);
  }

 private:
  // " (note)" when a note is given for the declaration, else nothing.
  std::string NoteOf(const void* declaration) const;
  // The unit word after a number: after a blank, or directly where it goes on from the number.
  static std::string UnitAfter(const std::string& word);

  EReportGenerator& m_report;
  ValueKind m_kind;
  std::vector<std::pair<const void*, std::string>> m_notes;
};

}  // namespace Report
