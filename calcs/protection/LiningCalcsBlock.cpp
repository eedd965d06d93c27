// The channel lining analysis's block of the project file, LININGCALC ... ENDLININGCALC,
// with the four lining blocks and the own channel's block nested in it.
#include <algorithm>

#include "calcs/protection/LiningCalcs.h"
#include "core/KeywordCards.h"
#include "core/KeywordTables.h"
#include "core/TextHelpers.h"

namespace LiningCalcs {

namespace {

enum BlockCode : unsigned {
  kNameCode = 0,
  kNotesCode = 1,
  kTypeCode = 2,
  kSelMethodCode = 3,
  kSelChannelCode = 4,
  kChannelCalcCode = 10,
  kRiprapCode = 25,
  kVegetationCode = 28,
  kRecpCode = 35,
  kGabionCode = 43,
  kGuidCode = 46,
  kEndCode = 47,
  kSelChannelGuidCode = 49,
};

}  // namespace

bool ELiningCalcs::WriteToFile(std::FILE* out) const {
  using namespace KeywordCards;
  bool ok = WriteText("\nLININGCALC\n", out);
  ok = WriteStringCard("LININGNAME", m_name, out) && ok;
  ok = WriteStringCard("LININGNOTES", m_notes, out) && ok;
  ok = WriteIntCard("LININGTYPE", m_liningType, out) && ok;
  ok = WriteIntCard("SELMETHOD", m_selMethod, out) && ok;
  ok = WriteIntCard("SELCHANNEL", m_selChannel, out) && ok;
  // The project channel in use by GUID: its position alone changes when the list does.
  if (m_selChannel >= kFirstProjectChannel && !m_selChannelGuid.empty()) {
    ok = WriteCard("SELCHANNELGUID", m_selChannelGuid, out) && ok;
  }
  ok = m_riprap.WriteToFile(out) && ok;
  ok = m_vegetation.WriteToFile(out) && ok;
  ok = m_recp.WriteToFile(out) && ok;
  ok = m_gabion.WriteToFile(out) && ok;
  ok = m_channel.WriteToFile(out) && ok;
  ok = WriteCard("LININGGUID", GetGuidText(), out) && ok;
  return WriteText("ENDLININGCALC\n", out) && ok;
}

bool ELiningCalcs::ReadFromFile(std::FILE* in) {
  return KeywordCards::ReadBlock(
      in, KeywordTables::MapLiningKeyword, kEndCode, [&](unsigned code, KeywordCards::Card& card) {
        switch (code) {
          case kNameCode:
            m_name = KeywordCards::ReadQuotedValue(card.value, in);
            break;
          case kNotesCode:
            m_notes = KeywordCards::ReadQuotedValue(card.value, in);
            break;
          case kTypeCode:
            m_liningType = TextHelpers::ParseLeadingInt(card.value);
            break;
          case kSelMethodCode:
            m_selMethod = TextHelpers::ParseLeadingInt(card.value);
            break;
          case kSelChannelCode:
            m_selChannel = std::max(0, TextHelpers::ParseLeadingInt(card.value));
            break;
          case kSelChannelGuidCode:
            m_selChannelGuid = card.firstWord;
            break;
          case kChannelCalcCode:
            m_channel.ReadFromFile(in);
            break;
          case kRiprapCode:
            m_riprap.ReadFromFile(in);
            break;
          case kVegetationCode:
            m_vegetation.ReadFromFile(in);
            break;
          case kRecpCode:
            m_recp.ReadFromFile(in);
            break;
          case kGabionCode:
            m_gabion.ReadFromFile(in);
            break;
          case kGuidCode:
            SetGuidText(card.firstWord);
            break;
          default:
            break;
        }
        return true;
      });
}

}  // namespace LiningCalcs
