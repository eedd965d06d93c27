// The drop inlet's block of the project file, DITCHINLETCALC ... END_DITCH_INLET_CALC, with
// the embedded channel's block nested in it.
#include <string>

#include "calcs/channel/DitchInletCalcs.h"
#include "calcs/channel/DitchInletInputs.h"
#include "calcs/channel/GrateTypes.h"
#include "core/CardTable.h"

namespace DitchInletCalcs {

namespace {

// The choices of the location card: on grade or in a sag.
constexpr int kLocationCount = kInSag + 1;

}  // namespace

const KeywordCards::CardTable<EDitchInletCalcs>& EDitchInletCalcs::Cards() {
  using namespace KeywordCards;
  using Calc = EDitchInletCalcs;
  using In = DitchInletInputs;
  static const CardField<Calc> distance = RangedInputCard(In::kDistanceToBlock);
  static const CardTable<Calc> table(
      CardLayout{},
      {TextCard<Calc>("DITCH_INLET_NAME", &Calc::m_name),
       NotesCard<Calc>("DITCH_INLET_NOTES", &Calc::m_notes),
       FlagCard<Calc>("DITCH_COMPUTE_BLOCK_HEIGHT", &Calc::m_computeBlockHeight),
       KeptChoiceCard<Calc>("DITCH_INLET_LOCATION", &Calc::m_location, kLocationCount),
       distance,
       Alias(distance, "DITCH_DISTANCE_TO_BLOCK"),
       RangedInputCard(In::kGrateWidth),
       RangedInputCard(In::kGrateLength),
       RealCard<Calc>("DITCH_INLET_EFFICIENCY", &Calc::m_efficiency),
       RealCard<Calc>("DITCH_INLET_INTERCEPTED_FLOW", &Calc::m_interceptedFlow),
       RangedInputCard(In::kPercentClogging),
       RealCard<Calc>("DITCH_INLET_GRATE_PERIMETER", &Calc::m_perimeter),
       RealCard<Calc>("DITCH_INLET_GRATE_EFF_PERIMETER", &Calc::m_effPerimeter),
       RealCard<Calc>("DITCH_INLET_GRATE_AREA", &Calc::m_openingArea),
       RealCard<Calc>("DITCH_INLET_GRATE_EFFAREA", &Calc::m_effOpeningArea),
       RealCard<Calc>("DITCH_INLET_COMPUTED_GRATE_DEPTH", &Calc::m_computedGrateDepth),
       RealCard<Calc>("DITCH_INLET_BYPASSFLOW", &Calc::m_bypassFlow),
       RealCard<Calc>("DITCH_INLET_SPLASHOVERVELOCITY", &Calc::m_splashOverVelocity),
       RealCard<Calc>("DITCH_INLET_USERDEFINEDSPLASHOVERVELOCITY", &Calc::m_userSplashOverVelocity),
       RealCard<Calc>("DITCH_INLET_USERDEFINEDOPENINGRATIO", &Calc::m_userOpeningRatio),
       KeptChoiceCard<Calc>("DITCH_INLET_GRATETYPE", &Calc::m_grateType,
                            GrateTypes::kGrateTypeCount),
       GuidCard<Calc>("DITCH_INLET_GUID"),
       // Results of other versions, computed again: known, never kept.
       PassedOverCard<Calc>("DITCH_INLET_LOCAL_DEPRESSION"),
       PassedOverCard<Calc>("DITCH_INLET_CALCULATEDFLOW"),
       // Always the embedded channel: a project channel is written as its own analysis.
       OwnAnalysisBlockCard("CHANNELCALC", &Calc::m_channel, &Calc::m_ownChannelGuidRead),
       // Kept as read: a position that names no channel is named by the link step.
       SourcePositionCard(IntCard<Calc>("DITCH_INLET_SELCHANNEL", &Calc::m_selChannel),
                          &Calc::m_selChannelRead),
       SetFlagCard("DITCH_INLET_SELCHANNEL_DELETED", &Calc::m_channelSourceDeleted),
       KorvaneProject::LostPositionCard("DITCH_INLET_SELCHANNEL_LOST", &Calc::m_lostChannelPosition,
                                        &Calc::m_channelSourceDeleted),
       // The project channel in use by GUID: its position alone changes when the list does.
       {"DITCH_INLET_SELCHANNEL_GUID",
        [](Calc& calc, Card& card, std::FILE*) {
          ZovCalcs::KorvaneGuid guid;
          if (ZovCalcs::StringToGuid(CardGuidText(card), guid)) {
            calc.m_selChannelGuid = guid;
            calc.m_selChannelGuidRead.MarkRead();
          } else {
            ReportCardProblem(
                NotAGuidProblem(card.keyword, card.value, "the channel at its position is used"));
          }
          return true;
        },
        [](const Calc& calc, const CardLayout& layout, std::FILE* out) {
          if (calc.m_selChannel < kFirstProjectChannel || !calc.m_selChannelGuid) {
            return true;
          }
          std::string guidText;
          ZovCalcs::GuidToString(*calc.m_selChannelGuid, guidText);
          return WriteLaidOutCard(layout, "DITCH_INLET_SELCHANNEL_GUID", guidText, out);
        }}});
  return table;
}

bool EDitchInletCalcs::WriteToFile(std::FILE* out) const {
  bool ok = KeywordCards::WriteTextLine("", out);
  ok = Cards().WriteBlock(*this, "", "DITCHINLETCALC", "END_DITCH_INLET_CALC", out) && ok;
  return ok && std::ferror(out) == 0;
}

bool EDitchInletCalcs::ReadFromFile(std::FILE* in) {
  const bool complete = Cards().Read(*this, in, "END_DITCH_INLET_CALC");
  Cards().NoteValuesOutOfRange(*this);
  return complete;
}

}  // namespace DitchInletCalcs
