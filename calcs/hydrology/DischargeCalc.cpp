#include "calcs/hydrology/DischargeCalc.h"

#include "core/KeywordCards.h"
#include "core/KeywordTables.h"
#include "core/MessageReporter.h"
#include "core/TextHelpers.h"

namespace DischargeCalcs {
namespace {

static_assert(kEndDischargeCalc + 1 == KeywordTables::kDischargeKeywordOtherCode,
              "the codes follow the outflow-structure keyword table");

struct BlockKeywords {
  const char* opening;
  const char* end;
};

// By kind, in code order.
constexpr BlockKeywords kBlocks[] = {
    {"KNOWN", "ENDKNOWNDISCHARGE"}, {"WEIR", "ENDWEIRDISCHARGE"}, {"OUTLET", "ENDOUTLET"},
    {"STANDPIPE", "ENDSTANDPIPE"},  {"RISER", "ENDRISER"},
};

bool IsKind(int dischargeType) {
  return dischargeType >= kKnownDischarge && dischargeType <= kRiser;
}

}  // namespace

std::string DischargeBlockKeyword(int dischargeType) {
  return IsKind(dischargeType) ? kBlocks[dischargeType].opening : std::string();
}

EDischargeCalc::EDischargeCalc(int dischargeType) : m_dischargeType(dischargeType) {}

bool EDischargeCalc::Validate() const {
  return true;
}

bool EDischargeCalc::RefuseInput(const std::string& message) const {
  ZovCalcs::ShowMessageBox(message + m_name,
                           ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
  return false;
}

double EDischargeCalc::DepthOver(double elevation, double height) const {
  return elevation - height - m_baseElevation;
}

bool EDischargeCalc::ReadFromFile(std::FILE* in) {
  StartBlock();
  KeywordCards::Card card;
  while (KeywordCards::ReadCard(in, card)) {
    const unsigned code = KeywordTables::MapDischargeKeyword(card.keyword);
    if (code == KeywordTables::kDischargeKeywordOtherCode) {
      return false;
    }
    if (code == EndCode()) {
      return true;
    }
    if (code == kName) {
      m_name = KeywordCards::ReadQuotedValue(card.value, in);
    } else if (code == kBaseElev) {
      m_baseElevation = TextHelpers::ParseLeadingDouble(card.firstWord);
    } else {
      ReadOwnCard(code, card, in);
    }
  }
  return false;
}

bool EDischargeCalc::WriteToFile(std::FILE* out) const {
  if (!IsKind(m_dischargeType)) {
    return false;
  }
  bool ok = KeywordCards::WriteTextLine(kBlocks[m_dischargeType].opening, out);
  ok = KeywordCards::WriteStringCard("NAME", m_name, out) && ok;
  ok = KeywordCards::WriteDoubleCard("BASEELEV", m_baseElevation, out) && ok;
  ok = WriteOwnCards(out) && ok;
  return KeywordCards::WriteTextLine(kBlocks[m_dischargeType].end, out) && ok;
}

}  // namespace DischargeCalcs
