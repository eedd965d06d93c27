#include "calcs/protection/RiprapBaseCalcs.h"

#include <algorithm>
#include <cmath>

#include "calcs/profiles/ProfileDatabase.h"
#include "calcs/protection/RiprapCards.h"
#include "calcs/protection/RiprapKeywords.h"

namespace RiprapCalcs {

namespace {

const char kGroupIndent[] = "\t\t";

}  // namespace

Profiles::EProfile CopySelectedProfile() {
  ProfileDatabase::InitProfileDatabase();
  const int count = ProfileDatabase::GetProfileCount();
  int index = ProfileDatabase::GetSelectedProfileIndex();
  if (index < 0 || index >= count) {
    index = count - 1;
  }
  return ProfileDatabase::GetProfile(static_cast<unsigned>(std::max(index, 0)));
}

std::vector<Profiles::ERiprapClass> GetSelectedProfileRiprapClasses() {
  return CopySelectedProfile().m_riprapClasses;
}

bool ERiprapBaseCalcs::Compute() {
  return ComputeData(false);
}

bool ERiprapBaseCalcs::CheckInput() const {
  return true;
}

std::string ERiprapBaseCalcs::InputProblem() const {
  return CheckInput() ? std::string() : kMissingInputProblem;
}

double ERiprapBaseCalcs::GetMinimumSafetyFactor() const {
  return m_minSafetyFactor;
}

double ERiprapBaseCalcs::GetSafetyFactor() const {
  return m_safetyFactor;
}

double ERiprapBaseCalcs::GetDesignSafetyFactor() const {
  return std::max(m_minSafetyFactor, m_safetyFactor);
}

bool ERiprapBaseCalcs::ComputeData(const bool& /*quiet*/) {
  return true;
}

void ERiprapBaseCalcs::SetWeirInput(const double& length, const double& coeff, const double& head,
                                    const double& flow) {
  m_weirLength = length;
  m_weirCoeff = coeff;
  m_weirHead = head;
  m_weirFlow = flow;
}

void ERiprapBaseCalcs::SetStabilityCoeff(const double& coeff) {
  m_stabilityCoeff = coeff;
}

void ERiprapBaseCalcs::SetStabilityType(const int& type) {
  m_stabilityType = type;
  // Stability coefficient of angular and of rounded rock.
  m_stabilityCoeff = type == 0 ? 0.3 : 0.375;
}

bool ERiprapBaseCalcs::WriteToFile(std::FILE* out) const {
  bool ok = WriteRealLine(kGroupIndent, "RIPRAPSAFETYFACTOR", m_safetyFactor, out);
  ok = WriteRealLine(kGroupIndent, "RIPRAPGAMMAWATER", m_gammaWater, out) && ok;
  ok = WriteRealLine(kGroupIndent, "RIPRAPGAMMARIPRAP", m_gammaRiprap, out) && ok;
  ok = WriteRealLine(kGroupIndent, "RIPRAPSGRIPRAP", m_specificGravity, out) && ok;
  ok = WriteRealLine(kGroupIndent, "RIPRAPBLANKETTHICK", m_thicknessCoeff, out) && ok;
  ok = WriteRealLine(kGroupIndent, "RIPRAPVELOCITYDES", m_designVelocity, out) && ok;
  ok = WriteRealLine(kGroupIndent, "RIPRAPD50", m_d50, out) && ok;
  ok = WriteRealLine(kGroupIndent, "RIPRAPD100", m_d100, out) && ok;
  ok = WriteRealLine(kGroupIndent, "RIPRAPMINTHICK", m_minThickness, out) && ok;
  ok = WriteIntLine(kGroupIndent, "RIPRAPSTABILITYTYPE", m_stabilityType, out) && ok;
  ok = WriteRealLine(kGroupIndent, "RIPRAPSTABILITYCOEF", m_stabilityCoeff, out) && ok;
  ok = WriteFlagLine(kGroupIndent, "GEOMCALC", m_geometryComputed, out) && ok;
  ok = WriteFlagLine(kGroupIndent, "TRAPORTRI", m_trapezoidal, out) && ok;
  return KeywordCards::WriteText("\t\tENDBASECLASS\n", out) && ok;
}

bool ERiprapBaseCalcs::ReadFromFile(std::FILE* in) {
  using namespace Keyword;
  // The coefficient is never derived from the stability type here: a file keeps both.
  return ReadRiprapCards(in, ENDBASECLASS, [this](unsigned code, const KeywordCards::Card& card) {
    switch (code) {
      case RIPRAPSAFETYFACTOR:
        m_safetyFactor = CardReal(card);
        break;
      case RIPRAPGAMMAWATER:
        m_gammaWater = CardReal(card);
        break;
      case RIPRAPGAMMARIPRAP:
        m_gammaRiprap = CardReal(card);
        break;
      case RIPRAPSGRIPRAP:
        m_specificGravity = CardReal(card);
        break;
      case RIPRAPBLANKETTHICK:
        m_thicknessCoeff = CardReal(card);
        break;
      case RIPRAPVELOCITYDES:
        m_designVelocity = CardReal(card);
        break;
      case RIPRAPD50:
        m_d50 = CardReal(card);
        break;
      case RIPRAPD100:
        m_d100 = CardReal(card);
        break;
      case RIPRAPMINTHICK:
        m_minThickness = CardReal(card);
        break;
      case RIPRAPSTABILITYTYPE:
        m_stabilityType = CardInt(card);
        break;
      case RIPRAPSTABILITYCOEF:
        m_stabilityCoeff = CardReal(card);
        break;
      case GEOMCALC:
        m_geometryComputed = CardInt(card) != 0;
        break;
      case TRAPORTRI:
        m_trapezoidal = CardInt(card) != 0;
        break;
      default:
        break;
    }
  });
}

bool ERiprapBaseCalcs::WriteStructureBlock(const std::string& keyword,
                                           const std::function<bool(std::FILE*)>& writeOwnCards,
                                           std::FILE* out) const {
  bool ok = KeywordCards::WriteText("\t" + keyword + "\n", out);
  ok = ERiprapBaseCalcs::WriteToFile(out) && ok;
  ok = writeOwnCards(out) && ok;
  return KeywordCards::WriteText("\tEND" + keyword + "\n", out) && ok;
}

bool ERiprapBaseCalcs::ReadStructureBlock(std::FILE* in, unsigned endCode,
                                          const CardHandler& handler) {
  return ERiprapBaseCalcs::ReadFromFile(in) && ReadRiprapCards(in, endCode, handler);
}

bool ERiprapBaseCalcs::SelectRiprapClass() {
  m_classInsufficient = false;
  m_classIndex = 0;
  m_classD15 = m_classD50 = m_classD85 = m_classD100 = 0.0;
  const std::vector<Profiles::ERiprapClass> classes = GetSelectedProfileRiprapClasses();
  if (classes.empty()) {
    // Nothing to place: every thickness built on the class is 0.
    m_classInsufficient = true;
    return true;
  }
  // Class sizes are inches, the computed D50 feet.
  const double target = m_d50 * 12.0;
  const int count = static_cast<int>(classes.size());
  double d = classes[0].GetAverageD50();
  while (d < target && m_classIndex + 1 < count) {
    ++m_classIndex;
    d = classes[m_classIndex].GetAverageD50();
  }
  const Profiles::ERiprapClass& chosen = classes[m_classIndex];
  m_classD15 = chosen.GetAverageD15();
  m_classD50 = d;
  m_classD85 = chosen.GetAverageD85();
  m_classD100 = chosen.GetAverageD100();
  m_classInsufficient = d < target;
  return true;
}

void ERiprapBaseCalcs::ClearBaseResults() {
  m_designVelocity = 0.0;
  m_d50 = 0.0;
  m_minThickness = 0.0;
  m_classD15 = m_classD50 = m_classD85 = m_classD100 = 0.0;
  m_classIndex = 0;
  m_classInsufficient = false;
}

bool ERiprapBaseCalcs::AreBaseResultsFinite() const {
  return std::isfinite(m_designVelocity) && std::isfinite(m_d50) && std::isfinite(m_minThickness);
}

double ERiprapBaseCalcs::ClassLayerThickness() const {
  return std::max(1.5 * m_classD50, m_classD100);
}

bool ERiprapBaseCalcs::SizeFromD30(const double d30) {
  // D50 = 1.2·D30 of the standard riprap gradation.
  m_d50 = 1.2 * d30;
  if (!std::isfinite(d30) || !AreBaseResultsFinite()) {
    return false;
  }
  SelectRiprapClass();
  m_minThickness = ClassLayerThickness();
  return true;
}

}  // namespace RiprapCalcs
