// Riprap at a bridge abutment or guide bank: the set-back ratio picks the characteristic
// velocity, the Froude number at the abutment toe the sizing equation; then the class,
// the layer thickness and the extents of the toe apron and the wrap-around.
#pragma once

#include "calcs/protection/RiprapBaseCalcs.h"
#include "calcs/protection/RiprapInput.h"
#include "calcs/protection/RiprapRanges.h"

namespace RiprapCalcs {

class ERiprapAbutment : public ERiprapBaseCalcs {
 public:
  enum Structure : int { ABUTMENT = 0, GUIDE_BANK = 1 };
  enum AbutmentType : int { SPILL_THROUGH = 0, VERTICAL_WALL = 1 };

  bool CheckInput() const override;
  std::string InputProblem() const override;
  std::string CodesOutOfList() const override;
  bool ComputeData(const bool& quiet) override;

  bool WriteToFile(std::FILE* out) const;
  bool ReadFromFile(std::FILE* in);

  int GetStructure() const { return m_structure; }
  void SetStructure(int structure) { m_structure = structure; }
  int GetAbutmentType() const { return m_abutmentType; }
  void SetAbutmentType(int type) { m_abutmentType = type; }
  double GetSetBackLength() const { return m_setBackLength; }
  void SetSetBackLength(double length) { m_setBackLength = length; }
  double GetMainChannelDepth() const { return m_mainChannelDepth; }
  void SetMainChannelDepth(double depth) { m_mainChannelDepth = depth; }
  double GetToeDepth() const { return m_toeDepth; }
  void SetToeDepth(double depth) { m_toeDepth = depth; }
  double GetTotalDischarge() const { return m_totalDischarge; }
  void SetTotalDischarge(double flow) { m_totalDischarge = flow; }
  double GetOverbankDischarge() const { return m_overbankDischarge; }
  void SetOverbankDischarge(double flow) { m_overbankDischarge = flow; }
  double GetBridgeArea() const { return m_bridgeArea; }
  void SetBridgeArea(double area) { m_bridgeArea = area; }
  double GetSetBackArea() const { return m_setBackArea; }
  void SetSetBackArea(double area) { m_setBackArea = area; }
  double GetMaxVelocity() const { return m_maxVelocity; }
  void SetMaxVelocity(double velocity) { m_maxVelocity = velocity; }
  double GetSetBackRatio() const { return m_setBackRatio; }
  double GetCharacteristicVelocity() const { return m_characteristicVelocity; }
  double GetFroude() const { return m_froude; }
  double GetAbutmentCoeff() const { return m_abutmentCoeff; }
  double GetToeApronExtent() const { return m_toeApronExtent; }
  double GetWrapAroundExtent() const { return m_wrapAroundExtent; }

  // The entered values, declared below.
  double m_setBackLength = 0.0;      // ft
  double m_mainChannelDepth = 0.0;   // ft
  double m_toeDepth = 0.0;           // ft
  double m_totalDischarge = 0.0;     // cfs
  double m_overbankDischarge = 0.0;  // cfs
  double m_bridgeArea = 0.0;         // ft^2
  double m_setBackArea = 0.0;        // ft^2
  double m_maxVelocity = 0.0;        // ft/s

 private:
  static const KeywordCards::CardTable<ERiprapAbutment>& Cards();
  void ClearResults() override;
  bool AreResultsFinite() const;

  int m_structure = ABUTMENT;
  int m_abutmentType = SPILL_THROUGH;
  double m_setBackRatio = 0.0;
  double m_characteristicVelocity = 0.0;
  double m_froude = 0.0;
  double m_abutmentCoeff = 0.0;
  double m_toeApronExtent = 0.0;
  double m_wrapAroundExtent = 0.0;
};

// The entered values of an abutment or guide bank, each declared once by its card, member and
// range: the abutment's card table, the riprap analysis's structure values, the grid's rows and
// the report's lines read them.
using AbutmentInput = KeywordCards::InputField<ERiprapAbutment>;
inline constexpr AbutmentInput kSetBackLengthInput = RiprapInput<ERiprapAbutment>(
    "SETBACKLENGTH", &ERiprapAbutment::m_setBackLength, RiprapRanges::kSetBackLength);
inline constexpr AbutmentInput kMainChannelDepthInput = RiprapInput<ERiprapAbutment>(
    "AVEFLOWDEPTH", &ERiprapAbutment::m_mainChannelDepth, RiprapRanges::kMainChannelDepth);
inline constexpr AbutmentInput kToeDepthInput = RiprapInput<ERiprapAbutment>(
    "ABUTTOEDEPTH", &ERiprapAbutment::m_toeDepth, RiprapRanges::kToeDepth);
inline constexpr AbutmentInput kAbutmentDischargeInput = RiprapInput<ERiprapAbutment>(
    "RIPRAPTOTALDISCHARGE", &ERiprapAbutment::m_totalDischarge, RiprapRanges::kTotalDischarge);
inline constexpr AbutmentInput kOverbankDischargeInput = RiprapInput<ERiprapAbutment>(
    "OVERBANKDISCHARGE", &ERiprapAbutment::m_overbankDischarge, RiprapRanges::kOverbankDischarge);
inline constexpr AbutmentInput kBridgeAreaInput = RiprapInput<ERiprapAbutment>(
    "BRIDGEAREA", &ERiprapAbutment::m_bridgeArea, RiprapRanges::kBridgeArea);
inline constexpr AbutmentInput kSetBackAreaInput = RiprapInput<ERiprapAbutment>(
    "OVERBANKAREA", &ERiprapAbutment::m_setBackArea, RiprapRanges::kSetBackArea);
inline constexpr AbutmentInput kMaxVelocityInput = RiprapInput<ERiprapAbutment>(
    "RIPRAPMAXVELOCITY", &ERiprapAbutment::m_maxVelocity, RiprapRanges::kMaxChannelVelocity);
// In the order of the grid's rows and the report's lines.
inline constexpr const AbutmentInput* kAbutmentInputs[] = {
    &kSetBackLengthInput,     &kMainChannelDepthInput, &kToeDepthInput,    &kAbutmentDischargeInput,
    &kOverbankDischargeInput, &kBridgeAreaInput,       &kSetBackAreaInput, &kMaxVelocityInput};

}  // namespace RiprapCalcs
