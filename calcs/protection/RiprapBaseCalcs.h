// The base of the riprap structure calculators: the channel and weir values handed down
// by the riprap analysis, the riprap material parameters, the results that every
// structure gives (design velocity, D50, minimum layer thickness) and the riprap class
// picked from the criteria profile in use. U.S. customary units inside; D50 in ft,
// class sizes and layer thicknesses in inches.
#pragma once

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "calcs/profiles/Profile.h"
#include "calcs/protection/ChannelHandover.h"
#include "calcs/protection/RiprapInput.h"
#include "calcs/protection/RiprapRanges.h"
#include "core/CardTable.h"

namespace RiprapCalcs {

// The reason given while a required input is still 0 (not entered yet).
inline constexpr const char* kMissingInputProblem =
    "Results will be shown when all the input is entered";
// The reason given for stone that does not sink.
inline constexpr const char* kSpecificGravityProblem =
    "The specific gravity of the riprap must be greater than 1.";

// g (ft/s²) of the riprap sizing equations.
inline constexpr double kGravity = 32.174;

// A copy of the profile at the selected-profile index, clamped to the list as the
// current profile is, without the profiles-changed notification.
Profiles::EProfile CopySelectedProfile();
// That profile's riprap classes in stored order.
std::vector<Profiles::ERiprapClass> GetSelectedProfileRiprapClasses();

class ERiprapBaseCalcs : protected ProtectionCalcs::EChannelHandover {
 public:
  ERiprapBaseCalcs() = default;
  virtual ~ERiprapBaseCalcs() = default;
  ERiprapBaseCalcs(const ERiprapBaseCalcs&) = default;
  ERiprapBaseCalcs& operator=(const ERiprapBaseCalcs&) = default;

  // The structure's computation with messages allowed.
  virtual bool Compute();
  // True when the structure's inputs are complete and sound.
  virtual bool CheckInput() const;
  // Why the input check refuses, empty when it passes: kMissingInputProblem for a required
  // input not entered yet, else one sentence naming the refused value and what it must
  // be. A structure without its own reasons gives the missing-input one.
  virtual std::string InputProblem() const;
  // Why an entered value lies outside the limits that the structure's other inputs set (in SI
  // units when si is set); empty when none does, or while an input is not entered yet.
  virtual std::string LimitProblem(bool si) const;
  // The message that refuses to compute while a code read from a file lies outside its
  // list; empty when none does.
  virtual std::string CodesOutOfList() const;
  virtual double GetMinimumSafetyFactor() const;
  virtual double GetSafetyFactor() const;
  // The larger of the minimum and the entered safety factor.
  virtual double GetDesignSafetyFactor() const;
  // The structure's computation; quiet suppresses message boxes.
  virtual bool ComputeData(const bool& quiet);
  // Every result of the structure to 0: a refused computation leaves none of an earlier one.
  virtual void ClearResults();

  using EChannelHandover::SetChannelHydraulics;
  using EChannelHandover::SetChannelInput;
  void SetWeirInput(const double& length, const double& coeff, const double& head,
                    const double& flow);
  void SetStabilityCoeff(const double& coeff);
  // 0 angular rock (coefficient 0.3), any other value rounded rock (0.375).
  void SetStabilityType(const int& type);

  // The base card group, from its first card to ENDBASECLASS.
  bool WriteToFile(std::FILE* out) const;
  // Reads the group from the line after the structure's keyword; true at ENDBASECLASS.
  bool ReadFromFile(std::FILE* in);

  // The first class of the profile in use whose average D50 reaches the computed D50;
  // the last class, flagged insufficient, when none does. Always true.
  bool SelectRiprapClass();

  // The channel values handed down, as they were handed.
  const ProtectionCalcs::EChannelHandover& HandedChannel() const { return *this; }
  double GetVelocity() const { return m_velocity; }
  double GetFlow() const { return m_flow; }
  double GetArea() const { return m_area; }
  double GetTopWidth() const { return m_topWidth; }
  double GetDepth() const { return m_depth; }
  double GetManningsN() const { return m_manningsN; }
  void SetManningsN(double n) { m_manningsN = n; }
  double GetWeirLength() const { return m_weirLength; }
  double GetWeirFlow() const { return m_weirFlow; }
  double GetWeirCoeff() const { return m_weirCoeff; }
  double GetWeirHead() const { return m_weirHead; }
  void SetSafetyFactor(double factor) { m_safetyFactor = factor; }
  double GetGammaWater() const { return m_gammaWater; }
  double GetGammaRiprap() const { return m_gammaRiprap; }
  double GetSpecificGravity() const { return m_specificGravity; }
  void SetSpecificGravity(double sg) { m_specificGravity = sg; }
  double GetStabilityCoeff() const { return m_stabilityCoeff; }
  int GetStabilityType() const { return m_stabilityType; }
  double GetThicknessCoeff() const { return m_thicknessCoeff; }
  void SetThicknessCoeff(double coeff) { m_thicknessCoeff = coeff; }
  double GetDesignVelocity() const { return m_designVelocity; }
  double GetD50() const { return m_d50; }
  void SetD50(double d50) { m_d50 = d50; }
  double GetD100() const { return m_d100; }
  double GetMinThickness() const { return m_minThickness; }
  double GetClassD15() const { return m_classD15; }
  double GetClassD50() const { return m_classD50; }
  double GetClassD85() const { return m_classD85; }
  double GetClassD100() const { return m_classD100; }
  int GetClassIndex() const { return m_classIndex; }
  bool IsClassInsufficient() const { return m_classInsufficient; }
  bool IsTrapezoidal() const { return m_trapezoidal; }
  bool IsGeometryComputed() const { return m_geometryComputed; }
  void SetGeometryComputed(bool computed) { m_geometryComputed = computed; }
  // Whether the value of an input that takes a source's value was taken (true) or typed
  // (false), by the card that records it, once either is known; none where a file does not
  // say.
  std::optional<bool> TakenRecord(const std::string& card) const;
  void RecordTaken(const std::string& card, bool taken) { m_takenRecord[card] = taken; }

