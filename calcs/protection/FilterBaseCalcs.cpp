#include "calcs/protection/FilterBaseCalcs.h"

#include <vector>

#include "core/CardReadReport.h"
#include "core/KeywordCards.h"
#include "core/TextHelpers.h"
#include "core/XYInterpolate.h"

namespace RiprapCalcs::FilterCalcs {

namespace {

constexpr int kMaxBaseLinks = 500;
const char kIndent[] = "\t\t\t\t";

// A name on an unquoted card: a double quote becomes two apostrophes and a line break a
// blank, so that the name always ends on its own line.
// The width that a name is padded to on its card.
constexpr std::size_t kNameField = 50;

std::string CardSafeName(const std::string& name) {
  std::string safe;
  for (const char c : name) {
    if (c == '"') {
      safe += "''";
    } else if (c == '\n' || c == '\r') {
      safe += ' ';
    } else {
      safe += c;
    }
  }
  return safe;
}

}  // namespace

double SizeAtPercentFiner(const XYSeries::EXYSeries& curve, double percent) {
  std::vector<double> percents;
  std::vector<double> sizes;
  for (int i = 0; i < curve.GetNumPoints(); ++i) {
    percents.push_back(curve.GetYValue(i));
    sizes.push_back(curve.GetXValue(i));
  }
  if (sizes.size() == 1) {
    return sizes[0];
  }
  const XYInterpolate::EXYInterpolate table(percents, sizes, false, false);
  double size = 0.0;
  table.Interpolate(percent, &size, true);
  return size;
}

EFilterBaseCalcs::EFilterBaseCalcs(int type) : m_type(type) {
  m_curve.SetName("Gradation Curve");
  m_curve.SetXName("Grain Size");
  m_curve.SetXUnits("in");
  m_curve.SetXConvert("mm");
  m_curve.SetYName("Percent Finer by weight");
  m_curve.SetYUnits("%");
  m_curve.SetYConvert("%");
  m_curve.SetIncremental(false);
  m_curve.SetEnableIncremental(false);
  m_curve.SetMin(4);
  m_curve.SetEnableMin(true);
  m_curve.SetEnableMax(false);
  m_curve.SetEnableX(true);
  m_curve.SetXPrecision(6);
  m_curve.SetYPrecision(2);
}

bool EFilterBaseCalcs::ComputeData(const bool& /*quiet*/) {
  return true;
}

bool EFilterBaseCalcs::Compute() {
  return ComputeData(false);
}

bool EFilterBaseCalcs::CheckInput() const {
  if (m_isSoil) {
    return CheckSoilInput();
  }
  if ((m_definePI && m_plasticityIndex <= 0.0) || m_shearStrength < 0.0 || m_base == nullptr) {
    return false;
  }
  if (m_base->m_type == GRANULAR && !m_base->m_curve.IsDefined()) {
    return false;
  }
  return m_base->m_conductivity > 0.0;
}

bool EFilterBaseCalcs::CheckSoilInput() const {
  if (m_conductivity <= 0.0 && !m_isRiprap) {
    return false;
  }
  if ((m_definePI && m_plasticityIndex <= 0.0) || m_shearStrength < 0.0) {
    return false;
  }
  if (m_isSoil || m_isRiprap) {
    return true;
  }
  return m_base != nullptr && m_base->m_curve.IsDefined() && m_base->m_conductivity > 0.0;
}

bool EFilterBaseCalcs::HasNoBaseCycle() const {
  int steps = 0;
  for (const EFilterBaseCalcs* item = m_base; item != nullptr; item = item->m_base) {
    if (item == this || ++steps > kMaxBaseLinks) {
      return false;
    }
  }
  return true;
}

void EFilterBaseCalcs::ClearResults() {
  m_cu = m_d50 = m_d10 = m_d60 = 0.0;
  m_conductivityRatio = 0.0;
  m_retentionSuitable = false;
  m_permeabilitySuitable = false;
}

const KeywordCards::CardTable<EFilterBaseCalcs>& EFilterBaseCalcs::BaseCards() {
  using namespace KeywordCards;
  using Item = EFilterBaseCalcs;
  // The tabs of the verdict and option flags belong to their keyword's 20 characters.
  const CardLayout tabsInKeyword{kIndent, 20, true};
  static const CardTable<Item> table(
      CardLayout{kIndent},
      {KeywordAlone<Item>({"GRADATIONCURVE",
                           [](Item& item, Card&, std::FILE* in) {
                             // A curve cut short ends the file, which the part's reader reports.
                             item.m_curve.ReadFromFile(in);
                             return true;
                           },
                           [](const Item& item, const CardLayout& layout, std::FILE* out) {
                             const bool ok = WriteTextLine(layout.indent + "GRADATIONCURVE", out);
                             return item.m_curve.WriteToFile(out) && ok;
                           }}),
       {"NAME",
        [](Item& item, Card& card, std::FILE*) {
          // A name padded with blanks to its field, then more text: a card joined to it by
          // a lost line end.
          if (card.value.size() > kNameField && card.value[kNameField - 1] == ' ') {
            ReportCardProblem(TextAfterFieldProblem(card.keyword, card.value.substr(kNameField)));
            card.value.resize(kNameField);
          }
          item.m_name = CardText(card);
          TextHelpers::TrimRight(item.m_name);
          item.m_nameLine = CurrentCardLine();
          return true;
        },
        [](const Item& item, const CardLayout& layout, std::FILE* out) {
          std::string name = CardSafeName(item.m_name);
          name.resize(std::max(name.size(), kNameField), ' ');
          return WriteLaidOutCard(layout, "NAME", name, out);
        }},
       RealCard("HYDCONDUCT", &Item::m_conductivity),
       RealCard("PI", &Item::m_plasticityIndex),
       RealCard("SHEARSTRENGTH", &Item::m_shearStrength),
       // The riprap's card holds its base id less one; the filter set puts the one back.
       {"FINESOIL",
        [](Item& item, Card& card, std::FILE*) {
          item.m_baseId = CardInt(card);
          return true;
        },
        [](const Item& item, const CardLayout& layout, std::FILE* out) {
          const int id = item.m_isRiprap ? item.m_baseId - 1 : item.m_baseId;
          return WriteLaidOutCard(layout, "FINESOIL", TextHelpers::IntToText(id), out);
        }},
       IntCard("INDEX", &Item::m_index),
       WithLayout(FlagCard("FILTERSUIT", &Item::m_retentionSuitable), tabsInKeyword),
       WithLayout(FlagCard("PERMSUIT", &Item::m_permeabilitySuitable), tabsInKeyword),
       WithLayout(FlagCard("PLOTALL", &Item::m_plotAll), tabsInKeyword),
       WithLayout(FlagCard("DEFINEPI", &Item::m_definePI), tabsInKeyword),
       // The layer's and the base's opening lines, which the set's reader passes on.
       KeywordAlone(PassedOverCard<Item>("GRANULAR")),
       KeywordAlone(PassedOverCard<Item>("FILTERBASE"))});
  return table;
}

bool EFilterBaseCalcs::WriteFilterBase(std::FILE* out) const {
  return BaseCards().WriteBlock(*this, "\t\t\t", "FILTERBASE", "ENDFILTERBASE", out);
}

bool EFilterBaseCalcs::ReadFilterBase(std::FILE* in) {
  return BaseCards().Read(*this, in, "ENDFILTERBASE");
}

}  // namespace RiprapCalcs::FilterCalcs
