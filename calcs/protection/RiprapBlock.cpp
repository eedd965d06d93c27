// The riprap analysis's block of the project file, RIPRAPCALC ... ENDRIPRAPCALC, with
// the structure blocks, the own channel and weir and the filter block nested in it.
#include "calcs/protection/RiprapCalcs.h"
#include "calcs/protection/RiprapCards.h"
#include "calcs/protection/RiprapKeywords.h"
#include "core/KeywordCards.h"

namespace RiprapCalcs {

bool ERiprapCalcs::WriteStructureBlocks(std::FILE* out) const {
  bool ok = m_revetment.WriteToFile(out);
  ok = m_pier.WriteToFile(out) && ok;
  ok = m_abutment.WriteToFile(out) && ok;
  ok = m_spur.WriteToFile(out) && ok;
  ok = m_embankment.WriteToFile(out) && ok;
  ok = m_culvertApron.WriteToFile(out) && ok;
  ok = m_bottomlessCulvert.WriteToFile(out) && ok;
  ok = m_waveAttack.WriteToFile(out) && ok;
  ok = m_bendway.WriteToFile(out) && ok;
  return m_checkDamsDrop.WriteToFile(out) && ok;
}

bool ERiprapCalcs::WriteToFile(std::FILE* out) const {
  using namespace KeywordCards;
  bool ok = WriteText("\nRIPRAPCALC\n", out);
  ok = WriteStringCard("RIPRAPNAME", m_name, out) && ok;
  ok = WriteStringCard("RIPRAPNOTES", m_notes, out) && ok;
  ok = WriteIntCard("STRUCTURETYPE", m_structureType, out) && ok;
  ok = WriteIntCard("SELMETHOD", m_selMethod, out) && ok;
  ok = WriteIntCard("SELCHANNEL", m_selChannel, out) && ok;
  ok = WriteIntCard("SELWEIR", m_selWeir, out) && ok;
  // The project analyses in use by GUID: the position alone changes when the list does.
  if (m_selChannel >= kFirstProjectSource && !m_selChannelGuid.empty()) {
    ok = WriteCard("SELCHANNELGUID", m_selChannelGuid, out) && ok;
  }
  if (m_selWeir >= kFirstProjectSource && !m_selWeirGuid.empty()) {
    ok = WriteCard("SELWEIRGUID", m_selWeirGuid, out) && ok;
  }
  ok = WriteStructureBlocks(out) && ok;
  ok = m_channel.WriteToFile(out) && ok;
  ok = m_weir.WriteToFile(out) && ok;
  ok = m_filter.WriteToFile(out) && ok;
  ok = WriteCard("RIPRAPGUID", GetGuidText(), out) && ok;
  return WriteText("ENDRIPRAPCALC\n", out) && ok;
}

bool ERiprapCalcs::ReadFromFile(std::FILE* in) {
  using namespace Keyword;
  const auto readCard = [this, in](unsigned code, const KeywordCards::Card& card) {
    std::string value = card.value;
    switch (code) {
      case RIPRAPNAME:
        m_name = KeywordCards::ReadQuotedValue(value, in);
        break;
      case RIPRAPNOTES:
        m_notes = KeywordCards::ReadQuotedValue(value, in);
        break;
      case STRUCTURETYPE:
        m_structureType = CardInt(card);
        break;
      case SELMETHOD:
        m_selMethod = CardInt(card);
        break;
      case SELCHANNEL:
        m_selChannel = CardInt(card);
        break;
      case SELWEIR:
        m_selWeir = CardInt(card);
        break;
      case SELCHANNELGUID:
        m_selChannelGuid = card.firstWord;
        break;
      case SELWEIRGUID:
        m_selWeirGuid = card.firstWord;
        break;
      case CHANNELCALC:
        m_channel.ReadFromFile(in);
        break;
      case WEIRCALC:
        m_weir.ReadFromFile(in);
        break;
      case Keyword::REVETMENT:
        m_revetment.ReadFromFile(in);
        break;
      case Keyword::PIER:
        m_pier.ReadFromFile(in);
        break;
      case ABUT:
        m_abutment.ReadFromFile(in);
        break;
      case Keyword::SPUR:
        m_spur.ReadFromFile(in);
        break;
      case EMBANK:
        m_embankment.ReadFromFile(in);
        break;
      case CULVERTAPRON:
        m_culvertApron.ReadFromFile(in);
        break;
      case CULVERTBOTTOMLESS:
        m_bottomlessCulvert.ReadFromFile(in);
        break;
      case WAVEATTACK:
        m_waveAttack.ReadFromFile(in);
        break;
      case Keyword::BENDWAY:
        m_bendway.ReadFromFile(in);
        break;
      case CHECKDAMSDROP:
        m_checkDamsDrop.ReadFromFile(in);
        break;
      case RIPRAPGUID:
        SetGuidText(card.firstWord);
        break;
      case FILTER:
        m_filter.ReadFromFile(in);
        break;
      default:
        break;
    }
  };
  return ReadRiprapCards(in, ENDRIPRAPCALC, readCard);
}

}  // namespace RiprapCalcs
