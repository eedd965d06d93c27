// The channel's block of the project file, CHANNELCALC ... ENDCHANNELCALC.
#include <string>

#include "calcs/channel/ChannelCalcs.h"
#include "core/KeywordCards.h"
#include "core/KeywordTables.h"
#include "core/TextHelpers.h"

namespace ChannelCalcs {
namespace {

// Block codes, in the order of the channel keyword table.
enum ChannelKeyword : unsigned {
  kChannelName,
  kChannelNotes,
  kChannelType,
  kZScale,
  kLining,
  kCalcType,
  kUnknown,
  kFlow,
  kSideSlope1,
  kSideSlope2,
  kWidth,
  kDepth,
  kLongSlope,
  kMannings,
  kPipeDiameter,
  kHydRadius,
  kPermShearStress,
  kCalcMaxShearStress,
  kCalcAvgShearStress,
  kAreaOfFlow,
  kAveVelocity,
  kWettedPerimeter,
  kTopWidth,
  kFroude,
  kCriticalDepth,
  kCriticalTopWidth,
  kCriticalVelocity,
  kCriticalSlope,
  kStabilityFactor,
  kUseLining,
  kOverride,
  kSpan,
  kRise,
  kCrossSectionReadOnly,
  kCrossSectionData,
  kStation,
  kStationElev,
  kStationMannings,
  kChannelGuid,
  kEndChannelCalc,
};
static_assert(kEndChannelCalc + 1 == KeywordTables::kChannelKeywordOtherCode,
              "the codes follow the channel keyword table");

// The most points taken from a file: far above any surveyed cross section, so that a
// damaged count can never size the lists to exhaust memory.
constexpr int kMaxPointsRead = 100000;

// "%-10s" of the point lines.
std::string PadPointKeyword(const std::string& keyword) {
  std::string text = keyword;
  if (text.size() < 10) {
    text.append(10 - text.size(), ' ');
  }
  return text;
}

// "%-11f" of the flow card.
std::string FormatFlow(double flow) {
  std::string text = TextHelpers::FormatCardReal(flow);
  if (text.size() < 11) {
    text.append(11 - text.size(), ' ');
  }
  return text;
}

bool WritePointLines(const EIrregularChannelData& section, std::FILE* out) {
  bool ok = KeywordCards::WriteIntCard("CROSSECTIONDATA", section.pointCount, out);
  for (std::size_t i = 0; i < section.stations.size() && static_cast<int>(i) < section.pointCount;
       ++i) {
    const auto value = [](const std::vector<double>& values, std::size_t index) {
      return TextHelpers::FormatCardReal(index < values.size() ? values[index] : 0.0);
    };
    ok = KeywordCards::WriteTextLine(
             PadPointKeyword("STATION") + " " + value(section.stations, i) + " " +
                 PadPointKeyword("STATIONELEV") + " " + value(section.elevations, i) + " " +
                 PadPointKeyword("STATIONMANNINGS") + " " + value(section.mannings, i),
             out) &&
         ok;
  }
  return ok;
}

double ReadReal(const KeywordCards::Card& card) {
  return TextHelpers::ParseLeadingDouble(card.firstWord);
}

int ReadInt(const KeywordCards::Card& card) {
  return TextHelpers::ParseLeadingInt(card.firstWord);
}

// One point line: up to three keyword and value pairs; other keywords are ignored.
void ReadPointLine(std::string line, std::size_t index, EIrregularChannelData& section) {
  for (int pair = 0; pair < 3; ++pair) {
    std::string keyword;
    std::string valueText;
    KeywordCards::SplitCard(line, keyword);
    KeywordCards::SplitCard(line, valueText);
    const double value = TextHelpers::ParseLeadingDouble(valueText);
    switch (KeywordTables::MapChannelKeyword(keyword)) {
      case kStation:
        section.stations[index] = value;
        break;
      case kStationElev:
        section.elevations[index] = value;
        break;
      case kStationMannings:
        section.mannings[index] = value;
        break;
      default:
        break;
    }
  }
}

bool IsPointLine(const KeywordCards::Card& card) {
  const unsigned code = KeywordTables::MapChannelKeyword(card.keyword);
  return code == KeywordTables::kChannelKeywordOtherCode || code == kStation ||
         code == kStationElev || code == kStationMannings;
}

// How reading the point lines ended.
enum class PointLines { kComplete, kStoppedAtCard, kEndOfFile };

// The point lines announced by a CROSSECTIONDATA card. A negative or insane count
// ignores the card. A card of the block met before the count is reached ends the list
// (the section keeps the points read) and is left in the card argument.
PointLines ReadPointLines(std::FILE* in, KeywordCards::Card& card, EIrregularChannelData& section) {
  const int count = ReadInt(card);
  if (count < 0 || count > kMaxPointsRead) {
    return PointLines::kComplete;
  }
  section.ResizeLists(count);
  for (int i = 0; i < count; ++i) {
    std::string line;
    if (!KeywordCards::ReadCardLine(line, in)) {
      section.ResizeLists(i);
      return PointLines::kEndOfFile;
    }
    std::string probe = line;
    KeywordCards::SplitCard(probe, card.keyword);
    if (!IsPointLine(card)) {
      section.ResizeLists(i);
      card.value = probe;
      KeywordCards::SplitCard(probe, card.firstWord);
      return PointLines::kStoppedAtCard;
    }
    ReadPointLine(line, static_cast<std::size_t>(i), section);
  }
  return PointLines::kComplete;
}

}  // namespace

bool EChannelCalcs::WriteToFile(std::FILE* out) const {
  using KeywordCards::WriteCard;
  using KeywordCards::WriteDoubleCard;
  using KeywordCards::WriteIntCard;
  bool ok = KeywordCards::WriteTextLine("", out);
  ok = KeywordCards::WriteTextLine("CHANNELCALC", out) && ok;
  ok = KeywordCards::WriteStringCard("CHANNELNAME", m_name, out) && ok;
  ok = KeywordCards::WriteStringCard("CHANNELNOTES", m_notes, out) && ok;
  ok = WriteIntCard("CHANNELTYPE", m_channelType, out) && ok;
  ok = WriteIntCard("ZSCALE", m_zScale, out) && ok;
  ok = WriteIntCard("LINING", m_lining, out) && ok;
  ok = WriteIntCard("CALCTYPE", m_solveFor, out) && ok;
  ok = WriteCard("FLOW", FormatFlow(m_flow), out) && ok;
  const std::pair<const char*, double> reals[] = {
      {"SIDESLOPE1", m_sideSlope1},
      {"SIDESLOPE2", m_sideSlope2},
      {"WIDTH", m_width},
      {"DEPTH", m_depth},
      {"LONGSLOPE", m_longSlope},
      {"MANNINGS", m_mannings},
      {"PIPEDIAMETER", m_pipeDiameter},
      {"HYDRADIUS", m_hydRadius},
      {"PERMSHEARSTRESS", m_permShearStress},
      {"CALCMAXSHEARSTRESS", m_calcMaxShearStress},
      {"CALCAVGSHEARSTRESS", m_calcAvgShearStress},
      {"AREAOFFLOW", m_areaOfFlow},
      {"AVEVELOCITY", m_aveVelocity},
      {"WETTEDPERIMETER", m_wettedPerimeter},
      {"TOPWIDTH", m_topWidth},
      {"FROUDE", m_froude},
      {"CRITICALDEPTH", m_criticalDepth},
      {"CRITICALTOPWIDTH", m_criticalTopWidth},
      {"CRITICALVELOCITY", m_criticalVelocity},
      {"CRITICALSLOPE", m_criticalSlope},
      {"STABILITYFACTOR", m_stabilityFactor},
  };
  for (const auto& [keyword, value] : reals) {
    ok = WriteDoubleCard(keyword, value, out) && ok;
  }
  ok = WriteIntCard("USELINING", m_useLining, out) && ok;
  ok = WriteIntCard("OVERRIDE", m_override, out) && ok;
  ok = WriteDoubleCard("RISE", m_rise, out) && ok;
  ok = WriteDoubleCard("SPAN", m_span, out) && ok;
  ok = KeywordCards::WriteBoolCard("CROSSSECTIONREADONLY", m_tailwater.section.readOnly, out) && ok;
  if (m_channelType == CROSS_SECTION) {
    ok = WritePointLines(m_tailwater.section, out) && ok;
  }
  ok = WriteCard("CHANNELGUID", GetGuidText(), out) && ok;
  return KeywordCards::WriteTextLine("ENDCHANNELCALC", out) && ok;
}

bool EChannelCalcs::ReadFromFile(std::FILE* in) {
  KeywordCards::Card card;
  bool pending = false;
  while (pending || KeywordCards::ReadCard(in, card)) {
    pending = false;
    switch (KeywordTables::MapChannelKeyword(card.keyword)) {
      case kChannelName:
        m_name = KeywordCards::ReadQuotedValue(card.value, in);
        break;
      case kChannelNotes:
        m_notes = KeywordCards::ReadQuotedValue(card.value, in);
        break;
      case kChannelType:
        m_channelType = ReadInt(card);
        break;
      case kZScale:
        m_zScale = ReadInt(card);
        break;
      case kLining:
        SetLiningType(ReadInt(card));
        break;
      case kCalcType:
        SetSolveFor(ReadInt(card));
        break;
      case kUnknown:
        SetSolveFor(ReadInt(card) != 0 ? 0 : 1);
        break;
      case kFlow:
        SetFlow(ReadReal(card));
        break;
      case kSideSlope1:
        m_sideSlope1 = ReadReal(card);
        break;
      case kSideSlope2:
        m_sideSlope2 = ReadReal(card);
        break;
      case kWidth:
        m_width = ReadReal(card);
        break;
      case kDepth:
        m_depth = ReadReal(card);
        break;
      case kLongSlope:
        m_longSlope = ReadReal(card);
        break;
      case kMannings:
        m_mannings = ReadReal(card);
        break;
      case kPipeDiameter:
        m_pipeDiameter = ReadReal(card);
        break;
      case kHydRadius:
        m_hydRadius = ReadReal(card);
        break;
      case kPermShearStress:
        m_permShearStress = ReadReal(card);
        break;
      case kCalcMaxShearStress:
        m_calcMaxShearStress = ReadReal(card);
        break;
      case kCalcAvgShearStress:
        m_calcAvgShearStress = ReadReal(card);
        break;
      case kAreaOfFlow:
        m_areaOfFlow = ReadReal(card);
        break;
      case kAveVelocity:
        m_aveVelocity = ReadReal(card);
        break;
      case kWettedPerimeter:
        m_wettedPerimeter = ReadReal(card);
        break;
      case kTopWidth:
        m_topWidth = ReadReal(card);
        break;
      case kFroude:
        m_froude = ReadReal(card);
        break;
      case kCriticalDepth:
        m_criticalDepth = ReadReal(card);
        break;
      case kCriticalTopWidth:
        m_criticalTopWidth = ReadReal(card);
        break;
      case kCriticalVelocity:
        m_criticalVelocity = ReadReal(card);
        break;
      case kCriticalSlope:
        m_criticalSlope = ReadReal(card);
        break;
      case kStabilityFactor:
        m_stabilityFactor = ReadReal(card);
        break;
      case kUseLining:
        m_useLining = ReadInt(card);
        break;
      case kOverride:
        m_override = ReadInt(card);
        break;
      case kSpan:
        m_span = ReadReal(card);
        break;
      case kRise:
        m_rise = ReadReal(card);
        break;
      case kCrossSectionReadOnly:
        m_tailwater.section.readOnly = TextHelpers::CardValueToBool(card.firstWord);
        break;
      case kCrossSectionData:
        switch (ReadPointLines(in, card, m_tailwater.section)) {
          case PointLines::kEndOfFile:
            return false;
          case PointLines::kStoppedAtCard:
            pending = true;
            break;
          case PointLines::kComplete:
            break;
        }
        break;
      case kChannelGuid:
        SetGuidText(card.firstWord);
        break;
      case kEndChannelCalc:
        return true;
      default:
        break;
    }
  }
  return false;
}

}  // namespace ChannelCalcs
