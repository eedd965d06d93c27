// The channel's block of the project file, CHANNELCALC ... ENDCHANNELCALC.
#include <cstdio>
#include <string>
#include <vector>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/ChannelInputs.h"
#include "calcs/channel/ChannelRanges.h"
#include "core/CardReadReport.h"
#include "core/CardTable.h"
#include "core/TextHelpers.h"

namespace ChannelCalcs {
namespace {

using KeywordCards::Card;
using KeywordCards::CardLayout;

constexpr const char* kBlockKeyword = "CHANNELCALC";
constexpr const char* kEndKeyword = "ENDCHANNELCALC";
constexpr const char* kPointsKeyword = "CROSSECTIONDATA";
// The keywords of a point line, each followed by its value: station, elevation, n.
constexpr const char* kPointKeywords[] = {"STATION", "STATIONELEV", "STATIONMANNINGS"};
// The choices of the solve-for card: the flow from a depth, the depth from a flow.
constexpr int kSolveForChoices = 2;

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

bool WritePointLines(const EIrregularChannelData& section, const CardLayout& layout,
                     std::FILE* out) {
  bool ok = KeywordCards::WriteLaidOutCard(layout, kPointsKeyword,
                                           TextHelpers::IntToText(section.pointCount), out);
  const std::vector<double>* const lists[] = {&section.stations, &section.elevations,
                                              &section.mannings};
  for (std::size_t i = 0; i < section.stations.size() && static_cast<int>(i) < section.pointCount;
       ++i) {
    std::string line;
    for (std::size_t pair = 0; pair < 3; ++pair) {
      const std::vector<double>& values = *lists[pair];
      if (pair > 0) {
        line += ' ';
      }
      line += PadPointKeyword(kPointKeywords[pair]);
      line += ' ';
      line += TextHelpers::FormatCardReal(i < values.size() ? values[i] : 0.0);
    }
    ok = KeywordCards::WriteTextLine(line, out) && ok;
  }
  return ok;
}

// The pair of a point line that the keyword names, or -1.
int PointKeywordIndex(const std::string& keyword) {
  for (int pair = 0; pair < 3; ++pair) {
    if (TextHelpers::EqualsNoCase(keyword, kPointKeywords[pair])) {
      return pair;
    }
  }
  return -1;
}

// The problem of a point line that is not its three keyword and value pairs: a pair missing,
// a keyword met twice or none of the three, or text after the third pair.
std::string PointLineProblem(const std::string& line) {
  return "The point line \"" + KeywordCards::DamagedTextExcerpt(line) +
         "\" is not a station, an elevation and an n, each after its keyword; what it holds of "
         "them was read.";
}

// One point line, added to the section: the three keyword and value pairs, in any order.
// Anything else on the line (another keyword, a pair missing or given twice, text after the
// pairs) is noted, the pairs that it holds read all the same.
void ReadPointLine(const std::string& line, EIrregularChannelData& section) {
  const auto index = static_cast<std::size_t>(section.pointCount);
  section.ResizeLists(section.pointCount + 1);
  std::vector<double>* const lists[] = {&section.stations, &section.elevations, &section.mannings};
  bool seen[3] = {false, false, false};
  bool whole = true;
  std::string rest = line;
  for (int pair = 0; pair < 3; ++pair) {
    Card value;
    KeywordCards::SplitCard(rest, value.keyword);
    KeywordCards::SplitCard(rest, value.firstWord);
    value.value = value.firstWord;
    const int which = PointKeywordIndex(value.keyword);
    if (which < 0 || seen[which]) {
      whole = false;
      continue;
    }
    seen[which] = true;
    (*lists[which])[index] = KeywordCards::CardReal(value);
  }
  TextHelpers::TrimLeft(rest);
  if (!whole || !rest.empty()) {
    KeywordCards::ReportCardProblem(PointLineProblem(line));
  }
  // The channel refuses such a ground line: named where the point stands, kept as read.
  if (const std::string back = section.StationGoingBackAt(index); !back.empty()) {
    KeywordCards::ReportCardProblem(back + " The point was kept as it stands.");
  }
}

// The point lines after a CROSSECTIONDATA card, up to its count. A line that begins with
// another card of the block (a keyword that cards reads) ends the list early, keeping the
// points read, and is given back to the stream for the block to read; the count is then
// named on its own line, since a save counts the points read. A count outside its bounds is
// noted, and the point lines that follow are read all the same, so that a damaged count never
// drops the stored points. False when the file ends first (or the stream cannot give the line
// back).
bool ReadPointLines(const Card& card, const KeywordCards::CardTable<EChannelCalcs>& cards,
                    EIrregularChannelData& section, std::FILE* in) {
  int count = KeywordCards::CardInt(card);
  const bool sane = count >= 0 && count <= KeywordCards::kMaxCardCount;
  if (!sane) {
    KeywordCards::ReportCardProblem(KeywordCards::CountOutOfBoundsLinesReadProblem(
        card.keyword, card.firstWord, KeywordCards::kMaxCardCount, "point lines"));
    count = KeywordCards::kMaxCardCount;
  }
  KeywordCards::CardReadReport* report = KeywordCards::CardReadReport::Scope::Current();
  const int countLine = report != nullptr ? report->Line() : 0;
  section.ResizeLists(0);
  for (int i = 0; i < count; ++i) {
    std::fpos_t lineStart;
    const bool canGoBack = std::fgetpos(in, &lineStart) == 0;
    std::string line;
    if (!KeywordCards::ReadCardLine(line, in)) {
      return false;
    }
    std::string rest = line;
    std::string keyword;
    KeywordCards::SplitCard(rest, keyword);
    if (cards.Reads(keyword) || TextHelpers::EqualsNoCase(keyword, kEndKeyword)) {
      if (!canGoBack || std::fsetpos(in, &lineStart) != 0) {
        return false;
      }
      if (report != nullptr) {
        report->UncountLine();
        if (sane) {
          report->AddOnLine(countLine,
                            KeywordCards::FewerValueLinesProblem(card.keyword, count, i));
        }
      }
      return true;
    }
    ReadPointLine(line, section);
  }
  return true;
}

}  // namespace

const KeywordCards::CardTable<EChannelCalcs>& EChannelCalcs::Cards() {
  using namespace KeywordCards;
  using Calc = EChannelCalcs;
  using In = ChannelInputs;
  // Built once, as the table is: every compute asks the table, solvers' trials too.
  static const CardField<Calc> maxShear =
      RealCard<Calc>("CALCMAXSHEARSTRESS", &Calc::m_calcMaxShearStress);
  // The shape's dimensions are noted outside their ranges only for the shapes that use them.
  const auto hasSideSlopes = [](const Calc& c) {
    return c.m_channelType == TRAPEZOIDAL || c.m_channelType == TRIANGULAR;
  };
  const auto hasSpanAndRise = [](const Calc& c) {
    return c.m_channelType == ELLIPTICAL || c.m_channelType == BOX;
  };
  static const CardTable<Calc> table(
      CardLayout{},
      {TextCard<Calc>("CHANNELNAME", &Calc::m_name),
       NotesCard<Calc>("CHANNELNOTES", &Calc::m_notes),
       KeptChoiceCard<Calc>("CHANNELTYPE", &Calc::m_channelType, CHANNEL_TYPE_COUNT),
       IntCard<Calc>("ZSCALE", &Calc::m_zScale),
       // A lining read in use, and not overridden, brings its own n.
       ReadWith(KeptChoiceCard<Calc>("LINING", &Calc::m_lining, LINING_COUNT),
                [](Calc& calc, const Card& card) {
                  calc.SetLiningType(CardKeptChoice(card, LINING_COUNT));
                }),
       KeptChoiceCard<Calc>("CALCTYPE", &Calc::m_solveFor, kSolveForChoices),
       // The older card named the unknown: other than 0, the flow (solved from the depth).
       {"UNKNOWN",
        [](Calc& calc, Card& card, std::FILE*) {
          calc.SetSolveFor(CardInt(card) != 0 ? 0 : 1);
          return true;
        },
        nullptr},
       RangedField<Calc>(
           ValueCard<Calc, double>(In::kFlow.keyword, In::kFlow.member, CardReal, FormatFlow),
           In::kFlow.member, *In::kFlow.range, [](const Calc& c) { return c.m_solveFor == 1; }),
       RangedInputCard(In::kSideSlope1, hasSideSlopes),
       RangedInputCard(In::kSideSlope2, hasSideSlopes),
       RangedInputCard(In::kWidth,
                       [](const Calc& c) {
                         return c.m_channelType == TRAPEZOIDAL || c.m_channelType == RECTANGULAR;
                       }),
       RangedInputCard(In::kDepth, [](const Calc& c) { return c.m_solveFor != 1; }),
       RangedInputCard(In::kLongSlope),
       RangedInputCard(In::kManningsN),
       RangedInputCard(In::kPipeDiameter,
                       [](const Calc& c) { return c.m_channelType == CIRCULAR; }),
       RealCard<Calc>("HYDRADIUS", &Calc::m_hydRadius),
       RealCard<Calc>("PERMSHEARSTRESS", &Calc::m_permShearStress),
       maxShear,
       Alias(maxShear, "CALCSHEARSTRESS"),
       RealCard<Calc>("CALCAVGSHEARSTRESS", &Calc::m_calcAvgShearStress),
       RealCard<Calc>("AREAOFFLOW", &Calc::m_areaOfFlow),
       RealCard<Calc>("AVEVELOCITY", &Calc::m_aveVelocity),
       RealCard<Calc>("WETTEDPERIMETER", &Calc::m_wettedPerimeter),
       RealCard<Calc>("TOPWIDTH", &Calc::m_topWidth),
       RealCard<Calc>("FROUDE", &Calc::m_froude),
       RealCard<Calc>("CRITICALDEPTH", &Calc::m_criticalDepth),
       RealCard<Calc>("CRITICALTOPWIDTH", &Calc::m_criticalTopWidth),
       RealCard<Calc>("CRITICALVELOCITY", &Calc::m_criticalVelocity),
       RealCard<Calc>("CRITICALSLOPE", &Calc::m_criticalSlope),
       RealCard<Calc>("STABILITYFACTOR", &Calc::m_stabilityFactor),
       IntCard<Calc>("USELINING", &Calc::m_useLining),
       IntCard<Calc>("OVERRIDE", &Calc::m_override),
       RangedInputCard(In::kRise, hasSpanAndRise),
       RangedInputCard(In::kSpan, hasSpanAndRise),
       {"CROSSSECTIONREADONLY",
        [](Calc& calc, Card& card, std::FILE*) {
          calc.m_tailwater.section.readOnly = CardFlag(card);
          return true;
        },
        [](const Calc& calc, const CardLayout& layout, std::FILE* out) {
          return WriteLaidOutCard(layout, "CROSSSECTIONREADONLY",
                                  calc.m_tailwater.section.readOnly ? "1" : "0", out);
        }},
       // The points are stored with a cross section, and with any other type where they are
       // not a new channel's: a surveyed section is kept, as the other shapes' inputs are, for
       // a channel switched back to it.
       {kPointsKeyword,
        [](Calc& calc, Card& card, std::FILE* in) {
          return ReadPointLines(card, Cards(), calc.m_tailwater.section, in);
        },
        [](const Calc& calc, const CardLayout& layout, std::FILE* out) {
          const EIrregularChannelData& section = calc.m_tailwater.section;
          static const EIrregularChannelData fresh = EChannelCalcs().m_tailwater.section;
          const bool stored =
              calc.m_channelType == CROSS_SECTION || section.pointCount != fresh.pointCount ||
              section.stations != fresh.stations || section.elevations != fresh.elevations ||
              section.mannings != fresh.mannings;
          return !stored || WritePointLines(section, layout, out);
        }},
       GuidCard<Calc>("CHANNELGUID")});
  return table;
}

bool EChannelCalcs::WriteToFile(std::FILE* out) const {
  const bool ok = KeywordCards::WriteTextLine("", out);
  return Cards().WriteBlock(*this, "", kBlockKeyword, kEndKeyword, out) && ok;
}

bool EChannelCalcs::ReadFromFile(std::FILE* in) {
  const bool complete = Cards().Read(*this, in, kEndKeyword);
  Cards().NoteValuesOutOfRange(*this);
  return complete;
}

}  // namespace ChannelCalcs
