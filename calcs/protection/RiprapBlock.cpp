// The riprap analysis's block of the project file, RIPRAPCALC ... ENDRIPRAPCALC, with
// the structure blocks, the own channel and weir and the filter block nested in it.
#include "calcs/protection/RiprapCalcs.h"

namespace RiprapCalcs {

const KeywordCards::CardTable<ERiprapCalcs>& ERiprapCalcs::Cards() {
  using namespace KeywordCards;
  using Calc = ERiprapCalcs;
  static const CardTable<Calc> table(
      CardLayout{},
      {TextCard<Calc>("RIPRAPNAME", &Calc::m_name), NotesCard<Calc>("RIPRAPNOTES", &Calc::m_notes),
       // A type outside the list is kept as stored: no structure computes for it.
       IntCard("STRUCTURETYPE", &Calc::m_structureType), IntCard("SELMETHOD", &Calc::m_selMethod),
       SourcePositionCard(IntCard("SELCHANNEL", &Calc::m_selChannel), &Calc::m_selChannelRead),
       SourcePositionCard(IntCard("SELWEIR", &Calc::m_selWeir), &Calc::m_selWeirRead),
       SourceGuidCard("SELCHANNELGUID", &Calc::m_selChannelGuid, &Calc::m_selChannel,
                      kFirstProjectSource, &Calc::m_selChannelGuidRead),
       SourceGuidCard("SELWEIRGUID", &Calc::m_selWeirGuid, &Calc::m_selWeir, kFirstProjectSource,
                      &Calc::m_selWeirGuidRead),
       // Which source the embankment's discharge was taken from, and a source deleted
       // under the values taken from it.
       SetFlagCard("EMBANKQFROMCHANNEL", &Calc::m_dischargeFromChannel),
       SetFlagCard("SELCHANNELDELETED", &Calc::m_channelSourceDeleted),
       SetFlagCard("SELWEIRDELETED", &Calc::m_weirSourceDeleted),
       KorvaneProject::LostPositionCard("SELCHANNELLOST", &Calc::m_lostChannelPosition,
                                        &Calc::m_channelSourceDeleted),
       KorvaneProject::LostPositionCard("SELWEIRLOST", &Calc::m_lostWeirPosition,
                                        &Calc::m_weirSourceDeleted),
       OwnBlockCard("REVETMENT", &Calc::m_revetment), OwnBlockCard("PIER", &Calc::m_pier),
       OwnBlockCard("ABUT", &Calc::m_abutment), OwnBlockCard("SPUR", &Calc::m_spur),
       OwnBlockCard("EMBANK", &Calc::m_embankment),
       OwnBlockCard("CULVERTAPRON", &Calc::m_culvertApron),
       OwnBlockCard("CULVERTBOTTOMLESS", &Calc::m_bottomlessCulvert),
       OwnBlockCard("WAVEATTACK", &Calc::m_waveAttack), OwnBlockCard("BENDWAY", &Calc::m_bendway),
       OwnBlockCard("CHECKDAMSDROP", &Calc::m_checkDamsDrop),
       OwnAnalysisBlockCard("CHANNELCALC", &Calc::m_channel, &Calc::m_ownChannelGuidRead),
       OwnAnalysisBlockCard("WEIRCALC", &Calc::m_weir, &Calc::m_ownWeirGuidRead),
       OwnBlockCard("FILTER", &Calc::m_filter), GuidCard<Calc>("RIPRAPGUID")});
  return table;
}

bool ERiprapCalcs::WriteToFile(std::FILE* out) const {
  const bool ok = KeywordCards::WriteText("\n", out);
  return Cards().WriteBlock(*this, "", "RIPRAPCALC", "ENDRIPRAPCALC", out) && ok;
}

bool ERiprapCalcs::ReadFromFile(std::FILE* in) {
  const bool complete = Cards().Read(*this, in, "ENDRIPRAPCALC");
  NoteValuesOutOfRange();
  return complete;
}

}  // namespace RiprapCalcs
