// The channel lining analysis's block of the project file, LININGCALC ... ENDLININGCALC,
// with the four lining blocks and the own channel's block nested in it, and the n that own
// channel (and each station of its cross section) was entered with while it holds the lining's.
#include <algorithm>

#include "calcs/channel/ChannelRanges.h"
#include "calcs/protection/LiningCalcs.h"
#include "calcs/protection/LiningRanges.h"
#include "core/CardReadReport.h"
#include "core/TextHelpers.h"
#include "core/ValueRange.h"

namespace LiningCalcs {

namespace {

// The n that each station of the own cross section was entered with, while they hold the
// lining's.
constexpr const char* kEnteredStationN = "ENTEREDSTATIONN";

}  // namespace

const KeywordCards::CardTable<ELiningCalcs>& ELiningCalcs::Cards() {
  using namespace KeywordCards;
  using Calc = ELiningCalcs;
  static const CardTable<Calc> table(
      CardLayout{},
      {TextCard<Calc>("LININGNAME", &Calc::m_name),
       NotesCard<Calc>("LININGNOTES", &Calc::m_notes),
       KeptChoiceCard<Calc>("LININGTYPE", &Calc::m_liningType, LINING_TYPE_COUNT),
       IntCard("SELMETHOD", &Calc::m_selMethod),
       // Kept as read: a position that names no channel is named by the link step.
       SourcePositionCard(IntCard("SELCHANNEL", &Calc::m_selChannel), &Calc::m_selChannelRead),
       SetFlagCard("SELCHANNELDELETED", &Calc::m_channelSourceDeleted),
       KorvaneProject::LostPositionCard("SELCHANNELLOST", &Calc::m_lostChannelPosition,
                                        &Calc::m_channelSourceDeleted),
       SourceGuidCard("SELCHANNELGUID", &Calc::m_selChannelGuid, &Calc::m_selChannel,
                      kFirstProjectChannel, &Calc::m_selChannelGuidRead),
       OwnBlockCard("RIPRAPLINING", &Calc::m_riprap),
       OwnBlockCard("VEGLINING", &Calc::m_vegetation),
       OwnBlockCard("RECPLINING", &Calc::m_recp),
       OwnBlockCard("GABIONLINING", &Calc::m_gabion),
       OwnAnalysisBlockCard("CHANNELCALC", &Calc::m_channel, &Calc::m_ownChannelGuidRead),
       WrittenWhen(RangedCard("ENTEREDMANNINGS", &Calc::m_enteredChannelN,
                              ChannelRanges::kChannelManningsN),
                   [](const Calc& calc) { return calc.OwnChannelHoldsLiningN(); }),
       {kEnteredStationN,
        [](Calc& calc, Card& card, std::FILE*) {
          std::vector<std::string> words;
          TextHelpers::SplitString(card.value, words, TextHelpers::kWhiteSpace, false);
          calc.m_enteredStationN.clear();
          for (const std::string& word : words)
            calc.m_enteredStationN.push_back(CardRealOf(card.keyword, word));
          // A save writes the card only with an n for each station: one without any lost them.
          if (words.empty())
            ReportCardProblem(
                ValueNotUsedProblem(card.keyword, "no n",
                                    "not one n for each point of the own channel's cross section"));
          calc.m_enteredStationNLine = CurrentCardLine();
          return true;
        },
        [](const Calc& calc, const CardLayout& layout, std::FILE* out) {
          if (!calc.OwnStationsHoldLiningN())
            return true;
          std::string values;
          for (const double n : calc.m_enteredStationN)
            values.append(values.empty() ? "" : " ").append(TextHelpers::FormatCardReal(n));
          return WriteLaidOutCard(layout, kEnteredStationN, values, out);
        }},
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
  m_enteredStationN.clear();
  const bool complete = Cards().Read(*this, in, "ENDLININGCALC");
  // The own channel beside an entered n holds the lining's; without one (an older file) its
  // n counts as entered.
  if (m_enteredChannelN > 0.0)
    m_linedChannelN = m_channel.GetManningsN();
  TakeEnteredStationN();
  Cards().NoteValuesOutOfRange(*this);
  LiningRanges::NoteChosenLiningOutOfRange(*this);
  return complete;
}

void ELiningCalcs::TakeEnteredStationN() {
  m_linedStationN.clear();
  if (m_enteredStationN.empty())
    return;
  const std::vector<double> stationN = OwnStationN();
  if (m_enteredStationN.size() != stationN.size()) {
    KeywordCards::ReportOnLine(
        m_enteredStationNLine,
        KeywordCards::ValueNotUsedProblem(
            kEnteredStationN,
            TextHelpers::IntToText(static_cast<int>(m_enteredStationN.size())) +
                (m_enteredStationN.size() == 1 ? " n" : " n values"),
            "not one n for each point of the own channel's cross section"));
    m_enteredStationN.clear();
    return;
  }
  m_linedStationN = stationN;
  // The last entry belongs to no segment.
  for (std::size_t i = 0; i + 1 < m_enteredStationN.size(); ++i)
    ValueRanges::NoteOutOfRange(kEnteredStationN, ChannelRanges::kChannelManningsN,
                                m_enteredStationN[i]);
}

std::string ELiningCalcs::ChoiceOutOfList() {
  std::string message = Cards().ChoiceOutOfList(*this);
  if (const ELiningBaseCalcs* lining = SelectedLining(); message.empty() && lining != nullptr) {
    message = lining->ChoiceOutOfList();
  }
  return message;
}

}  // namespace LiningCalcs
