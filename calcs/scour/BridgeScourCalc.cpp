#include "calcs/scour/BridgeScourCalc.h"

#include "core/CardTable.h"

namespace BridgeScour {

EBridgeScourCalc::EBridgeScourCalc() : ECopyableCalc(ZovCalcs::BRIDGESCOUR) {
  m_name = "Bridge Scour Analysis";
}

bool EBridgeScourCalc::CheckInput() {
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

bool EBridgeScourCalc::Compute() {
  if (!CheckInput()) {
    return false;
  }
  switch (m_componentIndex) {
    case kAbutment:
      return m_abutment.Compute();
    case kContraction:
      return m_contraction.Compute();
    case kLongTerm:
      return m_longTerm.Compute();
    case kPier:
      return m_pier.Compute();
    default:
      return m_special.Compute();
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
      return m_special.m_caseIndex;
    default:
      return 0;
  }
}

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
  return {keyword,
          [component](EBridgeScourCalc& calc, KeywordCards::Card&, std::FILE* in) {
            return (calc.*component).ReadFromFile(in);
          },
          [component](const EBridgeScourCalc& calc, const KeywordCards::CardLayout&,
                      std::FILE* out) { return (calc.*component).WriteToFile(out); }};
}

}  // namespace

const KeywordCards::CardTable<EBridgeScourCalc>& EBridgeScourCalc::Cards() {
  using namespace KeywordCards;
  using Calc = EBridgeScourCalc;
  // The tab of the name, notes and location belongs to their keyword's 20 characters.
  const CardLayout tabbed{"\t", 20, true};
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
  ok = Cards().Write(*this, out) && ok;
  ok = KeywordCards::WriteText("\nENDBRIDGESCOURCALC\n", out) && ok;
  return ok && !std::ferror(out);
}

bool EBridgeScourCalc::ReadFromFile(std::FILE* in) {
  // Older blocks carry no notes.
  m_notes.clear();
  // A sub-block that ends with the file ends the block.
  return Cards().Read(*this, in, "ENDBRIDGESCOURCALC");
}

}  // namespace BridgeScour
