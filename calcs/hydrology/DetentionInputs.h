// The typed inputs of a detention basin, each declared once: its card, member, range, the
// caption of its dialog row, its report label, unit and decimals. The basin's, its storage's
// and its known geometry's card tables, the geometry's input check, the dialogs' rows, the report's
// lines and the guide's table of ranges read them. The paper prints each with four decimals, and
// the dialogs show them so.
#pragma once

#include "calcs/hydrology/DetentionCalcs.h"
#include "calcs/hydrology/HydrologyRanges.h"
#include "calcs/hydrology/StorageCapCalcs.h"
#include "core/InputField.h"

namespace DetentionCalcs {

using BasinInput = KeywordCards::InputField<EDetentionCalcs>;
using GeometryInput = KeywordCards::InputField<StorageCapCalcs::EKnownGeometryCalcs>;
using StorageInput = KeywordCards::InputField<StorageCapCalcs::EStorageCapCalcs>;

struct DetentionInputs {
  static constexpr BasinInput kInitialStorage = KeywordCards::RangedInputs<EDetentionCalcs, 4>::Of(
      "INITIALSTORAGE", &EDetentionCalcs::m_initialStorage, HydrologyRanges::kInitialStorage,
      "Initial Storage");
  // The drawdown limits, each given only where the basin holds one (IsLimitGiven).
  static constexpr BasinInput kMaxDrawdownTime = KeywordCards::RangedInputs<EDetentionCalcs, 4>::Of(
      "MAXTDRAWDOWN", &EDetentionCalcs::m_maxTDrawdown, HydrologyRanges::kDrawdownTime,
      "Drawdown Time Limit");
  static constexpr BasinInput kMinDrawdownFlow = KeywordCards::RangedInputs<EDetentionCalcs, 4>::Of(
      "MINQDRAWDOWN", &EDetentionCalcs::m_minQDrawdown, HydrologyRanges::kDrawdownFlow,
      "Drawdown Flow Limit");
};

// The limits that may end a routing past its inflow before the basin drains.
inline constexpr const BasinInput* kRoutingLimits[] = {&DetentionInputs::kMaxDrawdownTime,
                                                       &DetentionInputs::kMinDrawdownFlow};
// Whether the basin holds the limit: any time but the one that stands for none, any flow but
// 0 (one outside its range too, kept as read and named). Only a limit given is a card of the
// block, a row of the dialog and a line of the report.
inline bool IsLimitGiven(const BasinInput& limit, const EDetentionCalcs& basin) {
  return &limit == &DetentionInputs::kMaxDrawdownTime ? basin.m_maxTDrawdown != kNoMaxDrawdownTime
                                                      : basin.m_minQDrawdown != 0.0;
}

// A basin of known geometry; its side slope, a ratio, is shown as H:V in both systems.
struct GeometryInputs {
  using Geometry = StorageCapCalcs::EKnownGeometryCalcs;
  using Declare = KeywordCards::RangedInputs<Geometry, 4>;
  static constexpr GeometryInput kLength =
      Declare::Of("LENGTH", &Geometry::m_length, HydrologyRanges::kBasinLength, "Length")
          .InGuide("Basin length");
  static constexpr GeometryInput kWidth =
      Declare::Of("WIDTH", &Geometry::m_width, HydrologyRanges::kBasinWidth, "Width")
          .InGuide("Basin width");
  static constexpr GeometryInput kDepth =
      Declare::Of("DEPTH", &Geometry::m_depth, HydrologyRanges::kBasinDepth, "Depth")
          .InGuide("Basin depth");
  static constexpr GeometryInput kSideSlope =
      Declare::Of("SIDESLOPE", &Geometry::m_sideSlope, HydrologyRanges::kBasinSideSlope,
                  "Side slope")
          .ShownIn(DisplayUnits::kHorizontalToVertical)
          .InGuide("Basin side slope (H:V)");
  static constexpr GeometryInput kBaseElevation =
      Declare::Of("BASEELEV", &Geometry::m_baseElevation, HydrologyRanges::kBaseElevation,
                  "Base elevation")
          .InGuide("Base elevation (basin, structure)");
};

// The storage of a terrain model, where the file offers one: its top elevation is kept and
// saved, and the volume table is built without it.
struct StorageInputs {
  using Storage = StorageCapCalcs::EStorageCapCalcs;
  static constexpr StorageInput kDemTopElevation =
      KeywordCards::RangedInputs<Storage, 4>::Of("DEMTOPELEVATION", &Storage::m_demTopElevation,
                                                 HydrologyRanges::kTopElevation, "Top elevation");
};

// Every input of the basin's own dialog, of the known geometry in the order the storage
// dialog shows them, and of the storage itself.
inline constexpr const BasinInput* kBasinInputs[] = {&DetentionInputs::kInitialStorage,
                                                     &DetentionInputs::kMaxDrawdownTime,
                                                     &DetentionInputs::kMinDrawdownFlow};
inline constexpr const GeometryInput* kGeometryInputs[] = {
    &GeometryInputs::kLength, &GeometryInputs::kWidth, &GeometryInputs::kDepth,
    &GeometryInputs::kSideSlope, &GeometryInputs::kBaseElevation};
inline constexpr const StorageInput* kStorageInputs[] = {&StorageInputs::kDemTopElevation};

}  // namespace DetentionCalcs
