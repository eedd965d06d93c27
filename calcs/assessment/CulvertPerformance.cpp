/*
 * Stores a culvert's performance problems as nineteen yes/no flags, moves them to and from their
 * file block and tells whether a problem of either action level is set. One array, in file order,
 * feeds both the card table used by WriteToFile and ReadFromFile and the level tests, which split
 * it at a fixed position. GetPerformanceRows is a second, separate list in display order with
 * headings, so a new flag has to be entered in both.
 */
#include "calcs/assessment/CulvertPerformance.h"

#include <array>

#include "calcs/assessment/CulvertRecordIO.h"

namespace culvert_assessment {
namespace {

// Pairs a file keyword with the field it stands for. The pointer to member holds no value of its
// own, so the constant array works with any record.
struct PerformanceFlag {
  const char* keyword;
  bool ECulvertPerformance::*member;
};

// In member order, which is the order of the keyword codes; the keywords keep the file
// format's spellings.
const std::array<PerformanceFlag, 19> kFlagCards = {{
    {"LV1VEGITATIONBLOCK", &ECulvertPerformance::m_lv1VegetationBlock},
    {"LV1SEDIMENTBLOCK", &ECulvertPerformance::m_lv1SedimentBlock},
    {"LV1BUOYANCYCRUSH", &ECulvertPerformance::m_lv1BuoyancyCrush},
    {"LV1POORCHANNELALIGN", &ECulvertPerformance::m_lv1PoorChannelAlign},
    {"LV1FREQUENTOVERTOP", &ECulvertPerformance::m_lv1FrequentOvertop},
    {"LV1OUTLETSCOUR", &ECulvertPerformance::m_lv1OutletScour},
    {"LV2EMBANKMENTPIPING", &ECulvertPerformance::m_lv2EmbankmentPiping},
    {"LV2HEADCUT", &ECulvertPerformance::m_lv2Headcut},
    {"LV2CHANNELDEGRADATION", &ECulvertPerformance::m_lv2ChannelDegradation},
    {"LV2EMBANKMENTSLOPEINSTABILITY", &ECulvertPerformance::m_lv2EmbankmentSlopeInstability},
    {"LV2SEDIMENTBLOCKTHIRD", &ECulvertPerformance::m_lv2SedimentBlockThird},
    {"LV2SEDIMENTBLOCKTREEQUATER", &ECulvertPerformance::m_lv2SedimentBlockThreeQuarter},
    {"LV2NOACCESS", &ECulvertPerformance::m_lv2NoAccess},
    {"LV2ENDSBURIED", &ECulvertPerformance::m_lv2EndsBuried},
    {"LV2SUBMERGED", &ECulvertPerformance::m_lv2Submerged},
    {"LV2AGRESSIVEABRASION", &ECulvertPerformance::m_lv2AggressiveAbrasion},
    {"LV2AGRESSIVECORROSION", &ECulvertPerformance::m_lv2AggressiveCorrosion},
    {"LV2AGRESSIVECHEMICAL", &ECulvertPerformance::m_lv2AggressiveChemical},
    {"LV2EXPOSEDFOOTING", &ECulvertPerformance::m_lv2ExposedFooting},
}};

// The number of level 1 flags at the front of kFlagCards: entries 0 to 5 are level 1, 6 to 18
// level 2. A level 1 flag added to the front group needs this count raised too, or the last of the
// group would be taken for level 2.
constexpr int kLevel1Count = 6;

// The table of the flag cards, in the order of the list above.
const KeywordCards::CardTable<ECulvertPerformance>& PerformanceCards() {
  // Built once, on the first call, so writing and reading share the same cards.
  static const KeywordCards::CardTable<ECulvertPerformance> table =
      ListCardTable<ECulvertPerformance>(kFlagCards, [](const PerformanceFlag& card) {
        return KeywordCards::FlagCard(card.keyword, card.member);
      });
  return table;
}

}  // namespace

// Has 22 rows: three headings and the nineteen flags. A heading carries nullptr in place of a
// member, so test for that before applying the pointer to a record. The order is not the file's:
// channel degradation comes before headcut here and after it in kFlagCards, and the two level 2
// sediment rows are swapped as well. The two texts of a row are the same except in the last one,
// where the second drops the remark about open-bottom culverts.
const std::vector<ECulvertPerformanceRow>& GetPerformanceRows() {
  static const std::vector<ECulvertPerformanceRow> kRows = {
      {"Performance Problems Requiring Level 1 Action",
       "Performance Problems Requiring Level 1 Action", nullptr},
      {"Debris/Veg Blockage > 1/3 of rise at inlet or outlet",
       "Debris/Veg Blockage > 1/3 of rise at inlet or outlet",
       &ECulvertPerformance::m_lv1VegetationBlock},
      {"Sediment Blockage 1/3 to 3/4 of rise at inlet/outlet",
       "Sediment Blockage 1/3 to 3/4 of rise at inlet/outlet",
       &ECulvertPerformance::m_lv1SedimentBlock},
      {"Buoyancy or Crushing-Related Inlet Failure", "Buoyancy or Crushing-Related Inlet Failure",
       &ECulvertPerformance::m_lv1BuoyancyCrush},
      {"Poor Channel Alignment", "Poor Channel Alignment",
       &ECulvertPerformance::m_lv1PoorChannelAlign},
      {"Previous and/or Frequent Overtopping", "Previous and/or Frequent Overtopping",
       &ECulvertPerformance::m_lv1FrequentOvertop},
      {"Local Outlet Scour", "Local Outlet Scour", &ECulvertPerformance::m_lv1OutletScour},
      {"Performance Problems Requiring Level 2 Action",
       "Performance Problems Requiring Level 2 Action", nullptr},
      {"Embankment Piping", "Embankment Piping", &ECulvertPerformance::m_lv2EmbankmentPiping},
      {"Channel Degradation", "Channel Degradation", &ECulvertPerformance::m_lv2ChannelDegradation},
      {"Channel Headcut", "Channel Headcut", &ECulvertPerformance::m_lv2Headcut},
      {"Embankment Slope Instability", "Embankment Slope Instability",
       &ECulvertPerformance::m_lv2EmbankmentSlopeInstability},
      {"Sediment Blockage > 3/4 Rise at Inlet or Outlet",
       "Sediment Blockage > 3/4 Rise at Inlet or Outlet",
       &ECulvertPerformance::m_lv2SedimentBlockThreeQuarter},
      {"Sediment Blockage > 1/3 Rise Throughout Barrel",
       "Sediment Blockage > 1/3 Rise Throughout Barrel",
       &ECulvertPerformance::m_lv2SedimentBlockThird},
      {"Other Problems Requiring Level 2 Action", "Other Problems Requiring Level 2 Action",
       nullptr},
      {"No Access", "No Access", &ECulvertPerformance::m_lv2NoAccess},
      {"Ends Totally Buried", "Ends Totally Buried", &ECulvertPerformance::m_lv2EndsBuried},
      {"Submerged", "Submerged", &ECulvertPerformance::m_lv2Submerged},
      {"Aggressive Abrasion", "Aggressive Abrasion", &ECulvertPerformance::m_lv2AggressiveAbrasion},
      {"Aggressive Corrosion", "Aggressive Corrosion",
       &ECulvertPerformance::m_lv2AggressiveCorrosion},
      {"Aggressive Chemical", "Aggressive Chemical", &ECulvertPerformance::m_lv2AggressiveChemical},
      {"Exposed Footing (Open-Bottom Culvert Only)", "Exposed Footing",
       &ECulvertPerformance::m_lv2ExposedFooting},
  };
  return kRows;
}

// Tests the entries from first up to but not including last, in kFlagCards order, and stops at the
// first one set. An empty range gives false. The indexes are not checked, so last must not exceed
// 19.
bool ECulvertPerformance::AnySet(int first, int last) const {
  for (int i = first; i < last; ++i) {
    if (this->*kFlagCards[i].member) {
      return true;
    }
  }
  return false;
}

bool ECulvertPerformance::HasLevel1Problem() const {
  // Covers entries 0 to 5.
  return AnySet(0, kLevel1Count);
}

bool ECulvertPerformance::HasLevel2Problem() const {
  // Starts where level 1 ends and runs to the end of the array, entries 6 to 18. This takes in the
  // rows shown under the "Other Problems" heading, such as no access or exposed footing, so those
  // count as level 2 too.
  return AnySet(kLevel1Count, static_cast<int>(kFlagCards.size()));
}

bool ECulvertPerformance::WriteToFile(std::FILE* out) const {
  return WriteGroup(PerformanceCards(), *this, "CULVERTPERFORMANCE", "ENDCULVERTPERFORMANCE", out);
}

bool ECulvertPerformance::ReadFromFile(std::FILE* in) {
  // Names just the closing keyword, so reading has to begin on the line after CULVERTPERFORMANCE.
  return PerformanceCards().Read(*this, in, "ENDCULVERTPERFORMANCE");
}

}  // namespace culvert_assessment
