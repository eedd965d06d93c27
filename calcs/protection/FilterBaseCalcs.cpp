#include "calcs/protection/FilterBaseCalcs.h"

#include <vector>

#include "calcs/protection/RiprapCards.h"
#include "core/KeywordCards.h"
#include "core/KeywordTables.h"
#include "core/TextHelpers.h"
#include "core/XYInterpolate.h"

namespace RiprapCalcs::FilterCalcs {

namespace {

enum FilterCode : unsigned {
  kFilterBase = 0,
  kGradationCurve = 1,
  kName = 2,
  kHydConduct = 3,
  kPI = 4,
  kShearStrength = 5,
  kFineSoil = 6,
  kFilterSuit = 7,
  kPermSuit = 8,
  kDefinePI = 9,
  kIndex = 10,
  kEndFilterBase = 11,
};

constexpr int kMaxBaseLinks = 500;
const char kIndent[] = "\t\t\t\t";

// A name on an unquoted card: a double quote becomes two apostrophes and a line break a
// blank, so that the name always ends on its own line.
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

bool EFilterBaseCalcs::WriteFilterBase(std::FILE* out) const {
  using KeywordCards::WriteBoolCard;
  bool ok = KeywordCards::WriteText("\t\t\tFILTERBASE\n\t\t\t\tGRADATIONCURVE\n", out);
  ok = m_curve.WriteToFile(out) && ok;
  std::string name = CardSafeName(m_name);
  if (name.size() < 50) {
    name.append(50 - name.size(), ' ');
  }
  ok = KeywordCards::WriteText(
           std::string(kIndent) + KeywordCards::PadKeyword("NAME") + " " + name + "\n", out) &&
       ok;
  ok = WriteExactRealLine(kIndent, "HYDCONDUCT", m_conductivity, out) && ok;
  ok = WriteRealLine(kIndent, "PI", m_plasticityIndex, out) && ok;
  ok = WriteRealLine(kIndent, "SHEARSTRENGTH", m_shearStrength, out) && ok;
  ok = WriteIntLine(kIndent, "FINESOIL", m_isRiprap ? m_baseId - 1 : m_baseId, out) && ok;
  ok = WriteIntLine(kIndent, "INDEX", m_index, out) && ok;
  // The tabs belong to the keyword's 20 characters on these cards.
  ok = WriteBoolCard("\t\t\t\tFILTERSUIT", m_retentionSuitable, out) && ok;
  ok = WriteBoolCard("\t\t\t\tPERMSUIT", m_permeabilitySuitable, out) && ok;
  ok = WriteBoolCard("\t\t\t\tPLOTALL", m_plotAll, out) && ok;
  ok = WriteBoolCard("\t\t\t\tDEFINEPI", m_definePI, out) && ok;
  return KeywordCards::WriteText("\t\t\tENDFILTERBASE\n", out) && ok;
}

bool EFilterBaseCalcs::ReadFilterBase(std::FILE* in) {
  KeywordCards::Card card;
  while (KeywordCards::ReadCard(in, card)) {
    switch (KeywordTables::MapFilterKeyword(card.keyword)) {
      case kGradationCurve:
        // The curve's own block follows, from its first card to ENDXYSERIES.
        m_curve.ReadFromFile(in);
        break;
      case kName: {
        std::string value = card.value;
        m_name = KeywordCards::ReadQuotedValue(value, in);
        TextHelpers::TrimRight(m_name);
        break;
      }
      case kHydConduct:
        m_conductivity = CardReal(card);
        break;
      case kPI:
        m_plasticityIndex = CardReal(card);
        break;
      case kShearStrength:
        m_shearStrength = CardReal(card);
        break;
      case kFineSoil:
        m_baseId = CardInt(card);
        break;
      case kIndex:
        m_index = CardInt(card);
        break;
      case kFilterSuit:
        m_retentionSuitable = TextHelpers::CardValueToBool(card.firstWord);
        break;
      case kPermSuit:
        m_permeabilitySuitable = TextHelpers::CardValueToBool(card.firstWord);
        break;
      case kDefinePI:
        m_definePI = TextHelpers::CardValueToBool(card.firstWord);
        break;
      case kEndFilterBase:
        return true;
      default:
        break;
    }
  }
  return false;
}

bool EFilterBaseCalcs::WriteLayerBlock(const std::string& keyword,
                                       const std::function<bool(std::FILE*)>& writeOwnCards,
                                       std::FILE* out) const {
  bool ok = KeywordCards::WriteText("\t\t" + keyword + "\n", out);
  ok = WriteFilterBase(out) && ok;
  ok = writeOwnCards(out) && ok;
  return KeywordCards::WriteText("\t\tEND" + keyword + "\n", out) && ok;
}

bool EFilterBaseCalcs::ReadLayerBlock(std::FILE* in, unsigned endCode, const CardHandler& handler) {
  if (!ReadFilterBase(in)) {
    return false;
  }
  KeywordCards::Card card;
  while (KeywordCards::ReadCard(in, card)) {
    const unsigned code = KeywordTables::MapFilterKeyword(card.keyword);
    if (code == endCode) {
      return true;
    }
    if (code == kFilterBase) {
      ReadFilterBase(in);
    } else {
      handler(code, card);
    }
  }
  return false;
}

}  // namespace RiprapCalcs::FilterCalcs
