// The channel lining analysis's block of the project file, LININGCALC ... ENDLININGCALC,
// with the four lining blocks and the own channel's block nested in it, and the n that own
// channel was entered with while it holds the lining's.
#include <algorithm>

#include "calcs/channel/ChannelRanges.h"
#include "calcs/protection/LiningCalcs.h"
#include "calcs/protection/LiningRanges.h"

namespace LiningCalcs {

const KeywordCards::CardTable<ELiningCalcs>& ELiningCalcs::Cards() {
  using namespace KeywordCards;
  using Calc = ELiningCalcs;
  static const CardTable<Calc> table(
      CardLayout{},
      {TextCard<Calc>("LININGNAME", &Calc::m_name), NotesCard<Calc>("LININGNOTES", &Calc::m_notes),
       KeptChoiceCard<Calc>("LININGTYPE", &Calc::m_liningType, LINING_TYPE_COUNT),
       IntCard("SELMETHOD", &Calc::m_selMethod),
       ValueCard<Calc, int>(
           "SELCHANNEL", &Calc::m_selChannel,
           [](const Card& card) { return std::max(0, CardInt(card)); }, TextHelpers::IntToText),
       SourceGuidCard("SELCHANNELGUID", &Calc::m_selChannelGuid, &Calc::m_selChannel,
                      kFirstProjectChannel, &Calc::m_selChannelGuidRead),
       OwnBlockCard("RIPRAPLINING", &Calc::m_riprap),
       OwnBlockCard("VEGLINING", &Calc::m_vegetation), OwnBlockCard("RECPLINING", &Calc::m_recp),
       OwnBlockCard("GABIONLINING", &Calc::m_gabion), OwnBlockCard("CHANNELCALC", &Calc::m_channel),
       WrittenWhen(RangedCard("ENTEREDMANNINGS", &Calc::m_enteredChannelN,
                              ChannelRanges::kChannelManningsN),
                   [](const Calc& calc) { return calc.OwnChannelHoldsLiningN(); }),
       GuidCard<Calc>("LININGGUID")});
  return table;
}

bool ELiningCalcs::WriteToFile(std::FILE* out) const {
  const bool ok = KeywordCards::WriteText("\n", out);
  return Cards().WriteBlock(*this, "", "LININGCALC", "ENDLININGCALC", out) && ok;
}

bool ELiningCalcs::ReadFromFile(std::FILE* in) {
  m_enteredChannelN = 0.0;
  m_linedChannelN = 0.0;
  const bool complete = Cards().Read(*this, in, "ENDLININGCALC");
  // The own channel beside an entered n holds the lining's; without one (an older file) its
  // n counts as entered.
  if (m_enteredChannelN > 0.0)
    m_linedChannelN = m_channel.GetManningsN();
  Cards().NoteValuesOutOfRange(*this);
  LiningRanges::NoteChosenLiningOutOfRange(*this);
  return complete;
}

std::string ELiningCalcs::ChoiceOutOfList() {
  std::string message = Cards().ChoiceOutOfList(*this);
  if (const ELiningBaseCalcs* lining = SelectedLining(); message.empty() && lining != nullptr) {
    message = lining->ChoiceOutOfList();
  }
  return message;
}

}  // namespace LiningCalcs
