// The typed inputs of a detention basin's outflow structures, each declared once: its card,
// member, range, the caption of its grid row, its report label, unit and decimals. The kinds'
// card tables, the outflow dialog's rows, the report's lines and the guide's table of ranges
// read them. The paper prints each with four decimals and names it as the grid does.
#pragma once

#include "calcs/hydrology/HydrologyRanges.h"
#include "calcs/hydrology/Outlet.h"
#include "calcs/hydrology/Riser.h"
#include "calcs/hydrology/StandPipe.h"
#include "calcs/hydrology/WeirDischargeCalcs.h"
#include "core/InputField.h"

namespace DischargeCalcs {

// What every kind declares alike, and the quantities that several kinds share.
template <typename Kind>
struct StructureInputs {
  using Input = KeywordCards::InputField<Kind>;
  using Declare = KeywordCards::RangedInputs<Kind, 4>;

  // The set's, which the routing gives every structure: a row on any page sets the set's.
  static constexpr Input kBaseElevation =
      Declare::Of("BASEELEV", &Kind::m_baseElevation, HydrologyRanges::kBaseElevation,
                  "Base Elevation")
          .InGuide("Base elevation (basin, structure)");

  // A diameter, height, width or height above the base.
  static constexpr Input Size(const char* keyword, double Kind::*member, const char* caption) {
    return Declare::Of(keyword, member, HydrologyRanges::kStructureSize, caption)
        .InGuide("Structure diameter, height, width, invert");
  }
  static constexpr Input WeirCoefficient(const char* keyword, double Kind::*member) {
    return Declare::Of(keyword, member, HydrologyRanges::kStructureWeirCoefficient,
                       "Weir Coefficient")
        .InGuide("Structure weir coefficient");
  }
  static constexpr Input OrificeCoefficient(const char* keyword, double Kind::*member) {
    return Declare::Of(keyword, member, HydrologyRanges::kStructureCoefficient,
                       "Orifice Coefficient")
        .InGuide("Orifice coefficient");
  }
};

using OutflowWeirInput = KeywordCards::InputField<EWeirDischargeCalcs>;
using OutletInput = KeywordCards::InputField<EOutlet>;
using StandPipeInput = KeywordCards::InputField<EStandPipe>;
using RiserInput = KeywordCards::InputField<ERiser>;

// A V-notch has no crest length.
struct OutflowWeirInputs {
  using Common = StructureInputs<EWeirDischargeCalcs>;
  static constexpr OutflowWeirInput kLength =
      Common::Declare::Of("WEIRLENGTH", &EWeirDischargeCalcs::m_weirLength,
                          HydrologyRanges::kStructureWeirLength, "Weir Length")
          .InGuide("Structure weir length");
  static constexpr OutflowWeirInput kCoefficient =
      Common::WeirCoefficient("WEIRCOEFF", &EWeirDischargeCalcs::m_weirCoeff);
  static constexpr OutflowWeirInput kInvert =
      Common::Size("WEIRINVERT", &EWeirDischargeCalcs::m_weirInvert, "Height above base");
};

// A circular barrel has a diameter, a rectangular one a height and a width.
struct OutletInputs {
  using Common = StructureInputs<EOutlet>;
  static constexpr OutletInput kDiameter =
      Common::Size("OUTLETDIA", &EOutlet::m_diameter, "Diameter");
  static constexpr OutletInput kHeight = Common::Size("OUTLETHEIGHT", &EOutlet::m_height, "Height");
  static constexpr OutletInput kWidth = Common::Size("OUTLETWIDTH", &EOutlet::m_width, "Width");
  static constexpr OutletInput kInvert =
      Common::Size("OUTLETINVERT", &EOutlet::m_invert, "Height above base");
  static constexpr OutletInput kManningsN =
      Common::Declare::Of("OUTLETMANNINGS", &EOutlet::m_manningsN,
                          HydrologyRanges::kStructureManningsN, "Manning's n")
          .InGuide("Outlet Manning's n");
  static constexpr OutletInput kSlope =
      Common::Declare::Of("OUTLETSLOPE", &EOutlet::m_slope, HydrologyRanges::kStructureSlope,
                          "Slope")
          .InGuide("Outlet slope");
  static constexpr OutletInput kOrificeCoefficient =
      Common::OrificeCoefficient("OUTLETCOEFF", &EOutlet::m_orificeCoeff);
};

struct StandPipeInputs {
  using Common = StructureInputs<EStandPipe>;
  static constexpr StandPipeInput kDiameter =
      Common::Size("STANDPIPEDIA", &EStandPipe::m_diameter, "Pipe Diameter");
  static constexpr StandPipeInput kWeirCoefficient =
      Common::WeirCoefficient("STANDPIPEWEIRCOEFF", &EStandPipe::m_weirCoeff);
  static constexpr StandPipeInput kOrificeCoefficient =
      Common::OrificeCoefficient("STANDPIPEORIFICE", &EStandPipe::m_orificeCoeff);
  static constexpr StandPipeInput kInvert =
      Common::Size("STANDPIPEINVERT", &EStandPipe::m_invert, "Height above base");
};

// A circular riser opening's weir coefficient: its law, Cw sqrt(g) D^1.5 (theta -
// sin theta)^1.5 / (8 sqrt(8 sin(theta / 2))), writes g out and leaves Cw a length, converted
// as ft to m. Its unit is shown, in the dialog, on paper and in the guide's range table, unlike
// every other weir coefficient's (whose unit goes without saying), so that a reviewer does not
// read it as theirs.
inline constexpr DisplayUnit kCircularOpeningWeirCoefficient{"ft", "m", "ft", "m"};

// The unit of a riser's weir coefficient by the shape of its opening: a rectangular one's
// gives cfs from ft, as every other structure's.
constexpr DisplayUnit OpeningWeirCoefficientUnit(const ERiser& riser) {
  return riser.m_holeShape == kCircularHole ? kCircularOpeningWeirCoefficient
                                            : HydrologyRanges::kStructureWeirCoefficient.unit;
}

// A circular opening has a diameter, a rectangular one a width and a height. The keyword of
// the invert is spelt as the file format spells it.
struct RiserInputs {
  using Common = StructureInputs<ERiser>;
  static constexpr RiserInput kWidth =
      Common::Size("RISERWIDTH", &ERiser::m_width, "Opening Width");
  static constexpr RiserInput kHeight =
      Common::Size("RISERHEIGHT", &ERiser::m_height, "Opening Height");
  static constexpr RiserInput kDiameter =
      Common::Size("RISERDIAMETER", &ERiser::m_diameter, "Opening Diameter");
  static constexpr RiserInput kWeirCoefficient =
      Common::WeirCoefficient("RISERWEIRCOEFF", &ERiser::m_weirCoeff)
          .ShownInUnitOf(OpeningWeirCoefficientUnit);
  static constexpr RiserInput kOrificeCoefficient =
      Common::OrificeCoefficient("RISERORIFICE", &ERiser::m_orificeCoeff);
  static constexpr RiserInput kInvert = Common::Size("RISERELAVATION", &ERiser::m_invert,
                                                     "Height above Base Elev to Bottom of Opening");
};

// Every input of each kind, in the order its page shows them (those of every shape).
inline constexpr const OutflowWeirInput* kOutflowWeirInputs[] = {
    &OutflowWeirInputs::kLength, &OutflowWeirInputs::kCoefficient, &OutflowWeirInputs::kInvert,
    &StructureInputs<EWeirDischargeCalcs>::kBaseElevation};
inline constexpr const OutletInput* kOutletInputs[] = {&OutletInputs::kDiameter,
                                                       &OutletInputs::kHeight,
                                                       &OutletInputs::kWidth,
                                                       &OutletInputs::kInvert,
                                                       &OutletInputs::kManningsN,
                                                       &OutletInputs::kSlope,
                                                       &OutletInputs::kOrificeCoefficient,
                                                       &StructureInputs<EOutlet>::kBaseElevation};
inline constexpr const StandPipeInput* kStandPipeInputs[] = {
    &StandPipeInputs::kDiameter, &StandPipeInputs::kWeirCoefficient,
    &StandPipeInputs::kOrificeCoefficient, &StandPipeInputs::kInvert,
    &StructureInputs<EStandPipe>::kBaseElevation};
inline constexpr const RiserInput* kRiserInputs[] = {&RiserInputs::kWidth,
                                                     &RiserInputs::kHeight,
                                                     &RiserInputs::kDiameter,
                                                     &RiserInputs::kWeirCoefficient,
                                                     &RiserInputs::kOrificeCoefficient,
                                                     &RiserInputs::kInvert,
                                                     &StructureInputs<ERiser>::kBaseElevation};

}  // namespace DischargeCalcs