  // The entered values that the structures share, declared below.
  double m_safetyFactor = 1.1;
  double m_specificGravity = 2.65;
  double m_stabilityCoeff = 0.3;
  double m_thicknessCoeff = 1.0;

 protected:
  static const KeywordCards::CardTable<ERiprapBaseCalcs>& BaseCards();
  // The results of the base (design velocity, D50, minimum thickness, the class) to 0.
  void ClearBaseResults();
  // Whether the base results are all finite.
  bool AreBaseResultsFinite() const;
  // The larger of 1.5 × the class's average D50 and its average D100 (in).
  double ClassLayerThickness() const;
  // Input: D30 (ft). Sets D50 (ft), then the class and the minimum layer thickness (in).
  // False, with no class picked, when D30 or the base results are not finite.
  bool SizeFromD30(double d30);

  // The codes of the structure's own cards, then those of the base cards.
  template <typename Structure>
  std::string CodesOutOfListWith(const KeywordCards::CardTable<Structure>& cards) const {
    const std::string own = cards.ChoiceOutOfList(static_cast<const Structure&>(*this));
    return own.empty() ? ERiprapBaseCalcs::CodesOutOfList() : own;
  }

  // A structure's block: "\t" + keyword, the base card group, the structure's own cards,
  // then "\tEND" + keyword. Every part is written even after a failed one.
  template <typename Structure>
  bool WriteStructureBlock(const KeywordCards::CardTable<Structure>& cards,
                           const std::string& keyword, std::FILE* out) const {
    bool ok = KeywordCards::WriteTextLine("\t" + keyword, out);
    ok = ERiprapBaseCalcs::WriteToFile(out) && ok;
    ok = cards.Write(static_cast<const Structure&>(*this), out) && ok;
    return KeywordCards::WriteTextLine("\tEND" + keyword, out) && ok;
  }
  // Reads the base card group, then the structure's own cards up to the end keyword, and
  // notes a value of a ranged card read outside its range. True at the end keyword, false
  // when the block is incomplete.
  template <typename Structure>
  bool ReadStructureBlock(const KeywordCards::CardTable<Structure>& cards,
                          const std::string& endKeyword, std::FILE* in) {
    const bool complete = ERiprapBaseCalcs::ReadFromFile(in) &&
                          cards.Read(static_cast<Structure&>(*this), in, endKeyword);
    cards.NoteValuesOutOfRange(static_cast<const Structure&>(*this));
    return complete;
  }

  double m_manningsN = 0.0;
  double m_weirLength = 0.0;
  double m_weirFlow = 0.0;
  double m_weirCoeff = 0.0;
  double m_weirHead = 0.0;
  double m_minSafetyFactor = 1.0;
  double m_gammaWater = 62.4;
  double m_gammaRiprap = 165.0;
  double m_designVelocity = 0.0;
  double m_d50 = 0.0;
  double m_d100 = 0.0;
  double m_minThickness = 0.0;
  double m_classD15 = 0.0;
  double m_classD50 = 0.0;
  double m_classD85 = 0.0;
  double m_classD100 = 0.0;
  int m_stabilityType = 0;
  bool m_geometryComputed = false;
  int m_classIndex = 0;
  bool m_classInsufficient = false;
  // By its card, as TakenRecord gives it.
  std::map<std::string, bool> m_takenRecord;
};

// The entered values that the structures share, each declared once by its card, member and
// range: the base card table, the riprap analysis's structure values, the grids' rows and the
// report's lines read them.
using BaseInput = KeywordCards::InputField<ERiprapBaseCalcs>;
inline constexpr BaseInput kSafetyFactorInput =
    BaseInput{"RIPRAPSAFETYFACTOR", "Safety Factor", &ERiprapBaseCalcs::m_safetyFactor}
        .In(RiprapRanges::kSafetyFactor)
        .Decimals(kInputDecimals);
inline constexpr BaseInput kSpecificGravityInput = RiprapInput<ERiprapBaseCalcs>(
    "RIPRAPSGRIPRAP", &ERiprapBaseCalcs::m_specificGravity, RiprapRanges::kStoneSpecificGravity);
inline constexpr BaseInput kStabilityCoeffInput =
    RiprapInput<ERiprapBaseCalcs>("RIPRAPSTABILITYCOEF", &ERiprapBaseCalcs::m_stabilityCoeff,
                                  RiprapRanges::kStabilityCoefficient);
inline constexpr BaseInput kThicknessCoeffInput =
    RiprapInput<ERiprapBaseCalcs>("RIPRAPBLANKETTHICK", &ERiprapBaseCalcs::m_thicknessCoeff,
                                  RiprapRanges::kBlanketThicknessCoefficient);
inline constexpr const BaseInput* kSharedInputs[] = {&kStabilityCoeffInput, &kThicknessCoeffInput,
                                                     &kSpecificGravityInput, &kSafetyFactorInput};

}  // namespace RiprapCalcs
