/*
 * Holds what the riprap structures share: default checks, the base card group of the project file,
 * and the step from a computed stone size to a riprap class and layer thickness. A structure
 * derives from the base and overrides the virtual checks and the computation. For sizing,
 * SizeFromD30 sets D50, SelectRiprapClass places it in the selected profile's classes, and
 * ClassLayerThickness reads the class found, so that order must hold. One card table serves
 * reading, writing and the check for codes outside their lists.
 */
#include "calcs/protection/RiprapBaseCalcs.h"

#include <algorithm>
#include <cmath>

#include "calcs/profiles/ProfileDatabase.h"
#include "calcs/protection/RiprapTakenValues.h"

namespace RiprapCalcs {

namespace {

constexpr int kStabilityTypeCount = 2;  // angular and rounded rock

// After the cards given, the card of each input that takes a source's value that records
// whether its value was taken (1) or typed (0), written once that is known, so that files
// that never record it keep their bytes.
std::vector<KeywordCards::CardField<ERiprapBaseCalcs>> WithTakenRecords(
    std::vector<KeywordCards::CardField<ERiprapBaseCalcs>> fields) {
  using Base = ERiprapBaseCalcs;
  // Both lambdas copy the keyword, because they live on in the static table after this loop
  // variable is gone.
  for (const std::string& keyword : TakenRecordCards()) {
    fields.push_back(
        {keyword,
         [keyword](Base& base, KeywordCards::Card& card, std::FILE*) {
           base.RecordTaken(keyword, KeywordCards::CardChoice(card, 2) == 1);
           return true;
         },
         [keyword](const Base& base, const KeywordCards::CardLayout& layout, std::FILE* out) {
           // An unknown record returns true without writing, so a value that was never recorded
           // does not count as a failed write.
           const std::optional<bool> taken = base.TakenRecord(keyword);
           return !taken ||
                  KeywordCards::WriteLaidOutCard(layout, keyword, *taken ? "1" : "0", out);
         }});
  }
  return fields;
}

}  // namespace

// An index outside the list on either side, even a negative one, falls to the last profile: with 3
// profiles, 7 and -1 both give 2. In an empty list count - 1 is -1, which the cast would turn into
// a huge unsigned number, so max raises it to 0.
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

// Goes through the virtual ComputeData, so a structure that overrides only that one is still
// reached from here.
bool ERiprapBaseCalcs::Compute() {
  return ComputeData(false);
}

bool ERiprapBaseCalcs::CheckInput() const {
  return true;
}

// Calls the virtual CheckInput, so a structure whose CheckInput asks InputProblem must override
// this method too, or the two would call each other without end.
std::string ERiprapBaseCalcs::InputProblem() const {
  if (std::string codes = CodesOutOfList(); !codes.empty()) {
    return codes;
  }
  return CheckInput() ? std::string() : kMissingInputProblem;
}

std::string ERiprapBaseCalcs::LimitProblem(bool /*si*/) const {
  return std::string();
}

std::string ERiprapBaseCalcs::CodesOutOfList() const {
  return BaseCards().ChoiceOutOfList(*this);
}

double ERiprapBaseCalcs::GetMinimumSafetyFactor() const {
  return m_minSafetyFactor;
}

double ERiprapBaseCalcs::GetSafetyFactor() const {
  return m_safetyFactor;
}

// With the default minimum of 1.0, an entered 1.1 gives 1.1 and an entered 0.9 gives 1.0.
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

// Overwrites the coefficient set before, so a coefficient of the user's own has to be set after
// the type.
void ERiprapBaseCalcs::SetStabilityType(const int& type) {
  m_stabilityType = type;
  // Stability coefficient of angular and of rounded rock.
  m_stabilityCoeff = type == 0 ? 0.3 : 0.375;
}

const KeywordCards::CardTable<ERiprapBaseCalcs>& ERiprapBaseCalcs::BaseCards() {
  using namespace KeywordCards;
  using Base = ERiprapBaseCalcs;
  static const CardTable<Base> table(
      CardLayout{"\t\t"},
      WithTakenRecords(
          {InputCard(kSafetyFactorInput), RealCard<Base>("RIPRAPGAMMAWATER", &Base::m_gammaWater),
           RealCard<Base>("RIPRAPGAMMARIPRAP", &Base::m_gammaRiprap),
           InputCard(kSpecificGravityInput), InputCard(kThicknessCoeffInput),
           RealCard<Base>("RIPRAPVELOCITYDES", &Base::m_designVelocity),
           RealCard<Base>("RIPRAPD50", &Base::m_d50), RealCard<Base>("RIPRAPD100", &Base::m_d100),
           RealCard<Base>("RIPRAPMINTHICK", &Base::m_minThickness),
           // The coefficient is never derived from the stability type here: a file keeps both.
           KeptChoiceCard<Base>("RIPRAPSTABILITYTYPE", &Base::m_stabilityType, kStabilityTypeCount),
           InputCard(kStabilityCoeffInput),
           NonZeroFlagCard<Base>("GEOMCALC", &Base::m_geometryComputed),
           NonZeroFlagCard<Base>("TRAPORTRI", &Base::m_trapezoidal)}));
  return table;
}

std::optional<bool> ERiprapBaseCalcs::TakenRecord(const std::string& card) const {
  const auto found = m_takenRecord.find(card);
  return found == m_takenRecord.end() ? std::nullopt : std::optional(found->second);
}

bool ERiprapBaseCalcs::WriteToFile(std::FILE* out) const {
  const bool ok = BaseCards().Write(*this, out);
  // The end line stands first in the && so that it is written even when a card failed, while the
  // failure still reaches the caller.
  return KeywordCards::WriteTextLine("\t\tENDBASECLASS", out) && ok;
}

bool ERiprapBaseCalcs::ReadFromFile(std::FILE* in) {
  return BaseCards().Read(*this, in, "ENDBASECLASS");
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
  // Walks the classes in stored order and stops at the first that reaches the target, so the
  // result is the smallest fitting class only if they are stored in ascending size. With D50 of 6,
  // 9 and 12 in, 0.9 ft (10.8 in) stops at index 2; 1.2 ft (14.4 in) also ends there, but flagged
  // insufficient.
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

void ERiprapBaseCalcs::ClearResults() {
  ClearBaseResults();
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

// A class with D50 12 in and D100 15 in gives max(18, 15) = 18 in; with D100 24 in it gives 24 in.
// Without a class both sizes are 0, and so is the thickness.
double ERiprapBaseCalcs::ClassLayerThickness() const {
  return std::max(1.5 * m_classD50, m_classD100);
}

bool ERiprapBaseCalcs::SizeFromD30(const double d30) {
  // D50 = 1.2·D30 of the standard riprap gradation.
  m_d50 = 1.2 * d30;
  // The design velocity must be set before this call, since it is tested here too. The test comes
  // before the class is picked because a NaN target compares false with any size and would pass as
  // fitting the first class. On false, D50 keeps the value just computed.
  if (!std::isfinite(d30) || !AreBaseResultsFinite()) {
    return false;
  }
  SelectRiprapClass();
  m_minThickness = ClassLayerThickness();
  return true;
}

}  // namespace RiprapCalcs
