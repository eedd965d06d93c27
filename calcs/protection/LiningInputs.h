// The inputs of the channel linings, each declared once: its card, member, range, caption,
// report label and decimals. The linings' card tables, the chosen lining's range notes and
// input check (LiningRanges), the lining dialog's rows and the report's lines read them. An
// input that every lining or some of them share is declared once for any lining type.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "calcs/protection/LiningGabion.h"
#include "calcs/protection/LiningRECP.h"
#include "calcs/protection/LiningRanges.h"
#include "calcs/protection/LiningRiprap.h"
#include "calcs/protection/LiningVegetation.h"
#include "core/CardTable.h"

namespace LiningCalcs {

template <typename Lining>
using Input = KeywordCards::InputField<Lining>;

// A lining's input, shown in its range's unit with three decimals.
template <typename Lining>
using Declare = KeywordCards::RangedInputs<Lining, 3>;

// The base cards' inputs, which every lining holds.
template <typename Lining>
inline constexpr Input<Lining> kSafetyFactorInput = Declare<Lining>::Of("SAFETYFACTOR",
                                                                        &Lining::m_safetyFactor,
                                                                        LiningRanges::kSafetyFactor,
                                                                        "Safety Factor");
template <typename Lining>
inline constexpr Input<Lining> kWaterInput = Declare<Lining>::Of("GAMMAWATER",
                                                                 &Lining::m_gammaWater,
                                                                 LiningRanges::kWaterUnitWeight,
                                                                 "Water Specific Weight");
template <typename Lining>
inline constexpr Input<Lining> kCurvatureRadiusInput = Declare<Lining>::Of(
    "CURVATURERAD", &Lining::m_curvatureRadius, LiningRanges::kCurvatureRadius, "Curvature Radius");
// The product's own n (the others' n is a result).
template <typename Lining>
inline constexpr Input<Lining> kManningsNInput =
    Declare<Lining>::Of("MANNINGSN", &Lining::m_manningsN, LiningRanges::kManningsN, "Manning's n");

// A stone lining's median size.
template <typename Lining>
inline constexpr Input<Lining> kStoneD50Input = Declare<Lining>::Of("D50", &Lining::m_d50,
                                                                    LiningRanges::kStoneD50, "D50");

// The soil under a vegetation or a product.
template <typename Lining>
void StorePlasticityIndex(Lining& lining, double value) {
  lining.SetPlasticityIndex(value);
}
template <typename Lining>
inline constexpr Input<Lining> kSoilD75Input = Declare<Lining>::Of("D75", &Lining::m_d75,
                                                                   LiningRanges::kSoilD75, "D75");
template <typename Lining>
inline constexpr Input<Lining> kPlasticityIndexInput =
    Declare<Lining>::Of("PLASTICITY", &Lining::m_plasticityIndex, LiningRanges::kPlasticityIndex,
                        "Plasticity Index")
        .StoredBy(&StorePlasticityIndex<Lining>);
template <typename Lining>
inline constexpr Input<Lining> kVoidRatioInput =
    Declare<Lining>::Of("POROSITY", &Lining::m_voidRatio, LiningRanges::kVoidRatio, "Void Ratio");

inline constexpr Input<ELiningRiprap> kRiprapUnitWeightInput =
    Declare<ELiningRiprap>::Of("GAMMASOIL", &ELiningRiprap::m_gammaStone,
                               LiningRanges::kRiprapUnitWeight, "Riprap Specific Weight");

inline constexpr Input<ELiningGabion> kGabionUnitWeightInput =
    Declare<ELiningGabion>::Of("GAMMASOIL", &ELiningGabion::m_gammaStone,
                               LiningRanges::kGabionUnitWeight, "Gabion Rock Specific Weight");
inline constexpr Input<ELiningGabion> kMattressThicknessInput =
    Declare<ELiningGabion>::Of("MATTRESST", &ELiningGabion::m_mattressThickness,
                               LiningRanges::kMattressThickness, "Gabion Mattress Thickness");

// The vegetation's page and report name its water the other way round.
inline constexpr Input<ELiningVegetation> kVegetationWaterInput =
    Declare<ELiningVegetation>::Of("GAMMAWATER", &ELiningVegetation::m_gammaWater,
                                   LiningRanges::kWaterUnitWeight, "Specific Weight of Water");
inline constexpr Input<ELiningVegetation> kVegetationHeightInput =
    Declare<ELiningVegetation>::Of("HEIGHT", &ELiningVegetation::m_height,
                                   LiningRanges::kVegetationHeight, "Height of Vegetation");
inline constexpr Input<ELiningVegetation> kCoverFactorInput = Declare<ELiningVegetation>::Of(
    "CF", &ELiningVegetation::m_cf, LiningRanges::kCoverFactor, "Cf");

// The product's page names its water as the stone linings' do, its report as the
// vegetation's.
inline constexpr Input<ELiningRECP> kProductWaterInput =
    Declare<ELiningRECP>::Of("GAMMAWATER", &ELiningRECP::m_gammaWater,
                             LiningRanges::kWaterUnitWeight, "Water Specific Weight")
        .Reported("Specific Weight of Water");
inline constexpr Input<ELiningRECP> kProductShearInput =
    Declare<ELiningRECP>::Of("SHEARRECP", &ELiningRECP::m_shearRECP, LiningRanges::kProductShear,
                             "Shear Stress on RECP that results in 0.5 in of erosion")
        .InSI("Shear Stress on RECP that results in 12.5 mm of erosion");
inline constexpr Input<ELiningRECP> kProductShearMidInput = Declare<ELiningRECP>::Of(
    "SHEARMID", &ELiningRECP::m_shearMid, LiningRanges::kProductShearMid, "Shear Stress Mid");
// A manufacturer's n, which sets the product's n.
template <double ELiningRECP::*n>
void StoreManufacturerN(ELiningRECP& product, double value) {
  product.SetManufacturerN(n, value);
}
inline constexpr Input<ELiningRECP> kManningsLowerInput =
    Declare<ELiningRECP>::Of("MANNINGLOW", &ELiningRECP::m_manningsLow,
                             LiningRanges::kManningsLower, "Manning's n Lower")
        .StoredBy(&StoreManufacturerN<&ELiningRECP::m_manningsLow>);
inline constexpr Input<ELiningRECP> kManningsMidInput =
    Declare<ELiningRECP>::Of("MANNINGMID", &ELiningRECP::m_manningsMid, LiningRanges::kManningsMid,
                             "Manning's n Mid")
        .StoredBy(&StoreManufacturerN<&ELiningRECP::m_manningsMid>);
inline constexpr Input<ELiningRECP> kManningsUpperInput =
    Declare<ELiningRECP>::Of("MANNINGUP", &ELiningRECP::m_manningsUp, LiningRanges::kManningsUpper,
                             "Manning's n Upper")
        .StoredBy(&StoreManufacturerN<&ELiningRECP::m_manningsUp>);

// Every input of each lining type, in the order the input check names the first one outside
// its range and the reader notes them.
inline constexpr const Input<ELiningRiprap>* kRiprapInputs[] = {
    &kSafetyFactorInput<ELiningRiprap>, &kWaterInput<ELiningRiprap>,
    &kCurvatureRadiusInput<ELiningRiprap>, &kRiprapUnitWeightInput, &kStoneD50Input<ELiningRiprap>};
inline constexpr const Input<ELiningGabion>* kGabionInputs[] = {
    &kSafetyFactorInput<ELiningGabion>,    &kWaterInput<ELiningGabion>,
    &kCurvatureRadiusInput<ELiningGabion>, &kGabionUnitWeightInput,
    &kStoneD50Input<ELiningGabion>,        &kMattressThicknessInput};
inline constexpr const Input<ELiningVegetation>* kVegetationInputs[] = {
    &kSafetyFactorInput<ELiningVegetation>,
    &kVegetationWaterInput,
    &kCurvatureRadiusInput<ELiningVegetation>,
    &kSoilD75Input<ELiningVegetation>,
    &kPlasticityIndexInput<ELiningVegetation>,
    &kVoidRatioInput<ELiningVegetation>,
    &kVegetationHeightInput,
    &kCoverFactorInput};
inline constexpr const Input<ELiningRECP>* kProductInputs[] = {&kSafetyFactorInput<ELiningRECP>,
                                                               &kProductWaterInput,
                                                               &kCurvatureRadiusInput<ELiningRECP>,
                                                               &kSoilD75Input<ELiningRECP>,
                                                               &kPlasticityIndexInput<ELiningRECP>,
                                                               &kVoidRatioInput<ELiningRECP>,
                                                               &kManningsNInput<ELiningRECP>,
                                                               &kProductShearInput,
                                                               &kProductShearMidInput,
                                                               &kManningsLowerInput,
                                                               &kManningsMidInput,
                                                               &kManningsUpperInput};

// The cards of a stone lining's table: the base cards, D50 and GAMMASOIL (the lining's unit
// weight), then the lining's own card.
template <typename Lining>
std::vector<KeywordCards::CardField<Lining>> StoneCards(const Input<Lining>& unitWeight,
                                                        KeywordCards::CardField<Lining> own) {
  using KeywordCards::InputCard;
  return {LiningBaseCard<Lining>(), InputCard(kStoneD50Input<Lining>), InputCard(unitWeight),
          std::move(own)};
}

// The soil's coefficients, which its class and its plasticity index give (SetSoilClass).
inline const std::vector<std::string>& SoilCoefficientCards() {
  static const std::vector<std::string> cards = {"C1", "C2", "C3", "C4", "C5", "C6"};
  return cards;
}

// The soil class, whose read brings the class's coefficients.
template <typename Lining>
KeywordCards::CardField<Lining> SoilClassCard() {
  return KeywordCards::KeptChoiceCard<Lining>("SOILCLASS", &Lining::m_soilClass, SOIL_CLASS_COUNT);
}

// The cards of a lining's table with the soil cards that the vegetation and product linings
// share between them: D75, PLASTICITY (which picks the range of the class's coefficients),
// POROSITY, C1-C6 and COHESIVE.
template <typename Lining>
std::vector<KeywordCards::CardField<Lining>> WithSoilCards(
    std::vector<KeywordCards::CardField<Lining>> before,
    std::vector<KeywordCards::CardField<Lining>> after) {
  using namespace KeywordCards;
  std::vector<CardField<Lining>> fields = std::move(before);
  fields.push_back(InputCard(kSoilD75Input<Lining>));
  fields.push_back(InputCard(kPlasticityIndexInput<Lining>));
  fields.push_back(InputCard(kVoidRatioInput<Lining>));
  double Lining::*const coefficients[] = {&Lining::m_c1, &Lining::m_c2, &Lining::m_c3,
                                          &Lining::m_c4, &Lining::m_c5, &Lining::m_c6};
  for (std::size_t i = 0; i < SoilCoefficientCards().size(); ++i) {
    fields.push_back(RealCard<Lining>(SoilCoefficientCards()[i], coefficients[i]));
  }
  fields.push_back(NonZeroFlagCard<Lining>("COHESIVE", &Lining::m_cohesive));
  for (CardField<Lining>& field : after) {
    fields.push_back(std::move(field));
  }
  return fields;
}

}  // namespace LiningCalcs
