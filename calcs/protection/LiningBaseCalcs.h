// The common base of the four channel lining types: the channel values handed over by
// the lining calculator, the inputs and results every lining shares, Manning's n of
// coarse linings, the bend shear and the card group that opens every lining block.
// U.S. customary units throughout: ft, ft/s, cfs, lb/ft^2, lb/ft^3.
#pragma once

#include <cstdio>
#include <string>

#include "calcs/protection/ChannelHandover.h"
#include "core/CardTable.h"

namespace LiningCalcs {

// Soil classes of the channel soil ("SOILCLASS"), by their Unified Soil Classification
// System symbols.
enum SoilClass : int {
  SOIL_GM = 0,
  SOIL_GC,
  SOIL_SM,
  SOIL_SC,
  SOIL_ML,
  SOIL_CL,
  SOIL_MH,
  SOIL_CH,
  SOIL_CLASS_COUNT,
};

class ELiningBaseCalcs : public ProtectionCalcs::EChannelHandover {
 public:
  static constexpr double kBathurstTopRelativeDepth = 1.5;

  ELiningBaseCalcs();
  virtual ~ELiningBaseCalcs() = default;
  ELiningBaseCalcs(const ELiningBaseCalcs&) = default;
  ELiningBaseCalcs& operator=(const ELiningBaseCalcs&) = default;

  // Manning's n of a coarse lining (Blodgett, or Bathurst for shallow flow once allowed);
  // depth = mean depth A/T (ft), relativeDepth = depth/D50. Writes the candidate used.
  virtual double ComputeManningsN(const double& depth, const double& relativeDepth,
                                  double& blodgettN, double& bathurstN);
  virtual double ComputeBlodgettN(const double& depth, const double& relativeDepth);
  virtual double ComputeBathurstN(const double& depth, const double& relativeDepth);
  virtual bool Compute();
  virtual bool CheckInput();
  virtual bool ComputeBend();
  virtual bool IsBendApplicable();
  virtual double GetSafetyFactor();
  virtual bool CheckStability();
  virtual double GetDesignSafetyFactor();
  virtual bool ComputeData(const bool& quiet);
  // The smallest mean flow depth A/T (ft) at which the lining's n relation holds; 0 when
  // it holds at every depth.
  virtual double SmallestMeanDepth() const { return 0.0; }
  // Which equation of the lining's n relation gives the n at a mean flow depth A/T (ft),
  // counted from the shallowest (0): where it changes, the n may step.
  virtual int NRelationAt(double /*meanDepth*/) const { return 0; }
  // The permissible shear that the bend shear is tested against (lb/ft^2).
  virtual double GetBendPermissibleShear() const;
  // Every result of the lining to 0 and every verdict to false (a failed compute).
  virtual void ClearResults();
  // The message that refuses to compute while a code read from a file lies outside its
  // list; empty when none does.
  virtual std::string ChoiceOutOfList() const { return std::string(); }
  // Why entered values, each in its range, cannot line a channel together whatever the flow
  // (a stone not heavier than its water); empty when they can or one is not entered yet.
  virtual std::string InputProblem() const { return std::string(); }

  void SetSoilClass(const int& soilClass);
  // Once the lining's block is read (it began on beginLine): C1-C6 of the soil class read
  // replace those read. Those of a row of the class table follow the class and the plasticity
  // index; any other value is named on its card's line, since it is not kept.
  void TakeSoilClassCoefficients(int beginLine);
  // Stores PI and re-derives C1-C6 of the current soil class.
  void SetPlasticityIndex(const double& plasticityIndex);

  // The base cards that open every lining's block, up to their end line ENDBASECLASS.
  bool WriteToFile(std::FILE* out) const;
  bool ReadFromFile(std::FILE* in);

  double m_permissibleShear = 0.0;
  double m_maxShear = 0.0;
  double m_safetyFactor = 1.0;
  double m_manningsN = 0.0;
  double m_gammaWater = 62.4;
  double m_curvatureRadius = 0.0;
  double m_bendFactor = 0.0;
  double m_bendShear = 0.0;
  double m_bendProtectionLength = 0.0;
  double m_superelevation = 0.0;
  bool m_stable = false;
  bool m_straightStable = false;
  bool m_bendStable = false;
  bool m_geometryComputed = false;
  bool m_useBathurst = false;
  int m_soilClass = SOIL_SC;
  double m_plasticityIndex = 0.0;
  double m_c1 = 0.0;
  double m_c2 = 0.0;
  double m_c3 = 0.0;
  double m_c4 = 0.0;
  double m_c5 = 0.0;
  double m_c6 = 0.0;

 protected:
  // Whether Bathurst's relation gives the n at a relative depth da/D50: once allowed, for
  // shallow flow up to 1.5 (HEC-15); Blodgett's above it.
  bool TakesBathurst(double relativeDepth) const {
    return m_useBathurst && !(relativeDepth > kBathurstTopRelativeDepth);
  }

  // The checks every lining shares: a safety factor of at least 1 and a handed-over
  // channel with positive top width, area, hydraulic radius and depth.
  bool HasUsableChannel() const;
  // Permissible shear of the channel soil (lb/ft^2); d75 in inches, e void ratio.
  double SoilPermissibleShear(bool cohesive, double d75, double voidRatio) const;

  // Soil check of the vegetation and product linings: a cohesive soil needs PI and a void
  // ratio; with it, the checks of HasUsableChannel and a computed channel geometry.
  bool HasUsableSoilAndChannel(bool cohesive, double voidRatio) const;
};

// Shields' parameter F* from the particle Reynolds number, and the safety factor that
// follows from it (HEC-15, coarse linings on steep slopes).
double ShieldsParameter(double reynoldsNumber);
double ReynoldsSafetyFactor(double shieldsParameter);

// The base cards as the first card of a lining's table: written whole, read by the lining
// before its own cards.
template <typename Lining>
KeywordCards::CardField<Lining> LiningBaseCard() {
  return {"", nullptr, [](const Lining& lining, const KeywordCards::CardLayout&, std::FILE* out) {
            return lining.ELiningBaseCalcs::WriteToFile(out);
          }};
}

}  // namespace LiningCalcs
