// Check dams and drop structures: the local scour below a check dam and its unsupported
// height, or the layout of a straight drop stilling basin; the structure holds both and
// designs the one chosen by SELTYPE.
#pragma once

#include <cstdio>
#include <string>

#include "calcs/protection/RiprapBaseCalcs.h"
#include "calcs/protection/RiprapInput.h"
#include "calcs/protection/RiprapRanges.h"
#include "core/InputField.h"

namespace RiprapCalcs {

class ECheckDams {
 public:
  virtual ~ECheckDams() = default;
  // Quiet is accepted for the family's signature; nothing is shown.
  virtual bool Compute(const bool& quiet);
  virtual bool CheckInput() const;
  // Why the check refuses, empty when it passes.
  std::string InputProblem() const;

  bool WriteToFile(std::FILE* out) const;
  // Reads from the line after CHECKDAMS; true at ENDCHECKDAMS.
  bool ReadFromFile(std::FILE* in);

  double m_discharge = 0.0;       // Q (cfs)
  double m_width = 0.0;           // B (ft)
  double m_scourConstant = 1.32;  // K
  double m_depthUp = 0.0;         // yu (ft)
  double m_depthDown = 0.0;       // yd (ft)
  double m_velocityUp = 0.0;      // Vu (ft/s)
  double m_velocityDown = 0.0;    // Vd (ft/s)
  double m_bedUp = 0.0;           // zu (ft)
  double m_bedDown = 0.0;         // zd (ft)
  // Results.
  double m_unitDischarge = 0.0;      // q (cfs/ft)
  double m_scourDepth = 0.0;         // ds (ft)
  double m_headDrop = 0.0;           // dH (ft)
  double m_unsupportedHeight = 0.0;  // ft

  // Every result to 0.
  void ClearResults();

 private:
  static const KeywordCards::CardTable<ECheckDams>& Cards();
  // Total head drop between the energy grade lines (ft).
  double HeadDrop() const;
};

class ECheckDrop {
 public:
  virtual ~ECheckDrop() = default;
  virtual bool Compute(const bool& quiet);
  virtual bool CheckInput() const;
  // Why the check refuses, empty when it passes.
  std::string InputProblem() const;

  bool WriteToFile(std::FILE* out) const;
  // Reads from the line after CHECKDROP; true at ENDCHECKDROP.
  bool ReadFromFile(std::FILE* in);

  double m_depthUp = 0.0;     // yu (ft)
  double m_depthDown = 0.0;   // yd (ft)
  double m_velocityUp = 0.0;  // Vu (ft/s)
  double m_totalDrop = 0.0;   // Dr (ft)
  // Results (ft).
  double m_specificHead = 0.0;
  double m_criticalDepth = 0.0;
  double m_minTailwater = 0.0;
  double m_tailwaterBelowCrest = 0.0;
  double m_crestToFloor = 0.0;
  double m_nappeA = 0.0;
  double m_nappeB = 0.0;
  double m_nappeC = 0.0;
  double m_nappeDistance = 0.0;
  double m_distanceToBlocks = 0.0;
  double m_distanceToEnd = 0.0;
  double m_basinLength = 0.0;
  double m_blockHeight = 0.0;
  double m_blockWidth = 0.0;
  double m_endSillHeight = 0.0;
  double m_sidewallHeight = 0.0;

  // Every result to 0.
  void ClearResults();

