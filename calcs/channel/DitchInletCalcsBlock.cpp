// The drop inlet's block of the project file, DITCHINLETCALC ... END_DITCH_INLET_CALC, with
// the embedded channel's block nested in it.
#include <algorithm>

#include "calcs/channel/DitchInletCalcs.h"
#include "core/KeywordCards.h"
#include "core/KeywordTables.h"
#include "core/TextHelpers.h"

namespace DitchInletCalcs {

namespace {

// The codes of MapDitchInletKeyword, in its order.
enum BlockCode : unsigned {
  kNameCode = 0,
  kNotesCode,
  kLocationCode,
  kComputeBlockHeightCode,
  kDistanceToBlockCode,
  kGrateWidthCode,
  kGrateLengthCode,
  kLocalDepressionCode,
  kEfficiencyCode,
  kInterceptedFlowCode,
  kPercentCloggingCode,
  kPerimeterCode,
  kEffPerimeterCode,
  kAreaCode,
  kEffAreaCode,
  kComputedGrateDepthCode,
  kBypassFlowCode,
  kSplashOverVelocityCode,
  kUserSplashOverVelocityCode,
  kUserOpeningRatioCode,
  kGrateTypeCode,
  kCalculatedFlowCode,
  kGuidCode,
  kChannelCalcCode,
  kSelChannelCode,
  kEndCode,
  kSelChannelGuidCode,
};

}  // namespace

bool EDitchInletCalcs::WriteToFile(std::FILE* out) const {
  using namespace KeywordCards;
  bool ok = WriteText("\nDITCHINLETCALC\n", out);
  ok = WriteStringCard("DITCH_INLET_NAME", m_name, out) && ok;
  ok = WriteStringCard("DITCH_INLET_NOTES", m_notes, out) && ok;
  ok = WriteIntCard("DITCH_COMPUTE_BLOCK_HEIGHT", m_computeBlockHeight ? 1 : 0, out) && ok;
  ok = WriteIntCard("DITCH_INLET_LOCATION", m_location, out) && ok;
  const std::pair<const char*, double> doubleCards[] = {
      {"DITCH_INLET_DISTANCE_TO_BLOCK", m_distanceToBlock},
      {"DITCH_INLET_GRATE_WIDTH", m_grateWidth},
      {"DITCH_INLET_GRATE_LENGTH", m_grateLength},
      {"DITCH_INLET_EFFICIENCY", m_efficiency},
      {"DITCH_INLET_INTERCEPTED_FLOW", m_interceptedFlow},
      {"DITCH_INLET_PERCENT_CLOGGING", m_percentClogging},
      {"DITCH_INLET_GRATE_PERIMETER", m_perimeter},
      {"DITCH_INLET_GRATE_EFF_PERIMETER", m_effPerimeter},
      {"DITCH_INLET_GRATE_AREA", m_openingArea},
      {"DITCH_INLET_GRATE_EFFAREA", m_effOpeningArea},
      {"DITCH_INLET_COMPUTED_GRATE_DEPTH", m_computedGrateDepth},
      {"DITCH_INLET_BYPASSFLOW", m_bypassFlow},
      {"DITCH_INLET_SPLASHOVERVELOCITY", m_splashOverVelocity},
      {"DITCH_INLET_USERDEFINEDSPLASHOVERVELOCITY", m_userSplashOverVelocity},
      {"DITCH_INLET_USERDEFINEDOPENINGRATIO", m_userOpeningRatio},
  };
  for (const auto& [keyword, value] : doubleCards) {
    ok = WriteDoubleCard(keyword, value, out) && ok;
  }
  ok = WriteIntCard("DITCH_INLET_GRATETYPE", m_grateType, out) && ok;
  ok = WriteCard("DITCH_INLET_GUID", GetGuidText(), out) && ok;
  // Always the embedded channel: a project channel is written as its own analysis.
  ok = m_channel.WriteToFile(out) && ok;
  ok = WriteIntCard("DITCH_INLET_SELCHANNEL", m_selChannel, out) && ok;
  // The project channel in use by GUID: its position alone changes when the list does.
  if (m_selChannel >= kFirstProjectChannel && m_selChannelGuid) {
    std::string guidText;
    ZovCalcs::GuidToString(*m_selChannelGuid, guidText);
    ok = WriteCard("DITCH_INLET_SELCHANNEL_GUID", guidText, out) && ok;
  }
  ok = WriteText("END_DITCH_INLET_CALC\n", out) && ok;
  return ok && std::ferror(out) == 0;
}

bool EDitchInletCalcs::ReadFromFile(std::FILE* in) {
  using TextHelpers::ParseLeadingDouble;
  using TextHelpers::ParseLeadingInt;
  double* const doubleFields[] = {
      nullptr,  // kNameCode
      nullptr,  // kNotesCode
      nullptr,  // kLocationCode
      nullptr,  // kComputeBlockHeightCode
      &m_distanceToBlock,
      &m_grateWidth,
      &m_grateLength,
      nullptr,  // kLocalDepressionCode: recognised, not kept
      &m_efficiency,
      &m_interceptedFlow,
      &m_percentClogging,
      &m_perimeter,
      &m_effPerimeter,
      &m_openingArea,
      &m_effOpeningArea,
      &m_computedGrateDepth,
      &m_bypassFlow,
      &m_splashOverVelocity,
      &m_userSplashOverVelocity,
      &m_userOpeningRatio,
  };
  constexpr unsigned kDoubleFieldCount = sizeof doubleFields / sizeof doubleFields[0];
  return KeywordCards::ReadBlock(
      in, KeywordTables::MapDitchInletKeyword, kEndCode,
      [&](unsigned code, KeywordCards::Card& card) {
        if (code < kDoubleFieldCount && doubleFields[code] != nullptr) {
          *doubleFields[code] = ParseLeadingDouble(card.firstWord);
          return true;
        }
        switch (code) {
          case kNameCode:
            m_name = KeywordCards::ReadQuotedValue(card.value, in);
            break;
          case kNotesCode:
            m_notes = KeywordCards::ReadQuotedValue(card.value, in);
            break;
          case kLocationCode:
            m_location = ParseLeadingInt(card.firstWord);
            break;
          case kComputeBlockHeightCode:
            m_computeBlockHeight = TextHelpers::CardValueToBool(card.firstWord);
            break;
          case kGrateTypeCode:
            m_grateType = ParseLeadingInt(card.firstWord);
            break;
          case kGuidCode:
            SetGuidText(card.firstWord);
            break;
          case kChannelCalcCode:
            return m_channel.ReadFromFile(in);
          case kSelChannelCode:
            m_selChannel = std::max(kOwnChannel, ParseLeadingInt(card.firstWord));
            break;
          case kSelChannelGuidCode: {
            ZovCalcs::KorvaneGuid guid;
            if (ZovCalcs::StringToGuid(card.firstWord, guid)) {
              m_selChannelGuid = guid;
            }
            break;
          }
          default:
            // DITCH_INLET_CALCULATEDFLOW and unknown keywords.
            break;
        }
        return true;
      });
}

}  // namespace DitchInletCalcs
