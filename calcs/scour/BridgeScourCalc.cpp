#include "calcs/scour/BridgeScourCalc.h"

#include "calcs/scour/ScourBlockIO.h"
#include "core/KeywordCards.h"
#include "core/KeywordTables.h"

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

bool EBridgeScourCalc::WriteToFile(std::FILE* out) const {
  bool ok = KeywordCards::WriteText("\nBRIDGESCOURCALC\n", out);
  ok = KeywordCards::WriteCard("BRIDGESCOURGUID", GetGuidText(), out) && ok;
  ok = KeywordCards::WriteStringCard("\tBRIDGESCOURNAME", m_name, out) && ok;
  ok = KeywordCards::WriteStringCard("\tBRIDGESCOURNOTES", m_notes, out) && ok;
  ok = KeywordCards::WriteIntCard("\tBRIDGESCOURLOCATION", m_componentIndex, out) && ok;
  ok = m_abutment.WriteToFile(out) && ok;
  ok = m_contraction.WriteToFile(out) && ok;
  ok = m_longTerm.WriteToFile(out) && ok;
  ok = m_pier.WriteToFile(out) && ok;
  ok = m_special.WriteToFile(out) && ok;
  ok = KeywordCards::WriteText("\nENDBRIDGESCOURCALC\n", out) && ok;
  return ok && !std::ferror(out);
}

bool EBridgeScourCalc::ReadFromFile(std::FILE* in) {
  // Older blocks carry no notes.
  m_notes.clear();
  KeywordCards::Card card;
  while (KeywordCards::ReadCard(in, card)) {
    // A sub-block that ends with the file ends the block.
    bool subBlockComplete = true;
    switch (KeywordTables::MapBridgeScourKeyword(card.keyword)) {
      case kNameCode:
        m_name = KeywordCards::ReadQuotedValue(card.value, in);
        break;
      case kNotesCode:
        m_notes = KeywordCards::ReadQuotedValue(card.value, in);
        break;
      case kGuidCode:
        SetGuidText(card.firstWord);
        break;
      case kLocationCode:
        m_componentIndex = CardInt(card);
        break;
      case kAbutmentCode:
        subBlockComplete = m_abutment.ReadFromFile(in);
        break;
      case kContractionCode:
        subBlockComplete = m_contraction.ReadFromFile(in);
        break;
      case kLongTermCode:
        subBlockComplete = m_longTerm.ReadFromFile(in);
        break;
      case kPierCode:
        subBlockComplete = m_pier.ReadFromFile(in);
        break;
      case kSpecialCode:
        subBlockComplete = m_special.ReadFromFile(in);
        break;
      case kEndBridgeScourCalcCode:
        return true;
      default:
        break;
    }
    if (!subBlockComplete) {
      return false;
    }
  }
  return false;
}

}  // namespace BridgeScour