 private:
  static const KeywordCards::CardTable<ECheckDrop>& Cards();
};

// The entered values of a check dam and of a stilling basin, each declared once by its card,
// member and range: the structures' card tables, the riprap analysis's structure values, the
// grid's rows and the report's lines read them.
using CheckDamInput = KeywordCards::InputField<ECheckDams>;
inline constexpr CheckDamInput kDamDischargeInput =
    RiprapInput<ECheckDams>("DISCHARGE", &ECheckDams::m_discharge, RiprapRanges::kDesignDischarge);
inline constexpr CheckDamInput kDamWidthInput =
    RiprapInput<ECheckDams>("WIDTH", &ECheckDams::m_width, RiprapRanges::kChannelWidth);
inline constexpr CheckDamInput kDamDepthUpInput =
    RiprapInput<ECheckDams>("YUP", &ECheckDams::m_depthUp, RiprapRanges::kHeadwaterDepth);
inline constexpr CheckDamInput kDamDepthDownInput =
    RiprapInput<ECheckDams>("YDOWN", &ECheckDams::m_depthDown, RiprapRanges::kTailwaterDepth);
inline constexpr CheckDamInput kDamVelocityUpInput =
    RiprapInput<ECheckDams>("VUP", &ECheckDams::m_velocityUp, RiprapRanges::kUpstreamVelocity);
inline constexpr CheckDamInput kDamVelocityDownInput = RiprapInput<ECheckDams>(
    "VDOWN", &ECheckDams::m_velocityDown, RiprapRanges::kDownstreamVelocity);
inline constexpr CheckDamInput kDamBedUpInput =
    RiprapInput<ECheckDams>("ZUP", &ECheckDams::m_bedUp, RiprapRanges::kUpstreamBedElevation);
inline constexpr CheckDamInput kDamBedDownInput =
    RiprapInput<ECheckDams>("ZDOWN", &ECheckDams::m_bedDown, RiprapRanges::kDownstreamBedElevation);
// In the order of the grid's rows and the report's lines.
inline constexpr const CheckDamInput* kCheckDamInputs[] = {
    &kDamDischargeInput,  &kDamWidthInput,        &kDamDepthUpInput, &kDamDepthDownInput,
    &kDamVelocityUpInput, &kDamVelocityDownInput, &kDamBedUpInput,   &kDamBedDownInput};

using CheckDropInput = KeywordCards::InputField<ECheckDrop>;
inline constexpr CheckDropInput kDropDepthUpInput =
    RiprapInput<ECheckDrop>("DEPTHUP", &ECheckDrop::m_depthUp, RiprapRanges::kHeadwaterDepth);
inline constexpr CheckDropInput kDropDepthDownInput =
    RiprapInput<ECheckDrop>("DEPTHDOWN", &ECheckDrop::m_depthDown, RiprapRanges::kTailwaterDepth);
inline constexpr CheckDropInput kDropVelocityUpInput =
    RiprapInput<ECheckDrop>("VUP", &ECheckDrop::m_velocityUp, RiprapRanges::kUpstreamVelocity);
inline constexpr CheckDropInput kDropTotalDropInput =
    RiprapInput<ECheckDrop>("TOTALDROP", &ECheckDrop::m_totalDrop, RiprapRanges::kTotalDrop);
inline constexpr const CheckDropInput* kCheckDropInputs[] = {
    &kDropDepthUpInput, &kDropDepthDownInput, &kDropVelocityUpInput, &kDropTotalDropInput};

class ERiprapCheckDamsDrop : public ERiprapBaseCalcs {
 public:
  enum Type : int { CHECK_DAM = 0, STILLING_BASIN = 1 };

  bool CheckInput() const override;
  std::string InputProblem() const override;
  std::string CodesOutOfList() const override;
  bool ComputeData(const bool& quiet) override;
  void ClearResults() override;

  bool WriteToFile(std::FILE* out) const;
  bool ReadFromFile(std::FILE* in);

  ECheckDams& CheckDams() { return m_checkDams; }
  ECheckDrop& CheckDrop() { return m_checkDrop; }
  const ECheckDams& CheckDams() const { return m_checkDams; }
  const ECheckDrop& CheckDrop() const { return m_checkDrop; }
  int GetSelType() const { return m_selType; }
  void SetSelType(int type) { m_selType = type; }

 private:
  static const KeywordCards::CardTable<ERiprapCheckDamsDrop>& Cards();
  ECheckDams m_checkDams;
  ECheckDrop m_checkDrop;
  int m_selType = CHECK_DAM;
};

}  // namespace RiprapCalcs
