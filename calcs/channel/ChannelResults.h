// The results of a channel, each declared once: the label its dialog row and its report line
// carry, the value it reads, its unit and decimals. The paper prints every result with four
// decimals under these labels, and the dialog's results grid shows them so.
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "calcs/channel/ChannelCalcs.h"
#include "core/BeyondEveryChannel.h"
#include "core/DisplayUnit.h"
#include "core/ResultField.h"
#include "core/ShownQuantity.h"

namespace ChannelCalcs {

using ChannelResult = KeywordCards::ResultField<EChannelCalcs>;

struct ChannelResults {
  // The paper's units of an area and a shear stress.
  static constexpr DisplayUnit kArea{"ft^2", "m^2", "ft^2", "m^2"};
  static constexpr DisplayUnit kShear{"lb/ft^2", "N/m^2", "psf", "pa"};

  // The computed one of flow and depth.
  static constexpr ChannelResult kFlow{"Flow", [](const EChannelCalcs& c) { return c.GetFlow(); },
                                       DisplayUnits::kFlow};
  static constexpr ChannelResult kDepth{
      "Depth", [](const EChannelCalcs& c) { return c.GetChannelDepth(); }, DisplayUnits::kLength};
  static constexpr ChannelResult kFlowArea{
      "Area of Flow", [](const EChannelCalcs& c) { return c.GetFlowArea(); }, kArea};
  static constexpr ChannelResult kWettedPerimeter{
      "Wetted Perimeter", [](const EChannelCalcs& c) { return c.GetWettedPerimeter(); },
      DisplayUnits::kLength};
  static constexpr ChannelResult kHydraulicRadius{
      "Hydraulic Radius", [](const EChannelCalcs& c) { return c.GetHydRadius(); },
      DisplayUnits::kLength};
  static constexpr ChannelResult kVelocity{"Average Velocity",
                                           [](const EChannelCalcs& c) { return c.GetVelocity(); },
                                           DisplayUnits::kVelocity};
  static constexpr ChannelResult kTopWidth{
      "Top Width", [](const EChannelCalcs& c) { return c.GetTopWidth(); }, DisplayUnits::kLength};
  static constexpr ChannelResult kFroude{"Froude Number",
                                         [](const EChannelCalcs& c) { return c.GetFroude(); }};
  static constexpr ChannelResult kCriticalDepth{
      "Critical Depth", [](const EChannelCalcs& c) { return c.GetCritDepth(); },
      DisplayUnits::kLength};
  static constexpr ChannelResult kCriticalVelocity{
      "Critical Velocity", [](const EChannelCalcs& c) { return c.GetCritVelocity(); },
      DisplayUnits::kVelocity};
  static constexpr ChannelResult kCriticalSlope{
      "Critical Slope", [](const EChannelCalcs& c) { return c.GetCritSlope(); },
      DisplayUnits::kSlope};
  static constexpr ChannelResult kCriticalTopWidth{
      "Critical Top Width", [](const EChannelCalcs& c) { return c.GetCritTopWidth(); },
      DisplayUnits::kLength};
  static constexpr ChannelResult kMaxShear{
      "Calculated Max Shear Stress",
      [](const EChannelCalcs& c) { return c.GetCalcMaxShearStress(); }, kShear};
  static constexpr ChannelResult kAverageShear{
      "Calculated Avg Shear Stress",
      [](const EChannelCalcs& c) { return c.GetCalcAvgShearStress(); }, kShear};
  // A cross section's composite n, and the n of a vegetative lining.
  static constexpr ChannelResult kCompositeN{
      "Manning's n", [](const EChannelCalcs& c) { return c.GetManningsN(); }};
  static constexpr ChannelResult kVegetativeN{
      "Vegetative Roughness", [](const EChannelCalcs& c) { return c.ComputeVegetativeN(); }};
};

// The results every channel gives, after the computed flow or depth, in the order of the
// grid's rows and the report's lines.
inline constexpr const ChannelResult* kChannelResults[] = {
    &ChannelResults::kFlowArea,        &ChannelResults::kWettedPerimeter,
    &ChannelResults::kHydraulicRadius, &ChannelResults::kVelocity,
    &ChannelResults::kTopWidth,        &ChannelResults::kFroude,
    &ChannelResults::kCriticalDepth,   &ChannelResults::kCriticalVelocity,
    &ChannelResults::kCriticalSlope,   &ChannelResults::kCriticalTopWidth,
    &ChannelResults::kMaxShear,        &ChannelResults::kAverageShear};

// The notes a channel analysis gives beside a depth (ft) and a velocity (ft/s) beyond every real
// channel, in its words, for a channel's values that another analysis holds (a riprap
// structure's handed channel, a time of concentration's channel velocity); none for a value not
// held.
inline std::vector<std::string> BeyondEveryChannelNotesOf(std::optional<double> depth,
                                                          std::optional<double> velocity, bool si) {
  std::vector<std::string> notes;
  for (const auto& [result, value, bound] :
       {std::tuple{&ChannelResults::kDepth, depth, &BeyondEveryChannel::kDeepest},
        std::tuple{&ChannelResults::kVelocity, velocity, &BeyondEveryChannel::kFastest}}) {
    if (!value) {
      continue;
    }
    KeywordCards::ShownQuantity shown = KeywordCards::DialogRow(*result, si);
    shown.value = KeywordCards::ShownOf(*result, *value, si);
    if (std::string note = BeyondEveryChannel::Note(shown, *value, *bound, si); !note.empty()) {
      notes.push_back(std::move(note));
    }
  }
  return notes;
}

// The results the channel gives, in that order: all of them, but the critical values of a box
// that is full before its flow turns critical, which has none (its warning says so instead).
inline std::vector<const ChannelResult*> ChannelResultsGiven(const EChannelCalcs& channel) {
  std::vector<const ChannelResult*> given;
  const bool hasCritical = !channel.IsBoxFullBeforeCritical();
  for (const ChannelResult* result : kChannelResults) {
    const bool critical =
        result == &ChannelResults::kCriticalDepth || result == &ChannelResults::kCriticalVelocity ||
        result == &ChannelResults::kCriticalSlope || result == &ChannelResults::kCriticalTopWidth;
    if (hasCritical || !critical) {
      given.push_back(result);
    }
  }
  return given;
}

}  // namespace ChannelCalcs
