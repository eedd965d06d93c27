/*
 * Gives the project tests a calculator that writes and reads its block as keyword cards, framed by
 * the keywords of its type's registry entry. CopyImages and RelinkImages just record what they
 * were given or saw, for a test to inspect. The registering functions copy an existing entry and
 * change its factory alone, so the types must be registered before they run.
 */
#include "tests/common/TestCalculators.h"

#include "core/CalculatorRegistry.h"
#include "core/KeywordCards.h"
#include "core/TextHelpers.h"

namespace TestSupport {

ETestCalc::ETestCalc(int typeId) : ECopyableCalc(typeId) {}

bool ETestCalc::WriteToFile(std::FILE* out) const {
  if (m_refuseToWrite) {
    return false;
  }
  const ZovCalcs::CalculatorTypeEntry* entry = ZovCalcs::FindCalculatorType(GetCalcType());
  bool ok = KeywordCards::WriteTextLine(entry->blockKeyword, out);
  // The write stands before "&& ok", so the later cards and the end keyword are still attempted
  // after a failure.
  ok = KeywordCards::WriteStringCard("TESTNAME", m_name, out) && ok;
  ok = KeywordCards::WriteDoubleCard("TESTFLOW", m_flow, out) && ok;
  ok = KeywordCards::WriteStringCard("PHOTO", m_photo, out) && ok;
  ok = KeywordCards::WriteCard("TESTGUID", GetGuidText(), out) && ok;
  return KeywordCards::WriteTextLine(entry->endKeyword, out) && ok;
}

bool ETestCalc::ReadFromFile(std::FILE* in) {
  const std::string endKeyword = ZovCalcs::FindCalculatorType(GetCalcType())->endKeyword;
  KeywordCards::Card card;
  while (KeywordCards::ReadCard(in, card)) {
    // The end keyword matches in any case, the cards below only exactly; other cards are skipped.
    if (TextHelpers::EqualsNoCase(card.keyword, endKeyword)) {
      return true;
    }
    if (card.keyword == "TESTNAME") {
      m_name = KeywordCards::ReadQuotedValue(card.value, in);
    } else if (card.keyword == "TESTFLOW") {
      m_flow = TextHelpers::ParseLeadingDouble(card.firstWord);
    } else if (card.keyword == "PHOTO") {
      m_photo = KeywordCards::ReadQuotedValue(card.value, in);
    } else if (card.keyword == "TESTGUID") {
      SetGuidText(card.firstWord);
    }
  }
  // The input ended before the end keyword; values already read stay set.
  return false;
}

bool ETestCalc::CopyImages(const std::string& imagesFolderName) {
  m_copiedInto.push_back(imagesFolderName);
  return true;
}

bool ETestCalc::RelinkImages() {
  m_relinkedPhotos.push_back(m_photo);
  return true;
}

void RegisterTestCalculators() {
  for (const int type : {ZovCalcs::CHANNEL, ZovCalcs::WEIR, ZovCalcs::CURB}) {
    ZovCalcs::CalculatorTypeEntry entry = *ZovCalcs::FindCalculatorType(type);
    entry.factory = [type] { return std::make_unique<ETestCalc>(type); };
    ZovCalcs::RegisterCalculatorType(entry);
  }
}

void RegisterKindWithoutFactory(int typeId) {
  ZovCalcs::CalculatorTypeEntry entry = *ZovCalcs::FindCalculatorType(typeId);
  entry.factory = nullptr;
  ZovCalcs::RegisterCalculatorType(entry);
}

}  // namespace TestSupport
