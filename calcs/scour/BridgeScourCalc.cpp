/*
 * Ties the five scour components to one selected index and sends checks, computation, method
 * choice and notes to the component that index names. Compute runs the component's own check, then
 * the range check, then the calculation, and finally reports notes on the results. File input and
 * output go through one shared card table, in which each component reads and writes its own
 * sub-block. An index outside the five can be stored and read back, so each switch has to give it
 * an answer, and the input check is where it is refused.
 */
#include "calcs/scour/BridgeScourCalc.h"

#include "calcs/scour/AbutmentPage.h"
#include "calcs/scour/ContractionPage.h"
#include "calcs/scour/LongTermPage.h"
#include "calcs/scour/PierPage.h"
#include "calcs/scour/UnusualConditionsPage.h"
#include "core/CardTable.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"

namespace BridgeScour {

EBridgeScourCalc::EBridgeScourCalc() : ECopyableCalc(ZovCalcs::BRIDGESCOUR) {
  // A starting name only; the BRIDGESCOURNAME card is bound to the same member.
  m_name = "Bridge Scour Analysis";
}

// The range functions judge the component as it stands. CheckComponentInput should therefore run
// first, or the answer may rest on an outdated scour condition. An empty string does not prove the
// index valid: an index of 7 also gives one, and only CheckComponentInput turns it down.
std::string EBridgeScourCalc::RangeProblem() const {
  const bool si = KorvaneProject::EKorvaneProject::GetUnits();
  switch (m_componentIndex) {
    case kAbutment:
      return AbutmentRangeProblem(m_abutment, si);
    case kContraction:
      return ContractionRangeProblem(m_contraction, si);
    case kLongTerm:
      return LongTermRangeProblem(m_longTerm, si);
    case kPier:
      return PierRangeProblem(m_pier, si);
    case kSpecial:
      return SpecialRangeProblem(m_special, si);
    default:
      return std::string();
  }
}

// Not const, because a component's check may update its state. The false for an unknown index is
// what stops CheckInput and Compute from going on with it.
bool EBridgeScourCalc::CheckComponentInput() {
  switch (m_componentIndex) {
    case kAbutment:
      return m_abutment.CheckInput();
    case kContraction:
      return m_contraction.CheckInput();
    case kLongTerm:
      return m_longTerm.CheckInput();
    case kPier:
      return m_pier.CheckInput();
    case kSpecial:
      return m_special.CheckInput();
    default:
      return false;
  }
}

// The order of the operands matters: the component's check refreshes the state that RangeProblem
// reads, and a failed check skips the range test. No message is shown here, unlike in Compute.
bool EBridgeScourCalc::CheckInput() {
  return CheckComponentInput() && RangeProblem().empty();
}

bool EBridgeScourCalc::Compute() {
  // The component's check first: it brings up to date what decides the rows its method
  // shows (the contraction's scour condition), and so the inputs the range check takes.
  const bool checked = CheckComponentInput();
  // Tested before the result of the check, so that when both fail the user still gets a message
  // naming the input and not just a silent false.
  if (const std::string problem = RangeProblem(); !problem.empty()) {
    ZovCalcs::ShowMessageBox(problem,
                             ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
    return false;
  }
  // Inputs that are incomplete but within range end here without a message, as does an index
  // outside the components.
  if (!checked) {
    return false;
  }
  bool computed = false;
  switch (m_componentIndex) {
    case kAbutment:
      computed = m_abutment.Compute();
      break;
    case kContraction:
      computed = m_contraction.Compute();
      break;
    case kLongTerm:
      computed = m_longTerm.Compute();
      break;
    case kPier:
      computed = m_pier.Compute();
      break;
    // Stands for kSpecial alone: any index outside the five has already returned above, because
    // its check gave false. A sixth component would need its own case here, or it would compute
    // the special conditions.
    default:
      computed = m_special.Compute();
      break;
  }
  // A compute with messages (a batch run's) names what the page shows beside the results.
  if (computed) {
    // Read only after a successful compute, since the notes are drawn from the results it leaves
    // in the component.
    for (const std::string& note : ResultNotes()) {
      ZovCalcs::ShowMessageBox(note,
                               ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
    }
  }
  return computed;
}

std::vector<std::string> EBridgeScourCalc::ResultNotes() const {
  const bool si = KorvaneProject::EKorvaneProject::GetUnits();
  switch (m_componentIndex) {
    case kAbutment:
      return AbutmentResultNotes(m_abutment, si);
    case kContraction:
      return ContractionResultNotes(m_contraction, si);
    case kPier:
      return PierResultNotes(m_pier, si);
    case kSpecial:
      return SpecialResultNotes(m_special, si);
    // The long-term component lands here along with unknown indexes, so it yields no notes.
    default:
      return {};
  }
}

int EBridgeScourCalc::GetMethodIndex() const {
  switch (m_componentIndex) {
    case kAbutment:
      return m_abutment.m_methodIndex;
    case kContraction:
      return m_contraction.m_methodIndex;
    case kLongTerm:
      return m_longTerm.m_methodIndex;
    case kPier:
      return m_pier.m_methodIndex;
    case kSpecial:
      // The special component keeps its choice in m_caseIndex, which plays the part of the method
      // index here and in SetMethodIndex.
      return m_special.m_caseIndex;
    default:
      // 0 is also a valid method index, so a caller cannot tell an unknown component from the
      // first method by this value.
      return 0;
  }
}

// Stores the index without checking it against the method list. Each component holds its own, so
// switching to another component and back finds the earlier choice unchanged.
void EBridgeScourCalc::SetMethodIndex(const int& index) {
  switch (m_componentIndex) {
    case kAbutment:
      m_abutment.m_methodIndex = index;
      break;
    case kContraction:
      m_contraction.m_methodIndex = index;
      break;
    case kLongTerm:
      m_longTerm.m_methodIndex = index;
      break;
    case kPier:
      m_pier.m_methodIndex = index;
      break;
    case kSpecial:
      m_special.m_caseIndex = index;
      break;
    default:
      break;
  }
}

std::vector<std::string> EBridgeScourCalc::GetMethodNames() const {
  switch (m_componentIndex) {
    case kAbutment:
      return m_abutment.GetMethodNames();
    case kContraction:
      return m_contraction.GetMethodNames();
    case kLongTerm:
      return m_longTerm.GetMethodNames();
    case kPier:
      return m_pier.GetMethodNames();
    case kSpecial:
      return m_special.GetMethodNames();
    default:
      return {};
  }
}

namespace {

// A component, which writes its whole sub-block and reads it after its opening line.
template <typename Component>
KeywordCards::CardField<EBridgeScourCalc> ComponentCard(const char* keyword,
                                                        Component EBridgeScourCalc::*component) {
  // The member pointer is captured by value because the lambdas live on in the static table, long
  // after this call has returned. The calculator itself arrives as an argument on each read or
  // write, so the card is bound to no instance.
  return KeywordCards::KeywordAlone<EBridgeScourCalc>(
      {keyword,
       [component](EBridgeScourCalc& calc, KeywordCards::Card&, std::FILE* in) {
         return (calc.*component).ReadFromFile(in);
       },
       [component](const EBridgeScourCalc& calc, const KeywordCards::CardLayout&, std::FILE* out) {
         return (calc.*component).WriteToFile(out);
       }});
}

}  // namespace

const KeywordCards::CardTable<EBridgeScourCalc>& EBridgeScourCalc::Cards() {
  using namespace KeywordCards;
  using Calc = EBridgeScourCalc;
  // The tab of the name, notes and location belongs to their keyword's 20 characters.
  const CardLayout tabbed{"\t", 20, true};
  // Built on the first call and shared by all instances. Reading and writing use the same entries,
  // so a keyword changed here changes for both, and files saved under the old keyword are
  // affected.
  static const CardTable<Calc> table(
      CardLayout{},
      {GuidCard<Calc>("BRIDGESCOURGUID"),
       WithLayout(TextCard<Calc>("BRIDGESCOURNAME", &Calc::m_name), tabbed),
       WithLayout(NotesCard<Calc>("BRIDGESCOURNOTES", &Calc::m_notes), tabbed),
       // Kept as read, even outside the components: the input check refuses it.
       WithLayout(IntCard("BRIDGESCOURLOCATION", &Calc::m_componentIndex), tabbed),
       ComponentCard("ABUTMENT", &Calc::m_abutment),
       ComponentCard("CONTRACTION", &Calc::m_contraction),
       ComponentCard("LONGTERM", &Calc::m_longTerm), ComponentCard("PIER", &Calc::m_pier),
       ComponentCard("SPECIAL", &Calc::m_special)});
  return table;
}

bool EBridgeScourCalc::WriteToFile(std::FILE* out) const {
  bool ok = KeywordCards::WriteText("\nBRIDGESCOURCALC\n", out);
  // The call stands to the left of && so that it runs even after an earlier failure; swapping the
  // operands would drop the cards, and below it the closing line, once ok is false.
  ok = Cards().Write(*this, out) && ok;
  ok = KeywordCards::WriteText("\nENDBRIDGESCOURCALC\n", out) && ok;
  // Adds any error already recorded on the stream, which may come from before this block.
  return ok && !std::ferror(out);
}

bool EBridgeScourCalc::ReadFromFile(std::FILE* in) {
  // Older blocks carry no notes.
  m_notes.clear();
  // A sub-block that ends with the file ends the block.
  const bool complete = Cards().Read(*this, in, "ENDBRIDGESCOURCALC");
  // The component in use: its inputs read outside their ranges are kept and noted.
  switch (m_componentIndex) {
    // Only the selected component is examined; values out of range in the other four pass without
    // a note.
    case kAbutment:
      NoteAbutmentOutOfRange(m_abutment);
      break;
    case kContraction:
      NoteContractionOutOfRange(m_contraction);
      break;
    case kLongTerm:
      NoteLongTermOutOfRange(m_longTerm);
      break;
    case kPier:
      NotePierOutOfRange(m_pier);
      break;
    case kSpecial:
      NoteSpecialOutOfRange(m_special);
      break;
    default:
      break;
  }
  // Returned after the notes, so a block cut short by the end of the file still has its values
  // examined.
  return complete;
}

}  // namespace BridgeScour
